// Datagrams of the three discovery protocols: pure functions that read a
// peer's answer into a search record or build a request; no sockets here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "searchsdk.h"

namespace search {

// What a received datagram turned out to be.
enum class Answer {
    kIgnore,     // not for us, malformed or too short
    kDevice,     // a device answered the search: report once per key
    kSetResult,  // a device answered a settings update
};

// De-duplication key of a device answer (MAC or DID text); empty: report every time.
constexpr size_t kKeySize = 64;

// ---- DH (kinds 3 and 9) ----
constexpr uint16_t kDhCmdProbe = 0x0101;
constexpr uint16_t kDhCmdSearchAnswer = 0x0801;
constexpr uint16_t kDhCmdSetRequest = 0x0102;
constexpr uint16_t kDhCmdSetAnswer = 0x0802;
constexpr size_t kDhRecordSize = 324;
constexpr size_t kDhSetAnswerSize = kDhRecordSize + 4;

std::array<uint8_t, 4> DhProbe();
// kind is 3 or 9: kind 9 takes only search answers and keys them by DID.
Answer ParseDhAnswer(const uint8_t* data, size_t len, uint8_t kind, SCH_SEARCH_RESP* rec, char key[kKeySize]);
std::array<uint8_t, kDhRecordSize> BuildDhUpdate(const SCH_SEARCH_RESP& rec);

// ---- HDS (kind 4) ----
constexpr size_t kHdsSearchSize = 112;
std::string HdsSearchRequest();
Answer ParseHdsAnswer(const char* data, size_t len, SCH_SEARCH_RESP* rec, char key[kKeySize]);
// Settings update commands; false when a field holds text that would change
// the framing or the command (control characters, or blanks in a value).
bool BuildHdsNetconf(const SCH_SEARCH_RESP& rec, std::string* out);
bool BuildHdsHttpPort(const SCH_SEARCH_RESP& rec, std::string* out);

// ---- MO_I (kind 2) ----
constexpr char kMoiMagic[] = "MO_I";  // BSEARCH_OPPROTOL
constexpr size_t kMoiHeadSize = 23;
constexpr size_t kMoiSearchSize = 27;
constexpr size_t kMoiUpdateSize = 87;
constexpr size_t kMoiDeviceBodySize = 65;
enum : uint16_t { kMoiOpSearch = 0, kMoiOpDevice = 1, kMoiOpSetRequest = 2, kMoiOpSetAnswer = 3 };

std::array<uint8_t, kMoiSearchSize> MoiSearchRequest();
Answer ParseMoiAnswer(const uint8_t* data, size_t len, SCH_SEARCH_RESP* rec, char key[kKeySize]);
std::array<uint8_t, kMoiUpdateSize> BuildMoiUpdate(const SCH_SEARCH_RESP& rec);

}  // namespace search
