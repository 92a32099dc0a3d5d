// Decoding frames per second of the video codec against `ffmpeg -threads 1 -f null`, I420 to
// RGB24 time per frame against swscale, on the 720p and 1080p test clips, and the picture a pane
// shows made straight from the decoder's planes at the pane's size (RGB32), at every pane size from
// a quarter of the picture to its own size, for a 1080p and a 2160p picture, beside libyuv's own
// scaling and conversion at the same size (processor time a picture, goals in the table); and a
// JPEG's picture as the JPEG library decoded it brought to a pane's size (RGB32, by the area filter).
//
// Like is compared with like: both decoders run one thread, in a fresh process each, and neither
// copies its pictures anywhere (ffmpeg's null output takes the decoded frames by reference, as
// the client's JQVideo_DecodePicture hands out the decoder's own planes); the goal is >= 0.98.
// JQVideo_Decode2YUV, which also copies every picture into the caller's packed I420 buffer, is
// shown beside it. Run it pinned to processors of a quiet machine (--pictures: the pane's
// pictures alone; VANTREL_VIDEO_KERNELS=avx2 or scalar: the kernels of other processors):
//   taskset -c 4-7 build-release/bench/video/video_bench [--pictures]
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

#include <libyuv/convert_argb.h>
#include <libyuv/scale.h>
#include <libyuv/scale_argb.h>

#include "h264split.h"
#include "jqvideo.h"
#include "mediafixtures.h"
#include "rgb32areascaler.h"
#include "videokernels.h"
#include "yuv420panescaler.h"
#include "yuv420torgb24.h"

using jqtest::Bytes;

