// The camera objects the registry has deleted whose device link is still closing. Closing a
// channel waits until the link's threads have ended, and a connect attempt in progress ends only
// when the transport lets it go: that wait runs on a thread of each close's own, never on the GUI
// thread. The object is deleted on the GUI thread once its link has ended, when no callback of the
// link can reach it any more.
//
// Threads and ownership: made, used and destroyed on the GUI thread. It owns each camera handed to
// it until it deletes it. A close's thread (detached) calls only its camera's CloseTheLinkForGood,
// then, under m_lock, marks the close done and wakes the GUI thread through an event counter
// (m_wakeFd): nothing is allocated on the close's thread for the GUI thread to free, and the thread
// touches nothing of this object after it has let m_lock go. m_lock guards the done marks; it is a
// leaf, held for no call. The waits (WaitForAll, the destructor) deliver the GUI thread's queued
// calls meanwhile, as a disconnect does: a link thread may be blocked on one until it is delivered.
// Nothing waits for one DID's close: a camera added again under it waits for the channel by itself
// (QBRQCamera::WaitForTheChannel) until the reap calls SetOnChannelFree's function.
//
// At the program's end no close thread runs while anything it uses is destroyed. The quit waits for
// the closes at most kQuitWait (QKCameraManager::TearDownAtQuit); recordings, settings and the
// database do not depend on them and are closed by then. Where a close is still inside the device
// link after that, the program ends the process with EndTheProcessNow (the standard streams
// flushed for a bounded time, then _exit): no static destructor, exit handler or application object
// goes under the thread, and the camera and this object stay as they are. Should a program end by
// exit() or a return from main while a close runs, an exit handler registered at the first close
// gives it the same bound and then ends the process the same way, with the exit status, before
// anything made before that handler is destroyed (the device link's state among it); in a forked
// child, which has no close thread, it waits for none. Only the destructor waits without a bound:
// the program never destroys the registry, tests do. A camera a worker of which
// was left running at the quit (QBRQCamera::HasWorkerLeftRunning) is never deleted: the quit
// then ends the process the same way.
#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>

class QBRQCamera;
class QSocketNotifier;

class BRQClosingCameras {
public:
    using Clock = std::chrono::steady_clock;
    // How long the quit waits for the links still closing before it ends the program anyway.
    static constexpr std::chrono::milliseconds kQuitWait{3000};

    BRQClosingCameras();
    // Waits for every close still running and deletes its camera.
    ~BRQClosingCameras();
    BRQClosingCameras(const BRQClosingCameras&) = delete;
    BRQClosingCameras& operator=(const BRQClosingCameras&) = delete;

    // Takes the camera, which no page and no map reaches any more: its link closes on a thread of
    // its own and the object is deleted on this thread once it has. Returns at once.
    void Close(QBRQCamera* camera);
    // Whether a camera of that DID is still closing (its object not deleted yet).
    bool IsClosing(const QString& did) const;
    int Count() const { return static_cast<int>(m_closes.size()); }
    // Cameras whose link has closed but a worker of which was left running at the quit: kept,
    // never deleted.
    int HeldCount() const { return static_cast<int>(m_held.size()); }
    // Called on this thread once the last closing camera of a DID has been deleted: the DID's
    // channel is gone and a camera added again under it may connect.
    void SetOnChannelFree(std::function<void(const QString& did)> onChannelFree);
    // Until no camera is closing any more.
    void WaitForAll();
    // The same, until `until` at most: true when no camera is closing any more and none is held.
    bool WaitForAll(Clock::time_point until);
    // Until no close's thread runs in the process any more, or until `until` (false); nothing is
    // delivered meanwhile. For an end that may not deliver the GUI thread's queued calls again.
    static bool WaitForTheCloseThreads(Clock::time_point until);
    // How long EndTheProcessNow waits for the standard streams' flush and their pump's writers.
    static constexpr std::chrono::milliseconds kFlushWait{500};
    // Ends the process at once with the status, the standard streams flushed and what their pump
    // holds written within kFlushWait (brq::OutputPump::FlushAndDrainAll), while a close's thread may
    // still run in the device link: nothing is destroyed under it. Everything that must reach the
    // disk is to be written and closed before.
    [[noreturn]] static void EndTheProcessNow(int status);

private:
    struct Closing {
        uint64_t id = 0;
        QBRQCamera* camera = nullptr;
        QString did;
    };
    // The event counter and its watcher on this thread, made with the first close (the registry
    // may be built on another thread than the one that deletes cameras).
    bool MakeTheWake();
    // Deletes the cameras whose close has ended.
    void Reap();
    bool Done(uint64_t id);
    // Until wanted() holds after a reap (true) or until `until` (false), delivering queued calls
    // meanwhile.
    template <class Wanted>
    bool WaitUntil(Wanted wanted, Clock::time_point until);
    // How often a wait delivers the queued calls.
    static constexpr std::chrono::milliseconds kPoll{2};

    std::list<Closing> m_closes;
    std::list<Closing> m_held;  // never deleted: a worker of theirs may still run
    std::function<void(const QString& did)> m_onChannelFree;
    uint64_t m_nextId = 1;
    std::mutex m_lock;
    std::condition_variable m_ended;
    std::set<uint64_t> m_done;  // m_lock
    int m_wakeFd = -1;
    std::unique_ptr<QSocketNotifier> m_wakeWatch;
};
