// Live video worker and snapshot of the camera session (the recording is in qbrqcamera_record.cpp).
//
// The worker takes every frame out of the live ring as it arrives and decodes it; only the
// pictures handed to the panes are paced (at most one per 50 ms, always the newest) and at
// most one of them is on its way to the GUI thread (m_pictureMailbox). Locks:
// m_lockLiveStreamVideoBuf around ring access; no signal is emitted while it is held.

#include <QDateTime>

#include "brqlogcategories.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "brqanswerrules.h"
#include "brqcomfun.h"
#include "brqcommon.h"
#include "brqpicturepool.h"
#include "brqrecordrules.h"
#include "jqvideo.h"
#include "qbrqcamera.h"

namespace {

constexpr unsigned kYuvBufferSize = 31104000;  // ten 1920 x 1080 I420 pictures
constexpr unsigned kRgbBufferSize = 6220800;   // one 1920 x 1080 RGB24 picture
constexpr int kPictureIntervalMs = 50;
// Pictures in flight, the worker's last one, the snapshot's and a pane's fit; more are made anew.
constexpr std::size_t kPooledPictures = 4;
// Frames, collected pictures and stops wake the worker; the bound is only a safety net.
constexpr int64_t kIdleWaitMs = 100;

QString TimeFileBase() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd__hh-mm-ss"));
}

}  // namespace

// ---- live video ----

int QBRQCamera::StartVideo() {
    try {
        if (m_nCameraConnectStatus.load() != JQP2P_STATUS_CONNECTED) {
            m_nVideoStatus.store(BRQ_MEDIA_STATUS_STOPPED);
            emit signal_videoStatusChanged(BRQ_MEDIA_STATUS_STOPPED);
            return -6;
        }
        QByteArray did = m_strDID.toUtf8();
        const int ret = JQP2P_SendMsg(did.data(), JQP2P_MSG_START_VIDEO, nullptr, 0);
        if (ret != 0) return ret;
        return StartPlayVideoThread();
    } catch (const QString& e) {
        qCDebug(lcSession) << "Exception: "
                           << "QBRQCamera::StartVideo()" << e;
        return 0;
    }
}

int QBRQCamera::StopVideo() {
    try {
        m_nVideoStatus.store(BRQ_MEDIA_STATUS_STOPPING);
        emit signal_videoStatusChanged(BRQ_MEDIA_STATUS_STOPPING);
        QByteArray did = m_strDID.toUtf8();
        JQP2P_SendMsg(did.data(), JQP2P_MSG_STOP_VIDEO, nullptr, 0);
        const int r = StopPlayVideoThread();
        qCDebug(lcSession) << "QBRQCamera::StopVideo() did=" << m_strDID << "result" << r;
        return r;
    } catch (const QString& e) {
        qCDebug(lcSession) << "Exception: "
                           << "QBRQCamera::StopVideo()" << e;
        return 0;
    }
}

int QBRQCamera::StartPlayVideoThread() {
    try {
        auto announce = [this](int status) {
            m_nVideoStatus.store(status);
            emit signal_videoStatusChanged(status);
        };
        if (m_nCameraConnectStatus.load() != JQP2P_STATUS_CONNECTED) {
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return -6;
        }
        if (m_bVideoPlayThreadRuning.load() == 1) {
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return 0;
        }
        announce(BRQ_MEDIA_STATUS_REQUESTED);
        QByteArray did = m_strDID.toUtf8();
        if (JQP2P_SendMsg(did.data(), JQP2P_MSG_START_VIDEO, nullptr, 0) != 0) return 0;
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
        m_bVideoPlayThreadRuning.store(1);
        m_pictureMailbox.Reset();
        if (brq_pub_CreateThread(&QBRQCamera::PlayVideoThread, this, 0, 0, &m_PlayVideoThreadID,
                                 &m_PlayVideoThreadHandle) != 0) {
            // No worker: nothing may stay half started.
            m_bVideoPlayThreadRuning.store(0);
            m_PlayVideoThreadHandle = 0;
            m_PlayVideoThreadID = 0;
            DestroyTheLiveStreamVideoBuf();
            announce(BRQ_MEDIA_STATUS_STOPPED);
            return -2;
        }
        qCDebug(lcSession) << "QBRQCamera::StartPlayVideoThread() did=" << m_strDID << "thread id"
                           << m_PlayVideoThreadID;
        announce(BRQ_MEDIA_STATUS_RUNNING);
        return 1;
    } catch (const QString& e) {
        qCDebug(lcSession) << "Exception: "
                           << "QBRQCamera::StartPlayVideoThread()" << e;
        return 0;
    }
}

