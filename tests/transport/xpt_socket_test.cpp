// Socket layer over real loopback UDP sockets (127.0.0.1 only; ephemeral
// ports, so parallel runs never clash).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "xpt_internal.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A loopback UDP socket that knows its own address, so one instance can send to another. It owns
// fd and closes it at the end of its scope; a copy would close the same descriptor a second time,
// so pass it by reference.
struct Udp {
    int fd = -1;
    sockaddr_in addr{};
    Udp() {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still 0 here, which lets the kernel pick a free one; getsockname then writes
        // the chosen port back into addr.
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    }
    ~Udp() { close(fd); }
    // Calls sendto directly instead of the library's senders, so that a test can also send empty,
    // mislabelled or oversized datagrams.
    void SendRaw(const Udp& to, const Bytes& b) const {
        ASSERT_EQ(sendto(fd, b.data(), b.size(), 0, reinterpret_cast<const sockaddr*>(&to.addr), sizeof to.addr),
                  static_cast<ssize_t>(b.size()));
    }
    // The next raw datagram, or empty after a bounded wait.
    Bytes Next(unsigned timeoutMs = 1000) const {
        // More than the largest UDP payload over IPv4, 65507 bytes, so nothing is cut off.
        std::vector<char> buf(70000);
        sockaddr_in from{};
        int n = over_time_receive(fd, buf.data(), static_cast<int>(buf.size()), &from, timeoutMs);
        // A time-out, an error and a datagram without bytes all come back as an empty vector.
        if (n <= 0) return {};
        return Bytes(buf.begin(), buf.begin() + n);
    }
};

// Builds the four header bytes and the body: 0xF1, the type, then the body size with the high byte
// first. A body of 1436 bytes gives 0x05 and 0x9C, as 5 * 256 + 156 = 1436.
Bytes Datagram(unsigned char type, const Bytes& body) {
    // Sized once: GCC 12 at -O2 with the thread checker sees a growing insert as out of bounds.
    Bytes d(4 + body.size());
    d[0] = 0xF1;
    d[1] = type;
    d[2] = static_cast<unsigned char>(body.size() >> 8);
    d[3] = static_cast<unsigned char>(body.size());
    std::copy(body.begin(), body.end(), d.begin() + 4);
    return d;
}

}  // namespace

