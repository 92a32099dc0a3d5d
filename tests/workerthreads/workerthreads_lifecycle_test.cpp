// Two hundred rounds of start, stop and destroy for each worker thread while data flows: a
// producer thread feeds the video and sound threads, the microphone double feeds the talk thread.
// A round ends in one of three ways: stop then destroy, destroy while running, or stop, start
// again and destroy. Run under the address and thread checkers, a hang, a leak or a race fails.

#include <gtest/gtest.h>

#include <QByteArray>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "brqaudiodevice.h"
#include "brqdirectonly.h"
#include "fakeaudiodevices.h"
#include "h264split.h"
#include "mediafixtures.h"
#include "qbrqplayaudiothread.h"
#include "qbrqplayvideothread.h"
#include "qbrqtalkthread.h"
#include "workerthreadstest.h"

namespace {

using workertest::Frame;

constexpr int kRounds = 200;

// A producer on its own thread that calls feed until it is told to end.
class Producer {
public:
    explicit Producer(std::function<void()> feed)
        : worker_([this, feed] {
              while (!end_.load()) feed();
          }) {}
    ~Producer() { End(); }
    void End() {
        end_.store(true);
        if (worker_.joinable()) worker_.join();
    }

private:
    std::atomic<bool> end_{false};
    std::thread worker_;
};

// Ends a round: the thread is stopped (and started again) while the producer still feeds it, or
// destroyed running; the producer always ends before the thread goes.
template <class T>
void EndRound(std::unique_ptr<T>& t, const std::function<void()>& endFeeding, int round) {
    switch (round % 3) {
    case 0:
        EXPECT_EQ(t->StopThread(), 1);
        endFeeding();
        break;
    case 1: endFeeding(); break;
    default:
        EXPECT_EQ(t->StopThread(), 1);
        EXPECT_TRUE(t->StartThread());
        endFeeding();
        break;
    }
    t.reset();
}

class WorkerLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        audiotest::Install();
        audiotest::FakeInput::CanStart() = true;
    }
    void TearDown() override { BRQSetAudioDeviceFactories(nullptr, nullptr); }
};

TEST_F(WorkerLifecycle, VideoThread) {
    const std::unique_ptr<QBRQCamera> cam = workertest::MakeCamera(0xFF);
    const std::vector<jqtest::Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    ASSERT_GE(aus.size(), 4u);
    std::vector<std::vector<char>> frames;
    for (size_t i = 0; i < 4; ++i)
        frames.push_back(Frame(JQP2P_CODEC_H264, aus[i].data(), aus[i].size(), uint32_t(i), i == 0 ? 0 : 1));
    std::atomic<int> pictures{0};
    for (int round = 0; round < kRounds; ++round) {
        auto t = std::make_unique<QBRQPlayVideoThread>(workertest::kDid, cam.get());
        std::atomic<int> taken{0};
        brq::ConnectDirect(t.get(), &QBRQPlayVideoThread::signal_ReceiveOneVideoFrameData, t.get(),
                           [&taken](QString, const char*, int, int, int, int) { ++taken; });
        brq::ConnectDirect(t.get(), &QBRQPlayVideoThread::signal_ReceiveOneQImageNotify, t.get(),
                           [&pictures](QString, const QImage* image, int) {
                               if (!image->isNull()) ++pictures;
                           });
        ASSERT_TRUE(t->StartThread());
        QBRQPlayVideoThread* raw = t.get();
        int added = 0;
        // A camera's pace: the next frame once the worker has taken the one before.
        Producer producer([raw, &frames, &added, &taken] {
            if (taken.load() < added) {
                std::this_thread::yield();
                return;
            }
            const size_t next = static_cast<size_t>(added) % frames.size();
            if (next == 0) raw->ResetBuf();
            std::vector<char>& f = frames[next];
            if (raw->AddOneFrame(f.data(), static_cast<int>(f.size())) > 0)
                ++added;
            else
                std::this_thread::yield();
        });
        // Every few rounds the worker gets as far as a picture before the round ends.
        if (round % 10 == 0) {
            const int before = pictures.load();
            EXPECT_TRUE(jqtest::WaitFor([&] { return pictures.load() > before; }));
        }
        QCoreApplication::processEvents();
        const std::function<void()> endFeeding = [&producer] { producer.End(); };
        EndRound(t, endFeeding, round);
    }
    EXPECT_GE(pictures.load(), kRounds / 10);
}

TEST_F(WorkerLifecycle, SoundThread) {
    const std::unique_ptr<QBRQCamera> cam = workertest::MakeCamera(0xFF);
    const std::vector<char> payload(160, 0x2A);
    const std::vector<char> frame = Frame(JQP2P_CODEC_G711, payload.data(), payload.size());
    audiotest::Output().Clear();
    for (int round = 0; round < kRounds; ++round) {
        // Counted before the worker starts: on a busy machine it may play the whole round before
        // this thread runs again.
        const size_t before = [] {
            std::lock_guard<std::mutex> hold(audiotest::Output().lock);
            return audiotest::Output().bytes.size();
        }();
        auto t = std::make_unique<QBRQPlayAudioThread>(workertest::kDid, cam.get());
        t->CreateTheAuidoCodec();
        ASSERT_TRUE(t->StartThread());
        QBRQPlayAudioThread* raw = t.get();
        int fed = 0;
        // Two seconds of sound a round at most, as fast as the producer goes.
        Producer producer([raw, &frame, &fed] {
            if (fed >= 100) {
                std::this_thread::yield();
                return;
            }
            raw->AddOneAudioFrameData(frame.data(), static_cast<unsigned>(frame.size()));
            ++fed;
        });
        if (round % 10 == 0) {
            EXPECT_TRUE(
                audiotest::Output().WaitFor([before] { return audiotest::Output().bytes.size() > before; }, 10000));
        }
        const std::function<void()> endFeeding = [&producer] { producer.End(); };
        EndRound(t, endFeeding, round);
    }
    std::lock_guard<std::mutex> hold(audiotest::Output().lock);
    EXPECT_EQ(audiotest::Output().openedRates.size(), static_cast<size_t>(audiotest::Output().closes));
    EXPECT_EQ(audiotest::Output().writesWhileClosed, 0);
}

TEST_F(WorkerLifecycle, TalkThread) {
    const std::unique_ptr<QBRQCamera> cam = workertest::MakeCamera(0xFF, JQP2P_CODEC_G711);
    const QByteArray block(320, 0x11);
    for (int round = 0; round < kRounds; ++round) {
        auto t = std::make_unique<QBRQTalkThread>(workertest::kDid, cam.get());
        ASSERT_TRUE(t->StartThread());
        ASSERT_EQ(audiotest::FakeInput::Instances().size(), 1u);
        const size_t before = fakelink::Calls(fakelink::Call::SendTalkData).size();
        // The microphone lives on this thread: its blocks come between the steps of the round.
        for (int i = 0; i < 4; ++i) audiotest::FakeInput::Instances().back()->Feed(block);
        if (round % 10 == 0) {
            EXPECT_TRUE(fakelink::WaitForCallCount(fakelink::Call::SendTalkData, -1, before + 1, 10000));
        }
        // No producer thread here: the microphone is fed above.
        const std::function<void()> noFeeder = [] {};
        EndRound(t, noFeeder, round);
        EXPECT_TRUE(audiotest::FakeInput::Instances().empty());
        if (round % 50 == 49) fakelink::Reset();
    }
}

}  // namespace
