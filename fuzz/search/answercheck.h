// Shared checks of the answer fuzz targets: whatever a peer sends, every text
// of the record and the key ends inside its field.
#pragma once

#include <cstdlib>
#include <cstring>

#include "searchsdk.h"
#include "searchwire.h"

// Aborts the run when a parsed search answer breaks its promises. A fuzz target parses into a
// record and a key, then hands both to CheckAnswer with the parser's verdict; CheckAnswer tests
// the texts through CheckTerminated and then matches the verdict against the record.
inline void CheckTerminated(const char* field, size_t size) {
    if (strnlen(field, size) >= size) std::abort();
}

// The texts are checked whatever the verdict, so a parser must leave them terminated even for an
// answer it turns down: the targets pass in r and key uninitialised.
inline void CheckAnswer(search::Answer a, const SCH_SEARCH_RESP& r, const char* key) {
    CheckTerminated(key, search::kKeySize);
    const struct {
        const char* f;
        size_t n;
    } texts[] = {{r.ip, sizeof r.ip},
                 {r.mask, sizeof r.mask},
                 {r.gateway, sizeof r.gateway},
                 {r.dns1, sizeof r.dns1},
                 {r.dns2, sizeof r.dns2},
                 {r.mac, sizeof r.mac},
                 {r.did, sizeof r.did},
                 {r.name, sizeof r.name},
                 {r.ddns_domain, sizeof r.ddns_domain},
                 {r.sw_version, sizeof r.sw_version},
                 {r.web_version, sizeof r.web_version},
                 {r.user, sizeof r.user},
                 {r.password, sizeof r.password},
                 {r.device_id, sizeof r.device_id}};
    for (const auto& t : texts) CheckTerminated(t.f, t.n);
    if (a == search::Answer::kSetResult && r.cmd != CMD_SET_RESP) std::abort();
    if (a == search::Answer::kDevice && (r.cmd != CMD_SEARCH_RESP || r.tag != SCH_RESP_TAG)) std::abort();
    // A set result carries success (0) or one of two errors, no other code.
    if (a == search::Answer::kSetResult && r.result != 0 && r.result != SCH_ERR_SET_UNAUTHORIZED &&
        r.result != SCH_ERR_SET_FAILED)
        std::abort();
}
