// Camera session object with the fake device link's own threads: alarms into the alarm log,
// exceptions kept out of the link, teardown while media flows.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "brqcomfuncore.h"
#include "camerapeer.h"
#include "fakeaudiodevices.h"
#include "fakelink.h"
#include "qbrqcamera.h"
#include "qbrqsqlite3dbmanager.h"
#include "qkcameramanager.h"
#include "waitfor.h"

using camtest::Frame;
using camtest::MakeRing;
using camtest::OutputCapture;
using Peer = QBRQCameraTestPeer;

namespace {

const char* const kDid = "JOV-004567-XYZAB";
QTemporaryDir* g_root = nullptr;

// Handed to WaitIdle and called in the wait loops, so that work queued for the test's thread runs
// while the test waits for the link.
void Pump() {
    QCoreApplication::processEvents();
}

// Resets the fake link on both sides of each test, so callbacks and scripted answers do not carry
// over. The registry is a process-wide singleton, so from the second test on the assert relies on
// Reset() leaving the link initialised.
class CameraThreads : public ::testing::Test {
protected:
    void SetUp() override {
        fakelink::Reset();
        // the registry (and with it the device link) is set up once per process
        QKCameraManager::GetInstance();
        ASSERT_TRUE(fakelink::IsInitialized());
    }
    void TearDown() override { fakelink::Reset(); }
};

// Copies the head out instead of casting, since a char buffer promises no alignment for the
// struct. The frame must hold at least sizeof head bytes, which Frame() ensures.
BRQ_STREAM_HEAD HeadOf(const std::vector<char>& frame) {
    BRQ_STREAM_HEAD head;
    std::memcpy(&head, frame.data(), sizeof head);
    return head;
}

}  // namespace

TEST_F(CameraThreads, AlarmOfThisCameraReachesTheAlarmLog) {
    QBRQCamera cam(kDid, "admin", "pw");
    ASSERT_EQ(cam.ConnectToDevice(), 0);
    QKCameraManager* registry = QKCameraManager::GetInstance();
    // The log is shared by the whole process, so the checks count from this baseline instead of
    // expecting an empty log.
    const int before = registry->GetTheEvenTypeAlarmLogInfoForOneDevice(kDid, 1).size();
    ASSERT_TRUE(fakelink::DeliverAlarm(kDid, JQP2P_EVENT_MOTION_ALARM));
    ASSERT_TRUE(fakelink::WaitIdle(kDid, 30000, Pump));
    const QList<BRQAlarmLogInfo> rows = registry->GetTheEvenTypeAlarmLogInfoForOneDevice(kDid, 1);
    ASSERT_EQ(rows.size(), before + 1);
    const BRQAlarmLogInfo& row = rows.last();
    EXPECT_EQ(row.did, QString(kDid));
    EXPECT_EQ(row.event_type, 1);
    EXPECT_EQ(row.reserve1, 0);
    EXPECT_EQ(row.reserve2, 0);
    EXPECT_FALSE(row.create_time.isEmpty());

    // data and length of an event are not looked at: a non-null pointer stores the row all the same
    const fakelink::Callbacks cb = fakelink::CallbacksOf(kDid);
    char did[] = "JOV-004567-XYZAB";
    char junk[] = "junk";
    EXPECT_EQ(cb.event(did, JQP2P_EVENT_MOTION_ALARM, junk, 4, cb.eventUser), 0);
    EXPECT_EQ(registry->GetTheEvenTypeAlarmLogInfoForOneDevice(kDid, 1).size(), before + 2);

    // an event for another camera through this camera's callback is not stored
    char other[] = "JOV-000001-OTHER";
    cb.event(other, JQP2P_EVENT_MOTION_ALARM, nullptr, 0, cb.eventUser);
    // The two checks belong together: the first shows that the foreign event was not filed under
    // this camera, the second that it was not filed under its own id either.
    EXPECT_EQ(registry->GetTheEvenTypeAlarmLogInfoForOneDevice(kDid, 1).size(), before + 2);
    EXPECT_TRUE(registry->GetAllAlarmLogInfoForOneDevice(other).isEmpty());
}

