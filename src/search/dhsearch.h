// Kind 3: DH probe to port 8600, answers keyed by MAC; supports settings updates.
#pragma once

#include "basesearch.h"

namespace search {

class LSearch final : public BaseSearch {
public:
    static constexpr uint16_t kPort = 8600;
    LSearch();
    ~LSearch() override;
    int SCH_Update(const SCH_SEARCH_RESP* record) override;

protected:
    void SendFirst(int sock) override;
    bool SendToAdapter(int sock, uint32_t broadcastHost) override;
    Answer Parse(const uint8_t* data, size_t len, SCH_SEARCH_RESP* rec, char key[kKeySize]) override;
};

}  // namespace search
