// Live sound and talk of the camera session on the fake device link, with the sound device
// test doubles: G.711 from the link reaches the output as ffmpeg decodes it, statuses, the null
// output, workers that cannot start, talk frames per codec, a refused second start that leaves
// the running talk alone, a talk the link has ended, a microphone that cannot start after the
// grant, the full talk ring and an input that offers far more than a talk block.

#include <gtest/gtest.h>

#include <sys/time.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "brqaudiodevice.h"
#include "brqaudiorules.h"
#include "brqpcmreader.h"
#include "fakeaudiodevices.h"
#include "fakelink.h"
#include "jqaudio.h"
#include "qbrqaudiorecorder.h"
#include "qbrqcamera.h"
#include "unpacedinput.h"
#include "waitfor.h"

class QBRQCameraTestPeer {
public:
    static QBRQCCircleBuf* SoundRing(QBRQCamera& c) { return c.m_pLiveStreamAudioBuf; }
    static QBRQCCircleBuf* TalkRing(QBRQCamera& c) { return c.m_pLiveStreamTalkBuf; }
    static int SoundRunning(QBRQCamera& c) { return c.m_bAudioPlayThreadRuning.load(); }
    static int TalkRunning(QBRQCamera& c) { return c.m_bTalkThreadRuning.load(); }
    static bool SoundWorker(QBRQCamera& c) { return c.m_PlayAudioThreadHandle != 0; }
    static bool TalkWorker(QBRQCamera& c) { return c.m_TalkThreadHandle != 0; }
    static bool Recorder(QBRQCamera& c) { return c.m_pAudioRecorder != nullptr; }
    static QBRQAudioRecorder* RecorderObject(QBRQCamera& c) { return c.m_pAudioRecorder; }
    static void SetSeries(QBRQCamera& c, int v) { c.m_nCameraType.store(v); }
    static void SetAudioCodec(QBRQCamera& c, int v) { c.m_nAudioStreamType.store(v); }
    static int TalkCodec(QBRQCamera& c) { return c.m_nTalkAudioCodec.load(); }
    static int AudioStatus(QBRQCamera& c) { return c.m_nAudioStatus.load(); }
    static int TalkStatus(QBRQCamera& c) { return c.m_nTalkStatus.load(); }
    static void SetConnectStatus(QBRQCamera& c, int v) { c.m_nCameraConnectStatus.store(v); }
};

namespace {

using Peer = QBRQCameraTestPeer;
using audiotest::FakeInput;

const char* const kDid = "TEST-000019-AUDIO";

using jqtest::WaitFor;

std::vector<char> ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return std::vector<char>(b.begin(), b.end());
}

int Shell(const std::string& cmd) {
    return std::system(cmd.c_str());
}

