// The channel logic on a slot of its own, without sockets or threads: what
// a write, a send cycle and each received datagram do to the lists, the
// window and the datagrams that go out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "rawpeer.h"
#include "xpt_session.h"
#include "xptoutbox.h"

namespace {

using xpttest::MakeDatagram;

struct Sent {
    unsigned char type;
    unsigned channel;
    unsigned index;  // DRW: block index; DRW_ACK: count
    size_t size;     // DRW payload bytes
    std::vector<uint16_t> acked;
};

std::vector<Sent> Parse(const XptOutbox& out) {
    std::vector<Sent> v;
    for (const auto& d : out.Datagrams()) {
        const auto* u = reinterpret_cast<const unsigned char*>(d.data());
        Sent s{u[1], 0, 0, 0, {}};
        if (d.size() >= 8) {
            s.channel = u[5];
            s.index = (unsigned(u[6]) << 8) | u[7];
        }
        if (s.type == MSG_DRW) s.size = d.size() - 8;
        for (size_t k = 8; s.type == MSG_DRW_ACK && k + 1 < d.size(); k += 2)
            s.acked.push_back(static_cast<uint16_t>((u[k] << 8) | u[k + 1]));
        v.push_back(s);
    }
    return v;
}

std::vector<unsigned> DrwIndices(const std::vector<Sent>& v, unsigned channel = 0) {
    std::vector<unsigned> out;
    for (const auto& s : v)
        if (s.type == MSG_DRW && s.channel == channel) out.push_back(s.index);
    return out;
}

std::vector<unsigned> ListIndices(const the_SLL& l) {
    std::vector<unsigned> v;
    for (auto* e = l.pHead; e; e = e->pNext) v.push_back(e->Idx);
    return v;
}

std::string DrwBody(unsigned channel, unsigned index, const std::string& payload) {
    return std::string{static_cast<char>(0xD1), static_cast<char>(channel), static_cast<char>(index >> 8),
                       static_cast<char>(index & 0xFF)} +
           payload;
}

std::string AckBody(unsigned channel, const std::vector<uint16_t>& idx, int countField = -1) {
    unsigned n = countField < 0 ? static_cast<unsigned>(idx.size()) : static_cast<unsigned>(countField);
    std::string b{static_cast<char>(0xD1), static_cast<char>(channel), static_cast<char>(n >> 8),
                  static_cast<char>(n & 0xFF)};
    for (uint16_t i : idx) {
        b += static_cast<char>(i >> 8);
        b += static_cast<char>(i & 0xFF);
    }
    return b;
}

class XptDrw : public testing::Test {
public:
    std::unique_ptr<st_XPT_SessionSlot> slot{new st_XPT_SessionSlot()};
    st_XPT_SessionSlot* s = slot.get();
    unsigned now = 5000;  // a clock of the test's own
    XptRecvState st{0, 0, now};
    XptOutbox out;

    void SetUp() override { XptClearSlot(s); }
    void TearDown() override { XptSlotResetLists(s); }

    // A cycle with no MSG_ALIVE due.
    std::vector<Sent> Cycle() {
        if (!s->bSendStarted) {
            s->bSendStarted = 1;
            s->NextAliveTick = now + XPT_ALIVE_PERIOD_MS;
        }
        out.Clear();
        XptSlotSendCycle(s, now, &out);
        return Parse(out);
    }
    std::vector<Sent> Receive(unsigned char type, const std::string& body, int r = XPT_RECV_OK) {
        out.Clear();
        XptSlotOnReceive(s, &st, now, r, type, body.data(), static_cast<unsigned>(body.size()), &out);
        return Parse(out);
    }
    void Write(unsigned channel, size_t n, char fill = 'w') {
        std::string d(n, fill);
        ASSERT_EQ(XptSlotWriteAt(s, channel, d.data(), static_cast<int>(n), now), static_cast<int>(n));
    }
    // Blocks 0..n-1 of channel 0 sent and unacknowledged.
    void SendBlocks(unsigned n) {
        s->SlidWindowSize[0] = XPT_WINDOW_MAX;
        Write(0, n * XPT_BLOCK_SIZE);
        ASSERT_EQ(DrwIndices(Cycle()).size(), n);
    }
};

}  // namespace

// ---- writing and cutting blocks ---------------------------------------------------------

