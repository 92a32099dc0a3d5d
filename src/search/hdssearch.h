// Kind 4: HDS text request by broadcast to port 12222 and to the multicast
// group 239.255.255.250:12109; answers arrive on both sockets, keyed by MAC.
#pragma once

#include "basesearch.h"

namespace search {

class MSearch final : public BaseSearch {
public:
    static constexpr uint16_t kPort = 12222;
    static constexpr uint16_t kGroupPort = 12109;
    static constexpr uint32_t kGroup = 0xEFFFFFFAu;  // 239.255.255.250
    static constexpr const char* kGroupText = "239.255.255.250";

    MSearch();
    ~MSearch() override;
    int SCH_StartSearch() override;
    int SCH_Update(const SCH_SEARCH_RESP* record) override;

protected:
    void SendFirst(int sock) override;
    bool SendToAdapter(int sock, uint32_t broadcastHost) override;
    Answer Parse(const uint8_t* data, size_t len, SCH_SEARCH_RESP* rec, char key[kKeySize]) override;
    void StopExtraLocked() override;

private:
    // The group member socket; -1 when it cannot be made (the search goes on without it).
    int CreateMultiServSocket();
    void ReleaseMultiServSocket();

    int m_multiSock = -1;
    std::thread m_multiThread;
    std::atomic<bool> m_multiAlive{false};
};

}  // namespace search
