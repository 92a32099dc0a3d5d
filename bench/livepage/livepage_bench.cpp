// The whole live page under load: the main window (offscreen, or on the display of xvfb-run) with
// up to sixteen cameras registered in a throw-away data folder and connected over the fake device
// link, each fed H.264 (1080p by default) at 20 frames a second; the first nine play in the grid
// (3x3, or smaller for fewer cameras), the others play with no pane. First the idle video page:
// its processor time and paints per second. Then it prints frames fed and decoded, pictures
// handed to the panes and painted, the GUI thread's processor time per painted picture, the paint
// events of every other widget of the window (a picture repaints its pane alone), the event
// loop's lag, the processor time and peak memory of the process, and `ffmpeg -threads 1` decoding
// the same streams (child processes, timed by wait4), compared per decoded frame. ffmpeg runs just
// before the client's run and just after it, and the comparison takes the mean of the two: the
// machine's speed may drift over minutes. Beside it, not judged, ffmpeg reads the streams at the
// cameras' 20 frames a second (-re) as the client is fed them (--no-paced leaves that out).
//
// Both sides leave their start-up out: the client's time is taken from the first frame fed (the
// window, the connects and the start of play come before), ffmpeg's from the difference between
// decoding each whole stream and its first two seconds alone. The client's time leaves out the
// threads that play the cameras and probe the lag. A run shorter than 10 s, or on a
// machine so busy that other processes took a tenth of its processors, says so and judges no
// goal; so does one in which fewer than 99 % of the fed frames were decoded. Such runs exit with 3.
//
// Two configurations have goals of their own: the grid (the default, nine cameras) and one camera
// large, alone in a window of at least 1920x1080 (--one-large, the same as --cameras 1 --size
// 1920x1080). Both also time each step of a picture alone (decode, the pane's picture, its draw)
// and say where a decoded frame's time goes.
//
// --cycles N measures the page's memory instead: through N rounds of stop-all and play-all, over the
// real transport with simulated cameras (it runs livepage_cycles, livepage_cycles.cpp).
//
// Run it from a build without sanitizers, pinned to a few processors of a quiet machine:
//   taskset -c 0-3 build-rel/bench/livepage/livepage_bench [--seconds N] [--cameras 1-16] [--clip WxH]
//       [--size WxH] [--one-large] [--idle-seconds N] [--no-ffmpeg] [--no-paced] [--no-steps] [--clip-dir DIR] [--log]
//   build-rel/bench/livepage/livepage_bench --cycles N [--cameras 1-9] [--size WxH] [--clip WxH]
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build-rel/bench/livepage/livepage_bench
// Each clip is made by ffmpeg once and kept in DIR (default: <temp>/livepage_bench-<uid>).
//
// Threads: the GUI thread owns the window, the pane watch and the lag samples; one feeder thread
// hands frames to the fake link and one probe thread posts lag probes (every 50 ms). Their own
// processor time is not the client's and is left out. They share only atomics.

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "benchrun.h"
#include "brqallocatorbounds.h"
#include "brqpanerules.h"
#include "fakelink.h"
#include "h264split.h"
#include "jqvideo.h"
#include "liveclip.h"
#include "livehost.h"
#include "mainwidget.h"
#include "mediafixtures.h"
#include "multivideowidget.h"
#include "qbrqcamera.h"
#include "qformvideomanager.h"
#include "qkcameramanager.h"
#include "restree.h"
#include "videowidget.h"

class QBRQCameraTestPeer {
public:
    static pthread_t Worker(QBRQCamera& c) { return c.m_PlayVideoThreadHandle; }
    static BRQDecodeStats Stats(QBRQCamera& c) { return c.m_liveVideoLoop.Stats(); }
};

namespace {

using jqtest::Bytes;
using Clock = std::chrono::steady_clock;

using liveclip::BitRate;
using liveclip::kFps;
using liveclip::kGop;
using liveclip::MakeClip;
constexpr int kMaxCameras = 16;
constexpr int kMaxPanes = 9;
constexpr int kProbeMs = 50;  // between two probes of the event loop's lag

struct Options {
    int seconds = 30;
    int cameras = kMaxPanes;
    int width = 1280;
    int height = 800;
    int clipWidth = 1920;
    int clipHeight = 1080;
    int idleSeconds = 3;
    bool ffmpeg = true;
    bool paced = true;
    bool steps = true;
    bool log = false;
    int cycles = 0;  // --cycles: stop-all and play-all rounds (livepage_cycles)
    std::string clipDir;
};

// What a configuration is judged by: the client's processor time per decoded frame against
// ffmpeg's, the GUI thread's per painted picture, and the pane's picture made alone.
struct Goals {
    const char* what;
    double ratio;
    double guiMs;
    double convertMs;
};
const Goals kGridGoals{"cameras in the grid", 1.2, 0.3, 0.2};
const Goals kOneLargeGoals{"one camera large", 1.6, 0.8, 1.5};

// One camera alone in a window of at least 1920x1080: its pane takes nearly all of it.
const Goals& GoalsFor(const Options& o) {
    return o.cameras == 1 && o.width >= 1920 && o.height >= 1080 ? kOneLargeGoals : kGridGoals;
}

double Seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
}

double ProcessCpu() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return Seconds(ru.ru_utime) + Seconds(ru.ru_stime);
}

