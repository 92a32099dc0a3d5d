// Connects through a relay and through NAT routers: cone NATs on both sides
// let hole punching succeed; a symmetric NAT makes the connect fall back to
// the relay, which carries the data intact also when it loses some.
#include <gtest/gtest.h>

#include <thread>

#include "fakerelay.h"
#include "xptlab.h"

using namespace xptlab;

namespace {

const char* kDid = "JQRLY-000201-ABCDE";

class RelayConnect : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Lab& lab = Lab::Get();
        // The lab's network lives as long as the process: the relay's address and the hosts are
        // made by the first run of the suite, and a repeat uses them again.
        if (deviceHost < 0) {
            ASSERT_TRUE(lab.net.AddLocalAddress("172.30.0.20"));
            deviceHost = lab.net.AddNattedHost("172.30.0.60", "192.168.20", jqtest::NatKind::Cone);
            coneClient = lab.net.AddNattedHost("172.30.0.50", "192.168.10", jqtest::NatKind::Cone);
            symmetricClient = lab.net.AddNattedHost("172.30.0.51", "192.168.11", jqtest::NatKind::Symmetric);
        }
        ASSERT_GE(deviceHost, 0);
        ASSERT_GE(coneClient, 0);
        ASSERT_GE(symmetricClient, 0);
        jqtest::FakeRelayOptions o;
        o.bindAddr = "172.30.0.20";
        o.port = 32200;
        relay = new jqtest::FakeRelay(o);
        ASSERT_TRUE(relay->Start());
        lab.cluster->SetRelays({relay->Address()}, false);
        device = lab.StartDevice(deviceHost, kDid).release();
        ASSERT_TRUE(lab.WaitLoggedIn(kDid));
    }
    static void TearDownTestSuite() {
        delete device;
        device = nullptr;
        delete relay;
        relay = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(relay, nullptr);
        ASSERT_NE(device, nullptr);
        relay->SetLoss(0);
        // The device serves one session at a time: the one of the test before must have ended,
        // or this connect finds nobody to punch to until the device's keep-alive gives up.
        ASSERT_TRUE(jqtest::WaitFor([] { return device->Session() < 0; }));
    }

    static int Connect(int host, jqtest::P2PMode mode, unsigned char wantMode, const char* what) {
        Lab& lab = Lab::Get();
        lab.cluster->SetMode(mode);
        double ms = 0;
        int h = lab.ConnectOn(host, kDid, 1, &ms);
        if (h < 0) return h;
        std::printf("%s connect: %.0f ms\n", what, ms);
        st_Zorvex_Session info;
        EXPECT_EQ(XPT_Check(h, &info), 0);
        EXPECT_EQ(info.ConnectionMode, wantMode) << what;
        return h;
    }

    static int deviceHost, coneClient, symmetricClient;
    static jqtest::FakeRelay* relay;
    static jqtest::EchoDevice* device;
};
int RelayConnect::deviceHost = -1;
int RelayConnect::coneClient = -1;
int RelayConnect::symmetricClient = -1;
jqtest::FakeRelay* RelayConnect::relay = nullptr;
jqtest::EchoDevice* RelayConnect::device = nullptr;

}  // namespace

TEST_F(RelayConnect, ConeNatsLetPunchingSucceed) {
    int h = Connect(coneClient, jqtest::P2PMode::Punch, 0, "punch");
    ASSERT_GE(h, 0) << h;
    st_Zorvex_Session info;
    ASSERT_EQ(XPT_Check(h, &info), 0);
    char ip[16];
    inet_ntop(AF_INET, &info.RemoteAddr.sin_addr, ip, sizeof ip);
    EXPECT_STREQ(ip, "172.30.0.60");  // the device's router
    ExpectEcho(h, 0, Pattern(20000, 3));
    EXPECT_EQ(XPT_Close(h), 0);
}

TEST_F(RelayConnect, SymmetricNatFallsBackToTheRelay) {
    int h = Connect(symmetricClient, jqtest::P2PMode::Punch, 1, "symmetric NAT, relay");
    ASSERT_GE(h, 0) << h;
    ExpectEcho(h, 2, Pattern(20000, 4));
    EXPECT_EQ(XPT_Close(h), 0);
}

TEST_F(RelayConnect, RelayCarriesDataIntactAtFivePercentLoss) {
    relay->SetLoss(5);
    int h = Connect(coneClient, jqtest::P2PMode::Relay, 1, "relay");
    ASSERT_GE(h, 0) << h;
    st_Zorvex_Session info;
    ASSERT_EQ(XPT_Check(h, &info), 0);
    EXPECT_EQ(ntohs(info.RemoteAddr.sin_port), 32200);
    ExpectEcho(h, 0, Pattern(100000, 5));
    ExpectEcho(h, 5, Pattern(3000, 6));
    EXPECT_GT(relay->Lost(), 0u);
    // The close is one datagram: lost, it would leave the device in the session for seconds.
    relay->SetLoss(0);
    EXPECT_EQ(XPT_Close(h), 0);
}
