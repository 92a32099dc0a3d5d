// Decisions of the date and time page, without widgets: the two time-zone tables and their
// look-ups, which table a camera series uses, and the record a save sends.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "brq_timezoneinfo.h"
#include "jqp2p_api.h"

namespace timeset {

// M: cameras matched by their zone offset; X: X-series cameras, which store the row number
// itself (so the X rows never change order or count).
enum class ZoneTable { M, X };

// The rows of a table in order, labels translated in the page's context; offsets are seconds
// east of UTC.
QList<BRQ_TimeZoneInfo> ZoneRows(ZoneTable table);
int ZoneRowCount(ZoneTable table);

// The first row whose offset equals `seconds`; 0 when no row has it (also for no rows).
int FirstRowWithOffset(const QList<int>& offsets, int seconds);

// X series is 0x30 or 0x31; every other series, 0xFF (not yet known) included, uses table M.
bool IsXSeries(int series);
inline ZoneTable TableFor(int series) {
    return IsXSeries(series) ? ZoneTable::X : ZoneTable::M;
}

// The NTP servers the page offers, translated in the page's context.
QStringList NtpServers();

// `now` of a save: 0 keeps the camera's clock; only a save asked for by the local-time box
// sets it, to this computer's time.
int32_t NowToSend(bool fromLocalTime, qint64 pcSecondsSinceEpoch);

// The whole 80-byte request of a save; the server is cut to 63 bytes at a character boundary.
MSG_GET_DATETIME_RESP DatetimeRequest(int32_t now, int32_t offset, int32_t ntpEnable, const QString& server,
                                      int32_t row);

}  // namespace timeset
