// Bandwidth sharing: a device that the servers ask to relay greets clients,
// grants them a pairing word, pairs a client with a device by that word and
// forwards between the two ends, and only between them.
#include <arpa/inet.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <random>

#include "xpt_setup.h"

// Never destroyed: its thread may still run while the process exits (a joinable std::thread
// destroyed would end the process with std::terminate).
st_XPT_SDevInfo& gSDevInfo = *new st_XPT_SDevInfo{};

namespace {

// Guards starting and joining the relay thread.
std::mutex gSDevLock;
// XptSDevStart copies the server list here before it launches the thread, and joins any earlier
// thread first, so the relay thread can read the three slots without a lock.
sockaddr_in gSDevServers[3];

// A short or failed getrandom falls through to std::random_device. The word is all that
// XptSDevPairPkt checks a party by, so it must not be predictable.
unsigned RandomWord() {
    unsigned w = 0;
    if (getrandom(&w, sizeof w, 0) == static_cast<ssize_t>(sizeof w)) return w;
    std::random_device rd;
    return static_cast<unsigned>(rd());
}

// Only the IP address is compared, not the port, so a server may answer from another port. Unused
// slots hold address zero and are skipped, otherwise a zero source address would match them.
bool FromServer(const sockaddr_in& from) {
    for (const auto& s : gSDevServers)
        if (s.sin_addr.s_addr != 0 && s.sin_addr.s_addr == from.sin_addr.s_addr) return true;
    return false;
}

void Repeat4(int times, const std::function<void()>& send) {
    for (int k = 0; k < times; ++k) {
        // The pause falls between sends, not before the first: four sends go out at about 0, 10,
        // 20 and 30 ms. The calling thread receives nothing meanwhile.
        if (k) mSecSleep(10);
        send();
    }
}

// Greets the two addresses a server named; false when the datagram was not
// a well-formed MSG_HELLO_TO from a server.
bool OnHelloTo(int skt, const char* body, unsigned size, const sockaddr_in& from) {
    sockaddr_in a1{}, a2{};
    // The source is tested first, so a body from anyone but a server is not even parsed.
    if (!FromServer(from) || XPT_Proto_Read_HelloTo(body, static_cast<int>(size), &a1, &a2) != XPT_READ_OK)
        return false;
    if (XptTraceOn(0x200)) {
        char ip1[16], ip2[16];
        XPT_DebugTrace(0x200, "MSG_HELLO_TO, ToAddr= %s:%d, %s:%d \n", XptAddrText(&a1, ip1), ntohs(a1.sin_port),
                       XptAddrText(&a2, ip2), ntohs(a2.sin_port));
    }
    Repeat4(4, [&] {
        XPT_Proto_Send_HelloToAck(skt, &a1);
        XPT_Proto_Send_HelloToAck(skt, &a2);
    });
    return true;
}

// Idle 100 ms cycles of the pairing and relay phases. Only the parties
// reset the count; other datagrams must not keep the relay alive: while
// they keep the receive busy, every 100 ms counts as one idle cycle.
class IdleCycles {
public:
    static constexpr unsigned kCycleMs = 100;
    int Count() const { return count_; }
    void Reset() {
        count_ = 0;
        last_ = getTickCount();
    }
    // A receive that waited its whole cycle.
    void Tick() {
        ++count_;
        last_ = getTickCount();
    }
    // A datagram from nobody that counts: true when a cycle was counted.
    bool TickIfDue() {
        // With last_ at 1000, a datagram at 1060 counts nothing and one at 1100 counts a cycle and
        // moves last_ on. The unsigned difference stays right when the tick count wraps to zero.
        if (getTickCount() - last_ < kCycleMs) return false;
        Tick();
        return true;
    }

private:
    int count_ = 0;
    unsigned last_ = getTickCount();
};

}  // namespace

// Tells which end a datagram came from: 1 for the client, 2 for the device, 0 for neither.
// AddrIsTheSame returns 0 on equality, hence the tests against 0. Should both ends have the same
// address and port, the client wins.
int XptSDevRoute(const struct sockaddr_in& from, const struct sockaddr_in& client, const struct sockaddr_in& device) {
    if (AddrIsTheSame(&from, &client) == 0) return 1;
    if (AddrIsTheSame(&from, &device) == 0) return 2;
    return 0;
}

