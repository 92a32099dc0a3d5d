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

QString WithWesternDigits(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Digits outside the first plane (e.g. mathematical digits) come as a surrogate pair.
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const uint code = pair ? QChar::surrogateToUcs4(c, text.at(i + 1)) : c.unicode();
        const int value = QChar::category(code) == QChar::Number_DecimalDigit ? QChar::digitValue(code) : -1;
        if (value >= 0 && value <= 9)
            out.append(QLatin1Char(static_cast<char>('0' + value)));
        else
            out.append(text.midRef(i, pair ? 2 : 1));
        if (pair) ++i;
    }
    return out;
}

QString AlarmLocalTimeText(const QString& storedUtc) {
    // Day and time read apart: read whole, the text would be taken as a local time first, which a
    // change to summer time leaves out for an hour.
    if (storedUtc.size() != 19 || storedUtc.at(10) != QLatin1Char(' ')) return storedUtc;
    const QDate day = QLocale::c().toDate(storedUtc.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QLocale::c().toTime(storedUtc.mid(11), QStringLiteral("hh:mm:ss"));
    if (!day.isValid() || !time.isValid()) return storedUtc;
    return QLocale::c().toString(QDateTime(day, time, Qt::UTC).toLocalTime(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

}  // namespace brq
