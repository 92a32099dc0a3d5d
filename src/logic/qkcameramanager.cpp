/*
 * Keeps the program's cameras in three places: rows in the database, a cached list of infos and a
 * map of live camera objects keyed by DID. A method that changes a stored camera writes the row
 * first and touches the cache and the object only after that succeeded, so a refused write leaves
 * all three as they were. ListChange scopes around these steps merge their notes into one change
 * signal. A camera that leaves the map is stopped and handed to m_closingCameras, which finishes
 * its link in the background. The same singleton holds the application settings, forwards alarm
 * log calls to the database and collects start problems as notices to be fetched once.
 */
#include "qkcameramanager.h"

#include "brqcomfuncore.h"
#include "brqlogcategories.h"
#include "brqquitdeadline.h"
#include "brqrecordfolders.h"
#include "qbrqcamera.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <atomic>
#include <mutex>

namespace {

// Null until the first GetInstance has finished building the registry; never cleared.
std::atomic<QKCameraManager*> pCameraManagerInstanced{nullptr};
// Held by the thread that builds the registry; later callers wait on it.
std::mutex gInstanceBuildMutex;

// Only the file's name; SystemConfigIniFilePath puts the folder in front of it.
const char kIniFileName[] = "sysconfig.ini";

}  // namespace

// Opened first by every operation that may change the cached list or a camera object; the
// outermost one emits the change once, after its locks were released.
class QKCameraManager::ListChange {
public:
    // Counts how many scopes are open on the registry. UpdateCameraInfo shows the effect: its own
    // scope makes the depth 1, the cache step goes to 2 and back to 1, the camera object step does
    // the same, and the signal goes out once when the depth reaches 0.
    explicit ListChange(QKCameraManager* registry) : registry_(registry) { ++registry_->m_nListChangeDepth; }
    // Declare a ListChange before any lock_guard in the same method: locals are destroyed in
    // reverse order, so the mutex is free again before this destructor can emit. The other way
    // round, a slot that calls back into the registry would meet a held, non-recursive mutex.
    ~ListChange() {
        if (--registry_->m_nListChangeDepth > 0 || !registry_->m_bListChanged) return;
        // Cleared before the emission, so a slot that changes the list again opens a new outermost
        // scope at depth 1 and gets a signal of its own.
        registry_->m_bListChanged = false;
        emit registry_->signal_CameraListChanged();
    }
    // A copy would lower the depth a second time without having raised it, and the signal would
    // come too early.
    ListChange(const ListChange&) = delete;
    ListChange& operator=(const ListChange&) = delete;

    // Returns `changed`, noted for the emission.
    bool Note(bool changed) {
        // Only ever sets the flag: a later step that changed nothing must not wipe out the note of
        // an earlier one.
        if (changed) registry_->m_bListChanged = true;
        return changed;
    }

private:
    // Not owned; the scope is a local of a registry method and ends before the registry can.
    QKCameraManager* registry_;
};

// ---------------------------------------------------------------- construction

QKCameraManager* QKCameraManager::GetInstance() {
    // The usual path takes no lock. The acquire load pairs with the release store below, so a
    // thread that sees the pointer also sees the fully built object behind it.
    QKCameraManager* instance = pCameraManagerInstanced.load(std::memory_order_acquire);
    if (instance) return instance;
    std::lock_guard<std::mutex> lock(gInstanceBuildMutex);
    // Looked at again under the lock: another thread may have built the registry while this one
    // waited for the mutex.
    instance = pCameraManagerInstanced.load(std::memory_order_acquire);
    if (!instance) {
        // The constructor runs with gInstanceBuildMutex held, and that mutex is not recursive.
        // Nothing the constructor calls on this thread may come back to GetInstance, or it would
        // lock the same mutex twice.
        instance = new QKCameraManager();
        pCameraManagerInstanced.store(instance, std::memory_order_release);
    }
    return instance;
}

// The setters further down write through m_appSettings while the getters read the members set up
// here from Storage(), so both have to name the same value. Members are initialised in the order
// of their declaration, not of this list, so m_appSettings must be declared ahead of the members
// that use it.
QKCameraManager::QKCameraManager()
    : BRQCameraDirectory(nullptr),
      m_dbManager(nullptr),
      m_strRecordAndImageDirPath(m_appSettings.recordPath.Storage()),
      m_strRecordDirPath(m_appSettings.recordDirPath),
      m_strSnapImageDirPath(m_appSettings.snapImageDirPath),
      m_strDeviceCoverImageDirPath(m_appSettings.deviceCoverImagePath.Storage()),
      m_strAppIconDirPath(m_appSettings.appIconPath.Storage()),
      m_nRecordFileTimeLength(m_appSettings.recordFileMinutes.Storage()),
      m_nAllowCoverRecordFile(m_appSettings.allowOverRecord.Storage()),
      m_nStopRecordWhenOverPrecentOfDisk(m_appSettings.stopRecordDiskPercent.Storage()),
      m_nAllowAutoStartWithSystemStart(m_appSettings.autoStart.Storage()),
      m_nAllowAutoMinimumWhenFirstStart(m_appSettings.minimumWhenStart.Storage()),
      m_nAllowAutoConnectAllDeviceWhenStart(m_appSettings.connectAllWhenStart.Storage()),
      m_nAllowRunInBackgroundWhenClose(m_appSettings.runInBackground.Storage()),
      m_nAppLanguageType(m_appSettings.languageType.Storage()),
      m_nAppFirstRun(m_appSettings.firstRun.Storage()) {
    // Zero selects the first-start branch below, unless loading the settings puts another value
    // here.
    m_nAppFirstRun = 0;
    // A camera added again under a DID while its old camera closed connects now, if it is to.
    m_closingCameras.SetOnChannelFree([this](const QString& did) {
        // The camera is looked up when the channel comes free, not captured beforehand: one that
        // was deleted in the meantime is simply not found.
        if (QBRQCamera* camera = m_mapCameraControllers.value(did, nullptr)) camera->ChannelIsFree();
    });
    // The database manager was built in the initialiser list, so its problems are already known
    // here and their notices stand ahead of those from the settings file.
    if (!m_dbManager.GetKeptAsidePath().isEmpty())
        AddStartNotice(StartNotice::DatabaseKeptAside, m_dbManager.GetDBFilePath(), m_dbManager.GetKeptAsidePath());
    if (m_dbManager.GetOpenProblem() != QBRQSqlite3DBManager::OpenProblem::None)
        AddStartNotice(StartNotice::DatabaseUnreadable, m_dbManager.GetDBFilePath());
    // A thrown QString skips the remaining steps but still leaves a usable registry object. An
    // exception of any other type leaves the constructor, and GetInstance then publishes nothing.
    try {
        // The order matters. The SDK comes up before any camera may connect, the defaults are in
        // place before the file is read, and the settings are read before the cameras are loaded,
        // because loading consults the connect-at-start setting.
        InitTheSDK();
        InitAllData();
        GetAllValueFromSystemConfigIniFile();
        LoadAllDeviceDataFromDB();
        if (m_nAppFirstRun == 0) {
            // Marks the first start as done, then saves and reads back. The second read also
            // passes the new record path through the check for a usable folder.
            m_appSettings.Set(m_appSettings.firstRun, 1);
            m_appSettings.Set(m_appSettings.recordPath, GetAppDefaultRecordSaveAbsolutePathForMac());
            m_appSettings.Set(m_appSettings.languageType, GetSystemCurrentLanguageType());
            SaveAllValueIntoSystemConfigIniFile();
            GetAllValueFromSystemConfigIniFile();
        }
    } catch (const QString& text) {
        qCDebug(lcRegistry) << "Exception: " << text;
    }
}

