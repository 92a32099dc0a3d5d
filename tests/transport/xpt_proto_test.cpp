// Wire form of the datagrams: byte-exact tables over the pure makers,
// writers and readers.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "xpt_api.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The port is given in host order and stored in network order, so 32100 reaches sin_port through
// htons. The ip must be dotted-quad text, since the result of inet_pton is not looked at.
sockaddr_in Addr(const char* ip, unsigned short port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, ip, &a.sin_addr);
    return a;
}

// Turns an address back into "ip:port" so that a mismatch prints readably. The family is left out
// of the text, so a test that cares about sin_family has to compare it separately.
std::string Text(const sockaddr_in& a) {
    // 16 bytes hold the longest dotted quad, 15 characters, and its terminator.
    char ip[16];
    inet_ntop(AF_INET, &a.sin_addr, ip, sizeof ip);
    return std::string(ip) + ":" + std::to_string(ntohs(a.sin_port));
}

// Runs a maker on a buffer of cap bytes and returns the bytes it claims to have written. A
// negative result becomes an empty vector, so a refusal shows up as a size or content mismatch.
// The maker must not return more than cap, as the copy trusts n.
Bytes Make(const std::function<int(char*, int)>& maker, int cap = 1500) {
    // The 'Z' filling makes a byte that the maker counts but does not write appear as 0x5A. A
    // zeroed buffer would hide it wherever zero padding is expected.
    std::vector<char> buf(static_cast<size_t>(cap), 'Z');
    int n = maker(buf.data(), cap);
    if (n < 0) return {};
    return Bytes(buf.begin(), buf.begin() + n);
}

// Shared by the login cases. In the DEV_LGN body these three bytes follow the one-byte value
// before them, which gives 2, 1, 5, 1 when that value is 2.
const unsigned char kVersion[3] = {1, 5, 1};

}  // namespace

TEST(XptProto, HeadRoundTrip) {
    st_XPT_SessionHeader h;
    XPT_Proto_Write_Header(&h, MSG_PUNCH_PKT, 0x1234);
    const auto* b = reinterpret_cast<const unsigned char*>(&h);
    // The size goes out high byte first, so 0x1234 is 12 34, behind the magic 0xF1 and the type
    // 0x41.
    EXPECT_EQ(Bytes(b, b + 4), (Bytes{0xF1, 0x41, 0x12, 0x34}));
    unsigned char type = 0;
    unsigned short size = 0;
    EXPECT_EQ(XPT_Proto_Read_Header(h, &type, &size), 0);
    EXPECT_EQ(type, MSG_PUNCH_PKT);
    EXPECT_EQ(size, 0x1234);
    // Magic is the one field changed after a successful read, so the -1 below can come from
    // nothing else.
    h.Magic = 0xF2;
    EXPECT_EQ(XPT_Proto_Read_Header(h, &type, &size), -1);
}

TEST(XptProto, AddressBlockIsByteReversed) {
    sockaddr_in a = Addr("192.168.1.10", 32100);
    st_XPT_AddrBlock b;
    // Prefilling with 0xAA proves that htonAddr writes the whole block, the eight zero bytes of
    // the tail included.
    std::memset(&b, 0xAA, sizeof b);
    htonAddr(&a, &b);
    const auto* p = reinterpret_cast<const unsigned char*>(&b);
    EXPECT_EQ(Bytes(p, p + 16), (Bytes{0x00, 0x02, 0x64, 0x7D, 0x0A, 0x01, 0xA8, 0xC0, 0, 0, 0, 0, 0, 0, 0, 0}));
    sockaddr_in back;
    // With 0x55 in every byte beforehand, the right family below must have been set by ntohAddr
    // and cannot be left over from the caller.
    std::memset(&back, 0x55, sizeof back);
    ntohAddr(&b, &back);
    EXPECT_EQ(back.sin_family, AF_INET);
    EXPECT_EQ(Text(back), "192.168.1.10:32100");
    // The family and tail bytes play no part in reading.
    std::memset(&b.Family, 0xFF, 2);
    std::memset(&b.Zero, 0xFF, 8);
    ntohAddr(&b, &back);
    EXPECT_EQ(Text(back), "192.168.1.10:32100");
}

TEST(XptProto, DidBlockKeepsSevenCharactersAndBigEndianSerial) {
    st_XPT_DIDBlock d;
    std::memset(&d, 0xAA, sizeof d);
    // The eighth letter, H, is dropped because the 8-byte prefix field keeps its last byte for a
    // terminator.
    XPT_Proto_Write_DID(&d, "ABCDEFGH", 123, "XYZ");
    const auto* p = reinterpret_cast<const unsigned char*>(&d);
    // Offsets 0 to 7 hold the prefix, 8 to 11 the serial with its high byte first (123 is 0x7B),
    // and 12 to 19 the check code. Unused text bytes must be zero, not the 0xAA filled in before.
    Bytes expected = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 0, 0, 0, 0, 0x7B, 'X', 'Y', 'Z', 0, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(p, p + 20), expected);

    // A reader never runs past a field that has no terminator.
    std::memset(d.Prefix, 'Q', 8);
    std::memset(d.CheckCode, 'R', 8);
    // Eight bytes suffice for each text: at most seven characters are taken from the field and a
    // terminator is added.
    char prefix[8], check[8];
    unsigned serial = 0;
    XPT_Proto_Read_DID(&d, prefix, &serial, check);
    EXPECT_STREQ(prefix, "QQQQQQQ");
    EXPECT_STREQ(check, "RRRRRRR");
    // The serial lies between the two overwritten text fields, so reading 123 again shows that
    // neither memset nor the reader strayed into it.
    EXPECT_EQ(serial, 123u);
}

