#include "vantrelapp.h"

#include "brqclosingcameras.h"
#include "brqdblogcategory.h"
#include "brqlogcategories.h"
#include "brqquitdeadline.h"
#include "mainwidget.h"
#include "qkcameramanager.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QThread>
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

// The window QuitAtAnExit's handler quits with; GUI thread only.
MainWidget* g_windowAtExit = nullptr;

// Not through Qt's logging: what it uses may go at an exit.
void SayAtExit(const char* text) {
    std::fputs(text, stderr);
    std::fflush(stderr);
}

void QuitAtExit(int status, void*) {
    QCoreApplication* app = QCoreApplication::instance();
    if (brq::QuitDeadline::Begun()) {
        // main's own end after the whole quit: the exit goes on as usual.
        if (app == nullptr) return;
        SayAtExit("vantrel: the program was ended during its quit\n");
        BRQClosingCameras::EndTheProcessNow(status);
    }
    brq::QuitDeadline::Begin(status);
    if (app == nullptr || QThread::currentThread() != app->thread()) {
        SayAtExit("vantrel: the program was ended from one of its threads\n");
        BRQClosingCameras::EndTheProcessNow(status);
    }
    SayAtExit("vantrel: the program was ended while it ran (its display may have gone): it quits now\n");
    MainWidget* window = g_windowAtExit;
    g_windowAtExit = nullptr;
    vantrelapp::QuitTheMainWindow(window);
    std::fprintf(stderr, "vantrel: quit at the exit with status %d\n", status);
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
    static bool registered = false;
    g_windowAtExit = window;
    if (registered) return;
    registered = true;
    // Made now, so that they are destroyed after the handler has run (never, as it ends with _exit):
    // the link's and the workers' threads log through them during that quit.
    static_cast<void>(lcSession());
    static_cast<void>(lcLink());
    static_cast<void>(lcRegistry());
    static_cast<void>(lcUi());
    static_cast<void>(lcDb());
    // Its own handler runs after this one.
    BRQClosingCameras::WaitForClosesAtExit();
    on_exit(QuitAtExit, nullptr);
}

bool QuitTheMainWindow(MainWidget* window) {
    QKCameraManager* registry = QKCameraManager::GetInstance();
    // The files first: no other stop may hold them up.
    registry->StopEveryRecording();
    delete window;
    return registry->TearDownAtQuit();
}

}  // namespace vantrelapp
