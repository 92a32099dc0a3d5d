#pragma once

// A stand-alone SD-card playback sound worker bound to one camera: a 1 MiB
// ring of 16-bit PCM that a producer fills, and a thread that plays it in
// blocks of 1280 bytes.
//
// Threads and ownership: the controlling thread constructs, starts, stops and
// destroys the object; run() is the only reader of the ring. The camera is not
// owned. The ring lock is the only lock (the ring's own mutex is taken inside
// it); the running flag is atomic. The worker sleeps on m_wake (a leaf lock)
// until a block is in the ring or a stop. Stop clears the flag, wakes the
// worker and joins run() without a time limit.

#include <atomic>
#include <mutex>

#include <QString>
#include <QThread>

#include "brqworkerwake.h"
#include "qbrqccirclebuf.h"

class BRQRemoteRecordAudioThread : public QThread {
public:
    static constexpr int kRingSize = 1048576;
    static constexpr int kBlockSize = 1280;

    BRQRemoteRecordAudioThread(QString DID, void* camera, QObject* parent = nullptr);
    ~BRQRemoteRecordAudioThread() override;

    int StartThread();
    int StopThread();
    int WirteDataToBuf(char* data, int n);
    int ReadDataFromBuf(void* buffer, int n);
    int ResetBuf();

    // Sample rate for a camera series: the X series plays 16 kHz.
    static int SampleRateForSeries(int series);

protected:
    void run() override;

private:
    bool Running() const { return m_bThreadRuning.load() == 1; }

    QString m_strDID;
    std::atomic<int> m_bThreadRuning{0};
    // run()'s ends, read after each join (brqworkerend.h).
    std::atomic<int> m_nRunEnds{0};
    int m_nCameraType = 0xFF;
    void* m_pCamera = nullptr;
    bool m_bBufCreated = false;
    std::mutex m_lockBuf;
    // Declared before the ring, which notifies it.
    brq::WorkerWake m_wake;
    QBRQCCircleBuf m_buf;
};
