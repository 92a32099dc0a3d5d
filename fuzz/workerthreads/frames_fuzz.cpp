// Frames as a producer hands them to the worker threads, straight from a camera: each a 2-byte
// length (little-endian) and that many bytes, head and payload. Every frame goes into the rings
// of both video workers, which are then emptied as the workers empty them (TakeOneFrame, into one
// buffer per worker kept across inputs, as a worker keeps its own for a whole run), and is
// decoded into the sound thread's ring. No frame may crash, read past its bytes or hang, and:
// - the live worker stores only a frame whose head announces exactly its payload: each one stored
//   comes out whole, exactly as it went in;
// - the playback worker stores the bytes as they come, so a head that lies puts its ring out of
//   step: whatever it takes is exactly the ring's next bytes (kept here as a copy), a head and the
//   payload that head announces, and only a frame not yet whole stays behind.
#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "brqremoterecordvideothread.h"
#include "jqp2p_api.h"
#include "qbrqcamera.h"
#include "qbrqplayaudiothread.h"
#include "qbrqplayvideothread.h"

namespace {

const char* kDid = "FUZZ-000002-ABCDE";
constexpr size_t kHead = sizeof(BRQ_STREAM_HEAD);

struct Workers {
    QBRQCamera camera{kDid, "admin", "secret"};
    QBRQPlayVideoThread live{kDid, &camera};
    BRQRemoteRecordVideoThread playback{kDid, &camera};
    QBRQPlayAudioThread audio{kDid, &camera};
    // The workers' frame buffers: grown for a larger frame, never shrunk.
    std::vector<char> liveBuffer;
    std::vector<char> playbackBuffer;
    Workers() { audio.CreateTheAuidoCodec(); }
};

Workers& TheWorkers() {
    static Workers* w = new Workers;
    return *w;
}

// The payload length a head at the start of bytes announces.
uint32_t Announced(const char* bytes) {
    BRQ_STREAM_HEAD head;
    std::memcpy(&head, bytes, kHead);
    return head.nLen;
}

// Takes from the playback ring until it holds no whole frame, checking each frame against ring,
// the bytes stored and not yet taken.
void DrainPlayback(Workers& w, std::string& ring) {
    for (;;) {
        BRQ_STREAM_HEAD head{};
        int64_t queued = -1;
        const int len = w.playback.TakeOneFrame(w.playbackBuffer, head, queued);
        if (len < 0) break;
        const size_t n = static_cast<size_t>(len);
        if (ring.size() < kHead || Announced(ring.data()) != n || ring.size() - kHead < n) std::abort();
        if (std::memcmp(&head, ring.data(), kHead) != 0) std::abort();
        if (w.playbackBuffer.size() < n || std::memcmp(w.playbackBuffer.data(), ring.data() + kHead, n) != 0)
            std::abort();
        ring.erase(0, kHead + n);
        if (queued != static_cast<int64_t>(ring.size())) std::abort();
    }
    // What stays is less than a head, or a head whose payload is not all there yet.
    if (ring.size() >= kHead && static_cast<uint64_t>(Announced(ring.data())) + kHead <= ring.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Workers& w = TheWorkers();
    // The playback ring's bytes, in order.
    std::string ring;
    while (size >= 2) {
        const size_t n = std::min<size_t>(size - 2, static_cast<size_t>(data[0] | (data[1] << 8)));
        // An exact copy, so a read past the frame is caught.
        std::vector<char> frame(data + 2, data + 2 + n);
        data += 2 + n;
        size -= 2 + n;
        char* bytes = frame.empty() ? nullptr : frame.data();

        const int stored = w.live.AddOneFrame(bytes, static_cast<int>(n));
        BRQ_STREAM_HEAD head{};
        int64_t queued = -1;
        const int len = w.live.TakeOneFrame(w.liveBuffer, head, queued);
        if (stored > 0) {
            // A stored frame comes out whole, exactly as it went in, and leaves the ring empty.
            const size_t payload = n - kHead;
            if (len < 0 || static_cast<size_t>(len) != payload || queued != 0 ||
                std::memcmp(&head, frame.data(), kHead) != 0 || w.liveBuffer.size() < payload ||
                std::memcmp(w.liveBuffer.data(), frame.data() + kHead, payload) != 0)
                std::abort();
        } else if (len >= 0) {
            std::abort();  // nothing was stored, nothing comes out
        }

        if (w.playback.AddOneFrame(bytes, static_cast<int>(n)) > 0) ring.append(frame.data(), n);
        DrainPlayback(w, ring);

        w.audio.AddOneAudioFrameData(bytes, static_cast<unsigned>(n));
    }
    w.live.ResetBuf();
    w.playback.ResetBuf();
    w.audio.ResetBuf();
    return 0;
}
