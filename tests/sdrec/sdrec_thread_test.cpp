// The stand-alone SD-card playback worker class: its thread against the controlling thread. The
// camera object it belongs to is never connected, so no other thread runs beside the worker.
#include "brqdirectonly.h"
#include "brqremoterecordvideothread.h"
#include "h264split.h"
#include "h264spsunit.h"
#include "jpegmaking.h"
#include "jpegreadtime.h"
#include "mediafixtures.h"
#include "qbrqcamera.h"
#include "uitest.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

class SdRecWorkerTest : public ::testing::Test {
protected:
    QBRQCamera camera{"SDRW-000001-ABCDE", "admin", "pw"};
};

TEST_F(SdRecWorkerTest, ARunningWorkerShowsA4KFrameAndItsStopReturns) {
    BRQRemoteRecordVideoThread worker(camera.m_strDID, &camera);
    QImage big(3840, 2160, QImage::Format_RGB888);
    big.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.save(&buffer, "JPEG", 30));
    std::vector<char> frame(sizeof(BRQ_STREAM_HEAD) + static_cast<size_t>(jpeg.size()));
    BRQ_STREAM_HEAD head{};
    head.nCodec = 1;
    head.nLen = static_cast<uint32_t>(jpeg.size());
    head.nTimestamp = 4200;
    std::memcpy(frame.data(), &head, sizeof(head));
    std::memcpy(frame.data() + sizeof(head), jpeg.constData(), static_cast<size_t>(jpeg.size()));
    // Only the head: the frame stays until its payload is whole.
    ASSERT_EQ(worker.AddOneFrame(frame.data(), static_cast<int>(sizeof(head))), static_cast<int>(sizeof(head)));
    int len = 0;
    BRQ_STREAM_HEAD got{};
    EXPECT_EQ(worker.GetAndRemoveOneFrame(len, got), nullptr);
    ASSERT_EQ(worker.ResetBuf(), 1);

    std::atomic<int> shown{0};
    std::atomic<int> width{0};
    QObject::connect(
        &worker, &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackQImageNotify, &worker,
        [&](QString, const QImage& image, int ts) {
            width = image.width();
            if (ts == 4200) ++shown;
        },
        Qt::DirectConnection);
    // Pictures are made only for receivers that ask: this one takes them whole.
    worker.AskForPictures(&shown, QSize());
    ASSERT_TRUE(worker.StartThread());
    ASSERT_EQ(worker.AddOneFrame(frame.data(), static_cast<int>(frame.size())), static_cast<int>(frame.size()));
    ASSERT_TRUE(jqtest::WaitFor([&] { return shown.load() == 1; }, 120000));
    EXPECT_EQ(width.load(), 3840);
    EXPECT_EQ(worker.StopThread(), 1);
    EXPECT_TRUE(worker.isFinished());
    EXPECT_EQ(worker.AddOneFrame(frame.data(), 24), -1);  // the ring went with the stop
}

// A frame of the stream: its head, then the payload.
std::vector<char> StreamFrame(uint32_t codec, const jqtest::Bytes& payload, uint32_t timestamp) {
    BRQ_STREAM_HEAD head{};
    head.nCodec = codec;
    head.nLen = static_cast<uint32_t>(payload.size());
    head.nTimestamp = timestamp;
    std::vector<char> frame(sizeof(head) + payload.size());
    std::memcpy(frame.data(), &head, sizeof(head));
    std::memcpy(frame.data() + sizeof(head), payload.data(), payload.size());
    return frame;
}

// A picture within every bound that the JPEG library still takes long to decode, taken whole: the
// stop once the worker has taken it, the first picture of the run and so read at once, ends that
// read within a row: it ends stopped, having read at most the row it was on after the stop came. The
// stop is bounded only against a hang (jqtest::TimedStop).
TEST_F(SdRecWorkerTest, TheStopDuringASlowJpegReturnsAtOnce) {
    const jqtest::Bytes slow = jqtest::SlowJpeg(4096, 2304);
    BRQRemoteRecordVideoThread worker(camera.m_strDID, &camera);
    std::atomic<int> taken{0};
    std::atomic<int> shown{0};
    brq::ConnectDirect(&worker, &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackMJPEGImageDataNotify,
                       &worker, [&](QString, const char*, int, int) { ++taken; });
    QObject::connect(
        &worker, &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackQImageNotify, &worker,
        [&](QString, const QImage&, int) { ++shown; }, Qt::DirectConnection);
    worker.AskForPictures(&shown, QSize());
    ASSERT_TRUE(worker.StartThread());
    std::vector<char> frame = StreamFrame(JQP2P_CODEC_MJPEG, slow, 1000);
    ASSERT_EQ(worker.AddOneFrame(frame.data(), static_cast<int>(frame.size())), static_cast<int>(frame.size()));
    ASSERT_TRUE(jqtest::WaitFor([&] { return taken.load() == 1; }));
    int stopped = 0;
    jqtest::TimedStop([&worker] { return worker.StopThread(); }, &stopped);
    EXPECT_EQ(stopped, 1);
    const BRQDecodeStats stats = worker.Stats();
    EXPECT_EQ(stats.stopped, 1u) << "the read was not ended by the stop";
    EXPECT_LE(stats.rowsPastStop, 1u);
    EXPECT_EQ(stats.sent, 0u);
    EXPECT_EQ(shown.load(), 0);
}

