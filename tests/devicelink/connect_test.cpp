// A device channel against the simulated camera: connect, login, statuses,
// the connection mode, the first-login sequence, compression per product,
// and what the link learns about the camera.
#include <gtest/gtest.h>

#include "devlinklab.h"
#include "jq_crequestbuilder.h"
#include "jq_cxptchannelmanagement.h"

using namespace devlinklab;

namespace {

using ConnectTest = LabSuite;

// One row of the login test: what the simulated camera says it is, and what
// JQP2P_GetAVParameterSupported must then report for it.
struct ProductCase {
    const char* did;
    uint16_t product;
    int aefmt2;  // in the login answer, -1 none
    int videoCodec;
    int audioCodec;
    // Compared with the first three entries of byResolution only.
    uint8_t reso[3];
};

}  // namespace

// Each row gets a camera and a recorder of its own and goes through the whole life of a channel,
// from connect to disconnect, so no row depends on what an earlier one left behind.
TEST_F(ConnectTest, LogsInAndReportsStatusesForEveryProductFamily) {
    const ProductCase cases[] = {
        {"JQDLK-000001-AAAAA", JQP2P_PRODUCT_L, -1, JQP2P_CODEC_MJPEG, JQP2P_CODEC_ADPCM, {1, 2, 0xFF}},
        {"JQDLK-000002-AAAAA", 0x4D01, -1, JQP2P_CODEC_H264, JQP2P_CODEC_G726, {1, 2, 4}},
        {"JQDLK-000003-AAAAA", 0x4D02, 0, JQP2P_CODEC_H264, JQP2P_CODEC_G711, {1, 2, 4}},
        {"JQDLK-000004-AAAAA", 0x5803, 2, JQP2P_CODEC_H264, JQP2P_CODEC_AAC, {3, 2, 6}},
    };
    for (const ProductCase& c : cases) {
        SCOPED_TRACE(c.did);
        // The space, &, = and % of the password have a meaning in a query string. The camera must
        // get them back whole, which the check of loginpas below proves.
        auto o = CameraOptions(c.did, c.product, "pa ss&=%");
        o.aefmt[2] = c.aefmt2;
        o.chip = "gm8136";  // capabilities: the X series takes its stream codes from them
        // Every row's camera offers 3, 2 and 255, but only the 0x5803 row expects to see them.
        // There 3 and 2 replace the defaults and 255 leaves the default 6, which gives {3, 2, 6}.
        o.reso[0] = 3;
        o.reso[1] = 2;
        o.reso[2] = 255;
        auto cam = StartCamera(gCamera, o);
        Recorder rec;
        ASSERT_EQ(Connect(gClient, c.did, "admin", "pa ss&=%", &rec), 0);
        ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
        // The lists must be equal, so a status that is repeated or out of order fails too.
        EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, 2, 11}));
        EXPECT_EQ(rec.Did(), c.did);
        // the mode comes once, just before status 2: a direct session
        auto msgs = rec.Messages();
        // Messages also holds what is not a status, so the mode sits at index 1, between status 0
        // at index 0 and status 2 at index 2.
        ASSERT_GE(msgs.size(), 3u);
        EXPECT_EQ(msgs[1].type, unsigned(JQP2P_MSG_CONNECT_MODE));
        ASSERT_EQ(msgs[1].data.size(), 4u);
        int32_t mode;
        // The payload is a plain char buffer with no promise of alignment, hence the copy.
        std::memcpy(&mode, msgs[1].data.data(), 4);
        EXPECT_EQ(mode, 0);
        EXPECT_EQ(msgs[2].Status(), JQP2P_STATUS_INITIALING);

        // first login without credentials, then the real one and a snapshot
        ASSERT_TRUE(rec.WaitFor([&] { return !rec.OfType(JQP2P_MSG_SNAP_PICTURE_RESP).empty(); }));
        // The snapshot's answer has come, so the camera has already recorded the three requests
        // read here.
        auto reqs = cam->Requests();
        ASSERT_GE(reqs.size(), 3u);
        EXPECT_EQ(reqs[0].path, "check_user.cgi");
        EXPECT_EQ(reqs[0].Get("c"), "2");
        EXPECT_FALSE(reqs[0].Has("loginuse"));
        EXPECT_FALSE(reqs[0].Has("loginpas"));
        EXPECT_EQ(reqs[1].path, "check_user.cgi");
        EXPECT_EQ(reqs[1].Get("loginuse"), "admin");
        EXPECT_EQ(reqs[1].Get("loginpas"), "pa ss&=%");
        EXPECT_EQ(reqs[2].path, "snapshot.cgi");
        auto heads = cam->Heads();
        ASSERT_GE(heads.size(), 3u);
        // The first head goes out before any reply has told the product, so it carries 0x4D01,
        // whose payloads are plain. The reply's head then gives the real product, which the second
        // request already uses.
        EXPECT_EQ(heads[0].nVersion, 0x4D01);
        // This short test is enough for the four rows above. It is not the codec's rule, which
        // leaves 0x4D0A plain, so a row with such a product needs another condition.
        const bool compressed = c.product >= 0x4D02;
        EXPECT_EQ(heads[1].nVersion, compressed ? c.product : 0);
        EXPECT_EQ(heads[2].nVersion, compressed ? c.product : 0);
        EXPECT_EQ(rec.OfType(JQP2P_MSG_SNAP_PICTURE_RESP)[0].data.size(), cam->Values().snapshot.size());

        JQP2P_AV_PARAMETER av;
        ASSERT_EQ(JQP2P_GetAVParameterSupported(c.did, &av), 0);
        EXPECT_EQ(av.nVideoCodec, c.videoCodec);
        EXPECT_EQ(av.nAudioCodec, c.audioCodec);
        EXPECT_EQ(std::vector<int>(av.byResolution, av.byResolution + 3), std::vector<int>(c.reso, c.reso + 3));
        EXPECT_EQ(JQP2P_GetAVParameterSupported(c.did, nullptr), 0);

        EXPECT_EQ(JQP2P_Disconnect(c.did), 0);
        // The count is taken after the disconnect has returned and before the camera stops, so
        // that a late callback caused by either would show as a longer list.
        const size_t after = rec.Messages().size();
        cam->Stop();
        EXPECT_EQ(rec.Messages().size(), after) << "a callback after the disconnect";
    }
}

