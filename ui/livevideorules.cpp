/*
 * Pure decisions for a grid of video panes: callers pass in connection states, busy flags and pane
 * counts and get back a value to act on, and no state is kept between calls. PlaceOfStart is the
 * centre: it counts busy panes, takes a first layout from LayoutForStart, then corrects it so that
 * no playing pane is hidden and an idle one exists. The remaining functions map buttons to layouts
 * and find a selected camera again in a new list.
 */
#include "livevideorules.h"

#include "brqpanerules.h"
#include "jqp2p_api.h"

namespace livevideo {

StartAction StartActionForStatus(int connectStatus) {
    switch (connectStatus) {
    case JQP2P_STATUS_CONNECT_FAILED:
    case JQP2P_STATUS_DISCONNECTED:
    case JQP2P_STATUS_OFFLINE:
    case JQP2P_STATUS_CONNECT_TIMEOUT:
    case JQP2P_STATUS_WRONG_PASSWORD:
    case JQP2P_STATUS_INVALID_APP:
    case JQP2P_STATUS_EXCEED_MAX_USER:
    case 0xFFFFFF:  // status unknown
        return StartAction::Reconnect;
    case JQP2P_STATUS_CONNECTED: return StartAction::Proceed;
    default: return StartAction::Ignore;
    }
}

Layout LayoutForStart(int playingPanes, int chosenPaneCount) {
    if (playingPanes >= 9) return Layout::Refuse;
    if (playingPanes >= 4) return Layout::Nine;
    if (chosenPaneCount == 1) {
        if (playingPanes == 0) return Layout::One;
        if (playingPanes >= 1) return Layout::Four;
    }
    return Layout::Keep;
}

namespace {
int PanesOf(Layout layout, int shownPanes) {
    switch (layout) {
    case Layout::One: return 1;
    case Layout::Four: return 4;
    case Layout::Nine: return 9;
    default: return shownPanes;
    }
}
// A pane beyond the end of the list counts as idle, so the list may be shorter than the grid.
bool IsBusy(const QList<bool>& busy, int pane) {
    return pane < busy.size() && busy.at(pane);
}
}  // namespace

StartPlace PlaceOfStart(const QList<bool>& busy, int shownPanes, int chosenPaneCount) {
    int playing = 0;
    for (int i = 0; i < shownPanes; ++i) playing += IsBusy(busy, i) ? 1 : 0;
    Layout layout = LayoutForStart(playing, chosenPaneCount);
    if (layout == Layout::Refuse) return {Layout::Refuse, -1};
    int panes = PanesOf(layout, shownPanes);
    // With 9 panes shown, 1 chosen and only pane 6 busy, the first layout is Four; pane 6 would be
    // hidden, so all 9 stay.
    for (int i = panes; i < shownPanes; ++i) {
        if (IsBusy(busy, i)) {
            // A playing camera would leave the grid's view.
            layout = Layout::Keep;
            panes = shownPanes;
            break;
        }
    }
    int pane = brqpane::FirstIdlePane(busy, panes);
    // With one pane shown and busy and 4 chosen, Keep offers no idle pane, so the grid grows to
    // Four.
    while (pane < 0 && panes < 9) {
        panes = panes < 4 ? 4 : 9;
        layout = panes == 4 ? Layout::Four : Layout::Nine;
        pane = brqpane::FirstIdlePane(busy, panes);
    }
    if (pane < 0) return {Layout::Refuse, -1};
    return {layout, pane};
}

bool RevealsThePlayingPane(int pane, bool inView) {
    return pane >= 0 && pane < 9 && !inView;
}

LayoutChoice LayoutChoiceForButton(int index) {
    switch (index) {
    case 0: return {Layout::One, 0, 1};
    case 1: return {Layout::Four, 1, 4};
    case 2: return {Layout::Nine, 2, 9};
    case 4: return {Layout::FullScreen, 4, 0};
    default:  // 3: sixteen panes, a layout the grid does not have
        return {};
    }
}

int ButtonAfterFullScreen(int paneCount) {
    switch (paneCount) {
    case 4: return 1;
    case 9: return 2;
    case 16: return 3;
    default: return 0;
    }
}

Kept KeptAfterListing(const QList<CKCameraInfoObj>& listed, const QString& did) {
    // An empty id must not match a listed entry whose own id is empty.
    if (did.isEmpty()) return {};
    for (int i = 0; i < listed.size(); ++i)
        if (listed.at(i).m_strDID == did) return {did, listed.at(i).m_strDeviceName, i};
    return {};
}

}  // namespace livevideo
