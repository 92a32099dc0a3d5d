// What the set-up thread does with hostile datagrams: the first input byte
// picks the side, the relay state, the sender and the LAN search flag; the
// rest is one received datagram, checked as the receive routine checks it.
#include <arpa/inet.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "xpt_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static st_XPT_SessionSlot* slot = new st_XPT_SessionSlot;
    std::memset(static_cast<void*>(slot), 0, sizeof *slot);
    const uint8_t pick = data[0];
    slot->bDevice = pick & 1;
    slot->P2PReqResult = 1;
    slot->LoginResult = 1;
    slot->RLYReqResult = static_cast<uint8_t>(251 + (pick >> 1) % 5);
    std::strcpy(slot->Prefix, "JQT");
    std::strcpy(slot->CheckCode, "ABC");
    slot->SerialNumber = 42;
    XptSetupExtra x{};
    x.Servers[0].sin_family = AF_INET;
    x.Servers[0].sin_addr.s_addr = htonl(0x0A000001);
    x.Servers[0].sin_port = htons(32100);
    x.AcceptLanPeer = (pick & 0x10) != 0;
    x.SharingEnabled = (pick & 0x20) != 0;
    std::strcpy(x.LanText, "192.168.1.5");
    sockaddr_in from = (pick & 0x40) ? x.Servers[0] : sockaddr_in{};
    from.sin_family = AF_INET;
    if (!(pick & 0x40)) from.sin_addr.s_addr = htonl(0x0A000032);
    x.PunchPeers[0] = from;
    x.PunchCount = (pick & 0x80) ? 1 : 0;

    unsigned char type = 0;
    unsigned short bodySize = 0;
    char body[XPT_MAX_PACKET_SIZE];
    if (XPT_Proto_Parse(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1), &type, &bodySize, body,
                        sizeof body) != XPT_RECV_OK)
        return 0;
    XptSetupOut out;
    // A few datagrams in a row, as a peer would send them.
    for (int i = 0; i < 3; ++i) XptSetupOnDatagram(slot, &x, from, type, body, bodySize, 1000, "key", &out);
    for (const auto& m : out.Sends)
        if (m.Len < 0 || m.Len > static_cast<int>(sizeof m.Dgram)) __builtin_trap();
    return 0;
}
