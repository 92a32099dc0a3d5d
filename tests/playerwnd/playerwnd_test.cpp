// The player window's bar, placement and success rules, and the window on the fake device link:
// frames from the link's threads shown without skew, stops while frames flow, rebinding, other
// cameras' frames ignored, failed starts that change nothing, recordings in the window's folder.
#include "brqdirectonly.h"
#include "fakecameras.h"
#include "fakelink.h"
#include "h264split.h"
#include "jpegmaking.h"
#include "jpegreadtime.h"
#include "mediafixtures.h"
#include "playerframerelay.h"
#include "playerwndrules.h"
#include "qbrqcamera.h"
#include "qformplayerwndmenu.h"
#include "qformvideoplayerwndow.h"
#include "qkcameramanager.h"
#include "teardownwatch.h"
#include "translation.h"
#include "ui_qformplayerwndmenu.h"
#include "ui_qformvideoplayerwndow.h"
#include "uitest.h"
#include "videowidget.h"
#include "waitfor.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>
#include <vector>

class QBRQCameraTestPeer {
public:
    // The camera's signals that carry a pointer and have a receiver, by signature.
    static QStringList ConnectedPointerSignals(const QBRQCamera& camera) {
        QStringList out;
        const QMetaObject& mo = QBRQCamera::staticMetaObject;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            const QMetaMethod m = mo.method(i);
            if (m.methodType() != QMetaMethod::Signal) continue;
            const QList<QByteArray> types = m.parameterTypes();
            const bool pointer =
                std::any_of(types.begin(), types.end(), [](const QByteArray& t) { return t.endsWith('*'); });
            if (pointer && camera.isSignalConnected(m)) out << QString::fromLatin1(m.methodSignature());
        }
        return out;
    }
};

