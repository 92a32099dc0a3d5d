#include "brqoutputpump.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "brqerrorline.h"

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

// The pumps this process started: none in a forked child, whose pumps are the parent's (a child
// may start its own).
std::vector<OutputPump*> OwnPumps(const std::vector<OutputPump*>& all) {
    std::vector<OutputPump*> own;
    for (OutputPump* pump : all)
        if (pump->Owner() == ::getpid()) own.push_back(pump);
    return own;
}

// What a forked child takes back: read there without a lock, since a lock may have been held by a
// thread the child does not have. Entries are written under the pumps' lock before the count grows.
struct Routed {
    int fd;
    int original;
    int readEnd;
};
constexpr int kMostRouted = 1024;
Routed g_routed[kMostRouted];
std::atomic<int> g_routedCount{0};

// The list's lock is held across the fork, so that the child finds it free and the list whole.
void BeforeTheFork() {
    ThePumps().lock.lock();
}

void InTheParent() {
    ThePumps().lock.unlock();
}

void GiveTheChildItsStreams() {
    const int count = std::min(g_routedCount.load(std::memory_order_acquire), kMostRouted);
    for (int i = 0; i < count; ++i) {
        ::dup2(g_routed[i].original, g_routed[i].fd);
        ::close(g_routed[i].readEnd);
    }
    ThePumps().lock.unlock();
}

void DrainAtTheExit() {
    {
        Pumps& pumps = ThePumps();
        std::lock_guard<std::mutex> hold(pumps.lock);
        if (OwnPumps(pumps.all).empty()) return;
    }
    const auto until = std::chrono::steady_clock::now() + OutputPump::kDrainAtExit;
    // On a thread of its own: a thread blocked on a stream not through a pump holds its lock for good.
    RunForAtMost(
        "brq-flush", []() { std::fflush(nullptr); }, OutputPump::kDrainAtExit);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    OutputPump::DrainAll(std::max(left, std::chrono::milliseconds(1)));
}

void AtTheFirstStart() {
    static std::once_flag once;
    std::call_once(once, []() {
        pthread_atfork(&BeforeTheFork, &InTheParent, &GiveTheChildItsStreams);
        std::atexit(&DrainAtTheExit);
    });
}

// The pump's pipe, both ends above the standard descriptors (one of which may be closed still).
bool MakeThePipe(int ends[2]) {
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    for (int i = 0; i < 2; ++i) {
        if (ends[i] > STDERR_FILENO) continue;
        const int moved = ::fcntl(ends[i], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        ::close(ends[i]);
        ends[i] = moved;
    }
    if (ends[0] >= 0 && ends[1] >= 0) return true;
    for (int i = 0; i < 2; ++i)
        if (ends[i] >= 0) ::close(ends[i]);
    return false;
}

// Blocking, on the stream as it was: only the stream's own writer thread waits here.
void WriteAll(int fd, iovec* parts, int count) {
    while (count > 0) {
        const ssize_t n = ::writev(fd, parts, count);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            // Someone made the shared stream non-blocking: wait until it takes again.
            pollfd out{fd, POLLOUT, 0};
            ::poll(&out, 1, -1);
            continue;
        }
        // Closed or broken: what is left of it is lost.
        if (n <= 0) return;
        size_t done = static_cast<size_t>(n);
        while (count > 0 && done >= parts->iov_len) {
            done -= parts->iov_len;
            ++parts;
            --count;
        }
        if (count > 0) {
            parts->iov_base = static_cast<char*>(parts->iov_base) + done;
            parts->iov_len -= done;
        }
    }
}

// "vantrel: <count> lines of the log were dropped: ..." into `out` (kNoteRoom bytes); its length.
size_t FormatTheNote(uint64_t count, char* out) {
    static const char kHead[] = "vantrel: ";
    static const char kTail[] = " lines of the log were dropped: the stream did not take them\n";
    char digits[24];
    size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + count % 10);
        count /= 10;
    } while (count > 0);
    size_t at = 0;
    std::memcpy(out + at, kHead, sizeof kHead - 1);
    at += sizeof kHead - 1;
    while (n > 0) out[at++] = digits[--n];
    std::memcpy(out + at, kTail, sizeof kTail - 1);
    return at + sizeof kTail - 1;
}
static_assert(sizeof("vantrel: ") - 1 + 20 + sizeof(" lines of the log were dropped: the stream did not take them\n") -
                      1 <=
                  kNoteRoom,
              "the note fits its room");

}  // namespace

