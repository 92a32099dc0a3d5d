#include "qkcameramanager.h"

#include "brqcomfun.h"
#include "brqlogcategories.h"
#include "qbrqcamera.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>
#include <mutex>

namespace {

// Null until the first GetInstance has finished building the registry; never cleared.
std::atomic<QKCameraManager*> pCameraManagerInstanced{nullptr};
// Held by the thread that builds the registry; later callers wait on it.
std::mutex gInstanceBuildMutex;

const char kIniFileName[] = "sysconfig.ini";

const char kGroupPath[] = "PATH_SETTING";
const char kKeyRecordPath[] = "RECORD_PATH";
const char kKeyAppIconPath[] = "APP_ICON_PATH";
const char kKeyDeviceCoverImagePath[] = "DEVICE_COVER_IMAGE_PATH";
const char kGroupRecord[] = "RECORD_SETTING";
const char kKeyRecordFileTime[] = "EVERY_RECORD_FILE_TIME";
const char kKeyAllowOverRecord[] = "IS_ALLOW_OVER_RECORD";
const char kKeyPrecentDisk[] = "PRECENT_DISK_WHEN_STOP_RECORD";
const char kGroupStart[] = "APP_START_SETTING";
const char kKeyAutoStart[] = "IS_ALLOW_AUTO_START";
const char kKeyMinimumWhenStart[] = "IS_ALLOW_MINMUM_WHEN_START";
const char kKeyRunInBackground[] = "IS_ALLOW_RUN_IN_BACKGROUND_WHEN_CLOSE";
const char kKeyConnectAllWhenStart[] = "IS_ALLOW_CONNECT_ALL_DEVICE_WHNE_START";
const char kGroupLanguage[] = "APP_LANGUAGE_SETTING";
const char kKeyLanguageType[] = "LOCAL_LANGUAGE_TYPE";
const char kGroupCommon[] = "APP_COMMON_SETTING";
const char kKeyFirstRun[] = "IS_APP_FIRST_RUN";

QString IniKey(const char* group, const char* key) {
    return QStringLiteral("%1/%2").arg(QLatin1String(group), QLatin1String(key));
}

const QStringList& ImagePatterns() {
    static const QStringList patterns{"*.jpeg", "*.jpg", "*.png", "*.tiff", "*.gif", "*.bmp"};
    return patterns;
}

const QStringList& RecordPatterns() {
    static const QStringList patterns{"*.mp4", "*.avi"};
    return patterns;
}

// Plain files only (no folders, no symbolic links, no hidden files), patterns without
// regard to case, in name order ignoring case.
QFileInfoList ListFiles(const QString& folder, const QStringList& patterns) {
    QDir dir(folder);
    dir.setFilter(QDir::Files | QDir::NoSymLinks);
    dir.setNameFilters(patterns);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryInfoList();
}

QString DefaultRecordFolder(const char* logText) {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QDir::separator() +
                         QStringLiteral("vantrel2_rec");
    if (!QDir(path).exists()) QDir().mkdir(path);
    qCDebug(lcRegistry) << logText << path;
    return path;
}

}  // namespace

// ---------------------------------------------------------------- construction

QKCameraManager* QKCameraManager::GetInstance() {
    QKCameraManager* instance = pCameraManagerInstanced.load(std::memory_order_acquire);
    if (instance) return instance;
    std::lock_guard<std::mutex> lock(gInstanceBuildMutex);
    instance = pCameraManagerInstanced.load(std::memory_order_acquire);
    if (!instance) {
        instance = new QKCameraManager();
        pCameraManagerInstanced.store(instance, std::memory_order_release);
    }
    return instance;
}

QKCameraManager::QKCameraManager() : QObject(nullptr), m_dbManager(nullptr) {
    m_nAppFirstRun = 0;
    try {
        InitTheSDK();
        InitAllData();
        GetAllValueFromSystemConfigIniFile();
        LoadAllDeviceDataFromDB();
        if (m_nAppFirstRun == 0) {
            m_nAppFirstRun = 1;
            m_strRecordAndImageDirPath = GetAppDefaultRecordSaveAbsolutePathForMac();
            m_nAppLanguageType = GetSystemCurrentLanguageType();
            SaveAllValueIntoSystemConfigIniFile();
            GetAllValueFromSystemConfigIniFile();
        }
    } catch (const QString& text) {
        qCDebug(lcRegistry) << "Exception: " << text;
    }
}

QKCameraManager::~QKCameraManager() {
    qCDebug(lcRegistry) << "析构函数调用：--~QKCameraManager()";
    m_dbManager.CloseDB();
    SaveAllValueIntoSystemConfigIniFile();
    m_listCameraInfos.clear();
}

