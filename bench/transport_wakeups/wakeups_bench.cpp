// How often the client wakes, and what it spends outside the video workers, per camera: simulated
// cameras (child processes) connect through the real transport, device link and camera sessions;
// first every camera idles connected, then every camera streams 1080p H.264 at 20 fps with sound,
// its pictures made at the size of a pane of the nine-camera page.
// In each window the program sums the voluntary and involuntary context switches of its threads
// (/proc/self/task/*/status) and its processor time, without that of the live video workers.
//   wakeups_bench [--cameras 1,4,9,16] [--seconds N] [--idle-seconds N]
// Several counts run one after another, each in a process of its own. Everything runs in a
// private network namespace: started outside one, the program runs itself again through
// tests/netns/netns-run. Run it from a release build.
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTimer>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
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
#include "initstring.h"
#include "jqp2p_api.h"
#include "qbrqcamera.h"

// The live video worker of a session, for its processor time.
class QBRQCameraTestPeer {
public:
    static pthread_t Worker(QBRQCamera& c) { return c.m_PlayVideoThreadHandle; }
};

namespace {

using Clock = std::chrono::steady_clock;
const int kFps = 20;
// A pane of the nine-camera page at the window's default size.
const int kPaneWidth = 363, kPaneHeight = 204;
const char* kServers = "10.77.0.1,10.77.0.1,10.77.0.1,";

double Seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
}

double SelfCpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return Seconds(u.ru_utime) + Seconds(u.ru_stime);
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