int QBRQCamera::StopPlayVideoThread() {
    try {
        m_nVideoStatus.store(BRQ_MEDIA_STATUS_STOPPING);
        emit signal_videoStatusChanged(BRQ_MEDIA_STATUS_STOPPING);
        QByteArray did = m_strDID.toUtf8();
        JQP2P_SendMsg(did.data(), JQP2P_MSG_STOP_VIDEO, nullptr, 0);
        const bool wasRunning = m_bVideoPlayThreadRuning.load() == 1;
        m_bVideoPlayThreadRuning.store(0);
        m_videoWake.Notify();
        // A worker that ended by itself is still joined, or its handle would block every later start.
        if (m_PlayVideoThreadHandle != 0) pthread_join(m_PlayVideoThreadHandle, nullptr);
        m_PlayVideoThreadHandle = 0;
        m_PlayVideoThreadID = 0;
        if (!wasRunning) return 0;
        DestroyTheLiveStreamVideoBuf();
        m_nVideoStatus.store(BRQ_MEDIA_STATUS_STOPPED);
        emit signal_videoStatusChanged(BRQ_MEDIA_STATUS_STOPPED);
        return 1;
    } catch (const QString& e) {
        qCDebug(lcSession) << "Exception: "
                           << "QBRQCamera::StopPlayVideoThread()" << e;
        return 0;
    }
}

int QBRQCamera::CreateTheLiveStreamVideoBuf() {
    QMutexLocker lock(&m_lockLiveStreamVideoBuf);
    if (m_pLiveStreamVideoBuf != nullptr) return 0;
    auto* ring = new QBRQCCircleBuf(nullptr);
    ring->SetWriteWake(&m_videoWake);
    if (!ring->Create(brq::LiveVideoRingSize(m_nCameraType.load()))) {
        delete ring;
        return -2;
    }
    m_pLiveStreamVideoBuf = ring;
    qCDebug(lcSession) << "CreateTheLiveStreamVideoBuf() excute succeed";
    return 1;
}

int QBRQCamera::DestroyTheLiveStreamVideoBuf() {
    QMutexLocker lock(&m_lockLiveStreamVideoBuf);
    if (m_pLiveStreamVideoBuf == nullptr) return 0;
    m_pLiveStreamVideoBuf->Release();
    delete m_pLiveStreamVideoBuf;
    m_pLiveStreamVideoBuf = nullptr;
    return 1;
}

char* QBRQCamera::GetAndRemoveOneLiveStreamVideoFrame(int& len, BRQ_STREAM_HEAD& head) {
    len = 0;
    QMutexLocker lock(&m_lockLiveStreamVideoBuf);
    if (m_pLiveStreamVideoBuf == nullptr) return nullptr;
    BRQ_STREAM_HEAD peeked;
    if (m_pLiveStreamVideoBuf->ReadByPeer(&peeked, static_cast<int>(sizeof(peeked))) !=
        static_cast<int>(sizeof(peeked)))
        return nullptr;
    const uint32_t payload = peeked.nLen;
    // The stock bounds the allocation: a head cannot announce more than the ring holds.
    if (payload >= m_pLiveStreamVideoBuf->GetStock()) return nullptr;
    const int total = static_cast<int>(payload + sizeof(BRQ_STREAM_HEAD));
    char* block = static_cast<char*>(::operator new[](static_cast<std::size_t>(total), std::nothrow));
    if (block == nullptr) return nullptr;
    if (m_pLiveStreamVideoBuf->Read(block, total) != total) {
        delete[] block;
        return nullptr;
    }
    std::memcpy(&head, block, sizeof(head));
    std::memmove(block, block + sizeof(BRQ_STREAM_HEAD), payload);
    len = static_cast<int>(payload);
    return block;
}

