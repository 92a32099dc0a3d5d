// QBRQCCircleBuf: the camera session's byte ring of stream frames.
//
// Locks and lifetime: the ring owns its buffer. m_Mutex guards every member and each
// call holds it for its whole run (Read1 alone does not: its caller holds the ring by
// itself); the ring calls out only to its write wake, after m_Mutex is released,
// so it never takes part in a lock order.
// Frames read out are new[] blocks that belong to the caller, or go into the caller's
// buffer (TakeStreamFrameInto, which may grow it while m_Mutex is held). Release() or the
// destructor frees the storage; no other thread may still use the ring then.
// A write wake (set before the ring is shared, owned by the ring's owner and
// outliving the ring) is notified after a stored write that leaves its reader
// something to take, outside m_Mutex; its own lock is a leaf.
#pragma once

#include <QObject>

#include <cstdint>
#include <mutex>
#include <vector>

#include "brqstreamheads.h"

namespace brq {
class WorkerWake;
}

// Byte ring of the camera session.  Every operation holds the ring's mutex
// for its whole run, and writes and reads are all or nothing, so a reader
// never sees half of what a writer stored.
class QBRQCCircleBuf : public QObject {
    Q_OBJECT

public:
    explicit QBRQCCircleBuf(QObject* parent = nullptr);
    ~QBRQCCircleBuf() override;

    // Notified after every write that stored bytes and leaves at least wakeAt bytes stored (a
    // reader that takes blocks of that size is woken when one is there, not for each write);
    // set before other threads see the ring.
    void SetWriteWake(brq::WorkerWake* wake, int wakeAt = 1) {
        m_pWake = wake;
        m_nWakeAt = wakeAt;
    }
    // New storage of size bytes (size > 0), replacing any old content.
    bool Create(int size);
    // Stores n bytes and returns n, or 0 and stores nothing when they do not fit.
    int Write(void* data, int n);
    // Removes the n oldest bytes into data and returns n, or 0 and removes nothing.
    int Read(void* data, int n);
    // Copies the n oldest bytes without removing them; n, or 0.
    int ReadByPeer(void* data, int n);
    unsigned GetStock();
    void Reset();
    void Release();
    // Deletes the ring with its storage and clears the pointer; a null pointer is left alone.
    static void Dispose(QBRQCCircleBuf*& ring);

    // Frame reads: a head, then the payload it announces, in a new[] block
    // the caller frees with delete[].  Null when no whole head is stored;
    // null with the head removed when its payload is empty or not all there.
    char* ReadOneFrame(int& len);
    char* ReadOneFrame1(int& len, stBRQJQ_VIDEO_BUF_HEAD& head);
    char* ReadOneFrame2(int& len, tag_stBRQ_StreamHead& head);
    char* ReadOneFrame3(int& len, tag_stBRQ_AVStreamHead& head);

    // Whole stream frames (BRQ_STREAM_HEAD and the payload it announces), as the video workers
    // take them: the stock bounds the allocation, and a frame not yet whole stays stored.
    // TakeStreamFrame: head and payload in one new[] block the caller frees with delete[]; the
    // total bytes, 0 when no whole frame is stored, -4 when the block cannot be allocated.
    int TakeStreamFrame(char*& block);
    // The same with the head copied out and the payload at the block's start (null for 0 or -4).
    char* TakeStreamFramePayload(int& len, BRQ_STREAM_HEAD& head);
    // The same into the caller's buffer, grown (never shrunk) when the payload needs more room, so
    // a worker that reads every frame into the same buffer allocates only for a larger frame: the
    // payload's length (0 or more), or -1 when no whole frame is stored or the buffer cannot grow
    // (the frame stays stored); queued: the bytes still stored, read in the same locked step.
    int TakeStreamFrameInto(std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued);

    // Read without taking the mutex; the caller holds the ring alone.
    int Read1(void* data, int n);

private:
    int WriteLocked(void* data, int n);
    int ReadLocked(void* data, int n, bool remove);
    char* ReadFrameLocked(int& len, void* head, int headSize, int lengthOffset);
    int TakeStreamFrameLocked(std::vector<char>& payload, BRQ_STREAM_HEAD& head);
    void ReleaseLocked();

    char* m_pBuf = nullptr;
    int m_nSize = 0;
    int m_nStock = 0;
    int m_nReadPos = 0;
    int m_nWritePos = 0;
    std::mutex m_Mutex;
    bool m_bCreated = false;
    brq::WorkerWake* m_pWake = nullptr;
    int m_nWakeAt = 1;
};
