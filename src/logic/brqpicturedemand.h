// The pictures that receivers ask a video worker for. Each receiver (a pane, a player, a test
// probe) names the box it shows pictures in, or asks for them at full size. The worker makes
// each picture once, at the largest size any receiver asks for, and none while nobody asks.
//
// Threads: receivers call Ask and Stop (on the GUI thread, as a rule); the worker calls SizeFor.
// m_lock guards the table; it is a leaf: nothing is called and no other lock taken under it.
#pragma once

#include <QSize>

#include <map>
#include <mutex>

namespace brq {

class PictureDemand {
public:
    // A receiver's box: pictures fitted into it keeping their aspect ratio (the panes' rule), or
    // at full size for an invalid size (QSize()). Asking again replaces the receiver's box.
    void Ask(const void* receiver, const QSize& box);
    void Stop(const void* receiver);
    bool Any() const;
    // The size to make a w x h picture at: the largest a receiver asks for; empty while nobody
    // asks (or only for empty boxes). fullSize (when given): whether a receiver asks for the
    // picture at its full size, rather than fitted into a box.
    QSize SizeFor(int w, int h, bool* fullSize = nullptr) const;

private:
    mutable std::mutex m_lock;
    std::map<const void*, QSize> m_boxes;
};

}  // namespace brq
