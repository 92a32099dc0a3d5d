// Live video worker and snapshot of the camera session (the recording is in qbrqcamera_record.cpp).
//
// The worker runs the camera's live decode loop (brqdecodeloop.h): it takes every frame out of
// the live ring as it arrives and decodes it; pictures are made only for the receivers that ask,
// at their size, at most one per 50 ms and one at a time. Locks:
// m_lockLiveStreamVideoBuf around ring access; no signal is emitted while it is held.

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "brqanswerrules.h"
#include "brqcommon.h"
#include "brqdirectonly.h"
#include "brqlogcategories.h"
#include "brqrecordrules.h"
#include "jqvideo.h"
#include "qbrqcamera.h"
#include "qbrqcamera_private.h"

using brq::session::CaughtLog;
using brq::session::Connected;
using brq::session::kNotConnected;
using brq::session::LogCaught;
using brq::session::TimeFileBase;

// ---- live video ----

void QBRQCamera::connectNotify(const QMetaMethod& signal) {
    // Built once, on the first connection made to any camera object, and shared by all of them. A
    // signal missing from this list is not covered by the check below.
    static const brq::DirectOnlySignals kDirectOnly(
        &QBRQCamera::signal_ReceiveOneMJPEGImageDataNotify, &QBRQCamera::signal_ReceiveOneYUVDataFrameNotify,
        &QBRQCamera::signal_ReceiveOneRGB24DataFrameNotify, &QBRQCamera::signal_ReceiveOneH264DataFrameNotify,
        &QBRQCamera::signal_ReceiveOneVideoFrameData,
        &QBRQCamera::signal_ReceiveOneOneRemotePlaybackMJPEGImageDataNotify,
        &QBRQCamera::signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify,
        &QBRQCamera::signal_ReceiveOneOneRemotePlaybackRGB24DataFrameNotify,
        &QBRQCamera::signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify,
        &QBRQCamera::signal_SucceedSnapOnePictureData);
    // Qt calls connectNotify for each new connection, in the thread that makes it, so this can run
    // outside the camera's own thread.
    kDirectOnly.Check(this, signal);
    QObject::connectNotify(signal);
}

int QBRQCamera::StartVideo() {
    try {
        if (!Connected(m_nCameraConnectStatus)) {
            // The status is stored before the signal goes out, so a slot that reads it back sees
            // the value it was told.
            m_nVideoStatus.store(BRQ_MEDIA_STATUS_STOPPED);
            emit signal_videoStatusChanged(BRQ_MEDIA_STATUS_STOPPED);
            return kNotConnected;
        }
        const int ret = SendToCamera(JQP2P_MSG_START_VIDEO);
        // A failed send leaves the worker, the ring and the video status as they were.
        if (ret != 0) return ret;
        // From here on the result has another meaning: 1 says that a worker was started, while 0
        // from the send above merely meant it could go on.
        return StartPlayVideoThread();
    } catch (const QString& e) {
        // Only a thrown QString is turned into a log line and a 0; other exceptions pass through
        // to the caller.
        LogCaught("QBRQCamera::StartVideo()", e, CaughtLog::Debug);
        return 0;
    }
}

int QBRQCamera::StopVideo() {
    try {
        m_nVideoStatus.store(BRQ_MEDIA_STATUS_STOPPING);
        emit signal_videoStatusChanged(BRQ_MEDIA_STATUS_STOPPING);
        // The result is ignored and no connection is required, because the worker must be stopped
        // even when the link is already gone.
        SendToCamera(JQP2P_MSG_STOP_VIDEO);
        // Gives 1 when a running worker was ended and its ring freed, and 0 when none was running
        // or it could not be joined.
        const int r = StopPlayVideoThread();
        qCDebug(lcSession) << "QBRQCamera::StopVideo() did=" << m_strDID << "result" << r;
        return r;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StopVideo()", e, CaughtLog::Debug);
        return 0;
    }
}

