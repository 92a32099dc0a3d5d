// Camera session object on the fake device link: defaults, start-up, connection, stream routing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

#include "camerapeer.h"
#include "fakelink.h"
#include "qbrqcamera.h"

using camtest::Frame;
using camtest::MakeRing;
using camtest::OutputCapture;
using Peer = QBRQCameraTestPeer;

namespace {

// Runs a camera session object on a fake device link and checks both directions: what the session
// asks of the link, read from the link's call log, and what it does with the frames it is handed.
// The routing tests mostly need no connection: they place ring buffers and raise running flags
// through a test peer, hand over a built frame and read the ring's fill level. The link is started
// once per process, while its channels and log are reset around each test. The version must be
// read before the first test starts the link, which main does.
const char* const kDid = "ZEKT-000123-ABCDE";
// The filler text tells a value that was never read from the empty string expected before
// start-up.
QString g_versionBeforeInit = QStringLiteral("not read");

class CameraSession : public ::testing::Test {
protected:
    // The link made once per process (by the first test that runs); every test starts without a
    // channel and with an empty call log.
    void SetUp() override {
        // The link outlives a single test, so the start-up runs only if no earlier test has done
        // it.
        if (!fakelink::IsInitialized()) QBRQCamera::InitSDK();
        fakelink::Reset();
    }
    void TearDown() override { fakelink::Reset(); }
};

// Calls the stream entry directly on the test's own thread, so the ring can be checked on the next
// line. The length passed is the vector's size, which lets a test fake a cut-off frame by
// shrinking the vector.
void Route(QBRQCamera& cam, const std::vector<char>& frame, const char* did = kDid) {
    cam.DidReceiveSDKStreamCallBack(did, frame.data(), static_cast<unsigned>(frame.size()));
}

// Counts the registrations of all three kinds together: one successful connect adds 3, a refused
// one adds 0.
size_t CallbackRegistrations() {
    return fakelink::Calls(fakelink::Call::SetStreamCallback).size() +
           fakelink::Calls(fakelink::Call::SetRecvMsgCallback).size() +
           fakelink::Calls(fakelink::Call::SetEventCallback).size();
}

}  // namespace

TEST_F(CameraSession, FreshObjectHoldsItsDefaults) {
    QBRQCamera cam(kDid, "admin", "pw");
    EXPECT_EQ(cam.GetCameraStatus(), 0);
    EXPECT_EQ(cam.GetCameraConnectStatus(), 0);
    EXPECT_EQ(cam.GetCameraType(), 0xFF);
    // The stream states start at 5, not 0, so code must not read a zero as the idle value. The
    // talk request state below is a separate field and starts at -1.
    EXPECT_EQ(Peer::VideoStatus(cam), 5);
    EXPECT_EQ(Peer::AudioStatus(cam), 5);
    EXPECT_EQ(Peer::TalkStatus(cam), 5);
    EXPECT_EQ(Peer::RecordStatus(cam), 5);
    EXPECT_EQ(cam.GetVideoRecordStatus(), 5);
    EXPECT_EQ(Peer::TalkRequestStatus(cam), -1);
    EXPECT_EQ(cam.GetCameraConnectMode(), 2);
    EXPECT_EQ(cam.m_nConnectMode, 2);
    EXPECT_EQ(cam.GetVideoStreamResolution(), 2);
    EXPECT_EQ(cam.m_nBright, 150);
    EXPECT_EQ(cam.m_nContrast, 6);
    EXPECT_EQ(cam.GetCameraIRLed(), 1);
    EXPECT_EQ(cam.GetCameraFlip(), 0);
    EXPECT_TRUE(cam.GetSupportVideoResolution().isEmpty());
    // No ring exists in a new object, which is why the routing tests have to put in their own
    // before they read one.
    EXPECT_EQ(Peer::LiveVideoRing(cam), nullptr);
    EXPECT_EQ(Peer::LiveSoundRing(cam), nullptr);
    EXPECT_EQ(Peer::TalkRing(cam), nullptr);
    EXPECT_EQ(Peer::PlaybackVideoRing(cam), nullptr);
    EXPECT_EQ(Peer::PlaybackSoundRing(cam), nullptr);
    EXPECT_FALSE(Peer::AnyWorkerHandle(cam));
    // The live decoders exist from construction on. The playback decoders do not, so the playback
    // sound tests create them first.
    for (AudioManagerTool* d : Peer::LiveDecoders(cam)) EXPECT_NE(d, nullptr);
    EXPECT_TRUE(cam.m_strDeviceName.isEmpty());
    // The device name is still empty here, so GetDeviceName falls back to the camera name.
    cam.m_strCameraName = "Porch";
    EXPECT_EQ(cam.GetCameraName(), "Porch");
    EXPECT_EQ(cam.GetDeviceName(), "Porch");
    // nothing reaches the device link before a connect
    EXPECT_TRUE(fakelink::Calls(fakelink::Call::Connect).empty());
    EXPECT_TRUE(fakelink::Calls(fakelink::Call::SendMsg).empty());
}

