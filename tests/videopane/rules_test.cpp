// The panes' and the grid's plain decisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "brqpanerules.h"

namespace brqpane {
// A mark's kind by its name in a failure's message.
void PrintTo(LiveMark::Kind kind, std::ostream* out) {
    switch (kind) {
    case LiveMark::Kind::None: *out << "None"; return;
    case LiveMark::Kind::Status: *out << "Status"; return;
    case LiveMark::Kind::NoPictures: *out << "NoPictures"; return;
    case LiveMark::Kind::Refused: *out << "Refused"; return;
    case LiveMark::Kind::Unreadable: *out << "Unreadable"; return;
    case LiveMark::Kind::TooCostly: *out << "TooCostly"; return;
    }
    *out << "Kind " << static_cast<int>(kind);
}
}  // namespace brqpane

using namespace brqpane;

TEST(PaneRules, PicturesAreScaledToTheLimitingSideAndCentred) {
    struct Case {
        int w, h, W, H;
        QRect expected;
    } cases[] = {
        {1280, 720, 400, 400, QRect(0, 87, 400, 225)}, {720, 1280, 400, 400, QRect(87, 0, 225, 400)},
        {400, 300, 800, 600, QRect(0, 0, 800, 600)},  // equal ratios scale to the height
        {320, 176, 400, 300, QRect(0, 40, 400, 220)},  {0, 720, 400, 400, QRect()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPicture(c.w, c.h, c.W, c.H), c.expected) << c.w << "x" << c.h << " in " << c.W << "x" << c.H;
}

// The quality button two buttons wide, or as wide as its widest text needs (text + 6 px), the bar
// growing with it beyond its own room; neither wider than the pane.
TEST(PaneRules, BarSizesFollowThePaneWidthAndTheQualityText) {
    struct Case {
        int width, text, side, bar, quality;
    } cases[] = {
        {400, 0, 30, 320, 60},  {200, 0, 16, 160, 32}, {45, 0, 3, 33, 6},
        {1000, 0, 30, 330, 60}, {0, 0, 0, 0, 0},       {400, 50, 30, 320, 60},  // the text fits two buttons
        {265, 50, 21, 224, 56},  // "Среднее" in the smallest pane: the bar grows by 12
        {268, 36, 21, 214, 42},  // fits
        {268, 38, 21, 214, 44},  // the bar's own room holds the two pixels more
        {45, 50, 3, 45, 21},     // a pane too narrow: what it leaves beside the other buttons
        {0, 50, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const BarSizes s = BarSizesForWidth(c.width, c.text);
        EXPECT_EQ(s.side, c.side) << c.width << " " << c.text;
        EXPECT_EQ(s.barWidth, c.bar) << c.width << " " << c.text;
        EXPECT_EQ(s.qualityWidth, c.quality) << c.width << " " << c.text;
        EXPECT_LE(s.barWidth, c.width);
        EXPECT_GE(s.barWidth, 8 * s.side + s.qualityWidth);
    }
}

// The bar and the arrows over the pane, placed where the pane's layout put them while it held them:
// the bar at the bottom, the up arrow below the name row, the down arrow on the bar, the side
// arrows halfway; in a pane too low for them one above the other, smaller.
TEST(PaneRules, TheBarAndTheArrowsLieWithinThePaneApartFromEachOther) {
    struct Case {
        int w, h, top, text;
        int side;
        QRect bar, up, down, left, right;
    } cases[] = {
        {400, 400, 19, 0, 30, QRect(40, 370, 320, 30), QRect(185, 19, 30, 30), QRect(185, 340, 30, 30),
         QRect(0, 180, 30, 30), QRect(370, 180, 30, 30)},
        {259, 200, 19, 0, 20, QRect(26, 180, 207, 20), QRect(120, 19, 20, 20), QRect(120, 160, 20, 20),
         QRect(0, 90, 20, 20), QRect(239, 90, 20, 20)},
        {300, 160, 19, 0, 24, QRect(30, 136, 240, 24), QRect(138, 19, 24, 24), QRect(138, 112, 24, 24),
         QRect(0, 66, 24, 24), QRect(276, 66, 24, 24)},
        // The smallest 3x3 pane other fonts made in German: room enough below the name.
        {268, 92, 19, 38, 21, QRect(27, 71, 214, 21), QRect(124, 19, 21, 21), QRect(124, 50, 21, 21),
         QRect(0, 35, 21, 21), QRect(247, 35, 21, 21)},
        // Too low for 30 px buttons: a third of the 61 px below the name each.
        {400, 80, 19, 0, 20, QRect(90, 60, 220, 20), QRect(190, 19, 20, 20), QRect(190, 40, 20, 20),
         QRect(0, 30, 20, 20), QRect(380, 30, 20, 20)},
        {100, 10, 19, 0, 0, QRect(50, 10, 0, 0), QRect(50, 10, 0, 0), QRect(50, 10, 0, 0), QRect(0, 10, 0, 0),
         QRect(100, 10, 0, 0)},
        {0, 0, 19, 0, 0, QRect(), QRect(), QRect(), QRect(), QRect()},
    };
    for (const Case& c : cases) {
        const BarPlaces p = PlaceTheBar(c.w, c.h, c.top, c.text);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(p.sizes.side, c.side);
        EXPECT_EQ(p.bar, c.bar);
        EXPECT_EQ(p.up, c.up);
        EXPECT_EQ(p.down, c.down);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.right, c.right);
    }
    // Over every pane size of a screen, with and without a long quality text: inside the pane, apart
    // from each other, below the name row, and as large as the width allows where the height does too.
    for (int w = 40; w <= 1920; w += 7) {
        for (int h = 30; h <= 1080; h += 11) {
            for (int text : {0, 60}) {
                const BarPlaces p = PlaceTheBar(w, h, 19, text);
                const BarSizes wide = BarSizesForWidth(w, text);
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " text " + std::to_string(text));
                const QRect pane(0, 0, w, h);
                const QRect all[] = {p.bar, p.up, p.down, p.left, p.right};
                for (const QRect& r : all) ASSERT_TRUE(pane.contains(r)) << r.x() << "," << r.y();
                for (size_t i = 0; i < 5; ++i)
                    for (size_t j = i + 1; j < 5; ++j) ASSERT_FALSE(all[i].intersects(all[j])) << i << " " << j;
                ASSERT_GE(p.up.top(), 19);
                ASSERT_GE(p.left.top(), 19);
                ASSERT_EQ(p.bar.size(), QSize(p.sizes.barWidth, p.sizes.side));
                ASSERT_GE(p.sizes.barWidth, 8 * p.sizes.side + p.sizes.qualityWidth);
                if (h - 19 >= 3 * wide.side) {
                    ASSERT_EQ(p.sizes.side, wide.side);
                    ASSERT_EQ(p.sizes.barWidth, wide.barWidth);
                    ASSERT_EQ(p.sizes.qualityWidth, wide.qualityWidth);
                } else {
                    ASSERT_EQ(p.sizes.side, (h - 19) / 3);
                }
            }
        }
    }
}

