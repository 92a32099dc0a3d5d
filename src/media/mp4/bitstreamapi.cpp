/*
 * Wraps CBitstream in functions on an opaque handle, turning its error results into the value 0.
 */
#include "bitstreamapi.h"

#include <new>

#include "cbitstream.h"

C_Bitstream C_BitstreamCreate(const uint8_t* data, uint32_t bitCount) {
    if (!data) return nullptr;
    // The reader keeps the pointer without copying, so data must outlive the handle.
    return new (std::nothrow) CBitstream(data, bitCount);
}

void C_BitstreamDestroy(C_Bitstream bs) {
    delete static_cast<CBitstream*>(bs);
}

uint32_t C_Bitstream_GetBits(C_Bitstream bs, uint32_t numBits) {
    uint32_t v = 0;
    // A refused read consumes nothing; only bits_remain tells it from real zero bits.
    if (static_cast<CBitstream*>(bs)->getbits(numBits, &v) != 0) return 0;
    return v;
}

uint32_t C_Bitstream_PeekBits(C_Bitstream bs, uint32_t numBits) {
    uint32_t v = 0;
    if (static_cast<CBitstream*>(bs)->peekbits(numBits, &v) != 0) return 0;
    return v;
}

uint32_t C_Bitstream_bits_remain(C_Bitstream bs) {
    return static_cast<CBitstream*>(bs)->bits_remain();
}
