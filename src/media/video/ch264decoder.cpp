/*
 * Decodes H.264 through libavcodec and gives each picture out as packed I420, as RGB565 or as a
 * frame the caller takes over. DecoderFrame decodes one unit into m_frame, and GetYUVBuffer and
 * GetRGB565 read from there, so they need a DecoderFrame that returned 1 before them. Given a
 * target, DecoderFrame also has OnBand fill it while decoding; if that covered the picture,
 * m_bandDone makes GetYUVBuffer skip its copy, so both calls must be given the same buffer.
 * DecodePicture moves the frame out of m_frame and leaves nothing for those two.
 */
#include "ch264decoder.h"

#include <climits>
#include <cstring>
#include <new>

#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

CH264Decoder::CH264Decoder() {
    // The colour tables come before the first early return, so YUV4202RGB565 works even when no
    // decoder could be opened.
    CreateYUVTab_16();
    m_codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!m_codec) return;
    m_context = avcodec_alloc_context3(m_codec);
    if (!m_context) return;
    // Rows handed over as they are finished can be copied while still in cache. The
    // decoder does not advertise this, so a picture is only taken from the bands when
    // they covered all of it; otherwise it is copied at output as usual.
    m_context->opaque = this;
    m_context->draw_horiz_band = OnBand;
    // A failed open leaves the frame and packet unallocated; DecoderFrame tests for both, not just
    // for the context.
    if (avcodec_open2(m_context, m_codec, nullptr) < 0) return;
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
}

// The libav free calls accept null, so a half-finished constructor needs no special case. Pictures
// given out by DecodePicture hold their own buffer references and outlive the decoder.
CH264Decoder::~CH264Decoder() {
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    av_buffer_unref(&m_input);
    avcodec_free_context(&m_context);
    m_codec = nullptr;
    DeleteYUVTab();
}

