#include "freshprocess.h"

#include "waitfor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace jqtest {

namespace {

// Names the test the new process runs; set only there.
constexpr const char kChildTest[] = "JQ_FRESH_PROCESS_TEST";

}  // namespace

bool RanInFreshProcess(int timeoutMs) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) {
        ADD_FAILURE() << "RanInFreshProcess must be called from a test";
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
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                {QStringLiteral("--gtest_filter=") + name});
    if (!child.waitForStarted(Scaled(30000))) {
        ADD_FAILURE() << "cannot start the new process: " << child.errorString().toStdString();
        return true;
    }
    const bool finished = child.waitForFinished(Scaled(timeoutMs));
    if (!finished) {
        child.kill();
        child.waitForFinished(Scaled(30000));
    }
    const QByteArray out = child.readAll();
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                        out.contains(("[       OK ] " + name).toUtf8());
    EXPECT_TRUE(passed) << (finished ? "" : "timed out; ") << "exit status " << child.exitStatus() << ", code "
                        << child.exitCode() << "; its output:\n"
                        << out.toStdString();
    return true;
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
