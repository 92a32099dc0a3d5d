// The simulated camera's media sources, read back as the client reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "camproto.h"
#include "dhresponder.h"
#include "jq_cdhpacket.h"
#include "jq_cmediaframe.h"
#include "jqaudio.h"
#include "mediafixtures.h"
#include "mediasource.h"
#include "talkrecorder.h"

using namespace cammedia;

namespace {

// Takes a frame apart and checks that it is exactly a head plus nLen bytes. payload is left
// pointing into frame, so the frame must outlive it.
JQ_AV_HEAD Split(const Bytes& frame, const uint8_t*& payload) {
    JQ_AV_HEAD h;
    EXPECT_TRUE(JQ_CMediaFrame::SplitFrame(frame.data(), frame.size(), h, payload));
    EXPECT_EQ(frame.size(), sizeof(JQ_AV_HEAD) + h.nLen);
    return h;
}

TEST(CamMedia, H264FramesAreAccessUnitsAt25Fps) {
    const VideoSource v = VideoSource::H264();
    ASSERT_EQ(v.UnitCount(), static_cast<size_t>(JQ_MEDIA_CLIP_SMALL_FRAMES));
    // Kept outside the loop because the codec decision is carried from frame to frame. Frame 0 is
    // a key frame, so the decision starts from one.
    int state = JQ_CMediaFrame::kCodecUndecided;
    // Going through twice the clip length shows that frame number and time run on past its end
    // while frames are still supplied.
    for (size_t i = 0; i < 2 * v.UnitCount(); ++i) {
        SCOPED_TRACE(i);
        const Bytes f = v.Frame(i, 25, 1000);
        const uint8_t* p = nullptr;
        const JQ_AV_HEAD h = Split(f, p);
        const uint8_t want = i % JQ_MEDIA_CLIP_GOP == 0 ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
        EXPECT_EQ(h.byType, want);
        // 25 frames a second are 40 ms apart, so frame 3 is stamped 1000 + 120 = 1120. In this
        // style nSec carries the whole millisecond value and nMilliSec stays 0.
        EXPECT_EQ(h.nSec, 1000 + 40 * i);
        EXPECT_EQ(h.nMilliSec, 0);
        EXPECT_EQ(h.nDevice, i);
        ASSERT_EQ(h.nLen, v.Unit(i).size());
        EXPECT_EQ(0, std::memcmp(p, v.Unit(i).data(), h.nLen));
        // what the client makes of it
        BRQ_STREAM_HEAD s;
        // The client's functions decide from the head alone whether a payload has to be read next.
        ASSERT_EQ(JQ_CMediaFrame::VideoHead(h, 0x4D01, 0, s), JQ_CMediaFrame::kReadPayload);
        ASSERT_TRUE(JQ_CMediaFrame::VideoCodec(state, h.byType, s));
        EXPECT_EQ(s.nCodec, static_cast<uint32_t>(JQP2P_CODEC_H264));
        EXPECT_EQ(s.nTimestamp, 1000 + 40 * i);
        EXPECT_EQ(s.nDevice, i);
        EXPECT_EQ(0, std::memcmp(s.byDevice, VideoSource::kDevice, 2));
    }
}

TEST(CamMedia, JpegFramesAndSecondsStyle) {
    const VideoSource v = VideoSource::Jpeg();
    ASSERT_EQ(v.UnitCount(), static_cast<size_t>(JQ_MEDIA_JPEG_COUNT));
    // Frame 3 lies 3 * 40 = 120 ms after the start, at 10250 ms. The seconds style splits that
    // into 10 and 250, and the client's head joins it again to 10250.
    const Bytes f = v.Frame(3, 25, 10130, TimeStyle::kSecMs);
    const uint8_t* p = nullptr;
    const JQ_AV_HEAD h = Split(f, p);
    EXPECT_EQ(h.byType, JQ_AV_FRAME_JPEG);
    EXPECT_EQ(h.nSec, 10u);
    EXPECT_EQ(h.nMilliSec, 250);
    ASSERT_GE(h.nLen, 4u);
    // FF D8 opens every JPEG image, so the payload begins at the right byte.
    EXPECT_EQ(p[0], 0xFF);
    EXPECT_EQ(p[1], 0xD8);
    BRQ_STREAM_HEAD s;
    ASSERT_EQ(JQ_CMediaFrame::VideoHead(h, JQP2P_PRODUCT_L, 0, s), JQ_CMediaFrame::kReadPayload);
    EXPECT_EQ(s.nTimestamp, 10250u);
}

// Each codec goes from sound source through the client's head parsing into the decoder. One
// decoder takes the 20 frames of a codec in order, and the PCM is judged by its sum, as a single
// frame may yield less than its share.
TEST(CamMedia, SoundInEveryCodecDecodes) {
    const struct {
        uint8_t codecByte;
        int kind;
        uint32_t streamCodec;
        size_t pcmPerFrame;  // bytes of PCM a frame decodes to
    } cases[] = {
        {JQ_AV_AUDIO_ADPCM, JQAUDIO_ADPCM, JQP2P_CODEC_ADPCM, 640},
        {JQ_AV_AUDIO_G726, JQAUDIO_G726, JQP2P_CODEC_G726, 640},
        {JQ_AV_AUDIO_G711, JQAUDIO_G711A, JQP2P_CODEC_G711, 640},
        {JQ_AV_AUDIO_AAC, JQAUDIO_AAC, JQP2P_CODEC_AAC, 2048},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.codecByte));
        const SoundSource src(c.codecByte, 20);
        ASSERT_EQ(src.Count(), 20u);
        AudioManagerTool* dec = nullptr;
        ASSERT_EQ(JQAudio_Create(c.kind, &dec), 1);
        size_t pcm = 0;
        for (size_t i = 0; i < src.Count(); ++i) {
            // Only frame 7 is marked as playback, so the source flag must follow each frame and
            // not stick.
            const Bytes f = src.Frame(i, 500, TimeStyle::kMsInSeconds, 4, i == 7 ? 1 : 0);
            const uint8_t* p = nullptr;
            const JQ_AV_HEAD h = Split(f, p);
            BRQ_STREAM_HEAD s;
            ASSERT_EQ(JQ_CMediaFrame::AudioHead(h, 0x5801, s), JQ_CMediaFrame::kReadPayload);
            EXPECT_EQ(s.nCodec, c.streamCodec);
            EXPECT_EQ(s.byFrameType, 4);
            EXPECT_EQ(s.bySource, i == 7 ? 1 : 0);
            EXPECT_EQ(s.nTimestamp, static_cast<uint32_t>(500 + i * static_cast<size_t>(src.FrameMs())));
            std::vector<char> out(16384);
            // Goes in as the room in out and comes back as the number of bytes written, so it is
            // set anew for each frame.
            unsigned n = static_cast<unsigned>(out.size());
            const int rc = JQAudio_Decode(dec, reinterpret_cast<char*>(const_cast<uint8_t*>(p)),
                                          static_cast<int>(h.nLen), out.data(), &n);
            EXPECT_GT(rc, 0);
            pcm += n;
        }
        JQAudio_Destroy(&dec);
        // AAC decoding starts a frame or two late
        EXPECT_GE(pcm, (src.Count() - 2) * c.pcmPerFrame);
        // With 20 frames of 640 bytes the sum must lie between 18 * 640 = 11520 and 12800; for AAC
        // the range is 36864 to 40960.
        EXPECT_LE(pcm, src.Count() * c.pcmPerFrame);
    }
}

