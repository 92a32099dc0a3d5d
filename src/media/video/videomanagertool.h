// The object behind a video codec handle: one decoding stream of one kind.
#pragma once

#include <cstdint>

class CH264Decoder;
struct JQVideoPicture;

class VideoManagerTool {
public:
    explicit VideoManagerTool(uint8_t kind);
    ~VideoManagerTool();
    // Copying is barred because the destructor deletes the decoder: two copies would delete it
    // twice.
    VideoManagerTool(const VideoManagerTool&) = delete;
    VideoManagerTool& operator=(const VideoManagerTool&) = delete;

    int Video_decode2yuv(const uint8_t* in, int inLen, uint8_t* out, unsigned* outSize, int* width, int* height);
    int Video_decode2rgb565(const uint8_t* in, int inLen, uint8_t* out, unsigned long* outSize, int* width,
                            int* height);
    // Takes size as the room available and replaces it with the bytes needed; when the room is too
    // small it returns 0 and leaves size as it was.
    int Video_yuv2rgb565(const uint8_t* yuv, uint8_t* out, unsigned* size, int width, int height);
    int Video_encode();
    int Video_decode2picture(const uint8_t* in, int inLen, JQVideoPicture** picture);
    int Video_setMaxPixels(int64_t maxPixels);
    int Video_setSkipNonReference(bool skip);

private:
    uint8_t m_kind;
    // Owned; null unless the kind is H.264.
    CH264Decoder* m_decoder;
};
