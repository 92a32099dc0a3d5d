/*
 * Binds values to a compiled SQLite statement and runs it, as often as needed. The usual order is
 * bind, then execDML for a write or execQuery for rows, then reset or finalize. The named bind
 * overloads look up the parameter number and pass on to the numbered ones. Failures surface as
 * CppSQLite3Exception, except in the destructor and the assignment, which drop them.
 */
#include "cppsqlite3statement.h"

#include "cppsqlite3exception.h"

CppSQLite3Statement::CppSQLite3Statement() = default;

CppSQLite3Statement::CppSQLite3Statement(sqlite3* connection, sqlite3_stmt* statement)
    : m_pConnection(connection), m_pStatement(statement) {}

// After the copy the source holds a null statement: its binds and runs throw, and its destructor
// has nothing to release.
CppSQLite3Statement::CppSQLite3Statement(const CppSQLite3Statement& other)
    : m_pConnection(other.m_pConnection), m_pStatement(other.m_pStatement) {
    other.m_pStatement = nullptr;
}

CppSQLite3Statement& CppSQLite3Statement::operator=(const CppSQLite3Statement& other) {
    if (this != &other) {
        try {
            finalize();
        } catch (const CppSQLite3Exception&) {}
        m_pConnection = other.m_pConnection;
        m_pStatement = other.m_pStatement;
        other.m_pStatement = nullptr;
    }
    return *this;
}

CppSQLite3Statement::~CppSQLite3Statement() {
    try {
        finalize();
    } catch (const CppSQLite3Exception&) {}
}

void CppSQLite3Statement::checkDB() const {
    if (!m_pConnection) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Database not open");
}

void CppSQLite3Statement::checkVM() const {
    if (!m_pStatement) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
}

void CppSQLite3Statement::throwResetError() {
    // A failed run is reset, not finalized, so the statement can be bound and run again.
    int rc = sqlite3_reset(m_pStatement);
    throw CppSQLite3Exception(rc, sqlite3_errmsg(m_pConnection));
}

int CppSQLite3Statement::execDML() {
    checkDB();
    checkVM();
    int rc = sqlite3_step(m_pStatement);
    // A write ends with SQLITE_DONE in one step; any other answer, a returned row included, leaves
    // through the exception.
    if (rc != SQLITE_DONE) throwResetError();
    // The number of rows the last INSERT, UPDATE or DELETE changed, 0 when its WHERE matched none.
    // Other statements, such as CREATE TABLE, leave SQLite's earlier count in place.
    int changes = sqlite3_changes(m_pConnection);
    rc = sqlite3_reset(m_pStatement);
    if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, sqlite3_errmsg(m_pConnection));
    return changes;
}

// The first step is taken here, so an error in it is thrown before a query exists. SQLITE_DONE at
// once means an empty result: the query starts at its end but still knows its columns. The last
// argument, false, makes the query a borrower, so this statement must outlive it.
CppSQLite3Query CppSQLite3Statement::execQuery() {
    checkDB();
    checkVM();
    int rc = sqlite3_step(m_pStatement);
    if (rc == SQLITE_ROW) return CppSQLite3Query(m_pConnection, m_pStatement, false, false);
    if (rc == SQLITE_DONE) return CppSQLite3Query(m_pConnection, m_pStatement, true, false);
    throwResetError();
}

void CppSQLite3Statement::bind(int parameter, const char* text) {
    checkVM();
    // A length of -1 reads up to the terminating zero. SQLITE_TRANSIENT makes SQLite copy the text
    // at once, so the caller's buffer may go before the statement runs. A null text binds SQL
    // NULL.
    int rc = sqlite3_bind_text(m_pStatement, parameter, text, -1, SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, "Error binding string param");
}

void CppSQLite3Statement::bind(int parameter, int value) {
    checkVM();
    int rc = sqlite3_bind_int(m_pStatement, parameter, value);
    if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, "Error binding int param");
}

void CppSQLite3Statement::bind(int parameter, double value) {
    checkVM();
    int rc = sqlite3_bind_double(m_pStatement, parameter, value);
    if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, "Error binding double param");
}

void CppSQLite3Statement::bind(int parameter, const unsigned char* data, int length) {
    checkVM();
    // The length counts bytes, so zero bytes inside the data are kept.
    int rc = sqlite3_bind_blob(m_pStatement, parameter, data, length, SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, "Error binding blob param");
}

void CppSQLite3Statement::bindNull(int parameter) {
    checkVM();
    int rc = sqlite3_bind_null(m_pStatement, parameter);
    if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, "Error binding NULL param");
}

int CppSQLite3Statement::bindParameterIndex(const char* name) {
    checkVM();
    // SQLite answers 0 for an unknown name, which cannot be a real number as parameters start at
    // 1. The name includes its prefix, as in ":did".
    int index = sqlite3_bind_parameter_index(m_pStatement, name);
    if (index == 0) {
        char text[128];
        // sqlite3_snprintf cuts a long name to the buffer and still ends it with a zero.
        sqlite3_snprintf(sizeof text, text, "Parameter '%s' is not valid for this statement", name ? name : "");
        throw CppSQLite3Exception(CPPSQLITE_ERROR, static_cast<const char*>(text));
    }
    return index;
}

void CppSQLite3Statement::bind(const char* name, const char* text) {
    bind(bindParameterIndex(name), text);
}

void CppSQLite3Statement::bind(const char* name, int value) {
    bind(bindParameterIndex(name), value);
}

void CppSQLite3Statement::bind(const char* name, double value) {
    bind(bindParameterIndex(name), value);
}

void CppSQLite3Statement::bind(const char* name, const unsigned char* data, int length) {
    bind(bindParameterIndex(name), data, length);
}

void CppSQLite3Statement::bindNull(const char* name) {
    bindNull(bindParameterIndex(name));
}

// Makes the statement ready to run again; the bound values stay until they are bound anew. If the
// last run failed, its error is thrown from here.
void CppSQLite3Statement::reset() {
    if (m_pStatement) {
        int rc = sqlite3_reset(m_pStatement);
        if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, sqlite3_errmsg(m_pConnection));
    }
}

void CppSQLite3Statement::finalize() {
    if (m_pStatement) {
        int rc = sqlite3_finalize(m_pStatement);
        // Cleared before the throw, so the destructor does not finalize the same statement again.
        m_pStatement = nullptr;
        if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, sqlite3_errmsg(m_pConnection));
    }
}
