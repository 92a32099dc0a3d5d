/*
 * Holds the time-zone rows and NTP server names offered for a camera and builds the record that a
 * save sends. A series number selects a table through TableFor; ZoneRows then yields its rows, and
 * FirstRowWithOffset finds a row again from an offset in seconds. The chosen row's offset and
 * number go into DatetimeRequest together with the clock value from NowToSend. The functions keep
 * no state between calls, and a row's position in its table is its number, so the order of the
 * rows carries meaning.
 */
#include "timesetrules.h"

#include <QCoreApplication>

#include <cstring>
#include <iterator>

#include "brqanswerrules.h"
#include "recordfieldrules.h"

namespace timeset {

namespace {

// Must equal the context written in each QT_TRANSLATE_NOOP below: that macro only marks a text for
// the translation tools, and the look-up at run time finds it by this context and the source text
// together. If the two differ, the labels stay untranslated.
const char kContext[] = "QFormTimeSet";

// One table row before translation. The label points to a string literal, so it stays valid for
// the whole run; the offset is in seconds, for example +05:30 is 5 * 3600 + 30 * 60 = 19800.
struct ZoneRowSource {
    const char* label;
    int offset;
};

// Cameras not of the X series, matched by offset. The labels keep the texts cameras of this
// kind have always shown, typos included.
const ZoneRowSource kTableM[] = {
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT-11.00 Midway Islands, Samoa Islands"), -39600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT-10.00 Hawaii"), -36000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT-09.00 Alaska Standard"), -32400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT-08.00 Pacific Standard(USA and Canada)"), -28800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT-07.00 Mountain StandardPacific Standard(USA and Canada)"), -25200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT-06.00 Central Standard(USA and Canada),Mexico City"), -21600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT-05.00 Eastern Standard(USA and Canada), Lima,Bogota"), -18000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT-04.00 Atlantic Standard (Canada), Santiago, LaPaz"), -14400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT-03.30 Newfoundland"), -12600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT-03.00 Brasilia, Buenos Aires, Georgetown"), -10800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT-02.00 South Geogia I"), -7200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT-01.00 Reykjavik"), -3600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+00.00 Greenwich mean time; London, Lisbon,Casablanca"), 0},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+01.00 Brussels, Paris, Berlin, Rome, Madrid,Stockholm, Beograd, Praha"),
     3600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+02.00 Athens, Jerusalem, Cairo, Helsinki"), 7200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+03.00 Nairobi, Riyadh, Moscow"), 10800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+03.30 Tehran"), 12600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+04.00 Baku, Tbilisi, Abu Dhabi, Muscat"), 14400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+04.30 Kabul"), 16200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+05.00 Islamabad, Karachi, Tashkent"), 18000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+05.30 Bombay, Calcutta, Madras, New Delhi"), 19800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+6.00 Astana, Almaty, Dhaka, Colombo"), 21600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+7.00 Bangkok, Hanoi, Jakarta"), 25200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+8.00 Beijing, Singapore, Taipei"), 28800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+9.00 Seoul, Yakutsk, Tokyo"), 32400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+9.30 Darwin"), 34200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+10.00 Guam, Melbourne, Sydney, Port Moresby,Vladivostok"), 36000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+11.00 Magadan, Solomon Islands, New Calenonia"), 39600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "GMT+12.00 Auckland, Wellington, Fiji Islands"), 43200},
};

