// The frameless window base (zones, cursors, drags with the minimum size, maximise and restore)
// and the frameless main window (title bar, maximise button looks, minimise, close, tray menu).
#include "mainwidget.h"
#include "mainwindow.h"
#include "qkbasewidget.h"
#include "qkcameramanager.h"
#include "uitest.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Z = QKBaseWidget;

// A synthetic mouse event with explicit buttons and positions.
void Send(QWidget* w, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    // The local and global positions are given separately, so a test can hold one still and move
    // the other. sendEvent delivers synchronously: the widget's cursor and geometry can be checked
    // on the next line.
    QMouseEvent e(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
// Qt reports a move with no causing button; what is held goes in the button set. With the default,
// an empty set, the move is a plain hover.
void Move(QWidget* w, QPoint local, QPoint global, Qt::MouseButtons buttons = Qt::NoButton) {
    Send(w, QEvent::MouseMove, local, global, Qt::NoButton, buttons);
}
void Press(QWidget* w, QPoint local, QPoint global, Qt::MouseButton button = Qt::LeftButton) {
    Send(w, QEvent::MouseButtonPress, local, global, button, button);
}
// The button set of a release no longer holds the released button, hence NoButton here, while
// Press passes its button in both places.
void Release(QWidget* w, QPoint local, QPoint global, Qt::MouseButton button = Qt::LeftButton) {
    Send(w, QEvent::MouseButtonRelease, local, global, button, Qt::NoButton);
}

// QCoreApplication::quit outside the main loop leaves every later local loop ending at once;
// one pass of the main loop clears that.
void ClearQuitRequest() {
    // Queued before exec, so the loop finds it on its first pass and ends. Without it exec would
    // have nothing to end it and could block for good.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// The points stand in pairs on both sides of each limit. Corners reach coordinate 5, or size minus
// 5 at the far side; edges reach 3, or size minus 3. At width 100 and y 5, x = 95 is still the
// corner and x = 94 is the middle, since y = 5 is too deep for the top edge.
TEST(FramelessZones, EdgeAndCornerPoints) {
    const int W = 100;
    const int H = 80;
    struct Case {
        int x, y, zone;
    } cases[] = {
        {5, 5, Z::kZoneTop | Z::kZoneLeft},
        {6, 5, Z::kZoneMiddle},
        {0, 0, Z::kZoneTop | Z::kZoneLeft},
        {W - 5, 5, Z::kZoneTop | Z::kZoneRight},
        {W - 6, 5, Z::kZoneMiddle},
        {5, H - 5, Z::kZoneBottom | Z::kZoneLeft},
        {5, H - 6, Z::kZoneMiddle},
        {W - 5, H - 5, Z::kZoneBottom | Z::kZoneRight},
        {W - 1, H - 1, Z::kZoneBottom | Z::kZoneRight},
        {20, 3, Z::kZoneTop},
        {20, 4, Z::kZoneMiddle},
        {20, H - 3, Z::kZoneBottom},
        {20, H - 4, Z::kZoneMiddle},
        {3, 20, Z::kZoneLeft},
        {4, 20, Z::kZoneMiddle},
        {W - 3, 20, Z::kZoneRight},
        {W - 4, 20, Z::kZoneMiddle},
        {50, 40, Z::kZoneMiddle},
    };
    for (const Case& c : cases) EXPECT_EQ(Z::ZoneAt(c.x, c.y, W, H), c.zone) << c.x << "," << c.y;
}

// Corners on the same diagonal share a cursor, and a value that is none of the eight edge and
// corner zones, such as 0 or 0x0011, gives the arrow.
TEST(FramelessZones, CursorOfEachZone) {
    struct Case {
        int zone;
        Qt::CursorShape cursor;
    } cases[] = {
        {Z::kZoneTop, Qt::SizeVerCursor},
        {Z::kZoneBottom, Qt::SizeVerCursor},
        {Z::kZoneLeft, Qt::SizeHorCursor},
        {Z::kZoneRight, Qt::SizeHorCursor},
        {Z::kZoneTop | Z::kZoneRight, Qt::SizeBDiagCursor},
        {Z::kZoneBottom | Z::kZoneLeft, Qt::SizeBDiagCursor},
        {Z::kZoneTop | Z::kZoneLeft, Qt::SizeFDiagCursor},
        {Z::kZoneBottom | Z::kZoneRight, Qt::SizeFDiagCursor},
        {Z::kZoneMiddle, Qt::ArrowCursor},
        {0, Qt::ArrowCursor},
        {0x0011, Qt::ArrowCursor},
    };
    for (const Case& c : cases) EXPECT_EQ(Z::CursorForZone(c.zone), c.cursor) << std::hex << c.zone;
}

// The edge opposite the dragged one stays put. Dragging left by 350 would leave 400 - 350 = 50 of
// width, so the left side stops at 500 - 200 = 300. Dragging the top by 500 stops it at 400 - 150
// = 250. The middle zone moves the rectangle and keeps its size.
TEST(FramelessZones, DragGeometryKeepsTheMinimumOnTheLeftAndTop) {
    const QRect press(100, 100, 400, 300);  // right 499, bottom 399
    const QSize minimum(200, 150);
    struct Case {
        int zone, dx, dy;
        QRect expected;
    } cases[] = {
        {Z::kZoneLeft, 50, 0, QRect(150, 100, 350, 300)},
        {Z::kZoneLeft, 350, 0, QRect(300, 100, 200, 300)},  // right edge stays, width at the minimum
        {Z::kZoneTop, 0, 500, QRect(100, 250, 400, 150)},
        {Z::kZoneTop | Z::kZoneLeft, 30, 40, QRect(130, 140, 370, 260)},
        {Z::kZoneTop | Z::kZoneLeft, 900, 900, QRect(300, 250, 200, 150)},
        {Z::kZoneRight, -350, 0, QRect(100, 100, 50, 300)},  // setGeometry enforces it, left stays
        {Z::kZoneBottom | Z::kZoneRight, 20, 30, QRect(100, 100, 420, 330)},
        {Z::kZoneMiddle, -70, 25, QRect(30, 125, 400, 300)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Z::DragGeometry(press, c.zone, c.dx, c.dy, minimum), c.expected) << std::hex << c.zone;
}

// Gives each test a fresh, shown widget with the start rectangle and minimum size of the pure
// geometry test above, so the same expected rectangles can be checked through real mouse events.
class FramelessBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<QKBaseWidget>(nullptr, Qt::FramelessWindowHint);
        // The right edge drag relies on this limit: DragGeometry does not clamp that side, the
        // widget's own minimum does.
        w->setMinimumSize(200, 150);
        w->setGeometry(kStart);
        w->show();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test sends events to
        // a window that was not exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), jqtest::Scaled(5000)));
        // The expected rectangles and the positions from G count from kStart, so a platform that
        // placed the window elsewhere has to be noticed here.
        ASSERT_EQ(w->geometry(), kStart);
    }
    // Global position of a point of the widget as it stood at the start.
    QPoint G(QPoint local) const { return kStart.topLeft() + local; }

    // Local points run from (0, 0) to (399, 299). G adds the top left corner: local (2, 150) is
    // (102, 250) on the screen, and stays so after the widget has moved.
    const QRect kStart{100, 100, 400, 300};
    // The widget has no parent, so this pointer is its one owner and destroys it with the fixture.
    std::unique_ptr<QKBaseWidget> w;
};

TEST_F(FramelessBaseTest, HoverSetsTheCursorOfTheZone) {
    struct Case {
        QPoint local;
        Qt::CursorShape cursor;
    } cases[] = {
        {{5, 5}, Qt::SizeFDiagCursor}, {{6, 5}, Qt::ArrowCursor},       {{395, 5}, Qt::SizeBDiagCursor},
        {{394, 5}, Qt::ArrowCursor},   {{20, 297}, Qt::SizeVerCursor},  {{20, 296}, Qt::ArrowCursor},
        {{3, 20}, Qt::SizeHorCursor},  {{4, 20}, Qt::ArrowCursor},      {{397, 150}, Qt::SizeHorCursor},
        {{200, 2}, Qt::SizeVerCursor}, {{2, 298}, Qt::SizeBDiagCursor}, {{399, 299}, Qt::SizeFDiagCursor},
    };
    // Neighbouring cases expect different cursors, so a move that left the previous cursor in
    // place would fail.
    for (const Case& c : cases) {
        Move(w.get(), c.local, G(c.local));
        EXPECT_EQ(w->cursor().shape(), c.cursor) << c.local.x() << "," << c.local.y();
    }
    // Without mouse tracking every point is the middle.
    w->setMouseTracking(false);
    // With tracking on, (2, 2) would be the top left corner; the middle comes from the tracking
    // being off.
    EXPECT_EQ(w->GetPointPos(2, 2), int(Z::kZoneMiddle));
}

TEST_F(FramelessBaseTest, DraggingLeftAndTopEdgesStopsAtTheMinimumSize) {
    Press(w.get(), {2, 150}, G({2, 150}));
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor) << "a press does not change the cursor";
    // Local and global both shift by 98 here. The later moves keep the local point of the press,
    // so only the global position can carry their offset.
    Move(w.get(), {100, 150}, G({100, 150}), Qt::LeftButton);
    // The left side goes from 100 to 198 and the width from 400 to 302, which keeps the right side
    // at 500.
    EXPECT_EQ(w->geometry(), QRect(198, 100, 302, 300));
    // Offsets count from the press, not from the previous step.
    Move(w.get(), {2, 150}, G({2 + 350, 150}), Qt::LeftButton);
    EXPECT_EQ(w->geometry(), QRect(300, 100, 200, 300));
    Release(w.get(), {2, 150}, G({352, 150}));

    // Each part starts again from kStart after a release, so its expected rectangle depends on its
    // own press alone.
    w->setGeometry(kStart);
    Press(w.get(), {150, 1}, G({150, 1}));
    Move(w.get(), {150, 1}, G({150, 1 + 500}), Qt::LeftButton);
    EXPECT_EQ(w->geometry(), QRect(100, 250, 400, 150));
    Release(w.get(), {150, 1}, G({150, 501}));

    w->setGeometry(kStart);
    Press(w.get(), {1, 1}, G({1, 1}));
    Move(w.get(), {1, 1}, G({31, 41}), Qt::LeftButton);
    EXPECT_EQ(w->geometry(), QRect(130, 140, 370, 260));
    Release(w.get(), {1, 1}, G({31, 41}));
}

TEST_F(FramelessBaseTest, RightEdgeAndMiddleDrags) {
    Press(w.get(), {398, 150}, G({398, 150}));
    Move(w.get(), {398, 150}, G({398 - 350, 150}), Qt::LeftButton);
    // DragGeometry gives a width of 400 - 350 = 50 for this drag; setting it on the widget raises
    // it to the minimum of 200.
    EXPECT_EQ(w->geometry(), QRect(100, 100, 200, 300)) << "the left edge stays, the size keeps its minimum";
    Release(w.get(), {398, 150}, G({48, 150}));

    w->setGeometry(kStart);
    Press(w.get(), {200, 150}, G({200, 150}));
    // From (300, 250) to (230, 275) on the screen is -70 and 25, which takes the corner from (100,
    // 100) to (30, 125).
    Move(w.get(), {200, 150}, G({130, 175}), Qt::LeftButton);
    EXPECT_EQ(w->geometry(), QRect(30, 125, 400, 300));
}

TEST_F(FramelessBaseTest, MovesThatDoNotDrag) {
    // A press at screen position (0, 0) is the same as no press.
    w->setGeometry(QRect(0, 0, 400, 300));
    // The widget was put at the screen's origin so that local and global agree. The point is in
    // the top left corner zone: had the press counted, the move by 50 would give (50, 50, 350,
    // 250).
    Press(w.get(), {0, 0}, {0, 0});
    Move(w.get(), {0, 0}, {50, 50}, Qt::LeftButton);
    EXPECT_EQ(w->geometry(), QRect(0, 0, 400, 300));

    w->setGeometry(kStart);
    // The right button alone never drags; it updates the cursor.
    Press(w.get(), {2, 150}, G({2, 150}), Qt::RightButton);
    Move(w.get(), {2, 150}, G({80, 150}), Qt::RightButton);
    EXPECT_EQ(w->geometry(), kStart);
    // The cursor follows the local point, still 2 from the left edge, although the global position
    // went 78 to the right.
    EXPECT_EQ(w->cursor().shape(), Qt::SizeHorCursor);

    // Left, then right as well: the next move ends the drag for good.
    Press(w.get(), {2, 150}, G({2, 150}));
    Move(w.get(), {2, 150}, G({40, 150}), Qt::LeftButton | Qt::RightButton);
    // Left alone is held again, but no new press came. Were the drag still on, the left side would
    // now be at 100 + 58 = 158.
    Move(w.get(), {2, 150}, G({60, 150}), Qt::LeftButton);
    EXPECT_EQ(w->geometry(), kStart);
}

TEST_F(FramelessBaseTest, MaximiseAndRestoreReturnTheSavedRectangle) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The same call maximises and restores: the first one saves the rectangle, the second one
    // below returns to it.
    w->OnMaximizedWindow();
    EXPECT_TRUE(w->GetTheMaxStatus());
    EXPECT_EQ(w->geometry(), available);
    EXPECT_FALSE(w->isMaximized()) << "maximising is a change of geometry only";
    // While maximised a drag changes nothing.
    Press(w.get(), {2, 150}, {2, 150});
    // The press is at (2, 150), not (0, 0), so the rule that a press at the origin counts as none
    // cannot explain why nothing moves.
    Move(w.get(), {2, 150}, {200, 150}, Qt::LeftButton);
    EXPECT_EQ(w->geometry(), available);
    Release(w.get(), {2, 150}, {200, 150});
    // Moved meanwhile by other means: the restore still gives the saved rectangle.
    w->move(10, 10);
    w->OnMaximizedWindow();
    EXPECT_FALSE(w->GetTheMaxStatus());
    EXPECT_EQ(w->geometry(), kStart);
}

