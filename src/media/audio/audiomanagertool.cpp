/*
 * Holds the state of one audio coder and turns 16-bit PCM into its format and back. The
 * constructor builds state for a single kind, and Encode and Decode pick the path by that kind.
 * The block coders and G.726 answer each call at once, while AAC buffers in both directions: PCM
 * gathers in m_accumulator until a full frame is there, and stream bytes gather in m_pending until
 * a whole ADTS frame is there. The AAC set-up reports no errors; a step that fails leaves a null
 * pointer or a false flag, which Audio_encode and Audio_decode test before they use anything.
 */
#include "audiomanagertool.h"

#include <climits>
#include <cstring>
#include <new>

#include "G711/g711.h"
#include "adts.h"
#include "cadpcm.h"
#include "jqaudio.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace {

// Shared by the encoder and both sides of each resampler. Since no rate changes, swr_convert gives
// one sample out for each sample in.
constexpr int kAacRate = 16000;
// The library logs nothing: the codec's own messages are pushed below every level.
constexpr int kQuietLogOffset = 100;

// Sets a resampler that changes only the sample format; layout and rate are the same on both
// sides. A false result means it must not be used.
bool ConfigureResampler(SwrContext* swr, AVSampleFormat in, AVSampleFormat out) {
    const AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    av_opt_set_int(swr, "log_level_offset", kQuietLogOffset, 0);
    // The chain stops at the first option refused. swr_init comes last because it works from the
    // options set before it.
    return av_opt_set_chlayout(swr, "in_chlayout", &mono, 0) >= 0 &&
           av_opt_set_int(swr, "in_sample_rate", kAacRate, 0) >= 0 &&
           av_opt_set_sample_fmt(swr, "in_sample_fmt", in, 0) >= 0 &&
           av_opt_set_chlayout(swr, "out_chlayout", &mono, 0) >= 0 &&
           av_opt_set_int(swr, "out_sample_rate", kAacRate, 0) >= 0 &&
           av_opt_set_sample_fmt(swr, "out_sample_fmt", out, 0) >= 0 && swr_init(swr) >= 0;
}

}  // namespace

// Only the members of the given kind are filled. The others keep their null defaults, and an
// unknown kind leaves a tool whose Encode and Decode return 0.
AudioManagerTool::AudioManagerTool(unsigned char kind) : m_kind(kind) {
    switch (kind) {
    case JQAUDIO_ADPCM:
        m_adpcmDecoder = new CAdpcm;
        m_adpcmEncoder = new CAdpcm;
        break;
    case JQAUDIO_G726:
        m_g726Decoder = g726_state_create(G726_RATE_16K, G726_CODING_LINEAR);
        m_g726Encoder = g726_state_create(G726_RATE_16K, G726_CODING_LINEAR);
        break;
    case JQAUDIO_AAC: SetUpAac(); break;
    default: break;
    }
}

void AudioManagerTool::SetUpAac() {
    // Decoder: rate and channels come from the ADTS headers.
    m_aacDecoder = avcodec_find_decoder(AV_CODEC_ID_AAC);
    // If the open fails, avcodec_free_context also sets the pointer to null, so a non-null
    // m_decoderContext means an open decoder.
    if (m_aacDecoder) {
        m_decoderContext = avcodec_alloc_context3(m_aacDecoder);
        if (m_decoderContext) m_decoderContext->log_level_offset = kQuietLogOffset;
        if (m_decoderContext && avcodec_open2(m_decoderContext, m_aacDecoder, nullptr) < 0)
            avcodec_free_context(&m_decoderContext);
    }
    m_decoderResampler = swr_alloc();
    m_decoderPacket = av_packet_alloc();
    m_pending = static_cast<uint8_t*>(av_malloc(kPendingSize));

    // Encoder: AAC-LC, 16 kbit/s, 16000 Hz mono.
    m_aacEncoder = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (m_aacEncoder) {
        m_encoderContext = avcodec_alloc_context3(m_aacEncoder);
        if (m_encoderContext) {
            m_encoderContext->log_level_offset = kQuietLogOffset;
            m_encoderContext->bit_rate = 16000;
            m_encoderContext->sample_rate = kAacRate;
            av_channel_layout_default(&m_encoderContext->ch_layout, 1);
            // The FFmpeg AAC encoder takes planar float, which is why 16-bit input passes through
            // m_encoderResampler first.
            m_encoderContext->sample_fmt = AV_SAMPLE_FMT_FLTP;
            m_encoderContext->profile = FF_PROFILE_AAC_LOW;
            // Lets an encoder that FFmpeg marks as experimental be opened too.
            m_encoderContext->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
            if (avcodec_open2(m_encoderContext, m_aacEncoder, nullptr) < 0) avcodec_free_context(&m_encoderContext);
        }
    }
    m_encoderResampler = swr_alloc();
    // The encoder's resampler is configured here, the decoder's only at the first Audio_decode
    // call.
    if (m_encoderResampler)
        m_encoderResamplerReady = ConfigureResampler(m_encoderResampler, AV_SAMPLE_FMT_S16, AV_SAMPLE_FMT_FLTP);
    m_encoderFrame = av_frame_alloc();
    // frame_size is known only once the encoder is open, so this must follow avcodec_open2. For
    // 1024 mono float samples the buffer takes 4096 bytes.
    if (m_encoderContext && m_encoderContext->frame_size > 0) {
        m_encoderFloatSize =
            av_samples_get_buffer_size(nullptr, 1, m_encoderContext->frame_size, AV_SAMPLE_FMT_FLTP, 0);
        if (m_encoderFloatSize > 0)
            m_encoderFloat = static_cast<uint8_t*>(av_malloc(static_cast<size_t>(m_encoderFloatSize)));
    }
    m_encoderPacket = av_packet_alloc();
    m_accumulator = static_cast<uint8_t*>(av_malloc(kAccumulatorSize));
}

