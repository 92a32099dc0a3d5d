#include "freshprocess.h"

#include "waitfor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace jqtest {

namespace {

// Names the test the new process runs; set only there.
constexpr const char kChildTest[] = "JQ_FRESH_PROCESS_TEST";

// The new process, leading a process group of its own when asked to; that one also ends when this
// process does, since nothing else would end it with the test's group.
class FreshProcess : public QProcess {
public:
    explicit FreshProcess(bool ownGroup) : ownGroup_(ownGroup) {}

protected:
    // In the child, between fork and exec.
    void setupChildProcess() override {
        if (!ownGroup_) return;
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    }

private:
    const bool ownGroup_;
};

bool RunAgain(int timeoutMs, bool ownGroup) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) {
        ADD_FAILURE() << "a fresh process is run for a test only";
        return true;
    }
    const QString name = QString::fromLatin1(info->test_suite_name()) + QLatin1Char('.') + info->name();
    if (qEnvironmentVariable(kChildTest) == name) return false;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildTest), name);
    // That test once, whatever order, repeats or filter this process was given.
    for (const char* flag : {"GTEST_FILTER", "GTEST_REPEAT", "GTEST_SHUFFLE", "GTEST_RANDOM_SEED", "GTEST_OUTPUT",
                             "GTEST_ALSO_RUN_DISABLED_TESTS"})
        env.remove(QString::fromLatin1(flag));
    FreshProcess child(ownGroup);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                {QStringLiteral("--gtest_filter=") + name});
    if (!child.waitForStarted(Scaled(30000))) {
        ADD_FAILURE() << "cannot start the new process: " << child.errorString().toStdString();
        return true;
    }
    // Its group's id is its pid, taken while Qt holds it: of a pid of 0 or 1 the group would be this
    // process's own, or every process.
    const pid_t group = ownGroup ? static_cast<pid_t>(child.processId()) : 0;
    const bool finished = child.waitForFinished(Scaled(timeoutMs));
    if (!finished) {
        // With what it started, which nothing else would end.
        if (group > 1) ::kill(-group, SIGKILL);
        child.kill();
        child.waitForFinished(Scaled(30000));
    }
    const QByteArray out = child.readAll();
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                        out.contains(("[       OK ] " + name).toUtf8());
    EXPECT_TRUE(passed) << (finished ? "" : "timed out; ")
                        << (child.exitStatus() == QProcess::CrashExit ? "ended by signal " : "exit code ")
                        << child.exitCode() << "; its output:\n"
                        << out.toStdString();
    return true;
}

}  // namespace

bool RanInFreshProcess(int timeoutMs) {
    return RunAgain(timeoutMs, false);
}

bool RanInOwnProcessGroup(int timeoutMs) {
    return RunAgain(timeoutMs, true);
}

bool StartThisProgram(QProcess& child, const QString& folder, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), folder);
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(QDir(folder).filePath(QStringLiteral("child-stderr.txt")));
    child.start(QCoreApplication::applicationFilePath(), args);
    return child.waitForStarted(Scaled(10000));
}

}  // namespace jqtest
