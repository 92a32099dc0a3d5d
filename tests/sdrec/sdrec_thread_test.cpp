// The stand-alone SD-card playback worker class: its thread against the controlling thread. The
// camera object it belongs to is never connected, so no other thread runs beside the worker.
#include "brqremoterecordvideothread.h"
#include "qbrqcamera.h"
#include "uitest.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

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
    ASSERT_TRUE(worker.StartThread());
    ASSERT_EQ(worker.AddOneFrame(frame.data(), static_cast<int>(frame.size())), static_cast<int>(frame.size()));
    ASSERT_TRUE(jqtest::WaitFor([&] { return shown.load() == 1; }, 120000));
    EXPECT_EQ(width.load(), 3840);
    EXPECT_EQ(worker.StopThread(), 1);
    EXPECT_TRUE(worker.isFinished());
    EXPECT_EQ(worker.AddOneFrame(frame.data(), 24), -1);  // the ring went with the stop
}

// One H.264 access unit (headers and a key frame) made by ffmpeg.
QByteArray MakeH264KeyFrame(const QString& dir, const QString& size) {
    const QString out = dir + "/" + size + ".h264";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-loglevel", "error",
                            "-nostdin",     "-y",        "-f",
                            "lavfi",        "-i",        "testsrc2=size=" + size + ":rate=25",
                            "-frames:v",    "1",         "-c:v",
                            "libx264",      "-preset",   "ultrafast",
                            "-qp",          "40",        "-pix_fmt",
                            "yuv420p",      "-bsf:v",    "filter_units=remove_types=6",
                            "-f",           "h264",      out});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return {};
    QFile file(out);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<char> H264Frame(const QByteArray& payload, uint32_t timestamp) {
    BRQ_STREAM_HEAD head{};
    head.nCodec = 2;
    head.byFrameType = 0;
    head.nLen = static_cast<uint32_t>(payload.size());
    head.nTimestamp = timestamp;
    std::vector<char> frame(sizeof(head) + static_cast<size_t>(payload.size()));
    std::memcpy(frame.data(), &head, sizeof(head));
    std::memcpy(frame.data() + sizeof(head), payload.constData(), static_cast<size_t>(payload.size()));
    return frame;
}

// A 4K picture needs more RGB bytes than the worker's buffer holds: that frame ends after its YUV
// signal, without a picture, and the next, smaller frame is shown.
TEST_F(SdRecWorkerTest, AnH264FrameLargerThanTheRgbBufferEndsWithoutAPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray big = MakeH264KeyFrame(dir.path(), "3840x2160");
    const QByteArray small = MakeH264KeyFrame(dir.path(), "320x240");
    ASSERT_FALSE(big.isEmpty()) << "ffmpeg could not make the 4K frame";
    ASSERT_FALSE(small.isEmpty()) << "ffmpeg could not make the small frame";

    BRQRemoteRecordVideoThread worker(camera.m_strDID, &camera);
    std::atomic<int> h264{0};
    std::atomic<int> yuvWidth{0};
    std::atomic<int> yuvTimestamp{0};
    std::atomic<int> rgb{0};
    std::atomic<int> pictures{0};
    std::atomic<int> pictureWidth{0};
    std::atomic<int> pictureTimestamp{0};
    QObject::connect(
        &worker, &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify, &worker,
        [&](QString, const char*, int, int, int) { ++h264; }, Qt::DirectConnection);
    QObject::connect(
        &worker, &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify, &worker,
        [&](QString, const char*, int, int w, int, int ts) {
            yuvWidth = w;
            yuvTimestamp = ts;
        },
        Qt::DirectConnection);
    QObject::connect(
        &worker, &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackRGB24DataFrameNotify, &worker,
        [&](QString, const char*, int, int, int, int) { ++rgb; }, Qt::DirectConnection);
    QObject::connect(
        &worker, &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackQImageNotify, &worker,
        [&](QString, const QImage& image, int ts) {
            pictureWidth = image.width();
            pictureTimestamp = ts;
            ++pictures;
        },
        Qt::DirectConnection);
    ASSERT_TRUE(worker.StartThread());

    std::vector<char> frame = H264Frame(big, 1000);
    ASSERT_EQ(worker.AddOneFrame(frame.data(), static_cast<int>(frame.size())), static_cast<int>(frame.size()));
    ASSERT_TRUE(jqtest::WaitFor([&] { return yuvTimestamp.load() == 1000; }, 20000));
    EXPECT_EQ(yuvWidth.load(), 3840);

    frame = H264Frame(small, 2000);
    ASSERT_EQ(worker.AddOneFrame(frame.data(), static_cast<int>(frame.size())), static_cast<int>(frame.size()));
    ASSERT_TRUE(jqtest::WaitFor([&] { return pictures.load() > 0; }, 20000));
    EXPECT_EQ(worker.StopThread(), 1);
    EXPECT_EQ(h264.load(), 2);
    EXPECT_EQ(rgb.load(), 1);
    EXPECT_EQ(pictures.load(), 1);
    EXPECT_EQ(pictureTimestamp.load(), 2000);
    EXPECT_EQ(pictureWidth.load(), 320);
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