// A 4K picture is decoded and shown whole to a receiver that asks for it whole; a sequence that
// announces more than a camera may send is refused before decoding, and the next one shows.
TEST_F(SdRecWorkerTest, A4KH264FrameIsShownAndOneBeyondTheLimitIsRefused) {
    const jqtest::Bytes uhd = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_2160P)).at(0);
    const jqtest::Bytes small = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL)).at(0);
    const jqtest::Bytes huge = jqtest::WithSps(small, jqtest::H264SpsUnit(1024, 1024));

    BRQRemoteRecordVideoThread worker(camera.m_strDID, &camera);
    std::atomic<int> h264{0};
    std::atomic<int> yuvWidth{0};
    std::atomic<int> yuvTimestamp{0};
    std::atomic<int> rgb{0};
    std::atomic<int> pictures{0};
    std::atomic<int> pictureWidth{0};
    std::atomic<int> pictureTimestamp{0};
    std::atomic<int> refusedShown{0};
    brq::ConnectDirect(&worker, &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify,
                       &worker, [&](QString, const char*, int, int, int) { ++h264; });
    brq::ConnectDirect(&worker, &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify,
                       &worker, [&](QString, const char*, int, int w, int, int ts) {
                           yuvWidth = w;
                           yuvTimestamp = ts;
                       });
    brq::ConnectDirect(&worker, &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackRGB24DataFrameNotify,
                       &worker, [&](QString, const char*, int, int, int, int) { ++rgb; });
    QObject::connect(
        &worker, &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackQImageNotify, &worker,
        [&](QString, const QImage& image, int ts) {
            pictureWidth = image.width();
            pictureTimestamp = ts;
            if (ts == 2000) ++refusedShown;
            ++pictures;
        },
        Qt::DirectConnection);
    worker.AskForPictures(&pictures, QSize());
    ASSERT_TRUE(worker.StartThread());

    std::vector<char> frame = StreamFrame(JQP2P_CODEC_H264, uhd, 1000);
    ASSERT_EQ(worker.AddOneFrame(frame.data(), static_cast<int>(frame.size())), static_cast<int>(frame.size()));
    ASSERT_TRUE(jqtest::WaitFor([&] { return pictureTimestamp.load() == 1000; }, 20000));
    EXPECT_EQ(yuvWidth.load(), 3840);
    EXPECT_EQ(pictureWidth.load(), 3840);

    frame = StreamFrame(JQP2P_CODEC_H264, huge, 2000);
    ASSERT_EQ(worker.AddOneFrame(frame.data(), static_cast<int>(frame.size())), static_cast<int>(frame.size()));
    frame = StreamFrame(JQP2P_CODEC_H264, small, 3000);
    ASSERT_EQ(worker.AddOneFrame(frame.data(), static_cast<int>(frame.size())), static_cast<int>(frame.size()));
    ASSERT_TRUE(jqtest::WaitFor([&] { return pictureTimestamp.load() == 3000; }, 20000));
    EXPECT_EQ(worker.StopThread(), 1);
    EXPECT_EQ(h264.load(), 3);
    EXPECT_EQ(yuvTimestamp.load(), 3000);
    EXPECT_EQ(rgb.load(), 2);
    EXPECT_EQ(refusedShown.load(), 0);
    EXPECT_EQ(pictureWidth.load(), 352);
}

TEST(SdRecThread, RingSizesFollowTheSeriesAndNoCameraStartsNothing) {
    EXPECT_EQ(BRQRemoteRecordVideoThread::RingSizeForSeries(0x21), 6291456);
    EXPECT_EQ(BRQRemoteRecordVideoThread::RingSizeForSeries(0x31), 4194304);
    EXPECT_EQ(BRQRemoteRecordVideoThread::RingSizeForSeries(0x10), 2097152);
    BRQRemoteRecordVideoThread none("X", nullptr);
    EXPECT_FALSE(none.StartThread());
    int len = 0;
    BRQ_STREAM_HEAD head{};
    EXPECT_EQ(none.GetAndRemoveOneFrame(len, head), nullptr);
}

}  // namespace