AudioManagerTool::~AudioManagerTool() {
    g726_state_destroy(m_g726Decoder);
    g726_state_destroy(m_g726Encoder);
    delete m_adpcmDecoder;
    delete m_adpcmEncoder;
    avcodec_free_context(&m_decoderContext);
    avcodec_free_context(&m_encoderContext);
    swr_free(&m_decoderResampler);
    swr_free(&m_encoderResampler);
    av_frame_free(&m_decodedFrame);
    av_frame_free(&m_encoderFrame);
    av_packet_free(&m_decoderPacket);
    av_packet_free(&m_encoderPacket);
    av_free(m_pending);
    av_free(m_encoderFloat);
    av_free(m_accumulator);
    // The sample block and the array of plane pointers are two allocations. The block hangs on
    // element 0, so it has to go before the array.
    if (m_decodedSamples) {
        av_freep(&m_decodedSamples[0]);
        av_freep(&m_decodedSamples);
    }
}

// AAC branches off before the checks because its refusals return -1, whereas the other kinds
// return 0. For those kinds *outLen is 0 on every refusal made after the null test.
int AudioManagerTool::Encode(const uint8_t* in, int n, uint8_t* out, unsigned* outLen) {
    if (m_kind == JQAUDIO_AAC) return Audio_encode(in, n, out, outLen);
    if (!outLen) return 0;
    *outLen = 0;
    if (n < 0) return 0;
    switch (m_kind) {
    case JQAUDIO_ADPCM:
        *outLen = static_cast<unsigned>(m_adpcmEncoder->ADPCMEncode(in, n, out));  // n >> 2
        return 1;
    case JQAUDIO_G726:
        // g726_state_create may have given null in the constructor; the call is then refused.
        if (!m_g726Encoder) return 0;
        // Fewer than one sample: nothing to code.
        if (n >= 2) *outLen = static_cast<unsigned>(g726_encode(m_g726Encoder, in, n, out));
        return 1;
    case JQAUDIO_G711A: *outLen = static_cast<unsigned>(g711a_Encode(in, n, out)); return 1;
    default: return 0;
    }
}

// AAC must branch off before *outLen is cleared, since Audio_decode reads the output capacity from
// it. The value for success differs by kind: G.726 returns n, so an empty G.726 block gives 0, the
// same as a refusal.
int AudioManagerTool::Decode(const uint8_t* in, int n, uint8_t* out, unsigned* outLen) {
    if (m_kind == JQAUDIO_AAC) return Audio_decode(in, n, out, outLen);
    if (!outLen) return 0;
    *outLen = 0;
    // Output sizes must fit the unsigned length.
    if (n < 0 || n > INT_MAX / 8) return 0;
    switch (m_kind) {
    case JQAUDIO_ADPCM: *outLen = static_cast<unsigned>(m_adpcmDecoder->ADPCMDecode(in, n, out)); return 1;
    case JQAUDIO_G726:
        if (!m_g726Decoder) return 0;
        *outLen = static_cast<unsigned>(g726_decode(m_g726Decoder, in, n, out));
        return n;
    case JQAUDIO_G711A: *outLen = static_cast<unsigned>(g711a_Decode(in, n, out)); return 1;
    default: return 0;
    }
}

