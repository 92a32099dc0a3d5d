// A user's first hour, through the window: the main window the program builds, on the real
// device link, fake P2P servers and two simulated cameras in a private network, driven with
// mouse and keys on widgets found by name, with a screenshot after every step.
//
// Two runs of this program share one work folder (firsthour-run.sh): "--phase=first" starts
// with an empty data folder, adds the cameras, plays, records, renames, switches the language
// and quits; "--phase=restart" starts the program again on what the first left behind.
//
// Threads: the test's main thread is the GUI thread and sits in the client host's network
// namespace from the world's set-up on, so the device link and the LAN search it starts live
// there. The lab's servers and cameras run on threads of their own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define FIRSTHOUR_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FIRSTHOUR_LEAK_CHECK 1
#endif
#endif
#ifdef FIRSTHOUR_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "adddevicedialog.h"
#include "brqcomfun.h"
#include "dhresponder.h"
#include "e2elab.h"
#include "fakeaudiodevices.h"
#include "mainwidget.h"
#include "qbrqcamera.h"
#include "qbrqformtopbutton.h"
#include "qbrqsqlite3dbmanager.h"
#include "qformdevicesettablewidgetcellitem.h"
#include "qformvideomanager.h"
#include "qkcameramanager.h"
#include "qwebhomepage.h"
#include "vantrelapp.h"
#include "videoplay/videowidget.h"
#include "waitfor.h"

// What the test reads of the window: its pages and tabs.
struct MainWidgetTestAccess {
    explicit MainWidgetTestAccess(MainWidget& window) : w(window) {}
    MainWidget& w;
    QBRQFormTopButton* videoTab() const { return w.m_pBtnTabVideoLibrary; }
    QBRQFormTopButton* deviceTab() const { return w.m_pBtnTabDeviceLibrary; }
    QBRQFormTopButton* systemTab() const { return w.m_pBtnTabSystemSet; }
    QBRQFormTopButton* homeTab() const { return w.m_pBtnTabHomePage; }
    QWebHomePage* homePage() const { return w.m_pHomePage; }
    QFormVideoManager* videoPage() const { return w.m_pVideoLibraryPage; }
    QWidget* deviceLibraryPage() const { return w.m_pDeviceLibraryStackPage; }
    void homeTile(int index) { w.slot_webHomePageButtonClicked(index); }
};

namespace {

using e2e::Lab;

const QString kFront = QStringLiteral("JQFHR-000001-FRONT");  // answers the LAN search
const QString kGarden = QStringLiteral("JQFHR-000002-GARDN");
const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("s3cret pass");  // the simulated cameras' login
const QString kNewName = QStringLiteral("Front door");

struct Options {
    QString phase;
    QString work;
};
Options g_opt;

QString ShotsDir() {
    return g_opt.work + QStringLiteral("/screens");
}

// ---- the world: lab, link, hosts, folders, cameras ----

struct World {
    int client = -1, camera = -1;
    QString res, data, home;
    std::unique_ptr<cammedia::MediaCamera> front, garden;
    std::unique_ptr<cammedia::DhResponder> search;
    std::unique_ptr<e2e::ClientOn> inClient;
};
World& TheWorld() {
    static World* w = new World;  // lives until exit, as the link does
    return *w;
}

bool CopyTree(const QString& from, const QString& to) {
    QDir src(from);
    if (!src.exists()) return false;
    QDir().mkpath(to);
    for (const QFileInfo& fi : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir()) {
            if (!CopyTree(fi.absoluteFilePath(), target)) return false;
        } else if (!QFile::exists(target) && !QFile::copy(fi.absoluteFilePath(), target)) {
            return false;
        }
    }
    return true;
}

void Die(const char* what) {
    std::fprintf(stderr, "firsthour: %s\n", what);
    std::exit(1);
}

