// The video decode thread over H.264 clips and a JPEG picture made by ffmpeg when the test runs:
// the signals of every frame in their order, pictures whose width is no multiple of four, the
// RGB24 bound of 1920 x 1080, heads that lie about their payload, and the ring of each series.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "brqdirectonly.h"
#include "h264split.h"
#include "jpegmaking.h"
#include "jpegreadtime.h"
#include "mediafixtures.h"
#include "qbrqplayvideothread.h"
#include "workerthreadstest.h"

namespace {

using jqtest::Bytes;
using workertest::Frame;

// One signal as a receiver saw it.
struct Seen {
    std::string what;  // data, mjpeg, h264, yuv, rgb, image
    int time = 0;
    int len = 0;
    int width = 0;
    int height = 0;
    int flag = 0;  // data: the key frame flag; h264: the frame type
};

// Receives every signal of a thread on the worker (direct connections) and keeps what it saw,
// with a copy of the newest RGB24 picture and image.
class Probe {
public:
    explicit Probe(QBRQPlayVideoThread& t) {
        using T = QBRQPlayVideoThread;
        brq::ConnectDirect(&t, &T::signal_ReceiveOneVideoFrameData, &t,
                           [this](QString, const char*, int n, int time, int, int key) {
                               Add({"data", time, n, 0, 0, key});
                           });
        brq::ConnectDirect(&t, &T::signal_ReceiveOneMJPEGImageDataNotify, &t,
                           [this](QString, const char*, int n, int time) {
                               Add({"mjpeg", time, n, 0, 0, 0});
                           });
        brq::ConnectDirect(&t, &T::signal_ReceiveOneH264DataFrameNotify, &t,
                           [this](QString, const char*, int n, int type, int time) {
                               Add({"h264", time, n, 0, 0, type});
                           });
        brq::ConnectDirect(&t, &T::signal_ReceiveOneYUVDataFrameNotify, &t,
                           [this](QString, const char*, int n, int w, int h, int time) {
                               Add({"yuv", time, n, w, h, 0});
                           });
        brq::ConnectDirect(&t, &T::signal_ReceiveOneRGB24DataFrameNotify, &t,
                           [this](QString, const char* rgb, int n, int w, int h, int time) {
                               std::lock_guard<std::mutex> hold(lock_);
                               rgb_.assign(rgb, rgb + n);
                               seen_.push_back({"rgb", time, n, w, h, 0});
                           });
        brq::ConnectDirect(&t, &T::signal_ReceiveOneQImageNotify, &t,
                           [this](QString did, const QImage* image, int time) {
                               std::lock_guard<std::mutex> hold(lock_);
                               EXPECT_EQ(did, workertest::kDid);
                               image_ = image->copy();
                               seen_.push_back({"image", time, 0, image->width(), image->height(), 0});
                           });
    }

    std::vector<Seen> All() {
        std::lock_guard<std::mutex> hold(lock_);
        return seen_;
    }
    std::vector<Seen> Of(int time) {
        std::vector<Seen> out;
        for (const Seen& s : All())
            if (s.time == time) out.push_back(s);
        return out;
    }
    std::vector<std::string> Names(int time) {
        std::vector<std::string> out;
        for (const Seen& s : Of(time)) out.push_back(s.what);
        return out;
    }
    bool Has(const std::string& what, int time) {
        for (const Seen& s : All())
            if (s.what == what && s.time == time) return true;
        return false;
    }
    std::vector<char> Rgb() {
        std::lock_guard<std::mutex> hold(lock_);
        return rgb_;
    }
    QImage Image() {
        std::lock_guard<std::mutex> hold(lock_);
        return image_;
    }

private:
    void Add(const Seen& s) {
        std::lock_guard<std::mutex> hold(lock_);
        seen_.push_back(s);
    }

