// What a datagram means while a session is set up, as a table: who may send
// it, in which state, and what changes and goes out; the connect's schedule
// and results.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "xpt_setup.h"

namespace {

// Takes the port in host order and stores it in network order. ip must be a dotted IPv4 literal,
// as the result of inet_pton is not looked at.
sockaddr_in A(const char* ip, unsigned short port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, ip, &a.sin_addr);
    return a;
}

const sockaddr_in kServer = A("10.0.0.1", 32100);
const sockaddr_in kStranger = A("10.9.9.9", 32100);
const sockaddr_in kPeer = A("10.0.0.50", 4000);
const sockaddr_in kRelay = A("10.0.0.20", 5000);

// Drives XptSetupOnDatagram without sockets: a test sets a state in slot or x, feeds one datagram
// and reads slot, x and out. The slot and x carry over between calls, so a series of Feeds walks
// through a handshake, while out answers for the last datagram only.
struct SetupRig {
    std::unique_ptr<st_XPT_SessionSlot> slot{new st_XPT_SessionSlot};
    XptSetupExtra x{};
    XptSetupOut out;
    SetupRig(bool device = false) {
        // Goes first, as it would wipe the values set below. The cast to void pointer avoids the
        // compiler's warning about a raw clear of a type that is not plain data.
        std::memset(static_cast<void*>(slot.get()), 0, sizeof *slot);
        // 1 stands for no answer yet. The acks in these tests carry 0 or a negative code, so a
        // result still at 1 shows that the datagram was ignored.
        slot->P2PReqResult = 1;
        slot->LoginResult = 1;
        slot->bDevice = device;
        std::strcpy(slot->Prefix, "JQT");
        std::strcpy(slot->CheckCode, "ABC");
        slot->SerialNumber = 42;
        x.Servers[0] = kServer;
        x.BoundPort = 12345;
        std::strcpy(x.LanText, "192.168.1.5");
    }
    // The unique_ptr frees only the slot itself, so what the channel lists hold is released here,
    // while the slot still exists.
    ~SetupRig() {
        for (int c = 0; c < XPT_CHANNELS; ++c) {
            sll_DeInit(&slot->LL_Write[c]);
            sll_DeInit(&slot->LL_ToSend[c]);
            sll_DeInit(&slot->LL_Sent[c]);
            sll_DeInit(&slot->LL_Recv[c]);
        }
    }
    // Type is byte 1, the body starts at byte 4. The makers fill d and return the length, so they
    // can stand in the argument list: d is passed as a pointer and read only after all arguments
    // are evaluated.
    void Feed(const sockaddr_in& from, const char* dgram, int len, const char* key = "") {
        // A length below 4 would wrap in the subtraction below: -1 would become a body of
        // 4294967291 bytes. A failed assertion leaves Feed only; the calling test goes on.
        ASSERT_GE(len, 4);
        out.Clear();
        XptSetupOnDatagram(slot.get(), &x, from, static_cast<unsigned char>(dgram[1]), dgram + 4,
                           static_cast<unsigned>(len - 4), 1000, key, &out);
    }
};

// Shared by all tests here and overwritten by each maker, so feed a datagram before building the
// next.
char d[256];

}  // namespace

