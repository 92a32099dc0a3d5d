// SQLite wrapper (no Qt): a cursor over the rows of one SELECT.
#pragma once

#include <sqlite3.h>

// A cursor over the rows of one executed SELECT. Copying moves the statement:
// one query object at a time holds it.
class CppSQLite3Query {
public:
    CppSQLite3Query();
    CppSQLite3Query(sqlite3* connection, sqlite3_stmt* statement, bool eof, bool ownsStatement);
    CppSQLite3Query(const CppSQLite3Query& other);
    CppSQLite3Query& operator=(const CppSQLite3Query& other);
    virtual ~CppSQLite3Query();

    int numFields();

    int fieldIndex(const char* name);
    const char* fieldName(int column);
    const char* fieldDeclType(int column);
    int fieldDataType(int column);

    const char* fieldValue(int column);
    const char* fieldValue(const char* name);
    bool fieldIsNull(int column);
    bool fieldIsNull(const char* name);

    int getIntField(int column, int nullValue = 0);
    int getIntField(const char* name, int nullValue = 0);
    long long getInt64Field(int column, long long nullValue = 0);
    long long getInt64Field(const char* name, long long nullValue = 0);
    double getFloatField(int column, double nullValue = 0.0);
    double getFloatField(const char* name, double nullValue = 0.0);
    const char* getStringField(int column, const char* nullValue = "");
    const char* getStringField(const char* name, const char* nullValue = "");
    const unsigned char* getBlobField(int column, int& length);
    const unsigned char* getBlobField(const char* name, int& length);

    bool eof();
    void nextRow();
    void finalize();

    void checkVM() const;

private:
    void checkColumn(int column) const;
    void takeFrom(const CppSQLite3Query& other);

    sqlite3* m_pConnection = nullptr;
    // Mutable so that a copy can take the statement away from its source.
    mutable sqlite3_stmt* m_pStatement = nullptr;
    bool m_bEof = true;
    int m_nColumnCount = 0;
    bool m_bOwnsStatement = false;
};
