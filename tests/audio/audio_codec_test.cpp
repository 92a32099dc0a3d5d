// Interface, ADPCM and G.711 A-law.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "G711/g711.h"
#include "audio_test_util.h"
#include "jqaudio.h"

using namespace audiotest;

// The version number comes back in all three calls, with or without a usable buffer; just the text
// depends on the size. The edge is exact: with 220 the leading 'x' survives, with 221 the text is
// copied.
TEST(AudioInterface, VersionIsWrittenOnlyIntoALargeEnoughBuffer) {
    char buf[300];
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(JQAudio_GetSdkVer(buf, 220), 0x01000004);
    EXPECT_EQ(buf[0], 'x');
    EXPECT_EQ(JQAudio_GetSdkVer(nullptr, 300), 0x01000004);
    EXPECT_EQ(JQAudio_GetSdkVer(buf, 221), 0x01000004);
    EXPECT_STREQ(buf, "Audio codec lib.ver:1.0.0.4;bulid:2014-11-18");
}

// Only the low byte of the kind counts, and only 1 to 4 are accepted. So 0x101 is taken as 1 and
// 0x104 as 4, while 0x100 becomes 0 and -1 becomes 0xFF, and both are refused.
TEST(AudioInterface, CreateComparesTheKindAsOneByte) {
    struct Case {
        int kind;
        int result;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 0}, {-1, 0}, {0x101, 1}, {0x104, 1}, {0x100, 0}};
    for (const auto& c : cases) {
        AudioManagerTool* tool = nullptr;
        EXPECT_EQ(JQAudio_Create(c.kind, &tool), c.result) << c.kind;
        EXPECT_EQ(tool != nullptr, c.result == 1) << c.kind;
        // Runs after refused kinds too, so destroying must accept a pointer that is still null;
        // the calls after the loop check that case and a null address on their own.
        JQAudio_Destroy(&tool);
    }
    EXPECT_EQ(JQAudio_Create(1, nullptr), 0);
    AudioManagerTool* none = nullptr;
    JQAudio_Destroy(&none);
    JQAudio_Destroy(nullptr);
}

TEST(AudioInterface, NullArgumentsGiveZero) {
    for (int kind = 1; kind <= 4; ++kind) {
        Coder c(kind);
        std::vector<uint8_t> in(64, 1), out(8192);
        unsigned len = 8192;
        EXPECT_EQ(JQAudio_Encode(nullptr, C(in), 64, C(out), &len), 0);
        EXPECT_EQ(JQAudio_Encode(c.tool, nullptr, 64, C(out), &len), 0);
        EXPECT_EQ(JQAudio_Encode(c.tool, C(in), 64, nullptr, &len), 0);
        EXPECT_EQ(JQAudio_Decode(nullptr, C(in), 64, C(out), &len), 0);
        EXPECT_EQ(JQAudio_Decode(c.tool, nullptr, 64, C(out), &len), 0);
        EXPECT_EQ(JQAudio_Decode(c.tool, C(in), 64, nullptr, &len), 0);
    }
}

