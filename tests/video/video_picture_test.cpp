// Pictures by reference: decoded once, kept while later frames decode, converted straight to
// RGB32 at any size; and the picture size an access unit announces, read before decoding.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "h264split.h"
#include "h264spsunit.h"
#include "jqvideo.h"
#include "mediafixtures.h"
#include "yuv420torgb24.h"
#include "yuv420torgb32.h"

using jqtest::Bytes;

namespace {

// Decodes H.264 access units into picture handles and checks the pixels against the copying decode
// call, the RGB24 converter and sums worked out in the tests. Data runs from a clip file through
// Clip, which cuts it into access units, to DecodeTo, and from there to Packed or the RGB32 call,
// which read the picture without decoding again. A decoder carries reference pictures from unit to
// unit, so units go in stream order and two interfaces under comparison get a decoder each. The
// scaler tests hand in small planes of their own instead.
struct Decoder {
    VideoManagerTool* obj = nullptr;
    Decoder() { EXPECT_EQ(JQVideo_Create(JQVIDEO_KIND_H264, &obj), 1); }
    ~Decoder() { JQVideo_Destroy(&obj); }
};

// Releases its handle when the scope ends, also when an ASSERT returns early. The tests declare it
// after the Decoder, and locals go in reverse order, so the picture is released first. A plain
// copy would give one handle two owners; swap the pointers instead.
struct Picture {
    JQVideoPicture* p = nullptr;
    ~Picture() { JQVideo_ReleasePicture(&p); }
};

int DecodeTo(Decoder& d, const Bytes& au, Picture& out) {
    // The decode call overwrites the pointer, so a Picture used twice would lose its old reference
    // without this release.
    JQVideo_ReleasePicture(&out.p);
    return JQVideo_DecodePicture(d.obj, reinterpret_cast<const char*>(au.data()), int(au.size()), &out.p);
}

// Gives the picture as one I420 buffer, or an empty one when a call fails, which cannot equal a
// real copy. A 352x288 picture takes 352 * 288 * 3 / 2 = 152064 bytes; the 16 spare bytes go again
// when the buffer is cut to the reported size.
Bytes Packed(const JQVideoPicture* p) {
    JQVIDEO_PLANES planes{};
    if (!JQVideo_PicturePlanes(p, &planes)) return {};
    Bytes out(size_t(planes.width) * size_t(planes.height) * 3 / 2 + 16);
    unsigned size = unsigned(out.size());
    if (JQVideo_PictureToYUV(p, reinterpret_cast<char*>(out.data()), &size) != 1) return {};
    out.resize(size);
    return out;
}

std::vector<Bytes> Clip(const char* path) {
    return jqtest::SplitAccessUnits(jqtest::ReadFile(path));
}

}  // namespace

// The same pictures as the copying interface gives, and a picture kept while the decoder goes
// on keeps its pixels.
TEST(Pictures, ByReferenceEqualTheCopiesAndOutliveLaterFrames) {
    const std::vector<Bytes> aus = Clip(JQ_MEDIA_CLIP_SMALL);
    ASSERT_GE(aus.size(), 10u);
    const int w = JQ_MEDIA_CLIP_SMALL_WIDTH, h = JQ_MEDIA_CLIP_SMALL_HEIGHT;
    Decoder byCopy, byRef;
    Picture first;
    Bytes firstCopy;
    for (size_t i = 0; i < 10; ++i) {
        Bytes copy(size_t(w) * h * 3 / 2);
        unsigned size = unsigned(copy.size());
        int cw = 0, ch = 0;
        ASSERT_EQ(JQVideo_Decode2YUV(byCopy.obj, const_cast<char*>(reinterpret_cast<const char*>(aus[i].data())),
                                     int(aus[i].size()), reinterpret_cast<char*>(copy.data()), &size, &cw, &ch),
                  1);
        Picture now;
        ASSERT_EQ(DecodeTo(byRef, aus[i], now), 1) << i;
        EXPECT_EQ(Packed(now.p), copy) << "picture " << i;
        if (i == 0) {
            // The swap leaves now.p null, so the end of this round releases nothing and the first
            // picture lives through the nine decodes that follow.
            std::swap(first.p, now.p);
            firstCopy = copy;
        }
    }
    EXPECT_EQ(Packed(first.p), firstCopy);
}