// Waits without a deadline for the cameras already handed over for closing. Cameras still in the
// map are not handed over here; that belongs before the destruction, in DeleteAllCameraControl or
// TearDownAtQuit.
QKCameraManager::~QKCameraManager() {
    qCDebug(lcRegistry) << "析构函数调用：--~QKCameraManager()";
    m_closingCameras.WaitForAll();
    m_dbManager.CloseDB();
    SaveAllValueIntoSystemConfigIniFile();
    m_listCameraInfos.clear();
}

int QKCameraManager::InitTheSDK() {
    qCDebug(lcRegistry) << "QKCameraManager::InitTheSDK()";
    return QBRQCamera::InitSDK();
}

// Belongs after the last link has closed: TearDownAtQuit calls it only when every handed-over
// camera has finished in time.
int QKCameraManager::DeInitTheSDK() {
    qCDebug(lcRegistry) << "QKCameraManager::DeInitTheSDK()";
    return QBRQCamera::DeinitSDK();
}

// ---------------------------------------------------------------- camera objects

int QKCameraManager::LoadAllDeviceDataFromDB() {
    // Replaces the whole cached list with the database's rows and then makes the camera objects
    // that are still lacking. A reload counts as a change even when the rows are the same as
    // before. The result is 0 in every case.
    ListChange change(this);
    std::lock_guard<std::mutex> lock(m_mutexLoadCameraData);
    m_listCameraInfos = m_dbManager.SelectAllCameraInfos();
    change.Note(true);
    InitAllTheCameraControllerObjs();
    return 0;
}

void QKCameraManager::InitAllTheCameraControllerObjs() {
    ListChange change(this);
    const int count = m_listCameraInfos.size();
    for (int i = 0; i < count; ++i) {
        const CKCameraInfoObj& info = m_listCameraInfos.at(i);
        // A DID already in the map keeps its object, and a reloaded name or password is not passed
        // on to it here. With A in the map and rows A, B and C, only B and C get new objects.
        if (m_mapCameraControllers.contains(info.m_strDID)) continue;
        QBRQCamera* camera = MakeCamera(info);
        if (m_nAllowAutoConnectAllDeviceWhenStart != 0) camera->ConnectToDevice();
        m_mapCameraControllers.insert(info.m_strDID, camera);
        change.Note(true);
    }
}

// Null for an unknown DID. The registry keeps ownership: once the camera is deleted it is handed
// over for closing, so look the pointer up for each use instead of storing it.
QBRQCamera* QKCameraManager::GetCameraControllerObjByID(const QString& DID) {
    return m_mapCameraControllers.value(DID, nullptr);
}

// The pointer leads into the cached list itself. An append, a removal or a reload can invalidate
// it, so use it at once and do not keep it across a call that may change the list.
CKCameraInfoObj* QKCameraManager::GetCameraInfoByID(const QString& DID) {
    for (CKCameraInfoObj& info : m_listCameraInfos) {
        if (info.m_strDID == DID) return &info;
    }
    return nullptr;
}

// Returns a copy made under the lock, so the caller holds nothing that a reload could pull away.
// An unknown DID gives a default-constructed info, not an error.
CKCameraInfoObj QKCameraManager::GetCameraInfoInBuffer(const QString& DID) {
    std::lock_guard<std::mutex> lock(m_mutexLoadCameraData);
    // qAsConst keeps the loop from detaching the implicitly shared list, which would copy it when
    // someone else still holds a copy from GetAllCamera.
    for (const CKCameraInfoObj& info : qAsConst(m_listCameraInfos)) {
        if (info.m_strDID == DID) return info;
    }
    return CKCameraInfoObj();
}

// For an unknown DID this is the field of a default-constructed info; the caller cannot tell that
// from a stored value that is the same. The password and name getters below behave alike.
QString QKCameraManager::GetCameraUserName(const QString& DID) {
    return GetCameraInfoInBuffer(DID).m_strUserName;
}

QString QKCameraManager::GetCameraUserPassword(const QString& DID) {
    return GetCameraInfoInBuffer(DID).m_strPassword;
}

QString QKCameraManager::GetCameraCameraName(const QString& DID) {
    return GetCameraInfoInBuffer(DID).m_strDeviceName;
}

// The returned list is a snapshot: later changes in the registry do not show in it, and changing
// it does not reach the registry.
QList<CKCameraInfoObj> QKCameraManager::GetAllCamera() {
    return m_listCameraInfos;
}

// Asks the database and not the cache, as do the two list queries and the count that follow.
CKCameraInfoObj QKCameraManager::SelectCameraInfo(const QString& DID) {
    return m_dbManager.SelectCameraInfo(DID);
}

QList<CKCameraInfoObj> QKCameraManager::SelectAllCameraInfos() {
    return m_dbManager.SelectAllCameraInfos();
}

QList<CKCameraInfoObj> QKCameraManager::SelectOneGroupCameraInfos(const QString& group) {
    return m_dbManager.SelectOneGroupCameraInfos(group);
}

// InsertOneCameraInfo makes the same query to choose between a new row and an update; there a
// result of 0 or less means the DID is not stored.
int QKCameraManager::GetCameraInfoCountByID(const QString& DID) {
    return m_dbManager.GetCameraInfoCountByID(DID);
}

bool QKCameraManager::HasTheCameraRecording() {
    for (QBRQCamera* camera : qAsConst(m_mapCameraControllers)) {
        // One running recording is enough for the answer, so the walk stops at the first.
        if (camera && camera->GetVideoRecordStatus() == BRQ_MEDIA_STATUS_RUNNING) return true;
    }
    return false;
}