// Goes through the result codes one by one on a single socket pair. Each datagram is received
// before the next is sent, so a new case must also consume what it sends, or the following one
// reads the wrong datagram.
TEST(XptSocket, RecvAllResults) {
    Udp rx, tx;
    sockaddr_in from{};
    unsigned char type = 0;
    unsigned short size = 0;
    char body[64];

    EXPECT_EQ(XPT_Proto_Recv_ALL(rx.fd, &from, 30, &type, &size, body, sizeof body), -1);  // time-out

    tx.SendRaw(rx, {});
    EXPECT_EQ(XPT_Proto_Recv_ALL(rx.fd, &from, 1000, &type, &size, body, sizeof body), -1);  // empty

    // The first byte is not 0xF1, which has a code of its own, apart from a wrong size.
    tx.SendRaw(rx, {0xF2, 0x00, 0x00, 0x00});
    EXPECT_EQ(XPT_Proto_Recv_ALL(rx.fd, &from, 1000, &type, &size, body, sizeof body), -3);

    // 30 body bytes arrive but the size field says 20. The call returns -4 and still reports the
    // 20 from the header, while the '#' shows that the body buffer was left alone.
    Bytes liar = Datagram(0x41, Bytes(30, 'x'));
    liar[3] = 20;
    std::memset(body, '#', sizeof body);
    tx.SendRaw(rx, liar);
    EXPECT_EQ(XPT_Proto_Recv_ALL(rx.fd, &from, 1000, &type, &size, body, sizeof body), -4);
    EXPECT_EQ(size, 20);
    EXPECT_EQ(body[0], '#');

    // The datagram is valid but larger than the room of 64. The call returns -5, reports the full
    // size of 100 and fills the buffer with what fits: body[63] is 63, the last byte copied.
    Bytes big(100);
    for (size_t i = 0; i < 100; ++i) big[i] = static_cast<unsigned char>(i);
    tx.SendRaw(rx, Datagram(0xD0, big));
    EXPECT_EQ(XPT_Proto_Recv_ALL(rx.fd, &from, 1000, &type, &size, body, 64), -5);
    EXPECT_EQ(type, 0xD0);
    EXPECT_EQ(size, 100);
    EXPECT_EQ(body[63], 63);

    tx.SendRaw(rx, Datagram(0x42, {'o', 'k'}));
    // Earlier calls already stored this sender, so from is cleared to show that this call fills it
    // in.
    std::memset(&from, 0, sizeof from);
    EXPECT_EQ(XPT_Proto_Recv_ALL(rx.fd, &from, 1000, &type, &size, body, sizeof body), 0);
    EXPECT_EQ(type, 0x42);
    EXPECT_EQ(size, 2);
    EXPECT_EQ(std::string(body, 2), "ok");
    EXPECT_EQ(from.sin_port, tx.addr.sin_port);
    EXPECT_EQ(from.sin_addr.s_addr, htonl(INADDR_LOOPBACK));

    // Larger than any datagram accepted, even with a matching size field.
    tx.SendRaw(rx, Datagram(0xD0, Bytes(2000, 'y')));
    EXPECT_EQ(XPT_Proto_Recv_ALL(rx.fd, &from, 1000, &type, &size, body, sizeof body), -4);
    // The largest accepted: 1436 body bytes.
    std::vector<char> room(1436);
    // With the four header bytes this makes a datagram of 1440 bytes.
    tx.SendRaw(rx, Datagram(0xD0, Bytes(1436, 'z')));
    EXPECT_EQ(XPT_Proto_Recv_ALL(rx.fd, &from, 1000, &type, &size, room.data(), 1436), 0);
    EXPECT_EQ(room[1435], 'z');

    EXPECT_EQ(XPT_Proto_Recv_ALL(-1, &from, 10, &type, &size, body, sizeof body), -2);
}

// select works only on descriptors below FD_SETSIZE, commonly 1024, so a receive built on it
// cannot wait on descriptor 2000. A process with many open files gets such numbers, and both the
// receive and the time-out have to work there.
TEST(XptSocket, ReceiveWorksOnDescriptorsAboveSelectLimit) {
    rlimit rl{};
    getrlimit(RLIMIT_NOFILE, &rl);
    if (rl.rlim_max < 2100) GTEST_SKIP() << "descriptor limit too low";
    // The soft limit may be raised up to the hard limit without special rights. It applies to the
    // whole process and is left raised after the test.
    if (rl.rlim_cur < 2100) {
        rl.rlim_cur = 2100;
        setrlimit(RLIMIT_NOFILE, &rl);
    }
    Udp rx, tx;
    // Makes 2000 a second descriptor for the socket of rx, so a datagram sent to the port of rx
    // can be read through it. Each of the two has to be closed.
    int high = dup2(rx.fd, 2000);
    ASSERT_EQ(high, 2000);
    tx.SendRaw(rx, Datagram(MSG_ALIVE, {}));
    unsigned char type = 0xFF;
    unsigned short size = 1;
    char body[16];
    EXPECT_EQ(XPT_Proto_Recv_ALL(high, nullptr, 1000, &type, &size, body, sizeof body), 0);
    EXPECT_EQ(type, MSG_ALIVE);
    EXPECT_EQ(XPT_Proto_Recv_ALL(high, nullptr, 20, &type, &size, body, sizeof body), -1);
    close(high);
}