int QKCameraManager::InitTheSDK() {
    qCDebug(lcRegistry) << "QKCameraManager::InitTheSDK()";
    return QBRQCamera::InitSDK();
}

int QKCameraManager::DeInitTheSDK() {
    qCDebug(lcRegistry) << "QKCameraManager::DeInitTheSDK()";
    return QBRQCamera::DeinitSDK();
}

// ---------------------------------------------------------------- camera objects

int QKCameraManager::LoadAllDeviceDataFromDB() {
    QMutexLocker lock(&m_mutexLoadCameraData);
    m_listCameraInfos = m_dbManager.SelectAllCameraInfos();
    InitAllTheCameraControllerObjs();
    return 0;
}

void QKCameraManager::InitAllTheCameraControllerObjs() {
    const int count = m_listCameraInfos.size();
    for (int i = 0; i < count; ++i) {
        const CKCameraInfoObj& info = m_listCameraInfos.at(i);
        if (m_mapCameraControllers.contains(info.m_strDID)) continue;
        auto* camera = new QBRQCamera(info.m_strDID, info.m_strUserName, info.m_strPassword, nullptr);
        camera->m_strCameraName = info.m_strDeviceName;
        if (m_nAllowAutoConnectAllDeviceWhenStart != 0) camera->ConnectToDevice();
        m_mapCameraControllers.insert(info.m_strDID, camera);
    }
}

QBRQCamera* QKCameraManager::GetCameraControllerObjByID(const QString& DID) {
    return m_mapCameraControllers.value(DID, nullptr);
}

CKCameraInfoObj* QKCameraManager::GetCameraInfoByID(const QString& DID) {
    for (CKCameraInfoObj& info : m_listCameraInfos) {
        if (info.m_strDID == DID) return &info;
    }
    return nullptr;
}

CKCameraInfoObj QKCameraManager::GetCameraInfoInBuffer(const QString& DID) {
    QMutexLocker lock(&m_mutexLoadCameraData);
    for (const CKCameraInfoObj& info : qAsConst(m_listCameraInfos)) {
        if (info.m_strDID == DID) return info;
    }
    return CKCameraInfoObj();
}

QString QKCameraManager::GetCameraUserName(const QString& DID) {
    return GetCameraInfoInBuffer(DID).m_strUserName;
}

QString QKCameraManager::GetCameraUserPassword(const QString& DID) {
    return GetCameraInfoInBuffer(DID).m_strPassword;
}

QString QKCameraManager::GetCameraCameraName(const QString& DID) {
    return GetCameraInfoInBuffer(DID).m_strDeviceName;
}

QList<CKCameraInfoObj> QKCameraManager::GetAllCamera() {
    return m_listCameraInfos;
}

CKCameraInfoObj QKCameraManager::SelectCameraInfo(const QString& DID) {
    return m_dbManager.SelectCameraInfo(DID);
}

QList<CKCameraInfoObj> QKCameraManager::SelectAllCameraInfos() {
    return m_dbManager.SelectAllCameraInfos();
}

QList<CKCameraInfoObj> QKCameraManager::SelectOneGroupCameraInfos(const QString& group) {
    return m_dbManager.SelectOneGroupCameraInfos(group);
}

int QKCameraManager::GetCameraInfoCountByID(const QString& DID) {
    return m_dbManager.GetCameraInfoCountByID(DID);
}

bool QKCameraManager::HasTheCameraRecording() {
    for (QBRQCamera* camera : qAsConst(m_mapCameraControllers)) {
        if (camera && camera->GetVideoRecordStatus() == 2) return true;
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
        if (QBRQCamera* camera = m_mapCameraControllers.value(did, nullptr)) camera->ConnectToDevice();
    }
}

void QKCameraManager::StopAllDeviceConnect() {
    for (const QString& did : m_mapCameraControllers.keys()) {
        if (QBRQCamera* camera = m_mapCameraControllers.value(did, nullptr)) camera->DisconnectToDevice();
    }
}

void QKCameraManager::DisConnectAllCameraControl() {
    StopAllDeviceConnect();
}

void QKCameraManager::StopAndDeleteCamera(QBRQCamera* camera) {
    // Connections go first: no page slot runs for an object that is going away.
    QObject::disconnect(camera, nullptr, nullptr, nullptr);
    camera->DisconnectToDevice();
    camera->StopVideo();
    camera->StopAudio();
    camera->StopTalk();
    delete camera;
}

