// A camera on the LAN as a user meets it, over the real transport and device
// link: added through the registry and found by LAN search; pictures, sound,
// talk, an alarm into the alarm log, a recording read by ffprobe, a session
// the camera drops and the client takes up again (talk included), talk the
// camera refuses and then grants, and the delete, also while the client is
// taking a lost session up again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "brqcomfuncore.h"
#include "brqdeviceicon.h"
#include "e2elab.h"
#include "fakeaudiodevices.h"
#include "mediafixtures.h"

using namespace e2e;
using namespace std::chrono_literals;

namespace {

std::string Output(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return out;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// The tone's frequency in 16-bit mono PCM, from its rising zero crossings.
double ToneHz(const std::vector<char>& pcm, int rate) {
    const size_t samples = pcm.size() / 2;
    if (samples < 2 || rate <= 0) return 0;
    int rising = 0;
    int16_t prev = 0;
    for (size_t i = 0; i < samples; ++i) {
        int16_t v;
        std::memcpy(&v, pcm.data() + i * 2, 2);
        if (i > 0 && prev < 0 && v >= 0) ++rising;
        prev = v;
    }
    return rising * static_cast<double>(rate) / static_cast<double>(samples);
}

std::vector<char> Sine(int rate, int samples, double hz) {
    std::vector<char> pcm(static_cast<size_t>(samples) * 2);
    for (int i = 0; i < samples; ++i) {
        const auto v = static_cast<int16_t>(8000.0 * std::sin(2.0 * M_PI * hz * i / rate));
        std::memcpy(pcm.data() + static_cast<size_t>(i) * 2, &v, 2);
    }
    return pcm;
}

// The talk sound the simulated camera has taken.
size_t TalkBytes(cammedia::MediaCamera& cam) {
    size_t n = 0;
    for (const cammedia::TalkFrame& f : cam.Talk().Frames()) n += f.payload.size();
    return n;
}

// The fake microphone cannot start while it lives.
class MicrophoneFails {
public:
    MicrophoneFails() { audiotest::FakeInput::CanStart() = false; }
    ~MicrophoneFails() { audiotest::FakeInput::CanStart() = true; }
    MicrophoneFails(const MicrophoneFails&) = delete;
    MicrophoneFails& operator=(const MicrophoneFails&) = delete;
};

size_t SoundBytes() {
    std::lock_guard<std::mutex> hold(audiotest::Output().lock);
    return audiotest::Output().bytes.size();
}

}  // namespace

TEST(EndToEnd, LanCameraShowsPlaysTalksAlarmsRecordsReconnectsAndGoes) {
    World& w = TheWorld();
    QKCameraManager* registry = w.registry;
    Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly);  // only a LAN search finds the camera
    const QString did = "JQETE-000001-LANCM";
    // The alarm log outlives a deleted camera: rows of an earlier run of this test go first.
    ASSERT_TRUE(registry->DeleteOneDeviceAllAlarmInfo(did));
    auto cam = StartCamera(w.lanCamera, did.toStdString());
    DeleteOnExit cleanup(did);
    std::unique_ptr<Probe> probe;
    QBRQCamera* camera = AddAndConnect(w.lanClient, did, &probe);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetCameraConnectMode(), 0);
    // The first status (0) may come before the probe is attached: the add connects at once.
    std::vector<int> statuses = probe->Statuses();
    if (!statuses.empty() && statuses.front() == JQP2P_STATUS_UNKNOWN) statuses.erase(statuses.begin());
    EXPECT_EQ(statuses, (std::vector<int>{JQP2P_STATUS_INITIALING, JQP2P_STATUS_CONNECTED}));
    // The snapshot the link asks for after the login becomes the camera's thumbnail, kept no
    // larger than the pages draw it.
    const QString thumbnail = BRQComFunCore::GetDIDSubPath(BRQComFunCore::GetMyAppDeviceIconPath(), did) + ".jpg";
    const QSize iconSize =
        QSize(JQ_MEDIA_JPEG_WIDTH, JQ_MEDIA_JPEG_HEIGHT).scaled(brq::DeviceIconBox(), Qt::KeepAspectRatio);
    EXPECT_TRUE(WaitFor([&] { return QImage(thumbnail).size() == iconSize; })) << thumbnail.toStdString();

    // Pictures.
    ASSERT_EQ(camera->StartVideo(), 1);
    ASSERT_TRUE(WaitFor([&] { return probe->Pictures() >= 5; })) << probe->Pictures() << " pictures";
    EXPECT_EQ(probe->LastPictureSize(), QSize(JQ_MEDIA_CLIP_SMALL_WIDTH, JQ_MEDIA_CLIP_SMALL_HEIGHT));

    // Sound: the camera's 440 Hz tone reaches the output, decoded.
    audiotest::Output().Clear();
    ASSERT_EQ(camera->StartAudio(), 1);
    ASSERT_TRUE(audiotest::Output().WaitFor([] { return audiotest::Output().bytes.size() >= 16000; }, 10000))
        << SoundBytes() << " bytes of sound";
    {
        std::lock_guard<std::mutex> hold(audiotest::Output().lock);
        ASSERT_EQ(audiotest::Output().openedRates.size(), 1u);
        const int rate = audiotest::Output().openedRates[0];
        EXPECT_NEAR(ToneHz(audiotest::Output().bytes, rate), 440.0, 15.0) << "at " << rate << " Hz";
    }

    // Talk: granted by the camera, the microphone's blocks reach it as G.711 frames.
    ASSERT_EQ(camera->StartTalk(), 0);
    ASSERT_TRUE(WaitFor([&] { return camera->GetTalkStatus() == BRQ_MEDIA_STATUS_RUNNING; }))
        << "talk status " << camera->GetTalkStatus();
    EXPECT_EQ(camera->GetTalkRequestStatus(), 0);
    ASSERT_EQ(audiotest::FakeInput::Instances().size(), 1u);
    audiotest::FakeInput* mic = audiotest::FakeInput::Instances().back();
    const std::vector<char> speech = Sine(mic->rate, 960, 300.0);  // six G.711 blocks of 320 bytes
    mic->Feed(QByteArray(speech.data(), static_cast<int>(speech.size())));
    auto talkBytes = [&] { return TalkBytes(*cam); };
    ASSERT_TRUE(WaitFor([&] { return talkBytes() >= 960; })) << talkBytes() << " bytes of talk";
    for (const cammedia::TalkFrame& f : cam->Talk().Frames()) EXPECT_EQ(f.head.byType, JQ_AV_AUDIO_G711);
    EXPECT_FALSE(cam->Talk().Torn());
    EXPECT_EQ(camera->StopTalk(), 1);
    EXPECT_EQ(talkBytes(), 960u);

    // An alarm of the camera becomes a row of the alarm log.
    ASSERT_TRUE(registry->GetAllAlarmLogInfoForOneDevice(did).isEmpty());
    ASSERT_TRUE(cam->SendAlarm(JQP2P_EVENT_MOTION_ALARM));
    ASSERT_TRUE(WaitFor([&] { return !registry->GetAllAlarmLogInfoForOneDevice(did).isEmpty(); }));
    const QList<BRQAlarmLogInfo> alarms = registry->GetAllAlarmLogInfoForOneDevice(did);
    ASSERT_EQ(alarms.size(), 1);
    EXPECT_EQ(alarms[0].did, did);
    EXPECT_EQ(alarms[0].event_type, JQP2P_EVENT_MOTION_ALARM);

    // A recording of about two key-frame intervals is an MP4 that ffprobe reads. What counts is
    // what the live worker took (and recorded): one that falls behind on a busy machine drops
    // the frames it has not taken at the next key frame.
    const QString recordDir = registry->GetRecordDirPath();
    ASSERT_FALSE(recordDir.isEmpty());
    const QString folder = BRQComFunCore::GetDIDSubPath(recordDir, did);
    ASSERT_TRUE(QDir(folder).removeRecursively());  // recordings of an earlier run of this test
    ASSERT_GE(camera->StartRecord(recordDir, 1800000), 0);
    EXPECT_EQ(camera->GetVideoRecordStatus(), BRQ_MEDIA_STATUS_RUNNING);
    const int taken = probe->LiveFrames();
    ASSERT_TRUE(WaitFor([&] { return probe->LiveFrames() >= taken + 2 * JQ_MEDIA_CLIP_GOP + 5; }, 60000))
        << probe->LiveFrames() - taken << " frames taken while recording";
    EXPECT_EQ(camera->StopRecord(), 1);
    const QFileInfoList files = QDir(folder).entryInfoList({"*.mp4"}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << folder.toStdString();
    const std::string probeOut =
        Output(std::string(JQ_FFPROBE) +
               " -v error -select_streams v:0 -count_frames -show_entries "
               "stream=codec_name,width,height,nb_read_frames -of default=noprint_wrappers=1 '" +
               files[0].absoluteFilePath().toStdString() + "'");
    EXPECT_NE(probeOut.find("codec_name=h264"), std::string::npos) << probeOut;
    EXPECT_NE(probeOut.find("width=" + std::to_string(JQ_MEDIA_CLIP_SMALL_WIDTH)), std::string::npos) << probeOut;
    EXPECT_NE(probeOut.find("height=" + std::to_string(JQ_MEDIA_CLIP_SMALL_HEIGHT)), std::string::npos) << probeOut;
    const size_t at = probeOut.find("nb_read_frames=");
    ASSERT_NE(at, std::string::npos) << probeOut;
    EXPECT_GE(std::atoi(probeOut.c_str() + at + 15), JQ_MEDIA_CLIP_GOP) << probeOut;

    // The camera drops the session: the client connects again and pictures and sound resume.
    const size_t before = probe->Statuses().size();
    const int served = cam->SessionsServed();
    ASSERT_TRUE(cam->DropSession());
    auto reconnected = [&] {
        const std::vector<int> s = probe->Statuses();
        bool lost = false;
        for (size_t i = before; i < s.size(); ++i) {
            if (s[i] == JQP2P_STATUS_DISCONNECTED) lost = true;
            if (lost && s[i] == JQP2P_STATUS_CONNECTED) return true;
        }
        return false;
    };
    ASSERT_TRUE(WaitFor(reconnected, 15000)) << "statuses after the drop: " << probe->Statuses().size() - before;
    EXPECT_EQ(cam->SessionsServed(), served + 1);
    const int picturesThen = probe->Pictures();
    const size_t soundThen = SoundBytes();
    EXPECT_TRUE(WaitFor([&] { return probe->Pictures() >= picturesThen + 5; }))
        << probe->Pictures() - picturesThen << " pictures after the reconnect";
    EXPECT_TRUE(WaitFor([&] { return SoundBytes() >= soundThen + 8000; }))
        << SoundBytes() - soundThen << " bytes of sound after the reconnect";
    EXPECT_TRUE(cam->Streaming());

    // Deleted: its session ends and the link holds nothing for it.
    DeleteAndWaitGone(did, *cam);
}

