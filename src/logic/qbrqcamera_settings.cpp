// Settings requests of the camera session: every get and set of the camera's image
// parameters, Wi-Fi, accounts, date and time, FTP, mail, alarm and SD-card settings.
//
// Each request is one message to the device link; the answer comes later through the
// message callback. Requests keep no state and take no lock: the connection and record
// statuses are atomics, and the link finds its channel under its own lock, so the GUI
// thread and the link's status reaction may both call in.

#include <QDebug>

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "brqlogcategories.h"
#include "qbrqcamera.h"
#include "qbrqcamera_private.h"

using brq::session::Connected;
using brq::session::kNotConnected;
using brq::session::PutText;

namespace {

// Handed back by SetCameraResolution in place of a send result; when a caller sees it, no message
// has gone out.
constexpr int kResolutionWhileRecording = -100;

// Treats 0 as the one success value, so a positive result is printed as failed too. The number
// itself is not printed; callers get it from the return value.
void PrintOutcome(const char* name, int ret) {
    std::printf("%s() excute %s\n", name, ret == 0 ? "succeed" : "failed");
    // Pushes the line out at once; with stdout going to a pipe or a file it would otherwise wait
    // in the buffer.
    std::fflush(stdout);
}

// A request without a record.
int PlainRequest(const QBRQCamera& camera, int msg) {
    // A camera that is not connected is answered here, before the link is touched.
    if (!Connected(camera.m_nCameraConnectStatus)) return kNotConnected;
    return camera.SendToCamera(msg);
}

// A request without a record whose outcome is printed under name.
int PrintedPlainRequest(const QBRQCamera& camera, const char* name, int msg) {
    // This return comes ahead of PrintOutcome, so a missing line on stdout means the request was
    // never tried, while "failed" means the link refused it.
    if (!Connected(camera.m_nCameraConnectStatus)) return kNotConnected;
    const int ret = camera.SendToCamera(msg);
    PrintOutcome(name, ret);
    return ret;
}

// A whole settings record as the page filled it; its outcome is printed under name.
template <typename Record>
int RecordSetting(const QBRQCamera& camera, const char* name, int msg, const Record* pRecord) {
    // The connection is judged before the pointer: a null record on a disconnected camera yields
    // kNotConnected, not the parameter error. Neither of these two early returns prints a line.
    if (!Connected(camera.m_nCameraConnectStatus)) return kNotConnected;
    if (pRecord == nullptr) return ERR_JQP2P_INVALID_PARAMETER;
    // Record is deduced from the pointer, so sizeof req is the size of the caller's type. pRecord
    // must point to a complete record of that type, because that many bytes are read from it,
    // reserved ones included.
    Record req;
    std::memcpy(&req, pRecord, sizeof req);
    const int ret = camera.SendRecordToCamera(msg, req);
    PrintOutcome(name, ret);
    return ret;
}

}  // namespace

// ---- requests without a record ----

int QBRQCamera::GetAllCameraParams() {
    return PlainRequest(*this, JQP2P_MSG_GET_CAMERA_PARAM_REQ);
}

int QBRQCamera::GetCameraCurrentWifiParams() {
    return PlainRequest(*this, JQP2P_MSG_GET_CURRENT_WIFI_REQ);
}

int QBRQCamera::GetCameraScanWifiList() {
    return PlainRequest(*this, JQP2P_MSG_GET_WIFI_LIST_REQ);
}

int QBRQCamera::GetCameraUserInfo() {
    return PlainRequest(*this, JQP2P_MSG_GET_USER_INFO_REQ);
}

int QBRQCamera::GetCameraDatetimeInfo() {
    return PlainRequest(*this, JQP2P_MSG_GET_DATETIME_REQ);
}

int QBRQCamera::GetCameraFTPInfo() {
    return PlainRequest(*this, JQP2P_MSG_GET_FTP_INFO_REQ);
}

