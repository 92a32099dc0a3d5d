// The client benchmarks' reference runs, thread times and run verdict.
#include "benchrun.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace benchrun {

namespace {

double Seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
}

// /proc/.../schedstat: nanoseconds on a processor, nanoseconds waiting in a run queue, slices.
bool ReadSchedstat(const std::string& path, SchedTimes* out) {
    std::ifstream f(path);
    unsigned long long run = 0, wait = 0;
    if (!(f >> run >> wait)) return false;
    out->run = double(run) * 1e-9;
    out->wait = double(wait) * 1e-9;
    return true;
}

std::string ReadText(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The frame count of ffmpeg's last progress line ("frame=  600 ..."), -1 when there is none.
long FramesOf(const std::string& log) {
    const size_t at = log.rfind("frame=");
    return at == std::string::npos ? -1 : std::atol(log.c_str() + at + 6);
}

}  // namespace

std::map<int, SchedTimes> ThreadTimes() {
    std::map<int, SchedTimes> out;
    DIR* dir = opendir("/proc/self/task");
    if (!dir) return out;
    while (dirent* e = readdir(dir)) {
        const int tid = std::atoi(e->d_name);
        if (tid <= 0) continue;
        SchedTimes t;
        if (ReadSchedstat(std::string("/proc/self/task/") + e->d_name + "/schedstat", &t)) out[tid] = t;
    }
    closedir(dir);
    return out;
}

SchedTimes Since(const std::map<int, SchedTimes>& then, const std::map<int, SchedTimes>& now) {
    SchedTimes sum;
    for (const auto& t : now) {
        const auto before = then.find(t.first);
        sum.run += t.second.run - (before == then.end() ? 0 : before->second.run);
        sum.wait += t.second.wait - (before == then.end() ? 0 : before->second.wait);
    }
    return sum;
}

CpuTimes AllowedCpuTimes() {
    CpuTimes t;
    cpu_set_t set;
    CPU_ZERO(&set);
    const bool masked = sched_getaffinity(0, sizeof set, &set) == 0;
    const double tick = 1.0 / double(sysconf(_SC_CLK_TCK));
    std::ifstream f("/proc/stat");
    std::string line;
    while (std::getline(f, line)) {
        // "cpuN user nice system idle iowait irq softirq steal ...", in clock ticks.
        if (line.compare(0, 3, "cpu") != 0 || line.size() < 4 || line[3] < '0' || line[3] > '9') continue;
        std::istringstream in(line.substr(3));
        int n = -1;
        unsigned long long v[8] = {0};
        in >> n;
        for (unsigned long long& x : v) in >> x;
        if (n < 0 || n >= CPU_SETSIZE || (masked && !CPU_ISSET(static_cast<size_t>(n), &set))) continue;
        const double busy = double(v[0] + v[1] + v[2] + v[5] + v[6] + v[7]);
        t.busy += busy * tick;
        t.total += (busy + double(v[3] + v[4])) * tick;
    }
    return t;
}

