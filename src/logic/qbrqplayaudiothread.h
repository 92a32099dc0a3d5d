// QBRQPlayAudioThread: a worker thread that plays one camera's sound. A producer hands each sound
// frame (BRQ_STREAM_HEAD and coded payload) to AddOneAudioFrameData, which decodes it on the
// producer's thread with the camera session's decode step into a 1 MiB ring of 16-bit PCM; the
// worker moves the PCM to the default sound output in blocks of 1280 bytes.
//
// Threads and ownership: the owner's thread constructs, starts, stops and destroys the object and
// creates the decoders; a producer thread calls AddOneAudioFrameData; run() owns the sound output
// (made, used and deleted there). The camera is not owned and is read only by the constructor.
// Locks, outer first: m_lockDecode (the decoders, for a whole frame, and their creation and
// destruction), then m_lockBuf (the ring and the ring-ready flag; the ring's own mutex is taken
// inside it). The worker takes only m_lockBuf. Nothing is called out with a lock held. The running
// flag is atomic; the worker sleeps on m_wake (a leaf lock) until a block is in the ring or a
// stop. Stop and the destructor wait for run() to end: a bounded wait, then without bound; the
// ring and the decoders never go while run() or a frame's decoding may use them.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include <QString>
#include <QThread>

#include "brqworkerwake.h"
#include "qbrqccirclebuf.h"

class AudioManagerTool;

class QBRQPlayAudioThread : public QThread {
    Q_OBJECT

public:
    static constexpr int kRingSize = 1048576;
    static constexpr int kBlockSize = 1280;
    // The largest coded payload of one sound frame taken: seconds of sound of any camera codec.
    static constexpr uint32_t kMaxPayload = 65536;

    QBRQPlayAudioThread(QString DID, void* camera, QObject* parent = nullptr);
    ~QBRQPlayAudioThread() override;

    bool StartThread();
    int StopThread();
    int CreateTheAuidoCodec();
    int DestroyTheAudioCodec();

    // Decodes one frame into the ring: the PCM bytes stored, 0 when the ring lacks room or the
    // codec is not a sound codec (or the decoder gives nothing), -1 without a ring, -2 for a null
    // frame, -3 without the codec's decoder, -4 when the bytes are not a head and the payload it
    // announces or that payload is larger than kMaxPayload.
    int AddOneAudioFrameData(const char* frame, unsigned int length);
    int WirteDataToBuf(void* data, int n);
    int ReadDataFromBuf(void* data, int n);
    int ResetBuf();

    // Output rate for a camera series: 16000 Hz for the X series, else 8000 Hz.
    static int SampleRateForSeries(int series);

    // PCM bytes a frame's payload is decoded into. An AAC payload may carry several ADTS frames,
    // and quiet sound makes them short: room for every frame the payload can hold (each at least
    // kShortestAacFrame bytes, each giving kAacFramePcm bytes) and one more that an earlier
    // payload's last bytes began, at most the ring's size and never less than the session's room.
    // Other codecs as the session.
    static uint64_t PcmRoom(uint32_t codec, uint32_t payloadLen);
    // A 7-byte ADTS head and at least one byte of sound.
    static constexpr uint32_t kShortestAacFrame = 8;
    // 1024 samples of 16-bit mono.
    static constexpr uint64_t kAacFramePcm = 2048;

signals:
    // Declared for hosts; this class does not emit it.
    void signal_audioStatusChanged(int nStatus);

protected:
    void run() override;

private:
    bool Running() const { return m_bThreadRuning.load() == 1; }
    void StopAndWait(unsigned long boundMs);

    QString m_strDID;
    std::atomic<int> m_bThreadRuning{0};
    int m_nCameraType = 0xFF;
    void* m_pCamera = nullptr;
    bool m_bBufCreated = false;
    std::atomic<int> m_nRunEnds{0};
    std::mutex m_lockBuf;
    std::mutex m_lockDecode;
    // Declared before the ring, which notifies it.
    brq::WorkerWake m_wake;
    QBRQCCircleBuf m_buf;
    AudioManagerTool* m_pG726Codec = nullptr;
    AudioManagerTool* m_pADPCMCodec = nullptr;
    AudioManagerTool* m_pG711Codec = nullptr;
    AudioManagerTool* m_pAACCodec = nullptr;
};
