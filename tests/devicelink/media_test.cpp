// Media heads to stream heads, talk framing, the ring and the DH packets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camproto.h"
#include "jq_ccirclebuf.h"
#include "jq_cdhpacket.h"
#include "jq_cmediaframe.h"
#include "jq_ctalkframer.h"
#include "test_util.h"

namespace {

// Calls the media, talk, ring and DH classes directly, with no network, and compares results with
// exact bytes and numbers. Camera heads built by Av pass through JQ_CMediaFrame, and HeadBytes
// shows the resulting stream head as bytes. The talk tests push sound through a started
// JQ_CTalkFramer into a JQ_CCircleBuf and take the frames out again with Drain. Several tests
// carry one object or buffer from step to step, so their lines depend on the order they stand in.
// L, M1 and X3 stand for the three product kinds, whose rules differ.
const uint16_t M1 = 0x4D01, X3 = 0x5803, L = JQP2P_PRODUCT_L;
// Far from the device times used in the cases, so a timestamp shows which clock it came from:
// 987654 is 0x0F1206 and appears as 06 12 0F 00 in the expected bytes.
const uint32_t kTick = 987654;

// Compares the head in its written form rather than field by field, so a wrong offset, byte order
// or padding byte fails too.
std::vector<uint8_t> HeadBytes(const BRQ_STREAM_HEAD& h) {
    std::vector<uint8_t> b(24);
    JQ_CMediaFrame::PutStreamHead(b.data(), h);
    return b;
}

// Gives the fields that VideoHead takes no argument for values that are easy to spot in the
// output: the device value comes out as 44 33 22 11 and the device bytes as 7, 8. The sound tests
// use it as well, with the codec byte passed as type.
JQ_AV_HEAD Av(uint8_t type, uint32_t sec, uint16_t ms, uint8_t source, uint32_t len) {
    JQ_AV_HEAD h = camproto::VideoHead(type, sec, ms, source);
    h.nLen = len;
    h.nDevice = 0x11223344;
    h.byDevice[0] = 7;
    h.byDevice[1] = 8;
    return h;
}

TEST(MediaFrame, VideoStreamHeadsExact) {
    // The expected bytes hold the codec at 0, frame type at 4, source at 5, length at 8, timestamp
    // at 12, device bytes at 16 and device value at 20. In the L case 10 s and 250 ms give 10 *
    // 1000 + 250 = 10250, which is 0x280A, stored as 0A 28.
    const struct {
        const char* name;
        uint16_t product;
        JQ_AV_HEAD in;
        std::vector<uint8_t> want;
    } cases[] = {
        {"L: seconds and ms, source 0, no device value", L, Av(3, 10, 250, 1, 100), {1,   0, 0, 0, 0,    0,    0, 0,
                                                                                     100, 0, 0, 0, 0x0A, 0x28, 0, 0,
                                                                                     7,   8, 0, 0, 0,    0,    0, 0}},
        {"M: ms 0 keeps the device time", M1, Av(0, 123456, 0, 0, 100), {2,   0, 0, 0, 0,    0,    0,    0,
                                                                         100, 0, 0, 0, 0x40, 0xE2, 0x01, 0,
                                                                         7,   8, 0, 0, 0x44, 0x33, 0x22, 0x11}},
        {"M: ms set takes the local tick", M1, Av(1, 123456, 5, 0, 100), {2,   0, 0, 0, 1,    0,    0,    0,
                                                                          100, 0, 0, 0, 0x06, 0x12, 0x0F, 0,
                                                                          7,   8, 0, 0, 0x44, 0x33, 0x22, 0x11}},
        {"X: playback source passed on", X3, Av(0, 5, 0, 1, 2), {2, 0, 0, 0, 0, 1, 0, 0, 2,    0,    0,    0,
                                                                 5, 0, 0, 0, 7, 8, 0, 0, 0x44, 0x33, 0x22, 0x11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BRQ_STREAM_HEAD out;
        ASSERT_EQ(JQ_CMediaFrame::VideoHead(c.in, c.product, kTick, out), JQ_CMediaFrame::kReadPayload);
        // Starts undecided for each case, because a codec settled by one case would make
        // VideoCodec refuse the other kind in the next.
        int state = JQ_CMediaFrame::kCodecUndecided;
        // Has to run before the bytes are compared, since this call writes the codec and frame
        // type into the head.
        ASSERT_TRUE(JQ_CMediaFrame::VideoCodec(state, c.in.byType, out));
        EXPECT_EQ(HeadBytes(out), c.want);
    }
}

TEST(MediaFrame, EmptyPlaybackFrames) {
    BRQ_STREAM_HEAD out;
    // With no payload to read, the head is delivered by itself, and its codec and frame type are
    // already set without a call to VideoCodec. The time stays at the device's 77 although ms is
    // 3; a live frame from M with ms set would carry kTick.
    EXPECT_EQ(JQ_CMediaFrame::VideoHead(Av(1, 77, 3, 1, 0), M1, kTick, out), JQ_CMediaFrame::kDeliverHead);
    EXPECT_EQ(HeadBytes(out), (std::vector<uint8_t>{2,  0, 0, 0, 1, 1, 0, 0, 0,    0,    0,    0,
                                                    77, 0, 0, 0, 7, 8, 0, 0, 0x44, 0x33, 0x22, 0x11}));
    // Type 3 gives codec 1 and frame type 0 here too, so the raw type 3 does not reach the
    // receiver as a frame type.
    EXPECT_EQ(JQ_CMediaFrame::VideoHead(Av(3, 77, 3, 1, 0), X3, kTick, out), JQ_CMediaFrame::kDeliverHead);
    EXPECT_EQ(out.nCodec, 1u);
    EXPECT_EQ(out.byFrameType, 0);
    // Empty frames outside M or X playback are passed over, and reading goes on with the next
    // head.
    EXPECT_EQ(JQ_CMediaFrame::VideoHead(Av(1, 77, 3, 0, 0), M1, kTick, out), JQ_CMediaFrame::kNext) << "live";
    EXPECT_EQ(JQ_CMediaFrame::VideoHead(Av(1, 77, 3, 1, 0), L, kTick, out), JQ_CMediaFrame::kNext) << "product L";
}

TEST(MediaFrame, LengthsBeyondTheLimitsBreakTheStream) {
    BRQ_STREAM_HEAD out;
    // Both limits are inclusive: 0x60000 bytes (393216) of video and 2048 of sound still pass, and
    // one byte more ends the stream instead of skipping the frame.
    EXPECT_EQ(JQ_CMediaFrame::VideoHead(Av(0, 1, 0, 0, 0x60000), M1, 0, out), JQ_CMediaFrame::kReadPayload);
    EXPECT_EQ(JQ_CMediaFrame::VideoHead(Av(0, 1, 0, 0, 0x60001), M1, 0, out), JQ_CMediaFrame::kBrokenStream);
    EXPECT_EQ(JQ_CMediaFrame::AudioHead(Av(10, 1, 0, 0, 2048), M1, out), JQ_CMediaFrame::kReadPayload);
    EXPECT_EQ(JQ_CMediaFrame::AudioHead(Av(10, 1, 0, 0, 2049), M1, out), JQ_CMediaFrame::kBrokenStream);
    // An empty sound frame is no error; it is skipped.
    EXPECT_EQ(JQ_CMediaFrame::AudioHead(Av(10, 1, 0, 0, 0), M1, out), JQ_CMediaFrame::kNext);
}

// The first head of a session sets the magic of its channel's stream; a head
// read out of place (after a wrong length) comes with another.
TEST(MediaFrame, HeadsOfOneStreamShareTheFirstOnesMagic) {
    struct Case {
        std::vector<uint32_t> magics;
        size_t firstStranger;  // index of the first head that does not belong; size(): none
    } cases[] = {
        {{0, 0, 0}, 3},           {{0xA815AA55u, 0xA815AA55u}, 2}, {{0xA815AA55u, 0xA815AA55u, 0x01000000u}, 2},
        {{0, 0xD9FF0000u, 0}, 1}, {{0x12345678u, 0x12345678u}, 2},  // whatever a camera sends, as long as it keeps to it
    };
    for (const auto& c : cases) {
        // Holds the magic of the first head, so each case needs a new one. Zero counts as a magic
        // like any other: in {0, 0xD9FF0000, 0} the first head settles on 0 and the second is
        // refused, which gives index 1.
        JQ_CMediaFrame::Framing framing;
        size_t i = 0;
        for (; i < c.magics.size(); ++i) {
            JQ_AV_HEAD h{};
            h.nMagic = c.magics[i];
            // Leaves i at the refused head; if none is refused, i ends at the size, which is how
            // the table writes "none".
            if (!JQ_CMediaFrame::SameStream(framing, h)) break;
        }
        EXPECT_EQ(i, c.firstStranger) << c.magics.size();
    }
}

// The first known type settles the codec for as long as the state lives: 3 means MJPEG, 0 or 1
// means H.264. After that, types of the other codec return false and leave the decision as it was.
TEST(MediaFrame, CodecDecision) {
    BRQ_STREAM_HEAD h{};
    int state = JQ_CMediaFrame::kCodecUndecided;
    EXPECT_FALSE(JQ_CMediaFrame::VideoCodec(state, 2, h));
    EXPECT_EQ(state, JQ_CMediaFrame::kCodecUndecided) << "an unknown type decides nothing";
    EXPECT_TRUE(JQ_CMediaFrame::VideoCodec(state, 3, h));
    EXPECT_EQ(state, JQ_CMediaFrame::kCodecMjpeg);
    EXPECT_FALSE(JQ_CMediaFrame::VideoCodec(state, 0, h));
    EXPECT_FALSE(JQ_CMediaFrame::VideoCodec(state, 1, h));
    // Refused frames in between do no harm to the decision; matching frames still pass.
    EXPECT_TRUE(JQ_CMediaFrame::VideoCodec(state, 3, h));
    EXPECT_EQ(h.nCodec, 1u);
    EXPECT_EQ(h.byFrameType, 0);

    // Going back to undecided lets the same variable settle on the other codec.
    state = JQ_CMediaFrame::kCodecUndecided;
    EXPECT_TRUE(JQ_CMediaFrame::VideoCodec(state, 0, h));
    EXPECT_EQ(state, JQ_CMediaFrame::kCodecH264);
    EXPECT_FALSE(JQ_CMediaFrame::VideoCodec(state, 3, h));
    EXPECT_TRUE(JQ_CMediaFrame::VideoCodec(state, 1, h));
    // For H.264 the type itself becomes the frame type, so 1 stays 1, while MJPEG reports 0.
    EXPECT_EQ(h.nCodec, 2u);
    EXPECT_EQ(h.byFrameType, 1);
}

TEST(MediaFrame, SoundStreamHeads) {
    const struct {
        // Codec byte 9 is not known and maps to codec 0, yet AudioHead still asks for the payload
        // to be read.
        uint8_t codecByte;
        uint32_t codec;
    } codecs[] = {{6, 0x100}, {10, 0x101}, {11, 0x102}, {12, 0x103}, {9, 0}};
    for (const auto& c : codecs) {
        BRQ_STREAM_HEAD out;
        JQ_AV_HEAD in = Av(c.codecByte, 10, 250, 0, 320);
        ASSERT_EQ(JQ_CMediaFrame::AudioHead(in, M1, out), JQ_CMediaFrame::kReadPayload);
        EXPECT_EQ(out.nCodec, c.codec);
    }
    BRQ_STREAM_HEAD out;
    JQ_AV_HEAD in = Av(11, 10, 250, 0, 320);
    // Set explicitly because the case is about 0 being replaced by 2; the parameter travels in the
    // frame type field, byte 4 of the result.
    in.byAudioParam = 0;
    JQ_CMediaFrame::AudioHead(in, M1, out);
    EXPECT_EQ(HeadBytes(out), (std::vector<uint8_t>{2,    1,    0, 0, 2, 0, 0, 0, 0x40, 1,    0,    0,
                                                    0x0A, 0x28, 0, 0, 0, 0, 0, 0, 0x44, 0x33, 0x22, 0x11}))
        << "M, ms set: seconds*1000+ms; parameter 0 reads as 2; no device bytes";
    // A parameter other than 0 goes through unchanged. With ms at 0, X passes nSec on as it is
    // (4242), whereas L still multiplies by 1000 (4242000).
    in.byAudioParam = 5;
    in.nMilliSec = 0;
    in.nSec = 4242;
    JQ_CMediaFrame::AudioHead(in, X3, out);
    EXPECT_EQ(out.nTimestamp, 4242u);
    EXPECT_EQ(out.byFrameType, 5);
    JQ_CMediaFrame::AudioHead(in, L, out);
    EXPECT_EQ(out.nTimestamp, 4242000u);

    // Here out is still the live head from the L call above, with source 0, so the flag alone
    // decides; once the source is 1 the flag no longer matters.
    EXPECT_FALSE(JQ_CMediaFrame::AudioDeliver(out, false)) << "live sound waits for its start";
    EXPECT_TRUE(JQ_CMediaFrame::AudioDeliver(out, true));
    out.bySource = 1;
    EXPECT_TRUE(JQ_CMediaFrame::AudioDeliver(out, false)) << "playback sound always";
}

TEST(MediaFrame, AlarmsAndWholeFrames) {
    int type = 0;
    const uint8_t two[4] = {2, 0, 0, 0};
    EXPECT_TRUE(JQ_CMediaFrame::AlarmEvent(two, 4, type));
    EXPECT_EQ(type, 2);
    // Begins with the same four bytes as the accepted alarm, so only the length can cause the
    // refusal.
    const uint8_t eight[8] = {2, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(JQ_CMediaFrame::AlarmEvent(eight, 8, type));

    std::vector<uint8_t> f = camproto::AvFrame(camproto::VideoHead(0, 1, 0), "abcd", 4);
    JQ_AV_HEAD h;
    const uint8_t* payload = nullptr;
    // The frame is a 32-byte head and 4 bytes of payload. One byte less cuts the payload short of
    // the head's length, and 31 bytes do not even hold the head.
    ASSERT_TRUE(JQ_CMediaFrame::SplitFrame(f.data(), f.size(), h, payload));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(payload), 4), "abcd");
    EXPECT_FALSE(JQ_CMediaFrame::SplitFrame(f.data(), f.size() - 1, h, payload)) << "head longer than received";
    EXPECT_FALSE(JQ_CMediaFrame::SplitFrame(f.data(), 31, h, payload));
}

// Stops at the first result other than 1, so an empty ring (0) and a broken entry (-1) end it
// alike. It also empties the ring, which the later stock checks count on.
std::vector<std::vector<uint8_t>> Drain(JQ_CCircleBuf& ring) {
    std::vector<std::vector<uint8_t>> frames;
    std::vector<uint8_t> f;
    while (JQ_CTalkFramer::TakeFrame(ring, f) == 1) frames.push_back(f);
    return frames;
}

TEST(TalkFramer, MSeriesG711MakesFramesOfThreeBlocks) {
    JQ_CCircleBuf ring;
    ring.Create(1 << 20);
    JQ_CTalkFramer t;
    // Before Start the call is refused whatever the data is, so the size of 1 is never the reason
    // reported.
    EXPECT_EQ(t.TalkAudioData("x", 1, 0, M1, 0, ring), JQ_CTalkFramer::kNotStarted);
    t.Start();
    std::vector<char> block(160);
    for (int call = 0; call < 5; ++call) {
        // A letter for each call makes the order of blocks inside a frame readable: a, b and c at
        // offsets 32, 192 and 352.
        std::fill(block.begin(), block.end(), static_cast<char>('a' + call));
        EXPECT_EQ(t.TalkAudioData(block.data(), 160, 12345u + static_cast<unsigned>(call), M1, 0, ring), 1);
        // Two blocks wait inside the framer and the third completes a frame of 32 + 3 * 160 = 512
        // bytes. Calls four and five only wait again, so the stock stays at 512.
        EXPECT_EQ(ring.GetStock(), call >= 2 ? 512 : 0) << "after call " << call;
    }
    auto frames = Drain(ring);
    ASSERT_EQ(frames.size(), 1u);
    const auto& f = frames[0];
    ASSERT_EQ(f.size(), 512u);
    const JQ_AV_HEAD h = JQ_CMediaFrame::GetAvHead(f.data());
    EXPECT_EQ(h.nMagic, 0xA815AA55u);
    EXPECT_EQ(h.byType, 11);
    EXPECT_EQ(h.byFlag, 1);
    // The first call's 12345 splits into 12 s and 345 ms; the times of the second and third call
    // are not used.
    EXPECT_EQ(h.nSec, 12u) << "time of the call that started the frame";
    EXPECT_EQ(h.nMilliSec, 345);
    EXPECT_EQ(h.nDevice, 0u);
    EXPECT_EQ(h.nLen, 480u);
    EXPECT_EQ(f[32], 'a');
    EXPECT_EQ(f[32 + 160], 'b');
    EXPECT_EQ(f[32 + 320], 'c');

    // the two waiting blocks and one more make the next frame
    EXPECT_EQ(t.TalkAudioData(block.data(), 160, 99999, M1, 0, ring), 1);
    frames = Drain(ring);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][32], 'd');
    EXPECT_EQ(JQ_CMediaFrame::GetAvHead(frames[0].data()).nSec, 12u);
    // This frame began with call 3, the block of 'd', whose time was 12345 + 3 = 12348. The 99999
    // of the call that completed it has no effect.
    EXPECT_EQ(JQ_CMediaFrame::GetAvHead(frames[0].data()).nMilliSec, 348);

