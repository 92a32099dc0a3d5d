// Connection set-up: what a received datagram means while a session is
// being set up (client or device), the schedule of the connect's P2P and
// relay phases, and the results of connect and listen. All pure: they work
// on a slot and its set-up record under TheLock and never touch a socket;
// the threads send what they decide.
#pragma once

#include <cstdint>
#include <vector>

#include "xpt_session.h"
#include "xptoutbox.h"

constexpr int XPT_MAX_PUNCH_PEERS = 8;

// What set-up knows beyond the slot: whom it may believe. One per slot,
// guarded by TheLock.
struct XptSetupExtra {
    // Fixed while the set-up thread runs.
    struct sockaddr_in Servers[3];  // this connect's (or listen's) servers
    unsigned short BoundPort;       // the session socket's own port
    char LanText[16];               // own LAN address text at the start
    bool SharingEnabled;            // bandwidth sharing allowed (device)
    // Changed by set-up.
    struct sockaddr_in Relays[XPT_MAX_LIST_ADDRS];  // listed by MSG_LIST_REQ_ACK
    int RelayCount;
    struct sockaddr_in RelayTo[4];  // relays a server named in MSG_RLY_TO
    int RelayToCount;
    struct sockaddr_in PunchPeers[XPT_MAX_PUNCH_PEERS];  // PUNCH_PKT exchanged with
    int PunchCount;
    // A first MSG_PUNCH_PKT from an unknown LAN peer is taken: the client
    // broadcast a LAN search, or the device answered one.
    bool AcceptLanPeer;
    // Connect in progress and its own break (a break of this connect only).
    bool Connecting;
    bool BreakConnect;
};

// The set-up record of every slot.
extern XptSetupExtra gSetupExtra[XPT_MAX_SESSION];

// One datagram to send, once or several times 10 ms apart.
struct XptSetupSend {
    struct sockaddr_in To;
    char Dgram[64];
    int Len;
    const char* Name;
    unsigned Times;          // 1, or 4 for "then three more, each after 10 ms"
    unsigned DelayBeforeMs;  // a pause before the first sending
};

struct XptSetupOut {
    std::vector<XptSetupSend> Sends;
    XptOutbox Traces;               // trace lines only
    bool LoginSucceeded = false;    // the device login was accepted
    bool StartSuperDevice = false;  // the server asked this device to relay
    void Clear() {
        Sends.clear();
        Traces.Clear();
        LoginSucceeded = StartSuperDevice = false;
    }
};

// The login key of the device side (empty: the device does not log in).
// A copy into key (cap bytes, terminated); false when none is set.
bool XptGetLoginKey(char* key, int cap);

// One datagram received by the set-up thread. s and x are the session's slot
// and set-up record (TheLock held); now is seconds since the epoch; key is
// the login key ("" when none).
void XptSetupOnDatagram(st_XPT_SessionSlot* s, XptSetupExtra* x, const struct sockaddr_in& from, unsigned char type,
                        const char* body, unsigned size, uint32_t now, const char* key, XptSetupOut* out);

// True when from is one of the servers (by IP address).
bool XptIsServer(const XptSetupExtra* x, const struct sockaddr_in& from);
// Remembers an address PUNCH_PKT was exchanged with.
void XptAddPunchPeer(XptSetupExtra* x, const struct sockaddr_in& a);

// ---- the connect's schedule ------------------------------------------------------

// First cycle of the P2P phase: -14 with the LAN search on (bit 0), else 0.
int XptP2PPhaseStart(char lanSearch);
// Its end: bits 1..4 give 0 -> 45 cycles, 15 -> 0, n -> 10 * n.
int XptP2PPhaseEnd(char lanSearch);
struct XptP2PCycle {
    bool Broadcast;  // MSG_LAN_SEARCH to port 32108
    bool P2PReq;     // MSG_P2P_REQ to each server
};
XptP2PCycle XptP2PCycleOf(int c, bool lanSearch);
// True when the P2P phase ends after this cycle's sends.
bool XptP2PPhaseLeave(bool ready, int8_t p2pResult);
// How far the cycle counter moves: 2 once a server accepted or reported the
// device offline, else 1.
int XptP2PCycleStep(int8_t p2pResult);

enum XptRelayAction { XPT_RLY_NOTHING, XPT_RLY_SEND_LIST_REQ, XPT_RLY_SEND_PORT, XPT_RLY_SEND_REQ };
struct XptRelayStep {
    XptRelayAction Action;
    bool Sleep;  // 100 ms before the next step
};
// One step of the relay phase with counter *c, relay state *state (the
// slot's RLYReqResult) and the state remembered at the last check.
XptRelayStep XptRelayStepOf(int* c, uint8_t* state, uint8_t* remembered);

// The result of a connect after its phases, handle when ready.
int XptConnectResult(int8_t p2pResult, bool ready, bool broken, int handle);
// The result of a listen after its login loop, handle when ready.
int XptListenResult(int8_t loginResult, bool ready, bool broken, int handle);

// ---- shared by connect and listen ---------------------------------------------------

extern std::atomic<unsigned char> gFlagUserBreakConnect;
extern std::atomic<time_t> gLastSuccessLoginTime;

// The set-up receive thread of one session (argument: the handle).
void* XPT_thread_recv_Proto(void* handle);
// Sends the decided datagrams over skt (without TheLock) and writes the
// traces.
void XptSetupFlush(int skt, XptSetupOut* out);
// Checks the DID parts, takes a slot and writes the DID into it (and, for a
// connect, marks it connecting): the handle, or -4, -17.
int XptTakeSlotFor(const char* prefix, int serial, const char* checkCode, bool connecting);
// A set-up that failed: closes skt (when >= 0), frees the slot; returns code.
int XptSetupFail(int handle, int skt, int code);
// Family IPv4, the port (host order) and the address of a dotted text.
void XptSetAddrFromText(struct sockaddr_in* a, unsigned short port, const char* text);
// Clears the set-up record of a slot (TheLock held).
void XptClearSetupExtra(int handle);

// The super device: starts the relay thread for this DID when sharing is on
// and it is idle; stops and joins it.
void XptSDevStart(const char* prefix, int serial, const char* checkCode);
void XptSDevStop();
void* XPT_thread_SuperDevice(void*);
// Where the relay sends a datagram from: 1 to the device (it came from the
// client), 2 to the client (it came from the device), 0 nowhere.
int XptSDevRoute(const struct sockaddr_in& from, const struct sockaddr_in& client, const struct sockaddr_in& device);
// 1 when body is a 28-byte MSG_RLY_PKT body with this magic word (role and
// DID out), else 0.
int XptSDevPairPkt(unsigned magicWord, const char* body, unsigned size, unsigned char* role, char prefix[XPT_DID_FIELD],
                   unsigned* serial, char checkCode[XPT_DID_FIELD]);

// The device side's LAN search listener of a listening session.
void* XPT_thread_recv_LanSearch(void* handle);
// Deciphers with the login key; -1 on failure or when no key is set.
int CRCDec(unsigned char* in, int inLen, unsigned char* out, int outLen);