double ClockCpu(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double ThreadCpu() {
    return ClockCpu(CLOCK_THREAD_CPUTIME_ID);
}

// The break-down of the GUI thread's time per event is taken on the monotonic clock: a thread's
// processor clock costs a system call (over a microsecond on a virtual machine), which a few
// dozen times per picture would add to the very time measured.
double Now() {
    return ClockCpu(CLOCK_MONOTONIC);
}

long PeakRssKb() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

std::string ReadText(const std::string& path) {
    const Bytes b = jqtest::ReadFile(path);
    return std::string(b.begin(), b.end());
}

struct Camera {
    std::string did;
    QBRQCamera* session = nullptr;
    bool inPane = false;
    int offset = 0;  // first clip frame fed (on a key frame)
    std::atomic<int> fed{0}, sent{0};
    BRQDecodeStats stats0;
    clockid_t workerClock{};
    bool hasWorkerClock = false;
    double worker0 = 0;
};

struct PaneStat {
    Camera* camera = nullptr;
    int arrived = 0;  // queued calls delivered to the pane (pictures, once playing)
    int paints = 0;   // paint events of the pane
    int painted = 0;  // paints that put a newly arrived picture on screen
    bool waiting = false;
    qint64 keyAfterPaint = 0;
    double paintCpu = 0;
    double slotCpu = 0;
};

// Watches the panes from outside: queued deliveries and paint events, and the pane's own paint time.
class PaneWatch : public QObject {
public:
    std::map<QObject*, PaneStat> panes;
    bool counting = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto it = panes.find(watched);
        if (it == panes.end() || !counting) return false;
        PaneStat& s = it->second;
        if (event->type() == QEvent::MetaCall) {
            ++s.arrived;
            s.waiting = true;
            const double c0 = Now();
            static_cast<QObject*>(watched)->event(event);
            s.slotCpu += Now() - c0;
            return true;
        } else if (event->type() == QEvent::Paint) {
            auto* pane = static_cast<VideoWidget*>(watched);
            const qint64 before = pane->ShownImage().cacheKey();
            const double c0 = Now();
            // Paint here, inside the same paint pass, to time the pane's own painting.
            static_cast<QObject*>(pane)->event(event);
            s.paintCpu += Now() - c0;
            ++s.paints;
            if (s.waiting && before != s.keyAfterPaint) ++s.painted;
            s.keyAfterPaint = pane->ShownImage().cacheKey();
            s.waiting = false;
            return true;
        }
        return false;
    }
};

class LagProbe : public QObject {
public:
    std::vector<double> lagsMs;
    bool counting = false;
};

const char* EventName(int type) {
    switch (type) {
    case QEvent::UpdateRequest: return "repaint";
    case QEvent::MetaCall: return "queued call";
    case QEvent::Timer: return "timer";
    case QEvent::Paint: return "paint";
    case QEvent::Expose: return "expose";
    default: return "other";
    }
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--seconds" && hasValue)
            o->seconds = std::atoi(argv[++i]);
        else if (a == "--cameras" && hasValue)
            o->cameras = std::atoi(argv[++i]);
        else if (a == "--size" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o->width, &o->height) != 2) return false;
        } else if (a == "--clip" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o->clipWidth, &o->clipHeight) != 2) return false;
        } else if (a == "--idle-seconds" && hasValue)
            o->idleSeconds = std::atoi(argv[++i]);
        else if (a == "--clip-dir" && hasValue)
            o->clipDir = argv[++i];
        else if (a == "--no-ffmpeg")
            o->ffmpeg = false;
        else if (a == "--no-paced")
            o->paced = false;
        else if (a == "--no-steps")
            o->steps = false;
        else if (a == "--one-large") {
            o->cameras = 1;
            o->width = 1920;
            o->height = 1080;
        } else if (a == "--log")
            o->log = true;
        else if (a == "--cycles" && hasValue)
            o->cycles = std::atoi(argv[++i]);
        else
            return false;
    }
    return o->seconds >= 1 && o->seconds <= 3600 && o->cameras >= 1 && o->cameras <= kMaxCameras && o->width >= 320 &&
           o->height >= 240 && o->width <= 7680 && o->height <= 4320 && o->clipWidth >= 64 && o->clipHeight >= 64 &&
           o->clipWidth <= 4096 && o->clipHeight <= 2304 && o->clipWidth % 2 == 0 && o->clipHeight % 2 == 0 &&
           o->idleSeconds >= 0 && o->idleSeconds <= 600 && o->cycles >= 0 && o->cycles <= 1000;
}

BRQ_STREAM_HEAD HeadFor(const Bytes& au, int index) {
    const int nal = jqtest::FirstNalType(au);
    BRQ_STREAM_HEAD head{};
    head.nCodec = JQP2P_CODEC_H264;
    head.byFrameType = (nal == 7 || nal == 5) ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
    head.nLen = uint32_t(au.size());
    head.nTimestamp = uint32_t(index * 1000 / kFps);
    return head;
}

// Costs of the steps of one picture, each alone on this thread: what the live path is made of.
struct StepCosts {
    double decodeMs = 0, convertMs = 0, oldConvertMs = 0, drawMs = 0;
};