// One table drives two checks on each maker: the right head and length when there is room, and a
// refusal when the buffer is one byte too small.
TEST(XptProto, EveryMessageHasItsTypeAndBodySize) {
    sockaddr_in a1 = Addr("10.0.0.1", 1000), a2 = Addr("10.0.0.2", 2000);
    unsigned short idx[3] = {1, 2, 3};
    char data[100] = {0};
    struct Case {
        const char* name;
        std::function<int(char*, int)> make;
        // The type does not identify a message by itself: SDEV_LGN and SDEV_LGN_ACK share 0x91
        // with bodies of 20 and 16 bytes, and their CRC forms share 0x92 with 24 and 20.
        unsigned char type;
        // Counted without the 4-byte head. A CRC form is 4 bytes longer than its plain one, for
        // example 44 against 40 for DEV_LGN; a DRW_ACK with 3 indexes has 4 + 3 * 2 = 10.
        unsigned bodySize;
    } cases[] = {
        {"HELLO", [](char* b, int c) { return XPT_Proto_Make_Hello(b, c); }, 0x00, 0},
        {"HELLO_ACK", [&](char* b, int c) { return XPT_Proto_Make_HelloAck(b, c, &a1); }, 0x01, 16},
        {"HELLO_TO", [&](char* b, int c) { return XPT_Proto_Make_HelloTo(b, c, &a1, &a2); }, 0x02, 32},
        {"HELLO_TO_ACK", [](char* b, int c) { return XPT_Proto_Make_HelloToAck(b, c); }, 0x03, 0},
        {"QUERY_DID", [](char* b, int c) { return XPT_Proto_Make_QueryDID(b, c, "ABC-1-XYZ"); }, 0x08, 64},
        {"QUERY_DID_ACK", [](char* b, int c) { return XPT_Proto_Make_QueryDIDAck(b, c, "ABC-1-XYZ"); }, 0x09, 64},
        {"DEV_LGN", [&](char* b, int c) { return XPT_Proto_Make_DevLgn(b, c, "ABC", 1, "XYZ", 2, kVersion, &a1); },
         0x10, 40},
        {"DEV_LGN_ACK", [](char* b, int c) { return XPT_Proto_Make_DevLgnAck(b, c, 0); }, 0x11, 4},
        {"DEV_LGN_CRC",
         [&](char* b, int c) { return XPT_Proto_Make_DevLgn_CRC(b, c, "ABC", 1, "XYZ", 2, kVersion, &a1, "k"); }, 0x12,
         44},
        {"DEV_LGN_ACK_CRC", [](char* b, int c) { return XPT_Proto_Make_DevLgnAck_CRC(b, c, 0, "k"); }, 0x13, 8},
        {"P2P_REQ", [&](char* b, int c) { return XPT_Proto_Make_P2PReq(b, c, "ABC", 1, "XYZ", &a1); }, 0x20, 36},
        {"P2P_REQ_ACK", [](char* b, int c) { return XPT_Proto_Make_P2PReqAck(b, c, -2); }, 0x21, 4},
        {"LAN_SEARCH", [](char* b, int c) { return XPT_Proto_Make_LanSearch(b, c); }, 0x30, 0},
        {"PUNCH_TO", [&](char* b, int c) { return XPT_Proto_Make_PunchTo(b, c, &a1); }, 0x40, 16},
        {"PUNCH_PKT", [](char* b, int c) { return XPT_Proto_Make_PunchPkt(b, c, "ABC", 1, "XYZ"); }, 0x41, 20},
        {"P2P_RDY", [](char* b, int c) { return XPT_Proto_Make_P2PRdy(b, c, "ABC", 1, "XYZ"); }, 0x42, 20},
        {"RS_LGN", [](char* b, int c) { return XPT_Proto_Make_RSLgn(b, c, "ABC", 1, "XYZ", 5, 6); }, 0x60, 28},
        {"RS_LGN_ACK", [](char* b, int c) { return XPT_Proto_Make_RSLgnAck(b, c, 0); }, 0x61, 4},
        {"LIST_REQ1", [](char* b, int c) { return XPT_Proto_Make_ListReq1(b, c, "ABC", 1, "XYZ"); }, 0x67, 20},
        {"LIST_REQ", [](char* b, int c) { return XPT_Proto_Make_ListReq(b, c); }, 0x68, 0},
        {"LIST_REQ_ACK 2",
         [&](char* b, int c) {
             // The maker takes its addresses as one contiguous array. Two of them give a body of 4
             // + 2 * 16 = 36 bytes.
             sockaddr_in two[2] = {a1, a2};
             return XPT_Proto_Make_ListReqAck(b, c, 2, two);
         },
         0x69, 36},
        {"RLY_HELLO", [](char* b, int c) { return XPT_Proto_Make_RlyHello(b, c); }, 0x70, 0},
        {"RLY_HELLO_ACK", [](char* b, int c) { return XPT_Proto_Make_RlyHelloAck(b, c); }, 0x71, 0},
        {"RLY_PORT", [](char* b, int c) { return XPT_Proto_Make_RlyPort(b, c); }, 0x72, 0},
        {"RLY_PORT_ACK", [](char* b, int c) { return XPT_Proto_Make_RlyPortAck(b, c, 1, 2); }, 0x73, 8},
        {"RLY_BYTE_COUNT", [](char* b, int c) { return XPT_Proto_Make_ByteCount(b, c, 9); }, 0x78, 4},
        {"RLY_REQ", [&](char* b, int c) { return XPT_Proto_Make_RlyReq(b, c, "ABC", 1, "XYZ", &a1, 7); }, 0x80, 40},
        {"RLY_REQ_ACK", [](char* b, int c) { return XPT_Proto_Make_RlyReqAck(b, c, 0); }, 0x81, 4},
        {"RLY_TO", [&](char* b, int c) { return XPT_Proto_Make_RlyTo(b, c, &a1, 7); }, 0x82, 20},
        {"RLY_PKT", [](char* b, int c) { return XPT_Proto_Make_RlyPkt(b, c, "ABC", 1, "XYZ", 1, 7); }, 0x83, 28},
        {"RLY_RDY", [](char* b, int c) { return XPT_Proto_Make_RlyRdy(b, c, "ABC", 1, "XYZ"); }, 0x84, 20},
        {"SDEV_RUN", [](char* b, int c) { return XPT_Proto_Make_SDevRun(b, c); }, 0x90, 0},
        {"SDEV_LGN", [](char* b, int c) { return XPT_Proto_Make_SDevLgn(b, c, "ABC", 1, "XYZ"); }, 0x91, 20},
        {"SDEV_LGN_ACK", [&](char* b, int c) { return XPT_Proto_Make_SDevLgnAck(b, c, &a1); }, 0x91, 16},
        {"SDEV_LGN_CRC", [](char* b, int c) { return XPT_Proto_Make_SDevLgn_CRC(b, c, "ABC", 1, "XYZ", "k"); }, 0x92,
         24},
        {"SDEV_LGN_ACK_CRC", [&](char* b, int c) { return XPT_Proto_Make_SDevLgnAck_CRC(b, c, &a1, "k"); }, 0x92, 20},
        {"DRW 100", [&](char* b, int c) { return XPT_Proto_Make_DRW(b, c, 1, 2, data, 100); }, 0xD0, 104},
        {"DRW_ACK 3", [&](char* b, int c) { return XPT_Proto_Make_DRWAck(b, c, 1, idx, 3); }, 0xD1, 10},
        {"ALIVE", [](char* b, int c) { return XPT_Proto_Make_Alive(b, c); }, 0xE0, 0},
        {"ALIVE_ACK", [](char* b, int c) { return XPT_Proto_Make_AliveAck(b, c); }, 0xE1, 0},
        {"CLOSE", [](char* b, int c) { return XPT_Proto_Make_Close(b, c); }, 0xF0, 0},
        {"MGM_DUMP", [](char* b, int c) { return XPT_Proto_Make_MGMDumpLoginDID(b, c); }, 0xF4, 0},
        {"MGM_DUMP_DETAIL", [](char* b, int c) { return XPT_Proto_Make_MGMDumpLoginDIDDetail(b, c); }, 0xF5, 0},
        {"MGM_DUMP_1", [](char* b, int c) { return XPT_Proto_Make_MGMDumpLoginDID1(b, c, "ABC", 1, "XYZ"); }, 0xF6, 20},
        {"MGM_LOG_CONTROL", [](char* b, int c) { return XPT_Proto_Make_MGMLogControl(b, c, 3); }, 0xF7, 4},
        {"MGM_REMOTE 10", [&](char* b, int c) { return XPT_Proto_Make_MGMRemoteManagement(b, c, 1, 2, data, 10, 0); },
         0xF8, 18},
    };
    for (const auto& c : cases) {
        Bytes d = Make(c.make);
        // This has to be an ASSERT: a refused maker yields an empty vector, and the checks below
        // index d[0] to d[3].
        ASSERT_EQ(d.size(), 4 + c.bodySize) << c.name;
        EXPECT_EQ(d[0], 0xF1) << c.name;
        EXPECT_EQ(d[1], c.type) << c.name;
        EXPECT_EQ((d[2] << 8) | d[3], static_cast<int>(c.bodySize)) << c.name;
        // One byte short of room: refused, nothing claimed.
        std::vector<char> small(4 + c.bodySize - 1);
        // For a message without a body the buffer is 3 bytes, too small even for the head. A
        // refusal is -1 here, whatever the message.
        EXPECT_EQ(c.make(small.data(), static_cast<int>(small.size())), -1) << c.name;
    }
}

