// The frameless main window's destruction with two connected cameras on the fake device link, one
// playing in a pane and one playing and recording: the settings file is written before anything
// stops, every recording is closed before any stream stops, every camera's streams stop before the
// link is ended (the link's last call), and the registry knows no camera afterwards.
#include "brqdirectonly.h"
#include "fakecameras.h"
#include "fakelink.h"
#include "freshprocess.h"
#include "h264split.h"
#include "mainwidget.h"
#include "mainwindow.h"
#include "mediafixtures.h"
#include "qbrqcamera.h"
#include "qformvideomanager.h"
#include "qkcameramanager.h"
#include "uitest.h"
#include "waitfor.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

int RecordFileTimeInTheFile() {
    QSettings ini(uitest::resTree()->ini() + "/sysconfig.ini", QSettings::IniFormat);
    return ini.value("RECORD_SETTING/EVERY_RECORD_FILE_TIME", -1).toInt();
}

// Index in the link's call log of the first call of the kind (SendMsg: of msg) for the DID, -1 if none.
int IndexOf(const std::vector<fakelink::Call>& calls, fakelink::Call::Kind kind, const QString& did, int msg = -1) {
    for (size_t i = 0; i < calls.size(); ++i) {
        const fakelink::Call& c = calls[i];
        if (c.kind == kind && (did.isEmpty() || c.did == did.toStdString()) && (msg < 0 || c.msg == msg))
            return static_cast<int>(i);
    }
    return -1;
}

int FramesIn(const QString& mp4) {
    QProcess probe;
    probe.start(JQ_FFPROBE, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                             "stream=nb_read_frames", "-of", "csv=p=0", mp4});
    if (!probe.waitForFinished(jqtest::Scaled(60000))) return -1;
    bool ok = false;
    const int n = probe.readAllStandardOutput().trimmed().toInt(&ok);
    return ok ? n : -1;
}

TEST(FramelessTeardown, StopsEverythingBeforeTheLinkEndsAndKeepsTheSettings) {
    // The teardown ends the registry's cameras and the link for good: a process of its own each run.
    if (jqtest::RanInFreshProcess()) return;
    QKCameraManager* registry = QKCameraManager::GetInstance();
    registry->m_nAppLanguageType = 1;
    uitest::resetFakeCameras();
    auto* window = new MainWindow(nullptr);
    window->resize(1100, 760);
    window->show();
    const QStringList dids = uitest::addConnectedCameras("TEARD", 2);
    ASSERT_EQ(dids.size(), 2);
    QBRQCamera* paneCamera = registry->GetCameraControllerObjByID(dids[0]);
    QBRQCamera* recordingCamera = registry->GetCameraControllerObjByID(dids[1]);

    // One camera in a pane of the main screen, the other playing and recording by itself.
    auto* videoPage = window->GetMainWidget()->findChild<QFormVideoManager*>();
    ASSERT_NE(videoPage, nullptr);
    QMetaObject::invokeMethod(window->GetMainWidget(), "slot_dbCamerasChanged");
    ASSERT_TRUE(videoPage->PlayingTheVideo(dids[0]));
    ASSERT_EQ(paneCamera->GetVideoStatus(), 2);
    ASSERT_EQ(recordingCamera->StartVideo(), 1);
    QTemporaryDir records;
    ASSERT_TRUE(records.isValid());
    ASSERT_GE(recordingCamera->StartRecord(records.path(), 1800000), 0);

    std::atomic<int> taken{0};
    brq::ConnectDirect(recordingCamera, &QBRQCamera::signal_ReceiveOneH264DataFrameNotify, recordingCamera,
                       [&taken](QString, const char*, int, int, int) { ++taken; });
    std::vector<jqtest::Bytes> frames = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    ASSERT_GE(frames.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        BRQ_STREAM_HEAD head{};
        head.nCodec = JQP2P_CODEC_H264;
        const int nal = jqtest::FirstNalType(frames[static_cast<size_t>(i)]);
        head.byFrameType = nal == 7 || nal == 5 ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
        head.nLen = static_cast<uint32_t>(frames[static_cast<size_t>(i)].size());
        head.nTimestamp = static_cast<uint32_t>(i * 40);
        for (const QString& did : dids)
            ASSERT_TRUE(
                fakelink::DeliverFrame(did.toStdString(), head, frames[static_cast<size_t>(i)].data(), head.nLen));
    }
    // The recording camera's worker has taken (and so recorded) every frame.
    ASSERT_TRUE(jqtest::WaitFor([&] { return taken.load() == 10; }, 20000));

    // A setting changed in memory only; the first stop must find it in the file already.
    registry->m_nRecordFileTimeLength = 7;
    ASSERT_NE(RecordFileTimeInTheFile(), 7);
    int settingAtFirstStop = -1;
    int recordingAtFirstStop = -1;
    QObject::connect(paneCamera, &QBRQCamera::signal_videoStatusChanged, [&](int status) {
        if (status == BRQ_MEDIA_STATUS_STOPPING && settingAtFirstStop < 0) {
            settingAtFirstStop = RecordFileTimeInTheFile();
            recordingAtFirstStop = recordingCamera->GetVideoRecordStatus();
        }
    });
    const size_t callsBefore = fakelink::Calls().size();

    delete window;
    // The window asks the application to quit: one pass of the main loop takes that back.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    EXPECT_EQ(settingAtFirstStop, 7) << "settings written before the first stream stops";
    EXPECT_EQ(recordingAtFirstStop, BRQ_MEDIA_STATUS_STOPPED) << "recordings closed before the first stream stops";
    EXPECT_EQ(RecordFileTimeInTheFile(), 7);

    const std::vector<fakelink::Call> calls = fakelink::Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().kind, fakelink::Call::DeInitialize) << "the link is ended last";
    const int deinit = static_cast<int>(calls.size()) - 1;
    EXPECT_EQ(IndexOf(calls, fakelink::Call::DeInitialize, QString()), deinit);
    for (const QString& did : dids) {
        for (int msg : {JQP2P_MSG_STOP_VIDEO, JQP2P_MSG_STOP_AUDIO, JQP2P_MSG_STOP_TALK}) {
            std::vector<fakelink::Call> tail(calls.begin() + static_cast<long>(callsBefore), calls.end());
            const int at = IndexOf(tail, fakelink::Call::SendMsg, did, msg);
            EXPECT_GE(at, 0) << did.toStdString() << " message " << msg;
        }
        const int disconnect = IndexOf(calls, fakelink::Call::Disconnect, did);
        EXPECT_GE(disconnect, static_cast<int>(callsBefore)) << did.toStdString();
        EXPECT_LT(disconnect, deinit);
        EXPECT_EQ(registry->GetCameraControllerObjByID(did), nullptr);
    }
    EXPECT_TRUE(registry->GetAllCamera().isEmpty());

    // The recording was closed whole: a player reads every frame of it.
    const QDir folder(records.path() + "/" + dids[1]);
    const QStringList files = folder.entryList({"*.mp4"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(FramesIn(folder.filePath(files.first())), 10);
}

}  // namespace
