#include "mainwindow.h"

#include "brqappsettings.h"
#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "brqlogcategories.h"
#include "mainwidget.h"
#include "qkcameramanager.h"
#include "vantrelapp.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// The tray icon and the maximise button's pictures are built into this library.
static void InitTheFramelessWindowResources() {
    Q_INIT_RESOURCE(framelesswin);
}

namespace {

const char kAppName[] = "Vantrel2";
const char kAppVersion[] = "1.0.0";

// The picture in the image folder when it reads as a PNG there, else the built-in copy.
QString MaxButtonPicture(const QString& name) {
    QString path = BRQComFun::GetMyAppImagePath(false) + QStringLiteral("/") + name;
    if (QImage(path, "PNG").isNull()) path = QStringLiteral(":/html/images/") + name;
    return path;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QKBaseWidget(parent, Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint) {
    try {
        InitTheFramelessWindowResources();
        setObjectName(QStringLiteral("MainWindow"));
        // The style sheet paints the frame band of this QWidget subclass.
        setAttribute(Qt::WA_StyledBackground);
        InitData();
        InitUI();
        setAttribute(Qt::WA_MouseTracking);
        setWindowFlags(Qt::FramelessWindowHint);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

MainWindow::~MainWindow() {
    try {
        ClearAllResource();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
    QCoreApplication::quit();
}

void MainWindow::InitData() {
    m_pMainWidget = nullptr;
    m_pBtnMin = nullptr;
    m_pBtnMax = nullptr;
    m_pBtnClose = nullptr;
    m_pLabelAppIcon = nullptr;
    m_pLabelTitle = nullptr;
}

void MainWindow::InitUI() {
    SetStyleSheet();
    setWindowTitle(tr("%1_%2").arg(QString::fromLatin1(kAppName), QString::fromLatin1(kAppVersion)));
    LoadLayout();
}

void MainWindow::ConnectAllSlots() {}
void MainWindow::refreshTheUI() {}

void MainWindow::SetStyleSheet() {
    BRQComFun::SetWidgetCSSStyle(
        this, BRQComFun::GetMyAppStyleCssFileDirPath(false) + QStringLiteral("/") + QStringLiteral("mainwindow.css"),
        true);
}

void MainWindow::LoadLayout() {
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    // The band around the content belongs to the window: it holds the resize zones.
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(LoadTitleBar(), 0);
    if (m_pMainWidget == nullptr) {
        m_pMainWidget = new MainWidget(this);
        m_pMainWidget->setBaseSize(700, 400);
    }
    layout->addWidget(m_pMainWidget, 0);
    setLayout(layout);
}

QWidget* MainWindow::LoadTitleBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widgetMainWindowTopBar"));
    auto* outer = new QHBoxLayout;
    outer->setSpacing(3);
    outer->setContentsMargins(5, 0, 0, 5);
    auto* rowA = new QHBoxLayout;
    rowA->setSpacing(0);
    rowA->setContentsMargins(0, 0, 0, 0);
    if (m_pLabelAppIcon == nullptr) {
        m_pLabelAppIcon = new QLabel(bar);
        m_pLabelAppIcon->setObjectName(QStringLiteral("TopLeftAppIconLabel"));
        rowA->addWidget(m_pLabelAppIcon, 1);
    }
    if (m_pLabelTitle == nullptr) {
        m_pLabelTitle =
            new QLabel(tr("%1_V%2").arg(QString::fromLatin1(kAppName), QString::fromLatin1(kAppVersion)), bar);
        m_pLabelTitle->setObjectName(QStringLiteral("label_mainwindow_title"));
        m_pLabelTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        rowA->addWidget(m_pLabelTitle, 20);
    }
    outer->addLayout(rowA, 0);
    outer->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // The order of the two connections matters: the base flips its state first, so the button
    // shows the look of the state just entered.
    if (m_pBtnMin == nullptr) {
        m_pBtnMin = new QPushButton(bar);
        m_pBtnMin->setObjectName(QStringLiteral("btn_mainwindow_min"));
        connect(m_pBtnMin, &QPushButton::clicked, this, &QKBaseWidget::OnMinimizedWindow);
        connect(m_pBtnMin, &QPushButton::clicked, this, &MainWindow::slot_btnMinClicked);
    }
    if (m_pBtnMax == nullptr) {
        m_pBtnMax = new QPushButton(bar);
        m_pBtnMax->setObjectName(QStringLiteral("btn_mainwindow_max"));
        connect(m_pBtnMax, &QPushButton::clicked, this, &QKBaseWidget::OnMaximizedWindow);
        connect(m_pBtnMax, &QPushButton::clicked, this, &MainWindow::slot_btnMaxClicked);
    }
    if (m_pBtnClose == nullptr) {
        m_pBtnClose = new QPushButton(bar);
        m_pBtnClose->setObjectName(QStringLiteral("btn_mainwindow_close"));
        connect(m_pBtnClose, &QPushButton::clicked, this, &QWidget::close);
    }
    auto* rowB = new QHBoxLayout;
    rowB->setSpacing(8);
    rowB->setContentsMargins(5, 0, 0, 5);
    rowB->addWidget(m_pBtnMin, 0);
    rowB->addWidget(m_pBtnMax, 0);
    rowB->addWidget(m_pBtnClose, 0);
    outer->addLayout(rowB, 0);
    // Hovering over the bar updates the resize cursor too.
    bar->setAttribute(Qt::WA_MouseTracking);
    bar->setLayout(outer);
    return bar;
}

bool MainWindow::SetTheMaxButtonStatusStyle(bool bMaxed) {
    if (m_pBtnMax == nullptr) return false;
    const QString normal =
        MaxButtonPicture(bMaxed ? QStringLiteral("btn_window_max_2.png") : QStringLiteral("btn_window_max.png"));
    const QString hover = MaxButtonPicture(bMaxed ? QStringLiteral("btn_window_max_checked_2.png")
                                                  : QStringLiteral("btn_window_max_checked.png"));
    m_pBtnMax->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(%1);}  QPushButton:hover{border-image: url(%2);};")
            .arg(normal, hover));
    return true;
}

void MainWindow::slot_btnMinClicked() {
    qCDebug(lcUi) << "MainWindow::slot_btnMinClicked()";
    showMinimized();
    emit signal_btnMinClicked();
}

void MainWindow::slot_btnMaxClicked() {
    const bool maxed = m_bMaxStatus;
    qCDebug(lcUi) << "MainWindow::slot_btnMaxClicked() bMaxed= " << (maxed ? "true" : "false");
    SetTheMaxButtonStatusStyle(maxed);
}

void MainWindow::CreateSystemTrayIcon() {
    // The icon and its menu are made once; the icon shows only where the desktop has a tray.
    if (m_pSystemTrayIcon != nullptr) return;
    m_pSystemTrayIcon = new QSystemTrayIcon(this);
    m_pSystemTrayIcon->setIcon(QIcon(QStringLiteral(":/Vantrel.ico")));
    m_pSystemTrayIcon->setToolTip(tr("Vantrel - P2PCamera"));
    m_pTrayMenu = new QMenu(this);
    m_pActionShow = new QAction(tr("Show"), this);
    m_pActionQuit = new QAction(tr("Quit"), this);
    m_pTrayMenu->addAction(m_pActionShow);
    m_pTrayMenu->addAction(m_pActionQuit);
    connect(m_pTrayMenu, &QMenu::triggered, this, &MainWindow::slot_menuActionTriggered);
    m_pSystemTrayIcon->setContextMenu(m_pTrayMenu);
    if (QSystemTrayIcon::isSystemTrayAvailable()) m_pSystemTrayIcon->setVisible(true);
    connect(m_pSystemTrayIcon, &QSystemTrayIcon::activated, this, &MainWindow::slot_iconActivated);
}

void MainWindow::slot_menuActionTriggered(QAction* action) {
    if (action == nullptr) return;
    if (action == m_pActionShow) {
        show();
    } else if (action == m_pActionQuit) {
        QCoreApplication::quit();
    }
}

void MainWindow::slot_iconActivated(QSystemTrayIcon::ActivationReason reason) {
    Q_UNUSED(reason)
}

void MainWindow::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
}

// The window's texts keep the language they were made in.
void MainWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
}

// Settings and recordings first; then every camera stream ends (panes, then the camera objects)
// before the device link is ended.
void MainWindow::ClearAllResource() {
    BRQCameraDirectory::Current()->SaveAppSettings();
    // The files first: no other stop may hold them up.
    QKCameraManager::GetInstance()->StopEveryRecording();
    if (m_pMainWidget != nullptr) {
        m_pMainWidget->StopAllRemoteRecordPlay();
        m_pMainWidget->StopAllVideoPlay();
        delete m_pMainWidget;
        m_pMainWidget = nullptr;
    }
    delete m_pBtnMin;
    m_pBtnMin = nullptr;
    delete m_pBtnMax;
    m_pBtnMax = nullptr;
    delete m_pBtnClose;
    m_pBtnClose = nullptr;
    delete m_pLabelTitle;
    m_pLabelTitle = nullptr;
    delete m_pLabelAppIcon;
    m_pLabelAppIcon = nullptr;
    // The program's own quit (the recordings are closed already): camera objects, their cached
    // records, then the device link.
    vantrelapp::QuitTheMainWindow(nullptr);
}
