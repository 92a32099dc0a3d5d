// The pacing of decoded pictures towards a pane: a plain rule of the live video worker,
// kept free of clocks and threads (the caller passes the time).

#pragma once

#include <cstdint>

namespace brq {

// Pictures go out at most once per interval; a picture that arrives too early waits and is
// replaced by any newer one, and goes out once the interval has passed.
class PicturePacer {
public:
    explicit PicturePacer(int64_t intervalMs = 50) : m_interval(intervalMs) {}
    // A new picture is ready at nowMs; true when it may go out at once.
    bool Offer(int64_t nowMs);
    // True when a waiting picture may go out at nowMs.
    bool Due(int64_t nowMs) const;
    bool HasPending() const { return m_pending; }
    // Milliseconds until the waiting picture is due (0 when due or none waits).
    int64_t WaitMs(int64_t nowMs) const;
    // The waiting (or offered) picture went out at nowMs.
    void Sent(int64_t nowMs);
    // The waiting picture is gone (nothing to send).
    void Drop() { m_pending = false; }
    void Reset();

private:
    int64_t m_interval;
    int64_t m_lastSent = 0;
    bool m_sentOnce = false;
    bool m_pending = false;
};

}  // namespace brq
