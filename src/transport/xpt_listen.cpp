// The device side: listening by the own DID (server login, LAN search
// answers, clients punching in or coming through a relay), the exported
// network detection calls and the DID query.
#include <arpa/inet.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "xpt_setup.h"

// Opens a device's listening session by its DID and offers the network detection and DID query
// calls beside it. A listen splits the DID, takes a slot, refreshes stale network data, opens the
// session socket and starts two receive threads, then polls the slot every 100 ms while sending
// logins. The threads and the waiting caller meet in the slot and in gSetupExtra, mostly under
// TheLock. The threads must be joined before the socket is given up or the session's own threads
// start. Detection and query work on sockets of their own and take no slot.
std::atomic<int> gListenTimeOut{0};
// Tells a user break from an expired timeout, because both end the wait loop in the same way, by
// the round counter reaching gListenTimeOut.
std::atomic<unsigned char> gFlagUserBreakListen{0};

namespace {

// The handle travels by value inside the thread argument, so nothing is allocated for it and
// nothing has to outlive the creating call.
int HandleOf(void* arg) {
    return static_cast<int>(reinterpret_cast<intptr_t>(arg));
}
void* ArgOf(int handle) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(handle));
}

// Takes a snapshot so that detection can run without TheLock; XPT__DoNetWorkDetect locks that
// mutex itself, so a caller still holding it would block. The size of gServerString must not
// exceed 257.
void CopyServerString(char out[257]) {
    std::memset(out, 0, 257);
    std::lock_guard<std::mutex> g(TheLock);
    std::memcpy(out, gServerString, sizeof gServerString);
}

// Goes out as the three Version bytes of the login record.
const unsigned char kVersion[3] = {1, 5, 1};

}  // namespace

// Without a login key it ends with -1 before it touches either buffer.
int CRCDec(unsigned char* in, int inLen, unsigned char* out, int outLen) {
    char key[256];
    if (!XptGetLoginKey(key, sizeof key)) return -1;
    return XPT_CRCDec(in, inLen, out, outLen, key);
}

// Thread body that answers LAN searches with a PUNCH_PKT until the slot's exit flag is set. If the
// search port cannot be opened the thread just ends; the listen is not told and goes on without
// LAN search.
void* XPT_thread_recv_LanSearch(void* arg) {
    const int h = HandleOf(arg);
    st_XPT_SessionSlot* s = XptSlot(h);
    XPT_DebugTrace(0x40, "XPT_thread_recv_LanSearch Running.\n");
    const int lskt = setup_listen_port(XPT_LAN_SEARCH_PORT);
    XPT_DebugTrace(0x40, "setup_listen_port ret : %d\n", lskt);
    if (lskt < 0) return nullptr;
    int skt, serial;
    char prefix[XPT_DID_FIELD], check[XPT_DID_FIELD];
    {
        // Copied once so that the loop can send without the lock. The socket stays valid
        // meanwhile, because the listen joins this thread before it hands the socket on.
        std::lock_guard<std::mutex> g(TheLock);
        skt = s->Skt;
        serial = s->SerialNumber;
        std::memcpy(prefix, s->Prefix, sizeof prefix);
        std::memcpy(check, s->CheckCode, sizeof check);
    }
    char body[XPT_MAX_PACKET_SIZE];
    while (!s->bExit_recv_proto) {
        sockaddr_in from{};
        unsigned char type = 0;
        unsigned short size = 0;
        // The exit flag is looked at between receives, so the 200 ms limit also bounds how long a
        // join waits for this thread on a quiet network.
        int r = XPT_Proto_Recv_ALL(lskt, &from, 200, &type, &size, body, sizeof body);
        // Keeps a socket that fails at once from turning the loop into a busy spin.
        if (r == XPT_RECV_FAILED) mSecSleep(10);
        if (r != XPT_RECV_OK || type != MSG_LAN_SEARCH) continue;
        XPT_DebugTrace(0x40, "MSG_LAN_SEARCH\n");
        {
            // The client that searched may now punch in.
            std::lock_guard<std::mutex> g(TheLock);
            // Recorded before the answer goes out, so the peer is already known when the client
            // reacts to it.
            gSetupExtra[h].AcceptLanPeer = true;
            XptAddPunchPeer(&gSetupExtra[h], from);
        }
        // From the session's own socket, so the client learns its port.
        XPT_Proto_Send_PunchPkt(skt, &from, prefix, static_cast<unsigned>(serial), check);
    }
    XPT_DebugTrace(0x40, "XPT_thread_recv_LanSearch Exit.\n");
    close(lskt);
    return nullptr;
}

