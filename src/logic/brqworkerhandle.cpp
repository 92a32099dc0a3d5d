#include "brqworkerhandle.h"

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
    bool ended = false;  // lock
};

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
    own->fn();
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

bool WorkerHandle::Join() {
    // One let go at the quit may still run: nothing it uses may go, now or later.
    if (m_left) return false;
    if (m_thread == 0) return true;
    const QuitDeadline::Clock::time_point until = QuitDeadline::WaitUntil();
    if (until != QuitDeadline::Clock::time_point::max() && m_end) {
        std::unique_lock<std::mutex> hold(m_end->lock);
        if (!m_end->set.wait_until(hold, until, [this]() { return m_end->ended; })) {
            hold.unlock();
            // Let go: the process ends without waiting for it, and without destroying what it uses.
            pthread_detach(m_thread);
            m_thread = 0;
            m_id = 0;
            m_end.reset();
            m_left = true;
            QuitDeadline::NoteWorkerLeft(m_name);
            return false;
        }
    }
    pthread_join(m_thread, nullptr);
    m_thread = 0;
    m_id = 0;
    m_end.reset();
    return true;
}

}  // namespace brq
