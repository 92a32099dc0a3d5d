// POSIX mutex wrapper used throughout the device link.
#pragma once

#include <pthread.h>

class JQ_Mutex {
public:
    JQ_Mutex();
    explicit JQ_Mutex(const char* name);
    // kind 1 makes the mutex process-shared; kind 2 lets the holding thread
    // lock it again (the callback locks: a callback may register callbacks)
    JQ_Mutex(int kind, const char* name);
    ~JQ_Mutex();
    JQ_Mutex(const JQ_Mutex&) = delete;
    JQ_Mutex& operator=(const JQ_Mutex&) = delete;

    int lock();             // 0 or the negated error code
    int tryLock();          // 0 or the negated error code
    int timedLock(int ms);  // 0, or the negated error code (-ETIMEDOUT)
    int unlock();           // the POSIX result

private:
    void Init(int kind);
    pthread_mutex_t m_mutex;
};

// Scoped hold of a JQ_Mutex.
class JQ_MutexLocker {
public:
    explicit JQ_MutexLocker(JQ_Mutex& m) : m_m(m) { m_m.lock(); }
    ~JQ_MutexLocker() { m_m.unlock(); }
    JQ_MutexLocker(const JQ_MutexLocker&) = delete;
    JQ_MutexLocker& operator=(const JQ_MutexLocker&) = delete;

private:
    JQ_Mutex& m_m;
};
