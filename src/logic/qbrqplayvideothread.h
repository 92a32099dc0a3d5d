// QBRQPlayVideoThread: a worker thread that owns one camera's live frame ring (each frame a
// BRQ_STREAM_HEAD and its payload) and turns the frames into pictures with the shared decode
// loop (brqdecodeloop.h), announcing every stage by a signal that carries the camera's DID.
//
// Threads and ownership: the owner's thread constructs, starts, stops and destroys the object,
// which lives there (the loop's picture collects run on that thread's event loop); producers
// call AddOneFrame and ResetBuf from any thread; run() takes the frames and emits every signal.
// The camera is not owned and is read only by the constructor.
// Locks: m_lockBuf guards the ring and the ring-ready flag and is the only lock of the class; the
// ring's own mutex and the wake's leaf lock are taken inside it, the loop's locks are leaves, and
// no signal is emitted while it is held. run() reads each frame under it into the loop's frame
// buffer, which grows there for a larger frame. The running flag is atomic. Stop and the destructor
// wait for run() to end before the ring's storage goes: a bounded wait first, then, should run()
// still be inside a receiver, without bound.
#pragma once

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

class QBRQPlayVideoThread : public QThread {
    Q_OBJECT
    // The decode loop's hooks look whether a receiver is connected to a signal.
    template <class>
    friend class brq::DecodeHooks;

public:
    static constexpr int kHeadBytes = static_cast<int>(sizeof(BRQ_STREAM_HEAD));
    // The RGB24 picture bound: H.264 pictures of more pixels get no RGB24 or image signal.
    static constexpr int64_t kMaxRgbPixels = int64_t(1920) * 1080;

    QBRQPlayVideoThread(QString DID, void* camera, QObject* parent = nullptr);
    ~QBRQPlayVideoThread() override;

    bool StartThread();
    int StopThread();
    void PlayVideoProcess();

    // Stores one whole frame: -1 without a ring, -2 when the bytes are not exactly a head and the
    // payload it announces (or that payload could never fit the ring), 0 when the ring lacks room.
    int AddOneFrame(char* frame, int length);
    // The oldest whole frame, head and payload in one new[] block: its length, 0 when none is
    // whole, -1 without a ring, -4 when it cannot be taken.
    int GetAndRemoveOneFrame(char*& frame);
    // The oldest whole frame's payload (moved to the block's start) with its head; null when none.
    char* GetAndRemoveOneFrame(int& payloadLength, BRQ_STREAM_HEAD& head);
    // What run() takes each pass: the oldest whole frame's head, and its payload into the buffer
    // (grown when it needs more room, never shrunk); the payload's length, -1 when no whole frame
    // is stored or there is no ring. queued: the bytes the ring still holds afterwards.
    int TakeOneFrame(std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued);
    int ResetBuf();

    // What the decode loop did (any thread).
    BRQDecodeStats Stats() const { return m_loop.Stats(); }

    // Ring size for a camera series.
    static int RingSizeForSeries(int series);

signals:
    // Direct connections only (brq::ConnectDirect, brqdirectonly.h), down to
    // signal_ReceiveOneQImageNotify: each points into a frame, a picture buffer or a picture the
    // worker fills again once the emission returns. Any other connection fails loudly.
    void signal_ReceiveOneVideoFrameData(QString sDID, const char* pData, int nDataSize, int nDeviceTimeTamp,
                                         int nLocalTimeTamp, int bIsIFrame);
    void signal_ReceiveOneMJPEGImageDataNotify(QString sDID, const char* pImage, int nDataSize, int nTimeTamp);
    void signal_ReceiveOneH264DataFrameNotify(QString sDID, const char* ph264Data, int nDataSize, int nType, int nTime);
    void signal_ReceiveOneYUVDataFrameNotify(QString sDID, const char* yuvData, int nLength, int nWidth, int nHeight,
                                             int nTime);
    void signal_ReceiveOneRGB24DataFrameNotify(QString sDID, const char* rgb24Data, int nLength, int nWidth,
                                               int nHeight, int nTime);
    void signal_ReceiveOneQImageNotify(QString sDID, const QImage* pImage, int nTimeTamp);
    // Declared for hosts; this class emits none of them.
    void signal_Done();
    // Direct connections only, as the image signal above.
    void signal_ReceiveOneMJPEGImageNotify(QString sDID, const QImage* pImage, int nTimeTamp);
    void signal_Test(QString sDID, int time);
    void signal_PlayVideoThreadFinished();
    void signal_VideoRecordFinished();
    void signal_videoStatusChanged(int nStatus);
    void signal_videoRecordStatusChanged(int nStatus);

protected:
    void run() override;
    // Refuses a connection to a direct-only signal not made by brq::ConnectDirect.
    void connectNotify(const QMetaMethod& signal) override;

private:
    bool Running() const { return m_bVideoPlayThreadRuning.load() == 1; }
    void StopAndWait();

    // The wake outlives the ring, which notifies it after every write.
    brq::WorkerWake m_wake;
    QBRQCCircleBuf m_buf;
    QString m_strDID;
    std::atomic<int> m_bVideoPlayThreadRuning{0};
    void* m_pCamera = nullptr;
    bool m_bBufCreated = false;
    std::atomic<int> m_nRunEnds{0};
    int m_nRingSize = 0;
    std::mutex m_lockBuf;
    BRQDecodeLoop m_loop{0};
};
