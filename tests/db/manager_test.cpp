/*
 * Exercises the SQLite camera and alarm manager from the outside: a test opens it on a Data folder
 * of its own, calls it, then compares three views of the result. These are the returned values,
 * the captured log and standard output, and what the separate sqlite3 tool reads from the same
 * file. Files are prepared before Open(), because the start is where folders are made, modes
 * narrowed, unusable files moved aside and tables created. LogCapture::Take() hands over the lines
 * gathered so far and starts afresh, so where it is called decides which calls a count covers. The
 * last test, and the one for KeepFileAside, need no manager.
 */
#include "managertestsupport.h"

#include "brqdbtabledef.h"
#include "brqfileaside.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>

namespace {

// Builds a filled record in which a test names only the fields it cares about. The image path is
// set on purpose although the camera table has no column for it, so a test can show that it does
// not come back from a read.
CKCameraInfoObj Camera(const QString& did, const QString& name, const QString& password = "pw",
                       const QString& group = "home") {
    CKCameraInfoObj info;
    info.m_strDID = did;
    info.m_strDeviceName = name;
    info.m_strUserName = "admin";
    info.m_strPassword = password;
    info.m_strDeviceType = "M1";
    info.m_strGroupName = group;
    info.m_strImagePath = "/never/stored.jpg";
    return info;
}

// Gives the permission bits, with set-id and sticky bits, so a stray special bit fails a
// comparison too. A path that cannot be read gives 0, which differs from the modes expected here,
// so a missing file fails the test instead of passing unnoticed. Links are followed.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

}  // namespace

TEST_F(ManagerTest, FirstStartCreatesPrivateFolderFileAndFourTables) {
    const mode_t oldMask = ::umask(0);  // the modes must not depend on the umask
    // Only the open runs under the cleared mask. The mask belongs to the whole process, so it is
    // put back before anything else makes a file.
    std::string out = StdoutOf([&] { Open(); });
    ::umask(oldMask);

    // The header version is fixed when the test is compiled, while the two library values are
    // asked of the library at run time. They may differ when SQLite is linked dynamically, so each
    // is compared with its own source.
    EXPECT_NE(out.find("SQLite Header Version: " SQLITE_VERSION "\n"), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("SQLite Library Version: ") + sqlite3_libversion() + "\n"), std::string::npos);
    EXPECT_NE(out.find("SQLite Library Version Number: " + std::to_string(sqlite3_libversion_number()) + "\n"),
              std::string::npos);

    EXPECT_TRUE(m_manager->CheckDatabaseStatus());
    EXPECT_EQ(ModeOf(m_dataFolder.toStdString()), 0700u);
    EXPECT_EQ(ModeOf(m_file), 0600u);

    // Taken after the status check and before the tool runs, so the counts below cover the whole
    // start. A count of exactly 1 also shows that no table is created twice.
    const QStringList log = LogCapture::Take();
    EXPECT_EQ(LogCapture::Count(log, "Open db succeed!"), 1);
    for (const char* table : {"OBJ_P2P_CAMERA_TABLE", "OBJ_P2P_PICPATH_TABLE", "OBJ_P2P_RECPATH_TABLE", "TB_ALARM_LOG"})
        EXPECT_EQ(LogCapture::Count(log, QString("The table name:%1 is create succeed").arg(table)), 1) << table;

    // Read by a separate program, so the tables must be in the file and not just known to the
    // manager's connection. An AUTOINCREMENT column would show here as well, since SQLite then
    // adds a table named sqlite_sequence.
    EXPECT_EQ(Tool("select name from sqlite_master where type='table' order by name;"),
              "OBJ_P2P_CAMERA_TABLE\nOBJ_P2P_PICPATH_TABLE\nOBJ_P2P_RECPATH_TABLE\nTB_ALARM_LOG\n");
    EXPECT_EQ(Tool("select group_concat(name, ',') from pragma_table_info('OBJ_P2P_CAMERA_TABLE');"),
              "ID,name,did,user,pwd,dev_type,dev_group,reserve1,reserve2\n");
    // Each row reads position, name, type, not-null flag, default and primary key flag. For
    // example, 3|create_time|TIMESTAMP|0|CURRENT_TIMESTAMP|0 is a nullable column that SQLite
    // fills with the current UTC time when an insert leaves it out.
    EXPECT_EQ(Tool("pragma table_info(TB_ALARM_LOG);"),
              "0|rid|INTEGER|0||1\n1|event_type|INTEGER|0||0\n2|did|VARCHAR(32)|0||0\n"
              "3|create_time|TIMESTAMP|0|CURRENT_TIMESTAMP|0\n4|reserve1|NUMERIC|0||0\n5|reserve2|NUMERIC|0||0\n"
              "6|reserve3|VARCHAR(64)|0||0\n7|reserve4|VARCHAR(64)|0||0\n");
    // Pins the statement down to its length in bytes and the tab before reserve1. SQLite keeps the
    // text of a CREATE TABLE in sqlite_master, so even a change of white space would make new
    // files differ from existing ones.
    EXPECT_EQ(std::strlen(QBRQSqlite3DBManager::kAlarmLogCreateSql), 235u);
    EXPECT_NE(std::strstr(QBRQSqlite3DBManager::kAlarmLogCreateSql, "(CURRENT_TIMESTAMP),\t[reserve1]"), nullptr);
}

