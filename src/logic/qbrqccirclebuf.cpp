/*
 * Keeps bytes in a ring of fixed size and gives them back oldest first, either by plain count or
 * as a head with the payload it announces. The locking calls take m_Mutex and leave the copying to
 * the Locked helpers, which share one buffer, two positions and m_nStock. Equal positions can mean
 * empty or full, so m_nStock alone decides how much may be read or written. Create has to succeed
 * before anything can be stored, and a release brings back that first state.
 */
#include "qbrqccirclebuf.h"

#include "brqworkerwake.h"

#include <cstring>
#include <new>

QBRQCCircleBuf::QBRQCCircleBuf(QObject* parent) : QObject(parent) {}

QBRQCCircleBuf::~QBRQCCircleBuf() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    ReleaseLocked();
}

bool QBRQCCircleBuf::Create(int size) {
    if (size <= 0) return false;
    std::lock_guard<std::mutex> lock(m_Mutex);
    // The old storage goes first, so a failed allocation leaves an empty ring of size 0, not the
    // earlier content.
    ReleaseLocked();
    m_pBuf = new (std::nothrow) char[size];
    if (!m_pBuf) return false;
    m_nSize = size;
    m_bCreated = true;
    return true;
}

int QBRQCCircleBuf::Write(void* data, int n) {
    int written = 0;
    brq::WorkerWake* wake = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // With m_nWakeAt at 1280, a write that lifts the stock from 1000 to 1200 wakes nobody, and
        // one that lifts it to 1400 does.
        written = WriteLocked(data, n);
        // Nothing of the ring is touched once its lock is gone: the owner may free it then.
        if (written > 0 && m_nStock >= m_nWakeAt) wake = m_pWake;
    }
    if (wake != nullptr) wake->Notify();
    return written;
}

int QBRQCCircleBuf::WriteLocked(void* data, int n) {
    // The room is found by subtraction because m_nStock + n could overflow an int for a large n.
    if (!m_pBuf || n <= 0 || !data || n > m_nSize - m_nStock) return 0;
    const char* src = static_cast<const char*>(data);
    const int tail = m_nSize - m_nWritePos;
    // With size 10, position 7 and n 5, tail is 3: three bytes go to the end, two to the start,
    // and the position becomes 2. When n equals tail, the else branch sets the position to 0, so
    // it stays below m_nSize.
    if (tail > n) {
        std::memcpy(m_pBuf + m_nWritePos, src, static_cast<size_t>(n));
        m_nWritePos += n;
    } else {
        std::memcpy(m_pBuf + m_nWritePos, src, static_cast<size_t>(tail));
        std::memcpy(m_pBuf, src + tail, static_cast<size_t>(n - tail));
        m_nWritePos = n - tail;
    }
    m_nStock += n;
    return n;
}

int QBRQCCircleBuf::ReadLocked(void* data, int n, bool remove) {
    if (!m_pBuf || n <= 0 || !data || m_nStock < n) return 0;
    char* dst = static_cast<char*>(data);
    // Works on a copy of the position, so a peek can follow the wrap without moving the ring.
    int readPos = m_nReadPos;
    const int tail = m_nSize - readPos;
    if (tail > n) {
        std::memcpy(dst, m_pBuf + readPos, static_cast<size_t>(n));
        readPos += n;
    } else {
        std::memcpy(dst, m_pBuf + readPos, static_cast<size_t>(tail));
        std::memcpy(dst + tail, m_pBuf, static_cast<size_t>(n - tail));
        readPos = n - tail;
    }
    if (remove) {
        m_nReadPos = readPos;
        m_nStock -= n;
    }
    return n;
}

int QBRQCCircleBuf::Read(void* data, int n) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return ReadLocked(data, n, true);
}

int QBRQCCircleBuf::TakeStreamFrame(char*& block) {
    block = nullptr;
    std::lock_guard<std::mutex> lock(m_Mutex);
    BRQ_STREAM_HEAD head;
    constexpr int kHead = static_cast<int>(sizeof head);
    if (ReadLocked(&head, kHead, false) != kHead) return 0;
    // Summed in 64 bits so that a huge announced length cannot wrap to a small total and pass the
    // stock check.
    const uint64_t whole = static_cast<uint64_t>(head.nLen) + static_cast<uint64_t>(kHead);
    if (whole > static_cast<uint64_t>(m_nStock)) return 0;
    char* taken = new (std::nothrow) char[whole];
    if (taken == nullptr) return -4;
    // Cannot come up short: the stock was checked under this same lock.
    ReadLocked(taken, static_cast<int>(whole), true);
    block = taken;
    return static_cast<int>(whole);
}

