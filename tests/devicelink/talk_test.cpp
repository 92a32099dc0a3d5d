// Talk end to end: the caller's sound framed per product, sent on channel 3
// once the camera grants talk, and recorded by the simulated camera; a refused
// request ends without a stop and the next start asks again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "medialab.h"

using namespace devlinklab;
using namespace medialab;
using namespace std::chrono_literals;

namespace {

using TalkTest = MediaSuite;

// Starts and stops talk through the link and compares the recorded frames and requests with what
// was sent. The order matters: connect, wait for the connected status, start video, start talk,
// wait for the answer, and only then send sound. Block gives each call its own bytes, call * 31 +
// i cut to a byte, so call 2 begins 62, 63 and a lost or swapped block shows in the payload.
// TalkRequests shows starts and stops apart from the sound, and the Recorder keeps the link's
// answers, which add up over a test.
std::vector<char> Block(size_t n, int call) {
    std::vector<char> b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<char>(static_cast<size_t>(call) * 31 + i);
    return b;
}

// The talk requests the camera saw, as their streamids, in order ("16" is the stop).
std::vector<std::string> TalkRequests(cammedia::MediaCamera& cam) {
    std::vector<std::string> out;
    for (const camproto::Request& r : cam.Requests())
        if (r.path == "talk.cgi") out.push_back(r.Get("streamid"));
    return out;
}

}  // namespace

