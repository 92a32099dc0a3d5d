// The raw YUV file player: the conversion of known pixels, the file checks of OpenFile, a
// two-frame file made by ffmpeg (and a truncated copy) played by the thread, and the pictures a
// receiver on another thread collects.
#include "brqdirectonly.h"
#include "mediafixtures.h"
#include "uitest.h"
#include "waitfor.h"
#include "yuvfilethread.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

// One pixel of a 2 x 2 picture whose chroma is (u, v).
Rgb Convert(unsigned char y, unsigned char u, unsigned char v) {
    unsigned char Y[4] = {y, y, y, y};
    unsigned char U[1] = {u};
    unsigned char V[1] = {v};
    unsigned char out[12] = {};
    EXPECT_TRUE(YUV420ToRGB888(Y, U, V, 2, 2, out));
    return {out[0], out[1], out[2]};
}

TEST(YuvConversion, KnownPixels) {
    struct Case {
        unsigned char y, u, v;
        Rgb rgb;
    } cases[] = {
        {128, 128, 128, {128, 128, 128}},  // grey stays grey
        {255, 128, 255, {255, 165, 255}},  // red clamped
        {0, 0, 128, {0, 44, 0}},           // blue clamped: 0 + (454 x -128) >> 8 = -227
        {200, 0, 0, {20, 255, 0}},         // 200 - 180; 200 + 44 + 92; 200 - 227
        {100, 255, 0, {0, 149, 255}},      // 100 - 180; 100 - 43 + 92; 100 + 225
        {50, 129, 127, {48, 51, 51}},      // the flooring of -1 x K: (359 x -1) >> 8 = -2, (88 x 1) >> 8 = 0
    };
    for (const Case& c : cases) {
        const Rgb got = Convert(c.y, c.u, c.v);
        EXPECT_EQ(got.r, c.rgb.r) << int(c.y) << "," << int(c.u) << "," << int(c.v);
        EXPECT_EQ(got.g, c.rgb.g) << int(c.y) << "," << int(c.u) << "," << int(c.v);
        EXPECT_EQ(got.b, c.rgb.b) << int(c.y) << "," << int(c.u) << "," << int(c.v);
    }
}

TEST(YuvConversion, RowsGoBottomUpAndBadArgumentsWriteNothing) {
    // 4 x 2: the top-left source pixel becomes the first pixel of the last output row.
    unsigned char Y[8] = {10, 20, 30, 40, 50, 60, 70, 80};
    unsigned char U[2] = {128, 128};
    unsigned char V[2] = {128, 128};
    unsigned char out[24] = {};
    ASSERT_TRUE(YUV420ToRGB888(Y, U, V, 4, 2, out));
    EXPECT_EQ(out[12], 10);
    EXPECT_EQ(out[0], 50);
    EXPECT_EQ(out[21], 40);
    unsigned char untouched[24];
    std::fill(std::begin(untouched), std::end(untouched), 7);
    struct Case {
        bool nullY;
        int w, h;
    } refused[] = {{true, 4, 2}, {false, 0, 2}, {false, 4, -2}, {false, 3, 2}, {false, 4, 1}};
    for (const Case& c : refused) {
        EXPECT_FALSE(YUV420ToRGB888(c.nullY ? nullptr : Y, U, V, c.w, c.h, untouched)) << c.w << "x" << c.h;
        EXPECT_EQ(untouched[0], 7);
    }
    EXPECT_FALSE(YUV420ToRGB888(Y, U, V, 4, 2, nullptr));
}

TEST(YuvTiming, IntervalsAndOffsets) {
    EXPECT_EQ(YUVFileThread::FrameIntervalMs(30), 33);
    EXPECT_EQ(YUVFileThread::FrameIntervalMs(3000), 0);
    EXPECT_EQ(YUVFileThread::FrameOffset(2, 64, 48), 2 * 64 * 48 * 3 / 2);
    // Past 2 GiB the offset keeps growing: 1000 frames of 4096 x 4096 lie at 25 165 824 000.
    EXPECT_EQ(YUVFileThread::FrameOffset(1000, 4096, 4096), 25165824000LL);
}

// Keeps what the player hands out: pictures copied inside the delivery, on the worker.
struct Recorder {
    std::mutex lock;
    std::vector<int> statuses;
    std::vector<QByteArray> pictures;
    void Attach(YUVFileThread& player) {
        QObject::connect(
            &player, &YUVFileThread::PlayStatus, &player,
            [this](int s) {
                std::lock_guard<std::mutex> l(lock);
                statuses.push_back(s);
            },
            Qt::DirectConnection);
        brq::ConnectDirect(&player, &YUVFileThread::ReadDataRGB, &player,
                           [this](const unsigned char* data, int w, int h) {
                               std::lock_guard<std::mutex> l(lock);
                               pictures.emplace_back(reinterpret_cast<const char*>(data), w * h * 3);
                           });
    }
    bool Ended() {
        std::lock_guard<std::mutex> l(lock);
        return !statuses.empty() && statuses.back() == 2;
    }
    size_t Pictures() {
        std::lock_guard<std::mutex> l(lock);
        return pictures.size();
    }
};

