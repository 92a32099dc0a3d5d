/*
 * Runs a fake camera port on one UDP socket and one thread. Loop turns a datagram into a Received
 * with its destination and kernel time, asks the handler for replies, records the datagram, wakes
 * waiters and then sends the replies. m_lock guards the record shared with the test thread, while
 * the stop flag and the send counter are atomic.
 */
#include "responder.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <ctime>

#include "camerahost.h"
#include "waitfor.h"

namespace searchtest {

std::vector<uint8_t> ToBytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

Responder::Responder(uint16_t port, Handler handler, const char* group) : m_port(port), m_handler(std::move(handler)) {
    m_sock = CameraHost::Get().UdpSocket(port, group);
    // Without a socket no thread starts, and ok() reports false.
    if (m_sock >= 0) m_thread = std::thread(&Responder::Loop, this);
}

Responder::~Responder() {
    // The thread must be joined before the socket is closed, since Loop still uses the descriptor.
    // An idle thread notices the flag within about 50 ms, when poll times out.
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_sock >= 0) close(m_sock);
}

void Responder::Send(const Reply& r) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(r.port);
    to.sin_addr.s_addr = inet_addr(r.to.c_str());
    if (sendto(m_sock, r.data.data(), r.data.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) >= 0) ++m_sent;
}

void Responder::Loop() {
    std::vector<uint8_t> buf(4096);
    while (!m_stop) {
        pollfd p{m_sock, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        Received r;
        r.port = m_port;
        char control[256];
        iovec iov{buf.data(), buf.size()};
        msghdr msg{};
        msg.msg_name = &r.from;
        msg.msg_namelen = sizeof r.from;
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        const ssize_t n = recvmsg(m_sock, &msg, 0);
        if (n < 0) continue;
        // An empty datagram gives n = 0 and is recorded with no data; one longer than 4096 bytes
        // is cut.
        r.data.assign(buf.begin(), buf.begin() + n);
        for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
                timespec ts;
                std::memcpy(&ts, CMSG_DATA(c), sizeof ts);
                // Two seconds and 5 ns become 2000000005.
                r.stampNs = static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
            }
            if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
                const auto* info = reinterpret_cast<const in_pktinfo*>(CMSG_DATA(c));
                char text[INET_ADDRSTRLEN] = {0};
                inet_ntop(AF_INET, &info->ipi_addr, text, sizeof text);
                r.dst = text;
            }
        }
        // The handler runs before the datagram is recorded and outside the lock. Once WaitFor
        // returns, the handler has answered for those datagrams, but their replies may still be
        // unsent.
        std::vector<Reply> replies = m_handler ? m_handler(r) : std::vector<Reply>{};
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_seen.push_back(r);
        }
        m_cond.notify_all();
        for (Reply& reply : replies) {
            // The pause holds up the whole thread, so delays add up and later datagrams wait in
            // the socket.
            if (reply.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
            if (reply.to.empty()) {
                char text[INET_ADDRSTRLEN] = {0};
                inet_ntop(AF_INET, &r.from.sin_addr, text, sizeof text);
                reply.to = text;
                reply.port = ntohs(r.from.sin_port);
            }
            Send(reply);
        }
    }
}

bool Responder::WaitFor(size_t n, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> guard(m_lock);
    return m_cond.wait_for(guard, jqtest::Scaled(limit), [&] { return m_seen.size() >= n; });
}

std::vector<Received> Responder::Seen() {
    std::lock_guard<std::mutex> guard(m_lock);
    // A copy; the record keeps growing for the responder's lifetime, so WaitFor counts from its
    // construction.
    return m_seen;
}

}  // namespace searchtest
