// SQLite wrapper (no Qt): its one exception type and the wrapper's own error code.
#pragma once

// Error code of the failures the wrapper detects itself (SQLite's own codes
// are passed through unchanged).
constexpr int CPPSQLITE_ERROR = 1000;

// The one error type of the SQLite wrapper: a code and a message of the form
// "<code name>[<code>]: <text>", owned by the exception.
class CppSQLite3Exception {
public:
    // Takes ownership of text (released with sqlite3_free) when freeText is true.
    CppSQLite3Exception(int errorCode, char* errorText, bool freeText);
    // The text is copied and never released.
    CppSQLite3Exception(int errorCode, const char* errorText);
    CppSQLite3Exception(const CppSQLite3Exception& other);
    CppSQLite3Exception& operator=(const CppSQLite3Exception& other);
    virtual ~CppSQLite3Exception();

    int errorCode() const { return m_nErrorCode; }
    // Never null: an exception without a message answers "".
    const char* errorMessage() const { return m_pszErrorMessage ? m_pszErrorMessage : ""; }

    static const char* errorCodeAsString(int errorCode);

private:
    void build(int errorCode, const char* errorText);

    int m_nErrorCode = 0;
    char* m_pszErrorMessage = nullptr;
};