TEST_F(CameraThreads, ExceptionsStayInsideTheEntryPointsAndDeliveryGoesOn) {
    QBRQCamera cam(kDid, "admin", "pw");
    ASSERT_EQ(cam.ConnectToDevice(), 0);
    // Atomic because the lambda runs on whichever thread emits the signal.
    std::atomic<int> seen{0};
    // The direct connection matters: the lambda runs inside the emit, so its exception unwinds
    // into the camera code that raised the signal. A queued slot would throw from the event loop
    // instead and miss the handlers under test.
    QObject::connect(
        &cam, &QBRQCamera::signal_DeviceStatusChanged, &cam,
        [&seen](QString, int status) {
            seen.fetch_add(1);
            if (status == 5) throw QString("x");
            if (status == 9) throw std::runtime_error("not a QString");
            if (status == 10) throw 42;
        },
        Qt::DirectConnection);
    OutputCapture out;
    // Three throwing statuses, each with a different type (QString, std::runtime_error, int), then
    // 2, which throws nothing. Four calls seen and a final status of 2 show that delivery outlived
    // all three.
    for (int status : {5, 9, 10, 2}) ASSERT_TRUE(fakelink::DeliverStatus(kDid, status));
    ASSERT_TRUE(fakelink::WaitIdle(kDid, 30000, Pump));
    // Puts the real stdout and stderr back before the checks, so a failure report is not swallowed
    // by the capture. The captured text stays readable after Stop().
    out.Stop();
    EXPECT_EQ(seen.load(), 4);  // the message after the throws still arrived
    EXPECT_EQ(cam.GetCameraStatus(), 2);
    const std::string text = out.Text();
    EXPECT_NE(text.find("Exception: "), std::string::npos);
    // what the message body does not catch is caught at the entry point
    EXPECT_NE(text.find("Exception: QBRQCamera::OnRecvMsgCallback()not a QString"), std::string::npos) << text;
    EXPECT_TRUE(fakelink::IsConnected(kDid));
}

TEST_F(CameraThreads, FramesFromTheLinkThreadReachTheRings) {
    QBRQCamera cam(kDid, "admin", "pw");
    ASSERT_EQ(cam.ConnectToDevice(), 0);
    // Rings and running flags are planted by hand, without starting the workers, so nothing drains
    // the rings before their stock is read.
    Peer::PlaybackVideoRing(cam) = MakeRing(1 << 16);
    Peer::LiveSoundRing(cam) = MakeRing(1 << 16);
    Peer::PlaybackVideoRunning(cam) = 1;
    Peer::LiveSoundRunning(cam) = 1;
    const std::vector<char> video = Frame(JQP2P_CODEC_H264, 0, 1, 500);
    const std::vector<char> sound = Frame(JQP2P_CODEC_G711, 0, 0, 80);
    // The payload starts after the 24 bytes of the stream head that Frame() puts in front.
    ASSERT_TRUE(fakelink::DeliverFrame(kDid, HeadOf(video), video.data() + 24, 500));
    ASSERT_TRUE(fakelink::DeliverFrame(kDid, HeadOf(sound), sound.data() + 24, 80));
    ASSERT_TRUE(fakelink::WaitIdle(kDid, 30000, Pump));
    EXPECT_EQ(Peer::PlaybackVideoRing(cam)->GetStock(), video.size());
    // The sound ring holds decoded samples, not the frame: G.711 carries one sample per byte, so
    // 80 bytes become 80 samples of 16 bits, 160 bytes. The video ring above keeps head and
    // payload, 24 + 500 = 524 bytes.
    EXPECT_EQ(Peer::LiveSoundRing(cam)->GetStock(), 160u);
    // No worker stands behind these flags, so they go back to 0 before the camera's destructor
    // runs.
    Peer::PlaybackVideoRunning(cam) = 0;
    Peer::LiveSoundRunning(cam) = 0;
}

