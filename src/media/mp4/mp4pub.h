// Small platform helpers of the recorder library.
#pragma once

#include <pthread.h>

#include <cstdint>

void mp4pub_Sleep(unsigned ms);
// Wall clock in milliseconds (seconds x 1000 + microseconds / 1000), 32-bit.
uint32_t mp4pub_GetTickCount();
// Starts fn(arg) on a new thread, joinable or detached; 0, or -1.
int mp4pub_CreateThread(pthread_t* thread, void* (*fn)(void*), void* arg, bool joinable);
