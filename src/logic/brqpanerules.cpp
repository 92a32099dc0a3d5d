/*
 * Geometry and decision rules for the camera panes, kept as plain functions and small state
 * holders: where the picture, bar, arrows, notices, mark text and tips go, which layout and panes
 * to use, and what a status leads to. Sizes, statuses, times and text measures come in as
 * arguments, and answers go back as values, so the caller does the drawing and the stream calls.
 * BarSizesForWidth feeds PlaceTheBar, whose rectangles PlaceNotice, PlaceMarkText and the tip
 * functions then keep clear of. LiveMark gathers a pane's events between Started and Ended, and At
 * turns them into the mark for a given moment.
 */
#include "brqpanerules.h"

#include "jqp2p_api.h"
#include "qbrqcamera.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace brqpane {

// Compares the two aspect ratios to find the side that limits the picture, then derives the other
// by integer division, which rounds down. A 1920x1080 picture in a 400x400 pane is limited by
// width: 400 wide, 1080 * 400 / 1920 = 225 high, at y = 87. The product is taken in 64 bits so
// that large sizes do not overflow. A size that is zero or negative gives an empty rectangle.
QRect FitPicture(int w, int h, int W, int H) {
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0) return QRect();
    int sw = 0;
    int sh = 0;
    if (static_cast<double>(w) / static_cast<double>(h) > static_cast<double>(W) / static_cast<double>(H)) {
        sw = W;
        sh = static_cast<int>(static_cast<int64_t>(h) * W / w);
    } else {
        sh = H;
        sw = static_cast<int>(static_cast<int64_t>(w) * H / h);
    }
    return QRect((W - sw) / 2, (H - sh) / 2, sw, sh);
}

namespace {

// The bar's sizes in a pane `pane` wide for buttons `side` high.
BarSizes SizesOfSide(int pane, int side, int qualityText) {
    BarSizes s;
    const int a = static_cast<int>(static_cast<double>(pane) * 0.8);
    s.side = side;
    // With no quality text the bar stays within 80% of the pane: at 400 wide with a side of 30, 11
    // * 30 = 330 is cut to 320. The text below may widen it beyond that, up to the whole pane.
    s.barWidth = std::min(11 * s.side, a);
    s.qualityWidth = 2 * s.side;
    if (qualityText > 0) {
        // Beside the eight square buttons, as much as the text needs and the pane has.
        const int squares = 8 * s.side;
        s.qualityWidth = std::max(s.qualityWidth, std::min(qualityText + kQualityTextRoom, pane - squares));
        s.barWidth = std::max(s.barWidth, std::min(squares + s.qualityWidth, pane));
    }
    return s;
}

}  // namespace

BarSizes BarSizesForWidth(int paneWidth, int qualityText) {
    const int pane = std::max(paneWidth, 0);
    const int a = static_cast<int>(static_cast<double>(pane) * 0.8);
    // The side is an eighth of a narrow pane's ten, in effect 8% of its width, and stops growing
    // at 30: a pane 200 wide gives 160 / 10 = 16, one 400 wide gives min(32, 30).
    return SizesOfSide(pane, std::min(a / 10, 30), qualityText);
}

BarPlaces PlaceTheBar(int paneW, int paneH, int topRow, int qualityText) {
    const int W = std::max(paneW, 0);
    const int H = std::max(paneH, 0);
    const int top = std::clamp(topRow, 0, H);
    BarPlaces p;
    p.sizes = BarSizesForWidth(W, qualityText);
    // The middle column holds the top row, the up arrow, the down arrow and the bar.
    const int room = (H - top) / 3;
    // Up arrow, down arrow and bar each take one side of height below the top row, so a side above
    // a third of that height would make them overlap. With H = 100 and top = 10 the side is at
    // most 30: rows 10 to 39, 40 to 69 and 70 to 99. The widths are worked out again because they
    // follow from the side.
    if (p.sizes.side > room) p.sizes = SizesOfSide(W, room, qualityText);
    const int side = p.sizes.side;
    p.bar = QRect((W - p.sizes.barWidth) / 2, H - side, p.sizes.barWidth, side);
    // Halves rounded up, as the pane's layout placed them when they were in it.
    const int centre = (W - side + 1) / 2;
    p.up = QRect(centre, top, side, side);
    p.down = QRect(centre, H - 2 * side, side, side);
    // Centres the side arrows between the top row and the bar, not in the whole pane: one side is
    // taken off for the bar and one for the arrow itself.
    const int middle = top + (H - top - 2 * side + 1) / 2;
    p.left = QRect(0, middle, side, side);
    p.right = QRect(W - side, middle, side, side);
    return p;
}

