// The two data threads of a session. Each takes TheLock for one step of the
// channel logic, then sends what that step produced and writes its trace
// lines after releasing it.
#include <sys/socket.h>

#include <cstdint>
#include <vector>

#include "xpt_session.h"
#include "xptoutbox.h"

namespace {

// Datagrams the receive thread takes under one hold of the lock at most.
constexpr int kRecvBatch = 16;
constexpr int kSocketBuffer = 1 << 20;

int HandleOf(void* arg) {
    return static_cast<int>(reinterpret_cast<intptr_t>(arg));
}
void* ArgOf(int handle) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(handle));
}

// The socket and the peer's address; both stay as they are while the data
// threads run.
void Endpoint(st_XPT_SessionSlot* s, int* skt, sockaddr_in* peer) {
    std::lock_guard<std::mutex> g(TheLock);
    *skt = s->Skt;
    *peer = s->RemoteAddr;
}

}  // namespace

void* XPT_thread_recv_DRW(void* arg) {
    const int handle = HandleOf(arg);
    st_XPT_SessionSlot* s = XptSlot(handle);
    pthread_setname_np(pthread_self(), "xpt-recv");
    XPT_DebugTrace(0x80, "XPT_thread_recv_DRW Running.\n");
    int skt;
    sockaddr_in peer;
    Endpoint(s, &skt, &peer);
    XptRecvState st{0, 0, getTickCount()};
    XptOutbox out;
    std::vector<XptRecvItem> batch(kRecvBatch);
    while (!s->bExit_DRW) {
        // One wait, then the datagrams already queued, under one hold of the
        // lock and one reading of the clock.
        const int n = XptRecvBatch(skt, XPT_RECV_WAIT_MS, batch.data(), kRecvBatch);
        const unsigned now = getTickCount();
        unsigned wake = 0;
        {
            std::lock_guard<std::mutex> g(TheLock);
            for (int i = 0; i < n && !s->bExit_DRW; ++i) {
                XptRecvItem& it = batch[static_cast<size_t>(i)];
                // Only the peer (or the relay that carries it) speaks in a session.
                if (it.r != XPT_RECV_NOTHING && it.r != XPT_RECV_FAILED && AddrIsTheSame(&it.from, &peer) != 0)
                    it.r = XPT_RECV_NOT_PEER;
                wake |= XptSlotOnReceive(s, &st, now, it.r, it.type, it.body, it.size, &out);
            }
        }
        if (wake) XptWakeReaders(handle, wake);
        out.Flush(skt, &peer);
    }
    XPT_DebugTrace(0x80, "XPT_thread_recv_DRW Exit.\n");
    return nullptr;
}

void* XPT_thread_send_DRW(void* arg) {
    st_XPT_SessionSlot* s = XptSlot(HandleOf(arg));
    pthread_setname_np(pthread_self(), "xpt-send");
    XPT_DebugTrace(0x100, "XPT_thread_send_DRW Running.\n");
    int skt;
    sockaddr_in peer;
    Endpoint(s, &skt, &peer);
    XptOutbox out;
    uint16_t counter = 0;
    const int handle = HandleOf(arg);
    while (!s->bExit_DRW) {
        // A plain sleep, not a fixed beat: the period runs a little over
        // 10 ms and drifts against the peer's, so no session stays locked
        // at the one phase where acknowledgements miss every cycle.
        mSecSleep(10);
        const unsigned now = getTickCount();
        bool wake;
        {
            std::lock_guard<std::mutex> g(TheLock);
            const bool wasOpen = !s->bExit_DRW;
            XptSlotSendCycle(s, counter++, now, &out);
            wake = wasOpen && s->bExit_DRW;
        }
        if (wake) XptWakeReaders(handle);
        out.Flush(skt, &peer);
    }
    XPT_DebugTrace(0x100, "XPT_thread_send_DRW Exit.\n");
    return nullptr;
}

int XptStartSessionThreads(int handle) {
    st_XPT_SessionSlot* s = XptSlot(handle);
    if (!s) return XPT_ERR_INVALID_SESSION;
    {
        std::lock_guard<std::mutex> g(TheLock);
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
        std::lock_guard<std::mutex> g(TheLock);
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