    // Sizes must be whole blocks, and 100 is not a multiple of 160.
    EXPECT_EQ(t.TalkAudioData(block.data(), 100, 0, M1, 0, ring), JQ_CTalkFramer::kBadSize);
    const std::vector<char> three(480, 'e');
    EXPECT_EQ(t.TalkAudioData(three.data(), 480, 0, M1, 0, ring), 1) << "several blocks per call";
    EXPECT_EQ(Drain(ring).size(), 1u);
}

TEST(TalkFramer, PerProduct) {
    JQ_CCircleBuf ring;
    ring.Create(1 << 20);
    JQ_CTalkFramer t;
    t.Start();
    std::vector<char> data(1025, 'z');
    // The upper limit of 1024 bytes per call is checked here one byte above it, and a size of 0 is
    // refused with a different code.
    EXPECT_EQ(t.TalkAudioData(data.data(), 1025, 0, X3, 2, ring), JQ_CTalkFramer::kTooLong);
    EXPECT_EQ(t.TalkAudioData(data.data(), 0, 0, X3, 2, ring), JQ_CTalkFramer::kBadSize);

    // M series G.726: 40-byte blocks, three per 152-byte frame
    EXPECT_EQ(t.TalkAudioData(data.data(), 120, 0, M1, 1, ring), 1);
    auto frames = Drain(ring);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].size(), 152u);
    // The codec byte differs by format and product: 10 here, 11 for G.711 on M, 12 for AAC on X, 8
    // on L.
    EXPECT_EQ(frames[0][4], 10);
    EXPECT_EQ(t.TalkAudioData(data.data(), 30, 0, M1, 1, ring), JQ_CTalkFramer::kBadSize);
    // The call still returns 1, so a caller cannot tell from the result that nothing was queued.
    EXPECT_EQ(t.TalkAudioData(data.data(), 160, 0, M1, 3, ring), 1);
    EXPECT_EQ(ring.GetStock(), 0) << "other formats queue nothing";

    // X series: one frame per call, only for AAC
    for (int len : {1, 700, 1024}) {
        // X takes any size from 1 to 1024 without block rules or waiting, and 2500 becomes 2 s and
        // 500 ms.
        EXPECT_EQ(t.TalkAudioData(data.data(), len, 2500, X3, 2, ring), 1);
        frames = Drain(ring);
        ASSERT_EQ(frames.size(), 1u) << len;
        EXPECT_EQ(frames[0].size(), 32u + static_cast<size_t>(len)) << "a 1024-byte frame is sent, not dropped";
        const JQ_AV_HEAD h = JQ_CMediaFrame::GetAvHead(frames[0].data());
        EXPECT_EQ(h.byType, 12);
        EXPECT_EQ(h.nSec, 2u);
        EXPECT_EQ(h.nMilliSec, 500);
    }
    EXPECT_EQ(t.TalkAudioData(data.data(), 160, 0, X3, 1, ring), 1);
    EXPECT_EQ(ring.GetStock(), 0);

    // product L: 256 bytes make one 288-byte frame with codec 8 and no magic
    EXPECT_EQ(t.TalkAudioData(data.data(), 255, 0, L, 1, ring), JQ_CTalkFramer::kBadSize);
    EXPECT_EQ(t.TalkAudioData(data.data(), 256, 1001, L, 1, ring), 1);
    frames = Drain(ring);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].size(), 288u);
    const JQ_AV_HEAD h = JQ_CMediaFrame::GetAvHead(frames[0].data());
    EXPECT_EQ(h.nMagic, 0u);
    EXPECT_EQ(h.byType, 8);
    EXPECT_EQ(h.nLen, 256u);

    EXPECT_EQ(t.TalkAudioData(data.data(), 256, 0, 0x1234, 1, ring), 1);
    EXPECT_EQ(ring.GetStock(), 0) << "other products queue nothing";

    t.Stop();
    EXPECT_EQ(t.TalkAudioData(data.data(), 256, 0, L, 1, ring), JQ_CTalkFramer::kNotStarted);
}

