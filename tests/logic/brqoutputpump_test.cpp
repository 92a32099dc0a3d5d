// The streams' pump: a stream that takes nothing holds up no writer; what it holds goes out in order
// once the stream takes again, the lines it could not hold dropped whole and told with their count.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "brqoutputpump.h"
#include "waitfor.h"

namespace {

// A pipe standing for where a stream goes; the descriptor routed through the pump writes to it.
struct Stream {
    int ends[2] = {-1, -1};
    int routed = -1;

    Stream() {
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        routed = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
    }
    // The reading end stays open: the pump's writer may still hold bytes for the pipe, and a write to
    // a pipe nobody can read would raise SIGPIPE.
    ~Stream() {
        for (int fd : {ends[1], routed})
            if (fd >= 0) ::close(fd);
    }
    // The pipe full: the stream takes nothing until it is read.
    bool Fill() const {
        const int flags = ::fcntl(ends[1], F_GETFL);
        ::fcntl(ends[1], F_SETFL, flags | O_NONBLOCK);
        static const char kFill[4096] = {};
        while (::write(ends[1], kFill, sizeof kFill) > 0) {}
        const bool full = errno == EAGAIN;
        ::fcntl(ends[1], F_SETFL, flags);
        return full;
    }
    // What the stream was given so far, without waiting.
    std::string Read() const {
        const int flags = ::fcntl(ends[0], F_GETFL);
        ::fcntl(ends[0], F_SETFL, flags | O_NONBLOCK);
        std::string text;
        char chunk[65536];
        ssize_t n = 0;
        while ((n = ::read(ends[0], chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<size_t>(n));
        ::fcntl(ends[0], F_SETFL, flags);
        return text;
    }
    void Say(const std::string& line) const {
        const ssize_t n = ::write(routed, line.data(), line.size());
        static_cast<void>(n);
    }
};

TEST(OutputPump, AStreamThatTakesNothingHoldsUpNoWriterAndHearsOfTheLinesDropped) {
    Stream stream;
    ASSERT_GE(stream.routed, 0);
    ASSERT_TRUE(stream.Fill());
    brq::OutputPump* pump = brq::OutputPump::Start({stream.routed}, 4096);
    ASSERT_NE(pump, nullptr);

    // Every write returns while the stream takes nothing.
    constexpr int kLines = 2000;
    std::atomic<bool> written{false};
    std::thread writer([&] {
        for (int i = 0; i < kLines; ++i) stream.Say("line " + std::to_string(i) + "\n");
        written = true;
    });
    const bool returned = jqtest::WaitFor([&] { return written.load(); }, 10000);
    while (!written) stream.Read();  // lets a writer that waits go, so that the test ends
    writer.join();
    ASSERT_TRUE(returned) << "a write waited on the stream";
    EXPECT_FALSE(pump->Drain(std::chrono::milliseconds(50))) << "the stream took nothing";

    // The stream takes again: what was held, then the count of what was not, then what comes next.
    std::string out;
    const std::string note = " lines of the log were dropped: the stream did not take them\n";
    ASSERT_TRUE(jqtest::WaitFor(
        [&] {
            out += stream.Read();
            return out.find(note) != std::string::npos;
        },
        10000))
        << out.size();
    stream.Say("after\n");
    ASSERT_TRUE(jqtest::WaitFor(
        [&] {
            out += stream.Read();
            return out.find("after\n") != std::string::npos;
        },
        10000));
    EXPECT_TRUE(pump->Drain(std::chrono::milliseconds(10000)));
    out += stream.Read();

    // The filler first, then whole lines in order, each gap told in its place by a note with its count,
    // the line after last.
    const size_t text = out.find("line 0\n");
    ASSERT_NE(text, std::string::npos);
    EXPECT_EQ(out.find_first_not_of('\0'), text);
    int next = 0;
    int kept = 0;
    uint64_t told = 0;
    size_t at = text;
    while (at < out.size()) {
        const size_t end = out.find('\n', at);
        ASSERT_NE(end, std::string::npos) << "a line cut: " << out.substr(at, 40);
        const std::string line = out.substr(at, end - at);
        at = end + 1;
        if (line == "after") {
            EXPECT_EQ(at, out.size()) << "after the last line: " << out.substr(at, 40);
            break;
        }
        int count = 0;
        if (std::sscanf(line.c_str(), "vantrel: %d lines", &count) == 1 &&
            line + "\n" == "vantrel: " + std::to_string(count) + note) {
            told += static_cast<uint64_t>(count);
            next += count;
            continue;
        }
        ASSERT_EQ(line, "line " + std::to_string(next)) << "not whole, in order, or a gap not told";
        ++next;
        ++kept;
    }
    EXPECT_EQ(next, kLines);
    EXPECT_GT(kept, 0);
    EXPECT_GT(told, 0u);
    EXPECT_EQ(pump->DroppedLines(stream.routed), told);
}

// A stream that takes everything: a drain ends once it has, and a line longer than the pump holds is
// dropped whole, not cut.
TEST(OutputPump, ADrainEndsOnceTheStreamHasTakenEverything) {
    Stream stream;
    ASSERT_GE(stream.routed, 0);
    brq::OutputPump* pump = brq::OutputPump::Start({stream.routed}, 1024);
    ASSERT_NE(pump, nullptr);
    stream.Say("first\n");
    stream.Say(std::string(3000, 'x') + "\n");
    stream.Say("last\n");
    ASSERT_TRUE(pump->Drain(std::chrono::milliseconds(10000)));
    EXPECT_EQ(stream.Read(), "first\nvantrel: 1 lines of the log were dropped: the stream did not take them\nlast\n");
    EXPECT_EQ(pump->DroppedLines(stream.routed), 1u);
}

// Through stdio as the program writes: a FILE on the routed descriptor never blocks either.
TEST(OutputPump, StdioOnARoutedStreamDoesNotWait) {
    Stream stream;
    ASSERT_GE(stream.routed, 0);
    ASSERT_TRUE(stream.Fill());
    ASSERT_NE(brq::OutputPump::Start({stream.routed}, 4096), nullptr);
    std::FILE* file = ::fdopen(::fcntl(stream.routed, F_DUPFD_CLOEXEC, 10), "w");
    ASSERT_NE(file, nullptr);
    std::atomic<bool> written{false};
    std::thread writer([&] {
        for (int i = 0; i < 20000; ++i) std::fprintf(file, "a line of the log, number %d\n", i);
        std::fflush(file);
        written = true;
    });
    const bool returned = jqtest::WaitFor([&] { return written.load(); }, 10000);
    while (!written) stream.Read();
    writer.join();
    std::fclose(file);
    EXPECT_TRUE(returned) << "stdio waited on the stream";
}

}  // namespace