namespace {

using playerwnd::Call;

// ---------------------------------------------------------------- plain rules

TEST(PlayerRules, Placement) {
    EXPECT_EQ(playerwnd::BarRectWhenMade(479, 372), QRect(49, 312, 380, 40));
    EXPECT_EQ(playerwnd::BarRectWhenMade(331, 372).x(), -24) << "halves round toward zero";
    EXPECT_EQ(playerwnd::BarRectAfterResize(479, 372, QSize(380, 40)), QRect(49, 312, 380, 40));
    EXPECT_EQ(playerwnd::BarRectAfterResize(600, 400, QSize(100, 30)), QRect(250, 350, 380, 40));
    EXPECT_EQ(playerwnd::NameLabelRect(479), QRect(2, 8, 467, 25));
}

TEST(PlayerRules, SuccessOfEachCall) {
    struct Case {
        Call call;
        int result;
        bool ok;
    } cases[] = {
        {Call::StartVideo, 1, true},    {Call::StartVideo, 0, true},    {Call::StartVideo, -6, false},
        {Call::StartVideo, -3, false},  {Call::StartRecord, 0, true},   {Call::StartRecord, 3, true},
        {Call::StartRecord, -1, false}, {Call::StartRecord, -4, false}, {Call::StartAudio, 1, true},
        {Call::StartAudio, -6, false},  {Call::StartTalk, 0, true},     {Call::StartTalk, -6, false},
        {Call::StartTalk, -206, false}, {Call::StartTalk, 1, false},    {Call::PanTilt, 0, true},
        {Call::PanTilt, -6, false},     {Call::Flip, 0, true},          {Call::Flip, -203, false},
        {Call::StopVideo, 0, true},     {Call::StopRecord, -1, true},   {Call::StopAudio, 1, true},
        {Call::StopTalk, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerwnd::Succeeded(c.call, c.result), c.ok) << static_cast<int>(c.call) << " " << c.result;
}

TEST(PlayerFrames, PicturesCopyTheirBytesAndRefuseBadSizes) {
    // Rows of 5 x 3 = 15 bytes, not a multiple of four.
    QByteArray rgb(5 * 3 * 2, 0);
    for (int i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<char>(i);
    const QImage picture = PlayerFrameRelay::PictureFromRgb24(rgb.constData(), rgb.size(), 5, 2);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixel(0, 1), qRgb(15, 16, 17)) << "the second row starts after 15 bytes";
    rgb.fill(0);
    EXPECT_EQ(picture.pixel(4, 1), qRgb(27, 28, 29)) << "the picture owns its pixels";
    struct Case {
        int len, w, h;
    } refused[] = {{29, 5, 2}, {30, 0, 2}, {30, 5, -1}, {30, 20000, 1}, {1 << 30, 5000, 5000}, {-1, 1, 1}};
    for (const Case& c : refused)
        EXPECT_TRUE(PlayerFrameRelay::PictureFromRgb24(rgb.constData(), c.len, c.w, c.h).isNull()) << c.w;
    EXPECT_TRUE(PlayerFrameRelay::PictureFromMjpeg(nullptr, 10).isNull());
    EXPECT_TRUE(PlayerFrameRelay::PictureFromMjpeg("not a jpeg", 10).isNull());
}

// A camera's JPEG frame is decoded on its worker as the live worker decodes it: a frame cut short
// gives no picture, and one with a scan repeated over and over (393 KB at 4096x2304, which took the
// JPEG library a minute and a half) is refused at its bound of scans, well within a bound that only
// shows that it did not run on.
TEST(PlayerFrames, AJpegCutShortOrOfEndlessScansGivesNoPicture) {
    auto picture = [](const std::vector<uint8_t>& jpeg) {
        return PlayerFrameRelay::PictureFromMjpeg(reinterpret_cast<const char*>(jpeg.data()), int(jpeg.size()));
    };
    const std::vector<uint8_t> good = jqtest::MakeJpeg(320, 240, {});
    EXPECT_EQ(picture(good).size(), QSize(320, 240));
    EXPECT_TRUE(picture(jqtest::CutInFirstScan(good)).isNull());
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(picture(jqtest::RepeatedScanJpegOfBytes(4096, 2304, 393000)).isNull());
    EXPECT_LT(std::chrono::steady_clock::now() - t0, jqtest::Scaled(std::chrono::milliseconds(2000)));
}

// ---------------------------------------------------------------- the bar

TEST(PlayerBar, NineEmptyFlatButtonsReportTheirIndex) {
    QFormPlayerWndMenu bar(nullptr);
    EXPECT_EQ(bar.size(), QSize(386, 58));
    EXPECT_EQ(bar.form()->horizontalLayout->spacing(), 0);
    const QList<QPushButton*> buttons = {
        bar.form()->pushButton_playStop, bar.form()->pushButton_Snap,  bar.form()->pushButton_Record,
        bar.form()->pushButton_Audio,    bar.form()->pushButton_Talk,  bar.form()->pushButton_Infrare,
        bar.form()->pushButton_VFlip,    bar.form()->pushButton_HFlip, bar.form()->pushButton_Resolution};
    for (int i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(bar.form()->horizontalLayout->indexOf(buttons[i]), i);
        EXPECT_TRUE(buttons[i]->isFlat());
        EXPECT_TRUE(buttons[i]->text().isEmpty());
        EXPECT_EQ(buttons[i]->maximumWidth(), 40);
    }
    QSignalSpy clicked(&bar, &QFormPlayerWndMenu::siganl_buttonClicked);
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->click();
        ASSERT_EQ(clicked.count(), i + 1);
        EXPECT_EQ(clicked.last().at(0).toInt(), i);
    }
    EXPECT_EQ(bar.SetButtonText(9, "x"), 0);
    EXPECT_EQ(bar.SetButtonText(-1, "x"), 0);
    EXPECT_EQ(bar.SetButtonImage(2, QImage(4, 4, QImage::Format_RGB32)), 0);
    for (QPushButton* b : buttons) EXPECT_TRUE(b->text().isEmpty());
    EXPECT_EQ(bar.SetButtonText(0, "Video"), 0);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Video"));
    EXPECT_TRUE(buttons[1]->text().isEmpty());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&bar, &change);
    EXPECT_TRUE(buttons[0]->text().isEmpty()) << "the host sets its texts again";
}