TEST_F(CameraSession, StatusTextsCoverTheTableAndNothingElse) {
    // Statuses 0 and 16777215 share one text. The last three entries are neighbours just outside
    // the known values, 12, -1 and 16777214, and must give an empty string rather than the unknown
    // text.
    const struct {
        int status;
        const char* text;
    } cases[] = {{0, "Status unknown"},
                 {1, "Connecting"},
                 {2, "Initialing"},
                 {3, "ConnectFailed"},
                 {4, "Disconnected"},
                 {5, "InvalidID"},
                 {6, "offline"},
                 {7, "Connect timeout"},
                 {8, "wrong password"},
                 {9, "Invalid App"},
                 {10, "Exceed max user"},
                 {11, "Connected"},
                 {16777215, "Status unknown"},
                 {12, ""},
                 {-1, ""},
                 {16777214, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(QBRQCamera::GetDeviceStatusStringByValue(c.status), QString(c.text)) << c.status;
}

TEST_F(CameraSession, PcmRoomPerSoundFrame) {
    // The room is a fixed multiple of the payload: 10 bytes need 40 for ADPCM, 80 for G726 and 20
    // for G711. AAC takes 20 times the payload but at least 4097, so 204 bytes (4080) are raised
    // to 4097 and 205 bytes give 4100. Other codecs get 0.
    const struct {
        uint32_t codec;
        uint32_t n;
        uint64_t bytes;
    } cases[] = {{JQP2P_CODEC_ADPCM, 10, 40},
                 {JQP2P_CODEC_G726, 10, 80},
                 {JQP2P_CODEC_G711, 10, 20},
                 {JQP2P_CODEC_AAC, 0, 4097},
                 {JQP2P_CODEC_AAC, 100, 4097},
                 {JQP2P_CODEC_AAC, 204, 4097},
                 {JQP2P_CODEC_AAC, 205, 4100},
                 {JQP2P_CODEC_AAC, 300, 6000},
                 {JQP2P_CODEC_H264, 10, 0},
                 {0, 10, 0},
                 {JQP2P_CODEC_AAC, 0xFFFFFFFFu, 0xFFFFFFFFull * 20}};
    // The last entry multiplies the largest 32-bit length by 20, which fits only if the
    // calculation is done in 64 bits.
    for (const auto& c : cases) EXPECT_EQ(BRQPcmBufferSize(c.codec, c.n), c.bytes) << c.codec << " " << c.n;
}

TEST_F(CameraSession, InitSdkSetsTheVersionAndHandsOverThePrefixTable) {
    // Holds only because main read the version before any SetUp had started the link.
    EXPECT_TRUE(g_versionBeforeInit.isEmpty());
    OutputCapture out;
    EXPECT_EQ(QBRQCamera::InitSDK(), 0);  // a second start-up is accepted and ignored by the link
    out.Stop();
    EXPECT_EQ(QBRQCamera::GetSDKVersion(), "0.1.2.25");
    EXPECT_NE(out.Text().find("JQP2P_API ver=0.1.2.25, Fake device link for tests"), std::string::npos);
    const std::vector<JQP2P_INIT_ENTRY> entries = fakelink::InitEntries();
    // Still two entries after the second start-up, so the table was not appended again.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_STREQ(entries[0].szDidPrefix, JQ_TEST_PREFIX_0);
    EXPECT_STREQ(entries[0].szInitString, JQ_TEST_INIT_STRING_0);
    EXPECT_STREQ(entries[1].szDidPrefix, JQ_TEST_PREFIX_1);
    EXPECT_STREQ(entries[1].szInitString, JQ_TEST_INIT_STRING_1);
}

TEST_F(CameraSession, ConnectNeedsDidAndUserAndSendsNothingWithoutThem) {
    // Covers a missing id, a missing user and both missing. An empty password is not among them,
    // because the next test shows that it is allowed.
    const struct {
        const char* did;
        const char* user;
    } cases[] = {{"", "admin"}, {kDid, ""}, {"", ""}};
    for (const auto& c : cases) {
        QBRQCamera cam(c.did, c.user, "pw");
        // The -1 comes from the session itself: the call log stays empty, so the link was never
        // asked.
        EXPECT_EQ(cam.ConnectToDevice(), -1);
        EXPECT_EQ(cam.GetCameraStatus(), 0);
    }
    EXPECT_TRUE(fakelink::Calls(fakelink::Call::Connect).empty());
    EXPECT_EQ(CallbackRegistrations(), 0u);
}

TEST_F(CameraSession, ConnectWithEmptyPasswordRegistersTheObjectForAllThreeCallbacks) {
    QBRQCamera cam(kDid, "admin", "");
    OutputCapture out;
    EXPECT_EQ(cam.ConnectToDevice(), 0);
    out.Stop();
    const auto connects = fakelink::Calls(fakelink::Call::Connect);
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].did, kDid);
    EXPECT_EQ(connects[0].user, "admin");
    EXPECT_EQ(connects[0].password, "");
    // The entry points are plain functions and learn which camera they serve only from the user
    // pointer, so each of the three registrations has to carry this object.
    const fakelink::Callbacks cb = fakelink::CallbacksOf(kDid);
    EXPECT_NE(cb.stream, nullptr);
    EXPECT_NE(cb.msg, nullptr);
    EXPECT_NE(cb.event, nullptr);
    EXPECT_EQ(cb.streamUser, &cam);
    EXPECT_EQ(cb.msgUser, &cam);
    EXPECT_EQ(cb.eventUser, &cam);
    const std::string text = out.Text();
    EXPECT_NE(text.find("register stream call back ok!"), std::string::npos);
    EXPECT_NE(text.find("register receive message call back ok!"), std::string::npos);
    EXPECT_NE(text.find("register event call back ok!"), std::string::npos);
}

