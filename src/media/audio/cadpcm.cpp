/*
 * Codes 16-bit little-endian PCM as 4-bit differences from a running prediction, and decodes it
 * again. Both directions keep a predicted sample and an index into the step table, and both reset
 * them at the start of each call, so a block never depends on the one before. They must update
 * this state with exactly the same integer arithmetic, or the decoded sound drifts away from the
 * encoder's prediction.
 */
#include "cadpcm.h"

namespace {

// Quantiser steps, each about a tenth larger than the last. The index is held within 0 to 88.
const int kStepTable[89] = {7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
                            25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
                            88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
                            307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
                            1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
                            3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
                            12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Small codes shrink the step slowly, while codes 4 to 7 enlarge it quickly to follow loud
// changes.
const int kIndexAdjust[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

void CAdpcm::EncoderClr() {
    m_encPredicted = 0;
    m_encIndex = 0;
}

void CAdpcm::DecoderClr() {
    m_decPredicted = 0;
    m_decIndex = 0;
}

// Trace for a first sample of 100: the step is 7, 400 / 7 = 57 is capped to code 7, delta is 0 +
// 49 / 4 = 12, so the prediction becomes 12 and the index 8, which makes the next step 16.
int CAdpcm::ADPCMEncode(const uint8_t* pcm, int pcm_bytes, uint8_t* out) {
    EncoderClr();
    // Whole bytes only: an odd last sample would fill half a byte beyond the
    // reported length (pcm_bytes >> 2), where the caller made no room.
    const int samples = (pcm_bytes > 0 ? pcm_bytes / 2 : 0) & ~1;
    for (int i = 0; i < samples; ++i) {
        const int s = static_cast<int16_t>(pcm[2 * i] | (pcm[2 * i + 1] << 8));
        const int step = kStepTable[m_encIndex];
        const int diff = s - m_encPredicted;
        const int mag = diff < 0 ? -diff : diff;
        int code = (mag * 4) / step;
        if (code > 7) code = 7;
        // The delta is step/8 + step*code/4; the camera's decoder uses the same rule.
        const int delta = step / 8 + (step * code) / 4;
        // The prediction follows what the decoder will rebuild, not the true sample, so rounding
        // errors are corrected by later codes instead of adding up.
        m_encPredicted = Clamp(diff < 0 ? m_encPredicted - delta : m_encPredicted + delta, -32768, 32767);
        m_encIndex = Clamp(m_encIndex + kIndexAdjust[code], 0, 88);
        const int nibble = diff < 0 ? code + 8 : code;
        // The even sample assigns the whole byte and so clears old content; the odd one only adds
        // its low half.
        if (i % 2 == 0)
            out[i / 2] = static_cast<uint8_t>(nibble << 4);
        else
            out[i / 2] = static_cast<uint8_t>(out[i / 2] | nibble);
    }
    return samples / 2;
}

int CAdpcm::ADPCMDecode(const uint8_t* in, int count, uint8_t* pcm) {
    DecoderClr();
    if (count <= 0) return 0;
    int written = 0;
    for (int i = 0; i < count; ++i) {
        for (int half = 0; half < 2; ++half) {
            const int nibble = half == 0 ? in[i] >> 4 : in[i] & 0x0F;
            const int step = kStepTable[m_decIndex];
            const int delta = ((nibble & 7) * step) / 4 + step / 8;
            // Bit 3 is the sign and the low three bits are the size, as the encoder packs them.
            m_decPredicted = Clamp(nibble & 8 ? m_decPredicted - delta : m_decPredicted + delta, -32768, 32767);
            const uint16_t v = static_cast<uint16_t>(m_decPredicted);
            pcm[written++] = static_cast<uint8_t>(v & 0xFF);
            pcm[written++] = static_cast<uint8_t>(v >> 8);
            m_decIndex = Clamp(m_decIndex + kIndexAdjust[nibble & 7], 0, 88);
        }
    }
    return written;
}
