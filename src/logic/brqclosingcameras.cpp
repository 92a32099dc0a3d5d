#include "brqclosingcameras.h"

#include "brqlogcategories.h"
#include "qbrqcamera.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>

#include <pthread.h>

#include <chrono>
#include <system_error>
#include <utility>

BRQClosingCameras::~BRQClosingCameras() {
    WaitForAll();
}

void BRQClosingCameras::Close(QBRQCamera* camera) {
    if (camera == nullptr) return;
    const uint64_t id = m_nextId++;
    std::thread thread;
    try {
        thread = std::thread([this, camera, id]() {
            pthread_setname_np(pthread_self(), "brq-close");
            camera->CloseTheLinkForGood();
            {
                std::lock_guard<std::mutex> hold(m_lock);
                m_done.insert(id);
            }
            m_ended.notify_all();
            QMetaObject::invokeMethod(
                &m_context, [this]() { Reap(); }, Qt::QueuedConnection);
        });
    } catch (const std::system_error& e) {
        // No thread to spare: closed here, as a disconnect would be.
        qCWarning(lcRegistry) << "no thread to close the link on:" << e.what() << "did=" << camera->m_strDID;
        camera->CloseTheLinkForGood();
        delete camera;
        return;
    }
    // The reap the thread posts runs after this, on this thread.
    m_closes.push_back(Closing{id, camera, camera->m_strDID, std::move(thread)});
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
        if (Done(it->id)) {
            auto next = std::next(it);
            ended.splice(ended.end(), m_closes, it);
            it = next;
        } else {
            ++it;
        }
    }
    for (Closing& closing : ended) {
        closing.thread.join();
        qCDebug(lcRegistry) << "closed and deleted, did=" << closing.did;
        delete closing.camera;
    }
}

template <class Wanted>
void BRQClosingCameras::WaitUntil(Wanted wanted) {
    for (;;) {
        Reap();
        if (wanted()) return;
        // A link thread of a closing channel may wait for a queued call to the GUI thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        std::unique_lock<std::mutex> hold(m_lock);
        m_ended.wait_for(hold, std::chrono::milliseconds(2), [this]() { return !m_done.empty(); });
    }
}

void BRQClosingCameras::WaitFor(const QString& did) {
    WaitUntil([this, &did]() { return !IsClosing(did); });
}

void BRQClosingCameras::WaitForAll() {
    WaitUntil([this]() { return m_closes.empty(); });
}
