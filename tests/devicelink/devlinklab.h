// What the device-link tests over the network share: the transport's lab
// (switch, fake servers, hosts), simulated cameras on hosts, and a recorder
// of what a channel delivers on its message callback. The device link is
// initialised once per program with the lab's servers.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "jqp2p_api.h"
#include "simcamera.h"
#include "waitfor.h"
#include "xptlab.h"

namespace devlinklab {

using xptlab::Clock;
using xptlab::Lab;

struct Message {
    unsigned type;
    std::vector<char> data;
    // the status of a status record, -1 for other messages
    static int StatusOf(unsigned type, const char* data, unsigned len) {
        MSG_CONNECT_STATUS s;
        if (type != JQP2P_MSG_CONNECT_STATUS || len != sizeof s) return -1;
        std::memcpy(&s, data, sizeof s);
        return s.nStatus;
    }
    int Status() const {
        MSG_CONNECT_STATUS s;
        if (type != JQP2P_MSG_CONNECT_STATUS || data.size() != sizeof s) return -1;
        std::memcpy(&s, data.data(), sizeof s);
        return s.nStatus;
    }
    std::string StatusText() const {
        MSG_CONNECT_STATUS s;
        if (type != JQP2P_MSG_CONNECT_STATUS || data.size() != sizeof s) return {};
        std::memcpy(&s, data.data(), sizeof s);
        return std::string(s.szText, strnlen(s.szText, sizeof s.szText));
    }
};

// Everything a channel delivers on its message callback, in order. An
// optional hook runs inside the callback (after recording).
//
// The recorder disconnects every DID it was registered on (Connect) when it
// goes out of scope, however the test left (a failed ASSERT returns early), so
// no channel calls back into a destroyed recorder. Declare it after every
// other object the channel calls back into. Locks: hookLock_ is held while
// the hook runs and while the recorder closes; lock_ only around the record.
class Recorder {
public:
    Recorder() = default;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() {
        {
            // no hook runs (nor reconnects) once the recorder is closing
            std::lock_guard<std::mutex> g(hookLock_);
            closing_ = true;
        }
        for (const std::string& did : Registered()) JQP2P_Disconnect(did.c_str());
    }

    static int OnMsg(char* did, unsigned type, char* data, unsigned len, void* user) {
        auto* r = static_cast<Recorder*>(user);
        {
            std::lock_guard<std::mutex> g(r->lock_);
            r->did_ = did;
            r->messages_.push_back(Message{type, std::vector<char>(data, data + len)});
        }
        r->cv_.notify_all();
        std::lock_guard<std::mutex> g(r->hookLock_);
        if (r->hook && !r->closing_) r->hook(type, data, len);
        return 0;
    }

    std::function<void(unsigned, const char*, unsigned)> hook;

    // the recorder now also ends this DID's channel when it goes
    void Register(const std::string& did) {
        std::lock_guard<std::mutex> g(lock_);
        registered_.push_back(did);
    }
    std::vector<std::string> Registered() {
        std::lock_guard<std::mutex> g(lock_);
        return registered_;
    }

    std::vector<Message> Messages() {
        std::lock_guard<std::mutex> g(lock_);
        return messages_;
    }
    std::vector<int> Statuses() {
        std::vector<int> out;
        for (const Message& m : Messages())
            if (m.type == JQP2P_MSG_CONNECT_STATUS) out.push_back(m.Status());
        return out;
    }
    // the messages of one type
    std::vector<Message> OfType(unsigned type) {
        std::vector<Message> out;
        for (const Message& m : Messages())
            if (m.type == type) out.push_back(m);
        return out;
    }
    int CountStatus(int status) {
        int n = 0;
        for (int s : Statuses()) n += s == status;
        return n;
    }
    void Clear() {
        std::lock_guard<std::mutex> g(lock_);
        messages_.clear();
    }
    std::string Did() {
        std::lock_guard<std::mutex> g(lock_);
        return did_;
    }
    // Waits (bounded) until pred() holds; pred runs without the lock and is
    // asked again on every message and every 10 ms.
    bool WaitFor(const std::function<bool()>& pred, unsigned ms = 10000) {
        auto deadline = Clock::now() + jqtest::Scaled(std::chrono::milliseconds(ms));
        for (;;) {
            if (pred()) return true;
            if (Clock::now() > deadline) return false;
            std::unique_lock<std::mutex> g(lock_);
            cv_.wait_for(g, std::chrono::milliseconds(10));
        }
    }
    // until status has been delivered `times` times
    bool WaitStatus(int status, unsigned ms = 10000, int times = 1) {
        return WaitFor([&] { return CountStatus(status) >= times; }, ms);
    }

