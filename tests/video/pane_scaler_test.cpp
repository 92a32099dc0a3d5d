// The pane's pictures through libyuv: the way down chosen by the ratio, colours within 2 of the
// RGB24 converter's rule on bars and greys at every size (shrunk a lot, a little, 1:1, enlarged,
// odd sizes and strides), rows kept in place, rows sampled across alike by every kernel and both
// ways (RGB32 rows, picked plane rows), plane rows blended across and down alike by every kernel, rows
// converted to RGB32 with libyuv's bytes by every kernel, RGB32 pictures shrunk at every ratio to
// the mean under each pixel alike by every kernel, nothing written outside the rows, bad arguments
// refused, and the kernels held to the level the environment sets (a value not known said on the
// error stream).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <libyuv/convert_argb.h>
#include <libyuv/cpu_id.h>

#include "argbcolumns.h"
#include "argbrows.h"
#include "h264split.h"
#include "jqvideo.h"
#include "mediafixtures.h"
#include "planecolumnblender.h"
#include "rgb32areascaler.h"
#include "videokernels.h"
#include "yuv420panescaler.h"
#include "yuv420torgb24.h"
#include "yuv420torgb32.h"

using jqtest::Bytes;
using Filter = Yuv420PaneScaler::Filter;

namespace {

struct Yuv {
    uint8_t y, u, v;
};

// Colour bars at full and three-quarter strength, black, white and greys, as studio-range YUV.
const Yuv kColours[] = {{235, 128, 128}, {210, 16, 146}, {170, 166, 16},  {145, 54, 34},
                        {106, 202, 222}, {81, 90, 240},  {41, 240, 110},  {16, 128, 128},
                        {180, 44, 136},  {145, 147, 44}, {133, 63, 52},   {63, 193, 204},
                        {51, 109, 212},  {35, 212, 114}, {128, 128, 128}, {60, 128, 128}};
constexpr int kGrid = 4;  // blocks across and down

// An I420 picture with chroma (w + 1) / 2 x (h + 1) / 2, as the decoder gives it, and rows padded
// to the strides asked for.
struct Planes {
    int w, h, cw, ch;
    std::vector<uint8_t> y, u, v;
    int yStride, cStride;
    Planes(int width, int height, int yPad, int cPad)
        : w(width),
          h(height),
          cw((width + 1) / 2),
          ch((height + 1) / 2),
          y(size_t(width + yPad) * size_t(height), 0x5A),
          u(size_t(cw + cPad) * size_t(ch), 0x5A),
          v(u.size(), 0x5A),
          yStride(width + yPad),
          cStride(cw + cPad) {}
    Yuv420Planes View() const { return {y.data(), u.data(), v.data(), yStride, cStride, cStride, w, h}; }
    void Set(int x, int row, const Yuv& c) {
        y[size_t(row) * size_t(yStride) + size_t(x)] = c.y;
        u[size_t(row / 2) * size_t(cStride) + size_t(x / 2)] = c.u;
        v[size_t(row / 2) * size_t(cStride) + size_t(x / 2)] = c.v;
    }
};

// Blocks of kColours on a kGrid x kGrid grid whose edges fall on even columns and rows, so that
// every chroma sample lies inside one block.
Planes Blocks(int w, int h, int yPad, int cPad) {
    Planes p(w, h, yPad, cPad);
    const int bw = std::max(2, (w / kGrid) & ~1), bh = std::max(2, (h / kGrid) & ~1);
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x)
            p.Set(x, r, kColours[std::min(kGrid - 1, x / bw) + kGrid * std::min(kGrid - 1, r / bh)]);
    return p;
}

// The RGB24 converter's rule for one colour, as a 0xffRRGGBB word.
uint32_t Reference(const Yuv& c) {
    yuv420torgb24_c_init();
    const int32_t l = g_tab_76309[c.y];
    return 0xFF000000u | uint32_t(g_clp[384 + ((l + g_crv_tab[c.v]) >> 16)]) << 16 |
           uint32_t(g_clp[384 + ((l - g_cgu_tab[c.u] - g_cgv_tab[c.v]) >> 16)]) << 8 |
           uint32_t(g_clp[384 + ((l + g_cbu_tab[c.u]) >> 16)]);
}

int Difference(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return most;
}

// A picture made in a buffer whose row gaps and tail hold a canary.
struct Output {
    int w, h, stride;
    std::vector<uint8_t> bytes;
    Output(int width, int height, int pad)
        : w(width), h(height), stride(width * 4 + pad), bytes(size_t(stride) * size_t(height) + 64, 0xAB) {}
    uint8_t* Data() { return bytes.data(); }
    uint32_t At(int x, int row) const {
        uint32_t p;
        std::memcpy(&p, &bytes[size_t(row) * size_t(stride) + size_t(x) * 4], 4);
        return p;
    }
    bool CanaryKept() const {
        for (int row = 0; row < h; ++row)
            for (int b = w * 4; b < stride; ++b)
                if (bytes[size_t(row) * size_t(stride) + size_t(b)] != 0xAB) return false;
        for (size_t b = size_t(stride) * size_t(h); b < bytes.size(); ++b)
            if (bytes[b] != 0xAB) return false;
        return true;
    }
};

}  // namespace

TEST(PaneScaler, TheWayDownFollowsTheRatio) {
    struct Case {
        const char* what;
        int sw, sh, dw, dh;
        int halvings, w, h;
        Filter filter;
    };
    const Case cases[] = {
        {"own size", 1920, 1080, 1920, 1080, 0, 1920, 1080, Filter::Exact},
        {"one camera in a 1920x1080 window", 1920, 1080, 1729, 914, 0, 1920, 1080, Filter::None},
        {"a quarter smaller", 1920, 1080, 1440, 810, 0, 1920, 1080, Filter::None},
        {"a third smaller", 1920, 1080, 1280, 720, 0, 1920, 1080, Filter::Bilinear},
        {"half", 1920, 1080, 960, 540, 1, 960, 540, Filter::Exact},
        {"3x3 grid", 1920, 1080, 363, 204, 2, 480, 270, Filter::None},
        {"2160p in a 1920x1080 window", 3840, 2160, 1729, 914, 1, 1920, 1080, Filter::None},
        {"2160p at its own size", 3840, 2160, 3840, 2160, 0, 3840, 2160, Filter::Exact},
        {"enlarged", 640, 360, 1729, 914, 0, 640, 360, Filter::Bilinear},
        {"odd sizes", 353, 287, 101, 83, 1, 176, 142, Filter::Bilinear},
        {"one direction shrinks, the other grows", 640, 360, 320, 400, 0, 640, 360, Filter::Bilinear},
        {"one pixel", 1, 1, 1, 1, 0, 1, 1, Filter::Exact},
        {"to one pixel", 5, 3, 1, 1, 0, 5, 3, Filter::Bilinear},
        {"columns and rows that fill no box left out", 1926, 1085, 480, 270, 2, 480, 270, Filter::Exact},
    };
    for (const Case& c : cases) {
        const Yuv420PaneScaler::Plan plan = Yuv420PaneScaler::PlanFor(c.sw, c.sh, c.dw, c.dh);
        EXPECT_EQ(plan.halvings, c.halvings) << c.what;
        EXPECT_EQ(plan.width, c.w) << c.what;
        EXPECT_EQ(plan.height, c.h) << c.what;
        EXPECT_EQ(int(plan.filter), int(c.filter)) << c.what;
    }
}

