// Answer dispatch, answer handlers, reconnect and the camera's own small slots.
// Everything here except the slots runs on the device link's message thread.

#include <QDebug>
#include <QFileInfo>
#include <QMetaType>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "brqanswerrules.h"
#include "brqaudiorules.h"
#include "brqdeviceicon.h"
#include "brqfieldtext.h"
#include "brqlogcategories.h"
#include "qbrqcamera.h"
#include "qbrqcamera_private.h"

using brq::session::CaughtLog;
using brq::session::LogCaught;

namespace {

// Queued receivers need every pointer and record type of the answer signals registered.
void RegisterAnswerMetaTypes() {
    // A queued connection looks the argument type up by this name, so the string has to match the
    // type as the signal declares it. For these pointer types only the pointer travels with the
    // queued call, not the record behind it.
    qRegisterMetaType<const MSG_GET_CAMERA_PARAM_RESP*>("const MSG_GET_CAMERA_PARAM_RESP*");
    qRegisterMetaType<const MSG_GET_CURRENT_WIFI_RESP*>("const MSG_GET_CURRENT_WIFI_RESP*");
    qRegisterMetaType<const MSG_GET_WIFI_LIST_RESP*>("const MSG_GET_WIFI_LIST_RESP*");
    qRegisterMetaType<const JQP2P_RESULT_WIFI_INFO*>("const JQP2P_RESULT_WIFI_INFO*");
    qRegisterMetaType<const MSG_GET_USER_INFO_RESP*>("const MSG_GET_USER_INFO_RESP*");
    qRegisterMetaType<const MSG_GET_DATETIME_RESP*>("const MSG_GET_DATETIME_RESP*");
    qRegisterMetaType<const MSG_GET_FTP_INFO_RESP*>("const MSG_GET_FTP_INFO_RESP*");
    qRegisterMetaType<const MSG_GET_EMAIL_INFO_RESP*>("const MSG_GET_EMAIL_INFO_RESP*");
    qRegisterMetaType<const MSG_GET_ALARM_INFO_RESP*>("const MSG_GET_ALARM_INFO_RESP*");
    qRegisterMetaType<const MSG_GET_SDCARD_REC_PARAM_RESP*>("const MSG_GET_SDCARD_REC_PARAM_RESP*");
    qRegisterMetaType<const MSG_GET_DEVICE_VERSION_RESP*>("const MSG_GET_DEVICE_VERSION_RESP*");
    qRegisterMetaType<const MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP*>("const MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP*");
    qRegisterMetaType<const MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP*>("const MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP*");
    qRegisterMetaType<const REC_FILE_INFO*>("const REC_FILE_INFO*");
    // The two playback answers are registered as whole records because their signals carry them by
    // value, so a queued receiver works on its own copy.
    qRegisterMetaType<MSG_START_PLAY_REC_FILE_RESP>("MSG_START_PLAY_REC_FILE_RESP");
    qRegisterMetaType<MSG_STOP_PLAY_REC_FILE_RESP>("MSG_STOP_PLAY_REC_FILE_RESP");
    qRegisterMetaType<const char*>("const char*");
}
// Runs the registration while static objects are being set up, before main or when the library is
// loaded, so no connection can be made ahead of it.
Q_CONSTRUCTOR_FUNCTION(RegisterAnswerMetaTypes)

int SetResult(const MSG_SET_RESULT_RESP* pResp) {
    // The low eight bits are taken as a signed number before widening: 0xFF reaches the pages as
    // -1, not as 255, whatever the signedness of the field.
    return static_cast<int>(static_cast<int8_t>(pResp->result));
}

}  // namespace

