// Pan-tilt, SD-card searches and playback, and settings requests of the camera session, as the
// fake device link sees them: record bytes, results, the timing of stops and held moves, and
// the playback workers fed by the link's own stream thread.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "answerstestsupport.h"
#include "brqdirectonly.h"
#include "fakeaudiodevices.h"
#include "h264split.h"
#include "mediafixtures.h"
#include "qbrqcamera.h"
#include "waitfor.h"

// Runs the camera session against an in-process link that records requests and can answer them,
// refuse them or deliver stream frames. One table of calls and expected records serves two tests,
// connected and not connected; the other tests cover limits, read-backs, timers and playback. A
// test uses Channel() when outgoing requests are enough and Connect() when answers or frames have
// to reach the camera. This peer forces private status, series and recording values and looks at
// worker resources. The link's records and the audio hooks outlive a test, so the fixture resets
// them.
class QBRQCameraTestPeer {
public:
    static void SetStatus(QBRQCamera& c, int s) { c.m_nCameraConnectStatus.store(s); }
    static void SetSeries(QBRQCamera& c, int s) { c.m_nCameraType.store(s); }
    static void SetRecordStatus(QBRQCamera& c, int s) { c.m_nVideoRecordStatus.store(s); }
    static bool HasPlaybackVideoRing(QBRQCamera& c) { return c.m_pRemotePlaybackVideoBuf != nullptr; }
    static bool HasPlaybackSoundRing(QBRQCamera& c) { return c.m_pRemotePlaybackAudioBuf != nullptr; }
    // Looks at the G.711 codec pointer alone and takes it as the sign for the sound worker's
    // decoders.
    static bool HasPlaybackDecoders(QBRQCamera& c) { return c.m_pRemoteG711AudioCodec != nullptr; }
    // The handle identifies the worker thread: an equal handle after a second start shows that no
    // new thread replaced the first.
    static pthread_t VideoHandle(QBRQCamera& c) { return c.m_RemoteRecordVideoThreadHandle; }
    static pthread_t SoundHandle(QBRQCamera& c) { return c.m_RemoteRecordAudioThreadHandle; }
    static bool HasRepeatTimer(QBRQCamera& c) { return c.m_pPTZTimer != nullptr; }
};

namespace {

using jqtest::kTestDid;
using Clock = std::chrono::steady_clock;

using jqtest::WaitFor;

// Zeroed record bytes with fields put at their offsets.
struct Rec {
    // The size is fixed here and the setters do no bounds check, so an offset plus its field must
    // stay inside it. Each setter returns the record itself, which lets a whole expected record be
    // written as one chain ending in .b.
    explicit Rec(std::size_t size) : b(size, 0) {}
    Rec& i32(std::size_t off, int32_t v) {
        std::memcpy(&b[off], &v, 4);
        return *this;
    }
    Rec& u8(std::size_t off, uint8_t v) {
        b[off] = static_cast<char>(v);
        return *this;
    }
    // Copies bytes, not characters, and no terminating zero; the zero that follows a text in the
    // record comes from the initial fill.
    Rec& txt(std::size_t off, const std::string& s) {
        std::memcpy(&b[off], s.data(), s.size());
        return *this;
    }
    std::vector<char> b;
};

// Pan-tilt records are 16 bytes with the command in byte 0 and its argument in byte 1. Moves and
// stops leave the argument zero; the preset commands use it for the preset number.
std::vector<char> Ptz(uint8_t command, uint8_t arg = 0) {
    return Rec(16).u8(0, command).u8(1, arg).b;
}

// The camera starts out unconnected in each test, which then chooses how far to connect it.
class CameraPtz : public ::testing::Test {
protected:
    void SetUp() override {
        fakelink::Reset();
        JQP2P_INIT_ENTRY entry{};
        std::strcpy(entry.szDidPrefix, "TEST");
        JQP2P_Initialize(&entry, 1);
        cam = std::make_unique<QBRQCamera>(kTestDid, "admin", "secret");
    }
    void TearDown() override {
        // The camera is destroyed while the link still has its channel and any playback worker
        // still has its devices; resetting the link or the hooks first would pull them away from
        // under it.
        cam.reset();
        fakelink::Reset();
        // Both hooks are process-wide. Passing null removes what a test installed, so a failing
        // starter or fake devices do not leak into the next test.
        BRQSetAudioWorkerStarter(nullptr);
        BRQSetAudioDeviceFactories(nullptr, nullptr);
    }

    // A channel on the link without the camera's callbacks: requests go out, nothing answers.
    void Channel() {
        // Opens the link directly and not through the camera. The camera would still refuse most
        // requests, so its status is then set by hand.
        ASSERT_EQ(JQP2P_Connect(const_cast<char*>(kTestDid), const_cast<char*>("admin"), const_cast<char*>("secret")),
                  0);
        QBRQCameraTestPeer::SetStatus(*cam, JQP2P_STATUS_CONNECTED);
    }

    // Connected through the camera's own connect, so the link's stream thread reaches it.
    void Connect() {
        // Sets the status the link will report for the coming connect, so it has to precede
        // ConnectToDevice().
        fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
        cam->ConnectToDevice();
        // The status is reached asynchronously, hence the wait. A fatal failure here leaves this
        // helper only; the calling test goes on.
        ASSERT_TRUE(WaitFor([&] { return cam->GetCameraStatus() == JQP2P_STATUS_CONNECTED; }, 30000));
        // Events are processed while waiting for the link to go idle, so work queued for this
        // thread by the connect can finish before the test starts counting or delivering.
        ASSERT_TRUE(fakelink::WaitIdle(kTestDid, 30000, [] { QCoreApplication::processEvents(); }));
    }

    std::vector<fakelink::Call> Sent() { return fakelink::Calls(fakelink::Call::SendMsg); }