int QBRQCamera::GetAndRemoveOneLiveStreamVideoFrame(char*& frame) {
    frame = nullptr;
    QMutexLocker lock(&m_lockLiveStreamVideoBuf);
    if (m_pLiveStreamVideoBuf == nullptr) return -1;
    BRQ_STREAM_HEAD peeked;
    if (m_pLiveStreamVideoBuf->ReadByPeer(&peeked, static_cast<int>(sizeof(peeked))) !=
        static_cast<int>(sizeof(peeked)))
        return 0;
    if (peeked.nLen >= m_pLiveStreamVideoBuf->GetStock()) return 0;
    const int total = static_cast<int>(peeked.nLen + sizeof(BRQ_STREAM_HEAD));
    char* block = static_cast<char*>(::operator new[](static_cast<std::size_t>(total), std::nothrow));
    if (block == nullptr) return -4;
    if (m_pLiveStreamVideoBuf->Read(block, total) != total) {
        delete[] block;
        return -4;
    }
    frame = block;
    return total;
}

bool QBRQCamera::IsLiveStreamVideoBufCreated() {
    QMutexLocker lock(&m_lockLiveStreamVideoBuf);
    // A ring exists only with its storage: a refused size never becomes the live ring.
    return m_pLiveStreamVideoBuf != nullptr;
}

int QBRQCamera::GetTheAVCodeParams() {
    JQP2P_AV_PARAMETER record;
    std::memset(&record, 0, sizeof(record));
    const QByteArray did = m_strDID.toUtf8();
    const int ret = JQP2P_GetAVParameterSupported(did.constData(), &record);
    if (ret != 0) return ret;
    std::lock_guard<std::mutex> lock(m_lockAVParams);
    m_nVideoStreamType.store(record.nVideoCodec);
    m_nAudioStreamType.store(record.nAudioCodec);
    m_stAVParameter = record;
    m_listSupportVideoResolution.clear();
    const uint8_t* codes = reinterpret_cast<const uint8_t*>(&record) + offsetof(JQP2P_AV_PARAMETER, byResolution);
    for (int i = 0; i < 7; ++i) {
        const int value = static_cast<int8_t>(codes[i]);
        if (value > 0) m_listSupportVideoResolution.append(value);
    }
    return 0;
}

int QBRQCamera::GetVideoStreamType() {
    return m_nVideoStreamType.load();
}

void* QBRQCamera::PlayVideoThread(void* camera) {
    if (camera != nullptr) static_cast<QBRQCamera*>(camera)->PlayVideoProcess();
    return nullptr;
}

