/*
 * Checks the connection, its queries and its exceptions against a real file with three known rows.
 * A query holds a live SQLite statement from execQuery until it is finalized, and the connection
 * cannot close before that. Many tests therefore end with close, which doubles as a check that no
 * statement was left behind. Failures are caught by Thrown and compared by code and full text,
 * with 1000 marking errors raised by the wrapper and not by SQLite.
 */
#include "cppsqlite3db.h"
#include "cppsqlite3exception.h"
#include "sqlitetool.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <string>

namespace {

// Runs fn, which must throw, and returns what it threw.
template <class Fn>
CppSQLite3Exception Thrown(Fn fn) {
    try {
        fn();
    } catch (const CppSQLite3Exception& e) {
        // Returned by value, so the exception's copy must keep its own message after the caught
        // one is gone.
        return e;
    }
    // ADD_FAILURE marks the test as failed and goes on; the fatal gtest macros cannot be used in a
    // function that returns a value. The made-up exception below then fails the caller's
    // comparisons too.
    ADD_FAILURE() << "nothing was thrown";
    return CppSQLite3Exception(-1, "nothing");
}

// The ids are 1, 2 and 3. Row 3 is NULL in name, n and f, and b is not set in any row, so NULL
// handling can be tested without more data. One execDML call runs the whole list of statements.
class WrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath("test.db").toStdString();
        m_db.open(m_file.c_str());
        m_db.execDML(
            "create table t(id INTEGER primary key, name VARCHAR(20), n INTEGER, f REAL, b BLOB);"
            "insert into t(name, n, f) values('one', 1, 1.5);"
            "insert into t(name, n, f) values('two', 2, 2.5);"
            "insert into t(name, n, f) values(NULL, NULL, NULL);");
    }

    QTemporaryDir m_dir;
    std::string m_file;
    CppSQLite3DB m_db;
};

}  // namespace

// The last entries pin the fallback. 266 is 256 + 10, an extended form of the I/O error code 10:
// the lookup takes the number whole and does not reduce it to its low byte.
TEST(Exception, CodeNames) {
    const struct {
        int code;
        const char* name;
    } cases[] = {{0, "SQLITE_OK"},          {1, "SQLITE_ERROR"},     {2, "SQLITE_INTERNAL"},  {3, "SQLITE_PERM"},
                 {4, "SQLITE_ABORT"},       {5, "SQLITE_BUSY"},      {6, "SQLITE_LOCKED"},    {7, "SQLITE_NOMEM"},
                 {8, "SQLITE_READONLY"},    {9, "SQLITE_INTERRUPT"}, {10, "SQLITE_IOERR"},    {11, "SQLITE_CORRUPT"},
                 {12, "SQLITE_NOTFOUND"},   {13, "SQLITE_FULL"},     {14, "SQLITE_CANTOPEN"}, {15, "SQLITE_PROTOCOL"},
                 {16, "SQLITE_EMPTY"},      {17, "SQLITE_SCHEMA"},   {18, "SQLITE_TOOBIG"},   {19, "SQLITE_CONSTRAINT"},
                 {20, "SQLITE_MISMATCH"},   {21, "SQLITE_MISUSE"},   {22, "SQLITE_NOLFS"},    {23, "SQLITE_AUTH"},
                 {24, "SQLITE_FORMAT"},     {25, "SQLITE_RANGE"},    {100, "SQLITE_ROW"},     {101, "SQLITE_DONE"},
                 {1000, "CPPSQLITE_ERROR"}, {26, "UNKNOWN_ERROR"},   {-1, "UNKNOWN_ERROR"},   {266, "UNKNOWN_ERROR"}};
    for (const auto& c : cases) EXPECT_STREQ(CppSQLite3Exception::errorCodeAsString(c.code), c.name) << c.code;
}