// Every pixel of a flat picture keeps its colour, within 2 of the RGB24 converter's rule, at every
// size and through every way down.
TEST(PaneScaler, FlatPicturesKeepTheirColourAtAnySize) {
    struct Size {
        int sw, sh, dw, dh;
    };
    const Size sizes[] = {{64, 36, 64, 36}, {64, 36, 57, 31}, {64, 36, 40, 22}, {64, 36, 15, 9}, {63, 35, 200, 113},
                          {1, 1, 1, 1},     {1, 1, 3, 2},     {2, 2, 1, 1},     {5, 3, 1, 1},    {3, 5, 2, 7}};
    Yuv420PaneScaler scaler;
    for (const Yuv& c : kColours) {
        const uint32_t want = Reference(c);
        for (const Size& s : sizes) {
            Planes p(s.sw, s.sh, 3, 1);
            for (int r = 0; r < s.sh; ++r)
                for (int x = 0; x < s.sw; ++x) p.Set(x, r, c);
            Output out(s.dw, s.dh, 8);
            ASSERT_TRUE(scaler.Convert(p.View(), out.Data(), out.stride, s.dw, s.dh));
            for (int r = 0; r < s.dh; ++r)
                for (int x = 0; x < s.dw; ++x)
                    ASSERT_LE(Difference(out.At(x, r), want), 2)
                        << std::hex << out.At(x, r) << " for " << want << std::dec << " at " << x << "," << r << " of "
                        << s.sw << "x" << s.sh << " to " << s.dw << "x" << s.dh;
            EXPECT_TRUE(out.CanaryKept());
        }
    }
}

// Blocks of bars and greys: wherever the reference conversion (the RGB24 rule, nearest sample) is
// one colour around a pixel, the pane's picture is within 2 of it. Sizes shrunk a lot (box
// halvings), a little (no filter), by a third (bilinear), 1:1, enlarged; odd sizes and strides.
TEST(PaneScaler, PicturesMatchTheReferenceConversionWithinTwo) {
    struct Case {
        int sw, sh, yPad, cPad, dw, dh, dPad;
    };
    const Case cases[] = {
        {352, 288, 0, 0, 352, 288, 0},      {353, 287, 7, 3, 353, 287, 12}, {640, 360, 0, 0, 577, 305, 0},
        {641, 361, 5, 1, 577, 305, 3},      {640, 360, 0, 0, 400, 225, 20}, {1920, 1080, 0, 0, 363, 204, 0},
        {1920, 1080, 64, 32, 1729, 914, 0}, {640, 360, 0, 0, 320, 180, 0},  {353, 287, 8, 3, 101, 83, 36},
        {176, 144, 0, 0, 353, 289, 5},      {177, 145, 1, 1, 640, 360, 0},  {3840, 2160, 0, 0, 1729, 914, 0},
    };
    Yuv420PaneScaler scaler;
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.sw) + "x" + std::to_string(c.sh) + " to " + std::to_string(c.dw) +
                                 "x" + std::to_string(c.dh);
        const Planes p = Blocks(c.sw, c.sh, c.yPad, c.cPad);
        Output out(c.dw, c.dh, c.dPad);
        ASSERT_TRUE(scaler.Convert(p.View(), out.Data(), out.stride, c.dw, c.dh)) << what;
        EXPECT_TRUE(out.CanaryKept()) << what;
        std::vector<uint32_t> ref(size_t(c.dw) * size_t(c.dh));
        ASSERT_TRUE(yuv420torgb32_nearest(p.View(), reinterpret_cast<uint8_t*>(ref.data()), c.dw * 4, c.dw, c.dh));
        // How far a filter may reach, in output pixels.
        const int reach = 2 + int(std::ceil(std::max(double(c.dw) / c.sw, double(c.dh) / c.sh)));
        long compared = 0;
        for (int r = 0; r < c.dh; ++r) {
            for (int x = 0; x < c.dw; ++x) {
                const uint32_t want = ref[size_t(r) * size_t(c.dw) + size_t(x)];
                bool flat = true;
                for (int dy = -reach; dy <= reach && flat; ++dy)
                    for (int dx = -reach; dx <= reach && flat; ++dx) {
                        const int yy = std::min(c.dh - 1, std::max(0, r + dy)),
                                  xx = std::min(c.dw - 1, std::max(0, x + dx));
                        flat = ref[size_t(yy) * size_t(c.dw) + size_t(xx)] == want;
                    }
                if (!flat) continue;
                ++compared;
                ASSERT_LE(Difference(out.At(x, r), want), 2) << std::hex << out.At(x, r) << " for " << want << std::dec
                                                             << " at " << x << "," << r << ", " << what;
            }
        }
        EXPECT_GE(compared, long(c.dw) * c.dh / 2) << what;
    }
}

// The rows of one band are scaled across together: each output row still shows its own source row
// (every source row a grey of its own), without a filter and with one.
TEST(PaneScaler, RowsStayInPlace) {
    struct Case {
        int sw, sh, dw, dh;
    };
    const Case cases[] = {{200, 100, 181, 100}, {200, 100, 120, 100}, {200, 100, 181, 87}, {200, 100, 200, 87}};
    Yuv420PaneScaler scaler;
    for (const Case& c : cases) {
        Planes p(c.sw, c.sh, 0, 0);
        for (int r = 0; r < c.sh; ++r)
            for (int x = 0; x < c.sw; ++x) p.Set(x, r, Yuv{uint8_t(16 + 2 * r), 128, 128});
        Output out(c.dw, c.dh, 0);
        ASSERT_TRUE(scaler.Convert(p.View(), out.Data(), out.stride, c.dw, c.dh));
        for (int r = 0; r < c.dh; ++r) {
            const int row = int((int64_t(2 * r + 1) * c.sh) / (2 * c.dh));
            const uint32_t want = Reference(Yuv{uint8_t(16 + 2 * row), 128, 128});
            for (int x = 0; x < c.dw; ++x)
                ASSERT_LE(Difference(out.At(x, r), want), 1) << "row " << r << " of " << c.dw << "x" << c.dh;
        }
    }
}

