/*
 * Turns one reply from the device into records that the link's receiver can read. ProcessCommand
 * selects a case by reply id, and for most text replies an Unpacket method searches the text for
 * "key=value" pairs and fills a record, whose raw bytes Push appends to out.answers. Recording
 * lists, snapshots and user messages are binary and travel as byte blocks, checked or patched
 * where they carry counts. Some cases also read or update JQ_DeviceState, which outlives a single
 * reply: product type, pending camera settings, login failure count, firmware and capabilities.
 */
#include "jq_ccgipacket.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "jq_devicestate.h"

namespace {

// %d: optional white space and sign, then digits; clamped to int.
const char* ReadInt(const char* p, int& out) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\v' || *p == '\f') ++p;
    // Without a digit the function returns nullptr and leaves out untouched. Callers rely on that
    // to keep the default they preset.
    bool neg = false;
    if (*p == '+' || *p == '-') neg = *p++ == '-';
    if (*p < '0' || *p > '9') return nullptr;
    long long v = 0;
    while (*p >= '0' && *p <= '9') {
        // Accumulation stops once v reaches 10^10, so v stays below 10^11 and cannot overflow, yet
        // is already far outside int and gets clamped below. The remaining digits are still
        // skipped, so the returned pointer stands behind the whole number.
        if (v < 10000000000LL) v = v * 10 + (*p - '0');
        ++p;
    }
    if (neg) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    out = static_cast<int>(v);
    return p;
}

// Reads up to n numbers separated by sep (sscanf-like: stops at the first
// mismatch); returns how many were read.
int ReadList(const char* p, char sep, int* vals, int n) {
    // Entries after the last number read keep what the caller put there, so callers either preset
    // the array or use only the returned count. "1,2,x" with ',' gives 2 and leaves vals[2] alone.
    // White space is accepted before a number but not before a separator.
    int got = 0;
    while (got < n) {
        if (got > 0) {
            if (*p != sep) break;
            ++p;
        }
        const char* e = ReadInt(p, vals[got]);
        if (!e) break;
        p = e;
        ++got;
    }
    return got;
}

// Copies the object's bytes as they lie in memory, so T must be a plain record without pointers or
// owning members, and its layout is what the receiver sees.
template <typename T>
void Push(JQ_ReplyResult& out, unsigned type, const T& rec) {
    JQ_Answer a;
    a.type = type;
    a.data.assign(reinterpret_cast<const char*>(&rec), reinterpret_cast<const char*>(&rec) + sizeof rec);
    out.answers.push_back(std::move(a));
}

void PushSetResult(JQ_ReplyResult& out, unsigned type, unsigned char result, int mask = 0) {
    MSG_SET_RESULT_RESP r;
    // The whole record goes out as raw bytes, so it is cleared first to keep stray stack contents
    // out of members and padding not set here.
    std::memset(&r, 0, sizeof r);
    r.result = result;
    r.nMask = mask;
    Push(out, type, r);
}

void PushStatus(JQ_ReplyResult& out, int status, const char* text) {
    MSG_CONNECT_STATUS s;
    std::memset(&s, 0, sizeof s);
    s.nStatus = status;
    // Text longer than szText is cut, and the result is still terminated.
    if (text) std::snprintf(s.szText, sizeof s.szText, "%s", text);
    Push(out, JQP2P_MSG_CONNECT_STATUS, s);
}

// the required-key counter of the record readers
struct Need {
    // A miss is remembered but does not stop the reading: the remaining fields are still filled,
    // and the reader reports failure only at the end.
    bool ok = true;
    void operator()(int found) { ok = ok && found; }
};

// Both macros expect a local variable named text. STR also needs field to be a real array, because
// sizeof of a pointer would give the wrong capacity. INT binds to an int reference, which is why
// fields of other widths are read through a local v.
#define STR(key, field) JQ_CCgiPacket::SscanfString(text, key, field, sizeof(field))
#define INT(key, field) JQ_CCgiPacket::SscanfInt(text, key, field)

const char* const kDays[7] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

// 21 schedule words "<prefix>sun_0=" .. "<prefix>sat_2="
int ReadSchedule(const char* text, const char* prefix, int32_t* words) {
    // Words are stored by day, then by part: "tue_1" has d = 2 and k = 1 and lands in words[7]. A
    // missing word is stored as 0 and makes the whole result 0, though the other words are still
    // read.
    Need need;
    char key[64];
    for (int d = 0; d < 7; ++d)
        for (int k = 0; k < 3; ++k) {
            std::snprintf(key, sizeof key, "%s%s_%d=", prefix, kDays[d], k);
            int v = 0;
            need(JQ_CCgiPacket::SscanfInt(text, key, v));
            words[d * 3 + k] = v;
        }
    return need.ok;
}

// Returns the time of day in seconds from a "date time" field, or -1 if the format does not match.
// The date must be present but does not enter the result: "2024-01-02 03:04:05" gives 3 * 3600 + 4
// * 60 + 5 = 11045.
int SecondsOfDay(const char* field, size_t width) {
    // The field may fill its whole width without a terminator, so it is copied and terminated
    // here. The width must stay below 40 for the terminator to fit.
    char buf[40];
    size_t n = strnlen(field, width);
    std::memcpy(buf, field, n);
    buf[n] = '\0';
    int v[6];
    const char* p = buf;
    // "%d-%d-%d %d:%d:%d"
    static const char seps[6] = {0, '-', '-', ' ', ':', ':'};
    for (int i = 0; i < 6; ++i) {
        if (i > 0) {
            if (seps[i] == ' ') {
                // The white space is only checked, not consumed, since ReadInt skips it. The other
                // separators must be stepped over here, or '-' would be taken as a sign.
                if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') return -1;
            } else if (*p++ != seps[i]) {
                return -1;
            }
        }
        p = ReadInt(p, v[i]);
        if (!p) return -1;
    }
    // Hours, minutes and seconds are not checked one by one. The 64-bit sum keeps large values
    // from overflowing before the range test.
    const long long s = static_cast<long long>(v[3]) * 3600 + static_cast<long long>(v[4]) * 60 + v[5];
    if (s < 0 || s > INT_MAX) return -1;
    return static_cast<int>(s);
}

