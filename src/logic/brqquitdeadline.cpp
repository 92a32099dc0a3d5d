#include "brqquitdeadline.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>

#include <QDebug>

#include "brqerrorline.h"
#include "brqlogcategories.h"
#include "brqoutputpump.h"

namespace brq {

namespace {

using Clock = QuitDeadline::Clock;

struct State {
    std::atomic<bool> begun{false};
    std::atomic<Clock::rep> until{Clock::time_point::max().time_since_epoch().count()};
    std::atomic<int> left{0};
    std::mutex lock;
    std::condition_variable finished;
    uint64_t quits = 0;      // lock: quits begun
    uint64_t finished_ = 0;  // lock: the last quit that finished
};

// Never destroyed: the guard may still wait on it while main's statics go.
State& TheState() {
    static State* state = new State;
    return *state;
}

void Guard(uint64_t quit, Clock::time_point end, int status) {
    pthread_setname_np(pthread_self(), "brq-quitguard");
    State& s = TheState();
    std::unique_lock<std::mutex> hold(s.lock);
    if (s.finished.wait_until(hold, end, [&s, quit]() { return s.finished_ >= quit; })) return;
    hold.unlock();
    // Neither Qt's logging nor stdio, whose locks the quit may hold, and no wait on the streams
    // beyond kLastWords: the process ends whatever they do.
    const Clock::time_point last = Clock::now() + QuitDeadline::kLastWords;
    SayBeforeTheEnd("vantrel: the quit did not end within its bound: the process ends now\n", QuitDeadline::kLastWords);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(last - Clock::now());
    OutputPump::DrainAll(std::max(left, std::chrono::milliseconds(0)));
    ::_exit(status);
}

}  // namespace

void QuitDeadline::Begin(int status, std::chrono::milliseconds bound) {
    State& s = TheState();
    if (s.begun.exchange(true)) return;
    const Clock::time_point until = Clock::now() + bound;
    s.until.store(until.time_since_epoch().count());
    uint64_t quit = 0;
    {
        std::lock_guard<std::mutex> hold(s.lock);
        quit = ++s.quits;
    }
    try {
        std::thread(Guard, quit, until + kGuard, status).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the bounded waits still hold.
        SayOnTheErrorStream("vantrel: no thread for the quit's guard\n");
    }
}

void QuitDeadline::Finished() {
    State& s = TheState();
    std::lock_guard<std::mutex> hold(s.lock);
    s.finished_ = s.quits;
    s.finished.notify_all();
}

bool QuitDeadline::Begun() {
    return TheState().begun.load();
}

QuitDeadline::Clock::time_point QuitDeadline::Until() {
    return Clock::time_point(Clock::duration(TheState().until.load()));
}

QuitDeadline::Clock::time_point QuitDeadline::WaitUntil() {
    const Clock::time_point until = Until();
    if (until == Clock::time_point::max()) return until;
    const Clock::time_point late = Clock::now() + kLateGrace;
    return until > late ? until : late;
}

bool QuitDeadline::Lock(std::unique_lock<std::mutex>& lock) {
    if (lock.try_lock()) return true;
    // Held by another thread: a short poll, without a bound before the quit, until the deadline from
    // the quit's beginning on (also one that begins during the wait).
    Clock::time_point until = Clock::time_point::max();
    for (;;) {
        if (until == Clock::time_point::max()) until = WaitUntil();
        if (Clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (lock.try_lock()) return true;
    }
}

void QuitDeadline::NoteWorkerLeft(const char* who) {
    TheState().left.fetch_add(1);
    qCWarning(lcSession, "%s: the worker has not ended at the quit's deadline: it is left running",
              who != nullptr ? who : "?");
}

int QuitDeadline::WorkersLeft() {
    return TheState().left.load();
}

void QuitDeadline::ResetForTest() {
    Finished();
    State& s = TheState();
    s.until.store(Clock::time_point::max().time_since_epoch().count());
    s.left.store(0);
    s.begun.store(false);
}

}  // namespace brq
