// A second host for the search tests: a network namespace of its own that
// holds jq1 (10.77.0.2), so the library (on jq0, 10.77.0.1) and the test's
// fake cameras use the same ports without meeting on one socket table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace searchtest {

class CameraHost {
public:
    // Sets the namespaces up once per process; call before any thread starts.
    // Must run inside tests/netns/netns-run.
    static CameraHost& Get();

    // A UDP socket created inside the camera host's namespace, bound to
    // INADDR_ANY:port with SO_REUSEADDR, IP_PKTINFO and receive time stamps; -1 on failure.
    int UdpSocket(uint16_t port, const char* group = nullptr) const;

    static constexpr const char* kCameraIp = "10.77.0.2";
    static constexpr const char* kClientIp = "10.77.0.1";
    static constexpr const char* kBroadcast = "10.77.0.255";

private:
    CameraHost();
    int m_homeNs = -1;
    int m_cameraNs = -1;
};

// Builds the camera host before gtest starts any thread (register it with
// ::testing::AddGlobalTestEnvironment).
class CameraHostEnv : public ::testing::Environment {
public:
    void SetUp() override { CameraHost::Get(); }
};

// Runs a shell command; true when it exits with 0.
bool Run(const std::string& command);

}  // namespace searchtest
