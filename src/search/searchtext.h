// Bounded text helpers for the search protocols: everything a peer sends is
// read only within the bytes received and written only within the field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace search {

// Copies the text at src (at most srcMax bytes, ending early at a zero) into
// dst, cut to dstSize - 1 characters and always terminated.
void CopyText(char* dst, size_t dstSize, const void* src, size_t srcMax);

// Writes a NUL-padded wire field of width bytes from a text of at most srcMax bytes.
void PutField(uint8_t* dst, size_t width, const char* src, size_t srcMax);

// The text between the first `start` and the next `end` after it; false when
// either is missing.
bool RegionStr(std::string_view text, std::string_view start, std::string_view end, std::string_view* value);

// Leading decimal number like atoi: optional blanks and sign, then digits; 0 when none.
long LeadingInt(std::string_view text);

// Parses "a.b.c.d" (each part a decimal number taken modulo 256), at most max
// bytes of text; parts that are missing stay zero. Returns how many parts were read.
int ParseDotted(const char* text, size_t max, uint8_t out[4]);

// "%d.%d.%d.%d" of four bytes into dst (at least 16 bytes).
void FormatDotted(const uint8_t in[4], char* dst, size_t dstSize);

// Six bytes as "%02X:%02X:%02X:%02X:%02X:%02X" into dst (at least 18 bytes).
void FormatMac(const uint8_t in[6], char* dst, size_t dstSize);

// Little-endian and big-endian loads and stores.
inline uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
inline uint16_t Be16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
inline void PutLe16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void PutBe16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

}  // namespace search
