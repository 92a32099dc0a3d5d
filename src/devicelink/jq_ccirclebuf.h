// Locked byte ring of the device link (command queue, sound, talk and video
// rings). Writes and reads are all-or-nothing.
#pragma once

#include <cstdint>

#include "jq_mutex.h"

// kept in front of each frame by the playback store
struct stJQ_VIDEO_BUF_HEAD {
    uint32_t head;  // 0x00FF00FF
    uint32_t timestamp;
    uint32_t reserved0;
    uint32_t len;
    uint8_t type;
    uint8_t reserved1[3];
};
static_assert(sizeof(stJQ_VIDEO_BUF_HEAD) == 20, "stJQ_VIDEO_BUF_HEAD size");

#define JQ_VIDEO_BUF_HEAD_MAGIC 0x00FF00FFu

class JQ_CCircleBuf {
public:
    JQ_CCircleBuf();
    virtual ~JQ_CCircleBuf();
    JQ_CCircleBuf(const JQ_CCircleBuf&) = delete;
    JQ_CCircleBuf& operator=(const JQ_CCircleBuf&) = delete;

    int Create(int size);  // 1, or 0 when size <= 0 or no memory
    void Release();
    int Write(const void* data, int n);  // n, or 0 when it does not fit
    int Read(void* dst, int n);          // n, or 0 when fewer are stored
    // One stored frame (stJQ_VIDEO_BUF_HEAD + payload): a new[] buffer with the
    // payload, or null with len 0 when the ring is empty or the frame incomplete.
    char* ReadOneFrame(int& len);
    char* ReadOneFrame1(int& len, stJQ_VIDEO_BUF_HEAD& head);
    int GetStock();
    int GetSize();
    void Reset();

private:
    int Read1(void* dst, int n);  // caller holds the lock
    int Peek1(void* dst, int n);  // caller holds the lock

    char* m_pBuf = nullptr;
    int m_nSize = 0;
    int m_nStock = 0;
    int m_nReadPos = 0;
    int m_nWritePos = 0;
    JQ_Mutex m_Mutex;
};
