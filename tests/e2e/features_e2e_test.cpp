// A camera's settings and its SD card, over the real transport and device
// link on the LAN: a value set through the session comes back in the next
// get; the card's days and files are searched and a recording on it plays.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "e2elab.h"
#include "fakeaudiodevices.h"
#include "mediafixtures.h"

using namespace e2e;
using namespace std::chrono_literals;

namespace {

template <size_t N>
void Put(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::strncpy(field, text.c_str(), N - 1);
}

REC_FILE_INFO RecFile(const std::string& begin, const std::string& end, uint8_t type, const std::string& path) {
    REC_FILE_INFO f;
    std::memset(&f, 0, sizeof f);
    Put(f.szBeginTime, begin);
    Put(f.szEndTime, end);
    f.byRecType = type;
    f.nTimeLenSec = 60;
    f.nFileSizeKB = 2048;
    Put(f.szFilePath, path);
    return f;
}

size_t SoundBytes() {
    std::lock_guard<std::mutex> hold(audiotest::Output().lock);
    return audiotest::Output().bytes.size();
}

}  // namespace

TEST(EndToEnd, ASettingSetThroughTheSessionComesBackInTheNextGet) {
    World& w = TheWorld();
    Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly);
    const QString did = "JQETE-000011-SETTS";
    auto cam = StartCamera(w.lanCamera, did.toStdString());
    DeleteOnExit cleanup(did);
    std::unique_ptr<Probe> probe;
    QBRQCamera* camera = AddAndConnect(w.lanClient, did, &probe);
    ASSERT_NE(camera, nullptr);

    struct Case {
        const char* what;
        std::function<int()> set;
        std::function<int()> get;
        std::function<std::vector<int>()> answers;  // the values of every get answer so far
        std::function<int()> onCamera;              // what the camera now holds
        int value;
    } cases[] = {
        {"brightness", [&] { return camera->SetCameraBright(201); }, [&] { return camera->GetAllCameraParams(); },
         [&] { return probe->Brightness(); }, [&] { return cam->Values().camera.nBright; }, 201},
        {"motion sensitivity", [&] { return camera->SetAlarmInfo(1, 7, 0, 0, 0, 0, 0, 1, 1, 0, 0); },
         [&] { return camera->GetCameraAlarmInfo(); }, [&] { return probe->AlarmSensitivity(); },
         [&] { return cam->Values().alarm.nMotionSensitivity; }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.onCamera(), c.value) << "the camera holds the value already";
        const size_t sets = probe->SetResults().size();
        ASSERT_EQ(c.set(), 0);
        ASSERT_TRUE(WaitFor([&] { return probe->SetResults().size() > sets; }));
        EXPECT_EQ(probe->SetResults().back(), 0);
        EXPECT_EQ(c.onCamera(), c.value);
        const size_t gets = c.answers().size();
        ASSERT_EQ(c.get(), 0);
        ASSERT_TRUE(WaitFor([&] { return c.answers().size() > gets; }));
        EXPECT_EQ(c.answers().back(), c.value);
    }
    EXPECT_EQ(camera->GetCameraBrightness(), 201);
    DeleteAndWaitGone(did, *cam);
}

TEST(EndToEnd, AWrongPasswordIsReportedAndTheCorrectedOneConnects) {
    World& w = TheWorld();
    QKCameraManager* registry = w.registry;
    Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly);
    const QString did = "JQETE-000013-PASSW";
    auto cam = StartCamera(w.lanCamera, did.toStdString());
    DeleteOnExit cleanup(did);
    CKCameraInfoObj info = CameraInfo(did);
    const QString right = info.m_strPassword;
    info.m_strPassword = "not the password";
    QBRQCamera* camera = nullptr;
    {
        ClientOn client(w.lanClient);
        ASSERT_TRUE(registry->InsertOneCameraInfo(info));
        camera = registry->GetCameraControllerObjByID(did);
    }
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(WaitFor([&] { return camera->GetCameraStatus() == JQP2P_STATUS_WRONG_PASSWORD; }, 15000))
        << "status " << camera->GetCameraStatus();

    // What the camera's edit page does with a corrected password: store it, then reconnect.
    ASSERT_TRUE(registry->UpdateCameraInfo2(info.m_strUserName, right, info.m_strDeviceName, did));
    EXPECT_EQ(registry->GetCameraUserPassword(did), right);
    EXPECT_EQ(registry->SelectCameraInfo(did).m_strPassword, right);
    EXPECT_EQ(camera->GetPassword(), right);
    Probe probe(camera);
    {
        ClientOn client(w.lanClient);
        camera->DisconnectToDevice();
        EXPECT_EQ(camera->ConnectToDevice(), 0);
    }
    ASSERT_TRUE(WaitFor([&] { return camera->GetCameraStatus() == JQP2P_STATUS_CONNECTED; }, 15000))
        << "status " << camera->GetCameraStatus();
    ASSERT_EQ(camera->StartVideo(), 1);
    EXPECT_TRUE(WaitFor([&] { return probe.Pictures() >= 3; })) << probe.Pictures() << " pictures";
    DeleteAndWaitGone(did, *cam);
}

