// Answer dispatch, answer handlers, reconnect and the camera's own small slots.
// Stub bodies: owner "answers" fills them in.

#include "qbrqcamera.h"

void QBRQCamera::DidReceiveSDKAllMsgCallBack(const char*, unsigned, const char*, unsigned) {}
int QBRQCamera::DealWithTheReceivedMsg(void*) { return 0; }
int QBRQCamera::DealWithTheTalkCallbackData(const char*, unsigned) { return 0; }
int QBRQCamera::DealWithTheGetCameraStatusMsg(const MSG_CONNECT_STATUS*) { return 0; }
int QBRQCamera::DealWithTheGetOneSnapPictureMsg(const char*, unsigned) { return 0; }
int QBRQCamera::DealWithTheBroadCastDeviceStatusChange(MSG_CONNECT_STATUS*) { return 0; }
int QBRQCamera::DealWithTheGetCameraParamMsg(const MSG_GET_CAMERA_PARAM_RESP*) { return 0; }
int QBRQCamera::DealWithTheGetCameraWifiMsg(const MSG_GET_CURRENT_WIFI_RESP*) { return 0; }
int QBRQCamera::DealWithTheGetCameraWifiListmMsg(const MSG_GET_WIFI_LIST_RESP*) { return 0; }
int QBRQCamera::DealWithTheGetUserInfoMsg(const MSG_GET_USER_INFO_RESP*) { return 0; }
int QBRQCamera::DealWithTheGetDatetimeMsg(const MSG_GET_DATETIME_RESP*) { return 0; }
int QBRQCamera::DealWithTheGetFTPInfoMsg(const MSG_GET_FTP_INFO_RESP*) { return 0; }
int QBRQCamera::DealWithTheGetEmailInfoMsg(const MSG_GET_EMAIL_INFO_RESP*) { return 0; }
int QBRQCamera::DealWithTheGetAlarmInfoMsg(const MSG_GET_ALARM_INFO_RESP*) { return 0; }
int QBRQCamera::DealWithTheGetSDCardInfoMsg(const MSG_GET_SDCARD_REC_PARAM_RESP*) { return 0; }
int QBRQCamera::DealWithTheGetDeviceHardVersionInfoMsg(const MSG_GET_DEVICE_VERSION_RESP*) { return 0; }
int QBRQCamera::DealWithTheSetCameraParamsMsg(const MSG_SET_CAMERA_PARAM_RESP*) { return 0; }
int QBRQCamera::DealWithTheSetRecoverDefaultParamsMsg(const MSG_SET_CAMERA_PARAM_DEFAULT_RESP*) { return 0; }
int QBRQCamera::DealWithTheSetCurrentWifiMsg(const MSG_SET_CURRENT_WIFI_RESP*) { return 0; }
int QBRQCamera::DealWithTheSetUserInfoMsg(const MSG_SET_USER_INFO_RESP*) { return 0; }
int QBRQCamera::DealWithTheSetDatetimeInfoMsg(const MSG_SET_DATETIME_RESP*) { return 0; }
int QBRQCamera::DealWithTheSetFTPInfoMsg(const MSG_SET_FTP_INFO_RESP*) { return 0; }
int QBRQCamera::DealWithTheSetEmailInfoMsg(const MSG_SET_EMAIL_INFO_RESP*) { return 0; }
int QBRQCamera::DealWithTheSetAlarmInfoMsg(const MSG_SET_ALARM_INFO_RESP*) { return 0; }
int QBRQCamera::DealWithTheSetSDCardInfoMsg(const MSG_SET_SDCARD_REC_PARAM_RESP*) { return 0; }
int QBRQCamera::DealWithTheGetRemoteRecordDayByMonthResp(const MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP*) { return 0; }
int QBRQCamera::DealWithTheGetRemoteRecordFilesByDayResp(const MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP*) { return 0; }
int QBRQCamera::DealWithTheStartPlayRemoteRecordFileResp(const MSG_START_PLAY_REC_FILE_RESP*) { return 0; }
int QBRQCamera::DealWithTheStopPlayRemoteRecordFileResp(const MSG_STOP_PLAY_REC_FILE_RESP*) { return 0; }
int QBRQCamera::ListenTheCameraStatusChange(int) { return 0; }
int QBRQCamera::ReRequestTheVideoStream() { return 0; }
int QBRQCamera::ReConnectToDevice() { return 0; }
int QBRQCamera::GetTheCamearaHardVersionInfo() { return 0; }
const uint8_t* QBRQCamera::GetTheAVVideoResolutionParams() { return m_stAVParameter.byResolution; }
void QBRQCamera::slot_Test(QString, int) {}
void QBRQCamera::slot_ReceiveOneQImageNotify(QString, const QImage&, int) {}
void QBRQCamera::slot_ReceiveOneMJPEGImageDataNotify(QString, const char*, int, int) {}
void QBRQCamera::slot_ReceiveOneMJPEGImageNotify(QString, const QImage&, int) {}
void QBRQCamera::slot_ReceiveOneYUVDataFrameNotify(QString, const char*, int, int, int, int) {}
void QBRQCamera::slot_ReceiveOneRGB24DataFrameNotify(QString, const char*, int, int, int, int) {}
void QBRQCamera::slot_ReceiveOneH264DataFrameNotify(QString, const char*, int, int, int) {}
void QBRQCamera::slot_ReconnectDevicePerTime() {}
void QBRQCamera::slot_startGetCameraParamInfoWhenSetParamFinished() {}
