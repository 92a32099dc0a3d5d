// Decoding frames per second of JQVideo_Decode2YUV against `ffmpeg -threads 1 -f null`,
// I420 to RGB24 time per frame against swscale, on the 720p and 1080p test clips, and the
// picture a pane shows made straight from the decoder's planes at the pane's size (RGB32):
// the box sampler the client uses and plain nearest-neighbour against a bilinear swscale.
#include <unistd.h>
#include <chrono>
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
#include "yuv420torgb24.h"
#include "yuv420torgb32.h"

using jqtest::Bytes;
using Clock = std::chrono::steady_clock;

namespace {

const int kRounds = 10;  // times each clip is decoded per run
const int kRuns = 7;     // best of
const int kConversions = 200;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Processor time of this process: the figures compare work done, not what else the
// machine was busy with.
double CpuSeconds() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Frames per second of our decoder over kRounds passes of the clip.
double OurDecodeFps(const std::vector<Bytes>& aus, Bytes& lastPicture, int& w, int& h) {
    VideoManagerTool* obj = nullptr;
    JQVideo_Create(JQVIDEO_KIND_H264, &obj);
    Bytes out(1920 * 1088 * 3 / 2);
    // One pass untimed, so the decoder's buffers are made and warm before timing.
    for (const Bytes& au : aus) {
        unsigned size = unsigned(out.size());
        JQVideo_Decode2YUV(obj, const_cast<char*>(reinterpret_cast<const char*>(au.data())), int(au.size()),
                           reinterpret_cast<char*>(out.data()), &size, &w, &h);
    }
    int frames = 0;
    double t0 = CpuSeconds();
    for (int r = 0; r < kRounds; ++r)
        for (const Bytes& au : aus) {
            unsigned size = unsigned(out.size());
            if (JQVideo_Decode2YUV(obj, const_cast<char*>(reinterpret_cast<const char*>(au.data())), int(au.size()),
                                   reinterpret_cast<char*>(out.data()), &size, &w, &h) == 1) {
                ++frames;
                if (r == 0 && frames == 1) lastPicture.assign(out.begin(), out.begin() + size);
            }
        }
    double t1 = CpuSeconds();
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
// looped file and one pass of the clip.
double FfmpegDecodeFps(const std::string& looped, const std::string& once, int expectFrames) {
    int fLoop = 0, fOnce = 0;
    double cLoop = 0, cOnce = 0;
    if (!FfmpegDecode(looped, fLoop, cLoop) || !FfmpegDecode(once, fOnce, cOnce)) return 0;
    if (fLoop != expectFrames) std::fprintf(stderr, "ffmpeg decoded %d frames, expected %d\n", fLoop, expectFrames);
    return cLoop > cOnce ? (fLoop - fOnce) / (cLoop - cOnce) : 0;
}

template <typename F>
double MsPerCall(F f) {
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        auto t0 = Clock::now();
        for (int i = 0; i < kConversions; ++i) f();
        best = std::min(best, Seconds(t0, Clock::now()) * 1000.0 / kConversions);
    }
    return best;
}

// Our decoding rate measured in a fresh process, as the tool's is: a process that has
// already decoded and freed other pictures decodes measurably slower.
double OurDecodeFpsFresh(const char* path) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 0;
    self[n] = 0;
    std::string cmd = "'" + std::string(self) + "' --decode '" + std::string(path) + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return 0;
    double fps = 0;
    if (fscanf(p, "%lf", &fps) != 1) fps = 0;
    pclose(p);
    return fps;
}

void BenchClip(const char* name, const char* path) {
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(path));
    Bytes picture;
    int w = 0, h = 0;
    OurDecodeFps(aus, picture, w, h);  // the picture for the conversions below
    std::string looped = LoopedClip(aus);
    double ours = 0, theirs = 0;
    for (int run = 0; run < kRuns; ++run) {
        ours = std::max(ours, OurDecodeFpsFresh(path));
        theirs = std::max(theirs, FfmpegDecodeFps(looped, path, kRounds * int(aus.size())));
    }
    unlink(looped.c_str());
    std::printf("%s %dx%d, %zu frames x %d passes\n", name, w, h, aus.size(), kRounds);
    std::printf("  decode   JQVideo_Decode2YUV %8.1f fps   ffmpeg -threads 1 %8.1f fps   ratio %.3f\n", ours, theirs,
                theirs > 0 ? ours / theirs : 0.0);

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

// The pane's picture from the decoder's planes: the sizes of a 3x3, 2x2 and 1x1 grid in the
// default window, and the whole picture (a snapshot).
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
    std::printf("%s to RGB32 straight from the decoder's planes, ms a picture:\n", name);
    const int sizes[][2] = {{363, 204}, {640, 360}, {1280, 720}, {p.width, p.height}};
    for (const auto& sz : sizes) {
        const int dw = sz[0], dh = sz[1];
        std::vector<uint8_t> out(size_t(dw) * size_t(dh) * 4);
        const double box = MsPerCall([&] { yuv420torgb32_scaled(src, out.data(), dw * 4, dw, dh); });
        const double nearest = MsPerCall([&] { yuv420torgb32_nearest(src, out.data(), dw * 4, dw, dh); });
        SwsContext* ctx = sws_getContext(p.width, p.height, AV_PIX_FMT_YUV420P, dw, dh, AV_PIX_FMT_BGRA, SWS_BILINEAR,
                                         nullptr, nullptr, nullptr);
        const uint8_t* planes[3] = {p.data[0], p.data[1], p.data[2]};
        uint8_t* dst[1] = {out.data()};
        int dstStride[1] = {dw * 4};
        const double bilinear = MsPerCall([&] { sws_scale(ctx, planes, p.stride, 0, p.height, dst, dstStride); });
        sws_freeContext(ctx);
        std::printf("  %4dx%-4d box %6.3f   nearest %6.3f   swscale bilinear %6.3f\n", dw, dh, box, nearest, bilinear);
    }
    JQVideo_ReleasePicture(&picture);
    JQVideo_Destroy(&obj);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && strcmp(argv[1], "--decode") == 0) {
        std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(argv[2]));
        Bytes picture;
        int w = 0, h = 0;
        std::printf("%f\n", OurDecodeFps(aus, picture, w, h));
        return 0;
    }
    BenchClip("720p", JQ_MEDIA_CLIP_720P);
    BenchClip("1080p", JQ_MEDIA_CLIP_1080P);
    BenchPaneSizes("1080p", JQ_MEDIA_CLIP_1080P);
    BenchPaneSizes("2160p", JQ_MEDIA_CLIP_2160P);
    return 0;
}
