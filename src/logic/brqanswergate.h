#pragma once

// Keeps a camera's answer emissions and its disconnect apart. Answers are emitted on the
// device link's threads, and the settings pages receive them through blocking queued
// connections, so such a thread waits for the GUI thread. The disconnect runs on the GUI
// thread and waits for those same link threads to end. The gate breaks that cycle: while
// closing, no new answer is emitted, and the blocking disconnect runs on a helper thread
// while the GUI thread keeps delivering the queued calls that link threads wait on.
//
// A status handler that passed the gate may reconnect; the disconnect waits until every pass
// has left (WaitDrained) before it closes the channel, so nothing opened on the way stays open.
//
// Ownership and locks: one gate per camera object, owned by it. The closing flag, the
// in-flight count and the give-up count are atomics; m_lockDrained only pairs the pass that
// brings the count to 0 (a Leave, or an Enter backing out) with WaitDrained (a leaf lock, held
// for no call). RunWhilePumping keeps one local mutex for its helper's done flag. No
// lock of the camera is taken here.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

class BRQAnswerGate {
public:
    BRQAnswerGate() = default;
    BRQAnswerGate(const BRQAnswerGate&) = delete;
    BRQAnswerGate& operator=(const BRQAnswerGate&) = delete;

    // A link thread asks to emit an answer: false while closing (drop the answer).
    bool Enter();
    void Leave();

    void SetClosing(bool closing) { m_closing.store(closing); }
    bool IsClosing() const { return m_closing.load(); }
    int InFlight() const { return m_inFlight.load(); }
    // Once closing: true as soon as no pass is left, false if one is still there after bound.
    bool WaitDrained(std::chrono::milliseconds bound);
    // How often WaitDrained gave up at its bound with a pass still in flight.
    int GiveUps() const { return m_giveUps.load(); }

    // Runs call on a helper thread; meanwhile the calling thread delivers its posted
    // queued calls (QEvent::MetaCall only), so emissions blocked on it can finish.
    // Returns call's result once it has returned.
    static int RunWhilePumping(const std::function<int()>& call);

    // Enter/Leave as a scope.
    class Pass {
    public:
        explicit Pass(BRQAnswerGate& gate) : m_gate(gate), m_open(gate.Enter()) {}
        ~Pass() {
            if (m_open) m_gate.Leave();
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        explicit operator bool() const { return m_open; }

    private:
        BRQAnswerGate& m_gate;
        bool m_open;
    };

private:
    std::atomic<bool> m_closing{false};
    std::atomic<int> m_inFlight{0};
    std::atomic<int> m_giveUps{0};
    std::mutex m_lockDrained;
    std::condition_variable m_drained;
};