TEST(Pictures, ArgumentsAndNoPicture) {
    Decoder d;
    // A non-null start value proves that the failing call sets the handle to null, even without a
    // decoder.
    JQVideoPicture* p = reinterpret_cast<JQVideoPicture*>(1);
    const char junk[64] = {0};
    EXPECT_EQ(JQVideo_DecodePicture(nullptr, junk, 64, &p), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(JQVideo_DecodePicture(d.obj, nullptr, 64, &p), 0);
    EXPECT_EQ(JQVideo_DecodePicture(d.obj, junk, 64, nullptr), 0);
    // 64 zero bytes hold no start code. The arguments are accepted, so the answer is -3 for no
    // picture, not 0.
    EXPECT_EQ(JQVideo_DecodePicture(d.obj, junk, 64, &p), -3);
    EXPECT_EQ(p, nullptr);
    JQVIDEO_PLANES planes{};
    EXPECT_EQ(JQVideo_PicturePlanes(nullptr, &planes), 0);
    EXPECT_EQ(JQVideo_PictureToRGB32(nullptr, const_cast<char*>(junk), 64, 4, 4), 0);
    EXPECT_EQ(JQVideo_ReleasePicture(&p), 0);
    EXPECT_EQ(JQVideo_ReleasePicture(nullptr), 0);
    EXPECT_EQ(JQVideo_SetMaxPixels(nullptr, 100), 0);
    EXPECT_EQ(JQVideo_SetSkipNonReference(nullptr, 1), 0);
}

// At the picture's own size RGB32 carries exactly the RGB24 converter's colours; scaled, the
// buffer's other bytes are untouched, rows may start at any byte (an odd buffer or stride) and a
// narrow stride is refused.
TEST(Pictures, Rgb32AtFullSizeIsTheRgb24RuleAndScaledStaysInsideItsRows) {
    const std::vector<Bytes> aus = Clip(JQ_MEDIA_CLIP_SMALL);
    Decoder d;
    Picture pic;
    ASSERT_EQ(DecodeTo(d, aus[0], pic), 1);
    const int w = JQ_MEDIA_CLIP_SMALL_WIDTH, h = JQ_MEDIA_CLIP_SMALL_HEIGHT;
    Bytes yuv = Packed(pic.p);
    std::vector<char> rgb(size_t(w) * h * 3);
    unsigned rgbLen = unsigned(rgb.size());
    ASSERT_EQ(JQVideo_YUV420toRGB24(reinterpret_cast<char*>(yuv.data()), int(yuv.size()), rgb.data(), &rgbLen, w, h),
              1);
    std::vector<uint32_t> rgb32(size_t(w) * h);
    ASSERT_EQ(JQVideo_PictureToRGB32(pic.p, reinterpret_cast<char*>(rgb32.data()), w * 4, w, h), 1);
    for (size_t i = 0; i < rgb32.size(); ++i) {
        // Red comes first in RGB24 but sits in bits 16 to 23 here. The casts through uint8_t keep
        // a char above 127 from spreading its sign into the other colours.
        const uint32_t want = 0xFF000000u | uint32_t(uint8_t(rgb[i * 3])) << 16 |
                              uint32_t(uint8_t(rgb[i * 3 + 1])) << 8 | uint32_t(uint8_t(rgb[i * 3 + 2]));
        ASSERT_EQ(rgb32[i], want) << "pixel " << i;
    }

    // An odd pad moves the alignment from row to row: 363 pixels with pad 3 give a stride of 363 *
    // 4 + 3 = 1455 bytes, so the row starts pass through all four alignments.
    struct Case {
        int dw, dh, pad, offset;
    } cases[] = {{363, 204, 12, 0}, {1, 1, 12, 0},   {w * 3, h * 2, 12, 0}, {17, 300, 12, 0},
                 {363, 204, 3, 1},  {17, 300, 1, 3}, {w, h, 5, 2}};
    for (const Case& c : cases) {
        const int stride = c.dw * 4 + c.pad;
        // The fill value marks the bytes that must not change: those before the offset, the pad of
        // each row and the 64 behind the last row.
        std::vector<uint8_t> buffer(size_t(c.offset) + size_t(stride) * size_t(c.dh) + 64, 0xAB);
        uint8_t* out = buffer.data() + c.offset;
        ASSERT_EQ(JQVideo_PictureToRGB32(pic.p, reinterpret_cast<char*>(out), stride, c.dw, c.dh), 1)
            << c.dw << "x" << c.dh;
        for (int b = 0; b < c.offset; ++b) ASSERT_EQ(buffer[size_t(b)], 0xAB);
        for (int y = 0; y < c.dh; ++y)
            for (int b = c.dw * 4; b < stride; ++b) ASSERT_EQ(out[size_t(y) * size_t(stride) + size_t(b)], 0xAB);
        for (size_t b = size_t(c.offset) + size_t(stride) * size_t(c.dh); b < buffer.size(); ++b)
            ASSERT_EQ(buffer[b], 0xAB);
        if (c.dw == w && c.dh == h) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(std::memcmp(&out[size_t(y) * size_t(stride) + size_t(x) * 4],
                                          &rgb32[size_t(y) * size_t(w) + size_t(x)], 4),
                              0)
                        << x << "," << y;
        }
        EXPECT_EQ(JQVideo_PictureToRGB32(pic.p, reinterpret_cast<char*>(out), c.dw * 4 - 1, c.dw, c.dh), 0);
    }
}

