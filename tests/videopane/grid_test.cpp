// The grid of nine panes and the camera list row, offscreen on real camera sessions.
#include "videopanetest.h"

#include <QAction>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "brqcomfun.h"
#include "livevideorules.h"
#include "multivideowidget.h"
#include "qformvideoplayrighttreeitem.h"
#include "videowidget.h"

using namespace videopane;

namespace {

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.reset(new MultiVideoWidget(nullptr));
        grid->SetVideos(1, 1);
        grid->resize(600, 600);
        grid->show();
    }
    void TearDown() override {
        grid->StopAllVideoPlay();
        grid.reset();
        RemoveCameras(dids);
    }
    QStringList AddMany(const QString& prefix, int n) {
        QStringList out;
        for (int i = 0; i < n; ++i) {
            const QString did = QString("%1%2").arg(prefix).arg(i);
            EXPECT_TRUE(AddCamera(did, "Cam " + did));
            out << did;
        }
        dids << out;
        return out;
    }
    // Starts the camera where the live page starts one (livevideo::PlaceOfStart, the layout shown
    // being the one chosen): the pane it plays in, -1 when none is left or the start failed.
    int StartAsThePage(const QString& did) {
        const livevideo::StartPlace place =
            livevideo::PlaceOfStart(grid->BusyPanes(), grid->GetPaneCount(), grid->GetPaneCount());
        return place.pane >= 0 && grid->StartVideoPlayInPane(place.pane, did) ? place.pane : -1;
    }
    bool Shown(int i) { return grid->Pane(i)->isVisibleTo(grid.get()); }
    int CellOf(int i)  // row * 10 + column in the grid layout, -1 when outside it
    {
        auto* layout = qobject_cast<QGridLayout*>(grid->layout());
        const int at = layout->indexOf(grid->Pane(i));
        if (at < 0) return -1;
        int r = 0, c = 0, rs = 0, cs = 0;
        layout->getItemPosition(at, &r, &c, &rs, &cs);
        return r * 10 + c;
    }

    std::unique_ptr<MultiVideoWidget> grid;
    QStringList dids;
};

TEST_F(GridTest, SwitchingLayoutsKeepsEveryCameraInItsPane) {
    const QStringList cams = AddMany("GRIDKEEP", 2);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    grid->SwicthToFourWnd();
    ASSERT_EQ(StartAsThePage(cams[0]), 0);
    ASSERT_EQ(StartAsThePage(cams[1]), 1);
    EXPECT_EQ(grid->Pane(0)->GetDID(), cams[0]);
    EXPECT_EQ(grid->Pane(1)->GetDID(), cams[1]);
    EXPECT_EQ(CellOf(2), 10);
    EXPECT_EQ(CellOf(3), 11);

    grid->SwitchToNineWnd();
    EXPECT_EQ(grid->GetPaneCount(), 9);
    EXPECT_EQ(CellOf(2), 2);
    EXPECT_EQ(CellOf(3), 10);
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 2);

    grid->SwitchToOneWnd();
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(CellOf(1), -1);
    EXPECT_TRUE(grid->Pane(1)->IsThePlayWndHasVideoPlaying()) << "a hidden pane keeps playing";
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 2) << "and counts";
    EXPECT_FALSE(grid->IsPaneInView(1));

    grid->SwicthToFourWnd();
    EXPECT_EQ(grid->Pane(1)->GetDID(), cams[1]);
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 2);
    EXPECT_TRUE(grid->IsPaneInView(1));
    grid->SetVideos(4, 4);
    EXPECT_EQ(grid->GetRows(), 2) << "there is no sixteen-pane layout";
}

// Panes a layout change hid play on; stop, stop-all and the count reach them, and a pane is
// brought into view by the smallest layout that holds it or by ending an enlargement.
TEST_F(GridTest, HiddenPanesAreStoppedCountedAndBroughtIntoView) {
    const QStringList cams = AddMany("GRIDHIDE", 4);
    grid->SwicthToFourWnd();
    for (int i = 0; i < 4; ++i) ASSERT_EQ(StartAsThePage(cams[i]), i);
    grid->SwitchToOneWnd();
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 4);
    EXPECT_EQ(grid->PaneOfPlayingCamera(cams[3]), 3);

    EXPECT_TRUE(grid->StopVideoPlay(cams[2])) << "a hidden pane is stopped";
    EXPECT_EQ(Camera(cams[2])->GetVideoStatus(), 5);
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 3);

    grid->ShowPane(3);
    EXPECT_EQ(grid->GetPaneCount(), 4);
    EXPECT_TRUE(Shown(3));
    grid->OnDbClickWidget(0);
    EXPECT_FALSE(grid->IsPaneInView(3)) << "pane 0 enlarged";
    grid->ShowPane(3);
    EXPECT_FALSE(grid->IsEnlarged());
    EXPECT_EQ(grid->GetPaneCount(), 4) << "the layout that shows it stays";
    EXPECT_TRUE(grid->IsPaneInView(3));

    grid->SwitchToOneWnd();
    EXPECT_TRUE(grid->StopAllVideoPlay());
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 0);
    for (const QString& did : cams) EXPECT_EQ(Camera(did)->GetVideoStatus(), 5) << did.toStdString();
}

