// The live video worker of the camera session on the fake device link: what a stalled GUI
// thread costs, and how the worker wakes and stops.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "answerstestsupport.h"
#include "brqdirectonly.h"
#include "h264split.h"
#include "mediafixtures.h"
#include "qbrqcamera.h"
#include "waitfor.h"

namespace {

using jqtest::kTestDid;
using SteadyClock = std::chrono::steady_clock;

struct Frame {
    jqtest::Bytes payload;
    bool key;
};

std::vector<Frame> ClipFrames(const char* path) {
    std::vector<Frame> frames;
    for (jqtest::Bytes& au : jqtest::SplitAccessUnits(jqtest::ReadFile(path))) {
        const int t = jqtest::FirstNalType(au);
        frames.push_back({std::move(au), t == 7 || t == 5});
    }
    return frames;
}

class LiveWorker : public ::testing::Test {
protected:
    void SetUp() override {
        fakelink::Reset();
        JQP2P_INIT_ENTRY entry{};
        std::strcpy(entry.szDidPrefix, "TEST");
        JQP2P_Initialize(&entry, 1);
        cam = std::make_unique<QBRQCamera>(kTestDid, "admin", "secret");
        gui = std::make_unique<QObject>();
        // Pictures are made only for receivers that ask: the pane stand-in takes them whole.
        cam->AskForLivePictures(gui.get(), QSize());
        // Runs on the worker: what the worker sends.
        QObject::connect(
            cam.get(), &QBRQCamera::signal_ReceiveOneQImageNotify, cam.get(),
            [this](QString, const QImage&, int) { ++emitted; }, Qt::DirectConnection);
        brq::ConnectDirect(cam.get(), &QBRQCamera::signal_ReceiveOneYUVDataFrameNotify, cam.get(),
                           [this](QString, const char*, int, int, int, int) {
                               std::lock_guard<std::mutex> l(mutex);
                               ++decoded;
                               changed.notify_all();
                           });
        // Runs on this (the GUI) thread: what a pane receives.
        QObject::connect(
            cam.get(), &QBRQCamera::signal_ReceiveOneQImageNotify, gui.get(),
            [this](QString, const QImage& image, int time) {
                ++delivered;
                lastTime = time;
                lastSize = image.size();
            },
            Qt::QueuedConnection);
    }
    void TearDown() override {
        cam.reset();
        fakelink::Reset();
    }

    void Connect() {
        JQP2P_AV_PARAMETER av{};
        av.nVideoCodec = JQP2P_CODEC_H264;
        av.nAudioCodec = JQP2P_CODEC_G711;
        fakelink::SetAVParameter(av, 0);
        fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
        cam->ConnectToDevice();
        ASSERT_TRUE(jqtest::WaitFor([&] { return cam->GetCameraStatus() == JQP2P_STATUS_CONNECTED; }, 30000));
        ASSERT_TRUE(fakelink::WaitIdle(kTestDid, 30000, [] { QCoreApplication::processEvents(); }));
    }

    void Deliver(const Frame& f, uint32_t time) {
        BRQ_STREAM_HEAD head{};
        head.nCodec = JQP2P_CODEC_H264;
        head.byFrameType = f.key ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
        head.nLen = static_cast<uint32_t>(f.payload.size());
        head.nTimestamp = time;
        ASSERT_TRUE(fakelink::DeliverFrame(kTestDid, head, f.payload.data(), head.nLen));
    }

    // Waits, without running this thread's events, until the worker has decoded n frames.
    bool WaitDecoded(int n, int timeoutMs) {
        std::unique_lock<std::mutex> l(mutex);
        return changed.wait_for(l, jqtest::Scaled(std::chrono::milliseconds(timeoutMs)), [&] { return decoded >= n; });
    }

    std::unique_ptr<QBRQCamera> cam;
    std::unique_ptr<QObject> gui;
    std::mutex mutex;
    std::condition_variable changed;
    int decoded = 0;
    std::atomic<int> emitted{0};
    int delivered = 0;
    int lastTime = -1;
    QSize lastSize;
};

}  // namespace

