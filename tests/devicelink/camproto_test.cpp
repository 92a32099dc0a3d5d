// The camera-side fixture against the client's own reading and writing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camproto.h"
#include "jq_ccgipacket.h"
#include "jq_ccmdcodec.h"
#include "jq_cmediaframe.h"
#include "jq_crequestbuilder.h"
#include "jq_devicestate.h"
#include "test_util.h"

namespace {

// What the client delivers for a camera reply, through the reply reader's path.
JQ_ReplyResult Client(JQ_DeviceState& st, const std::vector<uint8_t>& wire) {
    // The wire starts with an 8-byte head, and h.nLen payload bytes follow it. OnReplyHead must
    // run before ProcessCommand: the tests hand in a state with no product set, so
    // product-dependent values can only come out right if the head has put the product there.
    const JQ_CMD_HEAD h = JQ_CCmdCodec::GetHead(wire.data());
    JQ_CCmdCodec::OnReplyHead(st, h);
    std::vector<char> text;
    // The returned count, not text.size(), is the length handed on to ProcessCommand.
    const int n = JQ_CCmdCodec::DecodeReply(h, wire.data() + 8, h.nLen, text);
    JQ_CCgiPacket p;
    JQ_ReplyResult out;
    p.ProcessCommand(h.nCmd, text.data(), n, st, out);
    return out;
}

// Records are compared as raw bytes, padding included, so a record built for this check has to
// start zeroed. The ASSERT leaves this helper alone, not the calling test, which goes on with its
// next reply after a mismatch.
template <typename T>
void ExpectOne(const JQ_ReplyResult& r, unsigned type, const T& rec) {
    ASSERT_EQ(r.answers.size(), 1u);
    EXPECT_EQ(r.answers[0].type, type);
    EXPECT_EQ(r.answers[0].data, Bytes(rec));
}

// The parameter is a product number whose two bytes matter separately: 0x4D01 is the letter M with
// the digit 1, 0x5809 the letter X with the digit 9.
class CamProtoRoundTrip : public ::testing::TestWithParam<uint16_t> {};

TEST_P(CamProtoRoundTrip, RecordsComeBackAsFormatted) {
    const uint16_t product = GetParam();
    JQ_DeviceState st;

    auto cam = Zero<MSG_GET_CAMERA_PARAM_RESP>();
    cam.nResolution = 3;
    cam.nBright = 77;
    // Contrast depends on the product: on the M series the client's value differs from the number
    // in the text, so the formatter has to undo the client's conversion. A value of 159 is used
    // there and 40 elsewhere.
    cam.nContrast = JQ_IsMSeries(product) ? 159 : 40;
    cam.nHue = 2;
    cam.nSaturation = 90;
    cam.bOSD = 1;
    cam.nMode = 1;
    cam.nFlip = 3;
    cam.nIRLed = 1;
    ExpectOne(Client(st, camproto::Reply(0x6003, product, camproto::CameraParamsText(cam, product))), 0x121, cam);

    auto sd = Zero<MSG_GET_SDCARD_REC_PARAM_RESP>();
    sd.nRecordTimer = 10;
    // Values run from 0 down to -20, so a schedule word read as unsigned or cut short would show.
    // The 21 entries are seven days of three words.
    for (int i = 0; i < 21; ++i) sd.nSchedule[i] = -i;
    sd.nSDFreeSpace = 55;
    ExpectOne(Client(st, camproto::Reply(0x6006, product, camproto::SdRecParamText(sd))), 0x191, sd);

    // Value-initialisation with () zeroes the record, which the byte comparison below relies on.
    // The delete is reached even when ExpectOne fails, because its ASSERT returns from the helper
    // only.
    auto* list = new MSG_GET_WIFI_LIST_RESP();
    list->nResultCount = 3;
    for (int i = 0; i < 3; ++i) {
        Set(list->wifi[i].szSSID, ("net " + std::to_string(i)).c_str());
        Set(list->wifi[i].szMac, "aa:bb");
        list->wifi[i].nSecurity = i;
        Set(list->wifi[i].szDbm0, "-50");
        list->wifi[i].nChannel = 11;
    }
    ExpectOne(Client(st, camproto::Reply(0x602A, product, camproto::WifiListText(*list))), 0x135, *list);
    delete list;

    auto ver = Zero<MSG_GET_DEVICE_VERSION_RESP>();
    Set(ver.szP2PApiVer, "p2p 1");
    Set(ver.szFwAppVer, "48.3.2.1");
    Set(ver.szFwAppBuildTime, "Jan 1");
    Set(ver.szFwDdnsVer, "-");
    Set(ver.szFwHardVer, "hw");
    Set(ver.szVendor, "v");
    Set(ver.szProduct, "cam");
    auto got = Client(st, camproto::Reply(0x6101, product, camproto::VersionText(ver)));
    // The series is not part of the reply text; the client derives it from the product number, so
    // it is added to the expectation after the text was made. For 0x4D02 the high byte gives 'M'
    // and '0' + 2 gives '2', hence "M2". This works for low bytes 0 to 9.
    if (product == JQP2P_PRODUCT_L)
        Set(ver.szSeries, "L");
    else
        ver.szSeries[0] = static_cast<char>(product >> 8), ver.szSeries[1] = static_cast<char>('0' + (product & 0xFF));
    ExpectOne(got, 0x1A1, ver);
    EXPECT_EQ(st.firmware.load(), 0x30030201);

    auto uart = Zero<MSG_GET_UART_CTRL_RESP>();
    for (int i = 0; i < 24; ++i) uart.byEnable[i] = static_cast<uint8_t>(i % 2);
    Set(uart.szServer, "srv");
    uart.nPort = 65535;
    ExpectOne(Client(st, camproto::Reply(0x6112, product, camproto::UartText(uart))), 0x187, uart);

    auto day = Zero<MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP>();
    day.nYearMonth = 202312;
    day.nRecType = 1;
    // 127 characters must come back uncut. The client's quoted-value reader takes at most 128
    // characters and rejects a longer value outright.
    Set(day.szDayList, std::string(127, '1').c_str());
    // From here the recording replies use the answer's own number as reply id: 423 is 0x1A7, 427
    // is 0x1AB and 429 is 0x1AD.
    ExpectOne(Client(st, camproto::Reply(423, product, camproto::RecDayText(day))), 0x1A7, day);

    auto start = Zero<MSG_START_PLAY_REC_FILE_RESP>();
    start.nResult = 0;
    // The client leaves the audio parameter at zero on the M series whatever the text says, so a
    // non-zero value could not come back there.
    start.byAudioParam = JQ_IsMSeries(product) ? 0 : 3;
    start.nStartPos = 12;
    Set(start.szFilePath, "/sd/x");
    start.nTotalLen = 60;
    start.nFileSize = 100;
    start.nPlayId = 4;
    ExpectOne(Client(st, camproto::Reply(427, product, camproto::StartPlayText(start))), 0x1AB, start);

    auto stop = Zero<MSG_STOP_PLAY_REC_FILE_RESP>();
    stop.nResult = 1;
    Set(stop.szFilePath, "/sd/x");
    ExpectOne(Client(st, camproto::Reply(429, product, camproto::StopPlayText(stop))), 0x1AD, stop);

    // the shared settings reply, all six records
    auto wifi = Zero<MSG_GET_CURRENT_WIFI_RESP>();
    wifi.bEnable = 1;
    Set(wifi.szSSID, "ssid");
    Set(wifi.szWpaPsk, "psk");
    wifi.nKey4Bits = 128;
    auto users = Zero<MSG_GET_USER_INFO_RESP>();
    Set(users.szUser1, "admin");
    Set(users.szPwd3, "x");
    users.byCurRoleId = 1;
    auto ftp = Zero<MSG_GET_FTP_INFO_RESP>();
    Set(ftp.szDir, "/");
    ftp.nPort = 21;
    auto mail = Zero<MSG_GET_EMAIL_INFO_RESP>();
    Set(mail.szReceiver4, "d@e");
    mail.nSSLAuth = 2;
    auto dt = Zero<MSG_GET_DATETIME_RESP>();
    dt.nSecToNow = 99;
    // The client flips the sign of the time zone it reads, so the formatter must write the
    // opposite sign for -3600 to return as -3600.
    dt.nSecTimeZone = -3600;
    // -1 is what the client stores when the text has no time zone index.
    dt.nIndexTimeZoneTable = -1;
    auto alarm = Zero<MSG_GET_ALARM_INFO_RESP>();
    alarm.bMotionArmed = 1;
    // On product L the client sets bFtpSnapshot from a non-zero upload interval instead of the
    // snapshot key. An interval of 3 together with bFtpSnapshot 1 therefore fits all products of
    // the suite.
    alarm.nUploadInterval = 3;
    alarm.bFtpSnapshot = 1;
    // The last schedule word and the last motion cell are set, so a loop that stops one short is
    // noticed.
    alarm.nSchedule[20] = -1;
    alarm.nMdArea[3][3] = 99;
    Set(alarm.szMdName, "yard");
    const std::string all = camproto::WifiText(wifi) + camproto::UsersText(users) + camproto::FtpText(ftp) +
                            camproto::MailText(mail) + camproto::DatetimeText(dt) + camproto::AlarmText(alarm);
    const JQ_ReplyResult six = Client(st, camproto::Reply(0x6002, product, all));
    ASSERT_EQ(six.answers.size(), 6u);
    EXPECT_EQ(six.answers[0].data, Bytes(wifi));
    EXPECT_EQ(six.answers[1].data, Bytes(users));
    EXPECT_EQ(six.answers[2].data, Bytes(ftp));
    EXPECT_EQ(six.answers[3].data, Bytes(mail));
    EXPECT_EQ(six.answers[4].data, Bytes(dt));
    EXPECT_EQ(six.answers[5].data, Bytes(alarm));

    // results, login, talk, caps
    auto res = Zero<MSG_SET_RESULT_RESP>();
    // A negative result is delivered as 1, so the -3 in the text is not seen by the receiver.
    res.result = 1;
    ExpectOne(Client(st, camproto::Reply(0x6013, product, camproto::ResultText(-3))), 0x153, res);
    res.result = 0;
    res.nMask = 5;
    ExpectOne(Client(st, camproto::Reply(0x6113, product, camproto::UartResultText(0, 5))), 0x189, res);
    // Capabilities produce no answer record; they only change the device state, which is why the
    // state is checked instead.
    Client(st, camproto::Reply(0x6103, product, camproto::CapsText("gm8139", 1, 2, 3, 1)));
    EXPECT_EQ(st.chip.load(), 1);
    EXPECT_EQ(st.reso[2].load(), 3);
    const JQ_ReplyResult login = Client(st, camproto::Reply(0x60A0, product, camproto::LoginText(0, 0, 1, 2)));
    ASSERT_EQ(login.answers.size(), 1u);
    EXPECT_EQ(st.aefmt[2].load(), 2);

    // binary answers
    std::vector<REC_FILE_INFO> files(2, Zero<REC_FILE_INFO>());
    // The first entry has times but no length, and the client fills in the 30 seconds between
    // them. The second has a length of its own.
    Set(files[0].szBeginTime, "2023-12-1 1:00:00");
    Set(files[0].szEndTime, "2023-12-1 1:00:30");
    files[1].nTimeLenSec = 5;
    const std::vector<uint8_t> rec = camproto::RecFileList(0, 2, 0, files);
    const JQ_ReplyResult fl = Client(st, camproto::Reply(425, product, rec.data(), rec.size()));
    ASSERT_EQ(fl.answers.size(), 1u);
    ASSERT_EQ(fl.answers[0].data.size(), rec.size());
    REC_FILE_INFO e0;
    // The entries start after a 24-byte head. memcpy is used because a char buffer gives no
    // alignment guarantee for the record.
    std::memcpy(&e0, fl.answers[0].data.data() + 24, sizeof e0);
    EXPECT_EQ(e0.nTimeLenSec, 30);

    const std::vector<uint8_t> ua = camproto::UserAnswer(0x301, "xyz", 3);
    const JQ_ReplyResult u = Client(st, camproto::Reply(0x7000, product, ua.data(), ua.size()));
    ASSERT_EQ(u.answers.size(), 1u);
    EXPECT_EQ(u.answers[0].type, 0x301u);
    EXPECT_EQ(std::string(u.answers[0].data.begin(), u.answers[0].data.end()), "xyz");
}

INSTANTIATE_TEST_SUITE_P(Products, CamProtoRoundTrip, ::testing::Values(0x0100, 0x4D01, 0x4D02, 0x5801, 0x5809));

// A file list request answered as a camera answers it, read back by the client: first 0 and last 0
// (what the SD-card page asks) list the whole day; each answer holds no more than a compressed
// reply can carry, and only the answer with the day's last file says that all came.
TEST(CamProto, FileListAnswersHoldTheFilesAsked) {
    const uint16_t product = 0x4D02;  // compressed
    // 45 files need three answers while 20 fit in one, so the table holds for a limit of 20 to 22
    // files per answer. Each path carries its index, which lets the loop below identify every
    // entry.
    std::vector<REC_FILE_INFO> day(45, Zero<REC_FILE_INFO>());
    for (size_t i = 0; i < day.size(); ++i) {
        Set(day[i].szFilePath, ("/sd/rec/" + std::to_string(i) + ".h264").c_str());
        day[i].nTimeLenSec = 60;
    }
    const struct {
        std::vector<REC_FILE_INFO> files;
        int first, last;
        size_t from, to;  // the entries that come, [from, to)
        size_t answers;
    } cases[] = {
        {day, 0, 0, 0, 45, 3},     {day, 0, 49, 0, 45, 3},   {day, 0, 19, 0, 20, 1},   {day, 2, 4, 2, 5, 1},
        {day, 30, 0, 30, 45, 1},   {day, 44, 44, 44, 45, 1}, {day, 50, 60, 50, 50, 1}, {day, 5, 3, 5, 5, 1},
        {{day[0]}, 0, 0, 0, 1, 1}, {{}, 0, 0, 0, 0, 1},
    };
    // A last of 0 means up to the end of the day, also when first is not 0: 30 and 0 give files 30
    // to 44. A last of 49 is cut to 44. A range past the end, a reversed one or an empty day still
    // gets one answer, with no entries.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.files.size()) + " files, " + std::to_string(c.first) + " to " +
                     std::to_string(c.last));
        const std::vector<std::vector<uint8_t>> answers = camproto::RecFileAnswers(0, c.files, c.first, c.last);
        ASSERT_EQ(answers.size(), c.answers);
        // next runs on across the answers of a case, so a gap, a repeat or a wrong order between
        // two answers fails at nBeginNo.
        size_t next = c.from;
        for (size_t a = 0; a < answers.size(); ++a) {
            JQ_DeviceState st;
            const JQ_ReplyResult r = Client(st, camproto::Reply(425, product, answers[a].data(), answers[a].size()));
            ASSERT_EQ(r.answers.size(), 1u) << "answer " << a;
            const std::vector<char>& got = r.answers[0].data;
            // Without this check the unsigned subtraction below would wrap for a reply shorter
            // than the head.
            ASSERT_GE(got.size(), sizeof(MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP));
            MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP head;
            std::memcpy(&head, got.data(), sizeof head);
            EXPECT_EQ(head.nFileTotal, static_cast<int>(c.files.size()));
            EXPECT_EQ(head.nBeginNo, static_cast<int>(next));
            const size_t n = (got.size() - sizeof head) / sizeof(REC_FILE_INFO);
            EXPECT_LE(n, camproto::kRecFilesPerAnswer);
            // nEndNo is inclusive, so an answer without entries ends one before it begins: asking
            // for 50 to 60 gives begin 50 and end 49.
            EXPECT_EQ(head.nEndNo - head.nBeginNo + 1, static_cast<int>(n));
            // For an empty day end is -1 and total is 0, so the sum still matches and the answer
            // counts as complete.
            const bool all = head.nEndNo + 1 == head.nFileTotal;
            EXPECT_EQ(all, a + 1 == answers.size() && c.to == c.files.size()) << "answer " << a;
            for (size_t i = 0; i < n; ++i, ++next) {
                REC_FILE_INFO e;
                std::memcpy(&e, got.data() + sizeof head + i * sizeof e, sizeof e);
                EXPECT_STREQ(e.szFilePath, c.files[next].szFilePath);
            }
        }
        EXPECT_EQ(next, c.to);
    }
}