// Rows sampled across without a filter: every kernel this processor runs gives each output pixel
// the input column under its centre, for whole blocks, tails, single pixels and enlarging; a
// ratio too far below 1:1 for a block's loads goes one pixel at a time. The input holds only the
// row and the slack the sampler may read (the address sanitizer sees any read beyond), and
// nothing past the output's width is written. Rows may start at any byte (the undefined-behaviour
// sanitizer sees a pixel stored through a misaligned pointer).
TEST(PaneScaler, ColumnsSampledByEveryKernelAlike) {
    using Kernel = ArgbColumnSampler::Kernel;
    struct Case {
        int sw, dw;
        bool blocks;  // whether a SIMD kernel keeps its blocks
    };
    const Case cases[] = {{1920, 1624, true}, {1920, 1729, true}, {1920, 1440, true}, {1920, 1920, true},
                          {1921, 1623, true}, {23, 17, true},     {9, 8, true},       {1, 1, true},
                          {2, 1, true},       {480, 363, true},   {100, 301, true},   {1920, 640, false}};
    for (const Kernel kernel : {Kernel::Scalar, Kernel::Avx2, Kernel::Avx512}) {
        if (!ArgbColumnSampler::Runs(kernel)) continue;
        ArgbColumnSampler sampler;
        for (const Case& c : cases) {
            for (const size_t offset : {size_t(0), size_t(1), size_t(3)}) {
                const std::string what = "kernel " + std::to_string(int(kernel)) + ", " + std::to_string(c.sw) +
                                         " to " + std::to_string(c.dw) + " at byte " + std::to_string(offset);
                std::vector<uint8_t> in(offset + 4 * (size_t(c.sw) + ArgbColumnSampler::kReadSlackPixels), 0);
                for (size_t x = 0; x < size_t(c.sw); ++x) {
                    const uint32_t pixel = 0xFF000000u | uint32_t(x * 2654435761u);
                    std::memcpy(&in[offset + 4 * x], &pixel, 4);
                }
                std::vector<uint8_t> out(offset + 4 * (size_t(c.dw) + 16), 0xAB);
                sampler.Prepare(c.sw, c.dw, kernel);
                EXPECT_EQ(sampler.Chosen() == kernel, c.blocks || kernel == Kernel::Scalar) << what;
                sampler.Sample(in.data() + offset, out.data() + offset);
                for (int x = 0; x < c.dw; ++x) {
                    const size_t column = size_t((int64_t(2 * x + 1) * c.sw) / (int64_t(2) * c.dw));
                    ASSERT_EQ(std::memcmp(&out[offset + 4 * size_t(x)], &in[offset + 4 * column], 4), 0)
                        << what << ", pixel " << x;
                }
                EXPECT_EQ(std::count(out.begin(), out.begin() + long(offset), 0xAB), long(offset)) << what;
                EXPECT_EQ(std::count(out.begin() + long(offset + 4 * size_t(c.dw)), out.end(), 0xAB), 64) << what;
            }
        }
    }
}

// Plane rows blended across and down: every kernel this processor runs gives each output sample
// the blend of the two samples around its centre in 64ths, of one row or of two rows blended down
// in 256ths, for whole blocks, tails, rows narrower than the loads, ratios near and beyond 2:1
// (VBMI's blocks give way to AVX2's) and beyond the AVX2 loads (one sample at a time), single
// samples and enlarging. The input holds only the rows (the address sanitizer sees any read
// beyond) and nothing past the output's width is written.
TEST(PaneScaler, PlaneColumnsBlendedByEveryKernelAlike) {
    using Kernel = PlaneColumnBlender::Kernel;
    struct Case {
        int sw, dw;
        Kernel vbmi;  // the kernel chosen when VBMI is asked for and runs
    };
    const Case cases[] = {{1920, 1280, Kernel::Vbmi}, {1920, 1366, Kernel::Vbmi}, {960, 640, Kernel::Vbmi},
                          {961, 683, Kernel::Vbmi},   {1921, 1281, Kernel::Vbmi}, {1920, 1025, Kernel::Vbmi},
                          {1920, 961, Kernel::Vbmi},  {1920, 800, Kernel::Avx2},  {1920, 400, Kernel::Scalar},
                          {200, 601, Kernel::Vbmi},   {128, 100, Kernel::Vbmi},   {127, 100, Kernel::Avx2},
                          {32, 20, Kernel::Avx2},     {31, 20, Kernel::Scalar},   {1, 1, Kernel::Scalar},
                          {2, 1, Kernel::Scalar},     {3, 7, Kernel::Scalar}};
    for (const Kernel kernel : {Kernel::Scalar, Kernel::Avx2, Kernel::Vbmi}) {
        if (!PlaneColumnBlender::Runs(kernel)) continue;
        PlaneColumnBlender blender;
        for (const Case& c : cases) {
            std::vector<uint8_t> first(static_cast<size_t>(c.sw)), second(first.size());
            for (size_t x = 0; x < first.size(); ++x) {
                first[x] = uint8_t(x * 167 + (x >> 8) * 29);
                second[x] = uint8_t(255 - x * 91);
            }
            blender.Prepare(c.sw, c.dw, kernel);
            Kernel want = kernel == Kernel::Vbmi ? c.vbmi : kernel;
            if (kernel == Kernel::Avx2 && c.vbmi == Kernel::Scalar) want = Kernel::Scalar;
            EXPECT_EQ(int(blender.Chosen()), int(want)) << c.sw << " to " << c.dw;
            for (const int down : {0, 1, 77, 128, 255}) {
                const std::string what = "kernel " + std::to_string(int(kernel)) + ", " + std::to_string(c.sw) +
                                         " to " + std::to_string(c.dw) + ", down " + std::to_string(down);
                std::vector<uint8_t> out(size_t(c.dw) + 64, 0xAB);
                blender.Blend(first.data(), second.data(), down, out.data());
                for (int x = 0; x < c.dw; ++x) {
                    // The centre (x + 1/2) * sw / dw - 1/2 in 64ths, held inside the row.
                    const int64_t at = std::max<int64_t>(
                        0, std::min<int64_t>((int64_t(2 * x + 1) * c.sw * 64 - int64_t(c.dw) * 64 + c.dw) / (2 * c.dw),
                                             int64_t(c.sw - 1) * 64));
                    const size_t a = size_t(at / 64), b = std::min(a + 1, size_t(c.sw - 1));
                    const int f = b == a ? 0 : int(at % 64);
                    const int top = first[a] * (64 - f) + first[b] * f;
                    const int bottom = second[a] * (64 - f) + second[b] * f;
                    const int v = top + int(std::floor((bottom - top) * down / 256.0 + 0.5));
                    ASSERT_EQ(int(out[size_t(x)]), (v + 32) / 64) << what << " at " << x;
                }
                EXPECT_EQ(std::count(out.begin() + c.dw, out.end(), 0xAB), 64) << what;
            }
        }
    }
}