// The record size of the answers the link delivers under its own numbers;
// 0 for the two of any length (snapshot, recording list), -1 for numbers the
// link does not use.
int OwnAnswerSize(unsigned type) {
    switch (type) {
    case JQP2P_MSG_CONNECT_STATUS: return sizeof(MSG_CONNECT_STATUS);
    case JQP2P_MSG_CONNECT_MODE: return sizeof(int32_t);
    case JQP2P_MSG_START_TALK_RESP:
    case JQP2P_MSG_SET_CAMERA_PARAM_RESP:
    case JQP2P_MSG_SET_CAMERA_PARAM_DEFAULT_RESP:
    case JQP2P_MSG_PTZ_CONTROL_RESP:
    case JQP2P_MSG_SET_CURRENT_WIFI_RESP:
    case JQP2P_MSG_SET_USER_INFO_RESP:
    case JQP2P_MSG_SET_DATETIME_RESP:
    case JQP2P_MSG_SET_FTP_INFO_RESP:
    case JQP2P_MSG_SET_EMAIL_INFO_RESP:
    case JQP2P_MSG_SET_ALARM_INFO_RESP:
    case JQP2P_MSG_SET_ALARM_OUTPUT_RESP:
    case JQP2P_MSG_SET_UART_CTRL_RESP:
    case JQP2P_MSG_SET_SDCARD_REC_PARAM_RESP: return sizeof(MSG_SET_RESULT_RESP);
    case JQP2P_MSG_GET_CAMERA_PARAM_RESP: return sizeof(MSG_GET_CAMERA_PARAM_RESP);
    case JQP2P_MSG_GET_CURRENT_WIFI_RESP: return sizeof(MSG_GET_CURRENT_WIFI_RESP);
    case JQP2P_MSG_GET_WIFI_LIST_RESP: return sizeof(MSG_GET_WIFI_LIST_RESP);
    case JQP2P_MSG_GET_USER_INFO_RESP: return sizeof(MSG_GET_USER_INFO_RESP);
    case JQP2P_MSG_GET_DATETIME_RESP: return sizeof(MSG_GET_DATETIME_RESP);
    case JQP2P_MSG_GET_FTP_INFO_RESP: return sizeof(MSG_GET_FTP_INFO_RESP);
    case JQP2P_MSG_GET_EMAIL_INFO_RESP: return sizeof(MSG_GET_EMAIL_INFO_RESP);
    case JQP2P_MSG_GET_ALARM_INFO_RESP: return sizeof(MSG_GET_ALARM_INFO_RESP);
    case JQP2P_MSG_GET_UART_CTRL_RESP: return sizeof(MSG_GET_UART_CTRL_RESP);
    case JQP2P_MSG_GET_SDCARD_REC_PARAM_RESP: return sizeof(MSG_GET_SDCARD_REC_PARAM_RESP);
    case JQP2P_MSG_GET_DEVICE_VERSION_RESP: return sizeof(MSG_GET_DEVICE_VERSION_RESP);
    case JQP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP: return sizeof(MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP);
    case JQP2P_MSG_START_PLAY_REC_FILE_RESP: return sizeof(MSG_START_PLAY_REC_FILE_RESP);
    case JQP2P_MSG_STOP_PLAY_REC_FILE_RESP: return sizeof(MSG_STOP_PLAY_REC_FILE_RESP);
    case JQP2P_MSG_SNAP_PICTURE_RESP:
    case JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP: return 0;
    default: return -1;
    }
}

}  // namespace

JQ_CCgiPacket::JQ_CCgiPacket() = default;

JQ_CCgiPacket::~JQ_CCgiPacket() = default;

// Finds key followed directly by a quoted value and copies the value without its quotes. Returns 1
// if found, even when the copy was cut to dstSize - 1 characters, and 0 otherwise, with dst
// untouched. A null dst only tests for presence.
int JQ_CCgiPacket::SscanfString(const char* text, const char* key, char* dst, size_t dstSize) {
    if (!text || !key || !*key) return 0;
    const size_t klen = std::strlen(key);
    // Matches not followed by a quote are passed over and the search goes on one character later.
    // The key is matched as a plain substring, so it also hits the tail of a longer key, and the
    // first quoted hit wins.
    const char* p = text;
    while ((p = std::strstr(p, key)) != nullptr && p[klen] != '"') ++p;
    if (!p) return 0;
    const char* value = p + klen + 1;
    // There is no escape handling: the value ends at the next quote. A missing closing quote or a
    // value above kMaxQuoted counts as not found.
    const char* end = std::strchr(value, '"');
    if (!end) return 0;
    const size_t vlen = static_cast<size_t>(end - value);
    if (vlen > kMaxQuoted) return 0;
    if (dst && dstSize > 0) {
        const size_t n = vlen < dstSize - 1 ? vlen : dstSize - 1;
        std::memcpy(dst, value, n);
        dst[n] = '\0';
    }
    return 1;
}

