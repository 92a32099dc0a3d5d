// Fuzzes the receive path: the real XPT_Proto_Recv_ALL over a datagram
// socket pair, the datagram check with small and large capacities, and every
// body reader on what passes.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "xpt_api.h"

namespace {

// Sends one input down three paths: the datagram check followed by the body readers, a real
// receive over a local socket pair, and the text routines. The pair is made once at start-up and
// shared by all inputs; -1 marks it as absent, and the receive path is then skipped.
int gPair[2] = {-1, -1};

// Gives the same body to every reader whatever its message type, so each has to check the size for
// itself. Results are mostly ignored and the scratch variables reused, as only the memory accesses
// matter here.
void ReadEverything(const char* body, int size) {
    char prefix[XPT_DID_FIELD], check[XPT_DID_FIELD];
    unsigned serial, u1, u2;
    unsigned char uc, ver[3], c1, c2, no, cnt;
    unsigned short us, count;
    signed char sc;
    sockaddr_in a, b;
    sockaddr_in list[XPT_MAX_LIST_ADDRS + 10];
    char text[80];
    XPT_Proto_Read_DevLgn(body, size, prefix, &serial, check, &uc, ver, &a);
    XPT_Proto_Read_P2PReq(body, size, prefix, &serial, check, &a);
    XPT_Proto_Read_PunchPkt(body, size, prefix, &serial, check);
    XPT_Proto_Read_P2PRdy(body, size, prefix, &serial, check);
    XPT_Proto_Read_ListReq1(body, size, prefix, &serial, check);
    XPT_Proto_Read_RlyRdy(body, size, prefix, &serial, check);
    XPT_Proto_Read_SDevLgn(body, size, prefix, &serial, check);
    XPT_Proto_Read_MGMDumpLoginDID1(body, size, prefix, &serial, check);
    XPT_Proto_Read_RSLgn(body, size, prefix, &serial, check, &u1, &u2);
    XPT_Proto_Read_RlyPortAck(body, size, &u1, &us);
    XPT_Proto_Read_RlyReq(body, size, prefix, &serial, check, &a, &u1);
    XPT_Proto_Read_RlyTo(body, size, &a, &u1);
    XPT_Proto_Read_RlyPkt(body, size, prefix, &serial, check, &uc, &u1);
    XPT_Proto_Read_Addr(body, size, &a);
    XPT_Proto_Read_HelloTo(body, size, &a, &b);
    XPT_Proto_Read_Result(body, size, &sc);
    XPT_Proto_Read_ByteCount(body, size, &u1);
    XPT_Proto_Read_QueryDID(body, size, text, sizeof text);
    XPT_Proto_Read_ListReqAck(body, size, &sc, list, static_cast<int>(sizeof list / sizeof list[0]));
    // The same list again with room for three addresses, to exercise the capacity limit.
    XPT_Proto_Read_ListReqAck(body, size, &sc, list, 3);
    XPT_DRW_Read_Header(body, size, &uc, &us);
    // The index reader gets no size, so it may run only after the header reader has accepted the
    // body and set count.
    if (XPT_DRWAck_Read_Header(body, size, &uc, &count) == 0) {
        unsigned sum = 0;
        for (int i = 0; i < count; ++i) sum += XPT_DRWAck_Read_Index(body, i);
        (void)sum;
    }
    XPT_Proto_Read_MGMRemoteManagement(body, size, &c1, &c2, &no, &cnt, &us);
    // Enciphered bodies go through the decipher.
    unsigned char plain[XPT_MAX_RECV_SIZE];
    XPT_CRCDec(reinterpret_cast<const unsigned char*>(body), size, plain, sizeof plain, "fuzz-key");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    socketpair(AF_UNIX, SOCK_DGRAM, 0, gPair);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* d = reinterpret_cast<const char*>(data);
    // The cap still lies above 65535, so lengths that do not fit the 16-bit bodySize are tried
    // too.
    int len = static_cast<int>(size > 70000 ? 70000 : size);

    // Exact-size body buffers, so reads past the body are caught.
    for (unsigned short cap : {static_cast<unsigned short>(1280), static_cast<unsigned short>(16)}) {
        std::vector<char> body(cap);
        unsigned char type;
        unsigned short bodySize;
        int r = XPT_Proto_Parse(d, len, &type, &bodySize, body.data(), cap);
        if (r == 0) {
            // Cut down from cap to bodySize bytes; otherwise a read past the body would land in
            // the unused rest of the buffer and go unnoticed.
            std::vector<char> exact(body.begin(), body.begin() + bodySize);
            ReadEverything(exact.data(), bodySize);
        }
    }

    if (gPair[0] >= 0 && len <= 60000) {
        // MSG_DONTWAIT makes a full socket fail instead of hanging the run. The receive follows
        // only a complete send, so a datagram is waiting for it.
        if (send(gPair[1], d, static_cast<size_t>(len), MSG_DONTWAIT) == len) {
            std::vector<char> body(1280);
            unsigned char type;
            unsigned short bodySize;
            sockaddr_in from;
            XPT_Proto_Recv_ALL(gPair[0], &from, 0, &type, &bodySize, body.data(), 1280);
        }
    }

    // Text routines that take outside text.
    std::string s(d, static_cast<size_t>(len));
    char out[1024] = {0};
    // These routines take a C string, so they see the input only up to its first zero byte.
    XPT_DecodeString(s.c_str(), out, sizeof out);
    char norm[64] = {0};
    XPT__DIDFormat(s.c_str(), norm);
    XPT__CheckValidDID(s.c_str());
    char prefix[XPT_DID_FIELD], check[XPT_DID_FIELD];
    int serial;
    XptSplitDID(s.c_str(), prefix, &serial, check);
    return 0;
}
