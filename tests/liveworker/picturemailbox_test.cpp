// The picture hand-over between a camera's video worker and the GUI thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "brqpicturemailbox.h"

namespace {

// Wait: the worker has a picture while one is on its way (it then sleeps until the collect).
enum class Op { Send, Wait, Collect, CollectStale, Reset };

// One operation on the mailbox, with the answer MaySend() must give right after it.
struct Step {
    Op op;
    bool maySendAfter;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

}  // namespace

// Each case plays its steps on a mailbox of its own, while current, waiting and old track what the
// mailbox should know, so the expected results follow from the steps before.
TEST(PictureMailbox, AtMostOnePictureOnItsWay) {
    const std::vector<Case> cases = {
        {"fresh mailbox lets the first picture go", {{Op::Send, false}}},
        {"collect frees the way", {{Op::Send, false}, {Op::Collect, true}, {Op::Send, false}}},
        {"a second collect of the same ticket changes nothing",
         {{Op::Send, false}, {Op::Collect, true}, {Op::Send, false}, {Op::CollectStale, false}}},
        {"reset frees the way of a new run", {{Op::Send, false}, {Op::Reset, true}}},
        {"a collect wakes a worker that waits", {{Op::Send, false}, {Op::Wait, false}, {Op::Collect, true}}},
        {"a reset forgets the wait",
         {{Op::Send, false}, {Op::Wait, false}, {Op::Reset, true}, {Op::Send, false}, {Op::Collect, true}}},
        {"the old run's late collect does not free the new run's picture",
         {{Op::Send, false}, {Op::Reset, true}, {Op::Send, false}, {Op::CollectStale, false}, {Op::Collect, true}}},
    };
    for (const Case& c : cases) {
        brq::PictureMailbox box;
        EXPECT_TRUE(box.MaySend()) << c.name;
        // Ticket of the picture on its way; 0 stands for none.
        uint64_t current = 0;
        bool waiting = false;
        // Tickets already collected or cut off by a reset, newest last.
        std::vector<uint64_t> old;
        int i = 0;
        for (const Step& s : c.steps) {
            switch (s.op) {
            case Op::Send:
                ASSERT_TRUE(box.MaySendOrWait()) << c.name << " step " << i;
                if (current != 0) old.push_back(current);
                current = box.Sent();
                break;
            case Op::Wait:
                // The refusal also records the wait, which is why the next Collected() must return
                // true.
                EXPECT_FALSE(box.MaySendOrWait()) << c.name << " step " << i;
                waiting = true;
                break;
            case Op::Collect:
                // The worker is woken only when it waits; the way is free either way.
                EXPECT_EQ(box.Collected(current), waiting) << c.name << " step " << i;
                waiting = false;
                old.push_back(current);
                current = 0;
                break;
            case Op::CollectStale:
                ASSERT_FALSE(old.empty()) << c.name;
                // In the last case this is the first run's ticket: it must wake no one and leave
                // the second picture on its way, so MaySend() stays false until the real collect.
                EXPECT_FALSE(box.Collected(old.back())) << c.name << " step " << i;
                EXPECT_FALSE(box.Collected(0)) << c.name << " step " << i;
                break;
            case Op::Reset:
                box.Reset();
                // A wait from before the reset must not count: the next run's collect is expected
                // to return false.
                waiting = false;
                if (current != 0) old.push_back(current);
                current = 0;
                break;
            }
            // Asking here must not register a wait, or a Collect straight after a Send would
            // return true.
            EXPECT_EQ(box.MaySend(), s.maySendAfter) << c.name << " step " << i;
            ++i;
        }
    }
}