// DisconnectToDevice runs queued slots while it waits for the link, and such a slot may add
// or delete cameras: the walks go over the DIDs taken beforehand and look each one up again.
void QKCameraManager::StartConnnectAllDevice() {
    for (const QString& did : m_mapCameraControllers.keys()) {
        if (QBRQCamera* camera = m_mapCameraControllers.value(did, nullptr)) camera->ConnectToDevice();
    }
}

void QKCameraManager::ConnectAllCameraControl() {
    StartConnnectAllDevice();
}

void QKCameraManager::StartReConnnectAllDevice() {
    for (const QString& did : m_mapCameraControllers.keys()) {
        if (QBRQCamera* camera = m_mapCameraControllers.value(did, nullptr)) camera->DisconnectToDevice();
        // Looked up a second time because the disconnect above may have run a slot that deleted or
        // replaced the camera. If it was deleted, the lookup gives null and no connect follows; if
        // it was replaced, the new object connects.
        if (QBRQCamera* camera = m_mapCameraControllers.value(did, nullptr)) camera->ConnectToDevice();
    }
}

void QKCameraManager::StopAllDeviceConnect() {
    // The DIDs are fixed when the walk begins, so a camera that a slot adds during a disconnect is
    // not disconnected by this call.
    for (const QString& did : m_mapCameraControllers.keys()) {
        if (QBRQCamera* camera = m_mapCameraControllers.value(did, nullptr)) camera->DisconnectToDevice();
    }
}

void QKCameraManager::DisConnectAllCameraControl() {
    StopAllDeviceConnect();
}

// Takes the camera over from the caller, who must have removed it from the map first and must not
// use the pointer afterwards. Removing it first matters because the stops may run slots, and a
// lookup by DID must no longer find it.
void QKCameraManager::StopAndHandOverForClosing(QBRQCamera* camera) {
    // Connections go first: no page slot runs for an object that is going away.
    QObject::disconnect(camera, nullptr, nullptr, nullptr);
    // The stops go out while the channel is still there, so a camera with a session hears them.
    camera->StopVideo();
    camera->StopAudio();
    camera->StopTalk();
    // The recording's file is closed whole now: it does not wait for the link, which may not close
    // before the program ends.
    camera->StopRecord();
    // Closing the link may wait for a connect attempt to end: not on the GUI thread.
    m_closingCameras.Close(camera);
}

void QKCameraManager::DeleteAllCameraControl() {
    // Every object is gone before this returns.
    HandOverEveryCamera(BRQClosingCameras::Clock::time_point::max());
}

// Empties the map in rounds until it stays empty. The deadline is a point in time and not a
// duration, so several rounds share one limit instead of each getting a fresh wait.
bool QKCameraManager::HandOverEveryCamera(BRQClosingCameras::Clock::time_point until) {
    ListChange change(this);
    // The map is emptied before the objects stop, so that a slot run meanwhile finds none;
    // a camera such a slot added is taken in the next round.
    bool closed = true;
    // With A and B in the map and a slot that adds C while A stops, the first round takes A and B
    // and the second takes C. A single pass would leave C behind.
    while (!m_mapCameraControllers.isEmpty()) {
        // The walk goes over this copy. Iterating the map itself would break when it is cleared,
        // or when a slot inserts into it.
        const QMap<QString, QBRQCamera*> cameras = m_mapCameraControllers;
        m_mapCameraControllers.clear();
        for (auto it = cameras.constBegin(); it != cameras.constEnd(); ++it) {
            if (!it.value()) continue;
            qCDebug(lcRegistry) << "QKCameraManager::HandOverEveryCamera()"
                                << " did=" << it.key();
            // Nothing is waited for inside this loop: every camera of the round is stopped and
            // handed over before the common wait begins.
            StopAndHandOverForClosing(it.value());
            change.Note(true);
        }
        // The links close side by side.
        closed = m_closingCameras.WaitForAll(until);
    }
    return closed;
}

void QKCameraManager::ClearAllCameraControls() {
    DeleteAllCameraControl();
}

// Empties only the cached infos; the database rows and the camera objects stay. Clearing a list
// that is already empty notes no change.
void QKCameraManager::ClearAllCamera() {
    ListChange change(this);
    change.Note(!m_listCameraInfos.isEmpty());
    m_listCameraInfos.clear();
}

void QKCameraManager::CloseDB() {
    m_dbManager.CloseDB();
}

void QKCameraManager::StopEveryRecording() {
    // A list of its own, so a change to the map during the two walks does not disturb them.
    const QList<QBRQCamera*> cameras = m_mapCameraControllers.values();
    // Every writer finishes its file side by side: one stuck on its disk holds no other's.
    for (QBRQCamera* camera : cameras)
        if (camera != nullptr) camera->FinishRecordingSoon();
    // A separate second pass on purpose: merged into the first, StopRecord on one camera would
    // delay FinishRecordingSoon for the next.
    for (QBRQCamera* camera : cameras)
        if (camera != nullptr) camera->StopRecord();
}

// True means that the links closed in time and the SDK was shut down; false means that time ran
// out and the process should end as it is. The outer ListChange joins the removal of the objects
// and the clearing of the list into one signal.
bool QKCameraManager::TearDownAtQuit(std::chrono::milliseconds closeWait) {
    ListChange change(this);
    // A quit deadline that has already begun wins over closeWait. With closeWait at 3000 ms and no
    // deadline begun, the limit is three seconds from now; with a begun deadline that has one
    // second left, it is that one second.
    const BRQClosingCameras::Clock::time_point until =
        brq::QuitDeadline::Begun() ? brq::QuitDeadline::WaitUntil() : BRQClosingCameras::Clock::now() + closeWait;
    const bool closed = HandOverEveryCamera(until);
    ClearAllCamera();
    if (!closed) {
        // The program ends next without destroying anything: the database is closed now. The
        // device link stays up under the close still running in it.
        CloseDB();
        qCWarning(lcRegistry) << "links still closing at quit:" << m_closingCameras.Count()
                              << "cameras kept for a worker still running:" << m_closingCameras.HeldCount()
                              << "- the program ends without waiting for them";
        return false;
    }
    // Reached only with every link closed. The database stays open on this path; the destructor
    // closes it.
    DeInitTheSDK();
    return true;
}

// A last cleanup for a process about to end. The receivers are cut off first, then the work that
// would be lost, recordings and settings, is finished, and the links come last because their
// closing may use up the time that remains. It opens no ListChange of its own.
bool QKCameraManager::CloseWhatOutlivesTheProcess() {
    const QList<QBRQCamera*> cameras = m_mapCameraControllers.values();
    for (QBRQCamera* camera : cameras)
        if (camera != nullptr) QObject::disconnect(camera, nullptr, nullptr, nullptr);
    StopEveryRecording();
    SaveAppSettings();
    // The pointers were copied above, so the map can be emptied before the stops, and lookups made
    // during them find no camera.
    m_mapCameraControllers.clear();
    for (QBRQCamera* camera : cameras)
        if (camera != nullptr) StopAndHandOverForClosing(camera);
    // False when some link was still closing at the deadline.
    return m_closingCameras.WaitForAll(brq::QuitDeadline::WaitUntil());
}

