// AudioManagerTool: one audio coder (ADPCM, G.726, G.711 A-law or AAC) behind JQAudio_*.
//
// Threads and lifetime: no lock. The encoder members and the decoder members are
// separate, so one thread may encode while another decodes; each side is used by one
// thread at a time. JQAudio_Create makes the tool and JQAudio_Destroy frees it once
// neither side is in use.
#pragma once

#include <cstdint>

#include "G726/g726.h"

struct AVCodec;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;
class CAdpcm;

// One coder of one kind, with separate encoder and decoder state, so that
// one thread may decode while another encodes.
class AudioManagerTool {
public:
    // Sizes of the AAC buffers.
    static constexpr int kPendingSize = 1056;
    static constexpr int kPacketSize = 1024;
    static constexpr int kAccumulatorSize = 4096;
    static constexpr int kFrameBytes = 2048;  // 1024 samples of 16-bit PCM

    explicit AudioManagerTool(unsigned char kind);
    ~AudioManagerTool();
    AudioManagerTool(const AudioManagerTool&) = delete;
    AudioManagerTool& operator=(const AudioManagerTool&) = delete;

    unsigned char Kind() const { return m_kind; }

    int Encode(const uint8_t* in, int n, uint8_t* out, unsigned* outLen);
    int Decode(const uint8_t* in, int n, uint8_t* out, unsigned* outLen);

    // AAC: n bytes of 16000 Hz PCM gathered into 1024-sample frames, each
    // output as one ADTS frame.
    int Audio_encode(const uint8_t* in, int n, uint8_t* out, unsigned* outLen);
    // AAC: bytes of an ADTS stream in any split.
    int Audio_decode(const uint8_t* in, int n, uint8_t* out, unsigned* outLen);

private:
    void SetUpAac();
    bool SetUpAacDecoderOnce();
    int FailDecode(int result, unsigned* outLen);

    unsigned char m_kind;
    g726_state_t* m_g726Decoder = nullptr;
    g726_state_t* m_g726Encoder = nullptr;
    CAdpcm* m_adpcmDecoder = nullptr;
    CAdpcm* m_adpcmEncoder = nullptr;

    const AVCodec* m_aacDecoder = nullptr;
    const AVCodec* m_aacEncoder = nullptr;
    AVCodecContext* m_decoderContext = nullptr;
    AVCodecContext* m_encoderContext = nullptr;
    AVFrame* m_decodedFrame = nullptr;
    AVFrame* m_encoderFrame = nullptr;
    AVPacket* m_decoderPacket = nullptr;
    AVPacket* m_encoderPacket = nullptr;
    uint8_t* m_pending = nullptr;  // undecoded input, kPendingSize bytes
    int m_pendingCount = 0;
    SwrContext* m_decoderResampler = nullptr;  // planar float to 16-bit
    SwrContext* m_encoderResampler = nullptr;  // 16-bit to planar float
    bool m_decoderResamplerReady = false;
    bool m_encoderResamplerReady = false;
    uint8_t** m_decodedSamples = nullptr;  // 16-bit output of one frame
    int m_decodedSamplesCapacity = 0;
    uint8_t* m_encoderFloat = nullptr;  // one encoder frame in planar float
    int m_encoderFloatSize = 0;
    uint8_t* m_accumulator = nullptr;  // PCM waiting for the encoder
    int m_accumulatorCount = 0;
};
