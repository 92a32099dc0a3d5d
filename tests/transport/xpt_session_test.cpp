// Sessions over real loopback UDP sockets: a session pair made without a
// server, and sessions facing a scripted raw peer.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "rawpeer.h"
#include "udpproxy.h"
#include "waitfor.h"
#include "xpt_session.h"
#include "xpttestsession.h"

namespace {

using Clock = std::chrono::steady_clock;

// Drives writes, reads and closes through running data threads and checks both the results a
// caller gets and the datagrams that leave the socket. Pair tests write seeded patterns at one end
// and compare them with what ReadAll collects at the other. Peer tests build a PeerSession, send
// hand-made datagrams from its raw socket and gather the replies. The data threads run beside the
// test, so a change of state is polled up to a deadline or collected up to a count. A test that
// closes its PeerSession itself sets the handle to -1, so that the destructor does not close it
// again.
std::string Pattern(size_t n, unsigned seed) {
    std::string s(n, '\0');
    unsigned x = seed * 2654435761u + 1;
    for (auto& c : s) {
        x = x * 1103515245u + 12345u;
        // Bits 16 to 23 are used because the low bits of such a generator repeat after a short
        // run. With seed 0, x starts at 1 and becomes 1103527590, so the first byte is 0xC6.
        c = static_cast<char>(x >> 16);
    }
    return s;
}

// Reads exactly n bytes within a bounded time.
std::string ReadAll(int h, unsigned char channel, size_t n, unsigned timeoutMs = 5000) {
    std::string out;
    auto deadline = Clock::now() + jqtest::Scaled(std::chrono::milliseconds(timeoutMs));
    while (out.size() < n && Clock::now() < deadline) {
        char buf[4096];
        int len = static_cast<int>(std::min(sizeof buf, n - out.size()));
        int r = XPT_Read(h, channel, buf, &len, 100);
        // A time-out may still deliver bytes, so it falls through to the append. Any other error
        // ends the loop, and the caller's comparison shows what is missing.
        if (r != 0 && r != XPT_ERR_TIMEOUT) break;
        out.append(buf, static_cast<size_t>(len));
    }
    return out;
}

// Bound of every wait on datagrams the session should send; they come within milliseconds.
constexpr unsigned kWaitMs = 5000;

size_t CountOf(const std::vector<xpttest::RawPeer::Datagram>& v, unsigned char type) {
    size_t n = 0;
    for (const auto& d : v) n += d.type == type ? 1u : 0u;
    return n;
}

// A ready session whose peer is a scripted raw socket.
struct PeerSession {
    xpttest::RawPeer peer;
    int h = -1;
    // ASSERT macros cannot be used in a constructor, so a failed open or start leaves h negative
    // and each test checks it first.
    PeerSession() {
        sockaddr_in local{};
        h = xpttest::OpenSession(&local);
        peer.SetTarget(local);
        if (h >= 0 && xpttest::StartSession(h, peer.addr()) != 0) h = -1;
    }
    // Runs before the members are destroyed, so the peer's socket is still open while the session
    // closes.
    ~PeerSession() {
        if (h >= 0) XPT_ForceClose(h);
    }
    // The next n MSG_DRW datagrams (and any already waiting behind them), within a bound.
    std::vector<xpttest::RawPeer::Datagram> Blocks(size_t n) {
        std::vector<xpttest::RawPeer::Datagram> v;
        // Datagrams of other types do not count towards n and are dropped, so a test that needs
        // them has to collect for itself. When the time runs out, fewer than n come back.
        for (auto& d : peer.CollectUntil([n](const auto& got) { return CountOf(got, MSG_DRW) >= n; }, kWaitMs))
            if (d.type == MSG_DRW) v.push_back(d);
        return v;
    }
};

std::vector<unsigned> Indices(const std::vector<xpttest::RawPeer::Datagram>& v) {
    std::vector<unsigned> out;
    for (const auto& d : v) out.push_back(d.index);
    return out;
}

}  // namespace

