// Record type: one network of a Wi-Fi scan.
#pragma once

#include <QString>

// One network of a Wi-Fi scan as the Wi-Fi page keeps it.
class BRQ_WifiInfo {
public:
    QString m_strSSID;
    QString m_strMac;
    int m_nSecurity = 0;
    QString m_strSignal0;
    QString m_strSignal1;
    int m_nMode = 0;
    int m_nChannel = 0;
};