// The texts a host gives the bar fit its 40-pixel buttons in every language, a long one in a font a
// pixel smaller than the others.
TEST(PlayerBar, EveryLanguagesTextsFitTheButtons) {
    const struct {
        int index;
        QPushButton* Ui::QFormPlayerWndMenu::*button;
        const char* text;
    } texts[] = {{0, &Ui::QFormPlayerWndMenu::pushButton_playStop, "Video"},
                 {0, &Ui::QFormPlayerWndMenu::pushButton_playStop, "UnVideo"},
                 {2, &Ui::QFormPlayerWndMenu::pushButton_Record, "Record"},
                 {2, &Ui::QFormPlayerWndMenu::pushButton_Record, "UnRecord"},
                 {3, &Ui::QFormPlayerWndMenu::pushButton_Audio, "Audio"},
                 {3, &Ui::QFormPlayerWndMenu::pushButton_Audio, "UnAudio"},
                 {4, &Ui::QFormPlayerWndMenu::pushButton_Talk, "Talk"},
                 {4, &Ui::QFormPlayerWndMenu::pushButton_Talk, "UnTalk"}};
    for (int language = 0; language < 10; ++language) {
        uitest::Translation shown(language);
        ASSERT_TRUE(shown.loaded());
        QFormPlayerWndMenu bar(nullptr);
        for (const auto& t : texts) {
            const QString text = QCoreApplication::translate("QFormVideoPlayerWndow", t.text);
            bar.SetButtonText(t.index, text);
            const QPushButton* button = bar.form()->*t.button;
            // Within the button's pixel of margin on each side; the last letter's own room on its
            // right may reach into the margin.
            EXPECT_LE(button->fontMetrics().horizontalAdvance(text), button->maximumWidth() - 1)
                << "language " << language << ": " << text.toStdString();
            EXPECT_GE(button->font().pixelSize(), 8) << "language " << language << ": " << text.toStdString();
            EXPECT_EQ(button->toolTip(), text);
        }
    }
}

// ---------------------------------------------------------------- the window

QByteArray Jpeg(QColor colour, int w = 160, int h = 120) {
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

bool DeliverJpeg(const QString& did, const QByteArray& jpeg) {
    BRQ_STREAM_HEAD head{};
    head.nCodec = JQP2P_CODEC_MJPEG;
    head.byFrameType = JQ_AV_FRAME_JPEG;
    head.nLen = static_cast<uint32_t>(jpeg.size());
    return fakelink::DeliverFrame(did.toStdString(), head, jpeg.constData(), head.nLen);
}

bool Near(QRgb p, QColor c, int tolerance = 40) {
    return std::abs(qRed(p) - c.red()) <= tolerance && std::abs(qGreen(p) - c.green()) <= tolerance &&
           std::abs(qBlue(p) - c.blue()) <= tolerance;
}

class PlayerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::resetFakeCameras();
        dids = uitest::addConnectedCameras("PLAYW", 2);
        ASSERT_EQ(dids.size(), 2);
        window = std::make_unique<QFormVideoPlayerWndow>(nullptr);
        QObject::connect(window.get(), &QFormVideoPlayerWndow::signal_ReceivedOneFrameImage, window.get(),
                         [this](QImage image) { shown.push_back(image); });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), jqtest::Scaled(5000)));
    }
    void TearDown() override {
        for (const QString& did : dids)
            if (QBRQCamera* c = camera(did)) c->StopVideo();
        window.reset();
        for (const QString& did : dids) QKCameraManager::GetInstance()->DeleteCameraInfoByDID(did);
    }
    QBRQCamera* camera(const QString& did) const {
        return QKCameraManager::GetInstance()->GetCameraControllerObjByID(did);
    }
    QPushButton* buttonAt(int index) const {
        auto* f = window->PlayMenu()->form();
        QPushButton* all[] = {f->pushButton_playStop, f->pushButton_Snap,  f->pushButton_Record,
                              f->pushButton_Audio,    f->pushButton_Talk,  f->pushButton_Infrare,
                              f->pushButton_VFlip,    f->pushButton_HFlip, f->pushButton_Resolution};
        return all[index];
    }
    // Sends frames of the colour until the window has shown one of it.
    bool ShowColour(const QString& did, QColor colour) {
        const QByteArray jpeg = Jpeg(colour);
        for (int i = 0; i < 50; ++i) {
            if (!DeliverJpeg(did, jpeg)) return false;
            if (jqtest::WaitFor([&] { return !shown.empty() && Near(shown.back().pixel(80, 60), colour); }, 200))
                return true;
        }
        return false;
    }
    QRgb LabelCentre() const {
        const QPixmap pixmap = window->form()->label_videoimage->pixmap(Qt::ReturnByValue);
        if (pixmap.isNull()) return 0;
        const QImage image = pixmap.toImage();
        return image.pixel(image.width() / 2, image.height() / 2);
    }

    QStringList dids;
    std::unique_ptr<QFormVideoPlayerWndow> window;
    std::vector<QImage> shown;
};

