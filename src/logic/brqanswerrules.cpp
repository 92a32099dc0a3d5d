/*
 * Turns raw numbers from a camera into decisions; the results depend on the arguments alone,
 * except that FreeMediaFileName looks at the disk. Answer numbers map to a least length, where 0
 * doubles as the mark for no handler. The series number that SeriesFromCode yields is what
 * IsXSeries, IsMSeries and LiveVideoRingSize take, so their values must change together.
 */
#include "brqanswerrules.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "jqp2p_api.h"

namespace brq {

// An answer at least this long can be read through its struct; the set answers share one result
// struct. For the file list the size is the head alone, and RecFileBatchOf counts the entries
// behind it. An answer number without a case here gets 0 and so counts as unhandled.
unsigned AnswerMinimumLength(unsigned msgType) {
    switch (msgType) {
    case JQP2P_MSG_GET_CAMERA_PARAM_RESP: return sizeof(MSG_GET_CAMERA_PARAM_RESP);
    case JQP2P_MSG_GET_CURRENT_WIFI_RESP: return sizeof(MSG_GET_CURRENT_WIFI_RESP);
    case JQP2P_MSG_GET_WIFI_LIST_RESP: return sizeof(MSG_GET_WIFI_LIST_RESP);
    case JQP2P_MSG_GET_USER_INFO_RESP: return sizeof(MSG_GET_USER_INFO_RESP);
    case JQP2P_MSG_GET_DATETIME_RESP: return sizeof(MSG_GET_DATETIME_RESP);
    case JQP2P_MSG_GET_FTP_INFO_RESP: return sizeof(MSG_GET_FTP_INFO_RESP);
    case JQP2P_MSG_GET_EMAIL_INFO_RESP: return sizeof(MSG_GET_EMAIL_INFO_RESP);
    case JQP2P_MSG_GET_ALARM_INFO_RESP: return sizeof(MSG_GET_ALARM_INFO_RESP);
    case JQP2P_MSG_GET_SDCARD_REC_PARAM_RESP: return sizeof(MSG_GET_SDCARD_REC_PARAM_RESP);
    case JQP2P_MSG_GET_DEVICE_VERSION_RESP: return sizeof(MSG_GET_DEVICE_VERSION_RESP);
    case JQP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP: return sizeof(MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP);
    case JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP: return sizeof(MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP);
    case JQP2P_MSG_START_PLAY_REC_FILE_RESP: return sizeof(MSG_START_PLAY_REC_FILE_RESP);
    case JQP2P_MSG_STOP_PLAY_REC_FILE_RESP: return sizeof(MSG_STOP_PLAY_REC_FILE_RESP);
    case JQP2P_MSG_SET_CAMERA_PARAM_RESP:
    case JQP2P_MSG_SET_CAMERA_PARAM_DEFAULT_RESP:
    case JQP2P_MSG_SET_CURRENT_WIFI_RESP:
    case JQP2P_MSG_SET_USER_INFO_RESP:
    case JQP2P_MSG_SET_DATETIME_RESP:
    case JQP2P_MSG_SET_FTP_INFO_RESP:
    case JQP2P_MSG_SET_EMAIL_INFO_RESP:
    case JQP2P_MSG_SET_ALARM_INFO_RESP:
    case JQP2P_MSG_SET_SDCARD_REC_PARAM_RESP: return sizeof(MSG_SET_RESULT_RESP);
    // Answers read by the message body itself.
    case JQP2P_MSG_CONNECT_STATUS: return sizeof(int32_t);
    case JQP2P_MSG_CONNECT_MODE: return sizeof(int32_t);
    case JQP2P_MSG_START_TALK_RESP: return 1;
    default: return 0;
    }
}

bool AnswerHasHandler(unsigned msgType) {
    switch (msgType) {
    case JQP2P_MSG_CONNECT_STATUS:
    case JQP2P_MSG_CONNECT_MODE:
    case JQP2P_MSG_START_TALK_RESP: return false;  // handled before the dispatcher
    // A case added to AnswerMinimumLength is dispatched from then on, unless it is also listed
    // above.
    default: return AnswerMinimumLength(msgType) != 0;
    }
}

int WifiCountToAnnounce(int32_t count) {
    if (count <= 0) return 0;
    return std::min<int32_t>(count, JQP2P_MAX_WIFI_LIST);
}

// The sums use 64 bits, since last + 1 would overflow an int32_t at its greatest value. With total
// 25, first 10 and last 19, 10 entries are announced and allReceived is false (20 is not 25); if
// the answer holds just 4, entries is 4.
RecFileBatch RecFileBatchOf(int32_t total, int32_t first, int32_t last, unsigned answerLength) {
    RecFileBatch b;
    b.allReceived = static_cast<int64_t>(last) + 1 == static_cast<int64_t>(total);
    const int64_t announced = static_cast<int64_t>(last) - static_cast<int64_t>(first) + 1;
    const unsigned head = sizeof(MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP);
    // An answer shorter than the head must give 0 here, as the unsigned subtraction would wrap to
    // a huge count.
    const int64_t held = answerLength < head ? 0 : static_cast<int64_t>((answerLength - head) / sizeof(REC_FILE_INFO));
    const int64_t n = std::min(announced, held);
    b.entries = n <= 0 ? 0 : static_cast<int>(n);
    return b;
}

StatusReaction ReactionToStatus(int status) {
    switch (status) {
    case JQP2P_STATUS_CONNECT_FAILED:
    case JQP2P_STATUS_DISCONNECTED:
    case JQP2P_STATUS_OFFLINE:
    case JQP2P_STATUS_CONNECT_TIMEOUT:
    case JQP2P_STATUS_EXCEED_MAX_USER:
    case 0xFFFFFF: return StatusReaction::Reconnect;
    case JQP2P_STATUS_CONNECTED: return StatusReaction::ReRequest;
    default: return StatusReaction::None;
    }
}

int SeriesFromCode(const char* code, std::size_t fieldSize, int current) {
    if (code == nullptr || fieldSize == 0 || code[0] == '\0') return current;
    const char second = fieldSize > 1 ? code[1] : '\0';
    switch (code[0]) {
    case 'B': return 0;
    case 'H': return 1;
    case 'L': return 0x10;
    case 'M':
        // "M2" gives 0x21 + 2 = 0x23 and "M3" gives 0x24, the upper end of IsMSeries.
        if (second >= '0' && second <= '3') return 0x21 + (second - '0');
        return 0x20;
    case 'X':
        if (second >= '0' && second <= '3') return 0x31;
        return 0x30;
    default: return current;
    }
}

bool IsXSeries(int series) {
    // Clearing the lowest bit lets 0x30 and 0x31 match and nothing else.
    return (series & ~1) == 0x30;
}

bool IsMSeries(int series) {
    return series >= 0x20 && series <= 0x24;
}

int LiveVideoRingSize(int series) {
    if (IsMSeries(series)) return 6 * 1024 * 1024;
    if (IsXSeries(series)) return 4 * 1024 * 1024;
    return 2 * 1024 * 1024;
}

FrameSize RecordFrameSize(int resolutionIndex) {
    switch (resolutionIndex) {
    case 0: return {160, 120};
    case 1: return {320, 240};
    case 3: return {640, 360};
    case 4: return {1280, 720};
    case 5: return {1280, 960};
    case 6: return {1280, 1080};
    // Index 2 lands here too, together with unknown indexes.
    default: return {640, 480};
    }
}

QString FreeMediaFileName(const QString& dir, const QString& base, const QString& suffix) {
    const QDir d(dir);
    QString name = base + suffix;
    if (!QFileInfo::exists(d.filePath(name))) return d.filePath(name);
    // Tries "_1" to "_999". A name is found free, not reserved: until the caller creates the file,
    // asking again gives the same name.
    for (int i = 1; i < 1000; ++i) {
        name = QStringLiteral("%1_%2%3").arg(base).arg(i).arg(suffix);
        if (!QFileInfo::exists(d.filePath(name))) return d.filePath(name);
    }
    return QString();
}

}  // namespace brq