TEST(Exception, MessageFormatAndOwnership) {
    CppSQLite3Exception own(CPPSQLITE_ERROR, "Database not open");
    EXPECT_EQ(own.errorCode(), 1000);
    EXPECT_STREQ(own.errorMessage(), "CPPSQLITE_ERROR[1000]: Database not open");

    // A null text leaves just the prefix with nothing after the colon. The cast selects the
    // overload for character pointers.
    EXPECT_STREQ(CppSQLite3Exception(5, static_cast<const char*>(nullptr)).errorMessage(), "SQLITE_BUSY[5]: ");

    // A text SQLite allocated is taken over and released (the leak checker watches).
    char* allocated = sqlite3_mprintf("no such table: %s", "x");
    CppSQLite3Exception taken(1, allocated, true);
    EXPECT_STREQ(taken.errorMessage(), "SQLITE_ERROR[1]: no such table: x");

    // The source is deleted before its copies are read, so a copy that merely shared the text
    // would read freed memory. The assigned object also had a text of its own to replace.
    auto* original = new CppSQLite3Exception(19, "UNIQUE constraint failed");
    CppSQLite3Exception copy(*original);
    CppSQLite3Exception assigned(0, "x");
    assigned = *original;
    delete original;
    EXPECT_EQ(copy.errorCode(), 19);
    EXPECT_STREQ(copy.errorMessage(), "SQLITE_CONSTRAINT[19]: UNIQUE constraint failed");
    EXPECT_STREQ(assigned.errorMessage(), "SQLITE_CONSTRAINT[19]: UNIQUE constraint failed");
}

TEST(Connection, ClosedConnectionRefusesEverything) {
    CppSQLite3DB db;
    // Being a std::string, it makes EXPECT_EQ compare characters; two character pointers would be
    // compared by address.
    const std::string expected = "CPPSQLITE_ERROR[1000]: Database not open";
    EXPECT_EQ(Thrown([&] { db.execDML("select 1"); }).errorMessage(), expected);
    EXPECT_EQ(Thrown([&] { db.execQuery("select 1"); }).errorMessage(), expected);
    EXPECT_EQ(Thrown([&] { db.execScalar("select 1"); }).errorMessage(), expected);
    EXPECT_EQ(Thrown([&] { db.tableExists("t"); }).errorMessage(), expected);
    EXPECT_EQ(Thrown([&] { db.IsAutoCommitOn(); }).errorMessage(), expected);
    EXPECT_EQ(Thrown([&] { db.compileStatement("select 1"); }).errorMessage(), expected);
    EXPECT_EQ(Thrown([&] { db.getTable("select 1"); }).errorMessage(), expected);
    EXPECT_EQ(Thrown([&] { db.lastRowId(); }).errorMessage(), expected);
    EXPECT_EQ(Thrown([&] { db.execDML("select 1"); }).errorCode(), 1000);
    // Closing a connection that was never opened is allowed, unlike the calls above.
    EXPECT_NO_THROW(db.close());
}

TEST(Connection, OpenInMissingFolderFails) {
    QTemporaryDir dir;
    CppSQLite3DB db;
    // SQLite creates a missing file but not missing folders, so the open fails with code 14.
    const std::string path = dir.filePath("missing/sub/x.db").toStdString();
    CppSQLite3Exception e = Thrown([&] { db.open(path.c_str()); });
    EXPECT_EQ(e.errorCode(), 14);
    // rfind with position 0 tests for a prefix, so the wording after it is left open.
    EXPECT_EQ(std::string(e.errorMessage()).rfind("SQLITE_CANTOPEN[14]: ", 0), 0u) << e.errorMessage();
    // The failed handle is still held and released by close.
    EXPECT_NO_THROW(db.close());
}

// execDML returns the number of rows changed. The second update reaches rows 1 and 2 only, since n
// is NULL in row 3 and in the new row 4.
TEST_F(WrapperTest, ExecDmlReportsChangesAndErrors) {
    EXPECT_EQ(m_db.execDML("insert into t(name) values('four')"), 1);
    EXPECT_EQ(m_db.execDML("update t set n = 9 where name = 'nobody'"), 0);
    EXPECT_EQ(m_db.execDML("update t set n = 9 where n is not null"), 2);
    // The updates in between do not touch the last row id, which is still that of "four".
    EXPECT_EQ(m_db.lastRowId(), 4);

    CppSQLite3Exception e = Thrown([&] { m_db.execDML("create table t(x)"); });
    EXPECT_EQ(e.errorCode(), 1);
    EXPECT_STREQ(e.errorMessage(), "SQLITE_ERROR[1]: table t already exists");

    // What execDML wrote is on disk for another program.
    EXPECT_EQ(SqliteTool(m_file, "select id, name, n from t order by id;"), "1|one|9\n2|two|9\n3||\n4|four|\n");
}

