// The flat interface of the device link.
#include "jqp2p_api.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "jq_crequestbuilder.h"
#include "jq_csearchdvs.h"
#include "jq_ctalkframer.h"
#include "jq_cxptchannel.h"
#include "jq_cxptchannelmanagement.h"
#include "xpt_api.h"

namespace {

// The servers the transport starts with when the caller names none.
const char kDefaultInitString[] =
    "GKGGGBMGNDIHKMNCOCKPDJHGDDEKIKNMPOIEMAFICELGFFMDFBIKMCCNGONLKFIIPGMPGABENAMFGGDENAIG";

}  // namespace

// JQP2P_Initialize raises this flag last and JQP2P_DeInitialize clears it first, so it frames the
// lifetime of the channel table.
std::atomic<unsigned char> g_bInitialize_JQP2P{0};
std::atomic<JQ_CXPTChannelManagement*> g_pObjChnMgr_JQP2P{nullptr};
JQP2P_INIT_ENTRY g_stInitStr_JQP2P[JQP2P_MAX_INIT_ENTRIES];
int g_nNumInitStr_JQP2P = 0;
// the prefix table is read by connects on other threads
static std::mutex g_InitStrLock_JQP2P;
// Created and deleted only with g_SearchLock_JQP2P held; null means no search is running.
JQ_CSearchDVS* g_pObjSearch_JQP2P = nullptr;
static std::mutex g_SearchLock_JQP2P;

std::string JQ_InitStringForDID(const char* did) {
    if (!did) return std::string();
    std::lock_guard<std::mutex> hold(g_InitStrLock_JQP2P);
    for (int i = 0; i < g_nNumInitStr_JQP2P; ++i) {
        const JQP2P_INIT_ENTRY& e = g_stInitStr_JQP2P[i];
        const std::string prefix(e.szDidPrefix, strnlen(e.szDidPrefix, sizeof e.szDidPrefix));
        // The prefix may occur anywhere in the DID and the first hit wins, so order matters: an
        // entry "AB" placed before "ABC" also takes "ABC123". An empty prefix matches every DID.
        if (std::strstr(did, prefix.c_str()))
            return std::string(e.szInitString, strnlen(e.szInitString, sizeof e.szInitString));
    }
    return std::string();
}

namespace {

void StartTransport(const char* initString) {
    // The copy is one byte larger than the field, so a text that fills szInitString without a
    // terminator is passed on whole and terminated.
    char copy[sizeof(JQP2P_INIT_ENTRY::szInitString) + 1] = {0};
    std::strncpy(copy, initString, sizeof copy - 1);
    Zorvex_Initialize(copy);
}

JQ_CXPTChannelManagement* Table() {
    return g_pObjChnMgr_JQP2P.load();
}

bool Ready() {
    return g_bInitialize_JQP2P.load() && Table();
}

}  // namespace

JQ_CXPTChannelManagement* JQ_ChannelTable() {
    return Ready() ? Table() : nullptr;
}

extern "C" int JQP2P_GetSDKVersion(char* buf, int len) {
    // A null buffer or one under 220 bytes is left untouched; the version number is returned
    // either way.
    if (buf && len >= 220)
        std::snprintf(buf, static_cast<size_t>(len),
                      "Zorvex SDK, 64Bit, BuildTime:%s, Maximum concurrent connect number:%d", "2015-04-16",
                      JQP2P_MAX_CONNECT_NUM);
    return 0x00010219;
}

