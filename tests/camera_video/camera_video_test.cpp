// Live video, snapshots and MP4 recording of the camera session, with real clips fed by the
// fake device link's stream thread.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include <condition_variable>
#include <future>

#include "answerstestsupport.h"
#include "brqdirectonly.h"
#include "brqjpegdecoder.h"
#include "brqpanerules.h"
#include "h264split.h"
#include "h264spsunit.h"
#include "jpegdeclaring.h"
#include "jpegmaking.h"
#include "jpegreadtime.h"
#include "mediafixtures.h"
#include "qbrqcamera.h"
#include "waitfor.h"

class QBRQCameraTestPeer {
public:
    static void SetStatus(QBRQCamera& c, int s) { c.m_nCameraConnectStatus.store(s); }
    static bool HasRing(QBRQCamera& c) { return c.m_pLiveStreamVideoBuf != nullptr; }
    static int Running(QBRQCamera& c) { return c.m_bVideoPlayThreadRuning.load(); }
    static QString RecordPath(QBRQCamera& c) { return c.m_strVideoRecordFilePath; }
    static BRQDecodeStats Stats(QBRQCamera& c) { return c.m_liveVideoLoop.Stats(); }
};

namespace {

using jqtest::Bytes;
using jqtest::kTestDid;
using SteadyClock = std::chrono::steady_clock;

using jqtest::WaitFor;

std::string Run(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// Frames of a video stream as ffprobe counts them; -1 when it cannot read the file.
int ProbeFrames(const QString& path) {
    const std::string out = Run(std::string(JQ_FFPROBE) +
                                " -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames"
                                " -of csv=p=0 '" +
                                path.toStdString() + "' 2>/dev/null");
    if (out.empty() || out[0] < '0' || out[0] > '9') return -1;
    return std::atoi(out.c_str());
}

struct Frame {
    Bytes payload;
    bool key;
};

long PeakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Warnings logged while it lives, from any thread (not those of an earlier capture).
class LogCapture {
public:
    LogCapture() {
        {
            std::lock_guard<std::mutex> l(Lock());
            Lines().clear();
        }
        m_previous = qInstallMessageHandler(&LogCapture::Handle);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    int Count(const std::string& part) {
        std::lock_guard<std::mutex> l(Lock());
        int n = 0;
        for (const std::string& line : Lines())
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }

private:
    static std::mutex& Lock() {
        static std::mutex m;
        return m;
    }
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg) return;
        std::lock_guard<std::mutex> l(Lock());
        Lines().push_back(text.toStdString());
    }
    QtMessageHandler m_previous = nullptr;
};

std::vector<Frame> ClipFrames(const char* path) {
    std::vector<Frame> frames;
    for (Bytes& au : jqtest::SplitAccessUnits(jqtest::ReadFile(path))) {
        const int t = jqtest::FirstNalType(au);
        frames.push_back({std::move(au), t == 7 || t == 5});
    }
    return frames;
}

class CameraVideo : public ::testing::Test {
protected:
    void SetUp() override {
        fakelink::Reset();
        JQP2P_INIT_ENTRY entry{};
        std::strcpy(entry.szDidPrefix, "TEST");
        JQP2P_Initialize(&entry, 1);
        ASSERT_TRUE(dir.isValid());
        cam = std::make_unique<QBRQCamera>(kTestDid, "admin", "secret");
        QObject::connect(cam.get(), &QBRQCamera::signal_videoStatusChanged, [this](int s) {
            std::lock_guard<std::mutex> l(mutex);
            statuses.push_back(s);
        });
        QObject::connect(cam.get(), &QBRQCamera::signal_videoRecordStatusChanged, [this](int s) {
            std::lock_guard<std::mutex> l(mutex);
            recordStatuses.push_back(s);
        });
        QObject::connect(
            cam.get(), &QBRQCamera::signal_ReceiveOneQImageNotify, cam.get(),
            [this](QString, const QImage& image, int time) {
                std::lock_guard<std::mutex> l(mutex);
                pictureAt.push_back(SteadyClock::now());
                pictureTime.push_back(time);
                lastPicture = image;
            },
            Qt::DirectConnection);
        brq::ConnectDirect(cam.get(), &QBRQCamera::signal_ReceiveOneYUVDataFrameNotify, cam.get(),
                           [this](QString, const char*, int len, int w, int h, int) {
                               EXPECT_EQ(len, w * h * 3 / 2);
                               ++decoded;
                           });
        brq::ConnectDirect(cam.get(), &QBRQCamera::signal_ReceiveOneH264DataFrameNotify, cam.get(),
                           [this](QString, const char*, int, int, int) { ++taken; });
        brq::ConnectDirect(cam.get(), &QBRQCamera::signal_ReceiveOneMJPEGImageDataNotify, cam.get(),
                           [this](QString, const char*, int, int) { ++taken; });
        // The tests take the pictures whole unless they ask otherwise.
        cam->AskForLivePictures(this, QSize());
    }
    void TearDown() override {
        cam.reset();
        fakelink::Reset();
    }

