// How long a video worker's stop takes while it reads a JPEG picture that is within every bound but
// slow to decode (jqtest::SlowJpeg: 4096x2304, 4:4:4, arithmetic-coded, 21 scans), read whole. For
// each worker that reads JPEG pictures: the camera session's live worker (StopVideo()), the
// stand-alone video thread and the SD-card playback worker (StopThread()), and the live worker with
// the player window's frame relay on it (the window's read runs inside the worker's delivery and
// takes the worker's stop; StopVideo()). Each round starts the worker, hands it the picture, and
// times the stop (wall clock, called on a thread of its own as the tests call it) once the worker
// has taken the picture: at once, as the tests stop it (the read about to begin or just begun), and
// --after ms later (default 100, well inside the read), when the read has made its buffers; beside
// the wall-clock times, the median processor time the whole process spent meanwhile (on a busy
// machine the steadier figure). Above them, the whole read's time in this process. No goal: the tests
// judge what the stop did; this says how long it took. Run it from a build without sanitizers, and
// from the ASan build:
//   build-release/bench/jpegstop/jpeg_stop_bench [--rounds N] [--after ms]
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSize>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "benchrun.h"
#include "brqdirectonly.h"
#include "brqremoterecordvideothread.h"
#include "fakelink.h"
#include "jpegmaking.h"
#include "jpegreadtime.h"
#include "playerframerelay.h"
#include "qbrqcamera.h"
#include "qbrqplayvideothread.h"
#include "waitfor.h"

