// The program itself under a virtual X display, inside a private network namespace: it starts
// with its window centred, a second start shows the box and exits 0 when a key closes the box, a
// start after the first was killed works, and so does one right after the first ended with its
// display gone, a normal quit leaves the database with its four tables and the settings file,
// SIGTERM quits the same way, and with no camera registered it holds no network socket. Its
// standard streams, with a probe loaded into it (streamprobe.cpp): both to one file, their lines
// whole and in the order written; a child forked from it ends at its exit() at once, also one
// forked during its start and one whose stream takes nothing, and the next start works; a standard
// descriptor closed at the start takes no other stream; with its error stream a pipe that takes
// nothing, a window's close and a SIGTERM end it before its quit's guard could have. Started with no
// display it says why before it aborts. What it copied is handed to the desktop's clipboard manager
// at its end.
//
// Each run gets a copy of the program in a temporary folder with its own Res and Data beside it
// and its own HOME and TMPDIR (the single-instance segment is keyed inside TMPDIR), so nothing
// touches the developer's files or another run.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <ostream>
#include <set>

#include "brqquitdeadline.h"
#include "fullfifo.h"
#include "ownxserver.h"
#include "waitfor.h"

// x11close.cpp: what a window manager sends when the user closes a window.
bool SendCloseRequest(unsigned long window);

// Texts in failure messages as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

const int kStartMs = 300000;  // a sanitizer build with the web view starts slowly, more so on a busy machine

// Runs a tool to its end (bounded); its standard output, empty when it failed. On the test's
// display, or on `display` when given.
QString run(const QString& program, const QStringList& args, int ms = 20000, const QString& display = QString()) {
    QProcess p;
    if (!display.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        p.setProcessEnvironment(env);
    }
    p.start(program, args);
    if (!p.waitForFinished(jqtest::Scaled(ms))) {
        p.kill();
        p.waitForFinished(jqtest::Scaled(2000));
        return QString();
    }
    return p.exitCode() == 0 ? QString::fromLocal8Bit(p.readAllStandardOutput()) : QString();
}

// Ids of the visible windows of a process whose title matches `name` (a regular expression).
QStringList windowsOf(qint64 pid, const QString& name, const QString& display = QString()) {
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), name},
               20000, display)
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Empty when the program ended first: a start that failed is not waited for to the end of the
// bound.
QString waitForWindow(const QProcess& p, const QString& name, int ms = kStartMs, const QString& display = QString()) {
    QString id;
    jqtest::WaitFor(
        [&] {
            if (p.state() != QProcess::Running) return true;
            const QStringList ids = windowsOf(p.processId(), name, display);
            if (!ids.isEmpty()) id = ids.first();
            return !id.isEmpty();
        },
        ms, 50);
    return id;
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

Geometry geometryOf(const QString& window) {
    Geometry g;
    const QString out =
        run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const int eq = line.indexOf(QLatin1Char('='));
        const QString key = line.left(eq), value = line.mid(eq + 1);
        if (key == QLatin1String("X")) g.x = value.toInt();
        if (key == QLatin1String("Y")) g.y = value.toInt();
        if (key == QLatin1String("WIDTH")) g.width = value.toInt();
        if (key == QLatin1String("HEIGHT")) g.height = value.toInt();
    }
    return g;
}

bool askToClose(const QString& window) {
    return SendCloseRequest(window.toULong());
}

// Inodes of the process's internet sockets (UDP, TCP, raw; v4 and v6).
std::set<QString> internetSocketsOf(qint64 pid) {
    std::set<QString> inet;
    for (const char* table : {"udp", "udp6", "tcp", "tcp6", "raw", "raw6"}) {
        QFile f(QStringLiteral("/proc/%1/net/%2").arg(pid).arg(QString::fromLatin1(table)));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (int i = 1; i < lines.size(); ++i) {
            const QStringList cols = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (cols.size() > 9) inet.insert(cols[9]);
        }
    }
    std::set<QString> held;
    static const QRegularExpression socket(QStringLiteral("^socket:\\[(\\d+)\\]$"));
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char buf[256] = {0};
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), buf, sizeof buf - 1);
        if (n <= 0) continue;
        const auto link = socket.match(QString::fromLatin1(buf, static_cast<int>(n)));
        if (link.hasMatch() && inet.count(link.captured(1))) held.insert(link.captured(1));
    }
    return held;
}