TEST_F(CameraSession, RefusedConnectReturnsTheLinkCodeAndRegistersNothing) {
    // Three codes with a name and one without, -77: each must come back to the caller unchanged.
    for (int rc : {ERR_JQP2P_EXCEED_MAX_CONNECT_NUM, ERR_JQP2P_INVALID_PARAMETER, ERR_JQP2P_NOT_INITIALIZED, -77}) {
        fakelink::SetConnectResult(rc);
        QBRQCamera cam(kDid, "admin", "pw");
        EXPECT_EQ(cam.ConnectToDevice(), rc);
        // A refused attempt leaves the status at 0; the caller learns of the refusal from the
        // return value only.
        EXPECT_EQ(cam.GetCameraStatus(), 0);
    }
    EXPECT_EQ(CallbackRegistrations(), 0u);
}

TEST_F(CameraSession, SecondConnectIsAlreadyConnectedAndTheFirstRegistrationStillDelivers) {
    QBRQCamera cam(kDid, "admin", "pw");
    ASSERT_EQ(cam.ConnectToDevice(), 0);
    EXPECT_EQ(cam.ConnectToDevice(), ERR_JQP2P_ALREADY_CONNECTED);
    // The three registrations belong to the first connect; the second attempt must not add to
    // them.
    EXPECT_EQ(CallbackRegistrations(), 3u);

    // The ring and the flag take the place of a running video worker. Without the flag the frame
    // would be dropped, and with a real worker the ring could be drained before it is read.
    Peer::LiveVideoRing(cam) = MakeRing(4096);
    Peer::LiveVideoRunning(cam) = 1;
    const std::vector<char> key = Frame(JQP2P_CODEC_H264, 0, 0, 100);
    BRQ_STREAM_HEAD head;
    // The link takes head and payload apart, so the built frame is split again. Copying the head
    // avoids reading a struct from a byte buffer that may not be aligned for it.
    std::memcpy(&head, key.data(), sizeof head);
    ASSERT_TRUE(fakelink::DeliverFrame(kDid, head, key.data() + sizeof head, 100));
    // Delivery may still be under way when the call above returns, so the ring is read only once
    // the link is idle.
    ASSERT_TRUE(fakelink::WaitIdle(kDid, 30000));
    // The ring holds the frame together with its head: 24 + 100 = 124 bytes.
    EXPECT_EQ(Peer::LiveVideoRing(cam)->GetStock(), key.size());
    // No worker stands behind the flag, so it is lowered again before the camera is destroyed.
    Peer::LiveVideoRunning(cam) = 0;
}