int QBRQCamera::GetCameraEmailInfo() {
    return PlainRequest(*this, JQP2P_MSG_GET_EMAIL_INFO_REQ);
}

int QBRQCamera::GetCameraAlarmInfo() {
    return PlainRequest(*this, JQP2P_MSG_GET_ALARM_INFO_REQ);
}

// Asks for the card's recording parameters, the same kind of record that SetCameraSDCardInfo and
// SetSDCardInfo send.
int QBRQCamera::GetCameraSDCardInfo() {
    return PlainRequest(*this, JQP2P_MSG_GET_SDCARD_REC_PARAM_REQ);
}

int QBRQCamera::GetCameraHardVersionInfo() {
    return PlainRequest(*this, JQP2P_MSG_GET_DEVICE_VERSION_REQ);
}

// Takes effect as one message with no mask or selection, so single parameters cannot be kept out
// of the reset from here.
int QBRQCamera::SetCameraRecoverDefaultParams() {
    return PrintedPlainRequest(*this, "SetCameraRecoverDefaultParams", JQP2P_MSG_SET_CAMERA_PARAM_DEFAULT_REQ);
}

// The connection is the one condition checked here, so any question to the user has to come before
// the call.
int QBRQCamera::FormatSDCard() {
    return PrintedPlainRequest(*this, "FormatSDCard", JQP2P_MSG_FORMAT_SDCARD_REQ);
}

// ---- image parameters ----

