// Microphone capture for talk.

#include "qbrqaudiorecorder.h"

#include <QDebug>
#include <QList>

#include <mutex>

#include "brqlogcategories.h"

// Runs the microphone for talk and passes its PCM blocks on as a signal. Construction makes the
// audio input; startRecording() connects its block signal and starts it, captureDataFromDevice()
// forwards blocks while recording is on, and stopRecording() or the destructor stops and
// disconnects it. Beside the class, a process-wide list collects packets under a mutex that is
// made on first use.
QBRQAudioRecorder::QBRQAudioRecorder(int nSampleRate, QObject* parent) : QObject(parent), m_nSampleRate(nSampleRate) {
    initial();
}

QBRQAudioRecorder::~QBRQAudioRecorder() {
    qCDebug(lcSession) << "析构函数调用：--~QBRQAudioRecorder()";
    stopRecording();
}

int QBRQAudioRecorder::initial() {
    if (m_pAudioInput == nullptr) m_pAudioInput = BRQMakeAudioInput(this);
    return m_pAudioInput != nullptr ? 1 : 0;
}

void QBRQAudioRecorder::startRecording() {
    if (m_pAudioInput == nullptr) {
        m_startResult = BRQInputStart::NoDevice;
        return;
    }
    if (m_bRecording) return;
    // Connected before Start(), and unique, so that a repeated connect cannot deliver a block
    // twice.
    connect(m_pAudioInput, &BRQAudioInput::signal_pcmBlock, this, &QBRQAudioRecorder::captureDataFromDevice,
            Qt::UniqueConnection);
    m_startResult = m_pAudioInput->Start(m_nSampleRate);
    m_bRecording = m_startResult == BRQInputStart::Started;
    if (!m_bRecording) {
        qCWarning(lcSession) << "QBRQAudioRecorder: the sound input cannot start at" << m_nSampleRate << "Hz";
        disconnect(m_pAudioInput, nullptr, this, nullptr);
    }
}

void QBRQAudioRecorder::stopRecording() {
    if (m_pAudioInput == nullptr) return;
    // The input emits nothing after its stop, so no event loop has to run here: a nested one
    // could deliver queued calls to a camera that is being torn down.
    m_pAudioInput->Stop();
    disconnect(m_pAudioInput, nullptr, this, nullptr);
    m_bRecording = false;
}

void QBRQAudioRecorder::captureDataFromDevice(const char* pData, qint64 nDataSize) {
    // A block that arrives while m_bRecording is false, such as one emitted inside Start() before
    // it returns, is dropped.
    if (!m_bRecording || pData == nullptr || nDataSize <= 0) return;
    emit signal_readyReadAudioData(pData, nDataSize);
}

void QBRQAudioRecorder::audioNotify() {}

namespace {
QList<QByteArray> dataList;
std::mutex* mutex = nullptr;
std::mutex g_queueInitLock;
}  // namespace

void packet_queue_init() {
    // Makes the check and the creation one step, so concurrent first callers end up sharing one
    // mutex.
    std::lock_guard<std::mutex> hold(g_queueInitLock);
    if (mutex == nullptr) mutex = new std::mutex;
}

void packet_queue_put(QByteArray data) {
    packet_queue_init();
    std::lock_guard<std::mutex> hold(*mutex);
    dataList.append(std::move(data));
}
