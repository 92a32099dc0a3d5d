/*
 * Converts between length-limited text and fixed fields without keeping state. Inputs need no
 * terminator, because lengths come from strnlen or a string_view. Dotted parsing builds on
 * LeadingInt for each part.
 */
#include "searchtext.h"

#include <cstdio>
#include <cstring>

namespace search {

void CopyText(char* dst, size_t dstSize, const void* src, size_t srcMax) {
    if (!dst || dstSize == 0) return;
    size_t n = src ? strnlen(static_cast<const char*>(src), srcMax) : 0;
    if (n > dstSize - 1) n = dstSize - 1;
    if (n) std::memcpy(dst, src, n);
    dst[n] = '\0';
}

void PutField(uint8_t* dst, size_t width, const char* src, size_t srcMax) {
    std::memset(dst, 0, width);
    size_t n = src ? strnlen(src, srcMax) : 0;
    // Text that fills the width leaves no terminating zero, so a reader must stop at width.
    if (n > width) n = width;
    if (n) std::memcpy(dst, src, n);
}

bool RegionStr(std::string_view text, std::string_view start, std::string_view end, std::string_view* value) {
    size_t s = text.find(start);
    if (s == std::string_view::npos) return false;
    s += start.size();
    // Searching from s keeps the end marker from matching inside the start marker; on failure
    // *value is unchanged.
    size_t e = text.find(end, s);
    if (e == std::string_view::npos) return false;
    *value = text.substr(s, e - s);
    return true;
}

long LeadingInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool neg = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
    long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Digits are dropped once v reaches 100000000, so "12345678901" gives 123456789 and the
        // result never exceeds 999999999, which fits a 32-bit long.
        if (v < 100000000L) v = v * 10 + (text[i] - '0');  // large values only need to stay large
    }
    return neg ? -v : v;
}

int ParseDotted(const char* text, size_t max, uint8_t out[4]) {
    std::memset(out, 0, 4);
    std::string_view t(text, strnlen(text, max));
    size_t i = 0;
    int parts = 0;
    while (parts < 4) {
        size_t j = i;
        while (j < t.size() && (t[j] == ' ' || t[j] == '\t')) ++j;
        if (j < t.size() && (t[j] == '-' || t[j] == '+')) ++j;
        if (j >= t.size() || t[j] < '0' || t[j] > '9') break;
        // The cast keeps the low byte: "300" is stored as 44. LeadingInt does not report where it
        // stopped, so j walks the digits separately.
        out[parts++] = static_cast<uint8_t>(LeadingInt(t.substr(i)));
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
        // Text after the fourth part is ignored; "10.0.5" ends here with 3 parts and out[3] still
        // zero.
        if (parts == 4 || j >= t.size() || t[j] != '.') break;
        i = j + 1;
    }
    return parts;
}

void FormatDotted(const uint8_t in[4], char* dst, size_t dstSize) {
    std::snprintf(dst, dstSize, "%d.%d.%d.%d", in[0], in[1], in[2], in[3]);
}

void FormatMac(const uint8_t in[6], char* dst, size_t dstSize) {
    std::snprintf(dst, dstSize, "%02X:%02X:%02X:%02X:%02X:%02X", in[0], in[1], in[2], in[3], in[4], in[5]);
}

}  // namespace search
