// The reliable channels of a session: cutting written bytes into blocks, the
// send cycle with its window, acknowledgements and re-sending, what each
// received datagram does, and when each data thread has something due. Works
// on a slot under its session lock and never touches a socket: what is to be
// sent goes to an outbox.
#include <cstring>

#include "xpt_byteorder.h"
#include "xpt_session.h"
#include "xptoutbox.h"

namespace {

// Moves the head of one list to another (keeping index order there).
void MoveHead(the_SLL* from, the_SLL* to) {
    if (the_SLL_Element* e = sll_Remove_ByNumber(from, 0)) sll_Put(to, e);
}

void CloseAbnormal(st_XPT_SessionSlot* s) {
    s->bClosedByRemote = 1;
    s->bExit_DRW = 1;
}

void NoMemory(st_XPT_SessionSlot* s) {
    s->bClosedNoMemory = 1;
    s->bExit_DRW = 1;
}

// Every reader wakes when the session ended in this step.
unsigned Ended(const st_XPT_SessionSlot* s, bool wasOpen) {
    return wasOpen && s->bExit_DRW ? XPT_WAKE_ALL : 0u;
}

// The channel's wake bit when the block its reader waits for arrived, else 0.
unsigned OnData(st_XPT_SessionSlot* s, const char* body, unsigned size, unsigned now, XptOutbox* out) {
    unsigned char c = 0;
    unsigned short i = 0;
    if (XPT_DRW_Read_Header(body, static_cast<int>(size), &c, &i) != XPT_READ_OK) {
        out->Trace(0x80, "XPT_DRW_Read_Header Error!!\n");
        return 0;
    }
    if (c >= XPT_CHANNELS) {
        out->Trace(0x8000, "Abnormal packet received!! Wrong channel number= %d, close session\n", c);
        CloseAbnormal(s);
        return 0;
    }
    if (size <= XPT_SIZE_DRW_HEAD) return 0;  // no data
    unsigned n = size - XPT_SIZE_DRW_HEAD;
    // A block larger than a block may be is never acknowledged: the reader's
    // buffer holds one block.
    if (n > static_cast<unsigned>(XPT_BLOCK_SIZE)) return 0;
    if (s->LL_Recv[c].TotalSize > XPT_RECV_LIST_LIMIT && IndexCompare(i, s->ReadIndex[c]) > 0) return 0;
    if (s->AckCount[c] >= XPT_ACK_SLOTS) return 0;
    if (s->AckCount[c] == 0) s->AckTick[c] = now;
    s->AckIndex[c][s->AckCount[c]++] = i;
    if (s->AckCount[c] > XPT_ACK_AT_ONCE) {
        out->AddDRWAck(c, s->AckIndex[c], s->AckCount[c]);
        out->Trace(0x80, "Receive XPT_DRW_MUST_ACK_SIZE MSG_DRW\n");
        s->AckCount[c] = 0;
    }
    if (IndexCompare(i, s->ReadIndex[c]) < 0) return 0;  // delivered already, acknowledged again
    the_SLL_Element* e = sll_element_Allocate(i, n);
    if (!e) {
        out->Trace(0x80, "LL_Recv Put Failed!!\n");
        NoMemory(s);
        return 0;
    }
    std::memcpy(e->DataBuf, body + XPT_SIZE_DRW_HEAD, n);
    out->Trace(0x4000, "Inset into LL_Recv Channel: %d, Index: %d, Size = %d\n", c, i, int(n));
    if (sll_Put(&s->LL_Recv[c], e) != 1) return 0;  // a duplicate is released there
    // A reader is woken for what it waits for, not for every block of it.
    const unsigned want = s->ReadWant[c];
    return want > 0 && XptSlotReadReady(s, c, want) ? 1u << c : 0u;
}

void OnAck(st_XPT_SessionSlot* s, const char* body, unsigned size, unsigned now, XptOutbox* out) {
    unsigned char c = 0;
    unsigned short n = 0;
    // The head first; the body's length against its count only after the
    // checks that close the session.
    const int head = XPT_DRWAck_Read_Header(body, static_cast<int>(size), &c, &n);
    if (head == XPT_READ_BAD_MAGIC || size < XPT_SIZE_DRW_HEAD) {
        out->Trace(0x80, "XPT_DRWAck_Read_Header Error!!\n");
        return;
    }
    if (c >= XPT_CHANNELS) {
        out->Trace(0x8000, "Abnormal packet received!! Wrong channel number= %d, close session\n", c);
        CloseAbnormal(s);
        return;
    }
    if (n >= XPT_ACK_SLOTS) {
        out->Trace(0x8000, "Abnormal packet received!! Wrong NumberOfIndex = %d, close session\n", n);
        CloseAbnormal(s);
        return;
    }
    if (head != XPT_READ_OK) {  // fewer indices than its count
        out->Trace(0x80, "XPT_DRWAck_Read_Header Error!!\n");
        return;
    }
    uint16_t& w = s->SlidWindowSize[c];
    if (n > (w + XPT_WINDOW_EXTRA) * 0.7) {
        unsigned grown = static_cast<unsigned>(w * 1.2) + 1;
        if (grown > XPT_WINDOW_MAX) {
            w = XPT_WINDOW_MAX;
        } else {
            w = static_cast<uint16_t>(grown);
            out->Trace(0x10000, "Increase SlidWindowSize to %d\n", int(w + XPT_WINDOW_EXTRA));
        }
    }
    the_SLL* sent = &s->LL_Sent[c];
    the_SLL* toSend = &s->LL_ToSend[c];
    bool tookOff = false;
    for (int j = 0; j < n; ++j) {
        unsigned short k = XPT_DRWAck_Read_Index(body, j);
        out->Trace(0x2000, "XPT_DRWAck Channel=%d, Index=%d\n", c, k);
        // A block is in one of the two lists: sent, or queued to go again.
        the_SLL_Element* acked = sll_Remove_ByIndex(sent, k);
        if (!acked) acked = sll_Remove_ByIndex(toSend, k);
        tookOff = tookOff || acked;
        sll_element_Free(acked);
        // Everything sent before an acknowledged block and still waiting
        // counts as lost and goes out again.
        while (sent->pHead && IndexCompare(static_cast<unsigned short>(sent->pHead->Idx), k) <= 0) {
            out->Trace(0x80, "Move previous ones to LL_ToSend \n");
            MoveHead(sent, toSend);
        }
    }
    // A closing session waits for its data as long as acknowledgements come.
    if (tookOff && s->bCloseWaiting) s->CloseWaitTick = now;
}

// A receive time-out at time now: MSG_ALIVE about once a second of silence,
// and the end of the session after seven of them went unanswered.
void TimeOutTick(st_XPT_SessionSlot* s, XptRecvState* st, unsigned now, int r, XptOutbox* out) {
    if (st->TimeOut % 25 == 0) {
        out->AddEmpty(MSG_ALIVE);
        st->Alive++;
        out->Trace(0x800, "Session AliveCounter = %d , TimeOutCounter=%d\n", st->Alive, st->TimeOut);
    }
    if (st->Alive > 6) {
        out->Trace(0x800, "Session is timeout!!, Due to %s\n",
                   r == XPT_RECV_FAILED ? "socket recv Error" : "time out ");
        s->bClosedByTimeout = 1;
        s->bExit_DRW = 1;
    }
    st->TimeOut++;
    st->LastTick = now;
}

// Datagrams that prove nothing about the peer (malformed, unknown, or from
// another sender) must not hold off the time-out: while they keep the
// receive busy, each 40 ms counts as one time-out.
void NoProgress(st_XPT_SessionSlot* s, XptRecvState* st, unsigned now, XptOutbox* out) {
    if (now - st->LastTick >= XPT_RECV_WAIT_MS) TimeOutTick(s, st, now, XPT_RECV_NOTHING, out);
}

bool DataPending(const st_XPT_SessionSlot* s) {
    for (unsigned c = 0; c < XPT_CHANNELS; ++c) {
        if (s->WriteBufSize[c] > 0 || s->LL_Write[c].pHead || s->LL_ToSend[c].pHead || s->LL_Sent[c].pHead) return true;
    }
    return false;
}

// A close by call waits for its data to be acknowledged; a peer that answers
// keep-alives but never acknowledges would hold it for ever. After the session
// time-out without an acknowledgement the close goes on as a forced one.
void CloseWaitStep(st_XPT_SessionSlot* s, unsigned now, XptOutbox* out) {
    if (!s->bClosedByCall || s->bExit_DRW) return;
    if (!s->bCloseWaiting) {
        s->bCloseWaiting = 1;
        s->CloseWaitTick = now;
        return;
    }
    if (now - s->CloseWaitTick < XPT_SESSION_TIMEOUT_MS || !DataPending(s)) return;
    out->Trace(0x1, "No acknowledgement for %u ms while closing, data dropped\n", now - s->CloseWaitTick);
    s->bExit_DRW = 1;
}

}  // namespace

