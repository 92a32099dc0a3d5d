// A fake camera port: receives the library's probes in the camera host and
// answers them as a handler says. Records everything it receives.
#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace searchtest {

struct Received {
    std::vector<uint8_t> data;
    std::string dst;      // destination address the datagram was sent to
    uint16_t port = 0;    // the responder's port
    sockaddr_in from{};   // sender
    int64_t stampNs = 0;  // kernel receive time: orders datagrams across responders
};

struct Reply {
    Reply(std::vector<uint8_t> d, std::string t = "", uint16_t p = 0, int delay = 0)
        : data(std::move(d)), to(std::move(t)), port(p), delayMs(delay) {}
    std::vector<uint8_t> data;
    std::string to;  // empty: back to the sender
    uint16_t port = 0;
    int delayMs = 0;  // pause before sending
};

using Handler = std::function<std::vector<Reply>(const Received&)>;

class Responder {
public:
    // Binds port (and joins group when given) in the camera host.
    Responder(uint16_t port, Handler handler, const char* group = nullptr);
    ~Responder();

    bool ok() const { return m_sock >= 0; }
    // Waits (bounded) until at least n datagrams arrived; false on time-out.
    bool WaitFor(size_t n, std::chrono::milliseconds limit);
    std::vector<Received> Seen();
    // Datagrams sent so far.
    int Sent() const { return m_sent; }
    // Sends one datagram from this responder's socket.
    void Send(const Reply& r);

private:
    void Loop();

    uint16_t m_port;
    Handler m_handler;
    int m_sock = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_sent{0};
    std::mutex m_lock;
    std::condition_variable m_cond;
    std::vector<Received> m_seen;
    std::thread m_thread;
};

std::vector<uint8_t> ToBytes(const std::string& s);

}  // namespace searchtest
