// The main window offscreen: start state, home tiles, tab clicks and colours, closing tabs, the
// settings file written when its tab closes, tab icons, language change and the teardown order.
#include "mainwidget.h"
#include "multivideowidget.h"
#include "qbrqformtopbutton.h"
#include "qformimagemanager.h"
#include "qformmessagemanager.h"
#include "qformvideomanager.h"
#include "qkcameramanager.h"
#include "qwebhomepage.h"
#include "teardownwatch.h"
#include "ui_mainwidget.h"
#include "uitest.h"

#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QWebElement>
#include <QWebFrame>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

// Reaches the window's tab bookkeeping.
struct MainWidgetTestAccess {
    // Holds a reference and not a copy, so an access object must not be used once its window is
    // gone. The struct stands outside the unnamed namespace because a type in there could not be
    // named from another source file.
    explicit MainWidgetTestAccess(MainWidget& window) : w(window) {}
    MainWidget& w;

    int shownCount() const { return w.m_nShowTabCount; }
    QBRQFormTopButton* home() const { return w.m_pBtnTabHomePage; }
    QBRQFormTopButton* deviceLibrary() const { return w.m_pBtnTabDeviceLibrary; }
    QBRQFormTopButton* message() const { return w.m_pBtnTabMessage; }
    QBRQFormTopButton* systemSet() const { return w.m_pBtnTabSystemSet; }
    QBRQFormTopButton* videoLibrary() const { return w.m_pBtnTabVideoLibrary; }
    QBRQFormTopButton* deviceSet() const { return w.m_pBtnTabDeviceSet; }
    QWebHomePage* homePage() const { return w.m_pHomePage; }
    QFormVideoManager* videoPage() const { return w.m_pVideoLibraryPage; }
    bool homeShown() const { return w.m_bHomePageTabShown; }
    bool deviceLibraryShown() const { return w.m_bDeviceLibraryTabShown; }
    bool messageShown() const { return w.m_bMessageTabShown; }
    bool systemSetShown() const { return w.m_bSystemSetTabShown; }
    bool videoLibraryShown() const { return w.m_bVideoLibraryTabShown; }
    bool deviceSetShown() const { return w.m_bDeviceSetTabShown; }

    // Enters where the home page's signal arrives, without a click. The index 0 opens the device
    // library, 1 the video library, 2 the system settings and 3 the messages.
    void homeTile(int index) { w.slot_webHomePageButtonClicked(index); }
    // Opens the camera settings tab, which has no tile on the home page.
    void chooseDevice(const QString& did) { w.slot_DeviceLibraryChoosedOneDevice(did); }
    void localRecords(const QString& did) { w.slot_gotoCameraManagerLocalRecordLibraryPage(did); }
    void closeDeviceSettingRequest() { w.slot_CloseTheDeviceSettingTapPage(); }
};