// Output lags behind input. With calls of 2048 bytes the first only fills the accumulator and
// returns 1 with *outLen 0; the second encodes those bytes and then stores its own. A caller must
// therefore look at *outLen, not just at the result, to know whether a frame came out.
int AudioManagerTool::Audio_encode(const uint8_t* in, int n, uint8_t* out, unsigned* outLen) {
    if (!outLen) return -1;
    *outLen = 0;
    // The limit on n keeps the accumulator in bounds. Before new input is added at most 2047 bytes
    // are held, so the count never passes 2047 + 2048 = 4095 of its 4096 bytes.
    if (!out || n < 0 || n > kFrameBytes) return -1;
    if (!m_encoderContext || !m_encoderResamplerReady || !m_encoderFloat || !m_encoderFrame || !m_encoderPacket ||
        !m_accumulator)
        return -1;

    // The test looks at what was held before this call. With 640-byte calls the count goes 640,
    // 1280, 1920, 2560; the fifth call encodes 2048 bytes and leaves 512 + 640 = 1152.
    if (m_accumulatorCount < kFrameBytes) {
        std::memcpy(m_accumulator + m_accumulatorCount, in, static_cast<size_t>(n));
        m_accumulatorCount += n;
        return 1;
    }

    // Encode the oldest 1024 samples.
    adts::WriteHeader(out, 0);
    const uint8_t* src = m_accumulator;
    const int samples = m_encoderContext->frame_size;
    int converted = swr_convert(m_encoderResampler, &m_encoderFloat, samples, &src, kFrameBytes / 2);
    m_encoderFrame->nb_samples = samples;
    m_encoderFrame->format = m_encoderContext->sample_fmt;
    av_channel_layout_uninit(&m_encoderFrame->ch_layout);
    av_channel_layout_copy(&m_encoderFrame->ch_layout, &m_encoderContext->ch_layout);
    m_encoderFrame->pts = AV_NOPTS_VALUE;
    int sent = -1;
    // The frame only points at m_encoderFloat and owns nothing. avcodec_send_frame copies data
    // that is not reference counted, so the buffer can be reused on the next call. The align value
    // 0 matches the one used to size the buffer.
    if (converted >= 0 &&
        avcodec_fill_audio_frame(m_encoderFrame, 1, AV_SAMPLE_FMT_FLTP, m_encoderFloat, m_encoderFloatSize, 0) >= 0)
        sent = avcodec_send_frame(m_encoderContext, m_encoderFrame);

    // The used frame is removed and the new input stored before the send result is tested. A frame
    // that fails is dropped, but the input of this call is kept, so the caller must not pass it
    // again.
    std::memmove(m_accumulator, m_accumulator + kFrameBytes, static_cast<size_t>(m_accumulatorCount - kFrameBytes));
    m_accumulatorCount -= kFrameBytes;
    std::memcpy(m_accumulator + m_accumulatorCount, in, static_cast<size_t>(n));
    m_accumulatorCount += n;

    if (sent < 0) return -1;
    const int got = avcodec_receive_packet(m_encoderContext, m_encoderPacket);
    // The encoder may hold back early frames before it gives a packet. This is no error: the
    // result is 0 and *outLen stays 0.
    if (got == AVERROR(EAGAIN)) return 0;
    if (got < 0) return -1;
    // The header's length field and the caller's buffer bound a packet.
    const int packetSize = m_encoderPacket->size;
    // The packet is released on this path as well, so that the next receive starts with an empty
    // one.
    if (packetSize <= 0 || packetSize > kPacketSize) {
        av_packet_unref(m_encoderPacket);
        return packetSize == 0 ? 0 : -1;
    }
    const unsigned length = adts::kHeaderSize + static_cast<unsigned>(m_encoderPacket->size);
    std::memcpy(out + adts::kHeaderSize, m_encoderPacket->data, static_cast<size_t>(m_encoderPacket->size));
    av_packet_unref(m_encoderPacket);
    // The header is written again now that the full length, header included, is known; the first
    // one carried length 0.
    adts::WriteHeader(out, length);
    *outLen = length;
    return 1;
}

// Allocates the output frame at the first decode and keeps it for later calls. A failed allocation
// is tried again on the next call.
bool AudioManagerTool::SetUpAacDecoderOnce() {
    if (!m_decodedFrame) {
        m_decodedFrame = av_frame_alloc();
        if (!m_decodedFrame) return false;
    }
    return true;
}

// Common exit for refused or failed decodes. It drops all buffered input, so the next call starts
// afresh with its own bytes, and PCM already written to out in this call no longer counts.
int AudioManagerTool::FailDecode(int result, unsigned* outLen) {
    if (outLen) *outLen = 0;
    m_pendingCount = 0;
    return result;
}