namespace {

const int kRounds = 10;  // times each clip is decoded per run
const int kRuns = 7;     // best of
const int kConversions = 200;

// Processor time of this process: the figures compare work done, not what else the
// machine was busy with.
double CpuSeconds() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// How our decoder is driven: by reference, as the client decodes, or into a packed I420 buffer.
enum class Way { Picture, Yuv };

// Frames per second of our decoder over kRounds passes of the clip.
double OurDecodeFps(const std::vector<Bytes>& aus, Way way, Bytes& lastPicture, int& w, int& h) {
    VideoManagerTool* obj = nullptr;
    JQVideo_Create(JQVIDEO_KIND_H264, &obj);
    Bytes out(1920 * 1088 * 3 / 2);
    auto decode = [&](const Bytes& au) {
        if (way == Way::Yuv) {
            unsigned size = unsigned(out.size());
            return JQVideo_Decode2YUV(obj, const_cast<char*>(reinterpret_cast<const char*>(au.data())), int(au.size()),
                                      reinterpret_cast<char*>(out.data()), &size, &w, &h) == 1;
        }
        JQVideoPicture* picture = nullptr;
        const bool got =
            JQVideo_DecodePicture(obj, reinterpret_cast<const char*>(au.data()), int(au.size()), &picture) == 1;
        JQVideo_ReleasePicture(&picture);
        return got;
    };
    // One pass untimed, so the decoder's buffers are made and warm before timing.
    for (const Bytes& au : aus) decode(au);
    int frames = 0;
    double t0 = CpuSeconds();
    for (int r = 0; r < kRounds; ++r)
        for (const Bytes& au : aus)
            if (decode(au)) ++frames;
    double t1 = CpuSeconds();
    // The picture for the conversions below.
    for (const Bytes& au : aus) {
        unsigned size = unsigned(out.size());
        if (JQVideo_Decode2YUV(obj, const_cast<char*>(reinterpret_cast<const char*>(au.data())), int(au.size()),
                               reinterpret_cast<char*>(out.data()), &size, &w, &h) == 1) {
            lastPicture.assign(out.begin(), out.begin() + size);
            break;
        }
    }
    JQVideo_Destroy(&obj);
    if (frames != kRounds * int(aus.size())) std::fprintf(stderr, "decoded only %d frames\n", frames);
    return frames / (t1 - t0);
}

// The clip kRounds times over in one file (each pass starts with a key frame and its
// SPS/PPS), so the ffmpeg tool decodes the same frames as our loop.
std::string LoopedClip(const std::vector<Bytes>& aus) {
    char name[] = "/tmp/video_bench.XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) return "";
    FILE* f = fdopen(fd, "wb");
    for (int r = 0; r < kRounds; ++r)
        for (const Bytes& au : aus) fwrite(au.data(), 1, au.size(), f);
    fclose(f);
    return name;
}

// Frames and processor seconds (user + system, from its own -benchmark line) of the ffmpeg
// tool decoding a file with one thread.
bool FfmpegDecode(const std::string& clip, int& frames, double& cpu) {
    std::string cmd = std::string(JQ_FFMPEG) + " -hide_banner -nostdin -benchmark -threads 1 -f h264 -i '" + clip +
                      "' -f null - 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    size_t ut = out.rfind("utime=");
    size_t st = out.rfind("stime=");
    size_t fr = out.rfind("frame=");
    if (ut == std::string::npos || st == std::string::npos || fr == std::string::npos) {
        std::fprintf(stderr, "ffmpeg output not understood:\n%s\n", out.c_str());
        return false;
    }
    cpu = std::atof(out.c_str() + ut + 6) + std::atof(out.c_str() + st + 6);
    frames = std::atoi(out.c_str() + fr + 6);
    return true;
}

// The tool's decoding rate without its start-up and probing: the difference between the
// looped file and one pass of the clip, each the least processor time of its runs (a difference
// of single runs would carry the noise of both, and the best of such differences favours the
// tool).
struct FfmpegRuns {
    int fLoop = 0, fOnce = 0;
    double cLoop = 0, cOnce = 0;
    bool Add(const std::string& looped, const std::string& once, int expectFrames) {
        int fl = 0, fo = 0;
        double cl = 0, co = 0;
        if (!FfmpegDecode(looped, fl, cl) || !FfmpegDecode(once, fo, co)) return false;
        if (fl != expectFrames) std::fprintf(stderr, "ffmpeg decoded %d frames, expected %d\n", fl, expectFrames);
        fLoop = fl;
        fOnce = fo;
        if (cLoop == 0 || cl < cLoop) cLoop = cl;
        if (cOnce == 0 || co < cOnce) cOnce = co;
        return true;
    }
    double Fps() const { return cLoop > cOnce ? (fLoop - fOnce) / (cLoop - cOnce) : 0; }
};

std::string ReadLoad() {
    std::string text;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        char buf[128] = {0};
        if (std::fgets(buf, sizeof buf, f)) text = buf;
        std::fclose(f);
    }
    return text;
}

// Processor time, so that a busy machine taking the processor away does not count.
template <typename F>
double MsPerCall(F f) {
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        const double t0 = CpuSeconds();
        for (int i = 0; i < kConversions; ++i) f();
        best = std::min(best, (CpuSeconds() - t0) * 1000.0 / kConversions);
    }
    return best;
}

// Our decoding rate measured in a fresh process, as the tool's is: a process that has
// already decoded and freed other pictures decodes measurably slower.
double OurDecodeFpsFresh(const char* path, Way way) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 0;
    self[n] = 0;
    std::string cmd = "'" + std::string(self) + "' " + (way == Way::Yuv ? "--decode-yuv" : "--decode") + " '" +
                      std::string(path) + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return 0;
    double fps = 0;
    if (fscanf(p, "%lf", &fps) != 1) fps = 0;
    pclose(p);
    return fps;
}

// The lowest ratio of our decoding rate to ffmpeg's over the clips, for the goal.
double g_worstRatio = 0;

