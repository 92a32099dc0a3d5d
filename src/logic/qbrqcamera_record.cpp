// MP4 recording and the writing of snapshots of the camera session.
//
// Every live video frame that arrives while a recording runs is copied on the link's stream
// thread into m_recordQueue (into a buffer of an earlier frame the writer gave back), ahead of the
// live ring, so the decoder's pace never costs the recording a frame. The record writer thread
// takes them out in order and does all disk work (segment changes included) under
// m_lockVideoRecord; the link's thread never waits for a disk.
// The start, the stop and the teardown run on the GUI thread: a stop ends the queue, lets the
// writer put what had arrived into the file, joins it and closes the file.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include "brqanswerrules.h"
#include "brqcomfuncore.h"
#include "brqcommon.h"
#include "brqlogcategories.h"
#include "brqquitdeadline.h"
#include "jqmp4.h"
#include "qbrqcamera.h"
#include "qbrqcamera_private.h"

using brq::session::CaughtLog;
using brq::session::LogCaught;
using brq::session::TimeFileBase;

namespace {

// The writer wakes for every frame and every stop; the bound is only a safety net.
constexpr int kRecordIdleWaitMs = 500;

int FailureValue(brq::MediaFailure why) {
    return static_cast<int>(why);
}

}  // namespace

// ---- frames on their way to the file ----

void QBRQCamera::OfferRecordFrame(const BRQ_STREAM_HEAD& head, const char* payload) {
    m_nLastLiveVideoCodec.store(head.nCodec);
    if (m_nVideoRecordStatus.load() != BRQ_MEDIA_STATUS_RUNNING) return;
    if (brq::RecordKindOfCodec(head.nCodec) < 0 || head.nLen == 0) return;
    if (head.nLen > brq::RecordQueue::kDefaultMaxBytes) {
        qCDebug(lcSession) << "QBRQCamera: a frame of" << head.nLen << "bytes is too large to record, did=" << m_strDID;
        return;
    }
    brq::RecordFrame frame;
    frame.codec = head.nCodec;
    // Into a buffer the writer is done with, outside the queue's lock: a large frame costs no new
    // block. One that must grow gets room for somewhat larger key frames too.
    frame.payload = m_recordQueue.TakeSpare(head.nLen);
    if (frame.payload.capacity() < head.nLen) frame.payload.reserve(head.nLen + head.nLen / 4);
    frame.payload.assign(payload, payload + head.nLen);
    frame.key = head.nCodec != JQP2P_CODEC_H264 || brq::H264AccessUnitHasIdr(payload, head.nLen);
    frame.wallMs = brq_pub_GetTickCount();
    const brq::RecordQueue::Push pushed = m_recordQueue.Add(std::move(frame));
    const bool dropping = pushed == brq::RecordQueue::Push::Dropped;
    // One line per gap, not one per frame.
    if (dropping && !m_bRecordGapLogged.exchange(true))
        qCWarning(lcSession)
            << "QBRQCamera: the disk is slower than the camera, frames are left out of the recording, did=" << m_strDID;
    if (pushed == brq::RecordQueue::Push::Queued) m_bRecordGapLogged.store(false);
}

void QBRQCamera::RecordWriteProcess() {
    try {
        brq::RecordFrame frame;
        for (;;) {
            const brq::RecordQueue::Pop taken = m_recordQueue.Take(frame, kRecordIdleWaitMs);
            if (taken == brq::RecordQueue::Pop::Ended) break;
            if (taken == brq::RecordQueue::Pop::Timeout) continue;
            WriteRecordFrame(frame);
        }
    } catch (const QString& e) {
        LogCaught("QBRQCamera::RecordWriteProcess()", e, CaughtLog::Debug);
    }
}

