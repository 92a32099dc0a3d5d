// The scheduler's state of a thread of this process, read from /proc: 'S' while it sleeps in a
// wait, 'R' while it runs, '?' once it has gone. For tests that must know a thread is asleep in a
// call (a wait, a blocked write) before they go on. `tid` is the id gettid() gave, looked up in the
// /proc mounted now: in a new PID namespace that has not mounted its own /proc, those ids are not the
// ones /proc shows, every thread reads as gone ('?'), and a test that waits for a thread to sleep
// fails as if it never did (the work-handle and quit-end tests among them). Run them in the PID
// namespace whose /proc is mounted, or mount the new one's (unshare --pid --fork --mount-proc).
#pragma once

#include <fstream>
#include <string>

namespace jqtest {

inline char ThreadState(long tid) {
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t end = line.rfind(')');
    return end != std::string::npos && end + 2 < line.size() ? line[end + 2] : '?';
}

}  // namespace jqtest
