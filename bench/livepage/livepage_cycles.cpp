// The live page's footprint through the client's history: the main window (offscreen) with up to
// nine simulated cameras (child processes) reached over the real transport and device link, each
// streaming H.264 (1080p by default) at 20 frames a second. It plays every camera with the page's
// play-all button, then N times stops all and plays all again as the button does, each round until
// every camera has decoded two seconds of frames, and prints the resident memory after each round
// beside what the allocator says of it (blocks in use, free memory its arenas keep, its arenas),
// then the last round's against the first play-all's (goal <= 1.15).
//
// The real link matters here: it runs several threads a camera for as long as the camera is
// connected, and how many threads allocate decides how the allocator spreads the streams' blocks.
// livepage_bench --cycles N runs this program; started outside a private network namespace it runs
// itself again through tests/netns/netns-run.
//   livepage_cycles --cycles N [--cameras 1-9] [--size WxH] [--clip WxH] [--clip-dir DIR] [--log]
//
// Threads: the GUI thread owns the window and takes every reading; the cameras and the fake servers
// are child processes.

#include <QApplication>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "benchrun.h"
#include "brqallocatorbounds.h"
#include "initstring.h"
#include "jqp2p_api.h"
#include "liveclip.h"
#include "livehost.h"
#include "mainwidget.h"
#include "multivideowidget.h"
#include "qbrqcamera.h"
#include "qformvideomanager.h"
#include "qkcameramanager.h"
#include "restree.h"
#include "simworld.h"

class QBRQCameraTestPeer {
public:
    static BRQDecodeStats Stats(QBRQCamera& c) { return c.m_liveVideoLoop.Stats(); }
};

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxPanes = 9;
constexpr double kGoal = 1.15;
const char* kServers = "10.77.0.1,10.77.0.1,10.77.0.1,";
const char* kPrefix = "CYCL";

struct Options {
    int cycles = 20;
    int cameras = kMaxPanes;
    int width = 1280;
    int height = 800;
    int clipWidth = 1920;
    int clipHeight = 1080;
    bool log = false;
    std::string clipDir;
};

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--cycles" && hasValue)
            o->cycles = std::atoi(argv[++i]);
        else if (a == "--cameras" && hasValue)
            o->cameras = std::atoi(argv[++i]);
        else if (a == "--size" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o->width, &o->height) != 2) return false;
        } else if (a == "--clip" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o->clipWidth, &o->clipHeight) != 2) return false;
        } else if (a == "--clip-dir" && hasValue)
            o->clipDir = argv[++i];
        else if (a == "--log")
            o->log = true;
        else
            return false;
    }
    return o->cycles >= 1 && o->cycles <= 1000 && o->cameras >= 1 && o->cameras <= kMaxPanes && o->width >= 320 &&
           o->height >= 240 && o->width <= 7680 && o->height <= 4320 && o->clipWidth >= 64 && o->clipHeight >= 64 &&
           o->clipWidth <= 4096 && o->clipHeight <= 2304 && o->clipWidth % 2 == 0 && o->clipHeight % 2 == 0;
}

// What the process holds and what the allocator says of it.
struct Memory {
    double rssMiB = 0;   // resident now (not the peak)
    double liveMiB = 0;  // blocks in use, in the arenas and mapped alone
    double heldMiB = 0;  // free memory the arenas keep from the system
    int arenas = 0;
};

Memory ReadMemory() {
    Memory m;
    long size = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    m.rssMiB = double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
#ifdef __GLIBC__
    const struct mallinfo2 mi = mallinfo2();
    m.liveMiB = double(mi.uordblks + mi.hblkhd) / (1024.0 * 1024.0);
    m.heldMiB = double(mi.fordblks) / (1024.0 * 1024.0);
    // malloc_info writes one <heap> element an arena.
    char* text = nullptr;
    size_t len = 0;
    if (FILE* f = open_memstream(&text, &len)) {
        malloc_info(0, f);
        std::fclose(f);
        for (const char* at = text; at != nullptr && (at = std::strstr(at, "<heap nr=")) != nullptr; ++at) ++m.arenas;
        std::free(text);
    }
#endif
    return m;
}