std::string Output(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return out;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// 16-bit mono sine, bytes little-endian.
std::vector<char> Sine(int rate, int samples, double hz) {
    std::vector<char> pcm(static_cast<size_t>(samples) * 2);
    for (int i = 0; i < samples; ++i) {
        const auto v = static_cast<int16_t>(8000.0 * std::sin(2.0 * M_PI * hz * i / rate));
        pcm[static_cast<size_t>(i) * 2] = static_cast<char>(v & 0xFF);
        pcm[static_cast<size_t>(i) * 2 + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    return pcm;
}

uint64_t NowStamp() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return brq::TalkTimeStamp(now.tv_sec, now.tv_usec);
}

// The process's resident memory in bytes (VmRSS), 0 when it cannot be read.
int64_t ResidentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

int FailingStarter(void* (*)(void*), void*, pthread_t*) {
    return -1;
}

class CameraAudio : public ::testing::Test {
protected:
    void SetUp() override {
        fakelink::Reset();
        if (!fakelink::IsInitialized()) {
            JQP2P_INIT_ENTRY entry{};
            std::strcpy(entry.szDidPrefix, "TEST");
            JQP2P_Initialize(&entry, 1);
        }
        audiotest::Install();
        audiotest::Output().Clear();
        FakeInput::CanStart() = true;
        FakeInput::FailsWith() = BRQInputStart::CannotOpen;
        BRQSetAudioWorkerStarter(nullptr);
        ClearStatuses();
        cam = std::make_unique<QBRQCamera>(kDid, "admin", "secret");
        QObject::connect(
            cam.get(), &QBRQCamera::signal_audioStatusChanged, cam.get(),
            [this](int s) {
                std::lock_guard<std::mutex> hold(lock);
                sound.push_back(s);
            },
            Qt::DirectConnection);
        QObject::connect(
            cam.get(), &QBRQCamera::signal_talkStatusChanged, cam.get(),
            [this](int s) {
                std::lock_guard<std::mutex> hold(lock);
                talk.push_back(s);
            },
            Qt::DirectConnection);
        QObject::connect(
            cam.get(), &QBRQCamera::signal_talkRequestStatusChanged, cam.get(),
            [this](const QString&, int request, int status) {
                std::lock_guard<std::mutex> hold(lock);
                answers.emplace_back(request, status);
            },
            Qt::DirectConnection);
    }
    void TearDown() override {
        cam.reset();
        BRQSetAudioWorkerStarter(nullptr);
        fakelink::Reset();
    }

    // Connected through the fake link with the sound codec and series given.
    void Connect(int audioCodec, int series) {
        JQP2P_AV_PARAMETER av{};
        av.nVideoCodec = JQP2P_CODEC_H264;
        av.nAudioCodec = static_cast<int32_t>(audioCodec);
        fakelink::SetAVParameter(av, 0);
        fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
        cam->ConnectToDevice();
        ASSERT_TRUE(WaitFor([&] { return cam->GetCameraStatus() == JQP2P_STATUS_CONNECTED; }, 30000));
        ASSERT_TRUE(fakelink::WaitIdle(kDid, 30000, [] { QCoreApplication::processEvents(); }));
        Peer::SetAudioCodec(*cam, audioCodec);
        Peer::SetSeries(*cam, series);
    }
    // What the live video pane does first: the link takes sound and talk only with live video.
    void LiveVideoOn() {
        char did[64];
        std::strcpy(did, kDid);
        ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_VIDEO, nullptr, 0), 0);
    }
    void Answer(uint8_t result) {
        const char byte = static_cast<char>(result);
        ASSERT_TRUE(fakelink::DeliverAnswer(kDid, JQP2P_MSG_START_TALK_RESP, &byte, 1));
        ASSERT_TRUE(fakelink::WaitIdle(kDid, 30000, [] { QCoreApplication::processEvents(); }));
        QCoreApplication::processEvents();
    }
    // Granted talk: the request, the answer, the queued start of capture and worker.
    void Grant() {
        ASSERT_EQ(cam->StartTalk(), 0);
        Answer(0);
        ASSERT_TRUE(WaitFor([&] { return TalkStatuses().size() >= 1; }, 30000));
        ASSERT_EQ(TalkStatuses(), std::vector<int>{2});
        ASSERT_EQ(FakeInput::Instances().size(), 1u);
    }
    void Feed(const std::vector<char>& pcm, size_t chunk) {
        ASSERT_EQ(FakeInput::Instances().size(), 1u);
        for (size_t at = 0; at < pcm.size(); at += chunk)
            FakeInput::Instances().back()->Feed(
                QByteArray(pcm.data() + at, static_cast<int>(std::min(chunk, pcm.size() - at))));
    }
    void DeliverSound(uint32_t codec, const std::vector<char>& payload, size_t frameBytes) {
        for (size_t at = 0; at < payload.size(); at += frameBytes) {
            BRQ_STREAM_HEAD head{};
            head.nCodec = codec;
            head.nLen = static_cast<uint32_t>(std::min(frameBytes, payload.size() - at));
            ASSERT_TRUE(fakelink::DeliverFrame(kDid, head, payload.data() + at, head.nLen));
        }
        ASSERT_TRUE(fakelink::WaitIdle(kDid, 30000));
    }
    std::vector<int> Sound() {
        std::lock_guard<std::mutex> hold(lock);
        return sound;
    }
    std::vector<int> TalkStatuses() {
        std::lock_guard<std::mutex> hold(lock);
        return talk;
    }
    // What the pane hears of each talk request: (request status, talk status).
    std::vector<std::pair<int, int>> TalkAnswers() {
        std::lock_guard<std::mutex> hold(lock);
        return answers;
    }
    void ClearStatuses() {
        std::lock_guard<std::mutex> hold(lock);
        sound.clear();
        talk.clear();
        answers.clear();
    }
    std::vector<fakelink::Call> TalkData() { return fakelink::Calls(fakelink::Call::SendTalkData); }

    std::unique_ptr<QBRQCamera> cam;
    std::mutex lock;
    std::vector<int> sound;
    std::vector<int> talk;
    std::vector<std::pair<int, int>> answers;
};

// ---- live sound ----

TEST_F(CameraAudio, StartRefusedWhenNotConnectedOrWithoutLiveVideo) {
    EXPECT_EQ(cam->StartAudio(), -6);
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_START_AUDIO), 0u);
    EXPECT_TRUE(Sound().empty());

    Connect(JQP2P_CODEC_G711, 0x21);
    EXPECT_EQ(cam->StartAudio(), -206);
    EXPECT_TRUE(Sound().empty());
    EXPECT_EQ(Peer::SoundRing(*cam), nullptr);
    EXPECT_FALSE(Peer::SoundWorker(*cam));
    EXPECT_EQ(cam->GetAudioStatus(), 5);
}

