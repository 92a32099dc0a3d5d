// The handle of one camera-session worker: its flag, its wake and its thread.

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <cstring>
#include <string>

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
