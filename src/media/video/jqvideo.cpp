/*
 * Puts a C interface over the C++ decoder and the pixel converters: the functions check handles,
 * view char buffers as bytes and pass the work on, turning the converters' bool results into 1 or
 * 0. Stream calls go to a VideoManagerTool, which lives from JQVideo_Create to JQVideo_Destroy. A
 * decoded picture is an object of its own, read by the converters through JQVideo_PicturePlanes
 * until JQVideo_ReleasePicture. Nothing here changes between calls except the objects and buffers
 * the caller passes in.
 */
#include "jqvideo.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

extern "C" {
#include <libavutil/frame.h>
}

#include "ch264decoder.h"
#include "h264picturesize.h"
#include "rgb32scaler.h"
#include "videomanagertool.h"
#include "yuv420panescaler.h"
#include "yuv420torgb24.h"
#include "yuv420torgb32.h"

namespace {
const int kVersion = 0x01000100;
}

// Two separate scalers behind one handle: pane pictures use the first and RGB32 pictures the
// second, so calls of both kinds can alternate without disturbing each other's buffers.
struct JQVideoScaler {
    Yuv420PaneScaler scaler;
    Rgb32Scaler rgb32;
};

extern "C" {

int JQVideo_GetSdkVer(char* buf, int size) {
    if (buf && size > 220)
        snprintf(buf, size_t(size), "Video codec lib.ver:%d.%d.%d.%d;bulid:%s", 1, 0, 1, 0, "2014-11-23");
    return kVersion;
}

int JQVideo_Create(int kind, VideoManagerTool** obj) {
    if (!obj || uint8_t(kind) != JQVIDEO_KIND_H264) return 0;
    // The nothrow form turns a failed allocation into a result of 0, with *obj left as it was.
    VideoManagerTool* tool = new (std::nothrow) VideoManagerTool(uint8_t(kind));
    if (!tool) return 0;
    *obj = tool;
    return 1;
}

int JQVideo_Destroy(VideoManagerTool** obj) {
    if (obj) delete *obj;
    return 0;
}

int JQVideo_Decode2YUV(VideoManagerTool* obj, char* in, int inLen, char* out, unsigned* outSize, int* width,
                       int* height) {
    if (!obj) return 0;
    return obj->Video_decode2yuv(reinterpret_cast<const uint8_t*>(in), inLen, reinterpret_cast<uint8_t*>(out), outSize,
                                 width, height);
}

int JQVideo_YUV420toRGB24(char* yuv, int yuvLen, char* rgb, unsigned* rgbSize, int width, int height) {
    if (!yuv || !rgb || !rgbSize || yuvLen == 0) return 0;
    // The input must hold the whole picture: never read past the caller's buffer.
    uint64_t in = yuv420torgb24_input_size(width, height);
    // The sign is tested before the cast, since a negative length would turn into a huge unsigned
    // one and pass as long enough.
    if (in == 0 || yuvLen < 0 || uint64_t(yuvLen) < in) return 0;
    // Computed in 64 bits: 40000 x 40000 x 3 is 4800000000, more than 32 bits hold. Once need is
    // known to fit *rgbSize, narrowing it back to unsigned loses nothing.
    uint64_t need = uint64_t(width) * uint64_t(height) * 3;
    if (uint64_t(*rgbSize) < need) {
        *rgbSize = 0;
        return -1;
    }
    yuv420torgb24_c(reinterpret_cast<const uint8_t*>(yuv), reinterpret_cast<uint8_t*>(rgb), width, height);
    *rgbSize = unsigned(need);
    return 1;
}

int JQVideo_Decode2RGB565(VideoManagerTool* obj, char* in, int inLen, char* out, unsigned long* outSize, int* width,
                          int* height) {
    if (!obj) return 0;
    return obj->Video_decode2rgb565(reinterpret_cast<const uint8_t*>(in), inLen, reinterpret_cast<uint8_t*>(out),
                                    outSize, width, height);
}

int JQVideo_YUV420toRGB565(VideoManagerTool* obj, char* yuv, char* rgb565, unsigned* size, int width, int height) {
    if (!obj) return 0;
    return obj->Video_yuv2rgb565(reinterpret_cast<const uint8_t*>(yuv), reinterpret_cast<uint8_t*>(rgb565), size, width,
                                 height);
}

int JQVideo_Encode(char*, char*, int, char*, unsigned*) {
    return 0;
}

int JQVideo_SetMaxPixels(VideoManagerTool* obj, long long maxPixels) {
    return obj ? obj->Video_setMaxPixels(maxPixels) : 0;
}

int JQVideo_SetSkipNonReference(VideoManagerTool* obj, int skip) {
    return obj ? obj->Video_setSkipNonReference(skip != 0) : 0;
}

int JQVideo_DecodePicture(VideoManagerTool* obj, const char* in, int inLen, JQVideoPicture** picture) {
    // Cleared before the other checks, so that a caller who releases the picture after a failure
    // passes null and not an old pointer.
    if (picture) *picture = nullptr;
    if (!obj || !picture) return 0;
    return obj->Video_decode2picture(reinterpret_cast<const uint8_t*>(in), inLen, picture);
}

int JQVideo_PicturePlanes(const JQVideoPicture* picture, JQVIDEO_PLANES* planes) {
    // The one check for a missing picture or frame; the functions below rely on it and read their
    // planes only after it has returned 1. The pointers stored are borrowed from the frame and end
    // with the picture.
    if (!picture || !picture->frame || !planes) return 0;
    const AVFrame* f = picture->frame;
    for (int i = 0; i < 3; ++i) {
        planes->data[i] = f->data[i];
        planes->stride[i] = f->linesize[i];
    }
    planes->width = f->width;
    planes->height = f->height;
    return 1;
}

int JQVideo_ReleasePicture(JQVideoPicture** picture) {
    if (!picture || !*picture) return 0;
    // The frame goes first, as its pointer is lost with the wrapper. This drops only this
    // picture's reference; the plane buffers are freed when no other reference to them is left.
    av_frame_free(&(*picture)->frame);
    delete *picture;
    *picture = nullptr;
    return 0;
}

int JQVideo_PictureToRGB32(const JQVideoPicture* picture, char* out, int outStride, int outWidth, int outHeight) {
    JQVIDEO_PLANES p;
    if (!JQVideo_PicturePlanes(picture, &p)) return 0;
    const Yuv420Planes src{p.data[0], p.data[1], p.data[2], p.stride[0], p.stride[1], p.stride[2], p.width, p.height};
    return yuv420torgb32_scaled(src, reinterpret_cast<uint8_t*>(out), outStride, outWidth, outHeight) ? 1 : 0;
}

int JQVideo_CreateScaler(JQVideoScaler** scaler) {
    if (!scaler) return 0;
    *scaler = new (std::nothrow) JQVideoScaler;
    return *scaler ? 1 : 0;
}

int JQVideo_DestroyScaler(JQVideoScaler** scaler) {
    if (scaler) {
        delete *scaler;
        *scaler = nullptr;
    }
    return 0;
}

long long JQVideo_ScalerBytes(const JQVideoScaler* scaler) {
    if (!scaler) return 0;
    return static_cast<long long>(scaler->scaler.Bytes() + scaler->rgb32.Bytes());
}

int JQVideo_PictureToPane(JQVideoScaler* scaler, const JQVideoPicture* picture, char* out, int outStride, int outWidth,
                          int outHeight) {
    JQVIDEO_PLANES p;
    if (!scaler || !JQVideo_PicturePlanes(picture, &p)) return 0;
    const Yuv420Planes src{p.data[0], p.data[1], p.data[2], p.stride[0], p.stride[1], p.stride[2], p.width, p.height};
    return scaler->scaler.Convert(src, reinterpret_cast<uint8_t*>(out), outStride, outWidth, outHeight) ? 1 : 0;
}

int JQVideo_ScaleRGB32(JQVideoScaler* scaler, const char* in, int inStride, int inWidth, int inHeight, char* out,
                       int outStride, int outWidth, int outHeight) {
    if (!scaler) return 0;
    return scaler->rgb32.Scale(reinterpret_cast<const uint8_t*>(in), inStride, inWidth, inHeight,
                               reinterpret_cast<uint8_t*>(out), outStride, outWidth, outHeight)
               ? 1
               : 0;
}

int JQVideo_PictureToYUV(const JQVideoPicture* picture, char* out, unsigned* outSize) {
    JQVIDEO_PLANES p;
    if (!JQVideo_PicturePlanes(picture, &p) || !out || !outSize || p.width <= 0 || p.height <= 0) return 0;
    const uint64_t luma = uint64_t(p.width) * uint64_t(p.height);
    const size_t cw = size_t(p.width / 2), ch = size_t(p.height / 2);
    // For 1920 x 1080: 2073600 luma bytes plus two planes of 960 x 540 (518400 each) make 3110400.
    // The loops below use the same cw and ch, so they write exactly the bytes checked here.
    const uint64_t need = luma + 2 * uint64_t(cw) * uint64_t(ch);
    if (uint64_t(*outSize) < need) return -1;
    char* d = out;
    // Row by row, because a stride may be wider than the picture: the source advances by the
    // stride, the output by the width alone.
    for (int y = 0; y < p.height; ++y, d += p.width)
        std::memcpy(d, p.data[0] + size_t(y) * size_t(p.stride[0]), size_t(p.width));
    // d carries on from the end of the luma, which puts U and then V behind it without gaps.
    for (int plane = 1; plane < 3; ++plane)
        for (size_t y = 0; y < ch; ++y, d += cw) std::memcpy(d, p.data[plane] + y * size_t(p.stride[plane]), cw);
    *outSize = unsigned(need);
    return 1;
}

int JQVideo_H264PictureSize(const char* in, int inLen, int* width, int* height) {
    if (inLen < 0 || (!in && inLen > 0)) return -1;
    if (inLen == 0) return 0;
    uint64_t w = 0, h = 0;
    switch (jqvideo::H264PictureSize(reinterpret_cast<const uint8_t*>(in), size_t(inLen), &w, &h)) {
    case jqvideo::SpsSize::Found:
        // Held at INT_MAX so that a huge size still looks huge: 134217728 macroblocks across give
        // 2147483648, one more than an int holds, and a plain cast could turn it into a negative
        // width that passes a caller's limit.
        if (width) *width = w > uint64_t(INT_MAX) ? INT_MAX : int(w);
        if (height) *height = h > uint64_t(INT_MAX) ? INT_MAX : int(h);
        return 1;
    case jqvideo::SpsSize::NoSps: return 0;
    default: return -1;
    }
}

}  // extern "C"
