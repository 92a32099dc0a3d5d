// One worker thread of the camera session: the flag it runs by, the wake it sleeps on and its
// POSIX thread. The session's five workers (live video, live sound, talk, SD-card video, SD-card
// sound) each have one.
//
// Threads and ownership: the owner's thread (the GUI thread) calls Start, Stop and Join and alone
// uses the thread handle; the worker reads the flag (and may clear it when it ends by itself) and
// waits on the wake; any thread may read the flag or notify the wake. A started thread is held
// until Join, also when it ended by itself: the owner joins it before the next Start and before
// anything the worker uses goes. Once the program's quit has begun (also during the wait), Join
// waits until the quit's deadline at most (brqquitdeadline.h): a worker still running then is let go
// and marked left, and its owner keeps everything it uses for the rest of the process. A worker that
// calls exit() never ends (the program's exit keeps it waiting for the process's end, vantrelapp.h):
// it says so (ThisThreadNeverEnds) and a Join lets it go at once the same way. Locks: the wake's own
// and the end mark's (shared by the owner and the thread), both leaves.
#pragma once

#include <pthread.h>

#include <atomic>
#include <functional>
#include <memory>

#include "brqworkerwake.h"

namespace brq {

class WorkerHandle {
public:
    // Starts a thread running routine(arg): 0 with *handle set, non-zero when no thread runs; *id
    // gets the starter's identifier (always 0).
    using Starter = int (*)(void* (*routine)(void*), void* arg, unsigned* id, pthread_t* handle);
    // The plain start: a joinable POSIX thread.
    static int PlainStart(void* (*routine)(void*), void* arg, unsigned* id, pthread_t* handle);

    WorkerHandle() = default;
    WorkerHandle(const WorkerHandle&) = delete;
    WorkerHandle& operator=(const WorkerHandle&) = delete;

    // Sets the flag to 1 and has starter run fn on a new thread named name (at most 15
    // characters). 0 when it runs; otherwise the starter's result, with the flag 0 and no thread
    // held.
    int Start(std::function<void()> fn, const char* name, Starter starter = &PlainStart);
    // Clears the flag and wakes the worker; whether the flag was 1.
    bool Stop();
    // Waits for the thread when one is held (also one that ended by itself) and lets it go: true.
    // During the quit the wait ends at its deadline; a thread still running then, or one that never
    // ends, is let go unjoined and the handle marked left: false, and nothing the worker uses may go.
    bool Join();
    // The calling thread, when a handle started it, will never end: a Join of it lets it go at once
    // (false, marked left). Nothing on other threads.
    static void ThisThreadNeverEnds();
    // A worker of this handle was left running at the quit; every later Join is false.
    bool Left() const { return m_left; }

    // 1 while the worker is to run; the worker runs while it is 1.
    std::atomic<int>& Running() { return m_running; }
    // The worker sleeps on it until there is work for it or a stop.
    WorkerWake& Wake() { return m_wake; }
    // The thread, 0 while none is held; the starter's identifier of it (always 0).
    const pthread_t& Thread() const { return m_thread; }
    const unsigned& Id() const { return m_id; }

private:
    struct Job;
    struct EndMark;
    // The end mark of the handle's thread that runs on this thread; null on other threads.
    static thread_local EndMark* t_endMark;
    static void* Enter(void* job);
    // Lets the held thread go unjoined and marks the handle left.
    void LetGo();

    std::atomic<int> m_running{0};
    WorkerWake m_wake;
    pthread_t m_thread = 0;
    unsigned m_id = 0;
    std::shared_ptr<EndMark> m_end;  // the held thread's: set as its last step
    bool m_left = false;
    const char* m_name = "";
};

}  // namespace brq