int QBRQCamera::StartPlayVideoThread() {
    try {
        // Keeps the order of store first, signal second for each status change in this method.
        auto announce = [this](int status) {
            m_nVideoStatus.store(status);
            emit signal_videoStatusChanged(status);
        };
        if (!Connected(m_nCameraConnectStatus)) {
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return kNotConnected;
        }
        if (m_bVideoPlayThreadRuning.load() == 1) {
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return 0;
        }
        announce(BRQ_MEDIA_STATUS_REQUESTED);
        if (SendToCamera(JQP2P_MSG_START_VIDEO) != 0) return 0;
        // The ring has to exist before the worker starts, since PlayVideoProcess ends at once
        // without one. Only a newly made ring counts: one still present (0) and a refused size
        // (-2) both lead to -3.
        if (CreateTheLiveStreamVideoBuf() <= 0) {
            m_bVideoPlayThreadRuning.store(0);
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return -3;
        }
        if (m_PlayVideoThreadHandle != 0) {
            m_bVideoPlayThreadRuning.store(0);
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return -2;
        }
        // The notices are reset while no worker runs yet, so the first bad picture of this play is
        // told even if the previous play had told one. Resetting them after the start would race
        // with the worker's own calls.
        m_refusedNotice.NewPlay();
        m_unreadableNotice.NewPlay();
        m_costlyNotice.NewPlay();
        // The worker holds a bare this, so the camera object must outlive it.
        if (m_videoWorker.Start([this] { PlayVideoThread(this); }, "brq-video") != 0) {
            // No worker: nothing may stay half started.
            DestroyTheLiveStreamVideoBuf();
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return -2;
        }
        qCDebug(lcSession) << "QBRQCamera::StartPlayVideoThread() did=" << m_strDID << "thread id"
                           << m_PlayVideoThreadID;
        // Announced only once the worker has really been started; 1 is the single success value of
        // this method.
        announce(BRQ_MEDIA_STATUS_RUNNING);
        return 1;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StartPlayVideoThread()", e, CaughtLog::Debug);
        return 0;
    }
}

int QBRQCamera::StopPlayVideoThread() {
    try {
        m_nVideoStatus.store(BRQ_MEDIA_STATUS_STOPPING);
        emit signal_videoStatusChanged(BRQ_MEDIA_STATUS_STOPPING);
        SendToCamera(JQP2P_MSG_STOP_VIDEO);
        // Stop tells whether the worker was running, and that answer is kept because Join has to
        // be called in both cases.
        const bool wasRunning = m_videoWorker.Stop();
        // A worker that ended by itself is still joined, or its handle would block every later start.
        // One left running at the quit keeps its ring.
        if (!m_videoWorker.Join() || !wasRunning) return 0;
        // Safe to free only after the join, because the worker takes its frames from this ring.
        DestroyTheLiveStreamVideoBuf();
        // Comes after the ring is gone, so a slot that starts the video again on this signal can
        // create a new one.
        m_nVideoStatus.store(BRQ_MEDIA_STATUS_STOPPED);
        emit signal_videoStatusChanged(BRQ_MEDIA_STATUS_STOPPED);
        return 1;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StopPlayVideoThread()", e, CaughtLog::Debug);
        return 0;
    }
}

int QBRQCamera::CreateTheLiveStreamVideoBuf() {
    std::lock_guard<std::mutex> lock(m_lockLiveStreamVideoBuf);
    // An existing ring is left alone, frames included, and reported as 0.
    if (m_pLiveStreamVideoBuf != nullptr) return 0;
    auto* ring = new QBRQCCircleBuf(nullptr);
    // The ring gets the address of the worker's wake object, the same one the decode loop waits
    // on, so that object must live as long as the ring. It is set before the ring becomes visible
    // to others.
    ring->SetWriteWake(&m_videoWorker.Wake());
    // The size follows the camera type. PlayVideoProcess hands the loop the same calculation as
    // ringBytes, so both places must keep using one function.
    if (!ring->Create(brq::LiveVideoRingSize(m_nCameraType.load()))) {
        delete ring;
        return -2;
    }
    // Published last, under the lock, so others see either no ring or a finished one.
    m_pLiveStreamVideoBuf = ring;
    qCDebug(lcSession) << "CreateTheLiveStreamVideoBuf() excute succeed";
    return 1;
}

