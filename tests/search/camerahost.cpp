/*
 * Sets up a second network namespace for the process, moves jq1 into it and hands out UDP sockets
 * that live there. The constructor keeps one descriptor per namespace; UdpSocket uses them to
 * switch the calling thread to the camera side, create a socket and switch back. setns affects the
 * calling thread alone, so both must leave it in the home namespace, or later sockets and commands
 * would land on the wrong host.
 */
#include "camerahost.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "netnsguard.h"

namespace searchtest {

bool Run(const std::string& command) {
    const int rc = std::system(command.c_str());
    if (rc != 0) std::fprintf(stderr, "command failed (%d): %s\n", rc, command.c_str());
    return rc == 0;
}

CameraHost& CameraHost::Get() {
    static CameraHost host;
    return host;
}

CameraHost::CameraHost() {
    jqtest::RequirePrivateNetns("search test");
    m_homeNs = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    bool ok = m_homeNs >= 0 && unshare(CLONE_NEWNET) == 0;
    if (ok) m_cameraNs = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    // A new namespace starts with its loopback down. The shell is a child of this thread, so ip
    // works in whichever namespace the thread is in at that moment.
    ok = ok && m_cameraNs >= 0 && Run("ip link set lo up");
    ok = ok && setns(m_homeNs, CLONE_NEWNET) == 0;
    // The pid is spelled out because ip runs in another process, where /proc/self would mean ip
    // itself.
    const std::string cameraPath = "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(m_cameraNs);
    // The client host keeps jq0; limited broadcasts and multicasts leave through it.
    ok = ok && Run("ip link set jq1 netns " + cameraPath) && Run("ip route add default dev jq0");
    ok = ok && setns(m_cameraNs, CLONE_NEWNET) == 0;
    ok = ok && Run("ip addr add 10.77.0.2/24 broadcast 10.77.0.255 dev jq1 && ip link set jq1 up && "
                   "ip route add default dev jq1");
    // setns stands left of && so that it runs even when an earlier step failed.
    ok = setns(m_homeNs, CLONE_NEWNET) == 0 && ok;
    if (!ok) {
        std::fprintf(stderr, "cannot set up the camera host namespace\n");
        std::exit(1);
    }
}

int CameraHost::UdpSocket(uint16_t port, const char* group) const {
    // Sockets belong to the namespace of the thread that creates them.
    if (setns(m_cameraNs, CLONE_NEWNET) != 0) return -1;
    int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    bool ok = s >= 0;
    int on = 1;
    ok = ok && setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0;
    ok = ok && setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) == 0;
    ok = ok && setsockopt(s, IPPROTO_IP, IP_PKTINFO, &on, sizeof on) == 0;
    ok = ok && setsockopt(s, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on) == 0;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    ok = ok && bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
    if (ok && group) {
        ip_mreq m{};
        m.imr_multiaddr.s_addr = inet_addr(group);
        m.imr_interface.s_addr = inet_addr(kCameraIp);
        ok = setsockopt(s, IPPROTO_IP, IP_ADD_MEMBERSHIP, &m, sizeof m) == 0;
        // Joining covers reception; outgoing multicasts need their interface chosen separately.
        in_addr ifaddr{};
        ifaddr.s_addr = inet_addr(kCameraIp);
        ok = ok && setsockopt(s, IPPROTO_IP, IP_MULTICAST_IF, &ifaddr, sizeof ifaddr) == 0;
    }
    const bool back = setns(m_homeNs, CLONE_NEWNET) == 0;
    if (!ok || !back) {
        if (s >= 0) close(s);
        return -1;
    }
    return s;
}

}  // namespace searchtest