TEST(EndToEnd, ACameraDeletedWhileTheClientTakesItsSessionUpAgainLeavesNothingRunning) {
    World& w = TheWorld();
    Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly);
    const struct {
        const char* did;
        bool switchOff;  // false: the camera only drops the session and takes the next one
    } cases[] = {
        {"JQETE-000004-DROPS", false},
        {"JQETE-000005-SWOFF", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.did);
        const QString did = c.did;
        auto cam = StartCamera(w.lanCamera, c.did);
        DeleteOnExit cleanup(did);
        std::unique_ptr<Probe> probe;
        QBRQCamera* camera = AddAndConnect(w.lanClient, did, &probe);
        ASSERT_NE(camera, nullptr);
        ASSERT_EQ(camera->StartVideo(), 1);
        ASSERT_TRUE(WaitFor([&] { return probe->Pictures() >= 1; }));

        const size_t before = probe->Statuses().size();
        if (c.switchOff)
            cam->Stop();
        else
            ASSERT_TRUE(cam->DropSession());
        // Lost, and (the camera being off) the next attempt under way.
        auto seen = [&](int status) {
            const std::vector<int> s = probe->Statuses();
            return std::find(s.begin() + static_cast<long>(before), s.end(), status) != s.end();
        };
        ASSERT_TRUE(WaitFor([&] { return seen(JQP2P_STATUS_DISCONNECTED); }));
        if (c.switchOff) {
            ASSERT_TRUE(WaitFor([&] { return seen(JQP2P_STATUS_UNKNOWN); }));
        }

        QElapsedTimer took;
        took.start();
        DeleteAndWaitGone(did, *cam);
        std::printf("%s: deleted and gone after %lld ms\n", c.did, static_cast<long long>(took.elapsed()));
    }
}