    // Connected through the fake link, with the codec the AV parameters give.
    void Connect(int codec) {
        JQP2P_AV_PARAMETER av{};
        av.nVideoCodec = codec;
        av.nAudioCodec = JQP2P_CODEC_G711;
        av.byResolution[0] = 4;
        av.byResolution[1] = 2;
        av.byResolution[2] = 0xFF;
        std::memset(av.byReserved, 0xFF, sizeof av.byReserved);
        fakelink::SetAVParameter(av, 0);
        fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
        cam->ConnectToDevice();
        ASSERT_TRUE(WaitFor([&] { return cam->GetCameraStatus() == JQP2P_STATUS_CONNECTED; }, 30000));
        ASSERT_TRUE(fakelink::WaitIdle(kTestDid, 30000, [] { QCoreApplication::processEvents(); }));
    }

    void DeliverJpeg(const Bytes& jpeg, uint32_t time) {
        BRQ_STREAM_HEAD head{};
        head.nCodec = JQP2P_CODEC_MJPEG;
        head.byFrameType = JQ_AV_FRAME_JPEG;
        head.nLen = static_cast<uint32_t>(jpeg.size());
        head.nTimestamp = time;
        ASSERT_TRUE(fakelink::DeliverFrame(kTestDid, head, jpeg.data(), head.nLen));
    }

    bool PictureAt(int time, int timeoutMs = 5000) {
        return WaitFor(
            [&] {
                std::lock_guard<std::mutex> l(mutex);
                return !pictureTime.empty() && pictureTime.back() == time;
            },
            timeoutMs);
    }

    QImage LastPicture() {
        std::lock_guard<std::mutex> l(mutex);
        return lastPicture;
    }

    void DeliverH264(const Frame& f, uint32_t time) {
        BRQ_STREAM_HEAD head{};
        head.nCodec = JQP2P_CODEC_H264;
        head.byFrameType = f.key ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
        head.nLen = static_cast<uint32_t>(f.payload.size());
        head.nTimestamp = time;
        ASSERT_TRUE(fakelink::DeliverFrame(kTestDid, head, f.payload.data(), head.nLen));
    }

    // The frames at 25 per second, starting with frame index `from`, `count` of them.
    void FeedRealTime(const std::vector<Frame>& frames, int count, uint32_t firstTime = 0) {
        const auto t0 = SteadyClock::now();
        const int before = taken.load();
        for (int i = 0; i < count; ++i) {
            std::this_thread::sleep_until(t0 + std::chrono::milliseconds(40 * i));
            const Frame& f = frames[static_cast<std::size_t>(i) % frames.size()];
            // A key frame empties a ring the worker is far behind in: on a slow machine let it catch up.
            if (f.key) {
                ASSERT_TRUE(WaitFor([&] { return taken.load() == before + i; }, 30000));
            }
            DeliverH264(f, firstTime + 40u * static_cast<uint32_t>(i));
        }
    }

    std::vector<int> Statuses() {
        std::lock_guard<std::mutex> l(mutex);
        return statuses;
    }

    QTemporaryDir dir;
    std::unique_ptr<QBRQCamera> cam;
    std::mutex mutex;
    std::vector<int> statuses;
    std::vector<int> recordStatuses;
    std::vector<SteadyClock::time_point> pictureAt;
    std::vector<int> pictureTime;
    QImage lastPicture;
    std::atomic<int> decoded{0};
    std::atomic<int> taken{0};
};

TEST_F(CameraVideo, StartRefusedWhenNotConnected) {
    QBRQCameraTestPeer::SetStatus(*cam, JQP2P_STATUS_EXCEED_MAX_USER);
    EXPECT_EQ(cam->StartVideo(), -6);
    EXPECT_EQ(Statuses(), std::vector<int>({5}));
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_START_VIDEO), 0u);
    // A stop without a worker: 0x111 twice, 3 twice.
    EXPECT_EQ(cam->StopVideo(), 0);
    EXPECT_EQ(Statuses(), std::vector<int>({5, 3, 3}));
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_VIDEO), 2u);
}

