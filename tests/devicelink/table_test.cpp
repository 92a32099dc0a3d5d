// The interface and its channel table without a camera: initialisation and
// its prefix table, results before initialisation, 64 slots, held and
// unknown DIDs, callbacks, and de-initialisation with channels in the table.
// DIDs that are no DIDs make every connect end at once (status 5). The
// phases share the process-wide interface and run in order.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "jq_cxptchannelmanagement.h"
#include "jqp2p_api.h"
#include "waitfor.h"
#include "xpt_api.h"

namespace {

// Calls the interface functions directly and checks their return codes and the messages they
// cause. Entry builds the records for JQP2P_Initialize, BadDid supplies distinct names to fill
// slots with, and Calls receives messages through the user pointer while the test thread polls it.
// A test that initialises must also de-initialise, because the following ones count on an empty
// table; an ASSERT that fails in between returns early and can upset them. A Calls object has to
// live until its DID is disconnected or the interface is de-initialised.
JQP2P_INIT_ENTRY Entry(const char* prefix, const char* initString) {
    JQP2P_INIT_ENTRY e;
    std::memset(&e, 0, sizeof e);
    std::strncpy(e.szDidPrefix, prefix, sizeof e.szDidPrefix - 1);
    std::strncpy(e.szInitString, initString, sizeof e.szInitString - 1);
    return e;
}

// A different number gives a different DID and so a slot of its own: BadDid(7) is "not-a-did-7".
std::string BadDid(int i) {
    return "not-a-did-" + std::to_string(i);
}

// Written by the callback and read by the test without a lock, hence the atomics.
struct Calls {
    std::atomic<int> msgs{0};
    // Starts at -1 so that waiting for status 0 cannot succeed before a message has come.
    std::atomic<int> lastStatus{-1};
    static int OnMsg(char*, unsigned type, char* data, unsigned len, void* user) {
        auto* c = static_cast<Calls*>(user);
        // Counted before the status is stored, so a thread that sees status 5 also sees that
        // message in the count. The check for exactly two messages relies on this order.
        ++c->msgs;
        if (type == JQP2P_MSG_CONNECT_STATUS && len == sizeof(MSG_CONNECT_STATUS)) {
            MSG_CONNECT_STATUS s;
            std::memcpy(&s, data, sizeof s);
            c->lastStatus = s.nStatus;
        }
        return 0;
    }
    static int OnStream(char*, char*, unsigned, void*) { return 0; }
    static int OnEvent(char*, unsigned, char*, unsigned, void*) { return 0; }
    // Polls every 5 ms, 600 rounds for 3000 ms before scaling. Only the latest status is kept, so
    // one that is soon replaced can be missed; it suits the status a connect ends with.
    bool WaitStatus(int status, int ms = 3000) {
        for (int i = 0; i < jqtest::Scaled(ms) / 5; ++i) {
            if (lastStatus == status) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One more look, for a status that came during the last sleep.
        return lastStatus == status;
    }
};

}  // namespace

TEST(InterfaceTable, BeforeInitialisationEverythingButTheVersionIsRefused) {
    char small[100];
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(JQP2P_GetSDKVersion(small, sizeof small), 0x00010219);
    EXPECT_EQ(small[0], 'x') << "a buffer under 220 bytes is left alone";
    // Exactly 220 bytes is the smallest buffer that gets the text.
    char buf[220];
    EXPECT_EQ(JQP2P_GetSDKVersion(buf, sizeof buf), 0x00010219);
    EXPECT_STREQ(buf, "Zorvex SDK, 64Bit, BuildTime:2015-04-16, Maximum concurrent connect number:64");
    // The version is returned even without a buffer, whatever length is claimed.
    EXPECT_EQ(JQP2P_GetSDKVersion(nullptr, 500), 0x00010219);

    JQP2P_AV_PARAMETER av;
    EXPECT_EQ(JQP2P_Connect("JQTAB-000001-AAAAA", "admin", ""), ERR_JQP2P_NOT_INITIALIZED);
    EXPECT_EQ(JQP2P_Disconnect("JQTAB-000001-AAAAA"), ERR_JQP2P_NOT_INITIALIZED);
    EXPECT_EQ(JQP2P_GetAVParameterSupported("JQTAB-000001-AAAAA", &av), ERR_JQP2P_NOT_INITIALIZED);
    EXPECT_EQ(JQP2P_SetRecvMsgCallback("JQTAB-000001-AAAAA", &Calls::OnMsg, nullptr), ERR_JQP2P_NOT_INITIALIZED);
    EXPECT_EQ(JQP2P_SetStreamCallback("JQTAB-000001-AAAAA", &Calls::OnStream, nullptr), ERR_JQP2P_NOT_INITIALIZED);
    EXPECT_EQ(JQP2P_SetEventCallback("JQTAB-000001-AAAAA", &Calls::OnEvent, nullptr), ERR_JQP2P_NOT_INITIALIZED);
    EXPECT_EQ(JQP2P_DeInitialize(), 0);

    // too many entries: refused, and the interface stays uninitialised
    std::vector<JQP2P_INIT_ENTRY> many(18, Entry("JQ", "ABCD"));
    EXPECT_EQ(JQP2P_Initialize(many.data(), 18), ERR_JQP2P_INVALID_PARAMETER);
    EXPECT_EQ(JQP2P_Connect("JQTAB-000001-AAAAA", "admin", ""), ERR_JQP2P_NOT_INITIALIZED);
    EXPECT_EQ(JQ_ChannelTable(), nullptr);
}

TEST(InterfaceTable, AnEmptyFirstStringPutsEveryEntryIntoThePrefixTable) {
    // "JQ" matches every DID here: the first entry that occurs wins
    JQP2P_INIT_ENTRY three[3] = {Entry("JQAAA", ""), Entry("JQBBB", "BBBBSTRING"), Entry("JQ", "ANY")};
    ASSERT_EQ(JQP2P_Initialize(three, 3), 0);
    EXPECT_EQ(XPT_Connect("JQTAB-000001-AAAAA", 1, 0), XPT_ERR_NOT_INITIALIZED) << "the transport was not started";
    // The prefix may stand anywhere in the DID, here at offset 1. "JQ" occurs as well but comes
    // later in the table, so "JQBBB" wins.
    EXPECT_EQ(JQ_InitStringForDID("xJQBBB-000001-AAAAA"), "BBBBSTRING");
    // If entry 0 were not in the table, this DID would fall through to "JQ" and give "ANY".
    EXPECT_EQ(JQ_InitStringForDID("JQAAA-000001-AAAAA"), "") << "entry 0 is in the table";
    EXPECT_EQ(JQ_InitStringForDID("JQCCC-000001-AAAAA"), "ANY");
    EXPECT_EQ(JQ_InitStringForDID("OTHER-000001-AAAAA"), "");
    // a second initialisation changes nothing
    JQP2P_INIT_ENTRY other[3] = {Entry("", "CCCC"), Entry("JQCCC", "CCCCSTRING"), Entry("JQBBB", "NEW")};
    // Reports success although the entries are ignored; the lookups below still give the first
    // table's strings.
    EXPECT_EQ(JQP2P_Initialize(other, 3), 0);
    EXPECT_EQ(JQ_InitStringForDID("JQBBB-000001-AAAAA"), "BBBBSTRING");
    EXPECT_EQ(JQ_InitStringForDID("JQCCC-000001-AAAAA"), "ANY");
    EXPECT_EQ(JQP2P_DeInitialize(), 0);
    EXPECT_EQ(JQP2P_DeInitialize(), 0);
    EXPECT_EQ(JQ_ChannelTable(), nullptr);
}

TEST(InterfaceTable, TheFirstStringStartsTheTransportAndTheRestArePrefixes) {
    JQP2P_INIT_ENTRY three[3] = {Entry("JQAAA", "AAAASTRING"), Entry("JQBBB", "BBBBSTRING"), Entry("JQ", "ANY")};
    ASSERT_EQ(JQP2P_Initialize(three, 3), 0);
    // The error code tells whether the transport runs: a running one judges the DID and calls it
    // invalid, a stopped one reports that it is not initialised.
    EXPECT_EQ(XPT_Connect("not a did", 1, 0), XPT_ERR_INVALID_ID) << "the transport runs";
    // "JQAAA" is not among the prefixes this time, so the lookup goes on to "JQ".
    EXPECT_EQ(JQ_InitStringForDID("JQAAA-000001-AAAAA"), "ANY") << "entry 0 only started the transport";
    EXPECT_EQ(JQ_InitStringForDID("JQBBB-000001-AAAAA"), "BBBBSTRING");
    EXPECT_EQ(JQP2P_DeInitialize(), 0);
    EXPECT_EQ(XPT_Connect("not a did", 1, 0), XPT_ERR_NOT_INITIALIZED);
}

TEST(InterfaceTable, SixtyFourSlotsHeldAndUnknownDids) {
    ASSERT_EQ(JQP2P_Initialize(nullptr, 0), 0);  // the built-in servers
    // These connects fail soon after they start, yet each keeps its slot until Disconnect, so DIDs
    // 0 to 63 fill the table.
    for (int i = 0; i < JQP2P_MAX_CONNECT_NUM; ++i) ASSERT_EQ(JQP2P_Connect(BadDid(i).c_str(), "admin", ""), 0) << i;
    EXPECT_EQ(JQP2P_Connect(BadDid(64).c_str(), "admin", ""), ERR_JQP2P_EXCEED_MAX_CONNECT_NUM);
    // The table is full here too, so a DID that is already held must be recognised before a free
    // slot is looked for.
    EXPECT_EQ(JQP2P_Connect(BadDid(7).c_str(), "admin", ""), ERR_JQP2P_ALREADY_CONNECTED);
    EXPECT_EQ(JQP2P_Disconnect(BadDid(7).c_str()), 0);
    EXPECT_EQ(JQP2P_Disconnect(BadDid(7).c_str()), ERR_JQP2P_NO_CONNECT_THIS_DID);
    EXPECT_EQ(JQP2P_Connect(BadDid(64).c_str(), "admin", ""), 0) << "the freed slot is taken";
    EXPECT_EQ(JQP2P_Connect(BadDid(65).c_str(), "admin", ""), ERR_JQP2P_EXCEED_MAX_CONNECT_NUM);
    // DIDs are compared exactly
    EXPECT_EQ(JQP2P_Disconnect("NOT-A-DID-1"), ERR_JQP2P_NO_CONNECT_THIS_DID);

    JQP2P_AV_PARAMETER av;
    // A known pattern in every byte shows whether the refused call wrote anything.
    std::memset(&av, 0x5A, sizeof av);
    // This DID holds a slot, but its product was never learned, so it gets the same answer as a
    // DID that is not in the table.
    EXPECT_EQ(JQP2P_GetAVParameterSupported(BadDid(1).c_str(), &av), ERR_JQP2P_UNKNOWN_PRODUCT);
    EXPECT_EQ(av.nVideoCodec, 0x5A5A5A5A) << "nothing written";
    EXPECT_EQ(JQP2P_GetAVParameterSupported("unknown", &av), ERR_JQP2P_UNKNOWN_PRODUCT);
    EXPECT_EQ(JQP2P_SetRecvMsgCallback("unknown", &Calls::OnMsg, nullptr), ERR_JQP2P_NO_CONNECT_THIS_DID);
    EXPECT_EQ(JQP2P_SetStreamCallback("unknown", &Calls::OnStream, nullptr), ERR_JQP2P_NO_CONNECT_THIS_DID);
    EXPECT_EQ(JQP2P_SetEventCallback("unknown", &Calls::OnEvent, nullptr), ERR_JQP2P_NO_CONNECT_THIS_DID);

    // null DIDs, and a DID too long to keep whole (it would take a new slot on every connect)
    const std::string tooLong(64, 'A');
    // The table is full at this point, and still the parameter error is reported rather than the
    // missing slot.
    EXPECT_EQ(JQP2P_Connect(tooLong.c_str(), "admin", ""), ERR_JQP2P_INVALID_PARAMETER);
    EXPECT_EQ(JQP2P_Disconnect(BadDid(64).c_str()), 0);
    EXPECT_EQ(JQP2P_Connect(tooLong.c_str(), "admin", ""), ERR_JQP2P_INVALID_PARAMETER) << "not a free slot's fault";
    EXPECT_EQ(JQP2P_Connect(nullptr, "admin", ""), ERR_JQP2P_INVALID_PARAMETER);
    EXPECT_EQ(JQP2P_Disconnect(nullptr), ERR_JQP2P_INVALID_PARAMETER);
    EXPECT_EQ(JQP2P_GetAVParameterSupported(nullptr, &av), ERR_JQP2P_INVALID_PARAMETER);
    EXPECT_EQ(JQP2P_SetRecvMsgCallback(nullptr, &Calls::OnMsg, nullptr), ERR_JQP2P_INVALID_PARAMETER);

    // Covers DIDs 7 and 64 too, which are already gone, so the results are not checked.
    for (int i = 0; i <= 64; ++i) JQP2P_Disconnect(BadDid(i).c_str());
    EXPECT_EQ(JQP2P_DeInitialize(), 0);
}

TEST(InterfaceTable, CallbacksReachTheirReceiverAndANullFunctionIsNotCalled) {
    ASSERT_EQ(JQP2P_Initialize(nullptr, 0), 0);
    Calls with, without;
    // null user and password are empty texts
    ASSERT_EQ(JQP2P_Connect(BadDid(1).c_str(), nullptr, nullptr), 0);
    ASSERT_EQ(JQP2P_Connect(BadDid(2).c_str(), "admin", ""), 0);
    // Set after Connect, yet this receiver is expected to get status 0 as well as 5.
    EXPECT_EQ(JQP2P_SetRecvMsgCallback(BadDid(1).c_str(), &Calls::OnMsg, &with), 0);
    EXPECT_EQ(JQP2P_SetRecvMsgCallback(BadDid(2).c_str(), &Calls::OnMsg, &without), 0);
    // Replaces the function set just before. The user pointer stays valid, so it is the null
    // function alone that has to keep calls away.
    EXPECT_EQ(JQP2P_SetRecvMsgCallback(BadDid(2).c_str(), nullptr, &without), 0);
    EXPECT_EQ(JQP2P_SetStreamCallback(BadDid(2).c_str(), &Calls::OnStream, nullptr), 0);
    EXPECT_EQ(JQP2P_SetEventCallback(BadDid(2).c_str(), &Calls::OnEvent, nullptr), 0);
    EXPECT_TRUE(with.WaitStatus(JQP2P_STATUS_INVALID_ID));
    EXPECT_EQ(with.msgs, 2) << "0, then 5";
    // Gives a stray call time to show up before the count is compared with zero.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(without.msgs, 0);
    EXPECT_EQ(JQP2P_Disconnect(BadDid(1).c_str()), 0);
    EXPECT_EQ(JQP2P_Disconnect(BadDid(2).c_str()), 0);
    EXPECT_EQ(JQP2P_DeInitialize(), 0);
}

TEST(InterfaceTable, DeInitialisationStopsEveryChannelAndInitialisationStartsAfresh) {
    ASSERT_EQ(JQP2P_Initialize(nullptr, 0), 0);
    Calls calls[8];
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(JQP2P_Connect(BadDid(i).c_str(), "admin", ""), 0);
        ASSERT_EQ(JQP2P_SetRecvMsgCallback(BadDid(i).c_str(), &Calls::OnMsg, &calls[i]), 0);
    }
    // The eight channels are still in the table and their connects may still be under way.
    EXPECT_EQ(JQP2P_DeInitialize(), 0);
    int seen[8];
    // How far each connect got is left to timing, so the counts are compared with themselves 300
    // ms later and not with fixed numbers.
    for (int i = 0; i < 8; ++i) seen[i] = calls[i].msgs;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(calls[i].msgs, seen[i]) << "a callback after de-initialisation";
    EXPECT_EQ(JQP2P_Connect(BadDid(0).c_str(), "admin", ""), ERR_JQP2P_NOT_INITIALIZED);

    ASSERT_EQ(JQP2P_Initialize(nullptr, 0), 0);
    Calls again;
    // This DID was held before de-initialisation; had its slot survived, the answer would be that
    // it is already connected.
    ASSERT_EQ(JQP2P_Connect(BadDid(0).c_str(), "admin", ""), 0) << "a fresh table";
    ASSERT_EQ(JQP2P_SetRecvMsgCallback(BadDid(0).c_str(), &Calls::OnMsg, &again), 0);
    EXPECT_TRUE(again.WaitStatus(JQP2P_STATUS_INVALID_ID));
    EXPECT_EQ(JQP2P_DeInitialize(), 0);
}
