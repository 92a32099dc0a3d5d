// Live sound and talk of the camera session.
//
// Live sound: the link's audio thread decodes into the live sound ring (qbrqcamera.cpp); the
// sound worker here takes 1280-byte blocks and pushes them to the output device. Talk: the
// microphone recorder (GUI thread) feeds the talk ring; the talk worker encodes blocks of the
// camera's codec and hands them to the link. A worker is always joined before its ring goes.
// Each worker sleeps on its wake until its ring is written or it is stopped, so an idle camera
// costs no wake-ups; the wait's bound is only a safety net.

#include "brqlogcategories.h"
#include "qbrqcamera.h"
#include "qbrqcamera_private.h"

#include <sys/time.h>

#include <memory>
#include <vector>

#include <QByteArray>
#include <QDebug>

#include "brqaudiodevice.h"
#include "brqaudiorules.h"
#include "jqaudio.h"
#include "qbrqaudiorecorder.h"

using brq::session::CaughtLog;
using brq::session::Connected;
using brq::session::kNotConnected;
using brq::session::LogCaught;

namespace {

// Longest sleep of an idle worker; writes to its ring and stops wake it at once.
constexpr int kIdleWaitMs = 500;
// Room of the talk encoder's output: an AAC frame may take its 7-byte header plus 1024 bytes.
constexpr int kTalkOutputBytes = 2048;

}  // namespace

// ---- live sound -----------------------------------------------------------------------------

int QBRQCamera::StartAudio() {
    try {
        if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
        const int ret = SendToCamera(JQP2P_MSG_START_AUDIO);
        if (ret != 0) return ret;
        return StartPlayAudioThread();
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StartAudio()", e, CaughtLog::DebugLine);
        return 0;
    }
}

int QBRQCamera::StopAudio() {
    try {
        SendToCamera(JQP2P_MSG_STOP_AUDIO);
        const int ret = StopPlayAudioThread();
        qCDebug(lcSession) << "QBRQCamera::StopAudio() ret=" << ret;
        return ret;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StopAudio()", e, CaughtLog::DebugLine);
        return 0;
    }
}

int QBRQCamera::StartPlayAudioThread() {
    try {
        auto announce = [this](int status) {
            m_nAudioStatus.store(status);
            emit signal_audioStatusChanged(status);
        };
        // Ends a worker (if any) and drops the ring, so a stopped sound leaves nothing behind.
        auto dropWorkerAndRing = [this] {
            m_soundWorker.Stop();
            if (!m_soundWorker.Join()) return;
            std::lock_guard<std::mutex> locker(m_lockLiveStreamAudioDecode);
            QBRQCCircleBuf::Dispose(m_pLiveStreamAudioBuf);
        };
        if (!Connected(m_nCameraConnectStatus)) {
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return kNotConnected;
        }
        const int ret = SendToCamera(JQP2P_MSG_START_AUDIO);
        if (ret != 0) {
            // The link will not deliver sound: a worker of an earlier start goes too, or its
            // ring would block every later start.
            dropWorkerAndRing();
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return ret;
        }
        if (m_bAudioPlayThreadRuning.load() == 1) return 0;
        if (m_pLiveStreamAudioBuf != nullptr) return 0;
        auto* ring = new QBRQCCircleBuf(nullptr);
        ring->SetWriteWake(&m_soundWorker.Wake(), brq::kLiveSoundBlockBytes);
        if (!ring->Create(brq::kSoundRingBytes)) {
            delete ring;
            m_bAudioPlayThreadRuning.store(0);
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return -2;
        }
        {
            std::lock_guard<std::mutex> locker(m_lockLiveStreamAudioDecode);
            m_pLiveStreamAudioBuf = ring;
        }
        if (m_soundWorker.Start([this] { AudioThread(this); }, "brq-sound", &BRQStartAudioWorker) != 0) {
            qCWarning(lcSession) << "QBRQCamera::StartPlayAudioThread() no sound worker, did=" << m_strDID;
            dropWorkerAndRing();
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return 0;
        }
        announce(BRQ_MEDIA_STATUS_RUNNING);
        return 1;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StartPlayAudioThread()", e, CaughtLog::DebugLine);
        return 0;
    }
}

