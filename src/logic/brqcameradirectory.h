// What the pages need of the camera registry, and no more: the camera session of a DID, the
// registered cameras' records, adding and deleting a camera, and the application settings. The
// registry (QKCameraManager) implements it; page tests give the pages a fake of their own.
//
// Pages reach it through Current(): the registry, unless a test has set another directory.
//
// Threads: GUI thread only, like the pages. signal_CameraListChanged is emitted on the GUI
// thread with no lock of the directory held, so a receiver may call back into it.
#pragma once

#include "ckcamerainfoobj.h"

#include <QList>
#include <QObject>
#include <QString>

class BRQAppSettings;
class QBRQCamera;

class BRQCameraDirectory : public QObject {
    Q_OBJECT
public:
    explicit BRQCameraDirectory(QObject* parent = nullptr) : QObject(parent) {}

    // The directory the pages use: the one given to SetCurrent, else the registry (built by the
    // first call when it does not exist yet).
    static BRQCameraDirectory* Current();
    // For tests: pages use `directory` from now on; null gives them the registry again. The
    // caller keeps `directory` alive until it sets another.
    static void SetCurrent(BRQCameraDirectory* directory);

    // ---- look-up (DIDs are compared as exact texts) ----
    // The camera session of a DID, or null. Use it within the handler that looked it up: the
    // session goes when its camera is deleted.
    virtual QBRQCamera* GetCameraControllerObjByID(const QString& DID) = 0;
    // A copy of the registered cameras' records, in list order.
    virtual QList<CKCameraInfoObj> GetAllCamera() = 0;
    // The stored record of a DID; a record of empty texts when there is none.
    virtual CKCameraInfoObj SelectCameraInfo(const QString& DID) = 0;

    // ---- adding and deleting ----
    // How many stored records have the DID.
    virtual int GetCameraInfoCountByID(const QString& DID) = 0;
    // Stores the record (a DID stored already has its record updated) and starts the session of
    // a new camera; false when the record could not be stored (nothing changed then).
    virtual bool InsertOneCameraInfo(const CKCameraInfoObj& info) = 0;
    // Deletes the record and stops and deletes the session; false when the record could not be
    // deleted (nothing changed then).
    virtual bool DeleteCameraInfoByDID(const QString& DID) = 0;
    // Why cameras cannot be stored, for the user; empty when they can.
    virtual QString GetDatabaseProblemText() = 0;

    // ---- settings ----
    // The application settings: values to show, and to change through BRQAppSettings::Set.
    virtual BRQAppSettings& AppSettings() = 0;
    // Writes every setting into the settings file; false when it could not be written.
    virtual bool SaveAppSettings() = 0;

signals:
    // A camera was added, deleted or changed: its record or its session. Emitted once per
    // operation, after the list and the sessions agree again.
    void signal_CameraListChanged();
};