TEST_F(ManagerTest, LaterStartKeepsExistingTablesAndNarrowsTheFile) {
    // The folder starts wider than 0700, so the mode check at the end shows that an existing
    // folder is narrowed too, not just one made by the start.
    ASSERT_EQ(::mkdir(m_dataFolder.toUtf8().constData(), 0755), 0);
    // A camera table of another shape, and a file others could read.
    Tool("create table OBJ_P2P_CAMERA_TABLE(x TEXT); insert into OBJ_P2P_CAMERA_TABLE values('kept');");
    ASSERT_EQ(::chmod(m_file.c_str(), 0644), 0);

    Open();
    const QStringList log = LogCapture::Take();
    // A table counts as existing by its name alone: this one has a single column x, yet it is
    // neither replaced nor altered, and its row survives. The tables still missing are created
    // beside it.
    EXPECT_EQ(LogCapture::Count(log, "The table name:OBJ_P2P_CAMERA_TABLE is exist"), 1);
    EXPECT_EQ(LogCapture::Count(log, "The table name:TB_ALARM_LOG is create succeed"), 1);
    EXPECT_EQ(Tool("select * from OBJ_P2P_CAMERA_TABLE;"), "kept\n");
    EXPECT_EQ(ModeOf(m_file), 0600u);
    EXPECT_EQ(ModeOf(m_dataFolder.toStdString()), 0700u);

    // Each creation on a complete file reports the table as existing.
    EXPECT_FALSE(m_manager->CreateDBTable(S_BRQ_TABLE_PICPATH, S_BRQ_SQL_CREATE_TABLE_PICPATH));
    EXPECT_FALSE(m_manager->CreateDBTable("", S_BRQ_SQL_CREATE_TABLE_PICPATH));
}

TEST_F(ManagerTest, DataFolderThatCannotBeMade) {
    // Several parents are missing, and making the last folder does not make those above it, so the
    // start fails at its first step.
    QBRQSqlite3DBManager::SetDataFolderOverride(m_dir.filePath("no/such/parent/Data"));
    Open();
    const QStringList log = LogCapture::Take();
    EXPECT_EQ(LogCapture::Count(log, "make dir error ./Data create failed"), 1) << log.join("\n").toStdString();
    // One line for each of the four tables: the start still asks for them, and each request finds
    // no open database. The log is taken before the calls below, which would add lines of their
    // own.
    EXPECT_EQ(LogCapture::Count(log, kNotOpenLine), 4);
    EXPECT_FALSE(m_manager->CheckDatabaseStatus());
    EXPECT_EQ(m_manager->GetOpenProblem(), QBRQSqlite3DBManager::OpenProblem::FolderNotMade);
    EXPECT_FALSE(m_manager->InsertOneCameraInfo(Camera("D1", "a")));
    EXPECT_TRUE(m_manager->SelectAllCameraInfos().isEmpty());
}