int QBRQCamera::StopPlayAudioThread() {
    try {
        m_nAudioStatus.store(BRQ_MEDIA_STATUS_STOPPING);
        emit signal_audioStatusChanged(BRQ_MEDIA_STATUS_STOPPING);
        SendToCamera(JQP2P_MSG_STOP_AUDIO);
        if (m_bAudioPlayThreadRuning.load() != 1) return 0;
        m_soundWorker.Stop();
        qCDebug(lcSession) << "stop StopPlayAudioThread22 ----- DID=" << m_strDID;
        // One left running at the quit keeps its ring.
        if (!m_soundWorker.Join()) return 0;
        {
            // The decoder writes into the ring under this lock.
            std::lock_guard<std::mutex> locker(m_lockLiveStreamAudioDecode);
            QBRQCCircleBuf::Dispose(m_pLiveStreamAudioBuf);
        }
        m_nAudioStatus.store(BRQ_MEDIA_STATUS_STOPPED);
        emit signal_audioStatusChanged(BRQ_MEDIA_STATUS_STOPPED);
        return 1;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StopPlayAudioThread()", e, CaughtLog::DebugLine);
        return 0;
    }
}

int QBRQCamera::CreateTheLiveStreamAudioBuf() {
    std::lock_guard<std::mutex> locker(m_lockLiveStreamAudioDecode);
    if (m_pLiveStreamAudioBuf == nullptr) {
        m_pLiveStreamAudioBuf = new QBRQCCircleBuf(nullptr);
        m_pLiveStreamAudioBuf->SetWriteWake(&m_soundWorker.Wake(), brq::kLiveSoundBlockBytes);
    }
    if (m_pLiveStreamAudioBuf->Create(brq::kSpareSoundRingBytes)) return 1;
    // A ring object only exists with its storage.
    QBRQCCircleBuf::Dispose(m_pLiveStreamAudioBuf);
    return -2;
}

int QBRQCamera::DestroyTheLiveStreamAudioBuf() {
    std::lock_guard<std::mutex> locker(m_lockLiveStreamAudioDecode);
    if (m_pLiveStreamAudioBuf == nullptr) return 0;
    QBRQCCircleBuf::Dispose(m_pLiveStreamAudioBuf);
    return 1;
}

int QBRQCamera::AddOneLiveStreamAudioFrame(char* data, int len) {
    std::lock_guard<std::mutex> locker(m_lockLiveStreamAudioBuf);
    if (m_pLiveStreamAudioBuf == nullptr) return -1;
    const int written = data != nullptr && len > 0 ? m_pLiveStreamAudioBuf->Write(data, len) : 0;
    if (written <= 0) {
        m_pLiveStreamAudioBuf->Reset();
        return -3;
    }
    return written;
}

int QBRQCamera::GetAndRemoveOneLiveStreamAudioFrame(char* buf, int len) {
    std::lock_guard<std::mutex> locker(m_lockLiveStreamAudioBuf);
    if (m_pLiveStreamAudioBuf == nullptr) return -1;
    if (buf == nullptr) return -3;
    return len > 0 ? m_pLiveStreamAudioBuf->Read(buf, len) : 0;
}

int QBRQCamera::ResetLiveStreamAudioBuf() {
    std::lock_guard<std::mutex> locker(m_lockLiveStreamAudioBuf);
    if (m_pLiveStreamAudioBuf == nullptr) return -1;
    m_pLiveStreamAudioBuf->Reset();
    return 1;
}

void* QBRQCamera::AudioThread(void* camera) {
    if (camera != nullptr) static_cast<QBRQCamera*>(camera)->PlayAudioProcess();
    return nullptr;
}

void QBRQCamera::PlayAudioProcess() {
    try {
        QBRQCCircleBuf* ring = m_pLiveStreamAudioBuf;
        if (ring == nullptr) return;
        std::vector<char> block(static_cast<size_t>(brq::kLiveSoundBlockBytes) + 1, 0);
        const int rate = brq::SoundSampleRate(m_nCameraType.load());
        std::unique_ptr<BRQAudioOutput> output = BRQMakeAudioOutput();
        const bool playing = output != nullptr && output->Open(rate);
        qCDebug(lcSession) << "PlayAudioProcess()---play begin!";
        if (!playing) qCWarning(lcSession) << "PlayAudioProcess(): no sound output, the live sound is discarded";
        m_nAudioStatus.store(BRQ_MEDIA_STATUS_RUNNING);
        emit signal_audioStatusChanged(BRQ_MEDIA_STATUS_RUNNING);
        while (m_bAudioPlayThreadRuning.load() == 1) {
            // Read before looking into the ring, so a write meanwhile ends the wait at once.
            const uint64_t seen = m_soundWorker.Wake().Seq();
            // All or nothing: fewer than one block stored reads nothing.
            if (ring->GetStock() < static_cast<unsigned>(brq::kLiveSoundBlockBytes) ||
                ring->Read(block.data(), brq::kLiveSoundBlockBytes) != brq::kLiveSoundBlockBytes) {
                m_soundWorker.Wake().WaitAfter(seen, kIdleWaitMs);
                continue;
            }
            // Without a device the ring is still drained, so it never fills up.
            if (playing) output->Write(block.data(), brq::kLiveSoundBlockBytes);
        }
        if (output != nullptr) output->Close();
        m_nAudioStatus.store(BRQ_MEDIA_STATUS_STOPPED);
        emit signal_audioStatusChanged(BRQ_MEDIA_STATUS_STOPPED);
        qCDebug(lcSession) << "QBRQPlayAudioThread-----stoped";
    } catch (const QString& e) {
        LogCaught("QBRQCamera::PlayAudioProcess()", e, CaughtLog::DebugLine);
    }
}