namespace {

using Bytes = std::vector<uint8_t>;
const char* kDid = "TEST-000001-STOPB";

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

BRQ_STREAM_HEAD JpegHead(const Bytes& jpeg) {
    BRQ_STREAM_HEAD head{};
    head.nCodec = JQP2P_CODEC_MJPEG;
    head.byFrameType = JQ_AV_FRAME_JPEG;
    head.nLen = uint32_t(jpeg.size());
    return head;
}

std::vector<char> Frame(const Bytes& jpeg) {
    const BRQ_STREAM_HEAD head = JpegHead(jpeg);
    std::vector<char> frame(sizeof head + jpeg.size());
    std::memcpy(frame.data(), &head, sizeof head);
    std::memcpy(frame.data() + sizeof head, jpeg.data(), jpeg.size());
    return frame;
}

// One round's steps: start the worker, hand it the picture, whether it has taken it, stop it.
struct Round {
    std::function<bool()> start;
    std::function<bool()> deliver;
    std::function<bool()> taken;
    std::function<int()> stop;
};

// One stop: its wall-clock time and the process's processor time meanwhile, in ms; wall negative
// when a step failed.
struct Took {
    double wall = -1;
    double cpu = 0;
};

// The stop afterMs after the worker took the picture.
Took TimeStop(const Round& round, int afterMs) {
    if (!round.start() || !round.deliver()) return {};
    if (!jqtest::WaitFor(round.taken, 30000)) return {};
    if (afterMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
    int result = 0;
    const double cpu0 = ProcessCpuMs();
    const double wall = Ms(jqtest::TimedStop(round.stop, &result));
    const double cpu = ProcessCpuMs() - cpu0;
    if (result != 1) return {};
    return {wall, cpu};
}

// The live worker of a camera session on the fake device link, connected and playing MJPEG, taking
// its pictures whole, or with the player window's relay on it instead.
class LiveCamera {
public:
    explicit LiveCamera(bool windowRelay) : cam_(kDid, "admin", "secret") {
        fakelink::Reset();
        JQP2P_AV_PARAMETER av{};
        av.nVideoCodec = JQP2P_CODEC_MJPEG;
        fakelink::SetAVParameter(av, 0);
        fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
        brq::ConnectDirect(&cam_, &QBRQCamera::signal_ReceiveOneMJPEGImageDataNotify, &cam_,
                           [this](QString, const char*, int, int) { ++taken_; });
        if (windowRelay) {
            // As the player window wires it: the relay reads each frame on the worker with the
            // worker's stop, and announces a picture it made to a slot without arguments.
            QBRQCamera* cam = &cam_;
            relay_ = std::make_shared<PlayerFrameRelay>(&notice_, "stop", QString(kDid),
                                                        [cam] { return cam->LiveVideoToStop(); });
            std::shared_ptr<PlayerFrameRelay> relay = relay_;
            brq::ConnectDirect(
                &cam_, &QBRQCamera::signal_ReceiveOneMJPEGImageDataNotify,
                [relay](QString did, const char* data, int len, int) { relay->TakeMjpeg(did, data, len); });
        } else {
            cam_.AskForLivePictures(this, QSize());
        }
        cam_.ConnectToDevice();
        jqtest::WaitFor([&] { return cam_.GetCameraStatus() == JQP2P_STATUS_CONNECTED; }, 30000);
    }
    ~LiveCamera() {
        if (relay_) relay_->Detach();
        cam_.StopLivePictures(this);
        fakelink::Reset();
    }
    Took Stop(const Bytes& jpeg, int afterMs) {
        const int before = taken_.load();
        const BRQ_STREAM_HEAD head = JpegHead(jpeg);
        return TimeStop({[&] { return cam_.StartVideo() == 1; },
                         [&] { return fakelink::DeliverFrame(kDid, head, jpeg.data(), head.nLen); },
                         [&] { return taken_.load() > before; }, [&] { return cam_.StopVideo(); }},
                        afterMs);
    }

private:
    QBRQCamera cam_;
    std::atomic<int> taken_{0};
    QTimer notice_;
    std::shared_ptr<PlayerFrameRelay> relay_;
};

Took VideoThreadStop(QBRQCamera& cam, const Bytes& jpeg, int afterMs) {
    QBRQPlayVideoThread thread(kDid, &cam);
    std::atomic<int> taken{0};
    brq::ConnectDirect(&thread, &QBRQPlayVideoThread::signal_ReceiveOneMJPEGImageDataNotify, &thread,
                       [&](QString, const char*, int, int) { ++taken; });
    std::vector<char> frame = Frame(jpeg);
    return TimeStop(
        {[&] { return thread.StartThread(); }, [&] { return thread.AddOneFrame(frame.data(), int(frame.size())) > 0; },
         [&] { return taken.load() == 1; }, [&] { return thread.StopThread(); }},
        afterMs);
}

Took PlaybackStop(QBRQCamera& cam, const Bytes& jpeg, int afterMs) {
    BRQRemoteRecordVideoThread worker(kDid, &cam);
    std::atomic<int> taken{0};
    brq::ConnectDirect(&worker, &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackMJPEGImageDataNotify,
                       &worker, [&](QString, const char*, int, int) { ++taken; });
    int receiver = 0;
    worker.AskForPictures(&receiver, QSize());
    std::vector<char> frame = Frame(jpeg);
    return TimeStop({[&] { return worker.StartThread(); },
                     [&] { return worker.AddOneFrame(frame.data(), int(frame.size())) == int(frame.size()); },
                     [&] { return taken.load() == 1; }, [&] { return worker.StopThread(); }},
                    afterMs);
}

void Report(const char* name, const char* when, const std::vector<Took>& stops) {
    std::vector<double> wall, cpu;
    for (const Took& t : stops) {
        if (t.wall < 0) continue;
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    std::printf("%-42s %-14s", name, when);
    if (!wall.empty())
        std::printf(" %8.1f %8.1f %8.1f %8.1f", *std::min_element(wall.begin(), wall.end()), benchrun::Median(wall),
                    *std::max_element(wall.begin(), wall.end()), benchrun::Median(cpu));
    if (wall.size() < stops.size()) std::printf("   (%zu rounds failed)", stops.size() - wall.size());
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The program's debug lines would drown the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("vantrel.*.debug=false"));
    int rounds = 8;
    int afterMs = 100;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--after") == 0 && i + 1 < argc) {
            afterMs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--rounds N] [--after ms]\n", argv[0]);
            return 2;
        }
    }
    JQP2P_INIT_ENTRY entry{};
    std::strcpy(entry.szDidPrefix, "TEST");
    JQP2P_Initialize(&entry, 1);
    const Bytes slow = jqtest::SlowJpeg(4096, 2304);
    std::printf("load average at the start %.2f (%d processors)\n", benchrun::LoadAverage(),
                benchrun::OnlineProcessors());
    std::printf("the picture: 4096x2304, %zu bytes, %d scans; its whole read: %.1f ms\n", slow.size(),
                jqtest::CountScans(slow), Ms(jqtest::WholeReadTime(slow)));
    char later[32];
    std::snprintf(later, sizeof later, "%d ms later", afterMs);
    std::printf("\n%-42s %-14s %8s %8s %8s %8s   (ms, %d rounds each)\n", "the stop, once the worker took the picture",
                "", "min", "median", "max", "cpu", rounds);
    const auto measure = [&](const char* name, const std::function<Took(int)>& stop) {
        for (const int after : {0, afterMs}) {
            std::vector<Took> stops;
            for (int i = 0; i < rounds; ++i) stops.push_back(stop(after));
            Report(name, after == 0 ? "at once" : later, stops);
        }
    };
    {
        LiveCamera live(false);
        measure("live worker: StopVideo()", [&](int after) { return live.Stop(slow, after); });
    }
    {
        QBRQCamera cam(kDid, "admin", "secret");
        measure("stand-alone video thread: StopThread()", [&](int after) { return VideoThreadStop(cam, slow, after); });
        measure("SD-card playback worker: StopThread()", [&](int after) { return PlaybackStop(cam, slow, after); });
    }
    {
        LiveCamera window(true);
        measure("player window's read: StopVideo()", [&](int after) { return window.Stop(slow, after); });
    }
    std::printf("\nload average at the end %.2f\n", benchrun::LoadAverage());
    return 0;
}
