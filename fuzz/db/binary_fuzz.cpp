// Decodes arbitrary text as stored binary, and round-trips arbitrary bytes.
#include "cppsqlite3binary.h"
#include "cppsqlite3exception.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;

    // As encoded text: a valid one re-encodes to a text that decodes to the same bytes.
    std::vector<unsigned char> text(data, data + size);
    text.push_back(0);
    std::vector<unsigned char> decoded(size + 1);
    const int n = sqlite3_decode_binary(text.data(), decoded.data());
    if (n >= 0) {
        if (static_cast<size_t>(n) > size) abort();
        std::vector<unsigned char> encoded(3 + (257 * static_cast<size_t>(n)) / 254);
        const int length = sqlite3_encode_binary(decoded.data(), n, encoded.data());
        if (static_cast<size_t>(length) + 1 > encoded.size()) abort();
        std::vector<unsigned char> back(encoded.size());
        if (sqlite3_decode_binary(encoded.data(), back.data()) != n) abort();
        if (n > 0 && std::memcmp(back.data(), decoded.data(), static_cast<size_t>(n)) != 0) abort();
    }

    // As binary: through the object and back.
    CppSQLite3Binary binary;
    binary.setBinary(data, static_cast<int>(size));
    const unsigned char* encodedText = binary.getEncoded();
    const size_t encodedLength = std::strlen(reinterpret_cast<const char*>(encodedText));
    if (std::memchr(encodedText, '\'', encodedLength)) abort();
    CppSQLite3Binary other;
    other.setEncoded(encodedText);
    try {
        if (other.getBinaryLength() != static_cast<int>(size)) abort();
    } catch (const CppSQLite3Exception&) {
        abort();
    }
    if (size > 0 && std::memcmp(other.getBinary(), data, size) != 0) abort();
    return 0;
}
