#include "cppsqlite3buffer.h"

#include <sqlite3.h>
#include <cstdarg>

CppSQLite3Buffer::CppSQLite3Buffer() = default;

CppSQLite3Buffer::~CppSQLite3Buffer() {
    clear();
}

void CppSQLite3Buffer::clear() {
    if (m_pszText) {
        sqlite3_free(m_pszText);
        m_pszText = nullptr;
    }
}

const char* CppSQLite3Buffer::format(const char* format, ...) {
    clear();
    va_list args;
    va_start(args, format);
    m_pszText = sqlite3_vmprintf(format, args);
    va_end(args);
    return m_pszText;
}
