// SD-card recordings of the camera session: the searches, the playback start and stop
// requests, the playback video and sound workers with their rings and decoders, and the bare
// stream re-requests.
//
// Threads: requests, worker starts and stops run on the GUI thread; the link's stream thread
// fills the playback rings (qbrqcamera.cpp); each worker reads its own ring. A stop joins the
// worker before its ring goes; the video worker runs the playback decode loop
// (brqdecodeloop.h). Locks: m_lockRemotePlaybackVideoBuf around the video ring
// (make, take, release); m_lockRemotePlaybackAudioDecode around the sound ring pointer and the
// four playback decoders; m_lockRemotePlaybackAudioBuf only in the spare sound ring accessors.
// Never two at once; no signal is emitted while one is held.

#include <QByteArray>
#include <QDebug>
#include <QImage>

#include <cstring>
#include <memory>
#include <vector>

#include "brqanswerrules.h"
#include "brqaudiodevice.h"
#include "brqaudiorules.h"
#include "brqcommon.h"
#include "brqlogcategories.h"
#include "jqaudio.h"
#include "qbrqcamera.h"
#include "qbrqcamera_private.h"

using brq::session::CaughtLog;
using brq::session::Connected;
using brq::session::kNotConnected;
using brq::session::LogCaught;
using brq::session::PutText;

namespace {

// Writes and stops wake the playback sound worker; the bound is only a safety net.
constexpr int64_t kSoundIdleWaitMs = 500;

}  // namespace

// ---- searches ----

int QBRQCamera::GetAllRemoteRecordDayByMonth(int nYear, int nMonth, int nType) {
    // Year and month travel as one decimal number: 2024 and 5 give 2024 * 100 + 5 = 202405.
    // Neither part is range checked, so a month of 13 would go out as 202413.
    return GetAllRemoteRecordDayByMonth2(nYear * 100 + nMonth, nType);
}

// The month arrives already packed as in the call above and is sent unchanged. The return value
// only tells whether the request went out; the days found are not part of it.
int QBRQCamera::GetAllRemoteRecordDayByMonth2(int nYearMonth, int nType) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ req;
    // Zeroed as a whole, so any field not set below goes out as zero and not as leftover stack
    // content.
    std::memset(&req, 0, sizeof req);
    req.nYearMonth = nYearMonth;
    req.nRecType = nType;
    return SendRecordToCamera(JQP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ, req);
}

int QBRQCamera::GetAllRemoteRecordFilesInOneDay(int nYear, int nMonth, int nDay, int nType, int nFirst, int nLast) {
    // Same packing with the day in the last two digits: 2024, 5 and 7 give 20240000 + 500 + 7 =
    // 20240507.
    return GetAllRemoteRecordFilesInOneDay2(nYear * 10000 + nMonth * 100 + nDay, nType, nFirst, nLast);
}

// The common end of all file searches: the connection check and the request exist only here.
// nFirst and nLast bound the numbers of the entries asked for and are passed on without checking
// their order.
int QBRQCamera::GetAllRemoteRecordFilesInOneDay2(int nYearMonDay, int nType, int nFirst, int nLast) {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ req;
    std::memset(&req, 0, sizeof req);
    req.nYearMonDay = nYearMonDay;
    req.nRecType = nType;
    req.nBeginNo = nFirst;
    req.nEndNo = nLast;
    return SendRecordToCamera(JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ, req);
}

int QBRQCamera::GetAllAlarmRemoteRecordFiles(int nYearMonDay, int nFirst, int nLast) {
    // Only the record type is fixed here. The two calls below do the same with 1 and 3, so a
    // change to the request itself belongs in GetAllRemoteRecordFilesInOneDay2().
    return GetAllRemoteRecordFilesInOneDay2(nYearMonDay, 2, nFirst, nLast);
}

int QBRQCamera::GetAllScheduleRemoteRecordFiles(int nYearMonDay, int nFirst, int nLast) {
    return GetAllRemoteRecordFilesInOneDay2(nYearMonDay, 1, nFirst, nLast);
}

int QBRQCamera::GetAllTypesRemoteRecordFiles(int nYearMonDay, int nFirst, int nLast) {
    return GetAllRemoteRecordFilesInOneDay2(nYearMonDay, 3, nFirst, nLast);
}

// ---- playback requests ----