TEST_F(CameraVideo, H264PicturesArePacedAndEveryFrameIsDecoded) {
    Connect(JQP2P_CODEC_H264);
    const std::vector<Frame> frames = ClipFrames(JQ_MEDIA_CLIP_SMALL);
    ASSERT_EQ(static_cast<int>(frames.size()), JQ_MEDIA_CLIP_SMALL_FRAMES);
    ASSERT_EQ(cam->StartVideo(), 1);
    EXPECT_EQ(Statuses(), std::vector<int>({4, 2}));
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_START_VIDEO), 2u);
    // A second start while running: 0 and 5, the worker goes on.
    EXPECT_EQ(cam->StartVideo(), 0);
    EXPECT_EQ(QBRQCameraTestPeer::Running(*cam), 1);

    const int count = static_cast<int>(frames.size());
    FeedRealTime(frames, count);
    ASSERT_TRUE(WaitFor([&] { return decoded.load() == count; }, 30000)) << decoded.load();
    // The newest picture goes out once its turn comes.
    ASSERT_TRUE(WaitFor(
        [&] {
            std::lock_guard<std::mutex> l(mutex);
            return !pictureTime.empty() && pictureTime.back() == 40 * (count - 1);
        },
        30000));
    EXPECT_EQ(cam->StopVideo(), 1);
    EXPECT_EQ(Statuses(), std::vector<int>({4, 2, 5, 3, 3, 5}));
    EXPECT_FALSE(QBRQCameraTestPeer::HasRing(*cam));

    std::lock_guard<std::mutex> l(mutex);
    EXPECT_EQ(taken.load(), count);
    EXPECT_EQ(lastPicture.format(), QImage::Format_RGB32);
    EXPECT_EQ(lastPicture.width(), JQ_MEDIA_CLIP_SMALL_WIDTH);
    EXPECT_EQ(lastPicture.height(), JQ_MEDIA_CLIP_SMALL_HEIGHT);
    // About 20 pictures a second: a picture may take its turn a quarter interval early, so two
    // pictures are never closer than about half an interval (1 ms of clock granularity allowed),
    // and over the run there are at most 2 % more than 20 a second. How many turns a loaded
    // machine uses is no rule: only that pictures came.
    for (std::size_t i = 1; i < pictureAt.size(); ++i) {
        const auto gap = std::chrono::duration_cast<std::chrono::microseconds>(pictureAt[i] - pictureAt[i - 1]);
        EXPECT_GE(gap.count(), 23000) << "picture " << i;
    }
    const double seconds = count * 0.04;
    EXPECT_LE(static_cast<double>(pictureAt.size()), seconds * 20 * 1.02 + 2);
    EXPECT_GE(pictureAt.size(), 1u);
}

TEST_F(CameraVideo, MjpegPictures) {
    Connect(JQP2P_CODEC_MJPEG);
    ASSERT_EQ(cam->StartVideo(), 1);
    for (int i = 1; i <= JQ_MEDIA_JPEG_COUNT; ++i) {
        char path[512];
        std::snprintf(path, sizeof path, JQ_MEDIA_JPEG_PATTERN, i);
        const Bytes jpeg = jqtest::ReadFile(path);
        BRQ_STREAM_HEAD head{};
        head.nCodec = JQP2P_CODEC_MJPEG;
        head.byFrameType = JQ_AV_FRAME_JPEG;
        head.nLen = static_cast<uint32_t>(jpeg.size());
        head.nTimestamp = static_cast<uint32_t>(i * 100);
        ASSERT_TRUE(fakelink::DeliverFrame(kTestDid, head, jpeg.data(), head.nLen));
        ASSERT_TRUE(WaitFor(
            [&] {
                std::lock_guard<std::mutex> l(mutex);
                return !pictureTime.empty() && pictureTime.back() == i * 100;
            },
            30000))
            << i;
    }
    {
        std::lock_guard<std::mutex> l(mutex);
        EXPECT_EQ(lastPicture.width(), JQ_MEDIA_JPEG_WIDTH);
        EXPECT_EQ(lastPicture.height(), JQ_MEDIA_JPEG_HEIGHT);
    }
    // Not a JPEG: the data signal, no picture. It comes once the pacing interval is over, so
    // a picture of it would go out in the same pass, before the next frame is taken.
    ASSERT_TRUE(WaitFor(
        [&] {
            std::lock_guard<std::mutex> l(mutex);
            return SteadyClock::now() - pictureAt.back() > std::chrono::milliseconds(60);
        },
        30000));
    const Bytes junk(5000, 0x42);
    BRQ_STREAM_HEAD head{};
    head.nCodec = JQP2P_CODEC_MJPEG;
    head.byFrameType = JQ_AV_FRAME_JPEG;
    head.nLen = static_cast<uint32_t>(junk.size());
    head.nTimestamp = 99999;
    ASSERT_TRUE(fakelink::DeliverFrame(kTestDid, head, junk.data(), head.nLen));
    char path[512];
    std::snprintf(path, sizeof path, JQ_MEDIA_JPEG_PATTERN, 1);
    const Bytes jpeg = jqtest::ReadFile(path);
    head.nLen = static_cast<uint32_t>(jpeg.size());
    head.nTimestamp = 5555;
    ASSERT_TRUE(fakelink::DeliverFrame(kTestDid, head, jpeg.data(), head.nLen));
    ASSERT_TRUE(WaitFor(
        [&] {
            std::lock_guard<std::mutex> l(mutex);
            return pictureTime.back() == 5555;
        },
        30000));
    EXPECT_EQ(cam->StopVideo(), 1);
    std::lock_guard<std::mutex> l(mutex);
    EXPECT_EQ(taken.load(), JQ_MEDIA_JPEG_COUNT + 2);
    EXPECT_EQ(static_cast<int>(pictureTime.size()), JQ_MEDIA_JPEG_COUNT + 1);
    EXPECT_EQ(std::count(pictureTime.begin(), pictureTime.end(), 99999), 0);
}

