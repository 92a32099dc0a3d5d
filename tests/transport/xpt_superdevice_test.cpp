// The relay service of a device that shares its bandwidth, driven over
// loopback: only its two paired ends keep it alive, however much anyone else
// sends to its port.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <string>

#include "rawpeer.h"
#include "waitfor.h"
#include "xpt_setup.h"
#include "xpttestsession.h"

namespace {

using Clock = std::chrono::steady_clock;
using xpttest::RawPeer;

class SuperDeviceRelay : public ::testing::Test {
protected:
    void SetUp() override {
        xpttest::InitTransport();
        ASSERT_EQ(XPT_Share_Bandwidth(1), 0);
        XptSDevStart("JQR", 7, "ABCDE");
        relay_.sin_family = AF_INET;
        relay_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        relay_.sin_port = htons(RelayPort());
        ASSERT_NE(relay_.sin_port, 0) << "the relay never bound its port";
        client_.SetTarget(relay_);
        device_.SetTarget(relay_);
        stranger_.SetTarget(relay_);
    }
    void TearDown() override { EXPECT_EQ(XPT_Share_Bandwidth(0), 0); }

    // The port the relay thread bound (2000..8999), 0 when it did not bind.
    static unsigned short RelayPort() {
        const auto deadline = Clock::now() + jqtest::Scaled(std::chrono::milliseconds(2000));
        while (Clock::now() < deadline) {
            int skt = __atomic_load_n(&gSDevInfo.Skt, __ATOMIC_ACQUIRE);
            sockaddr_in a{};
            socklen_t len = sizeof a;
            if (skt > 0 && getsockname(skt, reinterpret_cast<sockaddr*>(&a), &len) == 0 && a.sin_family == AF_INET &&
                ntohs(a.sin_port) >= 2000 && ntohs(a.sin_port) <= 8999)
                return ntohs(a.sin_port);
            mSecSleep(5);
        }
        return 0;
    }

    // The pairing word the relay grants for MSG_RLY_PORT, 0 when none came.
    unsigned AskPort() {
        EXPECT_TRUE(client_.SendDatagram(MSG_RLY_PORT, ""));
        RawPeer::Datagram d;
        if (!client_.NextOf(MSG_RLY_PORT_ACK, &d, 2000)) return 0;
        unsigned word = 0;
        XPT_Proto_Read_RlyPortAck(d.body.data(), static_cast<int>(d.body.size()), &word, nullptr);
        return word;
    }

    static std::string RlyPkt(unsigned word, unsigned char role) {
        char d[64];
        int n = XPT_Proto_Make_RlyPkt(d, sizeof d, "JQR", 9, "ZYXWV", role, word);
        return std::string(d + 4, d + n);
    }

    // Sends junk from a stranger every 20 ms until the relay thread ends or
    // the time is up; how long that took.
    static double FloodUntilTheRelayEnds(const RawPeer& stranger, int maxMs) {
        const auto start = Clock::now();
        const std::string junk = xpttest::MakeDatagram(MSG_DRW, std::string(40, 'j'));
        while (gSDevInfo.State.load() != 0 && Clock::now() - start < std::chrono::milliseconds(maxMs)) {
            stranger.SendRaw(junk);
            mSecSleep(20);
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    sockaddr_in relay_{};
    RawPeer client_, device_, stranger_;
};

TEST_F(SuperDeviceRelay, StrangersDoNotHoldOffTheEndOfAnUnfinishedPairing) {
    ASSERT_NE(AskPort(), 0u);
    // The client asked for a port, but nobody presents the word.
    double took = FloodUntilTheRelayEnds(stranger_, 9000);
    EXPECT_EQ(gSDevInfo.State.load(), 0);
    EXPECT_LT(took, 7.5);
}

TEST_F(SuperDeviceRelay, StrangersDoNotKeepAnIdlePairRelayed) {
    unsigned word = AskPort();
    ASSERT_NE(word, 0u);
    ASSERT_TRUE(client_.SendDatagram(MSG_RLY_PKT, RlyPkt(word, 0)));
    ASSERT_TRUE(device_.SendDatagram(MSG_RLY_PKT, RlyPkt(word, 1)));
    RawPeer::Datagram d;
    ASSERT_TRUE(client_.NextOf(MSG_RLY_RDY, &d, 2000));
    ASSERT_TRUE(device_.NextOf(MSG_RLY_RDY, &d, 2000));

    // Paired: the client's datagram reaches the device unchanged; the
    // stranger's reaches nobody.
    ASSERT_TRUE(client_.SendDRW(1, 5, "through the relay"));
    ASSERT_TRUE(device_.NextOf(MSG_DRW, &d, 2000));
    EXPECT_EQ(d.payload, "through the relay");
    ASSERT_TRUE(stranger_.SendDRW(1, 6, "from nobody"));
    EXPECT_FALSE(device_.NextOf(MSG_DRW, &d, 200));

    // Then both ends fall silent while the stranger keeps sending.
    double took = FloodUntilTheRelayEnds(stranger_, 9000);
    EXPECT_EQ(gSDevInfo.State.load(), 0);
    EXPECT_LT(took, 7.5);
    EXPECT_TRUE(device_.NextOf(MSG_CLOSE, &d, 1000));
    EXPECT_TRUE(client_.NextOf(MSG_CLOSE, &d, 1000));
}

}  // namespace