// A band of output rows blended at once gives each row what blending it alone gives, for every
// kernel, with plane rows shared between neighbouring output rows (as the scaler's bands have
// them: one row's second the next one's first, or the same first twice), rows not blended down,
// whole blocks and tails. Nothing beside each row's output is written.
TEST(PaneScaler, BlendedRowsMatchBlendingEachRow) {
    using Kernel = PlaneColumnBlender::Kernel;
    const int widths[][2] = {{1920, 1280}, {3840, 2048}, {1920, 1366}, {961, 683}, {200, 601}, {127, 100}, {31, 20}};
    constexpr int kRows = 7;
    for (const Kernel kernel : {Kernel::Scalar, Kernel::Avx2, Kernel::Vbmi}) {
        if (!PlaneColumnBlender::Runs(kernel)) continue;
        PlaneColumnBlender blender;
        for (const auto& w : widths) {
            const int sw = w[0], dw = w[1];
            std::vector<std::vector<uint8_t>> plane(kRows, std::vector<uint8_t>(size_t(sw)));
            for (size_t r = 0; r < plane.size(); ++r)
                for (size_t x = 0; x < size_t(sw); ++x)
                    plane[r][x] = uint8_t(x * (37 + 10 * r) + (x >> 7) * r + r * 53);
            // Output rows by the plane rows they blend and the weight down.
            const int pairs[][3] = {{0, 1, 64}, {1, 2, 200}, {3, 4, 5}, {3, 4, 255}, {4, 4, 0},
                                    {4, 5, 1},  {6, 6, 0},   {6, 6, 0}, {5, 6, 128}, {0, 1, 0}};
            constexpr int kOut = int(sizeof pairs / sizeof pairs[0]);
            const uint8_t* src[kOut];
            const uint8_t* next[kOut];
            int down[kOut];
            for (int j = 0; j < kOut; ++j) {
                src[j] = plane[size_t(pairs[j][0])].data();
                next[j] = plane[size_t(pairs[j][1])].data();
                down[j] = pairs[j][2];
            }
            blender.Prepare(sw, dw, kernel);
            const size_t stride = size_t(dw) + 80;
            std::vector<uint8_t> band(stride * kOut, 0xAB);
            blender.BlendRows(src, next, down, kOut, band.data(), stride);
            for (int j = 0; j < kOut; ++j) {
                const std::string what = "kernel " + std::to_string(int(kernel)) + ", " + std::to_string(sw) + " to " +
                                         std::to_string(dw) + ", row " + std::to_string(j);
                std::vector<uint8_t> alone(static_cast<size_t>(dw));
                blender.Blend(src[j], next[j], down[j], alone.data());
                const auto row = band.begin() + std::ptrdiff_t(size_t(j) * stride);
                ASSERT_TRUE(std::equal(alone.begin(), alone.end(), row)) << what;
                EXPECT_EQ(std::count(row + dw, row + std::ptrdiff_t(stride), 0xAB), 80) << what;
            }
        }
    }
}

// Rows converted from 4:4:4 and 4:2:2 planes: every kernel this processor runs gives libyuv's
// bytes, for whole blocks, tails, single pixels and odd widths, with the output at any byte. The
// input holds only the row (the address sanitizer sees any read beyond) and nothing past the
// row's pixels is written.
TEST(PaneScaler, RowsConvertedByEveryKernelAsLibyuv) {
    using Kernel = ArgbRows::Kernel;
    PrepareLibyuv();
    const int widths[] = {1, 2, 3, 31, 32, 33, 63, 64, 65, 127, 128, 129, 191, 1623, 1729, 3840};
    for (const Kernel kernel : {Kernel::Libyuv, Kernel::Vbmi}) {
        if (!ArgbRows::Runs(kernel)) continue;
        for (const int width : widths) {
            for (const bool half : {false, true}) {
                const size_t chroma = half ? size_t(width + 1) / 2 : size_t(width);
                std::vector<uint8_t> y(static_cast<size_t>(width)), u(chroma), v(chroma);
                for (size_t x = 0; x < y.size(); ++x) y[x] = uint8_t(x * 2654435761u >> 13);
                for (size_t x = 0; x < chroma; ++x) {
                    u[x] = uint8_t(x * 40503u >> 5);
                    v[x] = uint8_t(x * 9973u >> 3);
                }
                std::vector<uint8_t> want(4 * size_t(width));
                if (half)
                    libyuv::I422ToARGB(y.data(), width, u.data(), int(chroma), v.data(), int(chroma), want.data(),
                                       4 * width, width, 1);
                else
                    libyuv::I444ToARGB(y.data(), width, u.data(), width, v.data(), width, want.data(), 4 * width, width,
                                       1);
                for (const size_t offset : {size_t(0), size_t(1), size_t(3)}) {
                    const std::string what = "kernel " + std::to_string(int(kernel)) + ", width " +
                                             std::to_string(width) + (half ? " 4:2:2" : " 4:4:4") + " at byte " +
                                             std::to_string(offset);
                    std::vector<uint8_t> out(offset + want.size() + 64, 0xAB);
                    if (half)
                        ArgbRows::Row422(y.data(), u.data(), v.data(), out.data() + offset, width, kernel);
                    else
                        ArgbRows::Row444(y.data(), u.data(), v.data(), out.data() + offset, width, kernel);
                    EXPECT_TRUE(std::equal(want.begin(), want.end(), out.begin() + long(offset))) << what;
                    EXPECT_EQ(std::count(out.begin(), out.begin() + long(offset), 0xAB), long(offset)) << what;
                    EXPECT_EQ(std::count(out.begin() + long(offset + want.size()), out.end(), 0xAB), 64) << what;
                }
            }
        }
    }
}

