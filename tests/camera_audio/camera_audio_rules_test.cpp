// Decisions of live sound and talk: sample rates per series, the talk codec table, the talk
// time stamp, what an answer to a talk request does, how a talk the link has ended ends, how
// captured blocks enter the talk ring, the pane's notice for a talk request and how a capture
// device is read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "brqaudiorules.h"
#include "brqpcmreader.h"
#include "jqaudio.h"
#include "jqp2p_api.h"
#include "qbrqccirclebuf.h"
#include "unpacedinput.h"

TEST(CameraAudioRules, SampleRateFollowsTheSeries) {
    const struct {
        int series;
        int rate;
    } cases[] = {{0x30, 16000}, {0x31, 16000}, {0x21, 8000}, {0x20, 8000}, {0x32, 8000},
                 {0xFF, 8000},  {0, 8000},     {1, 8000},    {0x10, 8000}, {-1, 8000}};
    for (const auto& c : cases) EXPECT_EQ(brq::SoundSampleRate(c.series), c.rate) << c.series;
}

TEST(CameraAudioRules, TalkCodecTable) {
    const struct {
        int audioCodec;
        int talkCodec;
        int kind;
        int block;
    } cases[] = {{JQP2P_CODEC_ADPCM, 0x100, JQAUDIO_ADPCM, 1024},
                 {JQP2P_CODEC_G726, 0x101, JQAUDIO_G726, 960},
                 {JQP2P_CODEC_G711, 0x102, JQAUDIO_G711A, 320},
                 {JQP2P_CODEC_AAC, 0x103, JQAUDIO_AAC, 1024},
                 {0, 0, 0, 0},
                 {JQP2P_CODEC_H264, 0, 0, 0},
                 {0x104, 0, 0, 0}};
    for (const auto& c : cases) {
        const brq::TalkCodec t = brq::TalkCodecOf(c.audioCodec);
        EXPECT_EQ(t.talkCodec, c.talkCodec) << c.audioCodec;
        EXPECT_EQ(t.encoderKind, c.kind) << c.audioCodec;
        EXPECT_EQ(t.blockBytes, c.block) << c.audioCodec;
    }
}

TEST(CameraAudioRules, TalkTimeStampWrapsAt32Bits) {
    const struct {
        int64_t sec;
        int64_t usec;
        uint64_t stamp;
    } cases[] = {{1700000000, 5000, 3487918085ull},  // (1 700 000 000 000 + 5) mod 2^32
                 {1700000000, 5999, 3487918085ull},  // whole milliseconds only
                 {0, 999, 0},
                 {4294967, 296000, 0},  // exactly 2^32 ms
                 {4294967, 295999, 4294967295ull}};
    for (const auto& c : cases) {
        const uint64_t s = brq::TalkTimeStamp(c.sec, c.usec);
        EXPECT_EQ(s, c.stamp) << c.sec << " " << c.usec;
        EXPECT_EQ(s >> 32, 0u);
    }
}

// A grant opens talk only while it is wanted; a refusal is the request status unless our talk runs
// on a granted channel, which only a stop ends; that refusal is set aside as the reason, should the
// link have ended the talk, and a later grant while talking clears it.
TEST(CameraAudioRules, AnswerToATalkRequest) {
    const struct {
        uint8_t result;
        bool wanted;
        bool talking;
        int status;
        bool keep;
        bool start;
        bool closeAgain;
        bool setAside;
        bool clearAside;
    } cases[] = {
        {0, true, false, brq::kTalkRequestOpened, true, true, false, false, false},
        {0, true, true, brq::kTalkRequestOpened, true, true, false, false, true},  // a second grant: 2 again
        {0, false, false, brq::kTalkRequestOpened, false, false, true, false, false},
        {1, true, false, brq::kTalkRequestBusy, true, false, false, false, false},
        {2, true, false, brq::kTalkRequestFailed, true, false, false, false, false},
        {3, true, false, 3, true, false, false, false, false},
        {255, true, false, 3, true, false, false, false, false},
        {1, false, false, brq::kTalkRequestBusy, true, false, false, false, false},
        {1, true, true, brq::kTalkRequestBusy, false, false, false, true, false},
        {2, true, true, brq::kTalkRequestFailed, false, false, false, true, false},
        {7, true, true, 3, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.result} << " wanted " << c.wanted << " talking " << c.talking);
        const brq::TalkAnswer a = brq::AnswerToTalkRequest(c.result, c.wanted, c.talking);
        EXPECT_EQ(a.requestStatus, c.status);
        EXPECT_EQ(a.keep, c.keep);
        EXPECT_EQ(a.start, c.start);
        EXPECT_EQ(a.closeAgain, c.closeAgain);
        EXPECT_EQ(a.setAside, c.setAside);
        EXPECT_EQ(a.clearAside, c.clearAside);
    }
}