int QBRQCamera::StartPlayRemoteRecordFile(const QString& sPath, int nStartSecond) {
    // Tested before the connection, so an empty path gives -1 even while the camera is offline.
    if (sPath.isEmpty()) return -1;
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    MSG_START_PLAY_REC_FILE_REQ req;
    std::memset(&req, 0, sizeof req);
    // A path that PutText() refuses ends the call before anything is sent; the camera never gets a
    // request with an incomplete name.
    if (!PutText(req.szFilePath, sPath)) return ERR_JQP2P_INVALID_PARAMETER;
    req.nStartPos = nStartSecond;
    return SendRecordToCamera(JQP2P_MSG_START_PLAY_REC_FILE_REQ, req);
}

// Sends the request only: the playback workers and their rings stay until their own stop calls.
// There is no connection check as in the start, so an offline camera shows up in what
// SendRecordToCamera() returns.
int QBRQCamera::StopPlayRemoteRecordFile(const QString& sPath) {
    if (sPath.isEmpty()) return -1;
    MSG_STOP_PLAY_REC_FILE_REQ req;
    std::memset(&req, 0, sizeof req);
    if (!PutText(req.szFilePath, sPath)) return ERR_JQP2P_INVALID_PARAMETER;
    return SendRecordToCamera(JQP2P_MSG_STOP_PLAY_REC_FILE_REQ, req);
}

// ---- playback video worker ----

int QBRQCamera::StartPlayTheRemoteRecordVideoThread() {
    try {
        // 1 means a worker runs. 0 stands for a worker that could not be joined or started as well
        // as for a caught exception, and negative values come from the connection check or the
        // ring.
        return StartRemoteRecordVideoThread();
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StartPlayTheRemoteRecordVideoThread()", e, CaughtLog::DebugLineAndTrace);
        return 0;
    }
}

int QBRQCamera::StopPlayTheRemoteRecordVideoThread() {
    try {
        return StopRemoteRecordVideoThread();
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StopPlayTheRemoteRecordVideoThread()", e, CaughtLog::DebugLineAndTrace);
        return 0;
    }
}

int QBRQCamera::StartRemoteRecordVideoThread() {
    // This comes before the running test, so a lost connection is reported even if a worker is
    // still running.
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    // The player starts after every start answer: a running worker simply goes on.
    if (m_bRemoteRecordVideoThreadRuning.load() == 1) return 1;
    // A worker that ended by itself is joined before a new one may take its place.
    if (!m_playbackVideoWorker.Join()) return 0;
    // The ring must exist before the worker starts, because RemotePlaybackPlayVideoProcess() ends
    // at once when it finds none. Failure values (0 or -2) go to the caller as they are.
    const int ring = CreateTheRemotePlaybackVideoBuf();
    if (ring <= 0) return ring;
    qCDebug(lcSession) << "StartPlayTheRemoteRecordVideoThread()22 excute succeed";
    if (m_playbackVideoWorker.Start([this] { RemoteRecordVideoThread(this); }, "brq-sdvideo", &BRQStartAudioWorker) !=
        0) {
        // No worker: nothing may stay half started.
        qCWarning(lcSession) << "QBRQCamera::StartRemoteRecordVideoThread() no worker, did=" << m_strDID;
        DestroyTheRemotePlaybackVideoBuf();
        return 0;
    }
    return 1;
}

int QBRQCamera::StopRemoteRecordVideoThread() {
    // The result is kept because Join() has to run in either case: a worker that ended by itself
    // must be joined too. When Stop() reports none running, the ring stays and the next start uses
    // the same object again.
    const bool wasRunning = m_playbackVideoWorker.Stop();
    // One left running at the quit keeps its ring.
    if (!m_playbackVideoWorker.Join() || !wasRunning) return 0;
    DestroyTheRemotePlaybackVideoBuf();
    return 1;
}

int QBRQCamera::CreateTheRemotePlaybackVideoBuf() {
    try {
        std::lock_guard<std::mutex> lock(m_lockRemotePlaybackVideoBuf);
        // An object left from an earlier run is kept and only gets its storage set up again by
        // Create() below.
        if (m_pRemotePlaybackVideoBuf == nullptr) m_pRemotePlaybackVideoBuf = new QBRQCCircleBuf(nullptr);
        // Ties writes into the ring to the worker's wake, so that the decode loop need not poll
        // for new frames.
        m_pRemotePlaybackVideoBuf->SetWriteWake(&m_playbackVideoWorker.Wake());
        if (!m_pRemotePlaybackVideoBuf->Create(brq::LiveVideoRingSize(m_nCameraType.load()))) {
            // A ring object only exists with its storage.
            QBRQCCircleBuf::Dispose(m_pRemotePlaybackVideoBuf);
            // The other methods take a null pointer to mean that there is no ring, which is why a
            // ring without storage must not stay behind.
            return -2;
        }
        qCDebug(lcSession) << "CreateTheRemotePlaybackVideoBuf() excute succeed";
        return 1;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::CreateTheRemotePlaybackVideoBuf()", e, CaughtLog::DebugLineAndTrace);
        return 0;
    }
}

