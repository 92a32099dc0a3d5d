// A recording when the program is told to end by a signal: the process quits the normal way
// and leaves a file that plays every frame the camera had sent up to the signal; killed outright
// it leaves a file that plays up to its last fragment.
//
// The test runs itself a second time as the program ("--child"): the program's quit-on-signal
// set-up and its teardown, the real registry in throw-away folders and one camera on the fake
// device link recording the test clip in real time. The parent sends the signal.
#include "recordtest.h"

#include <signal.h>
#include <sys/types.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <thread>

#include "fakecameras.h"
#include "qkcameramanager.h"
#include "restree.h"
#include "vantrelapp.h"

namespace {

using namespace recordtest;

const char kPrefix[] = "QUIT";

int RunChild(int argc, char** argv, const QString& recordFolder) {
    uitest::makeResTree();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    uitest::useResTree();
    vantrelapp::QuitOnEndSignals();
    uitest::resetFakeCameras();
    const QStringList dids = uitest::addConnectedCameras(kPrefix, 1);
    if (dids.size() != 1) return 2;
    QKCameraManager* registry = QKCameraManager::GetInstance();
    registry->SetRecordAndImageDirPath(recordFolder);
    QBRQCamera* camera = registry->GetCameraControllerObjByID(dids[0]);
    if (camera->StartVideo() != 1) return 3;
    if (camera->StartRecord(recordFolder, 600000) != 0) return 4;

    const std::string did = dids[0].toStdString();
    std::atomic<bool> feeding{true};
    std::atomic<int> fed{0};
    std::thread feeder([&] {
        const std::vector<Frame> clip = ClipFrames(JQ_MEDIA_CLIP_SMALL);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; feeding.load(); ++i) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(40 * i));
            if (!feeding.load()) break;
            DeliverH264(did.c_str(), clip[static_cast<std::size_t>(i) % clip.size()], 40u * static_cast<uint32_t>(i));
            fed.store(i + 1);
            std::printf("fed %d\n", i + 1);
            std::fflush(stdout);
        }
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] {
        feeding = false;
        feeder.join();
        // Every frame handed to the link before the signal reaches the camera.
        fakelink::WaitIdle(did, 10000, [] { QCoreApplication::processEvents(); });
        std::printf("fed total %d\n", fed.load());
        std::fflush(stdout);
    });
    const int result = QApplication::exec();
    vantrelapp::QuitTheMainWindow(nullptr);
    return result;
}

class QuitOnSignal : public ::testing::TestWithParam<int> {};

TEST_P(QuitOnSignal, TheRecordingIsClosedWithEveryFrameUpToTheSignal) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(folder.filePath("child-stderr.txt"));
    child.start(QCoreApplication::applicationFilePath(), {"--child", folder.path()});
    ASSERT_TRUE(child.waitForStarted(jqtest::Scaled(10000)));
    QByteArray out;
    // About a second of frames, then the signal.
    ASSERT_TRUE(WaitFor(
        [&] {
            child.waitForReadyRead(50);
            out += child.readAllStandardOutput();
            return out.contains("fed 25\n") || child.state() == QProcess::NotRunning;
        },
        120000))
        << out.toStdString();
    ASSERT_EQ(child.state(), QProcess::Running) << out.toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), GetParam()), 0);
    ASSERT_TRUE(child.waitForFinished(jqtest::Scaled(60000))) << "the program did not quit";
    out += child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    const int at = out.indexOf("fed total ");
    ASSERT_GE(at, 0) << out.toStdString();
    const int total = std::atoi(out.constData() + at + 10);
    EXPECT_GE(total, 25);
    const QStringList files = FilesOf(QDir(folder.path()).filePath(QString("%1-000001-ABCDE").arg(kPrefix)), "*.mp4");
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(ProbeFrames(files[0]), total);
    EXPECT_EQ(DecodeErrors(files[0]), "");
}

INSTANTIATE_TEST_SUITE_P(EndSignals, QuitOnSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

// Killed outright, the program writes nothing more: the file still plays up to its last fragment
// (at most a second, here one group of pictures), not "moov atom not found".
TEST(KilledWhileRecording, TheFilePlaysUpToItsLastFragment) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess child;
    child.setStandardErrorFile(folder.filePath("child-stderr.txt"));
    child.start(QCoreApplication::applicationFilePath(), {"--child", folder.path()});
    ASSERT_TRUE(child.waitForStarted(jqtest::Scaled(10000)));
    QByteArray out;
    ASSERT_TRUE(WaitFor(
        [&] {
            child.waitForReadyRead(50);
            out += child.readAllStandardOutput();
            return out.contains("fed 90\n") || child.state() == QProcess::NotRunning;
        },
        120000))
        << out.toStdString();
    ASSERT_EQ(child.state(), QProcess::Running) << out.toStdString();
    child.kill();
    ASSERT_TRUE(child.waitForFinished(jqtest::Scaled(30000)));
    const QStringList files = FilesOf(QDir(folder.path()).filePath(QString("%1-000001-ABCDE").arg(kPrefix)), "*.mp4");
    ASSERT_EQ(files.size(), 1);
    // Frames 0 to 74 make three whole groups of pictures written before the fourth began.
    EXPECT_GE(ProbeFrames(files[0]), 3 * JQ_MEDIA_CLIP_GOP);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return RunChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
