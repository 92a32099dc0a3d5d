// Plain-function access to CBitstream for the SPS reader; reads never throw.
#pragma once

#include <cstdint>

typedef void* C_Bitstream;

// Null when it cannot be made.
C_Bitstream C_BitstreamCreate(const uint8_t* data, uint32_t bitCount);
void C_BitstreamDestroy(C_Bitstream bs);
// Past the end (or more than 32 bits) gives 0.
uint32_t C_Bitstream_GetBits(C_Bitstream bs, uint32_t numBits);
uint32_t C_Bitstream_PeekBits(C_Bitstream bs, uint32_t numBits);
uint32_t C_Bitstream_bits_remain(C_Bitstream bs);