TEST(PaneRules, AReconnectAsksOnlyForStreamsThatRanAndStillRun) {
    ReconnectActions a = ReconnectActionsFor(2, 2, 2, 2, 2, 5, 2);
    EXPECT_TRUE(a.requestAudio);
    EXPECT_FALSE(a.requestTalk) << "the talk worker stopped meanwhile";
    EXPECT_TRUE(a.requestVideo);
    EXPECT_TRUE(a.restartRecord);
    a = ReconnectActionsFor(-1, -1, -1, -1, 2, 2, 2);
    EXPECT_FALSE(a.requestAudio || a.requestTalk || a.requestVideo || a.restartRecord) << "nothing was saved";
}

TEST(PaneRules, StatusesAndRefusals) {
    EXPECT_EQ(ReactionToStatus(0), StatusReaction::NoticeOnly);
    EXPECT_EQ(ReactionToStatus(2), StatusReaction::NoticeOnly);
    EXPECT_EQ(ReactionToStatus(4), StatusReaction::SaveAndStop);
    EXPECT_EQ(ReactionToStatus(11), StatusReaction::Reconnected);
    for (int s : {3, 5, 7, 10, 16777215, -3}) EXPECT_EQ(ReactionToStatus(s), StatusReaction::Stop) << s;
    for (int s : {3, 4, 6}) EXPECT_EQ(RefusalNoticeFor(s), RefusalNotice::Disconnected) << s;
    EXPECT_EQ(RefusalNoticeFor(11), RefusalNotice::None);
    EXPECT_EQ(RefusalNoticeFor(7), RefusalNotice::StatusText);
}

