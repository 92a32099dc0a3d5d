#include "brqoutputpump.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "brqerrorline.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define JQ_UNDER_A_SANITIZER 1
#include <sanitizer/common_interface_defs.h>
#else
#define JQ_UNDER_A_SANITIZER 0
#endif

namespace brq {

namespace {

constexpr size_t kChunk = 64 * 1024;
// Room kept for the line that tells of dropped lines.
constexpr size_t kNoteRoom = 96;

// Every pump started, in a list that grows only: entries are written under the lock before the count
// grows, so that a fatal signal's handler reads them without it. No allocation under the lock.
constexpr int kMostPumps = 64;
struct Pumps {
    std::mutex lock;
    OutputPump* all[kMostPumps] = {};
    std::atomic<int> count{0};

    // The pumps this process started into `own` (kMostPumps entries): none in a forked child, whose
    // pumps are the parent's (a child may start its own). Their number.
    int Own(OutputPump** own) const {
        const int n = std::min(count.load(std::memory_order_acquire), kMostPumps);
        const pid_t self = ::getpid();
        int found = 0;
        for (int i = 0; i < n; ++i)
            if (all[i]->Owner() == self) own[found++] = all[i];
        return found;
    }
};

Pumps& ThePumps() {
    static Pumps* pumps = new Pumps;
    return *pumps;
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

// The streams as they were before the pumps: in a forked child (the pipes' reading ends closed, they
// are the parent's) and at a fatal signal, so that whatever the end still writes goes straight there.
void GiveTheStreamsBack(bool closeTheReadEnds) {
    const int count = std::min(g_routedCount.load(std::memory_order_acquire), kMostRouted);
    for (int i = 0; i < count; ++i) {
        ::dup2(g_routed[i].original, g_routed[i].fd);
        if (closeTheReadEnds) ::close(g_routed[i].readEnd);
    }
}

// The list's lock is held across the fork, so that the child finds it free and the list whole.
void BeforeTheFork() {
    ThePumps().lock.lock();
}

void InTheParent() {
    ThePumps().lock.unlock();
}

void GiveTheChildItsStreams() {
    GiveTheStreamsBack(true);
    ThePumps().lock.unlock();
}

void DrainAtTheExit() {
    OutputPump* own[kMostPumps];
    if (ThePumps().Own(own) == 0) return;
    OutputPump::FlushAndDrainAll(OutputPump::kDrainAtExit);
}

void AtTheFirstStart() {
    static std::once_flag once;
    std::call_once(once, []() {
        pthread_atfork(&BeforeTheFork, &InTheParent, &GiveTheChildItsStreams);
        std::atexit(&DrainAtTheExit);
    });
}

// ---- the last words at a fatal signal ----

constexpr int kFatalSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE};
constexpr int kFatalCount = static_cast<int>(sizeof kFatalSignals / sizeof kFatalSignals[0]);
// What each had before: the default, or a sanitizer's handler.
struct sigaction g_fatalBefore[kFatalCount];
// The thread that takes the first fatal signal (0 before): it ends the process.
std::atomic<pid_t> g_endingThread{0};
volatile sig_atomic_t g_endingSignal = 0;

int FatalIndex(int signal) {
    for (int i = 0; i < kFatalCount; ++i)
        if (kFatalSignals[i] == signal) return i;
    return -1;
}

// The signal's disposition as it was; a signal that was sent (kill, raise, abort) is sent again and
// comes once the handler returns, a fault comes again from its instruction.
void EndAsTheSignalWould(int signal, bool sent) {
    const int at = FatalIndex(signal);
    if (at >= 0) ::sigaction(signal, &g_fatalBefore[at], nullptr);
    if (sent) ::raise(signal);
}

// The last words took too long (a lock that was never let go): the signal's default, now.
void OnTheLastWordsBound(int) {
    const int signal = g_endingSignal;
    TakeTheSignal(signal, SIG_DFL);
    ::raise(signal);
    ::_exit(128 + signal);
}

void OnAFatalSignal(int signal, siginfo_t* info, void*) {
    const int saved = errno;
    const bool sent = info == nullptr || info->si_code <= 0;
    const auto self = static_cast<pid_t>(::syscall(SYS_gettid));
    pid_t ending = 0;
    if (!g_endingThread.compare_exchange_strong(ending, self)) {
        // Another thread ends the process within its bound: this one waits for that. A fault in these
        // last words themselves ends it as it would have, without them.
        if (ending != self)
            for (;;) ::pause();
        EndAsTheSignalWould(signal, sent);
        errno = saved;
        return;
    }
    g_endingSignal = signal;
    // Whatever the words wait for, the process ends a little after their bound.
    EndAtTheBound(&OnTheLastWordsBound,
                  OutputPump::kLastWordsAtAFatalSignal + OutputPump::kLastWordsAtAFatalSignal / 2);
    OutputPump::DrainAllAtAFatalSignal(OutputPump::kLastWordsAtAFatalSignal);
    EndAtTheBound(&OnTheLastWordsBound, std::chrono::milliseconds(0));
    EndAsTheSignalWould(signal, sent);
    errno = saved;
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
    // At a fatal signal (`tryOnly`) a lock held elsewhere is not waited for: not idle then.
    bool Idle(bool tryOnly) {
        // The pipe first: bytes in it before the call are then in the reader's hands or held.
        int inPipe = 0;
        if (::ioctl(readEnd, FIONREAD, &inPipe) == 0 && inPipe > 0) return false;
        std::unique_lock<std::mutex> hold(lock, std::defer_lock);
        if (!tryOnly)
            hold.lock();
        else if (!hold.try_lock())
            return false;
        CommitTheLineUnderWay();
        const bool idle = !reading && !writing && committed == written && tentative == committed && untold == 0;
        hold.unlock();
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
    const int pumpCount = pumps.count.load(std::memory_order_relaxed);
    // Beyond the list's room a pump runs undrained.
    if (pumpCount < kMostPumps) {
        pumps.all[pumpCount] = pump;
        pumps.count.store(pumpCount + 1, std::memory_order_release);
    }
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

bool OutputPump::DrainUntil(OutputPump* const* pumps, int count, Clock::time_point until, bool tryOnly) {
    for (int i = 0; i < count; ++i) pumps[i]->LetTheReaderGo(tryOnly);
    for (;;) {
        bool idle = true;
        for (int i = 0; i < count; ++i)
            for (const std::unique_ptr<Stream>& s : pumps[i]->streams_) idle = s->Idle(tryOnly) && idle;
        if (idle) return true;
        if (Clock::now() >= until) return false;
        const timespec pause{0, 1000000};
        ::nanosleep(&pause, nullptr);
    }
}

bool OutputPump::Drain(std::chrono::milliseconds wait) {
    if (owner_ != ::getpid()) return true;
    OutputPump* const self[] = {this};
    return DrainUntil(self, 1, Clock::now() + wait, false);
}

bool OutputPump::DrainAll(std::chrono::milliseconds wait) {
    OutputPump* own[kMostPumps];
    const int count = ThePumps().Own(own);
    return DrainUntil(own, count, Clock::now() + wait, false);
}

bool OutputPump::FlushAndDrainAll(std::chrono::milliseconds wait) {
    const Clock::time_point until = Clock::now() + wait;
    // On a thread of its own: a thread blocked on a stream not through a pump holds its lock for good.
    const bool flushed = RunForAtMost(
        "brq-flush", []() { std::fflush(nullptr); }, wait);
    OutputPump* own[kMostPumps];
    const int count = ThePumps().Own(own);
    // What is left of the wait, or a moment to see the pipes empty.
    return DrainUntil(own, count, std::max(until, Clock::now() + std::chrono::milliseconds(1)), false) && flushed;
}

bool OutputPump::DrainAllAtAFatalSignal(std::chrono::milliseconds wait) {
    const Clock::time_point until = Clock::now() + wait;
    OutputPump* own[kMostPumps];
    const int count = ThePumps().Own(own);
    // The process's own standard streams' buffers, where no other thread holds them; their writes do
    // not block while they go through a pump.
    for (FILE* stream : {stdout, stderr}) {
        if (::ftrylockfile(stream) != 0) continue;
        ::fflush_unlocked(stream);
        ::funlockfile(stream);
    }
    const bool drained = DrainUntil(own, count, until, true);
    if (count > 0) GiveTheStreamsBack(false);
    return drained;
}

void OutputPump::DrainAtTheFatalSignals() {
    static std::once_flag once;
    std::call_once(once, []() {
        struct sigaction ours {};
        ours.sa_sigaction = &OnAFatalSignal;
        ours.sa_flags = SA_SIGINFO;
        sigemptyset(&ours.sa_mask);
        for (int i = 0; i < kFatalCount; ++i) ::sigaction(kFatalSignals[i], &ours, &g_fatalBefore[i]);
#if JQ_UNDER_A_SANITIZER
        // A sanitizer keeps the faults for itself and ends the process once it has reported: its
        // report and what came before it go out then.
        __sanitizer_set_death_callback([]() { DrainAllAtAFatalSignal(kLastWordsAtAFatalSignal); });
#endif
    });
}

uint64_t OutputPump::DroppedLines(int fd) const {
    for (const std::unique_ptr<Stream>& s : streams_) {
        if (!s->Routes(fd)) continue;
        std::lock_guard<std::mutex> hold(s->lock);
        return s->dropped;
    }
    return 0;
}

void OutputPump::LetTheReaderGo(bool tryOnly) {
    std::unique_lock<std::mutex> hold(hold_->lock, std::defer_lock);
    if (!tryOnly)
        hold.lock();
    else if (!hold.try_lock())
        return;
    if (!hold_->wanted) return;
    hold_->wanted = false;
    hold_->changed.notify_all();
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
