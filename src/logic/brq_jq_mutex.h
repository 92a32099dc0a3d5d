// BRQ_JQ_Mutex: the camera session's POSIX mutex, optionally process-shared.
// A plain, non-recursive lock; the order in which several are taken is set by their users.
#pragma once

#include <pthread.h>

// A POSIX mutex, optionally shared between processes.
class BRQ_JQ_Mutex {
public:
    BRQ_JQ_Mutex();
    explicit BRQ_JQ_Mutex(const char* name);
    // shared == 1 makes the mutex process-shared; the name is not used.
    BRQ_JQ_Mutex(int shared, const char* name);
    ~BRQ_JQ_Mutex();
    BRQ_JQ_Mutex(const BRQ_JQ_Mutex&) = delete;
    BRQ_JQ_Mutex& operator=(const BRQ_JQ_Mutex&) = delete;

    // 0, or the negated error number.
    int lock();
    int tryLock();
    // The error number of the unlock (0 on success).
    int unlock();

private:
    void Init(int shared);

    pthread_mutex_t m_mutex;
};