// The two formats share one plane layout and differ in sample range, which the copies pass on
// unchanged.
static bool IsI420(int format) {
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

// Rows of a picture larger than the L2 cache would be pushed out of it before anyone reads
// them; such pictures are written with streaming stores that leave the cache to the decoder.
static size_t StreamingThreshold() {
    static const size_t threshold = [] {
        long l2 = sysconf(_SC_LEVEL2_CACHE_SIZE);
        // sysconf gives 0 or -1 where the size is unknown, hence the 2 MiB fallback. With that
        // value a 1920x1080 picture (3110400 bytes) is streamed and a 1280x720 one (1382400) is
        // not.
        return l2 > 0 ? size_t(l2) : size_t(2) << 20;
    }();
    return threshold;
}

static void StreamRow(uint8_t* d, const uint8_t* s, size_t n) {
#ifdef __SSE2__
    // The streaming store faults on a destination that is not 16-byte aligned, so the head goes
    // byte by byte; the source may lie anywhere. With d 5 past a boundary and n = 100, 11 bytes go
    // first, then five stores of 16, then a tail of 9.
    while (n && (uintptr_t(d) & 15)) {
        *d++ = *s++;
        --n;
    }
    size_t i = 0;
    for (; i + 16 <= n; i += 16)
        _mm_stream_si128(reinterpret_cast<__m128i*>(d + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
    memcpy(d + i, s + i, n - i);
#else
    memcpy(d, s, n);
#endif
}

static void CopyRows(uint8_t* dst, int dstStride, const uint8_t* src, int srcStride, int width, int rows,
                     bool streaming) {
    if (!streaming) {
        for (int i = 0; i < rows; ++i)
            memcpy(dst + size_t(i) * size_t(dstStride), src + size_t(i) * size_t(srcStride), size_t(width));
        return;
    }
    for (int i = 0; i < rows; ++i)
        StreamRow(dst + size_t(i) * size_t(dstStride), src + size_t(i) * size_t(srcStride), size_t(width));
#ifdef __SSE2__
    // Streaming stores are weakly ordered; the fence puts them before whatever is stored next,
    // such as a flag telling another thread that the picture is there.
    _mm_sfence();
#endif
}

// Called by libavcodec during decoding. Returning early costs nothing but speed: the row counts
// then fall short and GetYUVBuffer copies the whole picture.
void CH264Decoder::OnBand(AVCodecContext* ctx, const AVFrame* src, int offset[], int y, int, int height) {
    CH264Decoder* self = static_cast<CH264Decoder*>(ctx->opaque);
    if (!self || !self->m_bandTarget || !src || !IsI420(src->format)) return;
    int w = ctx->width, h = ctx->height;
    if (w <= 0 || h <= 0 || y < 0 || height <= 0) return;
    uint64_t luma = uint64_t(w) * uint64_t(h);
    // The target must hold the full picture before its first row is written, and each stride must
    // cover a row, which also turns away negative strides.
    if (uint64_t(self->m_bandTargetSize) < luma * 3 / 2 || w > src->width || h > src->height || w > src->linesize[0] ||
        w / 2 > src->linesize[1] || w / 2 > src->linesize[2])
        return;
    // Another luma pointer means another picture, so counting restarts. The last one seen is what
    // DecoderFrame compares with the frame it receives.
    if (src->data[0] != self->m_bandPicture) {
        self->m_bandPicture = src->data[0];
        self->m_bandRows = 0;
        self->m_bandChromaRows = 0;
    }
    // Luma rows [y, end), chroma rows [y / 2, end / 2); a gap means this picture is
    // copied whole at output. Rows reported again are copied again.
    int end = y + height < h ? y + height : h;
    // Bands may run past the visible height: for h = 1080, a band at y = 1072 of 16 rows gives end
    // = 1080 and chroma rows 536 to 540.
    int cy = y >> 1, cend = (end >> 1) < (h >> 1) ? (end >> 1) : (h >> 1);
    if (y > self->m_bandRows || cy > self->m_bandChromaRows || end <= y) return;
    uint8_t* out = self->m_bandTarget;
    bool streaming = luma * 3 / 2 > StreamingThreshold();
    CopyRows(out + size_t(y) * size_t(w), w, src->data[0] + offset[0], src->linesize[0], w, end - y, streaming);
    if (cend > cy) {
        size_t cw = size_t(w / 2), plane = cw * size_t(h / 2);
        CopyRows(out + luma + size_t(cy) * cw, int(cw), src->data[1] + offset[1], src->linesize[1], int(cw), cend - cy,
                 streaming);
        CopyRows(out + luma + plane + size_t(cy) * cw, int(cw), src->data[2] + offset[2], src->linesize[2], int(cw),
                 cend - cy, streaming);
        if (cend > self->m_bandChromaRows) self->m_bandChromaRows = cend;
    }
    // The counts only grow within a picture, so a band reported again cannot lower them.
    if (end > self->m_bandRows) self->m_bandRows = end;
}

// Returns 1 with a picture in m_frame, otherwise -3, which also covers a unit that was accepted
// but has produced no picture yet.
int CH264Decoder::DecoderFrame(const uint8_t* data, int len, uint8_t* target, unsigned targetSize) {
    m_bandTarget = target;
    m_bandTargetSize = targetSize;
    m_bandPicture = nullptr;
    m_bandRows = 0;
    m_bandChromaRows = 0;
    m_bandDone = false;
    // An empty packet would mean end of stream to the decoder: it would decode nothing after.
    if (!m_context || !m_frame || !m_packet || !data || len <= 0) return -3;
    size_t need = size_t(len) + AV_INPUT_BUFFER_PADDING_SIZE;
    // The decoder may still hold a reference to the previous unit's bytes. The buffer is reused
    // only when this object has the sole reference; otherwise a new one replaces it, half as large
    // again as needed (300000 gives 450000) and at least 256 KiB.
    if (!m_input || size_t(m_input->size) < need || !av_buffer_is_writable(m_input)) {
        av_buffer_unref(&m_input);
        size_t cap = need < 256 * 1024 ? 256 * 1024 : need + need / 2;
        m_input = av_buffer_alloc(cap);
        if (!m_input) return -3;
    }
    memcpy(m_input->data, data, size_t(len));
    // libavcodec's bit readers may run past the end of the data, so the padding must exist and be
    // zero.
    memset(m_input->data + len, 0, AV_INPUT_BUFFER_PADDING_SIZE);

    // The packet gets a reference of its own; av_packet_unref below drops that one and m_input
    // stays for the next call.
    m_packet->buf = av_buffer_ref(m_input);
    if (!m_packet->buf) return -3;
    m_packet->data = m_input->data;
    m_packet->size = len;
    int r = avcodec_send_packet(m_context, m_packet);
    bool got = false;
    if (r == AVERROR(EAGAIN)) {
        // A picture is still waiting: hand it out now and queue this unit behind it.
        got = avcodec_receive_frame(m_context, m_frame) == 0;
        avcodec_send_packet(m_context, m_packet);
    } else if (r == 0) {
        got = avcodec_receive_frame(m_context, m_frame) == 0;
    }
    av_packet_unref(m_packet);
    // The target belongs to the caller, so bands arriving after this point must not find it.
    m_bandTarget = nullptr;
    if (!got) return -3;
    // r == 0 rules out a picture that waited from an earlier call, whose rows went to that call's
    // target. A 1920x1080 picture needs 1080 luma and 540 chroma rows counted, and no decoding
    // errors.
    m_bandDone = r == 0 && m_bandPicture && m_bandPicture == m_frame->data[0] && m_bandRows >= m_frame->height &&
                 m_bandChromaRows >= m_frame->height / 2 && m_frame->decode_error_flags == 0 &&
                 !(m_frame->flags & AV_FRAME_FLAG_CORRUPT) && m_frame->width == m_context->width &&
                 m_frame->height == m_context->height;
    // Only 8-bit 4:2:0 fills the I420 layout; anything else is no usable picture.
    if (!IsI420(m_frame->format) || m_frame->width <= 0 || m_frame->height <= 0 || !m_frame->data[0] ||
        !m_frame->data[1] || !m_frame->data[2]) {
        av_frame_unref(m_frame);
        return -3;
    }
    return 1;
}

// No target is passed, so OnBand copies nothing. On success the caller owns *out; on failure it is
// null.
int CH264Decoder::DecodePicture(const uint8_t* data, int len, JQVideoPicture** out) {
    if (!out) return -3;
    *out = nullptr;
    if (DecoderFrame(data, len) <= 0) return -3;
    JQVideoPicture* picture = new (std::nothrow) JQVideoPicture;
    if (!picture) return -3;
    picture->frame = av_frame_alloc();
    if (!picture->frame) {
        delete picture;
        return -3;
    }
    // The picture leaves the decoder with its buffers; the decoder takes fresh ones from its pool.
    av_frame_move_ref(picture->frame, m_frame);
    *out = picture;
    return 1;
}

void CH264Decoder::SetMaxPixels(int64_t maxPixels) {
    // INT_MAX is libavcodec's own default, so zero or less lifts the limit.
    if (m_context) m_context->max_pixels = maxPixels > 0 ? maxPixels : INT_MAX;
}

void CH264Decoder::SetSkipNonReference(bool skip) {
    // No other picture is predicted from a non-reference one, so dropping those leaves the rest
    // intact.
    if (m_context) m_context->skip_frame = skip ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
}

static void CopyPlane(uint8_t* dst, const uint8_t* src, int srcStride, int width, int rows) {
    if (srcStride == width) {
        memcpy(dst, src, size_t(width) * size_t(rows));
        return;
    }
    for (int i = 0; i < rows; ++i)
        memcpy(dst + size_t(i) * size_t(width), src + size_t(i) * size_t(srcStride), size_t(width));
}

// Returns -2 for a null out or outSize, and -1 with *outSize unchanged when the buffer is too
// small.
int CH264Decoder::GetYUVBuffer(uint8_t* out, unsigned* outSize, int* width, int* height) {
    if (!out || !outSize) {
        if (outSize) *outSize = 0;
        if (width) *width = 0;
        if (height) *height = 0;
        return -2;
    }
    int w = m_frame->width, h = m_frame->height;
    uint64_t luma = uint64_t(w) * uint64_t(h);
    uint64_t chroma = uint64_t(w / 2) * uint64_t(h / 2);
    if (uint64_t(*outSize) < luma * 3 / 2) return -1;
    if (!m_bandDone) {
        CopyPlane(out, m_frame->data[0], m_frame->linesize[0], w, h);
        CopyPlane(out + luma, m_frame->data[1], m_frame->linesize[1], w / 2, h / 2);
        CopyPlane(out + luma + chroma, m_frame->data[2], m_frame->linesize[2], w / 2, h / 2);
    }
    *outSize = unsigned(luma * 3 / 2);
    if (width) *width = w;
    if (height) *height = h;
    return 1;
}

int CH264Decoder::GetRGB565(uint8_t* out, unsigned long* outSize, int* width, int* height) {
    int w = m_frame->width, h = m_frame->height;
    uint64_t need = uint64_t(w) * uint64_t(h) * 2;
    if (uint64_t(*outSize) < need) return -1;
    DisplayYUV_16(m_frame->data[0], m_frame->data[1], m_frame->data[2], m_frame->linesize[0], m_frame->linesize[1], out,
                  w, h);
    *outSize = (unsigned long)need;
    if (width) *width = w;
    if (height) *height = h;
    return 1;
}

// Takes planes packed without padding, as GetYUVBuffer writes them: at 640x480, u starts at 307200
// and v at 384000. It uses the tables and no decoder state.
void CH264Decoder::YUV4202RGB565(const uint8_t* yuv, uint8_t* out, int width, int height) {
    size_t luma = size_t(width) * size_t(height);
    const uint8_t* u = yuv + luma;
    const uint8_t* v = u + size_t(width / 2) * size_t(height / 2);
    DisplayYUV_16(yuv, u, v, width, width / 2, out, width, height);
}

void CH264Decoder::CreateYUVTab_16() {
    m_colortab = new int32_t[4 * 256];
    m_u_b_tab = m_colortab;
    m_u_g_tab = m_colortab + 256;
    m_v_g_tab = m_colortab + 512;
    m_v_r_tab = m_colortab + 768;
    // Chroma offsets for full-range BT.601, cut towards zero: 128 gives 0, and for blue 0 gives
    // -226 and 255 gives 225.
    for (int i = 0; i < 256; ++i) {
        double x = i - 128;
        m_u_b_tab[i] = int32_t(x * 1.772);
        m_u_g_tab[i] = int32_t(x * 0.34414);
        m_v_g_tab[i] = int32_t(x * 0.71414);
        m_v_r_tab[i] = int32_t(x * 1.402);
    }
    // Each channel has 768 entries with its pointer 256 in, so indexes -256 to 511 are valid and
    // the lookup itself clamps. Luma plus offsets stays inside: blue spans -226 to 480, green -133
    // to 390.
    m_rgb_2_pix = new int32_t[3 * 768];
    m_r_2_pix = m_rgb_2_pix + 256;
    m_g_2_pix = m_rgb_2_pix + 768 + 256;
    m_b_2_pix = m_rgb_2_pix + 1536 + 256;
    for (int v = -256; v < 512; ++v) {
        if (v < 0) {
            m_r_2_pix[v] = 0;
            m_g_2_pix[v] = 0;
            m_b_2_pix[v] = 0;
        } else if (v < 256) {
            // The three fields do not overlap, so adding them builds the pixel: 200 in each
            // channel gives 0xC800 + 0x0640 + 0x19 = 0xCE59.
            m_r_2_pix[v] = (v << 8) & 0xF800;
            m_g_2_pix[v] = (v << 3) & 0x07E0;
            m_b_2_pix[v] = v >> 3;
        } else {
            m_r_2_pix[v] = 0xF800;
            m_g_2_pix[v] = 0x07E0;
            m_b_2_pix[v] = 31;
        }
    }
}

void CH264Decoder::DeleteYUVTab() {
    // These two blocks are the only allocations; the other table pointers point into them.
    delete[] m_colortab;
    delete[] m_rgb_2_pix;
    m_colortab = m_u_b_tab = m_u_g_tab = m_v_g_tab = m_v_r_tab = nullptr;
    m_rgb_2_pix = m_r_2_pix = m_g_2_pix = m_b_2_pix = nullptr;
}

// Pixel by pixel, each stored as a little-endian 16-bit value, which is the same as two
// pixels per 32-bit word with the left one low; an odd last column or row borrows its
// neighbour's chroma, and a picture without chroma samples is grey.
void CH264Decoder::DisplayYUV_16(const uint8_t* y, const uint8_t* u, const uint8_t* v, int yStride, int cStride,
                                 uint8_t* out, int width, int height) {
    int cw = width / 2, ch = height / 2;
    for (int row = 0; row < height; ++row) {
        int cr = row / 2 < ch ? row / 2 : ch - 1;
        for (int x = 0; x < width; ++x) {
            int cu = 128, cv = 128;
            if (cw > 0 && ch > 0) {
                // At width 5 there are 2 chroma columns, so x = 4 would ask for column 2 and takes
                // 1.
                int cx = x / 2 < cw ? x / 2 : cw - 1;
                cu = u[size_t(cr) * size_t(cStride) + size_t(cx)];
                cv = v[size_t(cr) * size_t(cStride) + size_t(cx)];
            }
            int l = y[size_t(row) * size_t(yStride) + size_t(x)];
            // For l = 100, cu = 128, cv = 255, red is 278 and clamps to 0xF800, green is 10 and
            // gives 0x40, blue is 100 and gives 12: 0xF84C, stored as 4C F8.
            uint32_t pix = uint32_t(m_r_2_pix[l + m_v_r_tab[cv]] + m_g_2_pix[l - m_u_g_tab[cu] - m_v_g_tab[cv]] +
                                    m_b_2_pix[l + m_u_b_tab[cu]]);
            uint8_t* d = out + (size_t(row) * size_t(width) + size_t(x)) * 2;
            d[0] = uint8_t(pix);
            d[1] = uint8_t(pix >> 8);
        }
    }
}
