// Record type: a camera's version answer with the credentials it came under.
#pragma once

#include <QString>

// A camera's credentials as held when its last version answer arrived,
// followed by the nine texts of that answer.
class BRQCameraVersionInfo {
public:
    QString m_strDID;
    QString m_strUserName;
    QString m_strPassword;
    QString m_strP2PApiVersion;
    QString m_strP2PFirmwareVersion;
    QString m_strP2PFirmwareBuildTime;
    QString m_strDdnsVersion;
    QString m_strHardwareVersion;
    QString m_strVendor;
    QString m_strProduct;
    QString m_strSeriesCode;  // "L", "M1", "X3" ...
    QString m_strVersionExtra;
};
