// The handle of one camera-session worker: its flag, its wake and its thread, and its join at the
// program's quit.

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "brqquitdeadline.h"
#include "brqworkerhandle.h"
#include "waitfor.h"

namespace {

int RefusingStarter(void* (*)(void*), void*, unsigned* id, pthread_t*) {
    if (id != nullptr) *id = 0;
    return 7;
}

}  // namespace

TEST(WorkerHandle, TheWorkerRunsUnderItsNameUntilStoppedAndJoined) {
    brq::WorkerHandle worker;
    std::atomic<int> passes{0};
    std::atomic<bool> ended{false};
    std::string name;
    ASSERT_EQ(worker.Start(
                  [&] {
                      char buf[16] = {};
                      pthread_getname_np(pthread_self(), buf, sizeof buf);
                      name = buf;
                      while (worker.Running().load() == 1) {
                          const uint64_t seen = worker.Wake().Seq();
                          passes.fetch_add(1);
                          worker.Wake().WaitAfter(seen, 60000);
                      }
                      ended.store(true);
                  },
                  "brq-test"),
              0);
    EXPECT_EQ(worker.Running().load(), 1);
    EXPECT_NE(worker.Thread(), pthread_t(0));
    ASSERT_TRUE(jqtest::WaitFor([&] { return passes.load() >= 1; }));
    // The stop wakes the worker at once: the wait's bound is far away.
    EXPECT_TRUE(worker.Stop());
    worker.Join();
    EXPECT_TRUE(ended.load());
    EXPECT_EQ(name, "brq-test");
    EXPECT_EQ(worker.Running().load(), 0);
    EXPECT_EQ(worker.Thread(), pthread_t(0));
    EXPECT_FALSE(worker.Stop());
}

TEST(WorkerHandle, AStartThatFailsLeavesNoFlagAndNoThread) {
    brq::WorkerHandle worker;
    bool ran = false;
    EXPECT_EQ(worker.Start([&] { ran = true; }, "brq-test", &RefusingStarter), 7);
    EXPECT_EQ(worker.Running().load(), 0);
    EXPECT_EQ(worker.Thread(), pthread_t(0));
    EXPECT_EQ(worker.Id(), 0u);
    worker.Join();
    EXPECT_FALSE(ran);
}

TEST(WorkerHandle, AWorkerThatEndedByItselfIsHeldUntilJoined) {
    brq::WorkerHandle worker;
    std::atomic<bool> ended{false};
    ASSERT_EQ(worker.Start(
                  [&] {
                      worker.Running().store(0);
                      ended.store(true);
                  },
                  "brq-test"),
              0);
    ASSERT_TRUE(jqtest::WaitFor([&] { return ended.load(); }));
    EXPECT_NE(worker.Thread(), pthread_t(0));
    EXPECT_FALSE(worker.Stop());
    worker.Join();
    EXPECT_EQ(worker.Thread(), pthread_t(0));
    // The handle starts again after the join.
    std::atomic<bool> again{false};
    ASSERT_EQ(worker.Start([&] { again.store(true); }, "brq-test"), 0);
    worker.Join();
    EXPECT_TRUE(again.load());
}

// Once the quit has begun, a join lasts until its deadline at most: a worker held past it is let
// go and marked left, while one that ends in time is joined as always. The guard is stood down at once: only the bound is tested.
class WorkerHandleAtTheQuit : public ::testing::Test {
protected:
    void SetUp() override { brq::QuitDeadline::ResetForTest(); }
    void TearDown() override { brq::QuitDeadline::ResetForTest(); }
    static void BeginTheQuit(std::chrono::milliseconds bound) {
        brq::QuitDeadline::Begin(0, bound);
        brq::QuitDeadline::Finished();
    }
};

TEST_F(WorkerHandleAtTheQuit, AHeldWorkerIsLetGoAtTheDeadlineAndOneThatEndsIsJoined) {
    // Held until the test lets it go, whatever its flag says.
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto ended = std::make_shared<std::atomic<bool>>(false);
    brq::WorkerHandle held;
    ASSERT_EQ(held.Start(
                  [release, ended] {
                      while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                      ended->store(true);
                  },
                  "brq-held"),
              0);
    brq::WorkerHandle prompt;
    ASSERT_EQ(prompt.Start(
                  [&prompt] {
                      while (prompt.Running().load() == 1) prompt.Wake().WaitAfter(prompt.Wake().Seq(), 60000);
                  },
                  "brq-prompt"),
              0);

    BeginTheQuit(std::chrono::milliseconds(300));
    held.Stop();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(held.Join());
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(held.Left());
    EXPECT_EQ(held.Thread(), pthread_t(0));
    EXPECT_FALSE(held.Join()) << "a later join must not free what the worker still uses";
    EXPECT_FALSE(ended->load());
    EXPECT_EQ(brq::QuitDeadline::WorkersLeft(), 1);
    EXPECT_LT(took, jqtest::Scaled(std::chrono::milliseconds(5000)));

    // After the deadline a worker that ends when told still gets its short grace.
    EXPECT_TRUE(prompt.Stop());
    EXPECT_TRUE(prompt.Join());
    EXPECT_FALSE(prompt.Left());
    EXPECT_EQ(brq::QuitDeadline::WorkersLeft(), 1);

    // The worker let go ends by itself; nothing of the handle is touched then.
    release->store(true);
    EXPECT_TRUE(jqtest::WaitFor([&] { return ended->load(); }));
}

TEST_F(WorkerHandleAtTheQuit, ALockHeldPastTheDeadlineIsNotTaken) {
    std::mutex lock;
    std::unique_lock<std::mutex> before(lock, std::defer_lock);
    EXPECT_TRUE(brq::QuitDeadline::Lock(before));
    before.unlock();

    std::atomic<bool> holding{false};
    std::atomic<bool> release{false};
    std::thread holder([&] {
        std::lock_guard<std::mutex> hold(lock);
        holding.store(true);
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ASSERT_TRUE(jqtest::WaitFor([&] { return holding.load(); }));
    BeginTheQuit(std::chrono::milliseconds(200));
    std::unique_lock<std::mutex> during(lock, std::defer_lock);
    EXPECT_FALSE(brq::QuitDeadline::Lock(during));
    EXPECT_FALSE(during.owns_lock());
    release.store(true);
    holder.join();
    EXPECT_TRUE(brq::QuitDeadline::Lock(during));
}
