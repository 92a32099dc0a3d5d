// The session table and the session interface: write, read, buffer state,
// session information and close, with their exported names.
#include "xpt_session.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "xptoutbox.h"

// Keeps all sessions in a fixed table whose index is the handle, and moves callers' data in and
// out of it. A slot's Skt also tells its state: -1 is free, -2 is reserved while a connection is
// being set up, and 0 or more is open. Writers queue data and wake the send thread; readers take
// blocks in index order and sleep on their channel's condition. Closing sets a flag, waits for
// queued data, stops the two data threads and only then frees the slot. Where both locks are
// needed, TheLock is taken before the session lock.
st_XPT_SessionSlot gSession[XPT_MAX_SESSION];
// The handle reserved last, guarded by TheLock; the next search starts just after it.
int gLastHandle;

// XPT_Check fills this record for its caller, so a moved field or added padding must stop the
// build rather than shift what the caller reads.
static_assert(sizeof(st_Zorvex_Session) == 84, "session record");
static_assert(offsetof(st_Zorvex_Session, RemoteAddr) == 4 && offsetof(st_Zorvex_Session, MyLocalAddr) == 20 &&
                  offsetof(st_Zorvex_Session, MyWanAddr) == 36 && offsetof(st_Zorvex_Session, ConnectTime) == 52 &&
                  offsetof(st_Zorvex_Session, DID) == 56 && offsetof(st_Zorvex_Session, bDevice) == 80 &&
                  offsetof(st_Zorvex_Session, ConnectionMode) == 81,
              "session record");
static_assert(sizeof(struct sockaddr_in) == 16, "IPv4 socket address");
// The shared wrapper may add no bytes, or wrapping a field would move the ones behind it.
static_assert(sizeof(XptShared<uint8_t>) == 1 && sizeof(XptShared<int>) == sizeof(int), "shared fields");

namespace {

// Per slot: its session lock and conditions. Readers wait on one condition
// per channel and are woken when the block they wait for arrives or the
// session ends: a block of one channel wakes no other reader. The generation
// is bumped whenever the slot is cleared: a read that waited across a close
// must not go on reading the next session that takes the slot.
// Never destroyed: a link's threads may still wait on them while the process exits.
XptSessionSync* const gSync = new XptSessionSync[XPT_MAX_SESSION];

// One close at a time per slot, so two closers never join the same threads
// or close the same socket.
std::mutex gCloseLock[XPT_MAX_SESSION];

// Under the session lock: the open slot of a handle, or nullptr.
st_XPT_SessionSlot* OpenSlot(int handle) {
    // Free (-1) and merely reserved (-2) slots are both refused here.
    st_XPT_SessionSlot* s = XptSlot(handle);
    return (s && s->Skt.load() >= 0) ? s : nullptr;
}

// The closing flags' result for the calls that report them plainly.
int ClosedCode(const st_XPT_SessionSlot* s) {
    return XptSlotClosedCode(s);
}

// ReadBufPos counts the bytes already handed out, so an empty buffer (0 of 0) also counts as
// taken.
bool ReadBufTaken(const st_XPT_SessionSlot* s, unsigned c) {
    return s->ReadBufPos[c] >= s->ReadBufSize[c];
}

// The peer closed or went silent and nothing is left to read.
bool Drained(const st_XPT_SessionSlot* s, unsigned c) {
    // A block that arrived ahead of a gap also sits in the receive list and keeps this false.
    return s->LL_Recv[c].pHead == nullptr && ReadBufTaken(s, c);
}

// Cuts to whole seconds: 1.9 s counts as 1.
unsigned ElapsedSeconds(std::chrono::steady_clock::time_point since) {
    return static_cast<unsigned>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - since).count());
}

}  // namespace

// ---- table ------------------------------------------------------------------------

void XptWakeReaders(int handle, unsigned mask) {
    // Bit c of the mask stands for channel c, so 0x3 wakes the readers of channels 0 and 1.
    if (handle < 0 || handle >= XPT_MAX_SESSION) return;
    for (int c = 0; c < XPT_CHANNELS; ++c) {
        if (mask & (1u << c)) gSync[handle].ReadWake[c].notify_all();
    }
}