TEST_F(CameraAudio, G711FromTheLinkReachesTheOutputAsFfmpegDecodesIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string alaw = dir.filePath("tone.alaw").toStdString();
    const std::string pcm = dir.filePath("tone.pcm").toStdString();
    const std::string ff = std::string(JQ_FFMPEG) + " -hide_banner -loglevel error -nostdin -y ";
    // 1.28 s at 8000 Hz: 10240 A-law bytes, 20480 PCM bytes, 16 blocks of 1280.
    ASSERT_EQ(
        Shell(ff + "-f lavfi -i 'sine=frequency=440:sample_rate=8000:duration=1.28' -ac 1 -f alaw '" + alaw + "'"), 0);
    ASSERT_EQ(Shell(ff + "-f alaw -ar 8000 -ac 1 -i '" + alaw + "' -f s16le '" + pcm + "'"), 0);
    const std::vector<char> coded = ReadAll(QString::fromStdString(alaw));
    const std::vector<char> expected = ReadAll(QString::fromStdString(pcm));
    ASSERT_EQ(coded.size(), 10240u);
    ASSERT_EQ(expected.size(), 20480u);

    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    EXPECT_EQ(cam->StartAudio(), 1);
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_START_AUDIO), 2u);
    ASSERT_TRUE(WaitFor([&] { return Sound().size() >= 2; }, 30000));
    EXPECT_EQ(Sound(), (std::vector<int>{2, 2}));
    EXPECT_EQ(cam->GetAudioStatus(), 2);

    DeliverSound(JQP2P_CODEC_G711, coded, 320);
    auto& out = audiotest::Output();
    ASSERT_TRUE(out.WaitFor([&] { return out.bytes.size() >= expected.size(); }, 30000));
    {
        std::lock_guard<std::mutex> hold(out.lock);
        EXPECT_EQ(out.openedRates, std::vector<int>{8000});
        EXPECT_TRUE(out.bytes == expected) << "PCM differs from ffmpeg's decode";
        EXPECT_EQ(out.writeSizes, std::vector<int64_t>(16, 1280));
    }

    EXPECT_EQ(cam->StopAudio(), 1);
    EXPECT_EQ(Sound(), (std::vector<int>{2, 2, 3, 5, 5}));
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_AUDIO), 2u);
    EXPECT_EQ(Peer::SoundRing(*cam), nullptr);
    EXPECT_FALSE(Peer::SoundWorker(*cam));
    EXPECT_EQ(cam->GetAudioStatus(), 5);
    std::lock_guard<std::mutex> hold(out.lock);
    EXPECT_EQ(out.closes, 1);
}

TEST_F(CameraAudio, OutputRateFollowsTheSeries) {
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    const struct {
        int series;
        int rate;
    } cases[] = {{0x31, 16000}, {0x30, 16000}, {0x21, 8000}, {0xFF, 8000}};
    for (const auto& c : cases) {
        audiotest::Output().Clear();
        Peer::SetSeries(*cam, c.series);
        ASSERT_EQ(cam->StartAudio(), 1);
        auto& out = audiotest::Output();
        ASSERT_TRUE(out.WaitFor([&] { return !out.openedRates.empty(); }, 30000));
        EXPECT_EQ(cam->StopAudio(), 1);
        std::lock_guard<std::mutex> hold(out.lock);
        EXPECT_EQ(out.openedRates, std::vector<int>{c.rate}) << c.series;
    }
}

TEST_F(CameraAudio, SecondStartKeepsTheOneWorkerAndStopWhileStoppedLeavesStopping) {
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    EXPECT_EQ(cam->StopAudio(), 0);
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_AUDIO), 2u);
    EXPECT_EQ(Sound(), std::vector<int>{3});
    EXPECT_EQ(Peer::AudioStatus(*cam), 3);

    ClearStatuses();
    ASSERT_EQ(cam->StartAudio(), 1);
    ASSERT_TRUE(WaitFor([&] { return Sound().size() >= 2; }, 30000));
    EXPECT_EQ(cam->StartAudio(), 0);
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_START_AUDIO), 4u);
    EXPECT_EQ(Sound(), (std::vector<int>{2, 2}));
    EXPECT_EQ(Peer::SoundRunning(*cam), 1);
    {
        auto& out = audiotest::Output();
        std::lock_guard<std::mutex> hold(out.lock);
        EXPECT_EQ(out.openedRates.size(), 1u);
    }
    EXPECT_EQ(cam->StopAudio(), 1);
}

TEST_F(CameraAudio, NullOutputIsDrainedAndNeverWritten) {
    audiotest::Output().nullDevice = true;
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    ASSERT_EQ(cam->StartAudio(), 1);
    ASSERT_TRUE(WaitFor([&] { return Sound().size() >= 2; }, 30000));
    EXPECT_EQ(Sound(), (std::vector<int>{2, 2}));
    DeliverSound(JQP2P_CODEC_G711, std::vector<char>(6400, 0x55), 320);
    // 12 800 PCM bytes: ten whole blocks are taken and thrown away.
    EXPECT_TRUE(WaitFor([&] { return Peer::SoundRing(*cam)->GetStock() == 0; }, 30000));
    EXPECT_EQ(cam->StopAudio(), 1);
    EXPECT_EQ(Sound(), (std::vector<int>{2, 2, 3, 5, 5}));
    auto& out = audiotest::Output();
    std::lock_guard<std::mutex> hold(out.lock);
    EXPECT_EQ(out.openedRates.size(), 1u);
    EXPECT_EQ(out.writesWhileClosed, 0);
    EXPECT_TRUE(out.writeSizes.empty());
}