TEST_F(CameraSession, DisconnectWithoutChannelStillAnnouncesDisconnected) {
    QBRQCamera cam(kDid, "admin", "pw");
    QSignalSpy spy(&cam, &QBRQCamera::signal_DeviceStatusChanged);
    // The link's error is returned, yet the status still moves to 4 and the signal goes out, so
    // listeners see a disconnect even when there was no channel.
    EXPECT_EQ(cam.DisconnectToDevice(), ERR_JQP2P_NO_CONNECT_THIS_DID);
    EXPECT_EQ(cam.GetCameraStatus(), 4);
    // The signal has arrived without an event loop run, so it is sent during the call itself.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QString(kDid));
    EXPECT_EQ(spy.at(0).at(1).toInt(), 4);
}

TEST_F(CameraSession, DisconnectClosesTheChannel) {
    QBRQCamera cam(kDid, "admin", "pw");
    ASSERT_EQ(cam.ConnectToDevice(), 0);
    EXPECT_TRUE(fakelink::IsConnected(kDid));
    EXPECT_EQ(cam.DisconnectToDevice(), 0);
    EXPECT_FALSE(fakelink::IsConnected(kDid));
    EXPECT_EQ(cam.GetCameraStatus(), 4);
}

TEST_F(CameraSession, NewLoginIsUsedOnlyAtTheNextConnect) {
    QBRQCamera cam(kDid, "admin", "old");
    EXPECT_EQ(cam.SetAccount("guest"), 0);
    EXPECT_EQ(cam.SetPassword("new"), 0);
    // The setters only store their values; the complete call log, not just the connects, is still
    // empty.
    EXPECT_TRUE(fakelink::Calls().empty());
    EXPECT_EQ(cam.GetAccount(), "guest");
    ASSERT_EQ(cam.ConnectToDevice(), 0);
    const auto connects = fakelink::Calls(fakelink::Call::Connect);
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].user, "guest");
    EXPECT_EQ(connects[0].password, "new");
}

TEST_F(CameraSession, StoredFrameCallbackIsNeverCalled) {
    QBRQCamera cam(kDid, "admin", "pw");
    // A static counter needs no capture, so the lambda can convert to the plain function pointer
    // that the registration takes.
    static int calls = 0;
    auto fn = [](const char*, int, const unsigned char*, int, int, int, int, int, void*) { return ++calls; };
    EXPECT_EQ(cam.RegisterVideoFrameCallBack(fn, &cam), 1);
    Peer::LiveVideoRing(cam) = MakeRing(4096);
    Peer::LiveVideoRunning(cam) = 1;
    // The frame reaches a ring that accepts it, so a count of 0 cannot be put down to a dropped
    // frame.
    Route(cam, Frame(JQP2P_CODEC_MJPEG, 0, 0, 50));
    Peer::LiveVideoRunning(cam) = 0;
    EXPECT_EQ(calls, 0);
}

// ---- video routing ----

struct VideoCase {
    const char* name;
    // 0 routes to the live rings, 1 to the playback rings.
    uint8_t source;
    uint32_t codec;
    // For H.264, 0 is a key frame and 1 a predicted one; for MJPEG the value makes no difference.
    uint8_t frameType;
    uint32_t payload;
    uint32_t before;  // payload of an MJPEG frame already in the ring
    int expectStock;  // -1: the frame itself; otherwise the bytes left
};

