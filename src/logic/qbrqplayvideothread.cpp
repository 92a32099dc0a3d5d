// The video decode worker with a frame ring of its own.
#include "qbrqplayvideothread.h"

#include <sys/time.h>

#include <QDebug>

#include <cstring>
#include <utility>

#include "brqanswerrules.h"
#include "brqdirectonly.h"
#include "brqlogcategories.h"
#include "brqworkerend.h"
#include "qbrqcamera.h"

namespace {

// How long a stop waits for run() before it says so and waits on.
constexpr unsigned long kStopWaitMs = 1000;

// Wall clock in milliseconds, wrapped to 32 bits.
int LocalTimeMs() {
    timeval now{};
    gettimeofday(&now, nullptr);
    const uint32_t ms = static_cast<uint32_t>(now.tv_sec) * 1000u + static_cast<uint32_t>(now.tv_usec / 1000);
    return static_cast<int>(ms);
}

}  // namespace

int QBRQPlayVideoThread::RingSizeForSeries(int series) {
    return brq::LiveVideoRingSize(series);
}

QBRQPlayVideoThread::QBRQPlayVideoThread(QString DID, void* camera, QObject* parent)
    : QThread(parent), m_buf(nullptr), m_strDID(std::move(DID)), m_pCamera(camera) {
    m_buf.SetWriteWake(&m_wake);
    if (m_pCamera != nullptr) {
        m_nRingSize = RingSizeForSeries(static_cast<QBRQCamera*>(m_pCamera)->GetCameraType());
        m_bBufCreated = m_buf.Create(m_nRingSize);
    }
    // Every picture is made at its full size: the image signal has no receiver size to go by.
    m_loop.AskForPictures(this, QSize());
}

QBRQPlayVideoThread::~QBRQPlayVideoThread() {
    qCDebug(lcSession) << "析构函数调用：--~QBRQPlayVideoThread()";
    StopAndWait();
}

void QBRQPlayVideoThread::StopAndWait() {
    m_bVideoPlayThreadRuning.store(0);
    m_wake.Notify();
    brq::WaitForRunEnd(*this, kStopWaitMs, m_nRunEnds, "QBRQPlayVideoThread", m_strDID);
    m_pCamera = nullptr;
    std::lock_guard<std::mutex> lock(m_lockBuf);
    // The ring stays "ready": a frame added after the stop finds no room.
    if (m_bBufCreated) m_buf.Release();
}

bool QBRQPlayVideoThread::StartThread() {
    {
        std::lock_guard<std::mutex> lock(m_lockBuf);
        if (!m_bBufCreated) {
            m_bVideoPlayThreadRuning.store(0);
            return false;
        }
    }
    if (isRunning()) return false;
    m_bVideoPlayThreadRuning.store(1);
    qCDebug(lcSession) << " QBRQPlayVideoThread::StartTheVideoThread()";
    start();
    return true;
}

int QBRQPlayVideoThread::StopThread() {
    StopAndWait();
    return 1;
}

void QBRQPlayVideoThread::PlayVideoProcess() {}

int QBRQPlayVideoThread::AddOneFrame(char* frame, int length) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return -1;
    if (frame == nullptr || length < kHeadBytes) return -2;
    BRQ_STREAM_HEAD head;
    std::memcpy(&head, frame, sizeof(head));
    // Only exactly one whole frame goes in, so the ring never loses step with its heads.
    if (static_cast<uint64_t>(head.nLen) + static_cast<uint64_t>(kHeadBytes) != static_cast<uint64_t>(length))
        return -2;
    if (length > m_nRingSize) return -2;
    const int stored = m_buf.Write(frame, length);
    if (stored <= 0) return 0;
    m_loop.NoteFrameStored();
    return stored;
}

int QBRQPlayVideoThread::GetAndRemoveOneFrame(char*& frame) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    frame = nullptr;
    if (!m_bBufCreated) return -1;
    return m_buf.TakeStreamFrame(frame);
}

char* QBRQPlayVideoThread::GetAndRemoveOneFrame(int& payloadLength, BRQ_STREAM_HEAD& head) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return nullptr;
    return m_buf.TakeStreamFramePayload(payloadLength, head);
}

int QBRQPlayVideoThread::TakeOneFrame(std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    queued = 0;
    if (!m_bBufCreated) return -1;
    return m_buf.TakeStreamFrameInto(payload, head, queued);
}

