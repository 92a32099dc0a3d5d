// The mark over a playing pane whose picture is not live, on real camera sessions over the fake
// device link: a camera lost and back, and a stream that stalls while the link stays up.
#include "videopanetest.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "videowidget.h"

using namespace videopane;

namespace {

constexpr int kEnglish = 1;
constexpr int kRussian = 8;

class LiveMarkTest : public ::testing::Test {
protected:
    void TearDown() override {
        panes.clear();
        RemoveCameras(dids);
        VideoWidget::SetStallLimitMs(5000);
    }
    QString Add(const QString& did) {
        EXPECT_TRUE(AddCamera(did, "Cam " + did));
        dids << did;
        return did;
    }
    VideoWidget* NewPane() {
        panes.emplace_back(new VideoWidget(nullptr, 0));
        VideoWidget* p = panes.back().get();
        p->resize(400, 400);
        p->show();
        return p;
    }
    static QTimer* CheckTimer(VideoWidget* pane) { return pane->findChild<QTimer*>("LiveCheckTimer"); }
    // The pane's picture shows colour c (its middle).
    static auto Shows(VideoWidget* pane, QColor c) {
        return [pane, c] {
            const QImage shown = pane->ShownImage();
            return !shown.isNull() && Near(shown.pixel(shown.width() / 2, shown.height() / 2), c);
        };
    }
    // What the pane shows at a point of the picture clear of the mark's text and the notices.
    static QRgb PictureCorner(VideoWidget* pane) {
        return pane->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(380, 100);
    }

    // Not live: in grey, and darker than the red and blue pictures of these tests in grey (about 90).
    static bool GreyAndDark(QRgb p) {
        const int high = std::max({qRed(p), qGreen(p), qBlue(p)}), low = std::min({qRed(p), qGreen(p), qBlue(p)});
        return high - low <= 10 && high <= 70;
    }

