/*
 * Runs the live video and record pages: a stack of middle pages, a stack of bottom bars that
 * changes with it, and the camera list beside them. Clicks on list rows and signals from the pane
 * grid arrive in slots here, which pass the work to the grid, the record lists or the players,
 * with cameras named by DID. m_nPageType decides what a click on a row does, and m_strSelectedDID
 * carries the chosen camera from page to page. The play-all button is set from the count of
 * playing panes, not toggled.
 */
#include "qformvideomanager.h"

#include "brqlogcategories.h"
#include "ui_qformvideomanager.h"

#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "brqdatetext.h"
#include "brqpanerules.h"
#include "camerarowsrules.h"
#include "labelfit.h"
#include "livevideorules.h"
#include "multivideowidget.h"
#include "qbrqcamera.h"
#include "qformvideoplayrighttreeitem.h"
#include "qklocalrecordlibrarycontrol.h"
#include "qklocalrecordlibrarywidget.h"
#include "qklocalrecordplayer.h"
#include "qklocalrecordplayercontrol.h"
#include "qkremoterecordlibrarycontrol.h"
#include "qkremoterecordlibrarywidget.h"
#include "qkremoterecordplayer.h"
#include "qkremoterecordplayercontrol.h"
#include "qkvideocolorcontrolwidget.h"
#include "qkvideocontrolselectallwidget.h"
#include "qkvideopresetbitcontrolwidget.h"
#include "qkvideotypecontrolwidget.h"
#include "qkvideowndswitchwidget.h"
#include "videowidget.h"

#include <QDate>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

// setLayout hands the layout to the container, and adding a widget made with a null parent makes
// it the container's child. Qt refuses a second layout on the same widget, so a container may be
// passed here only once.
QVBoxLayout* NewTightVBox(QWidget* container) {
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    container->setLayout(layout);
    return layout;
}

QHBoxLayout* NewTightHBox(QWidget* container) {
    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    container->setLayout(layout);
    return layout;
}

}  // namespace

