/*
 * Pins down the encoding that lets binary data pass as a zero-terminated text without single
 * quotes. An encoded text is one offset byte followed by the data with that offset subtracted
 * modulo 256; values that would still come out as 0, 1 or a quote are written as a pair led by the
 * escape byte 1. The free functions are checked on exact bytes first, then CppSQLite3Binary, which
 * converts between the two forms on demand.
 */
#include "cppsqlite3binary.h"
#include "cppsqlite3exception.h"

#include <gtest/gtest.h>
#include <cstring>
#include <random>
#include <vector>

namespace {

std::vector<unsigned char> Encode(const std::vector<unsigned char>& in) {
    // Room for the worst case: offset byte, data, escapes and terminator. 256 input bytes give 3 +
    // 259 = 262, where 261 are used. The 0xAA filling makes the check for the final 0 prove that
    // the encoder wrote it.
    std::vector<unsigned char> out(3 + (257 * in.size()) / 254, 0xAA);
    int n = sqlite3_encode_binary(in.data(), static_cast<int>(in.size()), out.data());
    EXPECT_EQ(out[static_cast<size_t>(n)], 0);
    // The returned length leaves out the terminator, so it is cut off here; callers that decode
    // must add it again.
    out.resize(static_cast<size_t>(n));
    return out;
}

}  // namespace

TEST(BinaryEncoding, EmptyInput) {
    unsigned char out[3] = {0xAA, 0xAA, 0xAA};
    EXPECT_EQ(sqlite3_encode_binary(nullptr, 0, out), 1);
    EXPECT_STREQ(reinterpret_cast<char*>(out), "x");
    unsigned char decoded[4];
    EXPECT_EQ(sqlite3_decode_binary(reinterpret_cast<const unsigned char*>("x"), decoded), 0);
    // An empty text is not an encoding at all.
    EXPECT_EQ(sqlite3_decode_binary(reinterpret_cast<const unsigned char*>(""), decoded), -1);
}

TEST(BinaryEncoding, OneByteVectors) {
    const struct {
        unsigned char in;
        unsigned char offset;
        unsigned char body;
    } cases[] = {{0, 1, 255}, {1, 2, 255}, {2, 3, 255}, {40, 2, 38}, {39, 1, 38}, {100, 1, 99}, {255, 1, 254}};
    for (const auto& c : cases) {
        std::vector<unsigned char> encoded = Encode({c.in});
        ASSERT_EQ(encoded.size(), 2u) << int(c.in);
        EXPECT_EQ(encoded[0], c.offset) << int(c.in);
        EXPECT_EQ(encoded[1], c.body) << int(c.in);
    }
}

TEST(BinaryEncoding, AllByteValuesRoundTrip) {
    std::vector<unsigned char> all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<unsigned char>(i);
    std::vector<unsigned char> encoded = Encode(all);
    // With all values present, any offset leaves three bytes to escape, so the size is 1 + 256 + 3
    // = 260.
    ASSERT_EQ(encoded.size(), 260u);
    EXPECT_EQ(encoded[0], 1);
    for (unsigned char c : encoded) {
        EXPECT_NE(c, 0);
        EXPECT_NE(c, '\'');
    }
    // The decoder takes no length and reads up to a 0 byte, which Encode cut off.
    encoded.push_back(0);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(encoded.data())), 260u);
    std::vector<unsigned char> decoded(encoded.size());
    ASSERT_EQ(sqlite3_decode_binary(encoded.data(), decoded.data()), 256);
    decoded.resize(256);
    EXPECT_EQ(decoded, all);
}

TEST(BinaryEncoding, BadEscapesAreRefused) {
    // An escape followed by 4, one cut short by the end of the text, and one followed by 255 after
    // valid bytes. The last literal is split because a and b would otherwise be read as further
    // hex digits of \x05.
    const char* bad[] = {"\x05\x01\x04", "\x05\x01",
                         "\x05"
                         "ab\x01\xff"};
    for (const char* text : bad) {
        unsigned char out[8];
        EXPECT_EQ(sqlite3_decode_binary(reinterpret_cast<const unsigned char*>(text), out), -1);
    }
    CppSQLite3Binary binary;
    binary.setEncoded(reinterpret_cast<const unsigned char*>("\x05\x01\x04"));
    try {
        binary.getBinary();
        ADD_FAILURE() << "no exception";
    } catch (const CppSQLite3Exception& e) {
        EXPECT_STREQ(e.errorMessage(), "CPPSQLITE_ERROR[1000]: Cannot decode binary");
    }
    // The text is left as it was and is still taken as encoded.
    EXPECT_STREQ(reinterpret_cast<const char*>(binary.getEncoded()), "\x05\x01\x04");
    EXPECT_THROW(binary.getBinaryLength(), CppSQLite3Exception);
}

TEST(BinaryEncoding, ObjectRoundTripsRandomBlocks) {
    // A fixed seed gives the same blocks on each run.
    std::mt19937 random(7);
    // 253 to 255 lie around 254, the divisor in the size formula used by Encode.
    for (int n : {0, 1, 2, 253, 254, 255, 1000, 4096}) {
        std::vector<unsigned char> data(static_cast<size_t>(n));
        for (auto& b : data) b = static_cast<unsigned char>(random());
        // Skewed data too: long runs of the bytes that need escapes.
        if (n > 10) std::fill(data.begin(), data.begin() + n / 2, static_cast<unsigned char>(1));

        CppSQLite3Binary binary;
        binary.setBinary(data.data(), n);
        const unsigned char* text = binary.getEncoded();
        const size_t length = std::strlen(reinterpret_cast<const char*>(text));
        EXPECT_EQ(std::memchr(text, '\'', length), nullptr);

        CppSQLite3Binary back;
        // The text is handed on before the first object is asked for its length, because that call
        // decodes in place and the encoded form is gone afterwards.
        back.setEncoded(text);
        ASSERT_EQ(back.getBinaryLength(), n);
        // Decoding in place in the first object gives the same.
        ASSERT_EQ(binary.getBinaryLength(), n);
        // An empty vector may return a null data pointer, which memcmp must not be given.
        if (n == 0) continue;
        EXPECT_EQ(std::memcmp(back.getBinary(), data.data(), static_cast<size_t>(n)), 0) << n;
        EXPECT_EQ(std::memcmp(binary.getBinary(), data.data(), static_cast<size_t>(n)), 0) << n;
    }
}

TEST(BinaryEncoding, BufferSizes) {
    CppSQLite3Binary binary;
    // Size 0 is valid and still gives a buffer, while a negative size and the largest int, whose
    // encoded text would not fit an int length, are refused.
    EXPECT_NE(binary.allocBuffer(0), nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(binary.getEncoded()), "x");
    EXPECT_EQ(binary.getBinaryLength(), 0);
    for (int bad : {-1, 0x7fffffff}) {
        try {
            binary.allocBuffer(bad);
            ADD_FAILURE() << bad;
        } catch (const CppSQLite3Exception& e) {
            EXPECT_STREQ(e.errorMessage(), "CPPSQLITE_ERROR[1000]: Cannot allocate memory");
        }
    }
    // Never given a buffer: encodes as empty.
    CppSQLite3Binary fresh;
    EXPECT_STREQ(reinterpret_cast<const char*>(fresh.getEncoded()), "x");
}
