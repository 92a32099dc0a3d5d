// ITU-T G.711 A-law and mu-law over signed 16-bit samples.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Talk and sound coding: n bytes of 16-bit PCM give n/2 codes; n codes give
   2n bytes of PCM.  Both return the bytes written. */
int g711a_Encode(const uint8_t* pcm, int pcm_bytes, uint8_t* out);
int g711a_Decode(const uint8_t* codes, int count, uint8_t* pcm);

/* Standard per-sample conversions (used by the companded G.726 coder). */
int16_t g711_alaw_to_linear(uint8_t code);
uint8_t g711_linear_to_alaw(int16_t sample);
int16_t g711_ulaw_to_linear(uint8_t code);
uint8_t g711_linear_to_ulaw(int16_t sample);

#ifdef __cplusplus
}
#endif
