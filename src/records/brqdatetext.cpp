// Dates and times for files, logs and cameras, in the C locale.
#include "brqdatetext.h"

#include <QLocale>

namespace brq {

QString DayText(const QDate& day) {
    return QLocale::c().toString(day, QStringLiteral("yyyy-MM-dd"));
}

QString CardDayText(const QDate& day) {
    return QLocale::c().toString(day, QStringLiteral("yyyyMMdd"));
}

QString FileTimeText(const QDateTime& time) {
    return QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd__hh-mm-ss"));
}

QString StampText(const QDateTime& time) {
    return QLocale::c().toString(time, QStringLiteral("yyyyMMdd-hhmmss"));
}

}  // namespace brq