int QBRQCamera::DestroyTheRemotePlaybackVideoBuf() {
    std::lock_guard<std::mutex> lock(m_lockRemotePlaybackVideoBuf);
    if (m_pRemotePlaybackVideoBuf == nullptr) return 0;
    QBRQCCircleBuf::Dispose(m_pRemotePlaybackVideoBuf);
    return 1;
}

char* QBRQCamera::GetAndRemoveOneRemotePlaybackVideoFrame(int& len, BRQ_STREAM_HEAD& head) {
    try {
        std::lock_guard<std::mutex> lock(m_lockRemotePlaybackVideoBuf);
        if (m_pRemotePlaybackVideoBuf == nullptr) return nullptr;
        return m_pRemotePlaybackVideoBuf->TakeStreamFramePayload(len, head);
    } catch (const QString& e) {
        LogCaught("QBRQCamera::GetAndRemoveOneRemotePlaybackVideoFrame()", e, CaughtLog::DebugLineAndTrace);
        return nullptr;
    }
}

// The decode loop's way to the ring. The lock is held for the whole take, so the ring cannot be
// released halfway through a frame. queued is cleared first, so it is defined even when -1 reports
// a missing ring.
int QBRQCamera::TakeOneRemotePlaybackVideoFrame(std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued) {
    std::lock_guard<std::mutex> lock(m_lockRemotePlaybackVideoBuf);
    queued = 0;
    if (m_pRemotePlaybackVideoBuf == nullptr) return -1;
    return m_pRemotePlaybackVideoBuf->TakeStreamFrameInto(payload, head, queued);
}

int QBRQCamera::GetAndRemoveOneRemotePlaybackVideoFrame(char*& frame) {
    // Cleared before the ring is looked at, so a caller that gets -1 never holds the pointer of an
    // earlier frame.
    frame = nullptr;
    std::lock_guard<std::mutex> lock(m_lockRemotePlaybackVideoBuf);
    if (m_pRemotePlaybackVideoBuf == nullptr) return -1;
    return m_pRemotePlaybackVideoBuf->TakeStreamFrame(frame);
}

// Plain entry with an untyped pointer; the work is done in the member function, and the result is
// always null.
void* QBRQCamera::RemoteRecordVideoThread(void* camera) {
    if (camera != nullptr) static_cast<QBRQCamera*>(camera)->RemotePlaybackPlayVideoProcess();
    return nullptr;
}

void QBRQCamera::RemotePlaybackPlayVideoProcess() {
    try {
        {
            // The lock covers this check only. The loop below takes the same non-recursive mutex
            // for every frame, so holding it across Run() would block the worker on itself.
            std::lock_guard<std::mutex> lock(m_lockRemotePlaybackVideoBuf);
            if (m_pRemotePlaybackVideoBuf == nullptr) {
                // Without this the next start would see the flag at 1, take the ended worker for a
                // running one and return 1 without starting any.
                m_bRemoteRecordVideoThreadRuning.store(0);
                return;
            }
        }
        BRQDecodeLoop::Source source;
        source.take = [this](std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued) {
            return TakeOneRemotePlaybackVideoFrame(payload, head, queued);
        };
        source.wake = &m_playbackVideoWorker.Wake();
        // Sized by the same rule as in CreateTheRemotePlaybackVideoBuf(), so the loop reckons with
        // the ring it really reads; change both together.
        source.ringBytes = brq::LiveVideoRingSize(m_nCameraType.load());
        const BRQDecodeLoop::Hooks hooks = PlaybackVideoHooks();
        // The worker spends its life in this call. The running flag is handed in so that a stop
        // can end the loop, and the name suffix tells playback apart from the live picture of the
        // same camera.
        m_playbackVideoLoop.Run(m_bRemoteRecordVideoThreadRuning, source, hooks,
                                m_strDID + QStringLiteral(" playback"));
        qCDebug(lcSession) << "--------> RemotePlaybackPlayVideoProcess-----stoped DID=" << m_strDID
                           << "m_bRemoteRecordVideoThreadRuning=" << m_bRemoteRecordVideoThreadRuning.load();
    } catch (const QString& e) {
        LogCaught("QBRQCamera::RemotePlaybackPlayVideoProcess()", e, CaughtLog::DebugLineAndTrace);
    }
}