TEST_F(GridTest, AClickMovesTheYellowBorder) {
    grid->SwicthToFourWnd();
    QCoreApplication::processEvents();
    QSignalSpy clicked(grid.get(), &MultiVideoWidget::signal_SingleClickedOneWidget);
    for (int target : {1, 3}) {
        QTest::mouseClick(grid->Pane(target), Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(grid->GetSelectedIndex(), target);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(grid->Pane(i)->IsThePlayWndSelected(), i == target) << i;
            const QImage img = grid->Pane(i)->grab().toImage();
            const QColor want = i == target ? QColor(255, 255, 0) : QColor(128, 128, 128);
            EXPECT_TRUE(Near(img.pixel(img.width() - 1, img.height() / 2), want, 0)) << "pane " << i;
        }
    }
    EXPECT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked.last().at(0).toInt(), 3);

    // A right press selects nothing; a double click shows one pane alone and back.
    QTest::mousePress(grid->Pane(0), Qt::RightButton, {}, QPoint(20, 20));
    QTest::mouseRelease(grid->Pane(0), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(grid->GetSelectedIndex(), 0) << "the release reports its pane";
    EXPECT_TRUE(grid->Pane(3)->IsThePlayWndSelected());
    // Each double click ends with its release, or the button would stay held for the tests after this one.
    QTest::mouseDClick(grid->Pane(3), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(grid->Pane(3), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(grid->IsEnlarged());
    EXPECT_TRUE(Shown(3));
    EXPECT_FALSE(Shown(0));
    QTest::mouseDClick(grid->Pane(3), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(grid->Pane(3), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(grid->IsEnlarged());
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
}

TEST_F(GridTest, FullScreenEndsOnEscapeOrAnExactRightPressOnly) {
    grid->SwicthToFourWnd();
    QSignalSpy quit(grid.get(), &MultiVideoWidget::signal_QuitTheFullScreenNotify);
    struct Leave {
        const char* how;
    } ways[] = {{"escape"}, {"right"}};
    for (const Leave& way : ways) {
        grid->OnClickedFullScreen();
        ASSERT_TRUE(grid->isFullScreen()) << way.how;
        grid->OnClickedFullScreen();  // again: nothing changes
        QTest::mousePress(grid.get(), Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, QPoint(30, 30));
        QTest::keyClick(grid.get(), Qt::Key_A);
        EXPECT_TRUE(grid->isFullScreen()) << "a left press or another key keeps full screen";
        const int before = quit.size();
        if (std::string(way.how) == "escape") {
            QTest::keyClick(grid.get(), Qt::Key_Escape);
        } else {
            QTest::mousePress(grid.get(), Qt::RightButton, {}, QPoint(30, 30));
            QTest::mouseRelease(grid.get(), Qt::RightButton, {}, QPoint(30, 30));
        }
        ASSERT_EQ(quit.size(), before + 1) << way.how;
        EXPECT_EQ(quit.last().at(0).toInt(), 4) << way.how;
        EXPECT_FALSE(grid->isFullScreen()) << way.how;
    }
}

TEST_F(GridTest, PlayAllStartsOnlyTheCamerasThatDoNotPlayYet) {
    const QStringList cams = AddMany("GRIDALL", 4);
    grid->SwicthToFourWnd();
    ASSERT_EQ(StartAsThePage(cams[0]), 0);
    ASSERT_EQ(StartAsThePage(cams[1]), 1);
    std::vector<size_t> before;
    for (const QString& did : cams) before.push_back(CountSendMsgOf(did, JQP2P_MSG_START_VIDEO));
    EXPECT_EQ(grid->PaneOfPlayingCamera(cams[0]), 0);
    EXPECT_EQ(grid->PaneOfPlayingCamera(cams[2]), -1);

    ASSERT_TRUE(grid->StartAllVideoPlay(cams + QStringList{"GRIDALLUNKNOWN"}));
    EXPECT_EQ(grid->GetPaneCount(), 4);
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grid->Pane(i)->GetDID(), cams[i]) << i;
        const size_t now = CountSendMsgOf(cams[i], JQP2P_MSG_START_VIDEO);
        if (i < 2)
            EXPECT_EQ(now, before[static_cast<size_t>(i)]) << "started again: " << cams[i].toStdString();
        else
            EXPECT_GT(now, before[static_cast<size_t>(i)]) << "not started: " << cams[i].toStdString();
    }
    EXPECT_TRUE(grid->StopAllVideoPlay());
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 0);
    EXPECT_FALSE(grid->StartAllVideoPlay({"GRIDALLUNKNOWN"}));
}

// Panes keep the DID of the camera they showed last; such a pane is idle, also while its camera
// plays in another pane, and takes the next camera.
TEST_F(GridTest, APaneBoundToACameraThatPlaysInAnotherPaneIsIdle) {
    const QStringList cams = AddMany("GRIDIDLE", 3);
    grid->SwicthToFourWnd();
    ASSERT_EQ(StartAsThePage(cams[0]), 0);
    ASSERT_EQ(StartAsThePage(cams[1]), 1);
    ASSERT_TRUE(grid->StopVideoPlay(cams[0]));
    ASSERT_TRUE(grid->StopVideoPlay(cams[1]));
    EXPECT_EQ(grid->BusyPanes(), QList<bool>({false, false, false, false, false, false, false, false, false}));

    // The second camera again: into pane 0, while pane 1 still names it.
    ASSERT_EQ(StartAsThePage(cams[1]), 0);
    EXPECT_EQ(grid->Pane(0)->GetDID().toStdString(), cams[1].toStdString());
    EXPECT_EQ(grid->Pane(1)->GetDID().toStdString(), cams[1].toStdString());
    EXPECT_TRUE(grid->Pane(0)->IsThePlayWndHasVideoPlaying());
    EXPECT_FALSE(grid->Pane(1)->IsThePlayWndHasVideoPlaying()) << "pane 1 does not show that play";
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 1);
    EXPECT_EQ(grid->PaneOfPlayingCamera(cams[1]), 0);
    EXPECT_EQ(grid->PaneOfPlayingCamera(cams[0]), -1);

    // The third takes pane 1; play-all of the first gives it pane 2.
    ASSERT_EQ(StartAsThePage(cams[2]), 1);
    EXPECT_EQ(grid->Pane(1)->GetDID().toStdString(), cams[2].toStdString());
    ASSERT_TRUE(grid->StartAllVideoPlay(cams));
    EXPECT_EQ(grid->GetPaneCount(), 4);
    EXPECT_EQ(grid->Pane(2)->GetDID().toStdString(), cams[0].toStdString());
    EXPECT_EQ(grid->BusyPanes().mid(0, 4), QList<bool>({true, true, true, false}));
    for (const QString& did : cams) EXPECT_EQ(Camera(did)->GetVideoStatus(), 2) << did.toStdString();

    // Stopping the second camera's pane stops that camera; the others play on.
    EXPECT_TRUE(grid->StopVideoPlay(cams[1]));
    EXPECT_EQ(Camera(cams[1])->GetVideoStatus(), 5);
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 2);
    EXPECT_FALSE(grid->StopVideoPlay(cams[1])) << "no pane shows it any more";
}

