/*
 * Checks a byte ring whose transfers are all or nothing: a call moves the full count asked for or
 * returns 0 and leaves the stock as it was. The single-threaded tests walk the edges of the
 * storage, the wake after writes and the calls that take a head plus payload as one frame. These
 * frame calls differ in what a failed take leaves behind, so the stock is checked after it. The
 * two concurrent tests share one small ring between threads that retry on 0 until a common
 * deadline, which turns a hang into a failure.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "brqworkerwake.h"
#include "qbrqccirclebuf.h"
#include "waitfor.h"

namespace {

// Consecutive values make a lost or swapped byte visible: Bytes(4, 'W') gives W, X, Y, Z.
std::vector<char> Bytes(int n, char first) {
    std::vector<char> v(static_cast<size_t>(n));
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<char>(static_cast<size_t>(first) + i);
    return v;
}

}  // namespace

// After a refused Create there is no storage, and writing, reading and peeking must all answer 0.
TEST(Ring, CreateRefusesNonPositiveSizes) {
    QBRQCCircleBuf ring(nullptr);
    char b = 1;
    EXPECT_FALSE(ring.Create(0));
    EXPECT_FALSE(ring.Create(-5));
    EXPECT_EQ(ring.Write(&b, 1), 0);
    EXPECT_EQ(ring.Read(&b, 1), 0);
    EXPECT_EQ(ring.ReadByPeer(&b, 1), 0);
}

TEST(Ring, AllOrNothingAtTheEdges) {
    QBRQCCircleBuf ring(nullptr);
    ASSERT_TRUE(ring.Create(10));
    auto ten = Bytes(10, 'a');
    // The whole capacity is usable: no slot is kept free to tell a full ring from an empty one.
    EXPECT_EQ(ring.Write(ten.data(), 10), 10);
    EXPECT_EQ(ring.GetStock(), 10u);
    char one = 'z';
    EXPECT_EQ(ring.Write(&one, 1), 0);
    EXPECT_EQ(ring.GetStock(), 10u);

    ring.Reset();
    auto six = Bytes(6, 'A');
    ASSERT_EQ(ring.Write(six.data(), 6), 6);
    auto five = Bytes(5, '0');
    // Six of ten bytes are taken, so five do not fit; the four that would fit are not stored
    // either.
    EXPECT_EQ(ring.Write(five.data(), 5), 0);
    std::vector<char> out(10);
    // Asking for seven with six stored gives nothing, and the six stay for the exact read below.
    EXPECT_EQ(ring.Read(out.data(), 7), 0);
    EXPECT_EQ(ring.GetStock(), 6u);
    ASSERT_EQ(ring.Read(out.data(), 6), 6);
    EXPECT_EQ(std::vector<char>(out.begin(), out.begin() + 6), six);
    // Lengths of zero and below give 0, the same result as a refusal, so a caller cannot tell them
    // apart by the return value.
    EXPECT_EQ(ring.Write(&one, 0), 0);
    EXPECT_EQ(ring.Write(&one, -1), 0);
    EXPECT_EQ(ring.Read(out.data(), 0), 0);
}

TEST(Ring, WrappingWriteAndReadKeepOrder) {
    QBRQCCircleBuf ring(nullptr);
    ASSERT_TRUE(ring.Create(10));
    std::vector<char> out(10);
    auto eight = Bytes(8, 'a');
    ASSERT_EQ(ring.Write(eight.data(), 8), 8);
    ASSERT_EQ(ring.Read(out.data(), 8), 8);  // both positions at 8
    auto four = Bytes(4, 'W');
    ASSERT_EQ(ring.Write(four.data(), 4), 4);  // 2 at the end, 2 at the start
    // ReadByPeer copies across the wrap without consuming: the stock stays 4 and the Read below
    // gets the same bytes.
    ASSERT_EQ(ring.ReadByPeer(out.data(), 4), 4);
    EXPECT_EQ(std::vector<char>(out.begin(), out.begin() + 4), four);
    EXPECT_EQ(ring.GetStock(), 4u);
    // Cleared so that the next comparison cannot pass on bytes the peek left here.
    std::fill(out.begin(), out.end(), 0);
    ASSERT_EQ(ring.Read(out.data(), 4), 4);
    EXPECT_EQ(std::vector<char>(out.begin(), out.begin() + 4), four);
    EXPECT_EQ(ring.GetStock(), 0u);

    // A write that ends exactly at the end of the storage, then a full ring.
    ASSERT_EQ(ring.Write(eight.data(), 8), 8);  // positions 2..9, write position wraps to 0
    // These two land at positions 0 and 1, just before the read position at 2. Both positions are
    // then equal with ten bytes stored, so equal positions alone do not mean an empty ring.
    auto two = Bytes(2, 'x');
    ASSERT_EQ(ring.Write(two.data(), 2), 2);
    EXPECT_EQ(ring.GetStock(), 10u);
    // Takes 2..9 and then 0..1, so the eight older bytes must come out before x and y.
    ASSERT_EQ(ring.Read(out.data(), 10), 10);
    EXPECT_EQ(std::vector<char>(out.begin(), out.begin() + 8), eight);
    EXPECT_EQ(out[8], 'x');
    EXPECT_EQ(out[9], 'y');
}

TEST(Ring, ResetReleaseAndRecreate) {
    QBRQCCircleBuf ring(nullptr);
    ring.Release();  // never created: nothing happens
    ASSERT_TRUE(ring.Create(16));
    auto five = Bytes(5, 'a');
    ring.Write(five.data(), 5);
    // Reset drops the content but keeps the storage: all 16 bytes can be written again without a
    // new Create.
    ring.Reset();
    EXPECT_EQ(ring.GetStock(), 0u);
    auto all = Bytes(16, 'A');
    EXPECT_EQ(ring.Write(all.data(), 16), 16);
    // Release gives up the storage as well, so even one byte is refused until the next Create.
    ring.Release();
    EXPECT_EQ(ring.GetStock(), 0u);
    EXPECT_EQ(ring.Write(all.data(), 1), 0);
    ASSERT_TRUE(ring.Create(4));
    // Five bytes fitted the earlier ring of 16; the limit is now the new size of 4.
    EXPECT_EQ(ring.Write(all.data(), 5), 0);
    EXPECT_EQ(ring.Write(all.data(), 4), 4);
    ASSERT_TRUE(ring.Create(8));  // discards the content
    EXPECT_EQ(ring.GetStock(), 0u);
}

namespace {

// The payload really present and the length written in the head are separate, so a test can build
// a head that does not match: StreamFrame(10, 'q', 20) holds 10 bytes and announces 20.
std::vector<char> StreamFrame(uint32_t length, char fill, uint32_t announced) {
    tag_stBRQ_StreamHead head{};
    head.nCodec = 2;
    head.nLen = announced;
    head.nTimestamp = 1234;
    std::vector<char> f(sizeof head + length, fill);
    std::memcpy(f.data(), &head, sizeof head);
    return f;
}

}  // namespace

// A reader of blocks is woken once a block is there, not for each smaller write.
TEST(Ring, WriteWakeComesWithAWholeBlock) {
    brq::WorkerWake wake;
    QBRQCCircleBuf ring;
    ring.SetWriteWake(&wake, 1280);
    ASSERT_TRUE(ring.Create(8192));
    std::vector<char> pcm(640, 's');
    // Wakes are counted from here, so only those caused by the writes below matter.
    const uint64_t start = wake.Seq();
    ASSERT_EQ(ring.Write(pcm.data(), 640), 640);
    EXPECT_EQ(wake.Seq(), start);
    // The stock goes from 640 to 1280 and reaches the block size, which gives exactly one wake.
    ASSERT_EQ(ring.Write(pcm.data(), 640), 640);
    EXPECT_EQ(wake.Seq(), start + 1);
    // A block taken leaves less than one: the next small write wakes nobody again.
    std::vector<char> block(1280);
    ASSERT_EQ(ring.Read(block.data(), 1280), 1280);
    ASSERT_EQ(ring.Write(pcm.data(), 640), 640);
    EXPECT_EQ(wake.Seq(), start + 1);
    // A refused write wakes nobody.
    std::vector<char> big(8192);
    // 640 bytes are still stored, so 7552 are free and 8192 cannot fit.
    EXPECT_EQ(ring.Write(big.data(), 8192), 0);
    EXPECT_EQ(wake.Seq(), start + 1);
    // Without a size every stored write wakes.
    brq::WorkerWake each;
    // A ring with its own wake object, so that the count can be checked as a plain 1.
    QBRQCCircleBuf frames;
    frames.SetWriteWake(&each);
    ASSERT_TRUE(frames.Create(1024));
    ASSERT_EQ(frames.Write(pcm.data(), 1), 1);
    EXPECT_EQ(each.Seq(), 1u);
}

// Whole stream frames as the video workers take them: a frame not yet whole stays, and a head
// cannot make the taker allocate more than the ring holds.
TEST(Ring, StreamFramesAreTakenWhole) {
    QBRQCCircleBuf ring;
    ASSERT_TRUE(ring.Create(4096));
    auto head = [](uint32_t len, uint32_t stamp) {
        BRQ_STREAM_HEAD h{};
        h.nLen = len;
        h.nTimestamp = stamp;
        return h;
    };
    const int kHead = static_cast<int>(sizeof(BRQ_STREAM_HEAD));
    char* block = nullptr;
    EXPECT_EQ(ring.TakeStreamFrame(block), 0);  // empty
    BRQ_STREAM_HEAD first = head(100, 7);
    ASSERT_EQ(ring.Write(&first, kHead), kHead);
    std::vector<char> payload(100, 'p');
    ASSERT_EQ(ring.Write(payload.data(), 60), 60);
    EXPECT_EQ(ring.TakeStreamFrame(block), 0);  // not whole yet: stays
    EXPECT_EQ(block, nullptr);
    // The failed take has put nothing aside: head and partial payload are both still in the ring.
    EXPECT_EQ(ring.GetStock(), static_cast<unsigned>(kHead + 60));
    ASSERT_EQ(ring.Write(payload.data(), 40), 40);
    // The block begins with the head, hence the payload at offset kHead and a result that counts
    // both.
    ASSERT_EQ(ring.TakeStreamFrame(block), kHead + 100);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[kHead], 'p');
    // The taker owns the block and must free it with delete[].
    delete[] block;
    // The payload form, then a head announcing far more than any ring holds.
    BRQ_STREAM_HEAD second = head(3, 9);
    ASSERT_EQ(ring.Write(&second, kHead), kHead);
    ASSERT_EQ(ring.Write(const_cast<char*>("abc"), 3), 3);
    BRQ_STREAM_HEAD out{};
    int len = -1;
    // This form splits the frame: the head goes to out, and the returned array holds the payload
    // alone, with its size in len.
    char* data = ring.TakeStreamFramePayload(len, out);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(len, 3);
    EXPECT_EQ(out.nTimestamp, 9u);
    EXPECT_EQ(std::string(data, 3), "abc");
    delete[] data;
    // Added to the head size in 32 bits, this length would wrap to kHead - 1, less than what is
    // stored, and the frame would look whole.
    BRQ_STREAM_HEAD lying = head(0xFFFFFFFFu, 1);
    ASSERT_EQ(ring.Write(&lying, kHead), kHead);
    EXPECT_EQ(ring.TakeStreamFramePayload(len, out), nullptr);
    EXPECT_EQ(len, 0);
    // The refused head stays in the ring, unlike with ReadOneFrame3, which consumes it.
    EXPECT_EQ(ring.GetStock(), static_cast<unsigned>(kHead));
}

// Into the worker's own buffer: grown only for a larger payload, the same memory for every frame
// that fits, a frame not yet whole left stored, and an empty payload taken as a frame.
TEST(Ring, StreamFramesGoIntoTheTakersBuffer) {
    QBRQCCircleBuf ring;
    ASSERT_TRUE(ring.Create(4096));
    const int kHead = static_cast<int>(sizeof(BRQ_STREAM_HEAD));
    // The head announces the full payload even when fewer bytes are written, which is how a frame
    // that is not yet whole is made. A failed ASSERT in here leaves only the lambda, not the test.
    auto store = [&](const std::string& payload, uint32_t stamp, int written) {
        BRQ_STREAM_HEAD h{};
        h.nLen = static_cast<uint32_t>(payload.size());
        h.nTimestamp = stamp;
        ASSERT_EQ(ring.Write(&h, kHead), kHead);
        if (written > 0) {
            ASSERT_EQ(ring.Write(const_cast<char*>(payload.data()), written), written);
        }
    };
    std::vector<char> buffer;
    BRQ_STREAM_HEAD out{};
    int64_t queued = -1;
    // Nothing to take is -1, because 0 is the valid result for a frame with an empty payload.
    EXPECT_EQ(ring.TakeStreamFrameInto(buffer, out, queued), -1);  // empty

    store(std::string(300, 'a'), 1, 300);
    ASSERT_EQ(ring.TakeStreamFrameInto(buffer, out, queued), 300);
    EXPECT_EQ(out.nTimestamp, 1u);
    EXPECT_EQ(buffer.size(), 300u);
    EXPECT_EQ(std::string(buffer.data(), 300), std::string(300, 'a'));
    // Kept to show later that frames which fit do not move the buffer.
    const char* memory = buffer.data();

    // The buffer is not cut down for a short frame: after "bcd" it still has 300 bytes, and only
    // the first 3, the returned count, belong to the frame. The 500-byte payload grows it, and
    // "fg" leaves it at 500.
    struct Case {
        std::string payload;
        uint32_t stamp;
        size_t size;  // the buffer's size afterwards
    } cases[] = {{"bcd", 2, 300}, {"", 3, 300}, {std::string(500, 'e'), 4, 500}, {"fg", 5, 500}};
    for (const Case& c : cases) {
        store(c.payload, c.stamp, static_cast<int>(c.payload.size()));
        ASSERT_EQ(ring.TakeStreamFrameInto(buffer, out, queued), static_cast<int>(c.payload.size())) << c.stamp;
        EXPECT_EQ(out.nTimestamp, c.stamp);
        EXPECT_EQ(buffer.size(), c.size) << c.stamp;
        EXPECT_EQ(std::string(buffer.data(), c.payload.size()), c.payload) << c.stamp;
        // Growing to 500 may move the memory, so the address is compared only before that.
        if (c.size == 300) {
            EXPECT_EQ(buffer.data(), memory) << "no new memory for a frame that fits";
        }
    }
    EXPECT_EQ(ring.GetStock(), 0u);

    // Not whole yet: it stays, and the buffer is not grown for it.
    store(std::string(800, 'h'), 6, 100);
    EXPECT_EQ(ring.TakeStreamFrameInto(buffer, out, queued), -1);
    EXPECT_EQ(buffer.size(), 500u);
    EXPECT_EQ(ring.GetStock(), static_cast<unsigned>(kHead + 100));

    // What is still stored comes with the frame taken.
    EXPECT_EQ(ring.TakeStreamFrameInto(buffer, out, queued), -1);
    // A failed take reports the stock too, here the head and the 100 bytes that have arrived.
    EXPECT_EQ(queued, kHead + 100);
    ASSERT_EQ(ring.Write(std::string(700, 'h').data(), 700), 700);
    store("ij", 7, 2);
    ASSERT_EQ(ring.TakeStreamFrameInto(buffer, out, queued), 800);
    EXPECT_EQ(out.nTimestamp, 6u);
    // Counted after the taken frame is gone: only the head and two bytes of "ij" remain.
    EXPECT_EQ(queued, kHead + 2);
    ASSERT_EQ(ring.TakeStreamFrameInto(buffer, out, queued), 2);
    EXPECT_EQ(queued, 0);
}

TEST(Ring, FrameReads) {
    QBRQCCircleBuf ring(nullptr);
    ASSERT_TRUE(ring.Create(256));
    int len = -1;
    tag_stBRQ_StreamHead head{};
    // With no head to read the result is null, and len is set to 0 from its starting -1.
    EXPECT_EQ(ring.ReadOneFrame2(len, head), nullptr);
    EXPECT_EQ(len, 0);

    auto f = StreamFrame(40, 'p', 40);
    ring.Write(f.data(), static_cast<int>(f.size()));
    char* payload = ring.ReadOneFrame2(len, head);
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(len, 40);
    EXPECT_EQ(head.nTimestamp, 1234u);
    EXPECT_EQ(payload[0], 'p');
    delete[] payload;
    EXPECT_EQ(ring.GetStock(), 0u);

    // Announced payload not all stored, or empty, or absurd: null, head gone.
    struct Case {
        // The last two lengths are negative when read as a signed 32-bit number: 0xFFFFFFFF is -1.
        uint32_t stored;
        uint32_t announced;
    } cases[] = {{10, 20}, {0, 0}, {8, 0xFFFFFFFFu}, {8, 0x80000000u}};
    for (const auto& c : cases) {
        // The payload bytes of the previous case are still stored and would otherwise be read as
        // the next head.
        ring.Reset();
        auto g = StreamFrame(c.stored, 'q', c.announced);
        ring.Write(g.data(), static_cast<int>(g.size()));
        EXPECT_EQ(ring.ReadOneFrame3(len, *reinterpret_cast<tag_stBRQ_AVStreamHead*>(&head)), nullptr);
        EXPECT_EQ(len, 0);
        // Only the head has been consumed: for {10, 20} the ten payload bytes remain.
        EXPECT_EQ(ring.GetStock(), c.stored) << c.announced;
    }

    // The 20-byte head with its length at byte 12.
    ring.Reset();
    stBRQJQ_VIDEO_BUF_HEAD old{};
    old.magic = 0x00FF00FF;
    old.length = 3;
    ring.Write(&old, sizeof old);
    ring.Write(const_cast<char*>("abc"), 3);
    stBRQJQ_VIDEO_BUF_HEAD back{};
    payload = ring.ReadOneFrame1(len, back);
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(back.magic, 0x00FF00FFu);
    EXPECT_EQ(std::string(payload, 3), "abc");
    delete[] payload;
    ring.Write(&old, sizeof old);
    ring.Write(const_cast<char*>("xyz"), 3);
    // Reads the same layout as ReadOneFrame1 but hands back only the payload and its length.
    payload = ring.ReadOneFrame(len);
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(len, 3);
    delete[] payload;
}

// Four writers store records of their own, four readers take whole records;
// the small ring is full and empty over and over. Every record arrives once
// and intact.
TEST(RingConcurrency, WritersAndReadersSeeWholeRecords) {
    constexpr int kWriters = 4, kReaders = 4, kPerWriter = 3000, kRecord = 40;
    QBRQCCircleBuf ring(nullptr);
    // 293 bytes hold seven records with 13 to spare. As 293 and 40 share no factor, the point
    // where a record is split at the end of the storage keeps changing.
    ASSERT_TRUE(ring.Create(kRecord * 7 + 13));
    const auto deadline = std::chrono::steady_clock::now() + jqtest::Scaled(std::chrono::milliseconds(60000));
    std::atomic<int> taken{0};
    std::atomic<bool> broken{false}, late{false};
    std::vector<std::vector<std::atomic<int>>> seen(kWriters);
    // Atomics cannot be copied or moved, so each row is built at its full size and the vector is
    // moved in whole.
    for (auto& s : seen) s = std::vector<std::atomic<int>>(kPerWriter);

    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w) {
        // The writer number is captured by value, since the loop changes w while the threads run.
        threads.emplace_back([&, w] {
            for (int seq = 0; seq < kPerWriter; ++seq) {
                unsigned char rec[kRecord];
                // Byte 0 is the writer, bytes 1 to 4 the sequence number, and the rest a pattern
                // from both: writer 1, sequence 2 puts 31 + 14 + 5 = 50 in byte 5. A record mixed
                // from two writes breaks the pattern.
                rec[0] = static_cast<unsigned char>(w);
                std::memcpy(rec + 1, &seq, sizeof seq);
                for (int i = 5; i < kRecord; ++i) rec[i] = static_cast<unsigned char>(w * 31 + seq * 7 + i);
                while (ring.Write(rec, kRecord) == 0) {
                    if (std::chrono::steady_clock::now() > deadline) {
                        late = true;
                        return;
                    }
                    std::this_thread::yield();
                }
            }
        });
    }
    for (int r = 0; r < kReaders; ++r) {
        threads.emplace_back([&] {
            unsigned char rec[kRecord];
            // The shared count ends the loop, because an empty ring may only mean that the writers
            // are behind.
            while (taken.load() < kWriters * kPerWriter) {
                if (ring.Read(rec, kRecord) == 0) {
                    if (std::chrono::steady_clock::now() > deadline) {
                        late = true;
                        return;
                    }
                    std::this_thread::yield();
                    continue;
                }
                int seq = 0;
                std::memcpy(&seq, rec + 1, sizeof seq);
                const int w = rec[0];
                // Checked before w and seq are used as indexes into seen.
                bool ok = w < kWriters && seq >= 0 && seq < kPerWriter;
                for (int i = 5; ok && i < kRecord; ++i) ok = rec[i] == static_cast<unsigned char>(w * 31 + seq * 7 + i);
                if (!ok)
                    broken = true;
                else
                    seen[static_cast<size_t>(w)][static_cast<size_t>(seq)]++;
                // Damaged records count as well, otherwise the readers would wait for the
                // deadline.
                taken++;
            }
        });
    }
    for (auto& t : threads) t.join();
    // Comes first because a thread that gave up leaves counts short, which would look like lost
    // records.
    ASSERT_FALSE(late);
    EXPECT_FALSE(broken);
    for (size_t w = 0; w < kWriters; ++w)
        for (size_t s = 0; s < kPerWriter; ++s) ASSERT_EQ(seen[w][s].load(), 1) << w << "/" << s;
    EXPECT_EQ(ring.GetStock(), 0u);
}

// Two writers store whole frames of varying length; one reader peeks at the
// head and takes the frame. Frames never mix and each writer's order holds.
TEST(RingConcurrency, VariableFramesWithPeekAndTake) {
    constexpr int kWriters = 2, kFrames = 2000;
    QBRQCCircleBuf ring(nullptr);
    ASSERT_TRUE(ring.Create(1500));
    const auto deadline = std::chrono::steady_clock::now() + jqtest::Scaled(std::chrono::milliseconds(60000));
    std::atomic<bool> late{false};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            for (int seq = 0; seq < kFrames; ++seq) {
                // Lengths run from 1 to 300: sequence 10 of writer 1 gives 1 + 381 % 300 = 82.
                // Zero is left out because the reader below takes a null payload as a failure.
                const uint32_t length = static_cast<uint32_t>(1 + (seq * 37 + w * 11) % 300);
                auto f = StreamFrame(length, static_cast<char>('a' + w), length);
                tag_stBRQ_StreamHead head;
                std::memcpy(&head, f.data(), sizeof head);
                // The head fields are borrowed to carry the writer and its sequence number to the
                // reader.
                head.nCodec = static_cast<uint32_t>(w);
                head.nTimestamp = static_cast<uint32_t>(seq);
                std::memcpy(f.data(), &head, sizeof head);
                // Head and payload go in with one Write, so the other writer cannot get in between
                // them.
                while (ring.Write(f.data(), static_cast<int>(f.size())) == 0) {
                    if (std::chrono::steady_clock::now() > deadline) {
                        late = true;
                        return;
                    }
                    std::this_thread::yield();
                }
            }
        });
    }
    // The sequence number expected next from each writer; the two writers may interleave freely.
    int next[kWriters] = {0, 0};
    int received = 0;
    bool mixed = false;
    while (received < kWriters * kFrames && !late) {
        tag_stBRQ_StreamHead head{};
        // A visible head means that its whole frame is stored, since both came in one write.
        if (ring.ReadByPeer(&head, sizeof head) == 0) {
            if (std::chrono::steady_clock::now() > deadline) late = true;
            std::this_thread::yield();
            continue;
        }
        int len = 0;
        tag_stBRQ_StreamHead taken{};
        // This is the only reader, so the frame taken must be the one just peeked at.
        char* payload = ring.ReadOneFrame2(len, taken);
        ASSERT_NE(payload, nullptr);
        ASSERT_EQ(std::memcmp(&head, &taken, sizeof head), 0);
        const int w = static_cast<int>(taken.nCodec);
        ASSERT_TRUE(w >= 0 && w < kWriters);
        EXPECT_EQ(static_cast<int>(taken.nTimestamp), next[w]++);
        EXPECT_EQ(len, static_cast<int>(taken.nLen));
        // Each writer fills with its own letter, so a foreign byte shows that frames were mixed.
        for (int i = 0; i < len; ++i) mixed |= payload[i] != static_cast<char>('a' + w);
        delete[] payload;
        ++received;
    }
    for (auto& t : writers) t.join();
    ASSERT_FALSE(late);
    EXPECT_FALSE(mixed);
    EXPECT_EQ(received, kWriters * kFrames);
}
