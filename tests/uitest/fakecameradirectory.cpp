/*
 * Passes directory calls on to the camera registry, with a switch in front of insert and delete:
 * when it is set they return false before the registry is asked. The constructor notes the current
 * directory and then takes its place, and the destructor undoes this, so nested instances must end
 * in reverse order. The registry's list signal is sent on as this object's own.
 */
#include "fakecameradirectory.h"

#include "qkcameramanager.h"

namespace uitest {

FakeCameraDirectory::FakeCameraDirectory()
    : registry_(QKCameraManager::GetInstance()), before_(BRQCameraDirectory::Current()) {
    connect(registry_, &BRQCameraDirectory::signal_CameraListChanged, this,
            &BRQCameraDirectory::signal_CameraListChanged);
    BRQCameraDirectory::SetCurrent(this);
}

FakeCameraDirectory::~FakeCameraDirectory() {
    // Null is set in place of the registry; any other earlier directory is put back itself.
    BRQCameraDirectory::SetCurrent(before_ == registry_ ? nullptr : before_);
}

QBRQCamera* FakeCameraDirectory::GetCameraControllerObjByID(const QString& DID) {
    return registry_->GetCameraControllerObjByID(DID);
}

QList<CKCameraInfoObj> FakeCameraDirectory::GetAllCamera() {
    return registry_->GetAllCamera();
}

CKCameraInfoObj FakeCameraDirectory::SelectCameraInfo(const QString& DID) {
    return registry_->SelectCameraInfo(DID);
}

int FakeCameraDirectory::GetCameraInfoCountByID(const QString& DID) {
    return registry_->GetCameraInfoCountByID(DID);
}

bool FakeCameraDirectory::InsertOneCameraInfo(const CKCameraInfoObj& info) {
    return !refuse_ && registry_->InsertOneCameraInfo(info);
}

bool FakeCameraDirectory::DeleteCameraInfoByDID(const QString& DID) {
    return !refuse_ && registry_->DeleteCameraInfoByDID(DID);
}

QString FakeCameraDirectory::GetDatabaseProblemText() {
    return registry_->GetDatabaseProblemText();
}

BRQAppSettings& FakeCameraDirectory::AppSettings() {
    return registry_->AppSettings();
}

bool FakeCameraDirectory::SaveAppSettings() {
    return registry_->SaveAppSettings();
}

}  // namespace uitest