// ---- talk -----------------------------------------------------------------------------------

int QBRQCamera::StartTalk() {
    try {
        if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
        m_nTalkFailure.store(static_cast<int>(brq::TalkFailure::None));
        // Wanted before the request leaves: a quick grant must find it set.
        m_bTalkWanted.store(1);
        const int ret = SendToCamera(JQP2P_MSG_START_TALK);
        if (ret != 0) m_bTalkWanted.store(0);
        return ret;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StartTalk()", e, CaughtLog::DebugLine);
        return 0;
    }
}

int QBRQCamera::StopTalk() {
    try {
        // From here on a grant still on its way is answered with a stop and opens nothing.
        m_bTalkWanted.store(0);
        SendToCamera(JQP2P_MSG_STOP_TALK);
        const int ret = StopGatherSendTalkAudioThread();
        qCDebug(lcSession) << "QBRQCamera::StopTalk() ret=" << ret;
        return ret;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StopTalk()", e, CaughtLog::DebugLine);
        return 0;
    }
}

int QBRQCamera::StartGatherSendTalkAudioThread() {
    return StartTalkThread();
}

int QBRQCamera::StopGatherSendTalkAudioThread() {
    return StopTalkThread();
}

int QBRQCamera::StartTalkThread() {
    try {
        auto announce = [this](int status) {
            m_nTalkStatus.store(status);
            emit signal_talkStatusChanged(status);
        };
        if (m_bTalkThreadRuning.load() == 1) {
            announce(BRQ_MEDIA_STATUS_RUNNING);
            return -1;
        }
        m_nTalkFailure.store(static_cast<int>(brq::TalkFailure::None));
        if (m_pLiveStreamTalkBuf == nullptr) {
            m_pLiveStreamTalkBuf = new QBRQCCircleBuf(nullptr);
            m_pLiveStreamTalkBuf->SetWriteWake(&m_talkWorker.Wake());
        }
        if (!m_pLiveStreamTalkBuf->Create(brq::kSoundRingBytes)) {
            QBRQCCircleBuf::Dispose(m_pLiveStreamTalkBuf);
            m_bTalkThreadRuning.store(0);
            EndTheGrantedTalk(brq::TalkFailure::None);
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return -2;
        }
        brq::TalkFailure why = brq::TalkFailure::None;
        if (StartAudioRecord(&why) != 1) {
            // No microphone: talk stays off and keeps no ring.
            QBRQCCircleBuf::Dispose(m_pLiveStreamTalkBuf);
            EndTheGrantedTalk(why);
            return 0;
        }
        m_bTalkLostInLink.store(0);
        m_nTalkRefusalAside.store(brq::kNoTalkRefusal);
        if (m_talkWorker.Start([this] { TalkThread(this); }, "brq-talk", &BRQStartAudioWorker) != 0) {
            qCWarning(lcSession) << "QBRQCamera::StartTalkThread() no talk worker, did=" << m_strDID;
            m_talkWorker.Stop();
            StopAudioRecord();
            QBRQCCircleBuf::Dispose(m_pLiveStreamTalkBuf);
            EndTheGrantedTalk(brq::TalkFailure::None);
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return 0;
        }
        qCDebug(lcSession) << "QBRQCamera::StartTalkThread22() succeed";
        announce(BRQ_MEDIA_STATUS_RUNNING);
        return 1;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StartTalkThread()", e, CaughtLog::DebugLine);
        return 0;
    }
}