    std::mutex lock_;
    std::vector<Seen> seen_;
    std::vector<char> rgb_;
    QImage image_;
};

bool RunFfmpeg(const QStringList& args) {
    QProcess p;
    p.start(JQ_FFMPEG, QStringList{"-hide_banner", "-loglevel", "error", "-nostdin", "-y"} + args);
    return p.waitForFinished(jqtest::Scaled(120000)) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Camera-like H.264: no B-frames, headers in front of every key frame, no SEI.
std::vector<Bytes> MakeH264(const QString& dir, int w, int h, int frames, int gop) {
    const QString out = QString("%1/%2x%3.h264").arg(dir).arg(w).arg(h);
    const QString size = QString("testsrc2=size=%1x%2:rate=25").arg(w).arg(h);
    if (!RunFfmpeg({"-f",
                    "lavfi",
                    "-i",
                    size,
                    "-frames:v",
                    QString::number(frames),
                    "-c:v",
                    "libx264",
                    "-preset",
                    "veryfast",
                    "-bf",
                    "0",
                    "-g",
                    QString::number(gop),
                    "-keyint_min",
                    QString::number(gop),
                    "-sc_threshold",
                    "0",
                    "-pix_fmt",
                    "yuv420p",
                    "-x264-params",
                    "repeat-headers=1",
                    "-bsf:v",
                    "filter_units=remove_types=6",
                    "-f",
                    "h264",
                    out}))
        return {};
    return jqtest::SplitAccessUnits(jqtest::ReadFile(out.toStdString()));
}

Bytes MakeJpeg(const QString& dir, int w, int h) {
    const QString out = QString("%1/%2x%3.jpg").arg(dir).arg(w).arg(h);
    if (!RunFfmpeg({"-f", "lavfi", "-i", QString("testsrc2=size=%1x%2:rate=25").arg(w).arg(h), "-frames:v", "1", "-c:v",
                    "mjpeg", "-pix_fmt", "yuvj420p", "-q:v", "5", out}))
        return {};
    return jqtest::ReadFile(out.toStdString());
}

class VideoThread : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        ASSERT_TRUE(dir->isValid());
        clip320 = MakeH264(dir->path(), 320, 240, 6, 3);
        clip322 = MakeH264(dir->path(), 322, 240, 6, 3);
        jpeg = MakeJpeg(dir->path(), 320, 240);
        ASSERT_EQ(clip320.size(), 6u) << "ffmpeg could not make the 320x240 clip";
        ASSERT_EQ(clip322.size(), 6u) << "ffmpeg could not make the 322x240 clip";
        ASSERT_FALSE(jpeg.empty()) << "ffmpeg could not make the JPEG picture";
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override { cam = workertest::MakeCamera(0xFF); }
    void TearDown() override {
        thread.reset();
        probe.reset();
    }

    // A thread of the camera, started, with a probe on every signal.
    void Start() {
        thread = std::make_unique<QBRQPlayVideoThread>(workertest::kDid, cam.get());
        probe = std::make_unique<Probe>(*thread);
        ASSERT_TRUE(thread->StartThread());
    }
    int Add(uint32_t codec, const Bytes& payload, uint32_t time, int frameType) {
        std::vector<char> f = Frame(codec, payload.data(), payload.size(), time, frameType);
        return thread->AddOneFrame(f.data(), static_cast<int>(f.size()));
    }
    // Adds a frame and waits until its picture has been announced.
    void AddAndWaitForImage(uint32_t codec, const Bytes& payload, uint32_t time, int frameType, int timeoutMs = 10000) {
        ASSERT_EQ(Add(codec, payload, time, frameType), static_cast<int>(payload.size() + 24));
        ASSERT_TRUE(jqtest::WaitFor([&] { return probe->Has("image", static_cast<int>(time)); }, timeoutMs))
            << "frame " << time;
    }

    static QTemporaryDir* dir;
    static std::vector<Bytes> clip320;
    static std::vector<Bytes> clip322;
    static Bytes jpeg;
    // The thread goes before the probe its signals reach.
    std::unique_ptr<QBRQCamera> cam;
    std::unique_ptr<Probe> probe;
    std::unique_ptr<QBRQPlayVideoThread> thread;
};

QTemporaryDir* VideoThread::dir = nullptr;
std::vector<Bytes> VideoThread::clip320;
std::vector<Bytes> VideoThread::clip322;
Bytes VideoThread::jpeg;

// Every H.264 frame is announced raw, as H.264, as I420, as RGB24 and as an image, in that order;
// a JPEG frame raw, as JPEG and as an image. A width that is no multiple of four keeps its rows.
TEST_F(VideoThread, EveryFrameGivesItsSignalsInOrder) {
    struct Case {
        const char* name;
        const std::vector<Bytes>* clip;
        int width;
    };
    for (const Case& c : {Case{"320x240", &clip320, 320}, Case{"322x240", &clip322, 322}}) {
        SCOPED_TRACE(c.name);
        Start();
        const int w = c.width, h = 240;
        for (size_t i = 0; i < c.clip->size(); ++i) {
            const int key = i % 3 == 0 ? 1 : 0;
            AddAndWaitForImage(JQP2P_CODEC_H264, (*c.clip)[i], static_cast<uint32_t>(i), key ? 0 : 1);
            const std::vector<Seen> seen = probe->Of(static_cast<int>(i));
            ASSERT_EQ(probe->Names(static_cast<int>(i)),
                      std::vector<std::string>({"data", "h264", "yuv", "rgb", "image"}));
            EXPECT_EQ(seen[0].len, static_cast<int>((*c.clip)[i].size()));
            EXPECT_EQ(seen[0].flag, key);
            EXPECT_EQ(seen[1].flag, key ? 0 : 1);
            EXPECT_EQ(seen[2].len, w * h * 3 / 2);
            EXPECT_EQ(seen[3].len, w * h * 3);
            for (size_t k = 2; k < 5; ++k) {
                EXPECT_EQ(seen[k].width, w);
                EXPECT_EQ(seen[k].height, h);
            }
        }
        EXPECT_EQ(probe->All().size(), c.clip->size() * 5);
        // The image shows the RGB24 picture pixel for pixel, on every row.
        const std::vector<char> rgb = probe->Rgb();
        const QImage image = probe->Image();
        ASSERT_EQ(rgb.size(), size_t(w) * h * 3);
        int worst = 0;
        for (int y = 0; y < h; y += 7)
            for (int x = 0; x < w; x += 5) {
                const QRgb p = image.pixel(x, y);
                const auto* q = reinterpret_cast<const uint8_t*>(rgb.data()) + static_cast<size_t>((y * w + x) * 3);
                worst =
                    std::max({worst, std::abs(qRed(p) - q[0]), std::abs(qGreen(p) - q[1]), std::abs(qBlue(p) - q[2])});
            }
        EXPECT_LE(worst, 2);
        thread.reset();
    }

    Start();
    for (uint32_t i = 0; i < 3; ++i) AddAndWaitForImage(JQP2P_CODEC_MJPEG, jpeg, i, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(probe->Names(i), std::vector<std::string>({"data", "mjpeg", "image"}));
        EXPECT_EQ(probe->Of(i)[2].width, 320);
        EXPECT_EQ(probe->Of(i)[2].height, 240);
    }
}

// Pictures above 1920 x 1080 still come as I420 but give no RGB24 picture and no image; the
// picture after one decodes as usual.
TEST_F(VideoThread, PicturesAboveFullHdGiveNoRgbPicture) {
    struct Case {
        const char* clip;
        int width, height;
        bool rgb;
    };
    for (const Case& c : {Case{JQ_MEDIA_CLIP_1080P, 1920, 1080, true}, Case{JQ_MEDIA_CLIP_2160P, 3840, 2160, false}}) {
        SCOPED_TRACE(c.clip);
        const std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(c.clip));
        ASSERT_FALSE(aus.empty());
        Start();
        ASSERT_GT(Add(JQP2P_CODEC_H264, aus[0], 0, 0), 0);
        // A 4K picture's full-size data takes seconds under the thread checker on a busy machine.
        AddAndWaitForImage(JQP2P_CODEC_H264, clip320[0], 1, 0, 60000);
        const std::vector<std::string> want = c.rgb ? std::vector<std::string>{"data", "h264", "yuv", "rgb", "image"}
                                                    : std::vector<std::string>{"data", "h264", "yuv"};
        EXPECT_EQ(probe->Names(0), want);
        EXPECT_EQ(probe->Of(0)[2].width, c.width);
        EXPECT_EQ(probe->Of(0)[2].height, c.height);
        EXPECT_EQ(probe->Names(1), std::vector<std::string>({"data", "h264", "yuv", "rgb", "image"}));
        thread.reset();
    }
}

