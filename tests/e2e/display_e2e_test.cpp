// The program loses its display while a camera plays and records: Qt's platform plug-in calls
// exit(1) from inside the event loop. The program then closes what outlives it and ends: the
// recording closed whole, the camera's link closed by the program (the camera sees the close, not
// a time-out), the process ended within the quit's bound with status 1, the database intact, no
// widget deleted or moved. The same with a box shown and closed before the loss, and with a start
// notice, a page's box or a file dialog open at the loss (objects of the frame that runs them,
// children of the window); with a second exit() on another thread while the quit runs, and with a
// box shown during the quit (which meets the lost display again). An exit() on another thread while
// the program runs ends it the same way, with that exit's status, also while the GUI thread joins
// that thread. A SIGTERM sent at the loss ends it within the same bound. No exit handler runs under
// any of these quits, the settings file is written again, and the program ends before its quit's
// guard could have ended it. A child the program forks ends at its exit() at once, with its status and
// what its stdio held, and the program goes on. With the standard error a pipe that takes nothing,
// the window's close, a SIGTERM, the loss and a thread's exit() each still end the program within the
// bound, the recording whole.
//
// The test runs itself a second time as the program ("--child <case>", set up and ended by the
// program's own calls: vantrelapp::SetUpTheProcess, StartTheProgram, EndTheProgram): the main window on a
// display of its own (an X server the test starts and kills), the real registry, device link and
// transport, in the client host's namespace of the lab. The lab's servers and the simulated camera,
// streaming H.264 in real time, run in the test's own process, so that the camera outlives the
// program and tells how its session ended.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "brqclosingcameras.h"
#include "brqcomfuncore.h"
#include "brqdirectonly.h"
#include "brqoutputpump.h"
#include "brqquitdeadline.h"
#include "brqworkerhandle.h"
#include "e2elab.h"
#include "fullfifo.h"
#include "mainwidget.h"
#include "mediafixtures.h"
#include "ownxserver.h"
#include "qbrqsqlite3dbmanager.h"
#include "qformdevicemanager.h"
#include "threadstate.h"
#include "vantrelapp.h"
#include "xpt_api.h"

