// Trace, time base, process-wide state and the one-line services.
#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <random>

#include "xpt_internal.h"

// Holds state shared across the transport and supplies its trace, millisecond clock, random
// numbers, name look-up and UDP socket set-up. A trace line that passes the mask test is stamped
// with the time since the first one, printed, and appended to the log file if a path is set. The
// trace has its own lock for the path, separate from TheLock, so tracing does not take TheLock.
// Resolving a name and opening a socket report their failures through that same trace.
std::atomic<unsigned> DEBUG_LEVEL{0};
std::mutex TheLock;
std::atomic<unsigned char> gFlagInitialized{0};
char gServerString[256];
struct sockaddr_in gP2PServerAddr[3];
std::atomic<time_t> gLastNetDetectTime{0};
st_Zorvex_NetInfo gNetInfo;

namespace {

// The trace file path; copied under its own lock because initialisation may
// set it while other threads trace.
std::mutex gTraceFileLock;
char DEBUG_LOGFILE[256];

// The first line traced starts the clock, so stamps count from there and not from process start.
std::once_flag gTraceStartOnce;
unsigned gTraceStartTick;

}  // namespace

// A null logFile clears the path, which leaves output on stdout only. The path is set before the
// level, so lines that the new level lets through already go to the new file.
void XPT_SetDebugTrace(unsigned level, const char* logFile) {
    {
        std::lock_guard<std::mutex> g(gTraceFileLock);
        std::memset(DEBUG_LOGFILE, 0, sizeof DEBUG_LOGFILE);
        if (logFile) std::strncpy(DEBUG_LOGFILE, logFile, sizeof DEBUG_LOGFILE - 1);
    }
    DEBUG_LEVEL.store(level);
}

unsigned getTickCount(void) {
    // A monotonic clock: wall-clock steps must not disturb time-outs.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    // Wraps after 2^32 ms, about 49.7 days. Compare times by unsigned subtraction only: from
    // 4294967290 to 10 gives 16, whereas a direct less-than would fail.
    return static_cast<unsigned>(static_cast<uint64_t>(ms));
}

void XPT_DebugTrace(unsigned mask, const char* fmt, ...) {
    if (!XptTraceOn(mask) || !fmt) return;
    std::call_once(gTraceStartOnce, [] { gTraceStartTick = getTickCount(); });
    unsigned elapsed = getTickCount() - gTraceStartTick;
    unsigned s = elapsed / 1000;
    char stamp[64] = {0};
    // An elapsed 3723004 ms prints as 01:02:03.004; the hours start again at 00 after a day.
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d ", int((s / 3600) % 24), int((s / 60) % 60), int(s % 60),
                  int(elapsed % 1000));
    char msg[512] = {0};
    va_list ap;
    va_start(ap, fmt);
    // Longer messages are cut to 511 characters, always with a terminator.
    std::vsnprintf(msg, sizeof msg, fmt, ap);
    va_end(ap);
    int level = 0;
    // The level shown is the highest bit set in the mask: 0x200 prints as 9, 0x8 as 3.
    for (int bit = 31; bit >= 0; --bit) {
        if (mask & (1u << bit)) {
            level = bit;
            break;
        }
    }
    std::printf("%s <%d> %s", stamp, level, msg);
    std::fflush(stdout);
    // Held while the line is written, so lines from several threads do not mix in the file.
    // Opening and closing it per line puts each one out at once and lets the path change between
    // lines.
    std::lock_guard<std::mutex> g(gTraceFileLock);
    if (DEBUG_LOGFILE[0] == '\0') return;
    FILE* f = std::fopen(DEBUG_LOGFILE, "a");
    if (!f) return;
    std::fprintf(f, "%s %s", stamp, msg);
    std::fclose(f);
}

const char* XptAddrText(const struct sockaddr_in* a, char out[16]) {
    out[0] = '\0';
    if (!a || !inet_ntop(AF_INET, &a->sin_addr, out, 16)) std::strcpy(out, "0.0.0.0");
    return out;
}