TEST(EndToEnd, TalkGoesOnWhenTheCameraDropsTheSessionAndTheClientReconnects) {
    World& w = TheWorld();
    Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly);
    const QString did = "JQETE-000006-TALKR";
    auto cam = StartCamera(w.lanCamera, did.toStdString());
    DeleteOnExit cleanup(did);
    std::unique_ptr<Probe> probe;
    QBRQCamera* camera = AddAndConnect(w.lanClient, did, &probe);
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(camera->StartVideo(), 1);
    ASSERT_EQ(camera->StartTalk(), 0);
    ASSERT_TRUE(WaitFor([&] { return camera->GetTalkStatus() == BRQ_MEDIA_STATUS_RUNNING; }));
    ASSERT_EQ(audiotest::FakeInput::Instances().size(), 1u);
    audiotest::FakeInput* mic = audiotest::FakeInput::Instances().back();
    const std::vector<char> speech = Sine(mic->rate, 960, 300.0);
    auto talkBytes = [&] { return TalkBytes(*cam); };
    mic->Feed(QByteArray(speech.data(), static_cast<int>(speech.size())));
    ASSERT_TRUE(WaitFor([&] { return talkBytes() >= 960; })) << talkBytes();

    auto grants = [&] {
        const std::vector<int> t = probe->TalkStatuses();
        return std::count(t.begin(), t.end(), static_cast<int>(BRQ_MEDIA_STATUS_RUNNING));
    };
    const auto grantsBefore = grants();
    const size_t before = probe->Statuses().size();
    ASSERT_TRUE(cam->DropSession());
    ASSERT_TRUE(WaitFor(
        [&] {
            const std::vector<int> s = probe->Statuses();
            const auto lost = std::find(s.begin() + static_cast<long>(before), s.end(), JQP2P_STATUS_DISCONNECTED);
            return lost != s.end() && std::find(lost, s.end(), JQP2P_STATUS_CONNECTED) != s.end();
        },
        15000));
    // The talk request goes out again on the new session and is granted again; the microphone's
    // next blocks reach the camera.
    ASSERT_TRUE(WaitFor([&] { return grants() > grantsBefore; })) << cam->Count("talk.cgi") << " talk starts";
    EXPECT_EQ(cam->Count("talk.cgi"), 2);
    EXPECT_EQ(camera->GetTalkRequestStatus(), 0);
    cam->Talk().Clear();
    mic->Feed(QByteArray(speech.data(), static_cast<int>(speech.size())));
    EXPECT_TRUE(WaitFor([&] { return talkBytes() >= 960; })) << talkBytes() << " bytes of talk after the reconnect";
    EXPECT_EQ(camera->StopTalk(), 1);
    DeleteAndWaitGone(did, *cam);
}

