// What the sanitizers' suppressions (lsan.supp, tsan.supp, built into every test program) leave
// in sight. The program starts itself again as a probe that makes one fault of our own inside Qt's
// machinery and reads what the sanitizer says: a leak in a slot that Qt's GLib event dispatcher
// runs (in a plain program and in one with the pages' platform plug-in), found with the full
// unwinder that walks through Qt and GLib; a race in a functor that QMetaObject::invokeMethod runs
// on the calling thread. The same probe without its fault must report nothing, so the report is
// the fault's and not Qt's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <cstring>
#include <string>
#include <thread>

#include "waitfor.h"

#if defined(__SANITIZE_ADDRESS__)
#define JQ_PROBE_ASAN 1
#elif defined(__SANITIZE_THREAD__)
#define JQ_PROBE_TSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JQ_PROBE_ASAN 1
#elif __has_feature(thread_sanitizer)
#define JQ_PROBE_TSAN 1
#endif
#endif

namespace {

// Where the leaked block's address goes before it is lost; volatile, so the allocation stays.
char* volatile g_sink = nullptr;

// A slot run by the event dispatcher; with `leak` it loses 4 KiB.
void QuitSoon(bool leak) {
    QTimer::singleShot(0, [leak] {
        if (leak) {
            g_sink = new char[4096];
            std::memset(g_sink, 1, 4096);
            g_sink = nullptr;
        }
        QCoreApplication::quit();
    });
}

// Qt Core's own event dispatcher (GLib's main loop).
int LeakProbe(int argc, char** argv, bool leak) {
    QCoreApplication app(argc, argv);
    QuitSoon(leak);
    return QCoreApplication::exec();
}

// The dispatcher of the pages' platform plug-in (offscreen, as in every page test).
int GuiLeakProbe(int argc, char** argv, bool leak) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QuitSoon(leak);
    return QGuiApplication::exec();
}

// A functor run by invokeMethod on the calling thread; with `race` it writes what another thread
// writes without anything ordering the two.
int RaceProbe(int argc, char** argv, bool race) {
    QCoreApplication app(argc, argv);
    QObject target;
    int shared = 0;
    std::thread other([&shared] { shared = 1; });
    if (!race) other.join();
    QMetaObject::invokeMethod(
        &target, [&shared] { shared = 2; }, Qt::DirectConnection);
    if (race) other.join();
    return shared == 2 ? 0 : 3;
}

struct ProbeRun {
    int exitCode = -1;
    std::string err;
};

// Runs this program as the named probe; GLib's event dispatcher stays on (as in the program).
ProbeRun RunProbe(const char* name, const QProcessEnvironment& env) {
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath(), {"--probe", name});
    ProbeRun run;
    if (!probe.waitForFinished(jqtest::Scaled(30000))) {
        probe.kill();
        probe.waitForFinished(jqtest::Scaled(10000));
        run.err = "the probe did not end";
        return run;
    }
    run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    run.err = probe.readAllStandardError().toStdString();
    return run;
}

QProcessEnvironment ProbeEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_NO_GLIB");
    return env;
}

TEST(Suppressions, ALeakInASlotRunByTheGlibDispatcherIsReported) {
#ifndef JQ_PROBE_ASAN
    GTEST_SKIP() << "needs the address sanitizer's leak check";
#endif
    QProcessEnvironment env = ProbeEnvironment();
    // The full unwinder follows the allocation through Qt Core and GLib, whose code has no frame
    // pointers, down to the dispatcher's frames.
    const QString asan = env.value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS", (asan.isEmpty() ? QString() : asan + ":") +
                                   "detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=64");
    struct Case {
        const char* leak;
        const char* quiet;
    };
    // Qt Core's own dispatcher, and the pages' (the offscreen platform plug-in loaded).
    for (const Case& c : {Case{"leak-in-slot", "quiet-slot"}, Case{"leak-in-page-slot", "quiet-page-slot"}}) {
        SCOPED_TRACE(c.leak);
        const ProbeRun leak = RunProbe(c.leak, env);
        EXPECT_NE(leak.exitCode, 0) << leak.err;
        EXPECT_NE(leak.err.find("Direct leak of 4096 byte"), std::string::npos) << leak.err;
        // The report's stack passes through GLib: what a library-wide GLib entry would hide.
        EXPECT_NE(leak.err.find("g_main_context_dispatch"), std::string::npos) << leak.err;

        const ProbeRun quiet = RunProbe(c.quiet, env);
        EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
        EXPECT_EQ(quiet.err.find("LeakSanitizer"), std::string::npos) << quiet.err;
    }
}

TEST(Suppressions, ARaceInAFunctorRunByInvokeMethodIsReported) {
#ifndef JQ_PROBE_TSAN
    GTEST_SKIP() << "needs the thread sanitizer";
#endif
    QProcessEnvironment env = ProbeEnvironment();
    const QString tsan = env.value("TSAN_OPTIONS");
    env.insert("TSAN_OPTIONS", (tsan.isEmpty() ? QString() : tsan + ":") + "halt_on_error=1");
    const ProbeRun race = RunProbe("race-in-functor", env);
    EXPECT_NE(race.exitCode, 0) << race.err;
    EXPECT_NE(race.err.find("ThreadSanitizer: data race"), std::string::npos) << race.err;
    // One side of it runs inside invokeMethod: what an entry naming invokeMethod would have hidden.
    EXPECT_NE(race.err.find("invokeMethod"), std::string::npos) << race.err;

    const ProbeRun quiet = RunProbe("quiet-functor", env);
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("ThreadSanitizer"), std::string::npos) << quiet.err;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--probe") == 0) {
        const std::string probe = argv[2];
        if (probe == "leak-in-slot") return LeakProbe(argc, argv, true);
        if (probe == "quiet-slot") return LeakProbe(argc, argv, false);
        if (probe == "leak-in-page-slot") return GuiLeakProbe(argc, argv, true);
        if (probe == "quiet-page-slot") return GuiLeakProbe(argc, argv, false);
        if (probe == "race-in-functor") return RaceProbe(argc, argv, true);
        if (probe == "quiet-functor") return RaceProbe(argc, argv, false);
        return 2;
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
