// The bounded wait every test uses: asks a condition again and again until it holds or the
// time is up. On the thread of a running QCoreApplication it serves that thread's events
// meanwhile (queued signals, timers, deferred deletes); elsewhere it only sleeps briefly.
#pragma once

#include <functional>

namespace jqtest {

// True as soon as cond() holds; false when it still does not hold after timeoutMs. cond is
// asked again every pollMs (raise it for a costly cond, e.g. one that starts a process).
// Bounds are for a busy machine: ten times what the wait takes on a quiet one, or more.
bool WaitFor(const std::function<bool()>& cond, int timeoutMs = 10000, int pollMs = 2);

}  // namespace jqtest
