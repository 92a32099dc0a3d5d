#include "teardownwatch.h"

#include "waitfor.h"

#include <QAccessible>
#include <QCoreApplication>

namespace uitest {

TeardownWatch::TeardownWatch(const QList<QWidget*>& widgets) {
    for (QWidget* w : widgets) {
        alive_ << w;
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w))
            ids_ << QAccessible::uniqueId(iface);
        pending_.insert(w, QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName());
        QObject::connect(w, &QObject::destroyed, &listener_, [this](QObject* o) { pending_.remove(o); });
    }
}

Teardown TeardownWatch::WaitGone() {
    Teardown result;
    result.watched = alive_.size();
    result.gone = jqtest::WaitFor([&] {
        for (const QPointer<QWidget>& w : alive_)
            if (!w.isNull()) return false;
        return true;
    });
    result.silent = pending_.values();
    result.silent.sort();
    for (QAccessible::Id id : ids_) result.stillKnown += QAccessible::accessibleInterface(id) != nullptr;
    return result;
}

Teardown ShowAndDelete(QWidget* page) {
    if (page == nullptr) return Teardown();
    page->show();
    QCoreApplication::processEvents();
    QList<QWidget*> widgets = page->findChildren<QWidget*>();
    widgets.prepend(page);
    TeardownWatch watch(widgets);
    page->deleteLater();
    return watch.WaitGone();
}

}  // namespace uitest
