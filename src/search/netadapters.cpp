/*
 * Turns the system's interface list into adapter records. ReadIfAddrs copies the getifaddrs list
 * into plain entries, and FilterAdapters chooses among such entries without any system query, so
 * it can run on a made-up list.
 */
#include "netadapters.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstring>

#include "searchtext.h"

namespace search {

int FilterAdapters(const std::vector<IfAddrEntry>& entries, SCH_NET_ADAPTER* out, int max) {
    int count = 0;
    std::vector<std::string> seen;
    for (const IfAddrEntry& e : entries) {
        if (count >= max) break;
        if (!e.ipv4) continue;
        // "eth0:1" becomes "eth0"; without a colon, find returns npos and the whole name is kept.
        const std::string name = e.name.substr(0, e.name.find(':'));
        // A second address of an interface already met is not another adapter.
        bool again = false;
        for (const std::string& s : seen) again = again || s == name;
        if (again) continue;
        seen.push_back(name);
        if (!e.up) continue;

        char ip[INET_ADDRSTRLEN] = {0};
        in_addr a{};
        a.s_addr = e.addr;
        inet_ntop(AF_INET, &a, ip, sizeof ip);
        if (std::strcmp(ip, "127.0.0.1") == 0 || std::strncmp(ip, "169.254", 7) == 0) continue;
        if (!e.hasMask) continue;

        SCH_NET_ADAPTER& r = out[count];
        std::memset(&r, 0, sizeof r);
        CopyText(r.name, sizeof r.name, name.data(), name.size());
        CopyText(r.ip, sizeof r.ip, ip, sizeof ip);
        char mask[INET_ADDRSTRLEN] = {0};
        a.s_addr = e.mask;
        inet_ntop(AF_INET, &a, mask, sizeof mask);
        CopyText(r.mask, sizeof r.mask, mask, sizeof mask);
        ++count;
    }
    return count;
}

std::vector<IfAddrEntry> ReadIfAddrs() {
    std::vector<IfAddrEntry> list;
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return list;
    for (ifaddrs* i = all; i; i = i->ifa_next) {
        IfAddrEntry e;
        e.name = i->ifa_name ? i->ifa_name : "";
        // ifa_addr can be null, so it is tested before the family is read.
        e.ipv4 = i->ifa_addr && i->ifa_addr->sa_family == AF_INET;
        e.up = (i->ifa_flags & IFF_UP) != 0;
        if (e.ipv4) e.addr = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr;
        if (e.ipv4 && i->ifa_netmask) {
            e.hasMask = true;
            e.mask = reinterpret_cast<const sockaddr_in*>(i->ifa_netmask)->sin_addr.s_addr;
        }
        list.push_back(e);
    }
    // The entries hold copies of names and addresses, so the system list can be freed here.
    freeifaddrs(all);
    return list;
}

}  // namespace search