TEST_F(WrapperTest, QueryReadsRowsAndColumns) {
    // Columns are numbered from 0, so twice is column 5 and 6 is the first bad index. As an
    // expression it has no declared type, hence the null pointer below.
    CppSQLite3Query q = m_db.execQuery("select id, name, n, f, b, n * 2 as twice from t order by id");
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.numFields(), 6);
    EXPECT_STREQ(q.fieldName(1), "name");
    EXPECT_STREQ(q.fieldDeclType(1), "VARCHAR(20)");
    EXPECT_EQ(q.fieldDeclType(5), nullptr);
    EXPECT_EQ(q.fieldIndex("twice"), 5);
    EXPECT_STREQ(q.fieldValue("name"), "one");
    EXPECT_EQ(q.fieldDataType(2), SQLITE_INTEGER);
    EXPECT_EQ(q.getIntField("n"), 1);
    EXPECT_EQ(q.getInt64Field(0), 1);
    EXPECT_DOUBLE_EQ(q.getFloatField(3), 1.5);
    EXPECT_TRUE(q.fieldIsNull(4));
    // Starts at -1 to show that the call writes the length, 0 for a NULL blob.
    int length = -1;
    q.getBlobField(4, length);
    EXPECT_EQ(length, 0);

    // Two steps lead from row 1 to row 3, where name, n and f are NULL and the getters give the
    // caller's default.
    q.nextRow();
    q.nextRow();
    EXPECT_EQ(q.fieldValue(1), nullptr);
    EXPECT_TRUE(q.fieldIsNull("name"));
    EXPECT_EQ(q.getIntField(2, -7), -7);
    EXPECT_EQ(q.getInt64Field(2, -8), -8);
    EXPECT_DOUBLE_EQ(q.getFloatField(3, -1.0), -1.0);
    EXPECT_STREQ(q.getStringField(1, "none"), "none");

    const std::string badIndex = "CPPSQLITE_ERROR[1000]: Invalid field index requested";
    EXPECT_EQ(Thrown([&] { q.fieldValue(-1); }).errorMessage(), badIndex);
    EXPECT_EQ(Thrown([&] { q.fieldValue(6); }).errorMessage(), badIndex);
    EXPECT_EQ(Thrown([&] { q.getIntField(6); }).errorMessage(), badIndex);
    EXPECT_EQ(Thrown([&] { q.getBlobField(-1, length); }).errorMessage(), badIndex);
    const std::string badName = "CPPSQLITE_ERROR[1000]: Invalid field name requested";
    // Names are matched with case here, although SQL itself would accept NAME for this column.
    EXPECT_EQ(Thrown([&] { q.fieldValue("NAME"); }).errorMessage(), badName);
    EXPECT_EQ(Thrown([&] { q.fieldIndex(nullptr); }).errorMessage(), badName);

    q.nextRow();
    EXPECT_TRUE(q.eof());
    // SQLite restarts a finished statement when it is stepped again, so the wrapper has to
    // remember the end and not step.
    q.nextRow();  // past the end: stays at the end, does not start over
    EXPECT_TRUE(q.eof());

    q.finalize();
    EXPECT_STREQ(Thrown([&] { q.eof(); }).errorMessage(), "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer");
    // A second finalize is harmless, while eof on the finalized query throws.
    EXPECT_NO_THROW(q.finalize());
}

TEST_F(WrapperTest, EmptyResultAndScalars) {
    CppSQLite3Query q = m_db.execQuery("select id, name from t where id > 100");
    // An empty result is at its end from the start, yet its columns are still known.
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.numFields(), 2);
    // Without this the statement would still be alive and the close at the end of the test would
    // fail.
    q.finalize();

    m_db.execDML("create table empty(x)");
    // count(*) returns a row even for an empty table, so this is a real 0.
    EXPECT_EQ(m_db.execScalar("select count(*) from empty"), 0);
    EXPECT_EQ(m_db.execScalar("select count(*) from t"), 3);
    // Row 3 exists but its n is NULL, which gives the default. A query with no row at all throws
    // instead, as the next call shows.
    EXPECT_EQ(m_db.execScalar("select n from t where id = 3", -5), -5);
    CppSQLite3Exception e = Thrown([&] { m_db.execScalar("select x from empty"); });
    EXPECT_STREQ(e.errorMessage(), "CPPSQLITE_ERROR[1000]: Invalid scalar query");
    // Every scalar query was finalized: the connection closes.
    EXPECT_NO_THROW(m_db.close());
}

