// A device that shares its bandwidth relays another device's session when
// the servers ask it to: it greets the client, grants a pairing word, pairs
// the two ends and forwards between them.
#include <gtest/gtest.h>

#include <thread>

#include "xptlab.h"

using namespace xptlab;

TEST(SuperDevice, SharingDeviceRelaysForAnother) {
    // No LAN search: the servers offer only the sharing device as a relay.
    Lab& lab = Lab::Get();
    // Once per process, as the lab's network; so is the servers' list of super devices, which
    // must not offer one of an earlier run.
    static const int clientHost = lab.net.AddHost("172.30.0.100");
    static const int deviceHost = lab.net.AddHost("172.30.0.101");
    static const int sdevHost = lab.net.AddHost("172.30.0.70");
    ASSERT_GE(clientHost, 0);
    ASSERT_GE(deviceHost, 0);
    ASSERT_GE(sdevHost, 0);
    lab.cluster->ForgetSuperDevices();
    auto target = lab.StartDevice(deviceHost, "JQSDV-000001-ABCDE");
    ASSERT_TRUE(lab.WaitLoggedIn("JQSDV-000001-ABCDE"));
    ASSERT_EQ(XPT_Share_Bandwidth(1), 0);
    lab.cluster->SetAskSuperDevice(true);
    lab.cluster->SetRelays({}, true);
    lab.cluster->SetMode(jqtest::P2PMode::Relay);
    auto sharing = lab.StartDevice(sdevHost, "JQSDV-000002-ABCDE");
    auto deadline = Clock::now() + jqtest::Scaled(std::chrono::milliseconds(5000));
    while (lab.cluster->SuperDevices().empty() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int h = lab.cluster->SuperDevices().size() == 1 ? lab.ConnectOn(clientHost, "JQSDV-000001-ABCDE", 0) : -100;
    lab.cluster->SetAskSuperDevice(false);
    lab.cluster->SetRelays({}, false);
    if (h >= 0) {
        st_Zorvex_Session info;
        EXPECT_EQ(XPT_Check(h, &info), 0);
        EXPECT_EQ(info.ConnectionMode, 1);
        char ip[16];
        inet_ntop(AF_INET, &info.RemoteAddr.sin_addr, ip, sizeof ip);
        EXPECT_STREQ(ip, "172.30.0.70");
        ExpectEcho(h, 1, Pattern(30000, 7));
        EXPECT_EQ(XPT_Close(h), 0);
    }
    EXPECT_EQ(XPT_Share_Bandwidth(0), 0);  // stops the relay thread
    sharing->Stop();
    target->Stop();
    ASSERT_GE(h, 0) << h;
}
