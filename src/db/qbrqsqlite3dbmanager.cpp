/*
 * Keeps cameras and alarm log entries in one SQLite file and turns its rows into objects. The
 * constructor opens the file and makes the missing tables; the table methods then build an SQL
 * text and pass it with its values to ExecWrite, or through QueryCameras and QueryAlarms to
 * ForEachRow. Those runners take m_mutex, return early when m_bDBOpened is false, and turn SQLite
 * exceptions into a printed line and a false or shortened result. Opening checks the file first
 * and moves an unusable one aside before starting afresh.
 */
#include "qbrqsqlite3dbmanager.h"

#include "brqdblogcategory.h"
#include "brqdbtabledef.h"
#include "brqfileaside.h"
#include "cppsqlite3exception.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <type_traits>

const char* const QBRQSqlite3DBManager::kAlarmLogTable = "TB_ALARM_LOG";
// QueryAlarms reads these columns by position, so their order here and the indexes there must
// change together. There is no IF NOT EXISTS: CreateDBTable looks for the table first.
const char* const QBRQSqlite3DBManager::kAlarmLogCreateSql =
    "CREATE TABLE TB_ALARM_LOG ([rid] INTEGER PRIMARY KEY, [event_type] INTEGER, [did] VARCHAR(32), "
    "[create_time] TIMESTAMP DEFAULT (CURRENT_TIMESTAMP),\t[reserve1] NUMERIC, [reserve2] NUMERIC, "
    "[reserve3] VARCHAR(64),[reserve4] VARCHAR(64));";

namespace {

const char kNotOpen[] = "The DB is not open succeed!!!";
// Shown in place of a password in every printed row and log line.
const char kMasked[] = "******";

// Any thread may ask for the folder while the process exits: the lock is trivially destructible, so
// an exit leaves it as it is, and the folder is never destroyed.
std::mutex& OverrideMutex() {
    static std::mutex mutex;
    static_assert(std::is_trivially_destructible<std::mutex>::value, "an exit must not destroy the lock");
    return mutex;
}

// The caller must hold OverrideMutex for as long as it uses the reference, as DataFolder and
// SetDataFolderOverride do.
QString& OverrideFolder() {
    static QString& folder = *new QString;
    return folder;
}

// The result ends with a slash, so a file name can be appended directly: an override of "/tmp/x"
// gives "/tmp/x/". An empty override means the Data folder beside the application.
QString DataFolder() {
    {
        std::lock_guard<std::mutex> lock(OverrideMutex());
        if (!OverrideFolder().isEmpty()) return OverrideFolder() + "/";
    }
    return QCoreApplication::applicationDirPath() + "/Data/";
}

// Follows the category's warning level although it writes to stdout and not through the Qt log.
void PrintException(const CppSQLite3Exception& e) {
    if (!lcDb().isWarningEnabled()) return;
    printf("exception: %d:%s\n", e.errorCode(), e.errorMessage());
    fflush(stdout);
}

void LogNotOpen() {
    qCDebug(lcDb) << kNotOpen;
}

// Binds the values in list order to the question marks of the SQL, counting from 1, so each caller
// must list them in the order of its placeholders. Only a QVariant holding an int is bound as an
// integer; every other type goes through its text form.
void BindValues(CppSQLite3Statement& statement, std::initializer_list<QVariant> values) {
    int parameter = 1;
    for (const QVariant& value : values) {
        if (value.type() == QVariant::Int) {
            statement.bind(parameter, value.toInt());
        } else {
            // An empty text stays an empty text, never NULL.
            const QByteArray text = value.toString().toUtf8();
            // The byte array dies at the end of this block, which works because bind has SQLite
            // copy the text.
            statement.bind(parameter, text.constData());
        }
        ++parameter;
    }
}

// Prints a row as "<index>=<text> " per column; the password column is masked.
void PrintRow(CppSQLite3Query& query, int columns) {
    if (!lcDb().isDebugEnabled()) return;
    // Converted once, at the first printed row, and reused for all later ones.
    static const QByteArray pwdColumn = S_BRQ_TABEL_CAMERA_FIELD_PWD.toUtf8();
    for (int i = 0; i < columns; ++i) {
        const char* value = query.fieldValue(i);
        const char* name = query.fieldName(i);
        if (!value) {
            value = "NULL";
        } else if (name && std::strcmp(name, pwdColumn.constData()) == 0) {
            value = kMasked;
        }
        printf("%d=%s ", i, value);
    }
    printf("\n");
    fflush(stdout);
}

QString TextField(CppSQLite3Query& query, int column, int columns) {
    // A column the table does not have reads as a null QString, the same as SQL NULL, so a table
    // with fewer columns still loads.
    if (column >= columns) return QString();
    return QString::fromUtf8(query.fieldValue(column));
}

int IntField(CppSQLite3Query& query, int column, int columns) {
    // Non-numeric text and NULL read as 0.
    return TextField(query, column, columns).toInt();
}

// The database file as found before SQLite opens it.
struct DatabaseFileMode {
    bool link = false;   // a symbolic link in its place: never followed (it could point anywhere)
    bool known = false;  // the fields below were read
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
};

// Makes the database file readable by its owner only when missing and narrows an existing one to
// that, and tells what it was. Our descriptor is closed before SQLite opens the file: closing one
// while SQLite has the file open would drop SQLite's locks on it (they belong to the process).
DatabaseFileMode RestrictDatabaseFile(const QString& path) {
    DatabaseFileMode found;
    // The file is created here with 0600, before SQLite could create it with wider rights.
    // O_NOFOLLOW makes the open fail with ELOOP when the last part of the path is a link.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // Other failures come back with link and known both false; OpenFile then still lets SQLite
        // try, and there is no mode to put back.
        found.link = errno == ELOOP;
        if (found.link) qCDebug(lcDb).noquote() << "The database file is a symbolic link, not opened:" << path;
        return found;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        found.known = true;
        found.device = st.st_dev;
        found.inode = st.st_ino;
        // The mode is taken before fchmod changes it. The mask keeps the permission bits and drops
        // the file type: 0100644 becomes 0644.
        found.mode = st.st_mode & 07777;
    }
    ::fchmod(fd, 0600);
    ::close(fd);
    return found;
}

