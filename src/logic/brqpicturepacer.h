// The pacing of decoded pictures towards a pane: a plain rule of the live video worker,
// kept free of clocks and threads (the caller passes the time).

#pragma once

#include <cstdint>

namespace brq {

// Pictures keep to about one per interval: a picture may go up to a quarter interval before its
// turn, so a camera that sends at the pane's rate, with the jitter of a network, is shown frame
// by frame and never waits; a faster one still gives one per interval over time (the newest,
// within 2 %, so a camera clock a little faster than ours does not make every picture wait).
// A picture that arrives too early waits, is replaced by any newer one, and goes out on its turn.
class PicturePacer {
public:
    explicit PicturePacer(int64_t intervalMs = 50)
        : m_step(intervalMs * kUnits - intervalMs), m_slack(intervalMs * kUnits / 4) {}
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
    // Times in 1/64 ms, so the 2 % stays exact for any interval.
    static constexpr int64_t kUnits = 64;
    bool MayGo(int64_t nowMs) const { return !m_sentOnce || nowMs * kUnits >= m_turn + m_step - m_slack; }

    int64_t m_step;      // the spacing of turns
    int64_t m_slack;     // how early a picture may take its turn
    int64_t m_turn = 0;  // the turn the last picture took
    bool m_sentOnce = false;
    bool m_pending = false;
};

}  // namespace brq
