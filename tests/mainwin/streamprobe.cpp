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
// Nothing here runs unless VANTREL_PROBE_FIFO is set.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

// The address space limited to what the process has mapped: no new thread's stack can be mapped.
void RoomForNoMoreMemory() {
    char text[64] = {};
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return;
    const unsigned long long pages = std::strtoull(text, nullptr, 10);
    const rlim_t mapped = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    const rlimit limit{mapped, mapped};
    ::setrlimit(RLIMIT_AS, &limit);
}

int Fork(int status, int ms, long long& took) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        std::printf("probe child %d\n", status);
        RoomForNoMoreMemory();
        std::exit(status);
    }
    if (child < 0) return -2;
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
    std::thread(Serve, std::string(fifo), go).detach();
}

}  // namespace
