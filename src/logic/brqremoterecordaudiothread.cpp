#include "brqremoterecordaudiothread.h"

#include "brqlogcategories.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QDebug>
#include <QIODevice>
#include <QMutexLocker>

#include <chrono>
#include <memory>
#include <thread>

#include "qbrqcamera.h"

int BRQRemoteRecordAudioThread::SampleRateForSeries(int series) {
    return (series == 0x30 || series == 0x31) ? 16000 : 8000;
}

BRQRemoteRecordAudioThread::BRQRemoteRecordAudioThread(QString DID, void* camera, QObject* parent)
    : QThread(parent), m_strDID(std::move(DID)), m_pCamera(camera), m_buf(nullptr) {
    if (m_pCamera != nullptr) {
        m_nCameraType = static_cast<QBRQCamera*>(m_pCamera)->GetCameraType();
        m_bBufCreated = m_buf.Create(kRingSize);
    }
}

BRQRemoteRecordAudioThread::~BRQRemoteRecordAudioThread() {
    m_bThreadRuning.store(0);
    wait();
    QMutexLocker lock(&m_lockBuf);
    if (m_bBufCreated) {
        m_buf.Release();
        m_bBufCreated = false;
    }
}

int BRQRemoteRecordAudioThread::StartThread() {
    {
        QMutexLocker lock(&m_lockBuf);
        if (!m_bBufCreated) return 0;
    }
    m_bThreadRuning.store(1);
    if (!isRunning()) start(QThread::TimeCriticalPriority);
    return 1;
}

int BRQRemoteRecordAudioThread::StopThread() {
    m_bThreadRuning.store(0);
    // The worker checks the flag at least every millisecond; an unbounded join is safe.
    wait();
    return 1;
}

int BRQRemoteRecordAudioThread::WirteDataToBuf(char* data, int n) {
    QMutexLocker lock(&m_lockBuf);
    if (!m_bBufCreated) return -1;
    if (data == nullptr || n <= 0) return 0;
    return m_buf.Write(data, n);
}

int BRQRemoteRecordAudioThread::ReadDataFromBuf(void* buffer, int n) {
    QMutexLocker lock(&m_lockBuf);
    if (!m_bBufCreated) return -1;
    if (buffer == nullptr || n <= 0) return 0;
    return m_buf.Read(buffer, n);
}

int BRQRemoteRecordAudioThread::ResetBuf() {
    QMutexLocker lock(&m_lockBuf);
    if (!m_bBufCreated) return -1;
    m_buf.Reset();
    return 1;
}

void BRQRemoteRecordAudioThread::run() {
    {
        QMutexLocker lock(&m_lockBuf);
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
        if (ReadDataFromBuf(block, kBlockSize) == kBlockSize) {
            if (device != nullptr) device->write(block, kBlockSize);
        } else {
            for (int i = 0; i < 10 && Running(); ++i) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    output->stop();
    qCDebug(lcSession) << "RemotePlaybackPlayAudioProcess-----stoped";
}
