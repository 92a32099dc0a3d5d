/*
 * Tells a private network namespace by comparing the /proc link with the recorded one; whatever
 * cannot be compared counts as not private.
 */
#include "netnsguard.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace jqtest {

bool InPrivateNetns() {
    const char* host = std::getenv("JQ_NETNS_HOST");
    if (!host || !*host) return false;
    char self[128] = {0};
    // readlink() adds no terminator; the byte held back from the zeroed buffer keeps one for
    // strcmp().
    ssize_t n = readlink("/proc/self/ns/net", self, sizeof self - 1);
    if (n <= 0) return false;
    return std::strcmp(self, host) != 0;
}

void RequirePrivateNetns(const char* who) {
    if (InPrivateNetns()) return;
    std::fprintf(stderr,
                 "%s: refusing to run outside a private network namespace; start it through tests/netns/netns-run\n",
                 who ? who : "this program");
    std::exit(1);
}

}  // namespace jqtest
