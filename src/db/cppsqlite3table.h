// SQLite wrapper (no Qt): the whole result of a query held in memory.
#pragma once

// The whole result of a query held in memory (the array of sqlite3_get_table:
// the column names, then every row's values). Copying moves the array.
class CppSQLite3Table {
public:
    CppSQLite3Table();
    CppSQLite3Table(char** results, int rows, int columns);
    CppSQLite3Table(const CppSQLite3Table& other);
    CppSQLite3Table& operator=(const CppSQLite3Table& other);
    virtual ~CppSQLite3Table();

    int numFields();
    int numRows();
    void setRow(int row);

    const char* fieldName(int column);
    const char* fieldValue(int column);
    const char* fieldValue(const char* name);
    bool fieldIsNull(int column);
    bool fieldIsNull(const char* name);
    int getIntField(int column, int nullValue = 0);
    int getIntField(const char* name, int nullValue = 0);
    double getFloatField(int column, double nullValue = 0.0);
    double getFloatField(const char* name, double nullValue = 0.0);
    const char* getStringField(int column, const char* nullValue = "");
    const char* getStringField(const char* name, const char* nullValue = "");

    void finalize();
    void checkResults() const;

private:
    void checkColumn(int column) const;
    void checkCurrentRow() const;

    int m_nColumnCount = 0;
    int m_nRowCount = 0;
    int m_nCurrentRow = 0;
    mutable char** m_ppResults = nullptr;
};
