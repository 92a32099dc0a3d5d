/*
 * Builds the main window: a bar of tabs above a stack of pages, where one page shows at a time.
 * The constructor creates every tab and page once, and closing a tab takes it out of the bar but
 * leaves its page in the stack. Each gotoThe... method resets the tab colours, marks its own tab
 * if it has one, and switches the stack; the Add... and Delete... methods alone change which tabs
 * are in the bar. ShowTab and RemoveTab keep the shown flags and m_nShowTabCount in step, and the
 * next tab's position depends on that count. Signals from the device library page pass through the
 * window to the video library page, so neither page needs to know the other. The destructor
 * deletes the pages one by one in a fixed order instead of leaving them to Qt's child deletion.
 */
#include "mainwidget.h"

#include "brqlogcategories.h"
#include "ui_mainwidget.h"

#include "brqappsettings.h"
#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "qbrqformtopbutton.h"
#include "qformimagemanager.h"
#include "qformmessagemanager.h"
#include "qkcameramanager.h"
#include "qwebhomepage.h"

#include <QColor>
#include <QDebug>
#include <QEvent>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QWebFrame>

#include <exception>

// ---------------------------------------------------------------------------------------------
// Pages that other parts of the program provide. Until a page's class exists its tab shows an
// empty placeholder page. To wire a page: set its switch to 1. Everything the window asks of
// that page is in the page's own block further down.
#define MAINWIDGET_HAS_SYSTEM_SETTING_PAGE 1  // QFormSystemSet, qformsystemset.h
// Each switch also encloses the page's #include further down, so a page switched to 0 does not
// need its header to build. Both branches define the same methods, which lets the navigation code
// below call them without any #if of its own.
#define MAINWIDGET_HAS_DEVICE_SETTING_PAGE 1  // QFormDeviceSetting, qformdevicesetting.h
#define MAINWIDGET_HAS_DEVICE_LIBRARY_PAGE 1  // QFormDeviceManager, qformdevicemanager.h
#define MAINWIDGET_HAS_VIDEO_LIBRARY_PAGE 1   // QFormVideoManager, qformvideomanager.h
// ---------------------------------------------------------------------------------------------

namespace {

const char kVersion[] = "1.0.0";
// A position in ui->stackedWidget, not an identifier. InitTheStackWidget appends the home page
// first, so 2 is right only while the form itself brings exactly two pages (0 and 1). Adding or
// removing a page in the form, or appending another page before the home page, means changing this
// number.
const int kHomePageIndex = 2;

const QColor kTabBarColor(44, 167, 222);
const QColor kHomeButtonClickedColor(85, 120, 235);
const QColor kHomeButtonDefaultColor(51, 73, 143);

void SetWindowColor(QWidget* widget, const QColor& color) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    // A child widget does not paint its palette's Window colour by default; without this flag the
    // colour set above would have no visible effect.
    widget->setAutoFillBackground(true);
}

// An empty page that holds a page's place in the stack until the page exists.
[[maybe_unused]] QWidget* MakePlaceholderPage(const char* objectName) {
    // Made without a parent because the caller hands it to the stacked widget, which takes
    // ownership. With all four switches at 1 nothing calls this function, hence the maybe_unused
    // mark.
    auto* page = new QWidget(nullptr);
    page->setObjectName(QString::fromLatin1(objectName));
    return page;
}

}  // namespace

// The tab icons are built into this library: registered where every tab passes, so the linker
// keeps them.
static void InitTheTabIconResources() {
    // Q_INIT_RESOURCE declares a function of its own and cannot be used inside a namespace, so
    // this helper is a file-level static and does not sit in the unnamed namespace above.
    Q_INIT_RESOURCE(mainwin);
}

// ---------------------------------------------------------------- construction and teardown

MainWidget::MainWidget(QWidget* parent) : QWidget(parent), ui(new Ui::MainWidget) {
    ui->setupUi(this);
    // Runs before the guarded steps and outside them: if initUI throws halfway, the destructor
    // still deletes the page and tab pointers, and those never reached must be null by then.
    initData();
    QString error;
    const bool built = RunCatchingAll(
        [this] {
            initUI();
            ConnectAllSlots();
            setAttribute(Qt::WA_MouseTracking);
            SetStyleSheet();
        },
        &error);
    // A failed build is reported but not passed on, so the window object exists with some pages or
    // tabs missing. This is why the methods below test their page and tab pointers before using
    // them.
    if (!built) ShowError(error);
}

// An exception that leaves a destructor ends the process, so the teardown runs through
// RunCatchingAll as well. ClearAllResource comes before ui is deleted, so that the pages go while
// the form is still complete. Deleting ui frees only the struct of pointers; the form's widgets
// are children of the window and go with it.
MainWidget::~MainWidget() {
    QString error;
    if (!RunCatchingAll([this] { ClearAllResource(); }, &error)) ShowError(error);
    delete ui;
    ui = nullptr;
}