namespace {

const QColor kClicked(9, 132, 187);
const QColor kDefault(44, 167, 222);

// Stack indexes of the pages.
enum { kHome = 2, kSystemSet = 3, kDeviceSet = 4, kDeviceLibrary = 5, kVideoLibrary = 6, kMessage = 7, kImage = 8 };

// Reads the palette and not the painted pixels, so the result does not depend on whether the tab
// has been drawn yet or is in the bar at all.
QColor windowColor(QWidget* w) {
    return w->palette().color(QPalette::Window);
}

// The click goes to the inner button, found by its object name, so the tab's own handling runs as
// it does for a user. Renaming that button in the form breaks this helper and the ones below.
void clickTitle(QBRQFormTopButton* tab) {
    auto* title = tab->findChild<QPushButton*>(QStringLiteral("pushButton_title"));
    ASSERT_NE(title, nullptr);
    QTest::mouseClick(title, Qt::LeftButton);
}

void clickClose(QBRQFormTopButton* tab) {
    auto* close = tab->findChild<QPushButton*>(QStringLiteral("pushButton_close"));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
}

QString title(QBRQFormTopButton* tab) {
    return tab->findChild<QPushButton*>(QStringLiteral("pushButton_title"))->text();
}

// Every test gets a fresh, shown window, while the manager behind it is shared by the whole
// program. A test that changes the manager's values or its cameras therefore has to put them back.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        QKCameraManager::GetInstance()->m_nAppLanguageType = 1;  // English tab titles
        // English installed before the form is built: its texts keep the language they were built in.
        QKCameraManager::GetInstance()->SetTheAppLanguage(1);
        window = std::make_unique<MainWidget>(nullptr);
        access = std::make_unique<MainWidgetTestAccess>(*window);
        window->resize(1024, 700);
        window->show();
        // A failed ASSERT here skips the test body, but TearDown still runs, so it has to cope
        // with a window that was never exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), jqtest::Scaled(5000)));
        // The translation installed at start re-titles the tabs and reloads the home page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    void TearDown() override {
        // The access object refers to the window and so goes first.
        access.reset();
        window.reset();
        // Asked after the window is gone, so that a box shown while it closes counts as well. The
        // text of the first box is read only when the check fails, when the list is known not to
        // be empty.
        EXPECT_TRUE(closer.seen().isEmpty()) << "unexpected box: " << closer.seen().first().text.toStdString();
    }

    QStackedWidget* stack() const { return window->form()->stackedWidget; }
    QHBoxLayout* bar() const { return window->form()->horizontalLayout_10; }
    int current() const { return stack()->currentIndex(); }

    // The tabs that show, left to right.
    std::vector<QBRQFormTopButton*> visibleTabs() const {
        std::vector<QBRQFormTopButton*> out;
        for (int i = 0; i < bar()->count(); ++i) {
            // The bar also holds a nested layout, for which widget() is null. The cast passes null
            // through, and the next line skips it.
            auto* tab = qobject_cast<QBRQFormTopButton*>(bar()->itemAt(i)->widget());
            // isHidden() tells whether the tab itself was hidden, whereas isVisible() would also
            // turn false whenever the window around it is not shown.
            if (tab && !tab->isHidden()) out.push_back(tab);
        }
        return out;
    }

    // Exactly `marked` carries the clicked colour, every other tab the default one.
    void expectOnlyMarked(QBRQFormTopButton* marked) const {
        // All six tabs are checked, also those that are closed or not yet opened, so a tab that
        // leaves the bar must not keep the clicked colour.
        for (QBRQFormTopButton* tab : {access->home(), access->deviceLibrary(), access->message(), access->systemSet(),
                                       access->videoLibrary(), access->deviceSet()}) {
            EXPECT_EQ(windowColor(tab), tab == marked ? kClicked : kDefault) << title(tab).toStdString();
            // Without this flag Qt would not fill the tab with its palette colour, and a correct
            // palette would still show nothing.
            EXPECT_TRUE(tab->autoFillBackground());
        }
    }

    // Declared before the window, so it exists before the window is built and is destroyed after
    // it. Modal boxes are thus caught over the window's whole life.
    uitest::ModalAutoCloser closer;
    std::unique_ptr<MainWidget> window;
    std::unique_ptr<MainWidgetTestAccess> access;
};

TEST_F(MainWindowTest, StartsOnTheHomePageWithTheHomeTabAlone) {
    // The form brings two pages of its own at indexes 0 and 1, and the window's seven follow at 2
    // to 8. Removing one of the form's pages would shift every stack index used in these tests.
    EXPECT_EQ(stack()->count(), 9);
    EXPECT_EQ(current(), kHome);
    EXPECT_EQ(stack()->widget(0)->objectName(), QStringLiteral("page"));
    EXPECT_EQ(stack()->widget(1)->objectName(), QStringLiteral("page_2"));
    EXPECT_EQ(stack()->widget(kHome), access->homePage());
    EXPECT_NE(qobject_cast<QFormMessageManager*>(stack()->widget(kMessage)), nullptr);
    EXPECT_NE(qobject_cast<QFormImageManager*>(stack()->widget(kImage)), nullptr);

    EXPECT_EQ(access->shownCount(), 1);
    EXPECT_TRUE(access->homeShown());
    EXPECT_EQ(visibleTabs(), std::vector<QBRQFormTopButton*>{access->home()});
    EXPECT_EQ(windowColor(access->home()), kClicked);
    EXPECT_EQ(access->home()->parentWidget(), window->form()->widget_tapRightLeftContain);
    for (QBRQFormTopButton* tab : {access->deviceLibrary(), access->message(), access->systemSet(),
                                   access->videoLibrary(), access->deviceSet()}) {
        // A tab that has not been opened has no parent, so the window's child list does not delete
        // it and the window has to do so itself. The teardown test below checks the order.
        EXPECT_EQ(tab->parentWidget(), nullptr);
        EXPECT_FALSE(tab->isVisible());
    }
    EXPECT_EQ(windowColor(window->form()->widget_tapRightLeftContain), kDefault);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("V1.0.0"))) << window->windowTitle().toStdString();
}

