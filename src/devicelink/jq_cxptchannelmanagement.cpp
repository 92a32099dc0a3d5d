/*
 * Keeps a fixed array of connection slots and takes each one from free to in use, to closing and
 * back to free. Start fills a slot and starts its channel under the table lock. Find copies the
 * slot's shared reference, and the registration and query methods work on that copy once the lock
 * is dropped. Stop and StopAll mark slots closing, wait for the channels unlocked, then lock again
 * to release them. Lookup, SlotOf and Release take no lock themselves, so their callers must hold
 * it.
 */
#include "jq_cxptchannelmanagement.h"

#include <cstring>
#include <new>
#include <vector>

#include "xpt_api.h"

JQ_CXPTChannelManagement::JQ_CXPTChannelManagement() {
    // Fields are cleared one by one because a Slot holds a shared_ptr, which must not be
    // overwritten with memset.
    for (Slot& s : m_slots) {
        std::memset(s.did, 0, sizeof s.did);
        s.liveRing = s.playbackRing = nullptr;
        s.inUse = s.closing = 0;
    }
    std::memset(m_liveVideo, 0, sizeof m_liveVideo);
}

JQ_CXPTChannelManagement::~JQ_CXPTChannelManagement() {
    StopAll();
}

int JQ_CXPTChannelManagement::Lookup(const char* did) const {
    if (!did) return -1;
    for (int i = 0; i < JQP2P_MAX_CONNECT_NUM; ++i)
        if (m_slots[i].inUse && std::strncmp(m_slots[i].did, did, sizeof m_slots[i].did) == 0) return i;
    return -1;
}

int JQ_CXPTChannelManagement::SlotOf(const JQ_CXPTChannel* channel) const {
    for (int i = 0; i < JQP2P_MAX_CONNECT_NUM; ++i)
        if (m_slots[i].inUse && m_slots[i].channel.get() == channel) return i;
    return -1;
}

void JQ_CXPTChannelManagement::Release(int i) {
    Slot& s = m_slots[i];
    std::memset(s.did, 0, sizeof s.did);
    // If this is the last reference, the channel and its rings are deleted here, under the lock.
    // Stop, StopAll and a failed Start therefore hold another reference that outlasts their
    // locker.
    s.channel.reset();
    s.liveRing = s.playbackRing = nullptr;
    s.inUse = s.closing = 0;
    m_liveVideo[i] = 0;
}

int JQ_CXPTChannelManagement::Start(const char* did, const char* user, const char* pwd, const char* initString) {
    std::shared_ptr<JQ_CXPTChannel> keep;  // a failed start is deleted outside the lock
    JQ_MutexLocker hold(m_lock);
    const int found = Lookup(did);
    if (found >= 0) {
        if (!m_slots[found].closing) m_slots[found].channel->ReconnectImmediately();
        return kStartPresent;
    }
    // The lowest free slot is taken: with 0 and 1 in use and 2 free, i ends at 2.
    int i = 0;
    while (i < JQP2P_MAX_CONNECT_NUM && m_slots[i].inUse) ++i;
    if (i == JQP2P_MAX_CONNECT_NUM) return kStartFull;

    // An allocation that fails gives null. Then raw stays null and both rings are deleted, which
    // does nothing for the null one.
    JQ_CCircleBuf* live = new (std::nothrow) JQ_CCircleBuf();
    JQ_CCircleBuf* playback = new (std::nothrow) JQ_CCircleBuf();
    JQ_CXPTChannel* raw =
        live && playback ? new (std::nothrow) JQ_CXPTChannel(live, playback, did, user, pwd, initString) : nullptr;
    if (!raw) {
        delete live;
        delete playback;
        return kStartFull;
    }
    // the rings outlive every thread of the channel
    std::shared_ptr<JQ_CXPTChannel> channel(raw, [live, playback](JQ_CXPTChannel* c) {
        delete c;
        delete live;
        delete playback;
    });
    Slot& s = m_slots[i];
    std::memset(s.did, 0, sizeof s.did);
    std::strncpy(s.did, did, sizeof s.did - 1);
    s.channel = channel;
    s.liveRing = live;
    s.playbackRing = playback;
    s.inUse = 1;
    s.closing = 0;
    m_liveVideo[i] = 0;
    if (!channel->Start()) {
        // keep was declared before the locker, so it is destroyed after the unlock and drops the
        // last reference there.
        keep = std::move(s.channel);
        Release(i);
        return kStartFull;
    }
    return kStartCreated;
}

