// The session table: 64 slots, each one peer-to-peer session with eight
// reliable ordered byte channels, and the hooks connection set-up uses.
// Internal to the transport (tests and fixtures may include it).
//
// The channel logic is a pure core: the send cycle and the receive step work
// on a slot under its session lock, take the time as an argument and put what
// is to be sent into an outbox; the two data threads only read the clock,
// receive, take the lock for one step and send. Each thread sleeps until
// something is due for it: the receive thread until a datagram comes, a
// time-out step or an acknowledgement is due; the send thread until data is
// written, blocks are to go again, the next MSG_ALIVE or a close is due.
//
// Locks: TheLock guards the table (which slots are free, what a connect sets
// up); each slot's session lock (XptSync) guards its channels (lists,
// buffers, indices, window, acknowledgements, the closing flags and the send
// schedule). Order: TheLock, then a session lock; a session lock is held for
// one step and never while waiting for the network or sending. Clearing a
// slot takes both. Slots belong to the table; the data threads of a slot are
// joined by its close before the slot is cleared. Readers, the send thread
// and a waiting close sleep on conditions of the session lock.
#pragma once

#include <pthread.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "xpt_internal.h"

constexpr int XPT_MAX_SESSION = 64;
constexpr int XPT_CHANNELS = 8;
constexpr int XPT_BLOCK_SIZE = 1024;       // payload bytes per block at most
constexpr int XPT_ACK_SLOTS = 82;          // pending acknowledgements per channel
constexpr int XPT_ACK_AT_ONCE = 78;        // above this many, acknowledge at once
constexpr unsigned XPT_ADMIT_LIMIT = 256;  // blocks in ToSend + Sent of a channel
constexpr unsigned XPT_WINDOW_EXTRA = 10;  // unacknowledged blocks = window + 10
constexpr unsigned XPT_WINDOW_MAX = 100;
constexpr unsigned XPT_RECV_LIST_LIMIT = 131072;  // bytes waiting for the reader
constexpr unsigned XPT_INDEX_MODULUS = 0x10000;
// Blocks a channel may hold written and not yet acknowledged: the block
// lists keep their indices within a third of the index space.
constexpr unsigned XPT_MAX_PENDING_BLOCKS = XPT_INDEX_MODULUS / 3;

// A value one thread writes while another reads it without the lock (loop
// flags, results the connect loop polls, the socket a check reads). Plain
// bytes underneath, so a slot is still cleared with memset.
template <typename T>
struct XptShared {
    T v;
    T load() const { return __atomic_load_n(&v, __ATOMIC_ACQUIRE); }
    void store(T x) { __atomic_store_n(&v, x, __ATOMIC_RELEASE); }
    operator T() const { return load(); }
    XptShared& operator=(T x) {
        store(x);
        return *this;
    }
};