// ---------------------------------------------------------------- adding and deleting

bool QKCameraManager::InsertOneCameraInfo(const CKCameraInfoObj& info) {
    // A DID that is already stored turns into an update, so adding a camera twice makes no second
    // row and no second entry in the cache. When the database refuses the write, the method
    // returns before the cache is touched.
    ListChange change(this);
    if (m_dbManager.GetCameraInfoCountByID(info.m_strDID) <= 0) {
        if (!m_dbManager.InsertOneCameraInfo(info)) return false;
        m_listCameraInfos.append(info);
        change.Note(true);
        // Makes the object and starts its connection; a DID that is already in the map is left
        // alone there.
        InsertOneCameraController(info);
        return true;
    }
    if (!m_dbManager.UpdateCameraInfo(info)) return false;
    UpdateOneCameraInfoInBufferList(info);
    return true;
}

// The new object has no parent and is not yet connected. The caller has to put it into the map,
// which is where the registry later finds it to stop and hand over.
QBRQCamera* QKCameraManager::MakeCamera(const CKCameraInfoObj& info) {
    auto* camera = new QBRQCamera(info.m_strDID, info.m_strUserName, info.m_strPassword, nullptr);
    camera->m_strCameraName = info.m_strDeviceName;
    // A camera of this DID deleted a moment ago still holds the DID's channel while it closes:
    // the new one connects once that has ended, without anyone waiting here.
    if (m_closingCameras.IsClosing(info.m_strDID)) camera->WaitForTheChannel();
    return camera;
}

void QKCameraManager::InsertOneCameraController(const CKCameraInfoObj& info) {
    ListChange change(this);
    std::lock_guard<std::mutex> lock(m_mutexCameraControllers);
    // Keeps the existing object: a second insert under the same DID would overwrite the map's only
    // pointer to it.
    if (m_mapCameraControllers.contains(info.m_strDID)) return;
    QBRQCamera* camera = MakeCamera(info);
    // Into the map before connecting. When the DID's old channel is still closing, the
    // channel-free callback set up in the constructor finds the waiting camera only through this
    // map.
    m_mapCameraControllers.insert(info.m_strDID, camera);
    change.Note(true);
    // An added camera connects whatever the connect-all-at-start setting says.
    camera->ConnectToDevice();
}

// When the row cannot be deleted, the camera keeps running and stays in the list. Otherwise the
// object goes first and the cached info second, and listeners hear of both in one signal.
bool QKCameraManager::DeleteCameraInfoByDID(const QString& DID) {
    ListChange change(this);
    if (!m_dbManager.DeleteCameraInfoByDID(DID)) return false;
    DeleteOneCameraControllerByID(DID);
    DeleteOneCameraInfoFromBufferList(DID);
    return true;
}

// The whole info goes to the database to select the row, while the cache and the object are found
// by its DID alone.
bool QKCameraManager::DeleteCameraInfo(const CKCameraInfoObj& info) {
    ListChange change(this);
    if (!m_dbManager.DeleteCameraInfo(info)) return false;
    DeleteOneCameraControllerByID(info.m_strDID);
    DeleteOneCameraInfoFromBufferList(info.m_strDID);
    return true;
}

// Does not wait for the link to close: the camera is only handed over, and a new one with the same
// DID can be added at once, see MakeCamera. An unknown DID is no error and notes no change.
void QKCameraManager::DeleteOneCameraControllerByID(const QString& DID) {
    ListChange change(this);
    QBRQCamera* camera = nullptr;
    {
        // Out of the map under the lock; stopped outside it, because stopping runs queued
        // slots that may reach this lock again.
        std::lock_guard<std::mutex> lock(m_mutexCameraControllers);
        camera = m_mapCameraControllers.value(DID, nullptr);
        if (!camera) return;
        m_mapCameraControllers.remove(DID);
    }
    StopAndHandOverForClosing(camera);
    change.Note(true);
}

bool QKCameraManager::DeleteOneCameraInfoFromBufferList(const QString& DID) {
    ListChange change(this);
    std::lock_guard<std::mutex> lock(m_mutexCameraInfoList);
    for (int i = 0; i < m_listCameraInfos.size(); ++i) {
        if (m_listCameraInfos.at(i).m_strDID == DID) {
            // Returns straight after the removal, since removeAt shifts the later entries down and
            // the index would then skip one. One removal is enough because a DID is appended only
            // when the database does not hold it yet.
            m_listCameraInfos.removeAt(i);
            return change.Note(true);
        }
    }
    return false;
}

// ---------------------------------------------------------------- changing cameras

bool QKCameraManager::UpdateCameraInfo(const CKCameraInfoObj& info) {
    // The result tells whether the database took the change. A DID missing from the cache or the
    // map does not turn it into false.
    ListChange change(this);
    if (!m_dbManager.UpdateCameraInfo(info)) return false;
    UpdateOneCameraInfoInBufferList(info);
    UpdateTheOneCameraController(info);
    return true;
}

// Overwrites the whole cached info, so the caller must pass every field filled in; a field left at
// its default replaces the stored value.
bool QKCameraManager::UpdateOneCameraInfoInBufferList(const CKCameraInfoObj& info) {
    ListChange change(this);
    std::lock_guard<std::mutex> lock(m_mutexCameraInfoList);
    for (CKCameraInfoObj& cached : m_listCameraInfos) {
        if (cached.m_strDID == info.m_strDID) {
            cached = info;
            return change.Note(true);
        }
    }
    return false;
}

// Passes on the three values handled here, user name, password and display name. The change is
// noted whenever the object exists, even if the values are the same as before.
void QKCameraManager::UpdateTheOneCameraController(const CKCameraInfoObj& info) {
    ListChange change(this);
    std::lock_guard<std::mutex> lock(m_mutexCameraControllers);
    QBRQCamera* camera = m_mapCameraControllers.value(info.m_strDID, nullptr);
    if (!camera) return;
    change.Note(true);
    camera->SetAccount(info.m_strUserName);
    camera->SetPassword(info.m_strPassword);
    camera->m_strCameraName = info.m_strDeviceName;
}

