// Wakes a thread of a device channel that waits for work: the command pump
// for queued commands, the pause between connection attempts for a
// reconnect, and both for the channel's stop.
//
// Threads: any thread calls Notify(); the command thread waits in WaitAfter(),
// and a stop from outside while it waits for that thread to end. The
// mutex guards the count and is a leaf: nothing else is taken while it is
// held, so a caller may hold its own locks when it notifies.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

class JQ_CWake {
public:
    enum { kForever = -1 };

    void Notify();
    // The count of notifies so far; read it before looking for work.
    uint64_t Seq();
    // Returns at once when a notify came after `seen`, else waits for one,
    // at most timeoutMs (kForever: no limit). True when a notify came.
    bool WaitAfter(uint64_t seen, int timeoutMs);

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    uint64_t m_seq = 0;
};
