// The reconnect cycle: a lost session, the pause and its cut by a connect of
// a held DID, connect time-outs and breaks counted to status 7, and
// disconnects while connecting or pausing.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "devlinklab.h"

using namespace devlinklab;

namespace {

using ReconnectTest = LabSuite;

double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Breaks the DID's connects (and cuts the pauses) until `until` holds or
// Stop() is called. Stop() may run in the status hook, on the channel's
// thread before its next connect begins: no break reaches that connect.
class Breaker {
public:
    explicit Breaker(const char* did) : did_(did) {}
    void Stop() {
        std::lock_guard<std::mutex> g(lock_);
        stopped_ = true;
    }
    void Run(const std::function<bool()>& until, unsigned ms = 20000) {
        const auto deadline = Clock::now() + jqtest::Scaled(std::chrono::milliseconds(ms));
        while (!until() && Clock::now() < deadline) {
            {
                std::lock_guard<std::mutex> g(lock_);
                if (stopped_) return;
                Zorvex_Connect_Break_ByDID(did_);
            }
            JQP2P_Connect(did_, "admin", "secret");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

private:
    const char* did_;
    std::mutex lock_;
    bool stopped_ = false;
};

void BreakUntil(const char* did, const std::function<bool()>& until) {
    Breaker(did).Run(until);
}

}  // namespace

TEST_F(ReconnectTest, ALostSessionIsFollowedByStatus4ThePauseAndANewLogin) {
    const char* did = "JQREC-000001-AAAAA";
    auto cam = StartCamera(gCamera, CameraOptions(did, 0x4D03));
    Recorder rec;
    ASSERT_EQ(Connect(gClient, did, "admin", "secret", &rec), 0);
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
    // the snapshot request behind the login, before the session goes
    ASSERT_TRUE(rec.WaitFor([&] { return cam->Requests().size() >= 3; }));
    auto lost = Clock::now();
    ASSERT_TRUE(cam->DropSession());
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_DISCONNECTED));
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_UNKNOWN, 10000, 2));
    EXPECT_GE(MsSince(lost), 2700) << "the pause between attempts";
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED, 10000, 2));
    EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, 2, 11, 4, 0, 2, 11}));
    EXPECT_EQ(rec.OfType(JQP2P_MSG_CONNECT_MODE).size(), 2u) << "the mode once per session";
    // the known product logs in with credentials at once, compressed (the
    // snapshot request behind the login may still be on its way)
    ASSERT_TRUE(rec.WaitFor([&] { return cam->Requests().size() >= 5; }));
    auto reqs = cam->Requests();
    ASSERT_GE(reqs.size(), 5u);
    EXPECT_EQ(reqs[3].path, "check_user.cgi");
    EXPECT_EQ(reqs[3].Get("loginpas"), "secret");
    EXPECT_EQ(cam->Heads()[3].nVersion, 0x4D03);
    EXPECT_EQ(cam->SessionsServed(), 2);
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}

TEST_F(ReconnectTest, AConnectOfAHeldDidGets201AndCutsThePause) {
    const char* did = "JQREC-000002-AAAAA";
    auto cam = StartCamera(gCamera, CameraOptions(did, JQP2P_PRODUCT_L));
    Recorder rec;
    ASSERT_EQ(Connect(gClient, did, "admin", "secret", &rec), 0);
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
    ASSERT_TRUE(cam->DropSession());
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_DISCONNECTED));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // inside the pause
    EXPECT_EQ(rec.CountStatus(JQP2P_STATUS_UNKNOWN), 1);
    auto cut = Clock::now();
    EXPECT_EQ(JQP2P_Connect(did, "admin", "secret"), ERR_JQP2P_ALREADY_CONNECTED);
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_UNKNOWN, 5000, 2));
    EXPECT_LT(MsSince(cut), 500) << "the next attempt starts at once";
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED, 10000, 2));
    // a held session is left alone
    EXPECT_EQ(JQP2P_Connect(did, "admin", "secret"), ERR_JQP2P_ALREADY_CONNECTED);
    ExpectSessionUpAndQuiet(rec, did);
    EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, 2, 11, 4, 0, 2, 11}));
    EXPECT_EQ(cam->SessionsServed(), 2);
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}

