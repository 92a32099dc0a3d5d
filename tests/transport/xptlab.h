// What the connect tests share: a switch with three fake P2P servers
// (172.30.0.11..13, port 32100), the transport initialised with their
// scrambled list, a per-run device login key, hosts to run clients and
// devices on, and small helpers. One per test program (the transport is
// process-wide).
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/random.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "echodevice.h"
#include "fakep2pcluster.h"
#include "initstring.h"
#include "netlab.h"
#include "waitfor.h"
#include "xpt_internal.h"

namespace xptlab {

using Clock = std::chrono::steady_clock;

inline const char* kServers[3] = {"172.30.0.11", "172.30.0.12", "172.30.0.13"};

inline sockaddr_in Addr(const char* ip, unsigned short port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, ip, &a.sin_addr);
    return a;
}

// A fresh random key for this run: the devices' setting, shared with the
// fake servers, never a constant of the source.
inline std::string RunKey() {
    unsigned char raw[12];
    if (getrandom(raw, sizeof raw, 0) != static_cast<ssize_t>(sizeof raw)) return {};
    std::string key;
    for (unsigned char b : raw) key += static_cast<char>('a' + b % 26);
    return key;
}

class Lab {
public:
    static Lab& Get() {
        static Lab lab;
        return lab;
    }

    jqtest::NetLab& net = jqtest::NetLab::Get();
    std::unique_ptr<jqtest::FakeP2PCluster> cluster;
    std::string key;
    std::string init;

    // A device on a host, listening by did; started at once.
    std::unique_ptr<jqtest::EchoDevice> StartDevice(int host, const std::string& did, bool internet = true) {
        ForgetLogin(did);
        jqtest::EchoDeviceOptions o;
        o.did = did;
        o.internet = internet;
        auto d = std::make_unique<jqtest::EchoDevice>(o);
        d->Start([this, host](std::function<void()> fn) { return net.Thread(host, std::move(fn)); });
        return d;
    }

    // Forgets what the servers know of the DID's login, so that WaitLoggedIn waits for a device
    // started after it, not one of an earlier test or repeat under the same DID.
    void ForgetLogin(const std::string& did) { cluster->ForgetDevice(did); }

    // Waits (bounded) until the servers know the device.
    bool WaitLoggedIn(const std::string& did, unsigned ms = 5000) {
        sockaddr_in a;
        auto deadline = Clock::now() + jqtest::Scaled(std::chrono::milliseconds(ms));
        while (Clock::now() < deadline) {
            if (cluster->DeviceAddress(did, &a)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // XPT_Connect run on a host; the time it took in *ms.
    int ConnectOn(int host, const std::string& did, char lanSearch = 1, double* ms = nullptr, unsigned short port = 0) {
        int r = 0;
        auto t0 = Clock::now();
        net.RunOn(host, [&] { r = XPT_Connect(did.c_str(), lanSearch, port); });
        if (ms) *ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        return r;
    }

private:
    Lab() {
        for (const char* ip : kServers) net.AddLocalAddress(ip);
        key = RunKey();
        jqtest::FakeP2PClusterOptions o;
        o.addrs = {kServers[0], kServers[1], kServers[2]};
        o.loginKey = key;
        o.mode = jqtest::P2PMode::LanOnly;
        cluster = std::make_unique<jqtest::FakeP2PCluster>(o);
        if (!cluster->Start()) {
            std::fprintf(stderr, "cannot start the fake servers\n");
            std::exit(1);
        }
        init = jqtest::EncodeServerString(cluster->ServerList());
        XPT_Initialize(&init[0]);
        XPT_SetLoginKey(key.c_str());
        // JQ_XPT_TRACE=<mask> shows the transport's trace on standard output.
        if (const char* mask = std::getenv("JQ_XPT_TRACE"))
            XPT_SetDebugTrace(static_cast<unsigned>(std::strtoul(mask, nullptr, 0)), "");
    }
};

inline std::string Pattern(size_t n, unsigned seed) {
    std::string s(n, '\0');
    unsigned x = seed * 2654435761u + 1;
    for (auto& c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return s;
}

// Reads exactly n bytes of a channel within a bounded time.
inline std::string ReadAll(int h, unsigned char channel, size_t n, unsigned timeoutMs = 10000) {
    std::string out;
    auto deadline = Clock::now() + jqtest::Scaled(std::chrono::milliseconds(timeoutMs));
    while (out.size() < n && Clock::now() < deadline) {
        char buf[4096];
        int len = static_cast<int>(std::min(sizeof buf, n - out.size()));
        int r = XPT_Read(h, channel, buf, &len, 100);
        if (r != 0 && r != XPT_ERR_TIMEOUT) break;
        out.append(buf, static_cast<size_t>(len));
    }
    return out;
}

// Writes data on a channel and expects the echo back.
inline void ExpectEcho(int h, unsigned char channel, const std::string& data) {
    std::string copy = data;
    ASSERT_EQ(XPT_Write(h, channel, &copy[0], static_cast<int>(copy.size())), static_cast<int>(copy.size()));
    EXPECT_EQ(ReadAll(h, channel, data.size()), data) << "channel " << int(channel);
}

}  // namespace xptlab