// The camera grants talk, then the microphone cannot start: the talk ends at the camera (its stop
// reaches it) and in the link, and the next press asks again and is granted. Product 0x0100 takes
// talk unasked; without the stop its link answered every later start busy, and other products'
// links sent nothing at all.
TEST(EndToEnd, AMicrophoneThatFailsAfterTheGrantEndsTheTalkAndTheNextPressAsksAgain) {
    World& w = TheWorld();
    Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly);
    const struct {
        const char* did;
        uint16_t product;
        std::vector<std::string> failed;  // the camera's talk requests after the failed start
        std::vector<std::string> again;   // and after the next press
    } cases[] = {
        {"JQETE-000010-MICFA", 0x0200, {"11", "16"}, {"11", "16", "11"}},
        {"JQETE-000011-MICFB", JQP2P_PRODUCT_L, {"16"}, {"16"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.did);
        const QString did = c.did;
        auto cam = StartCamera(w.lanCamera, c.did, c.product);
        DeleteOnExit cleanup(did);
        std::unique_ptr<Probe> probe;
        QBRQCamera* camera = AddAndConnect(w.lanClient, did, &probe);
        ASSERT_NE(camera, nullptr);
        ASSERT_EQ(camera->StartVideo(), 1);
        auto talkRequests = [&] {
            std::vector<std::string> ids;
            for (const camproto::Request& r : cam->Requests())
                if (r.path == "talk.cgi") ids.push_back(r.Get("streamid"));
            return ids;
        };

        {
            MicrophoneFails noMicrophone;
            ASSERT_EQ(camera->StartTalk(), 0);
            ASSERT_TRUE(WaitFor([&] { return talkRequests() == c.failed; }))
                << talkRequests().size() << " talk requests, talk status " << camera->GetTalkStatus();
            EXPECT_EQ(camera->GetTalkStatus(), BRQ_MEDIA_STATUS_STOPPED);
            EXPECT_TRUE(audiotest::FakeInput::Instances().empty());
        }

        ASSERT_EQ(camera->StartTalk(), 0);
        ASSERT_TRUE(WaitFor([&] { return camera->GetTalkStatus() == BRQ_MEDIA_STATUS_RUNNING; }))
            << "talk status " << camera->GetTalkStatus() << ", request status " << camera->GetTalkRequestStatus()
            << ", " << talkRequests().size() << " talk requests";
        EXPECT_EQ(camera->GetTalkRequestStatus(), 0);
        EXPECT_EQ(talkRequests(), c.again);
        EXPECT_EQ(camera->StopTalk(), 1);
        DeleteAndWaitGone(did, *cam);
    }
}

