// What each datagram means while a session is set up, and the schedule of
// the connect's phases. Works on a slot under TheLock; sends are decided
// here and made by the threads.
#include "xpt_setup.h"

#include <arpa/inet.h>

#include <cstring>
#include <type_traits>

// Trivially destructible, so an exit leaves it as it is: a set-up thread may use its slot while the
// process exits.
XptSetupExtra gSetupExtra[XPT_MAX_SESSION];
// Giving the struct a member with a destructor of its own, such as a std::string, stops the build
// here.
static_assert(std::is_trivially_destructible<XptSetupExtra>::value, "an exit must not destroy the set-up slots");

namespace {

// Used for the datagrams that open or confirm a path; the client's reply to a MSG_PUNCH_PKT goes
// out once.
constexpr unsigned kPunchTimes = 4;

// Ports are ignored. A zero address matches nothing, so an entry still cleared, such as RLYAddr
// before a relay is chosen, cannot match a sender.
bool SameIp(const sockaddr_in& a, const sockaddr_in& b) {
    return a.sin_addr.s_addr != 0 && a.sin_addr.s_addr == b.sin_addr.s_addr;
}

bool IsPunchPeer(const XptSetupExtra* x, const sockaddr_in& a) {
    // PunchCount can run past the array size (see XptAddPunchPeer), so the loop needs both bounds.
    for (int i = 0; i < x->PunchCount && i < XPT_MAX_PUNCH_PEERS; ++i)
        if (AddrIsTheSame(&x->PunchPeers[i], &a) == 0) return true;
    return false;
}

// NATs may give a punch a port of its own: a peer is known by its address.
bool IsPunchPeerIp(const XptSetupExtra* x, const sockaddr_in& a) {
    for (int i = 0; i < x->PunchCount && i < XPT_MAX_PUNCH_PEERS; ++i)
        if (SameIp(x->PunchPeers[i], a)) return true;
    return false;
}

bool IsListedRelay(const XptSetupExtra* x, const sockaddr_in& a) {
    for (int i = 0; i < x->RelayCount; ++i)
        if (AddrIsTheSame(&x->Relays[i], &a) == 0) return true;
    return false;
}

// The relay of this session: the one chosen, or one a server named.
bool IsRelayIp(const st_XPT_SessionSlot* s, const XptSetupExtra* x, const sockaddr_in& a) {
    // Compared by address only: RLYAddr changes its port once MSG_RLY_PORT_ACK grants one, and the
    // relay may send from yet another.
    if (SameIp(s->RLYAddr, a)) return true;
    for (int i = 0; i < x->RelayToCount; ++i)
        if (SameIp(x->RelayTo[i], a)) return true;
    return false;
}

bool DidMatches(const st_XPT_SessionSlot* s, const char* body, unsigned size) {
    char prefix[XPT_DID_FIELD], check[XPT_DID_FIELD];
    unsigned serial = 0;
    if (XPT_Proto_Read_PunchPkt(body, static_cast<int>(size), prefix, &serial, check) != XPT_READ_OK) return false;
    // The text fields are compared over their full width, bytes behind the terminator included, so
    // both sides must be padded alike.
    return std::memcmp(prefix, s->Prefix, XPT_DID_FIELD) == 0 && std::memcmp(check, s->CheckCode, XPT_DID_FIELD) == 0 &&
           serial == static_cast<unsigned>(s->SerialNumber);
}

XptSetupSend* NewSend(XptSetupOut* out, const sockaddr_in& to, const char* name, unsigned times = 1) {
    out->Sends.emplace_back();
    XptSetupSend* m = &out->Sends.back();
    // Zeroing leaves DelayBeforeMs at 0 unless the caller sets it. The caller must still fill
    // Dgram and Len, and does so before it asks for another entry.
    std::memset(m, 0, sizeof *m);
    m->To = to;
    m->Name = name;
    m->Times = times;
    return m;
}

void SendPunchPkt(const st_XPT_SessionSlot* s, XptSetupOut* out, const sockaddr_in& to, unsigned times) {
    XptSetupSend* m = NewSend(out, to, "MSG_PUNCH_PKT", times);
    m->Len = XPT_Proto_Make_PunchPkt(m->Dgram, sizeof m->Dgram, s->Prefix, static_cast<unsigned>(s->SerialNumber),
                                     s->CheckCode);
}

// RemoteAddr is a plain struct, so it is written before the release store of bSessionReady: a
// thread that loads 1 there also sees the peer's address. bExit_recv_proto comes last, so whoever
// sees it set finds the mode and time in place too.
void Ready(st_XPT_SessionSlot* s, const sockaddr_in& peer, uint8_t mode, uint32_t now) {
    s->RemoteAddr = peer;
    s->bSessionReady = 1;
    s->ConnectTime = now;
    s->ConnectionMode = mode;
    if (mode == 1) s->RLYReqResult = 1;
    s->bExit_recv_proto = 1;
}

void TraceAddr(XptSetupOut* out, unsigned mask, const char* fmt, const sockaddr_in& a) {
    // Tested first so that the address text is not built when the mask is off.
    if (!XptTraceOn(mask)) return;
    char ip[16];
    out->Traces.Trace(mask, fmt, XptAddrText(&a, ip), ntohs(a.sin_port));
}

// Refusals are stored too, for XptListenResult to translate; only result 0 raises LoginSucceeded.
void OnLoginResult(st_XPT_SessionSlot* s, signed char result, XptSetupOut* out) {
    s->LoginResult = result;
    if (result == 0) out->LoginSucceeded = true;
}

}  // namespace

