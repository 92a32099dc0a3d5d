/*
 * Converts between 16-bit PCM and A-law or mu-law codes. The A-law tables are built at compile
 * time from the two helpers below, so the block functions and the A-law expansion only look values
 * up, while the per-sample compressors and the mu-law expansion compute theirs. PCM bytes are low
 * byte first, and nothing here keeps state between calls.
 */
#include "g711.h"

#include <array>

namespace {

// Segments 0 and 1 share a step of 16, so the leading 16 is added from segment 1 but doubling
// starts at segment 2. The 8 lands mid-step: 0xAA gives segment 7, 31 * 16 + 8 = 504, shifted by 6
// to 32256.
constexpr int16_t AlawToLinear(uint8_t code) {
    const int v = (code ^ 0x55) & 0x7F;
    const int seg = v >> 4;
    int mag = v & 0x0F;
    if (seg > 0) mag += 16;
    mag = (mag << 4) + 8;
    if (seg > 1) mag <<= seg - 1;
    return static_cast<int16_t>((code & 0x80) ? mag : -mag);
}

// Segment and step of a magnitude given in steps of 16 of the 16-bit scale.
constexpr uint8_t AlawSegmentCode(int mag) {
    if (mag < 16) return static_cast<uint8_t>(mag);
    int seg = 1;
    while (mag > 31) {
        mag >>= 1;
        ++seg;
    }
    return static_cast<uint8_t>((seg << 4) | (mag - 16));
}

constexpr std::array<int16_t, 256> MakeA2l() {
    std::array<int16_t, 256> t{};
    for (std::size_t c = 0; c < 256; ++c) t[c] = AlawToLinear(static_cast<uint8_t>(c));
    return t;
}

constexpr std::array<uint8_t, 2048> MakeL2A() {
    std::array<uint8_t, 2048> t{};
    for (std::size_t m = 0; m < 2048; ++m)
        t[m] = static_cast<uint8_t>((AlawSegmentCode(static_cast<int>(m)) | 0x80) ^ 0x55);
    return t;
}

// A-law expansion of every code, and the code (bit 7 set) of |sample| >> 4.
constexpr std::array<int16_t, 256> _A2l = MakeA2l();
constexpr std::array<uint8_t, 2048> _l2A = MakeL2A();

static_assert(_A2l[0x55] == -8 && _A2l[0xD5] == 8, "A-law smallest steps");
static_assert(_l2A[0] == 0xD5 && _l2A[2047] == 0xAA, "A-law ends");

}  // namespace

int g711a_Encode(const uint8_t* pcm, int pcm_bytes, uint8_t* out) {
    const int samples = pcm_bytes > 0 ? pcm_bytes / 2 : 0;
    for (int i = 0; i < samples; ++i) {
        const int s = static_cast<int16_t>(pcm[2 * i] | (pcm[2 * i + 1] << 8));
        // 32768 >> 4 would be 2048, one past the table.
        const int mag = s == -32768 ? 32767 : (s < 0 ? -s : s);
        const uint8_t code = _l2A[static_cast<std::size_t>(mag >> 4)];
        // A negative sample takes the code of its magnitude with the sign bit clear.
        out[i] = s >= 0 ? code : static_cast<uint8_t>(code & 0x7F);
    }
    return samples;
}

int g711a_Decode(const uint8_t* codes, int count, uint8_t* pcm) {
    if (count <= 0) return 0;
    for (int i = 0; i < count; ++i) {
        const uint16_t v = static_cast<uint16_t>(_A2l[codes[i]]);
        pcm[2 * i] = static_cast<uint8_t>(v & 0xFF);
        pcm[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    return 2 * count;
}

int16_t g711_alaw_to_linear(uint8_t code) {
    return _A2l[code];
}

// Unlike in g711a_Encode, -16 falls in the smallest step here (~-16 is 15) and gives 0x55, not
// 0x54.
uint8_t g711_linear_to_alaw(int16_t sample) {
    // Negative samples by one's complement, as the standard coder does.
    const int mag = sample >= 0 ? sample : ~sample;
    const uint8_t seg = AlawSegmentCode(mag >> 4);
    return static_cast<uint8_t>((sample >= 0 ? (seg | 0x80) : seg) ^ 0x55);
}

int16_t g711_ulaw_to_linear(uint8_t code) {
    const int v = static_cast<uint8_t>(~code);
    const int exponent = (v >> 4) & 7;
    const int mantissa = v & 0x0F;
    const int step = 4 << (exponent + 1);
    // With exponent and mantissa 0 this is 128 + 4 - 132, so 0xFF and 0x7F both expand to 0.
    const int mag = (0x80 << exponent) + step * mantissa + step / 2 - 4 * 33;
    return static_cast<int16_t>(code & 0x80 ? mag : -mag);
}

uint8_t g711_linear_to_ulaw(int16_t sample) {
    int biased = (sample >= 0 ? (sample >> 2) : (~sample >> 2)) + 33;
    // Full scale gives 8191 + 33 = 8224, which would make seg 9 and high negative.
    if (biased > 0x1FFF) biased = 0x1FFF;
    int seg = 1;
    for (int i = biased >> 6; i != 0; i >>= 1) ++seg;
    const int high = 8 - seg;
    const int low = 0x0F - ((biased >> seg) & 0x0F);
    const int code = (high << 4) | low;
    return static_cast<uint8_t>(sample >= 0 ? (code | 0x80) : code);
}
