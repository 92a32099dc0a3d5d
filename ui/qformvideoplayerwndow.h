// Live picture of one registered camera in a widget of its own: the picture fills the widget but
// for a thin border, the camera's stored name sits in the top-left corner and the button bar
// shows over the lower part while the pointer is inside. From the bar the user starts and stops
// live video, recording, listening and talking; a host may also call the pan-tilt and flip steps.
//
// Threads: the widget lives on the GUI thread. Live frames reach a PlayerFrameRelay on the
// camera's video worker (direct connections), which copies each picture there and posts it to
// this widget, so the worker never waits for the GUI thread and a stop while frames flow returns.
// Every other camera signal arrives with the automatic connection type.
#pragma once

#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

#include "brq_msg_get_sdcard_rec_param_resp.h"
#include "jqp2p_api.h"
#include "qbrqcamera.h"

class PlayerFrameRelay;
class QFormPlayerWndMenu;
class QLabel;

namespace Ui {
class QFormVideoPlayerWndow;
}

// The application's names of the answer records some older slots take: the device link's
// records, but for the SD-card settings, which has a record of its own.
typedef MSG_GET_CAMERA_PARAM_RESP BRQ_MSG_GET_CAMERA_PARAM_RESP;
typedef MSG_GET_USER_INFO_RESP BRQ_MSG_GET_USER_INFO_RESP;
typedef MSG_GET_CURRENT_WIFI_RESP BRQ_MSG_GET_CURRENT_WIFI_RESP;
typedef JQP2P_RESULT_WIFI_INFO BRQ_JQP2P_RESULT_WIFI_INFO;
typedef MSG_GET_WIFI_LIST_RESP BRQ_MSG_GET_WIFI_LIST_RESP;
typedef MSG_GET_DATETIME_RESP BRQ_MSG_GET_DATETIME_RESP;
typedef MSG_GET_EMAIL_INFO_RESP BRQ_MSG_GET_EMAIL_INFO_RESP;
typedef MSG_GET_FTP_INFO_RESP BRQ_MSG_GET_FTP_INFO_RESP;
typedef MSG_GET_ALARM_INFO_RESP BRQ_MSG_GET_ALARM_INFO_RESP;
typedef MSG_GET_DEVICE_VERSION_RESP BRQ_MSG_GET_DEVICE_VERSION_RESP;

class QFormVideoPlayerWndow : public QWidget {
    Q_OBJECT
public:
    explicit QFormVideoPlayerWndow(QWidget* parent = nullptr);
    ~QFormVideoPlayerWndow() override;

    void InitData();
    void InitUI();
    void ConnectAllSlots();
    void refreshTheUI();

    // Binds the window to the registered camera of that DID (an empty DID changes nothing): the
    // earlier camera's connections go, each signal of the new one is connected once. A DID
    // without a camera object leaves the window unbound.
    void SetDID(const QString& DID);
    QString GetDID() const { return m_strCameraDID; }

    // Each returns whether the camera did it; the flag and the bar text change only then.
    bool StartVideo();
    bool StopVideo();
    bool StartVideoRecord();
    bool StopVideoRecord();
    bool StartAudio();
    bool StopAudio();
    bool StartTalk();
    bool StopTalk();

    bool GoLeft();
    bool GoRight();
    bool GoUp();
    bool GoDown();
    bool GoHMirrorFlip();
    bool GoVMirrorFlip();
    bool OpenInfrate(bool on);

    void SetVideoImage(const QImage& image);

    void InitThePlayMenu();
    void InitTheCameraNameLabel();
    void ShowMenu();
    void HideMenu();
    void ShowTheMenu(bool show);
    void UpdateThePlayMenuUI();
    void UpdateTheCameraNameLabelUI();
    void SetCameraName(const QString& name);
    void UnInitThePlayMenu();
    void DeInitTheCameaNameLabel();
    void ClearAllResource();

    // ---- state the tests read ----
    Ui::QFormVideoPlayerWndow* form() const { return ui; }
    QFormPlayerWndMenu* PlayMenu() const { return m_pPlayMenu; }
    QLabel* CameraNameLabel() const { return m_pCameraNameLabel; }
    QBRQCamera* Camera() const { return m_pCameraController.data(); }
    bool IsVideoPlaying() const { return m_bVideoPlaying; }
    bool IsAudioPlaying() const { return m_bAudioPlaying; }
    bool IsTalking() const { return m_bTalking; }
    bool IsVideoRecording() const { return m_bVideoRecording; }
    QString RecordFolder() const { return m_strVideoRecordDir; }

signals:
    void signal_ReceivedOneFrameImage(QImage image);
    void signal_buttonClicked(int index);

public slots:
    void slot_buttonClicked(int index);
    void slot_ReceiveOneFrameImage(QImage image);

