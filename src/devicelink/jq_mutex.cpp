/*
 * Wraps a pthread mutex whose kind is fixed at construction; locking calls negate the error
 * number, while unlock returns it unchanged.
 */
#include "jq_mutex.h"

#include <time.h>

JQ_Mutex::JQ_Mutex() {
    Init(0);
}

JQ_Mutex::JQ_Mutex(const char*) {
    Init(0);
}

JQ_Mutex::JQ_Mutex(int kind, const char*) {
    Init(kind);
}

JQ_Mutex::~JQ_Mutex() {
    pthread_mutex_destroy(&m_mutex);
}

void JQ_Mutex::Init(int kind) {
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    if (kind == 1) pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
    if (kind == 2) pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_mutex, &attr);
    pthread_mutexattr_destroy(&attr);
}

int JQ_Mutex::lock() {
    return -pthread_mutex_lock(&m_mutex);
}

int JQ_Mutex::tryLock() {
    return -pthread_mutex_trylock(&m_mutex);
}

// The wait ends at an absolute wall-clock time, so the nanoseconds must be carried: 1500 ms from
// 10.7 s gives 11 s plus 1200000000 ns, stored as 12 s and 200000000 ns.
int JQ_Mutex::timedLock(int ms) {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    ts.tv_sec += ms / 1000;
    ts.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
    if (ts.tv_nsec >= 1000000000L) {
        ++ts.tv_sec;
        ts.tv_nsec -= 1000000000L;
    }
    return -pthread_mutex_timedlock(&m_mutex, &ts);
}

int JQ_Mutex::unlock() {
    return pthread_mutex_unlock(&m_mutex);
}
