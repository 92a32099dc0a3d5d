// The program's standard output and error streams pass through pipes of its own to threads that
// hand them on to where they went before, so that no thread of the program ever waits on them: a
// stream that takes nothing (a pipe whose reader has stopped, a terminal on hold) holds up only the
// pump's writer of that stream. What the program writes (stdio, Qt's log, write(2)) goes into a
// pipe whose writing end never blocks; the reader moves it into a buffer of `held` bytes a
// destination as it arrives. Descriptors that lead to the same place (one file, pipe or terminal,
// as with `> f 2>&1`) share one pipe and one writer, so their lines go out in the order they were
// written. The writer writes whole lines only (a line longer than its chunk in one piece): a line
// under way waits for its end, but at a drain. A line is dropped whole or not at all: one that does
// not fit is dropped, and so is every line after it until the stream has taken all that is held;
// then one line in their place says how many. A write the pipe itself has no room for (more than
// its capacity, about a megabyte, while the reader is not scheduled) is lost uncounted.
//
// Ends: at the C library's exit (main's return) what stdio holds and the pumps hold goes out within
// kDrainAtExit; the program's own ends drain for a bounded time
// (BRQClosingCameras::EndTheProcessNow, the quit's guard). At a signal whose default ends the
// process with a core (SIGABRT from abort(), an assertion or qFatal; SIGSEGV, SIGBUS, SIGILL,
// SIGFPE), once DrainAtTheFatalSignals has armed it, what the streams were given goes out within
// kLastWordsAtAFatalSignal, the streams are given back to where they led (so that what the end
// still writes, a sanitizer's report, goes straight there), and the process ends as the signal
// would have ended it: by the disposition it had before (the default: the same status, a core where
// the machine keeps them). Under a sanitizer, which keeps the faults for itself, the same drain
// runs once it has reported, before it ends the process. A drain lets go of the reader's hold. A
// child made by fork() gets the streams as they were before Start (its own blocking descriptors;
// the pipes' reading ends closed; a routed descriptor closed since, its number taken again, gets
// the stream back all the same) and drains none of the parent's pumps; it may start its own. A
// child started without the fork handlers (vfork, posix_spawn, clone: so also system() and popen())
// inherits the pump's non-blocking pipes as its standard streams: a child that writes much there
// must be given streams of its own.
//
// Threads and ownership: Start routes the streams at once (dup2: a write already under way goes
// out the old way); a pump and its threads (one reader, one writer a destination) live until the
// process ends and are never destroyed. Locks: one a destination (Stream::lock), guarding its
// buffer's marks, its drop counts and its writer's state; a leaf, held over no system call and no
// allocation (only copies into the buffer made at Start; its writer's wait lets it go). The list of
// pumps has its own lock, taken only by Start to add to the list (a copy into a fixed array) and held
// across a fork; readers read the list without it. The reader's hold (tests) has its own, a leaf. A
// fatal signal's handler waits for none of them (it tries each, and ends at its bound whatever they
// do).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace brq {

class OutputPump {
public:
    static constexpr size_t kHeld = size_t{1} << 20;
    using Clock = std::chrono::steady_clock;
    // How long the C library's exit gives stdio and the pumps.
    static constexpr std::chrono::milliseconds kDrainAtExit{500};
    // How long a fatal signal gives them; the process ends a half of that later whatever they do.
    static constexpr std::chrono::milliseconds kLastWordsAtAFatalSignal{500};

    // Opens /dev/null on each of descriptors 0, 1 and 2 that is not open, so that no descriptor the
    // program opens later (a pipe, a socket, a file) is taken for a standard stream.
    static void OpenTheClosedStandardDescriptors();
    // Routes each of the open descriptors (STDOUT_FILENO and STDERR_FILENO for the program) through
    // a new pump, holding at most `held` bytes for each place they lead to; one that is not open is
    // left as it is. Null when none could be routed (no pipe, no thread): those streams stay as they
    // were.
    static OutputPump* Start(std::initializer_list<int> fds, size_t held = kHeld);
    // Every pump started: until what the streams were given before the call has gone out, or `wait`
    // has passed (false). A line under way goes out as it is. At once in a forked child.
    static bool DrainAll(std::chrono::milliseconds wait);
    // Every stdio stream flushed (on a thread of its own, which may go on after the wait), then
    // DrainAll for what is left of `wait`: the process's last words before an _exit.
    static bool FlushAndDrainAll(std::chrono::milliseconds wait);
    // From now on a fatal signal drains the pumps before the process ends (see above). Once, before
    // any such signal may come; first in main, after Start.
    static void DrainAtTheFatalSignals();
    // What a fatal signal's handler does: stdout's and stderr's buffers flushed where no other thread
    // holds them, the pumps drained for `wait` at most, waiting for no lock, and the streams given
    // back. Public for the handler only.
    static bool DrainAllAtAFatalSignal(std::chrono::milliseconds wait);

    bool Drain(std::chrono::milliseconds wait);
    // Lines dropped so far on the stream of that descriptor (counted or already told).
    uint64_t DroppedLines(int fd) const;
    // Tests: while held, the reader takes nothing from the pipes (they fill as the program writes),
    // until a drain or a release. Returns once the reader has stopped, having taken what was written
    // before the call, or has gone on.
    void HoldTheReader(bool held);
    // The process that started it.
    pid_t Owner() const { return owner_; }

    OutputPump(const OutputPump&) = delete;
    OutputPump& operator=(const OutputPump&) = delete;

private:
    struct Stream;
    struct Hold;
    OutputPump();
    ~OutputPump() = default;
    void Read();
    static void Write(Stream& s);
    void LetTheReaderGo(bool tryOnly);
    // Until every stream of those pumps is idle (true) or `until`; `tryOnly`: no lock waited for.
    static bool DrainUntil(OutputPump* const* pumps, int count, Clock::time_point until, bool tryOnly);

    std::vector<std::unique_ptr<Stream>> streams_;
    std::unique_ptr<Hold> hold_;
    pid_t owner_;
};

}  // namespace brq