namespace {

// What happens around the end of the program.
struct Case {
    const char* name;
    const char* did;
    // The child opens or shows this before it says it is ready (or does it right after).
    enum Before {
        Nothing,
        BoxClosed,
        StartNotice,
        PageBox,
        FileDialog,
        ThreadExit,
        JoinExit,
        ForkExit,
        CloseWindow
    } before;
    // What else happens during the quit.
    enum During { None, Signal, SecondExit, BoxInTheQuit } during;
    bool displayLost;      // the test takes the display away
    bool errorStreamFull;  // the standard error is a pipe that takes nothing
    int status;            // the process's status; -1: not checked
    bool linksClosedByUs;  // the camera sees the program's close (not checked when false)
};

const Case kCases[] = {
    {"plain", "DISP-000001-ABCDE", Case::Nothing, Case::None, true, false, 1, true},
    {"signal", "DISP-000002-ABCDE", Case::Nothing, Case::Signal, true, false, -1, true},
    {"boxclosed", "DISP-000003-ABCDE", Case::BoxClosed, Case::None, true, false, 1, true},
    {"notice", "DISP-000004-ABCDE", Case::StartNotice, Case::None, true, false, 1, true},
    {"pagebox", "DISP-000005-ABCDE", Case::PageBox, Case::None, true, false, 1, true},
    {"filedialog", "DISP-000006-ABCDE", Case::FileDialog, Case::None, true, false, 1, true},
    {"secondexit", "DISP-000007-ABCDE", Case::Nothing, Case::SecondExit, true, false, 1, true},
    // The quit ends at once at the box, after the recordings, while the links close: whether their
    // close reached the camera by then is not checked.
    {"boxinquit", "DISP-000008-ABCDE", Case::Nothing, Case::BoxInTheQuit, true, false, 1, false},
    {"threadexit", "DISP-000009-ABCDE", Case::ThreadExit, Case::None, false, false, 3, true},
    {"joinexit", "DISP-000010-ABCDE", Case::JoinExit, Case::None, false, false, 3, true},
    {"forkexit", "DISP-000011-ABCDE", Case::ForkExit, Case::None, true, false, 1, true},
    {"closefull", "DISP-000012-ABCDE", Case::CloseWindow, Case::None, false, true, 0, true},
    {"signalfull", "DISP-000013-ABCDE", Case::Nothing, Case::Signal, false, true, 0, true},
    {"plainfull", "DISP-000014-ABCDE", Case::Nothing, Case::None, true, true, 1, true},
    {"threadexitfull", "DISP-000015-ABCDE", Case::ThreadExit, Case::None, false, true, 3, true},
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

// Whether a library whose file name holds `name` is mapped into this process.
bool LibraryLoaded(const char* name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// The loss comes in the middle of a group of pictures, which a file closed by no one would not hold.
constexpr int kTakenBeforeTheLoss = 2 * JQ_MEDIA_CLIP_GOP + JQ_MEDIA_CLIP_GOP / 2;

// Frames the live worker took before the quit began: every one of them is in the recording (but
// for those before its first key frame).
std::atomic<int> g_takenBeforeTheQuit{0};
// The answer a case holds on the link's thread has come.
std::atomic<bool> g_answerHeld{false};
// The second exit's case has said whether that exit sleeps.
std::atomic<bool> g_secondExitTold{false};

// As main runs the program, with one camera playing and recording.
int RunChild(int argc, char** argv) {
    const Case* c = argc >= 3 ? CaseNamed(argv[2]) : nullptr;
    if (c == nullptr) return 2;
    vantrelapp::SetUpTheProcess();
    const pid_t program = ::getpid();
    QApplication app(argc, argv);
    // The device link on the lab's servers, which run in the parent.
    JQP2P_INIT_ENTRY entry;
    std::memset(&entry, 0, sizeof entry);
    std::strncpy(entry.szInitString, qgetenv("JQ_DISPLAY_TEST_INIT").constData(), sizeof entry.szInitString - 1);
    if (JQP2P_Initialize(&entry, 1) != 0) return 2;
    e2e::SetupClient();
    e2e::World& world = e2e::TheWorld();
    MainWidget* window = vantrelapp::StartTheProgram(QCoreApplication::arguments());
    // No exit handler may run under a quit, nor at a forked child's exit: every end here is an _exit.
    static pid_t s_program = program;
    std::atexit([] { Say(::getpid() == s_program ? "exit handler ran" : "child's exit handler ran", 1); });
    // An exit deletes and moves no widget: the window stays with everything in it.
    QObject::connect(window, &QObject::destroyed, [] { Say("window destroyed", 1); });
    struct MovedWidgets : QObject {
        bool eventFilter(QObject* watched, QEvent* e) override {
            if (e->type() == QEvent::ParentChange && watched->isWidgetType() && brq::QuitDeadline::Begun())
                Say("widget moved", 1);
            return false;
        }
    };
    app.installEventFilter(new MovedWidgets);

    std::unique_ptr<e2e::Probe> probe;
    QBRQCamera* camera = e2e::AddAndConnect(-1, c->did, &probe);
    if (camera == nullptr) return 3;
    brq::ConnectDirect(camera, &QBRQCamera::signal_ReceiveOneH264DataFrameNotify, camera,
                       [](QString, const char*, int, int, int) {
                           if (!brq::QuitDeadline::Begun()) ++g_takenBeforeTheQuit;
                       });
    // What the case does during the quit comes in a call queued to the GUI thread from an answer held
    // on the link's thread: the quit delivers such calls while the links close (a link thread may wait
    // for one).
    if (c->during == Case::BoxInTheQuit || c->during == Case::SecondExit) {
        // An answer in hand on the link's thread when the quit begins, as a page's may be: the link's
        // close waits for it while the quit delivers the calls queued to the GUI thread, and the answer
        // queues the case's call then.
        // - The box: shown on the display that has gone, it meets the loss again; the answer is held
        //   until the process ends, at most a while.
        // - The second exit: another thread's exit(2); the quit goes on once that thread is in its
        //   exit, asleep there (or gone with the process). The answer is held until that is said, so
        //   the quit cannot end first.
        const bool box = c->during == Case::BoxInTheQuit;
        brq::ConnectDirect(
            camera, &QBRQCamera::signal_GetDateTimeParams, camera, [box](QString, const MSG_GET_DATETIME_RESP*) {
                if (g_answerHeld.exchange(true)) return;
                const auto begun = std::chrono::steady_clock::now() + jqtest::Scaled(std::chrono::milliseconds(120000));
                while (!brq::QuitDeadline::Begun() && std::chrono::steady_clock::now() < begun)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (box) {
                    QMetaObject::invokeMethod(
                        qApp,
                        [] {
                            Say("box in the quit", 1);
                            QMessageBox::warning(nullptr, QStringLiteral("Error"),
                                                 QStringLiteral("shown during the quit"));
                        },
                        Qt::QueuedConnection);
                } else {
                    QMetaObject::invokeMethod(
                        qApp,
                        [] {
                            static std::atomic<long> second{0};
                            std::thread([] {
                                second = static_cast<long>(::syscall(SYS_gettid));
                                std::exit(2);
                            }).detach();
                            const auto until =
                                std::chrono::steady_clock::now() + jqtest::Scaled(std::chrono::milliseconds(2000));
                            while ((second == 0 || jqtest::ThreadState(second) != 'S') &&
                                   std::chrono::steady_clock::now() < until)
                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                            Say("second exit asleep", second != 0 && jqtest::ThreadState(second) == 'S' ? 1 : 0);
                            g_secondExitTold = true;
                        },
                        Qt::QueuedConnection);
                }
                const auto held = std::chrono::steady_clock::now() + jqtest::Scaled(std::chrono::milliseconds(10000));
                while ((box || !g_secondExitTold) && std::chrono::steady_clock::now() < held)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
        if (camera->GetCameraDatetimeInfo() < 0) return 8;
    }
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
    const QString settings = world.res + QStringLiteral("/Ini/sysconfig.ini");
    std::printf("records %s\ndata %s\nsettings %s\n", qPrintable(BRQComFunCore::GetDIDSubPath(records, c->did)),
                qPrintable(world.data), qPrintable(settings));
    std::fflush(stdout);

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
    // An end the program begins itself waits until the test has taken the settings file away: the
    // end's save is then seen to write it again.
    std::function<void()> endOnceTheSettingsAreGone;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const int taken = g_takenBeforeTheQuit.load();
        Say("taken", taken);
        if (endOnceTheSettingsAreGone && !QFile::exists(settings)) {
            const std::function<void()> end = std::move(endOnceTheSettingsAreGone);
            endOnceTheSettingsAreGone = nullptr;
            end();
        }
        if (done || taken < kTakenBeforeTheLoss) return;
        if ((c->during == Case::BoxInTheQuit || c->during == Case::SecondExit) && !g_answerHeld) return;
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
            // Each after "ready", once the settings file is gone.
            ready();
            endOnceTheSettingsAreGone = [] { std::thread([] { std::exit(3); }).detach(); };
            break;
        case Case::JoinExit:
            // A worker that calls exit(3) while this thread joins it.
            ready();
            endOnceTheSettingsAreGone = [] {
                static brq::WorkerHandle worker;
                worker.Start([] { std::exit(3); }, "brq-exits");
                Say("joined", worker.Join() ? 1 : 0);
                // Let go as soon as the thread was in its exit, not at the quit's deadline.
                Say("joined before the deadline", brq::QuitDeadline::Clock::now() < brq::QuitDeadline::Until() ? 1 : 0);
            };
            break;
        case Case::ForkExit: {
            // A child of this thread that ends by exit(), as a library's child may, with a line in
            // stdio's buffer: it ends at once with its status and the line, running no exit handler
            // (Qt's D-Bus handler, loaded here as in the program, would wait for a thread only the
            // parent has), and the program goes on.
            Say("dbus loaded", LibraryLoaded("libQt5DBus") ? 1 : 0);
            const pid_t child = ::fork();
            if (child == 0) {
                std::printf("child's line %d\n", 1);
                std::exit(5);
            }
            int status = 0;
            const bool ended =
                child > 0 && jqtest::WaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 3000);
            if (child > 0 && !ended) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
            }
            Say("child status", ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            ready();
            break;
        }
        case Case::CloseWindow:
            ready();
            endOnceTheSettingsAreGone = [window] { window->close(); };
            break;
        }
    });
    tick.start(40);

    const int result = QApplication::exec();
    tick.stop();
    Say("loop ended", result);
    vantrelapp::EndTheProgram(window, result, {});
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

// The child's standard error: a file, or a named pipe that the test fills once the child is up and
// reads only once the child has ended.
class ErrorStream {
public:
    ErrorStream(const QTemporaryDir& folder, bool full) : path_(folder.filePath("child-stderr")), full_(full) {
        if (!full_) return;
        const QByteArray name = QFile::encodeName(path_);
        if (::mkfifo(name.constData(), 0600) == 0)
            reader_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    // From now on the pipe takes nothing: full, and nobody reads it.
    bool Fill() { return jqtest::FillTheFifo(QFile::encodeName(path_)); }
    ~ErrorStream() {
        if (reader_ >= 0) ::close(reader_);
    }
    ErrorStream(const ErrorStream&) = delete;
    ErrorStream& operator=(const ErrorStream&) = delete;

    bool Ready() const { return !full_ || reader_ >= 0; }
    const QString& Path() const { return path_; }
    // What the child wrote so far (of a full pipe: what it holds now, read without waiting).
    QByteArray Text() {
        if (!full_) {
            QFile file(path_);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no error stream");
        }
        char chunk[65536];
        ssize_t n = 0;
        while (reader_ >= 0 && (n = ::read(reader_, chunk, sizeof chunk)) > 0)
            taken_.append(chunk, static_cast<int>(n));
        return taken_;
    }

private:
    QString path_;
    bool full_;
    int reader_ = -1;
    QByteArray taken_;
};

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
    ErrorStream stream(folder, c.errorStreamFull);
    ASSERT_TRUE(stream.Ready()) << "no pipe for the error stream";
    if (c.errorStreamFull) {
        // Every category logs, as in the program: lines keep coming to the stream that takes none.
        env.insert(QStringLiteral("VANTREL_TEST_VERBOSE"), QStringLiteral("1"));
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
    }
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(stream.Path());
    child.start(QCoreApplication::applicationFilePath(), {"--child", c.name});
    ASSERT_TRUE(child.waitForStarted(jqtest::Scaled(10000)));
    QByteArray out;
    ASSERT_TRUE(ReadUntil(
        child, out,
        [&] {
            // Until then the pipe takes what comes.
            if (c.errorStreamFull) stream.Text();
            return LastNumber(out, "ready") == 1;
        },
        120000))
        << out.toStdString() << stream.Text().toStdString();
    ASSERT_EQ(child.state(), QProcess::Running) << out.toStdString() << stream.Text().toStdString();
    const long long takenBefore = LastNumber(out, "taken");
    const bool boxOpen = c.before == Case::StartNotice || c.before == Case::PageBox || c.before == Case::FileDialog;
    ASSERT_EQ(LastNumber(out, "modal"), boxOpen ? 1 : 0) << "the case's box is not open at the loss";

    if (c.errorStreamFull) {
        ASSERT_TRUE(stream.Fill()) << "the error stream's pipe did not fill";
    }
    // Written again by every end. An end the program begins itself starts once the file is gone, and
    // may write it again at once: the removal is what tells that it went.
    const QString settings = LastText(out, "settings");
    ASSERT_FALSE(settings.isEmpty()) << out.toStdString();
    ASSERT_TRUE(QFile::remove(settings)) << "the settings file was not there to take away";
    QElapsedTimer ending;
    ending.start();
    if (c.displayLost) display.Kill();
    // Only to a child that still runs: the id of one Qt has seen end is 0, and kill(0) signals the
    // test's own process group.
    const pid_t running = static_cast<pid_t>(child.processId());
    if (c.during == Case::Signal && running > 0) ::kill(running, SIGTERM);
    const qint64 bound = brq::QuitDeadline::kQuitBound.count() + jqtest::Scaled(3000);
    const bool ended = child.waitForFinished(static_cast<int>(bound));
    const qint64 took = ending.elapsed();
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    out += child.readAllStandardOutput();
    const QByteArray err = stream.Text();
    ASSERT_TRUE(ended) << "still running " << bound << " ms after its end began\n" << err.toStdString();
    std::printf("%s: the program ended %lld ms after its end began, status %d (%s)\n", c.name,
                static_cast<long long>(took), child.exitCode(),
                child.exitStatus() == QProcess::NormalExit ? "normal exit" : "crashed");
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_FALSE(err.contains("did not end within its bound")) << "the guard ended it";
    // The quit began after the end did: its guard cannot end the process before kQuitBound + kGuard
    // from here, and a full error stream hides its line. The case whose link holds the quit to its
    // deadline by design is told by the line alone.
    if (c.during != Case::BoxInTheQuit) {
        EXPECT_LT(took, (brq::QuitDeadline::kQuitBound + brq::QuitDeadline::kGuard).count())
            << "ended by the quit's guard, or as late\n"
            << err.toStdString();
    }
    EXPECT_TRUE(QFile::exists(settings)) << "the settings were not saved";
    for (const char* complaint : {"Sanitizer", "runtime error", "terminate called", "double free"})
        EXPECT_FALSE(err.contains(complaint)) << err.toStdString();
    if (c.status >= 0) {
        EXPECT_EQ(child.exitCode(), c.status) << err.toStdString();
    }
    EXPECT_EQ(LastNumber(out, "exit handler ran"), -1) << "an exit handler ran under the quit";
    if (c.displayLost && c.during == Case::None && !c.errorStreamFull) {
        EXPECT_TRUE(err.contains("quit at the exit with status 1")) << err.toStdString();
    }
    // Ended by an exit(): no widget deleted or moved. (A window's close and a signal run main's quit;
    // the box of the quit builds itself.)
    if (c.during != Case::Signal && c.before != Case::CloseWindow) {
        EXPECT_EQ(LastNumber(out, "window destroyed"), -1);
        if (c.during != Case::BoxInTheQuit) {
            EXPECT_EQ(LastNumber(out, "widget moved"), -1);
        }
    }
    switch (c.before) {
    case Case::JoinExit:
        EXPECT_EQ(LastNumber(out, "joined"), 0) << "the join of the thread in its exit let it go";
        EXPECT_EQ(LastNumber(out, "joined before the deadline"), 1) << "the join waited for the quit's deadline";
        break;
    case Case::ForkExit:
        // The child ended at once with its status and its line, no exit handler run, and the program
        // went on.
        EXPECT_EQ(LastNumber(out, "dbus loaded"), 1) << "the case needs Qt's D-Bus, as the program has it";
        EXPECT_EQ(LastNumber(out, "child status"), 5);
        EXPECT_EQ(LastNumber(out, "child's line"), 1);
        EXPECT_EQ(LastNumber(out, "child's exit handler ran"), -1);
        break;
    default: break;
    }
    if (c.during == Case::SecondExit) {
        EXPECT_EQ(LastNumber(out, "second exit asleep"), 1);
    }
    if (c.during == Case::BoxInTheQuit) {
        EXPECT_EQ(LastNumber(out, "box in the quit"), 1);
    }

    // Whole: every frame the worker had taken when the quit began. A file closed by no one holds
    // whole groups of pictures only: not the last one, begun before the quit.
    const QStringList files = QDir(LastText(out, "records")).entryList({"*.mp4"}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << out.toStdString();
    QString errors;
    const int recorded = FramesIn(QDir(LastText(out, "records")).filePath(files[0]), &errors);
    const long long takenAtQuit = std::max(takenBefore, LastNumber(out, "quit taken"));
    std::printf("%s: frames taken %lld before the end, %lld when the quit began; recorded %d\n", c.name, takenBefore,
                takenAtQuit, recorded);
    EXPECT_EQ(errors, "");
    EXPECT_GE(recorded, takenAtQuit);
    EXPECT_GE(recorded, 2 * JQ_MEDIA_CLIP_GOP);

    // The camera's session: closed by the program, not left to time out.
    const bool sessionEnded = jqtest::WaitFor([&] { return !cam->SessionEnds().empty(); }, 20000);
    const int end = sessionEnded ? cam->SessionEnds().front() : 0;
    std::printf("%s: the camera's session %s (%d) %lld ms after the program's end began\n", c.name,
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
