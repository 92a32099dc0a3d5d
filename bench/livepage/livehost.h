// What the live-page benchmarks share around the page itself: the report stream, the offscreen
// platform with a throw-away data folder, and the main window opened on its live page.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

class MainWidget;
class QFormVideoManager;

namespace livehost {

// The original standard output, for the report; what the program prints on its own then goes to
// /dev/null unless log.
FILE* TakeReport(bool log);

// The offscreen platform (unless another is set) and a throw-away data folder for the settings,
// the database and HOME; call before QApplication exists, and uitest::useResTree() after. False
// when the folder cannot be made.
bool PrepareOffscreen();

struct LivePage {
    std::unique_ptr<MainWidget> window;
    QFormVideoManager* page = nullptr;
};
// The main window at width x height, shown, exposed and on its live page; an empty page with the
// reason in why when it cannot be.
LivePage OpenLivePage(int width, int height, std::string* why);

}  // namespace livehost
