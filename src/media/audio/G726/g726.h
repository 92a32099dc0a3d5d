// ITU-T G.726 ADPCM at 16, 24, 32 and 40 kbit/s over 16-bit linear PCM or
// G.711 companded bytes. Plain C interface: the coder has no global state.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct g726_state g726_state_t;

enum {
    G726_RATE_16K = 0, /* 2-bit codes */
    G726_RATE_24K = 1, /* 3-bit codes */
    G726_RATE_32K = 2, /* 4-bit codes */
    G726_RATE_40K = 3, /* 5-bit codes */
};

enum {
    G726_CODING_ULAW = 0,   /* one mu-law byte per sample */
    G726_CODING_ALAW = 1,   /* one A-law byte per sample */
    G726_CODING_LINEAR = 2, /* one signed 16-bit little-endian sample */
};

/* A coder in the reset state, or null for an unknown rate or coding. */
g726_state_t* g726_state_create(int rate, int coding);
void g726_state_destroy(g726_state_t* state);

int g726_state_rate(const g726_state_t* state);
int g726_state_coding(const g726_state_t* state);
/* Bits per code (2 to 5) and codes per packed 4-byte group (16, 10, 8, 6). */
int g726_code_bits(int rate);
int g726_codes_per_group(int rate);

/* One sample through the coder: the sample is a 16-bit linear value or a
   companded byte as the state's coding says; the result is the code. */
int g726_encoder(int sample, g726_state_t* state);
/* One code through the decoder: a 16-bit linear sample or a companded byte. */
int g726_decoder(int code, g726_state_t* state);
/* The same for a 16 kbit/s coder; -1 when the state has another rate. */
int g726_16_encoder(int sample, g726_state_t* state);
int g726_16_decoder(int code, g726_state_t* state);

/* Packs one group of codes into 4 bytes, first code in the most significant
   bits (24 and 40 kbit/s leave the top two bits of the first byte 0). */
void g726_pack(int rate, const uint8_t* codes, uint8_t out[4]);
void g726_unpack(int rate, const uint8_t in[4], uint8_t* codes);

/* Encodes in_bytes of input into packed groups; a short last group is filled
   up with silence so a peer decoding every code stays in step.  Returns the
   bytes written: 4 per started group. */
int g726_encode(g726_state_t* state, const uint8_t* in, int in_bytes, uint8_t* out);
/* Decodes packed codes (16 kbit/s: any byte count, four codes a byte; other
   rates: whole 4-byte groups).  Returns the bytes written. */
int g726_decode(g726_state_t* state, const uint8_t* in, int in_bytes, uint8_t* out);

#ifdef __cplusplus
}
#endif