// The tiles of the loaded home page, clicked where a user clicks them.
TEST_F(MainWindowTest, HomeTilesOpenTheirPagesAndTabs) {
    QWebHomePage* home = access->homePage();
    // The home page loads asynchronously and may be reloading after the language event in SetUp.
    // The script asks in one go for the bridge, a finished document and a known tile, since a
    // click before all three are there would hit nothing.
    ASSERT_TRUE(jqtest::WaitFor(
        [&] {
            return home->page()
                       ->mainFrame()
                       ->evaluateJavaScript(QStringLiteral("typeof obj_webHomePage + ' ' + document.readyState + ' ' + "
                                                           "!!document.getElementById('downleft')"))
                       .toString() == QLatin1String("object complete true");
        },
        15000));
    const struct {
        const char* tile;
        int page;
        QBRQFormTopButton* tab;
    } tiles[] = {{"#downleft", kDeviceLibrary, access->deviceLibrary()},
                 {"#downmid", kVideoLibrary, access->videoLibrary()},
                 {"#upright", kSystemSet, access->systemSet()},
                 {"#downright", kMessage, access->message()}};
    // The home tab is already counted, so the four tiles bring the count from 1 to 5.
    int shown = 1;
    for (const auto& t : tiles) {
        // The previous turn left another page on top, and the tile can be clicked only while the
        // home page is the one shown.
        stack()->setCurrentIndex(kHome);
        const QWebElement e = home->page()->mainFrame()->findFirstElement(QString::fromLatin1(t.tile));
        ASSERT_FALSE(e.isNull()) << t.tile;
        QTest::mouseClick(home, Qt::LeftButton, Qt::NoModifier, e.geometry().center());
        EXPECT_EQ(current(), t.page) << t.tile;
        EXPECT_TRUE(t.tab->isVisible()) << t.tile;
        EXPECT_EQ(access->shownCount(), ++shown) << t.tile;
        expectOnlyMarked(t.tab);
    }
    // The tabs line up in the order the pages were opened.
    EXPECT_EQ(visibleTabs(),
              (std::vector<QBRQFormTopButton*>{access->home(), access->deviceLibrary(), access->videoLibrary(),
                                               access->systemSet(), access->message()}));
    // Opening a page again shows its tab once.
    access->homeTile(0);
    EXPECT_EQ(access->shownCount(), 5);
    // The message page was on top after the loop, so this also shows that a repeated request still
    // switches to the page, although it adds no tab.
    EXPECT_EQ(current(), kDeviceLibrary);
    // Other values change nothing.
    for (int index : {4, -1}) {
        access->homeTile(index);
        EXPECT_EQ(current(), kDeviceLibrary);
        EXPECT_EQ(access->shownCount(), 5);
    }
}

TEST_F(MainWindowTest, TabTitlesShowTheirPagesAndMarkOnlyTheirTab) {
    // The four tiles and the home tab make five, and the camera chosen on the next line opens the
    // sixth.
    for (int tile : {0, 1, 2, 3}) access->homeTile(tile);
    access->chooseDevice(QStringLiteral("DEMO-000001-ABCDE"));
    ASSERT_EQ(access->shownCount(), 6);
    // The order differs from the one in which the tabs were opened, and no entry names the page
    // shown just before it. Each click must therefore change the page, and a click that does
    // nothing cannot pass.
    const struct {
        QBRQFormTopButton* tab;
        int page;
    } tabs[] = {{access->systemSet(), kSystemSet},
                {access->deviceLibrary(), kDeviceLibrary},
                {access->home(), kHome},
                {access->message(), kMessage},
                {access->videoLibrary(), kVideoLibrary},
                {access->deviceSet(), kDeviceSet}};
    for (const auto& t : tabs) {
        clickTitle(t.tab);
        EXPECT_EQ(current(), t.page) << title(t.tab).toStdString();
        expectOnlyMarked(t.tab);
    }
    EXPECT_EQ(access->shownCount(), 6);

    // The home tab's close area does nothing.
    clickTitle(access->message());
    clickClose(access->home());
    // The message page was chosen first because a close that wrongly went home would show here as
    // 2 instead of 7.
    EXPECT_EQ(current(), kMessage);
    EXPECT_EQ(access->shownCount(), 6);
    EXPECT_TRUE(access->homeShown());
    // The form's own home button shows the home page.
    window->form()->pushButton_HomePage->click();
    EXPECT_EQ(current(), kHome);
    expectOnlyMarked(access->home());
}