TEST_F(ManagerTest, LinkInPlaceOfTheFileIsRefused) {
    // The link points outside the Data folder: neither made nor narrowed there.
    ASSERT_EQ(::mkdir(m_dataFolder.toUtf8().constData(), 0700), 0);
    // Covers both ways a link could do harm. Opening through a dangling link would create the
    // missing target, and opening through a link to an existing file would fill it with tables and
    // narrow its mode.
    for (bool targetExists : {false, true}) {
        SCOPED_TRACE(targetExists);
        const std::string target = m_dir.filePath(targetExists ? "elsewhere.db" : "missing.db").toStdString();
        if (targetExists) {
            // The target is left empty because SQLite accepts an empty file as a new database. The
            // refusal must therefore come from the link itself and not from unreadable content.
            std::FILE* f = std::fopen(target.c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fclose(f);
            ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
        }
        ::unlink(m_file.c_str());
        // symlink() fails when the name is taken, so the link of the previous round is removed
        // first. In the first round there is nothing to remove, and that result is ignored.
        ASSERT_EQ(::symlink(target.c_str(), m_file.c_str()), 0);

        QBRQSqlite3DBManager& m = Open();
        const QStringList log = LogCapture::Take();
        EXPECT_TRUE(LogCapture::Contains(log, "The database file is a symbolic link, not opened:"))
            << log.join("\n").toStdString();
        EXPECT_EQ(LogCapture::Count(log, "Open db succeed!"), 0);
        EXPECT_FALSE(m.CheckDatabaseStatus());
        EXPECT_EQ(m.GetOpenProblem(), QBRQSqlite3DBManager::OpenProblem::SymbolicLink);
        EXPECT_FALSE(m.InsertOneCameraInfo(Camera("D1", "a")));
        // A link is refused as it is, never moved aside.
        EXPECT_TRUE(m.GetKeptAsidePath().isEmpty());
        EXPECT_TRUE(QFileInfo(QString::fromStdString(m_file)).isSymLink());
        // QDir::System is needed because Qt leaves dangling links out of a listing without it, and
        // a link moved aside in the first round would be one.
        EXPECT_TRUE(QDir(m_dataFolder).entryList({"*.broken-*"}, QDir::AllEntries | QDir::System).isEmpty());
        struct stat st {};
        // stat() follows the link's target path, so these checks look at the outside file: still 0
        // bytes and 0644 when it existed, still absent when it did not.
        if (targetExists) {
            ASSERT_EQ(::stat(target.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0644u);
            EXPECT_EQ(st.st_size, 0);
        } else {
            EXPECT_NE(::stat(target.c_str(), &st), 0) << "the target was made";
        }
    }
}

// A file that cannot be opened gives the same empty array as an empty file. Callers therefore
// compare with bytes known not to be empty, or assert the size first.
QByteArray ReadBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file the Data folder holds, by name.
QStringList DataFiles(const QString& folder) {
    // Files alone would leave out dot files, sockets and dangling links. Sorting by name lets a
    // caller compare the result with a fixed list.
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

// A file that is there but cannot be used (damaged, cut short, something else, another program's
// database) is never written to: it is moved aside byte for byte and with the mode the user gave
// it, with its journal files, under a name that carries the date, a new database (for its owner
// only) starts in its place, and the manager says where the old one lies and why.
TEST_F(ManagerTest, AnUnusableFileIsKeptAsideWholeAndANewDatabaseStarts) {
    // A real database of several pages, to be cut or zeroed.
    Open();
    // Enough rows to pass the size check below. A DID such as DID-399- plus 40 letters is 48
    // bytes, so the DIDs alone come to about 19000 bytes, more than four pages of 4096 (16384).
    for (int i = 0; i < 400; ++i) {
        BRQAlarmLogInfo alarm;
        alarm.did = QString("DID-%1-%2").arg(i).arg(QString(40, 'x'));
        alarm.event_type = 1;
        ASSERT_TRUE(m_manager->InsertOneAlarmInfo(alarm));
    }
    // The manager is destroyed before the file is copied, so the bytes are those of a database no
    // manager holds open.
    m_manager.reset();
    const QByteArray whole = ReadBytes(m_file);
    // Makes sure the cut and zeroed cases really damage something: they keep two pages and one
    // page, so a shorter database could come through them unchanged.
    ASSERT_GT(whole.size(), 4 * 4096);
    // Another program's database: valid, with tables, none of them ours.
    const std::string other = m_dir.filePath("other.db").toStdString();
    SqliteTool(other,
               "create table songs(title text); insert into songs values('kept'); create index t on songs(title);");
    const QByteArray foreign = ReadBytes(other);
    ASSERT_FALSE(foreign.isEmpty());

    using Problem = QBRQSqlite3DBManager::OpenProblem;
    // Each case reaches a different verdict. The text lacks the header SQLite looks for. The cut
    // and zeroed files keep a valid first page, so the damage shows only beyond the header. The
    // foreign file is sound, and only its table names tell that it is not ours.
    const struct {
        const char* name;
        QByteArray bytes;
        Problem problem;
        const char* companion;  // a file SQLite keeps beside it (one it leaves alone here), or null
    } cases[] = {
        {"text", QByteArray("not a database, only some words\n").repeated(200), Problem::NotADatabase, "-shm"},
        {"cut", whole.left(2 * 4096), Problem::Damaged, nullptr},
        {"zeroed", whole.left(4096) + QByteArray(whole.size() - 4096, '\0'), Problem::Damaged, nullptr},
        {"foreign", foreign, Problem::Foreign, nullptr},
    };
    const QString file = QString::fromStdString(m_file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round leaves its new database and the files it kept aside, which would
        // upset the count of files at the end of this round.
        for (const QString& name : DataFiles(m_dataFolder)) QFile::remove(m_dataFolder + "/" + name);
        {
            // The inner block matters: leaving it closes the file and writes out its buffer.
            // Without it Open() could meet a file that is still short or empty.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        // Wider than the 0600 of a new database, so the checks below can tell the mode of the old
        // file from that of the new one.
        ASSERT_EQ(::chmod(m_file.c_str(), 0644), 0);
        const QByteArray journal("journal bytes of the old file");
        if (c.companion) {
            QFile f(file + c.companion);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(journal);
            // A third mode, different from both 0644 and 0600, shows that the companion keeps its
            // own mode and does not take that of the main file.
            ASSERT_EQ(::chmod((m_file + c.companion).c_str(), 0640), 0);
        }
        QBRQSqlite3DBManager& m = Open();
        EXPECT_TRUE(m.CheckDatabaseStatus());
        // Two separate answers: this one is about the database now in use, which opened well, and
        // the next one says why the earlier file was moved away.
        EXPECT_EQ(m.GetOpenProblem(), Problem::None);
        EXPECT_EQ(m.GetKeptAsideProblem(), c.problem);
        const QString aside = m.GetKeptAsidePath();
        // The path is absolute, and the 20 is the start of the year in the date, so this check
        // holds for the years 2000 to 2099.
        EXPECT_TRUE(aside.startsWith(QFileInfo(file).absoluteFilePath() + ".broken-20")) << aside.toStdString();
        EXPECT_EQ(ReadBytes(aside.toStdString()), c.bytes) << "the old file was changed";
        EXPECT_EQ(ModeOf(aside.toStdString()), 0644u) << "the old file's mode was changed";
        EXPECT_EQ(ModeOf(m_file), 0600u);
        if (c.companion) {
            // The companion's ending goes after the whole dated name, as in name.broken-date-shm,
            // so the moved files still belong together under SQLite's naming.
            EXPECT_EQ(ReadBytes((aside + c.companion).toStdString()), journal);
            EXPECT_EQ(ModeOf((aside + c.companion).toStdString()), 0640u);
            // A journal left behind would lie beside the new database under the name SQLite looks
            // for, and be taken as belonging to it.
            EXPECT_FALSE(QFileInfo::exists(file + c.companion)) << "a journal of the old file stayed";
        }
        // The new database is ours and takes cameras.
        EXPECT_TRUE(m.InsertOneCameraInfo(Camera("D1", "a")));
        EXPECT_EQ(m.SelectAllCameraInfos().size(), 1);
        m_manager.reset();
        EXPECT_EQ(Tool("select name from sqlite_master where type='table' order by name;"),
                  "OBJ_P2P_CAMERA_TABLE\nOBJ_P2P_PICPATH_TABLE\nOBJ_P2P_RECPATH_TABLE\nTB_ALARM_LOG\n");
        EXPECT_EQ(ModeOf(m_file), 0600u);
        // The next start finds its own database and moves nothing.
        const int files = DataFiles(m_dataFolder).size();
        QBRQSqlite3DBManager& again = Open();
        EXPECT_TRUE(again.GetKeptAsidePath().isEmpty());
        EXPECT_EQ(again.SelectAllCameraInfos().size(), 1);
        m_manager.reset();
        EXPECT_EQ(DataFiles(m_dataFolder).size(), files);
    }
}

// A database of ours is never moved, whatever an earlier run left: an empty file (a start that
// ended before its first table), only some of our tables, ours beside a table of the user's.
TEST_F(ManagerTest, ADatabaseOfOursIsNeverMoved) {
    ASSERT_EQ(::mkdir(m_dataFolder.toUtf8().constData(), 0700), 0);
    // From no tables at all to a mixed file. The last case shows that one table name of ours is
    // enough, even with other columns and a stranger beside it, whereas a file with only strange
    // tables is moved aside.
    const struct {
        const char* name;
        const char* sql;  // run by the sqlite3 tool on the file, null: an empty file
    } cases[] = {
        {"empty file", nullptr},
        {"camera table only",
         "create table OBJ_P2P_CAMERA_TABLE(ID INTEGER primary key, name VARCHAR(64), did "
         "VARCHAR(64), user VARCHAR(32), pwd VARCHAR(32), dev_type VARCHAR(32), dev_group "
         "VARCHAR(64), reserve1 VARCHAR(10), reserve2 VARCHAR(320));"},
        {"alarm log only", QBRQSqlite3DBManager::kAlarmLogCreateSql},
        {"ours and the user's", "create table OBJ_P2P_CAMERA_TABLE(x TEXT); create table notes(t TEXT);"},
    };
    const QString file = QString::fromStdString(m_file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        {
            // Opening for writing creates a file of zero bytes, which SQLite takes as a database
            // without tables. The first case stops there, and the others let the tool fill it.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        if (c.sql) Tool(c.sql);
        QBRQSqlite3DBManager& m = Open();
        EXPECT_TRUE(m.CheckDatabaseStatus());
        EXPECT_EQ(m.GetOpenProblem(), QBRQSqlite3DBManager::OpenProblem::None);
        EXPECT_TRUE(m.GetKeptAsidePath().isEmpty());
        EXPECT_EQ(m.GetKeptAsideProblem(), QBRQSqlite3DBManager::OpenProblem::None);
        m_manager.reset();
        // The whole listing is compared, so a file kept aside under an unexpected name, or a
        // journal left after closing, fails here too.
        EXPECT_EQ(DataFiles(m_dataFolder), QStringList{"db_vantrel.db"});
    }
    // Looks at the file of the last case, which the loop leaves in place: the missing tables were
    // added and the user's stayed. It comes last because SQLite sorts capitals before small
    // letters.
    EXPECT_EQ(Tool("select name from sqlite_master where type='table' order by name;"),
              "OBJ_P2P_CAMERA_TABLE\nOBJ_P2P_PICPATH_TABLE\nOBJ_P2P_RECPATH_TABLE\nTB_ALARM_LOG\nnotes\n");
}

// Names already taken by files kept aside earlier are never written over: the file goes to the
// next free name.
TEST_F(ManagerTest, AKeptAsideNameThatIsTakenIsNotWrittenOver) {
    ASSERT_EQ(::mkdir(m_dataFolder.toUtf8().constData(), 0700), 0);
    const QString file = QString::fromStdString(m_file);
    // Every name the next seconds could give, each with bytes of its own.
    const QDateTime now = QDateTime::currentDateTime();
    QMap<QString, QByteArray> taken;
    // Takes 32 names, from one second before now to thirty after. The start picks its name from
    // the clock, so whichever of these seconds it falls in, the plain dated name is occupied.
    for (int s = -1; s <= 30; ++s) {
        const QString name = file + ".broken-" + now.addSecs(s).toString("yyyyMMdd-hhmmss");
        // The content includes the file's own name, so bytes that ended up under another name
        // would show in the last loop.
        taken[name] = "earlier file " + name.toUtf8();
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(taken[name]);
    }
    const QByteArray bytes = QByteArray("no database here\n").repeated(300);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QBRQSqlite3DBManager& m = Open();
    EXPECT_TRUE(m.CheckDatabaseStatus());
    const QString aside = m.GetKeptAsidePath();
    EXPECT_FALSE(taken.contains(aside)) << aside.toStdString();
    // The plain name counts as the first, so numbering starts at 2: after .broken-date comes
    // .broken-date-2.
    EXPECT_TRUE(aside.endsWith("-2")) << aside.toStdString();
    EXPECT_EQ(ReadBytes(aside.toStdString()), bytes);
    for (auto it = taken.cbegin(); it != taken.cend(); ++it)
        EXPECT_EQ(ReadBytes(it.key().toStdString()), it.value()) << it.key().toStdString();
}

// The shared rule, on its own: the date in the name, the next free number, the companions along,
// and nothing moved when the file is not there.
TEST(KeepFileAside, DatedNameNextFreeNumberAndCompanions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("data.db");
    // A fixed time makes the names predictable. The single-digit month, hour, minute and second
    // show the zero padding: 20260514-090807.
    const QDateTime when(QDate(2026, 5, 14), QTime(9, 8, 7));
    // True only if every byte was accepted. The file closes when the lambda returns, so the
    // content is complete before KeepFileAside looks at it.
    auto write = [](const QString& name, const QByteArray& bytes) {
        QFile f(name);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(path, "first"));
    EXPECT_EQ(brq::KeepFileAside(path, {}, when), path + ".broken-20260514-090807");
    ASSERT_TRUE(write(path, "second"));
    ASSERT_TRUE(write(path + "-journal", "its journal"));
    // A dangling link takes a name too.
    ASSERT_EQ(::symlink("/nonexistent/target", (path + ".broken-20260514-090807-2-journal").toUtf8().constData()), 0);
    // The plain name is held by the first file. With -2 the main name is free, but the link sits
    // where the journal would go, so the whole number is passed over and both files go to -3. A
    // check that follows links would have taken that name for free.
    EXPECT_EQ(brq::KeepFileAside(path, {"-journal", "-wal"}, when), path + ".broken-20260514-090807-3");
    EXPECT_EQ(ReadBytes((path + ".broken-20260514-090807").toStdString()), QByteArray("first"));
    EXPECT_EQ(ReadBytes((path + ".broken-20260514-090807-3").toStdString()), QByteArray("second"));
    EXPECT_EQ(ReadBytes((path + ".broken-20260514-090807-3-journal").toStdString()), QByteArray("its journal"));
    // A companion that is listed but not present is passed over: no empty file is made for it, and
    // the move still succeeds.
    EXPECT_FALSE(QFileInfo::exists(path + ".broken-20260514-090807-3-wal"));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(brq::KeepFileAside(path, {}, when).isEmpty()) << "nothing to move";
}

TEST_F(ManagerTest, ClosedDatabaseGivesFailureValues) {
    QBRQSqlite3DBManager& m = Open();
    ASSERT_TRUE(m.InsertOneCameraInfo(Camera("D1", "a")));
    m.CloseDB();
    EXPECT_FALSE(m.CheckDatabaseStatus());
    m.CloseDB();  // a second close finds nothing to close
    // Empties the log after the two closes, so the count below covers only the calls in the table.
    LogCapture::Take();

    BRQAlarmLogInfo alarm;
    alarm.did = "D1";
    // The calls run while this array is being filled, not in the loop. Each entry turns the
    // method's own failure value (false, 0, an empty list or an empty record) into true. The
    // arguments are filled in, so a failure comes from the closed database and not from a refused
    // empty value.
    const struct {
        const char* name;
        bool failed;
    } cases[] = {
        {"InsertOneCameraInfo", !m.InsertOneCameraInfo(Camera("D2", "b"))},
        {"DeleteCameraInfo", !m.DeleteCameraInfo(Camera("D1", "a"))},
        {"UpdateCameraInfo", !m.UpdateCameraInfo(Camera("D1", "a"))},
        {"SelectCameraInfo", m.SelectCameraInfo("D1").m_strDID.isEmpty()},
        {"GetCameraInfoCountByID", m.GetCameraInfoCountByID("D1") == 0},
        {"SelectAllCameraInfos", m.SelectAllCameraInfos().isEmpty()},
        {"SelectOneGroupCameraInfos", m.SelectOneGroupCameraInfos("home").isEmpty()},
        {"UpdateCameraInfoForDeviceName", !m.UpdateCameraInfoForDeviceName("n", "D1")},
        {"UpdateCameraInfoForImagePath", !m.UpdateCameraInfoForImagePath("p", "D1")},
        {"UpdateCameraInfoForUserNameAndPassword", !m.UpdateCameraInfoForUserNameAndPassword("u", "p", "D1")},
        {"UpdateCameraInfoInDB", !m.UpdateCameraInfoInDB("u", "p", "n", "D1")},
        {"CreateDBTable", !m.CreateDBTable("X", "create table X(a)")},
        {"DeleteDBTable", !m.DeleteDBTable(S_BRQ_TABLE_CAMERA)},
        {"ResetDBTable", !m.ResetDBTable()},
        {"InsertOneAlarmInfo", !m.InsertOneAlarmInfo(alarm)},
        {"DeleteAllTheMatchAlarmInfo", !m.DeleteAllTheMatchAlarmInfo(alarm)},
        {"DeleteOneAlarmInfo", !m.DeleteOneAlarmInfo(1)},
        {"DeleteOneDeviceAllAlarmInfo", !m.DeleteOneDeviceAllAlarmInfo("D1")},
        {"UpdateOneAlarmInfo", !m.UpdateOneAlarmInfo(alarm)},
        {"GetAllAlarmLogInfoForOneDevice", m.GetAllAlarmLogInfoForOneDevice("D1").isEmpty()},
        {"GetTheEvenTypeAlarmLogInfoForOneDevice", m.GetTheEvenTypeAlarmLogInfoForOneDevice("D1", 1).isEmpty()},
        {"GetTheAllAlarmLogInfoForOneDeviceByTime", m.GetTheAllAlarmLogInfoForOneDeviceByTime("D1", "2000").isEmpty()},
        {"GetTheAllAlarmLogInfoForOneDeviceBetweenTime",
         m.GetTheAllAlarmLogInfoForOneDeviceBetweenTime("D1", "2000", "3000").isEmpty()},
        {"GetAllAlarmLogInfo", m.GetAllAlarmLogInfo().isEmpty()},
        {"GetTheEvenTypeAlarmLogInfo", m.GetTheEvenTypeAlarmLogInfo(1).isEmpty()},
        {"GetTheAllAlarmLogInfoByTimeAndType", m.GetTheAllAlarmLogInfoByTimeAndType("2015-03-07", 1).isEmpty()},
        {"GetTheAllAlarmLogInfoByTime", m.GetTheAllAlarmLogInfoByTime("2015-03-07").isEmpty()},
        {"GetTheAllAlarmLogInfoBetweenTime", m.GetTheAllAlarmLogInfoBetweenTime("2000", "3000").isEmpty()},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.failed) << c.name;
    // Expects one line from each call, so the sum ties the log to the table: a method that reports
    // twice, or fails silently, breaks it. A new entry must hold exactly one call.
    EXPECT_EQ(LogCapture::Count(LogCapture::Take(), kNotOpenLine), int(sizeof cases / sizeof cases[0]));
    // The row written before the close is still there.
    EXPECT_EQ(Tool("select did from OBJ_P2P_CAMERA_TABLE;"), "D1\n");
}

TEST_F(ManagerTest, DuplicateDidIsCountedAndLastRowWins) {
    QBRQSqlite3DBManager& m = Open();
    EXPECT_EQ(m.GetCameraInfoCountByID("VTL-000001-ABCDE"), 0);
    ASSERT_TRUE(m.InsertOneCameraInfo(Camera("VTL-000001-ABCDE", "first")));
    ASSERT_TRUE(m.InsertOneCameraInfo(Camera("VTL-000001-ABCDE", "second")));
    // The table accepts the same DID twice, so an insert is no update. A caller who wants one row
    // per DID has to ask for the count first.
    EXPECT_EQ(m.GetCameraInfoCountByID("VTL-000001-ABCDE"), 2);
    const CKCameraInfoObj read = m.SelectCameraInfo("VTL-000001-ABCDE");
    EXPECT_EQ(read.m_strDeviceName, "second");
    EXPECT_EQ(read.m_strUserName, "admin");
    EXPECT_EQ(read.m_strPassword, "pw");
    EXPECT_EQ(read.m_strDeviceType, "M1");
    EXPECT_EQ(read.m_strGroupName, "home");
    EXPECT_TRUE(read.m_strImagePath.isEmpty());
    // quote() prints NULL for a missing value and '' for an empty text, which plain output would
    // not tell apart. The insert leaves the reserve columns unset.
    EXPECT_EQ(Tool("select ID, name, quote(reserve1), quote(reserve2) from OBJ_P2P_CAMERA_TABLE;"),
              "1|first|NULL|NULL\n2|second|NULL|NULL\n");
}

TEST_F(ManagerTest, QuotesAndPercentSignsAreStoredAsTyped) {
    QBRQSqlite3DBManager& m = Open();
    // Holds the two things that upset statements put together from text: a quote, which ends an
    // SQL string, and %1, which a later QString::arg() would replace with the next value.
    const QString did = "VTL-'1%1";
    // The tail would turn a condition into one that is true for every row if the value were read
    // as SQL. It has to come back as plain text.
    const QString name = "Bob's cam %1 %9 100%' OR '1'='1";
    ASSERT_TRUE(m.InsertOneCameraInfo(Camera(did, name, "p'%2", "g'%3")));
    EXPECT_EQ(m.GetCameraInfoCountByID(did), 1);
    // This is the part of the DID before its quote. A count of 0 shows that the whole value is
    // compared, not a prefix.
    EXPECT_EQ(m.GetCameraInfoCountByID("VTL-"), 0);
    CKCameraInfoObj read = m.SelectCameraInfo(did);
    EXPECT_EQ(read.m_strDID, did);
    EXPECT_EQ(read.m_strDeviceName, name);
    EXPECT_EQ(read.m_strPassword, "p'%2");
    EXPECT_EQ(m.SelectOneGroupCameraInfos("g'%3").size(), 1);
    EXPECT_EQ(Tool("select name, did, pwd, dev_group from OBJ_P2P_CAMERA_TABLE;"),
              "Bob's cam %1 %9 100%' OR '1'='1|VTL-'1%1|p'%2|g'%3\n");

    ASSERT_TRUE(m.UpdateCameraInfoForDeviceName("it's %1", did));
    // The arguments are user name, password, device name and DID, in that order, while the query
    // below prints the name first.
    ASSERT_TRUE(m.UpdateCameraInfoInDB("u'%1", "p'%1", "n'%9", did));
    EXPECT_EQ(Tool("select name, user, pwd from OBJ_P2P_CAMERA_TABLE;"), "n'%9|u'%1|p'%1\n");
    ASSERT_TRUE(m.DeleteCameraInfoByDID(did));
    EXPECT_EQ(Tool("select count(*) from OBJ_P2P_CAMERA_TABLE;"), "0\n");
}

TEST_F(ManagerTest, UpdateStoresValuesWholeAndMatchesTheWholeDid) {
    QBRQSqlite3DBManager& m = Open();
    const QString did = "VTL-123456-ABCDEFGHIJKL";  // 23 bytes; another DID is its first 20
    // Gives VTL-123456-ABCDEFGHI. Comparing only the first 20 bytes would make the two cameras
    // one, and the update below would then change both rows.
    const QString otherDid = did.left(20);
    const QString name50 = QString(50, QChar('n'));
    ASSERT_TRUE(m.InsertOneCameraInfo(Camera(did, name50)));
    ASSERT_TRUE(m.InsertOneCameraInfo(Camera(otherDid, "other")));
    EXPECT_EQ(Tool("select length(name) from OBJ_P2P_CAMERA_TABLE where did = '" + did.toStdString() + "';"), "50\n");

    CKCameraInfoObj update = Camera(did, name50);
    update.m_strUserName = QString(35, QChar('u'));
    update.m_strPassword = QString(25, QChar('p'));
    update.m_strDeviceType = "TYPE-0123456789";
    // 38 letters and two accented ones make 40 characters but 42 bytes in UTF-8. SQLite's length()
    // counts characters in text, so the query casts to BLOB to count bytes and would notice a
    // letter cut in half.
    update.m_strGroupName = QString(38, QChar('g')) + QString::fromUtf8("\xC3\xA9\xC3\xA9");  // 42 bytes
    ASSERT_TRUE(m.UpdateCameraInfo(update));

    // Stored whole, as at insert: nothing is cut (a cut password would lock the user out).
    EXPECT_EQ(Tool("select length(CAST(name AS BLOB)), length(CAST(user AS BLOB)), length(CAST(pwd AS BLOB)), "
                   "dev_type, length(CAST(dev_group AS BLOB)) from OBJ_P2P_CAMERA_TABLE order by ID;"),
              "50|35|25|TYPE-0123456789|42\n5|5|2|M1|4\n");
    EXPECT_EQ(m.SelectCameraInfo(did).m_strPassword, QString(25, QChar('p')));
    EXPECT_EQ(m.SelectCameraInfo(did).m_strGroupName, update.m_strGroupName);
    // The neighbour with the shorter DID keeps its name, as its row 5|5|2|M1|4 above already shows
    // for the lengths.
    EXPECT_EQ(m.SelectCameraInfo(otherDid).m_strDeviceName, "other");

    // A DID that is not stored changes nothing and still succeeds.
    EXPECT_TRUE(m.UpdateCameraInfo(Camera("VTL-UNKNOWN", "x")));
    EXPECT_EQ(Tool("select count(*) from OBJ_P2P_CAMERA_TABLE where name = 'x';"), "0\n");
}

TEST_F(ManagerTest, RefusalsAndUnmatchedRows) {
    QBRQSqlite3DBManager& m = Open();
    ASSERT_TRUE(m.InsertOneCameraInfo(Camera("D1", "a")));
    LogCapture::Take();
    // Every call here has an empty DID, group or required value. Each must give its failure value
    // without printing, because the select methods otherwise print the rows they read.
    std::string out = StdoutOf([&] {
        EXPECT_FALSE(m.DeleteCameraInfoByDID(""));
        EXPECT_FALSE(m.DeleteCameraInfo(CKCameraInfoObj()));
        EXPECT_TRUE(m.SelectCameraInfo("").m_strDID.isEmpty());
        EXPECT_EQ(m.GetCameraInfoCountByID(""), 0);
        EXPECT_TRUE(m.SelectOneGroupCameraInfos("").isEmpty());
        EXPECT_FALSE(m.UpdateCameraInfoForPasswordName("", "D1"));
        EXPECT_FALSE(m.UpdateCameraInfoForDeviceName("n", ""));
        EXPECT_FALSE(m.UpdateCameraInfoForGroupName("", "D1"));
        EXPECT_FALSE(m.UpdateCameraInfoForUserName("", "D1"));
        EXPECT_FALSE(m.UpdateCameraInfoForDeviceType("", "D1"));
        EXPECT_FALSE(m.UpdateCameraInfoForImagePath("", "D1"));
        EXPECT_FALSE(m.UpdateCameraInfoForUserNameAndPassword("", "p", "D1"));
        EXPECT_FALSE(m.UpdateCameraInfoInDB("u", "p", "n", ""));
    });
    EXPECT_EQ(out, "");
    // Refused before any database work: nothing but the records' own destructor lines.
    QStringList log = LogCapture::Take();
    log.removeAll(QString::fromUtf8("析构函数调用：--~CKCameraInfoObj()"));
    EXPECT_TRUE(log.isEmpty()) << log.join("\n").toStdString();

    // A DID that matches no row still counts as success: the result tells that the statement ran,
    // not that a row was removed.
    EXPECT_TRUE(m.DeleteCameraInfoByDID("D9"));
    // An empty password is accepted together with a user name and stored as an empty text, not
    // NULL. The method that sets the password alone refuses it, as shown above.
    EXPECT_TRUE(m.UpdateCameraInfoForUserNameAndPassword("root", "", "D1"));
    EXPECT_EQ(Tool("select user, quote(pwd) from OBJ_P2P_CAMERA_TABLE;"), "root|''\n");

    // The image path has no column: nothing in the row changes.
    const std::string before = Tool("select * from OBJ_P2P_CAMERA_TABLE;");
    // Success here means no more than that the call was accepted; the path is not kept, so a
    // caller cannot read it back later.
    EXPECT_TRUE(m.UpdateCameraInfoForImagePath("/tmp/x.jpg", "D1"));
    EXPECT_EQ(Tool("select * from OBJ_P2P_CAMERA_TABLE;"), before);

    ASSERT_TRUE(m.UpdateCameraInfoForGroupName("office", "D1"));
    ASSERT_TRUE(m.UpdateCameraInfoForUserName("guest", "D1"));
    ASSERT_TRUE(m.UpdateCameraInfoForDeviceType("X3", "D1"));
    ASSERT_TRUE(m.UpdateCameraInfoForPasswordName("new", "D1"));
    EXPECT_EQ(Tool("select name, did, user, pwd, dev_type, dev_group from OBJ_P2P_CAMERA_TABLE;"),
              "a|D1|guest|new|X3|office\n");
    // The name given differs from the stored one, yet the row goes: the DID alone picks what is
    // deleted.
    ASSERT_TRUE(m.DeleteCameraInfo(Camera("D1", "")));
    EXPECT_EQ(Tool("select count(*) from OBJ_P2P_CAMERA_TABLE;"), "0\n");
}

TEST_F(ManagerTest, ListsAndGroups) {
    QBRQSqlite3DBManager& m = Open();
    std::string out = StdoutOf([&] { EXPECT_TRUE(m.SelectAllCameraInfos().isEmpty()); });
    EXPECT_EQ(out, "");
    ASSERT_TRUE(m.InsertOneCameraInfo(Camera("D1", "a", "x", "home")));
    ASSERT_TRUE(m.InsertOneCameraInfo(Camera("D2", "b", "y", "office")));
    ASSERT_TRUE(m.InsertOneCameraInfo(Camera("D3", "c", "z", "home")));
    // A row written by another program with NULL columns.
    Tool("insert into OBJ_P2P_CAMERA_TABLE(did) values('D4');");

    QList<CKCameraInfoObj> all;
    // Reading prints each row as column number and value, which is the output checked below.
    out = StdoutOf([&] { all = m.SelectAllCameraInfos(); });
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[1].m_strDID, "D2");
    EXPECT_EQ(all[1].m_strDeviceName, "b");
    // NULL columns become empty strings in the record, so a row made by another program reads like
    // one with empty fields.
    EXPECT_TRUE(all[3].m_strDeviceName.isEmpty());
    EXPECT_TRUE(all[3].m_strPassword.isEmpty());
    // The numbers follow the table's columns, from 0 for ID to 8 for reserve2. Number 4 is the
    // password and is printed as asterisks.
    EXPECT_NE(out.find("0=2 1=b 2=D2 3=admin 4=****** 5=M1 6=office 7=NULL 8=NULL \n"), std::string::npos) << out;
    // A password that is NULL prints as NULL and not as asterisks, so the mask stands only for a
    // stored value.
    EXPECT_NE(out.find("0=4 1=NULL 2=D4 3=NULL 4=NULL"), std::string::npos) << out;

    const QList<CKCameraInfoObj> home = m.SelectOneGroupCameraInfos("home");
    ASSERT_EQ(home.size(), 2);
    EXPECT_EQ(home[0].m_strDID, "D1");
    EXPECT_EQ(home[1].m_strDID, "D3");
    EXPECT_TRUE(LogCapture::Contains(LogCapture::Take(), "get one camera from db:"));
}

TEST_F(ManagerTest, PasswordsNeverReachTheOutputs) {
    const QString secret = "Sup3r-s3cret";
    // The open is inside the capture too, so whatever the start prints is searched along with the
    // output of the calls.
    std::string out = StdoutOf([&] {
        QBRQSqlite3DBManager& m = Open();
        m.InsertOneCameraInfo(Camera("D1", "a", secret));
        m.UpdateCameraInfo(Camera("D1", "a", secret));
        m.UpdateCameraInfoForPasswordName(secret, "D1");
        m.UpdateCameraInfoForUserNameAndPassword("admin", secret, "D1");
        m.UpdateCameraInfoInDB("admin", secret, "a", "D1");
        m.SelectAllCameraInfos();
        m.SelectOneGroupCameraInfos("home");
        m.SelectCameraInfo("D1");
        m.GetCameraInfoCountByID("D1");
    });
    const QStringList log = LogCapture::Take();
    EXPECT_EQ(out.find(secret.toStdString()), std::string::npos) << out;
    // Guards the check above, which would also pass if nothing had been printed. The masked field
    // proves that rows with a password did go through the output, and the log has a check of the
    // same kind.
    EXPECT_NE(out.find("4=******"), std::string::npos);
    EXPECT_FALSE(LogCapture::Contains(log, secret)) << log.join("\n").toStdString();
    EXPECT_TRUE(LogCapture::Contains(log, "password= ******"));
    // The login needs it, so the file keeps it (readable by its owner only).
    EXPECT_EQ(Tool("select pwd from OBJ_P2P_CAMERA_TABLE;"), secret.toStdString() + "\n");
}

TEST_F(ManagerTest, TableAdministration) {
    QBRQSqlite3DBManager& m = Open();
    // After both resets the standard tables are there again: the delete of the RECPATH table below
    // succeeds, and the other three are in the final list.
    EXPECT_TRUE(m.ResetDBTable());
    EXPECT_TRUE(m.ResetDBTable("anything"));
    EXPECT_FALSE(m.DeleteDBTable("NO_SUCH_TABLE"));
    EXPECT_EQ(LogCapture::Count(LogCapture::Take(), "The table name:NO_SUCH_TABLE is not exist"), 1);
    EXPECT_FALSE(m.DeleteDBTable(""));
    // The name contains a double quote, which SQL writes doubled inside a quoted identifier. The
    // delete gets the bare name, so the manager has to do that doubling itself.
    EXPECT_TRUE(m.CreateDBTable("extra\"t", "create table \"extra\"\"t\"(a)"));
    EXPECT_TRUE(m.DeleteDBTable("extra\"t"));
    EXPECT_TRUE(m.DeleteDBTable(S_BRQ_TABLE_RECPATH));
    EXPECT_EQ(LogCapture::Count(LogCapture::Take(), "The table name:OBJ_P2P_RECPATH_TABLE is delete succeed"), 1);
    EXPECT_EQ(Tool("select name from sqlite_master where type='table' order by name;"),
              "OBJ_P2P_CAMERA_TABLE\nOBJ_P2P_PICPATH_TABLE\nTB_ALARM_LOG\n");

    std::string out = StdoutOf([&] { EXPECT_FALSE(m.CreateDBTable("bad", "create tabel bad(")); });
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the output. The rest is left open because SQLite's wording may vary between
    // versions.
    EXPECT_EQ(out.rfind("exception: 1:SQLITE_ERROR[1]: ", 0), 0u) << out;
    // Setting a path does not close or move the database already open.
    m.SetDBFilePath("/elsewhere");
    EXPECT_TRUE(m.CheckDatabaseStatus());
}

TEST(WindowPath, SlashRunsBecomeOneBackslash) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"/a/b//c", "\\a\\b\\c"}, {"plain", "plain"}, {"", ""}, {"a///", "a\\"}, {"//", "\\"}};
    for (const auto& c : cases) EXPECT_EQ(GetWindowAbsolutePath(c.in), QString(c.out)) << c.in;
}
