// Decoding frames per second of the video codec against `ffmpeg -threads 1 -f null`, I420 to
// RGB24 time per frame against swscale, on the 720p and 1080p test clips, and the picture a pane
// shows made straight from the decoder's planes at the pane's size (RGB32): the pane's way through
// libyuv beside the old box sampler (which snapshots keep) and plain nearest-neighbour, against a
// bilinear swscale, with goals for the sizes panes show most (processor time a picture).
//
// Like is compared with like: both decoders run one thread, in a fresh process each, and neither
// copies its pictures anywhere (ffmpeg's null output takes the decoded frames by reference, as
// the client's JQVideo_DecodePicture hands out the decoder's own planes); the goal is >= 0.98.
// JQVideo_Decode2YUV, which also copies every picture into the caller's packed I420 buffer, is
// shown beside it. Run it pinned to one processor of a quiet machine (--pictures: the pane's
// pictures alone):
//   taskset -c 2 build-rel/bench/video/video_bench [--pictures]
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

#include "h264split.h"
#include "jqvideo.h"
#include "mediafixtures.h"
#include "yuv420panescaler.h"
#include "yuv420torgb24.h"
#include "yuv420torgb32.h"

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

// Goals for the pane's picture, in ms a picture: the sizes a pane shows most.
struct PaneGoal {
    const char* what;
    int srcHeight, dw, dh;
    double ms;
};
const PaneGoal kPaneGoals[] = {
    {"1080p at its own size", 1080, 1920, 1080, 0.6},
    {"1080p for one camera in a 1920x1080 window", 1080, 1624, 914, 1.5},
    {"1080p for a pane of the 3x3 grid", 1080, 363, 204, 0.2},
    {"2160p at its own size", 2160, 3840, 2160, 2.5},
    {"2160p to 1729x914", 2160, 1729, 914, 3.0},
};
double g_paneMs[sizeof kPaneGoals / sizeof kPaneGoals[0]] = {};

const char* FilterName(Yuv420PaneScaler::Filter f) {
    switch (f) {
    case Yuv420PaneScaler::Filter::Exact: return "exact";
    case Yuv420PaneScaler::Filter::None: return "none";
    case Yuv420PaneScaler::Filter::Bilinear: return "bilinear";
    }
    return "?";
}

// The pane's picture from the decoder's planes: the sizes of a 3x3, 2x2 and 1x1 grid in the
// default window and of one camera in a 1920x1080 window, and the whole picture (a snapshot). The
// pane's way (libyuv: box halvings, then no filter or bilinear by the ratio) beside the old
// hand-written box sampler, which the snapshot keeps, and plain nearest-neighbour.
void BenchPaneSizes(const char* name, const char* path) {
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
    std::printf("%s to RGB32 straight from the decoder's planes, ms a picture:\n", name);
    std::printf("  %-9s   pane (libyuv)                 old: box   nearest   swscale bilinear\n", "");
    const int sizes[][2] = {{363, 204}, {640, 360}, {1280, 720}, {1624, 914}, {1729, 914}, {p.width, p.height}};
    for (const auto& sz : sizes) {
        const int dw = sz[0], dh = sz[1];
        std::vector<uint8_t> out(size_t(dw) * size_t(dh) * 4);
        const double pane = MsPerCall([&] { scaler.Convert(src, out.data(), dw * 4, dw, dh); });
        const double box = MsPerCall([&] { yuv420torgb32_scaled(src, out.data(), dw * 4, dw, dh); });
        const double nearest = MsPerCall([&] { yuv420torgb32_nearest(src, out.data(), dw * 4, dw, dh); });
        SwsContext* ctx = sws_getContext(p.width, p.height, AV_PIX_FMT_YUV420P, dw, dh, AV_PIX_FMT_BGRA, SWS_BILINEAR,
                                         nullptr, nullptr, nullptr);
        const uint8_t* planes[3] = {p.data[0], p.data[1], p.data[2]};
        uint8_t* dst[1] = {out.data()};
        int dstStride[1] = {dw * 4};
        const double bilinear = MsPerCall([&] { sws_scale(ctx, planes, p.stride, 0, p.height, dst, dstStride); });
        sws_freeContext(ctx);
        const Yuv420PaneScaler::Plan plan = Yuv420PaneScaler::PlanFor(p.width, p.height, dw, dh);
        char way[64];
        std::snprintf(way, sizeof way, "%d halving%s, %s", plan.halvings, plan.halvings == 1 ? "" : "s",
                      FilterName(plan.filter));
        std::printf("  %4dx%-4d   %6.3f  (%-20s)   %6.3f    %6.3f    %6.3f\n", dw, dh, pane, way, box, nearest,
                    bilinear);
        for (size_t g = 0; g < sizeof kPaneGoals / sizeof kPaneGoals[0]; ++g)
            if (kPaneGoals[g].srcHeight == p.height && kPaneGoals[g].dw == dw && kPaneGoals[g].dh == dh)
                g_paneMs[g] = pane;
    }
    JQVideo_ReleasePicture(&picture);
    JQVideo_Destroy(&obj);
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
    BenchPaneSizes("1080p", JQ_MEDIA_CLIP_1080P);
    BenchPaneSizes("2160p", JQ_MEDIA_CLIP_2160P);
    const double loadAfter = std::atof(ReadLoad().c_str());
    std::printf("load average %.2f at the start, %.2f at the end, on %ld processors\n", load, loadAfter, processors);
    const bool judged = std::max(load, loadAfter) <= double(processors);
    if (decoding && !judged) {
        std::printf("goal: decoding at ffmpeg's rate not judged (the machine was too loaded to measure)\n");
    } else if (decoding) {
        std::printf("goal: decoding at ffmpeg's rate (>= 0.98 on every clip) %s\n",
                    g_worstRatio >= 0.98 ? "met" : "MISSED");
    }
    for (size_t g = 0; g < sizeof kPaneGoals / sizeof kPaneGoals[0]; ++g)
        std::printf("goal: pane picture, %s, %.3f ms (<= %.1f ms) %s\n", kPaneGoals[g].what, g_paneMs[g],
                    kPaneGoals[g].ms,
                    !judged ? "not judged (the machine was too loaded to measure)"
                    : g_paneMs[g] > 0 && g_paneMs[g] <= kPaneGoals[g].ms ? "met"
                                                                         : "MISSED");
    return 0;
}