// One place the routed descriptors lead to: its pipe, its buffer and its writer.
struct OutputPump::Stream {
    std::vector<int> fds;  // the descriptors the program writes to
    int out = -1;          // where they led before, as the first of them had it
    int readEnd = -1;      // the pipe's reading end, non-blocking
    size_t capacity = kHeld;
    std::unique_ptr<char[]> ring;  // capacity bytes; a byte's place is its position % capacity
    mutable std::mutex lock;
    std::condition_variable more;
    // Positions counted from the start: written <= committed <= tentative <= written + capacity.
    uint64_t written = 0;          // lock: gone out
    uint64_t committed = 0;        // lock: the end of the whole lines held
    uint64_t tentative = 0;        // lock: the end of the line under way
    bool writing = false;          // lock: the writer has bytes out
    bool reading = false;          // lock: the reader may have bytes of it in hand
    bool stalled = false;          // lock: lines are dropped until the stream has taken what is held
    bool droppingTheRest = false;  // lock: the line under way is dropped to its end
    uint64_t untold = 0;           // lock: lines dropped since the last note
    uint64_t dropped = 0;          // lock: every line dropped

    bool Routes(int fd) const { return std::find(fds.begin(), fds.end(), fd) != fds.end(); }

    // Under lock from here on.
    size_t Room() const { return capacity - static_cast<size_t>(tentative - written); }

    void Put(const char* p, size_t n) {
        const size_t at = static_cast<size_t>(tentative % capacity);
        const size_t first = std::min(n, capacity - at);
        std::memcpy(ring.get() + at, p, first);
        std::memcpy(ring.get(), p + first, n - first);
        tentative += n;
    }

    // The note of the dropped lines, between two lines and where it has room.
    void Tell() {
        if (untold == 0 || tentative != committed) return;
        char note[kNoteRoom];
        const size_t n = FormatTheNote(untold, note);
        if (Room() < n) return;
        Put(note, n);
        committed = tentative;
        untold = 0;
    }

    // Once the stream has taken everything held, it takes lines again, told first of those it missed.
    void TakesAgain() {
        if (stalled && written == committed && tentative == committed) stalled = false;
        if (!stalled) Tell();
    }

    void Drop(size_t lineSoFar, bool ended) {
        tentative = committed;
        ++untold;
        ++dropped;
        droppingTheRest = !ended;
        // A line that would fit once the stream has taken what is held: the stream is stalled. One
        // that never fits is dropped alone.
        if (lineSoFar + kNoteRoom <= capacity) stalled = true;
    }

    // Bytes the reader took from the pipe.
    void Take(const char* p, size_t n) {
        while (n > 0) {
            const char* end = static_cast<const char*>(std::memchr(p, '\n', n));
            const size_t length = end != nullptr ? static_cast<size_t>(end - p) + 1 : n;
            if (droppingTheRest) {
                droppingTheRest = end == nullptr;
            } else {
                const bool atStart = tentative == committed;
                if (atStart) TakesAgain();
                const size_t soFar = static_cast<size_t>(tentative - committed) + length;
                if (stalled) {
                    if (atStart) {
                        ++untold;
                        ++dropped;
                    }
                    droppingTheRest = end == nullptr;
                } else if (atStart && untold > 0) {
                    // The note had no room: neither has this line.
                    Drop(soFar, end != nullptr);
                } else if (Room() >= length) {
                    Put(p, length);
                    if (end != nullptr) committed = tentative;
                } else {
                    Drop(soFar, end != nullptr);
                }
            }
            p += length;
            n -= length;
        }
    }

    // The line under way goes out as it is: the program ends, or waits for what it wrote.
    void CommitTheLineUnderWay() {
        if (!stalled) committed = tentative;
        TakesAgain();
    }

