#pragma once

// The application-wide camera registry: the database manager, the cached camera
// records, one QBRQCamera per registered DID, the settings of "sysconfig.ini", the
// record folders and the application's translator. The last three are small classes of
// their own (BRQAppSettings, BRQRecordFolders, BRQLanguage) that the registry forwards to;
// pages and tests may use them alone. Pages reach the cameras through the narrow
// BRQCameraDirectory, which the registry implements.
//
// Ownership: the registry is built by the first GetInstance() (on the GUI thread) and
// lives until the process ends. It owns the camera objects (no Qt parent; a removed one is
// handed to m_closingCameras, which deletes it once its link has closed), the database manager
// and the translator.
// Threads: everything runs on the GUI thread except InsertOneAlarmInfo and GetInstance,
// which device-link alarm threads call; GetInstance waits until the construction has
// ended. The alarm forwards touch only the database manager. signal_CameraListChanged is
// emitted on the GUI thread when the outermost operation that changed the cached list or a
// camera object ends (m_nListChangeDepth and m_bListChanged count that, GUI thread only), with
// no lock held.
// Locks: m_mutexLoadCameraData, m_mutexCameraInfoList, m_mutexCameraControllers and the
// settings' file lock (inside BRQAppSettings) are std::mutex (non-recursive) and never held
// together; nothing is called with one held that could take another. The load and the
// camera-map lock are held while camera objects are made, connected and given their login
// texts: a camera's own locks and the device link's are taken inside them, never around them.

#include "brqalarmloginfo.h"
#include "brqappsettings.h"
#include "brqcameradirectory.h"
#include "brqclosingcameras.h"
#include "brqlanguage.h"
#include "ckcamerainfoobj.h"
#include "qbrqsqlite3dbmanager.h"

#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <mutex>

class QBRQCamera;
struct QKCameraManagerTestAccess;

class QKCameraManager : public BRQCameraDirectory {
    Q_OBJECT
public:
    // The one registry; the first call builds it, concurrent callers wait for it.
    static QKCameraManager* GetInstance();

    // ---- device link and camera objects ----
    int InitTheSDK();
    int DeInitTheSDK();
    int LoadAllDeviceDataFromDB();
    void InitAllTheCameraControllerObjs();

    QBRQCamera* GetCameraControllerObjByID(const QString& DID) override;
    CKCameraInfoObj* GetCameraInfoByID(const QString& DID);
    CKCameraInfoObj GetCameraInfoInBuffer(const QString& DID);
    QString GetCameraUserName(const QString& DID);
    QString GetCameraUserPassword(const QString& DID);
    QString GetCameraCameraName(const QString& DID);
    QList<CKCameraInfoObj> GetAllCamera() override;

    CKCameraInfoObj SelectCameraInfo(const QString& DID) override;
    QList<CKCameraInfoObj> SelectAllCameraInfos();
    QList<CKCameraInfoObj> SelectOneGroupCameraInfos(const QString& group);
    int GetCameraInfoCountByID(const QString& DID) override;

    bool HasTheCameraRecording();
    void StartConnnectAllDevice();
    void ConnectAllCameraControl();
    void StartReConnnectAllDevice();
    void StopAllDeviceConnect();
    void DisConnectAllCameraControl();
    void DeleteAllCameraControl();
    void ClearAllCameraControls();
    void ClearAllCamera();
    void CloseDB();

    // The quit's first step: every camera's recording stopped and its file closed, before any
    // other stop may hold the quit up to its deadline.
    void StopEveryRecording();
    // Teardown after the main window is gone: every camera stopped (its recording closed) and
    // handed over for closing, its link closing side by side with the others for at most
    // closeWait, or until the quit's deadline once the quit has begun (brqquitdeadline.h); then
    // the cached cameras; then, when every link has closed, the device link, so no link thread
    // calls into a deleted object. True when every link closed; false when one still closes or a
    // camera's worker was left running: the database is closed and the device link left up, and
    // the caller then ends the process without destroying anything
    // (BRQClosingCameras::EndTheProcessNow).
    bool TearDownAtQuit(std::chrono::milliseconds closeWait = BRQClosingCameras::kQuitWait);
    // The end at an exit() while the program runs (vantrelapp.h), once the quit has begun: what
    // outlives the process and nothing else. Every camera's receivers let go (no page hears of what
    // follows), every recording closed, the application settings saved, then every camera stopped
    // and its link closed side by side until the quit's deadline, as a delete does, without a list
    // change told. True when every link closed.
    bool CloseWhatOutlivesTheProcess();

