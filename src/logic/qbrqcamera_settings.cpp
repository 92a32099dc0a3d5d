// Settings requests of the camera session: every get and set of the camera's image
// parameters, Wi-Fi, accounts, date and time, FTP, mail, alarm and SD-card settings.
//
// Each request is one message to the device link; the answer comes later through the
// message callback. Requests keep no state and take no lock: the connection and record
// statuses are atomics, and the link finds its channel under its own lock, so the GUI
// thread and the link's status reaction may both call in.

#include <QByteArray>

#include "brqlogcategories.h"

#include <QDebug>

#include <cstdio>
#include <cstring>

#include "qbrqcamera.h"

namespace {

constexpr int kNotConnected = -6;
constexpr int kResolutionWhileRecording = -100;

bool Connected(const std::atomic<int>& status) {
    return status.load() == JQP2P_STATUS_CONNECTED;
}

int Send(const QString& did, int msg, const void* record, int len) {
    QByteArray d = did.toUtf8();
    return JQP2P_SendMsg(d.data(), msg, const_cast<void*>(record), static_cast<unsigned>(len));
}

template <typename Record>
int SendRecord(const QString& did, int msg, const Record& record) {
    return Send(did, msg, &record, static_cast<int>(sizeof(Record)));
}

void PrintOutcome(const char* name, int ret) {
    std::printf("%s() excute %s\n", name, ret == 0 ? "succeed" : "failed");
    std::fflush(stdout);
}

// Writes the text's UTF-8 bytes and their terminating zero into a zeroed field; an empty text
// leaves it zero. A text that does not fit is refused: a cut name or password is another one.
template <std::size_t N>
bool PutText(char (&field)[N], const QString& text) {
    if (text.isEmpty()) return true;
    const QByteArray bytes = text.toUtf8();
    if (static_cast<std::size_t>(bytes.size()) >= N) return false;
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    field[bytes.size()] = '\0';
    return true;
}

}  // namespace

// ---- requests without a record ----

#define JQ_PLAIN_REQUEST(Name, Msg)                                   \
    int QBRQCamera::Name() {                                          \
        if (!Connected(m_nCameraConnectStatus)) return kNotConnected; \
        return Send(m_strDID, Msg, nullptr, 0);                       \
    }

JQ_PLAIN_REQUEST(GetAllCameraParams, JQP2P_MSG_GET_CAMERA_PARAM_REQ)
JQ_PLAIN_REQUEST(GetCameraCurrentWifiParams, JQP2P_MSG_GET_CURRENT_WIFI_REQ)
JQ_PLAIN_REQUEST(GetCameraScanWifiList, JQP2P_MSG_GET_WIFI_LIST_REQ)
JQ_PLAIN_REQUEST(GetCameraUserInfo, JQP2P_MSG_GET_USER_INFO_REQ)
JQ_PLAIN_REQUEST(GetCameraDatetimeInfo, JQP2P_MSG_GET_DATETIME_REQ)
JQ_PLAIN_REQUEST(GetCameraFTPInfo, JQP2P_MSG_GET_FTP_INFO_REQ)
JQ_PLAIN_REQUEST(GetCameraEmailInfo, JQP2P_MSG_GET_EMAIL_INFO_REQ)
JQ_PLAIN_REQUEST(GetCameraAlarmInfo, JQP2P_MSG_GET_ALARM_INFO_REQ)
JQ_PLAIN_REQUEST(GetCameraSDCardInfo, JQP2P_MSG_GET_SDCARD_REC_PARAM_REQ)
JQ_PLAIN_REQUEST(GetCameraHardVersionInfo, JQP2P_MSG_GET_DEVICE_VERSION_REQ)

#undef JQ_PLAIN_REQUEST

int QBRQCamera::SetCameraRecoverDefaultParams() {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    const int ret = Send(m_strDID, JQP2P_MSG_SET_CAMERA_PARAM_DEFAULT_REQ, nullptr, 0);
    PrintOutcome("SetCameraRecoverDefaultParams", ret);
    return ret;
}

int QBRQCamera::FormatSDCard() {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    const int ret = Send(m_strDID, JQP2P_MSG_FORMAT_SDCARD_REQ, nullptr, 0);
    PrintOutcome("FormatSDCard", ret);
    return ret;
}

// ---- image parameters ----

namespace {
int SendImageParams(const QString& did, const MSG_GET_CAMERA_PARAM_RESP& req) {
    return SendRecord(did, JQP2P_MSG_SET_CAMERA_PARAM_REQ, req);
}

MSG_GET_CAMERA_PARAM_RESP ZeroImageParams() {
    MSG_GET_CAMERA_PARAM_RESP req;
    std::memset(&req, 0, sizeof req);
    return req;
}
}  // namespace

