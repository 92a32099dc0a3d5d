/*
 * Plays one local file through QMediaPlayer onto the surface that BRQLocalVideoWidget hands out.
 * Buttons, slider and public methods send commands to m_mediaPlayer; its state, position and
 * duration signals come back and set the icon and the slider, so the controls follow the player
 * and not the click. A caller sets the path first and then calls play(), which also enables the
 * play button. Slider values are milliseconds, the same unit as the player's positions.
 */
#include "qklocalrecordplayer.h"

#include "ui_qklocalrecordplayer.h"

#include "brqcomfun.h"
#include "brqlocalvideowidget.h"
#include "brqlocalvideowidgetsurface.h"
#include "brqlogcategories.h"
#include "qkbuttonpicture.h"

#include <QBoxLayout>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QPushButton>
#include <QSlider>
#include <QUrl>

QKLocalRecordPlayer::QKLocalRecordPlayer(QWidget* parent)
    : QWidget(parent), m_mediaPlayer(nullptr, QMediaPlayer::Flags()), ui(new Ui::QKLocalRecordPlayer) {
    ui->setupUi(this);
    try {
        InitUI();
        SetTheStyleSheet();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKLocalRecordPlayer::~QKLocalRecordPlayer() {
    // The media player must not deliver to the surface while it goes.
    m_mediaPlayer.stop();
    m_mediaPlayer.setVideoOutput(static_cast<QAbstractVideoSurface*>(nullptr));
    delete ui;
    try {
        // The video widget is also a child of this page; deleting it here takes it out of the
        // child list, so the base class does not delete it again.
        delete m_pVideoWidget;
        m_pVideoWidget = nullptr;
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

namespace {
// Light marks of our own: the style's dark ones vanish on the dark button.
QIcon PlayerIcon(bool pause) {
    return QIcon(QKButtonPicture::PathOf(pause ? "icon_player_pause.png" : "icon_player_play.png"));
}
}  // namespace

// Builds the bar and the video widget and wires them to the player. It runs once, from the
// constructor; the other methods use the pointers set here without checking them.
void QKLocalRecordPlayer::InitUI() {
    setObjectName(QStringLiteral("QKLocalRecordPlayer"));
    m_nPlayStatus = 0;

    m_pPlayButton = new QPushButton;
    m_pPlayButton->setObjectName(QStringLiteral("playButton"));
    // Stays disabled until play(), stop() or the back button enables it.
    m_pPlayButton->setEnabled(false);
    m_pPlayButton->setIcon(PlayerIcon(false));
    m_pBtnBack = new QPushButton(this);
    m_pBtnBack->setObjectName(QStringLiteral("m_pBtnBack"));
    connect(m_pPlayButton, &QPushButton::released, this, &QKLocalRecordPlayer::slot_btnPlayClicked);
    connect(m_pBtnBack, &QPushButton::clicked, this, &QKLocalRecordPlayer::slot_btnBackClicked);

    m_pPositionSlider = new QSlider(Qt::Horizontal);
    // An empty range keeps the handle at 0 until the player reports a duration.
    m_pPositionSlider->setRange(0, 0);
    // sliderMoved is emitted only while the handle is held down, so the setValue() calls of
    // ordinary playback do not turn into seeks.
    connect(m_pPositionSlider, &QSlider::sliderMoved, this, &QKLocalRecordPlayer::slot_sliderPositionChanged);

    auto* barLayout = new QHBoxLayout;
    barLayout->setContentsMargins(10, 0, 10, 0);
    barLayout->addWidget(m_pBtnBack);
    barLayout->addWidget(m_pPlayButton);
    barLayout->addWidget(m_pPositionSlider);

    m_pVideoWidget = new BRQLocalVideoWidget(this);

    auto* layout = new QVBoxLayout;
    layout->addWidget(m_pVideoWidget);
    layout->addLayout(barLayout);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout gives the play button and the slider, created without a parent, to this page,
    // which then deletes them.
    setLayout(layout);

    m_mediaPlayer.setVideoOutput(m_pVideoWidget->videoSurface());
    connect(&m_mediaPlayer, &QMediaPlayer::stateChanged, this, &QKLocalRecordPlayer::slot_mediaStateChanged);
    connect(&m_mediaPlayer, &QMediaPlayer::positionChanged, this, &QKLocalRecordPlayer::slot_positionChanged);
    connect(&m_mediaPlayer, &QMediaPlayer::durationChanged, this, &QKLocalRecordPlayer::slot_durationChanged);
}

void QKLocalRecordPlayer::SetTheStyleSheet() {
    BRQComFun::SetWidgetCSSStyle(
        this, BRQComFun::GetMyAppStyleCssFileDirPath() + QStringLiteral("/local_video_player.css"), true);
}

// Loads the file without starting it. An empty path is refused and the current media stays.
bool QKLocalRecordPlayer::setTheFilePath(const QString& path) {
    if (path.isEmpty()) return false;
    m_strFilePath = path;
    // A local file, never a URL: '#' and '?' stay part of the name.
    m_mediaPlayer.setMedia(QMediaContent(QUrl::fromLocalFile(path)), nullptr);
    return true;
}

int QKLocalRecordPlayer::setTheFileName(const QString& name) {
    m_strFileName = name;
    return 1;
}

// Returns false when the player is already playing. True says that playback was requested, not
// that the file could be opened.
bool QKLocalRecordPlayer::play() {
    m_pPlayButton->setEnabled(true);
    if (m_mediaPlayer.state() == QMediaPlayer::PlayingState) return false;
    m_mediaPlayer.play();
    return true;
}

// Acts, and returns true, only when the player is playing.
bool QKLocalRecordPlayer::stop() {
    m_pPlayButton->setEnabled(true);
    if (m_mediaPlayer.state() != QMediaPlayer::PlayingState) return false;
    m_mediaPlayer.stop();
    return true;
}

int QKLocalRecordPlayer::seekToPostion(int ms) {
    m_mediaPlayer.setPosition(ms);
    return 1;
}

// Asks the player at each call, so the value is current even after the media ended by itself.
int QKLocalRecordPlayer::videoStatus() {
    switch (m_mediaPlayer.state()) {
    case QMediaPlayer::PlayingState: m_nPlayStatus = 1; break;
    case QMediaPlayer::PausedState: m_nPlayStatus = 2; break;
    default: m_nPlayStatus = 0; break;
    }
    return m_nPlayStatus;
}

void QKLocalRecordPlayer::slot_openFile() {
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open Movie"), QDir::homePath());
    qCDebug(lcUi) << "playing file path = " << fileName;
    // A cancelled dialog gives an empty name; the media loaded before is kept then.
    if (!fileName.isEmpty()) {
        m_strFilePath = fileName;
        m_mediaPlayer.setMedia(QMediaContent(QUrl::fromLocalFile(fileName)), nullptr);
    }
}

// One button for both directions: it pauses while playing, and otherwise resumes from the pause or
// starts from the beginning.
void QKLocalRecordPlayer::slot_btnPlayClicked() {
    qCDebug(lcUi) << "QKLocalRecordPlayer::slot_btnPlayClicked() ";
    if (m_mediaPlayer.state() == QMediaPlayer::PlayingState)
        m_mediaPlayer.pause();
    else
        m_mediaPlayer.play();
}

void QKLocalRecordPlayer::slot_btnBackClicked() {
    m_pPlayButton->setEnabled(true);
    // Playback is stopped before the signal goes out, so whoever switches the page does not leave
    // sound running.
    if (m_mediaPlayer.state() == QMediaPlayer::PlayingState) m_mediaPlayer.stop();
    emit signal_btnBackClicked();
}

void QKLocalRecordPlayer::slot_sliderPositionChanged(int position) {
    m_mediaPlayer.setPosition(position);
}

void QKLocalRecordPlayer::slot_mediaStateChanged(QMediaPlayer::State state) {
    if (state == QMediaPlayer::PlayingState) {
        // Set from the player's state, so the icon is also right when playback changes through
        // play() or stop() instead of the button.
        m_pPlayButton->setIcon(PlayerIcon(true));
    } else {
        m_pPlayButton->setIcon(PlayerIcon(false));
        emit signal_videoPlayFinished();
    }
}

void QKLocalRecordPlayer::slot_positionChanged(qint64 position) {
    m_pPositionSlider->setValue(static_cast<int>(position));
}

void QKLocalRecordPlayer::slot_durationChanged(qint64 duration) {
    // The cast to int holds for about 24 days of milliseconds, far beyond a recording.
    m_pPositionSlider->setRange(0, static_cast<int>(duration));
}

void QKLocalRecordPlayer::slot_setPosition(int position) {
    m_mediaPlayer.setPosition(position);
}

void QKLocalRecordPlayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
}

void QKLocalRecordPlayer::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
