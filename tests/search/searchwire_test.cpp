// Datagram parsers and builders of the three discovery protocols, the text
// helpers, the de-duplication table and the adapter filter: no sockets.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "netadapters.h"
#include "searchsdk.h"
#include "searchtext.h"
#include "searchwire.h"
#include "seentable.h"
#include "wirebuilders.h"

using namespace search;
using searchtest::DhDevice;
using searchtest::MoiDevice;

extern "C" int SearchHeaderBuildsAsC(void);

namespace {

// Copies by length, so zero bytes inside the string are kept.
std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

TEST(SearchRecord, LayoutIsLittleEndianWithTagFirst) {
    EXPECT_EQ(SearchHeaderBuildsAsC(), 984);
    SCH_SEARCH_RESP r{};
    r.tag = SCH_RESP_TAG;
    r.cmd = CMD_SET_RESP;
    r.result = SCH_ERR_SET_FAILED;
    r.http_port = 0x1234;
    // Looks at the record as raw bytes, because callers depend on the offsets: the tag at 0, the
    // command at 2, the result at 4 and the port at 912. The port 0x1234 must appear as 34 12, low
    // byte first.
    const auto* b = reinterpret_cast<const uint8_t*>(&r);
    EXPECT_EQ(b[0], 0x01);
    EXPECT_EQ(b[1], 0x56);
    EXPECT_EQ(b[2], 0x02);
    EXPECT_EQ(b[3], 0x02);
    int32_t res;
    std::memcpy(&res, b + 4, 4);
    EXPECT_EQ(res, -1003);
    EXPECT_EQ(b[912], 0x34);
    EXPECT_EQ(b[913], 0x12);
}

TEST(SearchSdk, VersionTextNeedsRoomFor220) {
    char buf[256];
    // The fill shows whether the buffer was touched. All three calls return 257, so the return
    // value does not tell a refused call from a successful one; only the buffer does.
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(SCH_GetSdkVer(buf, 219), 257);
    EXPECT_EQ(buf[0], 'x');
    EXPECT_EQ(SCH_GetSdkVer(nullptr, 256), 257);
    EXPECT_EQ(SCH_GetSdkVer(buf, 220), 257);
    EXPECT_STREQ(buf, "Search SDK, 32Bit, BuildTime:2014-08-20");
}

// Holds only while nothing else in this process has initialised the SDK. The adapter listing is
// the exception among the calls: it returns a count, so here it gives 0 and not an error code.
TEST(SearchSdk, EveryCallBeforeInitialiseIsRefused) {
    SCH_SEARCH_RESP r{};
    EXPECT_EQ(SCH_SetCallback(nullptr, nullptr), SCH_ERR_NOT_INITIALIZED);
    EXPECT_EQ(SCH_StartSearch(9), SCH_ERR_NOT_INITIALIZED);
    EXPECT_EQ(SCH_StopSearch(), SCH_ERR_NOT_INITIALIZED);
    EXPECT_EQ(SCH_Update(&r), SCH_ERR_NOT_INITIALIZED);
    EXPECT_EQ(SCH_DeInitialize(), SCH_ERR_NOT_INITIALIZED);
    EXPECT_EQ(SCH_EnumNetAdapter(nullptr), 0);
}

// ---- DH ----

TEST(DhWire, ProbeBytes) {
    const auto p = DhProbe();
    EXPECT_EQ(std::vector<uint8_t>(p.begin(), p.end()), (std::vector<uint8_t>{0x44, 0x48, 0x01, 0x01}));
}

TEST(DhWire, SearchAnswerFillsTheRecordForKinds3And9) {
    DhDevice d;
    // The two neighbouring bytes get different values so that the test can follow them. Kind 3
    // reads the first as the DHCP flag; kind 9 leaves that flag at 0 and passes both bytes on in
    // raw.
    d.dhcp = 1;
    d.after_dhcp = 0x7e;
    const auto bytes = d.Build();
    SCH_SEARCH_RESP r;
    char key[kKeySize];

    // The record is not initialised here, so the parser has to set every field that is checked,
    // including the ones this kind leaves empty.
    ASSERT_EQ(ParseDhAnswer(bytes.data(), bytes.size(), 3, &r, key), Answer::kDevice);
    EXPECT_EQ(r.tag, SCH_RESP_TAG);
    EXPECT_EQ(r.cmd, CMD_SEARCH_RESP);
    EXPECT_EQ(r.result, 0);
    EXPECT_STREQ(r.ip, "10.77.0.9");
    EXPECT_STREQ(r.mask, "255.255.255.0");
    EXPECT_STREQ(r.gateway, "10.77.0.254");
    EXPECT_STREQ(r.dns1, "10.77.0.53");
    EXPECT_STREQ(r.dns2, "10.77.0.54");
    EXPECT_STREQ(r.mac, "0A:1B:2C:3D:4E:5F");
    EXPECT_STREQ(r.did, "QVTL-000123-ABCDE");
    EXPECT_STREQ(r.name, "Front door");
    EXPECT_STREQ(r.sw_version, "1.2.3.4");
    EXPECT_STREQ(r.web_version, "5.6.7.8");
    EXPECT_STREQ(r.user, "admin");
    EXPECT_STREQ(r.password, "secret");
    EXPECT_EQ(r.http_port, 8080);
    EXPECT_EQ(r.dhcp, 1);
    EXPECT_EQ(r.p2p_mark, 0);
    EXPECT_EQ(r.kind, 3);
    EXPECT_EQ(r.raw[0], 0);
    EXPECT_EQ(r.device_id[0], 0);
    EXPECT_STREQ(key, "0A:1B:2C:3D:4E:5F");

    // Parses into the same record again: dhcp was 1 after the first call and must be 0 now, which
    // shows that old contents are cleared.
    ASSERT_EQ(ParseDhAnswer(bytes.data(), bytes.size(), 9, &r, key), Answer::kDevice);
    EXPECT_EQ(r.kind, 9);
    EXPECT_EQ(r.p2p_mark, 1);
    EXPECT_EQ(r.dhcp, 0);
    EXPECT_EQ(static_cast<uint8_t>(r.raw[0]), 1);
    EXPECT_EQ(static_cast<uint8_t>(r.raw[1]), 0x7e);
    EXPECT_STREQ(r.password, "secret");
    EXPECT_STREQ(key, "QVTL-000123-ABCDE");  // kind 9 keys by DID
}

TEST(DhWire, AShortSearchAnswerReadsAsZeroBeyondItsBytes) {
    DhDevice d;
    const auto full = d.Build();
    SCH_SEARCH_RESP r;
    char key[kKeySize];
    // up to the MAC: the address texts, the rest empty or zero
    ASSERT_EQ(ParseDhAnswer(full.data(), 84, 3, &r, key), Answer::kDevice);
    EXPECT_STREQ(r.ip, "10.77.0.9");
    EXPECT_STREQ(r.dns2, "10.77.0.54");
    EXPECT_STREQ(r.mac, "00:00:00:00:00:00");
    EXPECT_EQ(r.http_port, 0);
    EXPECT_EQ(r.did[0], 0);
    EXPECT_EQ(r.name[0], 0);
    EXPECT_EQ(r.kind, 3);
    // a text cut by the end of the datagram ends there
    ASSERT_EQ(ParseDhAnswer(full.data(), 92 + 4, 9, &r, key), Answer::kDevice);
    EXPECT_STREQ(r.did, "QVTL");
    EXPECT_EQ(r.http_port, 8080);
    EXPECT_EQ(r.raw[0], 0);
    EXPECT_STREQ(key, "QVTL");
    // five bytes are enough to be an answer
    ASSERT_EQ(ParseDhAnswer(full.data(), 5, 9, &r, key), Answer::kDevice);
    EXPECT_STREQ(r.ip, "1");
    EXPECT_STREQ(key, "");
}

TEST(DhWire, WhichDatagramsAreAnswers) {
    DhDevice d;
    auto full = d.Build();
    // The command at offset 2 decides what a datagram is, and its length decides whether it can be
    // used. Four header bytes alone are ignored but a fifth makes an answer, and bytes beyond the
    // record do no harm. Requests, which a broadcasting sender can receive back itself, are not
    // answers.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        uint8_t kind;
        Answer want;
    } cases[] = {
        {"empty", {}, 3, Answer::kIgnore},
        {"four bytes", {0x44, 0x48, 0x01, 0x08}, 3, Answer::kIgnore},
        {"five bytes of a search answer", {0x44, 0x48, 0x01, 0x08, 0}, 3, Answer::kDevice},
        {"record cut by one byte", std::vector<uint8_t>(full.begin(), full.end() - 1), 3, Answer::kDevice},
        {"probe", {0x44, 0x48, 0x01, 0x01, 0, 0}, 3, Answer::kIgnore},
        {"update request copy", d.Build(kDhCmdSetRequest), 3, Answer::kIgnore},
        {"set answer for kind 9", d.BuildSetAnswer(0), 9, Answer::kIgnore},
        {"set answer without its result", std::vector<uint8_t>(kDhRecordSize + 3, 0), 3, Answer::kIgnore},
        {"whole record", full, 3, Answer::kDevice},
        {"record with trailing bytes",
         [&] {
             auto v = full;
             v.resize(1024, 0xee);
             return v;
         }(),
         9, Answer::kDevice},
    };
    // Turns the all-zero row "set answer without its result" into a set answer by giving it the
    // command bytes 02 08. Three bytes after the record are too few for the four-byte result code.
    // The index is the row's position, so it must follow when rows are added or moved in front of
    // it.
    cases[7].bytes[2] = 0x02;
    cases[7].bytes[3] = 0x08;
    for (auto& c : cases) {
        SCH_SEARCH_RESP r;
        char key[kKeySize];
        // data() of an empty vector may be any pointer, so null is passed instead; the parser must
        // look at the length before it reads.
        EXPECT_EQ(ParseDhAnswer(c.bytes.empty() ? nullptr : c.bytes.data(), c.bytes.size(), c.kind, &r, key), c.want)
            << c.what;
    }
}

