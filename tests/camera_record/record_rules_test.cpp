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

}  // namespace
