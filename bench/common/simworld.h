// The fake P2P servers and the simulated cameras of a benchmark that runs in its own private
// network namespace (benchrun::EnterPrivateNetns), and their files in a temporary folder: the
// login key, the cameras' password, one log a child. Everything is stopped and removed when it
// goes.
//
// Used from one thread; the servers and the cameras are child processes.
#pragma once

#include <string>
#include <vector>

namespace benchrun {

// The first line of a file (empty when it cannot be read).
std::string FirstLine(const std::string& path);

class SimWorld {
public:
    // serversProgram: the fake server cluster; cameraProgram: the simulated camera.
    SimWorld(std::string serversProgram, std::string cameraProgram);
    ~SimWorld();
    SimWorld(const SimWorld&) = delete;
    SimWorld& operator=(const SimWorld&) = delete;

    // The folder (under /tmp, named after name) and the servers on serversAddr; false with error set
    // when either could not be made. Call it before this process starts a thread.
    bool Start(const std::string& name, const std::string& serversAddr, std::string* error);
    // A camera of did streaming clip at fps, reaching the servers of serversList ("ip,ip,ip,"): its
    // index. It is ready once WaitCamera says so.
    int StartCamera(const std::string& did, const std::string& serversList, const std::string& clip, int fps);
    bool WaitCamera(int index, int limitMs);
    // Ends the camera's process as a user would (SIGTERM: it ends its sessions on the way out).
    void StopCamera(int index);
    // The password every camera takes.
    const std::string& Password() const { return password_; }

private:
    std::string serversProgram_;
    std::string cameraProgram_;
    std::string dir_;
    std::string password_;
    int servers_ = -1;
    std::vector<int> cameras_;  // -1 once stopped
};

}  // namespace benchrun