// Folders first (HOME before anything reads it), then the link on the lab's servers before the
// registry exists, then the hosts and the cameras.
void SetUpFolders() {
    World& w = TheWorld();
    w.res = g_opt.work + QStringLiteral("/Res");
    w.data = g_opt.work + QStringLiteral("/Data");
    w.home = g_opt.work + QStringLiteral("/home");
    if (g_opt.phase == QLatin1String("first")) {
        QDir(g_opt.work).removeRecursively();
        if (!CopyTree(QStringLiteral(JQ_STAGED_RES), w.res)) Die("cannot copy the staged resources");
        // A first start finds no settings of an earlier run, only what the program ships: a
        // settings file another program left in the staged folder would name its record folder.
        const QString settings = w.res + QStringLiteral("/Ini/sysconfig.ini");
        if (QFile::exists(settings) && !QFile::remove(settings)) Die("cannot remove a staged settings file");
    }
    for (const char* sub : {"Image", "AppDeviceIcon", "Ini", "Style", "Language", "Data/DB", "Data/AppIcon"})
        QDir().mkpath(w.res + QLatin1Char('/') + QLatin1String(sub));
    QDir().mkpath(w.data);
    QDir().mkpath(w.home + QStringLiteral("/Documents"));
    QDir().mkpath(ShotsDir());
    qputenv("HOME", w.home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (w.home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (w.home + QStringLiteral("/Documents")).toUtf8());
}

void SetUpWorld() {
    World& w = TheWorld();
    BRQComFun::SetMyAppResPathOverride(w.res);
    QBRQSqlite3DBManager::SetDataFolderOverride(w.data);
    audiotest::Install();

    Lab& lab = Lab::Get();
    devlinklab::InitLink();
    if (::testing::Test::HasFatalFailure()) Die("cannot start the device link");
    lab.cluster->SetMode(jqtest::P2PMode::LanOnly);
    w.client = lab.net.AddHost("172.30.0.100");
    w.camera = lab.net.AddHost("172.30.0.101");
    if (w.client < 0 || w.camera < 0) Die("cannot make the hosts");
    w.front = e2e::StartCamera(w.camera, kFront.toStdString());
    w.garden = e2e::StartCamera(w.camera, kGarden.toStdString(), 0x4D03);
    // Only the front camera answers a LAN search (its sockets live in the camera's host).
    lab.net.RunOn(w.camera, [&] {
        w.search =
            std::make_unique<cammedia::DhResponder>(cammedia::DhIdentity{kFront.toStdString(), "172.30.0.101", 81});
    });
    if (!w.search || !w.search->ok()) Die("cannot start the search answers");
    w.inClient = std::make_unique<e2e::ClientOn>(w.client);
}

// ---- waiting, looking and clicking ----

using jqtest::WaitFor;

int g_shot = 0;

// The screen as the user sees it (dialogs included); the window alone where no screen exists.
void Shot(QWidget* window, const char* name) {
    QCoreApplication::processEvents();
    QPixmap picture;
    if (QScreen* screen = QGuiApplication::primaryScreen()) picture = screen->grabWindow(0);
    if (picture.isNull() && window) picture = window->grab();
    const QString file = QStringLiteral("%1/%2-%3-%4.png")
                             .arg(ShotsDir(), g_opt.phase)
                             .arg(++g_shot, 2, 10, QLatin1Char('0'))
                             .arg(QLatin1String(name));
    EXPECT_TRUE(picture.save(file)) << file.toStdString();
}

template <class T>
T* Find(QObject* root, const char* name) {
    return root ? root->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// The deepest visible widget under a point of `w`, and the point in its coordinates, so a
// click lands where the window system would deliver it.
QWidget* Under(QWidget* w, QPoint& pos) {
    QWidget* child = w->childAt(pos);
    if (!child) return w;
    pos = child->mapFrom(w, pos);
    return child;
}

void Click(QWidget* w, QPoint pos = QPoint()) {
    ASSERT_TRUE(w);
    if (pos.isNull()) pos = w->rect().center();
    QWidget* target = Under(w, pos);
    QTest::mouseMove(target, pos);
    QTest::mouseClick(target, Qt::LeftButton, {}, pos);
}

// What the window system sends for a double click: press, release, double click, release.
void DoubleClick(QWidget* w, QPoint pos) {
    ASSERT_TRUE(w);
    QWidget* target = Under(w, pos);
    QTest::mouseMove(target, pos);
    QTest::mouseClick(target, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(target, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(target, Qt::LeftButton, {}, pos);
}

void Type(QLineEdit* edit, const QString& text) {
    ASSERT_TRUE(edit);
    Click(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Message boxes and other modal dialogs: each is photographed, its text kept, and answered
// with its default button on the next pass of the event loop, as a user reading it would.
class BoxReader : public QObject {
public:
    BoxReader() { qApp->installEventFilter(this); }
    ~BoxReader() override { qApp->removeEventFilter(this); }
    QStringList texts;
    QWidget* window = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            auto* box = qobject_cast<QMessageBox*>(o);
            if (box) {
                QPointer<QMessageBox> guard(box);
                QTimer::singleShot(200, this, [this, guard] {
                    if (!guard) return;
                    texts << guard->text();
                    Shot(window, qPrintable(QStringLiteral("box-") + QString::number(texts.size())));
                    QAbstractButton* button =
                        guard->defaultButton() ? guard->defaultButton() : guard->buttons().value(0);
                    if (button)
                        button->click();
                    else
                        guard->reject();
                });
            }
        }
        return QObject::eventFilter(o, e);
    }
};

QBRQCamera* Camera(const QString& did) {
    return QKCameraManager::GetInstance()->GetCameraControllerObjByID(did);
}

bool Connected(const QString& did) {
    QBRQCamera* c = Camera(did);
    return c && c->GetCameraStatus() == JQP2P_STATUS_CONNECTED;
}

// Files under the record folder whose names end with `suffix`.
QStringList RecordFiles(const QString& suffix) {
    QStringList out;
    QDirIterator it(QKCameraManager::GetInstance()->GetRecordAndImageDirPath(), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.endsWith(suffix, Qt::CaseInsensitive)) out << f;
    }
    return out;
}

QString TabTitle(QBRQFormTopButton* tab) {
    auto* b = Find<QPushButton>(tab, "pushButton_title");
    return b ? b->text() : QString();
}

// Whether the home page has laid out a tile (its box has a size).
bool HomeTileShown(MainWidgetTestAccess& access, const char* elementId) {
    QWebHomePage* home = access.homePage();
    const QRect r =
        home ? home->page()->mainFrame()->findFirstElement(QString::fromLatin1(elementId)).geometry() : QRect();
    return r.isValid() && !r.isEmpty();
}

// A click on a tile of the home page's web view, where the user sees it.
void ClickHomeTile(MainWidgetTestAccess& access, const char* elementId, int tileIndex) {
    QWebHomePage* home = access.homePage();
    ASSERT_TRUE(home);
    QRect where;
    WaitFor(
        [&] {
            where = home->page()->mainFrame()->findFirstElement(QString::fromLatin1(elementId)).geometry();
            return where.isValid() && !where.isEmpty();
        },
        10000);
    if (where.isValid() && !where.isEmpty()) {
        const QPoint pos = where.center() - home->page()->mainFrame()->scrollPosition();
        QTest::mouseMove(home, pos);
        QTest::mouseClick(home, Qt::LeftButton, {}, pos);
        return;
    }
    ADD_FAILURE() << "home page tile " << elementId << " not found; using its action";
    access.homeTile(tileIndex);
}

// The live panes of the video page that show a camera.
QList<VideoWidget*> PanesOf(QWidget* page) {
    QList<VideoWidget*> out;
    for (VideoWidget* v : page->findChildren<VideoWidget*>())
        if (!v->GetDID().isEmpty()) out << v;
    return out;
}

VideoWidget* PaneOf(QWidget* page, const QString& did) {
    for (VideoWidget* v : page->findChildren<VideoWidget*>())
        if (v->GetDID() == did) return v;
    return nullptr;
}

// The device library's icon cell of a camera, and the texts the user reads on it.
QFormDeviceSetTableWidgetCellItem* CellOf(QWidget* library, const QString& did) {
    for (auto* cell : library->findChildren<QFormDeviceSetTableWidgetCellItem*>())
        if (cell->isVisible() && cell->m_cameraInfo.m_strDID == did) return cell;
    return nullptr;
}

QString CellText(QWidget* library, const QString& did, const char* label) {
    QFormDeviceSetTableWidgetCellItem* cell = CellOf(library, did);
    auto* l = cell ? Find<QLabel>(cell, label) : nullptr;
    return l ? l->text() : QString();
}

QString CellStatus(QWidget* library, const QString& did) {
    return CellText(library, did, "label_camera_status");
}
// The name a user reads in a cell: the label, or its tooltip where the label shows the name's
// beginning with an ellipsis.
QString CellName(QWidget* library, const QString& did) {
    QFormDeviceSetTableWidgetCellItem* cell = CellOf(library, did);
    auto* l = cell ? Find<QLabel>(cell, "label_name") : nullptr;
    if (!l) return QString();
    const QString shown = l->text();
    if (!shown.endsWith(QChar(0x2026))) return shown;
    QTextDocument tip;
    tip.setHtml(l->toolTip());
    const QString full = tip.toPlainText();
    return full.startsWith(shown.chopped(1)) ? full : shown;
}

bool PictureChanges(VideoWidget* pane, int ms = 10000) {
    if (!pane) return false;
    if (!WaitFor([&] { return !pane->ShownImage().isNull(); }, ms)) return false;
    const QImage first = pane->ShownImage();
    return WaitFor([&] { return pane->ShownImage() != first; }, ms);
}

// ---- the window as main builds and ends it ----

struct Program {
    std::unique_ptr<MainWidget> window;
    std::unique_ptr<MainWidgetTestAccess> access;
    void Start() {
        window.reset(vantrelapp::StartTheMainWindow(QStringList()));
        access = std::make_unique<MainWidgetTestAccess>(*window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), jqtest::Scaled(5000)));
    }
    void Quit() {
        access.reset();
        vantrelapp::QuitTheMainWindow(window.release());
    }
};

class FirstHour : public ::testing::Test {
protected:
    void SetUp() override {
        if (!g_opt.phase.isEmpty() &&
            !QString::fromLatin1(test_info_()->name()).startsWith(g_opt.phase, Qt::CaseInsensitive))
            GTEST_SKIP() << "other phase";
    }
    static const ::testing::TestInfo* test_info_() { return ::testing::UnitTest::GetInstance()->current_test_info(); }
};

TEST_F(FirstHour, FirstRunFromAnEmptyDataFolder) {
    World& w = TheWorld();
    BoxReader boxes;
    Program p;
    p.Start();
    boxes.window = p.window.get();
    MainWidget* win = p.window.get();
    QKCameraManager* registry = QKCameraManager::GetInstance();
    EXPECT_TRUE(registry->GetAllCamera().isEmpty());
    EXPECT_TRUE(WaitFor([&] { return HomeTileShown(*p.access, "#downleft"); }));
    Shot(win, "home");

    // Device tab, Add, LAN Search, a double click on the found camera, the login, Save & Quit.
    ClickHomeTile(*p.access, "#downleft", 0);
    Shot(win, "device-library");
    QWidget* library = p.access->deviceLibraryPage();
    auto* add = Find<QPushButton>(library, "pushButton_Add");
    ASSERT_TRUE(add) << "no device library page in the window";
    Click(add);
    AddDeviceDialog* dialog = library->findChild<AddDeviceDialog*>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(WaitFor([&] { return dialog->isVisible(); }));
    Shot(win, "add-dialog");
    Click(Find<QPushButton>(dialog, "pushButton_left_lanSearch"));
    auto* table = Find<QTableView>(dialog, "tableView_devicelist");
    ASSERT_TRUE(table);
    ASSERT_TRUE(WaitFor([&] { return table->model()->rowCount() > 0; }, 10000))
        << "search answers sent: " << w.search->Answers();
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), kFront);
    Shot(win, "lan-search-found");
    DoubleClick(table->viewport(), table->visualRect(table->model()->index(0, 0)).center());
    EXPECT_EQ(Find<QLineEdit>(dialog, "lineEdit_cameraID")->text(), kFront);
    Type(Find<QLineEdit>(dialog, "lineEdit_userName"), kUser);
    Type(Find<QLineEdit>(dialog, "lineEdit_Password"), kPassword);
    Shot(win, "login-typed");
    int boxesBefore = boxes.texts.size();
    Click(Find<QPushButton>(dialog, "pushButton_left_savequit"));
    ASSERT_TRUE(WaitFor([&] { return boxes.texts.size() > boxesBefore; }));
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("Saved!"));
    EXPECT_TRUE(WaitFor([&] { return !dialog->isVisible(); }));
    EXPECT_EQ(registry->GetCameraInfoCountByID(kFront), 1);

    // The camera turns "Connected" in the grid.
    EXPECT_TRUE(WaitFor([&] { return CellStatus(library, kFront) == QLatin1String("Connected"); }, 20000))
        << CellStatus(library, kFront).toStdString() << " / status " << Camera(kFront)->GetCameraStatus();
    EXPECT_EQ(CellName(library, kFront), kFront);
    Shot(win, "front-connected");

    // The second camera, typed in.
    Click(add);
    ASSERT_TRUE(WaitFor([&] { return dialog->isVisible(); }));
    Type(Find<QLineEdit>(dialog, "lineEdit_cameraName"), QStringLiteral("Garden"));
    Type(Find<QLineEdit>(dialog, "lineEdit_cameraID"), kGarden);
    Type(Find<QLineEdit>(dialog, "lineEdit_userName"), kUser);
    Type(Find<QLineEdit>(dialog, "lineEdit_Password"), kPassword);
    Shot(win, "second-typed");
    boxesBefore = boxes.texts.size();
    Click(Find<QPushButton>(dialog, "pushButton_left_savequit"));
    ASSERT_TRUE(WaitFor([&] { return boxes.texts.size() > boxesBefore; }));
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("Saved!"));
    EXPECT_TRUE(WaitFor([&] { return CellStatus(library, kGarden) == QLatin1String("Connected"); }, 20000));
    Shot(win, "both-connected");

    // Video tab: play both cameras, the pictures change in both panes.
    Click(Find<QPushButton>(p.access->homeTab(), "pushButton_title"));
    ClickHomeTile(*p.access, "#downmid", 1);
    QFormVideoManager* video = p.access->videoPage();
    ASSERT_TRUE(video);
    ASSERT_TRUE(WaitFor([&] { return video->isVisible(); }));
    auto* tree = Find<QTreeWidget>(video, "treeWidget_cameraList");
    ASSERT_TRUE(tree);
    ASSERT_TRUE(WaitFor([&] { return tree->topLevelItemCount() == 2; }));
    Shot(win, "video-page");
    for (int i = 0; i < 2; ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        tree->scrollToItem(item);
        DoubleClick(tree->viewport(), tree->visualItemRect(item).center());
    }
    ASSERT_TRUE(WaitFor([&] { return PanesOf(video).size() == 2; }));
    VideoWidget* frontPane = PaneOf(video, kFront);
    VideoWidget* gardenPane = PaneOf(video, kGarden);
    EXPECT_TRUE(PictureChanges(frontPane));
    EXPECT_TRUE(PictureChanges(gardenPane));
    Shot(win, "two-panes-playing");

    // Snapshot and a short recording of the front camera into the record folder.
    ASSERT_TRUE(frontPane);
    Click(frontPane);
    QTest::mouseMove(frontPane, frontPane->rect().center());
    auto* snap = Find<QPushButton>(frontPane, "btnSnapPicture");
    ASSERT_TRUE(WaitFor([&] { return snap && snap->isVisible(); }, 30000)) << "the pane's bar does not show";
    Shot(win, "pane-bar");
    Click(snap);
    EXPECT_TRUE(WaitFor([&] { return !RecordFiles(QStringLiteral(".png")).isEmpty(); }));
    Shot(win, "after-snapshot");
    Click(Find<QPushButton>(frontPane, "btnRecordVideo"));
    EXPECT_TRUE(WaitFor([&] { return Camera(kFront)->GetVideoRecordStatus() == 2; }, 30000));
    Shot(win, "recording");
    // A few seconds of pictures go into the file before the user stops it.
    QStringList movies;
    EXPECT_TRUE(WaitFor(
        [&] {
            movies = RecordFiles(QStringLiteral(".mp4"));
            return !movies.isEmpty() && QFileInfo(movies.first()).size() > 20000;
        },
        15000));
    QTest::mouseMove(frontPane, frontPane->rect().center());
    Click(Find<QPushButton>(frontPane, "btnRecordVideo"));
    EXPECT_TRUE(WaitFor([&] { return Camera(kFront)->GetVideoRecordStatus() != 2; }, 30000));
    if (!movies.isEmpty()) {
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"),
                                                QStringLiteral("-show_entries"), QStringLiteral("stream=codec_type"),
                                                QStringLiteral("-of"), QStringLiteral("csv=p=0"), movies.first()});
        ASSERT_TRUE(probe.waitForFinished(jqtest::Scaled(20000)));
        EXPECT_TRUE(QString::fromLatin1(probe.readAllStandardOutput()).contains(QLatin1String("video")))
            << movies.first().toStdString();
    }
    Shot(win, "after-recording");

    // The camera's settings from the grid: rename it; the grid shows the new name.
    Click(Find<QPushButton>(p.access->deviceTab(), "pushButton_title"));
    ASSERT_TRUE(WaitFor([&] { return library->isVisible() && CellOf(library, kFront); }));
    QWidget* cell = CellOf(library, kFront);
    DoubleClick(cell, cell->rect().center());
    auto* nameEdit = Find<QLineEdit>(win, "lineEdit_DeviceName");
    ASSERT_TRUE(nameEdit);
    ASSERT_TRUE(WaitFor([&] { return nameEdit->isVisible() && nameEdit->text() == kFront; }));
    Shot(win, "camera-settings");
    Type(nameEdit, kNewName);
    boxesBefore = boxes.texts.size();
    Click(Find<QPushButton>(win, "pushButton_Save"));
    EXPECT_TRUE(WaitFor([&] { return registry->GetCameraCameraName(kFront) == kNewName; }));
    // Only the name changed: the page warns about the login first, then saves all the same.
    EXPECT_EQ(boxes.texts.mid(boxesBefore), QStringList{QStringLiteral("The username and password were not changed!")});
    EXPECT_TRUE(WaitFor([&] { return library->isVisible() && CellName(library, kFront) == kNewName; }));
    Shot(win, "after-rename");
    EXPECT_TRUE(WaitFor([&] { return CellStatus(library, kFront) == QLatin1String("Connected"); }, 20000));
    Shot(win, "renamed-reconnected");

    // The application settings: Chinese; the tab titles change.
    const QString videoTitle = TabTitle(p.access->videoTab());
    Click(Find<QPushButton>(p.access->homeTab(), "pushButton_title"));
    ClickHomeTile(*p.access, "#upright", 2);
    auto* combo = Find<QComboBox>(win, "comboBox_language");
    ASSERT_TRUE(combo);
    ASSERT_TRUE(WaitFor([&] { return combo->isVisible(); }));
    Shot(win, "settings");
    // Open the list and click "Chinese", the first entry.
    Click(combo);
    ASSERT_TRUE(WaitFor([&] { return combo->view()->isVisible(); }, 30000));
    Shot(win, "language-list");
    QAbstractItemView* list = combo->view();
    const QRect chinese = list->visualRect(list->model()->index(0, 0));
    QTest::mouseMove(list->viewport(), chinese.center());
    // The list ignores a release that comes within a double-click time of its opening, as a
    // hand never does: click until it takes the entry.
    EXPECT_TRUE(WaitFor(
        [&] {
            if (list->isVisible()) QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, chinese.center());
            return combo->currentIndex() == 0;
        },
        30000));
    const QString chineseVideo = QCoreApplication::translate("MainWidget", "Video Library");
    EXPECT_NE(chineseVideo, videoTitle);
    EXPECT_TRUE(WaitFor([&] { return TabTitle(p.access->videoTab()) == chineseVideo; }))
        << TabTitle(p.access->videoTab()).toStdString();
    Shot(win, "chinese");
    EXPECT_EQ(registry->m_nAppLanguageType, 0);

    p.Quit();
}

