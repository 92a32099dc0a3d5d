// The streams' pump: a stream that takes nothing holds up no writer; what it holds goes out in order
// once the stream takes again, the lines it could not hold dropped whole and told in one line with
// their count. Descriptors that lead to one place keep their lines in order; a forked child writes
// to the streams as they were; a program that returns from main loses nothing it wrote, also with a
// standard descriptor closed at its start, and neither does one that ends by a fatal signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "brqoutputpump.h"
#include "waitfor.h"

namespace {

const std::string kNote = " lines of the log were dropped: the stream did not take them";

// A pipe standing for where a stream goes; the descriptors routed through the pump write to it.
struct Stream {
    int ends[2] = {-1, -1};
    int routed = -1;
    int second = -1;  // another descriptor for the same pipe (`2>&1`)

    Stream() {
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        routed = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
        second = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
    }
    // The reading end stays open: the pump's writer may still hold bytes for the pipe, and a write to
    // a pipe nobody can read would raise SIGPIPE. So do the routed descriptors: a child forked later
    // gets them back as they were before the pump, and a number taken again by then would be lost.
    ~Stream() {
        if (ends[1] >= 0) ::close(ends[1]);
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
    // Reads until `until` is in what was read (true), or the bound has passed.
    bool ReadUntil(std::string& out, const std::string& until, int ms = 10000) const {
        return jqtest::WaitFor(
            [&] {
                out += Read();
                return out.find(until) != std::string::npos;
            },
            ms);
    }
};

void Say(int fd, const std::string& line) {
    const ssize_t n = ::write(fd, line.data(), line.size());
    static_cast<void>(n);
}

// The lines of `text` from `from` on; false when the last one is not ended.
bool Lines(const std::string& text, size_t from, std::vector<std::string>& lines) {
    while (from < text.size()) {
        const size_t end = text.find('\n', from);
        if (end == std::string::npos) return false;
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return true;
}

// The count a note tells; -1 when the line is not a note.
long long NoteCount(const std::string& line) {
    long long count = -1;
    if (std::sscanf(line.c_str(), "vantrel: %lld lines", &count) != 1) return -1;
    return line == "vantrel: " + std::to_string(count) + kNote ? count : -1;
}

TEST(OutputPump, AStreamThatTakesNothingHoldsUpNoWriterAndHearsOfTheLinesDroppedInOneLine) {
    Stream stream;
    ASSERT_GE(stream.routed, 0);
    ASSERT_TRUE(stream.Fill());
    brq::OutputPump* pump = brq::OutputPump::Start({stream.routed}, 4096);
    ASSERT_NE(pump, nullptr);

    // Every write returns while the stream takes nothing.
    constexpr int kLines = 2000;
    std::atomic<bool> written{false};
    std::thread writer([&] {
        for (int i = 0; i < kLines; ++i) Say(stream.routed, "line " + std::to_string(i) + "\n");
        written = true;
    });
    const bool returned = jqtest::WaitFor([&] { return written.load(); }, 10000);
    while (!written) stream.Read();  // lets a writer that waits go, so that the test ends
    writer.join();
    ASSERT_TRUE(returned) << "a write waited on the stream";
    EXPECT_FALSE(pump->Drain(std::chrono::milliseconds(50))) << "the stream took nothing";

    // The stream takes again: what was held, then the count of what was not, then what comes next.
    std::string out;
    ASSERT_TRUE(stream.ReadUntil(out, kNote)) << out.size();
    Say(stream.routed, "after\n");
    ASSERT_TRUE(stream.ReadUntil(out, "after\n"));
    EXPECT_TRUE(pump->Drain(std::chrono::milliseconds(10000)));
    out += stream.Read();

    // The filler first, then whole lines in order, the one gap told in its place with its count, the
    // line after last.
    const size_t text = out.find("line 0\n");
    ASSERT_NE(text, std::string::npos);
    EXPECT_EQ(out.find_first_not_of('\0'), text);
    std::vector<std::string> lines;
    ASSERT_TRUE(Lines(out, text, lines)) << "a line cut at the end";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "after");
    lines.pop_back();
    int next = 0;
    int kept = 0;
    int notes = 0;
    long long told = 0;
    for (const std::string& line : lines) {
        const long long count = NoteCount(line);
        if (count >= 0) {
            ++notes;
            told += count;
            next += static_cast<int>(count);
            continue;
        }
        ASSERT_EQ(line, "line " + std::to_string(next)) << "not whole, in order, or a gap not told";
        ++next;
        ++kept;
    }
    EXPECT_EQ(next, kLines);
    EXPECT_GT(kept, 0);
    EXPECT_EQ(notes, 1) << "one stall, one note";
    EXPECT_GT(told, 0);
    EXPECT_EQ(pump->DroppedLines(stream.routed), static_cast<uint64_t>(told));
}

// A stream that takes everything: a drain ends once it has, and a line longer than the pump holds is
// dropped alone and whole, not cut; a line under way goes out at a drain.
TEST(OutputPump, ADrainEndsOnceTheStreamHasTakenEverything) {
    Stream stream;
    ASSERT_GE(stream.routed, 0);
    brq::OutputPump* pump = brq::OutputPump::Start({stream.routed}, 1024);
    ASSERT_NE(pump, nullptr);
    Say(stream.routed, "first\n");
    Say(stream.routed, std::string(3000, 'x') + "\n");
    Say(stream.routed, "last\n");
    Say(stream.routed, "no end");
    ASSERT_TRUE(pump->Drain(std::chrono::milliseconds(10000)));
    EXPECT_EQ(stream.Read(), "first\nvantrel: 1" + kNote + "\nlast\nno end");
    EXPECT_EQ(pump->DroppedLines(stream.routed), 1u);
}

// A line whose end comes after the stream stalled is dropped whole, its beginning too, and so is every
// line after it until the stream has taken what was held: one note for them all, between whole lines.
TEST(OutputPump, ALineIsDroppedWholeOrNotAtAll) {
    Stream stream;
    ASSERT_GE(stream.routed, 0);
    ASSERT_TRUE(stream.Fill());
    brq::OutputPump* pump = brq::OutputPump::Start({stream.routed}, 4096);
    ASSERT_NE(pump, nullptr);
    const std::string kept(3000, 'k');
    Say(stream.routed, kept + "\n");
    Say(stream.routed, std::string(800, 'b'));
    // The beginning is taken alone (the hold returns once the reader has taken what came before).
    pump->HoldTheReader(true);
    pump->HoldTheReader(false);
    Say(stream.routed, std::string(600, 'e') + "\n");
    Say(stream.routed, "dropped too\n");
    pump->HoldTheReader(true);
    pump->HoldTheReader(false);

    std::string out;
    ASSERT_TRUE(stream.ReadUntil(out, kNote));
    Say(stream.routed, "later\n");
    ASSERT_TRUE(stream.ReadUntil(out, "later\n"));
    const size_t text = out.find_first_not_of('\0');
    ASSERT_NE(text, std::string::npos);
    EXPECT_EQ(out.substr(text), kept + "\nvantrel: 2" + kNote + "\nlater\n");
    EXPECT_EQ(pump->DroppedLines(stream.routed), 2u);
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

// The routed descriptors never block: with the pump's reader held, 2 MB of writes (twice what its pipe
// takes) all return.
TEST(OutputPump, NoWriterWaitsWhileTheReaderTakesNothing) {
    Stream stream;
    ASSERT_GE(stream.routed, 0);
    brq::OutputPump* pump = brq::OutputPump::Start({stream.routed}, 4096);
    ASSERT_NE(pump, nullptr);
    EXPECT_NE(::fcntl(stream.routed, F_GETFL) & O_NONBLOCK, 0);
    pump->HoldTheReader(true);
    std::atomic<bool> written{false};
    std::thread writer([&] {
        const std::string line(1023, 'w');
        for (int i = 0; i < 2048; ++i) Say(stream.routed, line + "\n");
        written = true;
    });
    const bool returned = jqtest::WaitFor([&] { return written.load(); }, 10000);
    pump->HoldTheReader(false);
    writer.join();
    EXPECT_TRUE(returned) << "a write waited while the pump's reader took nothing";
    EXPECT_TRUE(jqtest::WaitFor([&] {
        stream.Read();
        return pump->Drain(std::chrono::milliseconds(0));
    }));
}

// Each write of the pump's writer ends at a line's end, also when it has much more held than one
// write takes: the place is a socket that keeps each write a record of its own.
TEST(OutputPump, EveryWriteEndsAtALineEnd) {
    int place[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, place), 0);
    const int routed = ::fcntl(place[1], F_DUPFD_CLOEXEC, 10);
    ASSERT_GE(routed, 0);
    // Full until read: the lines pile up in the pump.
    ::fcntl(place[1], F_SETFL, ::fcntl(place[1], F_GETFL) | O_NONBLOCK);
    static const char kFill[4096] = {};
    int filled = 0;
    while (::write(place[1], kFill, sizeof kFill) > 0) ++filled;
    ASSERT_EQ(errno, EAGAIN);
    brq::OutputPump* pump = brq::OutputPump::Start({routed});
    ASSERT_NE(pump, nullptr);
    constexpr int kLines = 5000;
    for (int i = 0; i < kLines; ++i)
        Say(routed, "line " + std::to_string(i) + " " + std::string(static_cast<size_t>(i % 97), 'x') + "\n");

    std::vector<char> record(1 << 20);
    int records = 0;
    int lines = 0;
    bool allEnded = true;
    const bool drained = jqtest::WaitFor([&] {
        for (;;) {
            const ssize_t n = ::recv(place[0], record.data(), record.size(), MSG_DONTWAIT);
            if (n <= 0) break;
            if (filled > 0) {
                --filled;
                continue;
            }
            ++records;
            allEnded = allEnded && record[static_cast<size_t>(n) - 1] == '\n';
            lines += static_cast<int>(std::count(record.begin(), record.begin() + n, '\n'));
        }
        return lines >= kLines && pump->Drain(std::chrono::milliseconds(0));
    });
    EXPECT_TRUE(drained) << lines;
    EXPECT_EQ(lines, kLines);
    EXPECT_GT(records, 1);
    EXPECT_TRUE(allEnded) << "a write ended inside a line";
}

// Two descriptors that lead to one pipe (`> f 2>&1`): their lines come out in the order written, from
// one writer or from two threads at once, each line whole.
TEST(OutputPump, DescriptorsThatLeadToOnePlaceKeepTheirLinesInOrder) {
    Stream stream;
    ASSERT_GE(stream.second, 0);
    brq::OutputPump* pump = brq::OutputPump::Start({stream.routed, stream.second});
    ASSERT_NE(pump, nullptr);
    std::string out;
    std::string expected;
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done) {
            out += stream.Read();
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 2000; ++i) {
        const std::string o = "out " + std::to_string(i) + "\n";
        const std::string e = "err " + std::to_string(i) + "\n";
        Say(stream.routed, o);
        Say(stream.second, e);
        expected += o + e;
    }
    const bool drained = pump->Drain(std::chrono::milliseconds(10000));
    done = true;
    reader.join();
    out += stream.Read();
    ASSERT_TRUE(drained);
    EXPECT_EQ(out, expected);
}

// Two threads writing to both descriptors of one place whose reader is slow: every line whole, each
// thread's lines in its order, the lines dropped told with their count.
TEST(OutputPump, TwoThreadsOnBothDescriptorsOfASlowPlaceKeepEveryLineWhole) {
    Stream stream;
    ASSERT_GE(stream.second, 0);
    ASSERT_TRUE(stream.Fill());
    brq::OutputPump* pump = brq::OutputPump::Start({stream.routed, stream.second}, 64 * 1024);
    ASSERT_NE(pump, nullptr);
    // Less than the pump's pipe takes while its reader is not scheduled.
    constexpr int kLines = 2000;
    auto write = [&](char who) {
        for (int i = 0; i < kLines; ++i)
            Say(i % 2 == 0 ? stream.routed : stream.second, std::string(1, who) + " " + std::to_string(i) + " " +
                                                                std::string(static_cast<size_t>(i % 100), who) + "\n");
    };
    std::thread a(write, 'a');
    std::thread b(write, 'b');
    // Slowly: a little at a time until both threads are done and the pump has let everything go.
    std::string out;
    std::atomic<int> ended{0};
    std::thread watch([&] {
        a.join();
        b.join();
        ended = 1;
    });
    ASSERT_TRUE(jqtest::WaitFor(
        [&] {
            char chunk[512];
            const int flags = ::fcntl(stream.ends[0], F_GETFL);
            ::fcntl(stream.ends[0], F_SETFL, flags | O_NONBLOCK);
            const ssize_t n = ::read(stream.ends[0], chunk, sizeof chunk);
            ::fcntl(stream.ends[0], F_SETFL, flags);
            if (n > 0) out.append(chunk, static_cast<size_t>(n));
            return ended == 1 && n <= 0 && pump->Drain(std::chrono::milliseconds(0));
        },
        60000, 1));
    watch.join();
    out += stream.Read();

    std::vector<std::string> lines;
    ASSERT_TRUE(Lines(out, out.find_first_not_of('\0'), lines)) << "the last line cut";
    int next[2] = {0, 0};
    long long told = 0;
    int kept = 0;
    for (const std::string& line : lines) {
        const long long count = NoteCount(line);
        if (count >= 0) {
            told += count;
            continue;
        }
        int i = -1;
        char who = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%c %d ", &who, &i), 2) << line.substr(0, 60);
        ASSERT_TRUE((who == 'a' || who == 'b') && i >= 0 && i < kLines) << line.substr(0, 60);
        ASSERT_EQ(line,
                  std::string(1, who) + " " + std::to_string(i) + " " + std::string(static_cast<size_t>(i % 100), who))
            << "a line not whole";
        int& expected = next[who == 'a' ? 0 : 1];
        ASSERT_GE(i, expected) << "out of order";
        expected = i + 1;
        ++kept;
    }
    EXPECT_EQ(kept + told, 2 * kLines) << "lines lost untold";
    EXPECT_EQ(static_cast<long long>(pump->DroppedLines(stream.routed)), told);
}

// A child made by fork() writes to the stream as it was, blocking: `seq` started from it loses nothing
// while the pump's reader takes nothing.
TEST(OutputPump, AForkedChildWritesToTheStreamAsItWas) {
    Stream stream;
    ASSERT_GE(stream.routed, 0);
    brq::OutputPump* pump = brq::OutputPump::Start({stream.routed}, 4096);
    ASSERT_NE(pump, nullptr);
    pump->HoldTheReader(true);
    constexpr int kCount = 300000;
    const std::string count = std::to_string(kCount);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(stream.routed, STDOUT_FILENO);
        ::execlp("seq", "seq", "1", count.c_str(), static_cast<char*>(nullptr));
        ::_exit(120);
    }
    ASSERT_GT(child, 0);
    std::string out;
    int status = 0;
    const bool ended = jqtest::WaitFor(
        [&] {
            out += stream.Read();
            return ::waitpid(child, &status, WNOHANG) == child;
        },
        60000);
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    pump->HoldTheReader(false);
    out += stream.Read();
    ASSERT_TRUE(ended);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "seq failed";
    std::string expected;
    for (int i = 1; i <= kCount; ++i) expected += std::to_string(i) + "\n";
    EXPECT_EQ(out.size(), expected.size());
    EXPECT_TRUE(out == expected);
}