// One session slot. All zero when cleared, except P2PReqResult and
// LoginResult (1). Skt: -1 free, -2 reserved by a connect.
struct st_XPT_SessionSlot {
    XptShared<int> Skt;
    struct sockaddr_in RemoteAddr;      // the peer, or the relay in relay mode
    struct sockaddr_in MyLocalAddr;     // own LAN address and bound port
    struct sockaddr_in MyWanAddr;       // own public address as a server saw it
    XptShared<uint32_t> ConnectTime;    // seconds since the epoch, when ready
    char DID[XPT_DID_TEXT];             // "%s-%06d-%s"
    uint8_t bDevice;                    // 0 client, 1 device
    XptShared<uint8_t> ConnectionMode;  // 0 P2P, 1 relay
    XptShared<uint8_t> bExit_recv_proto;
    XptShared<uint8_t> bExit_DRW;
    XptShared<uint8_t> bSessionReady;
    XptShared<uint8_t> bClosedByTimeout;
    XptShared<uint8_t> bClosedByRemote;
    XptShared<uint8_t> bClosedByCall;
    XptShared<uint8_t> bClosedNoMemory;
    pthread_t hthread_recv_proto;  // 0: none
    pthread_t hthread_recv_LanSearch;
    pthread_t hthread_recv_DRW;
    pthread_t hthread_send_DRW;
    struct sockaddr_in P2PAddr;       // the server that answered the relay list request
    struct sockaddr_in RLYAddr;       // the relay chosen, with the granted port
    XptShared<int8_t> P2PReqResult;   // 1 no answer yet, 0, -1, -2, -3
    XptShared<int8_t> LoginResult;    // device login result, 1 when cleared
    XptShared<uint8_t> RLYReqResult;  // 251..255 during the relay phase, 1 ready
    char Prefix[XPT_DID_FIELD];
    char CheckCode[XPT_DID_FIELD];
    int SerialNumber;
    uint32_t RelayMagicWord;
    // Per channel (all under the session lock):
    the_SLL LL_Write[XPT_CHANNELS];   // cut from written bytes, not yet admitted
    the_SLL LL_ToSend[XPT_CHANNELS];  // admitted, waiting to go out (first time or again)
    the_SLL LL_Sent[XPT_CHANNELS];    // sent, not yet acknowledged
    the_SLL LL_Recv[XPT_CHANNELS];    // received, not yet read
    uint16_t WriteIndex[XPT_CHANNELS];
    uint16_t ReadIndex[XPT_CHANNELS];
    char WriteBuf[XPT_CHANNELS][XPT_BLOCK_SIZE];
    char ReadBuf[XPT_CHANNELS][XPT_BLOCK_SIZE];
    uint16_t WriteBufSize[XPT_CHANNELS];
    uint16_t ReadBufPos[XPT_CHANNELS];
    uint16_t ReadBufSize[XPT_CHANNELS];
    uint16_t AckIndex[XPT_CHANNELS][XPT_ACK_SLOTS];
    uint16_t AckCount[XPT_CHANNELS];
    uint16_t SlidWindowSize[XPT_CHANNELS];
    // While a close by call waits for its data: the tick the wait began or an
    // acknowledgement last took blocks off (set by the send cycle).
    uint8_t bCloseWaiting;
    uint32_t CloseWaitTick;
    // The send schedule (ticks of getTickCount): whether a cycle ran yet, when
    // the last one ran, when the next MSG_ALIVE is due, and while the send
    // thread sleeps, until when.
    uint8_t bSendStarted;
    uint32_t LastCycleTick;
    uint32_t NextAliveTick;
    uint8_t bSendSleeping;
    uint32_t SendWakeTick;
    // When the staging buffer took its first bytes, and when the first
    // pending acknowledgement came, per channel.
    uint32_t WriteBufTick[XPT_CHANNELS];
    uint32_t AckTick[XPT_CHANNELS];
    // While a reader waits on a channel: the bytes it still wants (0: no
    // reader waits). The receive step wakes it once that many are ready.
    uint32_t ReadWant[XPT_CHANNELS];
};

// What the threads of a slot wait on, beside the slot (a slot is cleared with
// memset). Lock guards the slot's channels as said above.
struct XptSessionSync {
    std::mutex Lock;
    std::condition_variable SendWake;                // the send thread
    std::condition_variable ReadWake[XPT_CHANNELS];  // one reader per channel
    std::condition_variable Changed;                 // a close waiting for its data
    uint32_t Generation = 0;                         // bumped when the slot is cleared
};
// The sync of a handle 0..63.
XptSessionSync& XptSync(int handle);

// The session table; the index is the session handle. Guarded by TheLock.
extern st_XPT_SessionSlot gSession[XPT_MAX_SESSION];
// The handle the last reservation took; the next search starts behind it.
extern int gLastHandle;

// ---- table -----------------------------------------------------------------------

