// Broadcast to every local interface, inside the private namespace of
// netns-run (veth pair jq0 10.77.0.1/24 <-> jq1 10.77.0.2/24).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "netnsguard.h"
#include "xpt_internal.h"

namespace {

void Shell(const std::string& cmd) {
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

// A receiver on any address that reports each datagram's destination.
struct Receiver {
    int fd;
    unsigned short port;
    Receiver() {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        int on = 1;
        setsockopt(fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~Receiver() { close(fd); }
    // Destination address -> count, for everything that arrives within the wait.
    std::map<std::string, int> Collect(unsigned waitMs) {
        std::map<std::string, int> seen;
        char data[64];
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(waitMs)) <= 0) break;
            char control[256];
            iovec iov{data, sizeof data};
            msghdr m{};
            m.msg_iov = &iov;
            m.msg_iovlen = 1;
            m.msg_control = control;
            m.msg_controllen = sizeof control;
            if (recvmsg(fd, &m, 0) < 0) break;
            for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c)) {
                if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
                    in_pktinfo info;
                    std::memcpy(&info, CMSG_DATA(c), sizeof info);
                    char ip[16];
                    inet_ntop(AF_INET, &info.ipi_addr, ip, sizeof ip);
                    seen[ip]++;
                }
            }
        }
        return seen;
    }
};

}  // namespace

TEST(XptBroadcast, InterfaceTableFollowsAliasDuplicateAndUpRules) {
    // An alias of jq0, a down interface, and a /16 interface.
    Shell("ip addr add 10.77.0.9/24 dev jq0 label jq0:1");
    Shell("ip link add xb0 type veth peer name xb1 && ip addr add 10.88.0.1/24 dev xb0");  // stays down
    Shell(
        "ip link add xc0 type veth peer name xc1 && ip addr add 10.1.2.3/16 dev xc0 && "
        "ip link set xc0 up && ip link set xc1 up");

    int n = GetIP();
    std::multiset<std::string> names;
    std::set<std::string> ips;
    for (int i = 0; i < n; ++i) {
        names.insert(gMYIfNames[i]);
        ips.insert(gMYIPNames[i]);
        char text[16];
        in_addr a{gMYIPAddrs[i]};
        inet_ntop(AF_INET, &a, text, sizeof text);
        EXPECT_STREQ(text, gMYIPNames[i]);
    }
    FreeIP();
    EXPECT_EQ(names, (std::multiset<std::string>{"lo", "jq0", "jq1", "xc0"}));
    EXPECT_EQ(ips, (std::set<std::string>{"127.0.0.1", "10.77.0.1", "10.77.0.2", "10.1.2.3"}));
    for (int i = 0; i < XPT_MAX_IFS; ++i) EXPECT_EQ(gMYIfNames[i], nullptr);
    Shell("ip link del xb0 && ip link del xc0 && ip addr del 10.77.0.9/24 dev jq0");
}

TEST(XptBroadcast, LanSearchReachesEveryInterfaceAtItsDot255Address) {
    // 10.1.2.3/16 is broadcast to at 10.1.2.255 whatever the netmask; that
    // address is made local (on lo, behind 127.0.0.1) so the datagram can be
    // seen arriving.
    Shell(
        "ip link add xc0 type veth peer name xc1 && ip addr add 10.1.2.3/16 dev xc0 && "
        "ip link set xc0 up && ip link set xc1 up && ip addr add 10.1.2.255/32 dev lo");
    Receiver rx;
    int tx = socket(AF_INET, SOCK_DGRAM, 0);
    int on = 1;
    setsockopt(tx, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    XPT_Proto_Send_LanSerch(tx, rx.port);
    std::map<std::string, int> seen = rx.Collect(300);
    close(tx);
    Shell("ip link del xc0 && ip addr del 10.1.2.255/32 dev lo");
    // jq0 and jq1 share 10.77.0.255; the loopback is never broadcast to.
    EXPECT_EQ(seen["10.77.0.255"], 2);
    EXPECT_EQ(seen["10.1.2.255"], 1);
    EXPECT_EQ(seen.count("127.0.0.255"), 0u);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(XptBroadcast, LoopbackOnlyHostSendsNothing) {
    // A child in a namespace of its own with nothing but the loopback.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (unshare(CLONE_NEWNET) != 0) _exit(10);
        if (std::system("ip link set lo up") != 0) _exit(11);
        Receiver rx;
        int tx = socket(AF_INET, SOCK_DGRAM, 0);
        int on = 1;
        setsockopt(tx, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
        if (GetIP() != 1) _exit(12);
        FreeIP();
        XPT_Proto_Send_LanSerch(tx, rx.port);
        _exit(rx.Collect(200).empty() ? 0 : 13);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