    QStringList dids;
    std::vector<std::unique_ptr<VideoWidget>> panes;
};

struct LanguageBack {
    ~LanguageBack() { SetLanguage(kEnglish); }
};

// Lost while it plays: the last picture stays, dimmed, under the camera's status text in the
// user's language, for as long as the camera is away; back, it says no video until the first
// picture, which takes the mark away. The check ticks only while the pane plays. A live picture
// has no text over it, with or without a notice.
TEST_F(LiveMarkTest, ALostCameraMarksItsPaneUntilItsPicturesComeAgain) {
    LanguageBack back;
    // Only the loss marks the picture here, however slow the machine.
    VideoWidget::SetStallLimitMs(600000);
    const QString did = Add("LIVEMARKLOST");
    VideoWidget* pane = NewPane();
    NoticeHold hold(pane);
    ASSERT_EQ(pane->SetDID(did), 1);
    ASSERT_NE(CheckTimer(pane), nullptr);
    EXPECT_FALSE(CheckTimer(pane)->isActive()) << "an idle pane checks nothing";
    ASSERT_EQ(pane->StartVideo(), 1);
    EXPECT_TRUE(CheckTimer(pane)->isActive());
    const QColor red(230, 20, 20), green(20, 200, 20);
    ASSERT_TRUE(FeedUntil(did, red, Shows(pane, red)));
    EXPECT_EQ(pane->LiveMarkText(), QString());
    EXPECT_TRUE(Near(PictureCorner(pane), red));
    EXPECT_EQ(pane->PaintedLiveMarkText().toStdString(), "");

    ASSERT_TRUE(fakelink::DeliverStatus(did.toStdString(), JQP2P_STATUS_DISCONNECTED));
    ASSERT_TRUE(jqtest::WaitFor([&] { return pane->LiveMarkText() == QBRQCamera::GetDeviceStatusStringByValue(4); }))
        << pane->LiveMarkText().toStdString();
    EXPECT_TRUE(Shows(pane, red)()) << "the last picture is kept";
    EXPECT_TRUE(GreyAndDark(PictureCorner(pane)));
    // The loss's notice taken down: the mark's text is painted, and painted anew in a new language.
    ASSERT_NE(pane->Notice(), nullptr);
    pane->Notice()->slot_hideTheWaitProgressDialog();
    const QString english = QBRQCamera::GetDeviceStatusStringByValue(4);
    ASSERT_TRUE(jqtest::WaitFor([&] { return pane->PaintedLiveMarkText() == english; }))
        << pane->PaintedLiveMarkText().toStdString();
    SetLanguage(kRussian);
    const QString russian = QBRQCamera::GetDeviceStatusStringByValue(4);
    ASSERT_NE(russian, english) << "Russian is loaded";
    EXPECT_TRUE(jqtest::WaitFor([&] { return pane->PaintedLiveMarkText() == russian; }))
        << pane->PaintedLiveMarkText().toStdString();
    SetLanguage(kEnglish);

    ASSERT_TRUE(fakelink::DeliverStatus(did.toStdString(), JQP2P_STATUS_CONNECTING));
    ASSERT_TRUE(jqtest::WaitFor([&] { return pane->LiveMarkText() == QBRQCamera::GetDeviceStatusStringByValue(1); }));
    ASSERT_TRUE(fakelink::DeliverStatus(did.toStdString(), JQP2P_STATUS_CONNECTED));
    ASSERT_TRUE(jqtest::WaitFor([&] { return pane->GetConnectStatus() == JQP2P_STATUS_CONNECTED; }));
    EXPECT_EQ(pane->LiveMarkText(), VideoWidget::tr("No video")) << "connected, no picture yet";
    EXPECT_TRUE(Shows(pane, red)());

    ASSERT_TRUE(FeedUntil(did, green, Shows(pane, green)));
    EXPECT_EQ(pane->LiveMarkText(), QString()) << "the first picture takes the mark away";
    EXPECT_TRUE(Near(PictureCorner(pane), green)) << "live again";
    EXPECT_EQ(NoticeText(pane).toStdString(), VideoWidget::tr("Camera connect succeed!").toStdString());
    EXPECT_EQ(pane->PaintedLiveMarkText().toStdString(), "") << "with the return's notice up";
    EXPECT_TRUE(pane->IsThePlayWndHasVideoPlaying());

    EXPECT_EQ(pane->StopVideo(), 1);
    EXPECT_FALSE(CheckTimer(pane)->isActive());
    EXPECT_EQ(pane->LiveMarkText(), QString());
}

// Connected, but the pictures stop: the mark after the limit, gone with the next picture; the
// check repaints nothing while nothing changes. Off screen the pane asks for no pictures, so
// back on screen the wait starts anew, unless the pane was marked when it left: a frozen picture
// keeps its mark. A pane let go of its camera shows no mark.
TEST_F(LiveMarkTest, AStalledStreamIsMarkedUntilItsNextPicture) {
    // Long enough that a picture just shown is never taken for a stall on a busy machine.
    VideoWidget::SetStallLimitMs(jqtest::Scaled(200));
    const QString did = Add("LIVEMARKSTALL");
    VideoWidget* pane = NewPane();
    ASSERT_EQ(pane->SetDID(did), 1);
    ASSERT_EQ(pane->StartVideo(), 1);
    const QColor red(230, 20, 20), blue(20, 20, 230);
    ASSERT_TRUE(FeedUntil(did, red, Shows(pane, red)));

    const QString noVideo = VideoWidget::tr("No video");
    ASSERT_TRUE(jqtest::WaitFor([&] { return pane->LiveMarkText() == noVideo; }));
    EXPECT_EQ(Camera(did)->GetCameraConnectStatus(), JQP2P_STATUS_CONNECTED);
    EXPECT_TRUE(Shows(pane, red)());
    EXPECT_TRUE(GreyAndDark(PictureCorner(pane)));

    // The mark's own paint may still be due (a busy machine serves it late): done now, it is not
    // counted as a check's.
    pane->repaint();
    PaintCounter counter;
    pane->installEventFilter(&counter);
    QSignalSpy ticks(CheckTimer(pane), &QTimer::timeout);
    ASSERT_TRUE(jqtest::WaitFor([&] { return ticks.count() >= 3; }));
    EXPECT_EQ(counter.paints, 0) << "checks that change nothing paint nothing";
    pane->removeEventFilter(&counter);

    ASSERT_TRUE(FeedUntil(did, blue, Shows(pane, blue)));
    EXPECT_EQ(pane->LiveMarkText(), QString());
    ASSERT_TRUE(jqtest::WaitFor([&] { return pane->LiveMarkText() == noVideo; }));

    pane->hide();
    EXPECT_FALSE(CheckTimer(pane)->isActive()) << "a pane off screen checks nothing";
    pane->show();
    EXPECT_EQ(pane->LiveMarkText(), noVideo) << "marked when it left, it keeps its mark";
    EXPECT_TRUE(CheckTimer(pane)->isActive());

    // Left with a live picture: back on screen it waits anew.
    ASSERT_TRUE(FeedUntil(did, red, Shows(pane, red)));
    pane->hide();
    pane->show();
    EXPECT_EQ(pane->LiveMarkText(), QString()) << "back on screen it waits anew";
    EXPECT_TRUE(CheckTimer(pane)->isActive());
    ASSERT_TRUE(jqtest::WaitFor([&] { return pane->LiveMarkText() == noVideo; }));

    pane->ClearTheBinding();
    EXPECT_EQ(pane->LiveMarkText(), QString());
    EXPECT_FALSE(CheckTimer(pane)->isActive());
    Camera(did)->StopVideo();
}

// One text at a time, from the smallest pane (a 3x3 cell of the smallest window) to a full-screen
// one: a lost camera's notice, and the lasting notice of a camera whose pictures are refused for
// their size, show inside the pane while the mark's text waits; the text comes back when the
// notice has gone.
TEST_F(LiveMarkTest, TheMarksTextWaitsWhileANoticeShows) {
    VideoWidget::SetStallLimitMs(jqtest::Scaled(200));
    const QString did = Add("LIVEMARKTEXTS");
    const QColor red(230, 20, 20);
    const QString lost = QBRQCamera::GetDeviceStatusStringByValue(JQP2P_STATUS_DISCONNECTED);
    const QString noVideo = VideoWidget::tr("No video");
    for (const QSize& size : {QSize(259, 95), QSize(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        VideoWidget* pane = NewPane();
        NoticeHold hold(pane);
        pane->resize(size);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane, jqtest::Scaled(5000)));
        ASSERT_EQ(pane->SetDID(did), 1);
        ASSERT_EQ(pane->StartVideo(), 1);
        ASSERT_TRUE(FeedUntil(did, red, Shows(pane, red)));
        auto noticeInside = [pane] { return pane->rect().contains(pane->Notice()->geometry()); };

        ASSERT_TRUE(fakelink::DeliverStatus(did.toStdString(), JQP2P_STATUS_DISCONNECTED));
        ASSERT_TRUE(jqtest::WaitFor([&] { return pane->LiveMarkText() == lost; }));
        ASSERT_EQ(NoticeText(pane).toStdString(), lost.toStdString());
        EXPECT_TRUE(noticeInside()) << "notice at " << pane->Notice()->y() << ", " << pane->Notice()->height();
        pane->grab();
        EXPECT_EQ(pane->PaintedLiveMarkText().toStdString(), "") << "painted with the notice up";
        pane->Notice()->slot_hideTheWaitProgressDialog();
        EXPECT_TRUE(jqtest::WaitFor([&] { return pane->PaintedLiveMarkText() == lost; }))
            << "not painted once the notice has gone";
        // Back without a picture yet, under the return's notice; its text once the notice has gone.
        ASSERT_TRUE(fakelink::DeliverStatus(did.toStdString(), JQP2P_STATUS_CONNECTED));
        ASSERT_TRUE(jqtest::WaitFor([&] { return pane->GetConnectStatus() == JQP2P_STATUS_CONNECTED; }));
        ASSERT_EQ(pane->LiveMarkText(), noVideo);
        ASSERT_EQ(NoticeText(pane).toStdString(), VideoWidget::tr("Camera connect succeed!").toStdString());
        pane->grab();
        EXPECT_EQ(pane->PaintedLiveMarkText().toStdString(), "") << "painted with the notice up";
        pane->Notice()->slot_hideTheWaitProgressDialog();
        EXPECT_TRUE(jqtest::WaitFor([&] { return pane->PaintedLiveMarkText() == noVideo; }))
            << "not painted once the notice has gone";

        // A new play whose pictures are refused: the mark says why at once and stays past the wait.
        ASSERT_EQ(pane->StopVideo(), 1);
        ASSERT_EQ(pane->StartVideo(), 1);
        pane->slot_videoPicturesRefused(did, 20000, 20000);
        const QString refused = VideoWidget::tr("This camera sends pictures larger than this program shows (%1).")
                                    .arg(QStringLiteral("20000\u00D720000"));
        ASSERT_EQ(pane->LiveMarkText().toStdString(), refused.toStdString());
        pane->grab();
        EXPECT_FALSE(pane->PaintedLiveMarkText().isEmpty()) << "no notice: the mark's text shows at once";
        EXPECT_TRUE(pane->PaintedLiveMarkText() == refused || pane->LiveMarkTip() == refused);
        pane->ShowTheAutoHideMsgTip2(VideoWidget::tr("Camera disconnected!"));
        pane->grab();
        EXPECT_EQ(pane->PaintedLiveMarkText().toStdString(), "") << "painted with the notice up";
        pane->Notice()->slot_hideTheWaitProgressDialog();
        EXPECT_TRUE(jqtest::WaitFor([&] {
            pane->grab();
            return !pane->PaintedLiveMarkText().isEmpty();
        })) << "not painted once the notice has gone";
        EXPECT_EQ(pane->LiveMarkText().toStdString(), refused.toStdString());
        ASSERT_EQ(pane->StopVideo(), 1);
        panes.clear();
    }
}

}  // namespace