bool QKCameraManager::UpdateCameraInfo2(const QString& user, const QString& password, const QString& name,
                                        const QString& DID) {
    ListChange change(this);
    // The DID must be in the cache: the cached info supplies the fields this call has no arguments
    // for, such as group, device type and image path. Without them the full-row update would
    // overwrite those columns with defaults.
    const CKCameraInfoObj* cached = GetCameraInfoByID(DID);
    if (!cached) return false;
    // The row changes first; the cache and the camera object follow only when it did.
    CKCameraInfoObj changed = *cached;
    changed.m_strDeviceName = name;
    changed.m_strUserName = user;
    changed.m_strPassword = password;
    if (!m_dbManager.UpdateCameraInfo(changed)) return false;
    // The two helpers take the same strings in different orders: here name, user, password, DID;
    // in the next call DID, user, password, name. All are QString, so the compiler does not notice
    // a swap.
    UpdateCameraInfoInBufferList(name, user, password, DID);
    UpdateOneCameraControllerInfo2(DID, user, password, name);
    return true;
}

// Does the same for the object as UpdateTheOneCameraController, but from single values. A DID
// without an object is passed over silently.
void QKCameraManager::UpdateOneCameraControllerInfo2(const QString& DID, const QString& user, const QString& password,
                                                     const QString& name) {
    ListChange change(this);
    std::lock_guard<std::mutex> lock(m_mutexCameraControllers);
    QBRQCamera* camera = m_mapCameraControllers.value(DID, nullptr);
    if (!camera) return;
    change.Note(true);
    camera->SetAccount(user);
    camera->SetPassword(password);
    camera->m_strCameraName = name;
}

bool QKCameraManager::UpdateCameraInfoForUserNameAndPassword(const QString& user, const QString& password,
                                                             const QString& DID) {
    ListChange change(this);
    // A DID that is missing from the cache is refused before the database is asked.
    if (!GetCameraInfoByID(DID)) return false;
    if (!m_dbManager.UpdateCameraInfoForUserNameAndPassword(user, password, DID)) return false;
    UpdateCameraInfoForUserNameAndPasswordInBufferList(user, password, DID);
    UpdateOneCameraControllerInfo1(DID, user, password);
    return true;
}

// Leaves the display name alone, unlike the variant that also takes a name.
void QKCameraManager::UpdateOneCameraControllerInfo1(const QString& DID, const QString& user, const QString& password) {
    ListChange change(this);
    std::lock_guard<std::mutex> lock(m_mutexCameraControllers);
    QBRQCamera* camera = m_mapCameraControllers.value(DID, nullptr);
    if (!camera) return;
    change.Note(true);
    camera->SetAccount(user);
    camera->SetPassword(password);
}

// True means that the DID was found, not that the values differ from the old ones; the other cache
// updates answer in the same way.
bool QKCameraManager::UpdateCameraInfoForUserNameAndPasswordInBufferList(const QString& user, const QString& password,
                                                                         const QString& DID) {
    ListChange change(this);
    std::lock_guard<std::mutex> lock(m_mutexCameraInfoList);
    for (CKCameraInfoObj& cached : m_listCameraInfos) {
        if (cached.m_strDID == DID) {
            cached.m_strUserName = user;
            cached.m_strPassword = password;
            return change.Note(true);
        }
    }
    return false;
}

// Group, device type and image path of the cached info stay as they are.
bool QKCameraManager::UpdateCameraInfoInBufferList(const QString& name, const QString& user, const QString& password,
                                                   const QString& DID) {
    ListChange change(this);
    std::lock_guard<std::mutex> lock(m_mutexCameraInfoList);
    for (CKCameraInfoObj& cached : m_listCameraInfos) {
        if (cached.m_strDID == DID) {
            cached.m_strDeviceName = name;
            cached.m_strUserName = user;
            cached.m_strPassword = password;
            return change.Note(true);
        }
    }
    return false;
}

namespace {

// Shared by the six single-field cache updates. The pointer to member picks the field: with
// &CKCameraInfoObj::m_strGroupName the assignment below writes the group of the matching info and
// nothing else. It notes no change itself, so the caller must open a ListChange and pass the
// result to Note.
bool SetCachedField(std::mutex& mutex, QList<CKCameraInfoObj>& list, QString CKCameraInfoObj::*field,
                    const QString& value, const QString& DID) {
    std::lock_guard<std::mutex> lock(mutex);
    for (CKCameraInfoObj& cached : list) {
        if (cached.m_strDID == DID) {
            cached.*field = value;
            return true;
        }
    }
    return false;
}

}  // namespace

// Three steps, because the device name also lives in the camera object. User name and password
// need the same third step; group, device type and image path are not passed to the object and
// stop at the cache.
bool QKCameraManager::UpdateCameraInfoForDeviceName(const QString& name, const QString& DID) {
    ListChange change(this);
    if (!m_dbManager.UpdateCameraInfoForDeviceName(name, DID)) return false;
    UpdateCameraInfoForDeviceNameInBufferList(name, DID);
    UpdateOneCameraControllerDeviceName(DID, name);
    return true;
}

// No step for the camera object: the group is held only in the row and the cached info.
bool QKCameraManager::UpdateCameraInfoForGroupName(const QString& group, const QString& DID) {
    ListChange change(this);
    if (!m_dbManager.UpdateCameraInfoForGroupName(group, DID)) return false;
    UpdateCameraInfoForGroupNameInBufferList(group, DID);
    return true;
}

bool QKCameraManager::UpdateCameraInfoForUserName(const QString& user, const QString& DID) {
    ListChange change(this);
    if (!m_dbManager.UpdateCameraInfoForUserName(user, DID)) return false;
    UpdateCameraInfoForUserNameInBufferList(user, DID);
    UpdateOneCameraControllerUserName(DID, user);
    return true;
}

// Changes what is stored and what the camera object holds; this method itself starts no reconnect.
bool QKCameraManager::UpdateCameraInfoForPasswordName(const QString& password, const QString& DID) {
    ListChange change(this);
    if (!m_dbManager.UpdateCameraInfoForPasswordName(password, DID)) return false;
    UpdateCameraInfoForPasswordNameInBufferList(password, DID);
    UpdateOneCameraControllerPassword(DID, password);
    return true;
}

bool QKCameraManager::UpdateCameraInfoForDeviceType(const QString& type, const QString& DID) {
    ListChange change(this);
    if (!m_dbManager.UpdateCameraInfoForDeviceType(type, DID)) return false;
    UpdateCameraInfoForDeviceTypeInBufferList(type, DID);
    return true;
}

bool QKCameraManager::UpdateCameraInfoForImagePath(const QString& path, const QString& DID) {
    ListChange change(this);
    if (!m_dbManager.UpdateCameraInfoForImagePath(path, DID)) return false;
    UpdateCameraInfoForImagePathInBufferList(path, DID);
    return true;
}

// SetCachedField has already released the list mutex when it returns, so a signal sent as this
// scope ends finds it free. The five methods that follow differ only in the field they name.
bool QKCameraManager::UpdateCameraInfoForDeviceNameInBufferList(const QString& name, const QString& DID) {
    ListChange change(this);
    return change.Note(
        SetCachedField(m_mutexCameraInfoList, m_listCameraInfos, &CKCameraInfoObj::m_strDeviceName, name, DID));
}