    std::unique_ptr<QBRQCamera> cam;
};

// One row: the call to make, the message number it must send and the exact record. The name labels
// failures and is also the key by which one test finds the calls that ignore the connection
// status.
struct RequestCase {
    const char* name;
    std::function<int(QBRQCamera&)> call;
    int msg;
    std::vector<char> bytes;  // empty: no record
};

// Builds the rows afresh on each call. The two structures passed by pointer are captured by value
// in their lambdas, so the rows stay usable after this function's locals are gone.
std::vector<RequestCase> RequestTable() {
    MSG_GET_CAMERA_PARAM_RESP params;
    // The fill makes unset bytes visible. The expected record keeps 0x5A at offset 40, which is a
    // real field, but has zeros in the other unassigned bytes, so filler must not be passed on.
    // The caller's mask 0x3 is replaced as well: the record carries 0x1FF, all nine field bits.
    std::memset(&params, 0x5A, sizeof params);
    params.nResolution = 1;
    params.nBright = 2;
    params.nContrast = 3;
    params.nHue = 4;
    params.nSaturation = 5;
    params.bOSD = 6;
    params.nMode = 7;
    params.nFlip = 8;
    params.nMask = 0x3;
    MSG_GET_USER_INFO_RESP user;
    // Numbers the bytes, wrapping after 255, so a shifted or dropped byte shows up when the record
    // is expected to go out unchanged.
    for (std::size_t i = 0; i < sizeof user; ++i) reinterpret_cast<uint8_t*>(&user)[i] = static_cast<uint8_t>(i);
    const std::vector<char> userBytes(reinterpret_cast<char*>(&user), reinterpret_cast<char*>(&user) + sizeof user);

    // Some rows pin down conversions. RunThePTZ maps 0 to command 1, and both 7 and -1 end at
    // command 4. Dates are packed as decimal digits: 2016, 12 becomes 201612, and 2016, 5, 3
    // becomes 2016 * 10000 + 5 * 100 + 3 = 20160503. The file searches differ in the type at
    // offset 4: 1 for schedule, 2 for alarm, 3 for both. IR value 257 is cut to one byte and
    // arrives as 1. Paths go out as UTF-8, and start at offset 8 for a playback start but 16 for a
    // stop.
    return {
        {"StopAllPTZGo", [](QBRQCamera& c) { return c.StopAllPTZGo(); }, 0x126, Ptz(0)},
        {"GoUp", [](QBRQCamera& c) { return c.GoUp(); }, 0x126, Ptz(1)},
        {"GoDown", [](QBRQCamera& c) { return c.GoDown(); }, 0x126, Ptz(2)},
        {"GoLeft", [](QBRQCamera& c) { return c.GoLeft(); }, 0x126, Ptz(3)},
        {"GoRight", [](QBRQCamera& c) { return c.GoRight(); }, 0x126, Ptz(4)},
        {"RunThePTZ(0)", [](QBRQCamera& c) { return c.RunThePTZ(0); }, 0x126, Ptz(1)},
        {"RunThePTZ(7)", [](QBRQCamera& c) { return c.RunThePTZ(7); }, 0x126, Ptz(4)},
        {"RunThePTZ(-1)", [](QBRQCamera& c) { return c.RunThePTZ(-1); }, 0x126, Ptz(4)},
        {"StartKeepPTZRunningForM(1)", [](QBRQCamera& c) { return c.StartKeepPTZRunningForM(1); }, 0x126, Ptz(2)},
        {"StartKeepPTZRunningForX(2)", [](QBRQCamera& c) { return c.StartKeepPTZRunningForX(2); }, 0x126, Ptz(3)},
        {"StartGoLeftRight", [](QBRQCamera& c) { return c.StartGoLeftRight(); }, 0x126, Ptz(0x30)},
        {"StartGoUpDown", [](QBRQCamera& c) { return c.StartGoUpDown(); }, 0x126, Ptz(0x31)},
        {"StopGoLeftRight", [](QBRQCamera& c) { return c.StopGoLeftRight(); }, 0x126, Ptz(0)},
        {"StopGoUpDown", [](QBRQCamera& c) { return c.StopGoUpDown(); }, 0x126, Ptz(0)},
        {"SetCameraPresetBit(3)", [](QBRQCamera& c) { return c.SetCameraPresetBit(3); }, 0x126, Ptz(0x40, 3)},
        {"RunCameraPresetBit(15)", [](QBRQCamera& c) { return c.RunCameraPresetBit(15); }, 0x126, Ptz(0x41, 15)},
        {"SetPresetBit(255)", [](QBRQCamera& c) { return c.SetPresetBit(255); }, 0x126, Ptz(0x40, 255)},
        {"GoToThePresetBit(0)", [](QBRQCamera& c) { return c.GoToThePresetBit(0); }, 0x126, Ptz(0x41, 0)},
        {"GetAllRemoteRecordDayByMonth", [](QBRQCamera& c) { return c.GetAllRemoteRecordDayByMonth(2016, 12, 2); },
         0x1A6, Rec(144).i32(0, 201612).i32(4, 2).b},
        {"GetAllRemoteRecordDayByMonth2", [](QBRQCamera& c) { return c.GetAllRemoteRecordDayByMonth2(201605, 3); },
         0x1A6, Rec(144).i32(0, 201605).i32(4, 3).b},
        {"GetAllRemoteRecordFilesInOneDay",
         [](QBRQCamera& c) { return c.GetAllRemoteRecordFilesInOneDay(2016, 5, 3, 3, 0, 0); }, 0x1A8,
         Rec(24).i32(0, 20160503).i32(4, 3).b},
        {"GetAllRemoteRecordFilesInOneDay2",
         [](QBRQCamera& c) { return c.GetAllRemoteRecordFilesInOneDay2(20161231, 1, 5, 9); }, 0x1A8,
         Rec(24).i32(0, 20161231).i32(4, 1).i32(8, 5).i32(12, 9).b},
        {"GetAllAlarmRemoteRecordFiles", [](QBRQCamera& c) { return c.GetAllAlarmRemoteRecordFiles(20160503, 1, 2); },
         0x1A8, Rec(24).i32(0, 20160503).i32(4, 2).i32(8, 1).i32(12, 2).b},
        {"GetAllScheduleRemoteRecordFiles",
         [](QBRQCamera& c) { return c.GetAllScheduleRemoteRecordFiles(20160503, 0, 0); }, 0x1A8,
         Rec(24).i32(0, 20160503).i32(4, 1).b},
        {"GetAllTypesRemoteRecordFiles", [](QBRQCamera& c) { return c.GetAllTypesRemoteRecordFiles(20160503, 0, 0); },
         0x1A8, Rec(24).i32(0, 20160503).i32(4, 3).b},
        {"StartPlayRemoteRecordFile",
         [](QBRQCamera& c) { return c.StartPlayRemoteRecordFile(QStringLiteral("/sd/20160503/äb.h264"), 42); }, 0x1AA,
         Rec(136)
             .i32(4, 42)
             .txt(8,
                  "/sd/20160503/\xC3\xA4"
                  "b.h264")
             .b},
        {"StopPlayRemoteRecordFile",
         [](QBRQCamera& c) { return c.StopPlayRemoteRecordFile(QStringLiteral("/sd/20160503/a.h264")); }, 0x1AC,
         Rec(136).txt(16, "/sd/20160503/a.h264").b},
        {"RequestTheVideoStream", [](QBRQCamera& c) { return c.RequestTheVideoStream(); }, 0x110, {}},
        {"RequestTheAudioStream", [](QBRQCamera& c) { return c.RequestTheAudioStream(); }, 0x112, {}},
        {"RequestTheTalkStream", [](QBRQCamera& c) { return c.RequestTheTalkStream(); }, 0x114, {}},
        {"GetAllCameraParams", [](QBRQCamera& c) { return c.GetAllCameraParams(); }, 0x120, {}},
        {"GetCameraCurrentWifiParams", [](QBRQCamera& c) { return c.GetCameraCurrentWifiParams(); }, 0x130, {}},
        {"GetCameraScanWifiList", [](QBRQCamera& c) { return c.GetCameraScanWifiList(); }, 0x134, {}},
        {"GetCameraUserInfo", [](QBRQCamera& c) { return c.GetCameraUserInfo(); }, 0x140, {}},
        {"GetCameraDatetimeInfo", [](QBRQCamera& c) { return c.GetCameraDatetimeInfo(); }, 0x150, {}},
        {"GetCameraFTPInfo", [](QBRQCamera& c) { return c.GetCameraFTPInfo(); }, 0x160, {}},
        {"GetCameraEmailInfo", [](QBRQCamera& c) { return c.GetCameraEmailInfo(); }, 0x170, {}},
        {"GetCameraAlarmInfo", [](QBRQCamera& c) { return c.GetCameraAlarmInfo(); }, 0x180, {}},
        {"GetCameraSDCardInfo", [](QBRQCamera& c) { return c.GetCameraSDCardInfo(); }, 0x190, {}},
        {"GetCameraHardVersionInfo", [](QBRQCamera& c) { return c.GetCameraHardVersionInfo(); }, 0x1A0, {}},
        {"SetCameraRecoverDefaultParams", [](QBRQCamera& c) { return c.SetCameraRecoverDefaultParams(); }, 0x124, {}},
        {"FormatSDCard", [](QBRQCamera& c) { return c.FormatSDCard(); }, 0x194, {}},
        {"SetCameraResolution", [](QBRQCamera& c) { return c.SetCameraResolution(4); }, 0x122,
         Rec(56).i32(0, 4).i32(52, 0x001).b},
        {"SetCameraHue", [](QBRQCamera& c) { return c.SetCameraHue(-3); }, 0x122, Rec(56).i32(12, -3).i32(52, 0x008).b},
        {"SetCameraSaturation", [](QBRQCamera& c) { return c.SetCameraSaturation(180); }, 0x122,
         Rec(56).i32(16, 180).i32(52, 0x010).b},
        {"SetCameraOSD", [](QBRQCamera& c) { return c.SetCameraOSD(1); }, 0x122, Rec(56).i32(20, 1).i32(52, 0x020).b},
        {"SetCameraMode", [](QBRQCamera& c) { return c.SetCameraMode(2); }, 0x122, Rec(56).i32(24, 2).i32(52, 0x040).b},
        {"SetCameraFlip", [](QBRQCamera& c) { return c.SetCameraFlip(3); }, 0x122, Rec(56).i32(28, 3).i32(52, 0x080).b},
        {"SetCameraIRLed(257)", [](QBRQCamera& c) { return c.SetCameraIRLed(257); }, 0x122,
         Rec(56).u8(40, 1).i32(52, 0x100).b},
        {"SetCameraParams", [params](QBRQCamera& c) { return c.SetCameraParams(&params); }, 0x122,
         Rec(56)
             .i32(0, 1)
             .i32(4, 2)
             .i32(8, 3)
             .i32(12, 4)
             .i32(16, 5)
             .i32(20, 6)
             .i32(24, 7)
             .i32(28, 8)
             .u8(40, 0x5A)
             .i32(52, 0x1FF)
             .b},
        {"SetCamerAllParams", [](QBRQCamera& c) { return c.SetCamerAllParams(1, 2, 3, 0x101, 5, 6, 7, 8, 9, 0x0F); },
         0x122,
         Rec(56)
             .i32(0, 1)
             .i32(4, 2)
             .i32(8, 3)
             .u8(40, 1)
             .i32(20, 5)
             .i32(24, 6)
             .i32(28, 7)
             .i32(16, 8)
             .i32(12, 9)
             .i32(52, 0x0F)
             .b},
        {"SetCameraUserInfo", [user](QBRQCamera& c) { return c.SetCameraUserInfo(&user); }, 0x142, userBytes},
        {"SetWifiInfo",
         [](QBRQCamera& c) {
             // The argument order is not the record order. The second argument, the passphrase,
             // goes last, to offset 684, and the third goes first, to offset 0. The four keys sit
             // 128 bytes apart from offset 156, so they end at 156 + 4 * 128 = 668, where their
             // four lengths begin.
             return c.SetWifiInfo("home", "psk-text", 1, 6, 0, 3, 1, 0, 1, "k1", "k2", "k3", "k4", 64, 128, 64, 128);
         },
         0x132,
         Rec(812)
             .i32(0, 1)
             .txt(4, "home")
             .i32(132, 6)
             .i32(136, 0)
             .i32(140, 3)
             .i32(144, 1)
             .i32(148, 0)
             .i32(152, 1)
             .txt(156, "k1")
             .txt(284, "k2")
             .txt(412, "k3")
             .txt(540, "k4")
             .i32(668, 64)
             .i32(672, 128)
             .i32(676, 64)
             .i32(680, 128)
             .txt(684, "psk-text")
             .b},
        {"SetUserInfo", [](QBRQCamera& c) { return c.SetUserInfo("boss", "", "guest", ""); }, 0x142,
         Rec(392).txt(256, "boss").txt(0, "guest").b},
        {"SetDateTimeInfo", [](QBRQCamera& c) { return c.SetDateTimeInfo(1481630000, -3600, 1, ""); }, 0x152,
         Rec(80).i32(0, 1481630000).i32(4, -3600).i32(8, 1).b},
        {"SetDateTimeInfo(server)", [](QBRQCamera& c) { return c.SetDateTimeInfo(5, 6, 0, "ntp.test"); }, 0x152,
         Rec(80).i32(0, 5).i32(4, 6).txt(12, "ntp.test").b},
        {"SetFTPInfo", [](QBRQCamera& c) { return c.SetFTPInfo("ftp.test", "u", "p", "/up", 21, 1); }, 0x162,
         Rec(332).txt(0, "ftp.test").txt(64, "u").txt(128, "p").txt(192, "/up").i32(320, 21).i32(324, 1).b},
        {"SetEmailInfo",
         [](QBRQCamera& c) {
             // The sender is the second argument but lands at offset 192, behind user (64) and
             // password (128). Texts sit 64 bytes apart up to the fourth receiver at 448; the
             // subject follows at 512 and the port at 576.
             return c.SetEmailInfo("smtp.test", "cam@test", "user", "pw", "r1", "r2", "r3", "r4", "subj", 465, 1);
         },
         0x172,
         Rec(648)
             .txt(0, "smtp.test")
             .txt(192, "cam@test")
             .txt(64, "user")
             .txt(128, "pw")
             .txt(256, "r1")
             .txt(320, "r2")
             .txt(384, "r3")
             .txt(448, "r4")
             .txt(512, "subj")
             .i32(576, 465)
             .i32(580, 1)
             .b},
        {"SetAlarmInfo", [](QBRQCamera& c) { return c.SetAlarmInfo(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11); }, 0x182,
         Rec(272)
             .i32(0, 1)
             .i32(4, 2)
             .i32(8, 3)
             .i32(12, 4)
             .i32(16, 5)
             .i32(24, 6)
             .i32(28, 7)
             .i32(32, 8)
             .i32(36, 9)
             .i32(40, 10)
             .i32(44, 11)
             .b},
        {"SetSDCardInfo", [](QBRQCamera& c) { return c.SetSDCardInfo(1, 2, 3); }, 0x192,
         Rec(112).i32(0, 1).i32(4, 2).i32(12, 3).b},
    };
}

// Each row must send exactly one message. SetCameraBright and SetCameraContrast are therefore not
// in the table: they send a set and a read-back, and have a test of their own.
TEST_F(CameraPtz, EveryRequestSendsItsRecord) {
    Channel();
    for (const RequestCase& c : RequestTable()) {
        const std::size_t before = Sent().size();
        EXPECT_EQ(c.call(*cam), 0) << c.name;
        const auto calls = Sent();
        // Fatal, because the next two checks read the last call and would otherwise look at the
        // one from the row before.
        ASSERT_EQ(calls.size(), before + 1) << c.name;
        EXPECT_EQ(calls.back().msg, c.msg) << c.name;
        EXPECT_EQ(calls.back().bytes, c.bytes) << c.name;
    }
}

TEST_F(CameraPtz, RequestsNeedAConnectionAndPassRefusalsOn) {
    Channel();
    // The link's channel stays open; just the camera's own status changes. A request that is held
    // back here was therefore stopped by the camera and not by the link.
    QBRQCameraTestPeer::SetStatus(*cam, JQP2P_STATUS_EXCEED_MAX_USER);
    // Sent whatever the connection: the stops, the playback stop and the bare stream requests.
    const std::vector<std::string> unconditional = {
        "StopAllPTZGo",          "StopGoLeftRight",       "StopGoUpDown",        "StopPlayRemoteRecordFile",
        "RequestTheVideoStream", "RequestTheAudioStream", "RequestTheTalkStream"};
    for (const RequestCase& c : RequestTable()) {
        // Matches by the row's name, so renaming one of these rows in the table without changing
        // this list moves it to the refused group and fails the test.
        const bool always = std::find(unconditional.begin(), unconditional.end(), c.name) != unconditional.end();
        const std::size_t before = Sent().size();
        const int ret = c.call(*cam);
        if (always) {
            EXPECT_EQ(Sent().size(), before + 1) << c.name;
        } else {
            // Refused means two things: the result -6 and no new message on the link.
            EXPECT_EQ(ret, -6) << c.name;
            EXPECT_EQ(Sent().size(), before) << c.name;
        }
    }
    // A refusal of the link comes back unchanged.
    QBRQCameraTestPeer::SetStatus(*cam, JQP2P_STATUS_CONNECTED);
    // Forces the link's result per message number. One call from each family is tried: a move, a
    // parameter set, a user record and a file search.
    for (int msg : {0x126, 0x122, 0x142, 0x1A8}) fakelink::SetResult(msg, -203);
    EXPECT_EQ(cam->GoUp(), -203);
    EXPECT_EQ(cam->SetCameraHue(1), -203);
    EXPECT_EQ(cam->SetUserInfo("a", "b", "c", "d"), -203);
    EXPECT_EQ(cam->GetAllTypesRemoteRecordFiles(20160503, 0, 0), -203);
}

TEST_F(CameraPtz, ResolutionChangeWaitsForTheRecordingAndTheConnectionComesFirst) {
    Channel();
    // With the connection up and a recording running the answer is -100. Taking the connection
    // away as well turns it into -6, which shows that the connection is tested before the
    // recording.
    QBRQCameraTestPeer::SetRecordStatus(*cam, BRQ_MEDIA_STATUS_RUNNING);
    EXPECT_EQ(cam->SetCameraResolution(1), -100);
    QBRQCameraTestPeer::SetStatus(*cam, JQP2P_STATUS_DISCONNECTED);
    EXPECT_EQ(cam->SetCameraResolution(1), -6);
    // Neither refusal may have sent anything; the one message counted at the end belongs to the
    // call made after the recording stopped.
    EXPECT_EQ(fakelink::CountSendMsg(0x122), 0u);
    QBRQCameraTestPeer::SetStatus(*cam, JQP2P_STATUS_CONNECTED);
    QBRQCameraTestPeer::SetRecordStatus(*cam, BRQ_MEDIA_STATUS_STOPPED);
    EXPECT_EQ(cam->SetCameraResolution(1), 0);
    EXPECT_EQ(fakelink::CountSendMsg(0x122), 1u);
}

TEST_F(CameraPtz, PresetsOutsideOneByteAndOverlongTextsAreRefused) {
    Channel();
    // The argument has one byte in the record. Without the refusal, 256 would be cut to 0, -1 to
    // 255 and 1000 to 232, and the camera would move to or overwrite another preset. The accepted
    // ends, 0 and 255, are in the request table.
    for (int n : {-1, 256, 1000}) {
        EXPECT_EQ(cam->SetCameraPresetBit(n), -5) << n;
        EXPECT_EQ(cam->RunCameraPresetBit(n), -5) << n;
        EXPECT_EQ(cam->SetPresetBit(n), -5) << n;
        EXPECT_EQ(cam->GoToThePresetBit(n), -5) << n;
    }
    EXPECT_EQ(fakelink::CountSendMsg(0x126), 0u);

    // The start field takes 127 bytes, the stop field 119, each before its terminating zero.
    const QString path127(127, QLatin1Char('a'));
    // Both limits follow from the 136-byte record. The start path begins at offset 8, which leaves
    // 128 bytes, or 127 and a zero; the stop path begins at 16, which leaves 120, or 119 and a
    // zero.
    const QString path128(128, QLatin1Char('a'));
    EXPECT_EQ(cam->StartPlayRemoteRecordFile(path127, 0), 0);
    EXPECT_EQ(cam->StartPlayRemoteRecordFile(path128, 0), -5);
    EXPECT_EQ(cam->StopPlayRemoteRecordFile(QString(119, QLatin1Char('b'))), 0);
    EXPECT_EQ(cam->StopPlayRemoteRecordFile(QString(120, QLatin1Char('b'))), -5);
    // Empty paths come first, even before the connection test.
    QBRQCameraTestPeer::SetStatus(*cam, JQP2P_STATUS_DISCONNECTED);
    // Three conditions have an order: an empty path gives -1 even without a connection, and a
    // usable path then gives -6.
    EXPECT_EQ(cam->StartPlayRemoteRecordFile(QString(), 0), -1);
    EXPECT_EQ(cam->StopPlayRemoteRecordFile(QString()), -1);
    EXPECT_EQ(cam->StartPlayRemoteRecordFile(QStringLiteral("/a"), 0), -6);
    QBRQCameraTestPeer::SetStatus(*cam, JQP2P_STATUS_CONNECTED);
    // One message each: the 127-byte start and the 119-byte stop. The overlong, empty and
    // unconnected calls sent nothing.
    EXPECT_EQ(fakelink::CountSendMsg(0x1AA), 1u);
    EXPECT_EQ(fakelink::CountSendMsg(0x1AC), 1u);

    // The user texts have 64 bytes each, so 63 characters still fit with their zero and 64 do not.
    // An overlong text refuses the whole request; it is not shortened.
    EXPECT_EQ(cam->SetUserInfo(QString(64, QLatin1Char('x')), "", "guest", ""), -5);
    EXPECT_EQ(cam->SetUserInfo(QString(63, QLatin1Char('x')), "", "guest", ""), 0);
    // The network name runs from offset 4 to the next field at 132, which is 128 bytes, so 128
    // characters leave no room for the zero.
    EXPECT_EQ(cam->SetWifiInfo(QString(128, QLatin1Char('s')), "", 1, 0, 0, 0, 0, 0, 0, "", "", "", "", 0, 0, 0, 0),
              -5);
    EXPECT_EQ(cam->SetDateTimeInfo(0, 0, 1, QString(64, QLatin1Char('n'))), -5);
    EXPECT_EQ(fakelink::CountSendMsg(0x142), 1u);
    EXPECT_EQ(fakelink::CountSendMsg(0x132), 0u);
    EXPECT_EQ(fakelink::CountSendMsg(0x152), 0u);
}

TEST_F(CameraPtz, BrightnessAndContrastReadTheParametersBackOnlyAfterASend) {
    Channel();
    // The order below shows that each read-back goes out before its setter returns: the second set
    // comes after the first read-back.
    EXPECT_EQ(cam->SetCameraBright(77), 0);
    EXPECT_EQ(cam->SetCameraContrast(5), 0);
    std::vector<int> order;
    for (const auto& c : Sent()) order.push_back(c.msg);
    EXPECT_EQ(order, std::vector<int>({0x122, 0x120, 0x122, 0x120}));
    const auto sets = fakelink::Calls(fakelink::Call::SendMsg, 0x122);
    EXPECT_EQ(sets[0].bytes, Rec(56).i32(4, 77).i32(52, 0x002).b);
    EXPECT_EQ(sets[1].bytes, Rec(56).i32(8, 5).i32(52, 0x004).b);

    // With the set refused, the setter hands back the link's result and leaves out the read-back,
    // so the count of 0x120 stays at the two from the successful calls.
    fakelink::SetResult(0x122, -5);
    EXPECT_EQ(cam->SetCameraBright(1), -5);
    EXPECT_EQ(cam->SetCameraContrast(1), -5);
    EXPECT_EQ(fakelink::CountSendMsg(0x120), 2u);
}

// Checks that set and get agree on the record layout: the bytes written by a setter are given back
// as the answer to the matching get and read through the response structure. It needs Connect(),
// because answers reach the camera through its own callbacks.
TEST_F(CameraPtz, SettersThenTheGetsAnswerWithWhatWasSet) {
    Connect();
    EXPECT_EQ(cam->SetFTPInfo("ftp.test", "u", "p", "/up", 21, 1), 0);
    EXPECT_EQ(cam->SetSDCardInfo(1, 30, 1), 0);
    EXPECT_EQ(cam->SetAlarmInfo(1, 5, 0, 0, 0, 3, 1, 1, 0, 0, 0), 0);
    // The records are taken from what was really sent, not built by hand, so a wrong offset in a
    // setter shows up in the named fields at the end.
    const auto ftp = fakelink::Calls(fakelink::Call::SendMsg, 0x162);
    const auto sd = fakelink::Calls(fakelink::Call::SendMsg, 0x192);
    const auto alarm = fakelink::Calls(fakelink::Call::SendMsg, 0x182);
    ASSERT_EQ(ftp.size(), 1u);
    ASSERT_EQ(sd.size(), 1u);
    ASSERT_EQ(alarm.size(), 1u);
    // A camera that keeps what it was told: each get answers with the record of its set.
    fakelink::SetAutoAnswer(0x160, 0x161, ftp[0].bytes);
    fakelink::SetAutoAnswer(0x190, 0x191, sd[0].bytes);
    fakelink::SetAutoAnswer(0x180, 0x181, alarm[0].bytes);

    // The handlers are connected directly and so run on whichever thread emits the signal. The
    // mutex guards the three copies, and the counter lets the test wait without holding it.
    std::mutex m;
    MSG_GET_FTP_INFO_RESP gotFtp{};
    MSG_GET_SDCARD_REC_PARAM_RESP gotSd{};
    MSG_GET_ALARM_INFO_RESP gotAlarm{};
    std::atomic<int> answers{0};
    QObject::connect(
        cam.get(), &QBRQCamera::signal_GetFTPInfo, cam.get(),
        [&](QString, const MSG_GET_FTP_INFO_RESP* p) {
            std::lock_guard<std::mutex> l(m);
            // Copies the structure while the signal is being delivered, so the test never keeps
            // the pointer.
            gotFtp = *p;
            ++answers;
        },
        Qt::DirectConnection);
    QObject::connect(
        cam.get(), &QBRQCamera::signal_GetSDCardParams, cam.get(),
        [&](QString, const MSG_GET_SDCARD_REC_PARAM_RESP* p) {
            std::lock_guard<std::mutex> l(m);
            gotSd = *p;
            ++answers;
        },
        Qt::DirectConnection);
    QObject::connect(
        cam.get(), &QBRQCamera::signal_GetAlarmInfo, cam.get(),
        [&](QString, const MSG_GET_ALARM_INFO_RESP* p) {
            std::lock_guard<std::mutex> l(m);
            gotAlarm = *p;
            ++answers;
        },
        Qt::DirectConnection);
    EXPECT_EQ(cam->GetCameraFTPInfo(), 0);
    EXPECT_EQ(cam->GetCameraSDCardInfo(), 0);
    EXPECT_EQ(cam->GetCameraAlarmInfo(), 0);
    // Each handler counts after its copy is complete, so three answers mean that all three
    // structures are filled.
    ASSERT_TRUE(WaitFor([&] { return answers.load() == 3; }, 30000));
    std::lock_guard<std::mutex> l(m);
    EXPECT_STREQ(gotFtp.szFTPSvr, "ftp.test");
    EXPECT_STREQ(gotFtp.szDir, "/up");
    EXPECT_EQ(gotFtp.nPort, 21);
    // Traces the arguments 1, 30, 1: cover flag, record timer and time flag, stored at offsets 0,
    // 4 and 12.
    EXPECT_EQ(gotSd.bRecordCoverEnable, 1);
    EXPECT_EQ(gotSd.nRecordTimer, 30);
    EXPECT_EQ(gotSd.bRecordTimeEnable, 1);
    // The second argument, 5, returns as the sensitivity and the sixth, 3, as the preset.
    EXPECT_EQ(gotAlarm.nMotionSensitivity, 5);
    EXPECT_EQ(gotAlarm.nPreset, 3);
}

TEST_F(CameraPtz, RestartSendsNothingAndTheGettersReportTheFlags) {
    // Run before Channel(), so the missing connection decides and gives -6; with a connection the
    // result is -1, and still no message goes out.
    EXPECT_EQ(cam->RestartCamera(), -6);
    Channel();
    EXPECT_EQ(cam->RestartCamera(), -1);
    EXPECT_TRUE(Sent().empty());
    // Starting values of a camera that has requested and played nothing; 5 is the stopped state of
    // both playback workers.
    EXPECT_EQ(cam->GetTalkRequestStatus(), -1);
    EXPECT_EQ(cam->GetVideoStreamResolution(), 2);
    EXPECT_EQ(cam->GetTheRemotePlaybackVideoStatus(), 5);
    EXPECT_EQ(cam->GetTheRemotePlaybackAudioStatus(), 5);
    EXPECT_TRUE(cam->GetSupportVideoResolution().isEmpty());
}

// Times (ms after start) at which each new 0x126 call was seen, with its command, while the
// event loop runs: until `count` new calls were seen, at most limitMs after start.
struct TimedCommand {
    int64_t ms;
    int command;
};
// Here seen is the index of the first call not yet looked at; pass the number of calls already
// accounted for to skip them. The camera's timers need this thread's event loop, so the function
// must pump events and not just sleep. Times are taken after the calls are fetched and can
// therefore lag slightly but never run ahead. More than count entries may come back when several
// calls arrive in one pass.
std::vector<TimedCommand> WatchPtz(Clock::time_point start, std::size_t count, int limitMs, std::size_t seen = 0) {
    std::vector<TimedCommand> out;
    while (out.size() < count && Clock::now() - start < std::chrono::milliseconds(limitMs)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const auto calls = fakelink::Calls(fakelink::Call::SendMsg, 0x126);
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        for (; seen < calls.size(); ++seen) out.push_back({now, static_cast<uint8_t>(calls[seen].bytes.at(0))});
        QThread::usleep(300);
    }
    return out;
}

// The product's timers run on the event loop: on a busy machine they fire late, never early
// (a coarse timer may come 5% before its time). Late is allowed up to ten times the lateness
// seen on a quiet machine.
void ExpectAfter(const TimedCommand& c, int64_t delayMs, int64_t lateMs) {
    // The last 1 allows for times cut to whole milliseconds. A 50 ms delay may be seen from 50 - 2
    // - 1 = 47 ms on, a 500 ms delay from 500 - 25 - 1 = 474 ms on.
    EXPECT_GE(c.ms, delayMs - delayMs / 20 - 1) << "too early";
    EXPECT_LE(c.ms, delayMs + lateMs) << "too late";
}

// On this series a single step is followed by an automatic stop, command 0. The delay depends on
// the direction: 50 ms after a left step, 500 ms after a right step.
TEST_F(CameraPtz, XSeriesStepsAreStoppedAfterTheirDelay) {
    Channel();
    QBRQCameraTestPeer::SetSeries(*cam, 0x31);
    auto start = Clock::now();
    ASSERT_EQ(cam->GoLeft(), 0);
    // Skips one call, the step itself, so the first one reported is the stop.
    auto seen = WatchPtz(start, 1, 5000, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].command, 0);
    ExpectAfter(seen[0], 50, 200);