int XptSlotWriteBlock(st_XPT_SessionSlot* s, unsigned channel, const char* buf, int len) {
    the_SLL_Element* e = sll_element_Allocate(s->WriteIndex[channel], static_cast<unsigned>(len));
    if (!e) {
        XPT_DebugTrace(0x100, "XPT_Write_Block() Failed.\n");
        return -1;
    }
    std::memcpy(e->DataBuf, buf, static_cast<size_t>(len));
    if (sll_Put(&s->LL_Write[channel], e) != 1) return -1;  // refused and released
    s->WriteIndex[channel]++;
    return len;
}

int XptSlotWrite(st_XPT_SessionSlot* s, unsigned channel, const char* buf, int len) {
    unsigned f = s->WriteBufSize[channel];
    if (static_cast<unsigned>(len) <= XPT_BLOCK_SIZE - f) {
        std::memcpy(s->WriteBuf[channel] + f, buf, static_cast<size_t>(len));
        s->WriteBufSize[channel] = static_cast<uint16_t>(f + static_cast<unsigned>(len));
        return len;
    }
    // Refuse what the block lists could not order, before anything changes.
    uint64_t total = static_cast<uint64_t>(f) + static_cast<uint64_t>(len);
    uint64_t blocks = (total + XPT_BLOCK_SIZE - 1) / XPT_BLOCK_SIZE;
    uint64_t pending = s->LL_Write[channel].ListCount + s->LL_ToSend[channel].ListCount + s->LL_Sent[channel].ListCount;
    if (pending + blocks > XPT_MAX_PENDING_BLOCKS) return XPT_ERR_INVALID_PARAMETER;

    unsigned first = XPT_BLOCK_SIZE - f;
    std::memcpy(s->WriteBuf[channel] + f, buf, first);
    s->WriteBufSize[channel] = 0;
    bool ok = XptSlotWriteBlock(s, channel, s->WriteBuf[channel], XPT_BLOCK_SIZE) > 0;
    const char* p = buf + first;
    int rest = len - static_cast<int>(first);
    while (ok && rest >= XPT_BLOCK_SIZE) {
        ok = XptSlotWriteBlock(s, channel, p, XPT_BLOCK_SIZE) > 0;
        p += XPT_BLOCK_SIZE;
        rest -= XPT_BLOCK_SIZE;
    }
    if (!ok) {
        XPT_DebugTrace(0x100, "XPT_Write_Block failed, memory allocate failed\n");
        NoMemory(s);
        return XPT_ERR_NO_MEMORY;
    }
    std::memcpy(s->WriteBuf[channel], p, static_cast<size_t>(rest));
    s->WriteBufSize[channel] = static_cast<uint16_t>(rest);
    return len;
}