// Each case runs a whole talk on a camera of its own: calls that come too early, the grant,
// refused lengths, the sound, a second start and the stop. The table says how the product turns
// calls into frames.
TEST_F(TalkTest, FramingPerProductEndToEnd) {
    struct Case {
        const char* did;
        uint16_t product;
        // Goes into aefmt[2] and decides the streamid of the start: 0 gives "11", 1 gives "10" and
        // 2 gives "12". The case with -1 sends no start request at all.
        int aefmt2;
        const char* talkId;  // streamid of the talk start, null: none sent
        size_t block;        // bytes a call
        int calls;
        uint8_t codec;  // of the frames
        uint32_t magic;
        // 1 means that each call makes a frame, 3 that three calls are gathered into one, and 0
        // that no frame is expected.
        size_t perFrame;  // blocks in a frame
    } cases[] = {
        {"JQTLK-000001-AAAAA", JQP2P_PRODUCT_L, -1, nullptr, 256, 3, JQ_AV_AUDIO_TALK_L, 0, 1},
        {"JQTLK-000002-AAAAA", 0x4D01, 0, "11", 160, 5, JQ_AV_AUDIO_G711, JQ_AV_HEAD_TALK_MAGIC, 3},
        {"JQTLK-000003-AAAAA", 0x4D04, 1, "10", 40, 7, JQ_AV_AUDIO_G726, JQ_AV_HEAD_TALK_MAGIC, 3},
        {"JQTLK-000004-AAAAA", 0x5803, 2, "12", 300, 3, JQ_AV_AUDIO_AAC, JQ_AV_HEAD_TALK_MAGIC, 1},
        {"JQTLK-000005-AAAAA", 0x5801, 1, "10", 300, 3, JQ_AV_AUDIO_AAC, JQ_AV_HEAD_TALK_MAGIC, 0},  // takes no talk
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.did);
        auto o = CameraOptions(c.did, c.product);
        o.aefmt[2] = c.aefmt2;
        auto cam = StartMediaCamera(gCamera, o);
        Recorder rec;
        ASSERT_EQ(Connect(gClient, c.did, "admin", "secret", &rec), 0);
        ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
        char* did = const_cast<char*>(c.did);

        std::vector<char> block = Block(c.block, 0);
        EXPECT_EQ(JQP2P_SendTalkData(did, block.data(), static_cast<int>(c.block), 0), ERR_JQP2P_TALK_NOT_STARTED);
        // Talk depends on live video, so a start is refused until START_VIDEO has been sent.
        EXPECT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_TALK, nullptr, 0), ERR_JQP2P_LIVESTREAM_NOT_STARTED);
        ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_VIDEO, nullptr, 0), 0);
        ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_TALK, nullptr, 0), 0);
        // Sound is taken only once talk is granted, so the answer has to be awaited first.
        ASSERT_TRUE(rec.WaitFor([&] { return !rec.OfType(JQP2P_MSG_START_TALK_RESP).empty(); }));
        MSG_START_TALK_RESP granted;
        std::memcpy(&granted, rec.OfType(JQP2P_MSG_START_TALK_RESP)[0].data.data(), sizeof granted);
        EXPECT_EQ(granted.result, 0);
        if (c.talkId) {
            ASSERT_TRUE(WaitRequests(*cam, "talk.cgi", 1));
            EXPECT_EQ(cam->Requests().back().Get("streamid"), c.talkId);
        }

        // The block holds at most 300 bytes, so the link must refuse this length before it reads
        // any data.
        EXPECT_EQ(JQP2P_SendTalkData(did, block.data(), 1025, 0), ERR_JQP2P_TALK_DATA_TOO_LONG);
        EXPECT_EQ(JQP2P_SendTalkData(did, block.data(), 0, 0), ERR_JQP2P_INVALID_PARAMETER);
        // These products take only their exact block, so 255, 159 and 39 bytes are refused. The
        // refused calls must leave nothing behind, or the first frame's payload below would be
        // shifted.
        if (c.perFrame == 3 || c.product == JQP2P_PRODUCT_L) {
            EXPECT_EQ(JQP2P_SendTalkData(did, block.data(), static_cast<int>(c.block) - 1, 0),
                      ERR_JQP2P_INVALID_PARAMETER);
        }

        std::vector<char> sent;
        std::vector<unsigned long long> stamps;
        for (int i = 0; i < c.calls; ++i) {
            block = Block(c.block, i);
            // The odd 7 ms make the two time fields distinct: call 2 gives 1700000000087, which is
            // 1700000000 s and 87 ms.
            const unsigned long long ts = 1700000000000ull + 40ull * static_cast<unsigned>(i) + 7;
            stamps.push_back(ts);
            ASSERT_EQ(JQP2P_SendTalkData(did, block.data(), static_cast<int>(c.block), ts), 0);
            sent.insert(sent.end(), block.begin(), block.end());
        }
        // Only full frames count: 5 calls at 3 a frame make 1, 7 calls make 2, and the remaining
        // blocks stay unsent. The test for zero also avoids a division by zero.
        const size_t frames = c.perFrame ? static_cast<size_t>(c.calls) / c.perFrame : 0;
        if (frames) {
            ASSERT_TRUE(cam->Talk().WaitFor(frames, 5s));
        }
        // Lets a surplus frame arrive, such as a short one made of the leftover blocks, before the
        // exact count is checked.
        std::this_thread::sleep_for(200ms);
        const auto got = cam->Talk().Frames();
        ASSERT_EQ(got.size(), frames);
        for (size_t f = 0; f < frames; ++f) {
            SCOPED_TRACE(f);
            const JQ_AV_HEAD& h = got[f].head;
            EXPECT_EQ(h.nMagic, c.magic);
            EXPECT_EQ(h.byType, c.codec);
            EXPECT_EQ(h.byFlag, 1);
            // the time of the call that began the frame
            const unsigned long long ts = stamps[f * c.perFrame];
            EXPECT_EQ(h.nMilliSec, ts % 1000);
            EXPECT_EQ(h.nSec, ts / 1000);
            EXPECT_EQ(h.nDevice, 0u);
            const size_t len = c.block * c.perFrame;
            ASSERT_EQ(h.nLen, len);
            // The frames must join up into the bytes sent: with 40-byte blocks, frame 1 holds
            // bytes 120 to 239.
            EXPECT_EQ(got[f].payload, std::vector<uint8_t>(sent.data() + f * len, sent.data() + (f + 1) * len));
        }

        // a second start: only this product answers it, busy
        ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_TALK, nullptr, 0), 0);
        if (c.product == JQP2P_PRODUCT_L) {
            // Read without waiting, because the link itself gives the busy answer before SendMsg
            // returns.
            ASSERT_EQ(rec.OfType(JQP2P_MSG_START_TALK_RESP).size(), 2u);
            MSG_START_TALK_RESP busy;
            std::memcpy(&busy, rec.OfType(JQP2P_MSG_START_TALK_RESP)[1].data.data(), sizeof busy);
            EXPECT_EQ(busy.result, 1);
        }
        ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_STOP_TALK, nullptr, 0), 0);
        // One start and one stop, or the stop alone where no start request was sent.
        ASSERT_TRUE(WaitRequests(*cam, "talk.cgi", c.talkId ? 2 : 1));
        EXPECT_EQ(cam->Requests().back().Get("streamid"), "16");
        EXPECT_EQ(JQP2P_SendTalkData(did, block.data(), static_cast<int>(c.block), 0), ERR_JQP2P_TALK_NOT_STARTED);
        if (!c.talkId) {
            // Still the grant and the busy answer: stopping talk brings no further response.
            EXPECT_EQ(rec.OfType(JQP2P_MSG_START_TALK_RESP).size(), 2u);
        }
        EXPECT_EQ(JQP2P_Disconnect(did), 0);
        // Ends this camera before the next case starts its own in the same place.
        cam->Stop();
    }
}