TEST(XptSessionPair, BytesArriveInOrderOnEachChannel) {
    int a, b;
    ASSERT_TRUE(xpttest::MakeSessionPair(&a, &b));
    std::string data[XPT_CHANNELS];
    for (unsigned c = 0; c < XPT_CHANNELS; ++c) {
        // Sizes start at 3000 bytes and grow by 1000, and each channel has its own seed, so bytes
        // delivered on the wrong channel do not match.
        data[c] = Pattern(3000 + 1000 * c, c);
        ASSERT_EQ(XPT_Write(a, static_cast<unsigned char>(c), &data[c][0], static_cast<int>(data[c].size())),
                  static_cast<int>(data[c].size()));
    }
    for (unsigned c = 0; c < XPT_CHANNELS; ++c)
        EXPECT_EQ(ReadAll(b, static_cast<unsigned char>(c), data[c].size()), data[c]) << c;
    EXPECT_EQ(XPT_Close(a), 0);
    EXPECT_EQ(XPT_Close(b), 0);
}

TEST(XptSessionPair, CloseWaitsUntilEverythingWrittenIsAcknowledged) {
    int a, b;
    ASSERT_TRUE(xpttest::MakeSessionPair(&a, &b));
    std::string data = Pattern(300000, 7);
    ASSERT_EQ(XPT_Write(a, 1, &data[0], static_cast<int>(data.size())), static_cast<int>(data.size()));
    std::string got;
    // XPT_Close blocks until the data is acknowledged, so the reading has to go on beside it.
    std::thread reader([&] { got = ReadAll(b, 1, data.size(), 10000); });
    EXPECT_EQ(XPT_Close(a), 0);
    reader.join();
    EXPECT_EQ(got, data);
    // The peer's MSG_CLOSE: what was buffered has been read, so reads end.
    char buf[16];
    // Each read overwrites len, and a read asked for 0 bytes is a parameter error, so the loop
    // sets it again before every retry.
    int len = sizeof buf;
    auto deadline = Clock::now() + jqtest::Scaled(std::chrono::milliseconds(2000));
    int r = 0;
    while ((r = XPT_Read(b, 1, buf, &len, 20)) == XPT_ERR_TIMEOUT && Clock::now() < deadline) len = sizeof buf;
    EXPECT_EQ(r, XPT_ERR_SESSION_CLOSED_REMOTE);
    EXPECT_EQ(XPT_Close(b), 0);
    EXPECT_EQ(XPT_Write(a, 1, buf, 1), XPT_ERR_INVALID_SESSION);  // the slot is free again
}

TEST(XptSessionPair, ImpairedNetworkDeliversEveryChannelIntact) {
    sockaddr_in la{}, lb{};
    int a = xpttest::OpenSession(&la);
    int b = xpttest::OpenSession(&lb);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    Impairment how;
    how.dropPercent = 5;
    how.duplicatePercent = 5;
    how.reorderPercent = 5;
    how.delayMs = 1;
    how.seed = 20240611;
    UdpProxy proxy(la, lb, how);
    ASSERT_TRUE(proxy.ok());
    // Each session takes the proxy's address for its peer, so its datagrams pass through the
    // impairment.
    ASSERT_EQ(xpttest::StartSession(a, proxy.FacingA()), 0);
    ASSERT_EQ(xpttest::StartSession(b, proxy.FacingB()), 0);

    std::string toB[3], toA[3];
    for (unsigned c = 0; c < 3; ++c) {
        toB[c] = Pattern(150000 + 777 * c, 10 + c);
        toA[c] = Pattern(60000 + 333 * c, 20 + c);
        ASSERT_GT(XPT_Write(a, static_cast<unsigned char>(c), &toB[c][0], static_cast<int>(toB[c].size())), 0);
        ASSERT_GT(XPT_Write(b, static_cast<unsigned char>(c + 4), &toA[c][0], static_cast<int>(toA[c].size())), 0);
    }
    std::string gotB[3], gotA[3];
    std::vector<std::thread> readers;
    for (unsigned c = 0; c < 3; ++c) {
        // c is captured by value because the loop goes on while the thread runs. Each thread
        // writes its own string, so no lock is needed.
        readers.emplace_back([&, c] { gotB[c] = ReadAll(b, static_cast<unsigned char>(c), toB[c].size(), 20000); });
        readers.emplace_back([&, c] { gotA[c] = ReadAll(a, static_cast<unsigned char>(c + 4), toA[c].size(), 20000); });
    }
    for (auto& t : readers) t.join();
    for (unsigned c = 0; c < 3; ++c) {
        // EXPECT_TRUE keeps a failure from printing 150000 bytes.
        EXPECT_TRUE(gotB[c] == toB[c]) << "channel " << c << ": " << gotB[c].size() << " of " << toB[c].size();
        EXPECT_TRUE(gotA[c] == toA[c]) << "channel " << c + 4 << ": " << gotA[c].size() << " of " << toA[c].size();
    }
    auto n = proxy.ToB().counts();
    // Fails if the proxy impaired nothing. About 452000 bytes to b make at least 442 blocks, so 5
    // percent means some 22 drops.
    EXPECT_GT(n.dropped, 0u);
    EXPECT_GT(n.duplicated, 0u);
    EXPECT_GT(n.reordered, 0u);
    XPT_ForceClose(a);
    XPT_ForceClose(b);
}

