// The end of a stand-alone worker thread's run(), shared by the video, sound and talk workers.
//
// run() counts its very last step into an atomic (RunEnd); the owner, on its own thread, waits for
// run() to return (a bounded wait first, then, after saying so, without bound: nothing run() uses
// may go while it may still run) and reads the count after the join, so the join's hand-over is
// also seen by thread checkers, which cannot look into Qt's own thread code.
#pragma once

#include <atomic>

#include <QDebug>
#include <QString>
#include <QThread>

#include "brqlogcategories.h"

namespace brq {

class RunEnd {
public:
    explicit RunEnd(std::atomic<int>& ends) : ends_(ends) {}
    ~RunEnd() { ends_.fetch_add(1, std::memory_order_release); }
    RunEnd(const RunEnd&) = delete;
    RunEnd& operator=(const RunEnd&) = delete;

private:
    std::atomic<int>& ends_;
};

// Waits for thread's run() as described above; who and did name it in the log line.
inline void WaitForRunEnd(QThread& thread, unsigned long boundMs, const std::atomic<int>& ends, const char* who,
                          const QString& did) {
    if (!thread.wait(boundMs)) {
        qCDebug(lcSession, "%s: the worker has not ended after %lu ms, waiting on, did= %s", who, boundMs,
                qUtf8Printable(did));
        thread.wait();
    }
    ends.load(std::memory_order_acquire);
}

// The same without a bound, for workers that are woken at once and check their flag every pass.
inline void JoinRun(QThread& thread, const std::atomic<int>& ends) {
    thread.wait();
    ends.load(std::memory_order_acquire);
}

}  // namespace brq
