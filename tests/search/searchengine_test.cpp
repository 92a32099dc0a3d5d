// The search kinds over real UDP: the library runs on the client host (jq0),
// fake cameras answer from the camera host (jq1, a namespace of its own).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>
#include <string>
#include <thread>

#include "camerahost.h"
#include "collector.h"
#include "responder.h"
#include "searchsdk.h"
#include "wirebuilders.h"

using namespace searchtest;
using namespace std::chrono_literals;

namespace {

::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new CameraHostEnv);

// Handlers compare the whole datagram with these four bytes, so a longer settings request on the
// same port does not pass for a probe.
const std::vector<uint8_t> kDhProbe = {0x44, 0x48, 0x01, 0x01};
// Long enough for both rounds of probes and their answers (the rounds take about 0.1 s).
constexpr auto kSettle = 300ms;
// An upper bound: the waits return as soon as the count is reached, so a passing test does not sit
// it out.
constexpr auto kLimit = 5s;

// Starts the library afresh for a test and routes its reports into m_reports. The library holds a
// pointer to that member, so TearDown shuts it down while the fixture still exists. Responders are
// locals of the test bodies and are already gone by then.
class SearchEngine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SCH_Initialize(), 0);
        ASSERT_EQ(SCH_SetCallback(&Collector::Callback, &m_reports), 0);
    }
    void TearDown() override { SCH_DeInitialize(); }

    // Waits for n reports, then a little longer to see that no more arrive.
    std::vector<Report> Settle(size_t n) {
        // The result is ignored on purpose of the callers' size checks: after a time-out, Take
        // returns fewer than n reports and the caller's comparison fails.
        m_reports.WaitFor(n, kLimit);
        std::this_thread::sleep_for(kSettle);
        return m_reports.Take();
    }

    Collector m_reports;
};

// A multiset keeps repeats, so a device reported twice makes the comparison fail instead of
// vanishing as it would in a set.
std::multiset<std::string> Dids(const std::vector<Report>& reports) {
    std::multiset<std::string> out;
    for (const auto& r : reports) out.insert(r.rec.did);
    return out;
}

// Two ports get two probes each and answer each probe with both devices, so the library receives 2
// x 2 x 2 = 8 answers and must boil them down to two reports.
TEST_F(SearchEngine, P2PKindReportsEachDidOnceAndAgainAfterARestart) {
    DhDevice a, b;
    a.did = "QVTL-000001-AAAAA";
    b.did = "QVTL-000002-BBBBB";  // same MAC, another DID: both are devices
    b.ip = "10.77.0.10";
    a.dhcp = 1;
    a.after_dhcp = 0x42;
    auto answer = [&](const Received& r) {
        if (r.data != kDhProbe) return std::vector<Reply>{};
        return std::vector<Reply>{{a.Build()}, {b.Build()}};
    };
    // Declared after the devices that the handler refers to, so the responder threads are joined
    // before a and b are destroyed.
    Responder r8600(8600, answer), r8601(8601, answer);
    ASSERT_TRUE(r8600.ok() && r8601.ok());

    // Stopping is allowed when no search has been started.
    ASSERT_EQ(SCH_StopSearch(), 0);
    ASSERT_EQ(SCH_StartSearch(SERIES_P2P), 0);
    ASSERT_TRUE(r8600.WaitFor(2, kLimit));
    ASSERT_TRUE(r8601.WaitFor(2, kLimit));
    auto reports = Settle(2);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(Dids(reports), (std::multiset<std::string>{a.did, b.did}));
    for (const auto& rep : reports) {
        EXPECT_EQ(rep.length, 984u);
        EXPECT_EQ(rep.rec.tag, SCH_RESP_TAG);
        EXPECT_EQ(rep.rec.cmd, CMD_SEARCH_RESP);
        EXPECT_EQ(rep.rec.kind, SERIES_P2P);
        EXPECT_EQ(rep.rec.p2p_mark, 1);
        // Holds for device a too, although its dhcp is 1: under this kind that byte and the one
        // after it are expected in raw, as 1 and 0x42, while dhcp stays 0.
        EXPECT_EQ(rep.rec.dhcp, 0);
        EXPECT_STREQ(rep.rec.mac, "0A:1B:2C:3D:4E:5F");
        EXPECT_EQ(rep.rec.http_port, 8080);
        if (std::string(rep.rec.did) == a.did) {
            EXPECT_STREQ(rep.rec.ip, "10.77.0.9");
            EXPECT_EQ(rep.rec.raw[0], 1);
            EXPECT_EQ(rep.rec.raw[1], 0x42);
            EXPECT_STREQ(rep.rec.password, "secret");
        }
    }
    // Kind 9 probes only the adapters' broadcast addresses, twice, from port 8602.
    for (Responder* r : {&r8600, &r8601}) {
        const auto seen = r->Seen();
        ASSERT_EQ(seen.size(), 2u);
        for (const auto& s : seen) {
            EXPECT_EQ(s.dst, CameraHost::kBroadcast);
            EXPECT_EQ(ntohs(s.from.sin_port), 8602);
        }
    }

    // A restart must forget which devices were reported, so the same two DIDs are due once more.
    // Settle has emptied the collector, so these are new reports.
    ASSERT_EQ(SCH_StopSearch(), 0);
    ASSERT_EQ(SCH_StartSearch(SERIES_P2P), 0);
    reports = Settle(2);
    EXPECT_EQ(Dids(reports), (std::multiset<std::string>{a.did, b.did}));
}