unsigned XptRandom() {
    // One generator per thread needs no lock. The thread id in the seed keeps threads apart even
    // where random_device repeats itself.
    thread_local std::mt19937 gen([] {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), static_cast<unsigned>(std::time(nullptr)),
                          static_cast<unsigned>(std::hash<std::thread::id>()(std::this_thread::get_id()))};
        return std::mt19937(seq);
    }());
    return static_cast<unsigned>(gen());
}

// A name counts only when a comma ends it: "a,b," gives 2 names but "a,b" gives 1. Empty pieces
// count too, so "a,,b," gives 3 with an empty second name.
int XptSplitServerNames(const char* text, char names[3][256]) {
    for (int i = 0; i < 3; ++i) std::memset(names[i], 0, 256);
    if (!text) return 0;
    int count = 0;
    const char* start = text;
    for (const char* p = text; *p && count < 3; ++p) {
        if (*p != ',') continue;
        size_t n = static_cast<size_t>(p - start);
        // Leaves the last byte of the zeroed slot as terminator.
        if (n > 255) n = 255;
        std::memcpy(names[count], start, n);
        ++count;
        start = p + 1;
    }
    return count;
}

// Takes the first IPv4 address the resolver lists and returns 0; out is written only then. The
// call blocks for as long as the resolver does.
int XptLookUpIPv4(const char* name, struct in_addr* out) {
    if (!name || !*name || !out) return XPT_ERR_RESOLVE_FAILED;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* res = nullptr;
    const int rc = getaddrinfo(name, nullptr, &hints, &res);
    if (rc != 0 || !res) {
        if (res) freeaddrinfo(res);
        return XPT_ERR_RESOLVE_FAILED;
    }
    int result = XPT_ERR_RESOLVE_FAILED;
    for (addrinfo* ai = res; ai; ai = ai->ai_next) {
        if (ai->ai_family == AF_INET && ai->ai_addrlen >= sizeof(sockaddr_in)) {
            *out = reinterpret_cast<const sockaddr_in*>(ai->ai_addr)->sin_addr;
            result = 0;
            break;
        }
    }
    freeaddrinfo(res);
    return result;
}

// Fills in sin_addr alone; family and port remain the caller's to set, and a failure leaves addr
// as it was.
int XPT___ResolveHostName(const char* name, struct sockaddr_in* addr) {
    in_addr found{};
    if (!addr || XptLookUpIPv4(name, &found) != 0) {
        XPT_DebugTrace(0x8, "gethostbyname '%s' failed!!\n", name ? name : "");
        return XPT_ERR_RESOLVE_FAILED;
    }
    addr->sin_addr = found;
    if (XptTraceOn(0x8)) {
        char text[16];
        XPT_DebugTrace(0x8, "Resolving Hostname:%s [%s]\n", name, XptAddrText(addr, text));
    }
    return 0;
}

void mSecSleep(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Returns 0 for equal, like memcmp, so a bare truth test reads backwards. A null pointer counts as
// different, even from another null.
int AddrIsTheSame(const struct sockaddr_in* a, const struct sockaddr_in* b) {
    if (!a || !b) return 1;
    return (a->sin_addr.s_addr == b->sin_addr.s_addr && a->sin_port == b->sin_port) ? 0 : 1;
}

unsigned XPT_GetAPIVersion(void) {
    return XPT_API_VERSION;
}

int XptOpenBoundUdpSocket(unsigned short port, unsigned short* boundPort) {
    int skt = socket(AF_INET, SOCK_DGRAM, 0);
    if (skt < 0) return XPT_ERR_UDP_BIND_FAILED;
    int on = 1;
    setsockopt(skt, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    // A requested port gets one try, since no other would do; port 0 means any, with up to 1000
    // random tries. The caller owns the returned socket and can learn its port through boundPort.
    int tries = port ? 1 : 1000;
    for (int i = 0; i < tries; ++i) {
        unsigned short p = port ? port : XptRandomPort();
        a.sin_port = htons(p);
        if (bind(skt, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            if (boundPort) *boundPort = p;
            return skt;
        }
        if (!port) XPT_DebugTrace(0x2, "Bind Random Port Failed!! errno  = %d\n", errno);
    }
    close(skt);
    return XPT_ERR_UDP_BIND_FAILED;
}

unsigned Zorvex_GetAPIVersion(void) {
    return XPT_GetAPIVersion();
}