// Every slot cleared and free (initialisation).
void XptInitSessionTable();
// Clears one slot: every field zero, P2PReqResult and LoginResult 1, the
// block lists empty (held blocks are released). The caller holds TheLock and
// the slot's session lock, or owns the slot.
void XptClearSlot(st_XPT_SessionSlot* s);
// Under TheLock and the session lock: clears the slot and marks it free.
void XptReleaseSlot(int handle);
// Under TheLock: takes the first free slot behind gLastHandle (round robin),
// clears it and marks it reserved (Skt -2). The handle, or -17.
int XptReserveSlot();
// The slot of a handle, or nullptr outside 0..63.
st_XPT_SessionSlot* XptSlot(int handle);

// The session becomes ready for data (end of a successful connect or
// listen): under its locks clears bExit_DRW, empties and
// initialises the block lists, then starts the data receive and send threads.
// 0, or -22 when a thread cannot be started (both stopped again; the slot and
// its socket stay for the caller to release).
int XptStartSessionThreads(int handle);

// Traces the session's fields (mask 0x20).
void XPT___Dump_Session_Info(int handle);

// ---- data path (caller holds the session lock) -------------------------------------

class XptOutbox;

// Appends one block of len bytes with the channel's next index to LL_Write:
// len, or -1 when it cannot be allocated.
int XPT_Write_Block(int handle, unsigned char channel, char* buf, int len);
int XptSlotWriteBlock(st_XPT_SessionSlot* s, unsigned channel, const char* buf, int len);
// Queues len bytes (len >= 1) on the channel: len; -20 when a block cannot be
// allocated (the session is then closed); -5 when the channel would hold more
// than XPT_MAX_PENDING_BLOCKS blocks (nothing queued).
int XptSlotWrite(st_XPT_SessionSlot* s, unsigned channel, const char* buf, int len);
// XptSlotWrite at time now: a staging buffer that takes its first bytes
// notes when, so that they go out XPT_GATHER_MS later at the latest.
int XptSlotWriteAt(st_XPT_SessionSlot* s, unsigned channel, const char* buf, int len, unsigned now);
// How long a session goes on without a sign of the peer: seven keep-alives,
// a second apart, unanswered. A close by call gives up waiting for its data
// when no acknowledgement came for as long.
constexpr unsigned XPT_SESSION_TIMEOUT_MS = 6000;

// The send schedule. MSG_ALIVE goes out with the first cycle and then every
// XPT_ALIVE_PERIOD_MS. A channel with blocks to send and room in its window
// is sent at once; one whose window is full gets the first block of a cycle
// no oftener than every XPT_SEND_PERIOD_MS. Bytes short of a block gather for
// XPT_GATHER_MS, and acknowledgements for XPT_ACK_DELAY_MS at most (those of
// blocks that came in order go as soon as the socket is drained, see
// XptSlotAckInOrder).
constexpr unsigned XPT_ALIVE_PERIOD_MS = 1000;
constexpr unsigned XPT_SEND_PERIOD_MS = 10;
constexpr unsigned XPT_GATHER_MS = 2;
constexpr unsigned XPT_ACK_DELAY_MS = 10;

// Whether tick a comes before tick b (the clock wraps).
inline bool XptBefore(unsigned a, unsigned b) {
    return static_cast<int32_t>(a - b) < 0;
}

// One cycle of the send thread at time now (getTickCount): MSG_ALIVE when
// due, then each channel: cut the staging buffer, admit, send one run of
// consecutive blocks within the window, acknowledge. Datagrams and trace
// lines go to out. When a close by call has waited XPT_SESSION_TIMEOUT_MS
// without any acknowledgement, the session ends as a forced close would end it.
void XptSlotSendCycle(st_XPT_SessionSlot* s, unsigned now, XptOutbox* out);
// When the next send cycle is due (a tick at or before now: at once).
unsigned XptSlotSendDue(const st_XPT_SessionSlot* s, unsigned now);
// Whether the sleeping send thread must be woken because a cycle became due
// before the time it sleeps until.
bool XptSlotSendWakeNeeded(const st_XPT_SessionSlot* s, unsigned now);
// One MSG_DRW_ACK for each channel with pending acknowledgements.
void XptSlotSendAcks(st_XPT_SessionSlot* s, XptOutbox* out);
// What the receive thread does once it has taken every datagram waiting:
// one MSG_DRW_ACK for each channel whose blocks so far came in order (none
// missing before the newest). A channel with a gap keeps its pending
// acknowledgements for XPT_ACK_DELAY_MS, so that a block that is only late
// is not taken for lost by the peer.
void XptSlotAckInOrder(st_XPT_SessionSlot* s, XptOutbox* out);