// The broken heads come without any payload, so the client must reject them by the length they
// claim, before it reads on. An empty playback frame is no error: its head is delivered by itself
// with length 0 and its time kept.
TEST(CamMedia, OversizedAndEmptyPlaybackHeads) {
    BRQ_STREAM_HEAD s;
    const Bytes v = OversizedVideoHead();
    ASSERT_EQ(v.size(), sizeof(JQ_AV_HEAD));
    EXPECT_EQ(JQ_CMediaFrame::VideoHead(JQ_CMediaFrame::GetAvHead(v.data()), 0x4D01, 0, s),
              JQ_CMediaFrame::kBrokenStream);
    const Bytes a = OversizedSoundHead();
    EXPECT_EQ(JQ_CMediaFrame::AudioHead(JQ_CMediaFrame::GetAvHead(a.data()), 0x4D01, s), JQ_CMediaFrame::kBrokenStream);
    const Bytes e = EmptyPlaybackFrame(JQ_AV_FRAME_PREDICTED, 777);
    ASSERT_EQ(e.size(), sizeof(JQ_AV_HEAD));
    ASSERT_EQ(JQ_CMediaFrame::VideoHead(JQ_CMediaFrame::GetAvHead(e.data()), 0x4D01, 0, s),
              JQ_CMediaFrame::kDeliverHead);
    EXPECT_EQ(s.bySource, 1);
    EXPECT_EQ(s.nLen, 0u);
    EXPECT_EQ(s.nTimestamp, 777u);
}

