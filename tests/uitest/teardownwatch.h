// Deletes a page as its owner does and tells what Qt was not told. Qt forgets what it keeps of a
// widget (its accessibility interface, its style sheet rules and palettes) only on the widget's
// destroyed signal: a widget that never sends it leaves those entries behind, keyed by an address
// the next widget may reuse. GUI thread only.
#pragma once

#include <QAccessible>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace uitest {

struct Teardown {
    int watched = 0;     // the widgets watched
    bool gone = false;   // all of them deleted within the bound
    QStringList silent;  // "Class objectName" of each one that never sent destroyed
    int stillKnown = 0;  // accessibility entries of theirs that Qt still keeps
};

// Watches widgets from now until they go: asks each for its accessibility interface (so Qt holds
// one to forget) and listens for its destroyed signal.
class TeardownWatch {
public:
    explicit TeardownWatch(const QList<QWidget*>& widgets);
    TeardownWatch(const TeardownWatch&) = delete;
    TeardownWatch& operator=(const TeardownWatch&) = delete;
    ~TeardownWatch();
    // Serves events until every watched widget is gone, at most a scaled 10 s; then what Qt was
    // not told.
    Teardown WaitGone();

private:
    QList<QPointer<QWidget>> alive_;
    QList<QAccessible::Id> ids_;  // of the interfaces Qt made for the watched widgets
    QAccessible::Id holder_ = 0;  // keeps them from being given out again (see the constructor)
    QHash<const QObject*, QString> pending_;
    QObject listener_;  // goes before pending_, and the counting connections with it
};

// Shows the page, watches it and every widget under it, deletes the page (deleteLater) and waits
// until all of them are gone.
Teardown ShowAndDelete(QWidget* page);

}  // namespace uitest
