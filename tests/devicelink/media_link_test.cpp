// Media of a device channel against the simulated camera: live video heads
// per product, sound only after its start, playback frames, alarms, oversized
// frames, and the request dispatch over the wire.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "medialab.h"

using namespace devlinklab;
using namespace medialab;
using namespace std::chrono_literals;

namespace {

// Both ends use this password: the simulated camera is set up with it and the client logs in with
// it, so a change here keeps them in step.
const char kPwd[] = "secret";

// One camera and the client's channel to it, logged in.
struct Link {
    // Connect, Send and the destructor take the DID from here, and it is declared first because
    // the constructor body needs it for the camera's options.
    std::string did;
    std::unique_ptr<cammedia::MediaCamera> cam;
    // Members go in reverse order, so frames and events are gone before rec is. The recorder's own
    // disconnect would come too late for those two, which is why the destructor disconnects first.
    Recorder rec;
    Frames frames;
    Events events;

    // The camera has to be logged in before the client connects, and the stream and event
    // callbacks are set before the wait for the connected status, so they are in place before a
    // test asks for media. aefmt2 goes unchanged into the camera's aefmt[2] and selects its sound:
    // the tests get G.711 with 0 and AAC with 2. The checks are EXPECT because gtest's ASSERT
    // returns from the function and cannot be used in a constructor; after a failure the test body
    // still runs.
    Link(const std::string& d, uint16_t product, int aefmt2 = -1, cammedia::MediaOptions m = {}) : did(d) {
        auto o = CameraOptions(did, product, kPwd);
        o.aefmt[2] = aefmt2;
        cam = StartMediaCamera(gCamera, o, m);
        // This also registers the DID and the message callback with rec, without which the wait
        // for the connected status below would time out.
        EXPECT_EQ(Connect(gClient, did, "admin", kPwd, &rec), 0);
        EXPECT_EQ(JQP2P_SetStreamCallback(did.c_str(), &Frames::OnStream, &frames), 0);
        EXPECT_EQ(JQP2P_SetEventCallback(did.c_str(), &Events::OnEvent, &events), 0);
        EXPECT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
    }
    // Ends the channel while rec, frames and events still exist, since it holds raw pointers to
    // them, and only then stops the camera, so that the stop is not seen as a lost session.
    ~Link() {
        JQP2P_Disconnect(did.c_str());
        cam->Stop();
    }
    // The casts only fit the API's non-const parameters. The result is the immediate return code
    // of the call; an answer from the camera arrives later through rec.
    int Send(int type, const void* data = nullptr, unsigned len = 0) {
        return JQP2P_SendMsg(const_cast<char*>(did.c_str()), type, const_cast<void*>(data), len);
    }
    // n counts from the camera's start, not from this call: after one audio start and one stop the
    // test waits for 2.
    bool WaitRequests(const std::string& path, int n) { return medialab::WaitRequests(*cam, path, n); }
};

using MediaLinkTest = MediaSuite;

// The source byte in the head separates the two kinds of sound: 0 is live and 1 is playback,
// whatever the codec.
bool LiveSound(const StreamFrame& f) {
    return IsSound(f) && f.head.bySource == 0;
}
bool PlaybackSound(const StreamFrame& f) {
    return IsSound(f) && f.head.bySource == 1;
}

}  // namespace

