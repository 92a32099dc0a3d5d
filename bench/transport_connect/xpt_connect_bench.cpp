// Connect time by DID on a LAN, through cone NATs (hole punching) and
// through a relay, with the device link's arguments (LAN search on, default
// P2P phase). Runs only inside tests/netns/netns-run:
//   tests/netns/netns-run build/bench/transport/xpt_connect_bench [rounds]
#include <arpa/inet.h>
#include <sys/random.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "echodevice.h"
#include "fakep2pcluster.h"
#include "fakerelay.h"
#include "initstring.h"
#include "netlab.h"
#include "xpt_api.h"

namespace {

using Clock = std::chrono::steady_clock;

// Builds a 12-letter lowercase key from 12 random bytes, mapping each with b % 26, so a byte of 27
// becomes 'b'. A short or failed getrandom ends the process, since the zeroed buffer would
// otherwise give the same key on every run.
std::string RunKey() {
    unsigned char raw[12] = {0};
    if (getrandom(raw, sizeof raw, 0) != static_cast<ssize_t>(sizeof raw)) std::exit(1);
    std::string key;
    for (unsigned char b : raw) key += static_cast<char>('a' + b % 26);
    return key;
}

// Runs the connects one after another on the given host and prints one summary line. A failed
// round is reported with its negative code and left out of the figures, so the printed round count
// can be lower than the one asked for.
void Measure(jqtest::NetLab& lab, int host, const char* did, const char* what, int rounds) {
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        int h = -1;
        auto t0 = Clock::now();
        // h is read as soon as RunOn returns, so the connect must have finished by then; the
        // measured time includes the hand-over to the host.
        lab.RunOn(host, [&] { h = XPT_Connect(did, 1, 0); });
        double t = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (h < 0) {
            std::printf("%-8s connect failed: %d\n", what, h);
            continue;
        }
        ms.push_back(t);
        // Closing comes after the time is taken, so it doesn't count, and each round begins with
        // the previous handle closed.
        XPT_Close(h);
    }
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    // The median is the element at size / 2: index 2 of 5 rounds, and the upper of the two middle
    // values when the count is even.
    std::printf("%-8s connect: min %.0f ms, median %.0f ms, max %.0f ms (%zu rounds)\n", what, ms.front(),
                ms[ms.size() / 2], ms.back(), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    // Text that isn't a number gives 0 rounds, and then Measure prints nothing.
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    jqtest::NetLab& lab = jqtest::NetLab::Get();
    const char* servers[3] = {"172.30.0.11", "172.30.0.12", "172.30.0.13"};
    for (const char* ip : servers) lab.AddLocalAddress(ip);
    lab.AddLocalAddress("172.30.0.20");
    jqtest::FakeRelayOptions ro;
    ro.bindAddr = "172.30.0.20";
    jqtest::FakeRelay relay(ro);
    jqtest::FakeP2PClusterOptions o;
    o.addrs = {servers[0], servers[1], servers[2]};
    o.loginKey = RunKey();
    o.mode = jqtest::P2PMode::LanOnly;
    jqtest::FakeP2PCluster cluster(o);
    if (!relay.Start() || !cluster.Start()) return 1;
    cluster.SetRelays({relay.Address()}, false);
    std::string init = jqtest::EncodeServerString(cluster.ServerList());
    XPT_Initialize(&init[0]);
    XPT_SetLoginKey(o.loginKey.c_str());

    int lanClient = lab.AddHost("172.30.0.100");
    int lanDevice = lab.AddHost("172.30.0.101");
    int natClient = lab.AddNattedHost("172.30.0.50", "192.168.10", jqtest::NatKind::Cone);
    int natDevice = lab.AddNattedHost("172.30.0.60", "192.168.20", jqtest::NatKind::Cone);
    if (lanClient < 0 || lanDevice < 0 || natClient < 0 || natDevice < 0) return 1;
    auto start = [&](int host, const char* did) {
        jqtest::EchoDeviceOptions d;
        d.did = did;
        auto dev = std::make_unique<jqtest::EchoDevice>(d);
        // host is captured by value because the device may call this after start() has returned.
        dev->Start([&lab, host](std::function<void()> fn) { return lab.Thread(host, std::move(fn)); });
        return dev;
    };
    auto lanDev = start(lanDevice, "JQBEN-000001-ABCDE");
    auto natDev = start(natDevice, "JQBEN-000002-ABCDE");
    sockaddr_in a;
    // Waits up to 100 x 20 ms, about 2 s, for the cluster to know the NATted device's address,
    // then goes on either way.
    for (int i = 0; i < 100 && !cluster.DeviceAddress("JQBEN-000002-ABCDE", &a); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    Measure(lab, lanClient, "JQBEN-000001-ABCDE", "LAN", rounds);
    // The same client and DID serve both NAT measurements, so only the cluster's mode differs
    // between them.
    cluster.SetMode(jqtest::P2PMode::Punch);
    Measure(lab, natClient, "JQBEN-000002-ABCDE", "punch", rounds);
    cluster.SetMode(jqtest::P2PMode::Relay);
    Measure(lab, natClient, "JQBEN-000002-ABCDE", "relay", rounds);
    lanDev->Stop();
    natDev->Stop();
    XPT_DeInitialize();
    return 0;
}