// A file that is not ours to use (it is kept aside, or left where it is) gets back the mode its
// user gave it. Only once SQLite has closed it, and only the same file.
void RestoreDatabaseFileMode(const QString& path, const DatabaseFileMode& found) {
    // With an unread mode there is nothing to restore, and 0600 is what the file already has.
    if (!found.known || found.mode == 0600) return;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    struct stat st {};
    // Device and inode together identify a file, so one that has since taken the same path does
    // not receive the old mode.
    if (::fstat(fd, &st) == 0 && st.st_dev == found.device && st.st_ino == found.inode) ::fchmod(fd, found.mode);
    ::close(fd);
}

// An existing Data folder open to others is narrowed to its owner, like the file (a link
// in its place is left alone: its target is not ours to change).
void RestrictDataFolder(QString folder) {
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    // The trailing slashes had to go because lstat on "Data/" follows a link, while "Data"
    // examines the link itself. The root "/" stays whole through the size test.
    const QByteArray name = QFile::encodeName(folder);
    struct stat st {};
    // 077 covers the rights of group and others: 0755 & 077 is 055, so the folder becomes 0700;
    // 0700 & 077 is 0 and nothing is changed.
    if (::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 077) != 0)
        ::chmod(name.constData(), 0700);
}

}  // namespace

// Each run of slashes becomes a single backslash: "/a//b" gives "\a\b". OpenDB uses the result for
// a log line only; the file is opened by its ordinary path.
QString GetWindowAbsolutePath(const QString& path) {
    QString result;
    result.reserve(path.size());
    bool inRun = false;
    for (QChar c : path) {
        if (c == QLatin1Char('/')) {
            if (!inRun) result.append(QLatin1Char('\\'));
            inRun = true;
        } else {
            result.append(c);
            inRun = false;
        }
    }
    return result;
}

QBRQSqlite3DBManager::QBRQSqlite3DBManager(QObject* parent) : QObject(parent) {
    if (lcDb().isDebugEnabled()) {
        printf("SQLite Header Version: %s\n", SQLITE_VERSION);
        printf("SQLite Library Version: %s\n", sqlite3_libversion());
        printf("SQLite Library Version Number: %d\n", sqlite3_libversion_number());
        fflush(stdout);
    }

    // The open has to come first, because CreateDBTable gives up while m_bDBOpened is false. The
    // results of the four calls below are not looked at: false is also the normal answer for a
    // table that already exists.
    OpenDB();
    // Being first matters to CheckReadable: a start that ends right after this line leaves a table
    // it recognizes at the next start.
    CreateDBTable(S_BRQ_TABLE_CAMERA, S_SBRQ_SQL_CREATE_TABLE_CAMERA);
    CreateDBTable(S_BRQ_TABLE_PICPATH, S_BRQ_SQL_CREATE_TABLE_PICPATH);
    CreateDBTable(S_BRQ_TABLE_RECPATH, S_BRQ_SQL_CREATE_TABLE_RECPATH);
    CreateDBTable(QString::fromLatin1(kAlarmLogTable), QString::fromLatin1(kAlarmLogCreateSql));
}

QBRQSqlite3DBManager::~QBRQSqlite3DBManager() {
    CloseDB();
}

// The folder is read when OpenDB runs, and the constructor runs it, so an override for a manager
// must be set before that manager is created. An empty folder removes the override.
void QBRQSqlite3DBManager::SetDataFolderOverride(const QString& folder) {
    std::lock_guard<std::mutex> lock(OverrideMutex());
    OverrideFolder() = folder;
}

