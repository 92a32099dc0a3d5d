#include "brqworkerhandle.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

#include "brqcommon.h"
#include "brqquitdeadline.h"

namespace brq {

// Set by the thread as its last step, so that the owner can wait for it with a bound.
struct WorkerHandle::EndMark {
    std::mutex lock;
    std::condition_variable set;
    bool ended = false;      // lock
    bool neverEnds = false;  // lock: the thread waits in the program's exit for the process's end
};

thread_local WorkerHandle::EndMark* WorkerHandle::t_endMark = nullptr;

namespace {
// How often a wait before the quit looks whether the quit has begun.
constexpr std::chrono::milliseconds kQuitLook{20};
}  // namespace

// What one started thread runs; it owns it from its first step.
struct WorkerHandle::Job {
    std::function<void()> fn;
    const char* name;
    std::shared_ptr<EndMark> end;
};

int WorkerHandle::PlainStart(void* (*routine)(void*), void* arg, unsigned* id, pthread_t* handle) {
    return brq_pub_CreateThread(routine, arg, 0, 0, id, handle);
}

void* WorkerHandle::Enter(void* job) {
    const std::unique_ptr<Job> own(static_cast<Job*>(job));
    pthread_setname_np(pthread_self(), own->name);
    t_endMark = own->end.get();
    own->fn();
    t_endMark = nullptr;
    // The function and what it captured go before the owner may see the end.
    own->fn = nullptr;
    EndMark& end = *own->end;
    std::lock_guard<std::mutex> hold(end.lock);
    end.ended = true;
    end.set.notify_all();
    return nullptr;
}

int WorkerHandle::Start(std::function<void()> fn, const char* name, Starter starter) {
    m_running.store(1);
    // The thread owns the job once it runs.
    auto end = std::make_shared<EndMark>();
    auto* job = new Job{std::move(fn), name, end};
    const int r = starter(&WorkerHandle::Enter, job, &m_id, &m_thread);
    if (r == 0) {
        m_end = std::move(end);
        m_name = name;
        return 0;
    }
    // No worker: nothing may stay half started.
    delete job;
    m_running.store(0);
    m_thread = 0;
    m_id = 0;
    return r;
}

bool WorkerHandle::Stop() {
    const bool wasRunning = m_running.load() == 1;
    m_running.store(0);
    m_wake.Notify();
    return wasRunning;
}

void WorkerHandle::ThisThreadNeverEnds() {
    EndMark* end = t_endMark;
    if (end == nullptr) return;
    std::lock_guard<std::mutex> hold(end->lock);
    end->neverEnds = true;
    end->set.notify_all();
}

bool WorkerHandle::Join() {
    // One let go at the quit may still run: nothing it uses may go, now or later.
    if (m_left) return false;
    if (m_thread == 0) return true;
    if (m_end) {
        std::unique_lock<std::mutex> hold(m_end->lock);
        // Before the quit without a bound; from the quit's beginning, also one that began during the
        // wait, until its deadline.
        QuitDeadline::Clock::time_point until = QuitDeadline::Clock::time_point::max();
        while (!m_end->ended) {
            if (until == QuitDeadline::Clock::time_point::max()) until = QuitDeadline::WaitUntil();
            const QuitDeadline::Clock::time_point now = QuitDeadline::Clock::now();
            if (m_end->neverEnds || now >= until) {
                hold.unlock();
                LetGo();
                return false;
            }
            m_end->set.wait_until(hold, until == QuitDeadline::Clock::time_point::max() ? now + kQuitLook : until);
        }
    }
    pthread_join(m_thread, nullptr);
    m_thread = 0;
    m_id = 0;
    m_end.reset();
    return true;
}

void WorkerHandle::LetGo() {
    // The process ends without waiting for it, and without destroying what it uses.
    pthread_detach(m_thread);
    m_thread = 0;
    m_id = 0;
    m_end.reset();
    m_left = true;
    QuitDeadline::NoteWorkerLeft(m_name);
}

}  // namespace brq
