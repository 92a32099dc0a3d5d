// Dates and times as the program writes them into file names, stored files, alarm log queries and
// requests to cameras: always in Western digits, whatever the system's language. Qt 5 formats
// QDate::toString(format) and QDateTime::toString(format) with the system locale, which writes
// Arabic or Persian digits on such systems; these texts use QLocale::c(). Texts shown to the user
// keep the user's locale and do not come from here, but for the alarm log's times, which keep the
// stored layout.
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

// The text with every decimal digit of any script (Arabic-Indic, Persian, Devanagari...) written
// as its Western digit. Earlier versions named files in the system's digits; read through this,
// such a name and today's name of the same time are the same text.
QString WithWesternDigits(const QString& text);

// An alarm log time as stored ("yyyy-MM-dd hh:mm:ss", UTC) in the same layout in local time. A
// text that is not such a time comes back as it is.
QString AlarmLocalTimeText(const QString& storedUtc);

}  // namespace brq