// Takes each answer from the link. The length is checked first, then connect status is broadcast
// for whichever device it names, and only then are answers for other devices dropped. Talk,
// status, snapshot and connect mode are handled straight from the link's buffer; the rest goes
// through a heap copy to DealWithTheReceivedMsg, on this same thread.
void QBRQCamera::DidReceiveSDKAllMsgCallBack(const char* did, unsigned msgType, const char* data, unsigned len) {
    // A disconnect in progress waits for this thread: hand nothing more to the pages.
    BRQAnswerGate::Pass pass(m_answerGate);
    // The pass is held until the function returns, so it covers the handlers and the directly
    // connected receivers they call as well.
    if (!pass) return;
    try {
        const QString sDID = did != nullptr ? QString::fromUtf8(did) : QString();
        const unsigned minLen = brq::AnswerMinimumLength(msgType);
        // A minimum of 0 demands nothing, so such an answer may arrive with null data and length
        // 0; the default branch copes with that.
        if (minLen != 0 && (data == nullptr || len < minLen)) {
            qCDebug(lcSession) << "QBRQCamera: answer" << Qt::hex << msgType << Qt::dec << "too short:" << len
                               << "bytes";
            return;
        }
        if (msgType == JQP2P_MSG_CONNECT_STATUS) {
            int32_t status = 0;
            // Copied rather than cast because the link's buffer need not be aligned for an
            // int32_t. This reads four bytes unchecked and relies on the minimum length for this
            // type being at least that.
            std::memcpy(&status, data, sizeof(status));
            qCDebug(lcLink) << "did=" << sDID << "status =" << status;
            // Sent before the device comparison below, so a status change of another device is
            // passed on here too, while this camera's own state stays untouched by it.
            emit signal_broadcastDeviceStatusChanged(sDID, status);
        }
        if (sDID != m_strDID) return;
        switch (msgType) {
        case JQP2P_MSG_START_TALK_RESP: DealWithTheTalkCallbackData(data, len); break;
        case JQP2P_MSG_CONNECT_STATUS: {
            MSG_CONNECT_STATUS st{};
            // Takes the smaller of the two sizes: a longer answer cannot overrun the record, and a
            // shorter one leaves the remaining fields at the zeros set above.
            std::memcpy(&st, data, std::min<std::size_t>(len, sizeof(st)));
            DealWithTheGetCameraStatusMsg(&st);
            break;
        }
        case JQP2P_MSG_SNAP_PICTURE_RESP: DealWithTheGetOneSnapPictureMsg(data, len); break;
        case JQP2P_MSG_CONNECT_MODE: {
            int32_t mode = 0;
            std::memcpy(&mode, data, sizeof(mode));
            // The mode is only stored for later readers; unlike the status, no signal announces
            // it.
            m_nConnectMode.store(mode);
            qCDebug(lcLink) << "QBRQCamera: did=" << sDID << "connect mode" << mode;
            break;
        }
        default: {
            BRQRecvMsgInfo info{};
            info.nMsgType = msgType;
            info.nLen = len;
            if (len != 0 && data != nullptr) {
                // The handlers read this block through record pointers. Memory from malloc is
                // aligned for any of those types, which a raw link buffer need not be.
                info.pData = static_cast<char*>(std::malloc(len));
                if (info.pData == nullptr) return;
                std::memcpy(info.pData, data, len);
            } else {
                // A length without data is brought to 0, so the record never promises bytes that
                // are not there.
                info.nLen = 0;
            }
            DealWithTheReceivedMsg(&info);
            // Dispatch is finished by now, so the block can go. A QString thrown by a handler is
            // caught inside DealWithTheReceivedMsg, so this line is still reached; freeing a null
            // pointer does nothing.
            std::free(info.pData);
            break;
        }
        }
    } catch (const QString& e) {
        LogCaught("QBRQCamera::DidReceiveSDKAllMsgCallBack()", e, CaughtLog::Debug);
    }
}