int QBRQCamera::SetCameraResolution(int nValue) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    // A recording keeps its frame size for the whole file.
    if (m_nVideoRecordStatus.load() == BRQ_MEDIA_STATUS_RUNNING) return kResolutionWhileRecording;
    MSG_GET_CAMERA_PARAM_RESP req = ZeroImageParams();
    req.nResolution = nValue;
    req.nMask = JQP2P_CAMERA_PARAM_RESOLUTION;
    const int ret = SendImageParams(m_strDID, req);
    PrintOutcome("SetCameraResolution", ret);
    return ret;
}

int QBRQCamera::SetCameraBright(int nValue) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_CAMERA_PARAM_RESP req = ZeroImageParams();
    req.nBright = nValue;
    req.nMask = JQP2P_CAMERA_PARAM_BRIGHTNESS;
    const int ret = SendImageParams(m_strDID, req);
    PrintOutcome("SetCameraBright", ret);
    if (ret == 0) emit signal_startGetCameraParamInfo();
    return ret;
}

int QBRQCamera::SetCameraContrast(int nValue) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_CAMERA_PARAM_RESP req = ZeroImageParams();
    req.nContrast = nValue;
    req.nMask = JQP2P_CAMERA_PARAM_CONTRAST;
    const int ret = SendImageParams(m_strDID, req);
    PrintOutcome("SetCameraContrast", ret);
    if (ret == 0) emit signal_startGetCameraParamInfo();
    return ret;
}

#define JQ_IMAGE_SETTER(Name, Field, Mask)                            \
    int QBRQCamera::Name(int nValue) {                                \
        if (!Connected(m_nCameraConnectStatus)) return kNotConnected; \
        MSG_GET_CAMERA_PARAM_RESP req = ZeroImageParams();            \
        req.Field = nValue;                                           \
        req.nMask = Mask;                                             \
        const int ret = SendImageParams(m_strDID, req);               \
        PrintOutcome(#Name, ret);                                     \
        return ret;                                                   \
    }

JQ_IMAGE_SETTER(SetCameraHue, nHue, JQP2P_CAMERA_PARAM_HUE)
JQ_IMAGE_SETTER(SetCameraSaturation, nSaturation, JQP2P_CAMERA_PARAM_SATURATION)
JQ_IMAGE_SETTER(SetCameraOSD, bOSD, JQP2P_CAMERA_PARAM_OSD)
JQ_IMAGE_SETTER(SetCameraMode, nMode, JQP2P_CAMERA_PARAM_MODE)
JQ_IMAGE_SETTER(SetCameraFlip, nFlip, JQP2P_CAMERA_PARAM_FLIP)

#undef JQ_IMAGE_SETTER

int QBRQCamera::SetCameraIRLed(int nIRLed) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    qCDebug(lcSession) << "QBRQCamera::SetCameraIRLed() nIRLed=" << nIRLed;
    MSG_GET_CAMERA_PARAM_RESP req = ZeroImageParams();
    // Only the low byte of the value goes into the record.
    reinterpret_cast<uint8_t*>(&req)[offsetof(MSG_GET_CAMERA_PARAM_RESP, nIRLed)] = static_cast<uint8_t>(nIRLed & 0xFF);
    req.nMask = JQP2P_CAMERA_PARAM_IRLED;
    const int ret = SendImageParams(m_strDID, req);
    PrintOutcome("SetCameraIRLed", ret);
    return ret;
}

int QBRQCamera::SetCameraParams(const MSG_GET_CAMERA_PARAM_RESP* pParams) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    if (pParams == nullptr) return ERR_JQP2P_INVALID_PARAMETER;
    MSG_GET_CAMERA_PARAM_RESP req = ZeroImageParams();
    std::memcpy(&req, pParams, offsetof(MSG_GET_CAMERA_PARAM_RESP, byReserved1));
    const std::size_t ir = offsetof(MSG_GET_CAMERA_PARAM_RESP, nIRLed);
    reinterpret_cast<uint8_t*>(&req)[ir] = reinterpret_cast<const uint8_t*>(pParams)[ir];
    req.nMask = 0x1FF;
    const int ret = SendImageParams(m_strDID, req);
    PrintOutcome("SetCameraParams", ret);
    return ret;
}

int QBRQCamera::SetCamerAllParams(int nResolution, int nBright, int nContrast, int nIRLed, int nOSD, int nMode,
                                  int nFlip, int nSaturation, int nHue, int nMask) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_CAMERA_PARAM_RESP req = ZeroImageParams();
    req.nResolution = nResolution;
    req.nBright = nBright;
    req.nContrast = nContrast;
    reinterpret_cast<uint8_t*>(&req)[offsetof(MSG_GET_CAMERA_PARAM_RESP, nIRLed)] = static_cast<uint8_t>(nIRLed & 0xFF);
    req.bOSD = nOSD;
    req.nMode = nMode;
    req.nFlip = nFlip;
    req.nSaturation = nSaturation;
    req.nHue = nHue;
    req.nMask = nMask;
    return SendImageParams(m_strDID, req);
}

