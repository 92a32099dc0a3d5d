// What the sanitizers' suppressions (lsan.supp, tsan.supp and the web engine's filter, built into
// every test program by tests/support) leave in sight. The program starts itself again as a probe
// that makes one fault of our own inside Qt's machinery and reads what the sanitizer says, found
// with the full unwinder that walks through Qt, GLib, the platform plug-in and the web engine:
// a leak in a slot that Qt's GLib event dispatcher runs (in a plain program and in one with the
// pages' platform plug-in), in a window's expose and paint handlers, which the plug-in's event
// source calls, and in a slot a page's script calls; a race in a functor that
// QMetaObject::invokeMethod runs on the calling thread, and one on a signal's argument, copied for
// its slot inside Qt's slot-call template. The same probe without its fault must report nothing,
// so the report is the fault's and not Qt's own. One race the thread checker does not see is kept
// here too, so that a change of Qt or of the checker shows: a race on an argument of a Qt type
// that Qt's own code copies for a queued slot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMetaObject>
#include <QModelIndex>
#include <QObject>
#include <QPaintEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRasterWindow>
#include <QString>
#include <QStringListModel>
#include <QTimer>
#include <QVariant>
#include <QWebFrame>
#include <QWebPage>
#include <QWindow>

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

void Lose4KiB() {
    g_sink = new char[4096];
    std::memset(g_sink, 1, 4096);
    g_sink = nullptr;
}

}  // namespace

// The object a page's script calls; with `leak` its slot loses 4 KiB.
class ScriptBridge : public QObject {
    Q_OBJECT
public:
    explicit ScriptBridge(bool leak) : leak_(leak) {}
    int calls = 0;

public slots:
    void touch() {
        ++calls;
        if (leak_) Lose4KiB();
    }

private:
    bool leak_;
};

// Emits values of Qt's implicitly shared types by const reference.
class Carrier : public QObject {
    Q_OBJECT
signals:
    void carry(const QString& text, const QByteArray& bytes, const QImage& image);
};