TEST(XptSessionPeer, WrittenBytesLeaveAsBlocksOfAtMost1024) {
    PeerSession ps;
    ASSERT_GE(ps.h, 0);
    std::string data = Pattern(3000, 3);
    ASSERT_EQ(XPT_Write(ps.h, 2, &data[0], 3000), 3000);
    unsigned w = 0, r = 0;
    auto blocks = ps.Blocks(3);
    // Has to stop here on a wrong count, since the lines below index all three blocks.
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(Indices(blocks), (std::vector<unsigned>{0, 1, 2}));
    EXPECT_EQ(blocks[0].payload.size(), 1024u);
    EXPECT_EQ(blocks[1].payload.size(), 1024u);
    EXPECT_EQ(blocks[2].payload.size(), 952u);
    EXPECT_EQ(blocks[0].payload + blocks[1].payload + blocks[2].payload, data);
    EXPECT_EQ(blocks[2].channel, 2u);
    ASSERT_EQ(XPT_Check_Buffer(ps.h, 2, &w, &r), 0);
    EXPECT_EQ(w, 3000u);  // sent, not acknowledged
    ps.peer.SendAck(2, {0, 1, 2});
    auto deadline = Clock::now() + jqtest::Scaled(std::chrono::milliseconds(2000));
    while (XPT_Check_Buffer(ps.h, 2, &w, &r) == 0 && w != 0 && Clock::now() < deadline) mSecSleep(5);
    EXPECT_EQ(w, 0u);
}

TEST(XptSessionPeer, ReorderedAndDuplicatedBlocksAreReadOnceInOrder) {
    PeerSession ps;
    ASSERT_GE(ps.h, 0);
    // Block 2 is held until 0 and 1 are there; the second 2 and the second 0 must add no bytes.
    for (unsigned i : {2u, 0u, 2u, 1u, 0u, 3u}) ps.peer.SendDRW(5, i, std::string(3, char('a' + i)));
    std::string got = ReadAll(ps.h, 5, 12, 2000);
    EXPECT_EQ(got, "aaabbbcccddd");
    // Every arrival is acknowledged, duplicates included.
    auto ackedOf = [](const std::vector<xpttest::RawPeer::Datagram>& v) {
        std::vector<uint16_t> out;
        for (auto& d : v)
            if (d.type == MSG_DRW_ACK) out.insert(out.end(), d.indices.begin(), d.indices.end());
        return out;
    };
    const std::vector<uint16_t> acked =
        ackedOf(ps.peer.CollectUntil([&](const auto& v) { return ackedOf(v).size() >= 6; }, kWaitMs));
    EXPECT_EQ(acked, (std::vector<uint16_t>{2, 0, 2, 1, 0, 3}));
    char buf[4];
    int len = 4;
    EXPECT_EQ(XPT_Read(ps.h, 5, buf, &len, 50), XPT_ERR_TIMEOUT);  // nothing twice
    EXPECT_EQ(len, 0);
}

TEST(XptSessionPeer, LostBlocksGoOutAgainAfterALaterAckOrThePeersAlive) {
    PeerSession ps;
    ASSERT_GE(ps.h, 0);
    std::string data = Pattern(3 * 1024, 4);
    ASSERT_EQ(XPT_Write(ps.h, 0, &data[0], static_cast<int>(data.size())), static_cast<int>(data.size()));
    ASSERT_EQ(Indices(ps.Blocks(3)), (std::vector<unsigned>{0, 1, 2}));
    ps.peer.SendAck(0, {2});
    auto again = ps.Blocks(2);
    EXPECT_EQ(Indices(again), (std::vector<unsigned>{0, 1}));
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].payload, data.substr(1024, 1024));
    ps.peer.SendDatagram(MSG_ALIVE, "");
    // The answer and the resent blocks may come in either order, so the collection waits for both.
    auto v = ps.peer.CollectUntil(
        [](const auto& got) { return CountOf(got, MSG_ALIVE_ACK) >= 1 && CountOf(got, MSG_DRW) >= 2; }, kWaitMs);
    std::vector<unsigned> resent;
    bool answered = false;
    for (auto& d : v) {
        answered |= d.type == MSG_ALIVE_ACK;
        if (d.type == MSG_DRW) resent.push_back(d.index);
    }
    EXPECT_TRUE(answered);
    // Block 2 stays away because it was acknowledged; the alive brings back only what is still
    // open.
    EXPECT_EQ(resent, (std::vector<unsigned>{0, 1}));
}

