/*
 * Gives C callers plain functions over AudioManagerTool: they check the pointers, cast the buffers
 * to bytes and pass the call on to the object made by JQAudio_Create.
 */
#include "jqaudio.h"

#include <cstdint>
#include <cstdio>
#include <new>

#include "audiomanagertool.h"

extern "C" {

int JQAudio_GetSdkVer(char* buf, int size) {
    if (buf && size > 220)
        std::snprintf(buf, static_cast<size_t>(size), "Audio codec lib.ver:%d.%d.%d.%d;bulid:%s", 1, 0, 0, 4,
                      "2014-11-18");
    // One byte for each part of the version: 1, 0, 0, 4.
    return 0x01000004;
}

int JQAudio_Create(int kind, AudioManagerTool** obj) {
    // Only the low byte counts, so 257 is taken as 1, ADPCM.
    const unsigned char k = static_cast<unsigned char>(kind);
    if (!obj || k < JQAUDIO_ADPCM || k > JQAUDIO_AAC) return 0;
    auto* tool = new (std::nothrow) AudioManagerTool(k);
    if (!tool) return 0;
    *obj = tool;
    return 1;
}

int JQAudio_Destroy(AudioManagerTool** obj) {
    if (obj) delete *obj;
    return 0;
}

int JQAudio_Encode(AudioManagerTool* obj, char* in, int n, char* out, unsigned* outLen) {
    // outLen is not tested here; Encode and Decode deal with null themselves.
    if (!obj || !in || !out) return 0;
    return obj->Encode(reinterpret_cast<const uint8_t*>(in), n, reinterpret_cast<uint8_t*>(out), outLen);
}

int JQAudio_Decode(AudioManagerTool* obj, char* in, int n, char* out, unsigned* outLen) {
    if (!obj || !in || !out) return 0;
    return obj->Decode(reinterpret_cast<const uint8_t*>(in), n, reinterpret_cast<uint8_t*>(out), outLen);
}

}  // extern "C"