// Returns whether the key is present, not whether a number followed it. With "key=" and no number
// the result is 1 and out keeps its old value, so callers set their default before each call. Only
// the first occurrence of the key is looked at.
int JQ_CCgiPacket::SscanfInt(const char* text, const char* key, int& out) {
    if (!text || !key || !*key) return 0;
    const char* p = std::strstr(text, key);
    if (!p) return 0;
    int v;
    if (ReadInt(p + std::strlen(key), v)) out = v;
    return 1;
}

unsigned char JQ_CCgiPacket::SetResult(const char* text) {
    // Starting from 1 makes a "result=" without a number count as a failure. The outcomes are 0
    // for success, 1 for a refused or unreadable result and 2 for no result at all.
    int v = 1;
    if (!SscanfInt(text, "result=", v)) return 2;
    return v == 0 ? 0 : 1;
}

int JQ_CCgiPacket::UnpacketWifiParams(const char* text, MSG_GET_CURRENT_WIFI_RESP& r) {
    Need need;
    int v;
    // The comma operators run left to right: reset v, read, then store. Without the reset, a key
    // that is missing or has no number would store the previous field's value. The other readers
    // use the same pattern.
    v = 0, need(INT("wifi_enable=", v)), r.bEnable = v;
    need(STR("wifi_ssid=", r.szSSID));
    v = 0, need(INT("wifi_mode=", v)), r.nMode = v;
    v = 0, need(INT("wifi_authtype=", v)), r.nAuthtype = v;
    v = 0, need(INT("wifi_encrypt=", v)), r.nEncrypt = v;
    v = 0, need(INT("wifi_keyformat=", v)), r.nKeyFormat = v;
    v = 0, need(INT("wifi_defkey=", v)), r.nDefKey = v;
    need(STR("wifi_key1=", r.szKey1));
    need(STR("wifi_key2=", r.szKey2));
    need(STR("wifi_key3=", r.szKey3));
    need(STR("wifi_key4=", r.szKey4));
    v = 0, need(INT("wifi_key1_bits=", v)), r.nKey1Bits = v;
    v = 0, need(INT("wifi_key2_bits=", v)), r.nKey2Bits = v;
    v = 0, need(INT("wifi_key3_bits=", v)), r.nKey3Bits = v;
    v = 0, need(INT("wifi_key4_bits=", v)), r.nKey4Bits = v;
    need(STR("wifi_wpa_psk=", r.szWpaPsk));
    // On 0 the record may already be partly filled, so the caller must drop it.
    return need.ok;
}

int JQ_CCgiPacket::UnpacketWifiSearchResult(const char* text, MSG_GET_WIFI_LIST_RESP& r) {
    int count = 0;
    // An absent, zero or negative count returns 0, and ProcessCommand then delivers no list at
    // all.
    if (!INT("ap_number=", count) || count <= 0) return 0;
    // The count comes from the reply and bounds the writes into r.wifi, so it is cut to the
    // array's size before the loop. The stored count matches the entries visited.
    if (count > JQP2P_MAX_WIFI_LIST) count = JQP2P_MAX_WIFI_LIST;
    r.nResultCount = count;
    char key[48];
    for (int i = 0; i < count; ++i) {
        JQP2P_RESULT_WIFI_INFO& e = r.wifi[i];
        int v;
        // This key has a blank before '=', unlike the other keys of the entry, and it is searched
        // for exactly as written.
        std::snprintf(key, sizeof key, "ap_ssid[%d] =", i);
        // Return values are ignored here: a missing string leaves the caller's contents in place
        // and a missing number is stored as 0, while the entry still counts.
        SscanfString(text, key, e.szSSID, sizeof e.szSSID);
        std::snprintf(key, sizeof key, "ap_mac[%d]=", i);
        SscanfString(text, key, e.szMac, sizeof e.szMac);
        std::snprintf(key, sizeof key, "ap_security[%d]=", i);
        v = 0, SscanfInt(text, key, v), e.nSecurity = v;
        std::snprintf(key, sizeof key, "ap_dbm0[%d]=", i);
        SscanfString(text, key, e.szDbm0, sizeof e.szDbm0);
        std::snprintf(key, sizeof key, "ap_dbm1[%d]=", i);
        SscanfString(text, key, e.szDbm1, sizeof e.szDbm1);
        std::snprintf(key, sizeof key, "ap_mode[%d]=", i);
        v = 0, SscanfInt(text, key, v), e.nMode = v;
        std::snprintf(key, sizeof key, "ap_channel[%d]=", i);
        v = 0, SscanfInt(text, key, v), e.nChannel = v;
    }
    return 1;
}

int JQ_CCgiPacket::UnpacketUserinfo(const char* text, MSG_GET_USER_INFO_RESP& r) {
    Need need;
    need(STR("user1_name=", r.szUser1));
    need(STR("user1_pwd=", r.szPwd1));
    need(STR("user2_name=", r.szUser2));
    need(STR("user2_pwd=", r.szPwd2));
    need(STR("user3_name=", r.szUser3));
    need(STR("user3_pwd=", r.szPwd3));
    int role = 0;
    // The role is optional and does not affect the result. Without the key, byCurRoleId keeps the
    // caller's value.
    if (INT("cur_uroleid=", role)) r.byCurRoleId = static_cast<uint8_t>(role);
    return need.ok;
}

