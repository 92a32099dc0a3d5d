// G.726 against the ffmpeg tool's coder and its own properties.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "G711/g711.h"
#include "G726/g726.h"
#include "audio_test_util.h"
#include "jqaudio.h"

using namespace audiotest;

namespace {

struct StateDeleter {
    void operator()(g726_state_t* s) const { g726_state_destroy(s); }
};
using State = std::unique_ptr<g726_state_t, StateDeleter>;

// The tool writes codes as one continuous big-endian bit string.
std::vector<int> UnpackContinuous(const std::vector<uint8_t>& bytes, int bits) {
    std::vector<int> codes;
    uint32_t acc = 0;
    int have = 0;
    for (uint8_t b : bytes) {
        acc = (acc << 8) | b;
        have += 8;
        while (have >= bits) {
            codes.push_back(static_cast<int>((acc >> (have - bits)) & ((1u << bits) - 1)));
            have -= bits;
        }
    }
    return codes;
}

}  // namespace

#ifdef JQ_G726_TOOL_VARIANT
// Built with the tool's two roundings, our decoder gives the tool's decoding
// of its own bitstreams sample for sample at every rate: every other block
// agrees bit for bit.
TEST(G726ToolVariant, DecodesTheToolsBitstreamsExactly) {
    for (int bits = 2; bits <= 5; ++bits) {
        const auto stream = ReadData("g726_" + std::to_string(bits) + ".g726");
        const auto expected = ToSamples(ReadData("g726_" + std::to_string(bits) + "_ffmpeg.pcm"));
        const auto codes = UnpackContinuous(stream, bits);
        ASSERT_EQ(codes.size(), expected.size()) << bits;
        State dec(g726_state_create(bits - 2, G726_CODING_LINEAR));
        ASSERT_TRUE(dec);
        size_t mismatches = 0, first = 0;
        for (size_t i = 0; i < codes.size(); ++i) {
            const int v = g726_decoder(codes[i], dec.get());
            if (v != expected[i] && mismatches++ == 0) first = i;
        }
        EXPECT_EQ(mismatches, 0u) << bits << " bits, first at sample " << first;
    }
}
#else
// The recommendation's rounding differs from the tool's in two places (the
// scale-factor mix and the 40 kbit/s predictor leak, see the variant test).
// At 2 to 4 bits only the mix differs, a truncation of one unit now and then
// that the decoder's adaptation keeps small: our decoding of the tool's
// bitstreams stays close to the tool's own.  A 40 kbit/s stream of the tool
// is predicted with another leak and cannot be followed.
TEST(G726, DecodesTheToolsBitstreamsCloseToTheTool) {
    const auto source = ToSamples(ReadData("tone8k.pcm"));
    for (int bits = 2; bits <= 4; ++bits) {
        const auto stream = ReadData("g726_" + std::to_string(bits) + ".g726");
        const auto tool = ToSamples(ReadData("g726_" + std::to_string(bits) + "_ffmpeg.pcm"));
        const auto codes = UnpackContinuous(stream, bits);
        ASSERT_EQ(codes.size(), tool.size()) << bits;
        State dec(g726_state_create(bits - 2, G726_CODING_LINEAR));
        std::vector<int16_t> ours;
        for (int code : codes) ours.push_back(static_cast<int16_t>(g726_decoder(code, dec.get())));
        const double closeness = SnrDb(tool.data(), ours.data(), ours.size());
        const double oursDb = SnrDb(source.data() + 160, ours.data() + 160, ours.size() - 160);
        const double toolDb = SnrDb(source.data() + 160, tool.data() + 160, tool.size() - 160);
        RecordProperty("closeness_db_" + std::to_string(bits), std::to_string(closeness));
        std::printf("%d bits: ours vs tool %.1f dB, ours %.1f dB, tool %.1f dB\n", bits, closeness, oursDb, toolDb);
        EXPECT_GT(closeness, 25.0) << bits;  // measured 29.7 to 33.1 dB
        EXPECT_GT(oursDb, toolDb - 3.0) << bits;
    }
}

// The library's 16 kbit/s path reads the same stream packed four codes a byte.
TEST(G726, LibraryDecodeOfTheToolsStream) {
    auto stream = ReadData("g726_2.g726");
    const auto expected = ToSamples(ReadData("g726_2_ffmpeg.pcm"));
    Coder c(JQAUDIO_G726);
    std::vector<uint8_t> out(stream.size() * 8);
    unsigned len = 0;
    ASSERT_EQ(JQAudio_Decode(c.tool, C(stream), static_cast<int>(stream.size()), C(out), &len),
              static_cast<int>(stream.size()));
    ASSERT_EQ(len, stream.size() * 8);
    const auto got = ToSamples(out);
    EXPECT_GT(SnrDb(expected.data(), got.data(), got.size()), 25.0);
    // Up to the first scale-factor mix that rounds differently they agree exactly.
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + 12, expected.begin()));
}

TEST(G726, RoundTripSnrFloor) {
    auto pcm = ReadData("tone8k.pcm");
    struct RateCase {
        int rate;
        double floorDb;
    } cases[] = {{G726_RATE_16K, 12}, {G726_RATE_24K, 18}, {G726_RATE_32K, 25}, {G726_RATE_40K, 30}};
    for (const auto& rc : cases) {
        State enc(g726_state_create(rc.rate, G726_CODING_LINEAR)), dec(g726_state_create(rc.rate, G726_CODING_LINEAR));
        std::vector<uint8_t> coded(pcm.size()), out(pcm.size() * 2);
        const int codedBytes = g726_encode(enc.get(), pcm.data(), static_cast<int>(pcm.size()), coded.data());
        const int outBytes = g726_decode(dec.get(), coded.data(), codedBytes, out.data());
        ASSERT_GE(outBytes, static_cast<int>(pcm.size()));
        const auto ref = ToSamples(pcm), got = ToSamples(out);
        // Skip the first 20 ms while the scale factor adapts.
        const double snr = SnrDb(ref.data() + 160, got.data() + 160, ref.size() - 160);
        RecordProperty("snr_db_rate" + std::to_string(rc.rate), std::to_string(snr));
        EXPECT_GT(snr, rc.floorDb) << "rate " << rc.rate;
    }
}

