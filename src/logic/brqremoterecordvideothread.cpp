/*
 * Queues one camera's stream frames and has BRQDecodeLoop decode them on a worker thread.
 * AddOneFrame stores a frame and tells the loop, which run() has supplied with a take callback,
 * the wake and the signals to emit. Stopping also releases the ring, which only the constructor
 * creates, so after StopThread the object cannot be started again and StartThread returns false.
 */
#include "brqremoterecordvideothread.h"

#include "brqdirectonly.h"
#include "brqlogcategories.h"
#include "brqworkerend.h"

#include <QDebug>

#include <cstdint>
#include "qbrqcamera.h"

// Gives 6 MiB for 0x20 to 0x24, 4 MiB for 0x30 and 0x31, and 2 MiB for the rest, so 0x25 gets 2
// MiB. The constructor creates the ring with this size and run() works it out again for the loop,
// so both must get the same answer.
int BRQRemoteRecordVideoThread::RingSizeForSeries(int series) {
    if (series >= 0x20 && series <= 0x24) return 6291456;
    if (series == 0x30 || series == 0x31) return 4194304;
    return 2097152;
}

BRQRemoteRecordVideoThread::BRQRemoteRecordVideoThread(QString DID, void* camera, QObject* parent)
    : QThread(parent), m_strDID(std::move(DID)), m_pCamera(camera), m_buf(nullptr) {
    m_buf.SetWriteWake(&m_wake);
    if (m_pCamera != nullptr) {
        const int series = static_cast<QBRQCamera*>(m_pCamera)->GetCameraType();
        m_bBufCreated = m_buf.Create(RingSizeForSeries(series));
    }
}

BRQRemoteRecordVideoThread::~BRQRemoteRecordVideoThread() {
    StopAndJoin();
}

// Shared by StopThread and the destructor. A second call is harmless: there is no thread left to
// wait for, and m_bBufCreated keeps the ring from being released twice.
void BRQRemoteRecordVideoThread::StopAndJoin() {
    m_bThreadRuning.store(0);
    m_wake.Notify();
    // The worker checks the flag every pass; an unbounded join never leaves a lock held.
    brq::JoinRun(*this, m_nRunEnds);
    // Taken only after the join, because the worker needs this lock to take a frame and could
    // otherwise never finish.
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (m_bBufCreated) {
        m_buf.Release();
        m_bBufCreated = false;
    }
}

bool BRQRemoteRecordVideoThread::StartThread() {
    {
        std::lock_guard<std::mutex> lock(m_lockBuf);
        if (!m_bBufCreated) {
            m_bThreadRuning.store(0);
            return false;
        }
    }
    // The flag must be 1 before the thread starts, as the decode loop is handed this same flag to
    // run by.
    m_bThreadRuning.store(1);
    if (!isRunning()) start(QThread::TimeCriticalPriority);
    return true;
}

int BRQRemoteRecordVideoThread::StopThread() {
    StopAndJoin();
    return 1;
}

int BRQRemoteRecordVideoThread::AddOneFrame(char* frame, int n) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return -1;
    if (frame == nullptr || n <= 0) return 0;
    const int stored = m_buf.Write(frame, n);
    // Noted while m_lockBuf is still held, so the worker cannot take the frame before the loop has
    // been told of it.
    if (stored > 0) m_loop.NoteFrameStored();
    return stored;
}

char* BRQRemoteRecordVideoThread::GetAndRemoveOneFrame(int& length, BRQ_STREAM_HEAD& head) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    length = 0;
    if (!m_bBufCreated) return nullptr;
    return m_buf.TakeStreamFramePayload(length, head);
}

int BRQRemoteRecordVideoThread::GetAndRemoveOneFrame(char*& block) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    block = nullptr;
    if (!m_bBufCreated) return -1;
    return m_buf.TakeStreamFrame(block);
}

// Reached from the decode loop through source.take. The lock covers only the read into payload, so
// producers can add frames while this one is decoded.
int BRQRemoteRecordVideoThread::TakeOneFrame(std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    queued = 0;
    if (!m_bBufCreated) return -1;
    return m_buf.TakeStreamFrameInto(payload, head, queued);
}

// Qt calls this for each new connection. A new signal that passes a raw pointer into worker memory
// must be added to this list; the QImage signals can stay out, since a QImage shares ownership of
// its pixels.
void BRQRemoteRecordVideoThread::connectNotify(const QMetaMethod& signal) {
    static const brq::DirectOnlySignals kDirectOnly(
        &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackMJPEGImageDataNotify,
        &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify,
        &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackRGB24DataFrameNotify,
        &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify);
    kDirectOnly.Check(this, signal);
    QThread::connectNotify(signal);
}

int BRQRemoteRecordVideoThread::ResetBuf() {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return -1;
    m_buf.Reset();
    // Under the same lock as the reset, so no new frame can slip in between emptying the ring and
    // telling the loop.
    m_loop.NoteRingEmptied();
    return 1;
}

void BRQRemoteRecordVideoThread::PlayVideoProcess() {}

void BRQRemoteRecordVideoThread::run() {
    // Being the first local, it is destroyed last, after the hooks and the source, and it also
    // counts the early return below.
    const brq::RunEnd end(m_nRunEnds);
    {
        std::lock_guard<std::mutex> lock(m_lockBuf);
        if (!m_bBufCreated) return;
    }
    BRQDecodeLoop::Source source;
    source.take = [this](std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued) {
        return TakeOneFrame(payload, head, queued);
    };
    source.wake = &m_wake;
    source.ringBytes =
        m_pCamera != nullptr ? RingSizeForSeries(static_cast<QBRQCamera*>(m_pCamera)->GetCameraType()) : 0;
    brq::DecodeSignals<BRQRemoteRecordVideoThread> emits;
    emits.jpegData = &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackMJPEGImageDataNotify;
    emits.h264Data = &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify;
    emits.yuv = &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify;
    emits.rgb24 = &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackRGB24DataFrameNotify;
    emits.picture = &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackQImageNotify;
    const BRQDecodeLoop::Hooks hooks = brq::DecodeHooks<BRQRemoteRecordVideoThread>::Make(this, m_strDID, emits);
    // The collects run on the controlling thread, where this object and its loop were made.
    m_loop.Run(m_bThreadRuning, source, hooks, m_strDID + QStringLiteral(" playback thread"));
    qCDebug(lcSession) << "--------> BRQRemoteRecordVideoThread::run()-----stoped DID=" << m_strDID
                       << "m_bThreadRuning=" << m_bThreadRuning.load();
}