void QKCameraManager::DeleteAllCameraControl() {
    // The map is emptied before the objects stop, so that a slot run meanwhile finds none;
    // a camera such a slot added is taken in the next round.
    while (!m_mapCameraControllers.isEmpty()) {
        const QMap<QString, QBRQCamera*> cameras = m_mapCameraControllers;
        m_mapCameraControllers.clear();
        for (auto it = cameras.constBegin(); it != cameras.constEnd(); ++it) {
            if (!it.value()) continue;
            qCDebug(lcRegistry) << "QKCameraManager::DeleteAllCameraControl()"
                                << " did=" << it.key();
            StopAndDeleteCamera(it.value());
        }
    }
}

void QKCameraManager::ClearAllCameraControls() {
    DeleteAllCameraControl();
}

void QKCameraManager::ClearAllCamera() {
    m_listCameraInfos.clear();
}

void QKCameraManager::CloseDB() {
    m_dbManager.CloseDB();
}

void QKCameraManager::TearDownAtQuit() {
    ClearAllCameraControls();
    ClearAllCamera();
    DeInitTheSDK();
}

// ---------------------------------------------------------------- adding and deleting

bool QKCameraManager::InsertOneCameraInfo(const CKCameraInfoObj& info) {
    if (m_dbManager.GetCameraInfoCountByID(info.m_strDID) <= 0) {
        if (!m_dbManager.InsertOneCameraInfo(info)) return false;
        m_listCameraInfos.append(info);
        InsertOneCameraController(info);
        return true;
    }
    if (!m_dbManager.UpdateCameraInfo(info)) return false;
    UpdateOneCameraInfoInBufferList(info);
    return true;
}

void QKCameraManager::InsertOneCameraController(const CKCameraInfoObj& info) {
    QMutexLocker lock(&m_mutexCameraControllers);
    if (m_mapCameraControllers.contains(info.m_strDID)) return;
    auto* camera = new QBRQCamera(info.m_strDID, info.m_strUserName, info.m_strPassword, nullptr);
    camera->m_strCameraName = info.m_strDeviceName;
    m_mapCameraControllers.insert(info.m_strDID, camera);
    // An added camera connects whatever the connect-all-at-start setting says.
    camera->ConnectToDevice();
}

bool QKCameraManager::DeleteCameraInfoByDID(const QString& DID) {
    if (!m_dbManager.DeleteCameraInfoByDID(DID)) return false;
    DeleteOneCameraControllerByID(DID);
    DeleteOneCameraInfoFromBufferList(DID);
    return true;
}

bool QKCameraManager::DeleteCameraInfo(const CKCameraInfoObj& info) {
    if (!m_dbManager.DeleteCameraInfo(info)) return false;
    DeleteOneCameraControllerByID(info.m_strDID);
    DeleteOneCameraInfoFromBufferList(info.m_strDID);
    return true;
}

void QKCameraManager::DeleteOneCameraControllerByID(const QString& DID) {
    QBRQCamera* camera = nullptr;
    {
        // Out of the map under the lock; stopped outside it, because stopping runs queued
        // slots that may reach this lock again.
        QMutexLocker lock(&m_mutexCameraControllers);
        camera = m_mapCameraControllers.value(DID, nullptr);
        if (!camera) return;
        m_mapCameraControllers.remove(DID);
    }
    StopAndDeleteCamera(camera);
}

