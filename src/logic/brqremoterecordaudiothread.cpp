/*
 * Plays mono PCM from a ring through the default Qt audio output. The constructor makes the ring
 * and only the destructor releases it, so a stopped worker can be started again and goes on with
 * what the ring still holds. After construction, each use of the ring takes m_lockBuf and checks
 * m_bBufCreated, while run() writes to the device outside that lock.
 */
#include "brqremoterecordaudiothread.h"

#include "brqlogcategories.h"
#include "brqworkerend.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QDebug>
#include <QIODevice>

#include <memory>

#include "qbrqcamera.h"

namespace {

// Writes and stops wake the worker; the bound is only a safety net.
constexpr int64_t kIdleWaitMs = 500;

}  // namespace

// Any series but 0x30 and 0x31 gets 8000. One 1280-byte block is 640 samples, so it lasts 40 ms at
// 16000 Hz and 80 ms at 8000 Hz.
int BRQRemoteRecordAudioThread::SampleRateForSeries(int series) {
    return (series == 0x30 || series == 0x31) ? 16000 : 8000;
}

BRQRemoteRecordAudioThread::BRQRemoteRecordAudioThread(QString DID, void* camera, QObject* parent)
    : QThread(parent), m_strDID(std::move(DID)), m_pCamera(camera), m_buf(nullptr) {
    m_buf.SetWriteWake(&m_wake, kBlockSize);
    // Without a camera no ring is made: StartThread then returns 0 and the buffer calls return -1.
    if (m_pCamera != nullptr) {
        m_nCameraType = static_cast<QBRQCamera*>(m_pCamera)->GetCameraType();
        m_bBufCreated = m_buf.Create(kRingSize);
    }
}

BRQRemoteRecordAudioThread::~BRQRemoteRecordAudioThread() {
    m_bThreadRuning.store(0);
    m_wake.Notify();
    // Join before taking m_lockBuf: run() takes that lock for each read, so joining with it held
    // could deadlock.
    brq::JoinRun(*this, m_nRunEnds);
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (m_bBufCreated) {
        m_buf.Release();
        m_bBufCreated = false;
    }
}

int BRQRemoteRecordAudioThread::StartThread() {
    {
        std::lock_guard<std::mutex> lock(m_lockBuf);
        if (!m_bBufCreated) return 0;
    }
    // Set before start(), since run() leaves its loop as soon as it finds the flag cleared.
    m_bThreadRuning.store(1);
    if (!isRunning()) start(QThread::TimeCriticalPriority);
    return 1;
}

int BRQRemoteRecordAudioThread::StopThread() {
    m_bThreadRuning.store(0);
    // The worker is woken at once; an unbounded join is safe.
    m_wake.Notify();
    brq::JoinRun(*this, m_nRunEnds);
    return 1;
}

int BRQRemoteRecordAudioThread::WirteDataToBuf(char* data, int n) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return -1;
    if (data == nullptr || n <= 0) return 0;
    return m_buf.Write(data, n);
}

int BRQRemoteRecordAudioThread::ReadDataFromBuf(void* buffer, int n) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return -1;
    if (buffer == nullptr || n <= 0) return 0;
    return m_buf.Read(buffer, n);
}

int BRQRemoteRecordAudioThread::ResetBuf() {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return -1;
    m_buf.Reset();
    return 1;
}

void BRQRemoteRecordAudioThread::run() {
    // Declared first so that it is destroyed last: the end is counted after the audio output is
    // gone, and on the early return too.
    const brq::RunEnd end(m_nRunEnds);
    {
        std::lock_guard<std::mutex> lock(m_lockBuf);
        if (!m_bBufCreated) {
            m_bThreadRuning.store(0);
            return;
        }
    }
    QAudioFormat format;
    format.setSampleRate(SampleRateForSeries(m_nCameraType));
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setCodec("audio/pcm");
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    if (!QAudioDeviceInfo::defaultOutputDevice().isFormatSupported(format))
        qCWarning(lcSession) << "raw audio format not supported by backend, cannot play audio.";
    std::unique_ptr<QAudioOutput> output(new QAudioOutput(format));
    qCDebug(lcSession) << "RemotePlaybackPlayAudioProcess()---play begin!";
    QIODevice* device = output->start();
    char block[kBlockSize];
    while (Running()) {
        // Read before looking into the ring, so a write meanwhile ends the wait at once.
        const uint64_t seen = m_wake.Seq();
        // Only a full block is played; any other result, -1 included, leads to the wait.
        if (ReadDataFromBuf(block, kBlockSize) == kBlockSize) {
            if (device != nullptr) device->write(block, kBlockSize);
        } else {
            m_wake.WaitAfter(seen, kIdleWaitMs);
        }
    }
    output->stop();
    qCDebug(lcSession) << "RemotePlaybackPlayAudioProcess-----stoped";
}
