/*
 * Exercises prepared statements, the queries that run on them, result tables and the formatting
 * buffer against a real database file. A statement is compiled once, bound, run and bound again,
 * so much here depends on what a run leaves behind: bindings stay, and the statement is reset
 * after success and after failure. Queries made from a statement only borrow it. Copying a
 * statement or a table moves the content and leaves the source refusing further use. Errors are
 * compared as full text through ThrownMessage.
 */
#include "cppsqlite3buffer.h"
#include "cppsqlite3db.h"
#include "cppsqlite3exception.h"
#include "sqlitetool.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <string>

namespace {

// Returns the message as a string, so it outlives the exception. When nothing is thrown, code
// keeps its old value and the marker text makes the caller's comparison fail.
template <class Fn>
std::string ThrownMessage(Fn fn, int* code = nullptr) {
    try {
        fn();
    } catch (const CppSQLite3Exception& e) {
        if (code) *code = e.errorCode();
        return e.errorMessage();
    }
    return "<nothing thrown>";
}

// m_db is declared last and so destroyed first, before m_dir deletes the folder with the database
// file. The UNIQUE rule on name gives the tests an easy way to make a run fail.
class StatementTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath("statement.db").toStdString();
        m_db.open(m_file.c_str());
        m_db.execDML("create table t(id INTEGER primary key, name TEXT UNIQUE, n INTEGER, f REAL, b BLOB)");
    }

    QTemporaryDir m_dir;
    std::string m_file;
    CppSQLite3DB m_db;
};

}  // namespace

TEST_F(StatementTest, BoundInsertRunsAgainAfterReset) {
    CppSQLite3Statement insert = m_db.compileStatement("insert into t(name, n, f, b) values(?, ?, ?, ?)");
    // Holds a zero byte and 39, the code of the single quote, so the blob survives only if its
    // length is honoured and nothing is escaped. It reads back as 0027FF.
    const unsigned char blob[] = {0, 39, 255};
    // The quote and the percent signs would be changed if the value were pasted into the SQL or
    // passed through a formatter.
    insert.bind(1, "it's %1 %9");
    insert.bind(2, 7);
    insert.bind(3, 2.25);
    insert.bind(4, blob, 3);
    EXPECT_EQ(insert.execDML(), 1);
    // Reset, bindings kept: only the name must change for the UNIQUE rule.
    insert.bind(1, "second");
    EXPECT_EQ(insert.execDML(), 1);

    // A failed run is reset, so the statement can be bound and run again.
    int code = 0;
    // The name is still "second" from the run before, so the same row is inserted again and breaks
    // the UNIQUE rule.
    EXPECT_EQ(ThrownMessage([&] { insert.execDML(); }, &code),
              "SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: t.name");
    EXPECT_EQ(code, 19);
    // SQLite refuses to bind on a statement that was stepped and not reset, so this call also
    // proves the reset after the failure.
    insert.bindNull(1);
    EXPECT_EQ(insert.execDML(), 1);

    // The ids run 1, 2, 3, as the failed insert used none up. quote() makes a NULL visible, which
    // the tool would otherwise print as nothing.
    EXPECT_EQ(SqliteTool(m_file, "select id, quote(name), n, f, hex(b) from t order by id;"),
              "1|'it''s %1 %9'|7|2.25|0027FF\n2|'second'|7|2.25|0027FF\n3|NULL|7|2.25|0027FF\n");
}

// The leading sign belongs to the parameter name. SQLite numbers the parameters in order of first
// appearance: :name 1, @n 2, $f 3, :b 4.
TEST_F(StatementTest, NamedParameters) {
    CppSQLite3Statement insert = m_db.compileStatement("insert into t(name, n, f, b) values(:name, @n, $f, :b)");
    const unsigned char blob[] = {1, 2};
    insert.bind(":name", "x");
    insert.bind("@n", 3);
    insert.bind("$f", 0.5);
    insert.bind(":b", blob, 2);
    EXPECT_EQ(insert.execDML(), 1);
    // Only the name changes; the other three bindings carry over, so the second row is
    // NULL|3|0.5|0102.
    insert.bindNull(":name");
    EXPECT_EQ(insert.bindParameterIndex("$f"), 3);
    EXPECT_EQ(insert.execDML(), 1);

    int code = 0;
    EXPECT_EQ(ThrownMessage([&] { insert.bindParameterIndex(":nope"); }, &code),
              "CPPSQLITE_ERROR[1000]: Parameter ':nope' is not valid for this statement");
    // 1000 is the wrapper's own code, while a bad index passed to bind gives SQLite's 25.
    EXPECT_EQ(code, 1000);
    EXPECT_EQ(SqliteTool(m_file, "select quote(name), n, f, hex(b) from t order by id;"),
              "'x'|3|0.5|0102\nNULL|3|0.5|0102\n");
}