// Halves the free space on each axis: a 1920x1080 desktop and a 1000x700 window give (460, 190). A
// window larger than the desktop gives negative coordinates, for example width 800 against 1000
// gives -100, so it overhangs equally on both sides.
QPoint MainWidget::CentredTopLeft(const QSize& desktop, const QSize& window) {
    return QPoint((desktop.width() - window.width()) / 2, (desktop.height() - window.height()) / 2);
}

// Entry 0 of the list is the program itself, so at least two entries are needed. Only the first
// real argument counts and the comparison is exact: "//min" in second place or "//MIN" does not
// hide the window.
bool MainWidget::StartsHidden(const QStringList& arguments) {
    return arguments.size() > 1 && arguments.at(1) == QLatin1String("//min");
}

// Runs the step and turns whatever it throws into text. The types are tried from the specific to
// the general: a QString is taken as it is, a std::exception's message is read in the local 8-bit
// encoding, anything else gets a fixed text. On success *text is left untouched, so callers go by
// the return value; text may be null when only the result matters.
bool MainWidget::RunCatchingAll(const std::function<void()>& step, QString* text) {
    QString what;
    try {
        step();
        return true;
    } catch (const QString& e) {
        what = e;
    } catch (const std::exception& e) {
        what = QString::fromLocal8Bit(e.what());
    } catch (...) {
        what = QStringLiteral("Unknown exception");
    }
    qCDebug(lcUi) << "Exception: " << what;
    if (text) *text = what;
    return false;
}

void MainWidget::ShowError(const QString& text) {
    // The box is modal: the constructor or destructor that reports an error here does not go on
    // until the user closes it.
    QMessageBox::about(this, QStringLiteral("Error"), text);
}

// The null pointers do two jobs: the InitThe... methods take null as "not created yet", and the
// DeInitThe... methods may delete them at any stage of the build. The count and the flags start
// together at zero and false, because ShowTab and RemoveTab change them only in pairs.
void MainWidget::initData() {
    m_pHomePage = nullptr;
    m_pDeviceLibraryPage = nullptr;
    m_pImageManagerPage = nullptr;
    m_pMessageManagerPage = nullptr;
    m_pVideoLibraryPage = nullptr;
    m_pDeviceSettingPage = nullptr;
    m_pSystemSettingPage = nullptr;
    m_pBtnTabVideoLibrary = m_pBtnTabDeviceLibrary = m_pBtnTabSystemSet = nullptr;
    m_pBtnTabMessage = m_pBtnTabDeviceSet = m_pBtnTabHomePage = nullptr;
    m_nShowTabCount = 0;
    m_bVideoLibraryTabShown = m_bDeviceLibraryTabShown = m_bSystemSetTabShown = false;
    m_bMessageTabShown = m_bDeviceSetTabShown = m_bHomePageTabShown = false;
}

void MainWidget::initUI() {
    // The first registry call of the process: database, device link, settings, cameras.
    QKCameraManager* manager = QKCameraManager::GetInstance();
    // Comes before any text is made: tr() looks up the translation at the moment it is called, and
    // the window title is not renewed later.
    manager->SetTheAppLanguage(manager->m_nAppLanguageType);
    setWindowTitle(tr("Vantrel2 ") + tr("     V%1").arg(QString::fromLatin1(kVersion)));
    // The tabs are made before the pages, so a page that asks for its tab through one of the
    // window's slots finds it there.
    InitTheTopTabButtons();
    InitTheStackWidget();
}

void MainWidget::ConnectAllSlots() {
    connect(ui->pushButton_HomePage, &QPushButton::clicked, this, &MainWidget::slot_btnGotoHomePageClicked);
}

void MainWidget::SetStyleSheet() {
    BRQComFun::SetWidgetCSSStyle(
        this, BRQComFun::GetMyAppStyleCssFileDirPath() + QStringLiteral("/") + QStringLiteral("mainwidget.css"), true);
}

// The home page has to be the first one added, because it is shown by its index (kHomePageIndex).
// The other pages are shown by their widget pointer, so their order among themselves does not
// matter to the navigation.
void MainWidget::InitTheStackWidget() {
    InitTheHomePage();
    InitTheSystemSettingPage();
    InitTheDeviceSettingPage();
    InitTheDeviceLibraryPage();
    InitTheVideoLibraryPage();
    InitTheMessageManagerPage();
    InitTheImageMangerPage();
}

void MainWidget::InitTheHomePage() {
    if (m_pHomePage) return;
    m_pHomePage = new QWebHomePage(this);
    // The page reports only a button number; slot_webHomePageButtonClicked decides which page and
    // tab belong to it.
    connect(m_pHomePage, &QWebHomePage::signal_webHomePageButtonClicked, this,
            &MainWidget::slot_webHomePageButtonClicked);
    // The stack becomes the page's parent here, whatever parent it was created with. Deleting the
    // page later also takes it out of the stack, so no removeWidget call is needed.
    ui->stackedWidget->addWidget(m_pHomePage);
    ui->stackedWidget->setCurrentIndex(kHomePageIndex);
}