// This program again as a child that uses the pump as main does: its standard output and error go to
// one pipe (`2>&1`), or its standard error is closed (`2>&-`), or its input is; it returns from main,
// or ends by a fatal signal. `full`: the pipe is full and never read.
struct ChildRun {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string out;
    bool ended = false;  // by itself, within the bound
};

ChildRun RunChild(const char* how, bool full = false) {
    ChildRun run;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return run;
    if (full) {
        ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
        static const char kFill[4096] = {};
        while (::write(ends[1], kFill, sizeof kFill) > 0) {}
        ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) & ~O_NONBLOCK);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        if (std::strcmp(how, "closed-err") == 0) ::close(STDERR_FILENO);
        if (std::strcmp(how, "closed-in") == 0) ::close(STDIN_FILENO);
        ::execl("/proc/self/exe", "outputpump_child", "--pump-child", how, static_cast<char*>(nullptr));
        ::_exit(120);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return run;
    }
    char chunk[65536];
    int status = 0;
    if (full) {
        run.ended = jqtest::WaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000);
    } else {
        jqtest::WaitFor(
            [&] {
                const ssize_t n = ::read(ends[0], chunk, sizeof chunk);
                if (n > 0) run.out.append(chunk, static_cast<size_t>(n));
                return n == 0 || (n < 0 && errno != EINTR);
            },
            30000, 0);
        run.ended = jqtest::WaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000);
    }
    ::close(ends[0]);
    if (!run.ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// Where a descriptor of this process leads: a file's path, "pipe:" for a pipe.
std::string LinkOf(int fd) {
    char target[256] = {0};
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
    const std::string link = n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string("closed");
    return link.rfind("pipe:", 0) == 0 ? std::string("pipe:") : link;
}

// The child, as main starts the program. The pump's reader is held while it writes, so that nothing
// reaches the stream but what an end drains. It returns: 200 lines on each stream in turn, stdio's
// and write(2)'s, and where each standard descriptor leads. It ends by a fatal signal ("abort",
// "segv", "abort-full"): 200 lines by write(2) on the standard error first.
int ChildMain(const char* how) {
    brq::OutputPump::OpenTheClosedStandardDescriptors();
    brq::OutputPump* pump = brq::OutputPump::Start({STDOUT_FILENO, STDERR_FILENO});
    if (pump == nullptr) return 3;
    brq::OutputPump::DrainAtTheFatalSignals();
    const std::string end = how;
    if (end == "abort" || end == "segv" || end == "overflow" || end == "abort-full") {
        // No core file in the test's folder.
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        pump->HoldTheReader(true);
        for (int i = 0; i < 200; ++i) Say(STDERR_FILENO, "last words " + std::to_string(i) + "\n");
        if (end == "segv") {
            // A page that may not be written: a fault neither sanitizer checks for first.
            void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (page != MAP_FAILED) *static_cast<volatile int*>(page) = 1;
        }
#if defined(__SANITIZE_ADDRESS__)
        if (end == "overflow") {
            // What the sanitizer finds itself: its report, then its end.
            std::vector<char> bytes(16);
            return static_cast<volatile char*>(bytes.data())[bytes.size() + 8];
        }
#endif
        std::abort();
    }
    for (int fd = 0; fd <= 2; ++fd) std::printf("fd %d %s\n", fd, LinkOf(fd).c_str());
    pump->HoldTheReader(true);
    for (int i = 0; i < 200; ++i) {
        std::printf("stdio out %d\n", i);
        std::fprintf(stderr, "stdio err %d\n", i);
        const std::string line = "raw " + std::to_string(i) + "\n";
        Say(STDOUT_FILENO, line);
    }
    return end == "closed-err" ? 7 : 0;
}

// What the streams were given reaches them at main's return, with a standard descriptor closed at the
// start or not; each standard descriptor leads where it should: one closed at the start to /dev/null
// (the standard error then through the pump's pipe too), so that nothing the program opened took it.
TEST(OutputPump, AProgramThatReturnsFromMainLosesNothing) {
    struct Case {
        const char* how;
        int status;
        bool err;         // its error stream reaches the pipe
        const char* fd0;  // where descriptor 0 leads, when checked
        const char* fd2;  // and descriptor 2
    };
    for (const Case& c : {Case{"both", 0, true, nullptr, "pipe:"}, Case{"closed-err", 7, false, nullptr, "pipe:"},
                          Case{"closed-in", 0, true, "/dev/null", "pipe:"}}) {
        SCOPED_TRACE(c.how);
        const ChildRun run = RunChild(c.how);
        EXPECT_EQ(run.status, c.status) << run.out;
        std::vector<std::string> lines;
        ASSERT_TRUE(Lines(run.out, 0, lines)) << "a line cut";
        int out = 0, err = 0, raw = 0;
        std::string leads[3];
        for (const std::string& line : lines) {
            int i = -1;
            char link[256] = {0};
            if (std::sscanf(line.c_str(), "stdio out %d", &i) == 1) {
                EXPECT_EQ(i, out++);
            } else if (std::sscanf(line.c_str(), "stdio err %d", &i) == 1) {
                EXPECT_EQ(i, err++);
            } else if (std::sscanf(line.c_str(), "raw %d", &i) == 1) {
                EXPECT_EQ(i, raw++);
            } else if (std::sscanf(line.c_str(), "fd %d %255s", &i, link) == 2 && i >= 0 && i <= 2) {
                leads[i] = link;
            }
        }
        EXPECT_EQ(out, 200);
        EXPECT_EQ(raw, 200);
        EXPECT_EQ(err, c.err ? 200 : 0);
        if (c.fd0 != nullptr) {
            EXPECT_EQ(leads[0], c.fd0);
        }
        EXPECT_EQ(leads[1], "pipe:");
        EXPECT_EQ(leads[2], c.fd2);
    }
}

// A program that ends by a fatal signal, abort() or a crash, keeps what it wrote last: every line it
// gave the stream reaches it, and the process ends as the signal ends it. Under a sanitizer a crash
// is the sanitizer's to report: its report reaches the stream too.
TEST(OutputPump, AnEndByAFatalSignalKeepsTheLastWords) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr bool kSanitizerReportsACrash = true;
#else
    constexpr bool kSanitizerReportsACrash = false;
#endif
    std::vector<const char*> ends = {"abort", "segv"};
#if defined(__SANITIZE_ADDRESS__)
    ends.push_back("overflow");
#endif
    for (const char* how : ends) {
        SCOPED_TRACE(how);
        const ChildRun run = RunChild(how);
        const bool crash = std::strcmp(how, "abort") != 0;
        if (crash && kSanitizerReportsACrash) {
            EXPECT_NE(run.out.find("Sanitizer"), std::string::npos) << run.out;
        } else {
            EXPECT_EQ(run.status, 128 + (crash ? SIGSEGV : SIGABRT)) << run.out;
        }
        // Whole lines only: a sanitizer's report may end the text.
        std::vector<std::string> lines;
        Lines(run.out.substr(0, run.out.rfind('\n') + 1), 0, lines);
        int next = 0;
        for (const std::string& line : lines) {
            int i = -1;
            if (std::sscanf(line.c_str(), "last words %d", &i) == 1) {
                EXPECT_EQ(i, next++);
            }
        }
        EXPECT_EQ(next, 200) << "lines lost at the end";
    }
}

// The stream takes nothing at a fatal signal: the process still ends as the signal ends it, within
// the last words' bound.
TEST(OutputPump, AnEndByAFatalSignalWaitsABoundedTimeForAStreamThatTakesNothing) {
    const ChildRun run = RunChild("abort-full", true);
    EXPECT_TRUE(run.ended) << "still running";
    EXPECT_EQ(run.status, 128 + SIGABRT);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--pump-child") == 0) return ChildMain(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