int QBRQCamera::StopTalkThread() {
    try {
        m_nTalkStatus.store(BRQ_MEDIA_STATUS_STOPPING);
        emit signal_talkStatusChanged(BRQ_MEDIA_STATUS_STOPPING);
        if (m_bTalkThreadRuning.load() != 1) return 0;
        // The microphone first, so no block reaches the ring any more.
        StopAudioRecord();
        m_talkWorker.Stop();
        // One left running at the quit keeps its ring.
        if (!m_talkWorker.Join()) return 0;
        QBRQCCircleBuf::Dispose(m_pLiveStreamTalkBuf);
        qCDebug(lcSession) << "QBRQCamera::StopTalkThread22() succeed----- DID=" << m_strDID;
        m_nTalkStatus.store(BRQ_MEDIA_STATUS_STOPPED);
        emit signal_talkStatusChanged(BRQ_MEDIA_STATUS_STOPPED);
        return 1;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StopTalkThread()", e, CaughtLog::DebugLine);
        return 0;
    }
}

int QBRQCamera::StartAudioRecord(brq::TalkFailure* why) {
    if (m_pAudioRecorder != nullptr) return 0;
    auto* recorder = new QBRQAudioRecorder(brq::SoundSampleRate(m_nCameraType.load()), nullptr);
    connect(recorder, &QBRQAudioRecorder::signal_readyReadAudioData, this,
            &QBRQCamera::slot_AudioRecordReadyReadAudioData);
    recorder->startRecording();
    if (!recorder->isRecording()) {
        if (why != nullptr)
            *why = recorder->startResult() == BRQInputStart::NoDevice ? brq::TalkFailure::NoMicrophone
                                                                      : brq::TalkFailure::MicrophoneUnusable;
        disconnect(recorder, nullptr, this, nullptr);
        delete recorder;
        return 0;
    }
    m_pAudioRecorder = recorder;
    return 1;
}

int QBRQCamera::StopAudioRecord() {
    if (m_pAudioRecorder == nullptr) return 0;
    QBRQAudioRecorder* recorder = m_pAudioRecorder;
    m_pAudioRecorder = nullptr;
    recorder->stopRecording();
    recorder->disconnect();
    disconnect(recorder, nullptr, this, nullptr);
    delete recorder;
    return 1;
}

int QBRQCamera::CreateTheLiveStreamTalkBuf() {
    if (m_pLiveStreamTalkBuf == nullptr) {
        m_pLiveStreamTalkBuf = new QBRQCCircleBuf(nullptr);
        m_pLiveStreamTalkBuf->SetWriteWake(&m_talkWorker.Wake());
    }
    if (m_pLiveStreamTalkBuf->Create(brq::kSpareSoundRingBytes)) return 1;
    QBRQCCircleBuf::Dispose(m_pLiveStreamTalkBuf);
    return -2;
}

int QBRQCamera::DestroyTheLiveStreamTalkBuf() {
    if (m_pLiveStreamTalkBuf == nullptr) return 0;
    QBRQCCircleBuf::Dispose(m_pLiveStreamTalkBuf);
    return 1;
}

void* QBRQCamera::TalkThread(void* camera) {
    if (camera != nullptr) static_cast<QBRQCamera*>(camera)->SendTalkDataProcess();
    return nullptr;
}

void QBRQCamera::SendTalkDataProcess() {
    try {
        QBRQCCircleBuf* ring = m_pLiveStreamTalkBuf;
        if (ring == nullptr) return;
        const brq::TalkCodec codec = brq::TalkCodecOf(m_nAudioStreamType.load());
        m_nTalkAudioCodec.store(codec.talkCodec);
        // The codec objects live until ClearAllResource, which stops talk first.
        AudioManagerTool* encoder = nullptr;
        switch (codec.encoderKind) {
        case JQAUDIO_ADPCM: encoder = m_pADPCMAudioCodec; break;
        case JQAUDIO_G726: encoder = m_pG726AudioCodec; break;
        case JQAUDIO_G711A: encoder = m_pG711AudioCodec; break;
        case JQAUDIO_AAC: encoder = m_pAACAudioCodec; break;
        default: break;
        }
        const QByteArray did = m_strDID.toUtf8();
        std::vector<char> block(1025, 0);
        std::vector<char> output(kTalkOutputBytes, 0);
        while (m_bTalkThreadRuning.load() == 1) {
            // Read before looking, so a write or a talk answer meanwhile ends the wait at once.
            const uint64_t seen = m_talkWorker.Wake().Seq();
            if (m_nTalkRequestStatus.load() != brq::kTalkRequestOpened || encoder == nullptr ||
                ring->GetStock() < static_cast<unsigned>(codec.blockBytes) ||
                ring->Read(block.data(), codec.blockBytes) != codec.blockBytes) {
                m_talkWorker.Wake().WaitAfter(seen, kIdleWaitMs);
                continue;
            }
            if (!Connected(m_nCameraConnectStatus)) continue;
            unsigned outLen = 1024;
            const int r = JQAudio_Encode(encoder, block.data(), codec.blockBytes, output.data(), &outLen);
            if (r <= 0 || outLen == 0 || outLen > output.size()) continue;
            timeval now{};
            gettimeofday(&now, nullptr);
            const int sent = JQP2P_SendTalkData(did.constData(), output.data(), static_cast<int>(outLen),
                                                brq::TalkTimeStamp(now.tv_sec, now.tv_usec));
            // Talk not started in the link, while it is granted here: the link has ended it (a
            // reconnection's request the camera refused). The GUI thread ends ours, once.
            if (sent == ERR_JQP2P_TALK_NOT_STARTED && m_bTalkLostInLink.exchange(1) == 0) emit signal_TalkLostInLink();
        }
    } catch (const QString& e) {
        LogCaught("QBRQCamera::SendTalkDataProcess()", e, CaughtLog::DebugLine);
    }
}

