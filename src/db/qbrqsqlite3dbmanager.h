// The database manager: the camera table and the alarm log of the application's
// database, over the SQLite wrapper.
//
// Locks and lifetime: the manager owns its connection (m_db). Every open, close and
// table operation holds m_mutex for the whole call, so an alarm insert from a device
// thread never runs while another thread closes the database. Lock order: m_mutex, then
// the process-wide lock of the data-folder override (taken alone or inside m_mutex, never
// the other way). Nothing outside the class is called with a lock held. m_bDBOpened is
// atomic: CheckDatabaseStatus() reads it without the lock, every operation checks it
// again under the lock; m_openProblem and m_keptAsideProblem are atomic too and written only by
// OpenDB, as is m_strKeptAsidePath (under m_mutex). The manager must outlive every thread that
// calls it.
#pragma once

#include "brqalarmloginfo.h"
#include "ckcamerainfoobj.h"
#include "cppsqlite3db.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <mutex>

// Owns the application's one connection to "Data/db_vantrel.db": the camera
// table and the alarm log. No SQLite exception leaves an operation; a closed
// database or a failed statement gives false, 0, an empty record or list.
class QBRQSqlite3DBManager : public QObject {
    Q_OBJECT
public:
    explicit QBRQSqlite3DBManager(QObject* parent = nullptr);
    ~QBRQSqlite3DBManager() override;

    // The alarm log's table, which this class creates and fills itself.
    static const char* const kAlarmLogTable;
    static const char* const kAlarmLogCreateSql;

    // Folder that replaces "<application folder>/Data" for managers constructed
    // afterwards (an empty text restores it); tests put the database elsewhere with it.
    static void SetDataFolderOverride(const QString& folder);

    // Why the last open left the database closed, or why the file it found was kept aside. A
    // file that is damaged, holds something else or belongs to another program is never written
    // to: it is moved aside (brq::KeepFileAside, with its journal files) and a new database starts
    // in its place; when it cannot be moved it stays as it is and the manager stays closed. A link
    // or a file SQLite cannot open is left as it is.
    enum class OpenProblem {
        None,
        FolderNotMade,  // the Data folder is missing and cannot be made
        SymbolicLink,   // a symbolic link in the file's place
        CannotOpen,     // SQLite cannot open the file (rights, a folder in its place...)
        NotADatabase,   // the file holds something else
        Damaged,        // a database whose pages are damaged or cut short
        Foreign         // a database holding tables, none of them one of ours
    };

    bool OpenDB(const QString& path = QString());
    OpenProblem GetOpenProblem() const { return m_openProblem.load(); }
    // The database file (empty before the first open).
    QString GetDBFilePath();
    // Where the last open moved an unusable file (empty when it moved none), and why it did.
    QString GetKeptAsidePath();
    OpenProblem GetKeptAsideProblem() const { return m_keptAsideProblem.load(); }
    // The journal files SQLite keeps beside a database; they go with it when it is moved.
    static const QStringList& JournalSuffixes();
    bool CreateDBTable(const QString& tableName, const QString& createSql);
    void CloseDB();
    bool DeleteDBTable(const QString& tableName);
    bool ResetDBTable(const QString& tableName);
    bool ResetDBTable();
    void SetDBFilePath(const QString& path);
    bool CheckDatabaseStatus();

    // Camera table.
    bool InsertOneCameraInfo(const CKCameraInfoObj& info);
    bool DeleteCameraInfo(const CKCameraInfoObj& info);
    bool DeleteCameraInfoByDID(const QString& DID);
    bool UpdateCameraInfo(const CKCameraInfoObj& info);
    CKCameraInfoObj SelectCameraInfo(const QString& DID);
    int GetCameraInfoCountByID(const QString& DID);
    QList<CKCameraInfoObj> SelectAllCameraInfos();
    QList<CKCameraInfoObj> SelectOneGroupCameraInfos(const QString& group);
    bool UpdateCameraInfoForDeviceName(const QString& name, const QString& DID);
    bool UpdateCameraInfoForGroupName(const QString& group, const QString& DID);
    bool UpdateCameraInfoForUserName(const QString& user, const QString& DID);
    bool UpdateCameraInfoForPasswordName(const QString& password, const QString& DID);
    bool UpdateCameraInfoForDeviceType(const QString& type, const QString& DID);
    bool UpdateCameraInfoForImagePath(const QString& path, const QString& DID);
    bool UpdateCameraInfoForUserNameAndPassword(const QString& user, const QString& password, const QString& DID);
    bool UpdateCameraInfoInDB(const QString& user, const QString& password, const QString& name, const QString& DID);

    // Alarm log.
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
    // The rows of one day ("yyyy-MM-dd") of the local calendar, oldest first: create_time is stored
    // as UTC and matched by its local day.
    QList<BRQAlarmLogInfo> GetTheAllAlarmLogInfoByTimeAndType(const QString& date, int type);
    QList<BRQAlarmLogInfo> GetTheAllAlarmLogInfoByTime(const QString& date);
    QList<BRQAlarmLogInfo> GetTheAllAlarmLogInfoBetweenTime(const QString& start, const QString& end);

private:
    using Values = std::initializer_list<QVariant>;

    // Each takes m_mutex, checks the open flag and binds every value.
    bool ExecWrite(const QString& sql, Values values, const QString& successLine);
    // Refuses an empty value or DID, then sets one column of the camera's rows.
    bool UpdateOneColumn(const QString& column, const QString& value, const QString& DID);
    // Prints and hands over each result row until the end or an error.
    void ForEachRow(const QString& sql, Values values, const std::function<void(CppSQLite3Query&, int)>& onRow);
    QList<CKCameraInfoObj> QueryCameras(const QString& sql, Values values, bool logEachRow);
    QList<BRQAlarmLogInfo> QueryAlarms(const QString& sql, Values values, bool logEachRow = false);

    // Opens the file (made for its owner when missing) and reads it once; the problem when it
    // cannot be used, the connection closed again then and the file given back the mode it had
    // (only a file that is used stays narrowed to its owner). Under m_mutex.
    OpenProblem OpenFile(const QString& filePath);
    // Reads the whole file once at open; the problem when it cannot be read or is not ours.
    OpenProblem CheckReadable();

    QString m_strDBFilePath;
    QString m_strKeptAsidePath;
    std::atomic<bool> m_bDBOpened{false};
    std::atomic<OpenProblem> m_openProblem{OpenProblem::None};
    std::atomic<OpenProblem> m_keptAsideProblem{OpenProblem::None};
    CppSQLite3DB m_db;
    // One lock for opening, closing and every table operation, so that no
    // statement (an alarm insert from a device thread included) runs while the
    // connection closes.
    std::mutex m_mutex;
};

// The path with every run of '/' turned into one '\'.
QString GetWindowAbsolutePath(const QString& path);
