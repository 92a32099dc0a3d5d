#include "teardownwatch.h"

#include "waitfor.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace uitest {

Teardown ShowAndDelete(QWidget* page) {
    Teardown result;
    if (page == nullptr) return result;
    page->show();
    QCoreApplication::processEvents();

    QList<QWidget*> widgets = page->findChildren<QWidget*>();
    widgets.prepend(page);
    QList<QPointer<QWidget>> alive;
    QList<QAccessible::Id> ids;
    QHash<const QObject*, QString> pending;
    QObject listener;  // goes before `pending`, and the counting connections with it
    for (QWidget* w : widgets) {
        alive << w;
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w)) ids << QAccessible::uniqueId(iface);
        pending.insert(w, QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName());
        QObject::connect(w, &QObject::destroyed, &listener, [&pending](QObject* o) { pending.remove(o); });
    }
    result.watched = widgets.size();

    page->deleteLater();
    result.gone = jqtest::WaitFor([&] {
        for (const QPointer<QWidget>& w : alive)
            if (!w.isNull()) return false;
        return true;
    });
    result.silent = pending.values();
    result.silent.sort();
    for (QAccessible::Id id : ids) result.stillKnown += QAccessible::accessibleInterface(id) != nullptr;
    return result;
}

}  // namespace uitest