void BenchClip(const char* name, const char* path) {
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(path));
    Bytes picture;
    int w = 0, h = 0;
    OurDecodeFps(aus, Way::Yuv, picture, w, h);  // the picture for the conversions below
    std::string looped = LoopedClip(aus);
    // Best of several runs each (the least processor time), taken in turn, so that both sides see
    // the same machine.
    double ours = 0, packed = 0;
    FfmpegRuns ffmpeg;
    for (int run = 0; run < kRuns; ++run) {
        ours = std::max(ours, OurDecodeFpsFresh(path, Way::Picture));
        ffmpeg.Add(looped, path, kRounds * int(aus.size()));
        packed = std::max(packed, OurDecodeFpsFresh(path, Way::Yuv));
    }
    const double theirs = ffmpeg.Fps();
    unlink(looped.c_str());
    const double ratio = theirs > 0 ? ours / theirs : 0.0;
    if (g_worstRatio == 0 || ratio < g_worstRatio) g_worstRatio = ratio;
    std::printf("%s %dx%d, %zu frames x %d passes\n", name, w, h, aus.size(), kRounds);
    std::printf(
        "  decode   JQVideo_DecodePicture %8.1f fps   ffmpeg -threads 1 %8.1f fps   ratio %.3f (goal >= 0.98)\n", ours,
        theirs, ratio);
    std::printf(
        "           JQVideo_Decode2YUV    %8.1f fps   ratio %.3f (the same and a copy of every picture into "
        "a packed I420 buffer)\n",
        packed, theirs > 0 ? packed / theirs : 0.0);

    Bytes rgb(size_t(w) * size_t(h) * 3), plain(rgb.size()), sws(rgb.size());
    double lib = MsPerCall([&] {
        unsigned size = unsigned(rgb.size());
        JQVideo_YUV420toRGB24(reinterpret_cast<char*>(picture.data()), int(picture.size()),
                              reinterpret_cast<char*>(rgb.data()), &size, w, h);
    });
    double table = MsPerCall([&] { yuv420torgb24_c_scalar(picture.data(), plain.data(), w, h); });
    SwsContext* ctx =
        sws_getContext(w, h, AV_PIX_FMT_YUV420P, w, h, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    const uint8_t* src[3] = {picture.data(), picture.data() + size_t(w) * size_t(h),
                             picture.data() + size_t(w) * size_t(h) * 5 / 4};
    int srcStride[3] = {w, w / 2, w / 2};
    uint8_t* dst[1] = {sws.data()};
    int dstStride[1] = {w * 3};
    double scale = MsPerCall([&] { sws_scale(ctx, src, srcStride, 0, h, dst, dstStride); });
    sws_freeContext(ctx);
    std::printf(
        "  rgb24    JQVideo_YUV420toRGB24 %6.3f ms   swscale %6.3f ms   ratio %.3f   "
        "(plain table loop %6.3f ms; same bytes as the tables: %s)\n",
        lib, scale, scale / lib, table, rgb == plain ? "yes" : "NO");
}

// The pane's picture at every size a pane shows it, from a quarter of the picture to its own size,
// with the sizes panes show most: the 3x3 grid's pane, one camera in a 1920x1080 window (a
// 1729x914 pane showing a 1624x914 picture), and one camera maximised on smaller screens
// (1366x768, 1440x900: 1280x720 to 1440x810). Every size of a 1080p picture within 1.0 ms, of a
// 2160p picture within 1.5 ms; tighter for the grid's pane and the 1080p picture at its own size.
struct PaneSize {
    int dw, dh;
    const char* what;  // the pane it stands for, where one does
    double goal;       // ms, 0 for the picture's own goal
};
const PaneSize k1080pSizes[] = {
    {363, 204, "a pane of the 3x3 grid", 0.2},
    {480, 270, "", 0},
    {640, 360, "", 0},
    {800, 450, "", 0},
    {960, 540, "a pane of the 2x2 grid", 0},
    {1024, 576, "", 0},
    {1152, 648, "", 0},
    {1280, 720, "", 0},
    {1366, 768, "a 1366x768 screen's width", 0},
    {1440, 810, "a 1440x900 screen's width", 0},
    {1536, 864, "", 0},
    {1624, 914, "one camera, 1920x1080 window", 0},
    {1729, 914, "that window's pane, stretched", 0},
    {1729, 972, "", 0},
    {1920, 1080, "its own size", 0.6},
};
const PaneSize k2160pSizes[] = {
    {363, 204, "a pane of the 3x3 grid", 0},
    {960, 540, "", 0},
    {1280, 720, "", 0},
    {1366, 768, "a 1366x768 screen's width", 0},
    {1440, 810, "a 1440x900 screen's width", 0},
    {1624, 914, "one camera, 1920x1080 window", 0},
    {1729, 914, "that window's pane, stretched", 0},
    {1920, 1080, "", 0},
    {2048, 1152, "", 0},
    {2304, 1296, "", 0},
    {2560, 1440, "", 0},
    {2880, 1620, "", 0},
    {3072, 1728, "", 0},
    {3456, 1944, "", 0},
    {3840, 2160, "its own size", 0},
};

