// Answers as a camera sends them, built byte by byte for the tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace searchtest {

// Builds sample answers of three kinds of camera in memory, two as binary records with fixed
// offsets and one as CRLF text. A test changes the default field values it cares about and then
// asks for the bytes, which come back in a fresh buffer on each call. The binary buffers start
// zero-filled, so bytes no field covers and the tail of a short text stay zero. PutText cuts a
// text at its field width and adds no terminator, so a text that fills its field has no closing
// zero. The vector must already be long enough, as nothing here grows it.
inline void PutText(std::vector<uint8_t>& v, size_t at, const std::string& s, size_t width) {
    std::memcpy(v.data() + at, s.data(), s.size() < width ? s.size() : width);
}

// A DH device record (kinds 3 and 9).
struct DhDevice {
    std::string ip = "10.77.0.9", mask = "255.255.255.0", gateway = "10.77.0.254", dns1 = "10.77.0.53",
                dns2 = "10.77.0.54";
    uint8_t mac[6] = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f};
    uint16_t port = 8080;
    std::string did = "QVTL-000123-ABCDE", name = "Front door", sw = "1.2.3.4", web = "5.6.7.8", user = "admin",
                password = "secret";
    uint8_t dhcp = 0;
    uint8_t after_dhcp = 0;

    // Two-byte values go low byte first: 0x0801 is stored as 01 08, and port 8080 (0x1F90) as 90
    // 1F.
    std::vector<uint8_t> Build(uint16_t cmd = 0x0801) const {
        std::vector<uint8_t> v(324, 0);
        v[0] = 'D';
        v[1] = 'H';
        v[2] = static_cast<uint8_t>(cmd);
        v[3] = static_cast<uint8_t>(cmd >> 8);
        PutText(v, 4, ip, 16);
        PutText(v, 20, mask, 16);
        PutText(v, 36, gateway, 16);
        PutText(v, 52, dns1, 16);
        PutText(v, 68, dns2, 16);
        std::memcpy(v.data() + 84, mac, 6);
        v[90] = static_cast<uint8_t>(port);
        v[91] = static_cast<uint8_t>(port >> 8);
        PutText(v, 92, did, 32);
        PutText(v, 124, name, 64);
        PutText(v, 204, sw, 16);
        PutText(v, 220, web, 16);
        PutText(v, 236, user, 32);
        PutText(v, 268, password, 32);
        v[301] = dhcp;
        v[302] = after_dhcp;
        return v;
    }
    // The code follows the whole 324-byte record, low byte first, which makes 328 bytes in all.
    std::vector<uint8_t> BuildSetAnswer(uint32_t code) const {
        std::vector<uint8_t> v = Build(0x0802);
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(code >> (8 * i)));
        return v;
    }
};

// A MO_I device answer (kind 2).
struct MoiDevice {
    std::string id = "00ab12CD34EF", name = "Porch";
    uint8_t ip[4] = {10, 77, 0, 40}, mask[4] = {255, 255, 255, 0}, gateway[4] = {10, 77, 0, 1},
            dns[4] = {10, 77, 0, 53}, sw[4] = {4, 3, 2, 1}, web[4] = {1, 0, 0, 9};
    uint8_t port[2] = {0x00, 0x50};
    uint8_t dhcp = 1;

    // The length at offset 15 counts only the bytes after this 23-byte head, so callers must
    // append exactly as many as they announce.
    static std::vector<uint8_t> Head(uint16_t opcode, uint32_t bodyLen) {
        std::vector<uint8_t> v(23, 0);
        std::memcpy(v.data(), "MO_I", 4);
        v[4] = static_cast<uint8_t>(opcode);
        v[5] = static_cast<uint8_t>(opcode >> 8);
        for (size_t i = 0; i < 4; ++i) v[15 + i] = static_cast<uint8_t>(bodyLen >> (8 * i));
        return v;
    }
    std::vector<uint8_t> Build() const {
        std::vector<uint8_t> v = Head(1, 65);
        v.resize(23 + 65, 0);
        uint8_t* b = v.data() + 23;
        std::memcpy(b, id.data(), id.size() < 13 ? id.size() : 13);
        std::memcpy(b + 13, name.data(), name.size() < 21 ? name.size() : 21);
        std::memcpy(b + 34, ip, 4);
        std::memcpy(b + 38, mask, 4);
        std::memcpy(b + 42, gateway, 4);
        std::memcpy(b + 46, dns, 4);
        std::memcpy(b + 54, sw, 4);
        std::memcpy(b + 58, web, 4);
        // The port is copied as it stands, high byte first: 00 50 is port 80, unlike the length in
        // the head.
        std::memcpy(b + 62, port, 2);
        b[64] = dhcp;
        return v;
    }
    static std::vector<uint8_t> SetAnswer(uint8_t result, bool withBody) {
        std::vector<uint8_t> v = Head(3, withBody ? 1 : 0);
        // Without a body the result is dropped and the answer is the bare head with length 0.
        if (withBody) v.push_back(result);
        return v;
    }
};

// An HDS device answer (kind 4).
inline std::string HdsAnswer(const std::string& mac, const std::string& deviceId) {
    std::string s = "HDS/1.0 200 OK\r\nCSeq:1\r\nContent-Type:text/HDP\r\n\r\nDevice-ID=" + deviceId + "\r\n";
    // An empty mac leaves the whole line out, so a test can build an answer that has no MAC key at
    // all.
    if (!mac.empty()) s += "MAC=" + mac + "\r\n";
    s += "Device-Name=Garage\r\nHttp-Port=88\r\nSoftware-Version=3.1.4\r\nWeb-Version=2.7\r\nIP=10.77.0.30\r\n"
         "MASK=255.255.255.0\r\nGateway=10.77.0.1\r\nFdns=10.77.0.2\r\nSdns=10.77.0.3\r\n"
         "DDNS-Domain=cam.example\r\nDhcp=1\r\n";
    return s;
}

}  // namespace searchtest