TEST_F(WrapperTest, TableExistsComparesExactly) {
    EXPECT_TRUE(m_db.tableExists("t"));
    // SQLite would treat T and t as the same table, but this lookup compares the stored name with
    // case.
    EXPECT_FALSE(m_db.tableExists("T"));
    EXPECT_FALSE(m_db.tableExists("nothing"));
    // The name is a value, not part of the statement.
    EXPECT_FALSE(m_db.tableExists("x' or '1'='1"));
    // The table name holds a quote, doubled by nobody in the lookup below, which works because the
    // name is passed as a value.
    m_db.execDML("create table \"it's\"(x)");
    EXPECT_TRUE(m_db.tableExists("it's"));
}

TEST_F(WrapperTest, CloseFailsWhileAQueryLives) {
    CppSQLite3Query q = m_db.execQuery("select * from t");
    // The refused close leaves the connection as it was, so the query can be finalized and the
    // close tried again.
    CppSQLite3Exception e = Thrown([&] { m_db.close(); });
    EXPECT_STREQ(e.errorMessage(), "CPPSQLITE_ERROR[1000]: Unable to close database");
    // Still open and usable.
    EXPECT_TRUE(m_db.IsAutoCommitOn());
    q.finalize();
    EXPECT_NO_THROW(m_db.close());
    EXPECT_STREQ(Thrown([&] { m_db.IsAutoCommitOn(); }).errorMessage(), "CPPSQLITE_ERROR[1000]: Database not open");
}

// Two holders of one statement would both finalize it, so a copy takes it over and the source
// becomes empty.
TEST_F(WrapperTest, QueryCopyMovesTheStatement) {
    CppSQLite3Query first = m_db.execQuery("select name from t order by id");
    CppSQLite3Query second(first);
    EXPECT_STREQ(Thrown([&] { first.eof(); }).errorMessage(), "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer");
    EXPECT_STREQ(second.fieldValue(0), "one");

    // Assignment finalizes what the target held and takes the other statement.
    CppSQLite3Query third = m_db.execQuery("select count(*) from t");
    third = second;
    // The statement moves with its position: "one" is still the current row and nextRow goes on to
    // "two".
    EXPECT_STREQ(third.fieldValue(0), "one");
    third.nextRow();
    EXPECT_STREQ(third.fieldValue(0), "two");
    EXPECT_THROW(second.numFields(), CppSQLite3Exception);

    // Nothing leaked a statement: after the last holder finalizes, close works.
    third.finalize();
    EXPECT_NO_THROW(m_db.close());
}

TEST_F(WrapperTest, StepErrorDropsTheStatement) {
    // The second row overflows abs() while stepping.
    CppSQLite3Query q =
        m_db.execQuery("select case when id = 2 then abs(-9223372036854775807 - 1) else id end from t order by id");
    // Row 1 takes the harmless branch; only the step to row 2 computes the overflowing value.
    EXPECT_STREQ(q.fieldValue(0), "1");
    CppSQLite3Exception e = Thrown([&] { q.nextRow(); });
    EXPECT_EQ(e.errorCode(), 1);
    EXPECT_STREQ(e.errorMessage(), "SQLITE_ERROR[1]: integer overflow");
    EXPECT_STREQ(Thrown([&] { q.eof(); }).errorMessage(), "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer");
    // The query was not finalized by the test, so the close succeeds only because the failed step
    // already released the statement.
    EXPECT_NO_THROW(m_db.close());
}

TEST_F(WrapperTest, ExecQueryErrorsCarrySqliteText) {
    CppSQLite3Exception compile = Thrown([&] { m_db.execQuery("select * from nowhere"); });
    EXPECT_STREQ(compile.errorMessage(), "SQLITE_ERROR[1]: no such table: nowhere");
    // The table name fails while compiling, but this one compiles and fails while running. It
    // still surfaces in execQuery, which already steps to the first row.
    CppSQLite3Exception step = Thrown([&] { m_db.execQuery("select abs(-9223372036854775807 - 1)"); });
    EXPECT_STREQ(step.errorMessage(), "SQLITE_ERROR[1]: integer overflow");
    EXPECT_THROW(m_db.execQuery(""), CppSQLite3Exception);
    // The failed calls above left no statement behind, or this would throw.
    EXPECT_NO_THROW(m_db.close());
}

TEST_F(WrapperTest, AutoCommitFollowsTransactions) {
    EXPECT_TRUE(m_db.IsAutoCommitOn());
    // An explicit transaction switches SQLite's auto-commit off until it is committed.
    m_db.execDML("begin");
    EXPECT_FALSE(m_db.IsAutoCommitOn());
    m_db.execDML("commit");
    EXPECT_TRUE(m_db.IsAutoCommitOn());
}
