// What a device channel has learnt about its camera from the replies, and the
// request state the replies complete. Read by the caller's thread (requests)
// and written by the command-reply thread, hence atomic fields.
#pragma once

#include <atomic>
#include <cstdint>

#include "jqp2p_api.h"

bool JQ_IsMSeries(uint16_t product);     // 0x4D01..0x4D09
bool JQ_IsXSeries(uint16_t product);     // 0x5801..0x5809
bool JQ_IsCompressed(uint16_t product);  // 0x4D02..0x4D09 and the X series

struct JQ_DeviceState {
    std::atomic<uint16_t> productType{CMD_VERSION_UNKNOWN};
    std::atomic<uint8_t> aefmt[3] = {{1}, {1}, {1}};
    std::atomic<int> firmware{0};  // a.b.c.d as a<<24 | b<<16 | c<<8 | d
    std::atomic<int> chip{-1};
    std::atomic<uint8_t> reso[3] = {{0xFF}, {0xFF}, {0xFF}};
    std::atomic<int> ex{0};
    std::atomic<uint8_t> talkState{1};         // 0 granted, else refusal or waiting
    std::atomic<unsigned> timesInvalidReq{0};  // refused logins, never reset
    std::atomic<int> pendingSetMask{0};        // mask of the last 0x122
    std::atomic<uint8_t> defaultPending{0};

    // JQP2P_GetAVParameterSupported for this device: 0, or -3 for an
    // unknown product (nothing written). A null out only classifies.
    int FillAVParameter(JQP2P_AV_PARAMETER* out) const;
};