double ProcessCpuOf(int pid) {
    const std::string stat = ReadText("/proc/" + std::to_string(pid) + "/stat");
    // The command name may hold spaces: the fields are counted after its closing parenthesis.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream in(stat.substr(close + 1));
    // Fields 3 to 13 (state ... cmajflt), then utime and stime, in clock ticks.
    std::string field;
    for (int i = 3; i <= 13; ++i)
        if (!(in >> field)) return 0;
    unsigned long long utime = 0, stime = 0;
    if (!(in >> utime >> stime)) return 0;
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

double OthersShare(const CpuTimes& then, const CpuTimes& now, double ownCpu) {
    const double total = now.total - then.total;
    if (total <= 0) return 0;
    return std::max(0.0, (now.busy - then.busy - ownCpu) / total);
}

double LoadAverage() {
    return std::atof(ReadText("/proc/loadavg").c_str());
}

int OnlineProcessors() {
    return int(sysconf(_SC_NPROCESSORS_ONLN));
}

int AllowedProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return OnlineProcessors();
    return CPU_COUNT(&set);
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

ChildRun RunChild(const std::vector<std::string>& args, const std::string& errFile) {
    ChildRun run;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return run;
    if (pid == 0) {
        const int devnull = open("/dev/null", O_RDWR);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (devnull >= 0) {
            dup2(devnull, 0);
            dup2(devnull, 1);
        }
        if (err >= 0) dup2(err, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // Its run-queue wait is read while it is a zombie, before it is reaped.
    siginfo_t info{};
    if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) == 0)
        ReadSchedstat("/proc/" + std::to_string(pid) + "/schedstat", &run.sched);
    int status = 0;
    rusage ru{};
    if (wait4(pid, &status, 0, &ru) != pid) return run;
    run.cpu = Seconds(ru.ru_utime) + Seconds(ru.ru_stime);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

Reference DecodeReference(const std::string& ffmpeg, const std::vector<Stream>& streams, long headFrames,
                          const std::string& scratch) {
    Reference ref;
    auto decode = [&](const std::string& file, ChildRun* out) {
        const std::string log = scratch + "/ffmpeg.log";
        *out = RunChild(
            {ffmpeg, "-hide_banner", "-nostdin", "-threads", "1", "-f", "h264", "-i", file, "-f", "null", "-"}, log);
        const long frames = FramesOf(ReadText(log));
        if (out->exitCode != 0 || frames < 0) {
            ref.error = "ffmpeg failed on " + file + ": " + ReadText(log);
            return -1L;
        }
        return frames;
    };
    double decodeCpu = 0, ownCpu = 0;
    long decodeFrames = 0;
    std::vector<double> heads;
    const CpuTimes cpus0 = AllowedCpuTimes();
    for (const Stream& s : streams) {
        ChildRun whole, head;
        const long n = decode(s.whole, &whole);
        const long h = n < 0 ? -1 : decode(s.head, &head);
        if (n < 0 || h < 0) return ref;
        if (n <= h) {
            ref.error = "a stream of " + std::to_string(n) + " frames is no longer than its head";
            return ref;
        }
        ref.cpu += whole.cpu;
        ref.frames += n;
        ref.sched.run += whole.sched.run;
        ref.sched.wait += whole.sched.wait;
        decodeCpu += whole.cpu - head.cpu;
        decodeFrames += n - h;
        heads.push_back(head.cpu);
        ownCpu += whole.cpu + head.cpu;
    }
    ref.othersShare = OthersShare(cpus0, AllowedCpuTimes(), ownCpu);
    if (decodeFrames <= 0 || decodeCpu <= 0) {
        ref.error = "no frames decoded by the reference";
        return ref;
    }
    ref.perFrameMs = decodeCpu * 1000 / double(decodeFrames);
    ref.startupSeconds = Median(heads) - double(headFrames) * ref.perFrameMs / 1000;
    ref.ok = true;
    return ref;
}

Verdict Judge(const Conditions& c) {
    Verdict v;
    char why[256];
    if (c.measuredSeconds < c.minSeconds) {
        std::snprintf(why, sizeof why, "the run was too short to measure: %.1f s measured, at least %.0f s needed",
                      c.measuredSeconds, c.minSeconds);
        v.why = why;
    } else if (c.processors > 0 && c.loadBefore > double(c.processors)) {
        std::snprintf(why, sizeof why, "the machine was too loaded to measure: load average %.1f on %d processors",
                      c.loadBefore, c.processors);
        v.why = why;
    } else if (c.clientOthersShare > c.maxOthersShare || c.referenceOthersShare > c.maxOthersShare) {
        std::snprintf(why, sizeof why,
                      "the machine was too loaded to measure: other processes took %.0f %% of the processors while "
                      "the client ran, %.0f %% while ffmpeg ran (at most %.0f %%)",
                      100 * c.clientOthersShare, 100 * c.referenceOthersShare, 100 * c.maxOthersShare);
        v.why = why;
    }
    v.measured = v.why.empty();
    return v;
}

std::string GoalText(const Verdict& v, bool met) {
    if (!v.measured) return "not judged";
    return met ? "met" : "MISSED";
}

}  // namespace benchrun