void QBRQCamera::WriteRecordFrame(const brq::RecordFrame& frame) {
    const int kind = brq::RecordKindOfCodec(frame.codec);
    if (kind < 0) return;
    bool rotate = false;
    {
        std::unique_lock<std::mutex> lock(m_lockVideoRecord);
        if (m_hMP4Handle == nullptr) return;
        if (kind != m_nRecordFileKind) {
            if (m_nRecordFileFrames == 0) {
                // Nothing written yet: the file is prepared anew for what the camera really sends.
                JQMP4_CloseMp4File(m_hMP4Handle);
                QByteArray path = m_strVideoRecordFilePath.toUtf8();
                const brq::FrameSize size = brq::RecordFrameSize(m_nVideoResolution.load());
                if (JQMP4_OpenMp4File(m_hMP4Handle, path.data(), size.width, size.height, kind) < 0) {
                    lock.unlock();
                    EndRecordingOnFailure(brq::MediaFailure::WriteFailed);
                    return;
                }
                m_nRecordFileKind = kind;
            } else {
                rotate = true;
            }
        } else {
            const qint64 elapsed = m_timerVideoRecord.isValid() ? m_timerVideoRecord.elapsed() : 0;
            rotate = brq::RecordRotationDue(elapsed, m_nEveryRecordFileTime, kind == JQMP4_KIND_H264, frame.key);
        }
    }
    if (rotate) RotateRecordFile(kind);

    brq::MediaFailure why = brq::MediaFailure::None;
    {
        std::lock_guard<std::mutex> lock(m_lockVideoRecord);
        // A stop in progress keeps the file it has; a frame of another kind cannot go into it.
        if (m_hMP4Handle == nullptr || kind != m_nRecordFileKind) return;
        const int result = JQMP4_AddVideoFrame(m_hMP4Handle, const_cast<char*>(frame.payload.data()),
                                               static_cast<int>(frame.payload.size()), static_cast<int>(frame.wallMs),
                                               frame.key ? 1 : 0);
        switch (brq::ClassifyRecordWrite(result, m_nRecordFileFrames > 0, kind == JQMP4_KIND_H264)) {
        case brq::RecordWrite::Written: ++m_nRecordFileFrames; return;
        case brq::RecordWrite::Skipped: return;
        case brq::RecordWrite::Failed: break;
        }
        why = m_nRecordFileFrames > 0 ? brq::MediaFailureOfWriteResult(result)
                                      : brq::ProbeMediaFolder(QFileInfo(m_strVideoRecordFilePath).absolutePath());
        if (why == brq::MediaFailure::None) why = brq::MediaFailure::WriteFailed;
    }
    EndRecordingOnFailure(why);
}

void QBRQCamera::EndRecordingOnFailure(brq::MediaFailure why) {
    bool wasRunning = false;
    {
        std::lock_guard<std::mutex> lock(m_lockVideoRecord);
        if (m_hMP4Handle == nullptr) return;
        qCWarning(lcSession) << "QBRQCamera: the recording cannot be written, did=" << m_strDID << "file"
                             << m_strVideoRecordFilePath << "reason" << FailureValue(why);
        // What was written so far stays playable: the file is finished as far as it goes.
        JQMP4_CloseMp4File(m_hMP4Handle);
        JQMP4_Destroy(&m_hMP4Handle);
        m_hMP4Handle = nullptr;
        wasRunning = m_nVideoRecordStatus.load() == BRQ_MEDIA_STATUS_RUNNING;
        m_nVideoRecordStatus.store(BRQ_MEDIA_STATUS_STOPPED);
        m_nRecordFailure.store(FailureValue(why));
        m_recordQueue.Close();
    }
    if (wasRunning) emit signal_videoRecordStatusChanged(BRQ_MEDIA_STATUS_STOPPED);
    emit signal_videoRecordFailed(FailureValue(why));
}

bool QBRQCamera::JoinRecordWriter() {
    return m_recordWorker.Join();
}

// ---- files and folders ----

QString QBRQCamera::MakeCameraMediaFolder(const QString& dir, int& error) {
    error = 0;
    const QString folder = BRQComFunCore::GetDIDSubPath(dir, m_strDID);
    if (folder.isEmpty()) {
        error = FailureValue(brq::MediaFailure::WriteFailed);
        return QString();
    }
    if (!QDir(folder).exists()) {
        const QByteArray path = QFile::encodeName(folder);
        if (::mkdir(path.constData(), 0777) != 0 && errno != EEXIST) {
            const int err = errno;
            qCDebug(lcSession) << "make dir error" << folder << "create failed";
            error = FailureValue(brq::MediaFailureFromErrno(err));
            return QString();
        }
        if (!QDir(folder).exists()) {
            // Something else than a folder has the name.
            qCDebug(lcSession) << "make dir error" << folder << "create failed";
            error = FailureValue(brq::MediaFailure::WriteFailed);
            return QString();
        }
    }
    return folder;
}

