// Adapter lists of other network layouts (each in a fresh namespace of a
// child process) and the searchtool program against a fake camera.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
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

// Counted in the child's own copy of memory, so the parent does not see it change; the child hands
// the result over as its exit status. Checks inside a body use CHILD_CHECK because a gtest failure
// recorded in the child would not reach the parent's test result.
int g_failures = 0;
#define CHILD_CHECK(cond)                                                                 \
    do {                                                                                  \
        if (!(cond)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            ++g_failures;                                                                 \
        }                                                                                 \
    } while (0)

// Runs body in a child process inside a new, empty network namespace set up by
// the shell commands; returns the child's exit status (0: every check held).
int InFreshNetns(const std::string& setup, const std::function<void()>& body) {
    // Pending stdio text would be copied into the child by fork, and could then come out twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Status 100 tells a failed namespace setup from a failed check, which gives 1. The child
        // leaves through _exit so that it does not run the exit handlers and static destructors it
        // inherited from the test program.
        if (unshare(CLONE_NEWNET) != 0 || !Run(setup)) _exit(100);
        body();
        _exit(g_failures ? 1 : 0);
    }
    // The negative results cannot collide with an exit status, which is 0 to 255: -1 means fork
    // failed, -2 that a signal ended the child, -3 that it ran out of time.
    if (pid < 0) return -1;
    // Bounded wait for the child.
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        // With WNOHANG waitpid returns 0 while the child still runs, so 200 rounds of 50 ms give
        // it about ten seconds.
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        std::this_thread::sleep_for(50ms);
    }
    // After SIGKILL the blocking wait returns soon and reaps the child, so no zombie is left
    // behind.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -3;
}

TEST(SearchAdapters, LoopbackAndLinkLocalOnlyGiveNoAdapter) {
    const int rc = InFreshNetns(
        "ip link set lo up && ip link add v0 type veth peer name v1 && ip addr add 169.254.3.4/16 dev v0 && "
        "ip link set v0 up && ip link set v1 up",
        [] {
            Collector reports;
            CHILD_CHECK(SCH_Initialize() == SCH_ERR_NO_ADAPTER);
            // Still initialised: the calls succeed and find nothing.
            CHILD_CHECK(SCH_SetCallback(&Collector::Callback, &reports) == 0);
            CHILD_CHECK(SCH_StartSearch(SERIES_P2P) == 0);
            // Leaves time for a stray report to arrive before the count is checked; without the
            // wait a count of 0 would prove little.
            std::this_thread::sleep_for(300ms);
            CHILD_CHECK(SCH_StopSearch() == 0);
            CHILD_CHECK(reports.Count() == 0);
            CHILD_CHECK(SCH_DeInitialize() == 0);
        });
    EXPECT_EQ(rc, 0);
}

