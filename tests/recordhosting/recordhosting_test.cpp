// The record pages hosted by the video library page, offscreen, with real camera sessions in the
// registry on the fake device link, whose answers come from its own threads.
#include "qformvideomanager.h"

#include "fakecameras.h"
#include "fakelink.h"
#include "labelfit.h"
#include "multivideowidget.h"
#include "qbrqcamera.h"
#include "qkcameramanager.h"
#include "qklocalrecordlibrarycontrol.h"
#include "qklocalrecordlibrarytablecell.h"
#include "qklocalrecordlibrarywidget.h"
#include "qklocalrecordplayer.h"
#include "qkremoterecordlibrarycontrol.h"
#include "qkremoterecordlibrarywidget.h"
#include "qkremoterecordplayer.h"
#include "uitest.h"
#include "waitfor.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The search goes through the whole widget tree below the page and gives null when no descendant
// has both the type and the object name. A widget renamed in a form therefore shows up here at run
// time, not when the test is built.
template <typename T>
T* Child(QWidget* page, const char* name) {
    return page->findChild<T*>(QString::fromLatin1(name));
}

// The registry is shared by the whole process, while the page and its two cameras are made anew
// for each test. Rows of the camera list follow the order of dids, so row 0 is dids[0] and row 1
// is dids[1].
class RecordHostingTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::resetFakeCameras(4);
        registry = QKCameraManager::GetInstance();
        // The page in English whatever language an earlier test left, or none.
        registry->SetTheAppLanguage(1);
        // Delivers the pending language events now, without an event loop, so none is left over to
        // reach the page built below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        dids = uitest::addConnectedCameras("RHST", 2);
        ASSERT_EQ(dids.size(), 2);
        oldRecordDir = registry->GetRecordAndImageDirPath();
        page = std::make_unique<QFormVideoManager>(nullptr);
        page->resize(1000, 650);
        page->show();
        // These pointers belong to the page and dangle once it is reset, so a test that deletes
        // the page must not use ExpectStacks or title afterwards.
        middle = Child<QStackedWidget>(page.get(), "stackedWidget_left");
        bottom = Child<QStackedWidget>(page.get(), "stackedWidget_bottom_right");
        title = Child<QLabel>(page.get(), "label_videoPlayerInfo1");
    }
    void TearDown() override {
        // The page goes before its cameras: its destruction stops a running SD-card playback,
        // which needs the camera still registered. For a test that already reset the page this
        // does nothing.
        page.reset();
        registry->SetRecordAndImageDirPath(oldRecordDir);
        for (const QString& did : dids) registry->DeleteCameraInfoByDID(did);
        fakelink::Reset();
    }

    // Both stacks keep the same index: 0 is live, 1 the local list, 2 the local player, 3 the
    // SD-card list and 4 the SD-card player. Both are checked even if the first differs, so a
    // failure shows which one lagged behind.
    void ExpectStacks(int index, const char* what) {
        EXPECT_EQ(middle->currentIndex(), index) << what;
        EXPECT_EQ(bottom->currentIndex(), index) << what;
    }

    // A click on the camera row of the list.
    void ClickRow(int row) {
        QTreeWidget* tree = Child<QTreeWidget>(page.get(), "treeWidget_cameraList");
        ASSERT_NE(tree->topLevelItem(row), nullptr);
        // Emitting the signal runs the page's directly connected slots before this returns, and
        // needs no row geometry. The tree's own current item does not change, so the page must
        // take the camera from the signal's argument.
        emit tree->itemClicked(tree->topLevelItem(row), 0);
    }

    // Picks one camera's day queries out of everything sent over the link, in the order the link
    // lists them, so tests can read asked[1] as the later query. Messages for other cameras and
    // those too short to hold the struct are left out.
    static std::vector<MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ> Queries(const QString& did) {
        std::vector<MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ> out;
        for (const fakelink::Call& call :
             fakelink::Calls(fakelink::Call::SendMsg, JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ)) {
            if (call.did != did.toStdString() || call.bytes.size() < sizeof(MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ))
                continue;
            MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ req;
            // Copied rather than cast, because the recorded bytes promise no alignment for the
            // struct.
            std::memcpy(&req, call.bytes.data(), sizeof(req));
            out.push_back(req);
        }
        return out;
    }

    // The day's answer: n recordings in one batch, from the link's thread.
    static void AnswerDay(const QString& did, int n) {
        MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP head{};
        head.nResult = 0;
        // The end number is inclusive: for n = 3 the total is 3 and the batch runs from 0 to 2.
        // The entries then follow the header without a gap.
        head.nFileTotal = n;
        head.nBeginNo = 0;
        head.nEndNo = n - 1;
        std::vector<char> bytes(sizeof(head));
        std::memcpy(bytes.data(), &head, sizeof(head));
        for (int i = 0; i < n; ++i) {
            REC_FILE_INFO e;
            // Clearing the whole entry also supplies the zero that ends the path, since the copy
            // below leaves the terminator out.
            std::memset(&e, 0, sizeof(e));
            e.byRecType = 1;
            // Each length differs, so a test can tell from the shown time which row was taken:
            // entry 0 lasts 120 seconds, entry 2 lasts 122.
            e.nTimeLenSec = 120 + i;
            e.nFileSizeKB = 4096;
            const QByteArray path = QString("/sd/20261213/plan_%1.h264").arg(i).toUtf8();
            std::memcpy(e.szFilePath, path.constData(), static_cast<size_t>(path.size()));
            const char* p = reinterpret_cast<const char*>(&e);
            bytes.insert(bytes.end(), p, p + sizeof(e));
        }
        ASSERT_TRUE(fakelink::DeliverAnswer(did.toStdString(), JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, bytes.data(),
                                            static_cast<unsigned>(bytes.size())));
        // This thread handles its events while it waits, so work that the link's thread queues to
        // the page can run. Callers still wait for the table's row count before they use a row.
        ASSERT_TRUE(fakelink::WaitIdle(did.toStdString(), 30000, [] { QCoreApplication::processEvents(); }));
    }

    // The first camera's first recording plays in the SD-card player.
    void PlaySdRecording() {
        page->slot_bottomVideoTypeWidgetButtonClicked(QFormVideoManager::PageRemoteLibrary);
        ClickRow(0);
        AnswerDay(dids[0], 2);
        auto* view = Child<QTableView>(page->remoteLibrary(), "tableView");
        ASSERT_TRUE(jqtest::WaitFor([&] { return view->model()->rowCount() == 2; }));
        emit view->doubleClicked(view->model()->index(0, 0));
        MSG_START_PLAY_REC_FILE_RESP ok{};
        ASSERT_TRUE(
            fakelink::DeliverAnswer(dids[0].toStdString(), JQP2P_MSG_START_PLAY_REC_FILE_RESP, &ok, sizeof(ok)));
        // The camera's answer arrives on another thread, so the state is awaited. 2 is the state
        // while playing and 5 the one after a stop, and the player and the camera object must
        // agree on it.
        ASSERT_TRUE(jqtest::WaitFor([&] { return page->remotePlayer()->PlaybackState() == 2; }));
        ASSERT_EQ(registry->GetCameraControllerObjByID(dids[0])->GetTheRemotePlaybackVideoStatus(), 2);
        ExpectStacks(4, "SD-card player");
    }

    QKCameraManager* registry = nullptr;
    QStringList dids;
    QString oldRecordDir;
    std::unique_ptr<QFormVideoManager> page;
    QStackedWidget* middle = nullptr;
    QStackedWidget* bottom = nullptr;
    QLabel* title = nullptr;
};

