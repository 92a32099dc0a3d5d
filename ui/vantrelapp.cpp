#include "vantrelapp.h"

#include "mainwidget.h"
#include "qkcameramanager.h"

#include <QGuiApplication>
#include <QScreen>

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
    return window;
}

void QuitTheMainWindow(MainWidget* window) {
    delete window;
    QKCameraManager::GetInstance()->TearDownAtQuit();
}

}  // namespace vantrelapp
