// Sessions over real loopback UDP sockets: a session pair made without a
// server, and sessions facing a scripted raw peer.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "rawpeer.h"
#include "xpt_session.h"
#include "xpttestsession.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Pattern(size_t n, unsigned seed) {
    std::string s(n, '\0');
    unsigned x = seed * 2654435761u + 1;
    for (auto& c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return s;
}

// Reads exactly n bytes within a bounded time.
std::string ReadAll(int h, unsigned char channel, size_t n, unsigned timeoutMs = 5000) {
    std::string out;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (out.size() < n && Clock::now() < deadline) {
        char buf[4096];
        int len = static_cast<int>(std::min(sizeof buf, n - out.size()));
        int r = XPT_Read(h, channel, buf, &len, 100);
        if (r != 0 && r != XPT_ERR_TIMEOUT) break;
        out.append(buf, static_cast<size_t>(len));
    }
    return out;
}

}  // namespace

TEST(XptSessionPair, BytesArriveInOrderOnEachChannel) {
    int a, b;
    ASSERT_TRUE(xpttest::MakeSessionPair(&a, &b));
    std::string data[XPT_CHANNELS];
    for (unsigned c = 0; c < XPT_CHANNELS; ++c) {
        data[c] = Pattern(3000 + 1000 * c, c);
        ASSERT_EQ(XPT_Write(a, static_cast<unsigned char>(c), &data[c][0], static_cast<int>(data[c].size())),
                  static_cast<int>(data[c].size()));
    }
    for (unsigned c = 0; c < XPT_CHANNELS; ++c)
        EXPECT_EQ(ReadAll(b, static_cast<unsigned char>(c), data[c].size()), data[c]) << c;
    EXPECT_EQ(XPT_Close(a), 0);
    EXPECT_EQ(XPT_Close(b), 0);
}
