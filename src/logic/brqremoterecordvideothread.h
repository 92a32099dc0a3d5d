#pragma once

// A stand-alone SD-card playback video worker bound to one camera: a ring of
// whole frames (BRQ_STREAM_HEAD + payload) that a producer fills, and a thread
// that takes them, decodes them and emits each picture.
//
// Threads and ownership: the controlling thread constructs, starts, stops and
// destroys the object; run() is the only reader of the ring and runs the
// decode loop (brqdecodeloop.h); any producer thread may add frames. The
// camera is not owned. The ring lock is the only lock of the class (the
// ring's own mutex and the wake's are taken inside it; the loop's locks are
// leaves); run() reads each frame under it into the loop's frame buffer,
// which grows there for a larger frame. The running flag is atomic. Stop clears the flag, wakes the worker
// and joins run() without a time limit: the worker checks the flag at least
// every pass, so the join returns.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include <QImage>
#include <QString>
#include <QThread>

#include "brqdecodehooks.h"
#include "brqdecodeloop.h"
#include "brqworkerwake.h"
#include "jqp2p_api.h"
#include "qbrqccirclebuf.h"

class BRQRemoteRecordVideoThread : public QThread {
    Q_OBJECT
    // The decode loop's hooks look whether a receiver is connected to a signal.
    template <class>
    friend class brq::DecodeHooks;

public:
    BRQRemoteRecordVideoThread(QString DID, void* camera, QObject* parent = nullptr);
    ~BRQRemoteRecordVideoThread() override;

    bool StartThread();
    int StopThread();
    int AddOneFrame(char* frame, int n);
    char* GetAndRemoveOneFrame(int& length, BRQ_STREAM_HEAD& head);
    int GetAndRemoveOneFrame(char*& block);
    // What run() takes each pass: the oldest whole frame's head, and its payload into the buffer
    // (grown when it needs more room, never shrunk); the payload's length, -1 when no whole frame
    // is stored or there is no ring. queued: the bytes the ring still holds afterwards.
    int TakeOneFrame(std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued);
    int ResetBuf();
    void PlayVideoProcess();

    // Pictures are made only for receivers that ask: fitted into box, or full size for QSize().
    void AskForPictures(const void* receiver, const QSize& box) { m_loop.AskForPictures(receiver, box); }
    void StopPictures(const void* receiver) { m_loop.StopPictures(receiver); }
    // What the decode loop did (any thread).
    BRQDecodeStats Stats() const { return m_loop.Stats(); }

    // Ring size for a camera series.
    static int RingSizeForSeries(int series);

signals:
    void signal_ReceiveOneRemotePlaybackMJPEGImageNotify(QString sDID, const QImage& image, int nTimeTamp);
    // Direct connections only (brq::ConnectDirect, brqdirectonly.h), these four: each points into
    // a frame or a picture buffer the worker fills again once the emission returns. Any other
    // connection fails loudly.
    void signal_ReceiveOneOneRemotePlaybackMJPEGImageDataNotify(QString sDID, const char* pImage, int nDataSize,
                                                                int nTimeTamp);
    void signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify(QString sDID, const char* yuvData, int nLength,
                                                              int nWidth, int nHeight, int nTimeTamp);
    void signal_ReceiveOneOneRemotePlaybackRGB24DataFrameNotify(QString sDID, const char* rgb24Data, int nLength,
                                                                int nWidth, int nHeight, int nTimeTamp);
    void signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify(QString sDID, const char* ph264Data, int nDataSize,
                                                               int nFrameType, int nTimeTamp);
    void signal_ReceiveOneOneRemotePlaybackQImageNotify(QString sDID, const QImage& image, int nTimeTamp);
    void signal_PlayVideoThreadFinished();
    void signal_threadStatusChanged(int nStatus);

protected:
    void run() override;
    // Refuses a connection to a direct-only signal not made by brq::ConnectDirect.
    void connectNotify(const QMetaMethod& signal) override;

private:
    void StopAndJoin();
    bool Running() const { return m_bThreadRuning.load() == 1; }

    QString m_strDID;
    std::atomic<int> m_bThreadRuning{0};
    // run()'s ends, read after each join (brqworkerend.h).
    std::atomic<int> m_nRunEnds{0};
    void* m_pCamera = nullptr;
    bool m_bBufCreated = false;
    std::mutex m_lockBuf;
    QBRQCCircleBuf m_buf;
    brq::WorkerWake m_wake;
    BRQDecodeLoop m_loop;
};
