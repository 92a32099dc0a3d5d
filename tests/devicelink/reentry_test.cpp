// Callbacks that call back into the interface, as the camera session does:
// a connect from inside the status callback while another thread
// disconnects, and a disconnect (and a new connect) from inside the
// callback itself, on the command thread and on the reply thread. Nothing
// may deadlock, no callback may follow a disconnect, and no channel may be
// created for a DID that is being disconnected.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "devlinklab.h"
#include "waitfor.h"

using namespace devlinklab;

namespace {

const char* kPresent = "JQREE-000001-AAAAA";
const char* kAbsent = "JQREE-000002-AAAAA";  // every connect runs until broken
std::unique_ptr<jqtest::SimCamera> gCam;

class ReentryTest : public LabSuite {
protected:
    static void SetUpTestSuite() {
        SetUpLab();
        gCam = StartCamera(gCamera, CameraOptions(kPresent, 0x4D02));
    }
    static void TearDownTestSuite() { gCam.reset(); }
};

// One camera session's receiver: it reconnects from inside the callback.
struct Receiver {
    std::string did;
    std::atomic<bool> dead{false};
    std::atomic<int> calls{0};
    std::atomic<int> afterDeath{0};
    std::atomic<int> created{0};  // connects from the callback that made a channel
    std::atomic<int> lastStatus{-1};

    static int OnMsg(char*, unsigned type, char* data, unsigned len, void* user) {
        auto* r = static_cast<Receiver*>(user);
        if (r->dead) ++r->afterDeath;
        ++r->calls;
        const int status = Message::StatusOf(type, data, len);
        if (status < 0) return 0;
        r->lastStatus = status;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // a disconnect may come meanwhile
        const int rc = JQP2P_Connect(r->did.c_str(), "admin", "secret");
        if (rc == 0) ++r->created;
        return 0;
    }
};

using jqtest::WaitFor;

}  // namespace

TEST_F(ReentryTest, ConnectFromInsideTheCallbackWhileAnotherThreadDisconnects) {
    std::vector<std::unique_ptr<Receiver>> receivers;
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        auto r = std::make_unique<Receiver>();
        r->did = i % 2 ? kPresent : kAbsent;
        DisconnectOnExit cleanup(r->did);  // before r goes, however the step ends
        int rc = 0;
        Lab::Get().net.RunOn(gClient, [&] { rc = JQP2P_Connect(r->did.c_str(), "admin", "secret"); });
        ASSERT_EQ(rc, 0);
        ASSERT_EQ(JQP2P_SetRecvMsgCallback(r->did.c_str(), &Receiver::OnMsg, r.get()), 0);
        // disconnect while a status callback runs, or later in the session
        const int wantStatus = i % 4 == 3 ? JQP2P_STATUS_CONNECTED : JQP2P_STATUS_UNKNOWN;
        ASSERT_TRUE(WaitFor([&] { return r->lastStatus.load() >= wantStatus; }, 60000))
            << "last status " << r->lastStatus.load();
        if (i % 3 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(i % 7));
        ASSERT_EQ(JQP2P_Disconnect(r->did.c_str()), 0);
        r->dead = true;
        receivers.push_back(std::move(r));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (const auto& r : receivers) {
        EXPECT_EQ(r->afterDeath, 0) << r->did;
        EXPECT_EQ(r->created, 0) << "a channel was made for a DID being disconnected";
    }
}

TEST_F(ReentryTest, DisconnectAndConnectFromInsideTheCallback) {
    struct Own {
        std::string did;
        int onStatus;
        std::atomic<int> step{0};  // 1 disconnected, 2 connected again
        std::atomic<int> disconnectResult{1};
        std::atomic<int> connectResult{1};
        std::atomic<int> lastStatus{-1};
        static int OnMsg(char*, unsigned type, char* data, unsigned len, void* user) {
            auto* o = static_cast<Own*>(user);
            const int status = Message::StatusOf(type, data, len);
            if (status >= 0 && o->step == 0) o->lastStatus = status;
            if (status != o->onStatus || o->step != 0) return 0;
            // the camera session tearing down and connecting again on this thread
            o->disconnectResult = JQP2P_Disconnect(o->did.c_str());
            o->step = 1;
            o->connectResult = JQP2P_Connect(o->did.c_str(), "admin", "secret");
            o->step = 2;
            return 0;
        }
    };
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        Own o;
        // status 0 arrives on the command thread, 11 on the reply thread
        o.did = i % 3 == 0 ? kAbsent : kPresent;
        o.onStatus = i % 3 == 2 ? JQP2P_STATUS_CONNECTED : JQP2P_STATUS_UNKNOWN;
        DisconnectOnExit cleanup(o.did);
        int rc = 0;
        Lab::Get().net.RunOn(gClient, [&] { rc = JQP2P_Connect(o.did.c_str(), "admin", "secret"); });
        ASSERT_EQ(rc, 0);
        ASSERT_EQ(JQP2P_SetRecvMsgCallback(o.did.c_str(), &Own::OnMsg, &o), 0);
        ASSERT_TRUE(WaitFor([&] { return o.step == 2; }, 60000))
            << "a callback that disconnects its own channel hangs (step " << o.step.load() << ", last status "
            << o.lastStatus.load() << ")";
        EXPECT_EQ(o.disconnectResult, 0);
        EXPECT_EQ(o.connectResult, 0) << "the slot was free again";
        // the new channel has no receiver; it goes from outside
        ASSERT_EQ(JQP2P_Disconnect(o.did.c_str()), 0);
    }
}
