// The bounds the program sets on the C library's allocator at its start, so that the memory it
// keeps follows what the client does now, not what it did before: cameras stopped and started
// again must not leave their streams' blocks behind, freed but held.
#pragma once

namespace brq {

struct AllocatorBounds {
    int arenaMax = 0;       // arenas at most (M_ARENA_MAX); 0 leaves the allocator's own
    int mmapThreshold = 0;  // blocks of this size and more are mapped alone (M_MMAP_THRESHOLD); 0: its own
};

// The program's bounds, less each that the user set in the environment: MALLOC_ARENA_MAX,
// MALLOC_MMAP_THRESHOLD_, or the same in GLIBC_TUNABLES. Each argument is that variable's value,
// null when it is not set. An arena bound glibc refuses (0, empty, no number) is not the user's:
// glibc keeps its own rule then, so the program's bound applies.
AllocatorBounds AllocatorBoundsFor(const char* arenaMax, const char* mmapThreshold, const char* tunables);

// Sets those bounds from the environment. Call it first thing in main(), before any thread starts.
// It does nothing where the C library is not glibc; a sanitizer's allocator ignores it.
void BoundTheAllocator();

}  // namespace brq
