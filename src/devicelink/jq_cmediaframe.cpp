/*
 * Translates media heads between wire bytes and structs and tells the reading thread what to do
 * next. A received head goes through GetAvHead and SameStream, then VideoHead or AudioHead, whose
 * Action says whether a payload has to be read. After a video payload VideoCodec fills in the
 * codec, so it must run after VideoHead, which clears the stream head. The framing and codec state
 * belong to the caller and are passed in by reference.
 */
#include "jq_cmediaframe.h"

#include <cstring>

#include "jq_common.h"

// The magic is stored once and not replaced on a mismatch, so a new session needs a fresh Framing.
bool JQ_CMediaFrame::SameStream(Framing& framing, const JQ_AV_HEAD& head) {
    if (!framing.seen) {
        framing.seen = true;
        framing.magic = head.nMagic;
        return true;
    }
    return head.nMagic == framing.magic;
}

// Reads 32 bytes from in without a length check, so the caller must have that many. Going field by
// field keeps it independent of host byte order and alignment.
JQ_AV_HEAD JQ_CMediaFrame::GetAvHead(const uint8_t* in) {
    JQ_AV_HEAD h;
    std::memset(&h, 0, sizeof h);
    h.nMagic = pub_GetLE32(in);
    h.byType = in[4];
    h.byFlag = in[5];
    h.nMilliSec = pub_GetLE16(in + 6);
    h.nSec = pub_GetLE32(in + 8);
    h.nDevice = pub_GetLE32(in + 12);
    h.nLen = pub_GetLE32(in + 16);
    h.byReserved1 = in[20];
    h.bySource = in[21];
    std::memcpy(h.byReserved2, in + 22, 2);
    std::memcpy(h.byDevice, in + 24, 2);
    h.byAudioParam = in[26];
    std::memcpy(h.byReserved3, in + 27, 5);
    return h;
}

void JQ_CMediaFrame::PutAvHead(uint8_t* out, const JQ_AV_HEAD& h) {
    pub_PutLE32(out, h.nMagic);
    out[4] = h.byType;
    out[5] = h.byFlag;
    pub_PutLE16(out + 6, h.nMilliSec);
    pub_PutLE32(out + 8, h.nSec);
    pub_PutLE32(out + 12, h.nDevice);
    pub_PutLE32(out + 16, h.nLen);
    out[20] = h.byReserved1;
    out[21] = h.bySource;
    std::memcpy(out + 22, h.byReserved2, 2);
    std::memcpy(out + 24, h.byDevice, 2);
    out[26] = h.byAudioParam;
    std::memcpy(out + 27, h.byReserved3, 5);
}

void JQ_CMediaFrame::PutStreamHead(uint8_t* out, const BRQ_STREAM_HEAD& h) {
    // Bytes 6, 7, 18 and 19 belong to no field below; clearing first keeps stale memory out of
    // them.
    std::memset(out, 0, sizeof h);
    pub_PutLE32(out, h.nCodec);
    out[4] = h.byFrameType;
    out[5] = h.bySource;
    pub_PutLE32(out + 8, h.nLen);
    pub_PutLE32(out + 12, h.nTimestamp);
    std::memcpy(out + 16, h.byDevice, 2);
    pub_PutLE32(out + 20, h.nDevice);
}

BRQ_STREAM_HEAD JQ_CMediaFrame::GetStreamHead(const uint8_t* in) {
    BRQ_STREAM_HEAD h;
    std::memset(&h, 0, sizeof h);
    h.nCodec = pub_GetLE32(in);
    h.byFrameType = in[4];
    h.bySource = in[5];
    h.nLen = pub_GetLE32(in + 8);
    h.nTimestamp = pub_GetLE32(in + 12);
    std::memcpy(h.byDevice, in + 16, 2);
    h.nDevice = pub_GetLE32(in + 20);
    return h;
}

