/*
 * Keeps a count of notifies under a mutex, so a notify that lands between reading Seq() and
 * calling WaitAfter() still ends the wait instead of being lost.
 */
#include "jq_cwake.h"

#include <chrono>

void JQ_CWake::Notify() {
    {
        std::lock_guard<std::mutex> g(m_mutex);
        ++m_seq;
    }
    m_cond.notify_all();
}

uint64_t JQ_CWake::Seq() {
    std::lock_guard<std::mutex> g(m_mutex);
    return m_seq;
}

bool JQ_CWake::WaitAfter(uint64_t seen, int timeoutMs) {
    std::unique_lock<std::mutex> g(m_mutex);
    auto woken = [&] { return m_seq != seen; };
    if (timeoutMs < 0) {
        m_cond.wait(g, woken);
        return true;
    }
    return m_cond.wait_for(g, std::chrono::milliseconds(timeoutMs), woken);
}
