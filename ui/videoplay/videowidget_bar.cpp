// The pane's control bar: building, sizes, showing and hiding, looks and button handlers, and
// the pan-tilt arrows.
#include <algorithm>

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "brqappsettings.h"
#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "brqlogcategories.h"
#include "menubutton.h"
#include "qbrqcamera.h"
#include "qkbuttonpicture.h"
#include "videowidget.h"

// Builds the pane's hover bar and turns its clicks into commands for the bound camera. A click
// first passes RequireConnectedCamera, which reads the link status afresh; the handler then looks
// the camera up again, sends the command and sets the button's look. Places come from
// brqpane::PlaceTheBar, while visibility joins two states in ShowTheBarAndArrows: m_bBarShown,
// driven by the pointer, and m_noticePlace, what the notice needs moved aside. The looks and the
// sizing use the button pointers untested, so LoadControlBar must run before them, and the arrows,
// which it does not make, must exist before a resize.
QWidget* VideoWidget::LoadControlBar() {
    m_pControlBar = new QWidget(this);
    m_pControlBar->setObjectName("VideoPlayerMenuControlBarBgWidget");
    auto* layout = new QHBoxLayout(m_pControlBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // One row per plain button. member points at the pane's own field, so the loop both creates
    // the button and fills that field; the order of the rows is the order in the bar.
    struct Def {
        QPushButton** member;
        const char* name;
        void (VideoWidget::*slot)();
    };
    const Def defs[] = {
        {&m_pBtnPlayVideo, "btnPlayVideo", &VideoWidget::OnClickedPlayVideo},
        {&m_pBtnSnapPicture, "btnSnapPicture", &VideoWidget::OnClickedSnapshot},
        {&m_pBtnRecordVideo, "btnRecordVideo", &VideoWidget::OnClickedRecordVideo},
        {&m_pBtnListen, "btnListen", &VideoWidget::OnClickedListenDev},
        {&m_pBtnTalk, "btnTalk", &VideoWidget::OnClickedSpeakDev},
        {&m_pBtnInfrate, "btnInfrate", &VideoWidget::OnClickedInfrate},
        {&m_pBtnVFlip, "btnVFlip", &VideoWidget::OnClickedVFlip},
        {&m_pBtnHFlip, "btnHFlip", &VideoWidget::OnClickedHorFlip},
    };
    for (const Def& d : defs) {
        auto* b = new QPushButton(m_pControlBar);
        b->setObjectName(d.name);
        // A click on the bar leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, d.slot);
        layout->addWidget(b, 0);
        *d.member = b;
    }
    // Added after the loop, so it stands last in the bar. m_nQualityChoice starts at 1, so a new
    // pane reads Middle.
    m_pBtnVideoQuality = new MenuButton(QualityText(m_nQualityChoice), m_pControlBar);
    m_pBtnVideoQuality->setObjectName("btnVideoQuality");
    m_pBtnVideoQuality->setFocusPolicy(Qt::NoFocus);
    // High, Middle, Low: each item carries its choice, which decides when it is chosen.
    for (int choice = 0; choice < 3; ++choice) m_pBtnVideoQuality->addMenuItem(QualityText(choice))->setData(choice);
    connect(m_pBtnVideoQuality, &MenuButton::triggered, this, &VideoWidget::OnTriggeredQuality);
    layout->addWidget(m_pBtnVideoQuality);
    return m_pControlBar;
}

// tr() runs at each call, so the text follows the language of that moment. A choice outside 0 to 2
// gives a null string.
QString VideoWidget::QualityText(int nChoice) {
    switch (nChoice) {
    case 0: return tr("High");
    case 1: return tr("Middle");
    case 2: return tr("Low");
    default: return QString();
    }
}

void VideoWidget::RetranslateTheBar() {
    // A language change may come before the bar is built; there is nothing to translate then.
    if (m_pBtnVideoQuality == nullptr) return;
    m_pBtnVideoQuality->setText(QualityText(m_nQualityChoice));
    for (QAction* item : m_pBtnVideoQuality->menu()->actions()) {
        const int choice = brqpane::QualityChoiceOfItem(item->data());
        // The item's data tells which text it gets, since its old text is in the former language.
        // An item without a valid choice keeps its text.
        if (choice >= 0) item->setText(QualityText(choice));
    }
    // The texts of another language may need another width.
    ResizeTheVideoMenuSize();
}

// Needs the quality button and the name label to exist, as both are used untested. All three
// quality texts are measured, not just the chosen one, so the bar keeps its width when the choice
// changes: with texts 30, 45 and 24 pixels wide, widest is 45 whichever is chosen.
brqpane::BarPlaces VideoWidget::PlacesOfTheBar() {
    // The quality button as wide as its widest text in the language shown needs (its font is the
    // style sheet's).
    m_pBtnVideoQuality->ensurePolished();
    // Taken after the polish: a widget not yet shown gets its style sheet font only then, and
    // earlier metrics could measure in another font.
    const QFontMetrics fm = m_pBtnVideoQuality->fontMetrics();
    int widest = 0;
    for (int choice = 0; choice < 3; ++choice) widest = std::max(widest, fm.horizontalAdvance(QualityText(choice)));
    // The up arrow below the row of the camera's name.
    return brqpane::PlaceTheBar(width(), height(), TopRowHeight(), widest);
}

// Counted from the font and the margins, not from the label's height, so an empty or hidden name
// gives the same row and the up arrow does not jump when the name appears. A font height of 16
// with margins of 4 above and below gives 24.
int VideoWidget::TopRowHeight() {
    m_pLabelTopCameraName->ensurePolished();
    const QMargins around = m_pLabelTopCameraName->contentsMargins();
    return m_pLabelTopCameraName->fontMetrics().height() + around.top() + around.bottom();
}

// Does nothing until the bar exists. Sizes and places are set by hand from one BarPlaces, so the
// bar, the arrows and whatever else asks PlacesOfTheBar agree on the same geometry.
void VideoWidget::ResizeTheVideoMenuSize() {
    if (m_pControlBar == nullptr) return;
    const brqpane::BarPlaces places = PlacesOfTheBar();
    const brqpane::BarSizes& s = places.sizes;
    m_pControlBar->setFixedSize(s.barWidth, s.side);
    m_pControlBar->move(places.bar.topLeft());
    // The middle button is listed for its size alone; the moves below place only the bar's arrows.
    QPushButton* square[] = {m_pBtnPlayVideo, m_pBtnSnapPicture, m_pBtnRecordVideo,    m_pBtnListen, m_pBtnTalk,
                             m_pBtnInfrate,   m_pBtnVFlip,       m_pBtnHFlip,          m_pBtnPTZUp,  m_pBtnPTZDown,
                             m_pBtnPTZLeft,   m_pBtnPTZRight,    m_pBtnMiddleStartStop};
    for (QPushButton* b : square) b->setFixedSize(s.side, s.side);
    m_pBtnVideoQuality->setFixedSize(s.qualityWidth, s.side);
    m_pBtnPTZUp->move(places.up.topLeft());
    m_pBtnPTZDown->move(places.down.topLeft());
    m_pBtnPTZLeft->move(places.left.topLeft());
    m_pBtnPTZRight->move(places.right.topLeft());
    // A notice keeps clear of them at their new places.
    if (m_bBarShown && IsANoticeUp()) PlaceTheNotice();
}

// m_bBarShown is set before either branch because the placing and the showing go by it. The notice
// is placed again only when the value changes, so the repeated calls from mouseMoveEvent leave it
// where it is.
void VideoWidget::ShowTheBar(bool bShow) {
    const bool was = m_bBarShown;
    m_bBarShown = bShow;
    // A notice keeps clear of the bar and the arrows while they show, and takes its own place again
    // when they have gone.
    if (bShow != was && IsANoticeUp())
        PlaceTheNotice();
    else
        ShowTheBarAndArrows();
}

void VideoWidget::ShowTheBarAndArrows() {
    if (m_pControlBar == nullptr) return;
    // m_noticePlace outlives its notice, so it counts only while one is up; otherwise an old place
    // would keep hiding controls.
    const bool notice = IsANoticeUp();
    const bool barAside = notice && m_noticePlace.barAside;
    m_pControlBar->setVisible(m_bBarShown && !barAside);
    QPushButton* arrows[] = {m_pBtnPTZUp, m_pBtnPTZDown, m_pBtnPTZLeft, m_pBtnPTZRight};  // by brqpane::Arrow
    for (size_t i = 0; i < 4; ++i) {
        // barAside sends the arrows away along with the bar, aside[i] a single one. With only
        // aside[0] set, the up arrow hides and the other three stay; if the up arrow is being
        // pressed, it stays too.
        const bool aside = notice && (barAside || m_noticePlace.aside[i]) && !arrows[i]->isDown();
        arrows[i]->setVisible(m_bBarShown && !aside);
    }
}

void VideoWidget::mouseMoveEvent(QMouseEvent* e) {
    // Off the plate (onto a control, say) its tooltip goes at once, not after its delay.
    if (IsTheMarkTipUp() && !brqpane::ShowsTheMarkTip(m_rectMarkPainted, PlacesOfTheBar(), e->pos())) HideTheMarkTip();
    // Only over the pane that shows its camera's play: another pane may show it now.
    if (IsThePlayWndHasVideoPlaying()) {
        if (m_pHideTimer->isActive()) m_pHideTimer->stop();
        // Kept in global coordinates, as OnHideCtrlBar compares it with QCursor::pos() to tell
        // whether the pointer has moved since.
        m_ptLastCursor = QCursor::pos();
        // Each move begins the wait anew: moves at 0 s and 3 s let it run out at 8 s.
        m_pHideTimer->start(5000);
        ShowTheBar(true);
    }
    setCursor(Qt::ArrowCursor);
    QWidget::mouseMoveEvent(e);
}

void VideoWidget::OnHideCtrlBar() {
    const QPoint pos = QCursor::pos();
    // A pointer that has moved since the last recorded move and is still in the pane keeps the
    // bar, as its user is active. Recorded at (400,300) and now at (420,300) inside the pane, the
    // bar stays; still at (400,300), or outside, it goes.
    if (pos != m_ptLastCursor && rect().contains(mapFromGlobal(pos))) return;
    m_pHideTimer->stop();
    ShowTheBar(false);
}

void VideoWidget::leaveEvent(QEvent* e) {
    HideTheMarkTip();
    // A leave event can arrive with the pointer still inside the pane's rectangle, for instance
    // when another window opens over it, so the real position decides.
    if (!rect().contains(mapFromGlobal(QCursor::pos()))) ShowTheBar(false);
    QWidget::leaveEvent(e);
}

// ---------------------------------------------------------------- looks

void VideoWidget::SetTheStartVideoButtonStyle(bool bOn) {
    // On shows the stop picture, since the next click stops the play. This setter and those below
    // change the picture alone; no status field follows from them.
    QKButtonPicture::Apply(m_pBtnPlayVideo, bOn ? "btn_stop_video_checked22.png" : "btn_play_video.png");
}
void VideoWidget::SetTheStartRecordButtonStyle(bool bOn) {
    QKButtonPicture::Apply(m_pBtnRecordVideo, bOn ? "btn_record_checked22.png" : "btn_record.png");
}
void VideoWidget::SetTheStartAudioButtonStyle(bool bOn) {
    QKButtonPicture::Apply(m_pBtnListen, bOn ? "btn_audio_checked22.png" : "btn_audio.png");
}
void VideoWidget::SetTheStartTalkButtonStyle(bool bOn) {
    QKButtonPicture::Apply(m_pBtnTalk, bOn ? "btn_talk_checked22.png" : "btn_talk.png");
}
void VideoWidget::SetTheInfrateIRLedButtonStyle(bool bOn) {
    QKButtonPicture::Apply(m_pBtnInfrate, bOn ? "btn_Led_on_checked22.png" : "btn_Led_on.png");
}
void VideoWidget::SetTheHFlipButtonStyle(bool bOn) {
    QKButtonPicture::Apply(m_pBtnHFlip, bOn ? "btn_hflip_checked22.png" : "btn_hflip.png");
}
void VideoWidget::SetTheVFlipButtonStyle(bool bOn) {
    QKButtonPicture::Apply(m_pBtnVFlip, bOn ? "btn_vflip_checked22.png" : "btn_vflip.png");
}

// ---------------------------------------------------------------- handlers

void VideoWidget::ShowTheCameraDisConnectMsg() {
    // Goes by the stored status, which RequireConnectedCamera refreshes just before. None shows
    // nothing, so a refused click can pass without a notice.
    switch (brqpane::RefusalNoticeFor(m_nCameraConnectStatus)) {
    case brqpane::RefusalNotice::None: return;
    case brqpane::RefusalNotice::Disconnected: ShowTheAutoHideMsgTip2(tr("Camera disconnected!")); return;
    case brqpane::RefusalNotice::StatusText:
        ShowTheAutoHideMsgTip2(QBRQCamera::GetDeviceStatusStringByValue(m_nCameraConnectStatus));
        return;
    }
}

// Every bar button first needs a connected camera; otherwise it only says why not.
bool VideoWidget::RequireConnectedCamera() {
    // When the DID names no camera, the stored status keeps its last value and chooses the notice.
    // It cannot let the click through, even if it still says connected, because the camera is
    // tested as well.
    QBRQCamera* camera = Camera();
    if (camera != nullptr) m_nCameraConnectStatus = camera->GetCameraConnectStatus();
    if (camera != nullptr && m_nCameraConnectStatus == JQP2P_STATUS_CONNECTED) return true;
    ShowTheCameraDisConnectMsg();
    return false;
}

void VideoWidget::OnClickedPlayVideo() {
    if (!RequireConnectedCamera()) return;
    // Asks about this pane's own play, not the camera's stream, so the button acts on what the
    // pane shows.
    if (IsThePlayWndHasVideoPlaying()) {
        StopVideo();
        m_pBtnVideoQuality->setEnabled(false);
    } else {
        StartVideo();
        m_pBtnVideoQuality->setEnabled(true);
        // Looked up again after the start instead of holding a pointer across it.
        if (QBRQCamera* now = Camera()) now->GetAllCameraParams();
    }
    update();
}

void VideoWidget::OnClickedSnapshot() {
    if (!RequireConnectedCamera()) return;
    // Only 1 counts as saved; the -1 for a missing camera and any other result lead to the notice.
    if (SnapPicture() == 1) return;
    // A snapshot that saved nothing says why; a saved one says nothing.
    QBRQCamera* camera = Camera();
    // The reason is read from the camera after the failed attempt; 0 is passed when there is no
    // camera to ask.
    ShowTheFailureNotice(MediaFailureNotice(tr("Snapshot failed!"), camera != nullptr ? camera->GetSnapFailure() : 0));
}

int VideoWidget::SnapPicture() {
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return -1;
    // Snapshots go to the same path setting as recordings. The camera's result is handed back
    // unchanged.
    return camera->SnapOnePicture(BRQCameraDirectory::Current()->AppSettings().recordPath.Value());
}

void VideoWidget::OnClickedRecordVideo() {
    if (!RequireConnectedCamera()) return;
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return;
    // Read from the camera at each click, so the click reverses what the camera is doing and not
    // what the button happens to show.
    m_nVideoRecordStatus = camera->GetVideoRecordStatus();
    if (m_nVideoRecordStatus == BRQ_MEDIA_STATUS_RUNNING) {
        if (camera->StopRecord() >= 0) m_pLabelTopLeftIcon->setVisible(false);
        SetTheStartRecordButtonStyle(false);
        // The quality may be chosen again once recording has stopped; StartVideoRecord disables
        // the button when a recording begins.
        m_pBtnVideoQuality->setEnabled(true);
        return;
    }
    StartVideoRecord();
}

// Returns -1 without a notice when there is no camera, otherwise the camera's own result, where a
// negative value means that nothing started.
int VideoWidget::StartVideoRecord() {
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return -1;
    const BRQAppSettings& settings = BRQCameraDirectory::Current()->AppSettings();
    // Minutes to milliseconds: 10 gives 600000. Where long has 32 bits, the product fits up to
    // 35791 minutes.
    const long segmentMs = static_cast<long>(settings.recordFileMinutes.Value()) * 60000L;
    const int result = camera->StartRecord(settings.recordPath.Value(), segmentMs);
    if (result < 0) {
        // A recording that did not start is shown as not running.
        m_pLabelTopLeftIcon->setVisible(false);
        SetTheStartRecordButtonStyle(false);
        m_pBtnVideoQuality->setEnabled(true);
        ShowTheFailureNotice(MediaFailureNotice(tr("Start record failed!"), camera->GetVideoRecordFailure()));
        return result;
    }
    m_pLabelTopLeftIcon->setVisible(true);
    SetTheStartRecordButtonStyle(true);
    m_pBtnVideoQuality->setEnabled(false);
    return result;
}

void VideoWidget::OnClickedListenDev() {
    if (!RequireConnectedCamera()) return;
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return;
    // Any status other than running counts as off, so the click then starts the sound.
    m_nAudioStatus = camera->GetAudioStatus();
    if (m_nAudioStatus == BRQ_MEDIA_STATUS_RUNNING) {
        camera->StopAudio();
        SetTheStartAudioButtonStyle(false);
    } else {
        camera->StartAudio();
        SetTheStartAudioButtonStyle(true);
    }
}

void VideoWidget::OnClickedSpeakDev() {
    if (!RequireConnectedCamera()) return;
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return;
    m_nTalkStatus = camera->GetTalkStatus();
    if (m_nTalkStatus == BRQ_MEDIA_STATUS_RUNNING) {
        camera->StopTalk();
        SetTheStartTalkButtonStyle(false);
    } else {
        // On while the request is under way: a start the link refuses asks nothing. The camera's
        // answer sets the final look.
        SetTheStartTalkButtonStyle(camera->StartTalk() == 0);
    }
}

void VideoWidget::OnClickedInfrate() {
    if (!RequireConnectedCamera()) return;
    // The direction of the toggle comes from m_bInfrateOn, which slot_updateTheMenuStatus sets
    // from the camera's reported value.
    if (QBRQCamera* camera = Camera()) {
        if (m_bInfrateOn) {
            camera->SetCameraIRLed(0);
            SetTheInfrateIRLedButtonStyle(false);
            qCDebug(lcUi) << "VideoWidget::OnClickedInfrate() 关闭红外灯";
        } else {
            camera->SetCameraIRLed(2);
            qCDebug(lcUi) << "VideoWidget::OnClickedInfrate() 打开红外灯";
            SetTheInfrateIRLedButtonStyle(true);
        }
    }
    m_bInfrateOn = !m_bInfrateOn;
}

void VideoWidget::OnClickedVFlip() {
    if (!RequireConnectedCamera()) return;
    const bool v = !m_bVFlip;
    SetTheVFlipButtonStyle(v);
    // One call carries both flips, so the horizontal state has to go along or it would be reset.
    // Horizontal weighs 2 and vertical 1: with horizontal on, turning vertical on sends 1 * 2 + 1
    // = 3, and turning it off again sends 2.
    if (QBRQCamera* camera = Camera()) camera->SetCameraFlip((m_bHFlip ? 1 : 0) * 2 + (v ? 1 : 0));
    m_bVFlip = v;
}

void VideoWidget::OnClickedHorFlip() {
    if (!RequireConnectedCamera()) return;
    const bool h = !m_bHFlip;
    SetTheHFlipButtonStyle(h);
    // The same code as in OnClickedVFlip, with the vertical state carried along: turning
    // horizontal off while vertical is on sends 0 * 2 + 1 = 1.
    if (QBRQCamera* camera = Camera()) camera->SetCameraFlip((h ? 1 : 0) * 2 + (m_bVFlip ? 1 : 0));
    m_bHFlip = h;
}

void VideoWidget::OnTriggeredQuality(QAction* action) {
    if (!RequireConnectedCamera()) return;
    if (action == nullptr) return;
    QBRQCamera* camera = Camera();
    // The status is asked again here although the button is disabled during a recording this pane
    // starts: the camera's state decides, not the button's.
    if (camera != nullptr && camera->GetVideoRecordStatus() == BRQ_MEDIA_STATUS_RUNNING) {
        ShowTheAutoHideMsgTip2(tr("You cannot change the video quality when recording!"));
        return;
    }
    // The item decides, never its text: a language change must not turn a choice into nothing.
    const int choice = brqpane::QualityChoiceOfItem(action->data());
    if (choice < 0) return;
    // Indexed by choice, so the order must stay High, Middle, Low.
    static const char* const kChosen[] = {"VideoWidget::OnTriggeredQuality() choose the high level",
                                          "VideoWidget::OnTriggeredQuality() choose the middle level",
                                          "VideoWidget::OnTriggeredQuality() choose the low level"};
    // Kept apart from the button's text because RetranslateTheBar rebuilds that text from this
    // number.
    m_nQualityChoice = choice;
    m_pBtnVideoQuality->setText(QualityText(choice));
    qCDebug(lcUi) << kChosen[choice];
    SetResolution(choice);
}

// Returns -1 without a camera, -100 while it records and 1 once the request is handed over; 1 does
// not say that the camera has applied it.
int VideoWidget::SetResolution(int nIndex) {
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return -1;
    if (camera->GetVideoRecordStatus() == BRQ_MEDIA_STATUS_RUNNING) return -100;
    const int streamType = camera->GetVideoStreamType();
    const QList<int> supported = camera->GetSupportVideoResolution();
    for (int r : supported) qCDebug(lcUi) << "当前支撑的分配率为：" << r;
    // nIndex is only the menu's choice; the code sent also depends on the stream type and on what
    // the camera supports.
    camera->SetCameraResolution(brqpane::ResolutionCodeFor(nIndex, streamType, supported));
    return 1;
}

void VideoWidget::slot_updateTheMenuStatus() {
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return;
    const int ir = camera->GetCameraIRLed();
    const int flip = camera->GetCameraFlip();
    qCDebug(lcUi) << "VideoWidget::slot_updateTheMenuStatus() 红外灯状态=" << ir << "镜像翻转=" << flip;
    // Only 0 means off. Any other value shows the lamp as on, so the 2 that OnClickedInfrate sends
    // reads back as on.
    if (ir == 0) {
        SetTheInfrateIRLedButtonStyle(false);
        m_bInfrateOn = false;
        qCDebug(lcUi) << "VideoWidget::slot_updateTheMenuStatus() infrared off";
    } else {
        SetTheInfrateIRLedButtonStyle(true);
        m_bInfrateOn = true;
        qCDebug(lcUi) << "VideoWidget::slot_updateTheMenuStatus() infrared on";
    }
}

// ---------------------------------------------------------------- pan-tilt

void VideoWidget::MovePTZ(int nDirection) {
    // Starts a movement that goes on until StopPTZ, so each press needs its release. Unlike the
    // bar buttons, the arrows do not check the connection or show a notice; without a camera
    // nothing happens.
    if (QBRQCamera* camera = Camera()) camera->RunThePTZForLong(nDirection);
}

void VideoWidget::StopPTZ() {
    // Names no direction, so the same call ends a movement started by whichever arrow.
    if (QBRQCamera* camera = Camera()) camera->StopThePTZForLong();
}

// The press slots differ only in the direction code handed to the camera: 0 up, 1 down, 2 left, 3
// right.
void VideoWidget::slot_btnPTZUpMousePressed() {
    MovePTZ(0);
}
void VideoWidget::slot_btnPTZUpMouseRelease() {
    StopPTZ();
}
void VideoWidget::slot_btnPTZDownMousePressed() {
    MovePTZ(1);
}
void VideoWidget::slot_btnPTZDownMouseRelease() {
    StopPTZ();
}
void VideoWidget::slot_btnPTZLeftMousePressed() {
    MovePTZ(2);
}
void VideoWidget::slot_btnPTZLeftMouseRelease() {
    StopPTZ();
}
void VideoWidget::slot_btnPTZRightMousePressed() {
    MovePTZ(3);
}
void VideoWidget::slot_btnPTZRightMouseRelease() {
    StopPTZ();
}
