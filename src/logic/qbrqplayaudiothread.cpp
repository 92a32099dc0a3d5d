// The sound playback worker with a PCM ring of its own.
#include "qbrqplayaudiothread.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <memory>

#include "brqaudiodevice.h"
#include "brqaudiorules.h"
#include "brqlogcategories.h"
#include "brqworkerend.h"
#include "jqaudio.h"
#include "qbrqcamera.h"

namespace {

constexpr unsigned long kStopWaitMs = 10;
// Writes and stops wake the worker; the bound is only a safety net.
constexpr int64_t kIdleWaitMs = 500;

}  // namespace

int QBRQPlayAudioThread::SampleRateForSeries(int series) {
    return brq::SoundSampleRate(series);
}

uint64_t QBRQPlayAudioThread::PcmRoom(uint32_t codec, uint32_t payloadLen) {
    const uint64_t session = BRQPcmBufferSize(codec, payloadLen);
    if (codec != JQP2P_CODEC_AAC) return session;
    // An 800-byte payload gives 800 / 8 + 1 = 101 frames, or 206848 bytes. From 4088 bytes on, the
    // 512 or more frames reach kRingSize and the cap takes over.
    const uint64_t frames = payloadLen / kShortestAacFrame + 1;
    // More than the ring holds could never be stored.
    return std::max(session, std::min<uint64_t>(frames * kAacFramePcm, kRingSize));
}

QBRQPlayAudioThread::QBRQPlayAudioThread(QString DID, void* camera, QObject* parent)
    : QThread(parent), m_strDID(std::move(DID)), m_pCamera(camera), m_buf(nullptr) {
    m_buf.SetWriteWake(&m_wake, kBlockSize);
    // Without a camera no ring is made: StartThread then returns false and the data calls return
    // -1. The series is read here once, so run() does not need the camera.
    if (m_pCamera != nullptr) {
        m_nCameraType = static_cast<QBRQCamera*>(m_pCamera)->GetCameraType();
        m_bBufCreated = m_buf.Create(kRingSize);
    }
}

QBRQPlayAudioThread::~QBRQPlayAudioThread() {
    StopAndWait(kStopWaitMs);
    {
        std::lock_guard<std::mutex> lock(m_lockBuf);
        if (m_bBufCreated) m_buf.Release();
        m_bBufCreated = false;
    }
    m_pCamera = nullptr;
    DestroyTheAudioCodec();
}

void QBRQPlayAudioThread::StopAndWait(unsigned long boundMs) {
    // The flag falls before the wake, so the woken worker sees it. The other way round it could
    // find itself still running and sleep again for up to kIdleWaitMs.
    m_bThreadRuning.store(0);
    m_wake.Notify();
    brq::WaitForRunEnd(*this, boundMs, m_nRunEnds, "QBRQPlayAudioThread", m_strDID);
}

bool QBRQPlayAudioThread::StartThread() {
    {
        std::lock_guard<std::mutex> lock(m_lockBuf);
        if (!m_bBufCreated) return false;
    }
    // Set before start(), since the loop in run() ends at once when the flag is not 1. A thread
    // that already runs is not started again, and the result is still true.
    m_bThreadRuning.store(1);
    if (!isRunning()) start();
    return true;
}

int QBRQPlayAudioThread::StopThread() {
    StopAndWait(kStopWaitMs);
    return 1;
}

int QBRQPlayAudioThread::CreateTheAuidoCodec() {
    std::lock_guard<std::mutex> lock(m_lockDecode);
    // Makes only the decoders that are missing, so a second call keeps those in use. The result is
    // 1 in any case; a decoder still null shows later as -3 from AddOneAudioFrameData.
    if (m_pG726Codec == nullptr) JQAudio_Create(JQAUDIO_G726, &m_pG726Codec);
    if (m_pADPCMCodec == nullptr) JQAudio_Create(JQAUDIO_ADPCM, &m_pADPCMCodec);
    if (m_pG711Codec == nullptr) JQAudio_Create(JQAUDIO_G711A, &m_pG711Codec);
    if (m_pAACCodec == nullptr) JQAudio_Create(JQAUDIO_AAC, &m_pAACCodec);
    return 1;
}

