// The talk thread: microphone blocks from the recorder (an input double fed by hand) through the
// capture slot into the ring, encoded per the camera's sound codec and handed to the fake device
// link as talk frames; the capture rate, a codec without encoder, a full ring and the recorder's
// life with the starts and stops.

#include <gtest/gtest.h>

#include <QByteArray>

#include <vector>

#include "brqaudiodevice.h"
#include "fakeaudiodevices.h"
#include "qbrqtalkthread.h"
#include "workerthreadstest.h"

namespace {

using audiotest::FakeInput;

class TalkThread : public ::testing::Test {
protected:
    void SetUp() override {
        audiotest::Install();
        FakeInput::CanStart() = true;
    }
    void TearDown() override {
        thread.reset();
        cam.reset();
        BRQSetAudioDeviceFactories(nullptr, nullptr);
    }
    void Make(int series, int codec) {
        thread.reset();
        workertest::MakeCamera(series, codec).swap(cam);
        thread = std::make_unique<QBRQTalkThread>(workertest::kDid, cam.get());
    }
    // Captured PCM as the microphone hands it over, in blocks of chunk bytes.
    static void Feed(size_t bytes, size_t chunk) {
        ASSERT_EQ(FakeInput::Instances().size(), 1u);
        std::vector<char> pcm(bytes);
        for (size_t i = 0; i < bytes; ++i) pcm[i] = static_cast<char>((i * 37) & 0xFF);
        for (size_t at = 0; at < bytes; at += chunk)
            FakeInput::Instances().back()->Feed(
                QByteArray(pcm.data() + at, static_cast<int>(std::min(chunk, bytes - at))));
    }
    static std::vector<fakelink::Call> TalkFrames() { return fakelink::Calls(fakelink::Call::SendTalkData); }

    std::unique_ptr<QBRQCamera> cam;
    std::unique_ptr<QBRQTalkThread> thread;
};

// Per codec: the capture rate, the PCM block per frame and the frames that reach the link.
TEST_F(TalkThread, CapturedSoundReachesTheLinkAsTalkFrames) {
    struct Case {
        const char* name;
        int series;
        int codec;
        int rate;
        size_t fed;
        size_t frames;
        size_t frameBytes;
    };
    const std::vector<Case> cases = {
        {"G.711", 0xFF, JQP2P_CODEC_G711, 8000, 640, 2, 160},
        {"G.711 on the X series", 0x31, JQP2P_CODEC_G711, 16000, 640, 2, 160},
        {"G.726", 0xFF, JQP2P_CODEC_G726, 8000, 1920, 2, 120},
        {"ADPCM", 0x22, JQP2P_CODEC_ADPCM, 8000, 2048, 2, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.series, c.codec);
        ASSERT_TRUE(thread->StartThread());
        ASSERT_EQ(FakeInput::Instances().size(), 1u);
        EXPECT_EQ(FakeInput::Instances().back()->rate, c.rate);
        Feed(c.fed, 100);
        ASSERT_TRUE(fakelink::WaitForCallCount(fakelink::Call::SendTalkData, -1, c.frames, 10000));
        EXPECT_EQ(thread->StopThread(), 1);
        const std::vector<fakelink::Call> sent = TalkFrames();
        ASSERT_EQ(sent.size(), c.frames);
        for (const fakelink::Call& call : sent) {
            EXPECT_EQ(call.did, workertest::kDid);
            EXPECT_EQ(call.bytes.size(), c.frameBytes);
            EXPECT_GT(call.timestamp, 0u);
        }
    }
}

// AAC is captured at 16 kHz; its encoder gathers two blocks per packet, and every packet sent is
// one whole ADTS frame within the link's 1024 bytes.
TEST_F(TalkThread, AacPacketsAreWholeAndWithinTheLimit) {
    Make(0xFF, JQP2P_CODEC_AAC);
    ASSERT_TRUE(thread->StartThread());
    EXPECT_EQ(FakeInput::Instances().back()->rate, 16000);
    Feed(1024 * 16, 512);
    ASSERT_TRUE(fakelink::WaitForCallCount(fakelink::Call::SendTalkData, -1, 1, 10000));
    thread->StopThread();
    const std::vector<fakelink::Call> sent = TalkFrames();
    EXPECT_LE(sent.size(), 8u);
    for (const fakelink::Call& call : sent) {
        ASSERT_GE(call.bytes.size(), 7u);
        EXPECT_LE(call.bytes.size(), 1024u);
        EXPECT_EQ(static_cast<uint8_t>(call.bytes[0]), 0xFF);
        EXPECT_EQ(static_cast<uint8_t>(call.bytes[1]) & 0xF0, 0xF0);
        const size_t adtsLength = ((static_cast<uint8_t>(call.bytes[3]) & 0x03u) << 11) |
                                  (static_cast<size_t>(static_cast<uint8_t>(call.bytes[4])) << 3) |
                                  (static_cast<uint8_t>(call.bytes[5]) >> 5);
        EXPECT_EQ(adtsLength, call.bytes.size());
    }
}

// A camera codec without encoder (a video value): the worker takes nothing and sends nothing; a
// captured block that no longer fits empties the ring, itself included.
TEST_F(TalkThread, WithoutEncoderNothingIsSentAndAFullRingEmpties) {
    Make(0xFF, JQP2P_CODEC_H264);
    ASSERT_TRUE(thread->StartThread());
    Feed(QBRQTalkThread::kRingSize, 4096);
    std::vector<char> back(QBRQTalkThread::kRingSize);
    EXPECT_EQ(thread->ReadDataFromBuf(back.data(), 1), 1);
    Feed(4096, 4096);
    EXPECT_EQ(thread->ReadDataFromBuf(back.data(), 1), 0);
    Feed(640, 640);
    EXPECT_EQ(thread->StopThread(), 1);
    EXPECT_TRUE(TalkFrames().empty());
    EXPECT_EQ(thread->ReadDataFromBuf(back.data(), 640), 640);
}

// One recorder per talk: a second start makes none, the stop deletes it, a new start makes a new
// one. Without a camera there is no ring, no recorder and the capture slot ignores data.
TEST_F(TalkThread, RecorderLivesFromStartToStop) {
    Make(0xFF, JQP2P_CODEC_G711);
    EXPECT_TRUE(thread->StartThread());
    EXPECT_TRUE(thread->StartThread());
    EXPECT_EQ(FakeInput::Instances().size(), 1u);
    EXPECT_EQ(thread->StartAudioRecord(), 0);
    EXPECT_EQ(thread->StopThread(), 1);
    EXPECT_TRUE(FakeInput::Instances().empty());
    EXPECT_EQ(thread->StopAudioRecord(), 0);
    EXPECT_TRUE(thread->StartThread());
    EXPECT_EQ(FakeInput::Instances().size(), 1u);
    thread.reset();
    EXPECT_TRUE(FakeInput::Instances().empty());

    QBRQTalkThread none(workertest::kDid, nullptr);
    EXPECT_FALSE(none.StartThread());
    EXPECT_TRUE(FakeInput::Instances().empty());
    const char pcm[64] = {};
    none.slot_AudioRecordReadyReadAudioData(pcm, sizeof pcm);
    EXPECT_EQ(none.ReadDataFromBuf(const_cast<char*>(pcm), 1), -1);
    EXPECT_EQ(none.WirteDataToBuf(const_cast<char*>(pcm), 1), -1);
    EXPECT_EQ(none.ResetBuf(), -1);
}

}  // namespace
