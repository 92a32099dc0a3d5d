// Smoke test of the session with its real threads and socket: feeds
// MSG_DRW, MSG_DRW_ACK, MSG_ALIVE, MSG_ALIVE_ACK and MSG_CLOSE datagrams
// (well-formed, bent or raw) from the peer's address into a live session,
// then checks it still answers and drains what it can deliver. The channel
// logic itself is fuzzed on a clock of its own by xpt_session_fuzz.
//
// Input: records of [selector][length high][length low][bytes]. The
// selector's low three bits pick the type; bit 6 bends the size field; bit 7
// sends the bytes as they are, head included.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "rawpeer.h"
#include "xpt_session.h"
#include "xpttestsession.h"

namespace {

xpttest::RawPeer* gPeer = nullptr;
int gLive = -1;

void OpenSession() {
    if (!gPeer) gPeer = new xpttest::RawPeer();
    sockaddr_in local{};
    gLive = xpttest::OpenSession(&local);
    if (gLive < 0) return;
    gPeer->SetTarget(local);
    if (xpttest::StartSession(gLive, gPeer->addr()) != 0) {
        gLive = -1;
        return;
    }
    // Data of its own in flight, so acknowledgements have blocks to act on.
    std::string data(20000, 'd');
    XPT_Write(gLive, 0, &data[0], static_cast<int>(data.size()));
    XPT_Write(gLive, 3, &data[0], 3000);
}

// Reads what is ready on every channel without waiting.
void Drain(int h) {
    for (unsigned char c = 0; c < XPT_CHANNELS; ++c) {
        for (;;) {
            bool ready;
            {
                std::lock_guard<std::mutex> g(XptSync(h).Lock);
                st_XPT_SessionSlot* s = XptSlot(h);
                const the_SLL* recv = &s->LL_Recv[c];
                ready = s->ReadBufPos[c] < s->ReadBufSize[c] || (recv->pHead && recv->pHead->Idx == s->ReadIndex[c]);
            }
            if (!ready) break;
            char buf[2048];
            int len = sizeof buf;
            int r = XPT_Read(h, c, buf, &len, 10);
            if (len == 0 || (r != 0 && r != XPT_ERR_TIMEOUT)) break;
        }
    }
}

const unsigned char kTypes[8] = {MSG_DRW, MSG_DRW_ACK, MSG_ALIVE, MSG_DRW, MSG_ALIVE_ACK, MSG_DRW_ACK, MSG_DRW, 0};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (gLive < 0) OpenSession();
    if (gLive < 0) return 0;
    size_t p = 0;
    int sent = 0;
    while (p + 3 <= size && sent < 64) {
        uint8_t sel = data[p];
        size_t n = (static_cast<size_t>(data[p + 1]) << 8) | data[p + 2];
        p += 3;
        if (n > size - p) n = size - p;
        std::string bytes(reinterpret_cast<const char*>(data + p), n);
        p += n;
        unsigned char type = kTypes[sel & 7];
        if ((sel & 7) == 7) type = (sel & 0x38) == 0x38 ? MSG_CLOSE : MSG_ALIVE;  // closing takes a rare selector
        std::string dgram;
        if (sel & 0x80) {
            dgram = bytes.substr(0, 1500);
        } else {
            if (bytes.size() > 1436) bytes.resize(1436);
            dgram = xpttest::MakeDatagram(type, bytes);
            if (sel & 0x40) dgram[3] = static_cast<char>(dgram[3] + 1);
        }
        gPeer->SendRaw(dgram);
        ++sent;
    }
    // The session answers a keep-alive after everything before it.
    gPeer->SendDatagram(MSG_ALIVE, "");
    xpttest::RawPeer::Datagram d;
    bool answered = false;
    int state = 0;
    for (int i = 0; i < 50 && !answered && state == 0; ++i) {
        answered = gPeer->NextOf(MSG_ALIVE_ACK, &d, 20);
        unsigned w = 0, r = 0;
        state = XPT_Check_Buffer(gLive, 0, &w, &r);
    }
    if (state == 0 && !answered) __builtin_trap();  // an open session that stopped answering
    Drain(gLive);
    if (state != 0) {
        XPT_ForceClose(gLive);
        gLive = -1;
    }
    return 0;
}