TEST_F(CameraAudio, WorkersThatCannotStartLeaveNothingBehind) {
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    BRQSetAudioWorkerStarter(&FailingStarter);

    EXPECT_EQ(cam->StartAudio(), 0);
    EXPECT_EQ(Sound(), std::vector<int>{5});
    EXPECT_EQ(cam->GetAudioStatus(), 5);
    EXPECT_EQ(Peer::SoundRing(*cam), nullptr);
    EXPECT_FALSE(Peer::SoundWorker(*cam));

    ASSERT_EQ(cam->StartTalk(), 0);
    Answer(0);
    ASSERT_TRUE(WaitFor([&] { return !TalkStatuses().empty(); }, 30000));
    EXPECT_EQ(TalkStatuses(), std::vector<int>{5});
    EXPECT_EQ(Peer::TalkRunning(*cam), 0);
    EXPECT_EQ(Peer::TalkRing(*cam), nullptr);
    EXPECT_FALSE(Peer::TalkWorker(*cam));
    EXPECT_FALSE(Peer::Recorder(*cam));
    EXPECT_TRUE(FakeInput::Instances().empty());
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_TALK), 1u) << "the granted talk is ended at the camera";

    // A later start with a working thread start runs normally.
    BRQSetAudioWorkerStarter(nullptr);
    ClearStatuses();
    EXPECT_EQ(cam->StartAudio(), 1);
    EXPECT_EQ(cam->StopAudio(), 1);
}

TEST_F(CameraAudio, RefusedRepeatStartEndsTheRunningSound) {
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    ASSERT_EQ(cam->StartAudio(), 1);
    ASSERT_TRUE(WaitFor([&] { return Sound().size() >= 2; }, 30000));
    // The link refuses sound now: the worker and its ring go, so a later start is not blocked.
    fakelink::SetResult(JQP2P_MSG_START_AUDIO, -203);
    EXPECT_EQ(cam->StartPlayAudioThread(), -203);
    EXPECT_EQ(Sound(), (std::vector<int>{2, 2, 5, 5}));
    EXPECT_EQ(Peer::SoundRunning(*cam), 0);
    EXPECT_EQ(Peer::SoundRing(*cam), nullptr);
    EXPECT_FALSE(Peer::SoundWorker(*cam));
    fakelink::ClearResult(JQP2P_MSG_START_AUDIO);
    EXPECT_EQ(cam->StartAudio(), 1);
    EXPECT_EQ(cam->StopAudio(), 1);
}

// ---- talk ----

TEST_F(CameraAudio, TalkBlocksAreDroppedWhileTheConnectionIsLost) {
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    Grant();
    Peer::SetConnectStatus(*cam, JQP2P_STATUS_CONNECT_TIMEOUT);
    Feed(std::vector<char>(3200, 0x22), 320);
    // The worker still takes the blocks, so the ring does not fill up, but sends none.
    EXPECT_TRUE(WaitFor([&] { return Peer::TalkRing(*cam)->GetStock() == 0; }, 30000));
    EXPECT_EQ(cam->StopTalk(), 1);  // joins the worker
    EXPECT_TRUE(TalkData().empty());
}

TEST_F(CameraAudio, TalkRequestNeedsConnectionAndLiveVideo) {
    EXPECT_EQ(cam->StartTalk(), -6);
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_START_TALK), 0u);
    Connect(JQP2P_CODEC_G711, 0x21);
    EXPECT_EQ(cam->StartTalk(), -206);
    LiveVideoOn();
    EXPECT_EQ(cam->StartTalk(), 0);
    EXPECT_TRUE(TalkStatuses().empty());

    // Busy: nothing starts and no talk status is announced.
    Answer(1);
    EXPECT_EQ(cam->GetTalkRequestStatus(), 1);
    EXPECT_FALSE(Peer::Recorder(*cam));
    EXPECT_EQ(Peer::TalkRing(*cam), nullptr);
    EXPECT_TRUE(TalkStatuses().empty());
    EXPECT_EQ(Peer::TalkStatus(*cam), 5);

    // Stop while not talking.
    EXPECT_EQ(cam->StopTalk(), 0);
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_TALK), 1u);
    EXPECT_EQ(TalkStatuses(), std::vector<int>{3});
    EXPECT_EQ(Peer::TalkStatus(*cam), 3);
}

// Talk stopped before the camera's grant came: the grant is answered with a stop, no microphone
// opens, and a later reconnection does not ask for talk again.
TEST_F(CameraAudio, AGrantAfterTheStopOpensNothing) {
    Connect(JQP2P_CODEC_G711, 0x21);
    ASSERT_EQ(cam->StartVideo(), 1);
    ASSERT_EQ(cam->StartTalk(), 0);
    EXPECT_EQ(cam->StopTalk(), 0);
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_TALK), 1u);
    Answer(0);
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_TALK), 2u);
    EXPECT_TRUE(FakeInput::Instances().empty());
    EXPECT_FALSE(Peer::TalkWorker(*cam));
    EXPECT_EQ(Peer::TalkRing(*cam), nullptr);
    EXPECT_EQ(TalkStatuses(), std::vector<int>{3});

    const size_t requests = fakelink::CountSendMsg(JQP2P_MSG_START_TALK);
    ASSERT_TRUE(fakelink::DeliverStatus(kDid, JQP2P_STATUS_DISCONNECTED));
    ASSERT_TRUE(fakelink::DeliverStatus(kDid, JQP2P_STATUS_CONNECTED));
    ASSERT_TRUE(fakelink::WaitIdle(kDid, 5000, [] { QCoreApplication::processEvents(); }));
    EXPECT_GE(fakelink::CountSendMsg(JQP2P_MSG_START_VIDEO), 3u);
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_START_TALK), requests);
    EXPECT_TRUE(TalkData().empty());
    EXPECT_EQ(cam->StopVideo(), 1);
}

