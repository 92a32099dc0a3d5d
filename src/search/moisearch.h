// Kind 2: "MO_I" binary probe to port 10000, answers keyed by MAC.
#pragma once

#include "basesearch.h"

namespace search {

class BSearch final : public BaseSearch {
public:
    static constexpr uint16_t kPort = 10000;
    BSearch();
    ~BSearch() override;
    int SCH_Update(const SCH_SEARCH_RESP* record) override;

protected:
    void SendFirst(int sock) override;
    bool SendToAdapter(int sock, uint32_t broadcastHost) override;
    Answer Parse(const uint8_t* data, size_t len, SCH_SEARCH_RESP* rec, char key[kKeySize]) override;
};

}  // namespace search