int JQ_CCgiPacket::UnpacketFtpParam(const char* text, MSG_GET_FTP_INFO_RESP& r) {
    Need need;
    int v;
    need(STR("ftp_svr=", r.szFTPSvr));
    need(STR("ftp_user=", r.szUser));
    need(STR("ftp_pwd=", r.szPwd));
    need(STR("ftp_dir=", r.szDir));
    v = 0, need(INT("ftp_port=", v)), r.nPort = v;
    v = 0, need(INT("ftp_mode=", v)), r.nMode = v;
    v = 0, need(INT("ftp_upload_interval=", v)), r.nUploadInterval = v;
    return need.ok;
}

int JQ_CCgiPacket::UnpacketMailParam(const char* text, MSG_GET_EMAIL_INFO_RESP& r) {
    Need need;
    int v;
    need(STR("mail_svr=", r.szSMTPSvr));
    need(STR("mail_user=", r.szUser));
    need(STR("mail_pwd=", r.szPwd));
    need(STR("mail_sender=", r.szSender));
    need(STR("mail_receiver1=", r.szReceiver1));
    need(STR("mail_receiver2=", r.szReceiver2));
    need(STR("mail_receiver3=", r.szReceiver3));
    need(STR("mail_receiver4=", r.szReceiver4));
    // Subject and text are read without need, so a reply lacking them still yields a mail record.
    STR("subject=", r.szSubject);
    v = 0, need(INT("mail_port=", v)), r.nSMTPPort = v;
    v = 0, need(INT("mailssl=", v)), r.nSSLAuth = v;
    STR("text=", r.szText);
    return need.ok;
}

// No key is required and the result is always 1. Missing numbers become 0, except the time zone
// index, which becomes -1 so that it differs from index 0.
int JQ_CCgiPacket::UnpacketDatetimeParam(const char* text, MSG_GET_DATETIME_RESP& r) {
    int v = 0;
    INT("now=", v), r.nSecToNow = v;
    v = 0;
    INT("tz=", v);
    // The sign is reversed: "tz=-28800" is stored as 28800. Negating as unsigned avoids signed
    // overflow for INT_MIN, which ReadInt can return after clamping.
    r.nSecTimeZone = static_cast<int32_t>(0u - static_cast<uint32_t>(v));
    v = 0, INT("ntp_enable=", v), r.bEnableNTP = v;
    STR("ntp_svr=", r.szNtpSvr);
    v = -1, INT("tz_index=", v), r.nIndexTimeZoneTable = v;
    return 1;
}

int JQ_CCgiPacket::UppacketAlarmParams(const char* text, MSG_GET_ALARM_INFO_RESP& r, unsigned short product) {
    Need need;
    int v;
    v = 0, need(INT("alarm_motion_armed=", v)), r.bMotionArmed = v;
    v = 0, need(INT("alarm_motion_sensitivity=", v)), r.nMotionSensitivity = v;
    v = 0, need(INT("alarm_input_armed=", v)), r.bInputArmed = v;
    v = 0, need(INT("alarm_ioin_level=", v)), r.nIoInLevel = v;
    v = 0, need(INT("alarm_iolinkage=", v)), r.nIoLinkage = v;
    v = 0, need(INT("alarm_ioout_level=", v)), r.nIoOutLevel = v;
    v = 0, need(INT("alarm_presetsit=", v)), r.nPreset = v;
    v = 0, need(INT("alarm_mail=", v)), r.bMail = v;
    v = 0, need(INT("alarm_snapshot=", v)), r.bSnapshot = v;
    v = 0, need(INT("alarm_record=", v)), r.bRecord = v;
    // The two FTP switches, the audio alarm, md_name and the md areas are optional. The other
    // fields go through need, and one missing key makes the result 0.
    v = 0, INT("alarm_ftpsnapshot=", v), r.bFtpSnapshot = v;
    v = 0, INT("alarm_ftprecord=", v), r.bFtpRecord = v;
    v = 0, need(INT("alarm_upload_interval=", v)), r.nUploadInterval = v;
    v = 0, need(INT("alarm_schedule_enable=", v)), r.bScheduleEnable = v;
    need(ReadSchedule(text, "alarm_schedule_", r.nSchedule));
    v = 0;
    if (INT("aalarm=", v)) r.byAudioAlarm = static_cast<uint8_t>(v);
    STR("md_name=", r.szMdName);
    // md1..md3 are looked for behind md0
    const char* from = std::strstr(text, "md0=");
    // With no "md0=" in the text, the search for the other areas starts at the beginning.
    if (!from) from = text;
    for (int i = 0; i < 4; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "md%d=", i);
        const char* p = std::strstr(from, key);
        if (!p) continue;
        int vals[4] = {0, 0, 0, 0};
        ReadList(p + std::strlen(key), '-', vals, 4);
        // The position in the list is the first index and the area number the second:
        // "md1=10-20-30-40" puts 10 into nMdArea[0][1] and 40 into nMdArea[3][1]. A short list is
        // filled up with zeros, and an absent area leaves its column as it was.
        for (int k = 0; k < 4; ++k) r.nMdArea[k][i] = vals[k];
    }
    // For this product the switch is derived from the interval, replacing what
    // "alarm_ftpsnapshot=" gave. It must therefore come after nUploadInterval has been read.
    if (product == JQP2P_PRODUCT_L) r.bFtpSnapshot = r.nUploadInterval != 0 ? 1 : 0;
    return need.ok;
}