TEST(XptProto, DidBodiesAreExact) {
    sockaddr_in lan = Addr("192.168.1.10", 32100);
    // The DID and address blocks are spelled out once and joined below in the order in which each
    // message carries them.
    Bytes did = {'A', 'B', 'C', 0, 0, 0, 0, 0, 0, 0, 0, 0x7B, 'X', 'Y', 'Z', 0, 0, 0, 0, 0};
    Bytes addr = {0x00, 0x02, 0x64, 0x7D, 0x0A, 0x01, 0xA8, 0xC0, 0, 0, 0, 0, 0, 0, 0, 0};

    Bytes p2p = Make([&](char* b, int c) { return XPT_Proto_Make_P2PReq(b, c, "ABC", 123, "XYZ", &lan); });
    // 36 is the 20-byte DID block followed by the 16-byte address block.
    Bytes want = {0xF1, 0x20, 0x00, 36};
    want.insert(want.end(), did.begin(), did.end());
    want.insert(want.end(), addr.begin(), addr.end());
    EXPECT_EQ(p2p, want);

    Bytes lgn = Make([&](char* b, int c) { return XPT_Proto_Make_DevLgn(b, c, "ABC", 123, "XYZ", 2, kVersion, &lan); });
    // 40 is 20 for the DID, 4 for the value 2 with the version, and 16 for the address.
    want = {0xF1, 0x10, 0x00, 40};
    want.insert(want.end(), did.begin(), did.end());
    want.insert(want.end(), {2, 1, 5, 1});
    want.insert(want.end(), addr.begin(), addr.end());
    EXPECT_EQ(lgn, want);

    Bytes pkt = Make([&](char* b, int c) { return XPT_Proto_Make_RlyPkt(b, c, "ABC", 123, "XYZ", 1, 0xA1B2C3D4); });
    // The 32-bit number is the last argument but comes first in the body, high byte first and
    // ahead of the DID. The argument 1 lands behind the DID, followed by three zero bytes.
    want = {0xF1, 0x83, 0x00, 28, 0xA1, 0xB2, 0xC3, 0xD4};
    want.insert(want.end(), did.begin(), did.end());
    want.insert(want.end(), {1, 0, 0, 0});
    EXPECT_EQ(pkt, want);

    Bytes to = Make([&](char* b, int c) { return XPT_Proto_Make_RlyTo(b, c, &lan, 0x01020304); });
    // Here the 32-bit number follows the address, unlike in RLY_PKT, where it leads the body.
    want = {0xF1, 0x82, 0x00, 20};
    want.insert(want.end(), addr.begin(), addr.end());
    want.insert(want.end(), {1, 2, 3, 4});
    EXPECT_EQ(to, want);

    Bytes port = Make([](char* b, int c) { return XPT_Proto_Make_RlyPortAck(b, c, 0xDEADBEEF, 50000); });
    // The port is high byte first in this message, 50000 being 0xC350, and not reversed as in an
    // address block. Two zero bytes fill the body up to 8.
    EXPECT_EQ(port, (Bytes{0xF1, 0x73, 0, 8, 0xDE, 0xAD, 0xBE, 0xEF, 0xC3, 0x50, 0, 0}));

    Bytes res = Make([](char* b, int c) { return XPT_Proto_Make_P2PReqAck(b, c, -2); });
    // A result is one signed byte, so -2 is 0xFE, and the three bytes after it are zero.
    EXPECT_EQ(res, (Bytes{0xF1, 0x21, 0, 4, 0xFE, 0, 0, 0}));
}