// Blocks until a session is ready, a login is refused, the user breaks or the time runs out;
// returns the slot handle or a negative code. Once the slot is taken, each error exit goes through
// fail, which passes slot and socket to XptSetupFail.
int XPT_Listen_Do(char* prefix, int serial, char* checkCode, unsigned int timeoutSec, unsigned short udpPort,
                  char bEnableInternet) {
    XPT_DebugTrace(0x1, "XPT_Listen() Enter.\n");
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    if (timeoutSec < 60 || timeoutSec > 86400) return XPT_ERR_INVALID_PARAMETER;
    const int h = XptTakeSlotFor(prefix, serial, checkCode, false);
    if (h < 0) return h;
    st_XPT_SessionSlot* s = XptSlot(h);
    XptSetupExtra* x = &gSetupExtra[h];
    // Clears what an earlier break left behind; otherwise it would reach XptListenResult as a
    // break of this listen.
    gFlagUserBreakListen = 0;
    gListenTimeOut = static_cast<int>(timeoutSec);
    XPT_DebugTrace(0x1, "1. Read ID\n");
    XPT_DebugTrace(0x1, "ID = %s-%06d-%s, TimeOut = %d sec\n", prefix, serial, checkCode, int(timeoutSec));

    // Pass -1 while no socket is open yet. Threads that use the slot must have been joined before
    // this is called.
    auto fail = [&](int skt, int code) {
        XPT_DebugTrace(0x1, "XPT_Listen() is done!!, ret =%d \n", code);
        return XptSetupFail(h, skt, code);
    };

    XPT_DebugTrace(0x1, "2. Check if need to resolve P2P Server Hostname\n");
    // Detection stamps its time only when it runs to the end, so a failed one is tried again by
    // the next listen. It also refreshes gP2PServerAddr, which step 3 copies.
    if (XptNow() - gLastNetDetectTime.load() > 86400) {
        char server[257];
        CopyServerString(server);
        sockaddr_in a[3];
        int r = XPT__DoNetWorkDetect(&gNetInfo, udpPort, server, &a[0], &a[1], &a[2]);
        if (r != 0) return fail(-1, r);
    }

    XPT_DebugTrace(0x1, "3. Setup Session structure \n");
    unsigned short port = 0;
    // Detection binds the same udpPort and closes its socket before returning, so the session
    // socket has to be opened after it. The port actually bound comes back in port.
    const int skt = XptOpenBoundUdpSocket(udpPort, &port);
    if (skt < 0) return fail(-1, XPT_ERR_UDP_BIND_FAILED);
    XPT_DebugTrace(0x2, "UDP Port = %d\n", port);
    sockaddr_in servers[3];
    sockaddr_in local;
    unsigned char natType;
    {
        // The slot is filled before a thread exists that could read it. The local copies of the
        // servers and the NAT type let the login loop send without holding the lock.
        std::lock_guard<std::mutex> g(TheLock);
        s->Skt = skt;
        XptSetAddrFromText(&s->MyLocalAddr, port, gNetInfo.MyLanIP);
        XptSetAddrFromText(&s->MyWanAddr, port, gNetInfo.MyWanIP);
        s->bDevice = 1;
        s->bExit_recv_proto = 0;
        s->bSessionReady = 0;
        std::memcpy(servers, gP2PServerAddr, sizeof servers);
        std::memcpy(x->Servers, servers, sizeof servers);
        x->BoundPort = port;
        std::memcpy(x->LanText, gNetInfo.MyLanIP, sizeof x->LanText);
        x->LanText[sizeof x->LanText - 1] = '\0';
        x->SharingEnabled = gSDevInfo.bEnabled.load() != 0;
        local = s->MyLocalAddr;
        natType = gNetInfo.NatType;
    }
    XPT_DebugTrace(0x2, "I am %s\n", "Device");

    XPT_DebugTrace(0x1, "4. Create UDP recv Thread\n");
    {
        std::lock_guard<std::mutex> g(TheLock);
        if (pthread_create(&s->hthread_recv_proto, nullptr, XPT_thread_recv_Proto, ArgOf(h)) != 0)
            s->hthread_recv_proto = 0;
    }
    if (!s->hthread_recv_proto) {
        XPT_DebugTrace(0x1, " Failed!! error number = %d\n", errno);
        return fail(skt, XPT_ERR_THREAD_CREATE_FAILED);
    }
    // Moves both handles out under the lock, leaving 0 so that they are not joined twice, and
    // joins after releasing it. The LAN thread takes TheLock itself, so joining with the lock held
    // could deadlock. A handle of 0 is skipped, which makes this usable when the second thread
    // failed to start.
    auto stopThreads = [&] {
        s->bExit_recv_proto = 1;
        pthread_t setup, lan;
        {
            std::lock_guard<std::mutex> g(TheLock);
            setup = s->hthread_recv_proto;
            lan = s->hthread_recv_LanSearch;
            s->hthread_recv_proto = 0;
            s->hthread_recv_LanSearch = 0;
        }
        XPT_DebugTrace(0x1, "8.1 wait recv_proto thread to exit\n");
        if (setup) pthread_join(setup, nullptr);
        XPT_DebugTrace(0x1, "8.2 wait LanSearch thread to exit\n");
        if (lan) pthread_join(lan, nullptr);
    };

    XPT_DebugTrace(0x1, "5. Create Local LAN Listen Thread\n");
    {
        std::lock_guard<std::mutex> g(TheLock);
        if (pthread_create(&s->hthread_recv_LanSearch, nullptr, XPT_thread_recv_LanSearch, ArgOf(h)) != 0)
            s->hthread_recv_LanSearch = 0;
    }
    if (!s->hthread_recv_LanSearch) {
        // The first receive thread is already running and must end before the socket is given up.
        stopThreads();
        return fail(skt, XPT_ERR_THREAD_CREATE_FAILED);
    }

    XPT_DebugTrace(0x1, "6. Send Login every 40 second, if bEnableInternet is set\n");
    char key[256];
    // A missing key skips the logins but not the wait: LAN search and punching can still make the
    // session ready.
    const bool haveKey = XptGetLoginKey(key, sizeof key);
    s->LoginResult = 1;
    // Ten rounds a second, so 60 s gives 600 rounds. The limit is read anew in each round, which
    // is how a break storing 0 ends the wait within about one round.
    for (int k = 0; k < gListenTimeOut.load() * 10; ++k) {
        if (bEnableInternet && k == 0) {
            XPT_DebugTrace(0x2, "Send Hello\n");
            for (const auto& srv : servers) XPT_Proto_Send_Hello(skt, &srv);
        }
        // Logins go out at k = 0, 30, 400, 800 and so on, that is at 0, 3, 40 and 80 s; the one at
        // 3 s is an early repeat in case the first was lost.
        if (bEnableInternet && (k % 400 == 0 || k == 30)) {
            XPT_DebugTrace(0x2, "Send Login: %d sec \n", k / 10);
            if (!haveKey) {
                XPT_DebugTrace(0x2, "No login key set, login skipped\n");
            } else {
                {
                    std::lock_guard<std::mutex> g(TheLock);
                    local = s->MyLocalAddr;
                }
                for (const auto& srv : servers)
                    XPT_Proto_Send_DevLgn_CRC(skt, &srv, prefix, static_cast<unsigned>(serial), checkCode, natType,
                                              kVersion, &local, key);
            }
        }
        if (s->bSessionReady || s->LoginResult < 0) break;
        mSecSleep(100);
    }

    const int ret = XptListenResult(s->LoginResult, s->bSessionReady != 0, gFlagUserBreakListen.load() != 0, h);
    switch (ret) {
    case XPT_ERR_INVALID_PREFIX: XPT_DebugTrace(0x1, "7. Listen result: Invalid prefix of DID\n"); break;
    case XPT_ERR_ID_OUT_OF_DATE: XPT_DebugTrace(0x1, "7. Listen result: ID is Out of date\n"); break;
    case XPT_ERR_INVALID_ID: XPT_DebugTrace(0x1, "7. Listen result: Invalid ID\n"); break;
    case XPT_ERR_USER_LISTEN_BREAK: XPT_DebugTrace(0x1, "7. Listen result: User break listen\n"); break;
    case XPT_ERR_TIMEOUT: XPT_DebugTrace(0x1, "7. Listen result: Time Out\n"); break;
    default: XPT_DebugTrace(0x1, "7. Listen result: Session is Ready\n"); break;
    }
    // Done on success as well, so the setup threads are gone before XptStartSessionThreads takes
    // over the slot.
    stopThreads();
    XPT_DebugTrace(0x1, "XPT_Listen() is done!!, ret =%d \n", ret);
    if (ret < 0) return fail(skt, ret);

    XPT___Dump_Session_Info(h);
    if (XptStartSessionThreads(h) != 0) return fail(skt, XPT_ERR_THREAD_CREATE_FAILED);
    return h;
}