// Sound frames are injected by hand here, so that delivery can be checked at moments when the
// camera itself would send none.
TEST_F(MediaLinkTest, SoundOnlyAfterItsStartAndPlaybackSoundAlways) {
    Link l("JQMED-000001-AAAAA", 0x4D01, 0);
    const cammedia::SoundSource& sound = l.cam->Sound();
    ASSERT_EQ(sound.CodecByte(), JQ_AV_AUDIO_G711);
    EXPECT_EQ(l.Send(JQP2P_MSG_START_AUDIO), ERR_JQP2P_LIVESTREAM_NOT_STARTED);

    // before any start: live sound dropped, playback sound passed on
    ASSERT_TRUE(l.cam->SendFrame(2, sound.Frame(0, 5000)));
    // The last argument marks this frame as playback. It is sent after the live one on the same
    // channel, so once it has arrived the live frame has been dealt with too, and a live count of
    // 0 means dropped rather than late.
    ASSERT_TRUE(l.cam->SendFrame(2, sound.Frame(1, 5000, cammedia::TimeStyle::kMsInSeconds, 0, 1)));
    ASSERT_TRUE(l.frames.WaitFor(PlaybackSound, 1, 5s));
    EXPECT_EQ(l.frames.Count(LiveSound), 0u);

    ASSERT_EQ(l.Send(JQP2P_MSG_START_VIDEO), 0);
    ASSERT_EQ(l.Send(JQP2P_MSG_START_AUDIO), 0);
    ASSERT_TRUE(l.frames.WaitFor(LiveSound, 10, 5s));
    // a second start changes nothing
    EXPECT_EQ(l.Send(JQP2P_MSG_START_AUDIO), 0);
    // Each frame is checked against its own number, carried in nDevice, so the loop needs no
    // assumption about which frame came first.
    for (const StreamFrame& f : l.frames.Where(LiveSound)) {
        const uint32_t i = f.head.nDevice;
        SCOPED_TRACE(i);
        EXPECT_EQ(f.head.nCodec, static_cast<uint32_t>(JQP2P_CODEC_G711));
        EXPECT_EQ(f.head.byFrameType, 2);  // audio parameter 0 reads as 2
        // Frames are 40 ms apart from a base of 1000, so frame 3 carries 1120.
        EXPECT_EQ(f.head.nTimestamp, 1000 + 40 * i);
        EXPECT_EQ(f.head.nLen, f.payload.size());
        // The callback's length covers the 24-byte head plus the payload, while nLen in the head
        // counts the payload alone.
        EXPECT_EQ(f.len, 24 + f.payload.size());
        EXPECT_EQ(f.payload, sound.Payload(i));
    }
    // One request after two starts: the repeated start returned 0 without asking the camera again.
    EXPECT_EQ(l.cam->Count("audiostream.cgi"), 1);

    EXPECT_EQ(l.Send(JQP2P_MSG_STOP_AUDIO), 0);
    // The stop is the second request to audiostream.cgi. The pause after it lets frames already
    // under way arrive before the live count is taken as the baseline.
    ASSERT_TRUE(l.WaitRequests("audiostream.cgi", 2));
    std::this_thread::sleep_for(200ms);
    const size_t live = l.frames.Count(LiveSound);
    // what the camera still sends is not delivered
    ASSERT_TRUE(l.cam->SendFrame(2, sound.Frame(3, 5000)));
    // Used as a marker again: when the second playback frame is in, the live frame sent before it
    // has been passed over.
    ASSERT_TRUE(l.cam->SendFrame(2, sound.Frame(4, 5000, cammedia::TimeStyle::kMsInSeconds, 0, 1)));
    ASSERT_TRUE(l.frames.WaitFor(PlaybackSound, 2, 5s));
    EXPECT_EQ(l.frames.Count(LiveSound), live);

    EXPECT_EQ(l.Send(JQP2P_MSG_STOP_VIDEO), 0);
    // Stopping the video closes the way for sound again, so a start is refused as at the
    // beginning, while a stop with no sound running still reports 0.
    EXPECT_EQ(l.Send(JQP2P_MSG_START_AUDIO), ERR_JQP2P_LIVESTREAM_NOT_STARTED);
    EXPECT_EQ(l.Send(JQP2P_MSG_STOP_AUDIO), 0);
}

// A fresh link per product gives each case its own camera, channel and frame record, so frame
// numbers start at 0 every time.
TEST_F(MediaLinkTest, VideoHeadsPerProduct) {
    struct Case {
        const char* did;
        uint16_t product;
        uint32_t codec;
    } cases[] = {
        {"JQMED-000002-AAAAA", JQP2P_PRODUCT_L, JQP2P_CODEC_MJPEG},
        {"JQMED-000003-AAAAA", 0x4D02, JQP2P_CODEC_H264},
        {"JQMED-000004-AAAAA", 0x5803, JQP2P_CODEC_H264},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.did);
        Link l(c.did, c.product);
        ASSERT_EQ(l.Send(JQP2P_MSG_START_VIDEO), 0);
        ASSERT_TRUE(l.frames.WaitFor(IsVideo, 30, 10s));
        EXPECT_EQ(l.Send(JQP2P_MSG_STOP_VIDEO), 0);
        // More than 30 frames may have come before the stop took effect; only the first 30 are
        // compared.
        const auto video = l.frames.Where(IsVideo);
        for (size_t i = 0; i < 30; ++i) {
            SCOPED_TRACE(i);
            const StreamFrame& f = video[i];
            EXPECT_EQ(f.head.nCodec, c.codec);
            // pictures in order: the camera counts its frames from the start
            const bool l100 = c.product == JQP2P_PRODUCT_L;
            // For JQP2P_PRODUCT_L the frame type and the device's frame number are both 0, so
            // order shows only in the timestamp and the payload.
            EXPECT_EQ(f.head.byFrameType, l100 ? 0 : l.cam->Video().FrameType(i));
            EXPECT_EQ(f.head.bySource, 0);
            // Frame 0 carries 1000 and frame 29 carries 2160.
            EXPECT_EQ(f.head.nTimestamp, 1000 + 40 * i);
            EXPECT_EQ(f.head.nDevice, l100 ? 0u : i);
            EXPECT_EQ(f.head.byDevice[0], 0x12);
            EXPECT_EQ(f.head.byDevice[1], 0x34);
            EXPECT_EQ(f.payload, l.cam->Video().Unit(i));
        }
    }
}