// Two parameters make 1 and 2 the valid indexes, so 0, 3 and -1 are refused. Each bind overload
// has its own wording, which also shows which one was called.
TEST_F(StatementTest, BindingErrorsCarrySqliteCode) {
    CppSQLite3Statement s = m_db.compileStatement("select ? + ?");
    int code = 0;
    EXPECT_EQ(ThrownMessage([&] { s.bind(0, 5); }, &code), "SQLITE_RANGE[25]: Error binding int param");
    EXPECT_EQ(code, 25);
    EXPECT_EQ(ThrownMessage([&] { s.bind(3, "x"); }), "SQLITE_RANGE[25]: Error binding string param");
    EXPECT_EQ(ThrownMessage([&] { s.bind(3, 1.0); }), "SQLITE_RANGE[25]: Error binding double param");
    const unsigned char b = 0;
    EXPECT_EQ(ThrownMessage([&] { s.bind(3, &b, 1); }), "SQLITE_RANGE[25]: Error binding blob param");
    EXPECT_EQ(ThrownMessage([&] { s.bindNull(-1); }), "SQLITE_RANGE[25]: Error binding NULL param");
}

TEST_F(StatementTest, SelectThroughStatement) {
    m_db.execDML("insert into t(name, n) values('a', 1); insert into t(name, n) values('b', 2);");
    CppSQLite3Statement select = m_db.compileStatement("select name from t where n >= ? order by n");
    select.bind(1, 1);
    {
        // The query starts on its first row, so a value can be read before any nextRow.
        CppSQLite3Query q = select.execQuery();
        EXPECT_STREQ(q.fieldValue(0), "a");
        q.nextRow();
        EXPECT_STREQ(q.fieldValue(0), "b");
        q.nextRow();
        EXPECT_TRUE(q.eof());
        q.finalize();  // does not own the statement: nothing happens
        EXPECT_TRUE(q.eof());
    }
    // The statement has been stepped, and SQLite takes a new binding only after a reset.
    select.reset();
    select.bind(1, 2);
    CppSQLite3Query q = select.execQuery();
    EXPECT_STREQ(q.fieldValue(0), "b");

    // execDML of a SELECT that yields a row fails with SQLITE_OK and leaves the statement reset.
    select.reset();
    // Starts at -1 so that the 0 expected below can only come from the exception.
    int code = -1;
    EXPECT_EQ(ThrownMessage([&] { select.execDML(); }, &code), "SQLITE_OK[0]: not an error");
    EXPECT_EQ(code, 0);
    // No reset is called here: the failed execDML already did it, and the binding 2 is still in
    // place, so "b" comes first again.
    CppSQLite3Query again = select.execQuery();
    EXPECT_STREQ(again.fieldValue(0), "b");
}

TEST_F(StatementTest, StepErrorOfBorrowedQueryLeavesStatementUsable) {
    m_db.execDML("insert into t(name, n) values('a', 1); insert into t(name, n) values('b', 2);");
    // The row whose n equals the parameter asks for the absolute value of the smallest 64-bit
    // integer, which does not fit and stops the step. With 2 bound, row one gives 1 and row two
    // fails.
    CppSQLite3Statement s = m_db.compileStatement(
        "select case when n = ? then abs(-9223372036854775807 - 1) else n end from t order by id");
    s.bind(1, 2);
    CppSQLite3Query q = s.execQuery();
    EXPECT_STREQ(q.fieldValue(0), "1");
    EXPECT_EQ(ThrownMessage([&] { q.nextRow(); }), "SQLITE_ERROR[1]: integer overflow");
    // After the error the query has let go of the statement and refuses use, but the statement
    // itself can be bound and run again below.
    EXPECT_EQ(ThrownMessage([&] { q.eof(); }), "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer");

    // No row has n = 5, so the failing branch is not reached and both rows are returned.
    s.bind(1, 5);
    CppSQLite3Query q2 = s.execQuery();
    EXPECT_STREQ(q2.fieldValue(0), "1");
    q2.nextRow();
    EXPECT_STREQ(q2.fieldValue(0), "2");
}

