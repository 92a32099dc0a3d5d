// The live pane and its camera session on the fake device link: the statuses a pane saves at a
// lost connection serve the next connection only, the talk button is on only with a granted
// channel or a request under way, a granted talk that cannot run or that the link has ended goes
// off with its reason, a snapshot or recording that cannot be written is shown with its reason,
// and a camera whose live pictures are refused for their size says so once per play, on its pane
// while that play lasts; a refused thumbnail is only logged.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "brqcomtipdialog.h"
#include "brqpanerules.h"
#include "brqrecordrules.h"
#include "brqrefusednotice.h"
#include "ckcamerainfoobj.h"
#include "fakeaudiodevices.h"
#include "fakelink.h"
#include "h264split.h"
#include "jpegdeclaring.h"
#include "jpegmaking.h"
#include "mediafixtures.h"
#include "qbrqcamera.h"
#include "qkcameramanager.h"
#include "uitest.h"
#include "videopanetest.h"
#include "videowidget.h"

namespace {

QKCameraManager* Registry() {
    return QKCameraManager::GetInstance();
}
QBRQCamera* Camera(const QString& did) {
    return Registry()->GetCameraControllerObjByID(did);
}

size_t Sent(const QString& did, int msg) {
    size_t n = 0;
    for (const fakelink::Call& c : fakelink::Calls(fakelink::Call::SendMsg, msg)) n += c.did == did.toStdString();
    return n;
}

using videopane::NoticeText;
using videopane::SetLanguage;

// Counts the warnings, from any thread, that contain a text, while it lives.
class WarningCount {
public:
    explicit WarningCount(const QString& part) {
        Part() = part;
        Count() = 0;
        m_previous = qInstallMessageHandler(&WarningCount::Handle);
    }
    ~WarningCount() { qInstallMessageHandler(m_previous); }
    int count() const { return Count().load(); }

private:
    static QString& Part() {
        static QString part;
        return part;
    }
    static std::atomic<int>& Count() {
        static std::atomic<int> n{0};
        return n;
    }
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg && text.contains(Part())) ++Count();
    }
    QtMessageHandler m_previous = nullptr;
};

QString RefusedText(const char* size) {
    return VideoWidget::tr("This camera sends pictures larger than this program shows (%1).")
        .arg(QString::fromUtf8(size));
}