extern "C" int JQP2P_Initialize(JQP2P_INIT_ENTRY* entries, int count) {
    // A repeated call succeeds without looking at its entries; the first set stays in force until
    // JQP2P_DeInitialize.
    if (g_bInitialize_JQP2P.load()) return 0;
    if (count > JQP2P_MAX_INIT_ENTRIES) return ERR_JQP2P_INVALID_PARAMETER;
    {
        std::lock_guard<std::mutex> hold(g_InitStrLock_JQP2P);
        // Prefixes of an earlier initialisation are wiped, so they cannot match after a new one
        // with fewer entries.
        std::memset(g_stInitStr_JQP2P, 0, sizeof g_stInitStr_JQP2P);
        g_nNumInitStr_JQP2P = 0;
        if (count <= 0 || !entries) {
            StartTransport(kDefaultInitString);
        } else if (count == 1) {
            // A single entry serves as the general string and its prefix is not stored, so
            // connects find no match and pass null.
            StartTransport(entries[0].szInitString);
        } else {
            int first = 0;
            // With several entries, a first one that has a string starts the transport and stays
            // out of the table: of three entries, numbers 1 and 2 are stored. If its string is
            // empty, all three are stored.
            if (entries[0].szInitString[0]) {
                StartTransport(entries[0].szInitString);
                first = 1;
            }
            for (int i = first; i < count; ++i) {
                JQP2P_INIT_ENTRY& e = g_stInitStr_JQP2P[g_nNumInitStr_JQP2P++];
                std::memcpy(&e, &entries[i], sizeof e);
                // both texts stay terminated within their fields
                e.szDidPrefix[sizeof e.szDidPrefix - 1] = '\0';
                e.szInitString[sizeof e.szInitString - 1] = '\0';
            }
        }
    }
    if (!Table()) g_pObjChnMgr_JQP2P = new JQ_CXPTChannelManagement();
    // Set after the table exists, so a thread that sees the flag also finds the table.
    g_bInitialize_JQP2P = 1;
    return 0;
}

extern "C" int JQP2P_DeInitialize(void) {
    // The exchange lets just one of several concurrent callers do the teardown, and makes Ready()
    // false for new calls before the table is deleted.
    if (!g_bInitialize_JQP2P.exchange(0)) return 0;
    // Every channel has ended before the transport goes: none of their
    // threads touches a de-initialised transport.
    delete g_pObjChnMgr_JQP2P.exchange(nullptr);
    Zorvex_DeInitialize();
    return 0;
}

extern "C" int JQP2P_Connect(const char* did, const char* user, const char* pwd) {
    if (!Ready()) return ERR_JQP2P_NOT_INITIALIZED;
    if (!did) return ERR_JQP2P_INVALID_PARAMETER;
    // A DID the slot would cut could never be found again: each connect would take a new slot.
    if (std::strlen(did) >= static_cast<size_t>(JQ_CXPTChannel::kTextSize)) return ERR_JQP2P_INVALID_PARAMETER;
    const std::string initString = JQ_InitStringForDID(did);
    switch (Table()->Start(did, user, pwd, initString.empty() ? nullptr : initString.c_str())) {
    case JQ_CXPTChannelManagement::kStartCreated: return 0;
    case JQ_CXPTChannelManagement::kStartPresent: return ERR_JQP2P_ALREADY_CONNECTED;
    // This also covers a channel that could not be allocated or started, since Start answers
    // kStartFull for those too.
    default: return ERR_JQP2P_EXCEED_MAX_CONNECT_NUM;
    }
}

extern "C" int JQP2P_Disconnect(const char* did) {
    if (!Ready()) return ERR_JQP2P_NOT_INITIALIZED;
    if (!did) return ERR_JQP2P_INVALID_PARAMETER;
    return Table()->Stop(did) ? 0 : ERR_JQP2P_NO_CONNECT_THIS_DID;
}

extern "C" int JQP2P_GetAVParameterSupported(const char* did, JQP2P_AV_PARAMETER* out) {
    if (!Ready()) return ERR_JQP2P_NOT_INITIALIZED;
    if (!did) return ERR_JQP2P_INVALID_PARAMETER;
    std::shared_ptr<JQ_CXPTChannel> channel = Table()->Find(did);
    // A DID without a channel is reported as an unknown product here, not as unconnected.
    if (!channel) return ERR_JQP2P_UNKNOWN_PRODUCT;
    return channel->State().FillAVParameter(out);
}