TEST(DhWire, MarkIsNotCheckedOnAnswers) {
    DhDevice d;
    auto bytes = d.Build();
    bytes[0] = 'X';
    bytes[1] = 'Y';
    SCH_SEARCH_RESP r;
    char key[kKeySize];
    EXPECT_EQ(ParseDhAnswer(bytes.data(), bytes.size(), 3, &r, key), Answer::kDevice);
}

TEST(DhWire, UnterminatedTextsAreCutToTheirFields) {
    DhDevice d;
    // Each text fills its field on the wire completely and leaves no room for a closing zero. A
    // parser that looked for the zero would run on into the next field.
    d.ip = std::string(16, '1');
    d.did = std::string(32, 'D');
    d.name = std::string(64, 'N');
    d.password = std::string(32, 'P');
    auto bytes = d.Build();
    SCH_SEARCH_RESP r;
    char key[kKeySize];
    ASSERT_EQ(ParseDhAnswer(bytes.data(), bytes.size(), 9, &r, key), Answer::kDevice);
    EXPECT_EQ(std::string(r.ip), std::string(16, '1'));
    EXPECT_EQ(std::string(r.mask), "255.255.255.0");  // the next field is not run into
    EXPECT_EQ(std::string(r.did), std::string(32, 'D'));
    // The name field on the wire holds 64 characters, but the record keeps 63 of them and the
    // closing zero. The address, DID and password come through at full length because the record
    // has room for the zero after them.
    EXPECT_EQ(std::string(r.name), std::string(63, 'N'));
    EXPECT_EQ(std::string(r.password), std::string(32, 'P'));
    EXPECT_EQ(std::string(key), std::string(32, 'D'));
}

