// The program itself under a virtual X display, inside a private network namespace: it starts
// with its window centred, a second start shows the box and exits 0 when a key closes the box, a
// start after the first was killed works, and so does one right after the first ended with its
// display gone, a normal quit leaves the database with its four tables and the settings file,
// SIGTERM quits the same way, and with no camera registered it holds no network socket.
//
// Each run gets a copy of the program in a temporary folder with its own Res and Data beside it
// and its own HOME and TMPDIR (the single-instance segment is keyed inside TMPDIR), so nothing
// touches the developer's files or another run.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>

#include "ownxserver.h"
#include "waitfor.h"

// x11close.cpp: what a window manager sends when the user closes a window.
bool SendCloseRequest(unsigned long window);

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
        for (QProcess* p : started) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(jqtest::Scaled(5000));
            }
            delete p;
        }
    }

    // On the test's display, or on `display` when given.
    QProcess* start(const QStringList& args = {}, const QString& display = QString()) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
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
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(app);
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(dir.path() + QStringLiteral("/stderr-%1.txt").arg(started.size()));
        p->start(program, args);
        started.push_back(p);
        return p;
    }

    // Closes the program's window as a user would and waits for a clean exit.
    void quitNormally(QProcess* p, const QString& window) {
        ASSERT_TRUE(askToClose(window));
        ASSERT_TRUE(p->waitForFinished(jqtest::Scaled(60000))) << "the program did not quit";
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << logTail(p).toStdString();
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

    QTemporaryDir dir;
    QString app, program;
    std::vector<QProcess*> started;
};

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
    ASSERT_EQ(::kill(static_cast<pid_t>(p->processId()), SIGTERM), 0);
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

    QProcess* next = start();
    ASSERT_TRUE(next->waitForStarted(jqtest::Scaled(10000)));
    const QString window = waitForWindow(*next, QStringLiteral("^Vantrel2|^Information$"));
    ASSERT_FALSE(window.isEmpty()) << logTail(next).toStdString();
    EXPECT_TRUE(windowsOf(next->processId(), QStringLiteral("^Information$")).isEmpty())
        << "the stale segment stopped the start";
    quitNormally(next, window);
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

    QProcess* next = start();
    ASSERT_TRUE(next->waitForStarted(jqtest::Scaled(10000)));
    const QString window = waitForWindow(*next, QStringLiteral("^Vantrel2|^Information$"));
    ASSERT_FALSE(window.isEmpty()) << logTail(next).toStdString();
    EXPECT_TRUE(windowsOf(next->processId(), QStringLiteral("^Information$")).isEmpty())
        << "the segment the end left stopped the start";
    quitNormally(next, window);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