extern "C" int JQP2P_SetStreamCallback(const char* did, JQP2P_STREAM_CALLBACK fn, void* user) {
    if (!Ready()) return ERR_JQP2P_NOT_INITIALIZED;
    if (!did) return ERR_JQP2P_INVALID_PARAMETER;
    // The callback is stored with the channel, so the DID must be connected first. A connect after
    // a disconnect makes a new channel, which needs its callbacks registered again.
    return Table()->RegistStreamCallBack(did, fn, user) ? 0 : ERR_JQP2P_NO_CONNECT_THIS_DID;
}

extern "C" int JQP2P_SetRecvMsgCallback(const char* did, JQP2P_RECV_MSG_CALLBACK fn, void* user) {
    if (!Ready()) return ERR_JQP2P_NOT_INITIALIZED;
    if (!did) return ERR_JQP2P_INVALID_PARAMETER;
    return Table()->RegistRecvMsgCallBack(did, fn, user) ? 0 : ERR_JQP2P_NO_CONNECT_THIS_DID;
}

extern "C" int JQP2P_SetEventCallback(const char* did, JQP2P_EVENT_CALLBACK fn, void* user) {
    if (!Ready()) return ERR_JQP2P_NOT_INITIALIZED;
    if (!did) return ERR_JQP2P_INVALID_PARAMETER;
    return Table()->RegistEventCallBack(did, fn, user) ? 0 : ERR_JQP2P_NO_CONNECT_THIS_DID;
}

namespace {

// The channel's commands for a message; without a channel only the checks
// (the caller then answers that the DID has no channel).
int Build(JQ_CXPTChannel* channel, int type, void* data, unsigned len, JQ_RequestPlan& plan) {
    if (channel) return channel->BuildRequest(type, data, len, plan);
    // A default state stands in for the missing channel, so faulty arguments are reported ahead of
    // the missing connection. The caller then drops the plan.
    const JQ_DeviceState unknown;
    return JQ_CRequestBuilder::Build(type, data, len, unknown, "", "", plan);
}

}  // namespace

extern "C" int JQP2P_SendMsg(char* did, int type, void* data, unsigned len) {
    if (!Ready()) return ERR_JQP2P_NOT_INITIALIZED;
    // Lengths from 0x80000000 up turn negative as an int and are refused.
    if (!did || static_cast<int>(len) < 0) return ERR_JQP2P_INVALID_PARAMETER;
    JQ_CXPTChannelManagement* table = Table();
    const std::shared_ptr<JQ_CXPTChannel> channel = table->Find(did);
    // Without a channel the product is 0, and the start checks below still run on the arguments
    // before the missing channel is reported.
    const uint16_t product = channel ? channel->State().productType.load() : 0;
    int rc;
    switch (type) {
    case JQP2P_MSG_START_VIDEO: {
        int selector;
        rc = JQ_CRequestBuilder::CheckStartVideo(data, len, product, selector);
        if (rc) return rc;
        if (!channel || channel->cgi_livestream(1, 10, selector) <= 0) return ERR_JQP2P_NO_CONNECT_THIS_DID;
        // Set only once the start has been queued, since audio and talk are refused without it. If
        // the slot has been released meanwhile, the call does nothing.
        table->SetLiveVideoFlag(channel.get(), 1);
        return 0;
    }
    case JQP2P_MSG_STOP_VIDEO:
        if (!channel) return ERR_JQP2P_NO_CONNECT_THIS_DID;
        // The result is not examined: the flag is cleared in any case, so audio and talk need a
        // new video start.
        channel->cgi_livestream(0, 16, -1);
        table->SetLiveVideoFlag(channel.get(), 0);
        return 0;
    case JQP2P_MSG_START_AUDIO:
        rc = JQ_CRequestBuilder::CheckStartAudio(data, len, product);
        if (rc) return rc;
        if (!channel) return ERR_JQP2P_NO_CONNECT_THIS_DID;
        // Checked last, so bad arguments and a missing channel are reported before the missing
        // live stream.
        if (!table->GetLiveVideoFlag(channel.get())) return ERR_JQP2P_LIVESTREAM_NOT_STARTED;
        return channel->StartAudio() > 0 ? 0 : ERR_JQP2P_NO_CONNECT_THIS_DID;
    case JQP2P_MSG_STOP_AUDIO:
        if (!channel) return ERR_JQP2P_NO_CONNECT_THIS_DID;
        channel->StopAudio();
        return 0;
    case JQP2P_MSG_START_TALK:
        if (!channel) return ERR_JQP2P_NO_CONNECT_THIS_DID;
        if (!table->GetLiveVideoFlag(channel.get())) return ERR_JQP2P_LIVESTREAM_NOT_STARTED;
        // A 0 returned here means only that talk was requested; JQP2P_SendTalkData can still
        // answer that it has not started.
        channel->StartTalk();
        return 0;
    case JQP2P_MSG_STOP_TALK:
        if (!channel) return ERR_JQP2P_NO_CONNECT_THIS_DID;
        channel->StopTalk();
        return 0;
    case JQP2P_MSG_SET_CAMERA_PARAM_REQ:
    case JQP2P_MSG_SET_CAMERA_PARAM_DEFAULT_REQ:
    case JQP2P_MSG_PTZ_CONTROL_REQ:
    case JQP2P_MSG_FORMAT_SDCARD_REQ: {
        // camera and pan-tilt commands: queued when possible, 0 either way
        JQ_RequestPlan plan;
        rc = Build(channel.get(), type, data, len, plan);
        if (rc) return rc;
        if (!channel) return ERR_JQP2P_NO_CONNECT_THIS_DID;
        channel->AddPlan(plan);
        return 0;
    }
    default: {
        JQ_RequestPlan plan;
        // All other types go through the builder. Unlike the camera commands above, a plan that
        // cannot be queued is an error here.
        rc = Build(channel.get(), type, data, len, plan);
        if (rc) return rc;
        if (!channel) return ERR_JQP2P_NO_CONNECT_THIS_DID;
        return channel->AddPlan(plan) ? 0 : ERR_JQP2P_NO_CONNECT_THIS_DID;
    }
    }
}

