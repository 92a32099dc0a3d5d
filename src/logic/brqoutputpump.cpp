#include "brqoutputpump.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace brq {

namespace {

constexpr size_t kChunk = 64 * 1024;
// Room kept for the line that tells of dropped lines.
constexpr size_t kNoteRoom = 96;

struct Pumps {
    std::mutex lock;
    std::vector<OutputPump*> all;  // lock
};

Pumps& ThePumps() {
    static Pumps* pumps = new Pumps;
    return *pumps;
}

// Blocking, on the stream as it was: only the stream's own writer thread waits here.
void WriteAll(int fd, const char* data, size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            // Someone made the shared stream non-blocking: wait until it takes again.
            pollfd out{fd, POLLOUT, 0};
            ::poll(&out, 1, -1);
            continue;
        }
        // Closed or broken: what is left of it is lost.
        if (n <= 0) return;
        data += n;
        length -= static_cast<size_t>(n);
    }
}

}  // namespace

struct OutputPump::Stream {
    int fd = -1;        // the descriptor the program writes to
    int original = -1;  // the stream as it was
    int readEnd = -1;   // the pipe's reading end, non-blocking
    size_t capacity = kHeld;
    mutable std::mutex lock;
    bool reading = false;  // lock: the reader may have bytes of it in hand
    std::condition_variable more;
    std::string held;              // lock: bytes for the stream, from `from` on
    size_t from = 0;               // lock
    bool writing = false;          // lock: the writer has a chunk out
    uint64_t untold = 0;           // lock: lines dropped since the last note
    uint64_t dropped = 0;          // lock: every line dropped
    bool droppingTheRest = false;  // reader only: the line under way is dropped to its end

    size_t Pending() const { return held.size() - from; }

    // Under lock: the note of the dropped lines goes in once there is room for it.
    void TellTheDropped() {
        if (untold == 0 || Pending() + kNoteRoom > capacity) return;
        char note[kNoteRoom];
        const int n = std::snprintf(note, sizeof note,
                                    "vantrel: %llu lines of the log were dropped: the stream did not take them\n",
                                    static_cast<unsigned long long>(untold));
        if (n > 0) held.append(note, std::min(static_cast<size_t>(n), sizeof note - 1));
        untold = 0;
    }

    // Under lock: bytes the reader took from the pipe.
    void Take(const char* p, size_t n) {
        while (n > 0) {
            const char* end = static_cast<const char*>(std::memchr(p, '\n', n));
            const size_t length = end != nullptr ? static_cast<size_t>(end - p) + 1 : n;
            if (droppingTheRest) {
                droppingTheRest = end == nullptr;
            } else {
                TellTheDropped();
                if (untold == 0 && Pending() + length + kNoteRoom <= capacity) {
                    held.append(p, length);
                } else {
                    ++untold;
                    ++dropped;
                    droppingTheRest = end == nullptr;
                }
            }
            p += length;
            n -= length;
        }
    }

    // Nothing in the pipe, in the reader's hands, held or being written.
    bool Idle() const {
        std::lock_guard<std::mutex> hold(lock);
        if (reading || Pending() > 0 || writing) return false;
        int inPipe = 0;
        return ::ioctl(readEnd, FIONREAD, &inPipe) != 0 || inPipe == 0;
    }
};

