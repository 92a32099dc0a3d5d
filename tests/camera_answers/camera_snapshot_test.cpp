// The camera's own snapshot answer on the fake device link, read as the live pictures are: a valid
// one becomes the icon at the size Qt's reader gave it, and one the JPEG library finds cut short or
// of too many scans is refused at once, neither stored nor taken, the icon before it kept, and said
// in the log as the live pictures' are.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "answerstestsupport.h"
#include "brqcomfuncore.h"
#include "brqdeviceicon.h"
#include "brqjpegdecoder.h"
#include "brqpicturereader.h"
#include "h264split.h"
#include "jpegmaking.h"
#include "mediafixtures.h"
#include "qbrqcamera.h"
#include "verboselog.h"
#include "waitfor.h"

class QBRQCameraTestPeer {
public:
    static QImage Kept(QBRQCamera& c) { return c.m_imageDeviceSnap; }
    // The snapshot answer taken while a disconnect closes the channel.
    static void SnapshotWhileClosing(QBRQCamera& c, const std::vector<uint8_t>& bytes) {
        c.m_answerGate.SetClosing(true);
        c.DealWithTheGetOneSnapPictureMsg(reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<unsigned>(bytes.size()));
        c.m_answerGate.SetClosing(false);
    }
};

namespace {

using Bytes = std::vector<uint8_t>;
using jqtest::kTestDid;

// The warnings written while it lives.
class WarningCapture {
public:
    WarningCapture() : previous_(qInstallMessageHandler(&WarningCapture::Handle)) {
        std::lock_guard<std::mutex> lock(Mutex());
        Lines().clear();
    }
    ~WarningCapture() { qInstallMessageHandler(previous_); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    static std::vector<std::string> With(const std::string& part) {
        std::lock_guard<std::mutex> lock(Mutex());
        std::vector<std::string> found;
        for (const std::string& line : Lines())
            if (line.find(part) != std::string::npos) found.push_back(line);
        return found;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg) return;
        std::lock_guard<std::mutex> lock(Mutex());
        Lines().push_back(text.toStdString());
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }

    jqtest::VerboseLog verbose_;
    QtMessageHandler previous_;
};

// What Qt's reader made of a snapshot before: decoded near the icon's size, scaled smoothly to it.
QImage ReadByQt(const Bytes& jpeg) {
    QImage image;
    brq::ReadMeasuredPicture(reinterpret_cast<const char*>(jpeg.data()), static_cast<int>(jpeg.size()), "JPEG",
                             brq::ShrinkToFit(brq::DeviceIconBox()), &image);
    return image;
}

// The mean and the largest difference of two pictures of one size, over every colour of every pixel.
struct Difference {
    double mean = 0;
    int most = 0;
};
Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int e :
                 {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) {
                sum += e;
                d.most = std::max(d.most, e);
            }
        }
    }
    d.mean = double(sum) / (3.0 * a.width() * a.height());
    return d;
}

class CameraSnapshot : public ::testing::Test {
protected:
    void SetUp() override {
        jqtest::ResetFakeLink();
        ASSERT_TRUE(res_.isValid());
        BRQComFunCore::SetMyAppResPathOverride(res_.path());
        ASSERT_TRUE(QDir(res_.path()).mkpath("AppDeviceIcon"));
        cam = std::make_unique<QBRQCamera>(kTestDid, "admin", "secret");
        QObject::connect(cam.get(), &QBRQCamera::signal_SucceedSnapOnePicture, [this](QString, const QImage& i) {
            ++signals_;
            shown = i;
        });
    }
    void TearDown() override {
        cam.reset();
        BRQComFunCore::SetMyAppResPathOverride(QString());
        jqtest::ResetFakeLink();
    }
    // The snapshot answer as the link hands it over: the signals it gave.
    int Send(const Bytes& jpeg) {
        const int before = signals_;
        shown = QImage();
        cam->DidReceiveSDKAllMsgCallBack(kTestDid, JQP2P_MSG_SNAP_PICTURE_RESP,
                                         jpeg.empty() ? nullptr : reinterpret_cast<const char*>(jpeg.data()),
                                         static_cast<unsigned>(jpeg.size()));
        return signals_ - before;
    }
    QByteArray Stored() const {
        QFile file(brq::DeviceIconPath(kTestDid));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<QBRQCamera> cam;
    QImage shown;  // the image of the last signal

private:
    QTemporaryDir res_;
    int signals_ = 0;
};

// Valid snapshots of every way the icon is read (straight at 4/8, from 1/8, 2/8 or 4/8 scaled down
// to the box, whole within the box), of the kinds a camera or an older one may send: the icon shown
// and stored has the size Qt's reader gave it, and its colours are within a step or two of that (one at most here).
TEST_F(CameraSnapshot, AValidSnapshotIsTheIconQtsReaderMade) {
    using jqtest::JpegColours;
    char path[512];
    std::snprintf(path, sizeof path, JQ_MEDIA_JPEG_PATTERN, 3);
    const struct {
        const char* what;
        Bytes jpeg;
    } cases[] = {
        {"640x480 from the camera's encoder", jqtest::ReadFile(path)},
        {"1920x1080", jqtest::MakeJpeg(1920, 1080, {JpegColours::Colour, false, false})},
        {"4096x2304 progressive", jqtest::MakeJpeg(4096, 2304, {JpegColours::Colour, true, false})},
        {"1000x750 grey", jqtest::MakeJpeg(1000, 750, {JpegColours::Grey, false, false})},
        {"2000x600 arithmetic-coded", jqtest::MakeJpeg(2000, 600, {JpegColours::Colour, false, true})},
        {"250x180, within the box", jqtest::MakeJpeg(250, 180, {JpegColours::Colour, false, false})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.jpeg.empty());
        const QImage before = ReadByQt(c.jpeg);
        ASSERT_FALSE(before.isNull());
        ASSERT_EQ(Send(c.jpeg), 1);
        ASSERT_EQ(shown.size(), before.size());
        EXPECT_EQ(shown.format(), QImage::Format_RGB32);
        const Difference d = Compare(shown, before);
        EXPECT_LT(d.mean, 1.0);
        EXPECT_LE(d.most, 4);
        EXPECT_EQ(QBRQCameraTestPeer::Kept(*cam).cacheKey(), shown.cacheKey());
        EXPECT_EQ(QImage::fromData(Stored(), "JPEG").size(), before.size());
    }
}

// A snapshot whose last scan is repeated hundreds of times, at the largest size a camera may send:
// Qt's reader decoded every scan over the whole picture (these 4424 scans: 54 s on the link's reply
// thread, and a delete or quit waited for it). Refused after kMaxScans, well within a bound that
// only shows it did not run on; the icon before it stays, stored and taken.
TEST_F(CameraSnapshot, ASnapshotOfTooManyScansIsRefusedQuickly) {
    const Bytes good = jqtest::MakeJpeg(1280, 720, {jqtest::JpegColours::Colour, false, false});
    ASSERT_EQ(Send(good), 1);
    const QByteArray stored = Stored();
    ASSERT_FALSE(stored.isEmpty());
    const QImage kept = QBRQCameraTestPeer::Kept(*cam);
    ASSERT_FALSE(kept.isNull());

    const Bytes many = jqtest::RepeatedScanJpegOfBytes(4096, 2304, 102 * 1000);
    ASSERT_GT(jqtest::CountScans(many), 100 * brq::JpegDecoder::kMaxScans);
    WarningCapture log;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(Send(many), 1);
    const auto took = std::chrono::steady_clock::now() - t0;
    EXPECT_LT(took, jqtest::Scaled(std::chrono::milliseconds(2000)))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(Stored(), stored);
    EXPECT_EQ(QBRQCameraTestPeer::Kept(*cam).cacheKey(), kept.cacheKey());
    const std::vector<std::string> said = WarningCapture::With("snapshot");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(kTestDid), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("scans"), std::string::npos) << said[0];
}

