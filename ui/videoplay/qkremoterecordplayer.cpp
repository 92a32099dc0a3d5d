/*
 * Plays recordings stored on a camera, one at a time from a list. A start request launches the
 * camera's playback workers first and then asks for the file; the answer comes back through a
 * queued signal and either sets the play state to running or stops the workers. Frames are
 * accepted only in the running state, where they set the current second and trigger a repaint.
 * Pictures are ordered in the widget's size while it is on screen. The camera is looked up by id
 * for each action and is not owned.
 */
#include "qkremoterecordplayer.h"

#include "brqlogcategories.h"

#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QRegion>

#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "brqpanerules.h"
#include "qbrqcamera.h"
#include "qkbuttonpicture.h"
#include "qkremoterecordlibrarywidget.h"
#include "ui_qkremoterecordplayer.h"

QKRemoteRecordPlayer::QKRemoteRecordPlayer(QWidget* parent) : QWidget(parent), ui(new Ui::QKRemoteRecordPlayer) {
    ui->setupUi(this);
    // Set before initUI, which writes these values to the time labels and the slider.
    m_nTimeLength = 0;
    m_nCurrentSecond = 0;
    m_nPlayState = BRQ_MEDIA_STATUS_STOPPED;
    try {
        initUI();
        ConnectAllSlots();
        SetTheStyleSheet();
        m_background = QImage(BRQComFun::GetMyAppImagePath(false) + "/video_bg.png", "PNG");
        // Falls back to the picture in the application's resources when the file could not be
        // loaded.
        if (m_background.isNull()) m_background = QImage(":/html/images/video_bg.png", "PNG");
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKRemoteRecordPlayer::~QKRemoteRecordPlayer() {
    try {
        // Must run before the form is deleted, because stopping also changes the start button.
        StopPlayRemoteRecord();
        if (!m_pBoundCamera.isNull()) m_pBoundCamera->StopPlaybackPictures(this);
        // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
        blockSignals(true);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
    delete ui;
}

void QKRemoteRecordPlayer::initUI() {
    ui->pushButton_goPre->setText(QString());
    ui->pushButton_goBack->setText(QString());
    ui->pushButton_start->setText(QString());
    ui->pushButton_goHead->setText(QString());
    ui->pushButton_goNext->setText(QString());
    ui->label_top_left1->setTextFormat(Qt::PlainText);
    SetTheStartPlayButtonStyle(true);
    UpdateTheTotalTime();
    UpdateTheTimeStamp();
}

void QKRemoteRecordPlayer::ConnectAllSlots() {
    // Queued, so workers are started or stopped from the event loop and not inside the delivery of
    // the camera's answer.
    connect(this, &QKRemoteRecordPlayer::signal_SendPlayRemoteRecordRequestFinished, this,
            &QKRemoteRecordPlayer::slot_SendPlayRemoteRecordRequestFinished, Qt::QueuedConnection);
    connect(this, &QKRemoteRecordPlayer::signal_SendStopRemoteRecordRequestFinished, this,
            &QKRemoteRecordPlayer::slot_SendStopRemoteRecordRequestFinished, Qt::QueuedConnection);
    connect(ui->pushButton_start, &QPushButton::clicked, this, &QKRemoteRecordPlayer::slot_btnStartClicked);
    connect(ui->pushButton_goBack, &QPushButton::clicked, this, &QKRemoteRecordPlayer::slot_btnGoBackClicked);
    connect(ui->pushButton_goHead, &QPushButton::clicked, this, &QKRemoteRecordPlayer::slot_btnGoHeadClicked);
    connect(ui->pushButton_goNext, &QPushButton::clicked, this, &QKRemoteRecordPlayer::slot_btnNextClicked);
    connect(ui->pushButton_goPre, &QPushButton::clicked, this, &QKRemoteRecordPlayer::slot_btnPreClicked);
    connect(ui->pushButton_middleStart, &QPushButton::clicked, this, &QKRemoteRecordPlayer::slot_btnMiddleStartClicked);
    connect(ui->pushButton_back, &QPushButton::clicked, this, &QKRemoteRecordPlayer::slot_btnBackClicked);
}

void QKRemoteRecordPlayer::SetTheStyleSheet() {
    BRQComFun::SetWidgetCSSStyle(this, BRQComFun::GetMyAppStyleCssFileDirPath(false) + "/remote_video_player.css",
                                 true);
}

// Returns null for an empty id or when the directory has no such camera, so callers test the
// result each time.
QBRQCamera* QKRemoteRecordPlayer::Camera() const {
    if (m_strDID.isEmpty()) return nullptr;
    return BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
}

int QKRemoteRecordPlayer::SetTheDID(const QString& DID) {
    if (DID.isEmpty()) return -1;
    // Another camera: its answers and frames no longer concern this player.
    if (!m_pBoundCamera.isNull() && DID != m_strDID) {
        m_pBoundCamera->StopPlaybackPictures(this);
        QObject::disconnect(m_pBoundCamera.data(), nullptr, this, nullptr);
    }
    // Cleared before the lookup, so with no camera found the picture orders simply do nothing. The
    // new id is kept and 1 is returned in that case too.
    m_pBoundCamera.clear();
    m_strDID = DID;
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return 1;
    // Setting the same camera again would otherwise deliver each frame and answer twice.
    QObject::disconnect(camera, nullptr, this, nullptr);
    connect(camera, &QBRQCamera::signal_ReceiveOneOneRemotePlaybackQImageNotify, this,
            &QKRemoteRecordPlayer::slot_ReceiveOneOneRemotePlaybackQImageNotify);
    // Queued, so an answer emitted while the request is still being sent is handled only after the
    // sending method has returned.
    connect(camera, &QBRQCamera::signal_ReceiveTheStartPlayRemoteRecordFileResp, this,
            &QKRemoteRecordPlayer::slot_ReceiveTheStartPlayRemoteRecordFileResp, Qt::QueuedConnection);
    connect(camera, &QBRQCamera::signal_ReceiveTheStopPlayRemoteRecordFileResp, this,
            &QKRemoteRecordPlayer::slot_ReceiveTheStopPlayRemoteRecordFileResp);
    m_pBoundCamera = camera;
    // Needs the pointer bound just above. A player already on screen orders its pictures here,
    // since no show event will follow.
    AskForPictures();
    return 1;
}

void QKRemoteRecordPlayer::AskForPictures() {
    if (m_pBoundCamera.isNull()) return;
    // Called on binding, show, hide and resize. A hidden or empty player withdraws its order
    // instead of having frames made for it.
    if (m_bOnScreen && width() > 0 && height() > 0)
        m_pBoundCamera->AskForPlaybackPictures(this, size());
    else
        m_pBoundCamera->StopPlaybackPictures(this);
}

int QKRemoteRecordPlayer::SetTheRecordFileList(const QList<REC_FILE_INFO>& list) {
    m_listAllRecFile = list;
    return 1;
}

int QKRemoteRecordPlayer::SetTheSelectedIndex(int row) {
    m_nSelectedIndex = row;
    return 1;
}

int QKRemoteRecordPlayer::SetTheSelectedFilePath(const QString& path) {
    m_strSelectedPath = path;
    return 1;
}

// Only stores the length; the label and the slider take it over with the next start request.
int QKRemoteRecordPlayer::SetTheSelectedFileTimeLength(int seconds) {
    m_nTimeLength = seconds;
    return 1;
}

// Returns -1 for an empty path, -2 without a camera, and otherwise the camera's result, where a
// negative value means the request failed. A result of 0 or more does not mean playing yet: the
// state turns to running only with the camera's answer.
int QKRemoteRecordPlayer::SendStartPlayRemoteRecordRequest(const QString& path, int startSecond) {
    if (path.isEmpty()) return -1;
    m_strSelectedPath = path;
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return -2;
    // The camera streams right behind its answer, and the session keeps playback frames only
    // while the workers run: started on the answer, they would miss the first key frame.
    const bool workersWereRunning = camera->GetTheRemotePlaybackVideoStatus() == BRQ_MEDIA_STATUS_RUNNING;
    camera->StartPlayTheRemoteRecordVideoThread();
    camera->StartPlayTheRemoteRecordAudioThread();
    const int result = camera->StartPlayRemoteRecordFile(path, startSecond);
    // Workers that ran before this call may still serve another file, so a failed request stops
    // only those it started itself.
    if (result < 0 && !workersWereRunning) StopThePlaybackWorkers(camera);
    // The button stops what runs, so it shows pause as soon as the workers wait for the file.
    if (result >= 0) SetTheStartPlayButtonStyle(false);
    ui->horizontalSlider->setRange(0, m_nTimeLength);
    ui->label_top_left1->setText(QFileInfo(path).fileName());
    // The order matters: updating the total puts the slider to 0, and updating the time stamp then
    // moves it to the current second. Resuming at second 40 of 90 sets the range to 0..90 and the
    // slider to 0, then to 40.
    UpdateTheTotalTime();
    UpdateTheTimeStamp();
    return result;
}

int QKRemoteRecordPlayer::SendStartPlayRemoteRecordRequest() {
    // A newly chosen file plays from its beginning.
    m_nCurrentSecond = 0;
    return SendStartPlayRemoteRecordRequest(m_strSelectedPath, 0);
}

int QKRemoteRecordPlayer::StopPlayRemoteRecord() {
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return -1;
    // Uses the selected path, so this method has to be called before another file is selected.
    camera->StopPlayRemoteRecordFile(m_strSelectedPath);
    camera->StopPlayTheRemoteRecordVideoThread();
    const int result = camera->StopPlayTheRemoteRecordAuidoThread();
    // From here on late frames are dropped and the background is painted. m_nCurrentSecond is
    // kept, which lets the start button resume at that second.
    m_nPlayState = BRQ_MEDIA_STATUS_STOPPED;
    SetTheStartPlayButtonStyle(true);
    update();
    return result;
}

// Sends no file request. It runs once the camera has accepted one, makes sure the workers run, and
// sets the state that lets frames through.
int QKRemoteRecordPlayer::StartPlayRemoteRecord() {
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return -1;
    camera->StartPlayTheRemoteRecordVideoThread();
    const int result = camera->StartPlayTheRemoteRecordAudioThread();
    m_nPlayState = BRQ_MEDIA_STATUS_RUNNING;
    SetTheStartPlayButtonStyle(false);
    update();
    return result;
}

// The caller has checked the index. Path, length and index are taken from the same entry, so they
// stay in step.
int QKRemoteRecordPlayer::StartEntry(int index) {
    const REC_FILE_INFO& info = m_listAllRecFile.at(index);
    m_strSelectedPath = BRQRecFilePath(info);
    m_nTimeLength = info.nTimeLenSec;
    m_nSelectedIndex = index;
    // A different file starts from its beginning.
    m_nCurrentSecond = 0;
    return SendStartPlayRemoteRecordRequest(m_strSelectedPath, 0);
}

int QKRemoteRecordPlayer::StartPlayNextFile() {
    qCDebug(lcUi) << "StartPlayNextFile(),m_listAllRecFile->count=" << m_listAllRecFile.size();
    // Next means the entry above: from index 3 it plays 2, and at index 0 it returns -1. The upper
    // bound is checked too, because the selected index is stored without a check and the list may
    // have been replaced.
    const int index = m_nSelectedIndex - 1;
    if (m_nSelectedIndex < 1 || index >= m_listAllRecFile.size()) return -1;
    return StartEntry(index);
}

int QKRemoteRecordPlayer::StartPlayPreFile() {
    // Previous means the entry below: in a list of five, index 3 leads to 4, and from 4 the call
    // returns -1.
    const int index = m_nSelectedIndex + 1;
    if (index < 0 || index >= m_listAllRecFile.size()) return -1;
    return StartEntry(index);
}

// True shows the play picture, for when nothing runs; false shows pause.
void QKRemoteRecordPlayer::SetTheStartPlayButtonStyle(bool play) {
    QKButtonPicture::Apply(ui->pushButton_start, play ? "button_black_play.png" : "button_black_pause.png");
}

QString QKRemoteRecordPlayer::GetTheTimeStrForTimpStamp(int seconds) {
    // 3725 seconds give "01:02:05". The hours simply get wider above 99.
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void QKRemoteRecordPlayer::UpdateTheTimeStamp() {
    ui->label_bottom_left->setText(GetTheTimeStrForTimpStamp(m_nCurrentSecond));
    // The slider limits the value to its range, so a second beyond the file's length leaves it at
    // the end.
    ui->horizontalSlider->setValue(m_nCurrentSecond);
}

void QKRemoteRecordPlayer::UpdateTheTotalTime() {
    ui->label_bottom_right->setText(GetTheTimeStrForTimpStamp(m_nTimeLength));
    ui->horizontalSlider->setRange(0, m_nTimeLength);
    ui->horizontalSlider->setValue(0);
}

void QKRemoteRecordPlayer::SetTheSliderValue(int value) {
    ui->horizontalSlider->setValue(value);
}

void QKRemoteRecordPlayer::slot_ReceiveOneOneRemotePlaybackQImageNotify(QString sDID, const QImage& image,
                                                                        int nTimeTamp) {
    // Drops frames of another camera, and those that arrive before the start answer or after a
    // stop.
    if (sDID != m_strDID || m_nPlayState != BRQ_MEDIA_STATUS_RUNNING) return;
    // Milliseconds become whole seconds, rounded down: 12900 gives 12, and a later resume asks for
    // second 12.
    m_nCurrentSecond = nTimeTamp / 1000;
    m_frame = image;
    UpdateTheTimeStamp();
    update();
}

void QKRemoteRecordPlayer::slot_ReceiveTheStartPlayRemoteRecordFileResp(QString sDID,
                                                                        const MSG_START_PLAY_REC_FILE_RESP& resp) {
    if (sDID != m_strDID) return;
    emit signal_SendPlayRemoteRecordRequestFinished(static_cast<int>(resp.nResult));
}

void QKRemoteRecordPlayer::slot_ReceiveTheStopPlayRemoteRecordFileResp(QString sDID,
                                                                       const MSG_STOP_PLAY_REC_FILE_RESP& resp) {
    if (sDID != m_strDID) return;
    // The result is read as a signed byte, so 0xFF arrives as -1.
    emit signal_SendStopRemoteRecordRequestFinished(static_cast<int>(static_cast<int8_t>(resp.nResult)));
}

void QKRemoteRecordPlayer::slot_SendPlayRemoteRecordRequestFinished(int nResult) {
    // 0 means the file plays, and 1 ends playback with a stop request to the camera. Any other
    // result ends only the waiting workers, and not even those when a file is already playing.
    if (nResult == 0) {
        StartPlayRemoteRecord();
    } else if (nResult == 1) {
        StopPlayRemoteRecord();
    } else if (m_nPlayState != BRQ_MEDIA_STATUS_RUNNING) {
        // Nothing plays: the workers started with the request go again; nothing is sent.
        if (QBRQCamera* camera = Camera()) StopThePlaybackWorkers(camera);
        SetTheStartPlayButtonStyle(true);
    }
}

// Ends both workers without a request to the camera and without touching state or button. The
// camera must not be null.
void QKRemoteRecordPlayer::StopThePlaybackWorkers(QBRQCamera* camera) {
    camera->StopPlayTheRemoteRecordVideoThread();
    camera->StopPlayTheRemoteRecordAuidoThread();
}

void QKRemoteRecordPlayer::slot_SendStopRemoteRecordRequestFinished(int nResult) {
    // State and button were already changed when the stop was sent, so nothing waits for this
    // answer.
    Q_UNUSED(nResult)
}

void QKRemoteRecordPlayer::slot_btnStartClicked() {
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return;
    // Asks the camera and not the stored state: between request and answer the workers already run
    // while the stored state may still say stopped. A press in that time then stops, as the pause
    // picture promises.
    m_nPlayState = camera->GetTheRemotePlaybackVideoStatus();
    if (m_nPlayState == BRQ_MEDIA_STATUS_RUNNING) {
        StopPlayRemoteRecord();
        SetTheStartPlayButtonStyle(true);
    } else {
        // Resume: the same file from the last shown second.
        SendStartPlayRemoteRecordRequest(m_strSelectedPath, m_nCurrentSecond);
        SetTheStartPlayButtonStyle(false);
    }
    update();
}

void QKRemoteRecordPlayer::slot_btnNextClicked() {
    // Has to come first, because starting the neighbour overwrites the path that the stop request
    // needs.
    StopPlayRemoteRecord();
    StartPlayNextFile();
}

void QKRemoteRecordPlayer::slot_btnPreClicked() {
    StopPlayRemoteRecord();
    StartPlayPreFile();
}

void QKRemoteRecordPlayer::slot_btnBackClicked() {
    // A directly connected receiver runs before the stop below, so it must not delete the player.
    emit signal_btnBackClicked();
    StopPlayRemoteRecord();
    SetTheStartPlayButtonStyle(true);
}

// Changes no widget: the time texts follow the frames where they arrive.
void QKRemoteRecordPlayer::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    QPainter painter(this);
    const int W = width();
    const int H = height();
    const QImage* picture = &m_frame;
    // After a stop m_frame still holds the last picture, so the state is tested as well and the
    // background is drawn instead.
    if (m_frame.isNull() || m_nPlayState != BRQ_MEDIA_STATUS_RUNNING) {
        const QSize fitted = brqpane::FitPicture(m_background.width(), m_background.height(), W, H).size();
        // The scaled background is kept between paints and made again only when the fitted size
        // changes.
        if (m_backgroundScaled.size() != fitted)
            m_backgroundScaled = fitted.isEmpty()
                                     ? QImage()
                                     : m_background.scaled(fitted, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        picture = &m_backgroundScaled;
    }
    const QRect target = picture->isNull() ? QRect() : brqpane::FitPicture(picture->width(), picture->height(), W, H);
    // Only the area around the picture is filled, so no pixel is painted twice. Without a picture
    // the target is empty and the whole widget turns black.
    for (const QRect& r : QRegion(rect()).subtracted(target)) painter.fillRect(r, Qt::black);
    if (!target.isEmpty()) {
        // Frames come at the player's size; one made before a resize is scaled until the next.
        if (target.size() == picture->size())
            painter.drawImage(target.topLeft(), *picture);
        else
            painter.drawImage(target, *picture);
    }
    painter.end();
}

void QKRemoteRecordPlayer::resizeEvent(QResizeEvent* event) {
    // Orders frames in the new size.
    AskForPictures();
    QWidget::resizeEvent(event);
}

void QKRemoteRecordPlayer::showEvent(QShowEvent* event) {
    // Set before the call, which reads this flag to choose between ordering and withdrawing.
    m_bOnScreen = true;
    AskForPictures();
    QWidget::showEvent(event);
}

void QKRemoteRecordPlayer::hideEvent(QHideEvent* event) {
    // Hiding withdraws only the pictures; the workers and the play state are left alone, and
    // showing the player orders pictures again.
    m_bOnScreen = false;
    AskForPictures();
    QWidget::hideEvent(event);
}

void QKRemoteRecordPlayer::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
