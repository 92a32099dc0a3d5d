#include "cppsqlite3db.h"

#include "cppsqlite3exception.h"

CppSQLite3DB::CppSQLite3DB() = default;

CppSQLite3DB::~CppSQLite3DB() {
    try {
        close();
    } catch (const CppSQLite3Exception&) {}
}

void CppSQLite3DB::open(const char* file) {
    if (m_pConnection) close();
    int rc = sqlite3_open(file, &m_pConnection);
    if (rc != SQLITE_OK) {
        // The handle stays until close() releases it.
        throw CppSQLite3Exception(rc, sqlite3_errmsg(m_pConnection));
    }
    setBusyTimeout(m_nBusyTimeoutMs);
}

void CppSQLite3DB::close() {
    if (m_pConnection) {
        if (sqlite3_close(m_pConnection) != SQLITE_OK)
            throw CppSQLite3Exception(CPPSQLITE_ERROR, "Unable to close database");
        m_pConnection = nullptr;
    }
}

void CppSQLite3DB::setBusyTimeout(int ms) {
    m_nBusyTimeoutMs = ms;
    if (m_pConnection) sqlite3_busy_timeout(m_pConnection, m_nBusyTimeoutMs);
}

void CppSQLite3DB::checkDB() const {
    if (!m_pConnection) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Database not open");
}

sqlite3_stmt* CppSQLite3DB::compile(const char* sql) {
    checkDB();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(m_pConnection, sql, -1, &statement, &tail);
    if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, sqlite3_errmsg(m_pConnection));
    // A text without a statement (empty, or only a comment) compiles to nothing.
    if (!statement) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
    return statement;
}

int CppSQLite3DB::execDML(const char* sql) {
    checkDB();
    char* error = nullptr;
    int rc = sqlite3_exec(m_pConnection, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        if (error) throw CppSQLite3Exception(rc, error, true);
        throw CppSQLite3Exception(rc, sqlite3_errmsg(m_pConnection));
    }
    return sqlite3_changes(m_pConnection);
}

CppSQLite3Query CppSQLite3DB::execQuery(const char* sql) {
    checkDB();
    sqlite3_stmt* statement = compile(sql);
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return CppSQLite3Query(m_pConnection, statement, false, true);
    if (rc == SQLITE_DONE) return CppSQLite3Query(m_pConnection, statement, true, true);
    rc = sqlite3_finalize(statement);
    throw CppSQLite3Exception(rc, sqlite3_errmsg(m_pConnection));
}

int CppSQLite3DB::execScalar(const char* sql, int nullValue) {
    CppSQLite3Query query = execQuery(sql);
    if (query.eof() || query.numFields() < 1) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid scalar query");
    int value = query.getIntField(0, nullValue);
    query.finalize();
    return value;
}

bool CppSQLite3DB::tableExists(const char* table) {
    // The name is bound, never spliced into the text.
    CppSQLite3Statement statement =
        compileStatement("select count(*) from sqlite_master where type='table' and name=?");
    statement.bind(1, table);
    CppSQLite3Query query = statement.execQuery();
    if (query.eof() || query.numFields() < 1) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid scalar query");
    return query.getIntField(0, 0) > 0;
}

CppSQLite3Statement CppSQLite3DB::compileStatement(const char* sql) {
    checkDB();
    return CppSQLite3Statement(m_pConnection, compile(sql));
}

CppSQLite3Table CppSQLite3DB::getTable(const char* sql) {
    checkDB();
    char** results = nullptr;
    int rows = 0;
    int columns = 0;
    char* error = nullptr;
    int rc = sqlite3_get_table(m_pConnection, sql, &results, &rows, &columns, &error);
    if (rc != SQLITE_OK) {
        if (error) throw CppSQLite3Exception(rc, error, true);
        throw CppSQLite3Exception(rc, sqlite3_errmsg(m_pConnection));
    }
    return CppSQLite3Table(results, rows, columns);
}

sqlite3_int64 CppSQLite3DB::lastRowId() {
    checkDB();
    return sqlite3_last_insert_rowid(m_pConnection);
}

bool CppSQLite3DB::IsAutoCommitOn() {
    checkDB();
    return sqlite3_get_autocommit(m_pConnection) != 0;
}
