// SQLite wrapper (no Qt): texts formatted with SQLite's quoting printf.
#pragma once

// A text formatted with SQLite's printf (with its quoting conversions %q, %Q, %w).
class CppSQLite3Buffer {
public:
    CppSQLite3Buffer();
    ~CppSQLite3Buffer();
    CppSQLite3Buffer(const CppSQLite3Buffer&) = delete;
    CppSQLite3Buffer& operator=(const CppSQLite3Buffer&) = delete;

    // The text stays owned by the buffer until the next format or clear.
    const char* format(const char* format, ...);
    void clear();

private:
    char* m_pszText = nullptr;
};