TEST_F(RecordHostingTest, EveryRecordPageSitsInItsContainer) {
    // The container name doubles as the failure message. The two player controls are looked up by
    // object name from the page, the other widgets come from its accessors.
    const struct {
        QWidget* widget;
        const char* container;
    } cases[] = {{page->localLibrary(), "widget_LocalRecordLibrary"},
                 {page->localPlayer(), "widget_LocalRecordPlay"},
                 {page->remoteLibrary(), "widget_RemoteRecordLibrary"},
                 {page->remotePlayer(), "widget_RemoteRecordPlay"},
                 {page->localLibraryBar(), "widget_localRecordLibraryControl"},
                 {page->remoteLibraryBar(), "widget_RemoteRecordLibraryControl"},
                 {Child<QWidget>(page.get(), "QKLocalRecordPlayerControl"), "widget_localRecordPlayerControl"},
                 {Child<QWidget>(page.get(), "QKRemoteRecordPlayerControl"), "widget_RemoteRecordPlayerControl"}};
    for (const auto& c : cases) {
        ASSERT_NE(c.widget, nullptr) << c.container;
        // The container must be the direct parent; sitting somewhere deeper inside it does not
        // count.
        EXPECT_EQ(c.widget->parentWidget(), Child<QWidget>(page.get(), c.container)) << c.container;
    }
}

