// The two scrambling routines: the server-string decoder and the keyed
// cipher of the device logins. Neither is real cryptography; they only keep
// server names and login bodies from being read at a glance. Producers and
// consumers (fake servers in tests included) share these constants.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "xpt_internal.h"

// Scrambles bytes by XORing each with a running key byte, and undoes it the same way. The keyed
// pair folds a four-byte state, seeded from the key string, into one key byte per position and
// feeds the scrambled byte back into the state, so both ends agree only while they handle the same
// bytes in the same order. The string decoder stands apart: it turns letter pairs into bytes and
// chains each one on the plain text before it.
const unsigned char kXptDecodeTable[54] = {
    0x20, 0x1E, 0x69, 0xFE, 0xDA, 0xA0, 0xEE, 0xE8, 0xB9, 0x99, 0x7F, 0x5C, 0x7C, 0x29, 0x99, 0xFD, 0xAF, 0xE5,
    0x93, 0x25, 0x3C, 0xD6, 0x54, 0xAF, 0x4D, 0xFA, 0xD7, 0x14, 0x27, 0xA0, 0xAE, 0xB3, 0xFE, 0xE9, 0x23, 0x2F,
    0x8A, 0xF2, 0x21, 0x1F, 0x9E, 0xE4, 0x91, 0xC5, 0xB1, 0x0B, 0xEC, 0xB5, 0x56, 0x3B, 0xFC, 0x1E, 0x6F, 0x93};
const unsigned char kXptDecodeStart = 0x3A;

namespace {

// No entry may be 0: state bytes taken from it are used as divisors.
const unsigned char CRCTable[64] = {0x53, 0xF3, 0x27, 0x66, 0xA7, 0x0D, 0x13, 0xD3, 0x8A, 0x19, 0x5E, 0x96, 0x0F,
                                    0xE9, 0x82, 0x37, 0x0A, 0x17, 0x70, 0x6C, 0x12, 0x3E, 0x18, 0x8E, 0x6D, 0x10,
                                    0xD4, 0x91, 0x20, 0xF3, 0x3A, 0xA2, 0xA1, 0x96, 0xF3, 0x10, 0x94, 0x96, 0x66,
                                    0x0D, 0xFA, 0x39, 0x0C, 0x8F, 0xDC, 0x23, 0x4B, 0x6C, 0x25, 0x8B, 0x1F, 0x93,
                                    0x4F, 0x90, 0xD1, 0xAF, 0x2F, 0x1B, 0x95, 0x93, 0xA4, 0x31, 0x60, 0x19};
const unsigned char kCipherStart[4] = {0x5B, 0x2D, 0x97, 0x3C};
const unsigned char kCheckChar = 0x5A;

struct CipherState {
    unsigned char s[4];

    // Goes through next because CRCSelect4Key still reads s after it has written out[0]; writing
    // straight into s would mix old and new state.
    void Step(unsigned char b) {
        unsigned char next[4];
        CRCSelect4Key(b, s, next);
        std::memcpy(s, next, 4);
    }
    unsigned char Key() const { return static_cast<unsigned char>(s[0] ^ s[1] ^ s[2] ^ s[3]); }
};

// A null key and an empty key both leave the start state as it is.
CipherState KeyedState(const char* key) {
    CipherState st;
    std::memcpy(st.s, kCipherStart, 4);
    if (key) {
        for (const char* p = key; *p; ++p) st.Step(static_cast<unsigned char>(*p));
    }
    return st;
}

}  // namespace

// The remainders divide by state bytes; the start bytes and the table keep those nonzero. The mask
// holds the index within 0..63: b = 200, s[0] = 91, s[1] = 45 gives 18 + 45 = 63.
void CRCSelect4Key(unsigned char b, const unsigned char s[4], unsigned char out[4]) {
    out[0] = CRCTable[(b % s[0] + s[1]) & 0x3F];
    out[1] = CRCTable[(b % s[1] + s[2] + s[0]) & 0x3F];
    out[2] = CRCTable[((b + s[0]) % s[2] + s[3]) & 0x3F];
    out[3] = CRCTable[(b % s[3] + s[0] + s[2] + b) & 0x3F];
}

int XPT_CRCEnc(const unsigned char* in, int len, unsigned char* out, int cap, const char* key) {
    if (len < 0 || !out || (len > 0 && !in) || cap < len + 4) return -1;
    CipherState st = KeyedState(key);
    for (int i = 0; i < len; ++i) {
        unsigned char c = static_cast<unsigned char>(in[i] ^ st.Key());
        out[i] = c;
        st.Step(c);
    }
    // The check characters continue the same key stream, so they come out right only if the
    // decoder's state has followed the whole body.
    for (int i = 0; i < 4; ++i) {
        unsigned char c = static_cast<unsigned char>(kCheckChar ^ st.Key());
        out[len + i] = c;
        st.Step(c);
    }
    return len + 4;
}

int XPT_CRCDec(const unsigned char* in, int len, unsigned char* out, int cap, const char* key) {
    if (!in || !out || len < 4 || cap < len - 4) return -1;
    std::vector<unsigned char> work(static_cast<size_t>(len));
    CipherState st = KeyedState(key);
    const size_t n = static_cast<size_t>(len);
    for (size_t i = 0; i < n; ++i) {
        work[i] = static_cast<unsigned char>(in[i] ^ st.Key());
        // Steps on the scrambled byte, as the encoder did; stepping on work[i] would put the two
        // states apart.
        st.Step(in[i]);
    }
    // Checked before the copy, so a failed check leaves out untouched. A length of 4 is a valid
    // empty body and returns 0.
    for (size_t i = n - 4; i < n; ++i) {
        if (work[i] != kCheckChar) return -1;
    }
    if (len > 4) std::memcpy(out, work.data(), static_cast<size_t>(len - 4));
    return len - 4;
}

int XPT_DecodeString(const char* in, char* out, int cap) {
    if (!in || !out || cap <= 0) return -1;
    unsigned char running = kXptDecodeStart;
    for (int k = 0; in[2 * k] != '\0' && in[2 * k + 1] != '\0'; ++k) {
        // The first letter is the high half and 'A' counts as 0: "BC" gives 16 * 1 + 2 = 18.
        unsigned char v = static_cast<unsigned char>(16 * (in[2 * k] - 'A') + (in[2 * k + 1] - 'A'));
        unsigned char plain = static_cast<unsigned char>(v ^ kXptDecodeTable[k % 54] ^ running);
        out[k] = static_cast<char>(plain);
        running ^= plain;
        if (k + 1 >= cap) return -1;
    }
    return 0;
}
