// Socket layer under the datagrams: listen socket, receive with time-out,
// send, broadcast to every local interface, the receive-and-check routine
// and one sender per message type.
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "xpt_internal.h"

// Moves datagrams between a UDP socket and the message makers and parser. Receiving waits with
// poll, then reads without blocking, and hands the bytes to XPT_Proto_Parse, either one datagram
// at a time or in batches. Sending runs from a typed sender through a maker and XptSendBuilt,
// which also traces the outcome, to SendMessage. BroadcastMessage instead fills the shared
// interface tables through GetIP, sends once for each listed address except loopback and empties
// the tables again.
char* gMYIfNames[XPT_MAX_IFS];
char* gMYIPNames[XPT_MAX_IFS];
// In network byte order. Entry i of the three tables describes the same interface.
in_addr_t gMYIPAddrs[XPT_MAX_IFS];

// Returns the socket, or -1, -2, -3 for a failure to create, configure or bind it; the descriptor
// is closed before -2 and -3. With port 0 the system picks a free port.
int setup_listen_port(unsigned short port) {
    int skt = socket(AF_INET, SOCK_DGRAM, 0);
    if (skt < 0) return -1;
    int on = 1;
    // Without SO_BROADCAST the system refuses the sends of BroadcastMessage.
    if (setsockopt(skt, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        setsockopt(skt, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        close(skt);
        return -2;
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    if (bind(skt, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(skt);
        return -3;
    }
    return skt;
}

namespace {

// Waits for the socket to become readable: 1 readable, 0 time-out, -1 error.
// poll, not select: descriptors may lie above FD_SETSIZE.
int WaitReadable(int skt, unsigned timeoutMs) {
    if (skt < 0) return -1;  // poll would just ignore it and wait
    // Fixed once, so a wait interrupted by signals and resumed does not grow longer than asked.
    // With 300 microseconds left, the rounding below gives (300 + 999) / 1000 = 1 ms.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Rounded up: a wait cut to 0 ms before its time would return at once
        // again and again until the time is there.
        auto left = (std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now())
                         .count() +
                     999) /
                    1000;
        // A negative time would make poll wait without limit; 0 gives one last look at the socket.
        if (left < 0) left = 0;
        pollfd p{skt, POLLIN, 0};
        int r = poll(&p, 1, static_cast<int>(left));
        // The loop works out the remaining time afresh after a signal.
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return -1;
        if (r == 0) return 0;
        // An error or hang-up condition lets recvfrom report it.
        return 1;
    }
}

// One receive: the datagram's real length (which may exceed cap, the rest
// being cut), 0 time-out, negative on failure.
int ReceiveOne(int skt, char* buf, int cap, struct sockaddr_in* from, unsigned timeoutMs) {
    int w = WaitReadable(skt, timeoutMs);
    if (w <= 0) return w;
    // Clears the whole buffer, so the bytes behind a short datagram read as zero.
    if (buf && cap > 0) std::memset(buf, 0, static_cast<size_t>(cap));
    sockaddr_in src{};
    socklen_t len = sizeof src;
    // MSG_TRUNC makes the return value the full length even when the datagram was cut.
    // MSG_DONTWAIT keeps the call from blocking when another reader emptied the socket after the
    // poll.
    ssize_t n = recvfrom(skt, buf, cap > 0 ? static_cast<size_t>(cap) : 0, MSG_TRUNC | MSG_DONTWAIT,
                         reinterpret_cast<sockaddr*>(&src), &len);
    if (n < 0) {
        // Nothing was there after all (another thread took it): a time-out.
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        return -1;
    }
    // Written only after a successful receive; on a time-out or failure the caller's address keeps
    // its old value. An empty datagram also returns 0, which callers take for a time-out.
    if (from) *from = src;
    return static_cast<int>(n);
}

}  // namespace

int over_time_receive(int skt, char* buf, int cap, struct sockaddr_in* from, unsigned timeoutMs) {
    int n = ReceiveOne(skt, buf, cap, from, timeoutMs);
    // Limits the length to the bytes really in buf, so the caller cannot tell a cut datagram from
    // one of exactly cap bytes. Zero and negative results pass through.
    return n > cap ? cap : n;
}

// Returns the bytes sent or -1. A negative len, such as a maker's error code passed on by
// BroadcastMessage, is refused before the cast could turn it into a huge size.
int SendMessage(const char* data, int len, int skt, const struct sockaddr_in* dst) {
    // Linux would deliver a send to 0.0.0.0 to this host; an empty address
    // or port means "no server" here and must fail.
    if (!data || len < 0 || !dst || dst->sin_addr.s_addr == htonl(INADDR_ANY) || dst->sin_port == 0) return -1;
    return static_cast<int>(
        sendto(skt, data, static_cast<size_t>(len), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(dst), sizeof *dst));
}

// Only resets the entries; names still held have to be freed first, as FreeIP does.
void InitAddresses(void) {
    for (int i = 0; i < XPT_MAX_IFS; ++i) {
        gMYIfNames[i] = nullptr;
        gMYIPNames[i] = nullptr;
        gMYIPAddrs[i] = 0;
    }
}

// Can be called at any time, even twice in a row: the tables start out zeroed, free ignores null,
// and the reset at the end leaves no stale pointer behind.
void FreeIP(void) {
    for (int i = 0; i < XPT_MAX_IFS; ++i) {
        std::free(gMYIfNames[i]);
        std::free(gMYIPNames[i]);
    }
    InitAddresses();
}

// Rebuilds the tables and returns the number of entries, or 0 on failure. Each call frees the
// previous strings, so pointers taken from the tables do not survive the next one.
int GetIP(void) {
    FreeIP();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        std::perror("getifaddrs");
        return 0;
    }
    int count = 0;
    char previous[IF_NAMESIZE + 1] = {0};
    for (ifaddrs* ifa = list; ifa && count < XPT_MAX_IFS; ifa = ifa->ifa_next) {
        // An interface without an address has a null ifa_addr, which must be tested before its
        // family is read.
        if (!ifa->ifa_addr || ifa->ifa_addr->sa_family != AF_INET || !ifa->ifa_name) continue;
        // An alias ("eth0:1") counts under the interface's own name, and an
        // interface is listed once however many addresses it has in a row.
        char name[IF_NAMESIZE + 1] = {0};
        std::strncpy(name, ifa->ifa_name, IF_NAMESIZE);
        if (char* colon = std::strchr(name, ':')) *colon = '\0';
        if (std::strncmp(name, previous, IF_NAMESIZE) == 0) continue;
        // Remembered before the up test, so further entries of an interface that is down are
        // passed over by name as well.
        std::memcpy(previous, name, sizeof previous);
        if (!(ifa->ifa_flags & IFF_UP)) continue;
        const auto* sin = reinterpret_cast<const sockaddr_in*>(ifa->ifa_addr);
        // Room for the longest dotted address, 15 characters, and its terminator.
        char text[16];
        XptAddrText(sin, text);
        char* n = strdup(name);
        char* t = strdup(text);
        // One of the two copies may have succeeded; freeing both covers either case, since free
        // accepts null.
        if (!n || !t) {
            std::free(n);
            std::free(t);
            freeifaddrs(list);
            return 0;
        }
        // The tables own both strings from here until FreeIP.
        gMYIfNames[count] = n;
        gMYIPNames[count] = t;
        gMYIPAddrs[count] = sin->sin_addr.s_addr;
        ++count;
    }
    freeifaddrs(list);
    return count;
}

// Reads the interfaces anew on each call, so an address change is picked up by the next broadcast.
// Results of single sends are dropped, and with no usable interface nothing is sent. The socket
// needs SO_BROADCAST, which setup_listen_port sets.
void BroadcastMessage(const char* data, int len, int skt, unsigned short port) {
    int n = GetIP();
    for (int i = 0; i < n; ++i) {
        // The table holds network order, hence the converted constant; a broadcast on loopback
        // would reach no other host.
        if (gMYIPAddrs[i] == htonl(INADDR_LOOPBACK)) continue;
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        // a.b.c.d -> a.b.c.255, whatever the netmask.
        to.sin_addr.s_addr = htonl((ntohl(gMYIPAddrs[i]) & 0xFFFFFF00u) | 0xFFu);
        SendMessage(data, len, skt, &to);
    }
    FreeIP();
}

// Waits only for the first datagram, then takes whatever else is already queued, up to max or 64.
// Returns the number of items filled. A time-out or failure also counts as one item, with the
// reason in items[0].r, so the caller checks r on each item. Only max below 1 returns 0 and leaves
// items alone.
int XptRecvBatch(int skt, unsigned timeoutMs, XptRecvItem* items, int max) {
    constexpr int kMost = 64;
    if (max > kMost) max = kMost;
    if (max < 1) return 0;
    XptRecvItem& first = items[0];
    // Set before the wait, so an item that reports a time-out or failure carries no values from an
    // earlier batch.
    first.from = sockaddr_in{};
    first.type = 0;
    first.size = 0;
    int w = WaitReadable(skt, timeoutMs);
    if (w <= 0) {
        first.r = w == 0 ? XPT_RECV_NOTHING : XPT_RECV_FAILED;
        return 1;
    }
    // The buffers sit on the stack, 64 times XPT_MAX_RECV_SIZE whatever max is, so the calling
    // thread needs a stack of that size to spare.
    char bufs[kMost][XPT_MAX_RECV_SIZE];
    iovec iov[kMost];
    mmsghdr msgs[kMost];
    // The kernel reads the control fields of each header too, so those not set below have to be
    // zero.
    std::memset(msgs, 0, sizeof msgs);
    for (int i = 0; i < max; ++i) {
        // The kernel writes the sender straight into the item, so no copy is needed afterwards.
        iov[i].iov_base = bufs[i];
        iov[i].iov_len = sizeof bufs[i];
        msgs[i].msg_hdr.msg_name = &items[i].from;
        msgs[i].msg_hdr.msg_namelen = sizeof items[i].from;
        msgs[i].msg_hdr.msg_iov = &iov[i];
        msgs[i].msg_hdr.msg_iovlen = 1;
    }
    // MSG_TRUNC makes msg_len the real length, which lets the loop below spot a datagram longer
    // than its buffer.
    int got = recvmmsg(skt, msgs, static_cast<unsigned>(max), MSG_DONTWAIT | MSG_TRUNC, nullptr);
    if (got <= 0) {
        // Nothing there after all (another thread took it): a time-out.
        first.from = sockaddr_in{};
        first.r = (got == 0 || errno == EAGAIN || errno == EWOULDBLOCK) ? XPT_RECV_NOTHING : XPT_RECV_FAILED;
        return 1;
    }
    for (int i = 0; i < got; ++i) {
        XptRecvItem& it = items[i];
        it.type = 0;
        it.size = 0;
        const size_t n = msgs[i].msg_len;
        if (n == 0) {
            // An empty datagram does not end the batch; the items after it can still hold
            // messages.
            it.r = XPT_RECV_NOTHING;
        } else if ((msgs[i].msg_hdr.msg_flags & MSG_TRUNC) || n > sizeof bufs[i]) {
            // Longer than any datagram accepted: its size field cannot match
            // what was kept.
            int r = XPT_Proto_Parse(bufs[i], sizeof bufs[i], &it.type, &it.size, nullptr, 0);
            // The kept bytes are parsed only to tell a foreign datagram from an oversized one: a
            // wrong magic is reported as such, any other outcome becomes a wrong size.
            it.r = r == XPT_RECV_BAD_MAGIC ? r : XPT_RECV_BAD_SIZE;
        } else {
            it.r = XPT_Proto_Parse(bufs[i], static_cast<int>(n), &it.type, &it.size, it.body,
                                   static_cast<unsigned short>(sizeof it.body));
        }
    }
    return got;
}

// Returns how many datagrams the system accepted, which can be fewer than n. An empty address or
// port gives 0, under the same rule as in SendMessage.
int XptSendBatch(int skt, const struct sockaddr_in* dst, const XptSendItem* items, int n) {
    if (!dst || dst->sin_addr.s_addr == htonl(INADDR_ANY) || dst->sin_port == 0 || n <= 0) return 0;
    constexpr int kMost = 64;
    mmsghdr msgs[kMost];
    iovec iov[kMost];
    // msg_name is not const, so the headers point to a copy and the caller's address stays out of
    // the kernel call.
    sockaddr_in to = *dst;
    int sent = 0;
    int i = 0;
    while (i < n) {
        // At most 64 in one call: n = 150 goes out as 64, 64 and 22 when nothing is refused.
        const int k = n - i < kMost ? n - i : kMost;
        std::memset(msgs, 0, sizeof(mmsghdr) * static_cast<size_t>(k));
        for (int j = 0; j < k; ++j) {
            iov[j].iov_base = const_cast<char*>(items[i + j].data);
            iov[j].iov_len = items[i + j].len;
            msgs[j].msg_hdr.msg_name = &to;
            msgs[j].msg_hdr.msg_namelen = sizeof to;
            msgs[j].msg_hdr.msg_iov = &iov[j];
            msgs[j].msg_hdr.msg_iovlen = 1;
        }
        // Can stop early and return fewer than k. The loop then builds new headers from the first
        // unsent item.
        int r = sendmmsg(skt, msgs, static_cast<unsigned>(k), MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            // sendmmsg reports an error only when its first message fails. If the fourth of 10 is
            // refused, the calls give 3, then an error that skips it, then 6, so sent ends at 9.
            // Without the step the loop would retry the same item forever.
            ++i;  // the first of them was refused: on with the next
            continue;
        }
        sent += r;
        i += r;
    }
    return sent;
}

// Takes one datagram and returns the parser's result or a receive code. On a time-out or failure
// type, size and body stay untouched, so they count only after the result has been checked.
int XPT_Proto_Recv_ALL(int skt, struct sockaddr_in* from, unsigned timeoutMs, unsigned char* type, unsigned short* size,
                       char* body, unsigned short cap) {
    char buf[XPT_MAX_RECV_SIZE];
    int n = ReceiveOne(skt, buf, sizeof buf, from, timeoutMs);
    if (n == 0) return XPT_RECV_NOTHING;
    if (n < 0) return XPT_RECV_FAILED;
    // Has to come before the normal parse: n is the real length here, and passing it on would let
    // the parser read beyond buf.
    if (n > static_cast<int>(sizeof buf)) {
        // Longer than any datagram accepted: its size field cannot match
        // what was kept.
        int r = XPT_Proto_Parse(buf, sizeof buf, type, size, nullptr, 0);
        return r == XPT_RECV_BAD_MAGIC ? r : XPT_RECV_BAD_SIZE;
    }
    return XPT_Proto_Parse(buf, n, type, size, body, cap);
}

// ---- senders ----------------------------------------------------------------------------

int XptSendBuilt(int skt, const struct sockaddr_in* dst, const char* dgram, int len, const char* name,
                 const char* okLead, unsigned extraMask) {
    // A negative len is the maker's error: nothing is sent, the code becomes the result, and the
    // trace below reports it as a failure.
    int r = len < 0 ? len : SendMessage(dgram, len, skt, dst);
    // The usual trace mask comes first; a second one, when not 0, gets the same line again.
    unsigned masks[2] = {0x4, extraMask};
    for (unsigned mask : masks) {
        // Tested before any text is built, so a send with tracing off costs no formatting.
        if (!mask || !XptTraceOn(mask)) continue;
        char ip[16];
        XptAddrText(dst, ip);
        int port = dst ? ntohs(dst->sin_port) : 0;
        char lead[96];
        // okLead applies to success only; a failure is worded from name. A caller's okLead
        // therefore holds the whole text up to the address, including the space at its end.
        if (r < 0)
            std::snprintf(lead, sizeof lead, "[Failed!!] Send %s to ", name);
        else if (okLead)
            std::snprintf(lead, sizeof lead, "%s", okLead);
        else
            std::snprintf(lead, sizeof lead, "Send %s to ", name);
        XPT_DebugTrace(mask, "%s%s:%d\n", lead, ip, port);
    }
    return r;
}

namespace {

// Builds one datagram with make(buf, room, args...) and sends it with the usual trace
// lines; a maker's failure is returned as is.
template <typename Make, typename... Args>
int SendMade(int skt, const struct sockaddr_in* dst, const char* name, Make make, Args... args) {
    // Sized for the set-up messages. Senders with payload or a variable length bring their own
    // buffer and call XptSendBuilt directly.
    char buf[XPT_SETUP_BUF_SIZE];
    // The argument pointers only have to stay valid for this call, as the finished datagram lies
    // in buf.
    const int n = make(buf, static_cast<int>(sizeof buf), args...);
    return XptSendBuilt(skt, dst, buf, n, name);
}

}  // namespace

// With no further arguments the maker gets just the buffer and its room. Like the other senders
// built on SendMade, it returns the bytes sent or a negative code.
int XPT_Proto_Send_Hello(int skt, const struct sockaddr_in* dst) {
    return SendMade(skt, dst, "MSG_HELLO", XPT_Proto_Make_Hello);
}
int XPT_Proto_Send_HelloAck(int skt, const struct sockaddr_in* dst, const struct sockaddr_in* seen) {
    return SendMade(skt, dst, "MSG_HELLO_ACK", XPT_Proto_Make_HelloAck, seen);
}
int XPT_Proto_Send_HelloTo(int skt, const struct sockaddr_in* dst, const struct sockaddr_in* addr1,
                           const struct sockaddr_in* addr2) {
    return SendMade(skt, dst, "MSG_HELLO_TO", XPT_Proto_Make_HelloTo, addr1, addr2);
}
int XPT_Proto_Send_HelloToAck(int skt, const struct sockaddr_in* dst) {
    return SendMade(skt, dst, "MSG_HELLO_TO_ACK", XPT_Proto_Make_HelloToAck);
}
int XPT_Proto_Send_QueryDID(int skt, const struct sockaddr_in* dst, const char* did) {
    return SendMade(skt, dst, "MSG_QUERY_DID", XPT_Proto_Make_QueryDID, did);
}
int XPT_Proto_Send_QueryDIDAck(int skt, const struct sockaddr_in* dst, const char* did) {
    return SendMade(skt, dst, "MSG_QUERY_DID_ACK", XPT_Proto_Make_QueryDIDAck, did);
}
int XPT_Proto_Send_DevLgn(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                          const char* checkCode, unsigned char natType, const unsigned char version[3],
                          const struct sockaddr_in* lanAddr) {
    return SendMade(skt, dst, "MSG_DEV_LGN", XPT_Proto_Make_DevLgn, prefix, serial, checkCode, natType, version,
                    lanAddr);
}
// Does not use SendMade, which has no way to pass a second trace mask: this login is also traced
// under 0x40000.
int XPT_Proto_Send_DevLgn_CRC(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                              const char* checkCode, unsigned char natType, const unsigned char version[3],
                              const struct sockaddr_in* lanAddr, const char* key) {
    char buf[XPT_SETUP_BUF_SIZE];
    int n = XPT_Proto_Make_DevLgn_CRC(buf, sizeof buf, prefix, serial, checkCode, natType, version, lanAddr, key);
    // The null okLead selects the standard wording, so both trace lines read alike.
    return XptSendBuilt(skt, dst, buf, n, "MSG_DEV_LGN_CRC", nullptr, 0x40000);
}
int XPT_Proto_Send_DevLgnAck(int skt, const struct sockaddr_in* dst, signed char result) {
    return SendMade(skt, dst, "MSG_DEV_LGN_ACK", XPT_Proto_Make_DevLgnAck, result);
}
// Takes a key but needs no second trace mask, so the common path is enough.
int XPT_Proto_Send_DevLgnAck_CRC(int skt, const struct sockaddr_in* dst, signed char result, const char* key) {
    return SendMade(skt, dst, "MSG_DEV_LGN_ACK_CRC", XPT_Proto_Make_DevLgnAck_CRC, result, key);
}
int XPT_Proto_Send_P2PReq(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                          const char* checkCode, const struct sockaddr_in* lanAddr) {
    return SendMade(skt, dst, "MSG_P2P_REQ", XPT_Proto_Make_P2PReq, prefix, serial, checkCode, lanAddr);
}
int XPT_Proto_Send_P2PReqAck(int skt, const struct sockaddr_in* dst, signed char result) {
    return SendMade(skt, dst, "MSG_P2P_REQ_ACK", XPT_Proto_Make_P2PReqAck, result);
}
// Has no result to return, because BroadcastMessage reports none; the trace line is written
// whatever became of the sends.
void XPT_Proto_Send_LanSerch(int skt, unsigned short port) {
    char buf[XPT_SETUP_BUF_SIZE];
    int n = XPT_Proto_Make_LanSearch(buf, sizeof buf);
    // n is not tested here: SendMessage turns down a negative length for each interface.
    BroadcastMessage(buf, n, skt, port);
    XPT_DebugTrace(0x4, "Broadcast MSG_HELLO to Port: %d\n", port);
}
int XPT_Proto_Send_PunchTo(int skt, const struct sockaddr_in* dst, const struct sockaddr_in* peer) {
    return SendMade(skt, dst, "MSG_PUNCH_TO", XPT_Proto_Make_PunchTo, peer);
}
int XPT_Proto_Send_PunchPkt(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                            const char* checkCode) {
    return SendMade(skt, dst, "MSG_PUNCH_PKT", XPT_Proto_Make_PunchPkt, prefix, serial, checkCode);
}
int XPT_Proto_Send_P2PRdy(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                          const char* checkCode) {
    return SendMade(skt, dst, "MSG_P2P_RDY", XPT_Proto_Make_P2PRdy, prefix, serial, checkCode);
}
int XPT_Proto_Send_RSLgn(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                         const char* checkCode, unsigned value1, unsigned value2) {
    return SendMade(skt, dst, "MSG_RS_LGN", XPT_Proto_Make_RSLgn, prefix, serial, checkCode, value1, value2);
}
int XPT_Proto_Send_RSLgnAck(int skt, const struct sockaddr_in* dst, signed char result) {
    return SendMade(skt, dst, "MSG_RS_LGN_ACK", XPT_Proto_Make_RSLgnAck, result);
}
int XPT_Proto_Send_ListReq1(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                            const char* checkCode) {
    char buf[XPT_SETUP_BUF_SIZE];
    int n = XPT_Proto_Make_ListReq1(buf, sizeof buf, prefix, serial, checkCode);
    // Passes its own lead, which leaves out the "to" of the standard wording.
    return XptSendBuilt(skt, dst, buf, n, "MSG_LIST_REQ1", "Send MSG_LIST_REQ1 ");
}
int XPT_Proto_Send_ListReq(int skt, const struct sockaddr_in* dst) {
    return SendMade(skt, dst, "MSG_LIST_REQ", XPT_Proto_Make_ListReq);
}
int XPT_Proto_Send_ListReqAck(int skt, const struct sockaddr_in* dst, unsigned char count,
                              const struct sockaddr_in* addrs) {
    // 8 bytes plus 16 for each address: 3 addresses need 56, and the largest count, 255, needs
    // 4088.
    int total = 16 * count + 8;
    if (total > XPT_MAX_PACKET_SIZE) {
        XPT_DebugTrace(0x4, "[Error!!] Send Packet Size large than XPT_MAX_PACKET_SIZE\n");
        // -2 and -3 come from this function before a datagram exists; later failures return the
        // code of the maker or of the send.
        return -2;
    }
    char* buf = static_cast<char*>(std::malloc(static_cast<size_t>(total)));
    if (!buf) {
        XPT_DebugTrace(0x4, "[Error!!] malloc error, not enough memory\n");
        return -3;
    }
    // The maker's room is exactly the computed size, so a change to the message layout has to be
    // matched in total.
    int n = XPT_Proto_Make_ListReqAck(buf, total, count, addrs);
    int r = XptSendBuilt(skt, dst, buf, n, "MSG_LIST_REQ_ACK");
    std::free(buf);
    return r;
}
int XPT_Proto_Send_RlyHello(int skt, const struct sockaddr_in* dst) {
    return SendMade(skt, dst, "MSG_RLY_HELLO", XPT_Proto_Make_RlyHello);
}
int XPT_Proto_Send_RlyHelloAck(int skt, const struct sockaddr_in* dst) {
    return SendMade(skt, dst, "MSG_RLY_HELLO_ACK", XPT_Proto_Make_RlyHelloAck);
}
int XPT_Proto_Send_RlyPort(int skt, const struct sockaddr_in* dst) {
    return SendMade(skt, dst, "MSG_RLY_PORT", XPT_Proto_Make_RlyPort);
}
int XPT_Proto_Send_RlyPortAck(int skt, const struct sockaddr_in* dst, unsigned magicWord, unsigned short port) {
    return SendMade(skt, dst, "MSG_RLY_PORT_ACK", XPT_Proto_Make_RlyPortAck, magicWord, port);
}
int XPT_Proto_Send_ByteCount(int skt, const struct sockaddr_in* dst, unsigned count) {
    return SendMade(skt, dst, "MSG_RLY_BYTE_COUNT", XPT_Proto_Make_ByteCount, count);
}
int XPT_Proto_Send_RlyReq(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                          const char* checkCode, const struct sockaddr_in* relay, unsigned magicWord) {
    return SendMade(skt, dst, "MSG_RLY_REQ", XPT_Proto_Make_RlyReq, prefix, serial, checkCode, relay, magicWord);
}
int XPT_Proto_Send_RlyReqAck(int skt, const struct sockaddr_in* dst, signed char result) {
    return SendMade(skt, dst, "MSG_RLY_REQ_ACK", XPT_Proto_Make_RlyReqAck, result);
}
int XPT_Proto_Send_RlyTo(int skt, const struct sockaddr_in* dst, const struct sockaddr_in* relay, unsigned magicWord) {
    return SendMade(skt, dst, "MSG_RLY_TO", XPT_Proto_Make_RlyTo, relay, magicWord);
}
int XPT_Proto_Send_RlyPkt(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                          const char* checkCode, unsigned char role, unsigned magicWord) {
    return SendMade(skt, dst, "MSG_RLY_PKT", XPT_Proto_Make_RlyPkt, prefix, serial, checkCode, role, magicWord);
}
int XPT_Proto_Send_RlyRdy(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                          const char* checkCode) {
    char buf[XPT_SETUP_BUF_SIZE];
    int n = XPT_Proto_Make_RlyRdy(buf, sizeof buf, prefix, serial, checkCode);
    return XptSendBuilt(skt, dst, buf, n, "MSG_RLY_RDY", "Send MSG_RLY_RDYto ");
}
int XPT_Proto_Send_SDevRun(int skt, const struct sockaddr_in* dst) {
    return SendMade(skt, dst, "MSG_SDEV_RUN", XPT_Proto_Make_SDevRun);
}
int XPT_Proto_Send_SDevLgn(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                           const char* checkCode) {
    char buf[XPT_SETUP_BUF_SIZE];
    int n = XPT_Proto_Make_SDevLgn(buf, sizeof buf, prefix, serial, checkCode);
    return XptSendBuilt(skt, dst, buf, n, "MSG_SDEV_LGN", "Send MSG_SDEV_LGN ");
}
// Takes the long way only for its own trace lead; buffer and error handling match SendMade.
int XPT_Proto_Send_SDevLgn_CRC(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                               const char* checkCode, const char* key) {
    char buf[XPT_SETUP_BUF_SIZE];
    int n = XPT_Proto_Make_SDevLgn_CRC(buf, sizeof buf, prefix, serial, checkCode, key);
    return XptSendBuilt(skt, dst, buf, n, "MSG_SDEV_LGN_CRC", "Send MSG_SDEV_LGN_CRC ");
}
int XPT_Proto_Send_SDevLgnAck(int skt, const struct sockaddr_in* dst, const struct sockaddr_in* seen) {
    return SendMade(skt, dst, "MSG_SDEV_LGN_ACK", XPT_Proto_Make_SDevLgnAck, seen);
}
int XPT_Proto_Send_SDevLgnAck_CRC(int skt, const struct sockaddr_in* dst, const struct sockaddr_in* seen,
                                  const char* key) {
    return SendMade(skt, dst, "MSG_SDEV_LGN_ACK_CRC", XPT_Proto_Make_SDevLgnAck_CRC, seen, key);
}
// The payload calls for a buffer of XPT_MAX_PACKET_SIZE instead of the set-up size. The result
// counts the bytes of the whole datagram, not len.
int XPT_DRW_Send(int skt, const struct sockaddr_in* dst, unsigned char channel, unsigned short index, const char* data,
                 unsigned short len) {
    char buf[XPT_MAX_PACKET_SIZE];
    int n = XPT_Proto_Make_DRW(buf, sizeof buf, channel, index, data, len);
    return XptSendBuilt(skt, dst, buf, n, "MSG_DRW", "Send MSG_DRW ");
}
int XPT_DRWAck_Send(int skt, const struct sockaddr_in* dst, unsigned char channel, const unsigned short* indices,
                    unsigned short count) {
    // The list of indices varies in length, so this too uses the full packet size.
    char buf[XPT_MAX_PACKET_SIZE];
    int n = XPT_Proto_Make_DRWAck(buf, sizeof buf, channel, indices, count);
    return XptSendBuilt(skt, dst, buf, n, "MSG_DRW_ACK", "Send MSG_DRW_ACK ");
}
int XPT_Proto_Send_Alive(int skt, const struct sockaddr_in* dst) {
    return SendMade(skt, dst, "MSG_ALIVE", XPT_Proto_Make_Alive);
}
int XPT_Proto_Send_AliveAck(int skt, const struct sockaddr_in* dst) {
    return SendMade(skt, dst, "MSG_ALIVE_ACK", XPT_Proto_Make_AliveAck);
}
int XPT_Proto_Send_Close(int skt, const struct sockaddr_in* dst) {
    return SendMade(skt, dst, "MSG_CLOSE", XPT_Proto_Make_Close);
}
int XPT_Proto_Send_MGMDumpLoginDID(int skt, const struct sockaddr_in* dst) {
    return SendMade(skt, dst, "MSG_MGM_DUMP_LOGIN_DID", XPT_Proto_Make_MGMDumpLoginDID);
}
int XPT_Proto_Send_MGMDumpLoginDIDDetail(int skt, const struct sockaddr_in* dst) {
    return SendMade(skt, dst, "MSG_MGM_DUMP_LOGIN_DID_DETAIL", XPT_Proto_Make_MGMDumpLoginDIDDetail);
}
int XPT_Proto_Send_MGMDumpLoginDID1(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                                    const char* checkCode) {
    return SendMade(skt, dst, "MSG_MGM_DUMP_LOGIN_DID_1", XPT_Proto_Make_MGMDumpLoginDID1, prefix, serial, checkCode);
}
int XPT_Proto_Send_MGMLogControl(int skt, const struct sockaddr_in* dst, unsigned char control) {
    return SendMade(skt, dst, "MSG_MGM_LOG_CONTROL", XPT_Proto_Make_MGMLogControl, control);
}
// Splits data into the number of datagrams XPT_Proto_MGMFragmentCount gives and sends them in
// order. The result is that of the last one tried, not a total, and stays -1 when the count is 0.
int XPT_Proto_Send_MGMRemoteManagement(int skt, const struct sockaddr_in* dst, unsigned char code1, unsigned char code2,
                                       const char* data, int len) {
    char buf[XPT_MAX_PACKET_SIZE];
    int count = XPT_Proto_MGMFragmentCount(len);
    int r = -1;
    for (int k = 0; k < count; ++k) {
        // The maker gets the whole data and the fragment number k, and buf is reused because each
        // fragment is sent before the next is built.
        int n = XPT_Proto_Make_MGMRemoteManagement(buf, sizeof buf, code1, code2, data, len, k);
        r = XptSendBuilt(skt, dst, buf, n, "MSG_MGM_REMOTE_MANAGEMENT", "Send MSG_MGM_REMOTE_MANAGEMENT ");
        // Only a fragment that cannot be built ends the loop; after a failed send the remaining
        // ones are still tried.
        if (n < 0) break;
    }
    return r;
}