TEST_F(ReconnectTest, SevenBreaksInARowGiveStatus7) {
    const char* did = "JQREC-000003-AAAAA";  // no camera: every connect waits until broken
    Recorder rec;
    ASSERT_EQ(Connect(gClient, did, "admin", "secret", &rec), 0);
    BreakUntil(did, [&] { return rec.CountStatus(JQP2P_STATUS_CONNECT_TIMEOUT) > 0; });
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECT_TIMEOUT, 1000));
    EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 7}));
    // the channel has given up and stays in its slot
    ExpectNoNewAttempt(rec, did);
    EXPECT_EQ(rec.Statuses().size(), 8u);
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}

TEST_F(ReconnectTest, SixBreaksAndThenASuccessGiveStatus2) {
    const char* did = "JQREC-000004-AAAAA";
    Breaker breaker(did);
    std::atomic<int> attempts{0};
    Recorder rec;
    // attempts 1..6 broken; the seventh runs: its status stops the breaker
    // before its connect begins
    rec.hook = [&](unsigned type, const char* data, unsigned len) {
        if (Message::StatusOf(type, data, len) == JQP2P_STATUS_UNKNOWN && ++attempts == 7) breaker.Stop();
    };
    ASSERT_EQ(Connect(gClient, did, "admin", "secret", &rec), 0);
    breaker.Run([&] { return rec.CountStatus(JQP2P_STATUS_UNKNOWN) >= 7; });
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_UNKNOWN, 1000, 7));
    ASSERT_EQ(rec.CountStatus(JQP2P_STATUS_UNKNOWN), 7);
    auto cam = StartCamera(gCamera, CameraOptions(did, JQP2P_PRODUCT_L));
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED, 15000));
    EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 2, 11}));
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}

TEST_F(ReconnectTest, DisconnectWhileConnectingOrPausingEndsWithoutAStatus) {
    const char* did = "JQREC-000005-AAAAA";
    {
        // connecting: nobody answers, the connect would take about 12 s
        Recorder rec;
        ASSERT_EQ(Connect(gClient, did, "admin", "secret", &rec), 0);
        ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_UNKNOWN));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        auto t0 = Clock::now();
        EXPECT_EQ(JQP2P_Disconnect(did), 0);
        EXPECT_LT(MsSince(t0), 1000);
        // the disconnect has ended the channel's threads: nothing can follow
        EXPECT_EQ(rec.Statuses(), (std::vector<int>{0}));
    }
    {
        // pausing after a lost session
        auto cam = StartCamera(gCamera, CameraOptions(did, JQP2P_PRODUCT_L));
        Recorder rec;
        ASSERT_EQ(Connect(gClient, did, "admin", "secret", &rec), 0);
        ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
        ASSERT_TRUE(cam->DropSession());
        ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_DISCONNECTED));
        auto t0 = Clock::now();
        EXPECT_EQ(JQP2P_Disconnect(did), 0);
        EXPECT_LT(MsSince(t0), 1000);
        EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, 2, 11, 4}));
    }
    EXPECT_EQ(JQP2P_Disconnect(did), ERR_JQP2P_NO_CONNECT_THIS_DID);
}

TEST_F(ReconnectTest, OneCamerasBreaksLeaveAnotherCamerasConnectAlone) {
    const char* quiet = "JQREC-000006-AAAAA";  // nobody answers: broken again and again
    const char* other = "JQREC-000007-AAAAA";
    Recorder recQuiet, recOther;
    ASSERT_EQ(Connect(gClient, quiet, "admin", "secret", &recQuiet), 0);
    ASSERT_EQ(Connect(gClient, other, "admin", "secret", &recOther), 0);
    ASSERT_TRUE(recOther.WaitStatus(JQP2P_STATUS_UNKNOWN));
    std::atomic<bool> done{false};
    std::thread breaker([&] { BreakUntil(quiet, [&] { return done.load(); }); });
    // the other camera appears later: its connect has been running all along
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    auto cam = StartCamera(gCamera, CameraOptions(other, JQP2P_PRODUCT_L));
    EXPECT_TRUE(recOther.WaitStatus(JQP2P_STATUS_CONNECTED, 15000));
    done = true;
    breaker.join();
    EXPECT_EQ(recOther.Statuses(), (std::vector<int>{0, 2, 11}));
    EXPECT_EQ(JQP2P_Disconnect(quiet), 0);
    EXPECT_EQ(JQP2P_Disconnect(other), 0);
}
