// Reuse of a video worker's frame buffers: a buffer is filled again only once every loan on it
// has ended, wherever it ended.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "brqframepool.h"

TEST(FramePool, ABufferComesBackOnlyOnceItsLoansHaveEnded) {
    brq::FramePool pool(3, 1024);
    auto first = pool.Take();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->bytes.size(), 1024u);
    // Not lent (an H.264 frame, done with before the next is read): the same buffer again.
    EXPECT_EQ(pool.Take(), first);
    EXPECT_EQ(pool.Size(), 1u);

    {
        brq::FramePool::Loan kept = brq::FramePool::Lend(first);
        EXPECT_EQ(kept.Data(), first->bytes.data());
        auto second = pool.Take();
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, first);
        // Two loans on one buffer: both must end.
        brq::FramePool::Loan again = brq::FramePool::Lend(first);
        brq::FramePool::Loan moved = std::move(kept);
        EXPECT_EQ(kept.Data(), nullptr);
        moved = brq::FramePool::Loan();
        EXPECT_NE(pool.Take(), first);
    }
    EXPECT_EQ(pool.Take(), first);
    EXPECT_EQ(pool.Size(), 2u);
}

TEST(FramePool, KeepsAtMostItsCapacityAndLendsBeyondIt) {
    brq::FramePool pool(2, 16);
    std::vector<brq::FramePool::Loan> loans;
    std::vector<std::shared_ptr<brq::FramePool::Buffer>> taken;
    for (int i = 0; i < 4; ++i) {
        taken.push_back(pool.Take());
        ASSERT_NE(taken.back(), nullptr);
        loans.push_back(brq::FramePool::Lend(taken.back()));
    }
    EXPECT_EQ(pool.Size(), 2u);
    for (size_t i = 1; i < taken.size(); ++i) EXPECT_NE(taken[i], taken[i - 1]);
    // A buffer beyond the capacity was never the pool's: ending its loan brings back a kept one
    // only when that one's loan ends.
    loans[3] = brq::FramePool::Loan();
    const auto beyond = pool.Take();
    EXPECT_NE(beyond, taken[0]);
    EXPECT_NE(beyond, taken[1]);
    loans[1] = brq::FramePool::Loan();
    EXPECT_EQ(pool.Take(), taken[1]);
}

// The last holder of a kept picture may let it go on another thread.
TEST(FramePool, ALoanMayEndOnAnotherThread) {
    brq::FramePool pool(1, 64);
    auto buffer = pool.Take();
    ASSERT_NE(buffer, nullptr);
    buffer->bytes[0] = 'a';
    brq::FramePool::Loan loan = brq::FramePool::Lend(buffer);
    std::thread holder([held = std::move(loan)]() mutable {
        volatile char seen = held.Data()[0];
        (void)seen;
        held = brq::FramePool::Loan();
    });
    holder.join();
    auto again = pool.Take();
    ASSERT_EQ(again, buffer);
    again->bytes[0] = 'b';
}