// X-series cameras keep the row number: order and count are fixed ("America /Regina" and
// "Mexico_Cit" included).
const ZoneRowSource kTableX[] = {
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-12:00)Etc/GMT-12"), -43200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-11:00)Pacific/Apia"), -39600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-10:00)Pacific/Honolulu"), -36000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-09:00)America/Anchorage"), -32400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-08:00)America/Los_Angeles"), -28800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-07:00)America/Denver"), -25200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-07:00)America/Tegucigalpa"), -25200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-07:00)America/Phoenix"), -25200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-06:00)America/Winnipeg"), -21600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-06:00)America/Mexico_Cit"), -21600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-06:00)America/Chicago"), -21600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-06:00)America/Costa_Rica"), -21600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-06:00)America /Regina"), -21600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-05:00)America/Indianapolis"), -18000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-05:00)America/New_York"), -18000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-05:00)America/Bogota"), -18000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-04:00)America/Santiago"), -14400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-04:00)America/Montreal"), -14400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-03:30)Canada/Newfoundland"), -12600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-03:00)America/Thule"), -10800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-03:00)America/Buenos_Aires"), -10800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-03:00)America/Sao_Paulo"), -10800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-03:00)America/Recife"), -10800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-02:00)Atlantic/South_Georgia"), -7200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-02:00)America/Montevideo"), -7200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-01:00)Atlantic/Cape_Verde"), -3600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT-01:00)Atlantic/Azores"), -3600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT)Europe/Dublin"), 0},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT)Africa/Casablanca"), 0},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+01:00)Europe/Amsterdam"), 3600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+01:00)Europe/Belgrade"), 3600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+01:00)Europe/Brussels"), 3600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+01:00)Europe/Warsaw"), 3600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+01:00)Africa/Lagos"), 3600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+02:00)Europe/Athens"), 7200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+02:00)Europe/Bucharest"), 7200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+02:00)Africa/Harare"), 7200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+02:00)Europe/Helsinki"), 7200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+02:00)Asia/Amman"), 7200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+02:00)Africa/Windhoek"), 7200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+02:00)Asia/Beirut"), 7200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+03:00)Asia/Baghdad"), 10800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+03:00)Asia/Kuwait"), 10800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+03:00)Europe/Moscow"), 10800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+03:00)Africa/Nairobi"), 10800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+03:00)Asia/Minsk"), 10800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+04:00)Asia/Dubai"), 14400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+04:00)Asia/Baku"), 14400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+04:00)Asia/Yerevan"), 14400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+04:30)Asia/Kabul"), 16200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+05:00)Asia/Yekaterinburg"), 18000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+05:00)Asia/Karachi"), 18000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+05:30)Asia/Calcutta"), 19800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+05:45)Asia/Katmandu"), 20700},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+06:00)Asia/Almaty"), 21600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+06:00)Asia/Dhaka"), 21600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+06:00)Asia/Colombo"), 21600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+06:30)Asia/Rangoon"), 23400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+07:00)Asia/Bangkok"), 25200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+07:00)Asia/Krasnoyarsk"), 25200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+08:00)Asia/Hong_Kong"), 28800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+08:00)Asia/Irkutsk"), 28800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+08:00)Asia/Kuala_Lumpur"), 28800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+08:00)Australia/Perth"), 28800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+08:00)Asia/Taipei"), 28800},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+09:00)Asia/Tokyo"), 32400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+09:00)Asia/Seoul"), 32400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+09:00)Asia/Yakutsk"), 32400},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+09:30)Australia/Adelaide"), 34200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+10:00)Australia/Brisbane"), 36000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+10:00)Australia/Sydney"), 36000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+10:00)Pacific/Guam"), 36000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+10:00)Australia/Hobart"), 36000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+10:00)Asia/Vladivostok"), 36000},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+11:00)Asia/Magadan"), 39600},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+12:00)Pacific/Auckland"), 43200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+12:00)Pacific/Fiji"), 43200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+12:00)Pacific/Majuro"), 43200},
    {QT_TRANSLATE_NOOP("QFormTimeSet", "(GMT+13:00)Pacific/Tongatapu"), 46800},
};
// Each offset occurs once in this table, so an offset is enough to find its row again, which is
// how these cameras are matched.
static_assert(sizeof(kTableM) / sizeof(kTableM[0]) == 29, "table M has 29 rows");
// Stops the build when a row is added or dropped, since a row number already stored in a camera
// would then name another zone. It checks the count only: two rows swapped would still pass. The
// valid row numbers are 0 to 78.
static_assert(sizeof(kTableX) / sizeof(kTableX[0]) == 79, "table X has 79 rows");

