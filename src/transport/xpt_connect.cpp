// Initialisation, the client connect sequence (HELLO, LAN search, P2P
// request and hole punching, relay fallback), connect breaks, the login
// status and the set-up receive thread shared with the device side.
#include <arpa/inet.h>
#include <pthread.h>
#include <unistd.h>

#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "xpt_setup.h"

// A connect runs on its caller's thread while a set-up receive thread for its slot handles the
// answers; the two meet in the session slot and its XptSetupExtra, and the sending loops poll the
// results left there. Each connect reserves a slot, finds its servers, opens a socket, starts the
// receive thread and sends until the session is ready, refused, broken or out of steps. It then
// joins that thread before it starts the session threads or gives the slot back. Pauses and name
// lookups wait on one process-wide wake, so a break ends them early. XPT_Initialize must come
// before connects, breaks and login checks; XPT_SetLoginKey may be called at any time.
std::atomic<unsigned char> gFlagUserBreakConnect{0};
// Stamped by the set-up receive thread and read by XPT_LoginStatus_Check, which share no lock for
// it, hence atomic. Zero after XPT_Initialize, which reads as a login long past.
std::atomic<time_t> gLastSuccessLoginTime{0};

namespace {

char gP2PServerName[3][256];

std::mutex gLoginKeyLock;
std::string& gLoginKey = *new std::string;  // never destroyed: a connect may read it at the exit
// One initialisation or de-initialisation at a time.
std::mutex gInitLock;

// HandleOf and ArgOf carry a slot number through the void* argument of a pthread. Nothing is
// allocated, so there is nothing to free when the thread cannot be created.
int HandleOf(void* arg) {
    return static_cast<int>(reinterpret_cast<intptr_t>(arg));
}
void* ArgOf(int handle) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(handle));
}

// Server names of a scrambled server string, traced as they are found.
int DecodeServerNames(const char* serverString, char names[3][256]) {
    char decoded[1025] = {0};  // one more than the decoder fills: always terminated
    XPT_DecodeString(serverString ? serverString : "", decoded, 1024);
    int count = XptSplitServerNames(decoded, names);
    for (int i = 0; i < count; ++i) XPT_DebugTrace(0x1, "P2PServer %d name: %s\n", i + 1, names[i]);
    return count;
}

// Compares the scrambled text, not the names in it, so another scramble of the same servers counts
// as different. The compare is bounded because gServerString may fill its array without a
// terminator. Null is never the same.
bool SameServerString(const char* a) {
    std::lock_guard<std::mutex> g(TheLock);
    return a && std::strncmp(a, gServerString, sizeof gServerString) == 0;
}

// A connect in progress: is it to stop?
bool Broken(int handle) {
    // The global flag stops every connect, BreakConnect only the one on this slot. The second test
    // takes TheLock, which is not recursive, so no caller may hold it here.
    if (gFlagUserBreakConnect.load()) return true;
    std::lock_guard<std::mutex> g(TheLock);
    return gSetupExtra[handle].BreakConnect;
}

// Every break wakes the connects' pauses, so a broken connect ends at once rather than when its
// pause has run out. The lock is a leaf; the count tells a pause that a break came meanwhile.
struct BreakWake {
    std::mutex lock;
    std::condition_variable cond;
    uint64_t breaks = 0;  // under lock
};

// Never destroyed: a connect on a thread that outlives the program's end may still pause on it.
BreakWake& Breaks() {
    static BreakWake* wake = new BreakWake;
    return *wake;
}

// Call this only after the break flag is set. A waiter that sees the new count then looks at the
// flags, and would go back to waiting if the flag came later.
void WakeBrokenConnects() {
    BreakWake& w = Breaks();
    {
        std::lock_guard<std::mutex> g(w.lock);
        ++w.breaks;
    }
    w.cond.notify_all();
}

// The pause between two steps of a connect: ms, or until this connect is broken.
void ConnectPause(int handle, unsigned ms) {
    BreakWake& w = Breaks();
    uint64_t seen;
    {
        std::lock_guard<std::mutex> g(w.lock);
        seen = w.breaks;
    }
    // A break before the count was read is seen here.
    if (Broken(handle)) return;
    // The deadline is fixed once, so breaks of other connects that wake this pause do not lengthen
    // it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::unique_lock<std::mutex> g(w.lock);
    while (w.breaks == seen) {
        if (w.cond.wait_until(g, until) == std::cv_status::timeout) return;
        // The same condition is notified when a name lookup finishes, and a wait may also end for
        // no reason; neither changes the count, so the pause goes on.
        if (w.breaks == seen) continue;
        // Another connect's break: go on waiting unless it was this one's.
        g.unlock();
        // Broken() takes TheLock, and the wake's lock is to stay a leaf, so it is let go around
        // the call.
        const bool broken = Broken(handle);
        g.lock();
        if (broken) return;
        seen = w.breaks;
    }
}