// Processor time a call, the least of kRuns runs of at least 50 ms each.
template <typename F>
double MsPerCallTimed(F f) {
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        int calls = 0;
        const double t0 = CpuSeconds();
        double t1 = t0;
        while (calls < 5 || t1 - t0 < 0.05) {
            f();
            ++calls;
            t1 = CpuSeconds();
        }
        best = std::min(best, (t1 - t0) * 1000.0 / calls);
    }
    return best;
}

const char* FilterName(Yuv420PaneScaler::Filter f) {
    switch (f) {
    case Yuv420PaneScaler::Filter::Exact: return "exact";
    case Yuv420PaneScaler::Filter::None: return "none";
    case Yuv420PaneScaler::Filter::Bilinear: return "bilinear";
    }
    return "?";
}

const char* KernelLevelName() {
    switch (KernelCeiling()) {
    case KernelLevel::Avx512: return "the processor's best";
    case KernelLevel::Avx2: return "held to AVX2 (VANTREL_VIDEO_KERNELS)";
    case KernelLevel::Scalar: return "held to plain C (VANTREL_VIDEO_KERNELS)";
    }
    return "?";
}

int g_paneMissed = 0;  // sizes over their goal
int g_paneJudged = 0;

// The pane's picture from the decoder's planes at each size, beside libyuv's own way there
// (I420Scale, bilinear, then I420ToARGB): ms a picture, the way down the pane takes, the share
// of the picture's width, and the goal.
void BenchPaneSizes(const char* name, const char* path, const PaneSize* sizes, size_t count, double goal) {
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(path));
    VideoManagerTool* obj = nullptr;
    JQVideo_Create(JQVIDEO_KIND_H264, &obj);
    JQVideoPicture* picture = nullptr;
    for (const Bytes& au : aus)
        if (!picture) JQVideo_DecodePicture(obj, reinterpret_cast<const char*>(au.data()), int(au.size()), &picture);
    JQVIDEO_PLANES p{};
    if (!picture || !JQVideo_PicturePlanes(picture, &p)) {
        std::fprintf(stderr, "%s: no picture\n", name);
        JQVideo_Destroy(&obj);
        return;
    }
    const Yuv420Planes src{p.data[0], p.data[1], p.data[2], p.stride[0], p.stride[1], p.stride[2], p.width, p.height};
    Yuv420PaneScaler scaler;
    std::printf("%s to RGB32 straight from the decoder's planes, processor ms a picture (goal <= %.1f ms):\n", name,
                goal);
    std::printf("  %-9s  %5s  %-20s  %6s  %12s  %-6s  %s\n", "pane", "share", "way", "ms", "libyuv alone", "goal", "");
    std::vector<uint8_t> scaled;
    for (size_t i = 0; i < count; ++i) {
        const PaneSize& sz = sizes[i];
        const int dw = sz.dw, dh = sz.dh;
        std::vector<uint8_t> out(size_t(dw) * size_t(dh) * 4);
        const double pane = MsPerCallTimed([&] { scaler.Convert(src, out.data(), dw * 4, dw, dh); });
        const int cw = (dw + 1) / 2, ch = (dh + 1) / 2;
        scaled.resize(size_t(dw) * size_t(dh) + 2 * size_t(cw) * size_t(ch));
        uint8_t* sy = scaled.data();
        uint8_t* su = sy + size_t(dw) * size_t(dh);
        uint8_t* sv = su + size_t(cw) * size_t(ch);
        const double alone = MsPerCallTimed([&] {
            libyuv::I420Scale(src.y, src.yStride, src.u, src.uStride, src.v, src.vStride, src.width, src.height, sy, dw,
                              su, cw, sv, cw, dw, dh, libyuv::kFilterBilinear);
            libyuv::I420ToARGB(sy, dw, su, cw, sv, cw, out.data(), dw * 4, dw, dh);
        });
        const Yuv420PaneScaler::Plan plan = Yuv420PaneScaler::PlanFor(p.width, p.height, dw, dh);
        char way[64];
        std::snprintf(way, sizeof way, "%d halving%s, %s", plan.halvings, plan.halvings == 1 ? "" : "s",
                      FilterName(plan.filter));
        const double limit = sz.goal > 0 ? sz.goal : goal;
        const bool met = pane <= limit;
        ++g_paneJudged;
        if (!met) ++g_paneMissed;
        std::printf("  %4dx%-4d  %5.2f  %-20s  %6.3f  %12.3f  <= %.1f  %s%s\n", dw, dh, double(dw) / p.width, way, pane,
                    alone, limit, met ? "" : "OVER ", sz.what);
    }
    JQVideo_ReleasePicture(&picture);
    JQVideo_Destroy(&obj);
}