TEST(XptSessionPeer, ReadResultsWithPartialData) {
    PeerSession ps;
    ASSERT_GE(ps.h, 0);
    ps.peer.SendDRW(0, 0, "0123");
    char buf[16];
    int len = 2;
    ASSERT_EQ(XPT_Read(ps.h, 0, buf, &len, 1000), 0);
    EXPECT_EQ(std::string(buf, 2), "01");
    // Two bytes left in the buffer: a read of 10 gets them and runs out of time.
    len = 10;
    EXPECT_EQ(XPT_Read(ps.h, 0, buf, &len, 50), XPT_ERR_TIMEOUT);
    EXPECT_EQ(len, 2);
    EXPECT_EQ(std::string(buf, 2), "23");
    // Served whole from the buffer with no time at all: still "time out".
    ps.peer.SendDRW(0, 1, "abcdef");
    len = 1;
    ASSERT_EQ(XPT_Read(ps.h, 0, buf, &len, 1000), 0);
    len = 3;
    // The result alone does not say whether bytes came: len does, here 3 of the 5 left after the
    // 'a'. This is why ReadAll appends on a time-out too.
    EXPECT_EQ(XPT_Read(ps.h, 0, buf, &len, 0), XPT_ERR_TIMEOUT);
    EXPECT_EQ(len, 3);
    EXPECT_EQ(std::string(buf, 3), "bcd");
}

TEST(XptSessionPeer, AWaitingReadRunsItsFullTimeAndNoLonger) {
    PeerSession ps;
    ASSERT_GE(ps.h, 0);
    // Blocks after a gap wake nothing: the read still waits its time out.
    std::thread later([&] {
        // Ten blocks 20 ms apart take about 200 ms, inside the 300 ms read. Index 0 stays missing,
        // so none of them can be delivered.
        for (unsigned i = 1; i <= 10; ++i) {
            ps.peer.SendDRW(4, i, "x");
            mSecSleep(20);
        }
    });
    char buf[8];
    int len = 8;
    auto t0 = Clock::now();
    EXPECT_EQ(XPT_Read(ps.h, 4, buf, &len, 300), XPT_ERR_TIMEOUT);
    auto took = Clock::now() - t0;
    later.join();
    EXPECT_EQ(len, 0);
    EXPECT_GE(took, std::chrono::milliseconds(280));
    EXPECT_LT(took, std::chrono::milliseconds(1500));
    // The missing block arrives while a read waits: it returns at once.
    std::thread fill([&] {
        mSecSleep(50);
        ps.peer.SendDRW(4, 0, "y");
    });
    len = 3;
    t0 = Clock::now();
    EXPECT_EQ(XPT_Read(ps.h, 4, buf, &len, 5000), 0);
    fill.join();
    EXPECT_EQ(len, 3);
    // Block 0 releases the waiting run: its y, then the x of blocks 1 and 2. Blocks 3 to 10 stay
    // unread.
    EXPECT_EQ(std::string(buf, 3), "yxx");
    EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(1000));
}