// Offered in this order. The names pass through the translator like the labels, and a name without
// a translation comes back unchanged.
const char* const kNtpServers[] = {
    QT_TRANSLATE_NOOP("QFormTimeSet", "pool.ntp.org"),
    QT_TRANSLATE_NOOP("QFormTimeSet", "asia.pool.ntp.org"),
    QT_TRANSLATE_NOOP("QFormTimeSet", "europe.pool.ntp.org"),
    QT_TRANSLATE_NOOP("QFormTimeSet", "north-america.pool.ntp.org"),
};

// Takes the table by reference to an array, so its length N comes from the type and cannot
// disagree with the rows.
template <std::size_t N>
QList<BRQ_TimeZoneInfo> Rows(const ZoneRowSource (&table)[N]) {
    QList<BRQ_TimeZoneInfo> rows;
    rows.reserve(static_cast<int>(N));
    for (const ZoneRowSource& source : table) {
        BRQ_TimeZoneInfo row;
        // Translated on each call, not once at start: a list made after a change of language has
        // the new labels, while a list made earlier keeps its old ones. The label is the only part
        // that depends on the language.
        row.m_strLabel = QCoreApplication::translate(kContext, source.label);
        row.m_nOffsetSeconds = source.offset;
        // Appended in table order, so the index in the list is the row number that
        // FirstRowWithOffset returns and DatetimeRequest sends.
        rows.append(row);
    }
    return rows;
}

}  // namespace

QList<BRQ_TimeZoneInfo> ZoneRows(ZoneTable table) {
    // Any value other than X gets table M.
    return table == ZoneTable::X ? Rows(kTableX) : Rows(kTableM);
}

int ZoneRowCount(ZoneTable table) {
    // Counts the source table directly, without building or translating the rows; the result
    // equals the size of the list from ZoneRows for the same table.
    return table == ZoneTable::X ? static_cast<int>(std::size(kTableX)) : static_cast<int>(std::size(kTableM));
}

// Works on a plain list of offsets, which must be in row order for the result to be a row number.
// In table X several rows share an offset: -25200 stands in rows 5, 6 and 7, and the answer is 5.
// That is why X-series cameras are handled by row number and not by offset.
int FirstRowWithOffset(const QList<int>& offsets, int seconds) {
    const int row = offsets.indexOf(seconds);
    // Row 0 can mean a match or no match: in table M, -39600 is found at row 0, and 20700, which
    // has no row there, gives 0 too. A caller that must tell them apart has to compare the offset
    // of row 0 itself.
    return row >= 0 ? row : 0;
}

bool IsXSeries(int series) {
    // The qualification matters: without it the name would mean this function, which would call
    // itself without end.
    return brq::IsXSeries(series);
}

QStringList NtpServers() {
    QStringList names;
    // The same context as the zone labels, so the names are looked up among the page's own texts.
    for (const char* name : kNtpServers) names << QCoreApplication::translate(kContext, name);
    return names;
}

// The computer's time comes in as an argument, in seconds and not milliseconds, so the result
// depends on the arguments alone. When fromLocalTime is false, that time is ignored.
int32_t NowToSend(bool fromLocalTime, qint64 pcSecondsSinceEpoch) {
    return fromLocalTime ? static_cast<int32_t>(pcSecondsSinceEpoch) : 0;
}

// Fills a whole record, because a save sends all the settings together: a caller that changes one
// value must pass the current ones for the rest. For New York in table X with NTP on and the clock
// left alone, the values are now 0, offset -18000, ntpEnable 1 and row 14.
MSG_GET_DATETIME_RESP DatetimeRequest(int32_t now, int32_t offset, int32_t ntpEnable, const QString& server,
                                      int32_t row) {
    MSG_GET_DATETIME_RESP record;
    // Clears padding and any member not set below, so that no leftover bytes of the stack go out
    // with the record.
    std::memset(&record, 0, sizeof record);
    record.nSecToNow = now;
    record.nSecTimeZone = offset;
    record.bEnableNTP = ntpEnable;
    // The field's width comes from its array type through the template overload, so the cut
    // follows the record's definition. The terminating zero takes one byte of that width.
    recordfield::PutText(record.szNtpSvr, server);
    // The row goes out beside the offset and is not checked against it here; the caller must take
    // both from the same row of the same table.
    record.nIndexTimeZoneTable = row;
    return record;
}

}  // namespace timeset
