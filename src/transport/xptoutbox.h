// Datagrams and trace lines a session produces while its lock is held; they
// are sent and written after the lock is released, in the order they were
// made. Kept by each data thread and reused cycle after cycle.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <vector>

#include "xpt_internal.h"

class XptOutbox {
public:
    // The datagrams: copied in now, so the blocks they came from may be
    // acknowledged and freed before the send.
    void AddDRW(unsigned char channel, unsigned short index, const char* data, unsigned short len);
    void AddDRWAck(unsigned char channel, const uint16_t* indices, unsigned short count);
    // MSG_ALIVE, MSG_ALIVE_ACK, MSG_CLOSE.
    void AddEmpty(unsigned char type);
    // A trace line; formatted only when the mask passes the trace level.
    void Trace(unsigned mask, const char* fmt, ...)
#ifdef __GNUC__
        __attribute__((format(printf, 3, 4)))
#endif
        ;

    // Sends every datagram to dst over skt, in order and in one system call
    // when nothing is traced, and writes the trace lines, then empties the
    // outbox. Call without the session lock.
    void Flush(int skt, const struct sockaddr_in* dst);

    bool Empty() const {
        return items_.empty();
    }
    // Calls fn(bytes, length) for each queued datagram, in order.
    template <typename Fn>
    void ForEachDatagram(Fn&& fn) const {
        for (const Item& it : items_)
            if (!it.mask) fn(bytes_.data() + it.offset, it.len);
    }
    // What is queued, for tests: the datagrams as whole byte strings.
    std::vector<std::vector<char>> Datagrams() const;
    void Clear();

private:
    struct Item {
        unsigned mask;  // 0: a datagram; else a trace line of that mask
        size_t offset;  // into bytes_
        size_t len;
    };
    char* Reserve(size_t n);
    void Commit(unsigned mask, size_t offset, size_t len);

    std::vector<char> bytes_;
    size_t used_ = 0;
    std::vector<Item> items_;
    bool hasTrace_ = false;
    std::vector<XptSendItem> sendList_;  // kept for the next flush
};
