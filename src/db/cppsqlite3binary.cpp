#include "cppsqlite3binary.h"

#include "cppsqlite3exception.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {
constexpr unsigned char kQuote = 39;
}

int sqlite3_encode_binary(const unsigned char* in, int n, unsigned char* out) {
    if (n <= 0) {
        out[0] = 'x';
        out[1] = 0;
        return 1;
    }
    int count[256] = {};
    for (int i = 0; i < n; ++i) count[in[i]]++;

    // The offset that leaves the fewest bytes needing a two-byte escape.
    int best = n;
    int e = 1;
    for (int candidate = 1; candidate < 256; ++candidate) {
        if (candidate == kQuote) continue;
        int cost = count[candidate] + count[(candidate + 1) & 0xff] + count[(candidate + kQuote) & 0xff];
        if (cost < best) {
            best = cost;
            e = candidate;
            if (cost == 0) break;
        }
    }

    int j = 0;
    out[j++] = static_cast<unsigned char>(e);
    for (int i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(in[i] - e);
        if (x == 0 || x == 1 || x == kQuote) {
            out[j++] = 1;
            x = x == 0 ? 1 : x == 1 ? 2 : 3;
        }
        out[j++] = x;
    }
    out[j] = 0;
    return j;
}

int sqlite3_decode_binary(const unsigned char* in, unsigned char* out) {
    // Every encoding has its offset byte; an empty text has nothing to decode.
    if (in[0] == 0) return -1;
    unsigned char e = in[0];
    int count = 0;
    int i = 1;
    unsigned char c;
    while ((c = in[i++]) != 0) {
        if (c == 1) {
            c = in[i++];
            if (c == 1) {
                c = 0;
            } else if (c == 2) {
                c = 1;
            } else if (c == 3) {
                c = kQuote;
            } else {
                return -1;
            }
        }
        out[count++] = static_cast<unsigned char>(c + e);
    }
    return count;
}

CppSQLite3Binary::CppSQLite3Binary() = default;

CppSQLite3Binary::~CppSQLite3Binary() {
    clear();
}

void CppSQLite3Binary::clear() {
    if (m_pBuffer) {
        m_nBinaryLength = 0;
        m_nBufferLength = 0;
        std::free(m_pBuffer);
        m_pBuffer = nullptr;
    }
}

unsigned char* CppSQLite3Binary::allocBuffer(int length) {
    clear();
    // Sized in 64 bits: a length near INT_MAX must not wrap to a small buffer.
    long long size = length < 0 ? -1 : 3 + (257LL * length) / 254;
    if (size < 0 || size > INT_MAX) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
    m_pBuffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size)));
    if (!m_pBuffer) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
    m_nBinaryLength = length;
    m_nBufferLength = static_cast<int>(size);
    m_bEncoded = false;
    return m_pBuffer;
}

void CppSQLite3Binary::setBinary(const unsigned char* data, int length) {
    allocBuffer(length);
    if (length > 0) std::memcpy(m_pBuffer, data, static_cast<size_t>(length));
}

void CppSQLite3Binary::setEncoded(const unsigned char* text) {
    clear();
    size_t length = std::strlen(reinterpret_cast<const char*>(text));
    if (length >= static_cast<size_t>(INT_MAX)) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
    m_nEncodedLength = static_cast<int>(length);
    m_nBufferLength = m_nEncodedLength + 1;
    m_pBuffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(m_nBufferLength)));
    if (!m_pBuffer) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
    std::memcpy(m_pBuffer, text, static_cast<size_t>(m_nBufferLength));
    m_bEncoded = true;
}

const unsigned char* CppSQLite3Binary::getEncoded() {
    if (!m_pBuffer) allocBuffer(0);
    if (!m_bEncoded) {
        // The buffer is both source and target: encode from a copy.
        unsigned char* copy = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(m_nBinaryLength) + 1));
        if (!copy) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
        if (m_nBinaryLength > 0) std::memcpy(copy, m_pBuffer, static_cast<size_t>(m_nBinaryLength));
        m_nEncodedLength = sqlite3_encode_binary(copy, m_nBinaryLength, m_pBuffer);
        std::free(copy);
        m_bEncoded = true;
    }
    return m_pBuffer;
}

const unsigned char* CppSQLite3Binary::getBinary() {
    if (m_bEncoded && m_pBuffer) {
        // Decode into a copy, so that a bad text is left as it was.
        unsigned char* decoded = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(m_nBufferLength)));
        if (!decoded) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
        int length = sqlite3_decode_binary(m_pBuffer, decoded);
        if (length == -1) {
            std::free(decoded);
            throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot decode binary");
        }
        if (length > 0) std::memcpy(m_pBuffer, decoded, static_cast<size_t>(length));
        std::free(decoded);
        m_nBinaryLength = length;
        m_bEncoded = false;
    }
    return m_pBuffer;
}

int CppSQLite3Binary::getBinaryLength() {
    getBinary();
    return m_nBinaryLength;
}
