// The pane itself: construction, binding, start and stop, frame intake, painting, mouse
// signals, notices and the connection handling. The control bar is in videowidget_bar.cpp.
#include "videowidget.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "brqaudiorules.h"
#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "brqcomtipdialog.h"
#include "brqlogcategories.h"
#include "labelfit.h"
#include "marktip.h"
#include "menubutton.h"
#include "qbrqcamera.h"

namespace {
int s_nRelayTimeLimitMs = 180000;
int s_nStallLimitMs = static_cast<int>(brqpane::LiveMark::kStallMs);
// The mark's text is never smaller than this, in pixels: a smaller one is not read at a glance.
constexpr int kMarkLeastPx = 10;

// The mark's font: the pane's, bold, px pixels high (0: as it is).
QFont MarkFont(QFont font, int px) {
    font.setBold(true);
    if (px > 0) font.setPixelSize(px);
    return font;
}

// The soft hyphen, shown as a hyphen where a line breaks at it and not at all elsewhere.
constexpr char16_t kSoftHyphen = 0x00AD;

// The mark's text laid out in lines broken in `width`, each centred in the widest (into `layout` when
// given, for the paint): the size its lines take, in a box that starts at their top left corner.
// Lines break between words only (a word wider than `width` goes past it; the soft hyphens a
// translation gives its long words are left out), or with `hyphenate` inside the words wider than
// `width` too: at those soft hyphens, and where the letters between two of them are still wider,
// with a hyphen (brqpane::HyphenateWiderThan) between letters, anywhere in a word without letters.
// Measured and painted by the same layout, at the same width.
QSize LayOutTheMark(const QString& text, const QFont& font, int width, bool hyphenate, QTextLayout* layout) {
    QTextLayout own;
    QTextLayout& lines = layout != nullptr ? *layout : own;
    if (hyphenate) {
        const QFontMetricsF fm(font);
        lines.setText(brqpane::HyphenateWiderThan(text, width,
                                                  [&fm](const QString& piece) { return fm.horizontalAdvance(piece); }));
    } else {
        // A word that fits its line is not broken at its soft hyphens.
        lines.setText(QString(text).remove(QChar(kSoftHyphen)));
    }
    lines.setFont(font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(hyphenate ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    lines.setTextOption(option);
    lines.setCacheEnabled(layout != nullptr);
    qreal height = 0;
    qreal widest = 0;
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    const int box = static_cast<int>(std::ceil(widest));
    for (int i = 0; i < lines.lineCount(); ++i) {
        QTextLine line = lines.lineAt(i);
        line.setPosition(QPointF((box - line.naturalTextWidth()) / 2, line.y()));
    }
    lines.endLayout();
    return QSize(box, static_cast<int>(std::ceil(height)));
}

// The lines of a layout as they show: a line that breaks at a soft hyphen ends with a hyphen, and
// soft hyphens elsewhere show nothing.
QStringList ShownLines(const QTextLayout& layout) {
    QStringList shown;
    const QString text = layout.text();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString part = text.mid(line.textStart(), line.textLength());
        const bool hyphen = part.endsWith(QChar(kSoftHyphen)) && i + 1 < layout.lineCount();
        part.remove(QChar(kSoftHyphen));
        part = part.trimmed();
        if (hyphen) part += QLatin1Char('-');
        shown << part;
    }
    return shown;
}

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The camera name stays readable over light pictures: its text is drawn a second time, dark and
// a pixel down and right, underneath. A graphics effect would render the label offscreen and blur
// it on every repaint of the pane. The pane repaints for every picture, and the label over it
// with it: the two texts are laid out and drawn once into a picture of their own, which each
// repaint only copies, until the text or anything it is drawn with changes. The label has no
// background of its own to paint.
class ShadowedLabel : public QLabel {
public:
    explicit ShadowedLabel(QWidget* parent) : QLabel(parent) { setAttribute(Qt::WA_NoSystemBackground); }

protected:
    void paintEvent(QPaintEvent*) override {
        const QString shown = text();
        if (shown.isEmpty()) return;
        const QRect area = contentsRect();
        if (area.isEmpty()) return;
        const Look look{shown,
                        area.size(),
                        font(),
                        palette().color(foregroundRole()),
                        static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                        devicePixelRatioF()};
        if (m_drawn.isNull() || !(look == m_look)) {
            m_look = look;
            m_drawn = Draw(look);
        }
        QPainter painter(this);
        painter.drawImage(area.topLeft(), m_drawn);
    }

private:
    struct Look {
        QString text;
        QSize size;
        QFont font;
        QColor colour;
        int align = 0;
        qreal ratio = 1;
        bool operator==(const Look& o) const {
            return text == o.text && size == o.size && font == o.font && colour == o.colour && align == o.align &&
                   ratio == o.ratio;
        }
    };

    static QImage Draw(const Look& look) {
        QImage image((QSizeF(look.size) * look.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) return image;
        image.setDevicePixelRatio(look.ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(look.font);
        const QRect area(QPoint(0, 0), look.size);
        painter.setPen(QColor(0, 0, 0, 200));
        painter.drawText(area.translated(1, 1), look.align, look.text);
        painter.setPen(look.colour);
        painter.drawText(area, look.align, look.text);
        return image;
    }

    Look m_look;
    QImage m_drawn;
};
}  // namespace

void VideoWidget::SetRelayTimeLimitMs(int ms) {
    s_nRelayTimeLimitMs = ms;
}
int VideoWidget::RelayTimeLimitMs() {
    return s_nRelayTimeLimitMs;
}
void VideoWidget::SetStallLimitMs(int ms) {
    s_nStallLimitMs = ms;
}

VideoWidget::VideoWidget(QWidget* parent, int nIndex) : QWidget(parent) {
    try {
        m_nIndex = nIndex;
        setObjectName("VideoWidget");
        InitData();
        LoadLayout();
        setAttribute(Qt::WA_MouseTracking);
        // paintEvent covers every pixel: nothing beneath needs painting first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_pHideTimer = new QTimer(this);
        connect(m_pHideTimer, &QTimer::timeout, this, &VideoWidget::OnHideCtrlBar);
        m_pLiveCheckTimer = new QTimer(this);
        m_pLiveCheckTimer->setObjectName("LiveCheckTimer");
        connect(m_pLiveCheckTimer, &QTimer::timeout, this, [this] { FollowThePlay(); });
        m_pBtnPTZUp->hide();
        m_pBtnPTZDown->hide();
        m_pBtnPTZLeft->hide();
        m_pBtnPTZRight->hide();
        // The pointer coming onto a control takes the mark's tooltip down (the pane hears no move there).
        for (QWidget* control :
             {m_pControlBar, static_cast<QWidget*>(m_pBtnPTZUp), static_cast<QWidget*>(m_pBtnPTZDown),
              static_cast<QWidget*>(m_pBtnPTZLeft), static_cast<QWidget*>(m_pBtnPTZRight)})
            if (control != nullptr) control->installEventFilter(this);
        ConnectAllSlots();
        connect(this, &VideoWidget::signal_updateUI, this, &VideoWidget::slot_updateUI);
        SetTheStyleSheet();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

VideoWidget::~VideoWidget() {
    qCDebug(lcUi) << "析构函数调用：--~VideoWidget()";
    try {
        ClearAllResource();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

void VideoWidget::InitData() {
    m_imageShown = QImage();
    m_ptLastCursor = QPoint(0, 0);
    m_strDID.clear();
    m_strCameraName.clear();
    m_nVideoStatus = BRQ_MEDIA_STATUS_STOPPED;
    m_nAudioStatus = BRQ_MEDIA_STATUS_STOPPED;
    m_nTalkStatus = BRQ_MEDIA_STATUS_STOPPED;
    m_nVideoRecordStatus = BRQ_MEDIA_STATUS_STOPPED;
    m_bVFlip = false;
    m_bHFlip = false;
    m_bInfrateOn = false;
    m_bSelected = false;
    m_nTalkRequestStatus = 0;
    m_nCameraConnectStatus = JQP2P_STATUS_UNKNOWN;
    m_nSavedAudioStatus = m_nSavedTalkStatus = m_nSavedVideoStatus = m_nSavedRecordStatus = -1;
}

static void ZeroBox(QBoxLayout* l) {
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
}

void VideoWidget::LoadLayout() {
    auto* main = new QVBoxLayout(this);
    ZeroBox(main);

    auto* top = new QHBoxLayout();
    ZeroBox(top);
    m_pLabelTopLeftIcon = new QLabel(this);
    m_pLabelTopLeftIcon->setObjectName("LabelTopLeftIcon");
    m_pLabelTopCameraName = new ShadowedLabel(this);
    m_pLabelTopCameraName->setObjectName("LabelTopCameraName");
    m_pLabelTopCameraName->setTextFormat(Qt::PlainText);
    m_pLabelTopCameraName->setContentsMargins(4, 2, 0, 0);
    // Its width is its share of the top row, never its text's: a long name neither widens the pane
    // nor keeps it from narrowing, it is shortened to that share (UpdateTheNameLabel).
    m_pLabelTopCameraName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_pLabelTopTime = new QLabel(this);
    m_pLabelTopTime->setObjectName("LabelTopTime");
    m_pLabelTopTime->setTextFormat(Qt::PlainText);
    top->addWidget(m_pLabelTopLeftIcon, 1);
    top->addWidget(m_pLabelTopCameraName, 4);
    top->addWidget(m_pLabelTopTime, 4);
    main->addLayout(top);

    auto corner = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        return l;
    };
    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_pLabelPTZUpLeft = corner("LabelPTZUpLeft");
    m_pLabelPTZUpRight = corner("LabelPTZUpRight");
    m_pLabelPTZDownLeft = corner("LabelPTZDownLeft");
    m_pLabelPTZDownRight = corner("LabelPTZDownRight");
    m_pBtnMiddleStartStop = button("btnMiddleStartStop");
    m_pBtnPTZUp = button("btnPTZUp");
    m_pBtnPTZDown = button("btnPTZDown");
    m_pBtnPTZLeft = button("btnPTZLeft");
    m_pBtnPTZRight = button("btnPTZRight");

    // The arrows and the bar stay out of the layout: shown, they would raise the pane's smallest size
    // and so resize the grid's rows and columns. ResizeTheVideoMenuSize places them
    // (brqpane::PlaceTheBar); the rows below keep the pane's smallest size as it was.
    auto* ptz = new QVBoxLayout();
    ZeroBox(ptz);
    auto* upRow = new QHBoxLayout();
    ZeroBox(upRow);
    upRow->addWidget(m_pLabelPTZUpLeft, 0);
    upRow->addWidget(m_pLabelPTZUpRight, 0);
    auto* midRow = new QHBoxLayout();
    ZeroBox(midRow);
    midRow->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    midRow->addWidget(m_pBtnMiddleStartStop, 0);
    midRow->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    auto* downRow = new QHBoxLayout();
    ZeroBox(downRow);
    downRow->addWidget(m_pLabelPTZDownLeft, 0);
    downRow->addWidget(m_pLabelPTZDownRight, 0);
    ptz->addLayout(upRow);
    ptz->addItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::MinimumExpanding));
    ptz->addLayout(midRow);
    ptz->addItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::MinimumExpanding));
    ptz->addLayout(downRow);
    main->addLayout(ptz);

    LoadControlBar();

    connect(m_pBtnPTZUp, &QPushButton::pressed, this, &VideoWidget::slot_btnPTZUpMousePressed);
    connect(m_pBtnPTZUp, &QPushButton::released, this, &VideoWidget::slot_btnPTZUpMouseRelease);
    connect(m_pBtnPTZDown, &QPushButton::pressed, this, &VideoWidget::slot_btnPTZDownMousePressed);
    connect(m_pBtnPTZDown, &QPushButton::released, this, &VideoWidget::slot_btnPTZDownMouseRelease);
    connect(m_pBtnPTZLeft, &QPushButton::pressed, this, &VideoWidget::slot_btnPTZLeftMousePressed);
    connect(m_pBtnPTZLeft, &QPushButton::released, this, &VideoWidget::slot_btnPTZLeftMouseRelease);
    connect(m_pBtnPTZRight, &QPushButton::pressed, this, &VideoWidget::slot_btnPTZRightMousePressed);
    connect(m_pBtnPTZRight, &QPushButton::released, this, &VideoWidget::slot_btnPTZRightMouseRelease);
    connect(m_pBtnMiddleStartStop, &QPushButton::clicked, this, &VideoWidget::slot_btnPTZMiddleStartClicked);
    // An arrow let go that makes way for the notice goes now.
    for (QPushButton* arrow : {m_pBtnPTZUp, m_pBtnPTZDown, m_pBtnPTZLeft, m_pBtnPTZRight})
        connect(arrow, &QPushButton::released, this, &VideoWidget::ShowTheBarAndArrows);

    m_pControlBar->hide();
    m_pBtnMiddleStartStop->hide();
    m_pLabelTopLeftIcon->hide();
    // The corner fillers and the time text (nothing sets it) draw nothing: hidden, they keep their
    // room in the layout, and a picture's repaint of the pane does not paint them each time.
    for (QLabel* empty :
         {m_pLabelPTZUpLeft, m_pLabelPTZUpRight, m_pLabelPTZDownLeft, m_pLabelPTZDownRight, m_pLabelTopTime}) {
        QSizePolicy policy = empty->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        empty->setSizePolicy(policy);
        empty->hide();
    }
}

void VideoWidget::SetTheStyleSheet() {
    BRQComFun::SetWidgetCSSStyle(this, BRQComFun::GetMyAppStyleCssFileDirPath() + "/" + "video_player.css", true);
}

void VideoWidget::ClearAllResource() {
    StopAllPlaying();
    // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
    blockSignals(true);
    if (m_pMsgTip != nullptr) {
        m_pMsgTip->hide();
        delete m_pMsgTip;
        m_pMsgTip = nullptr;
    }
    if (m_pHideTimer != nullptr) {
        m_pHideTimer->stop();
        delete m_pHideTimer;
        m_pHideTimer = nullptr;
    }
    QWidget* buttons[] = {m_pBtnPlayVideo, m_pBtnSnapPicture, m_pBtnRecordVideo, m_pBtnListen,      m_pBtnTalk,
                          m_pBtnInfrate,   m_pBtnVFlip,       m_pBtnHFlip,       m_pBtnVideoQuality};
    for (QWidget* b : buttons) delete b;
    m_pBtnPlayVideo = m_pBtnSnapPicture = m_pBtnRecordVideo = m_pBtnListen = m_pBtnTalk = nullptr;
    m_pBtnInfrate = m_pBtnVFlip = m_pBtnHFlip = nullptr;
    m_pBtnVideoQuality = nullptr;
    delete m_pControlBar;
    m_pControlBar = nullptr;
}

QBRQCamera* VideoWidget::Camera() const {
    if (m_strDID.isEmpty()) return nullptr;
    return BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
}

// ---------------------------------------------------------------- binding

int VideoWidget::SetDID(const QString& sDID) {
    if (sDID.isEmpty()) return -1;
    if (QBRQCamera* old = Camera()) {
        StopPictures(old);
        QObject::disconnect(old, nullptr, this, nullptr);
    }
    m_bWantsPictures = false;
    // Whatever it showed before, a pane bound anew shows nothing until it starts.
    m_play.End();
    m_pPlayedCamera = nullptr;
    // A limit armed for the old binding must not stop the new camera.
    m_relayLimit.Disarm();
    ForgetTheRefusal();
    FollowThePlay();
    m_nSavedAudioStatus = m_nSavedTalkStatus = m_nSavedVideoStatus = m_nSavedRecordStatus = -1;
    qCDebug(lcUi) << "-->>>Set the camera did = " << sDID;
    m_strDID = sDID;
    m_strCameraName = BRQCameraDirectory::Current()->SelectCameraInfo(sDID).m_strDeviceName;
    UpdateTheNameLabel();
    ConnectAllSlots();
    return 1;
}

void VideoWidget::UpdateTheCameraName(const QString& sName) {
    m_strCameraName = sName;
    UpdateTheNameLabel();
}

void VideoWidget::ConnectAllSlots() {
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return;
    QObject::disconnect(camera, nullptr, this, nullptr);
    connect(camera, &QBRQCamera::signal_DeviceStatusChanged, this, &VideoWidget::slot_DeviceStatusChanged,
            Qt::QueuedConnection);
    // signal_GetCameraParams stays unconnected: it points at the camera's copy of the answer, which
    // the next answer rewrites on the link's thread, so it cannot be queued, and the pane has no use
    // for it.
    connect(camera, &QBRQCamera::signal_talkRequestStatusChanged, this, &VideoWidget::slot_talkRequestStatusChanged,
            Qt::QueuedConnection);
    connect(camera, &QBRQCamera::signal_ReceiveOneQImageNotify, this, &VideoWidget::slot_ReceiveOneQImageNotify,
            Qt::QueuedConnection);
    connect(camera, &QBRQCamera::signal_audioStatusChanged, this, &VideoWidget::slot_audioStatusChanged);
    connect(camera, &QBRQCamera::signal_videoRecordStatusChanged, this, &VideoWidget::slot_videoRecordStatusChanged);
    connect(camera, &QBRQCamera::signal_videoRecordFailed, this, &VideoWidget::slot_videoRecordFailed,
            Qt::QueuedConnection);
    connect(camera, &QBRQCamera::signal_videoPicturesUnreadable, this, &VideoWidget::slot_videoPicturesUnreadable,
            Qt::QueuedConnection);
    connect(camera, &QBRQCamera::signal_videoPicturesTooCostly, this, &VideoWidget::slot_videoPicturesTooCostly,
            Qt::QueuedConnection);
    connect(camera, &QBRQCamera::signal_videoPicturesRefused, this, &VideoWidget::slot_videoPicturesRefused,
            Qt::QueuedConnection);
    connect(camera, &QBRQCamera::signal_videoStatusChanged, this, &VideoWidget::slot_videoStatusChanged);
    connect(camera, &QBRQCamera::signal_talkStatusChanged, this, &VideoWidget::slot_talkStatusChanged);
    m_bWantsPictures = true;
    AskForPictures();
}

void VideoWidget::AskForPictures() {
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return;
    if (m_bWantsPictures && m_bOnScreen && width() > 0 && height() > 0)
        camera->AskForLivePictures(this, size());
    else
        camera->StopLivePictures(this);
}

void VideoWidget::StopPictures(QBRQCamera* camera) {
    if (camera != nullptr) camera->StopLivePictures(this);
}

int VideoWidget::StartVideo() {
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return 0;
    ForgetTheRefusal();
    ConnectAllSlots();
    camera->StartVideo();
    m_nVideoStatus = camera->GetVideoStatus();
    UpdateTheNameLabel();
    const bool playing = m_nVideoStatus == BRQ_MEDIA_STATUS_RUNNING;
    m_play.Started(playing);
    m_pPlayedCamera = playing ? camera : nullptr;
    FollowThePlay(true);
    SetTheStartVideoButtonStyle(playing);
    emit signal_didTheVideoPlayStatusChanged(playing, m_strDID);
    update();
    slot_updateTheMenuStatus();
    // A handler of the signal above may have rebound or stopped the pane; look again.
    if (QBRQCamera* now = Camera()) {
        if (now->GetCameraConnectMode() == 1) ArmTheRelayTimeLimit();
    }
    return playing ? 1 : 0;
}

int VideoWidget::StopVideo() {
    // The notice of refused pictures comes down in any case; without a camera (none bound, or gone
    // from the list) nothing else changes and the answer is 0.
    ForgetTheRefusal();
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return 0;
    m_play.End();
    m_pPlayedCamera = nullptr;
    m_relayLimit.Disarm();
    StopPictures(camera);
    m_bWantsPictures = false;
    QObject::disconnect(camera, nullptr, this, nullptr);
    camera->StopVideo();
    camera->StopAudio();
    camera->StopRecord();
    camera->StopTalk();
    RecoverAllTheButtonStatusStyle();
    m_nVideoStatus = camera->GetVideoStatus();
    if (m_nVideoStatus != BRQ_MEDIA_STATUS_RUNNING) m_imageShown = QImage();
    const bool playing = m_nVideoStatus == BRQ_MEDIA_STATUS_RUNNING;
    SetTheStartVideoButtonStyle(playing);
    FollowThePlay();
    emit signal_didTheVideoPlayStatusChanged(playing, m_strDID);
    update();
    return playing ? 0 : 1;
}

int VideoWidget::StopAllPlaying() {
    // The notice of refused pictures comes down in any case; without a camera (none bound, or gone
    // from the list) nothing else changes and the answer is 0.
    ForgetTheRefusal();
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return 0;
    m_play.End();
    m_pPlayedCamera = nullptr;
    m_relayLimit.Disarm();
    StopPictures(camera);
    m_bWantsPictures = false;
    QObject::disconnect(camera, nullptr, this, nullptr);
    camera->StopAudio();
    camera->StopRecord();
    camera->StopTalk();
    camera->StopVideo();
    qCDebug(lcUi) << "VideoWidget::StopAllPlaying() did=" << m_strDID;
    // The bar keeps its looks, but the picture shows what plays: nothing. A frame queued before
    // the stop is dropped.
    m_nVideoStatus = camera->GetVideoStatus();
    if (m_nVideoStatus != BRQ_MEDIA_STATUS_RUNNING) m_imageShown = QImage();
    UpdateTheNameLabel();
    FollowThePlay();
    update();
    emit signal_didTheVideoPlayStatusChanged(false, m_strDID);
    return 1;
}

bool VideoWidget::IsThePlayWndHasVideoPlaying() {
    QBRQCamera* camera = Camera();
    const bool same = camera != nullptr && camera == m_pPlayedCamera;
    return m_play.IsBusy(same, camera != nullptr ? camera->GetVideoStatus() : BRQ_MEDIA_STATUS_STOPPED);
}

void VideoWidget::ClearTheBinding() {
    const QString did = m_strDID;
    const bool showed = m_play.End();
    m_pPlayedCamera = nullptr;
    // Normally gone already; a camera still found is let go without being stopped.
    if (QBRQCamera* camera = Camera()) {
        StopPictures(camera);
        QObject::disconnect(camera, nullptr, this, nullptr);
    }
    m_bWantsPictures = false;
    m_relayLimit.Disarm();
    ForgetTheRefusal();
    m_nSavedAudioStatus = m_nSavedTalkStatus = m_nSavedVideoStatus = m_nSavedRecordStatus = -1;
    m_strDID.clear();
    m_strCameraName.clear();
    m_nVideoStatus = m_nAudioStatus = m_nTalkStatus = m_nVideoRecordStatus = BRQ_MEDIA_STATUS_STOPPED;
    m_imageShown = QImage();
    if (m_pHideTimer != nullptr) m_pHideTimer->stop();
    ShowTheBar(false);
    RecoverAllTheButtonStatusStyle();
    FollowThePlay();
    update();
    if (showed) emit signal_didTheVideoPlayStatusChanged(false, did);
}

int VideoWidget::SetThePlayWndSelected(bool bSelected) {
    m_bSelected = bSelected;
    update();
    return 1;
}

int VideoWidget::SetCameraBright(int nValue) {
    QBRQCamera* camera = Camera();
    return camera != nullptr ? camera->SetCameraBright(nValue) : -1;
}

int VideoWidget::SetCameraContrast(int nValue) {
    QBRQCamera* camera = Camera();
    return camera != nullptr ? camera->SetCameraContrast(nValue) : -1;
}

int VideoWidget::SetPresetBit(int n) {
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return -1;
    qCDebug(lcUi) << "VideoWidget::SetPresetBit() presetbit=" << n;
    return camera->SetCameraPresetBit(n);
}

int VideoWidget::RunPresetBit(int n) {
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return -1;
    qCDebug(lcUi) << "VideoWidget::RunPresetBit() presetbit=" << n;
    return camera->RunCameraPresetBit(n);
}

// ---------------------------------------------------------------- camera signals

void VideoWidget::slot_updateUI() {
    update();
}

void VideoWidget::slot_ReceiveOneQImageNotify(QString, const QImage& image, int) {
    if (m_nVideoStatus != BRQ_MEDIA_STATUS_RUNNING) return;
    // Shared, not copied: the session makes a new picture for every frame, at this pane's size,
    // and never writes to one it has sent.
    const QRect before = ShownPictureRect();
    m_imageShown = image;
    m_liveMark.Picture(NowMs());
    if (m_liveMarkShown.kind != brqpane::LiveMark::Kind::None) CheckTheLiveMark();
    // The camera's pictures are shown again (a lower quality, say): nothing is refused any more.
    ForgetTheRefusal();
    UpdateTheNameLabel();
    // A picture where the last one was changes nothing around it.
    const QRect now = ShownPictureRect();
    if (!now.isEmpty() && now == before)
        update(now);
    else
        update();
}

QRect VideoWidget::ShownPictureRect() const {
    if (m_imageShown.isNull() || m_nVideoStatus != BRQ_MEDIA_STATUS_RUNNING) return QRect();
    return brqpane::FitPicture(m_imageShown.width(), m_imageShown.height(), width(), height());
}

void VideoWidget::slot_audioStatusChanged(int nStatus) {
    m_nAudioStatus = nStatus;
}
void VideoWidget::slot_videoRecordStatusChanged(int nStatus) {
    m_nVideoRecordStatus = nStatus;
}

void VideoWidget::slot_videoRecordFailed(int nReason) {
    // The recording ended by itself: the pane shows it stopped and says why.
    if (QBRQCamera* camera = Camera()) m_nVideoRecordStatus = camera->GetVideoRecordStatus();
    m_pLabelTopLeftIcon->setVisible(false);
    SetTheStartRecordButtonStyle(false);
    m_pBtnVideoQuality->setEnabled(true);
    ShowTheFailureNotice(MediaFailureNotice(tr("Recording stopped!"), nReason));
}
void VideoWidget::slot_videoPicturesRefused(QString sDID, int nWidth, int nHeight) {
    if (sDID != m_strDID) return;
    // A refusal queued before a stop is dropped, as the frames are.
    if (!m_refusedHold.Refused(m_nVideoStatus == BRQ_MEDIA_STATUS_RUNNING, nWidth, nHeight)) return;
    m_liveMark.Refused(NowMs());
    CheckTheLiveMark();
    // Another size says another text.
    UpdateTheMarkTip();
    update();
}

void VideoWidget::slot_videoPicturesUnreadable(QString sDID) {
    if (sDID != m_strDID || m_nVideoStatus != BRQ_MEDIA_STATUS_RUNNING) return;
    m_liveMark.Unreadable(NowMs());
    CheckTheLiveMark();
}

void VideoWidget::slot_videoPicturesTooCostly(QString sDID) {
    if (sDID != m_strDID || m_nVideoStatus != BRQ_MEDIA_STATUS_RUNNING) return;
    m_liveMark.TooCostly(NowMs());
    CheckTheLiveMark();
}

void VideoWidget::slot_talkStatusChanged(int nStatus) {
    m_nTalkStatus = nStatus;
}

void VideoWidget::slot_videoStatusChanged(int nStatus) {
    m_nVideoStatus = nStatus;
    // The camera stopped playing without this pane stopping it: the pane's play has ended.
    const bool ended = m_play.CameraStatus(nStatus);
    if (ended) m_pPlayedCamera = nullptr;
    // Idle shows the idle picture, and the next start shows it until its first picture.
    if (nStatus != BRQ_MEDIA_STATUS_RUNNING) {
        m_imageShown = QImage();
        ForgetTheRefusal();
    }
    UpdateTheNameLabel();
    FollowThePlay();
    update();
    if (ended) emit signal_didTheVideoPlayStatusChanged(false, m_strDID);
}

void VideoWidget::slot_DeviceStatusChanged(QString sDID, int nStatus) {
    if (sDID != m_strDID) return;
    m_nCameraConnectStatus = nStatus;
    m_liveMark.Status(nStatus);
    CheckTheLiveMark();
    QString text;
    switch (brqpane::ReactionToStatus(nStatus)) {
    case brqpane::StatusReaction::NoticeOnly: text = QBRQCamera::GetDeviceStatusStringByValue(nStatus); break;
    case brqpane::StatusReaction::SaveAndStop:
        text = QBRQCamera::GetDeviceStatusStringByValue(nStatus);
        if (QBRQCamera* camera = Camera()) {
            m_nSavedAudioStatus = camera->GetAudioStatus();
            m_nSavedTalkStatus = camera->GetTalkStatus();
            m_nSavedVideoStatus = camera->GetVideoStatus();
            m_nSavedRecordStatus = camera->GetVideoRecordStatus();
            StopAllPlayingWhenDisconnected();
        }
        break;
    case brqpane::StatusReaction::Reconnected: {
        QBRQCamera* camera = Camera();
        if (camera == nullptr) return;
        m_nVideoStatus = camera->GetVideoStatus();
        m_nAudioStatus = camera->GetAudioStatus();
        m_nTalkStatus = camera->GetTalkStatus();
        m_nVideoRecordStatus = camera->GetVideoRecordStatus();
        text = tr("Camera connect succeed!");
        const brqpane::ReconnectActions a =
            brqpane::TakeReconnectActions(m_nSavedAudioStatus, m_nSavedTalkStatus, m_nSavedVideoStatus,
                                          m_nSavedRecordStatus, m_nAudioStatus, m_nTalkStatus, m_nVideoStatus);
        if (a.requestAudio) camera->RequestTheAudioStream();
        if (a.requestTalk) camera->RequestTheTalkStream();
        if (a.requestVideo) camera->RequestTheVideoStream();
        if (a.restartRecord && StartVideoRecord() < 0) {
            // StartVideoRecord has put the button back and shown why: that notice stays.
            return;
        }
        break;
    }
    case brqpane::StatusReaction::Stop:
        text = QBRQCamera::GetDeviceStatusStringByValue(nStatus);
        StopAllPlayingWhenDisconnected();
        break;
    }
    ShowTheAutoHideMsgTip2(text);
}

void VideoWidget::StopAllPlayingWhenDisconnected() {
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return;
    m_nVideoStatus = camera->GetVideoStatus();
    m_nAudioStatus = camera->GetAudioStatus();
    m_nTalkStatus = camera->GetTalkStatus();
    m_nVideoRecordStatus = camera->GetVideoRecordStatus();
    if (m_nVideoRecordStatus == BRQ_MEDIA_STATUS_RUNNING) {
        if (camera->StopRecord() >= 0) m_pLabelTopLeftIcon->setVisible(false);
        SetTheStartRecordButtonStyle(false);
        m_pBtnVideoQuality->setEnabled(true);
    }
}

void VideoWidget::slot_talkRequestStatusChanged(QString, int nTalkRequesStatus, int) {
    m_nTalkRequestStatus = nTalkRequesStatus;
    QBRQCamera* camera = Camera();
    if (camera == nullptr) return;
    // A grant's start ran before this (both queued, the start first): a granted talk that could
    // not run on this side is off by now, with its reason.
    m_nTalkStatus = camera->GetTalkStatus();
    const bool runs = m_nTalkStatus == BRQ_MEDIA_STATUS_RUNNING;
    SetTheStartTalkButtonStyle(runs);
    switch (brq::TalkNoticeFor(nTalkRequesStatus, runs, static_cast<brq::TalkFailure>(camera->GetTalkFailure()))) {
    case brq::TalkNotice::None: break;
    case brq::TalkNotice::Started:
        std::printf("talk channel open successfully, you can send talk data now!\n");
        ShowTheAutoHideMsgTip(tr("Start talk succeed!"));
        break;
    case brq::TalkNotice::Busy:
        std::printf("talk channel open failed, someone has used it now , you must wait it be free!\n");
        ShowTheAutoHideMsgTip(tr("Start talk failed! Please wait a monment for someone are using the talk"));
        break;
    case brq::TalkNotice::Failed:
        std::printf(nTalkRequesStatus == brq::kTalkRequestFailed
                        ? "talk channel open failed, some error  happen!\n"
                        : "talk channel open failed, the status is unknown!\n");
        ShowTheAutoHideMsgTip(tr("Start talk failed!"));
        break;
    case brq::TalkNotice::NoMicrophone:
        ShowTheFailureNotice(tr("Start talk failed!") + QLatin1Char('\n') + tr("No microphone was found."));
        break;
    case brq::TalkNotice::MicrophoneUnusable:
        ShowTheFailureNotice(tr("Start talk failed!") + QLatin1Char('\n') +
                             tr("The microphone is in use or access to it is refused."));
        break;
    }
}

// ---------------------------------------------------------------- relay time limit

void VideoWidget::ArmTheRelayTimeLimit() {
    const QString did = m_strDID;
    const uint64_t startNo = m_relayLimit.Arm(did);
    QTimer::singleShot(s_nRelayTimeLimitMs, this, [this, did, startNo] { OnRelayTimeLimit(did, startNo); });
}

void VideoWidget::OnRelayTimeLimit(const QString& sDID, uint64_t startNo) {
    if (!m_relayLimit.Fire(sDID, startNo, m_strDID)) return;
    qCDebug(lcUi) << "VideoWidget: relay time limit reached, did=" << sDID;
    StopAllPlaying();
}

// ---------------------------------------------------------------- painting and events

const QImage& VideoWidget::IdlePicture() {
    // Read once for every pane and kept.
    static const QImage idle = [] {
        QImage image(BRQComFun::GetMyAppImagePath() + "/video_bg.png", "PNG");
        if (image.isNull()) image = QImage(":/html/images/video_bg.png", "PNG");
        return image;
    }();
    return idle;
}

// Changes no widget and asks for no repaint: a paint is only ever the answer to a change.
void VideoWidget::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    const int W = width();
    const int H = height();
    const QImage* picture = &m_imageShown;
    if (m_imageShown.isNull() || m_nVideoStatus != BRQ_MEDIA_STATUS_RUNNING) {
        const QImage& idle = IdlePicture();
        const QSize fitted = brqpane::FitPicture(idle.width(), idle.height(), W, H).size();
        if (m_imageIdleScaled.size() != fitted)
            m_imageIdleScaled =
                fitted.isEmpty() ? QImage() : idle.scaled(fitted, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        picture = &m_imageIdleScaled;
    }
    const bool marked = m_liveMarkShown.kind != brqpane::LiveMark::Kind::None;
    if (marked && !picture->isNull()) {
        // Not live: in grey, made once per picture (none comes while the mark lasts, as a rule).
        if (m_imageGreyed.isNull() || m_nGreyedKey != picture->cacheKey()) {
            m_nGreyedKey = picture->cacheKey();
            m_imageGreyed = picture->convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
        }
        picture = &m_imageGreyed;
    }
    const QRect target = picture->isNull() ? QRect() : brqpane::FitPicture(picture->width(), picture->height(), W, H);
    // Only what the paint asks for: a new picture repaints its own rectangle alone.
    const QRegion& asked = e->region();
    // Black only around the picture (bands above and below it, or left and right of it): each
    // pixel is written once.
    static const QColor kBlack(Qt::black);
    if (target.isEmpty()) {
        painter.fillRect(rect(), kBlack);
    } else {
        const QRect around[] = {QRect(0, 0, W, target.top()), QRect(0, target.bottom() + 1, W, H - target.bottom() - 1),
                                QRect(0, target.top(), target.left(), target.height()),
                                QRect(target.right() + 1, target.top(), W - target.right() - 1, target.height())};
        for (const QRect& r : around)
            if (!r.isEmpty() && asked.intersects(r)) painter.fillRect(r, kBlack);
    }
    if (!target.isEmpty()) {
        // Pictures come at the pane's size; one made before the pane's last resize is scaled
        // here until the next one arrives.
        if (target.size() == picture->size())
            painter.drawImage(target.topLeft(), *picture);
        else
            painter.drawImage(target, *picture);
        if (marked) PaintTheLiveMark(painter, target);
    }
    if (!marked || target.isEmpty()) {
        m_strMarkPainted.clear();
        m_rectMarkPainted = QRect();
    }
    // The one-pixel frame as four filled lines: the pixels a one-pixel pen's rectangle covers, at a
    // plain fill's cost.
    static const QColor kSelected(Qt::yellow), kPlain(Qt::darkGray);
    const QColor& frame = m_bSelected ? kSelected : kPlain;
    const QRect lines[] = {QRect(0, 0, W, 1), QRect(0, H - 1, W, 1), QRect(0, 1, 1, H - 2), QRect(W - 1, 1, 1, H - 2)};
    for (const QRect& r : lines)
        if (!r.isEmpty() && asked.intersects(r)) painter.fillRect(r, frame);
    painter.end();
    QWidget::paintEvent(e);
}

// ---------------------------------------------------------------- live mark

void VideoWidget::FollowThePlay(bool fresh) {
    if (m_pLiveCheckTimer == nullptr) return;
    const bool plays = m_play.Shows();
    if (plays && (fresh || !m_liveMark.Playing())) {
        QBRQCamera* camera = Camera();
        m_liveMark.SetStallMs(s_nStallLimitMs);
        m_liveMark.Started(camera != nullptr ? camera->GetCameraConnectStatus() : JQP2P_STATUS_UNKNOWN, NowMs());
    } else if (!plays && m_liveMark.Playing()) {
        m_liveMark.Ended();
    }
    // A few checks in the shorter of its waits (for a picture, and for one after those not shown).
    if (plays && m_bOnScreen) {
        const int wait = std::min(s_nStallLimitMs, static_cast<int>(brqpane::LiveMark::kNotShownMs));
        if (!m_pLiveCheckTimer->isActive()) m_pLiveCheckTimer->start(std::clamp(wait / 5, 20, 1000));
    } else {
        m_pLiveCheckTimer->stop();
    }
    CheckTheLiveMark();
}

void VideoWidget::CheckTheLiveMark() {
    const brqpane::LiveMark::Shown shown = m_liveMark.At(NowMs());
    if (shown == m_liveMarkShown) return;
    m_liveMarkShown = shown;
    if (shown.kind == brqpane::LiveMark::Kind::None) m_imageGreyed = QImage();
    UpdateTheMarkTip();
    update();
}

void VideoWidget::UpdateTheMarkTip() {
    if (m_liveMarkShown.kind == brqpane::LiveMark::Kind::None) {
        SetTheMarkTip(QString());
        return;
    }
    PlaceOfTheMarkText(LiveMarkText(), true);
}

void VideoWidget::SetTheMarkTip(const QString& sTip) {
    if (sTip == m_strMarkTip) return;
    HideTheMarkTip();
    m_strMarkTip = sTip;
}

void VideoWidget::HideTheMarkTip() {
    if (m_pMarkTip != nullptr && m_pMarkTip->isVisible()) m_pMarkTip->hide();
}

bool VideoWidget::IsTheMarkTipUp() const {
    return m_pMarkTip != nullptr && m_pMarkTip->isVisible();
}

const brqpane::MarkTextPlace& VideoWidget::PlaceOfTheMarkText(const QString& sText, bool bTooltip) {
    const brqpane::BarPlaces bar = PlacesOfTheBar();
    if (sText != m_strMarkPlaced || size() != m_sizeMarkPlaced || bar.bar != m_rectMarkPlacedBar) {
        m_strMarkPlaced = sText;
        m_sizeMarkPlaced = size();
        m_rectMarkPlacedBar = bar.bar;
        const QFont font = MarkFont(this->font(), 0);
        const int largest = std::clamp(height() / 12, kMarkLeastPx + 2, 20);
        // Whole words where a room holds them; else a word wider than the room goes on over lines,
        // broken with a hyphen, rather than being cut; else the short text, the same way.
        QStringList texts(sText);
        const QString brief = LiveMarkShortText();
        if (!brief.isEmpty()) texts << brief;
        for (const QString& text : texts) {
            m_strMarkFitted = text;
            for (bool hyphenate : {false, true}) {
                m_bMarkHyphenated = hyphenate;
                m_markPlace = brqpane::PlaceMarkText(
                    width(), height(), TopRowHeight(), bar, largest, kMarkLeastPx,
                    [&](int px, int w) { return LayOutTheMark(text, MarkFont(font, px), w, hyphenate, nullptr); });
                if (m_markPlace.whole) break;
            }
            if (m_markPlace.whole) break;
        }
    }
    if (bTooltip) SetTheMarkTip(m_markPlace.whole && m_strMarkFitted == sText ? QString() : sText);
    return m_markPlace;
}

QString VideoWidget::LiveMarkText() const {
    switch (m_liveMarkShown.kind) {
    case brqpane::LiveMark::Kind::None: break;
    case brqpane::LiveMark::Kind::Status: {
        const QString text = QBRQCamera::GetDeviceStatusStringByValue(m_liveMarkShown.status);
        return text.isEmpty() ? QBRQCamera::GetDeviceStatusStringByValue(JQP2P_STATUS_UNKNOWN) : text;
    }
    case brqpane::LiveMark::Kind::NoPictures: return tr("No video");
    case brqpane::LiveMark::Kind::Refused: {
        // The size in one piece: a line never breaks inside it.
        const QString size = QStringLiteral("%1\u00D7%2").arg(m_refusedHold.Width()).arg(m_refusedHold.Height());
        return tr("This camera sends pictures larger than this program shows (%1).").arg(size);
    }
    case brqpane::LiveMark::Kind::Unreadable: return tr("This camera sends pictures that cannot be read.");
    case brqpane::LiveMark::Kind::TooCostly: return tr("This camera sends pictures too costly to show.");
    }
    return QString();
}

QString VideoWidget::LiveMarkShortText() const {
    switch (m_liveMarkShown.kind) {
    case brqpane::LiveMark::Kind::Refused: return tr("Pictures too large");
    case brqpane::LiveMark::Kind::Unreadable: return tr("Pictures unreadable");
    case brqpane::LiveMark::Kind::TooCostly: return tr("Pictures too costly");
    default: return QString();
    }
}

// Over the grey picture: a dark veil, and the text where brqpane::PlaceMarkText puts it, wrapped at
// words, or one line cut short; not while a notice is up. Our own text, drawn as plain text.
void VideoWidget::PaintTheLiveMark(QPainter& painter, const QRect& picture) {
    m_strMarkPainted.clear();
    m_listMarkPainted.clear();
    m_rectMarkPainted = QRect();
    painter.fillRect(picture, QColor(0, 0, 0, 110));
    if (!brqpane::DrawsTheMarkText(m_liveMarkShown.kind, IsANoticeUp())) return;
    const QString text = LiveMarkText();
    if (text.isEmpty()) return;
    const brqpane::MarkTextPlace& place = PlaceOfTheMarkText(text, false);
    if (place.text.isEmpty()) return;
    const QFont font = MarkFont(this->font(), place.pixelSize);
    QString shown = m_strMarkFitted;
    QTextLayout layout;
    QSize drawn;
    if (place.whole) {
        // The lines measured: broken at the width the place was measured in.
        drawn = LayOutTheMark(shown, font, place.wrapWidth, m_bMarkHyphenated, &layout);
    } else {
        shown = QFontMetrics(font).elidedText(QString(shown).remove(QChar(kSoftHyphen)).simplified(), Qt::ElideRight,
                                              place.text.width());
        drawn = LayOutTheMark(shown, font, QWIDGETSIZE_MAX, false, &layout);
    }
    // On a dark plate of its own, readable over a light picture and over the black around it.
    const QRect plate = place.Plate();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 160));
    painter.drawRoundedRect(plate, 3, 3);
    painter.setPen(Qt::white);
    // Centred in the box: a line cut short may be narrower than the room it was cut for.
    const int x = place.whole ? place.text.left() : place.text.left() + (place.text.width() - drawn.width()) / 2;
    layout.draw(&painter, QPointF(x, place.text.top()));
    m_strMarkPainted = shown;
    m_listMarkPainted = ShownLines(layout);
    m_rectMarkPainted = plate;
}