TEST(XptSocket, OverTimeReceiveZeroesAndCuts) {
    Udp rx, tx;
    char buf[8];
    // Filled with 'Q' so that a zero behind the three received bytes can come only from the call.
    std::memset(buf, 'Q', sizeof buf);
    tx.SendRaw(rx, {1, 2, 3});
    sockaddr_in from{};
    EXPECT_EQ(over_time_receive(rx.fd, buf, sizeof buf, &from, 1000), 3);
    EXPECT_EQ(buf[3], 0);  // zeroed before the receive
    // 20 bytes meet a buffer of 8: the call returns 8 and the other 12 are lost, as UDP drops what
    // does not fit. The next call therefore times out with 0 instead of reading the rest.
    tx.SendRaw(rx, Bytes(20, 9));
    EXPECT_EQ(over_time_receive(rx.fd, buf, sizeof buf, &from, 1000), 8);
    EXPECT_EQ(over_time_receive(rx.fd, buf, sizeof buf, &from, 10), 0);
    EXPECT_LT(over_time_receive(-1, buf, sizeof buf, &from, 10), 0);
}

TEST(XptSocket, SendRefusesTheEmptyAddressAndPort) {
    Udp s;
    char d[4] = {0};
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(32100);
    EXPECT_EQ(SendMessage(d, 4, s.fd, &to), -1);  // 0.0.0.0
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = 0;
    EXPECT_EQ(SendMessage(d, 4, s.fd, &to), -1);
    EXPECT_EQ(SendMessage(d, 4, s.fd, nullptr), -1);
    // The socket sends to itself, so no second one is needed.
    EXPECT_EQ(SendMessage(d, 4, s.fd, &s.addr), 4);
    sockaddr_in zero{};
    EXPECT_LT(XPT_Proto_Send_Hello(s.fd, &zero), 0);
}

TEST(XptSocket, ListenPort) {
    // Holds its port without SO_REUSEADDR. The listener sets that option, but both sockets would
    // need it to share a port, so its bind fails and the result is -3.
    Udp taken;  // bound without address reuse
    int r = setup_listen_port(ntohs(taken.addr.sin_port));
    EXPECT_EQ(r, -3);
    int a = setup_listen_port(0);
    ASSERT_GE(a, 0);
    int on = 0;
    socklen_t len = sizeof on;
    getsockopt(a, SOL_SOCKET, SO_BROADCAST, &on, &len);
    EXPECT_EQ(on, 1);
    getsockopt(a, SOL_SOCKET, SO_REUSEADDR, &on, &len);
    EXPECT_EQ(on, 1);
    sockaddr_in bound{};
    // getsockopt has written the size of an int into len, so it must be set to the size of the
    // address before getsockname reads it.
    len = sizeof bound;
    getsockname(a, reinterpret_cast<sockaddr*>(&bound), &len);
    // A second listener on the same port shares it (address reuse).
    int b = setup_listen_port(ntohs(bound.sin_port));
    EXPECT_GE(b, 0);
    close(a);
    // EXPECT_GE does not end the test, so b may still be an error code here.
    if (b >= 0) close(b);
}

