// The handle of one camera-session worker: its flag, its wake and its thread, and its join at the
// program's quit.

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "brqquitdeadline.h"
#include "brqworkerhandle.h"
#include "threadstate.h"
#include "waitfor.h"

namespace {

int RefusingStarter(void* (*)(void*), void*, unsigned* id, pthread_t*) {
    if (id != nullptr) *id = 0;
    return 7;
}

// Runs `call` on a thread of its own (its id in *tid once it runs) and waits for it a bounded time:
// false, with a failure said, when it has not returned by then; `unstick` then lets it return, so
// that a wait that does not end fails here with a message.
bool ReturnsInTime(const std::function<void()>& call, const std::function<void()>& unstick,
                   std::atomic<long>* tid = nullptr) {
    std::atomic<bool> returned{false};
    std::thread runner([&] {
        if (tid != nullptr) tid->store(static_cast<long>(::syscall(SYS_gettid)));
        call();
        returned = true;
    });
    const bool inTime = jqtest::WaitFor([&] { return returned.load(); }, 10000);
    if (!inTime) {
        ADD_FAILURE() << "the wait did not end within its bound";
        unstick();
    }
    runner.join();
    return inTime;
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
    bool joined = true;
    ReturnsInTime([&] { joined = held.Join(); }, [&] { release->store(true); });
    EXPECT_FALSE(joined);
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
    bool taken = true;
    ReturnsInTime([&] { taken = brq::QuitDeadline::Lock(during); }, [&] { release.store(true); });
    EXPECT_FALSE(taken);
    EXPECT_FALSE(during.owns_lock());
    if (during.owns_lock()) during.unlock();
    release.store(true);
    holder.join();
    EXPECT_TRUE(brq::QuitDeadline::Lock(during));
}

namespace {

// Begins the quit (bound `bound`) from another thread once the waiter sleeps in a wait.
std::thread BeginTheQuitOnceItWaits(const std::atomic<long>& waiter, std::chrono::milliseconds bound) {
    return std::thread([&waiter, bound] {
        jqtest::WaitFor([&waiter] { return waiter != 0 && jqtest::ThreadState(waiter) == 'S'; });
        brq::QuitDeadline::Begin(0, bound);
        brq::QuitDeadline::Finished();
    });
}

}  // namespace

// A join and a lock that began before the quit, without a bound then, end at the deadline of a quit
// that begins while they wait.
TEST_F(WorkerHandleAtTheQuit, AJoinAndALockUnderWayWhenTheQuitBeginsEndAtItsDeadline) {
    auto release = std::make_shared<std::atomic<bool>>(false);
    brq::WorkerHandle held;
    ASSERT_EQ(held.Start(
                  [release] {
                      while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                  },
                  "brq-held"),
              0);
    std::atomic<long> joiner{0};
    std::thread quit = BeginTheQuitOnceItWaits(joiner, std::chrono::milliseconds(100));
    bool joined = true;
    ReturnsInTime([&] { joined = held.Join(); }, [&] { release->store(true); }, &joiner);
    EXPECT_FALSE(joined);
    quit.join();
    EXPECT_TRUE(held.Left());
    EXPECT_EQ(brq::QuitDeadline::WorkersLeft(), 1);
    release->store(true);

    brq::QuitDeadline::ResetForTest();
    std::mutex lock;
    std::atomic<bool> holding{false};
    std::atomic<bool> letGo{false};
    std::thread holder([&] {
        std::lock_guard<std::mutex> hold(lock);
        holding.store(true);
        while (!letGo.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ASSERT_TRUE(jqtest::WaitFor([&] { return holding.load(); }));
    std::atomic<long> locker{0};
    quit = BeginTheQuitOnceItWaits(locker, std::chrono::milliseconds(100));
    std::unique_lock<std::mutex> taken(lock, std::defer_lock);
    bool got = true;
    ReturnsInTime([&] { got = brq::QuitDeadline::Lock(taken); }, [&] { letGo.store(true); }, &locker);
    EXPECT_FALSE(got);
    if (taken.owns_lock()) taken.unlock();
    quit.join();
    letGo.store(true);
    holder.join();
}

// A worker that says it never ends (it waits in the program's exit) is let go by a join at once,
// before any quit, and marked left; on a thread no handle started, the call changes nothing.
TEST_F(WorkerHandleAtTheQuit, AJoinOfAWorkerThatNeverEndsLetsItGoAtOnce) {
    brq::WorkerHandle::ThisThreadNeverEnds();
    auto release = std::make_shared<std::atomic<bool>>(false);
    brq::WorkerHandle parked;
    ASSERT_EQ(parked.Start(
                  [release] {
                      brq::WorkerHandle::ThisThreadNeverEnds();
                      while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                  },
                  "brq-parked"),
              0);
    bool joined = true;
    ReturnsInTime([&] { joined = parked.Join(); }, [&] { release->store(true); });
    EXPECT_FALSE(joined);
    EXPECT_FALSE(brq::QuitDeadline::Begun());
    EXPECT_TRUE(parked.Left());
    EXPECT_EQ(brq::QuitDeadline::WorkersLeft(), 1);
    release->store(true);

    brq::WorkerHandle plain;
    ASSERT_EQ(plain.Start([] {}, "brq-plain"), 0);
    EXPECT_TRUE(plain.Join());
    EXPECT_FALSE(plain.Left());
}