// The path argument has no effect: the place comes from DataFolder. The mutex is held through the
// checks and the move aside, so other locked methods wait until the outcome is settled.
bool QBRQSqlite3DBManager::OpenDB(const QString& path) {
    Q_UNUSED(path);
    std::lock_guard<std::mutex> lock(m_mutex);
    const QString folder = DataFolder();
    m_openProblem = OpenProblem::None;
    // mkdir makes a single level, so the parent of the folder must exist already.
    if (!QDir(folder).exists()) {
        // The folder holds the camera passwords: owner access only.
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0) {
            qCDebug(lcDb) << "make dir error"
                          << "./Data create failed";
            // The path is set on this failure too, so GetDBFilePath can name the file that could
            // not be made.
            m_strDBFilePath = QFileInfo(folder + "db_vantrel.db").absoluteFilePath();
            m_openProblem = OpenProblem::FolderNotMade;
            return false;
        }
    } else {
        RestrictDataFolder(folder);
    }
    const QFileInfo fileInfo(folder + "db_vantrel.db");
    const QString filePath = fileInfo.absoluteFilePath();
    qCDebug(lcDb).noquote() << "数据库文件路径：" << filePath;
    qCDebug(lcDb).noquote() << "数据库文件路径22：" << fileInfo.absolutePath();
    qCDebug(lcDb).noquote() << "window 下数据库文件路径33：" << GetWindowAbsolutePath(filePath);

    m_strDBFilePath = filePath;
    // Both results of an earlier open are cleared, so a path from GetKeptAsidePath belongs to the
    // latest attempt.
    m_strKeptAsidePath.clear();
    m_keptAsideProblem = OpenProblem::None;
    OpenProblem problem = OpenFile(filePath);
    // Only these three results say that the content is unusable. CannotOpen and SymbolicLink leave
    // the file in place, since a lock or missing rights say nothing about its content.
    if (problem == OpenProblem::NotADatabase || problem == OpenProblem::Damaged || problem == OpenProblem::Foreign) {
        // Never written to, never lost: kept aside, and a new database starts in its place.
        const QString aside = brq::KeepFileAside(filePath, JournalSuffixes());
        // An empty name means the move did not happen. The problem then stays set and there is no
        // second open, so the file is not touched again.
        if (aside.isEmpty()) {
            qCWarning(lcDb).noquote() << "the database cannot be used nor moved aside, it is left as it is:"
                                      << filePath;
        } else {
            qCWarning(lcDb).noquote() << "the database cannot be used and was kept as" << aside;
            m_strKeptAsidePath = aside;
            // Stored before the second OpenFile replaces problem: after a fresh start
            // m_openProblem can be None while this still tells why the old file was set aside.
            m_keptAsideProblem = problem;
            // The path is now free, so this creates an empty file, which CheckReadable accepts
            // because it holds no objects. There is one retry; if it fails too, its problem
            // becomes the final one.
            problem = OpenFile(filePath);
        }
    }
    m_openProblem = problem;
    if (problem != OpenProblem::None) {
        m_bDBOpened = false;
        qCDebug(lcDb) << "Open db failed!";
        return false;
    }
    m_bDBOpened = true;
    qCDebug(lcDb) << "Open db succeed!";
    return true;
}

// Returns None with m_db left open. With any other result the connection has been closed, or was
// not opened at all in the case of a link, and the file has its former mode back where that was
// known.
QBRQSqlite3DBManager::OpenProblem QBRQSqlite3DBManager::OpenFile(const QString& filePath) {
    const DatabaseFileMode found = RestrictDatabaseFile(filePath);
    if (found.link) return OpenProblem::SymbolicLink;
    OpenProblem problem = OpenProblem::None;
    try {
        m_db.open(filePath.toUtf8().constData());
        // SQLite reads a file only when asked; one that cannot be read must not be written to.
        problem = CheckReadable();
    } catch (const CppSQLite3Exception& e) {
        PrintException(e);
        problem = OpenProblem::CannotOpen;
    }
    // Success leaves here with the file still narrowed to 0600; the lines below serve the failures
    // only.
    if (problem == OpenProblem::None) return problem;
    try {
        // The close comes before the mode is restored, because RestoreDatabaseFileMode opens and
        // closes the file itself. A failing close is printed and does not replace the problem
        // already found.
        m_db.close();
    } catch (const CppSQLite3Exception& e) {
        PrintException(e);
    }
    RestoreDatabaseFileMode(filePath, found);
    return problem;
}

// SQLite's side files carry the name of their database plus one of these endings. They have to
// move with it: an old journal left behind could be applied to the new database of the same name.
const QStringList& QBRQSqlite3DBManager::JournalSuffixes() {
    static const QStringList suffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
    return suffixes;
}