TEST_F(PlayerWindowTest, FormBarAndLabelPlacement) {
    EXPECT_EQ(window->size(), QSize(479, 372));
    EXPECT_EQ(window->PlayMenu()->geometry(), QRect(49, 312, 380, 40));
    EXPECT_EQ(window->CameraNameLabel()->geometry(), QRect(2, 8, 467, 25));
    EXPECT_EQ(window->form()->label_videoimage->minimumSize(), QSize(320, 120));
    EXPECT_EQ(window->palette().color(QPalette::Active, QPalette::Window), QColor(11, 11, 11));
    EXPECT_EQ(window->palette().color(QPalette::Active, QPalette::Text), QColor(254, 254, 254));
    EXPECT_EQ(window->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
    EXPECT_EQ(window->RecordFolder(), QString::fromUtf8("H:录像测试文件"));
    EXPECT_TRUE(window->PlayMenu()->isHidden());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(window->PlayMenu()->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window.get(), &leave);
    EXPECT_TRUE(window->PlayMenu()->isHidden());
    window->resize(700, 500);
    EXPECT_EQ(window->PlayMenu()->geometry(), QRect(160, 440, 380, 40));
    EXPECT_EQ(window->CameraNameLabel()->geometry(), QRect(2, 8, 688, 25));
}

// The bar keeps its width; at the window's smallest size it still lies whole inside the window,
// so the play button's text is not cut at the window's edge.
TEST_F(PlayerWindowTest, TheSmallestWindowHoldsTheWholeBar) {
    window->SetDID(dids[0]);
    buttonAt(0)->click();
    window->resize(1, 1);
    QCoreApplication::processEvents();
    const QRect bar = window->PlayMenu()->geometry();
    EXPECT_EQ(bar.size(), QSize(380, 40));
    EXPECT_TRUE(window->rect().contains(bar))
        << "window " << window->width() << " x " << window->height() << ", bar at " << bar.x() << ", " << bar.y();
    const QRect play = buttonAt(0)->geometry().translated(bar.topLeft());
    EXPECT_GE(play.left(), 0);
    EXPECT_GE(play.width(), buttonAt(0)->fontMetrics().horizontalAdvance(buttonAt(0)->text()));
}

TEST_F(PlayerWindowTest, UnboundWindowActsOnNothing) {
    window->SetDID(QString());
    EXPECT_TRUE(window->GetDID().isEmpty());
    for (bool done : {window->StartVideo(), window->StartVideoRecord(), window->StartAudio(), window->StartTalk(),
                      window->GoLeft(), window->GoHMirrorFlip(), window->OpenInfrate(true)})
        EXPECT_FALSE(done);
    EXPECT_FALSE(window->IsVideoPlaying());
    window->SetDID(QStringLiteral("NOTREG-000001-ABCDE"));
    EXPECT_EQ(window->Camera(), nullptr);
    EXPECT_FALSE(window->StartVideo());
}

TEST_F(PlayerWindowTest, PlayButtonStartsAndStopsAndFramesShow) {
    window->SetDID(dids[0]);
    EXPECT_EQ(window->CameraNameLabel()->text(), QStringLiteral("Camera 1"));
    EXPECT_EQ(window->CameraNameLabel()->textFormat(), Qt::PlainText);
    buttonAt(0)->click();
    EXPECT_TRUE(window->IsVideoPlaying());
    EXPECT_EQ(camera(dids[0])->GetVideoStatus(), 2);
    EXPECT_EQ(buttonAt(0)->text(), QStringLiteral("UnVideo"));
    ASSERT_TRUE(ShowColour(dids[0], QColor(220, 30, 30)));
    ASSERT_TRUE(jqtest::WaitFor([&] { return Near(LabelCentre(), QColor(220, 30, 30)); }));
    EXPECT_EQ(window->form()->label_videoimage->pixmap(Qt::ReturnByValue).size(),
              window->form()->label_videoimage->size());
    buttonAt(0)->click();
    EXPECT_FALSE(window->IsVideoPlaying());
    EXPECT_EQ(camera(dids[0])->GetVideoStatus(), 5);
    EXPECT_EQ(buttonAt(0)->text(), QStringLiteral("Video"));
    // Snapshot, infrared, flips and resolution do nothing.
    const size_t calls = fakelink::Calls().size();
    for (int i : {1, 5, 6, 7, 8}) buttonAt(i)->click();
    EXPECT_EQ(fakelink::Calls().size(), calls);
    // A language change clears the picture until the next frame, and the bar's texts.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change);
    QCoreApplication::sendEvent(window->PlayMenu(), &change);
    EXPECT_TRUE(window->form()->label_videoimage->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(buttonAt(0)->text().isEmpty());
}

TEST_F(PlayerWindowTest, HundredStopsWhileFramesFlow) {
    window->SetDID(dids[0]);
    std::atomic<bool> feeding{true};
    const QByteArray jpeg = Jpeg(QColor(30, 200, 30));
    const std::string did = dids[0].toStdString();
    // Frames keep arriving from the link's own thread, one as soon as the last was taken.
    std::thread feeder([&] {
        while (feeding.load()) {
            DeliverJpeg(dids[0], jpeg);
            fakelink::WaitIdle(did, 2000);
        }
    });
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(window->StartVideo()) << i;
        const size_t before = shown.size();
        ASSERT_TRUE(jqtest::WaitFor([&] { return shown.size() > before; }, 10000)) << i;
        ASSERT_TRUE(window->StopVideo()) << i;
    }
    feeding.store(false);
    feeder.join();
    EXPECT_EQ(camera(dids[0])->GetVideoStatus(), 5);
}

// Frames of a 322 x 240 H.264 stream (rows of 966 bytes): the picture matches ffmpeg's own decode.
TEST_F(PlayerWindowTest, OddRowLengthFrameIsNotSkewed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString stream = dir.filePath("odd.h264");
    const QString reference = dir.filePath("odd.rgb");
    QProcess make;
    make.start(JQ_FFMPEG, {"-hide_banner",
                           "-loglevel",
                           "error",
                           "-nostdin",
                           "-y",
                           "-f",
                           "lavfi",
                           "-i",
                           "testsrc2=size=322x240:rate=25",
                           "-frames:v",
                           "1",
                           "-c:v",
                           "libx264",
                           "-preset",
                           "veryfast",
                           "-bf",
                           "0",
                           "-pix_fmt",
                           "yuv420p",
                           "-x264-params",
                           "repeat-headers=1",
                           "-f",
                           "h264",
                           stream});
    ASSERT_TRUE(make.waitForFinished(jqtest::Scaled(60000)));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
    QProcess decode;
    decode.start(JQ_FFMPEG, {"-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-i", stream, "-f", "rawvideo",
                             "-pix_fmt", "rgb24", reference});
    ASSERT_TRUE(decode.waitForFinished(jqtest::Scaled(60000)));
    ASSERT_EQ(decode.exitCode(), 0) << decode.readAllStandardError().toStdString();
    QFile ref(reference);
    ASSERT_TRUE(ref.open(QIODevice::ReadOnly));
    const QByteArray expected = ref.readAll();
    ASSERT_EQ(expected.size(), 322 * 240 * 3);

    window->SetDID(dids[0]);
    ASSERT_TRUE(window->StartVideo());
    const jqtest::Bytes frame = jqtest::ReadFile(stream.toStdString());
    ASSERT_FALSE(frame.empty());
    BRQ_STREAM_HEAD head{};
    head.nCodec = JQP2P_CODEC_H264;
    head.byFrameType = JQ_AV_FRAME_KEY;
    head.nLen = static_cast<uint32_t>(frame.size());
    ASSERT_TRUE(fakelink::DeliverFrame(dids[0].toStdString(), head, frame.data(), head.nLen));
    ASSERT_TRUE(jqtest::WaitFor([&] { return !shown.empty(); }, 10000));
    const QImage picture = shown.back().convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(picture.size(), QSize(322, 240));
    // Mean difference of each row's pixels: a skewed picture drifts further off row by row.
    double worstRow = 0;
    for (int y = 0; y < 240; ++y) {
        double sum = 0;
        const uchar* row = picture.constScanLine(y);
        const uchar* want = reinterpret_cast<const uchar*>(expected.constData()) + y * 322 * 3;
        for (int x = 0; x < 322 * 3; ++x) sum += std::abs(int(row[x]) - int(want[x]));
        worstRow = std::max(worstRow, sum / (322 * 3));
    }
    EXPECT_LT(worstRow, 12.0) << worstRow;
}

TEST_F(PlayerWindowTest, RebindGetsOneDeliveryPerFrame) {
    window->SetDID(dids[0]);
    window->SetDID(dids[0]);
    ASSERT_TRUE(window->StartVideo());
    const QColor colours[] = {QColor(220, 30, 30), QColor(30, 220, 30), QColor(30, 30, 220)};
    for (const QColor& c : colours) {
        ASSERT_TRUE(DeliverJpeg(dids[0], Jpeg(c)));
        ASSERT_TRUE(jqtest::WaitFor([&] { return !shown.empty() && Near(shown.back().pixel(80, 60), c); }));
    }
    // Every frame once: a doubled delivery would show each colour twice in a row.
    ASSERT_EQ(shown.size(), 3u);
}

TEST_F(PlayerWindowTest, AnotherCamerasFramesAreIgnored) {
    window->SetDID(dids[0]);
    window->SetDID(dids[1]);
    EXPECT_EQ(window->Camera(), camera(dids[1]));
    std::atomic<int> takenByFirst{0};
    brq::ConnectDirect(camera(dids[0]), &QBRQCamera::signal_ReceiveOneMJPEGImageDataNotify, camera(dids[0]),
                       [&takenByFirst](QString, const char*, int, int) { ++takenByFirst; });
    ASSERT_EQ(camera(dids[0])->StartVideo(), 1);
    ASSERT_TRUE(window->StartVideo());
    ASSERT_TRUE(DeliverJpeg(dids[0], Jpeg(QColor(220, 30, 30))));
    ASSERT_TRUE(jqtest::WaitFor([&] { return takenByFirst.load() == 1; }));
    ASSERT_TRUE(ShowColour(dids[1], QColor(30, 30, 220)));
    QCoreApplication::processEvents();
    for (const QImage& image : shown) EXPECT_FALSE(Near(image.pixel(80, 60), QColor(220, 30, 30)));

    // The frame slots themselves compare the DID exactly.
    QSignalSpy spy(window.get(), &QFormVideoPlayerWndow::signal_ReceivedOneFrameImage);
    const QByteArray jpeg = Jpeg(QColor(220, 30, 30));
    window->slot_ReceiveOneMJPEGImageDataNotify(dids[0], jpeg.constData(), jpeg.size(), 0);
    window->slot_ReceiveOneMJPEGImageDataNotify(dids[1].toLower(), jpeg.constData(), jpeg.size(), 0);
    const QByteArray rgb(64 * 48 * 3, char(100));
    window->slot_ReceiveOneRGB24DataFrameNotify(dids[0], rgb.constData(), rgb.size(), 64, 48, 0);
    EXPECT_EQ(spy.count(), 0);
    window->slot_ReceiveOneRGB24DataFrameNotify(dids[1], rgb.constData(), rgb.size(), 64, 48, 0);
    EXPECT_EQ(spy.count(), 1);
}

// With the window on a camera, StopVideo() while the camera's worker hands the window a picture
// within every bound that still takes long to decode ends that decode: the window's decode on the
// worker takes the worker's stop, so the picture never reaches the window (a decode run to its end
// would have been handed on). The stop is bounded only against a hang (jqtest::TimedStop). One of
// one scan repeated, which the JPEG library would spend a minute and a half on, ends at the bound of
// scans.
TEST_F(PlayerWindowTest, StopVideoWhileTheWindowTakesASlowFrameReturnsAtOnce) {
    const std::vector<uint8_t> slow = jqtest::SlowJpeg(4096, 2304);
    // Connected before the window: the window's decode runs right after this counts the frame.
    std::atomic<int> taken{0};
    brq::ConnectDirect(camera(dids[0]), &QBRQCamera::signal_ReceiveOneMJPEGImageDataNotify, camera(dids[0]),
                       [&taken](QString, const char*, int, int) { ++taken; });
    window->SetDID(dids[0]);
    ASSERT_TRUE(window->StartVideo());
    ASSERT_TRUE(DeliverJpeg(dids[0], QByteArray(reinterpret_cast<const char*>(slow.data()), int(slow.size()))));
    ASSERT_TRUE(jqtest::WaitFor([&] { return taken.load() == 1; }));
    QBRQCamera* cam = camera(dids[0]);
    int stopped = 0;
    jqtest::TimedStop([cam] { return cam->StopVideo(); }, &stopped);
    EXPECT_EQ(stopped, 1);
    // The worker has ended: a picture it handed on waits in this thread's queue.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(shown.empty()) << "the window's read was not ended by the stop";

    // The endless one: the bound alone ends it.
    ASSERT_TRUE(window->StartVideo());
    const std::vector<uint8_t> endless = jqtest::RepeatedScanJpegOfBytes(4096, 2304, 393000);
    ASSERT_TRUE(DeliverJpeg(dids[0], QByteArray(reinterpret_cast<const char*>(endless.data()), int(endless.size()))));
    ASSERT_TRUE(jqtest::WaitFor([&] { return taken.load() == 2; }));
    auto stop = std::async(std::launch::async, [cam] { return cam->StopVideo(); });
    if (stop.wait_for(jqtest::Scaled(std::chrono::milliseconds(1000))) != std::future_status::ready) {
        ADD_FAILURE() << "the stop waited for the decode";
        std::_Exit(1);
    }
    EXPECT_EQ(stop.get(), 1);
}

class PlayerRecordTest : public PlayerWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(cwd.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(cwd.path());
        PlayerWindowTest::SetUp();
    }
    void TearDown() override {
        PlayerWindowTest::TearDown();
        QDir::setCurrent(previous);
    }
    QString folder() const { return cwd.path() + "/" + QString::fromUtf8("H:录像测试文件"); }

    QTemporaryDir cwd;
    QString previous;
};

