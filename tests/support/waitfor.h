// The bounded wait every test uses: asks a condition again and again until it holds or the
// time is up. On the thread of a running QCoreApplication it serves that thread's events
// meanwhile (queued signals, timers, deferred deletes); elsewhere it only sleeps briefly.
//
// Every time bound of a test goes through Scaled: a bound is written for a plain build on a
// busy machine and multiplied by the factor the build gives every test's time-out
// (JQ_TEST_TIMEOUT_FACTOR: larger under the sanitizers, which run several times slower).
#pragma once

#include <chrono>
#include <functional>

namespace jqtest {

// The build's factor on time bounds (the CMake setting JQ_TEST_TIMEOUT_FACTOR).
int TimeFactor();

// A bound written for a plain build, for this build.
int Scaled(int ms);
std::chrono::milliseconds Scaled(std::chrono::milliseconds ms);

// True as soon as cond() holds; false when it still does not hold after Scaled(timeoutMs). cond
// is asked again every pollMs (raise it for a costly cond, e.g. one that starts a process).
// Bounds are for a busy machine: ten times what the wait takes on a quiet one, or more.
bool WaitFor(const std::function<bool()>& cond, int timeoutMs = 10000, int pollMs = 2);

}  // namespace jqtest