QBRQSqlite3DBManager::OpenProblem QBRQSqlite3DBManager::CheckReadable() {
    try {
        // This is the first real read, so a file that is no database fails here with
        // SQLITE_NOTADB. The argument 1 stops the check at the first fault; a sound database
        // answers with the single row "ok".
        CppSQLite3Query query = m_db.execQuery("PRAGMA quick_check(1)");
        // The tests run left to right, so fieldValue is reached only when there is a row with a
        // column; otherwise the result is null and counts as damaged.
        const char* result = query.eof() || query.numFields() < 1 ? nullptr : query.fieldValue(0);
        const bool ok = result && std::strcmp(result, "ok") == 0;
        if (!ok) qCWarning(lcDb).noquote() << "the database is damaged:" << (result ? result : "no answer");
        // The text in result belongs to the query, so the comparison and the log line have to come
        // before this call.
        query.finalize();
        if (!ok) return OpenProblem::Damaged;
        // Every start of ours makes the camera table first: a database with tables of which none
        // is ours belongs to another program. An empty one (a start that ended before its first
        // table) is ours to fill.
        const int objects =
            m_db.execScalar("SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        // The count leaves out names that start with "sqlite_", which SQLite reserves for itself.
        // The underscore is escaped because LIKE takes a bare one for any character.
        if (objects == 0) return OpenProblem::None;
        const QString ours[] = {S_BRQ_TABLE_CAMERA, S_BRQ_TABLE_PICPATH, S_BRQ_TABLE_RECPATH,
                                QString::fromLatin1(kAlarmLogTable)};
        // One known table is enough; the constructor adds those that are missing.
        for (const QString& table : ours)
            if (m_db.tableExists(table.toUtf8().constData())) return OpenProblem::None;
        qCWarning(lcDb) << "the database holds" << objects << "tables or other objects, none of them ours";
        return OpenProblem::Foreign;
    } catch (const CppSQLite3Exception& e) {
        PrintException(e);
        // The low byte is the primary code of an extended one: 267 & 0xff is 11, SQLITE_CORRUPT.
        // The wrapper's own 1000 gives 232, which matches neither case and becomes CannotOpen.
        switch (e.errorCode() & 0xff) {
        case SQLITE_NOTADB: return OpenProblem::NotADatabase;
        case SQLITE_CORRUPT: return OpenProblem::Damaged;
        default: return OpenProblem::CannotOpen;
        }
    }
}

// Returns a copy made under the lock, so the caller's string does not change when OpenDB runs
// again.
QString QBRQSqlite3DBManager::GetDBFilePath() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strDBFilePath;
}

QString QBRQSqlite3DBManager::GetKeptAsidePath() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strKeptAsidePath;
}

// True means that this call made the table. An existing table, an empty name, a closed database
// and an SQL error all give false, so false alone does not mean that the table is missing.
bool QBRQSqlite3DBManager::CreateDBTable(const QString& tableName, const QString& createSql) {
    qCDebug(lcDb).noquote() << "数据库表名：" << tableName;
    qCDebug(lcDb).noquote() << "创建数据库的SQL语句：" << createSql;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bDBOpened) {
        LogNotOpen();
        return false;
    }
    if (tableName.isEmpty()) return false;
    const QByteArray name = tableName.toUtf8();
    try {
        if (m_db.tableExists(name.constData())) {
            qCDebug(lcDb).noquote() << QString("The table name:%1 is exist").arg(tableName);
            return false;
        }
        m_db.execDML(createSql.toUtf8().constData());
        qCDebug(lcDb).noquote() << QString("The table name:%1 is create succeed").arg(tableName);
        // Looks the table up once more, because createSql is run as given and might create a table
        // under a name other than tableName.
        if (m_db.tableExists(name.constData())) return true;
        qCDebug(lcDb).noquote() << QString("The table name:%1 is create failed").arg(tableName);
        return false;
    } catch (const CppSQLite3Exception& e) {
        PrintException(e);
        return false;
    }
}

void QBRQSqlite3DBManager::CloseDB() {
    std::lock_guard<std::mutex> lock(m_mutex);
    try {
        m_db.close();
        // Reached only when the close did not throw; from then on the other methods return early
        // instead of using the closed connection.
        m_bDBOpened = false;
    } catch (const CppSQLite3Exception& e) {
        PrintException(e);
    }
}

// True only when the table existed and is gone afterwards; a missing table gives false.
bool QBRQSqlite3DBManager::DeleteDBTable(const QString& tableName) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bDBOpened) {
        LogNotOpen();
        return false;
    }
    if (tableName.isEmpty()) return false;
    const QByteArray name = tableName.toUtf8();
    try {
        if (!m_db.tableExists(name.constData())) {
            qCDebug(lcDb).noquote() << QString("The table name:%1 is not exist").arg(tableName);
            return false;
        }
        // A name cannot be bound: write it as a quoted identifier.
        QString quoted = tableName;
        // Doubling the quotes keeps the name one identifier: a"b is written as "a""b".
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        m_db.execDML(QString("drop table \"%1\"").arg(quoted).toUtf8().constData());
        if (m_db.tableExists(name.constData())) {
            qCDebug(lcDb).noquote() << QString("The table name:%1 is delete failed").arg(tableName);
            return false;
        }
        qCDebug(lcDb).noquote() << QString("The table name:%1 is delete succeed").arg(tableName);
        return true;
    } catch (const CppSQLite3Exception& e) {
        PrintException(e);
        return false;
    }
}

bool QBRQSqlite3DBManager::ResetDBTable(const QString& tableName) {
    Q_UNUSED(tableName);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bDBOpened) {
        LogNotOpen();
        return false;
    }
    return true;
}

bool QBRQSqlite3DBManager::ResetDBTable() {
    return ResetDBTable(S_BRQ_TABLE_CAMERA);
}

void QBRQSqlite3DBManager::SetDBFilePath(const QString& path) {
    m_strDBFilePath = path;
}

bool QBRQSqlite3DBManager::CheckDatabaseStatus() {
    return m_bDBOpened;
}

// ---- shared statement runners ----

