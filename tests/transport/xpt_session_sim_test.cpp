// Session cases that take seconds on real sockets, run on the pure core with
// a simulated clock and wire: a peer that vanishes, the keep-alive time-out,
// a close that waits for acknowledgements or gives up, the block index
// wrapping, and transfers through a lossy wire.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "xptsim.h"

namespace {

using xpttest::SimLink;

// A stream of bytes that never repeats within a block nor at a block's
// distance: a window of a pseudo-random pattern whose length is not a multiple
// of the block size.
const std::string& Pattern() {
    static const std::string p = [] {
        const size_t len = 131071;
        std::string s(2 * len, '\0');
        uint32_t x = 1;
        for (size_t i = 0; i < len; ++i) {
            x = x * 1103515245u + 12345u;
            s[i] = s[i + len] = static_cast<char>(x >> 16);
        }
        return s;
    }();
    return p;
}

std::string Stream(uint64_t from, size_t n) {
    const size_t len = Pattern().size() / 2;
    std::string s;
    s.reserve(n);
    while (s.size() < n) {
        size_t off = static_cast<size_t>((from + s.size()) % len);
        s.append(Pattern(), off, std::min(n - s.size(), len));
    }
    return s;
}

unsigned char TypeOf(const std::string& dgram) {
    return dgram.size() >= 2 ? static_cast<unsigned char>(dgram[1]) : 0;
}

}  // namespace

TEST(XptSessionSim, CloseEndsWithinEightSecondsWhenThePeerVanished) {
    SimLink link;
    ASSERT_EQ(link.a.Write(0, Stream(0, 4096)), 4096);
    std::string got;
    ASSERT_TRUE(link.RunUntil([&] { return (got += link.b.Read(0, 4096 - got.size())).size() == 4096; }, 2000));
    EXPECT_EQ(got, Stream(0, 4096));

    link.StopB();  // nothing passes any more, in either direction
    ASSERT_EQ(link.a.Write(0, Stream(4096, 4096)), 4096);
    link.a.BeginClose();
    const unsigned t0 = link.now;
    ASSERT_TRUE(link.RunUntil([&] { return link.a.CloseWaitOver(); }, 20000));
    const unsigned took = link.now - t0;
    EXPECT_LT(took, 8000u);
    EXPECT_GT(took, 4000u);  // it did wait for the data
    EXPECT_EQ(link.a.slot()->bExit_DRW, 1);
}

TEST(XptSessionSim, KeepAliveTimeOutEndsASilentSession) {
    SimLink link;
    link.StopB();  // a peer that answers nothing
    const unsigned t0 = link.now;
    ASSERT_TRUE(link.RunUntil([&] { return link.a.slot()->bExit_DRW != 0; }, 20000));
    const unsigned took = link.now - t0;
    EXPECT_GT(took, 5000u);
    EXPECT_LT(took, 8000u);
    EXPECT_EQ(link.a.slot()->bClosedByTimeout, 1);
    EXPECT_EQ(XptSlotClosedCode(link.a.slot()), XPT_ERR_SESSION_CLOSED_TIMEOUT);
    EXPECT_EQ(link.a.recvState().Alive, 7);  // seven keep-alives of the receive step went unanswered
    EXPECT_GE(link.SentOf(SimLink::kAtoB, MSG_ALIVE), 7u);
}

TEST(XptSessionSim, AnIdleSessionWithALivePeerStaysOpen) {
    SimLink link;
    link.Run(30000);
    EXPECT_EQ(link.a.slot()->bExit_DRW, 0);
    EXPECT_EQ(link.b.slot()->bExit_DRW, 0);
}

TEST(XptSessionSim, ACloseGivesUpOnAPeerThatAnswersKeepAlivesButNeverAcknowledges) {
    SimLink link;
    link.SetFilter(
        [](SimLink::Dir d, const std::string& dgram) { return d == SimLink::kBtoA && TypeOf(dgram) == MSG_DRW_ACK; });
    ASSERT_EQ(link.a.Write(2, Stream(0, 5000)), 5000);
    link.Run(2000);
    link.a.BeginClose();
    const unsigned t0 = link.now;
    link.Run(XPT_SESSION_TIMEOUT_MS - 100);
    EXPECT_FALSE(link.a.CloseWaitOver());  // still waiting, the peer being alive
    ASSERT_TRUE(link.RunUntil([&] { return link.a.CloseWaitOver(); }, 2000));
    const unsigned took = link.now - t0;
    EXPECT_GE(took, XPT_SESSION_TIMEOUT_MS);
    EXPECT_LT(took, XPT_SESSION_TIMEOUT_MS + 100);
    // Ended as a forced close ends it, not as a time-out.
    EXPECT_EQ(link.a.slot()->bExit_DRW, 1);
    EXPECT_EQ(link.a.slot()->bClosedByTimeout, 0);
    EXPECT_EQ(XptSlotClosedCode(link.a.slot()), XPT_ERR_SESSION_CLOSED_CALLED);
}