    start = Clock::now();
    ASSERT_EQ(cam->GoRight(), 0);
    // Three calls are already accounted for: the left step, its stop and the right step.
    seen = WatchPtz(start, 1, 5000, 3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].command, 0);
    ExpectAfter(seen[0], 500, 400);

    // A refused step schedules no stop; other series get no stop at all.
    fakelink::SetResult(0x126, -203);
    EXPECT_EQ(cam->GoUp(), -203);
    fakelink::ClearResult(0x126);
    QBRQCameraTestPeer::SetSeries(*cam, 0x20);
    EXPECT_EQ(cam->GoLeft(), 0);
    // Counted after both steps, so a late stop from either the refused one or the other series
    // would appear as a new call. The 650 ms watch is longer than the 500 ms delay measured above.
    const std::size_t before = fakelink::CountSendMsg(0x126);
    seen = WatchPtz(Clock::now(), 1, 650, before);
    EXPECT_TRUE(seen.empty());
}

TEST_F(CameraPtz, AHeldMoveRepeatsEverySecondUntilTheRelease) {
    Channel();
    QBRQCameraTestPeer::SetSeries(*cam, 0x20);
    const auto start = Clock::now();
    // Direction 2 becomes command 3, as with the single moves. The first command goes out at once;
    // the timer adds the later ones.
    ASSERT_EQ(cam->RunThePTZForLong(2), 0);
    auto seen = WatchPtz(start, 4, 30000, 0);
    cam->StopThePTZForLong();
    EXPECT_FALSE(QBRQCameraTestPeer::HasRepeatTimer(*cam));
    const auto all = fakelink::Calls(fakelink::Call::SendMsg, 0x126);
    // Four moves and the stop sent by the release.
    ASSERT_EQ(all.size(), 5u);
    ASSERT_EQ(seen.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[static_cast<std::size_t>(i)].command, 3) << i;
        // Move i is due i seconds after the start. For i = 3 that accepts 2849 to 3600 ms.
        ExpectAfter(seen[static_cast<std::size_t>(i)], 1000 * i, 600);
    }
    EXPECT_EQ(all.back().bytes, Ptz(0));
    // Nothing repeats after the release.
    EXPECT_TRUE(WatchPtz(Clock::now(), 1, 1100, all.size()).empty());

    // X series: one move, no timer, and the release's stop.
    QBRQCameraTestPeer::SetSeries(*cam, 0x30);
    // Five calls are on record by now, so this move is entry 5 and the release's stop entry 6.
    EXPECT_EQ(cam->RunThePTZForLong(0), 0);
    EXPECT_FALSE(QBRQCameraTestPeer::HasRepeatTimer(*cam));
    cam->StopThePTZForLong();
    const auto x = fakelink::Calls(fakelink::Call::SendMsg, 0x126);
    ASSERT_EQ(x.size(), 7u);
    EXPECT_EQ(x[5].bytes, Ptz(1));
    EXPECT_EQ(x[6].bytes, Ptz(0));
}