bool QBRQSqlite3DBManager::ExecWrite(const QString& sql, Values values, const QString& successLine) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bDBOpened) {
        LogNotOpen();
        return false;
    }
    try {
        // The statement is local, so an exception from binding or running still releases it
        // through its destructor.
        CppSQLite3Statement statement = m_db.compileStatement(sql.toUtf8().constData());
        BindValues(statement, values);
        statement.execDML();
        // Finalizing here lets an error reach the catch below; the destructor would swallow it.
        statement.finalize();
    } catch (const CppSQLite3Exception& e) {
        PrintException(e);
        return false;
    }
    // Also when no row matched: callers ask the count when they need to know.
    qCDebug(lcDb).noquote() << successLine;
    return true;
}

// onRow runs while m_mutex is held, and a std::mutex cannot be locked twice by one thread, so a
// callback must not call a method of this class that takes the lock. It should also copy what it
// needs, as the column texts end with the next step.
void QBRQSqlite3DBManager::ForEachRow(const QString& sql, Values values,
                                      const std::function<void(CppSQLite3Query&, int)>& onRow) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bDBOpened) {
        LogNotOpen();
        return;
    }
    try {
        CppSQLite3Statement statement = m_db.compileStatement(sql.toUtf8().constData());
        BindValues(statement, values);
        // The query borrows the statement. Declared after it, the query is destroyed first, also
        // when an exception leaves the block.
        CppSQLite3Query query = statement.execQuery();
        // Known even when there are no rows, and passed to each callback so that the field readers
        // can check their index against it.
        const int columns = query.numFields();
        while (!query.eof()) {
            PrintRow(query, columns);
            onRow(query, columns);
            query.nextRow();
        }
        query.finalize();
    } catch (const CppSQLite3Exception& e) {
        // The rows read so far stay with the caller.
        PrintException(e);
    }
}

// Fields are taken by position from SELECT *, so the column order of the camera table decides what
// goes where. Column 0 is not read, and m_strImagePath is not filled from the row.
QList<CKCameraInfoObj> QBRQSqlite3DBManager::QueryCameras(const QString& sql, Values values, bool logEachRow) {
    QList<CKCameraInfoObj> list;
    // ForEachRow calls the lambda before it returns, so capturing the local list by reference
    // holds for the whole loop.
    ForEachRow(sql, values, [&](CppSQLite3Query& query, int columns) {
        CKCameraInfoObj info;
        info.m_strDeviceName = TextField(query, 1, columns);
        info.m_strDID = TextField(query, 2, columns);
        info.m_strUserName = TextField(query, 3, columns);
        info.m_strPassword = TextField(query, 4, columns);
        info.m_strDeviceType = TextField(query, 5, columns);
        info.m_strGroupName = TextField(query, 6, columns);
        if (logEachRow) {
            qCDebug(lcDb).noquote() << "get one camera from db:"
                                    << "device_did=" << info.m_strDID << "devicename=" << info.m_strDeviceName
                                    << "username=" << info.m_strUserName << "password=" << kMasked
                                    << "devicetype=" << info.m_strDeviceType << "group=" << info.m_strGroupName
                                    << "imagepath=" << info.m_strImagePath;
        }
        list.append(info);
    });
    return list;
}

// The indexes 0 to 7 follow the column order in kAlarmLogCreateSql. After an error partway the
// list holds the rows read before it, so a short or empty list does not prove that no more exist.
QList<BRQAlarmLogInfo> QBRQSqlite3DBManager::QueryAlarms(const QString& sql, Values values, bool logEachRow) {
    QList<BRQAlarmLogInfo> list;
    ForEachRow(sql, values, [&](CppSQLite3Query& query, int columns) {
        BRQAlarmLogInfo info;
        info.rid = IntField(query, 0, columns);
        info.event_type = IntField(query, 1, columns);
        info.did = TextField(query, 2, columns);
        info.create_time = TextField(query, 3, columns);
        info.reserve1 = IntField(query, 4, columns);
        info.reserve2 = IntField(query, 5, columns);
        info.reserve3 = TextField(query, 6, columns);
        info.reserve4 = TextField(query, 7, columns);
        if (logEachRow) {
            qCDebug(lcDb).noquote() << "find a alarm_log in db did=" << info.did << "time:" << info.create_time
                                    << "type:" << TextField(query, 1, columns);
        }
        list.append(info);
    });
    return list;
}

// ---- camera table ----

bool QBRQSqlite3DBManager::InsertOneCameraInfo(const CKCameraInfoObj& info) {
    // Table and column names are placed into the text because SQLite cannot bind identifiers; the
    // values go through the question marks. This arg call fills all markers in one pass.
    const QString sql = QString("INSERT INTO %1 (%2, %3, %4, %5, %6, %7)VALUES (?, ?,?,?,?,? )")
                            .arg(S_BRQ_TABLE_CAMERA, S_BRQ_TABEL_CAMERA_FIELD_NAME, S_BRQ_TABEL_CAMERA_FIELD_DID,
                                 S_BRQ_TABEL_CAMERA_FIELD_USER, S_BRQ_TABEL_CAMERA_FIELD_PWD,
                                 S_BRQ_TABEL_CAMERA_FIELD_TYPE, S_BRQ_TABEL_CAMERA_FIELD_GROUP);
    // The order must match the column list above: name, DID, user, password, type, group.
    return ExecWrite(sql,
                     {info.m_strDeviceName, info.m_strDID, info.m_strUserName, info.m_strPassword, info.m_strDeviceType,
                      info.m_strGroupName},
                     "succeed insert one camera into db, did=" + info.m_strDID);
}