// Destroys a camera while a second thread is still delivering to it. The three rounds reuse one
// device id, so each later round also connects an id that has just been torn down.
TEST_F(CameraThreads, TeardownWithEveryRingWhileMediaFlows) {
    for (int round = 0; round < 3; ++round) {
        auto cam = std::make_unique<QBRQCamera>(kDid, "admin", "pw");
        ASSERT_EQ(cam->ConnectToDevice(), 0);
        Peer::ConnectStatus(*cam) = JQP2P_STATUS_CONNECTED;
        // every stream through its own start where it has one; the rings still missing are made here
        JQP2P_AV_PARAMETER av{};
        av.nVideoCodec = JQP2P_CODEC_H264;
        av.nAudioCodec = JQP2P_CODEC_G711;
        // Set before the streams start, so that the link already has the codecs to report.
        fakelink::SetAVParameter(av);
        cam->StartVideo();
        cam->StartAudio();
        cam->StartTalk();
        MSG_START_TALK_RESP granted{};
        ASSERT_TRUE(fakelink::DeliverAnswer(kDid, JQP2P_MSG_START_TALK_RESP, &granted, sizeof granted));
        const auto talkDeadline = std::chrono::steady_clock::now() + jqtest::Scaled(std::chrono::milliseconds(5000));
        // the granted talk starts its capture and its worker on this thread
        while (Peer::TalkRing(*cam) == nullptr && std::chrono::steady_clock::now() < talkDeadline) Pump();
        EXPECT_EQ(cam->GetTalkRequestStatus(), 0);
        EXPECT_NE(Peer::TalkRing(*cam), nullptr);
        if (!audiotest::FakeInput::Instances().empty())
            audiotest::FakeInput::Instances().back()->Feed(QByteArray(3200, '\x11'));
        // Declared after cam, so plain scope exit would remove the directory first. The explicit
        // cam.reset() below ends the recording while the directory still exists.
        QTemporaryDir records;
        cam->StartRecord(records.path(), 60000);
        cam->StartPlayTheRemoteRecordVideoThread();
        cam->StartPlayTheRemoteRecordAudioThread();
        // Fills only the empty slots: replacing a ring that a start has already made would leak it
        // and pull it from under its worker.
        if (Peer::LiveVideoRing(*cam) == nullptr) Peer::LiveVideoRing(*cam) = MakeRing(1 << 20);
        if (Peer::LiveSoundRing(*cam) == nullptr) Peer::LiveSoundRing(*cam) = MakeRing(1 << 20);
        if (Peer::TalkRing(*cam) == nullptr) Peer::TalkRing(*cam) = MakeRing(1 << 20);
        if (Peer::PlaybackVideoRing(*cam) == nullptr) Peer::PlaybackVideoRing(*cam) = MakeRing(1 << 20);
        if (Peer::PlaybackSoundRing(*cam) == nullptr) Peer::PlaybackSoundRing(*cam) = MakeRing(1 << 20);
        Peer::MakePlaybackDecoders(*cam);

        std::atomic<bool> stop{false};
        std::atomic<int> delivered{0};
        std::thread feeder([&]() {
            // Mixes both sources: H.264 and G.711 frames with source 0, MJPEG and ADPCM frames
            // with source 1, so live and playback paths are both busy during teardown.
            const std::vector<char> frames[] = {Frame(JQP2P_CODEC_H264, 0, 0, 3000), Frame(JQP2P_CODEC_H264, 1, 0, 900),
                                                Frame(JQP2P_CODEC_MJPEG, 0, 1, 700), Frame(JQP2P_CODEC_G711, 0, 0, 160),
                                                Frame(JQP2P_CODEC_ADPCM, 0, 1, 64)};
            while (!stop.load()) {
                for (const auto& f : frames) {
                    if (fakelink::DeliverFrame(kDid, HeadOf(f), f.data() + 24, static_cast<unsigned>(f.size() - 24)))
                        delivered.fetch_add(1);
                }
                fakelink::DeliverAlarm(kDid, JQP2P_EVENT_AUDIO_ALARM);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        const auto deadline = std::chrono::steady_clock::now() + jqtest::Scaled(std::chrono::milliseconds(5000));
        while (delivered.load() < 50 && std::chrono::steady_clock::now() < deadline) Pump();
        // Fifty frames are ten passes over the five above, proof that media flows before the
        // teardown. It is an EXPECT because returning here would destroy the joinable feeder
        // thread.
        EXPECT_GE(delivered.load(), 50);

        cam.reset();  // closes the channel, stops the streams, releases every ring
        EXPECT_FALSE(fakelink::IsConnected(kDid));
        // Raised only after the camera is gone, since the feeder has to keep delivering throughout
        // the destructor.
        stop = true;
        feeder.join();
        Pump();
    }
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    g_root = &root;
    // Folders, HOME and both path overrides must be in place before the first test, because SetUp
    // creates the registry once per process. They all point below root, which lives in main and so
    // outlasts RUN_ALL_TESTS().
    QDir(root.path()).mkpath("Res/Data/DB");
    QDir(root.path()).mkpath("home");
    qputenv("HOME", (root.path() + "/home").toLocal8Bit());
    QDir(root.path()).mkpath("Res/AppDeviceIcon");
    BRQComFunCore::SetMyAppResPathOverride(root.path() + "/Res");
    QBRQSqlite3DBManager::SetDataFolderOverride(root.path() + "/Res/Data");
    audiotest::Install();  // sound output and microphone doubles: workers run on machines without sound
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