TEST_F(CameraSession, VideoFramesFollowTheRingRules) {
    // Each frame takes its payload plus a 24-byte head. With 124 bytes stored, a payload of 200
    // makes 348 and fits, while 900 would make 1048. A key frame of 924 bytes fits an emptied ring
    // and so replaces the contents, but a predicted one only empties it. A payload of 990 makes
    // 1014 and fits no state of the ring.
    const int kRing = 1000;
    const uint32_t kBefore = 100;  // 124 bytes stored
    const VideoCase cases[] = {
        // A worker that keeps up still gets the frames before the key frame.
        {"key frame that fits is added", 0, JQP2P_CODEC_H264, 0, 200, kBefore, 124 + 224},
        {"key frame too big for what is stored starts a fresh ring", 0, JQP2P_CODEC_H264, 0, 900, kBefore, -1},
        {"key frame too big for the ring leaves it empty", 0, JQP2P_CODEC_H264, 0, 990, kBefore, 0},
        {"predicted frame is added", 0, JQP2P_CODEC_H264, 1, 200, kBefore, 124 + 224},
        {"predicted frame too big empties the ring", 0, JQP2P_CODEC_H264, 1, 900, kBefore, 0},
        {"H.264 frame type 2 is dropped", 0, JQP2P_CODEC_H264, 2, 200, kBefore, 124},
        {"MJPEG of any frame type is added", 0, JQP2P_CODEC_MJPEG, 7, 200, kBefore, 124 + 224},
        {"MJPEG too big empties the ring", 0, JQP2P_CODEC_MJPEG, 3, 900, kBefore, 0},
        {"playback key frame", 1, JQP2P_CODEC_H264, 0, 200, kBefore, 124 + 224},
        {"playback predicted too big", 1, JQP2P_CODEC_H264, 1, 900, kBefore, 0},
        {"playback MJPEG", 1, JQP2P_CODEC_MJPEG, 0, 200, kBefore, 124 + 224},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.name);
        QBRQCamera cam(kDid, "admin", "pw");
        // References to the camera's own pointers, so the assignments below place the rings inside
        // the object.
        QBRQCCircleBuf*& ring = c.source == 1 ? Peer::PlaybackVideoRing(cam) : Peer::LiveVideoRing(cam);
        QBRQCCircleBuf*& other = c.source == 1 ? Peer::LiveVideoRing(cam) : Peer::PlaybackVideoRing(cam);
        ring = MakeRing(kRing);
        other = MakeRing(kRing);
        (c.source == 1 ? Peer::PlaybackVideoRunning(cam) : Peer::LiveVideoRunning(cam)) = 1;
        (c.source == 1 ? Peer::LiveVideoRunning(cam) : Peer::PlaybackVideoRunning(cam)) = 1;
        // Written straight into the ring, past the routing under test. The fill letter differs
        // from that of the routed frame, so the two can be told apart.
        std::vector<char> before = Frame(JQP2P_CODEC_MJPEG, 0, c.source, c.before, 'b');
        ASSERT_EQ(ring->Write(before.data(), static_cast<int>(before.size())), static_cast<int>(before.size()));

        const std::vector<char> frame = Frame(c.codec, c.frameType, c.source, c.payload, 'f');
        Route(cam, frame);
        if (c.expectStock < 0) {
            ASSERT_EQ(ring->GetStock(), frame.size());
            std::vector<char> got(frame.size());
            ring->Read(got.data(), static_cast<int>(got.size()));
            // Comparing the bytes proves that the stored frame is the new one and that nothing of
            // the old frame is left in front of it.
            EXPECT_EQ(got, frame);
        } else {
            EXPECT_EQ(ring->GetStock(), static_cast<unsigned>(c.expectStock));
        }
        EXPECT_EQ(other->GetStock(), 0u);  // the other source's ring is never touched
        Peer::LiveVideoRunning(cam) = 0;
        Peer::PlaybackVideoRunning(cam) = 0;
    }
}

TEST_F(CameraSession, NextPredictedFrameAfterARefusalIsStored) {
    QBRQCamera cam(kDid, "admin", "pw");
    // The first frame takes 324 of 500 bytes and the second would bring it to 648, so the ring is
    // emptied. The third then stands alone with 124.
    Peer::LiveVideoRing(cam) = MakeRing(500);
    Peer::LiveVideoRunning(cam) = 1;
    Route(cam, Frame(JQP2P_CODEC_H264, 1, 0, 300));
    Route(cam, Frame(JQP2P_CODEC_H264, 1, 0, 300));  // does not fit: ring emptied
    EXPECT_EQ(Peer::LiveVideoRing(cam)->GetStock(), 0u);
    // After a refusal the session does not wait for the next key frame: a predicted frame is
    // stored at once.
    Route(cam, Frame(JQP2P_CODEC_H264, 1, 0, 100));
    EXPECT_EQ(Peer::LiveVideoRing(cam)->GetStock(), 124u);
    Peer::LiveVideoRunning(cam) = 0;
}

