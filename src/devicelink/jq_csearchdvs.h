// The device link's own LAN search: broadcasts the DH probe and hands every
// device record that answers to a callback.
#pragma once

#include <pthread.h>

#include <atomic>

#include "jq_mutex.h"
#include "jqp2p_api.h"

class JQ_CSearchDVS {
public:
    JQ_CSearchDVS(JQP2P_SEARCH_CALLBACK fn, void* user);
    virtual ~JQ_CSearchDVS();
    JQ_CSearchDVS(const JQ_CSearchDVS&) = delete;
    JQ_CSearchDVS& operator=(const JQ_CSearchDVS&) = delete;

    // Binds the first free port of 6801..6810 and starts both threads: 1, or
    // 0 when no port is free or the socket fails.
    int Open();
    void Close();

    // guards the callback calls of every search
    static JQ_Mutex m_lockLANSearch;

private:
    static void* SendThread(void* self);
    static void* RecvThread(void* self);
    void SendLoop();
    void RecvLoop();
    // sleeps up to ms, returning early once the search is closed
    bool Pause(int ms);

    std::atomic<int> m_bRunning{0};
    int m_socket = -1;
    bool m_bThreads = false;
    bool m_bSendThread = false;
    pthread_t m_hRecvThread{};
    unsigned m_nRecvThreadId = 0;
    pthread_t m_hSendThread{};
    unsigned m_nSendThreadId = 0;
    JQP2P_SEARCH_CALLBACK m_fn;
    void* m_user;
};