// The order matters: ConnectAllSlots joins the local record bar to its list only if InitUI has
// created both, and ShowTheLiveStreamPage marks a button on a bar that InitUI makes. Only
// exceptions thrown as QString are caught; one of them leaves the form with the parts built so
// far.
QFormVideoManager::QFormVideoManager(QWidget* parent) : QWidget(parent) {
    try {
        ui = new Ui_QFormVideoManager;
        ui->setupUi(this);
        InitUI();
        ConnectAllSlots();
        SetTheStyleSheet();
        ShowTheLiveStreamPage();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormVideoManager::~QFormVideoManager() {
    try {
        qCDebug(lcUi) << "析构函数调用：--~QFormVideoManager()";
        // Panes stop before the grid goes, so no camera keeps streaming into a deleted pane.
        if (m_pMultiVideoWidget) m_pMultiVideoWidget->StopAllVideoPlay();
        StopAllRemoteRecordPlay();
        // Deletes the child widgets while the form is still whole, since signals they send on
        // their way out may still reach slots that use ui and the other bars. For the same reason
        // ui goes last.
        DeInitAllTheWidget();
        // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
        blockSignals(true);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
    delete ui;
    ui = nullptr;
}

// ---- construction ----

void QFormVideoManager::InitUI() {
    ui->stackedWidget_left->setCurrentIndex(StackLive);
    // The list is filled before the pane grid exists, so the loop over the panes in
    // ShowTheListedNames tests m_pMultiVideoWidget at each step.
    InitTheTreeWidgetList();
    InitTheVideoPlayerWidget();
    InitTheMiddleLocalRecordLibraryWidget();
    InitTheMiddleLocalRecordPlayerWidget();
    InitTheMiddleRemoteRecordLibraryWidget();
    InitTheMiddleRemoteRecordPlayerWidget();
    InitTheBottomWidget();
    // Layout and marked button are set as a pair here: button 0 stands for the one-pane layout, as
    // in SwithToOneWnd.
    if (m_pMultiVideoWidget) m_pMultiVideoWidget->SwitchToOneWnd();
    if (m_pVideoWndSwitchWidget) m_pVideoWndSwitchWidget->SetTheButtonSelected(0, true);
    setAttribute(Qt::WA_MouseTracking);
    ui->stackedWidget_right->setCurrentIndex(0);
    // At the page's smallest width the camera list would shrink below its rows' width and cut
    // their names and statuses; it keeps its full width and the middle gives way instead.
    ui->stackedWidget_right->setMinimumWidth(ui->stackedWidget_right->maximumWidth());
    ui->pushButton_back->hide();
    // Needs both the grid, whose playing panes it counts, and the play-all bar, so it runs after
    // both are created.
    UpdateThePlayAllButtonStatus();
}

void QFormVideoManager::InitTheVideoPlayerWidget() {
    // Like the methods for the record widgets below, this returns at once if its widget exists, so
    // a repeated call neither leaks one nor puts a second layout on the container.
    if (m_pMultiVideoWidget) return;
    m_pMultiVideoWidget = new MultiVideoWidget(nullptr);
    m_pMultiVideoWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pMultiVideoWidget->SetVideos(1, 1);
    connect(m_pMultiVideoWidget, &MultiVideoWidget::signal_SingleClickedOneWidget, this,
            &QFormVideoManager::slot_SingleClickedOneWidget);
    connect(m_pMultiVideoWidget, &MultiVideoWidget::signal_QuitTheFullScreenNotify, this,
            &QFormVideoManager::slot_ReceiveQuitTheFullScreen);
    // Passed on as the form's own signal, to which InitTheTreeWidgetList connects each new row;
    // the rows follow the panes without knowing the grid.
    connect(m_pMultiVideoWidget, &MultiVideoWidget::signal_didTheVideoPlayStatusChanged, this,
            &QFormVideoManager::signal_didTheVideoPlayStatusChanged);
    // A pane also stops by itself (its own button, the relay's time limit): the play-all button
    // follows every change.
    connect(m_pMultiVideoWidget, &MultiVideoWidget::signal_didTheVideoPlayStatusChanged, this,
            [this](bool, const QString&) { UpdateThePlayAllButtonStatus(); });
    NewTightVBox(ui->widget_oneCamera)->addWidget(m_pMultiVideoWidget);
}

void QFormVideoManager::InitTheBottomWidget() {
    if (!m_pVideoTypeControlWidget) {
        m_pVideoTypeControlWidget = new QKVideoTypeControlWidget(nullptr);
        connect(m_pVideoTypeControlWidget, &QKVideoTypeControlWidget::signal_buttonClicked, this,
                &QFormVideoManager::slot_bottomVideoTypeWidgetButtonClicked);
    }
    if (!m_pVideoWndSwitchWidget) {
        m_pVideoWndSwitchWidget = new QKVideoWndSwitchWidget(nullptr);
        connect(m_pVideoWndSwitchWidget, &QKVideoWndSwitchWidget::signal_buttonClicked, this,
                &QFormVideoManager::slot_bottomVideoWndSwitchWidgetButtonClicked);
    }
    if (!m_pVideoColorControlWidget) {
        m_pVideoColorControlWidget = new QKVideoColorControlWidget(nullptr);
        // The starting values 100 and 180 in the range 0 to 255 are set before the connections are
        // made, so anything the widget sends meanwhile does not reach the grid as a change by the
        // user.
        m_pVideoColorControlWidget->SetTheBrightnessValueRange(0, 255);
        m_pVideoColorControlWidget->SetTheContrastValueRange(0, 255);
        m_pVideoColorControlWidget->SetTheBrightnessValue(100);
        m_pVideoColorControlWidget->SetTheContrastValue(180);
        connect(m_pVideoColorControlWidget, &QKVideoColorControlWidget::signal_cameraBrightnessChanged, this,
                &QFormVideoManager::slot_cameraBrightnessChanged);
        connect(m_pVideoColorControlWidget, &QKVideoColorControlWidget::signal_cameraContrastChanged, this,
                &QFormVideoManager::slot_cameraContrastChanged);
    }
    if (!m_pVideoPresetBitControlWidget) {
        m_pVideoPresetBitControlWidget = new QKVideoPresetBitControlWidget(nullptr);
        connect(m_pVideoPresetBitControlWidget, &QKVideoPresetBitControlWidget::signal_ChoosedThePresetBit, this,
                &QFormVideoManager::slot_presetBitComboxSetPresetClicked);
        connect(m_pVideoPresetBitControlWidget, &QKVideoPresetBitControlWidget::signal_RunningThePresetBit, this,
                &QFormVideoManager::slot_presetBitComboxRunngingPresetClicked);
    }
    if (!m_pVideoControlSelectAllWidget) {
        m_pVideoControlSelectAllWidget = new QKVideoControlSelectAllWidget(nullptr);
        connect(m_pVideoControlSelectAllWidget, &QKVideoControlSelectAllWidget::signal_btnStartAllVideoClicked, this,
                &QFormVideoManager::slot_btnStartPlayAllVideoClicked);
    }

    ui->horizontalLayout_16->addWidget(m_pVideoTypeControlWidget, 0);
    ui->stackedWidget_bottom_right->setCurrentIndex(StackLive);
    // The last argument is a stretch factor: 5, 6, 6 and 1 add up to 18, so the two middle widgets
    // get about a third of the width each, as far as their size limits allow. The spacer after
    // them has no stretch factor of its own.
    ui->horizontalLayout_18->addWidget(m_pVideoWndSwitchWidget, 5);
    ui->horizontalLayout_18->addWidget(m_pVideoColorControlWidget, 6);
    ui->horizontalLayout_18->addWidget(m_pVideoPresetBitControlWidget, 6);
    ui->horizontalLayout_18->addWidget(m_pVideoControlSelectAllWidget, 1);
    ui->horizontalLayout_18->addItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Fixed));
    ui->horizontalLayout_18->setSpacing(1);

    InitTheBottomLocalRecordLibraryControlWidget();
    InitTheBottomLocalRecordPlayerControlWidget();
    InitTheBottomRemoteRecordLibraryControlWidget();
    InitTheBottomRemoteRecordPlayerControlWidget();
}

// ---- record pages ----

void QFormVideoManager::InitTheMiddleLocalRecordLibraryWidget() {
    if (m_pLocalRecordLibraryWidget) return;
    m_pLocalRecordLibraryWidget = new QKLocalRecordLibraryWidget(nullptr);
    connect(m_pLocalRecordLibraryWidget, &QKLocalRecordLibraryWidget::signal_cellDoubleClicked, this,
            &QFormVideoManager::slot_LocalVideoLibraryCellDoubleClicked);
    connect(m_pLocalRecordLibraryWidget, &QKLocalRecordLibraryWidget::signal_PlayButtonClicked, this,
            &QFormVideoManager::slot_LocalVideoLibraryPlayButtonClicked);
    NewTightVBox(ui->widget_LocalRecordLibrary)->addWidget(m_pLocalRecordLibraryWidget);
}

void QFormVideoManager::InitTheMiddleLocalRecordPlayerWidget() {
    if (m_pLocalRecordPlayer) return;
    m_pLocalRecordPlayer = new QKLocalRecordPlayer(nullptr);
    connect(m_pLocalRecordPlayer, &QKLocalRecordPlayer::signal_btnBackClicked, this,
            &QFormVideoManager::slot_LocalVideoLibraryVideoPlayWidgetBackButtonClicked);
    NewTightVBox(ui->widget_LocalRecordPlay)->addWidget(m_pLocalRecordPlayer);
}

void QFormVideoManager::InitTheMiddleRemoteRecordLibraryWidget() {
    if (m_pRemoteRecordLibraryWidget) return;
    m_pRemoteRecordLibraryWidget = new QKRemoteRecordLibraryWidget(nullptr);
    connect(m_pRemoteRecordLibraryWidget, &QKRemoteRecordLibraryWidget::signal_tableviewRowDoubleClicked, this,
            &QFormVideoManager::slot_RemoteSDCardRecordWidgetTableviewRowDoubleClicked);
    NewTightVBox(ui->widget_RemoteRecordLibrary)->addWidget(m_pRemoteRecordLibraryWidget);
}

void QFormVideoManager::InitTheMiddleRemoteRecordPlayerWidget() {
    if (m_pRemoteRecordPlayer) return;
    m_pRemoteRecordPlayer = new QKRemoteRecordPlayer(nullptr);
    connect(m_pRemoteRecordPlayer, &QKRemoteRecordPlayer::signal_btnBackClicked, this,
            &QFormVideoManager::slot_RemoteSDCardRecordPlayerBtnBackClicked);
    NewTightVBox(ui->widget_RemoteRecordPlay)->addWidget(m_pRemoteRecordPlayer);
}

void QFormVideoManager::InitTheBottomLocalRecordLibraryControlWidget() {
    if (m_pLocalRecordLibraryControl) return;
    m_pLocalRecordLibraryControl = new QKLocalRecordLibraryControl(nullptr);
    NewTightHBox(ui->widget_localRecordLibraryControl)->addWidget(m_pLocalRecordLibraryControl);
}

void QFormVideoManager::InitTheBottomLocalRecordPlayerControlWidget() {
    if (m_pLocalRecordPlayerControl) return;
    m_pLocalRecordPlayerControl = new QKLocalRecordPlayerControl(nullptr);
    NewTightHBox(ui->widget_localRecordPlayerControl)->addWidget(m_pLocalRecordPlayerControl);
}

void QFormVideoManager::InitTheBottomRemoteRecordLibraryControlWidget() {
    if (m_pRemoteRecordLibraryControl) return;
    m_pRemoteRecordLibraryControl = new QKRemoteRecordLibraryControl(nullptr);
    // The query comes through the form, not straight to the list as with the local bar, because
    // the form compares the DIDs first and turns the day text into a number.
    connect(m_pRemoteRecordLibraryControl, &QKRemoteRecordLibraryControl::signal_btnQueryClicked, this,
            &QFormVideoManager::slot_btnRemoteSDCardWidgetQueryClicked);
    NewTightHBox(ui->widget_RemoteRecordLibraryControl)->addWidget(m_pRemoteRecordLibraryControl);
}

void QFormVideoManager::InitTheBottomRemoteRecordPlayerControlWidget() {
    if (m_pRemoteRecordPlayerControl) return;
    m_pRemoteRecordPlayerControl = new QKRemoteRecordPlayerControl(nullptr);
    NewTightHBox(ui->widget_RemoteRecordPlayerControl)->addWidget(m_pRemoteRecordPlayerControl);
}

void QFormVideoManager::ConnectAllSlots() {
    connect(ui->treeWidget_cameraList, &QTreeWidget::itemClicked, this, &QFormVideoManager::slot_ListTreeItemClicked);
    connect(ui->treeWidget_cameraList, &QTreeWidget::itemDoubleClicked, this,
            &QFormVideoManager::slot_ListTreeItemDoubleClicked);
    // The local bar talks to its list directly, without a slot of this form. Both pointers must be
    // set by now, so a call before InitUI would skip these connections.
    if (m_pLocalRecordLibraryControl && m_pLocalRecordLibraryWidget) {
        QKLocalRecordLibraryControl* bar = m_pLocalRecordLibraryControl;
        QKLocalRecordLibraryWidget* library = m_pLocalRecordLibraryWidget;
        connect(bar, &QKLocalRecordLibraryControl::signal_btnDeleteClicked, library,
                &QKLocalRecordLibraryWidget::slot_LocalRecordLibraryControlBtnDeleteClicked);
        connect(bar, &QKLocalRecordLibraryControl::signal_btnFindFilesClicked, library,
                &QKLocalRecordLibraryWidget::slot_LocalRecordLibraryControlBtnFindFilesClicked);
        connect(bar, &QKLocalRecordLibraryControl::signal_btnQueryClicked, library,
                &QKLocalRecordLibraryWidget::slot_LocalRecordLibraryControlBtnQueryClicked);
        connect(bar, &QKLocalRecordLibraryControl::signal_checkboxChecked, library,
                &QKLocalRecordLibraryWidget::slot_LocalRecordLibraryControlCheckboxChecked);
        connect(bar, &QKLocalRecordLibraryControl::signal_selectedShowModeChanged, library,
                &QKLocalRecordLibraryWidget::slot_LocalRecordLibraryControlSelectedShowModeChanged);
    }
}

void QFormVideoManager::SetTheStyleSheet() {
    BRQComFun::SetWidgetCSSStyle(this, BRQComFun::GetMyAppStyleCssFileDirPath() + "/" + "video_manager.css", true);
}

// ---- destruction ----

void QFormVideoManager::DeInitAllTheWidget() {
    // Deleting a child takes it out of its parent, so Qt does not delete it a second time with the
    // form. The pointers are set to null because other methods test them before use.
    delete m_pMultiVideoWidget;
    m_pMultiVideoWidget = nullptr;
    delete m_pLocalRecordLibraryWidget;
    m_pLocalRecordLibraryWidget = nullptr;
    delete m_pLocalRecordPlayer;
    m_pLocalRecordPlayer = nullptr;
    delete m_pRemoteRecordLibraryWidget;
    m_pRemoteRecordLibraryWidget = nullptr;
    delete m_pRemoteRecordPlayer;
    m_pRemoteRecordPlayer = nullptr;
    DeInitTheBottomWidget();
}

void QFormVideoManager::DeInitTheBottomWidget() {
    delete m_pVideoTypeControlWidget;
    m_pVideoTypeControlWidget = nullptr;
    delete m_pVideoWndSwitchWidget;
    m_pVideoWndSwitchWidget = nullptr;
    delete m_pVideoColorControlWidget;
    m_pVideoColorControlWidget = nullptr;
    delete m_pVideoControlSelectAllWidget;
    m_pVideoControlSelectAllWidget = nullptr;
    delete m_pVideoPresetBitControlWidget;
    m_pVideoPresetBitControlWidget = nullptr;
    delete m_pLocalRecordLibraryControl;
    m_pLocalRecordLibraryControl = nullptr;
    delete m_pLocalRecordPlayerControl;
    m_pLocalRecordPlayerControl = nullptr;
    delete m_pRemoteRecordLibraryControl;
    m_pRemoteRecordLibraryControl = nullptr;
    delete m_pRemoteRecordPlayerControl;
    m_pRemoteRecordPlayerControl = nullptr;
}

// ---- operations of the main window ----

void QFormVideoManager::UpdateTheTreeWidgetList() {
    InitTheTreeWidgetList();
}

void QFormVideoManager::slot_dbCamerasChanged() {
    InitTheTreeWidgetList();
}

void QFormVideoManager::slot_deleteoneCameraFromDBChanged(QString sDID) {
    if (!m_pMultiVideoWidget) return;
    // A camera that is gone leaves no pane bound to it; one whose delete failed plays on.
    if (!BRQCameraDirectory::Current()->GetCameraControllerObjByID(sDID)) m_pMultiVideoWidget->ClearTheCamera(sDID);
    m_pMultiVideoWidget->UpdateAllWnd();
    UpdateThePlayAllButtonStatus();
}

void QFormVideoManager::SwithToOneWnd() {
    if (m_pMultiVideoWidget) m_pMultiVideoWidget->SwitchToOneWnd();
    if (m_pVideoWndSwitchWidget) m_pVideoWndSwitchWidget->SetTheButtonSelected(0, true);
    UpdateThePlayAllButtonStatus();
}

void QFormVideoManager::StopAllVideo() {
    if (m_pMultiVideoWidget) m_pMultiVideoWidget->StopAllVideoPlay();
}

void QFormVideoManager::StopRemoteRecordPlayAndGotoTheRecordListPage() {
    // Playback stops before its page is left, so the player does not run on behind the list.
    StopAllRemoteRecordPlay();
    ShowTheRemoteRecordLibraryPage();
}

void QFormVideoManager::StopAllRemoteRecordPlay() {
    if (m_pRemoteRecordPlayer) m_pRemoteRecordPlayer->StopPlayRemoteRecord();
}

QString QFormVideoManager::PageTitle() const {
    // Opening one of the two player pages leaves m_nPageType at its library, so the title and the
    // effect of a row click stay those of the library while a record plays.
    switch (m_nPageType) {
    case PageLocalLibrary: return tr("Local Record");
    case PageRemoteLibrary: return tr("Remote Record");
    default: return tr("Living Stream");
    }
}

void QFormVideoManager::ShowTheStacks(int middleAndBottomRight) {
    // One index drives both stacks, so their pages must stand in the same order: each Stack
    // constant selects a middle page and the bar that belongs to it.
    ui->stackedWidget_left->setCurrentIndex(middleAndBottomRight);
    ui->stackedWidget_bottom_right->setCurrentIndex(middleAndBottomRight);
}

// The page type follows the shown page, so that a row click acts on the page the user sees.
void QFormVideoManager::ShowTheLiveStreamPage() {
    m_nPageType = PageLive;
    ShowTheStacks(StackLive);
    ui->stackedWidget_bottom_left->setCurrentIndex(0);
    if (m_pVideoTypeControlWidget) m_pVideoTypeControlWidget->SetTheButtonBeingSelected(0, true);
    ui->label_videoPlayerInfo1->setText(PageTitle());
}

void QFormVideoManager::ShowTheLocalRecordLibraryPage() {
    m_nPageType = PageLocalLibrary;
    ShowTheStacks(StackLocalLibrary);
    if (m_pVideoTypeControlWidget) m_pVideoTypeControlWidget->SetTheButtonBeingSelected(1, true);
    ui->label_videoPlayerInfo1->setText(PageTitle());
    // The bar gets the DID here but the list does not. Callers that want other files shown set the
    // list's DID and call UpdateTheTableWidget themselves, and the way back from the player leaves
    // the list as it was.
    if (m_pLocalRecordLibraryControl) m_pLocalRecordLibraryControl->SetTheDID(m_strSelectedDID);
}

void QFormVideoManager::ShowTheRemoteRecordLibraryPage() {
    m_nPageType = PageRemoteLibrary;
    ShowTheStacks(StackRemoteLibrary);
    if (m_pVideoTypeControlWidget) m_pVideoTypeControlWidget->SetTheButtonBeingSelected(2, true);
    ui->label_videoPlayerInfo1->setText(PageTitle());
    if (m_pRemoteRecordLibraryWidget) m_pRemoteRecordLibraryWidget->SetTheDID(m_strSelectedDID);
}

void QFormVideoManager::slot_gotoTheLocalRecordPage(QString sDID) {
    qCDebug(lcUi) << "QFormVideoManager::slot_gotoTheLocalRecordPage()";
    ShowTheLocalRecordLibraryPage();
    // The camera chosen elsewhere becomes the selected one, so the type bar shows it again.
    if (!sDID.isEmpty()) m_strSelectedDID = sDID;
    if (m_pLocalRecordLibraryWidget) {
        m_pLocalRecordLibraryWidget->SetTheDID(sDID);
        m_pLocalRecordLibraryWidget->UpdateTheTableWidget();
    }
    // ShowTheLocalRecordLibraryPage has already given the bar the camera selected before, so it is
    // overwritten here. An empty sDID leaves m_strSelectedDID alone but still goes to the list and
    // the bar.
    if (m_pLocalRecordLibraryControl) m_pLocalRecordLibraryControl->SetTheDID(sDID);
}

void QFormVideoManager::slot_loadAllTheLocalRecordImageFiles(QString sDID) {
    // Changes the files listed but not the page, unlike slot_gotoTheLocalRecordPage; clicks on
    // camera rows use it while the local page is already open.
    if (m_pLocalRecordLibraryWidget) {
        m_pLocalRecordLibraryWidget->SetTheDID(sDID);
        m_pLocalRecordLibraryWidget->UpdateTheTableWidget();
    }
    if (m_pLocalRecordLibraryControl) m_pLocalRecordLibraryControl->SetTheDID(sDID);
}

void QFormVideoManager::slot_gotoTheRemoteSDCardRecordPage(QString sDID) {
    Q_UNUSED(sDID)
    ShowTheRemoteRecordLibraryPage();
}

void QFormVideoManager::slot_loadAllTheRemoteSDCardRecordFiles(QString sDID) {
    Q_UNUSED(sDID)
}

void QFormVideoManager::slot_GetTheRemoteSDCardItemsByDefaultCondition(QString sDID) {
    if (!m_pRemoteRecordLibraryWidget) return;
    if (m_pRemoteRecordLibraryWidget->GetTheDID() != sDID) m_pRemoteRecordLibraryWidget->SetTheDID(sDID);
    // Today's date and type 0 are the fallback for a form without the remote bar; with it, the
    // type and day it holds are used. toInt gives 0 for a text that is not a plain number.
    QString date = brq::CardDayText(QDate::currentDate());
    int recordType = 0;
    if (m_pRemoteRecordLibraryControl) {
        recordType = m_pRemoteRecordLibraryControl->m_nRecordType;
        date = m_pRemoteRecordLibraryControl->m_strDate;
    }
    m_pRemoteRecordLibraryWidget->GetAllRemoteRecordFilesInOneDay2(date.toInt(nullptr, 10), recordType, 0, 0);
}

void QFormVideoManager::slot_btnRemoteSDCardWidgetQueryClicked(QString sDID, int nRecordType, QString sYearMonthDay) {
    qCDebug(lcUi) << "QFormVideoManager::slot_btnRemoteSDCardWidgetQueryClicked() sDID=" << sDID
                  << "recordType:" << nRecordType << "yearMonthDay=" << sYearMonthDay;
    if (!m_pRemoteRecordLibraryWidget) return;
    // The bar has no DID of its own: the list refuses the empty one and keeps its camera.
    if (m_pRemoteRecordLibraryWidget->GetTheDID() != sDID) m_pRemoteRecordLibraryWidget->SetTheDID(sDID);
    m_pRemoteRecordLibraryWidget->GetAllRemoteRecordFilesInOneDay2(sYearMonthDay.toInt(nullptr, 10), nRecordType, 0, 0);
}

void QFormVideoManager::slot_RemoteSDCardRecordWidgetTableviewRowDoubleClicked(int nSelectRow, QString sDID,
                                                                               QList<REC_FILE_INFO> listAllRecFile) {
    qCDebug(lcUi) << "QFormVideoManager::slot_RemoteSDCardRecordWidgetTableviewRowDoubleClicked()";
    if (!m_pRemoteRecordPlayer) return;
    // The list only sends rows it holds; anything else plays nothing.
    if (nSelectRow < 0 || nSelectRow >= listAllRecFile.size()) return;
    // listAllRecFile is this slot's own copy, so the reference holds until the slot returns. The
    // player gets the camera, list, row, path and length first, and the request to play goes out
    // after them.
    const REC_FILE_INFO& entry = listAllRecFile.at(nSelectRow);
    m_pRemoteRecordPlayer->SetTheDID(sDID);
    m_pRemoteRecordPlayer->SetTheRecordFileList(listAllRecFile);
    m_pRemoteRecordPlayer->SetTheSelectedIndex(nSelectRow);
    m_pRemoteRecordPlayer->SetTheSelectedFilePath(BRQRecFilePath(entry));
    m_pRemoteRecordPlayer->SetTheSelectedFileTimeLength(entry.nTimeLenSec);
    m_pRemoteRecordPlayer->SendStartPlayRemoteRecordRequest();
    ShowTheStacks(StackRemotePlayer);
}

void QFormVideoManager::slot_RemoteSDCardRecordPlayerBtnBackClicked() {
    // The player stops its playback itself right after this.
    ShowTheRemoteRecordLibraryPage();
}

void QFormVideoManager::slot_LocalVideoLibraryPlayButtonClicked(const QFileInfo& fileInfo) {
    // Only the last suffix counts, in upper or lower case: clip.MP4 plays, while clip.mp4.jpg has
    // the suffix jpg and leaves the list on show.
    if (fileInfo.suffix().compare(QLatin1String("mp4"), Qt::CaseInsensitive) != 0 || !m_pLocalRecordPlayer) return;
    m_pLocalRecordPlayer->stop();
    m_pLocalRecordPlayer->setTheFilePath(fileInfo.absoluteFilePath());
    m_pLocalRecordPlayer->setTheFileName(fileInfo.fileName());
    m_pLocalRecordPlayer->play();
    ShowTheStacks(StackLocalPlayer);
}

void QFormVideoManager::slot_LocalVideoLibraryVideoPlayWidgetBackButtonClicked() {
    ShowTheLocalRecordLibraryPage();
}

void QFormVideoManager::slot_LocalVideoLibraryCellDoubleClicked(const QFileInfo& fileInfo) {
    Q_UNUSED(fileInfo)
}

void QFormVideoManager::slot_bottomVideoTypeWidgetButtonClicked(int index) {
    // The bar's index is used as a page type without a mapping, so PageLive, PageLocalLibrary and
    // PageRemoteLibrary must equal the buttons 0, 1 and 2 that the show methods mark.
    m_nPageType = index;
    switch (index) {
    case PageRemoteLibrary:
        ShowTheRemoteRecordLibraryPage();
        slot_GetTheRemoteSDCardItemsByDefaultCondition(m_strSelectedDID);
        break;
    case PageLocalLibrary:
        ShowTheLocalRecordLibraryPage();
        if (m_pLocalRecordLibraryWidget) {
            m_pLocalRecordLibraryWidget->SetTheDID(m_strSelectedDID);
            m_pLocalRecordLibraryWidget->UpdateTheTableWidget();
        }
        break;
    case PageLive: ShowTheLiveStreamPage(); break;
    default: break;
    }
}

// ---- camera list ----

void QFormVideoManager::InitTheTreeWidgetList() {
    // Brings the list in line with the directory by difference. keep has one entry for each
    // camera: the old row to reuse, or -1 for a new row. With rows A, B, C and cameras A, C, D it
    // is 0, 2, -1: row B is not in it and is deleted, A and C close up, and a run of length 1 puts
    // D at position 2. Nothing here moves a row, so the rows kept must come back in rising order.
    QTreeWidget* list = ui->treeWidget_cameraList;
    const QList<CKCameraInfoObj> cameras = BRQCameraDirectory::Current()->GetAllCamera();
    // A row whose camera is unchanged keeps showing it: each add, delete or rename of one camera
    // makes or removes one row, and showing the page makes none, however many are listed.
    QList<QTreeWidgetItem*> items;
    QList<CKCameraInfoObj> shown;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        items.append(list->topLevelItem(i));
        // A row without its widget enters as an empty CKCameraInfoObj, so that shown and items
        // keep the same indices.
        const auto* row = qobject_cast<QFormVideoPlayRightTreeItem*>(list->itemWidget(items.last(), 0));
        shown.append(row != nullptr ? row->m_cameraInfo : CKCameraInfoObj());
    }
    const QVector<int> keep = camerarows::RowsToKeep(shown, cameras);
    QVector<bool> kept(items.size(), false);
    for (int row : keep)
        if (row >= 0) kept[row] = true;
    // A false in kept is a row to delete and a -1 in keep a row to add. With neither, the
    // selection, the current row and the scroll position are left untouched.
    const bool rowsChange = kept.contains(false) || keep.contains(-1);
    // The row the user chose and where the list stands stay through the rebuild. No row is current
    // while rows go: the list would make the next row current, highlight it and scroll to it.
    QString chosen;
    // A row can be current without being selected, for example after its selection was cleared;
    // only a row that is both counts as chosen.
    if (QTreeWidgetItem* current = list->currentItem(); current != nullptr && current->isSelected()) {
        const auto* row = qobject_cast<QFormVideoPlayRightTreeItem*>(list->itemWidget(current, 0));
        if (row != nullptr) chosen = row->m_cameraInfo.m_strDID;
    }
    const int scrolled = list->verticalScrollBar()->value();
    if (rowsChange) list->selectionModel()->clear();
    // The list lets a removed row go once control is back in the event loop: a row's own menu
    // choice may be what rebuilds the list.
    for (int i = items.size() - 1; i >= 0; --i)
        if (!kept.at(i)) delete items.at(i);
    // Each run of new rows goes into the list at once: a list on show lays out all its rows again
    // at each insertion.
    for (const camerarows::Run& run : camerarows::NewRuns(keep)) {
        QList<QTreeWidgetItem*> added;
        for (int i = 0; i < run.count; ++i) {
            auto* item = new QTreeWidgetItem(QTreeWidgetItem::Type);
            item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
            added.append(item);
        }
        list->insertTopLevelItems(run.first, added);
        // setItemWidget works only on an item already in the list, so the widgets follow the
        // insertion in a second loop. The list then owns them.
        for (int i = 0; i < run.count; ++i) {
            auto* row = new QFormVideoPlayRightTreeItem(cameras.at(run.first + i), nullptr);
            // Only new rows are connected; kept rows still have their connections, and a second
            // one would run the slot twice for each change. Qt drops a row's connections when the
            // row is destroyed.
            connect(this, &QFormVideoManager::signal_didTheVideoPlayStatusChanged, row,
                    &QFormVideoPlayRightTreeItem::slot_didTheVideoPlayStatusChanged);
            connect(row, &QFormVideoPlayRightTreeItem::signal_btnPlayMenuClicked, this,
                    &QFormVideoManager::slot_rightTreeCellBtnPlayMenuClicked);
            list->setItemWidget(added.at(i), 0, row);
        }
    }
    if (rowsChange) {
        // The chosen camera's row is marked again, without a scroll to it now or when the page
        // shows again.
        const livevideo::Kept row = livevideo::KeptAfterListing(cameras, chosen);
        if (row.row >= 0) {
            const bool autoScroll = list->hasAutoScroll();
            list->setAutoScroll(false);
            // The list now mirrors cameras, so the camera's index is also its row's. The saved
            // auto scroll setting is put back afterwards, not simply switched on.
            list->setCurrentItem(list->topLevelItem(row.row));
            list->setAutoScroll(autoScroll);
        }
        // A list on show is laid out now and stands where it stood (a row gone at its end would have
        // moved it); a hidden one keeps its place and is laid out once it shows.
        if (list->isVisible()) {
            list->doItemsLayout();
            // setValue is clamped to the scroll range, which the layout has just brought up to
            // date. If too few rows are left for the old value, the list stands at its new end.
            list->verticalScrollBar()->setValue(scrolled);
        }
    }
    m_listDID.clear();
    // Kept in the order of the list, because the play-all button hands these DIDs to the grid.
    for (const CKCameraInfoObj& info : cameras) m_listDID.append(info.m_strDID);
    ShowTheListedNames(cameras);
}

