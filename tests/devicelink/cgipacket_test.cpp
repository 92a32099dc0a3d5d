// Camera reply texts to the answer records the message callback delivers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "jq_ccgipacket.h"
#include "jq_devicestate.h"
#include "test_util.h"

namespace {

// One expected answer: the message number and the exact bytes of its record.
struct Expect {
    unsigned type;
    std::vector<char> data;
};

// One row of the reply table. The last three members have defaults, so a row names them only when
// it needs them. pendingMask and defaultPending are put into the device state before parsing;
// reboot is compared with the result afterwards.
struct ReplyCase {
    const char* name;
    int replyId;
    uint16_t product;
    std::string payload;
    std::vector<Expect> answers;
    int pendingMask = 0;
    bool defaultPending = false;
    bool reboot = false;
};

// For most set replies, result 0 is success, 1 a negative or unreadable result, and 2 a reply with
// no result key at all. The mask stays 0 except for camera commands and uart settings.
std::vector<char> SetResult(uint8_t result, int mask = 0) {
    auto r = Zero<MSG_SET_RESULT_RESP>();
    r.result = result;
    r.nMask = mask;
    return Bytes(r);
}

// The login and user-limit replies are delivered as a connection status. The text is empty unless
// the reply has something to add, as with the user limit.
std::vector<char> Status(int status, const char* text = "") {
    auto r = Zero<MSG_CONNECT_STATUS>();
    r.nStatus = status;
    Set(r.szText, text);
    return Bytes(r);
}

// wifi_mode, the second key and the third key's bit count are zero or empty here, so WifiRec
// leaves those fields untouched. The blanks inside the quoted values must survive.
const char kWifiText[] =
    "wifi_enable=1;\r\nwifi_ssid=\"home net\";\r\nwifi_mode=0;\r\nwifi_authtype=3;\r\nwifi_encrypt=4;\r\n"
    "wifi_keyformat=1;\r\nwifi_defkey=2;\r\nwifi_key1=\"k1\";\r\nwifi_key2=\"\";\r\nwifi_key3=\"k3\";\r\n"
    "wifi_key4=\"k4\";\r\nwifi_key1_bits=64;\r\nwifi_key2_bits=128;\r\nwifi_key3_bits=0;\r\nwifi_key4_bits=1;\r\n"
    "wifi_wpa_psk=\"secret psk\";\r\n";
// The second user is empty but both of its keys are present. Presence is what counts: an empty
// value is accepted, while a missing key drops the whole user answer.
const char kUserText[] =
    "user1_name=\"admin\";\r\nuser1_pwd=\"p1\";\r\nuser2_name=\"\";\r\nuser2_pwd=\"\";\r\nuser3_name=\"guest\";\r\n"
    "user3_pwd=\"p3\";\r\ncur_uroleid=2;\r\n";
const char kFtpText[] =
    "ftp_svr=\"ftp.example\";\r\nftp_user=\"fu\";\r\nftp_pwd=\"fp\";\r\nftp_dir=\"/up\";\r\nftp_port=2121;\r\n"
    "ftp_mode=1;\r\nftp_upload_interval=30;\r\n";
const char kMailText[] =
    "mail_svr=\"smtp.example\";\r\nmail_user=\"mu\";\r\nmail_pwd=\"mp\";\r\nmail_sender=\"a@b\";\r\n"
    "mail_receiver1=\"r1@b\";\r\nmail_receiver2=\"\";\r\nmail_receiver3=\"\";\r\nmail_receiver4=\"r4@b\";\r\n"
    "subject=\"alarm\";\r\nmail_port=465;\r\nmailssl=1;\r\ntext=\"see\";\r\n";
// There is no tz_index here, so the expected index is -1. The case that wants an index appends the
// key to this text.
const char kDateText[] = "now=1700000000;\r\ntz=-28800;\r\nntp_enable=1;\r\nntp_svr=\"time.example\";\r\n";

// The schedule values count up from 0 to 20 in day order with three words a day, so a swapped day
// or word shows as a wrong number: alarm_schedule_tue_1 is 2 * 3 + 1 = 7. The upload interval is 0
// on purpose of the L case, where it decides the ftp snapshot flag.
std::string AlarmTextFor() {
    std::string t =
        "alarm_motion_armed=1;\r\nalarm_motion_sensitivity=5;\r\nalarm_input_armed=0;\r\nalarm_ioin_level=1;\r\n"
        "alarm_iolinkage=1;\r\nalarm_ioout_level=0;\r\nalarm_presetsit=3;\r\nalarm_mail=1;\r\nalarm_snapshot=1;\r\n"
        "alarm_record=0;\r\nalarm_ftpsnapshot=1;\r\nalarm_ftprecord=0;\r\nalarm_upload_interval=0;\r\n"
        "alarm_schedule_enable=1;\r\n";
    const char* days[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    int n = 0;
    for (auto d : days)
        for (int k = 0; k < 3; ++k)
            t += std::string("alarm_schedule_") + d + "_" + std::to_string(k) + "=" + std::to_string(n++) + ";\r\n";
    // A dash both separates the numbers and marks negative ones, so "-1--1-9-10" has to be read as
    // -1, -1, 9 and 10.
    t += "aalarm=1;\r\nmd_name=\"door\";\r\nmd0=1-2-3-4;\r\nmd1=5-6-7-8;\r\nmd2=0-0-0-0;\r\nmd3=-1--1-9-10;\r\n";
    return t;
}

MSG_GET_CURRENT_WIFI_RESP WifiRec() {
    auto r = Zero<MSG_GET_CURRENT_WIFI_RESP>();
    r.bEnable = 1;
    Set(r.szSSID, "home net");
    r.nAuthtype = 3;
    r.nEncrypt = 4;
    r.nKeyFormat = 1;
    r.nDefKey = 2;
    Set(r.szKey1, "k1");
    Set(r.szKey3, "k3");
    Set(r.szKey4, "k4");
    r.nKey1Bits = 64;
    r.nKey2Bits = 128;
    r.nKey4Bits = 1;
    Set(r.szWpaPsk, "secret psk");
    return r;
}

MSG_GET_USER_INFO_RESP UserRec() {
    auto r = Zero<MSG_GET_USER_INFO_RESP>();
    Set(r.szUser1, "admin");
    Set(r.szPwd1, "p1");
    Set(r.szUser3, "guest");
    Set(r.szPwd3, "p3");
    r.byCurRoleId = 2;
    return r;
}

MSG_GET_FTP_INFO_RESP FtpRec() {
    auto r = Zero<MSG_GET_FTP_INFO_RESP>();
    Set(r.szFTPSvr, "ftp.example");
    Set(r.szUser, "fu");
    Set(r.szPwd, "fp");
    Set(r.szDir, "/up");
    r.nPort = 2121;
    r.nMode = 1;
    r.nUploadInterval = 30;
    return r;
}

MSG_GET_EMAIL_INFO_RESP MailRec() {
    auto r = Zero<MSG_GET_EMAIL_INFO_RESP>();
    Set(r.szSMTPSvr, "smtp.example");
    Set(r.szUser, "mu");
    Set(r.szPwd, "mp");
    Set(r.szSender, "a@b");
    Set(r.szReceiver1, "r1@b");
    Set(r.szReceiver4, "r4@b");
    Set(r.szSubject, "alarm");
    r.nSMTPPort = 465;
    r.nSSLAuth = 1;
    Set(r.szText, "see");
    return r;
}

MSG_GET_DATETIME_RESP DateRec() {
    auto r = Zero<MSG_GET_DATETIME_RESP>();
    r.nSecToNow = 1700000000;
    // The text says -28800; the client delivers the time zone with its sign turned round.
    r.nSecTimeZone = 28800;
    r.bEnableNTP = 1;
    Set(r.szNtpSvr, "time.example");
    r.nIndexTimeZoneTable = -1;
    return r;
}

// Expected record for AlarmTextFor. The two variants differ in the ftp snapshot flag alone,
// although the text is the same for both.
MSG_GET_ALARM_INFO_RESP AlarmRec(bool productL) {
    auto r = Zero<MSG_GET_ALARM_INFO_RESP>();
    r.bMotionArmed = 1;
    r.nMotionSensitivity = 5;
    r.nIoInLevel = 1;
    r.nIoLinkage = 1;
    r.nPreset = 3;
    r.bMail = 1;
    r.bSnapshot = 1;
    r.bFtpSnapshot = productL ? 0 : 1;  // replaced by "upload interval non-zero" there
    r.bScheduleEnable = 1;
    for (int i = 0; i < 21; ++i) r.nSchedule[i] = i;
    r.byAudioAlarm = 1;
    Set(r.szMdName, "door");
    const int md[4][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {0, 0, 0, 0}, {-1, -1, 9, 10}};
    // The record is indexed the other way round from the text: the first index is the position
    // within a line, the second the line. So md1=5-6-7-8 fills nMdArea[0][1] to nMdArea[3][1].
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) r.nMdArea[k][i] = md[i][k];
    return r;
}

// The schedule values start at 100 and end at 120, apart from those of the alarm schedule, so a
// mix-up of the two key families would be seen. record_size is 0 and needs no line in SdRec.
std::string SdText() {
    std::string t = "record_cover_enable=1;\r\nrecord_timer=15;\r\nrecord_size=0;\r\nrecord_time_enable=1;\r\n";
    const char* days[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    int n = 100;
    for (auto d : days)
        for (int k = 0; k < 3; ++k)
            t += std::string("record_schedule_") + d + "_" + std::to_string(k) + "=" + std::to_string(n++) + ";\r\n";
    return t + "record_sd_status=1;\r\nsdtotal=30000;\r\nsdfree=1200;\r\n";
}

MSG_GET_SDCARD_REC_PARAM_RESP SdRec() {
    auto r = Zero<MSG_GET_SDCARD_REC_PARAM_RESP>();
    r.bRecordCoverEnable = 1;
    r.nRecordTimer = 15;
    r.bRecordTimeEnable = 1;
    for (int i = 0; i < 21; ++i) r.nSchedule[i] = 100 + i;
    r.nSDCardStatus = 1;
    r.nSDTotalSpace = 30000;
    r.nSDFreeSpace = 1200;
    return r;
}

// Builds a record list as the camera sends it: a head and then entries. announcedLast goes into
// the head unchecked, so the head can promise more entries than follow. truncateLast cuts 100
// bytes from the end, which leaves fewer whole entries than were written.
std::string RecFileBytes(int entries, int announcedLast, bool truncateLast) {
    auto head = Zero<MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP>();
    head.nResult = 0;
    head.nFileTotal = 5;
    head.nBeginNo = 0;
    head.nEndNo = announcedLast;
    std::string s(reinterpret_cast<const char*>(&head), sizeof head);
    for (int i = 0; i < entries; ++i) {
        auto e = Zero<REC_FILE_INFO>();
        // The first entry runs over midnight, from 23:59:00 to 0:01:00 on the next day, so the
        // dates must be used as well as the times. The others span 10:00:00 to 10:05:30.
        Set(e.szBeginTime, i == 0 ? "2024-1-2 23:59:00" : "2024-1-2 10:00:00");
        Set(e.szEndTime, i == 0 ? "2024-1-3 0:01:00" : "2024-1-2 10:05:30");
        e.byRecType = 1;
        e.nTimeLenSec = i == 1 ? 7 : 0;  // a set length is kept
        Set(e.szFilePath, "/sd/rec.h264");
        s.append(reinterpret_cast<const char*>(&e), sizeof e);
    }
    if (truncateLast) s.resize(s.size() - 100);
    return s;
}

// Applies to the sent bytes the changes the client is expected to make: the last number is limited
// to what arrived and missing lengths are filled in. Bytes of an incomplete entry at the end stay
// in the result, because the delivered size does not shrink.
std::vector<char> RecFileExpected(int entries, int last, bool truncateLast) {
    std::string s = RecFileBytes(entries, last, truncateLast);
    auto* head = reinterpret_cast<MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP*>(&s[0]);
    const int whole = static_cast<int>((s.size() - sizeof *head) / sizeof(REC_FILE_INFO));
    // Counts are inclusive. A head with begin 0 and end 9 announces 10 entries; if only 2 are
    // whole, the end becomes 0 + 2 - 1 = 1.
    if (head->nEndNo - head->nBeginNo + 1 > whole) head->nEndNo = head->nBeginNo + whole - 1;
    for (int i = 0; i < whole; ++i) {
        auto* e = reinterpret_cast<REC_FILE_INFO*>(&s[sizeof *head + static_cast<size_t>(i) * sizeof(REC_FILE_INFO)]);
        if (i == 0) e->nTimeLenSec = 120;  // across midnight
        // Entry 1 is left out because it came with a length of 7. For entry 2 onwards the length
        // is 5 minutes 30 seconds, or 330.
        if (i >= 2) e->nTimeLenSec = 330;
    }
    return std::vector<char>(s.begin(), s.end());
}

// Builds the table of replies. Each row is complete when it is pushed, since Bytes copies the
// record; the blocks below can therefore go on changing one record from row to row.
std::vector<ReplyCase> Cases() {
    std::vector<ReplyCase> c;
    // The product number holds a letter in the high byte and a digit in the low one, so these are
    // M1 and X3. L has a constant of its own.
    const uint16_t M1 = 0x4D01, X3 = 0x5803, L = JQP2P_PRODUCT_L;
    const std::string all = std::string(kWifiText) + kUserText + kFtpText + kMailText + kDateText + AlarmTextFor();
    // One reply id carries six kinds of settings. The answers are expected in this fixed order,
    // and one payload can yield any part of them.
    c.push_back({"shared settings, six answers",
                 0x6002,
                 M1,
                 all,
                 {{0x131, Bytes(WifiRec())},
                  {0x141, Bytes(UserRec())},
                  {0x161, Bytes(FtpRec())},
                  {0x171, Bytes(MailRec())},
                  {0x151, Bytes(DateRec())},
                  {0x181, Bytes(AlarmRec(false))}}});
    {
        // With only "now" present the other settings are left out, but the date record is
        // delivered with the rest of its fields zero and the index at -1.
        auto dt = Zero<MSG_GET_DATETIME_RESP>();
        dt.nSecToNow = 5;
        dt.nIndexTimeZoneTable = -1;
        c.push_back({"shared settings, only now", 0x6002, M1, "now=5;\r\n", {{0x151, Bytes(dt)}}});
        auto dt2 = DateRec();
        dt2.nIndexTimeZoneTable = 7;
        c.push_back({"date with index", 0x6002, M1, std::string(kDateText) + "tz_index=7;\r\n", {{0x151, Bytes(dt2)}}});
    }
    {
        // users lacking user3_pwd: no user answer, the date always comes
        std::string t = kUserText;
        // 17 is the length of the whole line user3_pwd="p3"; with its carriage return and line
        // feed. A change to that line in kUserText needs a new count here.
        t.erase(t.find("user3_pwd"), 17);
        auto dt = Zero<MSG_GET_DATETIME_RESP>();
        dt.nIndexTimeZoneTable = -1;
        c.push_back({"required key missing", 0x6002, M1, t, {{0x151, Bytes(dt)}}});
    }
    {
        auto dt = Zero<MSG_GET_DATETIME_RESP>();
        dt.nIndexTimeZoneTable = -1;
        // The text has alarm_ftpsnapshot=1 but an upload interval of 0. On L the interval decides,
        // so the flag comes out as 0.
        c.push_back({"alarm on L: ftp snapshot from interval",
                     0x6002,
                     L,
                     AlarmTextFor(),
                     {{0x151, Bytes(dt)}, {0x181, Bytes(AlarmRec(true))}}});
    }
    {
        // Several values are converted on the way: on M1 resolution 0 is delivered as 2, contrast
        // 3 as 127, and mode 60 as 1.
        auto r = Zero<MSG_GET_CAMERA_PARAM_RESP>();
        r.nResolution = 2;
        r.nBright = 120;
        r.nContrast = 127;
        r.nHue = 1;
        r.nSaturation = 2;
        r.bOSD = 1;
        r.nMode = 1;
        r.nFlip = 3;
        r.nIRLed = 1;
        const std::string t =
            "resolution=0;\r\nvbright=120;\r\nvcontrast=3;\r\nvhue=1;\r\nvsaturation=2;\r\nOSDEnable=1;\r\nmode=60;"
            "\r\nflip=3;\r\nirled=1;\r\n";
        c.push_back({"camera params on M", 0x6003, M1, t, {{0x121, Bytes(r)}}});
        r.nContrast = 3;
        r.nResolution = 4;
        // "resolution=" is 11 characters long, so the two substr calls swap the digit at position
        // 11 for a 3. X3 delivers that as resolution 4 and leaves the contrast at 3.
        c.push_back({"camera params on X, res 3",
                     0x6003,
                     X3,
                     "result=0;\r\n" + t.substr(0, 11) + "3" + t.substr(12),
                     {{0x121, Bytes(r)}}});
        // A negative result suppresses the record even though all of its values follow in the
        // text.
        c.push_back({"camera params refused", 0x6003, M1, "result=-1;\r\n" + t, {}});
    }
    c.push_back({"sd record settings", 0x6006, M1, SdText(), {{0x191, Bytes(SdRec())}}});
    c.push_back({"sd record settings incomplete", 0x6006, M1, "record_timer=1;\r\n", {}});
    c.push_back({"recording names dropped", 0x6007, M1, "record_num0=1;\r\n", {}});
    c.push_back({"alarm set", 0x600C, M1, "result=0;\r\n", {{0x183, SetResult(0)}}});
    // The trailing 0, false, true are the pending mask, the pending default and the expected
    // reboot. Of the user replies here, only an accepted one on L asks for a reboot; M1 or a
    // refusal does not.
    c.push_back({"users set on L reboots", 0x600E, L, "result=0;\r\n", {{0x143, SetResult(0)}}, 0, false, true});
    c.push_back({"users set on M", 0x600E, M1, "result=0;\r\n", {{0x143, SetResult(0)}}});
    c.push_back({"users refused on L", 0x600E, L, "result=-2;\r\n", {{0x143, SetResult(1)}}});
    c.push_back({"mail set failed", 0x6010, M1, "result=-1;\r\n", {{0x173, SetResult(1)}}});
    // A missing result key and a key without a number are told apart: this row gives 2, the next
    // one 1.
    c.push_back({"wifi set, no result key", 0x6011, L, "ok;\r\n", {{0x133, SetResult(2)}}});
    c.push_back({"wifi set, result without number", 0x6011, M1, "result=;\r\n", {{0x133, SetResult(1)}}});
    // The reply itself does not say what was set, so the mask comes from the state: 0x41 goes out
    // with the first answer. The pending default adds a second answer, which carries no mask. With
    // neither pending, as in the next row, nothing is delivered.
    c.push_back({"camera command with pending mask and default",
                 0x6012,
                 M1,
                 "result=0;\r\n",
                 {{0x123, SetResult(0, 0x41)}, {0x125, SetResult(0)}},
                 0x41,
                 true});
    c.push_back({"camera command, nothing pending", 0x6012, M1, "result=0;\r\n", {}});
    c.push_back({"date set", 0x6013, M1, "result=0;\r\n", {{0x153, SetResult(0)}}});
    {
        // The explicit length of 15 is needed because the bytes contain a zero. The "result=1;" in
        // the middle checks that a picture is passed on without being searched for keys.
        const std::string jpeg("\xFF\xD8\x00\x01result=1;\xFF\xD9", 15);
        c.push_back(
            {"snapshot bytes as received", 0x6015, X3, jpeg, {{0x129, std::vector<char>(jpeg.begin(), jpeg.end())}}});
    }
    c.push_back({"pan-tilt", 0x6019, M1, "result=0;\r\n", {{0x127, SetResult(0)}}});
    c.push_back({"format ignored", 0x6028, M1, "result=0;\r\n", {}});
    c.push_back({"sd schedule set", 0x6029, M1, "result=0;\r\n", {{0x193, SetResult(0)}}});
    {
        // The scan announces 60 networks but the record holds 50. The count is cut to 50, entry 49
        // is the last one stored, and entry 50 must not be written past the array.
        auto* w = new MSG_GET_WIFI_LIST_RESP();
        w->nResultCount = 50;
        Set(w->wifi[0].szSSID, "net0");
        Set(w->wifi[0].szMac, "00:11:22:33:44:55");
        w->wifi[0].nSecurity = 3;
        Set(w->wifi[0].szDbm0, "-40");
        Set(w->wifi[0].szDbm1, "80");
        w->wifi[0].nMode = 1;
        w->wifi[0].nChannel = 6;
        Set(w->wifi[49].szSSID, "net49");
        c.push_back({"wifi scan, 60 announced, 50 kept",
                     0x602A,
                     M1,
                     "ap_number=60;\r\nap_ssid[0] =\"net0\";\r\nap_mac[0]=\"00:11:22:33:44:55\";\r\nap_security[0]=3;"
                     "\r\nap_dbm0[0]=\"-40\";\r\nap_dbm1[0]=\"80\";\r\nap_mode[0]=1;\r\nap_channel[0]=6;\r\n"
                     "ap_ssid[49] =\"net49\";\r\nap_ssid[50] =\"net50\";\r\n",
                     {{0x135, Bytes(*w)}}});
        delete w;
        // An empty scan yields no answer at all, rather than a record with a count of 0.
        c.push_back({"wifi scan, none", 0x602A, M1, "ap_number=0;\r\n", {}});
    }
    c.push_back({"ftp set", 0x602C, M1, "result=0;\r\n", {{0x163, SetResult(0)}}});
    // Status 11 is the connected status. A login reply without a result key, as in the next row,
    // says nothing to the receiver.
    c.push_back({"login accepted", 0x60A0, M1, "result=0;\r\naefmt0=0;\r\naefmt2=2;\r\n", {{0x100, Status(11)}}});
    c.push_back({"login without result", 0x60A0, M1, "aefmt0=0;\r\n", {}});
    c.push_back({"talk granted", 0x6100, M1, "result=0;\r\n", {{0x115, SetResult(0)}}});
    c.push_back({"talk busy", 0x6100, M1, "result=1;\r\n", {{0x115, SetResult(1)}}});
    c.push_back({"talk no result", 0x6100, M1, "x=1;\r\n", {{0x115, SetResult(2)}}});
    {
        auto v = Zero<MSG_GET_DEVICE_VERSION_RESP>();
        Set(v.szP2PApiVer, "0.1");
        Set(v.szFwAppVer, "1.2.3.4");
        Set(v.szFwAppBuildTime, "2024");
        Set(v.szFwDdnsVer, "d");
        Set(v.szFwHardVer, "h");
        Set(v.szVendor, "v");
        Set(v.szProduct, "p");
        const std::string t =
            "p2papi_ver=\"0.1\";\r\nfwp2p_app_ver=\"1.2.3.4\";\r\nfwp2p_app_buildtime=\"2024\";\r\n"
            "fwddns_app_ver=\"d\";\r\nfwhard_ver=\"h\";\r\nvendor=\"v\";\r\nproduct=\"p\";\r\n";
        // The series comes from the product number and not from the text, so the same text gives
        // "X3", "L" or, for an unknown product, an empty string.
        Set(v.szSeries, "X3");
        c.push_back({"version on X3", 0x6101, X3, t, {{0x1A1, Bytes(v)}}});
        Set(v.szSeries, "L");
        c.push_back({"version on L", 0x6101, L, t, {{0x1A1, Bytes(v)}}});
        Set(v.szSeries, "");
        c.push_back({"version on another product", 0x6101, 0x1234, t, {{0x1A1, Bytes(v)}}});
        // The last key is cut off. Six of the seven version strings are not enough, and no partly
        // filled record goes out.
        c.push_back({"version incomplete", 0x6101, X3, t.substr(0, t.find("product=")), {}});
    }
    c.push_back({"too many users", 0x6102, M1, "exceed_max_user=4;\r\n", {{0x100, Status(10, "max_user=4")}}});
    // What this reply teaches goes into the device state, which DeviceFactsAreLearnt checks.
    c.push_back({"capabilities: nothing delivered", 0x6103, X3, "ic=gm8139;\r\nreso=3,5,7;\r\nex=1;\r\n", {}});
    c.push_back({"alarm output", 0x6111, M1, "result=0;\r\n", {{0x185, SetResult(0)}}});
    {
        auto u = Zero<MSG_GET_UART_CTRL_RESP>();
        u.byEnable[0] = 1;
        u.byEnable[23] = 2;
        Set(u.szServer, "10.0.0.9");
        u.nPort = 8080;
        // The record has 24 switches, so index 23 is the last valid one and the value for index 24
        // has to be ignored. The numbers stand in quotes here, unlike those of the other settings.
        c.push_back(
            {"uart settings",
             0x6112,
             M1,
             "ua_enable[0]=\"1\";\r\nua_enable[23]=\"2\";\r\nua_enable[24]=\"1\";\r\nuart_server=\"10.0.0.9\";\r\n"
             "uart_port=\"8080\";\r\n",
             {{0x187, Bytes(u)}}});
    }
    c.push_back({"uart set with mask", 0x6113, M1, "result=0;\r\nmask=6;\r\n", {{0x189, SetResult(0, 6)}}});
    {
        auto d = Zero<MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP>();
        d.nYearMonth = 202401;
        d.nRecType = 3;
        Set(d.szDayList, "0101000");
        c.push_back(
            {"record days", 423, M1, "ym=202401;\r\nrectype=3;\r\nchday=\"0101000\";\r\n", {{0x1A7, Bytes(d)}}});
        c.push_back({"record days incomplete", 423, M1, "ym=202401;\r\n", {}});
    }
    c.push_back({"record list, lengths completed",
                 425,
                 M1,
                 RecFileBytes(3, 2, false),
                 {{0x1A9, RecFileExpected(3, 2, false)}}});
    // The head announces entries 0 to 9 but the payload ends before the third one is complete, so
    // the delivered end number must fall back to the last whole entry.
    c.push_back({"record list clamped to the bytes received",
                 425,
                 M1,
                 RecFileBytes(3, 9, true),
                 {{0x1A9, RecFileExpected(3, 9, true)}}});
    // One byte short of the 24-byte head: the reply is dropped.
    c.push_back({"record list shorter than its head", 425, M1, std::string(23, '\0'), {}});
    {
        auto s = Zero<MSG_START_PLAY_REC_FILE_RESP>();
        s.nResult = -1;
        s.nStartPos = 30;
        Set(s.szFilePath, "/sd/a.h264");
        s.nTotalLen = 600;
        s.nFileSize = 2048;
        s.nPlayId = 9;
        const std::string t =
            "result=-1;\r\naparam=5;\r\nbpos=30;\r\nfpath=\"/sd/a.h264\";\r\ntlen=600;\r\nfsize=2048;\r\npid=9;\r\n";
        // M1 ignores aparam=5 and leaves the field zero, while X3 below takes it over. The result
        // of -1 is delivered unchanged here, not turned into 1 as for set replies.
        c.push_back({"playback start on M", 427, M1, t, {{0x1AB, Bytes(s)}}});
        s.byAudioParam = 5;
        c.push_back({"playback start on X", 427, X3, t, {{0x1AB, Bytes(s)}}});
        auto p = Zero<MSG_STOP_PLAY_REC_FILE_RESP>();
        p.nResult = 0;
        Set(p.szFilePath, "/sd/a.h264");
        c.push_back({"playback stop", 429, M1, "result=0;\r\nfpath=\"/sd/a.h264\";\r\n", {{0x1AD, Bytes(p)}}});
    }
    {
        // A binary answer has a 16-byte head with the message number at bytes 12 and 13, low byte
        // first, so \x42\x02 is 0x242. The length is given because of the zero bytes. The head
        // alone is a valid answer without data; 15 bytes are not.
        std::string user("quorvale\0\0\0\0\x42\x02\0\0data", 20);
        c.push_back({"binary user answer", 0x7000, M1, user, {{0x242, {'d', 'a', 't', 'a'}}}});
        c.push_back({"binary user answer, head only", 0x7010, M1, user.substr(0, 16), {{0x242, {}}}});
        c.push_back({"binary user answer too short", 0x7010, M1, user.substr(0, 15), {}});
    }
    {
        // a binary answer under one of the link's own numbers: receivers read it as that answer's record
        auto binary = [](unsigned number, const std::string& data) {
            // The number is written over bytes 12 and 13, low byte first: 0x131 becomes 0x31 and
            // 0x01.
            std::string s("quorvale\0\0\0\0\0\0\0\0", 16);
            s[12] = static_cast<char>(number & 0xFF);
            s[13] = static_cast<char>(number >> 8);
            return s + data;
        };
        c.push_back({"binary answer, own number, record too short", 0x7000, M1, binary(0x131, "abcd"), {}});
        c.push_back({"binary answer, own number, no record", 0x7010, M1, binary(0x100, ""), {}});
        // For a number with a fixed record the size must match exactly, so a single extra byte is
        // enough to drop the answer.
        c.push_back({"binary answer, own number, record too long",
                     0x7000,
                     M1,
                     binary(0x123, std::string(sizeof(MSG_SET_RESULT_RESP) + 1, '\0')),
                     {}});
        const std::vector<char> status = Status(JQP2P_STATUS_CONNECTED);
        c.push_back({"binary answer, own number, whole record",
                     0x7000,
                     M1,
                     binary(0x100, std::string(status.begin(), status.end())),
                     {{0x100, status}}});
        // A snapshot has no fixed record, so its number is exempt from the size rule.
        c.push_back({"binary answer, snapshot of any length",
                     0x7000,
                     M1,
                     binary(0x129, "jpeg"),
                     {{0x129, {'j', 'p', 'e', 'g'}}}});
        c.push_back({"binary answer, record list clamped to the bytes received",
                     0x7000,
                     M1,
                     binary(0x1A9, RecFileBytes(3, 9, true)),
                     {{0x1A9, RecFileExpected(3, 9, true)}}});
        c.push_back(
            {"binary answer, record list shorter than its head", 0x7000, M1, binary(0x1A9, std::string(23, '\0')), {}});
        // The record has its full size, so it passes the size rule, but its count of 60 exceeds
        // the entries it holds. Receivers loop over the count, so it must be cut before delivery.
        auto list = Zero<MSG_GET_WIFI_LIST_RESP>();
        list.nResultCount = 60;
        const std::vector<char> sent = Bytes(list);
        list.nResultCount = JQP2P_MAX_WIFI_LIST;
        c.push_back({"binary answer, network list count clamped to the entries held",
                     0x7000,
                     M1,
                     binary(0x135, std::string(sent.begin(), sent.end())),
                     {{0x135, Bytes(list)}}});
    }
    c.push_back({"unknown reply id", 0x1234, M1, "result=0;\r\n", {}});
    return c;
}

TEST(CgiPacket, EveryReplyIdToItsAnswers) {
    for (const ReplyCase& rc : Cases()) {
        SCOPED_TRACE(rc.name);
        // Every row starts from a fresh state, so a pending mask or a learnt product cannot leak
        // into the next one.
        JQ_DeviceState st;
        st.productType = rc.product;
        st.pendingSetMask = rc.pendingMask;
        st.defaultPending = rc.defaultPending;
        JQ_CCgiPacket parser;
        JQ_ReplyResult out;
        parser.ProcessCommand(rc.replyId, rc.payload.data(), static_cast<int>(rc.payload.size()), st, out);
        // The sizes must match before the answers are indexed. A failure here ends the whole test,
        // so later rows are not run; the trace names the row.
        ASSERT_EQ(out.answers.size(), rc.answers.size());
        for (size_t i = 0; i < rc.answers.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(out.answers[i].type, rc.answers[i].type);
            EXPECT_EQ(out.answers[i].data, rc.answers[i].data);
        }
        EXPECT_EQ(out.queueReboot, rc.reboot);
        EXPECT_EQ(st.pendingSetMask.load(), 0) << "a camera command answers its mask once";
    }
}

// Uses a new parser each time but the caller's state, so whatever carries over between two replies
// of a test has to be held in the state.
JQ_ReplyResult Parse(JQ_DeviceState& st, int id, const std::string& text) {
    JQ_CCgiPacket p;
    JQ_ReplyResult out;
    p.ProcessCommand(id, text.data(), static_cast<int>(text.size()), st, out);
    return out;
}

// The channel learns the result of a talk answer as it is handed on (a refusal ends its request);
// other replies carry none.
TEST(CgiPacket, ATalkAnswerTellsTheChannelItsResult) {
    const struct {
        int id;
        const char* text;
        int result;
    } cases[] = {{0x6100, "result=0;\r\n", 0},    {0x6100, "result=1;\r\n", 1}, {0x6100, "result=2;\r\n", 2},
                 {0x6100, "result=7;\r\n", 7},    {0x6100, "nothing;\r\n", 2},  {0x6100, "result=x;\r\n", 1},
                 {0x6100, "result=-1;\r\n", 255}, {0x6103, "ex=1;\r\n", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        JQ_DeviceState st;
        st.productType = 0x4D01;
        const JQ_ReplyResult out = Parse(st, c.id, c.text);
        EXPECT_EQ(out.talkResult, c.result);
        if (c.result >= 0) {
            ASSERT_EQ(out.answers.size(), 1u);
            // The result is the first byte of the record. Reading it as unsigned keeps 255 from
            // comparing as -1.
            EXPECT_EQ(static_cast<uint8_t>(out.answers[0].data[0]), c.result);
        }
    }
}

// Gives -1 unless there is exactly one answer and it is a connection status, so -1 in the tests
// below stands for "no status delivered".
int StatusOf(const JQ_ReplyResult& r) {
    if (r.answers.size() != 1 || r.answers[0].type != JQP2P_MSG_CONNECT_STATUS) return -1;
    MSG_CONNECT_STATUS s;
    std::memcpy(&s, r.answers[0].data.data(), sizeof s);
    return s.nStatus;
}

TEST(CgiPacket, LoginAnswersFollowTheRefusalCounter) {
    JQ_DeviceState st;
    // the first refusal in a channel's life is the credential-free login's
    EXPECT_EQ(StatusOf(Parse(st, 0x60A0, "result=-1;\r\n")), -1);
    EXPECT_EQ(StatusOf(Parse(st, 0x60A0, "result=-1;\r\n")), JQP2P_STATUS_WRONG_PASSWORD);
    EXPECT_EQ(StatusOf(Parse(st, 0x60A0, "result=-1;\r\n")), JQP2P_STATUS_WRONG_PASSWORD);

    // A second state, because refusals are counted per state. With result 4 the first two are
    // silent and the third is reported, one later than for result -1.
    JQ_DeviceState app;
    EXPECT_EQ(StatusOf(Parse(app, 0x60A0, "result=4;\r\n")), -1);
    EXPECT_EQ(StatusOf(Parse(app, 0x60A0, "result=;\r\n")), -1) << "no number reads as 4";
    EXPECT_EQ(StatusOf(Parse(app, 0x60A0, "result=4;\r\n")), JQP2P_STATUS_INVALID_APP);

    JQ_DeviceState ok;
    EXPECT_EQ(StatusOf(Parse(ok, 0x60A0, "result=0;\r\naefmt0=0;\r\naefmt1=2;\r\naefmt2=2;\r\n")),
              JQP2P_STATUS_CONNECTED);
    EXPECT_EQ(ok.aefmt[0].load(), 0);
    EXPECT_EQ(ok.aefmt[1].load(), 2);
    EXPECT_EQ(ok.aefmt[2].load(), 2);
}

TEST(CgiPacket, DeviceFactsAreLearnt) {
    JQ_DeviceState st;
    st.productType = 0x5803;
    Parse(st, 0x6103, "ic=gm8136;\r\nreso=3,5;\r\nex=1;\r\n");
    EXPECT_EQ(st.chip.load(), 0);
    EXPECT_EQ(st.reso[0].load(), 3);
    EXPECT_EQ(st.reso[1].load(), 5);
    // The reply lists two resolutions, and the slot without a value is set to 0xFF rather than
    // left at 0.
    EXPECT_EQ(st.reso[2].load(), 0xFF);
    EXPECT_EQ(st.ex.load(), 1);

    Parse(st, 0x6101,
          "p2papi_ver=\"a\";fwp2p_app_ver=\"1.2.3.4\";fwp2p_app_buildtime=\"b\";fwddns_app_ver=\"c\";fwhard_ver=\"d\";"
          "vendor=\"e\";product=\"f\";");
    // One byte per version part with the first part on top, which keeps versions comparable as
    // numbers.
    EXPECT_EQ(st.firmware.load(), (1 << 24) + (2 << 16) + (3 << 8) + 4);

    Parse(st, 0x6100, "result=0;\r\n");
    EXPECT_EQ(st.talkState.load(), 0);
    Parse(st, 0x6100, "nothing;\r\n");
    EXPECT_EQ(st.talkState.load(), 0) << "a reply without a result keeps the talk state";
}

TEST(CgiPacket, QuotedValueLimits) {
    char dst[64];
    // The quoted-value limit applies to the text, not to the field: 128 characters are read and
    // cut to 63 plus the terminator, while 129 count as no value at all.
    const std::string v128(128, 'a'), v129(129, 'a');
    EXPECT_EQ(JQ_CCgiPacket::SscanfString(("k=\"" + v128 + "\"").c_str(), "k=", dst, sizeof dst), 1);
    EXPECT_EQ(std::string(dst), std::string(63, 'a')) << "cut to the field";
    EXPECT_EQ(JQ_CCgiPacket::SscanfString(("k=\"" + v129 + "\"").c_str(), "k=", dst, sizeof dst), 0);
    EXPECT_EQ(JQ_CCgiPacket::SscanfString("k=\"open", "k=", dst, sizeof dst), 0);
    // The first "k=" has no quote after it, so the search goes on to the next one instead of
    // giving up.
    EXPECT_EQ(JQ_CCgiPacket::SscanfString("k=1;k=\"two\"", "k=", dst, sizeof dst), 1);
    EXPECT_STREQ(dst, "two");

    int v = 7;
    // The return value says that the key was found, not that a number was read. Without a number
    // the variable keeps what the caller put there, so callers must preset it. A number too large
    // for an int is held at the maximum.
    EXPECT_EQ(JQ_CCgiPacket::SscanfInt("a=;", "a=", v), 1);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(JQ_CCgiPacket::SscanfInt("a=99999999999999;", "a=", v), 1);
    EXPECT_EQ(v, 2147483647);
    EXPECT_EQ(JQ_CCgiPacket::SscanfInt("b=1;", "a=", v), 0);
}

TEST(CgiPacket, EmptyAndBrokenPayloadsGiveEmptyRecordsOrNothing) {
    // What each reply id gives for a payload without its keys: the answers
    // that always go out carry a record of zeros (or their defaults), the
    // others are left out, and no device fact is learned.
    struct Case {
        int id;
        std::vector<unsigned> types;
        bool binary = false;  // a record, not a text: any bytes of its size are a reply
    } cases[] = {
        {0x6002, {JQP2P_MSG_GET_DATETIME_RESP}},
        {0x6003, {JQP2P_MSG_GET_CAMERA_PARAM_RESP}},
        {0x602A, {}},
        {0x60A0, {}},
        {0x6101, {}},
        {0x6112, {JQP2P_MSG_GET_UART_CTRL_RESP}},
        {JQP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, {}},
        {JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, {}, true},
        {JQP2P_MSG_START_PLAY_REC_FILE_RESP, {JQP2P_MSG_START_PLAY_REC_FILE_RESP}},
        {0x7000, {}, true},
    };
    const struct {
        // "keys without values" is exactly 30 bytes and ends on an open quote. The noise has a
        // zero at its third byte, and its ninth byte is the terminator of the literal. A negative
        // length must be treated like an empty payload, even though the pointer is valid.
        const char* what;
        const char* payload;
        int length;
        bool textOnly;
    } payloads[] = {
        {"none", nullptr, 0, false},
        {"negative length", "x", -5, false},
        {"empty", "", 0, false},
        {"keys without values", "result=;\r\nwifi_enable=\r\nname=\"", 30, true},
        {"noise shorter than any record head", "\x01\xff\x00\x7f=\"\"\r", 9, false},
    };
    auto noDate = Zero<MSG_GET_DATETIME_RESP>();
    noDate.nIndexTimeZoneTable = -1;
    for (const auto& c : cases) {
        for (const auto& p : payloads) {
            // 30 bytes exceed both the 24-byte list head and the 16-byte answer head, so the
            // binary ids would take this text for a real reply.
            if (c.binary && p.textOnly) continue;
            SCOPED_TRACE(std::to_string(c.id) + " " + p.what);
            JQ_DeviceState st;
            JQ_CCgiPacket parser;
            JQ_ReplyResult out;
            parser.ProcessCommand(c.id, p.payload, p.length, st, out);
            std::vector<unsigned> types;
            // Comparing the list of types checks number and order of the answers in one go.
            for (const JQ_Answer& a : out.answers) types.push_back(a.type);
            EXPECT_EQ(types, c.types);
            for (const JQ_Answer& a : out.answers) {
                if (a.type == JQP2P_MSG_GET_DATETIME_RESP) {
                    EXPECT_EQ(a.data, Bytes(noDate));
                } else if (a.type == JQP2P_MSG_GET_UART_CTRL_RESP) {
                    EXPECT_EQ(a.data, Bytes(Zero<MSG_GET_UART_CTRL_RESP>()));
                } else {
                    // For these two records only the size is checked, not the values in them.
                    EXPECT_EQ(a.data.size(), a.type == JQP2P_MSG_GET_CAMERA_PARAM_RESP
                                                 ? sizeof(MSG_GET_CAMERA_PARAM_RESP)
                                                 : sizeof(MSG_START_PLAY_REC_FILE_RESP));
                }
            }
            EXPECT_FALSE(out.queueReboot);
            EXPECT_EQ(st.firmware.load(), 0);
            // a login answer whose "result=" has no number reads as result 4
            const bool login4 = c.id == 0x60A0 && std::string(p.what) == "keys without values";
            // The refusal is counted although no answer goes out, in line with the silent first
            // refusals of result 4 in the login test.
            EXPECT_EQ(st.timesInvalidReq.load(), login4 ? 1u : 0u);
        }
    }
}

}  // namespace