QByteArray Jpeg() {
    QImage image(320, 240, QImage::Format_RGB888);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

bool DeliverJpeg(const QString& did, const QByteArray& jpeg) {
    BRQ_STREAM_HEAD head{};
    head.nCodec = JQP2P_CODEC_MJPEG;
    head.byFrameType = JQ_AV_FRAME_JPEG;
    head.nLen = static_cast<uint32_t>(jpeg.size());
    return fakelink::DeliverFrame(did.toStdString(), head, jpeg.constData(), head.nLen);
}

class PaneSession : public ::testing::Test {
protected:
    void SetUp() override {
        audiotest::Install();
        audiotest::FakeInput::CanStart() = true;
        audiotest::FakeInput::FailsWith() = BRQInputStart::CannotOpen;
        fakelink::Reset();
        JQP2P_AV_PARAMETER av{};
        av.nVideoCodec = JQP2P_CODEC_MJPEG;
        av.nAudioCodec = JQP2P_CODEC_G711;
        av.byResolution[0] = 2;
        std::memset(av.byReserved, 0xFF, sizeof av.byReserved);
        fakelink::SetAVParameter(av, 0);
        fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
        folder = Registry()->GetRecordAndImageDirPath();
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    void TearDown() override {
        audiotest::FakeInput::CanStart() = true;
        pane.reset();
        for (const QString& d : dids) Registry()->DeleteCameraInfoByDID(d);
        Registry()->SetRecordAndImageDirPath(folder);
    }
    QString Add(const QString& did) {
        CKCameraInfoObj info;
        info.m_strDID = did;
        info.m_strDeviceName = "Cam " + did;
        info.m_strUserName = "admin";
        info.m_strPassword = "secret";
        EXPECT_TRUE(Registry()->InsertOneCameraInfo(info));
        EXPECT_TRUE(jqtest::WaitFor(
            [&] { return Camera(did) != nullptr && Camera(did)->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED; }));
        dids << did;
        return did;
    }
    VideoWidget* Pane(const QString& did) {
        pane = std::make_unique<VideoWidget>(nullptr, 0);
        pane->resize(400, 400);
        pane->show();
        pane->SetDID(did);
        EXPECT_EQ(pane->StartVideo(), 1);
        return pane.get();
    }
    void Click(const char* name) { pane->findChild<QPushButton*>(name)->click(); }
    // The status as the pane handles it (through its queued connection).
    bool Status(const QString& did, int status) {
        if (!fakelink::DeliverStatus(did.toStdString(), status)) return false;
        return jqtest::WaitFor([&] { return pane->GetConnectStatus() == status; }) &&
               fakelink::WaitIdle(did.toStdString(), 5000, [] { QCoreApplication::processEvents(); });
    }
    // Talk on: the request, the camera's grant, the queued start of capture and worker.
    bool TalkOn(const QString& did) {
        Click("btnTalk");
        const char granted = 0;
        if (!fakelink::DeliverAnswer(did.toStdString(), JQP2P_MSG_START_TALK_RESP, &granted, 1)) return false;
        return jqtest::WaitFor([&] { return Camera(did)->GetTalkStatus() == 2; });
    }

    QString folder;
    QStringList dids;
    std::unique_ptr<VideoWidget> pane;
};

TEST(PaneRules, SavedStatusesServeOneReconnection) {
    int audio = 2, talk = 2, video = 2, record = 2;
    brqpane::ReconnectActions a = brqpane::TakeReconnectActions(audio, talk, video, record, 2, 2, 2);
    EXPECT_TRUE(a.requestAudio && a.requestTalk && a.requestVideo && a.restartRecord);
    EXPECT_EQ(audio, -1);
    EXPECT_EQ(talk, -1);
    EXPECT_EQ(video, -1);
    EXPECT_EQ(record, -1);
    a = brqpane::TakeReconnectActions(audio, talk, video, record, 2, 2, 2);
    EXPECT_FALSE(a.requestAudio || a.requestTalk || a.requestVideo || a.restartRecord);
}

// Told at the first refused picture of each play and of each time after a picture shown, whichever
// path refused it; the first refusal before any play (a snapshot answer) is told too.
TEST(PaneRules, ARefusedPictureIsToldOncePerPeriod) {
    brq::RefusedPictureNotice notice;
    EXPECT_TRUE(notice.Tell()) << "before any play";
    EXPECT_FALSE(notice.Tell());
    notice.NewPlay();
    EXPECT_TRUE(notice.Tell());
    for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(notice.Tell()) << frame;
    notice.NewPlay();
    notice.NewPlay();
    EXPECT_TRUE(notice.Tell()) << "once, however many plays began meanwhile";
    EXPECT_FALSE(notice.Tell());
    notice.PictureShown();
    notice.PictureShown();
    EXPECT_TRUE(notice.Tell()) << "after a picture shown";
    EXPECT_FALSE(notice.Tell());
    notice.PictureShown();
    notice.NewPlay();
    EXPECT_TRUE(notice.Tell());
    EXPECT_FALSE(notice.Tell());
}

// Lost while recording with sound and talk, back, the user stops everything, a failure that
// saves nothing, back again: nothing the user stopped starts again.
TEST_F(PaneSession, AStreamTheUserStoppedStaysStoppedAtTheNextConnection) {
    const QString did = Add("PANESAVED01");
    VideoWidget* p = Pane(did);
    Click("btnRecordVideo");
    Click("btnListen");
    ASSERT_TRUE(TalkOn(did));
    QBRQCamera* cam = Camera(did);
    ASSERT_EQ(cam->GetVideoRecordStatus(), 2);
    ASSERT_EQ(cam->GetAudioStatus(), 2);

    ASSERT_TRUE(Status(did, JQP2P_STATUS_DISCONNECTED));
    EXPECT_EQ(cam->GetVideoRecordStatus(), 5);
    ASSERT_TRUE(Status(did, JQP2P_STATUS_CONNECTED));
    EXPECT_EQ(cam->GetVideoRecordStatus(), 2) << "the first connection restarts the recording";

    Click("btnRecordVideo");
    Click("btnListen");
    Click("btnTalk");
    ASSERT_EQ(cam->GetVideoRecordStatus(), 5);
    ASSERT_EQ(cam->GetAudioStatus(), 5);
    ASSERT_EQ(cam->GetTalkStatus(), 5);
    ASSERT_TRUE(Status(did, JQP2P_STATUS_CONNECT_TIMEOUT));
    const size_t sound = Sent(did, JQP2P_MSG_START_AUDIO);
    const size_t talk = Sent(did, JQP2P_MSG_START_TALK);
    const int files = QDir(folder + "/" + did).entryList({"*.mp4"}, QDir::Files).size();
    ASSERT_TRUE(Status(did, JQP2P_STATUS_CONNECTED));
    EXPECT_EQ(cam->GetVideoRecordStatus(), 5) << "a stopped recording came back";
    EXPECT_EQ(Sent(did, JQP2P_MSG_START_AUDIO), sound);
    EXPECT_EQ(Sent(did, JQP2P_MSG_START_TALK), talk);
    EXPECT_EQ(QDir(folder + "/" + did).entryList({"*.mp4"}, QDir::Files).size(), files);
    EXPECT_EQ(NoticeText(p), VideoWidget::tr("Camera connect succeed!"));
    p->StopVideo();
}

// The talk button is on only with a granted channel or a request under way. A start the link
// refuses leaves it off; a busy or failed answer turns it off with its reason, and the next press
// asks again; the grant turns it on. A refused second start while talk runs (the reconnection asks
// again, and product 0x0100 answers busy at once) leaves the talk and the button on.
TEST_F(PaneSession, TheTalkButtonIsOnOnlyWithAGrantOrARequestUnderWay) {
    const QString did = Add("PANETALKB01");
    const std::string d = did.toStdString();
    VideoWidget* p = Pane(did);
    QBRQCamera* cam = Camera(did);
    QPushButton* button = p->findChild<QPushButton*>("btnTalk");
    auto on = [&] { return button->styleSheet().contains("btn_talk_checked22.png"); };
    auto answer = [&](char result) {
        ASSERT_TRUE(fakelink::DeliverAnswer(d, JQP2P_MSG_START_TALK_RESP, &result, 1));
        ASSERT_TRUE(fakelink::WaitIdle(d, 5000, [] { QCoreApplication::processEvents(); }));
        QCoreApplication::processEvents();
    };
    auto talkSent = [] { return fakelink::Calls(fakelink::Call::SendTalkData).size(); };
    auto speak = [&] {
        const size_t before = talkSent();
        const QByteArray pcm(640, 0x11);  // two G.711 blocks
        audiotest::FakeInput::Instances().back()->Feed(pcm);
        return jqtest::WaitFor([&] { return talkSent() >= before + 2; });
    };

    fakelink::SetResult(JQP2P_MSG_START_TALK, ERR_JQP2P_NO_CONNECT_THIS_DID);
    Click("btnTalk");
    EXPECT_FALSE(on()) << "no request is under way";
    fakelink::ClearResult(JQP2P_MSG_START_TALK);

    const struct {
        char result;
        QString notice;
    } refusals[] = {{1, VideoWidget::tr("Start talk failed! Please wait a monment for someone are using the talk")},
                    {2, VideoWidget::tr("Start talk failed!")}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(int{r.result});
        const size_t asked = Sent(did, JQP2P_MSG_START_TALK);
        Click("btnTalk");
        EXPECT_EQ(Sent(did, JQP2P_MSG_START_TALK), asked + 1);
        EXPECT_TRUE(on()) << "the request is under way";
        answer(r.result);
        EXPECT_TRUE(jqtest::WaitFor([&] { return !on() && NoticeText(p) == r.notice; })) << NoticeText(p).toStdString();
        EXPECT_EQ(cam->GetTalkStatus(), 5);
    }

    Click("btnTalk");
    answer(0);
    ASSERT_TRUE(jqtest::WaitFor([&] {
        return cam->GetTalkStatus() == 2 && on() && NoticeText(p) == VideoWidget::tr("Start talk succeed!");
    })) << NoticeText(p).toStdString();
    ASSERT_TRUE(speak());

    const size_t asked = Sent(did, JQP2P_MSG_START_TALK);
    ASSERT_TRUE(Status(did, JQP2P_STATUS_DISCONNECTED));
    ASSERT_TRUE(Status(did, JQP2P_STATUS_CONNECTED));
    EXPECT_GT(Sent(did, JQP2P_MSG_START_TALK), asked) << "the reconnection asks for talk again";
    answer(1);
    EXPECT_TRUE(on());
    EXPECT_EQ(cam->GetTalkStatus(), 2);
    EXPECT_TRUE(speak()) << "the talk that runs goes on";

    Click("btnTalk");
    EXPECT_FALSE(on());
    EXPECT_EQ(cam->GetTalkStatus(), 5);
    p->StopVideo();
}

// The camera grants talk and the microphone cannot start: the button goes off, the notice says
// why, the stop goes out after the grant, and the next press asks the camera again.
TEST_F(PaneSession, AGrantedTalkWhoseMicrophoneCannotStartGoesOffWithItsReason) {
    const QString did = Add("PANEMIC0001");
    const std::string d = did.toStdString();
    VideoWidget* p = Pane(did);
    QBRQCamera* cam = Camera(did);
    QPushButton* button = p->findChild<QPushButton*>("btnTalk");
    auto on = [&] { return button->styleSheet().contains("btn_talk_checked22.png"); };
    auto answer = [&](char result) {
        ASSERT_TRUE(fakelink::DeliverAnswer(d, JQP2P_MSG_START_TALK_RESP, &result, 1));
        ASSERT_TRUE(fakelink::WaitIdle(d, 5000, [] { QCoreApplication::processEvents(); }));
        QCoreApplication::processEvents();
    };
    const struct {
        BRQInputStart input;
        QString notice;
    } cases[] = {
        {BRQInputStart::NoDevice,
         VideoWidget::tr("Start talk failed!") + "\n" + VideoWidget::tr("No microphone was found.")},
        {BRQInputStart::CannotOpen, VideoWidget::tr("Start talk failed!") + "\n" +
                                        VideoWidget::tr("The microphone is in use or access to it is refused.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.input));
        audiotest::FakeInput::CanStart() = false;
        audiotest::FakeInput::FailsWith() = c.input;
        const size_t stops = Sent(did, JQP2P_MSG_STOP_TALK);
        Click("btnTalk");
        EXPECT_TRUE(on()) << "the request is under way";
        answer(0);
        EXPECT_TRUE(jqtest::WaitFor([&] { return !on() && NoticeText(p) == c.notice; })) << NoticeText(p).toStdString();
        EXPECT_EQ(cam->GetTalkStatus(), 5);
        EXPECT_EQ(Sent(did, JQP2P_MSG_STOP_TALK), stops + 1) << "the granted talk is stopped at the camera";

        audiotest::FakeInput::CanStart() = true;
        const size_t asked = Sent(did, JQP2P_MSG_START_TALK);
        Click("btnTalk");
        EXPECT_EQ(Sent(did, JQP2P_MSG_START_TALK), asked + 1) << "the next press asks again";
        EXPECT_TRUE(on());
        answer(0);
        EXPECT_TRUE(jqtest::WaitFor([&] {
            return cam->GetTalkStatus() == 2 && on() && NoticeText(p) == VideoWidget::tr("Start talk succeed!");
        })) << NoticeText(p).toStdString();
        Click("btnTalk");
        EXPECT_FALSE(on());
        EXPECT_EQ(cam->GetTalkStatus(), 5);
    }
    p->StopVideo();
}

// The camera drops the session and refuses the talk the reconnection asks for again: the link ends
// its talk and refuses the microphone's sound. The pane's talk goes off at the next sound with the
// busy notice, no stop goes out (the camera's talk is someone else's), and the next press asks.
TEST_F(PaneSession, ATalkRefusedAtTheReconnectionGoesOffWithTheBusyNotice) {
    const QString did = Add("PANETALKR01");
    const std::string d = did.toStdString();
    VideoWidget* p = Pane(did);
    QBRQCamera* cam = Camera(did);
    QPushButton* button = p->findChild<QPushButton*>("btnTalk");
    auto on = [&] { return button->styleSheet().contains("btn_talk_checked22.png"); };
    ASSERT_TRUE(TalkOn(did));
    ASSERT_TRUE(jqtest::WaitFor([&] { return on(); }));

    ASSERT_TRUE(Status(did, JQP2P_STATUS_DISCONNECTED));
    const size_t asked = Sent(did, JQP2P_MSG_START_TALK);
    ASSERT_TRUE(Status(did, JQP2P_STATUS_CONNECTED));
    ASSERT_GT(Sent(did, JQP2P_MSG_START_TALK), asked) << "the reconnection asks for talk again";
    const char busy = 1;
    ASSERT_TRUE(fakelink::DeliverAnswer(d, JQP2P_MSG_START_TALK_RESP, &busy, 1));
    ASSERT_TRUE(fakelink::WaitIdle(d, 5000, [] { QCoreApplication::processEvents(); }));
    EXPECT_TRUE(on()) << "a refusal alone may answer a second start";

    // The link has ended its talk: it refuses the sound.
    fakelink::SetTalkDataResult(ERR_JQP2P_TALK_NOT_STARTED);
    const size_t stops = Sent(did, JQP2P_MSG_STOP_TALK);
    audiotest::FakeInput::Instances().back()->Feed(QByteArray(640, 0x11));
    const QString busyNotice =
        VideoWidget::tr("Start talk failed! Please wait a monment for someone are using the talk");
    EXPECT_TRUE(jqtest::WaitFor([&] { return !on() && NoticeText(p) == busyNotice; })) << NoticeText(p).toStdString();
    EXPECT_EQ(cam->GetTalkStatus(), 5);
    EXPECT_EQ(cam->GetTalkRequestStatus(), 1);
    EXPECT_TRUE(audiotest::FakeInput::Instances().empty()) << "the microphone is closed";
    EXPECT_EQ(Sent(did, JQP2P_MSG_STOP_TALK), stops);

    fakelink::SetTalkDataResult(0);
    const size_t again = Sent(did, JQP2P_MSG_START_TALK);
    Click("btnTalk");
    EXPECT_EQ(Sent(did, JQP2P_MSG_START_TALK), again + 1);
    EXPECT_TRUE(on());
    p->StopVideo();
}

// A camera that drops again and again gets its recording back every time.
TEST_F(PaneSession, EveryLossWhileRecordingRestartsTheRecording) {
    const QString did = Add("PANESAVED02");
    Pane(did);
    Click("btnRecordVideo");
    QBRQCamera* cam = Camera(did);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(cam->GetVideoRecordStatus(), 2);
        ASSERT_TRUE(Status(did, JQP2P_STATUS_DISCONNECTED));
        EXPECT_EQ(cam->GetVideoRecordStatus(), 5);
        ASSERT_TRUE(Status(did, JQP2P_STATUS_CONNECTED));
        EXPECT_EQ(cam->GetVideoRecordStatus(), 2);
    }
    pane->StopVideo();
}

TEST_F(PaneSession, SnapshotAndRecordingThatCannotBeWrittenSayWhy) {
    const QString did = Add("PANEFAIL001");
    VideoWidget* p = Pane(did);
    // No picture yet.
    Click("btnSnapPicture");
    EXPECT_EQ(NoticeText(p), VideoWidget::tr("Snapshot failed!") + "\n" + VideoWidget::tr("No picture yet."));
    // A plain file where the camera's folder should be.
    QDir(folder).mkpath(".");
    QDir(folder + "/" + did).removeRecursively();
    QFile blocker(folder + "/" + did);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Click("btnRecordVideo");
    EXPECT_EQ(NoticeText(p),
              VideoWidget::tr("Start record failed!") + "\n" + VideoWidget::tr("The file cannot be written."));
    EXPECT_EQ(Camera(did)->GetVideoRecordStatus(), 5);
    Click("btnSnapPicture");
    EXPECT_EQ(NoticeText(p),
              VideoWidget::tr("Snapshot failed!") + "\n" + VideoWidget::tr("The file cannot be written."));
    ASSERT_TRUE(QFile::remove(folder + "/" + did));
    // A picture, then a snapshot that works says nothing new.
    const QByteArray jpeg = Jpeg();
    ASSERT_TRUE(jqtest::WaitFor([&] {
        DeliverJpeg(did, jpeg);
        return Camera(did)->SnapOnePicture(folder) == 1;
    }));
    p->StopVideo();
}

// The recording ends on its own (its next file cannot be made): the pane shows it stopped and why.
TEST_F(PaneSession, ARecordingThatEndsByItselfIsShownStoppedWithItsReason) {
    const QString did = Add("PANEFAIL002");
    VideoWidget* p = Pane(did);
    Click("btnRecordVideo");
    const QString cameraFolder = folder + "/" + did;
    const QByteArray jpeg = Jpeg();
    ASSERT_TRUE(jqtest::WaitFor([&] {
        DeliverJpeg(did, jpeg);
        return QDir(cameraFolder).entryList({"*.mp4"}, QDir::Files).size() == 1;
    }));
    ASSERT_TRUE(QDir(cameraFolder).removeRecursively());
    QFile blocker(cameraFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // H.264 after JPEG: the recording needs a new file, which cannot be made.
    const std::string key("\0\0\0\1\x67\x42\0\x1e\0\0\0\1\x68\xce\0\0\0\1\x65\x88", 20);
    BRQ_STREAM_HEAD head{};
    head.nCodec = JQP2P_CODEC_H264;
    head.nLen = static_cast<uint32_t>(key.size());
    ASSERT_TRUE(fakelink::DeliverFrame(did.toStdString(), head, key.data(), head.nLen));
    ASSERT_TRUE(jqtest::WaitFor([&] { return Camera(did)->GetVideoRecordStatus() == 5 && !NoticeText(p).isEmpty(); }));
    EXPECT_EQ(NoticeText(p),
              VideoWidget::tr("Recording stopped!") + "\n" + VideoWidget::tr("The file cannot be written."));
    EXPECT_EQ(p->findChild<QPushButton*>("btnRecordVideo")->styleSheet().contains("btn_record.png"), true);
    EXPECT_FALSE(p->findChild<QLabel*>("LabelTopLeftIcon")->isVisibleTo(p));
    QFile::remove(cameraFolder);
    p->StopVideo();
}

QByteArray Bytes(const std::vector<uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<int>(v.size()));
}

// Whether the pane says `text` now: its mark's text, painted (whole, or cut short with the whole
// text in the tooltip) when no notice is up.
bool Says(VideoWidget* p, const QString& text) {
    if (p->LiveMarkText() != text) return false;
    if (p->Notice() != nullptr && p->Notice()->isVisible()) return true;
    p->grab();
    const QString painted = p->PaintedLiveMarkText();
    return painted == text || (!painted.isEmpty() && p->LiveMarkTip() == text);
}

// A camera whose pictures are all larger than the client takes plays with the idle picture, and the
// pane's mark says why: told once per period of refused pictures (a play, or the time after a picture
// shown), not per frame. A camera of ordinary pictures says nothing.
TEST_F(PaneSession, PicturesTooLargeToShowAreSaidOncePerPeriod) {
    const QString did = Add("PANEHUGE001");
    VideoWidget* p = Pane(did);
    int said = 0;
    QObject counter;
    QObject::connect(
        Camera(did), &QBRQCamera::signal_videoPicturesRefused, &counter, [&said](QString, int, int) { ++said; },
        Qt::QueuedConnection);
    const QByteArray hostile = Bytes(jqtest::JpegDeclaring(20000, 20000));
    const QString text = RefusedText("20000\u00D720000");
    // A frame of ordinary size behind refused ones shows that every refused one was handled. One
    // only: the picture of a second one may be made after refused frames that came later.
    const QByteArray good = Jpeg();
    auto handledUpToAGoodPicture = [&] {
        return DeliverJpeg(did, good) && jqtest::WaitFor([&] { return !p->ShownImage().isNull(); });
    };

    for (int i = 0; i < 10; ++i) ASSERT_TRUE(DeliverJpeg(did, hostile));
    ASSERT_TRUE(jqtest::WaitFor([&] { return Says(p, text); })) << p->LiveMarkText().toStdString();
    EXPECT_TRUE(p->ShownImage().isNull()) << "the idle picture stays";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(DeliverJpeg(did, hostile));
    const std::vector<uint8_t> snapshot = jqtest::JpegDeclaring(16000, 9000);
    ASSERT_TRUE(fakelink::DeliverAnswer(did.toStdString(), JQP2P_MSG_SNAP_PICTURE_RESP, snapshot.data(),
                                        static_cast<unsigned>(snapshot.size())));
    ASSERT_TRUE(handledUpToAGoodPicture());
    ASSERT_TRUE(fakelink::WaitIdle(did.toStdString(), 5000, [] { QCoreApplication::processEvents(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(said, 1) << "once per period, not per frame";
    EXPECT_TRUE(p->LiveMarkText().isEmpty()) << "the picture shown takes the mark away";

    // Refused again in the same play, after a picture: said again (the mark waits for the stall).
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(DeliverJpeg(did, Bytes(jqtest::JpegDeclaring(16000, 9000))));
    ASSERT_TRUE(jqtest::WaitFor([&] { return said == 2; })) << said;

    // The next play says it again; the picture shown then takes it away.
    p->StopVideo();
    // What the stopped play sent is served, as the event loop does between two clicks.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(p->StartVideo(), 1);
    EXPECT_TRUE(p->LiveMarkText().isEmpty()) << "a new play starts unmarked";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(DeliverJpeg(did, hostile));
    ASSERT_TRUE(jqtest::WaitFor([&] { return Says(p, text); })) << p->LiveMarkText().toStdString();
    ASSERT_TRUE(handledUpToAGoodPicture());
    QCoreApplication::processEvents();
    EXPECT_EQ(said, 3);
    EXPECT_TRUE(p->LiveMarkText().isEmpty()) << p->LiveMarkText().toStdString();
    p->StopVideo();

    // Ordinary pictures: shown, and not a word.
    const QString plain = Add("PANEPLAIN01");
    VideoWidget* q = Pane(plain);
    ASSERT_TRUE(jqtest::WaitFor([&] {
        if (!q->ShownImage().isNull()) return true;
        DeliverJpeg(plain, good);
        return false;
    }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(q->LiveMarkText().isEmpty()) << q->LiveMarkText().toStdString();
    EXPECT_TRUE(NoticeText(q).isEmpty()) << NoticeText(q).toStdString();
    q->StopVideo();
}

// Pictures that cannot be read (cut short): once the wait for a picture is over, the mark says they
// cannot be read rather than only "No video"; a picture takes it away, and later damaged ones are said
// again.
TEST_F(PaneSession, UnreadablePicturesAreSaidWhenThePaneHasNone) {
    struct StallBack {
        ~StallBack() { VideoWidget::SetStallLimitMs(5000); }
    } back;
    VideoWidget::SetStallLimitMs(jqtest::Scaled(300));
    const QString did = Add("PANEBROKEN1");
    VideoWidget* p = Pane(did);
    int said = 0;
    QObject counter;
    QObject::connect(
        Camera(did), &QBRQCamera::signal_videoPicturesUnreadable, &counter, [&said](QString) { ++said; },
        Qt::QueuedConnection);
    const QByteArray broken = Bytes(jqtest::CutInFirstScan(jqtest::MakeJpeg(320, 240, {})));
    const QString text = VideoWidget::tr("This camera sends pictures that cannot be read.");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(jqtest::WaitFor([&] {
            DeliverJpeg(did, broken);
            return Says(p, text);
        })) << p->LiveMarkText().toStdString();
        EXPECT_EQ(said, round + 1) << "once per period";
        ASSERT_TRUE(jqtest::WaitFor([&] {
            DeliverJpeg(did, Jpeg());
            return p->LiveMarkText().isEmpty();
        }));
    }
    p->StopVideo();
}

// A picture too large to show now and then among good ones: the pane goes on showing the good ones,
// unmarked, each time it hears of the refusal (each one is told: a picture was shown since the last).
// Refused pictures alone for the wait mark it, as long as they last; a good picture takes the mark away.
TEST_F(PaneSession, ALoneRefusedPictureAmongGoodOnesLeavesThePicture) {
    struct StallBack {
        ~StallBack() { VideoWidget::SetStallLimitMs(5000); }
    } back;
    // Only the refusals could mark the pane here, however slow the machine.
    VideoWidget::SetStallLimitMs(600000);
    const QString did = Add("PANEHUGE006");
    VideoWidget* p = Pane(did);
    const QByteArray hostile = Bytes(jqtest::JpegDeclaring(20000, 20000));
    const QByteArray good = Jpeg();
    // What the pane shows when it has heard of a refusal (its own connection was made first, so it
    // has handled the refusal when this runs).
    int heard = 0;
    QStringList marks;
    QObject listener;
    QObject::connect(
        Camera(did), &QBRQCamera::signal_videoPicturesRefused, &listener,
        [&](QString, int, int) {
            ++heard;
            p->grab();
            marks << p->LiveMarkText() + p->PaintedLiveMarkText();
        },
        Qt::QueuedConnection);
    int pictures = 0;
    QObject::connect(
        Camera(did), &QBRQCamera::signal_ReceiveOneQImageNotify, &listener,
        [&pictures](QString, const QImage&, int) { ++pictures; }, Qt::QueuedConnection);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // A good picture shown, then one refused, then good ones again until the pane has heard of it.
        const int before = pictures;
        ASSERT_TRUE(jqtest::WaitFor([&] {
            DeliverJpeg(did, good);
            return pictures > before;
        }));
        ASSERT_TRUE(DeliverJpeg(did, hostile));
        ASSERT_TRUE(jqtest::WaitFor([&] {
            DeliverJpeg(did, good);
            return heard == round + 1;
        })) << heard;
        EXPECT_EQ(marks.join('|').toStdString(), std::string(static_cast<size_t>(round), '|'))
            << "marked when it heard of a lone refusal";
        EXPECT_TRUE(p->LiveMarkText().isEmpty()) << p->LiveMarkText().toStdString();
    }
    p->StopVideo();

    // Refused pictures that last, after a picture shown: marked once the wait is over.
    VideoWidget::SetStallLimitMs(jqtest::Scaled(300));
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(p->StartVideo(), 1);
    ASSERT_TRUE(jqtest::WaitFor([&] {
        DeliverJpeg(did, good);
        return !p->ShownImage().isNull();
    }));
    const QString text = RefusedText("20000\u00D720000");
    ASSERT_TRUE(jqtest::WaitFor([&] {
        DeliverJpeg(did, hostile);
        return Says(p, text);
    })) << p->LiveMarkText().toStdString();
    ASSERT_TRUE(jqtest::WaitFor([&] {
        DeliverJpeg(did, good);
        return p->LiveMarkText().isEmpty();
    })) << p->LiveMarkText().toStdString();
    p->StopVideo();
}

// Pictures that cannot be shown, after pictures shown, that go on with none shown between them: the
// pane says why once they have gone on for a second (here the wait for a picture is far longer, so
// nothing else could mark it), not when it hears of the first; the last picture stays under the mark,
// and a picture shown takes the mark away. Pictures refused for their size, unreadable and too costly
// alike, each in turn in the same play.
TEST_F(PaneSession, PicturesNotShownForASecondAreSaidLongBeforeTheWaitIsOver) {
    struct StallBack {
        ~StallBack() { VideoWidget::SetStallLimitMs(5000); }
    } back;
    VideoWidget::SetStallLimitMs(600000);
    const QString did = Add("PANENOTSHOWN1");
    VideoWidget* p = Pane(did);
    // The mark as the pane shows it when it has heard of pictures not shown (its own connections were
    // made first, so it has handled what it heard when these run).
    QStringList heard;
    QObject listener;
    const auto hear = [&] { heard << p->LiveMarkText(); };
    QObject::connect(
        Camera(did), &QBRQCamera::signal_videoPicturesRefused, &listener, [&](QString, int, int) { hear(); },
        Qt::QueuedConnection);
    QObject::connect(
        Camera(did), &QBRQCamera::signal_videoPicturesUnreadable, &listener, [&](QString) { hear(); },
        Qt::QueuedConnection);
    QObject::connect(
        Camera(did), &QBRQCamera::signal_videoPicturesTooCostly, &listener, [&](QString) { hear(); },
        Qt::QueuedConnection);
    const QByteArray good = Jpeg();
    const struct {
        const char* what;
        QByteArray frame;
        QString text;
    } kinds[] = {
        {"refused for their size", Bytes(jqtest::JpegDeclaring(20000, 20000)), RefusedText("20000\u00D720000")},
        {"unreadable", Bytes(jqtest::CutInFirstScan(jqtest::MakeJpeg(320, 240, {}))),
         VideoWidget::tr("This camera sends pictures that cannot be read.")},
        {"too costly", Bytes(jqtest::RepeatedScanJpeg(320, 240, 40)),
         VideoWidget::tr("This camera sends pictures too costly to show.")},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        ASSERT_TRUE(jqtest::WaitFor([&] {
            DeliverJpeg(did, good);
            return !p->ShownImage().isNull() && p->LiveMarkText().isEmpty();
        })) << p->LiveMarkText().toStdString();
        const int before = static_cast<int>(heard.size());
        // As a camera sends them: one about every 40 ms.
        QElapsedTimer sent;
        ASSERT_TRUE(DeliverJpeg(did, kind.frame));
        sent.start();
        ASSERT_TRUE(jqtest::WaitFor([&] {
            if (sent.elapsed() >= 40) {
                DeliverJpeg(did, kind.frame);
                sent.restart();
            }
            return Says(p, kind.text);
        })) << p->LiveMarkText().toStdString();
        // Told at the first after a picture shown (good frames sent before may still have been shown
        // after it): each time the pane had no mark yet.
        ASSERT_GT(heard.size(), before);
        EXPECT_EQ(heard.mid(before).join('|').toStdString(),
                  std::string(static_cast<size_t>(heard.size() - before - 1), '|'))
            << "marked when the pane heard of the first";
        EXPECT_FALSE(p->ShownImage().isNull()) << "the last picture stays under the mark";
        ASSERT_TRUE(jqtest::WaitFor([&] {
            DeliverJpeg(did, good);
            return p->LiveMarkText().isEmpty();
        })) << p->LiveMarkText().toStdString();
    }
    p->StopVideo();
}

// The true reason, through the camera's session: pictures refused for their cost (a JPEG of more scans
// than a picture may have) are too costly to show, not unreadable; an H.264 stream whose frames never
// decode sends pictures that cannot be read, not "No video". Told once the wait is over; a good picture
// takes the mark away.
TEST_F(PaneSession, PicturesTooCostlyAndH264ThatNeverDecodesSayWhy) {
    struct StallBack {
        ~StallBack() { VideoWidget::SetStallLimitMs(5000); }
    } back;
    VideoWidget::SetStallLimitMs(jqtest::Scaled(300));
    const QString did = Add("PANECOSTLY1");
    VideoWidget* p = Pane(did);
    const QByteArray costly = Bytes(jqtest::RepeatedScanJpeg(320, 240, 40));
    ASSERT_GT(jqtest::CountScans(jqtest::RepeatedScanJpeg(320, 240, 40)), 32);
    const QString tooCostly = VideoWidget::tr("This camera sends pictures too costly to show.");
    ASSERT_TRUE(jqtest::WaitFor([&] {
        DeliverJpeg(did, costly);
        return Says(p, tooCostly);
    })) << p->LiveMarkText().toStdString();
    ASSERT_TRUE(jqtest::WaitFor([&] {
        DeliverJpeg(did, Jpeg());
        return p->LiveMarkText().isEmpty();
    })) << p->LiveMarkText().toStdString();

    // H.264 slices with no sequence or picture parameters before them: the decoder makes nothing.
    QByteArray slice("\0\0\0\1\x65\x88\x84", 7);
    for (int i = 0; i < 400; ++i) slice.append(static_cast<char>((i * 37 + 11) & 0xFF));
    auto deliverH264 = [&](const QByteArray& unit) {
        BRQ_STREAM_HEAD head{};
        head.nCodec = JQP2P_CODEC_H264;
        head.byFrameType = 0;
        head.nLen = static_cast<uint32_t>(unit.size());
        return fakelink::DeliverFrame(did.toStdString(), head, unit.constData(), head.nLen);
    };
    const QString unreadable = VideoWidget::tr("This camera sends pictures that cannot be read.");
    ASSERT_TRUE(jqtest::WaitFor([&] {
        deliverH264(slice);
        return Says(p, unreadable);
    })) << p->LiveMarkText().toStdString();
    // The same stream's good frames (the test clip, from its first key frame) take it away.
    const std::vector<jqtest::Bytes> units = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    ASSERT_FALSE(units.empty());
    size_t next = 0;
    ASSERT_TRUE(jqtest::WaitFor([&] {
        const jqtest::Bytes& unit = units[next++ % units.size()];
        deliverH264(QByteArray(reinterpret_cast<const char*>(unit.data()), static_cast<int>(unit.size())));
        return p->LiveMarkText().isEmpty();
    })) << p->LiveMarkText().toStdString();
    p->StopVideo();
}

// A play joined between key frames, whose camera sends its next key frame 8 s (of its time) later: the
// frames before it give no picture and wait for it. The pane says "No video" once the wait for a picture
// is over (shortened here: the 8 s of frames come faster than the camera sends them), never that the
// pictures cannot be read, and shows the key frame's picture unmarked.
TEST_F(PaneSession, AStreamJoinedBetweenKeyFramesWaitsForTheNextOne) {
    struct StallBack {
        ~StallBack() { VideoWidget::SetStallLimitMs(5000); }
    } back;
    VideoWidget::SetStallLimitMs(jqtest::Scaled(300));
    const QString did = Add("PANEKEYLATE1");
    VideoWidget* p = Pane(did);
    int unreadable = 0;
    QObject listener;
    QObject::connect(
        Camera(did), &QBRQCamera::signal_videoPicturesUnreadable, &listener, [&](QString) { ++unreadable; },
        Qt::QueuedConnection);
    const std::vector<jqtest::Bytes> units = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    ASSERT_EQ(units.size(), static_cast<size_t>(JQ_MEDIA_CLIP_SMALL_FRAMES));
    // The clip's predicted frames, as a camera sends them between its key frames.
    std::vector<const jqtest::Bytes*> predicted;
    for (size_t i = 0; i < units.size(); ++i)
        if (i % JQ_MEDIA_CLIP_GOP != 0) predicted.push_back(&units[i]);
    ASSERT_FALSE(brq::H264AccessUnitHasIdr(reinterpret_cast<const char*>(predicted[0]->data()), predicted[0]->size()));
    uint32_t time = 0;  // the camera's time of each frame, 40 ms apart
    size_t next = 0;
    auto deliver = [&](const jqtest::Bytes& unit, bool key) {
        BRQ_STREAM_HEAD head{};
        head.nCodec = JQP2P_CODEC_H264;
        head.byFrameType = key ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
        head.nLen = static_cast<uint32_t>(unit.size());
        head.nTimestamp = time;
        time += 40;
        return fakelink::DeliverFrame(did.toStdString(), head, unit.data(), head.nLen);
    };
    const QString noVideo = VideoWidget::tr("No video");
    QStringList said;
    // Until the wait is over, one frame about every 40 ms; then the rest of the 8 s at once.
    QElapsedTimer sent;
    sent.start();
    ASSERT_TRUE(jqtest::WaitFor([&] {
        if (sent.elapsed() >= 40) {
            deliver(*predicted[next++ % predicted.size()], false);
            sent.restart();
        }
        if (!p->LiveMarkText().isEmpty() && !said.contains(p->LiveMarkText())) said << p->LiveMarkText();
        return Says(p, noVideo);
    })) << said.join('|').toStdString();
    while (time < 8000) ASSERT_TRUE(deliver(*predicted[next++ % predicted.size()], false));
    // The key frame and the frames after it, until its picture shows: every frame before it has been
    // handled by then, and what it said has reached the pane.
    size_t after = 0;
    ASSERT_TRUE(jqtest::WaitFor([&] {
        if (!p->LiveMarkText().isEmpty() && !said.contains(p->LiveMarkText())) said << p->LiveMarkText();
        if (!p->ShownImage().isNull()) return true;
        deliver(units[after], after == 0);
        after = std::min(after + 1, static_cast<size_t>(JQ_MEDIA_CLIP_GOP - 1));
        return false;
    }));
    QCoreApplication::processEvents();
    EXPECT_EQ(unreadable, 0) << "a frame waiting for a key frame was told as unreadable";
    EXPECT_EQ(said.join('|').toStdString(), noVideo.toStdString()) << "all the pane said";
    EXPECT_TRUE(p->LiveMarkText().isEmpty()) << p->LiveMarkText().toStdString();
    p->StopVideo();
}

// A measure, not run by ctest (--gtest_also_run_disabled_tests; about 40 s): what a user sees of a
// camera that sends 5 s of good pictures and 5 s of pictures refused for their size in turn (20 a
// second), on a pane the size of the one camera the live page of the default window shows, in German.
// The pane is grabbed about every 0.5 s for 40 s, and the grabs whose paint drew the refusal's mark are
// counted; about 40 % show it (from a second into each 5 s of refused pictures to their end).
TEST_F(PaneSession, DISABLED_MeasureTheMarkOfPicturesRefusedInTurnWithGoodOnes) {
    struct LanguageBack {
        ~LanguageBack() { SetLanguage(1); }
    } back;
    SetLanguage(7);
    const QString did = Add("PANEMEASURE1");
    pane = std::make_unique<VideoWidget>(nullptr, 0);
    pane->resize(778, 334);
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get(), jqtest::Scaled(5000)));
    ASSERT_EQ(pane->SetDID(did), 1);
    ASSERT_EQ(pane->StartVideo(), 1);
    const QByteArray good = Jpeg();
    const QByteArray hostile = Bytes(jqtest::JpegDeclaring(20000, 20000));
    const QString text = RefusedText("20000\u00D720000");
    QElapsedTimer clock;
    clock.start();
    QTimer feeder;
    feeder.setInterval(50);
    QObject::connect(&feeder, &QTimer::timeout,
                     [&] { DeliverJpeg(did, (clock.elapsed() / 5000) % 2 == 0 ? good : hostile); });
    int grabs = 0, marked = 0, other = 0;
    QTimer grabber;
    grabber.setInterval(500);
    QObject::connect(&grabber, &QTimer::timeout, [&] {
        pane->grab();
        ++grabs;
        if (pane->PaintedLiveMarkText().isEmpty()) return;
        if (pane->LiveMarkText() == text)
            ++marked;
        else
            ++other;
    });
    QEventLoop loop;
    QTimer::singleShot(40000, &loop, &QEventLoop::quit);
    feeder.start();
    grabber.start();
    loop.exec();
    feeder.stop();
    grabber.stop();
    std::printf("the refusal's mark in %d of %d grabs (%.1f %%), another mark in %d\n", marked, grabs,
                grabs > 0 ? 100.0 * marked / grabs : 0.0, other);
    EXPECT_GT(grabs, 0);
    EXPECT_EQ(other, 0);
    pane->StopVideo();
}

// The pane of a refused camera looks idle while the camera plays: the mark says why for as long as
// that play lasts, clear of the bar and the arrows. A notice takes its place only for its period, a
// language change gives its words, a smaller pane its place.
TEST_F(PaneSession, ARefusedCamerasMarkStaysWhileItsPlayLasts) {
    struct LanguageBack {
        ~LanguageBack() { SetLanguage(1); }
    } back;
    SetLanguage(1);
    const QString did = Add("PANEHUGE002");
    VideoWidget* p = Pane(did);
    const QByteArray hostile = Bytes(jqtest::JpegDeclaring(20000, 20000));
    const QString text = RefusedText("20000\u00D720000");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(DeliverJpeg(did, hostile));
    ASSERT_TRUE(jqtest::WaitFor([&] { return Says(p, text); })) << p->LiveMarkText().toStdString();

    Click("btnSnapPicture");
    const QString noPicture = VideoWidget::tr("Snapshot failed!") + "\n" + VideoWidget::tr("No picture yet.");
    EXPECT_EQ(NoticeText(p).toStdString(), noPicture.toStdString());
    p->grab();
    EXPECT_TRUE(p->PaintedLiveMarkText().isEmpty()) << "one text at a time";
    p->Notice()->slot_hideTheWaitProgressDialog();
    EXPECT_TRUE(Says(p, text)) << "back after the notice's period";

    SetLanguage(7);
    const QString german = RefusedText("20000\u00D720000");
    ASSERT_NE(german, text) << "the German translation is loaded";
    EXPECT_TRUE(Says(p, german));
    SetLanguage(1);
    EXPECT_TRUE(Says(p, text));

    // A 3x3 cell of the smallest window: cut short, whole in the tooltip, clear of the bar and arrows.
    p->resize(259, 95);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Says(p, text));
    EXPECT_EQ(p->LiveMarkTip().toStdString(), text.toStdString());
    const QRect plate = p->PaintedLiveMarkRect();
    for (const char* name : videopane::kControlNames)
        EXPECT_FALSE(p->findChild<QWidget*>(name)->geometry().intersects(plate)) << name;
    p->StopVideo();
    EXPECT_TRUE(p->LiveMarkTip().isEmpty()) << "the tooltip goes with the mark";
}

// Each end of the play takes the mark away for good: a stop, the camera's video stopping, a new
// binding, a picture shown; a notice shown then ends with its own period and brings nothing back.
TEST_F(PaneSession, TheRefusedMarkEndsWithItsPlay) {
    const QString did = Add("PANEHUGE003");
    const QString other = Add("PANEHUGE004");
    VideoWidget* p = Pane(did);
    const QByteArray hostile = Bytes(jqtest::JpegDeclaring(20000, 20000));
    const QByteArray good = Jpeg();
    const QString text = RefusedText("20000\u00D720000");
    struct End {
        const char* name;
        std::function<void()> apply;
    } ends[] = {
        {"the pane stops", [&] { p->StopVideo(); }},
        {"the camera's video stops", [&] { Camera(did)->StopVideo(); }},
        {"the pane is bound to another camera", [&] { p->SetDID(other); }},
        {"a picture is shown",
         [&] {
             ASSERT_TRUE(jqtest::WaitFor([&] {
                 if (!p->ShownImage().isNull()) return true;
                 DeliverJpeg(did, good);
                 return false;
             }));
         }},
    };
    for (const End& end : ends) {
        SCOPED_TRACE(end.name);
        p->SetDID(did);
        if (Camera(did)->GetVideoStatus() == 2) p->StopVideo();
        ASSERT_EQ(p->StartVideo(), 1);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(DeliverJpeg(did, hostile));
        ASSERT_TRUE(jqtest::WaitFor([&] { return Says(p, text); })) << p->LiveMarkText().toStdString();
        end.apply();
        QCoreApplication::processEvents();
        EXPECT_TRUE(p->LiveMarkText().isEmpty()) << p->LiveMarkText().toStdString();
        p->ShowTheAutoHideMsgTip2("x");
        p->Notice()->slot_hideTheWaitProgressDialog();
        EXPECT_TRUE(p->LiveMarkText().isEmpty()) << "it came back: " << p->LiveMarkText().toStdString();
        EXPECT_TRUE(NoticeText(p).isEmpty());
    }
    // A refusal that reaches the pane after its stop (queued before it) shows nothing.
    p->SetDID(did);
    p->StopVideo();
    p->slot_videoPicturesRefused(did, 20000, 20000);
    EXPECT_TRUE(p->LiveMarkText().isEmpty());
}

// A refused thumbnail (the snapshot answer) is the device list's, not the live video's: it is
// logged (the camera's first at once, the next within the log's interval later) and shows nothing
// on a pane, idle or playing; the play's own refusal is still told.
TEST_F(PaneSession, ARefusedThumbnailIsOnlyLogged) {
    const QString did = Add("PANEHUGE005");
    int said = 0;
    QObject counter;
    QObject::connect(
        Camera(did), &QBRQCamera::signal_videoPicturesRefused, &counter, [&said](QString, int, int) { ++said; },
        Qt::QueuedConnection);
    const std::vector<uint8_t> thumbnail = jqtest::JpegDeclaring(16000, 9000);
    WarningCount logged("snapshot of \"" + did + "\"");
    auto deliverThumbnail = [&] {
        ASSERT_TRUE(fakelink::DeliverAnswer(did.toStdString(), JQP2P_MSG_SNAP_PICTURE_RESP, thumbnail.data(),
                                            static_cast<unsigned>(thumbnail.size())));
        ASSERT_TRUE(fakelink::WaitIdle(did.toStdString(), 5000, [] { QCoreApplication::processEvents(); }));
        QCoreApplication::processEvents();
    };

    pane = std::make_unique<VideoWidget>(nullptr, 0);
    pane->resize(400, 400);
    pane->show();
    pane->SetDID(did);
    deliverThumbnail();
    EXPECT_TRUE(NoticeText(pane.get()).isEmpty()) << "idle pane: " << NoticeText(pane.get()).toStdString();
    EXPECT_TRUE(pane->LiveMarkText().isEmpty());
    EXPECT_EQ(logged.count(), 1);

    ASSERT_EQ(pane->StartVideo(), 1);
    deliverThumbnail();
    EXPECT_TRUE(NoticeText(pane.get()).isEmpty()) << "playing pane: " << NoticeText(pane.get()).toStdString();
    EXPECT_TRUE(pane->LiveMarkText().isEmpty());
    EXPECT_EQ(said, 0);
    EXPECT_EQ(logged.count(), 1);

    const QByteArray hostile = Bytes(jqtest::JpegDeclaring(20000, 20000));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(DeliverJpeg(did, hostile));
    ASSERT_TRUE(jqtest::WaitFor([&] { return Says(pane.get(), RefusedText("20000\u00D720000")); }))
        << pane->LiveMarkText().toStdString();
    EXPECT_EQ(said, 1);
    pane->StopVideo();
}

}  // namespace
