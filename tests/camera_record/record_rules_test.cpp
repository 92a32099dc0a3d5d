// The recording's plain decisions and its frame queue, without a camera, a thread or a file.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "brqrecordqueue.h"
#include "brqrecordrules.h"
#include "jqp2p_api.h"

namespace {

using brq::MediaFailure;
using brq::RecordWrite;

std::string Nals(std::initializer_list<int> types) {
    std::string s;
    for (int t : types) {
        s += std::string("\0\0\0\1", 4);
        s += static_cast<char>(0x60 | t);
        s += "payload";
    }
    return s;
}

TEST(RecordRules, AnAccessUnitIsKeyOnlyWithAnIdrSlice) {
    struct Case {
        std::string bytes;
        bool idr;
    };
    const std::vector<Case> cases = {
        {Nals({7, 8, 5}), true},
        {Nals({5}), true},
        {Nals({9, 1}), false},
        {Nals({7, 8, 1}), false},  // headers in front of a predicted picture
        {std::string("\0\0\1\x65", 4), true},
        {std::string("\0\0\1", 3), false},  // a start code with no header after it
        {std::string("\x65\x65\x65", 3), false},
        {std::string(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(brq::H264AccessUnitHasIdr(c.bytes.data(), c.bytes.size()), c.idr);
    EXPECT_FALSE(brq::H264AccessUnitHasIdr(nullptr, 10));
}

TEST(RecordRules, TheKindComesFromTheFrame) {
    EXPECT_EQ(brq::RecordKindOfCodec(JQP2P_CODEC_H264), 1);
    EXPECT_EQ(brq::RecordKindOfCodec(JQP2P_CODEC_MJPEG), 0);
    EXPECT_EQ(brq::RecordKindOfCodec(JQP2P_CODEC_G711), -1);
    EXPECT_EQ(brq::RecordKindOfCodec(0), -1);
}

TEST(RecordRules, RecorderResults) {
    struct Case {
        int result;
        bool started;
        bool h264;
        RecordWrite expected;
    };
    const std::vector<Case> cases = {
        {0, false, true, RecordWrite::Written},
        {-1, false, true, RecordWrite::Skipped},  // no SPS/PPS yet
        {-2, false, true, RecordWrite::Failed},   // the file cannot be opened
        {-3, false, true, RecordWrite::Skipped},  // header tried again
        {-1, false, false, RecordWrite::Failed},  // MJPEG: the file cannot be opened
        {-2, false, false, RecordWrite::Skipped},
        {-ENOSPC, true, true, RecordWrite::Failed},
        {-EIO, true, false, RecordWrite::Failed},
        {-EINVAL, true, true, RecordWrite::Skipped},  // a packet the muxer refuses is only lost
        {-1, true, true, RecordWrite::Skipped},       // the recorder's own "no frame"
        {-ENOSPC, false, true, RecordWrite::Failed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(brq::ClassifyRecordWrite(c.result, c.started, c.h264), c.expected)
            << c.result << " " << c.started << " " << c.h264;
}

TEST(RecordRules, FailureReasons) {
    EXPECT_EQ(brq::MediaFailureFromErrno(ENOENT), MediaFailure::FolderMissing);
    EXPECT_EQ(brq::MediaFailureFromErrno(ENOTDIR), MediaFailure::FolderMissing);
    EXPECT_EQ(brq::MediaFailureFromErrno(EACCES), MediaFailure::FolderNotWritable);
    EXPECT_EQ(brq::MediaFailureFromErrno(EROFS), MediaFailure::FolderNotWritable);
    EXPECT_EQ(brq::MediaFailureFromErrno(ENOSPC), MediaFailure::DiskFull);
    EXPECT_EQ(brq::MediaFailureFromErrno(EDQUOT), MediaFailure::DiskFull);
    EXPECT_EQ(brq::MediaFailureFromErrno(EIO), MediaFailure::WriteFailed);
    EXPECT_EQ(brq::MediaFailureOfWriteResult(-ENOSPC), MediaFailure::DiskFull);
    EXPECT_EQ(brq::MediaFailureOfWriteResult(-100000), MediaFailure::WriteFailed);
    EXPECT_EQ(brq::ProbeMediaFolder(QString()), MediaFailure::FolderMissing);
    EXPECT_EQ(brq::ProbeMediaFolder(QStringLiteral("/no/such/folder/here")), MediaFailure::FolderMissing);
    EXPECT_EQ(brq::ProbeMediaFolder(QStringLiteral("/proc/self/status")), MediaFailure::FolderMissing);
}

TEST(RecordRules, SegmentsChangeAtAKeyFrameOnceFull) {
    struct Case {
        int64_t elapsed;
        bool h264;
        bool key;
        bool due;
    };
    const std::vector<Case> cases = {
        {1000, true, true, false},  {1001, true, true, true},    {1001, true, false, false},
        {1001, false, false, true}, {11000, true, false, false}, {11001, true, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(brq::RecordRotationDue(c.elapsed, 1000, c.h264, c.key), c.due) << c.elapsed << " " << c.key;
}

brq::RecordFrame Frame(std::size_t bytes, bool key) {
    brq::RecordFrame f;
    f.payload.assign(bytes, 'x');
    f.key = key;
    return f;
}

TEST(RecordQueue, KeepsOrderAndEndsAfterTheLastFrame) {
    brq::RecordQueue q;
    brq::RecordFrame out;
    EXPECT_EQ(q.Add(Frame(10, true)), brq::RecordQueue::Push::Closed);
    q.Open();
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(q.Add(Frame(i, i == 1)), brq::RecordQueue::Push::Queued);
    EXPECT_EQ(q.Take(out, 0), brq::RecordQueue::Pop::Frame);
    EXPECT_EQ(out.payload.size(), 1u);
    q.Close();
    EXPECT_EQ(q.Add(Frame(4, true)), brq::RecordQueue::Push::Closed);
    // What came before the close still comes out, then the end.
    EXPECT_EQ(q.Take(out, 0), brq::RecordQueue::Pop::Frame);
    EXPECT_EQ(out.payload.size(), 2u);
    EXPECT_EQ(q.Take(out, 0), brq::RecordQueue::Pop::Frame);
    EXPECT_EQ(out.payload.size(), 3u);
    EXPECT_EQ(q.Take(out, 0), brq::RecordQueue::Pop::Ended);
    // A new recording starts empty.
    q.Open();
    EXPECT_EQ(q.Take(out, 0), brq::RecordQueue::Pop::Timeout);
}

TEST(RecordQueue, AFullQueueSkipsToTheNextKeyFrame) {
    brq::RecordQueue q(100, 3);
    q.Open();
    EXPECT_EQ(q.Add(Frame(60, true)), brq::RecordQueue::Push::Queued);
    EXPECT_EQ(q.Add(Frame(30, false)), brq::RecordQueue::Push::Queued);
    EXPECT_EQ(q.Add(Frame(20, false)), brq::RecordQueue::Push::Dropped);  // 110 bytes
    brq::RecordFrame out;
    ASSERT_EQ(q.Take(out, 0), brq::RecordQueue::Pop::Frame);
    // Room again, but a predicted frame after a gap cannot be decoded: dropped until a key frame.
    EXPECT_EQ(q.Add(Frame(10, false)), brq::RecordQueue::Push::Dropped);
    EXPECT_EQ(q.Add(Frame(10, true)), brq::RecordQueue::Push::Queued);
    EXPECT_EQ(q.Add(Frame(10, false)), brq::RecordQueue::Push::Queued);
    EXPECT_EQ(q.Add(Frame(1, true)), brq::RecordQueue::Push::Dropped);  // three frames wait
    EXPECT_EQ(q.Add(Frame(101, true)), brq::RecordQueue::Push::Dropped);
    EXPECT_EQ(q.Dropped(), 4u);
}

// A frame as the link's thread makes it: copied into a spare buffer when the queue has one.
brq::RecordFrame Filled(brq::RecordQueue& q, std::size_t bytes, bool key, char fill) {
    brq::RecordFrame f;
    f.payload = q.TakeSpare(bytes);
    f.payload.assign(bytes, fill);
    f.key = key;
    return f;
}

// The writer's frame gives its buffer back with the writer's next Take, and the link's thread
// copies the next frame into that very buffer: a recording's frames travel in a few buffers, not
// in a new block each. However far the writer fell behind, few are kept; they go with the end.
TEST(RecordQueue, FramesTravelInTheBuffersTheWriterGivesBack) {
    using Push = brq::RecordQueue::Push;
    using Pop = brq::RecordQueue::Pop;
    brq::RecordQueue q;
    q.Open();
    brq::RecordFrame out;
    ASSERT_EQ(q.Add(Filled(q, 300000, true, 'a')), Push::Queued);
    ASSERT_EQ(q.Take(out, 0), Pop::Frame);
    const char* written = out.payload.data();
    EXPECT_EQ(q.Take(out, 0), Pop::Timeout);
    EXPECT_TRUE(out.payload.empty());
    EXPECT_EQ(q.Spares(), 1u);
    ASSERT_EQ(q.Add(Filled(q, 200000, false, 'b')), Push::Queued);
    EXPECT_EQ(q.Spares(), 0u);
    ASSERT_EQ(q.Take(out, 0), Pop::Frame);
    EXPECT_EQ(static_cast<const char*>(out.payload.data()), written);
    EXPECT_EQ(out.payload, std::vector<char>(200000, 'b'));

    // Ten frames behind, then drained: each buffer the writer is done with is kept up to the bound.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(q.Add(Filled(q, 150000, i == 0, char('c' + i))), Push::Queued);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(q.Take(out, 0), Pop::Frame);
        EXPECT_EQ(out.payload, std::vector<char>(150000, char('c' + i)));
    }
    EXPECT_EQ(q.Take(out, 0), Pop::Timeout);
    EXPECT_EQ(q.Spares(), brq::RecordQueue::kMaxSpares);
    // A frame dropped for lack of room leaves its buffer too.
    brq::RecordQueue small(1000);
    small.Open();
    EXPECT_EQ(small.Add(Filled(small, 2000, true, 'd')), Push::Dropped);
    EXPECT_EQ(small.Spares(), 1u);

    // The end lets every spare go, and keeps no buffer handed back afterwards.
    ASSERT_EQ(q.Add(Filled(q, 1000, true, 'e')), Push::Queued);
    q.Close();
    EXPECT_EQ(q.Spares(), 0u);
    ASSERT_EQ(q.Take(out, 0), Pop::Frame);
    EXPECT_EQ(q.Take(out, 0), Pop::Ended);
    EXPECT_EQ(q.Spares(), 0u);
    EXPECT_EQ(q.TakeSpare(10).capacity(), 0u);
}

// The least spare with room for the frame is taken, so that the large ones stay for key frames;
// with none large enough, the largest (the least to grow).
TEST(RecordQueue, TheLeastSpareWithRoomForTheFrameIsTaken) {
    brq::RecordQueue q;
    q.Open();
    brq::RecordFrame out;
    for (std::size_t bytes : {5000u, 300000u, 1000u})
        ASSERT_EQ(q.Add(Filled(q, bytes, true, 'x')), brq::RecordQueue::Push::Queued);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(q.Take(out, 0), brq::RecordQueue::Pop::Frame);
    ASSERT_EQ(q.Take(out, 0), brq::RecordQueue::Pop::Timeout);
    ASSERT_EQ(q.Spares(), 3u);
    const std::vector<char> least = q.TakeSpare(900);
    EXPECT_GE(least.capacity(), 1000u);
    EXPECT_LT(least.capacity(), 5000u);
    EXPECT_TRUE(least.empty());
    const std::vector<char> largest = q.TakeSpare(400000);
    EXPECT_GE(largest.capacity(), 300000u);
    EXPECT_GE(q.TakeSpare(10).capacity(), 5000u);
    EXPECT_EQ(q.TakeSpare(10).capacity(), 0u);
}

}  // namespace