    // ---- adding, deleting and changing cameras ----
    bool InsertOneCameraInfo(const CKCameraInfoObj& info) override;
    void InsertOneCameraController(const CKCameraInfoObj& info);
    bool DeleteCameraInfoByDID(const QString& DID) override;
    bool DeleteCameraInfo(const CKCameraInfoObj& info);
    void DeleteOneCameraControllerByID(const QString& DID);
    bool DeleteOneCameraInfoFromBufferList(const QString& DID);
    bool UpdateCameraInfo(const CKCameraInfoObj& info);
    bool UpdateOneCameraInfoInBufferList(const CKCameraInfoObj& info);
    void UpdateTheOneCameraController(const CKCameraInfoObj& info);
    bool UpdateCameraInfo2(const QString& user, const QString& password, const QString& name, const QString& DID);
    void UpdateOneCameraControllerInfo2(const QString& DID, const QString& user, const QString& password,
                                        const QString& name);
    bool UpdateCameraInfoForUserNameAndPassword(const QString& user, const QString& password, const QString& DID);
    void UpdateOneCameraControllerInfo1(const QString& DID, const QString& user, const QString& password);
    bool UpdateCameraInfoForUserNameAndPasswordInBufferList(const QString& user, const QString& password,
                                                            const QString& DID);
    bool UpdateCameraInfoInBufferList(const QString& name, const QString& user, const QString& password,
                                      const QString& DID);

    bool UpdateCameraInfoForDeviceName(const QString& name, const QString& DID);
    bool UpdateCameraInfoForGroupName(const QString& group, const QString& DID);
    bool UpdateCameraInfoForUserName(const QString& user, const QString& DID);
    bool UpdateCameraInfoForPasswordName(const QString& password, const QString& DID);
    bool UpdateCameraInfoForDeviceType(const QString& type, const QString& DID);
    bool UpdateCameraInfoForImagePath(const QString& path, const QString& DID);
    bool UpdateCameraInfoForDeviceNameInBufferList(const QString& name, const QString& DID);
    bool UpdateCameraInfoForGroupNameInBufferList(const QString& group, const QString& DID);
    bool UpdateCameraInfoForUserNameInBufferList(const QString& user, const QString& DID);
    bool UpdateCameraInfoForPasswordNameInBufferList(const QString& password, const QString& DID);
    bool UpdateCameraInfoForDeviceTypeInBufferList(const QString& type, const QString& DID);
    bool UpdateCameraInfoForImagePathInBufferList(const QString& path, const QString& DID);
    void UpdateOneCameraControllerDeviceName(const QString& DID, const QString& name);
    void UpdateOneCameraControllerUserName(const QString& DID, const QString& user);
    void UpdateOneCameraControllerPassword(const QString& DID, const QString& password);

    // ---- alarm log (safe from the device link's alarm threads) ----
    bool InsertOneAlarmInfo(const BRQAlarmLogInfo& info);
    bool DeleteAllTheMatchAlarmInfo(const BRQAlarmLogInfo& info);
    bool DeleteOneAlarmInfo(int nRID);
    bool DeleteOneDeviceAllAlarmInfo(const QString& DID);
    bool UpdateOneAlarmInfo(const BRQAlarmLogInfo& info);
    QList<BRQAlarmLogInfo> GetAllAlarmLogInfoForOneDevice(const QString& DID);
    QList<BRQAlarmLogInfo> GetTheEvenTypeAlarmLogInfoForOneDevice(const QString& DID, int type);
    QList<BRQAlarmLogInfo> GetTheAllAlarmLogInfoForOneDeviceByTime(const QString& DID, const QString& time);
    QList<BRQAlarmLogInfo> GetTheAllAlarmLogInfoForOneDeviceBetweenTime(const QString& DID, const QString& start,
                                                                        const QString& end);
    QList<BRQAlarmLogInfo> GetAllAlarmLogInfo();
    QList<BRQAlarmLogInfo> GetTheEvenTypeAlarmLogInfo(int type);
    QList<BRQAlarmLogInfo> GetTheAllAlarmLogInfoByTimeAndType(const QString& date, int type);
    QList<BRQAlarmLogInfo> GetTheAllAlarmLogInfoByTime(const QString& date);
    QList<BRQAlarmLogInfo> GetTheAllAlarmLogInfoBetweenTime(const QString& start, const QString& end);

    // ---- settings file "sysconfig.ini" in the Ini folder ----
    void InitAllData();
    bool GetAllValueFromSystemConfigIniFile();
    // false when the file could not be created or opened, or the write failed.
    bool SaveAllValueIntoSystemConfigIniFile();
    bool SaveAppSettings() override { return SaveAllValueIntoSystemConfigIniFile(); }
    bool SaveRecordAndImageDirPathIntoIniFile();
    bool SaveAppIconDirPathIntoIniFile();
    bool SaveDeviceCoverImageDirPathIntoIniFile();
    QString GetRecordAndImageDirPath();
    QString GetRecordDirPath();
    QString GetSnapImageDirPath();
    QString GetDeviceCoverImageDirPath();
    QString GetAppIconDirPath();
    bool SetRecordAndImageDirPath(const QString& path);
    bool SetAppIconDirPath(const QString& path);
    bool SetDeviceCoverImageDirPath(const QString& path);
    int SetRecordFileTimeLength(int minutes);
    int SetAllowCoverRecordFile(int value);
    int SetStopRecordWhenOverPrecentOfDisk(int percent);
    int SetAllowAutoStartWithSystemStart(int value);
    int SetAllowAutoMinimumWhenFirstStart(int value);
    int SetAllowAutoConnectAllDeviceWhenStart(int value);
    int SetAllowRunInBackgroundWhenClose(int value);
    // The settings themselves, with their keys, defaults, ranges and change signal.
    BRQAppSettings& AppSettings() override { return m_appSettings; }