// The pane's picture as the workers make it (libyuv), and by the hand-written sampler it replaced
// for comparison, each in a pass of its own over the clip (decoding it afresh, as a worker does);
// then the picture drawn into a picture of the backing store's format.
StepCosts MeasureSteps(const std::vector<Bytes>& aus, QSize pane, QImage::Format store) {
    StepCosts c;
    if (aus.empty()) return c;
    QImage shown;
    // Decode and convert every frame one way: the decoding's and the conversions' ms a picture.
    auto pass = [&](bool libyuv, double* decodeMs, double* convertMs) {
        VideoManagerTool* dec = nullptr;
        JQVideoScaler* scaler = nullptr;
        JQVideo_Create(JQVIDEO_KIND_H264, &dec);
        JQVideo_CreateScaler(&scaler);
        double decode = 0, convert = 0;
        int n = 0, converted = 0;
        for (const Bytes& au : aus) {
            if (!dec || !scaler) break;
            JQVideoPicture* p = nullptr;
            const double d0 = ThreadCpu();
            const int r = JQVideo_DecodePicture(dec, reinterpret_cast<const char*>(au.data()), int(au.size()), &p);
            const double d1 = ThreadCpu();
            decode += d1 - d0;
            ++n;
            if (r > 0 && !pane.isEmpty()) {
                JQVIDEO_PLANES planes{};
                JQVideo_PicturePlanes(p, &planes);
                const QSize fit = brqpane::FitPicture(planes.width, planes.height, pane.width(), pane.height()).size();
                if (shown.size() != fit) shown = QImage(fit, QImage::Format_RGB32);
                char* bits = reinterpret_cast<char*>(shown.bits());
                const int stride = int(shown.bytesPerLine());
                const double c0 = ThreadCpu();
                if (libyuv)
                    JQVideo_PictureToPane(scaler, p, bits, stride, fit.width(), fit.height());
                else
                    JQVideo_PictureToRGB32(p, bits, stride, fit.width(), fit.height());
                convert += ThreadCpu() - c0;
                ++converted;
            }
            JQVideo_ReleasePicture(&p);
        }
        JQVideo_DestroyScaler(&scaler);
        JQVideo_Destroy(&dec);
        if (decodeMs) *decodeMs = n ? decode * 1000 / n : 0;
        *convertMs = converted ? convert * 1000 / converted : 0;
    };
    pass(false, nullptr, &c.oldConvertMs);
    pass(true, &c.decodeMs, &c.convertMs);
    if (!shown.isNull()) {
        const int reps = 40;
        QImage target(pane, store);
        const double t0 = ThreadCpu();
        for (int i = 0; i < reps; ++i) {
            QPainter p(&target);
            p.drawImage(0, 0, shown);
        }
        c.drawMs = (ThreadCpu() - t0) * 1000 / reps;
    }
    return c;
}

// The GUI thread's time by the kind of event it was handling (outermost events only), while
// counting: where the time per picture goes. Also the paint events of every widget.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool counting = false;
    std::map<int, double> cpuByType;
    std::map<QObject*, int> paintsBy;
    std::map<std::string, double> paintCpuBy;  // by class, each paint event alone (wall time)
    bool notify(QObject* receiver, QEvent* event) override {
        if (counting && event->type() == QEvent::Paint) {
            ++paintsBy[receiver];
            const double p0 = Now();
            const bool r = QApplication::notify(receiver, event);
            paintCpuBy[receiver->metaObject()->className()] += Now() - p0;
            return r;
        }
        if (!counting || depth_ > 0 || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        ++depth_;
        const double c0 = Now();
        const bool r = QApplication::notify(receiver, event);
        cpuByType[int(event->type())] += Now() - c0;
        --depth_;
        return r;
    }

private:
    int depth_ = 0;
};

