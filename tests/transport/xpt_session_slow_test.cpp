// Session cases that take seconds by nature: a peer that vanishes, and a
// transfer long enough for the 16-bit block index to wrap. ctest runs each
// case as its own process, side by side.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "rawpeer.h"
#include "udpproxy.h"
#include "xpt_session.h"
#include "xpttestsession.h"

namespace {

using Clock = std::chrono::steady_clock;

// Bytes of a stream position: the receiver checks every byte without
// keeping the stream.
char StreamByte(uint64_t pos) { return static_cast<char>((pos * 2654435761u) >> 13); }

}  // namespace

TEST(XptSessionSlow, CloseReturnsWithinEightSecondsWhenThePeerVanished) {
    sockaddr_in la{}, lb{};
    int a = xpttest::OpenSession(&la);
    int b = xpttest::OpenSession(&lb);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    UdpProxy proxy(la, lb, Impairment{});
    ASSERT_TRUE(proxy.ok());
    ASSERT_EQ(xpttest::StartSession(a, proxy.FacingA()), 0);
    ASSERT_EQ(xpttest::StartSession(b, proxy.FacingB()), 0);
    char buf[4096];
    for (int i = 0; i < 4096; ++i) buf[i] = StreamByte(i);
    ASSERT_EQ(XPT_Write(a, 0, buf, 4096), 4096);
    int len = 4096;
    ASSERT_EQ(XPT_Read(b, 0, buf, &len, 2000), 0);

    // The peer vanishes: nothing passes any more, in either direction.
    Impairment gone;
    gone.dropPercent = 100;
    proxy.Set(gone);
    XPT_ForceClose(b);
    ASSERT_EQ(XPT_Write(a, 0, buf, 4096), 4096);
    auto t0 = Clock::now();
    EXPECT_EQ(XPT_Close(a), 0);
    auto took = Clock::now() - t0;
    EXPECT_LT(took, std::chrono::seconds(8));
    EXPECT_GT(took, std::chrono::seconds(4));  // it did wait for the data
}

TEST(XptSessionSlow, KeepAliveTimeOutEndsReadsAndWrites) {
    xpttest::RawPeer peer;  // answers nothing
    sockaddr_in local{};
    int h = xpttest::OpenSession(&local);
    ASSERT_GE(h, 0);
    ASSERT_EQ(xpttest::StartSession(h, peer.addr()), 0);
    char buf[64];
    int len = sizeof buf;
    auto t0 = Clock::now();
    EXPECT_EQ(XPT_Read(h, 1, buf, &len, 20000), XPT_ERR_SESSION_CLOSED_TIMEOUT);
    auto took = Clock::now() - t0;
    EXPECT_EQ(len, 0);
    EXPECT_GT(took, std::chrono::seconds(5));
    EXPECT_LT(took, std::chrono::seconds(8));
    // Seven MSG_ALIVE went out, a second apart.
    int alives = 0;
    for (auto& d : peer.Collect(50)) alives += d.type == MSG_ALIVE;
    EXPECT_GE(alives, 7);
    len = sizeof buf;
    EXPECT_EQ(XPT_Read(h, 1, buf, &len, 1000), XPT_ERR_SESSION_CLOSED_TIMEOUT);
    EXPECT_EQ(XPT_Write(h, 1, buf, 1), XPT_ERR_SESSION_CLOSED_TIMEOUT);
    EXPECT_EQ(XPT_Check_Buffer(h, 1, nullptr, nullptr), XPT_ERR_SESSION_CLOSED_TIMEOUT);
    st_Zorvex_Session info;
    EXPECT_EQ(XPT_Check(h, &info), XPT_ERR_SESSION_CLOSED_TIMEOUT);
    EXPECT_EQ(XPT_Close(h), 0);
}

TEST(XptSessionSlow, BlockIndexWrapsWithoutLoss) {
    int a, b;
    ASSERT_TRUE(xpttest::MakeSessionPair(&a, &b));
    const uint64_t blocks = 70500;
    const uint64_t total = blocks * XPT_BLOCK_SIZE;
    std::thread writer([&] {
        std::string chunk(64 * 1024, '\0');
        uint64_t pos = 0;
        while (pos < total) {
            unsigned pending = 0;
            if (XPT_Check_Buffer(a, 6, &pending, nullptr) != 0) return;
            if (pending > 1024 * 1024) {
                mSecSleep(2);
                continue;
            }
            size_t n = static_cast<size_t>(std::min<uint64_t>(chunk.size(), total - pos));
            for (size_t i = 0; i < n; ++i) chunk[i] = StreamByte(pos + i);
            if (XPT_Write(a, 6, &chunk[0], static_cast<int>(n)) != static_cast<int>(n)) return;
            pos += n;
        }
    });
    uint64_t pos = 0, bad = 0;
    auto deadline = Clock::now() + std::chrono::seconds(40);
    std::string buf(64 * 1024, '\0');
    while (pos < total && Clock::now() < deadline) {
        int len = static_cast<int>(std::min<uint64_t>(buf.size(), total - pos));
        int r = XPT_Read(b, 6, &buf[0], &len, 100);
        if (r != 0 && r != XPT_ERR_TIMEOUT) break;
        for (int i = 0; i < len; ++i) bad += buf[i] != StreamByte(pos + i);
        pos += static_cast<uint64_t>(len);
    }
    writer.join();
    EXPECT_EQ(pos, total);
    EXPECT_EQ(bad, 0u);
    {
        std::lock_guard<std::mutex> g(TheLock);
        // 70500 blocks: the index went round once and stands at 70500 - 65536.
        EXPECT_EQ(gSession[b].ReadIndex[6], 70500 - 65536);
        EXPECT_EQ(gSession[a].WriteIndex[6], 70500 - 65536);
    }
    EXPECT_EQ(XPT_Close(a), 0);
    EXPECT_EQ(XPT_Close(b), 0);
}
