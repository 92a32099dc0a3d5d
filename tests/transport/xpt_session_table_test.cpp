// The session table: clearing, reservation order, the common checks of the
// session interface.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "xpt_session.h"
#include "xptoutbox.h"
#include "xpttestsession.h"

namespace {

// Checks the session table slot by slot, and the results the session calls give before any data
// moves. A slot's Skt tells its state: -1 is free, -2 is reserved by a connect, and an open
// session holds its socket there. The fixture rebuilds the table around each test and resets where
// the search starts, so a test may edit slots by hand and still know which handle comes next. The
// last tests open a slot, to watch staged bytes become blocks and a waiting read lose its session.
class XptSessionTable : public testing::Test {
protected:
    void SetUp() override {
        xpttest::InitTransport();
        XptInitSessionTable();
        // The search for a free slot starts behind this handle, so 0 makes the first reservation
        // in each test give 1.
        gLastHandle = 0;
    }
    void TearDown() override { XptInitSessionTable(); }
};

}  // namespace

TEST_F(XptSessionTable, ClearedSlotIsZeroExceptTheTwoResults) {
    st_XPT_SessionSlot* s = XptSlot(5);
    s->SlidWindowSize[3] = 77;
    s->bClosedByRemote = 1;
    sll_Put(&s->LL_Recv[2], sll_element_Allocate(0, 10));  // released by the clear
    XptClearSlot(s);
    // A clear alone does not free the slot: a free one has Skt -1, which XptInitSessionTable and
    // XptReleaseSlot leave behind.
    EXPECT_EQ(s->Skt, 0);
    EXPECT_EQ(s->P2PReqResult, 1);
    EXPECT_EQ(s->LoginResult, 1);
    EXPECT_EQ(s->RLYReqResult, 0);
    EXPECT_EQ(s->SlidWindowSize[3], 0);
    EXPECT_EQ(s->bClosedByRemote, 0);
    for (int c = 0; c < XPT_CHANNELS; ++c) {
        EXPECT_EQ(s->LL_Recv[c].pHead, nullptr);
        // One above the largest 16-bit block index, so no real index equals it.
        EXPECT_EQ(s->LL_Recv[c].Max_I, 0x10000u);
        EXPECT_EQ(s->LL_Write[c].Max_I, 0x10000u);
    }
}

TEST_F(XptSessionTable, EverySlotFreeAfterInitialisation) {
    for (int h = 0; h < XPT_MAX_SESSION; ++h) EXPECT_EQ(gSession[h].Skt, -1) << h;
}

TEST_F(XptSessionTable, ReservationGoesRoundRobinAndEndsWithMaxSession) {
    std::vector<int> taken;
    // With 64 slots the first call gives 1, the 63rd gives 63 and the 64th wraps round to 0. The
    // table is then full.
    for (int i = 0; i < XPT_MAX_SESSION; ++i) taken.push_back(XptReserveSlot());
    EXPECT_EQ(taken.front(), 1);  // the search starts behind the last handle
    EXPECT_EQ(taken[62], 63);
    EXPECT_EQ(taken.back(), 0);
    for (int h : taken) EXPECT_EQ(gSession[h].Skt, -2);
    EXPECT_EQ(XptReserveSlot(), XPT_ERR_MAX_SESSION);

    // A freed handle is not the next one taken while others are free.
    XptReleaseSlot(10);
    // Released last, yet taken first: the last handle given out was 0, so the search meets 3
    // before 10.
    XptReleaseSlot(3);
    EXPECT_EQ(gSession[10].Skt, -1);
    EXPECT_EQ(XptReserveSlot(), 3);
    EXPECT_EQ(XptReserveSlot(), 10);
}