TEST(XptSessionPeer, PeerCloseLeavesTheBufferedBytesToRead) {
    PeerSession ps;
    ASSERT_GE(ps.h, 0);
    std::string data = Pattern(2000, 5);
    ps.peer.SendDRW(3, 0, data.substr(0, 1024));
    ps.peer.SendDRW(3, 1, data.substr(1024));
    unsigned w, r = 0;
    auto deadline = Clock::now() + jqtest::Scaled(std::chrono::milliseconds(2000));
    while (XPT_Check_Buffer(ps.h, 3, &w, &r) == 0 && r < 2000 && Clock::now() < deadline) mSecSleep(5);
    // The close goes out only once all 2000 bytes are readable; otherwise the test would depend on
    // which the session handles first.
    ASSERT_EQ(r, 2000u);
    ps.peer.SendDatagram(MSG_CLOSE, "");
    deadline = Clock::now() + jqtest::Scaled(std::chrono::milliseconds(2000));
    // The writes go to channel 0 just to see when the close has been noticed; the bytes waiting on
    // channel 3 are not touched.
    char one = 'x';
    while (XPT_Write(ps.h, 0, &one, 1) == 1 && Clock::now() < deadline) mSecSleep(5);
    EXPECT_EQ(XPT_Write(ps.h, 0, &one, 1), XPT_ERR_SESSION_CLOSED_REMOTE);
    EXPECT_EQ(XPT_Check_Buffer(ps.h, 3, &w, &r), XPT_ERR_SESSION_CLOSED_REMOTE);
    st_Zorvex_Session info;
    EXPECT_EQ(XPT_Check(ps.h, &info), XPT_ERR_SESSION_CLOSED_REMOTE);
    char buf[3000];
    // Takes all 1024 bytes of the first block and 476 of the second, which leaves 976 - 476 = 500.
    int len = 1500;
    EXPECT_EQ(XPT_Read(ps.h, 3, buf, &len, 100), 0);
    EXPECT_EQ(len, 1500);
    len = 1500;  // 500 left, then the channel is empty and closed
    EXPECT_EQ(XPT_Read(ps.h, 3, buf + 1500, &len, 100), 0);
    EXPECT_EQ(len, 500);
    EXPECT_EQ(std::string(buf, 2000), data);
    len = 10;
    EXPECT_EQ(XPT_Read(ps.h, 3, buf, &len, 100), XPT_ERR_SESSION_CLOSED_REMOTE);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(XPT_Close(ps.h), 0);  // nothing to wait for: the session has ended
    ps.h = -1;
}

TEST(XptSessionPeer, ClosingSessionGivesClosedByCallUntilForced) {
    PeerSession ps;  // the peer never acknowledges
    ASSERT_GE(ps.h, 0);
    std::string data = Pattern(5000, 6);
    ASSERT_EQ(XPT_Write(ps.h, 0, &data[0], 5000), 5000);
    std::atomic<int> readResult{1};
    std::thread reader([&] {
        char b[8];
        int n = 8;
        readResult = XPT_Read(ps.h, 6, b, &n, 10000);
    });
    // Lets the reader enter its wait before the close begins, so that the close has to end a read
    // already waiting.
    mSecSleep(50);
    std::atomic<bool> closed{false};
    std::thread closer([&] {
        EXPECT_EQ(XPT_Close(ps.h), 0);
        closed = true;
    });
    auto deadline = Clock::now() + jqtest::Scaled(std::chrono::milliseconds(2000));
    while (XPT_Write(ps.h, 0, &data[0], 1) == 1 && Clock::now() < deadline) mSecSleep(2);
    EXPECT_EQ(XPT_Write(ps.h, 0, &data[0], 1), XPT_ERR_SESSION_CLOSED_CALLED);
    char buf[8];
    int len = 8;
    EXPECT_EQ(XPT_Read(ps.h, 0, buf, &len, 10), XPT_ERR_SESSION_CLOSED_CALLED);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(XPT_Check_Buffer(ps.h, 0, nullptr, nullptr), XPT_ERR_SESSION_CLOSED_CALLED);
    reader.join();  // a waiting read ends with the close, long before its time
    EXPECT_EQ(readResult, XPT_ERR_SESSION_CLOSED_CALLED);
    mSecSleep(100);
    EXPECT_FALSE(closed);  // still waiting for the acknowledgements
    auto t0 = Clock::now();
    EXPECT_EQ(XPT_ForceClose(ps.h), 0);
    closer.join();
    // The slow tests see XPT_Close wait over four seconds for a silent peer, so an end within 500
    // ms comes from the forced close.
    EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(500));
    EXPECT_TRUE(closed);
    EXPECT_EQ(XPT_Check_Buffer(ps.h, 0, nullptr, nullptr), XPT_ERR_INVALID_SESSION);
    xpttest::RawPeer::Datagram d;
    EXPECT_TRUE(ps.peer.NextOf(MSG_CLOSE, &d, 1000));
    ps.h = -1;
}

