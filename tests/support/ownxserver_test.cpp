// The test's own X server (ownxserver.h): Kill() ends a running server, and after the server ended
// by itself signals nothing. Once Qt has seen a child end it holds no pid for it (processId() is 0),
// and kill(0, ...) would signal every process of the caller's group: the test, its siblings and,
// under ctest, which runs a test in a group of its own, ctest and the script that started it.
// Each body runs in a process group of its own, so that such a signal ends no more than that
// process and the test fails here.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "freshprocess.h"
#include "ownxserver.h"
#include "waitfor.h"

namespace {

// The pid of this process's child that runs `name`, found as anyone outside would find it in /proc;
// 0 when there is none.
pid_t ChildRunning(const QByteArray& name) {
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number || pid <= 0) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        const int open = line.indexOf('(');
        const int close = line.lastIndexOf(')');
        if (open < 0 || close < open) continue;
        const QList<QByteArray> after = line.mid(close + 2).split(' ');
        if (line.mid(open + 1, close - open - 1) == name && after.size() > 1 && after[1].toInt() == getpid())
            return pid;
    }
    return 0;
}

}  // namespace

TEST(OwnXServer, KillEndsTheRunningServer) {
    if (jqtest::RanInOwnProcessGroup()) return;
    jqtest::OwnXServer display;
    ASSERT_TRUE(display.Start()) << "no X server (Xvfb) could start";
    ASSERT_TRUE(display.Running());
    const pid_t server = ChildRunning("Xvfb");
    ASSERT_GT(server, 0);
    display.Kill();
    EXPECT_FALSE(display.Running());
    EXPECT_EQ(ChildRunning("Xvfb"), 0) << "the server is still there";
}

// The server ends by itself (killed from outside, as a crashed server) and Qt sees it go; Kill()
// then signals nothing: this process and a sibling in its group go on, and the sibling ends by the
// signal sent to it afterwards, not by one before.
TEST(OwnXServer, KillAfterTheServerEndedSignalsNothing) {
    if (jqtest::RanInOwnProcessGroup()) return;
    ASSERT_EQ(getpgrp(), getpid()) << "not in a process group of its own";
    QProcess sibling;
    sibling.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(sibling.waitForStarted(jqtest::Scaled(10000)));
    jqtest::OwnXServer display;
    ASSERT_TRUE(display.Start()) << "no X server (Xvfb) could start";
    const pid_t server = ChildRunning("Xvfb");
    ASSERT_GT(server, 0);
    ASSERT_EQ(::kill(server, SIGKILL), 0);
    // Served events: Qt has seen it end.
    ASSERT_TRUE(jqtest::WaitFor([&] { return !display.Running(); }));

    display.Kill();

    sibling.terminate();
    ASSERT_TRUE(sibling.waitForFinished(jqtest::Scaled(10000)));
    EXPECT_EQ(sibling.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(sibling.exitCode(), SIGTERM) << "the sibling was signalled before";
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