// Does no range check; the handle must already have passed XptSlot or an equal test.
XptSessionSync& XptSync(int handle) {
    return gSync[handle];
}

// Checks the range only: a non-null result says nothing about the slot being open, which needs the
// session lock and OpenSlot.
st_XPT_SessionSlot* XptSlot(int handle) {
    if (handle < 0 || handle >= XPT_MAX_SESSION) return nullptr;
    return &gSession[handle];
}

// XptClearSlot calls this right after zeroing the slot, so sll_DeInit has to accept a zero-filled
// list.
void XptSlotResetLists(st_XPT_SessionSlot* s) {
    for (int c = 0; c < XPT_CHANNELS; ++c) {
        the_SLL* lists[4] = {&s->LL_Write[c], &s->LL_ToSend[c], &s->LL_Sent[c], &s->LL_Recv[c]};
        for (the_SLL* l : lists) {
            sll_DeInit(l);
            sll_Init(l, XPT_INDEX_MODULUS);
        }
    }
}

// Call with the slot's session lock held, as waiting readers compare Generation under it. The
// range test lets a slot outside the table be cleared too; that one has no generation to bump.
void XptClearSlot(st_XPT_SessionSlot* s) {
    if (s >= gSession && s < gSession + XPT_MAX_SESSION) ++gSync[s - gSession].Generation;
    for (int c = 0; c < XPT_CHANNELS; ++c) {
        // The lists are emptied first, because the memset below wipes their head pointers.
        sll_DeInit(&s->LL_Write[c]);
        sll_DeInit(&s->LL_ToSend[c]);
        sll_DeInit(&s->LL_Sent[c]);
        sll_DeInit(&s->LL_Recv[c]);
    }
    // This leaves Skt at 0, which OpenSlot would take for an open socket. The caller must set it
    // to -1 or -2 before letting go of the lock.
    std::memset(static_cast<void*>(s), 0, sizeof *s);
    s->P2PReqResult = 1;
    s->LoginResult = 1;
    XptSlotResetLists(s);
}

void XptInitSessionTable() {
    std::lock_guard<std::mutex> g(TheLock);
    for (int h = 0; h < XPT_MAX_SESSION; ++h) {
        std::lock_guard<std::mutex> l(gSync[h].Lock);
        XptClearSlot(&gSession[h]);
        gSession[h].Skt = -1;
    }
}

// Clears the record only: it closes no socket and joins no thread, so those must be dealt with
// beforehand. A handle out of range is ignored.
void XptReleaseSlot(int handle) {
    st_XPT_SessionSlot* s = XptSlot(handle);
    if (!s) return;
    std::lock_guard<std::mutex> g(TheLock);
    std::lock_guard<std::mutex> l(gSync[handle].Lock);
    XptClearSlot(s);
    s->Skt = -1;
}

// The search goes once round the table from the slot after the last one given out, so a handle
// just closed is reused as late as possible. With gLastHandle at 3 it tries 4 first and 3 last.
int XptReserveSlot() {
    std::lock_guard<std::mutex> g(TheLock);
    for (int i = 0; i < XPT_MAX_SESSION; ++i) {
        int h = (gLastHandle + i + 1) % XPT_MAX_SESSION;
        // Skips open and reserved slots alike. TheLock is enough for this test, since freeing and
        // reserving a slot both happen under it.
        if (gSession[h].Skt.load() != -1) continue;
        std::lock_guard<std::mutex> l(gSync[h].Lock);
        XptClearSlot(&gSession[h]);
        // Marks the slot as taken for other reservations while session calls still see it as not
        // open.
        gSession[h].Skt = -2;
        gLastHandle = h;
        return h;
    }
    return XPT_ERR_MAX_SESSION;
}

