// Helpers of the camera session's own source files (qbrqcamera*.cpp), used by nothing else:
// the one way a request goes to the device link, the one way a caught exception is logged,
// the text fields of request records and the time-stamped name of snapshot and recording files.
// Everything here keeps no state and takes no lock, so any thread of the session may call it.

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDebug>
#include <QLatin1Char>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstring>

#include "brqcommon.h"
#include "brqdatetext.h"
#include "brqlogcategories.h"
#include "jqp2p_api.h"

namespace brq::session {

// Result of a request made while the camera is not connected.
constexpr int kNotConnected = -6;

inline bool Connected(const std::atomic<int>& status) {
    return status.load() == JQP2P_STATUS_CONNECTED;
}

// How a caught exception is written; each place keeps the lines it has always written, so the
// form is named at every call.
enum class CaughtLog {
    // "Exception: ", the place and the text, as three items of one debug line.
    Debug,
    // The same with a line feed as a fourth item.
    DebugLine,
    // DebugLine, and "place text" through brq_pub_TRACE_DEBUG at level 0x80.
    DebugLineAndTrace,
    // "Exception: " + place + text + line feed as one text (printed quoted), to the debug log
    // and through brq_pub_TRACE_DEBUG at level 0x80.
    OneText,
};

inline void LogCaught(const char* where, const QString& text, CaughtLog how) {
    if (how == CaughtLog::OneText) {
        const QString line = QString("Exception: ") + where + text + "\n";
        qCDebug(lcSession) << line;
        brq_pub_TRACE_DEBUG(0x80, line.toUtf8().constData());
        return;
    }
    if (how == CaughtLog::Debug) {
        qCDebug(lcSession) << "Exception: " << where << text;
        return;
    }
    qCDebug(lcSession) << "Exception: " << where << text << "\n";
    if (how == CaughtLog::DebugLineAndTrace) {
        const QByteArray line = (QString::fromLatin1(where) + QLatin1Char(' ') + text).toUtf8();
        brq_pub_TRACE_DEBUG(0x80, line.constData());
    }
}

// Writes the text's UTF-8 bytes and their terminating zero into a zeroed field; an empty text
// leaves it zero. A text that does not fit is refused: a cut name, password or path is another one.
template <std::size_t N>
bool PutText(char (&field)[N], const QString& text) {
    if (text.isEmpty()) return true;
    const QByteArray bytes = text.toUtf8();
    if (static_cast<std::size_t>(bytes.size()) >= N) return false;
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    field[bytes.size()] = '\0';
    return true;
}

// File name of a snapshot or recording made now, without folder and suffix: the local time
// as "yyyy-MM-dd__hh-mm-ss".
inline QString TimeFileBase() {
    return brq::FileTimeText(QDateTime::currentDateTime());
}

}  // namespace brq::session