TEST_F(CameraVideo, RecordingHoldsEveryFedFrame) {
    Connect(JQP2P_CODEC_H264);
    EXPECT_EQ(cam->StartRecord("", 600000), -2);
    EXPECT_EQ(cam->StartRecord(dir.filePath("missing"), 600000), -3);
    EXPECT_EQ(cam->StopRecord(), -1);
    EXPECT_TRUE(recordStatuses.empty());

    const std::vector<Frame> frames = ClipFrames(JQ_MEDIA_CLIP_SMALL);
    ASSERT_EQ(cam->StartVideo(), 1);
    ASSERT_EQ(cam->StartRecord(dir.path(), 600000), 0);
    EXPECT_EQ(cam->StartRecord(dir.path(), 600000), -1);
    const QString path = QBRQCameraTestPeer::RecordPath(*cam);
    EXPECT_TRUE(path.startsWith(QDir(dir.path()).absoluteFilePath(kTestDid) + "/"));
    EXPECT_TRUE(path.endsWith(".mp4"));
    // As fast as the worker takes them; a key frame waits until the worker has the frames
    // before it (a key frame empties a ring the worker is far behind in).
    const int count = static_cast<int>(frames.size());
    for (int i = 0; i < count; ++i) {
        if (frames[static_cast<std::size_t>(i)].key) {
            ASSERT_TRUE(WaitFor([&] { return taken.load() == i; }, 30000));
        }
        DeliverH264(frames[static_cast<std::size_t>(i)], 40u * static_cast<uint32_t>(i));
    }
    ASSERT_TRUE(WaitFor([&] { return taken.load() == count; }, 30000));
    EXPECT_EQ(cam->StopVideo(), 1);
    EXPECT_EQ(cam->StopRecord(), 1);
    EXPECT_EQ(recordStatuses, std::vector<int>({2, 5}));
    EXPECT_EQ(ProbeFrames(path), count);
}

TEST_F(CameraVideo, SegmentsRotateIntoSeveralReadableFiles) {
    Connect(JQP2P_CODEC_H264);
    const std::vector<Frame> frames = ClipFrames(JQ_MEDIA_CLIP_SMALL);
    ASSERT_EQ(cam->StartVideo(), 1);
    ASSERT_EQ(cam->StartRecord(dir.path(), 2000), 0);
    const int count = 105;  // 4.2 s at 25 fps
    FeedRealTime(frames, count);
    ASSERT_TRUE(WaitFor([&] { return taken.load() == count; }, 30000));
    EXPECT_EQ(cam->StopVideo(), 1);
    EXPECT_EQ(cam->StopRecord(), 1);
    const QStringList files = QDir(dir.filePath(kTestDid)).entryList({"*.mp4"}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 2);
    int total = 0;
    for (const QString& f : files) {
        const int n = ProbeFrames(dir.filePath(QString(kTestDid) + "/" + f));
        EXPECT_GT(n, 0) << f.toStdString();
        total += n;
    }
    // Files change at key frames, so nothing is lost between them.
    EXPECT_EQ(total, count);
    // 2 on the start and on every change, 5 at the end.
    EXPECT_GE(recordStatuses.size(), 3u);
    EXPECT_EQ(recordStatuses.back(), 5);
}

