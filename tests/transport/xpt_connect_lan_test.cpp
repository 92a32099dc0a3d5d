// Connect by DID on a LAN: the client finds the device by its LAN search
// broadcast, and the device side's listen, login and LAN listener; a
// stranger's datagrams change nothing.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "xptlab.h"

using namespace xptlab;

namespace {

const char* kDid = "JQLAN-000101-ABCDE";

// A client, a device and a stranger on one 172.30.0 network. The hosts are static so that the
// tests share them.
class LanConnect : public ::testing::Test {
protected:
    // The hosts live as long as the process (the lab's network does): made by the first run.
    static void SetUpTestSuite() {
        Lab& lab = Lab::Get();
        if (clientHost < 0) clientHost = lab.net.AddHost("172.30.0.100");
        if (deviceHost < 0) deviceHost = lab.net.AddHost("172.30.0.101");
        if (strangerHost < 0) strangerHost = lab.net.AddHost("172.30.0.200");
        ASSERT_GE(clientHost, 0);
        ASSERT_GE(deviceHost, 0);
        ASSERT_GE(strangerHost, 0);
    }
    // The cluster is shared by the whole process, so each test sets the mode it needs instead of
    // relying on what an earlier suite left.
    void SetUp() override { Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly); }
    static int clientHost, deviceHost, strangerHost;
};
int LanConnect::clientHost = -1;
int LanConnect::deviceHost = -1;
int LanConnect::strangerHost = -1;

}  // namespace

TEST_F(LanConnect, FindsTheDeviceByLanSearchAndEchoes) {
    Lab& lab = Lab::Get();
    auto device = lab.StartDevice(deviceHost, kDid);
    ASSERT_TRUE(lab.WaitLoggedIn("JQLAN-000101-ABCDE"));
    double ms = 0;
    // The DID goes in without dashes and in lower case; the session must report it in the dashed
    // upper-case form checked below.
    int h = lab.ConnectOn(clientHost, "jqlan000101abcde", 1, &ms);
    ASSERT_GE(h, 0) << h;
    std::printf("LAN connect: %.0f ms\n", ms);
    st_Zorvex_Session info;
    ASSERT_EQ(XPT_Check(h, &info), 0);
    // Mode 0 is a direct session; the relay tests expect 1. bDevice is 0 because this end made the
    // connect.
    EXPECT_EQ(info.ConnectionMode, 0);
    EXPECT_EQ(info.bDevice, 0);
    EXPECT_STREQ(info.DID, "JQLAN-000101-ABCDE");
    char ip[16];
    inet_ntop(AF_INET, &info.RemoteAddr.sin_addr, ip, sizeof ip);
    EXPECT_STREQ(ip, "172.30.0.101");
    // Both sizes need several blocks of 1024 bytes: 5000 is four whole blocks and 904 bytes, 70000
    // is 68 and 368. Two channels are used to show that each carries its own data.
    ExpectEcho(h, 0, Pattern(5000, 1));
    ExpectEcho(h, 3, Pattern(70000, 2));
    EXPECT_EQ(XPT_Close(h), 0);
    device->Stop();
}

TEST_F(LanConnect, DatagramsFromAStrangerChangeNothingInASession) {
    Lab& lab = Lab::Get();
    auto device = lab.StartDevice(deviceHost, kDid);
    int h = lab.ConnectOn(clientHost, kDid);
    ASSERT_GE(h, 0) << h;
    st_Zorvex_Session info;
    ASSERT_EQ(XPT_Check(h, &info), 0);
    // The port is stored in network order and Addr takes it in host order, hence ntohs.
    sockaddr_in client = Addr("172.30.0.100", ntohs(info.MyLocalAddr.sin_port));
    // The stranger knows the session's port and sends a close and a block.
    lab.net.RunOn(strangerHost, [&] {
        int s = socket(AF_INET, SOCK_DGRAM, 0);
        char d[64];
        for (int i = 0; i < 3; ++i) {
            // The forged block has index 0 on channel 0, the very block the client would read
            // first. Were it accepted, its six bytes would show up as unread.
            SendMessage(d, XPT_Proto_Make_DRW(d, sizeof d, 0, 0, "forged", 6), s, &client);
            SendMessage(d, XPT_Proto_Make_Close(d, sizeof d), s, &client);
        }
        close(s);
    });
    // Leaves time for the forged datagrams to be handled; checked at once, the session could look
    // untouched only because nothing had been read yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(XPT_Check(h, &info), 0);
    // Starts at 1 so that the 0 expected below has to come from the call.
    unsigned int unread = 1;
    ASSERT_EQ(XPT_Check_Buffer(h, 0, nullptr, &unread), 0);
    EXPECT_EQ(unread, 0u);
    // The echo uses the channel that was forged, which shows that its first index is still free
    // for the real data.
    ExpectEcho(h, 0, "still here");
    EXPECT_EQ(XPT_Close(h), 0);
    device->Stop();
}