int QBRQCamera::OpenRecordFileLocked(int kind, brq::MediaFailure& why) {
    why = brq::MediaFailure::None;
    int error = 0;
    const QString folder = MakeCameraMediaFolder(m_strVideoRecordDirPath, error);
    if (error != 0) {
        why = static_cast<brq::MediaFailure>(error);
        return -3;
    }
    // The writer makes the file only with the first frame: tell now what would stop it then.
    why = brq::ProbeMediaFolder(folder);
    if (why != brq::MediaFailure::None) return -4;
    const QString file = brq::FreeMediaFileName(folder, TimeFileBase(), QStringLiteral(".mp4"));
    if (file.isEmpty()) {
        why = brq::MediaFailure::WriteFailed;
        return -4;
    }
    m_strVideoRecordFilePath = QDir().absoluteFilePath(file);
    qCDebug(lcSession) << "QBRQCamera record file" << file << m_strVideoRecordFilePath;
    const brq::FrameSize size = brq::RecordFrameSize(m_nVideoResolution.load());
    QByteArray path = m_strVideoRecordFilePath.toUtf8();
    const int ret = JQMP4_OpenMp4File(m_hMP4Handle, path.data(), size.width, size.height, kind);
    if (ret < 0) {
        why = brq::MediaFailure::WriteFailed;
        return -4;
    }
    m_nRecordFileKind = kind;
    m_nRecordFileFrames = 0;
    m_timerVideoRecord.start();
    return ret;
}

// ---- start, segment change, stop ----

int QBRQCamera::StartRecord(const QString& sDirPath, long nEveryFileTime) {
    try {
        if (m_nVideoRecordStatus.load() == BRQ_MEDIA_STATUS_RUNNING) return -1;
        if (sDirPath.isEmpty()) {
            m_nRecordFailure.store(FailureValue(brq::MediaFailure::FolderMissing));
            return -2;
        }
        if (!QDir(sDirPath).exists()) {
            m_nRecordFailure.store(FailureValue(brq::MediaFailure::FolderMissing));
            return -3;
        }
        // Refresh the codec before taking the recorder's lock (no two locks at once).
        GetTheAVCodeParams();
        // A writer that ended by itself after a failure is joined before the next one starts.
        if (!JoinRecordWriter()) return -1;
        int announce = 0;
        int result = 0;
        brq::MediaFailure why = brq::MediaFailure::None;
        {
            std::lock_guard<std::mutex> lock(m_lockVideoRecord);
            if (m_nVideoRecordStatus.load() == BRQ_MEDIA_STATUS_RUNNING || m_hMP4Handle != nullptr) return -1;
            int error = 0;
            MakeCameraMediaFolder(sDirPath, error);
            if (error != 0) {
                m_nRecordFailure.store(error);
                return -4;
            }
            m_strVideoRecordDirPath = sDirPath;
            m_nEveryRecordFileTime = nEveryFileTime > INT32_MAX ? INT32_MAX
                                     : nEveryFileTime < 0       ? 0
                                                                : static_cast<int>(nEveryFileTime);
            MP4* writer = nullptr;
            const int created = JQMP4_Create(&writer);
            if (created < 0 || writer == nullptr) {
                if (writer != nullptr) JQMP4_Destroy(&writer);
                m_nRecordFailure.store(FailureValue(brq::MediaFailure::WriteFailed));
                return created < 0 ? created : -1;
            }
            m_hMP4Handle = writer;
            // The kind of the frames that arrive; the parameters only until the first one came.
            int kind = brq::RecordKindOfCodec(m_nLastLiveVideoCodec.load());
            if (kind < 0) kind = m_nVideoStreamType.load() == JQP2P_CODEC_H264 ? JQMP4_KIND_H264 : JQMP4_KIND_MJPEG;
            result = OpenRecordFileLocked(kind, why);
            if (result >= 0) {
                m_recordQueue.Open();
                m_bRecordGapLogged.store(false);
                if (m_recordWorker.Start([this] { RecordWriteProcess(); }, "brq-record") != 0) {
                    m_recordQueue.Close();
                    JQMP4_CloseMp4File(m_hMP4Handle);
                    why = brq::MediaFailure::WriteFailed;
                    result = -1;
                }
            }
            if (result < 0) {
                JQMP4_Destroy(&m_hMP4Handle);
                m_hMP4Handle = nullptr;
                m_nVideoRecordStatus.store(BRQ_MEDIA_STATUS_STOPPED);
                announce = BRQ_MEDIA_STATUS_STOPPED;
                if (result != -1) result = -4;
            } else {
                m_nVideoRecordStatus.store(BRQ_MEDIA_STATUS_RUNNING);
                announce = BRQ_MEDIA_STATUS_RUNNING;
            }
            m_nRecordFailure.store(FailureValue(why));
        }
        emit signal_videoRecordStatusChanged(announce);
        return result;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StartRecord()", e, CaughtLog::Debug);
        return 0;
    }
}

