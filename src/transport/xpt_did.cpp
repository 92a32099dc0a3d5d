// DID text: normalisation, validity and the split into prefix, serial and
// check code.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "xpt_api.h"

namespace {
// Turns typed DID text into one upper-case form with dashes between letters and digits, checks
// that form, and takes it apart or builds it again. XptSplitDID runs the whole path and writes its
// outputs only when each step succeeded. The letter tests are plain ASCII, so the locale does not
// decide what belongs to a DID.
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
}  // namespace

// Dashes in the input are dropped and set anew at each change between letters and digits:
// "abc123xyz" and "ABC-123-xyz" both give ABC-123-XYZ. No terminator is written, so out must be 64
// zeroed bytes.
void XPT__DIDFormat(const char* in, char* out) {
    if (!in || !out) return;
    int n = 0;
    bool inLetters = true;
    auto put = [&](char c) {
        if (n < 63) out[n++] = c;
    };
    for (int i = 0; i < 64 && in[i] != '\0'; ++i) {
        char c = in[i];
        if (IsAsciiLetter(c)) {
            if (!inLetters) put('-');
            inLetters = true;
            put(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        } else if (IsDigit(c)) {
            if (inLetters) put('-');
            inLetters = false;
            put(c);
        } else if (c != '-') {
            break;
        }
    }
}

int XPT__CheckValidDID(const char* did) {
    if (!did || !IsUpper(did[0])) return -1;
    int dashes = 0;
    for (int i = 0; i < 64 && did[i] != '\0'; ++i) {
        char c = did[i];
        if (c == '-')
            ++dashes;
        else if (!IsUpper(c) && !IsDigit(c))
            break;
    }
    // Two dashes mean three parts. "ABC123XY9" becomes ABC-123-XY-9 with three and is refused.
    return dashes == 2 ? 0 : -1;
}

int Zorvex__CheckValidDID(const char* did) {
    return XPT__CheckValidDID(did);
}

int XptFormatDID(char out[XPT_DID_TEXT], const char* prefix, int serial, const char* checkCode) {
    char text[64];
    // The serial has at least six digits: ABC, 123 and XYZ give ABC-000123-XYZ. A longer serial
    // widens the text.
    int n = std::snprintf(text, sizeof text, "%s-%06d-%s", prefix ? prefix : "", serial, checkCode ? checkCode : "");
    if (n < 0 || n >= XPT_DID_TEXT) return XPT_ERR_INVALID_ID;
    std::memset(out, 0, XPT_DID_TEXT);
    std::memcpy(out, text, static_cast<size_t>(n));
    return 0;
}

int XptSplitDID(const char* did, char prefix[XPT_DID_FIELD], int* serial, char checkCode[XPT_DID_FIELD]) {
    char norm[64] = {0};
    XPT__DIDFormat(did, norm);
    if (XPT__CheckValidDID(norm) != 0) return XPT_ERR_INVALID_ID;
    const char* d1 = std::strchr(norm, '-');
    const char* d2 = d1 ? std::strchr(d1 + 1, '-') : nullptr;
    if (!d1 || !d2) return XPT_ERR_INVALID_ID;
    size_t prefixLen = static_cast<size_t>(d1 - norm);
    // The check code ends where the validity scan ended: at the first
    // character that is not part of a DID.
    const char* check = d2 + 1;
    size_t checkLen = 0;
    while (check[checkLen] && (IsUpper(check[checkLen]) || IsDigit(check[checkLen]))) ++checkLen;
    if (prefixLen >= XPT_DID_FIELD || checkLen >= XPT_DID_FIELD) return XPT_ERR_INVALID_ID;
    // The serial is taken as a decimal number; anything beyond the 31-bit
    // range of the session's serial field is refused rather than wrapped.
    unsigned long long value = 0;
    for (const char* p = d1 + 1; p < d2; ++p) {
        if (!IsDigit(*p)) return XPT_ERR_INVALID_ID;
        value = value * 10 + static_cast<unsigned>(*p - '0');
        // Tested after each digit, so value cannot overflow: 2147483647 passes, 2147483648 is
        // refused.
        if (value > 0x7FFFFFFFull) return XPT_ERR_INVALID_ID;
    }
    char pre[XPT_DID_FIELD] = {0};
    char chk[XPT_DID_FIELD] = {0};
    std::memcpy(pre, norm, prefixLen);
    std::memcpy(chk, check, checkLen);
    char text[XPT_DID_TEXT];
    // Parts that fit singly may still be too long together, so the joined text is tried before the
    // outputs change.
    if (XptFormatDID(text, pre, static_cast<int>(value), chk) != 0) return XPT_ERR_INVALID_ID;
    if (prefix) std::memcpy(prefix, pre, XPT_DID_FIELD);
    if (checkCode) std::memcpy(checkCode, chk, XPT_DID_FIELD);
    if (serial) *serial = static_cast<int>(value);
    return 0;
}
