// Lists the machine's usable IPv4 adapters and their broadcast addresses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "searchsdk.h"

namespace search {

// One entry of the interface address list, as getifaddrs gives it.
struct IfAddrEntry {
    std::string name;  // may carry an alias label ("eth0:1")
    bool ipv4 = false;
    bool up = false;
    bool hasMask = false;
    uint32_t addr = 0;  // network byte order
    uint32_t mask = 0;  // network byte order
};

// Keeps IPv4 interfaces that are up, each once with its first address, and
// leaves out 127.0.0.1 and 169.254.*; writes at most max records.
int FilterAdapters(const std::vector<IfAddrEntry>& entries, SCH_NET_ADAPTER* out, int max);

// The machine's interface address list; empty when it cannot be read.
std::vector<IfAddrEntry> ReadIfAddrs();

// (local AND mask) OR NOT mask; all in network byte order.
inline uint32_t BroadcastOf(uint32_t local, uint32_t mask) {
    return (local & mask) | ~mask;
}

}  // namespace search
