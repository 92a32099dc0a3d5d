// Wake-ups of a media worker.

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "brqworkerwake.h"
#include "waitfor.h"

// Notify moves the count on, and WaitAfter answers true as soon as the count differs from the one
// handed in, false when the milliseconds run out. A worker therefore reads Seq before it looks for
// work: a notify that falls in between makes the wait return at once.
TEST(WorkerWake, ANotifyAfterTheReadSeqIsNeverMissed) {
    brq::WorkerWake wake;
    const uint64_t seen = wake.Seq();
    EXPECT_FALSE(wake.WaitAfter(seen, 0));
    EXPECT_FALSE(wake.WaitAfter(seen, 1));
    // Notified between reading the count and waiting: no wait at all.
    wake.Notify();
    EXPECT_TRUE(wake.WaitAfter(seen, 0));
    EXPECT_TRUE(wake.WaitAfter(seen, 60000));
    EXPECT_FALSE(wake.WaitAfter(wake.Seq(), 0));
}

// The promise shows only that the thread runs, not that it sleeps yet. Both orders pass, since the
// count was read before the thread began.
TEST(WorkerWake, NotifyWakesAWaiter) {
    brq::WorkerWake wake;
    const uint64_t seen = wake.Seq();
    std::promise<void> waiting;
    auto waiter = std::async(std::launch::async, [&] {
        waiting.set_value();
        return wake.WaitAfter(seen, 60000);
    });
    waiting.get_future().wait();
    wake.Notify();
    ASSERT_EQ(waiter.wait_for(jqtest::Scaled(std::chrono::milliseconds(10000))), std::future_status::ready);
    EXPECT_TRUE(waiter.get());
}
