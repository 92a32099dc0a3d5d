// A connect that finds nobody gives up with a time-out and leaves its slot
// free; a break issued before it started does not stop it.
#include <gtest/gtest.h>

#include "xpt_session.h"
#include "xptlab.h"

using namespace xptlab;

TEST(ConnectTimeout, SilentServersGiveTimeout) {
    Lab& lab = Lab::Get();
    static const int host = lab.net.AddHost("172.30.0.100");  // once per process, as the lab's network
    ASSERT_GE(host, 0);
    // The detection of the first connect of the day is over before the
    // servers fall silent.
    st_Zorvex_NetInfo info;
    ASSERT_EQ(XPT_NetworkDetect(&info, 0), 0);
    lab.cluster->SetMode(jqtest::P2PMode::Silent);
    ASSERT_EQ(XPT_Connect_Break(), 0);
    double ms = 0;
    EXPECT_EQ(lab.ConnectOn(host, "JQTMO-000001-ABCDE", 1, &ms), XPT_ERR_TIMEOUT);
    std::printf("time-out after %.0f ms\n", ms);
    std::lock_guard<std::mutex> g(TheLock);
    for (auto& s : gSession) EXPECT_EQ(s.Skt.load(), -1);
}
