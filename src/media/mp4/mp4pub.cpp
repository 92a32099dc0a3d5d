/*
 * Wraps sleeping, wall-clock time and thread creation over POSIX calls.
 */
#include "mp4pub.h"

#include <sys/time.h>
#include <unistd.h>

void mp4pub_Sleep(unsigned ms) {
    usleep(useconds_t(ms) * 1000);
}

uint32_t mp4pub_GetTickCount() {
    timeval tv;
    gettimeofday(&tv, nullptr);
    // The cast wraps about every 49.7 days, so take differences in uint32_t.
    return uint32_t(uint64_t(tv.tv_sec) * 1000 + uint64_t(tv.tv_usec) / 1000);
}

int mp4pub_CreateThread(pthread_t* thread, void* (*fn)(void*), void* arg, bool joinable) {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return -1;
    pthread_attr_setdetachstate(&attr, joinable ? PTHREAD_CREATE_JOINABLE : PTHREAD_CREATE_DETACHED);
    // A joinable thread must later be joined through *thread.
    int r = pthread_create(thread, &attr, fn, arg);
    pthread_attr_destroy(&attr);
    return r == 0 ? 0 : -1;
}
