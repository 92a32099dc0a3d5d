// SQLite wrapper (no Qt): a prepared statement and the values bound to it.
#pragma once

#include "cppsqlite3query.h"

#include <sqlite3.h>

// A compiled statement whose parameters are bound before it runs. The object
// owns the statement; copying moves it.
class CppSQLite3Statement {
public:
    CppSQLite3Statement();
    CppSQLite3Statement(sqlite3* connection, sqlite3_stmt* statement);
    CppSQLite3Statement(const CppSQLite3Statement& other);
    CppSQLite3Statement& operator=(const CppSQLite3Statement& other);
    virtual ~CppSQLite3Statement();

    int execDML();
    // The query reads this statement's rows; the statement stays here.
    CppSQLite3Query execQuery();

    // Parameter numbers count from 1.
    void bind(int parameter, const char* text);
    void bind(int parameter, int value);
    void bind(int parameter, double value);
    void bind(int parameter, const unsigned char* data, int length);
    void bindNull(int parameter);
    int bindParameterIndex(const char* name);
    void bind(const char* name, const char* text);
    void bind(const char* name, int value);
    void bind(const char* name, double value);
    void bind(const char* name, const unsigned char* data, int length);
    void bindNull(const char* name);

    void reset();
    void finalize();

    void checkDB() const;
    void checkVM() const;

private:
    [[noreturn]] void throwResetError();

    sqlite3* m_pConnection = nullptr;
    mutable sqlite3_stmt* m_pStatement = nullptr;
};
