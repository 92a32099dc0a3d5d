#include "brqanswergate.h"

#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

bool BRQAnswerGate::Enter() {
    if (m_closing.load()) return false;
    m_inFlight.fetch_add(1);
    // A disconnect may have begun between the test and the count. Backing out may be what
    // brings the count to 0, so it wakes the disconnect's wait as a leaving pass does.
    if (m_closing.load()) {
        Leave();
        return false;
    }
    return true;
}

void BRQAnswerGate::Leave() {
    if (m_inFlight.fetch_sub(1) != 1) return;
    std::lock_guard<std::mutex> lock(m_lockDrained);
    m_drained.notify_all();
}

bool BRQAnswerGate::WaitDrained(std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(m_lockDrained);
    if (m_drained.wait_for(lock, bound, [this]() { return m_inFlight.load() == 0; })) return true;
    m_giveUps.fetch_add(1);
    return false;
}

int BRQAnswerGate::RunWhilePumping(const std::function<int()>& call) {
    std::mutex mutex;
    std::condition_variable doneCond;
    bool done = false;
    int result = 0;
    std::thread helper([&]() {
        const int r = call();
        std::lock_guard<std::mutex> lock(mutex);
        result = r;
        done = true;
        doneCond.notify_all();
    });
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        std::unique_lock<std::mutex> lock(mutex);
        if (done) break;
        doneCond.wait_for(lock, std::chrono::milliseconds(2));
    }
    helper.join();
    return result;
}