TEST_F(XptDrw, ThreeThousandBytesAreTwoWholeBlocksAndOneCutByTheNextCycle) {
    Write(0, 3000);
    EXPECT_EQ(s->LL_Write[0].ListCount, 2u);
    EXPECT_EQ(s->LL_Write[0].TotalSize, 2048u);
    EXPECT_EQ(s->WriteBufSize[0], 952);
    auto v = Cycle();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].index, 0u);
    EXPECT_EQ(v[0].size, 1024u);
    EXPECT_EQ(v[1].size, 1024u);
    EXPECT_EQ(v[2].index, 2u);
    EXPECT_EQ(v[2].size, 952u);
    EXPECT_EQ(s->LL_Sent[0].ListCount, 3u);
    EXPECT_EQ(s->WriteBufSize[0], 0);
}

TEST_F(XptDrw, SmallWritesGatherIntoOneBlock) {
    Write(3, 1024);  // fits the staging buffer exactly
    EXPECT_EQ(s->LL_Write[3].ListCount, 0u);
    auto v = Cycle();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].channel, 3u);
    EXPECT_EQ(v[0].size, 1024u);

    Write(3, 100);
    Write(3, 200);
    v = Cycle();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].index, 1u);
    EXPECT_EQ(v[0].size, 300u);
}

TEST_F(XptDrw, WriteBeyondWhatTheListsCanOrderIsRefusedWhole) {
    std::string big(static_cast<size_t>(XPT_MAX_PENDING_BLOCKS) * XPT_BLOCK_SIZE, 'b');
    ASSERT_EQ(XptSlotWrite(s, 1, big.data(), static_cast<int>(big.size())), static_cast<int>(big.size()));
    EXPECT_EQ(s->LL_Write[1].ListCount, XPT_MAX_PENDING_BLOCKS);
    char one = 'x';
    EXPECT_EQ(XptSlotWrite(s, 1, &one, 1), 1);  // still fits the staging buffer
    std::string more(XPT_BLOCK_SIZE, 'm');
    EXPECT_EQ(XptSlotWrite(s, 1, more.data(), static_cast<int>(more.size())), XPT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(s->LL_Write[1].ListCount, XPT_MAX_PENDING_BLOCKS);
    EXPECT_EQ(s->WriteBufSize[1], 1);
    EXPECT_EQ(s->bClosedNoMemory, 0);
}

// ---- the send cycle ------------------------------------------------------------------------

TEST_F(XptDrw, AliveGoesOutWithTheFirstCycleAndThenEverySecond) {
    const unsigned t0 = 0xFFFFFF00u;  // the clock wraps on the way
    struct Case {
        unsigned at;
        bool alive;
    } cases[] = {{0, true}, {10, false}, {999, false}, {1000, true}, {1500, false}, {2600, true}, {3599, false}};
    for (const auto& c : cases) {
        out.Clear();
        XptSlotSendCycle(s, t0 + c.at, &out);
        auto v = Parse(out);
        EXPECT_EQ(v.size(), c.alive ? 1u : 0u) << c.at;
        if (c.alive && !v.empty()) {
            EXPECT_EQ(v[0].type, MSG_ALIVE);
        }
    }
}

// When the send thread must run its next cycle, from what waits: nothing
// (the next MSG_ALIVE), whole blocks with or without room in the window, a
// partial block gathering, a close.
TEST_F(XptDrw, SendCycleIsDueOnlyWhenSomethingWaits) {
    struct Case {
        const char* name;
        void (*set)(XptDrw*);
        unsigned due;  // after now
    } cases[] = {
        {"idle: the next alive", [](XptDrw*) {}, XPT_ALIVE_PERIOD_MS},
        {"a first cycle", [](XptDrw* t) { t->s->bSendStarted = 0; }, 0},
        {"whole blocks, room", [](XptDrw* t) { t->Write(2, 2 * XPT_BLOCK_SIZE); }, 0},
        {"bytes gathering", [](XptDrw* t) { t->Write(5, 100); }, XPT_GATHER_MS},
        {"window full",
         [](XptDrw* t) {
             t->SendBlocks(11);  // window 0: 10 + 1 in flight
             t->Write(0, 2 * XPT_BLOCK_SIZE);
         },
         XPT_SEND_PERIOD_MS},
        {"a re-send, window full",
         [](XptDrw* t) {
             t->SendBlocks(12);
             t->Receive(MSG_ALIVE, "");  // two go again
         },
         XPT_SEND_PERIOD_MS},
        {"a re-send, room",
         [](XptDrw* t) {
             t->SendBlocks(3);
             t->Receive(MSG_ALIVE, "");
         },
         0},
        {"pending acknowledgements (the receive thread's)", [](XptDrw* t) { t->Receive(MSG_DRW, DrwBody(1, 0, "a")); },
         XPT_ALIVE_PERIOD_MS},
        {"a close begins", [](XptDrw* t) { t->s->bClosedByCall = 1; }, 0},
        {"a close waits for data",
         [](XptDrw* t) {
             t->SendBlocks(2);
             t->s->bClosedByCall = 1;
             t->Cycle();
             t->s->NextAliveTick = t->now + 10 * XPT_SESSION_TIMEOUT_MS;
         },
         XPT_SESSION_TIMEOUT_MS},
    };
    for (const auto& c : cases) {
        XptClearSlot(s);
        Cycle();  // started; alive due a second from now
        c.set(this);
        if (c.due) s->SlidWindowSize[0] = 0;
        EXPECT_EQ(XptSlotSendDue(s, now) - now, c.due) << c.name;
        // The sleeping send thread is woken only for what is due before it wakes anyway.
        s->bSendSleeping = 1;
        s->SendWakeTick = now + XPT_ALIVE_PERIOD_MS;
        EXPECT_EQ(XptSlotSendWakeNeeded(s, now), c.due < XPT_ALIVE_PERIOD_MS) << c.name;
        s->bSendSleeping = 0;
        EXPECT_FALSE(XptSlotSendWakeNeeded(s, now)) << c.name;
    }
}

TEST_F(XptDrw, WindowLimitsUnacknowledgedBlocks) {
    struct Case {
        uint16_t window;
        size_t sentFirstCycle;
    } cases[] = {{0, 11}, {5, 16}, {100, 111}};
    for (const auto& c : cases) {
        XptClearSlot(s);
        s->SlidWindowSize[0] = c.window;
        Write(0, 300 * XPT_BLOCK_SIZE);
        EXPECT_EQ(DrwIndices(Cycle()).size(), c.sentFirstCycle) << c.window;
        // Admission stops at 256 blocks queued or sent.
        EXPECT_EQ(s->LL_ToSend[0].ListCount + s->LL_Sent[0].ListCount, 256u);
        // The first block of a cycle always goes out.
        EXPECT_EQ(DrwIndices(Cycle()), std::vector<unsigned>{static_cast<unsigned>(c.sentFirstCycle)});
    }
}

TEST_F(XptDrw, PendingAcknowledgementsGoOutOncePerCycle) {
    Receive(MSG_DRW, DrwBody(2, 0, "a"));
    Receive(MSG_DRW, DrwBody(2, 1, "b"));
    Receive(MSG_DRW, DrwBody(6, 0, "c"));
    auto v = Cycle();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].type, MSG_DRW_ACK);
    EXPECT_EQ(v[0].channel, 2u);
    EXPECT_EQ(v[0].acked, (std::vector<uint16_t>{0, 1}));
    EXPECT_EQ(v[1].channel, 6u);
    EXPECT_TRUE(Cycle().empty());
}