TEST(DhWire, SetAnswerResults) {
    const struct {
        uint32_t code;
        int want;
    } cases[] = {{0x8002, SCH_ERR_SET_FAILED}, {0x8001, SCH_ERR_SET_UNAUTHORIZED}, {0, 0}, {0x1234, 0}};
    // Only 0x8001 and 0x8002 are turned into errors here; 0 and the unknown code 0x1234 both count
    // as success.
    for (const auto& c : cases) {
        const auto bytes = DhDevice().BuildSetAnswer(c.code);
        ASSERT_EQ(bytes.size(), kDhSetAnswerSize);
        SCH_SEARCH_RESP r;
        char key[kKeySize];
        ASSERT_EQ(ParseDhAnswer(bytes.data(), bytes.size(), 3, &r, key), Answer::kSetResult) << c.code;
        EXPECT_EQ(r.tag, SCH_RESP_TAG);
        EXPECT_EQ(r.cmd, CMD_SET_RESP);
        EXPECT_EQ(r.result, c.want) << c.code;
    }
}

TEST(DhWire, UpdateRequestCarriesTheRecord) {
    SCH_SEARCH_RESP r{};
    std::strcpy(r.ip, "10.77.0.20");
    std::strcpy(r.mask, "255.255.0.0");
    std::strcpy(r.gateway, "10.77.0.1");
    std::strcpy(r.dns1, "8.8.4.4");
    std::strcpy(r.dns2, "1.0.0.1");
    std::strcpy(r.mac, "0a:1b:2c:3d:4e:5f");
    std::strcpy(r.did, "QVTL-000123-ABCDE");
    std::strcpy(r.name, "Hall");
    std::strcpy(r.sw_version, "1.0");
    std::strcpy(r.web_version, "2.0");
    std::strcpy(r.user, "admin");
    std::strcpy(r.password, "pw");
    r.http_port = 81;
    r.dhcp = 1;
    const auto u = BuildDhUpdate(r);
    const uint8_t* p = u.data();
    // The offsets are the same ones the answer parser reads, so a request is a search record with
    // another command. Each text has to end with a zero inside its own field.
    EXPECT_EQ(p[0], 'D');
    EXPECT_EQ(p[1], 'H');
    EXPECT_EQ(Le16(p + 2), kDhCmdSetRequest);
    EXPECT_STREQ(reinterpret_cast<const char*>(p + 4), "10.77.0.20");
    EXPECT_STREQ(reinterpret_cast<const char*>(p + 20), "255.255.0.0");
    EXPECT_STREQ(reinterpret_cast<const char*>(p + 36), "10.77.0.1");
    EXPECT_STREQ(reinterpret_cast<const char*>(p + 52), "8.8.4.4");
    EXPECT_STREQ(reinterpret_cast<const char*>(p + 68), "1.0.0.1");
    EXPECT_EQ(std::vector<uint8_t>(p + 84, p + 90), (std::vector<uint8_t>{0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f}));
    EXPECT_EQ(Le16(p + 90), 81);
    EXPECT_STREQ(reinterpret_cast<const char*>(p + 92), "QVTL-000123-ABCDE");
    EXPECT_STREQ(reinterpret_cast<const char*>(p + 124), "Hall");
    EXPECT_STREQ(reinterpret_cast<const char*>(p + 204), "1.0");
    EXPECT_STREQ(reinterpret_cast<const char*>(p + 220), "2.0");
    EXPECT_STREQ(reinterpret_cast<const char*>(p + 236), "admin");
    EXPECT_STREQ(reinterpret_cast<const char*>(p + 268), "pw");
    EXPECT_EQ(p[301], 1);
    // Bytes between and behind the fields must be zero, for example 188 just after the 64-byte
    // name at 124 and 300 just after the 32-byte password at 268. Otherwise stray memory would go
    // out on the network.
    for (size_t i : {188u, 200u, 203u, 300u, 302u, 323u}) EXPECT_EQ(p[i], 0) << i;

    // A MAC text of 16 characters or fewer is not parsed.
    std::strcpy(r.mac, "0a:1b:2c:3d:4e:5");
    const auto v = BuildDhUpdate(r);
    // One missing digit clears the whole address; the five complete pairs are not sent on their
    // own.
    EXPECT_EQ(std::vector<uint8_t>(v.begin() + 84, v.begin() + 90), std::vector<uint8_t>(6, 0));
}

// ---- HDS ----