// Ties each sender to its maker: called with the same arguments, the sender must return the
// maker's length and put exactly those bytes on the wire. A new message type needs one more row,
// whose two lambdas have to take the same values; they capture the locals by reference and run
// inside this test.
TEST(XptSocket, SendersPutTheMakersBytesOnTheWire) {
    Udp rx, tx;
    const sockaddr_in* d = &rx.addr;
    int s = tx.fd;
    sockaddr_in a1{}, a2{};
    a1.sin_family = a2.sin_family = AF_INET;
    a1.sin_port = htons(1234);
    a2.sin_port = htons(5678);
    a1.sin_addr.s_addr = htonl(0x0A000001);
    a2.sin_addr.s_addr = htonl(0x0A000002);
    const unsigned char ver[3] = {1, 5, 1};
    std::vector<char> data(1024);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 3);
    // Includes 65535 followed by 0, the point where a 16-bit index wraps.
    unsigned short idx[4] = {10, 11, 65535, 0};
    sockaddr_in list[3] = {a1, a2, a1};

    struct Case {
        const char* name;
        std::function<int()> send;
        std::function<int(char*, int)> make;
    } cases[] = {
        {"Hello", [&] { return XPT_Proto_Send_Hello(s, d); },
         [&](char* b, int c) { return XPT_Proto_Make_Hello(b, c); }},
        {"HelloAck", [&] { return XPT_Proto_Send_HelloAck(s, d, &a1); },
         [&](char* b, int c) { return XPT_Proto_Make_HelloAck(b, c, &a1); }},
        {"HelloTo", [&] { return XPT_Proto_Send_HelloTo(s, d, &a1, &a2); },
         [&](char* b, int c) { return XPT_Proto_Make_HelloTo(b, c, &a1, &a2); }},
        {"HelloToAck", [&] { return XPT_Proto_Send_HelloToAck(s, d); },
         [&](char* b, int c) { return XPT_Proto_Make_HelloToAck(b, c); }},
        {"QueryDID", [&] { return XPT_Proto_Send_QueryDID(s, d, "ABC-1-XYZ"); },
         [&](char* b, int c) { return XPT_Proto_Make_QueryDID(b, c, "ABC-1-XYZ"); }},
        {"QueryDIDAck", [&] { return XPT_Proto_Send_QueryDIDAck(s, d, "ABC-1-XYZ"); },
         [&](char* b, int c) { return XPT_Proto_Make_QueryDIDAck(b, c, "ABC-1-XYZ"); }},
        {"DevLgn", [&] { return XPT_Proto_Send_DevLgn(s, d, "ABC", 1, "XYZ", 2, ver, &a1); },
         [&](char* b, int c) { return XPT_Proto_Make_DevLgn(b, c, "ABC", 1, "XYZ", 2, ver, &a1); }},
        {"DevLgn_CRC", [&] { return XPT_Proto_Send_DevLgn_CRC(s, d, "ABC", 1, "XYZ", 2, ver, &a1, "k"); },
         [&](char* b, int c) { return XPT_Proto_Make_DevLgn_CRC(b, c, "ABC", 1, "XYZ", 2, ver, &a1, "k"); }},
        {"DevLgnAck", [&] { return XPT_Proto_Send_DevLgnAck(s, d, -1); },
         [&](char* b, int c) { return XPT_Proto_Make_DevLgnAck(b, c, -1); }},
        {"DevLgnAck_CRC", [&] { return XPT_Proto_Send_DevLgnAck_CRC(s, d, 0, "k"); },
         [&](char* b, int c) { return XPT_Proto_Make_DevLgnAck_CRC(b, c, 0, "k"); }},
        {"P2PReq", [&] { return XPT_Proto_Send_P2PReq(s, d, "ABC", 1, "XYZ", &a1); },
         [&](char* b, int c) { return XPT_Proto_Make_P2PReq(b, c, "ABC", 1, "XYZ", &a1); }},
        {"P2PReqAck", [&] { return XPT_Proto_Send_P2PReqAck(s, d, -2); },
         [&](char* b, int c) { return XPT_Proto_Make_P2PReqAck(b, c, -2); }},
        {"PunchTo", [&] { return XPT_Proto_Send_PunchTo(s, d, &a2); },
         [&](char* b, int c) { return XPT_Proto_Make_PunchTo(b, c, &a2); }},
        {"PunchPkt", [&] { return XPT_Proto_Send_PunchPkt(s, d, "ABC", 1, "XYZ"); },
         [&](char* b, int c) { return XPT_Proto_Make_PunchPkt(b, c, "ABC", 1, "XYZ"); }},
        {"P2PRdy", [&] { return XPT_Proto_Send_P2PRdy(s, d, "ABC", 1, "XYZ"); },
         [&](char* b, int c) { return XPT_Proto_Make_P2PRdy(b, c, "ABC", 1, "XYZ"); }},
        {"RSLgn", [&] { return XPT_Proto_Send_RSLgn(s, d, "ABC", 1, "XYZ", 3, 4); },
         [&](char* b, int c) { return XPT_Proto_Make_RSLgn(b, c, "ABC", 1, "XYZ", 3, 4); }},
        {"RSLgnAck", [&] { return XPT_Proto_Send_RSLgnAck(s, d, 0); },
         [&](char* b, int c) { return XPT_Proto_Make_RSLgnAck(b, c, 0); }},
        {"ListReq1", [&] { return XPT_Proto_Send_ListReq1(s, d, "ABC", 1, "XYZ"); },
         [&](char* b, int c) { return XPT_Proto_Make_ListReq1(b, c, "ABC", 1, "XYZ"); }},
        {"ListReq", [&] { return XPT_Proto_Send_ListReq(s, d); },
         [&](char* b, int c) { return XPT_Proto_Make_ListReq(b, c); }},
        {"ListReqAck", [&] { return XPT_Proto_Send_ListReqAck(s, d, 3, list); },
         [&](char* b, int c) { return XPT_Proto_Make_ListReqAck(b, c, 3, list); }},
        {"RlyHello", [&] { return XPT_Proto_Send_RlyHello(s, d); },
         [&](char* b, int c) { return XPT_Proto_Make_RlyHello(b, c); }},
        {"RlyHelloAck", [&] { return XPT_Proto_Send_RlyHelloAck(s, d); },
         [&](char* b, int c) { return XPT_Proto_Make_RlyHelloAck(b, c); }},
        {"RlyPort", [&] { return XPT_Proto_Send_RlyPort(s, d); },
         [&](char* b, int c) { return XPT_Proto_Make_RlyPort(b, c); }},
        {"RlyPortAck", [&] { return XPT_Proto_Send_RlyPortAck(s, d, 0x11223344, 4000); },
         [&](char* b, int c) { return XPT_Proto_Make_RlyPortAck(b, c, 0x11223344, 4000); }},
        {"ByteCount", [&] { return XPT_Proto_Send_ByteCount(s, d, 99); },
         [&](char* b, int c) { return XPT_Proto_Make_ByteCount(b, c, 99); }},
        {"RlyReq", [&] { return XPT_Proto_Send_RlyReq(s, d, "ABC", 1, "XYZ", &a2, 5); },
         [&](char* b, int c) { return XPT_Proto_Make_RlyReq(b, c, "ABC", 1, "XYZ", &a2, 5); }},
        {"RlyReqAck", [&] { return XPT_Proto_Send_RlyReqAck(s, d, 0); },
         [&](char* b, int c) { return XPT_Proto_Make_RlyReqAck(b, c, 0); }},
        {"RlyTo", [&] { return XPT_Proto_Send_RlyTo(s, d, &a2, 6); },
         [&](char* b, int c) { return XPT_Proto_Make_RlyTo(b, c, &a2, 6); }},
        {"RlyPkt", [&] { return XPT_Proto_Send_RlyPkt(s, d, "ABC", 1, "XYZ", 0, 7); },
         [&](char* b, int c) { return XPT_Proto_Make_RlyPkt(b, c, "ABC", 1, "XYZ", 0, 7); }},
        {"RlyRdy", [&] { return XPT_Proto_Send_RlyRdy(s, d, "ABC", 1, "XYZ"); },
         [&](char* b, int c) { return XPT_Proto_Make_RlyRdy(b, c, "ABC", 1, "XYZ"); }},
        {"SDevRun", [&] { return XPT_Proto_Send_SDevRun(s, d); },
         [&](char* b, int c) { return XPT_Proto_Make_SDevRun(b, c); }},
        {"SDevLgn", [&] { return XPT_Proto_Send_SDevLgn(s, d, "ABC", 1, "XYZ"); },
         [&](char* b, int c) { return XPT_Proto_Make_SDevLgn(b, c, "ABC", 1, "XYZ"); }},
        {"SDevLgn_CRC", [&] { return XPT_Proto_Send_SDevLgn_CRC(s, d, "ABC", 1, "XYZ", "k"); },
         [&](char* b, int c) { return XPT_Proto_Make_SDevLgn_CRC(b, c, "ABC", 1, "XYZ", "k"); }},
        {"SDevLgnAck", [&] { return XPT_Proto_Send_SDevLgnAck(s, d, &a1); },
         [&](char* b, int c) { return XPT_Proto_Make_SDevLgnAck(b, c, &a1); }},
        {"SDevLgnAck_CRC", [&] { return XPT_Proto_Send_SDevLgnAck_CRC(s, d, &a1, "k"); },
         [&](char* b, int c) { return XPT_Proto_Make_SDevLgnAck_CRC(b, c, &a1, "k"); }},
        {"DRW", [&] { return XPT_DRW_Send(s, d, 3, 65535, data.data(), 1024); },
         [&](char* b, int c) { return XPT_Proto_Make_DRW(b, c, 3, 65535, data.data(), 1024); }},
        {"DRWAck", [&] { return XPT_DRWAck_Send(s, d, 3, idx, 4); },
         [&](char* b, int c) { return XPT_Proto_Make_DRWAck(b, c, 3, idx, 4); }},
        {"Alive", [&] { return XPT_Proto_Send_Alive(s, d); },
         [&](char* b, int c) { return XPT_Proto_Make_Alive(b, c); }},
        {"AliveAck", [&] { return XPT_Proto_Send_AliveAck(s, d); },
         [&](char* b, int c) { return XPT_Proto_Make_AliveAck(b, c); }},
        {"Close", [&] { return XPT_Proto_Send_Close(s, d); },
         [&](char* b, int c) { return XPT_Proto_Make_Close(b, c); }},
        {"MGMDump", [&] { return XPT_Proto_Send_MGMDumpLoginDID(s, d); },
         [&](char* b, int c) { return XPT_Proto_Make_MGMDumpLoginDID(b, c); }},
        {"MGMDumpDetail", [&] { return XPT_Proto_Send_MGMDumpLoginDIDDetail(s, d); },
         [&](char* b, int c) { return XPT_Proto_Make_MGMDumpLoginDIDDetail(b, c); }},
        {"MGMDump1", [&] { return XPT_Proto_Send_MGMDumpLoginDID1(s, d, "ABC", 1, "XYZ"); },
         [&](char* b, int c) { return XPT_Proto_Make_MGMDumpLoginDID1(b, c, "ABC", 1, "XYZ"); }},
        {"MGMLogControl", [&] { return XPT_Proto_Send_MGMLogControl(s, d, 9); },
         [&](char* b, int c) { return XPT_Proto_Make_MGMLogControl(b, c, 9); }},
        {"MGMRemote", [&] { return XPT_Proto_Send_MGMRemoteManagement(s, d, 1, 2, data.data(), 100); },
         [&](char* b, int c) { return XPT_Proto_Make_MGMRemoteManagement(b, c, 1, 2, data.data(), 100, 0); }},
    };
    for (const auto& c : cases) {
        std::vector<char> want(1500);
        int n = c.make(want.data(), 1500);
        // Has to stop the test: a negative n would give an invalid range when the expected bytes
        // are cut from want below.
        ASSERT_GT(n, 0) << c.name;
        EXPECT_EQ(c.send(), n) << c.name;
        // Takes the datagram off the socket before the next case sends, so every comparison sees
        // its own message.
        Bytes got = rx.Next();
        EXPECT_EQ(got, Bytes(want.begin(), want.begin() + n)) << c.name;
    }
}