void MainWidget::InitTheMessageManagerPage() {
    if (m_pMessageManagerPage) return;
    m_pMessageManagerPage = new QFormMessageManager(nullptr);
    ui->stackedWidget->addWidget(m_pMessageManagerPage);
}

void MainWidget::InitTheImageMangerPage() {
    if (m_pImageManagerPage) return;
    m_pImageManagerPage = new QFormImageManager(nullptr);
    ui->stackedWidget->addWidget(m_pImageManagerPage);
}

// Pages go in a fixed order: the settings file is written (application settings page) before the
// live panes stop (video library page). No page closes the database: it is the registry's, open
// until the process ends (QKCameraManager::TearDownAtQuit closes it only when the process has to
// end with a camera's link still closing).
void MainWidget::ClearAllResource() {
    // Each step sets its pointers to null after the delete, so a second pass does nothing. Once
    // the home page has left the stack the later pages move up by one, and kHomePageIndex no
    // longer means the home page; nothing should navigate from here on.
    DeInitTheHomePage();
    DeInitTheSystemSettingPage();
    DeInitTheDeviceSettingPage();
    DeInitTheDeviceLibraryPage();
    DeInitTheVideoLibraryPage();
    DeInitTheMessageManagerPage();
    DeInitTheImageMangerPage();
    DeInitTheTopTabButtons();
}

void MainWidget::DeInitTheHomePage() {
    // A load still running ends while the view is half destroyed; its frame must not call back.
    if (m_pHomePage && m_pHomePage->page())
        QObject::disconnect(m_pHomePage->page()->mainFrame(), nullptr, m_pHomePage, nullptr);
    delete m_pHomePage;
    m_pHomePage = nullptr;
}

void MainWidget::DeInitTheMessageManagerPage() {
    delete m_pMessageManagerPage;
    m_pMessageManagerPage = nullptr;
}

void MainWidget::DeInitTheImageMangerPage() {
    delete m_pImageManagerPage;
    m_pImageManagerPage = nullptr;
}

// ---------------------------------------------------------------- application settings page
#if MAINWIDGET_HAS_SYSTEM_SETTING_PAGE
#include "qformsystemset.h"

void MainWidget::InitTheSystemSettingPage() {
    if (m_pSystemSettingPage) return;
    m_pSystemSettingPage = new QFormSystemSet(nullptr);
    // Two pointers to one page: the typed one is for calls to the page's own methods, the plain
    // QWidget one is what the navigation shows. The second also exists when a placeholder stands
    // in, so gotoTheSystemSettingPage works with either setting of the switch. The device and
    // video pages follow the same pattern.
    m_pSystemSettingStackPage = m_pSystemSettingPage;
    ui->stackedWidget->addWidget(m_pSystemSettingPage);
}

void MainWidget::DeInitTheSystemSettingPage() {
    // Its destruction writes the settings file.
    delete m_pSystemSettingPage;
    m_pSystemSettingPage = nullptr;
    m_pSystemSettingStackPage = nullptr;
}
#else
void MainWidget::InitTheSystemSettingPage() {
    // Without the real page the typed pointer stays null, so the guard against a second creation
    // has to test the stack pointer.
    if (m_pSystemSettingStackPage) return;
    m_pSystemSettingStackPage = MakePlaceholderPage("placeholder_systemSetting");
    ui->stackedWidget->addWidget(m_pSystemSettingStackPage);
}

void MainWidget::DeInitTheSystemSettingPage() {
    delete m_pSystemSettingStackPage;
    m_pSystemSettingStackPage = nullptr;
}
#endif

// ---------------------------------------------------------------- camera settings page
#if MAINWIDGET_HAS_DEVICE_SETTING_PAGE
#include "qformdevicesetting.h"

void MainWidget::InitTheDeviceSettingPage() {
    if (m_pDeviceSettingPage) return;
    m_pDeviceSettingPage = new QFormDeviceSetting(nullptr);
    // The page cannot remove its own tab, so it asks the window to;
    // slot_CloseTheDeviceSettingTapPage then returns to the device library.
    connect(m_pDeviceSettingPage, &QFormDeviceSetting::signal_CloseTheDeviceSettingTapPage, this,
            &MainWidget::slot_CloseTheDeviceSettingTapPage);
    m_pDeviceSettingStackPage = m_pDeviceSettingPage;
    ui->stackedWidget->addWidget(m_pDeviceSettingPage);
}

void MainWidget::DeInitTheDeviceSettingPage() {
    delete m_pDeviceSettingPage;
    m_pDeviceSettingPage = nullptr;
    m_pDeviceSettingStackPage = nullptr;
}

// Must come before DeviceSettingLoadAllData, which is given no camera and loads for the one set
// here. slot_DeviceLibraryChoosedOneDevice keeps that order.
void MainWidget::DeviceSettingSetTheDID(const QString& sDID) {
    if (m_pDeviceSettingPage) m_pDeviceSettingPage->SetTheDID(sDID);
}