int JQ_CXPTChannelManagement::Stop(const char* did) {
    std::shared_ptr<JQ_CXPTChannel> channel;
    int i;
    {
        JQ_MutexLocker hold(m_lock);
        i = Lookup(did);
        if (i < 0 || m_slots[i].closing) return 0;
        // The slot stays inUse while closing, so no Start can take index i between the two locked
        // blocks, and a second Stop returns 0 instead of releasing it twice.
        m_slots[i].closing = 1;
        channel = m_slots[i].channel;
    }
    channel->Stop();  // joins the channel's threads: never under the table lock
    {
        JQ_MutexLocker hold(m_lock);
        Release(i);
    }
    return 1;  // the channel goes with the last reference
}

void JQ_CXPTChannelManagement::StopAll() {
    std::vector<std::pair<int, std::shared_ptr<JQ_CXPTChannel>>> closing;
    {
        JQ_MutexLocker hold(m_lock);
        // Slots already closing are left to the call that marked them.
        for (int i = 0; i < JQP2P_MAX_CONNECT_NUM; ++i)
            if (m_slots[i].inUse && !m_slots[i].closing) {
                m_slots[i].closing = 1;
                closing.emplace_back(i, m_slots[i].channel);
            }
    }
    // Every channel is told to stop before the first one is waited for, so they wind down together
    // rather than one after another.
    for (auto& c : closing) c.second->SetStop();
    Zorvex_Connect_Break();
    for (auto& c : closing) c.second->Stop();
    JQ_MutexLocker hold(m_lock);
    for (auto& c : closing) Release(c.first);
}

std::shared_ptr<JQ_CXPTChannel> JQ_CXPTChannelManagement::Find(const char* did) {
    JQ_MutexLocker hold(m_lock);
    const int i = Lookup(did);
    if (i < 0 || m_slots[i].closing) return nullptr;
    // The copy is made under the lock, so a Stop that releases the slot afterwards cannot delete
    // the channel or its rings while the caller uses them.
    return m_slots[i].channel;
}

int JQ_CXPTChannelManagement::RegistStreamCallBack(const char* did, JQP2P_STREAM_CALLBACK fn, void* user) {
    std::shared_ptr<JQ_CXPTChannel> c = Find(did);
    return c ? c->RegistStreamCallBack(fn, user) : 0;
}

int JQ_CXPTChannelManagement::RegistRecvMsgCallBack(const char* did, JQP2P_RECV_MSG_CALLBACK fn, void* user) {
    std::shared_ptr<JQ_CXPTChannel> c = Find(did);
    return c ? c->RegistRecvMsgCallBack(fn, user) : 0;
}

int JQ_CXPTChannelManagement::RegistEventCallBack(const char* did, JQP2P_EVENT_CALLBACK fn, void* user) {
    std::shared_ptr<JQ_CXPTChannel> c = Find(did);
    return c ? c->RegistEventCallBack(fn, user) : 0;
}

int JQ_CXPTChannelManagement::GetProductType(const char* did, int* firmware, int* chip, char* reso3) {
    std::shared_ptr<JQ_CXPTChannel> c = Find(did);
    if (!c) return 0;
    // Each field is loaded on its own, so the values may straddle a reply that is just being
    // stored.
    const JQ_DeviceState& st = c->State();
    if (firmware) *firmware = st.firmware.load();
    if (chip) *chip = st.chip.load();
    if (reso3)
        for (int i = 0; i < 3; ++i) reso3[i] = static_cast<char>(st.reso[i].load());
    return st.productType.load();
}

int JQ_CXPTChannelManagement::GetAudioFormat(const char* did, int index) {
    // The index is checked first because it goes straight into a three-element array.
    if (index < 0 || index > 2) return -1;
    std::shared_ptr<JQ_CXPTChannel> c = Find(did);
    return c ? c->State().aefmt[index].load() : -1;
}

int JQ_CXPTChannelManagement::GetLiveVideoFlag(const JQ_CXPTChannel* channel) {
    JQ_MutexLocker hold(m_lock);
    const int i = SlotOf(channel);
    return i < 0 ? 0 : m_liveVideo[i];
}

void JQ_CXPTChannelManagement::SetLiveVideoFlag(const JQ_CXPTChannel* channel, int value) {
    JQ_MutexLocker hold(m_lock);
    const int i = SlotOf(channel);
    if (i >= 0) m_liveVideo[i] = value ? 1 : 0;
}