void QFormVideoManager::ShowTheListedNames(const QList<CKCameraInfoObj>& cameras) {
    // A deleted camera is chosen no more; a renamed one keeps its place under its new name.
    m_strSelectedDID = livevideo::KeptAfterListing(cameras, m_strSelectedDID).did;
    const livevideo::Kept named = livevideo::KeptAfterListing(cameras, m_strCameraNameDID);
    // The label is set again only if the DID or the name differs, so an unchanged listing does not
    // touch it.
    if (named.did != m_strCameraNameDID || named.name != m_strCameraName) ShowTheCameraName(named.did, named.name);
    // Every pane bound to a camera shows its name as listed now.
    for (int i = 0; m_pMultiVideoWidget && i < 9; ++i) {
        // The loop covers the nine panes of the largest layout, also those out of view in a
        // smaller one, since a hidden pane may still be bound to a camera and can come back into
        // view.
        VideoWidget* pane = m_pMultiVideoWidget->Pane(i);
        if (pane && !pane->GetDID().isEmpty())
            pane->UpdateTheCameraName(livevideo::KeptAfterListing(cameras, pane->GetDID()).name);
    }
}

void QFormVideoManager::slot_ListTreeItemClicked(QTreeWidgetItem* item, int column) {
    auto* row = qobject_cast<QFormVideoPlayRightTreeItem*>(ui->treeWidget_cameraList->itemWidget(item, column));
    if (!row) return;
    // Set whichever page is open, so that a later change to a record page opens it for this
    // camera. A click in a column without a row widget has returned above.
    m_strSelectedDID = row->m_cameraInfo.m_strDID;
    ShowTheCameraName(row->m_cameraInfo.m_strDID, row->m_cameraInfo.m_strDeviceName);
    switch (m_nPageType) {
    case PageRemoteLibrary:
        if (m_pRemoteRecordLibraryWidget) m_pRemoteRecordLibraryWidget->SetTheDID(m_strSelectedDID);
        slot_GetTheRemoteSDCardItemsByDefaultCondition(m_strSelectedDID);
        break;
    case PageLocalLibrary: slot_loadAllTheLocalRecordImageFiles(m_strSelectedDID); break;
    case PageLive:
        ui->label_videoPlayerInfo1->setText(tr("Living Stream"));
        row->update();
        break;
    default: break;
    }
}