// Matches by address alone, so a server may answer from a different port.
bool XptIsServer(const XptSetupExtra* x, const sockaddr_in& from) {
    for (const auto& srv : x->Servers)
        if (SameIp(srv, from)) return true;
    return false;
}

void XptAddPunchPeer(XptSetupExtra* x, const sockaddr_in& a) {
    // This is an exact match, so the same address with a new port gets an entry of its own.
    if (IsPunchPeer(x, a)) return;
    // The oldest gives way when the list is full.
    x->PunchPeers[x->PunchCount % XPT_MAX_PUNCH_PEERS] = a;
    ++x->PunchCount;
    // The count is folded back by one full round, which keeps the remainder and so the next slot
    // to replace. For a list of N, counts N to 2N-1 overwrite slots 0 to N-1, then 2N becomes N
    // and slot 0 is next; the count never drops below N again, so the whole list stays in use.
    if (x->PunchCount >= 2 * XPT_MAX_PUNCH_PEERS) x->PunchCount -= XPT_MAX_PUNCH_PEERS;
}

// A datagram that fails its sender, state or parse check returns before the slot changes. The
// relay steps are chained through RLYReqResult: 251 waits for a list, 252 for a relay's hello, 253
// for its port, 254 for the server's answer. XptRelayStepOf repeats or steps back when one of
// these stalls.
void XptSetupOnDatagram(st_XPT_SessionSlot* s, XptSetupExtra* x, const sockaddr_in& from, unsigned char type,
                        const char* body, unsigned size, uint32_t now, const char* key, XptSetupOut* out) {
    const int n = static_cast<int>(size);
    const bool device = s->bDevice != 0;
    const bool fromServer = XptIsServer(x, from);
    switch (type) {
    case MSG_HELLO_ACK: {
        sockaddr_in wan{};
        if (!fromServer || XPT_Proto_Read_Addr(body, n, &wan) != XPT_READ_OK) return;
        s->MyWanAddr = wan;
        TraceAddr(out, 0x10, "MSG_HELLO_ACK, WanAddr= %s:%d \n", wan);
        s->MyLocalAddr.sin_family = AF_INET;
        s->MyLocalAddr.sin_port = htons(x->BoundPort);
        in_addr lan{};
        // If LanText does not parse, the address already in the slot stays and only family and
        // port are new.
        if (inet_pton(AF_INET, x->LanText, &lan) == 1) s->MyLocalAddr.sin_addr = lan;
        TraceAddr(out, 0x10, "MyLocal Addr: %s:%d\n", s->MyLocalAddr);
        return;
    }
    case MSG_P2P_REQ_ACK: {
        signed char r = 0;
        if (!fromServer || XPT_Proto_Read_Result(body, n, &r) != XPT_READ_OK) return;
        // The first answer stands, except that -2 may still be replaced by another server's
        // answer. After 0, -1 or -3 later answers are ignored.
        if (s->P2PReqResult != 1 && s->P2PReqResult != -2) return;
        s->P2PReqResult = r;
        out->Traces.Trace(0x10, "MSG_P2P_REQ_ACK, Result=%d \n", r);
        return;
    }
    case MSG_PUNCH_TO: {
        sockaddr_in peer{};
        if (!fromServer || XPT_Proto_Read_Addr(body, n, &peer) != XPT_READ_OK) return;
        TraceAddr(out, 0x10, "MSG_PUNCH_TO, ToAddr= %s:%d \n", peer);
        // Listed before the punch goes out, so that the peer's own MSG_PUNCH_PKT passes the
        // address check below.
        XptAddPunchPeer(x, peer);
        SendPunchPkt(s, out, peer, kPunchTimes);
        return;
    }
    case MSG_PUNCH_PKT: {
        if (!DidMatches(s, body, size)) return;
        // With AcceptLanPeer set, a matching DID is enough and the sender need not have been named
        // by a server.
        if (!IsPunchPeerIp(x, from) && !x->AcceptLanPeer) return;
        out->Traces.Trace(0x10, "MSG_PUNCH_PKT, ID= %s-%06d-%s\n", s->Prefix, s->SerialNumber, s->CheckCode);
        // Stores the port the punch really came from. The MSG_P2P_RDY case demands an exact match,
        // so without this a peer behind a NAT that changed its port would be refused there.
        XptAddPunchPeer(x, from);
        // The two sides finish differently: a client echoes the punch and waits for MSG_P2P_RDY,
        // while a device sends MSG_P2P_RDY and counts as ready at once.
        if (!device) {
            SendPunchPkt(s, out, from, 1);
            return;
        }
        XptSetupSend* m = NewSend(out, from, "MSG_P2P_RDY", kPunchTimes);
        m->Len = XPT_Proto_Make_P2PRdy(m->Dgram, sizeof m->Dgram, s->Prefix, static_cast<unsigned>(s->SerialNumber),
                                       s->CheckCode);
        Ready(s, from, 0, now);
        return;
    }
    case MSG_P2P_RDY:
        if (!DidMatches(s, body, size) || !IsPunchPeer(x, from)) return;
        out->Traces.Trace(0x10, "MSG_P2P_RDY, %s-%d-%s\n", s->Prefix, s->SerialNumber, s->CheckCode);
        Ready(s, from, 0, now);
        return;
    case MSG_LIST_REQ_ACK: {
        if (!fromServer || s->RLYReqResult != 251) return;
        signed char count = 0;
        int got = XPT_Proto_Read_ListReqAck(body, n, &count, x->Relays, XPT_MAX_LIST_ADDRS);
        if (got < 0) return;
        x->RelayCount = got;  // what the body holds, whatever the count byte says
        // Leaving 251 makes the first usable list win; lists from other servers are dropped unless
        // the schedule steps back to 251.
        s->RLYReqResult = 252;
        // Kept because the later MSG_RLY_REQ must go to the server that gave this list.
        s->P2PAddr = from;
        for (int i = 0; i < got; ++i) {
            TraceAddr(out, 0x10, "RLYAddr= %s:%d \n", x->Relays[i]);
            XptSetupSend* m = NewSend(out, x->Relays[i], "MSG_RLY_HELLO");
            m->Len = XPT_Proto_Make_RlyHello(m->Dgram, sizeof m->Dgram);
            // Only the eighth hello carries the delay; a list of seven or fewer has none.
            if (i == 7) m->DelayBeforeMs = 500;
        }
        return;
    }
    case MSG_RLY_HELLO_ACK: {
        // The first listed relay to answer is taken, since the move to 253 shuts out the others.
        if (s->RLYReqResult != 252 || !IsListedRelay(x, from)) return;
        s->RLYReqResult = 253;
        s->RLYAddr = from;
        XptSetupSend* m = NewSend(out, from, "MSG_RLY_PORT");
        m->Len = XPT_Proto_Make_RlyPort(m->Dgram, sizeof m->Dgram);
        return;
    }
    case MSG_RLY_PORT_ACK: {
        unsigned word = 0;
        unsigned short port = 0;
        if (s->RLYReqResult != 253 || !SameIp(s->RLYAddr, from)) return;
        if (XPT_Proto_Read_RlyPortAck(body, n, &word, &port) != XPT_READ_OK) return;
        s->RLYReqResult = 254;
        out->Traces.Trace(0x10, "MSG_RLY_PORT_ACK, MagicWord=0x%08X, Port = %d \n", word, port);
        // Must precede the MSG_RLY_REQ below, which passes RLYAddr on with the granted port.
        s->RLYAddr.sin_port = htons(port);
        s->RelayMagicWord = word;
        XptSetupSend* m = NewSend(out, s->P2PAddr, "MSG_RLY_REQ");
        m->Len = XPT_Proto_Make_RlyReq(m->Dgram, sizeof m->Dgram, s->Prefix, static_cast<unsigned>(s->SerialNumber),
                                       s->CheckCode, &s->RLYAddr, word);
        return;
    }
    case MSG_RLY_REQ_ACK: {
        signed char r = 0;
        if (!fromServer || XPT_Proto_Read_Result(body, n, &r) != XPT_READ_OK) return;
        s->RLYReqResult = 255;
        out->Traces.Trace(0x10, "MSG_RLY_REQ_ACK, Result=%d \n", r);
        return;
    }
    case MSG_RLY_TO: {
        sockaddr_in relay{};
        unsigned word = 0;
        if (!fromServer || XPT_Proto_Read_RlyTo(body, n, &relay, &word) != XPT_READ_OK) return;
        if (XptTraceOn(0x10)) {
            char ip[16];
            out->Traces.Trace(0x10, "MSG_RLY_TO, ToAddr= %s:%d , MagicWord=0x%08X\n", XptAddrText(&relay, ip),
                              ntohs(relay.sin_port), word);
        }
        bool known = false;
        for (int i = 0; i < x->RelayToCount; ++i) known = known || AddrIsTheSame(&x->RelayTo[i], &relay) == 0;
        if (!known) x->RelayTo[x->RelayToCount++ % 4] = relay;
        if (x->RelayToCount > 4) x->RelayToCount = 4;
        // A relay already known is not listed twice but still gets these packets, with the magic
        // word of this datagram.
        XptSetupSend* m = NewSend(out, relay, "MSG_RLY_PKT", kPunchTimes);
        m->Len = XPT_Proto_Make_RlyPkt(m->Dgram, sizeof m->Dgram, s->Prefix, static_cast<unsigned>(s->SerialNumber),
                                       s->CheckCode, s->bDevice, word);
        return;
    }
    case MSG_RLY_RDY:
        if (!DidMatches(s, body, size) || !IsRelayIp(s, x, from)) return;
        out->Traces.Trace(0x10, "MSG_RLY_RDY, %s-%d-%s\n", s->Prefix, s->SerialNumber, s->CheckCode);
        // The sender's actual address and port become RemoteAddr, not the ones stored in RLYAddr
        // or RelayTo.
        Ready(s, from, 1, now);
        return;
    case MSG_DEV_LGN_ACK: {
        signed char r = 0;
        if (!device || !fromServer || XPT_Proto_Read_Result(body, n, &r) != XPT_READ_OK) return;
        out->Traces.Trace(0x10, "MSG_DEV_LGN_ACK, Result=%d \n", r);
        OnLoginResult(s, r, out);
        return;
    }
    case MSG_DEV_LGN_ACK_CRC: {
        if (!device || !fromServer) return;
        unsigned char plain[XPT_MAX_RECV_SIZE];
        int got = (key && *key && n >= 4)
                      ? XPT_CRCDec(reinterpret_cast<const unsigned char*>(body), n, plain, sizeof plain, key)
                      : -1;
        // Covers a missing key, a body under 4 bytes and a failed decryption alike, and guarantees
        // that plain[0] exists.
        if (got < 1) {
            TraceAddr(out, 0x10, "CRC Error!! MSG_DEV_LGN_ACK_CRC, WanAddr= %s:%d \n", from);
            return;
        }
        signed char r = static_cast<signed char>(plain[0]);
        out->Traces.Trace(0x10, "MSG_DEV_LGN_ACK_CRC, Result=%d \n", r);
        OnLoginResult(s, r, out);
        return;
    }
    case MSG_SDEV_RUN:
        if (!device || !fromServer) return;
        out->Traces.Trace(0x10, "MSG_SDEV_RUN\n");
        if (x->SharingEnabled) out->StartSuperDevice = true;
        return;
    default: return;
    }
}

