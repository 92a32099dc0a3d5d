// The camera's answer gate: passes refused while closing, and the wait for the passes that got
// through before, which a disconnect makes before it closes the channel.
#include "brqanswergate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "waitfor.h"

namespace {

using namespace std::chrono_literals;

TEST(AnswerGate, ClosingRefusesNewPassesAndOpeningTakesThemAgain) {
    BRQAnswerGate gate;
    {
        BRQAnswerGate::Pass pass(gate);
        EXPECT_TRUE(pass);
        EXPECT_EQ(gate.InFlight(), 1);
    }
    gate.SetClosing(true);
    {
        BRQAnswerGate::Pass pass(gate);
        EXPECT_FALSE(pass);
        EXPECT_EQ(gate.InFlight(), 0);
    }
    EXPECT_TRUE(gate.WaitDrained(0ms));
    EXPECT_EQ(gate.GiveUps(), 0);
    gate.SetClosing(false);
    BRQAnswerGate::Pass pass(gate);
    EXPECT_TRUE(pass);
}

// A pass taken before the gate closed is waited for; one that stays makes the wait give up
// at its bound, and the gate counts that give-up.
TEST(AnswerGate, WaitDrainedWaitsForThePassesTakenBeforeClosing) {
    BRQAnswerGate gate;
    std::mutex lock;
    std::condition_variable changed;
    bool inside = false;
    bool leave = false;
    std::thread handler([&] {
        BRQAnswerGate::Pass pass(gate);
        ASSERT_TRUE(pass);
        std::unique_lock<std::mutex> hold(lock);
        inside = true;
        changed.notify_all();
        changed.wait(hold, [&] { return leave; });
    });
    {
        std::unique_lock<std::mutex> hold(lock);
        ASSERT_TRUE(changed.wait_for(hold, jqtest::Scaled(10000ms), [&] { return inside; }));
    }
    gate.SetClosing(true);
    EXPECT_FALSE(gate.WaitDrained(20ms));
    EXPECT_EQ(gate.GiveUps(), 1);
    std::thread release([&] {
        std::lock_guard<std::mutex> hold(lock);
        leave = true;
        changed.notify_all();
    });
    EXPECT_TRUE(gate.WaitDrained(jqtest::Scaled(10000ms)));
    EXPECT_EQ(gate.InFlight(), 0);
    EXPECT_EQ(gate.GiveUps(), 1);
    release.join();
    handler.join();
}

// Handlers keep taking passes while disconnects begin. A pass that finds the gate closed just
// after it counted itself backs out, and that may be what brings the count to 0: the wait must
// end then. The wait's own bound is an hour, so only being woken ends it; a watchdog wakes a
// wait that stays asleep long after its round, which is a wake that was lost.
TEST(AnswerGate, AWaitEndsWhenThePassesRacingTheCloseHaveLeftOrBackedOut) {
    BRQAnswerGate gate;
    const int handlerCount = 2;
    std::atomic<bool> stop{false};
    std::atomic<int> stopped{0};
    std::atomic<long> passes{0};
    std::vector<std::thread> handlers;
    for (int i = 0; i < handlerCount; ++i) {
        handlers.emplace_back([&] {
            while (!stop.load()) {
                BRQAnswerGate::Pass pass(gate);
                if (pass) passes.fetch_add(1);
            }
            stopped.fetch_add(1);
        });
    }
    std::atomic<int> waitingRound{-1};
    std::atomic<bool> finished{false};
    std::atomic<bool> lost{false};
    std::thread watchdog([&] {
        using Clock = std::chrono::steady_clock;
        int seen = -1;
        Clock::time_point since = Clock::now();
        while (!finished.load()) {
            const int round = waitingRound.load();
            if (round != seen) {
                seen = round;
                since = Clock::now();
            } else if (round >= 0 && Clock::now() - since > jqtest::Scaled(5000ms)) {
                // Stop the handlers, then one pass that leaves wakes the wait.
                lost = true;
                stop = true;
                while (stopped.load() < handlerCount) std::this_thread::sleep_for(1ms);
                gate.SetClosing(false);
                BRQAnswerGate::Pass pass(gate);
                return;
            }
            std::this_thread::sleep_for(10ms);
        }
    });
    // A quiet machine runs every round in a fraction of a second, and without the back-out's
    // wake about one round in ten thousand loses its wait. A busy one schedules the handlers
    // seldom; there the rounds stop after a few seconds of effort, which proves less but passes.
    const int rounds = 20000;
    const auto budget = std::chrono::steady_clock::now() + 3s;
    int round = 0;
    for (; round < rounds && !lost.load() && std::chrono::steady_clock::now() < budget; ++round) {
        gate.SetClosing(false);
        const long before = passes.load();
        while (passes.load() == before && !stop.load()) std::this_thread::yield();
        waitingRound = round;
        gate.SetClosing(true);
        EXPECT_TRUE(gate.WaitDrained(std::chrono::hours(1)));
        waitingRound = -1;
    }
    finished = true;
    stop = true;
    watchdog.join();
    for (std::thread& h : handlers) h.join();
    EXPECT_FALSE(lost.load()) << "the wait of round " << round - 1 << " was not woken";
    EXPECT_EQ(gate.GiveUps(), 0);
}

}  // namespace