// Mixes unreadable, unexpected and repeated answers with two real devices. Three probes bring
// seven answers each, 21 datagrams, from which two reports may result.
TEST_F(SearchEngine, DhKindIgnoresBrokenAnswersAndReportsOnce) {
    DhDevice good;
    good.name = std::string(64, 'N');  // no terminator inside the field
    good.dhcp = 1;
    auto marked = good.Build();
    marked[0] = 'X';
    marked[1] = 'Y';
    DhDevice other;
    other.mac[5] = 0x60;
    other.did = "QVTL-000124-ABCDE";
    auto cut = other.Build();
    // The expected DID below has 8 characters, so the field starts at byte 92 and 8 of its bytes
    // survive the cut. The MAC lies before the cut and comes through whole; name and dhcp read as
    // zero.
    cut.resize(100);  // record cut short: the rest reads as zero
    auto answer = [&](const Received& r) {
        if (r.data != kDhProbe) return std::vector<Reply>{};
        return std::vector<Reply>{
            {std::vector<uint8_t>{0x44, 0x48, 0x01}},  // too short to read
            {std::vector<uint8_t>{}},                  // empty: skipped, the search goes on
            {cut},
            {good.Build(0x0999)},           // unknown command
            {good.BuildSetAnswer(0x8002)},  // no update pending
            {marked},
            {good.Build()},
        };
    };
    Responder cam(8600, answer);
    ASSERT_TRUE(cam.ok());
    ASSERT_EQ(SCH_StartSearch(3), 0);
    ASSERT_TRUE(cam.WaitFor(3, kLimit));
    auto reports = Settle(2);
    ASSERT_EQ(reports.size(), 2u);
    // The two reports are told apart by MAC, so the test does not depend on which arrives first.
    const bool cutFirst = std::string(reports[0].rec.mac) == "0A:1B:2C:3D:4E:60";
    const SCH_SEARCH_RESP& partial = reports[cutFirst ? 0 : 1].rec;
    EXPECT_STREQ(partial.mac, "0A:1B:2C:3D:4E:60");
    EXPECT_STREQ(partial.did, "QVTL-000");
    EXPECT_EQ(partial.name[0], 0);
    EXPECT_EQ(partial.dhcp, 0);
    const size_t whole = cutFirst ? 1 : 0;
    const SCH_SEARCH_RESP& rec = reports[whole].rec;
    EXPECT_EQ(reports[whole].length, 984u);
    EXPECT_EQ(partial.cmd, CMD_SEARCH_RESP);
    EXPECT_EQ(rec.cmd, CMD_SEARCH_RESP);
    EXPECT_EQ(rec.kind, 3);
    EXPECT_EQ(rec.p2p_mark, 0);
    EXPECT_EQ(rec.dhcp, 1);
    EXPECT_STREQ(rec.mac, "0A:1B:2C:3D:4E:5F");
    EXPECT_STREQ(rec.did, good.did.c_str());
    // The device fills its 64-byte name field completely; the report keeps 63 characters and uses
    // the last byte for the terminator.
    EXPECT_EQ(std::string(rec.name), std::string(63, 'N'));
    EXPECT_STREQ(rec.gateway, "10.77.0.254");
    EXPECT_STREQ(rec.dns2, "10.77.0.54");
    EXPECT_STREQ(rec.sw_version, "1.2.3.4");
    EXPECT_STREQ(rec.web_version, "5.6.7.8");
    EXPECT_STREQ(rec.user, "admin");

    // The limited broadcast first, then each round on the adapter's broadcast address.
    const auto seen = cam.Seen();
    // One socket received these, and the responder records them in the order it reads them, so the
    // positions show the sending order.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].dst, "255.255.255.255");
    EXPECT_EQ(seen[1].dst, CameraHost::kBroadcast);
    EXPECT_EQ(seen[2].dst, CameraHost::kBroadcast);
}