QStringList tablesIn(const QString& file) {
    QStringList out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &st, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

bool copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir src(from);
    for (const QFileInfo& fi : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir()) {
            if (!copyTree(fi.absoluteFilePath(), target)) return false;
        } else if (!QFile::copy(fi.absoluteFilePath(), target)) {
            return false;
        }
    }
    return true;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "run under xvfb-run";
        ASSERT_FALSE(run(QStringLiteral("xdotool"), {QStringLiteral("version")}).isEmpty()) << "xdotool is missing";
        // On a busy machine the virtual display may take a while before it takes clients.
        ASSERT_TRUE(jqtest::WaitFor(
            [] { return !run(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}).isEmpty(); }, 60000,
            200))
            << "the display takes no client";
        ASSERT_TRUE(dir.isValid());
        app = dir.path() + QStringLiteral("/app");
        ASSERT_TRUE(QDir().mkpath(app));
        program = app + QStringLiteral("/vantrel");
        // The program looks for Res and Data beside itself: a copy of it, not a link.
        ASSERT_TRUE(QFile::copy(QStringLiteral(JQ_VANTREL_PROGRAM), program));
        ASSERT_TRUE(QFile::setPermissions(program, QFile::permissions(QStringLiteral(JQ_VANTREL_PROGRAM))));
        for (const char* sub : {"Style", "Image", "Language"})
            ASSERT_TRUE(copyTree(QStringLiteral(JQ_STAGED_RES "/") + QLatin1String(sub),
                                 app + QStringLiteral("/Res/") + QLatin1String(sub)));
        for (const char* sub :
             {"Res/Ini", "Res/AppDeviceIcon", "Res/Data/DB", "Res/Data/AppIcon", "home/Documents", "tmp"})
            ASSERT_TRUE(QDir().mkpath(
                dir.path() +
                (QLatin1String(sub).startsWith(QLatin1String("Res")) ? QStringLiteral("/app/") : QStringLiteral("/")) +
                QLatin1String(sub)));
    }

    void TearDown() override {
        if (probeWriter >= 0) ::close(probeWriter);
        for (QProcess* p : started) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(jqtest::Scaled(5000));
            }
            delete p;
        }
    }

    // How a start goes beyond its arguments.
    struct Launch {
        QString display;       // the test's display when empty
        bool probe = false;    // streamprobe.cpp loaded
        QString out;           // the standard output's file; empty: none
        bool merged = false;   // the standard error goes where the output goes (`2>&1`)
        QString err;           // the standard error's file (a named pipe too); empty: stderr-N.txt
        QString shell;         // redirections the shell applies before it starts the program ("2>&-")
        bool verbose = false;  // every category logs, as in the program run by hand
        QStringList env;       // more of the environment, "NAME=value"
        QString status;        // a file the program's exit status goes to, as a shell gives it ("134":
                               // SIGABRT), no core kept; empty: the program is started by itself
    };

    // On the test's display, or on `display` when given.
    QProcess* start(const QStringList& args = {}, const QString& display = QString()) {
        Launch how;
        how.display = display;
        return start(args, how);
    }

    QProcess* start(const QStringList& args, const Launch& how) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!how.display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), how.display);
        env.insert(QStringLiteral("HOME"), dir.path() + QStringLiteral("/home"));
        env.insert(QStringLiteral("TMPDIR"), dir.path() + QStringLiteral("/tmp"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path() + QStringLiteral("/tmp"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The program draws nothing with GL. Mesa's software driver, which the xcb plug-in loads to
        // probe GLX and unloads at the exit, leaves a block only the driver pointed to: a leak of a
        // module gone by then, which no suppression can name.
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        env.insert(QStringLiteral("LSAN_OPTIONS"),
                   QStringLiteral("suppressions=" JQ_PROGRAM_LSAN_SUPP ":print_suppressions=0"));
        if (how.verbose) env.remove(QStringLiteral("QT_LOGGING_RULES"));
        for (const QString& entry : how.env) {
            const int eq = entry.indexOf(QLatin1Char('='));
            env.insert(entry.left(eq), entry.mid(eq + 1));
        }
        if (how.probe) {
            probeFifo = dir.path() + QStringLiteral("/probe-%1.fifo").arg(started.size());
            probeAnswers = dir.path() + QStringLiteral("/probe-%1.txt").arg(started.size());
            ::mkfifo(QFile::encodeName(probeFifo).constData(), 0600);
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(JQ_STREAM_PROBE));
            env.insert(QStringLiteral("VANTREL_PROBE_FIFO"), probeFifo);
            env.insert(QStringLiteral("VANTREL_PROBE_ANSWERS"), probeAnswers);
            // The probe is loaded before the sanitizer's runtime, which is fine for it.
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
        }
        if (!how.status.isEmpty()) env.insert(QStringLiteral("VANTREL_STATUS_FILE"), how.status);
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(app);
        p->setStandardOutputFile(how.out.isEmpty() ? QProcess::nullDevice() : how.out);
        if (how.merged)
            p->setProcessChannelMode(QProcess::MergedChannels);
        else
            p->setStandardErrorFile(
                how.err.isEmpty() ? dir.path() + QStringLiteral("/stderr-%1.txt").arg(started.size()) : how.err);
        if (!how.status.isEmpty())
            p->start(
                QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"),
                            QStringLiteral("ulimit -c 0; \"$0\" \"$@\"; echo $? > \"$VANTREL_STATUS_FILE\""), program} +
                    args);
        else if (how.shell.isEmpty())
            p->start(program, args);
        else
            p->start(
                QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" ") + how.shell, program} + args);
        started.push_back(p);
        return p;
    }

    // A command to the probe of `p` (the last start with one), and its answer (the first new line that
    // begins with `answer`); empty when none came in time.
    QString askTheProbe(QProcess* p, const QString& command, const QString& answer, int ms = 60000) {
        if (probeWriter < 0 || probeWriterOf != probeFifo) {
            if (probeWriter >= 0) ::close(probeWriter);
            probeWriter = -1;
            // The program is up: the probe may open its pipe.
            if (!sendSignal(p, SIGUSR1)) return QString();
            // Until the probe's thread has it open.
            jqtest::WaitFor(
                [&] {
                    probeWriter = ::open(QFile::encodeName(probeFifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    return probeWriter >= 0;
                },
                ms, 20);
            probeWriterOf = probeFifo;
            if (probeWriter < 0) return QString();
        }
        QFile answers(probeAnswers);
        const int before = answers.open(QIODevice::ReadOnly) ? answers.readAll().count('\n') : 0;
        answers.close();
        const QByteArray line = command.toLatin1() + '\n';
        if (::write(probeWriter, line.constData(), static_cast<size_t>(line.size())) != line.size()) return QString();
        QString found;
        jqtest::WaitFor(
            [&] {
                QFile f(probeAnswers);
                if (!f.open(QIODevice::ReadOnly)) return false;
                const QList<QByteArray> lines = f.readAll().split('\n');
                for (int i = before; i < lines.size(); ++i)
                    if (lines[i].startsWith(answer.toLatin1())) found = QString::fromLatin1(lines[i]);
                return !found.isEmpty();
            },
            ms, 20);
        return found;
    }

    // Closes the program's window as a user would and waits for a clean exit.
    void quitNormally(QProcess* p, const QString& window) {
        ASSERT_TRUE(askToClose(window));
        ASSERT_TRUE(p->waitForFinished(jqtest::Scaled(60000))) << "the program did not quit";
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << logTail(p).toStdString();
    }

    // A start after an end: the main window opens, no box says another copy runs (`why`: what
    // would have held the single instance), and it quits normally.
    void startsAgainAlone(const char* why) {
        QProcess* next = start();
        ASSERT_TRUE(next->waitForStarted(jqtest::Scaled(10000)));
        const QString window = waitForWindow(*next, QStringLiteral("^Vantrel2|^Information$"));
        ASSERT_FALSE(window.isEmpty()) << logTail(next).toStdString();
        EXPECT_TRUE(windowsOf(next->processId(), QStringLiteral("^Information$")).isEmpty()) << why;
        quitNormally(next, window);
    }

    // A named pipe for a stream of a start: it takes what comes while the program starts (read by
    // waitForWindowReading), then nothing once filled.
    struct PipeThatStops {
        QByteArray name;
        int reader = -1;
        explicit PipeThatStops(const QString& path) : name(QFile::encodeName(path)) {
            if (::mkfifo(name.constData(), 0600) == 0)
                reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        }
        ~PipeThatStops() {
            if (reader >= 0) ::close(reader);
        }
        PipeThatStops(const PipeThatStops&) = delete;
        PipeThatStops& operator=(const PipeThatStops&) = delete;
        // Full from now on, and never read again.
        bool Fill() const { return jqtest::FillTheFifo(name); }
    };

    // The program's main window, the pipe read meanwhile; empty when the program ended first.
    QString waitForWindowReading(QProcess* p, const PipeThatStops& pipe) {
        char chunk[65536];
        QString window;
        jqtest::WaitFor(
            [&] {
                while (::read(pipe.reader, chunk, sizeof chunk) > 0) {}
                window = waitForWindow(*p, QStringLiteral("^Vantrel2"), 1);
                return !window.isEmpty() || p->state() != QProcess::Running;
            },
            kStartMs, 50);
        return window;
    }

    // Ends the program by its window's close or by SIGTERM: how long that took (ms), -1 when it did not
    // end.
    qint64 endAsAsked(QProcess* p, const QString& window, bool close) {
        QElapsedTimer ending;
        ending.start();
        if (!(close ? askToClose(window) : sendSignal(p, SIGTERM))) return -1;
        return p->waitForFinished(jqtest::Scaled(60000)) ? ending.elapsed() : -1;
    }

    // The end of what a started program wrote to its standard error.
    QString logTail(QProcess* p) const {
        for (size_t i = 0; i < started.size(); ++i) {
            if (started[i] != p) continue;
            QFile f(dir.path() + QStringLiteral("/stderr-%1.txt").arg(i));
            if (f.open(QIODevice::ReadOnly)) return QString::fromLocal8Bit(f.readAll().right(4000));
        }
        return QString();
    }

    // Signals a started program that still runs: the id of one Qt has seen end is 0, and kill(0)
    // signals the test's own process group.
    static bool sendSignal(QProcess* p, int number) {
        const auto pid = static_cast<pid_t>(p->processId());
        return pid > 0 && ::kill(pid, number) == 0;
    }

    QTemporaryDir dir;
    QString app, program;
    std::vector<QProcess*> started;
    QString probeFifo, probeAnswers, probeWriterOf;
    int probeWriter = -1;
};

QByteArray contentsOf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The probe's numbered lines of one stream in `text`, in the order they came; false when a line of
// `text` is not whole.
bool probeLines(const QByteArray& text, const char* stream, QList<int>& numbers) {
    const QByteArray head = QByteArray("probe ") + stream + ' ';
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(head)) numbers.append(line.mid(head.size()).toInt());
    return text.isEmpty() || text.endsWith('\n');
}

