// Pan-tilt, SD-card recordings, settings requests and status getters of the camera session.
// Stub bodies: owner "ptz" fills them in.

#include "qbrqcamera.h"

int QBRQCamera::StopAllPTZGo() { return 0; }
int QBRQCamera::GoUp() { return 0; }
int QBRQCamera::GoDown() { return 0; }
int QBRQCamera::GoLeft() { return 0; }
int QBRQCamera::GoRight() { return 0; }
int QBRQCamera::RunThePTZ(int) { return 0; }
int QBRQCamera::StartKeepPTZRunningForM(int) { return 0; }
int QBRQCamera::StartKeepPTZRunningForX(int) { return 0; }
int QBRQCamera::RunThePTZForLong(int) { return 0; }
void QBRQCamera::StopThePTZForLong() {}
int QBRQCamera::StartGoLeftRight() { return 0; }
int QBRQCamera::StartGoUpDown() { return 0; }
int QBRQCamera::StopGoLeftRight() { return 0; }
int QBRQCamera::StopGoUpDown() { return 0; }
int QBRQCamera::SetCameraPresetBit(int) { return 0; }
int QBRQCamera::RunCameraPresetBit(int) { return 0; }
int QBRQCamera::SetPresetBit(int) { return 0; }
int QBRQCamera::GoToThePresetBit(int) { return 0; }
int QBRQCamera::GetAllRemoteRecordDayByMonth(int, int, int) { return 0; }
int QBRQCamera::GetAllRemoteRecordDayByMonth2(int, int) { return 0; }
int QBRQCamera::GetAllRemoteRecordFilesInOneDay(int, int, int, int, int, int) { return 0; }
int QBRQCamera::GetAllRemoteRecordFilesInOneDay2(int, int, int, int) { return 0; }
int QBRQCamera::GetAllAlarmRemoteRecordFiles(int, int, int) { return 0; }
int QBRQCamera::GetAllScheduleRemoteRecordFiles(int, int, int) { return 0; }
int QBRQCamera::GetAllTypesRemoteRecordFiles(int, int, int) { return 0; }
int QBRQCamera::StartPlayRemoteRecordFile(const QString&, int) { return 0; }
int QBRQCamera::StopPlayRemoteRecordFile(const QString&) { return 0; }
int QBRQCamera::StartPlayTheRemoteRecordVideoThread() { return 0; }
int QBRQCamera::StopPlayTheRemoteRecordVideoThread() { return 0; }
int QBRQCamera::StartRemoteRecordVideoThread() { return 0; }
int QBRQCamera::StopRemoteRecordVideoThread() { return 0; }
int QBRQCamera::StartPlayTheRemoteRecordAudioThread() { return 0; }
int QBRQCamera::StopPlayTheRemoteRecordAuidoThread() { return 0; }
int QBRQCamera::StartRemoteRecordAudioThread() { return 0; }
int QBRQCamera::StopRemoteRecordAuidoThread() { return 0; }
int QBRQCamera::StartPlayTheRemoteRecordThread() { return 0; }
int QBRQCamera::StopPlayTheRemoteRecordThread() { return 0; }
void* QBRQCamera::RemoteRecordVideoThread(void*) { return nullptr; }
void* QBRQCamera::RemoteRecordAudioThread(void*) { return nullptr; }
void QBRQCamera::RemotePlaybackPlayVideoProcess() {}
void QBRQCamera::RemotePlaybackPlayAudioProcess() {}
int QBRQCamera::CreateTheRemotePlaybackVideoBuf() { return 0; }
int QBRQCamera::DestroyTheRemotePlaybackVideoBuf() { return 0; }
int QBRQCamera::CreateTheRemotePlaybackAuidoCodec() { return 0; }
int QBRQCamera::DestroyTheRemotePlaybackAudioCodec() { return 0; }
char* QBRQCamera::GetAndRemoveOneRemotePlaybackVideoFrame(int&, BRQ_STREAM_HEAD&) { return nullptr; }
int QBRQCamera::GetAndRemoveOneRemotePlaybackVideoFrame(char*&) { return 0; }
int QBRQCamera::CreateTheRemotePlaybackAudioBuf() { return 0; }
int QBRQCamera::DestroyTheRemotePlaybackAudioBuf() { return 0; }
int QBRQCamera::AddOneRemotePlaybackAudioFrame(char*, int) { return 0; }
int QBRQCamera::GetAndRemoveOneRemotePlaybackAudioFrame(char*, int) { return 0; }
int QBRQCamera::ResetRemotePlaybackAudioBuf() { return 0; }
int QBRQCamera::RequestTheVideoStream() { return 0; }
int QBRQCamera::RequestTheAudioStream() { return 0; }
int QBRQCamera::RequestTheTalkStream() { return 0; }
int QBRQCamera::GetAllCameraParams() { return 0; }
int QBRQCamera::GetCameraCurrentWifiParams() { return 0; }
int QBRQCamera::GetCameraScanWifiList() { return 0; }
int QBRQCamera::GetCameraUserInfo() { return 0; }
int QBRQCamera::GetCameraDatetimeInfo() { return 0; }
int QBRQCamera::GetCameraFTPInfo() { return 0; }
int QBRQCamera::GetCameraEmailInfo() { return 0; }
int QBRQCamera::GetCameraAlarmInfo() { return 0; }
int QBRQCamera::GetCameraSDCardInfo() { return 0; }
int QBRQCamera::GetCameraHardVersionInfo() { return 0; }
int QBRQCamera::SetCameraRecoverDefaultParams() { return 0; }
int QBRQCamera::FormatSDCard() { return 0; }
int QBRQCamera::SetCameraResolution(int) { return 0; }
int QBRQCamera::SetCameraBright(int) { return 0; }
int QBRQCamera::SetCameraContrast(int) { return 0; }
int QBRQCamera::SetCameraHue(int) { return 0; }
int QBRQCamera::SetCameraSaturation(int) { return 0; }
int QBRQCamera::SetCameraOSD(int) { return 0; }
int QBRQCamera::SetCameraMode(int) { return 0; }
int QBRQCamera::SetCameraFlip(int) { return 0; }
int QBRQCamera::SetCameraIRLed(int) { return 0; }
int QBRQCamera::SetCameraParams(const MSG_GET_CAMERA_PARAM_RESP*) { return 0; }
int QBRQCamera::SetCamerAllParams(int, int, int, int, int, int, int, int, int, int) { return 0; }
int QBRQCamera::SetCameraCurrentWifiInfo(const MSG_GET_CURRENT_WIFI_RESP*) { return 0; }
int QBRQCamera::SetCameraUserInfo(const MSG_GET_USER_INFO_RESP*) { return 0; }
int QBRQCamera::SetCameraDatetimeInfo(const MSG_GET_DATETIME_RESP*) { return 0; }
int QBRQCamera::SetCameraFTPInfo(const MSG_GET_FTP_INFO_RESP*) { return 0; }
int QBRQCamera::SetCameraEmailInfo(const MSG_GET_EMAIL_INFO_RESP*) { return 0; }
int QBRQCamera::SetCameraAlarmInfo(const MSG_GET_ALARM_INFO_RESP*) { return 0; }
int QBRQCamera::SetCameraSDCardInfo(const MSG_GET_SDCARD_REC_PARAM_RESP*) { return 0; }
int QBRQCamera::SetWifiInfo(QString, QString, int, int, int, int, int, int, int, QString, QString, QString, QString, int, int, int, int) { return 0; }
int QBRQCamera::SetUserInfo(QString, QString, QString, QString) { return 0; }
int QBRQCamera::SetDateTimeInfo(int, int, int, QString) { return 0; }
int QBRQCamera::SetFTPInfo(QString, QString, QString, QString, int, int) { return 0; }
int QBRQCamera::SetEmailInfo(QString, QString, QString, QString, QString, QString, QString, QString, QString, int, int) { return 0; }
int QBRQCamera::SetAlarmInfo(int, int, int, int, int, int, int, int, int, int, int) { return 0; }
int QBRQCamera::SetSDCardInfo(int, int, int) { return 0; }
int QBRQCamera::RestartCamera() { return 0; }
int QBRQCamera::GetVideoStatus() { return m_bVideoPlayThreadRuning == 1 ? 2 : 5; }
int QBRQCamera::GetAudioStatus() { return m_bAudioPlayThreadRuning == 1 ? 2 : 5; }
int QBRQCamera::GetTalkStatus() { return m_bTalkThreadRuning == 1 ? 2 : 5; }
int QBRQCamera::GetTheRemotePlaybackVideoStatus() { return m_bRemoteRecordVideoThreadRuning == 1 ? 2 : 5; }
int QBRQCamera::GetTheRemotePlaybackAudioStatus() { return m_bRemoteRecordAudioThreadRuning == 1 ? 2 : 5; }
int QBRQCamera::GetTalkRequestStatus() { return m_nTalkRequestStatus; }
int QBRQCamera::GetVideoRecordStatus() { return m_nVideoRecordStatus; }
int QBRQCamera::GetCameraConnectStatus() { return m_nCameraConnectStatus; }
int QBRQCamera::GetVideoStreamResolution() { return m_nVideoResolution; }
int QBRQCamera::GetAudioStreamType() { return m_nAudioStreamType; }
QList<int>* QBRQCamera::GetSupportVideoResolution() { return &m_listSupportVideoResolution; }
void QBRQCamera::CreateTheTimer() {}
void QBRQCamera::DestroyTheTimer() {}
void QBRQCamera::slot_TestThreadSignal() {}
void QBRQCamera::slot_PlayVideoThreadFinished() {}
void QBRQCamera::slot_PlayAudioThreadFinished() {}
void QBRQCamera::slot_TalkThreadFinished() {}
void QBRQCamera::slot_VideoRecordFinished() {}
int QBRQCamera::slot_StopThePTZRunPerTimeForXSeries() { return 0; }
void QBRQCamera::slot_ReStartThePTZRunPerTimeForM() {}

void QBRQCamera::ConnectAllSignalSlots() {
    connect(this, &QBRQCamera::signal_VideoRecordFinished, this, &QBRQCamera::slot_VideoRecordFinished,
            Qt::QueuedConnection);
    connect(this, &QBRQCamera::signal_ReceiveOneQImageNotify, this, &QBRQCamera::slot_ReceiveOneQImageNotify,
            Qt::AutoConnection);
    connect(this, &QBRQCamera::signal_StartGatherSendTalkAudio, this, &QBRQCamera::slot_StartGatherSendTalkAudio,
            Qt::QueuedConnection);
    connect(this, &QBRQCamera::signal_startGetCameraParamInfo, this,
            &QBRQCamera::slot_startGetCameraParamInfoWhenSetParamFinished, Qt::AutoConnection);
}
