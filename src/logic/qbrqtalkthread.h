// QBRQTalkThread: sends the user's voice to one camera. A QBRQAudioRecorder captures the default
// microphone into a 1 MiB ring of 16-bit PCM; the worker cuts the PCM into blocks of the camera's
// sound codec, encodes each block and hands it to the device link as one talk frame.
//
// Threads and ownership: the owner's thread constructs, starts, stops and destroys the object,
// which lives there; the recorder is owned, made, stopped and deleted on that thread, and its
// blocks reach the capture slot there (a direct connection). run() owns its encoder and buffers
// and calls the device link. The camera is not owned; the worker reads its sound codec once.
// Locks: m_lockBuf guards the ring and the ring-ready flag and is the only lock (the ring's own
// mutex is taken inside it); nothing is called out while it is held. The running flag is atomic;
// the worker sleeps on m_wake (a leaf lock) until the ring is written or a stop.
// Stop and the destructor wait for run() to end, a bounded wait first and then without bound, so
// the ring never goes while the worker may read it.
#pragma once

#include <atomic>
#include <mutex>

#include <QString>
#include <QThread>

#include "brqworkerwake.h"
#include "qbrqccirclebuf.h"

class QBRQAudioRecorder;

class QBRQTalkThread : public QThread {
    Q_OBJECT

public:
    static constexpr int kRingSize = 1048576;
    // Room for one encoded packet (an AAC packet is its 7-byte header and up to 1024 bytes more);
    // a packet above the device link's 1024 bytes per talk frame is not sent.
    static constexpr int kPacketRoom = 2048;
    static constexpr int kMaxTalkFrame = 1024;

    QBRQTalkThread(QString DID, void* camera, QObject* parent = nullptr);
    ~QBRQTalkThread() override;

    bool StartThread();
    int StopThread();
    int StartAudioRecord();
    int StopAudioRecord();
    int WirteDataToBuf(void* data, int n);
    int ReadDataFromBuf(void* data, int n);
    int ResetBuf();

    // Microphone rate: 16000 Hz for AAC and for the X series (the AAC encoder takes 16 kHz), else
    // 8000 Hz.
    static int CaptureRate(int audioCodec, int series);

public slots:
    void slot_AudioRecordReadyReadAudioData(const char* pData, qlonglong nDataSize);

protected:
    void run() override;

private:
    bool Running() const { return m_bThreadRuning.load() == 1; }
    void IdleWait(uint64_t seen);

    QString m_strDID;
    std::atomic<int> m_bThreadRuning{0};
    int m_nCameraType = 0xFF;
    void* m_pCamera = nullptr;
    bool m_bBufCreated = false;
    std::atomic<int> m_nRunEnds{0};
    std::mutex m_lockBuf;
    // Declared before the ring, which notifies it.
    brq::WorkerWake m_wake;
    QBRQCCircleBuf m_buf;
    QBRQAudioRecorder* m_pAudioRecorder = nullptr;
};