// Picks the handler for one copied answer. The return value is 0 for a null message, an unknown
// type, a short answer and a handled one alike, so it tells the caller nothing about the outcome.
int QBRQCamera::DealWithTheReceivedMsg(void* msg) {
    if (msg == nullptr) return 0;
    try {
        const BRQRecvMsgInfo* info = static_cast<const BRQRecvMsgInfo*>(msg);
        const char* p = info->pData;
        // Types without a handler leave here quietly, before the length test, so they never
        // produce the dropped message in the log.
        if (!brq::AnswerHasHandler(info->nMsgType)) return 0;
        // Tested again although the callback did so, because this method takes an untyped pointer
        // and the casts below trust the length completely.
        if (p == nullptr || info->nLen < brq::AnswerMinimumLength(info->nMsgType)) {
            qCDebug(lcSession) << "QBRQCamera: answer" << Qt::hex << info->nMsgType << Qt::dec << "dropped, length"
                               << info->nLen;
            return 0;
        }
        // Kept for DealWithTheGetRemoteRecordFilesByDayResp, whose signature has no room for a
        // length. It is set back to 0 on the normal way out and in the catch, so it is non-zero
        // only while an answer is being dispatched.
        m_nDispatchLen = info->nLen;
        switch (info->nMsgType) {
        case JQP2P_MSG_GET_CAMERA_PARAM_RESP:
            DealWithTheGetCameraParamMsg(reinterpret_cast<const MSG_GET_CAMERA_PARAM_RESP*>(p));
            break;
        case JQP2P_MSG_SET_CAMERA_PARAM_RESP:
            DealWithTheSetCameraParamsMsg(reinterpret_cast<const MSG_SET_CAMERA_PARAM_RESP*>(p));
            break;
        case JQP2P_MSG_SET_CAMERA_PARAM_DEFAULT_RESP:
            DealWithTheSetRecoverDefaultParamsMsg(reinterpret_cast<const MSG_SET_CAMERA_PARAM_DEFAULT_RESP*>(p));
            break;
        case JQP2P_MSG_GET_CURRENT_WIFI_RESP:
            DealWithTheGetCameraWifiMsg(reinterpret_cast<const MSG_GET_CURRENT_WIFI_RESP*>(p));
            break;
        case JQP2P_MSG_SET_CURRENT_WIFI_RESP:
            DealWithTheSetCurrentWifiMsg(reinterpret_cast<const MSG_SET_CURRENT_WIFI_RESP*>(p));
            break;
        case JQP2P_MSG_GET_WIFI_LIST_RESP:
            DealWithTheGetCameraWifiListmMsg(reinterpret_cast<const MSG_GET_WIFI_LIST_RESP*>(p));
            break;
        case JQP2P_MSG_GET_USER_INFO_RESP:
            DealWithTheGetUserInfoMsg(reinterpret_cast<const MSG_GET_USER_INFO_RESP*>(p));
            break;
        case JQP2P_MSG_SET_USER_INFO_RESP:
            DealWithTheSetUserInfoMsg(reinterpret_cast<const MSG_SET_USER_INFO_RESP*>(p));
            break;
        case JQP2P_MSG_GET_DATETIME_RESP:
            DealWithTheGetDatetimeMsg(reinterpret_cast<const MSG_GET_DATETIME_RESP*>(p));
            break;
        case JQP2P_MSG_SET_DATETIME_RESP:
            DealWithTheSetDatetimeInfoMsg(reinterpret_cast<const MSG_SET_DATETIME_RESP*>(p));
            break;
        case JQP2P_MSG_GET_FTP_INFO_RESP:
            DealWithTheGetFTPInfoMsg(reinterpret_cast<const MSG_GET_FTP_INFO_RESP*>(p));
            break;
        case JQP2P_MSG_SET_FTP_INFO_RESP:
            DealWithTheSetFTPInfoMsg(reinterpret_cast<const MSG_SET_FTP_INFO_RESP*>(p));
            break;
        case JQP2P_MSG_GET_EMAIL_INFO_RESP:
            DealWithTheGetEmailInfoMsg(reinterpret_cast<const MSG_GET_EMAIL_INFO_RESP*>(p));
            break;
        case JQP2P_MSG_SET_EMAIL_INFO_RESP:
            DealWithTheSetEmailInfoMsg(reinterpret_cast<const MSG_SET_EMAIL_INFO_RESP*>(p));
            break;
        case JQP2P_MSG_GET_ALARM_INFO_RESP:
            DealWithTheGetAlarmInfoMsg(reinterpret_cast<const MSG_GET_ALARM_INFO_RESP*>(p));
            break;
        case JQP2P_MSG_SET_ALARM_INFO_RESP:
            DealWithTheSetAlarmInfoMsg(reinterpret_cast<const MSG_SET_ALARM_INFO_RESP*>(p));
            break;
        case JQP2P_MSG_GET_SDCARD_REC_PARAM_RESP:
            DealWithTheGetSDCardInfoMsg(reinterpret_cast<const MSG_GET_SDCARD_REC_PARAM_RESP*>(p));
            break;
        case JQP2P_MSG_SET_SDCARD_REC_PARAM_RESP:
            DealWithTheSetSDCardInfoMsg(reinterpret_cast<const MSG_SET_SDCARD_REC_PARAM_RESP*>(p));
            break;
        case JQP2P_MSG_GET_DEVICE_VERSION_RESP:
            DealWithTheGetDeviceHardVersionInfoMsg(reinterpret_cast<const MSG_GET_DEVICE_VERSION_RESP*>(p));
            break;
        case JQP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP:
            DealWithTheGetRemoteRecordDayByMonthResp(reinterpret_cast<const MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP*>(p));
            break;
        case JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP:
            // This record is followed by a varying number of file entries, so the handler needs
            // the real length and not just the pointer.
            DealWithTheRemoteRecordFileList(reinterpret_cast<const MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP*>(p),
                                            info->nLen);
            break;
        case JQP2P_MSG_START_PLAY_REC_FILE_RESP:
            DealWithTheStartPlayRemoteRecordFileResp(reinterpret_cast<const MSG_START_PLAY_REC_FILE_RESP*>(p));
            break;
        case JQP2P_MSG_STOP_PLAY_REC_FILE_RESP:
            DealWithTheStopPlayRemoteRecordFileResp(reinterpret_cast<const MSG_STOP_PLAY_REC_FILE_RESP*>(p));
            break;
        default: break;
        }
        m_nDispatchLen = 0;
    } catch (const QString& e) {
        m_nDispatchLen = 0;
        LogCaught("QBRQCamera::DealWithTheReceivedMsg()", e, CaughtLog::Debug);
    }
    return 0;
}