JQ_CMediaFrame::Action JQ_CMediaFrame::VideoHead(const JQ_AV_HEAD& in, uint16_t product, uint32_t tick,
                                                 BRQ_STREAM_HEAD& out) {
    std::memset(&out, 0, sizeof out);
    if (in.nLen > kMaxVideoLen) return kBrokenStream;
    if (in.nLen == 0) {
        if (product == JQP2P_PRODUCT_L || in.bySource != 1) return kNext;
        // the device's empty playback frame, passed on
        if (in.byType < 2) {
            out.nCodec = JQP2P_CODEC_H264;
            out.byFrameType = in.byType;
        } else {
            out.nCodec = JQP2P_CODEC_MJPEG;
            out.byFrameType = 0;
        }
        out.bySource = 1;
        out.nTimestamp = in.nSec;
        std::memcpy(out.byDevice, in.byDevice, 2);
        out.nDevice = in.nDevice;
        return kDeliverHead;
    }
    if (product == JQP2P_PRODUCT_L) {
        // Milliseconds: nSec 12 with nMilliSec 345 gives 12345, wrapping at 32 bits.
        out.nTimestamp = in.nSec * 1000u + in.nMilliSec;
        out.bySource = 0;
        out.nDevice = 0;
    } else {
        out.bySource = in.bySource;
        out.nDevice = in.nDevice;
        // A non-zero nMilliSec selects the local clock; otherwise nSec is passed on unscaled.
        out.nTimestamp = in.nMilliSec != 0 ? tick : in.nSec;
    }
    out.nLen = in.nLen;
    std::memcpy(out.byDevice, in.byDevice, 2);
    out.byFrameType = in.byType;
    return kReadPayload;
}

// Once decided, the state stays: a JPEG frame on an H.264 channel returns false and does not
// switch the codec.
bool JQ_CMediaFrame::VideoCodec(int& state, uint8_t type, BRQ_STREAM_HEAD& out) {
    if (state == kCodecUndecided) {
        if (type == JQ_AV_FRAME_JPEG)
            state = kCodecMjpeg;
        else if (type == JQ_AV_FRAME_KEY || type == JQ_AV_FRAME_PREDICTED)
            state = kCodecH264;
        else
            return false;
    }
    if (state == kCodecMjpeg) {
        out.nCodec = JQP2P_CODEC_MJPEG;
        out.byFrameType = 0;
        return type == JQ_AV_FRAME_JPEG;
    }
    out.nCodec = JQP2P_CODEC_H264;
    out.byFrameType = type;
    return type == JQ_AV_FRAME_KEY || type == JQ_AV_FRAME_PREDICTED;
}

JQ_CMediaFrame::Action JQ_CMediaFrame::AudioHead(const JQ_AV_HEAD& in, uint16_t product, BRQ_STREAM_HEAD& out) {
    std::memset(&out, 0, sizeof out);
    if (in.nLen > kMaxAudioLen) return kBrokenStream;
    if (in.nLen == 0) return kNext;
    switch (in.byType) {
    case JQ_AV_AUDIO_ADPCM: out.nCodec = JQP2P_CODEC_ADPCM; break;
    case JQ_AV_AUDIO_G726: out.nCodec = JQP2P_CODEC_G726; break;
    case JQ_AV_AUDIO_G711: out.nCodec = JQP2P_CODEC_G711; break;
    case JQ_AV_AUDIO_AAC: out.nCodec = JQP2P_CODEC_AAC; break;
    // An unknown sound type still gets its payload read, which keeps the next head aligned.
    default: out.nCodec = 0; break;
    }
    // A zero parameter is replaced by 2.
    out.byFrameType = in.byAudioParam ? in.byAudioParam : 2;
    out.bySource = in.bySource;
    out.nDevice = in.nDevice;
    out.nLen = in.nLen;
    if (product == JQP2P_PRODUCT_L || in.nMilliSec != 0)
        out.nTimestamp = in.nSec * 1000u + in.nMilliSec;
    else
        out.nTimestamp = in.nSec;
    return kReadPayload;
}

bool JQ_CMediaFrame::AudioDeliver(const BRQ_STREAM_HEAD& head, bool audioStarted) {
    return head.bySource == 1 || audioStarted;
}

bool JQ_CMediaFrame::AlarmEvent(const uint8_t* payload, int len, int& eventType) {
    if (!payload || len != 4) return false;
    eventType = static_cast<int>(pub_GetLE32(payload));
    return true;
}

bool JQ_CMediaFrame::SplitFrame(const uint8_t* buf, size_t n, JQ_AV_HEAD& head, const uint8_t*& payload) {
    if (!buf || n < sizeof(JQ_AV_HEAD)) return false;
    head = GetAvHead(buf);
    // Comparing with the remaining bytes avoids the overflow that adding to nLen could cause. With
    // a 32-byte head and n of 40, nLen may be at most 8; the check above keeps the subtraction
    // from going below zero.
    if (head.nLen > n - sizeof(JQ_AV_HEAD)) return false;
    // Points into buf, so it is valid only as long as that buffer.
    payload = buf + sizeof(JQ_AV_HEAD);
    return true;
}