// The camera refuses the first request (busy, error, any other answer) and grants the next. The
// refusal ends the request in the link without a stop, which would end the talk of whoever holds
// the camera's loudspeaker; the next start asks the camera again and its grant carries the sound.
TEST_F(TalkTest, ARefusedRequestEndsAndTheNextStartAsksAgain) {
    // Result 1 is tried on two products, and the other refusals on the one that takes frames. The
    // request lists checked here prove both that the camera was asked twice and that no stop went
    // out in between.
    const struct {
        const char* did;
        uint16_t product;
        int refusal;
        bool frames;  // the product takes talk frames
    } cases[] = {
        {"JQTLK-000007-AAAAA", 0x0200, 1, false},  {"JQTLK-000008-AAAAA", 0x4D01, 1, true},
        {"JQTLK-000009-AAAAA", 0x4D01, 2, true},   {"JQTLK-000010-AAAAA", 0x4D01, 3, true},
        {"JQTLK-000011-AAAAA", 0x4D01, 255, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.did << " answers " << c.refusal);
        auto o = CameraOptions(c.did, c.product);
        // Value 0 makes every start in this test ask with streamid "11".
        o.aefmt[2] = 0;
        o.talkResult = c.refusal;
        auto cam = StartMediaCamera(gCamera, o);
        Recorder rec;
        ASSERT_EQ(Connect(gClient, c.did, "admin", "secret", &rec), 0);
        ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
        char* did = const_cast<char*>(c.did);
        ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_VIDEO, nullptr, 0), 0);

        ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_TALK, nullptr, 0), 0);
        ASSERT_TRUE(rec.WaitCount(JQP2P_MSG_START_TALK_RESP, 1));
        MSG_START_TALK_RESP answer;
        std::memcpy(&answer, rec.OfType(JQP2P_MSG_START_TALK_RESP)[0].data.data(), sizeof answer);
        EXPECT_EQ(answer.result, c.refusal);
        // Ended before the answer was handed on: no sound is taken any more.
        const std::vector<char> block = Block(480, 1);
        EXPECT_EQ(JQP2P_SendTalkData(did, block.data(), 480, 0), ERR_JQP2P_TALK_NOT_STARTED);

        // Has to change before the second start, which would otherwise be refused like the first.
        cam->SetTalkResult(0);
        ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_TALK, nullptr, 0), 0);
        ASSERT_TRUE(WaitRequests(*cam, "talk.cgi", 2)) << "the second start asked nothing";
        ASSERT_TRUE(rec.WaitCount(JQP2P_MSG_START_TALK_RESP, 2));
        std::memcpy(&answer, rec.OfType(JQP2P_MSG_START_TALK_RESP)[1].data.data(), sizeof answer);
        EXPECT_EQ(answer.result, 0);
        // No stop between the two starts: the refused request had nothing to stop.
        EXPECT_EQ(TalkRequests(*cam), (std::vector<std::string>{"11", "11"}));
        if (c.frames) {
            // 480 bytes are three blocks of 160, a full G.711 frame, so one call is enough to make
            // the camera record something.
            ASSERT_EQ(JQP2P_SendTalkData(did, block.data(), 480, 0), 0);
            ASSERT_TRUE(cam->Talk().WaitFor(1, 5s));
            EXPECT_EQ(cam->Talk().Frames()[0].payload, std::vector<uint8_t>(block.begin(), block.end()));
        } else {
            // The call is accepted for this product too, but no frame is expected at the camera.
            EXPECT_EQ(JQP2P_SendTalkData(did, block.data(), 480, 0), 0);
        }

        // The granted talk is stopped as usual.
        ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_STOP_TALK, nullptr, 0), 0);
        ASSERT_TRUE(WaitRequests(*cam, "talk.cgi", 3));
        // The stop appears only now, after a talk that was really granted.
        EXPECT_EQ(TalkRequests(*cam), (std::vector<std::string>{"11", "11", "16"}));
        EXPECT_EQ(JQP2P_Disconnect(did), 0);
        cam->Stop();
    }
}