// Paint events of every pane, while counting.
class PaintCount : public QObject {
public:
    bool counting = false;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (counting && event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // As the program does, before any thread.
    brq::BoundTheAllocator();
    Options opt;
    if (!ParseOptions(argc, argv, &opt)) {
        std::fprintf(stderr,
                     "usage: %s [--seconds N] [--cameras 1-16] [--clip WxH] [--size WxH] [--one-large]\n"
                     "       [--idle-seconds N] [--no-ffmpeg] [--no-paced] [--no-steps] [--clip-dir DIR] [--log]\n"
                     "       [--cycles N]\n",
                     argv[0]);
        return 2;
    }
    if (opt.cycles > 0) {
        // The footprint through stop-all and play-all is measured over the real transport, with the
        // threads the program runs for each camera: a program of its own, linked with the real link.
#ifdef JQ_LIVEPAGE_CYCLES
        std::vector<char*> args{const_cast<char*>(JQ_LIVEPAGE_CYCLES)};
        for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
        args.push_back(nullptr);
        execv(JQ_LIVEPAGE_CYCLES, args.data());
        std::perror(JQ_LIVEPAGE_CYCLES);
#else
        std::fprintf(stderr, "this build has no livepage_cycles (it needs the simulated cameras)\n");
#endif
        return 1;
    }
    const Goals& goals = GoalsFor(opt);
    if (opt.clipDir.empty())
        opt.clipDir = QDir::tempPath().toStdString() + "/livepage_bench-" + std::to_string(getuid());
    std::string error;
    const std::string clip = MakeClip(opt.clipDir, opt.clipWidth, opt.clipHeight, &error);
    if (clip.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(clip));
    if (aus.size() < size_t(kGop)) {
        std::fprintf(stderr, "the clip %s holds %zu frames\n", clip.c_str(), aus.size());
        return 1;
    }

    const std::string loadBefore = ReadText("/proc/loadavg");
    FILE* report = livehost::TakeReport(opt.log);
    if (!livehost::PrepareOffscreen()) {
        std::fprintf(report, "cannot make the temporary data folder\n");
        return 1;
    }
    TimedApplication app(argc, argv);
    uitest::useResTree();

    JQP2P_AV_PARAMETER av{};
    av.nVideoCodec = JQP2P_CODEC_H264;
    av.nAudioCodec = JQP2P_CODEC_G711;
    av.byResolution[0] = 4;
    fakelink::SetAVParameter(av, 0);
    fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});

    // Cameras first, so the window's first look at the registry lists them.
    QKCameraManager* registry = QKCameraManager::GetInstance();
    registry->m_nAppLanguageType = 1;
    std::vector<std::unique_ptr<Camera>> cams;
    for (int i = 0; i < opt.cameras; ++i) {
        auto c = std::make_unique<Camera>();
        char did[32];
        std::snprintf(did, sizeof did, "LPBA-%06d-BENCH", i + 1);
        c->did = did;
        c->offset = (i * kGop) % int(aus.size() - aus.size() % kGop);
        CKCameraInfoObj info;
        info.m_strDID = QString::fromStdString(c->did);
        info.m_strDeviceName = QString("Camera %1").arg(i + 1);
        info.m_strUserName = "admin";
        info.m_strPassword = "bench";
        if (!registry->InsertOneCameraInfo(info)) {
            std::fprintf(report, "cannot register %s\n", did);
            return 1;
        }
        cams.push_back(std::move(c));
    }
    for (auto& c : cams) {
        c->session = registry->GetCameraControllerObjByID(QString::fromStdString(c->did));
        if (!c->session ||
            !QTest::qWaitFor([&] { return c->session->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED; }, 10000) ||
            !fakelink::WaitIdle(c->did, 5000, [] { QCoreApplication::processEvents(); })) {
            std::fprintf(report, "%s did not connect\n", c->did.c_str());
            return 1;
        }
    }

    livehost::LivePage live = livehost::OpenLivePage(opt.width, opt.height, &error);
    if (live.page == nullptr) {
        std::fprintf(report, "%s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<MainWidget> window = std::move(live.window);
    QFormVideoManager* page = live.page;
    // The panes paint into the window's backing store: the picture's draw is timed into its format.
    QImage::Format storeFormat = QImage::Format_RGB32;
    if (QBackingStore* store = window->backingStore())
        if (QPaintDevice* device = store->paintDevice())
            if (device->devType() == QInternal::Image) storeFormat = static_cast<QImage*>(device)->format();
    MultiVideoWidget* grid = page->videoGrid();

    // The idle video page: what it costs when nothing plays.
    PaintCount idlePaints;
    for (int i = 0; i < grid->GetPaneCount(); ++i)
        if (VideoWidget* pane = grid->Pane(i)) pane->installEventFilter(&idlePaints);
    QTest::qWait(500);
    double idleCpu = 0, idleGui = 0;
    int idlePaintCount = 0;
    if (opt.idleSeconds > 0) {
        const double c0 = ProcessCpu(), g0 = ThreadCpu();
        idlePaints.counting = true;
        // The event loop alone, as the program runs it (a test wait would poll on its own).
        QEventLoop idle;
        QTimer::singleShot(opt.idleSeconds * 1000, &idle, &QEventLoop::quit);
        idle.exec();
        idlePaints.counting = false;
        idleCpu = ProcessCpu() - c0;
        idleGui = ThreadCpu() - g0;
        idlePaintCount = idlePaints.paints;
    }
    for (int i = 0; i < grid->GetPaneCount(); ++i)
        if (VideoWidget* pane = grid->Pane(i)) pane->removeEventFilter(&idlePaints);

    // What the user does: play all. The grid takes nine; the others play without a pane.
    page->slot_btnStartPlayAllVideoClicked();
    QCoreApplication::processEvents();
    const int inPanes = std::min(opt.cameras, kMaxPanes);
    if (grid->GetCurrentPlayingWndNum() != inPanes) {
        std::fprintf(report, "%d of %d cameras play in the grid\n", grid->GetCurrentPlayingWndNum(), inPanes);
        return 1;
    }
    for (auto& c : cams) {
        c->inPane = grid->PaneOfPlayingCamera(QString::fromStdString(c->did)) >= 0;
        if (!c->inPane && c->session->StartVideo() != 1) {
            std::fprintf(report, "%s did not start\n", c->did.c_str());
            return 1;
        }
    }

    PaneWatch watch;
    for (int i = 0; i < grid->GetPaneCount() && i < kMaxPanes; ++i) {
        VideoWidget* pane = grid->Pane(i);
        if (!pane || pane->GetDID().isEmpty()) continue;
        for (auto& c : cams)
            if (QString::fromStdString(c->did) == pane->GetDID()) watch.panes[pane].camera = c.get();
        pane->installEventFilter(&watch);
    }
    QSize paneSize;
    if (!watch.panes.empty()) paneSize = static_cast<QWidget*>(watch.panes.begin()->first)->size();

    QObject counters;
    for (auto& c : cams) {
        Camera* cp = c.get();
        QObject::connect(
            cp->session, &QBRQCamera::signal_ReceiveOneQImageNotify, &counters,
            [cp](QString, const QImage&, int) { ++cp->sent; }, Qt::DirectConnection);
        const pthread_t worker = QBRQCameraTestPeer::Worker(*cp->session);
        cp->hasWorkerClock = worker != 0 && pthread_getcpuclockid(worker, &cp->workerClock) == 0;
    }

    // Let the start settle (connect answers, first idle paints), then measure.
    QTest::qWait(500);
    std::fprintf(report,
                 "platform %s, window %dx%d, grid %dx%d, pane %dx%d, %d cameras (%d in panes), clip %dx%d at %s\n",
                 qPrintable(QGuiApplication::platformName()), window->width(), window->height(), grid->GetRows(),
                 grid->GetColumns(), paneSize.width(), paneSize.height(), opt.cameras, inPanes, opt.clipWidth,
                 opt.clipHeight, BitRate(opt.clipWidth, opt.clipHeight).c_str());
    std::fflush(report);

    const int ticks = opt.seconds * kFps;
    // ffmpeg decoding the streams the cameras are about to be fed, one after the other, one thread
    // each; each stream also cut to its first two seconds, for ffmpeg's start-up. Once here and
    // once after the client's run: the machine's speed drifts over minutes.
    QTemporaryDir ffDir;
    std::vector<benchrun::Stream> ffStreams;
    benchrun::Reference ffBefore;
    if (opt.ffmpeg) {
        const std::string dir = ffDir.path().toStdString();
        auto write = [&](const std::string& file, const Camera& c, int frames) {
            FILE* f = std::fopen(file.c_str(), "wb");
            if (!f) return false;
            for (int k = 0; k < frames; ++k) {
                const Bytes& au = aus[size_t(c.offset + k) % aus.size()];
                std::fwrite(au.data(), 1, au.size(), f);
            }
            return std::fclose(f) == 0;
        };
        bool written = ffDir.isValid();
        for (auto& c : cams) {
            benchrun::Stream st;
            st.whole = dir + "/" + c->did + ".h264";
            st.head = dir + "/" + c->did + "-head.h264";
            st.frames = ticks;
            written = written && write(st.whole, *c, ticks) && write(st.head, *c, std::min(kGop, ticks));
            ffStreams.push_back(st);
        }
        if (written)
            ffBefore = benchrun::DecodeReference(JQ_FFMPEG, ffStreams, kGop, dir, false);
        else
            ffBefore.error = "cannot write the streams";
    }

    LagProbe probe;
    watch.counting = true;
    probe.counting = true;
    app.counting = true;
    for (auto& c : cams) {
        if (c->hasWorkerClock) c->worker0 = ClockCpu(c->workerClock);
        c->stats0 = QBRQCameraTestPeer::Stats(*c->session);
    }
    const double load0 = benchrun::LoadAverage();
    const std::map<int, benchrun::SchedTimes> threads0 = benchrun::ThreadTimes();
    const benchrun::CpuTimes cpus0 = benchrun::AllowedCpuTimes();
    const double gui0 = ThreadCpu(), cpu0 = ProcessCpu();
    std::atomic<bool> feeding{true};
    QEventLoop loop;
    const auto t0 = Clock::now() + std::chrono::milliseconds(20);

    // The feeder plays the cameras: its thread's time is theirs, not the client's, and is left out.
    std::atomic<double> feederCpu{0};
    std::thread feeder([&] {
        const double c0 = ThreadCpu();
        // Cameras are not in step: each is shifted by a share of the frame interval.
        const int n = int(cams.size());
        for (int k = 0; k < ticks; ++k) {
            for (int i = 0; i < n; ++i) {
                Camera& c = *cams[size_t(i)];
                std::this_thread::sleep_until(
                    t0 + std::chrono::microseconds(int64_t(k) * 1000000 / kFps + int64_t(i) * 1000000 / kFps / n));
                const Bytes& au = aus[size_t(c.offset + k) % aus.size()];
                const BRQ_STREAM_HEAD head = HeadFor(au, k);
                if (fakelink::DeliverFrame(c.did, head, au.data(), head.nLen)) ++c.fed;
            }
        }
        feederCpu = ThreadCpu() - c0;
        feeding = false;
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    // The probes are the bench's own: their thread's time is left out of the client's, and they
    // come no more often than the pictures of one camera, so that they add little to the GUI
    // thread's time per picture (on a virtual machine every wake-up costs tens of microseconds).
    std::atomic<double> probeCpu{0};
    std::thread prober([&] {
        const double c0 = ThreadCpu();
        auto next = Clock::now();
        while (feeding.load()) {
            next += std::chrono::milliseconds(kProbeMs);
            std::this_thread::sleep_until(next);
            const auto posted = Clock::now();
            QMetaObject::invokeMethod(
                &probe,
                [&probe, posted] {
                    if (probe.counting)
                        probe.lagsMs.push_back(
                            std::chrono::duration<double, std::milli>(Clock::now() - posted).count());
                },
                Qt::QueuedConnection);
        }
        probeCpu = ThreadCpu() - c0;
    });
    loop.exec();
    feeder.join();
    prober.join();

    auto takenBy = [&](Camera& c) { return long(QBRQCameraTestPeer::Stats(*c.session).taken - c.stats0.taken); };
    // Drain: the workers take what is queued (a frame they drop never comes: a second without a
    // take ends that part), then every picture sent has arrived and is painted.
    auto takenSum = [&] {
        long sum = 0;
        for (auto& c : cams) sum += takenBy(*c);
        return sum;
    };
    auto allTaken = [&] {
        for (auto& c : cams)
            if (takenBy(*c) < c->fed.load()) return false;
        return true;
    };
    auto shown = [&] {
        int sent = 0, arrived = 0;
        for (auto& c : cams) sent += c->sent.load();
        for (auto& p : watch.panes) {
            arrived += p.second.arrived;
            if (p.second.waiting) return false;
        }
        return arrived >= sent;
    };
    QElapsedTimer drainClock;
    drainClock.start();
    long lastTaken = takenSum();
    qint64 lastTake = 0;
    bool takingDone = false;
    // A worker holds its last picture back for up to one picture interval: wait that long.
    qint64 takenAllAt = -1;
    while (drainClock.elapsed() < 15000) {
        takingDone = takingDone || allTaken() || drainClock.elapsed() - lastTake > 1000;
        if (takingDone && takenAllAt < 0) takenAllAt = drainClock.elapsed();
        if (takingDone && drainClock.elapsed() - takenAllAt > 1000 / kFps + 20 && shown()) break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const long now = takenSum();
        if (now != lastTaken) {
            lastTaken = now;
            lastTake = drainClock.elapsed();
        }
    }
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double gui = ThreadCpu() - gui0, ownCpu = ProcessCpu() - cpu0, leftOut = probeCpu.load() + feederCpu.load();
    const double cpu = ownCpu - leftOut;
    const benchrun::SchedTimes clientSched = benchrun::Since(threads0, benchrun::ThreadTimes());
    const double othersShare = benchrun::OthersShare(cpus0, benchrun::AllowedCpuTimes(), ownCpu);
    double workers = 0;
    for (auto& c : cams)
        if (c->hasWorkerClock) workers += ClockCpu(c->workerClock) - c->worker0;
    watch.counting = false;
    probe.counting = false;
    app.counting = false;
    const long peakKb = PeakRssKb();
    const bool wasDrained = takingDone && shown();

    // Paint events while counting: the panes with what lies on them, and every other widget.
    int paneOwnPaints = 0, otherPaints = 0;
    std::vector<std::pair<int, std::string>> otherPainted;
    for (const auto& p : app.paintsBy) {
        bool onPane = false;
        for (QObject* o = p.first; o != nullptr && !onPane; o = o->parent()) onPane = watch.panes.count(o) > 0;
        if (onPane) {
            paneOwnPaints += p.second;
            continue;
        }
        otherPaints += p.second;
        const QString name = p.first->objectName();
        otherPainted.push_back({p.second, std::string(p.first->metaObject()->className()) +
                                              (name.isEmpty() ? "" : "#" + name.toStdString())});
    }
    std::sort(otherPainted.rbegin(), otherPainted.rend());

    // One pane repainted whole (its picture already at pane size): the fixed part of every
    // picture's repaint.
    double repaintMs = 0;
    if (!watch.panes.empty()) {
        auto* pane = static_cast<QWidget*>(watch.panes.begin()->first);
        const int reps = 100;
        pane->repaint();
        const double r0 = ThreadCpu();
        for (int i = 0; i < reps; ++i) pane->repaint();
        repaintMs = (ThreadCpu() - r0) * 1000 / reps;
    }

    long fed = 0, taken = 0, decoded = 0, sent = 0, refused = 0, skippedPictures = 0, skippedFrames = 0, unwanted = 0;
    long fedPanes = 0, decodedPanes = 0;
    int arrived = 0, paints = 0, painted = 0;
    for (auto& c : cams) {
        const BRQDecodeStats s1 = QBRQCameraTestPeer::Stats(*c->session);
        fed += c->fed;
        taken += long(s1.taken - c->stats0.taken);
        decoded += long(s1.decoded - c->stats0.decoded);
        refused += long(s1.refused - c->stats0.refused);
        skippedPictures += long(s1.skippedConversions - c->stats0.skippedConversions);
        skippedFrames += long(s1.skippedNonReference - c->stats0.skippedNonReference);
        unwanted += long(s1.unwanted - c->stats0.unwanted);
        sent += c->sent;
        if (c->inPane) {
            fedPanes += c->fed;
            decodedPanes += long(s1.decoded - c->stats0.decoded);
        }
    }

    window->StopAllVideoPlay();
    for (auto& c : cams)
        if (!c->inPane) c->session->StopVideo();
    window.reset();
    registry->TearDownAtQuit();
    fakelink::Reset();

    double paintCpu = 0, slotCpu = 0;
    for (auto& p : watch.panes) {
        arrived += p.second.arrived;
        paints += p.second.paints;
        painted += p.second.painted;
        paintCpu += p.second.paintCpu;
        slotCpu += p.second.slotCpu;
    }

    // ffmpeg again on the same streams, now also all at once; the goal takes the mean of the two
    // runs one stream at a time, which bracket the client's.
    benchrun::Reference ff;
    double ffAfterMs = 0;
    if (opt.ffmpeg) {
        if (!ffBefore.ok) {
            ff = ffBefore;
        } else {
            ff = benchrun::DecodeReference(JQ_FFMPEG, ffStreams, kGop, ffDir.path().toStdString());
            if (ff.ok) {
                ffAfterMs = ff.perFrameMs;
                ff.perFrameMs = (ffBefore.perFrameMs + ff.perFrameMs) / 2;
                ff.othersShare = std::max(ffBefore.othersShare, ff.othersShare);
            }
        }
    }

    // And as the client is fed them, at the cameras' pace: a decoder that idles between frames
    // pays for it on every frame, ffmpeg too. Not the goal's figure.
    double pacedMs = 0;
    std::string pacedError;
    if (opt.ffmpeg && opt.paced && ff.ok)
        pacedMs = benchrun::PacedReference(JQ_FFMPEG, ffStreams, kGop, ffDir.path().toStdString(), kFps, &pacedError);

    const StepCosts steps = opt.steps ? MeasureSteps(aus, paneSize, storeFormat) : StepCosts();
    std::vector<double> lags = probe.lagsMs;
    const double decodedShare = fed ? double(decoded) / double(fed) : 0.0;
    const double paintedShare = sent ? double(painted) / double(sent) : 0.0;

    benchrun::Conditions conditions;
    conditions.measuredSeconds = std::min(wall, double(opt.seconds));
    conditions.loadBefore = load0;
    conditions.processors = benchrun::OnlineProcessors();
    conditions.clientOthersShare = othersShare;
    conditions.referenceOthersShare = ff.othersShare;
    benchrun::Verdict verdict = benchrun::Judge(conditions);
    if (verdict.measured && (fed == 0 || decodedShare < 0.99)) {
        verdict.measured = false;
        char why[160];
        std::snprintf(why, sizeof why,
                      "only %.2f %% of the fed frames were decoded (at least 99 %% needed): the client fell behind",
                      100.0 * decodedShare);
        verdict.why = why;
    }

    std::fprintf(report, "load average before the run: %s", loadBefore.c_str());
    std::fprintf(report, "processors: %d on line, %d for this process\n", benchrun::OnlineProcessors(),
                 benchrun::AllowedProcessors());
    if (opt.idleSeconds > 0)
        std::fprintf(report,
                     "idle video page over %d s: GUI thread %.2f %% of one core, %.1f pane paints a second (goal: "
                     "both 0); the whole process %.1f %% (the connected cameras' link threads)\n",
                     opt.idleSeconds, 100.0 * idleGui / opt.idleSeconds, double(idlePaintCount) / opt.idleSeconds,
                     100.0 * idleCpu / opt.idleSeconds);
    std::fprintf(report, "%dx%d H.264 at %d fps, %d s, fed over %.2f s%s\n", opt.clipWidth, opt.clipHeight, kFps,
                 opt.seconds, wall, wasDrained ? "" : " (drain cut off after 15 s)");
    std::fprintf(report, "  frames fed        %7ld (%ld to cameras in panes)\n", fed, fedPanes);
    std::fprintf(report, "  taken by workers  %7ld\n", taken);
    std::fprintf(report, "  decoded           %7ld  (%.2f %% of fed; %ld of %ld in panes; goal 100 %%)\n", decoded,
                 100.0 * decodedShare, decodedPanes, fedPanes);
    std::fprintf(
        report, "  behind: %ld pictures not made, %ld frames not decoded; %ld refused; %ld pictures nobody asked for\n",
        skippedPictures, skippedFrames, refused, unwanted);
    std::fprintf(report, "  pictures to panes %7ld sent, %d arrived\n", sent, arrived);
    std::fprintf(report, "  pictures painted  %7d  (%.2f %% of sent; goal 100 %%), %d pane paints\n", painted,
                 100.0 * paintedShare, paints);
    std::fprintf(report,
                 "  other widgets     %d paint events while the panes painted %d pictures (%.3f a picture; goal 0)%s\n",
                 otherPaints, painted, painted ? double(otherPaints) / painted : 0.0, otherPaints ? ", most:" : "");
    for (size_t i = 0; i < otherPainted.size() && i < 5; ++i)
        std::fprintf(report, "    %5d %s\n", otherPainted[i].first, otherPainted[i].second.c_str());
    std::fprintf(report, "    (the panes and the labels over their pictures: %d paint events)\n", paneOwnPaints);
    std::fprintf(report, "  GUI thread        %.3f ms per painted picture (%.2f s in all; goal <= %.1f ms)\n",
                 painted ? gui * 1000 / painted : 0.0, gui, goals.guiMs);
    std::fprintf(report, "    of which the panes' picture slot %.3f ms per arrival, their paint %.3f ms per paint\n",
                 arrived ? slotCpu * 1000 / arrived : 0.0, paints ? paintCpu * 1000 / paints : 0.0);
    {
        std::vector<std::pair<double, int>> kinds;
        for (const auto& k : app.cpuByType) kinds.push_back({k.second, k.first});
        std::sort(kinds.rbegin(), kinds.rend());
        std::fprintf(report, "    by event kind (wall ms per painted picture):");
        for (size_t i = 0; i < kinds.size() && i < 5; ++i)
            std::fprintf(report, " %s %.3f", EventName(kinds[i].second),
                         painted ? kinds[i].first * 1000 / painted : 0.0);
        std::fprintf(report, "\n");
        std::fprintf(report, "    paint events by class (wall ms per painted picture):");
        for (const auto& k : app.paintCpuBy)
            std::fprintf(report, " %s %.3f", k.first.c_str(), painted ? k.second * 1000 / painted : 0.0);
        std::fprintf(report, "\n");
    }
    std::fprintf(report, "  event-loop lag    p50 %.2f ms, p99 %.2f ms, max %.2f ms (%zu probes)\n",
                 Percentile(lags, 0.5), Percentile(lags, 0.99),
                 lags.empty() ? 0.0 : *std::max_element(lags.begin(), lags.end()), lags.size());
    std::fprintf(report,
                 "  process CPU       %.2f s from the first frame fed to the last picture painted (%.0f %% of one "
                 "core; the start-up before it and the threads of the feeder (the cameras) and the lag probe, %.2f s, "
                 "left out), %.2f s since start\n",
                 cpu, 100 * cpu / wall, leftOut, ProcessCpu());
    std::fprintf(report,
                 "    video workers   %.2f s (decode, convert, hand-over), GUI thread %.2f s, other threads %.2f s\n",
                 workers, gui, cpu - workers - gui);
    std::fprintf(report,
                 "    other processes took %.1f %% of its processors; its threads waited %.1f %% of their time for one "
                 "(load average %.2f at the start)\n",
                 100 * othersShare, 100 * clientSched.WaitShare(), load0);
    std::fprintf(report, "  peak RSS          %.0f MB\n", double(peakKb) / 1024.0);
    double ratio = 0;
    if (ff.ok && decoded > 0) {
        // Per decoded frame: frames the client dropped must not make it look cheaper.
        ratio = (cpu * 1000 / double(decoded)) / ff.perFrameMs;
        std::fprintf(report,
                     "  ffmpeg -threads 1 %.2f s for the same %zu streams (%ld frames), %.3f s start-up each; other "
                     "processes took %.1f %% of the processors meanwhile\n",
                     ff.cpu, cams.size(), ff.frames, ff.startupSeconds, 100 * ff.othersShare);
        std::fprintf(
            report,
            "  per decoded frame, start-ups left out: client %.2f ms, ffmpeg %.2f ms (%.2f before the client's "
            "run, %.2f after): client / ffmpeg = %.2f (goal <= %.1f)\n",
            cpu * 1000 / double(decoded), ff.perFrameMs, ffBefore.perFrameMs, ffAfterMs, ratio, goals.ratio);
        std::fprintf(report,
                     "    ffmpeg decoding the %zu streams at once on the same processors, as the client does: %.2f ms "
                     "a frame, client / that = %.2f (not the goal's figure)\n",
                     cams.size(), ff.perFrameMsTogether, cpu * 1000 / double(decoded) / ff.perFrameMsTogether);
        if (pacedMs > 0)
            std::fprintf(
                report,
                "    ffmpeg reading the streams at %d frames a second (-re), all at once, as the client is fed "
                "them: %.2f ms a frame, client / that = %.2f (not the goal's figure)\n",
                kFps, pacedMs, cpu * 1000 / double(decoded) / pacedMs);
        else if (!pacedError.empty())
            std::fprintf(report, "    ffmpeg at the cameras' pace failed: %s\n", pacedError.c_str());
    } else if (opt.ffmpeg) {
        std::fprintf(report, "  ffmpeg -threads 1 failed: %s\n", ff.error.c_str());
    }
    std::fprintf(report, "per picture, each step alone on one thread (pane %dx%d):\n", paneSize.width(),
                 paneSize.height());
    std::fprintf(report,
                 "  decode %.2f ms, to the pane's size in RGB32 %.3f ms (goal <= %.1f ms; the hand-written sampler it "
                 "replaced %.3f ms) | GUI: draw %.3f ms into the backing store's format (%d)\n",
                 steps.decodeMs, steps.convertMs, goals.convertMs, steps.oldConvertMs, steps.drawMs, int(storeFormat));
    std::fprintf(report, "  GUI: a whole pane repainted %.3f ms\n", repaintMs);
    if (decoded > 0 && opt.steps) {
        // The workers' time per frame less what decoding and the pictures cost alone: the hand-over,
        // the loop and what running side by side adds.
        const double perFrame = 1000 / double(decoded);
        const double convertPerFrame = steps.convertMs * double(sent) / double(decoded);
        std::fprintf(report,
                     "where a decoded frame's time goes, ms: video workers %.2f (decode alone %.2f, the pane's "
                     "picture alone %.3f a frame, the rest %.2f: hand-over, loop, side-by-side costs), GUI thread "
                     "%.2f, other threads %.2f\n",
                     workers * perFrame, steps.decodeMs, convertPerFrame,
                     workers * perFrame - steps.decodeMs - convertPerFrame, gui * perFrame,
                     (cpu - workers - gui) * perFrame);
    }
    const bool decodedOk = fed > 0 && decoded == fed;
    const bool paintOk = sent > 0 && painted == sent && otherPaints == 0;
    const bool cpuOk = ratio > 0 && ratio <= goals.ratio;
    const bool guiOk = painted > 0 && gui * 1000 / painted <= goals.guiMs;
    const bool convertOk = steps.convertMs > 0 && steps.convertMs <= goals.convertMs;
    const bool idleOk = opt.idleSeconds == 0 || (idlePaintCount == 0 && idleGui < 0.005 * opt.idleSeconds);
    if (!verdict.measured)
        std::fprintf(report, "RUN NOT JUDGED: %s; its figures measure nothing\n", verdict.why.c_str());
    std::fprintf(report,
                 "goals (%s): decoded %s, painted (panes alone) %s, CPU %s, GUI per picture %s, pane picture %s, "
                 "idle page %s\n",
                 goals.what, benchrun::GoalText(verdict, decodedOk).c_str(),
                 benchrun::GoalText(verdict, paintOk).c_str(),
                 ratio <= 0 ? "not measured" : benchrun::GoalText(verdict, cpuOk).c_str(),
                 benchrun::GoalText(verdict, guiOk).c_str(),
                 opt.steps ? benchrun::GoalText(verdict, convertOk).c_str() : "not measured",
                 benchrun::GoalText(verdict, idleOk).c_str());
    if (paints == 0) std::fprintf(report, "no pane was painted: this platform does not paint shown widgets\n");
    std::fflush(report);
    return verdict.measured ? 0 : 3;
}
