// A channel closed while its connect is in one of its long steps ends at once: the day's network
// detection waiting for servers that never answer, and a host-name lookup the name server never
// answers. The servers are UDP sockets of the test that take datagrams and answer nothing; the
// name server likewise, on 127.0.0.1:53. For that the program runs itself again in a mount
// namespace of its own whose /etc/resolv.conf names 127.0.0.1 with a 30 s time-out
// (silent-resolv.conf), inside the private network namespace of netns-run.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "initstring.h"
#include "jqp2p_api.h"
#include "waitfor.h"
#include "xpt_internal.h"
#include "xpt_session.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kServerIps[3] = {"127.0.0.11", "127.0.0.12", "127.0.0.13"};
// The DIDs of this prefix have servers of their own, known by name only.
const char kNamedPrefix[] = "JQDNS";
const char kNamedServers[] = "one.lookup.vantrel.test,two.lookup.vantrel.test,three.lookup.vantrel.test,";
// What a connect waited before: the detection's wait for the first answer (whatever the build) and
// the name server's time-out of silent-resolv.conf.
constexpr std::chrono::milliseconds kDetectionWait{5000};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A UDP socket that takes every datagram and answers none.
class SilentPeer {
public:
    SilentPeer(const char* ip, unsigned short port) {
        fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        int on = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        inet_pton(AF_INET, ip, &a.sin_addr);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~SilentPeer() {
        if (fd_ >= 0) close(fd_);
    }
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;
    bool Ok() const { return fd_ >= 0; }
    // Forgets what came before.
    void Drain() {
        char buf[2048];
        while (recv(fd_, buf, sizeof buf, MSG_DONTWAIT) >= 0) {}
    }
    // True once a datagram has come (bounded).
    bool WaitForDatagram(int timeoutMs) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, jqtest::Scaled(timeoutMs)) != 1) return false;
        char buf[2048];
        return recv(fd_, buf, sizeof buf, 0) >= 0;
    }

private:
    int fd_ = -1;
};

JQP2P_INIT_ENTRY Entry(const char* prefix, const std::string& initString) {
    JQP2P_INIT_ENTRY e;
    std::memset(&e, 0, sizeof e);
    std::strncpy(e.szDidPrefix, prefix, sizeof e.szDidPrefix - 1);
    std::strncpy(e.szInitString, initString.c_str(), sizeof e.szInitString - 1);
    return e;
}

class CloseDuringConnect : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string ips = std::string(kServerIps[0]) + "," + kServerIps[1] + "," + kServerIps[2] + ",";
        JQP2P_INIT_ENTRY entries[2] = {Entry("", jqtest::EncodeServerString(ips)),
                                       Entry(kNamedPrefix, jqtest::EncodeServerString(kNamedServers))};
        ASSERT_EQ(JQP2P_Initialize(entries, 2), 0);
    }

    void SetUp() override {
        std::ifstream conf("/etc/resolv.conf");
        std::stringstream text;
        text << conf.rdbuf();
        ASSERT_NE(text.str().find("nameserver 127.0.0.1"), std::string::npos)
            << "not started by itself under the silent name server";
        for (const char* ip : kServerIps) {
            servers_.push_back(std::make_unique<SilentPeer>(ip, XPT_P2P_SERVER_PORT));
            ASSERT_TRUE(servers_.back()->Ok()) << ip;
        }
        ASSERT_TRUE(nameServer_.Ok());
        nameServer_.Drain();
    }

    std::vector<std::unique_ptr<SilentPeer>> servers_;
    SilentPeer nameServer_{"127.0.0.1", 53};
};

TEST_F(CloseDuringConnect, TheDaysDetectionEndsWhenTheChannelCloses) {
    gLastNetDetectTime = 0;  // due
    const std::string did = "JQDET-000001-ABCDE";
    ASSERT_EQ(JQP2P_Connect(did.c_str(), "admin", "pw"), 0);
    ASSERT_TRUE(servers_[0]->WaitForDatagram(10000)) << "the detection sent no HELLO";
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(JQP2P_Disconnect(did.c_str()), 0);
    const double ms = MsSince(start);
    std::printf("closed in %.1f ms during the detection\n", ms);
    EXPECT_LT(ms, kDetectionWait.count() / 2) << "the close waited for the servers' answers";
    EXPECT_EQ(gLastNetDetectTime.load(), 0) << "a broken detection counted as the day's";
}

TEST_F(CloseDuringConnect, AHostNameLookupEndsWhenTheChannelCloses) {
    gLastNetDetectTime = XptNow();  // the day's detection is done
    const std::string did = std::string(kNamedPrefix) + "-000001-ABCDE";
    ASSERT_EQ(JQP2P_Connect(did.c_str(), "admin", "pw"), 0);
    ASSERT_TRUE(nameServer_.WaitForDatagram(10000)) << "no lookup asked the name server";
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(JQP2P_Disconnect(did.c_str()), 0);
    const double ms = MsSince(start);
    std::printf("closed in %.1f ms during a lookup\n", ms);
    EXPECT_LT(ms, jqtest::Scaled(2000)) << "the close waited for the lookup";
}

// One break, issued once, ends the connect's wait for a lookup: the wait wakes on it.
TEST_F(CloseDuringConnect, OneBreakEndsTheConnectsWaitForALookup) {
    gLastNetDetectTime = XptNow();
    const std::string did = std::string(kNamedPrefix) + "-000002-ABCDE";
    std::string servers = jqtest::EncodeServerString(kNamedServers);
    int result = 0;
    std::thread connect([&] { result = XPT_ConnectByServer(did.c_str(), 1, 0, &servers[0]); });
    const bool asked = nameServer_.WaitForDatagram(10000);
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(XPT_Connect_Break_ByDID(did.c_str()), 0);
    connect.join();
    const double ms = MsSince(start);
    ASSERT_TRUE(asked) << "no lookup asked the name server";
    std::printf("connect ended %.1f ms after the break\n", ms);
    EXPECT_EQ(result, XPT_ERR_USER_CONNECT_BREAK);
    EXPECT_LT(ms, jqtest::Scaled(2000)) << "the connect waited for the lookup";
    std::lock_guard<std::mutex> g(TheLock);
    for (auto& s : gSession) EXPECT_EQ(s.Skt.load(), -1) << "a session slot kept its socket";
}

}  // namespace

int main(int argc, char** argv) {
    // Once more in a mount namespace of its own, with the silent name server's resolv.conf.
    if (std::getenv("JQ_SILENT_RESOLV") == nullptr) {
        setenv("JQ_SILENT_RESOLV", JQ_SILENT_RESOLV_CONF, 1);
        std::vector<char*> args = {const_cast<char*>("unshare"),
                                   const_cast<char*>("--mount"),
                                   const_cast<char*>("--"),
                                   const_cast<char*>("/bin/sh"),
                                   const_cast<char*>("-c"),
                                   const_cast<char*>("mount --bind \"$JQ_SILENT_RESOLV\" /etc/resolv.conf && "
                                                     "exec \"$0\" \"$@\"")};
        for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("unshare", args.data());
        std::perror("unshare");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