bool QKCameraManager::DeleteOneCameraInfoFromBufferList(const QString& DID) {
    QMutexLocker lock(&m_mutexCameraInfoList);
    for (int i = 0; i < m_listCameraInfos.size(); ++i) {
        if (m_listCameraInfos.at(i).m_strDID == DID) {
            m_listCameraInfos.removeAt(i);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- changing cameras

bool QKCameraManager::UpdateCameraInfo(const CKCameraInfoObj& info) {
    if (!m_dbManager.UpdateCameraInfo(info)) return false;
    UpdateOneCameraInfoInBufferList(info);
    UpdateTheOneCameraController(info);
    return true;
}

bool QKCameraManager::UpdateOneCameraInfoInBufferList(const CKCameraInfoObj& info) {
    QMutexLocker lock(&m_mutexCameraInfoList);
    for (CKCameraInfoObj& cached : m_listCameraInfos) {
        if (cached.m_strDID == info.m_strDID) {
            cached = info;
            return true;
        }
    }
    return false;
}

void QKCameraManager::UpdateTheOneCameraController(const CKCameraInfoObj& info) {
    QMutexLocker lock(&m_mutexCameraControllers);
    QBRQCamera* camera = m_mapCameraControllers.value(info.m_strDID, nullptr);
    if (!camera) return;
    camera->SetAccount(info.m_strUserName);
    camera->SetPassword(info.m_strPassword);
    camera->m_strCameraName = info.m_strDeviceName;
}

bool QKCameraManager::UpdateCameraInfo2(const QString& user, const QString& password, const QString& name,
                                        const QString& DID) {
    const CKCameraInfoObj* cached = GetCameraInfoByID(DID);
    if (!cached) return false;
    // The row changes first; the cache and the camera object follow only when it did.
    CKCameraInfoObj changed = *cached;
    changed.m_strDeviceName = name;
    changed.m_strUserName = user;
    changed.m_strPassword = password;
    if (!m_dbManager.UpdateCameraInfo(changed)) return false;
    UpdateCameraInfoInBufferList(name, user, password, DID);
    UpdateOneCameraControllerInfo2(DID, user, password, name);
    return true;
}

void QKCameraManager::UpdateOneCameraControllerInfo2(const QString& DID, const QString& user, const QString& password,
                                                     const QString& name) {
    QMutexLocker lock(&m_mutexCameraControllers);
    QBRQCamera* camera = m_mapCameraControllers.value(DID, nullptr);
    if (!camera) return;
    camera->SetAccount(user);
    camera->SetPassword(password);
    camera->m_strCameraName = name;
}

bool QKCameraManager::UpdateCameraInfoForUserNameAndPassword(const QString& user, const QString& password,
                                                             const QString& DID) {
    if (!GetCameraInfoByID(DID)) return false;
    if (!m_dbManager.UpdateCameraInfoForUserNameAndPassword(user, password, DID)) return false;
    UpdateCameraInfoForUserNameAndPasswordInBufferList(user, password, DID);
    UpdateOneCameraControllerInfo1(DID, user, password);
    return true;
}

void QKCameraManager::UpdateOneCameraControllerInfo1(const QString& DID, const QString& user, const QString& password) {
    QMutexLocker lock(&m_mutexCameraControllers);
    QBRQCamera* camera = m_mapCameraControllers.value(DID, nullptr);
    if (!camera) return;
    camera->SetAccount(user);
    camera->SetPassword(password);
}

bool QKCameraManager::UpdateCameraInfoForUserNameAndPasswordInBufferList(const QString& user, const QString& password,
                                                                         const QString& DID) {
    QMutexLocker lock(&m_mutexCameraInfoList);
    for (CKCameraInfoObj& cached : m_listCameraInfos) {
        if (cached.m_strDID == DID) {
            cached.m_strUserName = user;
            cached.m_strPassword = password;
            return true;
        }
    }
    return false;
}

bool QKCameraManager::UpdateCameraInfoInBufferList(const QString& name, const QString& user, const QString& password,
                                                   const QString& DID) {
    QMutexLocker lock(&m_mutexCameraInfoList);
    for (CKCameraInfoObj& cached : m_listCameraInfos) {
        if (cached.m_strDID == DID) {
            cached.m_strDeviceName = name;
            cached.m_strUserName = user;
            cached.m_strPassword = password;
            return true;
        }
    }
    return false;
}

namespace {

bool SetCachedField(QMutex& mutex, QList<CKCameraInfoObj>& list, QString CKCameraInfoObj::*field, const QString& value,
                    const QString& DID) {
    QMutexLocker lock(&mutex);
    for (CKCameraInfoObj& cached : list) {
        if (cached.m_strDID == DID) {
            cached.*field = value;
            return true;
        }
    }
    return false;
}

}  // namespace

bool QKCameraManager::UpdateCameraInfoForDeviceName(const QString& name, const QString& DID) {
    if (!m_dbManager.UpdateCameraInfoForDeviceName(name, DID)) return false;
    UpdateCameraInfoForDeviceNameInBufferList(name, DID);
    UpdateOneCameraControllerDeviceName(DID, name);
    return true;
}

bool QKCameraManager::UpdateCameraInfoForGroupName(const QString& group, const QString& DID) {
    if (!m_dbManager.UpdateCameraInfoForGroupName(group, DID)) return false;
    UpdateCameraInfoForGroupNameInBufferList(group, DID);
    return true;
}

bool QKCameraManager::UpdateCameraInfoForUserName(const QString& user, const QString& DID) {
    if (!m_dbManager.UpdateCameraInfoForUserName(user, DID)) return false;
    UpdateCameraInfoForUserNameInBufferList(user, DID);
    UpdateOneCameraControllerUserName(DID, user);
    return true;
}

bool QKCameraManager::UpdateCameraInfoForPasswordName(const QString& password, const QString& DID) {
    if (!m_dbManager.UpdateCameraInfoForPasswordName(password, DID)) return false;
    UpdateCameraInfoForPasswordNameInBufferList(password, DID);
    UpdateOneCameraControllerPassword(DID, password);
    return true;
}

bool QKCameraManager::UpdateCameraInfoForDeviceType(const QString& type, const QString& DID) {
    if (!m_dbManager.UpdateCameraInfoForDeviceType(type, DID)) return false;
    UpdateCameraInfoForDeviceTypeInBufferList(type, DID);
    return true;
}

bool QKCameraManager::UpdateCameraInfoForImagePath(const QString& path, const QString& DID) {
    if (!m_dbManager.UpdateCameraInfoForImagePath(path, DID)) return false;
    UpdateCameraInfoForImagePathInBufferList(path, DID);
    return true;
}

bool QKCameraManager::UpdateCameraInfoForDeviceNameInBufferList(const QString& name, const QString& DID) {
    return SetCachedField(m_mutexCameraInfoList, m_listCameraInfos, &CKCameraInfoObj::m_strDeviceName, name, DID);
}

bool QKCameraManager::UpdateCameraInfoForGroupNameInBufferList(const QString& group, const QString& DID) {
    return SetCachedField(m_mutexCameraInfoList, m_listCameraInfos, &CKCameraInfoObj::m_strGroupName, group, DID);
}

bool QKCameraManager::UpdateCameraInfoForUserNameInBufferList(const QString& user, const QString& DID) {
    return SetCachedField(m_mutexCameraInfoList, m_listCameraInfos, &CKCameraInfoObj::m_strUserName, user, DID);
}

bool QKCameraManager::UpdateCameraInfoForPasswordNameInBufferList(const QString& password, const QString& DID) {
    return SetCachedField(m_mutexCameraInfoList, m_listCameraInfos, &CKCameraInfoObj::m_strPassword, password, DID);
}

bool QKCameraManager::UpdateCameraInfoForDeviceTypeInBufferList(const QString& type, const QString& DID) {
    return SetCachedField(m_mutexCameraInfoList, m_listCameraInfos, &CKCameraInfoObj::m_strDeviceType, type, DID);
}

bool QKCameraManager::UpdateCameraInfoForImagePathInBufferList(const QString& path, const QString& DID) {
    return SetCachedField(m_mutexCameraInfoList, m_listCameraInfos, &CKCameraInfoObj::m_strImagePath, path, DID);
}

void QKCameraManager::UpdateOneCameraControllerDeviceName(const QString& DID, const QString& name) {
    QMutexLocker lock(&m_mutexCameraControllers);
    if (QBRQCamera* camera = m_mapCameraControllers.value(DID, nullptr)) camera->m_strCameraName = name;
}

void QKCameraManager::UpdateOneCameraControllerUserName(const QString& DID, const QString& user) {
    QMutexLocker lock(&m_mutexCameraControllers);
    if (QBRQCamera* camera = m_mapCameraControllers.value(DID, nullptr)) camera->SetAccount(user);
}

void QKCameraManager::UpdateOneCameraControllerPassword(const QString& DID, const QString& password) {
    QMutexLocker lock(&m_mutexCameraControllers);
    if (QBRQCamera* camera = m_mapCameraControllers.value(DID, nullptr)) camera->SetPassword(password);
}

// ---------------------------------------------------------------- alarm log

bool QKCameraManager::InsertOneAlarmInfo(const BRQAlarmLogInfo& info) {
    return m_dbManager.InsertOneAlarmInfo(info);
}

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

QList<BRQAlarmLogInfo> QKCameraManager::GetTheAllAlarmLogInfoForOneDeviceByTime(const QString& DID,
                                                                                const QString& time) {
    return m_dbManager.GetTheAllAlarmLogInfoForOneDeviceByTime(DID, time);
}

QList<BRQAlarmLogInfo> QKCameraManager::GetTheAllAlarmLogInfoForOneDeviceBetweenTime(const QString& DID,
                                                                                     const QString& start,
                                                                                     const QString& end) {
    return m_dbManager.GetTheAllAlarmLogInfoForOneDeviceBetweenTime(DID, start, end);
}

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
    return BRQComFun::GetMyAppIniFilePath(false) + QLatin1Char('/') + QLatin1String(kIniFileName);
}

void QKCameraManager::InitAllData() {
    m_strRecordAndImageDirPath = GetAppDefaultRecordSaveAbsolutePathForMac();
    m_strRecordDirPath = m_strRecordAndImageDirPath;
    m_strSnapImageDirPath = m_strRecordAndImageDirPath;
    m_strDeviceCoverImageDirPath = QStringLiteral("./Data/AppCoverImage");
    m_strAppIconDirPath = QStringLiteral("./Data/AppIcon");
    m_nRecordFileTimeLength = 30;
    m_nAllowCoverRecordFile = 1;
    m_nStopRecordWhenOverPrecentOfDisk = 10;
    m_nAllowAutoStartWithSystemStart = 1;
    m_nAllowAutoMinimumWhenFirstStart = 1;
    m_nAllowAutoConnectAllDeviceWhenStart = 1;
    m_nAllowRunInBackgroundWhenClose = 1;
    for (const QString& folder : {m_strRecordDirPath, m_strSnapImageDirPath}) {
        if (!QDir(folder).exists() && !QDir().mkpath(folder))
            qCDebug(lcRegistry).noquote() << "创建路径：" + QStringLiteral("\"%1\"").arg(folder) + "失败！！！";
    }
}

bool QKCameraManager::GetAllValueFromSystemConfigIniFile() {
    QMutexLocker lock(&m_mutexIniFile);
    const QString path = SystemConfigIniFilePath();
    if (!QFileInfo::exists(path)) return false;
    QSettings ini(path, QSettings::IniFormat);
    m_strRecordAndImageDirPath = ini.value(IniKey(kGroupPath, kKeyRecordPath)).toString();
    m_strAppIconDirPath = ini.value(IniKey(kGroupPath, kKeyAppIconPath)).toString();
    m_strDeviceCoverImageDirPath = ini.value(IniKey(kGroupPath, kKeyDeviceCoverImagePath)).toString();
    m_strRecordDirPath = m_strRecordAndImageDirPath;
    m_strSnapImageDirPath = m_strRecordAndImageDirPath;
    m_nRecordFileTimeLength = ini.value(IniKey(kGroupRecord, kKeyRecordFileTime)).toInt();
    m_nAllowCoverRecordFile = ini.value(IniKey(kGroupRecord, kKeyAllowOverRecord)).toInt();
    m_nStopRecordWhenOverPrecentOfDisk = ini.value(IniKey(kGroupRecord, kKeyPrecentDisk)).toInt();
    m_nAllowAutoStartWithSystemStart = ini.value(IniKey(kGroupStart, kKeyAutoStart)).toInt();
    m_nAllowAutoMinimumWhenFirstStart = ini.value(IniKey(kGroupStart, kKeyMinimumWhenStart)).toInt();
    m_nAllowRunInBackgroundWhenClose = ini.value(IniKey(kGroupStart, kKeyRunInBackground)).toInt();
    m_nAllowAutoConnectAllDeviceWhenStart = ini.value(IniKey(kGroupStart, kKeyConnectAllWhenStart)).toInt();
    m_nAppLanguageType = ini.value(IniKey(kGroupLanguage, kKeyLanguageType)).toInt();
    m_nAppFirstRun = ini.value(IniKey(kGroupCommon, kKeyFirstRun)).toInt();
    return true;
}

bool QKCameraManager::SaveAllValueIntoSystemConfigIniFile() {
    QMutexLocker lock(&m_mutexIniFile);
    const QString path = SystemConfigIniFilePath();
    if (!QFileInfo::exists(path)) {
        QFile create(path);
        if (!create.open(QIODevice::WriteOnly)) return false;
        create.close();
        QFile check(path);
        if (!check.open(QIODevice::ReadWrite)) return false;
    }
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kGroupPath));
    ini.setValue(QLatin1String(kKeyRecordPath), m_strRecordAndImageDirPath);
    ini.setValue(QLatin1String(kKeyAppIconPath), m_strAppIconDirPath);
    ini.setValue(QLatin1String(kKeyDeviceCoverImagePath), m_strDeviceCoverImageDirPath);
    ini.endGroup();
    ini.beginGroup(QLatin1String(kGroupRecord));
    ini.setValue(QLatin1String(kKeyRecordFileTime), m_nRecordFileTimeLength);
    ini.setValue(QLatin1String(kKeyAllowOverRecord), m_nAllowCoverRecordFile);
    ini.setValue(QLatin1String(kKeyPrecentDisk), m_nStopRecordWhenOverPrecentOfDisk);
    ini.endGroup();
    ini.beginGroup(QLatin1String(kGroupStart));
    ini.setValue(QLatin1String(kKeyAutoStart), m_nAllowAutoStartWithSystemStart);
    ini.setValue(QLatin1String(kKeyMinimumWhenStart), m_nAllowAutoMinimumWhenFirstStart);
    ini.setValue(QLatin1String(kKeyRunInBackground), m_nAllowRunInBackgroundWhenClose);
    ini.setValue(QLatin1String(kKeyConnectAllWhenStart), m_nAllowAutoConnectAllDeviceWhenStart);
    ini.endGroup();
    ini.beginGroup(QLatin1String(kGroupLanguage));
    ini.setValue(QLatin1String(kKeyLanguageType), m_nAppLanguageType);
    ini.endGroup();
    ini.beginGroup(QLatin1String(kGroupCommon));
    ini.setValue(QLatin1String(kKeyFirstRun), m_nAppFirstRun);
    ini.endGroup();
    // A write error of the INI writer is a failed save, not a silent success.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

namespace {

bool SaveOneKey(QMutex& mutex, const QString& path, const char* group, const char* key, const QString& value) {
    QMutexLocker lock(&mutex);
    if (!QFileInfo::exists(path)) return false;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QLatin1String(group));
    ini.setValue(QLatin1String(key), value);
    ini.endGroup();
    ini.sync();
    return ini.status() == QSettings::NoError;
}

}  // namespace