TEST_F(MainWindowTest, ClosingATabShowsTheHomePageAndTheHiddenVideoTabKeepsItsPlace) {
    // The tabs are opened in another order than the tile numbers, so the bar has to follow the
    // order of opening and not a fixed one.
    access->homeTile(1);  // video library
    access->homeTile(0);  // device library
    ASSERT_EQ(visibleTabs(),
              (std::vector<QBRQFormTopButton*>{access->home(), access->videoLibrary(), access->deviceLibrary()}));
    // Closing a tab whose page is not the one shown still goes home.
    clickClose(access->videoLibrary());
    // The device library was the page on top when the video tab was closed, and the window goes
    // home all the same.
    EXPECT_EQ(current(), kHome);
    expectOnlyMarked(access->home());
    EXPECT_FALSE(access->videoLibraryShown());
    EXPECT_EQ(access->shownCount(), 2);
    // The video tab stays in the layout while hidden, unlike the device library and message tabs,
    // which are taken out and give -1 at the end of this test. Layout positions and the count of
    // shown tabs can therefore differ.
    EXPECT_GE(bar()->indexOf(access->videoLibrary()), 0) << "the video tab is only hidden";

    access->homeTile(3);  // alarm log goes where the shown tabs end, behind the hidden video tab
    // With two tabs shown, the new one goes to position 2 of the layout. The layout holds home,
    // the hidden video tab and the device library, so position 2 lies between the last two and the
    // message tab appears before the device library, not after it.
    EXPECT_EQ(visibleTabs(),
              (std::vector<QBRQFormTopButton*>{access->home(), access->message(), access->deviceLibrary()}));
    access->homeTile(1);  // the video tab moves to the end of the shown tabs
    EXPECT_EQ(visibleTabs(), (std::vector<QBRQFormTopButton*>{access->home(), access->message(),
                                                              access->deviceLibrary(), access->videoLibrary()}));
    EXPECT_EQ(access->shownCount(), 4);

    // The title is clicked first so that the tab being closed owns the page on top, the case that
    // the earlier close of the video tab left out.
    for (QBRQFormTopButton* tab : {access->deviceLibrary(), access->message(), access->videoLibrary()}) {
        clickTitle(tab);
        clickClose(tab);
        EXPECT_EQ(current(), kHome);
    }
    EXPECT_EQ(visibleTabs(), std::vector<QBRQFormTopButton*>{access->home()});
    EXPECT_EQ(access->shownCount(), 1);
    EXPECT_EQ(bar()->indexOf(access->deviceLibrary()), -1);
    EXPECT_EQ(bar()->indexOf(access->message()), -1);
    // Every item but the spacer row is a tab; the spacer row stays last.
    EXPECT_EQ(bar()->itemAt(bar()->count() - 1)->layout(), window->form()->horizontalLayout_9);
}

// The number of panes stands for the chosen layout: switch button 1 gives 4 panes and button 2
// gives 9, while a reset grid has 1.
int panes(QFormVideoManager* page) {
    return page->videoGrid()->GetRows() * page->videoGrid()->GetColumns();
}

