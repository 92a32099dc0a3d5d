// The picture pacer: about one picture per interval, the newest one, sent once it is due; a
// camera at the pane's rate is shown frame by frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "brqpicturepacer.h"

namespace {

struct Shown {
    int sent = 0;
    int waited = 0;  // pictures that did not go at once
};

// Frames at the given times (ms); a waiting picture goes out as soon as it is due.
Shown Play(const std::vector<int64_t>& frames, int64_t endMs) {
    brq::PicturePacer p(50);
    Shown r;
    size_t next = 0;
    for (int64_t t = 0; t <= endMs; ++t) {
        while (next < frames.size() && frames[next] == t) {
            ++next;
            if (p.Offer(t)) {
                p.Sent(t);
                ++r.sent;
            } else {
                ++r.waited;
            }
        }
        if (p.Due(t)) {
            p.Sent(t);
            ++r.sent;
        }
    }
    return r;
}

std::vector<int64_t> Frames(double periodMs, int count, int jitterMs = 0) {
    std::vector<int64_t> v;
    for (int i = 0; i < count; ++i) {
        // A fixed pattern of early and late frames within the jitter.
        const int j = jitterMs == 0 ? 0 : (i * 7919 % (2 * jitterMs + 1)) - jitterMs;
        v.push_back(static_cast<int64_t>(i * periodMs) + j + jitterMs);
    }
    return v;
}

TEST(PicturePacer, TheNewestGoesOnItsTurn) {
    brq::PicturePacer p(50);
    EXPECT_TRUE(p.Offer(0));
    p.Sent(0);
    // Too early even for the slack: waits for its turn, a quarter interval early at most.
    EXPECT_FALSE(p.Offer(20));
    EXPECT_TRUE(p.HasPending());
    EXPECT_FALSE(p.Due(30));
    EXPECT_EQ(p.WaitMs(30), 7);
    EXPECT_TRUE(p.Due(37));
    p.Sent(37);
    EXPECT_FALSE(p.HasPending());
    EXPECT_FALSE(p.Due(200));
    EXPECT_FALSE(p.Offer(60));
    p.Drop();
    EXPECT_FALSE(p.Due(120));
    // After a pause the turns start again near the picture that goes.
    EXPECT_TRUE(p.Offer(500));
    p.Sent(500);
    EXPECT_FALSE(p.Offer(520));
}

TEST(PicturePacer, RatesOfCameras) {
    struct Case {
        const char* name;
        double periodMs;
        int jitterMs;
        bool everyFrameAtOnce;  // else held to about 20 a second
    };
    // Ten seconds of each.
    const std::vector<Case> cases = {
        {"20 fps, steady", 50.0, 0, true},
        {"20 fps with 5 ms of jitter", 50.0, 5, true},
        {"20 fps on a clock 0.1 % fast", 49.95, 0, true},
        {"15 fps", 1000.0 / 15, 3, true},
        {"25 fps is held to the pane's rate", 40.0, 0, false},
        {"30 fps", 1000.0 / 30, 2, false},
    };
    for (const Case& c : cases) {
        const std::vector<int64_t> frames = Frames(c.periodMs, static_cast<int>(10000 / c.periodMs) + 1, c.jitterMs);
        const Shown r = Play(frames, frames.back() + 100);
        if (c.everyFrameAtOnce) {
            EXPECT_EQ(r.sent, static_cast<int>(frames.size())) << c.name;
            EXPECT_EQ(r.waited, 0) << c.name;
        } else {
            EXPECT_GE(r.sent, 195) << c.name;
            EXPECT_LE(r.sent, 205) << c.name;
        }
    }
}

}  // namespace