TEST(HdsWire, SearchRequestIs112BytesOfText) {
    const std::string s = HdsSearchRequest();
    // The size adds up from 36 bytes up to and including "Client-ID:", 32 letters of identifier
    // and 44 bytes from the next line end to the final blank line.
    ASSERT_EQ(s.size(), kHdsSearchSize);
    // rfind with position 0 can match only at the very start, so this is a prefix test. The
    // identifier that follows is left out of the comparison.
    EXPECT_EQ(s.rfind("SEARCH * HDS/1.0\r\nCSeq:1\r\nClient-ID:", 0), 0u);
    EXPECT_NE(s.find("\r\nAccept-Type:text/HDP\r\nContent-Length:0\r\n\r\n"), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 4), "\r\n\r\n");
}

TEST(HdsWire, DeviceAnswerFillsTheRecord) {
    const std::string text = searchtest::HdsAnswer("00:11:22:AA:BB:CC", "HDS-7788");
    SCH_SEARCH_RESP r;
    char key[kKeySize];
    // Kind 4 has its device identifier in device_id and is keyed by MAC, so a device is recognised
    // again by its MAC even though did is empty.
    ASSERT_EQ(ParseHdsAnswer(text.data(), text.size(), &r, key), Answer::kDevice);
    EXPECT_EQ(r.tag, SCH_RESP_TAG);
    EXPECT_EQ(r.cmd, CMD_SEARCH_RESP);
    EXPECT_STREQ(r.device_id, "HDS-7788");
    EXPECT_EQ(r.did[0], 0);  // kind 4 leaves the DID field empty
    EXPECT_STREQ(r.mac, "00:11:22:AA:BB:CC");
    EXPECT_STREQ(r.name, "Garage");
    EXPECT_EQ(r.http_port, 88);
    EXPECT_STREQ(r.sw_version, "3.1.4");
    EXPECT_STREQ(r.web_version, "2.7");
    EXPECT_STREQ(r.ip, "10.77.0.30");
    EXPECT_STREQ(r.mask, "255.255.255.0");
    EXPECT_STREQ(r.gateway, "10.77.0.1");
    EXPECT_STREQ(r.dns1, "10.77.0.2");
    EXPECT_STREQ(r.dns2, "10.77.0.3");
    EXPECT_STREQ(r.ddns_domain, "cam.example");
    EXPECT_EQ(r.dhcp, 1);
    EXPECT_EQ(r.kind, 4);
    EXPECT_STREQ(key, "00:11:22:AA:BB:CC");
}

TEST(HdsWire, AnswerRules) {
    // CSeq:1 is the number of the search request; the settings commands use 3. That number is how
    // an answer to a command is told from an answer to a search.
    const std::string ok = "HDS/1.0 200 OK\r\nCSeq:1\r\n";
    struct Case {
        const char* what;
        // A std::string can carry a zero byte inside the text. The row that needs one passes its
        // length, 32, because a plain literal would stop at the first zero; the count takes in the
        // literal's own closing zero.
        std::string text;
        // A Device-ID with a value and a line end is required, while a MAC is optional and leaves
        // the key empty when missing or unfinished. CSeq 3 counts with or without a blank before
        // it, but 33 does not. The netconf and httpport copies also carry CSeq 3 and are still
        // ignored, so the number alone is not enough.
        Answer want;
        int result;
        const char* key;
    } cases[] = {
        {"no Device-ID", ok + "MAC=00:11:22:33:44:55\r\n", Answer::kIgnore, 0, ""},
        {"empty Device-ID", ok + "Device-ID=\r\nMAC=00:11:22:33:44:55\r\n", Answer::kIgnore, 0, ""},
        {"Device-ID without line end", ok + "MAC=00:11\r\nDevice-ID=X1", Answer::kIgnore, 0, ""},
        {"no MAC", ok + "Device-ID=X1\r\n", Answer::kDevice, 0, ""},
        {"MAC without line end", ok + "Device-ID=X1\r\nMAC=00:11", Answer::kDevice, 0, ""},
        {"not 200 OK", "HDS/1.0 404 Not Found\r\nDevice-ID=X1\r\nMAC=0\r\n", Answer::kIgnore, 0, ""},
        {"our search request", HdsSearchRequest(), Answer::kIgnore, 0, ""},
        {"netconf copy", "CMD * HDS/1.0\r\nCSeq:3\r\n\r\nnetconf set -ipaddr 1.2.3.4\r\n\r\n", Answer::kIgnore, 0, ""},
        {"httpport copy", "CMD * HDS/1.0\r\nCSeq:3\r\n\r\nhttpport set -httpport 80\r\n\r\n", Answer::kIgnore, 0, ""},
        {"command refused", "HDS/1.0 401 Unauthorized\r\nCSeq:3\r\n\r\n", Answer::kSetResult, SCH_ERR_SET_UNAUTHORIZED,
         ""},
        {"command accepted", "HDS/1.0 200 OK\r\nCSeq: 3\r\n\r\n", Answer::kSetResult, 0, ""},
        {"other CSeq is a search answer", "HDS/1.0 200 OK\r\nCSeq:33\r\nDevice-ID=X1\r\n", Answer::kDevice, 0, ""},
        {"zero byte ends the text", std::string("HDS/1.0 200 OK\r\n\0Device-ID=X1\r\n", 32), Answer::kIgnore, 0, ""},
        {"MAC keyed", ok + "Device-ID=X1\r\nMAC=AB\r\n", Answer::kDevice, 0, "AB"},
    };
    for (auto& c : cases) {
        SCH_SEARCH_RESP r;
        char key[kKeySize];
        // The record and key are looked at only for the answer kinds that fill them; after an
        // ignored datagram their contents are not relied on.
        ASSERT_EQ(ParseHdsAnswer(c.text.data(), c.text.size(), &r, key), c.want) << c.what;
        if (c.want == Answer::kSetResult) {
            EXPECT_EQ(r.cmd, CMD_SET_RESP) << c.what;
            EXPECT_EQ(r.result, c.result) << c.what;
        }
        if (c.want == Answer::kDevice) {
            EXPECT_STREQ(key, c.key) << c.what;
        }
    }
}