// Judges the camera's answer to a talk request in two stages: under the lock the answer is weighed
// against the current talk and the outcome stored; after the lock is released the command is sent,
// the worker woken and the signals emitted, so no receiver runs with the lock held.
int QBRQCamera::DealWithTheTalkCallbackData(const char* data, unsigned len) {
    if (data == nullptr || len < 1) return 0;
    brq::TalkAnswer a;
    {
        // Decided and stored at once against the end of a talk the link has lost (GUI thread),
        // which the link may find before this answer comes: neither store is lost to the other.
        std::lock_guard<std::mutex> hold(m_lockTalkAnswer);
        // These flags are read under the same lock as the stores below, so the decision and what
        // is stored rest on one view of the talk.
        const bool wanted = m_bTalkWanted.load() == 1;
        // True only when talk is wanted, the worker runs and an earlier request was already
        // granted. An answer arriving then belongs to a further request, and a refusal of it must
        // not end the talk in progress.
        const bool talking =
            wanted && m_bTalkThreadRuning.load() == 1 && m_nTalkRequestStatus.load() == brq::kTalkRequestOpened;
        // The status is the first byte, taken as unsigned so that 0x80 and above do not turn
        // negative where char is signed.
        a = brq::AnswerToTalkRequest(static_cast<uint8_t>(data[0]), wanted, talking);
        // Without keep, the stored status stays as it was, which is how a running talk survives a
        // refused second request.
        if (a.keep) m_nTalkRequestStatus.store(static_cast<int8_t>(a.requestStatus));
        // A refusal set aside goes to its own field, so it is remembered without overwriting the
        // status the running talk depends on.
        if (a.setAside) m_nTalkRefusalAside.store(a.requestStatus);
        if (a.clearAside) m_nTalkRefusalAside.store(brq::kNoTalkRefusal);
    }
    // Taken from the decision and not from the stored status: the two differ when the answer was
    // not kept, and the log and pages should hear what the camera said this time.
    const int status = a.requestStatus;
    switch (status) {
    case brq::kTalkRequestOpened:
        qCDebug(lcSession) << "talk channel open successfully, you can send talk data now!";
        break;
    case brq::kTalkRequestBusy:
        qCDebug(lcSession) << "talk channel open failed, someone has used it now , you must wait it be free!";
        break;
    case brq::kTalkRequestFailed: qCDebug(lcSession) << "talk channel open failed, some error  happen!"; break;
    default: qCDebug(lcSession) << "talk channel open failed, the status is unknown!"; break;
    }
    if (a.closeAgain) {
        // A grant nobody waits for any more (talk stopped before the answer came): close the
        // channel again and open nothing, so no microphone reaches the camera.
        qCDebug(lcSession) << "QBRQCamera: talk granted after it was stopped, did=" << m_strDID;
        SendToCamera(JQP2P_MSG_STOP_TALK);
        // Leaves before any signal, so the pages are told neither of the late grant nor of its
        // closing.
        return 0;
    }
    // The worker is woken only when its request status was stored; otherwise there is nothing new
    // for it to find.
    if (a.keep)
        m_talkWorker.Wake().Notify();
    else
        qCDebug(lcSession) << "QBRQCamera: a second talk request refused, the talk goes on, did=" << m_strDID;
    if (a.start) emit signal_StartGatherSendTalkAudio();
    emit signal_GetTheTalkStatusSucceed(m_strDID, status);
    // Read afresh after the signals above, so it gives the worker's state at this moment, not the
    // one the decision was made on.
    const int t = m_bTalkThreadRuning.load() == 1 ? BRQ_MEDIA_STATUS_RUNNING : BRQ_MEDIA_STATUS_STOPPED;
    emit signal_talkRequestStatusChanged(m_strDID, status, t);
    return 0;
}

// The status is stored before the signal, so a receiver that asks the camera for it sees the new
// value. Reconnecting or asking for the streams again comes last, after the pages have heard of
// the change.
int QBRQCamera::DealWithTheGetCameraStatusMsg(const MSG_CONNECT_STATUS* resp) {
    if (resp == nullptr) return 0;
    const int status = resp->nStatus;
    m_nCameraConnectStatus.store(status);
    qCDebug(lcSession) << "QBRQCamera::DealWithTheGetCameraStatusMsg() result:\n" << status;
    emit signal_DeviceStatusChanged(m_strDID, status);
    ListenTheCameraStatusChange(status);
    return 0;
}

