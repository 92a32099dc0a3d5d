/*
 * Polls a condition against a steady-clock deadline, with timeouts stretched by a build-time
 * factor; on the application's thread it also serves Qt events between checks, so that queued work
 * can make the condition true.
 */
#include "waitfor.h"

#include <QCoreApplication>
#include <QThread>

#include <limits>
#include <thread>

#ifndef JQ_TEST_TIMEOUT_FACTOR
#define JQ_TEST_TIMEOUT_FACTOR 1
#endif

namespace jqtest {

int TimeFactor() {
    return JQ_TEST_TIMEOUT_FACTOR < 1 ? 1 : JQ_TEST_TIMEOUT_FACTOR;
}

int Scaled(int ms) {
    // Multiplied as long long, then capped: 30000 ms at a factor of 100000 gives 3000000000,
    // returned as 2147483647.
    const long long scaled = static_cast<long long>(ms) * TimeFactor();
    return scaled > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(scaled);
}

std::chrono::milliseconds Scaled(std::chrono::milliseconds ms) {
    return ms * TimeFactor();
}

bool WaitFor(const std::function<bool()>& cond, int timeoutMs, int pollMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + Scaled(std::chrono::milliseconds(timeoutMs));
    QCoreApplication* app = QCoreApplication::instance();
    const bool pump = app != nullptr && QThread::currentThread() == app->thread();
    while (!cond()) {
        // One last check, as the condition may have come true since the loop tested it.
        if (Clock::now() >= deadline) return cond();
        if (pump) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // What an event loop would delete on its next turn (as QTest::qWaitFor does).
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
    return true;
}

}  // namespace jqtest
