// Loaded into the program by the program test with LD_PRELOAD: a thread of its own waits for SIGUSR1
// (the program up, so that the probe takes no descriptor the program's start may need), then takes
// commands, one a line, from the named pipe VANTREL_PROBE_FIFO and appends an answer line for each to
// the file VANTREL_PROBE_ANSWERS:
//   lines N      N numbered lines on the standard output and N on the standard error in turn, each
//                by one write(2): "lines done"
//   out N        N numbered lines on the standard output alone: "out done"
//   fork S MS    a child that puts a line in stdio's buffer ("probe child S"), leaves itself no room
//                for another thread (as a child on a machine too busy to start one in time) and
//                calls exit(S): "child <status> <ms>", its exit status and when it ended; -1 when it
//                still ran MS later (it is killed then)
//   dbus         whether Qt's D-Bus library is loaded: "dbus 1" or "dbus 0"
//   copy TEXT    TEXT put on the clipboard by the program's GUI thread: "copied 1" once the program
//                owns the clipboard ("copied 0" where it does not)
//   early        the forks below stop: "early <forks> <ended> <first>", how many children were forked,
//                how many ended with status 5 in time, and when the first was forked (the monotonic
//                clock's ms; -1: none)
// With VANTREL_PROBE_EARLY_FORKS set to a number of ms, another thread of the probe forks during the
// program's start, from the moment Qt's D-Bus thread runs, a child every 100 ms that puts a line in
// stdio's buffer and calls exit(5), each waited for that many ms, until "early" (at most 600).
// Nothing here runs unless VANTREL_PROBE_FIFO is set.
#include <dirent.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

void Answer(const std::string& line) {
    const char* path = std::getenv("VANTREL_PROBE_ANSWERS");
    if (path == nullptr) return;
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::string text = line + "\n";
    const ssize_t n = ::write(fd, text.data(), text.size());
    static_cast<void>(n);
    ::close(fd);
}

void Say(int fd, const std::string& line) {
    const ssize_t n = ::write(fd, line.data(), line.size());
    static_cast<void>(n);
}

// No thread can be made from now on: a clone of a thread fails as where the system has none to give
// (EAGAIN), and clone3 is unknown, so that the C library falls back to clone.
void NoRoomForAThread() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
}

// Waits for a child `ms` at most (killed then): its exit status, -1 when it still ran, -3 when it
// did not exit; `took` its time, -1 when it still ran.
int WaitForTheChild(pid_t child, std::chrono::steady_clock::time_point start, int ms, long long& took) {
    int how = 0;
    for (;;) {
        if (::waitpid(child, &how, WNOHANG) == child) break;
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(ms)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &how, 0);
            took = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(how) ? WEXITSTATUS(how) : -3;
}

int Fork(int status, int ms, long long& took) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        std::printf("probe child %d\n", status);
        NoRoomForAThread();
        std::exit(status);
    }
    if (child < 0) return -2;
    return WaitForTheChild(child, start, ms, took);
}

bool DBusLoaded() {
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string maps;
    char chunk[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0) maps.append(chunk, static_cast<size_t>(n));
    ::close(fd);
    return maps.find("libQt5DBus") != std::string::npos;
}

// Whether a thread of this process has that name. Nothing here allocates: it runs while the
// program's threads fork (Qt D-Bus's start forks a helper), and the sanitizer's allocator does not
// let go of its locks in a child, which then waits for good if this thread held one at the fork.
bool ThreadNamed(const char* name) {
    const int tasks = ::open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (tasks < 0) return false;
    const size_t length = std::strlen(name);
    bool found = false;
    alignas(dirent64) char entries[4096];
    ssize_t n = 0;
    while (!found && (n = ::getdents64(tasks, entries, sizeof entries)) > 0) {
        for (ssize_t at = 0; at < n && !found;) {
            const auto* task = reinterpret_cast<const dirent64*>(entries + at);
            at += task->d_reclen;
            if (task->d_name[0] == '.') continue;
            char path[sizeof "/proc/self/task//comm" + sizeof task->d_name];
            std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", task->d_name);
            const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            char comm[32] = {};
            const ssize_t got = ::read(fd, comm, sizeof comm - 1);
            ::close(fd);
            found = got > 0 && std::strncmp(comm, name, length) == 0 && comm[length] == '\n';
        }
    }
    ::close(tasks);
    return found;
}

