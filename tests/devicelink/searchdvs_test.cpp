// The device link's own DH search over the veth pair: the client on jq0, the
// cameras in a second namespace on jq1.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "camerahost.h"
#include "camproto.h"
#include "dhresponder.h"
#include "jq_csearchdvs.h"
#include "responder.h"
#include "waitfor.h"

using namespace std::chrono_literals;
using searchtest::CameraHost;

namespace {

::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new searchtest::CameraHostEnv);

// Runs the device link's search against simulated cameras and checks which ports it probes, which
// answers it reports, and how opening and closing behave. The search hands an answer to
// Found::Callback with the Found object as user pointer. The callback stores a copy under a mutex
// and wakes the test thread blocked in WaitFor, which then reads copies through Dids or All. A
// Found must outlive the search that holds its address. Local ports 6801 to 6810 are shared by the
// tests, so a search or socket left open would upset the next one.
class Found {
public:
    // Runs while the test thread waits, so what it touches is locked. The length is checked with
    // EXPECT because a fatal ASSERT cannot be used in a function that returns int.
    static int Callback(char* record, unsigned len, void* user) {
        auto* self = static_cast<Found*>(user);
        std::lock_guard<std::mutex> hold(self->m_lock);
        EXPECT_EQ(len, sizeof(tag_stSearchResp));
        tag_stSearchResp r;
        // Copied byte by byte because a char buffer need not be aligned for the struct.
        std::memcpy(&r, record, sizeof r);
        self->m_found.push_back(r);
        self->m_cond.notify_all();
        return 0;
    }
    // Returns true once at least n records are in, at once if they already are, and false on
    // timeout. More than n may be there, so an exact count needs a search that has ended.
    bool WaitFor(size_t n, std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_cond.wait_for(hold, jqtest::Scaled(limit), [&] { return m_found.size() >= n; });
    }
    std::vector<std::string> Dids() {
        std::lock_guard<std::mutex> hold(m_lock);
        std::vector<std::string> out;
        // strnlen keeps the read inside the field when the id fills it and leaves no room for a
        // terminator.
        for (const auto& r : m_found) out.emplace_back(r.szDeviceID, strnlen(r.szDeviceID, sizeof r.szDeviceID));
        return out;
    }
    std::vector<tag_stSearchResp> All() {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_found;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cond;
    std::vector<tag_stSearchResp> m_found;
};

TEST(SearchDVS, ProbesEveryPortAndReportsEachAnswer) {
    cammedia::DhResponder camera(
        {"JQCAM-000001-ABCDE", CameraHost::kCameraIp, 81},
        std::vector<int>{CameraHost::Get().UdpSocket(8600), CameraHost::Get().UdpSocket(8601)});
    ASSERT_TRUE(camera.ok());
    // Given no reply function, so this port adds no records and serves only to show what the
    // probes look like.
    searchtest::Responder third(8602, nullptr);
    ASSERT_TRUE(third.ok());

    Found found;
    {
        // The inner scope destroys the search before the exact counts below are read, so no record
        // can arrive between the checks.
        JQ_CSearchDVS search(&Found::Callback, &found);
        ASSERT_EQ(search.Open(), 1);
        // ten passes, answered on 8600 and 8601, none merged
        // the tenth probe to the third port is the last thing the search sends
        ASSERT_TRUE(found.WaitFor(20, 5s));
        ASSERT_TRUE(third.WaitFor(10, 2s));
    }
    EXPECT_EQ(found.All().size(), 20u);
    EXPECT_EQ(camera.Probes(), 20);
    for (const tag_stSearchResp& r : found.All()) {
        EXPECT_STREQ(r.szDeviceID, "JQCAM-000001-ABCDE");
        EXPECT_STREQ(r.szIpAddr, CameraHost::kCameraIp);
        EXPECT_EQ(r.nPort, 81);
    }
    const auto probes = third.Seen();
    ASSERT_EQ(probes.size(), 10u);
    for (const auto& p : probes) {
        // The whole datagram is compared, so a probe with extra or missing bytes fails too.
        EXPECT_EQ(p.data, (std::vector<uint8_t>{0x44, 0x48, 0x01, 0x01}));
        EXPECT_EQ(p.dst, "255.255.255.255");
        // With no other search open, the first port of the local range is taken.
        EXPECT_EQ(ntohs(p.from.sin_port), 6801);
        EXPECT_STREQ(inet_ntoa(p.from.sin_addr), CameraHost::kClientIp);
    }
}

// Builds a well-formed answer and then changes just what a case asks for. The command goes in low
// byte first: 0x0802 gives a[2] = 0x02 and a[3] = 0x08. The resize cuts the record or pads it with
// zeros.
std::vector<uint8_t> Answer(const std::string& did, char mark = 'D', uint16_t cmd = 0x0801, size_t len = 324) {
    std::vector<uint8_t> a = camproto::DhAnswer(did, CameraHost::kCameraIp, 81);
    a[0] = static_cast<uint8_t>(mark);
    a[2] = static_cast<uint8_t>(cmd);
    a[3] = static_cast<uint8_t>(cmd >> 8);
    a.resize(len);
    return a;
}

// Each refused reply differs from an accepted one in a single respect: command, DID, length or
// first byte. The lengths 275 and 276 pin the shortest accepted record. The refused replies stand
// ahead of the last accepted one, so they have been sent by the time the third record is awaited.
TEST(SearchDVS, TakesOnlyWholeSearchAnswersWithADid) {
    searchtest::Responder camera(8600, [](const searchtest::Received&) {
        return std::vector<searchtest::Reply>{
            {std::vector<uint8_t>{}},  // an empty datagram: skipped, the search goes on
            {Answer("DH-ANSWER")},
            {Answer("SET-RESULT", 'D', 0x0802)},
            {Answer("")},
            {Answer("SHORT", 'D', 0x0801, 275)},
            {Answer("XH-ANSWER", 'X')},
            {Answer("JUST-LONG-ENOUGH", 'D', 0x0801, 276)},
            {Answer("YH-ANSWER", 'Y')},
        };
    });
    ASSERT_TRUE(camera.ok());
    Found found;
    JQ_CSearchDVS search(&Found::Callback, &found);
    ASSERT_EQ(search.Open(), 1);
    ASSERT_TRUE(found.WaitFor(3, 3s));
    search.Close();
    const auto dids = found.Dids();
    ASSERT_GE(dids.size(), 3u);
    // Every answered probe brings the same series again, and Close may cut one short, so only the
    // first three records have a fixed order. The later ones are checked by name alone.
    EXPECT_EQ(std::vector<std::string>(dids.begin(), dids.begin() + 3),
              (std::vector<std::string>{"DH-ANSWER", "JUST-LONG-ENOUGH", "YH-ANSWER"}));
    for (const auto& d : dids) EXPECT_TRUE(d == "DH-ANSWER" || d == "JUST-LONG-ENOUGH" || d == "YH-ANSWER") << d;
}

// Returns a socket that the caller must close, or -1 if the port is taken. The zeroed address
// binds on all interfaces, which keeps the port from the search.
int BoundUdp(uint16_t port) {
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    if (s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return s;
    if (s >= 0) close(s);
    return -1;
}

TEST(SearchDVS, SecondSearchTakesTheNextPortAndNoFreePortFails) {
    searchtest::Responder camera(8600, nullptr);
    ASSERT_TRUE(camera.ok());
    Found found;
    JQ_CSearchDVS first(&Found::Callback, &found), second(&Found::Callback, &found);
    ASSERT_EQ(first.Open(), 1);
    ASSERT_EQ(second.Open(), 1);
    ASSERT_TRUE(camera.WaitFor(2, 2s));
    std::vector<int> ports;
    for (const auto& p : camera.Seen()) ports.push_back(ntohs(p.from.sin_port));
    // The order in which probes of the two searches arrive is not fixed, so the ports are sorted
    // before the comparison.
    std::sort(ports.begin(), ports.end());
    EXPECT_EQ(std::vector<int>(ports.begin(), ports.begin() + 2), (std::vector<int>{6801, 6802}));
    // Both searches must give their ports back here, or binding the whole range below fails.
    first.Close();
    second.Close();

    std::vector<int> held;
    for (uint16_t p = 6801; p <= 6810; ++p) held.push_back(BoundUdp(p));
    for (int s : held) ASSERT_GE(s, 0);
    JQ_CSearchDVS none(&Found::Callback, &found);
    EXPECT_EQ(none.Open(), 0);
    // Closing a search that never opened has to be harmless.
    none.Close();
    // Index 4 is port 6805, so the search has to try past four taken ports to find it.
    close(held[4]);
    // a gap in the range is found
    JQ_CSearchDVS gap(&Found::Callback, &found);
    EXPECT_EQ(gap.Open(), 1);
    gap.Close();
    // Index 4 is already closed, and its descriptor number may since belong to another socket.
    for (size_t i = 0; i < held.size(); ++i)
        if (i != 4) close(held[i]);
}

TEST(SearchDVS, CloseWakesTheThreadsAtOnce) {
    Found found;
    for (int i = 0; i < 20; ++i) {
        JQ_CSearchDVS search(&Found::Callback, &found);
        ASSERT_EQ(search.Open(), 1);
        // Delays of 0 to 57 ms let Close meet the threads at different points of their work.
        std::this_thread::sleep_for(std::chrono::milliseconds(i * 3));
        const auto t0 = std::chrono::steady_clock::now();
        search.Close();
        // the probes alone would take two seconds
        EXPECT_LT(std::chrono::steady_clock::now() - t0, 1s);
        search.Close();  // twice is harmless
    }
}

TEST(SearchDVS, InterfaceKeepsTheFirstSearch) {
    EXPECT_EQ(JQP2P_StartSearch(&Found::Callback, nullptr), ERR_JQP2P_NOT_INITIALIZED);
    EXPECT_EQ(JQP2P_StopSearch(), ERR_JQP2P_NOT_INITIALIZED);
    ASSERT_EQ(JQP2P_Initialize(nullptr, 0), 0);
    cammedia::DhResponder camera({"JQCAM-000002-ABCDE", CameraHost::kCameraIp, 81},
                                 std::vector<int>{CameraHost::Get().UdpSocket(8600)});
    ASSERT_TRUE(camera.ok());
    Found first, second;
    EXPECT_EQ(JQP2P_StartSearch(&Found::Callback, &first), 0);
    // The second start reports success but is ignored: its receiver stays empty while the first
    // goes on getting records.
    EXPECT_EQ(JQP2P_StartSearch(&Found::Callback, &second), 0);
    ASSERT_TRUE(first.WaitFor(2, 3s));
    EXPECT_EQ(JQP2P_StopSearch(), 0);
    EXPECT_EQ(JQP2P_StopSearch(), 0);
    EXPECT_TRUE(second.All().empty());
    EXPECT_EQ(first.Dids()[0], "JQCAM-000002-ABCDE");

    // with every local port taken the search does not run, yet is accepted
    std::vector<int> held;
    for (uint16_t p = 6801; p <= 6810; ++p) held.push_back(BoundUdp(p));
    Found none;
    EXPECT_EQ(JQP2P_StartSearch(&Found::Callback, &none), 0);
    // The camera on 8600 still answers, so a search that did run would have filled the list by
    // now.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(none.All().empty());
    EXPECT_EQ(JQP2P_StopSearch(), 0);
    for (int s : held) close(s);
    EXPECT_EQ(JQP2P_DeInitialize(), 0);
}

}  // namespace