TEST_F(LanConnect, DeviceWithoutInternetIsStillFoundOnTheLan) {
    Lab& lab = Lab::Get();
    // The cluster counts logins over the whole process, so only the difference across this test
    // says anything about this device.
    int loginsBefore = lab.cluster->CountReceived(MSG_DEV_LGN_CRC);
    auto device = lab.StartDevice(deviceHost, "JQLAN-000102-ABCDE", false);
    int h = lab.ConnectOn(clientHost, "JQLAN-000102-ABCDE");
    ASSERT_GE(h, 0) << h;
    ExpectEcho(h, 1, "video");
    EXPECT_EQ(XPT_Close(h), 0);
    device->Stop();
    EXPECT_EQ(lab.cluster->CountReceived(MSG_DEV_LGN_CRC), loginsBefore);
}

TEST_F(LanConnect, LanSearchIsAnsweredFromTheSessionPort) {
    Lab& lab = Lab::Get();
    auto device = lab.StartDevice(deviceHost, "JQLAN-000103-ABCDE", false);
    // This device does not log in, so there is no login to wait for; the pause gives its listener
    // time to open.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sockaddr_in from{};
    unsigned char type = 0;
    unsigned short size = 0;
    int r = -1;
    lab.net.RunOn(clientHost, [&] {
        int s = socket(AF_INET, SOCK_DGRAM, 0);
        int on = 1;
        // Without SO_BROADCAST the system refuses to send to 172.30.0.255.
        setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
        sockaddr_in bc = Addr("172.30.0.255", XPT_LAN_SEARCH_PORT);
        char d[8], body[64];
        // Searches again, up to ten times, until an answer is read, so one broadcast sent too
        // early or lost does not fail the test.
        for (int i = 0; i < 10 && r != 0; ++i) {
            SendMessage(d, XPT_Proto_Make_LanSearch(d, sizeof d), s, &bc);
            r = XPT_Proto_Recv_ALL(s, &from, 200, &type, &size, body, sizeof body);
        }
        close(s);
    });
    ASSERT_EQ(r, 0);
    EXPECT_EQ(type, MSG_PUNCH_PKT);
    // The client goes on with the address the answer came from, so that must be the session's own
    // port and not the shared search port.
    EXPECT_NE(ntohs(from.sin_port), XPT_LAN_SEARCH_PORT);
    device->Stop();
}