void MainWidget::DeviceSettingLoadAllData() {
    if (m_pDeviceSettingPage) m_pDeviceSettingPage->LoadAllDataFromDevice();
}
#else
void MainWidget::InitTheDeviceSettingPage() {
    if (m_pDeviceSettingStackPage) return;
    m_pDeviceSettingStackPage = MakePlaceholderPage("placeholder_deviceSetting");
    ui->stackedWidget->addWidget(m_pDeviceSettingStackPage);
}

void MainWidget::DeInitTheDeviceSettingPage() {
    delete m_pDeviceSettingStackPage;
    m_pDeviceSettingStackPage = nullptr;
}

// Empty versions for a build with the placeholder: the page requests below still run and still
// show the tab, there is just nothing to load.
void MainWidget::DeviceSettingSetTheDID(const QString&) {}
void MainWidget::DeviceSettingLoadAllData() {}
#endif

// ---------------------------------------------------------------- device library page
#if MAINWIDGET_HAS_DEVICE_LIBRARY_PAGE
#include "qformdevicemanager.h"

void MainWidget::InitTheDeviceLibraryPage() {
    if (m_pDeviceLibraryPage) return;
    m_pDeviceLibraryPage = new QFormDeviceManager(nullptr);
    // Choosing a camera opens its settings: the DID arrives with the signal and goes on to the
    // device setting page.
    connect(m_pDeviceLibraryPage, &QFormDeviceManager::signal_hasChooseDevice, this,
            &MainWidget::slot_DeviceLibraryChoosedOneDevice);
    connect(m_pDeviceLibraryPage, &QFormDeviceManager::signal_gotoCameraManagerLocalRecordLibraryPage, this,
            &MainWidget::slot_gotoCameraManagerLocalRecordLibraryPage);
    // This change and the deletion below are only relayed: the window's slots emit signals of the
    // same meaning, to which InitTheVideoLibraryPage connects the video page.
    connect(m_pDeviceLibraryPage, &QFormDeviceManager::signal_dbCamerasChanged, this,
            &MainWidget::slot_dbCamerasChanged);
    connect(m_pDeviceLibraryPage, &QFormDeviceManager::signal_deleteoneCameraFromDBChanged, this,
            &MainWidget::slot_deleteoneCameraFromDBChanged);
    m_pDeviceLibraryStackPage = m_pDeviceLibraryPage;
    ui->stackedWidget->addWidget(m_pDeviceLibraryPage);
}

void MainWidget::DeInitTheDeviceLibraryPage() {
    // The database stays open: it is the registry's.
    delete m_pDeviceLibraryPage;
    m_pDeviceLibraryPage = nullptr;
    m_pDeviceLibraryStackPage = nullptr;
}

// Called on each visit to the page, so the table is read again even if no change was signalled
// since the last one.
void MainWidget::DeviceLibraryReload() {
    if (m_pDeviceLibraryPage) m_pDeviceLibraryPage->UpdateTheTableWidget();
}
#else
void MainWidget::InitTheDeviceLibraryPage() {
    if (m_pDeviceLibraryStackPage) return;
    m_pDeviceLibraryStackPage = MakePlaceholderPage("placeholder_deviceLibrary");
    ui->stackedWidget->addWidget(m_pDeviceLibraryStackPage);
}

void MainWidget::DeInitTheDeviceLibraryPage() {
    delete m_pDeviceLibraryStackPage;
    m_pDeviceLibraryStackPage = nullptr;
}

void MainWidget::DeviceLibraryReload() {}
#endif

// ---------------------------------------------------------------- video library page
#if MAINWIDGET_HAS_VIDEO_LIBRARY_PAGE
#include "qformvideomanager.h"

void MainWidget::InitTheVideoLibraryPage() {
    if (m_pVideoLibraryPage) return;
    m_pVideoLibraryPage = new QFormVideoManager(nullptr);
    // The sender is the window itself, not the device library page. The connection therefore does
    // not depend on which of the two pages is created first, and with the video page switched off
    // the signals simply have no receiver.
    connect(this, &MainWidget::signal_gotoCameraManagerLocalRecordLibraryPage, m_pVideoLibraryPage,
            &QFormVideoManager::slot_gotoTheLocalRecordPage);
    connect(this, &MainWidget::signal_dbCamerasChanged, m_pVideoLibraryPage, &QFormVideoManager::slot_dbCamerasChanged);
    connect(this, &MainWidget::signal_deleteoneCameraFromDBChanged, m_pVideoLibraryPage,
            &QFormVideoManager::slot_deleteoneCameraFromDBChanged);
    m_pVideoLibraryStackPage = m_pVideoLibraryPage;
    ui->stackedWidget->addWidget(m_pVideoLibraryPage);
}

