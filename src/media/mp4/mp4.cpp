#include "mp4.h"

#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/mem.h>
}

#include "h264sps.h"

namespace {

const AVRational kTimeBase = {1, 90000};
const int64_t kTicksPerMs = 90;

// Written as fragments of at most a second, each flushed to the file as it ends: a file whose
// writer dies before the trailer (a killed program, a full disk) still plays up to its last
// fragment. The cost is a small box per fragment (about 0.1 % of a 1 Mbit/s stream).
int WriteFragmentedHeader(AVFormatContext* context) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    av_dict_set(&options, "frag_duration", "1000000", 0);
    context->flush_packets = 1;
    const int r = avformat_write_header(context, &options);
    av_dict_free(&options);
    return r;
}

// Position of the next start code at or after pos (its leading zero byte included when
// it is a four-byte one), and the offset of its NAL header in *header; -1 when none.
int FindStartCode(const uint8_t* p, int len, int pos, int* header) {
    for (int i = pos; i + 3 <= len; ++i) {
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1) {
            *header = i + 3;
            return (i > pos && p[i - 1] == 0) ? i - 1 : i;
        }
    }
    return -1;
}

}  // namespace

MP4::MP4() : m_codec(AV_CODEC_ID_H264) {
    m_packet = av_packet_alloc();
}

MP4::~MP4() {
    // Destroying does not finish a file; an open output is only released.
    FreeContext();
    av_packet_free(&m_packet);
}

void MP4::FreeContext() {
    if (m_context) {
        if (m_context->pb) avio_closep(&m_context->pb);
        avformat_free_context(m_context);
    }
    m_context = nullptr;
    m_stream = nullptr;
    m_started = false;
}

bool MP4::Prepare() {
    const AVOutputFormat* format = nullptr;
    // JPEG always goes into a MOV container, whatever the name says.
    if (m_codec == AV_CODEC_ID_MJPEG) format = av_guess_format("mov", nullptr, nullptr);
    if (avformat_alloc_output_context2(&m_context, format, nullptr, m_path.c_str()) < 0 || !m_context) {
        m_context = nullptr;
        return false;
    }
    m_stream = avformat_new_stream(m_context, nullptr);
    if (!m_stream) {
        FreeContext();
        return false;
    }
    AVCodecParameters* par = m_stream->codecpar;
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->codec_id = AVCodecID(m_codec);
    par->width = m_width;
    par->height = m_height;
    par->video_delay = 0;  // no B-frames
    m_stream->time_base = kTimeBase;
    m_started = false;
    return true;
}

int MP4::OpenMp4File(const char* path, int width, int height, int kind) {
    if (!path || width < 0 || height < 0) return -1;
    if (kind != 0 && kind != 1) return -2;
    m_codec = kind == 0 ? AV_CODEC_ID_MJPEG : AV_CODEC_ID_H264;
    FreeContext();
    m_path = path;
    m_width = width;
    m_height = height;
    m_fileCreated = false;
    m_lastDts = 0;
    if (!Prepare()) return -3;
    return 0;
}

int MP4::SpsPpsPrefixLength(const uint8_t* frame, int len) {
    int header = 0;
    int start = FindStartCode(frame, len, 0, &header);
    if (start < 0 || header >= len) return 0;
    int type = frame[header] & 0x1F;
    if (type != 7 && type != 8) return 0;
    for (;;) {
        int next = FindStartCode(frame, len, header + 1, &header);
        if (next < 0) return len;
        if (header >= len) return next;  // a start code with nothing after it
        type = frame[header] & 0x1F;
        if (type != 7 && type != 8) return next;
    }
}