// The grant came while talk was wanted, but the user stopped before its queued start ran.
TEST_F(CameraAudio, AGrantQueuedBeforeTheStopOpensNothing) {
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    ASSERT_EQ(cam->StartTalk(), 0);
    const char granted = 0;
    ASSERT_TRUE(fakelink::DeliverAnswer(kDid, JQP2P_MSG_START_TALK_RESP, &granted, 1));
    ASSERT_TRUE(fakelink::WaitIdle(kDid, 5000));  // handled, its start still queued here
    EXPECT_EQ(cam->StopTalk(), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(FakeInput::Instances().empty());
    EXPECT_FALSE(Peer::TalkWorker(*cam));
    EXPECT_EQ(Peer::TalkStatus(*cam), 3);
    // A new press talks as before.
    ClearStatuses();
    Grant();
    EXPECT_EQ(cam->StopTalk(), 1);
}

TEST_F(CameraAudio, TalkFramesPerCodecWithTheirTimeStamps) {
    const struct {
        int codec;
        int kind;
        int series;
        int rate;
        int block;
        unsigned frame;
    } cases[] = {{JQP2P_CODEC_ADPCM, JQAUDIO_ADPCM, 0x21, 8000, 1024, 256},
                 {JQP2P_CODEC_G726, JQAUDIO_G726, 0xFF, 8000, 960, 120},
                 {JQP2P_CODEC_G711, JQAUDIO_G711A, 0x20, 8000, 320, 160}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "codec 0x" << std::hex << c.codec);
        TearDown();
        SetUp();
        Connect(c.codec, c.series);
        LiveVideoOn();
        Grant();
        EXPECT_EQ(FakeInput::Instances().back()->rate, c.rate);
        EXPECT_EQ(cam->GetTalkStatus(), 2);

        const std::vector<char> pcm = Sine(c.rate, c.block * 2, 300.0);  // four blocks
        const uint64_t before = NowStamp();
        Feed(pcm, 700);  // the ring recuts capture blocks into codec blocks
        ASSERT_TRUE(WaitFor([&] { return TalkData().size() >= 4; }, 30000));
        const uint64_t after = NowStamp();
        EXPECT_EQ(Peer::TalkCodec(*cam), c.codec);
        EXPECT_EQ(cam->StopTalk(), 1);

        // The same blocks through a fresh encoder of the kind.
        AudioManagerTool* reference = nullptr;
        ASSERT_EQ(JQAudio_Create(c.kind, &reference), 1);
        const std::vector<fakelink::Call> sent = TalkData();
        ASSERT_EQ(sent.size(), 4u);
        for (size_t i = 0; i < sent.size(); ++i) {
            std::vector<char> want(1024);
            unsigned wantLen = 1024;
            std::vector<char> block(pcm.begin() + static_cast<long>(i) * c.block,
                                    pcm.begin() + static_cast<long>(i + 1) * c.block);
            ASSERT_EQ(JQAudio_Encode(reference, block.data(), c.block, want.data(), &wantLen), 1);
            want.resize(wantLen);
            EXPECT_EQ(sent[i].did, kDid);
            EXPECT_EQ(sent[i].bytes.size(), c.frame);
            EXPECT_TRUE(sent[i].bytes == want) << "frame " << i;
            EXPECT_EQ(sent[i].timestamp >> 32, 0u);
            if (after >= before) {  // no wrap of the 32-bit clock in between
                EXPECT_GE(sent[i].timestamp, before);
                EXPECT_LE(sent[i].timestamp, after);
            }
        }
        JQAudio_Destroy(&reference);
        EXPECT_EQ(TalkStatuses(), (std::vector<int>{2, 3, 5}));
        EXPECT_EQ(Peer::TalkRing(*cam), nullptr);
        EXPECT_FALSE(Peer::TalkWorker(*cam));
        EXPECT_FALSE(Peer::Recorder(*cam));
        EXPECT_TRUE(FakeInput::Instances().empty());
        // 0x117 leaves before the local stop.
        const std::vector<fakelink::Call> all = fakelink::Calls();
        EXPECT_TRUE(all.back().kind == fakelink::Call::SendMsg && all.back().msg == JQP2P_MSG_STOP_TALK);
    }
}