TEST_F(SearchEngine, DhKindSettingsUpdateReportsOneResult) {
    DhDevice dev;
    auto answer = [&](const Received& r) {
        if (r.data == kDhProbe) return std::vector<Reply>{{dev.Build()}};
        // Bytes 2 and 3 together with the length single out the settings request; the device
        // refuses it with 0x8001.
        if (r.data.size() == 324 && r.data[2] == 0x02 && r.data[3] == 0x01)
            return std::vector<Reply>{{dev.BuildSetAnswer(0x8001)}};
        return std::vector<Reply>{};
    };
    Responder cam(8600, answer);
    ASSERT_TRUE(cam.ok());
    ASSERT_EQ(SCH_StartSearch(3), 0);
    auto reports = Settle(1);
    ASSERT_EQ(reports.size(), 1u);
    // A found record doubles as the input for SCH_Update: the test changes the address, sets the
    // flag and hands the rest back as reported.
    SCH_SEARCH_RESP found = reports[0].rec;

    std::strcpy(found.ip, "10.77.0.77");
    found.update_flags = SCH_UPDATE_NETWORK;
    // Seen still holds the probes. Settle has given the probe rounds time to end, so this count is
    // the index of the first settings request.
    const size_t before = cam.Seen().size();
    ASSERT_EQ(SCH_Update(&found), 0);
    ASSERT_TRUE(cam.WaitFor(before + 2, kLimit));  // to 255.255.255.255, then to the adapter
    reports = Settle(1);
    ASSERT_EQ(reports.size(), 1u);  // two answers, one result
    // A result is much shorter than the 984-byte device record; cmd and result both lie within its
    // first 16 bytes.
    EXPECT_EQ(reports[0].length, 16u);
    EXPECT_EQ(reports[0].rec.cmd, CMD_SET_RESP);
    EXPECT_EQ(reports[0].rec.result, SCH_ERR_SET_UNAUTHORIZED);
    const auto seen = cam.Seen();
    const auto& req = seen[before].data;
    // Offset 4 carries the new address. The password at offset 268 was not set in this test; it is
    // the one the device reported when found.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(req.data() + 4)), "10.77.0.77");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(req.data() + 268)), "secret");
    EXPECT_EQ(seen[before].dst, "255.255.255.255");
    EXPECT_EQ(seen[before + 1].dst, CameraHost::kBroadcast);
}

