// The program's standard output and error streams pass through pipes of its own to threads that
// hand them on to where they went before, so that no thread of the program ever waits on them: a
// stream that takes nothing (a pipe whose reader has stopped, a terminal on hold) holds up only the
// pump's writer of that stream. What the program writes (stdio, Qt's log, write(2)) goes into a
// pipe whose writing end never blocks; the reader moves it into memory as it arrives, up to `held`
// bytes a stream. Beyond that, whole lines are dropped and counted, and once the stream takes again
// a line in their place says how many. A write the pipe itself has no room for (more than its
// capacity, about a megabyte, while the reader is not scheduled) is lost uncounted.
//
// Threads and ownership: Start routes the streams at once (dup2: a write already under way goes
// out the old way); a pump and its threads (one reader, one writer a stream) live until the
// process ends and are never destroyed. A forked child writes into the same pipes, which the
// parent's pump reads. Locks: one a stream (Stream::lock), guarding its held bytes, its drop count
// and its writer's state; a leaf, held for no call and for no write. The list of pumps has its own
// leaf lock.
#pragma once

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

    // Routes each of the open descriptors (STDOUT_FILENO and STDERR_FILENO for the program) through
    // a new pump, holding at most `held` bytes for each; one that is not open is left as it is. Null
    // when none could be routed (no pipe, no thread): those streams stay as they were.
    static OutputPump* Start(std::initializer_list<int> fds, size_t held = kHeld);
    // Every pump started: until what the streams were given before the call has gone out, or `wait`
    // has passed (false).
    static bool DrainAll(std::chrono::milliseconds wait);

    bool Drain(std::chrono::milliseconds wait);
    // Lines dropped so far on the stream of that descriptor (counted or already told).
    uint64_t DroppedLines(int fd) const;

    OutputPump(const OutputPump&) = delete;
    OutputPump& operator=(const OutputPump&) = delete;

private:
    struct Stream;
    OutputPump() = default;
    ~OutputPump() = default;
    void Read();
    static void Write(Stream& s);

    std::vector<std::unique_ptr<Stream>> streams_;
};

}  // namespace brq
