// Network detection: own LAN and WAN address and the NAT type, learned from
// the answers of the three P2P servers to MSG_HELLO.
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "xpt_internal.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long a connect's detection waits for an answer before it looks at the break again.
constexpr unsigned kBreakLookMs = 50;

void SetText(char field[16], const char* text) {
    std::memset(field, 0, 16);
    std::strncpy(field, text, 15);
}

bool IsServer(const sockaddr_in servers[3], const sockaddr_in& from) {
    for (int i = 0; i < 3; ++i) {
        if (servers[i].sin_addr.s_addr != 0 && servers[i].sin_addr.s_addr == from.sin_addr.s_addr) return true;
    }
    return false;
}

unsigned MsLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<unsigned>(left) : 0;
}

// The record is handed out at the end, under the lock: it may be gNetInfo.
void Publish(st_Zorvex_NetInfo* info, const st_Zorvex_NetInfo& res) {
    std::lock_guard<std::mutex> g(TheLock);
    if (info) *info = res;
}

}  // namespace

int XPT__DoNetWorkDetect(st_Zorvex_NetInfo* info, unsigned short udpPort, const char* serverString,
                         struct sockaddr_in* addr1, struct sockaddr_in* addr2, struct sockaddr_in* addr3) {
    return XptNetWorkDetectFor(-1, info, udpPort, serverString, addr1, addr2, addr3);
}

