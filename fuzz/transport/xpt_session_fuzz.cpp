// Drives one session's pure core on a clock of its own: datagrams from the
// peer (well-formed, bent or raw), datagrams from a stranger, receive
// time-outs, send cycles as time passes, writes, reads and a close by call.
// After every step the slot must be consistent, and an open session must
// answer a keep-alive.
//
// Input: records of [selector][length high][length low][bytes]. The
// selector's low three bits pick the type; bit 6 bends the size field; bit 7
// sends the bytes as they are, head included. Bits 3..5 let time pass, in
// steps of 15 ms, after the record. Selector 7 with bits 3..5 picks an action
// of the session's own side instead (see Act).
#include <cstdint>
#include <cstring>
#include <string>

#include "rawpeer.h"
#include "xptsim.h"

namespace {

const unsigned char kTypes[8] = {MSG_DRW, MSG_DRW_ACK, MSG_ALIVE, MSG_DRW, MSG_ALIVE_ACK, MSG_DRW_ACK, MSG_DRW, 0};

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// Indices rise in 16-bit wrap-around order, counts and sizes add up.
void CheckList(const the_SLL& l) {
    unsigned count = 0, total = 0;
    const the_SLL_Element* prev = nullptr;
    for (const the_SLL_Element* e = l.pHead; e; e = e->pNext) {
        Check(e->pPrev == prev);
        Check(e->Size >= 1 && e->Size <= XPT_BLOCK_SIZE);
        if (prev) Check(IndexCompare(static_cast<unsigned short>(e->Idx), static_cast<unsigned short>(prev->Idx)) > 0);
        ++count;
        total += e->Size;
        prev = e;
    }
    Check(l.pTail == prev && l.ListCount == count && l.TotalSize == total);
}

void CheckSlot(const st_XPT_SessionSlot* s) {
    for (unsigned c = 0; c < XPT_CHANNELS; ++c) {
        CheckList(s->LL_Write[c]);
        CheckList(s->LL_ToSend[c]);
        CheckList(s->LL_Sent[c]);
        CheckList(s->LL_Recv[c]);
        Check(s->ReadBufPos[c] <= s->ReadBufSize[c] && s->ReadBufSize[c] <= XPT_BLOCK_SIZE);
        Check(s->WriteBufSize[c] <= XPT_BLOCK_SIZE);
        Check(s->AckCount[c] <= XPT_ACK_SLOTS);
        Check(s->SlidWindowSize[c] <= XPT_WINDOW_MAX);
        Check(s->LL_ToSend[c].ListCount + s->LL_Sent[c].ListCount <= XPT_ADMIT_LIMIT + 1);
    }
}

// Everything the session sent must be a well-formed datagram of its own kinds.
void CheckSent(xpttest::SimSide& side, bool* aliveAck) {
    for (const std::string& d : side.TakeSent()) {
        Check(d.size() >= 4 && d.size() <= XPT_MAX_PACKET_SIZE);
        unsigned char type = 0;
        unsigned short size = 0;
        char body[XPT_MAX_RECV_SIZE];
        Check(XPT_Proto_Parse(d.data(), static_cast<int>(d.size()), &type, &size, body, sizeof body) == XPT_RECV_OK);
        Check(type == MSG_DRW || type == MSG_DRW_ACK || type == MSG_ALIVE || type == MSG_ALIVE_ACK);
        if (type == MSG_ALIVE_ACK && aliveAck) *aliveAck = true;
    }
}

class Run {
public:
    // The receive state starts at this clock.
    Run() {
        side.Receive(now, "", XPT_RECV_NOTHING);
        side.TakeSent();
    }
    // Lets ms pass as the two threads would: the receive thread's time-out
    // steps and acknowledgements when due, the send cycles when due.
    void Pass(unsigned ms) {
        for (unsigned i = 0; i < ms && !side.slot()->bExit_DRW; ++i) {
            ++now;
            side.Quiet(now);
            if (!side.slot()->bExit_DRW) side.SendDue(now);
            CheckSent(side, nullptr);
        }
        CheckSlot(side.slot());
    }
    void Receive(const std::string& dgram, int r = XPT_RECV_OK) {
        if (side.slot()->bExit_DRW) return;
        side.Wake(now);
        if (side.slot()->bExit_DRW) return;
        side.Receive(now, dgram, r);
        CheckSlot(side.slot());
    }
    // Actions of the session's own side.
    void Act(unsigned which, const std::string& bytes) {
        unsigned channel = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) & 7;
        switch (which) {
        case 1:  // a write of the bytes (repeated up to 64 times)
            if (!bytes.empty()) {
                std::string data;
                unsigned times =
                    1u + (bytes.size() > 1 ? static_cast<unsigned>(static_cast<unsigned char>(bytes[1])) % 64u : 0u);
                for (unsigned i = 0; i < times; ++i) data += bytes;
                side.Write(channel, data);
            }
            break;
        case 2:  // a read of what is in order
            side.Read(channel, bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) * 64u + 1 : 4096);
            break;
        case 3: side.BeginClose(); break;
        case 4: Receive(bytes, XPT_RECV_NOT_PEER); break;
        case 5: Receive("", XPT_RECV_NOTHING); break;
        case 6: Pass(1000); break;
        default: break;
        }
        CheckSlot(side.slot());
    }

    xpttest::SimSide side;
    unsigned now = 0xFFFFF000u;  // the tick wraps during a run
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Run run;
    // Data of its own in flight, so acknowledgements have blocks to act on.
    run.side.Write(0, std::string(20000, 'd'));
    run.side.Write(3, std::string(3000, 't'));
    run.Pass(25);
    size_t p = 0;
    int records = 0;
    while (p + 3 <= size && records < 256) {
        uint8_t sel = data[p];
        size_t n = (static_cast<size_t>(data[p + 1]) << 8) | data[p + 2];
        p += 3;
        if (n > size - p) n = size - p;
        std::string bytes(reinterpret_cast<const char*>(data + p), n);
        p += n;
        ++records;
        unsigned pass = ((sel >> 3) & 7u) * 15u;
        if ((sel & 0x87) == 7) {
            unsigned which = (sel >> 3) & 7u;
            if (which == 7) {
                run.Receive(xpttest::MakeDatagram(MSG_CLOSE, bytes));
            } else if (which == 0) {
                run.Receive(xpttest::MakeDatagram(MSG_ALIVE, bytes));
            } else {
                run.Act(which, bytes);
            }
            continue;
        }
        std::string dgram;
        if (sel & 0x80) {
            dgram = bytes.substr(0, 1500);
        } else {
            if (bytes.size() > 1436) bytes.resize(1436);
            dgram = xpttest::MakeDatagram(kTypes[sel & 7], bytes);
            if (sel & 0x40) dgram[3] = static_cast<char>(dgram[3] + 1);
        }
        run.Receive(dgram);
        run.Pass(pass);
    }
    // An open session answers a keep-alive at once.
    if (!run.side.slot()->bExit_DRW) {
        CheckSent(run.side, nullptr);
        run.Receive(xpttest::MakeDatagram(MSG_ALIVE, ""));
        bool answered = false;
        CheckSent(run.side, &answered);
        Check(answered);
    }
    return 0;
}