// Returns the bytes taken from m_pending, which may include bytes of earlier calls. If a 300-byte
// frame arrives as 200 and then 100 bytes, the first call returns 0 and the second 300. Failures
// return a negative code through FailDecode.
int AudioManagerTool::Audio_decode(const uint8_t* in, int n, uint8_t* out, unsigned* outLen) {
    if (!m_decoderContext || !m_decoderPacket || !m_pending || !m_decoderResampler) return FailDecode(-1, outLen);
    if (!SetUpAacDecoderOnce()) return FailDecode(-1, outLen);
    if (!m_decoderResamplerReady) {
        m_decoderResamplerReady = ConfigureResampler(m_decoderResampler, AV_SAMPLE_FMT_FLTP, AV_SAMPLE_FMT_S16);
        if (!m_decoderResamplerReady) return FailDecode(-5, outLen);
    }
    // Read before anything writes *outLen. A null outLen counts as no room, so the first PCM
    // produced then fails with -7.
    const unsigned capacity = outLen ? *outLen : 0;
    // Old and new bytes must fit together: with 100 bytes pending, 956 more are accepted and 957
    // give -2.
    if (n < 0 || n > kPendingSize - m_pendingCount) return FailDecode(-2, outLen);
    std::memcpy(m_pending + m_pendingCount, in, static_cast<size_t>(n));
    m_pendingCount += n;

    int pos = 0;
    unsigned produced = 0;
    while (pos < m_pendingCount) {
        unsigned frameLength = 0;
        // Only whole ADTS frames go to the decoder; the rest waits for more input.
        if (adts::ScanFrame(m_pending + pos, static_cast<size_t>(m_pendingCount - pos), &frameLength) !=
            adts::Scan::Frame)
            break;
        m_decoderPacket->data = m_pending + pos;
        m_decoderPacket->size = static_cast<int>(frameLength);
        m_decoderPacket->pts = AV_NOPTS_VALUE;
        m_decoderPacket->dts = AV_NOPTS_VALUE;
        const int sent = avcodec_send_packet(m_decoderContext, m_decoderPacket);
        // The packet merely borrowed a place in m_pending, whose contents move below, so the
        // pointer is not left behind.
        m_decoderPacket->data = nullptr;
        m_decoderPacket->size = 0;
        if (sent < 0) break;

        int got;
        // One packet may yield no frame or several, so frames are fetched until the decoder has
        // none left.
        while ((got = avcodec_receive_frame(m_decoderContext, m_decodedFrame)) == 0) {
            AVFrame* frame = m_decodedFrame;
            if (!m_decodedSamples) {
                // Allocated once, by the first frame, with room for at least 4096 samples. It does
                // not grow; a later frame that is larger ends in -6.
                const int count = frame->nb_samples > 4096 ? frame->nb_samples : 4096;
                if (av_samples_alloc_array_and_samples(&m_decodedSamples, nullptr, 1, count, AV_SAMPLE_FMT_S16, 0) <
                    0) {
                    m_decodedSamples = nullptr;
                    av_frame_unref(frame);
                    return FailDecode(-5, outLen);
                }
                m_decodedSamplesCapacity = count;
            }
            const int size = av_samples_get_buffer_size(nullptr, frame->ch_layout.nb_channels, frame->nb_samples,
                                                        static_cast<AVSampleFormat>(frame->format), 1);
            if (size < 0) {
                av_frame_unref(frame);
                break;
            }
            // The resampler was set up for planar float input, and its output buffer has a fixed
            // size, so neither may differ here.
            if (frame->format != AV_SAMPLE_FMT_FLTP || frame->nb_samples > m_decodedSamplesCapacity) {
                av_frame_unref(frame);
                return FailDecode(-6, outLen);
            }
            const int converted = swr_convert(m_decoderResampler, m_decodedSamples, m_decodedSamplesCapacity,
                                              const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame);
            if (converted < 0) return FailDecode(-6, outLen);
            const unsigned bytes = static_cast<unsigned>(converted) * 2;
            // produced never exceeds capacity, so the unsigned subtraction cannot wrap. A frame of
            // 1024 samples needs 2048 bytes: a capacity of 4096 takes two, and a third gives -7.
            if (bytes > capacity - produced) return FailDecode(-7, outLen);
            std::memcpy(out + produced, m_decodedSamples[0], bytes);
            produced += bytes;
        }
        pos += static_cast<int>(frameLength);
    }

    // The incomplete tail moves to the front, where the next call appends to it.
    std::memmove(m_pending, m_pending + pos, static_cast<size_t>(m_pendingCount - pos));
    m_pendingCount -= pos;
    if (outLen) *outLen = produced;
    return pos;
}