// Ties each output form of the decoder to the playback signal that carries it, so receivers of the
// live picture are not mixed up with these. A new output form needs its signal entered here as
// well.
BRQDecodeLoop::Hooks QBRQCamera::PlaybackVideoHooks() {
    brq::DecodeSignals<QBRQCamera> emits;
    emits.jpegData = &QBRQCamera::signal_ReceiveOneOneRemotePlaybackMJPEGImageDataNotify;
    emits.h264Data = &QBRQCamera::signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify;
    emits.yuv = &QBRQCamera::signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify;
    emits.rgb24 = &QBRQCamera::signal_ReceiveOneOneRemotePlaybackRGB24DataFrameNotify;
    emits.picture = &QBRQCamera::signal_ReceiveOneOneRemotePlaybackQImageNotify;
    return brq::DecodeHooks<QBRQCamera>::Make(this, m_strDID, emits);
}

// The receiver serves here only as a key, never as an object to call. Give the same pointer to
// StopPlaybackPictures() to withdraw the request.
void QBRQCamera::AskForPlaybackPictures(const void* receiver, const QSize& box) {
    m_playbackVideoLoop.AskForPictures(receiver, box);
}

void QBRQCamera::StopPlaybackPictures(const void* receiver) {
    m_playbackVideoLoop.StopPictures(receiver);
}

// ---- playback sound worker ----

int QBRQCamera::StartPlayTheRemoteRecordAudioThread() {
    try {
        return StartRemoteRecordAudioThread();
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StartPlayTheRemoteRecordAudioThread()", e, CaughtLog::DebugLineAndTrace);
        return 0;
    }
}

int QBRQCamera::StopPlayTheRemoteRecordAuidoThread() {
    try {
        return StopRemoteRecordAuidoThread();
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StopPlayTheRemoteRecordAuidoThread()", e, CaughtLog::DebugLineAndTrace);
        return 0;
    }
}

// Builds up in the order ring, decoders, worker, and takes everything back if the worker does not
// start. Unlike the video start it does not look at the connection.
int QBRQCamera::StartRemoteRecordAudioThread() {
    if (m_bRemoteRecordAudioThreadRuning.load() == 1) return 1;
    // Must come before the ring is touched: the worker reads through its own copy of the pointer
    // without a lock, so an old one has to be gone before Create() renews the storage.
    if (!m_playbackSoundWorker.Join()) return 0;
    {
        std::lock_guard<std::mutex> lock(m_lockRemotePlaybackAudioDecode);
        if (m_pRemotePlaybackAudioBuf == nullptr) {
            m_pRemotePlaybackAudioBuf = new QBRQCCircleBuf(nullptr);
            m_pRemotePlaybackAudioBuf->SetWriteWake(&m_playbackSoundWorker.Wake(), brq::kLiveSoundBlockBytes);
        }
        // Also called on a ring that already exists, for example one made by
        // CreateTheRemotePlaybackAudioBuf() with its different size, so the worker gets the size
        // meant for it.
        if (!m_pRemotePlaybackAudioBuf->Create(brq::kSoundRingBytes)) {
            QBRQCCircleBuf::Dispose(m_pRemotePlaybackAudioBuf);
            m_bRemoteRecordAudioThreadRuning.store(0);
            return -2;
        }
    }
    // Called after the block above has released the lock, because it takes the same mutex itself
    // and would otherwise wait forever.
    CreateTheRemotePlaybackAuidoCodec();
    if (m_playbackSoundWorker.Start([this] { RemoteRecordAudioThread(this); }, "brq-sdsound", &BRQStartAudioWorker) !=
        0) {
        qCWarning(lcSession) << "QBRQCamera::StartRemoteRecordAudioThread() no worker, did=" << m_strDID;
        // Ring and decoders go under one hold of the lock, so the stream thread cannot find one
        // without the other.
        std::lock_guard<std::mutex> lock(m_lockRemotePlaybackAudioDecode);
        QBRQCCircleBuf::Dispose(m_pRemotePlaybackAudioBuf);
        DestroyTheRemotePlaybackAudioCodec();
        return 0;
    }
    return 1;
}