// Plays every camera with the page's play-all button, then `cycles` times stops all and plays all
// again with it; each round ends once every camera has decoded two seconds of frames (a key frame
// comes every two seconds). 0 when every round played every camera.
int RunCycles(const Options& opt, const std::vector<QBRQCamera*>& sessions, QFormVideoManager* page,
              MultiVideoWidget* grid, FILE* report) {
    const int cameras = int(sessions.size());
    auto playTwoSeconds = [&]() {
        std::vector<uint64_t> from;
        for (QBRQCamera* s : sessions) from.push_back(QBRQCameraTestPeer::Stats(*s).decoded);
        return QTest::qWaitFor(
            [&] {
                for (size_t i = 0; i < sessions.size(); ++i)
                    if (QBRQCameraTestPeer::Stats(*sessions[i]).decoded < from[i] + 2 * liveclip::kFps) return false;
                return true;
            },
            30000);
    };
    auto line = [&](const std::string& what, const Memory& m) {
        std::fprintf(report, "%s: RSS %.1f MiB (in use %.1f MiB, free in the arenas %.1f MiB, %d arenas)\n",
                     what.c_str(), m.rssMiB, m.liveMiB, m.heldMiB, m.arenas);
        std::fflush(report);
    };
    auto playAll = [&](const std::string& what) {
        page->slot_btnStartPlayAllVideoClicked();
        if (grid->GetCurrentPlayingWndNum() == cameras && playTwoSeconds()) return true;
        std::fprintf(report, "%s: play-all played %d of %d cameras, or they showed no pictures\n", what.c_str(),
                     grid->GetCurrentPlayingWndNum(), cameras);
        return false;
    };

    const auto started = Clock::now();
    if (!playAll("the first play-all")) return 1;
    const Memory first = ReadMemory();
    line("first play-all", first);
    std::vector<double> rss;
    for (int k = 1; k <= opt.cycles; ++k) {
        const std::string name = "cycle " + std::to_string(k);
        page->slot_btnStartPlayAllVideoClicked();
        if (!QTest::qWaitFor([&] { return grid->GetCurrentPlayingWndNum() == 0; }, 10000)) {
            std::fprintf(report, "%s: stop-all left %d panes playing\n", name.c_str(), grid->GetCurrentPlayingWndNum());
            return 1;
        }
        if (!playAll(name)) return 1;
        const Memory m = ReadMemory();
        rss.push_back(m.rssMiB);
        line(name, m);
    }
    const double ratio = rss.back() / first.rssMiB;
    std::fprintf(report, "%d cycles of %d cameras in %.0f s; the highest RSS after a cycle %.1f MiB\n", int(rss.size()),
                 cameras, std::chrono::duration<double>(Clock::now() - started).count(),
                 *std::max_element(rss.begin(), rss.end()));
    std::fprintf(report, "RSS after %d cycles / after the first: %.2f (goal <= %.2f) %s\n", int(rss.size()), ratio,
                 kGoal, ratio <= kGoal ? "met" : "MISSED");
    std::fflush(report);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // As the program does, before any thread.
    brq::BoundTheAllocator();
    Options opt;
    if (!ParseOptions(argc, argv, &opt)) {
        std::fprintf(stderr,
                     "usage: %s --cycles N [--cameras 1-9] [--size WxH] [--clip WxH] [--clip-dir DIR] [--log]\n",
                     argv[0]);
        return 2;
    }
    if (!benchrun::EnterPrivateNetns(argc, argv, JQ_NETNS_RUN)) return 1;
    signal(SIGPIPE, SIG_IGN);
    if (opt.clipDir.empty()) opt.clipDir = "/tmp/livepage_bench-" + std::to_string(getuid());
    std::string error;
    const std::string clip = liveclip::MakeClip(opt.clipDir, opt.clipWidth, opt.clipHeight, &error);
    if (clip.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<std::string> dids;
    for (int i = 0; i < opt.cameras; ++i) {
        char did[32];
        std::snprintf(did, sizeof did, "%s-%06d-BENCH", kPrefix, i + 1);
        dids.push_back(did);
    }
    // Servers first, then each camera, all before this process starts a thread.
    benchrun::SimWorld world(JQ_CYCLES_SERVERS, JQ_CYCLES_CAMERA);
    if (!world.Start("livepage_cycles", "10.77.0.1", &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<int> cameras;
    for (const std::string& did : dids) cameras.push_back(world.StartCamera(did, kServers, clip, liveclip::kFps));
    for (size_t i = 0; i < cameras.size(); ++i) {
        if (!world.WaitCamera(cameras[i], 10000)) {
            std::fprintf(stderr, "camera %zu did not start\n", i);
            return 1;
        }
    }

    FILE* report = livehost::TakeReport(opt.log);
    if (!livehost::PrepareOffscreen()) {
        std::fprintf(report, "cannot make the temporary data folder\n");
        return 1;
    }
    QApplication app(argc, argv);
    uitest::useResTree();

    // The link on the fake servers first: the registry's start then leaves it as it is.
    JQP2P_INIT_ENTRY entry{};
    std::strncpy(entry.szDidPrefix, kPrefix, sizeof entry.szDidPrefix - 1);
    const std::string init = jqtest::EncodeServerString(kServers);
    std::strncpy(entry.szInitString, init.c_str(), sizeof entry.szInitString - 1);
    JQP2P_Initialize(&entry, 1);

    QKCameraManager* registry = QKCameraManager::GetInstance();
    registry->m_nAppLanguageType = 1;
    std::vector<QBRQCamera*> sessions;
    for (int i = 0; i < opt.cameras; ++i) {
        CKCameraInfoObj info;
        info.m_strDID = QString::fromStdString(dids[size_t(i)]);
        info.m_strDeviceName = QString("Camera %1").arg(i + 1);
        info.m_strUserName = "admin";
        info.m_strPassword = QString::fromStdString(world.Password());
        if (!registry->InsertOneCameraInfo(info)) {
            std::fprintf(report, "cannot register %s\n", dids[size_t(i)].c_str());
            return 1;
        }
    }
    for (const std::string& did : dids) {
        QBRQCamera* session = registry->GetCameraControllerObjByID(QString::fromStdString(did));
        if (!session ||
            !QTest::qWaitFor([&] { return session->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED; }, 30000)) {
            std::fprintf(report, "%s did not connect\n", did.c_str());
            return 1;
        }
        sessions.push_back(session);
    }

    livehost::LivePage live = livehost::OpenLivePage(opt.width, opt.height, &error);
    if (live.page == nullptr) {
        std::fprintf(report, "%s\n", error.c_str());
        return 1;
    }
    MainWidget* window = live.window.get();
    QFormVideoManager* page = live.page;
    std::fprintf(report, "load average before the run: %s\n", benchrun::FirstLine("/proc/loadavg").c_str());
    std::fprintf(report, "processors: %d on line; window %dx%d, %d cameras over the real transport, clip %dx%d at %s\n",
                 benchrun::OnlineProcessors(), window->width(), window->height(), opt.cameras, opt.clipWidth,
                 opt.clipHeight, liveclip::BitRate(opt.clipWidth, opt.clipHeight).c_str());
    std::fflush(report);

    const int rc = RunCycles(opt, sessions, page, page->videoGrid(), report);
    window->StopAllVideoPlay();
    live.window.reset();
    registry->TearDownAtQuit();
    return rc;
}