int JQ_CCgiPacket::UnpacketSdCardRecordParam(const char* text, MSG_GET_SDCARD_REC_PARAM_RESP& r) {
    Need need;
    int v;
    v = 0, need(INT("record_cover_enable=", v)), r.bRecordCoverEnable = v;
    v = 0, need(INT("record_timer=", v)), r.nRecordTimer = v;
    v = 0, need(INT("record_size=", v)), r.nRecordSize = v;
    v = 0, need(INT("record_time_enable=", v)), r.bRecordTimeEnable = v;
    // All 21 words are required, so a single missing schedule entry rejects the whole recording
    // record.
    need(ReadSchedule(text, "record_schedule_", r.nSchedule));
    v = 0, need(INT("record_sd_status=", v)), r.nSDCardStatus = v;
    v = 0, need(INT("sdtotal=", v)), r.nSDTotalSpace = v;
    v = 0, need(INT("sdfree=", v)), r.nSDFreeSpace = v;
    return need.ok;
}

int JQ_CCgiPacket::UnpacketCameraVersionInfo(const char* text, MSG_GET_DEVICE_VERSION_RESP& r) {
    Need need;
    need(STR("p2papi_ver=", r.szP2PApiVer));
    need(STR("fwp2p_app_ver=", r.szFwAppVer));
    need(STR("fwp2p_app_buildtime=", r.szFwAppBuildTime));
    need(STR("fwddns_app_ver=", r.szFwDdnsVer));
    need(STR("fwhard_ver=", r.szFwHardVer));
    need(STR("vendor=", r.szVendor));
    need(STR("product=", r.szProduct));
    return need.ok;
}

int JQ_CCgiPacket::UnpacketGetUartParam(const char* text, MSG_GET_UART_CTRL_RESP& r) {
    char key[32];
    char val[16];
    for (int i = 0; i < 24; ++i) {
        std::snprintf(key, sizeof key, "ua_enable[%d]=", i);
        int v;
        // These numbers arrive in quotes, as in ua_enable[3]="1", where SscanfInt would stop at
        // the quote. They are therefore taken as strings first and then converted. Entries that
        // are missing or not numeric keep the caller's value.
        if (SscanfString(text, key, val, sizeof val) && ReadInt(val, v)) r.byEnable[i] = static_cast<uint8_t>(v);
    }
    STR("uart_server=", r.szServer);
    int port;
    if (SscanfString(text, "uart_port=", val, sizeof val) && ReadInt(val, port)) r.nPort = static_cast<uint16_t>(port);
    return 1;
}

int JQ_CCgiPacket::UnpacketGetRecDayByMonth(const char* text, MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP& r) {
    Need need;
    int v;
    v = 0, need(INT("ym=", v)), r.nYearMonth = v;
    v = 0, need(INT("rectype=", v)), r.nRecType = v;
    need(STR("chday=", r.szDayList));
    return need.ok;
}

// Checks and patches a binary list in place: a header followed by REC_FILE_INFO entries. Returns 0
// only when the header itself does not fit. The data is read and written through memcpy because
// the buffer need not be aligned for these records.
int JQ_CCgiPacket::UnpacketSdCardRecordFileList(char* data, int length) {
    if (!data || length < static_cast<int>(sizeof(MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP))) return 0;
    MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP head;
    std::memcpy(&head, data, sizeof head);
    // Both numbers are inclusive, hence the + 1. The 64-bit arithmetic keeps extreme header values
    // from overflowing.
    const long long announced = static_cast<long long>(head.nEndNo) - head.nBeginNo + 1;
    const long long held =
        (length - static_cast<long long>(sizeof head)) / static_cast<long long>(sizeof(REC_FILE_INFO));
    // An empty or reversed range is accepted as a list without entries, and its header stays
    // unchanged.
    if (announced <= 0) return 1;
    const long long count = announced < held ? announced : held;
    if (count < announced) {
        // a reader walking last - first + 1 entries must not leave the bytes received
        head.nEndNo = static_cast<int32_t>(head.nBeginNo + count - 1);
        std::memcpy(data, &head, sizeof head);
    }
    for (long long i = 0; i < count; ++i) {
        char* at = data + sizeof head + static_cast<size_t>(i) * sizeof(REC_FILE_INFO);
        REC_FILE_INFO e;
        std::memcpy(&e, at, sizeof e);
        // A duration sent by the device is kept. Only a zero is replaced, and only when both times
        // can be parsed.
        if (e.nTimeLenSec != 0) continue;
        const int b = SecondsOfDay(e.szBeginTime, sizeof e.szBeginTime);
        const int t = SecondsOfDay(e.szEndTime, sizeof e.szEndTime);
        if (b < 0 || t < 0) continue;
        long long d = static_cast<long long>(t) - b;
        // Only times of day are compared, so a recording across midnight comes out negative:
        // 23:59:30 to 00:00:30 is 30 - 86370 = -86340, and adding one day gives 60.
        if (d < 0) d += 86400;
        e.nTimeLenSec = static_cast<int32_t>(d);
        std::memcpy(at, &e, sizeof e);
    }
    return 1;
}

