// Pan-tilt and presets of the camera session, its self-connections, its status getters and
// the slots that no stream owns.
//
// Everything here runs on the GUI thread, where the camera object lives: the one-shot stops of
// X-series steps and the repeat timer of a held move need its event loop. No lock is taken;
// the device link queues each command.

#include <QByteArray>
#include <QDebug>
#include <QTimer>

#include <cstring>

#include "brqanswerrules.h"
#include "brqlogcategories.h"
#include "qbrqcamera.h"
#include "qbrqcamera_private.h"

using brq::session::Connected;
using brq::session::kNotConnected;

namespace {

constexpr int kHeldMoveRepeatMs = 1000;
constexpr int kXSeriesStepStopMs = 500;
constexpr int kXSeriesLeftStepStopMs = 50;

uint8_t PtzCommandOfDirection(int direction) {
    switch (direction) {
    case 0: return JQP2P_PTZ_UP;
    case 1: return JQP2P_PTZ_DOWN;
    case 2: return JQP2P_PTZ_LEFT;
    default: return JQP2P_PTZ_RIGHT;
    }
}

int SendPtz(const QBRQCamera& camera, uint8_t command, uint8_t argument = 0) {
    MSG_PTZ_CONTROL_REQ req;
    std::memset(&req, 0, sizeof req);
    req.byCommand = command;
    req.byPreset = argument;
    return camera.SendRecordToCamera(JQP2P_MSG_PTZ_CONTROL_REQ, req);
}

// A preset number is one byte on the wire: anything outside it would name another preset.
bool PresetInRange(int n) {
    return n >= 0 && n <= 255;
}

}  // namespace

// ---- pan-tilt ----

int QBRQCamera::StopAllPTZGo() {
    return SendPtz(*this, JQP2P_PTZ_STOP);
}

namespace {
// One step of the head: the move, and on the X series its stop after stopMs.
int PtzStep(QBRQCamera* camera, int connectStatus, int series, uint8_t command, int stopMs) {
    if (connectStatus != JQP2P_STATUS_CONNECTED) return kNotConnected;
    const int ret = SendPtz(*camera, command);
    if (ret != 0) return ret;
    if (brq::IsXSeries(series))
        // Each step schedules its own stop; it is not cancelled by later commands.
        QTimer::singleShot(stopMs, camera, SLOT(slot_StopThePTZRunPerTimeForXSeries()));
    return 0;
}
}  // namespace

int QBRQCamera::GoUp() {
    return PtzStep(this, m_nCameraConnectStatus.load(), m_nCameraType.load(), JQP2P_PTZ_UP, kXSeriesStepStopMs);
}

int QBRQCamera::GoDown() {
    return PtzStep(this, m_nCameraConnectStatus.load(), m_nCameraType.load(), JQP2P_PTZ_DOWN, kXSeriesStepStopMs);
}

int QBRQCamera::GoLeft() {
    return PtzStep(this, m_nCameraConnectStatus.load(), m_nCameraType.load(), JQP2P_PTZ_LEFT, kXSeriesLeftStepStopMs);
}

int QBRQCamera::GoRight() {
    return PtzStep(this, m_nCameraConnectStatus.load(), m_nCameraType.load(), JQP2P_PTZ_RIGHT, kXSeriesStepStopMs);
}

int QBRQCamera::RunThePTZ(int nDirection) {
    return PtzStep(this, m_nCameraConnectStatus.load(), m_nCameraType.load(), PtzCommandOfDirection(nDirection),
                   kXSeriesStepStopMs);
}

int QBRQCamera::StartKeepPTZRunningForM(int nDirection) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    return SendPtz(*this, PtzCommandOfDirection(nDirection));
}

int QBRQCamera::StartKeepPTZRunningForX(int nDirection) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    return SendPtz(*this, PtzCommandOfDirection(nDirection));
}

int QBRQCamera::RunThePTZForLong(int nDirection) {
    m_nPTZRunDirection.store(nDirection);
    if (brq::IsXSeries(m_nCameraType.load())) return StartKeepPTZRunningForX(nDirection);
    const int ret = StartKeepPTZRunningForM(nDirection);
    if (m_pPTZTimer == nullptr) {
        // The timer keeps its phase across presses; each tick reads the latest direction.
        m_pPTZTimer = new QTimer(this);
        // A coarse timer drifts by up to 5 % a tick: the head would stall between repeats.
        m_pPTZTimer->setTimerType(Qt::PreciseTimer);
        connect(m_pPTZTimer, &QTimer::timeout, this, &QBRQCamera::slot_ReStartThePTZRunPerTimeForM);
        m_pPTZTimer->start(kHeldMoveRepeatMs);
    }
    m_bPTZRunForLong.store(1);
    return ret;
}

void QBRQCamera::StopThePTZForLong() {
    StopAllPTZGo();
    if (m_pPTZTimer != nullptr) {
        m_pPTZTimer->stop();
        delete m_pPTZTimer;
        m_pPTZTimer = nullptr;
    }
    m_bPTZRunForLong.store(0);
}

int QBRQCamera::StartGoLeftRight() {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    return SendPtz(*this, JQP2P_PTZ_LEFT_RIGHT_CRUISE);
}

int QBRQCamera::StartGoUpDown() {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    return SendPtz(*this, JQP2P_PTZ_UP_DOWN_CRUISE);
}

int QBRQCamera::StopGoLeftRight() {
    return StopAllPTZGo();
}

int QBRQCamera::StopGoUpDown() {
    return StopAllPTZGo();
}

