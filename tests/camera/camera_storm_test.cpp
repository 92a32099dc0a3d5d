// A start and stop storm of live video, recording and talk on one camera session while the fake
// device link delivers frames, talk grants and connection statuses from its own threads, and the
// list of supported resolutions is read while the link refills it. Run under ASan and TSan.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "fakeaudiodevices.h"
#include "fakelink.h"
#include "h264split.h"
#include "mediafixtures.h"
#include "qbrqcamera.h"
#include "waitfor.h"

// Drives one camera from the main thread with a repeatable pseudo-random mix of start, stop,
// snapshot and resolution calls, while a second thread feeds it video units, talk grants and
// connection drops through the fake link. The test connects first, runs the storm, then stops
// talk, recording and video and checks the result with the link still delivering. Only then does
// it join the link thread, destroy the camera and look at the recorded files. The peer class opens
// two private members for the final checks.
class QBRQCameraTestPeer {
public:
    static bool TalkWorker(QBRQCamera& c) { return c.m_TalkThreadHandle != 0; }
    static bool Microphone(QBRQCamera& c) { return c.m_pAudioRecorder != nullptr; }
};

namespace {

using Peer = QBRQCameraTestPeer;
const char* const kDid = "TEST-000042-STORM";

TEST(CameraStorm, StartsAndStopsWhileFramesGrantsAndStatusesFlow) {
    audiotest::Install();
    audiotest::FakeInput::CanStart() = true;
    fakelink::Reset();
    if (!fakelink::IsInitialized()) {
        JQP2P_INIT_ENTRY entry{};
        std::strcpy(entry.szDidPrefix, "TEST");
        JQP2P_Initialize(&entry, 1);
    }
    JQP2P_AV_PARAMETER av{};
    av.nVideoCodec = JQP2P_CODEC_H264;
    av.nAudioCodec = JQP2P_CODEC_G711;
    av.byResolution[0] = 4;
    av.byResolution[1] = 2;
    av.byResolution[2] = 1;
    std::memset(av.byReserved, 0xFF, sizeof av.byReserved);
    fakelink::SetAVParameter(av, 0);
    fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
    QTemporaryDir records;
    ASSERT_TRUE(records.isValid());
    auto cam = std::make_unique<QBRQCamera>(kDid, "admin", "secret");
    ASSERT_EQ(cam->ConnectToDevice(), 0);
    QElapsedTimer wait;
    wait.start();
    // Keeps this thread's events moving while it waits; the loop also ends on timeout, so the
    // assert below tells the two cases apart.
    while (cam->GetCameraStatus() != JQP2P_STATUS_CONNECTED && wait.elapsed() < jqtest::Scaled(5000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_EQ(cam->GetCameraStatus(), JQP2P_STATUS_CONNECTED);

    std::atomic<bool> flowing{true};
    // From here to join() the test uses EXPECT, not ASSERT: an ASSERT returns from the test, and
    // destroying a joinable std::thread ends the process.
    std::thread link([&] {
        const std::vector<jqtest::Bytes> clip = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
        const char granted = 0;
        for (uint32_t i = 0; flowing.load(); ++i) {
            const jqtest::Bytes& u = clip[i % clip.size()];
            BRQ_STREAM_HEAD head{};
            head.nCodec = JQP2P_CODEC_H264;
            // The type follows the running counter, not the index into clip, so the labels still
            // fit after a wrap when the clip holds whole groups of JQ_MEDIA_CLIP_GOP units.
            head.byFrameType = i % JQ_MEDIA_CLIP_GOP == 0 ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
            head.nLen = static_cast<uint32_t>(u.size());
            head.nTimestamp = i;
            fakelink::DeliverFrame(kDid, head, u.data(), head.nLen);
            if (i % 7 == 0) fakelink::DeliverAnswer(kDid, JQP2P_MSG_START_TALK_RESP, &granted, 1);
            // A lost and regained connection: the camera refills its parameters at every 11.
            if (i % 23 == 0) fakelink::DeliverStatus(kDid, JQP2P_STATUS_DISCONNECTED);
            if (i % 23 == 1) fakelink::DeliverStatus(kDid, JQP2P_STATUS_CONNECTED);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    uint32_t seed = 42;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The low bits of this generator repeat after a few draws, hence the shift. Seed 42 gives
        // 51849 after it, and 51849 % 8 = 1, so the storm opens with StopVideo before any
        // StartVideo.
        return (seed >> 16) % 8;
    };
    QElapsedTimer storm;
    storm.start();
    int rounds = 0;
    // Both limits must be met: 300 quick rounds still run on to 8 seconds, and a slow run goes
    // past 8 seconds until it has 300.
    while (storm.elapsed() < 8000 || rounds < 300) {
        switch (next()) {
        case 0: cam->StartVideo(); break;
        case 1: cam->StopVideo(); break;
        case 2: cam->StartRecord(records.path(), rounds % 2 == 0 ? 0 : 600000); break;
        case 3: cam->StopRecord(); break;
        case 4: cam->StartTalk(); break;
        case 5: cam->StopTalk(); break;
        case 6: {
            int sum = 0;
            for (int r : cam->GetSupportVideoResolution()) sum += r;
            EXPECT_GE(sum, 0);
            break;
        }
        default: cam->SnapOnePicture(records.path()); break;
        }
        QCoreApplication::processEvents();
        ++rounds;
    }

    // Everything stopped while the link still delivers: the stops hold.
    cam->StopTalk();
    cam->StopRecord();
    cam->StopVideo();
    // Gives grants and stops already queued for this thread a chance to run before the state is
    // checked.
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(Peer::Microphone(*cam)) << "the microphone runs after talk was stopped";
    EXPECT_FALSE(Peer::TalkWorker(*cam));
    EXPECT_NE(cam->GetTalkStatus(), 2);
    EXPECT_EQ(cam->GetVideoRecordStatus(), 5);
    EXPECT_NE(cam->GetVideoStatus(), 2);
    flowing = false;
    link.join();
    cam.reset();
    fakelink::Reset();
    // Every file the storm left is a file (a recording without a key frame leaves none).
    for (const QFileInfo& fi : QDir(records.path() + "/" + kDid).entryInfoList({"*.mp4"}, QDir::Files))
        EXPECT_GT(fi.size(), 0) << fi.fileName().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