// ---- playback ----

struct ClipFrame {
    // One access unit of the clip, with the flag that decides which frame type its stream head
    // will carry.
    jqtest::Bytes payload;
    bool key;
};

std::vector<ClipFrame> Clip() {
    std::vector<ClipFrame> frames;
    for (jqtest::Bytes& au : jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL))) {
        // The type has to be read before the unit is moved into the list. A unit that opens with a
        // parameter set (type 7) or an IDR slice (type 5) can be decoded without earlier frames
        // and counts as a key frame.
        const int t = jqtest::FirstNalType(au);
        frames.push_back({std::move(au), t == 7 || t == 5});
    }
    return frames;
}

// Follows frames from the link's stream thread through the ring and the worker to three signals:
// the H.264 data, the decoded YUV frame and the picture. The first two are counted for each
// delivered frame, while pictures are limited in rate and may be fewer.
TEST_F(CameraPtz, PlaybackPicturesComeFromSourceOneAndAnEmptyFrameDoesNotStopThem) {
    Connect();
    // Guards the list of times and the last picture, which are written on the emitting thread and
    // read by the test. The counters are atomic for the same reason.
    std::mutex m;
    std::vector<int> pictureTimes;
    QImage last;
    std::atomic<int> taken{0};
    QObject::connect(
        cam.get(), &QBRQCamera::signal_ReceiveOneOneRemotePlaybackQImageNotify, cam.get(),
        [&](QString, const QImage& image, int time) {
            std::lock_guard<std::mutex> l(m);
            pictureTimes.push_back(time);
            last = image;
        },
        Qt::DirectConnection);
    brq::ConnectDirect(cam.get(), &QBRQCamera::signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify, cam.get(),
                       [&](QString, const char*, int, int, int) { ++taken; });
    std::atomic<int> decoded{0};
    brq::ConnectDirect(cam.get(), &QBRQCamera::signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify, cam.get(),
                       [&](QString, const char*, int, int, int, int) { ++decoded; });
    // Pictures are made only for receivers that ask: this one takes them whole.
    cam->AskForPlaybackPictures(&m, QSize());
    // The worker reaches the locals above: however the test ends, it stops before they go.
    struct StopOnExit {
        // Declared after the locals it protects, so it is destroyed before them. On the normal
        // path the worker has already stopped, and this further stop just returns 0.
        QBRQCamera& camera;
        ~StopOnExit() { camera.StopPlayTheRemoteRecordVideoThread(); }
    } stopOnExit{*cam};

    // The worker has to run before the first frame is delivered, since starting it is what creates
    // the ring.
    ASSERT_EQ(cam->StartPlayTheRemoteRecordVideoThread(), 1);
    const pthread_t handle = QBRQCameraTestPeer::VideoHandle(*cam);
    // A second start keeps the running worker.
    EXPECT_EQ(cam->StartPlayTheRemoteRecordVideoThread(), 1);
    EXPECT_TRUE(pthread_equal(handle, QBRQCameraTestPeer::VideoHandle(*cam)));
    EXPECT_EQ(cam->GetTheRemotePlaybackVideoStatus(), 2);

    const std::vector<ClipFrame> frames = Clip();
    // The empty frame goes in after the second frame, so there must be more behind it to show that
    // playback carries on.
    ASSERT_GE(frames.size(), 4u);
    int delivered = 0;
    // The worker shows at most one picture per 50 ms, counted in sleeps of 0.1 ms that a busy
    // machine stretches: a key-frame interval (25 frames) takes seconds there.
    const int kIntervalMs = 60000;
    // The fatal check inside leaves this lambda only. A frame the link did not take would then
    // show up as a difference between the counters.
    auto deliver = [&](const ClipFrame& f, uint32_t time, uint8_t source) {
        BRQ_STREAM_HEAD head{};
        head.nCodec = JQP2P_CODEC_H264;
        head.byFrameType = f.key ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
        head.bySource = source;
        head.nLen = static_cast<uint32_t>(f.payload.size());
        head.nTimestamp = time;
        ASSERT_TRUE(fakelink::DeliverFrame(kTestDid, head, f.payload.data(), head.nLen));
    };
    // Live frames (source 0) reach no playback picture.
    deliver(frames[0], 9999, 0);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // A key frame empties a ring the worker is far behind in: let it take what came before.
        if (frames[i].key) {
            // The counter includes just the playback frames with data, so it can be compared with
            // the frames taken so far; the live frame and the empty one must not raise it.
            ASSERT_TRUE(WaitFor([&] { return taken.load() == delivered; }, kIntervalMs));
        }
        // Gives each frame its own time, 40 ms apart: frame 3 carries 120. The picture signal
        // hands this time back, which identifies the frame behind a picture.
        deliver(frames[i], static_cast<uint32_t>(40 * i), 1);
        ++delivered;
        if (i == 1) {
            // A head with no payload, in the middle of the stream. Its time, 55555, lies apart
            // from the clip's times, so a picture made from it would be recognised.
            BRQ_STREAM_HEAD empty{};
            empty.nCodec = JQP2P_CODEC_H264;
            empty.byFrameType = JQ_AV_FRAME_PREDICTED;
            empty.bySource = 1;
            empty.nTimestamp = 55555;
            ASSERT_TRUE(fakelink::DeliverFrame(kTestDid, empty, nullptr, 0));
        }
    }
    const int lastTime = static_cast<int>(40 * (frames.size() - 1));
    // Waits for the picture of the last frame, not for a number of pictures, because how many are
    // made depends on the machine's speed. For a clip of 10 frames the awaited time would be 360.
    ASSERT_TRUE(WaitFor(
        [&] {
            std::lock_guard<std::mutex> l(m);
            return !pictureTimes.empty() && pictureTimes.back() == lastTime;
        },
        kIntervalMs));
    // The first stop ends a running worker and returns 1; the next finds none and returns 0. The
    // ring must be gone in between.
    EXPECT_EQ(cam->StopPlayTheRemoteRecordVideoThread(), 1);
    EXPECT_FALSE(QBRQCameraTestPeer::HasPlaybackVideoRing(*cam));
    EXPECT_EQ(cam->StopPlayTheRemoteRecordVideoThread(), 0);
    EXPECT_EQ(cam->GetTheRemotePlaybackVideoStatus(), 5);

    std::lock_guard<std::mutex> l(m);
    // Checked after the stop, when the counters can no longer change. Equality also shows that the
    // live and the empty frame were not handed out.
    EXPECT_EQ(taken.load(), delivered);
    // Every frame is decoded; pictures go at most one per 50 ms, the newest each time.
    EXPECT_EQ(decoded.load(), delivered);
    // Just the bounds are fixed: at least one picture, at most one per frame.
    EXPECT_GE(pictureTimes.size(), 1u);
    EXPECT_LE(static_cast<int>(pictureTimes.size()), delivered);
    for (int t : pictureTimes) {
        EXPECT_NE(t, 9999);
        EXPECT_NE(t, 55555);
    }
    EXPECT_EQ(last.format(), QImage::Format_RGB32);
    EXPECT_EQ(last.width(), JQ_MEDIA_CLIP_SMALL_WIDTH);
    EXPECT_EQ(last.height(), JQ_MEDIA_CLIP_SMALL_HEIGHT);
}