ReconnectActions ReconnectActionsFor(int savedAudio, int savedTalk, int savedVideo, int savedRecord, int audioNow,
                                     int talkNow, int videoNow) {
    ReconnectActions a;
    // A stream is asked for again only if it ran when the state was saved and still counts as
    // running now, so one stopped in between stays stopped. Recording has no current state to
    // check and follows the saved one alone.
    a.requestAudio = savedAudio == BRQ_MEDIA_STATUS_RUNNING && audioNow == BRQ_MEDIA_STATUS_RUNNING;
    a.requestTalk = savedTalk == BRQ_MEDIA_STATUS_RUNNING && talkNow == BRQ_MEDIA_STATUS_RUNNING;
    a.requestVideo = savedVideo == BRQ_MEDIA_STATUS_RUNNING && videoNow == BRQ_MEDIA_STATUS_RUNNING;
    a.restartRecord = savedRecord == BRQ_MEDIA_STATUS_RUNNING;
    return a;
}

ReconnectActions TakeReconnectActions(int& savedAudio, int& savedTalk, int& savedVideo, int& savedRecord, int audioNow,
                                      int talkNow, int videoNow) {
    const ReconnectActions a =
        ReconnectActionsFor(savedAudio, savedTalk, savedVideo, savedRecord, audioNow, talkNow, videoNow);
    // Cleared after the result is worked out, through the caller's own variables, so that a second
    // call does not act on the same saved states again.
    savedAudio = savedTalk = savedVideo = savedRecord = -1;
    return a;
}

// Only a disconnect asks for the running streams to be saved before they stop. A status not listed
// here, a failure included, falls to a plain stop.
StatusReaction ReactionToStatus(int status) {
    switch (status) {
    case JQP2P_STATUS_UNKNOWN:
    case JQP2P_STATUS_CONNECTING:
    case JQP2P_STATUS_INITIALING: return StatusReaction::NoticeOnly;
    case JQP2P_STATUS_DISCONNECTED: return StatusReaction::SaveAndStop;
    case JQP2P_STATUS_CONNECTED: return StatusReaction::Reconnected;
    default: return StatusReaction::Stop;
    }
}

RefusalNotice RefusalNoticeFor(int status) {
    switch (status) {
    case JQP2P_STATUS_CONNECT_FAILED:
    case JQP2P_STATUS_DISCONNECTED:
    case JQP2P_STATUS_OFFLINE: return RefusalNotice::Disconnected;
    case JQP2P_STATUS_CONNECTED: return RefusalNotice::None;
    default: return RefusalNotice::StatusText;
    }
}

int QualityChoiceOfItem(const QVariant& data) {
    // The type is checked first because QVariant turns an empty value, or text that is no number,
    // into 0, which would pass for a real choice.
    if (data.userType() != QMetaType::Int) return -1;
    const int choice = data.toInt();
    return choice >= 0 && choice <= 2 ? choice : -1;
}

// The list is read from its end: choice 0 takes the last entry and choice 2 the first. With two
// entries, choices 0 and 1 share the second. A list of another length gives 2 for these stream
// types whatever it holds; another stream type or choice gives the last entry, or 1 when the list
// is empty.
int ResolutionCodeFor(int choice, int streamType, const QList<int>& supported) {
    const int n = supported.size();
    if ((streamType == 1 || streamType == 2) && choice >= 0 && choice <= 2) {
        if (n == 3) {
            static const int pick3[3] = {2, 1, 0};
            return supported.at(pick3[choice]);
        }
        if (n == 2) {
            static const int pick2[3] = {1, 1, 0};
            return supported.at(pick2[choice]);
        }
        return 2;
    }
    return n > 0 ? supported.last() : 1;
}

// Keeps the size of the latest refusal. Nothing changes when nothing plays, so a late refusal does
// not raise the hold again after the play has ended.
bool RefusedPicturesHold::Refused(bool playing, int width, int height) {
    if (!playing) return false;
    held_ = true;
    width_ = width;
    height_ = height;
    return true;
}

// True once for each hold, however many refusals it gathered; the size stays as it was.
bool RefusedPicturesHold::Release() {
    const bool held = held_;
    held_ = false;
    return held;
}