// Answers arrive by two routes, directly to the sender and through the multicast group. A device
// with a MAC must be reported once whichever route it came by.
TEST_F(SearchEngine, HdsKindSearchesByBroadcastAndMulticast) {
    const std::string request_prefix = "SEARCH * HDS/1.0\r\n";
    // Searching back from position 0 matches at the very start or not at all, so this is a prefix
    // test.
    auto isRequest = [&](const Received& r) {
        return std::string(r.data.begin(), r.data.end()).rfind(request_prefix, 0) == 0;
    };
    // Unicast answers: a device, one without Device-ID (ignored), one without MAC (reported every time).
    auto unicast = [&](const Received& r) {
        if (!isRequest(r)) return std::vector<Reply>{};
        return std::vector<Reply>{{ToBytes(HdsAnswer("00:11:22:AA:BB:01", "HDS-A"))},
                                  {ToBytes("HDS/1.0 200 OK\r\nMAC=00:11:22:AA:BB:09\r\n")},
                                  {ToBytes(HdsAnswer("", "HDS-NOMAC"))}};
    };
    // Group answers reach the library's multicast socket: a second device, and the first again.
    auto group = [&](const Received& r) {
        // The responder is a member of the group it answers to. Without this check it would answer
        // its own answers endlessly.
        if (!isRequest(r)) return std::vector<Reply>{};
        return std::vector<Reply>{{ToBytes(HdsAnswer("00:11:22:AA:BB:02", "HDS-B")), "239.255.255.250", 12109},
                                  {ToBytes(HdsAnswer("00:11:22:AA:BB:01", "HDS-A")), "239.255.255.250", 12109}};
    };
    Responder bcast(12222, unicast);
    Responder mcast(12109, group, "239.255.255.250");
    ASSERT_TRUE(bcast.ok() && mcast.ok());

    ASSERT_EQ(SCH_StartSearch(4), 0);
    ASSERT_TRUE(bcast.WaitFor(3, kLimit));
    // This count includes the responder's own group answers; the exact number of requests is
    // checked further down on the filtered list.
    ASSERT_TRUE(mcast.WaitFor(2, kLimit));
    // HDS-A and HDS-B once each, plus one HDS-NOMAC for each of the three broadcast requests.
    auto reports = Settle(2 + 3);
    std::multiset<std::string> ids;
    for (const auto& rep : reports) {
        EXPECT_EQ(rep.rec.kind, 4);
        EXPECT_EQ(rep.rec.did[0], 0);
        ids.insert(rep.rec.device_id);
    }
    // The answer without a MAC came once per request the broadcast responder got.
    EXPECT_EQ(ids, (std::multiset<std::string>{"HDS-A", "HDS-B", "HDS-NOMAC", "HDS-NOMAC", "HDS-NOMAC"}));

    // Exactly 112 bytes each: once to 255.255.255.255, twice to the group, then one per round.
    // (The group responder also hears its own answers to the group.)
    std::vector<Received> all;
    for (const auto& r : bcast.Seen())
        if (isRequest(r)) all.push_back(r);
    for (const auto& r : mcast.Seen())
        if (isRequest(r)) all.push_back(r);
    // Two threads recorded these, so their list order says nothing about sending order. The kernel
    // stamps share one clock and merge both records into a single sequence.
    std::sort(all.begin(), all.end(), [](const Received& x, const Received& y) { return x.stampNs < y.stampNs; });
    ASSERT_EQ(all.size(), 5u);
    const char* dst[] = {"255.255.255.255", "239.255.255.250", "239.255.255.250", "10.77.0.255", "10.77.0.255"};
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].data.size(), 112u) << i;
        EXPECT_EQ(all[i].dst, dst[i]) << i;
        // Requests to the group also leave from 12222, although they go to port 12109.
        EXPECT_EQ(ntohs(all[i].from.sin_port), 12222) << i;
    }
}

// The device is reachable through the group alone, and the command must get there too. Its 401
// answer has to come out as the unauthorized result.
TEST_F(SearchEngine, HdsKindSettingsUpdate) {
    auto group = [&](const Received& r) {
        const std::string text(r.data.begin(), r.data.end());
        if (text.rfind("SEARCH", 0) == 0) return std::vector<Reply>{{ToBytes(HdsAnswer("00:11:22:AA:BB:01", "HDS-A"))}};
        if (text.rfind("CMD * HDS/1.0", 0) == 0)
            return std::vector<Reply>{{ToBytes("HDS/1.0 401 Unauthorized\r\nCSeq:3\r\n\r\n")}};
        return std::vector<Reply>{};
    };
    Responder mcast(12109, group, "239.255.255.250");
    ASSERT_TRUE(mcast.ok());
    ASSERT_EQ(SCH_StartSearch(4), 0);
    auto reports = Settle(1);
    ASSERT_EQ(reports.size(), 1u);
    SCH_SEARCH_RESP rec = reports[0].rec;
    std::strcpy(rec.user, "admin");
    std::strcpy(rec.password, "pw");
    rec.update_flags = SCH_UPDATE_NETWORK;
    // Earlier search requests stay in the record, so the command is looked up from this index on.
    const size_t before = mcast.Seen().size();
    ASSERT_EQ(SCH_Update(&rec), 0);
    ASSERT_TRUE(mcast.WaitFor(before + 1, kLimit));
    reports = Settle(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].length, 16u);
    EXPECT_EQ(reports[0].rec.cmd, CMD_SET_RESP);
    EXPECT_EQ(reports[0].rec.result, SCH_ERR_SET_UNAUTHORIZED);
    const auto seen = mcast.Seen();
    const std::string cmd(seen[before].data.begin(), seen[before].data.end());
    EXPECT_NE(cmd.find("Device-ID:HDS-A\r\n"), std::string::npos);
    // The test leaves rec.ip as it was found, so the address in the command comes from the search
    // answer.
    EXPECT_NE(cmd.find("netconf set -ipaddr 10.77.0.30 "), std::string::npos);
}