TEST_F(RecordHostingTest, PageTypesShowTheirListsAndTheSdCardListAsksTheSelectedCamera) {
    // Before any row was clicked there is no camera to ask.
    page->slot_bottomVideoTypeWidgetButtonClicked(QFormVideoManager::PageRemoteLibrary);
    ExpectStacks(3, "SD-card type");
    EXPECT_EQ(title->text(), QString("Camera Recordings"));
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ), 0u);

    // A row click on the SD-card type asks that camera with the bar's type and day.
    ClickRow(1);
    std::vector<MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ> asked = Queries(dids[1]);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].nRecType, 3);
    // The day travels as one number, so 13 December 2026 is sent as 20261213.
    EXPECT_EQ(asked[0].nYearMonDay, QDate::currentDate().toString("yyyyMMdd").toInt());
    EXPECT_EQ(asked[0].nBeginNo, 0);
    EXPECT_EQ(asked[0].nEndNo, 0);
    EXPECT_EQ(page->remoteLibrary()->GetTheDID(), dids[1]);

    // Switching types: local then SD-card again, which asks once more with the bar's choice.
    page->slot_bottomVideoTypeWidgetButtonClicked(QFormVideoManager::PageLocalLibrary);
    ExpectStacks(1, "local type");
    EXPECT_EQ(title->text(), QString("Local Recordings"));
    // The choice changes while the local list shows. The total of two queries below proves that
    // neither this change nor the switch to the local type asked the camera: one came from the row
    // click, one from showing the SD-card list again.
    page->remoteLibraryBar()->slot_comboxRecordTypeIndexChanged(2);
    page->slot_bottomVideoTypeWidgetButtonClicked(QFormVideoManager::PageRemoteLibrary);
    ExpectStacks(3, "SD-card type again");
    asked = Queries(dids[1]);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].nRecType, 2);

    // The bar's Query carries no DID of its own: the list keeps asking its camera.
    QTest::mouseClick(Child<QPushButton>(page->remoteLibraryBar(), "pushButton_query"), Qt::LeftButton);
    EXPECT_EQ(Queries(dids[1]).size(), 3u);
    // The first camera was not clicked, so no query may have gone to it at any point in the test.
    EXPECT_TRUE(Queries(dids[0]).empty());

    page->slot_bottomVideoTypeWidgetButtonClicked(QFormVideoManager::PageLive);
    ExpectStacks(0, "live type");
    EXPECT_EQ(title->text(), QString("Live Stream"));
}