// A frame whose head disagrees with the bytes given is refused before it reaches the ring, so the
// ring keeps step and the next frame decodes.
TEST_F(VideoThread, LyingHeadIsRefusedAndTheNextFrameDecodes) {
    Start();
    const Bytes& good = clip320[0];
    const size_t n = good.size();
    const int ring = QBRQPlayVideoThread::RingSizeForSeries(0xFF);
    const std::vector<char> payload(static_cast<size_t>(ring));
    std::vector<char> huge = Frame(JQP2P_CODEC_H264, payload.data(), payload.size());
    struct Case {
        const char* name;
        std::vector<char> bytes;
    };
    const std::vector<Case> cases = {
        {"head announces more", Frame(JQP2P_CODEC_H264, good.data(), n, 7, 0, int64_t(n) + 1)},
        {"head announces less", Frame(JQP2P_CODEC_H264, good.data(), n, 7, 0, int64_t(n) - 1)},
        {"head announces 4 GB", Frame(JQP2P_CODEC_H264, good.data(), n, 7, 0, 0xFFFFFFFFll)},
        {"shorter than a head", std::vector<char>(10, 0x11)},
        {"larger than the ring", huge},
    };
    for (const Case& c : cases) {
        std::vector<char> bytes = c.bytes;
        EXPECT_EQ(thread->AddOneFrame(bytes.data(), static_cast<int>(bytes.size())), -2) << c.name;
    }
    EXPECT_EQ(thread->AddOneFrame(nullptr, 100), -2);
    AddAndWaitForImage(JQP2P_CODEC_H264, good, 1, 0);
    EXPECT_EQ(probe->Names(1), std::vector<std::string>({"data", "h264", "yuv", "rgb", "image"}));
    EXPECT_EQ(probe->All().size(), 5u);
}