// Product 0x0100 takes talk unasked and answers a second start busy at once, from the link
// itself: the talk that runs goes on, its sound still reaches the camera.
TEST_F(TalkTest, ABusySecondStartLeavesTheRunningTalkAlone) {
    const char* didText = "JQTLK-000012-AAAAA";
    char* did = const_cast<char*>(didText);
    auto cam = StartMediaCamera(gCamera, CameraOptions(didText, JQP2P_PRODUCT_L));
    Recorder rec;
    ASSERT_EQ(Connect(gClient, didText, "admin", "secret", &rec), 0);
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
    ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_VIDEO, nullptr, 0), 0);
    ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_TALK, nullptr, 0), 0);
    ASSERT_TRUE(rec.WaitCount(JQP2P_MSG_START_TALK_RESP, 1));
    std::vector<char> block = Block(256, 1);
    ASSERT_EQ(JQP2P_SendTalkData(did, block.data(), 256, 0), 0);
    ASSERT_TRUE(cam->Talk().WaitFor(1, 5s));

    // Pressing start three times shows that the busy answer does not wear off and leaves no state
    // behind that would hold up the sound.
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_TALK, nullptr, 0), 0);
        const std::vector<Message> answers = rec.OfType(JQP2P_MSG_START_TALK_RESP);
        // The grant plus one busy answer for each press so far, so press 0 expects two. There is
        // no wait, as the link answers within the call.
        ASSERT_EQ(answers.size(), static_cast<size_t>(press) + 2);
        MSG_START_TALK_RESP busy;
        std::memcpy(&busy, answers.back().data.data(), sizeof busy);
        EXPECT_EQ(busy.result, 1);
        // New content each time, so the last recorded frame cannot be mistaken for the one before.
        block = Block(256, press + 2);
        ASSERT_EQ(JQP2P_SendTalkData(did, block.data(), 256, 0), 0);
        ASSERT_TRUE(cam->Talk().WaitFor(static_cast<size_t>(press) + 2, 5s));
        EXPECT_EQ(cam->Talk().Frames().back().payload, std::vector<uint8_t>(block.begin(), block.end()));
    }
    EXPECT_EQ(cam->Count("talk.cgi"), 0) << "this product is never asked";
    ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_STOP_TALK, nullptr, 0), 0);
    ASSERT_TRUE(WaitRequests(*cam, "talk.cgi", 1));
    // The stop does go to the camera, although none of the four starts did.
    EXPECT_EQ(TalkRequests(*cam), std::vector<std::string>{"16"});
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}

// Unlike the refusal test above, the second start here comes after a lost session, so neither the
// old refusal nor the old video state may carry over.
TEST_F(TalkTest, ARefusedTalkTakesNoSoundAndAReconnectAsksAgain) {
    const char* didText = "JQTLK-000006-AAAAA";
    char* did = const_cast<char*>(didText);
    auto o = CameraOptions(didText, 0x4D01);
    o.aefmt[2] = 0;
    o.talkResult = 3;
    auto cam = StartMediaCamera(gCamera, o);
    Recorder rec;
    ASSERT_EQ(Connect(gClient, didText, "admin", "secret", &rec), 0);
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
    ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_VIDEO, nullptr, 0), 0);
    ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_TALK, nullptr, 0), 0);
    ASSERT_TRUE(rec.WaitFor([&] { return !rec.OfType(JQP2P_MSG_START_TALK_RESP).empty(); }));
    const std::vector<char> block = Block(480, 1);
    // This sound must be dropped, not kept for later; the exact count at the end would show it.
    EXPECT_EQ(JQP2P_SendTalkData(did, block.data(), 480, 0), ERR_JQP2P_TALK_NOT_STARTED);

    // the session is lost and comes back; the camera now grants talk
    cam->SetTalkResult(0);
    // The grant is set before the drop, so that it already holds when the session comes back.
    ASSERT_TRUE(cam->DropSession());
    // Waits for the second connected status, since the first is still in the recorder and would
    // satisfy the wait at once.
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED, 15000, 2));
    // A new session has no live video of its own accord, and talk needs it, so both are started
    // again.
    ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_VIDEO, nullptr, 0), 0);
    ASSERT_EQ(JQP2P_SendMsg(did, JQP2P_MSG_START_TALK, nullptr, 0), 0);
    // The refusal from before the drop is still in the list, hence two answers.
    ASSERT_TRUE(rec.WaitFor([&] { return rec.OfType(JQP2P_MSG_START_TALK_RESP).size() >= 2; }));
    ASSERT_EQ(JQP2P_SendTalkData(did, block.data(), 480, 0), 0);
    ASSERT_TRUE(cam->Talk().WaitFor(1, 5s));
    // A second frame shows that the talk keeps running after its first one.
    ASSERT_EQ(JQP2P_SendTalkData(did, block.data(), 480, 0), 0);
    ASSERT_TRUE(cam->Talk().WaitFor(2, 5s));
    EXPECT_EQ(cam->Talk().Count(), 2u);
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}
