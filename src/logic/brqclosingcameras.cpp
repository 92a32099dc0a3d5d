#include "brqclosingcameras.h"

#include "brqerrorline.h"
#include "brqlogcategories.h"
#include "brqoutputpump.h"
#include "qbrqcamera.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QSocketNotifier>
#include <QStringList>

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// The close threads still running in the process. Never destroyed: the last thread leaves it
// after its owner may have gone.
struct RunningCloses {
    std::mutex lock;
    std::condition_variable ended;
    int count = 0;  // under lock
};

RunningCloses& Running() {
    static RunningCloses* running = new RunningCloses;
    return *running;
}

// A program that ends by exit() or a return from main while a close's thread still runs in the
// device link: the thread gets the quit's bound to end; if it still runs then, the process ends at
// once with the exit status, before the static objects made before the first close (the device
// link's among them) and the exit handlers registered before it go under the thread.
void WaitForTheClosesAtExit(int status, void*) {
    if (BRQClosingCameras::WaitForTheCloseThreads(BRQClosingCameras::Clock::now() + BRQClosingCameras::kQuitWait))
        return;
    // Not through Qt's logging, whose categories may have gone already, nor stdio's locks.
    brq::SayOnTheErrorStream(
        "vantrel: a camera's link is still closing at the exit: the process ends without waiting for it\n");
    BRQClosingCameras::EndTheProcessNow(status);
}

void RegisterTheWaitAtExit() {
    static std::once_flag atExit;
    std::call_once(atExit, []() {
        on_exit(WaitForTheClosesAtExit, nullptr);
        // A forked child has none of the close threads: its exit waits for none. The count's lock is
        // held across the fork, so the child finds it free and the count whole.
        pthread_atfork([]() { Running().lock.lock(); }, []() { Running().lock.unlock(); },
                       []() {
                           Running().count = 0;
                           Running().lock.unlock();
                       });
    });
}

void CloseStarts() {
    RegisterTheWaitAtExit();
    RunningCloses& r = Running();
    std::lock_guard<std::mutex> hold(r.lock);
    ++r.count;
}

void CloseEnded() {
    RunningCloses& r = Running();
    std::lock_guard<std::mutex> hold(r.lock);
    --r.count;
    r.ended.notify_all();
}

}  // namespace

BRQClosingCameras::BRQClosingCameras() = default;

BRQClosingCameras::~BRQClosingCameras() {
    // Whoever set it may be going too.
    m_onChannelFree = nullptr;
    WaitForAll();
    m_wakeWatch.reset();
    if (m_wakeFd >= 0) ::close(m_wakeFd);
}

bool BRQClosingCameras::MakeTheWake() {
    if (m_wakeWatch) return true;
    m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0) return false;
    m_wakeWatch = std::make_unique<QSocketNotifier>(m_wakeFd, QSocketNotifier::Read);
    QObject::connect(m_wakeWatch.get(), &QSocketNotifier::activated, [this]() {
        eventfd_t count = 0;
        eventfd_read(m_wakeFd, &count);
        Reap();
    });
    return true;
}

void BRQClosingCameras::Close(QBRQCamera* camera) {
    if (camera == nullptr) return;
    const uint64_t id = m_nextId++;
    try {
        if (!MakeTheWake()) throw std::system_error(errno, std::generic_category(), "eventfd");
        CloseStarts();
        try {
            std::thread([this, camera, id]() {
                pthread_setname_np(pthread_self(), "brq-close");
                camera->CloseTheLinkForGood();
                {
                    std::lock_guard<std::mutex> hold(m_lock);
                    m_done.insert(id);
                    m_ended.notify_all();
                    eventfd_write(m_wakeFd, 1);
                }
                // Nothing of this object from here on.
                CloseEnded();
            }).detach();
        } catch (...) {
            CloseEnded();
            throw;
        }
    } catch (const std::system_error& e) {
        // No thread to spare: closed here, as a disconnect would be.
        qCWarning(lcRegistry) << "no thread to close the link on:" << e.what() << "did=" << camera->m_strDID;
        camera->CloseTheLinkForGood();
        if (camera->HasWorkerLeftRunning())
            m_held.push_back(Closing{id, camera, camera->m_strDID});
        else
            delete camera;
        return;
    }
    // The reap the thread wakes runs after this, on this thread.
    m_closes.push_back(Closing{id, camera, camera->m_strDID});
}

bool BRQClosingCameras::WaitForTheCloseThreads(Clock::time_point until) {
    RunningCloses& r = Running();
    std::unique_lock<std::mutex> hold(r.lock);
    return r.ended.wait_until(hold, until, [&r]() { return r.count == 0; });
}

void BRQClosingCameras::EndTheProcessNow(int status) {
    brq::OutputPump::FlushAndDrainAll(kFlushWait);
    ::_exit(status);
}

bool BRQClosingCameras::IsClosing(const QString& did) const {
    for (const Closing& closing : m_closes)
        if (closing.did == did) return true;
    return false;
}

bool BRQClosingCameras::Done(uint64_t id) {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_done.erase(id) > 0;
}

void BRQClosingCameras::Reap() {
    // Taken out of the list first: deleting a camera may deliver queued calls that land here again.
    std::list<Closing> ended;
    for (auto it = m_closes.begin(); it != m_closes.end();) {
        auto next = std::next(it);
        if (Done(it->id)) ended.splice(ended.end(), m_closes, it);
        it = next;
    }
    for (auto it = ended.begin(); it != ended.end();) {
        auto next = std::next(it);
        if (it->camera->HasWorkerLeftRunning()) {
            qCWarning(lcRegistry) << "closed, kept for a worker still running, did=" << it->did;
            m_held.splice(m_held.end(), ended, it);
        } else {
            qCDebug(lcRegistry) << "closed and deleted, did=" << it->did;
            delete it->camera;
        }
        it = next;
    }
    if (!m_onChannelFree) return;
    // A copy: the function may add or delete cameras, or land here again.
    const std::function<void(const QString&)> onChannelFree = m_onChannelFree;
    QStringList told;
    for (const Closing& closing : ended) {
        if (told.contains(closing.did) || IsClosing(closing.did)) continue;
        told.append(closing.did);
        onChannelFree(closing.did);
    }
}

void BRQClosingCameras::SetOnChannelFree(std::function<void(const QString& did)> onChannelFree) {
    m_onChannelFree = std::move(onChannelFree);
}

template <class Wanted>
bool BRQClosingCameras::WaitUntil(Wanted wanted, Clock::time_point until) {
    for (;;) {
        Reap();
        if (wanted()) return true;
        const Clock::time_point now = Clock::now();
        if (now >= until) return false;
        // A link thread of a closing channel may wait for a queued call to the GUI thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        const Clock::time_point wake = until - now > kPoll ? now + kPoll : until;
        std::unique_lock<std::mutex> hold(m_lock);
        m_ended.wait_until(hold, wake, [this]() { return !m_done.empty(); });
    }
}

void BRQClosingCameras::WaitForAll() {
    WaitUntil([this]() { return m_closes.empty(); }, Clock::time_point::max());
}

bool BRQClosingCameras::WaitForAll(Clock::time_point until) {
    return WaitUntil([this]() { return m_closes.empty(); }, until) && m_held.empty();
}