TEST_F(FirstHour, RestartFindsBothCamerasAgain) {
    BoxReader boxes;
    Program p;
    p.Start();
    boxes.window = p.window.get();
    MainWidget* win = p.window.get();
    QKCameraManager* registry = QKCameraManager::GetInstance();
    EXPECT_EQ(registry->GetCameraInfoCountByID(kFront), 1);
    EXPECT_EQ(registry->GetCameraInfoCountByID(kGarden), 1);
    EXPECT_EQ(registry->GetCameraCameraName(kFront), kNewName);
    EXPECT_EQ(registry->m_nAppLanguageType, 0);
    EXPECT_TRUE(WaitFor([&] { return HomeTileShown(*p.access, "#downleft"); }));
    Shot(win, "start");
    // Chinese from the start: the device library's tile, both cameras connect again.
    ClickHomeTile(*p.access, "#downleft", 0);
    QWidget* library = p.access->deviceLibraryPage();
    const QString connected = QCoreApplication::translate("QBRQCamera", "Connected");
    EXPECT_NE(connected, QStringLiteral("Connected"));
    EXPECT_TRUE(WaitFor(
        [&] { return CellStatus(library, kFront) == connected && CellStatus(library, kGarden) == connected; }, 20000))
        << CellStatus(library, kFront).toStdString() << " / " << CellStatus(library, kGarden).toStdString();
    EXPECT_EQ(CellName(library, kFront), kNewName);
    EXPECT_TRUE(Connected(kFront) && Connected(kGarden));
    EXPECT_EQ(TabTitle(p.access->deviceTab()), QCoreApplication::translate("MainWidget", "Device Library"));
    EXPECT_NE(TabTitle(p.access->deviceTab()), QStringLiteral("Device Library"));
    Shot(win, "device-library");
    Click(Find<QPushButton>(p.access->homeTab(), "pushButton_title"));
    ClickHomeTile(*p.access, "#downmid", 1);
    Shot(win, "video-page");
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QStringLiteral(" | ")).toStdString();
    p.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--phase=")))
            g_opt.phase = a.mid(8);
        else if (a.startsWith(QLatin1String("--work=")))
            g_opt.work = a.mid(7);
    }
    if (g_opt.work.isEmpty() || (g_opt.phase != QLatin1String("first") && g_opt.phase != QLatin1String("restart"))) {
        std::fprintf(stderr, "usage: firsthour_test --phase=first|restart --work=<folder> [gtest options]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    SetUpFolders();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SetUpWorld();
    const int result = RUN_ALL_TESTS();
    // The simulated cameras take up to a minute to stop once the program has quit under them,
    // and the lab's servers run until exit: leave without stopping them, after the leak check.
    std::fflush(nullptr);
#ifdef FIRSTHOUR_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    std::_Exit(result);
}