TEST_F(LanConnect, LoginStatusFollowsTheDeviceLogin) {
    Lab& lab = Lab::Get();
    // Neither 0 nor 1, so a status of 1 at the end can only have been written by the check.
    char status = 9;
    ASSERT_EQ(XPT_LoginStatus_Check(nullptr), XPT_ERR_INVALID_PARAMETER);
    auto device = lab.StartDevice(deviceHost, "JQLAN-000104-ABCDE");
    ASSERT_TRUE(lab.WaitLoggedIn("JQLAN-000104-ABCDE"));
    // The device's own status may change a little after the login has been seen, so it is polled
    // until a deadline rather than read once.
    auto deadline = Clock::now() + jqtest::Scaled(std::chrono::milliseconds(3000));
    while (Clock::now() < deadline && status != 1) {
        ASSERT_EQ(XPT_LoginStatus_Check(&status), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(status, 1);
    device->Stop();
}

TEST(ListenArgs, RefusedBeforeAnySlotIsTaken) {
    // Called for its effect: making the lab also initialises the library, which the listens need.
    Lab::Get();
    char did[] = "JQLAN-000105-ABCDE";
    // 59 lies one below 60, the value the other listens here use, and 86401 one above a day's
    // 86400 seconds.
    EXPECT_EQ(XPT_Listen(did, 59, 0, 0), XPT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(XPT_Listen(did, 86401, 0, 0), XPT_ERR_INVALID_PARAMETER);
    // The bad DIDs have letters in place of the number, a first part of nine letters, and a last
    // part of eight.
    EXPECT_EQ(XPT_Listen("JQ-LAN-1", 60, 0, 0), XPT_ERR_INVALID_ID);
    EXPECT_EQ(XPT_Listen("JQLANLONG-000105-ABCDE", 60, 0, 0), XPT_ERR_INVALID_ID);
    char bad[] = "JQLAN-000105-ABCDEFGH";
    EXPECT_EQ(Zorvex_Listen(bad, 60, 0, 0), XPT_ERR_INVALID_ID);
}

TEST(ListenArgs, LoginRefusalsEndTheListen) {
    Lab& lab = Lab::Get();
    static const int host = lab.net.AddHost("172.30.0.102");  // once per process, as the lab's network
    ASSERT_GE(host, 0);
    struct Case {
        signed char login;
        // The same answer can mean different things: -2 to a login is an out-of-date ID, while to
        // a connect it is a device that is not online.
        int result;
    } cases[] = {{-1, XPT_ERR_INVALID_ID}, {-2, XPT_ERR_ID_OUT_OF_DATE}, {-3, XPT_ERR_INVALID_PREFIX}};
    for (const Case& c : cases) {
        lab.cluster->SetLoginResult(c.login);
        int r = 0;
        // The listen runs to its end inside RunOn, so the refusal itself has to end it; nothing
        // here breaks it off.
        lab.net.RunOn(host, [&] { r = XPT_Listen("JQLAN-000106-ABCDE", 60, 0, 1); });
        EXPECT_EQ(r, c.result) << int(c.login);
    }
    // The cluster outlives this test, and a refusal left set would keep later devices from logging
    // in.
    lab.cluster->SetLoginResult(0);
}

TEST(ListenArgs, ListenBreakEndsAWaitingListen) {
    Lab& lab = Lab::Get();
    static const int host = lab.net.AddHost("172.30.0.103");  // once per process, as the lab's network
    ASSERT_GE(host, 0);
    // A listen clears any earlier break as it takes its time-out: only a break after that counts,
    // so wait for the time-out (cleared first, an earlier listen left its own).
    gListenTimeOut.store(0);
    int r = 0;
    std::thread t = lab.net.Thread(host, [&] { r = XPT_Listen("JQLAN-000107-ABCDE", 60, 0, 0); });
    // A failure is only recorded, not returned on: leaving with the thread unjoined would end the
    // whole process.
    EXPECT_TRUE(jqtest::WaitFor([] { return gListenTimeOut.load() == 60; }));
    EXPECT_EQ(XPT_Listen_Break(), 0);
    t.join();
    EXPECT_EQ(r, XPT_ERR_USER_LISTEN_BREAK);
}

TEST(Services, InitialiseTwiceKeepsTheFirstServers) {
    Lab& lab = Lab::Get();
    char other[] = "ABAB";
    // The refused string must not replace the servers in use, which the detection below confirms
    // by getting an answer.
    EXPECT_EQ(XPT_Initialize(other), XPT_ERR_ALREADY_INITIALIZED);
    st_Zorvex_NetInfo info;
    EXPECT_EQ(XPT_NetworkDetect(nullptr, 0), XPT_ERR_INVALID_PARAMETER);
    ASSERT_EQ(XPT_NetworkDetect(&info, 0), 0);
    EXPECT_EQ(info.bServerAnswered, 1);  // the servers of the first string answered
    // A copy, because the call takes a writable string and the lab's own must stay as it is.
    std::string init = lab.init;
    ASSERT_EQ(Zorvex_NetworkDetectByServer(&info, 0, &init[0]), 0);
    EXPECT_EQ(info.bServerResolved, 1);
}

TEST(Services, QueryDidIsAnsweredByAServer) {
    Lab::Get();
    // The query goes to the servers' addresses that a network detection keeps.
    st_Zorvex_NetInfo info;
    ASSERT_EQ(XPT_NetworkDetect(&info, 0), 0);
    char answer[64] = {0};
    ASSERT_EQ(XPT_QueryDID("JQLAN-000108-ABCDE", answer, sizeof answer), 0);
    EXPECT_STREQ(answer, "JQLAN-000108-ABCDE");
    char tiny[4];
    // An answer too long for the buffer is cut, not refused: four bytes hold three characters and
    // the closing zero.
    ASSERT_EQ(Zorvex_QueryDID("JQLAN-000108-ABCDE", tiny, sizeof tiny), 0);
    EXPECT_STREQ(tiny, "JQL");
}
