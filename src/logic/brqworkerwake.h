// Wakes a media worker that waits for work: a frame in its ring, a collected picture or a stop.
//
// Threads: any thread calls Notify(); the one worker waits in WaitAfter(). m_mutex guards m_seq
// and is a leaf lock: nothing else is taken while it is held, so callers may hold their own locks
// (a ring's mutex, a camera lock) when they notify.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace brq {

class WorkerWake {
public:
    void Notify();
    // The count of notifies so far; read it before looking for work.
    uint64_t Seq();
    // Returns at once when a notify came after `seen`, else waits for one at most timeoutMs.
    // True when woken by a notify.
    bool WaitAfter(uint64_t seen, int64_t timeoutMs);

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    uint64_t m_seq = 0;
};

}  // namespace brq