// Several flags can be set at once and the order decides: a session the peer ended and the caller
// then closed reports the caller's close. 0 means no flag is set.
int XptSlotClosedCode(const st_XPT_SessionSlot* s) {
    if (s->bClosedByCall) return XPT_ERR_SESSION_CLOSED_CALLED;
    if (s->bClosedNoMemory) return XPT_ERR_NO_MEMORY;
    if (s->bClosedByTimeout) return XPT_ERR_SESSION_CLOSED_TIMEOUT;
    if (s->bClosedByRemote) return XPT_ERR_SESSION_CLOSED_REMOTE;
    return 0;
}

// Copies the slot under both locks and prints from the copy, so slow trace output holds up no
// other thread. The raw copy shares its list pointers with the live slot; they must not be
// followed or released through it.
void XPT___Dump_Session_Info(int handle) {
    if (!XptTraceOn(0x20)) return;
    st_XPT_SessionSlot* s = XptSlot(handle);
    if (!s) return;
    st_XPT_SessionSlot copy;
    {
        std::lock_guard<std::mutex> g(TheLock);
        std::lock_guard<std::mutex> l(gSync[handle].Lock);
        std::memcpy(static_cast<void*>(&copy), s, sizeof copy);
    }
    auto addr = [](const char* label, const sockaddr_in& a) {
        // Sixteen bytes hold the longest dotted address, 15 characters, and its terminator.
        char ip[16];
        XPT_DebugTrace(0x20, " %s: %s:%d\n", label, XptAddrText(&a, ip), ntohs(a.sin_port));
    };
    XPT_DebugTrace(0x20, "-------- Dummp Session Handle: %d --------\n", handle);
    XPT_DebugTrace(0x20, " Skt = %d\n", copy.Skt.v);
    addr("RemoteAddr", copy.RemoteAddr);
    addr("MyLocalAddr", copy.MyLocalAddr);
    addr("MyWanAddr", copy.MyWanAddr);
    XPT_DebugTrace(0x20, " ConnectTime: %d sec before\n", int(static_cast<uint32_t>(XptNow()) - copy.ConnectTime.v));
    // The precision keeps the print inside the array when the DID fills it without a terminator.
    XPT_DebugTrace(0x20, " DID: %.*s\n", int(sizeof copy.DID), copy.DID);
    XPT_DebugTrace(0x20, " I am Client or Device: %s\n", copy.bDevice ? "Device" : "Client");
    XPT_DebugTrace(0x20, " Connection Mode: %s\n", copy.ConnectionMode.v == 0 ? "P2P" : "Relay");
    XPT_DebugTrace(0x20, " bExit_recv_proto %d\n", copy.bExit_recv_proto.v);
    XPT_DebugTrace(0x20, " bSessionReady %d\n", copy.bSessionReady.v);
    XPT_DebugTrace(0x20, " hthread_recv_proto %d\n", copy.hthread_recv_proto ? 1 : 0);
    XPT_DebugTrace(0x20, " hthread_recv_LanSearch %d\n", copy.hthread_recv_LanSearch ? 1 : 0);
    addr("P2PAddr", copy.P2PAddr);
    addr("RLYAddr", copy.RLYAddr);
    XPT_DebugTrace(0x20, " P2PReqResult :%d, LoginResult :%d, RLYReqResult = %d\n", copy.P2PReqResult.v,
                   copy.LoginResult.v, copy.RLYReqResult.v);
    XPT_DebugTrace(0x20, "-----End of Dummp Session Handle: %d -----\n", handle);
}

// ---- session interface --------------------------------------------------------------

int XPT_Write_Block(int handle, unsigned char channel, char* buf, int len) {
    // Takes at most one block, and answers every refused argument with a plain -1 instead of the
    // error codes of XPT_Write.
    st_XPT_SessionSlot* s = XptSlot(handle);
    if (!s || channel >= XPT_CHANNELS || !buf || len <= 0 || len > XPT_BLOCK_SIZE) return -1;
    return XptSlotWriteBlock(s, channel, buf, len);
}

