// The two data threads of a session. Each takes the session lock for one
// step of the channel logic, then sends what that step produced and writes
// its trace lines after releasing it. Neither polls: the receive thread
// waits on the socket until a datagram comes or its next time-out step or
// acknowledgement is due; the send thread waits on its condition until a
// cycle is due (see XptSlotSendDue) or another thread wakes it.
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "xpt_session.h"
#include "xptoutbox.h"

namespace {

// Datagrams the receive thread takes under one hold of the lock at most.
constexpr int kRecvBatch = 32;
// A full window on all eight channels, as the kernel counts a datagram's
// memory (about twice its bytes); it doubles what is asked.
constexpr int kSocketBuffer = 2 << 20;

int HandleOf(void* arg) {
    return static_cast<int>(reinterpret_cast<intptr_t>(arg));
}
void* ArgOf(int handle) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(handle));
}

// The socket and the peer's address; both stay as they are while the data
// threads run.
void Endpoint(int handle, int* skt, sockaddr_in* peer) {
    std::lock_guard<std::mutex> g(XptSync(handle).Lock);
    const st_XPT_SessionSlot* s = XptSlot(handle);
    *skt = s->Skt;
    *peer = s->RemoteAddr;
}

}  // namespace

void* XPT_thread_recv_DRW(void* arg) {
    const int handle = HandleOf(arg);
    st_XPT_SessionSlot* s = XptSlot(handle);
    XptSessionSync& sync = XptSync(handle);
    pthread_setname_np(pthread_self(), "xpt-recv");
    XPT_DebugTrace(0x80, "XPT_thread_recv_DRW Running.\n");
    int skt;
    sockaddr_in peer;
    Endpoint(handle, &skt, &peer);
    XptRecvState st{0, 0, getTickCount()};
    XptOutbox out;
    std::vector<XptRecvItem> batch(kRecvBatch);
    unsigned wait = 0;
    {
        std::lock_guard<std::mutex> g(sync.Lock);
        wait = XptSlotRecvWait(s, &st, getTickCount());
    }
    while (!s->bExit_DRW) {
        // One wait, then the datagrams already queued, under one hold of the
        // lock and one reading of the clock. A close shuts the socket's
        // receiving down to end the wait.
        const int n = XptRecvBatch(skt, wait, batch.data(), kRecvBatch);
        const unsigned now = getTickCount();
        unsigned wake = 0;
        bool wakeSender, closing;
        {
            std::lock_guard<std::mutex> g(sync.Lock);
            wake = XptSlotOnQuiet(s, &st, now, &out);
            for (int i = 0; i < n && !s->bExit_DRW; ++i) {
                XptRecvItem& it = batch[static_cast<size_t>(i)];
                if (it.r == XPT_RECV_NOTHING) continue;  // the quiet step counted the time
                // Only the peer (or the relay that carries it) speaks in a session.
                if (it.r != XPT_RECV_FAILED && AddrIsTheSame(&it.from, &peer) != 0) it.r = XPT_RECV_NOT_PEER;
                wake |= XptSlotOnReceive(s, &st, now, it.r, it.type, it.body, it.size, &out);
            }
            // Nothing more waiting: blocks that came in order are acknowledged now rather than
            // on a wake of their own.
            if (n < kRecvBatch && !s->bExit_DRW) XptSlotAckInOrder(s, &out);
            wakeSender = s->bExit_DRW || XptSlotSendWakeNeeded(s, now);
            closing = s->bClosedByCall || s->bExit_DRW;
            wait = XptSlotRecvWait(s, &st, now);
        }
        if (wake) XptWakeReaders(handle, wake);
        if (wakeSender) sync.SendWake.notify_one();
        if (closing) sync.Changed.notify_all();
        out.Flush(skt, &peer);
    }
    XPT_DebugTrace(0x80, "XPT_thread_recv_DRW Exit.\n");
    return nullptr;
}

void* XPT_thread_send_DRW(void* arg) {
    const int handle = HandleOf(arg);
    st_XPT_SessionSlot* s = XptSlot(handle);
    XptSessionSync& sync = XptSync(handle);
    pthread_setname_np(pthread_self(), "xpt-send");
    XPT_DebugTrace(0x100, "XPT_thread_send_DRW Running.\n");
    int skt;
    sockaddr_in peer;
    Endpoint(handle, &skt, &peer);
    XptOutbox out;
    std::unique_lock<std::mutex> g(sync.Lock);
    while (!s->bExit_DRW) {
        const unsigned now = getTickCount();
        const unsigned due = XptSlotSendDue(s, now);
        if (XptBefore(now, due)) {
            s->bSendSleeping = 1;
            s->SendWakeTick = due;
            sync.SendWake.wait_for(g, std::chrono::milliseconds(due - now));
            s->bSendSleeping = 0;
            continue;
        }
        const bool wasOpen = !s->bExit_DRW;
        XptSlotSendCycle(s, now, &out);
        const bool ended = wasOpen && s->bExit_DRW;
        const bool closing = s->bClosedByCall || s->bExit_DRW;
        g.unlock();
        if (ended) XptWakeReaders(handle);
        if (closing) sync.Changed.notify_all();
        out.Flush(skt, &peer);
        g.lock();
    }
    g.unlock();
    XPT_DebugTrace(0x100, "XPT_thread_send_DRW Exit.\n");
    return nullptr;
}

int XptStartSessionThreads(int handle) {
    st_XPT_SessionSlot* s = XptSlot(handle);
    if (!s) return XPT_ERR_INVALID_SESSION;
    {
        std::lock_guard<std::mutex> t(TheLock);
        std::lock_guard<std::mutex> g(XptSync(handle).Lock);
        s->bExit_DRW = 0;
        XptSlotResetLists(s);
        // Room for a full window on every channel: the receive thread must
        // not lose datagrams while a burst comes in. The system may grant
        // less.
        int size = kSocketBuffer;
        setsockopt(s->Skt, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    // Created under the lock, so a close never finds a thread without its
    // handle; the threads' first step waits for the lock.
    pthread_t recvThread = 0;
    {
        std::lock_guard<std::mutex> g(XptSync(handle).Lock);
        if (pthread_create(&s->hthread_recv_DRW, nullptr, XPT_thread_recv_DRW, ArgOf(handle)) != 0) {
            s->hthread_recv_DRW = 0;
            return XPT_ERR_THREAD_CREATE_FAILED;
        }
        if (pthread_create(&s->hthread_send_DRW, nullptr, XPT_thread_send_DRW, ArgOf(handle)) == 0) return 0;
        s->hthread_send_DRW = 0;
        s->bExit_DRW = 1;
        recvThread = s->hthread_recv_DRW;
        s->hthread_recv_DRW = 0;
    }
    pthread_join(recvThread, nullptr);
    return XPT_ERR_THREAD_CREATE_FAILED;
}