// The returned number ties a timer to this start and must be handed back to Fire. It keeps
// counting across Disarm, so a timer left from an earlier start of the same camera does not match
// a later one.
uint64_t RelayLimit::Arm(const QString& did) {
    m_armed = true;
    m_did = did;
    return ++m_startNo;
}

void RelayLimit::Disarm() {
    m_armed = false;
    m_did.clear();
}

// The limit must still be armed, the number must be the latest, and both the armed camera and the
// one now bound to the pane must be the timer's. Success disarms, so the same start fires once at
// most.
bool RelayLimit::Fire(const QString& did, uint64_t startNo, const QString& boundDid) {
    if (!m_armed || startNo != m_startNo || did != m_did || boundDid != did) return false;
    Disarm();
    return true;
}

// Returns whether there was a play to end, so a caller that acts on the result does its closing
// work once even if several events report the end.
bool PanePlay::End() {
    const bool was = shown_;
    shown_ = false;
    return was;
}

bool PanePlay::CameraStatus(int status) {
    if (status == BRQ_MEDIA_STATUS_RUNNING || status == BRQ_MEDIA_STATUS_REQUESTED) return false;
    return End();
}

bool PanePlay::IsBusy(bool sameCamera, int cameraVideoStatus) const {
    return shown_ && sameCamera && cameraVideoStatus == BRQ_MEDIA_STATUS_RUNNING;
}

// The stall clock starts now, which gives a connected stream its time to bring a first picture.
// Started on any other status, it counts as lost until a picture arrives over a connection.
void LiveMark::Started(int status, int64_t now) {
    playing_ = true;
    status_ = status;
    lost_ = status != JQP2P_STATUS_CONNECTED;
    held_ = pictured_ = refused_ = false;
    unread_ = Kind::None;
    since_ = now;
}

void LiveMark::Ended() {
    playing_ = false;
    lost_ = held_ = pictured_ = refused_ = false;
    unread_ = Kind::None;
}

// Once held, the mark survives the restarts of the clock that Waiting makes; without this, leaving
// a page and coming back would hide it for a while.
void LiveMark::Away(int64_t now) {
    // Whatever the mark says, the pane keeps it until a picture.
    if (At(now).kind != Kind::None) held_ = true;
}

void LiveMark::Waiting(int64_t now) {
    // A frozen picture does not pass for live for a while after every change of layout or page.
    if (held_) return;
    // Moves both clocks forward, so time spent out of sight counts neither as a stall nor as a run
    // of undrawn pictures. The maximum keeps an older time from turning them back.
    since_ = std::max(since_, now);
    notShownSince_ = std::max(notShownSince_, now);
}

// Refused and unread are kept apart, so a later unread picture does not erase a refusal, which At
// reports first. The start of the run is set only when neither is noted, or each new failure would
// put off the moment the mark appears.
void LiveMark::NotShown(Kind kind, int64_t now) {
    if (!playing_) return;
    // The first since the last picture shown begins the run.
    if (!refused_ && unread_ == Kind::None) notShownSince_ = now;
    if (kind == Kind::Refused)
        refused_ = true;
    else
        unread_ = kind;
}

void LiveMark::Status(int status) {
    status_ = status;
    // Stays set when the connection returns: only a picture proves that the stream runs again, and
    // until then At reports that there are none.
    if (status != JQP2P_STATUS_CONNECTED) lost_ = true;
}

void LiveMark::Picture(int64_t now) {
    // A picture queued before the loss changes nothing.
    if (status_ != JQP2P_STATUS_CONNECTED) return;
    lost_ = held_ = refused_ = false;
    pictured_ = playing_;
    unread_ = Kind::None;
    since_ = std::max(since_, now);
}

// The order of the branches is the priority: connection status, refusal, unread pictures, then a
// plain stall. A refusal shows at once if nothing has been pictured yet, and otherwise has to
// last; an unread picture has to last in either case. A stall counts as lasting, so the more exact
// reason is named instead of the general one.
LiveMark::Shown LiveMark::At(int64_t now) const {
    Shown shown;
    if (!playing_) return shown;
    const bool stalls = lost_ || held_ || now - since_ >= stallMs_;
    // Pictures not shown for a while: not a lone one among pictures shown.
    const bool lasts = stalls || now - notShownSince_ >= kNotShownMs;
    if (status_ != JQP2P_STATUS_CONNECTED) {
        shown.kind = Kind::Status;
        shown.status = status_;
    } else if (refused_ && (!pictured_ || lasts)) {
        // Nothing shown yet: nothing to wait for.
        shown.kind = Kind::Refused;
    } else if (unread_ != Kind::None && lasts) {
        shown.kind = unread_;
    } else if (stalls) {
        shown.kind = Kind::NoPictures;
    }
    return shown;
}