int QBRQCamera::DealWithTheGetOneSnapPictureMsg(const char* data, unsigned len) {
    // A length beyond the int range counts as 0 instead of wrapping: 3000000000 would otherwise
    // become -1294967296.
    const int n = len > static_cast<unsigned>(INT32_MAX) ? 0 : static_cast<int>(len);
    // The undecoded bytes go out first and whatever their quality, so a receiver of this signal
    // has to judge the data for itself.
    emit signal_SucceedSnapOnePictureData(m_strDID, data, data != nullptr ? n : 0);
    // Read as the live pictures are: measured, bounded in scans, damaged data refused, and kept no
    // larger than the pages draw it. A disconnect ends the read: the answer goes with the channel.
    QImage image;
    QSize declared;
    std::string why;
    const brq::PictureRead read =
        brq::DeviceIconFromSnapshot(data, n, &image, &declared, &why, [this] { return m_answerGate.IsClosing(); });
    // A stopped read says nothing about the picture, so it is neither counted as bad nor
    // announced.
    if (read == brq::PictureRead::Stopped) return 0;
    // A steady clock, because the bad picture log measures spans with it and a change of the
    // system time must not stretch or shrink them.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    if (read != brq::PictureRead::Read) {
        // The device's thumbnail, not the live video: said in the log only. The stored icon and the
        // one last taken stay; the pages that read the icon again on the signal keep showing it.
        if (read == brq::PictureRead::TooLarge)
            why = std::to_string(declared.width()) + " x " + std::to_string(declared.height()) + ", " + why;
        // Note hands back a line only when one is to be written, so a run of bad snapshots need
        // not fill the log with one warning each.
        if (std::optional<brq::BadPictureLog::Line> line = m_badSnapshots.Note(now, why)) SayBadSnapshots(*line);
        // The empty image still ends the wait of a page that asked for a snapshot; receivers must
        // test for it.
        emit signal_SucceedSnapOnePicture(m_strDID, QImage());
        return 0;
    }
    // A good picture can also bring out a line that has fallen due about earlier bad ones, without
    // waiting for the next failure.
    if (std::optional<brq::BadPictureLog::Line> line = m_badSnapshots.Due(now)) SayBadSnapshots(*line);
    m_imageDeviceSnap = image;
    const QString path = brq::DeviceIconPath(m_strDID);
    // Saved before the signal, because pages read the stored icon again when it arrives and would
    // otherwise load the previous one.
    if (!path.isEmpty()) image.save(path, "JPG");
    emit signal_SucceedSnapOnePicture(m_strDID, image);
    return 0;
}

// A span of 0 is written as a single failure with its reason, any other as a count over a time.
// Milliseconds are rounded to the nearest second: 1499 gives 1 s, 1500 gives 2 s.
void QBRQCamera::SayBadSnapshots(const brq::BadPictureLog::Line& line) const {
    if (line.spanMs == 0)
        qCWarning(lcSession) << "QBRQCamera: snapshot of" << m_strDID << "not shown:" << line.what.c_str();
    else
        qCWarning(lcSession) << "QBRQCamera:" << line.count << "snapshots of" << m_strDID << "not shown in"
                             << (line.spanMs + 500) / 1000 << "s, the last:" << line.what.c_str();
}

int QBRQCamera::DealWithTheBroadCastDeviceStatusChange(MSG_CONNECT_STATUS*) {
    return 0;
}

int QBRQCamera::DealWithTheGetCameraParamMsg(const MSG_GET_CAMERA_PARAM_RESP* pResp) {
    // Reads the full size of the record, so the minimum length enforced before dispatch has to
    // cover all of it. The same holds for the other handlers that copy a whole record.
    std::memcpy(&m_stCameraParam, pResp, sizeof(m_stCameraParam));
    // Single values are mirrored into fields of their own with store, so they can be read
    // elsewhere without touching the record that the next answer overwrites.
    m_nVideoResolution.store(m_stCameraParam.nResolution);
    m_nBright.store(m_stCameraParam.nBright);
    m_nContrast.store(m_stCameraParam.nContrast);
    m_nSaturation.store(m_stCameraParam.nSaturation);
    m_nOSD.store(m_stCameraParam.bOSD);
    m_nMode.store(m_stCameraParam.nMode);
    m_nFlip.store(m_stCameraParam.nFlip);
    uint8_t ir = 0;
    // Fetched as a raw byte and then read as signed, so 0xFF is stored as -1 whichever way the
    // field is declared.
    std::memcpy(&ir, reinterpret_cast<const char*>(&m_stCameraParam) + offsetof(MSG_GET_CAMERA_PARAM_RESP, nIRLed), 1);
    m_nIRLed.store(static_cast<int>(static_cast<int8_t>(ir)));
    emit signal_GetCameraParams(m_strDID, &m_stCameraParam);
    return 0;
}

// Pattern of the plain get handlers: the dispatch buffer is freed as soon as the handler returns,
// so the record is copied into a member and the signal points at that. The pointer outlives the
// call, but the next answer of the same kind changes what it shows.
int QBRQCamera::DealWithTheGetCameraWifiMsg(const MSG_GET_CURRENT_WIFI_RESP* pResp) {
    std::memcpy(&m_stCurrentWifi, pResp, sizeof(m_stCurrentWifi));
    emit signal_GetDeviceCurrentWifiParams(m_strDID, &m_stCurrentWifi);
    return 0;
}

int QBRQCamera::DealWithTheGetCameraWifiListmMsg(const MSG_GET_WIFI_LIST_RESP* pResp) {
    const int32_t count = pResp->nResultCount;
    qCDebug(lcSession) << m_strDID << "GET_CURRENT_WIFI_RESP, ssid count =" << count;
    // The record holds 50 networks whatever count it claims.
    const int n = brq::WifiCountToAnnounce(count);
    // With nothing to announce, the previous list stays in place and no signal goes out. The
    // dispatcher ignores the -1.
    if (n <= 0) return -1;
    std::memcpy(&m_stWifiList, pResp, sizeof(m_stWifiList));
    // The stored count is replaced by the bounded one, since receivers loop by it. If a claimed 70
    // is cut to 50, the record says 50 and indexes run from 0 to 49.
    m_stWifiList.nResultCount = n;
    emit signal_GetAllScanWifi(m_strDID, &m_stWifiList);
    // After the whole list each network is sent singly with its index, and the last argument is
    // true only for index n - 1, so a page can tell when the list is complete.
    for (int i = 0; i < n; ++i) emit signal_GetOneWifiObjWhenScanWifi(m_strDID, &m_stWifiList.wifi[i], i, i == n - 1);
    return 0;
}