TEST(SetupDatagram, ServerMessagesCountOnlyFromTheServers) {
    sockaddr_in seen = A("198.51.100.7", 40000);
    for (const bool ok : {true, false}) {
        const sockaddr_in from = ok ? kServer : kStranger;
        SetupRig s;
        s.Feed(from, d, XPT_Proto_Make_HelloAck(d, sizeof d, &seen));
        EXPECT_EQ(s.slot->MyWanAddr.sin_addr.s_addr != 0, ok);
        s.Feed(from, d, XPT_Proto_Make_P2PReqAck(d, sizeof d, -2));
        EXPECT_EQ(s.slot->P2PReqResult.load(), ok ? -2 : 1);
        s.Feed(from, d, XPT_Proto_Make_PunchTo(d, sizeof d, &kPeer));
        EXPECT_EQ(s.out.Sends.size(), ok ? 1u : 0u);
        // A relay list counts only in state 251, so the slot is put there by hand. From the server
        // the state then goes 251, 252, 255; from the stranger it stays at 251.
        s.slot->RLYReqResult = 251;
        s.Feed(from, d, XPT_Proto_Make_ListReqAck(d, sizeof d, 1, &kRelay));
        EXPECT_EQ(s.slot->RLYReqResult.load(), ok ? 252 : 251);
        s.Feed(from, d, XPT_Proto_Make_RlyReqAck(d, sizeof d, 0));
        EXPECT_EQ(s.slot->RLYReqResult.load(), ok ? 255 : 251);
        s.Feed(from, d, XPT_Proto_Make_RlyTo(d, sizeof d, &kRelay, 7));
        EXPECT_EQ(s.out.Sends.size(), ok ? 1u : 0u);
    }
}

TEST(SetupDatagram, HelloAckSetsWanAndLocalAddress) {
    SetupRig s;
    sockaddr_in seen = A("198.51.100.7", 40000);
    s.Feed(kServer, d, XPT_Proto_Make_HelloAck(d, sizeof d, &seen));
    // AddrIsTheSame gives 0 for equal addresses, as strcmp does for equal strings.
    EXPECT_EQ(AddrIsTheSame(&s.slot->MyWanAddr, &seen), 0);
    sockaddr_in local = A("192.168.1.5", 12345);
    EXPECT_EQ(AddrIsTheSame(&s.slot->MyLocalAddr, &local), 0);
}

// Only -2, the offline answer, gives way to a later one: {-2, 0, 0} ends at 0. The others stand,
// so {0, -2, 0} keeps its 0 although the second ack says offline.
TEST(SetupDatagram, P2PReqAckIsReplacedOnlyWhileUnansweredOrOffline) {
    struct Case {
        signed char first, second, result;
    } cases[] = {{0, -2, 0}, {-2, 0, 0}, {-1, 0, -1}, {-3, -2, -3}, {-2, -2, -2}};
    for (const Case& c : cases) {
        SetupRig s;
        s.Feed(kServer, d, XPT_Proto_Make_P2PReqAck(d, sizeof d, c.first));
        s.Feed(kServer, d, XPT_Proto_Make_P2PReqAck(d, sizeof d, c.second));
        EXPECT_EQ(s.slot->P2PReqResult.load(), c.result) << int(c.first) << " " << int(c.second);
    }
}

TEST(SetupDatagram, PunchPacketsAndReadyNeedAKnownPeerAndTheDid) {
    SetupRig s;
    // Unknown peer, no LAN search: ignored.
    s.Feed(kPeer, d, XPT_Proto_Make_PunchPkt(d, sizeof d, "JQT", 42, "ABC"));
    EXPECT_TRUE(s.out.Sends.empty());
    // Ready from a stranger: ignored.
    s.Feed(kPeer, d, XPT_Proto_Make_P2PRdy(d, sizeof d, "JQT", 42, "ABC"));
    EXPECT_EQ(s.slot->bSessionReady.load(), 0);
    // The server names the peer: punching, then its packets count.
    s.Feed(kServer, d, XPT_Proto_Make_PunchTo(d, sizeof d, &kPeer));
    ASSERT_EQ(s.out.Sends.size(), 1u);
    EXPECT_EQ(s.out.Sends[0].Times, 4u);
    s.Feed(kPeer, d, XPT_Proto_Make_PunchPkt(d, sizeof d, "JQT", 43, "ABC"));  // another DID
    EXPECT_TRUE(s.out.Sends.empty());
    sockaddr_in otherPort = A("10.0.0.50", 4001);  // a NAT gave the punch a port of its own
    // Port 4001 was not named by the server, so the peer is recognised by IP address alone, and
    // the answer goes to the port the packet came from.
    s.Feed(otherPort, d, XPT_Proto_Make_PunchPkt(d, sizeof d, "JQT", 42, "ABC"));
    ASSERT_EQ(s.out.Sends.size(), 1u);
    EXPECT_EQ(AddrIsTheSame(&s.out.Sends[0].To, &otherPort), 0);
    s.Feed(kPeer, d, XPT_Proto_Make_P2PRdy(d, sizeof d, "JQT", 42, "ABD"));
    EXPECT_EQ(s.slot->bSessionReady.load(), 0);
    s.Feed(kPeer, d, XPT_Proto_Make_P2PRdy(d, sizeof d, "JQT", 42, "ABC"));
    EXPECT_EQ(s.slot->bSessionReady.load(), 1);
    EXPECT_EQ(s.slot->ConnectionMode.load(), 0);
    EXPECT_EQ(s.slot->bExit_recv_proto.load(), 1);
    // The session uses the sender of the ready packet, port 4000, though the last accepted punch
    // came from 4001.
    EXPECT_EQ(AddrIsTheSame(&s.slot->RemoteAddr, &kPeer), 0);
}

