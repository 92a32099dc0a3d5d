// Nine (up to sixteen) simulated cameras, each H.264 at 20 fps (1080p and about 4 Mbit/s by
// default), through the real transport, device link and camera sessions (decoding, and pictures
// at a pane's size for a receiver that asks, no window): frames sent, fed, decoded, pictures
// made, reconnects, the client's processor time and peak memory, and the processor time
// `ffmpeg -threads 1` needs to decode the same frames, compared per decoded frame. With
// --video mjpeg the cameras send JPEG pictures instead (no ffmpeg reference: the client decodes
// only the pictures it shows); --record N has the first N sessions record while they stream;
// --noise no leaves the grain out of the H.264 clip (a 2160p clip with it has key frames beyond
// the largest frame the device link takes).
//
// Both sides leave their start-up out: the client's time and frames are counted from the moment
// every camera streams (the connects and the starts of video come before), ffmpeg's from the
// difference between decoding each whole stream and its first two seconds alone. A run shorter
// than 10 s, or on a machine so busy that other processes took a tenth of its processors (the
// cameras' and servers' own time left out), says so and judges no goal; so does one in which
// fewer than 99 % of the frames sent were decoded. Such runs exit with 3.
//
// The cameras and the fake servers are child processes, so this process's own time is the
// client's alone. Everything runs in a private network namespace: started outside one, the
// program runs itself again through tests/netns/netns-run.
//   taskset -c 0-3 ninecam_bench [--seconds N] [--cameras 1-16] [--clip WxH] [--pane WxH|none] [--mode lan|punch]
//                                [--video h264|mjpeg] [--record N] [--noise yes|no]
// Run it from a release build, pinned to a few processors of a quiet machine. A clip of another
// size, and every JPEG clip, is made by ffmpeg once and kept in <temp>/ninecam_bench-<uid>.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QString>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>
#include <time.h>

#include "benchclip.h"
#include "benchrun.h"
#include "brqallocatorbounds.h"
#include "brqdirectonly.h"
#include "h264split.h"
#include "initstring.h"
#include "jpegsplit.h"
#include "jqp2p_api.h"
#include "qbrqcamera.h"

namespace {

using Clock = std::chrono::steady_clock;
const int kFps = 20;
const char* kServers = "10.77.0.1,10.77.0.1,10.77.0.1,";

double Seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
}

double SelfCpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return Seconds(u.ru_utime) + Seconds(u.ru_stime);
}

long PeakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