// ---------------------------------------------------------------- the main window

class FramelessMainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is one object for the whole process, so the language is set before each
        // window is built and does not depend on the test that ran before.
        QKCameraManager::GetInstance()->m_nAppLanguageType = 1;
        window = new MainWindow(nullptr);
        window->resize(1100, 760);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, jqtest::Scaled(5000)));
    }
    // The order matters: destroying the window asks the application to quit, and the request must
    // be cleared after that, or the event loop of a later test would end at once.
    void TearDown() override {
        delete window;
        ClearQuitRequest();
    }
    // Searches the whole tree of children by object name and gives null when there is none.
    // TitleBarAndMainScreen asserts that the three title bar names exist.
    QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(name); }
    // A path in the resource folder on disk, as opposed to the built-in ":/" paths, so a test can
    // take an image away by renaming its file.
    QString image(const QString& name) const { return uitest::resTree()->image() + "/" + name; }

    MainWindow* window = nullptr;
};

TEST_F(FramelessMainWindowTest, TitleBarAndMainScreen) {
    EXPECT_EQ(window->objectName(), QStringLiteral("MainWindow"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vantrel2_1.0.0"));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    auto* title = window->findChild<QLabel*>("label_mainwindow_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Vantrel2_V1.0.0"));
    EXPECT_EQ(title->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    auto* icon = window->findChild<QLabel*>("TopLeftAppIconLabel");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->text().isEmpty());
    for (const char* name : {"btn_mainwindow_min", "btn_mainwindow_max", "btn_mainwindow_close"}) {
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_TRUE(button(name)->text().isEmpty());
        EXPECT_GT(button(name)->width(), 0);
    }
    auto* layout = qobject_cast<QVBoxLayout*>(window->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->spacing(), 0);
    // The margin leaves a strip of 6 pixels that no child covers, as deep as the corner zones of
    // ZoneAt, which span coordinates 0 to 5.
    EXPECT_EQ(layout->contentsMargins(), QMargins(6, 6, 6, 6));
    ASSERT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->itemAt(0)->widget()->objectName(), QStringLiteral("widgetMainWindowTopBar"));
    EXPECT_EQ(layout->itemAt(1)->widget(), window->GetMainWidget());
    EXPECT_EQ(window->GetMainWidget()->baseSize(), QSize(700, 400));
    EXPECT_EQ(window->GetMainWidget()->parentWidget(), window);
    // Without tracking, Qt sends a widget moves only while a button is held, so hovering over the
    // bar would go unnoticed.
    EXPECT_TRUE(window->findChild<QWidget*>("widgetMainWindowTopBar")->hasMouseTracking());
    // The style sheet of the style folder is on the window.
    EXPECT_TRUE(window->styleSheet().contains("btn_window_close.png"));
    EXPECT_EQ(window->GetTrayIcon(), nullptr) << "the tray comes with CreateSystemTrayIcon";
}

TEST_F(FramelessMainWindowTest, MaximiseButtonTwiceRestoresGeometryAndLook) {
    const QRect before = window->geometry();
    QTest::mouseClick(button("btn_mainwindow_max"), Qt::LeftButton);
    // The work area, or the window's minimum size where the test screen is smaller.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Each side is the larger of the two: a work area 800 wide with a minimum width of 1000 gives
    // 1000, still from the work area's top left corner.
    EXPECT_EQ(window->geometry(), QRect(available.topLeft(), available.size().expandedTo(window->minimumSize())));
    const QString maxed = button("btn_mainwindow_max")->styleSheet();
    // The whole string is compared, double space and last semicolon included, so a change to the
    // window's format string has to be made here too.
    EXPECT_EQ(maxed, QString("QPushButton{border-image: url(%1);}  QPushButton:hover{border-image: url(%2);};")
                         .arg(image("btn_window_max_2.png"), image("btn_window_max_checked_2.png")));
    QTest::mouseClick(button("btn_mainwindow_max"), Qt::LeftButton);
    EXPECT_EQ(window->geometry(), before);
    // "btn_window_max.png" is not part of "btn_window_max_2.png", so this check tells the normal
    // look from the maximised one.
    EXPECT_TRUE(button("btn_mainwindow_max")->styleSheet().contains(image("btn_window_max.png")));
    EXPECT_TRUE(button("btn_mainwindow_max")->styleSheet().contains(image("btn_window_max_checked.png")));
}

TEST_F(FramelessMainWindowTest, MaximisedLookFallsBackToTheBuiltInPath) {
    const QString two = image("btn_window_max_2.png");
    const QString twoHover = image("btn_window_max_checked_2.png");
    // With the files out of the way, the next call has to choose the built-in paths, for the
    // normal picture and the hover picture alike.
    QFile::rename(two, two + ".off");
    QFile::rename(twoHover, twoHover + ".off");
    EXPECT_TRUE(window->SetTheMaxButtonStatusStyle(true));
    EXPECT_TRUE(button("btn_mainwindow_max")->styleSheet().contains(":/html/images/btn_window_max_2.png"));
    EXPECT_TRUE(button("btn_mainwindow_max")->styleSheet().contains(":/html/images/btn_window_max_checked_2.png"));
    // The normal look is built in too.
    QFile::rename(image("btn_window_max.png"), image("btn_window_max.png") + ".off");
    EXPECT_TRUE(window->SetTheMaxButtonStatusStyle(false));
    EXPECT_TRUE(button("btn_mainwindow_max")->styleSheet().contains(":/html/images/btn_window_max.png"));
    EXPECT_FALSE(QImage(":/html/images/btn_window_max.png").isNull());
    // The maximised picture is not among the built-in ones, so the checks above are on the path in
    // the style sheet, not on a picture that loads.
    EXPECT_TRUE(QImage(":/html/images/btn_window_max_2.png").isNull());
    // The other tests read the same folder. The checks before this line are EXPECT ones, which do
    // not leave the test, so the names are put back after a failed check too.
    for (const QString& f : {two, twoHover, image("btn_window_max.png")}) QFile::rename(f + ".off", f);
}

TEST_F(FramelessMainWindowTest, MinimiseEmitsOnceAndCloseCloses) {
    // The spy has to be connected before the click, as it counts only what is emitted from then
    // on.
    QSignalSpy minimised(window, &MainWindow::signal_btnMinClicked);
    QTest::mouseClick(button("btn_mainwindow_min"), Qt::LeftButton);
    EXPECT_EQ(minimised.count(), 1);
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
    window->showNormal();
    window->CreateSystemTrayIcon();
    QTest::mouseClick(button("btn_mainwindow_close"), Qt::LeftButton);
    // Closing hides the window but must not delete it: it is read here and deleted in TearDown.
    EXPECT_FALSE(window->isVisible()) << "the window closes even with a tray icon";
}

TEST_F(FramelessMainWindowTest, TrayIconMenuShowAndQuit) {
    window->CreateSystemTrayIcon();
    QSystemTrayIcon* tray = window->GetTrayIcon();
    ASSERT_NE(tray, nullptr);
    EXPECT_FALSE(tray->icon().isNull());
    EXPECT_EQ(tray->toolTip(), QStringLiteral("Vantrel - P2PCamera"));
    EXPECT_EQ(tray->contextMenu(), window->GetTrayMenu());
    // Compared with what the desktop offers, so the test also holds on a machine without a tray.
    EXPECT_EQ(tray->isVisible(), QSystemTrayIcon::isSystemTrayAvailable());
    const QList<QAction*> actions = window->GetTrayMenu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Show"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Quit"));
    window->CreateSystemTrayIcon();
    EXPECT_EQ(window->GetTrayIcon(), tray) << "made once";

    // Activating the icon does nothing; Show shows the window.
    window->hide();
    window->slot_iconActivated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(window->isVisible());
    window->slot_menuActionTriggered(window->GetShowAction());
    EXPECT_TRUE(window->isVisible());

    // Quit ends the event loop and leaves the window as it is.
    QTimer::singleShot(0, window, [this] { window->slot_menuActionTriggered(window->GetQuitAction()); });
    QTimer guard;
    bool timedOut = false;
    guard.setSingleShot(true);
    // Should Quit not end the loop, this guard does so with code 1, and the test fails instead of
    // hanging.
    QObject::connect(&guard, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(jqtest::Scaled(10000));
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FramelessMainWindowTest, LanguageChangeLeavesTheTexts) {
    // Made before the language changes, so the tray's texts are there to be affected.
    window->CreateSystemTrayIcon();
    QKCameraManager::GetInstance()->SetTheAppLanguage(0);
    // Delivers the pending language events at once, as no event loop runs here; otherwise the
    // checks could pass before the window had seen the change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vantrel2_1.0.0"));
    EXPECT_EQ(window->findChild<QLabel*>("label_mainwindow_title")->text(), QStringLiteral("Vantrel2_V1.0.0"));
    EXPECT_EQ(window->GetShowAction()->text(), QStringLiteral("Show"));
    EXPECT_EQ(window->GetTrayIcon()->toolTip(), QStringLiteral("Vantrel - P2PCamera"));
    // The registry outlives this test, so the language is set back for the tests that follow.
    QKCameraManager::GetInstance()->SetTheAppLanguage(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

TEST(FramelessMainWindowIcon, TrayIconResourceReads) {
    MainWindow* window = new MainWindow(nullptr);
    const QIcon icon(QStringLiteral(":/Vantrel.ico"));
    // An icon made from a file name can be non-null even when the file cannot be read, so the
    // sizes and a pixmap are asked for, which need the picture itself.
    EXPECT_FALSE(icon.availableSizes().isEmpty());
    EXPECT_FALSE(icon.pixmap(32, 32).isNull());
    delete window;
    // As in TearDown of the fixture, which this test does without: the quit request is cleared
    // once the window is gone.
    ClearQuitRequest();
}

}  // namespace