// Output sizes and results of the three stateless-sized kinds for the block
// sizes the talk worker and the cameras use, and a few odd ones.
TEST(AudioInterface, OutputSizesPerKind) {
    // ADPCM turns 4 PCM bytes into 1, so 6 bytes give 1. G.726 codes groups of 16 samples into 4
    // bytes and fills up a short group: 34 bytes are 17 samples, hence two groups and 8 bytes,
    // while 1 byte holds no whole sample and gives 0. A-law gives one byte per whole sample, so 7
    // bytes give 3. Decoding G.726 returns the number of bytes consumed instead of 1, which is why
    // its empty input returns 0 where ADPCM returns 1.
    struct Case {
        int kind;
        int n;
        int encResult;
        unsigned encLen;
        int decResult;
        unsigned decLen;
    } cases[] = {
        {JQAUDIO_ADPCM, 1024, 1, 256, 1, 4096}, {JQAUDIO_ADPCM, 6, 1, 1, 1, 24},   {JQAUDIO_ADPCM, 0, 1, 0, 1, 0},
        {JQAUDIO_G726, 960, 1, 120, 960, 7680}, {JQAUDIO_G726, 34, 1, 8, 34, 272}, {JQAUDIO_G726, 33, 1, 4, 33, 264},
        {JQAUDIO_G726, 2, 1, 4, 2, 16},         {JQAUDIO_G726, 1, 1, 0, 1, 8},     {JQAUDIO_G726, 0, 1, 0, 0, 0},
        {JQAUDIO_G711A, 320, 1, 160, 1, 640},   {JQAUDIO_G711A, 7, 1, 3, 1, 14},
    };
    for (const auto& c : cases) {
        Coder enc(c.kind), dec(c.kind);
        // The extra input byte keeps data() from being null when n is 0; a null pointer would be
        // refused and the zero-length cases would test the wrong thing. Decoding G.726 needs the
        // most room, 8 output bytes for each input byte.
        std::vector<uint8_t> in(static_cast<size_t>(c.n) + 1, 0x35), out(8 * static_cast<size_t>(c.n) + 64);
        // A value no case expects, so a call that leaves the length unwritten fails the check.
        unsigned len = 12345;
        EXPECT_EQ(JQAudio_Encode(enc.tool, C(in), c.n, C(out), &len), c.encResult) << c.kind << "/" << c.n;
        EXPECT_EQ(len, c.encLen) << c.kind << "/" << c.n;
        len = 12345;
        EXPECT_EQ(JQAudio_Decode(dec.tool, C(in), c.n, C(out), &len), c.decResult) << c.kind << "/" << c.n;
        EXPECT_EQ(len, c.decLen) << c.kind << "/" << c.n;
    }
}

TEST(AudioInterface, NegativeLengthsCodeNothing) {
    for (int kind = 1; kind <= 3; ++kind) {
        Coder c(kind);
        std::vector<uint8_t> in(16), out(64);
        unsigned len = 99;
        EXPECT_EQ(JQAudio_Encode(c.tool, C(in), -4, C(out), &len), 0);
        // The length has to be overwritten with 0, not just left alone, so that a caller who
        // copies len bytes without looking at the result copies nothing.
        EXPECT_EQ(len, 0u);
        len = 99;
        EXPECT_EQ(JQAudio_Decode(c.tool, C(in), -4, C(out), &len), 0);
        EXPECT_EQ(len, 0u);
    }
}

namespace {

std::vector<uint8_t> Pcm(std::initializer_list<int16_t> s) {
    return ToBytes(std::vector<int16_t>(s));
}

}  // namespace

TEST(Adpcm, HandComputedVectors) {
    Coder c(JQAUDIO_ADPCM);
    // 100: step 7, code 7 (delta 12); -50: step 16, code 7 (delta 30); 0: step 34, code 2 (delta 21).
    std::vector<uint8_t> pcm = Pcm({100, -50, 0});
    // The 0xEE filling shows which bytes a call has touched.
    std::vector<uint8_t> out(4, 0xEE);
    unsigned len = 0;
    ASSERT_EQ(JQAudio_Encode(c.tool, C(pcm), 6, C(out), &len), 1);
    EXPECT_EQ(len, 1u);  // 6 >> 2: the third sample would need half of a byte not reported
    // The first sample's code goes into the high half: 7 for 100, then 7 plus the sign bit 8, so
    // 0xF, for -50.
    EXPECT_EQ(out[0], 0x7F);
    EXPECT_EQ(out[1], 0xEE);
    ASSERT_EQ(JQAudio_Encode(c.tool, C(pcm = Pcm({100, -50, 0, 3})), 8, C(out), &len), 1);
    EXPECT_EQ(len, 2u);
    EXPECT_EQ(out[0], 0x7F);
    // High half 2 for the sample 0, low half 0 for the sample 3, which the prediction already
    // meets.
    EXPECT_EQ(out[1], 0x20);
    EXPECT_EQ(out[2], 0xEE);

    std::vector<uint8_t> dec(8);
    ASSERT_EQ(JQAudio_Decode(c.tool, C(out), 2, C(dec), &len), 1);
    EXPECT_EQ(len, 8u);
    // The decoder adds up the deltas: 0 + 12 = 12, 12 - 30 = -18, -18 + 21 = 3. The last code is 0
    // and still adds 3, because a part of the step is added whatever the code is.
    EXPECT_EQ(ToSamples(dec), (std::vector<int16_t>{12, -18, 3, 6}));

    // The delta rule: step 7 with code 3 gives 5 (the common table rule gives 4).
    std::vector<uint8_t> code3 = {0x30}, negative3 = {0xB0};
    ASSERT_EQ(JQAudio_Decode(c.tool, C(code3), 1, C(dec), &len), 1);
    EXPECT_EQ(ToSamples(dec)[0], 5);
    // A new call starts from 0 and step 7 again.
    ASSERT_EQ(JQAudio_Decode(c.tool, C(negative3), 1, C(dec), &len), 1);
    // 0xB is the sign bit 8 plus code 3, so the same delta of 5 is subtracted. Had the state of
    // the call before been kept, the result would not be exactly -5.
    EXPECT_EQ(ToSamples(dec)[0], -5);
}