int QBRQCamera::DealWithTheGetUserInfoMsg(const MSG_GET_USER_INFO_RESP* pResp) {
    std::memcpy(&m_stUserInfo, pResp, sizeof(m_stUserInfo));
    emit signal_GetUserInfo(m_strDID, &m_stUserInfo);
    return 0;
}

int QBRQCamera::DealWithTheGetDatetimeMsg(const MSG_GET_DATETIME_RESP* pResp) {
    std::memcpy(&m_stDatetime, pResp, sizeof(m_stDatetime));
    emit signal_GetDateTimeParams(m_strDID, &m_stDatetime);
    return 0;
}

int QBRQCamera::DealWithTheGetFTPInfoMsg(const MSG_GET_FTP_INFO_RESP* pResp) {
    std::memcpy(&m_stFTPInfo, pResp, sizeof(m_stFTPInfo));
    emit signal_GetFTPInfo(m_strDID, &m_stFTPInfo);
    return 0;
}

int QBRQCamera::DealWithTheGetEmailInfoMsg(const MSG_GET_EMAIL_INFO_RESP* pResp) {
    std::memcpy(&m_stEmailInfo, pResp, sizeof(m_stEmailInfo));
    emit signal_GetEmailInfo(m_strDID, &m_stEmailInfo);
    return 0;
}

int QBRQCamera::DealWithTheGetAlarmInfoMsg(const MSG_GET_ALARM_INFO_RESP* pResp) {
    std::memcpy(&m_stAlarmInfo, pResp, sizeof(m_stAlarmInfo));
    emit signal_GetAlarmInfo(m_strDID, &m_stAlarmInfo);
    return 0;
}

int QBRQCamera::DealWithTheGetSDCardInfoMsg(const MSG_GET_SDCARD_REC_PARAM_RESP* pResp) {
    std::memcpy(&m_stSDCardRecParam, pResp, sizeof(m_stSDCardRecParam));
    emit signal_GetSDCardParams(m_strDID, &m_stSDCardRecParam);
    return 0;
}

int QBRQCamera::DealWithTheGetDeviceHardVersionInfoMsg(const MSG_GET_DEVICE_VERSION_RESP* pResp) {
    std::memcpy(&m_stDeviceVersion, pResp, sizeof(m_stDeviceVersion));
    // Out before the series changes: a receiver asking for the series sees the old one.
    emit signal_GetDeviceHardVersionInfo(m_strDID, &m_stDeviceVersion);

    const MSG_GET_DEVICE_VERSION_RESP& v = m_stDeviceVersion;
    // Filled as a local record first, with the account and password in use added to the device's
    // texts, so that the shared one is never seen half written.
    BRQCameraVersionInfo info;
    info.m_strDID = m_strDID;
    info.m_strUserName = GetAccount();
    info.m_strPassword = GetPassword();
    info.m_strP2PApiVersion = BRQFieldText(v.szP2PApiVer);
    info.m_strP2PFirmwareVersion = BRQFieldText(v.szFwAppVer);
    info.m_strP2PFirmwareBuildTime = BRQFieldText(v.szFwAppBuildTime);
    info.m_strDdnsVersion = BRQFieldText(v.szFwDdnsVer);
    info.m_strHardwareVersion = BRQFieldText(v.szFwHardVer);
    info.m_strVendor = BRQFieldText(v.szVendor);
    info.m_strProduct = BRQFieldText(v.szProduct);
    info.m_strSeriesCode = BRQFieldText(v.szSeries);
    info.m_strVersionExtra = BRQFieldText(v.szReserved);
    {
        // Held for the one assignment only; the text conversion and the account lookups above run
        // without it.
        std::lock_guard<std::mutex> lock(m_lockVersionInfo);
        m_stVersionInfo = info;
    }
    // The field's size goes along because a fixed-width text filled to its last byte carries no
    // terminator. The present type is passed in too, as the helper's result replaces it.
    m_nCameraType.store(brq::SeriesFromCode(v.szSeries, sizeof(v.szSeries), m_nCameraType.load()));
    return 0;
}

// Pattern of the set handlers: just the result code is passed on. The cached record is not altered
// here, so it keeps the old values until a get answer brings new ones.
int QBRQCamera::DealWithTheSetCameraParamsMsg(const MSG_SET_CAMERA_PARAM_RESP* pResp) {
    emit signal_SetCameraParamsFinished(m_strDID, SetResult(pResp));
    return 0;
}