void MainWidget::DeInitTheVideoLibraryPage() {
    qCDebug(lcUi) << "MainWidget::DeInitTheVideoLibraryPage()";
    // Its destruction stops every live pane and the SD-card player.
    delete m_pVideoLibraryPage;
    m_pVideoLibraryPage = nullptr;
    m_pVideoLibraryStackPage = nullptr;
}

void MainWidget::VideoLibraryReloadList() {
    if (m_pVideoLibraryPage) m_pVideoLibraryPage->UpdateTheTreeWidgetList();
}

void MainWidget::VideoLibrarySwitchToOneWnd() {
    if (m_pVideoLibraryPage) m_pVideoLibraryPage->SwithToOneWnd();
}

// Used when the video tab is closed. The page object stays in the stack, so its playback has to be
// stopped explicitly: first the live panes, then the recording played from the camera. Returning
// to the live page last makes the next opening start there and not on a recording list.
void MainWidget::VideoLibraryStopAndReset() {
    if (!m_pVideoLibraryPage) return;
    m_pVideoLibraryPage->StopAllVideo();
    m_pVideoLibraryPage->StopRemoteRecordPlayAndGotoTheRecordListPage();
    m_pVideoLibraryPage->ShowTheLiveStreamPage();
}

void MainWidget::StopAllVideoPlay() {
    if (m_pVideoLibraryPage) m_pVideoLibraryPage->StopAllVideo();
}

void MainWidget::StopAllRemoteRecordPlay() {
    if (m_pVideoLibraryPage) m_pVideoLibraryPage->StopAllRemoteRecordPlay();
}
#else
void MainWidget::InitTheVideoLibraryPage() {
    if (m_pVideoLibraryStackPage) return;
    m_pVideoLibraryStackPage = MakePlaceholderPage("placeholder_videoLibrary");
    ui->stackedWidget->addWidget(m_pVideoLibraryStackPage);
}

void MainWidget::DeInitTheVideoLibraryPage() {
    qCDebug(lcUi) << "MainWidget::DeInitTheVideoLibraryPage()";
    delete m_pVideoLibraryStackPage;
    m_pVideoLibraryStackPage = nullptr;
}

void MainWidget::VideoLibraryReloadList() {}
void MainWidget::VideoLibrarySwitchToOneWnd() {}
void MainWidget::VideoLibraryStopAndReset() {}
void MainWidget::StopAllVideoPlay() {}
void MainWidget::StopAllRemoteRecordPlay() {}
#endif

void MainWidget::DisconnectAllCameras() {
    QKCameraManager::GetInstance()->StopAllDeviceConnect();
}

// ---------------------------------------------------------------- showing pages

void MainWidget::gotoTheHomePage() {
    // Clears the mark from all tabs before setting one, so two tabs are never marked at once. The
    // other gotoThe... methods begin the same way. None of them adds a tab; callers that need one
    // call the matching Add... method too.
    RecoverOtherTapButtonsColor();
    ui->stackedWidget->setCurrentIndex(kHomePageIndex);
    if (m_pBtnTabHomePage) m_pBtnTabHomePage->SetClickedColor();
}

void MainWidget::gotoTheDeviceLibraryPage() {
    RecoverOtherTapButtonsColor();
    if (m_pBtnTabDeviceLibrary) m_pBtnTabDeviceLibrary->SetClickedColor();
    if (m_pDeviceLibraryStackPage) ui->stackedWidget->setCurrentWidget(m_pDeviceLibraryStackPage);
    // The list is read after the page is shown, so changes made elsewhere in the meantime appear
    // on every visit.
    DeviceLibraryReload();
}

void MainWidget::gotoTheVideoLibraryPage() {
    RecoverOtherTapButtonsColor();
    if (m_pVideoLibraryStackPage) ui->stackedWidget->setCurrentWidget(m_pVideoLibraryStackPage);
    if (m_pBtnTabVideoLibrary) m_pBtnTabVideoLibrary->SetClickedColor();
    VideoLibraryReloadList();
}

void MainWidget::gotoTheSystemSettingPage() {
    RecoverOtherTapButtonsColor();
    if (m_pBtnTabSystemSet) m_pBtnTabSystemSet->SetClickedColor();
    if (m_pSystemSettingStackPage) ui->stackedWidget->setCurrentWidget(m_pSystemSettingStackPage);
    qCDebug(lcUi) << "gotoTheSystemSettingPage() ";
}

void MainWidget::gotoTheMessagePage() {
    RecoverOtherTapButtonsColor();
    if (m_pBtnTabMessage) m_pBtnTabMessage->SetClickedColor();
    if (m_pMessageManagerPage) ui->stackedWidget->setCurrentWidget(m_pMessageManagerPage);
}

