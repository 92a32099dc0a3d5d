// Ten seconds of live H.264 at 25 frames a second from the simulated camera:
// the stream callback receives every frame, whole and in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

#include "medialab.h"

using namespace devlinklab;
using namespace medialab;
using namespace std::chrono_literals;

namespace {

// Plays 250 generated frames through the link, compares each with the camera's source, then
// measures how late they came. The stream callback notes the arrival time and passes the frame on
// to Frames, where the test thread waits for it. The time is stored first, so once Frames holds
// 250 frames there are at least as many times, and index i means the same frame in both lists.
struct Arrivals {
    Frames frames;
    std::mutex lock;
    std::vector<Clock::time_point> at;
    static int OnStream(char* did, char* frame, unsigned len, void* user) {
        auto* self = static_cast<Arrivals*>(user);
        {
            // Held for the push only and released before the frame is handed on.
            std::lock_guard<std::mutex> g(self->lock);
            self->at.push_back(Clock::now());
        }
        return Frames::OnStream(did, frame, len, &self->frames);
    }
};

using StreamEndToEnd = MediaSuite;

TEST_F(StreamEndToEnd, TenSecondsOfH264ArriveWholeAndInOrder) {
    const char* did = "JQSTR-000001-AAAAA";
    const size_t kFrames = 250;  // 10 s at 25 fps
    cammedia::MediaOptions m;
    m.videoFrames = kFrames;
    auto o = CameraOptions(did, 0x4D02, "secret");
    auto cam = StartMediaCamera(gCamera, o, m);
    Arrivals arrivals;
    Recorder rec;  // last: it disconnects first, before arrivals goes
    ASSERT_EQ(Connect(gClient, did, "admin", "secret", &rec), 0);
    // The DID must be known to the link before a callback can be set, and the callback must be in
    // place before video starts, or the first frames could be missed.
    ASSERT_EQ(JQP2P_SetStreamCallback(did, &Arrivals::OnStream, &arrivals), 0);
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
    ASSERT_EQ(JQP2P_SendMsg(const_cast<char*>(did), JQP2P_MSG_START_VIDEO, nullptr, 0), 0);

    ASSERT_TRUE(arrivals.frames.WaitFor(IsVideo, kFrames, 25s)) << arrivals.frames.Count(IsVideo) << " frames";
    // Leaves time for a surplus or repeated frame to turn up, which the size check below would
    // then catch.
    std::this_thread::sleep_for(200ms);
    const auto video = arrivals.frames.All();
    ASSERT_EQ(video.size(), kFrames);
    EXPECT_EQ(cam->VideoSent(), kFrames);
    const cammedia::VideoSource& src = cam->Video();
    size_t bytes = 0;
    for (size_t i = 0; i < kFrames; ++i) {
        SCOPED_TRACE(i);
        const StreamFrame& f = video[i];
        ASSERT_EQ(f.head.nDevice, i);  // the camera's frame number: nothing lost, nothing reordered
        EXPECT_EQ(f.head.nCodec, static_cast<uint32_t>(JQP2P_CODEC_H264));
        EXPECT_EQ(f.head.byFrameType, src.FrameType(i));
        // Timestamps start at 1000 and step by 40 ms, so frame 249 carries 10960.
        EXPECT_EQ(f.head.nTimestamp, 1000 + 40 * i);
        EXPECT_EQ(f.head.nLen, src.Unit(i).size());
        // The callback's length counts the 24-byte head as well: a unit of 1000 bytes arrives as
        // 1024.
        EXPECT_EQ(f.len, 24 + src.Unit(i).size());
        ASSERT_EQ(f.payload, src.Unit(i));
        bytes += f.payload.size();
    }
    EXPECT_EQ(rec.CountStatus(JQP2P_STATUS_DISCONNECTED), 0);

    // how closely delivery kept the camera's pace
    std::lock_guard<std::mutex> g(arrivals.lock);
    double late = 0;
    for (size_t i = 0; i < kFrames; ++i) {
        // Frame 0 sets the clock. Frame 25 is due 1000 ms after it, so an arrival at 1012 ms
        // counts as 12 ms late. Early frames give negative values, which the maximum drops. The
        // result is printed and recorded, not asserted.
        const double d = std::chrono::duration<double, std::milli>(arrivals.at[i] - arrivals.at[0]).count() -
                         40.0 * static_cast<double>(i);
        late = std::max(late, d);
    }
    // On pace this is 249 intervals of 40 ms, or 9.96 s, one interval short of ten seconds.
    const double span = std::chrono::duration<double>(arrivals.at.back() - arrivals.at.front()).count();
    std::printf("%zu frames, %zu bytes in %.2f s; latest frame %.1f ms behind the 25 fps schedule\n", kFrames, bytes,
                span, late);
    RecordProperty("frames", static_cast<int>(kFrames));
    RecordProperty("max_late_ms", static_cast<int>(late));
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}

}  // namespace