TEST_F(CameraAudio, AacTalkFramesAreReadAsAac) {
    Connect(JQP2P_CODEC_AAC, 0x31);
    LiveVideoOn();
    Grant();
    EXPECT_EQ(FakeInput::Instances().back()->rate, 16000);
    const std::vector<char> pcm = Sine(16000, 512 * 24, 440.0);  // 24 blocks of 1024 bytes
    Feed(pcm, 1024);
    ASSERT_TRUE(WaitFor([&] { return TalkData().size() >= 6; }, 30000));
    EXPECT_EQ(cam->StopTalk(), 1);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("talk.aac");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const std::vector<fakelink::Call> sent = TalkData();
    EXPECT_LE(sent.size(), 12u);  // about one frame per two blocks
    for (const fakelink::Call& call : sent) {
        ASSERT_GE(call.bytes.size(), 7u);
        EXPECT_LE(call.bytes.size(), 1031u);
        EXPECT_EQ(static_cast<uint8_t>(call.bytes[0]), 0xFF);
        EXPECT_EQ(static_cast<uint8_t>(call.bytes[1]) & 0xF0, 0xF0);
        // The ADTS frame length covers the whole talk frame.
        const unsigned len = ((static_cast<uint8_t>(call.bytes[3]) & 3u) << 11) |
                             (static_cast<unsigned>(static_cast<uint8_t>(call.bytes[4])) << 3) |
                             (static_cast<uint8_t>(call.bytes[5]) >> 5);
        EXPECT_EQ(len, call.bytes.size());
        f.write(call.bytes.data(), static_cast<qint64>(call.bytes.size()));
    }
    f.close();
    const std::string probe = Output(std::string(JQ_FFPROBE) +
                                     " -v error -select_streams a:0 -show_entries stream=codec_name,sample_rate"
                                     " -of default=nw=1 '" +
                                     path.toStdString() + "'");
    EXPECT_NE(probe.find("codec_name=aac"), std::string::npos) << probe;
    EXPECT_NE(probe.find("sample_rate=16000"), std::string::npos) << probe;
}

// A second start while talk runs (a reconnection asks again; product 0x0100 answers it busy at
// once) is refused: the talk that runs goes on and its blocks still reach the link. A second grant
// announces 2 again. Only a stop ends the talk.
TEST_F(CameraAudio, ARefusedSecondStartLeavesTheRunningTalkAlone) {
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    Grant();
    const std::vector<char> pcm(640, 0x11);  // two G.711 blocks
    Feed(pcm, 320);
    ASSERT_TRUE(WaitFor([&] { return TalkData().size() >= 2; }, 30000));
    size_t sent = 2;
    for (uint8_t refusal : {uint8_t{1}, uint8_t{2}, uint8_t{3}, uint8_t{0}}) {
        SCOPED_TRACE(int{refusal});
        ASSERT_EQ(cam->RequestTheTalkStream(), 0);
        Answer(refusal);
        EXPECT_EQ(cam->GetTalkRequestStatus(), 0);
        EXPECT_EQ(cam->GetTalkStatus(), 2);
        Feed(pcm, 320);
        sent += 2;
        ASSERT_TRUE(WaitFor([&] { return TalkData().size() >= sent; }, 30000)) << TalkData().size();
    }
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_TALK), 0u);
    ASSERT_TRUE(WaitFor([&] { return TalkStatuses().size() >= 2; }, 30000));
    EXPECT_EQ(TalkStatuses(), (std::vector<int>{2, 2}));
    EXPECT_EQ(cam->StopTalk(), 1);
    EXPECT_EQ(TalkData().size(), sent);
}

TEST_F(CameraAudio, FullTalkRingIsEmptiedForTheNewestBlock) {
    // Codec still unknown: the worker runs, takes nothing and sends nothing.
    Connect(0, 0x21);
    LiveVideoOn();
    Grant();
    QBRQCCircleBuf* ring = Peer::TalkRing(*cam);
    ASSERT_NE(ring, nullptr);
    std::vector<char> backlog(1048000, 'o');
    ASSERT_EQ(ring->Write(backlog.data(), 1048000), 1048000);
    std::vector<char> block(1024);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 7);
    Feed(block, 1024);
    ASSERT_EQ(ring->GetStock(), 1024u);
    std::vector<char> back(1024);
    ASSERT_EQ(ring->ReadByPeer(back.data(), 1024), 1024);
    EXPECT_EQ(back, block);
    EXPECT_EQ(cam->StopTalk(), 1);
    EXPECT_TRUE(TalkData().empty());
}

// The camera grants talk and the microphone cannot start (no sound input; one in use elsewhere or
// refused): the talk ends at the camera (its stop goes out after the grant), the reason is kept
// for the pane, and nothing of the talk is left. A grant still on its way opens nothing; the next
// start asks again and talks.
TEST_F(CameraAudio, AMicrophoneThatCannotStartAfterTheGrantEndsTheTalk) {
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    const struct {
        BRQInputStart input;
        brq::TalkFailure why;
    } cases[] = {{BRQInputStart::NoDevice, brq::TalkFailure::NoMicrophone},
                 {BRQInputStart::CannotOpen, brq::TalkFailure::MicrophoneUnusable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.input));
        ClearStatuses();
        const size_t stops = fakelink::CountSendMsg(JQP2P_MSG_STOP_TALK);
        const size_t starts = fakelink::CountSendMsg(JQP2P_MSG_START_TALK);
        FakeInput::CanStart() = false;
        FakeInput::FailsWith() = c.input;
        ASSERT_EQ(cam->StartTalk(), 0);
        Answer(0);
        ASSERT_TRUE(fakelink::WaitForCallCount(fakelink::Call::SendMsg, JQP2P_MSG_STOP_TALK, stops + 1, 30000))
            << "no stop after the grant";
        const std::vector<fakelink::Call> sent = fakelink::Calls(fakelink::Call::SendMsg);
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(sent[sent.size() - 2].msg, JQP2P_MSG_START_TALK);
        EXPECT_EQ(sent.back().msg, JQP2P_MSG_STOP_TALK);
        EXPECT_EQ(cam->GetTalkFailure(), static_cast<int>(c.why));
        EXPECT_EQ(cam->GetTalkStatus(), 5);
        EXPECT_EQ(cam->GetTalkRequestStatus(), 0);
        EXPECT_EQ(TalkAnswers(), (std::vector<std::pair<int, int>>{{0, 5}}));
        EXPECT_TRUE(TalkStatuses().empty());
        EXPECT_EQ(Peer::TalkRunning(*cam), 0);
        EXPECT_EQ(Peer::TalkRing(*cam), nullptr);
        EXPECT_FALSE(Peer::Recorder(*cam));
        EXPECT_TRUE(FakeInput::Instances().empty());

        // A second grant of that request: nobody wants it, so it is closed again.
        Answer(0);
        EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_TALK), stops + 2);
        EXPECT_TRUE(FakeInput::Instances().empty());

        FakeInput::CanStart() = true;
        ClearStatuses();
        Grant();
        EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_START_TALK), starts + 2);
        EXPECT_EQ(cam->GetTalkFailure(), 0);
        const size_t talked = TalkData().size();
        Feed(std::vector<char>(640, 0x11), 320);
        ASSERT_TRUE(WaitFor([&] { return TalkData().size() >= talked + 2; }, 30000));
        EXPECT_EQ(cam->StopTalk(), 1);
    }
}