// A width whose decoded rows carry padding: the picture still matches the decoded frame.
TEST_F(CameraVideo, PaddedRowsKeepTheirPixels) {
    const QString clip = dir.filePath("odd.h264");
    const QString rgb = dir.filePath("odd.rgb");
    const std::string ff = std::string(JQ_FFMPEG) + " -hide_banner -loglevel error -nostdin -y ";
    ASSERT_EQ(std::system((ff +
                           "-f lavfi -i testsrc2=size=322x240:rate=25 -frames:v 1 -c:v libx264 -bf 0 "
                           "-pix_fmt yuv420p -f h264 '" +
                           clip.toStdString() + "'")
                              .c_str()),
              0);
    ASSERT_EQ(
        std::system(
            (ff + "-i '" + clip.toStdString() + "' -f rawvideo -pix_fmt rgb24 '" + rgb.toStdString() + "'").c_str()),
        0);
    const Bytes expected = jqtest::ReadFile(rgb.toStdString());
    ASSERT_EQ(expected.size(), 322u * 240u * 3u);
    Connect(JQP2P_CODEC_H264);
    ASSERT_EQ(cam->StartVideo(), 1);
    DeliverH264({jqtest::ReadFile(clip.toStdString()), true}, 7);
    ASSERT_TRUE(WaitFor(
        [&] {
            std::lock_guard<std::mutex> l(mutex);
            return !pictureTime.empty();
        },
        30000));
    EXPECT_EQ(cam->StopVideo(), 1);
    std::lock_guard<std::mutex> l(mutex);
    ASSERT_EQ(lastPicture.width(), 322);
    ASSERT_EQ(lastPicture.height(), 240);
    ASSERT_EQ(lastPicture.format(), QImage::Format_RGB32);
    double diff = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 322; ++x) {
            const QRgb p = lastPicture.pixel(x, y);
            const uint8_t* e = &expected[static_cast<std::size_t>((y * 322 + x) * 3)];
            diff += std::abs(qRed(p) - int(e[0])) + std::abs(qGreen(p) - int(e[1])) + std::abs(qBlue(p) - int(e[2]));
        }
    }
    EXPECT_LT(diff / (322.0 * 240 * 3), 4.0);
}

