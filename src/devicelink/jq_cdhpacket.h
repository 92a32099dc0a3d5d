// The DH discovery datagrams of the device link's own LAN search.
#pragma once

#include <cstddef>
#include <cstdint>

#include "jqp2p_api.h"

class JQ_CDhPacket {
public:
    enum {
        kProbeLen = 4,
        kMinAnswer = 276,  // mark, command and the 272 bytes handed on
        kAnswerCmd = 0x0801,
        kFirstLocalPort = 6801,
        kLastLocalPort = 6810,
        kMaxDatagram = 1400,
    };
    static const uint16_t kProbePorts[3];  // 8600, 8601, 8602

    static void BuildProbe(uint8_t out[kProbeLen]);
    // A search answer: "DH" or "YH", command 0x0801, long enough, a DID.
    static bool ParseAnswer(const uint8_t* data, size_t len, tag_stSearchResp& out);
};
