// Small helpers shared by the device link.
#pragma once

#include <pthread.h>

#include <cstdint>

void pub_Sleep(int ms);
// wall-clock seconds * 1000 + microseconds / 1000, wrapping at 32 bits
uint32_t pub_GetTickCount();

// A POSIX thread running fn(arg), joinable unless detach is non-zero;
// priority is not used. *id becomes 0 when given. 0, or -1 on failure.
int pub_CreateThread(void* (*fn)(void*), void* arg, int priority, int detach, unsigned* id, pthread_t* handle);
// Shuts the socket down both ways (waking a thread blocked on it), closes it
// and sets *fd to -1; nothing when fd is null or *fd < 0.
void pub_CloseSocket(int* fd);

// little-endian fields of the wire records
inline uint16_t pub_GetLE16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t pub_GetLE32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
inline void pub_PutLE16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void pub_PutLE32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