OutputPump* OutputPump::Start(std::initializer_list<int> fds, size_t held) {
    auto* pump = new OutputPump;
    for (int fd : fds) {
        auto s = std::make_unique<Stream>();
        s->fd = fd;
        s->capacity = std::max(held, 2 * kNoteRoom);
        s->original = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        if (s->original < 0) continue;
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
            ::close(s->original);
            continue;
        }
        // Room for a burst while the reader is not scheduled; the system's limit may allow less.
        ::fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
        // A stream that went to a terminal stays line by line, as stdio chose it for the terminal.
        if (fd == STDOUT_FILENO && ::isatty(s->original) == 1) std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
        s->readEnd = ends[0];
        if (::dup2(ends[1], fd) < 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            ::close(s->original);
            continue;
        }
        ::close(ends[1]);
        pump->streams_.push_back(std::move(s));
    }
    if (pump->streams_.empty()) {
        delete pump;
        return nullptr;
    }
    try {
        for (const std::unique_ptr<Stream>& s : pump->streams_) std::thread(&OutputPump::Write, std::ref(*s)).detach();
        std::thread(&OutputPump::Read, pump).detach();
    } catch (const std::system_error&) {
        // Without its threads the pipes would fill: the streams go back to where they were.
        for (const std::unique_ptr<Stream>& s : pump->streams_) ::dup2(s->original, s->fd);
        // Never destroyed: a writer that did start uses its stream.
        return nullptr;
    }
    Pumps& pumps = ThePumps();
    std::lock_guard<std::mutex> hold(pumps.lock);
    pumps.all.push_back(pump);
    return pump;
}

void OutputPump::Read() {
    pthread_setname_np(pthread_self(), "brq-logpump");
    std::vector<pollfd> watched;
    for (const std::unique_ptr<Stream>& s : streams_) watched.push_back({s->readEnd, POLLIN, 0});
    std::vector<char> buffer(kChunk);
    for (;;) {
        if (::poll(watched.data(), watched.size(), -1) < 0) continue;
        for (size_t i = 0; i < watched.size(); ++i) {
            if (watched[i].revents == 0) continue;
            Stream& s = *streams_[i];
            {
                std::lock_guard<std::mutex> hold(s.lock);
                s.reading = true;
            }
            for (;;) {
                const ssize_t n = ::read(s.readEnd, buffer.data(), buffer.size());
                if (n < 0 && errno == EINTR) continue;
                // Every writing end closed: nothing more comes.
                if (n == 0) watched[i].fd = -1;
                if (n <= 0) break;
                {
                    std::lock_guard<std::mutex> hold(s.lock);
                    s.Take(buffer.data(), static_cast<size_t>(n));
                }
                s.more.notify_one();
            }
            std::lock_guard<std::mutex> hold(s.lock);
            s.reading = false;
        }
    }
}

void OutputPump::Write(Stream& s) {
    pthread_setname_np(pthread_self(), s.fd == STDERR_FILENO ? "brq-logerr" : "brq-logout");
    std::string chunk;
    for (;;) {
        {
            std::unique_lock<std::mutex> hold(s.lock);
            s.more.wait(hold, [&s]() { return s.Pending() > 0; });
            chunk.assign(s.held, s.from, kChunk);
            s.writing = true;
        }
        WriteAll(s.original, chunk.data(), chunk.size());
        std::lock_guard<std::mutex> hold(s.lock);
        s.from += chunk.size();
        if (s.from == s.held.size()) {
            s.held.clear();
            s.from = 0;
        } else if (s.from >= s.capacity) {
            s.held.erase(0, s.from);
            s.from = 0;
        }
        s.writing = false;
        // The stream takes again: it hears of what was dropped.
        s.TellTheDropped();
    }
}

bool OutputPump::Drain(std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        bool idle = true;
        for (const std::unique_ptr<Stream>& s : streams_) idle = idle && s->Idle();
        if (idle) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool OutputPump::DrainAll(std::chrono::milliseconds wait) {
    std::vector<OutputPump*> all;
    {
        Pumps& pumps = ThePumps();
        std::lock_guard<std::mutex> hold(pumps.lock);
        all = pumps.all;
    }
    const auto until = std::chrono::steady_clock::now() + wait;
    bool drained = true;
    for (OutputPump* pump : all) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        drained = pump->Drain(std::max(left, std::chrono::milliseconds(0))) && drained;
    }
    return drained;
}

uint64_t OutputPump::DroppedLines(int fd) const {
    for (const std::unique_ptr<Stream>& s : streams_) {
        if (s->fd != fd) continue;
        std::lock_guard<std::mutex> hold(s->lock);
        return s->dropped;
    }
    return 0;
}

}  // namespace brq