// A GUI thread that runs no events while a second of frames comes in holds one picture, not
// twenty; once it runs again it gets the newest picture.
TEST_F(LiveWorker, StalledGuiThreadHoldsOnePicture) {
    Connect();
    const std::vector<Frame> frames = ClipFrames(JQ_MEDIA_CLIP_SMALL);
    ASSERT_GE(frames.size(), 25u);
    ASSERT_EQ(cam->StartVideo(), 1);
    const int count = 25;
    const auto t0 = SteadyClock::now();
    for (int i = 0; i < count; ++i) {
        // The camera's own rate, so that the worker's pacing lets pictures go.
        std::this_thread::sleep_until(t0 + std::chrono::milliseconds(40 * i));
        Deliver(frames[static_cast<std::size_t>(i)], 40u * static_cast<uint32_t>(i));
        ASSERT_TRUE(WaitDecoded(i + 1, 5000)) << "frame " << i;
    }
    EXPECT_EQ(emitted.load(), 1);
    EXPECT_EQ(delivered, 0);

    ASSERT_TRUE(jqtest::WaitFor([&] { return lastTime == 40 * (count - 1); }, 30000)) << lastTime;
    EXPECT_LE(delivered, 3);
    EXPECT_EQ(lastSize, QSize(JQ_MEDIA_CLIP_SMALL_WIDTH, JQ_MEDIA_CLIP_SMALL_HEIGHT));
    EXPECT_EQ(cam->StopVideo(), 1);
}

// A stop returns while the worker waits for frames and while frames flow; a stop that hung
// would fail here instead of holding the test until its time-out.
TEST_F(LiveWorker, StopReturnsWhileIdleAndWhileStreaming) {
    Connect();
    const std::vector<Frame> frames = ClipFrames(JQ_MEDIA_CLIP_SMALL);
    ASSERT_FALSE(frames.empty());
    for (bool streaming : {false, true}) {
        ASSERT_EQ(cam->StartVideo(), 1);
        if (streaming) {
            for (int i = 0; i < 5; ++i) Deliver(frames[static_cast<std::size_t>(i)], 40u * static_cast<uint32_t>(i));
            ASSERT_TRUE(WaitDecoded(1, 5000));
        }
        auto stop = std::async(std::launch::async, [this] { return cam->StopVideo(); });
        if (stop.wait_for(jqtest::Scaled(std::chrono::milliseconds(10000))) != std::future_status::ready) {
            ADD_FAILURE() << "the stop did not return, streaming " << streaming;
            std::_Exit(1);
        }
        EXPECT_EQ(stop.get(), 1) << "streaming " << streaming;
        QCoreApplication::processEvents();
    }
}

// Pictures come from a small pool of buffers: one that a pane or snapshot still holds is never
// filled again, and the pool stays in use once pictures are let go.
TEST_F(LiveWorker, HeldPicturesKeepTheirPixels) {
    std::vector<QImage> held;
    std::vector<QImage> copies;
    // The slot's own receiver ends with the test, before the vectors it fills: pictures still
    // queued when the camera goes in TearDown reach nothing.
    QObject receiver;
    QObject::connect(
        cam.get(), &QBRQCamera::signal_ReceiveOneQImageNotify, &receiver,
        [&](QString, const QImage& image, int) {
            if (held.size() < 3) {
                held.push_back(image);
                copies.push_back(image.copy());
            }
        },
        Qt::QueuedConnection);
    Connect();
    const std::vector<Frame> frames = ClipFrames(JQ_MEDIA_CLIP_SMALL);
    ASSERT_GE(frames.size(), 30u);
    ASSERT_EQ(cam->StartVideo(), 1);
    // Frames at 25 a second (the clip again and again) until more pictures than the three held
    // ones came: a busy machine shows fewer pictures than frames. Then the last one's picture.
    const auto t0 = SteadyClock::now();
    int sent = 0;
    for (; sent < 30 || (delivered <= 3 && sent < 1500); ++sent) {
        while (SteadyClock::now() < t0 + std::chrono::milliseconds(40 * sent))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        Deliver(frames[static_cast<std::size_t>(sent) % frames.size()], 40u * static_cast<uint32_t>(sent));
    }
    const int last = 40 * (sent - 1);
    ASSERT_TRUE(jqtest::WaitFor([&] { return lastTime == last; }, 60000)) << lastTime;
    EXPECT_EQ(cam->StopVideo(), 1);
    ASSERT_EQ(held.size(), 3u);
    EXPECT_GT(delivered, 3);
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_TRUE(held[i] == copies[i]) << "picture " << i << " was written again";
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