int QBRQCamera::StopRemoteRecordAuidoThread() {
    const bool wasRunning = m_playbackSoundWorker.Stop();
    if (wasRunning) qCDebug(lcSession) << "QBRQCamera::StopRemoteRecordAuidoThread22() excute succeed";
    // One left running at the quit keeps its ring and codecs.
    if (!m_playbackSoundWorker.Join() || !wasRunning) return 0;
    // The worker is gone by now, but the stream thread may still be decoding into this ring; the
    // lock keeps it out while both are released.
    std::lock_guard<std::mutex> lock(m_lockRemotePlaybackAudioDecode);
    QBRQCCircleBuf::Dispose(m_pRemotePlaybackAudioBuf);
    DestroyTheRemotePlaybackAudioCodec();
    return 1;
}

int QBRQCamera::CreateTheRemotePlaybackAuidoCodec() {
    std::lock_guard<std::mutex> lock(m_lockRemotePlaybackAudioDecode);
    // Each decoder is made only if missing, so a repeated call neither leaks one nor replaces one
    // that is in use.
    if (m_pRemoteG726AudioCodec == nullptr) JQAudio_Create(JQAUDIO_G726, &m_pRemoteG726AudioCodec);
    if (m_pRemoteADPCMAudioCodec == nullptr) JQAudio_Create(JQAUDIO_ADPCM, &m_pRemoteADPCMAudioCodec);
    if (m_pRemoteG711AudioCodec == nullptr) JQAudio_Create(JQAUDIO_G711A, &m_pRemoteG711AudioCodec);
    if (m_pRemoteAACAudioCodec == nullptr) JQAudio_Create(JQAUDIO_AAC, &m_pRemoteAACAudioCodec);
    return 1;
}

// The caller holds m_lockRemotePlaybackAudioDecode (the stream thread decodes under it).
int QBRQCamera::DestroyTheRemotePlaybackAudioCodec() {
    // The list holds the addresses of the members, so the loop can set the members themselves to
    // null. A second call then finds nothing to destroy.
    for (AudioManagerTool** codec :
         {&m_pRemoteG726AudioCodec, &m_pRemoteG711AudioCodec, &m_pRemoteADPCMAudioCodec, &m_pRemoteAACAudioCodec}) {
        if (*codec != nullptr) {
            JQAudio_Destroy(codec);
            *codec = nullptr;
        }
    }
    return 1;
}

void* QBRQCamera::RemoteRecordAudioThread(void* camera) {
    if (camera != nullptr) static_cast<QBRQCamera*>(camera)->RemotePlaybackPlayAudioProcess();
    return nullptr;
}

void QBRQCamera::RemotePlaybackPlayAudioProcess() {
    try {
        // The ring stays until this worker is joined.
        QBRQCCircleBuf* ring = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_lockRemotePlaybackAudioDecode);
            // Copied once under the lock and then used without it, so playing never holds up the
            // stream thread. This is valid only because a stop joins this worker before it
            // disposes of the ring.
            ring = m_pRemotePlaybackAudioBuf;
        }
        if (ring == nullptr) {
            m_bRemoteRecordAudioThreadRuning.store(0);
            return;
        }
        std::vector<char> block(static_cast<std::size_t>(brq::kLiveSoundBlockBytes), 0);
        std::unique_ptr<BRQAudioOutput> output = BRQMakeAudioOutput();
        // A missing device or a refused format does not end the worker; it only leaves playing
        // false for the loop below.
        const bool playing = output != nullptr && output->Open(brq::SoundSampleRate(m_nCameraType.load()));
        if (!playing) qCWarning(lcSession) << "raw audio format not supported by backend, cannot play audio.";
        qCDebug(lcSession) << "RemotePlaybackPlayAudioProcess()---play begin!";
        while (m_bRemoteRecordAudioThreadRuning.load() == 1) {
            // Read before looking into the ring, so a write meanwhile ends the wait at once.
            const uint64_t seen = m_playbackSoundWorker.Wake().Seq();
            // All or nothing: fewer than one block stored reads nothing.
            if (ring->Read(block.data(), brq::kLiveSoundBlockBytes) != brq::kLiveSoundBlockBytes) {
                // If Seq() gave 7 and a write lands after the failed read, the count has moved on
                // to 8 and the wait returns at once. Reading the count only here would miss that
                // write and sleep up to 500 ms.
                m_playbackSoundWorker.Wake().WaitAfter(seen, kSoundIdleWaitMs);
                // Back to the loop condition, so a stop that caused the wake is noticed before the
                // next read.
                continue;
            }
            // Without a device the ring is still drained, so it never fills up.
            if (playing) output->Write(block.data(), brq::kLiveSoundBlockBytes);
        }
        if (output != nullptr) output->Close();
        qCDebug(lcSession) << "RemotePlaybackPlayAudioProcess-----stoped";
    } catch (const QString& e) {
        LogCaught("QBRQCamera::RemotePlaybackPlayAudioProcess()", e, CaughtLog::DebugLineAndTrace);
    }
}

