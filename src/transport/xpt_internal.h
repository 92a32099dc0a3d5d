// Shared state and helpers of the transport's own units (not part of the
// library interface; tests and fixtures may include it).
//
// Owners and locks: TheLock guards the session table, the server addresses
// and the detection results (a session's channels have a lock of their own,
// see xpt_session.h); the atomics here are read without it. The lock order is
// written at the top of xpt_api.h: no other transport lock but a session lock
// and the two leaves (trace file, login key) is taken while TheLock is held.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <thread>

#include "xpt_api.h"

// ---- trace ----------------------------------------------------------------

// Trace mask: a line is written only when its mask shares a bit with it.
extern std::atomic<unsigned> DEBUG_LEVEL;

// Sets the trace level and the trace file ("" or nullptr: standard output
// only). Initialisation sets 0 and "./debug.log".
void XPT_SetDebugTrace(unsigned level, const char* logFile);

inline bool XptTraceOn(unsigned mask) {
    return (mask & DEBUG_LEVEL.load(std::memory_order_relaxed)) != 0;
}

// Dotted text of an address in network order, into a 16-byte buffer.
const char* XptAddrText(const struct sockaddr_in* a, char out[16]);

// ---- process-wide state -----------------------------------------------------

// Guards the session table, the interface table during a LAN search and the
// network-detection results.
extern std::mutex TheLock;

extern std::atomic<unsigned char> gFlagInitialized;
// The initialisation server string as given (still scrambled), at most 256
// bytes, not necessarily terminated. Written under TheLock.
extern char gServerString[256];
// The three P2P servers (family IPv4, port 32100); written under TheLock.
extern struct sockaddr_in gP2PServerAddr[3];
// Time (seconds since the epoch) of the last finished network detection.
extern std::atomic<time_t> gLastNetDetectTime;
// The last detection result; written and read under TheLock.
extern st_Zorvex_NetInfo gNetInfo;

// Listen in progress: its time limit in seconds and the break flag.
extern std::atomic<int> gListenTimeOut;
extern std::atomic<unsigned char> gFlagUserBreakListen;

// The super device (bandwidth sharing) record: one relay service thread per
// process.
struct st_XPT_SDevInfo {
    int Skt;
    struct sockaddr_in DeviceAddr;
    struct sockaddr_in ClientAddr;
    struct sockaddr_in WanAddr;
    uint32_t MagicWord;
    char Prefix[8];
    char CheckCode[8];
    int SerialNumber;
    char RelayPrefix[8];
    char RelayCheckCode[8];
    int RelaySerial;
    std::atomic<unsigned char> bEnabled;
    std::thread hThread;
    std::atomic<unsigned char> State;  // 0 idle, 1 logging in, 2 relaying, 3 stopping
};
extern st_XPT_SDevInfo& gSDevInfo;

// Local interface table (16 entries), filled by GetIP for one broadcast.
constexpr int XPT_MAX_IFS = 16;
extern char* gMYIfNames[XPT_MAX_IFS];
extern char* gMYIPNames[XPT_MAX_IFS];
extern in_addr_t gMYIPAddrs[XPT_MAX_IFS];

// ---- helpers ------------------------------------------------------------------

// Seconds since the epoch.
inline time_t XptNow() {
    return std::time(nullptr);
}

// Per-thread random numbers (never shared between threads).
unsigned XptRandom();
// A random UDP port 10000..29999.
inline unsigned short XptRandomPort() {
    return static_cast<unsigned short>(10000 + XptRandom() % 20000);
}

// Splits a decoded server list "name,name,name," into up to three names of at
// most 255 characters; text after the last comma and names beyond the third
// are ignored. Returns the number of names.
int XptSplitServerNames(const char* text, char names[3][256]);

// Creates an IPv4 UDP socket with SO_BROADCAST and binds it to any address
// and the given port (host order), or to random ports 10000..29999 (up to
// 1000 tries) when port is 0. The socket, or -18 (nothing left open).
int XptOpenBoundUdpSocket(unsigned short port, unsigned short* boundPort);

// Sends a built datagram (len < 0: a maker's failure, returned as is) and
// traces it with mask 0x4 (and extraMask): "Send <name> to %s:%d\n", or
// okLead in place of "Send <name> to ", or after a failed send
// "[Failed!!] Send <name> to %s:%d\n". The send's result.
int XptSendBuilt(int skt, const struct sockaddr_in* dst, const char* dgram, int len, const char* name,
                 const char* okLead = nullptr, unsigned extraMask = 0);

// ---- batches of datagrams (socket layer) ----------------------------------------

// Body room of one received datagram, above the largest accepted.
constexpr unsigned XPT_RECV_BODY_SIZE = 1600;

// One received datagram as XPT_Proto_Recv_ALL gives it: r its result; for
// 0, -4 and -5 also type and size; for 0 the body.
struct XptRecvItem {
    int r;
    struct sockaddr_in from;
    unsigned char type;
    unsigned short size;
    char body[XPT_RECV_BODY_SIZE];
};
// Waits up to timeoutMs for a datagram, then takes it and the datagrams
// already queued behind it, up to max, in one call. The number of items, at
// least 1: a time-out or a failed wait is one item with r -1 or -2.
int XptRecvBatch(int skt, unsigned timeoutMs, XptRecvItem* items, int max);

// One datagram to send: its bytes and length.
struct XptSendItem {
    const char* data;
    size_t len;
};
// Sends the datagrams to dst in order, as few system calls as they take; a
// datagram the system refuses is skipped. The empty address 0.0.0.0 and port
// 0 are refused, as SendMessage refuses them. The number sent.
int XptSendBatch(int skt, const struct sockaddr_in* dst, const XptSendItem* items, int n);

// ---- a connect's long steps and its break -----------------------------------------

// The first IPv4 address of name into *out: 0, or -7. Traces nothing and touches no state of the
// transport: a lookup left behind by a broken connect runs it on its own thread to its end.
int XptLookUpIPv4(const char* name, struct in_addr* out);
// Whether the connect of the session handle has been broken (XPT_Connect_Break, or
// XPT_Connect_Break_ByDID of its DID); false for -1, which no break reaches.
bool XptConnectBroken(int handle);
// XPT___ResolveHostName for the connect of the session handle: the lookup runs on a thread of its
// own (the system's lookup cannot be cut short) and the wait for it ends as soon as that connect is
// broken, with -19; the lookup then ends by itself. handle -1: the lookup on the calling thread.
int XptResolveForConnect(int handle, const char* name, struct sockaddr_in* addr);
// XPT__DoNetWorkDetect for the connect of the session handle: its host-name lookups are
// XptResolveForConnect's, and its wait for the servers' answers looks at the break at least every
// 50 ms. A broken connect ends it with -19, nothing published and the detection still due.
// handle -1: XPT__DoNetWorkDetect itself.
int XptNetWorkDetectFor(int handle, st_Zorvex_NetInfo* info, unsigned short udpPort, const char* serverString,
                        struct sockaddr_in* addr1, struct sockaddr_in* addr2, struct sockaddr_in* addr3);

// Scrambling constants, shared with the init-string encoder of the tests.
extern const unsigned char kXptDecodeTable[54];
extern const unsigned char kXptDecodeStart;