bool QBRQSqlite3DBManager::DeleteCameraInfo(const CKCameraInfoObj& info) {
    return DeleteCameraInfoByDID(info.m_strDID);
}

bool QBRQSqlite3DBManager::DeleteCameraInfoByDID(const QString& DID) {
    // Without this test an empty DID would delete the cameras stored with an empty one.
    if (DID.isEmpty()) return false;
    const QString sql = QString("DELETE FROM %1 WHERE %2 = ? ").arg(S_BRQ_TABLE_CAMERA, S_BRQ_TABEL_CAMERA_FIELD_DID);
    return ExecWrite(sql, {DID}, "succeed delete one camera from db, did=" + DID);
}

bool QBRQSqlite3DBManager::UpdateCameraInfo(const CKCameraInfoObj& info) {
    // Texts are stored whole, as at insert (the pages refuse texts over their limits, never cut
    // them: a cut password locks the user out); the row is found by its whole DID.
    const QString sql = QString("UPDATE %1 SET  %2 = ?, %3 = ?, %4 = ?, %5 = ?, %6 = ? WHERE %7 = ? ")
                            .arg(S_BRQ_TABLE_CAMERA, S_BRQ_TABEL_CAMERA_FIELD_NAME, S_BRQ_TABEL_CAMERA_FIELD_USER,
                                 S_BRQ_TABEL_CAMERA_FIELD_PWD, S_BRQ_TABEL_CAMERA_FIELD_TYPE,
                                 S_BRQ_TABEL_CAMERA_FIELD_GROUP, S_BRQ_TABEL_CAMERA_FIELD_DID);
    // The DID comes last because its question mark stands in the WHERE part, after the five
    // columns being set.
    return ExecWrite(sql,
                     {info.m_strDeviceName, info.m_strUserName, info.m_strPassword, info.m_strDeviceType,
                      info.m_strGroupName, info.m_strDID},
                     "succeed update one camera into db, device_did=" + info.m_strDID);
}

// An empty DID, no match and a failed read all give a default object, so the caller has to look at
// its fields to tell whether a camera was found.
CKCameraInfoObj QBRQSqlite3DBManager::SelectCameraInfo(const QString& DID) {
    if (DID.isEmpty()) return CKCameraInfoObj();
    const QString sql = QString("SELECT * FROM %1 WHERE %2= ? ").arg(S_BRQ_TABLE_CAMERA, S_BRQ_TABEL_CAMERA_FIELD_DID);
    const QList<CKCameraInfoObj> rows = QueryCameras(sql, {DID}, false);
    // With several rows of one DID the last one read wins.
    return rows.isEmpty() ? CKCameraInfoObj() : rows.last();
}

int QBRQSqlite3DBManager::GetCameraInfoCountByID(const QString& DID) {
    if (DID.isEmpty()) return 0;
    const QString sql =
        QString("select count(*) from %1 where %2 = ? ").arg(S_BRQ_TABLE_CAMERA, S_BRQ_TABEL_CAMERA_FIELD_DID);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bDBOpened) {
        LogNotOpen();
        // 0 stands for a closed database as well as for no match; an empty DID and an SQL error
        // give the same answer.
        return 0;
    }
    try {
        CppSQLite3Statement statement = m_db.compileStatement(sql.toUtf8().constData());
        BindValues(statement, {DID});
        CppSQLite3Query query = statement.execQuery();
        // The exception is caught a few lines below, so a missing row is printed like an SQLite
        // error and ends as 0.
        if (query.eof() || query.numFields() < 1) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid scalar query");
        // The number is copied into the return value before the query and the statement are
        // destroyed.
        return query.getIntField(0, 0);
    } catch (const CppSQLite3Exception& e) {
        PrintException(e);
        return 0;
    }
}

QList<CKCameraInfoObj> QBRQSqlite3DBManager::SelectAllCameraInfos() {
    qCDebug(lcDb) << "QKDBTool::SelectAllCameraInfos()";
    return QueryCameras(QString("SELECT * FROM %1").arg(S_BRQ_TABLE_CAMERA), {}, true);
}

QList<CKCameraInfoObj> QBRQSqlite3DBManager::SelectOneGroupCameraInfos(const QString& group) {
    // Cameras without a group cannot be fetched this way: an empty name gives an empty list
    // without a query.
    if (group.isEmpty()) return QList<CKCameraInfoObj>();
    const QString sql =
        QString("SELECT * FROM %1  WHERE %2 = ? ").arg(S_BRQ_TABLE_CAMERA, S_BRQ_TABEL_CAMERA_FIELD_GROUP);
    return QueryCameras(sql, {group}, true);
}

// The column goes into the SQL text unquoted, so it has to be a real column name; the callers
// below pass the S_BRQ_TABEL_CAMERA_FIELD constants and not user input.
bool QBRQSqlite3DBManager::UpdateOneColumn(const QString& column, const QString& value, const QString& DID) {
    // An empty value is refused, so these single-column updates cannot clear a field;
    // UpdateCameraInfo can, since it stores empty texts too.
    if (value.isEmpty() || DID.isEmpty()) return false;
    const QString sql =
        QString("UPDATE %1 SET  %2 = ? WHERE %3 = ? ").arg(S_BRQ_TABLE_CAMERA, column, S_BRQ_TABEL_CAMERA_FIELD_DID);
    return ExecWrite(sql, {value, DID}, "succeed update one camera into db, device_did=" + DID);
}