int XPT_Listen(const char* did, unsigned int timeoutSec, unsigned short udpPort, char bEnableInternet) {
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    char prefix[XPT_DID_FIELD], check[XPT_DID_FIELD];
    int serial = 0;
    if (XptSplitDID(did, prefix, &serial, check) != 0) return XPT_ERR_INVALID_ID;
    return XPT_Listen_Do(prefix, serial, check, timeoutSec, udpPort, bEnableInternet);
}

// ---- detection calls and the DID query ---------------------------------------------------------

int XPT_NetworkDetect(st_Zorvex_NetInfo* info, unsigned short udpPort) {
    XPT_DebugTrace(0x1, "XPT_NetworkDetect() Enter.\n");
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    if (!info) return XPT_ERR_INVALID_PARAMETER;
    char server[257];
    CopyServerString(server);
    sockaddr_in a[3];
    int r = XPT__DoNetWorkDetect(info, udpPort, server, &a[0], &a[1], &a[2]);
    XPT_DebugTrace(0x1, "XPT_NetworkDetect() Exit.\n");
    return r;
}

// Servers other than the configured ones leave gP2PServerAddr alone, but a completed detection
// still updates the NAT type and LAN address in gNetInfo and the time that a listen checks for
// staleness.
int XPT_NetworkDetectByServer(st_Zorvex_NetInfo* info, unsigned short udpPort, char* serverString) {
    XPT_DebugTrace(0x1, "XPT_NetworkDetect() Enter.\n");
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    if (!info || !serverString) return XPT_ERR_INVALID_PARAMETER;
    sockaddr_in a[3];
    int r = XPT__DoNetWorkDetect(info, udpPort, serverString, &a[0], &a[1], &a[2]);
    XPT_DebugTrace(0x1, "XPT_NetworkDetect() Exit.\n");
    return r;
}