int QBRQCamera::RotateRecordFile(int kind) {
    int result = 0;
    brq::MediaFailure why = brq::MediaFailure::None;
    {
        std::lock_guard<std::mutex> lock(m_lockVideoRecord);
        if (m_hMP4Handle == nullptr) return -1;
        // A stop in progress keeps its file: a segment change never turns a recording on again.
        if (m_nVideoRecordStatus.load() != BRQ_MEDIA_STATUS_RUNNING) return -1;
        if (kind < 0) kind = m_nRecordFileKind;
        JQMP4_CloseMp4File(m_hMP4Handle);
        result = OpenRecordFileLocked(kind, why);
        if (result < 0) {
            JQMP4_Destroy(&m_hMP4Handle);
            m_hMP4Handle = nullptr;
            m_nVideoRecordStatus.store(BRQ_MEDIA_STATUS_STOPPED);
            m_nRecordFailure.store(FailureValue(why));
            m_recordQueue.Close();
        }
    }
    if (result < 0) {
        qCWarning(lcSession) << "QBRQCamera: the next recording file cannot be made, did=" << m_strDID << "reason"
                             << FailureValue(why);
        emit signal_videoRecordStatusChanged(BRQ_MEDIA_STATUS_STOPPED);
        emit signal_videoRecordFailed(FailureValue(why));
    } else {
        emit signal_videoRecordStatusChanged(BRQ_MEDIA_STATUS_RUNNING);
    }
    return result;
}

int QBRQCamera::slot_RecordVideoTimeout() {
    try {
        return RotateRecordFile(-1);
    } catch (const QString& e) {
        LogCaught("QBRQCamera::slot_RecordVideoTimeout()", e, CaughtLog::Debug);
        return 0;
    }
}

void QBRQCamera::FinishRecordingSoon() {
    // Not running any more: the link's thread copies no frame for a queue that takes none.
    int running = BRQ_MEDIA_STATUS_RUNNING;
    m_nVideoRecordStatus.compare_exchange_strong(running, BRQ_MEDIA_STATUS_STOPPING);
    m_recordQueue.Close();
}

int QBRQCamera::StopRecord() {
    try {
        bool wasRecording = false;
        {
            // Decided under the recorder's lock, which a segment change holds from start to end.
            // At the quit a writer stuck on its disk holds it past the deadline: the file stays
            // its own.
            std::unique_lock<std::mutex> lock(m_lockVideoRecord, std::defer_lock);
            if (!brq::QuitDeadline::Lock(lock)) {
                m_nVideoRecordStatus.store(BRQ_MEDIA_STATUS_STOPPED);
                m_recordQueue.Close();
                JoinRecordWriter();
                return -1;
            }
            wasRecording = m_nVideoRecordStatus.load() == BRQ_MEDIA_STATUS_RUNNING || m_hMP4Handle != nullptr;
            m_nVideoRecordStatus.store(BRQ_MEDIA_STATUS_STOPPED);
            m_recordQueue.Close();
        }
        // The writer puts every frame that arrived before the stop into the file, then ends.
        if (!JoinRecordWriter()) return -1;
        if (!wasRecording) return -1;
        qCDebug(lcSession) << "QBRQCamera::StopRecord() did=" << m_strDID;
        {
            std::lock_guard<std::mutex> lock(m_lockVideoRecord);
            if (m_hMP4Handle != nullptr) {
                JQMP4_CloseMp4File(m_hMP4Handle);
                JQMP4_Destroy(&m_hMP4Handle);
                m_hMP4Handle = nullptr;
            }
        }
        emit signal_videoRecordStatusChanged(BRQ_MEDIA_STATUS_STOPPED);
        return 1;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::StopRecord()", e, CaughtLog::Debug);
        return 0;
    }
}

void QBRQCamera::slot_ReceiveOneVideoFrameData(QString, const char* pData, int nDataSize, int, int, int bIsIFrame) {
    if (pData == nullptr || nDataSize <= 0) return;
    int kind = JQMP4_KIND_MJPEG;
    {
        std::lock_guard<std::mutex> lock(m_lockVideoRecord);
        kind = m_nRecordFileKind;
    }
    BRQ_STREAM_HEAD head{};
    head.nCodec = kind == JQMP4_KIND_H264 ? JQP2P_CODEC_H264 : JQP2P_CODEC_MJPEG;
    head.byFrameType = bIsIFrame != 0 ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
    head.nLen = static_cast<uint32_t>(nDataSize);
    OfferRecordFrame(head, pData);
}

int QBRQCamera::GetVideoRecordFailure() {
    return m_nRecordFailure.load();
}

// ---- snapshots ----

int QBRQCamera::SaveSnapshotFile(const QImage& image, const QString& file) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, "png");
    if (!encoder.write(image)) return FailureValue(brq::MediaFailure::WriteFailed);
    return FailureValue(brq::WriteNewFile(file, png));
}

int QBRQCamera::GetSnapFailure() {
    return m_nSnapFailure.load();
}