TEST(Adpcm, NothingIsWrittenBeyondTheReportedLength) {
    Coder c(JQAUDIO_ADPCM);
    std::vector<uint8_t> pcm(64, 0x5A);
    // Covers each remainder of a division by 4, odd lengths included. For example 7 bytes hold
    // three whole samples, yet one byte is reported and byte 1 must keep its filling.
    for (int n = 0; n <= 17; ++n) {
        std::vector<uint8_t> out(16, 0xEE);
        unsigned len = 99;
        ASSERT_EQ(JQAudio_Encode(c.tool, C(pcm), n, C(out), &len), 1);
        EXPECT_EQ(len, static_cast<unsigned>(n >> 2)) << n;
        for (size_t i = len; i < out.size(); ++i) ASSERT_EQ(out[i], 0xEE) << n << " bytes, byte " << i;
    }
}

TEST(Adpcm, BlocksAreCodedIndependently) {
    std::vector<int16_t> s(512);
    // The subtraction is done in size_t and wraps below zero; the cast to int16_t brings the
    // intended value back, so i = 0 gives -10000. Values stay within -10000 to 9999.
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>((i * 977) % 20000 - 10000);
    std::vector<uint8_t> pcm = ToBytes(s), a(256), b(256), zero(1024, 0), z(256, 0xFF);
    Coder c(JQAUDIO_ADPCM);
    unsigned len = 0;
    ASSERT_EQ(JQAudio_Encode(c.tool, C(pcm), 1024, C(a), &len), 1);
    ASSERT_EQ(JQAudio_Encode(c.tool, C(pcm), 1024, C(b), &len), 1);
    EXPECT_EQ(a, b);
    // Silence right after a loud block codes to all zeros only if the prediction and the step were
    // reset. The buffer starts as 0xFF so that unwritten bytes would show.
    ASSERT_EQ(JQAudio_Encode(c.tool, C(zero), 1024, C(z), &len), 1);
    EXPECT_EQ(z, std::vector<uint8_t>(256, 0));
}

TEST(Adpcm, RoundTripSnrOnAVoiceLikeSignal) {
    std::vector<uint8_t> pcm = ReadData("tone8k.pcm");
    Coder c(JQAUDIO_ADPCM);
    std::vector<uint8_t> decoded;
    for (size_t off = 0; off + 1024 <= pcm.size(); off += 1024) {
        std::vector<uint8_t> block(pcm.data() + off, pcm.data() + off + 1024), coded(256), out(1024);
        unsigned len = 0;
        ASSERT_EQ(JQAudio_Encode(c.tool, C(block), 1024, C(coded), &len), 1);
        ASSERT_EQ(JQAudio_Decode(c.tool, C(coded), 256, C(out), &len), 1);
        ASSERT_EQ(len, 1024u);
        decoded.insert(decoded.end(), out.begin(), out.end());
    }
    const auto ref = ToSamples(pcm), got = ToSamples(decoded);
    // A tail shorter than 1024 bytes was never coded, so the comparison runs over the decoded
    // length, which may be less than the reference's.
    const double snr = SnrDb(ref.data(), got.data(), got.size());
    RecordProperty("snr_db", std::to_string(snr));
    EXPECT_GT(snr, 15.0);  // measured 16.8 dB
}