int JQ_CCgiPacket::UnpacketCameraParams(const char* text, MSG_GET_CAMERA_PARAM_RESP& r, unsigned short product) {
    int v = 0;
    if (INT("resolution=", v)) {
        // Maps the device's numbering to the record's: 0 and 2 change places, as do 3 and 4, while
        // 1 stays. Other values pass unchanged, and without the key nResolution is not written.
        static const int swap[5] = {2, 1, 0, 4, 3};
        r.nResolution = v >= 0 && v <= 4 ? swap[v] : v;
    }
    v = 0, INT("vbright=", v), r.nBright = v;
    v = 0;
    INT("vcontrast=", v);
    // On this series the steps 1 to 7 are spread over a byte range: 1 becomes 63 and 7 becomes
    // 255. Values outside 1 to 7, including 0, are stored as received.
    if (JQ_IsMSeries(product) && v >= 1 && v <= 7) v = v * 32 + 31;
    r.nContrast = v;
    v = 0, INT("vhue=", v), r.nHue = v;
    v = 0, INT("vsaturation=", v), r.nSaturation = v;
    v = 0, INT("OSDEnable=", v), r.bOSD = v;
    // The field is a flag, not the number sent: 60 gives 1, and anything else, including a missing
    // key, gives 0.
    v = 0, INT("mode=", v), r.nMode = v == 60 ? 1 : 0;
    v = 0, INT("flip=", v), r.nFlip = v;
    v = 0, INT("irled=", v), r.nIRLed = v;
    return 1;
}

int JQ_CCgiPacket::UnpacketStartPlay(const char* text, MSG_START_PLAY_REC_FILE_RESP& r, unsigned short product) {
    int v;
    // The cast keeps the low byte as a signed value, so 255 is stored as -1. UnpacketStopPlay
    // keeps its result unsigned instead.
    v = 0, INT("result=", v), r.nResult = static_cast<int8_t>(v);
    v = 0, INT("aparam=", v), r.byAudioParam = JQ_IsMSeries(product) ? 0 : static_cast<uint8_t>(v);
    v = 0, INT("bpos=", v), r.nStartPos = v;
    STR("fpath=", r.szFilePath);
    v = 0, INT("tlen=", v), r.nTotalLen = v;
    v = 0, INT("fsize=", v), r.nFileSize = v;
    v = 0, INT("pid=", v), r.nPlayId = v;
    return 1;
}

int JQ_CCgiPacket::UnpacketStopPlay(const char* text, MSG_STOP_PLAY_REC_FILE_RESP& r) {
    int v = 0;
    INT("result=", v), r.nResult = static_cast<uint8_t>(v);
    STR("fpath=", r.szFilePath);
    return 1;
}