bool QKCameraManager::UpdateCameraInfoForGroupNameInBufferList(const QString& group, const QString& DID) {
    ListChange change(this);
    return change.Note(
        SetCachedField(m_mutexCameraInfoList, m_listCameraInfos, &CKCameraInfoObj::m_strGroupName, group, DID));
}

bool QKCameraManager::UpdateCameraInfoForUserNameInBufferList(const QString& user, const QString& DID) {
    ListChange change(this);
    return change.Note(
        SetCachedField(m_mutexCameraInfoList, m_listCameraInfos, &CKCameraInfoObj::m_strUserName, user, DID));
}

bool QKCameraManager::UpdateCameraInfoForPasswordNameInBufferList(const QString& password, const QString& DID) {
    ListChange change(this);
    return change.Note(
        SetCachedField(m_mutexCameraInfoList, m_listCameraInfos, &CKCameraInfoObj::m_strPassword, password, DID));
}

bool QKCameraManager::UpdateCameraInfoForDeviceTypeInBufferList(const QString& type, const QString& DID) {
    ListChange change(this);
    return change.Note(
        SetCachedField(m_mutexCameraInfoList, m_listCameraInfos, &CKCameraInfoObj::m_strDeviceType, type, DID));
}

bool QKCameraManager::UpdateCameraInfoForImagePathInBufferList(const QString& path, const QString& DID) {
    ListChange change(this);
    return change.Note(
        SetCachedField(m_mutexCameraInfoList, m_listCameraInfos, &CKCameraInfoObj::m_strImagePath, path, DID));
}

// Writes the name under the map's mutex, so DeleteOneCameraControllerByID cannot take the camera
// out of the map halfway through.
void QKCameraManager::UpdateOneCameraControllerDeviceName(const QString& DID, const QString& name) {
    ListChange change(this);
    std::lock_guard<std::mutex> lock(m_mutexCameraControllers);
    if (QBRQCamera* camera = m_mapCameraControllers.value(DID, nullptr)) {
        change.Note(true);
        camera->m_strCameraName = name;
    }
}

// A DID without an object notes no change, so the cache update alone decides whether a signal
// follows.
void QKCameraManager::UpdateOneCameraControllerUserName(const QString& DID, const QString& user) {
    ListChange change(this);
    std::lock_guard<std::mutex> lock(m_mutexCameraControllers);
    if (QBRQCamera* camera = m_mapCameraControllers.value(DID, nullptr)) {
        change.Note(true);
        camera->SetAccount(user);
    }
}

void QKCameraManager::UpdateOneCameraControllerPassword(const QString& DID, const QString& password) {
    ListChange change(this);
    std::lock_guard<std::mutex> lock(m_mutexCameraControllers);
    if (QBRQCamera* camera = m_mapCameraControllers.value(DID, nullptr)) {
        change.Note(true);
        camera->SetPassword(password);
    }
}

// ---------------------------------------------------------------- alarm log

bool QKCameraManager::InsertOneAlarmInfo(const BRQAlarmLogInfo& info) {
    // The alarm log calls go straight to the database manager. They open no ListChange because
    // they touch neither the cached cameras nor the camera objects.
    return m_dbManager.InsertOneAlarmInfo(info);
}

// What counts as a match is decided in the database manager; to remove one known entry, use
// DeleteOneAlarmInfo with its row number.
bool QKCameraManager::DeleteAllTheMatchAlarmInfo(const BRQAlarmLogInfo& info) {
    return m_dbManager.DeleteAllTheMatchAlarmInfo(info);
}

bool QKCameraManager::DeleteOneAlarmInfo(int nRID) {
    return m_dbManager.DeleteOneAlarmInfo(nRID);
}

bool QKCameraManager::DeleteOneDeviceAllAlarmInfo(const QString& DID) {
    return m_dbManager.DeleteOneDeviceAllAlarmInfo(DID);
}

bool QKCameraManager::UpdateOneAlarmInfo(const BRQAlarmLogInfo& info) {
    return m_dbManager.UpdateOneAlarmInfo(info);
}

QList<BRQAlarmLogInfo> QKCameraManager::GetAllAlarmLogInfoForOneDevice(const QString& DID) {
    return m_dbManager.GetAllAlarmLogInfoForOneDevice(DID);
}

QList<BRQAlarmLogInfo> QKCameraManager::GetTheEvenTypeAlarmLogInfoForOneDevice(const QString& DID, int type) {
    return m_dbManager.GetTheEvenTypeAlarmLogInfoForOneDevice(DID, type);
}

// The time is handed on as text and not checked here, so it must already have the form the
// database manager expects. The same holds for the other queries by time or date.
QList<BRQAlarmLogInfo> QKCameraManager::GetTheAllAlarmLogInfoForOneDeviceByTime(const QString& DID,
                                                                                const QString& time) {
    return m_dbManager.GetTheAllAlarmLogInfoForOneDeviceByTime(DID, time);
}

// Start and end are passed on in the given order; nothing here swaps them when they are reversed.
QList<BRQAlarmLogInfo> QKCameraManager::GetTheAllAlarmLogInfoForOneDeviceBetweenTime(const QString& DID,
                                                                                     const QString& start,
                                                                                     const QString& end) {
    return m_dbManager.GetTheAllAlarmLogInfoForOneDeviceBetweenTime(DID, start, end);
}

// This query and the four after it take no DID; their namesakes above narrow the same questions to
// one device.
QList<BRQAlarmLogInfo> QKCameraManager::GetAllAlarmLogInfo() {
    return m_dbManager.GetAllAlarmLogInfo();
}

QList<BRQAlarmLogInfo> QKCameraManager::GetTheEvenTypeAlarmLogInfo(int type) {
    return m_dbManager.GetTheEvenTypeAlarmLogInfo(type);
}

QList<BRQAlarmLogInfo> QKCameraManager::GetTheAllAlarmLogInfoByTimeAndType(const QString& date, int type) {
    return m_dbManager.GetTheAllAlarmLogInfoByTimeAndType(date, type);
}

QList<BRQAlarmLogInfo> QKCameraManager::GetTheAllAlarmLogInfoByTime(const QString& date) {
    return m_dbManager.GetTheAllAlarmLogInfoByTime(date);
}

QList<BRQAlarmLogInfo> QKCameraManager::GetTheAllAlarmLogInfoBetweenTime(const QString& start, const QString& end) {
    return m_dbManager.GetTheAllAlarmLogInfoBetweenTime(start, end);
}

// ---------------------------------------------------------------- settings file