// ---- whole-record setters ----

#define JQ_RECORD_SETTER(Name, Type, Msg)                             \
    int QBRQCamera::Name(const Type* pRecord) {                       \
        if (!Connected(m_nCameraConnectStatus)) return kNotConnected; \
        if (pRecord == nullptr) return ERR_JQP2P_INVALID_PARAMETER;   \
        Type req;                                                     \
        std::memcpy(&req, pRecord, sizeof req);                       \
        const int ret = SendRecord(m_strDID, Msg, req);               \
        PrintOutcome(#Name, ret);                                     \
        return ret;                                                   \
    }

JQ_RECORD_SETTER(SetCameraCurrentWifiInfo, MSG_GET_CURRENT_WIFI_RESP, JQP2P_MSG_SET_CURRENT_WIFI_REQ)
JQ_RECORD_SETTER(SetCameraUserInfo, MSG_GET_USER_INFO_RESP, JQP2P_MSG_SET_USER_INFO_REQ)
JQ_RECORD_SETTER(SetCameraDatetimeInfo, MSG_GET_DATETIME_RESP, JQP2P_MSG_SET_DATETIME_REQ)
JQ_RECORD_SETTER(SetCameraFTPInfo, MSG_GET_FTP_INFO_RESP, JQP2P_MSG_SET_FTP_INFO_REQ)
JQ_RECORD_SETTER(SetCameraEmailInfo, MSG_GET_EMAIL_INFO_RESP, JQP2P_MSG_SET_EMAIL_INFO_REQ)
JQ_RECORD_SETTER(SetCameraAlarmInfo, MSG_GET_ALARM_INFO_RESP, JQP2P_MSG_SET_ALARM_INFO_REQ)
JQ_RECORD_SETTER(SetCameraSDCardInfo, MSG_GET_SDCARD_REC_PARAM_RESP, JQP2P_MSG_SET_SDCARD_REC_PARAM_REQ)

#undef JQ_RECORD_SETTER

// ---- value setters ----

int QBRQCamera::SetWifiInfo(QString sSSID, QString sWpaPsk, int nEnable, int nChannel, int nMode, int nAuthtype,
                            int nEncrypt, int nKeyFormat, int nDefKey, QString sKey1, QString sKey2, QString sKey3,
                            QString sKey4, int nKey1Bits, int nKey2Bits, int nKey3Bits, int nKey4Bits) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_CURRENT_WIFI_RESP req;
    std::memset(&req, 0, sizeof req);
    if (!PutText(req.szSSID, sSSID) || !PutText(req.szWpaPsk, sWpaPsk) || !PutText(req.szKey1, sKey1) ||
        !PutText(req.szKey2, sKey2) || !PutText(req.szKey3, sKey3) || !PutText(req.szKey4, sKey4)) {
        PrintOutcome("SetWifiInfo", ERR_JQP2P_INVALID_PARAMETER);
        return ERR_JQP2P_INVALID_PARAMETER;
    }
    req.bEnable = nEnable;
    req.nChannel = nChannel;
    req.nMode = nMode;
    req.nAuthtype = nAuthtype;
    req.nEncrypt = nEncrypt;
    req.nKeyFormat = nKeyFormat;
    req.nDefKey = nDefKey;
    req.nKey1Bits = nKey1Bits;
    req.nKey2Bits = nKey2Bits;
    req.nKey3Bits = nKey3Bits;
    req.nKey4Bits = nKey4Bits;
    const int ret = SendRecord(m_strDID, JQP2P_MSG_SET_CURRENT_WIFI_REQ, req);
    PrintOutcome("SetWifiInfo", ret);
    return ret;
}

int QBRQCamera::SetUserInfo(QString sAdminName, QString sAdminPassword, QString sVisitorName,
                            QString sVisitorPassword) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_USER_INFO_RESP req;
    std::memset(&req, 0, sizeof req);
    if (!PutText(req.szUser3, sAdminName) || !PutText(req.szPwd3, sAdminPassword) ||
        !PutText(req.szUser1, sVisitorName) || !PutText(req.szPwd1, sVisitorPassword)) {
        PrintOutcome("SetUserInfo", ERR_JQP2P_INVALID_PARAMETER);
        return ERR_JQP2P_INVALID_PARAMETER;
    }
    const int ret = SendRecord(m_strDID, JQP2P_MSG_SET_USER_INFO_REQ, req);
    PrintOutcome("SetUserInfo", ret);
    return ret;
}