// With AcceptLanPeer set, a punch is taken without a PunchTo from the server. The client answers
// it once and becomes ready on the peer's ready packet; the device replies with the ready packet
// itself, Times 4, and is ready at once.
TEST(SetupDatagram, AfterALanSearchTheFirstUnknownPeerIsTaken) {
    SetupRig client;
    client.x.AcceptLanPeer = true;
    client.Feed(kPeer, d, XPT_Proto_Make_PunchPkt(d, sizeof d, "JQT", 42, "ABC"));
    ASSERT_EQ(client.out.Sends.size(), 1u);
    EXPECT_EQ(client.out.Sends[0].Times, 1u);
    client.Feed(kPeer, d, XPT_Proto_Make_P2PRdy(d, sizeof d, "JQT", 42, "ABC"));
    EXPECT_EQ(client.slot->bSessionReady.load(), 1);

    SetupRig device(true);
    device.x.AcceptLanPeer = true;
    device.Feed(kPeer, d, XPT_Proto_Make_PunchPkt(d, sizeof d, "JQT", 42, "ABC"));
    ASSERT_EQ(device.out.Sends.size(), 1u);
    EXPECT_EQ(device.out.Sends[0].Times, 4u);
    EXPECT_EQ(static_cast<unsigned char>(device.out.Sends[0].Dgram[1]), MSG_P2P_RDY);
    EXPECT_EQ(device.slot->bSessionReady.load(), 1);
}

