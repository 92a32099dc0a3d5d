// Wake-ups of a media worker.
#include "brqworkerwake.h"

#include <chrono>

namespace brq {

void WorkerWake::Notify() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Changed under the mutex, so a waiter cannot miss it between its check and its sleep.
        ++m_seq;
    }
    m_cond.notify_all();
}

uint64_t WorkerWake::Seq() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_seq;
}

// With seen 5, a Notify before the call makes m_seq 6 and the wait returns true at once.
bool WorkerWake::WaitAfter(uint64_t seen, int64_t timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (timeoutMs <= 0) return m_seq != seen;
    return m_cond.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_seq != seen; });
}

}  // namespace brq
