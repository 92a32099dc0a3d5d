// The program's main window from start to quit: the set-up main does after claiming its single
// instance, the signals that end it, and the teardown order at quit. Shared by main and the tests
// that run the whole window. GUI thread only, but for the signal handler, which only writes one
// byte, and the program's exit(), which any thread may enter: it reads the armed state (atomics,
// set once by QuitAtAnExit before it arms) and the window only on the GUI thread.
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
// else. From its start, an exit() on this thread ends the process at once (QuitAtAnExit).
bool QuitTheMainWindow(MainWidget* window);

// From now on an exit() while the program runs ends it as a quit does, before exit() has destroyed
// anything. Qt's platform plug-in calls exit(1) from inside the event loop when the display goes (a
// logout that takes it down before any signal arrives, a crashed X server), and a library may give
// up the same way. The program's own exit() takes the call (every exit() of the process but the
// C library's own, which ends main's return, goes through it); what happens then:
// - on the GUI thread, while no quit runs there: the quit begins at once (brq::QuitDeadline, with
//   exit's status) and runs there as main's does: every recording closed, the windows of the main
//   window's tree other than itself (a box or dialog may be open in an exec() below, as an object
//   of that frame) taken out of it and left, the window deleted, the cameras' links closed; then
//   the process ends with _exit and exit's status. No static object or exit handler goes under the
//   link's threads.
// - on the GUI thread during a quit (a box shown by the teardown met the lost display again): the
//   process ends at once with _exit and that exit's status; the recordings were closed first.
// - on another thread: the quit begins (its bound and guard run from now) and the GUI thread is
//   asked to end its event loop with exit's status, so that main's own quit runs; the calling
//   thread waits for the process's end and never returns. During a quit it only waits.
// - after main's whole quit (the application object gone), and before this call: exit() goes on
//   as usual.
// Call once, right after StartTheMainWindow, on the GUI thread, with its window; main must call
// brq::QuitDeadline::Begin before it deletes the window.
void QuitAtAnExit(MainWidget* window);

}  // namespace vantrelapp