int QBRQCamera::SetDateTimeInfo(int nSecToNow, int nSecTimeZone, int bEnableNTP, QString sNtpServer) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_DATETIME_RESP req;
    std::memset(&req, 0, sizeof req);
    if (!PutText(req.szNtpSvr, sNtpServer)) {
        PrintOutcome("SetDateTimeInfo", ERR_JQP2P_INVALID_PARAMETER);
        return ERR_JQP2P_INVALID_PARAMETER;
    }
    req.nSecToNow = nSecToNow;
    req.nSecTimeZone = nSecTimeZone;
    req.bEnableNTP = bEnableNTP;
    const int ret = SendRecord(m_strDID, JQP2P_MSG_SET_DATETIME_REQ, req);
    PrintOutcome("SetDateTimeInfo", ret);
    return ret;
}

int QBRQCamera::SetFTPInfo(QString sServer, QString sUser, QString sPassword, QString sDir, int nPort, int nMode) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_FTP_INFO_RESP req;
    std::memset(&req, 0, sizeof req);
    if (!PutText(req.szFTPSvr, sServer) || !PutText(req.szUser, sUser) || !PutText(req.szPwd, sPassword) ||
        !PutText(req.szDir, sDir)) {
        PrintOutcome("SetFTPInfo", ERR_JQP2P_INVALID_PARAMETER);
        return ERR_JQP2P_INVALID_PARAMETER;
    }
    req.nPort = nPort;
    req.nMode = nMode;
    const int ret = SendRecord(m_strDID, JQP2P_MSG_SET_FTP_INFO_REQ, req);
    PrintOutcome("SetFTPInfo", ret);
    return ret;
}

int QBRQCamera::SetEmailInfo(QString sServer, QString sSender, QString sUser, QString sPassword, QString sReceiver1,
                             QString sReceiver2, QString sReceiver3, QString sReceiver4, QString sSubject, int nPort,
                             int nSSLAuth) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_EMAIL_INFO_RESP req;
    std::memset(&req, 0, sizeof req);
    if (!PutText(req.szSMTPSvr, sServer) || !PutText(req.szSender, sSender) || !PutText(req.szUser, sUser) ||
        !PutText(req.szPwd, sPassword) || !PutText(req.szReceiver1, sReceiver1) ||
        !PutText(req.szReceiver2, sReceiver2) || !PutText(req.szReceiver3, sReceiver3) ||
        !PutText(req.szReceiver4, sReceiver4) || !PutText(req.szSubject, sSubject)) {
        PrintOutcome("SetEmailInfo", ERR_JQP2P_INVALID_PARAMETER);
        return ERR_JQP2P_INVALID_PARAMETER;
    }
    req.nSMTPPort = nPort;
    req.nSSLAuth = nSSLAuth;
    const int ret = SendRecord(m_strDID, JQP2P_MSG_SET_EMAIL_INFO_REQ, req);
    PrintOutcome("SetEmailInfo", ret);
    return ret;
}

int QBRQCamera::SetAlarmInfo(int bMotionArmed, int nMotionSensitivity, int bInputArmed, int nIoInLevel, int nIoLinkage,
                             int nPreset, int bMail, int bSnapshot, int bRecord, int bFtpSnapshot, int bFtpRecord) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_ALARM_INFO_RESP req;
    std::memset(&req, 0, sizeof req);
    req.bMotionArmed = bMotionArmed;
    req.nMotionSensitivity = nMotionSensitivity;
    req.bInputArmed = bInputArmed;
    req.nIoInLevel = nIoInLevel;
    req.nIoLinkage = nIoLinkage;
    req.nPreset = nPreset;
    req.bMail = bMail;
    req.bSnapshot = bSnapshot;
    req.bRecord = bRecord;
    req.bFtpSnapshot = bFtpSnapshot;
    req.bFtpRecord = bFtpRecord;
    const int ret = SendRecord(m_strDID, JQP2P_MSG_SET_ALARM_INFO_REQ, req);
    PrintOutcome("SetAlarmInfo", ret);
    return ret;
}

int QBRQCamera::SetSDCardInfo(int bRecordCoverEnable, int nRecordTimer, int bRecordTimeEnable) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_SDCARD_REC_PARAM_RESP req;
    std::memset(&req, 0, sizeof req);
    req.bRecordCoverEnable = bRecordCoverEnable;
    req.nRecordTimer = nRecordTimer;
    req.bRecordTimeEnable = bRecordTimeEnable;
    const int ret = SendRecord(m_strDID, JQP2P_MSG_SET_SDCARD_REC_PARAM_REQ, req);
    PrintOutcome("SetSDCardInfo", ret);
    return ret;
}

int QBRQCamera::RestartCamera() {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    // The camera object offers no restart request.
    PrintOutcome("RestartCamera", -1);
    return -1;
}