// What a link in /proc names; of a pipe only "pipe:".
QString linkOf(const QString& path) {
    char target[256] = {0};
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), target, sizeof target - 1);
    const QString name = n > 0 ? QString::fromLatin1(target, static_cast<int>(n)) : QString();
    return name.startsWith(QStringLiteral("pipe:")) ? QStringLiteral("pipe:") : name;
}

QList<int> upTo(int count) {
    QList<int> numbers;
    for (int i = 0; i < count; ++i) numbers.append(i);
    return numbers;
}

TEST_F(ProgramTest, StartsCentredAloneAndQuitsWithItsDatabaseAndSettings) {
    QProcess* first = start();
    ASSERT_TRUE(first->waitForStarted(jqtest::Scaled(10000)));
    const QString window = waitForWindow(*first, QStringLiteral("^Vantrel2 +V1\\.0\\.0$"));
    ASSERT_FALSE(window.isEmpty()) << "no main window: " << logTail(first).toStdString();

    const QStringList desktop =
        run(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}).split(QLatin1Char(' '));
    ASSERT_EQ(desktop.size(), 2);
    const Geometry g = geometryOf(window);
    ASSERT_GT(g.width, 0);
    EXPECT_EQ(g.x, (desktop[0].toInt() - g.width) / 2);
    EXPECT_EQ(g.y, (desktop[1].trimmed().toInt() - g.height) / 2);

    // With no camera registered the program holds no network socket at all.
    EXPECT_TRUE(internetSocketsOf(first->processId()).empty());

    // A second start shows the box; a key press closes it and that start ends with 0.
    QProcess* second = start();
    ASSERT_TRUE(second->waitForStarted(jqtest::Scaled(10000)));
    const QString box = waitForWindow(*second, QStringLiteral("^Information$"));
    ASSERT_FALSE(box.isEmpty()) << "no box from the second start: " << logTail(second).toStdString();
    EXPECT_TRUE(windowsOf(second->processId(), QStringLiteral("Vantrel2")).isEmpty());
    run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), box});
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(second->waitForFinished(jqtest::Scaled(30000))) << "the box did not close";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << logTail(second).toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);

    quitNormally(first, window);
    EXPECT_EQ(tablesIn(app + QStringLiteral("/Data/db_vantrel.db")),
              (QStringList{"OBJ_P2P_CAMERA_TABLE", "OBJ_P2P_PICPATH_TABLE", "OBJ_P2P_RECPATH_TABLE", "TB_ALARM_LOG"}));
    EXPECT_TRUE(QFile::exists(app + QStringLiteral("/Res/Ini/sysconfig.ini")));
}

