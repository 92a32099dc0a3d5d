// The program loses its display while a camera plays and records: Qt's platform plug-in calls
// exit(1) from inside the event loop. The program then quits as it does on a signal: the
// recording closed whole, the links closed, the process ended within the quit's bound, the
// database intact. A SIGTERM sent at the loss ends it within the same bound.
//
// The test runs itself a second time as the program ("--child"): the main window on a display of
// its own (an X server the test starts and kills), the real registry, device link and transport,
// and a simulated camera on the lab's LAN streaming H.264 in real time. The parent kills the
// display.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "brqclosingcameras.h"
#include "brqcomfuncore.h"
#include "brqquitdeadline.h"
#include "e2elab.h"
#include "mainwidget.h"
#include "mediafixtures.h"
#include "qbrqsqlite3dbmanager.h"
#include "vantrelapp.h"

namespace {

const char kDid[] = "DISP-000001-ABCDE";

// The number in "<key> <number>\n" of the child's output, the last one; -1 if none.
long long LastNumber(const QByteArray& out, const char* key) {
    const QByteArray k = QByteArray(key) + ' ';
    const int at = out.lastIndexOf("\n" + k);
    if (at < 0) return out.startsWith(k) ? std::atoll(out.constData() + k.size()) : -1;
    return std::atoll(out.constData() + at + 1 + k.size());
}

QString LastText(const QByteArray& out, const char* key) {
    const QByteArray k = "\n" + QByteArray(key) + ' ';
    const int at = out.lastIndexOf(k);
    if (at < 0) return QString();
    const int end = out.indexOf('\n', at + k.size());
    return QString::fromLocal8Bit(out.mid(at + k.size(), end < 0 ? -1 : end - at - k.size()));
}

void Say(const char* key, long long value) {
    std::printf("%s %lld\n", key, value);
    std::fflush(stdout);
}

// The frames the live worker had taken and the camera had sent when the program was told to end,
// said before the program's own handler (registered before this one) runs the quit.
e2e::Probe* g_probe = nullptr;
cammedia::MediaCamera* g_camera = nullptr;
void SayAtExit(int status, void*) {
    std::printf("\nexit %d\nexit taken %d\nexit sent %zu\n", status, g_probe->LiveFrames(), g_camera->VideoSent());
    std::fflush(stdout);
}

// As main runs the program, with one camera playing and recording.
int RunChild(int argc, char** argv) {
    QApplication app(argc, argv);
    e2e::Setup();
    e2e::World& world = e2e::TheWorld();
    std::unique_ptr<cammedia::MediaCamera> cam = e2e::StartCamera(world.lanCamera, kDid);
    if (!cam) return 2;
    MainWidget* window = vantrelapp::StartTheMainWindow(QCoreApplication::arguments());
    vantrelapp::QuitOnEndSignals();
    vantrelapp::QuitAtAnExit(window);

    std::unique_ptr<e2e::Probe> probe;
    QBRQCamera* camera = e2e::AddAndConnect(world.lanClient, kDid, &probe);
    if (camera == nullptr) return 3;
    g_probe = probe.get();
    g_camera = cam.get();
    on_exit(SayAtExit, nullptr);
    if (camera->StartVideo() != 1) return 4;
    if (!jqtest::WaitFor([&] { return probe->LiveFrames() > 0; }, 30000)) return 5;
    const QString records = world.registry->GetRecordDirPath();
    if (camera->StartRecord(records, 1800000) < 0) return 6;
    std::printf("records %s\ndata %s\n", qPrintable(BRQComFunCore::GetDIDSubPath(records, kDid)),
                qPrintable(world.data));
    Say("recording", probe->LiveFrames());
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { Say("taken", probe->LiveFrames()); });
    tick.start(40);

    const int result = QApplication::exec();
    // As main ends.
    tick.stop();
    Say("loop ended", result);
    brq::QuitDeadline::Begin(result);
    const bool linksClosed = vantrelapp::QuitTheMainWindow(window);
    Say("links closed", linksClosed ? 1 : 0);
    BRQClosingCameras::EndTheProcessNow(result);
}

// An X server of its own on a free display; stopped with the object.
class Display {
public:
    bool Start() {
        // It writes the display it took to its standard output.
        server_.start(QStringLiteral("Xvfb"),
                      {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "1280x1024x24"});
        if (!server_.waitForStarted(jqtest::Scaled(10000))) return false;
        QByteArray out;
        jqtest::WaitFor(
            [&] {
                server_.waitForReadyRead(50);
                out += server_.readAllStandardOutput();
                return out.contains('\n') || server_.state() == QProcess::NotRunning;
            },
            20000);
        if (!out.contains('\n')) return false;
        name_ = ":" + QString::fromLatin1(out.trimmed());
        return true;
    }
    QString Name() const { return name_; }
    void Kill() {
        ::kill(static_cast<pid_t>(server_.processId()), SIGKILL);
        server_.waitForFinished(jqtest::Scaled(10000));
    }
    ~Display() {
        if (server_.state() != QProcess::NotRunning) Kill();
    }

private:
    QProcess server_;
    QString name_;
};

