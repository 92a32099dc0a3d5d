// SQLite wrapper (no Qt): binary data and the text form that lets it stand in an SQL literal.
#pragma once

// Binary data and its text form without NUL and single-quote characters, so
// that it can stand inside an SQL string literal.
class CppSQLite3Binary {
public:
    CppSQLite3Binary();
    ~CppSQLite3Binary();
    CppSQLite3Binary(const CppSQLite3Binary&) = delete;
    CppSQLite3Binary& operator=(const CppSQLite3Binary&) = delete;

    void setBinary(const unsigned char* data, int length);
    void setEncoded(const unsigned char* text);

    // The encoded text, NUL-terminated.
    const unsigned char* getEncoded();
    const unsigned char* getBinary();
    int getBinaryLength();

    // A buffer for length binary bytes, large enough for their encoded form.
    unsigned char* allocBuffer(int length);
    void clear();

private:
    unsigned char* m_pBuffer = nullptr;
    int m_nBinaryLength = 0;
    int m_nBufferLength = 0;
    int m_nEncodedLength = 0;
    bool m_bEncoded = false;
};

// Writes the encoded form of n bytes and a NUL to out, which must hold
// 3 + (257 * n) / 254 bytes; returns the length without the NUL.
int sqlite3_encode_binary(const unsigned char* in, int n, unsigned char* out);
// Decodes the NUL-terminated text in into out (which may be in); returns the
// number of bytes, or -1 when the text is not a valid encoding.
int sqlite3_decode_binary(const unsigned char* in, unsigned char* out);
