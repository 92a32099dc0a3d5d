#pragma once

// The SD-card player page: asks a camera to play one card file, starts the
// camera's playback workers when it confirms, paints the frames it delivers
// and steps through the neighbouring entries of the SD-card list. Pause is a
// stop on the camera; resume asks again from the last shown second.
// Everything runs on the GUI thread; frames and answers arrive queued as copies. While it is on
// screen it asks the camera for pictures at its own size, so a paint only copies the picture.

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "jqp2p_api.h"

class QBRQCamera;

namespace Ui {
class QKRemoteRecordPlayer;
}

class QKRemoteRecordPlayer : public QWidget {
    Q_OBJECT

public:
    explicit QKRemoteRecordPlayer(QWidget* parent = nullptr);
    ~QKRemoteRecordPlayer() override;

    int SetTheDID(const QString& DID);
    int SetTheRecordFileList(const QList<REC_FILE_INFO>& list);
    int SetTheSelectedIndex(int row);
    int SetTheSelectedFilePath(const QString& path);
    int SetTheSelectedFileTimeLength(int seconds);
    int SendStartPlayRemoteRecordRequest(const QString& path, int startSecond);
    // Starts the selected file from its beginning.
    int SendStartPlayRemoteRecordRequest();
    int StopPlayRemoteRecord();
    int StartPlayRemoteRecord();
    int StartPlayNextFile();
    int StartPlayPreFile();
    void SetTheStartPlayButtonStyle(bool play);
    void UpdateTheTimeStamp();
    void UpdateTheTotalTime();
    static QString GetTheTimeStrForTimpStamp(int seconds);

    int PlaybackState() const { return m_nPlayState; }
    int CurrentSecond() const { return m_nCurrentSecond; }
    int SelectedIndex() const { return m_nSelectedIndex; }
    QString SelectedPath() const { return m_strSelectedPath; }

signals:
    void signal_SendPlayRemoteRecordRequestFinished(int nResult);
    void signal_SendStopRemoteRecordRequestFinished(int nResult);
    void signal_btnBackClicked();

public slots:
    void slot_ReceiveOneOneRemotePlaybackQImageNotify(QString sDID, const QImage& image, int nTimeTamp);
    void slot_ReceiveTheStartPlayRemoteRecordFileResp(QString sDID, const MSG_START_PLAY_REC_FILE_RESP& resp);
    void slot_ReceiveTheStopPlayRemoteRecordFileResp(QString sDID, const MSG_STOP_PLAY_REC_FILE_RESP& resp);
    void slot_SendPlayRemoteRecordRequestFinished(int nResult);
    void slot_SendStopRemoteRecordRequestFinished(int nResult);
    void slot_btnStartClicked();
    void slot_btnGoBackClicked() {}
    void slot_btnGoHeadClicked() {}
    void slot_btnNextClicked();
    void slot_btnPreClicked();
    void slot_btnMiddleStartClicked() {}
    void slot_btnBackClicked();
    void SetTheSliderValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initUI();
    void ConnectAllSlots();
    void SetTheStyleSheet();
    QBRQCamera* Camera() const;
    int StartEntry(int index);
    static void StopThePlaybackWorkers(QBRQCamera* camera);
    // Pictures at the player's size from the bound camera while the player is on screen.
    void AskForPictures();

    Ui::QKRemoteRecordPlayer* ui = nullptr;
    QString m_strDID;
    int m_nPlayState = 5;
    QImage m_frame;
    QImage m_background;        // read once
    QImage m_backgroundScaled;  // at the player's size, made once per size
    bool m_bOnScreen = false;
    int m_nSelectedIndex = 0;
    int m_nTimeLength = 0;
    int m_nCurrentSecond = 0;
    QString m_strSelectedPath;
    QList<REC_FILE_INFO> m_listAllRecFile;
    // The camera whose signals are connected, dropped when the DID changes.
    QPointer<QBRQCamera> m_pBoundCamera;
};