// An emptied statement refuses to run or bind but accepts reset. One that never belonged to a
// database refuses with a different message, "Database not open".
TEST_F(StatementTest, CopyMovesAndEmptyStatementsRefuse) {
    CppSQLite3Statement first = m_db.compileStatement("insert into t(name) values('z')");
    CppSQLite3Statement second(first);
    EXPECT_EQ(ThrownMessage([&] { first.execDML(); }), "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer");
    EXPECT_EQ(second.execDML(), 1);
    CppSQLite3Statement third = m_db.compileStatement("select 1");
    third = second;  // finalizes "select 1"
    EXPECT_EQ(ThrownMessage([&] { second.bind(1, 1); }), "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer");
    EXPECT_NO_THROW(second.reset());

    CppSQLite3Statement none;
    EXPECT_EQ(ThrownMessage([&] { none.execDML(); }), "CPPSQLITE_ERROR[1000]: Database not open");
    EXPECT_EQ(ThrownMessage([&] { none.execQuery(); }), "CPPSQLITE_ERROR[1000]: Database not open");

    // third holds the last live statement. SQLite will not close a connection with unfinished
    // statements, so the close also shows that "select 1" was finalized by the assignment.
    third.finalize();
    EXPECT_NO_THROW(m_db.close());
}

// A table starts on row 0, and setRow picks another. For a NULL field the typed getters return the
// caller's default, while fieldValue returns a null pointer.
TEST_F(StatementTest, ResultTable) {
    m_db.execDML("insert into t(name, n, f) values('a', 1, 0.5); insert into t(name, n) values(NULL, NULL);");
    CppSQLite3Table table = m_db.getTable("select name, n, f from t order by id");
    EXPECT_EQ(table.numRows(), 2);
    EXPECT_EQ(table.numFields(), 3);
    EXPECT_STREQ(table.fieldName(1), "n");
    EXPECT_STREQ(table.fieldValue(0), "a");
    EXPECT_EQ(table.getIntField("n"), 1);
    EXPECT_DOUBLE_EQ(table.getFloatField(2), 0.5);
    table.setRow(1);
    EXPECT_EQ(table.fieldValue(0), nullptr);
    EXPECT_TRUE(table.fieldIsNull("name"));
    EXPECT_EQ(table.getIntField(1, -3), -3);
    EXPECT_DOUBLE_EQ(table.getFloatField("f", -1.5), -1.5);
    EXPECT_STREQ(table.getStringField(0, "none"), "none");

    // Two rows allow only 0 and 1, and three columns only 0 to 2.
    EXPECT_EQ(ThrownMessage([&] { table.setRow(2); }), "CPPSQLITE_ERROR[1000]: Invalid row index requested");
    EXPECT_EQ(ThrownMessage([&] { table.setRow(-1); }), "CPPSQLITE_ERROR[1000]: Invalid row index requested");
    EXPECT_EQ(ThrownMessage([&] { table.fieldValue(3); }), "CPPSQLITE_ERROR[1000]: Invalid field index requested");
    EXPECT_EQ(ThrownMessage([&] { table.fieldName(-1); }), "CPPSQLITE_ERROR[1000]: Invalid field index requested");
    // Column names are compared with case: "n" was found above, "N" is not.
    EXPECT_EQ(ThrownMessage([&] { table.fieldValue("N"); }), "CPPSQLITE_ERROR[1000]: Invalid field name requested");

    CppSQLite3Table moved(table);
    EXPECT_EQ(moved.numRows(), 2);
    EXPECT_EQ(ThrownMessage([&] { table.numRows(); }), "CPPSQLITE_ERROR[1000]: Null Results pointer");
    // Moves the content back, so the emptied table is usable again and moved now refuses.
    table = moved;
    EXPECT_EQ(table.numFields(), 3);
    EXPECT_THROW(moved.numFields(), CppSQLite3Exception);

    CppSQLite3Table empty = m_db.getTable("select name from t where id > 10");
    EXPECT_EQ(empty.numRows(), 0);
    // With no rows even row 0 is out of range.
    EXPECT_EQ(ThrownMessage([&] { empty.setRow(0); }), "CPPSQLITE_ERROR[1000]: Invalid row index requested");
    EXPECT_THROW(empty.fieldValue(0), CppSQLite3Exception);

    EXPECT_EQ(ThrownMessage([&] { m_db.getTable("select * from nowhere"); }),
              "SQLITE_ERROR[1]: no such table: nowhere");
}

TEST(Buffer, FormatsWithSqliteQuoting) {
    CppSQLite3Buffer buffer;
    // %Q doubles inner quotes, adds the outer ones and turns a null pointer into NULL. %q only
    // doubles the quotes, as in a''b below.
    EXPECT_STREQ(buffer.format("insert into t values(%Q, %d)", "it's", 5), "insert into t values('it''s', 5)");
    EXPECT_STREQ(buffer.format("%q|%Q", "a'b", static_cast<const char*>(nullptr)), "a''b|NULL");
    buffer.clear();
    // The second call finds the text already released and must do nothing.
    buffer.clear();
}