void QBRQCamera::slot_StartGatherSendTalkAudio() {
    // The grant was queued while talk was wanted; the user may have stopped it since.
    if (m_bTalkWanted.load() != 1) return;
    StartGatherSendTalkAudioThread();
}

void QBRQCamera::EndTheGrantedTalk(brq::TalkFailure why) {
    qCDebug(lcSession) << "QBRQCamera: the granted talk cannot run, stopped, did=" << m_strDID;
    m_nTalkFailure.store(static_cast<int>(why));
    m_bTalkWanted.store(0);
    SendToCamera(JQP2P_MSG_STOP_TALK);
}

void QBRQCamera::slot_TalkLostInLink() {
    // Stopped, or started anew, since the worker saw it: nothing of that talk is left.
    if (m_bTalkLostInLink.exchange(0) != 1 || m_bTalkThreadRuning.load() != 1) return;
    {
        // The link ends its talk before it hands the refusal on, so the refusal may come only now,
        // also while the worker stops: from here on it is kept as the request status, not set aside.
        std::lock_guard<std::mutex> hold(m_lockTalkAnswer);
        m_nTalkRequestStatus.store(static_cast<int8_t>(
            brq::TalkLostInLink(m_nTalkRefusalAside.exchange(brq::kNoTalkRefusal), m_nTalkRequestStatus.load())));
        m_bTalkWanted.store(0);
    }
    // No stop: the link holds no talk to stop, and the camera's talk may be someone else's now.
    StopTalkThread();
    const int status = m_nTalkRequestStatus.load();
    qCDebug(lcSession) << "QBRQCamera: the link has ended the talk, request status" << status << "did=" << m_strDID;
    emit signal_talkRequestStatusChanged(m_strDID, status, BRQ_MEDIA_STATUS_STOPPED);
}

void QBRQCamera::slot_AudioRecordReadyReadAudioData(const char* pData, qlonglong nDataSize) {
    const brq::TalkFeed fed = brq::FeedTalkRing(m_pLiveStreamTalkBuf, m_nTalkRequestStatus.load(), pData, nDataSize);
    if (fed == brq::TalkFeed::WrittenAfterReset || fed == brq::TalkFeed::Lost)
        qCDebug(lcSession) << "reset the talk buffer,  datasize= " << nDataSize;
}

// ---- codec objects --------------------------------------------------------------------------

int QBRQCamera::CreateTheAuidoCodec() {
    if (m_pG726AudioCodec == nullptr) JQAudio_Create(JQAUDIO_G726, &m_pG726AudioCodec);
    if (m_pADPCMAudioCodec == nullptr) JQAudio_Create(JQAUDIO_ADPCM, &m_pADPCMAudioCodec);
    if (m_pG711AudioCodec == nullptr) JQAudio_Create(JQAUDIO_G711A, &m_pG711AudioCodec);
    if (m_pAACAudioCodec == nullptr) JQAudio_Create(JQAUDIO_AAC, &m_pAACAudioCodec);
    return 1;
}

int QBRQCamera::DestroyTheAudioCodec() {
    std::lock_guard<std::mutex> locker(m_lockLiveStreamAudioDecode);
    for (AudioManagerTool** codec : {&m_pG726AudioCodec, &m_pG711AudioCodec, &m_pADPCMAudioCodec, &m_pAACAudioCodec}) {
        if (*codec != nullptr) JQAudio_Destroy(codec);
        *codec = nullptr;
    }
    return 1;
}
