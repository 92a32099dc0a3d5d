// The live-page benchmarks' host: report, platform and window.
#include "livehost.h"

#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "mainwidget.h"
#include "qformvideomanager.h"
#include "restree.h"

namespace livehost {

FILE* TakeReport(bool log) {
    FILE* report = nullptr;
    // A duplicate of descriptor 1 keeps pointing at the real output after descriptor 1 itself is
    // redirected below.
    const int reportFd = dup(1);
    if (reportFd >= 0) report = fdopen(reportFd, "w");
    // Returns before any redirection, so a report that falls back to stdout still reaches the
    // reader.
    if (report == nullptr) return stdout;
    if (!log) {
        ::setenv("QT_LOGGING_RULES", "*.debug=false", 1);
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            // Text still buffered must go out now; flushed after dup2 it would land in /dev/null.
            std::fflush(stdout);
            std::fflush(stderr);
            dup2(devnull, 1);
            dup2(devnull, 2);
            close(devnull);
        }
    }
    return report;
}

bool PrepareOffscreen() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    uitest::ResTree* tree = uitest::makeResTree();
    // Checked before the tree's root becomes the runtime folder, which happens only if the
    // environment names none.
    if (tree == nullptr || !tree->isValid()) return false;
    ::setenv("XDG_RUNTIME_DIR", tree->root().toLocal8Bit().constData(), 0);
    return true;
}

LivePage OpenLivePage(int width, int height, std::string* why) {
    LivePage live;
    live.window = std::make_unique<MainWidget>(nullptr);
    live.window->resize(width, height);
    live.window->show();
    if (!QTest::qWaitForWindowExposed(live.window.get(), 10000)) {
        *why = "the window was never exposed";
        // The window is handed back too, but page is still null, which is how callers detect
        // failure.
        return live;
    }
    live.window->gotoTheVideoLibraryPage();
    live.page = live.window->findChild<QFormVideoManager*>();
    if (live.page == nullptr || live.page->videoGrid() == nullptr) {
        // A page without a grid counts as no page, so callers need test only this pointer.
        live.page = nullptr;
        *why = "no video page";
    }
    return live;
}

}  // namespace livehost