// What a menu choice does follows the row's state, whatever language its texts are in: here the
// language changes under the row before the row's texts follow it.
TEST_F(GridTest, TheRowsMenuChoosesByStateNotByItsText) {
    struct LanguageBack {
        ~LanguageBack() { SetLanguage(1); }
    } back;
    SetLanguage(1);
    const QString did = AddMany("GRIDMENU", 1).first();
    QFormVideoPlayRightTreeItem row(Registry()->SelectCameraInfo(did), nullptr);
    QSignalSpy asked(&row, &QFormVideoPlayRightTreeItem::signal_btnPlayMenuClicked);
    ASSERT_EQ(row.PlayAction()->text(), QString("Play"));
    ASSERT_EQ(row.ConnectAction()->text(), QString("Disconnect"));

    Registry()->SetTheAppLanguage(8);  // Russian; the row hears of it later
    ASSERT_NE(QFormVideoPlayRightTreeItem::tr("Play"), QString("Play")) << "the Russian translation is loaded";
    row.slot_menuActionTriggered(row.PlayAction());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.last().at(0).toBool()) << "Play offered: a start is asked for";
    row.slot_menuActionTriggered(row.PlayAction());
    ASSERT_EQ(asked.size(), 2);
    EXPECT_FALSE(asked.last().at(0).toBool()) << "Stop offered: a stop is asked for";
    row.slot_menuActionTriggered(row.ConnectAction());
    EXPECT_EQ(Camera(did)->GetCameraConnectStatus(), JQP2P_STATUS_DISCONNECTED);
    EXPECT_EQ(row.ConnectAction()->text().toStdString(), QFormVideoPlayRightTreeItem::tr("Connect").toStdString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    // Russian texts, English translation: Connect connects.
    Registry()->SetTheAppLanguage(1);
    ASSERT_NE(row.ConnectAction()->text(), QFormVideoPlayRightTreeItem::tr("Connect"));
    const size_t connects = fakelink::Calls(fakelink::Call::Connect).size();
    row.slot_menuActionTriggered(row.ConnectAction());
    EXPECT_EQ(fakelink::Calls(fakelink::Call::Connect).size(), connects + 1);
    EXPECT_TRUE(jqtest::WaitFor([&] { return Camera(did)->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED; }));
    // The reconnect's statuses come on the link's thread: the row goes only once they are all in.
    // Qt 5.15 loses the slot object of a queued connection whose receiver is deleted while another
    // thread emits to it (32 bytes: 6 of 18 runs of this test, repeated under load, reported it).
    EXPECT_TRUE(
        fakelink::WaitIdle(did.toStdString(), jqtest::Scaled(30000), [] { QCoreApplication::processEvents(); }));
}