TEST(PaneRules, QualityChoicesPickFromTheSupportedResolutions) {
    const QList<int> three{10, 20, 30};
    const QList<int> two{10, 20};
    struct Case {
        int choice, type;
        QList<int> list;
        int code;
    } cases[] = {
        {0, 2, three, 30}, {1, 2, three, 20}, {2, 2, three, 10}, {0, 1, two, 20}, {1, 1, two, 20},   {2, 1, two, 10},
        {0, 2, {10}, 2},   {2, 2, {}, 2},     {0, 0, three, 30}, {2, 0, {}, 1},   {5, 2, three, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolutionCodeFor(c.choice, c.type, c.list), c.code) << c.choice << " type " << c.type;
}

// The item's data decides, whatever text the item shows in whatever language.
TEST(PaneRules, AQualityItemIsChosenByItsData) {
    struct Case {
        QVariant data;
        int choice;
    } cases[] = {
        {QVariant(0), 0}, {QVariant(1), 1},       {QVariant(2), 2},    {QVariant(3), -1},   {QVariant(-1), -1},
        {QVariant(), -1}, {QVariant("High"), -1}, {QVariant("1"), -1}, {QVariant(1.0), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(QualityChoiceOfItem(c.data), c.choice) << c.data.toString().toStdString();
}

std::string RectText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A text of `words` words of `chars` characters each, as a font of px pixels lays it out wrapped at
// words in `width`: each character 0.55 px wide per pixel of size, a space one character, a line px + 4
// high; a word wider than the width is a line of its own, wider than the width.
std::function<QSize(int, int)> Words(int words, int chars) {
    return [=](int px, int width) {
        const int word = (chars * px * 55 + 99) / 100;
        const int space = (px * 55 + 99) / 100;
        int lines = 0, widest = 0, line = 0;
        for (int i = 0; i < words; ++i) {
            if (line > 0 && line + space + word <= width) {
                line += space + word;
            } else {
                ++lines;
                line = word;
            }
            widest = std::max(widest, line);
        }
        return QSize(widest, lines * (px + 4));
    };
}

// The mark's text over panes whose bar and arrows are placed as PlaceTheBar places them (the name's row
// 19 px): never under the top row, the bar or an arrow, nor out of the pane, as large as a room holds it
// whole, nearest the middle; one line cut short where no room holds it whole even at the least size.
TEST(PaneRules, TheMarksTextGoesWhereTheBarAndTheArrowsLeaveRoom) {
    const int kRow = 19;
    struct Case {
        const char* what;
        int W, H, words, chars;
        QRect text;
        int px;
        bool whole;
    } cases[] = {
        // The middle, at its largest.
        {"two words, one camera in the default window", 1208, 682, 2, 8, QRect(511, 329, 187, 24), 20, true},
        {"two words, 2x2 smallest", 389, 143, 2, 8, QRect(138, 63, 113, 16), 12, true},
        // Between the left arrow and the column of the up and down arrows, on two lines.
        {"two words, 3x3 smallest", 259, 95, 2, 8, QRect(61, 31, 53, 32), 12, true},
        // Wider than any room even at the least size: one line cut short in the widest room.
        {"one long word, 3x3 smallest", 259, 95, 1, 20, QRect(26, 40, 88, 14), 10, false},
        {"twelve words, 3x3 smallest", 259, 95, 12, 6, QRect(26, 40, 88, 14), 10, false},
        {"no room for a line", 40, 30, 1, 12, QRect(6, 8, 28, 14), 10, false},
        {"an empty pane", 0, 0, 1, 3, QRect(), 0, true},
    };
    for (const Case& c : cases) {
        const MarkTextPlace p = PlaceMarkText(c.W, c.H, kRow, PlaceTheBar(c.W, c.H, kRow), std::clamp(c.H / 12, 12, 20),
                                              10, Words(c.words, c.chars));
        EXPECT_EQ(RectText(p.text), RectText(c.text)) << c.what;
        EXPECT_EQ(p.pixelSize, c.px) << c.what;
        EXPECT_EQ(p.whole, c.whole) << c.what;
    }
    // Over every pane size of a screen and texts from a word to a long sentence.
    for (int w = 100; w <= 1920; w += 41) {
        for (int h = 60; h <= 1080; h += 29) {
            const BarPlaces bar = PlaceTheBar(w, h, kRow);
            const QRect taken[] = {QRect(0, 0, w, kRow), bar.bar, bar.up, bar.down, bar.left, bar.right};
            for (const auto& [words, chars] : {std::pair{1, 6}, {2, 9}, {3, 12}, {12, 6}}) {
                const std::function<QSize(int, int)> measure = Words(words, chars);
                const MarkTextPlace p = PlaceMarkText(w, h, kRow, bar, std::clamp(h / 12, 12, 20), 10, measure);
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", " + std::to_string(words) + " words");
                ASSERT_TRUE(QRect(0, 0, w, h).contains(p.Plate()));
                ASSERT_GE(p.pixelSize, 10);
                ASSERT_LE(p.pixelSize, std::clamp(h / 12, 12, 20));
                // Its box is what its lines take at the width they were measured in, which the room holds.
                if (p.whole) {
                    ASSERT_EQ(measure(p.pixelSize, p.wrapWidth), p.text.size());
                    ASSERT_GE(p.wrapWidth, p.text.width());
                } else {
                    ASSERT_EQ(p.wrapWidth, p.text.width());
                }
                for (const QRect& r : taken) ASSERT_FALSE(r.intersects(p.Plate())) << r.x() << "," << r.y();
                // A pane of the 3x3 grid of the smallest window and larger holds two short words whole.
                if (w >= 259 && h >= 92 && words <= 2) {
                    ASSERT_TRUE(p.whole);
                }
            }
        }
    }
}

// The whole text of a mark cut short shows where the pointer rests on its plate, and nowhere else: not
// over the picture around it, nor over the bar or an arrow, even where a plate would reach one.
TEST(PaneRules, TheMarksTipShowsOnlyOverItsPlate) {
    const BarPlaces bar = PlaceTheBar(259, 95, 19);
    const QRect plate(26, 39, 96, 16);
    struct Case {
        const char* what;
        QRect plate;
        QPoint at;
        bool shows;
    } cases[] = {
        {"the plate's middle", plate, plate.center(), true},
        {"its top left pixel", plate, plate.topLeft(), true},
        {"its bottom right pixel", plate, plate.bottomRight(), true},
        {"just right of it", plate, plate.topRight() + QPoint(1, 0), false},
        {"just below it", plate, plate.bottomLeft() + QPoint(0, 1), false},
        {"the picture", plate, QPoint(200, 30), false},
        {"the down arrow", plate, bar.down.center(), false},
        {"the bar", plate, bar.bar.center(), false},
        {"the left arrow", plate, bar.left.center(), false},
        {"a plate over the up arrow, on the arrow", plate.united(bar.up), bar.up.center(), false},
        {"a plate over the up arrow, beside it", plate.united(bar.up), plate.center(), true},
        {"no plate", QRect(), plate.center(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(ShowsTheMarkTip(c.plate, bar, c.at), c.shows) << c.what;
}

// The tooltip goes from the pointer's column above the plate and every control its columns reach (the
// smallest 3x3 pane's: the up arrow's top is the top row's bottom), below them all at the screen's top,
// and on the screen.
TEST(PaneRules, TheMarksTipGoesAboveItsPlateAndTheControls) {
    const BarPlaces bar = PlaceTheBar(259, 95, 19);
    const QRect plate(26, 39, 96, 16);
    const QRect screen(-40, -300, 800, 600);  // the pane at 40,300 of an 800x600 screen
    struct Case {
        const char* what;
        QSize tip;
        QPoint pointer;
        QRect screen;
        QPoint at;
    } cases[] = {
        {"a short tip left of the up arrow: above the plate", QSize(60, 20), QPoint(30, 45), screen, QPoint(32, 17)},
        {"a long tip: above the up arrow", QSize(400, 20), QPoint(60, 45), screen,
         QPoint(62, bar.up.top() - kMarkGap - 20)},
        {"at the screen's right edge, right of the pane", QSize(400, 20), QPoint(500, 45), screen, QPoint(360, 17)},
        {"wider than the screen", QSize(900, 20), QPoint(60, 45), screen, QPoint(-40, bar.up.top() - 22)},
        {"below the bar at the screen's top", QSize(400, 20), QPoint(60, 45), QRect(-40, 0, 800, 600),
         QPoint(62, 95 + kMarkGap)},
    };
    for (const Case& c : cases) {
        const QPoint at = PlaceTheMarkTip(c.tip, c.pointer, plate, bar, c.screen);
        EXPECT_EQ(at, c.at) << c.what;
        for (const QRect& control : bar.Controls()) EXPECT_FALSE(QRect(at, c.tip).intersects(control)) << c.what;
        EXPECT_FALSE(QRect(at, c.tip).intersects(plate)) << c.what;
    }
}

// Soft hyphens go into the words wider than the width alone, between letters with a letter on each far
// side (8 px a character here); numbers, words that fit and a text of ideographs stay as they are. A
// word with soft hyphens of its own keeps them, and gets more only where a syllable is wider than the width.
TEST(PaneRules, OnlyAWordWiderThanALineIsBrokenWithAHyphen) {
    const auto advance = [](const QString& piece) { return 8.0 * piece.size(); };
    const QString shy(QChar(0x00AD));
    struct Case {
        const char* what;
        QString text;
        double width;
        QString expected;
    } cases[] = {
        {"a long word", QStringLiteral("Zeitüberschreitung der Verbindung"), 80,
         QStringLiteral("Ze-i-t-ü-b-e-r-s-c-h-r-e-i-t-u-ng der Verbindung").replace('-', shy)},
        {"every word fits", QStringLiteral("Zeitüberschreitung der Verbindung"), 144,
         QStringLiteral("Zeitüberschreitung der Verbindung")},
        {"a word before a comma", QStringLiteral("Abcdef, gh"), 40, QStringLiteral("Ab-c-d-ef, gh").replace('-', shy)},
        {"a word with soft hyphens of its own, each syllable narrower than the line",
         QStringLiteral("Zeit-über-schrei-tung der Verbindung").replace('-', shy), 80,
         QStringLiteral("Zeit-über-schrei-tung der Verbindung").replace('-', shy)},
        {"a syllable of it wider than the line",
         QStringLiteral("Zeit-über-schrei-tung der Verbindung").replace('-', shy), 40,
         QStringLiteral("Zeit-über-sc-h-r-ei-tung der Ve-r-b-i-n-d-u-ng").replace('-', shy)},
        {"a short word", QStringLiteral("Abc"), 8, QStringLiteral("Abc")},
        {"a size", QStringLiteral("(20000×20000)."), 40, QStringLiteral("(20000×20000).")},
        {"ideographs", QStringLiteral("此摄像机发送的图像无法读取。"), 10,
         QStringLiteral("此摄像机发送的图像无法读取。")},
        {"nothing", QString(), 10, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HyphenateWiderThan(c.text, c.width, advance).toStdString(), c.expected.toStdString()) << c.what;
}

// Held while the play it was told in lasts; its end or a picture lets it go; a refusal that reaches
// a pane not playing holds nothing.
TEST(PaneRules, ARefusedPicturesSizeIsHeldUntilThePlayEndsOrAPictureIsShown) {
    RefusedPicturesHold hold;
    EXPECT_FALSE(hold.Refused(false, 20000, 20000)) << "not playing";
    EXPECT_FALSE(hold.IsHeld());
    EXPECT_FALSE(hold.Release()) << "nothing to take down";
    EXPECT_TRUE(hold.Refused(true, 16000, 9000));
    EXPECT_TRUE(hold.IsHeld());
    EXPECT_EQ(hold.Width(), 16000);
    EXPECT_EQ(hold.Height(), 9000);
    EXPECT_TRUE(hold.Release());
    EXPECT_FALSE(hold.IsHeld());
    EXPECT_FALSE(hold.Release()) << "taken down once";
}

TEST(PaneRules, ARelayLimitStopsOnlyTheStartItWasArmedFor) {
    RelayLimit limit;
    const uint64_t first = limit.Arm("A");
    limit.Disarm();  // stopped
    const uint64_t second = limit.Arm("B");
    EXPECT_FALSE(limit.Fire("A", first, "B")) << "A's limit must not stop B";
    EXPECT_TRUE(limit.IsArmed());
    EXPECT_TRUE(limit.Fire("B", second, "B"));
    EXPECT_FALSE(limit.Fire("B", second, "B")) << "a fired limit is not armed again";

    const uint64_t a1 = limit.Arm("A");
    const uint64_t a2 = limit.Arm("A");  // started again without a stop
    EXPECT_FALSE(limit.Fire("A", a1, "A"));
    EXPECT_TRUE(limit.Fire("A", a2, "A"));
}

TEST(GridRules, PaneCellsButtonIndexesAndPlayAll) {
    EXPECT_EQ(PaneRow(2, 2), 1);
    EXPECT_EQ(PaneColumn(2, 2), 0);
    EXPECT_EQ(PaneRow(3, 2), 1);
    EXPECT_EQ(PaneColumn(3, 2), 1);
    EXPECT_EQ(LayoutButtonIndexForPaneCount(1), 0);
    EXPECT_EQ(LayoutButtonIndexForPaneCount(4), 1);
    EXPECT_EQ(LayoutButtonIndexForPaneCount(9), 2);
    EXPECT_EQ(LayoutButtonIndexForPaneCount(16), 3);
    EXPECT_EQ(LayoutButtonIndexForPaneCount(7), 0);

    PlayAllPlan p = PlanPlayAll({{"A", true, true},
                                 {"B", true, false},
                                 {"C", false, false},
                                 {"D", true, true},
                                 {"E", true, false},
                                 {"B", true, false}});
    EXPECT_TRUE(p.any);
    EXPECT_EQ(p.picked, QStringList({"A", "B", "D", "E"}));
    EXPECT_EQ(p.toStart, QStringList({"B", "E"})) << "cameras already playing are not started again";
    EXPECT_EQ(p.paneCount, 4);

    QList<PlayAllCandidate> twelve;
    for (int i = 0; i < 12; ++i) twelve.append({QString("C%1").arg(i), i != 3, false});
    p = PlanPlayAll(twelve);
    EXPECT_EQ(p.rows, 3);
    EXPECT_EQ(p.paneCount, 9);
    EXPECT_EQ(p.picked.size(), 9);
    EXPECT_EQ(p.picked.last(), QString("C9"));

    p = PlanPlayAll({{"A", true, false}});
    EXPECT_EQ(p.paneCount, 1);
    EXPECT_FALSE(PlanPlayAll({{"A", false, false}}).any);
}

TEST(GridRules, APaneIsBusyOnlyWhileItShowsItsCamerasPlay) {
    PanePlay play;
    EXPECT_FALSE(play.IsBusy(true, 2)) << "never started";
    play.Started(false);
    EXPECT_FALSE(play.IsBusy(true, 2)) << "a start that failed";
    play.Started(true);
    const struct {
        bool sameCamera;
        int status;
        bool busy;
    } cases[] = {{true, 2, true}, {true, 5, false}, {true, 3, false}, {false, 2, false}, {false, 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(play.IsBusy(c.sameCamera, c.status), c.busy) << c.sameCamera << " " << c.status;

    // Requested and running leave the play; stopping ends it once.
    EXPECT_FALSE(play.CameraStatus(4));
    EXPECT_FALSE(play.CameraStatus(2));
    EXPECT_TRUE(play.Shows());
    EXPECT_TRUE(play.CameraStatus(3));
    EXPECT_FALSE(play.CameraStatus(5));
    EXPECT_FALSE(play.IsBusy(true, 2)) << "the camera plays again, started elsewhere";
    play.Started(true);
    EXPECT_TRUE(play.End());
    EXPECT_FALSE(play.End());
    EXPECT_FALSE(play.IsBusy(true, 2));
}

TEST(GridRules, TheFirstIdlePaneOfTheLayout) {
    const QList<bool> none;
    EXPECT_EQ(FirstIdlePane(none, 4), 0);
    EXPECT_EQ(FirstIdlePane({true, false, true}, 4), 1);
    EXPECT_EQ(FirstIdlePane({true, true, true}, 4), 3) << "a pane without an entry is idle";
    EXPECT_EQ(FirstIdlePane({true, true, true, true, false}, 4), -1) << "pane 4 lies outside 2x2";
    EXPECT_EQ(FirstIdlePane({true}, 1), -1);
    EXPECT_EQ(FirstIdlePane({false}, 0), -1);
}

// Play-all starts every connected camera that does not play yet, each in the next idle pane of
// the layout it picks, and no camera when no idle pane is left for it.
TEST(GridRules, PlayAllStartsEachCameraInTheNextIdlePane) {
    // Panes 1 and 2 still name cameras they no longer show: idle like pane 3.
    PlayAllPlan p = PlanPlayAll({{"Door", true, false}, {"Garden", true, false}, {"Front", true, false}},
                                {false, false, false, false});
    EXPECT_EQ(p.paneCount, 4);
    EXPECT_EQ(p.toStart, QStringList({"Door", "Garden", "Front"}));
    EXPECT_EQ(p.panes, QList<int>({0, 1, 2}));

    // A camera already playing keeps its pane; the others go round it.
    p = PlanPlayAll({{"A", true, false}, {"B", true, true}, {"C", true, false}}, {false, true});
    EXPECT_EQ(p.toStart, QStringList({"A", "C"}));
    EXPECT_EQ(p.panes, QList<int>({0, 2}));

    // A pane busy with a camera that is not listed or not connected takes a place: the layout
    // grows until every camera to start has an idle pane.
    p = PlanPlayAll({{"A", true, false}, {"B", true, false}, {"C", true, false}, {"D", true, false}},
                    {false, false, true, false});
    EXPECT_EQ(p.paneCount, 9);
    EXPECT_EQ(p.toStart, QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(p.panes, QList<int>({0, 1, 3, 4}));
    EXPECT_EQ(p.picked.size(), 4);
    p = PlanPlayAll({{"A", true, false}}, {true});
    EXPECT_EQ(p.paneCount, 4);
    EXPECT_EQ(p.panes, QList<int>({1}));

    // A busy pane is never hidden: one camera with pane 4 busy gives 3x3, not 1x1.
    p = PlanPlayAll({{"A", true, false}}, {false, false, false, false, true});
    EXPECT_EQ(p.paneCount, 9);
    EXPECT_EQ(p.rows, 3);
    EXPECT_EQ(p.panes, QList<int>({0}));
    p = PlanPlayAll({{"A", true, true}, {"B", true, false}}, {false, false, false, true});
    EXPECT_EQ(p.paneCount, 4);
    EXPECT_EQ(p.panes, QList<int>({0}));

    // Nine panes busy: nothing more fits, and nothing is hidden.
    QList<bool> full;
    for (int i = 0; i < 9; ++i) full.append(true);
    p = PlanPlayAll({{"A", true, false}}, full);
    EXPECT_TRUE(p.any);
    EXPECT_EQ(p.paneCount, 9);
    EXPECT_TRUE(p.toStart.isEmpty());
}

TEST(GridRules, TheLayoutThatBringsAPaneIntoView) {
    const struct {
        int index;
        int shown;
        int panes;
    } cases[] = {{0, 1, 1}, {1, 1, 4}, {3, 1, 4}, {4, 1, 9}, {8, 4, 9}, {0, 9, 9}, {2, 4, 4}, {3, 9, 9}};
    for (const auto& c : cases) EXPECT_EQ(PaneCountShowing(c.index, c.shown), c.panes) << c.index << " " << c.shown;
}

// Notices over panes from the smallest (a 3x3 cell of the smallest window) to a full-screen one:
// at their place near the bottom where the pane has room, otherwise moved down below the name's
// row, widened, or at last cut to the pane; always inside it, its edges clear of the pane's. The
// heights are a text of `chars` characters of 8 px wrapped at the width less 24 px, 17 px a line,
// 16 px around it.
TEST(PaneRules, ANoticeStaysInsideItsPane) {
    auto text = [](int chars, int minHeight) {
        return [=](int width) {
            const int perLine = std::max(1, (width - 24) / 8);
            return std::max(minHeight, (chars + perLine - 1) / perLine * 17 + 16);
        };
    };
    const int kRow = 18;  // the name's row
    struct Case {
        const char* what;
        int W, H, gap;
        std::function<int(int)> heightFor;
        QRect placed;
    } cases[] = {
        {"talk notice, 400x400", 400, 400, 40, text(18, 40), QRect(100, 320, 200, 40)},
        {"status notice, full screen", 1920, 1080, 60, text(12, 60), QRect(860, 960, 200, 60)},
        {"status notice, 1x1 smallest", 778, 286, 60, text(12, 60), QRect(289, 166, 200, 60)},
        {"refused notice, 1x1 smallest", 778, 286, 60, text(75, 60), QRect(289, 142, 200, 84)},
        // Their places would start above the pane: moved down below the name's row.
        {"status notice, 3x3 smallest", 259, 95, 60, text(12, 60), QRect(29, 18, 200, 60)},
        {"refused notice, 3x3 default", 259, 111, 60, text(75, 60), QRect(29, 18, 200, 84)},
        {"refused notice, 2x2 smallest", 389, 143, 60, text(75, 60), QRect(94, 18, 200, 84)},
        // Four lines at 200 px do not fit below the name's row; three at the pane's width do.
        {"refused notice, 3x3 smallest", 259, 95, 60, text(75, 60), QRect(4, 18, 251, 67)},
        // Widened, still too high for a place below the name's row: at the pane's bottom margin.
        {"longer refused notice, 3x3 smallest", 259, 95, 60, text(95, 60), QRect(4, 7, 251, 84)},
        {"longer refused notice, 3x3 smallest in German", 268, 92, 60, text(95, 60), QRect(4, 4, 260, 84)},
        // Higher than the pane even at its width: cut to the pane less its margins.
        {"overlong notice, 3x3 smallest", 259, 95, 60, text(400, 60), QRect(4, 4, 251, 87)},
        {"a pane lower than two margins", 100, 8, 60, text(12, 60), QRect(4, 0, 92, 8)},
        {"a pane narrower than a notice", 150, 300, 60, text(12, 60), QRect(4, 180, 142, 60)},
        {"an empty pane", 0, 0, 60, text(12, 60), QRect()},
    };
    for (const Case& c : cases) {
        const QRect placed = PlaceNotice(c.W, c.H, c.gap, kRow, BarPlaces(), c.heightFor).box;
        EXPECT_EQ(placed, c.placed) << c.what;
        if (c.W > 0) {
            const int m = c.H > 2 * kNoticeMargin ? kNoticeMargin : 0;
            EXPECT_TRUE(QRect(0, 0, c.W, c.H).adjusted(kNoticeMargin, m, -kNoticeMargin, -m).contains(placed))
                << c.what;
        }
    }
}

// Notices over panes whose bar and arrows show (PlaceTheBar's places, the name's row 19 px): where
// the pane has room between the arrows and above the bar, the notice goes there, at its usual place
// or as near it as they allow, shortened to its text and padding where that is the room; where not,
// the fewest arrows make way (none covering the name's row, then nearest the usual place); where
// even with every arrow aside the room above the bar cannot hold it, it goes where it would without
// the bar, which makes way too for the notice's second. The
// heights as in ANoticeStaysInsideItsPane; the least, a text's lines and their 16 px.
TEST(PaneRules, ANoticeKeepsClearOfTheBarAndTheArrows) {
    auto text = [](int chars, int minHeight) {
        return [=](int width) {
            const int perLine = std::max(1, (width - 24) / 8);
            return std::max(minHeight, (chars + perLine - 1) / perLine * 17 + 16);
        };
    };
    const int kRow = 19;
    enum Aside : unsigned { kNone = 0, kUp = 1, kDown = 2, kLeft = 4, kRight = 8, kAll = 15 };
    struct Case {
        const char* what;
        int W, H, gap, chars, minHeight;
        QRect placed;
        unsigned aside;
        bool barAside;
    } cases[] = {
        {"talk notice moved up above the down arrow, 400x400", 400, 400, 40, 18, 40, QRect(100, 300, 200, 40), kNone,
         false},
        {"status notice clear at its place, 400x400", 400, 400, 60, 12, 60, QRect(100, 280, 200, 60), kNone, false},
        {"status notice, 1x1 smallest", 778, 286, 60, 12, 60, QRect(289, 166, 200, 60), kNone, false},
        {"refused notice, 1x1 smallest", 778, 286, 60, 75, 60, QRect(289, 142, 200, 84), kNone, false},
        // Between the up and the down arrow, as high as its text and padding.
        {"status notice, 2x2 smallest", 389, 143, 60, 12, 60, QRect(94, 49, 200, 34), kNone, false},
        // 32 px between the arrows: one of them makes way, the one nearer its usual place.
        {"talk notice, 3x3 default", 259, 111, 40, 18, 40, QRect(29, 31, 200, 40), kUp, false},
        {"status notice, 3x3 default", 259, 111, 60, 12, 60, QRect(29, 39, 200, 52), kDown, false},
        // Below the up arrow rather than over the name's row.
        {"status notice, 3x3 smallest", 259, 95, 60, 12, 60, QRect(29, 39, 200, 36), kDown, false},
        {"talk notice, 3x3 smallest", 259, 95, 40, 18, 40, QRect(29, 39, 200, 36), kDown, false},
        // Three lines at the pane's width: every arrow makes way, and it covers what it must of the name.
        {"refused notice, 3x3 smallest", 259, 95, 60, 75, 60, QRect(4, 8, 251, 67), kAll, false},
        // Four lines even at the pane's width: more than the 71 px above the bar.
        {"longer refused notice, 3x3 smallest", 259, 95, 60, 95, 60, QRect(4, 7, 251, 84), kAll, true},
    };
    for (const Case& c : cases) {
        const NoticePlace p = PlaceNotice(c.W, c.H, c.gap, kRow, PlaceTheBar(c.W, c.H, kRow),
                                          text(c.chars, c.minHeight), text(c.chars, 0));
        EXPECT_EQ(p.box, c.placed) << c.what;
        unsigned aside = 0;
        for (Arrow a : {Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right})
            if (p.IsAside(a)) aside |= 1U << static_cast<unsigned>(a);
        EXPECT_EQ(aside, c.aside) << c.what;
        EXPECT_EQ(p.barAside, c.barAside) << c.what;
    }
    // Over every pane size of a screen and texts from a word to four lines: inside the pane with its
    // margins; clear of the bar and of every arrow that stays, whole (its text and padding), unless
    // the bar makes way with every arrow; in the panes of the 2x2 and 1x1 grids (from the 3x3 grid's
    // narrowest and 200 px high) a text of up to two lines takes no arrow's place.
    for (int w = 100; w <= 1920; w += 37) {
        for (int h = 40; h <= 1080; h += 23) {
            for (int chars : {12, 40, 75, 95}) {
                for (int gap : {40, 60}) {
                    const BarPlaces bar = PlaceTheBar(w, h, kRow);
                    const NoticePlace p = PlaceNotice(w, h, gap, kRow, bar, text(chars, gap), text(chars, 0));
                    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " chars " + std::to_string(chars) +
                                 " gap " + std::to_string(gap));
                    ASSERT_TRUE(QRect(0, 0, w, h)
                                    .adjusted(kNoticeMargin, kNoticeMargin, -kNoticeMargin, -kNoticeMargin)
                                    .contains(p.box));
                    const QRect arrows[] = {bar.up, bar.down, bar.left, bar.right};
                    if (p.barAside) {
                        for (bool a : p.aside) ASSERT_TRUE(a);
                        continue;
                    }
                    ASSERT_FALSE(p.box.intersects(bar.bar));
                    for (size_t a = 0; a < 4; ++a) ASSERT_TRUE(p.aside[a] || !p.box.intersects(arrows[a])) << a;
                    ASSERT_GE(p.box.height(), text(chars, 0)(p.box.width()));
                    if (w >= 259 && h >= 200 && chars <= 40) {
                        for (bool a : p.aside) ASSERT_FALSE(a);
                    }
                }
            }
        }
    }
}

// The mark over a playing pane's picture, step by step (times in ms, the stall at 5 s): a stall, a
// loss that lasts with the last picture kept, the return with no picture yet, a picture, the end;
// a start without pictures, times off screen of a marked pane and of one not marked, a start
// while the camera is away; pictures refused for their size (at once before the play's first picture, a
// lone one after it leaves the picture, a second of them marks it), pictures that cannot be read and
// pictures refused for their cost.
TEST(PaneRules, TheLiveMarkFollowsStatusesAndPictures) {
    enum class Event { Check, Start, End, Status, Picture, Away, Waiting, Refused, Unreadable, TooCostly };
    using K = LiveMark::Kind;
    struct Step {
        Event event;
        int64_t at;
        int status;  // Start, Status: the connection status
        K kind;      // then the mark at `at`
        int shownStatus;
    } steps[] = {
        {Event::Check, 0, 0, K::None, 0},  // not playing
        {Event::Start, 1000, 11, K::None, 0},
        {Event::Picture, 1500, 0, K::None, 0},
        {Event::Check, 6499, 0, K::None, 0},
        {Event::Check, 6500, 0, K::NoPictures, 0},  // five seconds since the last picture
        {Event::Picture, 6600, 0, K::None, 0},
        {Event::Status, 7000, 4, K::Status, 4},
        {Event::Picture, 7100, 0, K::Status, 4},  // queued before the loss
        {Event::Status, 8000, 1, K::Status, 1},
        {Event::Check, 45000, 0, K::Status, 1},        // as long as the camera is away
        {Event::Status, 46000, 11, K::NoPictures, 0},  // back, but no picture yet
        {Event::Check, 46100, 0, K::NoPictures, 0},
        {Event::Picture, 46500, 0, K::None, 0},
        {Event::Check, 51499, 0, K::None, 0},
        {Event::Status, 51600, 16777215, K::Status, 16777215},
        {Event::Status, 51700, 99, K::Status, 99},  // a status the link does not know
        {Event::End, 52000, 0, K::None, 0},
        {Event::Status, 53000, 4, K::None, 0},  // a pane that does not play shows nothing
        {Event::Status, 53500, 11, K::None, 0},
        {Event::Start, 60000, 11, K::None, 0},  // the loss before the start is forgotten
        {Event::Check, 64999, 0, K::None, 0},
        {Event::Check, 65000, 0, K::NoPictures, 0},    // no picture since the start
        {Event::Away, 66000, 0, K::NoPictures, 0},     // off screen, marked
        {Event::Waiting, 70000, 0, K::NoPictures, 0},  // back on screen: it keeps its mark
        {Event::Picture, 70500, 0, K::None, 0},
        {Event::Away, 71000, 0, K::None, 0},     // off screen before the wait ran out
        {Event::Waiting, 74000, 0, K::None, 0},  // back on screen: the wait starts anew
        {Event::Check, 78999, 0, K::None, 0},
        {Event::Check, 79000, 0, K::NoPictures, 0},
        {Event::Start, 80000, 6, K::Status, 6},  // started while the camera is away
        {Event::Status, 81000, 11, K::NoPictures, 0},
        {Event::Picture, 81200, 0, K::None, 0},
        {Event::Waiting, 81100, 0, K::None, 0},  // an earlier time moves nothing back
        {Event::Check, 86199, 0, K::None, 0},
        {Event::Check, 86200, 0, K::NoPictures, 0},
        {Event::Away, 86300, 0, K::NoPictures, 0},
        {Event::Start, 90000, 11, K::None, 0},  // a new play is not marked by the last one's leaving
        {Event::Check, 94999, 0, K::None, 0},
        {Event::Check, 95000, 0, K::NoPictures, 0},
        {Event::Picture, 95100, 0, K::None, 0},
        {Event::Refused, 95200, 0, K::None, 0},  // a lone refused picture among pictures shown leaves them
        {Event::Picture, 95300, 0, K::None, 0},
        {Event::Refused, 95400, 0, K::None, 0},
        {Event::Check, 96399, 0, K::None, 0},
        {Event::Check, 96400, 0, K::Refused, 0},  // refused for a second, none shown: it says why
        {Event::Check, 100300, 0, K::Refused, 0},
        {Event::Status, 100400, 4, K::Status, 4},  // a lost camera says its status first
        {Event::Status, 100500, 11, K::Refused, 0},
        {Event::Picture, 100600, 0, K::None, 0},  // pictures shown again
        {Event::Unreadable, 100700, 0, K::None, 0},
        {Event::Check, 101699, 0, K::None, 0},
        {Event::Check, 101700, 0, K::Unreadable, 0},  // none shown for a second: it says why
        {Event::Check, 105600, 0, K::Unreadable, 0},
        {Event::Away, 105700, 0, K::Unreadable, 0},
        {Event::Waiting, 106100, 0, K::Unreadable, 0},
        {Event::Refused, 106200, 0, K::Refused, 0},  // past the wait already: at once
        {Event::Picture, 106300, 0, K::None, 0},
        {Event::Check, 111299, 0, K::None, 0},
        {Event::Check, 111300, 0, K::NoPictures, 0},  // a picture took the unreadable ones away
        {Event::Unreadable, 111400, 0, K::Unreadable, 0},
        {Event::TooCostly, 111500, 0, K::TooCostly, 0},  // the last said wins
        {Event::Unreadable, 111600, 0, K::Unreadable, 0},
        {Event::TooCostly, 111700, 0, K::TooCostly, 0},
        {Event::Away, 111800, 0, K::TooCostly, 0},
        {Event::Waiting, 111900, 0, K::TooCostly, 0},  // marked when it left: it keeps its mark
        {Event::Start, 112000, 11, K::None, 0},        // a new play forgets them
        {Event::Refused, 112100, 0, K::Refused, 0},    // no picture shown in this play: at once
        {Event::Check, 117100, 0, K::Refused, 0},
        {Event::Picture, 117200, 0, K::None, 0},
        {Event::TooCostly, 117300, 0, K::None, 0},
        {Event::Check, 118299, 0, K::None, 0},
        {Event::Check, 118300, 0, K::TooCostly, 0},
        {Event::Check, 122200, 0, K::TooCostly, 0},
        {Event::Start, 123000, 11, K::None, 0},
        {Event::Check, 128000, 0, K::NoPictures, 0},
        {Event::Refused, 128100, 0, K::Refused, 0},
        {Event::End, 128200, 0, K::None, 0},
        {Event::Refused, 128300, 0, K::None, 0},  // a pane that does not play shows nothing
        {Event::Unreadable, 128400, 0, K::None, 0},
        {Event::TooCostly, 128500, 0, K::None, 0},
    };
    LiveMark mark(5000);
    for (const Step& s : steps) {
        switch (s.event) {
        case Event::Check: break;
        case Event::Start: mark.Started(s.status, s.at); break;
        case Event::End: mark.Ended(); break;
        case Event::Status: mark.Status(s.status); break;
        case Event::Picture: mark.Picture(s.at); break;
        case Event::Away: mark.Away(s.at); break;
        case Event::Waiting: mark.Waiting(s.at); break;
        case Event::Refused: mark.Refused(s.at); break;
        case Event::Unreadable: mark.Unreadable(s.at); break;
        case Event::TooCostly: mark.TooCostly(s.at); break;
        }
        const LiveMark::Shown shown = mark.At(s.at);
        EXPECT_EQ(shown.kind, s.kind) << "at " << s.at;
        EXPECT_EQ(shown.status, s.shownStatus) << "at " << s.at;
    }
}

// A pane marked when it leaves the screen keeps its mark, whatever it says, however long it was away
// and after it: it asked for no pictures meanwhile, and its picture is as old as when it left. A
// picture takes the mark away (a lost camera's once it is back).
TEST(PaneRules, APaneMarkedWhenItLeftKeepsEveryKindOfMark) {
    using K = LiveMark::Kind;
    const struct {
        K kind;
        std::function<void(LiveMark&, int64_t)> mark;
    } cases[] = {
        {K::Status, [](LiveMark& m, int64_t) { m.Status(4); }},
        {K::NoPictures, [](LiveMark&, int64_t) {}},
        {K::Refused, [](LiveMark& m, int64_t at) { m.Refused(at); }},
        {K::Unreadable, [](LiveMark& m, int64_t at) { m.Unreadable(at); }},
        {K::TooCostly, [](LiveMark& m, int64_t at) { m.TooCostly(at); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.kind));
        LiveMark mark(5000);
        mark.Started(11, 0);
        mark.Picture(100);
        c.mark(mark, 200);
        EXPECT_EQ(mark.At(5100).kind, c.kind) << "marked before it leaves";
        mark.Away(5200);
        EXPECT_EQ(mark.At(5300).kind, c.kind) << "off screen";
        mark.Waiting(30000);
        EXPECT_EQ(mark.At(30000).kind, c.kind) << "back on screen";
        EXPECT_EQ(mark.At(34999).kind, c.kind);
        EXPECT_EQ(mark.At(60000).kind, c.kind);
        mark.Status(11);
        mark.Picture(60100);
        EXPECT_EQ(mark.At(60100).kind, K::None) << "a picture takes it away";
        EXPECT_EQ(mark.At(65099).kind, K::None);
    }
}

// Pictures that cannot be shown, of each kind, among pictures shown (times in ms, the stall at 5 s): a
// lone one, or a few, leave the picture; a second of them with none shown marks it, before the stall;
// a picture between them begins the second anew. Before the play's first picture a refused one marks
// it at once, the others after their second. Back on screen, a pane that left unmarked waits its
// second anew.
TEST(PaneRules, PicturesNotShownForASecondMarkThePane) {
    using K = LiveMark::Kind;
    enum class Event { Check, Start, Picture, NotShown, Away, Waiting };
    enum class Mark { None, Kind, RefusedOnly };  // RefusedOnly: marked if the kind is Refused, else none
    const struct Step {
        Event event;
        int64_t at;
        Mark mark;
    } steps[] = {
        {Event::Start, 0, Mark::None},
        {Event::Picture, 100, Mark::None},
        {Event::NotShown, 1000, Mark::None},  // a lone one
        {Event::Picture, 1100, Mark::None},
        {Event::Check, 2100, Mark::None},
        {Event::NotShown, 2200, Mark::None},  // a run begins
        {Event::NotShown, 2700, Mark::None},
        {Event::Check, 3199, Mark::None},
        {Event::Check, 3200, Mark::Kind},  // a second of them with none shown, long before the stall
        {Event::NotShown, 3300, Mark::Kind},
        {Event::Picture, 3400, Mark::None},
        {Event::NotShown, 3500, Mark::None},
        {Event::NotShown, 4000, Mark::None},
        {Event::Picture, 4400, Mark::None},  // a picture between them
        {Event::NotShown, 4450, Mark::None},
        {Event::Check, 5449, Mark::None},  // the second counts from the first after that picture
        {Event::Check, 5450, Mark::Kind},
        {Event::Picture, 5500, Mark::None},
        {Event::NotShown, 6000, Mark::None},
        {Event::Away, 6500, Mark::None},  // off screen before its second is over
        {Event::Waiting, 20000, Mark::None},
        {Event::Check, 20999, Mark::None},  // back on screen: the second begins anew
        {Event::Check, 21000, Mark::Kind},
        {Event::Start, 30000, Mark::None},
        {Event::NotShown, 30100, Mark::RefusedOnly},  // no picture in this play yet
        {Event::Check, 31099, Mark::RefusedOnly},
        {Event::Check, 31100, Mark::Kind},
    };
    for (K kind : {K::Refused, K::Unreadable, K::TooCostly}) {
        SCOPED_TRACE(::testing::PrintToString(kind));
        LiveMark mark(5000);
        for (const Step& s : steps) {
            switch (s.event) {
            case Event::Check: break;
            case Event::Start: mark.Started(11, s.at); break;
            case Event::Picture: mark.Picture(s.at); break;
            case Event::Away: mark.Away(s.at); break;
            case Event::Waiting: mark.Waiting(s.at); break;
            case Event::NotShown:
                if (kind == K::Refused) mark.Refused(s.at);
                if (kind == K::Unreadable) mark.Unreadable(s.at);
                if (kind == K::TooCostly) mark.TooCostly(s.at);
                break;
            }
            const bool marked = s.mark == Mark::Kind || (s.mark == Mark::RefusedOnly && kind == K::Refused);
            EXPECT_EQ(mark.At(s.at).kind, marked ? kind : K::None) << "at " << s.at;
        }
    }
}
