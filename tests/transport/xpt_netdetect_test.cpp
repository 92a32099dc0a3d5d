// Network detection against fake P2P servers on port 32100, inside the
// private namespace of netns-run (servers on 10.77.0.1, .2 and .3).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fakep2pserver.h"
#include "initstring.h"
#include "waitfor.h"
#include "xpt_internal.h"

namespace {

// A server's position here is its identity in every test: StartServers binds server i to entry i,
// ServerString lists the names in the same order, and the results in out are compared entry by
// entry.
const char* kServerIps[3] = {"10.77.0.1", "10.77.0.2", "10.77.0.3"};

// Each test starts its servers, runs Detect, then compares info, out, the global state and what
// the servers recorded.
class NetDetect : public ::testing::Test {
protected:
    // The third server's address, taken away again so that a repeat of the suite finds the
    // namespace as netns-run made it.
    static void SetUpTestSuite() { ASSERT_EQ(std::system("ip addr add 10.77.0.3/24 dev jq1"), 0); }
    static void TearDownTestSuite() { EXPECT_EQ(std::system("ip addr del 10.77.0.3/24 dev jq1"), 0); }

    // Starts the three servers; each answers 40 ms after the one before it has answered (when
    // that one answers), so the answers arrive in server order however busy the machine is.
    void StartServers(std::vector<jqtest::FakeP2PServerOptions> opts) {
        // With three default servers, the second holds its answer until the first has sent one and
        // then waits 40 ms, and the third does the same behind the second.
        for (size_t i = 0; i < opts.size(); ++i) {
            opts[i].bindAddr = kServerIps[i];
            // A server behind a silent one gets no wait, as the count it would watch never rises
            // and the wait would run its full 10 seconds. A test's own beforeHelloAck is left in
            // place.
            if (i > 0 && opts[i - 1].answerHello && !opts[i].beforeHelloAck) {
                // The raw pointer stays good while the vector grows, because the vector moves only
                // the unique_ptrs and not the servers they own.
                const jqtest::FakeP2PServer* before = servers[i - 1].get();
                // The count sits behind a shared_ptr because the lambda's own captures are const,
                // and so that copies of the lambda share one count.
                auto answered = std::make_shared<int>(0);  // this server's answers so far
                opts[i].beforeHelloAck = [before, answered] {
                    // The nth answer here waits for the nth answer there: with answered at 0 one
                    // sent answer is enough, with answered at 1 it takes two. On a timeout the
                    // result is ignored and the answer goes out anyway.
                    jqtest::WaitFor([&] { return before->HelloAcksSent() > *answered; }, 10000);
                    ++*answered;
                };
                // Zero counts as unset, so a test can choose another delay but not none at all.
                if (!opts[i].helloDelayMs) opts[i].helloDelayMs = 40;
            }
            servers.push_back(std::make_unique<jqtest::FakeP2PServer>(opts[i]));
            ASSERT_TRUE(servers.back()->Start()) << kServerIps[i];
        }
    }

    // A server may wait for the one before it: the later ones stop first.
    void TearDown() override {
        while (!servers.empty()) servers.pop_back();
    }

    static std::string ServerString(int count) {
        std::string plain;
        for (int i = 0; i < count; ++i) plain += std::string(kServerIps[i]) + ",";
        return jqtest::EncodeServerString(plain);
    }

    int Detect(unsigned short port = 0, int names = 3) {
        std::string s = ServerString(names);
        // The non-zero fill exposes fields the detection fails to write; the checks for zero would
        // otherwise pass by luck.
        std::memset(&info, 0x5A, sizeof info);
        return XPT__DoNetWorkDetect(&info, port, s.c_str(), &out[0], &out[1], &out[2]);
    }

    // The local end of the route to a server, as the detection should find it.
    static std::string RouteSource(const char* ip) {
        int s = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(32100);
        inet_pton(AF_INET, ip, &to.sin_addr);
        // Connecting a UDP socket sends nothing. It only makes the kernel choose the route and
        // with it the source address, which getsockname then reads, so no server sees a packet
        // from this.
        connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to);
        sockaddr_in local{};
        socklen_t len = sizeof local;
        getsockname(s, reinterpret_cast<sockaddr*>(&local), &len);
        close(s);
        char text[16];
        inet_ntop(AF_INET, &local.sin_addr, text, sizeof text);
        return text;
    }

    // Returns a copy taken under the lock, so the checks work on one consistent state. The caller
    // must not hold TheLock, a std::mutex that cannot be locked twice by one thread.
    static st_Zorvex_NetInfo Global() {
        std::lock_guard<std::mutex> g(TheLock);
        return gNetInfo;
    }

    std::vector<std::unique_ptr<jqtest::FakeP2PServer>> servers;
    st_Zorvex_NetInfo info;
    sockaddr_in out[3];
};

