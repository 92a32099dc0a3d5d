/*
 * Runs the kind 4 search on two sockets: the one BaseSearch handles and an extra one that joins
 * the multicast group. Each start first makes sure the group socket and its receive thread exist,
 * then starts the base search. Both receive paths use ReceiveLoop, and the HDS text parser turns
 * answers into records. Start and update hold m_lifecycle, which guards the sockets and the group
 * thread.
 */
#include "hdssearch.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "searchsupport.h"

namespace search {

MSearch::MSearch() : BaseSearch(4, kPort, 2048) {}

MSearch::~MSearch() {
    SCH_StopSearch();
}

int MSearch::SCH_StartSearch() {
    std::lock_guard<std::mutex> guard(m_lifecycle);
    // While the group thread is alive, a repeated start keeps it and its socket. A thread that has
    // ended must still be joined, because assigning to a joinable std::thread terminates the
    // program.
    if (!m_multiAlive) {
        if (m_multiThread.joinable()) m_multiThread.join();
        m_running = true;
        ReleaseMultiServSocket();
        m_multiSock = CreateMultiServSocket();
        if (m_multiSock >= 0) {
            // Set before the thread starts, so a store the thread makes through its pointer cannot
            // be overwritten here.
            m_multiAlive = true;
            m_multiThread = std::thread(&MSearch::ReceiveLoop, this, m_multiSock, &m_multiAlive);
        }
    }
    return StartLocked();
}

void MSearch::StopExtraLocked() {
    // The order matters: shut down the socket to wake the receiver, join the thread, then close.
    // Closing first could let the descriptor number be reused while the thread still reads from
    // it.
    pubSCH_ShutdownSocket(m_multiSock);
    if (m_multiThread.joinable()) m_multiThread.join();
    ReleaseMultiServSocket();
}

int MSearch::CreateMultiServSocket() {
    int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) return -1;
    int rcvbuf = 0;
    socklen_t len = sizeof rcvbuf;
    int on = 1;
    bool ok = getsockopt(s, SOL_SOCKET, SO_RCVBUF, &rcvbuf, &len) == 0;
    // Linux reports double the size that was set, so this asks for four times the set size: a
    // reported 212992 becomes 425984.
    rcvbuf = rcvbuf / 2 * 4;
    ok = ok && setsockopt(s, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof rcvbuf) == 0;
    // Has to come before bind to let other sockets with this option share the group port.
    ok = ok && setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0;
    ip_mreq group{};
    group.imr_multiaddr.s_addr = inet_addr(kGroupText);
    group.imr_interface.s_addr = htonl(INADDR_ANY);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = htons(kGroupPort);
    ok = ok && bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
    ok = ok && setsockopt(s, IPPROTO_IP, IP_ADD_MEMBERSHIP, &group, sizeof group) == 0;
    if (!ok) {
        close(s);
        return -1;
    }
    return s;
}

void MSearch::ReleaseMultiServSocket() {
    pubSCH_CloseSocket(&m_multiSock);
}

void MSearch::SendFirst(int sock) {
    const std::string request = HdsSearchRequest();
    pubSCH_SendTo(sock, request.data(), request.size(), kLimitedBroadcast, kPort);
    pubSCH_Sleep(10);
    for (int i = 0; i < 2; ++i) {
        pubSCH_SendTo(sock, request.data(), request.size(), kGroup, kGroupPort);
        pubSCH_Sleep(10);
    }
}

bool MSearch::SendToAdapter(int sock, uint32_t broadcastHost) {
    const std::string request = HdsSearchRequest();
    return pubSCH_SendTo(sock, request.data(), request.size(), broadcastHost, kPort);
}

Answer MSearch::Parse(const uint8_t* data, size_t len, SCH_SEARCH_RESP* rec, char key[kKeySize]) {
    return ParseHdsAnswer(reinterpret_cast<const char*>(data), len, rec, key);
}

int MSearch::SCH_Update(const SCH_SEARCH_RESP* record) {
    std::lock_guard<std::mutex> guard(m_lifecycle);
    // Updates go out through the socket of the search, so one must have been started.
    if (m_sock < 0) return SCH_ERR_SOCKET;
    std::string netconf, httpPort;
    // Both commands are built before either is sent, so a bad text in one cannot leave the device
    // half updated.
    const bool network = record->update_flags & SCH_UPDATE_NETWORK;
    const bool port = record->update_flags & SCH_UPDATE_HTTP_PORT;
    if ((network && !BuildHdsNetconf(*record, &netconf)) || (port && !BuildHdsHttpPort(*record, &httpPort)))
        return SCH_ERR_INVALID_PARAMETER;
    // One update, one pending answer, whichever command it comes from.
    m_updatePending = true;
    bool sent = true;
    if (network) sent = SendToAll(m_sock, netconf.data(), netconf.size(), kGroup, kGroupPort, kPort);
    // The port command follows 400 ms later, and only if the network command went out. The lock
    // stays held during the pause, so a start waits for it.
    if (port && sent) {
        pubSCH_Sleep(400);
        sent = SendToAll(m_sock, httpPort.data(), httpPort.size(), kGroup, kGroupPort, kPort);
    }
    return sent ? 0 : SCH_ERR_SOCKET;
}

}  // namespace search
