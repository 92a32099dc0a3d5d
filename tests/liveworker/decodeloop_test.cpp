// The decode loop on its own: a worker thread running it over a queue of real H.264 and JPEG
// frames, the way the camera session and the playback thread class run it over their rings. What
// a worker far behind gives up, in order, and what its ring's writer is told.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "brqdecodeloop.h"
#include "brqpanerules.h"
#include "brqpicturereader.h"
#include "brqworkerwake.h"
#include "h264split.h"
#include "jpegmaking.h"
#include "jqvideo.h"
#include "mediafixtures.h"
#include "waitfor.h"

namespace {

using jqtest::Bytes;

// The frames queued for the loop, as a camera's ring holds them; its writer's side tells the loop.
class Queue {
public:
    Queue(BRQDecodeLoop& loop, brq::WorkerWake& wake) : loop_(loop), wake_(wake) {}

    void Add(const Bytes& au, uint32_t time, uint32_t codec = JQP2P_CODEC_H264) {
        BRQ_STREAM_HEAD head{};
        head.nCodec = codec;
        const int nal = codec == JQP2P_CODEC_H264 ? jqtest::FirstNalType(au) : 0;
        head.byFrameType = nal == 7 || nal == 5 ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
        head.nLen = static_cast<uint32_t>(au.size());
        head.nTimestamp = time;
        {
            std::lock_guard<std::mutex> l(lock_);
            frames_.push_back({head, au});
            bytes_ += static_cast<int64_t>(au.size());
        }
        loop_.NoteFrameStored();
        wake_.Notify();
    }
    // What the ring's writer does at a key frame the loop wants the ring emptied for.
    void Empty() {
        {
            std::lock_guard<std::mutex> l(lock_);
            frames_.clear();
            bytes_ = 0;
        }
        loop_.NoteRingEmptied();
    }
    int Take(std::vector<char>& into, BRQ_STREAM_HEAD& head, int64_t& queued) {
        std::lock_guard<std::mutex> l(lock_);
        queued = bytes_;
        if (frames_.empty()) return -1;
        head = frames_.front().first;
        const Bytes& payload = frames_.front().second;
        if (into.size() < payload.size()) into.resize(payload.size());
        std::memcpy(into.data(), payload.data(), payload.size());
        const int len = static_cast<int>(payload.size());
        bytes_ -= static_cast<int64_t>(payload.size());
        queued = bytes_;
        frames_.pop_front();
        return len;
    }

private:
    BRQDecodeLoop& loop_;
    brq::WorkerWake& wake_;
    std::mutex lock_;
    std::deque<std::pair<BRQ_STREAM_HEAD, Bytes>> frames_;
    int64_t bytes_ = 0;
};

// A loop on a worker thread, pictures at full size for one receiver, with no pacing interval so
// that every picture is due as soon as the one before it was collected.
class DecodeLoopTest : public ::testing::Test {
protected:
    void Start(std::function<void(int time)> onH264 = {}) {
        loop.AskForPictures(this, QSize());
        hooks.h264Data = [onH264](const char*, int, int, int time) {
            if (onH264) onH264(time);
        };
        hooks.picture = [this](const QImage& image, int time) {
            std::lock_guard<std::mutex> l(lock);
            pictures.push_back(time);
            // The serial of the picture's pixel buffer: the same while the buffer is filled again.
            buffers.push_back(image.cacheKey() >> 32);
            if (keepCopies) copies.push_back(image.copy());
        };
        source.take = [this](std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued) {
            return queue.Take(payload, head, queued);
        };
        source.wake = &wake;
        source.ringBytes = int64_t(1) << 30;
        running = 1;
        worker = std::thread([this] { loop.Run(running, source, hooks, "test"); });
    }
    void TearDown() override {
        running = 0;
        wake.Notify();
        if (worker.joinable()) worker.join();
    }
    std::vector<int> Pictures() {
        std::lock_guard<std::mutex> l(lock);
        return pictures;
    }

    BRQDecodeLoop loop{0};
    brq::WorkerWake wake;
    Queue queue{loop, wake};
    BRQDecodeLoop::Source source;
    BRQDecodeLoop::Hooks hooks;
    std::atomic<int> running{0};
    std::thread worker;
    std::mutex lock;
    std::vector<int> pictures;
    std::vector<qint64> buffers;
    bool keepCopies = false;
    std::vector<QImage> copies;
};

}  // namespace

