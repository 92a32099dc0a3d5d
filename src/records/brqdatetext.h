// Dates and times as the program writes them into file names, stored files, alarm log queries and
// requests to cameras: always in Western digits, whatever the system's language. Qt 5 formats
// QDate::toString(format) and QDateTime::toString(format) with the system locale, which writes
// Arabic or Persian digits on such systems; these texts use QLocale::c(). Texts shown to the user
// keep the user's locale and do not come from here.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace brq {

// "yyyy-MM-dd": the day of the alarm log's rows and the first part of a recording's name.
QString DayText(const QDate& day);

// "yyyyMMdd": the day an SD-card search asks the camera for (as a number, yyyymmdd).
QString CardDayText(const QDate& day);

// "yyyy-MM-dd__hh-mm-ss": the name of a snapshot or recording, without folder and suffix.
QString FileTimeText(const QDateTime& time);

// "yyyyMMdd-hhmmss": the stamp in the name of a file moved aside.
QString StampText(const QDateTime& time);

}  // namespace brq