int QBRQCamera::DealWithTheSetRecoverDefaultParamsMsg(const MSG_SET_CAMERA_PARAM_DEFAULT_RESP* pResp) {
    emit signal_SetRecoverDefaultParamsFinished(m_strDID, SetResult(pResp));
    return 0;
}

int QBRQCamera::DealWithTheSetCurrentWifiMsg(const MSG_SET_CURRENT_WIFI_RESP* pResp) {
    emit signal_SetDeviceCurrentWifiFinished(m_strDID, SetResult(pResp));
    return 0;
}

int QBRQCamera::DealWithTheSetUserInfoMsg(const MSG_SET_USER_INFO_RESP* pResp) {
    emit signal_SetUserInfoFinished(m_strDID, SetResult(pResp));
    return 0;
}

int QBRQCamera::DealWithTheSetDatetimeInfoMsg(const MSG_SET_DATETIME_RESP* pResp) {
    emit signal_SetDateTimeFinished(m_strDID, SetResult(pResp));
    return 0;
}

int QBRQCamera::DealWithTheSetFTPInfoMsg(const MSG_SET_FTP_INFO_RESP* pResp) {
    emit signal_SetFTPInfoFinished(m_strDID, SetResult(pResp));
    return 0;
}

int QBRQCamera::DealWithTheSetEmailInfoMsg(const MSG_SET_EMAIL_INFO_RESP* pResp) {
    emit signal_SetEmailInfoFinished(m_strDID, SetResult(pResp));
    return 0;
}

int QBRQCamera::DealWithTheSetAlarmInfoMsg(const MSG_SET_ALARM_INFO_RESP* pResp) {
    emit signal_SetAlarmInfoFinished(m_strDID, SetResult(pResp));
    return 0;
}

int QBRQCamera::DealWithTheSetSDCardInfoMsg(const MSG_SET_SDCARD_REC_PARAM_RESP* pResp) {
    emit signal_SetSDCardParamsFinished(m_strDID, SetResult(pResp));
    return 0;
}

int QBRQCamera::DealWithTheGetRemoteRecordDayByMonthResp(const MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP* pResp) {
    std::memcpy(&m_stRecordDayByMonth, pResp, sizeof(m_stRecordDayByMonth));
    emit signal_ReceiveGetRemoteRecordDayByMonthResp(m_strDID, &m_stRecordDayByMonth);
    return 0;
}

// Outside a dispatch the remembered length is 0, so the list handler returns at its size test
// before emitting anything.
int QBRQCamera::DealWithTheGetRemoteRecordFilesByDayResp(const MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP* pResp) {
    // Only the dispatcher knows how long the answer is; without it no entry is read.
    return DealWithTheRemoteRecordFileList(pResp, m_nDispatchLen);
}

// Unpacks a header followed directly by file entries. The header is announced first, even when no
// entry follows, and then each entry in order.
int QBRQCamera::DealWithTheRemoteRecordFileList(const MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP* pResp, unsigned len) {
    if (pResp == nullptr || len < sizeof(MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP)) return 0;
    // The claimed numbers and the real byte length are both handed over, because the entry count
    // bounds the reads below: a buffer with room for three entries after the header must never
    // yield more than 3.
    const brq::RecFileBatch batch = brq::RecFileBatchOf(pResp->nFileTotal, pResp->nBeginNo, pResp->nEndNo, len);
    const int result = pResp->nResult;
    emit signal_ReceiveGetAllRemoteRecordFilesByDayResp(m_strDID, result, pResp, batch.allReceived);
    qCDebug(lcSession) << "nTempCurrentItemCount" << batch.entries;
    const char* entries = reinterpret_cast<const char*>(pResp) + sizeof(MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP);
    for (int i = 0; i < batch.entries; ++i) {
        REC_FILE_INFO entry;
        // Each entry is copied out by byte offset, as its place behind the header need not suit
        // the alignment of the record.
        std::memcpy(&entry, entries + static_cast<std::size_t>(i) * sizeof(REC_FILE_INFO), sizeof(entry));
        // The two flags answer different questions. With three entries the first is false, false,
        // true and marks the end of this answer; the second is the same for all three and speaks
        // of the whole list.
        emit signal_ReceiveTheGetOneRemoteRecordFilesByDayResp(m_strDID, result, &entry, i == batch.entries - 1,
                                                               batch.allReceived);
    }
    return 0;
}

int QBRQCamera::DealWithTheStartPlayRemoteRecordFileResp(const MSG_START_PLAY_REC_FILE_RESP* pResp) {
    // Passed by value, because pResp points into the dispatch buffer, which is freed after this
    // handler returns.
    emit signal_ReceiveTheStartPlayRemoteRecordFileResp(m_strDID, *pResp);
    return 0;
}