void MainWidget::gotoTheDeviceSettingPage() {
    RecoverOtherTapButtonsColor();
    if (m_pBtnTabDeviceSet) m_pBtnTabDeviceSet->SetClickedColor();
    if (m_pDeviceSettingStackPage) ui->stackedWidget->setCurrentWidget(m_pDeviceSettingStackPage);
    // Loads again on every visit, including a click on a tab that is already open, for the camera
    // last given to DeviceSettingSetTheDID.
    DeviceSettingLoadAllData();
    qCDebug(lcUi) << "gotoTheDeviceSettingPage() ";
}

// This page has no tab of its own, so after the reset no tab is marked while it is shown.
void MainWidget::gotoTheImageManagerPage() {
    RecoverOtherTapButtonsColor();
    if (m_pImageManagerPage) ui->stackedWidget->setCurrentWidget(m_pImageManagerPage);
}

void MainWidget::gotoTheLastShowPage() {
    // The numbers 1 to 5 stand for the pages named in the cases; any other value, 0 included,
    // leads to the home page.
    switch (m_nLastShowPage) {
    case 1: gotoTheSystemSettingPage(); break;
    case 2: gotoTheDeviceLibraryPage(); break;
    case 3: gotoTheVideoLibraryPage(); break;
    case 4: gotoTheMessagePage(); break;
    case 5: gotoTheDeviceSettingPage(); break;
    default: gotoTheHomePage(); break;
    }
}

// ---------------------------------------------------------------- page requests

void MainWidget::slot_webHomePageButtonClicked(int index) {
    // The indexes are the home page's button numbers and differ from those in gotoTheLastShowPage:
    // the device library is 0 here and 2 there. Asking again for a tab already in the bar changes
    // nothing in the bar, because ShowTab returns early. Unknown numbers are ignored.
    switch (index) {
    case 0:
        gotoTheDeviceLibraryPage();
        AddDeviceLibraryButton();
        break;
    case 1:
        gotoTheVideoLibraryPage();
        AddVideoLibraryButton();
        break;
    case 2:
        gotoTheSystemSettingPage();
        AddSystemSetButton();
        break;
    case 3:
        gotoTheMessagePage();
        AddMessageButton();
        break;
    default: break;
    }
}

void MainWidget::slot_DeviceLibraryChoosedOneDevice(QString sDID) {
    // The DID is set first because gotoTheDeviceSettingPage loads the data at once; the other way
    // round, the previous camera's settings would be loaded.
    DeviceSettingSetTheDID(sDID);
    gotoTheDeviceSettingPage();
    AddDeviceSetButton();
}

void MainWidget::slot_gotoCameraManagerLocalRecordLibraryPage(QString sDID) {
    gotoTheVideoLibraryPage();
    AddVideoLibraryButton();
    // Emitted last: a newly added video tab first switches the page to one pane, and the request
    // for this camera's recordings should reach the page after that.
    emit signal_gotoCameraManagerLocalRecordLibraryPage(sDID);
}

void MainWidget::slot_CloseTheDeviceSettingTapPage() {
    // Leaves the page before its tab is removed, so the tab going away is no longer the marked
    // one.
    gotoTheDeviceLibraryPage();
    DeleteDeviceSetButton();
}

void MainWidget::slot_btnGotoHomePageClicked() {
    gotoTheHomePage();
}

void MainWidget::slot_dbCamerasChanged() {
    emit signal_dbCamerasChanged();
}

void MainWidget::slot_deleteoneCameraFromDBChanged(QString sDID) {
    emit signal_deleteoneCameraFromDBChanged(sDID);
}

// ---------------------------------------------------------------- tab bar

QBRQFormTopButton* MainWidget::CreateTabButton(const QString& title, bool closable, const char* iconFile,
                                               void (MainWidget::*slot)(int)) {
    // Only creates the button; it has no parent and is in no layout until ShowTab inserts it. The
    // slot given here receives the index of the part that was clicked: the tab slots below take 0
    // as "open the page" and 1 as "close the tab".
    auto* button = new QBRQFormTopButton(nullptr);
    button->SetTitle(title);
    if (closable) button->SetCloseBtnText(tr("X"));
    const QString name = QString::fromLatin1(iconFile);
    // The installed picture first, the built-in one when that is missing or unreadable.
    QPixmap icon(QStringLiteral("%1%2").arg(BRQComFun::GetMyAppImagePath() + QStringLiteral("/"), name));
    if (icon.isNull()) icon = QPixmap(QStringLiteral(":/html/images/%1").arg(name));
    button->SetLeftIconImage(icon);
    // One signal serves every tab; the member pointer passed in decides which page it drives. It
    // must name a MainWidget slot that takes the int index.
    connect(button, &QBRQFormTopButton::signal_buttonClicked, this, slot);
    return button;
}