// Returns 1 only for a packet of the exact size that parses and carries the word of this run. The
// outputs may be filled although the word turns out wrong, so use them only after a 1.
int XptSDevPairPkt(unsigned magicWord, const char* body, unsigned size, unsigned char* role, char prefix[XPT_DID_FIELD],
                   unsigned* serial, char checkCode[XPT_DID_FIELD]) {
    if (size != XPT_SIZE_RLY_PKT) return 0;
    unsigned word = 0;
    if (XPT_Proto_Read_RlyPkt(body, static_cast<int>(size), prefix, serial, checkCode, role, &word) != XPT_READ_OK)
        return 0;
    return word == magicWord ? 1 : 0;
}

// Runs one relay session on one socket, steered by State: 1 logs in and waits for a port request,
// 2 pairs and then relays, 3 winds down, 0 means no session. Each loop rechecks State and bEnabled
// on every pass, which is how XptSDevStop and a cleared flag reach a thread that waits at most
// about 100 ms per receive.
void* XPT_thread_SuperDevice(void*) {
    st_XPT_SDevInfo& d = gSDevInfo;
    XPT_DebugTrace(0x200, "XPT_thread_SuperDevice Running.\n");
    char key[256];
    // Without a key no login is sent and no login answer can be decoded, but the thread still
    // answers relay requests.
    const bool haveKey = XptGetLoginKey(key, sizeof key);
    d.Skt = socket(AF_INET, SOCK_DGRAM, 0);
    int on = 1;
    bool bound = false;
    unsigned short port = 0;
    if (d.Skt >= 0) {
        setsockopt(d.Skt, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
        for (int i = 0; i < 1000 && !bound; ++i) {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            // Gives ports 2000 to 8999: a random 12345 leaves 5345 after the modulo and becomes
            // port 7345. A port already taken just costs one of the 1000 tries.
            port = static_cast<unsigned short>(XptRandom() % 7000 + 2000);
            a.sin_port = htons(port);
            bound = bind(d.Skt, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        }
    }
    if (!bound) {
        if (d.Skt >= 0) close(d.Skt);
        d.Skt = -1;
        // State 0 lets XptSDevStart try again; it joins this finished thread first.
        d.State = 0;
        return nullptr;
    }
    XPT_DebugTrace(0x200, "UDP Port = %d\n", port);
    // Drawn anew for each run, so a word granted in an earlier session does not pair in this one.
    d.MagicWord = RandomWord();
    std::memset(&d.DeviceAddr, 0, sizeof d.DeviceAddr);
    std::memset(&d.ClientAddr, 0, sizeof d.ClientAddr);
    // A zero port in WanAddr means that no server has reported the public address yet; the port
    // grant below relies on that.
    std::memset(&d.WanAddr, 0, sizeof d.WanAddr);
    const int skt = d.Skt;
    char body[XPT_MAX_PACKET_SIZE];

    // Log in and wait for a client to ask for a port.
    for (unsigned cycle = 0; d.State.load() == 1 && d.bEnabled.load(); ++cycle) {
        // Logs in on the first pass and on every 400th after it. On a quiet socket each pass waits
        // 100 ms, so that is about every 40 s; incoming datagrams end passes early and shorten the
        // interval.
        if (cycle % 400 == 0 && haveKey)
            for (const auto& srv : gSDevServers)
                XPT_Proto_Send_SDevLgn_CRC(skt, &srv, d.Prefix, static_cast<unsigned>(d.SerialNumber), d.CheckCode,
                                           key);
        sockaddr_in from{};
        unsigned char type = 0;
        unsigned short size = 0;
        if (XPT_Proto_Recv_ALL(skt, &from, 100, &type, &size, body, sizeof body) != XPT_RECV_OK) continue;
        switch (type) {
        case MSG_SDEV_LGN_ACK_CRC: {
            if (!FromServer(from)) break;
            unsigned char plain[XPT_MAX_PACKET_SIZE];
            // A missing key gives -1, which fails the length test below just as a failed decode
            // does, so WanAddr keeps its old value.
            int got = haveKey ? XPT_CRCDec(reinterpret_cast<unsigned char*>(body), size, plain, sizeof plain, key) : -1;
            sockaddr_in wan{};
            char ip[16];
            if (got >= XPT_SIZE_ADDR && XPT_Proto_Read_Addr(plain, got, &wan) == XPT_READ_OK) {
                d.WanAddr = wan;
                XPT_DebugTrace(0x200, "MSG_SDEV_LGN_ACK, WanAddr= %s:%d \n", XptAddrText(&wan, ip),
                               ntohs(wan.sin_port));
            } else {
                XPT_DebugTrace(0x200, "CRC Error!! MSG_SDEV_LGN_ACK, WanAddr= %s:%d \n", XptAddrText(&from, ip),
                               ntohs(from.sin_port));
            }
            break;
        }
        case MSG_RLY_HELLO:
            if (size != 0) {
                XPT_DebugTrace(0x200, "<<<DataSize != 0>>>\n");
                break;
            }
            XPT_Proto_Send_RlyHelloAck(skt, &from);
            break;
        case MSG_RLY_PORT: {
            if (size != 0) {
                XPT_DebugTrace(0x200, "<<<DataSize != 0>>>\n");
                break;
            }
            // The public port as the server saw it; the own port until a
            // server has answered.
            unsigned short granted = d.WanAddr.sin_port ? ntohs(d.WanAddr.sin_port) : port;
            Repeat4(4, [&] { XPT_Proto_Send_RlyPortAck(skt, &from, d.MagicWord, granted); });
            // Ends the login loop, so a run grants its word to one asker only. Later port requests
            // are ignored, because pairing handles just MSG_RLY_PKT and MSG_HELLO_TO.
            d.State = 2;
            break;
        }
        case MSG_HELLO_TO: OnHelloTo(skt, body, size, from); break;
        default: break;
        }
    }

    // Pairing: the client and the device present the word.
    bool haveClient = false, haveDevice = false;
    // Either party may come first, and a repeated packet just overwrites that party's address with
    // the latest one. The loop ends once both have presented the word.
    for (IdleCycles idle; d.State.load() == 2 && d.bEnabled.load() && !(haveClient && haveDevice);) {
        sockaddr_in from{};
        unsigned char type = 0;
        unsigned short size = 0;
        int r = XPT_Proto_Recv_ALL(skt, &from, IdleCycles::kCycleMs, &type, &size, body, sizeof body);
        unsigned char role = 0;
        char prefix[XPT_DID_FIELD], check[XPT_DID_FIELD];
        unsigned serial = 0;
        bool pairing = r == XPT_RECV_OK && type == MSG_RLY_PKT &&
                       XptSDevPairPkt(d.MagicWord, body, size, &role, prefix, &serial, check);
        bool greeted = r == XPT_RECV_OK && type == MSG_HELLO_TO && OnHelloTo(skt, body, size, from);
        if (!pairing) {
            // A greeting asked for by a server counts as activity. An empty or failed receive is
            // one idle cycle, while an unrelated datagram, or one with the wrong word, counts only
            // when 100 ms have passed since the last count.
            if (greeted)
                idle.Reset();
            else if (r == XPT_RECV_NOTHING || r == XPT_RECV_FAILED)
                idle.Tick();
            else
                idle.TickIfDue();
            // The 51st idle cycle in a row, after about 5.1 s, gives up. State 3 ends the loop and
            // skips the relay block, leading straight to the clean-up.
            if (idle.Count() > 50) d.State = 3;
            continue;
        }
        idle.Reset();
        char ip[16];
        // A non-zero role marks the device. Only the client's prefix, serial and check code are
        // kept, since they are what the ready message carries to both ends.
        if (role) {
            d.DeviceAddr = from;
            haveDevice = true;
            XPT_DebugTrace(0x200, "skt=%d, DeviceAddr=%s:%d\n", skt, XptAddrText(&from, ip), ntohs(from.sin_port));
        } else {
            d.ClientAddr = from;
            std::memcpy(d.RelayPrefix, prefix, sizeof d.RelayPrefix);
            std::memcpy(d.RelayCheckCode, check, sizeof d.RelayCheckCode);
            d.RelaySerial = static_cast<int>(serial);
            haveClient = true;
            XPT_DebugTrace(0x200, "skt=%d, ClientAddr=%s:%d\n", skt, XptAddrText(&from, ip), ntohs(from.sin_port));
        }
    }

    // Relaying between the two ends.
    if (d.State.load() == 2 && haveClient && haveDevice) {
        auto sendReady = [&](const sockaddr_in& to) {
            XPT_Proto_Send_RlyRdy(skt, &to, d.RelayPrefix, static_cast<unsigned>(d.RelaySerial), d.RelayCheckCode);
        };
        sendReady(d.ClientAddr);
        sendReady(d.DeviceAddr);
        // An end counts as seen once a datagram from it has been forwarded; until then its ready
        // message is repeated, as the first may have been lost.
        bool clientSeen = false, deviceSeen = false;
        for (IdleCycles idle; d.State.load() == 2 && d.bEnabled.load();) {
            sockaddr_in from{};
            // From here on datagrams are taken raw and passed on unparsed with the length
            // received. Zero means silence, a negative result ends the relay.
            int n = over_time_receive(skt, body, sizeof body, &from, IdleCycles::kCycleMs);
            if (n < 0) break;
            int route = n > 0 ? XptSDevRoute(from, d.ClientAddr, d.DeviceAddr) : 0;
            if (route == 1) {
                XPT_DebugTrace(0x200, "C-->D, size=%d\n", n);
                SendMessage(body, n, skt, &d.DeviceAddr);
                clientSeen = true;
                idle.Reset();
                continue;
            }
            if (route == 2) {
                XPT_DebugTrace(0x200, "D-->C, size=%d\n", n);
                SendMessage(body, n, skt, &d.ClientAddr);
                deviceSeen = true;
                idle.Reset();
                continue;
            }
            // Silence, or a datagram from neither end: dropped, no sign of life.
            if (n == 0)
                idle.Tick();
            else if (!idle.TickIfDue())
                continue;
            // Reached only when a cycle was just counted, so a burst of stray datagrams cannot
            // trigger a burst of ready messages. An unseen end gets another one at counts 5, 10,
            // 15 and so on, about every 500 ms.
            if (idle.Count() % 5 == 0) {
                if (!clientSeen) sendReady(d.ClientAddr);
                if (!deviceSeen) sendReady(d.DeviceAddr);
            }
            // Traffic from either end resets the count, so one talking end keeps the session open;
            // about 5.1 s without any ends it.
            if (idle.Count() > 50) break;
        }
    }

    // Every way out after a successful bind passes here. State 3 holds off XptSDevStart until the
    // socket is closed.
    d.State = 3;
    // Only an end that paired is told, because the address of the other is still all zero.
    if (haveDevice) XPT_Proto_Send_Close(skt, &d.DeviceAddr);
    if (haveClient) XPT_Proto_Send_Close(skt, &d.ClientAddr);
    XPT_DebugTrace(0x200, "XPT_thread_SuperDevice Exit.\n");
    close(skt);
    d.Skt = -1;
    // Must stay the last write to the shared state: from here on XptSDevStart may prepare a new
    // run.
    d.State = 0;
    return nullptr;
}

// Does nothing unless sharing is enabled and no session is active, so repeated calls during a
// session are harmless. The login identity is copied, and the caller's strings need not outlive
// the call.
void XptSDevStart(const char* prefix, int serial, const char* checkCode) {
    std::lock_guard<std::mutex> g(gSDevLock);
    if (!gSDevInfo.bEnabled.load() || gSDevInfo.State.load() != 0) return;
    if (gSDevInfo.hThread.joinable()) gSDevInfo.hThread.join();  // an earlier run that ended
    std::memset(gSDevInfo.Prefix, 0, sizeof gSDevInfo.Prefix);
    std::memset(gSDevInfo.CheckCode, 0, sizeof gSDevInfo.CheckCode);
    std::strncpy(gSDevInfo.Prefix, prefix, sizeof gSDevInfo.Prefix - 1);
    std::strncpy(gSDevInfo.CheckCode, checkCode, sizeof gSDevInfo.CheckCode - 1);
    gSDevInfo.SerialNumber = serial;
    {
        // TheLock covers only the copy of the shared server list. It is taken inside gSDevLock, so
        // code holding TheLock must not call in here.
        std::lock_guard<std::mutex> t(TheLock);
        std::memcpy(gSDevServers, gP2PServerAddr, sizeof gSDevServers);
    }
    // Must precede the thread's creation: the login loop runs only while State is 1, and a thread
    // that started sooner would fall straight through to its exit.
    gSDevInfo.State = 1;
    XPT_DebugTrace(0x200, "MSG_SDEV_RUN\n");
    gSDevInfo.hThread = std::thread(XPT_thread_SuperDevice, nullptr);
}

void XptSDevStop() {
    std::lock_guard<std::mutex> g(gSDevLock);
    if (!gSDevInfo.hThread.joinable()) return;
    // Makes the running loop end at its next check. The join happens with gSDevLock held, so no
    // new run can start in between; the relay thread itself must therefore never take that lock.
    gSDevInfo.State = 3;
    gSDevInfo.hThread.join();
    gSDevInfo.State = 0;
}

int XPT_Share_Bandwidth(char enable) {
    if (!gFlagInitialized.load()) return XPT_ERR_NOT_INITIALIZED;
    // Stored before the stop, so that after disabling, a later XptSDevStart finds the flag
    // cleared. Enabling also ends a running session and starts none; it only permits the next
    // XptSDevStart.
    gSDevInfo.bEnabled.store(static_cast<unsigned char>(enable));
    XptSDevStop();
    return 0;
}

int Zorvex_Share_Bandwidth(char enable) {
    return XPT_Share_Bandwidth(enable);
}
