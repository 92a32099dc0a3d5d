// What the client benchmarks share: the reference decoder's cost per frame with its start-up left
// out, the processor time and run-queue wait of this process's threads and of a child, and the
// verdict on whether a run measured anything (long enough, on a machine quiet enough) before a
// goal may be called met.
//
// Used from one thread of a benchmark program; nothing here is shared between threads.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace benchrun {

// Processor time and time spent waiting in a run queue for a processor, in seconds.
struct SchedTimes {
    double run = 0;
    double wait = 0;
    // The share of its time the work waited for a processor: wait / (run + wait).
    double WaitShare() const { return run + wait > 0 ? wait / (run + wait) : 0.0; }
};

// Every thread of this process by thread id, from /proc/self/task/*/schedstat.
std::map<int, SchedTimes> ThreadTimes();
// What the threads of `now` did since `then` (a thread not in `then` started in between).
SchedTimes Since(const std::map<int, SchedTimes>& then, const std::map<int, SchedTimes>& now);

// The processor time of the processors this process may use, all of it and the busy part, in
// seconds, from /proc/stat. What others did on them while something was measured is the busy
// time less the measured work's own.
struct CpuTimes {
    double busy = 0;
    double total = 0;
};
CpuTimes AllowedCpuTimes();
// The processor time (user and system, in seconds) a running process has used so far, from
// /proc/<pid>/stat; 0 when it cannot be read.
double ProcessCpuOf(int pid);
// The share of those processors' time that other processes took between two readings while the
// measured work itself used ownCpu seconds of processor time.
double OthersShare(const CpuTimes& then, const CpuTimes& now, double ownCpu);

// The one-minute load average, and the processors on line and the ones this process may use.
double LoadAverage();
int OnlineProcessors();
int AllowedProcessors();

double Median(std::vector<double> values);

// Runs a program without a shell, stdin and stdout on /dev/null, stderr into errFile, and waits
// for it. Its exit code (-1 when it could not run or did not exit), processor time (user +
// system) and run-queue wait.
struct ChildRun {
    int exitCode = -1;
    double cpu = 0;
    SchedTimes sched;
};
ChildRun RunChild(const std::vector<std::string>& args, const std::string& errFile);
// The same in two steps, for children that run side by side: the pid (-1 when it could not
// start), then its outcome once it ended.
int StartChild(const std::vector<std::string>& args, const std::string& errFile);
ChildRun FinishChild(int pid);
// A child that runs beside the benchmark (a server, a camera): stdin on /dev/null, its standard
// output and error into logFile. The pid, -1 when it could not start.
int StartLoggedChild(const std::vector<std::string>& args, const std::string& logFile);
// Inside a private network namespace: true. Outside one: runs this program again with the same
// arguments through netnsRun (tests/netns/netns-run), so its servers and cameras live on that
// namespace's addresses; returns only when that could not be done (false, said on stderr).
bool EnterPrivateNetns(int argc, char** argv, const char* netnsRun);
// Whether text appears in the file within limitMs (a child saying it is ready).
bool WaitForLine(const std::string& file, const std::string& text, int limitMs);
// Waits for a child at most limitMs, then kills it. Whether it exited with 0 by itself; its
// processor time in cpu.
bool Reap(int pid, int limitMs, double* cpu = nullptr);

// `ffmpeg -threads 1` decoding streams: each stream file is decoded whole and its first
// headFrames frames (from a second file) alone; the difference is the decoding of the rest,
// without the process's start-up and its probing of the stream. Done twice: one stream at a time
// (each process alone on a processor) and all streams at once on the same processors, as the
// client decodes them; the second shows what decoding them side by side costs any decoder.
struct Stream {
    std::string whole;  // the stream as the client was fed it
    std::string head;   // its first headFrames frames
    long frames = 0;    // frames in whole
};
struct Reference {
    bool ok = false;
    std::string error;
    double cpu = 0;                 // all runs of the whole streams
    long frames = 0;                // frames of the whole streams
    double perFrameMs = 0;          // decoding alone, start-up left out, one stream at a time
    double perFrameMsTogether = 0;  // the same with every stream decoded at once
    double startupSeconds = 0;      // median start-up of one process (head run less its frames)
    SchedTimes sched;               // of the whole-stream runs
    double othersShare = 0;         // of this process's processors, taken by other processes meanwhile
};
// together: also decode every stream at once (perFrameMsTogether), after one at a time.
Reference DecodeReference(const std::string& ffmpeg, const std::vector<Stream>& streams, long headFrames,
                          const std::string& scratch, bool together = true);

// ffmpeg reading every stream at fps frames a second (-re), all at once, as the client is fed them:
// ms a frame, start-ups left out as above; 0 with error set when a run failed.
double PacedReference(const std::string& ffmpeg, const std::vector<Stream>& streams, long headFrames,
                      const std::string& scratch, int fps, std::string* error);

// Whether a run measured anything. A run too short, or on a machine so busy that other processes
// took a share of the measured work's processors, cannot show a cost: its ratios are printed but
// not judged.
struct Conditions {
    double measuredSeconds = 0;
    double minSeconds = 10;
    double loadBefore = 0;
    int processors = 0;            // on line
    double clientOthersShare = 0;  // of this process's processors, taken by others meanwhile
    double referenceOthersShare = 0;
    double maxOthersShare = 0.10;
};
struct Verdict {
    bool measured = false;
    std::string why;  // empty when measured
};
Verdict Judge(const Conditions& c);

// "met", "MISSED" or "not judged (why)".
std::string GoalText(const Verdict& v, bool met);

}  // namespace benchrun
