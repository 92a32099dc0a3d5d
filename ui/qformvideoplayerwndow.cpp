/*
 * Shows one camera's live picture in a widget, with a name label and a button bar laid over it,
 * and passes the user's commands on to the camera. SetDID binds the window: it looks the camera up
 * in the directory and connects it, and until that has succeeded the start, stop and move calls
 * return false. Frames arrive on the camera's worker, where a shared relay copies them;
 * slot_FramePosted then fetches the picture and sends it through signal_ReceivedOneFrameImage to
 * SetVideoImage. Bar clicks reach slot_buttonClicked, which picks start or stop from four flags
 * that change only when the camera accepts the call. The bar and the label can be deleted early,
 * so code that uses them tests their pointers first.
 */
#include "qformvideoplayerwndow.h"
#include "ui_qformvideoplayerwndow.h"

#include "brqcameradirectory.h"
#include "brqdirectonly.h"
#include "brqlogcategories.h"
#include "playerframerelay.h"
#include "playerwndrules.h"
#include "qbrqcamera.h"
#include "qformplayerwndmenu.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPixmap>

namespace {

// Relative to the process's current folder; made when missing.
const char kRecordFolder[] = "H:录像测试文件";
// A new file every 30 minutes.
const long kRecordSegmentMs = 1800000;

}  // namespace

