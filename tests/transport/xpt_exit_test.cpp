// A process that exits while a session's reader waits for data: the transport's shared state is
// never destroyed under the reader, so the exit ends the process (destroying a condition a thread
// waits on would wait for that thread for ever).
#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "threadstate.h"
#include "waitfor.h"
#include "xpt_session.h"
#include "xpttestsession.h"

namespace {

void ExitWhileReadersWait() {
    // Ends the process with its own status should the exit hang.
    std::thread([] {
        std::this_thread::sleep_for(jqtest::Scaled(std::chrono::milliseconds(10000)));
        std::fputs("the exit hung\n", stderr);
        _exit(3);
    }).detach();
    xpttest::InitTransport();
    int a = -1, b = -1;
    if (!xpttest::MakeSessionPair(&a, &b)) _exit(4);
    std::atomic<long> readers[2] = {{0}, {0}};
    for (int c = 0; c < 2; ++c) {
        std::thread([&readers, c, b] {
            readers[c] = static_cast<long>(::syscall(SYS_gettid));
            char buf[64];
            int len = sizeof buf;
            XPT_Read(b, static_cast<unsigned char>(c), buf, &len, 600000);
        }).detach();
    }
    // Both readers asleep in their wait for data.
    const bool waiting = jqtest::WaitFor(
        [&] {
            return readers[0] != 0 && readers[1] != 0 && jqtest::ThreadState(readers[0]) == 'S' &&
                   jqtest::ThreadState(readers[1]) == 'S';
        },
        10000);
    if (!waiting) _exit(5);
    std::exit(0);
}

TEST(TransportAtExit, AnExitWhileReadersWaitEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWhileReadersWait(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
