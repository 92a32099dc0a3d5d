#include "vantrelapp.h"

#include "brqclosingcameras.h"
#include "brqlogcategories.h"
#include "brqquitdeadline.h"
#include "mainwidget.h"
#include "qkcameramanager.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

namespace {

// The handler's end of a socket pair whose other end the event loop watches.
int g_endSignalWriter = -1;

void OnEndSignal(int signal) {
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    // Non-blocking: a full socket already holds a quit request.
    const ssize_t written = ::write(g_endSignalWriter, &byte, 1);
    static_cast<void>(written);
    errno = saved;
}

// What the program's exit() reads. The GUI thread is set before `armed`; the window is read and
// changed on the GUI thread only.
std::atomic<bool> g_armed{false};
pthread_t g_guiThread{};
MainWidget* g_windowAtExit = nullptr;
// A quit runs on the GUI thread (main's or the one an exit() began there).
std::atomic<bool> g_quitRuns{false};
// A thread's exit() has asked the GUI thread to quit.
std::atomic<bool> g_quitAsked{false};

// Straight to the error stream, without stdio's lock: a thread blocked writing to a full pipe
// may hold it.
void Say(const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return;
        }
        text += n;
        left -= static_cast<size_t>(n);
    }
}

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

// Windows of the main window's tree other than itself (boxes, dialogs, menus) leave it before it is
// deleted: one may be open in an exec() below on this stack, as an object of that frame. They are
// left as they are until the process ends.
void LeaveTheOtherWindows(QWidget* window) {
    if (window == nullptr) return;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window) continue;
        for (QObject* up = other->parent(); up != nullptr; up = up->parent()) {
            if (up != window) continue;
            other->setParent(nullptr, other->windowFlags());
            break;
        }
    }
}

bool QuitTheWindow(MainWidget* window, bool leaveTheOtherWindows) {
    g_quitRuns = true;
    if (window == g_windowAtExit) g_windowAtExit = nullptr;
    QKCameraManager* registry = QKCameraManager::GetInstance();
    // The files first: no other stop may hold them up.
    registry->StopEveryRecording();
    if (leaveTheOtherWindows) LeaveTheOtherWindows(window);
    delete window;
    return registry->TearDownAtQuit();
}

// The program's exit() while the program runs (vantrelapp.h); returns when the exit goes on as usual.
void TakeTheExit(int status) {
    if (!g_armed) return;
    if (!OnTheGuiThread()) {
        if (!g_quitRuns && !g_quitAsked.exchange(true)) {
            brq::QuitDeadline::Begin(status);
            Say("vantrel: the program was ended from one of its threads: it quits now\n");
            QCoreApplication* app = QCoreApplication::instance();
            if (app != nullptr)
                QMetaObject::invokeMethod(
                    app, [status]() { QCoreApplication::exit(status); }, Qt::QueuedConnection);
        }
        // The quit ends the process; this thread takes no part in it.
        WaitForTheProcessToEnd();
    }
    // main's own end after the whole quit.
    if (QCoreApplication::instance() == nullptr) return;
    if (g_quitRuns) {
        Say("vantrel: the program was ended during its quit: it ends now\n");
        BRQClosingCameras::EndTheProcessNow(status);
    }
    brq::QuitDeadline::Begin(status);
    Say("vantrel: the program was ended while it ran (its display may have gone): it quits now\n");
    QuitTheWindow(g_windowAtExit, true);
    char line[64];
    std::snprintf(line, sizeof line, "vantrel: quit at the exit with status %d\n", status);
    Say(line);
    BRQClosingCameras::EndTheProcessNow(status);
}

}  // namespace

namespace vantrelapp {

void QuitOnEndSignals() {
    if (g_endSignalWriter >= 0) return;
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0) {
        qCWarning(lcUi) << "vantrel: no quit on signals:" << errno;
        return;
    }
    g_endSignalWriter = fds[0];
    // Lives until the application goes: a signal during the teardown is only written.
    auto* notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [reader = fds[1]]() {
        char byte = 0;
        while (::read(reader, &byte, 1) == 1)
            qCDebug(lcUi) << "vantrel: quitting on signal" << static_cast<int>(static_cast<unsigned char>(byte));
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = &OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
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

void QuitAtAnExit(MainWidget* window) {
    g_windowAtExit = window;
    if (g_armed) return;
    // Looked up now, not first at an exit.
    static_cast<void>(TheLibrarysExit());
    g_guiThread = pthread_self();
    g_armed = true;
}

bool QuitTheMainWindow(MainWidget* window) {
    return QuitTheWindow(window, false);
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