TEST(XptProto, DrwAndDrwAckHeads) {
    const char payload[] = "abc";
    Bytes drw = Make([&](char* b, int c) { return XPT_Proto_Make_DRW(b, c, 5, 0x0102, payload, 3); });
    // The body size of 7 is the 4-byte inner head (0xD1, channel 5, index 0x0102 high byte first)
    // plus 3 data bytes. The terminator of payload is not sent, because the length passed is 3.
    EXPECT_EQ(drw, (Bytes{0xF1, 0xD0, 0, 7, 0xD1, 5, 0x01, 0x02, 'a', 'b', 'c'}));
    // No data: only the head, body size 4.
    Bytes empty = Make([](char* b, int c) { return XPT_Proto_Make_DRW(b, c, 0, 9, nullptr, 0); });
    EXPECT_EQ(empty, (Bytes{0xF1, 0xD0, 0, 4, 0xD1, 0, 0, 9}));
    // The largest block that fits the 1280-byte buffer.
    std::vector<char> big(XPT_MAX_DRW_DATA, 'x');
    // Both heads take 4 bytes, so the full 1280 leaves 1280 - 8 = 1272 for data.
    EXPECT_EQ(XPT_Proto_Make_DRW(std::vector<char>(1280).data(), 1280, 0, 0, big.data(), XPT_MAX_DRW_DATA), 1280);

    Bytes ack0 = Make([](char* b, int c) { return XPT_Proto_Make_DRWAck(b, c, 2, nullptr, 0); });
    // An acknowledgement of nothing is still a valid message: it carries the inner head with a
    // count of 0, and the null index array is accepted.
    EXPECT_EQ(ack0, (Bytes{0xF1, 0xD1, 0, 4, 0xD1, 2, 0, 0}));
    unsigned short idx[2] = {0xFFFF, 0x0102};
    Bytes ack2 = Make([&](char* b, int c) { return XPT_Proto_Make_DRWAck(b, c, 7, idx, 2); });
    // The count comes before the indexes, both high byte first. 0xFFFF is an ordinary index value
    // here, not an end mark.
    EXPECT_EQ(ack2, (Bytes{0xF1, 0xD1, 0, 8, 0xD1, 7, 0, 2, 0xFF, 0xFF, 0x01, 0x02}));

    unsigned char ch = 0;
    unsigned short v = 0;
    // The readers work on the body, so the 4-byte outer head is skipped and the length passed is
    // 7, not 11.
    EXPECT_EQ(XPT_DRW_Read_Header(drw.data() + 4, 7, &ch, &v), 0);
    EXPECT_EQ(ch, 5);
    EXPECT_EQ(v, 0x0102);
    EXPECT_EQ(XPT_DRWAck_Read_Header(ack2.data() + 4, 8, &ch, &v), 0);
    EXPECT_EQ(ch, 7);
    EXPECT_EQ(v, 2);
    // This reader is given no length, so the position must be below a count that
    // XPT_DRWAck_Read_Header has accepted for the same body.
    EXPECT_EQ(XPT_DRWAck_Read_Index(ack2.data() + 4, 0), 0xFFFF);
    EXPECT_EQ(XPT_DRWAck_Read_Index(ack2.data() + 4, 1), 0x0102);

    // Bad magic, short heads, and a count that the body does not carry.
    unsigned char bad[4] = {0xD2, 0, 0, 0};
    EXPECT_EQ(XPT_DRW_Read_Header(bad, 4, &ch, &v), -1);
    EXPECT_EQ(XPT_DRWAck_Read_Header(bad, 4, &ch, &v), -1);
    EXPECT_EQ(XPT_DRW_Read_Header(drw.data() + 4, 3, &ch, &v), -2);
    // Two indexes need 4 + 2 * 2 = 8 bytes; with 7 the count of 2 no longer fits and the head as a
    // whole is refused.
    EXPECT_EQ(XPT_DRWAck_Read_Header(ack2.data() + 4, 7, &ch, &v), -2);
    // The count says 65535 while the 6 bytes have room for one index.
    unsigned char liar[6] = {0xD1, 0, 0xFF, 0xFF, 0, 0};
    EXPECT_EQ(XPT_DRWAck_Read_Header(liar, 6, &ch, &v), -2);
}