TEST_F(PlayerRecordTest, FailedTalkOrRecordStartChangesNothing) {
    window->SetDID(dids[0]);
    fakelink::SetResult(JQP2P_MSG_START_TALK, -5);
    buttonAt(4)->click();
    EXPECT_FALSE(window->IsTalking());
    EXPECT_TRUE(buttonAt(4)->text().isEmpty());
    // A file where the record folder should be: the camera cannot record.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    buttonAt(2)->click();
    EXPECT_FALSE(window->IsVideoRecording());
    EXPECT_TRUE(buttonAt(2)->text().isEmpty());
    EXPECT_EQ(camera(dids[0])->GetVideoRecordStatus(), 5);
    // A camera that is not connected refuses video: nothing changes either.
    fakelink::ClearResult(JQP2P_MSG_START_TALK);
    camera(dids[0])->DisconnectToDevice();
    buttonAt(0)->click();
    EXPECT_FALSE(window->IsVideoPlaying());
    EXPECT_TRUE(buttonAt(0)->text().isEmpty());
}

TEST_F(PlayerRecordTest, TalkAndRecordToggleTheirButtons) {
    window->SetDID(dids[0]);
    // The link takes a talk request only while video runs.
    ASSERT_TRUE(window->StartVideo());
    buttonAt(4)->click();
    EXPECT_TRUE(window->IsTalking());
    EXPECT_EQ(buttonAt(4)->text(), QStringLiteral("Talk"));
    buttonAt(4)->click();
    EXPECT_FALSE(window->IsTalking());
    EXPECT_EQ(buttonAt(4)->text(), QStringLiteral("UnTalk"));

    // The record folder is made when missing.
    ASSERT_FALSE(QDir(folder()).exists());
    buttonAt(2)->click();
    EXPECT_TRUE(window->IsVideoRecording());
    EXPECT_EQ(buttonAt(2)->text(), QStringLiteral("Record"));
    EXPECT_TRUE(QDir(folder() + "/" + dids[0]).exists());
    buttonAt(2)->click();
    EXPECT_FALSE(window->IsVideoRecording());
    EXPECT_EQ(buttonAt(2)->text(), QStringLiteral("UnRecord"));

    // Files already named like the next recordings stay as they are.
    const QDir cameraFolder(folder() + "/" + dids[0]);
    const QDateTime now = QDateTime::currentDateTime();
    QStringList kept;
    for (int s = -1; s < 6; ++s) {
        const QString name = now.addSecs(s).toString("yyyy-MM-dd__hh-mm-ss") + ".mp4";
        QFile marker(cameraFolder.filePath(name));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write("keep");
        kept << name;
    }
    std::atomic<int> taken{0};
    brq::ConnectDirect(camera(dids[0]), &QBRQCamera::signal_ReceiveOneH264DataFrameNotify, camera(dids[0]),
                       [&taken](QString, const char*, int, int, int) { ++taken; });
    const std::vector<jqtest::Bytes> frames = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    ASSERT_GE(frames.size(), 3u);
    for (int round = 0; round < 2; ++round) {
        buttonAt(2)->click();
        ASSERT_TRUE(window->IsVideoRecording());
        const int before = taken.load();
        for (size_t i = 0; i < 3; ++i) {
            BRQ_STREAM_HEAD head{};
            head.nCodec = JQP2P_CODEC_H264;
            head.byFrameType = i == 0 ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
            head.nLen = static_cast<uint32_t>(frames[i].size());
            ASSERT_TRUE(fakelink::DeliverFrame(dids[0].toStdString(), head, frames[i].data(), head.nLen));
        }
        ASSERT_TRUE(jqtest::WaitFor([&] { return taken.load() == before + 3; }));
        buttonAt(2)->click();
        ASSERT_FALSE(window->IsVideoRecording());
    }
    const QStringList files = cameraFolder.entryList({"*.mp4"}, QDir::Files);
    EXPECT_EQ(files.size(), kept.size() + 2);
    for (const QString& name : kept) {
        QFile marker(cameraFolder.filePath(name));
        ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
        EXPECT_EQ(marker.readAll(), QByteArray("keep")) << name.toStdString();
    }
}