// The receive time-out step: one for each XPT_RECV_WAIT_MS without a
// datagram; every 25th of them sends MSG_ALIVE.
constexpr unsigned XPT_RECV_WAIT_MS = 40;
// The receive result the data receive thread passes for a datagram that
// came from another address than the peer's.
constexpr int XPT_RECV_NOT_PEER = -100;

// The receive thread's own counters.
struct XptRecvState {
    uint16_t TimeOut;   // receive time-outs since the last data datagram
    uint16_t Alive;     // MSG_ALIVE sent without an answer
    unsigned LastTick;  // the time of the last time-out or sign of the peer
};
// Readers to wake after a receive step: bit c for channel c.
constexpr unsigned XPT_WAKE_ALL = (1u << XPT_CHANNELS) - 1;
// One receive result of the data receive thread at time now (getTickCount):
// r is XPT_Proto_Recv_ALL's result; for 0, type, body and size describe a
// datagram from the peer. The readers that should look again: the channel
// whose waiting reader now finds the bytes it wants (XptSlotReadReady), or
// all of them when the session ended.
unsigned XptSlotOnReceive(st_XPT_SessionSlot* s, XptRecvState* st, unsigned now, int r, unsigned char type,
                          const char* body, unsigned size, XptOutbox* out);
// How long the receive thread may wait at now for a datagram: until the next
// time-out step that sends or ends something, or until pending
// acknowledgements are due (0: something is due now).
unsigned XptSlotRecvWait(const st_XPT_SessionSlot* s, const XptRecvState* st, unsigned now);
// What came due at now while no datagram arrived: the time-out steps of the
// silence so far (the ones the receive thread did not wake for included),
// then the pending acknowledgements once due. The readers to wake.
unsigned XptSlotOnQuiet(st_XPT_SessionSlot* s, XptRecvState* st, unsigned now, XptOutbox* out);
// A waiting reader is woken once the blocks it can take in order hold the
// bytes it wants, or this many when it wants more: the receive list takes
// at most XPT_RECV_LIST_LIMIT bytes beyond the next block.
constexpr unsigned XPT_READ_WAKE_CAP = XPT_RECV_LIST_LIMIT / 2;
// Whether the blocks of LL_Recv that follow ReadIndex without a gap hold
// want bytes (or XPT_READ_WAKE_CAP when want is more).
bool XptSlotReadReady(const st_XPT_SessionSlot* s, unsigned channel, unsigned want);
// Reader step: when the head of LL_Recv is the next block, moves it into
// ReadBuf and copies up to want bytes to dst; the bytes copied, 0 when the
// next block is not there.
int XptSlotTakeBlock(st_XPT_SessionSlot* s, unsigned channel, char* dst, int want);
// Wakes the readers of the channels in mask (bit c for channel c) waiting on
// a session (call with or without the session lock).
void XptWakeReaders(int handle, unsigned mask = XPT_WAKE_ALL);

// Releases every block of every channel and re-initialises the lists.
void XptSlotResetLists(st_XPT_SessionSlot* s);
// The closing result of a slot's flags in the order -14, -20, -13, -12, or 0.
int XptSlotClosedCode(const st_XPT_SessionSlot* s);

// ---- data threads -----------------------------------------------------------------

void* XPT_thread_recv_DRW(void* handle);
void* XPT_thread_send_DRW(void* handle);