// A logout or a shutdown sends SIGTERM: the program quits as when its window is closed, so the
// settings file is written again and the exit code is 0.
TEST_F(ProgramTest, SigtermQuitsTheNormalWay) {
    QProcess* p = start();
    ASSERT_TRUE(p->waitForStarted(jqtest::Scaled(10000)));
    ASSERT_FALSE(waitForWindow(*p, QStringLiteral("^Vantrel2")).isEmpty()) << logTail(p).toStdString();
    const QString ini = app + QStringLiteral("/Res/Ini/sysconfig.ini");
    QFile::remove(ini);
    ASSERT_TRUE(sendSignal(p, SIGTERM));
    ASSERT_TRUE(p->waitForFinished(jqtest::Scaled(60000))) << "the program did not quit";
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << logTail(p).toStdString();
    EXPECT_TRUE(QFile::exists(ini)) << "the settings were not saved";
}

TEST_F(ProgramTest, StartsAfterTheFirstRunWasKilled) {
    QProcess* first = start();
    ASSERT_TRUE(first->waitForStarted(jqtest::Scaled(10000)));
    ASSERT_FALSE(waitForWindow(*first, QStringLiteral("^Vantrel2")).isEmpty()) << logTail(first).toStdString();
    first->kill();  // SIGKILL: the single-instance segment stays behind
    ASSERT_TRUE(first->waitForFinished(jqtest::Scaled(10000)));

    startsAgainAlone("the stale segment stopped the start");
}