// Closing the video tab stops the page and puts it back on its live view; opening the tab again
// sets the grid to one pane.
TEST_F(MainWindowTest, TheVideoTabStopsAndResetsItsPage) {
    QFormVideoManager* page = access->videoPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(stack()->widget(kVideoLibrary), page);
    // This caption tells the views of the page apart: it reads "Live Stream" on the live view and
    // something else while the local library is open.
    auto* caption = page->findChild<QLabel*>(QStringLiteral("label_videoPlayerInfo1"));
    ASSERT_NE(caption, nullptr);
    const QString live = QStringLiteral("Live Stream");

    // A local-records request opens the tab and the local library of the page.
    access->localRecords(QStringLiteral("DEMO-000003-KLMNO"));
    EXPECT_EQ(current(), kVideoLibrary);
    EXPECT_TRUE(access->videoLibraryShown());
    EXPECT_NE(caption->text(), live);
    // A layout other than the single pane is chosen on purpose, so that the later checks can tell
    // a grid that was left alone from one that was reset.
    page->slot_bottomVideoWndSwitchWidgetButtonClicked(2);
    EXPECT_EQ(panes(page), 9);

    clickClose(access->videoLibrary());
    EXPECT_EQ(current(), kHome);
    EXPECT_EQ(caption->text(), live);
    EXPECT_EQ(panes(page), 9) << "closing leaves the layout";

    access->homeTile(1);
    EXPECT_EQ(current(), kVideoLibrary);
    // The reset belongs to opening a closed tab: 9 panes survived the close and become 1 here. The
    // same call on a tab that is already open keeps the 4 panes chosen below.
    EXPECT_EQ(panes(page), 1);
    // Opening an open tab again leaves the grid alone.
    page->slot_bottomVideoWndSwitchWidgetButtonClicked(1);
    access->homeTile(1);
    EXPECT_EQ(panes(page), 4);
}

// The device library's camera-list changes reach the video library's camera list.
TEST_F(MainWindowTest, CameraListChangesReachTheVideoLibrary) {
    QKCameraManager* manager = QKCameraManager::GetInstance();
    CKCameraInfoObj info;
    info.m_strDID = QStringLiteral("DEMO-000009-RELAY");
    info.m_strDeviceName = QStringLiteral("Relay test");
    info.m_strUserName = QStringLiteral("admin");
    info.m_strPassword = QStringLiteral("secret");
    // This writes to the manager alone. The video page must not list the camera until the window's
    // slot is called, which the next check makes sure of, so the later success can be put down to
    // the relay.
    ASSERT_TRUE(manager->InsertOneCameraInfo(info));
    EXPECT_FALSE(access->videoPage()->listedDIDs().contains(info.m_strDID));
    window->slot_dbCamerasChanged();
    EXPECT_TRUE(access->videoPage()->listedDIDs().contains(info.m_strDID));

    // Tests the removal and also takes the camera out of the shared manager again, so that later
    // tests do not find it.
    manager->DeleteCameraInfoByDID(info.m_strDID);
    window->slot_dbCamerasChanged();
    EXPECT_FALSE(access->videoPage()->listedDIDs().contains(info.m_strDID));
}

TEST_F(MainWindowTest, ClosingTheSettingsTabWritesTheSettingsFile) {
    const QString ini = uitest::resTree()->ini() + QStringLiteral("/sysconfig.ini");
    QKCameraManager* manager = QKCameraManager::GetInstance();
    // The manager outlives this test, so its value is kept here and restored at the end.
    const int before = manager->m_nRecordFileTimeLength;
    manager->m_nRecordFileTimeLength = 17;
    // With the old file gone, its mere existence later proves that it was written in this test.
    QFile::remove(ini);

    access->homeTile(2);
    EXPECT_EQ(current(), kSystemSet);
    // Opening the settings tab must not write the file, so the write that is found below comes
    // from closing it.
    EXPECT_FALSE(QFile::exists(ini));
    clickClose(access->systemSet());
    EXPECT_EQ(current(), kHome);
    EXPECT_FALSE(access->systemSetShown());
    ASSERT_TRUE(QFile::exists(ini));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The value was set in the manager and not typed into the page, so this shows that the file is
    // written from the manager's current values.
    EXPECT_TRUE(file.readAll().contains("EVERY_RECORD_FILE_TIME=17"));

    manager->m_nRecordFileTimeLength = before;
    // Restoring the field alone is not enough, since the file on disk still holds 17 and would
    // hand it to whatever reads it next.
    manager->SaveAllValueIntoSystemConfigIniFile();
}