    // until n messages of the type have been delivered
    bool WaitCount(unsigned type, size_t n, unsigned ms = 10000) {
        return WaitFor([&] { return OfType(type).size() >= n; }, ms);
    }

private:
    std::mutex lock_;
    std::condition_variable cv_;
    std::vector<Message> messages_;
    std::string did_;
    std::vector<std::string> registered_;
    std::mutex hookLock_;
    bool closing_ = false;
};

// The device link, once per program, on the lab's servers (the transport is
// started by the lab; the entries only give the prefix table).
inline void InitLink(std::vector<JQP2P_INIT_ENTRY> extra = {}) {
    Lab& lab = Lab::Get();
    std::vector<JQP2P_INIT_ENTRY> entries(1);
    std::memset(entries.data(), 0, sizeof(JQP2P_INIT_ENTRY));
    std::strncpy(entries[0].szInitString, lab.init.c_str(), sizeof entries[0].szInitString - 1);
    entries.insert(entries.end(), extra.begin(), extra.end());
    ASSERT_EQ(JQP2P_Initialize(entries.data(), static_cast<int>(entries.size())), 0);
}

inline JQP2P_INIT_ENTRY Entry(const char* prefix, const std::string& initString) {
    JQP2P_INIT_ENTRY e;
    std::memset(&e, 0, sizeof e);
    std::strncpy(e.szDidPrefix, prefix, sizeof e.szDidPrefix - 1);
    std::strncpy(e.szInitString, initString.c_str(), sizeof e.szInitString - 1);
    return e;
}

// the client's host and the camera's host
inline int gClient = -1, gCamera = -1;

// The two hosts and the device link, once per program; extra entries go
// into the prefix table.
inline void SetUpLab(const std::vector<JQP2P_INIT_ENTRY>& extra = {}) {
    if (gClient >= 0) return;
    Lab& lab = Lab::Get();
    gClient = lab.net.AddHost("172.30.0.100");
    gCamera = lab.net.AddHost("172.30.0.101");
    ASSERT_GE(gClient, 0);
    ASSERT_GE(gCamera, 0);
    InitLink(extra);
}

// A test suite on the lab; every test starts with the servers in LAN mode.
class LabSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SetUpLab(); }
    void SetUp() override { Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly); }
};

inline jqtest::SimCameraOptions CameraOptions(const std::string& did, uint16_t product,
                                              const std::string& password = "secret") {
    jqtest::SimCameraOptions o;
    o.device.did = did;
    o.product = product;
    o.values = jqtest::DefaultSimCameraValues("admin", password);
    return o;
}

inline std::unique_ptr<jqtest::SimCamera> StartCamera(int host, const jqtest::SimCameraOptions& o) {
    Lab& lab = Lab::Get();
    auto cam = std::make_unique<jqtest::SimCamera>(o);
    lab.ForgetLogin(o.device.did);
    cam->Start([&lab, host](std::function<void()> fn) { return lab.net.Thread(host, std::move(fn)); });
    EXPECT_TRUE(lab.WaitLoggedIn(o.device.did)) << o.device.did;
    return cam;
}

// Disconnects the DID when the scope ends, an early return included: declare
// it after the object the channel calls back into.
class DisconnectOnExit {
public:
    explicit DisconnectOnExit(std::string did) : did_(std::move(did)) {}
    DisconnectOnExit(const DisconnectOnExit&) = delete;
    DisconnectOnExit& operator=(const DisconnectOnExit&) = delete;
    ~DisconnectOnExit() { JQP2P_Disconnect(did_.c_str()); }

private:
    std::string did_;
};

// JQP2P_Connect on a host (the channel's threads live in its namespace),
// then the message callback, as the camera session registers it.
inline int Connect(int host, const std::string& did, const char* user, const char* pwd, Recorder* rec) {
    int r = 0;
    Lab::Get().net.RunOn(host, [&] { r = JQP2P_Connect(did.c_str(), user, pwd); });
    if (r == 0 && rec) {
        rec->Register(did);
        EXPECT_EQ(JQP2P_SetRecvMsgCallback(did.c_str(), &Recorder::OnMsg, rec), 0);
    }
    return r;
}

// The session is still up and has nothing more to say: the camera answers a
// request through it (a set is answered even to a refused user), and no
// status came before that answer.
inline void ExpectSessionUpAndQuiet(Recorder& rec, const char* did) {
    const auto before = rec.Statuses();
    const size_t answers = rec.OfType(JQP2P_MSG_SET_ALARM_OUTPUT_RESP).size();
    MSG_SET_ALARM_OUTPUT_REQ level;
    std::memset(&level, 0, sizeof level);
    ASSERT_EQ(JQP2P_SendMsg(const_cast<char*>(did), JQP2P_MSG_SET_ALARM_OUTPUT_REQ, &level, sizeof level), 0);
    ASSERT_TRUE(rec.WaitCount(JQP2P_MSG_SET_ALARM_OUTPUT_RESP, answers + 1));
    EXPECT_EQ(rec.Statuses(), before);
}

// A channel that has given up starts no attempt, not even when asked to
// reconnect at once: an attempt would begin with status 0 at once.
inline void ExpectNoNewAttempt(Recorder& rec, const char* did) {
    const size_t before = rec.Statuses().size();
    EXPECT_EQ(JQP2P_Connect(did, "admin", "secret"), ERR_JQP2P_ALREADY_CONNECTED);
    EXPECT_FALSE(rec.WaitFor([&] { return rec.Statuses().size() > before; }, 500));
}

}  // namespace devlinklab
