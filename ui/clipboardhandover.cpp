/*
 * Asks the X11 clipboard manager to take over the clipboard contents and waits for its answer
 * within a time limit. HandOver first rules out the cases with nothing to do, then opens its own
 * connection and a tiny window to receive the reply. Request holds the protocol state and is fed
 * one event at a time by the serve lambda, which runs whenever the socket becomes readable. A
 * local event loop keeps the application answering the manager in the meantime, and ends on an
 * answer, a broken connection or the timer.
 */
#include "clipboardhandover.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// xcb hands out replies and events as malloc'ed blocks that the caller must release with free, not
// delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// The 0 argument lets the server create the atom if it does not exist yet, so XCB_ATOM_NONE here
// means that the request itself failed.
xcb_atom_t AtomNamed(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_window_t OwnerOf(xcb_connection_t* connection, xcb_atom_t selection) {
    const std::unique_ptr<xcb_get_selection_owner_reply_t, FreeReply> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return reply ? reply->owner : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// The request, step by step, from the events of its connection: a timestamp from the server first (a
// property change on its own window), then the conversion, then the manager's answer.
class Request {
public:
    Request(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t manager, xcb_atom_t saveTargets,
            xcb_atom_t property)
        : connection_(connection), window_(window), manager_(manager), saveTargets_(saveTargets), property_(property) {}

    // Appending zero bytes changes no data, yet the server still reports a PropertyNotify carrying
    // its current time. The selection conventions want such a real timestamp in the conversion
    // request, not CurrentTime.
    void Begin() {
        xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, property_, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(connection_);
    }

    // Takes one event: true once the manager has answered.
    bool Take(const xcb_generic_event_t& event) {
        // The top bit marks events sent by another client through SendEvent. A selection owner
        // answers that way, so without the mask its SelectionNotify would never match.
        switch (event.response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            // Only the first change counts: the deletion below raises a PropertyNotify of its own,
            // which would otherwise start a second conversion.
            if (timed_ || changed.window != window_ || changed.atom != property_) return false;
            timed_ = true;
            // No property with a list of targets: the manager takes every target there is.
            xcb_delete_property(connection_, window_, property_);
            xcb_convert_selection(connection_, window_, manager_, saveTargets_, property_, changed.time);
            xcb_flush(connection_);
            return false;
        }
        case XCB_SELECTION_NOTIFY: {
            const auto& answer = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
            if (!timed_ || answer.requestor != window_ || answer.selection != manager_) return false;
            // An owner that refuses a conversion answers with the property set to None.
            saved_ = answer.property != XCB_ATOM_NONE;
            return true;
        }
        default: return false;
        }
    }

    bool Saved() const { return saved_; }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t manager_;
    xcb_atom_t saveTargets_;
    xcb_atom_t property_;
    bool timed_ = false;
    bool saved_ = false;
};

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

}  // namespace

ClipboardHandover::Result ClipboardHandover::HandOver(Clock::time_point until) {
    // This comes first because the xcb calls below make sense only when Qt itself runs on X11.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return Result::NotOwned;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr || !clipboard->ownsClipboard()) return Result::NotOwned;

    int screenNumber = 0;
    // Declared before the socket notifier, so the connection closes after the notifier has gone,
    // and on every early return too.
    const std::unique_ptr<xcb_connection_t, Disconnect> owned(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* connection = owned.get();
    if (connection == nullptr || xcb_connection_has_error(connection) != 0) return Result::NoDisplay;
    const xcb_atom_t manager = AtomNamed(connection, "CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = AtomNamed(connection, "SAVE_TARGETS");
    const xcb_atom_t property = AtomNamed(connection, "VANTREL_CLIPBOARD_SAVED");
    if (manager == XCB_ATOM_NONE || saveTargets == XCB_ATOM_NONE || property == XCB_ATOM_NONE) return Result::NoDisplay;
    if (OwnerOf(connection, manager) == XCB_WINDOW_NONE) return Result::NoManager;

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the default screen that xcb_connect reported; the rem test stops on the last screen
    // instead of running past it.
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i) xcb_screen_next(&screens);
    if (screens.data == nullptr) return Result::NoDisplay;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
    // The window is never mapped. It serves as requestor and property holder, and the event mask
    // is what makes the server report the property change Begin waits for.
    xcb_create_window(connection, 0, window, screens.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, events);

    Request request(connection, window, manager, saveTargets, property);
    Result result = Result::TimedOut;
    bool ended = false;
    QEventLoop loop;
    // Empties xcb's queue on each call, because one socket read can bring in several events and
    // the notifier reports only the socket, not what is already queued.
    const auto serve = [&] {
        while (!ended) {
            const std::unique_ptr<xcb_generic_event_t, FreeReply> event(xcb_poll_for_event(connection));
            if (!event) break;
            if (request.Take(*event)) {
                result = request.Saved() ? Result::Saved : Result::Refused;
                ended = true;
            }
        }
        // Checked after the queue is drained, so an answer that arrived before the connection
        // broke still counts.
        if (!ended && xcb_connection_has_error(connection) != 0) {
            result = Result::NoDisplay;
            ended = true;
        }
        if (ended) loop.quit();
    };
    QSocketNotifier readable(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, serve);
    QTimer bound;
    bound.setSingleShot(true);
    // Leaves result at its initial TimedOut.
    QObject::connect(&bound, &QTimer::timeout, &loop, [&] {
        ended = true;
        loop.quit();
    });
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    // A deadline already past becomes 0 and ends the wait at the first turn of the loop; one 90 s
    // away is cut to 60000 ms, which also keeps the cast to int in range.
    bound.start(static_cast<int>(std::clamp<decltype(left)>(left, 0, 60000)));
    request.Begin();
    // Run once by hand for events already queued, which the notifier would not announce. If this
    // ends the request, the loop must not start, since a quit before exec has no effect.
    serve();
    // The manager asks the application for the contents: its events are served meanwhile.
    if (!ended) loop.exec(QEventLoop::ExcludeUserInputEvents);
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    return result;
}

const char* ClipboardHandover::Name(Result result) {
    switch (result) {
    case Result::NotOwned: return "not owned";
    case Result::NoDisplay: return "no display";
    case Result::NoManager: return "no clipboard manager";
    case Result::Saved: return "saved";
    case Result::Refused: return "refused";
    case Result::TimedOut: return "no answer in time";
    }
    return "?";
}