void QFormVideoManager::slot_ListTreeItemDoubleClicked(QTreeWidgetItem* item, int column) {
    QPointer<QFormVideoPlayRightTreeItem> row =
        qobject_cast<QFormVideoPlayRightTreeItem*>(ui->treeWidget_cameraList->itemWidget(item, column));
    if (!row) return;
    m_strSelectedDID = row->m_cameraInfo.m_strDID;
    ShowTheCameraName(row->m_cameraInfo.m_strDID, row->m_cameraInfo.m_strDeviceName);
    switch (m_nPageType) {
    // The first click of the pair has already sent itemClicked, whose slot made the query; a query
    // here would only repeat it.
    case PageRemoteLibrary:
        // No query on a double click.
        if (m_pRemoteRecordLibraryWidget) m_pRemoteRecordLibraryWidget->SetTheDID(m_strSelectedDID);
        break;
    case PageLocalLibrary: slot_loadAllTheLocalRecordImageFiles(m_strSelectedDID); break;
    case PageLive: {
        ui->label_videoPlayerInfo1->setText(tr("Living Stream"));
        // A copy, because PlayingTheVideo takes its DID by reference and a message box inside it
        // lets the list be rebuilt, which may change or clear m_strSelectedDID in the middle of
        // the start.
        const QString did = m_strSelectedDID;
        PlayingTheVideo(did);
        // A message box inside the start runs the event loop; the list may have been rebuilt.
        if (row) row->update();
        break;
    }
    default: break;
    }
}