TEST(XptProto, ListReqAckLimit) {
    std::vector<sockaddr_in> addrs(80, Addr("10.1.2.3", 32100));
    std::vector<char> buf(2000);
    // 79 addresses take 4 + 4 + 79 * 16 = 1272 bytes.
    EXPECT_EQ(XPT_Proto_Make_ListReqAck(buf.data(), 2000, 79, addrs.data()), 1272);
    EXPECT_EQ(static_cast<unsigned char>(buf[4]), 79);
    // 80 addresses would need 1288 bytes and the buffer has 2000, so -2 reports the limit on the
    // number of addresses and not a lack of room.
    EXPECT_EQ(XPT_Proto_Make_ListReqAck(buf.data(), 2000, 80, addrs.data()), -2);

    signed char count = 0;
    std::vector<sockaddr_in> out(100);
    // The body is the 1272 bytes without the outer head. The return value is the number of
    // addresses stored in out, while count receives the number written in the message; the two may
    // differ.
    EXPECT_EQ(XPT_Proto_Read_ListReqAck(buf.data() + 4, 1268, &count, out.data(), 100), 79);
    EXPECT_EQ(count, 79);
    EXPECT_EQ(Text(out[78]), "10.1.2.3:32100");
    // A count larger than the addresses present reads only those present;
    // the caller's room bounds it too; a count taken signed below 0 lists none.
    EXPECT_EQ(XPT_Proto_Read_ListReqAck(buf.data() + 4, 4 + 16 * 3 + 5, &count, out.data(), 100), 3);
    // With room for 10 the reader stores the first 10 and returns that number, rather than
    // treating the longer list as an error.
    EXPECT_EQ(XPT_Proto_Read_ListReqAck(buf.data() + 4, 1268, &count, out.data(), 10), 10);
    // 0x90 is 144 unsigned and 144 - 256 = -112 as a signed char. The one address that follows is
    // not read, although it is present.
    unsigned char neg[4 + 16] = {0x90};
    EXPECT_EQ(XPT_Proto_Read_ListReqAck(neg, sizeof neg, &count, out.data(), 100), 0);
    EXPECT_EQ(count, -112);
    // Three bytes are less than the 4 that precede the addresses, which is an error and not an
    // empty list.
    EXPECT_EQ(XPT_Proto_Read_ListReqAck(neg, 3, &count, out.data(), 100), -2);
}

TEST(XptProto, RemoteManagementFragments) {
    std::vector<char> data(3000);
    // The pattern repeats every 256 bytes and 1268 is not a multiple of that, so fragment 1 starts
    // with the value 244. A fragment cut from the wrong block would not match.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i);
    struct Case {
        int len;
        // A fragment carries at most 1280 - 12 = 1268 data bytes. Zero bytes still make one empty
        // fragment, and 2537 splits into 1268, 1268 and 1.
        std::vector<int> fragLens;
    } cases[] = {{0, {0}}, {1268, {1268}}, {1269, {1268, 1}}, {2536, {1268, 1268}}, {2537, {1268, 1268, 1}}};
    for (const auto& c : cases) {
        int count = XPT_Proto_MGMFragmentCount(c.len);
        ASSERT_EQ(count, static_cast<int>(c.fragLens.size())) << c.len;
        for (int k = 0; k < count; ++k) {
            std::vector<char> buf(1280);
            const int fragLen = c.fragLens[static_cast<size_t>(k)];
            // The caller passes the whole data and its total length for each fragment; the maker
            // finds the slice itself from the number k.
            int n = XPT_Proto_Make_MGMRemoteManagement(buf.data(), 1280, 0x11, 0x22, data.data(), c.len, k);
            ASSERT_EQ(n, fragLen + 12) << c.len << " fragment " << k;
            const auto* b = reinterpret_cast<const unsigned char*>(buf.data());
            EXPECT_EQ(b[1], 0xF8);
            // The outer size covers the 8-byte inner head and the data, so a full fragment says
            // 1276.
            EXPECT_EQ((b[2] << 8) | b[3], fragLen + 8);
            // 0xF1, second code, first code, 0, fragment, count, length.
            EXPECT_EQ(Bytes(b + 4, b + 12),
                      (Bytes{0xF1, 0x22, 0x11, 0, static_cast<unsigned char>(k), static_cast<unsigned char>(count),
                             static_cast<unsigned char>(fragLen >> 8), static_cast<unsigned char>(fragLen)}));
            if (fragLen > 0) {
                EXPECT_EQ(std::memcmp(b + 12, data.data() + 1268 * k, static_cast<size_t>(fragLen)), 0);
            }
            unsigned char c1, c2, no, cnt;
            unsigned short fl;
            // The second code comes first on the wire, yet the reader hands the codes back in the
            // maker's argument order, so c1 is 0x11 again.
            EXPECT_EQ(XPT_Proto_Read_MGMRemoteManagement(b + 4, n - 4, &c1, &c2, &no, &cnt, &fl), 0);
            EXPECT_EQ(c1, 0x11);
            EXPECT_EQ(c2, 0x22);
            EXPECT_EQ(fl, fragLen);
            if (fl > 0) {
                // One byte less than the inner length announces is refused, so a cut fragment is
                // not taken for a shorter one.
                EXPECT_EQ(XPT_Proto_Read_MGMRemoteManagement(b + 4, n - 5, &c1, &c2, &no, &cnt, &fl), -2);
            }
        }
        std::vector<char> buf(1280);
        // Fragment numbers run from 0 to count - 1; asking for number count gives -1.
        EXPECT_EQ(XPT_Proto_Make_MGMRemoteManagement(buf.data(), 1280, 1, 2, data.data(), c.len, count), -1);
    }
}

