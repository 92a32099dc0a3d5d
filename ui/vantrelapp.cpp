#include "vantrelapp.h"

#include "brqallocatorbounds.h"
#include "brqclosingcameras.h"
#include "brqerrorline.h"
#include "brqlogcategories.h"
#include "brqoutputpump.h"
#include "brqquitdeadline.h"
#include "brqworkerhandle.h"
#include "clipboardhandover.h"
#include "mainwidget.h"
#include "qkcameramanager.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

namespace {

// A socket pair whose reading end the event loop watches: the end signals' handler and a thread's
// exit() write a byte to the other end to wake the GUI thread.
int g_wakeWriter = -1;
// The end signals are the program's (QuitOnEndSignals).
std::atomic<bool> g_signalsTaken{false};
// A thread's exit() asks the GUI thread to end the program: the first to ask sets the status, then
// `ready`, then writes its byte.
std::atomic<bool> g_quitAsked{false};
std::atomic<int> g_askedStatus{0};
std::atomic<bool> g_askReady{false};
// The byte of that ask; a signal's byte is its number.
constexpr char kExitAsked = 0;

void OnEndSignal(int signal) {
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    // Non-blocking: a full socket already holds a quit request.
    const ssize_t written = ::write(g_wakeWriter, &byte, 1);
    static_cast<void>(written);
    errno = saved;
}

// What the program's exit() reads. The GUI thread is set before `armed`.
std::atomic<bool> g_armed{false};
// This process is a child forked after the exit was taken (set in the child only).
std::atomic<bool> g_forkedChild{false};
pthread_t g_guiThread{};
// A quit runs on the GUI thread (main's, or the one an exit() began).
std::atomic<bool> g_quitRuns{false};

bool OnTheGuiThread() {
    return pthread_equal(pthread_self(), g_guiThread) != 0;
}

// The C library's exit, which the program's own exit() below hands over to.
using ExitFunction = void (*)(int);
ExitFunction TheLibrarysExit() {
    static const ExitFunction exitFunction = reinterpret_cast<ExitFunction>(::dlsym(RTLD_NEXT, "exit"));
    return exitFunction;
}

[[noreturn]] void WaitForTheProcessToEnd() {
    for (;;) ::pause();
}

// What the user copied from the program goes to the desktop's clipboard manager, within the quit's
// bound: the application object, whose end would hand it over, is never destroyed.
void HandTheClipboardOver() {
    const ClipboardHandover::Result result = ClipboardHandover::HandOver(brq::QuitDeadline::WaitUntil());
    if (result != ClipboardHandover::Result::NotOwned)
        qCDebug(lcUi) << "vantrel: the clipboard at the end:" << ClipboardHandover::Name(result);
}

// The end at an exit() while the program runs, on the GUI thread: what outlives the process, then
// the end. No widget is deleted or moved: whatever frame below runs a box or a dialog stays as it is.
[[noreturn]] void EndAtTheExit(int status) {
    g_quitRuns = true;
    brq::QuitDeadline::Begin(status);
    brq::SayOnTheErrorStream(
        "vantrel: the program was ended while it ran (its display may have gone): it closes its recordings and "
        "links and ends\n");
    const bool closed = QKCameraManager::GetInstance()->CloseWhatOutlivesTheProcess();
    HandTheClipboardOver();
    char line[96];
    std::snprintf(line, sizeof line, "vantrel: quit at the exit with status %d%s\n", status,
                  closed ? "" : ", a link still closing");
    brq::SayOnTheErrorStream(line);
    BRQClosingCameras::EndTheProcessNow(status);
}

// The socket pair and its watcher on the GUI thread, made once: a signal's byte ends the event loop
// (main's quit follows), a thread's exit() ends the program here.
bool MakeTheWake() {
    if (g_wakeWriter >= 0) return true;
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0) {
        qCWarning(lcUi) << "vantrel: no quit on signals or a thread's exit:" << errno;
        return false;
    }
    // Lives until the application goes; the socket until the process ends, so that a late write
    // lands in it unread.
    auto* notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [reader = fds[1]]() {
        char byte = 0;
        while (::read(reader, &byte, 1) == 1)
            if (byte != kExitAsked)
                qCDebug(lcUi) << "vantrel: quitting on signal" << static_cast<int>(static_cast<unsigned char>(byte));
        if (g_askReady && !g_quitRuns) EndAtTheExit(g_askedStatus);
        QCoreApplication::quit();
    });
    g_wakeWriter = fds[0];
    return true;
}

// A forked child must not end the parent's program through its sockets and files: its exit() ends
// it alone, and the signals' defaults hold again.
void ForgetTheQuitInTheChild() {
    g_forkedChild = true;
    if (!g_signalsTaken) return;
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &plain, nullptr);
}

// From now on a forked child's exit() ends it with its status (EndTheForkedChild): the exit handlers
// of the program's libraries would wait there for threads only the parent has.
void EndForkedChildrenAtTheirExit() {
    static std::once_flag once;
    std::call_once(once, [] { pthread_atfork(nullptr, nullptr, &ForgetTheQuitInTheChild); });
}

// The status a forked child ends with when its flush is cut short.
volatile sig_atomic_t g_childStatus = 0;

void EndTheChildNow(int) {
    ::_exit(g_childStatus);
}

// A forked child's exit(): the C library's would run the exit handlers of the program's libraries,
// and one of those waits for a thread only the parent has. The child has this thread alone: stdio is
// flushed here, with no new thread to wait for on a busy machine, and a write that blocks (a pipe
// nobody reads) is cut short by a timer whose handler ends the child.
[[noreturn]] void EndTheForkedChild(int status) {
    g_childStatus = status;
    brq::EndAtTheBound(&EndTheChildNow, BRQClosingCameras::kFlushWait);
    std::fflush(nullptr);
    ::_exit(status);
}