void QBRQCamera::PlayVideoProcess() {
    try {
        {
            QMutexLocker lock(&m_lockLiveStreamVideoBuf);
            if (m_pLiveStreamVideoBuf == nullptr) {
                m_bVideoPlayThreadRuning.store(0);
                return;
            }
        }
        VideoManagerTool* decoder = nullptr;
        JQVideo_Create(JQVIDEO_KIND_H264, &decoder);
        std::unique_ptr<char[]> yuv(new (std::nothrow) char[kYuvBufferSize]);
        std::unique_ptr<char[]> rgb(new (std::nothrow) char[kRgbBufferSize]);
        if (decoder == nullptr || !yuv || !rgb) {
            // Without its buffers the worker cannot show anything; the stop still joins it.
            qCDebug(lcSession) << "QBRQCamera::PlayVideoProcess() did=" << m_strDID << "cannot make its decoder";
            JQVideo_Destroy(&decoder);
            while (m_bVideoPlayThreadRuning.load() == 1) m_videoWake.WaitAfter(m_videoWake.Seq(), kIdleWaitMs);
            return;
        }

        QElapsedTimer clock;
        clock.start();
        brq::PicturePacer pacer(kPictureIntervalMs);
        brq::PicturePool pool(kPooledPictures);
        // The picture waiting for its turn: a decoded JPEG, or the I420 picture still in yuv.
        enum { NoPicture, JpegPicture, YuvPicture } pending = NoPicture;
        QImage pendingJpeg;
        unsigned pendingYuvLen = 0;
        int pendingW = 0;
        int pendingH = 0;
        int pendingTime = 0;

        // The GUI thread runs the collect after every receiver has had the picture (its events
        // run in order), and only then may the next picture go.
        auto handOver = [&]() {
            emit signal_ReceiveOneQImageNotify(m_strDID, m_imageVideoFrame, pendingTime);
            const uint64_t ticket = m_pictureMailbox.Sent();
            QMetaObject::invokeMethod(
                this,
                [this, ticket]() {
                    if (m_pictureMailbox.Collected(ticket)) m_videoWake.Notify();
                },
                Qt::QueuedConnection);
        };
        auto sendPicture = [&]() {
            if (pending == JpegPicture) {
                m_imageVideoFrame = pendingJpeg;
                pendingJpeg = QImage();
                handOver();
            } else if (pending == YuvPicture) {
                const uint64_t need = static_cast<uint64_t>(pendingW) * static_cast<uint64_t>(pendingH) * 3u;
                if (need <= kRgbBufferSize) {
                    // Each picture owns its pixels until every holder has let it go; rows without
                    // padding take the conversion directly, others go through the RGB buffer.
                    QImage image = pool.Take(pendingW, pendingH, QImage::Format_RGB888);
                    const bool packed = !image.isNull() && static_cast<uint64_t>(image.sizeInBytes()) == need;
                    char* target = packed ? reinterpret_cast<char*>(image.bits()) : rgb.get();
                    unsigned rgbLen = static_cast<unsigned>(need);
                    if (!image.isNull() &&
                        JQVideo_YUV420toRGB24(yuv.get(), static_cast<int>(pendingYuvLen), target, &rgbLen, pendingW,
                                              pendingH) > 0 &&
                        m_bVideoPlayThreadRuning.load() == 1) {
                        emit signal_ReceiveOneRGB24DataFrameNotify(m_strDID, target, static_cast<int>(rgbLen), pendingW,
                                                                   pendingH, pendingTime);
                        if (!packed) {
                            const int row = pendingW * 3;
                            for (int y = 0; y < pendingH; ++y)
                                std::memcpy(image.scanLine(y),
                                            rgb.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(row),
                                            static_cast<std::size_t>(row));
                        }
                        m_imageVideoFrame = image;
                        handOver();
                    }
                    pool.Keep(image);
                }
            }
            pending = NoPicture;
            pacer.Sent(clock.elapsed());
        };
        // A picture the pacer let go at once but the mailbox held back is due as soon as the
        // mailbox is free.
        auto due = [&]() {
            return pending != NoPicture && (!pacer.HasPending() || pacer.Due(clock.elapsed())) &&
                   m_pictureMailbox.MaySend();
        };
        auto offerPicture = [&]() {
            if (pacer.Offer(clock.elapsed()) && m_pictureMailbox.MaySend()) sendPicture();
        };

        while (m_bVideoPlayThreadRuning.load() == 1) {
            // Read before looking into the ring, so a frame stored meanwhile ends the wait at once.
            const uint64_t seen = m_videoWake.Seq();
            int len = 0;
            BRQ_STREAM_HEAD head;
            char* payload = GetAndRemoveOneLiveStreamVideoFrame(len, head);
            if (payload == nullptr) {
                if (due()) {
                    sendPicture();
                    continue;
                }
                int64_t wait = kIdleWaitMs;
                if (pending != NoPicture && pacer.HasPending())
                    wait = std::max<int64_t>(1, std::min<int64_t>(wait, pacer.WaitMs(clock.elapsed())));
                m_videoWake.WaitAfter(seen, wait);
                continue;
            }
            const int frameType = static_cast<int8_t>(head.byFrameType);
            const int timestamp = static_cast<int>(head.nTimestamp);

            if (head.nCodec == JQP2P_CODEC_MJPEG) {
                emit signal_ReceiveOneMJPEGImageDataNotify(m_strDID, payload, len, timestamp);
                QImage image;
                if (image.loadFromData(reinterpret_cast<const uchar*>(payload), len, "JPEG")) {
                    pending = JpegPicture;
                    pendingJpeg = image;
                    pendingTime = timestamp;
                    offerPicture();
                }
            } else if (head.nCodec == JQP2P_CODEC_H264) {
                emit signal_ReceiveOneH264DataFrameNotify(m_strDID, payload, len, frameType, timestamp);
                unsigned yuvLen = kYuvBufferSize;
                int width = 0;
                int height = 0;
                if (JQVideo_Decode2YUV(decoder, payload, len, yuv.get(), &yuvLen, &width, &height) > 0 &&
                    m_bVideoPlayThreadRuning.load() == 1) {
                    emit signal_ReceiveOneYUVDataFrameNotify(m_strDID, yuv.get(), static_cast<int>(yuvLen), width,
                                                             height, timestamp);
                    pending = YuvPicture;
                    pendingYuvLen = yuvLen;
                    pendingW = width;
                    pendingH = height;
                    pendingTime = timestamp;
                    offerPicture();
                } else if (pending == YuvPicture) {
                    // A refused frame may have touched the picture buffer.
                    pending = NoPicture;
                    pacer.Drop();
                }
            }
            delete[] payload;
            if (due()) sendPicture();
        }
        qCDebug(lcSession) << "QBRQCamera::PlayVideoProcess() end did=" << m_strDID << "flag"
                           << m_bVideoPlayThreadRuning.load();
        JQVideo_Destroy(&decoder);
    } catch (const QString& e) {
        qCDebug(lcSession) << "Exception: "
                           << "QBRQCamera::PlayVideoProcess()" << e;
    }
}

