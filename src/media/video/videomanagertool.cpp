/*
 * Checks the arguments of each request and passes it on to the H.264 decoder this object owns. A
 * refused request returns 0, and a frame that fails to decode returns -3 from the two methods that
 * decode and then fetch; otherwise the decoder's own result, or 1, comes back.
 */
#include "videomanagertool.h"

#include "ch264decoder.h"
#include "jqvideo.h"

// For another kind the decoder stays null, which the methods that use it test before doing so.
VideoManagerTool::VideoManagerTool(uint8_t kind)
    : m_kind(kind), m_decoder(kind == JQVIDEO_KIND_H264 ? new CH264Decoder : nullptr) {}

VideoManagerTool::~VideoManagerTool() {
    delete m_decoder;
}

int VideoManagerTool::Video_decode2yuv(const uint8_t* in, int inLen, uint8_t* out, unsigned* outSize, int* width,
                                       int* height) {
    if (!in || !out || !outSize || m_kind != JQVIDEO_KIND_H264 || !m_decoder) return 0;
    // The value in outSize is read before decoding, so the caller must set it; the fetch below
    // then gets the pointer itself.
    if (m_decoder->DecoderFrame(in, inLen, out, *outSize) <= 0) return -3;
    return m_decoder->GetYUVBuffer(out, outSize, width, height);
}

int VideoManagerTool::Video_decode2rgb565(const uint8_t* in, int inLen, uint8_t* out, unsigned long* outSize,
                                          int* width, int* height) {
    if (!in || !out || !outSize || m_kind != JQVIDEO_KIND_H264 || !m_decoder) return 0;
    if (m_decoder->DecoderFrame(in, inLen) <= 0) return -3;
    return m_decoder->GetRGB565(out, outSize, width, height);
}

int VideoManagerTool::Video_yuv2rgb565(const uint8_t* yuv, uint8_t* out, unsigned* size, int width, int height) {
    if (!yuv || !out || !size || width <= 0 || height <= 0 || !m_decoder) return 0;
    // Two bytes a pixel, worked out in 64 bits: 65536 x 32768 would wrap to 0 in 32. On entry size
    // is the room in the output, on success the bytes needed, 4147200 for 1920 x 1080.
    uint64_t need = uint64_t(width) * uint64_t(height) * 2;
    if (uint64_t(*size) < need) return 0;
    m_decoder->YUV4202RGB565(yuv, out, width, height);
    *size = unsigned(need);
    return 1;
}

int VideoManagerTool::Video_encode() {
    return 0;
}

int VideoManagerTool::Video_decode2picture(const uint8_t* in, int inLen, JQVideoPicture** picture) {
    if (!in || !picture || m_kind != JQVIDEO_KIND_H264 || !m_decoder) return 0;
    return m_decoder->DecodePicture(in, inLen, picture);
}

int VideoManagerTool::Video_setMaxPixels(int64_t maxPixels) {
    if (!m_decoder) return 0;
    m_decoder->SetMaxPixels(maxPixels);
    return 1;
}

int VideoManagerTool::Video_setSkipNonReference(bool skip) {
    if (!m_decoder) return 0;
    m_decoder->SetSkipNonReference(skip);
    return 1;
}