// Makes a server claim it saw the client at this address and port, which imitates a NAT without
// having one in the namespace.
jqtest::FakeP2PServerOptions Reporting(const char* ip, unsigned short port) {
    jqtest::FakeP2PServerOptions o;
    o.reportedIp = ip;
    o.reportedPort = port;
    return o;
}

}  // namespace

TEST_F(NetDetect, NoNatBetweenGivesTypeTwoWithTheBoundPort) {
    StartServers({{}, {}, {}});
    // Taken before the call, so the time the detection stores can't be smaller.
    time_t before = XptNow();
    ASSERT_EQ(Detect(45000), 0);
    EXPECT_EQ(info.bServerAnswered, 1);
    EXPECT_EQ(info.bServerResolved, 1);
    EXPECT_EQ(info.bServerHello, 1);
    EXPECT_EQ(info.NatType, 2);
    EXPECT_STREQ(info.MyLanIP, RouteSource("10.77.0.3").c_str());
    // The servers saw this namespace's own address as the sender.
    EXPECT_STREQ(info.MyWanIP, RouteSource("10.77.0.3").c_str());
    for (size_t i = 0; i < 3; ++i) {
        char ip[16];
        inet_ntop(AF_INET, &out[i].sin_addr, ip, sizeof ip);
        EXPECT_STREQ(ip, kServerIps[i]);
        EXPECT_EQ(ntohs(out[i].sin_port), 32100);
        // An ASSERT, because the next line reads the first received message and needs one to
        // exist.
        ASSERT_EQ(servers[i]->CountReceived(MSG_HELLO), 1);
        EXPECT_EQ(ntohs(servers[i]->Received()[0].from.sin_port), 45000);
    }
    st_Zorvex_NetInfo g = Global();
    EXPECT_EQ(g.NatType, 2);
    EXPECT_STREQ(g.MyLanIP, info.MyLanIP);
    EXPECT_GE(gLastNetDetectTime.load(), before);
}

// The first two answers agree on port 40000, which gives type 2 although the third says 40002 and
// all three addresses differ.
TEST_F(NetDetect, SamePortFromEveryServerIsTypeTwo) {
    StartServers(
        {Reporting("198.51.100.1", 40000), Reporting("198.51.100.2", 40000), Reporting("198.51.100.3", 40002)});
    ASSERT_EQ(Detect(), 0);
    EXPECT_EQ(info.NatType, 2);
    EXPECT_STREQ(info.MyWanIP, "198.51.100.3");  // the last answer's
}

// All reported ports are 40000, which alone would give type 2; the second server's answer from
// another port is what makes it type 1.
TEST_F(NetDetect, AnswerFromAnotherPortIsTypeOne) {
    auto other = Reporting("198.51.100.1", 40000);
    other.answerFromOtherPort = true;
    StartServers({Reporting("198.51.100.1", 40000), other, Reporting("198.51.100.1", 40000)});
    ASSERT_EQ(Detect(), 0);
    EXPECT_EQ(info.NatType, 1);
    EXPECT_EQ(info.bServerAnswered, 1);
}

// Here the first two answers already disagree, 40000 against 40001.
TEST_F(NetDetect, PortChangingPerServerIsTypeThree) {
    StartServers(
        {Reporting("198.51.100.1", 40000), Reporting("198.51.100.1", 40001), Reporting("198.51.100.1", 40002)});
    ASSERT_EQ(Detect(), 0);
    EXPECT_EQ(info.NatType, 3);
}

// One answer leaves no second port to compare, so the type stays 0 while both addresses are still
// filled in.
TEST_F(NetDetect, SingleAnswerIsTypeZeroButFindsTheAddresses) {
    jqtest::FakeP2PServerOptions silent;
    silent.answerHello = false;
    StartServers({Reporting("198.51.100.7", 40000), silent, silent});
    ASSERT_EQ(Detect(), 0);
    EXPECT_EQ(info.NatType, 0);
    EXPECT_EQ(info.bServerAnswered, 1);
    EXPECT_EQ(info.bServerHello, 1);
    EXPECT_STREQ(info.MyWanIP, "198.51.100.7");
    EXPECT_STREQ(info.MyLanIP, RouteSource("10.77.0.1").c_str());
}

TEST_F(NetDetect, TwoNamesStillGreetTheTwoServers) {
    StartServers({{}, {}});
    ASSERT_EQ(Detect(0, 2), 0);
    // Two names are not enough for this flag, though both servers are greeted and answer.
    EXPECT_EQ(info.bServerResolved, 0);
    EXPECT_EQ(info.bServerAnswered, 1);
    EXPECT_EQ(info.NatType, 2);  // decided by the first two answers
    EXPECT_EQ(out[2].sin_addr.s_addr, 0u);
    EXPECT_EQ(servers[0]->CountReceived(MSG_HELLO), 1);
    EXPECT_EQ(servers[1]->CountReceived(MSG_HELLO), 1);
}