TEST_F(XptSessionTable, NotInitialisedComesFirst) {
    // Handle 0 is free here and would give the invalid-session result, so the calls must look at
    // this flag before the handle.
    gFlagInitialized.store(0);
    char buf[8] = {0};
    int len = 8;
    unsigned w, r;
    st_Zorvex_Session info;
    EXPECT_EQ(XPT_Write(0, 0, buf, 8), XPT_ERR_NOT_INITIALIZED);
    EXPECT_EQ(XPT_Read(0, 0, buf, &len, 0), XPT_ERR_NOT_INITIALIZED);
    EXPECT_EQ(XPT_Check_Buffer(0, 0, &w, &r), XPT_ERR_NOT_INITIALIZED);
    EXPECT_EQ(XPT_Check(0, &info), XPT_ERR_NOT_INITIALIZED);
    EXPECT_EQ(XPT_Close(0), XPT_ERR_NOT_INITIALIZED);
    EXPECT_EQ(XPT_ForceClose(0), XPT_ERR_NOT_INITIALIZED);
    gFlagInitialized.store(1);
}

TEST_F(XptSessionTable, BadHandlesGiveInvalidSessionFromEveryOperation) {
    int reserved = XptReserveSlot();  // reserved by a connect, no session yet
    // One below the range, the first past it, one far out, a free slot (Skt -1) and a reserved one
    // (Skt -2, handle 1 after SetUp).
    for (int h : {-1, 64, 1000, 7, reserved}) {
        char buf[8] = {0};
        int len = 8;
        unsigned w = 99, r = 99;
        st_Zorvex_Session info;
        EXPECT_EQ(XPT_Write(h, 0, buf, 8), XPT_ERR_INVALID_SESSION) << h;
        EXPECT_EQ(XPT_Read(h, 0, buf, &len, 0), XPT_ERR_INVALID_SESSION) << h;
        // A bad handle sets the length to 0, while a bad parameter leaves it as it was.
        EXPECT_EQ(len, 0);
        EXPECT_EQ(XPT_Check_Buffer(h, 0, &w, &r), XPT_ERR_INVALID_SESSION) << h;
        EXPECT_EQ(XPT_Check(h, &info), XPT_ERR_INVALID_SESSION) << h;
        EXPECT_EQ(XPT_Close(h), XPT_ERR_INVALID_SESSION) << h;
        EXPECT_EQ(XPT_ForceClose(h), XPT_ERR_INVALID_SESSION) << h;
        EXPECT_EQ(Zorvex_Close(h), XPT_ERR_INVALID_SESSION) << h;
    }
}