// Walks one rig through the relay handshake: the list moves RLYReqResult from 251 to 252, a
// relay's hello ack to 253, the port ack to 254, and the ready packet ends it with 1. Wrong
// senders in between must not move it.
TEST(SetupDatagram, RelayStepsFollowTheStateAndTheRelay) {
    SetupRig s;
    s.slot->RLYReqResult = 251;
    sockaddr_in relays[9];
    for (int i = 0; i < 9; ++i) relays[i] = A("10.0.0.20", static_cast<unsigned short>(5000 + i));
    s.Feed(kServer, d, XPT_Proto_Make_ListReqAck(d, sizeof d, 9, relays));
    ASSERT_EQ(s.out.Sends.size(), 9u);
    EXPECT_EQ(s.out.Sends[7].DelayBeforeMs, 500u);
    // The server that sent the list is kept here; the request that follows the port ack goes to
    // it.
    EXPECT_EQ(AddrIsTheSame(&s.slot->P2PAddr, &kServer), 0);
    // A relay that was not listed may not answer.
    s.Feed(A("10.0.0.21", 5000), d, XPT_Proto_Make_RlyHelloAck(d, sizeof d));
    EXPECT_EQ(s.slot->RLYReqResult.load(), 252);
    s.Feed(relays[3], d, XPT_Proto_Make_RlyHelloAck(d, sizeof d));
    EXPECT_EQ(s.slot->RLYReqResult.load(), 253);
    // The port comes only from the relay's address.
    s.Feed(kStranger, d, XPT_Proto_Make_RlyPortAck(d, sizeof d, 0xABCD, 6000));
    EXPECT_EQ(s.slot->RLYReqResult.load(), 253);
    s.Feed(A("10.0.0.20", 7777), d, XPT_Proto_Make_RlyPortAck(d, sizeof d, 0xABCD, 6000));
    EXPECT_EQ(s.slot->RLYReqResult.load(), 254);
    EXPECT_EQ(ntohs(s.slot->RLYAddr.sin_port), 6000);
    EXPECT_EQ(s.slot->RelayMagicWord, 0xABCDu);
    ASSERT_EQ(s.out.Sends.size(), 1u);
    EXPECT_EQ(AddrIsTheSame(&s.out.Sends[0].To, &kServer), 0);
    // A second list in another state is ignored.
    s.Feed(kServer, d, XPT_Proto_Make_ListReqAck(d, sizeof d, 1, relays));
    EXPECT_EQ(s.slot->RLYReqResult.load(), 254);
    // Ready only from the relay's address and with the DID.
    s.Feed(kStranger, d, XPT_Proto_Make_RlyRdy(d, sizeof d, "JQT", 42, "ABC"));
    EXPECT_EQ(s.slot->bSessionReady.load(), 0);
    s.Feed(A("10.0.0.20", 6000), d, XPT_Proto_Make_RlyRdy(d, sizeof d, "JQT", 42, "ABC"));
    EXPECT_EQ(s.slot->bSessionReady.load(), 1);
    EXPECT_EQ(s.slot->ConnectionMode.load(), 1);
    EXPECT_EQ(s.slot->RLYReqResult.load(), 1);
}

// The body length limits the count field. Two entries make 8 + 2 * 16 = 40 bytes, so the body of
// 36 has room for (36 - 4) / 16 = 2 relays, whatever count is claimed.
TEST(SetupDatagram, RelayListCountIsClampedToTheBody) {
    SetupRig s;
    s.slot->RLYReqResult = 251;
    int len = XPT_Proto_Make_ListReqAck(d, sizeof d, 2, std::vector<sockaddr_in>{kRelay, kRelay}.data());
    d[4] = 79;  // the count claims more than the body holds
    s.Feed(kServer, d, len);
    EXPECT_EQ(s.out.Sends.size(), 2u);
    EXPECT_EQ(s.x.RelayCount, 2);
    // A negative count must send nothing. It needs a fresh rig, since s has left state 251 and
    // would ignore the list for that reason.
    d[4] = static_cast<char>(-5);
    SetupRig t;
    t.slot->RLYReqResult = 251;
    t.Feed(kServer, d, len);
    EXPECT_EQ(t.out.Sends.size(), 0u);
}

// Each ack is fed with the key run-key. One enciphered with another key leaves LoginResult at 1,
// and so does any ack to a client. A device stores the result it can read, but only 0 reports a
// login.
TEST(SetupDatagram, DeviceLoginAnswers) {
    const char* key = "run-key";
    struct Case {
        bool device;
        bool enciphered;
        const char* with;
        signed char result;
        signed char stored;
        bool loggedIn;
    } cases[] = {
        {true, false, key, 0, 0, true},     {true, true, key, 0, 0, true},   {true, true, key, -2, -2, false},
        {true, true, "other", 0, 1, false}, {false, true, key, 0, 1, false}, {true, false, key, -1, -1, false},
    };
    for (const Case& c : cases) {
        SetupRig s(c.device);
        int len = c.enciphered ? XPT_Proto_Make_DevLgnAck_CRC(d, sizeof d, c.result, c.with)
                               : XPT_Proto_Make_DevLgnAck(d, sizeof d, c.result);
        s.Feed(kServer, d, len, key);
        EXPECT_EQ(s.slot->LoginResult.load(), c.stored);
        EXPECT_EQ(s.out.LoginSucceeded, c.loggedIn);
        s.Feed(kStranger, d, len, key);  // never from elsewhere
        EXPECT_EQ(s.slot->LoginResult.load(), c.stored);
    }
}