int QBRQCamera::DealWithTheStopPlayRemoteRecordFileResp(const MSG_STOP_PLAY_REC_FILE_RESP* pResp) {
    qCDebug(lcSession) << "MSG_STOP_PLAY_REC_FILE_RESP: result=" << static_cast<int>(pResp->nResult) << "filePath<<"
                       << BRQFieldText(pResp->szFilePath);
    emit signal_ReceiveTheStopPlayRemoteRecordFileResp(m_strDID, *pResp);
    return 0;
}

int QBRQCamera::ListenTheCameraStatusChange(int nStatus) {
    // A disconnect asked for by the user is not undone by a status that was on its way.
    if (m_answerGate.IsClosing()) return 0;
    // The reaction runs on the link's message thread, inside the callback that delivered the
    // status.
    switch (brq::ReactionToStatus(nStatus)) {
    case brq::StatusReaction::Reconnect: ConnectToDevice(); break;
    // After such a status the running streams are requested again and the version, codec and
    // camera parameters are asked for anew, so that the cached values follow the device.
    case brq::StatusReaction::ReRequest:
        ReRequestTheVideoStream();
        GetCameraHardVersionInfo();
        GetTheAVCodeParams();
        GetAllCameraParams();
        break;
    case brq::StatusReaction::None: break;
    }
    return 0;
}

// Asks again for the streams that were running. The result is that of the last command sent, not a
// sum: with video and audio both running it reports on audio.
int QBRQCamera::ReRequestTheVideoStream() {
    // Video is the condition for the rest: when it is not playing, neither audio nor talk is
    // requested again, and 0 is returned.
    if (m_bVideoPlayThreadRuning.load() != 1) return 0;
    qCDebug(lcSession) << "----->>reSend start the video stream command to device ";
    int ret = SendToCamera(JQP2P_MSG_START_VIDEO);
    if (ret == 0) qCDebug(lcSession) << "----->>reSend start the video stream 重新请求视频流，成功";
    if (m_bAudioPlayThreadRuning.load() == 1) {
        qCDebug(lcSession) << "----->>reSend start the audio stream command to device ";
        ret = SendToCamera(JQP2P_MSG_START_AUDIO);
    }
    // A worker may still be running after talk was stopped, so the wish is tested as well;
    // otherwise the channel would be reopened for a talk nobody wants.
    if (m_bTalkThreadRuning.load() == 1 && m_bTalkWanted.load() == 1) {
        qCDebug(lcSession) << "----->>reSend start the talk stream command to device ";
        ret = SendToCamera(JQP2P_MSG_START_TALK);
    }
    return ret;
}

// Returns 1 whatever ConnectToDevice reports, so the value is no sign of a connection.
int QBRQCamera::ReConnectToDevice() {
    ConnectToDevice();
    return 1;
}

int QBRQCamera::GetTheCamearaHardVersionInfo() {
    return GetCameraHardVersionInfo();
}

// Hands out a pointer into the camera's own record, not a copy: it is good only as long as the
// camera exists, and the bytes behind it can change.
const uint8_t* QBRQCamera::GetTheAVVideoResolutionParams() {
    return m_stAVParameter.byResolution;
}

void QBRQCamera::slot_Test(QString sDID, int time) {
    qCDebug(lcSession) << "=====>>>QBRQCamera::slot_Test,sDID=" << sDID << ", Time=" << time;
}

void QBRQCamera::slot_ReceiveOneQImageNotify(QString, const QImage& image, int) {
    // Guards the last frame against readers on other threads. QImage shares its pixels, so the
    // assignment is cheap and the lock is held only briefly.
    std::lock_guard<std::mutex> lock(m_lockSnap);
    m_imageLastFrame = image;
}

void QBRQCamera::slot_ReceiveOneMJPEGImageDataNotify(QString, const char*, int, int) {}

void QBRQCamera::slot_ReceiveOneMJPEGImageNotify(QString, const QImage&, int) {}

void QBRQCamera::slot_ReceiveOneYUVDataFrameNotify(QString sDID, const char*, int, int, int, int) {
    qCDebug(lcSession) << "QBRQCamera::slot_ReceiveOneYUVDataFrameNotify() did=" << sDID;
}

void QBRQCamera::slot_ReceiveOneRGB24DataFrameNotify(QString sDID, const char*, int, int, int, int) {
    qCDebug(lcSession) << "QBRQCamera::slot_ReceiveOneRGB24DataFrameNotify() did=" << sDID;
}

void QBRQCamera::slot_ReceiveOneH264DataFrameNotify(QString sDID, const char*, int, int, int) {
    qCDebug(lcSession) << "QBRQCamera::slot_ReceiveOneH264DataFrameNotify() did=" << sDID;
}

void QBRQCamera::slot_ReconnectDevicePerTime() {
    ConnectToDevice();
}

// Reads the parameters back from the camera after a change, so the cached record shows what the
// device reports and not what was asked of it.
void QBRQCamera::slot_startGetCameraParamInfoWhenSetParamFinished() {
    GetAllCameraParams();
}