std::string ErrorsOf(const QTemporaryDir& folder) {
    QFile file(folder.filePath("child-stderr.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("no error stream");
}

bool ReadUntil(QProcess& child, QByteArray& out, const std::function<bool()>& done, int ms) {
    return jqtest::WaitFor(
        [&] {
            child.waitForReadyRead(50);
            out += child.readAllStandardOutput();
            return done() || child.state() == QProcess::NotRunning;
        },
        ms);
}

int FramesIn(const QString& file, QString* errors) {
    QProcess probe;
    probe.start(QStringLiteral(JQ_FFPROBE), {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                                             "stream=nb_read_frames", "-of", "csv=p=0", file});
    probe.waitForFinished(jqtest::Scaled(60000));
    *errors = QString::fromLocal8Bit(probe.readAllStandardError());
    return QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toInt();
}

class DisplayLost : public ::testing::TestWithParam<bool> {};

TEST_P(DisplayLost, TheProgramQuitsWithinTheBoundWithTheRecordingAndTheDatabaseWhole) {
    const bool alsoSignalled = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Display display;
    ASSERT_TRUE(display.Start()) << "no X server (Xvfb) could start";
    qputenv("DISPLAY", display.Name().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // In a network namespace of its own: the lab the child builds outlives it.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), folder.path());
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(folder.filePath("child-stderr.txt"));
    child.start(QStringLiteral(JQ_NETNS_RUN), {QCoreApplication::applicationFilePath(), "--child"});
    qunsetenv("QT_QPA_PLATFORM");
    ASSERT_TRUE(child.waitForStarted(jqtest::Scaled(10000)));
    QByteArray out;
    // About two groups of pictures recorded, then the display goes.
    ASSERT_TRUE(ReadUntil(
        child, out,
        [&] {
            const long long from = LastNumber(out, "recording");
            return from >= 0 && LastNumber(out, "taken") >= from + 2 * JQ_MEDIA_CLIP_GOP;
        },
        120000))
        << out.toStdString();
    ASSERT_EQ(child.state(), QProcess::Running) << out.toStdString() << ErrorsOf(folder);
    const long long takenBefore = LastNumber(out, "taken");

    QElapsedTimer ending;
    ending.start();
    display.Kill();
    if (alsoSignalled) ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    const qint64 bound = brq::QuitDeadline::kQuitBound.count() + jqtest::Scaled(3000);
    const bool ended = child.waitForFinished(static_cast<int>(bound));
    const qint64 took = ending.elapsed();
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    out += child.readAllStandardOutput();
    QFile errFile(folder.filePath("child-stderr.txt"));
    ASSERT_TRUE(errFile.open(QIODevice::ReadOnly));
    const QByteArray err = errFile.readAll();
    ASSERT_TRUE(ended) << "still running " << bound << " ms after the display went\n" << err.toStdString();
    std::printf("the program ended %lld ms after its display went\n", static_cast<long long>(took));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_FALSE(err.contains("did not end within its bound")) << "the guard ended it";
    for (const char* complaint : {"Sanitizer", "runtime error", "terminate called"})
        EXPECT_FALSE(err.contains(complaint)) << err.toStdString();
    if (!alsoSignalled) {
        // Qt's own status for a lost display, and the quit ran.
        EXPECT_EQ(child.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains("quit at the exit with status 1")) << err.toStdString();
    }

    // Whole: every frame the worker had taken when the program was told to end. The recording
    // starts at the first key frame the worker takes after its start, so up to a group of pictures
    // less one is not in it; a file closed by no one holds whole groups only.
    const QStringList files = QDir(LastText(out, "records")).entryList({"*.mp4"}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << out.toStdString();
    QString errors;
    const int recorded = FramesIn(QDir(LastText(out, "records")).filePath(files[0]), &errors);
    const long long from = LastNumber(out, "recording");
    const long long takenAtExit = std::max(takenBefore, LastNumber(out, "exit taken"));
    std::printf(
        "frames: taken while recording %lld before the loss, %lld at the exit (sent by the camera %lld, "
        "%lld before recording); recorded %d\n",
        takenBefore - from, takenAtExit - from, LastNumber(out, "exit sent"), from, recorded);
    EXPECT_EQ(errors, "");
    EXPECT_GE(recorded, takenAtExit - from - (JQ_MEDIA_CLIP_GOP - 1));
    EXPECT_GE(recorded, JQ_MEDIA_CLIP_GOP);

    // The database opens as it was left, with the camera.
    const QString data = LastText(out, "data");
    for (const char* suffix : {"-journal", "-wal"})
        EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(QString("db_vantrel.db") + suffix))) << suffix;
    QBRQSqlite3DBManager::SetDataFolderOverride(data);
    {
        QBRQSqlite3DBManager db;
        EXPECT_EQ(db.GetOpenProblem(), QBRQSqlite3DBManager::OpenProblem::None);
        EXPECT_EQ(db.SelectCameraInfo(kDid).m_strDID, QString(kDid));
        db.CloseDB();
    }
    QBRQSqlite3DBManager::SetDataFolderOverride(QString());
}

INSTANTIATE_TEST_SUITE_P(AndASignal, DisplayLost, ::testing::Values(false, true));

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--child") == 0) return RunChild(argc, argv);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
