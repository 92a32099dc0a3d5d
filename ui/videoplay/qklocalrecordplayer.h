// Player page of one MP4 recording from the local record library: the picture over a bar with
// back, play/pause and position. Everything runs on the GUI thread.
#ifndef QKLOCALRECORDPLAYER_H
#define QKLOCALRECORDPLAYER_H

#include <QMediaPlayer>
#include <QWidget>

class BRQLocalVideoWidget;
class QPushButton;
class QSlider;

namespace Ui {
class QKLocalRecordPlayer;
}

class QKLocalRecordPlayer : public QWidget {
    Q_OBJECT

public:
    explicit QKLocalRecordPlayer(QWidget* parent = nullptr);
    ~QKLocalRecordPlayer() override;

    void InitData() {}
    // Called by the constructor; a second call would create another set of controls and connect
    // the player's signals twice.
    void InitUI();
    void SetTheStyleSheet();
    void refreshTheUI() {}

    // Has to come before play(); it loads the file but does not start it.
    bool setTheFilePath(const QString& path);
    int setTheFileName(const QString& name);
    bool play();
    bool stop();
    // Position in milliseconds from the start of the recording.
    int seekToPostion(int ms);
    // 0 stopped, 1 playing, 2 paused.
    int videoStatus();

    BRQLocalVideoWidget* videoWidget() const { return m_pVideoWidget; }
    // Points to a member of this page: callers must not delete it or keep it longer than the page.
    QMediaPlayer* mediaPlayer() { return &m_mediaPlayer; }

signals:
    void signal_btnBackClicked();
    void signal_videoPlayFinished();

public slots:
    void slot_openFile();
    void slot_btnPlayClicked();
    void slot_btnBackClicked();
    void slot_sliderPositionChanged(int position);
    void slot_mediaStateChanged(QMediaPlayer::State state);
    void slot_positionChanged(qint64 position);
    void slot_durationChanged(qint64 duration);
    void slot_setPosition(int position);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QMediaPlayer m_mediaPlayer;
    // Supplies the surface the player draws on, so the player is detached from it before the
    // widget is deleted.
    BRQLocalVideoWidget* m_pVideoWidget = nullptr;
    QPushButton* m_pPlayButton = nullptr;
    QPushButton* m_pBtnBack = nullptr;
    QSlider* m_pPositionSlider = nullptr;
    Ui::QKLocalRecordPlayer* ui;
    QString m_strFilePath;
    QString m_strFileName;
    // Holds the result of the last videoStatus() call and does not follow the player by itself;
    // ask videoStatus() for the current state.
    int m_nPlayStatus = 0;
};

#endif  // QKLOCALRECORDPLAYER_H
