// The decode loop's picture collects: queued from a worker, run on the collector's thread in the
// order they were queued there (also among collectors), and dropped with a collector that goes.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "brqpicturecollector.h"
#include "waitfor.h"

namespace {

using Collect = std::pair<char, uint64_t>;

TEST(PictureCollector, CollectsRunOnItsThreadInTheOrderTheyWereQueued) {
    // Touched on this thread alone, by the collects.
    std::vector<Collect> collects;
    std::vector<std::thread::id> threads;
    auto record = [&](char who) {
        return [&collects, &threads, who](uint64_t ticket) {
            collects.emplace_back(who, ticket);
            threads.push_back(std::this_thread::get_id());
        };
    };
    brq::PictureCollector a(record('a'));
    brq::PictureCollector b(record('b'));
    constexpr uint64_t kTickets = 50;
    std::atomic<bool> allQueued{true};
    std::thread worker([&] {
        for (uint64_t t = 1; t <= kTickets; ++t) {
            if (!a.Queue(t)) allQueued = false;
            if (!b.Queue(t)) allQueued = false;
        }
    });
    worker.join();
    EXPECT_TRUE(allQueued.load());
    ASSERT_TRUE(jqtest::WaitFor([&] { return collects.size() >= 2 * kTickets; }));
    std::vector<Collect> expected;
    for (uint64_t t = 1; t <= kTickets; ++t) {
        expected.emplace_back('a', t);
        expected.emplace_back('b', t);
    }
    EXPECT_EQ(collects, expected);
    for (const std::thread::id& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(PictureCollector, CollectsStillQueuedWhenItGoesAreDropped) {
    int dropped = 0;
    auto collector = std::make_unique<brq::PictureCollector>([&dropped](uint64_t) { ++dropped; });
    std::thread worker([&collector] {
        collector->Queue(1);
        collector->Queue(2);
    });
    worker.join();
    collector.reset();
    // Queued after them: once it has run, they would have run too.
    bool markerRan = false;
    brq::PictureCollector marker([&markerRan](uint64_t) { markerRan = true; });
    ASSERT_TRUE(marker.Queue(3));
    ASSERT_TRUE(jqtest::WaitFor([&] { return markerRan; }));
    EXPECT_EQ(dropped, 0);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
