// The allocator's bounds the program sets, and the user's own in the environment taking their place.
#include "brqallocatorbounds.h"

#include <gtest/gtest.h>

namespace {

TEST(AllocatorBounds, TheUsersOwnSettingWinsOverEachBound) {
    struct Case {
        const char* arenaMax;
        const char* mmapThreshold;
        const char* tunables;
        bool setsArenas;
        bool setsThreshold;
    } const cases[] = {
        {nullptr, nullptr, nullptr, true, true},
        {"", "", "", true, true},  // set but empty: taken as unset
        {"2", nullptr, nullptr, false, true},
        {nullptr, "1048576", nullptr, true, false},
        {"8", "65536", nullptr, false, false},
        {nullptr, nullptr, "glibc.malloc.arena_max=2", false, true},
        {nullptr, nullptr, "glibc.malloc.tcache_count=0:glibc.malloc.mmap_threshold=4096", true, false},
        {nullptr, nullptr, "glibc.malloc.tcache_count=0", true, true},
        {nullptr, nullptr, "glibc.cpu.hwcaps=-AVX512F", true, true},
        // Arena bounds glibc refuses (below its minimum of 1, or no number) leave glibc's own rule,
        // so the program's applies; what glibc reads as 1 or more is the user's.
        {"0", nullptr, nullptr, true, true},
        {"abc", nullptr, nullptr, true, true},
        {" ", nullptr, nullptr, true, true},
        {"00", nullptr, nullptr, true, true},
        {"0x0", nullptr, nullptr, true, true},
        {"-0", nullptr, nullptr, true, true},
        {"08", nullptr, nullptr, true, true},  // octal: no digit of it
        {"3abc", nullptr, nullptr, false, true},
        {" +4", nullptr, nullptr, false, true},
        {"0x10", nullptr, nullptr, false, true},
        {"010", nullptr, nullptr, false, true},
        {"-1", nullptr, nullptr, false, true},  // wraps to the largest bound
        {nullptr, nullptr, "glibc.malloc.arena_max=0", true, true},
        {nullptr, nullptr, "glibc.malloc.arena_max=", true, true},
        {nullptr, nullptr, "glibc.malloc.arena_max=abc:glibc.malloc.mmap_threshold=4096", true, false},
        {nullptr, nullptr, "glibc.malloc.arena_max=0:glibc.malloc.arena_max=2", false, true},
        {nullptr, nullptr, "glibc.malloc.arena_maxx=2", true, true},
        {nullptr, nullptr, "xglibc.malloc.arena_max=2", true, true},
        {"0", nullptr, "glibc.malloc.arena_max=2", false, true},
        {"2", nullptr, "glibc.malloc.arena_max=0", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.arenaMax ? c.arenaMax : "(unset)") << " / "
                                        << (c.mmapThreshold ? c.mmapThreshold : "(unset)") << " / "
                                        << (c.tunables ? c.tunables : "(unset)"));
        const brq::AllocatorBounds b = brq::AllocatorBoundsFor(c.arenaMax, c.mmapThreshold, c.tunables);
        EXPECT_EQ(b.arenaMax > 0, c.setsArenas);
        EXPECT_EQ(b.mmapThreshold > 0, c.setsThreshold);
    }
    const brq::AllocatorBounds own = brq::AllocatorBoundsFor(nullptr, nullptr, nullptr);
    EXPECT_EQ(own.arenaMax, 8);
    EXPECT_EQ(own.mmapThreshold, 128 * 1024);
}

}  // namespace
