#pragma once

// Decisions of the live panes and their grid, kept apart from the widgets so they can be
// checked without an event loop: where a picture lands in a pane, the control bar's sizes,
// which streams a pane asks for again after a reconnect, the notice of a refused button,
// the quality menu's items and resolution codes, how long the notice of refused pictures stays,
// the relay time limit's arming, whether a pane's picture is live, where a notice goes and which
// text shows over a pane, which pane is idle, the grid's cells and the play-all plan. Plain values
// only; no locks, no threads.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace brqpane {

// The rectangle a w x h picture is drawn into inside a W x H pane: scaled to the pane's width
// when the picture is relatively wider, otherwise to its height, keeping the aspect ratio and
// centred (integer division). An empty rectangle for an empty picture or pane.
QRect FitPicture(int w, int h, int W, int H);

// Sizes of the control bar for a pane of the given width. The quality button is two buttons wide,
// or wider where its text needs more: `qualityText` is the widest of its texts in the language
// shown (px), and the button takes that and kQualityTextRoom; the bar grows as much as the button
// needs beyond its own room. Neither is wider than the pane.
struct BarSizes {
    int side = 0;          // each push button and each arrow is side x side
    int barWidth = 0;      // the bar is barWidth x side
    int qualityWidth = 0;  // the quality button is qualityWidth x side
};
constexpr int kQualityTextRoom = 6;  // the button's frame and a pixel or two of air on each side
BarSizes BarSizesForWidth(int paneWidth, int qualityText = 0);

// Where the bar and the four pan-tilt arrows go over a paneW x paneH pane whose top row (the
// camera's name) is topRow high. They lie over the pane and never size it (a bar shown changes no
// row or column of the grid): the bar centred at the pane's bottom, the up arrow centred below the
// top row, the down arrow centred on the bar, the left and right arrows at the pane's sides halfway
// between the top row and the bar. Sizes as BarSizesForWidth gives them, unless the pane is too low
// for the top row, the up and down arrows and the bar one above the other: then each side is a third
// of what the pane has below its top row, and the bar is as wide as its smaller buttons need.
struct BarPlaces {
    BarSizes sizes;
    QRect bar, up, down, left, right;
    // The bar and the arrows: what a mark's text and its tooltip keep clear of.
    std::array<QRect, 5> Controls() const { return {bar, up, down, left, right}; }
};
BarPlaces PlaceTheBar(int paneW, int paneH, int topRow, int qualityText = 0);

// Which streams a pane asks for again when its camera is connected anew, from the media
// statuses saved at the loss (-1: nothing saved) and the camera's statuses now (2 running).
struct ReconnectActions {
    bool requestAudio = false;
    bool requestTalk = false;
    bool requestVideo = false;
    bool restartRecord = false;
};
ReconnectActions ReconnectActionsFor(int savedAudio, int savedTalk, int savedVideo, int savedRecord, int audioNow,
                                     int talkNow, int videoNow);
// The same for the connection that uses the saved statuses, which are then forgotten (-1): they
// serve once, so a stream the user stopped after that connection is not started again by a
// later one; a new loss saves afresh.
ReconnectActions TakeReconnectActions(int& savedAudio, int& savedTalk, int& savedVideo, int& savedRecord, int audioNow,
                                      int talkNow, int videoNow);

// What a pane does with a connection status of its camera.
enum class StatusReaction {
    NoticeOnly,   // 0, 1, 2: the status text only
    SaveAndStop,  // 4: save the media statuses, stop a recording
    Reconnected,  // 11: ask again for what ran before
    Stop,         // everything else: stop a recording
};
StatusReaction ReactionToStatus(int status);

// The notice a bar button shows while its camera is not usable.
enum class RefusalNotice {
    None,          // connected: nothing to say
    Disconnected,  // 3, 4, 6: "Camera disconnected!"
    StatusText,    // every other status: the status text
};
RefusalNotice RefusalNoticeFor(int status);

// The quality menu's items carry their choice (0 High, 1 Middle, 2 Low) as data: the choice an
// item's data stands for, -1 for anything else. Their shown texts change with the language and
// never decide.
int QualityChoiceOfItem(const QVariant& data);

// Resolution code for the quality menu's choice (0 High, 1 Middle, 2 Low), the camera's video
// codec (1 MJPEG, 2 H.264, else unknown) and its supported resolution codes in order.
int ResolutionCodeFor(int choice, int streamType, const QList<int>& supported);