// Both rings are present and both flags raised, so each frame here is turned away because of its
// content or address and not because a worker is stopped.
TEST_F(CameraSession, HostileOrForeignFramesAreDropped) {
    QBRQCamera cam(kDid, "admin", "pw");
    Peer::LiveVideoRing(cam) = MakeRing(4096);
    Peer::PlaybackVideoRing(cam) = MakeRing(4096);
    Peer::LiveVideoRunning(cam) = 1;
    Peer::PlaybackVideoRunning(cam) = 1;
    OutputCapture out;

    std::vector<char> lying = Frame(JQP2P_CODEC_MJPEG, 0, 0, 100);
    lying.resize(lying.size() - 1);  // one payload byte short of what the head announces
    Route(cam, lying);
    // Ten bytes cannot hold the 24-byte head, so the length has to be checked before any head
    // field is read.
    std::vector<char> shortHead(10, 0);
    Route(cam, shortHead);
    // A null buffer with a plausible length must be turned away before the head is read.
    cam.DidReceiveSDKStreamCallBack(kDid, nullptr, 200);
    Route(cam, Frame(JQP2P_CODEC_MJPEG, 0, 2, 100));                       // source 2
    Route(cam, Frame(JQP2P_CODEC_MJPEG, 0, 0, 100), "ZEKT-000124-ABCDE");  // another camera
    Route(cam, Frame(JQP2P_CODEC_MJPEG, 0, 0, 100), "zekt-000123-abcde");  // case matters
    // The frame itself is well formed, 24 + 10 = 34 bytes; only the missing id makes it
    // unacceptable.
    cam.DidReceiveSDKStreamCallBack(nullptr, Frame(JQP2P_CODEC_MJPEG, 0, 0, 10).data(), 34);
    BRQ_STREAM_HEAD huge{};
    huge.nCodec = JQP2P_CODEC_H264;
    // Adding the 24-byte head to this length wraps to 8 in 32 bits, which would look shorter than
    // the 24 bytes received. The length check must therefore not overflow.
    huge.nLen = 0xFFFFFFF0u;
    cam.DidReceiveSDKStreamCallBack(kDid, reinterpret_cast<const char*>(&huge), sizeof huge);
    out.Stop();
    EXPECT_EQ(Peer::LiveVideoRing(cam)->GetStock(), 0u);
    EXPECT_EQ(Peer::PlaybackVideoRing(cam)->GetStock(), 0u);
    // These frames are dropped without the line that an unknown codec prints.
    EXPECT_EQ(out.Text().find("The callback stream"), std::string::npos);

    // bytes behind the announced payload stay out of the ring: it keeps whole frames only
    std::vector<char> trailing = Frame(JQP2P_CODEC_MJPEG, 0, 0, 100);
    // Taken before the extra bytes are added: 24 + 100 = 124 is all that may be stored.
    const size_t whole = trailing.size();
    trailing.insert(trailing.end(), 30, 'x');
    Route(cam, trailing);
    EXPECT_EQ(Peer::LiveVideoRing(cam)->GetStock(), whole);
    Peer::LiveVideoRunning(cam) = 0;
    Peer::PlaybackVideoRunning(cam) = 0;
}

TEST_F(CameraSession, VideoWhileStoppedIsDroppedSilentlyAndUnknownCodecsArePrinted) {
    QBRQCamera cam(kDid, "admin", "pw");
    // A ring is in place but the running flag stays down, so it is the flag alone that keeps the
    // frame out.
    Peer::LiveVideoRing(cam) = MakeRing(4096);
    {
        OutputCapture out;
        Route(cam, Frame(JQP2P_CODEC_H264, 0, 0, 100));
        out.Stop();
        EXPECT_EQ(Peer::LiveVideoRing(cam)->GetStock(), 0u);
        EXPECT_EQ(out.Text(), "");
    }
    // The running flag is not raised here either: an unknown codec is printed even while video is
    // stopped. Codec 0 has a line of its own, other unknown values share the second one.
    const struct {
        uint32_t codec;
        const char* line;
    } cases[] = {{0, "The callback stream is unknown"},
                 {3, "The callback stream have some error!"},
                 {260, "The callback stream have some error!"}};
    for (const auto& c : cases) {
        OutputCapture out;
        Route(cam, Frame(c.codec, 0, 0, 10));
        out.Stop();
        EXPECT_NE(out.Text().find(c.line), std::string::npos) << c.codec;
    }
}

// ---- sound routing ----

