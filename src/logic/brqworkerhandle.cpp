#include "brqworkerhandle.h"

#include <memory>
#include <utility>

#include "brqcommon.h"

namespace brq {

// What one started thread runs; it owns it from its first step.
struct WorkerHandle::Job {
    std::function<void()> fn;
    const char* name;
};

int WorkerHandle::PlainStart(void* (*routine)(void*), void* arg, unsigned* id, pthread_t* handle) {
    return brq_pub_CreateThread(routine, arg, 0, 0, id, handle);
}

void* WorkerHandle::Enter(void* job) {
    const std::unique_ptr<Job> own(static_cast<Job*>(job));
    pthread_setname_np(pthread_self(), own->name);
    own->fn();
    return nullptr;
}

int WorkerHandle::Start(std::function<void()> fn, const char* name, Starter starter) {
    m_running.store(1);
    // The thread owns the job once it runs.
    auto* job = new Job{std::move(fn), name};
    const int r = starter(&WorkerHandle::Enter, job, &m_id, &m_thread);
    if (r == 0) return 0;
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

void WorkerHandle::Join() {
    if (m_thread != 0) pthread_join(m_thread, nullptr);
    m_thread = 0;
    m_id = 0;
}

}  // namespace brq