// Snapshots the library would fill in grey (cut right after the scan header: all grey; in the
// scan's data: the lower part grey; near the end) are neither stored nor taken: the icon before
// them stays. The camera's first bad snapshot is said in the log at once, the next ones no sooner
// than the log's interval. A valid snapshot after them is stored and shown.
TEST_F(CameraSnapshot, ACutSnapshotIsNeitherStoredNorShown) {
    using jqtest::JpegColours;
    const Bytes first = jqtest::MakeJpeg(640, 480, {JpegColours::Colour, false, false});
    ASSERT_EQ(Send(first), 1);
    const QByteArray stored = Stored();
    ASSERT_FALSE(stored.isEmpty());
    const QImage kept = QBRQCameraTestPeer::Kept(*cam);

    const Bytes baseline = jqtest::MakeJpeg(1920, 1080, {JpegColours::Colour, false, false});
    const Bytes progressive = jqtest::MakeJpeg(1920, 1080, {JpegColours::Colour, true, false});
    const struct {
        const char* what;
        Bytes jpeg;
    } cases[] = {
        {"cut after its scan header", jqtest::CutAfterScanHeader(baseline)},
        {"cut halfway into its scan", jqtest::CutInFirstScan(baseline)},
        {"cut at 90 %", Bytes(baseline.begin(), baseline.begin() + long(baseline.size() * 9 / 10))},
        {"progressive, cut halfway into a scan", jqtest::CutInFirstScan(progressive)},
    };
    WarningCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Send(c.jpeg), 1);
        EXPECT_TRUE(shown.isNull());
        EXPECT_EQ(Stored(), stored);
        EXPECT_EQ(QBRQCameraTestPeer::Kept(*cam).cacheKey(), kept.cacheKey());
        // The first at once, and only that one within the interval.
        const std::vector<std::string> said = WarningCapture::With("snapshot");
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(kTestDid), std::string::npos) << said[0];
        EXPECT_NE(said[0].find("not shown"), std::string::npos) << said[0];
        EXPECT_NE(QString::fromStdString(said[0]).indexOf("premature end", 0, Qt::CaseInsensitive), -1) << said[0];
    }

    const Bytes next = jqtest::MakeJpeg(800, 600, {JpegColours::Colour, true, false});
    ASSERT_EQ(Send(next), 1);
    EXPECT_EQ(shown.size(), QSize(320, 240));
    EXPECT_EQ(QBRQCameraTestPeer::Kept(*cam).cacheKey(), shown.cacheKey());
    EXPECT_NE(Stored(), stored);
    EXPECT_EQ(QImage::fromData(Stored(), "JPEG").size(), QSize(320, 240));
}

// A disconnect ends the read of a snapshot: the answer goes with the channel, nothing stored or told.
TEST_F(CameraSnapshot, ASnapshotReadWhileTheChannelClosesIsDropped) {
    const Bytes jpeg = jqtest::MakeJpeg(1280, 720, {jqtest::JpegColours::Colour, true, false});
    int told = 0;
    QObject::connect(cam.get(), &QBRQCamera::signal_SucceedSnapOnePicture, [&](QString, const QImage&) { ++told; });
    QBRQCameraTestPeer::SnapshotWhileClosing(*cam, jpeg);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(Stored().isEmpty());
    EXPECT_TRUE(QBRQCameraTestPeer::Kept(*cam).isNull());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