TEST(TalkFramer, FullRingDropsAndOversizedEntriesEmptyIt) {
    JQ_CCircleBuf ring;
    // Room for one 288-byte frame, with 12 bytes left over. The second frame does not fit and is
    // dropped whole, while the call still returns 1.
    ring.Create(300);
    JQ_CTalkFramer t;
    t.Start();
    std::vector<char> data(256, 'q');
    EXPECT_EQ(t.TalkAudioData(data.data(), 256, 0, L, 1, ring), 1);
    EXPECT_EQ(t.TalkAudioData(data.data(), 256, 0, L, 1, ring), 1) << "dropped silently";
    EXPECT_EQ(ring.GetStock(), 288);

    JQ_CCircleBuf bad;
    bad.Create(4096);
    JQ_AV_HEAD h = camproto::VideoHead(0, 0, 0);
    // One byte above the largest payload TakeFrame accepts. With a wrong length there is no
    // telling where the next head begins, so it empties the ring, returns -1 once, and then 0 as
    // for any empty ring.
    h.nLen = 1025;
    uint8_t b[32];
    JQ_CMediaFrame::PutAvHead(b, h);
    bad.Write(b, 32);
    bad.Write(data.data(), 100);
    std::vector<uint8_t> f;
    EXPECT_EQ(JQ_CTalkFramer::TakeFrame(bad, f), -1);
    EXPECT_EQ(bad.GetStock(), 0);
    EXPECT_EQ(JQ_CTalkFramer::TakeFrame(bad, f), 0);
}