int XptNetWorkDetectFor(int handle, st_Zorvex_NetInfo* info, unsigned short udpPort, const char* serverString,
                        struct sockaddr_in* addr1, struct sockaddr_in* addr2, struct sockaddr_in* addr3) {
    // 1. Result record.
    st_Zorvex_NetInfo res;
    std::memset(&res, 0, sizeof res);
    res.bServerResolved = 1;
    SetText(res.MyLanIP, "0.0.0.0");
    SetText(res.MyWanIP, "0.0.0.0");
    XPT_DebugTrace(0x2, "1. Resolve P2PServer Host Name ...\n");

    // 2. Server names from the scrambled string.
    char decoded[1025] = {0};  // one more than the decoder may fill: always terminated
    XPT_DecodeString(serverString ? serverString : "", decoded, 1024);
    char names[3][256];
    int count = XptSplitServerNames(decoded, names);
    for (int i = 0; i < count; ++i) XPT_DebugTrace(0x1, "P2PServer %d name: %s\n", i + 1, names[i]);

    // 3. Resolve them in turn; the first failure stops resolving.
    sockaddr_in servers[3];
    std::memset(servers, 0, sizeof servers);
    for (int i = 0; i < 3; ++i) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(XPT_P2P_SERVER_PORT);
        const int r = XptResolveForConnect(handle, names[i], &a);
        if (r == XPT_ERR_USER_CONNECT_BREAK) return r;
        if (r != 0) {
            res.bServerResolved = 0;
            XPT_DebugTrace(0x2, " (NG)\n");
            break;
        }
        servers[i] = a;
        XPT_DebugTrace(0x2, " (OK)\n");
    }

    // 4. Hand the addresses out; keep them when they are the transport's own servers.
    if (addr1) *addr1 = servers[0];
    if (addr2) *addr2 = servers[1];
    if (addr3) *addr3 = servers[2];
    {
        std::lock_guard<std::mutex> g(TheLock);
        if (serverString && std::strncmp(serverString, gServerString, sizeof gServerString) == 0)
            std::memcpy(gP2PServerAddr, servers, sizeof servers);
    }

    // 5.
    XPT_DebugTrace(0x2, res.bServerResolved ? "....Successfully Done\n" : "....Failed\n");

    // 6. The socket.
    XPT_DebugTrace(0x2, "2. Send Hello to P2P Servers ...\n");
    unsigned short port = 0;
    int skt = XptOpenBoundUdpSocket(udpPort, &port);
    if (skt < 0) {
        Publish(info, res);
        return XPT_ERR_UDP_BIND_FAILED;
    }
    XPT_DebugTrace(0x2, "UDP Port = %d\n", port);

    // 7. HELLO to each server, resolved or not (an empty address is refused).
    for (const auto& s : servers) XPT_Proto_Send_Hello(skt, &s);

    // 8. Answers: at most 5 s for the first, 1 s for each further one.
    XPT_DebugTrace(0x2, "3. Waiting Hello_Ack from P2P Servers ...\n");
    unsigned short wanPort[3] = {0, 0, 0};
    bool otherPort = false;
    int awaited = 3;
    sockaddr_in lastServer{};
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(5000);
    while (awaited > 0) {
        if (XptConnectBroken(handle)) {
            close(skt);
            return XPT_ERR_USER_CONNECT_BREAK;
        }
        sockaddr_in from{};
        unsigned char type = 0;
        unsigned short size = 0;
        char body[XPT_MAX_PACKET_SIZE];
        // A connect's wait is cut into slices, each ending with a look at the break.
        const unsigned left = MsLeft(deadline);
        const unsigned slice = handle >= 0 && left > kBreakLookMs ? kBreakLookMs : left;
        int r = XPT_Proto_Recv_ALL(skt, &from, slice, &type, &size, body, sizeof body);
        if (r == XPT_RECV_NOTHING && slice < left) continue;
        if (r == XPT_RECV_NOTHING || r == XPT_RECV_FAILED) break;
        // Only a well-formed HELLO_ACK from one of the servers asked counts;
        // anything else is ignored and does not extend the wait.
        if (r != XPT_RECV_OK || type != MSG_HELLO_ACK || size != XPT_SIZE_ADDR || !IsServer(servers, from)) continue;
        sockaddr_in wan{};
        XPT_Proto_Read_Addr(body, size, &wan);
        XptAddrText(&wan, res.MyWanIP);
        int slot = 3 - awaited;
        wanPort[slot] = ntohs(wan.sin_port);
        lastServer = from;
        if (XptTraceOn(0x2)) {
            char ip[16];
            XPT_DebugTrace(0x2, "Receive Hello_Ack from %s:%d\n", XptAddrText(&from, ip), ntohs(from.sin_port));
        }
        if (ntohs(from.sin_port) == XPT_P2P_SERVER_PORT) {
            XPT_DebugTrace(0x2, " MyWanIP=%s, Port =%d\n", res.MyWanIP, wanPort[slot]);
            res.bServerAnswered = 1;
            res.bServerHello = 1;
            --awaited;
            deadline = Clock::now() + std::chrono::milliseconds(1000);
        } else {
            otherPort = true;
        }
    }

    // 9. The LAN address: the local end of the route to the last server that answered.
    XPT_DebugTrace(0x2, "4. Get Lan IP ...\n");
    bool haveLan = false;
    if (res.bServerHello) {
        sockaddr_in local{};
        socklen_t len = sizeof local;
        if (connect(skt, reinterpret_cast<const sockaddr*>(&lastServer), sizeof lastServer) == 0 &&
            getsockname(skt, reinterpret_cast<sockaddr*>(&local), &len) == 0) {
            XptAddrText(&local, res.MyLanIP);
            haveLan = true;
            XPT_DebugTrace(0x2, " MyLanIP=%s\n", res.MyLanIP);
        }
    }

    // 10. NAT type from the ports of the first two answers.
    XPT_DebugTrace(0x2, "5. Calculate NATType, WanPorts = %d, %d, %d ...\n", wanPort[0], wanPort[1], wanPort[2]);
    unsigned char nat;
    if (wanPort[0] == 0 || wanPort[1] == 0)
        nat = 0;
    else if (wanPort[0] != wanPort[1])
        nat = 3;
    else
        nat = otherPort ? 1 : 2;
    XPT_DebugTrace(0x2, " NATType: %d\n", nat);

    // 11.
    res.NatType = nat;
    Publish(info, res);
    {
        std::lock_guard<std::mutex> g(TheLock);
        gNetInfo.NatType = nat;
        if (haveLan) std::memcpy(gNetInfo.MyLanIP, res.MyLanIP, sizeof gNetInfo.MyLanIP);
    }
    gLastNetDetectTime = XptNow();
    close(skt);
    return 0;
}