char* QBRQCCircleBuf::TakeStreamFramePayload(int& len, BRQ_STREAM_HEAD& head) {
    len = 0;
    char* block = nullptr;
    if (TakeStreamFrame(block) <= 0) return nullptr;
    std::memcpy(&head, block, sizeof head);
    // Source and target overlap, which memcpy does not allow. A frame with an empty payload still
    // gives a non-null block, with len 0.
    std::memmove(block, block + sizeof head, head.nLen);
    len = static_cast<int>(head.nLen);
    return block;
}

int QBRQCCircleBuf::TakeStreamFrameInto(std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const int len = TakeStreamFrameLocked(payload, head);
    queued = static_cast<int64_t>(m_nStock);
    return len;
}

int QBRQCCircleBuf::TakeStreamFrameLocked(std::vector<char>& payload, BRQ_STREAM_HEAD& head) {
    constexpr int kHead = static_cast<int>(sizeof head);
    BRQ_STREAM_HEAD peeked;
    // No frame is -1 here because 0 is a valid result, a head with an empty payload.
    if (ReadLocked(&peeked, kHead, false) != kHead) return -1;
    // Whole frames only: the length is bounded by what the ring holds.
    if (static_cast<uint64_t>(peeked.nLen) + static_cast<uint64_t>(kHead) > static_cast<uint64_t>(m_nStock)) return -1;
    const size_t len = peeked.nLen;
    // The buffer may stay larger than this payload, so the caller has to go by the returned
    // length, not by payload.size().
    if (payload.size() < len) {
        try {
            payload.resize(len);
        } catch (const std::bad_alloc&) {
            return -1;  // the frame stays stored
        }
    }
    ReadLocked(&head, kHead, true);
    if (len > 0) ReadLocked(payload.data(), static_cast<int>(len), true);
    return static_cast<int>(len);
}

int QBRQCCircleBuf::ReadByPeer(void* data, int n) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return ReadLocked(data, n, false);
}

int QBRQCCircleBuf::Read1(void* data, int n) {
    return ReadLocked(data, n, true);
}

unsigned QBRQCCircleBuf::GetStock() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return static_cast<unsigned>(m_nStock);
}

void QBRQCCircleBuf::Reset() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Storage and size stay, so writes can go on without a new Create.
    m_nStock = 0;
    m_nReadPos = 0;
    m_nWritePos = 0;
}

void QBRQCCircleBuf::Release() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    ReleaseLocked();
}

void QBRQCCircleBuf::Dispose(QBRQCCircleBuf*& ring) {
    if (ring == nullptr) return;
    ring->Release();
    delete ring;
    ring = nullptr;
}

void QBRQCCircleBuf::ReleaseLocked() {
    if (!m_pBuf) return;
    delete[] m_pBuf;
    m_pBuf = nullptr;
    m_nSize = 0;
    m_nStock = 0;
    m_nReadPos = 0;
    m_nWritePos = 0;
    m_bCreated = false;
}

char* QBRQCCircleBuf::ReadFrameLocked(int& len, void* head, int headSize, int lengthOffset) {
    len = 0;
    unsigned char raw[24];
    // headSize must be at most 24, and the four length bytes must lie inside the head. This read
    // removes the head, so the stock compared below counts only what follows it.
    if (ReadLocked(raw, headSize, true) != headSize) return nullptr;
    if (head) std::memcpy(head, raw, static_cast<size_t>(headSize));
    // Read as little-endian whatever the host: bytes 00 05 00 00 give 1280. The casts keep a top
    // byte of 128 or more from overflowing a signed shift.
    const uint32_t announced = uint32_t(raw[lengthOffset]) | (uint32_t(raw[lengthOffset + 1]) << 8) |
                               (uint32_t(raw[lengthOffset + 2]) << 16) | (uint32_t(raw[lengthOffset + 3]) << 24);
    // The length comes from the camera: nothing is allocated for a payload
    // that is not all stored.
    if (announced == 0 || announced > static_cast<uint32_t>(m_nStock)) return nullptr;
    const int n = static_cast<int>(announced);
    char* payload = new (std::nothrow) char[announced];
    if (!payload) return nullptr;
    ReadLocked(payload, n, true);
    len = n;
    return payload;
}

char* QBRQCCircleBuf::ReadOneFrame(int& len) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return ReadFrameLocked(len, nullptr, sizeof(stBRQJQ_VIDEO_BUF_HEAD), 12);
}

char* QBRQCCircleBuf::ReadOneFrame1(int& len, stBRQJQ_VIDEO_BUF_HEAD& head) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return ReadFrameLocked(len, &head, sizeof head, 12);
}

char* QBRQCCircleBuf::ReadOneFrame2(int& len, tag_stBRQ_StreamHead& head) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return ReadFrameLocked(len, &head, sizeof head, 8);
}

char* QBRQCCircleBuf::ReadOneFrame3(int& len, tag_stBRQ_AVStreamHead& head) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return ReadFrameLocked(len, &head, sizeof head, 8);
}
