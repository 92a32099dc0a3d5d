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

// Where a start goes: busy panes by index (B busy, . idle; panes beyond the string idle), the
// current layout and the chosen pane count.
TEST(LiveVideoRules, AStartUsesAnIdlePaneBeforeItChangesTheLayout) {
    const struct {
        const char* busy;
        int shown;
        int chosen;
        Layout layout;
        int pane;
    } cases[] = {
        {"", 1, 1, Layout::One, 0},
        {"B", 1, 1, Layout::Four, 1},
        // Two panes still name cameras they no longer show: the grid stays 2x2.
        {"B..B", 4, 1, Layout::Four, 1},
        {"BBBB", 4, 1, Layout::Nine, 4},
        {"BBBB", 4, 4, Layout::Nine, 4},
        {"BBBBBBBBB", 9, 1, Layout::Refuse, -1},
        {"....", 4, 1, Layout::One, 0},
        {".B..", 4, 4, Layout::Keep, 0},
        // 2x2 would hide the camera playing in pane 4: 3x3 stays.
        {"....B", 9, 1, Layout::Keep, 0},
        {"B.B..", 9, 1, Layout::Four, 1},
        {"B....", 9, 4, Layout::Keep, 1},
        // One pane shown and playing, four or nine chosen: the grid grows rather than refuse.
        {"B", 1, 4, Layout::Four, 1},
        {"B", 1, 9, Layout::Four, 1},
        // Every pane of 2x2 and the hidden ones of 3x3 play.
        {"BBBBBBBBB", 4, 4, Layout::Refuse, -1},
        {"BBBB.BBBB", 4, 1, Layout::Nine, 4},
    };
    for (const auto& c : cases) {
        QList<bool> busy;
        for (const char* b = c.busy; *b != 0; ++b) busy.append(*b == 'B');
        const livevideo::StartPlace place = livevideo::PlaceOfStart(busy, c.shown, c.chosen);
        EXPECT_EQ(place.layout, c.layout) << c.busy << " shown " << c.shown << " chosen " << c.chosen;
        EXPECT_EQ(place.pane, c.pane) << c.busy << " shown " << c.shown << " chosen " << c.chosen;
    }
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
}

// The chosen camera, or the one named above the panes, once the list is read again: kept by its DID
// with its row and its name now, or no camera at all once it is not listed.
TEST(LiveVideoRules, AListedCameraIsKeptByItsDIDWithItsNameNow) {
    auto camera = [](const char* did, const char* name) {
        CKCameraInfoObj info;
        info.m_strDID = did;
        info.m_strDeviceName = name;
        return info;
    };
    const QList<CKCameraInfoObj> listed = {camera("CAM-A", "Gate"), camera("CAM-B", "Porch (renamed)"),
                                           camera("CAM-C", "Yard"), camera("CAM-B", "Porch again")};
    const struct {
        const char* did;
        const char* keptDID;
        const char* name;
        int row;
    } cases[] = {
        {"CAM-A", "CAM-A", "Gate", 0},
        {"CAM-B", "CAM-B", "Porch (renamed)", 1},  // a DID listed twice: its first row
        {"CAM-C", "CAM-C", "Yard", 2},
        {"CAM-D", "", "", -1},  // deleted: nothing chosen, not a neighbour
        {"cam-a", "", "", -1},  // DIDs compare as exact texts
        {"", "", "", -1},       // none chosen
    };
    for (const auto& c : cases) {
        const livevideo::Kept kept = livevideo::KeptAfterListing(listed, QString::fromLatin1(c.did));
        EXPECT_EQ(kept.did.toStdString(), c.keptDID) << c.did;
        EXPECT_EQ(kept.name.toStdString(), c.name) << c.did;
        EXPECT_EQ(kept.row, c.row) << c.did;
    }
    EXPECT_EQ(livevideo::KeptAfterListing({}, "CAM-A").row, -1);
}
