// Why the program bounds glibc's allocator.
//
// Every connected camera runs threads of its own (transport, link, commands, sound, alarms), and
// each play of its video a worker that makes a decoder and its pictures: several MiB of blocks,
// freed when the play stops. glibc gives threads up to eight arenas a processor, and once the first
// large block has been freed it no longer maps such blocks alone but carves them from the arena of
// the thread that asks. With nine cameras the threads outnumber the arenas, and each new worker is
// handed the next arena in turn: its blocks stay there, freed but held behind what the arena's
// other threads keep, and the next start takes yet another arena. Measured on 8 processors, nine
// 1080p cameras over the real transport, 20 rounds of stop-all and play-all (livepage_bench
// --cycles): the resident memory grew from 258 to 577 MiB, 334 MiB of it free in 64 arenas, while
// the blocks in use stayed at 207 MiB.
//
// Blocks of 128 KiB and more are therefore always mapped alone, so a stopped stream gives its
// frames, pictures and decoder tables back to the system at once. The streams reuse these blocks
// while they play (the decoder's frame pool, the workers' frame and picture pools, a JPEG worker's
// scratch picture, a recording's frame buffers), so the maps are made when a play starts, not for
// every frame (a few maps a second in all while nine cameras play, most inside libavcodec). And at
// most eight arenas, as glibc gives a one-processor machine, so that what the smaller blocks of a
// stopped stream leave free is found again by the next start instead of being spread over 64: with
// the threshold alone the arenas still gained about 1 MiB a round. With both, the same rounds
// stayed at 252-267 MiB (and 40 rounds at 252-268), with 1-4 MiB free in the arenas.
#include "brqallocatorbounds.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brq {

namespace {

constexpr int kArenaMax = 8;
constexpr int kMmapThreshold = 128 * 1024;

bool Set(const char* value) {
    return value != nullptr && *value != '\0';
}

// Whether glibc (2.36) takes value as an arena bound. It reads the number much as strtoul does with
// base 0 (blanks, a sign, 0x for hex, a leading 0 for octal, whatever follows the digits ignored)
// and refuses a result below the tunable's minimum of 1: "0", "", "abc", "08" leave its own rule.
bool ArenaMaxTaken(const char* value) {
    if (value == nullptr) return false;
    while (*value == ' ' || *value == '\t') ++value;
    if (*value == '+' || *value == '-') ++value;
    if (*value < '0' || *value > '9') return false;
    const char* digits = "0123456789";
    const char* nonZero = "123456789";
    if (value[0] == '0') {
        const bool hex = value[1] == 'x' || value[1] == 'X';
        value += hex ? 2 : 1;
        digits = hex ? "0123456789abcdefABCDEF" : "01234567";
        nonZero = hex ? "123456789abcdefABCDEF" : "1234567";
    }
    // Any digit but 0 before the first character that is none: not 0 (a negative one wraps).
    for (; *value != '\0' && std::strchr(digits, *value) != nullptr; ++value)
        if (std::strchr(nonZero, *value) != nullptr) return true;
    return false;
}

// Whether GLIBC_TUNABLES (name=value pairs between colons) holds the tunable with a value taken.
bool TunableSet(const char* tunables, const char* name, bool (*taken)(const char*)) {
    if (tunables == nullptr) return false;
    const std::size_t nameLen = std::strlen(name);
    for (const char* pair = tunables; *pair != '\0';) {
        const char* end = std::strchr(pair, ':');
        const std::size_t len = end != nullptr ? static_cast<std::size_t>(end - pair) : std::strlen(pair);
        // The value ends at the next colon, where a number stops anyway.
        if (len > nameLen && std::strncmp(pair, name, nameLen) == 0 && pair[nameLen] == '=' &&
            taken(pair + nameLen + 1))
            return true;
        if (end == nullptr) break;
        pair = end + 1;
    }
    return false;
}

// Any value of the threshold there is the user's: glibc takes even a wrong one (as 0).
bool AnyValue(const char*) {
    return true;
}

}  // namespace

AllocatorBounds AllocatorBoundsFor(const char* arenaMax, const char* mmapThreshold, const char* tunables) {
    AllocatorBounds b;
    if (!ArenaMaxTaken(arenaMax) && !TunableSet(tunables, "glibc.malloc.arena_max", ArenaMaxTaken))
        b.arenaMax = kArenaMax;
    if (!Set(mmapThreshold) && !TunableSet(tunables, "glibc.malloc.mmap_threshold", AnyValue))
        b.mmapThreshold = kMmapThreshold;
    return b;
}

void BoundTheAllocator() {
#ifdef __GLIBC__
    const AllocatorBounds b = AllocatorBoundsFor(std::getenv("MALLOC_ARENA_MAX"), std::getenv("MALLOC_MMAP_THRESHOLD_"),
                                                 std::getenv("GLIBC_TUNABLES"));
    if (b.arenaMax > 0) mallopt(M_ARENA_MAX, b.arenaMax);
    if (b.mmapThreshold > 0) mallopt(M_MMAP_THRESHOLD, b.mmapThreshold);
#endif
}

}  // namespace brq