TEST(CircleBuf, AllOrNothing) {
    JQ_CCircleBuf ring;
    char buf[16] = {};
    EXPECT_EQ(ring.Write("a", 1), 0) << "no storage yet";
    EXPECT_EQ(ring.Create(0), 0);
    ASSERT_EQ(ring.Create(10), 1);
    EXPECT_EQ(ring.Write("0123456", 7), 7);
    // Leaves "56" in the ring, so 10 - 2 = 8 bytes are free for the next write.
    EXPECT_EQ(ring.Read(buf, 5), 5);
    EXPECT_EQ(std::string(buf, 5), "01234");
    EXPECT_EQ(ring.Write("abcdefgh", 8), 8) << "exactly the free space, wrapping";
    EXPECT_EQ(ring.GetStock(), 10);
    EXPECT_EQ(ring.Write("x", 1), 0) << "one byte more writes nothing";
    // Asking for more than the stock returns 0 and takes nothing; the read after it still gets all
    // ten bytes in order.
    EXPECT_EQ(ring.Read(buf, 11), 0);
    EXPECT_EQ(ring.Read(buf, 10), 10);
    EXPECT_EQ(std::string(buf, 10), "56abcdefgh");
    ring.Write("zz", 2);
    // Reset throws away the content and keeps the storage, whereas Release gives up the storage,
    // so the size falls to 0.
    ring.Reset();
    EXPECT_EQ(ring.GetStock(), 0);
    EXPECT_EQ(ring.GetSize(), 10);
    ring.Release();
    EXPECT_EQ(ring.GetSize(), 0);
}

