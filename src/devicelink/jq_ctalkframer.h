// Groups the caller's encoded talk sound into the camera's frames (a 32-byte
// media head + payload) per product type, and takes them out of the talk ring
// for sending.
#pragma once

#include <cstdint>
#include <vector>

class JQ_CCircleBuf;

class JQ_CTalkFramer {
public:
    enum {
        kMaxInput = 1024,
        kFrameBufSize = 1056,
        kHeadLen = 32,
        kMaxRingFrame = 1024,  // ring entries announcing more are dropped
    };
    // TalkAudioData results
    enum { kHandled = 1, kTooLong = 2, kBadSize = 3, kNotStarted = 4 };

    JQ_CTalkFramer();
    virtual ~JQ_CTalkFramer();
    JQ_CTalkFramer(const JQ_CTalkFramer&) = delete;
    JQ_CTalkFramer& operator=(const JQ_CTalkFramer&) = delete;

    void Start();  // frame buffer made, count 0
    void Stop();   // frame buffer freed

    // Frames one call's sound into the ring; 1 handled (also when the product
    // or format takes no talk, or the ring is full), 2 too long, 3 bad size,
    // 4 not started.
    int TalkAudioData(const char* data, int len, unsigned long long timestampMs, uint16_t product, int aefmt2,
                      JQ_CCircleBuf& ring);

    // The next frame of the talk ring for channel 3: 1 with the frame, 0 when
    // no complete head waits, -1 when an oversized entry emptied the ring.
    static int TakeFrame(JQ_CCircleBuf& ring, std::vector<uint8_t>& frame);

private:
    uint8_t* m_pTmpTalkBuf = nullptr;
    int m_nTmpBufCount = 0;
};