namespace {

// The rows [from, to) of a pane.
struct Rows {
    int from = 0;
    int to = 0;
};

// The runs of rows in [lo, hi) that none of `taken` covers.
std::vector<Rows> FreeRows(int lo, int hi, std::vector<Rows> taken) {
    std::sort(taken.begin(), taken.end(), [](const Rows& a, const Rows& b) { return a.from < b.from; });
    std::vector<Rows> free;
    int at = lo;
    for (const Rows& t : taken) {
        if (t.from > at) free.push_back({at, std::min(t.from, hi)});
        at = std::max(at, t.to);
        if (at >= hi) return free;
    }
    if (at < hi) free.push_back({at, hi});
    return free;
}

}  // namespace

// Tries each set of arrows to put aside, at the usual and then the widest width, in each free run
// of rows, and keeps the best score. `heightFor` gives the height wanted at a width; `leastFor`,
// which may be empty, gives the height the box may be cut to.
NoticePlace PlaceNotice(int paneW, int paneH, int bottomGap, int topRow, const BarPlaces& bar,
                        const std::function<int(int)>& heightFor, const std::function<int(int)>& leastFor) {
    NoticePlace best;
    if (paneW <= 0 || paneH <= 0) return best;
    const int widest = std::max(paneW - 2 * kNoticeMargin, 1);
    // The same margin above and below as at the sides, so that the box's edges and corners show
    // whole; a pane too low for that gives the box its whole height.
    const int margin = paneH > 2 * kNoticeMargin ? kNoticeMargin : 0;
    const int top = std::max(topRow, margin);
    // Above the bar, while the pane has a row above it.
    int floor = paneH - margin;
    const bool withBar = !bar.bar.isEmpty() && bar.bar.top() > margin;
    if (withBar) floor = std::min(floor, bar.bar.top());
    const QRect arrows[4] = {bar.up, bar.down, bar.left, bar.right};

    struct Width {
        int width, height, least;
    };
    std::vector<Width> widths;
    for (int width : {std::min(kNoticeWidth, widest), widest}) {
        // In a narrow pane both widths come out the same, and a second pass would only repeat the
        // first.
        if (!widths.empty() && widths.back().width == width) break;
        const int height = std::max(heightFor(width), 1);
        const int least = leastFor ? std::clamp(leastFor(width), 1, height) : height;
        widths.push_back({width, height, least});
    }

    // (arrows aside, rows of the top row covered, widened, shortened, distance from its usual place)
    using Score = std::array<int, 5>;
    Score bestScore{};
    bool found = false;
    for (unsigned aside = 0; aside < 16; ++aside) {
        int asideCount = 0;
        for (unsigned a = 0; a < 4; ++a) asideCount += static_cast<int>((aside >> a) & 1U);
        for (size_t w = 0; w < widths.size(); ++w) {
            const Width& c = widths[w];
            const int x = (paneW - c.width) / 2;
            std::vector<Rows> taken;
            for (unsigned a = 0; a < 4; ++a) {
                const QRect& r = arrows[a];
                // An arrow blocks rows only if it shares columns with the box, so a narrow box may
                // pass between the side arrows where the wide one cannot.
                if (((aside >> a) & 1U) || r.isEmpty() || r.right() < x || r.left() >= x + c.width) continue;
                taken.push_back({r.top(), r.bottom() + 1});
            }
            for (const Rows& room : FreeRows(margin, floor, taken)) {
                if (room.to - room.from < c.least) continue;
                const int height = std::min(c.height, room.to - room.from);
                const int usual = paneH - bottomGap - height;
                const int lowest = room.to - height;
                // Below the top row where the room allows, else as low as it goes: the least of it covered.
                const int y =
                    std::max(room.from, top) <= lowest ? std::clamp(usual, std::max(room.from, top), lowest) : lowest;
                const Score score{asideCount, std::max(top - y, 0), static_cast<int>(w), c.height - height,
                                  std::abs(y - usual)};
                if (found && !(score < bestScore)) continue;
                found = true;
                bestScore = score;
                best.box = QRect(x, y, c.width, height);
                for (unsigned a = 0; a < 4; ++a) best.aside[a] = ((aside >> a) & 1U) != 0;
            }
        }
    }
    if (found) {
        // An arrow set aside that the box does not reach after all stays.
        for (size_t a = 0; a < 4; ++a) best.aside[a] = best.aside[a] && arrows[a].intersects(best.box);
        return best;
    }
    if (withBar) {
        // No room above the bar: the notice takes its place without them, and they make way.
        best = PlaceNotice(paneW, paneH, bottomGap, topRow, BarPlaces(), heightFor, leastFor);
        best.aside.fill(true);
        best.barAside = true;
        return best;
    }
    // Higher than the pane less its margins even at the pane's width: cut to that.
    best.box = QRect((paneW - widest) / 2, margin, widest, std::max(floor - margin, 1));
    for (size_t a = 0; a < 4; ++a) best.aside[a] = arrows[a].intersects(best.box);
    return best;
}

