/*
 * Turns encoded talk sound into head-plus-payload frames for the talk ring, and takes them out
 * again one at a time. TalkAudioData() picks the framing by product: one frame per call, or three
 * fixed-size blocks gathered across calls in m_pTmpTalkBuf. Start() has to come first, and Stop()
 * discards a group not yet full. The object has no lock of its own, so callers must serialize
 * Start(), Stop() and TalkAudioData().
 */
#include "jq_ctalkframer.h"

#include <cstddef>
#include <cstring>

#include "jq_ccirclebuf.h"
#include "jq_cmediaframe.h"
#include "jq_common.h"
#include "jq_devicestate.h"

namespace {

// Splits the millisecond clock into seconds and a rest: 12345 becomes nSec 12 and nMilliSec 345.
JQ_AV_HEAD TalkHead(uint32_t magic, uint8_t codec, unsigned long long ts, uint32_t len) {
    JQ_AV_HEAD h;
    std::memset(&h, 0, sizeof h);
    h.nMagic = magic;
    h.byType = codec;
    h.byFlag = 1;
    h.nMilliSec = static_cast<uint16_t>(ts % 1000);
    h.nSec = static_cast<uint32_t>(ts / 1000);
    h.nLen = len;
    return h;
}

}  // namespace

JQ_CTalkFramer::JQ_CTalkFramer() = default;

JQ_CTalkFramer::~JQ_CTalkFramer() {
    Stop();
}

void JQ_CTalkFramer::Start() {
    m_nTmpBufCount = 0;
    if (!m_pTmpTalkBuf) m_pTmpTalkBuf = new uint8_t[kFrameBufSize]();
}

void JQ_CTalkFramer::Stop() {
    delete[] m_pTmpTalkBuf;
    m_pTmpTalkBuf = nullptr;
    m_nTmpBufCount = 0;
}

int JQ_CTalkFramer::TalkAudioData(const char* data, int len, unsigned long long ts, uint16_t product, int aefmt2,
                                  JQ_CCircleBuf& ring) {
    if (len > kMaxInput) return kTooLong;
    if (len <= 0 || !data) return kBadSize;
    if (!m_pTmpTalkBuf) return kNotStarted;

    if (product == JQP2P_PRODUCT_L) {
        if (len != 256) return kBadSize;
        uint8_t frame[kHeadLen + 256];
        JQ_CMediaFrame::PutAvHead(frame, TalkHead(0, JQ_AV_AUDIO_TALK_L, ts, 256));
        std::memcpy(frame + kHeadLen, data, 256);
        ring.Write(frame, sizeof frame);  // a full ring drops the frame
        return kHandled;
    }
    if (JQ_IsMSeries(product)) {
        int block;
        uint8_t codec;
        if (aefmt2 == 0) {
            block = 160;
            codec = JQ_AV_AUDIO_G711;
        } else if (aefmt2 == 1) {
            block = 40;
            codec = JQ_AV_AUDIO_G726;
        } else {
            return kHandled;
        }
        // Checked before any block is copied, so a refused call leaves the gathered group as it
        // was.
        if (len % block) return kBadSize;
        for (int off = 0; off < len; off += block) {
            // The head carries the time of the group's first block; its length stays 0 until the
            // third block arrives.
            if (m_nTmpBufCount == 0)
                JQ_CMediaFrame::PutAvHead(m_pTmpTalkBuf, TalkHead(JQ_AV_HEAD_TALK_MAGIC, codec, ts, 0));
            std::memcpy(m_pTmpTalkBuf + kHeadLen + block * m_nTmpBufCount, data + off, static_cast<size_t>(block));
            // With 160-byte blocks, a 320-byte call leaves two waiting and the next 160 bytes
            // complete a frame of 32 + 480 = 512 bytes.
            if (++m_nTmpBufCount == 3) {
                const uint32_t payload = static_cast<uint32_t>(block * 3);
                pub_PutLE32(m_pTmpTalkBuf + offsetof(JQ_AV_HEAD, nLen), payload);
                ring.Write(m_pTmpTalkBuf, kHeadLen + static_cast<int>(payload));
                m_nTmpBufCount = 0;
            }
        }
        return kHandled;
    }
    if (JQ_IsXSeries(product)) {
        if (aefmt2 != 2) return kHandled;
        uint8_t frame[kHeadLen + kMaxInput];
        JQ_CMediaFrame::PutAvHead(frame,
                                  TalkHead(JQ_AV_HEAD_TALK_MAGIC, JQ_AV_AUDIO_AAC, ts, static_cast<uint32_t>(len)));
        std::memcpy(frame + kHeadLen, data, static_cast<size_t>(len));
        ring.Write(frame, kHeadLen + len);
        return kHandled;
    }
    return kHandled;
}

int JQ_CTalkFramer::TakeFrame(JQ_CCircleBuf& ring, std::vector<uint8_t>& frame) {
    // Less than a head and one byte counts as nothing yet, and the ring is left untouched.
    if (ring.GetStock() < kHeadLen + 1) return 0;
    uint8_t head[kHeadLen];
    if (!ring.Read(head, kHeadLen)) return 0;
    const JQ_AV_HEAD h = JQ_CMediaFrame::GetAvHead(head);
    // a 1024-byte frame is a valid one; only longer entries mean a torn ring
    if (h.nLen > kMaxRingFrame) {
        ring.Reset();
        return -1;
    }
    frame.assign(head, head + kHeadLen);
    frame.resize(kHeadLen + h.nLen);
    // The head is already consumed, so a missing payload would leave the next read out of step;
    // the ring is emptied instead.
    if (h.nLen && !ring.Read(frame.data() + kHeadLen, static_cast<int>(h.nLen))) {
        ring.Reset();
        return -1;
    }
    return 1;
}
