// The video worker's plain decisions: how far behind it is and what it gives up, the size each
// picture is made at for the receivers that ask, how a JPEG is read for it, and when its bad
// pictures are said in the log.
#include <gtest/gtest.h>

#include <QSize>

#include <optional>
#include <string>
#include <vector>

#include "brqbadpicturelog.h"
#include "brqpicturedemand.h"
#include "brqpicturereader.h"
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

// A JPEG is decoded at the least of 1/8, 2/8, 4/8 and 8/8 of its size (each side rounded up) that
// is not smaller than the size asked for, at every picture size: straight where that is the size
// asked for, else scaled from there, the scratch picture kept only while at most twice the size
// asked for on each side or an eighth of the picture's (a pane smaller than that still takes 1/8).
// To enlarge, from the whole picture.
TEST(PlanJpegRead, TheLeastEighthsNotSmallerAndNoScratchBeyondTwiceTheSize) {
    using Way = brq::JpegReadPlan::Way;
    const Way straight = Way::Straight, scaled = Way::Scaled;
    struct Case {
        QSize picture, wanted;
        Way way;
        int eighths;
        QSize decode;
        bool keep;
    } const cases[] = {
        {QSize(1280, 720), QSize(426, 240), scaled, 4, QSize(640, 360), true},  // not 3/8
        {QSize(1280, 720), QSize(640, 360), straight, 4, QSize(640, 360), false},
        {QSize(640, 480), QSize(320, 240), straight, 4, QSize(320, 240), false},
        {QSize(640, 480), QSize(300, 225), scaled, 4, QSize(320, 240), true},
        {QSize(1920, 1080), QSize(363, 204), scaled, 2, QSize(480, 270), true},
        {QSize(3840, 2160), QSize(363, 204), scaled, 1, QSize(480, 270), true},
        {QSize(4096, 2304), QSize(400, 225), scaled, 1, QSize(512, 288), true},
        {QSize(4096, 2304), QSize(100, 56), scaled, 1, QSize(512, 288), true},  // below an eighth
        {QSize(1280, 720), QSize(1, 1), scaled, 1, QSize(160, 90), true},
        {QSize(1280, 720), QSize(1120, 630), scaled, 8, QSize(1280, 720), true},  // not 7/8
        {QSize(1280, 720), QSize(800, 450), scaled, 8, QSize(1280, 720), true},   // not 5/8
        {QSize(640, 480), QSize(640, 480), straight, 8, QSize(640, 480), false},
        {QSize(640, 480), QSize(1281, 961), scaled, 8, QSize(640, 480), true},   // enlarged
        {QSize(640, 480), QSize(1281, 200), scaled, 8, QSize(640, 480), false},  // wider, far lower
        {QSize(1, 1), QSize(1, 1), straight, 8, QSize(1, 1), false},
        {QSize(1, 1), QSize(64, 64), scaled, 8, QSize(1, 1), true},
        {QSize(8, 8), QSize(1, 1), straight, 1, QSize(1, 1), false},
        {QSize(8, 8), QSize(3, 3), scaled, 4, QSize(4, 4), true},
        {QSize(9, 9), QSize(1, 1), scaled, 1, QSize(2, 2), true},
        // Sides that are no multiple of 8, rounded up.
        {QSize(4097, 2303), QSize(400, 224), scaled, 1, QSize(513, 288), true},
        {QSize(4097, 2303), QSize(99, 56), scaled, 1, QSize(513, 288), true},
        {QSize(4097, 2303), QSize(4000, 2249), scaled, 8, QSize(4097, 2303), true},
        {QSize(1921, 1081), QSize(639, 360), scaled, 4, QSize(961, 541), true},
        {QSize(641, 479), QSize(320, 239), scaled, 4, QSize(321, 240), true},
        {QSize(641, 479), QSize(321, 240), straight, 4, QSize(321, 240), false},
        {QSize(1366, 768), QSize(400, 224), scaled, 4, QSize(683, 384), true},
        {QSize(1280, 720), QSize(), straight, 8, QSize(1280, 720), false},
    };
    for (const Case& c : cases) {
        const brq::JpegReadPlan plan = brq::PlanJpegRead(c.picture, c.wanted);
        const std::string what = std::to_string(c.picture.width()) + "x" + std::to_string(c.picture.height()) +
                                 " for " + std::to_string(c.wanted.width()) + "x" + std::to_string(c.wanted.height());
        EXPECT_EQ(plan.way, c.way) << what;
        EXPECT_EQ(plan.eighths, c.eighths) << what;
        EXPECT_EQ(plan.decode, c.decode) << what;
        EXPECT_EQ(plan.keepScratch, c.keep) << what;
    }
}

namespace {

// One bad picture, or (what empty) a pass of the worker with none, at a time; and the line due then,
// as "count span what", or "" for none. "flush": the worker ends.
struct LogStep {
    int64_t at;
    const char* what;
    const char* line;
};

std::string Said(const std::optional<brq::BadPictureLog::Line>& line) {
    if (!line) return "";
    return std::to_string(line->count) + " " + std::to_string(line->spanMs) + " " + line->what;
}

}  // namespace

// A camera that sends a bad picture a frame: the first is said at once, then one line a minute with
// the count since the line before and the newest fault; nothing waits to be said past a minute, and
// what is left is said when the worker ends. Good pictures in between change nothing.
TEST(BadPictureLog, TheFirstAtOnceThenOneLineAMinuteWithACount) {
    const struct {
        const char* what;
        std::vector<LogStep> steps;
    } cases[] = {
        {"one bad picture", {{1000, "cut", "1 0 cut"}, {500000, "", ""}, {900000, "flush", ""}}},
        {"a bad picture a frame",
         {{1000, "cut", "1 0 cut"},
          {1040, "cut", ""},
          {30000, "damaged", ""},
          {60999, "cut", ""},
          {61000, "scans", "4 60000 scans"},
          {61040, "cut", ""},
          {121040, "cut", "2 60040 cut"}}},
        {"a pass says what waits once the minute is over",
         {{0, "cut", "1 0 cut"}, {10, "cut", ""}, {59999, "", ""}, {60000, "", "1 60000 cut"}, {200000, "", ""}}},
        {"the end says what is left",
         {{0, "cut", "1 0 cut"}, {10, "damaged", ""}, {20, "flush", "1 20 damaged"}, {30, "flush", ""}}},
        {"after a quiet spell the next is said at once",
         {{0, "cut", "1 0 cut"}, {300000, "damaged", "1 300000 damaged"}, {300001, "cut", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        brq::BadPictureLog log;
        for (const LogStep& step : c.steps) {
            const std::string what = step.what;
            std::optional<brq::BadPictureLog::Line> line;
            if (what == "flush")
                line = log.Flush(step.at);
            else if (what.empty())
                line = log.Due(step.at);
            else
                line = log.Note(step.at, what);
            EXPECT_EQ(Said(line), step.line) << "at " << step.at;
        }
    }
}