TEST(HdsWire, AnswerIsReadOnlyWithinTheBytesReceived) {
    // The value's line end lies past the datagram: no value.
    const std::string text = "HDS/1.0 200 OK\r\nDevice-ID=X1\r\nMAC=AB\r\n";
    SCH_SEARCH_RESP r;
    char key[kKeySize];
    // The last two bytes are the line end after MAC=AB. They still lie in memory behind the given
    // length, so a parser that searched for a closing zero would find them and wrongly accept the
    // value.
    ASSERT_EQ(ParseHdsAnswer(text.data(), text.size() - 2, &r, key), Answer::kDevice);
    EXPECT_STREQ(r.mac, "");
    // Over-long values are cut to their fields.
    const std::string longer = "HDS/1.0 200 OK\r\nDevice-ID=" + std::string(200, 'D') +
                               "\r\nDevice-Name=" + std::string(200, 'N') + "\r\nMAC=" + std::string(200, 'M') + "\r\n";
    ASSERT_EQ(ParseHdsAnswer(longer.data(), longer.size(), &r, key), Answer::kDevice);
    // 47 characters and the closing zero for the device id, 63 and the zero for the name and the
    // key. The inputs are 200 characters long, so a missing limit would write past the record or
    // the key.
    EXPECT_EQ(std::string(r.device_id), std::string(47, 'D'));
    EXPECT_EQ(std::string(r.name), std::string(63, 'N'));
    EXPECT_EQ(std::string(key), std::string(63, 'M'));
}

// Shared by the HDS and MO_I tests: HDS commands take device_id, MO_I requests take did. The rest
// of the record is zero, so DHCP is off until a test turns it on.
SCH_SEARCH_RESP UpdateRecord() {
    SCH_SEARCH_RESP r{};
    std::strcpy(r.ip, "10.77.0.30");
    std::strcpy(r.mask, "255.255.255.0");
    std::strcpy(r.gateway, "10.77.0.1");
    std::strcpy(r.dns1, "10.77.0.2");
    std::strcpy(r.dns2, "10.77.0.3");
    std::strcpy(r.mac, "00:11:22:AA:BB:CC");
    std::strcpy(r.user, "admin");
    std::strcpy(r.password, "pw");
    std::strcpy(r.device_id, "HDS-7788");
    std::strcpy(r.did, "00ab12CD34EF");
    r.http_port = 8081;
    return r;
}

TEST(HdsWire, SettingsCommands) {
    // Fields that change with DHCP are checked in both states: "-dhcp off" goes with "-dnsstat 0",
    // and "-dhcp on" with "-dnsstat 1".
    SCH_SEARCH_RESP r = UpdateRecord();
    std::string cmd;
    ASSERT_TRUE(BuildHdsNetconf(r, &cmd));
    const std::string body =
        "netconf set -ipaddr 10.77.0.30 -netmask 255.255.255.0 -gateway 10.77.0.1 -dhcp off -fdnsip 10.77.0.2 "
        "-sdnsip 10.77.0.3 -dnsstat 0 -hwaddr 00:11:22:AA:BB:CC\r\n\r\n";
    const std::string head = "CMD * HDS/1.0\r\nCSeq:3\r\nClient-ID:";
    EXPECT_EQ(cmd.rfind(head, 0), 0u);
    const std::string client = cmd.substr(head.size(), 32);
    // isalpha is undefined for negative values other than EOF, hence the cast from char, which may
    // be signed.
    for (char c : client) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)));
    EXPECT_EQ(HdsSearchRequest().find(client), std::string::npos);  // two different identifiers
    // Compares everything after the identifier at once, so the order of the header lines is fixed
    // too. Content-Length counts the body with its two closing line ends.
    EXPECT_EQ(cmd.substr(head.size() + 32),
              "\r\nAccept-Type:text/HDP\r\nAuthorization:Basic admin:pw\r\nDevice-ID:HDS-7788\r\nContent-Length:" +
                  std::to_string(body.size()) + "\r\n\r\n" + body);

    r.dhcp = 1;
    ASSERT_TRUE(BuildHdsNetconf(r, &cmd));
    EXPECT_NE(cmd.find("-dhcp on "), std::string::npos);
    EXPECT_NE(cmd.find("-dnsstat 1 "), std::string::npos);

    ASSERT_TRUE(BuildHdsHttpPort(r, &cmd));
    // The body is 27 characters and two line ends, so the header must say Content-Length:31.
    const std::string portBody = "httpport set -httpport 8081\r\n\r\n";
    EXPECT_EQ(cmd.substr(cmd.size() - portBody.size()), portBody);
    EXPECT_NE(cmd.find("Content-Length:" + std::to_string(portBody.size()) + "\r\n\r\n"), std::string::npos);
}