int XptSlotWriteAt(st_XPT_SessionSlot* s, unsigned channel, const char* buf, int len, unsigned now) {
    const bool empty = s->WriteBufSize[channel] == 0;
    const int r = XptSlotWrite(s, channel, buf, len);
    if (empty && s->WriteBufSize[channel] > 0) s->WriteBufTick[channel] = now;
    return r;
}

void XptSlotSendCycle(st_XPT_SessionSlot* s, unsigned now, XptOutbox* out) {
    out->Trace(0x100, "Enter DRW Period send\n");
    CloseWaitStep(s, now, out);
    if (!s->bSendStarted || !XptBefore(now, s->NextAliveTick)) {
        out->AddEmpty(MSG_ALIVE);
        s->NextAliveTick = now + XPT_ALIVE_PERIOD_MS;
    }
    s->bSendStarted = 1;
    s->LastCycleTick = now;
    for (unsigned c = 0; c < XPT_CHANNELS; ++c) {
        if (s->WriteBufSize[c] > 0) {
            if (XptSlotWriteBlock(s, c, s->WriteBuf[c], s->WriteBufSize[c]) < 0) {
                out->Trace(0x100, "XPT_Write_Block failed, memory allocate failed\n");
                NoMemory(s);
            } else {
                s->WriteBufSize[c] = 0;
            }
        }
        the_SLL* toSend = &s->LL_ToSend[c];
        the_SLL* sent = &s->LL_Sent[c];
        while (toSend->ListCount + sent->ListCount < XPT_ADMIT_LIMIT && s->LL_Write[c].pHead)
            MoveHead(&s->LL_Write[c], toSend);

        unsigned window = s->SlidWindowSize[c] + XPT_WINDOW_EXTRA;
        bool haveLast = false;
        unsigned short last = 0;
        while (the_SLL_Element* e = toSend->pHead) {
            unsigned short i = static_cast<unsigned short>(e->Idx);
            bool inRun = !haveLast || i == static_cast<unsigned short>(last + 1);
            if (!inRun) {
                // A gap after a re-sent run: far ahead of the oldest
                // unacknowledged block means the window was too large.
                if (sent->pHead) {
                    unsigned short h = static_cast<unsigned short>(sent->pHead->Idx);
                    if (IndexCompare(i, h) > 0 && static_cast<unsigned short>(i - h) > window) {
                        uint16_t& w = s->SlidWindowSize[c];
                        if (w > 0) w = static_cast<uint16_t>(w * 0.8);
                        out->Trace(0x10000,
                                   "Decrease SlidWindowSize to %d ToSend Head:%d, Sent Head=%d, LastIndex=%d\n",
                                   int(w + XPT_WINDOW_EXTRA), i, h, last);
                    }
                }
                break;  // one run of consecutive indices per cycle
            }
            sll_Remove_ByNumber(toSend, 0);
            out->AddDRW(static_cast<unsigned char>(c), i, e->DataBuf, static_cast<unsigned short>(e->Size));
            out->Trace(0x2000, "XPT_DRW_Send Channel=%d, Index=%d\n", int(c), i);
            sll_Put(sent, e);
            if (sent->ListCount > window) {
                out->Trace(0x100, "LL_Sent[%d].ListCount > %d, so stop send\n", int(c), int(XPT_WINDOW_EXTRA));
                break;
            }
            haveLast = true;
            last = i;
        }
        if (s->AckCount[c] > 0) {
            out->AddDRWAck(static_cast<unsigned char>(c), s->AckIndex[c], s->AckCount[c]);
            s->AckCount[c] = 0;
        }
    }
    out->Trace(0x100, "Exit DRW Period send\n");
}