// All six tabs are created up front, but only the home tab goes into the bar; the others wait
// until their page is asked for. The null tests keep a second call from replacing, and so leaking,
// a tab that exists.
void MainWidget::InitTheTopTabButtons() {
    InitTheTabIconResources();
    ui->horizontalLayout_10->setContentsMargins(1, 1, 1, 1);
    ui->horizontalLayout_10->setSpacing(1);
    SetWindowColor(ui->widget_tapRightLeftContain, kTabBarColor);

    if (!m_pBtnTabHomePage)
        m_pBtnTabHomePage =
            CreateTabButton(tr("HomePage"), false, "btn_top_tap_homepage.png", &MainWidget::slot_btnHomePageClicked);
    if (!m_pBtnTabDeviceLibrary)
        m_pBtnTabDeviceLibrary = CreateTabButton(tr("Device Library"), true, "btn_top_tap_device_library.png",
                                                 &MainWidget::slot_btnTabDeviceLibrayClicked);
    if (!m_pBtnTabMessage)
        m_pBtnTabMessage = CreateTabButton(tr("Message"), true, "btn_top_tap_message_manager.png",
                                           &MainWidget::slot_btnTabMessageClicked);
    if (!m_pBtnTabSystemSet)
        m_pBtnTabSystemSet = CreateTabButton(tr("System Set"), true, "btn_top_tap_system_setting.png",
                                             &MainWidget::slot_btnTabSystemSetClicked);
    if (!m_pBtnTabVideoLibrary)
        m_pBtnTabVideoLibrary = CreateTabButton(tr("Video Library"), true, "btn_top_tap_video_library.png",
                                                &MainWidget::slot_btnTabVideoLibrayClicked);
    if (!m_pBtnTabDeviceSet)
        m_pBtnTabDeviceSet = CreateTabButton(tr("Device Setting"), true, "btn_top_tap_device_setting.png",
                                             &MainWidget::slot_btnDeviceSetClicked);
    AddHomePageButton();
}

// These five are deleted by hand because a tab that was never shown has no parent that would
// delete it. The count and the shown flags stay as they are; ShowTab and RemoveTab return early on
// the null pointers.
void MainWidget::DeInitTheTopTabButtons() {
    // The home tab sits in the bar from the start and goes with the window's children.
    delete m_pBtnTabDeviceLibrary;
    m_pBtnTabDeviceLibrary = nullptr;
    delete m_pBtnTabMessage;
    m_pBtnTabMessage = nullptr;
    delete m_pBtnTabSystemSet;
    m_pBtnTabSystemSet = nullptr;
    delete m_pBtnTabVideoLibrary;
    m_pBtnTabVideoLibrary = nullptr;
    delete m_pBtnTabDeviceSet;
    m_pBtnTabDeviceSet = nullptr;
}

// Puts a tab behind those already shown, and returns true only if it was added now. With the home
// and device library tabs shown the count is 2, so the next tab goes in at index 2 and the count
// becomes 3. The flag is passed by reference and must be the one that belongs to the button; a
// mismatch would let a tab be counted twice.
bool MainWidget::ShowTab(QBRQFormTopButton* button, bool& shown) {
    if (shown || !button) return false;
    // A hidden tab that kept its place (the video library's) moves to the end of the shown ones.
    ui->horizontalLayout_10->removeWidget(button);
    ui->horizontalLayout_10->insertWidget(m_nShowTabCount, button, 0, Qt::AlignRight);
    button->setVisible(true);
    ++m_nShowTabCount;
    shown = true;
    return true;
}

void MainWidget::RemoveTab(QBRQFormTopButton* button, bool& shown) {
    if (!shown || !button) return;
    ui->horizontalLayout_10->removeWidget(button);
    // Taking a widget out of a layout neither hides it nor changes its parent; without this the
    // tab would stay painted at its old place. The button is kept for the next ShowTab.
    button->hide();
    --m_nShowTabCount;
    shown = false;
}

void MainWidget::AddHomePageButton() {
    ShowTab(m_pBtnTabHomePage, m_bHomePageTabShown);
}
void MainWidget::AddDeviceLibraryButton() {
    ShowTab(m_pBtnTabDeviceLibrary, m_bDeviceLibraryTabShown);
}
void MainWidget::AddMessageButton() {
    ShowTab(m_pBtnTabMessage, m_bMessageTabShown);
}
void MainWidget::AddSystemSetButton() {
    ShowTab(m_pBtnTabSystemSet, m_bSystemSetTabShown);
}
void MainWidget::AddDeviceSetButton() {
    ShowTab(m_pBtnTabDeviceSet, m_bDeviceSetTabShown);
}

void MainWidget::AddVideoLibraryButton() {
    // ShowTab has the same test, but the switch to one pane must also be skipped. Otherwise each
    // further click on the home page's video button would change the layout of a page that is
    // already in use.
    if (m_bVideoLibraryTabShown) return;
    ShowTab(m_pBtnTabVideoLibrary, m_bVideoLibraryTabShown);
    VideoLibrarySwitchToOneWnd();
}

void MainWidget::DeleteHomePageSetButton() {
    RemoveTab(m_pBtnTabHomePage, m_bHomePageTabShown);
}
void MainWidget::DeleteDeviceLibraryButton() {
    RemoveTab(m_pBtnTabDeviceLibrary, m_bDeviceLibraryTabShown);
}
void MainWidget::DeleteMessageButton() {
    RemoveTab(m_pBtnTabMessage, m_bMessageTabShown);
}
void MainWidget::DeleteDeviceSetButton() {
    RemoveTab(m_pBtnTabDeviceSet, m_bDeviceSetTabShown);
}