TEST_F(RecordHostingTest, AnSdCardDoubleClickPlaysTheRowAndBackReturnsToTheList) {
    page->slot_bottomVideoTypeWidgetButtonClicked(QFormVideoManager::PageRemoteLibrary);
    ClickRow(0);
    ASSERT_EQ(Queries(dids[0]).size(), 1u);
    AnswerDay(dids[0], 3);
    auto* view = Child<QTableView>(page->remoteLibrary(), "tableView");
    ASSERT_TRUE(jqtest::WaitFor([&] { return view->model()->rowCount() == 3; }));

    // Row 2 is the last of the three entries and column 1 is not the first column, so a page that
    // took the first row, or took the column for the row, would fail the checks below.
    emit view->doubleClicked(view->model()->index(2, 1));
    ExpectStacks(4, "SD-card player");
    EXPECT_EQ(title->text(), QString("Camera Recordings"));
    const std::vector<fakelink::Call> starts =
        fakelink::Calls(fakelink::Call::SendMsg, JQP2P_MSG_START_PLAY_REC_FILE_REQ);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].did, dids[0].toStdString());
    // Guards the copy below, which reads a whole struct from the recorded bytes.
    ASSERT_GE(starts[0].bytes.size(), sizeof(MSG_START_PLAY_REC_FILE_REQ));
    MSG_START_PLAY_REC_FILE_REQ req;
    std::memcpy(&req, starts[0].bytes.data(), sizeof(req));
    EXPECT_EQ(req.nStartPos, 0);
    EXPECT_STREQ(req.szFilePath, "/sd/20261213/plan_2.h264");
    EXPECT_EQ(page->remotePlayer()->SelectedIndex(), 2);
    // Entry 2 was announced with 120 + 2 = 122 seconds, which is 2 minutes and 2 seconds. The
    // camera has not answered the start yet, so the length must come from the list.
    EXPECT_EQ(Child<QLabel>(page->remotePlayer(), "label_bottom_right")->text(), QString("00:02:02"));

    // The camera plays it; Back shows the list and stops the playback.
    MSG_START_PLAY_REC_FILE_RESP ok{};
    ASSERT_TRUE(fakelink::DeliverAnswer(dids[0].toStdString(), JQP2P_MSG_START_PLAY_REC_FILE_RESP, &ok, sizeof(ok)));
    // Back is pressed only once playback runs, so that there is something to stop.
    ASSERT_TRUE(jqtest::WaitFor([&] { return page->remotePlayer()->PlaybackState() == 2; }));
    QTest::mouseClick(Child<QPushButton>(page->remotePlayer(), "pushButton_back"), Qt::LeftButton);
    ExpectStacks(3, "back to the SD-card list");
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_PLAY_REC_FILE_REQ), 1u);
    EXPECT_EQ(page->remotePlayer()->PlaybackState(), 5);
    EXPECT_EQ(registry->GetCameraControllerObjByID(dids[0])->GetTheRemotePlaybackVideoStatus(), 5);
    // Still the one start from the double click: going back must not begin the recording anew.
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_START_PLAY_REC_FILE_REQ), 1u);
}

