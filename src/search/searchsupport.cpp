/*
 * Thin layer over POSIX UDP calls: a socket is created and bound, then passed by number to timed
 * reads and sends until it is closed. Failures come back as return values. Destinations are given
 * in host byte order, while a read hands back the sender in network order. The only shared state
 * is the atomic port counter.
 */
#include "searchsupport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace search {

void pubSCH_Sleep(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint32_t pubSCH_GetTickCount() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    // Cutting to 32 bits makes the value wrap about every 49.7 days; unsigned subtraction still
    // gives the right difference across one wrap.
    return static_cast<uint32_t>(static_cast<uint64_t>(tv.tv_sec) * 1000u + static_cast<uint64_t>(tv.tv_usec) / 1000u);
}

uint16_t pubSCH_GenRandPort() {
    // Atomic, so concurrent calls draw successive counts. Results lie in 64000..64189: n = 3 with
    // a tick ending in 57 gives 64087.
    static std::atomic<unsigned> counter{0};
    const unsigned n = counter.fetch_add(1) % 10;
    return static_cast<uint16_t>(64000 + 10 * n + pubSCH_GetTickCount() % 100);
}

int pubSCH_CreateSocket(const char* localIp, uint16_t* port, bool nonBlocking) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = (localIp && *localIp) ? inet_addr(localIp) : htonl(INADDR_ANY);
    uint16_t p = port ? *port : 0;
    if (p == 0) p = pubSCH_GenRandPort();
    // Written before the socket exists, so the caller sees the chosen port even when a later step
    // fails.
    if (port) *port = p;
    local.sin_port = htons(p);

    int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) return -1;
    int result = 0;
    int on = 1;
    if (nonBlocking && fcntl(s, F_SETFL, fcntl(s, F_GETFL) | O_NONBLOCK) != 0) result = -2;
    if (!result && (setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0 ||
                    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0))
        result = -2;
    int rcvbuf = 0;
    socklen_t len = sizeof rcvbuf;
    if (!result && getsockopt(s, SOL_SOCKET, SO_RCVBUF, &rcvbuf, &len) != 0) result = -3;
    // Linux reports twice what was set; halve it so "four times" means the same everywhere.
    rcvbuf = rcvbuf / 2 * 4;
    if (!result && setsockopt(s, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof rcvbuf) != 0) result = -4;
    if (!result && bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) result = -5;
    // The first failure skips the later steps through !result and ends here, where the descriptor
    // is closed rather than leaked.
    if (result) {
        close(s);
        return result;
    }
    return s;
}

int pubSCH_ReadData(int sock, uint8_t* buf, size_t size, sockaddr_in* sender, int ms) {
    if (sock < 0) return -1;
    pollfd p{sock, POLLIN, 0};
    int r;
    do {
        r = poll(&p, 1, ms);
    } while (r < 0 && errno == EINTR);
    if (r < 0) return -1;
    if (r == 0) return 0;
    if (!(p.revents & POLLIN)) return -4;
    // Cleared only once the socket is readable, so a time-out leaves buf untouched; bytes beyond a
    // short datagram read as zero.
    std::memset(buf, 0, size);
    sockaddr_in from{};
    socklen_t fromLen = sizeof from;
    ssize_t n = recvfrom(sock, buf, size, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
    if (n < 0) return -2;
    if (n == 0) return -3;
    if (sender) *sender = from;
    return static_cast<int>(n);
}

bool pubSCH_SendTo(int sock, const void* data, size_t len, uint32_t ipHost, uint16_t port) {
    if (sock < 0) return false;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(ipHost);
    to.sin_port = htons(port);
    ssize_t n = sendto(sock, data, len, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to), sizeof to);
    return n == static_cast<ssize_t>(len);
}

void pubSCH_ShutdownSocket(int sock) {
    if (sock >= 0) shutdown(sock, SHUT_RDWR);
}

void pubSCH_CloseSocket(int* sock) {
    // The -1 stored below makes a second call on the same variable do nothing.
    if (!sock || *sock < 0) return;
    shutdown(*sock, SHUT_RDWR);
    close(*sock);
    *sock = -1;
}

}  // namespace search
