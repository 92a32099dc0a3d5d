// SQLite wrapper (no Qt): one connection, the entry to queries, statements and tables.
// Not thread-safe: the owner serialises every call (the database manager holds its lock).
#pragma once

#include "cppsqlite3query.h"
#include "cppsqlite3statement.h"
#include "cppsqlite3table.h"

#include <sqlite3.h>

// One SQLite connection. Every failure is thrown as CppSQLite3Exception.
// The object is not copyable: two holders of one handle would close it twice.
class CppSQLite3DB {
public:
    CppSQLite3DB();
    virtual ~CppSQLite3DB();
    CppSQLite3DB(const CppSQLite3DB&) = delete;
    CppSQLite3DB& operator=(const CppSQLite3DB&) = delete;

    // SQLite creates a missing file.
    void open(const char* file);
    void close();
    void setBusyTimeout(int ms);

    // Runs every statement of the text; returns the rows the last one changed.
    int execDML(const char* sql);
    CppSQLite3Query execQuery(const char* sql);
    int execScalar(const char* sql, int nullValue = 0);
    bool tableExists(const char* table);
    CppSQLite3Statement compileStatement(const char* sql);
    CppSQLite3Table getTable(const char* sql);

    sqlite3_int64 lastRowId();
    bool IsAutoCommitOn();

    void checkDB() const;

private:
    sqlite3_stmt* compile(const char* sql);

    sqlite3* m_pConnection = nullptr;
    int m_nBusyTimeoutMs = 60000;
};