TEST_F(CameraPtz, PlaybackVideoNeedsAConnectionAndAWorkerThatCannotStartLeavesNothing) {
    // No channel yet: the refusal comes before a ring is created.
    EXPECT_EQ(cam->StartPlayTheRemoteRecordVideoThread(), -6);
    EXPECT_FALSE(QBRQCameraTestPeer::HasPlaybackVideoRing(*cam));
    Channel();
    // A starter that reports failure, as a non-zero result of pthread_create would. Despite its
    // name, the hook also governs the video worker, as the next check shows.
    BRQSetAudioWorkerStarter([](void* (*)(void*), void*, pthread_t*) { return 11; });
    EXPECT_EQ(cam->StartPlayTheRemoteRecordVideoThread(), 0);
    EXPECT_EQ(cam->StartPlayTheRemoteRecordAudioThread(), 0);
    // A failed start has to undo its preparations: no ring, no decoders, and both states back at
    // 5. Anything left behind would look like a running worker to the next start.
    EXPECT_FALSE(QBRQCameraTestPeer::HasPlaybackVideoRing(*cam));
    EXPECT_FALSE(QBRQCameraTestPeer::HasPlaybackSoundRing(*cam));
    EXPECT_FALSE(QBRQCameraTestPeer::HasPlaybackDecoders(*cam));
    EXPECT_EQ(cam->GetTheRemotePlaybackVideoStatus(), 5);
    EXPECT_EQ(cam->GetTheRemotePlaybackAudioStatus(), 5);
    BRQSetAudioWorkerStarter(nullptr);
    // A later start works.
    EXPECT_EQ(cam->StartPlayTheRemoteRecordVideoThread(), 1);
    EXPECT_EQ(cam->StopPlayTheRemoteRecordVideoThread(), 1);
}