// ---- acknowledgements and re-sending -----------------------------------------------------------

TEST_F(XptDrw, LaterAcknowledgementResendsTheEarlierBlocks) {
    SendBlocks(8);
    Receive(MSG_DRW_ACK, AckBody(0, {7}));
    EXPECT_EQ(ListIndices(s->LL_ToSend[0]), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(s->LL_Sent[0].pHead == nullptr);
    // An acknowledgement of a queued block takes it out of the queue.
    Receive(MSG_DRW_ACK, AckBody(0, {5}));
    EXPECT_EQ(ListIndices(s->LL_ToSend[0]), (std::vector<unsigned>{0, 1, 2, 3, 4, 6}));
    // One run of consecutive indices per cycle.
    EXPECT_EQ(DrwIndices(Cycle()), (std::vector<unsigned>{0, 1, 2, 3, 4}));
    EXPECT_EQ(DrwIndices(Cycle()), (std::vector<unsigned>{6}));
}

TEST_F(XptDrw, PeerAliveResendsTheTwoOldestBlocksOfEachChannel) {
    SendBlocks(5);
    auto v = Receive(MSG_ALIVE, "");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, MSG_ALIVE_ACK);
    EXPECT_EQ(ListIndices(s->LL_ToSend[0]), (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(ListIndices(s->LL_Sent[0]), (std::vector<unsigned>{2, 3, 4}));
    EXPECT_EQ(DrwIndices(Cycle()), (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(s->LL_Sent[0].ListCount, 5u);
}

TEST_F(XptDrw, WindowGrowsWithLargeAcknowledgements) {
    struct Case {
        uint16_t before;
        unsigned acked;
        uint16_t after;
    } cases[] = {
        {0, 7, 0},                      // 7 is not above (0 + 10) * 0.7
        {0, 8, 1},      {1, 8, 2},      // trunc(1.2) + 1
        {50, 42, 50},                   // 42 is not above 42
        {50, 43, 61},   {90, 71, 100},  // 109 is held at 100
        {100, 77, 100}, {100, 78, 100},
    };
    for (const auto& c : cases) {
        s->SlidWindowSize[4] = c.before;
        std::vector<uint16_t> idx;
        for (unsigned i = 0; i < c.acked; ++i) idx.push_back(static_cast<uint16_t>(1000 + i));
        Receive(MSG_DRW_ACK, AckBody(4, idx));
        EXPECT_EQ(s->SlidWindowSize[4], c.after) << c.before << " " << c.acked;
    }
}

TEST_F(XptDrw, WindowShrinksWhenTheNextNewBlockLiesBeyondIt) {
    struct Case {
        uint16_t before;
        unsigned inFlight;  // blocks sent before the loss
        uint16_t after;
    } cases[] = {
        {50, 70, 40},  // new block 70 lies 70 after the oldest, beyond 60
        {50, 55, 50},  // within 60: no change
        {0, 20, 0},
        {1, 20, 0},
    };
    for (const auto& c : cases) {
        XptClearSlot(s);
        s->SlidWindowSize[0] = XPT_WINDOW_MAX;
        Write(0, c.inFlight * XPT_BLOCK_SIZE);
        Cycle();
        Write(0, 2 * XPT_BLOCK_SIZE);           // new blocks waiting behind the re-sent one
        Receive(MSG_DRW_ACK, AckBody(0, {1}));  // block 0 counts as lost
        std::vector<uint16_t> rest;
        for (unsigned i = 2; i < c.inFlight; ++i) rest.push_back(static_cast<uint16_t>(i));
        Receive(MSG_DRW_ACK, AckBody(0, rest));
        s->SlidWindowSize[0] = c.before;
        auto sent = DrwIndices(Cycle());
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0], 0u);
        EXPECT_EQ(s->SlidWindowSize[0], c.after) << c.before << " " << c.inFlight;
    }
}

// ---- receiving blocks ------------------------------------------------------------------------

TEST_F(XptDrw, BlocksAreStoredInOrderOnceAndAcknowledgedEachTime) {
    for (unsigned i : {5u, 3u, 4u, 4u, 0u}) Receive(MSG_DRW, DrwBody(1, i, std::string(10, char('0' + i))));
    EXPECT_EQ(ListIndices(s->LL_Recv[1]), (std::vector<unsigned>{0, 3, 4, 5}));
    EXPECT_EQ(s->AckCount[1], 5);
    char buf[16];
    EXPECT_EQ(XptSlotTakeBlock(s, 1, buf, 16), 10);
    EXPECT_EQ(buf[0], '0');
    EXPECT_EQ(XptSlotTakeBlock(s, 1, buf, 16), 0);  // block 1 is missing
    // A block before the read index is acknowledged again, not stored.
    Receive(MSG_DRW, DrwBody(1, 0, "late"));
    EXPECT_EQ(ListIndices(s->LL_Recv[1]), (std::vector<unsigned>{3, 4, 5}));
    EXPECT_EQ(s->AckCount[1], 6);
}

// A waiting reader is woken once for what it waits for, not for each block of it.
TEST_F(XptDrw, AWaitingReaderIsWokenOnceItsBytesAreThereInOrder) {
    struct Case {
        const char* name;
        unsigned want;                  // 0: no reader waits
        std::vector<unsigned> arrival;  // block indices of 1000 bytes, channel 2
        std::vector<bool> wakes;
    };
    const std::vector<Case> cases = {
        {"in order", 2500, {0, 1, 2, 3}, {false, false, true, true}},
        {"gap filled last", 2500, {0, 2, 1}, {false, false, true}},
        {"enough but not from the read index", 2000, {1, 2, 3}, {false, false, false}},
        {"one block is enough for a head", 24, {0}, {true}},
        {"no reader waits", 0, {0, 1, 2}, {false, false, false}},
        // A frame larger than the receive list lets come: woken at the cap.
        {"beyond the cap", 1u << 20, std::vector<unsigned>(), {}},
    };
    for (const Case& c : cases) {
        XptClearSlot(s);
        XptSlotResetLists(s);
        s->ReadWant[2] = c.want;
        std::vector<unsigned> arrival = c.arrival;
        std::vector<bool> wakes = c.wakes;
        if (arrival.empty()) {
            const unsigned capBlocks = (XPT_READ_WAKE_CAP + 999) / 1000;
            for (unsigned i = 0; i < capBlocks + 2; ++i) {
                arrival.push_back(i);
                wakes.push_back(i + 1 >= capBlocks);
            }
        }
        for (size_t k = 0; k < arrival.size(); ++k) {
            out.Clear();
            const std::string body = DrwBody(2, arrival[k], std::string(1000, 'r'));
            const unsigned wake =
                XptSlotOnReceive(s, &st, now, XPT_RECV_OK, MSG_DRW, body.data(), unsigned(body.size()), &out);
            s->AckCount[2] = 0;
            EXPECT_EQ(wake == (1u << 2), wakes[k]) << c.name << ", block " << arrival[k];
        }
    }
}

// Once the socket is drained, blocks that came in order are acknowledged at once; a gap keeps a
// channel's acknowledgements for the delay, so that a block that is only late is not resent.
TEST_F(XptDrw, InOrderBlocksAreAcknowledgedWhenTheSocketIsDrained) {
    auto acks = [&] {
        out.Clear();
        XptSlotAckInOrder(s, &out);
        std::vector<std::vector<uint16_t>> v;
        for (const Sent& d : Parse(out))
            if (d.type == MSG_DRW_ACK) v.push_back(d.acked);
        return v;
    };
    using Acks = std::vector<std::vector<uint16_t>>;
    for (unsigned i : {0u, 1u, 2u}) Receive(MSG_DRW, DrwBody(0, i, "in order"));
    Receive(MSG_DRW, DrwBody(1, 0, "a"));
    Receive(MSG_DRW, DrwBody(1, 2, "c"));  // block 1 of channel 1 is still on its way
    EXPECT_EQ(acks(), (Acks{{0, 1, 2}}));
    EXPECT_EQ(s->AckCount[1], 2);
    // The late block closes the gap: all three go.
    Receive(MSG_DRW, DrwBody(1, 1, "b"));
    EXPECT_EQ(acks(), (Acks{{0, 2, 1}}));
    // Blocks already read, and one sent again after it was read.
    char buf[16];
    while (XptSlotTakeBlock(s, 0, buf, 16) > 0) {}
    Receive(MSG_DRW, DrwBody(0, 1, "again"));
    EXPECT_EQ(acks(), (Acks{{1}}));
    // A gap after blocks that were read.
    Receive(MSG_DRW, DrwBody(0, 4, "e"));
    EXPECT_EQ(acks(), Acks{});
    EXPECT_EQ(s->AckCount[0], 1);
}

TEST_F(XptDrw, MalformedBlocksAreDroppedWithoutAcknowledgement) {
    Receive(MSG_DRW, DrwBody(0, 0, ""));                                    // no data
    Receive(MSG_DRW, DrwBody(0, 0, std::string(XPT_BLOCK_SIZE + 1, 'x')));  // larger than a block
    Receive(MSG_DRW, std::string("\xD2\x00\x00\x00zz", 6));                 // bad head
    Receive(MSG_DRW, std::string("\xD1\x00", 2));                           // short head
    EXPECT_EQ(s->AckCount[0], 0);
    EXPECT_EQ(s->LL_Recv[0].ListCount, 0u);
    EXPECT_EQ(s->bExit_DRW, 0);
    Receive(MSG_DRW, DrwBody(0, 0, std::string(XPT_BLOCK_SIZE, 'x')));  // exactly a block
    EXPECT_EQ(s->LL_Recv[0].TotalSize, 1024u);
}

TEST_F(XptDrw, AFullReceiveListTakesOnlyTheBlockTheReaderWaitsFor) {
    for (unsigned i = 1; i <= 129; ++i) Receive(MSG_DRW, DrwBody(0, i, std::string(XPT_BLOCK_SIZE, 'x')));
    s->AckCount[0] = 0;
    ASSERT_GT(s->LL_Recv[0].TotalSize, XPT_RECV_LIST_LIMIT);
    Receive(MSG_DRW, DrwBody(0, 130, "new"));
    EXPECT_EQ(s->AckCount[0], 0);
    Receive(MSG_DRW, DrwBody(0, 0, "next"));
    EXPECT_EQ(s->AckCount[0], 1);
    EXPECT_EQ(s->LL_Recv[0].pHead->Idx, 0u);
}

TEST_F(XptDrw, SeventyNinePendingAcknowledgementsGoOutAtOnce) {
    std::vector<Sent> v;
    for (unsigned i = 0; i < 79; ++i) v = Receive(MSG_DRW, DrwBody(7, i, "d"));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, MSG_DRW_ACK);
    EXPECT_EQ(v[0].acked.size(), 79u);
    EXPECT_EQ(s->AckCount[7], 0);
    s->AckCount[7] = XPT_ACK_SLOTS;  // full: the block is dropped unacknowledged
    Receive(MSG_DRW, DrwBody(7, 79, "d"));
    EXPECT_EQ(s->LL_Recv[7].ListCount, 79u);
}

// ---- what closes a session -------------------------------------------------------------------

TEST_F(XptDrw, AbnormalDatagramsCloseAsTheRemote) {
    struct Case {
        const char* name;
        unsigned char type;
        std::string body;
        bool closes;
    } cases[] = {
        {"close", MSG_CLOSE, "", true},
        {"data channel 8", MSG_DRW, DrwBody(8, 0, "x"), true},
        {"ack channel 8", MSG_DRW_ACK, AckBody(8, {0}), true},
        {"ack of 82", MSG_DRW_ACK, AckBody(0, std::vector<uint16_t>(82, 1)), true},
        {"ack count 82, short body", MSG_DRW_ACK, AckBody(0, {}, 82), true},
        {"ack of 81", MSG_DRW_ACK, AckBody(0, std::vector<uint16_t>(81, 1000)), false},
        {"ack shorter than its count", MSG_DRW_ACK, AckBody(0, {1, 2}, 3), false},
        {"ack with bad head", MSG_DRW_ACK, std::string("\xD0\x00\x00\x00", 4), false},
        {"ack head cut", MSG_DRW_ACK, std::string("\xD1\x00", 2), false},
        {"unknown type", 0x42, "", false},
    };
    for (const auto& c : cases) {
        XptClearSlot(s);
        SendBlocks(3);
        Receive(c.type, c.body);
        EXPECT_EQ(s->bClosedByRemote, c.closes ? 1 : 0) << c.name;
        EXPECT_EQ(s->bExit_DRW, c.closes ? 1 : 0) << c.name;
        if (!c.closes) {
            EXPECT_EQ(s->LL_Sent[0].ListCount + s->LL_ToSend[0].ListCount, 3u) << c.name;
        }
    }
}

TEST_F(XptDrw, SilenceEndsTheSessionAfterSevenUnansweredAlives) {
    int alives = 0;
    for (int t = 0; t <= 150; ++t) {
        ASSERT_EQ(s->bClosedByTimeout, 0) << t;
        for (const auto& d : Receive(0, "", XPT_RECV_NOTHING)) alives += d.type == MSG_ALIVE;
    }
    EXPECT_EQ(alives, 7);
    EXPECT_EQ(s->bClosedByTimeout, 1);
    EXPECT_EQ(s->bExit_DRW, 1);
}

// The receive thread sleeps through the time-out steps that change nothing
// and catches up with them when it wakes; pending acknowledgements wake it
// after their gathering time.
TEST_F(XptDrw, ReceiveWaitsForTheStepsThatDoSomething) {
    auto alivesIn = [](const std::vector<Sent>& v) {
        return std::count_if(v.begin(), v.end(), [](const Sent& d) { return d.type == MSG_ALIVE; });
    };
    auto quiet = [&](unsigned at) {
        out.Clear();
        XptSlotOnQuiet(s, &st, at, &out);
        return Parse(out);
    };
    EXPECT_EQ(XptSlotRecvWait(s, &st, now), XPT_RECV_WAIT_MS);  // the first step sends MSG_ALIVE
    EXPECT_TRUE(quiet(now + XPT_RECV_WAIT_MS - 1).empty());
    EXPECT_EQ(alivesIn(quiet(now + XPT_RECV_WAIT_MS)), 1);
    EXPECT_EQ(st.TimeOut, 1);
    // The next 24 steps do nothing: one wait of a second.
    const unsigned t1 = now + XPT_RECV_WAIT_MS;
    EXPECT_EQ(XptSlotRecvWait(s, &st, t1), 25 * XPT_RECV_WAIT_MS);
    EXPECT_EQ(XptSlotRecvWait(s, &st, t1 + 300), 25 * XPT_RECV_WAIT_MS - 300);
    EXPECT_EQ(alivesIn(quiet(t1 + 25 * XPT_RECV_WAIT_MS)), 1);
    EXPECT_EQ(st.TimeOut, 26);
    EXPECT_EQ(st.Alive, 2);

    // A block to acknowledge: due XPT_ACK_DELAY_MS after it came.
    const unsigned t2 = t1 + 25 * XPT_RECV_WAIT_MS + 5;
    Receive(MSG_DRW, DrwBody(3, 0, "a"));  // at `now`, the test's clock for datagrams
    s->AckTick[3] = t2;
    Receive(MSG_DRW, DrwBody(6, 0, "b"));
    s->AckTick[6] = t2 + 4;
    st.LastTick = t2;
    EXPECT_EQ(XptSlotRecvWait(s, &st, t2 + 1), XPT_ACK_DELAY_MS - 1);
    EXPECT_TRUE(quiet(t2 + XPT_ACK_DELAY_MS - 1).empty());
    auto acks = quiet(t2 + XPT_ACK_DELAY_MS);  // every channel's at once
    ASSERT_EQ(acks.size(), 2u);
    EXPECT_EQ(acks[0].type, MSG_DRW_ACK);
    EXPECT_EQ(acks[0].channel, 3u);
    EXPECT_EQ(acks[1].channel, 6u);
    EXPECT_EQ(s->AckCount[3] + s->AckCount[6], 0);

    // A silence far longer than the session time-out ends it in one wake.
    auto v = quiet(t2 + 3600u * 1000u);
    EXPECT_EQ(alivesIn(v), 7);
    EXPECT_EQ(s->bClosedByTimeout, 1);
}

TEST_F(XptDrw, AnySignOfThePeerHoldsOffTheTimeOut) {
    for (unsigned char type : std::initializer_list<unsigned char>{MSG_ALIVE, MSG_ALIVE_ACK, MSG_DRW, MSG_DRW_ACK}) {
        XptClearSlot(s);
        st = XptRecvState{0, 0, now};
        std::string body = type == MSG_DRW ? DrwBody(0, 0, "x") : type == MSG_DRW_ACK ? AckBody(0, {}) : "";
        for (int t = 0; t < 1000; ++t) {
            Receive(0, "", XPT_RECV_NOTHING);
            if (t % 100 == 99) Receive(type, body);
        }
        EXPECT_EQ(s->bClosedByTimeout, 0) << int(type);
    }
}

TEST_F(XptDrw, DatagramsFromOthersDoNotHoldOffTheTimeOut) {
    // A stream of datagrams that prove nothing about the peer counts as one
    // time-out per 40 ms.
    st.LastTick = now - 1000;
    Receive(MSG_ALIVE, "", XPT_RECV_NOT_PEER);
    EXPECT_EQ(st.TimeOut, 1);
    EXPECT_EQ(st.Alive, 1);
    Receive(MSG_ALIVE, "", XPT_RECV_NOT_PEER);  // within 40 ms of the last count
    EXPECT_EQ(st.TimeOut, 1);
    st.LastTick -= 40;
    Receive(0x77, "");
    EXPECT_EQ(st.TimeOut, 2);
    st.LastTick -= 40;
    Receive(0, "", XPT_RECV_BAD_MAGIC);
    EXPECT_EQ(st.TimeOut, 3);
    EXPECT_TRUE(s->LL_ToSend[0].pHead == nullptr);  // the stranger's ALIVE re-sent nothing
}

TEST_F(XptDrw, ReceiveListBeyondTheLimitDropsWithoutAcknowledgement) {
    // Channel 0: the reader lags; channel 1 is unaffected.
    for (unsigned i = 0; i < 130; ++i) Receive(MSG_DRW, DrwBody(0, i + 1, std::string(XPT_BLOCK_SIZE, 'x')));
    s->AckCount[0] = 0;
    Receive(MSG_DRW, DrwBody(1, 0, "y"));
    EXPECT_EQ(s->AckCount[1], 1);
}