// Twelve frames queued before the worker starts: it decodes every one, but makes no picture until
// it has caught up; the first picture then is the newest frame it has, not an old one.
TEST_F(DecodeLoopTest, FarBehindItMakesNoPicturesUntilItHasCaughtUp) {
    const std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    ASSERT_GE(aus.size(), 12u);
    for (int i = 0; i < 12; ++i) queue.Add(aus[size_t(i)], uint32_t(i));
    Start();
    ASSERT_TRUE(jqtest::WaitFor([&] { return loop.Stats().taken == 12 && Pictures().size() == 2; }));
    const BRQDecodeStats stats = loop.Stats();
    EXPECT_EQ(stats.decoded, 12u);
    // Taken with 11 down to 2 frames behind it: no picture; with 1 and 0: a picture each.
    EXPECT_EQ(stats.skippedConversions, 10u);
    EXPECT_EQ(Pictures(), std::vector<int>({10, 11}));
    EXPECT_FALSE(loop.FullSizePicture().isNull());
}

// What is not shown is told with its reason, each time: a JPEG of more scans than a picture may have
// as too costly, a JPEG cut short and an H.264 frame the decoder makes no picture of (a slice without
// the parameters it refers to) as unreadable. Pictures that are shown are told neither, H.264 ones
// after the bad frames included; nor are the H.264 frames before the run's first key frame (a play
// joined between key frames), which wait for it.
TEST_F(DecodeLoopTest, PicturesNotShownAreToldWithTheirReason) {
    std::atomic<int> unreadable{0}, costly{0};
    hooks.unreadable = [&] { ++unreadable; };
    hooks.tooCostly = [&] { ++costly; };
    Start();
    const Bytes good = jqtest::MakeJpeg(320, 240, {});
    Bytes slice = {0, 0, 0, 1, 0x65, 0x88, 0x84};
    for (int i = 0; i < 400; ++i) slice.push_back(static_cast<uint8_t>((i * 37 + 11) & 0xFF));
    const std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    ASSERT_GE(aus.size(), 3u);
    struct Step {
        const char* what;
        Bytes frame;
        uint32_t codec;
        int unreadable, costly;
        size_t pictures;
    } const steps[] = {
        {"a good JPEG", good, JQP2P_CODEC_MJPEG, 0, 0, 1},
        {"a JPEG of 40 scans", jqtest::RepeatedScanJpeg(320, 240, 40), JQP2P_CODEC_MJPEG, 0, 1, 1},
        {"a JPEG cut short", jqtest::CutInFirstScan(good), JQP2P_CODEC_MJPEG, 1, 1, 1},
        {"a predicted frame before the first key frame", aus[1], JQP2P_CODEC_H264, 1, 1, 1},
        {"another one", aus[2], JQP2P_CODEC_H264, 1, 1, 1},
        {"an H.264 slice without parameters", slice, JQP2P_CODEC_H264, 2, 1, 1},
        {"the same again", slice, JQP2P_CODEC_H264, 3, 1, 1},
        {"a key frame", aus[0], JQP2P_CODEC_H264, 3, 1, 2},
        {"the next frame", aus[1], JQP2P_CODEC_H264, 3, 1, 3},
        {"a good JPEG again", good, JQP2P_CODEC_MJPEG, 3, 1, 4},
    };
    uint64_t taken = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        queue.Add(s.frame, uint32_t(taken), s.codec);
        ++taken;
        ASSERT_TRUE(jqtest::WaitFor([&] {
            return loop.Stats().taken == taken && unreadable == s.unreadable && costly == s.costly &&
                   Pictures().size() == s.pictures;
        })) << loop.Stats().taken
            << " taken, " << unreadable << " unreadable, " << costly << " too costly, " << Pictures().size()
            << " pictures";
    }
}

