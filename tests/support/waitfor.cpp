#include "waitfor.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <thread>

namespace jqtest {

bool WaitFor(const std::function<bool()>& cond, int timeoutMs, int pollMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    QCoreApplication* app = QCoreApplication::instance();
    const bool pump = app != nullptr && QThread::currentThread() == app->thread();
    while (!cond()) {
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