// The display goes: the program quits at once (status 1, its quit's line in its log) and ends the
// process with _exit, which leaves its single-instance segment; a start right after still opens
// the main window.
TEST_F(ProgramTest, StartsRightAfterAnEndAtALostDisplay) {
    jqtest::OwnXServer display;
    ASSERT_TRUE(display.Start()) << "no X server (Xvfb) could start";
    QProcess* first = start({}, display.Name());
    ASSERT_TRUE(first->waitForStarted(jqtest::Scaled(10000)));
    ASSERT_FALSE(waitForWindow(*first, QStringLiteral("^Vantrel2"), kStartMs, display.Name()).isEmpty())
        << logTail(first).toStdString();
    display.Kill();
    ASSERT_TRUE(first->waitForFinished(jqtest::Scaled(10000))) << "the program did not end with its display";
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit) << logTail(first).toStdString();
    EXPECT_EQ(first->exitCode(), 1) << logTail(first).toStdString();
    EXPECT_TRUE(logTail(first).contains(QStringLiteral("quit at the exit with status 1")))
        << logTail(first).toStdString();

    startsAgainAlone("the segment the end left stopped the start");
}

// Both streams to one file (`> f 2>&1`): a thread of the program writes numbered lines on each in
// turn, each line by one write, and they come out whole and in that order. A child it forks puts a
// line in stdio's buffer and calls exit(5): it ends at once with 5 and its line, though Qt's D-Bus
// is loaded (whose exit handler waits for a thread the child does not have). SIGTERM then ends the
// program with 0, and the next start opens its window: no child holds the single instance.
TEST_F(ProgramTest, BothStreamsToOneFileKeepTheirOrderAndAForkedChildEndsAtItsExit) {
    Launch how;
    how.probe = true;
    how.out = dir.path() + QStringLiteral("/both.txt");
    how.merged = true;
    QProcess* p = start({}, how);
    ASSERT_TRUE(p->waitForStarted(jqtest::Scaled(10000)));
    ASSERT_FALSE(waitForWindow(*p, QStringLiteral("^Vantrel2")).isEmpty()) << contentsOf(how.out).right(4000).data();

    EXPECT_EQ(askTheProbe(p, QStringLiteral("dbus"), QStringLiteral("dbus ")), QStringLiteral("dbus 1"))
        << "the case needs Qt's D-Bus in the program";
    constexpr int kLines = 2000;
    ASSERT_FALSE(askTheProbe(p, QStringLiteral("lines %1").arg(kLines), QStringLiteral("lines done")).isEmpty());
    const QString child =
        askTheProbe(p, QStringLiteral("fork 5 %1").arg(jqtest::Scaled(3000)), QStringLiteral("child "));
    EXPECT_TRUE(child.startsWith(QStringLiteral("child 5 "))) << child.toStdString() << " (-1: still running)";

    ASSERT_TRUE(sendSignal(p, SIGTERM));
    ASSERT_TRUE(p->waitForFinished(jqtest::Scaled(60000))) << "the program did not quit";
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);

    // Every line whole, the probe's in the order written, wherever the program's own come between.
    const QByteArray both = contentsOf(how.out);
    EXPECT_TRUE(both.endsWith('\n')) << "the last line cut";
    QList<QByteArray> written, expected;
    for (const QByteArray& line : both.split('\n'))
        if (line.startsWith("probe out ") || line.startsWith("probe err ")) written.append(line);
    for (int i = 0; i < kLines; ++i)
        expected << "probe out " + QByteArray::number(i) << "probe err " + QByteArray::number(i);
    int misplaced = 0;
    for (int i = 0; i < std::max(written.size(), expected.size()); ++i)
        if (i >= written.size() || i >= expected.size() || written[i] != expected[i]) ++misplaced;
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_EQ(misplaced, 0) << "lines out of order or not whole";
    EXPECT_TRUE(both.contains("\nprobe child 5\n")) << "the child's line was lost";

    startsAgainAlone("something still held the single instance");
}