// Asks the three servers from a temporary socket and returns 0 for the first acknowledgement from
// one of them, or -1. The answer buffer is optional.
int XPT_QueryDID(const char* did, char* answer, int answerSize) {
    if (!did) return -1;
    XPT_DebugTrace(0x1, "1. Send Query to P2P Servers ...\n");
    int skt = socket(AF_INET, SOCK_DGRAM, 0);
    if (skt < 0) return -1;
    sockaddr_in servers[3];
    {
        std::lock_guard<std::mutex> g(TheLock);
        std::memcpy(servers, gP2PServerAddr, sizeof servers);
    }
    for (const auto& srv : servers) XPT_Proto_Send_QueryDID(skt, &srv, did);

    XPT_DebugTrace(0x1, "2. Waiting Query response from P2P Servers ...\n");
    // One 5 s wait in all: unrelated datagrams do not prolong it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(5000);
    int ret = -1;
    for (;;) {
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        sockaddr_in from{};
        unsigned char type = 0;
        unsigned short size = 0;
        char body[XPT_MAX_PACKET_SIZE];
        int r = XPT_Proto_Recv_ALL(skt, &from, static_cast<unsigned>(left), &type, &size, body, sizeof body);
        if (r == XPT_RECV_NOTHING || r == XPT_RECV_FAILED) break;
        if (r != XPT_RECV_OK || type != MSG_QUERY_DID_ACK) continue;
        bool fromServer = false;
        // An unresolved server has address 0 and must not match. The port is not compared.
        for (const auto& srv : servers)
            fromServer = fromServer || (srv.sin_addr.s_addr != 0 && srv.sin_addr.s_addr == from.sin_addr.s_addr);
        if (!fromServer) continue;
        if (XptTraceOn(0x1)) {
            char ip[16];
            XPT_DebugTrace(0x1, "Receive MSG_QUERY_DID_ACK from %s:%d\n", XptAddrText(&from, ip), ntohs(from.sin_port));
        }
        if (answer && answerSize > 0) XPT_Proto_Read_QueryDID(body, size, answer, answerSize);
        ret = 0;
        break;
    }
    close(skt);
    return ret;
}

// ---- exported names -------------------------------------------------------------------------------

int Zorvex_Listen(char* did, unsigned int timeoutSec, unsigned short udpPort, char bEnableInternet) {
    return XPT_Listen(did, timeoutSec, udpPort, bEnableInternet);
}
int Zorvex_NetworkDetect(st_Zorvex_NetInfo* info, unsigned short udpPort) {
    return XPT_NetworkDetect(info, udpPort);
}
int Zorvex_NetworkDetectByServer(st_Zorvex_NetInfo* info, unsigned short udpPort, char* serverString) {
    return XPT_NetworkDetectByServer(info, udpPort, serverString);
}
int Zorvex_QueryDID(const char* did, char* answer, int answerSize) {
    return XPT_QueryDID(did, answer, answerSize);
}

// The flag is stored before the timeout is zeroed, so a loop that ends because of the 0 already
// finds the break flagged.
int XPT_Listen_Break(void) {
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    gFlagUserBreakListen.store(1);
    gListenTimeOut.store(0);
    return 0;
}

int Zorvex_Listen_Break(void) {
    return XPT_Listen_Break();
}