int QBRQCamera::SetCameraPresetBit(int n) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    const int ret =
        PresetInRange(n) ? SendPtz(*this, JQP2P_PTZ_PRESET_SET, static_cast<uint8_t>(n)) : ERR_JQP2P_INVALID_PARAMETER;
    qCDebug(lcSession) << "QBRQCamera::SetCameraPresetBit() excute the presetbit = " << n << "ret=" << ret;
    return ret;
}

int QBRQCamera::RunCameraPresetBit(int n) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    const int ret =
        PresetInRange(n) ? SendPtz(*this, JQP2P_PTZ_PRESET_CALL, static_cast<uint8_t>(n)) : ERR_JQP2P_INVALID_PARAMETER;
    qCDebug(lcSession) << "QBRQCamera::RunCameraPresetBit() excute the presetbit = " << n << "ret=" << ret;
    return ret;
}

int QBRQCamera::SetPresetBit(int n) {
    qCDebug(lcSession) << "QBRQCamera::SetPresetBit() presetbit=" << n;
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    if (!PresetInRange(n)) return ERR_JQP2P_INVALID_PARAMETER;
    return SendPtz(*this, JQP2P_PTZ_PRESET_SET, static_cast<uint8_t>(n));
}

int QBRQCamera::GoToThePresetBit(int n) {
    qCDebug(lcSession) << "QBRQCamera::GoToThePresetBit() presetbit=" << n;
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    if (!PresetInRange(n)) return ERR_JQP2P_INVALID_PARAMETER;
    return SendPtz(*this, JQP2P_PTZ_PRESET_CALL, static_cast<uint8_t>(n));
}

int QBRQCamera::slot_StopThePTZRunPerTimeForXSeries() {
    return StopAllPTZGo();
}

void QBRQCamera::slot_ReStartThePTZRunPerTimeForM() {
    // A refused repeat is not reported: only the release ends the held move.
    StartKeepPTZRunningForM(m_nPTZRunDirection.load());
}

// ---- status getters ----

int QBRQCamera::GetVideoStatus() {
    return m_bVideoPlayThreadRuning == 1 ? BRQ_MEDIA_STATUS_RUNNING : BRQ_MEDIA_STATUS_STOPPED;
}
int QBRQCamera::GetAudioStatus() {
    return m_bAudioPlayThreadRuning == 1 ? BRQ_MEDIA_STATUS_RUNNING : BRQ_MEDIA_STATUS_STOPPED;
}
int QBRQCamera::GetTalkStatus() {
    return m_bTalkThreadRuning == 1 ? BRQ_MEDIA_STATUS_RUNNING : BRQ_MEDIA_STATUS_STOPPED;
}
int QBRQCamera::GetTheRemotePlaybackVideoStatus() {
    return m_bRemoteRecordVideoThreadRuning == 1 ? BRQ_MEDIA_STATUS_RUNNING : BRQ_MEDIA_STATUS_STOPPED;
}
int QBRQCamera::GetTheRemotePlaybackAudioStatus() {
    return m_bRemoteRecordAudioThreadRuning == 1 ? BRQ_MEDIA_STATUS_RUNNING : BRQ_MEDIA_STATUS_STOPPED;
}
int QBRQCamera::GetTalkRequestStatus() {
    return m_nTalkRequestStatus;
}
int QBRQCamera::GetTalkFailure() {
    return m_nTalkFailure.load();
}
int QBRQCamera::GetVideoRecordStatus() {
    return m_nVideoRecordStatus;
}
int QBRQCamera::GetCameraConnectStatus() {
    return m_nCameraConnectStatus;
}
int QBRQCamera::GetVideoStreamResolution() {
    return m_nVideoResolution;
}
int QBRQCamera::GetAudioStreamType() {
    return m_nAudioStreamType;
}
QList<int> QBRQCamera::GetSupportVideoResolution() {
    // A copy: the link's thread refills the list at every reconnection.
    std::lock_guard<std::mutex> lock(m_lockAVParams);
    return m_listSupportVideoResolution;
}

// ---- slots and hooks that belong to no stream ----

void QBRQCamera::CreateTheTimer() {}
void QBRQCamera::DestroyTheTimer() {}
void QBRQCamera::slot_TestThreadSignal() {
    qCDebug(lcSession) << "-->>>--slot_TestThreadSignal()";
}
void QBRQCamera::slot_PlayVideoThreadFinished() {}
void QBRQCamera::slot_PlayAudioThreadFinished() {}
void QBRQCamera::slot_TalkThreadFinished() {}
void QBRQCamera::slot_VideoRecordFinished() {
    StopRecord();
}

void QBRQCamera::ConnectAllSignalSlots() {
    connect(this, &QBRQCamera::signal_VideoRecordFinished, this, &QBRQCamera::slot_VideoRecordFinished,
            Qt::QueuedConnection);
    connect(this, &QBRQCamera::signal_ReceiveOneQImageNotify, this, &QBRQCamera::slot_ReceiveOneQImageNotify,
            Qt::AutoConnection);
    connect(this, &QBRQCamera::signal_StartGatherSendTalkAudio, this, &QBRQCamera::slot_StartGatherSendTalkAudio,
            Qt::QueuedConnection);
    connect(this, &QBRQCamera::signal_TalkLostInLink, this, &QBRQCamera::slot_TalkLostInLink, Qt::QueuedConnection);
    connect(this, &QBRQCamera::signal_startGetCameraParamInfo, this,
            &QBRQCamera::slot_startGetCameraParamInfoWhenSetParamFinished, Qt::AutoConnection);
}
