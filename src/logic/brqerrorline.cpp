/*
 * Writes straight to the error descriptor and bounds last steps in two ways. RunForAtMost uses a
 * detached thread, which writes one byte to a pipe that the caller polls until a deadline;
 * SayBeforeTheEnd runs the plain write through it. EndAtTheBound needs no thread: it arms a
 * SIGALRM timer.
 */
#include "brqerrorline.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace brq {

void SayOnTheErrorStream(const char* text) {
    if (text != nullptr) SayOnTheErrorStream(text, std::strlen(text));
}

void SayOnTheErrorStream(const char* text, size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        // After a partial write only the rest goes out: 4 of 10 bytes taken leaves 6, starting at
        // text + 4.
        text += n;
        length -= static_cast<size_t>(n);
    }
}

bool RunForAtMost(const char* threadName, std::function<void()> work, std::chrono::milliseconds wait) {
    // The thread tells its end through a pipe.
    int done[2];
    if (::pipe2(done, O_CLOEXEC) != 0) return false;
    try {
        // Only the pointer threadName is captured, so its text must outlive the detached thread,
        // as a string literal does.
        std::thread([name = threadName, work = std::move(work), tell = done[1]]() {
            pthread_setname_np(pthread_self(), name);
            work();
            const char byte = 1;
            const ssize_t told = ::write(tell, &byte, 1);
            static_cast<void>(told);
            ::close(tell);
        }).detach();
    } catch (const std::system_error&) {
        ::close(done[0]);
        ::close(done[1]);
        return false;
    }
    pollfd ended{done[0], POLLIN, 0};
    const auto until = std::chrono::steady_clock::now() + wait;
    int ready = 0;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        // Worked out again after each interruption, so signals do not extend the wait; with no
        // time left, a zero timeout still sees work that has ended.
        ready = ::poll(&ended, 1, left > 0 ? static_cast<int>(left) : 0);
        if (ready >= 0 || errno != EINTR) break;
    }
    // The reading end stays open while the work still runs: its write must not raise SIGPIPE.
    if (ready > 0) ::close(done[0]);
    return ready > 0;
}

void SayBeforeTheEnd(const char* text, std::chrono::milliseconds wait) {
    if (text == nullptr) return;
    // The line is copied because the write may outlast this call and the caller's text.
    RunForAtMost(
        "brq-lastwords", [line = std::string(text)]() { SayOnTheErrorStream(line.data(), line.size()); }, wait);
}

void TakeTheSignal(int signal, void (*handler)(int)) {
    struct sigaction taken {};
    taken.sa_handler = handler;
    sigemptyset(&taken.sa_mask);
    ::sigaction(signal, &taken, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
}

void EndAtTheBound(void (*onBound)(int), std::chrono::milliseconds wait) {
    // The handler goes in before the timer starts: SIGALRM's default action would end the process.
    TakeTheSignal(SIGALRM, onBound);
    itimerval at{};
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(wait).count();
    // 2500 ms gives 2 s and 500000 us; the interval stays zero, so the alarm fires once.
    at.it_value.tv_sec = static_cast<time_t>(us / 1000000);
    at.it_value.tv_usec = static_cast<suseconds_t>(us % 1000000);
    ::setitimer(ITIMER_REAL, &at, nullptr);
}

}  // namespace brq