TEST(SearchAdapters, EachAdapterIsListedOnceAndProbedOnItsOwnBroadcast) {
    // Of five interfaces only va0 and vb0 may be listed: lo is loopback, vc0 is down, and the peer
    // ends have no IPv4 address. va0 carries three addresses, one under the label va0:1, and only
    // the first one counts.
    const int rc = InFreshNetns(
        "ip link set lo up && ip link add va0 type veth peer name va1 && ip link add vb0 type veth peer name vb1 && "
        "ip addr add 192.168.1.20/24 dev va0 && ip addr add 192.168.1.21/24 dev va0 && "
        "ip addr add 192.168.7.1/24 label va0:1 dev va0 && ip addr add 10.0.0.5/8 dev vb0 && "
        "ip link set va0 up && ip link set va1 up && ip link set vb0 up && ip link set vb1 up && "
        "ip link add vc0 type veth peer name vc1 && ip addr add 172.16.0.1/16 dev vc0",  // vc0 stays down
        [] {
            SCH_NET_ADAPTER list[SCH_MAX_ADAPTER];
            std::memset(list, 0, sizeof list);
            // The call takes the address of a buffer pointer, and the entries are read back from
            // the local array that pointer refers to.
            char* buffer = reinterpret_cast<char*>(list);
            CHILD_CHECK(SCH_EnumNetAdapter(&buffer) == 2);
            CHILD_CHECK(std::strcmp(list[0].name, "va0") == 0);
            CHILD_CHECK(std::strcmp(list[0].ip, "192.168.1.20") == 0);
            CHILD_CHECK(std::strcmp(list[0].mask, "255.255.255.0") == 0);
            CHILD_CHECK(std::strcmp(list[1].name, "vb0") == 0);
            CHILD_CHECK(std::strcmp(list[1].ip, "10.0.0.5") == 0);
            CHILD_CHECK(std::strcmp(list[1].mask, "255.0.0.0") == 0);

            // A listener on the probe port sees which broadcast addresses kind 9 uses.
            int rx = socket(AF_INET, SOCK_DGRAM, 0);
            int on = 1;
            setsockopt(rx, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            // The socket is bound to all addresses, so the receive call alone would not show where
            // a probe was sent. IP_PKTINFO attaches the destination address to each datagram as a
            // control message.
            setsockopt(rx, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
            sockaddr_in any{};
            any.sin_family = AF_INET;
            any.sin_port = htons(8600);
            CHILD_CHECK(bind(rx, reinterpret_cast<sockaddr*>(&any), sizeof any) == 0);

            // The search starts only after the listener is bound; a probe sent earlier would be
            // lost.
            CHILD_CHECK(SCH_Initialize() == 0);
            CHILD_CHECK(SCH_StartSearch(SERIES_P2P) == 0);
            std::set<std::string> dst;
            const auto until = std::chrono::steady_clock::now() + jqtest::Scaled(std::chrono::milliseconds(2000));
            // The set swallows repeated probes to the same address, and the loop ends as soon as
            // two different destinations have been seen. The 100 ms poll lets the deadline be
            // checked even when nothing arrives.
            while (dst.size() < 2 && std::chrono::steady_clock::now() < until) {
                pollfd p{rx, POLLIN, 0};
                if (poll(&p, 1, 100) <= 0) continue;
                char data[64], control[128];
                iovec iov{data, sizeof data};
                msghdr msg{};
                msg.msg_iov = &iov;
                msg.msg_iovlen = 1;
                msg.msg_control = control;
                msg.msg_controllen = sizeof control;
                // The DH probe is exactly four bytes long, so datagrams of other lengths are
                // passed over, as are failed reads.
                if (recvmsg(rx, &msg, 0) != 4) continue;
                for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
                    if (c->cmsg_level != IPPROTO_IP || c->cmsg_type != IP_PKTINFO) continue;
                    char text[INET_ADDRSTRLEN] = {0};
                    // ipi_addr is the destination from the IP header, here the broadcast address.
                    inet_ntop(AF_INET, &reinterpret_cast<const in_pktinfo*>(CMSG_DATA(c))->ipi_addr, text, sizeof text);
                    dst.insert(text);
                }
            }
            CHILD_CHECK(SCH_StopSearch() == 0);
            SCH_DeInitialize();
            close(rx);
            CHILD_CHECK((dst == std::set<std::string>{"192.168.1.255", "10.255.255.255"}));
        });
    EXPECT_EQ(rc, 0);
}

// ---- the developer tool ----

struct ToolRun {
    int status = -1;
    std::string output;
};

ToolRun RunTool(const std::string& prefix, const std::string& args) {
    ToolRun r;
    // popen hands the line to a shell, so the prefix may hold variable assignments and command
    // substitutions. Joining stderr to stdout lets the tests search messages and results in one
    // text.
    const std::string command = prefix + " " SEARCHTOOL_PATH " " + args + " 2>&1";
    FILE* f = popen(command.c_str(), "r");
    if (!f) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, f)) r.output += buf;
    // The output was read to its end first; closing the pipe early could stop the tool with
    // SIGPIPE while it still writes.
    const int status = pclose(f);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(SearchTool, PrintsWhatOneKindFindsButNeverThePassword) {
    DhDevice dev;
    dev.password = "TopSecret42";
    dev.did = "QVTL-000777-TOOLS";
    // Holds a terminal escape sequence; the tool is expected to print the escape byte as a
    // question mark.
    dev.name = "Bad\x1b[2Jname";
    Responder cam(8600, [&](const Received& r) {
        return r.data == std::vector<uint8_t>{0x44, 0x48, 0x01, 0x01} ? std::vector<Reply>{Reply(dev.Build())}
                                                                      : std::vector<Reply>{};
    });
    ASSERT_TRUE(cam.ok());
    const ToolRun run = RunTool("", "9 1");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("adapter jq0 10.77.0.1/255.255.255.0"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("kind=9 ip=10.77.0.9"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("did=QVTL-000777-TOOLS"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("name=\"Bad?[2Jname\""), std::string::npos) << run.output;
    // The line break in front anchors the number, so "11 device(s)" would not match.
    EXPECT_NE(run.output.find("\n1 device(s)\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("TopSecret42"), std::string::npos) << run.output;
}

TEST(SearchTool, RefusesOutsideAPrivateNamespaceAndBadArguments) {
    Responder cam(8601, nullptr);
    ASSERT_TRUE(cam.ok());
    // Told that this namespace is the host's: it must not send anything.
    const ToolRun outside = RunTool("JQ_NETNS_HOST=$(readlink /proc/self/ns/net)", "9 1");
    EXPECT_EQ(outside.status, 1) << outside.output;
    EXPECT_NE(outside.output.find("refusing"), std::string::npos) << outside.output;
    EXPECT_FALSE(cam.WaitFor(1, 300ms));

    // Missing arguments, a kind that is no number, a second argument just outside 1 to 60, and one
    // argument too many. Status 2 marks wrong usage, while the refusal above gives 1.
    for (const char* args : {"", "10", "x", "9 0", "9 61", "9 1 extra"}) {
        const ToolRun bad = RunTool("", args);
        EXPECT_EQ(bad.status, 2) << args;
        EXPECT_NE(bad.output.find("usage: searchtool"), std::string::npos) << args;
    }
}

}  // namespace