// The camera sends three frames of its own per start and then falls silent, so every later frame
// is one the test injected and the totals can be exact.
TEST_F(MediaLinkTest, FirstFrameDecidesTheCodecUntilTheNextStart) {
    cammedia::MediaOptions jpeg;
    jpeg.video = cammedia::MediaOptions::Video::kJpeg;
    jpeg.videoFrames = 3;
    Link l("JQMED-000005-AAAAA", 0x4D01, -1, jpeg);
    const cammedia::VideoSource h264 = cammedia::VideoSource::H264();
    ASSERT_EQ(l.Send(JQP2P_MSG_START_VIDEO), 0);
    ASSERT_TRUE(l.frames.WaitFor(IsVideo, 3, 5s));
    // pictures fixed MJPEG: H.264 frames now are dropped
    ASSERT_TRUE(l.cam->SendFrame(1, h264.Frame(0)));
    ASSERT_TRUE(l.cam->SendFrame(1, h264.Frame(1)));
    // A picture of the accepted kind follows the two H.264 frames. When it arrives as the fourth
    // frame, the two before it have been dropped, and its number 7 tells it from the camera's own
    // 0 to 2.
    ASSERT_TRUE(l.cam->SendFrame(1, cammedia::VideoSource::Jpeg().Frame(7)));
    ASSERT_TRUE(l.frames.WaitFor(IsVideo, 4, 5s));
    auto video = l.frames.Where(IsVideo);
    ASSERT_EQ(video.size(), 4u);
    for (const StreamFrame& f : video) EXPECT_EQ(f.head.nCodec, static_cast<uint32_t>(JQP2P_CODEC_MJPEG));
    EXPECT_EQ(video[3].head.nDevice, 7u);

    // a new start decides again: now H.264 first, and pictures are dropped
    l.cam->SetVideo(cammedia::MediaOptions::Video::kH264);
    ASSERT_EQ(l.Send(JQP2P_MSG_START_VIDEO), 0);
    // The record is not cleared between starts: 4 frames from before plus 3 from this start make
    // 7.
    ASSERT_TRUE(l.frames.WaitFor(IsVideo, 7, 5s));
    ASSERT_TRUE(l.cam->SendFrame(1, cammedia::VideoSource::Jpeg().Frame(0)));
    ASSERT_TRUE(l.cam->SendFrame(1, h264.Frame(3)));
    ASSERT_TRUE(l.frames.WaitFor(IsVideo, 8, 5s));
    // Gives a frame that should have been dropped time to show up before the exact count is
    // checked.
    std::this_thread::sleep_for(100ms);
    video = l.frames.Where(IsVideo);
    ASSERT_EQ(video.size(), 8u);
    for (size_t i = 4; i < 8; ++i) {
        EXPECT_EQ(video[i].head.nCodec, static_cast<uint32_t>(JQP2P_CODEC_H264));
        // Entries 4 to 7 hold H.264 units 0 to 3: three from the camera and the last one injected.
        EXPECT_EQ(video[i].payload, h264.Unit(i == 7 ? 3 : i - 4));
    }
}