QString QKCameraManager::SystemConfigIniFilePath() const {
    // Joins folder and name with a slash: a folder /a/b gives /a/b/sysconfig.ini. Reading and
    // saving both go through here, so they cannot end up at different files.
    return BRQComFunCore::GetMyAppIniFilePath(false) + QLatin1Char('/') + QLatin1String(kIniFileName);
}

void QKCameraManager::InitAllData() {
    // The default record path is worked out at run time, so it has to be set before
    // ResetToDefaults copies the defaults into the values.
    m_appSettings.recordPath.SetDefault(GetAppDefaultRecordSaveAbsolutePathForMac());
    m_appSettings.ResetToDefaults();
    for (const QString& folder : {m_strRecordDirPath, m_strSnapImageDirPath}) {
        // mkpath also makes missing parent folders. A failure is only logged and the start goes
        // on.
        if (!QDir(folder).exists() && !QDir().mkpath(folder))
            qCDebug(lcRegistry).noquote() << "创建路径：" + QStringLiteral("\"%1\"").arg(folder) + "失败！！！";
    }
}

// True only when the file was read. In the other cases the method returns before the folder check,
// and the caller goes on with the values set earlier. A missing file is normal on a first start
// and leaves no notice.
bool QKCameraManager::GetAllValueFromSystemConfigIniFile() {
    const QString path = SystemConfigIniFilePath();
    switch (m_appSettings.Read(path)) {
    case BRQAppSettings::ReadResult::Read: break;
    case BRQAppSettings::ReadResult::NoFile: return false;
    case BRQAppSettings::ReadResult::KeptAside:
        AddStartNotice(StartNotice::SettingsKeptAside, path, m_appSettings.KeptAsidePath());
        return false;
    case BRQAppSettings::ReadResult::Unreadable: AddStartNotice(StartNotice::SettingsUnreadable, path); return false;
    }
    // Recordings and snapshots need a folder that exists; never one at the root.
    bool fellBack = false;
    const QString configured = m_strRecordAndImageDirPath;
    // Returns the folder to use and sets fellBack when that is a replacement for the configured
    // one.
    const QString usable = BRQRecordFolders::UsableFolder(configured, &fellBack);
    if (fellBack) {
        qCWarning(lcRegistry).noquote() << "the record folder" << configured << "does not exist; using" << usable;
        // The user hears of it only when a real choice was replaced. A configured /a that gives
        // way to /b makes a notice; an empty path gets just the log line.
        if (!configured.isEmpty() && configured != usable)
            AddStartNotice(StartNotice::RecordFolderMissing, configured, usable);
        // Changes the values in memory only. The file keeps the configured folder until the next
        // save.
        m_appSettings.Set(m_appSettings.recordPath, usable);
        m_strRecordDirPath = usable;
        m_strSnapImageDirPath = usable;
    }
    return true;
}

bool QKCameraManager::SaveAllValueIntoSystemConfigIniFile() {
    return m_appSettings.SaveAll(SystemConfigIniFilePath());
}

// Writes just this one setting, so other values changed in memory are not saved along with it. The
// next two methods do the same for their own setting.
bool QKCameraManager::SaveRecordAndImageDirPathIntoIniFile() {
    return m_appSettings.SaveOne(SystemConfigIniFilePath(), m_appSettings.recordPath);
}

bool QKCameraManager::SaveAppIconDirPathIntoIniFile() {
    return m_appSettings.SaveOne(SystemConfigIniFilePath(), m_appSettings.appIconPath);
}

bool QKCameraManager::SaveDeviceCoverImageDirPathIntoIniFile() {
    return m_appSettings.SaveOne(SystemConfigIniFilePath(), m_appSettings.deviceCoverImagePath);
}

QString QKCameraManager::GetRecordAndImageDirPath() {
    return m_strRecordAndImageDirPath;
}

QString QKCameraManager::GetRecordDirPath() {
    return m_strRecordDirPath;
}

QString QKCameraManager::GetSnapImageDirPath() {
    return m_strSnapImageDirPath;
}

QString QKCameraManager::GetDeviceCoverImageDirPath() {
    return m_strDeviceCoverImageDirPath;
}

QString QKCameraManager::GetAppIconDirPath() {
    return m_strAppIconDirPath;
}

// Takes the path as given, without looking whether the folder exists; that check runs when the
// settings file is read. The new value reaches the file only with a save.
bool QKCameraManager::SetRecordAndImageDirPath(const QString& path) {
    m_appSettings.Set(m_appSettings.recordPath, path);
    qCDebug(lcRegistry) << "录像文件保存路径改变，新路径为：" << path;
    return true;
}

bool QKCameraManager::SetAppIconDirPath(const QString& path) {
    m_appSettings.Set(m_appSettings.appIconPath, path);
    return true;
}

bool QKCameraManager::SetDeviceCoverImageDirPath(const QString& path) {
    m_appSettings.Set(m_appSettings.deviceCoverImagePath, path);
    return true;
}

// Like the setters that follow, it changes the value in memory, checks no range itself and returns
// 1 in every case. Call SaveAllValueIntoSystemConfigIniFile to keep the change.
int QKCameraManager::SetRecordFileTimeLength(int minutes) {
    m_appSettings.Set(m_appSettings.recordFileMinutes, minutes);
    return 1;
}

int QKCameraManager::SetAllowCoverRecordFile(int value) {
    m_appSettings.Set(m_appSettings.allowOverRecord, value);
    return 1;
}

int QKCameraManager::SetStopRecordWhenOverPrecentOfDisk(int percent) {
    m_appSettings.Set(m_appSettings.stopRecordDiskPercent, percent);
    return 1;
}

// Only records the choice; nothing in this method registers the program with the system.
int QKCameraManager::SetAllowAutoStartWithSystemStart(int value) {
    m_appSettings.Set(m_appSettings.autoStart, value);
    return 1;
}

int QKCameraManager::SetAllowAutoMinimumWhenFirstStart(int value) {
    m_appSettings.Set(m_appSettings.minimumWhenStart, value);
    return 1;
}

// Consulted when camera objects are made from the loaded list, so a change does not touch cameras
// that already exist. Cameras added by hand connect regardless of it.
int QKCameraManager::SetAllowAutoConnectAllDeviceWhenStart(int value) {
    m_appSettings.Set(m_appSettings.connectAllWhenStart, value);
    return 1;
}

int QKCameraManager::SetAllowRunInBackgroundWhenClose(int value) {
    m_appSettings.Set(m_appSettings.runInBackground, value);
    return 1;
}

// ---------------------------------------------------------------- start notices

void QKCameraManager::AddStartNotice(StartNotice::Kind kind, const QString& first, const QString& second) {
    // One notice per kind and file. On a first start the settings may be read twice, and an
    // unreadable file would otherwise be reported twice. The second path is not compared, so the
    // earliest notice stays.
    for (const StartNotice& n : qAsConst(m_startNotices))
        if (n.kind == kind && n.first == first) return;
    m_startNotices.append(StartNotice{kind, first, second});
}