// Pictures nobody holds any more are filled again in place: twenty pictures in a row come in the
// few buffers of the worker's pool, none of them a fresh copy.
TEST_F(DecodeLoopTest, PicturesAreFilledAgainInTheWorkersBuffers) {
    const std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    ASSERT_GE(aus.size(), 20u);
    Start();
    for (size_t i = 0; i < 20; ++i) {
        queue.Add(aus[i], uint32_t(i));
        ASSERT_TRUE(jqtest::WaitFor([&] { return Pictures().size() == i + 1; })) << i;
    }
    std::lock_guard<std::mutex> l(lock);
    const std::set<qint64> distinct(buffers.begin(), buffers.end());
    EXPECT_LE(distinct.size(), 4u) << "pictures in " << distinct.size() << " buffers";
}

// A pane's pictures are made by the pane's scaler straight into the worker's buffers at every
// size asked for (its own, shrunk, odd, enlarged): in a few buffers per size, filled again in place,
// each the very picture the scaler makes of that frame. Asked for at full size, the picture is the
// exact RGB32 conversion.
TEST_F(DecodeLoopTest, PanePicturesAreMadeByTheScalerInTheWorkersBuffersAtEverySize) {
    const std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    const int w = JQ_MEDIA_CLIP_SMALL_WIDTH, h = JQ_MEDIA_CLIP_SMALL_HEIGHT;
    struct Case {
        QSize box, picture;
    };
    // The box is the pane; the picture keeps the camera's shape inside it.
    const Case cases[] = {{QSize(), QSize(w, h)},
                          {QSize(w, h), QSize(w, h)},
                          {QSize(200, 150), QSize(183, 150)},
                          {QSize(101, 83), QSize(101, 82)},
                          {QSize(2 * w + 1, 2 * h + 1), QSize(2 * w + 1, 2 * h)}};
    const size_t perCase = 8;
    ASSERT_GE(aus.size(), perCase * std::size(cases));
    // The same frames decoded here, for the scaler's own pictures of them.
    VideoManagerTool* decoder = nullptr;
    JQVideoScaler* scaler = nullptr;
    ASSERT_EQ(JQVideo_Create(JQVIDEO_KIND_H264, &decoder), 1);
    ASSERT_EQ(JQVideo_CreateScaler(&scaler), 1);
    std::vector<JQVideoPicture*> decoded;
    for (const Bytes& au : aus) {
        JQVideoPicture* p = nullptr;
        JQVideo_DecodePicture(decoder, reinterpret_cast<const char*>(au.data()), int(au.size()), &p);
        decoded.push_back(p);
    }

    keepCopies = true;
    Start();
    size_t next = 0;
    for (const Case& c : cases) {
        loop.AskForPictures(this, c.box);
        const size_t first = next;
        for (size_t i = 0; i < perCase; ++i, ++next) {
            queue.Add(aus[next], uint32_t(next));
            ASSERT_TRUE(jqtest::WaitFor([&] { return Pictures().size() == next + 1; })) << next;
        }
        std::lock_guard<std::mutex> l(lock);
        const std::set<qint64> distinct(buffers.begin() + long(first), buffers.begin() + long(next));
        EXPECT_LE(distinct.size(), 4u) << c.picture.width() << "x" << c.picture.height();
        for (size_t i = first; i < next; ++i) {
            const QImage& got = copies[i];
            ASSERT_EQ(got.size(), c.picture) << i;
            ASSERT_EQ(got.format(), QImage::Format_RGB32);
            ASSERT_NE(decoded[i], nullptr) << i;
            QImage want(c.picture, QImage::Format_RGB32);
            char* bits = reinterpret_cast<char*>(want.bits());
            const int stride = int(want.bytesPerLine());
            ASSERT_EQ(c.box.isValid()
                          ? JQVideo_PictureToPane(scaler, decoded[i], bits, stride, want.width(), want.height())
                          : JQVideo_PictureToRGB32(decoded[i], bits, stride, want.width(), want.height()),
                      1);
            EXPECT_TRUE(got == want) << "picture " << i << " at " << c.picture.width() << "x" << c.picture.height();
        }
    }
    for (JQVideoPicture*& p : decoded) JQVideo_ReleasePicture(&p);
    JQVideo_DestroyScaler(&scaler);
    JQVideo_Destroy(&decoder);
}

