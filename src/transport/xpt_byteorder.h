// Big-endian numbers in byte buffers, as every multi-byte number of the
// wire form is written (no state, no locks).
#pragma once

inline void XptPut16(unsigned char* p, unsigned v) {
    p[0] = static_cast<unsigned char>(v >> 8);
    p[1] = static_cast<unsigned char>(v);
}
inline void XptPut32(unsigned char* p, unsigned v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}
inline unsigned XptGet16(const unsigned char* p) {
    return (unsigned(p[0]) << 8) | p[1];
}
inline unsigned XptGet32(const unsigned char* p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
}