void QFormVideoManager::slot_rightTreeCellBtnPlayMenuClicked(bool bPlay, QString sDID, void* pUser) {
    qCDebug(lcUi) << "QFormVideoManager::slot_rightTreeCellBtnPlayMenuClicked() bPlay=" << (bPlay ? "true" : "false");
    // The result says whether the camera plays now, so the stop branch is negated: a stop that
    // worked gives false, one that failed gives true and leaves the row marked as playing.
    const bool result = bPlay ? PlayingTheVideo(sDID) : !StopTheVideo(sDID);
    // pUser names the row; it is looked up among the live rows after the start, because a box
    // shown by the start runs the event loop, in which the list may have been rebuilt.
    if (QFormVideoPlayRightTreeItem* row = RowOf(pUser)) row->ChangeThePlayMenuStatus(result);
}

QFormVideoPlayRightTreeItem* QFormVideoManager::RowOf(const void* pUser) const {
    if (!pUser) return nullptr;
    QTreeWidget* tree = ui->treeWidget_cameraList;
    // pUser is compared with the widgets of the rows now in the list and is itself never
    // dereferenced, so it may point to a row deleted meanwhile.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QWidget* widget = tree->itemWidget(tree->topLevelItem(i), 0);
        if (widget && static_cast<const void*>(widget) == pUser)
            return qobject_cast<QFormVideoPlayRightTreeItem*>(widget);
    }
    return nullptr;
}

