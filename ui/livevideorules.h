// Decisions of the live video page: what a camera's connection status allows on a start, which
// grid layout a start or a play-all asks for, what a layout button or the return from full
// screen does, and which camera stays chosen when the camera list is read again. Plain functions,
// no widgets, so they are tested without an event loop.
#pragma once

#include <QList>
#include <QString>

#include "ckcamerainfoobj.h"

namespace livevideo {

// What a start request does with the camera's connection status.
enum class StartAction {
    Reconnect,  // link down: disconnect, connect again, start nothing
    Proceed,    // connected: go on to the layout
    Ignore,     // no status yet, connecting, initialising, invalid ID: nothing
};
StartAction StartActionForStatus(int connectStatus);

// Grid layouts a decision can ask for.
enum class Layout { Keep, One, Four, Nine, FullScreen, Refuse };

// Layout before binding one more camera, from the panes of the current layout that play and the
// pane count last chosen on the layout bar (1, 4 or 9).
Layout LayoutForStart(int playingPanes, int chosenPaneCount);

// Where a start of one more camera goes. busy[i] tells whether pane i shows a camera's play (a
// pane without an entry is idle); shownPanes is the current layout's pane count (1, 4 or 9). The
// layout is LayoutForStart's by the busy panes of the current layout, but never a smaller one that
// would hide a busy pane (the current layout stays), nor one without an idle pane (the next larger
// one that has one; none left: Refuse). The camera takes the first idle pane of the layout then
// shown; -1 when refused.
struct StartPlace {
    Layout layout = Layout::Keep;
    int pane = -1;
};
StartPlace PlaceOfStart(const QList<bool>& busy, int shownPanes, int chosenPaneCount);

// A start of a camera whose live video already runs: true when the grid's pane that shows its
// play (-1: none, it plays elsewhere) is out of view and is brought into view; false when the
// user is told that the camera plays.
bool RevealsThePlayingPane(int pane, bool inView);

// A layout bar button: the grid's layout, the button to mark (-1 none) and the new chosen pane
// count (0 leaves it as it is).
struct LayoutChoice {
    Layout layout = Layout::Keep;
    int button = -1;
    int chosenPaneCount = 0;
};
LayoutChoice LayoutChoiceForButton(int index);

// Layout button that the grid's pane count maps back to on leaving full screen.
int ButtonAfterFullScreen(int paneCount);

// A camera the page keeps by its DID (the one chosen in the list, the one named above the panes)
// once the cameras are read again: its row in `listed` and its name now; a camera no longer
// listed (or none, an empty DID) is kept no more: an empty DID and name, row -1. So a rename keeps
// the camera and shows its new name, and a delete leaves nothing chosen rather than a neighbour.
struct Kept {
    QString did;
    QString name;
    int row = -1;
};
Kept KeptAfterListing(const QList<CKCameraInfoObj>& listed, const QString& did);

}  // namespace livevideo