int QBRQCamera::DestroyTheLiveStreamVideoBuf() {
    std::lock_guard<std::mutex> lock(m_lockLiveStreamVideoBuf);
    if (m_pLiveStreamVideoBuf == nullptr) return 0;
    m_pLiveStreamVideoBuf->Release();
    delete m_pLiveStreamVideoBuf;
    // Cleared under the same lock, so a later take finds no ring and returns instead of using
    // freed memory, and the next create is not turned away.
    m_pLiveStreamVideoBuf = nullptr;
    return 1;
}

char* QBRQCamera::GetAndRemoveOneLiveStreamVideoFrame(int& len, BRQ_STREAM_HEAD& head) {
    // Set before the lock and the null check, so the caller reads a length of 0 together with the
    // null pointer when there is no ring.
    len = 0;
    std::lock_guard<std::mutex> lock(m_lockLiveStreamVideoBuf);
    if (m_pLiveStreamVideoBuf == nullptr) return nullptr;
    return m_pLiveStreamVideoBuf->TakeStreamFramePayload(len, head);
}

int QBRQCamera::GetAndRemoveOneLiveStreamVideoFrame(char*& frame) {
    frame = nullptr;
    std::lock_guard<std::mutex> lock(m_lockLiveStreamVideoBuf);
    if (m_pLiveStreamVideoBuf == nullptr) return -1;
    return m_pLiveStreamVideoBuf->TakeStreamFrame(frame);
}

// The worker's way to its frames. The lock covers just the transfer into the caller's vector;
// decoding happens after the return, so whoever writes to the ring is not held up by it.
int QBRQCamera::TakeOneLiveStreamVideoFrame(std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued) {
    std::lock_guard<std::mutex> lock(m_lockLiveStreamVideoBuf);
    queued = 0;
    if (m_pLiveStreamVideoBuf == nullptr) return -1;
    return m_pLiveStreamVideoBuf->TakeStreamFrameInto(payload, head, queued);
}

bool QBRQCamera::IsLiveStreamVideoBufCreated() {
    std::lock_guard<std::mutex> lock(m_lockLiveStreamVideoBuf);
    // A ring exists only with its storage: a refused size never becomes the live ring.
    return m_pLiveStreamVideoBuf != nullptr;
}

int QBRQCamera::GetTheAVCodeParams() {
    JQP2P_AV_PARAMETER record;
    std::memset(&record, 0, sizeof(record));
    // Held in a variable because constData points into it and must stay valid during the library
    // call.
    const QByteArray did = m_strDID.toUtf8();
    const int ret = JQP2P_GetAVParameterSupported(did.constData(), &record);
    // On failure the stream types, the record and the resolution list keep their earlier contents.
    if (ret != 0) return ret;
    // Taken only after the library call, so readers of the parameters do not wait for it.
    std::lock_guard<std::mutex> lock(m_lockAVParams);
    m_nVideoStreamType.store(record.nVideoCodec);
    m_nAudioStreamType.store(record.nAudioCodec);
    m_stAVParameter = record;
    // Emptied first, or each further call would append the same codes again.
    m_listSupportVideoResolution.clear();
    const uint8_t* codes = reinterpret_cast<const uint8_t*>(&record) + offsetof(JQP2P_AV_PARAMETER, byResolution);
    for (int i = 0; i < 7; ++i) {
        // Read as signed bytes, and only values above 0 are kept: 3 is appended, 0 is skipped, and
        // 200 becomes -56 and is skipped too.
        const int value = static_cast<int8_t>(codes[i]);
        if (value > 0) m_listSupportVideoResolution.append(value);
    }
    return 0;
}

int QBRQCamera::GetVideoStreamType() {
    return m_nVideoStreamType.load();
}

