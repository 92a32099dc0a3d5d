// GoogleTest main of the widget tests: an offscreen QApplication (unless the caller chose a
// platform, e.g. under xvfb-run) and a throw-away resource tree before the first test.
#include "restree.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    uitest::ResTree* tree = uitest::makeResTree();
    if (!tree || !tree->isValid()) {
        fprintf(stderr, "uitest: cannot make the temporary resource tree\n");
        return 2;
    }
    ::setenv("XDG_RUNTIME_DIR", tree->root().toLocal8Bit().constData(), 0);
    QApplication app(argc, argv);
    uitest::useResTree();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