unsigned XptSlotOnReceive(st_XPT_SessionSlot* s, XptRecvState* st, unsigned now, int r, unsigned char type,
                          const char* body, unsigned size, XptOutbox* out) {
    const bool wasOpen = !s->bExit_DRW;
    unsigned wake = 0;
    switch (r) {
    case XPT_RECV_OK: break;
    case XPT_RECV_NOTHING:
    case XPT_RECV_FAILED: TimeOutTick(s, st, now, r, out); return Ended(s, wasOpen);
    case XPT_RECV_NOT_PEER:
        out->Trace(0x400, "Drop datagram 0x%02X, size %u: not from the peer\n", type, size);
        NoProgress(s, st, now, out);
        return Ended(s, wasOpen);
    case XPT_RECV_BAD_MAGIC:
        out->Trace(0x80, "XPT_Proto_Recv_ALL() ret =%d ==> header Magic or Version error \n", r);
        NoProgress(s, st, now, out);
        return Ended(s, wasOpen);
    case XPT_RECV_BAD_SIZE:
        out->Trace(0x80,
                   "XPT_Proto_Recv_ALL() ret =%d ==> Size error, byteRecv !=  sizeof(st_XPT_SessionHeader) + "
                   "DataSize \n",
                   r);
        NoProgress(s, st, now, out);
        return Ended(s, wasOpen);
    default:
        out->Trace(0x80, "XPT_Proto_Recv_ALL() ret =%d ==> data buf is too small \n", r);
        NoProgress(s, st, now, out);
        return Ended(s, wasOpen);
    }
    out->Trace(0x400, "Recv datagram 0x%02X, size %u\n", type, size);
    switch (type) {
    case MSG_CLOSE:
        s->bClosedByRemote = 1;
        s->bExit_DRW = 1;
        break;
    case MSG_ALIVE:
        st->Alive = 0;
        st->LastTick = now;
        out->AddEmpty(MSG_ALIVE_ACK);
        // The peer is there: the two oldest unacknowledged blocks of each
        // channel go out again.
        for (unsigned c = 0; c < XPT_CHANNELS; ++c) {
            for (int k = 0; k < 2 && s->LL_Sent[c].pHead; ++k) MoveHead(&s->LL_Sent[c], &s->LL_ToSend[c]);
        }
        break;
    case MSG_ALIVE_ACK:
        st->Alive = 0;
        st->LastTick = now;
        break;
    case MSG_DRW:
        st->TimeOut = 0;
        st->Alive = 0;
        st->LastTick = now;
        wake = OnData(s, body, size, now, out);
        break;
    case MSG_DRW_ACK:
        st->TimeOut = 0;
        st->Alive = 0;
        st->LastTick = now;
        OnAck(s, body, size, now, out);
        break;
    default: NoProgress(s, st, now, out); break;
    }
    return wake | Ended(s, wasOpen);
}