// ---- live start and stop ----

bool QFormVideoManager::PlayingTheVideo(const QString& sDID) {
    // Returns true if the camera plays, whether started now or before, and false otherwise; the
    // row's menu is set from this. A camera already streaming is dealt with first, then the state
    // of its connection; only after that are a pane and a layout picked and the video started.
    if (!m_pMultiVideoWidget) return false;
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(sDID);
    if (!camera) return false;
    if (camera->GetVideoStatus() == BRQ_MEDIA_STATUS_RUNNING) {
        // A pane that plays it but is out of view comes into view; otherwise the user is told.
        const int pane = m_pMultiVideoWidget->PaneOfPlayingCamera(sDID);
        if (livevideo::RevealsThePlayingPane(pane, m_pMultiVideoWidget->IsPaneInView(pane))) {
            m_pMultiVideoWidget->ShowPane(pane);
            MarkTheShownLayout();
            ShowTheCameraName(sDID, camera->GetCameraName());
            UpdateThePlayAllButtonStatus();
            return true;
        }
        QMessageBox::about(nullptr, tr("Tips"), tr("The Camera is playing, please try another!"));
        return true;
    }
    // Only Proceed goes on to pick a pane. After a reconnect the method returns false without
    // waiting for the connection, and nothing in it takes up the start later.
    switch (livevideo::StartActionForStatus(camera->GetCameraConnectStatus())) {
    case livevideo::StartAction::Reconnect:
        camera->DisconnectToDevice();
        camera->ConnectToDevice();
        return false;
    case livevideo::StartAction::Ignore: return false;
    case livevideo::StartAction::Proceed: break;
    }

    // The choice rests on the panes in use, the number on show and the layout the user last
    // picked. With two rows of two columns the second value is 4. The answer can be a refusal, a
    // layout to switch to, or neither, which keeps the present layout.
    const livevideo::StartPlace place =
        livevideo::PlaceOfStart(m_pMultiVideoWidget->BusyPanes(),
                                m_pMultiVideoWidget->GetRows() * m_pMultiVideoWidget->GetColumns(), m_nChosenPaneCount);
    switch (place.layout) {
    case livevideo::Layout::Refuse:
        QMessageBox::about(nullptr, tr("Tips"),
                           tr("There no play window leave, you should turn off one video before you start anohter!"));
        return false;
    case livevideo::Layout::One: m_pMultiVideoWidget->SwitchToOneWnd(); break;
    case livevideo::Layout::Four: m_pMultiVideoWidget->SwicthToFourWnd(); break;
    case livevideo::Layout::Nine: m_pMultiVideoWidget->SwitchToNineWnd(); break;
    default: break;
    }
    // The layout has been switched before this, because place.pane was chosen together with that
    // layout.
    const bool started = m_pMultiVideoWidget->StartVideoPlayInPane(place.pane, sDID);
    // Marked before the result is tested, since the layout may have changed even if the start
    // failed.
    MarkTheShownLayout();
    if (!started) return false;
    ShowTheCameraName(sDID, camera->GetCameraName());
    UpdateThePlayAllButtonStatus();
    return true;
}

