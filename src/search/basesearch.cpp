#include "basesearch.h"

#include <arpa/inet.h>

#include <cstring>
#include <vector>

#include "searchsupport.h"

namespace search {

BaseSearch::BaseSearch(uint8_t kind, uint16_t localPort, size_t recvSize)
    : m_kind(kind), m_localPort(localPort), m_recvSize(recvSize) {}

BaseSearch::~BaseSearch() {
    // Derived kinds stop in their own destructors, while their parsers still exist.
    std::lock_guard<std::mutex> guard(m_lifecycle);
    StopLocked();
}

void BaseSearch::SCH_SetBroadcastIP(const uint32_t* broadcast, const uint32_t* local, int count) {
    std::lock_guard<std::mutex> guard(m_lifecycle);
    if (count < 0) count = 0;
    if (count > kMaxAdapters) count = kMaxAdapters;
    for (int i = 0; i < count; ++i) {
        m_broadcast[i] = broadcast[i];
        m_localIp[i] = local[i];
    }
    m_count = count;
}

void BaseSearch::SCH_SetCallback(SCH_SEARCH_CALLBACK callback, void* user) {
    m_user = user;
    m_callback = callback;
}

int BaseSearch::SCH_StartSearch() {
    std::lock_guard<std::mutex> guard(m_lifecycle);
    return StartLocked();
}

int BaseSearch::StartLocked() {
    if (m_recvAlive) return 0;
    // Threads that ended by themselves (a receive error) are collected first.
    if (m_sendThread.joinable()) m_sendThread.join();
    if (m_recvThread.joinable()) m_recvThread.join();
    m_running = true;
    if (m_sock < 0) {
        m_seen.Clear();
        uint16_t port = m_localPort;
        m_sock = pubSCH_CreateSocket(nullptr, &port, false);
        if (m_sock < 0) {
            port = 0;
            m_sock = pubSCH_CreateSocket(nullptr, &port, false);
        }
        if (m_sock < 0) {
            m_sock = -1;
            return SCH_ERR_SOCKET;
        }
    }
    const int sock = m_sock;
    m_recvAlive = true;
    m_recvThread = std::thread(&BaseSearch::ReceiveLoop, this, sock, &m_recvAlive);
    m_sendThread = std::thread(&BaseSearch::SendThread, this, sock);
    return 0;
}

int BaseSearch::SCH_StopSearch() {
    std::lock_guard<std::mutex> guard(m_lifecycle);
    StopLocked();
    return 0;
}

void BaseSearch::StopLocked() {
    m_running = false;
    // Shut down first so a thread blocked on the socket wakes at once; close
    // only after the joins, so no thread ever waits on a reused descriptor.
    pubSCH_ShutdownSocket(m_sock);
    StopExtraLocked();
    if (m_sendThread.joinable()) m_sendThread.join();
    if (m_recvThread.joinable()) m_recvThread.join();
    pubSCH_CloseSocket(&m_sock);
}

void BaseSearch::SendThread(int sock) {
    SendFirst(sock);
    for (int round = 0; round < 2 && m_running; ++round) {
        pubSCH_Sleep(20);
        for (int i = 0; i < m_count && m_running; ++i) {
            if (!SendToAdapter(sock, ntohl(m_broadcast[i]))) break;
            pubSCH_Sleep(10);
        }
    }
}

void BaseSearch::ReceiveLoop(int sock, std::atomic<bool>* alive) {
    std::vector<uint8_t> buf(m_recvSize);
    while (m_running) {
        const int n = pubSCH_ReadData(sock, buf.data(), buf.size(), nullptr, kReadWaitMs);
        // Anyone on the LAN can send an empty datagram: it must not end the
        // search. A stop also reads as empty, but it clears the flag first.
        if (n == 0 || n == -3) continue;
        if (n < 0) break;  // failed wait or read
        HandleDatagram(buf.data(), static_cast<size_t>(n));
    }
    *alive = false;
}

void BaseSearch::HandleDatagram(const uint8_t* data, size_t len) {
    SCH_SEARCH_RESP rec;
    char key[kKeySize];
    const Answer a = Parse(data, len, &rec, key);
    const SCH_SEARCH_CALLBACK cb = m_callback;
    if (a == Answer::kDevice) {
        if (m_seen.AddIfNotExist(key) && cb) cb(reinterpret_cast<char*>(&rec), SCH_SEARCH_RESP_LEN, m_user);
    } else if (a == Answer::kSetResult) {
        // Only the answer to an update we sent, and only once.
        if (cb && m_updatePending.exchange(false)) cb(reinterpret_cast<char*>(&rec), SCH_SET_RESP_LEN, m_user);
    }
}

bool BaseSearch::SendToAll(int sock, const void* data, size_t len, uint32_t firstHost, uint16_t firstPort,
                           uint16_t port) {
    if (!pubSCH_SendTo(sock, data, len, firstHost, firstPort)) return false;
    pubSCH_Sleep(10);
    for (int i = 0; i < m_count; ++i) {
        if (!pubSCH_SendTo(sock, data, len, ntohl(m_broadcast[i]), port)) return false;
        pubSCH_Sleep(10);
    }
    return true;
}

int BaseSearch::SendUpdateLocked(const void* data, size_t len, uint32_t firstHost, uint16_t firstPort, uint16_t port) {
    if (m_sock < 0) return SCH_ERR_SOCKET;
    m_updatePending = true;
    return SendToAll(m_sock, data, len, firstHost, firstPort, port) ? 0 : SCH_ERR_SOCKET;
}

}  // namespace search