TEST(HdsWire, SettingsCommandsRefuseTextThatChangesTheCommand) {
    struct Case {
        const char* what;
        // Each row spoils one field of an otherwise valid record, so a refusal can only come from
        // that field.
        void (*edit)(SCH_SEARCH_RESP*);
        // The two builders are judged separately because they use different fields. A line end in
        // the user, password or device id would start a new header line in both commands. A blank
        // in the address would add an option to netconf, but the port command does not carry the
        // address and still succeeds. A blank in the password stays within its header line.
        bool netconf;
        bool port;
    } cases[] = {
        {"line end in the user", [](SCH_SEARCH_RESP* r) { std::strcpy(r->user, "admin\r\nCSeq:1"); }, false, false},
        {"line feed in the password", [](SCH_SEARCH_RESP* r) { std::strcpy(r->password, "a\nb"); }, false, false},
        {"line end in the device id", [](SCH_SEARCH_RESP* r) { std::strcpy(r->device_id, "X\r\n"); }, false, false},
        {"another option in the address", [](SCH_SEARCH_RESP* r) { std::strcpy(r->ip, "1.2.3.4 -dhcp on"); }, false,
         true},
        {"blank in the password is fine", [](SCH_SEARCH_RESP* r) { std::strcpy(r->password, "pass word"); }, true,
         true},
    };
    for (const auto& c : cases) {
        SCH_SEARCH_RESP r = UpdateRecord();
        c.edit(&r);
        std::string cmd;
        EXPECT_EQ(BuildHdsNetconf(r, &cmd), c.netconf) << c.what;
        EXPECT_EQ(BuildHdsHttpPort(r, &cmd), c.port) << c.what;
    }
}

// ---- MO_I ----

TEST(MoiWire, SearchRequestBytes) {
    const auto p = MoiSearchRequest();
    // A 23-byte head followed by a 4-byte body. The head gives the body length, 4, as a
    // little-endian number at offset 15, and the body is 0, 0, 0, 1.
    const std::vector<uint8_t> want = {'M', 'O', '_', 'I', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       0,   4,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(std::vector<uint8_t>(p.begin(), p.end()), want);
}

TEST(MoiWire, DeviceAnswerFillsTheRecord) {
    MoiDevice d;
    const auto bytes = d.Build();
    SCH_SEARCH_RESP r;
    char key[kKeySize];
    ASSERT_EQ(ParseMoiAnswer(bytes.data(), bytes.size(), &r, key), Answer::kDevice);
    EXPECT_EQ(r.tag, SCH_RESP_TAG);
    EXPECT_EQ(r.cmd, CMD_SEARCH_RESP);
    EXPECT_STREQ(r.did, "00ab12CD34EF");
    // The answer's MAC is made from the identifier by putting a colon after each pair of
    // characters: 00ab12CD34EF becomes 00:ab:12:CD:34:EF. The same text then serves as the key.
    EXPECT_STREQ(r.mac, "00:ab:12:CD:34:EF");  // letters as received
    EXPECT_STREQ(r.name, "Porch");
    EXPECT_STREQ(r.ip, "10.77.0.40");
    EXPECT_STREQ(r.mask, "255.255.255.0");
    EXPECT_STREQ(r.gateway, "10.77.0.1");
    EXPECT_STREQ(r.dns1, "10.77.0.53");
    EXPECT_EQ(r.dns2[0], 0);
    EXPECT_STREQ(r.sw_version, "4.3.2.1");
    EXPECT_STREQ(r.web_version, "1.0.0.9");
    // The port is big-endian here, unlike the length in the head; read the other way round it
    // would come out as 20480.
    EXPECT_EQ(r.http_port, 80);  // bytes 00 50
    EXPECT_EQ(r.dhcp, 1);
    EXPECT_EQ(r.kind, 2);
    EXPECT_STREQ(key, "00:ab:12:CD:34:EF");
}

TEST(MoiWire, AnswerRules) {
    MoiDevice d;
    const auto full = d.Build();
    auto notMoi = full;
    notMoi[3] = 'X';
    auto unterminated = full;
    // 34 bytes cover the 13-byte identifier and the 21-byte name that follow the head.
    std::memset(unterminated.data() + kMoiHeadSize, 'A', 34);  // identifier and name without zeros
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // Unlike a DH answer, a MO_I answer one byte short is ignored. A set answer needs its body
        // as well, because the result is in it; 0 means accepted, and both 1 and 0xff are reported
        // as unauthorized.
        Answer want;
        int result;
    } cases[] = {
        {"not MO_I", notMoi, Answer::kIgnore, 0},
        {"head only", std::vector<uint8_t>(full.begin(), full.begin() + kMoiHeadSize), Answer::kIgnore, 0},
        {"body cut by one byte", std::vector<uint8_t>(full.begin(), full.end() - 1), Answer::kIgnore, 0},
        {"our own search request", Bytes(std::string(reinterpret_cast<const char*>(MoiSearchRequest().data()), 27)),
         Answer::kIgnore, 0},
        {"settings request copy",
         [] {
             auto u = BuildMoiUpdate(SCH_SEARCH_RESP{});
             return std::vector<uint8_t>(u.begin(), u.end());
         }(),
         Answer::kIgnore, 0},
        {"set answer without body", MoiDevice::SetAnswer(0, false), Answer::kIgnore, 0},
        {"set accepted", MoiDevice::SetAnswer(0, true), Answer::kSetResult, 0},
        {"set refused", MoiDevice::SetAnswer(1, true), Answer::kSetResult, SCH_ERR_SET_UNAUTHORIZED},
        {"set refused negative", MoiDevice::SetAnswer(0xff, true), Answer::kSetResult, SCH_ERR_SET_UNAUTHORIZED},
        {"unterminated texts", unterminated, Answer::kDevice, 0},
    };
    for (auto& c : cases) {
        SCH_SEARCH_RESP r;
        char key[kKeySize];
        ASSERT_EQ(ParseMoiAnswer(c.bytes.data(), c.bytes.size(), &r, key), c.want) << c.what;
        if (c.want == Answer::kSetResult) {
            EXPECT_EQ(r.cmd, CMD_SET_RESP) << c.what;
            EXPECT_EQ(r.result, c.result) << c.what;
        }
    }
    SCH_SEARCH_RESP r;
    char key[kKeySize];
    // Parsed again because the record used in the loop is gone by now.
    ASSERT_EQ(ParseMoiAnswer(unterminated.data(), unterminated.size(), &r, key), Answer::kDevice);
    EXPECT_EQ(std::string(r.did), std::string(13, 'A'));
    EXPECT_EQ(std::string(r.name), std::string(21, 'A'));
    // Thirteen characters give six pairs and a single one left over, so the MAC text must have
    // room for 19 characters and the zero.
    EXPECT_EQ(std::string(r.mac), "AA:AA:AA:AA:AA:AA:A");
}