namespace {

// A slot run by the event dispatcher; with `leak` it loses 4 KiB.
void QuitSoon(bool leak) {
    QTimer::singleShot(0, [leak] {
        if (leak) Lose4KiB();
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

// A window whose expose handler, which the plug-in's event source calls, loses 4 KiB once.
class ExposeWindow : public QWindow {
public:
    explicit ExposeWindow(bool leak) : leak_(leak) {}

protected:
    void exposeEvent(QExposeEvent*) override {
        if (!isExposed() || done_) return;
        done_ = true;
        if (leak_) Lose4KiB();
        QCoreApplication::quit();
    }

private:
    bool leak_;
    bool done_ = false;
};

// A window whose paint handler, run for the expose the plug-in delivers, loses 4 KiB once.
class PaintWindow : public QRasterWindow {
public:
    explicit PaintWindow(bool leak) : leak_(leak) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (done_) return;
        done_ = true;
        if (leak_) Lose4KiB();
        QCoreApplication::quit();
    }

private:
    bool leak_;
    bool done_ = false;
};

template <typename Window>
int WindowLeakProbe(int argc, char** argv, bool leak) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Window window(leak);
    window.resize(64, 64);
    window.show();
    return QGuiApplication::exec();
}

// A page's script calling an object handed to it, in the pages' web engine.
int ScriptLeakProbe(int argc, char** argv, bool leak) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWebPage page;
    ScriptBridge bridge(leak);
    page.mainFrame()->addToJavaScriptWindowObject(QStringLiteral("bridge"), &bridge);
    const QVariant result = page.mainFrame()->evaluateJavaScript(QStringLiteral("bridge.touch(); 'called'"));
    return result.toString() == QStringLiteral("called") && bridge.calls == 1 ? 0 : 3;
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

// A model index emitted to a slot that takes it by value: the copy for the slot is made inside
// Qt's slot-call template. With `race` another thread writes the index without anything ordering
// the write and the emit.
int SignalArgumentRaceProbe(int argc, char** argv, bool race) {
    QCoreApplication app(argc, argv);
    QStringListModel model(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    QModelIndex changed;
    int slotRow = -1;
    QObject::connect(
        &model, &QAbstractItemModel::dataChanged, &model, [&slotRow](QModelIndex topLeft) { slotRow = topLeft.row(); },
        Qt::DirectConnection);
    // Made here: the index Qt Core returns is written by Qt's own code, out of the checker's sight.
    const QModelIndex second = model.index(1, 0);
    std::thread other([&changed, &second] { changed = second; });
    if (!race) other.join();
    emit model.dataChanged(changed, changed);
    if (race) other.join();
    return race || slotRow == 1 ? 0 : 3;
}

// Values of Qt's types emitted by const reference on another thread while this one swaps new
// values in, with nothing ordering the swap and the emit. Called directly, the slot reads them in
// our code; queued to this thread, they are copied for the slot inside Qt's own compiled code
// (QMetaType::create), whose reads the checker never sees.
int ArgumentRaceProbe(int argc, char** argv, bool direct) {
    QCoreApplication app(argc, argv);
    struct Values {
        QString text;
        QByteArray bytes;
        QImage image;
    };
    // Both values stay held here, so neither is freed while the emit may still copy it.
    const Values first{QString(3, QLatin1Char('a')), QByteArray(3, 'a'), QImage(4, 4, QImage::Format_ARGB32)};
    const Values second{QString(5, QLatin1Char('b')), QByteArray(5, 'b'), QImage(8, 8, QImage::Format_ARGB32)};
    Values shared = first;
    Values fresh = second;
    Carrier carrier;
    int seen = -1;
    QObject::connect(
        &carrier, &Carrier::carry, &app,
        [&seen](const QString& text, const QByteArray& bytes, const QImage& image) {
            seen = text.size() + bytes.size() + image.width();
        },
        direct ? Qt::DirectConnection : Qt::QueuedConnection);
    std::thread other([&carrier, &shared] { emit carrier.carry(shared.text, shared.bytes, shared.image); });
    shared.text.swap(fresh.text);
    shared.bytes.swap(fresh.bytes);
    shared.image.swap(fresh.image);
    other.join();
    return jqtest::WaitFor([&seen] { return seen >= 0; }) ? 0 : 3;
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

// This process's environment with `options` added to the sanitizer's variable `var`.
QProcessEnvironment ProbeEnvironment(const char* var, const char* options) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_NO_GLIB");
    const QString name = QString::fromLatin1(var);
    const QString old = env.value(name);
    env.insert(name, (old.isEmpty() ? QString() : old + ":") + QString::fromLatin1(options));
    return env;
}

// A probe with a fault of ours, its quiet twin (the same without the fault, or with it where the
// checker cannot see it), and a place the report passes through: what an entry naming that
// place's library would hide.
struct ProbeCase {
    const char* fault;
    const char* quiet;
    const char* through;
};

// The fault's probe fails with its report, which passes through the case's place; its quiet twin
// runs clean (`quietNote` says what a report of it would mean).
void ExpectReportedAndQuiet(const QProcessEnvironment& env, const ProbeCase& c, const char* report,
                            const char* sanitizer, const char* quietNote = "") {
    SCOPED_TRACE(c.fault);
    const ProbeRun run = RunProbe(c.fault, env);
    EXPECT_NE(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find(report), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.through), std::string::npos) << run.err;

    const ProbeRun clean = RunProbe(c.quiet, env);
    EXPECT_EQ(clean.exitCode, 0) << quietNote << clean.err;
    EXPECT_EQ(clean.err.find(sanitizer), std::string::npos) << quietNote << clean.err;
}

TEST(Suppressions, ALeakOfOursRunByAnEventDispatcherIsReported) {
#ifndef JQ_PROBE_ASAN
    GTEST_SKIP() << "needs the address sanitizer's leak check";
#endif
    // The full unwinder follows the allocation through Qt, GLib, the plug-in and the web engine,
    // whose code has no frame pointers, down to the dispatcher's frames.
    const QProcessEnvironment env =
        ProbeEnvironment("ASAN_OPTIONS", "detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=64");
    const ProbeCase cases[] = {
        // Qt Core's own dispatcher, and the pages' (the offscreen platform plug-in loaded).
        {"leak-in-slot", "quiet-slot", "g_main_context_dispatch"},
        {"leak-in-page-slot", "quiet-page-slot", "g_main_context_dispatch"},
        // A window's handlers, called from the plug-in's own event source.
        {"leak-in-expose", "quiet-expose", "libqoffscreen.so"},
        {"leak-in-paint", "quiet-paint", "libqoffscreen.so"},
        // A slot a page's script calls, inside the web engine.
        {"leak-in-script-call", "quiet-script-call", "libQt5WebKit.so"},
    };
    for (const ProbeCase& c : cases) ExpectReportedAndQuiet(env, c, "Direct leak of 4096 byte", "LeakSanitizer");
}

TEST(Suppressions, ARaceOfOursInsideQtsCallsIsReported) {
#ifndef JQ_PROBE_TSAN
    GTEST_SKIP() << "needs the thread sanitizer";
#endif
    const QProcessEnvironment env = ProbeEnvironment("TSAN_OPTIONS", "halt_on_error=1");
    // The place: where one side of the race runs.
    const ProbeCase cases[] = {
        {"race-in-functor", "quiet-functor", "invokeMethod"},
        {"race-on-signal-argument", "quiet-signal-argument", "qobjectdefs_impl.h"},
    };
    for (const ProbeCase& c : cases) ExpectReportedAndQuiet(env, c, "ThreadSanitizer: data race", "ThreadSanitizer");
}

// What the checker does not see, as tsan.supp and the README say: a race on an argument of a Qt
// type that Qt copies for a queued slot, with or without the suppressions. Read by our code in a
// slot called directly, the same race is reported, so the probe does race.
TEST(Suppressions, ARaceOnAnArgumentQtCopiesForAQueuedSlotIsNotReported) {
#ifndef JQ_PROBE_TSAN
    GTEST_SKIP() << "needs the thread sanitizer";
#endif
    const QProcessEnvironment env = ProbeEnvironment("TSAN_OPTIONS", "halt_on_error=1");
    ExpectReportedAndQuiet(env, {"race-on-direct-argument", "race-on-queued-argument", "qstring.h"},
                           "ThreadSanitizer: data race", "ThreadSanitizer",
                           "The checker reports a race on a queued slot's argument now: tsan.supp's comments and "
                           "the README say it does not; update them.\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--probe") == 0) {
        const std::string probe = argv[2];
        struct Probe {
            const char* name;
            int (*run)(int, char**, bool);
            bool fault;
        };
        const Probe probes[] = {
            {"leak-in-slot", LeakProbe, true},
            {"quiet-slot", LeakProbe, false},
            {"leak-in-page-slot", GuiLeakProbe, true},
            {"quiet-page-slot", GuiLeakProbe, false},
            {"leak-in-expose", WindowLeakProbe<ExposeWindow>, true},
            {"quiet-expose", WindowLeakProbe<ExposeWindow>, false},
            {"leak-in-paint", WindowLeakProbe<PaintWindow>, true},
            {"quiet-paint", WindowLeakProbe<PaintWindow>, false},
            {"leak-in-script-call", ScriptLeakProbe, true},
            {"quiet-script-call", ScriptLeakProbe, false},
            {"race-in-functor", RaceProbe, true},
            {"quiet-functor", RaceProbe, false},
            {"race-on-signal-argument", SignalArgumentRaceProbe, true},
            {"quiet-signal-argument", SignalArgumentRaceProbe, false},
            {"race-on-direct-argument", ArgumentRaceProbe, true},
            {"race-on-queued-argument", ArgumentRaceProbe, false},
        };
        for (const Probe& p : probes) {
            if (probe == p.name) return p.run(argc, argv, p.fault);
        }
        return 2;
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "suppressions_test.moc"
