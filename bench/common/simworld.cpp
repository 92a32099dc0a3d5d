// The servers and cameras of a benchmark's own network namespace.
#include "simworld.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "benchrun.h"

namespace benchrun {

namespace {

// Runs a fake server process and camera processes for a benchmark, with their key, password and
// logs in one temporary folder. Start has to come before StartCamera, because it writes the files
// that the camera's command line names. Readiness is read from the children's logs. A camera is
// known by its index in cameras_, which also names its log, so a stopped one keeps its slot.
const char* kLife = "86400";

std::string LogOf(const std::string& dir, int index) {
    return dir + "/camera" + std::to_string(index) + ".log";
}

}  // namespace

std::string FirstLine(const std::string& path) {
    std::ifstream f(path);
    std::string line;
    std::getline(f, line);
    return line;
}

SimWorld::SimWorld(std::string serversProgram, std::string cameraProgram)
    : serversProgram_(std::move(serversProgram)), cameraProgram_(std::move(cameraProgram)) {}

SimWorld::~SimWorld() {
    // All cameras are signalled before the first wait, so they shut down side by side. The servers
    // go last and are still there while the cameras end; the folder goes once the children are
    // reaped.
    for (int pid : cameras_)
        if (pid > 0) kill(pid_t(pid), SIGTERM);
    for (int pid : cameras_)
        if (pid > 0) Reap(pid, 10000);
    if (servers_ > 0) {
        kill(pid_t(servers_), SIGTERM);
        Reap(servers_, 5000);
    }
    // With an error code remove_all reports failure without throwing its filesystem error, which
    // must not leave a destructor.
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

bool SimWorld::Start(const std::string& name, const std::string& serversAddr, std::string* error) {
    std::string folder = "/tmp/" + name + ".XXXXXX";
    if (!mkdtemp(folder.data())) {
        *error = "no temporary folder";
        return false;
    }
    dir_ = folder;
    // Each temporary stream is closed at the end of its statement, so both files are complete
    // before they are read below and by the children.
    std::ofstream(dir_ + "/key") << name << "key" << getpid() << "\n";
    std::ofstream(dir_ + "/pwd") << "pw" << std::hex << (unsigned(getpid()) * 2654435761u) << "\n";
    password_ = FirstLine(dir_ + "/pwd");
    servers_ = StartLoggedChild(
        {serversProgram_, "--addr", serversAddr, "--mode", "punch", "--key-file", dir_ + "/key", "--seconds", kLife},
        dir_ + "/servers.log");
    // A server that couldn't be started is also noticed only here, after the ten seconds. After a
    // failure the destructor still cleans up.
    if (!WaitForLine(dir_ + "/servers.log", "servers", 10000)) {
        *error = "the fake servers did not start";
        return false;
    }
    return true;
}

int SimWorld::StartCamera(const std::string& did, const std::string& serversList, const std::string& clip, int fps) {
    const int index = int(cameras_.size());
    // A failed start is stored as -1 and its index returned all the same; WaitCamera then answers
    // false at once.
    cameras_.push_back(StartLoggedChild(
        {cameraProgram_, "--did", did, "--servers", serversList, "--clip", clip, "--fps", std::to_string(fps),
         "--key-file", dir_ + "/key", "--password-file", dir_ + "/pwd", "--seconds", kLife},
        LogOf(dir_, index)));
    return index;
}

bool SimWorld::WaitCamera(int index, int limitMs) {
    return index >= 0 && index < int(cameras_.size()) && cameras_[size_t(index)] > 0 &&
           WaitForLine(LogOf(dir_, index), "listening", limitMs);
}

void SimWorld::StopCamera(int index) {
    if (index < 0 || index >= int(cameras_.size())) return;
    int& pid = cameras_[size_t(index)];
    if (pid <= 0) return;
    kill(pid_t(pid), SIGTERM);
    Reap(pid, 10000);
    // Written into the slot through the reference, so the destructor won't signal a pid that the
    // system may have given to another process.
    pid = -1;
}

}  // namespace benchrun
