// The Qt Multimedia sound devices of this machine (often Qt's null devices): opened, written,
// started and stopped without a crash, alone and under a camera's live sound and talk.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "brqaudiodevice.h"
#include "fakelink.h"
#include "qbrqcamera.h"
#include "waitfor.h"

// Drives the default sound output and input on their own, then a whole camera on the fake link
// through connect, live sound and talk. A machine may have no sound device, so the tests accept
// either outcome of opening one and check what must hold in each. The peer class reads the
// camera's private rings and recorder, which show whether sound was drained and whether talk
// really began.
class QBRQCameraTestPeer {
public:
    static QBRQCCircleBuf* SoundRing(QBRQCamera& c) { return c.m_pLiveStreamAudioBuf; }
    static bool Recorder(QBRQCamera& c) { return c.m_pAudioRecorder != nullptr; }
    static QBRQCCircleBuf* TalkRing(QBRQCamera& c) { return c.m_pLiveStreamTalkBuf; }
};

namespace {

using Peer = QBRQCameraTestPeer;
const char* const kDid = "TEST-000019-QTDEV";

using jqtest::WaitFor;

TEST(CameraAudioQt, DefaultOutputOpensWritesAndCloses) {
    for (int rate : {8000, 16000}) {
        BRQQtAudioOutput output;
        const bool open = output.Open(rate);
        std::vector<char> block(1280, 0);
        const int64_t took = output.Write(block.data(), 1280);
        EXPECT_GE(output.BytesFree(), 0);
        if (!open) {
            EXPECT_EQ(took, 0);
            EXPECT_EQ(output.BytesFree(), 0);
        }
        // Closing twice must be harmless, and a write after it must take nothing, even where the
        // open had succeeded.
        output.Close();
        output.Close();
        EXPECT_EQ(output.Write(block.data(), 1280), 0);
    }
}

TEST(CameraAudioQt, DefaultInputStartsAndStops) {
    BRQQtAudioInput input;
    int blocks = 0;
    QObject::connect(&input, &BRQAudioInput::signal_pcmBlock, [&](const char* d, qint64 n) {
        EXPECT_NE(d, nullptr);
        EXPECT_GT(n, 0);
        ++blocks;
    });
    const bool started = input.Start(8000) == BRQInputStart::Started;
    QCoreApplication::processEvents();
    input.Stop();
    input.Stop();
    // The count is taken after the stops and compared once pending events have run, so a block
    // still delivered late would show as a difference.
    const int afterStop = blocks;
    QCoreApplication::processEvents();
    EXPECT_EQ(blocks, afterStop);
    if (!started) {
        EXPECT_EQ(blocks, 0);
    }
}

TEST(CameraAudioQt, CameraSoundAndTalkOnTheDefaultDevices) {
    fakelink::Reset();
    // The fake link is shared by the whole process, so it is initialised only if nothing has done
    // so yet.
    if (!fakelink::IsInitialized()) {
        JQP2P_INIT_ENTRY entry{};
        std::strcpy(entry.szDidPrefix, "TEST");
        JQP2P_Initialize(&entry, 1);
    }
    BRQSetAudioDeviceFactories(nullptr, nullptr);
    {
        // The inner scope destroys the camera before the final reset of the link it uses.
        auto cam = std::make_unique<QBRQCamera>(kDid, "admin", "secret");
        JQP2P_AV_PARAMETER av{};
        av.nVideoCodec = JQP2P_CODEC_H264;
        av.nAudioCodec = JQP2P_CODEC_G711;
        fakelink::SetAVParameter(av, 0);
        fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
        cam->ConnectToDevice();
        ASSERT_TRUE(WaitFor([&] { return cam->GetCameraStatus() == JQP2P_STATUS_CONNECTED; }, 30000));
        char did[64];
        std::strcpy(did, kDid);
        ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_VIDEO, nullptr, 0), 0);

        ASSERT_EQ(cam->StartAudio(), 1);
        // Ten frames of 320 one-byte G.711 samples make 3200 samples, 0.4 s of sound at 8000 Hz.
        for (int i = 0; i < 10; ++i) {
            BRQ_STREAM_HEAD head{};
            head.nCodec = JQP2P_CODEC_G711;
            head.nLen = 320;
            std::vector<char> payload(320, 0x55);
            ASSERT_TRUE(fakelink::DeliverFrame(kDid, head, payload.data(), 320));
        }
        // Without this wait the ring could be found empty merely because no frame had reached it
        // yet.
        ASSERT_TRUE(fakelink::WaitIdle(kDid, 30000));
        // Played or, without a device, thrown away: the ring does not keep the sound.
        EXPECT_TRUE(WaitFor([&] { return Peer::SoundRing(*cam)->GetStock() == 0; }, 30000));
        EXPECT_EQ(cam->StopAudio(), 1);

        ASSERT_EQ(cam->StartTalk(), 0);
        // StartTalk only sends the request; the one-byte answer decides it, and 0 grants it where
        // 1 would mean busy.
        const char granted = 0;
        ASSERT_TRUE(fakelink::DeliverAnswer(kDid, JQP2P_MSG_START_TALK_RESP, &granted, 1));
        ASSERT_TRUE(WaitFor([&] { return cam->GetTalkRequestStatus() == 0; }, 30000));
        // Runs whatever the grant has queued to this thread before the talk status is read.
        QCoreApplication::processEvents();
        // With a microphone talk runs; without one it stays off and keeps nothing.
        if (cam->GetTalkStatus() == 2) {
            EXPECT_TRUE(Peer::Recorder(*cam));
            EXPECT_EQ(cam->StopTalk(), 1);
        } else {
            EXPECT_FALSE(Peer::Recorder(*cam));
            EXPECT_EQ(Peer::TalkRing(*cam), nullptr);
        }
    }
    fakelink::Reset();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