void QBRQCamera::StopAllThread() {}

// ---- snapshots ----

int QBRQCamera::SnapOnePicture(const QString& sDirPath) {
    int expected = 0;
    if (!m_bIsSnapping.compare_exchange_strong(expected, 1)) return -1;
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
        m_nSnapFailure.store(0);
        if (sDirPath.isEmpty()) return fail(brq::MediaFailure::FolderMissing, -1);
        if (!QDir(sDirPath).exists()) return fail(brq::MediaFailure::FolderMissing, -2);
        int error = 0;
        const QString folder = MakeCameraMediaFolder(sDirPath, error);
        if (error != 0) return fail(static_cast<brq::MediaFailure>(error), -3);
        const QString file = brq::FreeMediaFileName(folder, TimeFileBase(), QStringLiteral(".png"));
        if (file.isEmpty()) return fail(brq::MediaFailure::WriteFailed, 0);
        qCDebug(lcSession) << "QBRQCamera::SnapOnePicture()" << file;
        QMutexLocker lock(&m_lockSnap);
        if (m_imageLastFrame.isNull()) return fail(brq::MediaFailure::NoPicture, 0);
        const int why = SaveSnapshotFile(m_imageLastFrame, file);
        return why == 0 ? 1 : fail(static_cast<brq::MediaFailure>(why), 0);
    } catch (const QString& e) {
        qCDebug(lcSession) << "Exception: "
                           << "QBRQCamera::SnapOnePicture()" << e;
        return 0;
    }
}

int QBRQCamera::SnapPicture() {
    if (m_nCameraConnectStatus.load() != JQP2P_STATUS_CONNECTED) return -6;
    QByteArray did = m_strDID.toUtf8();
    return JQP2P_SendMsg(did.data(), JQP2P_MSG_SNAP_PICTURE_REQ, nullptr, 0);
}