TEST_F(SearchEngine, MoiKindReportsOnceAndTakesASetAnswer) {
    MoiDevice dev;
    auto answer = [&](const Received& r) {
        // Both requests start with MO_I, so length separates them: 27 bytes is a search, 87 a
        // settings request. Checking the size first also keeps memcmp within the data. The first
        // reply contains the marker, but not at its start.
        if (r.data.size() == 27 && std::memcmp(r.data.data(), "MO_I", 4) == 0)
            return std::vector<Reply>{{ToBytes("NOT_MO_I at all")}, {dev.Build()}, {MoiDevice::SetAnswer(0, true)}};
        if (r.data.size() == 87 && std::memcmp(r.data.data(), "MO_I", 4) == 0)
            return std::vector<Reply>{{MoiDevice::SetAnswer(1, true)}};
        return std::vector<Reply>{};
    };
    Responder cam(10000, answer);
    ASSERT_TRUE(cam.ok());
    ASSERT_EQ(SCH_StartSearch(2), 0);
    ASSERT_TRUE(cam.WaitFor(3, kLimit));
    auto reports = Settle(1);
    ASSERT_EQ(reports.size(), 1u);  // the set answers came with no update pending
    SCH_SEARCH_RESP rec = reports[0].rec;
    EXPECT_EQ(rec.kind, 2);
    // The DID is the MAC without its colons, and the mixed case of the letters must survive in
    // both.
    EXPECT_STREQ(rec.did, "00ab12CD34EF");
    EXPECT_STREQ(rec.mac, "00:ab:12:CD:34:EF");
    EXPECT_STREQ(rec.ip, "10.77.0.40");
    EXPECT_EQ(rec.http_port, 80);
    // The local port is not fixed for this kind; it may be any of the 190 ports from 64000 to
    // 64189.
    const uint16_t localPort = ntohs(cam.Seen()[0].from.sin_port);
    EXPECT_GE(localPort, 64000);
    EXPECT_LE(localPort, 64189);

    rec.update_flags = SCH_UPDATE_NETWORK;
    ASSERT_EQ(SCH_Update(&rec), 0);
    reports = Settle(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].length, 16u);
    // SetAnswer(1, true) is the refusal here, whereas the unrequested SetAnswer(0, true) during
    // the search produced no report.
    EXPECT_EQ(reports[0].rec.result, SCH_ERR_SET_UNAUTHORIZED);
}