bool QBRQSqlite3DBManager::UpdateCameraInfoForDeviceName(const QString& name, const QString& DID) {
    return UpdateOneColumn(S_BRQ_TABEL_CAMERA_FIELD_NAME, name, DID);
}

bool QBRQSqlite3DBManager::UpdateCameraInfoForGroupName(const QString& group, const QString& DID) {
    return UpdateOneColumn(S_BRQ_TABEL_CAMERA_FIELD_GROUP, group, DID);
}

bool QBRQSqlite3DBManager::UpdateCameraInfoForUserName(const QString& user, const QString& DID) {
    return UpdateOneColumn(S_BRQ_TABEL_CAMERA_FIELD_USER, user, DID);
}

bool QBRQSqlite3DBManager::UpdateCameraInfoForPasswordName(const QString& password, const QString& DID) {
    return UpdateOneColumn(S_BRQ_TABEL_CAMERA_FIELD_PWD, password, DID);
}

bool QBRQSqlite3DBManager::UpdateCameraInfoForDeviceType(const QString& type, const QString& DID) {
    return UpdateOneColumn(S_BRQ_TABEL_CAMERA_FIELD_TYPE, type, DID);
}

bool QBRQSqlite3DBManager::UpdateCameraInfoForImagePath(const QString& path, const QString& DID) {
    if (path.isEmpty() || DID.isEmpty()) return false;
    // The camera table has no image column: the path is not kept.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bDBOpened) {
        LogNotOpen();
        return false;
    }
    qCDebug(lcDb).noquote() << "succeed update one camera into db, device_did=" + DID;
    return true;
}

bool QBRQSqlite3DBManager::UpdateCameraInfoForUserNameAndPassword(const QString& user, const QString& password,
                                                                  const QString& DID) {
    // The password is not tested, because a camera may have an empty one; the user name and the
    // DID must be filled.
    if (DID.isEmpty() || user.isEmpty()) return false;
    const QString sql = QString("UPDATE %1 SET  %2 = ?, %3 = ? WHERE %4 = ? ")
                            .arg(S_BRQ_TABLE_CAMERA, S_BRQ_TABEL_CAMERA_FIELD_USER, S_BRQ_TABEL_CAMERA_FIELD_PWD,
                                 S_BRQ_TABEL_CAMERA_FIELD_DID);
    return ExecWrite(sql, {user, password, DID}, "succeed update one camera into db, device_did=" + DID);
}

bool QBRQSqlite3DBManager::UpdateCameraInfoInDB(const QString& user, const QString& password, const QString& name,
                                                const QString& DID) {
    // Password and name may be empty and are then stored as empty texts.
    if (DID.isEmpty() || user.isEmpty()) return false;
    const QString sql = QString("UPDATE %1 SET  %2 = ?, %3 = ?, %4 = ? WHERE %5 = ? ")
                            .arg(S_BRQ_TABLE_CAMERA, S_BRQ_TABEL_CAMERA_FIELD_USER, S_BRQ_TABEL_CAMERA_FIELD_PWD,
                                 S_BRQ_TABEL_CAMERA_FIELD_NAME, S_BRQ_TABEL_CAMERA_FIELD_DID);
    return ExecWrite(sql, {user, password, name, DID}, "succeed update one camera into db, device_did=" + DID);
}

// ---- alarm log ----

bool QBRQSqlite3DBManager::InsertOneAlarmInfo(const BRQAlarmLogInfo& info) {
    // rid and create_time are left out on purpose of the table's definition: SQLite numbers the
    // row itself, and the column default sets the current time in UTC.
    const QString sql = QString(
                            "INSERT INTO %1 (event_type, did, reserve1, reserve2, reserve3, reserve4)"
                            "VALUES (?, ?,?,?,?,? )")
                            .arg(kAlarmLogTable);
    return ExecWrite(sql, {info.event_type, info.did, info.reserve1, info.reserve2, info.reserve3, info.reserve4},
                     "succeed insert one alarm into db, did=" + info.did);
}

// Only did and event_type of info are used. Every row that has both values goes, whatever its time
// or reserve fields.
bool QBRQSqlite3DBManager::DeleteAllTheMatchAlarmInfo(const BRQAlarmLogInfo& info) {
    const QString sql = QString("DELETE FROM %1 WHERE did = ? AND event_type = ? ").arg(kAlarmLogTable);
    return ExecWrite(sql, {info.did, info.event_type}, "succeed delete the matching alarms from db, did=" + info.did);
}

// rid is the primary key, so at most one row goes. The answer is true even if there was none.
bool QBRQSqlite3DBManager::DeleteOneAlarmInfo(int nRID) {
    const QString sql = QString("DELETE FROM %1 WHERE rid = ? ").arg(kAlarmLogTable);
    return ExecWrite(sql, {nRID}, QString("succeed delete one alarm from db, rid=%1").arg(nRID));
}