// The label shows the name shortened to its width (again at each change of it), whole in its
// tooltip; the pane keeps the whole name (m_strNameShown) and never reads the label's text.
void VideoWidget::UpdateTheNameLabel() {
    const QString text =
        m_nVideoStatus == BRQ_MEDIA_STATUS_RUNNING && !m_imageShown.isNull() ? m_strCameraName : QString();
    // Set only when it changes: a new text repaints the label.
    if (text == m_strNameShown) return;
    m_strNameShown = text;
    labelfit::ShowElided(m_pLabelTopCameraName, text);
}

void VideoWidget::ClearTheCameraName() {
    if (m_strNameShown.isEmpty()) return;
    m_strNameShown.clear();
    // Emptied as the label keeps it too: a later resize must not bring the name back.
    labelfit::ShowElided(m_pLabelTopCameraName, QString());
}

void VideoWidget::RecoverAllTheButtonStatusStyle() {
    SetTheStartRecordButtonStyle(false);
    m_pLabelTopLeftIcon->setVisible(false);
    SetTheStartVideoButtonStyle(false);
    SetTheStartAudioButtonStyle(false);
    SetTheStartTalkButtonStyle(false);
    SetTheInfrateIRLedButtonStyle(false);
    ClearTheCameraName();
}

bool VideoWidget::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    // Asked here also for the bar's buttons and the arrows (they have no tooltip of their own): the
    // whole text shows over the plate alone, and goes once the pointer leaves it.
    const auto* help = static_cast<QHelpEvent*>(e);
    const brqpane::BarPlaces bar = PlacesOfTheBar();
    if (!m_strMarkTip.isEmpty() && brqpane::ShowsTheMarkTip(m_rectMarkPainted, bar, help->pos())) {
        if (m_pMarkTip == nullptr) m_pMarkTip = new MarkTip(this);
        m_pMarkTip->ShowAt(this, help->pos(), m_rectMarkPainted, bar, m_strMarkTip);
        return true;
    }
    HideTheMarkTip();
    return QWidget::event(e);
}