    // What the user is to be told about the start (a settings file that could not be read, a
    // missing record folder, a database that was kept aside or cannot be read), in the current
    // language; each is handed out once.
    QStringList TakeStartNotices();
    // Why cameras cannot be saved: the database file and what is wrong with it, in the current
    // language; empty when the database opened.
    QString GetDatabaseProblemText() override;

    // ---- record folders and local files ----
    // A camera's folder is BRQComFunCore::GetDIDSubPath(record folder, DID); a DID that
    // cannot name a folder gives 0, an empty list or null.
    QString GetAppDefaultRecordSaveAbsolutePathForMac();
    QString GetAppDefaultRecordSaveAbsolutePathForWindow();
    int GetAllImageFilesNumInFileFold(const QString& folder);
    int GetAllRecordFilesNumInFileFold(const QString& folder);
    int GetAllImageFilesNumInFileFoldByDID(const QString& DID);
    int GetAllRecordFilesNumInFileFoldByDID(const QString& DID);
    QStringList GetAllRecordFilesListInFileFoldByDID(const QString& DID);
    QStringList GetAllImageFilesListInFileFoldByDID(const QString& DID);
    // A new list the caller deletes, or null.
    QList<QFileInfo>* GetAllImageFileInfoListByDID(const QString& DID);
    QList<QFileInfo>* GetAllRecordFileInfoListByDID(const QString& DID);

    // ---- language ----
    int SetTheAppLanguage(int type);
    int GetSystemCurrentLanguageType();
    // The translation file of a language type ("language_english.qm" for any unknown type).
    static QString LanguageFileNameForType(int type);
    // The language type of a QLocale::Language value.
    static int LanguageTypeForLocaleLanguage(int language);

private:
    friend struct QKCameraManagerTestAccess;
    QKCameraManager();
    ~QKCameraManager() override;
    QKCameraManager(const QKCameraManager&) = delete;
    QKCameraManager& operator=(const QKCameraManager&) = delete;

    QString SystemConfigIniFilePath() const;
    struct StartNotice {
        enum Kind {
            SettingsKeptAside,
            SettingsUnreadable,
            RecordFolderMissing,
            DatabaseKeptAside,
            DatabaseUnreadable
        } kind;
        QString first;
        QString second;
    };
    void AddStartNotice(StartNotice::Kind kind, const QString& first, const QString& second = QString());
    // What is wrong with the database file, in the current language; empty for None.
    static QString DatabaseProblemText(QBRQSqlite3DBManager::OpenProblem problem, const QString& file);
    // Drops the object's connections, stops its streams and closes its recording, then hands it
    // to m_closingCameras, which closes its link off the GUI thread and deletes it once that has
    // ended. Returns at once.
    void StopAndHandOverForClosing(QBRQCamera* camera);
    // Hands every camera of the map over, a camera added meanwhile too, and waits until their
    // links have closed or until `until`: true when no link is closing any more.
    bool HandOverEveryCamera(BRQClosingCameras::Clock::time_point until);
    // A new camera object of the record, not connected; while an older camera of the DID still
    // closes, it waits for the channel (QBRQCamera::WaitForTheChannel) and connects once that has
    // gone, when it is to connect.
    QBRQCamera* MakeCamera(const CKCameraInfoObj& info);

    // Emits signal_CameraListChanged when the outermost changing operation ends.
    class ListChange;

    QBRQSqlite3DBManager m_dbManager;
    QMap<QString, QBRQCamera*> m_mapCameraControllers;
    QList<CKCameraInfoObj> m_listCameraInfos;
    std::mutex m_mutexLoadCameraData;
    std::mutex m_mutexCameraInfoList;
    std::mutex m_mutexCameraControllers;
    BRQAppSettings m_appSettings;
    QList<StartNotice> m_startNotices;
    int m_nListChangeDepth = 0;
    bool m_bListChanged = false;
    // Deleted cameras whose link is still closing (GUI thread only).
    BRQClosingCameras m_closingCameras;

public:
    // ---- settings fields (public: pages read them directly); each is the storage of its
    // value in m_appSettings ----
    QString& m_strRecordAndImageDirPath;
    QString& m_strRecordDirPath;
    QString& m_strSnapImageDirPath;
    QString& m_strDeviceCoverImageDirPath;
    QString& m_strAppIconDirPath;
    int& m_nRecordFileTimeLength;
    int& m_nAllowCoverRecordFile;
    int& m_nStopRecordWhenOverPrecentOfDisk;
    int& m_nAllowAutoStartWithSystemStart;
    int& m_nAllowAutoMinimumWhenFirstStart;
    int& m_nAllowAutoConnectAllDeviceWhenStart;
    int& m_nAllowRunInBackgroundWhenClose;
    int& m_nAppLanguageType;
    int& m_nAppFirstRun;

private:
    BRQLanguage m_language;
};
