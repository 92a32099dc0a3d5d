// The SCH_* interface: one object per search kind, shared adapter lists and
// one callback lock around every report.
#include "searchsdk.h"

#include <arpa/inet.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "basesearch.h"
#include "dhsearch.h"
#include "hdssearch.h"
#include "moisearch.h"
#include "netadapters.h"
#include "p2psearch.h"

namespace {

constexpr int kKinds = 10;

std::mutex g_lockApi;       // the kind table and the address lists
std::mutex g_lockCallback;  // one report at a time, across all kinds
std::atomic<bool> g_initialised{false};
SCH_SEARCH_CALLBACK g_callback = nullptr;  // under g_lockCallback
void* g_user = nullptr;                    // under g_lockCallback
search::BaseSearch* g_kinds[kKinds] = {};  // under g_lockApi; slot 0 never filled

int OnLANSearchCallback(char* record, unsigned int length, void* /*user*/) {
    std::lock_guard<std::mutex> guard(g_lockCallback);
    if (g_callback) g_callback(record, length, g_user);
    return 0;
}

void DeleteKindsLocked() {
    for (auto*& k : g_kinds) {
        if (!k) continue;
        k->SCH_StopSearch();
        delete k;
        k = nullptr;
    }
}

}  // namespace

extern "C" {

int SCH_GetSdkVer(char* buffer, int size) {
    if (buffer && size >= 220)
        std::snprintf(buffer, static_cast<size_t>(size), "Search SDK, 32Bit, BuildTime:%s", "2014-08-20");
    return 257;
}

int SCH_EnumNetAdapter(char** adapters) {
    if (!adapters || !*adapters) return 0;
    return search::FilterAdapters(search::ReadIfAddrs(), reinterpret_cast<SCH_NET_ADAPTER*>(*adapters),
                                  SCH_MAX_ADAPTER);
}

int SCH_Initialize(void) {
    std::lock_guard<std::mutex> guard(g_lockApi);
    // A second call replaces the kind objects: the adapters may have changed.
    DeleteKindsLocked();
    g_initialised = true;

    std::vector<SCH_NET_ADAPTER> list(SCH_MAX_ADAPTER);
    std::memset(list.data(), 0, list.size() * sizeof(SCH_NET_ADAPTER));
    char* buffer = reinterpret_cast<char*>(list.data());
    const int count = SCH_EnumNetAdapter(&buffer);
    if (count <= 0) return SCH_ERR_NO_ADAPTER;

    uint32_t local[SCH_MAX_ADAPTER] = {};
    uint32_t broadcast[SCH_MAX_ADAPTER] = {};
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        local[i] = inet_addr(list[i].ip);
        broadcast[i] = search::BroadcastOf(local[i], inet_addr(list[i].mask));
    }
    g_kinds[2] = new search::BSearch();
    g_kinds[3] = new search::LSearch();
    g_kinds[4] = new search::MSearch();
    g_kinds[9] = new search::P2PSearch();
    for (auto* k : g_kinds)
        if (k) k->SCH_SetBroadcastIP(broadcast, local, count);
    return 0;
}

int SCH_DeInitialize(void) {
    std::lock_guard<std::mutex> guard(g_lockApi);
    if (!g_initialised) return SCH_ERR_NOT_INITIALIZED;
    g_initialised = false;
    DeleteKindsLocked();
    return 0;
}

int SCH_SetCallback(SCH_SEARCH_CALLBACK callback, void* user) {
    std::lock_guard<std::mutex> guard(g_lockApi);
    if (!g_initialised) return SCH_ERR_NOT_INITIALIZED;
    {
        std::lock_guard<std::mutex> cb(g_lockCallback);
        g_callback = callback;
        g_user = user;
    }
    for (auto* k : g_kinds)
        if (k) k->SCH_SetCallback(OnLANSearchCallback, user);
    return 0;
}

int SCH_StartSearch(int kind) {
    std::lock_guard<std::mutex> guard(g_lockApi);
    if (!g_initialised) return SCH_ERR_NOT_INITIALIZED;
    const int k = kind & 0xff;
    if (k >= kKinds) return SCH_ERR_INVALID_PARAMETER;
    // A kind's own failure (no socket) is not passed on: it simply finds nothing.
    if (k == 0) {
        for (auto* s : g_kinds)
            if (s) s->SCH_StartSearch();
    } else if (g_kinds[k]) {
        g_kinds[k]->SCH_StartSearch();
    }
    return 0;
}

int SCH_StopSearch(void) {
    std::lock_guard<std::mutex> guard(g_lockApi);
    if (!g_initialised) return SCH_ERR_NOT_INITIALIZED;
    for (auto* s : g_kinds)
        if (s) s->SCH_StopSearch();
    return 0;
}

int SCH_Update(SCH_SEARCH_RESP* record) {
    std::lock_guard<std::mutex> guard(g_lockApi);
    if (!g_initialised) return SCH_ERR_NOT_INITIALIZED;
    if (!record || record->update_flags == 0 || record->p2p_mark || record->kind == 0 || record->kind >= SERIES_P2P)
        return SCH_ERR_INVALID_PARAMETER;
    search::BaseSearch* k = g_kinds[record->kind];
    if (!k) return SCH_ERR_INVALID_PARAMETER;
    k->SCH_Update(record);  // the kind's own result is not passed on
    return 0;
}

}  // extern "C"