std::atomic<bool> g_earlyStop{false};
std::atomic<bool> g_earlyDone{false};
std::atomic<int> g_earlyForks{0};
std::atomic<int> g_earlyEnded{0};
std::atomic<long long> g_earlyFirst{-1};

// Children forked during the start (VANTREL_PROBE_EARLY_FORKS): from the moment Qt's D-Bus thread runs
// (whose library's exit handler waits for it) until "early".
void ForkEarly(int ms) {
    const auto start = std::chrono::steady_clock::now();
    while (!ThreadNamed("QDBusConnection") && !g_earlyStop) {
        if (std::chrono::steady_clock::now() - start > std::chrono::minutes(10)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    while (!g_earlyStop && g_earlyForks < 600 && ThreadNamed("QDBusConnection")) {
        const auto forked = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            std::printf("probe early child\n");
            std::exit(5);
        }
        if (child < 0) break;
        if (g_earlyForks++ == 0)
            g_earlyFirst = std::chrono::duration_cast<std::chrono::milliseconds>(forked.time_since_epoch()).count();
        long long took = -1;
        if (WaitForTheChild(child, forked, ms, took) == 5) ++g_earlyEnded;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    g_earlyDone = true;
}

void Serve(std::string fifo, sigset_t go) {
    int signal = 0;
    if (::sigwait(&go, &signal) != 0) return;
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    std::string pending;
    char chunk[256];
    ssize_t n = 0;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0) {
        pending.append(chunk, static_cast<size_t>(n));
        size_t end = 0;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string command = pending.substr(0, end);
            pending.erase(0, end + 1);
            int a = 0;
            int b = 0;
            if (std::sscanf(command.c_str(), "lines %d", &a) == 1) {
                for (int i = 0; i < a; ++i) {
                    Say(STDOUT_FILENO, "probe out " + std::to_string(i) + "\n");
                    Say(STDERR_FILENO, "probe err " + std::to_string(i) + "\n");
                }
                Answer("lines done");
            } else if (std::sscanf(command.c_str(), "out %d", &a) == 1) {
                for (int i = 0; i < a; ++i) Say(STDOUT_FILENO, "probe out " + std::to_string(i) + "\n");
                Answer("out done");
            } else if (std::sscanf(command.c_str(), "fork %d %d", &a, &b) == 2) {
                long long took = -1;
                const int status = Fork(a, b, took);
                Answer("child " + std::to_string(status) + " " + std::to_string(took));
            } else if (command == "dbus") {
                Answer(DBusLoaded() ? "dbus 1" : "dbus 0");
            } else if (command.rfind("copy ", 0) == 0) {
                const QString text = QString::fromUtf8(command.substr(5).c_str());
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [text]() {
                        QClipboard* clipboard = QGuiApplication::clipboard();
                        clipboard->setText(text);
                        Answer(clipboard->ownsClipboard() ? "copied 1" : "copied 0");
                    },
                    Qt::QueuedConnection);
            } else if (command == "early") {
                g_earlyStop = true;
                while (!g_earlyDone) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                Answer("early " + std::to_string(g_earlyForks.load()) + " " + std::to_string(g_earlyEnded.load()) +
                       " " + std::to_string(g_earlyFirst.load()));
            }
        }
    }
    ::close(fd);
}

__attribute__((constructor)) void StartTheProbe() {
    const char* fifo = std::getenv("VANTREL_PROBE_FIFO");
    if (fifo == nullptr || *fifo == '\0') return;
    // Blocked on every thread started from now on: only the probe's takes it.
    sigset_t go;
    sigemptyset(&go);
    sigaddset(&go, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &go, nullptr);
    // The standard output's buffer made now (glibc's setvbuf allocates it), so that a forked child
    // puts its line there without the allocator: the sanitizer's keeps in a child the locks other
    // threads held at the fork.
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    std::thread(Serve, std::string(fifo), go).detach();
    const char* early = std::getenv("VANTREL_PROBE_EARLY_FORKS");
    if (early != nullptr && *early != '\0')
        std::thread(ForkEarly, std::atoi(early)).detach();
    else
        g_earlyDone = true;
}

}  // namespace
