/*
 * Runs the kind 3 search by giving BaseSearch its DH parts: the probe is broadcast, answers go to
 * the shared DH parser as kind 3, and an update is built and sent under m_lifecycle.
 */
#include "dhsearch.h"

#include "searchsupport.h"

namespace search {

LSearch::LSearch() : BaseSearch(3, kPort, 1024) {}

LSearch::~LSearch() {
    // Must happen here: once this destructor ends, a running thread could no longer reach the
    // overrides of this class.
    SCH_StopSearch();
}

void LSearch::SendFirst(int sock) {
    const auto probe = DhProbe();
    pubSCH_SendTo(sock, probe.data(), probe.size(), kLimitedBroadcast, kPort);
    pubSCH_Sleep(10);
}

bool LSearch::SendToAdapter(int sock, uint32_t broadcastHost) {
    const auto probe = DhProbe();
    return pubSCH_SendTo(sock, probe.data(), probe.size(), broadcastHost, kPort);
}

Answer LSearch::Parse(const uint8_t* data, size_t len, SCH_SEARCH_RESP* rec, char key[kKeySize]) {
    return ParseDhAnswer(data, len, 3, rec, key);
}

int LSearch::SCH_Update(const SCH_SEARCH_RESP* record) {
    std::lock_guard<std::mutex> guard(m_lifecycle);
    const auto request = BuildDhUpdate(*record);
    return SendUpdateLocked(request.data(), request.size(), kLimitedBroadcast, kPort, kPort);
}

}  // namespace search