TEST(CamMedia, TalkRecorderJoinsPiecesAndStopsOnATornStream) {
    std::vector<uint8_t> stream;
    // The zero length checks that a frame without payload is still recorded, and 1024 that a
    // longer one is joined from many pieces.
    for (uint32_t len : {480u, 0u, 120u, 1024u}) {
        JQ_AV_HEAD h = camproto::AudioHead(JQ_AV_AUDIO_G711, 3, 5);
        h.nMagic = JQ_AV_HEAD_TALK_MAGIC;
        // The fill byte is the low byte of the length: 120 stays 120, 480 becomes 224 and 1024
        // becomes 0, which is why the last payload is compared with zeros.
        std::vector<uint8_t> payload(len, static_cast<uint8_t>(len));
        const Bytes f = camproto::AvFrame(h, payload.data(), payload.size());
        stream.insert(stream.end(), f.begin(), f.end());
    }
    TalkRecorder rec;
    // in pieces of 7 bytes, cutting heads and payloads anywhere
    for (size_t at = 0; at < stream.size(); at += 7)
        rec.Feed(stream.data() + at, std::min<size_t>(7, stream.size() - at));
    const auto frames = rec.Frames();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].payload.size(), 480u);
    EXPECT_EQ(frames[1].payload.size(), 0u);
    EXPECT_EQ(frames[3].payload, std::vector<uint8_t>(1024, 0));
    EXPECT_EQ(frames[2].head.nMagic, JQ_AV_HEAD_TALK_MAGIC);
    // No bytes are left waiting, so the last frame ended exactly at the end of the stream.
    EXPECT_EQ(rec.Pending(), 0u);
    EXPECT_FALSE(rec.Torn());

    JQ_AV_HEAD bad = camproto::AudioHead(JQ_AV_AUDIO_G711, 0, 0);
    // One byte over the limit is enough to count as a torn stream.
    bad.nLen = TalkRecorder::kMaxPayload + 1;
    Bytes head(sizeof bad);
    JQ_CMediaFrame::PutAvHead(head.data(), bad);
    rec.Feed(head.data(), head.size());
    // These frames are valid, yet the count stays at 4: after a tear the recorder takes in nothing
    // more, since it can no longer tell where a head begins.
    rec.Feed(stream.data(), stream.size());
    EXPECT_TRUE(rec.Torn());
    EXPECT_EQ(rec.Count(), 4u);
}

// The reply is read back with the client's own parser. Other bytes, a probe cut to 3 bytes and a
// 5-byte packet get an empty reply, so both content and length must match.
TEST(CamMedia, DhReplyOnlyToTheProbe) {
    const DhIdentity who{"JQCAM-000001-ABCDE", "10.77.0.2", 81};
    uint8_t probe[JQ_CDhPacket::kProbeLen];
    JQ_CDhPacket::BuildProbe(probe);
    const std::vector<uint8_t> a = DhReply(probe, sizeof probe, who);
    tag_stSearchResp r;
    ASSERT_TRUE(JQ_CDhPacket::ParseAnswer(a.data(), a.size(), r));
    EXPECT_STREQ(r.szDeviceID, "JQCAM-000001-ABCDE");
    EXPECT_STREQ(r.szIpAddr, "10.77.0.2");
    EXPECT_EQ(r.nPort, 81);
    const uint8_t other[4] = {'D', 'H', 0x01, 0x02};
    EXPECT_TRUE(DhReply(other, 4, who).empty());
    EXPECT_TRUE(DhReply(probe, 3, who).empty());
    const uint8_t longer[5] = {'D', 'H', 0x01, 0x01, 0};
    EXPECT_TRUE(DhReply(longer, 5, who).empty());
}

}  // namespace
