/*
 * Opens a stream, then pulls packets on a second thread and repacks them into one shared buffer
 * for the callback. OpenUrl sets up the context, stream indexes and buffer before the thread
 * starts, and from then on ReadLoop and Deliver use them without a lock. That holds because
 * CloseUrl joins the thread before it releases anything. Atomic flags carry the stop request
 * across: m_running ends the loop, and m_closing makes Interrupt break off a blocked libavformat
 * call.
 */
#include "rtspreader.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/mathematics.h>
}

#include "mp4pub.h"

namespace {

const uint32_t kOpenTimeoutMs = 5000;
const unsigned kRetryPauseMs = 500;
const uint32_t kCodecMjpeg = 1;
const uint32_t kCodecH264 = 2;
const uint32_t kCodecAac = 259;
const uint32_t kCodecData = 512;
const uint8_t kAacFrameType = 14;

void PutLe32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// The position in the table is the ADTS frequency index, so the order matters: 48000 gives 3.
// Index 11 stands for 8000 Hz and is also the result for a rate not listed.
int SamplingFrequencyIndex(int rate) {
    static const int rates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025};
    for (int i = 0; i < int(sizeof rates / sizeof rates[0]); ++i)
        if (rates[i] == rate) return i;
    if (rate == 7350) return 12;
    return 11;
}

}  // namespace

RtspReader::RtspReader(RTSP_FRAME_CALLBACK callback, void* user) : m_callback(callback), m_user(user) {}

RtspReader::~RtspReader() {
    CloseUrl();
}

void RtspReader::MakeHead(uint8_t* out, uint32_t codec, uint8_t frameType, uint32_t length, uint32_t timestampMs) {
    // Bytes 6, 7 and 16 to 23 are not written afterwards and must read as zero.
    memset(out, 0, kHeadSize);
    PutLe32(out, codec);
    out[4] = frameType;
    out[5] = 0;  // live
    PutLe32(out + 8, length);
    PutLe32(out + 12, timestampMs);
}

// The frame length counts the 7 header bytes and is split over three bytes as 2, 8 and 3 bits.
// With a 200-byte payload it is 207: out[3] gets 0x40, out[4] gets 25 and out[5] gets (7 << 5) +
// 0x1F = 0xFF. The caller keeps the length within 13 bits, or its top part would spill into the
// channel bits.
void RtspReader::MakeAdtsHeader(uint8_t* out, int sampleRate, unsigned payloadLen) {
    unsigned len = payloadLen + 7;
    out[0] = 0xFF;
    out[1] = 0xF9;
    out[2] = uint8_t(0x40 | (SamplingFrequencyIndex(sampleRate) << 2));  // AAC-LC
    out[3] = uint8_t(0x40 + (len >> 11));                                // mono
    out[4] = uint8_t((len >> 3) & 0xFF);
    out[5] = uint8_t(((len & 7) << 5) + 0x1F);
    out[6] = 0xFC;
}

int RtspReader::Interrupt(void* arg) {
    RtspReader* self = static_cast<RtspReader*>(arg);
    if (self->m_closing) return 1;
    // Limits only the opening; later reads are broken off for m_closing alone. The unsigned
    // difference survives the wrap of the tick count: from 4294967000 to 1000 is 1296 ms.
    return !self->m_streamsFound && mp4pub_GetTickCount() - self->m_openStartMs > kOpenTimeoutMs;
}

int RtspReader::OpenUrl(const char* url) {
    // Checked before CloseUrl, so a rejected URL leaves a running stream alone.
    if (!url || !url[0] || strlen(url) >= kUrlSize) return -1;  // the URL buffer holds 255 bytes
    CloseUrl();
    strcpy(m_url, url);
    m_context = avformat_alloc_context();
    if (!m_context) return -2;
    // CloseUrl has just set this; left true, it would make Interrupt abort the open at once.
    m_closing = false;
    m_streamsFound = false;
    m_openStartMs = mp4pub_GetTickCount();
    m_context->interrupt_callback.callback = Interrupt;
    m_context->interrupt_callback.opaque = this;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "timeout", "5000000", 0);
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    av_dict_set(&options, "user_agent", "PlovakCompany", 0);
    int r = avformat_open_input(&m_context, m_url, nullptr, &options);
    av_dict_free(&options);
    if (r < 0) {
        m_context = nullptr;  // freed by avformat_open_input
        return -2;
    }
    m_streamsFound = true;
    // An index of -1 matches no packet; a later stream of the same kind replaces the earlier one.
    m_videoStream = m_audioStream = m_dataStream = -1;
    for (unsigned i = 0; i < m_context->nb_streams; ++i) {
        switch (m_context->streams[i]->codecpar->codec_type) {
        case AVMEDIA_TYPE_VIDEO: m_videoStream = int(i); break;
        case AVMEDIA_TYPE_AUDIO: m_audioStream = int(i); break;
        case AVMEDIA_TYPE_DATA: m_dataStream = int(i); break;
        default: break;
        }
    }
    m_frame = static_cast<uint8_t*>(av_malloc(kFrameBufferSize));
    if (!m_frame) {
        avformat_close_input(&m_context);
        return -2;
    }
    // Must be set before the thread exists, or ReadLoop could find it false and end at once.
    m_running = true;
    if (mp4pub_CreateThread(&m_thread, ThreadMain, this, true) != 0) {
        m_running = false;
        av_freep(&m_frame);
        avformat_close_input(&m_context);
        return -2;
    }
    m_threadStarted = true;
    return 0;
}