// A connect's host-name lookup, shared by the connect and the lookup's thread: whoever is done
// with it last frees it. The result is written under the break wake's lock.
struct Lookup {
    std::string name;
    in_addr addr{};
    // Stays a failure until the lookup's thread writes its own result.
    int rc = XPT_ERR_RESOLVE_FAILED;
    // What the connect waits for: rc and addr hold the lookup's answer only once this is true.
    bool done = false;
};

}  // namespace

// A handle outside the table belongs to no connect and so is never broken; the test also keeps
// Broken() from indexing past gSetupExtra.
bool XptConnectBroken(int handle) {
    return handle >= 0 && handle < XPT_MAX_SESSION && Broken(handle);
}

int XptResolveForConnect(int handle, const char* name, struct sockaddr_in* addr) {
    // An address in dots needs no name server: no thread for it.
    in_addr dotted{};
    // Bad arguments and callers without a slot go the plain way too: with no valid handle there is
    // no break to watch for, so a thread would gain nothing.
    if (handle < 0 || handle >= XPT_MAX_SESSION || !name || !*name || !addr || inet_pton(AF_INET, name, &dotted) == 1)
        return XPT___ResolveHostName(name, addr);
    auto lookup = std::make_shared<Lookup>();
    // The thread may outlive the caller's buffer, so it works on a copy, cut to 255 characters.
    lookup->name.assign(name, strnlen(name, 255));
    try {
        // The lookup touches only its record and the never destroyed break wake: it may end after
        // its connect, and after the program's state has gone.
        std::thread([lookup]() {
            pthread_setname_np(pthread_self(), "xpt-lookup");
            in_addr found{};
            const int rc = XptLookUpIPv4(lookup->name.c_str(), &found);
            BreakWake& w = Breaks();
            {
                std::lock_guard<std::mutex> g(w.lock);
                lookup->addr = found;
                lookup->rc = rc;
                lookup->done = true;
            }
            w.cond.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the lookup on this one.
        return XPT___ResolveHostName(name, addr);
    }
    BreakWake& w = Breaks();
    std::unique_lock<std::mutex> g(w.lock);
    while (!lookup->done) {
        // The count first: a break after it wakes the wait below.
        const uint64_t seen = w.breaks;
        g.unlock();
        const bool broken = Broken(handle);
        g.lock();
        if (broken) {
            XPT_DebugTrace(0x8, "gethostbyname '%s' left: the connect is broken\n", lookup->name.c_str());
            // The lookup's thread is left running. It still holds its own reference to the record,
            // so it can write its late result there, and addr stays untouched.
            return XPT_ERR_USER_CONNECT_BREAK;
        }
        // Wakes for the answer or for any break. After a break the loop goes round to ask whether
        // it was meant for this connect, and waits again if not.
        w.cond.wait(g, [&]() { return lookup->done || w.breaks != seen; });
    }
    const int rc = lookup->rc;
    const in_addr found = lookup->addr;
    g.unlock();
    if (rc != 0) {
        XPT_DebugTrace(0x8, "gethostbyname '%s' failed!!\n", lookup->name.c_str());
        return XPT_ERR_RESOLVE_FAILED;
    }
    // Only the address is written; the family and port the caller set before stay as they are.
    addr->sin_addr = found;
    if (XptTraceOn(0x8)) {
        char text[16];
        XPT_DebugTrace(0x8, "Resolving Hostname:%s [%s]\n", lookup->name.c_str(), XptAddrText(addr, text));
    }
    return 0;
}

// ---- shared with the device side -----------------------------------------------------

void XptSetAddrFromText(sockaddr_in* a, unsigned short port, const char* text) {
    // Family and port are set in any case, but text that is no dotted IPv4 address leaves the old
    // address in place.
    a->sin_family = AF_INET;
    a->sin_port = htons(port);
    in_addr in{};
    if (inet_pton(AF_INET, text, &in) == 1) a->sin_addr = in;
}

// All checks of the ID come before a slot is reserved, so a refused ID has nothing to give back.
// Returns the handle, zero or more, or a negative error. After success the caller owns the slot
// and must return it through XptSetupFail if the set-up fails.
int XptTakeSlotFor(const char* prefix, int serial, const char* checkCode, bool connecting) {
    if (!prefix || !checkCode || strnlen(prefix, XPT_DID_FIELD) >= XPT_DID_FIELD ||
        strnlen(checkCode, XPT_DID_FIELD) >= XPT_DID_FIELD || serial < 0)
        return XPT_ERR_INVALID_ID;
    char didText[XPT_DID_TEXT];
    if (XptFormatDID(didText, prefix, serial, checkCode) != 0) return XPT_ERR_INVALID_ID;
    XPT_DebugTrace(0x1, "0. Select Session Handle \n");
    const int h = XptReserveSlot();
    if (h < 0) {
        XPT_DebugTrace(0x1, "Max Number Session(%d) is reached!! \n", XPT_MAX_SESSION);
        return XPT_ERR_MAX_SESSION;
    }
    // The DID goes in at once, so a break by DID finds the connect.
    std::lock_guard<std::mutex> g(TheLock);
    st_XPT_SessionSlot* s = XptSlot(h);
    XptClearSetupExtra(h);
    // Only slots with this mark are looked at by XPT_Connect_Break_ByDID.
    gSetupExtra[h].Connecting = connecting;
    // strncpy fills the unused part with zeros. The break by DID compares whole fields with
    // memcmp, so leftovers behind a shorter prefix or check code would stop a match.
    std::strncpy(s->Prefix, prefix, sizeof s->Prefix - 1);
    std::strncpy(s->CheckCode, checkCode, sizeof s->CheckCode - 1);
    s->SerialNumber = serial;
    std::memcpy(s->DID, didText, sizeof s->DID);
    return h;
}

// Undoes a set-up and hands back code, so a caller can return the result directly. A negative skt
// means there is no socket yet. The set-up receive thread must not be running any more, as it uses
// the socket, the slot and its extra.
int XptSetupFail(int handle, int skt, int code) {
    if (skt >= 0) close(skt);
    {
        std::lock_guard<std::mutex> g(TheLock);
        XptClearSetupExtra(handle);
    }
    // Last, because a released slot can be reserved at once by another connect, whose fresh
    // XptSetupExtra the clearing above would wipe.
    XptReleaseSlot(handle);
    return code;
}

// Callers hold TheLock. All bytes become zero, so XptSetupExtra may only have members for which
// that is a valid empty state; one that owns memory would leak or break here.
void XptClearSetupExtra(int handle) {
    std::memset(static_cast<void*>(&gSetupExtra[handle]), 0, sizeof gSetupExtra[handle]);
}

// Copies as much of the key as fits and terminates it. With cap 256 the longest key that can be
// stored, 255 characters, fits whole. An empty key gives an empty text and false.
bool XptGetLoginKey(char* key, int cap) {
    if (!key || cap <= 0) return false;
    std::lock_guard<std::mutex> g(gLoginKeyLock);
    size_t n = gLoginKey.size() < static_cast<size_t>(cap - 1) ? gLoginKey.size() : static_cast<size_t>(cap - 1);
    std::memcpy(key, gLoginKey.data(), n);
    key[n] = '\0';
    return n > 0;
}

// Null clears the key. A receive thread copies the key once when it starts, so a change reaches
// only set-ups begun afterwards.
int XPT_SetLoginKey(const char* key) {
    std::lock_guard<std::mutex> g(gLoginKeyLock);
    gLoginKey = key ? std::string(key, strnlen(key, 255)) : std::string();
    return 0;
}

// Sleeps between datagrams, so it must run without TheLock. An entry with DelayBeforeMs 50 and
// Times 3 goes out about 50, 60 and 70 ms after its turn comes. The outbox is emptied at the end
// because the receive thread uses the same one for each datagram.
void XptSetupFlush(int skt, XptSetupOut* out) {
    out->Traces.Flush(skt, nullptr);
    for (const XptSetupSend& m : out->Sends) {
        if (m.DelayBeforeMs) mSecSleep(m.DelayBeforeMs);
        for (unsigned k = 0; k < m.Times; ++k) {
            if (k) mSecSleep(10);
            XptSendBuilt(skt, &m.To, m.Dgram, m.Len, m.Name);
        }
    }
    out->Clear();
}

// One loop per datagram: receive without the lock, let XptSetupOnDatagram update the slot and fill
// the outbox under TheLock, then send with the lock released. It ends when bExit_recv_proto is
// set, which is looked at between two receives.
void* XPT_thread_recv_Proto(void* arg) {
    const int h = HandleOf(arg);
    st_XPT_SessionSlot* s = XptSlot(h);
    XptSetupExtra* x = &gSetupExtra[h];
    XPT_DebugTrace(0x2, "XPT_thread_recv_Proto Running.\n");
    int skt;
    {
        std::lock_guard<std::mutex> g(TheLock);
        skt = s->Skt;
    }
    char key[256];
    XptGetLoginKey(key, sizeof key);
    XptSetupOut out;
    char body[XPT_MAX_PACKET_SIZE];
    while (!s->bExit_recv_proto) {
        sockaddr_in from{};
        unsigned char type = 0;
        unsigned short size = 0;
        int r = XPT_Proto_Recv_ALL(skt, &from, 200, &type, &size, body, sizeof body);
        if (r == XPT_RECV_FAILED) mSecSleep(10);  // no busy loop on a broken socket
        // A quiet spell or an unusable datagram ends here too, which brings the loop back to its
        // exit flag.
        if (r != XPT_RECV_OK) continue;
        if (XptTraceOn(0x400)) {
            char ip[16];
            XPT_DebugTrace(0x400, "Recv type=0x%02X, size=%d from %s:%d\n", type, size, XptAddrText(&from, ip),
                           ntohs(from.sin_port));
        }
        const uint32_t now = static_cast<uint32_t>(XptNow());
        char prefix[XPT_DID_FIELD], check[XPT_DID_FIELD];
        int serial;
        {
            std::lock_guard<std::mutex> g(TheLock);
            XptSetupOnDatagram(s, x, from, type, body, size, now, key, &out);
            // The ID is copied while the lock is held, as it is used below after the release.
            std::memcpy(prefix, s->Prefix, sizeof prefix);
            std::memcpy(check, s->CheckCode, sizeof check);
            serial = s->SerialNumber;
        }
        if (out.LoginSucceeded) gLastSuccessLoginTime = static_cast<time_t>(now);
        if (out.StartSuperDevice) XptSDevStart(prefix, serial, check);
        XptSetupFlush(skt, &out);
    }
    XPT_DebugTrace(0x2, "XPT_thread_recv_Proto Exit.\n");
    return nullptr;
}

// ---- initialisation ----------------------------------------------------------------------

int XPT_Initialize(char* initString) {
    XPT_SetDebugTrace(0, "./debug.log");
    XPT_DebugTrace(0x1, "XPT_Initialize() Enter.\n");
    std::lock_guard<std::mutex> once(gInitLock);
    if (gFlagInitialized.load()) return XPT_ERR_ALREADY_INITIALIZED;
    // With zero here the first connect after initialisation finds the last detection more than a
    // day old and runs a new one.
    gLastNetDetectTime = 0;
    gLastSuccessLoginTime = 0;
    gFlagUserBreakConnect = 0;
    {
        std::lock_guard<std::mutex> g(TheLock);
        std::memset(gServerString, 0, sizeof gServerString);
        // A string as long as the array is stored without a terminator. Readers must bound their
        // compare or copy it into a longer, zeroed buffer, as the connects do.
        if (initString) std::memcpy(gServerString, initString, strnlen(initString, sizeof gServerString));
        for (auto& a : gP2PServerAddr) {
            std::memset(&a, 0, sizeof a);
            a.sin_family = AF_INET;
            a.sin_port = htons(XPT_P2P_SERVER_PORT);
        }
        std::memset(&gNetInfo, 0, sizeof gNetInfo);
        std::strcpy(gNetInfo.MyLanIP, "0.0.0.0");
        std::strcpy(gNetInfo.MyWanIP, "0.0.0.0");
        for (int h = 0; h < XPT_MAX_SESSION; ++h) XptClearSetupExtra(h);
    }
    DecodeServerNames(initString, gP2PServerName);
    XptInitSessionTable();
    // Set last: the other calls refuse to work until this is true, so none of them meets a
    // half-built session table.
    gFlagInitialized = 1;
    XPT_DebugTrace(0x1, "XPT_Initialize() Exit.\n");
    return 0;
}

// Closes each slot that has a socket, then stops what XptSDevStart began. The flag falls only
// afterwards. A second call gets XPT_ERR_NOT_INITIALIZED, and a new XPT_Initialize is possible
// again.
int XPT_DeInitialize(void) {
    XPT_DebugTrace(0x1, "XPT_DeInitialize() Enter.\n");
    std::lock_guard<std::mutex> once(gInitLock);
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    for (int h = 0; h < XPT_MAX_SESSION; ++h) {
        int skt = XptSlot(h)->Skt;
        if (skt >= 0) XPT_Close(h);
    }
    XptSDevStop();
    gFlagInitialized = 0;
    XPT_DebugTrace(0x1, "XPT_DeInitialize() Exit.\n");
    return 0;
}

int XPT_LoginStatus_Check(char* bLoginStatus) {
    XPT_DebugTrace(0x1, "XPT_LoginStatus_Check(bLoginStatus addr=0x%08X) Enter.\n",
                   static_cast<unsigned>(reinterpret_cast<uintptr_t>(bLoginStatus)));
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    if (!bLoginStatus) return XPT_ERR_INVALID_PARAMETER;
    // Logged in means a success within the last 60 seconds: stamped at 1000, a check at 1060 gives
    // 60 and so 1, at 1061 it gives 0. A stamp later than now wraps to a huge unsigned number and
    // also gives 0.
    unsigned since = static_cast<unsigned>(XptNow() - gLastSuccessLoginTime.load());
    *bLoginStatus = since < 61 ? 1 : 0;
    return 0;
}

// ---- breaks ---------------------------------------------------------------------------------

int XPT_Connect_Break(void) {
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    // The flag stays set until XPT_Connect_Do or XPT_Initialize clears it. It goes up before the
    // wake, so a woken connect finds it.
    gFlagUserBreakConnect = 1;
    WakeBrokenConnects();
    return 0;
}

// The text is split as for a connect, so "abc123xyz" also breaks a connect to ABC-123-XYZ. The
// result is 0 even when no connect matches.
int XPT_Connect_Break_ByDID(const char* did) {
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    if (!did) return XPT_ERR_INVALID_PARAMETER;
    char prefix[XPT_DID_FIELD], check[XPT_DID_FIELD];
    int serial = 0;
    if (XptSplitDID(did, prefix, &serial, check) != 0) return XPT_ERR_INVALID_ID;
    {
        std::lock_guard<std::mutex> g(TheLock);
        for (int h = 0; h < XPT_MAX_SESSION; ++h) {
            const st_XPT_SessionSlot* s = &gSession[h];
            XptSetupExtra* x = &gSetupExtra[h];
            // No stop at the first match: several connects to one DID may be running, and all of
            // them are to end.
            if (x->Connecting && s->SerialNumber == serial && std::memcmp(s->Prefix, prefix, sizeof prefix) == 0 &&
                std::memcmp(s->CheckCode, check, sizeof check) == 0)
                x->BreakConnect = true;
        }
    }
    WakeBrokenConnects();
    return 0;
}

// ---- connect ----------------------------------------------------------------------------------

int XPT_Connect_Do(char* prefix, int serial, char* checkCode, char lanSearch, unsigned short udpPort,
                   char* serverString) {
    XPT_DebugTrace(0x1, "XPT_Connect() Enter.\n");
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    // From here on the slot is held, so each failure has to leave through fail below.
    const int h = XptTakeSlotFor(prefix, serial, checkCode, true);
    if (h < 0) return h;
    st_XPT_SessionSlot* s = XptSlot(h);
    XptSetupExtra* x = &gSetupExtra[h];
    gFlagUserBreakConnect = 0;
    XPT_DebugTrace(0x1, "SessionHandle =%d\n", h);
    XPT_DebugTrace(0x1, "1. Read ID\n");
    XPT_DebugTrace(0x1, "ID = %s-%06d-%s\n", prefix, serial, checkCode);

    // Pass -1 as long as no socket is open. Not to be used while the receive thread runs; join it
    // first.
    auto fail = [&](int skt, int code) {
        XPT_DebugTrace(0x1, "XPT_Connect() Exit, ret =%d \n", code);
        return XptSetupFail(h, skt, code);
    };

    // 2. The network detection, once a day.
    XPT_DebugTrace(0x1, "2. Check if need to resolve P2P Server Hostname\n");
    if (XptNow() - gLastNetDetectTime.load() > 86400) {
        XPT_DebugTrace(0x1, "Do NetWork Detect\n");
        st_Zorvex_NetInfo scratch;
        sockaddr_in a[3];
        // Zeroed and longer than gServerString, so the copy ends in a zero even when the stored
        // string fills its array.
        char serverCopy[257] = {0};
        {
            std::lock_guard<std::mutex> g(TheLock);
            std::memcpy(serverCopy, gServerString, sizeof gServerString);
        }
        // A break ends it early: a close does not wait for the servers' answers or a lookup.
        int r = XptNetWorkDetectFor(h, &scratch, udpPort, serverCopy, &a[0], &a[1], &a[2]);
        if (r != 0) return fail(-1, r);
    }

    // The servers of this connect.
    sockaddr_in servers[3];
    if (SameServerString(serverString)) {
        XPT_DebugTrace(0x2, "Server string is the same as Initialization \n");
        XPT_DebugTrace(0x2, "No need to Do NetWork Detect\n");
        std::lock_guard<std::mutex> g(TheLock);
        // These addresses belong to the string given at initialisation, so no name has to be
        // looked up again.
        std::memcpy(servers, gP2PServerAddr, sizeof servers);
    } else {
        XPT_DebugTrace(0x2, "Server string is NOT the same as Initialization \n");
        XPT_DebugTrace(0x2, "Resolve new P2PServer Host Name ...\n");
        char names[3][256];
        int count = DecodeServerNames(serverString, names);
        std::memset(servers, 0, sizeof servers);
        for (int i = 0; i < 3; ++i) {
            servers[i].sin_family = AF_INET;
            servers[i].sin_port = htons(XPT_P2P_SERVER_PORT);
            // Entries without a name still get family and port, but keep a zero address.
            if (i >= count) continue;
            const int r = XptResolveForConnect(h, names[i], &servers[i]);
            if (r != 0) {
                XPT_DebugTrace(0x2, " (NG)\n");
                // One name that cannot be resolved fails the whole connect. Only a break keeps its
                // own code; other errors become XPT_ERR_RESOLVE_FAILED.
                return fail(-1, r == XPT_ERR_USER_CONNECT_BREAK ? r : XPT_ERR_RESOLVE_FAILED);
            }
            XPT_DebugTrace(0x2, " (OK)\n");
        }
    }

    // 3. The socket.
    XPT_DebugTrace(0x1, "3. Setup Session structure \n");
    XPT_DebugTrace(0x2, "3.2 Bind Port: Target Port = %d\n", udpPort);
    unsigned short port = 0;
    const int skt = XptOpenBoundUdpSocket(udpPort, &port);
    if (skt < 0) {
        if (udpPort) XPT_DebugTrace(0x2, "Failed to Bind ... UDP Port = %d\n", udpPort);
        return fail(-1, XPT_ERR_UDP_BIND_FAILED);
    }
    XPT_DebugTrace(0x2, "3.1 Socket = %d\n", skt);
    XPT_DebugTrace(0x2, "UDP Port = %d\n", port);
    {
        std::lock_guard<std::mutex> g(TheLock);
        s->Skt = skt;
        XPT_DebugTrace(0x2, "3.4 Retrive MyLanIP '%s'\n", gNetInfo.MyLanIP);
        // The port handed back by the socket's opening is used here, not udpPort.
        XptSetAddrFromText(&s->MyLocalAddr, port, gNetInfo.MyLanIP);
        XPT_DebugTrace(0x2, "3.5 Retrive MyWanIP '%s'\n", gNetInfo.MyWanIP);
        XptSetAddrFromText(&s->MyWanAddr, port, gNetInfo.MyWanIP);
        s->bDevice = 0;
        // Reset before the thread starts: an exit flag left from an earlier use of the slot would
        // end its loop at once.
        s->bExit_recv_proto = 0;
        s->bSessionReady = 0;
        std::memcpy(x->Servers, servers, sizeof servers);
        x->BoundPort = port;
        std::memcpy(x->LanText, gNetInfo.MyLanIP, sizeof x->LanText);
        x->LanText[sizeof x->LanText - 1] = '\0';
        x->AcceptLanPeer = (lanSearch & 1) != 0;
    }
    XPT_DebugTrace(0x2, "I am %s\n", "Client");

    // 4. The set-up receive thread.
    XPT_DebugTrace(0x1, "4. Create UDP recv Thread\n");
    {
        std::lock_guard<std::mutex> g(TheLock);
        // Created under TheLock, which the new thread needs for its first look at the slot, so the
        // thread handle is stored before it gets any further.
        if (pthread_create(&s->hthread_recv_proto, nullptr, XPT_thread_recv_Proto, ArgOf(h)) != 0) {
            // pthread_create leaves the handle undefined when it fails; zero is what the test
            // below takes for "no thread".
            s->hthread_recv_proto = 0;
            XPT_DebugTrace(0x1, " Failed!! error number = %d\n", errno);
        }
    }
    if (!s->hthread_recv_proto) return fail(skt, XPT_ERR_THREAD_CREATE_FAILED);

    // 5. HELLO to each server.
    XPT_DebugTrace(0x1, "5. Send Hello\n");
    for (const auto& srv : servers) XPT_Proto_Send_Hello(skt, &srv);
    s->P2PReqResult = 1;

    // 6. LAN search and P2P requests.
    XPT_DebugTrace(0x1, "6. Send LanSearching & P2P Req\n");
    const bool lan = (lanSearch & 1) != 0;
    const int end = XptP2PPhaseEnd(lanSearch);
    for (int c = XptP2PPhaseStart(lanSearch); c < end && !Broken(h);) {
        const XptP2PCycle cycle = XptP2PCycleOf(c, lan);
        if (lan) XPT_DebugTrace(0x2, "LanSearch Broadcastng, Counter = %d\n", 60 - c);
        if (cycle.Broadcast) {
            std::lock_guard<std::mutex> g(TheLock);
            XPT_Proto_Send_LanSerch(skt, XPT_LAN_SEARCH_PORT);
        }
        if (cycle.P2PReq) {
            XPT_DebugTrace(0x2, "P2P Req, Counter = %d\n", (60 - c) / 5);
            sockaddr_in local;
            {
                std::lock_guard<std::mutex> g(TheLock);
                local = s->MyLocalAddr;
            }
            for (const auto& srv : servers)
                XPT_Proto_Send_P2PReq(skt, &srv, prefix, static_cast<unsigned>(serial), checkCode, &local);
        }
        // The receive thread changes both values while this loop sends; this is where its findings
        // end the phase.
        if (XptP2PPhaseLeave(s->bSessionReady, s->P2PReqResult)) break;
        // The step depends on the result so far, so the number of rounds is not fixed by start and
        // end alone.
        c += XptP2PCycleStep(s->P2PReqResult);
        ConnectPause(h, 100);
    }

    // 7. The relay.
    XPT_DebugTrace(0x1, "7. Ask for Relay...\n");
    {
        std::lock_guard<std::mutex> g(TheLock);
        s->RLYReqResult = 251;
    }
    uint8_t remembered = 251;
    for (int c = 60; c > 0 && !Broken(h);) {
        // Tested before the first step, so a session that is ready, or a request that was refused,
        // never asks for a relay.
        if (s->bSessionReady || s->P2PReqResult < 0) break;
        XptRelayStep step;
        sockaddr_in relay, p2p;
        uint32_t word;
        {
            std::lock_guard<std::mutex> g(TheLock);
            uint8_t state = s->RLYReqResult;
            // Moves c, the state and the remembered state itself. The loop has no countdown of its
            // own and relies on this call to come to an end.
            step = XptRelayStepOf(&c, &state, &remembered);
            s->RLYReqResult = state;
            // Addresses and word are taken under the same lock as the state, so the message sent
            // below fits the step chosen.
            relay = s->RLYAddr;
            p2p = s->P2PAddr;
            word = s->RelayMagicWord;
        }
        switch (step.Action) {
        case XPT_RLY_SEND_LIST_REQ:
            for (const auto& srv : servers)
                XPT_Proto_Send_ListReq1(skt, &srv, prefix, static_cast<unsigned>(serial), checkCode);
            break;
        case XPT_RLY_SEND_PORT: XPT_Proto_Send_RlyPort(skt, &relay); break;
        case XPT_RLY_SEND_REQ:
            XPT_Proto_Send_RlyReq(skt, &p2p, prefix, static_cast<unsigned>(serial), checkCode, &relay, word);
            break;
        case XPT_RLY_NOTHING: break;
        }
        if (step.Sleep) ConnectPause(h, 100);
    }
    XPT_DebugTrace(0x2, "RLYReqResult = %d \n", int(s->RLYReqResult));

    // 8. The result.
    const int8_t p2pResult = s->P2PReqResult;
    const bool ready = s->bSessionReady != 0;
    int ret = XptConnectResult(p2pResult, ready, Broken(h), h);
    switch (ret) {
    case XPT_ERR_INVALID_PREFIX: XPT_DebugTrace(0x1, "8. Connect result: Invalid prefix of DID\n"); break;
    case XPT_ERR_DEVICE_NOT_ONLINE: XPT_DebugTrace(0x1, "8. Connect result: ID is not online\n"); break;
    case XPT_ERR_INVALID_ID: XPT_DebugTrace(0x1, "8. Connect result: Invalid ID\n"); break;
    case XPT_ERR_USER_CONNECT_BREAK: XPT_DebugTrace(0x1, "8. Connect result: XPT_Connect_Break is called\n"); break;
    case XPT_ERR_TIMEOUT: XPT_DebugTrace(0x1, "8. Connect result: Time Out\n"); break;
    default: XPT_DebugTrace(0x1, "8. Connect result: Session is Ready\n"); break;
    }

    // The set-up thread ends within one receive; a failed connect's socket is closed next, so its
    // wait is cut short (Linux wakes a reader of a shut-down datagram socket too).
    s->bExit_recv_proto = 1;
    if (ret < 0) shutdown(skt, SHUT_RDWR);
    pthread_t setup;
    {
        std::lock_guard<std::mutex> g(TheLock);
        // Taken out and zeroed under the lock, so the slot no longer names a thread that is about
        // to be joined.
        setup = s->hthread_recv_proto;
        s->hthread_recv_proto = 0;
        x->Connecting = false;
    }
    // Joined without TheLock: the thread takes that lock for each datagram, and the two would wait
    // for each other for ever.
    pthread_join(setup, nullptr);
    if (ret < 0) return fail(skt, ret);

    XPT___Dump_Session_Info(h);
    mSecSleep(110);
    // Only after the join, so the set-up thread no longer takes datagrams from the socket that the
    // session goes on using.
    if (XptStartSessionThreads(h) != 0) return fail(skt, XPT_ERR_THREAD_CREATE_FAILED);
    XPT_DebugTrace(0x1, "XPT_Connect() Exit, ret =%d \n", h);
    return h;
}

// A null or malformed did is refused by the split, before a slot is taken.
static int ConnectByDID(const char* did, char lanSearch, unsigned short udpPort, char* serverString) {
    char prefix[XPT_DID_FIELD], check[XPT_DID_FIELD];
    int serial = 0;
    if (XptSplitDID(did, prefix, &serial, check) != 0) return XPT_ERR_INVALID_ID;
    return XPT_Connect_Do(prefix, serial, check, lanSearch, udpPort, serverString);
}

int XPT_Connect(const char* did, char lanSearch, unsigned short udpPort) {
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    // A copy, because the connect takes TheLock itself and cannot run under it. It is one byte
    // longer than the stored string, so it is terminated, and it compares equal there, which saves
    // the lookups.
    char server[sizeof gServerString + 1] = {0};
    {
        std::lock_guard<std::mutex> g(TheLock);
        std::memcpy(server, gServerString, sizeof gServerString);
    }
    return ConnectByDID(did, lanSearch, udpPort, server);
}

// A string equal to the one from initialisation takes the same short way as XPT_Connect; another
// one has its names resolved for this connect alone.
int XPT_ConnectByServer(const char* did, char lanSearch, unsigned short udpPort, char* serverString) {
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    if (!serverString) return XPT_ERR_INVALID_PARAMETER;
    return ConnectByDID(did, lanSearch, udpPort, serverString);
}

// ---- exported names -------------------------------------------------------------------------------

int Zorvex_Initialize(char* initString) {
    // The Zorvex_ names only pass their arguments on; checks and locking belong in the XPT_
    // functions.
    return XPT_Initialize(initString);
}
int Zorvex_DeInitialize(void) {
    return XPT_DeInitialize();
}
int Zorvex_Connect(const char* did, char lanSearch, unsigned short udpPort) {
    return XPT_Connect(did, lanSearch, udpPort);
}
int Zorvex_ConnectByServer(const char* did, char lanSearch, unsigned short udpPort, char* serverString) {
    return XPT_ConnectByServer(did, lanSearch, udpPort, serverString);
}
int Zorvex_Connect_Break(void) {
    return XPT_Connect_Break();
}
int Zorvex_Connect_Break_ByDID(const char* did) {
    return XPT_Connect_Break_ByDID(did);
}
int Zorvex_LoginStatus_Check(char* bLoginStatus) {
    return XPT_LoginStatus_Check(bLoginStatus);
}
int Zorvex_SetLoginKey(const char* key) {
    return XPT_SetLoginKey(key);
}
