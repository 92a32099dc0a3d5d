// The pages' web engine (QtWebKit) keeps blocks it allocated referenced only from memory the leak
// check does not scan (the script heap it maps itself), so at exit they look lost; its code has
// no names a suppression could give, and a suppression naming the library would also hide what
// our code loses when the engine calls it (a page's script calling an object we hand it). So in a
// test program that loads the engine, each block is looked at as it is made: one the engine's own
// code asked for (the allocator's caller is in the library) is left out of the leak check, with
// what it points to. A block our code asks for stays in sight, whoever called our code. What it
// can hide: a block the engine allocates for us to free (none of the engine's calls we make hands
// one over), and a block of ours that only such a block points to. Built into every test program
// with the suppressions; a program without the engine installs nothing.
#if defined(__SANITIZE_ADDRESS__)
#define JQ_WEBENGINE_LEAKS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JQ_WEBENGINE_LEAKS_ASAN 1
#endif
#endif

#ifdef JQ_WEBENGINE_LEAKS_ASAN

#include <link.h>
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstring>

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*));

namespace {

// The engine's code, found once at start (the library is loaded with the program, before this).
std::uintptr_t g_engineBegin = 0;
std::uintptr_t g_engineEnd = 0;

int FindEngine(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name == nullptr || std::strstr(info->dlpi_name, "/libQt5WebKit.so") == nullptr) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0) continue;
        const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        if (g_engineEnd == 0 || begin < g_engineBegin) g_engineBegin = begin;
        if (begin + segment.p_memsz > g_engineEnd) g_engineEnd = begin + segment.p_memsz;
    }
    return 1;
}

void OnAllocation(const volatile void* block, size_t) {
    // The block's allocation stack: the allocator, then its caller.
    void* frames[2] = {};
    int thread = 0;
    if (__asan_get_alloc_stack(const_cast<void*>(block), frames, 2, &thread) < 2) return;
    const auto caller = reinterpret_cast<std::uintptr_t>(frames[1]);
    if (caller >= g_engineBegin && caller < g_engineEnd) __lsan_ignore_object(const_cast<const void*>(block));
}

void OnFree(const volatile void*) {}

struct EngineBlocksOutOfTheLeakCheck {
    EngineBlocksOutOfTheLeakCheck() {
        dl_iterate_phdr(FindEngine, nullptr);
        if (g_engineEnd != 0) __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnFree);
    }
} g_engineBlocks;

}  // namespace

#endif