TEST_F(SearchEngine, EmptyDatagramIsSkipped) {
    DhDevice dev;
    auto answer = [&](const Received& r) {
        if (r.data != kDhProbe) return std::vector<Reply>{};
        // The 20 ms pause lets the empty datagram arrive alone. A receive of zero bytes must not
        // be taken for the end of the socket, or the device that follows would go unreported.
        return std::vector<Reply>{Reply(std::vector<uint8_t>{}), Reply(dev.Build(), "", 0, 20)};
    };
    Responder cam(8600, answer);
    ASSERT_TRUE(cam.ok());
    ASSERT_EQ(SCH_StartSearch(9), 0);
    ASSERT_TRUE(cam.WaitFor(2, kLimit));
    const auto reports = Settle(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(std::string(reports[0].rec.did), dev.did);
}

// Measures stopping in two states: with the receive threads idle, and right after a start, when
// sending may still be under way. No responder exists, so no answer can wake a waiting thread.
TEST_F(SearchEngine, StopReturnsPromptlyWhileNothingArrives) {
    ASSERT_EQ(SCH_StartSearch(0), 0);
    std::this_thread::sleep_for(200ms);  // the send threads are done, the receive threads wait
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(SCH_StopSearch(), 0);
    const auto took = std::chrono::steady_clock::now() - t0;
    EXPECT_LT(took, 1000ms);
    // Starting and stopping again at once is as quick.
    ASSERT_EQ(SCH_StartSearch(0), 0);
    const auto t1 = std::chrono::steady_clock::now();
    ASSERT_EQ(SCH_StopSearch(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - t1, 1000ms);
}

// Checks argument handling alone, with no fake camera. The start values behave as if the low byte
// decides: 0x109 gives 9 and is accepted, 0x10A gives 10 and is refused.
TEST_F(SearchEngine, StartKindsAndUpdateChecks) {
    const struct {
        int kind;
        int want;
    } starts[] = {{10, SCH_ERR_INVALID_PARAMETER},
                  {0x10A, SCH_ERR_INVALID_PARAMETER},
                  {255, SCH_ERR_INVALID_PARAMETER},
                  {1, 0},
                  {5, 0},
                  {8, 0},
                  {0x109, 0}};
    // There is no stop between the starts, so kinds 5, 8 and 0x109 also show that a start over a
    // running search succeeds.
    for (const auto& s : starts) EXPECT_EQ(SCH_StartSearch(s.kind), s.want) << s.kind;
    EXPECT_EQ(SCH_StopSearch(), 0);

    SCH_SEARCH_RESP rec{};
    rec.kind = 3;
    rec.update_flags = SCH_UPDATE_NETWORK;
    EXPECT_EQ(SCH_Update(nullptr), SCH_ERR_INVALID_PARAMETER);
    // Being searchable is not enough for an update: kinds 5 and 9 can be started but are refused
    // here. The last two rows succeed although the search was stopped above.
    const struct {
        const char* what;
        uint8_t kind, flags, mark;
        int want;
    } updates[] = {
        {"no flags", 3, 0, 0, SCH_ERR_INVALID_PARAMETER},
        {"kind-9 mark", 3, 1, 1, SCH_ERR_INVALID_PARAMETER},
        {"kind 0", 0, 1, 0, SCH_ERR_INVALID_PARAMETER},
        {"kind 9", 9, 1, 0, SCH_ERR_INVALID_PARAMETER},
        {"kind 12", 12, 1, 0, SCH_ERR_INVALID_PARAMETER},
        {"kind without object", 5, 1, 0, SCH_ERR_INVALID_PARAMETER},
        {"kind 3, stopped", 3, 1, 0, 0},
        {"kind 2, stopped", 2, 2, 0, 0},
    };
    // The record is reused, but the three fields that differ between rows are set on each pass, so
    // no row depends on the one before.
    for (const auto& u : updates) {
        rec.kind = u.kind;
        rec.update_flags = u.flags;
        rec.p2p_mark = u.mark;
        EXPECT_EQ(SCH_Update(&rec), u.want) << u.what;
    }
}

TEST_F(SearchEngine, InitialiseAgainReplacesTheKinds) {
    DhDevice dev;
    Responder cam(8600, [&](const Received& r) {
        return r.data == kDhProbe ? std::vector<Reply>{{dev.Build()}} : std::vector<Reply>{};
    });
    ASSERT_TRUE(cam.ok());
    ASSERT_EQ(SCH_StartSearch(9), 0);
    // Settle also empties the collector, so the single report expected at the end must come from
    // the second search. It is the same device, which the new kinds must treat as not yet
    // reported.
    ASSERT_EQ(Settle(1).size(), 1u);
    // The running search is stopped; the new kinds need the callback again.
    ASSERT_EQ(SCH_Initialize(), 0);
    ASSERT_EQ(SCH_SetCallback(&Collector::Callback, &m_reports), 0);
    ASSERT_EQ(SCH_StartSearch(9), 0);
    EXPECT_EQ(Settle(1).size(), 1u);
}

}  // namespace
