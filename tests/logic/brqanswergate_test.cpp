// The camera's answer gate: passes refused while closing, and the wait for the passes that got
// through before, which a disconnect makes before it closes the channel.
#include "brqanswergate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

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
    gate.SetClosing(false);
    BRQAnswerGate::Pass pass(gate);
    EXPECT_TRUE(pass);
}

// A pass taken before the gate closed is waited for; one that stays makes the wait give up
// at its bound.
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
    std::thread release([&] {
        std::lock_guard<std::mutex> hold(lock);
        leave = true;
        changed.notify_all();
    });
    EXPECT_TRUE(gate.WaitDrained(jqtest::Scaled(10000ms)));
    EXPECT_EQ(gate.InFlight(), 0);
    release.join();
    handler.join();
}

}  // namespace