// There is no test for an empty DID here: it matches the alarms stored with an empty did.
bool QBRQSqlite3DBManager::DeleteOneDeviceAllAlarmInfo(const QString& DID) {
    const QString sql = QString("DELETE FROM %1 WHERE did = ? ").arg(kAlarmLogTable);
    return ExecWrite(sql, {DID}, "succeed delete the alarms of one device from db, did=" + DID);
}

// Finds the row by info.rid, bound last. create_time is not among the columns set, so a changed
// info.create_time is not stored.
bool QBRQSqlite3DBManager::UpdateOneAlarmInfo(const BRQAlarmLogInfo& info) {
    const QString sql = QString(
                            "UPDATE %1 SET event_type = ?, did = ?, reserve1 = ?, reserve2 = ?, reserve3 = ?, "
                            "reserve4 = ? WHERE rid = ? ")
                            .arg(kAlarmLogTable);
    return ExecWrite(sql,
                     {info.event_type, info.did, info.reserve1, info.reserve2, info.reserve3, info.reserve4, info.rid},
                     QString("succeed update one alarm in db, rid=%1 did=%2").arg(info.rid).arg(info.did));
}

QList<BRQAlarmLogInfo> QBRQSqlite3DBManager::GetAllAlarmLogInfoForOneDevice(const QString& DID) {
    return QueryAlarms(QString("SELECT * FROM %1 WHERE did=? ").arg(kAlarmLogTable), {DID});
}

QList<BRQAlarmLogInfo> QBRQSqlite3DBManager::GetTheEvenTypeAlarmLogInfoForOneDevice(const QString& DID, int type) {
    return QueryAlarms(QString("SELECT * FROM %1 WHERE  did = ? AND event_type=? ").arg(kAlarmLogTable), {DID, type});
}

// The times are compared as text, which follows time order only when both sides share the layout
// of CURRENT_TIMESTAMP, "YYYY-MM-DD HH:MM:SS" in UTC. On one day "09:05:00" sorts before
// "10:00:00", while an unpadded "9:05:00" would sort after it. An alarm at exactly the given time
// is included.
QList<BRQAlarmLogInfo> QBRQSqlite3DBManager::GetTheAllAlarmLogInfoForOneDeviceByTime(const QString& DID,
                                                                                     const QString& time) {
    return QueryAlarms(QString("SELECT * FROM %1 WHERE did = ? AND  create_time >=? ").arg(kAlarmLogTable),
                       {DID, time});
}

// Both bounds are left out: with an end of 10:00:00 an alarm at 09:59:59 is found and one at
// 10:00:00 is not. The bounds are UTC texts in the stored layout.
QList<BRQAlarmLogInfo> QBRQSqlite3DBManager::GetTheAllAlarmLogInfoForOneDeviceBetweenTime(const QString& DID,
                                                                                          const QString& start,
                                                                                          const QString& end) {
    return QueryAlarms(
        QString("SELECT * FROM %1 WHERE did = ? AND create_time>? AND create_time < ? ").arg(kAlarmLogTable),
        {DID, start, end});
}

QList<BRQAlarmLogInfo> QBRQSqlite3DBManager::GetAllAlarmLogInfo() {
    qCDebug(lcDb) << "QBRQSqlite3DBManager::GetAllAlarmLogInfo()";
    return QueryAlarms(QString("SELECT * FROM %1 ").arg(kAlarmLogTable), {}, true);
}

QList<BRQAlarmLogInfo> QBRQSqlite3DBManager::GetTheEvenTypeAlarmLogInfo(int type) {
    return QueryAlarms(QString("SELECT * FROM %1 WHERE event_type=? ").arg(kAlarmLogTable), {type});
}

// The date must be written "YYYY-MM-DD", the form date() returns; another layout matches nothing.
// In a zone two hours ahead of UTC, an alarm stored at 23:30 is 01:30 local time and is found
// under the next day.
QList<BRQAlarmLogInfo> QBRQSqlite3DBManager::GetTheAllAlarmLogInfoByTimeAndType(const QString& date, int type) {
    // The date is bound and compared whole with the local day of the stored UTC time.
    const QString sql =
        QString("SELECT * FROM %1 WHERE event_type=? AND date(create_time,'localtime') = ? order by create_time")
            .arg(kAlarmLogTable);
    qCDebug(lcDb).noquote() << sql << "type:" << type << "date:" << date;
    // The type comes first because its question mark does.
    return QueryAlarms(sql, {type, date});
}

// The day is a local one, as in the method above, while the rows come in the order of their stored
// UTC times, oldest first.
QList<BRQAlarmLogInfo> QBRQSqlite3DBManager::GetTheAllAlarmLogInfoByTime(const QString& date) {
    return QueryAlarms(
        QString("SELECT * FROM %1 WHERE date(create_time,'localtime') = ? order by create_time").arg(kAlarmLogTable),
        {date});
}

// Unlike the two searches by day, the bounds here are compared with the stored UTC text without
// conversion, so a caller with local times has to convert them first. Rows exactly on a bound are
// left out, and the SQL asks for no order.
QList<BRQAlarmLogInfo> QBRQSqlite3DBManager::GetTheAllAlarmLogInfoBetweenTime(const QString& start,
                                                                              const QString& end) {
    return QueryAlarms(QString("SELECT * FROM %1 WHERE create_time>? AND create_time < ? ").arg(kAlarmLogTable),
                       {start, end});
}
