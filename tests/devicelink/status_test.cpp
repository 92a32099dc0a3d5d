// Connection statuses from the login and the connect results: a wrong
// password, an application the camera refuses, the user limit, an offline
// camera, an unknown DID, a failed connect through a prefix's servers.
#include <gtest/gtest.h>

#include "devlinklab.h"
#include "initstring.h"

using namespace devlinklab;

namespace {

class StatusTest : public LabSuite {
protected:
    static void SetUpTestSuite() {
        // DIDs with "JQBAD" connect through servers whose names do not
        // resolve; "JQPFX" through the lab's servers listed in another order.
        SetUpLab({Entry("JQBAD", jqtest::EncodeServerString("nohost.invalid,nohost.invalid,nohost.invalid,")),
                  Entry("JQPFX", jqtest::EncodeServerString("172.30.0.13,172.30.0.12,172.30.0.11,"))});
    }
};

std::vector<char> StatusRecord(int status, const char* text = "") {
    MSG_CONNECT_STATUS s;
    std::memset(&s, 0, sizeof s);
    s.nStatus = status;
    std::strncpy(s.szText, text, sizeof s.szText - 1);
    return std::vector<char>(reinterpret_cast<char*>(&s), reinterpret_cast<char*>(&s) + sizeof s);
}

}  // namespace

TEST_F(StatusTest, WrongPasswordGivesStatus8AfterTheSecondRefusalThenAtOnceOnReconnect) {
    const char* did = "JQSTA-000001-AAAAA";
    auto cam = StartCamera(gCamera, CameraOptions(did, 0x4D02, "right"));
    Recorder rec;
    // the camera session reconnects at once after a lost session
    rec.hook = [&](unsigned type, const char* data, unsigned len) {
        if (Message::StatusOf(type, data, len) == JQP2P_STATUS_DISCONNECTED) JQP2P_Connect(did, "admin", "wrong");
    };
    ASSERT_EQ(Connect(gClient, did, "admin", "wrong", &rec), 0);
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_WRONG_PASSWORD));
    EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, 2, 8}));
    EXPECT_EQ(cam->LoginsAnswered(), 2);  // the credential-free one was the first refusal
    // the session stays up after a refusal
    ExpectSessionUpAndQuiet(rec, did);

    ASSERT_TRUE(cam->DropSession());
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_WRONG_PASSWORD, 10000, 2));
    EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, 2, 8, 4, 0, 2, 8}));
    // the reconnect logs in with credentials at once; its snapshot request
    // follows the login the refusal answered
    ASSERT_TRUE(rec.WaitFor([&] { return cam->Requests().size() >= 6; }));
    auto reqs = cam->Requests();
    ASSERT_EQ(reqs.size(), 6u) << "login, login, snapshot, alarm output, login, snapshot";
    EXPECT_EQ(reqs[4].path, "check_user.cgi");
    EXPECT_EQ(reqs[4].Get("c"), "2");
    EXPECT_EQ(reqs[4].Get("loginuse"), "admin");
    EXPECT_EQ(reqs[4].Get("loginpas"), "wrong");
    EXPECT_EQ(reqs[5].path, "snapshot.cgi");
    EXPECT_EQ(rec.OfType(JQP2P_MSG_CONNECT_STATUS).back().data, StatusRecord(8));
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}

TEST_F(StatusTest, ResultFourThreeTimesGivesStatus9) {
    const char* did = "JQSTA-000002-AAAAA";
    auto o = CameraOptions(did, JQP2P_PRODUCT_L);
    o.login = jqtest::SimLogin::Always4;
    auto cam = StartCamera(gCamera, o);
    Recorder rec;
    ASSERT_EQ(Connect(gClient, did, "admin", "secret", &rec), 0);
    // first connection: the credential-free and the real login, both 4
    ASSERT_TRUE(rec.WaitFor([&] { return cam->LoginsAnswered() == 2; }));
    ExpectSessionUpAndQuiet(rec, did);
    EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, 2}));
    ASSERT_TRUE(cam->DropSession());
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_DISCONNECTED));
    EXPECT_EQ(JQP2P_Connect(did, "admin", "secret"), ERR_JQP2P_ALREADY_CONNECTED);  // no 2.9 s pause
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_INVALID_APP));
    EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, 2, 4, 0, 2, 9}));
    EXPECT_EQ(cam->LoginsAnswered(), 3);
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}

TEST_F(StatusTest, TheUserLimitGivesStatus10WithTheLimit) {
    const char* did = "JQSTA-000003-AAAAA";
    auto o = CameraOptions(did, 0x5801);
    o.maxUsers = 4;
    auto cam = StartCamera(gCamera, o);
    Recorder rec;
    ASSERT_EQ(Connect(gClient, did, "admin", "secret", &rec), 0);
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_EXCEED_MAX_USER));
    EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, 2, 10}));
    EXPECT_EQ(rec.OfType(JQP2P_MSG_CONNECT_STATUS).back().data, StatusRecord(10, "max_user=4"));
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}

TEST_F(StatusTest, ConnectFailuresEndTheAttempts) {
    struct Case {
        const char* did;
        jqtest::P2PMode mode;
        signed char p2pResult;
        int status;
    } cases[] = {
        {"JQSTA-000004-AAAAA", jqtest::P2PMode::Error, -2, JQP2P_STATUS_OFFLINE},
        {"JQSTA-000005-AAAAA", jqtest::P2PMode::Error, -1, JQP2P_STATUS_INVALID_ID},
        {"JQSTA-000006-AAAAA", jqtest::P2PMode::Error, -3, JQP2P_STATUS_INVALID_ID},
        {"not a did", jqtest::P2PMode::LanOnly, 0, JQP2P_STATUS_INVALID_ID},
        // the servers of a matching prefix cannot be resolved
        {"JQBAD-000001-AAAAA", jqtest::P2PMode::LanOnly, 0, JQP2P_STATUS_CONNECT_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.did);
        Lab::Get().cluster->SetMode(c.mode, c.p2pResult);
        Recorder rec;
        ASSERT_EQ(Connect(gClient, c.did, "admin", "secret", &rec), 0);
        auto t0 = Clock::now();
        ASSERT_TRUE(rec.WaitStatus(c.status, 15000));
        std::printf("%s: status %d after %.0f ms\n", c.did, c.status,
                    std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        ExpectNoNewAttempt(rec, c.did);
        EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, c.status}));
        EXPECT_EQ(JQP2P_Disconnect(c.did), 0);
    }
}

TEST_F(StatusTest, APrefixOfTheTableConnectsThroughItsServers) {
    const char* did = "JQPFX-000001-AAAAA";
    Lab::Get().cluster->SetMode(jqtest::P2PMode::Punch);
    auto cam = StartCamera(gCamera, CameraOptions(did, 0x4D01));
    Recorder rec;
    ASSERT_EQ(Connect(gClient, did, "admin", "secret", &rec), 0);
    ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
    EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, 2, 11}));
    EXPECT_EQ(JQP2P_Disconnect(did), 0);
}