// Two payloads that are no alarm sit between valid ones, so the test also shows that they neither
// raise an event nor stop the alarms behind them.
TEST_F(MediaLinkTest, AlarmsReachTheEventCallback) {
    Link l("JQMED-000006-AAAAA", 0x5801);
    ASSERT_TRUE(l.cam->SendAlarm(JQP2P_EVENT_INPUT_ALARM));
    ASSERT_TRUE(l.cam->SendAlarmPayload(std::vector<uint8_t>(8, 1)));  // not an alarm type
    ASSERT_TRUE(l.cam->SendAlarmPayload({}));
    ASSERT_TRUE(l.cam->SendAlarm(JQP2P_EVENT_MOTION_ALARM));
    ASSERT_TRUE(l.cam->SendAlarm(JQP2P_EVENT_AUDIO_ALARM));
    ASSERT_TRUE(l.events.WaitFor(3, 5s));
    std::this_thread::sleep_for(100ms);
    const auto events = l.events.All();
    ASSERT_EQ(events.size(), 3u);
    // The numbers are written out in sending order, which pins the values an application sees:
    // input 2, motion 1, audio 3.
    const unsigned want[3] = {2, 1, 3};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i].type, want[i]);
        EXPECT_TRUE(events[i].nullData);
        EXPECT_EQ(events[i].len, 0u);
    }
}

