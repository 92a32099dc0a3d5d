// The sound playback thread: frames decoded on the producer's thread into the PCM ring, the
// worker's 1280-byte blocks reaching the output (a recording double), the output rate per series,
// and a run on a machine without a sound output.

#include <gtest/gtest.h>

#include <vector>

#include "brqaudiodevice.h"
#include "fakeaudiodevices.h"
#include "jqaudio.h"
#include "qbrqplayaudiothread.h"
#include "workerthreadstest.h"

namespace {

using workertest::Frame;

class SoundThread : public ::testing::Test {
protected:
    void SetUp() override {
        audiotest::Install();
        audiotest::Output().Clear();
        cam = workertest::MakeCamera(0xFF);
    }
    void TearDown() override {
        thread.reset();
        BRQSetAudioDeviceFactories(nullptr, nullptr);
    }
    void Make(int series) {
        thread.reset();
        workertest::MakeCamera(series).swap(cam);
        thread = std::make_unique<QBRQPlayAudioThread>(workertest::kDid, cam.get());
    }
    size_t Written() {
        std::lock_guard<std::mutex> hold(audiotest::Output().lock);
        return audiotest::Output().bytes.size();
    }

    std::unique_ptr<QBRQCamera> cam;
    std::unique_ptr<QBRQPlayAudioThread> thread;
};

// What one frame leaves in the ring, by codec and head: the decoders' PCM sizes, and nothing for
// a video codec, a missing decoder, a null frame or a head that asks for more than was given.
TEST_F(SoundThread, FramesDecodeIntoTheRing) {
    const std::vector<char> payload(100, 0x35);
    struct Case {
        const char* name;
        std::vector<char> frame;
        bool codecs;
        int result;
        int pcm;
    };
    const std::vector<Case> cases = {
        {"G.726 100 bytes", Frame(JQP2P_CODEC_G726, payload.data(), 100), true, 800, 800},
        {"ADPCM 100 bytes", Frame(JQP2P_CODEC_ADPCM, payload.data(), 100), true, 400, 400},
        {"G.711 100 bytes", Frame(JQP2P_CODEC_G711, payload.data(), 100), true, 200, 200},
        {"video codec", Frame(JQP2P_CODEC_H264, payload.data(), 100), true, 0, 0},
        {"no decoders yet", Frame(JQP2P_CODEC_G726, payload.data(), 100), false, -3, 0},
        {"head asks for more", Frame(JQP2P_CODEC_G726, payload.data(), 100, 0, 0, 101), true, -4, 0},
        {"head asks for 4 GB", Frame(JQP2P_CODEC_G726, payload.data(), 100, 0, 0, 0xFFFFFFFFll), true, -4, 0},
        {"shorter than a head", std::vector<char>(20, 0), true, -4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(0xFF);
        if (c.codecs) thread->CreateTheAuidoCodec();
        EXPECT_EQ(thread->AddOneAudioFrameData(c.frame.data(), static_cast<unsigned>(c.frame.size())), c.result);
        std::vector<char> pcm(4096);
        // The ring holds exactly the PCM: all of it reads back, one byte more does not.
        if (c.pcm > 0) {
            EXPECT_EQ(thread->ReadDataFromBuf(pcm.data(), c.pcm + 1), 0);
        }
        EXPECT_EQ(thread->ReadDataFromBuf(pcm.data(), c.pcm > 0 ? c.pcm : 1), c.pcm);
    }
    Make(0xFF);
    EXPECT_EQ(thread->AddOneAudioFrameData(nullptr, 100), -2);

    QBRQPlayAudioThread none(workertest::kDid, nullptr);
    none.CreateTheAuidoCodec();
    const std::vector<char> f = Frame(JQP2P_CODEC_G726, payload.data(), 100);
    EXPECT_EQ(none.AddOneAudioFrameData(f.data(), static_cast<unsigned>(f.size())), -1);
    EXPECT_FALSE(none.StartThread());
    EXPECT_EQ(none.WirteDataToBuf(const_cast<char*>(f.data()), 10), -1);
    EXPECT_EQ(none.ResetBuf(), -1);
}

// AAC frames of quiet sound are far below 103 bytes; each still gives its 2048 bytes of PCM.
TEST_F(SoundThread, SmallAacFramesAreDecoded) {
    AudioManagerTool* encoder = nullptr;
    ASSERT_EQ(JQAudio_Create(JQAUDIO_AAC, &encoder), 1);
    std::vector<std::vector<char>> packets;
    std::vector<char> quiet(1024, 0);
    std::vector<char> packet(2048);
    for (int i = 0; i < 16; ++i) {
        unsigned len = static_cast<unsigned>(packet.size());
        if (JQAudio_Encode(encoder, quiet.data(), static_cast<int>(quiet.size()), packet.data(), &len) == 1 && len > 0)
            packets.emplace_back(packet.begin(), packet.begin() + len);
    }
    JQAudio_Destroy(&encoder);
    ASSERT_GE(packets.size(), 4u);

    Make(0x31);
    thread->CreateTheAuidoCodec();
    std::vector<char> pcm(2049);
    for (size_t i = 0; i < packets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(packets[i].size(), 103u);
        const std::vector<char> f = Frame(JQP2P_CODEC_AAC, packets[i].data(), packets[i].size());
        EXPECT_EQ(thread->AddOneAudioFrameData(f.data(), static_cast<unsigned>(f.size())), 2048);
        EXPECT_EQ(thread->ReadDataFromBuf(pcm.data(), 2049), 0);
        EXPECT_EQ(thread->ReadDataFromBuf(pcm.data(), 2048), 2048);
    }
}

// ADTS frames of quiet sound from the project's AAC encoder, each whole.
std::vector<std::vector<char>> QuietAacFrames(int blocks) {
    AudioManagerTool* encoder = nullptr;
    std::vector<std::vector<char>> packets;
    if (JQAudio_Create(JQAUDIO_AAC, &encoder) != 1) return packets;
    std::vector<char> quiet(1024, 0);
    std::vector<char> packet(2048);
    for (int i = 0; i < blocks; ++i) {
        unsigned len = static_cast<unsigned>(packet.size());
        if (JQAudio_Encode(encoder, quiet.data(), static_cast<int>(quiet.size()), packet.data(), &len) == 1 && len > 0)
            packets.emplace_back(packet.begin(), packet.begin() + len);
    }
    JQAudio_Destroy(&encoder);
    return packets;
}

// A camera may pack several short AAC frames into one payload: every one of them reaches the
// ring, 2048 bytes each, from the one call.
TEST_F(SoundThread, APayloadOfSeveralShortAacFramesIsDecodedWhole) {
    const std::vector<std::vector<char>> packets = QuietAacFrames(120);
    ASSERT_GE(packets.size(), 40u);
    for (size_t count : {size_t(3), size_t(5), size_t(16), size_t(40)}) {
        SCOPED_TRACE(count);
        std::vector<char> payload;
        for (size_t i = 0; i < count; ++i) payload.insert(payload.end(), packets[i].begin(), packets[i].end());
        ASSERT_LT(payload.size(), count * 103) << "short frames";
        Make(0x31);
        thread->CreateTheAuidoCodec();
        const std::vector<char> f = Frame(JQP2P_CODEC_AAC, payload.data(), payload.size());
        const int pcm = static_cast<int>(count) * 2048;
        EXPECT_EQ(thread->AddOneAudioFrameData(f.data(), static_cast<unsigned>(f.size())), pcm);
        std::vector<char> out(static_cast<size_t>(pcm) + 1);
        EXPECT_EQ(thread->ReadDataFromBuf(out.data(), pcm + 1), 0);
        EXPECT_EQ(thread->ReadDataFromBuf(out.data(), pcm), pcm);
    }

    // The room grows with what the payload can hold, bounded by the ring; other codecs keep theirs.
    const struct {
        uint32_t codec;
        uint32_t n;
        uint64_t room;
    } rooms[] = {{JQP2P_CODEC_AAC, 0, 4097},       {JQP2P_CODEC_AAC, 7, 4097},
                 {JQP2P_CODEC_AAC, 24, 4 * 2048},  {JQP2P_CODEC_AAC, 300, 38 * 2048},
                 {JQP2P_CODEC_AAC, 8192, 1048576}, {JQP2P_CODEC_AAC, 65536, 65536ull * 20},
                 {JQP2P_CODEC_G726, 100, 800},     {JQP2P_CODEC_H264, 100, 0}};
    for (const auto& r : rooms) EXPECT_EQ(QBRQPlayAudioThread::PcmRoom(r.codec, r.n), r.room) << r.codec << " " << r.n;
}

// The worker moves whole 1280-byte blocks only, at the series' rate; a second start makes no
// second worker, and after a stop and a start the worker goes on with what the ring still holds.
TEST_F(SoundThread, WorkerPlaysWholeBlocksAtTheSeriesRate) {
    struct Case {
        int series;
        int rate;
    };
    for (const Case& c : {Case{0x31, 16000}, Case{0x30, 16000}, Case{0xFF, 8000}, Case{0x22, 8000}}) {
        SCOPED_TRACE(c.series);
        audiotest::Output().Clear();
        Make(c.series);
        std::vector<char> pcm(1280);
        for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<char>(i * 7);
        ASSERT_EQ(thread->WirteDataToBuf(pcm.data(), 1000), 1000);
        EXPECT_TRUE(thread->StartThread());
        EXPECT_TRUE(thread->StartThread());
        ASSERT_TRUE(audiotest::Output().WaitFor([] { return !audiotest::Output().openedRates.empty(); }, 10000));
        ASSERT_EQ(thread->WirteDataToBuf(pcm.data() + 1000, 280), 280);
        ASSERT_TRUE(audiotest::Output().WaitFor([] { return !audiotest::Output().bytes.empty(); }, 10000));
        EXPECT_EQ(thread->StopThread(), 1);
        EXPECT_FALSE(thread->isRunning());
        {
            std::lock_guard<std::mutex> hold(audiotest::Output().lock);
            EXPECT_EQ(audiotest::Output().openedRates, std::vector<int>({c.rate}));
            EXPECT_EQ(audiotest::Output().writeSizes, std::vector<int64_t>({1280}));
            EXPECT_EQ(audiotest::Output().bytes, pcm);
            EXPECT_EQ(audiotest::Output().closes, 1);
        }
        // Stopped with PCM left in the ring: the next start plays it.
        ASSERT_EQ(thread->WirteDataToBuf(pcm.data(), 1280), 1280);
        EXPECT_TRUE(thread->StartThread());
        ASSERT_TRUE(audiotest::Output().WaitFor([] { return audiotest::Output().bytes.size() == 2560; }, 10000));
        thread.reset();
    }
}

// Without a sound output (a double that has none, and whatever this machine has) the worker
// keeps emptying the ring until it is stopped, and writes nothing anywhere.
TEST_F(SoundThread, RunsWithoutAnOutputDevice) {
    for (const bool machine : {false, true}) {
        SCOPED_TRACE(machine ? "this machine's default output" : "no output");
        if (machine) {
            BRQSetAudioDeviceFactories(nullptr, nullptr);
        } else {
            audiotest::Output().Clear();
            audiotest::Output().nullDevice = true;
        }
        Make(0xFF);
        thread->CreateTheAuidoCodec();
        ASSERT_TRUE(thread->StartThread());
        // Almost a second of G.711 sound, then the ring filled with whole blocks: both drain away.
        const std::vector<char> payload(6400, 0x55);
        const std::vector<char> f = Frame(JQP2P_CODEC_G711, payload.data(), payload.size());
        EXPECT_EQ(thread->AddOneAudioFrameData(f.data(), static_cast<unsigned>(f.size())), 12800);
        const int blocks = QBRQPlayAudioThread::kRingSize / QBRQPlayAudioThread::kBlockSize;
        std::vector<char> full(static_cast<size_t>(blocks * QBRQPlayAudioThread::kBlockSize), 0);
        const int n = static_cast<int>(full.size());
        EXPECT_TRUE(jqtest::WaitFor([&] { return thread->WirteDataToBuf(full.data(), n) == n; }));
        EXPECT_TRUE(jqtest::WaitFor([&] { return thread->WirteDataToBuf(full.data(), n) == n; }));
        EXPECT_TRUE(thread->isRunning());
        EXPECT_EQ(thread->StopThread(), 1);
        if (!machine) {
            std::lock_guard<std::mutex> hold(audiotest::Output().lock);
            EXPECT_EQ(audiotest::Output().openedRates.size(), 1u);
            EXPECT_EQ(audiotest::Output().writesWhileClosed, 0);
            EXPECT_TRUE(audiotest::Output().bytes.empty());
        }
        thread.reset();
        audiotest::Install();
    }
}

}  // namespace
