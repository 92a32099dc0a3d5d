/*
 * Reads bit fields, highest bit first, from memory it does not own. One byte at a time is loaded
 * into m_byte, whose unread bits stay at the top, and the two counters together give the bits
 * left. Peeking is an ordinary read between saving and restoring this state.
 */
#include "cbitstream.h"

#include <cstdio>

void CBitstream::init(const uint8_t* buffer, uint32_t bitCount) {
    m_ptr = buffer;
    m_bitsInByte = 0;
    m_byte = 0;
    m_bitsAfterByte = buffer ? bitCount : 0;
    m_bookmarkOn = false;
}

uint32_t CBitstream::GetBits(uint32_t numBits) {
    if (numBits == 0) return 0;
    if (numBits > 32) throw BITSTREAM_TOO_MANY_BITS;
    // Both checks come before any change of state, so a refused read leaves the position as it
    // was.
    if (numBits > bits_remain()) throw BITSTREAM_PAST_END;
    // Trace for 12 bits from A5 3C: the first pass takes all of A5, the second the top 4 bits of
    // 3C, giving A53 with 4 bits unread.
    uint64_t value = 0;
    uint32_t want = numBits;
    while (want > 0) {
        if (m_bitsInByte == 0) {
            m_byte = *m_ptr++;
            // A bit count that is not a whole number of bytes ends inside the last byte.
            m_bitsInByte = m_bitsAfterByte < 8 ? m_bitsAfterByte : 8;
            m_bitsAfterByte -= m_bitsInByte;
            // Clears the bits beyond the end: with 3 valid bits the low 5 become 0.
            m_byte = uint8_t(m_byte >> (8 - m_bitsInByte) << (8 - m_bitsInByte));
        }
        uint32_t take = want < m_bitsInByte ? want : m_bitsInByte;
        // Bits are taken from the top of the current byte.
        uint32_t shift = 8 - take;
        uint32_t bits = uint32_t(uint8_t(m_byte) >> shift);
        value = (value << take) | bits;
        m_byte = uint8_t(m_byte << take);
        m_bitsInByte -= take;
        want -= take;
    }
    if (m_verbose) printf("bits %d value %x\n", int(numBits), unsigned(value));
    return uint32_t(value);
}

// There is one slot, so bookmarks do not nest, and off must follow an on.
void CBitstream::bookmark(bool on) {
    if (on) {
        m_bmBitsInByte = m_bitsInByte;
        m_bmPtr = m_ptr;
        m_bmBitsAfterByte = m_bitsAfterByte;
        m_bmByte = m_byte;
    } else {
        m_bitsInByte = m_bmBitsInByte;
        m_ptr = m_bmPtr;
        m_bitsAfterByte = m_bmBitsAfterByte;
        m_byte = m_bmByte;
    }
    m_bookmarkOn = on;
}

uint32_t CBitstream::PeekBits(uint32_t numBits) {
    bookmark(true);
    uint32_t value;
    try {
        value = GetBits(numBits);
    } catch (...) {
        // The position is restored before the error goes on to the caller.
        bookmark(false);
        throw;
    }
    bookmark(false);
    return value;
}

int CBitstream::getbits(uint32_t numBits, uint32_t* ret) {
    try {
        *ret = GetBits(numBits);
        return 0;
    } catch (BitstreamErr_t) {
        return -1;
    }
}

int CBitstream::peekbits(uint32_t numBits, uint32_t* ret) {
    try {
        *ret = PeekBits(numBits);
        return 0;
    } catch (BitstreamErr_t) {
        return -1;
    }
}

// Off a boundary, the rest of the current byte is dropped; m_ptr already stands at the next one.
void CBitstream::byte_align() {
    if (m_bitsInByte == 0) {
        // Already on a boundary: a stuffing byte 0x7F that follows is skipped too.
        if (m_bitsAfterByte >= 8 && *m_ptr == 0x7F) {
            ++m_ptr;
            m_bitsAfterByte -= 8;
        }
        return;
    }
    m_bitsInByte = 0;
    m_byte = 0;
}