namespace {

// The set request carries the same struct as the answer to the get request, which is why a type
// named RESP is sent here.
int SendImageParams(const QBRQCamera& camera, const MSG_GET_CAMERA_PARAM_RESP& req) {
    return camera.SendRecordToCamera(JQP2P_MSG_SET_CAMERA_PARAM_REQ, req);
}

// Each image setter starts from this record. Clearing it bytewise also covers reserved bytes and
// padding, so no leftover stack content travels to the camera.
MSG_GET_CAMERA_PARAM_RESP ZeroImageParams() {
    MSG_GET_CAMERA_PARAM_RESP req;
    std::memset(&req, 0, sizeof req);
    return req;
}

// One image parameter: a zeroed record with the value in its field and the field's mask bit;
// the outcome is printed under name.
int ImageSetting(const QBRQCamera& camera, const char* name, int32_t MSG_GET_CAMERA_PARAM_RESP::*field, int value,
                 int mask) {
    // Values are passed on without a range check; what the camera accepts is for the caller to
    // know.
    if (!Connected(camera.m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_CAMERA_PARAM_RESP req = ZeroImageParams();
    // The member pointer picks the target field. SetCameraBright(50), for instance, gives a record
    // with nBright 50, the brightness bit in nMask and 0 in the other fields.
    req.*field = value;
    // The mask names the one field that counts. Without it the zeros in the remaining fields would
    // look like values to be set.
    req.nMask = mask;
    const int ret = SendImageParams(camera, req);
    PrintOutcome(name, ret);
    return ret;
}

}  // namespace

int QBRQCamera::SetCameraResolution(int nValue) {
    // Tested here although ImageSetting tests it again: a disconnected camera then reports
    // kNotConnected even if the record status still says running, and a link lost in between is
    // still caught by the second test.
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    // A recording keeps its frame size for the whole file.
    if (m_nVideoRecordStatus.load() == BRQ_MEDIA_STATUS_RUNNING) return kResolutionWhileRecording;
    return ImageSetting(*this, "SetCameraResolution", &MSG_GET_CAMERA_PARAM_RESP::nResolution, nValue,
                        JQP2P_CAMERA_PARAM_RESOLUTION);
}

int QBRQCamera::SetCameraBright(int nValue) {
    const int ret = ImageSetting(*this, "SetCameraBright", &MSG_GET_CAMERA_PARAM_RESP::nBright, nValue,
                                 JQP2P_CAMERA_PARAM_BRIGHTNESS);
    // Emitted only when the send returned 0, so a refused change does not set off a fresh read of
    // the parameters. A directly connected slot runs inside this call, before the caller gets its
    // result.
    if (ret == 0) emit signal_startGetCameraParamInfo();
    return ret;
}

int QBRQCamera::SetCameraContrast(int nValue) {
    const int ret = ImageSetting(*this, "SetCameraContrast", &MSG_GET_CAMERA_PARAM_RESP::nContrast, nValue,
                                 JQP2P_CAMERA_PARAM_CONTRAST);
    // Same rule as for the brightness. The other image setters emit nothing, so their callers have
    // to ask with GetAllCameraParams if they want the values back.
    if (ret == 0) emit signal_startGetCameraParamInfo();
    return ret;
}

int QBRQCamera::SetCameraHue(int nValue) {
    return ImageSetting(*this, "SetCameraHue", &MSG_GET_CAMERA_PARAM_RESP::nHue, nValue, JQP2P_CAMERA_PARAM_HUE);
}

int QBRQCamera::SetCameraSaturation(int nValue) {
    return ImageSetting(*this, "SetCameraSaturation", &MSG_GET_CAMERA_PARAM_RESP::nSaturation, nValue,
                        JQP2P_CAMERA_PARAM_SATURATION);
}

// bOSD is a 32-bit field despite its prefix, so nValue goes in unchanged and is not reduced to 0
// or 1.
int QBRQCamera::SetCameraOSD(int nValue) {
    return ImageSetting(*this, "SetCameraOSD", &MSG_GET_CAMERA_PARAM_RESP::bOSD, nValue, JQP2P_CAMERA_PARAM_OSD);
}

int QBRQCamera::SetCameraMode(int nValue) {
    return ImageSetting(*this, "SetCameraMode", &MSG_GET_CAMERA_PARAM_RESP::nMode, nValue, JQP2P_CAMERA_PARAM_MODE);
}

int QBRQCamera::SetCameraFlip(int nValue) {
    return ImageSetting(*this, "SetCameraFlip", &MSG_GET_CAMERA_PARAM_RESP::nFlip, nValue, JQP2P_CAMERA_PARAM_FLIP);
}

// Builds its record by hand instead of using ImageSetting, which stores a full int32_t through a
// member pointer, whereas here a single byte is written at the field's offset.
int QBRQCamera::SetCameraIRLed(int nIRLed) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    qCDebug(lcSession) << "QBRQCamera::SetCameraIRLed() nIRLed=" << nIRLed;
    // The zeroed record matters for the byte write below, since whatever surrounds that byte stays
    // 0. An nIRLed of 1 is stored as 1, 256 as 0 and -1 as 255.
    MSG_GET_CAMERA_PARAM_RESP req = ZeroImageParams();
    // Only the low byte of the value goes into the record.
    reinterpret_cast<uint8_t*>(&req)[offsetof(MSG_GET_CAMERA_PARAM_RESP, nIRLed)] = static_cast<uint8_t>(nIRLed & 0xFF);
    req.nMask = JQP2P_CAMERA_PARAM_IRLED;
    const int ret = SendImageParams(*this, req);
    PrintOutcome("SetCameraIRLed", ret);
    return ret;
}

// Sends the parameters of a filled record at once. The caller's record is only read; the mask and
// the bytes not copied come from this method.
int QBRQCamera::SetCameraParams(const MSG_GET_CAMERA_PARAM_RESP* pParams) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    if (pParams == nullptr) return ERR_JQP2P_INVALID_PARAMETER;
    MSG_GET_CAMERA_PARAM_RESP req = ZeroImageParams();
    // Copies just the part in front of byReserved1. Inserting or moving a field in the struct
    // changes what this line covers, so the layout and this copy have to be changed together.
    std::memcpy(&req, pParams, offsetof(MSG_GET_CAMERA_PARAM_RESP, byReserved1));
    const std::size_t ir = offsetof(MSG_GET_CAMERA_PARAM_RESP, nIRLed);
    // The IR value is carried over as one byte, in the same way SetCameraIRLed writes it.
    reinterpret_cast<uint8_t*>(&req)[ir] = reinterpret_cast<const uint8_t*>(pParams)[ir];
    // 0x1FF is 511, the nine lowest bits set. It replaces any mask in the caller's record, so a
    // caller cannot narrow the change here; SetCamerAllParams takes a mask for that.
    req.nMask = 0x1FF;
    const int ret = SendImageParams(*this, req);
    PrintOutcome("SetCameraParams", ret);
    return ret;
}

