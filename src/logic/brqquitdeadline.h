// The time the program's quit may take, from its first stop to the end of the process.
//
// Once the quit has begun, every wait for a worker thread (brq::WorkerHandle::Join) lasts until the
// deadline at most: a worker held past it (a picture, a receiver, a disk that does not answer) is
// left running, and its owner keeps everything the worker uses (QBRQCamera::HasWorkerLeftRunning).
// The program then ends the process without destroying anything. A guard thread ends the process
// whatever the quit still waits for or the streams do, with the status it was given: at the deadline
// plus kGuard it says so on the error stream by write(2) from a thread of its own and gives the
// streams' pumps what is left of kLastWords to drain (brqoutputpump.h), then ends it, kLastWords after
// that time at most. The program never stands it down, so it covers the process's end too (static
// destructors, exit handlers). Finished is for tests, which bound waits without a guard. Before the
// quit, waits are not bounded; a wait under way when the quit begins is bounded from then on (Lock,
// brq::WorkerHandle::Join).
//
// Threads: any thread may call Begin (the GUI thread at the quit, a thread in the program's exit);
// Finished and ResetForTest are for tests; any thread reads Until and notes a worker left. State::lock
// (the guard's) is a leaf, held for no call; the rest are atomics. On its way the guard takes locks
// that no thread holds while it waits: its own, those the C library takes to start its line's thread,
// and the pumps' (each a leaf held over copies only). The state is never destroyed: the guard thread
// may outlive main.
#pragma once

#include <chrono>
#include <mutex>

namespace brq {

class QuitDeadline {
public:
    using Clock = std::chrono::steady_clock;
    // The whole quit: every stop, the recordings' close and the links' close.
    static constexpr std::chrono::milliseconds kQuitBound{3000};
    // What the guard adds before it ends the process anyway.
    static constexpr std::chrono::milliseconds kGuard{2000};
    // What the guard then gives its line and the streams, at most.
    static constexpr std::chrono::milliseconds kLastWords{200};
    // A wait that begins after the deadline still gives the worker this long: a worker that was
    // just woken ends well within it.
    static constexpr std::chrono::milliseconds kLateGrace{100};

    // The quit begins now, bounded by `bound`; the guard ends the process with `status` at
    // bound + kGuard (+ kLastWords at most) unless Finished() came first. Only the first call counts.
    static void Begin(int status, std::chrono::milliseconds bound = kQuitBound);
    // The guard stands down (tests).
    static void Finished();
    static bool Begun();
    // The deadline; Clock::time_point::max() before the quit.
    static Clock::time_point Until();
    // Until the deadline, or kLateGrace from now once it has passed; max() before the quit.
    static Clock::time_point WaitUntil();
    // Takes the lock: during the quit only until WaitUntil() (false, not taken, after that), else
    // without a bound until a quit begins.
    static bool Lock(std::unique_lock<std::mutex>& lock);
    // A worker was left running at the deadline; how many were.
    static void NoteWorkerLeft(const char* who);
    static int WorkersLeft();

    // Tests only: the state before any quit (no guard may be running).
    static void ResetForTest();
};

}  // namespace brq