TEST(XptProto, ParseChecksMagicSizeAndCapacity) {
    struct Case {
        const char* name;
        Bytes dgram;
        unsigned short cap;
        int result;
        // Tells whether type and size are expected to be written. They are once the magic byte
        // matches, even if the length check then fails.
        bool headSet;
    } cases[] = {
        {"ok", {0xF1, 0x41, 0, 2, 'a', 'b'}, 64, 0, true},
        {"empty", {}, 64, -1, false},
        {"wrong magic", {0xF2, 0x00, 0, 0}, 64, -3, false},
        {"runt of 1", {0xF1}, 64, -4, true},
        {"runt of 3", {0xF1, 0x00, 0x00}, 64, -4, true},
        {"runt not F1", {0x00}, 64, -3, false},
        {"size says more", {0xF1, 0x41, 0, 5, 'a', 'b'}, 64, -4, true},
        {"size says less", {0xF1, 0x41, 0, 1, 'a', 'b'}, 64, -4, true},
    };
    for (const auto& c : cases) {
        char body[64];
        std::memset(body, '#', sizeof body);
        // 0xEE and 0xEEEE are marks that show whether Parse touched the caller's variables.
        unsigned char type = 0xEE;
        unsigned short size = 0xEEEE;
        // The magic is checked before the length: a lone 0x00 gives -3, a lone 0xF1 gives -4. Any
        // disagreement between the stated size and the bytes that arrived is -4, in both
        // directions.
        int r = XPT_Proto_Parse(reinterpret_cast<const char*>(c.dgram.data()), static_cast<int>(c.dgram.size()), &type,
                                &size, body, c.cap);
        EXPECT_EQ(r, c.result) << c.name;
        if (c.headSet) {
            // A datagram of one byte has no type byte, and the type is then reported as 0.
            EXPECT_EQ(type, c.dgram[0] == 0xF1 && c.dgram.size() > 1 ? c.dgram[1] : 0) << c.name;
        } else {
            EXPECT_EQ(type, 0xEE) << c.name;
        }
        if (r != 0) {
            EXPECT_EQ(body[0], '#') << c.name;  // nothing copied
        }
    }

    // 20 said, 30 arrived: -4 and nothing copied.
    std::vector<char> d(34, 'x');
    d[0] = static_cast<char>(0xF1);
    d[1] = 0x41;
    d[2] = 0;
    d[3] = 20;
    char body[64];
    std::memset(body, '#', sizeof body);
    // Null is accepted for type and size when the caller does not need them.
    EXPECT_EQ(XPT_Proto_Parse(d.data(), 34, nullptr, nullptr, body, 64), -4);
    EXPECT_EQ(body[0], '#');

    // A 100-byte body with room for 64: the first 64 copied, type and size set.
    std::vector<char> big(104);
    big[0] = static_cast<char>(0xF1);
    big[1] = static_cast<char>(0xD0);
    big[2] = 0;
    big[3] = 100;
    for (size_t i = 0; i < 100; ++i) big[4 + i] = static_cast<char>(i);
    char room[65];
    // The byte behind the 64 offered catches a copy that runs one too far.
    room[64] = '#';
    unsigned char type = 0;
    unsigned short size = 0;
    // Unlike the other errors here, -5 comes with usable output: size keeps the full 100, which
    // tells the caller how much was cut off.
    EXPECT_EQ(XPT_Proto_Parse(big.data(), 104, &type, &size, room, 64), -5);
    EXPECT_EQ(type, 0xD0);
    EXPECT_EQ(size, 100);
    // Body byte i has the value i, so 63 in the last place shows that the copy started at the body
    // and filled the room.
    EXPECT_EQ(room[63], 63);
    EXPECT_EQ(room[64], '#');
}

