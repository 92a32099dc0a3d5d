// The talk worker: microphone PCM in a ring of its own, encoded and sent frame by frame.
#include "qbrqtalkthread.h"

#include <QByteArray>
#include <QDebug>

#include <limits>
#include <vector>

#include "brqaudiorules.h"
#include "brqcomfuncore.h"
#include "brqlogcategories.h"
#include "brqworkerend.h"
#include "jqaudio.h"
#include "jqp2p_api.h"
#include "qbrqaudiorecorder.h"
#include "qbrqcamera.h"

namespace {

constexpr unsigned long kStopWaitMs = 10;

}  // namespace

int QBRQTalkThread::CaptureRate(int audioCodec, int series) {
    return audioCodec == JQP2P_CODEC_AAC ? 16000 : brq::SoundSampleRate(series);
}

QBRQTalkThread::QBRQTalkThread(QString DID, void* camera, QObject* parent)
    : QThread(parent), m_strDID(std::move(DID)), m_pCamera(camera), m_buf(nullptr) {
    m_buf.SetWriteWake(&m_wake);
    if (m_pCamera != nullptr) {
        m_nCameraType = static_cast<QBRQCamera*>(m_pCamera)->GetCameraType();
        m_bBufCreated = m_buf.Create(kRingSize);
    }
}

QBRQTalkThread::~QBRQTalkThread() {
    StopThread();
    {
        std::lock_guard<std::mutex> lock(m_lockBuf);
        if (m_bBufCreated) m_buf.Release();
        m_bBufCreated = false;
    }
    m_pCamera = nullptr;
}

bool QBRQTalkThread::StartThread() {
    {
        std::lock_guard<std::mutex> lock(m_lockBuf);
        if (!m_bBufCreated) return false;
    }
    m_bThreadRuning.store(1);
    if (!isRunning()) {
        start();
        StartAudioRecord();
    }
    return true;
}

int QBRQTalkThread::StopThread() {
    m_bThreadRuning.store(0);
    m_wake.Notify();
    StopAudioRecord();
    brq::WaitForRunEnd(*this, kStopWaitMs, m_nRunEnds, "QBRQTalkThread", m_strDID);
    return 1;
}

int QBRQTalkThread::StartAudioRecord() {
    if (m_pAudioRecorder != nullptr) return 0;
    const int codec = m_pCamera != nullptr ? static_cast<QBRQCamera*>(m_pCamera)->GetAudioStreamType() : 0;
    m_pAudioRecorder = new QBRQAudioRecorder(CaptureRate(codec, m_nCameraType), nullptr);
    connect(m_pAudioRecorder, &QBRQAudioRecorder::signal_readyReadAudioData, this,
            &QBRQTalkThread::slot_AudioRecordReadyReadAudioData);
    m_pAudioRecorder->startRecording();
    return 1;
}

int QBRQTalkThread::StopAudioRecord() {
    if (m_pAudioRecorder == nullptr) return 0;
    QBRQAudioRecorder* recorder = m_pAudioRecorder;
    m_pAudioRecorder = nullptr;
    recorder->stopRecording();
    recorder->disconnect();
    delete recorder;
    return 1;
}

int QBRQTalkThread::WirteDataToBuf(void* data, int n) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return -1;
    if (data == nullptr || n <= 0) return 0;
    return m_buf.Write(data, n);
}

int QBRQTalkThread::ReadDataFromBuf(void* data, int n) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return -1;
    if (data == nullptr || n <= 0) return 0;
    return m_buf.Read(data, n);
}

int QBRQTalkThread::ResetBuf() {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return -1;
    m_buf.Reset();
    return 1;
}

void QBRQTalkThread::slot_AudioRecordReadyReadAudioData(const char* pData, qlonglong nDataSize) {
    {
        std::lock_guard<std::mutex> lock(m_lockBuf);
        if (!m_bBufCreated) return;
    }
    qCDebug(lcSession) << "QBRQTalkThread::slot_AudioRecordReadyReadAudioData datasize= " << nDataSize;
    if (pData == nullptr || nDataSize <= 0 || nDataSize > std::numeric_limits<int>::max()) return;
    // A backlog the worker cannot take goes with this block: talk goes on from the newest sound.
    if (WirteDataToBuf(const_cast<char*>(pData), static_cast<int>(nDataSize)) == 0) ResetBuf();
}

void QBRQTalkThread::IdleWait(uint64_t seen) {
    // Writes and stops wake the worker; the bound is only a safety net.
    if (Running()) m_wake.WaitAfter(seen, 500);
}

void QBRQTalkThread::run() {
    const brq::RunEnd end(m_nRunEnds);
    {
        std::lock_guard<std::mutex> lock(m_lockBuf);
        if (!m_bBufCreated || m_pCamera == nullptr) return;
    }
    const int audioCodec = static_cast<QBRQCamera*>(m_pCamera)->GetAudioStreamType();
    const brq::TalkCodec codec = brq::TalkCodecOf(audioCodec);
    AudioManagerTool* encoder = nullptr;
    if (codec.encoderKind != 0) JQAudio_Create(codec.encoderKind, &encoder);
    std::vector<char> block(static_cast<size_t>(codec.blockBytes) + 1, 0);
    std::vector<char> packet(kPacketRoom, 0);
    const QByteArray did = m_strDID.toUtf8();
    while (Running()) {
        // Read before looking into the ring, so a write meanwhile ends the wait at once.
        const uint64_t seen = m_wake.Seq();
        if (codec.blockBytes == 0) {
            // No encoder for the camera's codec: nothing is sent until the stop.
            IdleWait(seen);
            continue;
        }
        if (ReadDataFromBuf(block.data(), codec.blockBytes) != codec.blockBytes) {
            IdleWait(seen);
            continue;
        }
        if (encoder == nullptr) continue;
        const bool adpcm = codec.encoderKind == JQAUDIO_ADPCM;
        int64_t stamp = adpcm ? BRQComFunCore::GetSystemCurrentTime() : 0;
        // The room goes in afresh for every packet: an encoder must not write past the buffer.
        unsigned packetLen = static_cast<unsigned>(packet.size());
        const int r = JQAudio_Encode(encoder, block.data(), codec.blockBytes, packet.data(), &packetLen);
        if (!adpcm) stamp = BRQComFunCore::GetSystemCurrentTime();
        // The AAC encoder reports 1 with no packet while it gathers two blocks.
        if (r < 1 || packetLen == 0) continue;
        if (packetLen > static_cast<unsigned>(kMaxTalkFrame)) {
            qCWarning(lcSession) << "QBRQTalkThread: a talk packet of" << packetLen
                                 << "bytes is too long to send, dropped";
            continue;
        }
        // A refusal of the link (talk not granted, no channel) drops this frame only.
        JQP2P_SendTalkData(did.constData(), packet.data(), static_cast<int>(packetLen),
                           static_cast<unsigned long long>(stamp));
    }
    if (encoder != nullptr) JQAudio_Destroy(&encoder);
}