void VideoWidget::mousePressEvent(QMouseEvent* e) {
    // As a tooltip does.
    HideTheMarkTip();
    if (e->button() == Qt::LeftButton) {
        emit signal_ClickedWidget(m_nIndex);
        emit signal_MousePressed(m_nIndex);
        emit signal_SingleClickedWidget(m_nIndex, m_strDID, m_strCameraName);
    }
    QWidget::mousePressEvent(e);
}

void VideoWidget::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    emit signal_MouseRelease(m_nIndex);
}

void VideoWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit DbClickWidget(m_nIndex);
    QWidget::mouseDoubleClickEvent(e);
}

void VideoWidget::enterEvent(QEvent* e) {
    QWidget::enterEvent(e);
}

void VideoWidget::resizeEvent(QResizeEvent* e) {
    ResizeTheVideoMenuSize();
    AskForPictures();
    UpdateTheMarkTip();
    QWidget::resizeEvent(e);
}

void VideoWidget::showEvent(QShowEvent* e) {
    m_bOnScreen = true;
    AskForPictures();
    // Off screen it took no pictures: the wait for one starts now, unless it left marked.
    m_liveMark.Waiting(NowMs());
    FollowThePlay();
    QWidget::showEvent(e);
}

// Also when the page or the window is hidden or minimised: a pane nobody sees takes no pictures.
void VideoWidget::hideEvent(QHideEvent* e) {
    m_bOnScreen = false;
    HideTheMarkTip();
    AskForPictures();
    m_liveMark.Away(NowMs());
    FollowThePlay();
    QWidget::hideEvent(e);
}