    // Nothing in the pipe, in the reader's hands, held or being written.
    bool Idle() {
        // The pipe first: bytes in it before the call are then in the reader's hands or held.
        int inPipe = 0;
        if (::ioctl(readEnd, FIONREAD, &inPipe) == 0 && inPipe > 0) return false;
        bool idle = false;
        {
            std::lock_guard<std::mutex> hold(lock);
            CommitTheLineUnderWay();
            idle = !reading && !writing && committed == written && tentative == committed && untold == 0;
        }
        if (!idle) more.notify_one();
        return idle;
    }
};

struct OutputPump::Hold {
    std::mutex lock;
    std::condition_variable changed;
    bool wanted = false;  // lock
    bool parked = false;  // lock
    int wake = -1;        // the reader watches it
};

OutputPump::OutputPump() : hold_(std::make_unique<Hold>()), owner_(::getpid()) {}

void OutputPump::OpenTheClosedStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened < 0 || opened == fd) continue;
        ::dup2(opened, fd);
        ::close(opened);
    }
}

OutputPump* OutputPump::Start(std::initializer_list<int> fds, size_t held) {
    AtTheFirstStart();
    auto* pump = new OutputPump;
    const size_t capacity = std::max(held, 2 * kNoteRoom);
    struct Place {
        dev_t dev;
        ino_t ino;
        int writeEnd;
    };
    std::vector<Place> places;
    std::vector<Routed> routed;
    for (int fd : fds) {
        struct stat where {};
        if (::fstat(fd, &where) != 0) continue;
        bool seen = false;
        for (const std::unique_ptr<Stream>& s : pump->streams_) seen = seen || s->Routes(fd);
        if (seen) continue;
        const int original = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        if (original < 0) continue;
        // Where it leads to already has a pipe: one writer keeps their lines in order.
        size_t at = 0;
        while (at < places.size() && !(places[at].dev == where.st_dev && places[at].ino == where.st_ino)) ++at;
        if (at == places.size()) {
            int ends[2];
            if (!MakeThePipe(ends)) {
                ::close(original);
                continue;
            }
            // Room for a burst while the reader is not scheduled; the system's limit may allow less.
            ::fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
            auto s = std::make_unique<Stream>();
            s->out = original;
            s->readEnd = ends[0];
            s->capacity = capacity;
            s->ring.reset(new char[capacity]);
            pump->streams_.push_back(std::move(s));
            places.push_back(Place{where.st_dev, where.st_ino, ends[1]});
        }
        // A stream that went to a terminal stays line by line, as stdio chose it for the terminal.
        if (fd == STDOUT_FILENO && ::isatty(original) == 1) std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
        if (::dup2(places[at].writeEnd, fd) < 0) {
            // The place's writer writes to the first one's: kept for it.
            if (original != pump->streams_[at]->out) ::close(original);
            continue;
        }
        pump->streams_[at]->fds.push_back(fd);
        routed.push_back(Routed{fd, original, pump->streams_[at]->readEnd});
    }
    for (const Place& place : places) ::close(place.writeEnd);
    // A place whose every descriptor failed to route: nothing writes to its pipe.
    for (size_t i = pump->streams_.size(); i-- > 0;) {
        if (!pump->streams_[i]->fds.empty()) continue;
        ::close(pump->streams_[i]->readEnd);
        ::close(pump->streams_[i]->out);
        pump->streams_.erase(pump->streams_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (pump->streams_.empty()) {
        delete pump;
        return nullptr;
    }
    pump->hold_->wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    try {
        for (const std::unique_ptr<Stream>& s : pump->streams_) std::thread(&OutputPump::Write, std::ref(*s)).detach();
        std::thread(&OutputPump::Read, pump).detach();
    } catch (const std::system_error&) {
        // Without its threads the pipes would fill: the streams go back to where they were.
        for (const Routed& r : routed) ::dup2(r.original, r.fd);
        // Never destroyed: a writer that did start uses its stream.
        return nullptr;
    }
    Pumps& pumps = ThePumps();
    std::lock_guard<std::mutex> hold(pumps.lock);
    pumps.all.push_back(pump);
    for (const Routed& r : routed) {
        const int count = g_routedCount.load(std::memory_order_relaxed);
        // A descriptor routed again keeps what it led to before its first route.
        int at = 0;
        while (at < count && g_routed[at].fd != r.fd) ++at;
        if (at < count) continue;
        if (count == kMostRouted) break;
        g_routed[count] = r;
        g_routedCount.store(count + 1, std::memory_order_release);
    }
    return pump;
}

void OutputPump::Read() {
    pthread_setname_np(pthread_self(), "brq-logpump");
    std::vector<pollfd> watched;
    for (const std::unique_ptr<Stream>& s : streams_) watched.push_back({s->readEnd, POLLIN, 0});
    watched.push_back({hold_->wake, POLLIN, 0});
    const size_t wake = watched.size() - 1;
    std::vector<char> buffer(kChunk);
    for (;;) {
        if (::poll(watched.data(), watched.size(), -1) < 0) continue;
        for (size_t i = 0; i < streams_.size(); ++i) {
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
        // After the pipes: what was written before a hold was asked for has been taken.
        if (watched[wake].revents != 0) {
            eventfd_t count = 0;
            eventfd_read(hold_->wake, &count);
            std::unique_lock<std::mutex> hold(hold_->lock);
            if (hold_->wanted) {
                hold_->parked = true;
                hold_->changed.notify_all();
                hold_->changed.wait(hold, [this]() { return !hold_->wanted; });
                hold_->parked = false;
                hold_->changed.notify_all();
            }
        }
    }
}

void OutputPump::Write(Stream& s) {
    pthread_setname_np(pthread_self(), s.Routes(STDERR_FILENO) ? "brq-logerr" : "brq-logout");
    for (;;) {
        uint64_t from = 0;
        uint64_t until = 0;
        {
            std::unique_lock<std::mutex> hold(s.lock);
            s.more.wait(hold, [&s]() { return s.committed > s.written; });
            from = s.written;
            until = s.committed;
            s.writing = true;
        }
        // Bytes below `committed` stay as they are until `written` passes them: read without the lock.
        const auto at = [&s](uint64_t position) { return s.ring[static_cast<size_t>(position % s.capacity)]; };
        // Whole lines: up to the last line's end within a chunk, or the end of a longer line (a line
        // under way that a drain let go ends where it is).
        uint64_t end = std::min(until, from + kChunk);
        while (end > from && at(end - 1) != '\n') --end;
        if (end == from) {
            end = std::min(until, from + kChunk);
            while (end < until && at(end - 1) != '\n') ++end;
        }
        const size_t head = static_cast<size_t>(from % s.capacity);
        const size_t length = static_cast<size_t>(end - from);
        const size_t first = std::min(length, s.capacity - head);
        iovec parts[2] = {{s.ring.get() + head, first}, {s.ring.get(), length - first}};
        WriteAll(s.out, parts, length > first ? 2 : 1);
        std::lock_guard<std::mutex> hold(s.lock);
        s.written = end;
        s.writing = false;
        // The stream takes again: it hears of what was dropped.
        s.TakesAgain();
    }
}

bool OutputPump::Drain(std::chrono::milliseconds wait) {
    if (owner_ != ::getpid()) return true;
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        bool idle = true;
        for (const std::unique_ptr<Stream>& s : streams_) idle = s->Idle() && idle;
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
        all = OwnPumps(pumps.all);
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
        if (!s->Routes(fd)) continue;
        std::lock_guard<std::mutex> hold(s->lock);
        return s->dropped;
    }
    return 0;
}

void OutputPump::HoldTheReader(bool held) {
    std::unique_lock<std::mutex> hold(hold_->lock);
    hold_->wanted = held;
    hold_->changed.notify_all();
    if (hold_->wake < 0) return;
    // A hold asked for right after a release must not take the reader's last stop for its own.
    if (!held) {
        hold_->changed.wait(hold, [this]() { return !hold_->parked; });
        return;
    }
    eventfd_write(hold_->wake, 1);
    hold_->changed.wait(hold, [this]() { return hold_->parked; });
}

}  // namespace brq