TEST(XptSessionPeer, CheckReportsTheSession) {
    PeerSession ps;
    ASSERT_GE(ps.h, 0);
    st_Zorvex_Session info;
    // Fills the struct with something other than 0, so the fields tested for 0 below must really
    // have been written.
    std::memset(&info, 0x55, sizeof info);
    ASSERT_EQ(Zorvex_Check(ps.h, &info), 0);
    EXPECT_EQ(info.Skt, gSession[ps.h].Skt.load());
    EXPECT_EQ(info.RemoteAddr.sin_port, ps.peer.addr().sin_port);
    EXPECT_EQ(info.RemoteAddr.sin_addr.s_addr, ps.peer.addr().sin_addr.s_addr);
    EXPECT_LE(info.ConnectTime, 1u);
    // The handle is padded to six digits: 7 gives TEST-000007-LOOP.
    EXPECT_EQ(std::string(info.DID),
              "TEST-" + std::string(6 - std::to_string(ps.h).size(), '0') + std::to_string(ps.h) + "-LOOP");
    EXPECT_EQ(info.bDevice, 0);
    EXPECT_EQ(info.ConnectionMode, 0);
    EXPECT_EQ(info.Reserved[0], 0);
    EXPECT_EQ(info.Reserved[1], 0);
}

TEST(XptSessionPeer, OnlyThePeerSpeaksInTheSession) {
    PeerSession ps;
    ASSERT_GE(ps.h, 0);
    xpttest::RawPeer stranger;
    st_Zorvex_Session info;
    ASSERT_EQ(XPT_Check(ps.h, &info), 0);
    // The session's own address: where the peer sends to.
    sockaddr_in local{};
    socklen_t len = sizeof local;
    // info.Skt is the session's real descriptor, so the system can be asked for the address it is
    // bound to.
    getsockname(info.Skt, reinterpret_cast<sockaddr*>(&local), &len);
    stranger.SetTarget(local);
    stranger.SendDRW(0, 0, "forged");
    stranger.SendDatagram(MSG_CLOSE, "");
    mSecSleep(100);
    char buf[16];
    int n = sizeof buf;
    EXPECT_EQ(XPT_Read(ps.h, 0, buf, &n, 50), XPT_ERR_TIMEOUT);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(XPT_Check(ps.h, &info), 0);
    // Same channel and index as the forged block: had that one been taken, this one would count as
    // a duplicate and never be read.
    ps.peer.SendDRW(0, 0, "real");
    n = 4;
    EXPECT_EQ(XPT_Read(ps.h, 0, buf, &n, 1000), 0);
    EXPECT_EQ(std::string(buf, 4), "real");
}

TEST(XptSessionPeer, AKeepAliveTimeOutEndsWaitingReadsAndRefusesEveryCall) {
    PeerSession ps;
    ASSERT_GE(ps.h, 0);
    std::atomic<int> readResult{1};
    std::atomic<int> readLen{-1};
    std::thread reader([&] {
        char b[8];
        int n = 8;
        readResult = XPT_Read(ps.h, 1, b, &n, 20000);
        readLen = n;
    });
    // What the receive step does when the keep-alive runs out (the time-out
    // itself is timed on the simulated clock).
    {
        // The reader may or may not be waiting yet. Either way it meets the flags, set under the
        // slot's lock, and the result is the same.
        std::lock_guard<std::mutex> g(XptSync(ps.h).Lock);
        gSession[ps.h].bClosedByTimeout = 1;
        gSession[ps.h].bExit_DRW = 1;
    }
    // The flags alone do not end a wait; without this call the reader could sleep on towards its
    // 20 seconds.
    XptWakeReaders(ps.h);
    auto t0 = Clock::now();
    reader.join();
    EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(1000));
    EXPECT_EQ(readResult, XPT_ERR_SESSION_CLOSED_TIMEOUT);
    EXPECT_EQ(readLen, 0);
    char buf[8];
    int len = sizeof buf;
    EXPECT_EQ(XPT_Read(ps.h, 1, buf, &len, 1000), XPT_ERR_SESSION_CLOSED_TIMEOUT);
    EXPECT_EQ(XPT_Write(ps.h, 1, buf, 1), XPT_ERR_SESSION_CLOSED_TIMEOUT);
    EXPECT_EQ(XPT_Check_Buffer(ps.h, 1, nullptr, nullptr), XPT_ERR_SESSION_CLOSED_TIMEOUT);
    st_Zorvex_Session info;
    EXPECT_EQ(XPT_Check(ps.h, &info), XPT_ERR_SESSION_CLOSED_TIMEOUT);
    // The handle stays taken after the time-out, which is why the calls above do not give the
    // invalid-session result; this close ends it.
    EXPECT_EQ(XPT_Close(ps.h), 0);
    ps.h = -1;
}
