// The frames of a running recording on their way from the device link's stream thread to the
// camera's record writer: the link's thread copies each frame in and never waits, the writer
// takes them out in order and does the disk work.
//
// Threads and locks: any thread may call any method; one std::mutex guards the whole queue
// and is taken by nothing else, so it may be taken while a lock of the camera is held (it is a
// leaf). Nothing is called out while it is held, no payload is copied and no buffer freed.
//
// Bound: at most maxBytes of payload and maxFrames frames wait. A frame that does not fit is
// dropped, and so is every frame after it until a key frame fits, so the file stays decodable
// across the gap (a disk slower than the camera for longer than the bound).
//
// Buffers: the writer's frame gives its payload's buffer back with its next Take, and the link's
// thread fills a buffer taken with TakeSpare, so the frames of a recording travel in the same few
// buffers instead of a new block for each (a large key frame is mapped and unmapped by the C
// library every time). At most kMaxSpares wait for reuse; they go when the recording ends.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace brq {

struct RecordFrame {
    std::vector<char> payload;  // the frame without its stream head
    uint32_t codec = 0;         // the head's codec
    bool key = false;           // a frame a file may start with
    uint32_t wallMs = 0;        // local wall-clock milliseconds at arrival (32 bits, wraps)
};

class RecordQueue {
public:
    static constexpr std::size_t kDefaultMaxBytes = 16u * 1024u * 1024u;
    static constexpr std::size_t kDefaultMaxFrames = 4096;

    explicit RecordQueue(std::size_t maxBytes = kDefaultMaxBytes, std::size_t maxFrames = kDefaultMaxFrames);

    // Starts taking frames; whatever an earlier recording left is forgotten.
    void Open();
    // Takes no more frames; those already queued are still handed out, then Pop reports the end.
    // The spare buffers go.
    void Close();
    bool IsOpen() const;

    static constexpr std::size_t kMaxSpares = 4;
    // A buffer to copy the next frame's payload into (empty, its capacity kept): the smallest spare
    // with room for bytes, else the largest; an empty vector when none is spare. Never waits.
    std::vector<char> TakeSpare(std::size_t bytes);

    enum class Push { Queued, Dropped, Closed };
    // Never waits. A dropped frame's buffer is kept as a spare (when there is room).
    Push Add(RecordFrame&& frame);

    enum class Pop { Frame, Timeout, Ended };
    // The oldest frame, waiting at most waitMs for one; Ended once closed and empty. The buffer
    // of the frame out held before (the one the writer is done with) becomes a spare.
    Pop Take(RecordFrame& out, int waitMs);

    // Frames dropped since the last Open.
    std::size_t Dropped() const;
    // Buffers waiting for reuse.
    std::size_t Spares() const;
    // Buffers TakeSpare has handed out since the last Open.
    std::size_t Reused() const;

private:
    // Keeps buffer for reuse while open and below the bound; else leaves it to the caller, to be
    // freed outside the lock. With m_lock held.
    void KeepSpareLocked(std::vector<char>& buffer);

    const std::size_t m_maxBytes;
    const std::size_t m_maxFrames;
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<RecordFrame> m_frames;
    std::vector<std::vector<char>> m_spares;
    std::size_t m_bytes = 0;
    std::size_t m_dropped = 0;
    std::size_t m_reused = 0;
    bool m_open = false;
    bool m_waitForKey = false;
};

}  // namespace brq