// The relay time limit of one pane. Each start of live video in relay mode arms it with the
// pane's DID and a new start number; a stop or a new DID disarms it. A limit that fires acts
// only when it is still the armed one and the pane still shows the DID it was armed for.
class RelayLimit {
public:
    // Arms for this DID; the start number the firing timer must bring back.
    uint64_t Arm(const QString& did);
    void Disarm();
    bool IsArmed() const { return m_armed; }
    // True when the limit of (did, startNo) should stop the pane now bound to boundDid; the
    // limit is disarmed then (a fired limit is not armed again).
    bool Fire(const QString& did, uint64_t startNo, const QString& boundDid);

private:
    bool m_armed = false;
    QString m_did;
    uint64_t m_startNo = 0;
};

// The size a camera's refused pictures declare, held while the play they were told in lasts; the
// end of that play (a stop, a new play, a new binding) or a picture shown lets it go. A refusal that
// reaches a pane not playing (queued before its stop) holds nothing.
class RefusedPicturesHold {
public:
    // A refusal of the declared size reached the pane: true when the pane holds it.
    bool Refused(bool playing, int width, int height);
    // The play ended or a picture is shown: true when a refusal was held.
    bool Release();
    bool IsHeld() const { return held_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    bool held_ = false;
    int width_ = 0;
    int height_ = 0;
};

// Whether a pane shows its camera's play. It does from a start that leaves the camera playing
// until the pane stops, is bound anew, or its camera stops playing or goes; only then is the pane
// busy. A pane still bound to a camera it no longer shows is idle, also while that camera plays
// in another pane, and takes the next camera.
class PanePlay {
public:
    // A start of the pane's camera; `running`: the camera plays afterwards.
    void Started(bool running) { shown_ = running; }
    // The pane's play ends; true when it showed one.
    bool End();
    // The camera's video status as the pane hears it: stopping or stopped ends the play (true
    // when it showed one); running and requested leave it.
    bool CameraStatus(int status);
    bool Shows() const { return shown_; }
    // Busy: it shows a play, the camera its DID names now is the one it started (`sameCamera`),
    // and that camera's video runs.
    bool IsBusy(bool sameCamera, int cameraVideoStatus) const;

private:
    bool shown_ = false;
};

// Whether a playing pane's picture is live, and what the mark over it says when not. While the
// pane plays, a camera that is not connected marks it with its connection status; otherwise a
// connected camera marks it "no pictures" from a loss until the first picture after it, and when no
// picture has come for stallMs (counted from the last picture, the start, or the return to the screen
// of a pane that left it unmarked, since a pane off screen asks for none; a pane marked when it left
// keeps its mark, whatever it says). Pictures that came and could not be shown say why instead:
// refused for their size "refused" (at once while the play has shown no picture yet), could not be
// read "unreadable", refused for their cost "too costly" (the last of these two said wins; refused
// comes first). Each says so once such pictures have gone on for kNotShownMs with none shown between
// them (counted from the first of them, or from the return to the screen of a pane that left
// unmarked), or from the stall on: a lone one, or a few, among pictures shown leaves the picture.
// Frames that wait for the play's first key frame are none of these (brqdecodeloop.h): until it
// comes, the pane has "no pictures". A picture takes the mark away; the end of the play too. Times
// are monotonic milliseconds.
class LiveMark {
public:
    static constexpr int64_t kStallMs = 5000;
    // How long pictures that cannot be shown go on, none shown between them, before the mark says why.
    static constexpr int64_t kNotShownMs = 1000;

    enum class Kind {
        None,        // the picture is live, or the pane does not play
        Status,      // the camera is not connected: its status text
        NoPictures,  // connected, but no picture comes
        Refused,     // connected, its pictures are larger than the client takes
        Unreadable,  // connected, no picture comes, and what came could not be read
        TooCostly,   // connected, no picture comes, and what came costs more to read than a picture may
    };
    struct Shown {
        Kind kind = Kind::None;
        int status = 0;  // Kind::Status: the connection status
        bool operator==(const Shown& o) const { return kind == o.kind && status == o.status; }
        bool operator!=(const Shown& o) const { return !(*this == o); }
    };

    explicit LiveMark(int64_t stallMs = kStallMs) : stallMs_(stallMs) {}
    void SetStallMs(int64_t ms) { stallMs_ = ms; }
    int64_t StallMs() const { return stallMs_; }