void* QBRQCamera::PlayVideoThread(void* camera) {
    // The pointer must have been made from a QBRQCamera*, as the worker's start does with this; a
    // void* made from a base class pointer would not convert back correctly.
    if (camera != nullptr) static_cast<QBRQCamera*>(camera)->PlayVideoProcess();
    return nullptr;
}

void QBRQCamera::PlayVideoProcess() {
    try {
        {
            // The lock is held for this check alone. The loop's take function locks the same
            // mutex, which is not recursive, so keeping it during Run would block the worker on
            // itself.
            std::lock_guard<std::mutex> lock(m_lockLiveStreamVideoBuf);
            if (m_pLiveStreamVideoBuf == nullptr) {
                // Clears the running flag, or the next start would take this ended worker for a
                // live one.
                m_bVideoPlayThreadRuning.store(0);
                return;
            }
        }
        BRQDecodeLoop::Source source;
        source.take = [this](std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued) {
            return TakeOneLiveStreamVideoFrame(payload, head, queued);
        };
        source.wake = &m_videoWorker.Wake();
        source.ringBytes = brq::LiveVideoRingSize(m_nCameraType.load());
        const BRQDecodeLoop::Hooks hooks = LiveVideoHooks();
        // Occupies the worker thread for the whole play. The source and the hooks are locals of
        // this method and therefore outlive the loop that uses them.
        m_liveVideoLoop.Run(m_bVideoPlayThreadRuning, source, hooks, m_strDID + QStringLiteral(" live"));
        qCDebug(lcSession) << "QBRQCamera::PlayVideoProcess() end did=" << m_strDID << "flag"
                           << m_bVideoPlayThreadRuning.load();
    } catch (const QString& e) {
        LogCaught("QBRQCamera::PlayVideoProcess()", e, CaughtLog::Debug);
    }
}

BRQDecodeLoop::Hooks QBRQCamera::LiveVideoHooks() {
    brq::DecodeSignals<QBRQCamera> emits;
    emits.jpegData = &QBRQCamera::signal_ReceiveOneMJPEGImageDataNotify;
    emits.h264Data = &QBRQCamera::signal_ReceiveOneH264DataFrameNotify;
    emits.yuv = &QBRQCamera::signal_ReceiveOneYUVDataFrameNotify;
    emits.rgb24 = &QBRQCamera::signal_ReceiveOneRGB24DataFrameNotify;
    emits.picture = &QBRQCamera::signal_ReceiveOneQImageNotify;
    // Make supplies the plain sending hook. Below, it is moved into the new lambda's capture
    // before the assignment takes place, so send calls that plain hook and not the lambda itself.
    BRQDecodeLoop::Hooks hooks = brq::DecodeHooks<QBRQCamera>::Make(this, m_strDID, emits);
    // Each picture is kept as the newest shown one before it is sent.
    hooks.picture = [this, send = std::move(hooks.picture)](const QImage& picture, int timestamp) {
        m_imageVideoFrame = picture;
        // Pictures that cannot be shown after this one are told again.
        m_refusedNotice.PictureShown();
        m_unreadableNotice.PictureShown();
        m_costlyNotice.PictureShown();
        send(picture, timestamp);
    };
    // Refused, unreadable and too costly pictures each have their own notice, so telling one kind
    // does not silence the others. Tell decides whether the signal goes out, which keeps a stream
    // of bad frames from raising one signal per frame.
    hooks.refused = [this](const QSize& declared) { TellRefusedPicture(declared); };
    hooks.unreadable = [this] {
        if (m_unreadableNotice.Tell()) emit signal_videoPicturesUnreadable(m_strDID);
    };
    hooks.tooCostly = [this] {
        if (m_costlyNotice.Tell()) emit signal_videoPicturesTooCostly(m_strDID);
    };
    return hooks;
}

void QBRQCamera::TellRefusedPicture(const QSize& declared) {
    if (m_refusedNotice.Tell()) emit signal_videoPicturesRefused(m_strDID, declared.width(), declared.height());
}

// The receiver pointer identifies the request; StopLivePictures has to be given the same one.
void QBRQCamera::AskForLivePictures(const void* receiver, const QSize& box) {
    m_liveVideoLoop.AskForPictures(receiver, box);
}

