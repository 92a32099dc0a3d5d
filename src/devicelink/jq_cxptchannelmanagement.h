// The process-wide channel table: 64 slots, each holding the channel of one
// DID with its live and playback rings, and one live-video flag per slot.
//
// Locking: the table lock covers only the look-up, creation and release of
// slots. A forwarded operation runs on a channel taken out with Find(), which
// keeps it alive, after the lock is released, so no callback is ever called
// with the table lock held and a callback may call back into the interface.
// A slot being disconnected is marked closing: a connect for its DID then
// gets "already present" without a new channel, and the channel's threads are
// joined outside the lock.
#pragma once

#include <memory>
#include <string>

#include "jq_ccirclebuf.h"
#include "jq_cxptchannel.h"
#include "jq_mutex.h"
#include "jqp2p_api.h"

class JQ_CXPTChannelManagement {
public:
    enum { kStartFull = 0, kStartCreated = 1, kStartPresent = 2 };

    JQ_CXPTChannelManagement();
    ~JQ_CXPTChannelManagement();  // StopAll
    JQ_CXPTChannelManagement(const JQ_CXPTChannelManagement&) = delete;
    JQ_CXPTChannelManagement& operator=(const JQ_CXPTChannelManagement&) = delete;

    // 1 created and started, 2 the DID has a slot (its channel is told to
    // reconnect at once, unless it is being disconnected), 0 table full or
    // the channel could not start. initString: the servers of a matching DID
    // prefix, or null.
    int Start(const char* did, const char* user, const char* pwd, const char* initString);
    // Stops the DID's channel (outside the table lock) and frees its slot:
    // 1, or 0 when the DID has no slot (or is being disconnected already).
    int Stop(const char* did);
    // Every channel stopped and every slot freed.
    void StopAll();

    // The channel of the DID, kept alive while the caller holds it; null
    // when the DID has no slot or is being disconnected.
    std::shared_ptr<JQ_CXPTChannel> Find(const char* did);

    int RegistStreamCallBack(const char* did, JQP2P_STREAM_CALLBACK fn, void* user);
    int RegistRecvMsgCallBack(const char* did, JQP2P_RECV_MSG_CALLBACK fn, void* user);
    int RegistEventCallBack(const char* did, JQP2P_EVENT_CALLBACK fn, void* user);
    // the product type (0 without a slot); each out-pointer is optional
    int GetProductType(const char* did, int* firmware, int* chip, char* reso3);
    // "aefmt" byte 0..2 of the login answer, -1 for another index or no slot
    int GetAudioFormat(const char* did, int index);

    // The live-video flag of the channel's slot (0 when it has none). Set by a
    // queued start of live video, cleared by the stop; kept across reconnects.
    int GetLiveVideoFlag(const JQ_CXPTChannel* channel);
    void SetLiveVideoFlag(const JQ_CXPTChannel* channel, int value);

private:
    struct Slot {
        char did[JQ_CXPTChannel::kTextSize];
        std::shared_ptr<JQ_CXPTChannel> channel;  // deletes the rings after the channel
        JQ_CCircleBuf* liveRing;
        JQ_CCircleBuf* playbackRing;
        int inUse;
        int closing;
    };

    // index of the used slot of the DID (closing ones too), or -1; lock held
    int Lookup(const char* did) const;
    int SlotOf(const JQ_CXPTChannel* channel) const;
    void Release(int index);

    Slot m_slots[JQP2P_MAX_CONNECT_NUM];
    unsigned char m_liveVideo[JQP2P_MAX_CONNECT_NUM];
    JQ_Mutex m_lock;
};

// The table of the initialised interface, or null (for the request code).
JQ_CXPTChannelManagement* JQ_ChannelTable();
// The transport initialisation string a DID connects with: that of the first
// prefix table entry whose prefix occurs in the DID; empty when none does.
std::string JQ_InitStringForDID(const char* did);