// The program's exit() while the program runs (vantrelapp.h); returns when the exit goes on as usual.
void TakeTheExit(int status) {
    if (g_forkedChild) EndTheForkedChild(status);
    if (!g_armed) return;
    if (!OnTheGuiThread()) {
        // This thread never returns from here: a join of it lets it go at once.
        brq::WorkerHandle::ThisThreadNeverEnds();
        if (!g_quitRuns && !g_quitAsked.exchange(true)) {
            brq::QuitDeadline::Begin(status);
            g_askedStatus = status;
            g_askReady = true;
            // Only a write to a socket that stays open: nothing here depends on the application object.
            const char byte = kExitAsked;
            const ssize_t written = g_wakeWriter >= 0 ? ::write(g_wakeWriter, &byte, 1) : -1;
            if (written != 1 && !(written < 0 && errno == EAGAIN))
                brq::SayOnTheErrorStream(
                    "vantrel: a thread's exit cannot reach the GUI thread: the quit's guard ends "
                    "the program\n");
        }
        WaitForTheProcessToEnd();
    }
    // main's own end after the whole quit.
    if (QCoreApplication::instance() == nullptr) return;
    if (g_quitRuns) {
        // Within the quit's bound: the links closing by then still close; nothing more is delivered.
        brq::SayOnTheErrorStream(
            "vantrel: the program was ended during its quit: it ends once the links closing "
            "have closed\n");
        brq::QuitDeadline::Begin(status);
        BRQClosingCameras::WaitForTheCloseThreads(brq::QuitDeadline::WaitUntil());
        BRQClosingCameras::EndTheProcessNow(status);
    }
    EndAtTheExit(status);
}

}  // namespace

namespace vantrelapp {

void SetUpTheProcess() {
    // A child forked from here on, by any thread (a library's among them), ends at its exit().
    EndForkedChildrenAtTheirExit();
    // Before any thread: the allocator's arenas are handed out as threads first allocate.
    brq::BoundTheAllocator();
    // Before anything opens a descriptor or writes to the streams.
    brq::OutputPump::OpenTheClosedStandardDescriptors();
    brq::OutputPump::Start({STDOUT_FILENO, STDERR_FILENO});
    // An end by abort() (qFatal: no display to start on), an assertion or a crash keeps what it said.
    brq::OutputPump::DrainAtTheFatalSignals();
}

MainWidget* StartTheProgram(const QStringList& arguments) {
    // A logout or shutdown ends the program as closing its window does.
    QuitOnEndSignals();
    MainWidget* window = StartTheMainWindow(arguments);
    // An exit() from inside the event loop (the display gone) closes what outlives the process and
    // ends it.
    QuitAtAnExit();
    return window;
}

void EndTheProgram(MainWidget* window, int result, const std::function<void()>& release) {
    // From here the quit is bounded, whatever a worker does.
    brq::QuitDeadline::Begin(result);
    // Whether the links closed or not, nothing after the segment is destroyed.
    QuitTheMainWindow(window);
    HandTheClipboardOver();
    if (release) release();
    BRQClosingCameras::EndTheProcessNow(result);
}

void QuitOnEndSignals() {
    if (g_signalsTaken || !MakeTheWake()) return;
    struct sigaction action {};
    action.sa_handler = &OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
    g_signalsTaken = true;
}

MainWidget* StartTheMainWindow(const QStringList& arguments) {
    auto* window = new MainWidget(nullptr);
    window->show();
    // The size of the whole virtual desktop.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen != nullptr ? screen->virtualGeometry().size() : QSize();
    if (desktop.isValid()) window->move(MainWidget::CentredTopLeft(desktop, window->size()));
    if (MainWidget::StartsHidden(arguments))
        window->hide();
    else
        window->showNormal();
    // Told once the event loop runs, over the window, in the language the window installed.
    QTimer::singleShot(0, window,
                       [window] { ShowStartNotices(window, QKCameraManager::GetInstance()->TakeStartNotices()); });
    return window;
}

void ShowStartNotices(QWidget* window, const QStringList& texts) {
    const QPointer<QWidget> owner(window);
    for (const QString& text : texts) {
        if (!owner) return;
        QMessageBox box(QMessageBox::Warning, QKCameraManager::tr("Warnning"), text, QMessageBox::Ok, owner);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

void QuitAtAnExit() {
    if (g_armed) return;
    MakeTheWake();
    // Looked up now, not first at an exit.
    static_cast<void>(TheLibrarysExit());
    EndForkedChildrenAtTheirExit();
    g_guiThread = pthread_self();
    g_armed = true;
}

bool QuitTheMainWindow(MainWidget* window) {
    g_quitRuns = true;
    QKCameraManager* registry = QKCameraManager::GetInstance();
    // The files first: no other stop may hold them up.
    registry->StopEveryRecording();
    delete window;
    return registry->TearDownAtQuit();
}

}  // namespace vantrelapp

// Every exit() of the process but the C library's own comes here first (vantrelapp.h).
extern "C" [[noreturn]] void exit(int status) noexcept {
    TakeTheExit(status);
    const ExitFunction libraryExit = TheLibrarysExit();
    if (libraryExit != nullptr) libraryExit(status);
    // Not found, or it returned: the process ends without its exit handlers.
    BRQClosingCameras::EndTheProcessNow(status);
}