// Frames that give no picture: another codec is only announced raw, bytes that are no JPEG are
// announced raw and as JPEG.
TEST_F(VideoThread, FramesWithoutPictureAreOnlyAnnounced) {
    Start();
    const Bytes notJpeg(300, 0x5A);
    ASSERT_GT(Add(JQP2P_CODEC_ADPCM, notJpeg, 0, 0), 0);
    ASSERT_GT(Add(JQP2P_CODEC_MJPEG, notJpeg, 1, 0), 0);
    AddAndWaitForImage(JQP2P_CODEC_MJPEG, jpeg, 2, 0);
    EXPECT_EQ(probe->Names(0), std::vector<std::string>({"data"}));
    EXPECT_EQ(probe->Names(1), std::vector<std::string>({"data", "mjpeg"}));
    EXPECT_EQ(probe->Names(2), std::vector<std::string>({"data", "mjpeg", "image"}));
}

// A JPEG frame cut short gives no image, and the next one does.
TEST_F(VideoThread, ABrokenJpegGivesNoImageAndTheNextOneDoes) {
    Start();
    ASSERT_GT(Add(JQP2P_CODEC_MJPEG, jqtest::CutInFirstScan(jpeg), 0, 0), 0);
    AddAndWaitForImage(JQP2P_CODEC_MJPEG, jpeg, 1, 0);
    EXPECT_EQ(probe->Names(0), std::vector<std::string>({"data", "mjpeg"}));
}