// The link refuses the talk sound as talk not started while the session talks on a granted
// channel: the link has ended the talk (it asked the camera again after a lost session and the
// camera refused). The session's talk ends too, with the refusal set aside as its request status,
// and without a stop, since the camera's talk is not ours; the next start asks again.
TEST_F(CameraAudio, ATalkTheLinkHasEndedEndsInTheSession) {
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    const std::vector<char> pcm(640, 0x11);  // two G.711 blocks
    const struct {
        int refusal;  // the answer to the reconnection's request, -1 none came
        int reported;
    } cases[] = {{1, 1}, {2, 2}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        ClearStatuses();
        fakelink::SetTalkDataResult(0);
        Grant();
        const size_t talked = TalkData().size();
        Feed(pcm, 320);
        ASSERT_TRUE(WaitFor([&] { return TalkData().size() >= talked + 2; }, 30000));
        const size_t stops = fakelink::CountSendMsg(JQP2P_MSG_STOP_TALK);
        if (c.refusal >= 0) {
            ASSERT_EQ(cam->RequestTheTalkStream(), 0);
            Answer(static_cast<uint8_t>(c.refusal));
            EXPECT_EQ(cam->GetTalkStatus(), 2) << "a refused second start alone ends nothing";
        }
        fakelink::SetTalkDataResult(ERR_JQP2P_TALK_NOT_STARTED);
        Feed(pcm, 320);
        ASSERT_TRUE(WaitFor([&] { return cam->GetTalkStatus() == 5; }, 30000));
        EXPECT_EQ(cam->GetTalkRequestStatus(), c.reported);
        EXPECT_EQ(TalkStatuses(), (std::vector<int>{2, 3, 5}));
        ASSERT_FALSE(TalkAnswers().empty());
        EXPECT_EQ(TalkAnswers().back(), std::make_pair(c.reported, 5));
        EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_TALK), stops) << "no stop";
        EXPECT_TRUE(FakeInput::Instances().empty()) << "the microphone is closed";
        EXPECT_EQ(Peer::TalkRing(*cam), nullptr);
        EXPECT_EQ(cam->StopTalk(), 0);
    }
}

// The link ends its talk at the refusal before it hands the refusal on, so the talk worker may find
// the talk ended first, and the refusal then reaches the session while the session ends its talk:
// as that end begins (the worker still runs) or as it is done. Either way the refusal is the
// request status the pane hears last.
TEST_F(CameraAudio, ARefusalThatComesWhileTheSessionEndsTheLostTalkIsItsReason) {
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    const std::vector<char> pcm(640, 0x11);  // two G.711 blocks
    for (const int at : {BRQ_MEDIA_STATUS_STOPPING, BRQ_MEDIA_STATUS_STOPPED}) {
        SCOPED_TRACE(at);
        ClearStatuses();
        fakelink::SetTalkDataResult(0);
        Grant();
        const size_t talked = TalkData().size();
        Feed(pcm, 320);
        ASSERT_TRUE(WaitFor([&] { return TalkData().size() >= talked + 2; }, 30000));
        ASSERT_EQ(cam->RequestTheTalkStream(), 0);
        // The link's message thread hands the refusal on at that moment of the session's end, and
        // the GUI thread goes on once it has been handled.
        bool delivered = false;
        const QMetaObject::Connection hook = QObject::connect(
            cam.get(), &QBRQCamera::signal_talkStatusChanged, cam.get(),
            [&](int s) {
                if (s != at || delivered) return;
                delivered = true;
                const char busy = brq::kTalkRequestBusy;
                EXPECT_TRUE(fakelink::DeliverAnswer(kDid, JQP2P_MSG_START_TALK_RESP, &busy, 1));
                EXPECT_TRUE(fakelink::WaitIdle(kDid, 30000));
            },
            Qt::DirectConnection);
        fakelink::SetTalkDataResult(ERR_JQP2P_TALK_NOT_STARTED);
        Feed(pcm, 320);
        ASSERT_TRUE(WaitFor([&] { return cam->GetTalkStatus() == 5; }, 30000));
        QObject::disconnect(hook);
        EXPECT_TRUE(delivered);
        EXPECT_EQ(cam->GetTalkRequestStatus(), brq::kTalkRequestBusy);
        EXPECT_EQ(TalkAnswers().back(), std::make_pair(int{brq::kTalkRequestBusy}, 5));
        EXPECT_TRUE(FakeInput::Instances().empty()) << "the microphone is closed";
        EXPECT_EQ(cam->StopTalk(), 0);
    }
}