TEST(XptSocket, ListReqAckAndRemoteManagementLimits) {
    Udp rx, tx;
    std::vector<sockaddr_in> addrs(80, rx.addr);
    // 79 entries are the most a list may hold: 8 + 79 * 16 = 1272 bytes. 80 entries are refused as
    // a whole with -2, not shortened to 79.
    EXPECT_EQ(XPT_Proto_Send_ListReqAck(tx.fd, &rx.addr, 79, addrs.data()), 1272);
    EXPECT_EQ(rx.Next().size(), 1272u);
    EXPECT_EQ(XPT_Proto_Send_ListReqAck(tx.fd, &rx.addr, 80, addrs.data()), -2);
    EXPECT_TRUE(rx.Next(50).empty());  // nothing sent

    std::vector<char> data(1269, 'm');
    // A fragment holds at most 1280 bytes, 12 of them header, which leaves 1268 for data. 1269
    // bytes therefore go out as 1280 and 12 + 1 = 13 bytes, and the result is the size of the last
    // fragment, not the sum.
    EXPECT_EQ(XPT_Proto_Send_MGMRemoteManagement(tx.fd, &rx.addr, 1, 2, data.data(), 1269), 13);
    // The two initialisers run from left to right, so first really is the datagram sent first.
    Bytes first = rx.Next(), second = rx.Next();
    EXPECT_EQ(first.size(), 1280u);
    ASSERT_EQ(second.size(), 13u);
    EXPECT_EQ(second[8], 1);  // fragment 1
    EXPECT_EQ(second[9], 2);  // of 2
    // No data still sends one datagram, the 12-byte header alone.
    EXPECT_EQ(XPT_Proto_Send_MGMRemoteManagement(tx.fd, &rx.addr, 1, 2, nullptr, 0), 12);
    EXPECT_EQ(rx.Next().size(), 12u);
}

