// Record type: one row of the alarm log.
#pragma once

#include <QString>

// One row of the alarm log. The camera fills did and event_type; the
// database fills rid and create_time (UTC text "yyyy-MM-dd hh:mm:ss").
class BRQAlarmLogInfo {
public:
    int rid = 0;
    QString did;
    QString create_time;
    int event_type = 0;  // 1 motion, 2 input, 3 audio
    int reserve1 = 0;
    int reserve2 = 0;
    QString reserve3;
    QString reserve4;
};