// ---- spare sound ring operations (the workers handle their ring themselves) ----

int QBRQCamera::CreateTheRemotePlaybackAudioBuf() {
    // Works on the same ring member as the sound worker, but with the spare size. It takes the
    // decode lock because that one guards the pointer.
    std::lock_guard<std::mutex> lock(m_lockRemotePlaybackAudioDecode);
    if (m_pRemotePlaybackAudioBuf == nullptr) {
        m_pRemotePlaybackAudioBuf = new QBRQCCircleBuf(nullptr);
        m_pRemotePlaybackAudioBuf->SetWriteWake(&m_playbackSoundWorker.Wake(), brq::kLiveSoundBlockBytes);
    }
    if (m_pRemotePlaybackAudioBuf->Create(brq::kSpareSoundRingBytes)) return 1;
    QBRQCCircleBuf::Dispose(m_pRemotePlaybackAudioBuf);
    return -2;
}

// Only for times when no playback sound worker runs: the worker keeps a bare copy of the pointer
// and would go on reading a released ring.
int QBRQCamera::DestroyTheRemotePlaybackAudioBuf() {
    std::lock_guard<std::mutex> lock(m_lockRemotePlaybackAudioDecode);
    if (m_pRemotePlaybackAudioBuf == nullptr) return 0;
    QBRQCCircleBuf::Dispose(m_pRemotePlaybackAudioBuf);
    return 1;
}

int QBRQCamera::AddOneRemotePlaybackAudioFrame(char* data, int len) {
    std::lock_guard<std::mutex> lock(m_lockRemotePlaybackAudioBuf);
    if (m_pRemotePlaybackAudioBuf == nullptr) return -1;
    const int written = data != nullptr && len > 0 ? m_pRemotePlaybackAudioBuf->Write(data, len) : 0;
    // Null data, a length of zero or less and a write that stored nothing all end here. The ring
    // is then emptied, so sound stored earlier is lost too.
    if (written <= 0) {
        m_pRemotePlaybackAudioBuf->Reset();
        return -3;
    }
    return written;
}

int QBRQCamera::GetAndRemoveOneRemotePlaybackAudioFrame(char* buf, int len) {
    std::lock_guard<std::mutex> lock(m_lockRemotePlaybackAudioBuf);
    if (m_pRemotePlaybackAudioBuf == nullptr) return -1;
    if (buf == nullptr) return -3;
    // A length of zero or less reads nothing and is no error. Otherwise the read is all or
    // nothing: with 100 bytes stored, asking for 160 takes none of them.
    return len > 0 ? m_pRemotePlaybackAudioBuf->Read(buf, len) : 0;
}

// Success is 0 here, unlike the create and destroy calls, which return 1.
int QBRQCamera::ResetRemotePlaybackAudioBuf() {
    std::lock_guard<std::mutex> lock(m_lockRemotePlaybackAudioBuf);
    if (m_pRemotePlaybackAudioBuf == nullptr) return -1;
    m_pRemotePlaybackAudioBuf->Reset();
    return 0;
}

// Starts nothing, and its counterpart below stops nothing: video and sound have separate workers
// with their own start and stop calls.
int QBRQCamera::StartPlayTheRemoteRecordThread() {
    return 0;
}
int QBRQCamera::StopPlayTheRemoteRecordThread() {
    return 0;
}

// ---- bare stream re-requests ----

int QBRQCamera::RequestTheVideoStream() {
    // Sends the bare message without a record. No ring or worker is set up here, and the caller
    // gets the result of the send.
    return SendToCamera(JQP2P_MSG_START_VIDEO);
}

int QBRQCamera::RequestTheAudioStream() {
    return SendToCamera(JQP2P_MSG_START_AUDIO);
}

// Asks the camera only; nothing here opens a microphone or starts sending sound.
int QBRQCamera::RequestTheTalkStream() {
    return SendToCamera(JQP2P_MSG_START_TALK);
}
