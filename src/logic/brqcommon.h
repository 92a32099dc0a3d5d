// Small C helpers of the camera session: threads, sleeps, the tick, key=value scanning.
#pragma once

#include <pthread.h>

// Small helpers of the camera session.
extern "C" {

// Starts routine(arg) on a new POSIX thread with default attributes into
// *handle; detaches it when detach is non-zero.  0 on success, -1 on failure;
// *id (when given) is set to 0 either way.
int brq_pub_CreateThread(void* (*routine)(void*), void* arg, int unused, unsigned char detach, unsigned* id,
                         pthread_t* handle);
// Receives the session's exception texts; keeps nothing.
void brq_pub_TRACE_DEBUG(int level, const char* text);
void brq_pub_Sleep(int milliseconds);
// Wall-clock milliseconds, wrapping at 32 bits.
unsigned int brq_pub_GetTickCount();
// Copies the value of key"value" into out (zeroed first, outSize bytes).
// 1 when found (empty values included), 0 when the key or the closing quote
// is missing or the value is longer than 128 bytes or than out can hold.
int brq_pub_SscanfString(const char* text, const char* key, char* out, int outSize);
// Reads the decimal number right after key: 1, or 0 when the key or the
// number is missing.
int brq_pub_SscanfInt(const char* text, const char* key, int* out);
void brq_pub_CloseSocket();
void brq_pub_DestroyThread();
}

class BRQCommon {
public:
    BRQCommon() = default;
};