TEST(EndToEnd, TheSdCardIsSearchedAndARecordingOnItPlays) {
    World& w = TheWorld();
    Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly);
    const QString did = "JQETE-000012-SDCRD";
    const std::string alarmFile = "/mnt/sd/record/20240105/alarm_080000.h264";
    const std::string planFile = "/mnt/sd/record/20240105/plan_093000.h264";
    cammedia::MediaOptions media;
    // Four key-frame intervals: a player that falls behind on a busy machine drops what it has
    // not shown at each key frame, yet still shows pictures of every interval.
    media.playbackFrames = 4 * JQ_MEDIA_CLIP_GOP;
    auto cam = StartCamera(w.lanCamera, did.toStdString(), 0x4D02, media, [&](jqtest::SimCameraOptions& o) {
        o.values.recDays.nYearMonth = 202401;
        Put(o.values.recDays.szDayList, "0000100000000000000000000000000");
        o.values.recFiles = {RecFile("2024-1-5 8:0:0", "2024-1-5 8:1:0", 2, alarmFile),
                             RecFile("2024-1-5 9:30:0", "2024-1-5 9:31:0", 1, planFile)};
    });
    DeleteOnExit cleanup(did);
    std::unique_ptr<Probe> probe;
    QBRQCamera* camera = AddAndConnect(w.lanClient, did, &probe);
    ASSERT_NE(camera, nullptr);

    // The month: the fifth is the one day with recordings.
    ASSERT_EQ(camera->GetAllRemoteRecordDayByMonth(2024, 1, 3), 0);
    ASSERT_TRUE(WaitFor([&] { return !probe->DayLists().empty(); }));
    EXPECT_EQ(probe->DayLists().back().substr(0, 6), "000010");

    // The day: both files, in the camera's order.
    ASSERT_EQ(camera->GetAllTypesRemoteRecordFiles(20240105, 0, 49), 0);
    ASSERT_TRUE(WaitFor([&] { return probe->Files().size() >= 2; }));
    const std::vector<REC_FILE_INFO> files = probe->Files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_STREQ(files[0].szFilePath, alarmFile.c_str());
    EXPECT_EQ(files[0].byRecType, 2);
    EXPECT_STREQ(files[1].szFilePath, planFile.c_str());
    EXPECT_EQ(files[1].nTimeLenSec, 60);

    // Playback as the player does it: the two workers, then the request.
    audiotest::Output().Clear();
    EXPECT_EQ(camera->StartPlayTheRemoteRecordVideoThread(), 1);
    camera->StartPlayTheRemoteRecordAudioThread();
    ASSERT_EQ(camera->StartPlayRemoteRecordFile(QString::fromStdString(planFile), 0), 0);
    ASSERT_TRUE(WaitFor([&] { return !probe->PlayStarts().empty(); }));
    const MSG_START_PLAY_REC_FILE_RESP start = probe->PlayStarts().back();
    EXPECT_EQ(start.nResult, 0);
    EXPECT_STREQ(start.szFilePath, planFile.c_str());
    EXPECT_TRUE(WaitFor([&] { return probe->PlaybackPictures() >= 5; }))
        << probe->PlaybackPictures() << " pictures of the recording";
    // The first picture is the recording's first frame: the frames right behind the start
    // answer are kept.
    EXPECT_EQ(probe->FirstPlaybackTime(), 0);
    EXPECT_TRUE(WaitFor([&] { return SoundBytes() > 0; })) << "no sound of the recording";
    EXPECT_EQ(probe->Pictures(), 0) << "playback pictures are no live pictures";
    const std::vector<camproto::Request> requests = cam->Requests();
    int playbacks = 0;
    for (const camproto::Request& r : requests) {
        if (r.path != "playback.cgi") continue;
        ++playbacks;
        EXPECT_EQ(r.Get("fpath"), planFile);
    }
    EXPECT_EQ(playbacks, 1);

    EXPECT_EQ(camera->StopPlayRemoteRecordFile(QString::fromStdString(planFile)), 0);
    EXPECT_EQ(camera->StopPlayTheRemoteRecordVideoThread(), 1);
    camera->StopPlayTheRemoteRecordAuidoThread();
    DeleteAndWaitGone(did, *cam);
}