TEST_F(CameraVideo, RotationThatCannotMakeTheFolderEndsTheRecording) {
    Connect(JQP2P_CODEC_H264);
    QTemporaryDir blocked;
    {
        QFile f(QDir(blocked.path()).filePath(kTestDid));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(cam->StartRecord(blocked.path(), 1000), -4);
    EXPECT_TRUE(recordStatuses.empty());

    const std::vector<Frame> frames = ClipFrames(JQ_MEDIA_CLIP_SMALL);
    ASSERT_EQ(cam->StartVideo(), 1);
    ASSERT_EQ(cam->StartRecord(dir.path(), 1000), 0);
    // The camera's folder goes away and a file takes its name: the next file cannot be opened.
    const QString folder = dir.filePath(kTestDid);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    {
        QFile f(folder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FeedRealTime(frames, 55);  // key frames at 0, 1 s and 2 s
    ASSERT_TRUE(WaitFor([&] { return cam->GetVideoRecordStatus() == 5; }, 30000));
    EXPECT_EQ(recordStatuses, std::vector<int>({2, 5}));
    EXPECT_EQ(cam->StopRecord(), -1);
    // The next recording starts afresh.
    ASSERT_TRUE(QFile::remove(folder));
    EXPECT_EQ(cam->StartRecord(dir.path(), 600000), 0);
    EXPECT_EQ(cam->StopRecord(), 1);
    EXPECT_EQ(cam->StopVideo(), 1);
}

TEST_F(CameraVideo, SnapshotResults) {
    EXPECT_EQ(cam->SnapOnePicture(""), -1);
    EXPECT_EQ(cam->SnapOnePicture(dir.filePath("missing")), -2);
    // A file where the camera's folder should be.
    QTemporaryDir blocked;
    {
        QFile f(QDir(blocked.path()).filePath(kTestDid));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(cam->SnapOnePicture(blocked.path()), -3);
    // No picture yet: nothing saved.
    EXPECT_EQ(cam->SnapOnePicture(dir.path()), 0);

    Connect(JQP2P_CODEC_H264);
    const std::vector<Frame> frames = ClipFrames(JQ_MEDIA_CLIP_SMALL);
    ASSERT_EQ(cam->StartVideo(), 1);
    DeliverH264(frames[0], 0);
    ASSERT_TRUE(WaitFor(
        [&] {
            std::lock_guard<std::mutex> l(mutex);
            return !pictureTime.empty();
        },
        30000));
    // The camera keeps the picture on its own thread.
    QCoreApplication::processEvents();
    EXPECT_EQ(cam->SnapOnePicture(dir.path()), 1);
    EXPECT_EQ(cam->SnapOnePicture(dir.path()), 1);
    EXPECT_EQ(cam->StopVideo(), 1);
    const QStringList files = QDir(dir.filePath(kTestDid)).entryList({"*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2);  // the second one never replaces the first
    QImage saved(dir.filePath(QString(kTestDid) + "/" + files[0]));
    EXPECT_EQ(saved.width(), JQ_MEDIA_CLIP_SMALL_WIDTH);
    EXPECT_EQ(saved.height(), JQ_MEDIA_CLIP_SMALL_HEIGHT);
}

// Nothing is converted for a camera nobody shows; a receiver gets pictures at the size of its box,
// in the format panes paint as they are; a snapshot still takes the whole decoded picture.
TEST_F(CameraVideo, PicturesComeOnlyWhenAskedForAndAtTheSizeAskedFor) {
    Connect(JQP2P_CODEC_H264);
    const std::vector<Frame> frames = ClipFrames(JQ_MEDIA_CLIP_SMALL);
    cam->StopLivePictures(this);
    ASSERT_EQ(cam->StartVideo(), 1);
    DeliverH264(frames[0], 0);
    ASSERT_TRUE(WaitFor([&] { return QBRQCameraTestPeer::Stats(*cam).unwanted >= 1; }, 5000));
    EXPECT_EQ(decoded.load(), 1);
    {
        std::lock_guard<std::mutex> l(mutex);
        EXPECT_TRUE(pictureTime.empty());
    }
    const int pane = 0;
    cam->AskForLivePictures(&pane, QSize(200, 200));
    DeliverH264(frames[1], 40);
    ASSERT_TRUE(PictureAt(40));
    const QImage picture = LastPicture();
    EXPECT_EQ(picture.size(),
              brqpane::FitPicture(JQ_MEDIA_CLIP_SMALL_WIDTH, JQ_MEDIA_CLIP_SMALL_HEIGHT, 200, 200).size());
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    QCoreApplication::processEvents();
    EXPECT_EQ(cam->SnapOnePicture(dir.path()), 1);
    EXPECT_EQ(cam->StopVideo(), 1);
    const QStringList files = QDir(dir.filePath(kTestDid)).entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QImage(dir.filePath(QString(kTestDid) + "/" + files[0])).size(),
              QSize(JQ_MEDIA_CLIP_SMALL_WIDTH, JQ_MEDIA_CLIP_SMALL_HEIGHT));
    cam->StopLivePictures(&pane);
}

// A 4K camera's pictures are shown; a sequence announcing more than a camera may send is refused
// before decoding, with the frames that follow it, and said once in the log.
TEST_F(CameraVideo, A4KPictureReachesItsReceiverAndALargerOneIsRefusedWithALogLine) {
    Connect(JQP2P_CODEC_H264);
    LogCapture log;
    cam->AskForLivePictures(this, QSize(640, 400));
    const std::vector<Frame> uhd = ClipFrames(JQ_MEDIA_CLIP_2160P);
    ASSERT_EQ(static_cast<int>(uhd.size()), JQ_MEDIA_CLIP_2160P_FRAMES);
    ASSERT_EQ(cam->StartVideo(), 1);
    DeliverH264(uhd[0], 100);
    DeliverH264(uhd[1], 140);
    ASSERT_TRUE(PictureAt(140, 20000));
    EXPECT_EQ(LastPicture().size(), QSize(640, 360));

    const std::vector<Frame> small = ClipFrames(JQ_MEDIA_CLIP_SMALL);
    const Bytes huge = jqtest::WithSps(small[0].payload, jqtest::H264SpsUnit(1024, 1024));
    const uint64_t refused = QBRQCameraTestPeer::Stats(*cam).refused;
    DeliverH264({huge, true}, 200);
    DeliverH264(small[1], 240);
    DeliverH264({huge, true}, 280);
    ASSERT_TRUE(WaitFor([&] { return QBRQCameraTestPeer::Stats(*cam).refused == refused + 3; }, 5000));
    EXPECT_EQ(log.Count("16384 x 16384"), 1);
    DeliverH264(small[0], 320);
    ASSERT_TRUE(PictureAt(320));
    EXPECT_EQ(LastPicture().size(), QSize(488, 400));
    EXPECT_EQ(cam->StopVideo(), 1);
}

// A JPEG of a couple of hundred bytes declaring 20000 x 20000 pixels is measured and refused,
// never decoded: memory stays put, the log says so once, the next picture shows, and the stop
// returns at once.
TEST_F(CameraVideo, AHostileJpegIsRefusedUnreadAndTheStopReturnsAtOnce) {
    Connect(JQP2P_CODEC_MJPEG);
    LogCapture log;
    ASSERT_EQ(cam->StartVideo(), 1);
    const Bytes hostile = jqtest::JpegDeclaring(20000, 20000);
    ASSERT_LT(hostile.size(), 300u);
    const long peakBefore = PeakRssKb();
    for (uint32_t i = 0; i < 20; ++i) DeliverJpeg(hostile, i);
    ASSERT_TRUE(WaitFor([&] { return QBRQCameraTestPeer::Stats(*cam).refused == 20; }, 5000))
        << QBRQCameraTestPeer::Stats(*cam).taken << " taken, " << QBRQCameraTestPeer::Stats(*cam).refused << " refused";
    EXPECT_LT(PeakRssKb() - peakBefore, 100 * 1024) << "kB more at the peak";
    EXPECT_EQ(log.Count("20000 x 20000"), 1);
    {
        std::lock_guard<std::mutex> l(mutex);
        EXPECT_TRUE(pictureTime.empty());
    }
    char path[512];
    std::snprintf(path, sizeof path, JQ_MEDIA_JPEG_PATTERN, 1);
    DeliverJpeg(jqtest::ReadFile(path), 5000);
    ASSERT_TRUE(PictureAt(5000));
    for (uint32_t i = 0; i < 20; ++i) DeliverJpeg(hostile, 6000 + i);
    auto stop = std::async(std::launch::async, [this] { return cam->StopVideo(); });
    if (stop.wait_for(jqtest::Scaled(std::chrono::milliseconds(10000))) != std::future_status::ready) {
        ADD_FAILURE() << "the stop did not return";
        std::_Exit(1);
    }
    EXPECT_EQ(stop.get(), 1);
}

// A worker far behind its ring has the next key frame that arrives start the ring afresh; every
// frame after it is decoded and shown again.
TEST_F(CameraVideo, AWorkerFarBehindSkipsPicturesThenTheRingRestartsAtAKeyFrame) {
    Connect(JQP2P_CODEC_H264);
    const std::vector<Frame> frames = ClipFrames(JQ_MEDIA_CLIP_SMALL);
    ASSERT_EQ(static_cast<int>(frames.size()), 2 * JQ_MEDIA_CLIP_GOP);
    // The worker is held while it hands on the frames of these times.
    std::mutex holdLock;
    std::condition_variable holdChanged;
    std::vector<int> holdAt = {0, 40};
    int heldAt = -1;
    std::vector<int> seen;
    brq::ConnectDirect(cam.get(), &QBRQCamera::signal_ReceiveOneH264DataFrameNotify, cam.get(),
                       [&](QString, const char*, int, int, int time) {
                           std::unique_lock<std::mutex> l(holdLock);
                           seen.push_back(time);
                           if (std::find(holdAt.begin(), holdAt.end(), time) == holdAt.end()) return;
                           heldAt = time;
                           holdChanged.notify_all();
                           holdChanged.wait_for(l, jqtest::Scaled(std::chrono::milliseconds(20000)),
                                                [&] { return heldAt != time; });
                       });
    auto waitHeldAt = [&](int time) {
        std::unique_lock<std::mutex> l(holdLock);
        return holdChanged.wait_for(l, jqtest::Scaled(std::chrono::milliseconds(10000)),
                                    [&] { return heldAt == time; });
    };
    auto release = [&] {
        std::lock_guard<std::mutex> l(holdLock);
        heldAt = -1;
        holdChanged.notify_all();
    };
    ASSERT_EQ(cam->StartVideo(), 1);
    // Frame 0 is taken and held; 1 to 24 and the key frame 25 pile up behind it.
    DeliverH264(frames[0], 0);
    ASSERT_TRUE(waitHeldAt(0));
    for (int i = 1; i < 2 * JQ_MEDIA_CLIP_GOP; ++i) DeliverH264(frames[size_t(i)], 40u * uint32_t(i));
    ASSERT_TRUE(fakelink::WaitIdle(kTestDid, 5000));
    // 49 queued: the worker takes frame 1, knows itself far behind, and is held at it.
    release();
    ASSERT_TRUE(waitHeldAt(40));
    // A key frame arriving now starts the ring afresh: 2 to 49 never reach the decoder.
    DeliverH264(frames[0], 5000);
    ASSERT_TRUE(fakelink::WaitIdle(kTestDid, 5000));
    release();
    ASSERT_TRUE(PictureAt(5000));
    {
        std::lock_guard<std::mutex> l(holdLock);
        EXPECT_EQ(seen, std::vector<int>({0, 40, 5000}));
    }
    // Caught up: every frame is decoded and the newest shown.
    for (int i = 1; i < 10; ++i) DeliverH264(frames[size_t(i)], 5000u + 40u * uint32_t(i));
    ASSERT_TRUE(PictureAt(5360));
    EXPECT_EQ(cam->StopVideo(), 1);
}

// A frame cut short is not shown, nor one of more scans than a picture may have: a camera that now
// and then loses a frame's tail leaves the last good picture in the pane (before, the library's grey
// stood for what was missing: all of the picture cut after its scan header, the lower part cut in
// the scan), and a snapshot takes the good picture too. The log says so at once, then counts: the
// stop says how many more were decoded. Of ten frames cut short back to back, those a newer one
// replaced before their turn are never decoded, and neither the stats nor the log count them.
TEST_F(CameraVideo, AFrameCutShortIsNotShownTheLastPictureStaysAndTheLogCounts) {
    Connect(JQP2P_CODEC_MJPEG);
    LogCapture log;
    ASSERT_EQ(cam->StartVideo(), 1);
    using jqtest::JpegColours;
    const Bytes good = jqtest::MakeJpeg(640, 480, {JpegColours::Colour, false, false});
    const Bytes progressive = jqtest::MakeJpeg(640, 480, {JpegColours::Colour, true, false});
    DeliverJpeg(good, 100);
    ASSERT_TRUE(PictureAt(100));
    const QImage shown = LastPicture();
    const Bytes bad[] = {jqtest::CutAfterScanHeader(good), jqtest::CutInFirstScan(good),
                         jqtest::CutInFirstScan(progressive), jqtest::RepeatedScanJpeg(640, 480, 40)};
    for (size_t i = 0; i < std::size(bad); ++i) {
        DeliverJpeg(bad[i], 200 + 100 * uint32_t(i));
        // Each is taken and read (the frames come slower than pictures go).
        ASSERT_TRUE(WaitFor([&] { return QBRQCameraTestPeer::Stats(*cam).bad == i + 1; }, 5000)) << i;
    }
    {
        std::lock_guard<std::mutex> l(mutex);
        EXPECT_EQ(pictureTime, std::vector<int>({100}));
        EXPECT_TRUE(lastPicture == shown);
    }
    EXPECT_EQ(log.Count("decoded JPEG picture not shown: Corrupt JPEG data: premature end of data segment"), 1);
    EXPECT_EQ(log.Count("not shown"), 1);
    // The camera keeps the picture shown on its own thread.
    QCoreApplication::processEvents();
    EXPECT_EQ(cam->SnapOnePicture(dir.path()), 1);
    const QStringList files = QDir(dir.filePath(kTestDid)).entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QImage(dir.filePath(QString(kTestDid) + "/" + files[0])).convertToFormat(QImage::Format_RGB32) ==
                shown);
    const uint64_t before = QBRQCameraTestPeer::Stats(*cam).bad;
    for (uint32_t i = 0; i < 10; ++i) DeliverJpeg(jqtest::CutInFirstScan(good), 800 + i);
    DeliverJpeg(good, 900);
    ASSERT_TRUE(PictureAt(900));
    EXPECT_EQ(cam->StopVideo(), 1);
    const uint64_t cut = QBRQCameraTestPeer::Stats(*cam).bad - before;
    EXPECT_LE(cut, 10u);
    EXPECT_EQ(log.Count(std::to_string(3 + cut) + " decoded JPEG pictures not shown in"), 1);
    // The last decoded: a frame cut short, or the one of too many scans where every cut frame was
    // replaced before its turn (a busy machine).
    const std::string last =
        cut > 0 ? "Corrupt JPEG data" : "more than " + std::to_string(brq::JpegDecoder::kMaxScans) + " scans";
    EXPECT_EQ(log.Count("s (frames replaced before their turn are not decoded), the last: " + last), 1);
    EXPECT_EQ(log.Count("not shown"), 2);
    RecordProperty("cut_decoded", int(cut));
}

// A picture within every bound that the JPEG library still takes long to decode, taken whole (the
// fixture asks for that): StopVideo() once the worker has taken it, the first picture of the run and
// so read at once, ends that read, under way or about to begin, within a row: the read ends stopped
// and reads at most the row it was on after the stop came. The stop itself is bounded only against a
// hang (jqtest::TimedStop); how long it takes is jpeg_stop_bench's.
TEST_F(CameraVideo, StopVideoWhileASlowPictureDecodesReturnsAtOnce) {
    const Bytes slow = jqtest::SlowJpeg(4096, 2304);
    Connect(JQP2P_CODEC_MJPEG);
    ASSERT_EQ(cam->StartVideo(), 1);
    DeliverJpeg(slow, 100);
    ASSERT_TRUE(WaitFor([&] { return taken.load() == 1; }, 5000));
    int stopped = 0;
    jqtest::TimedStop([this] { return cam->StopVideo(); }, &stopped);
    EXPECT_EQ(stopped, 1);
    const BRQDecodeStats stats = QBRQCameraTestPeer::Stats(*cam);
    EXPECT_EQ(stats.stopped, 1u) << "the read was not ended by the stop";
    EXPECT_LE(stats.rowsPastStop, 1u);
    EXPECT_EQ(stats.sent, 0u);
    EXPECT_EQ(stats.bad, 0u);
    std::lock_guard<std::mutex> l(mutex);
    EXPECT_TRUE(pictureTime.empty());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
