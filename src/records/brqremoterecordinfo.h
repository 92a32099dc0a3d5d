// Record type: one recording on a camera's SD card.
#pragma once

#include <QString>

// One recording on a camera's SD card as a list keeps it.
class BRQRemoteRecordInfo {
public:
    QString m_strDID;
    QString m_strRecordPath;  // path on the card
    int m_nRecordType = 0;    // 1 plan, 2 alarm, 3 all
    QString m_strTimeLength;  // seconds
    QString m_strFileSize;    // KB
};
