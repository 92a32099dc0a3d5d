#include "teardownwatch.h"

#include "waitfor.h"

#include <QAccessible>
#include <QCoreApplication>

namespace uitest {

namespace {

// An interface of no object, registered only to hold an id.
class IdHolder : public QAccessibleInterface {
public:
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return QAccessible::State(); }
};

// The web view's interface comes from the web library, whose type information the sanitizer's
// check of a virtual call cannot read (it reports a valid object as one of no type).
#if defined(__clang__) || defined(__GNUC__)
__attribute__((no_sanitize("vptr")))
#endif
bool IsInterfaceOf(QAccessibleInterface* iface, const QWidget* w) {
    return iface != nullptr && iface->object() == w;
}

}  // namespace

TeardownWatch::TeardownWatch(const QList<QWidget*>& widgets) {
    for (QWidget* w : widgets) {
        alive_ << w;
        // An interface of another object is an entry a widget gone earlier left at this address:
        // Qt never hears of this one's end through it, so it is not this widget's to count.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (IsInterfaceOf(iface, w)) ids_ << QAccessible::uniqueId(iface);
        pending_.insert(w, QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName());
        QObject::connect(w, &QObject::destroyed, &listener_, [this](QObject* o) { pending_.remove(o); });
    }
    // Qt gives out its newest id again once that one is freed, and no older one: while the holder
    // keeps the newest, no interface made from now on can take one of the watched widgets' ids.
    holder_ = QAccessible::registerAccessibleInterface(new IdHolder);
}

TeardownWatch::~TeardownWatch() {
    QAccessible::deleteAccessibleInterface(holder_);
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
    // Their ids are theirs alone (see the holder): one that still resolves is an entry Qt kept.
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
