// Deletes a page as its owner does and tells what Qt was not told. Qt forgets what it keeps of a
// widget (its accessibility interface, its style sheet rules and palettes) only on the widget's
// destroyed signal: a widget that never sends it leaves those entries behind, keyed by an address
// the next widget may reuse. GUI thread only.
#pragma once

#include <QStringList>

class QWidget;

namespace uitest {

struct Teardown {
    int watched = 0;     // the page and every widget under it when it was deleted
    bool gone = false;   // all of them deleted within the bound
    QStringList silent;  // "Class objectName" of each one that never sent destroyed
    int stillKnown = 0;  // accessibility ids of theirs that Qt still resolves
};

// Shows the page, asks the page and each widget under it for its accessibility interface (so Qt
// holds one to forget), deletes the page (deleteLater) and serves events until every one of them
// is gone, at most a scaled 10 s.
Teardown ShowAndDelete(QWidget* page);

}  // namespace uitest
