// The program's main window from start to quit: the set-up main does after claiming its single
// instance, the signals that end it, and the teardown order at quit. Shared by main and the tests
// that run the whole window. GUI thread only (the signal handler itself only writes one byte).
#pragma once

#include <QStringList>

class MainWidget;
class QWidget;

namespace vantrelapp {

// A new main window, shown centred on the desktop, then hidden when the arguments ask for it
// ("//min" as the first argument) or shown normally. The caller owns it.
MainWidget* StartTheMainWindow(const QStringList& arguments);

// One warning box per text over the window, each text shown as plain text (it names files).
// StartTheMainWindow shows the registry's start notices this way once the event loop runs.
void ShowStartNotices(QWidget* window, const QStringList& texts);

// From now on SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C, a closed terminal) end
// the event loop, so the program quits the normal way: recordings closed, settings saved. Call
// once, after the application object exists; the loop must run for the quit to happen.
void QuitOnEndSignals();

// Ends what StartTheMainWindow began, while the application still exists: every recording
// closed first, then the window (settings file, live panes), then the cameras and the
// device link (QKCameraManager::TearDownAtQuit), waiting for the cameras' links to close a bounded
// time. Once the program's quit has begun (brq::QuitDeadline::Begin), every wait for a worker ends
// at the quit's deadline too. Takes the window; null is fine. False when a link was still closing
// or a worker was left running: the caller then ends the process with
// BRQClosingCameras::EndTheProcessNow once it has released what outlives it, and destroys nothing
// else.
bool QuitTheMainWindow(MainWidget* window);

// From now on an exit() while the program runs ends it as a quit does. Qt's platform plug-in calls
// exit(1) from inside the event loop when the display goes (a logout that takes it down before any
// signal arrives, a crashed X server), and a library may give up the same way: the quit then
// begins at once (brq::QuitDeadline, with exit's status), QuitTheMainWindow(window) runs on the GUI
// thread, and the process ends with _exit before any static object or exit handler registered
// before this call is destroyed under the link's threads. An exit() on another thread ends the
// process at once. An exit() during main's own quit ends the process at once too (the recordings
// are closed first); the return from main after the whole quit ends it as usual. Call once, right
// after StartTheMainWindow, with its window; main must call brq::QuitDeadline::Begin before it
// deletes the window.
void QuitAtAnExit(MainWidget* window);

}  // namespace vantrelapp