TEST(CircleBuf, StoredFrames) {
    JQ_CCircleBuf ring;
    ring.Create(64);
    int len = -1;
    EXPECT_EQ(ring.ReadOneFrame(len), nullptr);
    EXPECT_EQ(len, 0);
    // Announces 5 bytes of payload, but only 3 follow at first. The frame stays in the ring
    // untouched, 20 bytes of head and 3 of payload, until the last 2 arrive.
    stJQ_VIDEO_BUF_HEAD h{JQ_VIDEO_BUF_HEAD_MAGIC, 42, 0, 5, 1, {}};
    ring.Write(&h, sizeof h);
    ring.Write("abc", 3);
    EXPECT_EQ(ring.ReadOneFrame(len), nullptr) << "incomplete frames stay";
    EXPECT_EQ(ring.GetStock(), 23);
    ring.Write("de", 2);
    stJQ_VIDEO_BUF_HEAD out{};
    // Hands out the stored head along with the payload, and removes both from the ring.
    char* p = ring.ReadOneFrame1(len, out);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(len, 5);
    EXPECT_EQ(std::string(p, 5), "abcde");
    EXPECT_EQ(out.timestamp, 42u);
    // The returned buffer belongs to the caller and must be freed with delete[].
    delete[] p;
    EXPECT_EQ(ring.GetStock(), 0);
}