TEST_F(ConnectTest, ThePumpAnswersAVersionRequestLocallyAndTheRebootFollowsASet) {
    const char* did = "JQDLK-000005-AAAAA";
    auto cam = StartCamera(gCamera, CameraOptions(did, JQP2P_PRODUCT_L));
    Recorder rec;
    ASSERT_EQ(Connect(gClient, did, "admin", "secret", &rec), 0);
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
    // The test queues its plans on the channel itself. The shared pointer also keeps the object
    // alive for the checks made after the disconnect.
    std::shared_ptr<JQ_CXPTChannel> ch = JQ_ChannelTable()->Find(did);
    ASSERT_TRUE(ch);

    // this product has no version command: the answer is made locally
    JQ_RequestPlan plan;
    ASSERT_EQ(
        JQ_CRequestBuilder::Build(JQP2P_MSG_GET_DEVICE_VERSION_REQ, nullptr, 0, ch->State(), "admin", "secret", plan),
        0);
    ASSERT_EQ(ch->AddPlan(plan), 1);
    ASSERT_TRUE(rec.WaitFor([&] { return !rec.OfType(JQP2P_MSG_GET_DEVICE_VERSION_RESP).empty(); }));
    MSG_GET_DEVICE_VERSION_RESP local;
    // The whole record is compared byte by byte, so the fields that are not set must be zero.
    std::memset(&local, 0, sizeof local);
    local.szSeries[0] = 'L';
    const std::vector<char> want(reinterpret_cast<char*>(&local), reinterpret_cast<char*>(&local) + sizeof local);
    EXPECT_EQ(rec.OfType(JQP2P_MSG_GET_DEVICE_VERSION_RESP)[0].data, want);

    // a successful set of users on this product is followed by a reboot
    MSG_GET_USER_INFO_RESP users = cam->Values().users;
    // The record starts from the camera's present users, so only this one password changes.
    std::strcpy(users.szPwd3, "new guest");
    // A new plan, so that nothing of the version request is sent again.
    plan = JQ_RequestPlan();
    ASSERT_EQ(JQ_CRequestBuilder::Build(JQP2P_MSG_SET_USER_INFO_REQ, &users, sizeof users, ch->State(), "admin",
                                        "secret", plan),
              0);
    ASSERT_EQ(ch->AddPlan(plan), 1);
    // The wait is for the reboot, and the answer to the set is then read without a wait of its
    // own. The answer must therefore have been delivered before the reboot went out.
    ASSERT_TRUE(rec.WaitFor([&] { return cam->Count("reboot.cgi") == 1; }));
    ASSERT_EQ(rec.OfType(JQP2P_MSG_SET_USER_INFO_RESP).size(), 1u);
    EXPECT_EQ(rec.OfType(JQP2P_MSG_SET_USER_INFO_RESP)[0].data[0], 0);
    EXPECT_STREQ(cam->Values().users.szPwd3, "new guest");
    // No device information request reached the camera, which proves that the version answer was
    // made on this side.
    EXPECT_EQ(cam->Count("get_devinfo.cgi"), 0);
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
    EXPECT_EQ(ch->IsOnline(), 0);
    EXPECT_EQ(ch->AddCommand("x", 1), 0) << "nothing is queued without a session";
}