bool DrawsTheMarkText(LiveMark::Kind mark, bool noticeUp) {
    return mark != LiveMark::Kind::None && !noticeUp;
}

// Finds the largest text size at which the whole text fits a room clear of the top row and the
// controls, and at that size the room that brings it nearest the middle. `measure` returns the
// size the text needs at a pixel size when wrapped to a width.
MarkTextPlace PlaceMarkText(int paneW, int paneH, int topRow, const BarPlaces& bar, int largestPx, int leastPx,
                            const std::function<QSize(int px, int width)>& measure) {
    MarkTextPlace best;
    if (paneW <= 0 || paneH <= 0) return best;
    leastPx = std::max(leastPx, 1);
    largestPx = std::max(largestPx, leastPx);
    const QRect inner = QRect(0, 0, paneW, paneH).adjusted(kMarkGap, kMarkGap, -kMarkGap, -kMarkGap);
    if (inner.isEmpty()) return best;
    std::vector<QRect> taken;
    const auto take = [&taken](const QRect& r) {
        if (!r.isEmpty()) taken.push_back(r.adjusted(-kMarkGap, -kMarkGap, kMarkGap, kMarkGap));
    };
    take(QRect(0, 0, paneW, std::clamp(topRow, 0, paneH)));
    for (const QRect& r : bar.Controls()) take(r);

    // The rooms: for each band between two edges of what is taken, the runs of columns nothing in
    // that band covers.
    std::vector<int> edges = {inner.top(), inner.bottom() + 1};
    for (const QRect& r : taken)
        for (int y : {r.top(), r.bottom() + 1})
            if (y > inner.top() && y <= inner.bottom()) edges.push_back(y);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<QRect> rooms;
    // Every pair of edges is tried, not just neighbours, because a tall room may span several
    // bands. Each band then gives the columns that stay free over its whole height.
    for (size_t i = 0; i < edges.size(); ++i) {
        for (size_t j = i + 1; j < edges.size(); ++j) {
            const int y0 = edges[i];
            const int y1 = edges[j];
            std::vector<Rows> cols;  // columns as rows: [from, to)
            for (const QRect& r : taken)
                if (r.top() < y1 && r.bottom() + 1 > y0) cols.push_back({r.left(), r.right() + 1});
            for (const Rows& run : FreeRows(inner.left(), inner.right() + 1, cols))
                if (run.to > run.from) rooms.emplace_back(run.from, y0, run.to - run.from, y1 - y0);
        }
    }
    // A room inside another holds nothing the other does not, nor nearer the middle.
    std::sort(rooms.begin(), rooms.end(), [](const QRect& a, const QRect& b) {
        return static_cast<int64_t>(a.width()) * a.height() > static_cast<int64_t>(b.width()) * b.height();
    });
    std::vector<QRect> largest;
    // Sorted by area, a room comes after any that contains it, so comparing with those already
    // kept is enough; equal rooms are reduced to one as well.
    for (const QRect& room : rooms)
        if (std::none_of(largest.begin(), largest.end(), [&room](const QRect& r) { return r.contains(room); }))
            largest.push_back(room);
    rooms.swap(largest);

    // Measured once per size and width.
    std::vector<std::array<int, 4>> known;  // px, width, needed width, needed height
    const auto needs = [&](int px, int width) {
        for (const auto& k : known)
            if (k[0] == px && k[1] == width) return QSize(k[2], k[3]);
        const QSize size = measure(px, width);
        known.push_back({px, width, size.width(), size.height()});
        return size;
    };
    const QPoint middle(paneW / 2, paneH / 2);
    // The text's box in a room: its size, as near the pane's middle as the room lets it be.
    const auto placeIn = [&middle](const QRect& room, const QSize& size) {
        const int x = std::clamp(middle.x() - size.width() / 2, room.left() + kMarkPadX,
                                 room.right() + 1 - kMarkPadX - size.width());
        const int y = std::clamp(middle.y() - size.height() / 2, room.top() + kMarkPadY,
                                 room.bottom() + 1 - kMarkPadY - size.height());
        return QRect(QPoint(x, y), size);
    };
    const auto distance = [&middle](const QRect& r) {
        const QPoint d = r.center() - middle;
        return d.x() * d.x() + d.y() * d.y();
    };
    // The first size that fits any room ends the search, so size outranks nearness. Rooms come
    // largest first and only a strictly nearer one replaces the choice, so a tie stays with the
    // earlier room.
    for (int px = largestPx; px >= leastPx; --px) {
        bool found = false;
        int nearest = 0;
        for (const QRect& room : rooms) {
            const int width = room.width() - 2 * kMarkPadX;
            if (width <= 0 || room.height() <= 2 * kMarkPadY) continue;
            const QSize size = needs(px, width);
            if (size.isEmpty() || size.width() > width || size.height() > room.height() - 2 * kMarkPadY) continue;
            const QRect text = placeIn(room, size);
            if (found && distance(text) >= nearest) continue;
            found = true;
            nearest = distance(text);
            best.text = text;
            best.wrapWidth = width;
        }
        if (found) {
            best.pixelSize = px;
            best.whole = true;
            return best;
        }
    }
    // One line cut short, in the widest room it fits in.
    best.whole = false;
    best.pixelSize = leastPx;
    // Measured at a width so large that the text does not wrap, which gives the height of a single
    // line.
    const int line = std::max(needs(leastPx, 1 << 20).height(), 1);
    int widest = 0;
    for (const QRect& room : rooms) {
        const int width = room.width() - 2 * kMarkPadX;
        if (room.height() - 2 * kMarkPadY < line || width <= widest) continue;
        widest = width;
        best.text = placeIn(room, QSize(width, line));
    }
    // No room holds even one line, so it goes across the middle of the pane, where it may lie over
    // the controls, and is cut to the inset area.
    if (widest == 0) {
        const QRect room = inner.adjusted(kMarkPadX, kMarkPadY, -kMarkPadX, -kMarkPadY);
        best.text = QRect(room.left(), middle.y() - line / 2, std::max(room.width(), 1), line) & inner;
    }
    best.wrapWidth = best.text.width();
    return best;
}