// Each message is made in the shared buffer, read back, then read again with one byte missing,
// which must give -2.
TEST(XptProto, ReadersRoundTripAndRefuseShortBodies) {
    sockaddr_in a = Addr("172.16.5.4", 40001), b2 = Addr("10.9.8.7", 1);
    std::vector<char> buf(1500);
    char prefix[8], check[8];
    unsigned serial = 0, u1 = 0, u2 = 0;
    sockaddr_in out{}, out2{};

    // Stays valid for the whole test because buf is not resized; each maker overwrites the message
    // before it.
    const char* bodyp = buf.data() + 4;

    int n = XPT_Proto_Make_DevLgn(buf.data(), 1500, "ZEKT", 123456, "ABCDE", 3, kVersion, &a);
    unsigned char nat = 0, ver[3] = {0};
    ASSERT_EQ(XPT_Proto_Read_DevLgn(bodyp, n - 4, prefix, &serial, check, &nat, ver, &out), 0);
    EXPECT_STREQ(prefix, "ZEKT");
    EXPECT_EQ(serial, 123456u);
    EXPECT_STREQ(check, "ABCDE");
    EXPECT_EQ(nat, 3);
    EXPECT_EQ(ver[2], 1);
    EXPECT_EQ(Text(out), "172.16.5.4:40001");
    // n counts the outer head, so n - 4 is the exact body of 40 bytes and n - 5 is one byte short.
    EXPECT_EQ(XPT_Proto_Read_DevLgn(bodyp, n - 5, prefix, &serial, check, &nat, ver, &out), -2);

    n = XPT_Proto_Make_P2PReq(buf.data(), 1500, "ZEKT", 9, "AB", &a);
    ASSERT_EQ(XPT_Proto_Read_P2PReq(bodyp, n - 4, prefix, &serial, check, &out), 0);
    EXPECT_EQ(serial, 9u);
    EXPECT_EQ(XPT_Proto_Read_P2PReq(bodyp, n - 5, prefix, &serial, check, &out), -2);

    using DidMaker = int (*)(char*, int, const char*, unsigned, const char*);
    using DidReader = int (*)(const void*, int, char*, unsigned*, char*);
    // These six messages carry a bare DID block, so their makers and readers share one signature
    // and can go through the same loop.
    struct DidCase {
        DidMaker make;
        DidReader read;
    } dids[] = {{XPT_Proto_Make_PunchPkt, XPT_Proto_Read_PunchPkt},
                {XPT_Proto_Make_P2PRdy, XPT_Proto_Read_P2PRdy},
                {XPT_Proto_Make_ListReq1, XPT_Proto_Read_ListReq1},
                {XPT_Proto_Make_RlyRdy, XPT_Proto_Read_RlyRdy},
                {XPT_Proto_Make_SDevLgn, XPT_Proto_Read_SDevLgn},
                {XPT_Proto_Make_MGMDumpLoginDID1, XPT_Proto_Read_MGMDumpLoginDID1}};
    for (const auto& c : dids) {
        n = c.make(buf.data(), 1500, "PFX", 4242, "CHK");
        ASSERT_EQ(n, 24);
        ASSERT_EQ(c.read(bodyp, 20, prefix, &serial, check), 0);
        EXPECT_STREQ(prefix, "PFX");
        EXPECT_EQ(serial, 4242u);
        EXPECT_STREQ(check, "CHK");
        EXPECT_EQ(c.read(bodyp, 19, prefix, &serial, check), -2);
        // A null body is refused even with the right length, in the same way as a short one.
        EXPECT_EQ(c.read(nullptr, 20, prefix, &serial, check), -2);
    }

    n = XPT_Proto_Make_RSLgn(buf.data(), 1500, "P", 1, "C", 0x01020304, 0xFFFFFFFF);
    ASSERT_EQ(XPT_Proto_Read_RSLgn(bodyp, 28, prefix, &serial, check, &u1, &u2), 0);
    EXPECT_EQ(u1, 0x01020304u);
    // All bits set shows that the value comes back as a full unsigned 32-bit number.
    EXPECT_EQ(u2, 0xFFFFFFFFu);
    EXPECT_EQ(XPT_Proto_Read_RSLgn(bodyp, 27, prefix, &serial, check, &u1, &u2), -2);

    unsigned short port = 0;
    n = XPT_Proto_Make_RlyPortAck(buf.data(), 1500, 0xCAFEBABE, 61000);
    ASSERT_EQ(XPT_Proto_Read_RlyPortAck(bodyp, 8, &u1, &port), 0);
    EXPECT_EQ(u1, 0xCAFEBABEu);
    EXPECT_EQ(port, 61000);
    EXPECT_EQ(XPT_Proto_Read_RlyPortAck(bodyp, 7, &u1, &port), -2);

    n = XPT_Proto_Make_RlyReq(buf.data(), 1500, "P", 2, "C", &a, 77);
    ASSERT_EQ(XPT_Proto_Read_RlyReq(bodyp, 40, prefix, &serial, check, &out, &u1), 0);
    EXPECT_EQ(Text(out), "172.16.5.4:40001");
    EXPECT_EQ(u1, 77u);
    EXPECT_EQ(XPT_Proto_Read_RlyReq(bodyp, 39, prefix, &serial, check, &out, &u1), -2);

    n = XPT_Proto_Make_RlyTo(buf.data(), 1500, &a, 78);
    ASSERT_EQ(XPT_Proto_Read_RlyTo(bodyp, 20, &out, &u1), 0);
    EXPECT_EQ(u1, 78u);
    EXPECT_EQ(XPT_Proto_Read_RlyTo(bodyp, 19, &out, &u1), -2);

    unsigned char role = 0;
    n = XPT_Proto_Make_RlyPkt(buf.data(), 1500, "P", 3, "C", 1, 79);
    ASSERT_EQ(XPT_Proto_Read_RlyPkt(bodyp, 28, prefix, &serial, check, &role, &u1), 0);
    EXPECT_EQ(role, 1);
    EXPECT_EQ(u1, 79u);
    EXPECT_EQ(serial, 3u);
    EXPECT_EQ(XPT_Proto_Read_RlyPkt(bodyp, 27, prefix, &serial, check, &role, &u1), -2);

    n = XPT_Proto_Make_HelloAck(buf.data(), 1500, &a);
    // HELLO_ACK has no reader of its own here: its body is a single address block, which the
    // general address reader takes.
    ASSERT_EQ(XPT_Proto_Read_Addr(bodyp, 16, &out), 0);
    EXPECT_EQ(Text(out), "172.16.5.4:40001");
    EXPECT_EQ(XPT_Proto_Read_Addr(bodyp, 15, &out), -2);

    n = XPT_Proto_Make_HelloTo(buf.data(), 1500, &a, &b2);
    ASSERT_EQ(XPT_Proto_Read_HelloTo(bodyp, 32, &out, &out2), 0);
    EXPECT_EQ(Text(out2), "10.9.8.7:1");
    EXPECT_EQ(XPT_Proto_Read_HelloTo(bodyp, 31, &out, &out2), -2);

    signed char result = 0;
    n = XPT_Proto_Make_RlyReqAck(buf.data(), 1500, -3);
    ASSERT_EQ(XPT_Proto_Read_Result(bodyp, 4, &result), 0);
    // Result bodies hold a signed byte, so -3 must come back negative and not as 253.
    EXPECT_EQ(result, -3);
    EXPECT_EQ(XPT_Proto_Read_Result(bodyp, 0, &result), -2);

    n = XPT_Proto_Make_ByteCount(buf.data(), 1500, 123456789);
    ASSERT_EQ(XPT_Proto_Read_ByteCount(bodyp, 4, &u1), 0);
    EXPECT_EQ(u1, 123456789u);
    EXPECT_EQ(XPT_Proto_Read_ByteCount(bodyp, 3, &u1), -2);

    char text[80];
    n = XPT_Proto_Make_QueryDIDAck(buf.data(), 1500, "ZEKT-123456-ABCDE");
    ASSERT_EQ(XPT_Proto_Read_QueryDID(bodyp, 64, text, sizeof text), 0);
    EXPECT_STREQ(text, "ZEKT-123456-ABCDE");
    EXPECT_EQ(XPT_Proto_Read_QueryDID(bodyp, 63, text, sizeof text), -2);
    // A full 64-byte text without terminator is cut to the caller's room.
    std::string full(64, 'Q');
    n = XPT_Proto_Make_QueryDID(buf.data(), 1500, full.c_str());
    ASSERT_EQ(XPT_Proto_Read_QueryDID(bodyp, 64, text, sizeof text), 0);
    // The 64 characters fill the field, so the reader has to add the terminator itself; text has
    // 80 bytes and room for the 65 needed.
    EXPECT_EQ(std::string(text), full);
    ASSERT_EQ(XPT_Proto_Read_QueryDID(bodyp, 64, text, 10), 0);
    // Room for 10 gives nine characters and the terminator, and the cut still counts as success.
    EXPECT_STREQ(text, "QQQQQQQQQ");
}