// Started with a standard descriptor closed: what the program opens later is not taken for it, and
// the streams that are open get every line.
TEST_F(ProgramTest, AStandardDescriptorClosedAtTheStartTakesNoOtherStream) {
    struct Case {
        const char* shell;
        int closed;
        bool out, err;  // the probe's lines of that stream reach the file
    };
    for (const Case& c : {Case{"<&-", 0, true, true}, Case{">&-", 1, false, true}, Case{"2>&-", 2, true, false}}) {
        SCOPED_TRACE(c.shell);
        Launch how;
        how.probe = true;
        how.out = dir.path() + QStringLiteral("/closed-%1.txt").arg(started.size());
        how.merged = true;
        how.shell = QString::fromLatin1(c.shell);
        QProcess* p = start({}, how);
        ASSERT_TRUE(p->waitForStarted(jqtest::Scaled(10000)));
        ASSERT_FALSE(waitForWindow(*p, QStringLiteral("^Vantrel2")).isEmpty())
            << contentsOf(how.out).right(4000).data();
        ASSERT_FALSE(askTheProbe(p, QStringLiteral("lines 200"), QStringLiteral("lines done")).isEmpty());
        // Opened on /dev/null at the start (the output streams then routed through the program's pump):
        // no file, socket or other descriptor the program opened took its number.
        EXPECT_EQ(linkOf(QStringLiteral("/proc/%1/fd/%2").arg(p->processId()).arg(c.closed)),
                  c.closed == 0 ? QStringLiteral("/dev/null") : QStringLiteral("pipe:"));
        ASSERT_TRUE(sendSignal(p, SIGTERM));
        ASSERT_TRUE(p->waitForFinished(jqtest::Scaled(60000))) << "the program did not quit";
        EXPECT_EQ(p->exitCode(), 0);
        const QByteArray text = contentsOf(how.out);
        QList<int> out, err;
        EXPECT_TRUE(probeLines(text, "out", out)) << "the last line cut";
        probeLines(text, "err", err);
        EXPECT_EQ(out, c.out ? upTo(200) : QList<int>());
        EXPECT_EQ(err, c.err ? upTo(200) : QList<int>());
    }
}