TEST_F(NetDetect, NoAnswerLeavesEverythingEmpty) {
    jqtest::FakeP2PServerOptions silent;
    silent.answerHello = false;
    StartServers({silent, silent, silent});
    {
        // Plants an address in the global state to show that a detection without answers does not
        // overwrite it. The block releases the lock before Global() takes it again.
        std::lock_guard<std::mutex> g(TheLock);
        std::strcpy(gNetInfo.MyLanIP, "10.77.0.42");
    }
    ASSERT_EQ(Detect(), 0);
    EXPECT_EQ(info.bServerAnswered, 0);
    EXPECT_EQ(info.bServerResolved, 1);
    EXPECT_EQ(info.bServerHello, 0);
    EXPECT_EQ(info.NatType, 0);
    EXPECT_STREQ(info.MyLanIP, "0.0.0.0");
    EXPECT_STREQ(info.MyWanIP, "0.0.0.0");
    // Bytes behind the texts are zero.
    for (size_t i = std::strlen(info.MyLanIP); i < sizeof info.MyLanIP; ++i) EXPECT_EQ(info.MyLanIP[i], 0);
    EXPECT_STREQ(Global().MyLanIP, "10.77.0.42");  // kept
    EXPECT_EQ(Global().NatType, 0);
}

TEST_F(NetDetect, PortInUseSendsNothing) {
    StartServers({{}, {}, {}});
    int taken = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(45001);
    ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    EXPECT_EQ(Detect(45001), -18);
    close(taken);
    // Gives a wrongly sent HELLO time to arrive before the counts are checked for zero.
    usleep(50 * 1000);
    for (auto& s : servers) EXPECT_EQ(s->CountReceived(MSG_HELLO), 0);
}

TEST_F(NetDetect, ServerAddressesKeptOnlyForTheInitialisationString) {
    StartServers({{}, {}, {}});
    std::string s = ServerString(3);
    {
        // With the stored string cleared, the first run must leave the global addresses at zero;
        // the second runs with the matching string stored and must fill them.
        std::lock_guard<std::mutex> g(TheLock);
        std::memset(gServerString, 0, sizeof gServerString);
        std::memset(gP2PServerAddr, 0, sizeof gP2PServerAddr);
    }
    ASSERT_EQ(Detect(), 0);
    {
        std::lock_guard<std::mutex> g(TheLock);
        EXPECT_EQ(gP2PServerAddr[0].sin_addr.s_addr, 0u);
        // The copy brings no terminator; the buffer zeroed above ends the text when the string is
        // shorter than it.
        std::memcpy(gServerString, s.c_str(), std::min(s.size(), sizeof gServerString));
    }
    ASSERT_EQ(Detect(), 0);
    std::lock_guard<std::mutex> g(TheLock);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gP2PServerAddr[i].sin_addr.s_addr, out[i].sin_addr.s_addr);
    EXPECT_EQ(ntohs(gP2PServerAddr[2].sin_port), 32100);
    // Cleared again so that later tests in this process don't find this string stored.
    std::memset(gServerString, 0, sizeof gServerString);
}

TEST_F(NetDetect, MalformedAndForeignAnswersAreIgnored) {
    StartServers({{}, {}, {}});
    // Before its real answer, the first server's side of the network sends
    // a bad head, a short HELLO_ACK, and a HELLO_ACK from a stranger that
    // would turn the result into type 3.
    servers[0]->SetHandler(MSG_HELLO,
                           [](jqtest::FakeP2PServer& s, const sockaddr_in& from, unsigned char, const char*, int) {
                               const char bad[4] = {'\xF2', 0, 0, 0};
                               s.Send(bad, 4, from);
                               const char shortAck[8] = {'\xF1', 0x01, 0, 4, 1, 2, 3, 4};
                               s.Send(shortAck, 8, from);
                               int stranger = socket(AF_INET, SOCK_DGRAM, 0);
                               sockaddr_in here{};
                               here.sin_family = AF_INET;
                               here.sin_port = htons(32100);
                               // The stranger uses the servers' port 32100, so only its address
                               // gives it away.
                               inet_pton(AF_INET, "127.0.0.1", &here.sin_addr);
                               bind(stranger, reinterpret_cast<sockaddr*>(&here), sizeof here);
                               sockaddr_in fake = from;
                               // Port 1 differs from the client's real port, so counting this
                               // answer beside a real one would look like a port that changes per
                               // server.
                               fake.sin_port = htons(1);
                               char ack[32];
                               int n = XPT_Proto_Make_HelloAck(ack, sizeof ack, &fake);
                               sockaddr_in to = from;
                               SendMessage(ack, n, stranger, &to);
                               close(stranger);
                               // Lets the three bad messages reach the client ahead of the real
                               // answer, which reports the sender's true address.
                               usleep(20 * 1000);
                               n = XPT_Proto_Make_HelloAck(ack, sizeof ack, &from);
                               s.Send(ack, n, from);
                           });
    ASSERT_EQ(Detect(), 0);
    EXPECT_EQ(info.NatType, 2);
    EXPECT_EQ(info.bServerAnswered, 1);
}
