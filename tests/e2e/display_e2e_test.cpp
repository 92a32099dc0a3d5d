// The program loses its display while a camera plays and records: Qt's platform plug-in calls
// exit(1) from inside the event loop. The program then quits as it does on a signal: the
// recording closed whole, the camera's link closed by the program (the camera sees the close, not
// a time-out), the process ended within the quit's bound with status 1, the database intact. The
// same with a box shown and closed before the loss, and with a start notice, a page's box or a file
// dialog open at the loss (objects of the frame that runs them, children of the window); with a
// second exit() on another thread while the quit runs, and with a box the quit's teardown shows
// (which meets the lost display again). An exit() on another thread while the program runs quits
// it the same way, with that exit's status. A SIGTERM sent at the loss ends it within the same
// bound. No exit handler runs under any of these quits.
//
// The test runs itself a second time as the program ("--child <case>"): the main window on a
// display of its own (an X server the test starts and kills), the real registry, device link and
// transport, in the client host's namespace of the lab. The lab's servers and the simulated camera,
// streaming H.264 in real time, run in the test's own process, so that the camera outlives the
// program and tells how its session ended.
#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "brqclosingcameras.h"
#include "brqcomfuncore.h"
#include "brqdirectonly.h"
#include "brqquitdeadline.h"
#include "e2elab.h"
#include "mainwidget.h"
#include "mediafixtures.h"
#include "ownxserver.h"
#include "qbrqsqlite3dbmanager.h"
#include "qformdevicemanager.h"
#include "threadstate.h"
#include "vantrelapp.h"
#include "xpt_api.h"