// The link refused the sound of a talk the user was stopping: that finding does not end the next
// talk, which starts before it reaches the GUI thread.
TEST_F(CameraAudio, ALinksRefusalOfAStoppedTalkLeavesTheNextOneAlone) {
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    Grant();
    fakelink::SetTalkDataResult(ERR_JQP2P_TALK_NOT_STARTED);
    Feed(std::vector<char>(320, 0x11), 320);
    // Waits without serving the GUI thread's events: the worker's finding stays queued.
    ASSERT_TRUE(fakelink::WaitForCallCount(fakelink::Call::SendTalkData, -1, 1, 30000));
    EXPECT_EQ(cam->StopTalk(), 1);
    fakelink::SetTalkDataResult(0);
    // The next talk starts before the finding is served (as a grant's start would).
    ASSERT_EQ(cam->StartTalk(), 0);
    ASSERT_EQ(cam->StartTalkThread(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(cam->GetTalkStatus(), 2);
    Feed(std::vector<char>(320, 0x11), 320);
    ASSERT_TRUE(WaitFor([&] { return TalkData().size() >= 2; }, 30000));
    EXPECT_EQ(cam->GetTalkStatus(), 2);
    EXPECT_EQ(cam->StopTalk(), 1);
}

// The Qt input over a capture device that offers 2 GiB at once, as one that is not paced does:
// every pass of the input takes 64 KiB in pieces of at most 4 KiB, the talk ring never holds more
// than its 1 MiB, the worker sends the sound on, and the process's memory stays where it was.
TEST_F(CameraAudio, AnInputThatOffersFarMoreThanATalkBlockCostsOnePiece) {
    audiotest::UnpacedDevice device(int64_t{1} << 31);
    audiotest::UnpacedInput::Device() = &device;
    audiotest::InstallUnpaced();
    // Whatever fails below, the input that reads the device goes before the device.
    struct TalkStoppedFirst {
        QBRQCamera* camera;
        ~TalkStoppedFirst() {
            camera->StopTalk();
            audiotest::UnpacedInput::Device() = nullptr;
        }
    } stoppedFirst{cam.get()};
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    ASSERT_EQ(cam->StartTalk(), 0);
    Answer(0);
    ASSERT_TRUE(WaitFor([&] { return cam->GetTalkStatus() == 2; }, 30000));
    ASSERT_TRUE(Peer::Recorder(*cam));
    int64_t largestBlock = 0;
    QObject::connect(Peer::RecorderObject(*cam), &QBRQAudioRecorder::signal_readyReadAudioData, cam.get(),
                     [&](const char*, qint64 n) { largestBlock = std::max<int64_t>(largestBlock, n); });
    const int64_t before = ResidentBytes();
    int64_t most = before;
    const int passes = 64;  // 4 MiB: the ring overflows four times
    for (int pass = 1; pass <= passes; ++pass) {
        device.Announce();
        ASSERT_EQ(device.taken, int64_t{pass} * BRQPcmReader::kPassBytes);
        ASSERT_LE(Peer::TalkRing(*cam)->GetStock(), static_cast<unsigned>(brq::kSoundRingBytes));
        most = std::max(most, ResidentBytes());
    }
    EXPECT_LE(device.largestRead, BRQPcmReader::kPieceBytes);
    EXPECT_GT(largestBlock, 0);
    EXPECT_LE(largestBlock, BRQPcmReader::kPieceBytes);
    EXPECT_LT(most - before, int64_t{64} << 20) << "resident memory grew by " << (most - before) << " bytes";
    ASSERT_TRUE(WaitFor([&] { return !TalkData().empty(); }, 30000));
    EXPECT_EQ(cam->StopTalk(), 1);
}

TEST_F(CameraAudio, TeardownWhileSoundAndTalkRun) {
    Connect(JQP2P_CODEC_G711, 0x21);
    LiveVideoOn();
    ASSERT_EQ(cam->StartAudio(), 1);
    Grant();
    for (int i = 0; i < 20; ++i) {
        BRQ_STREAM_HEAD head{};
        head.nCodec = JQP2P_CODEC_G711;
        head.nLen = 320;
        std::vector<char> payload(320, static_cast<char>(i));
        fakelink::DeliverFrame(kDid, head, payload.data(), 320);
        Feed(std::vector<char>(320, static_cast<char>(i)), 320);
    }
    cam.reset();  // link closed first, then sound and talk stopped and joined
    EXPECT_TRUE(FakeInput::Instances().empty());
    auto& out = audiotest::Output();
    std::lock_guard<std::mutex> hold(out.lock);
    EXPECT_EQ(out.closes, 1);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