bool ShowsTheMarkTip(const QRect& plate, const BarPlaces& bar, const QPoint& at) {
    if (!plate.contains(at)) return false;
    for (const QRect& control : bar.Controls())
        if (control.contains(at)) return false;
    return true;
}

// The plate, controls, pointer and screen must share one coordinate system. Across, the tip starts
// 2 right of the pointer and moves left to fit: on a screen 1920 wide, a tip of 200 at pointer
// 1800 starts at 1720. It goes above what it must clear, or below when there is no room above. One
// larger than the screen keeps its left and top edges in view.
QPoint PlaceTheMarkTip(const QSize& tip, const QPoint& pointer, const QRect& plate, const BarPlaces& bar,
                       const QRect& screen) {
    const int x = std::max(std::min(pointer.x() + 2, screen.right() + 1 - tip.width()), screen.left());
    // The rows the plate and the controls under the tip's columns take.
    int top = plate.top();
    int bottom = plate.bottom();
    for (const QRect& control : bar.Controls()) {
        if (control.isEmpty() || control.right() < x || control.left() >= x + tip.width()) continue;
        top = std::min(top, control.top());
        bottom = std::max(bottom, control.bottom());
    }
    int y = top - kMarkGap - tip.height();
    if (y < screen.top()) y = bottom + 1 + kMarkGap;
    y = std::max(std::min(y, screen.bottom() + 1 - tip.height()), screen.top());
    return QPoint(x, y);
}