void MainWidget::DeleteSystemSetButton() {
    // Tested here as well as in RemoveTab, so that the settings are saved only when an open tab is
    // really closed. The page itself lives on until the window goes, so closing the tab cannot
    // rely on its destruction to write them.
    if (!m_bSystemSetTabShown || !m_pBtnTabSystemSet) return;
    RemoveTab(m_pBtnTabSystemSet, m_bSystemSetTabShown);
    BRQCameraDirectory::Current()->SaveAppSettings();
}

void MainWidget::DeleteVideoLibraryButton() {
    if (!m_bVideoLibraryTabShown || !m_pBtnTabVideoLibrary) return;
    // Only hidden: the tab keeps its place in the bar.
    m_pBtnTabVideoLibrary->hide();
    // Done by hand because RemoveTab is not used here. The count and the flag must still change
    // together, or the next tab would be inserted one place too far along.
    --m_nShowTabCount;
    m_bVideoLibraryTabShown = false;
    VideoLibraryStopAndReset();
}

// Includes the home tab and tabs that are hidden, so a closed tab does not come back with its old
// mark when it is shown again.
void MainWidget::RecoverOtherTapButtonsColor() {
    for (QBRQFormTopButton* button : {m_pBtnTabDeviceLibrary, m_pBtnTabMessage, m_pBtnTabSystemSet,
                                      m_pBtnTabVideoLibrary, m_pBtnTabDeviceSet, m_pBtnTabHomePage}) {
        if (button) button->SetDefaultColor();
    }
}

void MainWidget::SetBtnHomePageTabClickedColor() {
    SetWindowColor(ui->widget_btnHomePageBg, kHomeButtonClickedColor);
}

void MainWidget::SetBtnHomePageTabDefaultColor() {
    SetWindowColor(ui->widget_btnHomePageBg, kHomeButtonDefaultColor);
}

// The home tab has no close button, so only index 0 has a meaning here.
void MainWidget::slot_btnHomePageClicked(int index) {
    if (index == 0) gotoTheHomePage();
}

void MainWidget::slot_btnTabDeviceLibrayClicked(int index) {
    if (index == 0) {
        gotoTheDeviceLibraryPage();
    } else if (index == 1) {
        // Home is shown first and the tab removed after, so the stack never stays on a page whose
        // tab has just been closed. The other closable tabs do the same.
        gotoTheHomePage();
        DeleteDeviceLibraryButton();
    }
}

void MainWidget::slot_btnTabMessageClicked(int index) {
    if (index == 0) {
        gotoTheMessagePage();
    } else if (index == 1) {
        gotoTheHomePage();
        DeleteMessageButton();
    }
}

void MainWidget::slot_btnTabSystemSetClicked(int index) {
    if (index == 0) {
        gotoTheSystemSettingPage();
    } else if (index == 1) {
        gotoTheHomePage();
        DeleteSystemSetButton();
    }
}

void MainWidget::slot_btnTabVideoLibrayClicked(int index) {
    if (index == 0) {
        gotoTheVideoLibraryPage();
    } else if (index == 1) {
        // The page is out of view before DeleteVideoLibraryButton stops its playback and resets it
        // to the live page.
        gotoTheHomePage();
        DeleteVideoLibraryButton();
    }
}

void MainWidget::slot_btnDeviceSetClicked(int index) {
    if (index == 0) {
        gotoTheDeviceSettingPage();
    } else if (index == 1) {
        gotoTheHomePage();
        DeleteDeviceSetButton();
    }
}

void MainWidget::refreshTheUI() {
    // Handled apart from the table below, because the home tab must not be given a close text.
    if (m_pBtnTabHomePage) m_pBtnTabHomePage->SetTitle(tr("Home Page"));
    // Built anew on each call: tr() has to run after the language has changed, so a static table
    // would keep the first language's titles.
    const struct {
        QBRQFormTopButton* button;
        QString title;
    } tabs[] = {{m_pBtnTabDeviceLibrary, tr("Device Library")},
                {m_pBtnTabMessage, tr("Message")},
                {m_pBtnTabSystemSet, tr("System Set")},
                {m_pBtnTabVideoLibrary, tr("Video Library")},
                {m_pBtnTabDeviceSet, tr("Device Setting")}};
    for (const auto& tab : tabs) {
        // A language change can arrive before the tabs exist, since initUI sets the language ahead
        // of creating them.
        if (!tab.button) continue;
        tab.button->SetTitle(tab.title);
        tab.button->SetCloseBtnText(tr("X"));
    }
}

// Only the tab titles follow a language change; the form's texts and the window title keep the
// language they were built in.
void MainWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) refreshTheUI();
}
