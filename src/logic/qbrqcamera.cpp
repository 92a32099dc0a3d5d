// The camera session object: construction, connection, callback entry points, stream routing.

#include "qbrqcamera.h"

QBRQCamera::QBRQCamera(QString sDID, QString sUser, QString sPassword, QObject* parent)
    : QObject(parent), m_strDID(std::move(sDID)), m_strUserName(std::move(sUser)), m_strPassword(std::move(sPassword)) {
    CreateTheAuidoCodec();
    ConnectAllSignalSlots();
}

QBRQCamera::~QBRQCamera() { DestroyTheAudioCodec(); }

int QBRQCamera::InitData() { return 0; }
int QBRQCamera::ClearAllResource() { return 0; }
QString QBRQCamera::GetDeviceStatusStringByValue(int) { return QString(); }
int QBRQCamera::SetDID(QString) { return 0; }
int QBRQCamera::SetAccount(QString) { return 0; }
int QBRQCamera::SetPassword(QString) { return 0; }
int QBRQCamera::GetCameraStatus() { return 0; }
int QBRQCamera::GetCameraType() { return 0; }
int64_t QBRQCamera::GetSystemCurrentTime() { return 0; }
int QBRQCamera::RegisterVideoFrameCallBack(BRQVideoFrameCallBack, void*) { return 0; }
QString QBRQCamera::GetAccount() { return QString(); }
QString QBRQCamera::GetPassword() { return QString(); }
QString QBRQCamera::GetDeviceName() { return QString(); }
QString QBRQCamera::GetCameraName() { return QString(); }
BRQCameraVersionInfo QBRQCamera::GetCameraVersionInfo() { return {}; }
int QBRQCamera::GetCameraConnectMode() { return 0; }
int QBRQCamera::GetCameraBrightness() { return 0; }
int QBRQCamera::GetCameraContrast() { return 0; }
int QBRQCamera::GetCameraIRLed() { return 0; }
int QBRQCamera::GetCameraFlip() { return 0; }
int QBRQCamera::InitSDK() { return 0; }
int QBRQCamera::DeinitSDK() { return 0; }
QString QBRQCamera::GetSDKVersion() { return QString(); }
int QBRQCamera::ConnectToDevice() { return 0; }
int QBRQCamera::RegisterSDKCallbackFunction() { return 0; }
int QBRQCamera::DisconnectToDevice() { return 0; }
void QBRQCamera::DidReceiveSDKStreamCallBack(const char*, const char*, unsigned) {}
void QBRQCamera::DidReceiveSDKEventCallBack(const char*, unsigned, const char*, unsigned) {}
int QBRQCamera::AddOneLiveStreamVideoFrame(char*, int) { return 0; }
int QBRQCamera::ResetLiveStreamVideoBuf() { return 0; }
int QBRQCamera::AddOneRemotePlaybackVideoFrame(char*, int) { return 0; }
int QBRQCamera::ResetRemotePlaybackVideoBuf() { return 0; }
int QBRQCamera::DealWithTheAudioCallbackADPCMData(const char*, unsigned) { return 0; }
int QBRQCamera::DealWithTheAudioCallbackG726Data(const char*, unsigned) { return 0; }
int QBRQCamera::DealWithTheAudioCallbackG711Data(const char*, unsigned) { return 0; }
int QBRQCamera::DealWithTheXSeriesAACAudioCallbackMData(const char*, unsigned) { return 0; }
int QBRQCamera::DealWithTheRemotePlaybackAudioCallbackADPCMData(const char*, unsigned) { return 0; }
int QBRQCamera::DealWithTheRemotePlaybackAudioCallbackG726Data(const char*, unsigned) { return 0; }
int QBRQCamera::DealWithTheRemotePlaybackAudioCallbackG711Data(const char*, unsigned) { return 0; }
int QBRQCamera::DealWithTheRemotePlaybackXSeriesAACAudioCallbackData(const char*, unsigned) { return 0; }