TEST_F(MainWindowTest, CameraSettingsFollowTheDeviceLibraryRequests) {
    // A close request while the camera settings tab is not shown leaves the bar as it is.
    access->closeDeviceSettingRequest();
    // The request still switches to the device library page, although no tab is opened for it and
    // the count stays at 1.
    EXPECT_EQ(current(), kDeviceLibrary);
    EXPECT_EQ(access->shownCount(), 1);

    access->chooseDevice(QStringLiteral("DEMO-000001-ABCDE"));
    access->chooseDevice(QStringLiteral("DEMO-000002-FGHIJ"));
    EXPECT_EQ(current(), kDeviceSet);
    // The second camera reuses the open tab, so two choices bring the count to 2 and not to 3.
    EXPECT_EQ(access->shownCount(), 2);
    expectOnlyMarked(access->deviceSet());

    access->closeDeviceSettingRequest();
    // This way of closing returns to the device library, where the camera was chosen, whereas the
    // close button of a tab leads to the home page.
    EXPECT_EQ(current(), kDeviceLibrary);
    EXPECT_FALSE(access->deviceSetShown());
    EXPECT_EQ(access->shownCount(), 1);

    // A local-records request shows the video library and hands the DID on.
    QSignalSpy relayed(window.get(), &MainWidget::signal_gotoCameraManagerLocalRecordLibraryPage);
    access->localRecords(QStringLiteral("DEMO-000003-KLMNO"));
    EXPECT_EQ(current(), kVideoLibrary);
    EXPECT_TRUE(access->videoLibraryShown());
    // Exactly one relay is expected. The count is asserted first because the next line reads the
    // first entry.
    ASSERT_EQ(relayed.count(), 1);
    EXPECT_EQ(relayed.at(0).at(0).toString(), QStringLiteral("DEMO-000003-KLMNO"));

    // Camera-list changes are passed on.
    QSignalSpy changed(window.get(), &MainWidget::signal_dbCamerasChanged);
    QSignalSpy deleted(window.get(), &MainWidget::signal_deleteoneCameraFromDBChanged);
    // The slots are called directly in place of the device library's signals, and each call must
    // pass on exactly one signal of its own.
    window->slot_dbCamerasChanged();
    window->slot_deleteoneCameraFromDBChanged(QStringLiteral("DEMO-000003-KLMNO"));
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toString(), QStringLiteral("DEMO-000003-KLMNO"));
}

TEST_F(MainWindowTest, LanguageChangeRetitlesTheTabsOnly) {
    EXPECT_EQ(title(access->deviceLibrary()), QStringLiteral("Device Library"));
    // Kept to compare with later: the window title must come through the event unchanged, while
    // the tab titles are set anew.
    const QString windowTitle = window->windowTitle();
    QEvent change(QEvent::LanguageChange);
    // Sent straight to the window and handled before the call returns, so no waiting is needed
    // before the checks.
    QCoreApplication::sendEvent(window.get(), &change);
    EXPECT_EQ(title(access->home()), QStringLiteral("Home Page"));
    EXPECT_EQ(title(access->message()), QStringLiteral("Messages"));
    EXPECT_EQ(access->deviceSet()->findChild<QPushButton*>(QStringLiteral("pushButton_close"))->text(),
              QStringLiteral("X"));
    // The home tab cannot be closed, so its close button carries no text, and the retitling must
    // not give it the "X" of the other tabs.
    EXPECT_TRUE(access->home()->findChild<QPushButton*>(QStringLiteral("pushButton_close"))->text().isEmpty());
    EXPECT_EQ(window->windowTitle(), windowTitle);
    EXPECT_EQ(window->form()->pushButton_HomePage->text(), QStringLiteral("Home Page"));
}