int RtspReader::CloseUrl() {
    m_running = false;
    m_closing = true;  // also breaks a read that waits on the network
    if (m_threadStarted) {
        // Waits for a callback in progress too, so the callback must not call CloseUrl on its own
        // reader.
        pthread_join(m_thread, nullptr);
        m_threadStarted = false;
    }
    if (m_context) avformat_close_input(&m_context);
    av_freep(&m_frame);
    return 0;
}

void* RtspReader::ThreadMain(void* arg) {
    static_cast<RtspReader*>(arg)->ReadLoop();
    return nullptr;
}

void RtspReader::ReadLoop() {
    AVPacket* pkt = av_packet_alloc();
    if (!pkt) return;
    while (m_running) {
        if (av_read_frame(m_context, pkt) < 0) {
            // End of stream or an error: wait and try again, in short steps so a close
            // does not wait for the whole pause.
            for (unsigned waited = 0; waited < kRetryPauseMs && m_running; waited += 50) mp4pub_Sleep(50);
            continue;
        }
        Deliver(pkt);
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
}

void RtspReader::Deliver(const AVPacket* pkt) {
    if (!m_callback || !pkt->data || pkt->size <= 0) return;
    AVStream* st = m_context->streams[pkt->stream_index];
    uint32_t ms = pkt->pts == AV_NOPTS_VALUE ? 0 : uint32_t(av_rescale_q(pkt->pts, st->time_base, AVRational{1, 1000}));
    const unsigned room = kFrameBufferSize - kHeadSize;
    uint8_t* payload = m_frame + kHeadSize;
    unsigned size = unsigned(pkt->size);
    unsigned len;
    if (pkt->stream_index == m_videoStream) {
        AVCodecID id = st->codecpar->codec_id;
        uint32_t codec = id == AV_CODEC_ID_MJPEG ? kCodecMjpeg : id == AV_CODEC_ID_H264 ? kCodecH264 : 0;
        bool key = (pkt->flags & AV_PKT_FLAG_KEY) != 0;
        unsigned extra = key && st->codecpar->extradata_size > 0 ? unsigned(st->codecpar->extradata_size) : 0;
        // size is tested first so that room - size cannot wrap below zero.
        if (size > room || extra > room - size) return;  // does not fit the frame buffer
        if (extra) memcpy(payload, st->codecpar->extradata, extra);
        memcpy(payload + extra, pkt->data, size);
        len = extra + size;
        MakeHead(m_frame, codec, key ? 0 : 1, len, ms);
    } else if (pkt->stream_index == m_audioStream) {
        if (st->codecpar->codec_id != AV_CODEC_ID_AAC) return;
        // The largest payload that passes is 8191 - 7 = 8184 bytes.
        if (size + 7 > 0x1FFF || size + 7 > room) return;  // the ADTS length field has 13 bits
        MakeAdtsHeader(payload, st->codecpar->sample_rate, size);
        memcpy(payload + 7, pkt->data, size);
        len = size + 7;
        MakeHead(m_frame, kCodecAac, kAacFrameType, len, ms);
    } else if (pkt->stream_index == m_dataStream) {
        if (size >= 3 && memcmp(pkt->data, "kee", 3) == 0) return;  // keep-alive notes
        if (size > room) return;
        memcpy(payload, pkt->data, size);
        len = size;
        MakeHead(m_frame, kCodecData, 0, len, ms);
    } else {
        return;
    }
    m_callback(reinterpret_cast<char*>(m_frame), kHeadSize + len, m_user);
}