// Flat areas keep their colour at any size, and each output pixel is the mean of the luma at
// the quarter points of its footprint.
TEST(Pictures, ScaledPixelsAverageTheirFootprint) {
    const int w = 8, h = 8;
    std::vector<uint8_t> y(size_t(w) * h), u(size_t(w / 2) * (h / 2), 128), v(u.size(), 128);
    // Columns alternate 16 and 235: two source columns per output column average them.
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) y[size_t(r * w + c)] = c % 2 ? 235 : 16;
    const Yuv420Planes src{y.data(), u.data(), v.data(), w, w / 2, w / 2, w, h};
    std::vector<uint32_t> out(16);
    ASSERT_TRUE(yuv420torgb32_scaled(src, reinterpret_cast<uint8_t*>(out.data()), 4 * 4, 4, 4));
    // Luma (16 + 235 + 16 + 235 + 2) / 4 = 126: (126 - 16) * 76309 >> 16 = 128.
    for (uint32_t p : out) EXPECT_EQ(p, 0xFF808080u);
    // Nearest takes a single sample. Output column 0 covers source columns 0 and 1 and its centre
    // falls on column 1, luma 235: (235 - 16) * 76309 >> 16 = 254, or 0xFE.
    ASSERT_TRUE(yuv420torgb32_nearest(src, reinterpret_cast<uint8_t*>(out.data()), 4 * 4, 4, 4));
    for (uint32_t p : out) EXPECT_EQ(p, 0xFFFEFEFEu) << "the centre of each footprint is a bright column";
    // One pixel wide and high: no chroma samples at all, grey.
    const uint8_t one = 235;
    // Half of a width of 1 is 0 chroma columns, so the null planes must not be read.
    const Yuv420Planes tiny{&one, nullptr, nullptr, 1, 0, 0, 1, 1};
    uint32_t grey = 0;
    ASSERT_TRUE(yuv420torgb32_scaled(tiny, reinterpret_cast<uint8_t*>(&grey), 4, 1, 1));
    EXPECT_EQ(grey, 0xFFFEFEFEu);
}

// Every colour follows the RGB24 converter's integer rule (whichever path the processor takes),
// clipped exactly where the clip table clips.
TEST(Pictures, EveryColourFollowsTheIntegerRule) {
    // Column x carries luma x, so one conversion covers all 256 luma values for one pair of U and
    // V. The two rows share one row of chroma and must come out equal.
    const int w = 256, h = 2;
    std::vector<uint8_t> y(size_t(w) * h), u(size_t(w / 2)), v(size_t(w / 2));
    for (int x = 0; x < w; ++x) y[size_t(x)] = y[size_t(w + x)] = uint8_t(x);
    const Yuv420Planes src{y.data(), u.data(), v.data(), w, w / 2, w / 2, w, h};
    std::vector<uint32_t> out(size_t(w) * h);
    for (int cu = 0; cu < 256; cu += 3) {
        for (int cv = 0; cv < 256; cv += 3) {
            std::fill(u.begin(), u.end(), uint8_t(cu));
            std::fill(v.begin(), v.end(), uint8_t(cv));
            ASSERT_TRUE(yuv420torgb32_scaled(src, reinterpret_cast<uint8_t*>(out.data()), w * 4, w, h));
            for (int x = 0; x < w; ++x) {
                const int32_t l = g_tab_76309[x];
                // The offset 384 keeps the table index positive when a sum is negative. With
                // blue's factor of 132201, Y 0 and U 0 give (-16 * 76309 - 128 * 132201) >> 16 =
                // -277, which is index 107.
                const uint32_t want = 0xFF000000u | uint32_t(g_clp[384 + ((l + g_crv_tab[cv]) >> 16)]) << 16 |
                                      uint32_t(g_clp[384 + ((l - g_cgu_tab[cu] - g_cgv_tab[cv]) >> 16)]) << 8 |
                                      uint32_t(g_clp[384 + ((l + g_cbu_tab[cu]) >> 16)]);
                ASSERT_EQ(out[size_t(x)], want) << "Y " << x << " U " << cu << " V " << cv;
                ASSERT_EQ(out[size_t(w + x)], want);
            }
        }
    }
}