int XPT_Write(int handle, unsigned char channel, char* buf, int len) {
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    if (channel >= XPT_CHANNELS || !buf || len <= 0) return XPT_ERR_INVALID_PARAMETER;
    // Must come before gSync is indexed with the handle.
    if (!XptSlot(handle)) return XPT_ERR_INVALID_SESSION;
    XptSessionSync& sync = gSync[handle];
    int r;
    bool wake;
    {
        std::lock_guard<std::mutex> g(sync.Lock);
        st_XPT_SessionSlot* s = OpenSlot(handle);
        if (!s) return XPT_ERR_INVALID_SESSION;
        // Refusing new data once a closing flag is set is what lets the wait in XPT_Close come to
        // an end.
        if (int code = ClosedCode(s)) return code;
        // One clock reading serves both calls, so queueing and the wake decision judge by the same
        // moment.
        const unsigned now = getTickCount();
        r = XptSlotWriteAt(s, channel, buf, len, now);
        wake = XptSlotSendWakeNeeded(s, now);
    }
    // Signalled after the lock is released, so the send thread does not wake just to block on it.
    if (wake) sync.SendWake.notify_one();
    return r;
}

// Gathers up to *len bytes, first from the block partly read earlier, then from the receive list,
// waiting until enough has come, the session ends or time runs out. Data can come along with an
// error such as a time-out, so the caller has to look at *len as well as the result.
int XPT_Read(int handle, unsigned char channel, char* buf, int* len, unsigned int timeoutMs) {
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    if (channel >= XPT_CHANNELS || !buf || !len || *len <= 0) return XPT_ERR_INVALID_PARAMETER;
    if (!XptSlot(handle)) {
        *len = 0;
        return XPT_ERR_INVALID_SESSION;
    }
    XptSessionSync& sync = gSync[handle];
    const int want = *len;
    int got = 0;
    // Not a countdown: the deadline below keeps the time, and a value under 10 marks the time as
    // used up.
    unsigned t = timeoutMs;
    st_XPT_SessionSlot* s = nullptr;
    uint32_t generation = 0;
    std::unique_lock<std::mutex> g(sync.Lock);
    {
        s = OpenSlot(handle);
        generation = sync.Generation;
        int code = s ? 0 : XPT_ERR_INVALID_SESSION;
        // A close by call, lack of memory or a time-out refuses the read even if data is left;
        // after a remote close the remaining data can still be read.
        if (!code && s->bClosedByCall) code = XPT_ERR_SESSION_CLOSED_CALLED;
        if (!code && s->bClosedNoMemory) code = XPT_ERR_NO_MEMORY;
        if (!code && s->bClosedByTimeout) code = XPT_ERR_SESSION_CLOSED_TIMEOUT;
        if (!code && s->bClosedByRemote && Drained(s, channel)) code = XPT_ERR_SESSION_CLOSED_REMOTE;
        if (code) {
            *len = 0;
            return code;
        }
        // What the block in ReadBuf still holds.
        int avail = s->ReadBufSize[channel] - s->ReadBufPos[channel];
        // With 100 bytes in the block, 60 already taken and 30 wanted, 40 are available, 30 are
        // copied and the position moves to 90.
        int n = avail < want ? avail : want;
        if (n > 0) std::memcpy(buf, s->ReadBuf[channel] + s->ReadBufPos[channel], static_cast<size_t>(n));
        s->ReadBufPos[channel] = static_cast<uint16_t>(s->ReadBufPos[channel] + n);
        got = n;
    }
    // The loop runs only from 10 up, so a time-out of 0 still gets one pass and waits up to 10 ms.
    if (got < want && t < 10) t = 10;

    const auto start = std::chrono::steady_clock::now();
    // One deadline for the whole call; blocks that trickle in do not each start a new wait.
    const auto deadline = start + std::chrono::milliseconds(t);
    // The head may carry a later index when a block before it has not arrived; that does not count
    // as ready.
    auto nextWaiting = [&] {
        const the_SLL* recv = &s->LL_Recv[channel];
        return recv->pHead && recv->pHead->Idx == s->ReadIndex[channel];
    };
    // What ends a wait: the rest of what is wanted is ready (or as much as
    // the receive list lets come).
    auto readyEnough = [&] { return XptSlotReadReady(s, channel, static_cast<unsigned>(want - got)); };
    // Whether the read can end without more data.
    auto ended = [&] {
        // Tested before the flags, which belong to another session once the slot has been cleared.
        if (sync.Generation != generation) return true;
        return s->bClosedByCall || s->bClosedNoMemory ||
               ((s->bClosedByTimeout || s->bClosedByRemote) && Drained(s, channel));
    };
    while (t >= 10 && got < want) {
        if (sync.Generation != generation) break;
        got += XptSlotTakeBlock(s, channel, buf + got, want - got);
        if (ended()) break;
        // Wait only while bytes are still wanted and the next block is not
        // there yet: until the receive thread brings it, the session ends or
        // the time runs out.
        if (got < want && !nextWaiting()) {
            if (XptTraceOn(0x80)) {
                // Noted before unlocking, since the list may change while the trace is written. A
                // wake missed in that gap does no harm: the wait tests its condition before
                // sleeping.
                bool empty = s->LL_Recv[channel].pHead == nullptr;
                g.unlock();
                XPT_DebugTrace(0x80,
                               empty ? "Waiting for Data come in. A. Data read=%d, Total to read=%d, timeout=%d\n"
                                     : "Waiting for Data come in. B. Data read=%d, Total to read=%d, timeout=%d\n",
                               got, want, int(t));
                g.lock();
            }
            // Shows how many bytes this reader still lacks while it sleeps.
            s->ReadWant[channel] = static_cast<uint32_t>(want - got);
            // A false result means the deadline passed with the condition still unmet; t = 0 then
            // ends the loop and becomes the time-out result.
            if (!sync.ReadWake[channel].wait_until(g, deadline, [&] { return readyEnough() || ended(); })) t = 0;
            // After a close and reuse this field belongs to the next session and must be left
            // alone.
            if (sync.Generation == generation) s->ReadWant[channel] = 0;
        }
        // A backstop beside the deadline: with 2500 ms the limit is 2 + 1 = 3, so it acts from 4
        // full seconds on.
        if (ElapsedSeconds(start) > timeoutMs / 1000 + 1) {
            g.unlock();
            XPT_DebugTrace(0x80, "Trouble!! sleep time is too long\n");
            g.lock();
            t = 0;
        }
    }
    // Out of time: what arrived in order still goes to the caller.
    if (sync.Generation == generation) {
        while (got < want) {
            const int n = XptSlotTakeBlock(s, channel, buf + got, want - got);
            if (n <= 0) break;
            got += n;
        }
    }
    *len = got;
    // Comes before any look at the flags: they were wiped with the slot, and only the generation
    // still tells that this session was closed.
    if (sync.Generation != generation) return XPT_ERR_SESSION_CLOSED_CALLED;
    if (t < 10) return XPT_ERR_TIMEOUT;
    // The end of the session is reported only when nothing was read. If 40 of 100 bytes arrive
    // before a remote close, this call returns 0 with *len = 40 and the next one reports the
    // close.
    if (s->bClosedByTimeout && got == 0 && Drained(s, channel)) return XPT_ERR_SESSION_CLOSED_TIMEOUT;
    if (s->bClosedByRemote && got == 0 && Drained(s, channel)) return XPT_ERR_SESSION_CLOSED_REMOTE;
    if (s->bClosedByCall) return XPT_ERR_SESSION_CLOSED_CALLED;
    if (s->bClosedNoMemory) return XPT_ERR_NO_MEMORY;
    return 0;
}

