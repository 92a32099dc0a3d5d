// Lines for the error stream that must go out without stdio or Qt's log: the quit's own words,
// written where a thread may hold stdio's lock or the log's. Once the program's streams go through
// its pump (brqoutputpump.h) such a write never waits: the stream's pipe does not block, and a
// line it has no room for is lost. And a step the process's end waits for a bounded time only.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace brq {

// The whole text by write(2), going on after an interrupted or partial write; gives up at an error
// (a full pipe that does not block, a closed stream).
void SayOnTheErrorStream(const char* text);
void SayOnTheErrorStream(const char* text, size_t length);

// Runs work on a thread of its own (named threadName) and waits for it `wait` at most: true when it
// ended by then. The work may go on after that, so it must use nothing the caller's frame owns;
// without a thread to spare it does not run (false).
bool RunForAtMost(const char* threadName, std::function<void()> work, std::chrono::milliseconds wait);

// SayOnTheErrorStream for at most `wait`: for the process's last words, where the stream may block
// (not yet through the pump, or a pump that could not start).
void SayBeforeTheEnd(const char* text, std::chrono::milliseconds wait);

// `handler` (or SIG_DFL) becomes the signal's plain handler, and this thread stops blocking it.
// Signal-safe.
void TakeTheSignal(int signal, void (*handler)(int));

// The bound of an end that runs on one thread and must not wait longer (a forked child's exit, the
// last words at a fatal signal): `onBound` runs as SIGALRM's handler `wait` from now, on a thread that
// does not block the signal (this one unblocks it). A zero `wait` disarms it. Signal-safe.
void EndAtTheBound(void (*onBound)(int), std::chrono::milliseconds wait);

}  // namespace brq