// Pages in their fixed order, then the five tabs other than home; the home tab goes last, with
// the window's children.
TEST(MainWindowTeardown, DeletesThePagesInTheirOrder) {
    QKCameraManager::GetInstance()->m_nAppLanguageType = 1;
    auto window = std::make_unique<MainWidget>(nullptr);
    MainWidgetTestAccess access(*window);
    // Opening the message tab gives it a parent inside the window, while four other tabs stay
    // without one. It must still be deleted in its place among the five and not later with the
    // window's children.
    access.homeTile(3);
    // A child of each page and tab reports when its parent goes (the pages and tabs drop their own
    // connections while they are destroyed).
    QStringList order;
    // Qt deletes a child inside its parent's destructor, so the child's destroyed signal marks the
    // moment the parent goes. The name is captured by value because the parameter is gone by then,
    // and the list by reference because all the watchers add to the same one.
    auto watch = [&order](QObject* parent, const QString& name) {
        auto* child = new QObject(parent);
        QObject::connect(child, &QObject::destroyed, [&order, name](QObject*) { order << name; });
    };
    QStackedWidget* stack = window->form()->stackedWidget;
    // Runs over both ends, 2 to 8, which gives the seven page names expected below.
    for (int i = kHome; i <= kImage; ++i) watch(stack->widget(i), QStringLiteral("page %1").arg(i));
    watch(access.home(), QStringLiteral("home tab"));
    watch(access.deviceLibrary(), QStringLiteral("device library tab"));
    watch(access.message(), QStringLiteral("alarm log tab"));
    watch(access.systemSet(), QStringLiteral("settings tab"));
    watch(access.videoLibrary(), QStringLiteral("video tab"));
    watch(access.deviceSet(), QStringLiteral("camera settings tab"));
    // Destroyed here and not at the end of the scope: the list was declared after the window and
    // would be gone first, leaving the watchers to write into a dead object.
    window.reset();
    EXPECT_EQ(order,
              (QStringList{"page 2", "page 3", "page 4", "page 5", "page 6", "page 7", "page 8", "device library tab",
                           "alarm log tab", "settings tab", "video tab", "camera settings tab", "home tab"}));
}

// Every page and tab of the window announces its destruction, so Qt drops what it keeps of them
// (accessibility interfaces, style sheet rules) and a widget made later at a freed address gets
// none of it.
TEST(MainWindowTeardown, LeavesNoEntryOfItsWidgetsInQtsTables) {
    uitest::ModalAutoCloser closer;
    QKCameraManager::GetInstance()->m_nAppLanguageType = 1;
    // The helper takes a plain pointer and deletes the window itself, so the test keeps no owner
    // for it.
    const uitest::Teardown t = uitest::ShowAndDelete(new MainWidget(nullptr));
    ASSERT_TRUE(t.gone);
    // Guards the two checks below, which would also hold if hardly any widget had been watched.
    EXPECT_GT(t.watched, 200);  // the window, its tabs and every page
    // The names are joined into one text and compared with an empty one, so a failure prints which
    // widgets did not announce their end.
    EXPECT_EQ(t.silent.join(", ").toStdString(), "");
    EXPECT_EQ(t.stillKnown, 0);
}

