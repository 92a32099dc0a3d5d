#include "brqrecordqueue.h"

#include <chrono>
#include <utility>

namespace brq {

RecordQueue::RecordQueue(std::size_t maxBytes, std::size_t maxFrames) : m_maxBytes(maxBytes), m_maxFrames(maxFrames) {}

void RecordQueue::Open() {
    std::lock_guard<std::mutex> hold(m_lock);
    m_frames.clear();
    m_bytes = 0;
    m_dropped = 0;
    m_waitForKey = false;
    m_open = true;
}

void RecordQueue::Close() {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_open = false;
    }
    m_changed.notify_all();
}

bool RecordQueue::IsOpen() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_open;
}

RecordQueue::Push RecordQueue::Add(RecordFrame&& frame) {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!m_open) return Push::Closed;
        const std::size_t size = frame.payload.size();
        const bool fits = m_frames.size() < m_maxFrames && size <= m_maxBytes && m_bytes <= m_maxBytes - size;
        if (!fits || (m_waitForKey && !frame.key)) {
            m_waitForKey = true;
            ++m_dropped;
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
    std::unique_lock<std::mutex> hold(m_lock);
    const bool any = m_changed.wait_for(hold, std::chrono::milliseconds(waitMs < 0 ? 0 : waitMs),
                                        [this] { return !m_frames.empty() || !m_open; });
    if (!m_frames.empty()) {
        out = std::move(m_frames.front());
        m_frames.pop_front();
        m_bytes -= out.payload.size();
        return Pop::Frame;
    }
    return any ? Pop::Ended : Pop::Timeout;
}

std::size_t RecordQueue::Dropped() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_dropped;
}

}  // namespace brq
