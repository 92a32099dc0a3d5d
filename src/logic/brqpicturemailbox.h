// The hand-over of live pictures from a camera's video worker to the GUI thread: at most one
// picture of a camera is on its way at any time.
//
// Threads: the video worker calls MaySend() and Sent(); the GUI thread calls Collected() once
// every receiver has had the picture; Reset() is called by the thread that starts the worker,
// before it starts. All state is atomics, no lock.
#pragma once

#include <atomic>
#include <cstdint>

namespace brq {

// While a picture travels, the worker keeps only the newest decoded frame back (each newer one
// replaces it) and converts and sends that one when the GUI has collected the previous one. So a
// stalled GUI thread holds one picture per camera, however long it stalls.
class PictureMailbox {
public:
    // Worker: true when nothing is on its way, so a picture may go out now.
    bool MaySend() const { return m_inFlight.load(std::memory_order_acquire) == 0; }
    // Worker with a picture to send: MaySend(), and when it is false, the collect that frees the
    // way says so (Collected() true), so the worker is woken only when it waits for the mailbox.
    bool MaySendOrWait();
    // Worker: a picture went out; the ticket comes back through Collected().
    uint64_t Sent();
    // GUI: the picture of this ticket has been delivered. True when that frees the way for a
    // picture the worker holds back (see MaySendOrWait); a ticket of an earlier run (or one
    // already collected) changes nothing.
    bool Collected(uint64_t ticket);
    // A new run: nothing on its way, tickets of the old run are stale.
    void Reset() {
        m_inFlight.store(0, std::memory_order_release);
        m_waiting.store(false, std::memory_order_release);
    }

private:
    std::atomic<bool> m_waiting{false};   // the worker holds a picture back for the mailbox
    std::atomic<uint64_t> m_inFlight{0};  // ticket on its way, 0 for none
    std::atomic<uint64_t> m_lastTicket{0};
};

}  // namespace brq