TEST(XptSessionSim, ACloseWaitsAsLongAsAcknowledgementsComeIn) {
    SimLink link;
    // A thin wire: one data datagram every 100 ms gets through.
    unsigned lastPass = 0;
    link.SetFilter([&](SimLink::Dir d, const std::string& dgram) {
        if (d != SimLink::kAtoB || TypeOf(dgram) != MSG_DRW) return false;
        if (link.now - lastPass < 100) return true;
        lastPass = link.now;
        return false;
    });
    const size_t n = 100 * XPT_BLOCK_SIZE;
    ASSERT_EQ(link.a.Write(1, Stream(0, n)), static_cast<int>(n));
    link.a.BeginClose();
    const unsigned t0 = link.now;
    std::string got;
    ASSERT_TRUE(link.RunUntil(
        [&] {
            got += link.b.Read(1, n - got.size());
            return link.a.CloseWaitOver();
        },
        120000));
    EXPECT_GT(link.now - t0, XPT_SESSION_TIMEOUT_MS);
    EXPECT_EQ(link.a.slot()->bExit_DRW, 0);  // everything acknowledged, nothing given up
    got += link.b.Read(1, n - got.size());
    EXPECT_TRUE(got == Stream(0, n));
}

TEST(XptSessionSim, BlockIndexWrapsWithoutLoss) {
    SimLink link;
    // The channel has carried 65000 blocks already: the next 4000 take the
    // 16-bit index round through 0 while blocks on both sides of it are in
    // flight, re-sent and acknowledged.
    const uint16_t start = 65000;
    link.a.slot()->WriteIndex[6] = start;
    link.b.slot()->ReadIndex[6] = start;
    link.SetLoss(2, 3);
    const uint64_t blocks = 4000;
    const uint64_t total = blocks * XPT_BLOCK_SIZE;
    uint64_t written = 0, read = 0, bad = 0;
    auto step = [&] {
        const st_XPT_SessionSlot* s = link.a.slot();
        unsigned pending = s->LL_Write[6].TotalSize + s->LL_ToSend[6].TotalSize + s->LL_Sent[6].TotalSize;
        if (written < total && pending < 256 * 1024) {
            size_t n = static_cast<size_t>(std::min<uint64_t>(64 * 1024, total - written));
            if (link.a.Write(6, Stream(written, n)) == static_cast<int>(n)) written += n;
        }
        std::string got = link.b.Read(6, 64 * 1024);
        bad += got != Stream(read, got.size());
        read += got.size();
        return read == total;
    };
    ASSERT_TRUE(link.RunUntil(step, 60000)) << read;
    EXPECT_EQ(bad, 0u);
    EXPECT_EQ(link.b.slot()->ReadIndex[6], (start + blocks) % 65536);
    EXPECT_EQ(link.a.slot()->WriteIndex[6], (start + blocks) % 65536);
    EXPECT_EQ(link.a.slot()->bExit_DRW, 0);
}

TEST(XptSessionSim, EveryChannelArrivesIntactThroughALossyWire) {
    for (unsigned loss : {0u, 1u, 5u, 20u}) {
        SimLink link;
        link.SetLoss(loss, 7 + loss);
        const size_t n = 120000;
        const unsigned channels[] = {0, 3, 7};
        for (unsigned c : channels) {
            ASSERT_EQ(link.a.Write(c, Stream(c, n)), static_cast<int>(n));
            ASSERT_EQ(link.b.Write(c, Stream(c + 100, n / 3)), static_cast<int>(n / 3));
        }
        std::string atB[8], atA[8];
        bool done = link.RunUntil(
            [&] {
                bool all = true;
                for (unsigned c : channels) {
                    atB[c] += link.b.Read(c, n - atB[c].size());
                    atA[c] += link.a.Read(c, n / 3 - atA[c].size());
                    all = all && atB[c].size() == n && atA[c].size() == n / 3;
                }
                return all;
            },
            120000);
        EXPECT_TRUE(done) << loss << "% loss";
        for (unsigned c : channels) {
            EXPECT_TRUE(atB[c] == Stream(c, n)) << loss << "% loss, channel " << c;
            EXPECT_TRUE(atA[c] == Stream(c + 100, n / 3)) << loss << "% loss, channel " << c;
        }
        EXPECT_EQ(link.a.slot()->bExit_DRW, 0) << loss;
        EXPECT_EQ(link.b.slot()->bExit_DRW, 0) << loss;
    }
}