// Either size pointer may be null. The write side counts blocks until they leave the sent list, so
// data already on its way is included. The read side also counts blocks waiting behind a gap,
// which a read cannot hand out yet.
int XPT_Check_Buffer(int handle, unsigned char channel, unsigned int* writeSize, unsigned int* readSize) {
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    if (channel >= XPT_CHANNELS) return XPT_ERR_INVALID_PARAMETER;
    if (!XptSlot(handle)) return XPT_ERR_INVALID_SESSION;
    std::lock_guard<std::mutex> g(gSync[handle].Lock);
    st_XPT_SessionSlot* s = OpenSlot(handle);
    if (!s) return XPT_ERR_INVALID_SESSION;
    if (int code = ClosedCode(s)) return code;
    if (writeSize)
        *writeSize = s->LL_Write[channel].TotalSize + s->LL_ToSend[channel].TotalSize + s->LL_Sent[channel].TotalSize;
    if (readSize) *readSize = s->LL_Recv[channel].TotalSize + s->ReadBufSize[channel] - s->ReadBufPos[channel];
    return 0;
}

int XPT_Check(int handle, st_Zorvex_Session* info) {
    XPT_DebugTrace(0x1, "XPT_Check() Enter.\n");
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    if (!info) return XPT_ERR_INVALID_PARAMETER;
    if (!XptSlot(handle)) return XPT_ERR_INVALID_SESSION;
    std::lock_guard<std::mutex> t(TheLock);
    std::lock_guard<std::mutex> g(gSync[handle].Lock);
    st_XPT_SessionSlot* s = OpenSlot(handle);
    if (!s) return XPT_ERR_INVALID_SESSION;
    if (int code = ClosedCode(s)) return code;
    // Zeroed first so that padding bytes in the caller's record are defined too.
    std::memset(info, 0, sizeof *info);
    info->Skt = s->Skt;
    info->RemoteAddr = s->RemoteAddr;
    info->MyLocalAddr = s->MyLocalAddr;
    info->MyWanAddr = s->MyWanAddr;
    std::memcpy(info->DID, s->DID, sizeof info->DID);
    info->bDevice = s->bDevice;
    info->ConnectionMode = s->ConnectionMode;
    // The slot holds the moment of connection, the caller gets the age: connected at 1000 and
    // asked at 1060 gives 60.
    info->ConnectTime = static_cast<uint32_t>(XptNow()) - s->ConnectTime;
    return 0;
}

