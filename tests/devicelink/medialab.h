// What the media tests over the network share: a simulated camera with its
// media, and recorders of the stream and event callbacks.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devlinklab.h"
#include "jq_cmediaframe.h"
#include "mediacamera.h"
#include "waitfor.h"

namespace medialab {

using devlinklab::Lab;

// Records what the library's stream and event callbacks deliver and starts the simulated camera
// that feeds them. Frames and Events are passed as the callbacks' user pointer; the callback
// copies what it needs under a lock and wakes waiting tests, which read copies or wait for a
// count. They must outlive the connection that calls them. StartMediaCamera returns once the
// camera has logged in or the wait for it has failed.
struct StreamFrame {
    BRQ_STREAM_HEAD head{};
    std::vector<uint8_t> payload;
    unsigned len = 0;  // as the callback said
};

// Every frame the stream callback delivers, in order.
class Frames {
public:
    static int OnStream(char*, char* frame, unsigned len, void* user) {
        auto* self = static_cast<Frames*>(user);
        StreamFrame f;
        f.len = len;
        // A frame too short for a head is still recorded, with a zero head, no payload and the
        // length as reported, so tests can notice it.
        if (len >= sizeof(BRQ_STREAM_HEAD)) {
            f.head = JQ_CMediaFrame::GetStreamHead(reinterpret_cast<uint8_t*>(frame));
            f.payload.assign(frame + sizeof(BRQ_STREAM_HEAD), frame + len);
        }
        {
            // The lock ends before notify_all, so a woken waiter does not run straight into a lock
            // still held here.
            std::lock_guard<std::mutex> g(self->m_lock);
            self->m_frames.push_back(std::move(f));
        }
        self->m_cv.notify_all();
        return 0;
    }
    std::vector<StreamFrame> All() {
        // Returns a copy, because the callback may add frames while the test goes through them.
        std::lock_guard<std::mutex> g(m_lock);
        return m_frames;
    }
    // frames that pass the filter
    std::vector<StreamFrame> Where(const std::function<bool(const StreamFrame&)>& keep) {
        std::vector<StreamFrame> out;
        // Moves out of the copy made by All, so the recording stays complete, and the filter runs
        // without the lock.
        for (StreamFrame& f : All())
            if (keep(f)) out.push_back(std::move(f));
        return out;
    }
    size_t Count(const std::function<bool(const StreamFrame&)>& keep) { return Where(keep).size(); }
    bool WaitFor(const std::function<bool(const StreamFrame&)>& keep, size_t n, std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> g(m_lock);
        // Frames that arrived before the call count too, back to the last Clear. The filter runs
        // with the lock held, so it must not call this object's own methods.
        return m_cv.wait_for(g, jqtest::Scaled(limit), [&] {
            size_t c = 0;
            for (const StreamFrame& f : m_frames) c += keep(f);
            return c >= n;
        });
    }
    void Clear() {
        std::lock_guard<std::mutex> g(m_lock);
        m_frames.clear();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<StreamFrame> m_frames;
};

inline bool IsVideo(const StreamFrame& f) {
    return f.head.nCodec == JQP2P_CODEC_H264 || f.head.nCodec == JQP2P_CODEC_MJPEG;
}
inline bool IsSound(const StreamFrame& f) {
    // Anything that is not video counts as sound, including codec 0, which AudioHead gives for an
    // unknown codec byte.
    return !IsVideo(f);
}

// Every event the event callback delivers.
class Events {
public:
    struct Event {
        unsigned type;
        bool nullData;
        unsigned len;
    };
    static int OnEvent(char*, unsigned type, char* data, unsigned len, void* user) {
        auto* self = static_cast<Events*>(user);
        {
            std::lock_guard<std::mutex> g(self->m_lock);
            // Keeps only whether there was data and how long it was, not the bytes.
            self->m_events.push_back(Event{type, data == nullptr, len});
        }
        self->m_cv.notify_all();
        return 0;
    }
    std::vector<Event> All() {
        std::lock_guard<std::mutex> g(m_lock);
        return m_events;
    }
    bool WaitFor(size_t n, std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> g(m_lock);
        // n is the total since the recorder was made, not the number of new events.
        return m_cv.wait_for(g, jqtest::Scaled(limit), [&] { return m_events.size() >= n; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<Event> m_events;
};

using devlinklab::gCamera;
using devlinklab::gClient;
using MediaSuite = devlinklab::LabSuite;

// Until the camera has seen `n` request lines of the path (at most 5 s).
inline bool WaitRequests(cammedia::MediaCamera& cam, const std::string& path, int n) {
    const auto deadline = devlinklab::Clock::now() + jqtest::Scaled(std::chrono::milliseconds(5000));
    while (devlinklab::Clock::now() < deadline) {
        if (cam.Count(path) >= n) return true;
        // Polls, since this wait has no condition variable of the camera to sleep on.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

inline std::unique_ptr<cammedia::MediaCamera> StartMediaCamera(int host, const jqtest::SimCameraOptions& o,
                                                               const cammedia::MediaOptions& m = {}) {
    auto cam = std::make_unique<cammedia::MediaCamera>(o, m);
    // Comes before Start, so that the wait below is for this camera's login and not for an earlier
    // one under the same DID.
    Lab::Get().ForgetLogin(o.device.did);
    // Takes host by value, as the camera may keep the function beyond this call.
    cam->Start([host](std::function<void()> fn) { return Lab::Get().net.Thread(host, std::move(fn)); });
    // A missed login marks the test as failed but still returns the camera.
    EXPECT_TRUE(Lab::Get().WaitLoggedIn(o.device.did)) << o.device.did;
    return cam;
}

}  // namespace medialab
