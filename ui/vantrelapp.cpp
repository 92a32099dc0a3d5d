#include "vantrelapp.h"

#include "mainwidget.h"
#include "qkcameramanager.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace vantrelapp {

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

void QuitTheMainWindow(MainWidget* window) {
    delete window;
    QKCameraManager::GetInstance()->TearDownAtQuit();
}

}  // namespace vantrelapp