TEST(MoiWire, UpdateRequestBytes) {
    SCH_SEARCH_RESP r = UpdateRecord();
    std::strcpy(r.user, "a-very-long-user-name");
    const auto u = BuildMoiUpdate(r);
    // 23 bytes of head and 64 of body; the head must state the 64.
    ASSERT_EQ(u.size(), 87u);
    const uint8_t* p = u.data();
    EXPECT_EQ(std::memcmp(p, "MO_I", 4), 0);
    EXPECT_EQ(Le16(p + 4), kMoiOpSetRequest);
    EXPECT_EQ(Le32(p + 15), 64u);
    const uint8_t* b = p + kMoiHeadSize;
    EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{0, 0, 0, 1}));
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 4), "00ab12CD34EF");
    // User and password have 13 bytes each, at body offsets 17 and 30. The 21-character name has
    // to be cut, or it would run into the password.
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 17), "a-very-long-");  // 12 characters and the zero
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 30), "pw");
    // Address, mask, gateway and first DNS server go out as four bytes each, in reading order. The
    // second DNS server set in the record has no place in this request.
    EXPECT_EQ(std::vector<uint8_t>(b + 43, b + 59),
              (std::vector<uint8_t>{10, 77, 0, 30, 255, 255, 255, 0, 10, 77, 0, 1, 10, 77, 0, 2}));
    // 8081 is 0x1F91, sent as 1F 91.
    EXPECT_EQ(Be16(b + 59), 8081);
    EXPECT_EQ(std::vector<uint8_t>(b + 61, b + 64), std::vector<uint8_t>(3, 0));

    r.dhcp = 1;
    const auto v = BuildMoiUpdate(r);
    // With DHCP on, the address is sent as zeros even though the record still holds 10.77.0.30.
    // The position is the 23-byte head plus body offset 43.
    EXPECT_EQ(std::vector<uint8_t>(v.begin() + 23 + 43, v.begin() + 23 + 47), std::vector<uint8_t>(4, 0));
}

// ---- helpers, table, adapters ----

TEST(SearchText, RegionAndNumbers) {
    std::string_view v;
    EXPECT_TRUE(RegionStr("a=1\r\nb=2\r\n", "b=", "\r\n", &v));
    EXPECT_EQ(v, "2");
    // The marker b= is there but nothing closes the value, so no value is reported; a text cut off
    // in the middle is not mistaken for a complete one.
    EXPECT_FALSE(RegionStr("a=1\r\nb=2", "b=", "\r\n", &v));
    EXPECT_FALSE(RegionStr("a=1\r\n", "b=", "\r\n", &v));
    EXPECT_EQ(LeadingInt(" 42x"), 42);
    EXPECT_EQ(LeadingInt("-7"), -7);
    EXPECT_EQ(LeadingInt("x"), 0);
    // A number too long for an int must stay large. If it wrapped round, it could pass for a valid
    // port.
    EXPECT_GT(LeadingInt("99999999999999999999999"), 65535);

    const struct {
        const char* text;
        int parts;
        std::vector<uint8_t> want;
    } dotted[] = {
        {"192.168.1.20", 4, {192, 168, 1, 20}}, {"10.0.0", 3, {10, 0, 0, 0}},  {"", 0, {0, 0, 0, 0}},
        {"256.1.2.3", 4, {0, 1, 2, 3}},         {"1. 2.3.4", 4, {1, 2, 3, 4}}, {"a.b.c.d", 0, {0, 0, 0, 0}},
    };
    for (const auto& c : dotted) {
        uint8_t out[4];
        // Returns how many parts were read and sets all four bytes, with zeros for missing parts:
        // "10.0.0" gives 3 and 10, 0, 0, 0. A part is kept to its low byte, so 256 becomes 0 and
        // still counts. Blanks before a number are skipped.
        EXPECT_EQ(ParseDotted(c.text, 64, out), c.parts) << c.text;
        EXPECT_EQ(std::vector<uint8_t>(out, out + 4), c.want) << c.text;
    }
}

