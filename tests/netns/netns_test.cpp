// The namespace helper gives each test a veth pair on which a broadcast
// really leaves one interface and arrives at the other.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "netnsguard.h"

TEST(Netns, VethPairIsUp) {
    EXPECT_TRUE(jqtest::InPrivateNetns());
    // if_nametoindex returns 0 for a name that does not exist.
    EXPECT_NE(if_nametoindex("jq0"), 0u);
    EXPECT_NE(if_nametoindex("jq1"), 0u);
}

TEST(Netns, BroadcastArrives) {
    int rx = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(rx, 0);
    int on = 1;
    setsockopt(rx, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_port = htons(40000);
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    // Bound before the send, since a datagram that finds no socket on its port is dropped.
    ASSERT_EQ(bind(rx, reinterpret_cast<sockaddr*>(&any), sizeof any), 0);

    int tx = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(tx, 0);
    // Linux refuses a send to a broadcast address with EACCES unless this option is set.
    setsockopt(tx, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(40000);
    inet_pton(AF_INET, jqtest::kVethBroadcast, &to.sin_addr);
    // sizeof counts the closing zero, so six bytes travel and the received text is already
    // terminated.
    const char msg[] = "hello";
    ASSERT_EQ(sendto(tx, msg, sizeof msg, 0, reinterpret_cast<sockaddr*>(&to), sizeof to),
              static_cast<ssize_t>(sizeof msg));

    pollfd p{rx, POLLIN, 0};
    // A lost broadcast fails here after two seconds, where a bare recv would block for good.
    ASSERT_EQ(poll(&p, 1, 2000), 1);
    char buf[16] = {0};
    EXPECT_EQ(recv(rx, buf, sizeof buf, 0), static_cast<ssize_t>(sizeof msg));
    EXPECT_STREQ(buf, "hello");
    close(tx);
    close(rx);
}
