/*
 * Runs one LAN search over a single UDP socket with two threads: one broadcasts the probe, the
 * other parses the answers and passes each valid record to the callback. Open() binds the socket
 * and starts the threads; Close() clears m_bRunning, which both loops watch, and joins them. As
 * the callback runs on the receive thread, Close() has to be called from another thread.
 */
#include "jq_csearchdvs.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "jq_cdhpacket.h"
#include "jq_common.h"

JQ_Mutex JQ_CSearchDVS::m_lockLANSearch;

JQ_CSearchDVS::JQ_CSearchDVS(JQP2P_SEARCH_CALLBACK fn, void* user) : m_fn(fn), m_user(user) {}

JQ_CSearchDVS::~JQ_CSearchDVS() {
    Close();
}

int JQ_CSearchDVS::Open() {
    if (m_socket >= 0) return 1;
    m_socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0) return 0;
    int on = 1;
    bool bound = setsockopt(m_socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) == 0;
    // Ports are tried in order, so with 6801 and 6802 taken the search binds 6803; within the loop
    // only a failure on the last port clears bound.
    for (int port = JQ_CDhPacket::kFirstLocalPort; bound && port <= JQ_CDhPacket::kLastLocalPort; ++port) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = htons(static_cast<uint16_t>(port));
        local.sin_addr.s_addr = htonl(INADDR_ANY);
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0) break;
        if (port == JQ_CDhPacket::kLastLocalPort) bound = false;
    }
    if (!bound) {
        pub_CloseSocket(&m_socket);
        return 0;
    }
    // Set before the threads exist, because both loops test it on entry and would end at once.
    m_bRunning = 1;
    if (pub_CreateThread(RecvThread, this, 0, 0, &m_nRecvThreadId, &m_hRecvThread) != 0) {
        m_bRunning = 0;
        pub_CloseSocket(&m_socket);
        return 0;
    }
    // without the send thread the receive thread still listens
    m_bSendThread = pub_CreateThread(SendThread, this, 0, 0, &m_nSendThreadId, &m_hSendThread) == 0;
    m_bThreads = true;
    return 1;
}

void JQ_CSearchDVS::Close() {
    m_bRunning = 0;
    if (m_socket < 0) return;
    // wake the receive thread first; the descriptor is closed only once no
    // thread can still be using it
    shutdown(m_socket, SHUT_RDWR);
    if (m_bThreads) {
        if (m_bSendThread) pthread_join(m_hSendThread, nullptr);
        pthread_join(m_hRecvThread, nullptr);
        m_bThreads = false;
    }
    pub_CloseSocket(&m_socket);
}

void* JQ_CSearchDVS::SendThread(void* self) {
    static_cast<JQ_CSearchDVS*>(self)->SendLoop();
    return nullptr;
}

void* JQ_CSearchDVS::RecvThread(void* self) {
    static_cast<JQ_CSearchDVS*>(self)->RecvLoop();
    return nullptr;
}

bool JQ_CSearchDVS::Pause(int ms) {
    // Slept in slices of at most 10 ms so that Close() need not wait out the whole pause: 25 ms
    // becomes 10, 10 and 5.
    for (; ms > 0 && m_bRunning; ms -= 10) pub_Sleep(ms < 10 ? ms : 10);
    return m_bRunning != 0;
}

void JQ_CSearchDVS::SendLoop() {
    uint8_t probe[JQ_CDhPacket::kProbeLen];
    JQ_CDhPacket::BuildProbe(probe);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_BROADCAST);
    // Ten passes over three ports take about 2.2 s (10 x 40 ms between ports, 9 x 200 ms between
    // passes); afterwards only the receive thread goes on.
    for (int pass = 0; pass < 10 && m_bRunning; ++pass) {
        for (int i = 0; i < 3; ++i) {
            if (i && !Pause(20)) return;
            to.sin_port = htons(JQ_CDhPacket::kProbePorts[i]);
            sendto(m_socket, probe, sizeof probe, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to), sizeof to);
        }
        if (pass < 9 && !Pause(200)) return;
    }
}

void JQ_CSearchDVS::RecvLoop() {
    uint8_t buf[JQ_CDhPacket::kMaxDatagram];
    while (m_bRunning) {
        const ssize_t n = recvfrom(m_socket, buf, sizeof buf, 0, nullptr, nullptr);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        // an empty datagram (anyone on the LAN may send one) is skipped; Close()
        // clears the flag before its shutdown makes the read return 0
        if (n == 0) continue;
        tag_stSearchResp rec;
        if (!JQ_CDhPacket::ParseAnswer(buf, static_cast<size_t>(n), rec)) continue;
        // The lock is static, so callbacks of different searches do not overlap. The record lives
        // on this stack: its pointer is good only during the call.
        JQ_MutexLocker hold(m_lockLANSearch);
        if (m_fn) m_fn(reinterpret_cast<char*>(&rec), sizeof rec, m_user);
    }
    m_bRunning = 0;
}
