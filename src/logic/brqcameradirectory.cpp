#include "brqcameradirectory.h"

#include "qkcameramanager.h"

namespace {

// Set by tests only; pages run on the GUI thread, so it needs no lock.
BRQCameraDirectory* gCurrent = nullptr;

}  // namespace

BRQCameraDirectory* BRQCameraDirectory::Current() {
    return gCurrent ? gCurrent : QKCameraManager::GetInstance();
}

void BRQCameraDirectory::SetCurrent(BRQCameraDirectory* directory) {
    gCurrent = directory;
}
