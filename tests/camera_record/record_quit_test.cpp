// A recording when the program is told to end by a signal: the process quits the normal way
// and leaves a file that plays every frame the camera had sent up to the signal; killed outright
// it leaves a file that plays up to its last fragment. When the camera's link does not close (the
// fake link holds its connect attempt), the quit still ends within its bound, with the recording
// whole, the database closed and the process ending cleanly. When a camera's video worker is held
// by a receiver that never returns, the quit ends within its bound from its first stop, with every
// recording whole.
//
// The test runs itself a second time as the program ("--child"): the program's quit-on-signal
// set-up and its end as main has it, the real registry in throw-away folders and one camera on the
// fake device link recording the test clip in real time. The parent sends the signal.
#include "freshprocess.h"
#include "recordtest.h"

#include <signal.h>
#include <sys/types.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <thread>

#include "brqclosingcameras.h"
#include "brqdirectonly.h"
#include "brqquitdeadline.h"
#include "fakecameras.h"
#include "qbrqsqlite3dbmanager.h"
#include "qkcameramanager.h"
#include "restree.h"
#include "vantrelapp.h"

namespace {

using namespace recordtest;

const char kPrefix[] = "QUIT";

// The child's database folder, beside its recordings, so that the parent can read it afterwards.
QString DataFolderOf(const QString& folder) {
    return QDir(folder).filePath("Data");
}

enum class Hold { None, Close, Worker };

QString DidOf(int camera) {
    return QString("%1-%2-ABCDE").arg(kPrefix).arg(camera, 6, 10, QChar('0'));
}

int RunChild(int argc, char** argv, const QString& recordFolder, Hold hold) {
    uitest::makeResTree();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    uitest::useResTree();
    QDir().mkpath(DataFolderOf(recordFolder));
    QBRQSqlite3DBManager::SetDataFolderOverride(DataFolderOf(recordFolder));
    vantrelapp::QuitOnEndSignals();
    uitest::resetFakeCameras();
    const int count = hold == Hold::Worker ? 2 : 1;
    const QStringList dids = uitest::addConnectedCameras(kPrefix, count);
    if (dids.size() != count) return 2;
    QKCameraManager* registry = QKCameraManager::GetInstance();
    registry->SetRecordAndImageDirPath(recordFolder);
    std::vector<std::string> fedDids;
    for (const QString& id : dids) {
        QBRQCamera* camera = registry->GetCameraControllerObjByID(id);
        if (camera->StartVideo() != 1) return 3;
        if (camera->StartRecord(recordFolder, 600000) != 0) return 4;
        fedDids.push_back(id.toStdString());
    }
    if (hold == Hold::Worker) {
        // The last camera's video worker is held by a receiver of its frames that never returns.
        QBRQCamera* held = registry->GetCameraControllerObjByID(dids.back());
        brq::ConnectDirect(held, &QBRQCamera::signal_ReceiveOneH264DataFrameNotify,
                           [](QString, const char*, int, int, int) {
                               std::printf("worker held\n");
                               std::fflush(stdout);
                               for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
                           });
    }

    const std::string did = dids[0].toStdString();
    // The camera's link does not close until the process has ended.
    if (hold == Hold::Close) fakelink::HoldConnect(did);
    std::atomic<bool> feeding{true};
    std::atomic<int> fed{0};
    std::thread feeder([&] {
        const std::vector<Frame> clip = ClipFrames(JQ_MEDIA_CLIP_SMALL);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; feeding.load(); ++i) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(40 * i));
            if (!feeding.load()) break;
            for (const std::string& id : fedDids)
                DeliverH264(id.c_str(), clip[static_cast<std::size_t>(i) % clip.size()],
                            40u * static_cast<uint32_t>(i));
            fed.store(i + 1);
            std::printf("fed %d\n", i + 1);
            std::fflush(stdout);
        }
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] {
        feeding = false;
        feeder.join();
        // Every frame handed to the link before the signal reaches the camera.
        for (const std::string& id : fedDids) fakelink::WaitIdle(id, 10000, [] { QCoreApplication::processEvents(); });
        std::printf("fed total %d\n", fed.load());
        std::fflush(stdout);
    });
    const int result = QApplication::exec();
    // As main ends.
    brq::QuitDeadline::Begin(result);
    const bool linksClosed = vantrelapp::QuitTheMainWindow(nullptr);
    std::printf("links closed %d\n", linksClosed ? 1 : 0);
    std::fflush(stdout);
    if (!linksClosed) BRQClosingCameras::EndTheProcessNow(result);
    return result;
}

// What a sanitizer or the program's own checks said on the child's error stream.
QString Complaints(const QString& stderrFile) {
    QFile file(stderrFile);
    if (!file.open(QIODevice::ReadOnly)) return "no error stream";
    QString found;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.contains("Sanitizer") || line.contains("runtime error") || line.contains("terminate called") ||
            line.contains("Aborted"))
            found += QString::fromLocal8Bit(line) + "\n";
    return found;
}

// Reads the child's standard output into out until it holds `line` or the child has ended, for at
// most ms (scaled).
bool ReadUntil(QProcess& child, QByteArray& out, const char* line, int ms) {
    return WaitFor(
        [&] {
            child.waitForReadyRead(50);
            out += child.readAllStandardOutput();
            return out.contains(line) || child.state() == QProcess::NotRunning;
        },
        ms);
}

// The camera's one recording holds every frame the child says it fed, and plays without a complaint.
void ExpectEveryFedFrameRecorded(const QByteArray& out, const QString& folder, int camera = 1) {
    const int at = out.indexOf("fed total ");
    ASSERT_GE(at, 0) << out.toStdString();
    const int total = std::atoi(out.constData() + at + 10);
    EXPECT_GE(total, 25);
    const QStringList files = FilesOf(QDir(folder).filePath(DidOf(camera)), "*.mp4");
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(ProbeFrames(files[0]), total);
    EXPECT_EQ(DecodeErrors(files[0]), "");
}

