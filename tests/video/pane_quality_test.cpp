// How close the pane's picture comes to a careful downscale of the same picture: swscale's area
// average (each output pixel the mean of the input it covers, aliasing left out). The luma is
// compared, taken from both pictures' RGB, so that the two libraries' chroma rules do not count.
// Each pane size, from a quarter of the picture to its own size and the sizes panes show most,
// keeps at least the PSNR it has today: a later change to the way down cannot make the picture
// worse without this test saying so. Pictures: the first frame of the 1080p and 2160p clips
// (camera-like: colour bars, gradients, a clock) and a 1080p picture of fine detail (the
// boundary of the Mandelbrot set).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

#include "h264split.h"
#include "jqvideo.h"
#include "mediafixtures.h"
#include "yuv420panescaler.h"

using jqtest::Bytes;

namespace {

// A picture's I420 planes, packed.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> bytes;
    Yuv420Planes View() const {
        const int cw = (w + 1) / 2, ch = (h + 1) / 2;
        const uint8_t* y = bytes.data();
        const uint8_t* u = y + size_t(w) * size_t(h);
        return {y, u, u + size_t(cw) * size_t(ch), w, cw, cw, w, h};
    }
};

Picture FirstFrame(const char* clip) {
    Picture p;
    const std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(clip));
    if (aus.empty()) return p;
    VideoManagerTool* decoder = nullptr;
    if (JQVideo_Create(JQVIDEO_KIND_H264, &decoder) != 1) return p;
    std::vector<char> yuv(3840 * 2160 * 3 / 2);
    unsigned size = unsigned(yuv.size());
    if (JQVideo_Decode2YUV(decoder, const_cast<char*>(reinterpret_cast<const char*>(aus[0].data())), int(aus[0].size()),
                           yuv.data(), &size, &p.w, &p.h) == 1)
        p.bytes.assign(yuv.begin(), yuv.begin() + size);
    JQVideo_Destroy(&decoder);
    return p;
}

Picture RawFrame(const char* path, int w, int h) {
    Picture p;
    p.w = w;
    p.h = h;
    const Bytes bytes = jqtest::ReadFile(path);
    if (bytes.size() == size_t(w) * size_t(h) * 3 / 2) p.bytes.assign(bytes.begin(), bytes.end());
    return p;
}

std::vector<uint8_t> AreaAverage(const Picture& p, int dw, int dh) {
    std::vector<uint8_t> out(size_t(dw) * size_t(dh) * 4);
    SwsContext* sws = sws_getContext(p.w, p.h, AV_PIX_FMT_YUV420P, dw, dh, AV_PIX_FMT_BGRA,
                                     SWS_AREA | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP, nullptr,
                                     nullptr, nullptr);
    if (sws == nullptr) return {};
    const Yuv420Planes v = p.View();
    const uint8_t* planes[3] = {v.y, v.u, v.v};
    const int strides[3] = {v.yStride, v.uStride, v.vStride};
    uint8_t* dst[1] = {out.data()};
    const int dstStrides[1] = {dw * 4};
    sws_scale(sws, planes, strides, 0, p.h, dst, dstStrides);
    sws_freeContext(sws);
    return out;
}

// PSNR of the luma (BT.601 weights) of two pictures of 0xffRRGGBB words in the machine's order.
double LumaPsnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    double squares = 0;
    for (size_t i = 0; i + 3 < a.size(); i += 4) {
        const double ya = 0.114 * a[i] + 0.587 * a[i + 1] + 0.299 * a[i + 2];
        const double yb = 0.114 * b[i] + 0.587 * b[i + 1] + 0.299 * b[i + 2];
        squares += (ya - yb) * (ya - yb);
    }
    const double mean = squares / double(a.size() / 4);
    return mean > 0 ? 10 * std::log10(255.0 * 255.0 / mean) : 99.0;
}

struct Floor {
    int dw, dh;
    double db;
};

void ExpectFloors(const char* name, const Picture& picture, const std::vector<Floor>& floors) {
    ASSERT_FALSE(picture.bytes.empty()) << name;
    Yuv420PaneScaler scaler;
    for (const Floor& f : floors) {
        const std::string what = std::string(name) + " to " + std::to_string(f.dw) + "x" + std::to_string(f.dh);
        std::vector<uint8_t> pane(size_t(f.dw) * size_t(f.dh) * 4);
        ASSERT_TRUE(scaler.Convert(picture.View(), pane.data(), f.dw * 4, f.dw, f.dh)) << what;
        const std::vector<uint8_t> reference = AreaAverage(picture, f.dw, f.dh);
        ASSERT_EQ(reference.size(), pane.size()) << what;
        const double psnr = LumaPsnr(pane, reference);
        EXPECT_GE(psnr, f.db) << what;
        std::printf("%-32s %6.2f dB (floor %.1f)\n", what.c_str(), psnr, f.db);
    }
}

}  // namespace

TEST(PaneQuality, TheClipsKeepTheirPsnrAtEveryPaneSize) {
    ExpectFloors("1080p clip", FirstFrame(JQ_MEDIA_CLIP_1080P),
                 {{480, 270, 49.0},
                  {640, 360, 45.0},
                  {800, 450, 37.5},
                  {960, 540, 50.0},
                  {1024, 576, 42.5},
                  {1152, 648, 44.0},
                  {1280, 720, 49.0},
                  {1366, 768, 47.0},
                  {1440, 810, 38.0},
                  {1536, 864, 38.5},
                  {1624, 914, 37.5},
                  {1729, 972, 36.0},
                  {1920, 1080, 51.0},
                  {363, 204, 31.0},
                  {1729, 914, 36.0}});
    ExpectFloors("2160p clip", FirstFrame(JQ_MEDIA_CLIP_2160P),
                 {{960, 540, 52.0},
                  {1366, 768, 47.5},
                  {1920, 1080, 51.5},
                  {2048, 1152, 46.5},
                  {2560, 1440, 51.5},
                  {2880, 1620, 41.5},
                  {3456, 1944, 42.5},
                  {3840, 2160, 52.5},
                  {1729, 914, 37.0}});
}

TEST(PaneQuality, FineDetailKeepsItsPsnrAtEveryPaneSize) {
    ExpectFloors("fine detail", RawFrame(JQ_DETAIL_PICTURE, 1920, 1080),
                 {{480, 270, 55.0},
                  {640, 360, 45.0},
                  {800, 450, 38.0},
                  {960, 540, 56.0},
                  {1024, 576, 41.0},
                  {1152, 648, 41.5},
                  {1280, 720, 48.5},
                  {1366, 768, 46.0},
                  {1440, 810, 35.5},
                  {1536, 864, 36.5},
                  {1624, 914, 36.5},
                  {1729, 972, 36.5},
                  {1920, 1080, 57.5},
                  {363, 204, 38.0},
                  {1729, 914, 36.5}});
}
