// One H.264 decoding stream on libavcodec, plus the RGB565 tables of that path.
#pragma once

#include <cstdint>

struct AVCodecContext;
struct AVCodec;
struct AVFrame;
struct AVPacket;
struct AVBufferRef;

// A decoded picture handed out by reference (the decoder's own planes, no copy).
struct JQVideoPicture {
    AVFrame* frame = nullptr;
};

class CH264Decoder {
public:
    CH264Decoder();
    ~CH264Decoder();
    CH264Decoder(const CH264Decoder&) = delete;
    CH264Decoder& operator=(const CH264Decoder&) = delete;

    // One access unit in; 1 when a picture came out (kept until the next call), else -3.
    // With a target, finished rows are copied there while still in cache, which spares
    // GetYUVBuffer most of its copy.
    int DecoderFrame(const uint8_t* data, int len, uint8_t* target = nullptr, unsigned targetSize = 0);
    // One access unit in; on a picture *out becomes a new reference to the decoder's planes, which
    // stay valid after later calls until the caller releases it (any thread). 1, or -3.
    int DecodePicture(const uint8_t* data, int len, JQVideoPicture** out);
    // Pictures of more pixels than this are refused by the decoder itself (0: its own limit).
    void SetMaxPixels(int64_t maxPixels);
    // While set, frames no other frame refers to are not decoded.
    void SetSkipNonReference(bool skip);
    // Copies the last picture as packed I420: 1, or -1 when outSize is too small.
    int GetYUVBuffer(uint8_t* out, unsigned* outSize, int* width, int* height);
    // The last picture as RGB565: 1, or -1 when outSize is too small.
    int GetRGB565(uint8_t* out, unsigned long* outSize, int* width, int* height);
    // Packed I420 to RGB565 over this object's tables.
    void YUV4202RGB565(const uint8_t* yuv, uint8_t* out, int width, int height);

private:
    static void OnBand(AVCodecContext* ctx, const AVFrame* src, int offset[], int y, int type, int height);
    void CreateYUVTab_16();
    void DeleteYUVTab();
    void DisplayYUV_16(const uint8_t* y, const uint8_t* u, const uint8_t* v, int yStride, int cStride, uint8_t* out,
                       int width, int height);

    AVCodecContext* m_context = nullptr;
    const AVCodec* m_codec = nullptr;
    AVFrame* m_frame = nullptr;
    int32_t* m_colortab = nullptr;  // four chroma tables of 256
    int32_t* m_u_b_tab = nullptr;
    int32_t* m_u_g_tab = nullptr;
    int32_t* m_v_g_tab = nullptr;
    int32_t* m_v_r_tab = nullptr;
    int32_t* m_rgb_2_pix = nullptr;  // three packing tables of 768, indexed -256..511
    int32_t* m_r_2_pix = nullptr;
    int32_t* m_g_2_pix = nullptr;
    int32_t* m_b_2_pix = nullptr;
    // Padded copy of the input (libavcodec reads a little past the end of a packet);
    // reused while nobody else holds a reference to it.
    AVPacket* m_packet = nullptr;
    AVBufferRef* m_input = nullptr;
    // Rows copied ahead of output: only trusted when they cover the whole picture that
    // came out of this very call, from its own buffer, without concealed errors.
    uint8_t* m_bandTarget = nullptr;
    unsigned m_bandTargetSize = 0;
    const uint8_t* m_bandPicture = nullptr;
    int m_bandRows = 0;
    int m_bandChromaRows = 0;
    bool m_bandDone = false;
};
