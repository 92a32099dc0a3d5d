// Tests and fixtures that send beyond 127.0.0.1 run only inside the private
// network namespace made by tests/netns/netns-run.
#pragma once

namespace jqtest {

// True when this process runs in a network namespace other than the one
// netns-run was started from (netns-run records it in JQ_NETNS_HOST).
bool InPrivateNetns();

// Prints why and exits with status 1 unless InPrivateNetns().
void RequirePrivateNetns(const char* who);

// Addresses of the veth pair netns-run sets up.
constexpr const char* kVethAddrA = "10.77.0.1";
constexpr const char* kVethAddrB = "10.77.0.2";
constexpr const char* kVethBroadcast = "10.77.0.255";

}  // namespace jqtest