extern "C" int JQP2P_SendTalkData(const char* did, const char* data, int len, unsigned long long timestampMs) {
    if (!Ready()) return ERR_JQP2P_NOT_INITIALIZED;
    if (!did) return ERR_JQP2P_INVALID_PARAMETER;
    const std::shared_ptr<JQ_CXPTChannel> channel = Table()->Find(did);
    if (!channel) return ERR_JQP2P_NO_CONNECT_THIS_DID;
    switch (channel->TalkAudioData(data, len, timestampMs)) {
    case JQ_CTalkFramer::kTooLong: return ERR_JQP2P_TALK_DATA_TOO_LONG;
    case JQ_CTalkFramer::kBadSize: return ERR_JQP2P_INVALID_PARAMETER;
    case JQ_CTalkFramer::kNotStarted: return ERR_JQP2P_TALK_NOT_STARTED;
    default: return 0;
    }
}

extern "C" int JQP2P_StartSearch(JQP2P_SEARCH_CALLBACK fn, void* user) {
    if (!g_bInitialize_JQP2P.load()) return ERR_JQP2P_NOT_INITIALIZED;
    std::lock_guard<std::mutex> hold(g_SearchLock_JQP2P);
    // A second start keeps the running search with its first callback; the new fn and user are
    // ignored.
    if (g_pObjSearch_JQP2P) return 0;
    g_pObjSearch_JQP2P = new JQ_CSearchDVS(fn, user);
    // a search that cannot open stays until it is stopped
    g_pObjSearch_JQP2P->Open();
    return 0;
}

extern "C" int JQP2P_StopSearch(void) {
    if (!g_bInitialize_JQP2P.load()) return ERR_JQP2P_NOT_INITIALIZED;
    std::lock_guard<std::mutex> hold(g_SearchLock_JQP2P);
    // Deleting under the lock makes a concurrent start wait until the old search is gone. Without
    // a search this deletes null and still returns 0.
    delete g_pObjSearch_JQP2P;
    g_pObjSearch_JQP2P = nullptr;
    return 0;
}
