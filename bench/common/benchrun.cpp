// The client benchmarks' reference runs, thread times and run verdict.
#include "benchrun.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "netnsguard.h"

namespace benchrun {

namespace {

// Reads processor times from /proc and from the kernel's accounts of ended children, and derives
// the reference decoder's cost from them. DecodeReference takes a reading of the processors, runs
// ffmpeg children over whole streams and over their heads, subtracts one from the other, and takes
// a second reading to see what other processes used meanwhile. A child that was started has to go
// to FinishChild or Reap exactly once: that call collects its outcome and frees its process entry.
// Judge turns a benchmark's conditions into a verdict, and GoalText words it.
double Seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
}

// /proc/.../schedstat: nanoseconds on a processor, nanoseconds waiting in a run queue, slices.
bool ReadSchedstat(const std::string& path, SchedTimes* out) {
    std::ifstream f(path);
    unsigned long long run = 0, wait = 0;
    // Both numbers must parse before out is touched, so on failure the caller keeps the values it
    // had.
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
    // ffmpeg reports its progress repeatedly, and the last report holds the final count. atol
    // skips the padding after the six characters of "frame=".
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
        // The entries "." and ".." convert to 0 and are skipped. A thread that ends before its
        // file is read is simply left out.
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
    // When the mask can't be read, every processor listed is counted.
    const bool masked = sched_getaffinity(0, sizeof set, &set) == 0;
    const double tick = 1.0 / double(sysconf(_SC_CLK_TCK));
    std::ifstream f("/proc/stat");
    std::string line;
    // The line that starts with "cpu" and a space is the sum over all processors; asking for a
    // digit after "cpu" keeps it from being counted on top of the single ones.
    while (std::getline(f, line)) {
        // "cpuN user nice system idle iowait irq softirq steal ...", in clock ticks.
        if (line.compare(0, 3, "cpu") != 0 || line.size() < 4 || line[3] < '0' || line[3] > '9') continue;
        std::istringstream in(line.substr(3));
        int n = -1;
        unsigned long long v[8] = {0};
        in >> n;
        for (unsigned long long& x : v) in >> x;
        if (n < 0 || n >= CPU_SETSIZE || (masked && !CPU_ISSET(static_cast<size_t>(n), &set))) continue;
        // Idle (v[3]) and iowait (v[4]) go into the total only. Steal is part of busy, so time
        // taken by a hypervisor counts against the run as if other processes had used it.
        const double busy = double(v[0] + v[1] + v[2] + v[5] + v[6] + v[7]);
        t.busy += busy * tick;
        t.total += (busy + double(v[3] + v[4])) * tick;
    }
    return t;
}

double ProcessCpuOf(int pid) {
    // A process that has gone gives an empty text and so 0, which looks the same as one that has
    // used no time yet.
    const std::string stat = ReadText("/proc/" + std::to_string(pid) + "/stat");
    // The command name may hold spaces: the fields are counted after its closing parenthesis.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream in(stat.substr(close + 1));
    // Fields 3 to 13 (state ... cmajflt), then utime and stime, in clock ticks.
    std::string field;
    // The text after the parenthesis starts at field 3, so these eleven reads leave utime, field
    // 14, as the next one.
    for (int i = 3; i <= 13; ++i)
        if (!(in >> field)) return 0;
    unsigned long long utime = 0, stime = 0;
    if (!(in >> utime >> stime)) return 0;
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// With 40 s of total time, 12 s of it busy and ownCpu 10 s, the share is 0.05. Busy time comes in
// whole clock ticks and can fall a little below ownCpu, hence the floor at 0.
double OthersShare(const CpuTimes& then, const CpuTimes& now, double ownCpu) {
    const double total = now.total - then.total;
    if (total <= 0) return 0;
    return std::max(0.0, (now.busy - then.busy - ownCpu) / total);
}

// The file starts with the one-minute average and atof stops at the space after it.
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

// Sorts its own copy, so the caller's order stays. {4, 1, 3, 2} gives 2.5; no values give 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// args must not be empty, and args[0] must be a path, because execv does not search PATH. The
// pointers refer to the strings in args, which the forked child has as its own copy.
int StartChild(const std::vector<std::string>& args, const std::string& errFile) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = open("/dev/null", O_RDWR);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (devnull >= 0) {
            dup2(devnull, 0);
            dup2(devnull, 1);
        }
        if (err >= 0) dup2(err, 2);
        execv(argv[0], argv.data());
        // _exit skips the exit handlers and buffered output copied from the parent. A program that
        // can't be executed therefore shows up as exit code 127 from FinishChild, not as a pid of
        // -1.
        _exit(127);
    }
    return pid < 0 ? -1 : int(pid);
}