// Can block for as long as queued data is unacknowledged and the session lives. The close lock is
// held to the end, so a second closer waits and then finds the slot no longer open.
int XPT_Close(int handle) {
    XPT_DebugTrace(0x1, "XPT_Close() Enter.\n");
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    st_XPT_SessionSlot* s = XptSlot(handle);
    if (!s) return XPT_ERR_INVALID_SESSION;
    XptSessionSync& sync = gSync[handle];
    std::lock_guard<std::mutex> closing(gCloseLock[handle]);
    int skt;
    sockaddr_in peer;
    {
        std::lock_guard<std::mutex> g(sync.Lock);
        if (s->Skt.load() < 0) return XPT_ERR_INVALID_SESSION;
        // Set before the wait below, so XPT_Write adds nothing more to what has to drain.
        s->bClosedByCall = 1;
        skt = s->Skt;
        peer = s->RemoteAddr;
    }
    XptWakeReaders(handle);
    sync.SendWake.notify_one();

    XPT_DebugTrace(0x1, "Wait for writen data to be sent ...\n");
    {
        // Woken by the data threads as blocks go out and are acknowledged,
        // and when the session ends (the send cycle gives up after the
        // session time-out without an acknowledgement).
        std::unique_lock<std::mutex> g(sync.Lock);
        // Data can sit in the write buffer or in any of three lists; the sent list empties last.
        // bExit_DRW cuts the wait short, which is how XPT_ForceClose gets a blocked closer moving.
        sync.Changed.wait(g, [&] {
            if (s->bExit_DRW) return true;
            for (int c = 0; c < XPT_CHANNELS; ++c) {
                if (s->WriteBufSize[c] || s->LL_Write[c].pHead || s->LL_ToSend[c].pHead || s->LL_Sent[c].pHead)
                    return false;
            }
            return true;
        });
    }

    // Sent after the wait, so the peer is not told of the close while data is still going out, and
    // before the socket is shut down.
    XPT_Proto_Send_Close(skt, &peer);
    pthread_t recvThread, sendThread;
    {
        std::lock_guard<std::mutex> g(sync.Lock);
        // The exit flag must be set before the joins. The thread ids are taken and zeroed under
        // the lock, so no later close joins them again; 0 stands for no thread.
        s->bExit_DRW = 1;
        recvThread = s->hthread_recv_DRW;
        sendThread = s->hthread_send_DRW;
        s->hthread_recv_DRW = 0;
        s->hthread_send_DRW = 0;
    }
    // The receive thread may be waiting on the socket for up to a second:
    // shutting its receiving down ends the wait.
    shutdown(skt, SHUT_RD);
    sync.SendWake.notify_one();
    XPT_DebugTrace(0x1, "Wait for Send/Recv thread to  exit...\n");
    // Joined without the session lock: a data thread that needs it to finish would otherwise block
    // this join forever.
    if (recvThread) pthread_join(recvThread, nullptr);
    if (sendThread) pthread_join(sendThread, nullptr);

    XPT_DebugTrace(0x1, "Clear data buffers...\n");
    {
        // Both locks, so no reservation sees the slot as free before its lists are reset and its
        // socket closed. The flags stay until the slot is next cleared, so a reader just waking
        // still finds bClosedByCall.
        std::lock_guard<std::mutex> t(TheLock);
        std::lock_guard<std::mutex> g(sync.Lock);
        XptSlotResetLists(s);
        close(skt);
        s->Skt = -1;
    }
    XPT_DebugTrace(0x1, "XPT_Close() Exit.\n");
    return 0;
}