// Adds soft hyphens, which show only where a line breaks, to the words wider than `width`;
// narrower words pass unchanged. `advance` must measure in the same unit as `width`.
QString HyphenateWiderThan(const QString& text, double width, const std::function<double(const QString&)>& advance) {
    static const QChar kSoftHyphen(0x00AD);
    QString out;
    out.reserve(text.size() * 2);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int from = 0;
    while (from < text.size()) {
        int to = breaks.toNextBoundary();
        // The finder returns -1 when it has no further boundary; the rest of the text is then
        // taken as one word, which also ends the loop.
        if (to <= from) to = static_cast<int>(text.size());
        const QString word = text.mid(from, to - from);
        // A piece between line breaks carries its trailing space, which must not make a word that
        // fits count as too wide.
        if (advance(word.trimmed()) <= width) {
            out += word;
        } else {
            const auto letter = [&word](int i) { return i >= 0 && i < word.size() && word.at(i).isLetter(); };
            // In "camera" the hyphens come after the second, third and fourth letters, so at least
            // "ca" and "ra" stay whole; a word of three letters gets none.
            for (int i = 0; i < word.size(); ++i) {
                out += word.at(i);
                // Two letters on each side of the break.
                if (letter(i - 1) && letter(i) && letter(i + 1) && letter(i + 2)) out += kSoftHyphen;
            }
        }
        from = to;
    }
    return out;
}

// Panes past the end of `busy` count as idle, so the list may be shorter than the layout. Returns
// -1 when all the shown panes are busy.
int FirstIdlePane(const QList<bool>& busy, int shown) {
    for (int i = 0; i < shown; ++i)
        if (i >= busy.size() || !busy.at(i)) return i;
    return -1;
}

int LayoutButtonIndexForPaneCount(int paneCount) {
    switch (paneCount) {
    case 4: return 1;
    case 9: return 2;
    case 16: return 3;
    default: return 0;
    }
}

int PaneRow(int index, int columns) {
    return columns > 0 ? index / columns : 0;
}
int PaneColumn(int index, int columns) {
    return columns > 0 ? index % columns : 0;
}

namespace {
int LayoutPanesFor(int panes) {
    return panes <= 1 ? 1 : panes <= 4 ? 4 : 9;
}
}  // namespace

// Never smaller than the layout for `shown`: index 4 with 4 panes shown needs five places and so
// gives 9, while index 1 keeps 4. The answer stops at 9, so a higher index is not covered.
int PaneCountShowing(int index, int shown) {
    return std::max(LayoutPanesFor(std::max(index, 0) + 1), LayoutPanesFor(shown));
}

// Picks up to nine connected cameras in the order given, each once, and finds panes for those not
// yet playing. `toStart` and `panes` run in parallel: the camera at one position starts in the
// pane at the same position.
PlayAllPlan PlanPlayAll(const QList<PlayAllCandidate>& candidates, const QList<bool>& busy) {
    PlayAllPlan plan;
    QStringList waiting;
    for (const PlayAllCandidate& c : candidates) {
        if (!c.connected || c.did.isEmpty() || plan.picked.contains(c.did)) continue;
        if (plan.picked.size() >= 9) break;
        plan.picked.append(c.did);
        if (!c.playing) waiting.append(c.did);
    }
    const int n = static_cast<int>(plan.picked.size());
    if (n == 0) return plan;
    plan.any = true;
    // A busy pane stays in view, and the cameras to start find room beside the busy panes.
    int lastBusy = -1;
    int busyCount = 0;
    for (int i = 0; i < std::min(static_cast<int>(busy.size()), 9); ++i) {
        if (!busy.at(i)) continue;
        lastBusy = i;
        ++busyCount;
    }
    // The layout must hold the picks, reach the last busy pane and have places for busy and new
    // together. With two picks, one of them playing in pane 5 and no other pane busy, these are 2,
    // 6 and 2, so nine panes are shown.
    plan.paneCount = LayoutPanesFor(std::max({n, lastBusy + 1, busyCount + static_cast<int>(waiting.size())}));
    plan.rows = plan.columns = plan.paneCount == 1 ? 1 : plan.paneCount == 4 ? 2 : 3;
    QList<bool> taken = busy;
    for (const QString& did : waiting) {
        const int pane = FirstIdlePane(taken, plan.paneCount);
        // Busy panes showing other cameras can use up the nine places; the cameras left over stay
        // in `picked` but are not started.
        if (pane < 0) break;
        while (taken.size() <= pane) taken.append(false);
        taken[pane] = true;
        plan.toStart.append(did);
        plan.panes.append(pane);
    }
    return plan;
}

}  // namespace brqpane