TEST(G726, TalkBlockSizesAndCarriedState) {
    auto pcm = ReadData("tone8k.pcm");
    pcm.resize(960);
    Coder whole(JQAUDIO_G726), halves(JQAUDIO_G726);
    std::vector<uint8_t> a(120), b(120);
    unsigned len = 0;
    ASSERT_EQ(JQAudio_Encode(whole.tool, C(pcm), 960, C(a), &len), 1);
    EXPECT_EQ(len, 120u);
    ASSERT_EQ(JQAudio_Encode(halves.tool, C(pcm), 480, C(b), &len), 1);
    EXPECT_EQ(len, 60u);
    ASSERT_EQ(JQAudio_Encode(halves.tool, reinterpret_cast<char*>(pcm.data() + 480), 480, C(b) + 60, &len), 1);
    EXPECT_EQ(a, b);

    std::vector<uint8_t> out(960);
    ASSERT_EQ(JQAudio_Decode(whole.tool, C(a), 120, C(out), &len), 120);
    EXPECT_EQ(len, 960u);
}

TEST(G726, SilenceStaysNearZero) {
    Coder c(JQAUDIO_G726);
    std::vector<uint8_t> silence(960, 0), coded(120), out(960);
    unsigned len = 0;
    for (int round = 0; round < 5; ++round) {
        ASSERT_EQ(JQAudio_Encode(c.tool, C(silence), 960, C(coded), &len), 1);
        ASSERT_EQ(JQAudio_Decode(c.tool, C(coded), 120, C(out), &len), 120);
        for (int16_t s : ToSamples(out)) ASSERT_LE(std::abs(s), 64);
    }
}

// A short last group is completed with silence that is really coded, so a
// peer decoding all 16 codes stays in step with the encoder.
TEST(G726, ShortLastGroupKeepsThePeerInStep) {
    auto pcm = ReadData("tone8k.pcm");
    State enc(g726_state_create(G726_RATE_16K, G726_CODING_LINEAR));
    State ref(g726_state_create(G726_RATE_16K, G726_CODING_LINEAR));
    std::vector<uint8_t> first(8), second(64), refOut(72);
    ASSERT_EQ(g726_encode(enc.get(), pcm.data(), 20, first.data()), 4);  // 10 samples
    ASSERT_EQ(g726_encode(enc.get(), pcm.data() + 100, 128, second.data()), 16);
    std::vector<uint8_t> padded(pcm.begin(), pcm.begin() + 20);
    padded.resize(32, 0);
    padded.insert(padded.end(), pcm.begin() + 100, pcm.begin() + 228);
    ASSERT_EQ(g726_encode(ref.get(), padded.data(), static_cast<int>(padded.size()), refOut.data()), 20);
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 4, refOut.begin()));
    EXPECT_TRUE(std::equal(second.begin(), second.begin() + 16, refOut.begin() + 4));
}

TEST(G726, PackingPutsTheFirstCodeInTheTopBits) {
    const uint8_t codes16[16] = {3, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    uint8_t out[4];
    g726_pack(G726_RATE_16K, codes16, out);
    EXPECT_EQ(out[0], 0xC6);
    EXPECT_EQ(out[3], 0x01);
    const uint8_t codes24[10] = {7, 0, 0, 0, 0, 0, 0, 0, 0, 5};
    g726_pack(G726_RATE_24K, codes24, out);
    EXPECT_EQ(out[0], 0x38);  // top two bits stay 0
    EXPECT_EQ(out[3], 0x05);
    const uint8_t codes40[6] = {31, 1, 2, 3, 4, 17};
    g726_pack(G726_RATE_40K, codes40, out);
    uint8_t back[16] = {};
    g726_unpack(G726_RATE_40K, out, back);
    EXPECT_EQ(out[0] >> 6, 0);
    EXPECT_TRUE(std::equal(codes40, codes40 + 6, back));
    EXPECT_EQ(g726_state_create(4, G726_CODING_LINEAR), nullptr);
    EXPECT_EQ(g726_state_create(0, 3), nullptr);
}

// With companded coding the decoder's output, coded again by an encoder in
// step, gives back the very same codes (synchronous tandem coding).
TEST(G726, CompandedOutputCodesBackToTheSameCodes) {
    auto pcm = ToSamples(ReadData("tone8k.pcm"));
    for (int coding : {G726_CODING_ALAW, G726_CODING_ULAW}) {
        for (int rate = 0; rate <= 3; ++rate) {
            State enc(g726_state_create(rate, coding)), dec(g726_state_create(rate, coding)),
                again(g726_state_create(rate, coding));
            size_t differ = 0;
            for (int16_t s : pcm) {
                const uint8_t in = coding == G726_CODING_ALAW ? g711_linear_to_alaw(s) : g711_linear_to_ulaw(s);
                const int code = g726_encoder(in, enc.get());
                const int out = g726_decoder(code, dec.get());
                if (g726_encoder(out, again.get()) != code) ++differ;
            }
            EXPECT_EQ(differ, 0u) << "coding " << coding << " rate " << rate;
        }
    }
}

#endif  // JQ_G726_TOOL_VARIANT