ChildRun FinishChild(int pid) {
    ChildRun run;
    if (pid <= 0) return run;
    // Its run-queue wait is read while it is a zombie, before it is reaped.
    siginfo_t info{};
    // WNOWAIT waits for the end but leaves the zombie in place, so its /proc entry can still be
    // read; wait4 below then removes it.
    if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) == 0)
        ReadSchedstat("/proc/" + std::to_string(pid) + "/schedstat", &run.sched);
    int status = 0;
    rusage ru{};
    if (wait4(pid_t(pid), &status, 0, &ru) != pid) return run;
    run.cpu = Seconds(ru.ru_utime) + Seconds(ru.ru_stime);
    // A child ended by a signal gets -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ChildRun RunChild(const std::vector<std::string>& args, const std::string& errFile) {
    return FinishChild(StartChild(args, errFile));
}

int StartLoggedChild(const std::vector<std::string>& args, const std::string& logFile) {
    // Built before the fork: between fork and exec the child only calls async-signal-safe functions.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = open("/dev/null", O_RDONLY);
        const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (devnull >= 0) dup2(devnull, 0);
        if (log >= 0) {
            // Both outputs share one open file and so one write position; opened separately, they
            // would overwrite each other's text.
            dup2(log, 1);
            dup2(log, 2);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid < 0 ? -1 : int(pid);
}

// Finds text anywhere in the file, also inside a line. A file that doesn't exist yet reads as
// empty, so this may be called right after the child starts. The child itself is not watched: if
// it dies early, the full limit still passes.
bool WaitForLine(const std::string& file, const std::string& text, int limitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < end) {
        if (ReadText(file).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool Reap(int pid, int limitMs, double* cpu) {
    if (pid <= 0) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        int status = 0;
        rusage ru{};
        const pid_t r = wait4(pid_t(pid), &status, WNOHANG, &ru);
        if (r == pid) {
            if (cpu) *cpu = Seconds(ru.ru_utime) + Seconds(ru.ru_stime);
            // cpu is filled for a child that ended by itself, even with an error; it stays
            // untouched when the child had to be killed.
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        // There is no such child to wait for, for instance because it was reaped before.
        if (r < 0) return false;
        if (std::chrono::steady_clock::now() > end) {
            kill(pid_t(pid), SIGKILL);
            // This wait blocks, but only until SIGKILL has taken effect, and leaves no zombie
            // behind.
            wait4(pid_t(pid), &status, 0, &ru);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

namespace {

// fps > 0: read at that many frames a second (-re), as a camera sends them, not as fast as it can.
std::vector<std::string> DecodeArgs(const std::string& ffmpeg, const std::string& file, int fps) {
    // Options before -i apply to the input, so the single thread is the decoder's. The null output
    // discards the pictures.
    std::vector<std::string> args{ffmpeg, "-hide_banner", "-nostdin", "-threads", "1", "-f", "h264"};
    if (fps > 0) args.insert(args.end(), {"-re", "-framerate", std::to_string(fps)});
    args.insert(args.end(), {"-i", file, "-f", "null", "-"});
    return args;
}

// Each file decoded by its own process; one at a time, or all at once on the same processors.
// The frame counts come from each process's log; a failed run leaves error set.
std::vector<ChildRun> DecodeAll(const std::string& ffmpeg, const std::vector<std::string>& files,
                                const std::string& scratch, bool together, int fps, std::vector<long>* frames,
                                std::string* error) {
    std::vector<ChildRun> runs(files.size());
    std::vector<int> pids(files.size(), -1);
    // The logs are named by index alone, so two decoding passes must not use the same scratch
    // folder at the same time.
    auto log = [&](size_t i) { return scratch + "/ffmpeg-" + std::to_string(i) + ".log"; };
    for (size_t i = 0; i < files.size(); ++i) {
        pids[i] = StartChild(DecodeArgs(ffmpeg, files[i], fps), log(i));
        if (!together) runs[i] = FinishChild(pids[i]);
    }
    // Children that end before their turn wait as zombies with their times intact, so collecting
    // them in order loses nothing.
    if (together)
        for (size_t i = 0; i < files.size(); ++i) runs[i] = FinishChild(pids[i]);
    frames->assign(files.size(), -1);
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string text = ReadText(log(i));
        (*frames)[i] = FramesOf(text);
        // The loop goes on after a failure so that every log is removed; error keeps the first
        // message.
        if ((runs[i].exitCode != 0 || (*frames)[i] < 0) && error->empty())
            *error = "ffmpeg failed on " + files[i] + ": " + text;
        unlink(log(i).c_str());
    }
    return runs;
}

// The whole streams and then their heads, one way; the cost of a frame is what the whole runs took
// beyond their heads.
bool DecodeOneWay(const std::string& ffmpeg, const std::vector<Stream>& streams, long headFrames,
                  const std::string& scratch, bool together, int fps, Reference* ref, double* perFrameMs,
                  double* ownCpu) {
    std::vector<std::string> wholes, heads;
    for (const Stream& s : streams) {
        wholes.push_back(s.whole);
        heads.push_back(s.head);
    }
    std::vector<long> n, h;
    const std::vector<ChildRun> whole = DecodeAll(ffmpeg, wholes, scratch, together, fps, &n, &ref->error);
    const std::vector<ChildRun> head = DecodeAll(ffmpeg, heads, scratch, together, fps, &h, &ref->error);
    // Any text in ref->error counts as a failure, so it has to be empty when this method is
    // called.
    if (!ref->error.empty()) return false;
    double decodeCpu = 0;
    long decodeFrames = 0;
    std::vector<double> startups;
    for (size_t i = 0; i < streams.size(); ++i) {
        // Without frames beyond the head there is no difference to measure.
        if (n[i] <= h[i]) {
            ref->error = "a stream of " + std::to_string(n[i]) + " frames is no longer than its head";
            return false;
        }
        // A whole run of 200 frames taking 1.00 s and a head of 40 frames taking 0.36 s leave 0.64
        // s for 160 frames, which is 4 ms a frame. Start-up is in both runs and cancels out.
        decodeCpu += whole[i].cpu - head[i].cpu;
        decodeFrames += n[i] - h[i];
        *ownCpu += whole[i].cpu + head[i].cpu;
        startups.push_back(head[i].cpu);
        // Only the pass that runs one stream at a time, unpaced, fills these totals; otherwise a
        // second pass would add the same streams again.
        if (!together && fps == 0) {
            ref->cpu += whole[i].cpu;
            ref->frames += n[i];
            ref->sched.run += whole[i].sched.run;
            ref->sched.wait += whole[i].sched.wait;
        }
    }
    // An empty list of streams ends here too. Very short streams can give a difference of zero or
    // less, which would make the cost meaningless.
    if (decodeFrames <= 0 || decodeCpu <= 0) {
        ref->error = "no frames decoded by the reference";
        return false;
    }
    *perFrameMs = decodeCpu * 1000 / double(decodeFrames);
    // Continuing the example: 0.36 s less 40 frames at 4 ms leaves 0.20 s of start-up. The median
    // keeps one slow start from shifting the figure.
    if (!together && fps == 0) ref->startupSeconds = Median(startups) - double(headFrames) * *perFrameMs / 1000;
    return true;
}

}  // namespace

Reference DecodeReference(const std::string& ffmpeg, const std::vector<Stream>& streams, long headFrames,
                          const std::string& scratch, bool together) {
    Reference ref;
    double ownCpu = 0;
    // The two readings enclose both passes, and ownCpu adds up the children of both, heads
    // included, so the reference's own work is not taken for that of others.
    const CpuTimes cpus0 = AllowedCpuTimes();
    if (!DecodeOneWay(ffmpeg, streams, headFrames, scratch, false, 0, &ref, &ref.perFrameMs, &ownCpu)) return ref;
    // If this pass fails, the figures of the first remain in ref, but ok stays false and error
    // tells why.
    if (together &&
        !DecodeOneWay(ffmpeg, streams, headFrames, scratch, true, 0, &ref, &ref.perFrameMsTogether, &ownCpu))
        return ref;
    ref.othersShare = OthersShare(cpus0, AllowedCpuTimes(), ownCpu);
    ref.ok = true;
    return ref;
}

double PacedReference(const std::string& ffmpeg, const std::vector<Stream>& streams, long headFrames,
                      const std::string& scratch, int fps, std::string* error) {
    Reference ref;
    double perFrameMs = 0, ownCpu = 0;
    // A pace of 0 or less is refused before a child starts, as DecodeArgs would read it as full
    // speed. With -re, each pass lasts about as long as its longest file plays: 200 frames at 20 a
    // second take ten seconds.
    if (fps <= 0 || !DecodeOneWay(ffmpeg, streams, headFrames, scratch, true, fps, &ref, &perFrameMs, &ownCpu)) {
        if (error) *error = fps <= 0 ? "no pace" : ref.error;
        return 0;
    }
    return perFrameMs;
}

Verdict Judge(const Conditions& c) {
    Verdict v;
    char why[256];
    // The tests run in this order and the first that fails gives the reason. Limits themselves
    // pass: 10 s measured against a minimum of 10 is enough, and a share of exactly maxOthersShare
    // is accepted. With processors at 0 the load average is not looked at.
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
    // Derived from the reason, so a verdict without measurement has a text to print.
    v.measured = v.why.empty();
    return v;
}

// met is ignored when nothing was measured. The reason is not part of this text and stays in
// v.why.
std::string GoalText(const Verdict& v, bool met) {
    if (!v.measured) return "not judged";
    return met ? "met" : "MISSED";
}

bool EnterPrivateNetns(int argc, char** argv, const char* netnsRun) {
    // The program started through netnsRun comes through here again, now inside the namespace, and
    // goes on; this is what ends the chain of restarts.
    if (jqtest::InPrivateNetns()) return true;
    char self[4096] = {0};
    // readlink adds no terminator; the zeroed buffer and the byte held back provide it.
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        std::perror("readlink");
        return false;
    }
    std::vector<char*> args{const_cast<char*>(netnsRun), self};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    // On success this process is replaced and main starts over, so call this before doing work or
    // starting children. "bench --fast" becomes netnsRun, the program's full path, "--fast".
    execv(netnsRun, args.data());
    std::perror("netns-run");
    return false;
}

}  // namespace benchrun
