// One camera session fed 1080p H.264 at 25 frames a second by the fake device link for ten
// seconds while it records: frames taken, decoded and recorded against frames fed, pictures
// handed to the panes per second, and processor time per frame of the live video worker
// (and of the whole process) against `ffmpeg -threads 1` decoding the same frames.
// Run it from a build without sanitizers: build-rel/bench/camera/camera_bench

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "brqdirectonly.h"
#include "fakelink.h"
#include "h264split.h"
#include "jqvideo.h"
#include "mediafixtures.h"
#include "qbrqcamera.h"

// Reads the camera's members directly, so renaming any of these three members in QBRQCamera breaks
// the bench.
class QBRQCameraTestPeer {
public:
    static pthread_t Worker(QBRQCamera& c) { return c.m_PlayVideoThreadHandle; }
    static QString RecordPath(QBRQCamera& c) { return c.m_strVideoRecordFilePath; }
    static BRQDecodeStats Stats(QBRQCamera& c) { return c.m_liveVideoLoop.Stats(); }
};

namespace {

using jqtest::Bytes;
const char* kDid = "TEST-000001-BENCH";
const int kSeconds = 10;
const int kFps = 25;

// On a thread or process clock this is processor time used, not time passed. Only the difference
// between two readings means anything here.
double CpuOf(clockid_t id) {
    timespec ts;
    clock_gettime(id, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Blocks until the command closes its output and exits. The exit status is dropped, so callers
// judge success by the text; a failed popen gives an empty string.
std::string Run(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// Has ffprobe decode and count the frames instead of relying on a count stored in the file. If
// ffprobe prints nothing, atoi turns that into 0.
int ProbeFrames(const QString& path) {
    return std::atoi(
        Run(std::string(JQ_FFPROBE) +
            " -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames -of csv=p=0 '" +
            path.toStdString() + "' 2>/dev/null")
            .c_str());
}

// Processor seconds of ffmpeg decoding a raw H.264 file with one thread; frames in frames.
double FfmpegCpu(const std::string& file, int& frames) {
    // ffmpeg writes its statistics to stderr, and popen captures only stdout, hence the
    // redirection.
    const std::string out = Run(std::string(JQ_FFMPEG) + " -hide_banner -nostdin -benchmark -threads 1 -f h264 -i '" +
                                file + "' -f null - 2>&1");
    // The progress line can be printed several times in a run, so the search goes from the end to
    // get the final frame count.
    const size_t ut = out.rfind("utime="), st = out.rfind("stime="), fr = out.rfind("frame=");
    if (ut == std::string::npos || st == std::string::npos || fr == std::string::npos) return 0;
    // Each of the three labels is 6 characters long, and atoi skips the padding after it: "frame=
    // 250" gives 250.
    frames = std::atoi(out.c_str() + fr + 6);
    return std::atof(out.c_str() + ut + 6) + std::atof(out.c_str() + st + 6);
}

// Joins count access units into one raw stream in a new temporary file, starting the clip over
// when it runs out. The caller has to unlink the returned path; an empty string means no file was
// made.
std::string WriteFrames(const std::vector<Bytes>& aus, int count) {
    char name[] = "/tmp/camera_bench.XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) return "";
    FILE* f = fdopen(fd, "wb");
    for (int i = 0; i < count; ++i) {
        const Bytes& au = aus[size_t(i) % aus.size()];
        fwrite(au.data(), 1, au.size(), f);
    }
    fclose(f);
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication app(argc, argv);
    const std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_1080P));
    if (aus.empty()) {
        std::fprintf(stderr, "no clip\n");
        return 1;
    }
    QTemporaryDir dir;

    JQP2P_INIT_ENTRY entry{};
    std::strcpy(entry.szDidPrefix, "TEST");
    JQP2P_Initialize(&entry, 1);
    JQP2P_AV_PARAMETER av{};
    av.nVideoCodec = JQP2P_CODEC_H264;
    av.nAudioCodec = JQP2P_CODEC_G711;
    fakelink::SetAVParameter(av, 0);
    fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});

