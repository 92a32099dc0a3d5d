/*
 * Walks the rows of one SQLite statement and hands out their columns as C types. A query returned
 * by CppSQLite3Statement::execQuery has already been stepped once, so it stands on the first row
 * or at the end; callers loop while eof() is false, read fields, then call nextRow(). The by-name
 * readers turn the name into an index with fieldIndex and call the by-index reader, which checks
 * the statement and the index before it asks SQLite. A query either owns its statement or borrows
 * it, and that decides who finalizes it.
 */
#include "cppsqlite3query.h"

#include "cppsqlite3exception.h"

#include <cstring>

CppSQLite3Query::CppSQLite3Query() = default;

// The column count is read once here and kept, so the index checks and numFields need no further
// call into SQLite.
CppSQLite3Query::CppSQLite3Query(sqlite3* connection, sqlite3_stmt* statement, bool eof, bool ownsStatement)
    : m_pConnection(connection),
      m_pStatement(statement),
      m_bEof(eof),
      m_nColumnCount(sqlite3_column_count(statement)),
      m_bOwnsStatement(ownsStatement) {}

// The source loses only its statement pointer; that is enough to make its checkVM throw and its
// finalize do nothing, so the statement is not released twice.
void CppSQLite3Query::takeFrom(const CppSQLite3Query& other) {
    m_pConnection = other.m_pConnection;
    m_pStatement = other.m_pStatement;
    m_bEof = other.m_bEof;
    m_nColumnCount = other.m_nColumnCount;
    m_bOwnsStatement = other.m_bOwnsStatement;
    other.m_pStatement = nullptr;
}

CppSQLite3Query::CppSQLite3Query(const CppSQLite3Query& other) {
    takeFrom(other);
}

CppSQLite3Query& CppSQLite3Query::operator=(const CppSQLite3Query& other) {
    if (this != &other) {
        try {
            // The statement held so far must go before takeFrom overwrites the pointer, or it
            // would leak. Its error is dropped because it concerns a run the caller is discarding.
            finalize();
        } catch (const CppSQLite3Exception&) {}
        takeFrom(other);
    }
    return *this;
}

CppSQLite3Query::~CppSQLite3Query() {
    try {
        finalize();
    } catch (const CppSQLite3Exception&) {}
}

void CppSQLite3Query::checkVM() const {
    if (!m_pStatement) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
}

void CppSQLite3Query::checkColumn(int column) const {
    checkVM();
    if (column < 0 || column >= m_nColumnCount)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field index requested");
}

int CppSQLite3Query::numFields() {
    checkVM();
    return m_nColumnCount;
}

// Names are compared byte for byte, so case matters. With two columns of one name the leftmost is
// found; a null name ends in the same exception as an unknown one.
int CppSQLite3Query::fieldIndex(const char* name) {
    checkVM();
    if (name) {
        for (int i = 0; i < m_nColumnCount; ++i) {
            const char* columnName = sqlite3_column_name(m_pStatement, i);
            if (columnName && std::strcmp(columnName, name) == 0) return i;
        }
    }
    throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field name requested");
}

const char* CppSQLite3Query::fieldName(int column) {
    checkColumn(column);
    return sqlite3_column_name(m_pStatement, column);
}

const char* CppSQLite3Query::fieldDeclType(int column) {
    checkColumn(column);
    return sqlite3_column_decltype(m_pStatement, column);
}

int CppSQLite3Query::fieldDataType(int column) {
    checkColumn(column);
    return sqlite3_column_type(m_pStatement, column);
}

// The text belongs to SQLite and lasts only until the next step, reset or finalize of the
// statement, so a caller copies what it keeps. SQL NULL comes back as a null pointer.
const char* CppSQLite3Query::fieldValue(int column) {
    checkColumn(column);
    return reinterpret_cast<const char*>(sqlite3_column_text(m_pStatement, column));
}

const char* CppSQLite3Query::fieldValue(const char* name) {
    return fieldValue(fieldIndex(name));
}

bool CppSQLite3Query::fieldIsNull(int column) {
    return fieldDataType(column) == SQLITE_NULL;
}

bool CppSQLite3Query::fieldIsNull(const char* name) {
    return fieldIsNull(fieldIndex(name));
}

int CppSQLite3Query::getIntField(int column, int nullValue) {
    // The type is asked first because SQLite converts NULL to 0, which could not be told from a
    // stored 0.
    if (fieldDataType(column) == SQLITE_NULL) return nullValue;
    return sqlite3_column_int(m_pStatement, column);
}

int CppSQLite3Query::getIntField(const char* name, int nullValue) {
    return getIntField(fieldIndex(name), nullValue);
}

long long CppSQLite3Query::getInt64Field(int column, long long nullValue) {
    if (fieldDataType(column) == SQLITE_NULL) return nullValue;
    return sqlite3_column_int64(m_pStatement, column);
}

long long CppSQLite3Query::getInt64Field(const char* name, long long nullValue) {
    return getInt64Field(fieldIndex(name), nullValue);
}

double CppSQLite3Query::getFloatField(int column, double nullValue) {
    if (fieldDataType(column) == SQLITE_NULL) return nullValue;
    return sqlite3_column_double(m_pStatement, column);
}

double CppSQLite3Query::getFloatField(const char* name, double nullValue) {
    return getFloatField(fieldIndex(name), nullValue);
}

const char* CppSQLite3Query::getStringField(int column, const char* nullValue) {
    if (fieldDataType(column) == SQLITE_NULL) return nullValue;
    return reinterpret_cast<const char*>(sqlite3_column_text(m_pStatement, column));
}

const char* CppSQLite3Query::getStringField(const char* name, const char* nullValue) {
    return getStringField(fieldIndex(name), nullValue);
}

const unsigned char* CppSQLite3Query::getBlobField(int column, int& length) {
    checkColumn(column);
    // Blob first, then its size, the order SQLite asks for.
    const unsigned char* data = static_cast<const unsigned char*>(sqlite3_column_blob(m_pStatement, column));
    length = sqlite3_column_bytes(m_pStatement, column);
    return data;
}

const unsigned char* CppSQLite3Query::getBlobField(const char* name, int& length) {
    return getBlobField(fieldIndex(name), length);
}

bool CppSQLite3Query::eof() {
    checkVM();
    return m_bEof;
}

void CppSQLite3Query::nextRow() {
    checkVM();
    // Stepping past the end would silently start the statement over.
    if (m_bEof) return;
    int rc = sqlite3_step(m_pStatement);
    if (rc == SQLITE_ROW) return;
    if (rc == SQLITE_DONE) {
        m_bEof = true;
        return;
    }
    // The pointer is detached before the release, so neither the destructor nor a later call
    // touches a statement that has failed. Finalize and reset both return the error of the failed
    // step, and that code goes into the exception.
    sqlite3_stmt* statement = m_pStatement;
    m_pStatement = nullptr;
    m_bEof = true;
    if (m_bOwnsStatement) {
        rc = sqlite3_finalize(statement);
    } else {
        // The prepared statement that lent it stays its owner; leave it ready to run again.
        rc = sqlite3_reset(statement);
    }
    throw CppSQLite3Exception(rc, sqlite3_errmsg(m_pConnection));
}

void CppSQLite3Query::finalize() {
    // A borrowed statement is left alone: it is neither finalized nor reset here, and the pointer
    // stays set.
    if (m_pStatement && m_bOwnsStatement) {
        int rc = sqlite3_finalize(m_pStatement);
        m_pStatement = nullptr;
        if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, sqlite3_errmsg(m_pConnection));
    }
}