TEST(SeenTable, ReportsEachKeyOnceAndEmptyKeysAlways) {
    SeenTable t;
    EXPECT_TRUE(t.AddIfNotExist("A"));
    EXPECT_FALSE(t.AddIfNotExist("A"));
    EXPECT_TRUE(t.AddIfNotExist("B"));
    // Devices without a key cannot be told apart, so each one is reported instead of all but the
    // first being lost.
    EXPECT_TRUE(t.AddIfNotExist(""));
    EXPECT_TRUE(t.AddIfNotExist(""));
    t.Clear();
    EXPECT_TRUE(t.AddIfNotExist("A"));
}

TEST(SeenTable, DevicesBeyondTheTableAreDropped) {
    SeenTable t;
    for (int i = 0; i < SeenTable::kSlots; ++i) ASSERT_TRUE(t.AddIfNotExist(std::to_string(i).c_str()));
    // A full table answers false, the same as for a known key, so a caller cannot tell the two
    // cases apart. Keys already stored, such as "0", are still refused.
    EXPECT_FALSE(t.AddIfNotExist("one more"));
    EXPECT_FALSE(t.AddIfNotExist("0"));
    // A key longer than a slot is compared by its first 63 characters.
    SeenTable u;
    // 80 and 70 characters share their first 63, so the second counts as a repeat.
    EXPECT_TRUE(u.AddIfNotExist(std::string(80, 'k').c_str()));
    EXPECT_FALSE(u.AddIfNotExist(std::string(70, 'k').c_str()));
}

IfAddrEntry V4(const char* name, const char* ip, const char* mask, bool up = true) {
    IfAddrEntry e;
    e.name = name;
    e.ipv4 = true;
    e.up = up;
    // inet_addr returns network byte order, which is also what FilterAdapters and BroadcastOf are
    // given in these tests.
    e.addr = inet_addr(ip);
    e.hasMask = mask != nullptr;
    e.mask = mask ? inet_addr(mask) : 0;
    return e;
}

TEST(NetAdapters, FilterRules) {
    // Has the same name as the IPv4 entry after it. A filter that noted the name before looking at
    // the address family would then drop eth0 as a repeat.
    IfAddrEntry v6;
    v6.name = "eth0";
    v6.up = true;
    const std::vector<IfAddrEntry> entries = {
        V4("lo", "127.0.0.1", "255.0.0.0"),
        v6,
        V4("eth0", "192.168.1.20", "255.255.255.0"),
        V4("eth0", "192.168.1.21", "255.255.255.0"),   // second address
        V4("eth0:1", "192.168.7.1", "255.255.255.0"),  // labelled alias
        V4("wlan0", "169.254.10.10", "255.255.0.0"),   // link-local
        V4("eth1", "10.0.0.5", "255.0.0.0"),
        V4("eth2", "172.16.0.1", "255.255.0.0", false),  // down
        V4("eth3", "172.17.0.1", nullptr),               // no mask
    };
    SCH_NET_ADAPTER out[SCH_MAX_ADAPTER];
    // Two of nine entries survive. The alias eth0:1 has a name of its own, so comparing whole
    // names would not be enough to keep it out.
    ASSERT_EQ(FilterAdapters(entries, out, SCH_MAX_ADAPTER), 2);
    EXPECT_STREQ(out[0].name, "eth0");
    EXPECT_STREQ(out[0].ip, "192.168.1.20");
    EXPECT_STREQ(out[0].mask, "255.255.255.0");
    // The output array was not cleared here, so the filter has to empty the fields it has no value
    // for.
    EXPECT_STREQ(out[0].spare1, "");
    EXPECT_STREQ(out[1].name, "eth1");
    EXPECT_STREQ(out[1].ip, "10.0.0.5");
    EXPECT_STREQ(out[1].mask, "255.0.0.0");

    // The host bits are set to one: 20 under the mask byte 0 becomes 255, while the bytes under
    // 255 stay as they are.
    EXPECT_EQ(BroadcastOf(inet_addr("192.168.1.20"), inet_addr("255.255.255.0")), inet_addr("192.168.1.255"));
    EXPECT_EQ(BroadcastOf(inet_addr("10.0.0.5"), inet_addr("255.0.0.0")), inet_addr("10.255.255.255"));

    EXPECT_EQ(FilterAdapters({V4("lo", "127.0.0.1", "255.0.0.0"), V4("eth0", "169.254.1.2", "255.255.0.0")}, out,
                             SCH_MAX_ADAPTER),
              0);
}

TEST(NetAdapters, AtMostTenAreListed) {
    std::vector<IfAddrEntry> entries;
    for (int i = 0; i < 14; ++i) {
        // Static storage keeps the name texts in place until the filter runs, even if an entry
        // holds only the pointer. Each pass needs its own row, or all entries would end up sharing
        // the last name.
        static char names[14][8];
        std::snprintf(names[i], sizeof names[i], "eth%d", i);
        const std::string ip = "10.0." + std::to_string(i) + ".1";
        entries.push_back(V4(names[i], ip.c_str(), "255.255.255.0"));
    }
    SCH_NET_ADAPTER out[SCH_MAX_ADAPTER];
    ASSERT_EQ(FilterAdapters(entries, out, SCH_MAX_ADAPTER), SCH_MAX_ADAPTER);
    EXPECT_STREQ(out[9].ip, "10.0.9.1");
}

}  // namespace
