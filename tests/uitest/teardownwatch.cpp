#include "teardownwatch.h"

#include "waitfor.h"

#include <QAccessible>
#include <QCoreApplication>

namespace uitest {

TeardownWatch::TeardownWatch(const QList<QWidget*>& widgets) {
    for (QWidget* w : widgets) {
        alive_ << w;
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w))
            interfaces_ << qMakePair(QAccessible::uniqueId(iface), iface);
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
    for (const auto& kept : interfaces_) {
        // The interface kept is only compared, never used: it may have gone with its widget.
        const QAccessibleInterface* now = QAccessible::accessibleInterface(kept.first);
        result.stillKnown += now != nullptr && now == kept.second && now->object() == nullptr;
    }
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
