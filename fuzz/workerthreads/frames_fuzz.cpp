// Frames as a producer hands them to the worker threads, straight from a camera: each a 2-byte
// length (little-endian) and that many bytes, head and payload. Every frame goes into the video
// thread's ring, which is then emptied frame by frame, and is decoded into the sound thread's
// ring. No frame may crash, read past its bytes or put the video ring out of step.
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "jqp2p_api.h"
#include "qbrqcamera.h"
#include "qbrqplayaudiothread.h"
#include "qbrqplayvideothread.h"

namespace {

const char* kDid = "FUZZ-000002-ABCDE";

struct Workers {
    QBRQCamera camera{kDid, "admin", "secret"};
    QBRQPlayVideoThread video{kDid, &camera};
    QBRQPlayAudioThread audio{kDid, &camera};
    Workers() { audio.CreateTheAuidoCodec(); }
};

Workers& TheWorkers() {
    static Workers* w = new Workers;
    return *w;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Workers& w = TheWorkers();
    while (size >= 2) {
        const size_t n = std::min<size_t>(size - 2, static_cast<size_t>(data[0] | (data[1] << 8)));
        // An exact copy, so a read past the frame is caught.
        std::vector<char> frame(data + 2, data + 2 + n);
        data += 2 + n;
        size -= 2 + n;
        char* bytes = frame.empty() ? nullptr : frame.data();
        const int stored = w.video.AddOneFrame(bytes, static_cast<int>(n));
        if (stored > 0) {
            int len = 0;
            BRQ_STREAM_HEAD head{};
            char* payload = w.video.GetAndRemoveOneFrame(len, head);
            // A stored frame comes out whole, exactly as it went in.
            if (payload == nullptr || static_cast<size_t>(len) + sizeof(head) != n ||
                std::memcmp(payload, frame.data() + sizeof(head), static_cast<size_t>(len)) != 0)
                std::abort();
            delete[] payload;
        }
        w.audio.AddOneAudioFrameData(bytes, static_cast<unsigned>(n));
    }
    w.video.ResetBuf();
    w.audio.ResetBuf();
    return 0;
}