// A child with its output in a log file; the argument vector is built before the fork.
pid_t Spawn(const std::vector<std::string>& args, const std::string& log) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Nothing for a pid of 0 or less (a start that failed): waitpid would take any child, kill() the
// whole group or every process this user may signal.
void Reap(pid_t pid, std::chrono::milliseconds limit) {
    if (pid <= 0) return;
    const auto end = Clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || r < 0) return;
        if (Clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool WaitForLine(const std::string& log, const std::string& text, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (ReadAll(log).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

double ThreadCpu(pthread_t t) {
    clockid_t id;
    timespec ts{};
    if (t == 0 || pthread_getcpuclockid(t, &id) != 0 || clock_gettime(id, &ts) != 0) return 0;
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// One thread's name, its context switches so far (voluntary: it waited;
// involuntary: it was preempted, which a busy machine adds to) and its
// processor time in clock ticks.
struct TaskCount {
    std::string name;
    long voluntary = 0, involuntary = 0;
    long cpuTicks = 0;
};

std::map<int, TaskCount> SampleTasks() {
    std::map<int, TaskCount> out;
    DIR* d = opendir("/proc/self/task");
    if (!d) return out;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream f(std::string("/proc/self/task/") + e->d_name + "/status");
        TaskCount c;
        std::string line;
        while (std::getline(f, line)) {
            if (line.rfind("Name:", 0) == 0) {
                c.name = line.substr(line.find_first_not_of(" \t", 5));
            } else if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
                c.voluntary = std::atol(line.c_str() + line.find(':') + 1);
            } else if (line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
                c.involuntary = std::atol(line.c_str() + line.find(':') + 1);
            }
        }
        // utime and stime: fields 14 and 15, after the name in parentheses
        const std::string stat = ReadAll(std::string("/proc/self/task/") + e->d_name + "/stat");
        const size_t close = stat.rfind(')');
        if (close != std::string::npos) {
            std::istringstream f2(stat.substr(close + 2));
            std::string field;
            for (int i = 3; i <= 15 && f2 >> field; ++i) {
                if (i == 14 || i == 15) c.cpuTicks += std::atol(field.c_str());
            }
        }
        out[std::atoi(e->d_name)] = c;
    }
    closedir(d);
    return out;
}

// Threads named by the transport (xpt-), the link (jq-) or the camera session (brq-) count apart;
// the GUI thread as "main"; the rest (Qt's, the sound system's) together.
std::string Group(int tid, const std::string& name) {
    if (tid == getpid()) return "main";
    for (const char* prefix : {"xpt-", "jq-", "brq-"})
        if (name.rfind(prefix, 0) == 0) return name;
    return "other";
}

struct Window {
    double seconds = 0;
    std::map<std::string, long> voluntaryByGroup, involuntaryByGroup, cpuTicksByGroup;
    long voluntary = 0, involuntary = 0;
    double cpu = 0, videoCpu = 0;
};

// Serves the event loop for ms without waking for anything else.
void RunEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double VideoWorkersCpu(const std::vector<QBRQCamera*>& sessions) {
    double s = 0;
    for (QBRQCamera* c : sessions) s += ThreadCpu(QBRQCameraTestPeer::Worker(*c));
    return s;
}

Window Measure(const std::vector<QBRQCamera*>& sessions, int ms) {
    const auto t0 = SampleTasks();
    const double cpu0 = SelfCpu(), video0 = VideoWorkersCpu(sessions);
    const auto c0 = Clock::now();
    RunEvents(ms);
    Window w;
    w.seconds = std::chrono::duration<double>(Clock::now() - c0).count();
    w.cpu = SelfCpu() - cpu0;
    w.videoCpu = VideoWorkersCpu(sessions) - video0;
    for (const auto& kv : SampleTasks()) {
        auto before = t0.find(kv.first);
        const TaskCount b = before == t0.end() ? TaskCount{} : before->second;
        const long v = kv.second.voluntary - b.voluntary, i = kv.second.involuntary - b.involuntary;
        w.voluntaryByGroup[Group(kv.first, kv.second.name)] += v;
        w.involuntaryByGroup[Group(kv.first, kv.second.name)] += i;
        w.cpuTicksByGroup[Group(kv.first, kv.second.name)] += kv.second.cpuTicks - b.cpuTicks;
        w.voluntary += v;
        w.involuntary += i;
    }
    return w;
}

void Print(const char* what, const Window& w, int cameras) {
    const double all = double(w.voluntary + w.involuntary);
    const double outside = w.cpu - w.videoCpu;
    std::printf(
        "  %-9s %5.1f s  wake-ups %7.1f /s per camera (%6.1f voluntary, %6.1f involuntary)  CPU outside "
        "the video workers %5.1f %% of the client's, %5.1f %% of a core (video workers %5.1f %% of a core)\n",
        what, w.seconds, all / w.seconds / cameras, double(w.voluntary) / w.seconds / cameras,
        double(w.involuntary) / w.seconds / cameras, w.cpu > 0 ? 100.0 * outside / w.cpu : 0.0,
        100.0 * outside / w.seconds, 100.0 * w.videoCpu / w.seconds);
    const double tick = double(sysconf(_SC_CLK_TCK));
    std::string line = "            per camera by thread (voluntary + involuntary wake-ups /s, % of a core):";
    for (const auto& kv : w.voluntaryByGroup) {
        auto value = [&](const std::map<std::string, long>& m) {
            const auto it = m.find(kv.first);
            return it == m.end() ? 0.0 : double(it->second) / w.seconds / cameras;
        };
        char item[112];
        std::snprintf(item, sizeof item, " %s %.0f+%.0f %.1f%%", kv.first.c_str(), value(w.voluntaryByGroup),
                      value(w.involuntaryByGroup), 100.0 * value(w.cpuTicksByGroup) / tick);
        line += item;
    }
    std::printf("%s\n", line.c_str());
}

int Usage() {
    std::fprintf(stderr, "usage: wakeups_bench [--cameras 1,4,9,16] [--seconds N] [--idle-seconds N]\n");
    return 2;
}

std::vector<int> ParseCounts(const std::string& v) {
    std::vector<int> out;
    std::stringstream s(v);
    std::string item;
    while (std::getline(s, item, ',')) out.push_back(std::atoi(item.c_str()));
    return out;
}

// One count of cameras in this process.
int RunOne(int argc, char** argv, int cameras, int seconds, int idleSeconds) {
    char dirName[] = "/tmp/wakeups.XXXXXX";
    if (!mkdtemp(dirName)) return 1;
    const std::string dir = dirName;
    std::ofstream(dir + "/key") << "wakeupskey" << getpid() << "\n";
    const std::string password = "pw" + std::to_string(unsigned(getpid()) * 2654435761u);
    std::ofstream(dir + "/pwd") << password << "\n";
    const std::string loadBefore = LoadAverage();
    // 1080p with noise at a capped 4 Mbit/s, made by the first run.
    benchclip::Recipe recipe;
    recipe.noise = true;
    recipe.capped = true;
    std::string error;
    const std::string clip =
        benchclip::Cached(JQ_WAKEUPS_FFMPEG, recipe, "/tmp/wakeups_bench-" + std::to_string(getuid()), &error);
    if (clip.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    // Servers, then the cameras, before this process starts any thread.
    std::vector<pid_t> children;
    const std::string life = std::to_string(idleSeconds + seconds + 120);
    const pid_t servers = Spawn(
        {JQ_WAKEUPS_SERVERS, "--addr", "10.77.0.1", "--mode", "punch", "--key-file", dir + "/key", "--seconds", life},
        dir + "/servers.log");
    if (!WaitForLine(dir + "/servers.log", "servers", std::chrono::seconds(10))) {
        std::fprintf(stderr, "the fake servers did not start\n");
        if (servers > 0) kill(servers, SIGTERM);
        Reap(servers, std::chrono::seconds(5));
        return 1;
    }
    std::vector<std::string> dids;
    for (int i = 0; i < cameras; ++i) {
        char did[32];
        std::snprintf(did, sizeof did, "WAKE-%06d-BENCH", i + 1);
        dids.push_back(did);
        const std::string n = std::to_string(i);
        children.push_back(Spawn(
            {JQ_WAKEUPS_CAMERA, "--did", did, "--servers", kServers, "--clip", clip, "--fps", std::to_string(kFps),
             "--key-file", dir + "/key", "--password-file", dir + "/pwd", "--seconds", life},
            dir + "/camera" + n + ".log"));
    }
    for (int i = 0; i < cameras; ++i) {
        if (!WaitForLine(dir + "/camera" + std::to_string(i) + ".log", "listening", std::chrono::seconds(10)))
            std::fprintf(stderr, "camera %d did not start\n", i);
    }

    qputenv("QT_LOGGING_RULES", "*.debug=false;qt.multimedia*=false");
    auto* app = new QCoreApplication(argc, argv);
    JQP2P_INIT_ENTRY entry{};
    std::strncpy(entry.szDidPrefix, "WAKE", sizeof entry.szDidPrefix - 1);
    const std::string init = jqtest::EncodeServerString(kServers);
    std::strncpy(entry.szInitString, init.c_str(), sizeof entry.szInitString - 1);
    JQP2P_Initialize(&entry, 1);

    std::vector<QBRQCamera*> sessions;
    std::atomic<long> pictures{0};
    for (int i = 0; i < cameras; ++i) {
        auto* cam = new QBRQCamera(QString::fromStdString(dids[size_t(i)]), "admin", QString::fromStdString(password));
        QObject::connect(
            cam, &QBRQCamera::signal_ReceiveOneQImageNotify, cam,
            [&pictures](QString, const QImage&, int) { ++pictures; }, Qt::DirectConnection);
        // As a pane of the nine-camera page would ask.
        cam->AskForLivePictures(cam, QSize(kPaneWidth, kPaneHeight));
        sessions.push_back(cam);
        cam->ConnectToDevice();
    }
    const auto connectStart = Clock::now();
    auto connected = [&] {
        int n = 0;
        for (QBRQCamera* c : sessions) n += c->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED;
        return n;
    };
    while (connected() < cameras && Clock::now() - connectStart < std::chrono::seconds(60)) RunEvents(20);
    const int up = connected();
    std::printf("%d cameras (%d connected after %.1f s), load before %s\n", cameras, up,
                std::chrono::duration<double>(Clock::now() - connectStart).count(), loadBefore.c_str());
    RunEvents(2000);  // the answers to the connect's requests
    const Window idle = Measure(sessions, idleSeconds * 1000);

    int video = 0, sound = 0;
    for (QBRQCamera* c : sessions) {
        video += c->StartVideo() == 1;
        sound += c->StartAudio() == 1;
    }
    RunEvents(3000);  // streams running, rings and windows settled
    const long pictures0 = pictures;
    const Window stream = Measure(sessions, seconds * 1000);
    const long shown = pictures - pictures0;

    std::printf("  streaming: video started on %d, sound on %d; %.1f pictures a second a camera; load after %s\n",
                video, sound, double(shown) / stream.seconds / cameras, LoadAverage().c_str());
    Print("idle", idle, cameras);
    Print("streaming", stream, cameras);
    std::fflush(stdout);

    for (QBRQCamera* c : sessions) {
        c->StopAudio();
        c->StopVideo();
        c->DisconnectToDevice();
        delete c;
    }
    JQP2P_DeInitialize();
    delete app;
    for (pid_t p : children)
        if (p > 0) kill(p, SIGTERM);
    for (pid_t p : children) Reap(p, std::chrono::seconds(10));
    if (servers > 0) kill(servers, SIGTERM);
    Reap(servers, std::chrono::seconds(5));
    for (const char* f : {"key", "pwd", "servers.log"}) unlink((dir + "/" + f).c_str());
    for (int i = 0; i < cameras; ++i) unlink((dir + "/camera" + std::to_string(i) + ".log").c_str());
    rmdir(dir.c_str());
    return up == cameras ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts{1, 4, 9, 16};
    int seconds = 10, idleSeconds = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string v = argv[++i];
        if (a == "--cameras")
            counts = ParseCounts(v);
        else if (a == "--seconds")
            seconds = std::atoi(v.c_str());
        else if (a == "--idle-seconds")
            idleSeconds = std::atoi(v.c_str());
        else
            return Usage();
    }
    if (counts.empty() || seconds < 1 || seconds > 3600 || idleSeconds < 1 || idleSeconds > 3600) return Usage();
    for (int n : counts)
        if (n < 1 || n > 16) return Usage();

    char self[4096] = {0};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return 1;
    if (!benchrun::EnterPrivateNetns(argc, argv, JQ_WAKEUPS_NETNS_RUN)) return 1;
    signal(SIGPIPE, SIG_IGN);
    if (counts.size() == 1) return RunOne(argc, argv, counts[0], seconds, idleSeconds);

    // One process per count: each starts with no thread and no session of an earlier run.
    int rc = 0;
    for (int n : counts) {
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string c = std::to_string(n), s = std::to_string(seconds), i = std::to_string(idleSeconds);
            execl(self, self, "--cameras", c.c_str(), "--seconds", s.c_str(), "--idle-seconds", i.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        // A fork that failed ran nothing: waitpid(-1) would wait for any child, and a status never
        // filled in reads as a success.
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) rc = 3;
    }
    return rc;
}