TEST(SetupDatagram, SuperDeviceRunOnlyWhenSharingFromAServer) {
    for (bool sharing : {false, true})
        for (bool device : {false, true}) {
            SetupRig s(device);
            s.x.SharingEnabled = sharing;
            s.Feed(kStranger, d, XPT_Proto_Make_SDevRun(d, sizeof d));
            EXPECT_FALSE(s.out.StartSuperDevice);
            s.Feed(kServer, d, XPT_Proto_Make_SDevRun(d, sizeof d));
            EXPECT_EQ(s.out.StartSuperDevice, sharing && device);
        }
}

// In these rows an odd byte starts at -14, which adds the LAN search, and an even one at 0. The
// end is exclusive: 2 runs cycles 0 to 9, 31 the search alone, and 30 no cycle at all.
TEST(ConnectSchedule, PhaseLengthFromTheLanSearchByte) {
    struct Case {
        char lan;
        int start, end;
    } cases[] = {{1, -14, 45}, {0, 0, 45}, {30, 0, 0}, {31, -14, 0}, {2, 0, 10}, {5, -14, 20}, {-1, -14, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(XptP2PPhaseStart(c.lan), c.start) << int(c.lan);
        EXPECT_EQ(XptP2PPhaseEnd(c.lan), c.end) << int(c.lan);
    }
}

// Byte 1 runs cycles -14 to 44: a broadcast on every second cycle before 0, then a request on
// every fifth. 45 would be the next request but is already past the end.
TEST(ConnectSchedule, DefaultScheduleSendsSevenBroadcastsThenRequests) {
    std::vector<int> broadcasts, requests;
    for (int c = XptP2PPhaseStart(1); c < XptP2PPhaseEnd(1); ++c) {
        XptP2PCycle cy = XptP2PCycleOf(c, true);
        if (cy.Broadcast) broadcasts.push_back(c);
        if (cy.P2PReq) requests.push_back(c);
    }
    EXPECT_EQ(broadcasts, (std::vector<int>{-14, -12, -10, -8, -6, -4, -2}));
    EXPECT_EQ(requests, (std::vector<int>{0, 5, 10, 15, 20, 25, 30, 35, 40}));
    EXPECT_FALSE(XptP2PCycleOf(-2, false).Broadcast);
    EXPECT_EQ(XptP2PCycleStep(1), 1);
    EXPECT_EQ(XptP2PCycleStep(0), 2);
    EXPECT_EQ(XptP2PCycleStep(-2), 2);
    // -1 and -3 are answers that no later ack replaces, so waiting on gains nothing; -2 may still
    // turn into 0 and keeps the phase going.
    EXPECT_TRUE(XptP2PPhaseLeave(false, -1));
    EXPECT_TRUE(XptP2PPhaseLeave(false, -3));
    EXPECT_FALSE(XptP2PPhaseLeave(false, -2));
    EXPECT_TRUE(XptP2PPhaseLeave(true, 1));
}

TEST(ConnectSchedule, RelayPhaseRepeatsAndStepsBack) {
    // No answers at all: a list request every third cycle, 20 in 60 cycles.
    int c = 60, lists = 0, steps = 0;
    uint8_t state = 251, remembered = 251;
    // The call counts c down through its pointer. The limit of 200 ends the loop if c should stop
    // falling.
    while (c > 0 && steps < 200) {
        ++steps;
        if (XptRelayStepOf(&c, &state, &remembered).Action == XPT_RLY_SEND_LIST_REQ) ++lists;
    }
    EXPECT_EQ(lists, 20);
    EXPECT_EQ(steps, 60);
    // A state that lasts over two checks is repeated (253, 254) or steps back (252, 255).
    struct Case {
        uint8_t state;
        XptRelayAction first, second;
        uint8_t after;
    } cases[] = {{253, XPT_RLY_NOTHING, XPT_RLY_SEND_PORT, 253},
                 {254, XPT_RLY_NOTHING, XPT_RLY_SEND_REQ, 254},
                 {252, XPT_RLY_NOTHING, XPT_RLY_NOTHING, 251},
                 {255, XPT_RLY_NOTHING, XPT_RLY_NOTHING, 254}};
    for (const Case& k : cases) {
        int n = 3;
        // rem holds the state of the previous check. 251 differs from every k.state, so the first
        // call sees a new state and does nothing; the second sees it unchanged and repeats or
        // steps back.
        uint8_t st = k.state, rem = 251;
        EXPECT_EQ(XptRelayStepOf(&n, &st, &rem).Action, k.first);
        n = 3;
        XptRelayStep second = XptRelayStepOf(&n, &st, &rem);
        EXPECT_EQ(second.Action, k.second) << int(k.state);
        EXPECT_EQ(st, k.after) << int(k.state);
    }
}

// Refusals by the server come first, then a ready session, then the user's break, then the
// time-out. So 0, true, true returns session 5 in spite of the break. The code -2 maps to a
// different error for a listen than for a connect.
TEST(ConnectSchedule, ResultsInTheirOrder) {
    EXPECT_EQ(XptConnectResult(-2, true, false, 5), XPT_ERR_DEVICE_NOT_ONLINE);  // even when ready
    EXPECT_EQ(XptConnectResult(-3, false, true, 5), XPT_ERR_INVALID_PREFIX);
    EXPECT_EQ(XptConnectResult(-1, false, false, 5), XPT_ERR_INVALID_ID);
    EXPECT_EQ(XptConnectResult(0, true, true, 5), 5);
    EXPECT_EQ(XptConnectResult(0, false, true, 5), XPT_ERR_USER_CONNECT_BREAK);
    EXPECT_EQ(XptConnectResult(-5, false, false, 5), XPT_ERR_TIMEOUT);  // never a session not ready
    EXPECT_EQ(XptListenResult(-2, true, false, 3), XPT_ERR_ID_OUT_OF_DATE);
    EXPECT_EQ(XptListenResult(-3, false, false, 3), XPT_ERR_INVALID_PREFIX);
    EXPECT_EQ(XptListenResult(-1, false, false, 3), XPT_ERR_INVALID_ID);
    EXPECT_EQ(XptListenResult(1, true, true, 3), 3);
    EXPECT_EQ(XptListenResult(1, false, true, 3), XPT_ERR_USER_LISTEN_BREAK);
    EXPECT_EQ(XptListenResult(0, false, false, 3), XPT_ERR_TIMEOUT);
}

TEST(SuperDevice, ForwardsOnlyBetweenThePair) {
    sockaddr_in client = A("10.0.0.50", 4000), device = A("10.0.0.60", 5000);
    EXPECT_EQ(XptSDevRoute(client, client, device), 1);
    EXPECT_EQ(XptSDevRoute(device, client, device), 2);
    EXPECT_EQ(XptSDevRoute(A("10.0.0.50", 4001), client, device), 0);
    EXPECT_EQ(XptSDevRoute(kStranger, client, device), 0);
    unsigned char role = 9;
    char prefix[8], check[8];
    unsigned serial = 0;
    int len = XPT_Proto_Make_RlyPkt(d, sizeof d, "JQT", 42, "ABC", 1, 0x1234);
    EXPECT_EQ(XptSDevPairPkt(0x1234, d + 4, static_cast<unsigned>(len - 4), &role, prefix, &serial, check), 1);
    EXPECT_EQ(role, 1);
    EXPECT_EQ(serial, 42u);
    EXPECT_EQ(XptSDevPairPkt(0x1235, d + 4, static_cast<unsigned>(len - 4), &role, prefix, &serial, check), 0);
    // The same bytes and the right word, but a stated length of 27 is too short.
    EXPECT_EQ(XptSDevPairPkt(0x1234, d + 4, 27, &role, prefix, &serial, check), 0);
}