// The link has ended a granted talk: the refusal set aside says why; without one the request
// status stays what it was.
TEST(CameraAudioRules, ATalkTheLinkEndedReportsTheRefusalSetAside) {
    const struct {
        int aside;
        int requestStatus;
        int reported;
    } cases[] = {{brq::kNoTalkRefusal, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {brq::kNoTalkRefusal, 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(brq::TalkLostInLink(c.aside, c.requestStatus), c.reported) << c.aside << " " << c.requestStatus;
}

// The notice of a pane for a talk request's outcome: a grant that runs, someone else talking, a
// granted talk this side could not run (with its reason), any other failure.
TEST(CameraAudioRules, TalkNoticeForEachOutcome) {
    using brq::TalkFailure;
    using brq::TalkNotice;
    const struct {
        int requestStatus;
        bool runs;
        TalkFailure failure;
        TalkNotice notice;
    } cases[] = {
        {0, true, TalkFailure::None, TalkNotice::Started},
        {1, true, TalkFailure::None, TalkNotice::None},  // a refused second start: the talk goes on
        {2, true, TalkFailure::None, TalkNotice::None},
        {1, false, TalkFailure::None, TalkNotice::Busy},
        {2, false, TalkFailure::None, TalkNotice::Failed},
        {3, false, TalkFailure::None, TalkNotice::Failed},
        {-1, false, TalkFailure::None, TalkNotice::Failed},
        {0, false, TalkFailure::None, TalkNotice::Failed},  // no ring or no worker
        {0, false, TalkFailure::NoMicrophone, TalkNotice::NoMicrophone},
        {0, false, TalkFailure::MicrophoneUnusable, TalkNotice::MicrophoneUnusable},
        {1, false, TalkFailure::NoMicrophone, TalkNotice::Busy},  // a later answer says more
        {0, true, TalkFailure::NoMicrophone, TalkNotice::Started},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.requestStatus << " runs " << c.runs << " failure "
                                        << static_cast<int>(c.failure));
        EXPECT_EQ(brq::TalkNoticeFor(c.requestStatus, c.runs, c.failure), c.notice);
    }
}

// A capture device is read in pieces of at most 4096 bytes and at most 64 KiB a pass, whatever it
// offers; the rest waits in the device for its next pass. A receiver that stops the input ends the
// pass at once.
TEST(CameraAudioRules, ACaptureDeviceIsReadInBoundedPieces) {
    const int64_t pass = BRQPcmReader::kPassBytes;
    const struct {
        int64_t offered;
        int64_t firstPass;
    } cases[] = {{0, 0},
                 {1, 1},
                 {320, 320},
                 {4096, 4096},
                 {4097, 4097},
                 {65535, 65535},
                 {65536, pass},
                 {65537, pass},
                 {1 << 20, pass},
                 {int64_t{2147467520}, pass},
                 {int64_t{1} << 40, pass}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered);
        audiotest::UnpacedDevice device(c.offered);
        BRQPcmReader reader;
        std::vector<int64_t> pieces;
        EXPECT_EQ(reader.Pass(device,
                              [&](const char* data, int64_t len) {
                                  EXPECT_NE(data, nullptr);
                                  pieces.push_back(len);
                                  return true;
                              }),
                  c.firstPass);
        EXPECT_EQ(device.taken, c.firstPass);
        EXPECT_LE(device.largestRead, BRQPcmReader::kPieceBytes);
        int64_t sum = 0;
        for (int64_t n : pieces) {
            EXPECT_GT(n, 0);
            EXPECT_LE(n, BRQPcmReader::kPieceBytes);
            sum += n;
        }
        EXPECT_EQ(sum, c.firstPass);
        // The next pass goes on where this one stopped.
        const int64_t second = reader.Pass(device, [](const char*, int64_t) { return true; });
        EXPECT_EQ(second, std::min(pass, c.offered - c.firstPass));
    }

    audiotest::UnpacedDevice device(int64_t{1} << 40);
    BRQPcmReader reader;
    int pieces = 0;
    EXPECT_EQ(reader.Pass(device,
                          [&](const char*, int64_t) {
                              ++pieces;
                              return false;
                          }),
              BRQPcmReader::kPieceBytes);
    EXPECT_EQ(pieces, 1);
}

TEST(CameraAudioRules, FeedStoresOnlyGrantedBlocksAndEmptiesAFullRing) {
    QBRQCCircleBuf ring;
    ASSERT_TRUE(ring.Create(brq::kSoundRingBytes));
    std::vector<char> block(1024, 'b');

    // Not granted (never answered, busy, error, other) or no ring: dropped.
    for (int status : {-1, 1, 2, 3})
        EXPECT_EQ(brq::FeedTalkRing(&ring, status, block.data(), 1024), brq::TalkFeed::Dropped) << status;
    EXPECT_EQ(brq::FeedTalkRing(nullptr, 0, block.data(), 1024), brq::TalkFeed::Dropped);
    EXPECT_EQ(brq::FeedTalkRing(&ring, 0, nullptr, 1024), brq::TalkFeed::Dropped);
    EXPECT_EQ(brq::FeedTalkRing(&ring, 0, block.data(), 0), brq::TalkFeed::Dropped);
    EXPECT_EQ(brq::FeedTalkRing(&ring, 0, block.data(), int64_t{std::numeric_limits<int>::max()} + 1),
              brq::TalkFeed::Dropped);
    EXPECT_EQ(ring.GetStock(), 0u);

    EXPECT_EQ(brq::FeedTalkRing(&ring, 0, block.data(), 1024), brq::TalkFeed::Written);
    EXPECT_EQ(ring.GetStock(), 1024u);

    // 1 048 000 bytes stored: a 1024-byte block does not fit; the backlog goes, the block stays.
    ring.Reset();
    std::vector<char> backlog(1048000, 'o');
    ASSERT_EQ(ring.Write(backlog.data(), 1048000), 1048000);
    std::vector<char> fresh(1024);
    for (size_t i = 0; i < fresh.size(); ++i) fresh[i] = static_cast<char>(i);
    EXPECT_EQ(brq::FeedTalkRing(&ring, 0, fresh.data(), 1024), brq::TalkFeed::WrittenAfterReset);
    ASSERT_EQ(ring.GetStock(), 1024u);
    std::vector<char> back(1024);
    ASSERT_EQ(ring.Read(back.data(), 1024), 1024);
    EXPECT_EQ(back, fresh);

    // Larger than the whole ring: lost, and the ring is left empty.
    std::vector<char> huge(static_cast<size_t>(brq::kSoundRingBytes) + 1, 'h');
    ASSERT_EQ(ring.Write(block.data(), 1024), 1024);
    EXPECT_EQ(brq::FeedTalkRing(&ring, 0, huge.data(), static_cast<int64_t>(huge.size())), brq::TalkFeed::Lost);
    EXPECT_EQ(ring.GetStock(), 0u);
}