// Empty when the database opened without a problem.
QString QKCameraManager::GetDatabaseProblemText() {
    return DatabaseProblemText(m_dbManager.GetOpenProblem(), m_dbManager.GetDBFilePath());
}

QString QKCameraManager::DatabaseProblemText(QBRQSqlite3DBManager::OpenProblem problem, const QString& file) {
    using Problem = QBRQSqlite3DBManager::OpenProblem;
    switch (problem) {
    case Problem::None: return QString();
    case Problem::FolderNotMade: return tr("The folder of the camera database \"%1\" cannot be made.").arg(file);
    case Problem::SymbolicLink:
        return tr("The camera database \"%1\" is a symbolic link and was not opened.").arg(file);
    case Problem::CannotOpen: return tr("The camera database \"%1\" cannot be opened.").arg(file);
    case Problem::NotADatabase: return tr("The camera database \"%1\" is not a database file.").arg(file);
    case Problem::Damaged: return tr("The camera database \"%1\" is damaged.").arg(file);
    case Problem::Foreign: return tr("The camera database \"%1\" belongs to another program.").arg(file);
    }
    // The switch has no default, so common compilers can warn when a new problem value is not
    // handled. This line serves a value outside the enumeration.
    return QString();
}

// Hands each notice out once: the list is cleared at the end, and a second call returns nothing
// unless new notices came in. Only the kind and the paths are stored and tr() runs here, so the
// texts come in the language active at this call.
QStringList QKCameraManager::TakeStartNotices() {
    QStringList texts;
    for (const StartNotice& n : qAsConst(m_startNotices)) {
        switch (n.kind) {
        case StartNotice::SettingsKeptAside:
            // The arg call with two strings fills both places in one pass. Two chained calls would
            // go wrong for a path that itself contains %2.
            texts << tr("The settings file \"%1\" could not be read. It was kept as \"%2\"; the default settings "
                        "are used.")
                         .arg(n.first, n.second);
            break;
        case StartNotice::SettingsUnreadable:
            texts << tr("The settings file \"%1\" could not be read and could not be kept aside. The default "
                        "settings are used and are not saved.")
                         .arg(n.first);
            break;
        case StartNotice::RecordFolderMissing:
            texts << tr("The record folder \"%1\" does not exist. Recordings and snapshots go to \"%2\".")
                         .arg(n.first, n.second);
            break;
        case StartNotice::DatabaseKeptAside:
            // Asks for the problem of the file that was set aside; the open problem would describe
            // the new database started in its place. The last arg applies only to the second
            // sentence, so a percent sign in the first path is left alone.
            texts << DatabaseProblemText(m_dbManager.GetKeptAsideProblem(), n.first) + QLatin1Char(' ') +
                         tr("It was kept as \"%1\"; a new, empty camera database was started.").arg(n.second);
            break;
        case StartNotice::DatabaseUnreadable:
            // The reason is read from the database manager now and is not part of the stored
            // notice.
            texts << GetDatabaseProblemText() + QLatin1Char(' ') +
                         tr("It was left as it is: cameras cannot be added or changed until it is repaired or moved "
                            "away.");
            break;
        }
    }
    m_startNotices.clear();
    return texts;
}

// ---------------------------------------------------------------- record folders

QString QKCameraManager::GetAppDefaultRecordSaveAbsolutePathForMac() {
    // This and the next method both call DefaultFolder and differ only in the text they pass.
    // Nothing here tests the platform, and the constructor uses this one throughout.
    return BRQRecordFolders::DefaultFolder(
        "GetAppCurrentAbsolutePathForMac() 获取mac 下默认的录像文件保存路径 qsRecPath=");
}

QString QKCameraManager::GetAppDefaultRecordSaveAbsolutePathForWindow() {
    return BRQRecordFolders::DefaultFolder(
        "GetAppDefaultRecordSaveAbsolutePathForWindow() 获取win 下默认的录像文件保存路径 qsRecPath=");
}

// Counts in exactly the folder given; the variants by DID first derive the camera's folder from
// the record root.
int QKCameraManager::GetAllImageFilesNumInFileFold(const QString& folder) {
    return BRQRecordFolders::ImageCount(folder);
}

int QKCameraManager::GetAllRecordFilesNumInFileFold(const QString& folder) {
    return BRQRecordFolders::RecordCount(folder);
}

int QKCameraManager::GetAllImageFilesNumInFileFoldByDID(const QString& DID) {
    // Looks below the record root as it is set now, so files left under a former root are not
    // counted.
    return BRQRecordFolders::ImageCount(BRQRecordFolders::CameraFolder(m_strRecordAndImageDirPath, DID));
}

int QKCameraManager::GetAllRecordFilesNumInFileFoldByDID(const QString& DID) {
    return BRQRecordFolders::RecordCount(BRQRecordFolders::CameraFolder(m_strRecordAndImageDirPath, DID));
}

// Passes the root and the DID separately, whereas the counting methods build the camera's folder
// themselves.
QStringList QKCameraManager::GetAllRecordFilesListInFileFoldByDID(const QString& DID) {
    return BRQRecordFolders::RecordPaths(m_strRecordAndImageDirPath, DID);
}

QStringList QKCameraManager::GetAllImageFilesListInFileFoldByDID(const QString& DID) {
    return BRQRecordFolders::ImagePaths(m_strRecordAndImageDirPath, DID);
}

QList<QFileInfo>* QKCameraManager::GetAllImageFileInfoListByDID(const QString& DID) {
    return BRQRecordFolders::ImageInfos(m_strRecordAndImageDirPath, DID);
}

QList<QFileInfo>* QKCameraManager::GetAllRecordFileInfoListByDID(const QString& DID) {
    return BRQRecordFolders::RecordInfos(m_strRecordAndImageDirPath, DID);
}

// ---------------------------------------------------------------- language

QString QKCameraManager::LanguageFileNameForType(int type) {
    return BRQLanguage::FileNameForType(type);
}

int QKCameraManager::LanguageTypeForLocaleLanguage(int language) {
    return BRQLanguage::TypeForLocaleLanguage(language);
}

int QKCameraManager::SetTheAppLanguage(int type) {
    m_appSettings.Set(m_appSettings.languageType, type);
    // Switches the running program at once, while the line above only remembers the choice.
    // Writing it to the file still takes a save.
    m_language.Apply(type);
    return 1;
}

// Supplies the language setting on the first start, when the user has not chosen one yet.
int QKCameraManager::GetSystemCurrentLanguageType() {
    return BRQLanguage::SystemType();
}
