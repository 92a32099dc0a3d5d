// Start, play-all and layout-button decisions of the live page, as tables.
#include "livevideorules.h"

#include <gtest/gtest.h>

using livevideo::Layout;
using livevideo::StartAction;

TEST(LiveVideoRules, ConnectionStatusDecidesWhatAStartDoes) {
    const struct {
        int status;
        StartAction action;
    } cases[] = {
        {0, StartAction::Ignore},        {1, StartAction::Ignore},     {2, StartAction::Ignore},
        {3, StartAction::Reconnect},     {4, StartAction::Reconnect},  {5, StartAction::Ignore},
        {6, StartAction::Reconnect},     {7, StartAction::Reconnect},  {8, StartAction::Reconnect},
        {9, StartAction::Reconnect},     {10, StartAction::Reconnect}, {11, StartAction::Proceed},
        {12, StartAction::Ignore},       {-1, StartAction::Ignore},    {16777215, StartAction::Reconnect},
        {16777216, StartAction::Ignore},
    };
    for (const auto& c : cases) EXPECT_EQ(livevideo::StartActionForStatus(c.status), c.action) << "status " << c.status;
}

TEST(LiveVideoRules, PlayingPanesAndChosenCountPickTheLayoutOfAStart) {
    const struct {
        int playing;
        int chosen;
        Layout layout;
    } cases[] = {
        {0, 1, Layout::One},  {1, 1, Layout::Four},   {3, 1, Layout::Four}, {4, 1, Layout::Nine},
        {8, 1, Layout::Nine}, {9, 1, Layout::Refuse}, {0, 4, Layout::Keep}, {3, 4, Layout::Keep},
        {4, 4, Layout::Nine}, {9, 4, Layout::Refuse}, {0, 9, Layout::Keep}, {3, 9, Layout::Keep},
        {5, 9, Layout::Nine}, {9, 9, Layout::Refuse},
    };
    for (const auto& c : cases)
        EXPECT_EQ(livevideo::LayoutForStart(c.playing, c.chosen), c.layout)
            << "playing " << c.playing << " chosen " << c.chosen;
}

TEST(LiveVideoRules, ListedCamerasPickTheLayoutOfAPlayAll) {
    const struct {
        int listed;
        Layout layout;
    } cases[] = {{0, Layout::Keep}, {1, Layout::Keep}, {2, Layout::Four}, {4, Layout::Four},
                 {5, Layout::Nine}, {9, Layout::Nine}, {10, Layout::Keep}};
    for (const auto& c : cases) EXPECT_EQ(livevideo::LayoutForPlayAll(c.listed), c.layout) << c.listed;
}

TEST(LiveVideoRules, LayoutButtonsAndTheReturnFromFullScreen) {
    const struct {
        int index;
        Layout layout;
        int button;
        int chosen;
    } cases[] = {{0, Layout::One, 0, 1},   {1, Layout::Four, 1, 4},       {2, Layout::Nine, 2, 9},
                 {3, Layout::Keep, -1, 0}, {4, Layout::FullScreen, 4, 0}, {5, Layout::Keep, -1, 0},
                 {-1, Layout::Keep, -1, 0}};
    for (const auto& c : cases) {
        const livevideo::LayoutChoice choice = livevideo::LayoutChoiceForButton(c.index);
        EXPECT_EQ(choice.layout, c.layout) << c.index;
        EXPECT_EQ(choice.button, c.button) << c.index;
        EXPECT_EQ(choice.chosenPaneCount, c.chosen) << c.index;
    }
    EXPECT_EQ(livevideo::ButtonAfterFullScreen(1), 0);
    EXPECT_EQ(livevideo::ButtonAfterFullScreen(4), 1);
    EXPECT_EQ(livevideo::ButtonAfterFullScreen(9), 2);
    EXPECT_EQ(livevideo::ButtonAfterFullScreen(16), 3);
    EXPECT_EQ(livevideo::ButtonAfterFullScreen(0), 0);
    EXPECT_EQ(livevideo::ButtonOfLayout(Layout::Refuse), -1);
}
