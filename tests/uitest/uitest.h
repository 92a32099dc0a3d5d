// What a widget test needs besides GoogleTest: the throw-away resource tree, the modal-box closer
// and a bounded wait. The ui test main (uitest_main.cpp) has made the QApplication (offscreen)
// and the tree before the first test runs.
#pragma once

#include "modalautocloser.h"
#include "restree.h"

#include <QTest>

#include <functional>

namespace uitest {

// Runs the event loop until `done` holds, at most `ms`; true when it held.
inline bool waitUntil(const std::function<bool()>& done, int ms = 5000) {
    return QTest::qWaitFor(done, ms);
}

}  // namespace uitest