// A picture within every bound that the JPEG library still takes long to decode, read whole (as the
// thread reads its pictures): the stop once the thread has taken it, the first picture of the run
// and so read at once, ends that read within a row: it ends stopped, having read at most the row it
// was on after the stop came. The stop is bounded only against a hang (jqtest::TimedStop).
TEST_F(VideoThread, TheStopDuringASlowJpegReturnsAtOnce) {
    const Bytes slow = jqtest::SlowJpeg(4096, 2304);
    Start();
    ASSERT_GT(Add(JQP2P_CODEC_MJPEG, slow, 2, 0), 0);
    ASSERT_TRUE(jqtest::WaitFor([&] { return probe->Has("mjpeg", 2); }));
    int stopped = 0;
    jqtest::TimedStop([this] { return thread->StopThread(); }, &stopped);
    EXPECT_EQ(stopped, 1);
    const BRQDecodeStats stats = thread->Stats();
    EXPECT_EQ(stats.stopped, 1u) << "the read was not ended by the stop";
    EXPECT_LE(stats.rowsPastStop, 1u);
    EXPECT_EQ(stats.sent, 0u);
    EXPECT_FALSE(probe->Has("image", 2));
}

// The ring's size follows the camera's series; without a camera there is no ring. A second start
// leaves the running worker alone; after the stop the ring takes no frame.
TEST_F(VideoThread, RingFollowsTheSeriesAndEndsWithTheStop) {
    struct Case {
        int series;
        int ring;
    };
    for (const Case& c : {Case{0x22, 6291456}, Case{0x31, 4194304}, Case{0xFF, 2097152}, Case{0x10, 2097152}}) {
        SCOPED_TRACE(c.series);
        workertest::MakeCamera(c.series).swap(cam);
        QBRQPlayVideoThread t(workertest::kDid, cam.get());
        const std::vector<char> payload(static_cast<size_t>(c.ring) - 23);
        std::vector<char> whole = Frame(JQP2P_CODEC_H264, payload.data(), payload.size() - 1);
        std::vector<char> over = Frame(JQP2P_CODEC_H264, payload.data(), payload.size());
        std::vector<char> small = Frame(JQP2P_CODEC_H264, "abc", 3);
        EXPECT_EQ(t.AddOneFrame(over.data(), static_cast<int>(over.size())), -2);
        EXPECT_EQ(t.AddOneFrame(whole.data(), static_cast<int>(whole.size())), c.ring);
        EXPECT_EQ(t.AddOneFrame(small.data(), static_cast<int>(small.size())), 0);
        char* frame = nullptr;
        EXPECT_EQ(t.GetAndRemoveOneFrame(frame), c.ring);
        delete[] frame;
        EXPECT_EQ(t.AddOneFrame(small.data(), static_cast<int>(small.size())), 27);
        EXPECT_EQ(t.ResetBuf(), 1);
        EXPECT_EQ(t.GetAndRemoveOneFrame(frame), 0);
        EXPECT_EQ(frame, nullptr);
    }

    Start();
    EXPECT_FALSE(thread->StartThread());
    EXPECT_TRUE(thread->isRunning());
    AddAndWaitForImage(JQP2P_CODEC_MJPEG, jpeg, 0, 0);
    EXPECT_EQ(thread->StopThread(), 1);
    EXPECT_FALSE(thread->isRunning());
    std::vector<char> f = Frame(JQP2P_CODEC_MJPEG, jpeg.data(), jpeg.size());
    EXPECT_EQ(thread->AddOneFrame(f.data(), static_cast<int>(f.size())), 0);

    QBRQPlayVideoThread none(workertest::kDid, nullptr);
    EXPECT_FALSE(none.StartThread());
    EXPECT_EQ(none.AddOneFrame(f.data(), static_cast<int>(f.size())), -1);
    EXPECT_EQ(none.ResetBuf(), -1);
    char* frame = nullptr;
    EXPECT_EQ(none.GetAndRemoveOneFrame(frame), -1);
    int len = 77;
    BRQ_STREAM_HEAD head{};
    EXPECT_EQ(none.GetAndRemoveOneFrame(len, head), nullptr);
    EXPECT_EQ(len, 77);
    EXPECT_EQ(none.StopThread(), 1);
}

}  // namespace