TEST_F(CameraSession, SoundFramesAreDecodedIntoTheRingOfTheirSource) {
    // The decoded sizes follow the ratios of the room table: 64 bytes of ADPCM give 256, 40 of
    // G726 give 320 and 80 of G711 give 160.
    const struct {
        uint32_t codec;
        uint32_t payload;
        unsigned pcm;
    } cases[] = {{JQP2P_CODEC_ADPCM, 64, 256}, {JQP2P_CODEC_G726, 40, 320}, {JQP2P_CODEC_G711, 80, 160}};
    for (uint8_t source : {uint8_t{0}, uint8_t{1}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "source " << int(source) << " codec " << c.codec);
            QBRQCamera cam(kDid, "admin", "pw");
            // A megabyte of room keeps the rule for blocks that do not fit out of this test.
            Peer::LiveSoundRing(cam) = MakeRing(1 << 20);
            Peer::PlaybackSoundRing(cam) = MakeRing(1 << 20);
            // Needed for source 1 only, since a new camera has just the live decoders.
            Peer::MakePlaybackDecoders(cam);
            // Both sides run, so a block sent to the wrong source would show up in the other ring
            // instead of being dropped.
            Peer::LiveSoundRunning(cam) = 1;
            Peer::PlaybackSoundRunning(cam) = 1;
            Route(cam, Frame(c.codec, 0, source, c.payload, 0x55));
            QBRQCCircleBuf* mine = source == 1 ? Peer::PlaybackSoundRing(cam) : Peer::LiveSoundRing(cam);
            QBRQCCircleBuf* other = source == 1 ? Peer::LiveSoundRing(cam) : Peer::PlaybackSoundRing(cam);
            EXPECT_EQ(mine->GetStock(), c.pcm);
            EXPECT_EQ(other->GetStock(), 0u);
            Peer::LiveSoundRunning(cam) = 0;
            Peer::PlaybackSoundRunning(cam) = 0;
        }
    }
}

TEST_F(CameraSession, SoundIsDecodedOnlyWhileItsWorkerRuns) {
    QBRQCamera cam(kDid, "admin", "pw");
    Peer::LiveSoundRing(cam) = MakeRing(1 << 20);
    // The ring and the live decoder are both there; only the raised flag is missing.
    Route(cam, Frame(JQP2P_CODEC_G711, 0, 0, 80));
    EXPECT_EQ(Peer::LiveSoundRing(cam)->GetStock(), 0u);
}

TEST_F(CameraSession, DecodedBlockThatDoesNotFitEmptiesTheSoundRing) {
    QBRQCamera cam(kDid, "admin", "pw");
    // Room for one decoded block of 160 bytes but not for two: the second would need 320.
    Peer::LiveSoundRing(cam) = MakeRing(200);
    Peer::LiveSoundRunning(cam) = 1;
    const std::vector<char> frame = Frame(JQP2P_CODEC_G711, 0, 0, 80);  // 160 PCM bytes
    EXPECT_EQ(cam.DealWithTheAudioCallbackG711Data(frame.data(), static_cast<unsigned>(frame.size())), 160);
    // The result is the number of bytes stored. 0 means that the block was refused, and the
    // refusal also threw away the 160 bytes waiting in the ring.
    EXPECT_EQ(cam.DealWithTheAudioCallbackG711Data(frame.data(), static_cast<unsigned>(frame.size())), 0);
    EXPECT_EQ(Peer::LiveSoundRing(cam)->GetStock(), 0u);
    Route(cam, frame);  // sound resumes with the next block
    EXPECT_EQ(Peer::LiveSoundRing(cam)->GetStock(), 160u);
    Peer::LiveSoundRunning(cam) = 0;
}

TEST_F(CameraSession, DecodersReportMissingRingOrDecoderAndSurviveBadBytes) {
    QBRQCamera cam(kDid, "admin", "pw");
    const std::vector<char> frame = Frame(JQP2P_CODEC_ADPCM, 0, 0, 40);
    const unsigned n = static_cast<unsigned>(frame.size());
    // -1 reports a missing ring and -3 a missing decoder. The ring is tested first: playback has
    // neither at this point and answers -1.
    EXPECT_EQ(cam.DealWithTheAudioCallbackADPCMData(frame.data(), n), -1);
    EXPECT_EQ(cam.DealWithTheRemotePlaybackAudioCallbackG711Data(frame.data(), n), -1);
    Peer::LiveSoundRing(cam) = MakeRing(1 << 16);
    Peer::PlaybackSoundRing(cam) = MakeRing(1 << 16);
    // With the playback ring in place, the answer changes to -3 because the playback decoders were
    // never made.
    EXPECT_EQ(cam.DealWithTheRemotePlaybackAudioCallbackG711Data(frame.data(), n), -3);
    EXPECT_EQ(cam.DealWithTheRemotePlaybackXSeriesAACAudioCallbackData(frame.data(), n), -3);
    // Removes one live decoder, so the same -3 is checked on the live side, where all of them
    // exist at the start.
    Peer::DropLiveDecoder(cam, JQP2P_CODEC_G726);
    EXPECT_EQ(cam.DealWithTheAudioCallbackG726Data(frame.data(), n), -3);

    // a head announcing more than arrived, and AAC bytes that are no AAC: nothing stored
    std::vector<char> lying = Frame(JQP2P_CODEC_G711, 0, 0, 100);
    // Leaves 36 payload bytes behind a head that announces 100.
    lying.resize(60);
    EXPECT_EQ(cam.DealWithTheAudioCallbackG711Data(lying.data(), static_cast<unsigned>(lying.size())), 0);
    const std::vector<char> junk = Frame(JQP2P_CODEC_AAC, 0, 0, 300, 0x17);
    // Any result up to 0 is accepted, because the exact value for undecodable AAC does not matter
    // as long as nothing is stored.
    EXPECT_LE(cam.DealWithTheXSeriesAACAudioCallbackMData(junk.data(), static_cast<unsigned>(junk.size())), 0);
    EXPECT_EQ(Peer::LiveSoundRing(cam)->GetStock(), 0u);
}