// A signal that hands out a pointer into the camera's buffers reaches the window and a live pane
// only inside the emission: the window takes the two frame signals it paints through direct
// connections, and neither takes any other such signal (the snapshot's bytes, the camera's
// parameters), whose slots would do nothing with a pointer read after the buffer changed.
TEST_F(PlayerWindowTest, OnlyTheFrameSignalsArePointersTheWindowAndAPaneTake) {
    QBRQCamera* cam = camera(dids[0]);
    ASSERT_NE(cam, nullptr);
    const QStringList before = QBRQCameraTestPeer::ConnectedPointerSignals(*cam);
    window->SetDID(dids[0]);
    VideoWidget pane(nullptr, 0);
    ASSERT_EQ(pane.SetDID(dids[0]), 1);
    QStringList added = QBRQCameraTestPeer::ConnectedPointerSignals(*cam);
    for (const QString& signal : before) added.removeAll(signal);
    EXPECT_EQ(added.join(QLatin1Char(' ')).toStdString(),
              "signal_ReceiveOneMJPEGImageDataNotify(QString,const char*,int,int) "
              "signal_ReceiveOneRGB24DataFrameNotify(QString,const char*,int,int,int,int)");
}

// The window and its bar announce their destruction, a playing window too: Qt drops its entries
// for a widget (accessibility interfaces, the style sheet's rules) only then.
TEST_F(PlayerWindowTest, AClosedWindowLeavesNoEntryOfItsWidgetsInQtsTables) {
    window->SetDID(dids[0]);
    ASSERT_TRUE(window->StartVideo());
    ASSERT_TRUE(ShowColour(dids[0], QColor(30, 30, 220)));
    const uitest::Teardown t = uitest::ShowAndDelete(window.release());
    ASSERT_TRUE(t.gone);
    EXPECT_GT(t.watched, 10);
    EXPECT_EQ(t.silent.join(", ").toStdString(), "");
    EXPECT_EQ(t.stillKnown, 0);
}

TEST_F(PlayerWindowTest, CameraDeletedWhileBound) {
    window->SetDID(dids[1]);
    ASSERT_TRUE(window->StartVideo());
    QKCameraManager::GetInstance()->DeleteCameraInfoByDID(dids[1]);
    // The object goes once its link has closed, off the GUI thread.
    EXPECT_TRUE(jqtest::WaitFor([&] { return window->Camera() == nullptr; }));
    EXPECT_FALSE(window->StopVideo());
    EXPECT_FALSE(window->GoUp());
}

}  // namespace