void VideoWidget::closeEvent(QCloseEvent* e) {
    StopAllPlaying();
    QWidget::closeEvent(e);
}

// Nothing is passed on. A language change gives the bar and the mark the new language.
void VideoWidget::changeEvent(QEvent* e) {
    if (e->type() != QEvent::LanguageChange) return;
    RetranslateTheBar();
    UpdateTheMarkTip();
    if (m_liveMarkShown.kind != brqpane::LiveMark::Kind::None) update();
}

// ---------------------------------------------------------------- notices

void VideoWidget::ShowTip(const QString& sText, int nBottomGap, int nHeight, bool bRoomAround) {
    if (m_pMsgTip == nullptr) {
        m_pMsgTip = new BRQComTipDialog(1000, sText, this);
        // The pointer over it is over the pane: the bar comes, and clicks reach the pane.
        m_pMsgTip->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Its coming and going decides whether the live mark's text is drawn and which arrows show.
        m_pMsgTip->installEventFilter(this);
    }
    m_pMsgTip->SetText(sText);
    m_nNoticeGap = nBottomGap;
    m_nNoticeHeight = nHeight;
    m_bNoticeRoomAround = bRoomAround;
    PlaceTheNotice();
    m_pMsgTip->show();
    m_pMsgTip->Start(1000, 35);
}