// The camera grants talk, drops the session and refuses the talk the reconnection asks for again
// (someone else took it meanwhile): the link ends the talk, and the session's talk ends with it at
// the microphone's next sound, with the camera's answer as the reason. No stop is sent: the camera's
// talk belongs to the other client now. The next press asks again.
TEST(EndToEnd, ATalkTheCameraRefusesAfterAReconnectionEnds) {
    World& w = TheWorld();
    Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly);
    const QString did = "JQETE-000012-TALKR";
    auto cam = StartCamera(w.lanCamera, did.toStdString());
    DeleteOnExit cleanup(did);
    std::unique_ptr<Probe> probe;
    QBRQCamera* camera = AddAndConnect(w.lanClient, did, &probe);
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(camera->StartVideo(), 1);
    ASSERT_EQ(camera->StartTalk(), 0);
    ASSERT_TRUE(WaitFor([&] { return camera->GetTalkStatus() == BRQ_MEDIA_STATUS_RUNNING; }));
    ASSERT_EQ(audiotest::FakeInput::Instances().size(), 1u);
    audiotest::FakeInput* mic = audiotest::FakeInput::Instances().back();
    const std::vector<char> speech = Sine(mic->rate, 960, 300.0);
    const QByteArray block(speech.data(), static_cast<int>(speech.size()));
    auto talkBytes = [&] { return TalkBytes(*cam); };
    mic->Feed(block);
    ASSERT_TRUE(WaitFor([&] { return talkBytes() >= 960; })) << talkBytes();

    cam->SetTalkResult(1);
    const size_t before = probe->Statuses().size();
    ASSERT_TRUE(cam->DropSession());
    ASSERT_TRUE(WaitFor(
        [&] {
            const std::vector<int> s = probe->Statuses();
            const auto lost = std::find(s.begin() + static_cast<long>(before), s.end(), JQP2P_STATUS_DISCONNECTED);
            return lost != s.end() && std::find(lost, s.end(), JQP2P_STATUS_CONNECTED) != s.end();
        },
        15000));
    ASSERT_TRUE(WaitFor([&] { return cam->Count("talk.cgi") == 2; })) << cam->Count("talk.cgi") << " talk starts";
    cam->Talk().Clear();
    // The microphone speaks on: its next sound finds the link's talk ended.
    ASSERT_TRUE(WaitFor([&] {
        if (!audiotest::FakeInput::Instances().empty()) mic->Feed(block);
        return camera->GetTalkStatus() == BRQ_MEDIA_STATUS_STOPPED;
    })) << "talk status "
        << camera->GetTalkStatus() << ", request status " << camera->GetTalkRequestStatus();
    // The camera's answer is the reason (should the sound have found the talk ended before the
    // answer reached the session, it follows at once).
    EXPECT_TRUE(WaitFor([&] { return camera->GetTalkRequestStatus() == 1; })) << camera->GetTalkRequestStatus();
    EXPECT_TRUE(audiotest::FakeInput::Instances().empty()) << "the microphone is closed";
    EXPECT_EQ(talkBytes(), 0u);
    EXPECT_EQ(cam->Count("talk.cgi"), 2) << "no stop: the camera's talk is someone else's";

    cam->SetTalkResult(0);
    ASSERT_EQ(camera->StartTalk(), 0);
    ASSERT_TRUE(WaitFor([&] { return camera->GetTalkStatus() == BRQ_MEDIA_STATUS_RUNNING; }))
        << "talk status " << camera->GetTalkStatus() << ", " << cam->Count("talk.cgi") << " talk requests";
    EXPECT_EQ(cam->Count("talk.cgi"), 3);
    mic = audiotest::FakeInput::Instances().back();
    mic->Feed(block);
    EXPECT_TRUE(WaitFor([&] { return talkBytes() >= 960; })) << talkBytes();
    EXPECT_EQ(camera->StopTalk(), 1);
    DeleteAndWaitGone(did, *cam);
}