// ---- entry points ----

TEST_F(CameraSession, EntryPointsIgnoreANullUserPointer) {
    QBRQCamera cam(kDid, "admin", "pw");
    // Connecting is the way to get at the registered entry points, which are then called by hand.
    ASSERT_EQ(cam.ConnectToDevice(), 0);
    const fakelink::Callbacks cb = fakelink::CallbacksOf(kDid);
    ASSERT_NE(cb.stream, nullptr);
    std::vector<char> frame = Frame(JQP2P_CODEC_MJPEG, 0, 0, 10);
    // A writable array, as the entry points take the id through a non-const pointer.
    char did[] = "ZEKT-000123-ABCDE";
    EXPECT_EQ(cb.stream(did, frame.data(), static_cast<unsigned>(frame.size()), nullptr), 0);
    MSG_CONNECT_STATUS st{};
    // 11 is the status for connected. Had the call found the camera by its id instead of the user
    // pointer, the status checked at the end would no longer be 0.
    st.nStatus = 11;
    EXPECT_EQ(cb.msg(did, JQP2P_MSG_CONNECT_STATUS, reinterpret_cast<char*>(&st), sizeof st, nullptr), 0);
    EXPECT_EQ(cb.event(did, 1, nullptr, 0, nullptr), 0);
    EXPECT_EQ(cam.GetCameraStatus(), 0);
}

TEST_F(CameraSession, PasswordNeverReachesAnyOutput) {
    const char* const kSecret = "Xq7-SecretPass-91";
    // Capturing starts before the camera is built and ends after it is destroyed, so output from
    // both is searched too.
    OutputCapture out;
    {
        QBRQCamera cam(kDid, "admin", kSecret);
        EXPECT_EQ(cam.ConnectToDevice(), 0);
        EXPECT_EQ(cam.ConnectToDevice(), ERR_JQP2P_ALREADY_CONNECTED);
        fakelink::DeliverStatus(kDid, 2);
        fakelink::DeliverStatus(kDid, 8);
        // Runs the Qt event loop while waiting, so that work queued to this thread by the two
        // statuses also prints inside the capture.
        fakelink::WaitIdle(kDid, 30000, []() { QCoreApplication::processEvents(); });
        EXPECT_EQ(cam.DisconnectToDevice(), 0);
        cam.SetPassword(QString(kSecret) + "2");
        fakelink::SetConnectResult(-77);  // the "unknown" line names the user
        EXPECT_EQ(cam.ConnectToDevice(), -77);
        // Walks through the other refusals, since each may print a line of its own.
        for (int rc : {ERR_JQP2P_EXCEED_MAX_CONNECT_NUM, ERR_JQP2P_INVALID_PARAMETER, ERR_JQP2P_NOT_INITIALIZED}) {
            fakelink::SetConnectResult(rc);
            cam.ConnectToDevice();
        }
        fakelink::SetConnectResult(0);
    }
    out.Stop();
    const std::string text = out.Text();
    // the capture saw the session's lines, and none of them holds the password
    EXPECT_NE(text.find("the connect begining"), std::string::npos);
    // A search that finds nothing proves little if nothing was captured, so lines of the session
    // are required first.
    EXPECT_NE(text.find("ERR_JQP2P_ALREADY_CONNECTED"), std::string::npos);
    EXPECT_NE(text.find("register stream call back ok!"), std::string::npos);
    // Searches for the middle part only, which catches the first password, the changed one and a
    // partly printed one.
    EXPECT_EQ(text.find("SecretPass"), std::string::npos) << text;
    // the device link itself did get it
    EXPECT_EQ(fakelink::Calls(fakelink::Call::Connect).front().password, kSecret);
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to exist before the tests run, because the password test handles events through it.
    QCoreApplication app(argc, argv);
    // Must come before the tests run: the first SetUp starts the link, and from then on the
    // version is set.
    g_versionBeforeInit = QBRQCamera::GetSDKVersion();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