// Rows picked across and converted at once give libyuv's 4:4:4 row of the picked samples (luma at
// the column under each pixel's centre, chroma at half that column) for whole blocks, tails, rows
// as narrow as the loads, odd widths, ratios from 1:2 to 1:1 and any output address; rows narrower
// than the loads and ratios beyond 1:2 are refused (as is everything below AVX-512 VBMI), and the
// rows refused give the same bytes the slow way. The input holds only the rows (the address
// sanitizer sees any read beyond) and nothing outside the row's pixels is written.
TEST(PaneScaler, PickedRowsGiveTheConversionOfThePickedSamples) {
    PrepareLibyuv();
    struct Case {
        int sw, dw;
        bool runs;  // with the VBMI rows
    };
    const Case cases[] = {{3840, 3456, true}, {3840, 2880, true}, {1920, 1729, true}, {1921, 1623, true},
                          {1920, 1920, true}, {1920, 960, true},  {641, 577, true},   {200, 181, true},
                          {128, 128, true},   {129, 97, true},    {128, 1, true},     {127, 100, false},
                          {1920, 900, false}, {1, 1, false}};
    const bool vbmi = ArgbRows::Runs(ArgbRows::Kernel::Vbmi);
    ArgbPickedRows rows;
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.sw) + " to " + std::to_string(c.dw);
        ASSERT_EQ(rows.Prepare(c.sw, c.dw), c.runs && vbmi) << what;
        const size_t cw = size_t(c.sw + 1) / 2;
        std::vector<uint8_t> y(static_cast<size_t>(c.sw)), u(cw), v(cw);
        for (size_t x = 0; x < y.size(); ++x) y[x] = uint8_t(x * 2654435761u >> 13);
        for (size_t x = 0; x < cw; ++x) {
            u[x] = uint8_t(x * 40503u >> 5);
            v[x] = uint8_t(x * 9973u >> 3);
        }
        std::vector<uint8_t> py(static_cast<size_t>(c.dw)), pu(py.size()), pv(py.size());
        for (int x = 0; x < c.dw; ++x) {
            const size_t column = size_t((int64_t(2 * x + 1) * c.sw) / (int64_t(2) * c.dw));
            py[size_t(x)] = y[column];
            pu[size_t(x)] = u[column / 2];
            pv[size_t(x)] = v[column / 2];
        }
        std::vector<uint8_t> want(4 * size_t(c.dw));
        libyuv::I444ToARGB(py.data(), c.dw, pu.data(), c.dw, pv.data(), c.dw, want.data(), 4 * c.dw, c.dw, 1);
        for (const size_t offset : {size_t(0), size_t(3), size_t(4), size_t(36)}) {
            std::vector<uint8_t> out(offset + want.size() + 64, 0xAB);
            rows.Row(y.data(), u.data(), v.data(), out.data() + offset);
            EXPECT_TRUE(std::equal(want.begin(), want.end(), out.begin() + long(offset))) << what << " at " << offset;
            EXPECT_EQ(std::count(out.begin(), out.begin() + long(offset), 0xAB), long(offset)) << what;
            EXPECT_EQ(std::count(out.begin() + long(offset + want.size()), out.end(), 0xAB), 64) << what;
        }
    }
}

// Every luma and chroma triple converted by each kernel gives libyuv's bytes, saturation included.
TEST(PaneScaler, EveryColourConvertedByEveryKernelAsLibyuv) {
    using Kernel = ArgbRows::Kernel;
    PrepareLibyuv();
    constexpr int kWidth = 256 * 256;  // every luma level against every u for one v
    std::vector<uint8_t> y(static_cast<size_t>(kWidth)), u(y.size()), v(y.size());
    std::vector<uint8_t> want(4 * size_t(kWidth)), got(want.size());
    for (size_t x = 0; x < y.size(); ++x) {
        y[x] = uint8_t(x);
        u[x] = uint8_t(x >> 8);
    }
    for (const Kernel kernel : {Kernel::Libyuv, Kernel::Vbmi}) {
        if (!ArgbRows::Runs(kernel)) continue;
        for (int level = 0; level < 256; ++level) {
            std::fill(v.begin(), v.end(), uint8_t(level));
            libyuv::I444ToARGB(y.data(), kWidth, u.data(), kWidth, v.data(), kWidth, want.data(), 4 * kWidth, kWidth,
                               1);
            ArgbRows::Row444(y.data(), u.data(), v.data(), got.data(), kWidth, kernel);
            ASSERT_EQ(want, got) << "kernel " << int(kernel) << ", v " << level;
        }
    }
}

// Without a filter a pane picture is exactly the picture converted at its own size and sampled at
// the centres, whether the rows are sampled across in RGB32 or on the planes, at odd sizes and
// strides too (output rows at odd bytes). The planes end where their last row does.
TEST(PaneScaler, WithoutAFilterBothWaysGiveTheSampledConversion) {
    struct Case {
        int sw, sh, yPad, cPad, dw, dh, dPad;
    };
    const Case cases[] = {{1920, 1080, 0, 0, 1624, 914, 0}, {1920, 1080, 64, 32, 1729, 914, 8},
                          {1921, 1081, 3, 1, 1623, 913, 4}, {640, 360, 0, 0, 577, 305, 0},
                          {641, 361, 5, 1, 577, 305, 3},    {300, 200, 5, 0, 260, 190, 0},
                          {200, 100, 0, 0, 181, 87, 0}};
    for (const bool planes : {false, true}) {
        Yuv420PaneScaler scaler(planes);
        for (const Case& c : cases) {
            const std::string what = std::to_string(c.sw) + "x" + std::to_string(c.sh) + " to " + std::to_string(c.dw) +
                                     "x" + std::to_string(c.dh) + (planes ? " on the planes" : " in RGB32");
            ASSERT_EQ(Yuv420PaneScaler::PlanFor(c.sw, c.sh, c.dw, c.dh).filter, Filter::None) << what;
            Planes p(c.sw, c.sh, c.yPad, c.cPad);
            for (size_t i = 0; i < p.y.size(); ++i) p.y[i] = uint8_t(16 + (i * 2654435761u >> 24) % 220);
            for (size_t i = 0; i < p.u.size(); ++i) p.u[i] = uint8_t(16 + (i * 40503u >> 8) % 225);
            for (size_t i = 0; i < p.v.size(); ++i) p.v[i] = uint8_t(16 + (i * 9973u >> 6) % 225);
            Output whole(c.sw, c.sh, 0);
            ASSERT_TRUE(scaler.Convert(p.View(), whole.Data(), whole.stride, c.sw, c.sh)) << what;
            Output out(c.dw, c.dh, c.dPad);
            ASSERT_TRUE(scaler.Convert(p.View(), out.Data(), out.stride, c.dw, c.dh)) << what;
            EXPECT_TRUE(out.CanaryKept()) << what;
            for (int r = 0; r < c.dh; ++r) {
                const int row = int((int64_t(2 * r + 1) * c.sh) / (int64_t(2) * c.dh));
                for (int x = 0; x < c.dw; ++x) {
                    const int column = int((int64_t(2 * x + 1) * c.sw) / (int64_t(2) * c.dw));
                    ASSERT_EQ(out.At(x, r), whole.At(column, row)) << "at " << x << "," << r << ", " << what;
                }
            }
        }
    }
}

