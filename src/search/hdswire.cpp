// HDS protocol: "\r\n"-separated text lines, a blank line ending the head.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "searchtext.h"
#include "searchwire.h"

namespace search {

namespace {

// Fixed client identifiers, 32 letters each.
constexpr char kSearchClientId[] = "QmTvRkWpZxLbNcYdHfJgSaUeViOtPrEw";
constexpr char kCommandClientId[] = "HsKdWqLmNbVtRcXyPjZgFaUeOiTrYkQw";
// sizeof counts the terminating zero, hence 33 for 32 letters.
static_assert(sizeof kSearchClientId == 33 && sizeof kCommandClientId == 33, "client ids are 32 letters");

constexpr std::string_view kLineEnd = "\r\n";

bool Contains(std::string_view text, std::string_view what) {
    return text.find(what) != std::string_view::npos;
}

// Copies the value of key (up to the next line end) into a record field.
void TakeValue(std::string_view text, std::string_view key, char* dst, size_t dstSize) {
    // If the key is missing, the field keeps the zeros the parser put there, which reads as an
    // empty text.
    std::string_view v;
    if (RegionStr(text, key, kLineEnd, &v)) CopyText(dst, dstSize, v.data(), v.size());
}

// A text a device command may carry: no control characters (they would end
// the line), and for values inside the command body no blanks either (they
// would start another option).
bool SafeText(const char* field, size_t size, bool allowBlank) {
    // Stops at the first zero or at the field size, so a field without a terminator is not read
    // past its end.
    for (size_t i = 0; i < size && field[i]; ++i) {
        // With a signed char, bytes from 0x80 up would be negative and fail the 0x20 test; as
        // unsigned they pass, so UTF-8 texts are accepted.
        const unsigned char c = static_cast<unsigned char>(field[i]);
        if (c < 0x20 || c == 0x7f || (!allowBlank && c == ' ')) return false;
    }
    return true;
}

std::string Field(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

// Puts the command head, with login and device identifier, in front of body. CSeq:3 is what
// ParseHdsAnswer later recognises as an update reply. Content-Length counts the body with its
// closing blank line: "httpport set -httpport 8080" has 27 characters plus 4, giving 31. On false,
// *out is unchanged.
bool Frame(const SCH_SEARCH_RESP& rec, const std::string& body, std::string* out) {
    // Blanks are allowed here because these values stand on head lines of their own, where only a
    // line break would start something new.
    if (!SafeText(rec.user, sizeof rec.user, true) || !SafeText(rec.password, sizeof rec.password, true) ||
        !SafeText(rec.device_id, sizeof rec.device_id, true))
        return false;
    *out = "CMD * HDS/1.0\r\nCSeq:3\r\nClient-ID:";
    *out += kCommandClientId;
    *out += "\r\nAccept-Type:text/HDP\r\nAuthorization:Basic ";
    *out += Field(rec.user, sizeof rec.user);
    *out += ":";
    *out += Field(rec.password, sizeof rec.password);
    *out += "\r\nDevice-ID:";
    *out += Field(rec.device_id, sizeof rec.device_id);
    *out += "\r\nContent-Length:" + std::to_string(body.size()) + "\r\n\r\n";
    *out += body;
    return true;
}

}  // namespace

// Uses CSeq:1, so replies to a search are not taken for replies to a command, which carry 3.
std::string HdsSearchRequest() {
    std::string s = "SEARCH * HDS/1.0\r\nCSeq:1\r\nClient-ID:";
    s += kSearchClientId;
    s += "\r\nAccept-Type:text/HDP\r\nContent-Length:0\r\n\r\n";
    return s;
}

Answer ParseHdsAnswer(const char* data, size_t len, SCH_SEARCH_RESP* rec, char key[kKeySize]) {
    std::memset(rec, 0, sizeof *rec);
    key[0] = '\0';
    if (!data) return Answer::kIgnore;
    // The answer is a text: it ends at the first zero byte, if any.
    const std::string_view text(data, strnlen(data, len));
    rec->tag = SCH_RESP_TAG;
    rec->cmd = CMD_SEARCH_RESP;

    const size_t cseq = text.find("CSeq:");
    // Skips the 5 characters of "CSeq:" and compares the number behind them. This test comes
    // before the "200 OK" test because an update reply needs no device data.
    if (cseq != std::string_view::npos && LeadingInt(text.substr(cseq + 5)) == 3) {
        // A copy of a settings command (ours, looped back) is not an answer.
        if (Contains(text, "netconf set") || Contains(text, "httpport set")) return Answer::kIgnore;
        rec->cmd = CMD_SET_RESP;
        rec->result = Contains(text, "401 Unauthorized") ? SCH_ERR_SET_UNAUTHORIZED : 0;
        return Answer::kSetResult;
    }
    // Also drops our own search request when it is looped back, since that text has no status.
    if (!Contains(text, "200 OK")) return Answer::kIgnore;

    std::string_view did;
    // A device answer must name a non-empty Device-ID; Frame sends it back in later updates.
    if (!RegionStr(text, "Device-ID=", kLineEnd, &did) || did.empty()) return Answer::kIgnore;
    CopyText(rec->device_id, sizeof rec->device_id, did.data(), did.size());
    TakeValue(text, "MAC=", rec->mac, sizeof rec->mac);
    TakeValue(text, "Device-Name=", rec->name, sizeof rec->name);
    std::string_view v;
    // Without this line the port stays 0 from the memset.
    if (RegionStr(text, "Http-Port=", kLineEnd, &v)) rec->http_port = static_cast<uint16_t>(LeadingInt(v));
    TakeValue(text, "Software-Version=", rec->sw_version, sizeof rec->sw_version);
    TakeValue(text, "Web-Version=", rec->web_version, sizeof rec->web_version);
    TakeValue(text, "IP=", rec->ip, sizeof rec->ip);
    TakeValue(text, "MASK=", rec->mask, sizeof rec->mask);
    TakeValue(text, "Gateway=", rec->gateway, sizeof rec->gateway);
    TakeValue(text, "Fdns=", rec->dns1, sizeof rec->dns1);
    TakeValue(text, "Sdns=", rec->dns2, sizeof rec->dns2);
    TakeValue(text, "DDNS-Domain=", rec->ddns_domain, sizeof rec->ddns_domain);
    if (RegionStr(text, "Dhcp=", kLineEnd, &v)) rec->dhcp = static_cast<uint8_t>(LeadingInt(v));
    rec->kind = 4;
    // The MAC is the key, although Device-ID is the value an answer must have.
    CopyText(key, kKeySize, rec->mac, sizeof rec->mac);
    return Answer::kDevice;
}

bool BuildHdsNetconf(const SCH_SEARCH_RESP& rec, std::string* out) {
    const struct {
        const char* text;
        size_t size;
    } values[] = {{rec.ip, sizeof rec.ip},     {rec.mask, sizeof rec.mask}, {rec.gateway, sizeof rec.gateway},
                  {rec.dns1, sizeof rec.dns1}, {rec.dns2, sizeof rec.dns2}, {rec.mac, sizeof rec.mac}};
    for (const auto& v : values)
        if (!SafeText(v.text, v.size, false)) return false;
    // The dhcp byte appears twice: with the value 1 the body carries "-dhcp on" and "-dnsstat 1",
    // with 0 it carries "-dhcp off" and "-dnsstat 0".
    std::string body = "netconf set -ipaddr " + Field(rec.ip, sizeof rec.ip) + " -netmask " +
                       Field(rec.mask, sizeof rec.mask) + " -gateway " + Field(rec.gateway, sizeof rec.gateway) +
                       " -dhcp " + (rec.dhcp ? "on" : "off") + " -fdnsip " + Field(rec.dns1, sizeof rec.dns1) +
                       " -sdnsip " + Field(rec.dns2, sizeof rec.dns2) + " -dnsstat " + std::to_string(rec.dhcp) +
                       " -hwaddr " + Field(rec.mac, sizeof rec.mac) + "\r\n\r\n";
    return Frame(rec, body, out);
}

// The port is a number and needs no text check of its own; this fails only if Frame refuses the
// login or device identifier.
bool BuildHdsHttpPort(const SCH_SEARCH_RESP& rec, std::string* out) {
    return Frame(rec, "httpport set -httpport " + std::to_string(rec.http_port) + "\r\n\r\n", out);
}

}  // namespace search