QFormVideoPlayerWndow::QFormVideoPlayerWndow(QWidget* parent) : QWidget(parent) {
    ui = new Ui::QFormVideoPlayerWndow;
    try {
        ui->setupUi(this);
        // The bar keeps its width and lies centred: a window narrower than the bar would cut its
        // outer buttons, the play button first.
        setMinimumWidth(playerwnd::kBarWidth);
        // Must come before the label and the bar are made: both Init methods create their widget
        // only when the pointer is null, and running this afterwards would lose the pointers to
        // live children.
        InitData();
        InitTheCameraNameLabel();
        InitThePlayMenu();
        // The bar starts hidden and appears when the pointer enters the window.
        HideMenu();
        ConnectAllSlots();
    } catch (const QString& e) {
        // Only exceptions thrown as QString stop here; other types pass on to the caller.
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormVideoPlayerWndow::~QFormVideoPlayerWndow() {
    try {
        qCDebug(lcUi) << "析构函数调用：--~QFormVideoPlayerWndow()";
        // No picture may reach the window once it starts going.
        DropCameraConnections();
        // Deletes the bar and the label while the window is still whole. A deleted child leaves
        // its parent's list, so the QWidget destructor does not delete it a second time.
        UnInitThePlayMenu();
        DeInitTheCameaNameLabel();
        // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
        blockSignals(true);
    } catch (const QString& e) {
        // A destructor is noexcept by default, so a QString leaving it would end the program.
        qCDebug(lcUi) << "Exception: " << e;
    }
    // Frees only the struct of pointers; the form's widgets are children of the window and go with
    // the QWidget destructor.
    delete ui;
    ui = nullptr;
}

// Sets the members to the unbound, idle state without telling a camera anything or deleting a
// widget, so it suits only a window that holds neither. The DID, the relay and the stored frame
// connections are not touched.
void QFormVideoPlayerWndow::InitData() {
    m_pCameraController = nullptr;
    m_pPlayMenu = nullptr;
    m_pCameraNameLabel = nullptr;
    m_bVideoPlaying = false;
    m_bAudioPlaying = false;
    m_bTalking = false;
    m_bVideoRecording = false;
    m_strVideoRecordDir = QString::fromUtf8(kRecordFolder);
}

// Can be called again: an existing label is left alone and an existing bar is only put back in its
// place and hidden. After ClearAllResource it makes both anew, the label without text until SetDID
// or SetCameraName fills it.
void QFormVideoPlayerWndow::InitUI() {
    InitTheCameraNameLabel();
    InitThePlayMenu();
    HideMenu();
}

void QFormVideoPlayerWndow::ConnectAllSlots() {
    // The window listens to its own signal, so the different frame paths share one way to the
    // screen. The unique flag keeps a second call from showing a picture twice.
    connect(this, &QFormVideoPlayerWndow::signal_ReceivedOneFrameImage, this,
            &QFormVideoPlayerWndow::slot_ReceiveOneFrameImage, Qt::UniqueConnection);
}

void QFormVideoPlayerWndow::refreshTheUI() {}

// ---------------------------------------------------------------- binding

void QFormVideoPlayerWndow::DropCameraConnections() {
    // The frame lambdas hold their own references to the relay, so reset gives up only the
    // window's share. Detach therefore has to come first, while the window can still reach the
    // relay.
    if (m_pFrameRelay) {
        m_pFrameRelay->Detach();
        m_pFrameRelay.reset();
    }
    // These connections lead to lambdas, not to slots of the window, so they are ended through the
    // handles kept when they were made.
    for (const QMetaObject::Connection& c : qAsConst(m_listFrameConnections)) QObject::disconnect(c);
    m_listFrameConnections.clear();
    // Ends whatever else runs from this camera to this window, whichever signal or slot it uses. A
    // connection made elsewhere between the two goes as well.
    if (m_pCameraController) QObject::disconnect(m_pCameraController.data(), nullptr, this, nullptr);
}

// Binds the window to another camera. An empty DID changes nothing and keeps the present binding;
// a DID the directory does not know drops the old camera and leaves the window without one.
void QFormVideoPlayerWndow::SetDID(const QString& DID) {
    if (DID.isEmpty()) return;
    // Has to run before the controller pointer is replaced, because it needs the old camera to
    // disconnect from it.
    DropCameraConnections();
    // Set before ConnectTheCamera, which hands this DID to the new relay.
    m_strCameraDID = DID;
    m_pCameraController = BRQCameraDirectory::Current()->GetCameraControllerObjByID(DID);
    if (!m_pCameraController) return;
    ConnectTheCamera(m_pCameraController.data());
    const CKCameraInfoObj info = BRQCameraDirectory::Current()->SelectCameraInfo(DID);
    if (m_pCameraNameLabel != nullptr) m_pCameraNameLabel->setText(info.m_strDeviceName);
}

void QFormVideoPlayerWndow::ConnectTheCamera(QBRQCamera* camera) {
    // Combining the two values yields an integer, hence the cast. Auto delivers directly or
    // through the event loop, depending on the thread that emits; unique refuses a second
    // identical connection. Qt cannot recognise equal lambdas, so the frame connections below are
    // tracked by handle instead.
    const auto unique = static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::UniqueConnection);
    connect(camera, &QBRQCamera::signal_DeviceStatusChanged, this, &QFormVideoPlayerWndow::slot_DeviceStatusChanged,
            unique);
    connect(camera, &QBRQCamera::signal_GetTheTalkStatusSucceed, this,
            &QFormVideoPlayerWndow::slot_GetTheTalkStatusSucceed, unique);
    connect(camera, &QBRQCamera::signal_SetAlarmInfoFinished, this, &QFormVideoPlayerWndow::slot_SetAlarmInfoFinished,
            unique);
    connect(camera, &QBRQCamera::signal_SetCameraParamsFinished, this,
            &QFormVideoPlayerWndow::slot_SetCameraParamsFinished, unique);
    connect(camera, &QBRQCamera::signal_SetDateTimeFinished, this, &QFormVideoPlayerWndow::slot_SetDateTimeFinished,
            unique);
    connect(camera, &QBRQCamera::signal_SetDeviceCurrentWifiFinished, this,
            &QFormVideoPlayerWndow::slot_SetDeviceCurrentWifiFinished, unique);
    connect(camera, &QBRQCamera::signal_SetEmailInfoFinished, this, &QFormVideoPlayerWndow::slot_SetEmailInfoFinished,
            unique);
    connect(camera, &QBRQCamera::signal_SetFTPInfoFinished, this, &QFormVideoPlayerWndow::slot_SetFTPInfoFinished,
            unique);
    connect(camera, &QBRQCamera::signal_SetRecoverDefaultParamsFinished, this,
            &QFormVideoPlayerWndow::slot_SetRecoverDefaultParamsFinished, unique);
    connect(camera, &QBRQCamera::signal_SetSDCardParamsFinished, this,
            &QFormVideoPlayerWndow::slot_SetSDCardParamsFinished, unique);
    connect(camera, &QBRQCamera::signal_SetUserInfoFinished, this, &QFormVideoPlayerWndow::slot_SetUserInfoFinished,
            unique);
    connect(camera, &QBRQCamera::signal_SucceedSnapOnePicture, this, &QFormVideoPlayerWndow::slot_SucceedSnapOnePicture,
            unique);

    // The snapshot's bytes (signal_SucceedSnapOnePictureData) point into the answer being read and
    // are for direct connections only; the window has no use for them, so it stays unconnected.

    // Pictures: copied on the camera's worker while its bytes are valid, shown on this thread.
    // The frame signals whose slots do nothing (H.264 data, I420, decoded JPEG) stay unconnected:
    // each would cost the worker a wait or a copy per frame for nothing.
    // The relay's decode runs inside the worker's delivery, so the camera is there while it asks.
    m_pFrameRelay = std::make_shared<PlayerFrameRelay>(this, "slot_FramePosted", m_strCameraDID,
                                                       [camera] { return camera->LiveVideoToStop(); });
    // A local copy for the lambdas to capture by value. They run on the worker and so never read
    // the window's member, which this thread may reset meanwhile, and the relay lives as long as a
    // lambda holds it.
    std::shared_ptr<PlayerFrameRelay> relay = m_pFrameRelay;
    m_listFrameConnections << brq::ConnectDirect(
        camera, &QBRQCamera::signal_ReceiveOneMJPEGImageDataNotify,
        [relay](QString sDID, const char* pImage, int nDataSize, int) { relay->TakeMjpeg(sDID, pImage, nDataSize); });
    // The size goes along with the bytes, because raw RGB24 data carries no width or height of its
    // own.
    m_listFrameConnections << brq::ConnectDirect(
        camera, &QBRQCamera::signal_ReceiveOneRGB24DataFrameNotify,
        [relay](QString sDID, const char* rgb24Data, int nLength, int nWidth, int nHeight, int) {
            relay->TakeRgb24(sDID, rgb24Data, nLength, nWidth, nHeight);
        });
}

// ---------------------------------------------------------------- frames

void QFormVideoPlayerWndow::slot_ReceiveOneMJPEGImageDataNotify(QString sDID, const char* pImage, int nDataSize,
                                                                int nTimeTamp) {
    Q_UNUSED(nTimeTamp)
    if (sDID != m_strCameraDID) return;
    // Decodes at once on the calling thread, without the relay. A null picture is sent on too and
    // clears the label, whereas the RGB24 slot below drops it and keeps the last picture.
    emit signal_ReceivedOneFrameImage(PlayerFrameRelay::PictureFromMjpeg(pImage, nDataSize));
}

void QFormVideoPlayerWndow::slot_ReceiveOneRGB24DataFrameNotify(QString sDID, const char* rgb24Data, int nLength,
                                                                int nWidth, int nHeight, int nTime) {
    Q_UNUSED(nTime)
    if (sDID != m_strCameraDID) return;
    const QImage picture = PlayerFrameRelay::PictureFromRgb24(rgb24Data, nLength, nWidth, nHeight);
    if (!picture.isNull()) emit signal_ReceivedOneFrameImage(picture);
}

// The relay is given this slot's name as text in ConnectTheCamera, so a rename must be made there
// as well; the compiler will not notice a mismatch.
void QFormVideoPlayerWndow::slot_FramePosted() {
    QImage picture;
    // A call still waiting in the event loop can arrive after the binding was dropped, when there
    // is no relay any more. If the relay has no picture to give, the label stays as it is.
    if (m_pFrameRelay && m_pFrameRelay->TakePicture(&picture)) emit signal_ReceivedOneFrameImage(picture);
}

void QFormVideoPlayerWndow::slot_ReceiveOneFrameImage(QImage image) {
    SetVideoImage(image);
}

// Puts a picture on the label, or empties the label when the picture is null.
void QFormVideoPlayerWndow::SetVideoImage(const QImage& image) {
    if (image.isNull()) {
        ui->label_videoimage->setPixmap(QPixmap());
        return;
    }
    const QSize size = ui->label_videoimage->size();
    // Stretches to the label's exact size without keeping proportions: a 1280x720 picture on a
    // 400x400 label becomes 400x400. Fast scaling keeps the cost per frame low. The size is read
    // for each picture, so after a resize the next frame fits again.
    ui->label_videoimage->setPixmap(
        QPixmap::fromImage(image).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// ---------------------------------------------------------------- bar actions

void QFormVideoPlayerWndow::slot_buttonClicked(int index) {
    // The flags hold the last state the camera accepted. After a failed start the flag is still
    // false, so the next click tries to start again; a failed stop is retried in the same way.
    // Unknown indexes are ignored.
    switch (index) {
    case QFormPlayerWndMenu::kPlayStop: m_bVideoPlaying ? StopVideo() : StartVideo(); break;
    case QFormPlayerWndMenu::kRecord: m_bVideoRecording ? StopVideoRecord() : StartVideoRecord(); break;
    case QFormPlayerWndMenu::kAudio: m_bAudioPlaying ? StopAudio() : StartAudio(); break;
    case QFormPlayerWndMenu::kTalk: m_bTalking ? StopTalk() : StartTalk(); break;
    default: break;
    }
}

// The pattern for the start and stop methods below: without a camera return false, let
// playerwnd::Succeeded judge the result for this kind of call, and only then change the flag and
// the button. The call kind is passed along with the result, so a new method must name its own.
// The button is optional; the flag changes even when the bar has been deleted.
bool QFormVideoPlayerWndow::StartVideo() {
    if (!m_pCameraController) return false;
    if (!playerwnd::Succeeded(playerwnd::Call::StartVideo, m_pCameraController->StartVideo())) return false;
    m_bVideoPlaying = true;
    if (m_pPlayMenu) m_pPlayMenu->SetButtonText(QFormPlayerWndMenu::kPlayStop, tr("UnVideo"));
    return true;
}

// Leaves the last picture on the label; only a null picture or a language change clears it.
bool QFormVideoPlayerWndow::StopVideo() {
    if (!m_pCameraController) return false;
    if (!playerwnd::Succeeded(playerwnd::Call::StopVideo, m_pCameraController->StopVideo())) return false;
    m_bVideoPlaying = false;
    if (m_pPlayMenu) m_pPlayMenu->SetButtonText(QFormPlayerWndMenu::kPlayStop, tr("Video"));
    return true;
}

bool QFormVideoPlayerWndow::StartVideoRecord() {
    if (!m_pCameraController) return false;
    // The camera records into <folder>/<DID> and refuses a folder that does not exist.
    if (!QDir(m_strVideoRecordDir).exists()) QDir().mkpath(m_strVideoRecordDir);
    // The result of mkpath is not looked at; a folder that could not be made shows up here as a
    // refused start.
    const int result = m_pCameraController->StartRecord(m_strVideoRecordDir, kRecordSegmentMs);
    if (!playerwnd::Succeeded(playerwnd::Call::StartRecord, result)) return false;
    m_bVideoRecording = true;
    if (m_pPlayMenu) m_pPlayMenu->SetButtonText(QFormPlayerWndMenu::kRecord, tr("Record"));
    return true;
}

// Separate from StopVideo: neither method changes the other's flag, so a caller that wants both
// ended calls both.
bool QFormVideoPlayerWndow::StopVideoRecord() {
    if (!m_pCameraController) return false;
    if (!playerwnd::Succeeded(playerwnd::Call::StopRecord, m_pCameraController->StopRecord())) return false;
    m_bVideoRecording = false;
    if (m_pPlayMenu) m_pPlayMenu->SetButtonText(QFormPlayerWndMenu::kRecord, tr("UnRecord"));
    return true;
}

// Audio and talk have their own flags, and starting one here does not stop the other.
bool QFormVideoPlayerWndow::StartAudio() {
    if (!m_pCameraController) return false;
    if (!playerwnd::Succeeded(playerwnd::Call::StartAudio, m_pCameraController->StartAudio())) return false;
    m_bAudioPlaying = true;
    if (m_pPlayMenu) m_pPlayMenu->SetButtonText(QFormPlayerWndMenu::kAudio, tr("UnAudio"));
    return true;
}

bool QFormVideoPlayerWndow::StopAudio() {
    if (!m_pCameraController) return false;
    if (!playerwnd::Succeeded(playerwnd::Call::StopAudio, m_pCameraController->StopAudio())) return false;
    m_bAudioPlaying = false;
    if (m_pPlayMenu) m_pPlayMenu->SetButtonText(QFormPlayerWndMenu::kAudio, tr("Audio"));
    return true;
}

bool QFormVideoPlayerWndow::StartTalk() {
    if (!m_pCameraController) return false;
    if (!playerwnd::Succeeded(playerwnd::Call::StartTalk, m_pCameraController->StartTalk())) return false;
    m_bTalking = true;
    if (m_pPlayMenu) m_pPlayMenu->SetButtonText(QFormPlayerWndMenu::kTalk, tr("Talk"));
    return true;
}

bool QFormVideoPlayerWndow::StopTalk() {
    if (!m_pCameraController) return false;
    if (!playerwnd::Succeeded(playerwnd::Call::StopTalk, m_pCameraController->StopTalk())) return false;
    m_bTalking = false;
    if (m_pPlayMenu) m_pPlayMenu->SetButtonText(QFormPlayerWndMenu::kTalk, tr("UnTalk"));
    return true;
}

// The four moves share the PanTilt rule for success and keep no state in the window. The && skips
// the call when no camera is bound.
bool QFormVideoPlayerWndow::GoLeft() {
    return m_pCameraController && playerwnd::Succeeded(playerwnd::Call::PanTilt, m_pCameraController->GoLeft());
}

bool QFormVideoPlayerWndow::GoRight() {
    return m_pCameraController && playerwnd::Succeeded(playerwnd::Call::PanTilt, m_pCameraController->GoRight());
}

bool QFormVideoPlayerWndow::GoUp() {
    return m_pCameraController && playerwnd::Succeeded(playerwnd::Call::PanTilt, m_pCameraController->GoUp());
}

bool QFormVideoPlayerWndow::GoDown() {
    return m_pCameraController && playerwnd::Succeeded(playerwnd::Call::PanTilt, m_pCameraController->GoDown());
}

bool QFormVideoPlayerWndow::GoHMirrorFlip() {
    // Sends mode 1, and the vertical variant sends 2. The window does not remember which was sent
    // last.
    return m_pCameraController && playerwnd::Succeeded(playerwnd::Call::Flip, m_pCameraController->SetCameraFlip(1));
}

bool QFormVideoPlayerWndow::GoVMirrorFlip() {
    return m_pCameraController && playerwnd::Succeeded(playerwnd::Call::Flip, m_pCameraController->SetCameraFlip(2));
}

bool QFormVideoPlayerWndow::OpenInfrate(bool on) {
    Q_UNUSED(on)
    return false;
}

// ---------------------------------------------------------------- bar and name label

void QFormVideoPlayerWndow::InitThePlayMenu() {
    if (m_pPlayMenu == nullptr) {
        m_pPlayMenu = new QFormPlayerWndMenu(this);
        // Connected only when the bar is created. A second connection would run slot_buttonClicked
        // twice per click, so a start would be followed at once by a stop.
        connect(m_pPlayMenu, &QFormPlayerWndMenu::siganl_buttonClicked, this,
                &QFormVideoPlayerWndow::slot_buttonClicked);
    }
    // Placed from the window's size alone, whereas UpdateThePlayMenuUI also passes the bar's
    // present size.
    m_pPlayMenu->setGeometry(playerwnd::BarRectWhenMade(width(), height()));
}

void QFormVideoPlayerWndow::InitTheCameraNameLabel() {
    // An existing label keeps its text and place, so repeated calls do not lose the camera's name.
    if (m_pCameraNameLabel != nullptr) return;
    m_pCameraNameLabel = new QLabel(this);
    // A stored name comes from the user or the camera: never rich text.
    m_pCameraNameLabel->setTextFormat(Qt::PlainText);
    // The name lies over the picture, which may be as light as the text: a dark veil keeps it readable.
    m_pCameraNameLabel->setStyleSheet(
        QStringLiteral("color: white; background-color: rgba(0, 0, 0, 140); padding: 0 4px;"));
    m_pCameraNameLabel->setGeometry(playerwnd::NameLabelRect(width()));
}

void QFormVideoPlayerWndow::ShowMenu() {
    if (m_pPlayMenu) m_pPlayMenu->show();
}

void QFormVideoPlayerWndow::HideMenu() {
    if (m_pPlayMenu) m_pPlayMenu->hide();
}

void QFormVideoPlayerWndow::ShowTheMenu(bool show) {
    Q_UNUSED(show)
}

void QFormVideoPlayerWndow::UpdateThePlayMenuUI() {
    if (m_pPlayMenu) m_pPlayMenu->setGeometry(playerwnd::BarRectAfterResize(width(), height(), m_pPlayMenu->size()));
}

void QFormVideoPlayerWndow::UpdateTheCameraNameLabelUI() {
    if (m_pCameraNameLabel) m_pCameraNameLabel->setGeometry(playerwnd::NameLabelRect(width()));
}

// Changes only the shown text. The name is not stored, so the next successful SetDID replaces it
// with the directory's name.
void QFormVideoPlayerWndow::SetCameraName(const QString& name) {
    if (m_pCameraNameLabel) m_pCameraNameLabel->setText(name);
}

void QFormVideoPlayerWndow::UnInitThePlayMenu() {
    if (m_pPlayMenu == nullptr) return;
    m_pPlayMenu->hide();
    delete m_pPlayMenu;
    // Null marks the bar as gone: the show, hide and resize code then skips it, and
    // InitThePlayMenu can make a new one.
    m_pPlayMenu = nullptr;
}

void QFormVideoPlayerWndow::DeInitTheCameaNameLabel() {
    // Deleting a null pointer does nothing, so this may run twice, as it does when
    // ClearAllResource is followed by the destructor.
    delete m_pCameraNameLabel;
    m_pCameraNameLabel = nullptr;
}

// Removes only the bar and the name label. The camera stays bound, and its pictures are still
// shown.
void QFormVideoPlayerWndow::ClearAllResource() {
    UnInitThePlayMenu();
    DeInitTheCameaNameLabel();
}

// ---------------------------------------------------------------- camera answers (no action)

void QFormVideoPlayerWndow::slot_DeviceStatusChanged(QString, int) {}
// The slots down to slot_SucceedSnapOnePicture are connected in ConnectTheCamera, so a body added
// to one of them takes effect at once. Those after it are not connected there and would need a
// connection too.
void QFormVideoPlayerWndow::slot_GetTheTalkStatusSucceed(QString, int) {}
void QFormVideoPlayerWndow::slot_SetAlarmInfoFinished(QString, int) {}
void QFormVideoPlayerWndow::slot_SetCameraParamsFinished(QString, int) {}
void QFormVideoPlayerWndow::slot_SetDateTimeFinished(QString, int) {}
void QFormVideoPlayerWndow::slot_SetDeviceCurrentWifiFinished(QString, int) {}
void QFormVideoPlayerWndow::slot_SetEmailInfoFinished(QString, int) {}
void QFormVideoPlayerWndow::slot_SetFTPInfoFinished(QString, int) {}
void QFormVideoPlayerWndow::slot_SetRecoverDefaultParamsFinished(QString, int) {}
void QFormVideoPlayerWndow::slot_SetSDCardParamsFinished(QString, int) {}
void QFormVideoPlayerWndow::slot_SetUserInfoFinished(QString, int) {}
void QFormVideoPlayerWndow::slot_SucceedSnapOnePicture(QString, const QImage&) {}
// The data pointer belongs to the sender. A body added here would have to copy the bytes before
// returning, and a queued connection would carry only the address.
void QFormVideoPlayerWndow::slot_ReceiveOneH264DataFrameNotify(QString, const char*, int, int, int) {}
void QFormVideoPlayerWndow::slot_ReceiveOneMJPEGImageNotify(QString, const QImage&, int) {}
void QFormVideoPlayerWndow::slot_ReceiveOneYUVDataFrameNotify(QString, const char*, int, int, int, int) {}
// This slot and those below receive a pointer to the answer, not a copy, so it must not be kept
// after the slot returns.
void QFormVideoPlayerWndow::slot_GetUserInfo(QString, const BRQ_MSG_GET_USER_INFO_RESP*) {}
void QFormVideoPlayerWndow::slot_GetDeviceCurrentWifiParams(QString, const BRQ_MSG_GET_CURRENT_WIFI_RESP*) {}
void QFormVideoPlayerWndow::slot_GetOneWifiObjWhenScanWifi(QString, const BRQ_JQP2P_RESULT_WIFI_INFO*) {}
void QFormVideoPlayerWndow::slot_GetAllScanWifi(QString, const BRQ_MSG_GET_WIFI_LIST_RESP*) {}
void QFormVideoPlayerWndow::slot_GetDateTimeParams(QString, const BRQ_MSG_GET_DATETIME_RESP*) {}
void QFormVideoPlayerWndow::slot_GetSDCardParams(QString, const BRQ_MSG_GET_SDCARD_REC_PARAM_RESP*) {}
void QFormVideoPlayerWndow::slot_GetEmailInfo(QString, const BRQ_MSG_GET_EMAIL_INFO_RESP*) {}
void QFormVideoPlayerWndow::slot_GetFTPInfo(QString, const BRQ_MSG_GET_FTP_INFO_RESP*) {}
void QFormVideoPlayerWndow::slot_GetAlarmInfo(QString, const BRQ_MSG_GET_ALARM_INFO_RESP*) {}
void QFormVideoPlayerWndow::slot_GetDeviceHardVersionInfo(QString, const BRQ_MSG_GET_DEVICE_VERSION_RESP*) {}

// ---------------------------------------------------------------- events

// Presses stay with the window: they do not reach its parent.
void QFormVideoPlayerWndow::mousePressEvent(QMouseEvent* e) {
    // Qt delivers mouse events already accepted, and QWidget's own handler would ignore them and
    // so pass them up. Leaving out both the base call and ignore() is what keeps them here; the
    // release and move handlers work the same way.
    Q_UNUSED(e)
}
void QFormVideoPlayerWndow::mouseReleaseEvent(QMouseEvent* e) {
    Q_UNUSED(e)
}
void QFormVideoPlayerWndow::mouseMoveEvent(QMouseEvent* e) {
    Q_UNUSED(e)
}

void QFormVideoPlayerWndow::enterEvent(QEvent* e) {
    // The bar is a child of the window, so moving the pointer onto it does not count as leaving
    // and the bar stays visible while it is used.
    Q_UNUSED(e)
    ShowMenu();
}

void QFormVideoPlayerWndow::leaveEvent(QEvent* e) {
    Q_UNUSED(e)
    HideMenu();
}

void QFormVideoPlayerWndow::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
}

void QFormVideoPlayerWndow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The bar and the label are placed by explicit geometry and not by a layout, so they have to
    // be moved by hand after a resize.
    UpdateThePlayMenuUI();
    UpdateTheCameraNameLabelUI();
}

void QFormVideoPlayerWndow::closeEvent(QCloseEvent* e) {
    // A close event arrives accepted, so the window still closes although nothing is done here.
    // The video is not stopped and the camera stays bound.
    Q_UNUSED(e)
}

void QFormVideoPlayerWndow::changeEvent(QEvent* e) {
    if (e->type() != QEvent::LanguageChange) return;
    // Sets the texts of the form's own widgets again. The camera name label is made in code, so it
    // keeps its name.
    ui->retranslateUi(this);
    // The picture goes with the label's text; the next frame brings it back.
    ui->label_videoimage->clear();
}
