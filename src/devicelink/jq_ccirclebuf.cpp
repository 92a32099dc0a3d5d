/*
 * Keeps bytes in a fixed ring whose read and write positions wrap at the end of the buffer, with a
 * separate stock count that tells a full ring from an empty one. Public calls take the mutex and
 * the private readers rely on it being held, so a frame's head and payload leave the ring under
 * one lock. Create must succeed before data can be stored; until then writes and reads return 0.
 */
#include "jq_ccirclebuf.h"

#include <cstring>
#include <new>

JQ_CCircleBuf::JQ_CCircleBuf() = default;

JQ_CCircleBuf::~JQ_CCircleBuf() {
    Release();
}

// The new buffer is allocated before the old one is dropped, so a failed call leaves the ring and
// its contents as they were. Success discards the stored bytes.
int JQ_CCircleBuf::Create(int size) {
    if (size <= 0) return 0;
    char* buf = new (std::nothrow) char[size];
    if (!buf) return 0;
    JQ_MutexLocker hold(m_Mutex);
    delete[] m_pBuf;
    m_pBuf = buf;
    m_nSize = size;
    m_nStock = m_nReadPos = m_nWritePos = 0;
    return 1;
}

void JQ_CCircleBuf::Release() {
    JQ_MutexLocker hold(m_Mutex);
    delete[] m_pBuf;
    m_pBuf = nullptr;
    m_nSize = m_nStock = m_nReadPos = m_nWritePos = 0;
}

int JQ_CCircleBuf::Write(const void* data, int n) {
    JQ_MutexLocker hold(m_Mutex);
    if (!m_pBuf || !data || n <= 0 || n > m_nSize - m_nStock) return 0;
    const char* src = static_cast<const char*>(data);
    // The copy is split where the buffer ends. With size 10, write position 8 and n 5, two bytes
    // go to the end, three to the front, and the position becomes 3.
    int first = m_nSize - m_nWritePos;
    if (first > n) first = n;
    std::memcpy(m_pBuf + m_nWritePos, src, static_cast<size_t>(first));
    std::memcpy(m_pBuf, src + first, static_cast<size_t>(n - first));
    m_nWritePos = (m_nWritePos + n) % m_nSize;
    m_nStock += n;
    return n;
}

int JQ_CCircleBuf::Peek1(void* dst, int n) {
    if (!m_pBuf || n <= 0 || m_nStock < n) return 0;
    char* out = static_cast<char*>(dst);
    int first = m_nSize - m_nReadPos;
    if (first > n) first = n;
    std::memcpy(out, m_pBuf + m_nReadPos, static_cast<size_t>(first));
    std::memcpy(out + first, m_pBuf, static_cast<size_t>(n - first));
    return n;
}

int JQ_CCircleBuf::Read1(void* dst, int n) {
    if (!Peek1(dst, n)) return 0;
    m_nReadPos = (m_nReadPos + n) % m_nSize;
    m_nStock -= n;
    return n;
}

int JQ_CCircleBuf::Read(void* dst, int n) {
    if (!dst) return 0;
    JQ_MutexLocker hold(m_Mutex);
    return Read1(dst, n);
}

char* JQ_CCircleBuf::ReadOneFrame(int& len) {
    stJQ_VIDEO_BUF_HEAD head;
    return ReadOneFrame1(len, head);
}

char* JQ_CCircleBuf::ReadOneFrame1(int& len, stJQ_VIDEO_BUF_HEAD& head) {
    len = 0;
    JQ_MutexLocker hold(m_Mutex);
    stJQ_VIDEO_BUF_HEAD h;
    // Only peeks, so every failure below leaves the frame in the ring.
    if (!Peek1(&h, sizeof h)) return nullptr;
    // A length the stored bytes cannot hold means a torn ring: leave it alone.
    if (h.len > static_cast<uint32_t>(m_nStock) - sizeof h) return nullptr;
    // An empty frame still gets one byte, so null always means failure. The caller must delete[]
    // the result.
    char* payload = new (std::nothrow) char[h.len ? h.len : 1];
    if (!payload) return nullptr;
    Read1(&h, sizeof h);
    if (h.len) Read1(payload, static_cast<int>(h.len));
    head = h;
    len = static_cast<int>(h.len);
    return payload;
}

int JQ_CCircleBuf::GetStock() {
    JQ_MutexLocker hold(m_Mutex);
    return m_nStock;
}

int JQ_CCircleBuf::GetSize() {
    JQ_MutexLocker hold(m_Mutex);
    return m_nSize;
}

void JQ_CCircleBuf::Reset() {
    JQ_MutexLocker hold(m_Mutex);
    m_nStock = m_nReadPos = m_nWritePos = 0;
}