// Handles one reply, appending zero or more answers to out and updating st where the reply
// concerns it. The payload must be readable for length bytes; a null payload or negative length is
// treated as empty.
void JQ_CCgiPacket::ProcessCommand(int replyId, const char* payload, int length, JQ_DeviceState& st,
                                   JQ_ReplyResult& out) {
    if (length < 0 || !payload) length = 0;
    // every text reader works on a terminated copy
    const std::string copy(payload ? payload : "", static_cast<size_t>(length));
    const char* text = copy.c_str();
    // Read once, so that all decisions for this reply use the same product even if the state
    // changes meanwhile.
    const uint16_t product = st.productType.load();

    switch (replyId) {
    // One reply carries several independent groups. A group lacking a required key is left out
    // without affecting the others, while the date and time answer is pushed in any case.
    case kReplySettings: {
        MSG_GET_CURRENT_WIFI_RESP wifi{};
        if (UnpacketWifiParams(text, wifi)) Push(out, JQP2P_MSG_GET_CURRENT_WIFI_RESP, wifi);
        MSG_GET_USER_INFO_RESP users{};
        if (UnpacketUserinfo(text, users)) Push(out, JQP2P_MSG_GET_USER_INFO_RESP, users);
        MSG_GET_FTP_INFO_RESP ftp{};
        if (UnpacketFtpParam(text, ftp)) Push(out, JQP2P_MSG_GET_FTP_INFO_RESP, ftp);
        MSG_GET_EMAIL_INFO_RESP mail{};
        if (UnpacketMailParam(text, mail)) Push(out, JQP2P_MSG_GET_EMAIL_INFO_RESP, mail);
        MSG_GET_DATETIME_RESP dt{};
        UnpacketDatetimeParam(text, dt);
        Push(out, JQP2P_MSG_GET_DATETIME_RESP, dt);
        MSG_GET_ALARM_INFO_RESP alarm{};
        if (UppacketAlarmParams(text, alarm, product)) Push(out, JQP2P_MSG_GET_ALARM_INFO_RESP, alarm);
        break;
    }
    case kReplyCameraParams: {
        int result = 0;
        // Only an explicit non-zero result suppresses the answer. A reply without "result=" is
        // still read as parameters.
        if (SscanfInt(text, "result=", result) && result != 0) break;
        MSG_GET_CAMERA_PARAM_RESP r{};
        UnpacketCameraParams(text, r, product);
        Push(out, JQP2P_MSG_GET_CAMERA_PARAM_RESP, r);
        break;
    }
    case kReplySdRecordParams: {
        MSG_GET_SDCARD_REC_PARAM_RESP r{};
        if (UnpacketSdCardRecordParam(text, r)) Push(out, JQP2P_MSG_GET_SDCARD_REC_PARAM_RESP, r);
        break;
    }
    case kReplySetAlarm: PushSetResult(out, JQP2P_MSG_SET_ALARM_INFO_RESP, SetResult(text)); break;
    case kReplySetUsers:
    case kReplySetWifi: {
        const unsigned char res = SetResult(text);
        // This only raises a flag in out for the caller, and only after a successful change on
        // this product. The answer itself is pushed either way.
        if (res == 0 && product == JQP2P_PRODUCT_L) out.queueReboot = true;
        PushSetResult(out, replyId == kReplySetUsers ? JQP2P_MSG_SET_USER_INFO_RESP : JQP2P_MSG_SET_CURRENT_WIFI_RESP,
                      res);
        break;
    }
    case kReplySetMail: PushSetResult(out, JQP2P_MSG_SET_EMAIL_INFO_RESP, SetResult(text)); break;
    case kReplyCameraControl: {
        const unsigned char res = SetResult(text);
        // Exchange takes and clears the pending mask in one step, so a request is answered once
        // and a mask set concurrently is not lost between read and clear. One reply can settle a
        // parameter change, a reset to defaults, both or neither.
        const int mask = st.pendingSetMask.exchange(0);
        if (mask != 0) PushSetResult(out, JQP2P_MSG_SET_CAMERA_PARAM_RESP, res, mask);
        if (st.defaultPending.exchange(0)) PushSetResult(out, JQP2P_MSG_SET_CAMERA_PARAM_DEFAULT_RESP, res);
        break;
    }
    case kReplySetDatetime: PushSetResult(out, JQP2P_MSG_SET_DATETIME_RESP, SetResult(text)); break;
    case kReplySnapshot: {
        JQ_Answer a;
        a.type = JQP2P_MSG_SNAP_PICTURE_RESP;
        // Taken from the payload by length and not through text, because picture data may contain
        // zero bytes.
        a.data.assign(payload ? payload : "", (payload ? payload : "") + length);
        out.answers.push_back(std::move(a));
        break;
    }
    case kReplyPtzControl: PushSetResult(out, JQP2P_MSG_PTZ_CONTROL_RESP, SetResult(text)); break;
    case kReplySetSdRecord: PushSetResult(out, JQP2P_MSG_SET_SDCARD_REC_PARAM_RESP, SetResult(text)); break;
    case kReplyWifiScan: {
        MSG_GET_WIFI_LIST_RESP r{};
        if (UnpacketWifiSearchResult(text, r)) Push(out, JQP2P_MSG_GET_WIFI_LIST_RESP, r);
        break;
    }
    case kReplySetFtp: PushSetResult(out, JQP2P_MSG_SET_FTP_INFO_RESP, SetResult(text)); break;
    case kReplyLogin: {
        const char* p = std::strstr(text, "result=");
        if (!p) break;
        // A "result=" without a number is treated like result 4. Without the key, the reply is
        // ignored altogether.
        int result = 4;
        ReadInt(p + 7, result);
        // Each of these keys is 7 characters long, as is "result=", which is what the + 7 offsets
        // skip. The formats are stored whatever the login result is.
        static const char* const fmt[3] = {"aefmt0=", "aefmt1=", "aefmt2="};
        for (int i = 0; i < 3; ++i) {
            int v;
            const char* k = std::strstr(text, fmt[i]);
            if (k && ReadInt(k + 7, v)) st.aefmt[i] = static_cast<uint8_t>(v);
        }
        if (result == 0) {
            PushStatus(out, JQP2P_STATUS_CONNECTED, nullptr);
        } else if (result == 4) {
            // The first two such replies only count; from a count of 3 on, the status is reported.
            // The counter is shared with the branch below, so a failure counted there brings this
            // limit one reply nearer.
            if (++st.timesInvalidReq >= 3) PushStatus(out, JQP2P_STATUS_INVALID_APP, nullptr);
        } else {
            unsigned expected = 0;
            // The exchange succeeds only while the counter is 0: that first failure is recorded as
            // 1 and not reported. Any later one finds a non-zero counter and reports the wrong
            // password, also when earlier result 4 replies raised it.
            if (!st.timesInvalidReq.compare_exchange_strong(expected, 1))
                PushStatus(out, JQP2P_STATUS_WRONG_PASSWORD, nullptr);
        }
        break;
    }
    case kReplyTalk: {
        // The codes are 2 for no result and 1 for one that is not a number; otherwise the low byte
        // of the device's value is used. talkState changes only in that last case, while
        // out.talkResult is set in each.
        unsigned char res = 2;
        const char* p = std::strstr(text, "result=");
        if (p) {
            int v;
            if (ReadInt(p + 7, v)) {
                st.talkState = static_cast<uint8_t>(v);
                res = static_cast<unsigned char>(v);
            } else {
                res = 1;
            }
        }
        PushSetResult(out, JQP2P_MSG_START_TALK_RESP, res);
        out.talkResult = res;
        break;
    }
    case kReplyVersion: {
        MSG_GET_DEVICE_VERSION_RESP r{};
        if (!UnpacketCameraVersionInfo(text, r)) break;
        if (product == JQP2P_PRODUCT_L) {
            r.szSeries[0] = 'L';
        } else if (JQ_IsMSeries(product) || JQ_IsXSeries(product)) {
            // The series text comes from the product number, not from the reply: the high byte is
            // the letter and the low byte a digit, so 0x4D01 would give 'M' and '1'.
            r.szSeries[0] = static_cast<char>(product >> 8);
            r.szSeries[1] = static_cast<char>('0' + (product & 0xFF));
        }
        if (r.szFwAppVer[0]) {
            int v[4] = {0, 0, 0, 0};
            if (ReadList(r.szFwAppVer, '.', v, 4) > 0)
                st.firmware = static_cast<int>(
                    (static_cast<uint32_t>(v[0]) << 24) | ((static_cast<uint32_t>(v[1]) & 0xFF) << 16) |
                    ((static_cast<uint32_t>(v[2]) & 0xFF) << 8) | (static_cast<uint32_t>(v[3]) & 0xFF));
        }
        Push(out, JQP2P_MSG_GET_DEVICE_VERSION_RESP, r);
        break;
    }
    case kReplyTooManyUsers: {
        int n = 0;
        if (!SscanfInt(text, "exceed_max_user=", n)) break;
        char msg[32];
        std::snprintf(msg, sizeof msg, "max_user=%d", n);
        PushStatus(out, JQP2P_STATUS_EXCEED_MAX_USER, msg);
        break;
    }
    case kReplyCapabilities: {
        // This reply produces no answer and only updates the device state. Whatever it does not
        // mention, or gives without a readable number, keeps its earlier value.
        if (std::strstr(text, "ic=gm8136"))
            st.chip = 0;
        else if (std::strstr(text, "ic=gm8139"))
            st.chip = 1;
        if (const char* p = std::strstr(text, "reso=")) {
            int v[3];
            const int n = ReadList(p + 5, ',', v, 3);
            // Only the entries actually read are stored, since the rest of v is uninitialised:
            // "reso=3,1" changes reso[0] and reso[1] and leaves reso[2].
            for (int i = 0; i < n; ++i) st.reso[i] = static_cast<uint8_t>(v[i]);
        }
        int ex;
        if (const char* p = std::strstr(text, "ex=")) {
            if (ReadInt(p + 3, ex)) st.ex = ex;
        }
        break;
    }
    case kReplySetAlarmOutput: PushSetResult(out, JQP2P_MSG_SET_ALARM_OUTPUT_RESP, SetResult(text)); break;
    case kReplyUartParams: {
        MSG_GET_UART_CTRL_RESP r{};
        UnpacketGetUartParam(text, r);
        Push(out, JQP2P_MSG_GET_UART_CTRL_RESP, r);
        break;
    }
    case kReplySetUart: {
        int mask = 0;
        // Here the mask comes from the reply itself and is 0 if absent, unlike the camera control
        // case, which takes it from the device state.
        SscanfInt(text, "mask=", mask);
        PushSetResult(out, JQP2P_MSG_SET_UART_CTRL_RESP, SetResult(text), mask);
        break;
    }
    case JQP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP: {
        MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP r{};
        if (UnpacketGetRecDayByMonth(text, r)) Push(out, JQP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, r);
        break;
    }
    case JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP: {
        JQ_Answer a;
        a.type = JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP;
        // The list is patched in place, so the answer gets its own buffer. The string was built by
        // length, so zero bytes inside the list survive the copy.
        a.data.assign(copy.begin(), copy.end());
        if (UnpacketSdCardRecordFileList(a.data.data(), length)) out.answers.push_back(std::move(a));
        break;
    }
    case JQP2P_MSG_START_PLAY_REC_FILE_RESP: {
        MSG_START_PLAY_REC_FILE_RESP r{};
        UnpacketStartPlay(text, r, product);
        Push(out, JQP2P_MSG_START_PLAY_REC_FILE_RESP, r);
        break;
    }
    case JQP2P_MSG_STOP_PLAY_REC_FILE_RESP: {
        MSG_STOP_PLAY_REC_FILE_RESP r{};
        UnpacketStopPlay(text, r);
        Push(out, JQP2P_MSG_STOP_PLAY_REC_FILE_RESP, r);
        break;
    }
    case kReplyUserMessage:
    case kReplyUserMessageAlt: {
        // The whole header must be present before its bytes are read and before the data behind it
        // is cut out.
        if (length < static_cast<int>(sizeof(JQ_USER_MSG_HEAD))) break;
        const unsigned char* b = reinterpret_cast<const unsigned char*>(copy.data());
        JQ_Answer a;
        // The answer type is a 16-bit little-endian number at offset 12: bytes 0x01, 0x02 give
        // 0x0201.
        a.type = static_cast<unsigned>(b[12] | (b[13] << 8));
        a.data.assign(copy.begin() + sizeof(JQ_USER_MSG_HEAD), copy.end());
        // Under one of the link's own numbers the receiver reads the data as
        // that answer's record: it must have the record's size, and its
        // counts must stay within the bytes received, as in the text replies.
        const int size = OwnAnswerSize(a.type);
        // Sizes 0 and -1 skip this test: snapshots and numbers the link does not use are delivered
        // at any length, while a recording list gets its own check next.
        if (size > 0 && a.data.size() != static_cast<size_t>(size)) break;
        if (a.type == JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP &&
            !UnpacketSdCardRecordFileList(a.data.data(), static_cast<int>(a.data.size())))
            break;
        if (a.type == JQP2P_MSG_GET_WIFI_LIST_RESP) {
            // The size test above guarantees that the count field lies within the data. The count
            // is limited to 0..JQP2P_MAX_WIFI_LIST, so a receiver looping over it stays inside the
            // record's array.
            int32_t count;
            std::memcpy(&count, a.data.data() + offsetof(MSG_GET_WIFI_LIST_RESP, nResultCount), sizeof count);
            count = count < 0 ? 0 : count > JQP2P_MAX_WIFI_LIST ? JQP2P_MAX_WIFI_LIST : count;
            std::memcpy(a.data.data() + offsetof(MSG_GET_WIFI_LIST_RESP, nResultCount), &count, sizeof count);
        }
        out.answers.push_back(std::move(a));
        break;
    }
    default:  // kReplyRecordNames, kReplyFormatCard and unknown ids: nothing to deliver
        break;
    }
}