// Waits as WaitFor does but runs none of this thread's events: a receiver here stays busy.
bool WaitWithoutEvents(const std::function<bool()>& cond, int timeoutMs = 10000) {
    const auto end = std::chrono::steady_clock::now() + jqtest::Scaled(std::chrono::milliseconds(timeoutMs));
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class YuvPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("two.yuv");
        QProcess make;
        make.start(JQ_FFMPEG,
                   {"-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                    "testsrc2=size=64x48:rate=25", "-frames:v", "2", "-pix_fmt", "yuv420p", "-f", "rawvideo", file});
        ASSERT_TRUE(make.waitForFinished(jqtest::Scaled(60000)));
        ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
        ASSERT_EQ(bytes.size(), 2 * kFrame);
    }
    // The picture frame n of the file converts to.
    QByteArray Expected(int n) {
        QByteArray out(64 * 48 * 3, 0);
        auto* y = reinterpret_cast<unsigned char*>(bytes.data()) + n * kFrame;
        YUV420ToRGB888(y, y + 64 * 48, y + 64 * 48 + 64 * 48 / 4, 64, 48, reinterpret_cast<unsigned char*>(out.data()));
        return out;
    }

    // The same picture as it is handed to a receiver on another thread: upright.
    QImage Upright(int n) {
        const QByteArray rows = Expected(n);
        const QImage view(reinterpret_cast<const uchar*>(rows.constData()), 64, 48, 64 * 3, QImage::Format_RGB888);
        return view.mirrored(false, true);
    }

    static const int kFrame = 64 * 48 * 3 / 2;
    QTemporaryDir dir;
    QString file;
    QByteArray bytes;
};

TEST_F(YuvPlayerTest, OpenFileRefusals) {
    QFile::copy(file, dir.filePath("CAPS.YUV"));
    QFile::copy(file, dir.filePath("two.yuv.bak"));
    QFile::copy(file, dir.filePath("nodot"));
    const QByteArray caps = dir.filePath("CAPS.YUV").toUtf8();
    const QByteArray bak = dir.filePath("two.yuv.bak").toUtf8();
    const QByteArray nodot = dir.filePath("nodot").toUtf8();
    const QByteArray missing = dir.filePath("missing.yuv").toUtf8();
    const QByteArray good = file.toUtf8();
    struct Case {
        const char* path;
        int w, h, fps;
        bool ok;
    } cases[] = {
        {bak.constData(), 64, 48, 25, false},
        {nodot.constData(), 64, 48, 25, false},
        {nullptr, 64, 48, 25, false},
        {good.constData(), 0, 48, 25, false},
        {good.constData(), 64, 0, 25, false},
        {good.constData(), 64, 48, 0, false},
        {good.constData(), 63, 48, 25, false},
        {good.constData(), 64, 47, 25, false},
        {good.constData(), 8194, 48, 25, false},
        {missing.constData(), 64, 48, 25, false},
        {caps.constData(), 64, 48, 3000, true},
    };
    for (const Case& c : cases) {
        Recorder seen;
        YUVFileThread player;
        seen.Attach(player);
        EXPECT_EQ(player.OpenFile(c.path, c.w, c.h, c.fps), c.ok) << (c.path ? c.path : "null") << " " << c.w;
        if (c.ok) {
            EXPECT_TRUE(jqtest::WaitFor([&] { return seen.Ended(); }, 10000));
        }
        player.CloseFile();
    }
}

TEST_F(YuvPlayerTest, TwoFramesThenEndAndATruncatedCopy) {
    Recorder seen;
    Recorder again;
    YUVFileThread player;
    seen.Attach(player);
    const QByteArray path = file.toUtf8();
    ASSERT_TRUE(player.OpenFile(path.constData(), 64, 48, 3000));
    ASSERT_TRUE(jqtest::WaitFor([&] { return seen.Ended(); }, 10000));
    {
        std::lock_guard<std::mutex> l(seen.lock);
        EXPECT_EQ(seen.statuses, (std::vector<int>{1, 2}));
        ASSERT_EQ(seen.pictures.size(), 2u);
        EXPECT_EQ(seen.pictures[0], Expected(0));
        EXPECT_EQ(seen.pictures[1], Expected(1));
    }
    // Ended: the file stays open until CloseFile.
    EXPECT_FALSE(player.OpenFile(path.constData(), 64, 48, 3000));
    player.CloseFile();

    // The last frame cut short is not shown.
    const QString cut = dir.filePath("cut.yuv");
    QFile out(cut);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.left(2 * kFrame - 100));
    out.close();
    QObject::disconnect(&player, nullptr, nullptr, nullptr);
    again.Attach(player);
    const QByteArray cutPath = cut.toUtf8();
    ASSERT_TRUE(player.OpenFile(cutPath.constData(), 64, 48, 3000));
    ASSERT_TRUE(jqtest::WaitFor([&] { return again.Ended(); }, 10000));
    std::lock_guard<std::mutex> l(again.lock);
    EXPECT_EQ(again.pictures.size(), 1u);
    EXPECT_EQ(again.statuses, (std::vector<int>{1, 2}));
}