// The standard error a pipe that takes nothing: the window's close and a SIGTERM each end the program
// with 0, its settings written, before the quit's guard could have ended it (its line cannot show).
TEST_F(ProgramTest, EndsWithinItsQuitWhileTheErrorStreamTakesNothing) {
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "window closed" : "SIGTERM");
        const PipeThatStops err(dir.path() + QStringLiteral("/full-%1.fifo").arg(started.size()));
        ASSERT_GE(err.reader, 0);
        Launch how;
        how.err = QFile::decodeName(err.name);
        how.verbose = true;
        how.out = dir.path() + QStringLiteral("/full-out-%1.txt").arg(started.size());
        QProcess* p = start({}, how);
        ASSERT_TRUE(p->waitForStarted(jqtest::Scaled(10000)));
        const QString window = waitForWindowReading(p, err);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(err.Fill());
        const QString ini = app + QStringLiteral("/Res/Ini/sysconfig.ini");
        QFile::remove(ini);

        const qint64 took = endAsAsked(p, window, close);
        ASSERT_GE(took, 0) << "the program did not end";
        std::printf("%s: ended %lld ms after the request\n", close ? "close" : "SIGTERM", static_cast<long long>(took));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
        EXPECT_LT(took, (brq::QuitDeadline::kQuitBound + brq::QuitDeadline::kGuard).count())
            << "ended by the quit's guard, or as late";
        EXPECT_TRUE(QFile::exists(ini)) << "the settings were not saved";
    }
}

// A library's thread forks from the program during its start, from the moment Qt's D-Bus thread runs
// (whose library's exit handler would wait for it in a child, which does not have it) until the window
// is up: every child ends at its exit() with its status and its line, none is left, and the next
// start opens its window (no child holds the single instance).
TEST_F(ProgramTest, AChildForkedDuringTheStartEndsAtItsExit) {
    Launch how;
    how.probe = true;
    how.out = dir.path() + QStringLiteral("/early.txt");
    how.merged = true;
    how.env << QStringLiteral("VANTREL_PROBE_EARLY_FORKS=%1").arg(jqtest::Scaled(3000));
    QProcess* p = start({}, how);
    ASSERT_TRUE(p->waitForStarted(jqtest::Scaled(10000)));
    ASSERT_FALSE(waitForWindow(*p, QStringLiteral("^Vantrel2")).isEmpty()) << contentsOf(how.out).right(4000).data();
    const auto windowSeen =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    const QStringList early =
        askTheProbe(p, QStringLiteral("early"), QStringLiteral("early "), 120000).split(QLatin1Char(' '));
    ASSERT_EQ(early.size(), 4) << "the probe did not answer";
    const int forks = early[1].toInt();
    const int ended = early[2].toInt();
    const long long first = early[3].toLongLong();
    std::printf(
        "children forked during the start: %d, ended at their exit: %d, the first %lld ms before the "
        "window was seen\n",
        forks, ended, static_cast<long long>(windowSeen.count()) - first);
    ASSERT_GE(forks, 1) << "no child forked: Qt's D-Bus thread was never seen";
    EXPECT_LT(first, windowSeen.count()) << "the first child was forked after the window showed";
    EXPECT_EQ(ended, forks) << "children that did not end at their exit() with their status in time";

    ASSERT_TRUE(sendSignal(p, SIGTERM));
    ASSERT_TRUE(p->waitForFinished(jqtest::Scaled(60000))) << "the program did not quit";
    EXPECT_EQ(p->exitCode(), 0);
    EXPECT_EQ(contentsOf(how.out).count("\nprobe early child\n"), forks) << "a child's line was lost";

    startsAgainAlone("something still held the single instance");
}