// Only a recording whose suffix reads MP4 in any case reaches the local player.
TEST_F(RecordHostingTest, ALocalMp4PlaysInThePlayerAndBackReturnsToTheLibrary) {
    // The folder is removed when the test body ends, just before TearDown puts the old record path
    // back.
    QTemporaryDir records;
    ASSERT_TRUE(records.isValid());
    ASSERT_TRUE(registry->SetRecordAndImageDirPath(records.path()));
    const QString folder = records.path() + "/" + dids[0];
    ASSERT_TRUE(QDir().mkpath(folder));
    // The upper-case suffix checks that the page compares it without regard to case.
    const QString clip = folder + "/2026-12-13__10-00-00.MP4";
    QProcess ffmpeg;
    // Ten frames at ten a second make a one-second clip. The format is named outright, so it does
    // not hang on the file name, and -nostdin keeps ffmpeg from waiting for input.
    ffmpeg.start("ffmpeg", {"-hide_banner", "-loglevel", "error",
                            "-nostdin",     "-y",        "-f",
                            "lavfi",        "-i",        "testsrc2=size=160x120:rate=10",
                            "-frames:v",    "10",        "-c:v",
                            "libx264",      "-preset",   "ultrafast",
                            "-pix_fmt",     "yuv420p",   "-f",
                            "mp4",          clip});
    // The wait is also false when ffmpeg could not be started or ran out of time, so the exit code
    // is read only after a finished run.
    ASSERT_TRUE(ffmpeg.waitForFinished(jqtest::Scaled(60000)) && ffmpeg.exitCode() == 0)
        << "ffmpeg could not make the clip";
    QImage snapshot(64, 48, QImage::Format_RGB32);
    snapshot.fill(Qt::darkGreen);
    ASSERT_TRUE(snapshot.save(folder + "/2026-12-13__10-05-00.png", "PNG"));
    // Together with the clip this makes three files, two of them from the 13th and one from the
    // 12th; the counts of 3 and 2 further down rest on that.
    ASSERT_TRUE(snapshot.save(folder + "/2026-12-12__09-00-00.png", "PNG"));

    // The camera is chosen before the local list shows, so the change of type has to carry the
    // selection over.
    ClickRow(0);
    page->slot_bottomVideoTypeWidgetButtonClicked(QFormVideoManager::PageLocalLibrary);
    ExpectStacks(1, "local library");
    QKLocalRecordLibraryTableCell* mp4 = nullptr;
    QKLocalRecordLibraryTableCell* png = nullptr;
    for (QKLocalRecordLibraryTableCell* cell : page->localLibrary()->findChildren<QKLocalRecordLibraryTableCell*>()) {
        if (cell->FileInfo().suffix() == "MP4") mp4 = cell;
        // Two snapshots match and the last one found is kept; either serves the check.
        if (cell->FileInfo().suffix() == "png") png = cell;
    }
    ASSERT_NE(mp4, nullptr);
    ASSERT_NE(png, nullptr);

    // A snapshot's play signal does nothing.
    emit png->signal_PlayButtonClicked(png->FileInfo());
    ExpectStacks(1, "snapshot");

    Child<QPushButton>(mp4, "pushButton_localRecordStart")->click();
    ExpectStacks(2, "local player");
    EXPECT_EQ(page->localPlayer()->mediaPlayer()->media().request().url().toLocalFile(),
              QFileInfo(clip).absoluteFilePath());

    Child<QPushButton>(page->localPlayer(), "m_pBtnBack")->click();
    ExpectStacks(1, "back to the local library");
    // The local player reports 0 once stopped, unlike the SD-card player, whose stopped state is
    // 5.
    EXPECT_EQ(page->localPlayer()->videoStatus(), 0);

    // The bar's day query reaches the library; a row click lists the other camera's folder.
    EXPECT_EQ(page->localLibrary()->ShownFiles().size(), 3);
    emit page->localLibraryBar()->signal_btnQueryClicked(dids[0], "2026-12-13");
    EXPECT_EQ(page->localLibrary()->ShownFiles().size(), 2);
    ClickRow(1);
    ExpectStacks(1, "other camera");
    // No folder was made for the second camera, so the list must come up empty instead of keeping
    // the first camera's rows.
    EXPECT_TRUE(page->localLibrary()->ShownFiles().isEmpty());
    EXPECT_EQ(page->selectedDID(), dids[1]);

    // The main window's request for a camera's local records, from the live page.
    page->ShowTheLiveStreamPage();
    page->slot_gotoTheLocalRecordPage(dids[0]);
    ExpectStacks(1, "local records requested");
    EXPECT_EQ(title->text(), QString("Local Recordings"));
    // All three files again: the earlier day query, which had cut the list to two, must not carry
    // over to this request.
    EXPECT_EQ(page->localLibrary()->ShownFiles().size(), 3);
    EXPECT_EQ(page->pageType(), QFormVideoManager::PageLocalLibrary);
    EXPECT_EQ(page->selectedDID(), dids[0]);
}

// What the main window does when the user closes the video tab.
TEST_F(RecordHostingTest, ClosingTheVideoTabStopsThePanesAndTheSdPlaybackAndShowsLive) {
    // The second camera plays live while the first plays from its card, so each stop below can be
    // told apart by its camera.
    ASSERT_TRUE(page->PlayingTheVideo(dids[1]));
    ASSERT_NO_FATAL_FAILURE(PlaySdRecording());
    QBRQCamera* sdCamera = registry->GetCameraControllerObjByID(dids[0]);

    page->StopAllVideo();
    page->StopRemoteRecordPlayAndGotoTheRecordListPage();
    // Checked between the calls, because the last one moves to the live page and would hide where
    // the stop had led.
    ExpectStacks(3, "the SD-card list behind");
    page->ShowTheLiveStreamPage();

    ExpectStacks(0, "live page");
    EXPECT_EQ(title->text(), QString("Live Stream"));
    EXPECT_EQ(page->videoGrid()->GetCurrentPlayingWndNum(), 0);
    EXPECT_EQ(registry->GetCameraControllerObjByID(dids[1])->GetVideoStatus(), 5);
    // Exactly one stop, although three calls took part in closing the tab.
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_PLAY_REC_FILE_REQ), 1u);
    EXPECT_EQ(page->remotePlayer()->PlaybackState(), 5);
    EXPECT_EQ(sdCamera->GetTheRemotePlaybackVideoStatus(), 5);
    // A row click now acts on the live page that shows.
    EXPECT_EQ(page->pageType(), QFormVideoManager::PageLive);
}

