// The camera's media heads (JQ_AV_HEAD) turned into the stream heads handed
// to the stream callback, and the alarm notices. Pure steps of the media
// threads: the thread reads, these decide.
#pragma once

#include <cstddef>
#include <cstdint>

#include "jqp2p_api.h"

class JQ_CMediaFrame {
public:
    enum {
        kMaxVideoLen = 0x60000,  // a longer video frame: the stream is broken
        kMaxAudioLen = 2048,     // a longer sound frame: the stream is broken
    };
    // video codec state of a channel, undecided at each start of live video
    enum { kCodecMjpeg = 0, kCodecH264 = 1, kCodecUndecided = 2 };

    enum Action {
        kBrokenStream,  // the head cannot be right: the session is closed and made anew
        kNext,          // nothing to read or deliver: next head
        kDeliverHead,   // deliver the 24-byte head alone (empty playback frame)
        kReadPayload,   // read the payload, then decide
    };

    // What a channel's heads of one session have in common: the magic of the
    // first one. A head that comes with another has lost the stream's framing
    // (a length before it was wrong).
    struct Framing {
        bool seen = false;
        uint32_t magic = 0;
    };
    // Whether the head belongs to the stream; the first one always does.
    static bool SameStream(Framing& framing, const JQ_AV_HEAD& head);

    static JQ_AV_HEAD GetAvHead(const uint8_t* in);
    static void PutAvHead(uint8_t* out, const JQ_AV_HEAD& h);
    static void PutStreamHead(uint8_t* out, const BRQ_STREAM_HEAD& h);
    static BRQ_STREAM_HEAD GetStreamHead(const uint8_t* in);

    // Video head to stream head; `tick` is the local clock in ms at reception.
    static Action VideoHead(const JQ_AV_HEAD& in, uint16_t product, uint32_t tick, BRQ_STREAM_HEAD& out);
    // After the payload was read: settles the codec and says whether to deliver.
    static bool VideoCodec(int& codecState, uint8_t deviceFrameType, BRQ_STREAM_HEAD& out);

    static Action AudioHead(const JQ_AV_HEAD& in, uint16_t product, BRQ_STREAM_HEAD& out);
    // live sound only once its start was requested; playback sound always
    static bool AudioDeliver(const BRQ_STREAM_HEAD& head, bool audioStarted);

    // An alarm notice payload: true with the event type for a 4-byte payload.
    static bool AlarmEvent(const uint8_t* payload, int len, int& eventType);

    // One received frame (head + payload) as a whole: false when it is shorter
    // than its head or than the length the head announces.
    static bool SplitFrame(const uint8_t* buf, size_t n, JQ_AV_HEAD& head, const uint8_t*& payload);
};