bool QFormVideoManager::StopTheVideo(const QString& sDID) {
    qCDebug(lcUi) << "QFormVideoManager::StopTheVideo() did=" << sDID;
    if (!m_pMultiVideoWidget) return false;
    // If the grid reports that nothing was stopped, the play-all button is left alone and the
    // caller gets false.
    if (!m_pMultiVideoWidget->StopVideoPlay(sDID)) return false;
    UpdateThePlayAllButtonStatus();
    return true;
}

void QFormVideoManager::UpdateThePlayAllButtonStatus() {
    const int playing = m_pMultiVideoWidget ? m_pMultiVideoWidget->GetCurrentPlayingWndNum() : 0;
    // One playing pane is enough: with 1 of 9 panes playing, the next press stops it rather than
    // starting the other 8.
    m_bPlayAll = playing > 0;
    if (m_pVideoControlSelectAllWidget) m_pVideoControlSelectAllWidget->SetTheStartAllButtonStyle(!m_bPlayAll);
}

void QFormVideoManager::slot_btnStartPlayAllVideoClicked() {
    if (!m_pMultiVideoWidget) return;
    // m_bPlayAll holds what the last count of playing panes found, and it decides the direction:
    // stop everything, or start the cameras of m_listDID.
    if (m_bPlayAll) {
        m_pMultiVideoWidget->StopAllVideoPlay();
    } else if (m_pMultiVideoWidget->StartAllVideoPlay(m_listDID)) {
        // The grid lays itself out by the cameras it plays, not by those listed.
        MarkTheShownLayout();
    }
    // What the panes do now, not a flip: nothing started leaves "play all".
    UpdateThePlayAllButtonStatus();
}