std::string ReadAll(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string LoadAverage() {
    std::string l = ReadAll("/proc/loadavg");
    return l.substr(0, l.find(' ', l.find(' ', l.find(' ') + 1) + 1));
}

std::map<std::string, long> ReadStats(const std::string& path) {
    std::map<std::string, long> out;
    std::ifstream f(path);
    std::string key;
    long value = 0;
    while (f >> key >> value) out[key] = value;
    return out;
}

double ThreadCpu(pthread_t t) {
    clockid_t id;
    timespec ts{};
    if (t == 0 || pthread_getcpuclockid(t, &id) != 0 || clock_gettime(id, &ts) != 0) return 0;
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

struct Counters {
    std::atomic<long> fed{0}, pictures{0}, connects{0};
};

int Usage() {
    std::fprintf(stderr,
                 "usage: ninecam_bench [--seconds N] [--cameras 1-16] [--clip WxH] [--pane WxH|none] "
                 "[--mode lan|punch] [--video h264|mjpeg] [--record N] [--noise yes|no]\n");
    return 2;
}

// The cameras' clip (10 s at 20 fps, a key frame every 2 s, noise to keep the bit rate up and the
// rate capped, unless left out), or JPEG pictures of any size, kept for the next run.
std::string MakeClip(int w, int h, bool jpeg, bool noise) {
    benchclip::Recipe recipe;
    recipe.width = w;
    recipe.height = h;
    recipe.jpeg = jpeg;
    recipe.noise = !jpeg && noise;
    recipe.capped = !jpeg && noise;
    std::string error;
    const std::string clip =
        benchclip::Cached(JQ_NINECAM_FFMPEG, recipe, "/tmp/ninecam_bench-" + std::to_string(getuid()), &error);
    if (clip.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    return clip;
}

// The files and bytes of every recording under dir.
std::pair<long, double> Recorded(const std::string& dir) {
    long files = 0;
    double bytes = 0;
    for (QDirIterator it(QString::fromStdString(dir), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        it.next();
        ++files;
        bytes += double(it.fileInfo().size());
    }
    return {files, bytes};
}

}  // namespace

// The live video worker of a session (decoding and pictures), for its processor time.
class QBRQCameraTestPeer {
public:
    static pthread_t Worker(QBRQCamera& c) { return c.m_PlayVideoThreadHandle; }
    static BRQDecodeStats Stats(QBRQCamera& c) { return c.m_liveVideoLoop.Stats(); }
};

int main(int argc, char** argv) {
    // As the program does, before any thread.
    brq::BoundTheAllocator();
    int seconds = 30, cameras = 9, clipW = 1920, clipH = 1080;
    // A pane of the 3x3 grid in the default window asks for its pictures at about this size.
    QSize pane(426, 240);
    std::string mode = "punch", video = "h264", noise = "yes";
    int recording = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string v = argv[++i];
        if (a == "--seconds")
            seconds = std::atoi(v.c_str());
        else if (a == "--cameras")
            cameras = std::atoi(v.c_str());
        else if (a == "--clip") {
            if (std::sscanf(v.c_str(), "%dx%d", &clipW, &clipH) != 2) return Usage();
        } else if (a == "--pane") {
            int w = 0, h = 0;
            if (v == "none")
                pane = QSize();
            else if (std::sscanf(v.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0)
                pane = QSize(w, h);
            else
                return Usage();
        } else if (a == "--mode")
            mode = v;
        else if (a == "--video")
            video = v;
        else if (a == "--record")
            recording = std::atoi(v.c_str());
        else if (a == "--noise")
            noise = v;
        else
            return Usage();
    }
    if (seconds < 1 || seconds > 3600 || cameras < 1 || cameras > 16 || (mode != "lan" && mode != "punch") ||
        (video != "h264" && video != "mjpeg") || (noise != "yes" && noise != "no") || recording < 0 ||
        recording > cameras || clipW < 64 || clipH < 64 || clipW > 4096 || clipH > 2304 || clipW % 2 || clipH % 2)
        return Usage();
    const bool mjpeg = video == "mjpeg";

    if (!benchrun::EnterPrivateNetns(argc, argv, JQ_NINECAM_NETNS_RUN)) return 1;
    signal(SIGPIPE, SIG_IGN);

    const std::string clipPath = MakeClip(clipW, clipH, mjpeg, noise == "yes");
    const std::vector<jqtest::Bytes> units = mjpeg ? jqtest::SplitJpegPictures(jqtest::ReadFile(clipPath))
                                                   : jqtest::SplitAccessUnits(jqtest::ReadFile(clipPath));
    if (units.empty()) {
        std::fprintf(stderr, "no clip at %s\n", clipPath.c_str());
        return 1;
    }
    size_t clipBytes = 0;
    for (const auto& u : units) clipBytes += u.size();
    const double clipMbps = double(clipBytes) * 8.0 * kFps / double(units.size()) / 1e6;

    char dirName[] = "/tmp/ninecam.XXXXXX";
    if (!mkdtemp(dirName)) return 1;
    const std::string dir = dirName;
    {
        std::ofstream(dir + "/key") << "ninecamkey" << getpid() << "\n";
        std::ofstream(dir + "/pwd") << "pw" << std::hex << (unsigned(getpid()) * 2654435761u) << "\n";
    }
    const std::string password = [&] {
        std::string p;
        std::ifstream f(dir + "/pwd");
        std::getline(f, p);
        return p;
    }();
    const std::string loadBefore = LoadAverage();

    // Servers, then the cameras, all before this process starts any thread.
    std::vector<pid_t> children;
    const std::string life = std::to_string(seconds + 120);
    const pid_t servers = benchrun::StartLoggedChild(
        {JQ_NINECAM_SERVERS, "--addr", "10.77.0.1", "--mode", mode, "--key-file", dir + "/key", "--seconds", life},
        dir + "/servers.log");
    if (!benchrun::WaitForLine(dir + "/servers.log", "servers", 10000)) {
        std::fprintf(stderr, "the fake servers did not start: %s\n", ReadAll(dir + "/servers.log").c_str());
        // A start that failed left -1, which kill() takes for every process this user may signal.
        if (servers > 0) kill(servers, SIGTERM);
        benchrun::Reap(servers, 5000);
        return 1;
    }
    std::vector<std::string> dids;
    const long framesPerCamera = long(seconds) * kFps;
    for (int i = 0; i < cameras; ++i) {
        char did[32];
        std::snprintf(did, sizeof did, "NINE-%06d-BENCH", i + 1);
        dids.push_back(did);
        const std::string n = std::to_string(i);
        children.push_back(benchrun::StartLoggedChild(
            {JQ_NINECAM_CAMERA, "--did", did, "--servers", kServers, "--clip", clipPath, "--fps", std::to_string(kFps),
             "--frames", std::to_string(framesPerCamera), "--key-file", dir + "/key", "--password-file", dir + "/pwd",
             "--seconds", life, "--stats-file", dir + "/stats" + n},
            dir + "/camera" + n + ".log"));
    }
    for (int i = 0; i < cameras; ++i) {
        if (!benchrun::WaitForLine(dir + "/camera" + std::to_string(i) + ".log", "listening", 10000))
            std::fprintf(stderr, "camera %d did not start\n", i);
    }

    qputenv("QT_LOGGING_RULES", "*.debug=false");
    auto* app = new QCoreApplication(argc, argv);
    const double cpuStart = SelfCpu();
    JQP2P_INIT_ENTRY entry{};
    std::strncpy(entry.szDidPrefix, "NINE", sizeof entry.szDidPrefix - 1);
    const std::string init = jqtest::EncodeServerString(kServers);
    std::strncpy(entry.szInitString, init.c_str(), sizeof entry.szInitString - 1);
    JQP2P_Initialize(&entry, 1);

    std::vector<std::unique_ptr<Counters>> counts;
    std::vector<QBRQCamera*> sessions;
    std::vector<bool> started(size_t(cameras), false);
    for (int i = 0; i < cameras; ++i) {
        counts.emplace_back(new Counters);
        Counters* c = counts.back().get();
        auto* cam = new QBRQCamera(QString::fromStdString(dids[size_t(i)]), "admin", QString::fromStdString(password));
        brq::ConnectDirect(cam, &QBRQCamera::signal_ReceiveOneH264DataFrameNotify, cam,
                           [c](QString, const char*, int, int, int) { ++c->fed; });
        brq::ConnectDirect(cam, &QBRQCamera::signal_ReceiveOneMJPEGImageDataNotify, cam,
                           [c](QString, const char*, int, int) { ++c->fed; });
        if (pane.isValid()) cam->AskForLivePictures(c, pane);
        QObject::connect(
            cam, &QBRQCamera::signal_ReceiveOneQImageNotify, cam, [c](QString, const QImage&, int) { ++c->pictures; },
            Qt::DirectConnection);
        QObject::connect(
            cam, &QBRQCamera::signal_DeviceStatusChanged, cam,
            [c](QString, int s) {
                if (s == JQP2P_STATUS_CONNECTED) ++c->connects;
            },
            Qt::DirectConnection);
        sessions.push_back(cam);
        cam->ConnectToDevice();
    }

    // Each session starts its video once connected.
    const auto connectStart = Clock::now();
    int running = 0;
    while (running < cameras && Clock::now() - connectStart < std::chrono::seconds(30)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (int i = 0; i < cameras; ++i) {
            if (!started[size_t(i)] && sessions[size_t(i)]->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED &&
                sessions[size_t(i)]->StartVideo() == 1) {
                started[size_t(i)] = true;
                ++running;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const double connectSeconds = std::chrono::duration<double>(Clock::now() - connectStart).count();
    if (running < cameras) std::fprintf(stderr, "only %d of %d cameras streaming after 30 s\n", running, cameras);
    // The recordings run while every camera streams, a file each (no segment change).
    const std::string recordDir = dir + "/recordings";
    int recordsStarted = 0;
    if (recording > 0 && mkdir(recordDir.c_str(), 0700) == 0) {
        for (int i = 0; i < recording; ++i)
            if (sessions[size_t(i)]->StartRecord(QString::fromStdString(recordDir), 3600L * 1000) >= 0)
                ++recordsStarted;
    }

    // The cameras stop after their frames; the run ends once nothing has come for a second.
    // The measured part: from here, when every camera streams, to the last frame.
    const double load0 = benchrun::LoadAverage();
    const std::map<int, benchrun::SchedTimes> threads0 = benchrun::ThreadTimes();
    const benchrun::CpuTimes cpus0 = benchrun::AllowedCpuTimes();
    // The cameras and the servers run on the same processors: their time is no one else's.
    auto childrenCpu = [&] {
        double sum = benchrun::ProcessCpuOf(servers);
        for (pid_t p : children) sum += benchrun::ProcessCpuOf(p);
        return sum;
    };
    const double children0 = childrenCpu();
    std::vector<BRQDecodeStats> stats0;
    for (QBRQCamera* cam : sessions) stats0.push_back(QBRQCameraTestPeer::Stats(*cam));
    const double cpuStreamStart = SelfCpu();
    const auto streamStart = Clock::now();
    long lastFed = -1;
    auto lastChange = Clock::now();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        long fed = 0;
        for (const auto& c : counts) fed += c->fed;
        if (fed != lastFed) {
            lastFed = fed;
            lastChange = Clock::now();
        }
        const auto now = Clock::now();
        if (now - streamStart > std::chrono::seconds(seconds) && now - lastChange > std::chrono::milliseconds(1500))
            break;
        if (now - streamStart > std::chrono::seconds(seconds + 30)) break;
    }
    const double streamSeconds = std::chrono::duration<double>(lastChange - streamStart).count();
    const double cpuEnd = SelfCpu();
    const benchrun::SchedTimes clientSched = benchrun::Since(threads0, benchrun::ThreadTimes());
    const double othersShare =
        benchrun::OthersShare(cpus0, benchrun::AllowedCpuTimes(), cpuEnd - cpuStreamStart + childrenCpu() - children0);
    const long peakKb = PeakRssKb();
    double workersCpu = 0;
    for (QBRQCamera* cam : sessions) workersCpu += ThreadCpu(QBRQCameraTestPeer::Worker(*cam));
    const std::string loadAfter = LoadAverage();
    std::vector<BRQDecodeStats> stats;
    for (QBRQCamera* cam : sessions) stats.push_back(QBRQCameraTestPeer::Stats(*cam));

    for (int i = 0; i < recording; ++i) sessions[size_t(i)]->StopRecord();
    const std::pair<long, double> recorded = Recorded(recordDir);
    QDir(QString::fromStdString(recordDir)).removeRecursively();
    for (QBRQCamera* cam : sessions) {
        cam->StopVideo();
        cam->DisconnectToDevice();
        delete cam;
    }
    JQP2P_DeInitialize();
    delete app;

    for (pid_t p : children)
        if (p > 0) kill(p, SIGTERM);
    for (pid_t p : children) benchrun::Reap(p, 10000);
    if (servers > 0) kill(servers, SIGTERM);
    benchrun::Reap(servers, 5000);

    long sent = 0, fed = 0, decoded = 0, pictures = 0, reconnects = 0, restarts = 0, behind = 0;
    std::vector<long> fedBy;
    for (int i = 0; i < cameras; ++i) {
        const auto s = ReadStats(dir + "/stats" + std::to_string(i));
        const auto it = s.find("video_frames");
        sent += it == s.end() ? 0 : it->second;
        const auto st = s.find("live_restarts");
        if (st != s.end()) restarts += st->second;
        const Counters& c = *counts[size_t(i)];
        fed += c.fed;
        decoded += long(stats[size_t(i)].decoded);
        behind += long(stats[size_t(i)].skippedConversions + stats[size_t(i)].skippedNonReference);
        pictures += c.pictures;
        reconnects += std::max(0L, c.connects.load() - 1);
        fedBy.push_back(c.fed);
    }

    long decodedStreaming = 0;
    for (size_t i = 0; i < stats.size(); ++i) decodedStreaming += long(stats[i].decoded - stats0[i].decoded);

    // ffmpeg on the frames each session was fed (the clip looped to that count), and on their first
    // two seconds alone for its start-up. None for JPEG pictures: the client decodes only those it
    // shows, at the pane's size.
    const long kHead = 2 * kFps;
    std::vector<benchrun::Stream> streams;
    for (int i = 0; i < cameras && !mjpeg; ++i) {
        benchrun::Stream st;
        st.whole = dir + "/stream" + std::to_string(i) + ".h264";
        st.head = dir + "/head" + std::to_string(i) + ".h264";
        st.frames = fedBy[size_t(i)];
        for (const auto& [file, frames] :
             {std::make_pair(st.whole, st.frames), std::make_pair(st.head, std::min(kHead, st.frames))}) {
            std::ofstream f(file, std::ios::binary);
            for (long k = 0; k < frames; ++k) {
                const auto& u = units[size_t(k) % units.size()];
                f.write(reinterpret_cast<const char*>(u.data()), std::streamsize(u.size()));
            }
        }
        streams.push_back(st);
    }
    const benchrun::Reference ff =
        mjpeg ? benchrun::Reference{} : benchrun::DecodeReference(JQ_NINECAM_FFMPEG, streams, kHead, dir);
    for (const benchrun::Stream& st : streams) {
        unlink(st.whole.c_str());
        unlink(st.head.c_str());
    }

    const double clientCpu = cpuEnd - cpuStart;
    const double streamingCpu = cpuEnd - cpuStreamStart;
    // Per decoded frame: frames the client dropped must not make it look cheaper.
    const double clientMs = decodedStreaming > 0 ? streamingCpu * 1000 / double(decodedStreaming) : 0.0;
    const double ratio = ff.ok && clientMs > 0 ? clientMs / ff.perFrameMs : 0.0;
    const double decodedShare = sent > 0 ? double(decoded) / double(sent) : 0.0;

    benchrun::Conditions conditions;
    conditions.measuredSeconds = streamSeconds;
    conditions.loadBefore = load0;
    conditions.processors = benchrun::OnlineProcessors();
    conditions.clientOthersShare = othersShare;
    conditions.referenceOthersShare = ff.othersShare;
    benchrun::Verdict verdict = benchrun::Judge(conditions);
    if (verdict.measured && decodedShare < 0.99) {
        verdict.measured = false;
        char why[160];
        std::snprintf(why, sizeof why,
                      "only %.2f %% of the frames sent were decoded (at least 99 %% needed): the client fell behind",
                      100.0 * decodedShare);
        verdict.why = why;
    }

    std::printf("%d cameras, %dx%d %s at %d fps, clip %.2f Mbit/s, %d s a camera (mode %s), pictures %s\n", cameras,
                clipW, clipH, mjpeg ? "JPEG pictures" : "H.264", kFps, clipMbps, seconds, mode.c_str(),
                pane.isValid() ? qPrintable(QString("at %1x%2").arg(pane.width()).arg(pane.height())) : "none");
    if (recording > 0)
        std::printf("  recording on %d of %d sessions asked for: %ld files, %.1f MB\n", recordsStarted, recording,
                    recorded.first, recorded.second / 1e6);
    std::printf("  load before %s, after %s; %d processors on line, %d for this process\n", loadBefore.c_str(),
                loadAfter.c_str(), benchrun::OnlineProcessors(), benchrun::AllowedProcessors());
    std::printf("  all connected and streaming after %.2f s; streaming for %.2f s\n", connectSeconds, streamSeconds);
    std::printf("  frames sent by the cameras  %ld\n", sent);
    std::printf("  frames fed                  %ld (%ld dropped before the decoder: a ring emptied at a key frame)\n",
                fed, sent - fed);
    std::printf("  frames decoded              %ld (%.2f %% of sent; %ld pictures or frames skipped behind)\n", decoded,
                100.0 * decodedShare, behind);
    std::printf("  pictures made               %ld (%.1f a second a camera)\n", pictures,
                streamSeconds > 0 ? double(pictures) / streamSeconds / cameras : 0.0);
    std::printf("  reconnects                  %ld (stream restarts %ld)\n", reconnects, restarts);
    std::printf("  client CPU seconds          %.2f in all; %.2f while every camera streamed, for %ld frames decoded\n",
                clientCpu, streamingCpu, decodedStreaming);
    std::printf(
        "    other processes took %.1f %% of its processors (the cameras' and servers' own time left out); its "
        "threads waited %.1f %% of their time for one (load average %.2f at the start)\n",
        100 * othersShare, 100 * clientSched.WaitShare(), load0);
    if (ff.ok) {
        std::printf(
            "  ffmpeg -threads 1 CPU s     %.2f for the same %ld frames, %.3f s start-up each; others took %.1f %% "
            "of the processors meanwhile\n",
            ff.cpu, ff.frames, ff.startupSeconds, 100 * ff.othersShare);
        std::printf(
            "  per decoded frame, start-ups left out: client %.2f ms, ffmpeg %.2f ms: client / ffmpeg = %.2f (goal "
            "<= 1.2)\n",
            clientMs, ff.perFrameMs, ratio);
        std::printf(
            "    ffmpeg decoding the %zu streams at once on the same processors, as the client does: %.2f ms a frame, "
            "client / that = %.2f (not the goal's figure)\n",
            streams.size(), ff.perFrameMsTogether, clientMs / ff.perFrameMsTogether);
    } else if (mjpeg) {
        std::printf("  no ffmpeg reference for JPEG pictures: the client decodes only those it shows\n");
    } else {
        std::printf("  ffmpeg -threads 1 failed: %s\n", ff.error.c_str());
    }
    std::printf("  peak RSS                    %.1f MB\n", double(peakKb) / 1024.0);
    std::printf(
        "  client CPU: video workers (decoding, pictures) %.2f s, other threads (transport, link,\n"
        "              event loop, start-up) %.2f s\n",
        workersCpu, clientCpu - workersCpu);
    const bool noneDropped = sent > 0 && decoded == sent;
    const bool cpuOk = ratio > 0 && ratio <= 1.2;
    const bool rssOk = double(peakKb) / 1024.0 <= 450.0;
    if (!verdict.measured) std::printf("RUN NOT JUDGED: %s; its figures measure nothing\n", verdict.why.c_str());
    std::printf("goals: no frame dropped %s, CPU <= 1.2x ffmpeg per decoded frame %s, peak RSS <= 450 MB %s\n",
                benchrun::GoalText(verdict, noneDropped).c_str(),
                ratio <= 0 ? "not measured" : benchrun::GoalText(verdict, cpuOk).c_str(),
                benchrun::GoalText(verdict, rssOk).c_str());

    for (const char* f : {"key", "pwd", "servers.log", "ffmpeg.log"}) unlink((dir + "/" + f).c_str());
    for (int i = 0; i < cameras; ++i) {
        unlink((dir + "/stats" + std::to_string(i)).c_str());
        unlink((dir + "/camera" + std::to_string(i) + ".log").c_str());
    }
    rmdir(dir.c_str());
    return verdict.measured ? 0 : 3;
}
