// Datagrams and trace lines made under a lock, sent and written after it.
#include "xptoutbox.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "xpt_internal.h"

// Queues datagrams and trace lines back to back in one buffer, so that callers can do the slow
// system calls later, in the order of adding. Each Add method reserves room, builds in place and
// commits what was made, which moves used_ on. Growing may move the buffer, so items keep offsets,
// and a reserved pointer is good only until the next Reserve. A zero mask marks a datagram, any
// other a trace line.
char* XptOutbox::Reserve(size_t n) {
    // Doubles the need to make growth rare: with 100 bytes used and 60 wanted, a 120-byte buffer
    // becomes 320.
    if (bytes_.size() < used_ + n) bytes_.resize((used_ + n) * 2);
    return bytes_.data() + used_;
}

void XptOutbox::Commit(unsigned mask, size_t offset, size_t len) {
    items_.push_back(Item{mask, offset, len});
    used_ = offset + len;
}

void XptOutbox::AddDRW(unsigned char channel, unsigned short index, const char* data, unsigned short len) {
    size_t n = 8u + len;
    int made = XPT_Proto_Make_DRW(Reserve(n), static_cast<int>(n), channel, index, data, len);
    // A failed build commits nothing, so the next item reuses the room.
    if (made > 0) Commit(0, used_, static_cast<size_t>(made));
}

void XptOutbox::AddDRWAck(unsigned char channel, const uint16_t* indices, unsigned short count) {
    // Two bytes per index after 8 bytes of headers: 3 indices need 14.
    size_t n = 8u + 2u * count;
    int made = XPT_Proto_Make_DRWAck(Reserve(n), static_cast<int>(n), channel, indices, count);
    if (made > 0) Commit(0, used_, static_cast<size_t>(made));
}

void XptOutbox::AddEmpty(unsigned char type) {
    int made = XPT_Proto_Make_Empty(Reserve(4), 4, type);
    if (made > 0) Commit(0, used_, static_cast<size_t>(made));
}

void XptOutbox::Trace(unsigned mask, const char* fmt, ...) {
    if (!XptTraceOn(mask)) return;
    char line[512];
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    if (n < 0) return;
    // vsnprintf returns the length it wanted, so a 600-character line is clipped to the 511 that
    // were stored. The terminator is kept as well, because Flush prints the line as a C string.
    size_t len = static_cast<size_t>(n) < sizeof line ? static_cast<size_t>(n) : sizeof line - 1;
    std::memcpy(Reserve(len + 1), line, len + 1);
    Commit(mask, used_, len + 1);
    hasTrace_ = true;
}

void XptOutbox::Flush(int skt, const struct sockaddr_in* dst) {
    if (items_.empty()) return;
    // The batch is used only when there is nothing to print; otherwise items go one by one, so
    // trace lines keep their place among the sends.
    if (!XptTraceOn(0x4) && !hasTrace_) {
        // Nothing to trace: every datagram of the step in one system call.
        sendList_.clear();
        for (const Item& it : items_) sendList_.push_back(XptSendItem{bytes_.data() + it.offset, it.len});
        XptSendBatch(skt, dst, sendList_.data(), static_cast<int>(sendList_.size()));
        Clear();
        return;
    }
    for (const Item& it : items_) {
        const char* p = bytes_.data() + it.offset;
        if (it.mask) {
            XPT_DebugTrace(it.mask, "%s", p);
            continue;
        }
        // The second byte of a built datagram is its message type.
        switch (static_cast<unsigned char>(p[1])) {
        case MSG_DRW: XptSendBuilt(skt, dst, p, static_cast<int>(it.len), "MSG_DRW", "Send MSG_DRW "); break;
        case MSG_DRW_ACK:
            XptSendBuilt(skt, dst, p, static_cast<int>(it.len), "MSG_DRW_ACK", "Send MSG_DRW_ACK ");
            break;
        case MSG_ALIVE: XptSendBuilt(skt, dst, p, static_cast<int>(it.len), "MSG_ALIVE"); break;
        case MSG_ALIVE_ACK: XptSendBuilt(skt, dst, p, static_cast<int>(it.len), "MSG_ALIVE_ACK"); break;
        case MSG_CLOSE: XptSendBuilt(skt, dst, p, static_cast<int>(it.len), "MSG_CLOSE"); break;
        default: XptSendBuilt(skt, dst, p, static_cast<int>(it.len), "datagram"); break;
        }
    }
    Clear();
}

// Returns copies, which outlast Clear; nothing is sent or removed.
std::vector<std::vector<char>> XptOutbox::Datagrams() const {
    std::vector<std::vector<char>> out;
    for (const Item& it : items_) {
        if (it.mask) continue;
        const char* p = bytes_.data() + it.offset;
        out.emplace_back(p, p + it.len);
    }
    return out;
}

void XptOutbox::Clear() {
    // Keeps the allocated memory for the next round.
    items_.clear();
    used_ = 0;
    hasTrace_ = false;
}