// Closes without waiting for queued data. It does not take the close lock for its flags, since an
// XPT_Close in another thread may hold that lock while it waits for the very flag set here.
int XPT_ForceClose(int handle) {
    XPT_DebugTrace(0x1, "XPT_ForceClose() Enter.\n");
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    st_XPT_SessionSlot* s = XptSlot(handle);
    if (!s) return XPT_ERR_INVALID_SESSION;
    {
        std::lock_guard<std::mutex> g(gSync[handle].Lock);
        if (s->Skt.load() < 0) return XPT_ERR_INVALID_SESSION;
        s->bClosedByCall = 1;
        s->bExit_DRW = 1;
    }
    XptWakeReaders(handle);
    // Releases a closer that is already waiting for data to drain.
    gSync[handle].Changed.notify_all();
    XPT_DebugTrace(0x1, "Call XPT_Close()\n");
    // The result is dropped: if another thread finished the close first, this call finds no open
    // session, and the caller still gets 0.
    XPT_Close(handle);
    return 0;
}

// ---- exported names --------------------------------------------------------------------

int Zorvex_Check(int handle, st_Zorvex_Session* info) {
    return XPT_Check(handle, info);
}
// Waits for queued data to be acknowledged or the session to end, so it should not be called where
// blocking is unwelcome.
int Zorvex_Close(int handle) {
    return XPT_Close(handle);
}
// Gives up data not yet acknowledged, in exchange for not waiting on the peer.
int Zorvex_ForceClose(int handle) {
    return XPT_ForceClose(handle);
}
int Zorvex_Write(int handle, unsigned char channel, char* buf, int len) {
    return XPT_Write(handle, channel, buf, len);
}
// On entry *len is the number of bytes wanted and must be above 0; on return it is the number
// stored. Only the not-initialized and invalid-parameter results leave it as it was.
int Zorvex_Read(int handle, unsigned char channel, char* buf, int* len, unsigned int timeoutMs) {
    return XPT_Read(handle, channel, buf, len, timeoutMs);
}
int Zorvex_Check_Buffer(int handle, unsigned char channel, unsigned int* writeSize, unsigned int* readSize) {
    return XPT_Check_Buffer(handle, channel, writeSize, readSize);
}
