// CAdpcm: the 4-bit ADPCM coder of the cameras' sound.
#pragma once

#include <cstdint>

// IMA-style 4-bit ADPCM.  Every call codes its block on its own, starting
// from predicted sample 0 and step index 0; the camera does the same.
class CAdpcm {
public:
    CAdpcm() = default;

    void EncoderClr();
    void DecoderClr();

    // pcm_bytes of 16-bit PCM into nibbles, high nibble first, two samples a
    // byte; an odd last sample is left out. Returns the bytes written
    // (pcm_bytes >> 2).
    int ADPCMEncode(const uint8_t* pcm, int pcm_bytes, uint8_t* out);
    // count bytes (two samples each) into 16-bit PCM; returns the bytes written.
    int ADPCMDecode(const uint8_t* in, int count, uint8_t* pcm);

private:
    int m_encPredicted = 0;
    int m_encIndex = 0;
    int m_decPredicted = 0;
    int m_decIndex = 0;
};