// A camera's JPEG pictures are read into the worker's buffers too, at every size asked for: where
// the JPEG library decodes at that very size (its own, half of it) straight into a pooled picture,
// elsewhere into the worker's scratch picture and scaled from there, each time into the same few
// buffers. Straight ones are Qt's reader's own picture at that size exactly; scaled ones look as
// the reader's own scaled picture does.
TEST_F(DecodeLoopTest, JpegPicturesAreReadIntoTheWorkersBuffersAtEverySize) {
    std::vector<Bytes> jpegs;
    for (int i = 1; i <= JQ_MEDIA_JPEG_COUNT; ++i) {
        char path[512];
        std::snprintf(path, sizeof path, JQ_MEDIA_JPEG_PATTERN, i);
        jpegs.push_back(jqtest::ReadFile(path));
        ASSERT_FALSE(jpegs.back().empty()) << path;
    }
    const int w = JQ_MEDIA_JPEG_WIDTH, h = JQ_MEDIA_JPEG_HEIGHT;
    struct Case {
        QSize box, picture;
        bool straight;  // decoded at the picture's size
    };
    const Case cases[] = {{QSize(), QSize(w, h), true},
                          {QSize(w / 2, h / 2), QSize(w / 2, h / 2), true},
                          {QSize(300, 300), QSize(300, 225), false},
                          {QSize(101, 83), QSize(101, 75), false},
                          {QSize(2 * w + 1, 2 * h + 1), QSize(2 * w + 1, 2 * h), false}};
    keepCopies = true;
    Start();
    size_t next = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        loop.AskForPictures(this, c.box);
        const size_t first = next;
        for (size_t i = 0; i < jpegs.size(); ++i, ++next) {
            queue.Add(jpegs[i], uint32_t(next), JQP2P_CODEC_MJPEG);
            ASSERT_TRUE(jqtest::WaitFor([&] { return Pictures().size() == next + 1; })) << next;
        }
        std::lock_guard<std::mutex> l(lock);
        const std::set<qint64> distinct(buffers.begin() + long(first), buffers.begin() + long(next));
        EXPECT_LE(distinct.size(), 4u);
        for (size_t i = first; i < next; ++i) {
            const QImage& got = copies[i];
            ASSERT_EQ(got.size(), c.picture) << i;
            ASSERT_EQ(got.format(), QImage::Format_RGB32);
            const Bytes& jpeg = jpegs[i - first];
            // Qt scales pictures of 2^17 pixels and more on its thread pool, which the thread
            // checker cannot follow: a picture that large is held against the whole picture's
            // sample under each of its pixels instead of the reader's own scaled picture.
            const bool large = c.picture.width() * c.picture.height() >= (1 << 17);
            QImage want;
            ASSERT_EQ(brq::ReadMeasuredPicture(
                          reinterpret_cast<const char*>(jpeg.data()), int(jpeg.size()), "JPEG",
                          [&](const QSize& whole) { return large ? whole : c.picture; }, &want),
                      brq::PictureRead::Read);
            if (c.straight) {
                EXPECT_TRUE(got == want) << "picture " << i;
                continue;
            }
            // Bilinear from the reader's reduced picture against its own scaling of it (or the
            // samples): on the test pictures 0.15 to 1.1 a channel on average. Opaque, as RGB32
            // must be.
            double sum = 0;
            int translucent = 0;
            for (int y = 0; y < got.height(); ++y)
                for (int x = 0; x < got.width(); ++x) {
                    const QRgb a = reinterpret_cast<const QRgb*>(got.constScanLine(y))[x];
                    const QRgb b = large ? want.pixel(x * w / got.width(), y * h / got.height()) : want.pixel(x, y);
                    sum +=
                        std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                    translucent += qAlpha(a) != 255 ? 1 : 0;
                }
            EXPECT_LE(sum / (3.0 * got.width() * got.height()), 2.0) << "picture " << i;
            EXPECT_EQ(translucent, 0) << "picture " << i;
        }
    }
}

