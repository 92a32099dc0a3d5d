/*
 * Runs the kind 2 search by giving BaseSearch the MO_I request, parser and update builder. Probes
 * and updates go to kPort, while the local port is left to the system.
 */
#include "moisearch.h"

#include "searchsupport.h"

namespace search {

// Local port 0: a random one.
BSearch::BSearch() : BaseSearch(2, 0, 1024) {}

BSearch::~BSearch() {
    // Stops the threads while the overrides they call still exist; the base destructor would be
    // too late.
    SCH_StopSearch();
}

void BSearch::SendFirst(int sock) {
    const auto probe = MoiSearchRequest();
    pubSCH_SendTo(sock, probe.data(), probe.size(), kLimitedBroadcast, kPort);
    pubSCH_Sleep(10);
}

bool BSearch::SendToAdapter(int sock, uint32_t broadcastHost) {
    const auto probe = MoiSearchRequest();
    return pubSCH_SendTo(sock, probe.data(), probe.size(), broadcastHost, kPort);
}

Answer BSearch::Parse(const uint8_t* data, size_t len, SCH_SEARCH_RESP* rec, char key[kKeySize]) {
    return ParseMoiAnswer(data, len, rec, key);
}

int BSearch::SCH_Update(const SCH_SEARCH_RESP* record) {
    std::lock_guard<std::mutex> guard(m_lifecycle);
    const auto request = BuildMoiUpdate(*record);
    return SendUpdateLocked(request.data(), request.size(), kLimitedBroadcast, kPort, kPort);
}

}  // namespace search