namespace {

// What happens around the loss of the display.
struct Case {
    const char* name;
    const char* did;
    // The child opens or shows this before it says it is ready.
    enum Before { Nothing, BoxClosed, StartNotice, PageBox, FileDialog, ThreadExit } before;
    // What else happens during the quit.
    enum During { None, Signal, SecondExit, BoxInTheQuit } during;
    int status;            // the process's status; -1: not checked
    bool linksClosedByUs;  // the camera sees the program's close
};

const Case kCases[] = {
    {"plain", "DISP-000001-ABCDE", Case::Nothing, Case::None, 1, true},
    {"signal", "DISP-000002-ABCDE", Case::Nothing, Case::Signal, -1, true},
    {"boxclosed", "DISP-000003-ABCDE", Case::BoxClosed, Case::None, 1, true},
    {"notice", "DISP-000004-ABCDE", Case::StartNotice, Case::None, 1, true},
    {"pagebox", "DISP-000005-ABCDE", Case::PageBox, Case::None, 1, true},
    {"filedialog", "DISP-000006-ABCDE", Case::FileDialog, Case::None, 1, true},
    {"secondexit", "DISP-000007-ABCDE", Case::Nothing, Case::SecondExit, 1, true},
    // The quit ends at once at the box, after the recordings: no close reaches the camera.
    {"boxinquit", "DISP-000008-ABCDE", Case::Nothing, Case::BoxInTheQuit, 1, false},
    {"threadexit", "DISP-000009-ABCDE", Case::ThreadExit, Case::None, 3, true},
};

const Case* CaseNamed(const char* name) {
    for (const Case& c : kCases)
        if (std::strcmp(c.name, name) == 0) return &c;
    return nullptr;
}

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

// The child's lines go out by write(2): at the end a thread of the program may hold stdio's lock.
void Say(const char* key, long long value) {
    char line[128];
    const int n = std::snprintf(line, sizeof line, "%s %lld\n", key, value);
    if (n > 0) static_cast<void>(::write(STDOUT_FILENO, line, static_cast<size_t>(n)));
}

// The loss comes in the middle of a group of pictures, which a file closed by no one would not hold.
constexpr int kTakenBeforeTheLoss = 2 * JQ_MEDIA_CLIP_GOP + JQ_MEDIA_CLIP_GOP / 2;

// Frames the live worker took before the quit began: every one of them is in the recording (but
// for those before its first key frame).
std::atomic<int> g_takenBeforeTheQuit{0};

// As main runs the program, with one camera playing and recording.
int RunChild(int argc, char** argv) {
    const Case* c = argc >= 3 ? CaseNamed(argv[2]) : nullptr;
    if (c == nullptr) return 2;
    QApplication app(argc, argv);
    // The device link on the lab's servers, which run in the parent.
    JQP2P_INIT_ENTRY entry;
    std::memset(&entry, 0, sizeof entry);
    std::strncpy(entry.szInitString, qgetenv("JQ_DISPLAY_TEST_INIT").constData(), sizeof entry.szInitString - 1);
    if (JQP2P_Initialize(&entry, 1) != 0) return 2;
    e2e::SetupClient();
    e2e::World& world = e2e::TheWorld();
    MainWidget* window = vantrelapp::StartTheMainWindow(QCoreApplication::arguments());
    vantrelapp::QuitOnEndSignals();
    // No exit handler may run under a quit: the program's every end here is an _exit.
    std::atexit([] { Say("exit handler ran", 1); });
    vantrelapp::QuitAtAnExit(window);

    std::unique_ptr<e2e::Probe> probe;
    QBRQCamera* camera = e2e::AddAndConnect(-1, c->did, &probe);
    if (camera == nullptr) return 3;
    brq::ConnectDirect(camera, &QBRQCamera::signal_ReceiveOneH264DataFrameNotify, camera,
                       [](QString, const char*, int, int, int) {
                           if (!brq::QuitDeadline::Begun()) ++g_takenBeforeTheQuit;
                       });
    // Says the count once the quit has begun, before the process ends.
    std::thread([] {
        while (!brq::QuitDeadline::Begun()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Say("quit taken", g_takenBeforeTheQuit.load());
    }).detach();
    // Recording before the video starts: every frame the camera sends, from its first (a key
    // frame), goes into the file, and the worker takes no frame the file has not.
    const QString records = world.registry->GetRecordDirPath();
    if (camera->StartRecord(records, 1800000) < 0) return 6;
    if (camera->StartVideo() != 1) return 4;
    if (!jqtest::WaitFor([&] { return probe->LiveFrames() > 0; }, 30000)) return 5;
    std::printf("records %s\ndata %s\n", qPrintable(BRQComFunCore::GetDIDSubPath(records, c->did)),
                qPrintable(world.data));
    std::fflush(stdout);

    switch (c->during) {
    case Case::SecondExit:
        // Another thread's exit(2) while the quit runs: the window goes once that thread is in
        // its exit, asleep there (or gone with the process).
        QObject::connect(window, &QObject::destroyed, [] {
            static std::atomic<long> second{0};
            std::thread([] {
                second = static_cast<long>(::syscall(SYS_gettid));
                std::exit(2);
            }).detach();
            // Without delivering events: the display has gone.
            const auto until = std::chrono::steady_clock::now() + jqtest::Scaled(std::chrono::milliseconds(2000));
            while ((second == 0 || jqtest::ThreadState(second) != 'S') && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        break;
    case Case::BoxInTheQuit:
        // A box shown by the teardown, on the display that has gone.
        QObject::connect(window, &QObject::destroyed, [] {
            QMessageBox::warning(nullptr, QStringLiteral("Error"), QStringLiteral("shown during the quit"));
        });
        break;
    default: break;
    }

    QWidget* page = window->findChild<QFormDeviceManager*>();
    if (page == nullptr) return 7;
    // Once two groups of pictures and half of one are recorded: the box or dialog of the case, then "ready"
    // (said from inside the box's own event loop while it is open, with whether a box is open).
    auto ready = [] {
        QTimer::singleShot(0, [] {
            Say("modal", QApplication::activeModalWidget() != nullptr ? 1 : 0);
            Say("ready", 1);
        });
    };
    QTimer tick;
    bool done = false;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const int taken = g_takenBeforeTheQuit.load();
        Say("taken", taken);
        if (done || taken < kTakenBeforeTheLoss) return;
        done = true;
        switch (c->before) {
        case Case::Nothing: ready(); break;
        case Case::BoxClosed:
            // A start notice answered: the first top-level window of the run destroyed.
            QTimer::singleShot(0, [] {
                if (QWidget* box = QApplication::activeModalWidget()) box->close();
            });
            vantrelapp::ShowStartNotices(window, {QStringLiteral("A notice answered before the loss")});
            Say("box closed", 1);
            ready();
            break;
        case Case::StartNotice:
            ready();
            vantrelapp::ShowStartNotices(window, {QStringLiteral("A notice open at the loss")});
            break;
        case Case::PageBox:
            // The device library's Delete with no camera ticked: QMessageBox::information(this, ...).
            ready();
            QMetaObject::invokeMethod(page, "slot_btnDeleteClicked", Qt::DirectConnection);
            break;
        case Case::FileDialog: {
            ready();
            QFileDialog dialog(page, QString(), QString(), QString());
            dialog.exec();
            break;
        }
        case Case::ThreadExit:
            ready();
            std::thread([] { std::exit(3); }).detach();
            break;
        }
    });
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

// A process started in a host's network namespace of the lab.
class ProcessOnHost : public QProcess {
public:
    explicit ProcessOnHost(int host) : host_(host) {}

protected:
    void setupChildProcess() override {
        if (::setns(host_, CLONE_NEWNET) != 0) ::_exit(120);
    }

private:
    int host_;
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

const char* EndName(int code) {
    switch (code) {
    case XPT_ERR_SESSION_CLOSED_REMOTE: return "closed by the program";
    case XPT_ERR_SESSION_CLOSED_TIMEOUT: return "timed out";
    default: return "other";
    }
}

class DisplayLost : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() {
        // The lab (servers, switch, hosts) once per process; the camera's transport is this process's.
        e2e::SetupHosts();
        ASSERT_GE(e2e::TheWorld().lanClient, 0);
        ASSERT_GE(e2e::TheWorld().lanCamera, 0);
    }
};

TEST_P(DisplayLost, TheProgramQuitsWithinTheBoundWithTheRecordingTheLinksAndTheDatabaseWhole) {
    const Case& c = GetParam();
    e2e::World& world = e2e::TheWorld();
    std::unique_ptr<cammedia::MediaCamera> cam = e2e::StartCamera(world.lanCamera, c.did);
    ASSERT_TRUE(cam);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    jqtest::OwnXServer display;
    ASSERT_TRUE(display.Start()) << "no X server (Xvfb) could start";
    ProcessOnHost child(world.lanClient);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), folder.path());
    // The test's own address on the lab's switch, which the client's host reaches.
    env.insert(QStringLiteral("DISPLAY"),
               display.Name(QString::fromLatin1(jqtest::NetLab::kSubnet) + QStringLiteral(".1")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("JQ_DISPLAY_TEST_INIT"), QString::fromStdString(xptlab::Lab::Get().init));
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(folder.filePath("child-stderr.txt"));
    child.start(QCoreApplication::applicationFilePath(), {"--child", c.name});
    ASSERT_TRUE(child.waitForStarted(jqtest::Scaled(10000)));
    QByteArray out;
    ASSERT_TRUE(ReadUntil(
        child, out, [&] { return LastNumber(out, "ready") == 1; }, 120000))
        << out.toStdString() << ErrorsOf(folder);
    ASSERT_EQ(child.state(), QProcess::Running) << out.toStdString() << ErrorsOf(folder);
    const long long takenBefore = LastNumber(out, "taken");
    const bool boxOpen = c.before == Case::StartNotice || c.before == Case::PageBox || c.before == Case::FileDialog;
    ASSERT_EQ(LastNumber(out, "modal"), boxOpen ? 1 : 0) << "the case's box is not open at the loss";

    QElapsedTimer ending;
    ending.start();
    if (c.before != Case::ThreadExit) display.Kill();
    if (c.during == Case::Signal) ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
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
    std::printf("%s: the program ended %lld ms after the loss, status %d (%s)\n", c.name, static_cast<long long>(took),
                child.exitCode(), child.exitStatus() == QProcess::NormalExit ? "normal exit" : "crashed");
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_FALSE(err.contains("did not end within its bound")) << "the guard ended it";
    for (const char* complaint : {"Sanitizer", "runtime error", "terminate called", "double free"})
        EXPECT_FALSE(err.contains(complaint)) << err.toStdString();
    if (c.status >= 0) {
        EXPECT_EQ(child.exitCode(), c.status) << err.toStdString();
    }
    EXPECT_EQ(LastNumber(out, "exit handler ran"), -1) << "an exit handler ran under the quit";
    if (c.before != Case::ThreadExit && c.during == Case::None) {
        EXPECT_TRUE(err.contains("quit at the exit with status 1")) << err.toStdString();
    }

    // Whole: every frame the worker had taken when the quit began. A file closed by no one holds
    // whole groups of pictures only: not the last one, begun before the quit.
    const QStringList files = QDir(LastText(out, "records")).entryList({"*.mp4"}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << out.toStdString();
    QString errors;
    const int recorded = FramesIn(QDir(LastText(out, "records")).filePath(files[0]), &errors);
    const long long takenAtQuit = std::max(takenBefore, LastNumber(out, "quit taken"));
    std::printf("%s: frames taken %lld before the loss, %lld when the quit began; recorded %d\n", c.name, takenBefore,
                takenAtQuit, recorded);
    EXPECT_EQ(errors, "");
    EXPECT_GE(recorded, takenAtQuit);
    EXPECT_GE(recorded, 2 * JQ_MEDIA_CLIP_GOP);

    // The camera's session: closed by the program, not left to time out.
    const bool sessionEnded = jqtest::WaitFor([&] { return !cam->SessionEnds().empty(); }, 20000);
    const int end = sessionEnded ? cam->SessionEnds().front() : 0;
    std::printf("%s: the camera's session %s (%d) %lld ms after the loss\n", c.name,
                sessionEnded ? EndName(end) : "still open", end, static_cast<long long>(ending.elapsed()));
    if (c.linksClosedByUs) {
        EXPECT_EQ(end, XPT_ERR_SESSION_CLOSED_REMOTE) << EndName(end) << "\n" << err.toStdString();
    }

    // The database opens as it was left, with the camera.
    const QString data = LastText(out, "data");
    for (const char* suffix : {"-journal", "-wal"})
        EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(QString("db_vantrel.db") + suffix))) << suffix;
    QBRQSqlite3DBManager::SetDataFolderOverride(data);
    {
        QBRQSqlite3DBManager db;
        EXPECT_EQ(db.GetOpenProblem(), QBRQSqlite3DBManager::OpenProblem::None);
        EXPECT_EQ(db.SelectCameraInfo(c.did).m_strDID, QString(c.did));
        db.CloseDB();
    }
    QBRQSqlite3DBManager::SetDataFolderOverride(QString());
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayLost, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--child") == 0) return RunChild(argc, argv);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
