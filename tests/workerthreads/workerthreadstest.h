// Helpers of the worker thread tests: a camera object on the fake device link with the series
// and sound codec a test needs, bounded waits that keep the test thread's events running, and
// frames as a camera's stream callback hands them over (BRQ_STREAM_HEAD and payload).
#pragma once

#include <QCoreApplication>
#include <QThread>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "fakelink.h"
#include "jqp2p_api.h"
#include "qbrqcamera.h"
#include "waitfor.h"

class QBRQCameraTestPeer {
public:
    static void SetSeries(QBRQCamera& c, int v) { c.m_nCameraType.store(v); }
    static void SetAudioCodec(QBRQCamera& c, int v) { c.m_nAudioStreamType.store(v); }
};

namespace workertest {

constexpr const char* kDid = "TEST-000050-WORKER";

// A camera object of the given series and sound codec; nothing is connected.
inline std::unique_ptr<QBRQCamera> MakeCamera(int series, int audioCodec = 0) {
    fakelink::Reset();
    if (!fakelink::IsInitialized()) {
        JQP2P_INIT_ENTRY entry{};
        std::strcpy(entry.szDidPrefix, "TEST");
        JQP2P_Initialize(&entry, 1);
    }
    auto cam = std::make_unique<QBRQCamera>(kDid, "admin", "secret");
    QBRQCameraTestPeer::SetSeries(*cam, series);
    QBRQCameraTestPeer::SetAudioCodec(*cam, audioCodec);
    return cam;
}

// Head and payload in one block; the head's length is the payload's unless told otherwise.
inline std::vector<char> Frame(uint32_t codec, const void* payload, size_t len, uint32_t timestamp = 0,
                               int frameType = 0, int64_t headLen = -1) {
    BRQ_STREAM_HEAD head{};
    head.nCodec = codec;
    head.byFrameType = static_cast<uint8_t>(frameType);
    head.nLen = headLen < 0 ? static_cast<uint32_t>(len) : static_cast<uint32_t>(headLen);
    head.nTimestamp = timestamp;
    std::vector<char> frame(sizeof(head) + len);
    std::memcpy(frame.data(), &head, sizeof(head));
    if (len > 0) std::memcpy(frame.data() + sizeof(head), payload, len);
    return frame;
}

}  // namespace workertest