TEST_F(CameraPtz, PlaybackSoundPlaysSourceOneFramesAtTheSeriesRate) {
    // Fake devices have to be in place before the worker opens its output.
    audiotest::Install();
    // The output's record is shared between tests; old bytes would satisfy the wait below, and old
    // rates would break the comparison.
    audiotest::Output().Clear();
    Connect();
    QBRQCameraTestPeer::SetSeries(*cam, 0x31);
    // No connection test for the sound worker.
    QBRQCameraTestPeer::SetStatus(*cam, JQP2P_STATUS_DISCONNECTED);
    ASSERT_EQ(cam->StartPlayTheRemoteRecordAudioThread(), 1);
    const pthread_t handle = QBRQCameraTestPeer::SoundHandle(*cam);
    // As with the video worker, a second start reports success and keeps the running thread.
    EXPECT_EQ(cam->StartPlayTheRemoteRecordAudioThread(), 1);
    EXPECT_TRUE(pthread_equal(handle, QBRQCameraTestPeer::SoundHandle(*cam)));
    EXPECT_TRUE(QBRQCameraTestPeer::HasPlaybackDecoders(*cam));
    EXPECT_EQ(cam->GetTheRemotePlaybackAudioStatus(), 2);

    // 640 bytes of G.711 A-law are 1280 bytes of PCM: one block.
    BRQ_STREAM_HEAD head{};
    head.nCodec = JQP2P_CODEC_G711;
    head.bySource = 1;
    head.nLen = 640;
    // Each A-law byte decodes to one 16-bit sample, hence the doubling from 640 to 1280 bytes.
    const std::vector<char> alaw(640, static_cast<char>(0xD5));
    ASSERT_TRUE(fakelink::DeliverFrame(kTestDid, head, alaw.data(), head.nLen));
    // The sound worker writes on its own thread, so the test waits for the bytes to arrive and
    // takes the output's lock before it reads the lists.
    ASSERT_TRUE(audiotest::Output().WaitFor([] { return audiotest::Output().bytes.size() >= 1280; }, 30000));
    {
        std::lock_guard<std::mutex> l(audiotest::Output().lock);
        // The device was opened exactly once, at the 16000 Hz that belongs to series 0x31.
        EXPECT_EQ(audiotest::Output().openedRates, std::vector<int>({16000}));
        // The first write has the size of the whole block, so the frame was not handed over in
        // pieces.
        EXPECT_EQ(audiotest::Output().writeSizes.front(), 1280);
    }
    // Stopping releases the ring and the decoders together, and a second stop finds nothing to do.
    EXPECT_EQ(cam->StopPlayTheRemoteRecordAuidoThread(), 1);
    EXPECT_FALSE(QBRQCameraTestPeer::HasPlaybackSoundRing(*cam));
    EXPECT_FALSE(QBRQCameraTestPeer::HasPlaybackDecoders(*cam));
    EXPECT_EQ(cam->StopPlayTheRemoteRecordAuidoThread(), 0);
}