void QBRQCamera::StopLivePictures(const void* receiver) {
    m_liveVideoLoop.StopPictures(receiver);
}

void QBRQCamera::StopAllThread() {}

bool QBRQCamera::LiveVideoToStop() {
    // Reports the flag only. The thread may still be finishing its last frame when this turns
    // true; the join in StopPlayVideoThread is what waits for it.
    return m_videoWorker.Running().load() == 0;
}

bool QBRQCamera::HasWorkerLeftRunning() const {
    // Lists the six workers by hand, so a worker added to the class must be added here as well.
    // The first one left running settles the answer.
    for (const brq::WorkerHandle* worker : {&m_videoWorker, &m_soundWorker, &m_talkWorker, &m_playbackVideoWorker,
                                            &m_playbackSoundWorker, &m_recordWorker})
        if (worker->Left()) return true;
    return false;
}

// ---- snapshots ----

int QBRQCamera::SnapOnePicture(const QString& sDirPath) {
    int expected = 0;
    // Lets one snapshot run at a time. A second call made meanwhile gets -1 and leaves
    // m_nSnapFailure untouched, so the reason of the running one is not overwritten.
    if (!m_bIsSnapping.compare_exchange_strong(expected, 1)) return -1;
    // Resets the flag on every way out, exceptions included. It is created only after the exchange
    // succeeded, so a turned-away call cannot clear the flag of the snapshot still running.
    struct Clear {
        std::atomic<int>& flag;
        ~Clear() { flag.store(0); }
    } clear{m_bIsSnapping};
    try {
        // Why nothing was saved, for the page to tell.
        auto fail = [this](brq::MediaFailure why, int result) {
            m_nSnapFailure.store(static_cast<int>(why));
            return result;
        };
        // Drops the reason of an earlier snapshot, so after a success the page reads 0.
        m_nSnapFailure.store(0);
        // Tested before the folder itself, because QDir takes an empty path as the current
        // directory, which would pass the exists() check.
        if (sDirPath.isEmpty()) return fail(brq::MediaFailure::FolderMissing, -1);
        if (!QDir(sDirPath).exists()) return fail(brq::MediaFailure::FolderMissing, -2);
        int error = 0;
        const QString folder = MakeCameraMediaFolder(sDirPath, error);
        if (error != 0) return fail(static_cast<brq::MediaFailure>(error), -3);
        const QString file = brq::FreeMediaFileName(folder, TimeFileBase(), QStringLiteral(".png"));
        if (file.isEmpty()) return fail(brq::MediaFailure::WriteFailed, 0);
        qCDebug(lcSession) << "QBRQCamera::SnapOnePicture()" << file;
        // The newest decoded picture at full size; the last picture shown when none is kept.
        const QImage full = m_liveVideoLoop.FullSizePicture();
        // Taken after the full-size picture has been fetched, so the decode loop is not called
        // with this lock held.
        std::lock_guard<std::mutex> lock(m_lockSnap);
        // A reference, not a copy: it may point at m_imageLastFrame itself, so the lock has to
        // stay held until the file is written.
        const QImage& picture = full.isNull() ? m_imageLastFrame : full;
        if (picture.isNull()) return fail(brq::MediaFailure::NoPicture, 0);
        // 0 means saved; another value is a MediaFailure number, which is kept as the reason while
        // the caller gets 0.
        const int why = SaveSnapshotFile(picture, file);
        return why == 0 ? 1 : fail(static_cast<brq::MediaFailure>(why), 0);
    } catch (const QString& e) {
        LogCaught("QBRQCamera::SnapOnePicture()", e, CaughtLog::Debug);
        return 0;
    }
}

// Sends the camera a snapshot request, whereas SnapOnePicture saves a picture already decoded here
// and needs no connection.
int QBRQCamera::SnapPicture() {
    if (!Connected(m_nCameraConnectStatus)) return kNotConnected;
    return SendToCamera(JQP2P_MSG_SNAP_PICTURE_REQ);
}