TEST_F(RecordHostingTest, DeletingThePageStopsTheSdPlayback) {
    ASSERT_NO_FATAL_FAILURE(PlaySdRecording());
    // With no stop sent so far, the one counted after the reset must come from the page's
    // destruction.
    ASSERT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_PLAY_REC_FILE_REQ), 0u);
    page.reset();
    // More than one stop is accepted here, unlike on the Back button, where the count must be
    // exactly one.
    EXPECT_GE(fakelink::CountSendMsg(JQP2P_MSG_STOP_PLAY_REC_FILE_REQ), 1u);
    // The registry holds the camera, so its states can still be read after the page is gone.
    QBRQCamera* camera = registry->GetCameraControllerObjByID(dids[0]);
    EXPECT_EQ(camera->GetTheRemotePlaybackVideoStatus(), 5);
    EXPECT_EQ(camera->GetTheRemotePlaybackAudioStatus(), 5);
}

// The calendars that the bars' day fields open show every day name and day number whole, in every
// language, also after a change of language while the page exists.
TEST_F(RecordHostingTest, TheDayFieldsCalendarsShowEveryDayNameWhole) {
    const struct {
        QWidget* bar;
        const char* field;
    } bars[] = {{page->localLibraryBar(), "dateEdit"}, {page->remoteLibraryBar(), "dateEdit_chooseDate"}};
    for (int language = 0; language < 10; ++language) {
        registry->SetTheAppLanguage(language);
        // Hands the language change to the existing widgets at once, so the calendar is measured
        // with the new day names and not the previous language's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        for (const auto& b : bars) {
            SCOPED_TRACE(testing::Message() << b.field << " in language " << language);
            auto* edit = Child<QDateEdit>(b.bar, b.field);
            ASSERT_NE(edit, nullptr);
            // A fixed day makes the calendar show the same month whenever the test runs.
            edit->setDate(QDate(2026, 12, 14));
            // Opened as the user opens it: a click on its arrow.
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 6, edit->height() / 2));
            QCalendarWidget* calendar = edit->calendarWidget();
            // The widths are read once the popup shows, when the columns have their real size.
            ASSERT_TRUE(jqtest::WaitFor([&] { return calendar->isVisible(); }));
            // This is the object name Qt gives the table inside its calendar. It is no public
            // interface, hence the null check.
            auto* cells = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
            ASSERT_NE(cells, nullptr);
            // The cells cut a text whose width, to the fraction of a pixel, is more than the room
            // between their margins.
            const QFontMetricsF fm(cells->font());
            const int margin = labelfit::ItemTextMargin(cells);
            int titles = 0;
            for (int c = 0; c < cells->model()->columnCount(); ++c) {
                // A column that is not drawn has no width to compare with and would fail without
                // any text being cut.
                if (cells->isColumnHidden(c) || cells->columnWidth(c) == 0) continue;
                // Row 0 holds the day names, the rows below the days.
                for (int r = 0; r < cells->model()->rowCount(); ++r) {
                    const QString text = cells->model()->index(r, c).data().toString();
                    if (r == 0 && !text.isEmpty()) ++titles;
                    EXPECT_LE(fm.horizontalAdvance(text) + 2 * margin, cells->columnWidth(c))
                        << text.toStdString() << " at row " << r << ", column " << c;
                }
            }
            // An empty text fits any column, so the width check alone would pass with the day
            // names missing; the count makes sure all seven were measured.
            EXPECT_EQ(titles, 7);
            // Closes the popup, so the next round's click opens it afresh in the next language.
            calendar->window()->hide();
        }
    }
    registry->SetTheAppLanguage(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace
