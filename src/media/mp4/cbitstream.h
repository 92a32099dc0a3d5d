// MSB-first bit reader over a caller's buffer. Errors are thrown as BitstreamErr_t.
#pragma once

#include <cstdint>

enum BitstreamErr_t {
    BITSTREAM_TOO_MANY_BITS,  // more than 32 bits asked for at once
    BITSTREAM_PAST_END,
};

class CBitstream {
public:
    CBitstream() = default;
    CBitstream(const uint8_t* buffer, uint32_t bitCount) { init(buffer, bitCount); }
    virtual ~CBitstream() = default;

    void init(const uint8_t* buffer, uint32_t bitCount);
    uint32_t GetBits(uint32_t numBits);
    uint32_t PeekBits(uint32_t numBits);
    // 0 with the value in *ret, or -1 instead of throwing.
    int getbits(uint32_t numBits, uint32_t* ret);
    int peekbits(uint32_t numBits, uint32_t* ret);
    uint32_t bits_remain() const { return m_bitsInByte + m_bitsAfterByte; }
    void byte_align();
    void set_verbose(bool on) { m_verbose = on; }

private:
    void bookmark(bool on);

    bool m_verbose = false;
    uint32_t m_bitsInByte = 0;       // unread bits of the current byte
    const uint8_t* m_ptr = nullptr;  // next byte to load
    uint8_t m_byte = 0;              // current byte
    uint32_t m_bitsAfterByte = 0;    // unread bits after the current byte
    bool m_bookmarkOn = false;
    uint32_t m_bmBitsInByte = 0;
    const uint8_t* m_bmPtr = nullptr;
    uint32_t m_bmBitsAfterByte = 0;
    uint8_t m_bmByte = 0;
};