bool QKCameraManager::SaveRecordAndImageDirPathIntoIniFile() {
    return SaveOneKey(m_mutexIniFile, SystemConfigIniFilePath(), kGroupPath, kKeyRecordPath,
                      m_strRecordAndImageDirPath);
}

bool QKCameraManager::SaveAppIconDirPathIntoIniFile() {
    return SaveOneKey(m_mutexIniFile, SystemConfigIniFilePath(), kGroupPath, kKeyAppIconPath, m_strAppIconDirPath);
}

bool QKCameraManager::SaveDeviceCoverImageDirPathIntoIniFile() {
    return SaveOneKey(m_mutexIniFile, SystemConfigIniFilePath(), kGroupPath, kKeyDeviceCoverImagePath,
                      m_strDeviceCoverImageDirPath);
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

bool QKCameraManager::SetRecordAndImageDirPath(const QString& path) {
    m_strRecordAndImageDirPath = path;
    qCDebug(lcRegistry) << "录像文件保存路径改变，新路径为：" << path;
    return true;
}

bool QKCameraManager::SetAppIconDirPath(const QString& path) {
    m_strAppIconDirPath = path;
    return true;
}

bool QKCameraManager::SetDeviceCoverImageDirPath(const QString& path) {
    m_strDeviceCoverImageDirPath = path;
    return true;
}

int QKCameraManager::SetRecordFileTimeLength(int minutes) {
    m_nRecordFileTimeLength = minutes;
    return 1;
}

int QKCameraManager::SetAllowCoverRecordFile(int value) {
    m_nAllowCoverRecordFile = value;
    return 1;
}

int QKCameraManager::SetStopRecordWhenOverPrecentOfDisk(int percent) {
    m_nStopRecordWhenOverPrecentOfDisk = percent;
    return 1;
}

int QKCameraManager::SetAllowAutoStartWithSystemStart(int value) {
    m_nAllowAutoStartWithSystemStart = value;
    return 1;
}

int QKCameraManager::SetAllowAutoMinimumWhenFirstStart(int value) {
    m_nAllowAutoMinimumWhenFirstStart = value;
    return 1;
}

int QKCameraManager::SetAllowAutoConnectAllDeviceWhenStart(int value) {
    m_nAllowAutoConnectAllDeviceWhenStart = value;
    return 1;
}

int QKCameraManager::SetAllowRunInBackgroundWhenClose(int value) {
    m_nAllowRunInBackgroundWhenClose = value;
    return 1;
}

// ---------------------------------------------------------------- record folders

QString QKCameraManager::GetAppDefaultRecordSaveAbsolutePathForMac() {
    return DefaultRecordFolder("GetAppCurrentAbsolutePathForMac() 获取mac 下默认的录像文件保存路径 qsRecPath=");
}

QString QKCameraManager::GetAppDefaultRecordSaveAbsolutePathForWindow() {
    return DefaultRecordFolder(
        "GetAppDefaultRecordSaveAbsolutePathForWindow() 获取win 下默认的录像文件保存路径 qsRecPath=");
}

int QKCameraManager::GetAllImageFilesNumInFileFold(const QString& folder) {
    if (folder.isEmpty() || !QDir(folder).exists()) return 0;
    return ListFiles(folder, ImagePatterns()).size();
}

int QKCameraManager::GetAllRecordFilesNumInFileFold(const QString& folder) {
    if (folder.isEmpty() || !QDir(folder).exists()) return 0;
    return ListFiles(folder, RecordPatterns()).size();
}

int QKCameraManager::GetAllImageFilesNumInFileFoldByDID(const QString& DID) {
    const QString folder = BRQComFun::GetDIDSubPath(m_strRecordAndImageDirPath, DID);
    return folder.isEmpty() ? 0 : GetAllImageFilesNumInFileFold(folder);
}

int QKCameraManager::GetAllRecordFilesNumInFileFoldByDID(const QString& DID) {
    const QString folder = BRQComFun::GetDIDSubPath(m_strRecordAndImageDirPath, DID);
    return folder.isEmpty() ? 0 : GetAllRecordFilesNumInFileFold(folder);
}

namespace {

QStringList PathsWithSuffix(const QString& folder, const QStringList& patterns, const QString& suffix) {
    QStringList result;
    if (folder.isEmpty() || !QDir(folder).exists()) return result;
    for (const QFileInfo& info : ListFiles(folder, patterns)) {
        if (info.suffix().compare(suffix, Qt::CaseInsensitive) == 0) result.append(info.absoluteFilePath());
    }
    return result;
}

QList<QFileInfo>* NewFileInfoList(const QString& folder, const QStringList& patterns) {
    if (folder.isEmpty() || !QDir(folder).exists()) return nullptr;
    return new QList<QFileInfo>(ListFiles(folder, patterns));
}

}  // namespace

QStringList QKCameraManager::GetAllRecordFilesListInFileFoldByDID(const QString& DID) {
    return PathsWithSuffix(BRQComFun::GetDIDSubPath(m_strRecordAndImageDirPath, DID), RecordPatterns(),
                           QStringLiteral("mp4"));
}

QStringList QKCameraManager::GetAllImageFilesListInFileFoldByDID(const QString& DID) {
    return PathsWithSuffix(BRQComFun::GetDIDSubPath(m_strRecordAndImageDirPath, DID), ImagePatterns(),
                           QStringLiteral("png"));
}

QList<QFileInfo>* QKCameraManager::GetAllImageFileInfoListByDID(const QString& DID) {
    return NewFileInfoList(BRQComFun::GetDIDSubPath(m_strRecordAndImageDirPath, DID), ImagePatterns());
}

QList<QFileInfo>* QKCameraManager::GetAllRecordFileInfoListByDID(const QString& DID) {
    return NewFileInfoList(BRQComFun::GetDIDSubPath(m_strRecordAndImageDirPath, DID),
                           QStringList{QStringLiteral("*.mp4")});
}

// ---------------------------------------------------------------- language

QString QKCameraManager::LanguageFileNameForType(int type) {
    static const char* const kFiles[] = {
        "language_cn.qm",      "language_english.qm",   "language_tradtionChinese.qm", "language_french.qm",
        "language_korean.qm",  "language_janpanese.qm", "language_portuguese.qm",      "language_german.qm",
        "language_russian.qm", "language_spanish.qm",
    };
    const auto index = static_cast<unsigned>(type);
    if (index < sizeof(kFiles) / sizeof(kFiles[0])) return QLatin1String(kFiles[index]);
    return QStringLiteral("language_english.qm");
}

int QKCameraManager::LanguageTypeForLocaleLanguage(int language) {
    switch (language) {
    case QLocale::Chinese: return 0;
    case QLocale::French: return 3;
    case QLocale::German: return 7;
    case QLocale::Japanese: return 5;
    case QLocale::Korean: return 4;
    case QLocale::Portuguese: return 6;
    case QLocale::Russian: return 8;
    case QLocale::Spanish: return 9;
    default: return 1;
    }
}

int QKCameraManager::SetTheAppLanguage(int type) {
    m_nAppLanguageType = type;
    const QString path =
        BRQComFun::GetMyAppLanguageFileDirPath(false) + QLatin1Char('/') + LanguageFileNameForType(type);
    qCDebug(lcRegistry) << "Current Select language file path=" << path;
    m_appTranslator.load(path);
    // Installed again every time so that every widget gets its language-change event;
    // removing it first keeps the application's list from holding it twice.
    QCoreApplication::removeTranslator(&m_appTranslator);
    QCoreApplication::installTranslator(&m_appTranslator);
    return 1;
}

int QKCameraManager::GetSystemCurrentLanguageType() {
    const int language = static_cast<int>(QLocale::system().language());
    qCDebug(lcRegistry) << "system currentLanguage = %d \n" << language;
    return LanguageTypeForLocaleLanguage(language);
}
