/*
 * Turns a message type and its record into framed camera requests, collected in a JQ_RequestPlan
 * that the caller carries out. Build picks the route: stream, camera and pan-tilt messages have
 * builders of their own, settings and queries go through SystemParams, and other types reach
 * UserMsg, which wraps their bytes unread. Most request texts pass through CgiCommon, which
 * appends the credentials, while camera and pan-tilt lines arrive at DirectLine complete. The plan
 * also carries the state changes that go with a request, such as the cruise flags; the device
 * state itself is only read here.
 */
#include "jq_crequestbuilder.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "jq_ccmdcodec.h"
#include "jq_devicestate.h"

namespace {

const char kManuf[] = "quorvale";
const char kGetParams[] = "get_params.cgi?ex=1&";

// Declared apart from its definition because GCC takes the format attribute in this position only
// on a declaration; with it the compiler checks the arguments against the format.
std::string Fmt(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Formats in two passes, the first only measuring, so no fixed buffer can cut a long line. An
// empty result and a formatting error both come back as an empty string.
std::string Fmt(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    va_list ap2;
    // The measuring pass uses up ap, so the printing pass needs its own copy, taken before that.
    va_copy(ap2, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    std::string s;
    if (n > 0) {
        // One byte more than the text, because vsnprintf also writes a terminator; the second
        // resize takes it off again.
        s.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&s[0], s.size(), fmt, ap2);
        s.resize(static_cast<size_t>(n));
    }
    va_end(ap2);
    return s;
}

// a fixed text field, bounded by its width and encoded
template <size_t N>
std::string F(const char (&field)[N]) {
    // Passing N stops the scan at the end of the field, so a field filled to its last byte without
    // a terminator is still read correctly.
    return JQ_CRequestBuilder::PercentEncode(field, N);
}

// A null string counts as empty, so a request made without credentials still has its keys, with
// empty values.
std::string E(const char* s) {
    return JQ_CRequestBuilder::PercentEncode(s ? s : "");
}

// the record, copied out whole (the caller's buffer may be unaligned)
template <typename T>
bool Take(const void* data, unsigned len, T& rec) {
    // A longer buffer is accepted and its tail ignored. On false rec has not been written, so
    // callers must return before using it.
    if (!data || len < sizeof(T)) return false;
    std::memcpy(&rec, data, sizeof(T));
    return true;
}

// Builds one credentialed command and appends it only on success. The text must end in '?' or '&',
// because CgiCommon puts the first credential key straight after it.
int Queue(JQ_RequestPlan& plan, const std::string& text, const char* user, const char* pwd, uint16_t fourth = 0) {
    std::vector<uint8_t> cmd;
    const int rc = JQ_CRequestBuilder::CgiCommon(text.c_str(), user, pwd, fourth, cmd);
    if (rc == 0) plan.commands.push_back(std::move(cmd));
    return rc;
}

// For lines that already hold "GET /" and the credentials; only the length check and the framing
// are left to do.
int QueueDirect(JQ_RequestPlan& plan, const std::string& line) {
    std::vector<uint8_t> cmd;
    const int rc = JQ_CRequestBuilder::DirectLine(line, cmd);
    if (rc == 0) plan.commands.push_back(std::move(cmd));
    return rc;
}

// Writes 21 values, three per day from Sunday: words[4] becomes schedule_mon_1. A null pointer
// gives -1 for all of them. The text has no trailing '&', so the caller's format adds it.
std::string Schedule(const int32_t* words) {
    static const char* const days[7] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    std::string s;
    for (int d = 0; d < 7; ++d)
        for (int k = 0; k < 3; ++k) {
            if (!s.empty()) s += '&';
            s += Fmt("schedule_%s_%d=%d", days[d], k, words ? words[d * 3 + k] : -1);
        }
    return s;
}

// onestep of the device's pan-tilt commands 0..6: moves 1, stops 0
int OneStep(int deviceCommand) {
    static const int table[7] = {1, 0, 1, 0, 1, 0, 1};
    // Commands outside the table, such as the presets from 30 up, get onestep 0; the range test
    // also guards the array index.
    return deviceCommand >= 0 && deviceCommand <= 6 ? table[deviceCommand] : 0;
}

}  // namespace

// Encodes up to the first zero byte or width, whichever comes first. For example "a&b%" becomes
// "a%26b%25", while spaces and bytes from 0x80 up pass unchanged.
std::string JQ_CRequestBuilder::PercentEncode(const char* value, size_t width) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    if (!value) return out;
    const size_t n = strnlen(value, width);
    for (size_t i = 0; i < n; ++i) {
        // Without the unsigned cast, bytes from 0x80 up could be negative, fail the 0x20 test and
        // break the table index below.
        const unsigned char c = static_cast<unsigned char>(value[i]);
        // only what would split the line, end it or be read as an escape;
        // the camera takes every other byte as it stands
        if (c >= 0x20 && c != 0x7F && c != '%' && c != '&' && c != '#') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then low: '&' is 0x26 and gives "%26".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Completes a CGI text with the credentials, which go in twice, once as loginuse and loginpas and
// once as user and pwd. The length limit applies to the finished line after encoding, and each
// escaped byte takes three characters of it. On an error cmd is left as it was.
int JQ_CRequestBuilder::CgiCommon(const char* text, const char* user, const char* pwd, uint16_t fourth,
                                  std::vector<uint8_t>& cmd) {
    const std::string u = E(user), p = E(pwd);
    const std::string line = Fmt("GET /%sloginuse=%s&loginpas=%s&user=%s&pwd=%s&manuf=%s&", text ? text : "", u.c_str(),
                                 p.c_str(), u.c_str(), p.c_str(), kManuf);
    // cutting would drop the credential keys: refuse instead
    if (line.size() > kMaxLine) return ERR_JQP2P_INVALID_PARAMETER;
    cmd = JQ_CCmdCodec::Frame(0, fourth, line.data(), line.size());
    return 0;
}

// Holds complete lines to the same limit as CgiCommon and likewise leaves cmd alone on an error.
int JQ_CRequestBuilder::DirectLine(const std::string& line, std::vector<uint8_t>& cmd) {
    if (line.size() > kMaxLine) return ERR_JQP2P_INVALID_PARAMETER;
    cmd = JQ_CCmdCodec::Frame(0, 0, line.data(), line.size());
    return 0;
}

// The one request line built without credentials. It is returned as a frame instead of going into
// a plan, and kFirstLoginField in the frame sets it apart from the ordinary requests.
std::vector<uint8_t> JQ_CRequestBuilder::FirstLogin() {
    const std::string line = Fmt("GET /check_user.cgi?c=%d", 2);
    return JQ_CCmdCodec::Frame(0, JQ_CCmdCodec::kFirstLoginField, line.data(), line.size());
}

// Queues the user check and then a snapshot request. The second text is shorter and has the same
// credentials, so if the first line fits the limit, the second does too.
int JQ_CRequestBuilder::Login(const char* user, const char* pwd, JQ_RequestPlan& plan) {
    int rc = Queue(plan, Fmt("check_user.cgi?c=%d&", 2), user, pwd);
    if (rc == 0) rc = Queue(plan, "snapshot.cgi?", user, pwd);
    return rc;
}

// The same pair as Login, but the user check goes without its c parameter.
int JQ_CRequestBuilder::LoginAfterFirstReply(const char* user, const char* pwd, JQ_RequestPlan& plan) {
    int rc = Queue(plan, "check_user.cgi?", user, pwd);
    if (rc == 0) rc = Queue(plan, "snapshot.cgi?", user, pwd);
    return rc;
}

// Checks the optional start record against the product. With no record the selector stays -1,
// which LiveStream takes as no resolution requested. A product that is in neither series and is
// not L gets no codec or range check.
int JQ_CRequestBuilder::CheckStartVideo(const void* data, unsigned len, uint16_t product, int& selector) {
    selector = -1;
    if (!data || len == 0) return 0;
    MSG_START_VIDEO_REQ r;
    if (!Take(data, len, r)) return ERR_JQP2P_INVALID_PARAMETER;
    if (JQ_IsMSeries(product) || JQ_IsXSeries(product)) {
        if (r.nCodec != JQP2P_CODEC_H264) return ERR_JQP2P_WRONG_STREAM_KIND;
        // The unsigned cast turns a negative selector into a huge value, so one comparison
        // enforces 0 to 254; a record therefore can't bring in -1 on these products.
        if (static_cast<uint32_t>(r.nSelector) > 254) return ERR_JQP2P_VALUE_OUT_OF_RANGE;
    } else if (product == JQP2P_PRODUCT_L) {
        if (r.nCodec != JQP2P_CODEC_MJPEG) return ERR_JQP2P_WRONG_STREAM_KIND;
        if (static_cast<uint32_t>(r.nSelector) > 3) return ERR_JQP2P_VALUE_OUT_OF_RANGE;
    }
    selector = r.nSelector;
    return 0;
}

// The record is only checked; nothing from it goes into the audio request, which is the same for
// every codec.
int JQ_CRequestBuilder::CheckStartAudio(const void* data, unsigned len, uint16_t product) {
    if (!data || len == 0) return 0;
    MSG_START_AUDIO_REQ r;
    if (!Take(data, len, r)) return ERR_JQP2P_INVALID_PARAMETER;
    // Starts true, so products that match none of the branches may ask for any codec.
    bool ok = true;
    if (JQ_IsMSeries(product))
        ok = r.nCodec == JQP2P_CODEC_G726 || r.nCodec == JQP2P_CODEC_G711;
    else if (JQ_IsXSeries(product))
        ok = r.nCodec == JQP2P_CODEC_AAC;
    else if (product == JQP2P_PRODUCT_L)
        ok = r.nCodec == JQP2P_CODEC_ADPCM;
    return ok ? 0 : ERR_JQP2P_WRONG_STREAM_KIND;
}

// Queues one command for a stop and one or two for a start. The caller chooses the stream id;
// Build passes 10 to start and 16 to stop. Selector and firmware matter only when starting.
int JQ_CRequestBuilder::LiveStream(int start, int streamId, int selector, int firmware, const char* user,
                                   const char* pwd, JQ_RequestPlan& plan) {
    if (!start) return Queue(plan, Fmt("livestream.cgi?streamid=%d&", streamId), user, pwd);
    // older firmware keeps a running stream unless it is stopped first
    if (static_cast<uint32_t>(firmware) <= 0x00010011u) {
        const int rc = Queue(plan, Fmt("livestream.cgi?streamid=%d&", 16), user, pwd);
        if (rc) return rc;
    }
    // Without a selector the resolution key is left out altogether.
    if (selector == -1) return Queue(plan, Fmt("livestream.cgi?streamid=%d&", streamId), user, pwd);
    // Selectors 2 and 3 become resolution 0, 4 becomes 3, and others become 1; selector 0
    // therefore sends resolution=1.
    const int resolution = selector == 2 || selector == 3 ? 0 : selector == 4 ? 3 : 1;
    return Queue(plan, Fmt("livestream.cgi?streamid=%d&resolution=%d&", streamId, resolution), user, pwd);
}

// Stream id 16 is the stop value here, as it is for video and talk.
int JQ_CRequestBuilder::AudioStream(int start, const char* user, const char* pwd, JQ_RequestPlan& plan) {
    return Queue(plan, start ? "audiostream.cgi?streamid=1&" : "audiostream.cgi?streamid=16&", user, pwd);
}

int JQ_CRequestBuilder::TalkStream(int start, uint16_t product, int aefmt2, const char* user, const char* pwd,
                                   JQ_RequestPlan& plan) {
    if (!start) return Queue(plan, "talk.cgi?streamid=16&", user, pwd);
    // Product L gets no start command: the call succeeds with the plan unchanged, so callers must
    // accept an empty command list.
    if (product == JQP2P_PRODUCT_L) return 0;
    // Format 0 selects stream 11, 2 selects 12 and the rest 10. Build passes aefmt[2] of the
    // device state here.
    const int id = aefmt2 == 0 ? 11 : aefmt2 == 2 ? 12 : 10;
    return Queue(plan, Fmt("talk.cgi?streamid=%d&", id), user, pwd);
}

// The base of the camera settings and defaults. The line names the credentials only once, as user
// and pwd, unlike the lines from CgiCommon.
int JQ_CRequestBuilder::CameraControl(int param, int value, const char* user, const char* pwd, JQ_RequestPlan& plan) {
    return QueueDirect(plan, Fmt("GET /camera_control.cgi?param=%d&value=%d&user=%s&pwd=%s&manuf=%s&", param, value,
                                 E(user).c_str(), E(pwd).c_str(), kManuf));
}

// Sends one command for each parameter whose bit is set in the record's mask. The record is read
// and written: values adjusted for the product are copied back into data. Commands gather in a
// local plan first, so a failure changes neither the caller's plan nor data.
int JQ_CRequestBuilder::CameraParams(void* data, unsigned len, uint16_t product, const char* user, const char* pwd,
                                     JQ_RequestPlan& plan) {
    MSG_GET_CAMERA_PARAM_RESP r;
    if (!Take(data, len, r) || r.nMask == 0) return ERR_JQP2P_INVALID_PARAMETER;
    JQ_RequestPlan local;
    const int m = r.nMask;
    int rc = 0;
    // After the first failure further calls do nothing, so rc keeps the first error and one check
    // at the end is enough.
    auto send = [&](int bit, int param, int value) {
        if (rc == 0 && (m & bit)) rc = CameraControl(param, value, user, pwd, local);
    };
    int res = r.nResolution;
    // Swaps 0 with 2 and 3 with 4, leaving 1 and 5 alone: a caller's 3 is sent as 4. Values
    // outside 0 to 5 are sent unchanged.
    static const int resMap[6] = {2, 1, 0, 4, 3, 5};
    if (res >= 0 && res <= 5) res = resMap[res];
    send(JQP2P_CAMERA_PARAM_RESOLUTION, 0, res);
    send(JQP2P_CAMERA_PARAM_BRIGHTNESS, 1, r.nBright);
    // On the M series a contrast above 7 is scaled down by 32, so 128 becomes 129 / 32 = 4 and 255
    // becomes 8. The addition is done in 64 bits because the largest int32 value would overflow.
    if ((m & JQP2P_CAMERA_PARAM_CONTRAST) && JQ_IsMSeries(product) && r.nContrast > 7)
        r.nContrast = static_cast<int32_t>((static_cast<long long>(r.nContrast) + 1) / 32);
    send(JQP2P_CAMERA_PARAM_CONTRAST, 2, r.nContrast);
    send(JQP2P_CAMERA_PARAM_HUE, 9, r.nHue);
    send(JQP2P_CAMERA_PARAM_SATURATION, 8, r.nSaturation);
    send(JQP2P_CAMERA_PARAM_OSD, 10, r.bOSD);
    send(JQP2P_CAMERA_PARAM_FLIP, 5, r.nFlip);
    // Byte 40 of the record is read as signed, so values from 0x80 up count as negative.
    int8_t ir = static_cast<int8_t>(reinterpret_cast<const uint8_t*>(&r)[40]);
    if ((m & JQP2P_CAMERA_PARAM_IRLED) && product == JQP2P_PRODUCT_L) {
        // Product L takes the opposite sense: zero or a negative value is sent as 1, a positive
        // one as 0. The flipped value goes into the record as well.
        ir = ir <= 0 ? 1 : 0;
        reinterpret_cast<uint8_t*>(&r)[40] = static_cast<uint8_t>(ir);
    }
    send(JQP2P_CAMERA_PARAM_IRLED, 14, ir);
    send(JQP2P_CAMERA_PARAM_MODE, 3, r.nMode);
    if (rc) return rc;
    // Runs only once all lines are built. The resolution goes back in the caller's own numbering,
    // because only the separate res was mapped.
    std::memcpy(data, &r, sizeof r);  // the record as sent
    for (auto& c : local.commands) plan.commands.push_back(std::move(c));
    plan.setMask = m;
    return 0;
}

// Product L gets three single settings: parameters 1 and 2, sent by CameraParams as brightness and
// contrast, go to 128, and 5, the flip, goes to 0. Other products get one command, parameter 15.
// The pending flag is set only when all lines were built.
int JQ_CRequestBuilder::CameraDefault(uint16_t product, const char* user, const char* pwd, JQ_RequestPlan& plan) {
    JQ_RequestPlan local;
    int rc;
    if (product == JQP2P_PRODUCT_L) {
        rc = CameraControl(1, 128, user, pwd, local);
        if (rc == 0) rc = CameraControl(2, 128, user, pwd, local);
        if (rc == 0) rc = CameraControl(5, 0, user, pwd, local);
    } else {
        rc = CameraControl(15, 0, user, pwd, local);
    }
    if (rc) return rc;
    for (auto& c : local.commands) plan.commands.push_back(std::move(c));
    plan.setDefaultPending = true;
    return 0;
}

// Takes the device's own command number, not the API's; Ptz does the translation.
int JQ_CRequestBuilder::PtzCommand(int deviceCommand, const char* user, const char* pwd, JQ_RequestPlan& plan) {
    if (deviceCommand < 0 || deviceCommand > 255) return ERR_JQP2P_INVALID_PARAMETER;
    return QueueDirect(plan, Fmt("GET /decoder_control.cgi?command=%d&onestep=%d&&user=%s&pwd=%s&manuf=%s&",
                                 deviceCommand, OneStep(deviceCommand), E(user).c_str(), E(pwd).c_str(), kManuf));
}

// Translates an API pan-tilt command into the device's number and records cruising in the plan:
// cruise[0] is left-right and cruise[1] up-down. A stop clears both, while plain moves and presets
// leave them alone.
int JQ_CRequestBuilder::Ptz(const void* data, unsigned len, const char* user, const char* pwd, JQ_RequestPlan& plan) {
    MSG_PTZ_CONTROL_REQ r;
    if (!Take(data, len, r)) return ERR_JQP2P_INVALID_PARAMETER;
    int cmd = 0;
    switch (r.byCommand) {
    case JQP2P_PTZ_STOP:
        cmd = 27;
        plan.cruise[0] = plan.cruise[1] = 0;
        break;
    case JQP2P_PTZ_UP: cmd = 0; break;
    case JQP2P_PTZ_DOWN: cmd = 2; break;
    case JQP2P_PTZ_LEFT: cmd = 4; break;
    case JQP2P_PTZ_RIGHT: cmd = 6; break;
    case JQP2P_PTZ_LEFT_RIGHT_CRUISE:
        cmd = 28;
        plan.cruise[0] = 1;
        break;
    case JQP2P_PTZ_UP_DOWN_CRUISE:
        cmd = 26;
        plan.cruise[1] = 1;
        break;
    case JQP2P_PTZ_PRESET_SET:
    case JQP2P_PTZ_PRESET_CALL:
        if (r.byPreset > 15) return ERR_JQP2P_INVALID_PARAMETER;
        // Setting and calling alternate from 30 up: preset 3 is set with 36 and called with 37.
        // Preset 15 ends at 60 and 61, well inside the range PtzCommand accepts.
        cmd = (r.byCommand == JQP2P_PTZ_PRESET_SET ? 30 : 31) + 2 * r.byPreset;
        break;
    default: cmd = 0; break;
    }
    return PtzCommand(cmd, user, pwd, plan);
}

// Builds the queries and settings that need one CGI line each. Most setters take the record layout
// of the matching GET response, so a record that was read can be edited and handed back. Each
// record is copied before use, so adjustments made here don't reach the caller's buffer.
int JQ_CRequestBuilder::SystemParams(int type, const void* data, unsigned len, const JQ_DeviceState& st,
                                     const char* user, const char* pwd, JQ_RequestPlan& plan) {
    const uint16_t product = st.productType.load();
    const int bad = ERR_JQP2P_INVALID_PARAMETER;
    switch (type) {
    case JQP2P_MSG_GET_CAMERA_PARAM_REQ: return Queue(plan, "get_camera_params.cgi?", user, pwd);
    case JQP2P_MSG_SNAP_PICTURE_REQ: return Queue(plan, "snapshot.cgi?", user, pwd);
    // These six queries send the same text, so the request alone doesn't show which of them was
    // asked.
    case JQP2P_MSG_GET_CURRENT_WIFI_REQ:
    case JQP2P_MSG_GET_USER_INFO_REQ:
    case JQP2P_MSG_GET_DATETIME_REQ:
    case JQP2P_MSG_GET_FTP_INFO_REQ:
    case JQP2P_MSG_GET_EMAIL_INFO_REQ:
    case JQP2P_MSG_GET_ALARM_INFO_REQ: return Queue(plan, kGetParams, user, pwd);
    case JQP2P_MSG_GET_WIFI_LIST_REQ: return Queue(plan, "wifi_scan.cgi?", user, pwd);
    case JQP2P_MSG_GET_SDCARD_REC_PARAM_REQ: return Queue(plan, "get_record.cgi?", user, pwd);
    case JQP2P_MSG_FORMAT_SDCARD_REQ: return Queue(plan, "set_formatsd.cgi?", user, pwd);
    case JQP2P_MSG_GET_UART_CTRL_REQ:
        // The record's content isn't used: null is accepted, but a buffer that is given must hold
        // at least 16 bytes.
        if (data && len < 16) return bad;
        return Queue(plan, "get_uart_ctrl.cgi?", user, pwd);
    case JQP2P_MSG_GET_DEVICE_VERSION_REQ:
        if (data && len < 16) return bad;
        // Product L is asked with a different frame field; the text is the same for all products.
        return Queue(plan, "get_devinfo.cgi?", user, pwd,
                     product == JQP2P_PRODUCT_L ? static_cast<uint16_t>(JQ_CCmdCodec::kLocalVersionField) : 0);
    case JQP2P_MSG_SET_CURRENT_WIFI_REQ: {
        MSG_GET_CURRENT_WIFI_RESP r;
        if (!Take(data, len, r)) return bad;
        // Take has already refused a shorter record, so this catches a longer one, with an error
        // code of its own.
        if (len != sizeof r) return ERR_JQP2P_NO_CONNECT_THIS_DID;
        return Queue(
            plan,
            Fmt("set_wifi.cgi?enable=%d&ssid=%s&encrypt=%d&defkey=%d&key1=%s&key2=%s&key3=%s&key4=%s&"
                "authtype=%d&keyformat=%d&key1_bits=%d&key2_bits=%d&key3_bits=%d&key4_bits=%d&channel=%d&"
                "mode=%d&wpa_psk=%s&",
                r.bEnable, F(r.szSSID).c_str(), r.nEncrypt, r.nDefKey, F(r.szKey1).c_str(), F(r.szKey2).c_str(),
                F(r.szKey3).c_str(), F(r.szKey4).c_str(), r.nAuthtype, r.nKeyFormat, r.nKey1Bits, r.nKey2Bits,
                r.nKey3Bits, r.nKey4Bits, r.nChannel, r.nMode, F(r.szWpaPsk).c_str()),
            user, pwd);
    }
    case JQP2P_MSG_SET_USER_INFO_REQ: {
        MSG_GET_USER_INFO_RESP r;
        // The first and third user names must not be empty; the second may be.
        if (!Take(data, len, r) || r.szUser1[0] == 0 || r.szUser3[0] == 0) return bad;
        return Queue(plan,
                     Fmt("set_users.cgi?user1=%s&user2=%s&user3=%s&pwd1=%s&pwd2=%s&pwd3=%s&", F(r.szUser1).c_str(),
                         F(r.szUser2).c_str(), F(r.szUser3).c_str(), F(r.szPwd1).c_str(), F(r.szPwd2).c_str(),
                         F(r.szPwd3).c_str()),
                     user, pwd);
    }
    case JQP2P_MSG_SET_DATETIME_REQ: {
        MSG_GET_DATETIME_RESP r;
        if (!Take(data, len, r)) return bad;
        // The request carries the zone offset with its sign reversed: 3600 in the record is sent
        // as -3600. Subtracting unsigned avoids the signed overflow that negating the lowest int
        // would cause.
        const int tz = static_cast<int>(0u - static_cast<uint32_t>(r.nSecTimeZone));
        // A time of 0 means none was given, so the now key is left out and only zone and NTP
        // settings are sent.
        if (r.nSecToNow == 0)
            return Queue(plan,
                         Fmt("set_datetime.cgi?tz=%d&ntp_enable=%d&ntp_svr=%s&tz_index=%d&", tz, r.bEnableNTP,
                             F(r.szNtpSvr).c_str(), r.nIndexTimeZoneTable),
                         user, pwd);
        return Queue(plan,
                     Fmt("set_datetime.cgi?now=%d&tz=%d&ntp_enable=%d&ntp_svr=%s&tz_index=%d&", r.nSecToNow, tz,
                         r.bEnableNTP, F(r.szNtpSvr).c_str(), r.nIndexTimeZoneTable),
                     user, pwd);
    }
    case JQP2P_MSG_SET_FTP_INFO_REQ: {
        MSG_GET_FTP_INFO_RESP r;
        if (!Take(data, len, r)) return bad;
        // An empty directory is sent as the root.
        const std::string dir = r.szDir[0] ? F(r.szDir) : E("/");
        // A port of 0 or less is replaced by 21, the standard FTP port.
        return Queue(plan,
                     Fmt("set_ftp.cgi?svr=%s&port=%d&user=%s&pwd=%s&mode=%d&dir=%s&interval=%d&", F(r.szFTPSvr).c_str(),
                         r.nPort <= 0 ? 21 : r.nPort, F(r.szUser).c_str(), F(r.szPwd).c_str(), r.nMode, dir.c_str(),
                         r.nUploadInterval),
                     user, pwd);
    }
    case JQP2P_MSG_SET_EMAIL_INFO_REQ: {
        MSG_GET_EMAIL_INFO_RESP r;
        if (!Take(data, len, r)) return bad;
        // As with FTP, a port of 0 or less gets the protocol's standard one, here 25 for SMTP.
        return Queue(
            plan,
            Fmt("set_mail.cgi?svr=%s&user=%s&pwd=%s&sender=%s&receiver1=%s&receiver2=%s&receiver3=%s&"
                "receiver4=%s&subject=%s&port=%d&ssl=%d&text=%s&",
                F(r.szSMTPSvr).c_str(), F(r.szUser).c_str(), F(r.szPwd).c_str(), F(r.szSender).c_str(),
                F(r.szReceiver1).c_str(), F(r.szReceiver2).c_str(), F(r.szReceiver3).c_str(), F(r.szReceiver4).c_str(),
                F(r.szSubject).c_str(), r.nSMTPPort <= 0 ? 25 : r.nSMTPPort, r.nSSLAuth, F(r.szText).c_str()),
            user, pwd);
    }
    case JQP2P_MSG_SET_ALARM_INFO_REQ: {
        MSG_GET_ALARM_INFO_RESP r;
        if (!Take(data, len, r)) return bad;
        // On product L the caller's interval is ignored: it becomes 10 with FTP snapshots on and 0
        // with them off.
        if (product == JQP2P_PRODUCT_L) r.nUploadInterval = r.bFtpSnapshot != 0 ? 10 : 0;
        // When ex is 0 only the low byte of these two fields counts, so 0x101 is read as 1. This
        // has to come before the schedule flag below, which tests the masked value.
        if (st.ex.load() == 0) {
            r.bMotionArmed &= 0xFF;
            r.nMotionSensitivity &= 0xFF;
        }
        std::string md;
        // The array is indexed by coordinate first and area second, so md1 is made of [0][1],
        // [1][1], [2][1] and [3][1].
        for (int i = 0; i < 4; ++i)
            md += Fmt("%smd%d=%d-%d-%d-%d", i ? "&" : "", i, r.nMdArea[0][i], r.nMdArea[1][i], r.nMdArea[2][i],
                      r.nMdArea[3][i]);
        // Derived, not taken from the record: the schedule is on when motion or input alarm is
        // armed. The schedule words themselves are all sent as -1.
        const int schedule = r.bMotionArmed > 0 || r.bInputArmed > 0 ? 1 : 0;
        return Queue(
            plan,
            Fmt("set_alarm.cgi?ex=1&motion_armed=%d&motion_sensitivity=%d&input_armed=%d&ioin_level=%d&"
                "preset=%d&iolinkage=%d&ioout_level=%d&mail=%d&record=%d&alarm_snapshot=%d&"
                "alarm_ftpsnapshot=%d&alarm_ftprecord=%d&upload_interval=%d&schedule_enable=%d&aalarm=%d&"
                "md_name=%s&%s&%s&",
                r.bMotionArmed, r.nMotionSensitivity, r.bInputArmed, r.nIoInLevel, r.nPreset, r.nIoLinkage,
                r.nIoOutLevel, r.bMail, r.bRecord, r.bSnapshot, r.bFtpSnapshot, r.bFtpRecord, r.nUploadInterval,
                schedule, r.byAudioAlarm, F(r.szMdName).c_str(), md.c_str(), Schedule(nullptr).c_str()),
            user, pwd);
    }
    case JQP2P_MSG_SET_ALARM_OUTPUT_REQ: {
        MSG_SET_ALARM_OUTPUT_REQ r;
        if (!Take(data, len, r)) return bad;
        return Queue(plan, Fmt("alarmio_ctrl.cgi?aout_io1=%d&", r.nLevel), user, pwd);
    }
    case JQP2P_MSG_SET_UART_CTRL_REQ: {
        MSG_GET_UART_CTRL_RESP r;
        if (!Take(data, len, r)) return bad;
        // With no mask bit set there is nothing to change, so no command is queued.
        if (r.nMask == 0) return ERR_JQP2P_NO_CONNECT_THIS_DID;
        std::string t = "set_uart_ctrl.cgi?";
        if (r.nMask & JQP2P_UART_MASK_ENABLE) {
            t += "cmd=setuartalarmattr&";
            // Only the first entry holding 0 or 1 is sent; larger values mark entries to skip.
            // Entries 2, 2, 1 give index 2 with enable 1.
            for (int i = 0; i < 24; ++i)
                if (r.byEnable[i] <= 1) {
                    t += Fmt("-ua_index=%d&-ua_enable=%d&", i, r.byEnable[i]);
                    break;
                }
        }
        // Server and port share one cmd key when both are set; a port on its own has to bring the
        // key itself.
        if (r.nMask & JQP2P_UART_MASK_SERVER) {
            t += Fmt("cmd=setuartalarmserverattr&-uart_server=%s&", F(r.szServer).c_str());
            if (r.nMask & JQP2P_UART_MASK_PORT) t += Fmt("-uart_port=%d&", r.nPort);
        } else if (r.nMask & JQP2P_UART_MASK_PORT) {
            t += Fmt("cmd=setuartalarmserverattr&-uart_port=%d&", r.nPort);
        }
        // The whole mask goes last, whichever parts were written before it.
        t += Fmt("mask=%d&", r.nMask);
        return Queue(plan, t, user, pwd);
    }
    case JQP2P_MSG_SET_SDCARD_REC_PARAM_REQ: {
        MSG_GET_SDCARD_REC_PARAM_RESP r;
        if (!Take(data, len, r)) return bad;
        return Queue(plan,
                     Fmt("set_recordsch.cgi?record_cover=%d&record_timer=%d&time_schedule_enable=%d&%s&",
                         r.bRecordCoverEnable, r.nRecordTimer, r.bRecordTimeEnable, Schedule(r.nSchedule).c_str()),
                     user, pwd);
    }
    case JQP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ: {
        MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ r;
        if (!Take(data, len, r)) return bad;
        return Queue(plan, Fmt("get_recfile_day.cgi?ym=%d&rectype=%d&", r.nYearMonth, r.nRecType), user, pwd);
    }
    case JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ: {
        MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ r;
        if (!Take(data, len, r)) return bad;
        return Queue(plan,
                     Fmt("get_recfile_list.cgi?ymd=%d&rectype=%d&bno=%d&eno=%d&", r.nYearMonDay, r.nRecType, r.nBeginNo,
                         r.nEndNo),
                     user, pwd);
    }
    case JQP2P_MSG_START_PLAY_REC_FILE_REQ: {
        MSG_START_PLAY_REC_FILE_REQ r;
        if (!Take(data, len, r)) return bad;
        return Queue(plan,
                     Fmt("playback.cgi?cmd=start&bpos=%d&fpath=%s&onlyi=%d&", r.nStartPos, F(r.szFilePath).c_str(),
                         r.bOnlyIFrame),
                     user, pwd);
    }
    case JQP2P_MSG_STOP_PLAY_REC_FILE_REQ: {
        MSG_STOP_PLAY_REC_FILE_REQ r;
        if (!Take(data, len, r)) return bad;
        return Queue(plan, Fmt("playback.cgi?cmd=stop&fpath=%s&", F(r.szFilePath).c_str()), user, pwd);
    }
    default: return bad;
    }
}

// Wraps a message in a tagged user head and frames it under its own type, with no credentials
// added. On product L a reboot is the exception and goes out as a CGI request.
int JQ_CRequestBuilder::UserMsg(int type, const void* data, unsigned len, uint16_t product, const char* user,
                                const char* pwd, JQ_RequestPlan& plan) {
    // Tested before the buffer is allocated, which also bounds the size sum below.
    if (len > kMaxUserMsg) return ERR_JQP2P_INVALID_PARAMETER;
    if (type == JQP2P_MSG_REBOOT_DEVICE_REQ && product == JQP2P_PRODUCT_L) return Queue(plan, "reboot.cgi?", user, pwd);
    // Zero filling covers the head bytes after the 8-byte tag. It also means that null data with a
    // non-zero len sends that many zero bytes.
    std::vector<uint8_t> payload(sizeof(JQ_USER_MSG_HEAD) + len, 0);
    std::memcpy(payload.data(), JQ_USER_MSG_TAG, 8);
    if (data && len) std::memcpy(payload.data() + sizeof(JQ_USER_MSG_HEAD), data, len);
    // The frame has room for 16 bits of type, so higher bits are dropped.
    plan.commands.push_back(JQ_CCmdCodec::Frame(static_cast<uint16_t>(type), 0, payload.data(), payload.size()));
    return 0;
}

// The entry point for all message types. Returns 0 or an error code, and 0 may come with nothing
// queued, as for a talk start on product L. The data pointer isn't const because the camera
// parameter case writes the adjusted record back.
int JQ_CRequestBuilder::Build(int type, void* data, unsigned len, const JQ_DeviceState& st, const char* user,
                              const char* pwd, JQ_RequestPlan& plan) {
    // Refuses lengths above the int range before any builder sees them.
    if (static_cast<int>(len) < 0) return ERR_JQP2P_INVALID_PARAMETER;
    const uint16_t product = st.productType.load();
    switch (type) {
    case JQP2P_MSG_START_VIDEO: {
        int selector;
        const int rc = CheckStartVideo(data, len, product, selector);
        // The selector is used only if the check passed; stream 10 is the live video start.
        return rc ? rc : LiveStream(1, 10, selector, st.firmware.load(), user, pwd, plan);
    }
    case JQP2P_MSG_STOP_VIDEO: return LiveStream(0, 16, -1, st.firmware.load(), user, pwd, plan);
    case JQP2P_MSG_START_AUDIO: {
        const int rc = CheckStartAudio(data, len, product);
        return rc ? rc : AudioStream(1, user, pwd, plan);
    }
    case JQP2P_MSG_STOP_AUDIO: return AudioStream(0, user, pwd, plan);
    case JQP2P_MSG_START_TALK: return TalkStream(1, product, st.aefmt[2].load(), user, pwd, plan);
    case JQP2P_MSG_STOP_TALK: return TalkStream(0, product, st.aefmt[2].load(), user, pwd, plan);
    case JQP2P_MSG_SET_CAMERA_PARAM_REQ: return CameraParams(data, len, product, user, pwd, plan);
    case JQP2P_MSG_SET_CAMERA_PARAM_DEFAULT_REQ: return CameraDefault(product, user, pwd, plan);
    case JQP2P_MSG_PTZ_CONTROL_REQ: return Ptz(data, len, user, pwd, plan);
    case JQP2P_MSG_GET_CAMERA_PARAM_REQ:
    case JQP2P_MSG_SNAP_PICTURE_REQ:
    case JQP2P_MSG_GET_CURRENT_WIFI_REQ:
    case JQP2P_MSG_SET_CURRENT_WIFI_REQ:
    case JQP2P_MSG_GET_WIFI_LIST_REQ:
    case JQP2P_MSG_GET_USER_INFO_REQ:
    case JQP2P_MSG_SET_USER_INFO_REQ:
    case JQP2P_MSG_GET_DATETIME_REQ:
    case JQP2P_MSG_SET_DATETIME_REQ:
    case JQP2P_MSG_GET_FTP_INFO_REQ:
    case JQP2P_MSG_SET_FTP_INFO_REQ:
    case JQP2P_MSG_GET_EMAIL_INFO_REQ:
    case JQP2P_MSG_SET_EMAIL_INFO_REQ:
    case JQP2P_MSG_GET_ALARM_INFO_REQ:
    case JQP2P_MSG_SET_ALARM_INFO_REQ:
    case JQP2P_MSG_SET_ALARM_OUTPUT_REQ:
    case JQP2P_MSG_GET_UART_CTRL_REQ:
    case JQP2P_MSG_SET_UART_CTRL_REQ:
    case JQP2P_MSG_GET_SDCARD_REC_PARAM_REQ:
    case JQP2P_MSG_SET_SDCARD_REC_PARAM_REQ:
    case JQP2P_MSG_FORMAT_SDCARD_REQ:
    case JQP2P_MSG_GET_DEVICE_VERSION_REQ:
    case JQP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ:
    case JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ:
    case JQP2P_MSG_START_PLAY_REC_FILE_REQ:
    case JQP2P_MSG_STOP_PLAY_REC_FILE_REQ: return SystemParams(type, data, len, st, user, pwd, plan);
    // An unlisted type is not an error: it is forwarded to the device as a user message.
    default: return UserMsg(type, data, len, product, user, pwd, plan);
    }
}