TEST(PaneScaler, RefusesBadArgumentsAndWritesNothing) {
    const Planes p = Blocks(64, 36, 0, 0);
    const Yuv420Planes good = p.View();
    struct Case {
        const char* what;
        Yuv420Planes src;
        int dw, dh, dstStride;
        bool dst;
    };
    auto with = [&](auto change) {
        Yuv420Planes s = good;
        change(s);
        return s;
    };
    const int big = Yuv420PaneScaler::kMaxSide + 1;
    const Case cases[] = {
        {"no luma", with([](Yuv420Planes& s) { s.y = nullptr; }), 16, 9, 64, true},
        {"no blue chroma", with([](Yuv420Planes& s) { s.u = nullptr; }), 16, 9, 64, true},
        {"no red chroma", with([](Yuv420Planes& s) { s.v = nullptr; }), 16, 9, 64, true},
        {"no output", good, 16, 9, 64, false},
        {"no width", with([](Yuv420Planes& s) { s.width = 0; }), 16, 9, 64, true},
        {"negative height", with([](Yuv420Planes& s) { s.height = -36; }), 16, 9, 64, true},
        {"too wide a source", with([&](Yuv420Planes& s) { s.width = big; }), 16, 9, 64, true},
        {"luma stride below the width", with([](Yuv420Planes& s) { s.yStride = 63; }), 16, 9, 64, true},
        {"chroma stride below half the width", with([](Yuv420Planes& s) { s.uStride = 31; }), 16, 9, 64, true},
        {"odd width, chroma stride of its floor half", with([](Yuv420Planes& s) {
             s.width = 63;
             s.vStride = 31;
         }),
         16, 9, 64, true},
        {"no output width", good, 0, 9, 64, true},
        {"negative output height", good, 16, -9, 64, true},
        {"too tall an output", good, 16, big, 64, true},
        {"output stride below four bytes a pixel", good, 16, 9, 63, true},
    };
    Yuv420PaneScaler scaler;
    for (const Case& c : cases) {
        std::vector<uint8_t> out(64 * 16, 0xAB);
        EXPECT_FALSE(scaler.Convert(c.src, c.dst ? out.data() : nullptr, c.dstStride, c.dw, c.dh)) << c.what;
        EXPECT_EQ(std::count(out.begin(), out.end(), 0xAB), long(out.size())) << c.what;
    }

    JQVideoScaler* s = nullptr;
    EXPECT_EQ(JQVideo_CreateScaler(nullptr), 0);
    ASSERT_EQ(JQVideo_CreateScaler(&s), 1);
    std::vector<char> out(64 * 16);
    EXPECT_EQ(JQVideo_PictureToPane(s, nullptr, out.data(), 64, 16, 9), 0);
    EXPECT_EQ(JQVideo_DestroyScaler(&s), 0);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(JQVideo_DestroyScaler(&s), 0);
    EXPECT_EQ(JQVideo_DestroyScaler(nullptr), 0);
}

// RGB32 pictures scaled (a JPEG's, from the size the JPEG reader decoded it at) keep their colours:
// a flat colour stays exactly that colour with its alpha opaque at every size either way, nothing
// is written past a row's pixels into its padding, and bad arguments write nothing.
TEST(PaneScaler, Rgb32PicturesKeepTheirColoursWithinTheirRowsAndRefuseBadArguments) {
    const int w = 480, h = 270, inStride = w * 4 + 12;
    // Alpha 0 in: what comes out is opaque all the same.
    std::vector<uint32_t> in(size_t(inStride / 4) * h, 0x003366CCu);
    const char* src = reinterpret_cast<const char*>(in.data());
    JQVideoScaler* scaler = nullptr;
    ASSERT_EQ(JQVideo_CreateScaler(&scaler), 1);
    const struct { int w, h; } sizes[] = {{426, 240}, {480, 270}, {241, 136}, {100, 60}, {961, 541}, {1, 1}};
    for (const auto& size : sizes) {
        const int ow = size.w, oh = size.h, outStride = ow * 4 + 8;
        std::vector<uint32_t> out(size_t(outStride / 4) * size_t(oh), 0xABABABABu);
        ASSERT_EQ(
            JQVideo_ScaleRGB32(scaler, src, inStride, w, h, reinterpret_cast<char*>(out.data()), outStride, ow, oh), 1)
            << ow << "x" << oh;
        for (int y = 0; y < oh; ++y)
            for (int x = 0; x < outStride / 4; ++x)
                ASSERT_EQ(out[size_t(y * (outStride / 4) + x)], x < ow ? 0xFF3366CCu : 0xABABABABu)
                    << ow << "x" << oh << " at " << x << "," << y;
    }
    std::vector<char> out(64 * 64, '\x5A');
    const int big = Yuv420PaneScaler::kMaxSide + 1;
    struct Case {
        const char* what;
        bool scaler;
        const char* in;
        int inStride, inWidth, inHeight;
        bool out;
        int outStride, outWidth, outHeight;
    } const cases[] = {
        {"no scaler", false, src, inStride, w, h, true, 64, 16, 9},
        {"no input", true, nullptr, inStride, w, h, true, 64, 16, 9},
        {"no output", true, src, inStride, w, h, false, 64, 16, 9},
        {"input stride below four bytes a pixel", true, src, w * 4 - 1, w, h, true, 64, 16, 9},
        {"output stride below four bytes a pixel", true, src, inStride, w, h, true, 63, 16, 9},
        {"no input width", true, src, inStride, 0, h, true, 64, 16, 9},
        {"negative output height", true, src, inStride, w, h, true, 64, 16, -9},
        {"too wide an output", true, src, inStride, w, h, true, 64, big, 1},
        {"negative stride", true, src, -inStride, w, h, true, 64, 16, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JQVideo_ScaleRGB32(c.scaler ? scaler : nullptr, c.in, c.inStride, c.inWidth, c.inHeight,
                                     c.out ? out.data() : nullptr, c.outStride, c.outWidth, c.outHeight),
                  0)
            << c.what;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\x5A'), long(out.size())) << c.what;
    }
    JQVideo_DestroyScaler(&scaler);
}