// The size every SPS announces, read without decoding; a decoder limited to fewer pixels gives
// no picture of a larger stream.
TEST(PictureSize, ReadFromTheSequenceHeaderBeforeDecoding) {
    struct Case {
        const char* what;
        Bytes au;
        int result, width, height;
    };
    const Bytes small = Clip(JQ_MEDIA_CLIP_SMALL)[0];
    const Bytes hd = Clip(JQ_MEDIA_CLIP_1080P)[0];
    const Bytes uhd = Clip(JQ_MEDIA_CLIP_2160P)[0];
    const Bytes predicted = Clip(JQ_MEDIA_CLIP_SMALL)[1];
    Bytes cut = jqtest::H264SpsUnit(512, 512);
    cut.resize(8);
    // The result is 1 when an SPS was read, 0 when there is none and -1 when it is cut short.
    // Sizes are coded ones, in whole macroblocks: 1080 lines need 68 rows, and 68 * 16 = 1088. The
    // width code 0x80000000 stands for 2^31 * 16 columns, more than an int holds, so the width
    // stops at INT_MAX.
    const Case cases[] = {
        {"small clip", small, 1, 352, 288},
        {"1080p, coded 1088 lines", hd, 1, 1920, 1088},
        {"2160p", uhd, 1, 3840, 2160},
        {"a predicted frame has none", predicted, 0, -1, -1},
        {"huge", jqtest::WithSps(small, jqtest::H264SpsUnit(1024, 1024)), 1, 16384, 16384},
        {"largest code", jqtest::WithSps(small, jqtest::H264SpsUnit(0x80000000u, 1)), 1, INT_MAX, 16},
        {"cut short", cut, -1, -1, -1},
        {"empty", Bytes(), 0, -1, -1},
        {"zeros", Bytes(100, 0), 0, -1, -1},
    };
    for (const Case& c : cases) {
        // These start values show whether the call wrote: after a result of 0 or -1 both must
        // still be -1.
        int w = -1, h = -1;
        EXPECT_EQ(JQVideo_H264PictureSize(reinterpret_cast<const char*>(c.au.data()), int(c.au.size()), &w, &h),
                  c.result)
            << c.what;
        EXPECT_EQ(w, c.width) << c.what;
        EXPECT_EQ(h, c.height) << c.what;
    }
    EXPECT_EQ(JQVideo_H264PictureSize(nullptr, 4, nullptr, nullptr), -1);
    // Baseline, Main interlaced (map units of two lines), High with scaling matrices, High 4:4:4.
    for (const char* name : {"base", "cqm", "h444", "high", "inter", "poc1"}) {
        const Bytes au = jqtest::ReadFile(std::string(JQ_SPS_CORPUS) + "/" + name + ".h264");
        ASSERT_FALSE(au.empty()) << name;
        int w = 0, h = 0;
        EXPECT_EQ(JQVideo_H264PictureSize(reinterpret_cast<const char*>(au.data()), int(au.size()), &w, &h), 1) << name;
        EXPECT_EQ(w, 48) << name;
        // In an interlaced stream one map unit covers 32 lines, so a reader that counted 16 would
        // report half this height.
        EXPECT_EQ(h, 32) << name;
    }

    Decoder d;
    // The limit is one below 352 * 288 = 101376, so the clip is refused. After a limit of 0 the
    // same decoder takes the same unit.
    ASSERT_EQ(JQVideo_SetMaxPixels(d.obj, 352 * 288 - 1), 1);
    Picture pic;
    EXPECT_EQ(DecodeTo(d, small, pic), -3);
    ASSERT_EQ(JQVideo_SetMaxPixels(d.obj, 0), 1);
    EXPECT_EQ(DecodeTo(d, small, pic), 1);
}
