#include "brqremoterecordvideothread.h"

#include "brqlogcategories.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMutexLocker>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <thread>

#include "jqvideo.h"
#include "qbrqcamera.h"

namespace {

constexpr unsigned kYuvBufferSize = 31104000;  // ten 1920 x 1080 I420 pictures
constexpr unsigned kRgbBufferSize = 6220800;   // one 1920 x 1080 RGB24 picture
constexpr qint64 kPictureIntervalMs = 50;
constexpr int kHeadSize = static_cast<int>(sizeof(BRQ_STREAM_HEAD));

}  // namespace

int BRQRemoteRecordVideoThread::RingSizeForSeries(int series) {
    if (series >= 0x20 && series <= 0x24) return 6291456;
    if (series == 0x30 || series == 0x31) return 4194304;
    return 2097152;
}

BRQRemoteRecordVideoThread::BRQRemoteRecordVideoThread(QString DID, void* camera, QObject* parent)
    : QThread(parent), m_strDID(std::move(DID)), m_pCamera(camera), m_buf(nullptr) {
    if (m_pCamera != nullptr) {
        const int series = static_cast<QBRQCamera*>(m_pCamera)->GetCameraType();
        m_bBufCreated = m_buf.Create(RingSizeForSeries(series));
    }
}

BRQRemoteRecordVideoThread::~BRQRemoteRecordVideoThread() {
    StopAndJoin();
}

void BRQRemoteRecordVideoThread::StopAndJoin() {
    m_bThreadRuning.store(0);
    // The worker checks the flag every pass; an unbounded join never leaves a lock held.
    wait();
    QMutexLocker lock(&m_lockBuf);
    if (m_bBufCreated) {
        m_buf.Release();
        m_bBufCreated = false;
    }
}

bool BRQRemoteRecordVideoThread::StartThread() {
    {
        QMutexLocker lock(&m_lockBuf);
        if (!m_bBufCreated) {
            m_bThreadRuning.store(0);
            return false;
        }
    }
    m_bThreadRuning.store(1);
    if (!isRunning()) start(QThread::TimeCriticalPriority);
    return true;
}

int BRQRemoteRecordVideoThread::StopThread() {
    StopAndJoin();
    return 1;
}

int BRQRemoteRecordVideoThread::AddOneFrame(char* frame, int n) {
    QMutexLocker lock(&m_lockBuf);
    if (!m_bBufCreated) return -1;
    if (frame == nullptr || n <= 0) return 0;
    return m_buf.Write(frame, n);
}

char* BRQRemoteRecordVideoThread::GetAndRemoveOneFrame(int& length, BRQ_STREAM_HEAD& head) {
    QMutexLocker lock(&m_lockBuf);
    length = 0;
    if (!m_bBufCreated) return nullptr;
    BRQ_STREAM_HEAD peek;
    if (m_buf.ReadByPeer(&peek, kHeadSize) != kHeadSize) return nullptr;
    const uint64_t whole = static_cast<uint64_t>(peek.nLen) + static_cast<uint64_t>(kHeadSize);
    if (static_cast<uint64_t>(peek.nLen) >= m_buf.GetStock() || whole > static_cast<uint64_t>(INT32_MAX))
        return nullptr;
    char* block = new (std::nothrow) char[whole];
    if (block == nullptr) return nullptr;
    if (m_buf.Read(block, static_cast<int>(whole)) != static_cast<int>(whole)) {
        delete[] block;
        return nullptr;
    }
    std::memcpy(&head, block, sizeof(head));
    std::memmove(block, block + kHeadSize, peek.nLen);
    length = static_cast<int>(peek.nLen);
    return block;
}

int BRQRemoteRecordVideoThread::GetAndRemoveOneFrame(char*& block) {
    QMutexLocker lock(&m_lockBuf);
    block = nullptr;
    if (!m_bBufCreated) return -1;
    BRQ_STREAM_HEAD peek;
    if (m_buf.ReadByPeer(&peek, kHeadSize) != kHeadSize) return 0;
    const uint64_t whole = static_cast<uint64_t>(peek.nLen) + static_cast<uint64_t>(kHeadSize);
    if (whole > m_buf.GetStock()) return 0;
    block = new (std::nothrow) char[whole];
    if (block == nullptr) return -4;
    if (m_buf.Read(block, static_cast<int>(whole)) != static_cast<int>(whole)) {
        delete[] block;
        block = nullptr;
        return -4;
    }
    return static_cast<int>(whole);
}