TEST_F(ConnectTest, ACommandThatDoesNotFitCompressedIsDroppedAndThePumpGoesOn) {
    const char* did = "JQDLK-000006-AAAAA";
    auto cam = StartCamera(gCamera, CameraOptions(did, 0x5809));
    Recorder rec;
    ASSERT_EQ(Connect(gClient, did, "admin", "secret", &rec), 0);
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
    std::shared_ptr<JQ_CXPTChannel> ch = JQ_ChannelTable()->Find(did);
    ASSERT_TRUE(ch);
    // random bytes do not shrink: compressed they exceed the camera's 4096
    const std::string noise = xptlab::Pattern(6000, 7);
    JQ_RequestPlan big;
    // Building succeeds, since the size is judged only when the pump packs the command for
    // sending. Only 4096 of the 6000 bytes are used, and zlib's own overhead puts them above the
    // limit.
    ASSERT_EQ(JQ_CRequestBuilder::UserMsg(0x200, noise.data(), 4096, 0x5809, "admin", "secret", big), 0);
    const std::string small = "small";
    JQ_RequestPlan next;
    ASSERT_EQ(JQ_CRequestBuilder::UserMsg(0x300, small.data(), static_cast<unsigned>(small.size()), 0x5809, "admin",
                                          "secret", next),
              0);
    // Both plans are accepted, so a return of 1 means queued, not sent. The big one goes first on
    // purpose: the answer to the small one then shows that the pump got past it.
    ASSERT_EQ(ch->AddPlan(big), 1);
    ASSERT_EQ(ch->AddPlan(next), 1);
    // the small message's answer (number + 1, the data echoed) comes; the big one never went
    ASSERT_TRUE(rec.WaitFor([&] { return !rec.OfType(0x301).empty(); }));
    EXPECT_EQ(rec.OfType(0x301)[0].data, std::vector<char>(small.begin(), small.end()));
    EXPECT_TRUE(rec.OfType(0x201).empty());
    // The missing answer alone could also mean that the camera ignored the message. The recorded
    // heads show that it never arrived.
    for (const JQ_CMD_HEAD& h : cam->Heads()) EXPECT_NE(h.nCmd, 0x200);
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}

namespace {

// Gives the raw bytes of a record, padding included, for comparing with a message's data. T must
// be a plain struct without pointers to data of its own.
template <typename T>
std::vector<char> Rec(const T& r) {
    return std::vector<char>(reinterpret_cast<const char*>(&r), reinterpret_cast<const char*>(&r) + sizeof r);
}

}  // namespace