int QBRQCamera::SetCamerAllParams(int nResolution, int nBright, int nContrast, int nIRLed, int nOSD, int nMode,
                                  int nFlip, int nSaturation, int nHue, int nMask) {
    // Unlike the single setters, this one prints no outcome; the return value is the only report.
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_CAMERA_PARAM_RESP req = ZeroImageParams();
    req.nResolution = nResolution;
    req.nBright = nBright;
    req.nContrast = nContrast;
    // Only the low byte is kept, as in SetCameraIRLed: 257 is stored as 1.
    reinterpret_cast<uint8_t*>(&req)[offsetof(MSG_GET_CAMERA_PARAM_RESP, nIRLed)] = static_cast<uint8_t>(nIRLed & 0xFF);
    req.bOSD = nOSD;
    req.nMode = nMode;
    req.nFlip = nFlip;
    req.nSaturation = nSaturation;
    req.nHue = nHue;
    // The mask is the caller's choice. All nine values are filled in regardless, so a value whose
    // bit is missing still travels in the record, and a mask of 0 selects none of them.
    req.nMask = nMask;
    return SendImageParams(*this, req);
}

// ---- whole-record setters ----

int QBRQCamera::SetCameraCurrentWifiInfo(const MSG_GET_CURRENT_WIFI_RESP* pWifi) {
    // The message number and the record type are paired by hand in each of these setters. The
    // compiler deduces the type but cannot tell whether it belongs to the message, so a new setter
    // needs that checked.
    return RecordSetting(*this, "SetCameraCurrentWifiInfo", JQP2P_MSG_SET_CURRENT_WIFI_REQ, pWifi);
}

// The record goes out whole, so it can also carry fields beyond the two name and password pairs
// that SetUserInfo fills.
int QBRQCamera::SetCameraUserInfo(const MSG_GET_USER_INFO_RESP* pUser) {
    return RecordSetting(*this, "SetCameraUserInfo", JQP2P_MSG_SET_USER_INFO_REQ, pUser);
}

int QBRQCamera::SetCameraDatetimeInfo(const MSG_GET_DATETIME_RESP* pDatetime) {
    return RecordSetting(*this, "SetCameraDatetimeInfo", JQP2P_MSG_SET_DATETIME_REQ, pDatetime);
}

// Texts inside the record are sent byte for byte as the caller left them; the PutText check of
// SetFTPInfo is not applied on this path.
int QBRQCamera::SetCameraFTPInfo(const MSG_GET_FTP_INFO_RESP* pFTP) {
    return RecordSetting(*this, "SetCameraFTPInfo", JQP2P_MSG_SET_FTP_INFO_REQ, pFTP);
}

int QBRQCamera::SetCameraEmailInfo(const MSG_GET_EMAIL_INFO_RESP* pEmail) {
    return RecordSetting(*this, "SetCameraEmailInfo", JQP2P_MSG_SET_EMAIL_INFO_REQ, pEmail);
}

int QBRQCamera::SetCameraAlarmInfo(const MSG_GET_ALARM_INFO_RESP* pAlarm) {
    return RecordSetting(*this, "SetCameraAlarmInfo", JQP2P_MSG_SET_ALARM_INFO_REQ, pAlarm);
}

