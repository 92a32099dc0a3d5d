// Media heads, talk ring entries and search answers from a camera.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "jq_ccirclebuf.h"
#include "jq_cdhpacket.h"
#include "jq_cmediaframe.h"
#include "jq_ctalkframer.h"

// Feeds one input to the media parsers in turn: a walk over stream heads, a split of the whole
// buffer, the alarm reader, the talk ring and the search answer parser. They all get the bytes
// behind the first one, and a trap fires when a length disagrees with the buffer or the head.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint16_t products[] = {0x0100, 0x4D01, 0x5803, 0xFFFF};
    // The low two bits pick the product and bit 2 the audio state: a first byte of 6 gives 0x5803
    // with audio started.
    const uint16_t product = products[data[0] & 3];
    const bool audioStarted = data[0] & 4;
    std::vector<uint8_t> buf(data + 1, data + size);

    // a stream of frames as the video and sound threads would read it
    int codec = JQ_CMediaFrame::kCodecUndecided;
    JQ_CMediaFrame::Framing framing;
    size_t at = 0;
    while (buf.size() - at >= sizeof(JQ_AV_HEAD)) {
        const JQ_AV_HEAD h = JQ_CMediaFrame::GetAvHead(buf.data() + at);
        at += sizeof(JQ_AV_HEAD);
        // The framing lives across the loop, so a head is judged against those before it.
        if (!JQ_CMediaFrame::SameStream(framing, h)) break;
        BRQ_STREAM_HEAD video, sound;
        const JQ_CMediaFrame::Action va = JQ_CMediaFrame::VideoHead(h, product, 1234, video);
        const JQ_CMediaFrame::Action aa = JQ_CMediaFrame::AudioHead(h, product, sound);
        if (va == JQ_CMediaFrame::kBrokenStream) break;
        if (va == JQ_CMediaFrame::kReadPayload) {
            // Checked before the step forward, so at never passes the end and the unsigned
            // subtraction in the loop condition cannot wrap.
            if (h.nLen > buf.size() - at) break;
            JQ_CMediaFrame::VideoCodec(codec, h.byType, video);
            if (video.nLen != h.nLen) __builtin_trap();
            at += h.nLen;
        }
        if (aa == JQ_CMediaFrame::kReadPayload) JQ_CMediaFrame::AudioDeliver(sound, audioStarted);
    }

    JQ_AV_HEAD whole;
    const uint8_t* payload = nullptr;
    if (JQ_CMediaFrame::SplitFrame(buf.data(), buf.size(), whole, payload) &&
        payload + whole.nLen > buf.data() + buf.size())
        __builtin_trap();
    int event;
    JQ_CMediaFrame::AlarmEvent(buf.data(), static_cast<int>(buf.size()), event);

    // talk ring contents taken out frame by frame
    JQ_CCircleBuf ring;
    ring.Create(8192);
    ring.Write(buf.data(), static_cast<int>(buf.size() < 8192 ? buf.size() : 8192));
    std::vector<uint8_t> frame;
    for (int i = 0; i < 64 && JQ_CTalkFramer::TakeFrame(ring, frame) == 1; ++i) {}
    ring.Reset();
    // Filled again because TakeFrame has been taking bytes out.
    ring.Write(buf.data(), static_cast<int>(buf.size() < 8192 ? buf.size() : 8192));
    int len;
    delete[] ring.ReadOneFrame(len);

    tag_stSearchResp r;
    JQ_CDhPacket::ParseAnswer(buf.data(), buf.size(), r);
    return 0;
}
