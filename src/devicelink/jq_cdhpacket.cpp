/*
 * Builds the four-byte LAN search probe and unpacks the answers to it; a rejected datagram leaves
 * out untouched.
 */
#include "jq_cdhpacket.h"

#include <cstring>

const uint16_t JQ_CDhPacket::kProbePorts[3] = {8600, 8601, 8602};

void JQ_CDhPacket::BuildProbe(uint8_t out[kProbeLen]) {
    out[0] = 'D';
    out[1] = 'H';
    out[2] = 0x01;
    out[3] = 0x01;
}

bool JQ_CDhPacket::ParseAnswer(const uint8_t* data, size_t len, tag_stSearchResp& out) {
    if (!data || len < kMinAnswer) return false;
    if (!((data[0] == 'D' || data[0] == 'Y') && data[1] == 'H')) return false;
    // The command is little-endian: bytes 0x01 0x08 read as 0x0801.
    if ((data[2] | (data[3] << 8)) != kAnswerCmd) return false;
    if (data[4 + offsetof(tag_stSearchResp, szDeviceID)] == 0) return false;
    std::memcpy(&out, data + 4, sizeof out);
    return true;
}
