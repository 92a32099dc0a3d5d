// The picture pacer: at most one picture per interval, the newest one, sent once it is due.

#include <gtest/gtest.h>

#include "brqpicturepacer.h"

namespace {

TEST(PicturePacer, SendsTheNewestAtMostEveryInterval) {
    brq::PicturePacer p(50);
    // Frames every 40 ms: 0 goes at once, 40 waits and goes at 50, 80 waits, 100 goes ...
    EXPECT_TRUE(p.Offer(0));
    p.Sent(0);
    EXPECT_FALSE(p.Offer(40));
    EXPECT_TRUE(p.HasPending());
    EXPECT_FALSE(p.Due(49));
    EXPECT_EQ(p.WaitMs(45), 5);
    EXPECT_TRUE(p.Due(50));
    p.Sent(50);
    EXPECT_FALSE(p.HasPending());
    EXPECT_FALSE(p.Due(200));
    EXPECT_FALSE(p.Offer(80));
    p.Drop();
    EXPECT_FALSE(p.Due(120));
    EXPECT_TRUE(p.Offer(120));
    // Count what a 25 fps stream gives in one second when the waiting picture goes out on time.
    brq::PicturePacer q(50);
    int sent = 0;
    for (int t = 0; t < 1000; ++t) {
        if (t % 40 == 0 && q.Offer(t)) {
            q.Sent(t);
            ++sent;
        } else if (q.Due(t)) {
            q.Sent(t);
            ++sent;
        }
    }
    EXPECT_LE(sent, 20);
    EXPECT_GE(sent, 19);
}

}  // namespace