// Most requests go through the ask helper, and the bytes of the answer are compared with the
// values held by the simulated camera.
TEST_F(ConnectTest, EverySettingsRequestIsAnsweredThroughTheChannel) {
    const char* did = "JQDLK-000007-AAAAA";
    const uint16_t product = 0x4D02;  // compressed both ways
    auto o = CameraOptions(did, product);
    REC_FILE_INFO file;
    // The length in seconds stays zero here, so the 120 expected further down has to be worked out
    // from the two times: 23:59:00 to 0:01:00 on the next day.
    std::memset(&file, 0, sizeof file);
    std::strcpy(file.szBeginTime, "2024-1-5 23:59:00");
    std::strcpy(file.szEndTime, "2024-1-6 0:01:00");
    file.byRecType = 1;
    std::strcpy(file.szFilePath, "/sd/rec/a.h264");
    o.values.recFiles = {file};
    auto cam = StartCamera(gCamera, o);
    // A copy from before any set, used both as the expected answers and as the records to write
    // back.
    const jqtest::SimCameraValues v = cam->Values();
    Recorder rec;
    ASSERT_EQ(Connect(gClient, did, "admin", "secret", &rec), 0);
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
    std::shared_ptr<JQ_CXPTChannel> ch = JQ_ChannelTable()->Find(did);
    ASSERT_TRUE(ch);

    // Sends one request and returns the data of its first answer. It uses EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    auto ask = [&](int type, void* data, unsigned len, unsigned answer) -> std::vector<char> {
        // Must come before the plan is queued: an older answer of the same type would end the wait
        // at once.
        rec.Clear();
        JQ_RequestPlan plan;
        EXPECT_EQ(JQ_CRequestBuilder::Build(type, data, len, ch->State(), "admin", "secret", plan), 0);
        EXPECT_EQ(ch->AddPlan(plan), 1);
        // A time-out gives an empty vector, which then fails the caller's comparison or size
        // check.
        if (!rec.WaitFor([&] { return !rec.OfType(answer).empty(); })) return {};
        return rec.OfType(answer)[0].data;
    };

    // the shared settings reply answers every get that uses it
    ask(JQP2P_MSG_GET_USER_INFO_REQ, nullptr, 0, JQP2P_MSG_GET_ALARM_INFO_RESP);
    // One request for the users brings six records. The wait was for the alarm record, and the
    // others are read without waiting, so the alarm has to be the last one delivered. A missing
    // record makes at(0) throw, which fails the test.
    EXPECT_EQ(rec.OfType(JQP2P_MSG_GET_CURRENT_WIFI_RESP).at(0).data, Rec(v.wifi));
    EXPECT_EQ(rec.OfType(JQP2P_MSG_GET_USER_INFO_RESP).at(0).data, Rec(v.users));
    EXPECT_EQ(rec.OfType(JQP2P_MSG_GET_FTP_INFO_RESP).at(0).data, Rec(v.ftp));
    EXPECT_EQ(rec.OfType(JQP2P_MSG_GET_EMAIL_INFO_RESP).at(0).data, Rec(v.mail));
    EXPECT_EQ(rec.OfType(JQP2P_MSG_GET_DATETIME_RESP).at(0).data, Rec(v.datetime));
    EXPECT_EQ(rec.OfType(JQP2P_MSG_GET_ALARM_INFO_RESP).at(0).data, Rec(v.alarm));

    EXPECT_EQ(ask(JQP2P_MSG_GET_CAMERA_PARAM_REQ, nullptr, 0, JQP2P_MSG_GET_CAMERA_PARAM_RESP), Rec(v.camera));
    EXPECT_EQ(ask(JQP2P_MSG_GET_WIFI_LIST_REQ, nullptr, 0, JQP2P_MSG_GET_WIFI_LIST_RESP), Rec(v.wifiList));
    EXPECT_EQ(ask(JQP2P_MSG_GET_SDCARD_REC_PARAM_REQ, nullptr, 0, JQP2P_MSG_GET_SDCARD_REC_PARAM_RESP), Rec(v.sdRec));
    EXPECT_EQ(ask(JQP2P_MSG_GET_UART_CTRL_REQ, nullptr, 0, JQP2P_MSG_GET_UART_CTRL_RESP), Rec(v.uart));
    MSG_GET_DEVICE_VERSION_RESP version = v.version;
    // For product 0x4D02 the series must read M2, whatever the camera's own values hold.
    std::strcpy(version.szSeries, "M2");
    EXPECT_EQ(ask(JQP2P_MSG_GET_DEVICE_VERSION_REQ, nullptr, 0, JQP2P_MSG_GET_DEVICE_VERSION_RESP), Rec(version));
    // The version answer also leaves the firmware number in the channel's state.
    EXPECT_EQ(ch->State().firmware.load(), 0x01000012);

    MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ day;
    std::memset(&day, 0, sizeof day);
    // Year times 100 plus month; the day request below adds two more digits, as in 20240105.
    day.nYearMonth = 202401;
    day.nRecType = 3;
    EXPECT_EQ(
        ask(JQP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ, &day, sizeof day, JQP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP),
        Rec(v.recDays));
    MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ files;
    std::memset(&files, 0, sizeof files);
    files.nYearMonDay = 20240105;
    files.nRecType = 3;
    files.nEndNo = 9;
    const std::vector<char> list =
        ask(JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ, &files, sizeof files, JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP);
    // The answer is a fixed part followed by one REC_FILE_INFO for each file, and the camera has
    // one file.
    ASSERT_EQ(list.size(), sizeof(MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP) + sizeof(REC_FILE_INFO));
    REC_FILE_INFO got;
    std::memcpy(&got, list.data() + sizeof(MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP), sizeof got);
    EXPECT_EQ(got.nTimeLenSec, 120) << "a recording across midnight";
    EXPECT_STREQ(got.szFilePath, "/sd/rec/a.h264");

    // every set is answered with its result
    struct Set {
        int type;
        std::vector<char> record;
        unsigned answer;
    } sets[] = {
        {JQP2P_MSG_SET_CURRENT_WIFI_REQ, Rec(v.wifi), JQP2P_MSG_SET_CURRENT_WIFI_RESP},
        {JQP2P_MSG_SET_USER_INFO_REQ, Rec(v.users), JQP2P_MSG_SET_USER_INFO_RESP},
        {JQP2P_MSG_SET_DATETIME_REQ, Rec(v.datetime), JQP2P_MSG_SET_DATETIME_RESP},
        {JQP2P_MSG_SET_FTP_INFO_REQ, Rec(v.ftp), JQP2P_MSG_SET_FTP_INFO_RESP},
        {JQP2P_MSG_SET_EMAIL_INFO_REQ, Rec(v.mail), JQP2P_MSG_SET_EMAIL_INFO_RESP},
        {JQP2P_MSG_SET_ALARM_INFO_REQ, Rec(v.alarm), JQP2P_MSG_SET_ALARM_INFO_RESP},
        {JQP2P_MSG_SET_SDCARD_REC_PARAM_REQ, Rec(v.sdRec), JQP2P_MSG_SET_SDCARD_REC_PARAM_RESP},
    };
    // Not const, because ask takes a plain void pointer to the record.
    for (Set& s : sets) {
        SCOPED_TRACE(s.type);
        const std::vector<char> answer = ask(s.type, s.record.data(), static_cast<unsigned>(s.record.size()), s.answer);
        // The size comes first, since after a time-out the answer is empty and has no first byte
        // to read.
        ASSERT_EQ(answer.size(), sizeof(MSG_SET_RESULT_RESP));
        EXPECT_EQ(answer[0], 0);
    }
    // the image parameters: one camera command per field, one answer with the mask
    MSG_GET_CAMERA_PARAM_RESP params = v.camera;
    params.nBright = 77;
    params.nMode = 1;
    // Only the fields named in the mask are sent. Two bits are set, so the camera must count two
    // camera_control.cgi commands.
    params.nMask = JQP2P_CAMERA_PARAM_BRIGHTNESS | JQP2P_CAMERA_PARAM_MODE;
    std::vector<char> answer =
        ask(JQP2P_MSG_SET_CAMERA_PARAM_REQ, &params, sizeof params, JQP2P_MSG_SET_CAMERA_PARAM_RESP);
    ASSERT_EQ(answer.size(), sizeof(MSG_SET_RESULT_RESP));
    MSG_SET_RESULT_RESP result;
    std::memcpy(&result, answer.data(), sizeof result);
    EXPECT_EQ(result.result, 0);
    // The single answer carries both bits, not just that of the command answered last.
    EXPECT_EQ(result.nMask, params.nMask);
    EXPECT_TRUE(rec.WaitFor([&] { return cam->Count("camera_control.cgi") == 2; }));
    EXPECT_EQ(cam->Values().camera.nBright, 77);
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}