TEST_F(XptSessionTable, ParametersAreCheckedBeforeTheHandle) {
    char buf[8] = {0};
    int len = 8;
    // Handle -1 is bad as well, so the parameter result shows which check runs first.
    EXPECT_EQ(XPT_Write(-1, 8, buf, 8), XPT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(XPT_Write(-1, 0, nullptr, 8), XPT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(XPT_Write(-1, 0, buf, 0), XPT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(XPT_Write(-1, 0, buf, -5), XPT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(XPT_Read(-1, 8, buf, &len, 0), XPT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(XPT_Read(-1, 0, nullptr, &len, 0), XPT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(XPT_Read(-1, 0, buf, nullptr, 0), XPT_ERR_INVALID_PARAMETER);
    len = 0;
    EXPECT_EQ(XPT_Read(-1, 0, buf, &len, 0), XPT_ERR_INVALID_PARAMETER);
    len = -3;
    EXPECT_EQ(XPT_Read(-1, 0, buf, &len, 0), XPT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(len, -3);  // untouched
    EXPECT_EQ(XPT_Check_Buffer(-1, 8, nullptr, nullptr), XPT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(XPT_Check(-1, nullptr), XPT_ERR_INVALID_PARAMETER);
}

TEST_F(XptSessionTable, SessionDumpTracesTheSlot) {
    int h = XptReserveSlot();
    std::snprintf(gSession[h].DID, sizeof gSession[h].DID, "ABC-000123-XYZ");
    // The trace setting is global, so it is on only around the dump and set back afterwards.
    XPT_SetDebugTrace(0x20, "");
    testing::internal::CaptureStdout();
    XPT___Dump_Session_Info(h);
    std::string out = testing::internal::GetCapturedStdout();
    XPT_SetDebugTrace(0, "");
    EXPECT_NE(out.find("-------- Dummp Session Handle: " + std::to_string(h) + " --------\n"), std::string::npos);
    EXPECT_NE(out.find(" DID: ABC-000123-XYZ\n"), std::string::npos);
    EXPECT_NE(out.find(" I am Client or Device: Client\n"), std::string::npos);
    EXPECT_NE(out.find(" P2PReqResult :1, LoginResult :1, RLYReqResult = 0\n"), std::string::npos);
}

TEST_F(XptSessionTable, BufferStateCountsBlocksNotTheStagedBytes) {
    // An opened session whose data threads were not started: the send cycle
    // runs only when the test says so.
    sockaddr_in local{};
    int h = xpttest::OpenSession(&local);
    ASSERT_GE(h, 0);
    char data[3000] = {0};
    unsigned w = 99, r = 99;
    ASSERT_EQ(XPT_Write(h, 0, data, 500), 500);
    ASSERT_EQ(XPT_Check_Buffer(h, 0, &w, &r), 0);
    EXPECT_EQ(w, 0u);
    EXPECT_EQ(r, 0u);
    XptOutbox out;
    {
        std::lock_guard<std::mutex> g(XptSync(h).Lock);
        XptSlotSendCycle(XptSlot(h), getTickCount(), &out);
    }
    ASSERT_EQ(XPT_Check_Buffer(h, 0, &w, nullptr), 0);
    EXPECT_EQ(w, 500u);
    ASSERT_EQ(XPT_Write(h, 0, data, 3000), 3000);
    ASSERT_EQ(XPT_Check_Buffer(h, 0, nullptr, &r), 0);
    ASSERT_EQ(XPT_Check_Buffer(h, 0, &w, &r), 0);
    // The 500-byte block stays as it is; the 3000 new bytes make two full blocks of 1024 and leave
    // 952 staged, which are not counted.
    EXPECT_EQ(w, 500u + 2048u);
    xpttest::DiscardSession(h);
}

// A read that waits while its session is closed and the slot taken by the next
// session must end, never hand over the newcomer's data.
TEST_F(XptSessionTable, WaitingReadNeverReadsTheNextSessionInItsSlot) {
    const int h = 7;
    gSession[h].Skt = 100;  // open, no threads: the read only waits on the lists
    int result = 1;
    int len = 64;
    char buf[64];
    std::thread reader([&] { result = XPT_Read(h, 0, buf, &len, 3000); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the reader is waiting
    {
        // TheLock first, then the slot's lock. Both are held over the clear and the refill, so a
        // thread that takes either cannot find the slot empty in between: the reader wakes to an
        // open slot with ten bytes on its own channel and must notice that the session is another
        // one.
        std::lock_guard<std::mutex> t(TheLock);
        std::lock_guard<std::mutex> g(XptSync(h).Lock);
        XptClearSlot(&gSession[h]);  // closed ...
        gSession[h].Skt = 101;       // ... and taken again, with a block ready on channel 0
        the_SLL_Element* e = sll_element_Allocate(0, 10);
        std::memcpy(e->DataBuf, "newcomer!!", 10);
        sll_Put(&gSession[h].LL_Recv[0], e);
    }
    XptWakeReaders(h);
    reader.join();
    EXPECT_EQ(result, XPT_ERR_SESSION_CLOSED_CALLED);
    EXPECT_EQ(len, 0);
    EXPECT_NE(gSession[h].LL_Recv[0].pHead, nullptr);  // still there for its own reader
    // 100 and 101 are made-up numbers, not sockets, so the slot is freed by hand instead of
    // through a close call.
    gSession[h].Skt = -1;
}
