/*
 * Gives indexed access to a complete query result that sqlite3_get_table has laid out as one flat
 * array of strings. setRow chooses the row, and the field readers then work on that row, starting
 * with row 0. The typed getters all go through fieldValue, which does the checks and the index
 * arithmetic. The array has one owner at a time: copying empties the source, whose accessors then
 * throw.
 */
#include "cppsqlite3table.h"

#include "cppsqlite3exception.h"

#include <sqlite3.h>
#include <cstdlib>
#include <cstring>

CppSQLite3Table::CppSQLite3Table() = default;

// Takes over the array, which must come from sqlite3_get_table because finalize releases it with
// sqlite3_free_table. The row count leaves out the header.
CppSQLite3Table::CppSQLite3Table(char** results, int rows, int columns)
    : m_nColumnCount(columns), m_nRowCount(rows), m_ppResults(results) {}

CppSQLite3Table::CppSQLite3Table(const CppSQLite3Table& other)
    : m_nColumnCount(other.m_nColumnCount),
      m_nRowCount(other.m_nRowCount),
      m_nCurrentRow(other.m_nCurrentRow),
      m_ppResults(other.m_ppResults) {
    other.m_ppResults = nullptr;
}

CppSQLite3Table& CppSQLite3Table::operator=(const CppSQLite3Table& other) {
    if (this != &other) {
        // Frees the array held so far before its pointer is overwritten; the self-assignment test
        // above keeps this from freeing the very array to be taken.
        finalize();
        m_ppResults = other.m_ppResults;
        other.m_ppResults = nullptr;
        m_nColumnCount = other.m_nColumnCount;
        m_nRowCount = other.m_nRowCount;
        m_nCurrentRow = other.m_nCurrentRow;
    }
    return *this;
}

CppSQLite3Table::~CppSQLite3Table() {
    finalize();
}

void CppSQLite3Table::finalize() {
    if (m_ppResults) {
        sqlite3_free_table(m_ppResults);
        m_ppResults = nullptr;
    }
}

void CppSQLite3Table::checkResults() const {
    if (!m_ppResults) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Results pointer");
}

void CppSQLite3Table::checkColumn(int column) const {
    if (column < 0 || column >= m_nColumnCount)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field index requested");
}

void CppSQLite3Table::checkCurrentRow() const {
    // A table without rows has no values to read, only the header.
    if (m_nCurrentRow < 0 || m_nCurrentRow >= m_nRowCount)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid row index requested");
}

int CppSQLite3Table::numFields() {
    checkResults();
    return m_nColumnCount;
}

int CppSQLite3Table::numRows() {
    checkResults();
    return m_nRowCount;
}

void CppSQLite3Table::setRow(int row) {
    checkResults();
    // Rows count from 0. A bad index throws before the assignment, so the current row stays as it
    // was.
    if (row < 0 || row >= m_nRowCount) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid row index requested");
    m_nCurrentRow = row;
}

const char* CppSQLite3Table::fieldName(int column) {
    checkResults();
    checkColumn(column);
    // The first m_nColumnCount entries of the array are the column names, readable even when there
    // are no rows.
    return m_ppResults[column];
}

const char* CppSQLite3Table::fieldValue(int column) {
    checkResults();
    checkColumn(column);
    checkCurrentRow();
    // The + 1 skips the header. With 3 columns, current row 1 and column 2 the entry is (1 + 1) *
    // 3 + 2 = 8: entries 0 to 2 are names, 3 to 5 row 0, and 6 to 8 row 1.
    return m_ppResults[(m_nCurrentRow + 1) * m_nColumnCount + column];
}

const char* CppSQLite3Table::fieldValue(const char* name) {
    checkResults();
    if (name) {
        for (int i = 0; i < m_nColumnCount; ++i) {
            // The comparison is case-sensitive and the first match wins; fieldValue(i) then checks
            // the current row.
            if (m_ppResults[i] && std::strcmp(m_ppResults[i], name) == 0) return fieldValue(i);
        }
    }
    throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field name requested");
}

bool CppSQLite3Table::fieldIsNull(int column) {
    // sqlite3_get_table stores SQL NULL as a null pointer, while an empty text is a pointer to "".
    return fieldValue(column) == nullptr;
}

bool CppSQLite3Table::fieldIsNull(const char* name) {
    return fieldValue(name) == nullptr;
}

int CppSQLite3Table::getIntField(int column, int nullValue) {
    const char* value = fieldValue(column);
    // The values are text, so the number is parsed on each call: "12abc" gives 12 and "abc" gives
    // 0. nullValue is used for SQL NULL alone.
    return value ? std::atoi(value) : nullValue;
}

int CppSQLite3Table::getIntField(const char* name, int nullValue) {
    const char* value = fieldValue(name);
    return value ? std::atoi(value) : nullValue;
}

double CppSQLite3Table::getFloatField(int column, double nullValue) {
    const char* value = fieldValue(column);
    return value ? std::atof(value) : nullValue;
}

double CppSQLite3Table::getFloatField(const char* name, double nullValue) {
    const char* value = fieldValue(name);
    return value ? std::atof(value) : nullValue;
}

const char* CppSQLite3Table::getStringField(int column, const char* nullValue) {
    const char* value = fieldValue(column);
    return value ? value : nullValue;
}

const char* CppSQLite3Table::getStringField(const char* name, const char* nullValue) {
    const char* value = fieldValue(name);
    return value ? value : nullValue;
}
