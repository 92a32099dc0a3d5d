// The camera directory a page test gives the pages: it answers from the registry (its real
// camera sessions on the fake device link) and can be told to refuse adding and deleting cameras,
// as a database that cannot be written does, without touching the registry's database. While it
// lives the pages use it; it gives them back the directory they used before when it goes.
#pragma once

#include "brqcameradirectory.h"

namespace uitest {

class FakeCameraDirectory : public BRQCameraDirectory {
public:
    FakeCameraDirectory();
    ~FakeCameraDirectory() override;
    FakeCameraDirectory(const FakeCameraDirectory&) = delete;
    FakeCameraDirectory& operator=(const FakeCameraDirectory&) = delete;

    // Adding and deleting cameras fail from now on and change nothing.
    void RefuseChanges(bool refuse) { refuse_ = refuse; }

    QBRQCamera* GetCameraControllerObjByID(const QString& DID) override;
    QList<CKCameraInfoObj> GetAllCamera() override;
    CKCameraInfoObj SelectCameraInfo(const QString& DID) override;
    int GetCameraInfoCountByID(const QString& DID) override;
    bool InsertOneCameraInfo(const CKCameraInfoObj& info) override;
    bool DeleteCameraInfoByDID(const QString& DID) override;
    QString GetDatabaseProblemText() override;
    BRQAppSettings& AppSettings() override;
    bool SaveAppSettings() override;

private:
    BRQCameraDirectory* registry_;
    BRQCameraDirectory* before_;
    bool refuse_ = false;
};

}  // namespace uitest