int QBRQCamera::SetCameraSDCardInfo(const MSG_GET_SDCARD_REC_PARAM_RESP* pSDCard) {
    return RecordSetting(*this, "SetCameraSDCardInfo", JQP2P_MSG_SET_SDCARD_REC_PARAM_REQ, pSDCard);
}

// ---- value setters ----

int QBRQCamera::SetWifiInfo(QString sSSID, QString sWpaPsk, int nEnable, int nChannel, int nMode, int nAuthtype,
                            int nEncrypt, int nKeyFormat, int nDefKey, QString sKey1, QString sKey2, QString sKey3,
                            QString sKey4, int nKey1Bits, int nKey2Bits, int nKey3Bits, int nKey4Bits) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_CURRENT_WIFI_RESP req;
    // Clearing comes before the texts are put in, so fields without an argument go out as 0
    // instead of stack content.
    std::memset(&req, 0, sizeof req);
    // The chain stops at the first text PutText refuses. Nothing has been sent by then, so the
    // camera never receives a Wi-Fi record with some of its keys missing.
    if (!PutText(req.szSSID, sSSID) || !PutText(req.szWpaPsk, sWpaPsk) || !PutText(req.szKey1, sKey1) ||
        !PutText(req.szKey2, sKey2) || !PutText(req.szKey3, sKey3) || !PutText(req.szKey4, sKey4)) {
        PrintOutcome("SetWifiInfo", ERR_JQP2P_INVALID_PARAMETER);
        return ERR_JQP2P_INVALID_PARAMETER;
    }
    // The numbers are copied unchecked; only the texts can make this call fail before the send.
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
    const int ret = SendRecordToCamera(JQP2P_MSG_SET_CURRENT_WIFI_REQ, req);
    PrintOutcome("SetWifiInfo", ret);
    return ret;
}

int QBRQCamera::SetUserInfo(QString sAdminName, QString sAdminPassword, QString sVisitorName,
                            QString sVisitorPassword) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_USER_INFO_RESP req;
    std::memset(&req, 0, sizeof req);
    // The administrator belongs in the fields ending in 3 and the visitor in those ending in 1.
    // Swapping them would put the visitor's name and password into the administrator's place. The
    // rest of the record stays 0.
    if (!PutText(req.szUser3, sAdminName) || !PutText(req.szPwd3, sAdminPassword) ||
        !PutText(req.szUser1, sVisitorName) || !PutText(req.szPwd1, sVisitorPassword)) {
        PrintOutcome("SetUserInfo", ERR_JQP2P_INVALID_PARAMETER);
        return ERR_JQP2P_INVALID_PARAMETER;
    }
    const int ret = SendRecordToCamera(JQP2P_MSG_SET_USER_INFO_REQ, req);
    PrintOutcome("SetUserInfo", ret);
    return ret;
}

int QBRQCamera::SetDateTimeInfo(int nSecToNow, int nSecTimeZone, int bEnableNTP, QString sNtpServer) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_DATETIME_RESP req;
    std::memset(&req, 0, sizeof req);
    // The server text is checked even when bEnableNTP is 0, so a refused name makes the whole call
    // fail and the time is not set either.
    if (!PutText(req.szNtpSvr, sNtpServer)) {
        PrintOutcome("SetDateTimeInfo", ERR_JQP2P_INVALID_PARAMETER);
        return ERR_JQP2P_INVALID_PARAMETER;
    }
    req.nSecToNow = nSecToNow;
    req.nSecTimeZone = nSecTimeZone;
    req.bEnableNTP = bEnableNTP;
    const int ret = SendRecordToCamera(JQP2P_MSG_SET_DATETIME_REQ, req);
    PrintOutcome("SetDateTimeInfo", ret);
    return ret;
}