    // The camera's frame signals; on the calling thread each makes the picture and emits
    // signal_ReceivedOneFrameImage. A frame of another DID is ignored.
    void slot_ReceiveOneMJPEGImageDataNotify(QString sDID, const char* pImage, int nDataSize, int nTimeTamp);
    void slot_ReceiveOneRGB24DataFrameNotify(QString sDID, const char* rgb24Data, int nLength, int nWidth, int nHeight,
                                             int nTime);

private slots:
    void slot_DeviceStatusChanged(QString sDID, int nStatus);
    void slot_GetTheTalkStatusSucceed(QString sDID, int nResult);
    void slot_SetAlarmInfoFinished(QString sDID, int nResult);
    void slot_SetCameraParamsFinished(QString sDID, int nResult);
    void slot_SetDateTimeFinished(QString sDID, int nResult);
    void slot_SetDeviceCurrentWifiFinished(QString sDID, int nResult);
    void slot_SetEmailInfoFinished(QString sDID, int nResult);
    void slot_SetFTPInfoFinished(QString sDID, int nResult);
    void slot_SetRecoverDefaultParamsFinished(QString sDID, int nResult);
    void slot_SetSDCardParamsFinished(QString sDID, int nResult);
    void slot_SetUserInfoFinished(QString sDID, int nResult);
    void slot_SucceedSnapOnePicture(QString sDID, const QImage& snapImage);
    void slot_ReceiveOneH264DataFrameNotify(QString sDID, const char* ph264Data, int nDataSize, int nType, int nTime);
    void slot_ReceiveOneMJPEGImageNotify(QString sDID, const QImage& image, int nTimeTamp);
    void slot_ReceiveOneYUVDataFrameNotify(QString sDID, const char* yuvData, int nLength, int nWidth, int nHeight,
                                           int nTime);

    void slot_GetUserInfo(QString sDID, const BRQ_MSG_GET_USER_INFO_RESP* pResp);
    void slot_GetDeviceCurrentWifiParams(QString sDID, const BRQ_MSG_GET_CURRENT_WIFI_RESP* pResp);
    void slot_GetOneWifiObjWhenScanWifi(QString sDID, const BRQ_JQP2P_RESULT_WIFI_INFO* pResp);
    void slot_GetAllScanWifi(QString sDID, const BRQ_MSG_GET_WIFI_LIST_RESP* pResp);
    void slot_GetDateTimeParams(QString sDID, const BRQ_MSG_GET_DATETIME_RESP* pResp);
    void slot_GetSDCardParams(QString sDID, const BRQ_MSG_GET_SDCARD_REC_PARAM_RESP* pResp);
    void slot_GetEmailInfo(QString sDID, const BRQ_MSG_GET_EMAIL_INFO_RESP* pResp);
    void slot_GetFTPInfo(QString sDID, const BRQ_MSG_GET_FTP_INFO_RESP* pResp);
    void slot_GetAlarmInfo(QString sDID, const BRQ_MSG_GET_ALARM_INFO_RESP* pResp);
    void slot_GetDeviceHardVersionInfo(QString sDID, const BRQ_MSG_GET_DEVICE_VERSION_RESP* pResp);

    // The frame relay has a picture from the camera's worker.
    void slot_FramePosted();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void DropCameraConnections();
    void ConnectTheCamera(QBRQCamera* camera);

    Ui::QFormVideoPlayerWndow* ui = nullptr;
    QString m_strCameraDID;
    // The camera goes away with its registry entry: the pointer then reads null.
    QPointer<QBRQCamera> m_pCameraController;
    QFormPlayerWndMenu* m_pPlayMenu = nullptr;
    QLabel* m_pCameraNameLabel = nullptr;
    bool m_bVideoPlaying = false;
    bool m_bAudioPlaying = false;
    bool m_bTalking = false;
    bool m_bVideoRecording = false;
    QString m_strVideoRecordDir;
    std::shared_ptr<PlayerFrameRelay> m_pFrameRelay;
    QList<QMetaObject::Connection> m_listFrameConnections;
};