    QBRQCamera cam(kDid, "admin", "secret");
    // Both counters are atomic because the direct connections below run their handlers on
    // whichever thread emits the signal, while main reads the counts.
    std::atomic<int> taken{0}, pictures{0};
    auto decoded = [&cam] { return int(QBRQCameraTestPeer::Stats(cam).decoded); };
    brq::ConnectDirect(&cam, &QBRQCamera::signal_ReceiveOneH264DataFrameNotify, &cam,
                       [&](QString, const char*, int, int, int) { ++taken; });
    // A pane of the 3x3 grid in the default window.
    cam.AskForLivePictures(&pictures, QSize(426, 240));
    QObject::connect(
        &cam, &QBRQCamera::signal_ReceiveOneQImageNotify, &cam, [&](QString, const QImage&, int) { ++pictures; },
        Qt::DirectConnection);
    cam.ConnectToDevice();
    QElapsedTimer wait;
    wait.start();
    // Events are processed while waiting so that work queued to this thread can run. After 5 s the
    // loop gives up, and the start calls below decide whether to go on.
    while (cam.GetCameraStatus() != JQP2P_STATUS_CONNECTED && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (cam.StartVideo() != 1 || cam.StartRecord(dir.path(), 600000) != 0) {
        std::fprintf(stderr, "cannot start video or recording\n");
        return 1;
    }
    clockid_t workerClock;
    // The clock belongs to the running worker thread, so it is fetched after StartVideo, and its
    // last reading must come before StopVideo.
    if (pthread_getcpuclockid(QBRQCameraTestPeer::Worker(cam), &workerClock) != 0) {
        std::fprintf(stderr, "no worker clock\n");
        return 1;
    }
    const QString recordPath = QBRQCameraTestPeer::RecordPath(cam);

    const int fed = kSeconds * kFps;
    // The first readings are taken after connecting and starting, which keeps that set-up out of
    // the cost per frame.
    const double w0 = CpuOf(workerClock), p0 = CpuOf(CLOCK_PROCESS_CPUTIME_ID);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < fed; ++i) {
        // Each frame has a deadline counted from t0, 40 ms apart, so one late delivery does not
        // push back the rest: frame 25 is due at 1000 ms however long the earlier ones took.
        std::this_thread::sleep_until(t0 + std::chrono::milliseconds(1000 * i / kFps));
        const Bytes& au = aus[size_t(i) % aus.size()];
        const int nal = jqtest::FirstNalType(au);
        BRQ_STREAM_HEAD head{};
        head.nCodec = JQP2P_CODEC_H264;
        // In H.264, NAL type 7 is a sequence parameter set and 5 a slice of an IDR picture; an
        // access unit beginning with either is sent as a key frame.
        head.byFrameType = (nal == 7 || nal == 5) ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
        head.nLen = uint32_t(au.size());
        head.nTimestamp = uint32_t(i * 1000 / kFps);
        fakelink::DeliverFrame(kDid, head, au.data(), head.nLen);
        QCoreApplication::processEvents();
    }
    wait.restart();
    // Gives frames still in the queues up to 5 s to be taken and decoded, so a short backlog at
    // the end is not reported as loss.
    while ((taken.load() < fed || decoded() < fed) && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The span includes the wait above, and the pictures per second printed later are averaged
    // over all of it.
    const double feedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double w1 = CpuOf(workerClock), p1 = CpuOf(CLOCK_PROCESS_CPUTIME_ID);
    // Fields 14 and 15 of a thread's stat file are its user and system time in clock ticks. The
    // listing comes before StopVideo so that the worker is still among the threads.
    if (argc > 1 && std::strcmp(argv[1], "--threads") == 0)
        std::printf("%s", Run("for t in /proc/" + std::to_string(getpid()) +
                              "/task/*; do echo \"$(cat $t/comm) $(cut -d' ' -f14,15 $t/stat)\"; done")
                              .c_str());
    cam.StopVideo();
    cam.StopRecord();
    // Counted only after StopRecord, since a file still being written could give a short count.
    const int recorded = ProbeFrames(recordPath);

    // ffmpeg on the same frames, without its start-up: the whole run minus one pass of the clip.
    const std::string all = WriteFrames(aus, fed), once = WriteFrames(aus, int(aus.size()));
    double best = 1e9;
    for (int r = 0; r < 3; ++r) {
        int fAll = 0, fOnce = 0;
        const double cAll = FfmpegCpu(all, fAll), cOnce = FfmpegCpu(once, fOnce);
        // Worked example: with a clip of 50 frames, 250 against 50 leaves 200 frames; 1.10 s less
        // 0.30 s over those is 4 ms each. Requiring more frames and more time in the long run
        // keeps the divisor and the result positive. The lowest of three passes is kept because
        // other load on the machine can only add time.
        if (fAll > fOnce && cAll > cOnce) best = std::min(best, (cAll - cOnce) / (fAll - fOnce));
    }
    unlink(all.c_str());
    unlink(once.c_str());

    // The same frames through the decoder alone on this thread: what the worker adds around it.
    double decodeAlone = 0;
    {
        VideoManagerTool* dec = nullptr;
        JQVideo_Create(JQVIDEO_KIND_H264, &dec);
        // Room for one 4:2:0 picture at 1.5 bytes per pixel. H.264 codes whole 16-line macroblock
        // rows, so 1080 lines are rounded up to 1088, giving 3133440 bytes.
        std::vector<char> out(1920 * 1088 * 3 / 2);
        // The thread clock counts this thread alone, so whatever the camera's other threads still
        // do is left out.
        const double d0 = CpuOf(CLOCK_THREAD_CPUTIME_ID);
        for (int i = 0; i < fed; ++i) {
            const Bytes& au = aus[size_t(i) % aus.size()];
            // Set again for every frame because the decoder gets a pointer to it and may change
            // it.
            unsigned size = unsigned(out.size());
            int w = 0, h = 0;
            JQVideo_Decode2YUV(dec, const_cast<char*>(reinterpret_cast<const char*>(au.data())), int(au.size()),
                               out.data(), &size, &w, &h);
        }
        decodeAlone = (CpuOf(CLOCK_THREAD_CPUTIME_ID) - d0) / fed;
        JQVideo_Destroy(&dec);
    }

    std::printf("1080p H.264, %d frames fed at %d fps over %.2f s\n", fed, kFps, feedSeconds);
    std::printf("  taken %d/%d, decoded %d/%d, recorded %d/%d (ffprobe -count_frames)\n", taken.load(), fed, decoded(),
                fed, recorded, fed);
    std::printf("  pictures %d, %.1f per second\n", pictures.load(), pictures.load() / feedSeconds);
    // The clock differences and best are in seconds. A worker that used 1.5 s over 250 frames
    // shows 6 ms, and against 4 ms for ffmpeg the ratio is 1.50.
    std::printf(
        "  CPU per frame: worker %.2f ms, whole process %.2f ms, ffmpeg -threads 1 decode %.2f ms"
        "  (worker / ffmpeg %.2f)\n",
        (w1 - w0) * 1000 / fed, (p1 - p0) * 1000 / fed, best * 1000, (w1 - w0) / fed / best);
    std::printf("  the same frames through JQVideo_Decode2YUV alone: %.2f ms per frame\n", decodeAlone * 1000);
    fakelink::Reset();
    return 0;
}