// The installed picture when it can be read, the built-in one of the same name otherwise.
TEST(MainWindowIcons, TabIconsComeFromTheImageFolderOrTheBuiltInPictures) {
    uitest::ResTree* tree = uitest::resTree();
    const QString messageIcon = tree->image() + QStringLiteral("/btn_top_tap_message_manager.png");
    const QString deviceIcon = tree->image() + QStringLiteral("/btn_top_tap_device_library.png");
    // The missing file makes the message tab fall back to the built-in picture, while the device
    // library tab gets a file that differs from its built-in one. The two tabs thus cover both
    // sources with one window.
    QFile::remove(messageIcon);
    // Plain red cannot be mistaken for the real icon, and 40 by 40 is the size the tabs show, so
    // the picture can be compared pixel by pixel without scaling in between.
    QImage red(40, 40, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(deviceIcon));

    QKCameraManager::GetInstance()->m_nAppLanguageType = 1;
    // Built after the image folder was changed, because the tabs take their pictures while the
    // window is made.
    MainWidget window(nullptr);
    MainWidgetTestAccess access(window);
    auto iconOf = [](QBRQFormTopButton* tab) {
        const QPixmap p = tab->findChild<QLabel*>(QStringLiteral("label_LeftIcon"))->pixmap(Qt::ReturnByValue);
        // QImage also compares the pixel format, so the icons and the expected pictures are
        // brought to the same one first.
        return p.toImage().convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_EQ(iconOf(access.deviceLibrary()), red);
    const QImage builtIn =
        QImage(QStringLiteral(":/html/images/btn_top_tap_message_manager.png")).convertToFormat(QImage::Format_ARGB32);
    // Without this check a missing resource would give a null image, which equals the null image
    // of a tab that has no icon, and the comparison below would pass.
    ASSERT_FALSE(builtIn.isNull());
    EXPECT_EQ(iconOf(access.message()), builtIn);
    for (QBRQFormTopButton* tab : {access.home(), access.systemSet(), access.videoLibrary(), access.deviceSet()}) {
        const QImage icon = iconOf(tab);
        // The pictures of these four tabs are not compared, just their size, which a tab without
        // an icon would fail.
        EXPECT_EQ(icon.size(), QSize(40, 40));
    }
    // Back to the installed pictures for the tests that follow.
    for (const QString& name :
         {QStringLiteral("btn_top_tap_message_manager.png"), QStringLiteral("btn_top_tap_device_library.png")}) {
        // QFile::copy does not overwrite an existing file, so the red picture has to be removed
        // before the built-in one can take its place.
        QFile::remove(tree->image() + QLatin1Char('/') + name);
        QFile::copy(QStringLiteral(":/html/images/") + name, tree->image() + QLatin1Char('/') + name);
    }
}

TEST(MainWindowRules, CentresByHalvingAndDroppingTheHalfPixel) {
    // The difference is halved as a whole: (1280 - 801) / 2 is 239.5 and gives 239, whereas
    // halving each size first would give 640 - 400 = 240. A window larger than the desktop gets a
    // negative corner, and the half is dropped towards zero: (800 - 1001) / 2 is -100.5 and gives
    // -100, not -101.
    const struct {
        QSize desktop, window;
        QPoint expected;
    } cases[] = {{{1280, 1024}, {800, 500}, {240, 262}},
                 {{1280, 1024}, {801, 501}, {239, 261}},
                 {{1280, 1024}, {1280, 1024}, {0, 0}},
                 {{800, 600}, {1001, 700}, {-100, -50}}};
    for (const auto& c : cases)
        EXPECT_EQ(MainWidget::CentredTopLeft(c.desktop, c.window), c.expected) << c.window.width();
}

TEST(MainWindowRules, OnlyAnExactFirstArgumentStartsHidden) {
    // The first entry is the program's name, so the argument that counts is the one at index 1. It
    // has to match in full, including case and leading spaces. Arguments after it do not matter,
    // but the same text at index 2 has no effect.
    const struct {
        QStringList args;
        bool hidden;
    } cases[] = {{{"vantrel", "//min"}, true},      {{"vantrel"}, false},          {{"vantrel", "//MIN"}, false},
                 {{"vantrel", "-min"}, false},      {{"vantrel", "/min"}, false},  {{"vantrel", "x", "//min"}, false},
                 {{"vantrel", "//min", "x"}, true}, {{"vantrel", " //min"}, false}};
    for (const auto& c : cases) EXPECT_EQ(MainWidget::StartsHidden(c.args), c.hidden) << c.args.join(' ').toStdString();
}

TEST(MainWindowRules, EveryThrownValueBecomesAText) {
    QString text;
    // A function that throws nothing gives true and leaves the text empty, so the return value and
    // the text agree on success.
    EXPECT_TRUE(MainWidget::RunCatchingAll([] {}, &text));
    EXPECT_TRUE(text.isEmpty());
    // A thrown QString is taken over word for word, and a standard exception below gives its
    // what() text.
    EXPECT_FALSE(MainWidget::RunCatchingAll([] { throw QStringLiteral("no database"); }, &text));
    EXPECT_EQ(text, QStringLiteral("no database"));
    EXPECT_FALSE(MainWidget::RunCatchingAll([] { throw std::runtime_error("bad state"); }, &text));
    EXPECT_EQ(text, QStringLiteral("bad state"));
    // An int carries no message of its own, so the test asks for some text and does not fix its
    // wording.
    EXPECT_FALSE(MainWidget::RunCatchingAll([] { throw 42; }, &text));
    EXPECT_FALSE(text.isEmpty());
}

}  // namespace
