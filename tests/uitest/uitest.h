// What a widget test needs besides GoogleTest: the throw-away resource tree, the modal-box closer
// and the bounded wait (jqtest::WaitFor). The ui test main (uitest_main.cpp) has made the
// QApplication (offscreen) and the tree before the first test runs.
#pragma once

#include "modalautocloser.h"
#include "restree.h"
#include "waitfor.h"

#include <QTest>
