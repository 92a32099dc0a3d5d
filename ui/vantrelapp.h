// The program's main window from start to quit: the set-up main does after claiming its single
// instance, the signals that end it, the teardown order at quit and the end at an exit(). Shared by
// main and the tests that run the whole window. GUI thread only, but for the signal handler and a
// thread's exit(), which only write one byte to a socket that stays open until the process ends,
// and the program's exit(), which any thread may enter: it reads the armed state (atomics, set once
// by QuitAtAnExit before it arms). A forked child knows itself as one (set by the fork handler).
#pragma once

#include <QStringList>

#include <functional>

class MainWidget;
class QWidget;

namespace vantrelapp {

// The process before anything else, on its only thread: a forked child's exit() taken from here on
// (QuitAtAnExit says how it ends), the allocator's bounds, descriptors 0, 1 and 2 open (on /dev/null
// where they were not, so that nothing later is taken for a standard stream), the standard streams
// through the program's pump, which drains them at an end by a fatal signal too (brqoutputpump.h).
// First in main.
void SetUpTheProcess();

// The program once the application object exists and its single instance is claimed: the end
// signals taken (QuitOnEndSignals), the main window started (StartTheMainWindow), then an exit()
// taken (QuitAtAnExit). The caller owns the window and runs the event loop.
MainWidget* StartTheProgram(const QStringList& arguments);

// The end after the event loop, with its result: the quit bounded from here (brq::QuitDeadline),
// the window and the cameras ended (QuitTheMainWindow), the clipboard handed to the desktop's
// clipboard manager where the program owns it (ClipboardHandover, within the quit's bound), then
// `release` (the single-instance segment), and the process ends with `result`
// (BRQClosingCameras::EndTheProcessNow: the streams flushed and drained for a bounded time). What is
// left (the application object, static objects, exit handlers) is not destroyed, so that no step
// after the quit's own work can hold the end past its bound: what of it outlives the process has
// been handed on or closed by then.
[[noreturn]] void EndTheProgram(MainWidget* window, int result, const std::function<void()>& release);

// A new main window, shown centred on the desktop, then hidden when the arguments ask for it
// ("//min" as the first argument) or shown normally. The caller owns it.
MainWidget* StartTheMainWindow(const QStringList& arguments);

// One warning box per text over the window, each text shown as plain text (it names files).
// StartTheMainWindow shows the registry's start notices this way once the event loop runs.
void ShowStartNotices(QWidget* window, const QStringList& texts);

// From now on SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C, a closed terminal) end
// the event loop, so the program quits the normal way: recordings closed, settings saved. Call
// once, after the application object exists; the loop must run for the quit to happen. A forked
// child has the signals' defaults again.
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

// From now on an exit() while the program runs ends it having closed only what outlives the
// process, before exit() has destroyed anything. Qt's platform plug-in calls exit(1) from inside the
// event loop when the display goes (a logout that takes it down before any signal arrives, a crashed
// X server), and a library may give up the same way. The program's own exit() takes the call (every
// exit() of the process but the C library's own, which ends main's return, goes through it); what
// happens then:
// - on the GUI thread, while no quit runs there: the quit begins at once (brq::QuitDeadline, with
//   exit's status), every camera's receivers are let go, every recording is closed, the application
//   settings are saved, every camera's link is closed (QKCameraManager::CloseWhatOutlivesTheProcess,
//   bounded by the quit's deadline), the clipboard is handed over where the display is still there
//   (ClipboardHandover), and the process ends with _exit and exit's status
//   (BRQClosingCameras::EndTheProcessNow). No widget is deleted or taken out of its tree: a box or
//   dialog open in an exec() below stays an object of that frame, and at a lost display nothing can
//   be drawn anyway. While the links close, the calls a link thread waits for are delivered, as at
//   any disconnect (a page's slot may run). No static object or exit handler goes under the link's
//   threads. The database needs nothing: every change is written whole when it is made.
// - on the GUI thread during a quit (a box shown meanwhile met the lost display again): the process
//   ends with _exit and that exit's status once the links' closes under way have ended, within the
//   quit's bound, delivering nothing more; the recordings were closed first.
// - on another thread: the quit begins (its bound and guard run from now), the thread is marked as
//   one that never ends (a brq::WorkerHandle::Join of it lets it go at once) and it wakes the GUI
//   thread, which ends the program as above with that exit's status at its next event; the calling
//   thread waits for the process's end and never returns. During a quit it only waits. Where the GUI
//   thread waits for that thread otherwise than by its join or brq::QuitDeadline::Lock (a plain lock
//   the thread holds), the quit's guard ends the process at its bound, nothing closed.
// - in a child forked after SetUpTheProcess (or this call), by any thread: what stdio holds is
//   flushed for a bounded time (BRQClosingCameras::kFlushWait) and the child ends with _exit and
//   exit's status. It runs no exit handler: those of the program's libraries wait for threads only
//   the parent has.
// - after main's whole quit (the application object gone), and before this call: exit() goes on as
//   usual.
// Call once, right after StartTheMainWindow, on the GUI thread, after the application object
// exists; main must call brq::QuitDeadline::Begin before it deletes the window.
void QuitAtAnExit();

}  // namespace vantrelapp
