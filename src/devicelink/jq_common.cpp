/*
 * Thin POSIX wrappers for sleeping, millisecond time, thread start and socket closing.
 */
#include "jq_common.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

void pub_Sleep(int ms) {
    if (ms <= 0) return;
    timespec ts{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    // An interrupted nanosleep stores the unslept time in ts, so the loop sleeps only the rest.
    while (nanosleep(&ts, &ts) != 0) {}
}

uint32_t pub_GetTickCount() {
    timeval tv;
    gettimeofday(&tv, nullptr);
    // Widening before the multiplication leaves the wrap to the last cast, about every 49.7 days.
    return static_cast<uint32_t>(static_cast<uint64_t>(tv.tv_sec) * 1000u + static_cast<uint64_t>(tv.tv_usec) / 1000u);
}

int pub_CreateThread(void* (*fn)(void*), void* arg, int /*priority*/, int detach, unsigned* id, pthread_t* handle) {
    if (id) *id = 0;
    if (!fn) return -1;
    pthread_t t;
    if (pthread_create(&t, nullptr, fn, arg) != 0) return -1;
    if (detach) pthread_detach(t);
    if (handle) *handle = t;
    return 0;
}

void pub_CloseSocket(int* fd) {
    if (!fd || *fd < 0) return;
    shutdown(*fd, SHUT_RDWR);
    close(*fd);
    *fd = -1;
}