void QFormVideoManager::MarkTheShownLayout() {
    // Nothing is marked while the grid fills the screen; leaving it comes through
    // slot_ReceiveQuitTheFullScreen, which sees to the button then.
    if (!m_pMultiVideoWidget || !m_pVideoWndSwitchWidget || m_pMultiVideoWidget->isFullScreen()) return;
    // The button follows from rows times columns: 1 by 1 is 1 pane, 2 by 2 is 4 and 3 by 3 is 9.
    m_pVideoWndSwitchWidget->SetTheButtonSelected(
        brqpane::LayoutButtonIndexForPaneCount(m_pMultiVideoWidget->GetRows() * m_pMultiVideoWidget->GetColumns()),
        true);
}

int QFormVideoManager::markedLayoutButton() const {
    return m_pVideoWndSwitchWidget ? m_pVideoWndSwitchWidget->SelectedButton() : -1;
}

// ---- bottom bar ----

void QFormVideoManager::slot_bottomVideoWndSwitchWidgetButtonClicked(int index) {
    const livevideo::LayoutChoice choice = livevideo::LayoutChoiceForButton(index);
    if (m_pMultiVideoWidget) {
        switch (choice.layout) {
        case livevideo::Layout::One: m_pMultiVideoWidget->SwitchToOneWnd(); break;
        case livevideo::Layout::Four: m_pMultiVideoWidget->SwicthToFourWnd(); break;
        case livevideo::Layout::Nine: m_pMultiVideoWidget->SwitchToNineWnd(); break;
        case livevideo::Layout::FullScreen: m_pMultiVideoWidget->OnClickedFullScreen(); break;
        default: break;
        }
    }
    // A negative button leaves the mark as it is, and a pane count of 0 leaves m_nChosenPaneCount
    // as it is. That count is the user's own choice, which PlayingTheVideo hands to PlaceOfStart;
    // layouts switched by a start do not change it.
    if (choice.button >= 0 && m_pVideoWndSwitchWidget)
        m_pVideoWndSwitchWidget->SetTheButtonSelected(choice.button, true);
    if (choice.chosenPaneCount > 0) m_nChosenPaneCount = choice.chosenPaneCount;
    // The panes on show have changed.
    UpdateThePlayAllButtonStatus();
}

void QFormVideoManager::slot_ReceiveQuitTheFullScreen(int nWndNum) {
    // Leaving full screen is treated as a click on a layout button, so the layout, the mark, the
    // user's choice and the play-all button are all handled on the one path.
    slot_bottomVideoWndSwitchWidgetButtonClicked(livevideo::ButtonAfterFullScreen(nWndNum));
}

void QFormVideoManager::slot_cameraBrightnessChanged(int nValue) {
    if (!m_pMultiVideoWidget) return;
    // The grid is given only the value and no DID, so which pane it applies to is the grid's
    // matter, not that of the row selected in the list. The same holds for contrast and presets.
    m_pMultiVideoWidget->SetBrightness(nValue);
    qCDebug(lcUi) << "QFormVideoManager::slot_cameraBrightnessChanged()"
                  << "set the brightness=" << nValue;
}

void QFormVideoManager::slot_cameraContrastChanged(int nValue) {
    if (!m_pMultiVideoWidget) return;
    m_pMultiVideoWidget->SetContrast(nValue);
    qCDebug(lcUi) << "QFormVideoManager::slot_cameraContrastChanged()"
                  << "set the contrast=" << nValue;
}

void QFormVideoManager::slot_presetBitComboxSetPresetClicked(int nPresetBitNum) {
    if (!m_pMultiVideoWidget) return;
    m_pMultiVideoWidget->SetPresetBit(nPresetBitNum);
    qCDebug(lcUi) << "QFormVideoManager::slot_presetBitComboxSetPresetClicked()"
                  << "设置 the bresetbit=" << nPresetBitNum;
}

void QFormVideoManager::slot_presetBitComboxRunngingPresetClicked(int nPresetBitNum) {
    if (!m_pMultiVideoWidget) return;
    m_pMultiVideoWidget->RunPresetBit(nPresetBitNum);
    qCDebug(lcUi) << "QFormVideoManager::slot_presetBitComboxRunngingPresetClicked()"
                  << "调用 the bresetbit=" << nPresetBitNum;
}

void QFormVideoManager::slot_SingleClickedOneWidget(int nIndex, QString sDID, QString sCameraName) {
    emit signal_SingleClickedOneWidget(nIndex, sDID, sCameraName);
    ShowTheCameraName(sDID, sCameraName);
    // The colour bar takes over the values of the clicked pane's camera, so the next change starts
    // from what that camera has.
    slot_SetTheCameraParamValues(sDID);
}

void QFormVideoManager::slot_SetTheCameraParamValues(QString sDID) {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(sDID);
    // If no camera has this DID, the bar keeps the values it shows.
    if (!camera || !m_pVideoColorControlWidget) return;
    m_pVideoColorControlWidget->SetTheBrightnessValue(camera->GetCameraBrightness());
    m_pVideoColorControlWidget->SetTheContrastValue(camera->GetCameraContrast());
}

// The name takes the room the top row leaves (its layout stretches it, never its text): a name
// wider than that ends in an ellipsis within the page, whole in its tooltip, again at each change
// of the width. The page keeps the whole name; the label's text may be shortened.
void QFormVideoManager::ShowTheCameraName(const QString& sDID, const QString& sName) {
    // The DID is kept with the name so that ShowTheListedNames can find the camera again after a
    // rename or a deletion.
    m_strCameraNameDID = sDID;
    m_strCameraName = sName;
    labelfit::ShowElided(ui->label_videoPlayerInfo2, sName);
}

void QFormVideoManager::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        // The form's texts are empty: the page title is set again in the new language, and the
        // camera name (no translation) stays.
        ui->retranslateUi(this);
        ui->label_videoPlayerInfo1->setText(PageTitle());
        ShowTheCameraName(m_strCameraNameDID, m_strCameraName);
    }
    // Passed on for every event type, the language change included, so that QWidget still does its
    // own part.
    QWidget::changeEvent(e);
}