// A head that cannot be right (a length beyond what the channel takes, or one
// the stream then contradicts) leaves every later head out of place: the link
// ends the session, and the reconnect and a new start, as the camera session
// makes them, bring video and sound back.
TEST_F(MediaLinkTest, ABrokenStreamHeadEndsTheSessionAndTheNextOneStreams) {
    struct Case {
        const char* name;
        // 0 means the camera sends no lying head by itself.
        size_t lyingHeadAt;  // the camera's own lying frame
        // Left null when the camera breaks the stream by itself through lyingHeadAt; otherwise
        // called once video and sound are flowing.
        std::function<bool(cammedia::MediaCamera&)> breakIt;
    } cases[] = {
        {"oversized video", 0, [](cammedia::MediaCamera& c) { return c.SendOversizedVideo(); }},
        {"oversized sound", 0, [](cammedia::MediaCamera& c) { return c.SendOversizedSound(); }},
        {"video head lying about its length", 10, nullptr},
        {"sound head lying about its length", 0,
         [](cammedia::MediaCamera& c) { return c.SendFrame(2, cammedia::LyingLength(c.Sound().Frame(3, 5000))); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cammedia::MediaOptions m;
        m.lyingHeadAt = c.lyingHeadAt;
        // The counter completes the six digits, giving 000070 to 000073, so no case meets the
        // channel or login of an earlier one. It has room for one digit only.
        Link l("JQMED-00007" + std::to_string(n++) + "-AAAAA", 0x4D03, 1, m);
        ASSERT_EQ(l.Send(JQP2P_MSG_START_VIDEO), 0);
        ASSERT_EQ(l.Send(JQP2P_MSG_START_AUDIO), 0);
        if (c.breakIt) {
            // Both streams must be running first, so that the disconnect can be put down to the
            // broken head and not to a start that failed.
            ASSERT_TRUE(l.frames.WaitFor(IsVideo, 5, 5s));
            ASSERT_TRUE(l.frames.WaitFor(LiveSound, 5, 5s));
            ASSERT_TRUE(c.breakIt(*l.cam));
        }

        ASSERT_TRUE(l.rec.WaitStatus(JQP2P_STATUS_DISCONNECTED));
        // the camera session asks to connect again at once, which ends the pause
        int again = 0;
        // The channel still exists, so the call returns ERR_JQP2P_ALREADY_CONNECTED and yet
        // prompts the reconnect. The callbacks set in Link stay in force and are not registered
        // again.
        Lab::Get().net.RunOn(gClient, [&] { again = JQP2P_Connect(l.did.c_str(), "admin", kPwd); });
        EXPECT_EQ(again, ERR_JQP2P_ALREADY_CONNECTED);
        // The recorder still holds the connected status of the first session, so the new session
        // is the second one; waiting for one would return at once.
        ASSERT_TRUE(l.rec.WaitStatus(JQP2P_STATUS_CONNECTED, 15000, 2));
        // Frames of the first session stay in the record, so the new streams are measured from
        // these counts.
        const size_t video = l.frames.Count(IsVideo), sound = l.frames.Count(LiveSound);
        ASSERT_EQ(l.Send(JQP2P_MSG_START_VIDEO), 0);
        ASSERT_EQ(l.Send(JQP2P_MSG_START_AUDIO), 0);
        ASSERT_TRUE(l.frames.WaitFor(IsVideo, video + 10, 5s));
        ASSERT_TRUE(l.frames.WaitFor(LiveSound, sound + 10, 5s));
        EXPECT_EQ(l.rec.CountStatus(JQP2P_STATUS_DISCONNECTED), 1);
        if (c.lyingHeadAt) {
            // what came before the lie came whole
            const auto frames = l.frames.Where(IsVideo);
            // With lyingHeadAt 10 this checks frames 0 to 8, the nine that came before the lying
            // one.
            for (size_t i = 0; i + 1 < c.lyingHeadAt; ++i) {
                EXPECT_EQ(frames[i].head.nDevice, i) << i;
                EXPECT_EQ(frames[i].payload, l.cam->Video().Unit(i)) << i;
            }
        }
    }
}

TEST_F(MediaLinkTest, PlaybackFramesEndWithTheEmptyFrame) {
    cammedia::MediaOptions m;
    m.playbackFrames = 10;
    Link l("JQMED-000008-AAAAA", 0x5802, 2, m);
    MSG_START_PLAY_REC_FILE_REQ req;
    std::memset(&req, 0, sizeof req);
    std::strcpy(req.szFilePath, "/sd/20240102/rec_001.h264");
    ASSERT_EQ(l.Send(JQP2P_MSG_START_PLAY_REC_FILE_REQ, &req, sizeof req), 0);
    ASSERT_TRUE(l.rec.WaitFor([&] { return !l.rec.OfType(JQP2P_MSG_START_PLAY_REC_FILE_RESP).empty(); }));
    // Ten pictures plus the closing frame, which has a video head and so counts as video too.
    ASSERT_TRUE(l.frames.WaitFor(IsVideo, 11, 5s));
    ASSERT_TRUE(l.frames.WaitFor(PlaybackSound, 5, 5s));  // without a sound start
    const auto video = l.frames.Where(IsVideo);
    ASSERT_EQ(video.size(), 11u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(video[i].head.bySource, 1);
        EXPECT_EQ(video[i].payload, l.cam->Video().Unit(i));
    }
    const StreamFrame& end = video[10];
    // The end of the file is a bare 24-byte head with no payload, still marked as playback and
    // carrying the codec.
    EXPECT_EQ(end.len, 24u);
    EXPECT_EQ(end.head.nLen, 0u);
    EXPECT_EQ(end.head.bySource, 1);
    EXPECT_EQ(end.head.nCodec, static_cast<uint32_t>(JQP2P_CODEC_H264));
    // The closing frame is numbered as the picture after the last: its type is that of frame 10
    // and its time is 10 x 40 = 400, without the base of 1000 that live frames have.
    EXPECT_EQ(end.head.byFrameType, l.cam->Video().FrameType(10));
    EXPECT_EQ(end.head.nTimestamp, 400u);
    for (const StreamFrame& f : l.frames.Where(PlaybackSound)) EXPECT_EQ(f.head.nCodec, uint32_t(JQP2P_CODEC_AAC));

    MSG_STOP_PLAY_REC_FILE_REQ stop;
    std::memset(&stop, 0, sizeof stop);
    std::strcpy(stop.szFilePath, req.szFilePath);
    ASSERT_EQ(l.Send(JQP2P_MSG_STOP_PLAY_REC_FILE_REQ, &stop, sizeof stop), 0);
    ASSERT_TRUE(l.rec.WaitFor([&] { return !l.rec.OfType(JQP2P_MSG_STOP_PLAY_REC_FILE_RESP).empty(); }));
}

// The steps build on each other within one session: request counts add up, and the version answer
// changes what a later video start sends.
TEST_F(MediaLinkTest, RequestResultsOverTheWire) {
    Link l("JQMED-000009-AAAAA", 0x4D02);
    char unknown[] = "JQMED-999999-ZZZZZ";
    EXPECT_EQ(JQP2P_SendMsg(unknown, JQP2P_MSG_GET_CAMERA_PARAM_REQ, nullptr, 0), ERR_JQP2P_NO_CONNECT_THIS_DID);
    EXPECT_EQ(JQP2P_SendMsg(nullptr, JQP2P_MSG_GET_CAMERA_PARAM_REQ, nullptr, 0), ERR_JQP2P_INVALID_PARAMETER);
    // The length is refused before any data could be read, as the pointer is null.
    EXPECT_EQ(l.Send(JQP2P_MSG_GET_CAMERA_PARAM_REQ, nullptr, 0x80000000u), ERR_JQP2P_INVALID_PARAMETER);

    // firmware not known yet: the stop text goes first
    ASSERT_EQ(l.Send(JQP2P_MSG_START_VIDEO), 0);
    ASSERT_TRUE(l.WaitRequests("livestream.cgi", 2));
    auto reqs = l.cam->Requests();
    std::vector<std::string> ids;
    for (const auto& r : reqs)
        if (r.path == "livestream.cgi") ids.push_back(r.Get("streamid"));
    EXPECT_EQ(ids, (std::vector<std::string>{"16", "10"}));
    // after the version answer (1.0.0.18) only the start
    ASSERT_EQ(l.Send(JQP2P_MSG_GET_DEVICE_VERSION_REQ), 0);
    ASSERT_TRUE(l.rec.WaitFor([&] { return !l.rec.OfType(JQP2P_MSG_GET_DEVICE_VERSION_RESP).empty(); }));
    MSG_START_VIDEO_REQ sv{JQP2P_CODEC_H264, 4};
    ASSERT_EQ(l.Send(JQP2P_MSG_START_VIDEO, &sv, sizeof sv), 0);
    ASSERT_TRUE(l.WaitRequests("livestream.cgi", 3));
    // The record's 4 reaches the camera as 3. The check also shows that no stop came first, since
    // the third request would then be the stop.
    EXPECT_EQ(l.cam->Requests().back().Get("resolution"), "3");
    sv.nCodec = JQP2P_CODEC_MJPEG;
    // This product streams H.264, so a start that asks for MJPEG is refused here and not left to
    // the camera.
    EXPECT_EQ(l.Send(JQP2P_MSG_START_VIDEO, &sv, sizeof sv), ERR_JQP2P_WRONG_STREAM_KIND);
    sv = MSG_START_VIDEO_REQ{JQP2P_CODEC_H264, 255};
    EXPECT_EQ(l.Send(JQP2P_MSG_START_VIDEO, &sv, sizeof sv), ERR_JQP2P_VALUE_OUT_OF_RANGE);
    // The record is a good one apart from its value, but a length of 4 does not cover it.
    EXPECT_EQ(l.Send(JQP2P_MSG_START_VIDEO, &sv, 4), ERR_JQP2P_INVALID_PARAMETER);
    MSG_START_AUDIO_REQ sa{JQP2P_CODEC_AAC};
    EXPECT_EQ(l.Send(JQP2P_MSG_START_AUDIO, &sa, sizeof sa), ERR_JQP2P_WRONG_STREAM_KIND);

    // pan-tilt: preset 16 refused, preset 3 is device command 36
    MSG_PTZ_CONTROL_REQ ptz;
    std::memset(&ptz, 0, sizeof ptz);
    ptz.byCommand = JQP2P_PTZ_PRESET_SET;
    ptz.byPreset = 16;
    EXPECT_EQ(l.Send(JQP2P_MSG_PTZ_CONTROL_REQ, &ptz, sizeof ptz), ERR_JQP2P_INVALID_PARAMETER);
    ptz.byPreset = 3;
    EXPECT_EQ(l.Send(JQP2P_MSG_PTZ_CONTROL_REQ, &ptz, sizeof ptz), 0);
    // One request is enough to wait for: the refused preset sent nothing, so the first to arrive
    // belongs to preset 3.
    ASSERT_TRUE(l.WaitRequests("decoder_control.cgi", 1));
    EXPECT_EQ(l.cam->Requests().back().Get("command"), "36");

    // two camera commands, one answer with the mask
    MSG_GET_CAMERA_PARAM_RESP cp;
    std::memset(&cp, 0, sizeof cp);
    cp.nResolution = 1;
    cp.nMode = 1;
    cp.nMask = JQP2P_CAMERA_PARAM_RESOLUTION | JQP2P_CAMERA_PARAM_MODE;
    // Taken before the set, so the wait below counts only the two commands this request causes.
    const int controls = l.cam->Count("camera_control.cgi");
    EXPECT_EQ(l.Send(JQP2P_MSG_SET_CAMERA_PARAM_REQ, &cp, sizeof cp), 0);
    ASSERT_TRUE(l.rec.WaitFor([&] { return !l.rec.OfType(JQP2P_MSG_SET_CAMERA_PARAM_RESP).empty(); }));
    // the answer comes with the first command's reply; the second may still be on its way
    ASSERT_TRUE(l.WaitRequests("camera_control.cgi", controls + 2));
    reqs = l.cam->Requests();
    ASSERT_GE(reqs.size(), 2u);
    // The commands go out in a fixed order, resolution as param 0 and then mode as param 3.
    EXPECT_EQ(reqs[reqs.size() - 2].Get("param"), "0");
    EXPECT_EQ(reqs.back().Get("param"), "3");
    MSG_SET_RESULT_RESP set;
    std::memcpy(&set, l.rec.OfType(JQP2P_MSG_SET_CAMERA_PARAM_RESP)[0].data.data(), sizeof set);
    // The single answer carries both bits, 0x40 and 0x01, one for each parameter set.
    EXPECT_EQ(set.nMask, 0x41);

    // refusals of the table and the records
    MSG_GET_UART_CTRL_RESP uart;
    std::memset(&uart, 0, sizeof uart);
    // The session is up here, so this code does not by itself mean that the device is offline.
    EXPECT_EQ(l.Send(JQP2P_MSG_SET_UART_CTRL_REQ, &uart, sizeof uart), ERR_JQP2P_NO_CONNECT_THIS_DID);
    MSG_GET_USER_INFO_RESP users;
    std::memset(&users, 0, sizeof users);
    EXPECT_EQ(l.Send(JQP2P_MSG_SET_USER_INFO_REQ, &users, 384), ERR_JQP2P_INVALID_PARAMETER);
    std::vector<char> big(4097);
    // The same type goes through below with 10 bytes, so it is the length that is refused.
    EXPECT_EQ(l.Send(0x200, big.data(), 4097), ERR_JQP2P_INVALID_PARAMETER);

    // a binary user message and its answer
    const char data[10] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    ASSERT_EQ(l.Send(0x200, data, sizeof data), 0);
    ASSERT_TRUE(l.rec.WaitFor([&] { return !l.rec.OfType(0x201).empty(); }));
    // The answer comes back under the next type number, 0x201, with the bytes unchanged and no
    // terminator added.
    EXPECT_EQ(l.rec.OfType(0x201)[0].data, std::vector<char>(data, data + 10));
    auto heads = l.cam->Heads();
    bool seen = false;
    // The type number also serves as the command number on the wire.
    for (const JQ_CMD_HEAD& h : heads) seen |= h.nCmd == 0x200;
    EXPECT_TRUE(seen);
}

// Connect returns 0 although no camera exists, because it only opens the channel. What each
// request then returns depends on its kind.
TEST_F(MediaLinkTest, RequestsWhileNoSessionIsUp) {
    // nobody answers this DID: the channel stays offline
    char did[] = "JQMED-000010-AAAAA";
    Recorder rec;
    ASSERT_EQ(Connect(gClient, did, "admin", kPwd, &rec), 0);
    EXPECT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_GET_CAMERA_PARAM_REQ, nullptr, 0), ERR_JQP2P_NO_CONNECT_THIS_DID);
    EXPECT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_VIDEO, nullptr, 0), ERR_JQP2P_NO_CONNECT_THIS_DID);
    // The missing live stream is reported rather than the missing session, unlike the video start
    // above.
    EXPECT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_AUDIO, nullptr, 0), ERR_JQP2P_LIVESTREAM_NOT_STARTED);
    EXPECT_EQ(JQP2P_SendMsg(did, 0x300, nullptr, 0), ERR_JQP2P_NO_CONNECT_THIS_DID);
    // camera and pan-tilt commands and stops report 0 with nothing queued
    MSG_PTZ_CONTROL_REQ ptz;
    std::memset(&ptz, 0, sizeof ptz);
    // A result of 0 from these requests is therefore no proof that the camera received anything.
    EXPECT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_PTZ_CONTROL_REQ, &ptz, sizeof ptz), 0);
    EXPECT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_SET_CAMERA_PARAM_DEFAULT_REQ, nullptr, 0), 0);
    EXPECT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_FORMAT_SDCARD_REQ, nullptr, 0), 0);
    EXPECT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_STOP_VIDEO, nullptr, 0), 0);
    EXPECT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_STOP_AUDIO, nullptr, 0), 0);
    EXPECT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_STOP_TALK, nullptr, 0), 0);
    // Checks that a channel which never came up can be ended. The recorder disconnects the DID
    // once more when it goes and ignores that result.
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}
