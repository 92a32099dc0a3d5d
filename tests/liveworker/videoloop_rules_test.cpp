// The video worker's plain decisions: how far behind it is and what it gives up, and the size
// each picture is made at for the receivers that ask.
#include <gtest/gtest.h>

#include <QSize>

#include <vector>

#include "brqpicturedemand.h"
#include "brqvideolag.h"

using brq::LagStep;

namespace {

struct LagCase {
    const char* what;
    std::vector<int64_t> queues;  // frames queued after each frame taken
    LagStep last;
};

}  // namespace

TEST(VideoLag, StepsAreEnteredAtOnceAndLeftOnlyWellBelow) {
    const int64_t ring = 1 << 20;
    const LagCase cases[] = {
        {"keeping up", {0, 1, 2, 1, 0}, LagStep::None},
        {"three behind: no pictures", {0, 3}, LagStep::SkipConversion},
        {"two after three: still behind", {3, 2}, LagStep::SkipConversion},
        {"caught up", {3, 2, 1}, LagStep::None},
        {"ten behind: non-reference frames go", {10}, LagStep::SkipNonReference},
        {"down to four: still skipping", {10, 4}, LagStep::SkipNonReference},
        {"down to three: only pictures", {10, 3}, LagStep::SkipConversion},
        {"thirty behind: empty at the key frame", {30}, LagStep::EmptyAtKeyFrame},
        {"down to eleven: still emptying", {30, 11}, LagStep::EmptyAtKeyFrame},
        {"down to ten", {30, 10}, LagStep::SkipNonReference},
        {"emptied", {30, 0}, LagStep::None},
        {"a count below zero is none", {-4}, LagStep::None},
    };
    for (const LagCase& c : cases) {
        brq::VideoLag lag;
        for (int64_t q : c.queues) lag.Update(q, q * 1000, ring);
        EXPECT_EQ(lag.Step(), c.last) << c.what;
    }
    // A ring more than half full is as far behind as it gets, whatever the count says.
    brq::VideoLag lag;
    EXPECT_EQ(lag.Update(1, ring / 2 + 1, ring), LagStep::EmptyAtKeyFrame);
    EXPECT_EQ(lag.Update(1, ring / 2 + 1, ring), LagStep::EmptyAtKeyFrame);
    EXPECT_EQ(lag.Update(1, ring / 2, ring), LagStep::None);
    lag.Update(40, 0, ring);
    lag.Reset();
    EXPECT_EQ(lag.Step(), LagStep::None);
}

TEST(PictureDemand, EachPictureIsMadeAtTheLargestSizeAskedFor) {
    int a = 0, b = 0, c = 0;
    struct Step {
        const char* what;
        const void* receiver;
        QSize box;  // QSize(): full size; QSize(-2, -2): stop
        QSize for1080p;
        bool fullSize;
    } steps[] = {
        {"nobody asks", nullptr, QSize(-2, -2), QSize(), false},
        {"a 400 x 400 pane", &a, QSize(400, 400), QSize(400, 225), false},
        {"a larger pane", &b, QSize(1280, 800), QSize(1280, 720), false},
        {"the larger one goes", &b, QSize(-2, -2), QSize(400, 225), false},
        {"a tall pane fits by its width", &b, QSize(300, 900), QSize(400, 225), false},
        {"the pane grows", &a, QSize(800, 800), QSize(800, 450), false},
        {"an empty box asks for nothing", &a, QSize(0, 300), QSize(300, 168), false},
        {"full size beats every box", &c, QSize(), QSize(1920, 1080), true},
        {"all gone", &c, QSize(-2, -2), QSize(300, 168), false},
        {"a pane of the picture's own size is no full-size request", &b, QSize(1920, 1080), QSize(1920, 1080), false},
    };
    brq::PictureDemand demand;
    for (const Step& s : steps) {
        if (s.receiver != nullptr) {
            if (s.box == QSize(-2, -2))
                demand.Stop(s.receiver);
            else
                demand.Ask(s.receiver, s.box);
        }
        bool fullSize = !s.fullSize;
        EXPECT_EQ(demand.SizeFor(1920, 1080, &fullSize), s.for1080p) << s.what;
        EXPECT_EQ(fullSize, s.fullSize) << s.what;
    }
    demand.Stop(&a);
    demand.Stop(&b);
    EXPECT_FALSE(demand.Any());
    EXPECT_TRUE(demand.SizeFor(1920, 1080).isEmpty());
    demand.Ask(&a, QSize(400, 400));
    EXPECT_TRUE(demand.SizeFor(0, 1080).isEmpty());
    // A picture so wide that it would be no row high in the box is not made for it.
    EXPECT_TRUE(demand.SizeFor(8000, 1).isEmpty());
}
