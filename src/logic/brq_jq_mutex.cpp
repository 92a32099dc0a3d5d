/*
 * Wraps a pthread mutex, process-shared on request; lock failures come back negative and unlock
 * failures positive, so a test for less than zero misses the latter.
 */
#include "brq_jq_mutex.h"

BRQ_JQ_Mutex::BRQ_JQ_Mutex() {
    Init(0);
}

BRQ_JQ_Mutex::BRQ_JQ_Mutex(const char*) {
    Init(0);
}

BRQ_JQ_Mutex::BRQ_JQ_Mutex(int shared, const char*) {
    Init(shared);
}

void BRQ_JQ_Mutex::Init(int shared) {
    // Only exactly 1 selects sharing; any other value gives default attributes.
    if (shared == 1) {
        pthread_mutexattr_t attr;
        pthread_mutexattr_init(&attr);
        pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
        pthread_mutex_init(&m_mutex, &attr);
        pthread_mutexattr_destroy(&attr);
    } else {
        pthread_mutex_init(&m_mutex, nullptr);
    }
}

BRQ_JQ_Mutex::~BRQ_JQ_Mutex() {
    pthread_mutex_destroy(&m_mutex);
}

int BRQ_JQ_Mutex::lock() {
    return -pthread_mutex_lock(&m_mutex);
}

int BRQ_JQ_Mutex::tryLock() {
    // A mutex that is already held gives -EBUSY at once.
    return -pthread_mutex_trylock(&m_mutex);
}

int BRQ_JQ_Mutex::unlock() {
    return pthread_mutex_unlock(&m_mutex);
}