namespace {

// One side's weights as the area filter means them, in doubles: output i takes the mean of the
// input pixels under it where the side shrinks, the blend of the two around its centre where it
// grows, its own pixel where it stays.
std::vector<std::vector<std::pair<int, double>>> MeantWeights(int from, int to) {
    std::vector<std::vector<std::pair<int, double>>> weights(static_cast<size_t>(to));
    const double scale = double(from) / to;
    for (int i = 0; i < to; ++i) {
        auto& w = weights[size_t(i)];
        if (to < from) {
            const double lo = i * scale, hi = (i + 1) * scale;
            for (int j = int(lo); j < from && j < hi; ++j) {
                const double part = std::min(hi, j + 1.0) - std::max(lo, double(j));
                if (part > 0) w.push_back({j, part / scale});
            }
        } else if (to > from) {
            const double at = std::min(std::max(0.0, (i + 0.5) * scale - 0.5), from - 1.0);
            const int j = int(at);
            w.push_back({j, 1 - (at - j)});
            if (j + 1 < from) w.push_back({j + 1, at - j});
        } else {
            w.push_back({i, 1.0});
        }
    }
    return weights;
}

// Pixels of 0xffRRGGBB words, rows `stride` words apart, of a picture with fine detail: a
// checkerboard of single pixels in its left third, noise in its middle third, ramps in the rest.
std::vector<uint32_t> DetailPicture(int w, int h, int stride) {
    std::vector<uint32_t> p(size_t(stride) * size_t(h), 0x5A5A5A5Au);
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            uint32_t v;
            if (x < w / 3)
                v = ((x + y) & 1) != 0 ? 0xFFFFFFFFu : 0xFF000000u;
            else if (x < 2 * w / 3)
                v = 0xFF000000u | (seed >> 8);
            else
                v = 0xFF000000u | (uint32_t(x * 255 / w) << 16) | (uint32_t(y * 255 / h) << 8) |
                    uint32_t((x + y) & 255);
            p[size_t(y) * size_t(stride) + size_t(x)] = v;
        }
    return p;
}

}  // namespace

// The area filter against the mean of the input under each output pixel worked out in doubles (the
// blend around its centre along a side that grows): within 1 everywhere at every ratio, from a
// little below 1:1 through 5:1 and 40:1 to one pixel of the whole picture, a side kept and a side
// enlarged meanwhile; every kernel gives the same bytes, the alpha comes out opaque and nothing is
// written past a row's pixels. One scaler serves every size in turn.
TEST(PaneScaler, Rgb32AreaFilterIsTheMeanUnderEachPixelAtEveryRatio) {
    struct Size {
        int w, h;
    };
    const struct {
        Size from, to;
    } cases[] = {
        {{480, 270}, {426, 240}}, {{480, 270}, {241, 136}}, {{480, 270}, {100, 60}},  {{512, 288}, {100, 56}},
        {{1280, 720}, {32, 18}},  {{480, 270}, {1, 1}},     {{480, 270}, {480, 100}}, {{480, 270}, {33, 270}},
        {{480, 270}, {200, 400}}, {{7, 1}, {3, 1}},         {{1, 9}, {1, 2}},         {{37, 29}, {36, 28}},
    };
    Rgb32AreaScaler scaler;
    for (const auto& c : cases) {
        const int sw = c.from.w, sh = c.from.h, dw = c.to.w, dh = c.to.h;
        SCOPED_TRACE(testing::Message() << sw << "x" << sh << " to " << dw << "x" << dh);
        const int inStride = sw + 3, outStride = dw + 2;
        const std::vector<uint32_t> in = DetailPicture(sw, sh, inStride);
        const auto across = MeantWeights(sw, dw), down = MeantWeights(sh, dh);
        std::vector<uint32_t> scalar;
        for (auto kernel : {Rgb32AreaScaler::Kernel::Scalar, Rgb32AreaScaler::Kernel::Avx2}) {
            if (!Rgb32AreaScaler::Runs(kernel)) continue;
            std::vector<uint32_t> out(size_t(outStride) * size_t(dh), 0xABABABABu);
            ASSERT_TRUE(scaler.Scale(reinterpret_cast<const uint8_t*>(in.data()), inStride * 4, sw, sh,
                                     reinterpret_cast<uint8_t*>(out.data()), outStride * 4, dw, dh, kernel));
            double most = 0;
            for (int y = 0; y < dh; ++y)
                for (int x = 0; x < outStride; ++x) {
                    const uint32_t got = out[size_t(y) * size_t(outStride) + size_t(x)];
                    if (x >= dw) {
                        ASSERT_EQ(got, 0xABABABABu) << "past the row at " << x << "," << y;
                        continue;
                    }
                    ASSERT_EQ(got >> 24, 0xFFu) << x << "," << y;
                    for (int shift = 0; shift < 24; shift += 8) {
                        double meant = 0;
                        for (const auto& wy : down[size_t(y)])
                            for (const auto& wx : across[size_t(x)])
                                meant +=
                                    wy.second * wx.second *
                                    double((in[size_t(wy.first) * size_t(inStride) + size_t(wx.first)] >> shift) & 255);
                        most = std::max(most, std::abs(double((got >> shift) & 255) - meant));
                    }
                }
            EXPECT_LE(most, 1.0);
            if (kernel == Rgb32AreaScaler::Kernel::Scalar)
                scalar = out;
            else
                EXPECT_TRUE(out == scalar) << "the vector kernel differs from plain C";
        }
    }
}