int QBRQCamera::SetFTPInfo(QString sServer, QString sUser, QString sPassword, QString sDir, int nPort, int nMode) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_FTP_INFO_RESP req;
    std::memset(&req, 0, sizeof req);
    // A refusal of any of the four texts gives the same error, so the caller cannot learn from the
    // result which one it was.
    if (!PutText(req.szFTPSvr, sServer) || !PutText(req.szUser, sUser) || !PutText(req.szPwd, sPassword) ||
        !PutText(req.szDir, sDir)) {
        PrintOutcome("SetFTPInfo", ERR_JQP2P_INVALID_PARAMETER);
        return ERR_JQP2P_INVALID_PARAMETER;
    }
    req.nPort = nPort;
    req.nMode = nMode;
    const int ret = SendRecordToCamera(JQP2P_MSG_SET_FTP_INFO_REQ, req);
    PrintOutcome("SetFTPInfo", ret);
    return ret;
}

int QBRQCamera::SetEmailInfo(QString sServer, QString sSender, QString sUser, QString sPassword, QString sReceiver1,
                             QString sReceiver2, QString sReceiver3, QString sReceiver4, QString sSubject, int nPort,
                             int nSSLAuth) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_EMAIL_INFO_RESP req;
    std::memset(&req, 0, sizeof req);
    // Nine texts have to pass, unused receivers included; the numbers are filled in only after
    // that.
    if (!PutText(req.szSMTPSvr, sServer) || !PutText(req.szSender, sSender) || !PutText(req.szUser, sUser) ||
        !PutText(req.szPwd, sPassword) || !PutText(req.szReceiver1, sReceiver1) ||
        !PutText(req.szReceiver2, sReceiver2) || !PutText(req.szReceiver3, sReceiver3) ||
        !PutText(req.szReceiver4, sReceiver4) || !PutText(req.szSubject, sSubject)) {
        PrintOutcome("SetEmailInfo", ERR_JQP2P_INVALID_PARAMETER);
        return ERR_JQP2P_INVALID_PARAMETER;
    }
    req.nSMTPPort = nPort;
    req.nSSLAuth = nSSLAuth;
    const int ret = SendRecordToCamera(JQP2P_MSG_SET_EMAIL_INFO_REQ, req);
    PrintOutcome("SetEmailInfo", ret);
    return ret;
}

// The record is built from the arguments alone, with no mask and no merge with earlier settings.
// To change one of the eleven values, a caller must pass the current ones for the other ten.
int QBRQCamera::SetAlarmInfo(int bMotionArmed, int nMotionSensitivity, int bInputArmed, int nIoInLevel, int nIoLinkage,
                             int nPreset, int bMail, int bSnapshot, int bRecord, int bFtpSnapshot, int bFtpRecord) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_ALARM_INFO_RESP req;
    // Fields of the record that have no argument here are sent as 0.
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
    const int ret = SendRecordToCamera(JQP2P_MSG_SET_ALARM_INFO_REQ, req);
    PrintOutcome("SetAlarmInfo", ret);
    return ret;
}

// Sets three values and sends the remaining fields as 0. A caller that wants to keep those reads
// the record first and returns it through SetCameraSDCardInfo.
int QBRQCamera::SetSDCardInfo(int bRecordCoverEnable, int nRecordTimer, int bRecordTimeEnable) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_SDCARD_REC_PARAM_RESP req;
    std::memset(&req, 0, sizeof req);
    req.bRecordCoverEnable = bRecordCoverEnable;
    req.nRecordTimer = nRecordTimer;
    req.bRecordTimeEnable = bRecordTimeEnable;
    const int ret = SendRecordToCamera(JQP2P_MSG_SET_SDCARD_REC_PARAM_REQ, req);
    PrintOutcome("SetSDCardInfo", ret);
    return ret;
}

// Sends nothing in either case: the result is kNotConnected without a connection and -1 with one.
int QBRQCamera::RestartCamera() {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    // The camera object offers no restart request.
    PrintOutcome("RestartCamera", -1);
    return -1;
}