// A camera that refuses talk (busy, then an error) and grants it at the third start: each start
// asks the camera again and its answer is the session's request status; a refusal starts nothing
// and sends no stop, which would end the talk of whoever holds the camera; the grant starts talk and
// the microphone's blocks reach the camera.
TEST(EndToEnd, ATalkTheCameraRefusedIsAskedForAgainAtTheNextStart) {
    World& w = TheWorld();
    Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly);
    const QString did = "JQETE-000007-TALKB";
    auto cam =
        StartCamera(w.lanCamera, did.toStdString(), 0x4D02, {}, [](jqtest::SimCameraOptions& o) { o.talkResult = 1; });
    DeleteOnExit cleanup(did);
    std::unique_ptr<Probe> probe;
    QBRQCamera* camera = AddAndConnect(w.lanClient, did, &probe);
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(camera->StartVideo(), 1);
    auto talkRequests = [&] {
        std::vector<std::string> ids;
        for (const camproto::Request& r : cam->Requests())
            if (r.path == "talk.cgi") ids.push_back(r.Get("streamid"));
        return ids;
    };

    for (int refusal : {1, 2}) {
        SCOPED_TRACE(refusal);
        cam->SetTalkResult(refusal);
        const size_t asked = talkRequests().size();
        ASSERT_EQ(camera->StartTalk(), 0);
        ASSERT_TRUE(WaitFor([&] { return camera->GetTalkRequestStatus() == refusal; }))
            << talkRequests().size() - asked << " new talk requests, request status " << camera->GetTalkRequestStatus();
        EXPECT_EQ(talkRequests().size(), asked + 1);
        EXPECT_EQ(camera->GetTalkStatus(), BRQ_MEDIA_STATUS_STOPPED);
        EXPECT_TRUE(audiotest::FakeInput::Instances().empty());
    }

    cam->SetTalkResult(0);
    ASSERT_EQ(camera->StartTalk(), 0);
    ASSERT_TRUE(WaitFor([&] { return camera->GetTalkStatus() == BRQ_MEDIA_STATUS_RUNNING; }))
        << "talk status " << camera->GetTalkStatus() << ", request status " << camera->GetTalkRequestStatus();
    EXPECT_EQ(camera->GetTalkRequestStatus(), 0);
    EXPECT_EQ(talkRequests(), (std::vector<std::string>{"11", "11", "11"}));
    ASSERT_EQ(audiotest::FakeInput::Instances().size(), 1u);
    audiotest::FakeInput* mic = audiotest::FakeInput::Instances().back();
    const std::vector<char> speech = Sine(mic->rate, 960, 300.0);
    mic->Feed(QByteArray(speech.data(), static_cast<int>(speech.size())));
    auto talkBytes = [&] { return TalkBytes(*cam); };
    ASSERT_TRUE(WaitFor([&] { return talkBytes() >= 960; })) << talkBytes() << " bytes of talk";
    EXPECT_EQ(camera->StopTalk(), 1);
    ASSERT_TRUE(WaitFor([&] { return talkRequests().size() == 4; }));
    EXPECT_EQ(talkRequests().back(), "16");
    DeleteAndWaitGone(did, *cam);
}