TEST_F(YuvPlayerTest, CloseAndDestroyWhilePlayingSlowly) {
    const QByteArray path = file.toUtf8();
    {
        Recorder seen;
        YUVFileThread player;
        seen.Attach(player);
        // One frame a second: the close ends the wait between frames.
        ASSERT_TRUE(player.OpenFile(path.constData(), 64, 48, 1));
        ASSERT_TRUE(jqtest::WaitFor([&] {
            std::lock_guard<std::mutex> l(seen.lock);
            return !seen.pictures.empty();
        }));
        player.CloseFile();
        EXPECT_TRUE(player.isFinished());
        EXPECT_TRUE(seen.Ended());
        ASSERT_TRUE(player.OpenFile(path.constData(), 64, 48, 1)) << "open again after CloseFile";
    }  // destroyed while playing
}

// A receiver on this (the GUI) thread: while it is busy, ten frames go by and one call waits
// for it, which brings the newest picture, upright and its own; a close never waits for it.
TEST_F(YuvPlayerTest, AReceiverOnAnotherThreadCollectsTheNewestPictureAndNeverHoldsTheClose) {
    const QString ten = dir.filePath("ten.yuv");
    {
        QFile out(ten);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.repeated(5));
    }
    const QByteArray tenPath = ten.toUtf8();
    Recorder seen;
    YUVFileThread player;
    seen.Attach(player);
    QObject receiver;
    int calls = 0;
    bool taken = false;
    QImage got;
    QObject::connect(
        &player, &YUVFileThread::PictureWaiting, &receiver,
        [&] {
            ++calls;
            taken = player.TakePicture(&got);
        },
        Qt::QueuedConnection);

    ASSERT_TRUE(player.OpenFile(tenPath.constData(), 64, 48, 3000));
    ASSERT_TRUE(WaitWithoutEvents([&] { return seen.Ended(); }));
    EXPECT_EQ(seen.Pictures(), 10u);
    ASSERT_TRUE(jqtest::WaitFor([&] { return calls > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1) << "one call on its way at a time";
    ASSERT_TRUE(taken);
    EXPECT_EQ(got.convertToFormat(QImage::Format_RGB888), Upright(1)) << "the last frame, upright";
    EXPECT_FALSE(player.TakePicture(&got)) << "each picture is handed out once";
    player.CloseFile();

    // One frame a second: the close comes while the receiver has a call waiting.
    calls = 0;
    ASSERT_TRUE(player.OpenFile(tenPath.constData(), 64, 48, 1));
    ASSERT_TRUE(WaitWithoutEvents([&] { return seen.Pictures() == 11; }));
    player.CloseFile();
    EXPECT_TRUE(player.isFinished());
    ASSERT_TRUE(jqtest::WaitFor([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(taken) << "a picture of a closed file is not handed out";
}

// A PictureWaiting that never leads to a TakePicture (its receiver missed it, or went away before
// it ran) does not silence the player: a receiver that takes the place of the first one while the
// file plays, and the same receiver after a close and an open, are told of pictures again.
TEST_F(YuvPlayerTest, AnAnnouncementThatWasNeverCollectedHoldsNothingBack) {
    const QString ten = dir.filePath("ten.yuv");
    {
        QFile out(ten);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.repeated(5));
    }
    const QByteArray tenPath = ten.toUtf8();
    // Told directly, on the worker: `takes` says whether it collects the picture.
    struct Listener {
        std::unique_ptr<QObject> context = std::make_unique<QObject>();
        std::atomic<int> calls{0};
        void Listen(YUVFileThread& player, bool takes) {
            QObject::connect(
                &player, &YUVFileThread::PictureWaiting, context.get(),
                [this, &player, takes] {
                    if (takes) player.TakePicture(nullptr);
                    calls.fetch_add(1);
                },
                Qt::DirectConnection);
        }
    };
    enum class Then { AnotherReceiverTakesItsPlace, CloseAndOpenAgain };
    for (const Then then : {Then::AnotherReceiverTakesItsPlace, Then::CloseAndOpenAgain}) {
        SCOPED_TRACE(static_cast<int>(then));
        // The player goes first, so that no call reaches a listener being destroyed.
        Listener missing;
        Listener next;
        YUVFileThread player;
        missing.Listen(player, false);
        // One frame a second: ten seconds of pictures.
        ASSERT_TRUE(player.OpenFile(tenPath.constData(), 64, 48, 1));
        ASSERT_TRUE(jqtest::WaitFor([&] { return missing.calls.load() == 1; }));
        std::atomic<int>* told = &next.calls;
        int expected = 1;
        if (then == Then::AnotherReceiverTakesItsPlace) {
            missing.context.reset();
            next.Listen(player, true);
        } else {
            player.CloseFile();
            ASSERT_TRUE(player.OpenFile(tenPath.constData(), 64, 48, 1));
            told = &missing.calls;
            expected = 2;
        }
        EXPECT_TRUE(jqtest::WaitFor([&] { return told->load() >= expected; })) << "a later picture is announced";
        player.CloseFile();
    }
}

}  // namespace