// ---- schedule -----------------------------------------------------------------------

int XptP2PPhaseStart(char lanSearch) {
    // Bit 0 asks for a LAN search, which takes the negative cycles: in single steps, broadcasts
    // fall on -14, -12 and so on to -2, seven in all.
    return (lanSearch & 1) ? -14 : 0;
}

int XptP2PPhaseEnd(char lanSearch) {
    // Bits 1 to 4 hold the length; the mask also drops the sign bits of a negative char. For
    // example 0x05 gives 2 and an end of 20, 0x1E gives 15 and an end of 0, and 0x01 gives 0 and
    // the default 45.
    int n = (static_cast<int>(lanSearch) >> 1) & 15;
    if (n == 0) return 45;
    if (n == 15) return 0;
    return 10 * n;
}

XptP2PCycle XptP2PCycleOf(int c, bool lanSearch) {
    XptP2PCycle r{false, false};
    r.Broadcast = lanSearch && c < 0 && c % 2 == 0;
    // Requests fall on 0, 5, 10 and so on in single steps; in double steps from 0 only multiples
    // of 10 are hit.
    r.P2PReq = c >= 0 && c % 5 == 0;
    return r;
}

bool XptP2PPhaseLeave(bool ready, int8_t p2pResult) {
    // A -2 does not end the phase, because another server's answer may still replace it; 0 does
    // not either, as the punch has yet to succeed.
    return ready || p2pResult == -1 || p2pResult == -3;
}

