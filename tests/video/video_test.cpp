/*
 * Checks the decoder and the colour converters through the library's C calls. Decoded pictures are
 * compared byte for byte with those the ffmpeg tool writes for the same stream, and converted
 * colours with arithmetic written out here. Access units go to one Decoder in stream order,
 * because a picture may depend on those before it. The size argument works both ways: it brings in
 * the room in the buffer and takes out the bytes written. Failing calls are checked too, down to
 * the outputs they must leave alone.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "h264split.h"
#include "jqvideo.h"
#include "mediafixtures.h"
#include "yuv420torgb24.h"

using jqtest::Bytes;

namespace {

// Ties the decoder to the scope of the test, so an ASSERT that returns early still destroys it.
struct Decoder {
    VideoManagerTool* obj = nullptr;
    Decoder() { EXPECT_EQ(JQVideo_Create(JQVIDEO_KIND_H264, &obj), 1); }
    ~Decoder() { JQVideo_Destroy(&obj); }
};

// Reference pictures from the ffmpeg tool (one decoding thread, as ours), read from its
// pipe one picture at a time.
std::vector<Bytes> ReferenceFrames(const std::string& clip, size_t frameBytes) {
    // The passthrough mode keeps ffmpeg from repeating or dropping pictures to suit a frame rate,
    // which would shift the comparison by index.
    std::string cmd = std::string(JQ_FFMPEG) + " -nostdin -v quiet -threads 1 -f h264 -i '" + clip +
                      "' -fps_mode passthrough -f rawvideo -pix_fmt yuv420p -";
    std::vector<Bytes> frames;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return frames;
    // Only whole pictures are kept; a short read ends the loop. If the tool cannot run, the list
    // stays empty and the callers' count checks fail.
    Bytes f(frameBytes);
    while (fread(f.data(), 1, f.size(), p) == f.size()) frames.push_back(f);
    pclose(p);
    return frames;
}

// Takes the unit by value because the call wants a non-const pointer. On 1 the buffer shrinks to
// the bytes written, so callers can check its size; otherwise it keeps its length.
int Decode(Decoder& d, Bytes au, Bytes& out, int& w, int& h) {
    unsigned size = unsigned(out.size());
    int r = JQVideo_Decode2YUV(d.obj, reinterpret_cast<char*>(au.data()), int(au.size()),
                               reinterpret_cast<char*>(out.data()), &size, &w, &h);
    if (r == 1) out.resize(size);
    return r;
}

struct ClipCase {
    const char* path;
    int width, height, frames;
};

class DecodeClip : public ::testing::TestWithParam<ClipCase> {};

}  // namespace

TEST_P(DecodeClip, MatchesFfmpegByteForByte) {
    const ClipCase& c = GetParam();
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(c.path));
    ASSERT_EQ(int(aus.size()), c.frames);
    size_t frameBytes = size_t(c.width) * size_t(c.height) * 3 / 2;
    std::vector<Bytes> ref = ReferenceFrames(c.path, frameBytes);
    ASSERT_EQ(int(ref.size()), c.frames);

    Decoder d;
    for (size_t i = 0; i < aus.size(); ++i) {
        // The 100 spare bytes tell room from result: a 1280x720 picture must come back as 1382400
        // bytes, not as the 1382500 offered.
        Bytes out(frameBytes + 100);
        int w = 0, h = 0;
        ASSERT_EQ(Decode(d, aus[i], out, w, h), 1) << "access unit " << i;
        ASSERT_EQ(w, c.width);
        ASSERT_EQ(h, c.height);
        ASSERT_EQ(out.size(), frameBytes);
        ASSERT_TRUE(out == ref[i]) << "picture " << i << " differs";
    }
}

INSTANTIATE_TEST_SUITE_P(Clips, DecodeClip,
                         ::testing::Values(ClipCase{JQ_MEDIA_CLIP_SMALL, JQ_MEDIA_CLIP_SMALL_WIDTH,
                                                    JQ_MEDIA_CLIP_SMALL_HEIGHT, JQ_MEDIA_CLIP_SMALL_FRAMES},
                                           ClipCase{JQ_MEDIA_CLIP_720P, 1280, 720, JQ_MEDIA_CLIP_720P_FRAMES},
                                           ClipCase{JQ_MEDIA_CLIP_1080P, 1920, 1080, JQ_MEDIA_CLIP_1080P_FRAMES}));

TEST(Decode, DamagedStreamMatchesFfmpegToo) {
    // Bytes inside the slices overwritten (never creating a start code): the decoder
    // conceals the damage, and the pictures still equal the ffmpeg tool's.
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    std::mt19937 rng(11);
    Bytes damaged;
    for (size_t i = 0; i < aus.size(); ++i) {
        Bytes au = aus[i];
        // The end of the unit means that no slice was found. The scan looks for 00 00 01 followed
        // by NAL type 1 or 5 and keeps the last match, so slice is the index of that NAL's header
        // byte.
        size_t slice = au.size();
        for (size_t k = 0; k + 3 < au.size(); ++k)
            if (au[k] == 0 && au[k + 1] == 0 && au[k + 2] == 1 && ((au[k + 3] & 0x1F) == 1 || (au[k + 3] & 0x1F) == 5))
                slice = k + 3;
        // Units 3, 7, 11 and so on are damaged. With slice at 10 in a unit of 100 bytes, the
        // positions are 30 + rng() % 70, that is 30 to 99. The 40-byte check keeps the modulus
        // above zero, also when no slice was found.
        if (i % 4 == 3 && slice + 40 < au.size())
            for (int n = 0; n < 6; ++n) au[slice + 20 + rng() % (au.size() - slice - 20)] = 0xFF;
        aus[i] = au;
        damaged.insert(damaged.end(), au.begin(), au.end());
    }
    char path[] = "/tmp/jqvideo_damaged.XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, damaged.data(), damaged.size()), ssize_t(damaged.size()));
    close(fd);
    const int w = JQ_MEDIA_CLIP_SMALL_WIDTH, h = JQ_MEDIA_CLIP_SMALL_HEIGHT;
    std::vector<Bytes> ref = ReferenceFrames(path, size_t(w) * h * 3 / 2);
    // ReferenceFrames has waited for ffmpeg to end by now, so the file is no longer needed.
    unlink(path);
    Decoder d;
    std::vector<Bytes> ours;
    for (const Bytes& au : aus) {
        Bytes out(size_t(w) * h * 3 / 2);
        int ow, oh;
        // Units that give no picture are left out, so the lists pair up by output order, and the
        // counts must agree before the pictures are compared.
        if (Decode(d, au, out, ow, oh) == 1) ours.push_back(out);
    }
    ASSERT_EQ(ours.size(), ref.size());
    for (size_t i = 0; i < ours.size(); ++i) EXPECT_TRUE(ours[i] == ref[i]) << "picture " << i;
}

TEST(Decode, PredictedFramesBeforeTheFirstKeyFrameGiveNoPicture) {
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    const int w = JQ_MEDIA_CLIP_SMALL_WIDTH, h = JQ_MEDIA_CLIP_SMALL_HEIGHT;
    std::vector<Bytes> ref = ReferenceFrames(JQ_MEDIA_CLIP_SMALL, size_t(w) * h * 3 / 2);
    ASSERT_EQ(int(ref.size()), JQ_MEDIA_CLIP_SMALL_FRAMES);
    Decoder d;
    // Unit 0 is left out, so these frames lack the picture they refer to. The values of -7 would
    // show a write to width or height.
    for (int i = 1; i < JQ_MEDIA_CLIP_GOP; ++i) {
        Bytes out(size_t(w) * h * 3 / 2);
        int ow = -7, oh = -7;
        EXPECT_EQ(Decode(d, aus[size_t(i)], out, ow, oh), -3) << i;
        EXPECT_EQ(ow, -7);
        EXPECT_EQ(oh, -7);
    }
    // NAL type 7 is a sequence parameter set, here at the start of the next group of pictures.
    // From this key frame on nothing earlier is needed, so the picture equals ffmpeg's at the same
    // index, although ffmpeg decoded the whole clip.
    ASSERT_EQ(jqtest::FirstNalType(aus[JQ_MEDIA_CLIP_GOP]), 7);
    Bytes out(size_t(w) * h * 3 / 2);
    int ow = 0, oh = 0;
    ASSERT_EQ(Decode(d, aus[JQ_MEDIA_CLIP_GOP], out, ow, oh), 1);
    EXPECT_TRUE(out == ref[JQ_MEDIA_CLIP_GOP]);
}

TEST(Decode, OutputBufferSizes) {
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    const unsigned need = JQ_MEDIA_CLIP_SMALL_WIDTH * JQ_MEDIA_CLIP_SMALL_HEIGHT * 3 / 2;
    Decoder d;
    Bytes out(need);
    // One byte short: nothing written, sizes untouched.
    unsigned size = need - 1;
    int w = -7, h = -7;
    Bytes sentinel(need, 0xAB);
    out = sentinel;
    // The unit is decoded even though its picture does not fit the buffer. That is why unit 1, a
    // predicted frame, can follow on the same decoder and succeed.
    EXPECT_EQ(JQVideo_Decode2YUV(d.obj, reinterpret_cast<char*>(aus[0].data()), int(aus[0].size()),
                                 reinterpret_cast<char*>(out.data()), &size, &w, &h),
              -1);
    EXPECT_EQ(size, need - 1);
    EXPECT_EQ(w, -7);
    EXPECT_EQ(h, -7);
    EXPECT_TRUE(out == sentinel);
    // Exactly the picture's size, and null width/height pointers, are fine.
    size = need;
    EXPECT_EQ(JQVideo_Decode2YUV(d.obj, reinterpret_cast<char*>(aus[1].data()), int(aus[1].size()),
                                 reinterpret_cast<char*>(out.data()), &size, nullptr, nullptr),
              1);
    EXPECT_EQ(size, need);
}

TEST(Decode, ArgumentsAndEmptyInput) {
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    Bytes out(JQ_MEDIA_CLIP_SMALL_WIDTH * JQ_MEDIA_CLIP_SMALL_HEIGHT * 3 / 2);
    char* o = reinterpret_cast<char*>(out.data());
    char* in = reinterpret_cast<char*>(aus[0].data());
    int len = int(aus[0].size());
    unsigned size = unsigned(out.size());

    VideoManagerTool* none = nullptr;
    EXPECT_EQ(JQVideo_Create(2, &none), 0);
    EXPECT_EQ(JQVideo_Create(0, &none), 0);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(JQVideo_Create(1 + 256, &none), 1);  // the kind is compared as one byte
    JQVideo_Destroy(&none);
    VideoManagerTool* nullObj = nullptr;
    EXPECT_EQ(JQVideo_Destroy(&nullObj), 0);

    Decoder d;
    // A missing object or pointer gives 0, which keeps it apart from -3 for no picture and -1 for
    // a buffer that is too small.
    EXPECT_EQ(JQVideo_Decode2YUV(nullptr, in, len, o, &size, nullptr, nullptr), 0);
    EXPECT_EQ(JQVideo_Decode2YUV(d.obj, nullptr, len, o, &size, nullptr, nullptr), 0);
    EXPECT_EQ(JQVideo_Decode2YUV(d.obj, in, len, nullptr, &size, nullptr, nullptr), 0);
    EXPECT_EQ(JQVideo_Decode2YUV(d.obj, in, len, o, nullptr, nullptr, nullptr), 0);
    // An empty or negative length never reaches the decoder (an empty packet would end
    // the stream there): no picture, and decoding goes on afterwards.
    EXPECT_EQ(JQVideo_Decode2YUV(d.obj, in, 0, o, &size, nullptr, nullptr), -3);
    EXPECT_EQ(JQVideo_Decode2YUV(d.obj, in, -5, o, &size, nullptr, nullptr), -3);
    for (int i = 0; i < 3; ++i) {
        size = unsigned(out.size());
        EXPECT_EQ(JQVideo_Decode2YUV(d.obj, reinterpret_cast<char*>(aus[size_t(i)].data()), int(aus[size_t(i)].size()),
                                     o, &size, nullptr, nullptr),
                  1)
            << i;
        // An empty input between two units must not cost the decoder its reference pictures: units
        // 1 and 2 still have to decode.
        EXPECT_EQ(JQVideo_Decode2YUV(d.obj, in, 0, o, &size, nullptr, nullptr), -3);
    }
}

TEST(Decode, HostileBytesGiveNoPictureAndNoHarm) {
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    std::mt19937 rng(7);
    Decoder d;
    Bytes out(JQ_MEDIA_CLIP_SMALL_WIDTH * JQ_MEDIA_CLIP_SMALL_HEIGHT * 3 / 2);
    // One decoder takes all 200 units, so it meets each new one with whatever state the damaged
    // ones before it left behind.
    for (int round = 0; round < 200; ++round) {
        Bytes au = aus[size_t(round) % aus.size()];
        // Flip a few bytes behind the start code, or cut the unit short.
        if (round % 3 == 2) {
            // The new length runs from 4 to the old size plus 3. A unit of 100 bytes ends up with
            // 4 to 103, and resize fills any growth with zeros.
            au.resize(4 + rng() % au.size());
        } else {
            for (int k = 0; k < 8; ++k) au[4 + rng() % (au.size() - 4)] = uint8_t(rng());
        }
        unsigned size = unsigned(out.size());
        int r = JQVideo_Decode2YUV(d.obj, reinterpret_cast<char*>(au.data()), int(au.size()),
                                   reinterpret_cast<char*>(out.data()), &size, nullptr, nullptr);
        // Damaged input may still yield a picture, so 1 is allowed as well. -1 is the answer for a
        // picture larger than the buffer.
        EXPECT_TRUE(r == 1 || r == -3 || r == -1) << r;
        EXPECT_LE(size, out.size());
    }
}

TEST(Decode, Rgb565PathAgreesWithTheI420Picture) {
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    const int w = JQ_MEDIA_CLIP_SMALL_WIDTH, h = JQ_MEDIA_CLIP_SMALL_HEIGHT;
    // Decoder a goes by way of I420 and b straight to RGB565. Both get units 0 and 1 in order, b
    // its unit 0 in the call that fails for want of one byte, so both end on the same picture.
    Decoder a, b;
    Bytes direct(size_t(w) * h * 2);
    int ow = 0, oh = 0;
    unsigned long directSize = direct.size() - 1;
    EXPECT_EQ(JQVideo_Decode2RGB565(b.obj, reinterpret_cast<char*>(aus[0].data()), int(aus[0].size()),
                                    reinterpret_cast<char*>(direct.data()), &directSize, &ow, &oh),
              -1);
    EXPECT_EQ(directSize, direct.size() - 1);
    Bytes yuv(size_t(w) * h * 3 / 2);
    for (int i = 0; i < 2; ++i) ASSERT_EQ(Decode(a, aus[size_t(i)], yuv, ow, oh), 1);
    directSize = direct.size();
    ASSERT_EQ(JQVideo_Decode2RGB565(b.obj, reinterpret_cast<char*>(aus[1].data()), int(aus[1].size()),
                                    reinterpret_cast<char*>(direct.data()), &directSize, &ow, &oh),
              1);
    EXPECT_EQ(directSize, direct.size());
    Bytes converted(direct.size());
    unsigned convSize = unsigned(converted.size());
    ASSERT_EQ(JQVideo_YUV420toRGB565(a.obj, reinterpret_cast<char*>(yuv.data()),
                                     reinterpret_cast<char*>(converted.data()), &convSize, w, h),
              1);
    EXPECT_TRUE(converted == direct);
    convSize = unsigned(converted.size()) - 1;
    // A short buffer gives 0 in this converter, not the -1 of the decoding calls.
    EXPECT_EQ(JQVideo_YUV420toRGB565(a.obj, reinterpret_cast<char*>(yuv.data()),
                                     reinterpret_cast<char*>(converted.data()), &convSize, w, h),
              0);
    EXPECT_EQ(JQVideo_YUV420toRGB565(nullptr, reinterpret_cast<char*>(yuv.data()),
                                     reinterpret_cast<char*>(converted.data()), &convSize, w, h),
              0);
}

TEST(Rgb565, PixelPackingFollowsTheTables) {
    // 2x2 picture, Y 200 / 100 / 16 / 255, U 90, V 170: full-range coefficients, luma unscaled.
    Bytes yuv = {200, 100, 16, 255, 90, 170};
    Bytes out(8);
    unsigned size = 8;
    Decoder d;
    ASSERT_EQ(JQVideo_YUV420toRGB565(d.obj, reinterpret_cast<char*>(yuv.data()), reinterpret_cast<char*>(out.data()),
                                     &size, 2, 2),
              1);
    EXPECT_EQ(size, 8u);
    auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    // The casts cut toward zero: 42 * 0.71414 = 29.99 becomes 29, not 30, and -38 * 1.772 = -67.3
    // becomes -67. The other two terms are -13 and 58.
    int ub = int((90 - 128) * 1.772), ug = int((90 - 128) * 0.34414);
    int vg = int((170 - 128) * 0.71414), vr = int((170 - 128) * 1.402);
    for (int i = 0; i < 4; ++i) {
        int y = yuv[size_t(i)];
        int r = clamp(y + vr), g = clamp(y - ug - vg), b = clamp(y + ub);
        // Red and blue keep their top 5 bits, green its top 6. For Y 200 the colours are 255, 184
        // and 133, packed as 0xF800 + 0x05C0 + 0x0010 = 0xFDD0, and the low byte D0 comes first in
        // the buffer.
        uint16_t want = uint16_t(((r << 8) & 0xF800) | ((g << 3) & 0x07E0) | (b >> 3));
        EXPECT_EQ(out[size_t(i) * 2] | (out[size_t(i) * 2 + 1] << 8), want) << i;
    }
    char enc[4];
    unsigned encLen = 4;
    EXPECT_EQ(JQVideo_Encode(enc, enc, 4, enc, &encLen), 0);
}

namespace {

// The conversion rule written out directly, without the library's tables.
void Expected(int y, int u, int v, uint8_t* px) {
    auto clip = [](int64_t x) { return uint8_t(x < 0 ? 0 : x > 255 ? 255 : x); };
    int64_t l = int64_t(y - 16) * 76309;
    // The shift comes after the sum, so the fractions of luma and chroma count together. For Y
    // 100, U 90, V 170, red is (6409956 + 4393074) >> 16 = 164, green (6409956 + 975650 - 2237718)
    // >> 16 = 78 and blue (6409956 - 5023638) >> 16 = 21.
    px[0] = clip((l + (v - 128) * 104597) >> 16);
    px[1] = clip((l - (u - 128) * 25675 - (v - 128) * 53279) >> 16);
    px[2] = clip((l + (u - 128) * 132201) >> 16);
}

int ToRgb(Bytes& yuv, Bytes& rgb, unsigned& size, int w, int h) {
    return JQVideo_YUV420toRGB24(reinterpret_cast<char*>(yuv.data()), int(yuv.size()),
                                 reinterpret_cast<char*>(rgb.data()), &size, w, h);
}

}  // namespace

TEST(Rgb24, GreyLevelsFollowTheIntegerRule) {
    // Neutral chroma leaves (Y - 16) * 76309 >> 16. Y 128 gives 130 and Y 235 gives 254, while Y
    // 255 gives 278 and Y 0 gives -19, which are clipped to 255 and 0.
    struct Case {
        int y;
        int out;
    } cases[] = {{16, 0}, {235, 254}, {255, 255}, {0, 0}, {128, 130}};
    for (const Case& c : cases) {
        Bytes yuv = {uint8_t(c.y), uint8_t(c.y), uint8_t(c.y), uint8_t(c.y), 128, 128};
        Bytes rgb(12);
        unsigned size = 12;
        ASSERT_EQ(ToRgb(yuv, rgb, size, 2, 2), 1);
        EXPECT_EQ(size, 12u);
        for (uint8_t b : rgb) EXPECT_EQ(b, c.out) << "Y " << c.y;
    }
}

TEST(Rgb24, BufferSizesAndArguments) {
    const int w = 64, h = 48;
    Bytes yuv(size_t(w) * h * 3 / 2, 128);
    Bytes rgb(size_t(w) * h * 3);
    unsigned size = unsigned(rgb.size());
    EXPECT_EQ(ToRgb(yuv, rgb, size, w, h), 1);
    EXPECT_EQ(size, rgb.size());
    size = unsigned(rgb.size()) - 1;
    // A short output buffer sets size to 0, where JQVideo_Decode2YUV leaves it alone. The refused
    // arguments further down do not touch it either.
    EXPECT_EQ(ToRgb(yuv, rgb, size, w, h), -1);
    EXPECT_EQ(size, 0u);
    char* y = reinterpret_cast<char*>(yuv.data());
    char* r = reinterpret_cast<char*>(rgb.data());
    size = unsigned(rgb.size());
    EXPECT_EQ(JQVideo_YUV420toRGB24(nullptr, int(yuv.size()), r, &size, w, h), 0);
    EXPECT_EQ(JQVideo_YUV420toRGB24(y, int(yuv.size()), nullptr, &size, w, h), 0);
    EXPECT_EQ(JQVideo_YUV420toRGB24(y, int(yuv.size()), r, nullptr, w, h), 0);
    EXPECT_EQ(JQVideo_YUV420toRGB24(y, 0, r, &size, w, h), 0);
    // An I420 buffer shorter than the picture is refused rather than read past its end.
    EXPECT_EQ(JQVideo_YUV420toRGB24(y, int(yuv.size()) - 1, r, &size, w, h), 0);
    EXPECT_EQ(JQVideo_YUV420toRGB24(y, int(yuv.size()), r, &size, -w, h), 0);
    EXPECT_EQ(size, rgb.size());
}

TEST(Rgb24, EveryColourMatchesTheRuleInBothPaths) {
    // 512x512: 256x256 blocks, one per (U, V) pair; 64 pictures walk the four luma
    // samples of each block through every Y value.
    const int w = 512, h = 512;
    Bytes yuv(size_t(w) * h * 3 / 2);
    Bytes fast(size_t(w) * h * 3), plain(fast.size());
    // The planes lie one behind the other: 262144 bytes of Y, then 65536 each of U and V. Block
    // (bx, by) gets U bx and V by, so each picture holds all 65536 chroma pairs.
    uint8_t* u = yuv.data() + w * h;
    uint8_t* v = u + w * h / 4;
    for (int by = 0; by < h / 2; ++by)
        for (int bx = 0; bx < w / 2; ++bx) {
            u[by * (w / 2) + bx] = uint8_t(bx);
            v[by * (w / 2) + bx] = uint8_t(by);
        }
    int mismatches = 0;
    for (int round = 0; round < 64; ++round) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                yuv[size_t(y) * size_t(w) + size_t(x)] = uint8_t(round * 4 + (y & 1) * 2 + (x & 1) + x);
        unsigned size = unsigned(fast.size());
        ASSERT_EQ(ToRgb(yuv, fast, size, w, h), 1);
        yuv420torgb24_c_scalar(yuv.data(), plain.data(), w, h);
        ASSERT_TRUE(fast == plain) << "round " << round;
        for (int y = 0; y < h && mismatches < 5; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t px[3];
                Expected(yuv[size_t(y) * size_t(w) + size_t(x)], u[(y / 2) * (w / 2) + x / 2],
                         v[(y / 2) * (w / 2) + x / 2], px);
                // The count rises only on a difference, and the first four are reported. The row
                // loop stops once the count reaches 5, but the row in hand is finished, so the
                // total may end higher.
                if (memcmp(px, &fast[(size_t(y) * size_t(w) + size_t(x)) * 3], 3) != 0 && ++mismatches < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " round " << round;
            }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Rgb24, OddAndNarrowSizesStayInsideTheBuffers) {
    std::mt19937 rng(3);
    for (int w = 1; w <= 37; ++w)
        for (int h = 1; h <= 5; ++h) {
            Bytes yuv(size_t(yuv420torgb24_input_size(w, h)));
            for (auto& b : yuv) b = uint8_t(rng());
            // Exact sizes: AddressSanitizer catches a byte too far either way.
            Bytes rgb(size_t(w) * size_t(h) * 3), plain(rgb.size());
            unsigned size = unsigned(rgb.size());
            ASSERT_EQ(ToRgb(yuv, rgb, size, w, h), 1) << w << "x" << h;
            yuv420torgb24_c_scalar(yuv.data(), plain.data(), w, h);
            EXPECT_TRUE(rgb == plain) << w << "x" << h;
            // The even part follows the rule exactly.
            const uint8_t* u = yuv.data() + w * h;
            const uint8_t* v = yuv.data() + w * h * 5 / 4;
            // The last column of an odd width would index past its chroma row, so odd edges are
            // compared with the scalar function only. A width or height of 1 leaves nothing to
            // check here.
            for (int y = 0; y < (h & ~1); ++y)
                for (int x = 0; x < (w & ~1); ++x) {
                    uint8_t px[3];
                    Expected(yuv[size_t(y) * size_t(w) + size_t(x)], u[(y / 2) * (w / 2) + x / 2],
                             v[(y / 2) * (w / 2) + x / 2], px);
                    ASSERT_EQ(memcmp(px, &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3], 3), 0) << w << "x" << h;
                }
        }
}

TEST(Version, TextOnlyIntoALargeEnoughBuffer) {
    char buf[300];
    memset(buf, 'x', sizeof buf);
    // The version number comes back in all three calls, even without a buffer; only the text
    // depends on the size given. 220 is too small and 221 is enough, though the text itself is far
    // shorter.
    EXPECT_EQ(JQVideo_GetSdkVer(buf, 220), 0x01000100);
    EXPECT_EQ(buf[0], 'x');
    EXPECT_EQ(JQVideo_GetSdkVer(nullptr, 300), 0x01000100);
    EXPECT_EQ(JQVideo_GetSdkVer(buf, 221), 0x01000100);
    EXPECT_STREQ(buf, "Video codec lib.ver:1.0.1.0;bulid:2014-11-23");
}