int BRQRemoteRecordVideoThread::ResetBuf() {
    QMutexLocker lock(&m_lockBuf);
    if (!m_bBufCreated) return -1;
    m_buf.Reset();
    return 1;
}

void BRQRemoteRecordVideoThread::PlayVideoProcess() {}

void BRQRemoteRecordVideoThread::run() {
    {
        QMutexLocker lock(&m_lockBuf);
        if (!m_bBufCreated) return;
    }
    VideoManagerTool* decoder = nullptr;
    JQVideo_Create(JQVIDEO_KIND_H264, &decoder);
    std::unique_ptr<char[]> yuv(new (std::nothrow) char[kYuvBufferSize]);
    std::unique_ptr<char[]> rgb(new (std::nothrow) char[kRgbBufferSize]);
    if (decoder == nullptr || !yuv || !rgb) {
        qCDebug(lcSession) << "BRQRemoteRecordVideoThread::run() did=" << m_strDID << "cannot make its decoder";
        JQVideo_Destroy(&decoder);
        return;
    }
    QImage picture;
    QElapsedTimer pace;
    while (Running()) {
        pace.restart();
        int len = 0;
        BRQ_STREAM_HEAD head;
        char* payload = GetAndRemoveOneFrame(len, head);
        if (payload == nullptr) {
            for (int i = 0; i < 10 && Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        const int timestamp = static_cast<int>(head.nTimestamp);
        if (len > 0 && head.nCodec == 1) {
            emit signal_ReceiveOneOneRemotePlaybackMJPEGImageDataNotify(m_strDID, payload, len, timestamp);
            if (picture.loadFromData(reinterpret_cast<const uchar*>(payload), len, "JPEG"))
                emit signal_ReceiveOneOneRemotePlaybackQImageNotify(m_strDID, picture.copy(), timestamp);
        } else if (len > 0 && head.nCodec == 2) {
            emit signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify(
                m_strDID, payload, len, static_cast<int8_t>(head.byFrameType), timestamp);
            unsigned yuvLen = kYuvBufferSize;
            int width = 0;
            int height = 0;
            if (JQVideo_Decode2YUV(decoder, payload, len, yuv.get(), &yuvLen, &width, &height) > 0 && Running()) {
                emit signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify(m_strDID, yuv.get(), static_cast<int>(yuvLen),
                                                                          width, height, timestamp);
                // A picture larger than the RGB buffer ends here.
                const uint64_t need = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 3u;
                unsigned rgbLen = static_cast<unsigned>(need);
                if (width > 0 && height > 0 && need <= kRgbBufferSize &&
                    JQVideo_YUV420toRGB24(yuv.get(), static_cast<int>(yuvLen), rgb.get(), &rgbLen, width, height) > 0 &&
                    Running()) {
                    emit signal_ReceiveOneOneRemotePlaybackRGB24DataFrameNotify(
                        m_strDID, rgb.get(), static_cast<int>(rgbLen), width, height, timestamp);
                    // Its own pixels: the receiver keeps it after the buffer is reused.
                    picture = QImage(reinterpret_cast<const uchar*>(rgb.get()), width, height, width * 3,
                                     QImage::Format_RGB888)
                                  .copy();
                    if (!picture.isNull())
                        emit signal_ReceiveOneOneRemotePlaybackQImageNotify(m_strDID, picture, timestamp);
                }
            }
        }
        delete[] payload;
        if (pace.elapsed() < kPictureIntervalMs && Running()) {
            const qint64 remaining = kPictureIntervalMs - pace.elapsed();
            for (qint64 i = 0; i < remaining * 10 && Running(); ++i)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    qCDebug(lcSession) << "--------> BRQRemoteRecordVideoThread::run()-----stoped DID=" << m_strDID
                       << "m_bThreadRuning=" << m_bThreadRuning.load();
    JQVideo_Destroy(&decoder);
}