int XptP2PCycleStep(int8_t p2pResult) {
    // Once a server answered 0 or -2 the counter runs twice as fast, so the rest of the phase
    // takes about half as many cycles.
    return (p2pResult == 0 || p2pResult == -2) ? 2 : 1;
}

XptRelayStep XptRelayStepOf(int* c, uint8_t* state, uint8_t* remembered) {
    XptRelayStep r{XPT_RLY_NOTHING, true};
    // The state is looked at only when the counter is a multiple of 3; the calls between just
    // count down and leave remembered alone.
    if (*c % 3 != 0) {
        --*c;
        return r;
    }
    // Remembered receives this entry value even when the state is stepped back. Say c is 9 with
    // state and remembered both 252: the state becomes 251, c stays 9 and Sleep is false; the next
    // call sends the list request and leaves c at 8.
    const uint8_t st = *state;
    switch (st) {
    case 251:
        r.Action = XPT_RLY_SEND_LIST_REQ;
        --*c;
        break;
    case 252:
    case 255:
        if (*remembered == st) {
            *state = static_cast<uint8_t>(st - 1);  // step back and act at once
            r.Sleep = false;
        } else {
            --*c;
        }
        break;
    case 253:
        // The datagram handler already sent MSG_RLY_PORT on entering 253, so the first look only
        // remembers the state and a repeat goes out from the second on. State 254 treats
        // MSG_RLY_REQ the same way.
        if (*remembered == 253) r.Action = XPT_RLY_SEND_PORT;
        --*c;
        break;
    case 254:
        if (*remembered == 254) r.Action = XPT_RLY_SEND_REQ;
        --*c;
        break;
    default: --*c; break;
    }
    *remembered = st;
    return r;
}

int XptConnectResult(int8_t p2pResult, bool ready, bool broken, int handle) {
    // Refusals outrank a ready session, and ready outranks a break by the caller. Results 1 and 0
    // fall through, so 0 with neither flag set ends as a time-out.
    if (p2pResult == -3) return XPT_ERR_INVALID_PREFIX;
    if (p2pResult == -2) return XPT_ERR_DEVICE_NOT_ONLINE;
    if (p2pResult == -1) return XPT_ERR_INVALID_ID;
    if (ready) return handle;
    if (broken) return XPT_ERR_USER_CONNECT_BREAK;
    return XPT_ERR_TIMEOUT;
}

int XptListenResult(int8_t loginResult, bool ready, bool broken, int handle) {
    if (loginResult == -3) return XPT_ERR_INVALID_PREFIX;
    // The order is that of XptConnectResult, but -2 from a login means an outdated ID, not an
    // offline device.
    if (loginResult == -2) return XPT_ERR_ID_OUT_OF_DATE;
    if (loginResult == -1) return XPT_ERR_INVALID_ID;
    if (ready) return handle;
    if (broken) return XPT_ERR_USER_LISTEN_BREAK;
    return XPT_ERR_TIMEOUT;
}