TEST(CamProto, CameraReadsTheClientsRequests) {
    const uint16_t product = 0x5802;
    auto u = Zero<MSG_GET_USER_INFO_RESP>();
    // Space, ampersand, equals and percent would break up a request line, so they must be escaped
    // by the builder and restored by the camera side.
    Set(u.szUser1, "ad min&=%");
    Set(u.szPwd1, "p\r\nw");
    Set(u.szUser3, "x");
    JQ_DeviceState st;
    st.productType = product;
    JQ_RequestPlan plan;
    ASSERT_EQ(JQ_CRequestBuilder::Build(0x142, &u, sizeof u, st, "us&er", "pa=ss%", plan), 0);
    std::vector<uint8_t> wire = plan.commands[0];
    ASSERT_EQ(JQ_CCmdCodec::PrepareForSend(wire, product), 0);

    camproto::Command cmd;
    // TakeCommand returns 0 when more bytes are needed, the number of bytes used when a command is
    // whole, and -1 when the bytes are no command.
    EXPECT_EQ(camproto::TakeCommand(wire.data(), wire.size() - 1, cmd), 0) << "incomplete";
    ASSERT_EQ(camproto::TakeCommand(wire.data(), wire.size(), cmd), static_cast<long>(wire.size()));
    camproto::Request req;
    ASSERT_TRUE(camproto::ParseRequestLine(std::string(cmd.payload.begin(), cmd.payload.end()), req));
    EXPECT_EQ(req.path, "set_users.cgi");
    EXPECT_EQ(req.Get("user1"), "ad min&=%");
    EXPECT_EQ(req.Get("pwd1"), "p\r\nw");
    EXPECT_EQ(req.Get("user3"), "x");
    EXPECT_EQ(req.Get("loginuse"), "us&er");
    EXPECT_EQ(req.Get("loginpas"), "pa=ss%");
    EXPECT_EQ(req.Get("manuf"), "quorvale");

    // the first login carries no credentials
    const std::vector<uint8_t> first = JQ_CRequestBuilder::FirstLogin();
    ASSERT_GT(camproto::TakeCommand(first.data(), first.size(), cmd), 0);
    ASSERT_TRUE(camproto::ParseRequestLine(std::string(cmd.payload.begin(), cmd.payload.end()), req));
    EXPECT_EQ(req.path, "check_user.cgi");
    EXPECT_EQ(req.GetInt("c"), 2);
    // req still holds the previous request's keys before this parse, so the check also shows that
    // parsing drops old parameters.
    EXPECT_FALSE(req.Has("loginuse"));

    // binary user messages
    JQ_RequestPlan bin;
    ASSERT_EQ(JQ_CRequestBuilder::Build(0x222, const_cast<char*>("abc"), 3, st, "u", "p", bin), 0);
    wire = bin.commands[0];
    ASSERT_EQ(JQ_CCmdCodec::PrepareForSend(wire, product), 0);
    ASSERT_GT(camproto::TakeCommand(wire.data(), wire.size(), cmd), 0);
    uint16_t type = 0;
    std::vector<uint8_t> data;
    ASSERT_TRUE(camproto::ParseUserMsg(cmd, type, data));
    EXPECT_EQ(type, 0x222);
    EXPECT_EQ(std::string(data.begin(), data.end()), "abc");

    const uint8_t junk[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(camproto::TakeCommand(junk, 8, cmd), -1);
    // Broken escapes stay as they are: "zz" is not hexadecimal and "%4" lacks its second digit.
    EXPECT_EQ(camproto::PercentDecode("%zz%4"), "%zz%4");
}

TEST(CamProto, MediaFramesReadBack) {
    const std::vector<uint8_t> f = camproto::AvFrame(camproto::AudioHead(12, 3, 7, 4, 1), "pcm!", 4);
    JQ_AV_HEAD h;
    const uint8_t* payload;
    ASSERT_TRUE(JQ_CMediaFrame::SplitFrame(f.data(), f.size(), h, payload));
    BRQ_STREAM_HEAD s;
    ASSERT_EQ(JQ_CMediaFrame::AudioHead(h, 0x5801, s), JQ_CMediaFrame::kReadPayload);
    EXPECT_EQ(s.nCodec, static_cast<uint32_t>(JQP2P_CODEC_AAC));
    EXPECT_EQ(s.byFrameType, 4);
    EXPECT_EQ(s.bySource, 1);
    // The head carries 3 seconds and 7 milliseconds, which make 3 * 1000 + 7.
    EXPECT_EQ(s.nTimestamp, 3007u);
    EXPECT_EQ(s.nLen, 4u);

    // An alarm notice has an ordinary command head, so its payload starts 8 bytes in, as for a
    // reply.
    const std::vector<uint8_t> alarm = camproto::AlarmNotice(3);
    const JQ_CMD_HEAD ah = JQ_CCmdCodec::GetHead(alarm.data());
    EXPECT_EQ(ah.nMagic, JQ_CMD_HEAD_MAGIC);
    int type = 0;
    ASSERT_TRUE(JQ_CMediaFrame::AlarmEvent(alarm.data() + 8, ah.nLen, type));
    EXPECT_EQ(type, 3);
}

}  // namespace
