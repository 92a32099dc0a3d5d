/*
 * Gives C callers a thread start, a sleep, a millisecond tick and two scanners for key/value text.
 * The functions share no state and do not call one another; results come back through return codes
 * and out pointers. The string scanner tries later occurrences of its key, while the integer
 * scanner looks only at the first. The trace, socket and thread-destroy functions have empty
 * bodies.
 */
#include "brqcommon.h"

#include <sys/time.h>
#include <unistd.h>
#include <cctype>
#include <climits>
#include <cstring>

extern "C" {

int brq_pub_CreateThread(void* (*routine)(void*), void* arg, int /*unused*/, unsigned char detach, unsigned* id,
                         pthread_t* handle) {
    if (id) *id = 0;
    if (!routine || !handle) return -1;
    if (pthread_create(handle, nullptr, routine, arg) != 0) return -1;
    // From here on the caller must not join *handle.
    if (detach) pthread_detach(*handle);
    return 0;
}

void brq_pub_TRACE_DEBUG(int /*level*/, const char* /*text*/) {}

void brq_pub_Sleep(int milliseconds) {
    if (milliseconds > 0) usleep(static_cast<useconds_t>(milliseconds) * 1000);
}

unsigned int brq_pub_GetTickCount() {
    timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<unsigned int>(tv.tv_sec) * 1000u + static_cast<unsigned int>(tv.tv_usec / 1000);
}

int brq_pub_SscanfString(const char* text, const char* key, char* out, int outSize) {
    if (!out || outSize <= 0) return 0;
    std::memset(out, 0, static_cast<size_t>(outSize));
    if (!text || !key) return 0;
    const size_t keyLen = std::strlen(key);
    // The key must be followed at once by the opening quote.
    const char* p = text;
    const char* start = nullptr;
    while ((p = std::strstr(p, key)) != nullptr) {
        // With key name= the text name=x name="cam" fails here at the first match and gives cam
        // from the second.
        if (p[keyLen] == '"') {
            start = p + keyLen + 1;
            break;
        }
        ++p;
    }
    if (!start) return 0;
    const char* end = std::strchr(start, '"');
    if (!end) return 0;
    const size_t valueLen = static_cast<size_t>(end - start);
    // Equality is refused too, which leaves the last zeroed byte of out as the terminator.
    if (valueLen > 128 || valueLen >= static_cast<size_t>(outSize)) return 0;
    std::memcpy(out, start, valueLen);
    return 1;
}

int brq_pub_SscanfInt(const char* text, const char* key, int* out) {
    if (!text || !key || !out) return 0;
    const char* p = std::strstr(text, key);
    if (!p) return 0;
    // The number is read as "%d" would read it, without using the key as a format.
    p += std::strlen(key);
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
    long long value = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        // Growth stops once past INT_MAX, so long digit runs cannot overflow: -99999999999 stops
        // at 9999999999 and is clamped to INT_MIN below.
        if (value <= INT_MAX) value = value * 10 + (*p - '0');
        ++p;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    *out = static_cast<int>(value);
    return 1;
}

void brq_pub_CloseSocket() {}

void brq_pub_DestroyThread() {}

}  // extern "C"