int MP4::WriteHeaderH264(const uint8_t* frame, int len, int prefix) {
    // avio_open's "file:" keeps a name that looks like a URL a plain local file.
    std::string url = "file:" + m_path;
    if (avio_open(&m_context->pb, url.c_str(), AVIO_FLAG_READ_WRITE) < 0) return -2;
    m_fileCreated = true;
    AVCodecParameters* par = m_stream->codecpar;
    av_freep(&par->extradata);
    par->extradata = static_cast<uint8_t*>(av_mallocz(size_t(prefix) + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!par->extradata) return -3;
    memcpy(par->extradata, frame, size_t(prefix));
    par->extradata_size = prefix;
    int sizes[2] = {0, 0};
    PreGetWHFromIFrame(frame, len, sizes, 2);
    par->width = sizes[0];
    par->height = sizes[1];
    if (WriteFragmentedHeader(m_context) < 0) return -3;
    return 0;
}

int MP4::AddVideoFrame(const uint8_t* frame, int len, uint32_t timestampMs, int keyFrame) {
    if (!m_context || !frame || len <= 0) return -1;
    bool h264 = m_codec == AV_CODEC_ID_H264;
    if (!m_started) {
        int r = 0;
        if (h264) {
            int prefix = SpsPpsPrefixLength(frame, len);
            if (prefix == 0) return -1;
            r = WriteHeaderH264(frame, len, prefix);
        } else {
            std::string url = "file:" + m_path;
            if (avio_open(&m_context->pb, url.c_str(), AVIO_FLAG_READ_WRITE) < 0) {
                r = -1;
            } else {
                m_fileCreated = true;
                if (WriteFragmentedHeader(m_context) < 0) r = -2;
            }
        }
        if (r < 0) {
            // A failed header leaves the muxer half set up: start over from a fresh
            // prepared context so the next frame can try again.
            FreeContext();
            Prepare();
            return r;
        }
        m_started = true;
        m_firstTimestamp = timestampMs;
        m_lastDts = 0;
    }

    const uint8_t* data = frame;
    int size = len;
    if (h264 && keyFrame == 1) {
        int prefix = SpsPpsPrefixLength(frame, len);
        data += prefix;
        size -= prefix;
        if (size == 0) return 0;  // headers only: nothing left to store
    }

    uint32_t delta = timestampMs - m_firstTimestamp;
    int64_t dts;
    if (delta == 0) {
        dts = kTicksPerMs;
    } else if (int32_t(delta) < 0) {
        dts = m_lastDts + 1;  // earlier than the first frame: the clock went back
    } else {
        dts = int64_t(delta) * kTicksPerMs;
    }
    // The muxer refuses a time that does not advance; keep the frame right after the last.
    if (m_lastDts > 0 && dts <= m_lastDts) dts = m_lastDts + 1;

    AVPacket* pkt = m_packet;
    pkt->data = const_cast<uint8_t*>(data);
    pkt->size = size;
    pkt->stream_index = m_stream->index;
    pkt->flags = keyFrame != 0 ? AV_PKT_FLAG_KEY : 0;
    pkt->pts = pkt->dts = av_rescale_q(dts, kTimeBase, m_stream->time_base);
    // The muxer takes the last frame's length from its duration; without one that frame
    // would fall outside the track's edit and never be shown. Use the last interval.
    int64_t duration = m_lastDts > 0 ? dts - m_lastDts : kTicksPerMs;
    pkt->duration = av_rescale_q(duration, kTimeBase, m_stream->time_base);
    int r = av_interleaved_write_frame(m_context, pkt);
    av_packet_unref(pkt);
    if (r == 0) m_lastDts = dts;
    return r;
}

int MP4::CloseMp4File() {
    if (!m_context) return 0;
    int ret = 0;
    if (m_started) {
        if (av_write_trailer(m_context) < 0) ret = -2;
        if (avio_closep(&m_context->pb) < 0) ret = -2;
    } else {
        if (m_context->pb) avio_closep(&m_context->pb);
        // Only a file this recorder made goes: a recording without frames leaves nothing.
        if (m_fileCreated) remove(m_path.c_str());
    }
    FreeContext();
    m_fileCreated = false;
    return ret;
}

int MP4::PreGetWHFromIFrame(const uint8_t* frame, int len, int* sizes, int count) {
    if (!frame || len < 5) return -2;
    int header;
    if (frame[0] == 0 && frame[1] == 0 && frame[2] == 1) {
        header = 3;
    } else if (frame[0] == 0 && frame[1] == 0 && frame[2] == 0 && frame[3] == 1) {
        header = 4;
    } else {
        return -2;
    }
    if ((frame[header] & 0x1F) != 7) return -2;
    h264_decode_t dec;
    memset(&dec, 0, sizeof dec);
    int r = h264_read_seq_info(frame, uint32_t(len), &dec);
    if (sizes && count > 1) {
        sizes[0] = dec.pic_width;
        sizes[1] = dec.pic_height;
    }
    return r;
}