unsigned XptSlotSendDue(const st_XPT_SessionSlot* s, unsigned now) {
    if (!s->bSendStarted) return now;
    unsigned due = s->NextAliveTick;
    auto sooner = [&due](unsigned t) {
        if (XptBefore(t, due)) due = t;
    };
    if (s->bClosedByCall && !s->bExit_DRW) {
        if (!s->bCloseWaiting) return now;
        if (DataPending(s)) sooner(s->CloseWaitTick + XPT_SESSION_TIMEOUT_MS);
    }
    for (unsigned c = 0; c < XPT_CHANNELS; ++c) {
        const the_SLL& toSend = s->LL_ToSend[c];
        const the_SLL& sent = s->LL_Sent[c];
        const bool blocks =
            toSend.pHead || (s->LL_Write[c].pHead && toSend.ListCount + sent.ListCount < XPT_ADMIT_LIMIT);
        if (blocks) {
            // Room in the window: at once. A full window lets one block
            // through per period, as a cycle always sends its first block.
            if (sent.ListCount < s->SlidWindowSize[c] + XPT_WINDOW_EXTRA) return now;
            sooner(s->LastCycleTick + XPT_SEND_PERIOD_MS);
        } else if (s->WriteBufSize[c] > 0) {
            sooner(s->WriteBufTick[c] + XPT_GATHER_MS);
        }
    }
    return due;
}

bool XptSlotSendWakeNeeded(const st_XPT_SessionSlot* s, unsigned now) {
    return s->bSendSleeping && XptBefore(XptSlotSendDue(s, now), s->SendWakeTick);
}

void XptSlotSendAcks(st_XPT_SessionSlot* s, XptOutbox* out) {
    for (unsigned c = 0; c < XPT_CHANNELS; ++c) {
        if (s->AckCount[c] == 0) continue;
        out->AddDRWAck(static_cast<unsigned char>(c), s->AckIndex[c], s->AckCount[c]);
        s->AckCount[c] = 0;
    }
}

