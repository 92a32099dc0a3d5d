// Transport sessions over loopback, measured:
//   - bulk transfer on 1 and 8 channels at 0, 1 and 5 % loss through the
//     impairing proxy, checked end to end with SHA-256, and on 1 channel
//     with the far end's send cycle started at several offsets;
//   - one session without the proxy carrying 1, 2, 4 and 8 channels at once,
//     with the receive buffer the system granted and the datagrams it dropped
//     for a full receive buffer during each run (from /proc/net/snmp);
//   - 200-byte request/reply latency on channel 0 beside a 4 Mbit/s stream
//     on channel 1;
//   - 9 and 64 sessions at once, the far ends in a second process.
// usage: transport_bench [--mib N] [--only bulk|channels|phase|latency|sessions] [--runs R]
//                        [--trace MASK FILE]
//   N MiB per single-channel transfer (default 32; a quarter per channel on 8
//   through the proxy; 12 MiB per channel without it); R runs of each channel
//   count (default 1);
//   --trace turns the transport's trace on (its lines go to standard output
//   and FILE), to see what tracing costs.
#include <openssl/evp.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "udpproxy.h"
#include "xpt_session.h"
#include "xpttestsession.h"

namespace {

using Clock = std::chrono::steady_clock;

// Like the device link: keep at most this much written and unacknowledged.
constexpr unsigned kMaxPending = 1024 * 1024;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

class Sha256 {
public:
    Sha256() : ctx_(EVP_MD_CTX_new()) { EVP_DigestInit_ex(ctx_, EVP_sha256(), nullptr); }
    ~Sha256() { EVP_MD_CTX_free(ctx_); }
    void Add(const char* p, size_t n) { EVP_DigestUpdate(ctx_, p, n); }
    std::string Hex() {
        unsigned char md[32];
        unsigned n = 0;
        EVP_DigestFinal_ex(ctx_, md, &n);
        char hex[65];
        for (unsigned i = 0; i < 32; ++i) std::snprintf(hex + 2 * i, 3, "%02x", md[i]);
        return std::string(hex, 64);
    }

private:
    EVP_MD_CTX* ctx_;
};

// Two sessions joined through the impairing proxy.
struct Link {
    int a = -1, b = -1;
    std::unique_ptr<UdpProxy> proxy;
    ~Link() {
        if (a >= 0) XPT_ForceClose(a);
        if (b >= 0) XPT_ForceClose(b);
    }
};

// The far end starts phaseMs after the near one: its keep-alives and
// acknowledgement gathering keep roughly that offset.
bool MakeLink(Link* l, const Impairment& how, unsigned phaseMs = 5) {
    sockaddr_in la{}, lb{};
    l->a = xpttest::OpenSession(&la);
    l->b = xpttest::OpenSession(&lb);
    if (l->a < 0 || l->b < 0) return false;
    l->proxy.reset(new UdpProxy(la, lb, how));
    if (!l->proxy->ok()) return false;
    if (xpttest::StartSession(l->a, l->proxy->FacingA()) != 0) {
        l->a = -1;
        return false;
    }
    mSecSleep(phaseMs);
    if (xpttest::StartSession(l->b, l->proxy->FacingB()) != 0) {
        l->b = -1;
        return false;
    }
    return true;
}

// Writes total bytes of a seeded random stream on the channel, keeping at
// most maxPending unacknowledged; returns the stream's SHA-256.
std::string WriteStream(int h, unsigned char channel, uint64_t total, uint32_t seed, unsigned maxPending) {
    std::mt19937 gen(seed);
    Sha256 sha;
    std::vector<char> chunk(32 * 1024);
    uint64_t pos = 0;
    while (pos < total) {
        unsigned pending = 0;
        if (XPT_Check_Buffer(h, channel, &pending, nullptr) != 0) break;
        if (pending > maxPending) {
            mSecSleep(1);
            continue;
        }
        size_t n = static_cast<size_t>(std::min<uint64_t>(chunk.size(), total - pos));
        for (size_t i = 0; i < n; i += 4) {
            uint32_t v = static_cast<uint32_t>(gen());
            std::memcpy(&chunk[i], &v, std::min<size_t>(4, n - i));
        }
        if (XPT_Write(h, channel, chunk.data(), static_cast<int>(n)) != static_cast<int>(n)) break;
        sha.Add(chunk.data(), n);
        pos += n;
    }
    return sha.Hex();
}

// Reads total bytes of the channel (or until the time is up); the SHA-256
// of what came, and the count in *got.
std::string ReadStream(int h, unsigned char channel, uint64_t total, uint64_t* got, double limitSeconds) {
    Sha256 sha;
    std::vector<char> buf(64 * 1024);
    uint64_t pos = 0;
    auto deadline = Clock::now() + std::chrono::duration<double>(limitSeconds);
    while (pos < total && Clock::now() < deadline) {
        int len = static_cast<int>(std::min<uint64_t>(buf.size(), total - pos));
        int r = XPT_Read(h, channel, buf.data(), &len, 100);
        if (r != 0 && r != XPT_ERR_TIMEOUT) break;
        sha.Add(buf.data(), static_cast<size_t>(len));
        pos += static_cast<uint64_t>(len);
    }
    *got = pos;
    return sha.Hex();
}

void Bulk(unsigned channels, double lossPercent, uint64_t bytesPerChannel, unsigned phaseMs = 5) {
    Impairment how;
    how.dropPercent = lossPercent;
    how.seed = 7 + channels;
    Link l;
    if (!MakeLink(&l, how, phaseMs)) {
        std::printf("bulk: no session pair\n");
        return;
    }
    std::vector<std::string> sent(channels), received(channels);
    std::vector<uint64_t> got(channels);
    std::vector<std::thread> threads;
    auto t0 = Clock::now();
    for (unsigned c = 0; c < channels; ++c) {
        threads.emplace_back([&, c] {
            sent[c] = WriteStream(l.a, static_cast<unsigned char>(c), bytesPerChannel, 100 + c, kMaxPending);
        });
        threads.emplace_back(
            [&, c] { received[c] = ReadStream(l.b, static_cast<unsigned char>(c), bytesPerChannel, &got[c], 300); });
    }
    for (auto& t : threads) t.join();
    double s = Seconds(Clock::now() - t0);
    bool intact = true;
    for (unsigned c = 0; c < channels; ++c) intact &= got[c] == bytesPerChannel && sent[c] == received[c];
    double mib = static_cast<double>(bytesPerChannel) * channels / (1024.0 * 1024.0);
    double perChannel = mib / s / channels;
    auto n = l.proxy->ToB().counts();
    std::printf(
        "bulk  %u ch  %3.0f %% loss  phase %u ms  %6.1f MiB in %6.2f s  %6.2f MiB/s total  %6.2f MiB/s per "
        "channel  datagrams %llu dropped %llu  sha256 %s\n",
        channels, lossPercent, phaseMs, mib, s, mib / s, perChannel, static_cast<unsigned long long>(n.in),
        static_cast<unsigned long long>(n.dropped), intact ? "match" : "MISMATCH");
    std::fflush(stdout);
}

// UDP receive-buffer errors of this network namespace so far (the
// RcvbufErrors column of /proc/net/snmp), or -1 when unknown.
long long RcvbufErrors() {
    std::ifstream f("/proc/net/snmp");
    std::string names, values, line;
    while (std::getline(f, line)) {
        if (line.rfind("Udp: ", 0) != 0) continue;
        if (names.empty()) {
            names = line;
        } else {
            values = line;
            break;
        }
    }
    std::istringstream n(names), v(values);
    std::string name, value;
    while (n >> name && v >> value) {
        if (name == "RcvbufErrors") return std::atoll(value.c_str());
    }
    return -1;
}

// One session pair joined directly (no proxy) carrying channels at once,
// bytesPerChannel on each.
void Channels(unsigned channels, uint64_t bytesPerChannel) {
    int a = -1, b = -1;
    if (!xpttest::MakeSessionPair(&a, &b)) {
        std::printf("channels: no session pair\n");
        return;
    }
    int granted = 0;
    socklen_t len = sizeof granted;
    getsockopt(gSession[b].Skt, SOL_SOCKET, SO_RCVBUF, &granted, &len);
    const long long drops0 = RcvbufErrors();
    std::vector<std::string> sent(channels), received(channels);
    std::vector<uint64_t> got(channels);
    std::vector<std::thread> threads;
    auto t0 = Clock::now();
    for (unsigned c = 0; c < channels; ++c) {
        threads.emplace_back(
            [&, c] { sent[c] = WriteStream(a, static_cast<unsigned char>(c), bytesPerChannel, 300 + c, kMaxPending); });
        threads.emplace_back(
            [&, c] { received[c] = ReadStream(b, static_cast<unsigned char>(c), bytesPerChannel, &got[c], 300); });
    }
    for (auto& t : threads) t.join();
    double s = Seconds(Clock::now() - t0);
    const long long drops1 = RcvbufErrors();
    XPT_ForceClose(a);
    XPT_ForceClose(b);
    bool intact = true;
    for (unsigned c = 0; c < channels; ++c) intact &= got[c] == bytesPerChannel && sent[c] == received[c];
    double mib = static_cast<double>(bytesPerChannel) * channels / (1024.0 * 1024.0);
    std::printf(
        "channels %u in one session, no proxy  %6.1f MiB in %6.2f s  %6.2f MiB/s total  %6.2f MiB/s per "
        "channel  receive buffer %d bytes  receive-buffer drops %lld  sha256 %s\n",
        channels, mib, s, mib / s, mib / s / channels, granted, drops0 < 0 || drops1 < 0 ? -1LL : drops1 - drops0,
        intact ? "match" : "MISMATCH");
    std::fflush(stdout);
}

void Latency(unsigned requests) {
    Link l;
    if (!MakeLink(&l, Impairment{})) {
        std::printf("latency: no session pair\n");
        return;
    }
    std::atomic<bool> stop{false};
    // 4 Mbit/s on channel 1: 5000 bytes every 10 ms.
    std::thread stream([&] {
        std::vector<char> chunk(5000, 's');
        auto next = Clock::now();
        while (!stop) {
            XPT_Write(l.a, 1, chunk.data(), static_cast<int>(chunk.size()));
            next += std::chrono::milliseconds(10);
            std::this_thread::sleep_until(next);
        }
    });
    std::thread sink([&] {
        std::vector<char> buf(64 * 1024);
        while (!stop) {
            int len = static_cast<int>(buf.size());
            XPT_Read(l.b, 1, buf.data(), &len, 100);
        }
    });
    auto readFull = [](int h, char* p, int want) {
        int have = 0;
        while (have < want) {
            int len = want - have;
            int r = XPT_Read(h, 0, p + have, &len, 1000);
            have += len;
            if (r != 0 && r != XPT_ERR_TIMEOUT) return false;
        }
        return true;
    };
    std::thread echo([&] {
        char buf[200];
        while (!stop) {
            if (!readFull(l.b, buf, 200)) break;
            XPT_Write(l.b, 0, buf, 200);
        }
    });
    std::vector<double> ms;
    char req[200], rep[200];
    std::memset(req, 'q', sizeof req);
    mSecSleep(200);  // the stream is running
    for (unsigned i = 0; i < requests; ++i) {
        auto t0 = Clock::now();
        XPT_Write(l.a, 0, req, 200);
        if (!readFull(l.a, rep, 200)) break;
        ms.push_back(Seconds(Clock::now() - t0) * 1000.0);
        mSecSleep(i % 7);  // requests at varying phases of the send cycle
    }
    stop = true;
    stream.join();
    sink.join();
    XPT_ForceClose(l.b);  // ends the echo's read
    l.b = -1;
    echo.join();
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    std::printf(
        "latency  200-byte request/reply on channel 0 beside 4 Mbit/s on channel 1: %zu requests  "
        "p50 %.1f ms  p99 %.1f ms  max %.1f ms\n",
        ms.size(), ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back());
    std::fflush(stdout);
}

bool WriteAll(int fd, const void* p, size_t n) {
    return write(fd, p, n) == static_cast<ssize_t>(n);
}
bool ReadAllFd(int fd, void* p, size_t n) {
    size_t have = 0;
    while (have < n) {
        ssize_t r = read(fd, static_cast<char*>(p) + have, n - have);
        if (r <= 0) return false;
        have += static_cast<size_t>(r);
    }
    return true;
}

// n sessions at once: this process writes bytesEach on channel 1 of each,
// a child process holds the far ends and reads.
void Sessions(unsigned n, uint64_t bytesEach) {
    int toChild[2], toParent[2];
    if (pipe(toChild) != 0 || pipe(toParent) != 0) return;
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid < 0) {
        // Nothing would write the far ends' addresses, and waitpid(-1) would wait for any child.
        std::printf("sessions %2u at once: no second process (fork failed)\n", n);
        for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) close(fd);
        return;
    }
    if (pid == 0) {
        std::vector<int> h(n);
        std::vector<sockaddr_in> mine(n), theirs(n);
        for (unsigned i = 0; i < n; ++i) h[i] = xpttest::OpenSession(&mine[i]);
        WriteAll(toParent[1], mine.data(), n * sizeof(sockaddr_in));
        if (!ReadAllFd(toChild[0], theirs.data(), n * sizeof(sockaddr_in))) _exit(1);
        for (unsigned i = 0; i < n; ++i) xpttest::StartSession(h[i], theirs[i]);
        std::vector<std::thread> readers;
        std::vector<uint64_t> got(n);
        std::vector<std::string> sha(n);
        for (unsigned i = 0; i < n; ++i)
            readers.emplace_back([&, i] { sha[i] = ReadStream(h[i], 1, bytesEach, &got[i], 300); });
        for (auto& t : readers) t.join();
        for (unsigned i = 0; i < n; ++i) {
            WriteAll(toParent[1], sha[i].data(), 64);
            WriteAll(toParent[1], &got[i], sizeof got[i]);
        }
        char done;
        ReadAllFd(toChild[0], &done, 1);
        for (unsigned i = 0; i < n; ++i) XPT_ForceClose(h[i]);
        _exit(0);
    }
    std::vector<int> h(n);
    std::vector<sockaddr_in> mine(n), theirs(n);
    for (unsigned i = 0; i < n; ++i) h[i] = xpttest::OpenSession(&mine[i]);
    ReadAllFd(toParent[0], theirs.data(), n * sizeof(sockaddr_in));
    WriteAll(toChild[1], mine.data(), n * sizeof(sockaddr_in));
    for (unsigned i = 0; i < n; ++i) xpttest::StartSession(h[i], theirs[i]);
    std::vector<std::string> sent(n);
    std::vector<std::thread> writers;
    auto t0 = Clock::now();
    for (unsigned i = 0; i < n; ++i)
        writers.emplace_back([&, i] { sent[i] = WriteStream(h[i], 1, bytesEach, 500 + i, 256 * 1024); });
    for (auto& t : writers) t.join();
    unsigned intact = 0;
    for (unsigned i = 0; i < n; ++i) {
        char sha[64];
        uint64_t got = 0;
        if (!ReadAllFd(toParent[0], sha, 64) || !ReadAllFd(toParent[0], &got, sizeof got)) break;
        intact += got == bytesEach && sent[i] == std::string(sha, 64);
    }
    double s = Seconds(Clock::now() - t0);
    char done = 1;
    WriteAll(toChild[1], &done, 1);
    waitpid(pid, nullptr, 0);
    for (unsigned i = 0; i < n; ++i) XPT_ForceClose(h[i]);
    double mib = static_cast<double>(bytesEach) * n / (1024.0 * 1024.0);
    std::printf(
        "sessions %2u at once (far ends in a second process): %6.1f MiB in %6.2f s  %6.2f MiB/s total  "
        "%5.2f MiB/s per session  intact %u of %u\n",
        n, mib, s, mib / s, mib / s / n, intact, n);
    std::fflush(stdout);
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) close(fd);
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t mib = 32;
    bool mibGiven = false;
    unsigned runs = 1;
    std::string only;
    unsigned traceMask = 0;
    const char* traceFile = "";
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--mib") == 0) {
            mib = std::strtoull(argv[i + 1], nullptr, 10);
            mibGiven = true;
        }
        if (std::strcmp(argv[i], "--runs") == 0) runs = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
        if (std::strcmp(argv[i], "--trace") == 0 && i + 2 < argc) {
            traceMask = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 0));
            traceFile = argv[i + 2];
        }
    }
    xpttest::InitTransport();
    XPT_SetDebugTrace(traceMask, traceFile);
    if (only.empty() || only == "bulk") {
        for (double loss : {0.0, 1.0, 5.0}) {
            Bulk(1, loss, mib << 20);
            Bulk(8, loss, (mib << 20) / 4);
        }
    }
    if (only.empty() || only == "channels") {
        const uint64_t perChannel = (mibGiven ? mib : 12) << 20;
        for (unsigned channels : {1u, 2u, 4u, 8u})
            for (unsigned r = 0; r < runs; ++r) Channels(channels, perChannel);
    }
    if (only.empty() || only == "phase") {
        for (unsigned phase : {0u, 2u, 4u, 6u, 8u}) Bulk(1, 0, mib << 20, phase);
    }
    if (only.empty() || only == "latency") Latency(500);
    if (only.empty() || only == "sessions") {
        Sessions(9, 8u << 20);
        Sessions(64, 2u << 20);
    }
    return 0;
}
