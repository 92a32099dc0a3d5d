// One search kind: its UDP socket, a send thread that probes twice over every
// adapter, a receive thread that reports each device once per search.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

#include "searchsdk.h"
#include "searchwire.h"
#include "seentable.h"

namespace search {

class BaseSearch {
public:
    static constexpr int kMaxAdapters = SCH_MAX_ADAPTER;
    static constexpr uint32_t kLimitedBroadcast = 0xFFFFFFFFu;  // 255.255.255.255
    static constexpr int kReadWaitMs = 1000;

    virtual ~BaseSearch();
    BaseSearch(const BaseSearch&) = delete;
    BaseSearch& operator=(const BaseSearch&) = delete;

    // Addresses in network byte order, as the adapter list gives them.
    virtual void SCH_SetBroadcastIP(const uint32_t* broadcast, const uint32_t* local, int count);
    virtual void SCH_SetCallback(SCH_SEARCH_CALLBACK callback, void* user);
    // 0, or SCH_ERR_SOCKET when no socket could be opened.
    virtual int SCH_StartSearch();
    // Wakes and joins every thread of the kind, then closes its sockets.
    virtual int SCH_StopSearch();
    virtual int SCH_Update(const SCH_SEARCH_RESP* record) = 0;

protected:
    BaseSearch(uint8_t kind, uint16_t localPort, size_t recvSize);

    // The send thread: SendFirst, then two rounds of SendToAdapter over the adapters.
    virtual void SendFirst(int sock) {}
    virtual bool SendToAdapter(int sock, uint32_t broadcastHost) = 0;
    virtual Answer Parse(const uint8_t* data, size_t len, SCH_SEARCH_RESP* rec, char key[kKeySize]) = 0;
    // Kind 4 stops its multicast part here (lifecycle lock held, running cleared).
    virtual void StopExtraLocked() {}

    int StartLocked();
    void StopLocked();
    // Reads datagrams until the running flag drops or the socket fails.
    void ReceiveLoop(int sock, std::atomic<bool>* alive);
    void HandleDatagram(const uint8_t* data, size_t len);
    // Sends to first:firstPort, then to every adapter's broadcast:port, 10 ms
    // apart; stops at the first failed send.
    bool SendToAll(int sock, const void* data, size_t len, uint32_t firstHost, uint16_t firstPort, uint16_t port);
    // A settings request: marks the update pending and sends it like SendToAll.
    // SCH_ERR_SOCKET when the kind has no socket or a send fails.
    int SendUpdateLocked(const void* data, size_t len, uint32_t firstHost, uint16_t firstPort, uint16_t port);

    const uint8_t m_kind;
    const uint16_t m_localPort;  // 0: random
    const size_t m_recvSize;

    std::mutex m_lifecycle;  // start, stop and update
    int m_sock = -1;
    uint32_t m_broadcast[kMaxAdapters] = {};
    uint32_t m_localIp[kMaxAdapters] = {};
    int m_count = 0;
    std::atomic<SCH_SEARCH_CALLBACK> m_callback{nullptr};
    std::atomic<void*> m_user{nullptr};
    SeenTable m_seen;
    std::thread m_sendThread;
    std::thread m_recvThread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_recvAlive{false};
    std::atomic<bool> m_updatePending{false};

private:
    void SendThread(int sock);
};

}  // namespace search