class QuitOnSignal : public ::testing::TestWithParam<int> {};

TEST_P(QuitOnSignal, TheRecordingIsClosedWithEveryFrameUpToTheSignal) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess child;
    ASSERT_TRUE(jqtest::StartThisProgram(child, folder.path(), {"--child", folder.path()}));
    QByteArray out;
    // About a second of frames, then the signal.
    ASSERT_TRUE(ReadUntil(child, out, "fed 25\n", 120000)) << out.toStdString();
    ASSERT_EQ(child.state(), QProcess::Running) << out.toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), GetParam()), 0);
    ASSERT_TRUE(child.waitForFinished(jqtest::Scaled(60000))) << "the program did not quit";
    out += child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    ExpectEveryFedFrameRecorded(out, folder.path());
}

INSTANTIATE_TEST_SUITE_P(EndSignals, QuitOnSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

// Sends SIGTERM to a child started with `mode` once it has fed a second of frames and runs the
// checks every bounded quit must pass: it ends within the quit's bound from the signal (the frames
// handed over before it reach the files first), with status 0 and nothing reported, every camera's
// recording whole and the database closed cleanly. Returns the child's output.
QByteArray QuitWithinTheBound(const QTemporaryDir& folder, const char* mode, int cameras) {
    QProcess child;
    EXPECT_TRUE(jqtest::StartThisProgram(child, folder.path(), {"--child", folder.path(), mode}));
    QByteArray out;
    EXPECT_TRUE(ReadUntil(child, out, "fed 25\n", 120000)) << out.toStdString();
    EXPECT_EQ(child.state(), QProcess::Running) << out.toStdString();
    if (child.state() != QProcess::Running) return out;
    QElapsedTimer quitting;
    quitting.start();
    EXPECT_EQ(::kill(static_cast<pid_t>(child.processId()), SIGTERM), 0);
    EXPECT_TRUE(ReadUntil(child, out, "fed total ", 30000)) << out.toStdString();
    const qint64 bound = brq::QuitDeadline::kQuitBound.count() + jqtest::Scaled(3000);
    const bool ended = child.waitForFinished(static_cast<int>(bound));
    const qint64 took = quitting.elapsed();
    EXPECT_TRUE(ended) << "the program did not quit within " << bound << " ms";
    if (!ended) {
        child.kill();
        child.waitForFinished();
        return out;
    }
    std::printf("quit took %lld ms\n", static_cast<long long>(took));
    out += child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    const QString stderrFile = folder.filePath("child-stderr.txt");
    EXPECT_EQ(Complaints(stderrFile), "");
    QFile errors(stderrFile);
    EXPECT_TRUE(errors.open(QIODevice::ReadOnly));
    EXPECT_FALSE(errors.readAll().contains("did not end within its bound")) << "the guard ended it";
    for (int camera = 1; camera <= cameras; ++camera) ExpectEveryFedFrameRecorded(out, folder.path(), camera);

    // Closed cleanly: no journal left beside it, whole, with the cameras.
    const QString data = DataFolderOf(folder.path());
    for (const char* suffix : {"-journal", "-wal"})
        EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(QString("db_vantrel.db") + suffix))) << suffix;
    QBRQSqlite3DBManager::SetDataFolderOverride(data);
    {
        QBRQSqlite3DBManager db;
        EXPECT_EQ(db.GetOpenProblem(), QBRQSqlite3DBManager::OpenProblem::None);
        EXPECT_TRUE(db.GetKeptAsidePath().isEmpty());
        for (int camera = 1; camera <= cameras; ++camera)
            EXPECT_EQ(db.SelectCameraInfo(DidOf(camera)).m_strDeviceName, QString("Camera %1").arg(camera));
        db.CloseDB();
    }
    QBRQSqlite3DBManager::SetDataFolderOverride(QString());
    return out;
}

// The recording camera's link never closes: the quit waits for it no longer than its bound.
TEST(QuitWithALinkThatDoesNotClose, EndsWithinTheBoundWithTheRecordingAndTheDatabaseWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray out = QuitWithinTheBound(folder, "--hold-close", 1);
    EXPECT_TRUE(out.contains("links closed 0\n")) << "the link closed after all: " << out.toStdString();
}

// A receiver of the second camera's frames never returns, so its video worker never ends: the
// quit lets it go at its deadline and ends the process without destroying the camera.
TEST(QuitWithAWorkerThatDoesNotEnd, EndsWithinTheBoundWithEveryRecordingAndTheDatabaseWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray out = QuitWithinTheBound(folder, "--hold-worker", 2);
    EXPECT_TRUE(out.contains("worker held\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("links closed 0\n")) << out.toStdString();
}

// Killed outright, the program writes nothing more: the file still plays up to its last fragment
// (at most a second, here one group of pictures), not "moov atom not found".
TEST(KilledWhileRecording, TheFilePlaysUpToItsLastFragment) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess child;
    ASSERT_TRUE(jqtest::StartThisProgram(child, folder.path(), {"--child", folder.path()}));
    QByteArray out;
    ASSERT_TRUE(ReadUntil(child, out, "fed 90\n", 120000)) << out.toStdString();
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
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        Hold hold = Hold::None;
        if (argc >= 4 && std::strcmp(argv[3], "--hold-close") == 0) hold = Hold::Close;
        if (argc >= 4 && std::strcmp(argv[3], "--hold-worker") == 0) hold = Hold::Worker;
        return RunChild(argc, argv, QString::fromLocal8Bit(argv[2]), hold);
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