    // The pane's play begins at `now`, its camera in connection status `status`.
    void Started(int status, int64_t now);
    void Ended();
    bool Playing() const { return playing_; }
    // The pane leaves the screen at `now` and asks for no pictures until Waiting.
    void Away(int64_t now);
    // The pane asks for pictures again from `now` (back on screen): the wait starts anew, unless
    // the pane was marked when it left (whatever its mark said).
    void Waiting(int64_t now);
    // A connection status of the camera.
    void Status(int status);
    // A picture of the camera reached the pane.
    void Picture(int64_t now);
    // At `now` the camera's pictures are refused for their size, could not be read, or are refused
    // for their cost, until its next picture.
    void Refused(int64_t now) { NotShown(Kind::Refused, now); }
    void Unreadable(int64_t now) { NotShown(Kind::Unreadable, now); }
    void TooCostly(int64_t now) { NotShown(Kind::TooCostly, now); }
    Shown At(int64_t now) const;

private:
    // A picture that cannot be shown came at `now`, for the reason `kind` (Refused, Unreadable, TooCostly).
    void NotShown(Kind kind, int64_t now);

    int64_t stallMs_;
    bool playing_ = false;
    int status_ = 0;
    bool lost_ = false;      // not connected since the last picture
    bool held_ = false;      // marked when it left the screen, until a picture
    bool pictured_ = false;  // a picture was shown in this play
    bool refused_ = false;
    Kind unread_ = Kind::None;   // why the pictures since the last one were not shown: Unreadable, TooCostly
    int64_t since_ = 0;          // the last picture, the start, or the return to the screen
    int64_t notShownSince_ = 0;  // the first picture not shown since the last one shown, or the return
};

// ---- texts over a pane ----

// The pan-tilt arrows, in the order of NoticePlace::aside.
enum class Arrow { Up, Down, Left, Right };

// Where a notice goes over a paneW x paneH pane whose control bar and arrows show at `bar`
// (PlaceTheBar; empty rectangles while they do not show). Centred across the pane, kNoticeWidth wide,
// as high as heightFor(width) says where there is room for that, else down to leastFor(width) (its
// text with its padding; empty: heightFor), its bottom bottomGap above the pane's bottom where nothing
// is in the way. It stays inside the pane, kNoticeMargin from each of its edges (a pane not higher than
// two margins: from its sides), and above the bar, clear of the arrows. Its choices, in this order:
// the fewest arrows make way for it (`aside`: hidden while it shows, where the pane has no room for it
// between them); as little as it can of the pane's top row (topRow high: the camera's name) covered;
// kNoticeWidth wide rather than the pane's width less the margins; its whole height; nearest its usual
// place. Where the room above the bar cannot hold it even with every arrow aside, it goes where it
// would without them, and the bar makes way with every arrow (`barAside`). Without a bar, a notice
// higher than the pane less its margins is cut to that, its top at the top margin. Empty for an empty
// pane.
constexpr int kNoticeWidth = 200;
constexpr int kNoticeMargin = 4;
struct NoticePlace {
    QRect box;
    std::array<bool, 4> aside{};  // by Arrow: the arrows that make way for it
    bool barAside = false;        // the bar makes way too
    bool IsAside(Arrow a) const { return aside[static_cast<size_t>(a)]; }
};
NoticePlace PlaceNotice(int paneW, int paneH, int bottomGap, int topRow, const BarPlaces& bar,
                        const std::function<int(int)>& heightFor, const std::function<int(int)>& leastFor = {});

// One text at a time over a pane. The mark over a picture that is not live says in the middle
// what a notice would say again (a lost camera's status) or why the pane has no picture; a notice
// is the answer to what the user just did and lasts its second: while one is up, the mark's text
// waits (its veil and the grey picture stay) and comes back when the notice has gone. True when the
// mark's text is drawn.
bool DrawsTheMarkText(LiveMark::Kind mark, bool noticeUp);

// Where the mark's text goes over a paneW x paneH pane whose top row (the camera's name) is topRow
// high, with the bar and the arrows at `bar` (PlaceTheBar): in the room they leave as if they
// showed, so that none of them ever covers a pixel of it and it never moves when they come and go.
// The text is wrapped in the room it takes, on a plate kMarkPadX/kMarkPadY wider on each side,
// kMarkGap clear of the top row, the bar, the arrows and the pane's edges. Its choices, in this
// order: the largest pixel size from largestPx down to leastPx at which some room holds it whole;
// the room nearest the pane's middle. Where none holds it whole even at leastPx, one line at leastPx
// cut short in the widest room a line fits in (`whole` false: the pane shows the whole text on its
// plate as a tooltip); a pane without even that room gets it over its middle. `measure(px, width)`:
// the size of the text's lines broken in `width` at that pixel size (wider than `width` where a word
// is). The text's box has the size measured, and its lines are those broken in `wrapWidth`: drawn
// at another width, the same text may break into other lines.
constexpr int kMarkPadX = 4;
constexpr int kMarkPadY = 1;
constexpr int kMarkGap = 2;
struct MarkTextPlace {
    QRect text;         // where the text is drawn; the plate is that grown by the pads
    int wrapWidth = 0;  // the width its lines were measured in (cut short: the box's width)
    int pixelSize = 0;
    bool whole = true;
    QRect Plate() const { return text.adjusted(-kMarkPadX, -kMarkPadY, kMarkPadX, kMarkPadY); }
};
MarkTextPlace PlaceMarkText(int paneW, int paneH, int topRow, const BarPlaces& bar, int largestPx, int leastPx,
                            const std::function<QSize(int px, int width)>& measure);

// Whether the pointer resting at `at` over a pane shows the whole text of a mark cut short (its
// tooltip): only over the mark's plate, and never over the bar or an arrow (at `bar`).
bool ShowsTheMarkTip(const QRect& plate, const BarPlaces& bar, const QPoint& at);

// Where that tooltip, `tip` in size, goes for the pointer resting at `pointer` on the plate, with the
// bar and the arrows at `bar` and the screen's room at `screen` (all in the pane's coordinates): from the
// pointer's column, as tooltips go, above the plate and every one of them its columns reach; below them
// all where the screen ends above. Its top left corner, kept on the screen as far as it fits.
QPoint PlaceTheMarkTip(const QSize& tip, const QPoint& pointer, const QRect& plate, const BarPlaces& bar,
                       const QRect& screen);

// The text with a soft hyphen (U+00AD) in every word wider than `width` (`advance`: a piece of text's
// width) between each two letters that have another letter on their far sides, so that lines break
// inside such a word only, with a hyphen shown at the break and never a lone letter before or after
// it. Words are the runs between two places a line may break; a word without such letters (a number,
// a size) is left as it is. A soft hyphen the text has is such a place: a word a translation gave soft
// hyphens breaks there, and the letters between two of them get hyphens of their own only where they
// are themselves wider than `width`.
QString HyphenateWiderThan(const QString& text, double width, const std::function<double(const QString&)>& advance);

// ---- grid ----

// The layout button index of a pane count (4 -> 1, 9 -> 2, 16 -> 3, anything else 0).
int LayoutButtonIndexForPaneCount(int paneCount);
// Row and column of pane `index` in a layout of `columns` columns.
int PaneRow(int index, int columns);
int PaneColumn(int index, int columns);

// The first idle pane of a layout of `shown` panes (panes 0 to shown - 1, row by row), -1 when
// every one is busy. busy[i] is pane i's; a pane without an entry is idle.
int FirstIdlePane(const QList<bool>& busy, int shown);

// The pane count of the smallest layout (1, 4 or 9) that holds pane `index`, and never fewer
// panes than `shown`: the layout that brings a pane into view without hiding one on show.
int PaneCountShowing(int index, int shown);

// One camera offered to play-all.
struct PlayAllCandidate {
    QString did;
    bool connected = false;  // connection status 11
    bool playing = false;    // its live video already runs
};
// What play-all does. The distinct connected cameras (at most nine, in list order) pick the
// layout by their number, a camera already playing counted once and not started again. The
// layout grows (to 9 at most) until it shows every busy pane (busy[i] is pane i's, as for
// FirstIdlePane) and has an idle pane for each camera to start; each takes the next idle pane of
// that layout, and one left without an idle pane is not started.
struct PlayAllPlan {
    bool any = false;  // false: no listed camera is connected; nothing changes
    int rows = 0;
    int columns = 0;
    int paneCount = 0;
    QStringList picked;   // the connected cameras used, at most nine, in list order
    QStringList toStart;  // those of them that do not play yet and have an idle pane
    QList<int> panes;     // the pane each of toStart takes
};
PlayAllPlan PlanPlayAll(const QList<PlayAllCandidate>& candidates, const QList<bool>& busy = {});

}  // namespace brqpane
