// Connects that end in an error: the servers' answers, bad DIDs, a full
// session table, servers that do not resolve, and breaks: of every connect,
// and of one connect while another to a reachable device goes on.
#include <gtest/gtest.h>

#include <thread>

#include "xpt_session.h"
#include "xptlab.h"

using namespace xptlab;

namespace {

// TearDown puts the shared cluster back to LanOnly after each test, so the Error mode set by one
// test cannot decide the connects of the next.
class ConnectErrors : public ::testing::Test {
protected:
    // The hosts live as long as the process (the lab's network does): made by the first run.
    static void SetUpTestSuite() {
        Lab& lab = Lab::Get();
        // A host number below zero means not made yet. On a repeated run of the suite the numbers
        // are already set, so the same address is not added twice.
        if (clientHost < 0) clientHost = lab.net.AddHost("172.30.0.100");
        if (deviceHost < 0) deviceHost = lab.net.AddHost("172.30.0.101");
        ASSERT_GE(clientHost, 0);
        ASSERT_GE(deviceHost, 0);
    }
    void TearDown() override { Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly); }
    static int clientHost, deviceHost;
};
int ConnectErrors::clientHost = -1;
int ConnectErrors::deviceHost = -1;

// Counts the slots whose Skt is -1, holding TheLock so the table cannot change under the loop.
// Tests compare the count before and after a failed connect to see that its slot was given back.
int FreeSlots() {
    std::lock_guard<std::mutex> g(TheLock);
    int n = 0;
    for (auto& s : gSession) n += s.Skt.load() == -1;
    return n;
}

}  // namespace

TEST_F(ConnectErrors, ServerAnswersGiveTheirCodes) {
    Lab& lab = Lab::Get();
    struct Case {
        signed char answer;
        int result;
    } cases[] = {{-1, XPT_ERR_INVALID_ID}, {-2, XPT_ERR_DEVICE_NOT_ONLINE}, {-3, XPT_ERR_INVALID_PREFIX}};
    const int free = FreeSlots();
    for (const Case& c : cases) {
        lab.cluster->SetMode(jqtest::P2PMode::Error, c.answer);
        EXPECT_EQ(lab.ConnectOn(clientHost, "JQERR-000001-ABCDE"), c.result) << int(c.answer);
        EXPECT_EQ(FreeSlots(), free);
    }
}

TEST_F(ConnectErrors, MalformedDidsAreRefusedAtOnce) {
    Lab& lab = Lab::Get();
    const int free = FreeSlots();
    // Each string breaks the DID form differently: a part missing or one too many, digits where
    // letters belong, a part of eight letters, or a number too large for 32 bits (99999999999).
    for (const char* did : {"", "123-ABC-DEF", "ABC-123", "ABC-123-XYZ-9", "ABCDEFGH-000001-ABC", "ABC-000001-ABCDEFGH",
                            "ABC-99999999999-XYZ"})
        EXPECT_EQ(lab.ConnectOn(clientHost, did), XPT_ERR_INVALID_ID) << did;
    EXPECT_EQ(XPT_Connect(nullptr, 1, 0), XPT_ERR_INVALID_ID);
    EXPECT_EQ(FreeSlots(), free);
}

TEST_F(ConnectErrors, FullTableGivesMaxSession) {
    Lab& lab = Lab::Get();
    std::vector<int> taken;
    // Reserves until the table refuses, so the test holds for whatever size the table has. The
    // handles are kept because slots left reserved would make later connects in this process fail
    // too.
    for (int h; (h = XptReserveSlot()) >= 0;) taken.push_back(h);
    EXPECT_EQ(lab.ConnectOn(clientHost, "JQERR-000003-ABCDE"), XPT_ERR_MAX_SESSION);
    for (int h : taken) XptReleaseSlot(h);
}

TEST_F(ConnectErrors, ServerStringWithAnUnresolvableNameGivesResolveFailed) {
    Lab& lab = Lab::Get();
    // Only the middle name is bad, and .invalid is a reserved domain that never resolves. One such
    // name is enough to fail the connect, although two good servers stand beside it.
    std::string other =
        jqtest::EncodeServerString(std::string(kServers[0]) + ",no-such-host.invalid," + kServers[2] + ",");
    int r = 0;
    lab.net.RunOn(clientHost, [&] { r = XPT_ConnectByServer("JQERR-000004-ABCDE", 1, 0, &other[0]); });
    EXPECT_EQ(r, XPT_ERR_RESOLVE_FAILED);
}

TEST_F(ConnectErrors, GivenPortInUseGivesBindFailed) {
    Lab& lab = Lab::Get();
    int r = 0;
    // The port is taken inside the same host as the connect, since another host's network would
    // not conflict. The socket stays open until XPT_Connect has returned.
    lab.net.RunOn(clientHost, [&] {
        int s = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a = Addr("0.0.0.0", 24680);
        bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        r = XPT_Connect("JQERR-000005-ABCDE", 1, 24680);
        close(s);
    });
    EXPECT_EQ(r, XPT_ERR_UDP_BIND_FAILED);
}

TEST_F(ConnectErrors, BreakByDidStopsOnlyThatConnect) {
    // One camera's connect is broken; another camera's connect goes on and
    // reaches its device.
    Lab& lab = Lab::Get();
    auto device = lab.StartDevice(deviceHost, "JQERR-000006-ABCDE", false);
    int lost = 0, found = 0;
    double foundMs = 0;
    std::thread a = lab.net.Thread(clientHost, [&] { lost = XPT_Connect("JQERR-000007-ABCDE", 1, 0); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::thread b([&] { found = lab.ConnectOn(clientHost, "JQERR-000006-ABCDE", 1, &foundMs); });
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // The DID is given in lower case and without dashes, yet must match JQERR-000007-ABCDE. A
    // failure here may not leave the test, because both threads still have to be joined.
    EXPECT_EQ(XPT_Connect_Break_ByDID("jqerr000007abcde"), 0);
    a.join();
    b.join();
    EXPECT_EQ(lost, XPT_ERR_USER_CONNECT_BREAK);
    ASSERT_GE(found, 0) << found;
    ExpectEcho(found, 0, "alive");
    EXPECT_EQ(XPT_Close(found), 0);
    device->Stop();
    // Text that is no DID and a null pointer give different codes here, whereas XPT_Connect
    // answers null with XPT_ERR_INVALID_ID.
    EXPECT_EQ(XPT_Connect_Break_ByDID("not a did"), XPT_ERR_INVALID_ID);
    EXPECT_EQ(XPT_Connect_Break_ByDID(nullptr), XPT_ERR_INVALID_PARAMETER);
}

TEST_F(ConnectErrors, ConnectBreakStopsEveryConnectInProgress) {
    Lab& lab = Lab::Get();
    int r1 = 0, r2 = 0;
    std::thread a = lab.net.Thread(clientHost, [&] { r1 = XPT_Connect("JQERR-000008-ABCDE", 1, 0); });
    std::thread b = lab.net.Thread(clientHost, [&] { r2 = XPT_Connect("JQERR-000009-ABCDE", 1, 0); });
    // Gives both connects time to start, as a break issued earlier would not stop them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Zorvex_Connect_Break(), 0);
    a.join();
    b.join();
    EXPECT_EQ(r1, XPT_ERR_USER_CONNECT_BREAK);
    EXPECT_EQ(r2, XPT_ERR_USER_CONNECT_BREAK);
}
