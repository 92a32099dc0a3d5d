// Request messages to the command lines a channel queues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jq_ccmdcodec.h"
#include "jq_crequestbuilder.h"
#include "jq_devicestate.h"
#include "test_util.h"

namespace {

// These values are also spelled out in the literal tails of Line, Cam and Ptz below, so a change
// here must be made there too or the table cases fail.
const char kUser[] = "admin";
const char kPwd[] = "123456";

// The expected text carries the credentials twice, as loginuse/loginpas and again as user/pwd. The
// caller's text must already end in "?" or "&", because nothing is put between it and the tail.
std::string Line(const std::string& text) {
    return "GET /" + text + "loginuse=admin&loginpas=123456&user=admin&pwd=123456&manuf=quorvale&";
}

// Camera commands carry only the user/pwd pair, without loginuse and loginpas, so Line cannot be
// used for them.
std::string Cam(int param, int value) {
    return "GET /camera_control.cgi?param=" + std::to_string(param) + "&value=" + std::to_string(value) +
           "&user=admin&pwd=123456&manuf=quorvale&";
}

// The doubled "&&" before user is part of the expected bytes. The comparison is exact, so tidying
// it here would fail the pan-tilt cases.
std::string Ptz(int cmd, int onestep) {
    return "GET /decoder_control.cgi?command=" + std::to_string(cmd) + "&onestep=" + std::to_string(onestep) +
           "&&user=admin&pwd=123456&manuf=quorvale&";
}

// One row of the table: the inputs to Build, the expected return code and the expected lines in
// queue order. The last three members have defaults, so a row gives six values and only cases that
// depend on device state set the rest. An empty record is passed to Build as a null pointer with
// size 0.
struct RequestCase {
    const char* name;
    int type;
    uint16_t product;
    std::vector<char> record;
    int rc;
    std::vector<std::string> lines;
    int firmware = 0x00010012;
    int ex = 1;
    int aefmt2 = 1;
};

// The bytes are copied out, which is why Cases can push a row and then go on changing the same
// struct for the next one without touching rows already stored.
template <typename T>
std::vector<char> R(const T& r) {
    return Bytes(r);
}

// Builds the 21 schedule pairs, three slots for each day from Sunday, joined by "&" with none at
// the end, so callers add the last one. With first 100 it gives sun_0=100, sun_1=101, sun_2=102,
// mon_0=103 and so on up to sat_2=120. With allMinusOne set, first has no effect.
std::string Sched(const char* prefix, int first, bool allMinusOne) {
    const char* days[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    std::string s;
    int n = first;
    for (auto d : days)
        for (int k = 0; k < 3; ++k) {
            if (!s.empty()) s += "&";
            s += std::string(prefix) + d + "_" + std::to_string(k) + "=" + std::to_string(allMinusOne ? -1 : n++);
        }
    return s;
}

// Rows in a block often share one struct that is altered between pushes, so a row's input depends
// on the assignments above it. Moving a row can change what it tests.
std::vector<RequestCase> Cases() {
    const uint16_t M1 = 0x4D01, X3 = 0x5803, L = JQP2P_PRODUCT_L;
    std::vector<RequestCase> c;
    // The settings gets from 0x130 to 0x180 in the loop further down all expect this same line, as
    // they are answered from one request.
    const std::string gp = Line("get_params.cgi?ex=1&");

    // streams
    c.push_back({"video start", 0x110, M1, {}, 0, {Line("livestream.cgi?streamid=10&")}});
    {
        // Firmware 0x00010011 is one below the default 0x00010012 of RequestCase and must get the
        // stop line, streamid=16, queued before the start line. Firmware 0, meaning unknown, is
        // treated like the old one.
        RequestCase old{"video start, old firmware stops first",
                        0x110,
                        M1,
                        {},
                        0,
                        {Line("livestream.cgi?streamid=16&"), Line("livestream.cgi?streamid=10&")}};
        old.firmware = 0x00010011;
        c.push_back(old);
        old.name = "video start, firmware unknown";
        old.firmware = 0;
        c.push_back(old);
    }
    // The selector is translated, not sent as it is: 4 becomes resolution=3, 2 becomes 0 and 7
    // becomes 1. Without a record, as in the first row, no resolution is sent at all.
    MSG_START_VIDEO_REQ v{JQP2P_CODEC_H264, 4};
    c.push_back(
        {"video start with selector 4", 0x110, X3, R(v), 0, {Line("livestream.cgi?streamid=10&resolution=3&")}});
    v.nSelector = 2;
    c.push_back(
        {"video start with selector 2", 0x110, X3, R(v), 0, {Line("livestream.cgi?streamid=10&resolution=0&")}});
    v.nSelector = 7;
    c.push_back(
        {"video start with selector 7", 0x110, M1, R(v), 0, {Line("livestream.cgi?streamid=10&resolution=1&")}});
    v.nSelector = 255;
    c.push_back({"video selector out of range", 0x110, X3, R(v), ERR_JQP2P_VALUE_OUT_OF_RANGE, {}});
    // The codec check depends on the product: MJPEG is refused on X3 but accepted on L, where
    // selector 0 gives resolution=1. L also has a narrower selector range, so 4, which is good on
    // X3, is refused there.
    v = {JQP2P_CODEC_MJPEG, 0};
    c.push_back({"video codec wrong", 0x110, X3, R(v), ERR_JQP2P_WRONG_STREAM_KIND, {}});
    c.push_back({"video MJPEG on L", 0x110, L, R(v), 0, {Line("livestream.cgi?streamid=10&resolution=1&")}});
    v.nSelector = 4;
    c.push_back({"video selector above 3 on L", 0x110, L, R(v), ERR_JQP2P_VALUE_OUT_OF_RANGE, {}});
    // Three bytes are not the same as no record: an empty one means defaults and succeeds, while a
    // partial one is refused.
    c.push_back({"video record short", 0x110, M1, {1, 2, 3}, ERR_JQP2P_INVALID_PARAMETER, {}});
    c.push_back({"video stop", 0x111, M1, {}, 0, {Line("livestream.cgi?streamid=16&")}});
    c.push_back({"audio start", 0x112, M1, {}, 0, {Line("audiostream.cgi?streamid=1&")}});
    // The codec changes nothing in the line, only whether the request is accepted: AAC passes on
    // X3 and is refused on M1.
    MSG_START_AUDIO_REQ aac{JQP2P_CODEC_AAC};
    c.push_back({"audio AAC on X", 0x112, X3, R(aac), 0, {Line("audiostream.cgi?streamid=1&")}});
    c.push_back({"audio AAC on M", 0x112, M1, R(aac), ERR_JQP2P_WRONG_STREAM_KIND, {}});
    c.push_back({"audio stop", 0x113, M1, {}, 0, {Line("audiostream.cgi?streamid=16&")}});
    {
        // The stream number follows the device's aefmt[2] and not the request: 0 gives
        // streamid=11, 1 gives 10 and 2 gives 12. On L the call still returns 0 but queues no
        // line, while talk stop on L does send one.
        RequestCase t{"talk G.711", 0x114, M1, {}, 0, {Line("talk.cgi?streamid=11&")}};
        t.aefmt2 = 0;
        c.push_back(t);
        t.name = "talk AAC", t.aefmt2 = 2, t.lines = {Line("talk.cgi?streamid=12&")};
        c.push_back(t);
        t.name = "talk G.726", t.aefmt2 = 1, t.lines = {Line("talk.cgi?streamid=10&")};
        c.push_back(t);
        t.name = "talk on L sends nothing", t.product = L, t.lines = {};
        c.push_back(t);
    }
    c.push_back({"talk stop", 0x117, L, {}, 0, {Line("talk.cgi?streamid=16&")}});

    // camera and pan-tilt
    c.push_back({"camera params get", 0x120, M1, {}, 0, {Line("get_camera_params.cgi?")}});
    {
        // nMask chooses which fields are sent; here 0x41 picks resolution and mode only. The
        // resolution is translated, 0 to 2 here and 3 to 4 in the next row. Mode goes last in both
        // rows although its parameter number, 3, is low.
        auto p = Zero<MSG_GET_CAMERA_PARAM_RESP>();
        p.nResolution = 0;
        p.nMode = 1;
        p.nMask = 0x41;
        c.push_back({"camera params, resolution then mode", 0x122, M1, R(p), 0, {Cam(0, 2), Cam(3, 1)}});
        p.nResolution = 3;
        p.nBright = 200;
        p.nContrast = 127;
        p.nHue = 4;
        p.nSaturation = 5;
        p.bOSD = 1;
        p.nFlip = 2;
        p.nIRLed = 1;
        // Nine commands come out, one for each bit of 0x1FF, so the extra bit 0x400 adds none. The
        // order is fixed and does not follow the parameter numbers. On M the contrast is scaled,
        // 127 to 4, while brightness 200 goes unchanged. nMode is still 1 from the row above.
        p.nMask = 0x1FF | 0x400;
        c.push_back(
            {"camera params, every field on M",
             0x122,
             M1,
             R(p),
             0,
             {Cam(0, 4), Cam(1, 200), Cam(2, 4), Cam(9, 4), Cam(8, 5), Cam(10, 1), Cam(5, 2), Cam(14, 1), Cam(3, 1)}});
        // Two differences on L: contrast 127 is sent unscaled, and the IR value is flipped, so
        // nIRLed 1 goes out as 0 and, in the next row, 0 as 1.
        p.nMask = JQP2P_CAMERA_PARAM_IRLED | JQP2P_CAMERA_PARAM_CONTRAST;
        c.push_back({"IR inverted on L, contrast as is", 0x122, L, R(p), 0, {Cam(2, 127), Cam(14, 0)}});
        p.nIRLed = 0;
        c.push_back({"IR off inverted on L", 0x122, L, R(p), 0, {Cam(2, 127), Cam(14, 1)}});
        // An empty mask would leave nothing to send, so it is an error and not a silent success.
        p.nMask = 0;
        c.push_back({"camera params without mask", 0x122, M1, R(p), ERR_JQP2P_INVALID_PARAMETER, {}});
        std::vector<char> shortRec = R(p);
        shortRec.resize(55);
        c.push_back({"camera params short", 0x122, M1, shortRec, ERR_JQP2P_INVALID_PARAMETER, {}});
    }
    // L gets the defaults spelled out as three separate commands, while M has a single command,
    // parameter 15, for the whole reset.
    c.push_back({"defaults on L", 0x124, L, {}, 0, {Cam(1, 128), Cam(2, 128), Cam(5, 0)}});
    c.push_back({"defaults on M", 0x124, M1, {}, 0, {Cam(15, 0)}});
    {
        // Each move lists the request command, the preset, and the expected device command and
        // onestep. Preset numbers are folded into the device command: 0x40 with preset 3 gives 30
        // + 2*3 = 36, and 0x41 with preset 15 gives 31 + 2*15 = 61. The unlisted command 0x77
        // falls back to device command 0 with onestep 1, the same as command 1.
        auto p = Zero<MSG_PTZ_CONTROL_REQ>();
        const struct {
            uint8_t cmd, preset;
            int dev, step;
        } moves[] = {{0, 0, 27, 0},    {1, 0, 0, 1},     {2, 0, 2, 1},     {3, 0, 4, 1},      {4, 0, 6, 1},
                     {0x30, 0, 28, 0}, {0x31, 0, 26, 0}, {0x40, 3, 36, 0}, {0x41, 15, 61, 0}, {0x77, 0, 0, 1}};
        for (const auto& m : moves) {
            p.byCommand = m.cmd;
            p.byPreset = m.preset;
            // All these rows share one name, so the trace of a failure does not say which move it
            // was; the expected line shows it.
            c.push_back({"pan-tilt", 0x126, M1, R(p), 0, {Ptz(m.dev, m.step)}});
        }
        // Presets run from 0 to 15; 15 is accepted above and 16 is the first one refused.
        p.byCommand = 0x40;
        p.byPreset = 16;
        c.push_back({"preset 16 refused", 0x126, M1, R(p), ERR_JQP2P_INVALID_PARAMETER, {}});
        c.push_back({"pan-tilt record short", 0x126, M1, std::vector<char>(15, 0), ERR_JQP2P_INVALID_PARAMETER, {}});
    }
    c.push_back({"snapshot", 0x128, M1, {}, 0, {Line("snapshot.cgi?")}});

    // settings
    for (int t : {0x130, 0x140, 0x150, 0x160, 0x170, 0x180}) c.push_back({"shared get", t, M1, {}, 0, {gp}});
    {
        // Only characters that would break the line are escaped: "my net&co=1%" keeps its space
        // and "=" and becomes "my net%26co=1%25", and CR LF becomes %0D%0A. Unset keys are still
        // sent, as empty values.
        auto w = Zero<MSG_GET_CURRENT_WIFI_RESP>();
        w.bEnable = 1;
        Set(w.szSSID, "my net&co=1%");
        w.nChannel = 6;
        w.nMode = 0;
        w.nAuthtype = 3;
        w.nEncrypt = 4;
        w.nKeyFormat = 1;
        w.nDefKey = 1;
        Set(w.szKey1, "k1");
        w.nKey1Bits = 64;
        Set(w.szWpaPsk, "line\r\nbreak");
        c.push_back({"wifi set, values encoded",
                     0x132,
                     M1,
                     R(w),
                     0,
                     {Line("set_wifi.cgi?enable=1&ssid=my net%26co=1%25&encrypt=4&defkey=1&key1=k1&key2=&key3=&key4=&"
                           "authtype=3&keyformat=1&key1_bits=64&key2_bits=0&key3_bits=0&key4_bits=0&channel=6&mode=0&"
                           "wpa_psk=line%0D%0Abreak&")}});
        // The wifi record must match in size exactly. One byte too many gives
        // ERR_JQP2P_NO_CONNECT_THIS_DID, while a short one gives ERR_JQP2P_INVALID_PARAMETER, so
        // callers see two different codes.
        std::vector<char> longer = R(w);
        longer.push_back(0);
        c.push_back({"wifi set longer than the record", 0x132, M1, longer, ERR_JQP2P_NO_CONNECT_THIS_DID, {}});
        longer.resize(811);
        c.push_back({"wifi set short", 0x132, M1, longer, ERR_JQP2P_INVALID_PARAMETER, {}});
    }
    c.push_back({"wifi scan", 0x134, M1, {}, 0, {Line("wifi_scan.cgi?")}});
    {
        // User 2 stays empty and is still sent as "user2=&pwd2=", so an empty name is allowed
        // there. The names go first and the passwords after them, not in pairs.
        auto u = Zero<MSG_GET_USER_INFO_RESP>();
        Set(u.szUser1, "admin");
        Set(u.szPwd1, "a b");
        Set(u.szUser3, "guest");
        Set(u.szPwd3, "g~._-");
        c.push_back({"users set",
                     0x142,
                     M1,
                     R(u),
                     0,
                     {Line("set_users.cgi?user1=admin&user2=&user3=guest&pwd1=a b&pwd2=&pwd3=g~._-&")}});
        std::vector<char> shortRec = R(u);
        shortRec.resize(384);
        c.push_back({"users short", 0x142, M1, shortRec, ERR_JQP2P_INVALID_PARAMETER, {}});
        // User 3 is the one that may not be empty: clearing its first byte refuses the whole
        // request, though the missing user 2 was fine.
        u.szUser3[0] = 0;
        c.push_back({"users without user 3", 0x142, M1, R(u), ERR_JQP2P_INVALID_PARAMETER, {}});
    }
    {
        // The zone offset changes sign on the way out, so 28800 seconds is sent as tz=-28800.
        auto d = Zero<MSG_GET_DATETIME_RESP>();
        d.nSecToNow = 1700000000;
        d.nSecTimeZone = 28800;
        d.bEnableNTP = 1;
        Set(d.szNtpSvr, "pool.example");
        d.nIndexTimeZoneTable = 12;
        c.push_back(
            {"date set",
             0x152,
             M1,
             R(d),
             0,
             {Line("set_datetime.cgi?now=1700000000&tz=-28800&ntp_enable=1&ntp_svr=pool.example&tz_index=12&")}});
        // A time of 0 means "leave the clock alone": the now parameter is dropped entirely,
        // because now=0 would be read as a time.
        d.nSecToNow = 0;
        c.push_back({"date set without time",
                     0x152,
                     M1,
                     R(d),
                     0,
                     {Line("set_datetime.cgi?tz=-28800&ntp_enable=1&ntp_svr=pool.example&tz_index=12&")}});
    }
    {
        // The port and the folder are left zero and empty on purpose, to show they are replaced by
        // 21 and "/". The "=" in the password is not escaped.
        auto f = Zero<MSG_GET_FTP_INFO_RESP>();
        Set(f.szFTPSvr, "ftp.example");
        Set(f.szUser, "u");
        Set(f.szPwd, "p=q");
        f.nMode = 1;
        f.nUploadInterval = 5;
        c.push_back({"ftp set, port 21 and folder /",
                     0x162,
                     M1,
                     R(f),
                     0,
                     {Line("set_ftp.cgi?svr=ftp.example&port=21&user=u&pwd=p=q&mode=1&dir=/&interval=5&")}});
    }
    {
        // As with FTP, a zero port is replaced, here by 25. Empty text fields are sent as empty
        // values and not left out.
        auto m = Zero<MSG_GET_EMAIL_INFO_RESP>();
        Set(m.szSMTPSvr, "smtp.example");
        Set(m.szSender, "a@b");
        Set(m.szSubject, "hi");
        m.nSSLAuth = 2;
        c.push_back({"mail set, port 25",
                     0x172,
                     M1,
                     R(m),
                     0,
                     {Line("set_mail.cgi?svr=smtp.example&user=&pwd=&sender=a@b&receiver1=&receiver2=&receiver3=&"
                           "receiver4=&subject=hi&port=25&ssl=2&text=&")}});
    }
    {
        // bMotionArmed and nMotionSensitivity have bits above the low byte so that the two rows
        // can tell cutting from passing through. With ex 0 on M1, 0x101 is sent as 1 and 0x205 as
        // 5; with ex 1 on L they go whole, as 257 and 517.
        auto a = Zero<MSG_GET_ALARM_INFO_RESP>();
        a.bMotionArmed = 0x101;
        a.nMotionSensitivity = 0x205;
        a.bInputArmed = 0;
        a.nIoInLevel = 1;
        a.nIoLinkage = 2;
        a.nIoOutLevel = 3;
        a.nPreset = 4;
        a.bMail = 5;
        a.bSnapshot = 6;
        a.bRecord = 7;
        a.bFtpSnapshot = 8;
        a.bFtpRecord = 9;
        a.nUploadInterval = 10;
        a.byAudioAlarm = 1;
        Set(a.szMdName, "front door");
        // The record is indexed the other way round from the line: the second index is the area
        // and the first the position within it. So nMdArea[1][2] is 21 and appears second in
        // md2=20-21-22-23. Swapped indexes would show at once, as each value is distinct.
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 4; ++k) a.nMdArea[k][i] = i * 10 + k;
        const std::string md = "md0=0-1-2-3&md1=10-11-12-13&md2=20-21-22-23&md3=30-31-32-33";
        RequestCase rc{
            "alarm set, ex 0 keeps low bytes",
            0x182,
            M1,
            R(a),
            0,
            {Line("set_alarm.cgi?ex=1&motion_armed=1&motion_sensitivity=5&input_armed=0&ioin_level=1&preset=4&"
                  "iolinkage=2&ioout_level=3&mail=5&record=7&alarm_snapshot=6&alarm_ftpsnapshot=8&"
                  "alarm_ftprecord=9&upload_interval=10&schedule_enable=1&aalarm=1&md_name=front door&" +
                  md + "&" + Sched("schedule_", 0, true) + "&")}};
        // The expected line says ex=1 even here: st.ex decides how the values are cut, and is not
        // what the parameter carries.
        rc.ex = 0;
        c.push_back(rc);
        rc.name = "alarm set on L, interval from ftp snapshot";
        rc.product = L;
        rc.ex = 1;
        rc.lines = {
            Line("set_alarm.cgi?ex=1&motion_armed=257&motion_sensitivity=517&input_armed=0&ioin_level=1&preset=4&"
                 "iolinkage=2&ioout_level=3&mail=5&record=7&alarm_snapshot=6&alarm_ftpsnapshot=8&"
                 "alarm_ftprecord=9&upload_interval=10&schedule_enable=1&aalarm=1&md_name=front door&" +
                 md + "&" + Sched("schedule_", 0, true) + "&")};
        c.push_back(rc);
    }
    {
        auto o = Zero<MSG_SET_ALARM_OUTPUT_REQ>();
        o.nLevel = 1;
        c.push_back({"alarm output", 0x184, M1, R(o), 0, {Line("alarmio_ctrl.cgi?aout_io1=1&")}});
        c.push_back({"alarm output short", 0x184, M1, std::vector<char>(23, 0), ERR_JQP2P_INVALID_PARAMETER, {}});
    }
    // No record is accepted, but a record that is there and too short, 15 bytes in the next row,
    // is refused.
    c.push_back({"uart get", 0x186, M1, {}, 0, {Line("get_uart_ctrl.cgi?")}});
    c.push_back({"uart get, record short", 0x186, M1, std::vector<char>(15, 0), ERR_JQP2P_INVALID_PARAMETER, {}});
    {
        // nMask selects the parts to send and is itself echoed at the end. With 7 both the alarm
        // and the server commands are in one line; with 4 only the port is left, and the alarm
        // command goes away with its fields. The 5 in byEnable[0] does not appear in the line.
        auto u = Zero<MSG_GET_UART_CTRL_RESP>();
        u.byEnable[0] = 5;
        u.byEnable[1] = 1;
        Set(u.szServer, "10.0.0.2");
        u.nPort = 9000;
        u.nMask = 7;
        c.push_back({"uart set, every part",
                     0x188,
                     M1,
                     R(u),
                     0,
                     {Line("set_uart_ctrl.cgi?cmd=setuartalarmattr&-ua_index=1&-ua_enable=1&cmd=setuartalarmserverattr&"
                           "-uart_server=10.0.0.2&-uart_port=9000&mask=7&")}});
        u.nMask = 4;
        c.push_back({"uart set, port alone",
                     0x188,
                     M1,
                     R(u),
                     0,
                     {Line("set_uart_ctrl.cgi?cmd=setuartalarmserverattr&-uart_port=9000&mask=4&")}});
        // An empty mask is refused here with ERR_JQP2P_NO_CONNECT_THIS_DID, unlike the camera
        // parameters, which return ERR_JQP2P_INVALID_PARAMETER for it.
        u.nMask = 0;
        c.push_back({"uart set without mask", 0x188, M1, R(u), ERR_JQP2P_NO_CONNECT_THIS_DID, {}});
    }
    c.push_back({"sd settings get", 0x190, M1, {}, 0, {Line("get_record.cgi?")}});
    {
        auto s = Zero<MSG_GET_SDCARD_REC_PARAM_RESP>();
        s.bRecordCoverEnable = 1;
        s.nRecordTimer = 15;
        s.bRecordTimeEnable = 1;
        // Distinct values prove the slot order: nSchedule[3] is 103 and must come out as
        // schedule_mon_0.
        for (int i = 0; i < 21; ++i) s.nSchedule[i] = 100 + i;
        c.push_back({"sd settings set",
                     0x192,
                     M1,
                     R(s),
                     0,
                     {Line("set_recordsch.cgi?record_cover=1&record_timer=15&time_schedule_enable=1&" +
                           Sched("schedule_", 100, false) + "&")}});
    }
    c.push_back({"format", 0x194, M1, {}, 0, {Line("set_formatsd.cgi?")}});
    // Reboot is a text line only on L; the BinaryUserMessages test checks that other products such
    // as 0x4D01 get a binary message for the same type.
    c.push_back({"reboot on L", 0x196, L, {}, 0, {Line("reboot.cgi?")}});
    c.push_back({"version", 0x1A0, M1, {}, 0, {Line("get_devinfo.cgi?")}});
    {
        MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ d = Zero<MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ>();
        d.nYearMonth = 202401;
        d.nRecType = 3;
        c.push_back({"record days", 0x1A6, M1, R(d), 0, {Line("get_recfile_day.cgi?ym=202401&rectype=3&")}});
        // The fields are filled by position, and each has a different value so that a swap of
        // type, first and last number would show in the line.
        MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ f = {20240102, 1, 0, 19, {}};
        c.push_back(
            {"record list", 0x1A8, M1, R(f), 0, {Line("get_recfile_list.cgi?ymd=20240102&rectype=1&bno=0&eno=19&")}});
        c.push_back({"record list short", 0x1A8, M1, std::vector<char>(23, 0), ERR_JQP2P_INVALID_PARAMETER, {}});
        auto s = Zero<MSG_START_PLAY_REC_FILE_REQ>();
        s.bOnlyIFrame = 1;
        s.nStartPos = 30;
        Set(s.szFilePath, "/sd/20240102/a&b.h264");
        c.push_back({"playback start",
                     0x1AA,
                     M1,
                     R(s),
                     0,
                     {Line("playback.cgi?cmd=start&bpos=30&fpath=/sd/20240102/a%26b.h264&onlyi=1&")}});
        auto t = Zero<MSG_STOP_PLAY_REC_FILE_REQ>();
        std::memset(t.szFilePath, 'x', sizeof t.szFilePath);  // unterminated: bounded by the field
        // The expected 120 characters are the width of szFilePath. If the field changes size, this
        // number must follow.
        c.push_back({"playback stop",
                     0x1AC,
                     M1,
                     R(t),
                     0,
                     {Line("playback.cgi?cmd=stop&fpath=" + std::string(120, 'x') + "&")}});
        c.push_back({"playback stop, no record", 0x1AC, M1, {}, ERR_JQP2P_INVALID_PARAMETER, {}});
    }
    return c;
}

// Splits a queued command into its 8-byte head, returned through head, and the text after it. The
// text has no terminator of its own, so its length is simply what remains, and the command must
// hold at least 8 bytes.
std::string LineOf(const std::vector<uint8_t>& cmd, JQ_CMD_HEAD& head) {
    head = JQ_CCmdCodec::GetHead(cmd.data());
    return std::string(cmd.begin() + 8, cmd.end());
}

// Runs Build on each row with a fresh device state and plan. Failed requests are checked as well:
// their lines are empty, so the plan must hold no commands.
TEST(RequestBuilder, EveryRequestMessageToItsLines) {
    for (const RequestCase& rc : Cases()) {
        SCOPED_TRACE(rc.name);
        JQ_DeviceState st;
        st.productType = rc.product;
        st.firmware = rc.firmware;
        st.ex = rc.ex;
        st.aefmt[2] = static_cast<uint8_t>(rc.aefmt2);
        // Build takes a writable record and may change it, as SideEffectsForTheChannel shows for
        // the contrast, so it works on a copy and the row stays const.
        std::vector<char> rec = rc.record;
        JQ_RequestPlan plan;
        const int r = JQ_CRequestBuilder::Build(rc.type, rec.empty() ? nullptr : rec.data(),
                                                static_cast<unsigned>(rec.size()), st, kUser, kPwd, plan);
        EXPECT_EQ(r, rc.rc);
        // This must stop the test, since the loop below indexes plan.commands by the expected
        // count. It also means that rows after the failing one are not run.
        ASSERT_EQ(plan.commands.size(), rc.lines.size());
        for (size_t i = 0; i < rc.lines.size(); ++i) {
            JQ_CMD_HEAD h;
            EXPECT_EQ(LineOf(plan.commands[i], h), rc.lines[i]);
            EXPECT_EQ(h.nMagic, JQ_CMD_HEAD_MAGIC);
            EXPECT_EQ(h.nCmd, 0);
            // The head's length counts the text alone, not the 8 bytes of the head.
            EXPECT_EQ(h.nLen, rc.lines[i].size());
            EXPECT_EQ(h.nVersion, 0);
        }
    }
}

TEST(RequestBuilder, CredentialsAreEncodedAndLongLinesRefused) {
    JQ_RequestPlan plan;
    // Credentials are escaped in both places where they appear. The "=" in the password stays,
    // because only the first one separates name and value.
    ASSERT_EQ(JQ_CRequestBuilder::CgiCommon("snapshot.cgi?", "a&b", "p=%\r\n", 0, plan.commands.emplace_back()), 0);
    JQ_CMD_HEAD h;
    EXPECT_EQ(LineOf(plan.commands[0], h),
              "GET /snapshot.cgi?loginuse=a%26b&loginpas=p=%25%0D%0A&user=a%26b&pwd=p=%25%0D%0A&manuf=quorvale&");

    // a line that does not fit is refused whole, never cut
    JQ_DeviceState st;
    // Ten fields of 63 "&" grow to 10 * 63 * 3 = 1890 bytes once escaped. Names, fixed values and
    // credentials add 183 more, which makes 2073 and goes over the limit of 2047. The check must
    // therefore look at the escaped length; the raw fields would fit.
    auto m = Zero<MSG_GET_EMAIL_INFO_RESP>();
    for (char* f : {m.szSMTPSvr, m.szUser, m.szPwd, m.szSender, m.szReceiver1, m.szReceiver2, m.szReceiver3,
                    m.szReceiver4, m.szSubject, m.szText})
        std::memset(f, '&', 63);
    JQ_RequestPlan mail;
    EXPECT_EQ(JQ_CRequestBuilder::Build(0x172, &m, sizeof m, st, kUser, kPwd, mail), ERR_JQP2P_INVALID_PARAMETER);
    EXPECT_TRUE(mail.commands.empty());

    std::vector<uint8_t> cmd;
    // With one-letter credentials the fixed parts take 55 bytes: 5 for "GET /", 22 for the login
    // pair, 13 for user and pwd and 15 for manuf. The text is then exactly 2047 bytes, the longest
    // allowed, plus the 8-byte head. One more character is refused.
    EXPECT_EQ(JQ_CRequestBuilder::CgiCommon(std::string(2047 - 55, 'a').c_str(), "u", "p", 0, cmd), 0);
    EXPECT_EQ(cmd.size(), 8u + 2047);
    EXPECT_EQ(JQ_CRequestBuilder::CgiCommon(std::string(2047 - 54, 'a').c_str(), "u", "p", 0, cmd),
              ERR_JQP2P_INVALID_PARAMETER);
}

TEST(RequestBuilder, ValuesGoAsTheyAreExceptWhatWouldBreakTheLine) {
    // Escaped are "%", "&", "#" and the control bytes, including 0x7F. Everything else tried here
    // goes unchanged, including spaces, quotes and bytes from 0x80 up, so this is narrower than
    // ordinary URL encoding and swapping in a standard encoder would change what the camera
    // receives.
    const struct {
        std::string value;
        std::string sent;
    } cases[] = {
        {"/", "/"},
        {"/mnt/sd/2024 01/a.h264", "/mnt/sd/2024 01/a.h264"},
        {"user@host", "user@host"},
        {"a=b+c?d;e/f:g,h'i\"j<k>l", "a=b+c?d;e/f:g,h'i\"j<k>l"},
        {"\xE6\x91\x84\xE5\x83\x8F-\xC3\xA9t\xC3\xA9",
         "\xE6\x91\x84\xE5\x83\x8F-\xC3\xA9t\xC3\xA9"},  // UTF-8 byte for byte
        {"100%", "100%25"},
        {"a&b", "a%26b"},
        {"#1", "%231"},
        {std::string("\x01\t\r\n\x1F\x7F", 6), "%01%09%0D%0A%1F%7F"},
        {"\xFF", "\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(JQ_CRequestBuilder::PercentEncode(c.value.c_str()), c.sent);
    }
    // a fixed field is read up to its width
    const char field[4] = {'a', '&', 'b', 'c'};
    // The array has no terminator, so the width is what stops the read. The one-argument call
    // would run past its end.
    EXPECT_EQ(JQ_CRequestBuilder::PercentEncode(field, sizeof field), "a%26bc");
}

// Besides the lines, Build leaves notes in the plan and can write into the caller's record. This
// test covers those results, which the table does not look at.
TEST(RequestBuilder, SideEffectsForTheChannel) {
    JQ_DeviceState st;
    st.productType = 0x4D03;
    auto p = Zero<MSG_GET_CAMERA_PARAM_RESP>();
    p.nContrast = 255;
    p.nMask = JQP2P_CAMERA_PARAM_CONTRAST;
    JQ_RequestPlan plan;
    ASSERT_EQ(JQ_CRequestBuilder::Build(0x122, &p, sizeof p, st, kUser, kPwd, plan), 0);
    EXPECT_EQ(plan.setMask, JQP2P_CAMERA_PARAM_CONTRAST);
    // On this product 255 is scaled to 8, and the caller's own struct is changed to match. Passing
    // the same struct to Build again would therefore start from 8 and not 255.
    EXPECT_EQ(p.nContrast, 8) << "the contrast as sent is written back";

    JQ_RequestPlan def;
    ASSERT_EQ(JQ_CRequestBuilder::Build(0x124, nullptr, 0, st, kUser, kPwd, def), 0);
    EXPECT_TRUE(def.setDefaultPending);

    // Each request gets its own plan, so the values come from that request alone. The left-right
    // cruise sets entry 0 to 1 and leaves entry 1 at -1, while a stop sets both to 0, which keeps
    // "not touched" apart from "stopped".
    MSG_PTZ_CONTROL_REQ ptz = {JQP2P_PTZ_LEFT_RIGHT_CRUISE, 0, {}};
    JQ_RequestPlan cruise;
    ASSERT_EQ(JQ_CRequestBuilder::Build(0x126, &ptz, sizeof ptz, st, kUser, kPwd, cruise), 0);
    EXPECT_EQ(cruise.cruise[0], 1);
    EXPECT_EQ(cruise.cruise[1], -1);
    ptz.byCommand = JQP2P_PTZ_STOP;
    JQ_RequestPlan stop;
    ASSERT_EQ(JQ_CRequestBuilder::Build(0x126, &ptz, sizeof ptz, st, kUser, kPwd, stop), 0);
    EXPECT_EQ(stop.cruise[0], 0);
    EXPECT_EQ(stop.cruise[1], 0);

    // The device command must fit in one byte: 256 and -1 lie just outside both ends of the range.
    EXPECT_EQ(JQ_CRequestBuilder::PtzCommand(256, kUser, kPwd, stop), ERR_JQP2P_INVALID_PARAMETER);
    EXPECT_EQ(JQ_CRequestBuilder::PtzCommand(-1, kUser, kPwd, stop), ERR_JQP2P_INVALID_PARAMETER);
}

TEST(RequestBuilder, VersionRequestOnLIsMarkedForTheLocalAnswer) {
    JQ_DeviceState st;
    st.productType = JQP2P_PRODUCT_L;
    JQ_RequestPlan plan;
    // The request is still queued as one command, and the mark has to be readable from the command
    // itself, since IsLocalVersionRequest is given nothing else.
    ASSERT_EQ(JQ_CRequestBuilder::Build(0x1A0, nullptr, 0, st, kUser, kPwd, plan), 0);
    ASSERT_EQ(plan.commands.size(), 1u);
    EXPECT_TRUE(JQ_CCmdCodec::IsLocalVersionRequest(plan.commands[0]));
    const MSG_GET_DEVICE_VERSION_RESP v = JQ_CCmdCodec::LocalVersionAnswer();
    EXPECT_STREQ(v.szSeries, "L");
    EXPECT_EQ(v.szProduct[0], 0);
}

// Type 0x200 goes out as a binary message: the 8-byte head, the 8 letters "quorvale", 8 zero bytes
// and then the caller's data. Unlike the text lines, the head carries the message type in nCmd.
TEST(RequestBuilder, BinaryUserMessages) {
    JQ_DeviceState st;
    st.productType = 0x4D01;
    char data[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    JQ_RequestPlan plan;
    ASSERT_EQ(JQ_CRequestBuilder::Build(0x200, data, sizeof data, st, kUser, kPwd, plan), 0);
    ASSERT_EQ(plan.commands.size(), 1u);
    const auto& cmd = plan.commands[0];
    JQ_CMD_HEAD h = JQ_CCmdCodec::GetHead(cmd.data());
    EXPECT_EQ(h.nCmd, 0x200);
    // The length covers all that follows the head: 8 + 8 + 10 = 26.
    EXPECT_EQ(h.nLen, 26);
    EXPECT_EQ(h.nVersion, 0);
    EXPECT_EQ(std::string(cmd.begin() + 8, cmd.begin() + 16), "quorvale");
    EXPECT_EQ(std::vector<uint8_t>(cmd.begin() + 16, cmd.begin() + 24), std::vector<uint8_t>(8, 0));
    EXPECT_EQ(std::vector<uint8_t>(cmd.begin() + 24, cmd.end()), std::vector<uint8_t>(data, data + 10));

    JQ_RequestPlan big;
    std::vector<char> large(4097);
    // 4096 bytes of data is the most allowed. The same plan is used again after the refusal, so a
    // message wrongly queued by the first call would turn up as commands[0] below.
    EXPECT_EQ(JQ_CRequestBuilder::Build(0x200, large.data(), 4097, st, kUser, kPwd, big), ERR_JQP2P_INVALID_PARAMETER);
    // A null pointer with a size is accepted here and sends that many zero bytes.
    EXPECT_EQ(JQ_CRequestBuilder::Build(0x200, nullptr, 4096, st, kUser, kPwd, big), 0);
    EXPECT_EQ(std::vector<uint8_t>(big.commands[0].begin() + 24, big.commands[0].end()), std::vector<uint8_t>(4096, 0));

    JQ_RequestPlan reboot;
    ASSERT_EQ(JQ_CRequestBuilder::Build(0x196, nullptr, 0, st, kUser, kPwd, reboot), 0);
    EXPECT_EQ(JQ_CCmdCodec::GetHead(reboot.commands[0].data()).nCmd, 0x196) << "binary off product L";
}

TEST(RequestBuilder, Logins) {
    // The first login carries no credentials and no closing "&", and its head has version 0x4D01
    // where the other lines have 0. The length is 5 + 15 + 3 = 23.
    const std::vector<uint8_t> first = JQ_CRequestBuilder::FirstLogin();
    JQ_CMD_HEAD h;
    EXPECT_EQ(LineOf(first, h), "GET /check_user.cgi?c=2");
    EXPECT_EQ(h.nVersion, 0x4D01);
    EXPECT_EQ(h.nLen, 23);

    JQ_RequestPlan again;
    // A repeated login keeps c=2 but adds the credentials, and a snapshot request follows it in
    // the queue.
    ASSERT_EQ(JQ_CRequestBuilder::Login(kUser, kPwd, again), 0);
    ASSERT_EQ(again.commands.size(), 2u);
    EXPECT_EQ(LineOf(again.commands[0], h), Line("check_user.cgi?c=2&"));
    EXPECT_EQ(LineOf(again.commands[1], h), Line("snapshot.cgi?"));

    JQ_RequestPlan real;
    // After the first reply the check goes without c=2, which is the only difference from the
    // lines Login queues.
    ASSERT_EQ(JQ_CRequestBuilder::LoginAfterFirstReply(kUser, kPwd, real), 0);
    EXPECT_EQ(LineOf(real.commands[0], h), Line("check_user.cgi?"));
    EXPECT_EQ(LineOf(real.commands[1], h), Line("snapshot.cgi?"));
}

}  // namespace
