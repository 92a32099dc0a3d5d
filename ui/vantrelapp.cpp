#include "vantrelapp.h"

#include "brqlogcategories.h"
#include "mainwidget.h"
#include "qkcameramanager.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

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

bool QuitTheMainWindow(MainWidget* window) {
    QKCameraManager* registry = QKCameraManager::GetInstance();
    // The files first: no other stop may hold them up.
    registry->StopEveryRecording();
    delete window;
    return registry->TearDownAtQuit();
}

}  // namespace vantrelapp