TEST(XptProto, EncipheredLoginsDecipherToThePlainBodies) {
    sockaddr_in lan = Addr("192.168.1.10", 32100);
    std::vector<char> buf(256), plain(256);
    int n = XPT_Proto_Make_DevLgn_CRC(buf.data(), 256, "ZEKT", 5, "AB", 2, kVersion, &lan, "key-1");
    int p = XPT_Proto_Make_DevLgn(plain.data(), 256, "ZEKT", 5, "AB", 2, kVersion, &lan);
    // 4 bytes of outer head, the 40-byte plain body and 4 more from the enciphering make 48.
    ASSERT_EQ(n, 48);
    unsigned char out[40];
    // Deciphering starts behind the outer head and returns the plain length, 44 - 4 = 40.
    ASSERT_EQ(XPT_CRCDec(reinterpret_cast<unsigned char*>(buf.data() + 4), 44, out, 40, "key-1"), 40);
    EXPECT_EQ(std::memcmp(out, plain.data() + 4, static_cast<size_t>(p - 4)), 0);
    // The same bytes under another key give -1, so a key mismatch is reported instead of yielding
    // a garbled body.
    EXPECT_EQ(XPT_CRCDec(reinterpret_cast<unsigned char*>(buf.data() + 4), 44, out, 40, "key-2"), -1);

    n = XPT_Proto_Make_SDevLgnAck_CRC(buf.data(), 256, &lan, "key-1");
    ASSERT_EQ(n, 24);
    unsigned char addr[16];
    ASSERT_EQ(XPT_CRCDec(reinterpret_cast<unsigned char*>(buf.data() + 4), 20, addr, 16, "key-1"), 16);
    sockaddr_in back{};
    // Once deciphered, the 16 bytes are an ordinary address block for the plain reader.
    ASSERT_EQ(XPT_Proto_Read_Addr(addr, 16, &back), 0);
    EXPECT_EQ(Text(back), "192.168.1.10:32100");

    n = XPT_Proto_Make_DevLgnAck_CRC(buf.data(), 256, -2, "key-1");
    ASSERT_EQ(n, 12);
    unsigned char res[4];
    ASSERT_EQ(XPT_CRCDec(reinterpret_cast<unsigned char*>(buf.data() + 4), 8, res, 4, "key-1"), 4);
    // The cast matters: res[0] is unsigned and would compare as 254.
    EXPECT_EQ(static_cast<signed char>(res[0]), -2);
}