void QBRQPlayVideoThread::connectNotify(const QMetaMethod& signal) {
    static const brq::DirectOnlySignals kDirectOnly(&QBRQPlayVideoThread::signal_ReceiveOneVideoFrameData,
                                                    &QBRQPlayVideoThread::signal_ReceiveOneMJPEGImageDataNotify,
                                                    &QBRQPlayVideoThread::signal_ReceiveOneH264DataFrameNotify,
                                                    &QBRQPlayVideoThread::signal_ReceiveOneYUVDataFrameNotify,
                                                    &QBRQPlayVideoThread::signal_ReceiveOneRGB24DataFrameNotify,
                                                    &QBRQPlayVideoThread::signal_ReceiveOneQImageNotify,
                                                    &QBRQPlayVideoThread::signal_ReceiveOneMJPEGImageNotify);
    kDirectOnly.Check(this, signal);
    QThread::connectNotify(signal);
}

int QBRQPlayVideoThread::ResetBuf() {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return -1;
    m_buf.Reset();
    m_loop.NoteRingEmptied();
    return 1;
}

void QBRQPlayVideoThread::run() {
    const brq::RunEnd end(m_nRunEnds);
    {
        std::lock_guard<std::mutex> lock(m_lockBuf);
        if (!m_bBufCreated) {
            m_bVideoPlayThreadRuning.store(0);
            return;
        }
    }
    // The picture every image signal points to, valid during the emission.
    QImage frameImage;
    // Whether the newest frame handed to the decoder was H.264: its pictures have the RGB24 bound.
    bool h264 = false;

    BRQDecodeLoop::Source source;
    source.take = [this](std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued) {
        return TakeOneFrame(payload, head, queued);
    };
    source.wake = &m_wake;
    source.ringBytes = m_nRingSize;

    brq::DecodeSignals<QBRQPlayVideoThread> emits;
    emits.jpegData = &QBRQPlayVideoThread::signal_ReceiveOneMJPEGImageDataNotify;
    emits.h264Data = &QBRQPlayVideoThread::signal_ReceiveOneH264DataFrameNotify;
    emits.yuv = &QBRQPlayVideoThread::signal_ReceiveOneYUVDataFrameNotify;
    emits.rgb24 = &QBRQPlayVideoThread::signal_ReceiveOneRGB24DataFrameNotify;
    BRQDecodeLoop::Hooks hooks = brq::DecodeHooks<QBRQPlayVideoThread>::Make(this, m_strDID, emits);
    hooks.taken = [this](const char* payload, int len, const BRQ_STREAM_HEAD& head) {
        if (!Running()) return;
        const int key = static_cast<int8_t>(head.byFrameType) == JQ_AV_FRAME_KEY ? 1 : 0;
        emit signal_ReceiveOneVideoFrameData(m_strDID, payload, len, static_cast<int>(head.nTimestamp), LocalTimeMs(),
                                             key);
    };
    hooks.jpegData = [&h264, send = std::move(hooks.jpegData)](const char* jpeg, int len, int timestamp) {
        h264 = false;
        send(jpeg, len, timestamp);
    };
    hooks.h264Data = [&h264, send = std::move(hooks.h264Data)](const char* data, int len, int type, int timestamp) {
        h264 = true;
        send(data, len, type, timestamp);
    };
    hooks.rgb24 = [send = std::move(hooks.rgb24)](const char* rgb, int len, int w, int h, int timestamp) {
        if (int64_t(w) * h > kMaxRgbPixels) return;
        send(rgb, len, w, h, timestamp);
    };
    hooks.picture = [this, &frameImage, &h264](const QImage& picture, int timestamp) {
        if (h264 && int64_t(picture.width()) * picture.height() > kMaxRgbPixels) return;
        frameImage = picture;
        emit signal_ReceiveOneQImageNotify(m_strDID, &frameImage, timestamp);
        // Let go of the pixels so that the loop can fill them again.
        frameImage = QImage();
    };
    // The collects of sent pictures run on the owner's thread, where this object and its loop were made.
    m_loop.Run(m_bVideoPlayThreadRuning, source, hooks, m_strDID + QStringLiteral(" video thread"));
    qCDebug(lcSession) << "--------> QBRQPlayVideoThread::run()-----stoped DID=" << m_strDID
                       << "m_bVideoPlayThreadRuning=" << m_bVideoPlayThreadRuning.load();
}
