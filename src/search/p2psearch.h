// Kind 9 (SERIES_P2P): DH probe to ports 8600 and 8601, answers keyed by DID.
#pragma once

#include "basesearch.h"

namespace search {

class P2PSearch final : public BaseSearch {
public:
    static constexpr uint16_t kLocalPort = 8602;
    P2PSearch();
    ~P2PSearch() override;
    // Devices found this way cannot be updated.
    int SCH_Update(const SCH_SEARCH_RESP* record) override { return 0; }

protected:
    bool SendToAdapter(int sock, uint32_t broadcastHost) override;
    Answer Parse(const uint8_t* data, size_t len, SCH_SEARCH_RESP* rec, char key[kKeySize]) override;
};

}  // namespace search