int QBRQPlayAudioThread::DestroyTheAudioCodec() {
    // Waits here for a frame being decoded. The pointers end null so that CreateTheAuidoCodec can
    // make new decoders.
    std::lock_guard<std::mutex> lock(m_lockDecode);
    for (AudioManagerTool** codec : {&m_pG726Codec, &m_pG711Codec, &m_pADPCMCodec, &m_pAACCodec}) {
        if (*codec != nullptr) JQAudio_Destroy(codec);
        *codec = nullptr;
    }
    return 1;
}

int QBRQPlayAudioThread::AddOneAudioFrameData(const char* frame, unsigned int length) {
    std::lock_guard<std::mutex> lock(m_lockDecode);
    {
        // Held only for this check: the write callback below takes m_lockBuf itself, and one
        // thread must not lock a std::mutex twice.
        std::lock_guard<std::mutex> ring(m_lockBuf);
        if (!m_bBufCreated) return -1;
    }
    if (frame == nullptr) return -2;
    BRQ_STREAM_HEAD head;
    if (length < sizeof(head)) return -4;
    std::memcpy(&head, frame, sizeof(head));
    AudioManagerTool* decoder = nullptr;
    // An unknown codec returns 0 before its length is looked at, and a bad length gives -4 even
    // when the decoder is missing.
    switch (head.nCodec) {
    case JQP2P_CODEC_ADPCM: decoder = m_pADPCMCodec; break;
    case JQP2P_CODEC_G726: decoder = m_pG726Codec; break;
    case JQP2P_CODEC_G711: decoder = m_pG711Codec; break;
    case JQP2P_CODEC_AAC: decoder = m_pAACCodec; break;
    default: return 0;
    }
    // The head's length is believed only as far as the bytes given go.
    if (head.nLen > kMaxPayload || static_cast<uint64_t>(head.nLen) + sizeof(head) > length) return -4;
    if (decoder == nullptr) return -3;
    return BRQDecodeSoundFrame(
        decoder, head.nCodec, frame, length,
        [this](const char* pcm, int n) { return WirteDataToBuf(const_cast<char*>(pcm), n); }, &PcmRoom);
}

int QBRQPlayAudioThread::WirteDataToBuf(void* data, int n) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return -1;
    if (data == nullptr || n <= 0) return 0;
    return m_buf.Write(data, n);
}

int QBRQPlayAudioThread::ReadDataFromBuf(void* data, int n) {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return -1;
    if (data == nullptr || n <= 0) return 0;
    return m_buf.Read(data, n);
}

int QBRQPlayAudioThread::ResetBuf() {
    std::lock_guard<std::mutex> lock(m_lockBuf);
    if (!m_bBufCreated) return -1;
    m_buf.Reset();
    return 1;
}

void QBRQPlayAudioThread::run() {
    // Declared first, so it is destroyed last, after the output and the block.
    const brq::RunEnd end(m_nRunEnds);
    {
        std::lock_guard<std::mutex> lock(m_lockBuf);
        if (!m_bBufCreated) {
            m_bThreadRuning.store(0);
            return;
        }
    }
    std::unique_ptr<BRQAudioOutput> output = BRQMakeAudioOutput();
    qCDebug(lcSession) << "RemotePlaybackPlayAudioProcess()---play begin!";
    // Tried once per run: a device that fails to open is not tried again until run() starts anew.
    const bool playing = output != nullptr && output->Open(SampleRateForSeries(m_nCameraType));
    // Without a device the ring is still drained, so that it never stays full.
    if (!playing)
        qCWarning(lcSession) << "QBRQPlayAudioThread: no sound output, the sound is discarded, did=" << m_strDID;
    std::unique_ptr<char[]> block(new char[kBlockSize]);
    while (Running()) {
        // Read before looking into the ring, so a write meanwhile ends the wait at once.
        const uint64_t seen = m_wake.Seq();
        // Takes full blocks only: 3000 stored bytes give two blocks and leave 440 until more
        // arrives. A block is 640 samples, 40 ms of mono sound at 16000 Hz.
        if (ReadDataFromBuf(block.get(), kBlockSize) == kBlockSize) {
            // What the device does not take now is dropped: its own buffer paces the sound.
            if (playing) output->Write(block.get(), kBlockSize);
            // Skips the wait while blocks are left, but goes through Running(), so a stop does not
            // have to wait for the ring to empty.
            continue;
        }
        m_wake.WaitAfter(seen, kIdleWaitMs);
    }
    if (output != nullptr) output->Close();
    block.reset();
    qCDebug(lcSession) << "QBRQPlayAudioThread::run()-----stoped did=" << m_strDID;
    output.reset();
}