void VideoWidget::PlaceTheNotice() {
    if (m_pMsgTip == nullptr) return;
    // Its text's height at a width needs the style sheet's font.
    m_pMsgTip->ensurePolished();
    BRQComTipDialog* notice = m_pMsgTip;
    const int nHeight = m_nNoticeHeight;
    const bool bRoomAround = m_bNoticeRoomAround;
    const int topRow = m_pLabelTopCameraName->sizeHint().height();
    m_noticePlace = brqpane::PlaceNotice(
        width(), height(), m_nNoticeGap, topRow, m_bBarShown ? PlacesOfTheBar() : brqpane::BarPlaces(),
        [=](int w) {
            // A longer text than the height was chosen for (another language, a narrow pane) makes it
            // higher; the label's own padding is room enough for the short notices.
            const int text = notice->heightForWidth(w);
            return std::max(nHeight, bRoomAround ? text + 16 : text);
        },
        // Where the room is short, the text with its padding.
        [=](int w) { return notice->heightForWidth(w); });
    m_pMsgTip->setGeometry(m_noticePlace.box);
    ShowTheBarAndArrows();
}

QString VideoWidget::MediaFailureNotice(const QString& sWhat, int nReason) {
    QString why;
    switch (static_cast<brq::MediaFailure>(nReason)) {
    case brq::MediaFailure::FolderMissing: why = tr("The folder is missing."); break;
    case brq::MediaFailure::FolderNotWritable: why = tr("The folder is not writable."); break;
    case brq::MediaFailure::DiskFull: why = tr("The disk is full."); break;
    case brq::MediaFailure::WriteFailed: why = tr("The file cannot be written."); break;
    case brq::MediaFailure::NoPicture: why = tr("No picture yet."); break;
    case brq::MediaFailure::None: break;
    }
    return why.isEmpty() ? sWhat : sWhat + QLatin1Char('\n') + why;
}

void VideoWidget::ShowTheFailureNotice(const QString& sText) {
    // As tall as the two parts need in every language, with room around them, its bottom where
    // the usual notice ends.
    ShowTip(sText, 60, 60, true);
}

void VideoWidget::ForgetTheRefusal() {
    m_refusedHold.Release();
}

void VideoWidget::ShowTheAutoHideMsgTip(const QString& sText) {
    ShowTip(sText, 40, 40, false);
}
void VideoWidget::ShowTheAutoHideMsgTip2(const QString& sText) {
    ShowTip(sText, 60, 60, false);
}

bool VideoWidget::IsANoticeUp() const {
    return m_pMsgTip != nullptr && !m_pMsgTip->isHidden();
}

bool VideoWidget::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Enter && watched != m_pMsgTip) HideTheMarkTip();
    if (watched == m_pMsgTip && (e->type() == QEvent::Show || e->type() == QEvent::Hide)) {
        // What makes way for it goes while it shows and comes back when it has gone.
        ShowTheBarAndArrows();
        if (m_liveMarkShown.kind != brqpane::LiveMark::Kind::None) update();
    }
    return QWidget::eventFilter(watched, e);
}