TEST_F(GridTest, TheCameraRowFollowsStatusPlayAndThumbnail) {
    const QString did = AddMany("GRIDROW", 1).first();
    CKCameraInfoObj info = Registry()->SelectCameraInfo(did);
    QFormVideoPlayRightTreeItem row(info, nullptr);
    row.resize(247, 150);
    row.show();
    QObject::connect(grid.get(), &MultiVideoWidget::signal_didTheVideoPlayStatusChanged, &row,
                     &QFormVideoPlayRightTreeItem::slot_didTheVideoPlayStatusChanged);
    EXPECT_EQ(row.GetStatusText(), QBRQCamera::GetDeviceStatusStringByValue(11));
    EXPECT_TRUE(row.PlayAction()->isEnabled());
    EXPECT_EQ(row.PlayAction()->text(), QString("Play"));
    EXPECT_EQ(row.ConnectAction()->text(), QString("Disconnect"));

    ASSERT_EQ(StartAsThePage(did), 0);
    EXPECT_EQ(row.PlayAction()->text(), QString("Stop"));
    grid->StopVideoPlay(did);
    EXPECT_EQ(row.PlayAction()->text(), QString("Play"));

    // The default picture until the camera's snapshot arrives.
    row.grab();
    const QImage before = row.Thumbnail();
    ASSERT_FALSE(before.isNull());
    QImage blue(160, 100, QImage::Format_RGB888);
    blue.fill(QColor(0, 0, 255));
    ASSERT_TRUE(blue.save(BRQComFun::GetMyAppDeviceIconPath() + "/" + did + ".jpg", "JPEG"));
    emit Camera(did)->signal_SucceedSnapOnePicture("ANOTHERDID", QImage());
    QCoreApplication::processEvents();
    EXPECT_EQ(row.Thumbnail(), before) << "another camera's snapshot is not ours";
    emit Camera(did)->signal_SucceedSnapOnePicture(did, QImage());
    ASSERT_TRUE(jqtest::WaitFor([&] {
        const QImage t = row.Thumbnail();
        return !t.isNull() && Near(t.pixel(t.width() / 2, t.height() / 2), QColor(0, 0, 255));
    }));

    // Lost: the status text of 4, Play refused, Connect offered.
    ASSERT_TRUE(fakelink::DeliverStatus(did.toStdString(), JQP2P_STATUS_DISCONNECTED));
    ASSERT_TRUE(jqtest::WaitFor([&] { return row.GetConnectStatus() == JQP2P_STATUS_DISCONNECTED; }));
    EXPECT_EQ(row.GetStatusText(), QBRQCamera::GetDeviceStatusStringByValue(4));
    EXPECT_FALSE(row.PlayAction()->isEnabled());
    EXPECT_EQ(row.ConnectAction()->text(), QString("Connect"));
    ASSERT_TRUE(fakelink::DeliverStatus(did.toStdString(), JQP2P_STATUS_CONNECTED));
    ASSERT_TRUE(jqtest::WaitFor([&] { return row.GetConnectStatus() == JQP2P_STATUS_CONNECTED; }));
    EXPECT_TRUE(row.PlayAction()->isEnabled());
}

TEST_F(GridTest, ARowDeletedWhileItsConnectChoiceIsHandledIsNotTouchedAfterwards) {
    const QString did = AddMany("GRIDDEL", 1).first();
    auto* row = new QFormVideoPlayRightTreeItem(Registry()->SelectCameraInfo(did), nullptr);
    QPointer<QFormVideoPlayRightTreeItem> watch(row);
    // The page rebuilds its list while it answers.
    QObject::connect(row, &QFormVideoPlayRightTreeItem::siganl_btnConnectMenuClicked,
                     [row](bool, QString) { delete row; });
    ASSERT_EQ(row->ConnectAction()->text(), QString("Disconnect"));
    row->slot_menuActionTriggered(row->ConnectAction());
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(Camera(did)->GetCameraConnectStatus(), JQP2P_STATUS_DISCONNECTED);
}

}  // namespace
