/*
 * Runs the kind 9 search with the DH probe and parser that kind 3 also uses, but probes two ports
 * on each adapter's broadcast address and has answers keyed by did.
 */
#include "p2psearch.h"

#include "searchsupport.h"

namespace search {

P2PSearch::P2PSearch() : BaseSearch(9, kLocalPort, 1024) {}

P2PSearch::~P2PSearch() {
    SCH_StopSearch();
}

bool P2PSearch::SendToAdapter(int sock, uint32_t broadcastHost) {
    const auto probe = DhProbe();
    // If the first send fails, port 8601 is not tried.
    if (!pubSCH_SendTo(sock, probe.data(), probe.size(), broadcastHost, 8600)) return false;
    pubSCH_Sleep(10);
    return pubSCH_SendTo(sock, probe.data(), probe.size(), broadcastHost, 8601);
}

Answer P2PSearch::Parse(const uint8_t* data, size_t len, SCH_SEARCH_RESP* rec, char key[kKeySize]) {
    return ParseDhAnswer(data, len, 9, rec, key);
}

}  // namespace search
