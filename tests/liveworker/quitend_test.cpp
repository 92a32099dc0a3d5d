// The process's end at the quit takes no stdio lock it could wait on for ever and waits on no
// stream: with a thread blocked in a write to a pipe nobody reads (holding the standard output's
// lock), or with the standard error a pipe that takes nothing, the quit's guard still ends the
// process at its bound and EndTheProcessNow within its flush wait, each with its status. Nothing
// blocking, EndTheProcessNow still flushes what the streams hold.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "brqclosingcameras.h"
#include "brqquitdeadline.h"
#include "threadstate.h"
#include "waitfor.h"

namespace {

// Where the test's own complaints go: the error stream as it was before a case blocked it.
int g_complaints = STDERR_FILENO;

void Fail(const char* why, int status) {
    static_cast<void>(::write(g_complaints, why, std::strlen(why)));
    ::_exit(status);
}

// Should the end hang, the process ends with its own status 3. Started once the case is set up.
void EndsWithThreeIfItHangs() {
    std::thread([] {
        std::this_thread::sleep_for(jqtest::Scaled(std::chrono::milliseconds(5000)));
        Fail("the end hung\n", 3);
    }).detach();
}

// The standard output becomes a pipe nobody reads, and a thread writes to it until it sleeps in a
// write with the stream's lock held.
void BlockTheStandardOutput() {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0 || ::dup2(pipeEnds[1], STDOUT_FILENO) < 0) Fail("no pipe\n", 4);
    static std::atomic<long> writer{0};
    std::thread([] {
        writer = static_cast<long>(::syscall(SYS_gettid));
        static char chunk[4096];
        std::memset(chunk, 'x', sizeof chunk);
        for (;;) std::fwrite(chunk, 1, sizeof chunk, stdout);
    }).detach();
    const bool blocked = jqtest::WaitFor(
        [] {
            if (writer == 0 || jqtest::ThreadState(writer) != 'S') return false;
            if (ftrylockfile(stdout) == 0) {
                funlockfile(stdout);
                return false;
            }
            return true;
        },
        10000);
    if (!blocked) Fail("the writer never blocked\n", 5);
}

// The standard error becomes a pipe that is full and nobody reads: a write to it blocks.
void BlockTheErrorStream() {
    g_complaints = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) Fail("no pipe\n", 4);
    ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    static const char kFill[4096] = {};
    while (::write(pipeEnds[1], kFill, sizeof kFill) > 0) {}
    if (errno != EAGAIN) Fail("the pipe never filled\n", 5);
    ::fcntl(pipeEnds[1], F_SETFL, 0);
    if (::dup2(pipeEnds[1], STDERR_FILENO) < 0) Fail("no pipe\n", 4);
}

TEST(QuitEnd, TheGuardEndsTheProcessWhileAThreadHoldsTheStandardOutput) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            BlockTheStandardOutput();
            EndsWithThreeIfItHangs();
            brq::QuitDeadline::Begin(7, std::chrono::milliseconds(50));
            for (;;) ::pause();
        },
        ::testing::ExitedWithCode(7), "the quit did not end within its bound");
}

// Its line cannot go out: the guard ends the process all the same, and so does EndTheProcessNow.
TEST(QuitEnd, TheGuardAndEndTheProcessNowEndItWhileTheErrorStreamTakesNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            BlockTheErrorStream();
            EndsWithThreeIfItHangs();
            brq::QuitDeadline::Begin(7, std::chrono::milliseconds(50));
            for (;;) ::pause();
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(
        {
            BlockTheErrorStream();
            // A thread's log line waits there, with the stream's lock held.
            std::thread([] { std::fputs("a line the error stream does not take\n", stderr); }).detach();
            EndsWithThreeIfItHangs();
            BRQClosingCameras::EndTheProcessNow(5);
        },
        ::testing::ExitedWithCode(5), "");
}

TEST(QuitEnd, EndTheProcessNowEndsItWhileAThreadHoldsTheStandardOutput) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            BlockTheStandardOutput();
            EndsWithThreeIfItHangs();
            BRQClosingCameras::EndTheProcessNow(5);
        },
        ::testing::ExitedWithCode(5), "");
}

TEST(QuitEnd, EndTheProcessNowFlushesWhatTheStreamsHold) {
    char name[] = "/tmp/quitend-XXXXXX";
    const int made = ::mkstemp(name);
    ASSERT_GE(made, 0);
    ::close(made);
    const std::string file = name;
    // Forked without a new start: the child writes to the file this process made.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            EndsWithThreeIfItHangs();
            std::FILE* out = std::fopen(file.c_str(), "w");
            if (out == nullptr) Fail("no file\n", 4);
            // Held in the stream's buffer until a flush.
            std::fputs("written before the end\n", out);
            BRQClosingCameras::EndTheProcessNow(0);
        },
        ::testing::ExitedWithCode(0), "");
    std::ifstream written(file);
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    ::unlink(name);
    EXPECT_EQ(text, "written before the end\n");
}

}  // namespace