// No stop is called here: the destructor alone has to end both workers.
TEST_F(CameraPtz, DeletingACameraStopsBothPlaybackWorkers) {
    audiotest::Install();
    Connect();
    ASSERT_EQ(cam->StartPlayTheRemoteRecordVideoThread(), 1);
    ASSERT_EQ(cam->StartPlayTheRemoteRecordAudioThread(), 1);
    BRQ_STREAM_HEAD head{};
    head.nCodec = JQP2P_CODEC_G711;
    head.bySource = 1;
    head.nLen = 320;
    const std::vector<char> alaw(320, static_cast<char>(0x55));
    // Twenty frames of 320 bytes make 20 * 640 = 12800 bytes of PCM, delivered without a pause, so
    // the sound worker may well be busy when the camera is deleted.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(fakelink::DeliverFrame(kTestDid, head, alaw.data(), head.nLen));
    // The link's channel goes first, then the workers are joined before their rings.
    cam.reset();
    // The camera's destruction must also have closed its channel on the link.
    EXPECT_FALSE(fakelink::IsConnected(kTestDid));
}

}  // namespace

// A main of its own is needed because the camera's timers and the processEvents calls depend on an
// application object that exists before the first test and outlives the last. The platform
// variable is set first, since Qt reads its environment from construction on.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The result is the process's exit code, non-zero when a test failed.
    return RUN_ALL_TESTS();
}
