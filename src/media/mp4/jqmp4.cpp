/*
 * Forms the C boundary of the library: the object calls check their pointer and pass straight on
 * to MP4 or RtspReader, whose return codes come back unchanged. Objects are made with the nothrow
 * new, so a failed allocation becomes -1 and leaves the caller's pointer as it was.
 */
#include "jqmp4.h"

#include <cstdint>
#include <cstdio>
#include <new>

#include "mp4.h"
#include "rtspreader.h"

extern "C" {
#include <libavformat/avformat.h>
}

extern "C" {

int JQMP4_Create(MP4** obj) {
    if (!obj) return -1;
    MP4* mp4 = new (std::nothrow) MP4;
    if (!mp4) return -1;
    *obj = mp4;
    return 0;
}

int JQMP4_Destroy(MP4** obj) {
    if (obj) delete *obj;
    return 0;
}

int JQMP4_OpenMp4File(MP4* obj, char* path, int width, int height, int kind) {
    if (!obj) return -1;
    return obj->OpenMp4File(path, width, height, kind);
}

int JQMP4_AddVideoFrame(MP4* obj, char* frame, int len, int timestampMs, int keyFrame) {
    if (!obj) return -1;
    // The cast turns a clock past 2147483647, which arrives as a negative int, back into its
    // unsigned 32-bit value.
    return obj->AddVideoFrame(reinterpret_cast<const uint8_t*>(frame), len, uint32_t(timestampMs), keyFrame);
}

int JQMP4_CloseMp4File(MP4* obj) {
    if (!obj) return -1;
    return obj->CloseMp4File();
}

int JQMP4_GetSdkVer(char* buf, int size) {
    if (buf && size > 220) snprintf(buf, size_t(size), "Mp4 lib.ver:%d.%d.%d.%d;bulid:%s", 1, 0, 0, 9, "2015-01-31");
    // One byte for each part of version 1.0.0.9.
    return 0x01000009;
}

int JQMP4_PreGetWHFromIFrame(char* frame, int len, int* sizes, int count) {
    return MP4::PreGetWHFromIFrame(reinterpret_cast<const uint8_t*>(frame), len, sizes, count);
}

int RTSP_Create(RtspReader** reader, RTSP_FRAME_CALLBACK callback, void* user) {
    if (!reader) return -1;
    RtspReader* r = new (std::nothrow) RtspReader(callback, user);
    if (!r) return -1;
    // Comes after the allocation, so a create that failed leaves no init for RTSP_Destroy to
    // balance.
    avformat_network_init();
    *reader = r;
    return 0;
}

int RTSP_OpenUrl(RtspReader* reader, char* url) {
    if (!reader) return -1;
    return reader->OpenUrl(url);
}

int RTSP_CloseUrl(RtspReader* reader) {
    if (!reader) return -1;
    return reader->CloseUrl();
}

int RTSP_Destroy(RtspReader** reader) {
    if (!reader || !*reader) return 0;
    delete *reader;
    avformat_network_deinit();
    return 0;
}

int RTSP_GetSdkVer(char* buf, int size) {
    return JQMP4_GetSdkVer(buf, size);
}

}  // extern "C"