TEST(XptSocket, SendTraces) {
    Udp rx, tx;
    // 0x40004 has bits 2 and 18 set, which match the <2> and <18> tags expected below. The setting
    // outlives the test, so it is put back to 0 once the output is collected.
    XPT_SetDebugTrace(0x40004, "");
    testing::internal::CaptureStdout();
    XPT_Proto_Send_Hello(tx.fd, &rx.addr);
    XPT_Proto_Send_RlyRdy(tx.fd, &rx.addr, "A", 1, "B");
    XPT_DRW_Send(tx.fd, &rx.addr, 0, 0, "x", 1);
    const unsigned char ver[3] = {1, 5, 1};
    XPT_Proto_Send_DevLgn_CRC(tx.fd, &rx.addr, "A", 1, "B", 0, ver, &rx.addr, "k");
    sockaddr_in nowhere{};
    nowhere.sin_family = AF_INET;
    nowhere.sin_port = htons(32100);
    XPT_Proto_Send_Hello(tx.fd, &nowhere);
    XPT_DRW_Send(tx.fd, &nowhere, 0, 0, "x", 1);
    std::string out = testing::internal::GetCapturedStdout();
    XPT_SetDebugTrace(0, "");
    // The port is chosen by the kernel on every run, so the expected lines are put together here.
    std::string port = std::to_string(ntohs(rx.addr.sin_port));
    EXPECT_NE(out.find("<2> Send MSG_HELLO to 127.0.0.1:" + port + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("<2> Send MSG_RLY_RDYto 127.0.0.1:" + port + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("<2> Send MSG_DRW 127.0.0.1:" + port + "\n"), std::string::npos) << out;
    // This message is traced under both bits. The two searches stop after the port, without a line
    // end, unlike the others, which match up to the newline. All texts are compared letter by
    // letter, spaces included.
    EXPECT_NE(out.find("<2> Send MSG_DEV_LGN_CRC to 127.0.0.1:" + port), std::string::npos) << out;
    EXPECT_NE(out.find("<18> Send MSG_DEV_LGN_CRC to 127.0.0.1:" + port), std::string::npos) << out;
    EXPECT_NE(out.find("[Failed!!] Send MSG_HELLO to 0.0.0.0:32100\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[Failed!!] Send MSG_DRW to 0.0.0.0:32100\n"), std::string::npos) << out;
}