// Through the C interface, far down: a checkerboard of single pixels shrunk about ten times each way
// comes out an even grey (every pixel within 8 of the mean of black and white), as the mean under
// each pixel is; no sample of it is left out to make a pattern of its own.
TEST(PaneScaler, Rgb32PicturesFarDownAreTheMeanOfAllTheirPixels) {
    const int w = 1000, h = 600, ow = 97, oh = 53;
    std::vector<uint32_t> in(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            in[size_t(y) * size_t(w) + size_t(x)] = ((x + y) & 1) != 0 ? 0xFFFFFFFFu : 0xFF000000u;
    JQVideoScaler* scaler = nullptr;
    ASSERT_EQ(JQVideo_CreateScaler(&scaler), 1);
    std::vector<uint32_t> out(size_t(ow) * size_t(oh));
    ASSERT_EQ(JQVideo_ScaleRGB32(scaler, reinterpret_cast<const char*>(in.data()), w * 4, w, h,
                                 reinterpret_cast<char*>(out.data()), ow * 4, ow, oh),
              1);
    EXPECT_GT(JQVideo_ScalerBytes(scaler), 0);
    int most = 0;
    for (const uint32_t p : out)
        for (int shift = 0; shift < 24; shift += 8) most = std::max(most, std::abs(int((p >> shift) & 255) * 2 - 255));
    EXPECT_LE(most, 16) << "a channel " << most / 2.0 << " from the mean";
    JQVideo_DestroyScaler(&scaler);
    EXPECT_EQ(JQVideo_ScalerBytes(nullptr), 0);
}

// A decoded picture through the C interface: at its own size within 3 of the exact RGB32
// conversion everywhere (libyuv's blue factor is the coarsest), scaled within its rows; one scaler
// serves pictures of every size in turn.
TEST(PaneScaler, DecodedPicturesThroughTheInterface) {
    const std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    ASSERT_FALSE(aus.empty());
    VideoManagerTool* decoder = nullptr;
    ASSERT_EQ(JQVideo_Create(JQVIDEO_KIND_H264, &decoder), 1);
    JQVideoPicture* picture = nullptr;
    ASSERT_EQ(
        JQVideo_DecodePicture(decoder, reinterpret_cast<const char*>(aus[0].data()), int(aus[0].size()), &picture), 1);
    const int w = JQ_MEDIA_CLIP_SMALL_WIDTH, h = JQ_MEDIA_CLIP_SMALL_HEIGHT;
    JQVideoScaler* scaler = nullptr;
    ASSERT_EQ(JQVideo_CreateScaler(&scaler), 1);
    struct Size {
        int w, h;
    };
    for (const Size& s : {Size{w, h}, Size{101, 83}, Size{w * 2 + 1, h * 2 - 1}, Size{w, h}}) {
        Output out(s.w, s.h, 12);
        ASSERT_EQ(JQVideo_PictureToPane(scaler, picture, reinterpret_cast<char*>(out.Data()), out.stride, s.w, s.h), 1);
        EXPECT_TRUE(out.CanaryKept()) << s.w << "x" << s.h;
        EXPECT_EQ(JQVideo_PictureToPane(scaler, picture, reinterpret_cast<char*>(out.Data()), s.w * 4 - 1, s.w, s.h),
                  0);
        if (s.w != w || s.h != h) continue;
        std::vector<uint32_t> exact(size_t(w) * size_t(h));
        ASSERT_EQ(JQVideo_PictureToRGB32(picture, reinterpret_cast<char*>(exact.data()), w * 4, w, h), 1);
        int most = 0;
        for (int r = 0; r < h; ++r)
            for (int x = 0; x < w; ++x)
                most = std::max(most, Difference(out.At(x, r), exact[size_t(r) * size_t(w) + size_t(x)]));
        EXPECT_LE(most, 3);
    }
    JQVideo_DestroyScaler(&scaler);
    JQVideo_ReleasePicture(&picture);
    JQVideo_Destroy(&decoder);
}

// VANTREL_VIDEO_KERNELS holds our kernels and libyuv's down: "avx2" leaves out AVX-512, "scalar"
// every vector kernel; unset, each takes the best the processor runs. ctest runs the video tests
// at each level.
TEST(PaneScaler, KernelsStayWithinTheLevelTheEnvironmentSets) {
    const char* text = std::getenv("VANTREL_VIDEO_KERNELS");
    const std::string level = text != nullptr ? text : "";
    PrepareLibyuv();
    const int avx512 = libyuv::kCpuHasAVX512BW | libyuv::kCpuHasAVX512VL | libyuv::kCpuHasAVX512VNNI |
                       libyuv::kCpuHasAVX512VBMI | libyuv::kCpuHasAVX512VBMI2 | libyuv::kCpuHasAVX512VBITALG |
                       libyuv::kCpuHasAVX512VPOPCNTDQ | libyuv::kCpuHasGFNI;
    const bool vbmi = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    const bool avx2 = __builtin_cpu_supports("avx2");
    if (level == "scalar") {
        EXPECT_EQ(KernelCeiling(), KernelLevel::Scalar);
        EXPECT_EQ(ArgbColumnSampler::Best(), ArgbColumnSampler::Kernel::Scalar);
        EXPECT_EQ(ArgbRows::Best(), ArgbRows::Kernel::Libyuv);
        EXPECT_EQ(Rgb32AreaScaler::Best(), Rgb32AreaScaler::Kernel::Scalar);
        EXPECT_EQ(libyuv::TestCpuFlag(~libyuv::kCpuInitialized), 0);
    } else if (level == "avx2") {
        EXPECT_EQ(KernelCeiling(), KernelLevel::Avx2);
        EXPECT_EQ(ArgbColumnSampler::Best(),
                  avx2 ? ArgbColumnSampler::Kernel::Avx2 : ArgbColumnSampler::Kernel::Scalar);
        EXPECT_EQ(ArgbRows::Best(), ArgbRows::Kernel::Libyuv);
        EXPECT_EQ(Rgb32AreaScaler::Best(), avx2 ? Rgb32AreaScaler::Kernel::Avx2 : Rgb32AreaScaler::Kernel::Scalar);
        EXPECT_EQ(libyuv::TestCpuFlag(avx512), 0);
        EXPECT_EQ(libyuv::TestCpuFlag(libyuv::kCpuHasAVX2) != 0, avx2);
    } else {
        EXPECT_EQ(KernelCeiling(), KernelLevel::Avx512);
        EXPECT_EQ(ArgbColumnSampler::Best(), __builtin_cpu_supports("avx512f") ? ArgbColumnSampler::Kernel::Avx512
                                             : avx2                            ? ArgbColumnSampler::Kernel::Avx2
                                                                               : ArgbColumnSampler::Kernel::Scalar);
        EXPECT_EQ(ArgbRows::Best() == ArgbRows::Kernel::Vbmi, vbmi);
        EXPECT_EQ(Rgb32AreaScaler::Best(), avx2 ? Rgb32AreaScaler::Kernel::Avx2 : Rgb32AreaScaler::Kernel::Scalar);
        EXPECT_EQ(libyuv::TestCpuFlag(libyuv::kCpuHasAVX512VBMI) != 0, vbmi);
        EXPECT_EQ(libyuv::TestCpuFlag(libyuv::kCpuHasAVX2) != 0, avx2);
    }
}

// Only "avx2" and "scalar" hold the kernels down, as written; unset and empty leave every kernel
// silently, and any other value leaves every kernel with a line that names the value and the
// accepted ones.
TEST(PaneScaler, KernelSettingReadFromItsText) {
    struct Case {
        const char* text;
        KernelLevel level;
        bool warned;
    };
    const Case cases[] = {{nullptr, KernelLevel::Avx512, false}, {"", KernelLevel::Avx512, false},
                          {"avx2", KernelLevel::Avx2, false},    {"scalar", KernelLevel::Scalar, false},
                          {"AVX2", KernelLevel::Avx512, true},   {"Scalar", KernelLevel::Avx512, true},
                          {"avx2 ", KernelLevel::Avx512, true},  {"avx512", KernelLevel::Avx512, true},
                          {"none", KernelLevel::Avx512, true}};
    for (const Case& c : cases) {
        const std::string what = c.text != nullptr ? std::string("\"") + c.text + "\"" : "unset";
        const KernelSetting setting = KernelSettingFromText(c.text);
        EXPECT_EQ(setting.level, c.level) << what;
        EXPECT_EQ(!setting.warning.empty(), c.warned) << what;
    }
    EXPECT_EQ(KernelSettingFromText("AVX2").warning,
              "VANTREL_VIDEO_KERNELS=\"AVX2\" is not known, so every picture kernel runs; accepted: avx2, scalar, "
              "or unset (or empty) for every kernel\n");
}