TEST(G711, DecodeMatchesTheToolForEveryCode) {
    std::vector<uint8_t> codes = ReadData("alaw_codes.raw");
    const auto expected = ToSamples(ReadData("alaw_codes_ffmpeg.pcm"));
    ASSERT_EQ(codes.size(), 256u);
    ASSERT_EQ(expected.size(), 256u);
    Coder c(JQAUDIO_G711A);
    std::vector<uint8_t> out(512);
    unsigned len = 0;
    ASSERT_EQ(JQAudio_Decode(c.tool, C(codes), 256, C(out), &len), 1);
    ASSERT_EQ(len, 512u);
    EXPECT_EQ(ToSamples(out), expected);
}

TEST(G711, EncodeCases) {
    struct Case {
        int16_t sample;
        uint8_t code;
    } cases[] = {{0, 0xD5},    {-32768, 0x2A}, {-32767, 0x2A}, {32767, 0xAA}, {15, 0xD5},
                 {16, 0xD4},   {-16, 0x54},    {-15, 0x55},    {-1, 0x55},    {8, 0xD5},
                 {4096, 0x85}, {-4096, 0x05},  {1000, 0xFA},   {-1000, 0x7A}};
    Coder c(JQAUDIO_G711A);
    // Each negative sample has the code of its magnitude without the top bit: 16 gives 0xD4 and
    // -16 gives 0x54. The lowest sample, -32768, shares 0x2A with -32767.
    for (const auto& k : cases) {
        std::vector<uint8_t> pcm = Pcm({k.sample}), out(1);
        unsigned len = 0;
        ASSERT_EQ(JQAudio_Encode(c.tool, C(pcm), 2, C(out), &len), 1);
        EXPECT_EQ(len, 1u);
        EXPECT_EQ(out[0], k.code) << k.sample;
    }
}

// Non-negative samples get the standard A-law code; a negative sample gets
// its magnitude's code with the sign bit clear.
TEST(G711, EncodeRuleOverTheWholeRange) {
    std::vector<int16_t> all;
    // The counter is an int because an int16_t could never exceed 32767 and the loop would not
    // end.
    for (int s = -32768; s <= 32767; ++s) all.push_back(static_cast<int16_t>(s));
    std::vector<uint8_t> pcm = ToBytes(all), out(all.size());
    Coder c(JQAUDIO_G711A);
    unsigned len = 0;
    ASSERT_EQ(JQAudio_Encode(c.tool, C(pcm), static_cast<int>(pcm.size()), C(out), &len), 1);
    ASSERT_EQ(len, all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        const int s = all[i];
        // 32768 does not fit into int16_t, so the lowest sample borrows the magnitude 32767.
        const uint8_t pos = g711_linear_to_alaw(static_cast<int16_t>(s == -32768 ? 32767 : (s < 0 ? -s : s)));
        ASSERT_EQ(out[i], s >= 0 ? pos : (pos & 0x7F)) << s;
        // Decoding returns to within half a step of the sample.
        const int back = g711_alaw_to_linear(out[i]);
        const int mag = s < 0 ? -s : s;
        // Steps are 16 wide below 512 and double with each power of two from there. For 1000 the
        // power below is 512, and 512 / 32 = 16 is half of a 32-wide step. The first branch also
        // keeps 0 away from __builtin_clz, whose result is undefined for it.
        const int halfStep = mag < 512 ? 8 : (1 << (31 - __builtin_clz(static_cast<unsigned>(mag)))) / 32;
        ASSERT_LE(std::abs(back - s), halfStep + 8) << s;
    }
}
