#include "jqvideo.h"

#include <cstdint>
#include <cstdio>
#include <new>

#include "videomanagertool.h"
#include "yuv420torgb24.h"

namespace {
const int kVersion = 0x01000100;
}

extern "C" {

int JQVideo_GetSdkVer(char* buf, int size) {
    if (buf && size > 220)
        snprintf(buf, size_t(size), "Video codec lib.ver:%d.%d.%d.%d;bulid:%s", 1, 0, 1, 0, "2014-11-23");
    return kVersion;
}

int JQVideo_Create(int kind, VideoManagerTool** obj) {
    if (!obj || uint8_t(kind) != JQVIDEO_KIND_H264) return 0;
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
    if (in == 0 || yuvLen < 0 || uint64_t(yuvLen) < in) return 0;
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

}  // extern "C"