void XptSlotAckInOrder(st_XPT_SessionSlot* s, XptOutbox* out) {
    for (unsigned c = 0; c < XPT_CHANNELS; ++c) {
        if (s->AckCount[c] == 0) continue;
        // Sorted and without repeats: in order when the list runs from the
        // read index to its tail without a gap (or every block was read).
        const the_SLL* recv = &s->LL_Recv[c];
        if (recv->pHead != nullptr &&
            (recv->pHead->Idx != s->ReadIndex[c] ||
             static_cast<uint16_t>(recv->pTail->Idx - recv->pHead->Idx + 1) != recv->ListCount))
            continue;
        out->AddDRWAck(static_cast<unsigned char>(c), s->AckIndex[c], s->AckCount[c]);
        s->AckCount[c] = 0;
    }
}

unsigned XptSlotRecvWait(const st_XPT_SessionSlot* s, const XptRecvState* st, unsigned now) {
    // Only every 25th time-out step does something (MSG_ALIVE, maybe the end
    // of the session); the ones between are counted when the wait ends.
    const unsigned rem = st->TimeOut % 25u;
    const unsigned steps = rem == 0 ? 1 : 26 - rem;
    unsigned due = st->LastTick + steps * XPT_RECV_WAIT_MS;
    for (unsigned c = 0; c < XPT_CHANNELS; ++c) {
        if (s->AckCount[c] == 0) continue;
        const unsigned ack = s->AckTick[c] + XPT_ACK_DELAY_MS;
        if (XptBefore(ack, due)) due = ack;
    }
    return XptBefore(now, due) ? due - now : 0;
}

unsigned XptSlotOnQuiet(st_XPT_SessionSlot* s, XptRecvState* st, unsigned now, XptOutbox* out) {
    const bool wasOpen = !s->bExit_DRW;
    // Bounded: every 25th step adds to the unanswered keep-alives, and the
    // seventh of them ends the session.
    while (!s->bExit_DRW && !XptBefore(now, st->LastTick + XPT_RECV_WAIT_MS))
        TimeOutTick(s, st, st->LastTick + XPT_RECV_WAIT_MS, XPT_RECV_NOTHING, out);
    bool acksDue = false;
    for (unsigned c = 0; c < XPT_CHANNELS && !acksDue; ++c)
        acksDue = s->AckCount[c] > 0 && !XptBefore(now, s->AckTick[c] + XPT_ACK_DELAY_MS);
    if (acksDue && !s->bExit_DRW) XptSlotSendAcks(s, out);
    return Ended(s, wasOpen);
}

bool XptSlotReadReady(const st_XPT_SessionSlot* s, unsigned channel, unsigned want) {
    if (want > XPT_READ_WAKE_CAP) want = XPT_READ_WAKE_CAP;
    const the_SLL* recv = &s->LL_Recv[channel];
    // Most blocks of a frame arrive while the list holds less than wanted.
    if (recv->TotalSize < want) return false;
    unsigned ready = 0;
    uint16_t next = s->ReadIndex[channel];
    for (const the_SLL_Element* e = recv->pHead; e && e->Idx == next && ready < want; e = e->pNext, ++next)
        ready += e->Size;
    return ready >= want;
}

int XptSlotTakeBlock(st_XPT_SessionSlot* s, unsigned channel, char* dst, int want) {
    the_SLL* recv = &s->LL_Recv[channel];
    if (!recv->pHead || recv->pHead->Idx != s->ReadIndex[channel]) return 0;
    the_SLL_Element* e = sll_Remove_ByNumber(recv, 0);
    s->ReadIndex[channel]++;
    // Blocks above the buffer's size are never stored.
    unsigned size = e->Size <= static_cast<unsigned>(XPT_BLOCK_SIZE) ? e->Size : XPT_BLOCK_SIZE;
    std::memcpy(s->ReadBuf[channel], e->DataBuf, size);
    s->ReadBufSize[channel] = static_cast<uint16_t>(size);
    sll_element_Free(e);
    int n = want < static_cast<int>(size) ? want : static_cast<int>(size);
    std::memcpy(dst, s->ReadBuf[channel], static_cast<size_t>(n));
    s->ReadBufPos[channel] = static_cast<uint16_t>(n);
    return n;
}