// A child forked from the program whose standard output is a pipe that takes nothing: its exit()
// cannot flush what stdio holds, and it still ends with its status within the flush's bound.
TEST_F(ProgramTest, AForkedChildWhoseStreamTakesNothingEndsWithItsStatus) {
    const PipeThatStops out(dir.path() + QStringLiteral("/child-out.fifo"));
    ASSERT_GE(out.reader, 0);
    Launch how;
    how.probe = true;
    how.out = QFile::decodeName(out.name);
    QProcess* p = start({}, how);
    ASSERT_TRUE(p->waitForStarted(jqtest::Scaled(10000)));
    ASSERT_FALSE(waitForWindowReading(p, out).isEmpty()) << logTail(p).toStdString();
    ASSERT_TRUE(out.Fill());

    const QString child =
        askTheProbe(p, QStringLiteral("fork 5 %1").arg(jqtest::Scaled(5000)), QStringLiteral("child "));
    EXPECT_TRUE(child.startsWith(QStringLiteral("child 5 "))) << child.toStdString() << " (-1: still running)";
    ASSERT_TRUE(sendSignal(p, SIGTERM));
    ASSERT_TRUE(p->waitForFinished(jqtest::Scaled(60000))) << "the program did not quit";
    EXPECT_EQ(p->exitCode(), 0);
}

// Started on a display that has no X server (a wrong DISPLAY, a shell with no desktop), the program
// cannot start: Qt says why and aborts, and what it said reaches the error stream before the process
// ends by SIGABRT.
TEST_F(ProgramTest, StartedWithNoDisplayItSaysWhyBeforeItAborts) {
    Launch how;
    how.display = QStringLiteral(":4095");
    how.status = dir.path() + QStringLiteral("/no-display-status.txt");
    QProcess* p = start({}, how);
    ASSERT_TRUE(p->waitForStarted(jqtest::Scaled(10000)));
    ASSERT_TRUE(p->waitForFinished(jqtest::Scaled(120000))) << "the program did not end";
    EXPECT_EQ(contentsOf(how.status).trimmed(), QByteArray::number(128 + SIGABRT)) << "not ended by SIGABRT";
    const QString said = logTail(p);
    for (const char* why : {"could not connect to display", "no Qt platform plugin could be initialized"})
        EXPECT_TRUE(said.contains(QLatin1String(why)))
            << "not said: " << why << "\nthe error stream: " << said.toStdString();
}

// A text the program copied is still on the desktop's clipboard after it ended, by the window's close
// or by SIGTERM: the program hands it to the clipboard manager (an X client of the test's own that
// owns CLIPBOARD_MANAGER and answers SAVE_TARGETS), and ends within its quit's bound all the same.
TEST_F(ProgramTest, WhatItCopiedOutlivesItOnTheDesktopsClipboard) {
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "window closed" : "SIGTERM");
        QProcess manager;
        manager.start(QStringLiteral(JQ_CLIP_MANAGER), QStringList());
        ASSERT_TRUE(manager.waitForStarted(jqtest::Scaled(10000)));
        QByteArray said;
        ASSERT_TRUE(jqtest::WaitFor(
            [&] {
                manager.waitForReadyRead(20);
                said += manager.readAllStandardOutput();
                return said.contains("ready\n") || manager.state() != QProcess::Running;
            },
            30000))
            << "the clipboard manager did not start";
        ASSERT_TRUE(said.contains("ready\n")) << manager.readAllStandardError().toStdString();

        Launch how;
        how.probe = true;
        QProcess* p = start({}, how);
        ASSERT_TRUE(p->waitForStarted(jqtest::Scaled(10000)));
        const QString window = waitForWindow(*p, QStringLiteral("^Vantrel2"));
        ASSERT_FALSE(window.isEmpty()) << logTail(p).toStdString();
        const QString text = QStringLiteral("DID-%1-copied").arg(started.size());
        ASSERT_EQ(askTheProbe(p, QStringLiteral("copy ") + text, QStringLiteral("copied ")),
                  QStringLiteral("copied 1"));

        const qint64 took = endAsAsked(p, window, close);
        ASSERT_GE(took, 0) << "the program did not end";
        EXPECT_EQ(p->exitCode(), 0) << logTail(p).toStdString();
        EXPECT_LT(took, (brq::QuitDeadline::kQuitBound + brq::QuitDeadline::kGuard).count())
            << "ended by the quit's guard, or as late";
        const QByteArray saved = "saved " + text.toUtf8() + "\n";
        EXPECT_TRUE(jqtest::WaitFor(
            [&] {
                manager.waitForReadyRead(20);
                said += manager.readAllStandardOutput();
                return said.contains(saved);
            },
            5000))
            << "the clipboard manager has: " << said.toStdString();
        manager.kill();
        manager.waitForFinished(jqtest::Scaled(5000));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
