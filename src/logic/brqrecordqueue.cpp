/*
 * Passes frames from a producer to a consumer in arrival order and sends their emptied buffers
 * back the other way. The producer fills a buffer from TakeSpare and hands it to Add; Take moves
 * the frame out and, on the next call, collects its buffer. Open must come first, since a new
 * queue is closed and Add refuses frames until then. Close stops the intake but leaves the queued
 * frames for Take to drain.
 */
#include "brqrecordqueue.h"

#include <chrono>
#include <utility>

namespace brq {

RecordQueue::RecordQueue(std::size_t maxBytes, std::size_t maxFrames) : m_maxBytes(maxBytes), m_maxFrames(maxFrames) {
    m_spares.reserve(kMaxSpares);
}

void RecordQueue::Open() {
    std::deque<RecordFrame> left;
    std::vector<std::vector<char>> spares;
    std::lock_guard<std::mutex> hold(m_lock);
    left.swap(m_frames);
    spares.swap(m_spares);
    // The swap gave the reserved storage away; reserving again keeps push_back in KeepSpareLocked
    // from allocating.
    m_spares.reserve(kMaxSpares);
    m_bytes = 0;
    m_dropped = 0;
    m_reused = 0;
    m_waitForKey = false;
    m_open = true;
    // What an earlier recording left is freed after the lock is let go.
}

void RecordQueue::Close() {
    std::vector<std::vector<char>> spares;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_open = false;
        spares.swap(m_spares);
    }
    // Wakes a waiting Take, which would otherwise sleep out its time before it saw the end.
    m_changed.notify_all();
}

bool RecordQueue::IsOpen() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_open;
}

void RecordQueue::KeepSpareLocked(std::vector<char>& buffer) {
    if (!m_open || buffer.capacity() == 0 || m_spares.size() >= kMaxSpares) return;
    buffer.clear();
    m_spares.push_back(std::move(buffer));
}

// With spares of 100, 400 and 900 bytes, a request for 300 gets the 400 and a request for 1000
// gets the 900, which the caller's copy must then grow.
std::vector<char> RecordQueue::TakeSpare(std::size_t bytes) {
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_spares.empty()) return {};
    // The least that fits, so that the large buffers stay for key frames; else the largest.
    std::size_t best = 0;
    for (std::size_t i = 1; i < m_spares.size(); ++i) {
        const std::size_t room = m_spares[i].capacity(), bestRoom = m_spares[best].capacity();
        if (bestRoom >= bytes ? room >= bytes && room < bestRoom : room > bestRoom) best = i;
    }
    std::vector<char> spare = std::move(m_spares[best]);
    // The last spare fills the gap, as their order does not matter; the test avoids moving a
    // vector onto itself.
    if (best + 1 != m_spares.size()) m_spares[best] = std::move(m_spares.back());
    m_spares.pop_back();
    ++m_reused;
    return spare;
}

RecordQueue::Push RecordQueue::Add(RecordFrame&& frame) {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!m_open) return Push::Closed;
        const std::size_t size = frame.payload.size();
        // The size is compared with the limit first so that the unsigned subtraction cannot wrap.
        // With a limit of 100 and 80 queued, a frame of 30 fails because 80 > 70.
        const bool fits = m_frames.size() < m_maxFrames && size <= m_maxBytes && m_bytes <= m_maxBytes - size;
        if (!fits || (m_waitForKey && !frame.key)) {
            m_waitForKey = true;
            ++m_dropped;
            KeepSpareLocked(frame.payload);
            return Push::Dropped;
        }
        m_waitForKey = false;
        m_bytes += size;
        m_frames.push_back(std::move(frame));
    }
    m_changed.notify_one();
    return Push::Queued;
}

RecordQueue::Pop RecordQueue::Take(RecordFrame& out, int waitMs) {
    // Declared before the lock, so that a buffer not kept is freed after the lock is let go.
    std::vector<char> used = std::move(out.payload);
    out.payload.clear();
    std::unique_lock<std::mutex> hold(m_lock);
    KeepSpareLocked(used);
    const bool any = m_changed.wait_for(hold, std::chrono::milliseconds(waitMs < 0 ? 0 : waitMs),
                                        [this] { return !m_frames.empty() || !m_open; });
    // Looked at before the closed state, so frames queued before Close still come out.
    if (!m_frames.empty()) {
        out = std::move(m_frames.front());
        m_frames.pop_front();
        m_bytes -= out.payload.size();
        return Pop::Frame;
    }
    // With no frame queued, a true wait result can only mean that the queue is closed.
    return any ? Pop::Ended : Pop::Timeout;
}

std::size_t RecordQueue::Dropped() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_dropped;
}

std::size_t RecordQueue::Spares() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_spares.size();
}

std::size_t RecordQueue::Reused() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_reused;
}

}  // namespace brq
