// Record type: one row of a time-zone table.
#pragma once

#include <QString>

// One row of a time-zone table: its label and offset east of UTC.
class BRQ_TimeZoneInfo {
public:
    QString m_strLabel;
    int m_nOffsetSeconds = 0;
};