// A JPEG's picture as the JPEG library decoded it (at 1, 2, 4 or 8 eighths of its size, the least
// not smaller than the pane: brq::PlanJpegRead) to the size of a pane, as the live worker scales it
// (JQVideo_ScaleRGB32: the area filter where it shrinks, bilinear where it grows): ms a picture by
// the best kernel and in plain C, beside libyuv's ARGBScale (bilinear, which leaves samples out
// beyond 2:1) at the same sizes.
struct Rgb32Size {
    int sw, sh, dw, dh;
    const char* what;
};
const Rgb32Size kRgb32Sizes[] = {
    {640, 360, 426, 239, "720p at 4/8 to a pane of the 3x3 grid"},
    {960, 540, 639, 360, "1080p at 4/8 to 639x360"},
    {512, 288, 400, 225, "2160p at 1/8 to 400x225"},
    {683, 384, 400, 224, "1366x768 at 4/8 to 400x224"},
    {512, 288, 99, 56, "2160p at 1/8 to a pane below an eighth"},
    {1280, 720, 1120, 630, "720p whole to 1120x630"},
    {640, 480, 1281, 960, "640x480 enlarged"},
};

void BenchRgb32Sizes() {
    std::printf("RGB32 pictures as the JPEG library decoded them to a pane's size, processor ms a picture:\n");
    std::printf("  %-9s  %-9s  %6s  %8s  %12s  %s\n", "from", "to", "ms", "plain C", "libyuv alone", "");
    std::vector<uint32_t> in;
    Rgb32AreaScaler plain;
    JQVideoScaler* scaler = nullptr;
    JQVideo_CreateScaler(&scaler);
    for (const Rgb32Size& s : kRgb32Sizes) {
        in.resize(size_t(s.sw) * size_t(s.sh));
        uint32_t seed = 1;
        for (uint32_t& p : in) p = 0xFF000000u | ((seed = seed * 1103515245u + 12345u) >> 8);
        std::vector<uint32_t> out(size_t(s.dw) * size_t(s.dh));
        const char* src = reinterpret_cast<const char*>(in.data());
        char* dst = reinterpret_cast<char*>(out.data());
        const double ms =
            MsPerCallTimed([&] { JQVideo_ScaleRGB32(scaler, src, s.sw * 4, s.sw, s.sh, dst, s.dw * 4, s.dw, s.dh); });
        const bool shrinks = s.dw < s.sw || s.dh < s.sh;
        const double c = shrinks ? MsPerCallTimed([&] {
            plain.Scale(reinterpret_cast<const uint8_t*>(src), s.sw * 4, s.sw, s.sh, reinterpret_cast<uint8_t*>(dst),
                        s.dw * 4, s.dw, s.dh, Rgb32AreaScaler::Kernel::Scalar);
        })
                                 : 0;
        const double alone = MsPerCallTimed([&] {
            libyuv::ARGBScale(reinterpret_cast<const uint8_t*>(src), s.sw * 4, s.sw, s.sh,
                              reinterpret_cast<uint8_t*>(dst), s.dw * 4, s.dw, s.dh, libyuv::kFilterBilinear);
        });
        char from[16], to[16], cText[16];
        std::snprintf(from, sizeof from, "%dx%d", s.sw, s.sh);
        std::snprintf(to, sizeof to, "%dx%d", s.dw, s.dh);
        std::snprintf(cText, sizeof cText, shrinks ? "%.3f" : "-", c);
        std::printf("  %-9s  %-9s  %6.3f  %8s  %12.3f  %s\n", from, to, ms, cText, alone, s.what);
    }
    JQVideo_DestroyScaler(&scaler);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && (strcmp(argv[1], "--decode") == 0 || strcmp(argv[1], "--decode-yuv") == 0)) {
        std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(argv[2]));
        Bytes picture;
        int w = 0, h = 0;
        std::printf("%f\n",
                    OurDecodeFps(aus, strcmp(argv[1], "--decode") == 0 ? Way::Picture : Way::Yuv, picture, w, h));
        return 0;
    }
    // --pictures: the pane's pictures alone.
    const bool decoding = !(argc == 2 && strcmp(argv[1], "--pictures") == 0);
    if (argc > 1 && decoding) {
        std::fprintf(stderr, "usage: %s [--pictures]\n", argv[0]);
        return 2;
    }
    const double load = std::atof(ReadLoad().c_str());
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    if (decoding) {
        BenchClip("720p", JQ_MEDIA_CLIP_720P);
        BenchClip("1080p", JQ_MEDIA_CLIP_1080P);
    }
    PrepareLibyuv();
    std::printf("picture kernels: %s\n", KernelLevelName());
    BenchPaneSizes("1080p", JQ_MEDIA_CLIP_1080P, k1080pSizes, sizeof k1080pSizes / sizeof k1080pSizes[0], 1.0);
    BenchPaneSizes("2160p", JQ_MEDIA_CLIP_2160P, k2160pSizes, sizeof k2160pSizes / sizeof k2160pSizes[0], 1.5);
    BenchRgb32Sizes();
    const double loadAfter = std::atof(ReadLoad().c_str());
    std::printf("load average %.2f at the start, %.2f at the end, on %ld processors\n", load, loadAfter, processors);
    const bool judged = std::max(load, loadAfter) <= double(processors);
    if (decoding && !judged) {
        std::printf("goal: decoding at ffmpeg's rate not judged (the machine was too loaded to measure)\n");
    } else if (decoding) {
        std::printf("goal: decoding at ffmpeg's rate (>= 0.98 on every clip) %s\n",
                    g_worstRatio >= 0.98 ? "met" : "MISSED");
    }
    if (!judged)
        std::printf("goal: pane pictures not judged (the machine was too loaded to measure)\n");
    else
        std::printf("goal: pane pictures within their goals at every size: %s (%d of %d over)\n",
                    g_paneMissed == 0 ? "met" : "MISSED", g_paneMissed, g_paneJudged);
    return 0;
}
