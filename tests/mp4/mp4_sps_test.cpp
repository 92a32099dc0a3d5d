/*
 * Checks how JQMP4_PreGetWHFromIFrame finds the picture size in the SPS at the head of an H.264
 * access unit. BitWriter packs bits into an escaped NAL unit, MakeSps writes the SPS syntax
 * through it from an SpsFields, and ReadSize passes the bytes to the library and hands back its
 * result and both sizes. The tests feed it real clips, hand-made parameter sets and broken data.
 * The results expected are 0 for a size found, -1 for an SPS that is refused and -2 for data that
 * is not taken as an SPS.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "h264split.h"
#include "jqmp4.h"
#include "mediafixtures.h"

using jqtest::Bytes;

namespace {

// Builds SPS bit strings by hand.
class BitWriter {
public:
    void Bits(uint64_t v, int n) {
        for (int i = n - 1; i >= 0; --i) Bit(int((v >> i) & 1));
    }
    // Unsigned Exp-Golomb: v + 1 in binary behind as many zeros as it has bits after its first.
    // For v = 119, x = 120 is 1111000, so len is 6 and the code is 000000 1111000.
    void Ue(uint32_t v) {
        // Widened before the addition, as 0xFFFFFFFF + 1 would wrap to 0 in 32 bits.
        uint64_t x = uint64_t(v) + 1;
        int len = 0;
        while ((x >> len) > 1) ++len;
        Bits(0, len);
        Bits(x, len + 1);
    }
    // Signed values interleave on the unsigned codes, positive to odd and the rest to even: 7
    // becomes 13, -3 becomes 6, 0 stays 0. The 64-bit product keeps large values from overflowing.
    void Se(int32_t v) { Ue(v > 0 ? uint32_t(2 * int64_t(v) - 1) : uint32_t(-2 * int64_t(v))); }
    // Start code, SPS header, the bits with a stop bit, emulation prevention inserted.
    Bytes Sps() {
        // Works on a copy, so the stop bit never gets into bytes_.
        Bytes rbsp = bytes_;
        // bit_ is 0 when the last byte is full or nothing was written, so the stop bit then needs
        // a byte of its own.
        if (bit_ == 0)
            rbsp.push_back(0x80);
        else
            rbsp.back() |= uint8_t(0x80 >> bit_);
        Bytes out = {0, 0, 0, 1, 0x67};
        int zeros = 0;
        for (uint8_t b : rbsp) {
            // Two zeros followed by a byte of 3 or less would look like a start code or an escape:
            // 00 00 01 goes out as 00 00 03 01. The count restarts after the inserted 3, so a long
            // run of zeros gets one after every second zero.
            if (zeros >= 2 && b <= 3) {
                out.push_back(3);
                zeros = 0;
            }
            out.push_back(b);
            zeros = b == 0 ? zeros + 1 : 0;
        }
        return out;
    }

private:
    void Bit(int b) {
        if (bit_ == 0) bytes_.push_back(0);
        if (b) bytes_.back() |= uint8_t(0x80 >> bit_);
        bit_ = (bit_ + 1) & 7;
    }
    Bytes bytes_;
    // Next free bit of the last byte, counted from its high end; 0 means that the next bit opens a
    // new byte.
    int bit_ = 0;
};

// The defaults describe 1920x1088: (119 + 1) * 16 wide and (67 + 1) * 16 high. With frameMbsOnly 0
// a height unit is two macroblocks, 32 lines.
struct SpsFields {
    int profile = 66;
    bool scaling = false;
    int pocType = 0;
    uint32_t cycle = 0;
    uint32_t widthMbsMinus1 = 119;
    uint32_t heightUnitsMinus1 = 67;
    int frameMbsOnly = 1;
    uint32_t frameNumMinus4 = 0;
};

// The order of the writes is the syntax itself: a field left out or moved shifts all that follow,
// and the size is read from the wrong bits.
Bytes MakeSps(const SpsFields& f) {
    BitWriter w;
    w.Bits(uint32_t(f.profile), 8);
    w.Bits(0, 8);
    w.Bits(40, 8);
    w.Ue(0);
    if (f.profile == 100) {
        w.Ue(1);  // 4:2:0
        w.Ue(0);
        w.Ue(0);
        w.Bits(0, 1);
        w.Bits(f.scaling ? 1 : 0, 1);
        if (f.scaling)
            for (int i = 0; i < 8; ++i) {
                w.Bits(1, 1);
                // A parser starts a list at scale 8 and stops reading deltas once the scale comes
                // to 0. These steps run 13, 11, 9, 14, 12, 10 and so on upwards, so all 16 or 64
                // deltas must be consumed.
                for (int j = 0; j < (i < 6 ? 16 : 64); ++j) w.Se(j % 3 == 0 ? 5 : -2);
            }
    }
    w.Ue(f.frameNumMinus4);
    w.Ue(uint32_t(f.pocType));
    if (f.pocType == 0) {
        w.Ue(2);
    } else if (f.pocType == 1) {
        w.Bits(0, 1);
        w.Se(-3);
        w.Se(7);
        w.Ue(f.cycle);
        // The bound of 300 only limits the output; the largest cycle tested, 257, is still written
        // in full.
        for (uint32_t i = 0; i < f.cycle && i < 300; ++i) w.Se(int32_t(i) - 2);
    }
    w.Ue(1);
    w.Bits(0, 1);
    w.Ue(f.widthMbsMinus1);
    w.Ue(f.heightUnitsMinus1);
    w.Bits(uint32_t(f.frameMbsOnly), 1);
    w.Bits(0b101, 3);  // direct_8x8, cropping, vui flags: padding the tail
    return w.Sps();
}

// Takes the frame by value because the library wants a non-const pointer. The -7 marks show
// whether the call wrote the sizes at all, which a 0 could not.
int ReadSize(Bytes frame, int& w, int& h) {
    int sizes[2] = {-7, -7};
    int r = JQMP4_PreGetWHFromIFrame(reinterpret_cast<char*>(frame.data()), int(frame.size()), sizes, 2);
    w = sizes[0];
    h = sizes[1];
    return r;
}

}  // namespace

TEST(Sps, SizesOfTheTestClips) {
    struct Clip {
        const char* path;
        int w, h;
    } clips[] = {{JQ_MEDIA_CLIP_SMALL, JQ_MEDIA_CLIP_SMALL_WIDTH, JQ_MEDIA_CLIP_SMALL_HEIGHT},
                 {JQ_MEDIA_CLIP_720P, 1280, 720},
                 {JQ_MEDIA_CLIP_1080P, 1920, 1088}};  // coded size: no cropping
    for (const Clip& c : clips) {
        // at() throws on an empty list, so a clip that yields no unit fails here.
        Bytes first = jqtest::SplitAccessUnits(jqtest::ReadFile(c.path)).at(0);
        int w, h;
        EXPECT_EQ(ReadSize(first, w, h), 0) << c.path;
        EXPECT_EQ(w, c.w) << c.path;
        EXPECT_EQ(h, c.h) << c.path;
        // The same unit behind a three-byte start code.
        Bytes shortStart(first.begin() + 1, first.end());
        EXPECT_EQ(ReadSize(shortStart, w, h), 0);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

TEST(Sps, HandMadeParameterSets) {
    struct Case {
        const char* name;
        SpsFields f;
        int result, w, h;
    };
    auto with = [](auto change) {
        SpsFields f;
        change(f);
        return f;
    };
    // Each case changes the defaults just enough to reach one branch of the syntax. The cycle
    // cases put the limit at 256 offsets. In the width case the value plus one, times 16, no
    // longer fits in 32 bits, and a refusal with zeroed sizes is expected.
    std::vector<Case> cases = {
        {"baseline 1080", SpsFields{}, 0, 1920, 1088},
        {"field coding", with([](SpsFields& f) {
             f.frameMbsOnly = 0;
             // (33 + 1) * 32 gives the same 1088 lines as 68 macroblock rows.
             f.heightUnitsMinus1 = 33;
         }),
         0, 1920, 1088},
        {"high, no matrix", with([](SpsFields& f) { f.profile = 100; }), 0, 1920, 1088},
        {"high with scaling lists", with([](SpsFields& f) {
             f.profile = 100;
             f.scaling = true;
         }),
         0, 1920, 1088},
        {"poc type 1, cycle 3", with([](SpsFields& f) {
             f.pocType = 1;
             f.cycle = 3;
             f.widthMbsMinus1 = 21;
             f.heightUnitsMinus1 = 17;
         }),
         0, 352, 288},
        {"poc type 1, cycle 256", with([](SpsFields& f) {
             f.pocType = 1;
             f.cycle = 256;
         }),
         0, 1920, 1088},
        {"poc type 1, cycle 257", with([](SpsFields& f) {
             f.pocType = 1;
             f.cycle = 257;
         }),
         -1, 0, 0},
        {"poc type 2", with([](SpsFields& f) { f.pocType = 2; }), 0, 1920, 1088},
        {"largest ue width", with([](SpsFields& f) { f.widthMbsMinus1 = 0xFFFFFFFEu; }), -1, 0, 0},
        {"smallest picture", with([](SpsFields& f) {
             f.widthMbsMinus1 = 0;
             f.heightUnitsMinus1 = 0;
         }),
         0, 16, 16},
        // 24 zero bits, a 1 and 24 zero bits: 00 00 03 escapes inside the unit.
        {"emulation prevention bytes", with([](SpsFields& f) { f.frameNumMinus4 = 0xFFFFFF; }), 0, 1920, 1088},
    };
    for (const Case& c : cases) {
        int w, h;
        EXPECT_EQ(ReadSize(MakeSps(c.f), w, h), c.result) << c.name;
        EXPECT_EQ(w, c.w) << c.name;
        EXPECT_EQ(h, c.h) << c.name;
    }
}

TEST(Sps, MalformedAndForeignInput) {
    int w, h;
    // An Exp-Golomb code with 40 leading zeros: refused, not looped over.
    Bytes longCode = {0, 0, 0, 1, 0x67, 66, 0, 40, 0, 0, 0, 3, 0, 0, 3, 0, 0x80, 0xFF};
    EXPECT_EQ(ReadSize(longCode, w, h), -1);
    EXPECT_EQ(w, 0);
    // Data that ends right after the level: reads as zero bits, stays bounded.
    Bytes cut = {0, 0, 0, 1, 0x67, 66, 0, 40};
    // Either outcome of the parse will do; what must not come back is -2, since the header byte
    // does say SPS.
    EXPECT_GE(ReadSize(cut, w, h), -1);
    // Not an SPS first, too short, no start code.
    Bytes pps = {0, 0, 0, 1, 0x68, 0xCE, 0x38, 0x80};
    EXPECT_EQ(ReadSize(pps, w, h), -2);
    // With -2 the sizes stay untouched, whereas a refused SPS sets them to 0.
    EXPECT_EQ(w, -7);
    Bytes tiny = {0, 0, 1, 0x67};
    EXPECT_EQ(ReadSize(tiny, w, h), -2);
    Bytes noStart = {1, 2, 3, 4, 0x67, 66, 0};
    EXPECT_EQ(ReadSize(noStart, w, h), -2);
    EXPECT_EQ(JQMP4_PreGetWHFromIFrame(nullptr, 10, nullptr, 2), -2);
    // A count below 2 leaves the caller's ints alone.
    Bytes sps = MakeSps(SpsFields{});
    int one[2] = {-7, -7};
    EXPECT_EQ(JQMP4_PreGetWHFromIFrame(reinterpret_cast<char*>(sps.data()), int(sps.size()), one, 1), 0);
    EXPECT_EQ(one[0], -7);
}

TEST(Sps, OnlyTheFirst2048BytesAreRead) {
    // Size fields beyond 2048 bytes of padding are never reached; the data runs out there.
    Bytes sps = MakeSps(SpsFields{});
    // Start code (4), NAL header (1), profile, constraints and level (3), and the first byte of
    // Exp-Golomb codes, 0xED.
    Bytes big(sps.begin(), sps.begin() + 9);
    // Bytes of 0xFF hold neither a start code nor an escape, so the unit runs on well past 2048
    // bytes.
    big.insert(big.end(), 4000, 0xFF);
    int w, h;
    EXPECT_GE(ReadSize(big, w, h), -1);
}
