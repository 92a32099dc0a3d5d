// DH protocol: a 4-byte probe and a 324-byte little-endian device record.
#include <array>
#include <cstdio>
#include <cstring>

#include "searchtext.h"
#include "searchwire.h"

namespace search {

namespace {
// Offsets inside the DH record.
enum : size_t {
    // The command is a little-endian 16-bit value behind the two letters, in probes, answers and
    // updates alike.
    kCmd = 2,
    kIp = 4,
    kMask = 20,
    kGateway = 36,
    kDns1 = 52,
    kDns2 = 68,
    kMac = 84,
    kPort = 90,
    kDid = 92,
    kName = 124,
    kSwVersion = 204,
    kWebVersion = 220,
    kUser = 236,
    kPassword = 268,
    kDhcp = 301,
};
}  // namespace

std::array<uint8_t, 4> DhProbe() {
    // Low byte first, so the command lands at offsets 2 and 3, where Le16 reads it in answers.
    return {'D', 'H', kDhCmdProbe & 0xff, kDhCmdProbe >> 8};
}

Answer ParseDhAnswer(const uint8_t* data, size_t len, uint8_t kind, SCH_SEARCH_RESP* rec, char key[kKeySize]) {
    std::memset(rec, 0, sizeof *rec);
    key[0] = '\0';
    // The command needs bytes 2 and 3. The record and key are cleared before this test, so an
    // ignored packet leaves no data from an earlier one.
    if (!data || len < 5) return Answer::kIgnore;
    // The leading "DH" is not checked: some devices fill it differently.
    const uint16_t cmd = Le16(data + kCmd);
    // Only kind 3 sends updates through this protocol; for kind 9 a set answer goes on to the
    // search command test.
    if (cmd == kDhCmdSetAnswer && kind == 3) {
        if (len < kDhSetAnswerSize) return Answer::kIgnore;  // no result: never report a guess
        // The result is a 32-bit value directly behind the 324-byte record.
        const uint32_t r = Le32(data + kDhRecordSize);
        rec->tag = SCH_RESP_TAG;
        rec->cmd = CMD_SET_RESP;
        // 0x8002 gives -1003, 0x8001 gives -1002, and every other value gives 0.
        rec->result = r == 0x8002 ? SCH_ERR_SET_FAILED : r == 0x8001 ? SCH_ERR_SET_UNAUTHORIZED : 0;
        return Answer::kSetResult;
    }
    if (cmd != kDhCmdSearchAnswer) return Answer::kIgnore;
    // A short answer reads as if the rest of the record were zero.
    std::array<uint8_t, kDhRecordSize> whole{};
    // A 100-byte answer fills bytes 0 to 99: the port at 90 is read, while the name at 124 comes
    // out empty. Bytes past 324 are dropped. After this the fixed offsets need no further length
    // checks.
    std::memcpy(whole.data(), data, len < whole.size() ? len : whole.size());
    data = whole.data();

    rec->tag = SCH_RESP_TAG;
    rec->cmd = CMD_SEARCH_RESP;
    CopyText(rec->ip, sizeof rec->ip, data + kIp, 16);
    CopyText(rec->mask, sizeof rec->mask, data + kMask, 16);
    CopyText(rec->gateway, sizeof rec->gateway, data + kGateway, 16);
    CopyText(rec->dns1, sizeof rec->dns1, data + kDns1, 16);
    CopyText(rec->dns2, sizeof rec->dns2, data + kDns2, 16);
    FormatMac(data + kMac, rec->mac, sizeof rec->mac);
    CopyText(rec->did, sizeof rec->did, data + kDid, 32);
    CopyText(rec->name, sizeof rec->name, data + kName, 64);
    CopyText(rec->sw_version, sizeof rec->sw_version, data + kSwVersion, 16);
    CopyText(rec->web_version, sizeof rec->web_version, data + kWebVersion, 16);
    CopyText(rec->user, sizeof rec->user, data + kUser, 32);
    CopyText(rec->password, sizeof rec->password, data + kPassword, 32);
    rec->http_port = Le16(data + kPort);
    rec->kind = kind;
    // Kind 9 keeps the two bytes at 301 and 302 unchanged in raw, leaves dhcp at 0, and identifies
    // the device by did instead of by MAC.
    if (kind == 9) {
        rec->p2p_mark = 1;
        rec->raw[0] = static_cast<char>(data[kDhcp]);
        rec->raw[1] = static_cast<char>(data[kDhcp + 1]);
        CopyText(key, kKeySize, rec->did, sizeof rec->did);
    } else {
        rec->dhcp = data[kDhcp];
        CopyText(key, kKeySize, rec->mac, sizeof rec->mac);
    }
    return Answer::kDevice;
}

std::array<uint8_t, kDhRecordSize> BuildDhUpdate(const SCH_SEARCH_RESP& rec) {
    // Starts zeroed, so bytes that no field covers go out as zero.
    std::array<uint8_t, kDhRecordSize> out{};
    uint8_t* p = out.data();
    p[0] = 'D';
    p[1] = 'H';
    PutLe16(p + kCmd, kDhCmdSetRequest);
    PutField(p + kIp, 16, rec.ip, sizeof rec.ip);
    PutField(p + kMask, 16, rec.mask, sizeof rec.mask);
    PutField(p + kGateway, 16, rec.gateway, sizeof rec.gateway);
    PutField(p + kDns1, 16, rec.dns1, sizeof rec.dns1);
    PutField(p + kDns2, 16, rec.dns2, sizeof rec.dns2);
    // The extra byte leaves room for a terminator even if the caller filled all 64 bytes of
    // rec.mac; strlen and sscanf need one.
    char mac[sizeof rec.mac + 1];
    CopyText(mac, sizeof mac, rec.mac, sizeof rec.mac);
    // A full "AA:BB:CC:DD:EE:FF" has 17 characters. Anything shorter than that is not parsed, and
    // the six MAC bytes stay zero.
    if (std::strlen(mac) > 16) {
        unsigned b[6] = {0, 0, 0, 0, 0, 0};
        std::sscanf(mac, "%X:%X:%X:%X:%X:%X", &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]);
        // Groups that sscanf could not read keep their initial 0, and the cast keeps the low 8
        // bits of each value.
        for (size_t i = 0; i < 6; ++i) p[kMac + i] = static_cast<uint8_t>(b[i]);
    }
    PutLe16(p + kPort, rec.http_port);
    PutField(p + kDid, 32, rec.did, sizeof rec.did);
    PutField(p + kName, 64, rec.name, sizeof rec.name);
    PutField(p + kSwVersion, 16, rec.sw_version, sizeof rec.sw_version);
    PutField(p + kWebVersion, 16, rec.web_version, sizeof rec.web_version);
    PutField(p + kUser, 32, rec.user, sizeof rec.user);
    PutField(p + kPassword, 32, rec.password, sizeof rec.password);
    p[kDhcp] = rec.dhcp;
    return out;
}

}  // namespace search