namespace {

// ffmpeg's test picture (edges, text, gradients) of the size asked for, as Qt writes it as a JPEG:
// made a pixel larger where a side is odd (ffmpeg makes even sides only) and cut down.
Bytes TestPictureJpeg(const QSize& size) {
    QTemporaryDir dir;
    if (!dir.isValid()) return {};
    const QString png = dir.filePath("picture.png");
    const QString made =
        QString::number(size.width() + size.width() % 2) + "x" + QString::number(size.height() + size.height() % 2);
    QProcess ffmpeg;
    ffmpeg.start(JQ_FFMPEG, {"-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                             "testsrc2=size=" + made, "-frames:v", "1", png});
    if (!ffmpeg.waitForFinished(jqtest::Scaled(60000)) || ffmpeg.exitCode() != 0) return {};
    const QImage picture = QImage(png).copy(QRect(QPoint(0, 0), size));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (picture.size() != size || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPEG", 90)) return {};
    return Bytes(bytes.begin(), bytes.end());
}

// Qt's own reads of a JPEG, for QtReads: one at a time, handed over through a lock.
struct PoolRead {
    std::mutex lock;
    std::condition_variable changed;
    const Bytes* jpeg = nullptr;
    QSize size;
    QImage scaled, whole;
    bool done = false;
};

PoolRead& ThePoolRead() {
    static PoolRead read;
    return read;
}

// Qt's own ways to a JPEG's picture at a size, with its smooth scaling.
struct QtReads {
    QImage scaled;  // its scaled read: decoded at an M/8 of its own, then scaled
    QImage whole;   // the whole picture read, then scaled
};

// Read on a thread of Qt's pool, where Qt scales a large picture on that one thread; on any other
// it spreads the work over the pool's threads and hands it over in ways the thread checker cannot
// follow. The task holds nothing: it finds what to read, and leaves what it read, behind a lock of
// ours, which the thread checker follows.
QtReads QtReadsOf(const Bytes& jpeg, const QSize& size) {
    PoolRead& p = ThePoolRead();
    {
        std::lock_guard<std::mutex> l(p.lock);
        p.jpeg = &jpeg;
        p.size = size;
        p.scaled = p.whole = QImage();
        p.done = false;
    }
    QThreadPool::globalInstance()->start([] {
        PoolRead& task = ThePoolRead();
        std::lock_guard<std::mutex> l(task.lock);
        const char* data = reinterpret_cast<const char*>(task.jpeg->data());
        const int len = int(task.jpeg->size());
        const QSize asked = task.size;
        QImage image;
        if (brq::ReadMeasuredPicture(
                data, len, "JPEG", [asked](const QSize&) { return asked; }, &image) == brq::PictureRead::Read)
            task.scaled = image;
        if (brq::ReadMeasuredPicture(data, len, "JPEG", {}, &image) == brq::PictureRead::Read)
            task.whole = image.scaled(asked, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        task.done = true;
        task.changed.notify_all();
    });
    std::unique_lock<std::mutex> l(p.lock);
    p.changed.wait(l, [&] { return p.done; });
    QtReads reads{p.scaled, p.whole};
    p.scaled = p.whole = QImage();
    return reads;
}

// The mean difference a channel between two pictures of the same size.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = reinterpret_cast<const QRgb*>(a.constScanLine(y))[x];
            const QRgb q = reinterpret_cast<const QRgb*>(b.constScanLine(y))[x];
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// A worker of its own, its pictures for one pane.
class PaneWorker {
public:
    explicit PaneWorker(const QSize& box) {
        loop_.AskForPictures(this, box);
        hooks_.picture = [this](const QImage& image, int) {
            std::lock_guard<std::mutex> l(lock_);
            last_ = image.copy();
        };
        source_.take = [this](std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued) {
            return queue_.Take(payload, head, queued);
        };
        source_.wake = &wake_;
        source_.ringBytes = int64_t(1) << 30;
        running_ = 1;
        thread_ = std::thread([this] { loop_.Run(running_, source_, hooks_, "test"); });
    }
    ~PaneWorker() {
        running_ = 0;
        wake_.Notify();
        thread_.join();
    }
    PaneWorker(const PaneWorker&) = delete;
    PaneWorker& operator=(const PaneWorker&) = delete;

    // Sends the picture and waits for the worker's picture of it.
    bool Show(const Bytes& jpeg) {
        const uint64_t before = loop_.Stats().sent;
        queue_.Add(jpeg, uint32_t(before), JQP2P_CODEC_MJPEG);
        return jqtest::WaitFor([&] { return loop_.Stats().sent == before + 1; }, 30000);
    }
    QImage Last() {
        std::lock_guard<std::mutex> l(lock_);
        return last_;
    }
    uint64_t KeptBytes() const { return loop_.Stats().keptBytes; }

private:
    BRQDecodeLoop loop_{0};
    brq::WorkerWake wake_;
    Queue queue_{loop_, wake_};
    BRQDecodeLoop::Source source_;
    BRQDecodeLoop::Hooks hooks_;
    std::atomic<int> running_{0};
    std::thread thread_;
    std::mutex lock_;
    QImage last_;
};

}  // namespace

// JPEG pictures of every size (odd sides, 1x1, 8x8, 4K; ffmpeg's test picture) for panes of every
// size (smaller than an eighth of the picture, larger than the picture), each read by a worker of
// its own three times. The picture is near Qt's own scaled read of the same JPEG (its smooth
// scaling from the M/8 it decodes at): on average at most half a channel further from it than Qt's
// two ways are from each other (the scaled read, and the whole picture read and then scaled: 0.2
// to 2 here, 17.7 for 8x8 to 3x3), or than 1. What the worker keeps for its pictures is at most its
// pool's four pictures, a scratch picture of at most twice the pane's size on each side (or an
// eighth of the picture's, the least the library decodes at) and 64 KiB of the scaler's rows and
// tables: nothing of the picture's whole size when the pane is smaller.
TEST(DecodeLoopJpeg, EverySizeIsReadNearThePanesSizeAndLittleIsKept) {
    struct Case {
        QSize picture, box;
    } const cases[] = {
        {QSize(4097, 2303), QSize(400, 225)},  // sides no multiple of 8: 1/8, then 1.28 down
        {QSize(1921, 1081), QSize(640, 360)},  // 4/8, then 1.5 down
        {QSize(641, 479), QSize(320, 240)},    // 4/8, then a pixel less
        {QSize(4096, 2304), QSize(100, 56)},   // below an eighth: 1/8, then 5.2 down
        {QSize(4096, 2304), QSize(400, 225)},  // 1/8, then 1.28 down
        {QSize(1280, 720), QSize(426, 240)},   // 4/8, then 1.5 down: a pane of the 3x3 grid
        {QSize(1366, 768), QSize(400, 225)},   // 4/8, then 1.7 down
        {QSize(1, 1), QSize(1, 1)},           {QSize(1, 1), QSize(64, 64)},        {QSize(8, 8), QSize(1, 1)},
        {QSize(8, 8), QSize(3, 3)},           {QSize(640, 480), QSize(1281, 961)},  // enlarged
    };
    std::map<std::pair<int, int>, Bytes> made;  // each picture size once
    for (const Case& c : cases) {
        const QSize shown =
            brqpane::FitPicture(c.picture.width(), c.picture.height(), c.box.width(), c.box.height()).size();
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height() << " shown at "
                                        << shown.width() << "x" << shown.height());
        Bytes& jpeg = made[{c.picture.width(), c.picture.height()}];
        if (jpeg.empty()) jpeg = TestPictureJpeg(c.picture);
        ASSERT_FALSE(jpeg.empty());
        const QtReads qt = QtReadsOf(jpeg, shown);
        ASSERT_EQ(qt.scaled.size(), shown);
        ASSERT_EQ(qt.whole.size(), shown);
        const double own = MeanDifference(qt.whole, qt.scaled);
        PaneWorker worker(c.box);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(worker.Show(jpeg)) << i;
        const QImage got = worker.Last();
        ASSERT_EQ(got.size(), shown);
        ASSERT_EQ(got.format(), QImage::Format_RGB32);
        int translucent = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x)
                translucent += qAlpha(reinterpret_cast<const QRgb*>(got.constScanLine(y))[x]) != 255 ? 1 : 0;
        EXPECT_EQ(translucent, 0);
        EXPECT_LE(MeanDifference(got, qt.scaled), std::max(1.0, own) + 0.5) << "Qt's two ways differ by " << own;
        const uint64_t pane = uint64_t(shown.width()) * uint64_t(shown.height()) * 4;
        const uint64_t eighth = uint64_t((c.picture.width() + 7) / 8) * uint64_t((c.picture.height() + 7) / 8) * 4;
        EXPECT_LE(worker.KeptBytes(), 4 * pane + std::max(4 * pane, eighth) + 64 * 1024);
    }
}

namespace {

// The processor time a thread has used so far.
std::chrono::nanoseconds CpuTime(clockid_t thread) {
    timespec t{};
    clock_gettime(thread, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

clockid_t ThisThreadsClock() {
    clockid_t clock = CLOCK_THREAD_CPUTIME_ID;
    pthread_getcpuclockid(pthread_self(), &clock);
    return clock;
}

// The serial Qt gives the next picture it makes: it numbers every picture's pixel buffer as it makes
// it (QImage::cacheKey), so the pictures made between two calls are the difference less one.
qint64 NextPictureSerial() {
    return QImage(1, 1, QImage::Format_RGB32).cacheKey() >> 32;
}

// The processor time a read of the JPEG at size (as the worker reads it) spends before it makes any
// picture: in the scans, which the library reads before it puts out a row. Its stop is asked before
// every row of every scan, and sees no picture made until then. Zero when no stop came before one.
std::chrono::nanoseconds TimeInTheScans(const Bytes& jpeg, const QSize& size) {
    JQVideoScaler* scaler = nullptr;
    if (JQVideo_CreateScaler(&scaler) != 1) return {};
    QImage scratch, target;
    const clockid_t self = ThisThreadsClock();
    const std::chrono::nanoseconds start = CpuTime(self);
    std::chrono::nanoseconds inScans = start;
    const brq::PictureRead read = brq::ReadJpegInto(reinterpret_cast<const char*>(jpeg.data()), int(jpeg.size()), size,
                                                    &scratch, scaler, &target, [&] {
                                                        if (scratch.isNull() && target.isNull())
                                                            inScans = CpuTime(self);
                                                        return false;
                                                    });
    JQVideo_DestroyScaler(&scaler);
    return read == brq::PictureRead::Read ? inScans - start : std::chrono::nanoseconds{};
}

}  // namespace

// A stop while the worker reads a slow JPEG (21 scans, arithmetic-coded), in its scans, makes no
// picture: the worker takes a picture of its pool only where one is free, and the read makes one
// only when the library is about to put out the first row; whole (read straight into the picture)
// and for a pane (read at 1/8 into the scratch picture, then scaled). The stop comes once the worker
// has spent, since it took the frame, a quarter of the processor time the same read spends in the
// scans on this thread: the rest of the scans leaves this thread time to stop it on a busy machine.
TEST(DecodeLoopJpeg, AStopDuringTheScansMakesNoPicture) {
    const QSize whole(4096, 2304);
    const Bytes slow = jqtest::SlowJpeg(whole.width(), whole.height());
    ASSERT_FALSE(slow.empty());
    struct Case {
        const char* name;
        QSize box, picture;
    } const cases[] = {{"whole", QSize(), whole}, {"a pane's", QSize(400, 225), QSize(400, 225)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::chrono::nanoseconds scans = TimeInTheScans(slow, c.picture);
        ASSERT_GT(scans.count(), 0) << "the read does not ask its stop in the scans";

        BRQDecodeLoop loop{0};
        brq::WorkerWake wake;
        Queue queue{loop, wake};
        BRQDecodeLoop::Source source;
        source.take = [&](std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued) {
            return queue.Take(payload, head, queued);
        };
        source.wake = &wake;
        source.ringBytes = int64_t(1) << 30;
        // The worker's clock and its time when it took the frame, just before the read.
        std::atomic<clockid_t> clock{CLOCK_THREAD_CPUTIME_ID};
        std::atomic<int64_t> tookAt{0};
        std::atomic<bool> took{false};
        BRQDecodeLoop::Hooks hooks;
        hooks.jpegData = [&](const char*, int, int) {
            clock = ThisThreadsClock();
            tookAt = CpuTime(clock).count();
            took = true;
        };
        hooks.picture = [](const QImage&, int) {};
        loop.AskForPictures(&queue, c.box);
        std::atomic<int> running{1};

        const qint64 before = NextPictureSerial();
        std::thread worker([&] { loop.Run(running, source, hooks, "test"); });
        queue.Add(slow, 1, JQP2P_CODEC_MJPEG);
        const bool inTheScans = jqtest::WaitFor(
            [&] { return loop.Stats().sent > 0 || (took && CpuTime(clock).count() - tookAt >= scans.count() / 4); },
            60000);
        running = 0;
        wake.Notify();
        worker.join();
        const qint64 made = NextPictureSerial() - before - 1;

        ASSERT_TRUE(inTheScans) << "the worker did not read the picture";
        const BRQDecodeStats stats = loop.Stats();
        ASSERT_EQ(stats.sent, 0u) << "the read ended before the stop";
        EXPECT_EQ(stats.stopped, 1u) << "the read was not ended by the stop";
        EXPECT_GE(stats.rowsPastStop, 1u) << "the stop came before the read began";
        EXPECT_EQ(made, 0) << "pictures made";
    }
}

// Far enough behind, frames that no other frame refers to are not decoded at all; further behind,
// the ring's writer is told to empty the ring at the next key frame, and the loop catches up.
TEST_F(DecodeLoopTest, FurtherBehindItSkipsUnreferencedFramesAndHasTheRingEmptied) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString clip = dir.filePath("b.h264");
    QProcess ffmpeg;
    ffmpeg.start(JQ_FFMPEG, {"-hide_banner",
                             "-loglevel",
                             "error",
                             "-nostdin",
                             "-y",
                             "-f",
                             "lavfi",
                             "-i",
                             "testsrc2=size=320x240:rate=25",
                             "-frames:v",
                             "60",
                             "-c:v",
                             "libx264",
                             "-preset",
                             "veryfast",
                             "-bf",
                             "2",
                             "-x264-params",
                             "b-pyramid=none:repeat-headers=1",
                             "-g",
                             "60",
                             "-pix_fmt",
                             "yuv420p",
                             "-bsf:v",
                             "filter_units=remove_types=6",
                             "-f",
                             "h264",
                             clip});
    ASSERT_TRUE(ffmpeg.waitForFinished(jqtest::Scaled(60000)) && ffmpeg.exitCode() == 0)
        << "ffmpeg could not make the clip";
    const std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(clip.toStdString()));
    ASSERT_EQ(aus.size(), 60u);

    // The worker is held at the frame of time 1 until the queue behind it has been looked at.
    std::mutex holdLock;
    std::condition_variable holdChanged;
    bool held = false, release = false;
    for (int i = 0; i < 40; ++i) queue.Add(aus[size_t(i)], uint32_t(i));
    Start([&](int time) {
        if (time != 1) return;
        std::unique_lock<std::mutex> l(holdLock);
        held = true;
        holdChanged.notify_all();
        holdChanged.wait_for(l, jqtest::Scaled(std::chrono::milliseconds(20000)), [&] { return release; });
    });
    {
        std::unique_lock<std::mutex> l(holdLock);
        ASSERT_TRUE(holdChanged.wait_for(l, jqtest::Scaled(std::chrono::milliseconds(10000)), [&] { return held; }));
    }
    // 38 frames behind: the ring is to be emptied at the next key frame. The writer does so.
    EXPECT_TRUE(loop.EmptyRingAtKeyFrame());
    queue.Empty();
    EXPECT_FALSE(loop.EmptyRingAtKeyFrame());
    // Twenty of the rest arrive behind the held one: B frames among them are not decoded.
    for (int i = 40; i < 60; ++i) queue.Add(aus[size_t(i)], uint32_t(i));
    {
        std::lock_guard<std::mutex> l(holdLock);
        release = true;
        holdChanged.notify_all();
    }
    ASSERT_TRUE(jqtest::WaitFor([&] { return loop.Stats().taken == 22; }));
    const BRQDecodeStats stats = loop.Stats();
    EXPECT_GT(stats.skippedNonReference, 0u);
    EXPECT_LT(stats.decoded, 22u);
    EXPECT_FALSE(loop.EmptyRingAtKeyFrame());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
