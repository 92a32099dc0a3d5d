// MO_I protocol: a 23-byte head ("MO_I", opcode, body length) and a body.
#include <cstring>

#include "searchtext.h"
#include "searchwire.h"

namespace search {

namespace {
// Both head fields are little-endian: two bytes of opcode and four bytes of body length.
enum : size_t { kOpcode = 4, kBodyLen = 15 };
// Offsets inside the device answer body.
enum : size_t {
    // The fields adjoin: 13 bytes of identifier, then 21 of name, so the addresses start at 34,
    // four bytes each.
    kAnsId = 0,
    kAnsName = 13,
    kAnsIp = 34,
    kAnsMask = 38,
    kAnsGateway = 42,
    kAnsDns = 46,
    kAnsSwVersion = 54,
    kAnsWebVersion = 58,
    kAnsPort = 62,
    kAnsDhcp = 64,
};
// Offsets inside the settings update body.
enum : size_t {
    kReqFlag = 3,
    // Three 13-byte texts start at 4, 17 and 30, and the four-byte addresses follow at 43.
    kReqId = 4,
    kReqUser = 17,
    kReqPassword = 30,
    kReqIp = 43,
    kReqMask = 47,
    kReqGateway = 51,
    kReqDns = 55,
    kReqPort = 59,
};
constexpr size_t kMoiText = 13;  // 12 characters and a zero

// Leaves the other head bytes alone, so callers pass a zeroed buffer.
void PutHead(uint8_t* p, uint16_t opcode, uint32_t bodyLen) {
    std::memcpy(p, kMoiMagic, 4);
    PutLe16(p + kOpcode, opcode);
    PutLe32(p + kBodyLen, bodyLen);
}
}  // namespace

std::array<uint8_t, kMoiSearchSize> MoiSearchRequest() {
    std::array<uint8_t, kMoiSearchSize> out{};
    PutHead(out.data(), kMoiOpSearch, 4);
    // The four-byte body becomes 00 00 00 01.
    out[kMoiHeadSize + 3] = 1;
    return out;
}

Answer ParseMoiAnswer(const uint8_t* data, size_t len, SCH_SEARCH_RESP* rec, char key[kKeySize]) {
    std::memset(rec, 0, sizeof *rec);
    key[0] = '\0';
    // The length is tested first, so the magic and opcode are read only from a complete head. The
    // body length comes from the received size, not from the head's own length field.
    if (!data || len < kMoiHeadSize || std::memcmp(data, kMoiMagic, 4) != 0) return Answer::kIgnore;
    const uint16_t opcode = Le16(data + kOpcode);
    const uint8_t* body = data + kMoiHeadSize;
    const size_t bodyLen = len - kMoiHeadSize;
    rec->tag = SCH_RESP_TAG;
    if (opcode == kMoiOpSetAnswer) {
        if (bodyLen < 1) return Answer::kIgnore;
        rec->cmd = CMD_SET_RESP;
        // Any non-zero first byte means the device refused the update.
        rec->result = static_cast<int8_t>(body[0]) != 0 ? SCH_ERR_SET_UNAUTHORIZED : 0;
        return Answer::kSetResult;
    }
    // With the whole body present, the fixed offsets below need no checks of their own.
    if (opcode != kMoiOpDevice || bodyLen < kMoiDeviceBodySize) return Answer::kIgnore;

    rec->cmd = CMD_SEARCH_RESP;
    CopyText(rec->did, sizeof rec->did, body + kAnsId, kMoiText);
    // The identifier is the MAC address in hex: "00ab12CD34EF" -> "00:ab:12:CD:34:EF".
    size_t m = 0;
    // Each pass writes at most a colon and a character. The limit m + 2 < 64 lets the last pass
    // start at 61 and end at 63, which leaves the final byte for the terminator. Twelve characters
    // become 17.
    for (size_t i = 0; rec->did[i] && m + 2 < sizeof rec->mac; ++i) {
        if (i > 0 && i % 2 == 0) rec->mac[m++] = ':';
        rec->mac[m++] = rec->did[i];
    }
    rec->mac[m] = '\0';
    CopyText(rec->name, sizeof rec->name, body + kAnsName, 21);
    FormatDotted(body + kAnsIp, rec->ip, sizeof rec->ip);
    FormatDotted(body + kAnsMask, rec->mask, sizeof rec->mask);
    FormatDotted(body + kAnsGateway, rec->gateway, sizeof rec->gateway);
    FormatDotted(body + kAnsDns, rec->dns1, sizeof rec->dns1);
    FormatDotted(body + kAnsSwVersion, rec->sw_version, sizeof rec->sw_version);
    FormatDotted(body + kAnsWebVersion, rec->web_version, sizeof rec->web_version);
    // Ports are big-endian in the body, unlike the head: bytes 0x1F 0x90 give 8080.
    rec->http_port = Be16(body + kAnsPort);
    rec->dhcp = body[kAnsDhcp];
    rec->kind = 2;
    CopyText(key, kKeySize, rec->mac, sizeof rec->mac);
    return Answer::kDevice;
}

// Builds the settings request from a record, normally one a search returned, since the device is
// addressed by the identifier in did. Fields not written stay zero.
std::array<uint8_t, kMoiUpdateSize> BuildMoiUpdate(const SCH_SEARCH_RESP& rec) {
    std::array<uint8_t, kMoiUpdateSize> out{};
    // The length field counts only what follows the head.
    PutHead(out.data(), kMoiOpSetRequest, kMoiUpdateSize - kMoiHeadSize);
    uint8_t* body = out.data() + kMoiHeadSize;
    body[kReqFlag] = 1;
    // Texts keep their terminating zero inside the 13-byte field.
    PutField(body + kReqId, kMoiText - 1, rec.did, sizeof rec.did);
    PutField(body + kReqUser, kMoiText - 1, rec.user, sizeof rec.user);
    PutField(body + kReqPassword, kMoiText - 1, rec.password, sizeof rec.password);
    // With DHCP on, the address is left as four zero bytes; mask, gateway and DNS are still sent.
    if (!rec.dhcp) ParseDotted(rec.ip, sizeof rec.ip, body + kReqIp);
    ParseDotted(rec.mask, sizeof rec.mask, body + kReqMask);
    ParseDotted(rec.gateway, sizeof rec.gateway, body + kReqGateway);
    ParseDotted(rec.dns1, sizeof rec.dns1, body + kReqDns);
    PutBe16(body + kReqPort, rec.http_port);
    return out;
}

}  // namespace search