TEST(DhPacket, ProbeAndAnswers) {
    uint8_t probe[4];
    JQ_CDhPacket::BuildProbe(probe);
    EXPECT_EQ(std::vector<uint8_t>(probe, probe + 4), (std::vector<uint8_t>{0x44, 0x48, 0x01, 0x01}));

    std::vector<uint8_t> a = camproto::DhAnswer("ZEKT-000123-ABCDE", "10.77.0.2", 81);
    tag_stSearchResp r;
    ASSERT_TRUE(JQ_CDhPacket::ParseAnswer(a.data(), a.size(), r));
    EXPECT_STREQ(r.szDeviceID, "ZEKT-000123-ABCDE");
    EXPECT_STREQ(r.szIpAddr, "10.77.0.2");
    EXPECT_EQ(r.nPort, 81);
    // 276 bytes is the shortest answer accepted; anything longer is fine too.
    EXPECT_TRUE(JQ_CDhPacket::ParseAnswer(a.data(), 276, r));
    EXPECT_FALSE(JQ_CDhPacket::ParseAnswer(a.data(), 275, r));
    // The first letter is not checked, so an answer starting with 'Y' parses like the one before.
    a[0] = 'Y';
    EXPECT_TRUE(JQ_CDhPacket::ParseAnswer(a.data(), a.size(), r));
    a[3] = 0x08, a[2] = 0x02;
    EXPECT_FALSE(JQ_CDhPacket::ParseAnswer(a.data(), a.size(), r)) << "a set result is not reported";
    a[2] = 0x01;
    // The DID text starts at offset 92, so a zero there makes it an empty string.
    a[92] = 0;
    EXPECT_FALSE(JQ_CDhPacket::ParseAnswer(a.data(), a.size(), r)) << "empty DID";
}

}  // namespace
