// Wire form of every datagram: pure writers, readers and datagram makers
// over byte buffers. Nothing here touches a socket.
#include <cstring>

#include "xpt_byteorder.h"
#include "xpt_internal.h"

// Turns protocol fields into datagram bytes and back, using nothing but the caller's buffers. To
// send, a maker has Begin check the room, write the 4-byte head and zero the body, then a record
// writer fills that body in place. On receipt XPT_Proto_Parse must come first: it checks the head
// and yields type and body size, and the reader for that type then takes the body apart. Records
// are laid directly over the bytes, so these asserts hold their layout to the wire sizes. There is
// no shared state, and results are lengths or status codes.
static_assert(sizeof(st_XPT_SessionHeader) == 4, "head");
static_assert(sizeof(st_XPT_DIDBlock) == XPT_SIZE_DID, "DID block");
// Prefix fills bytes 0 to 7, SN 8 to 11 and CheckCode 12 to 19, which makes the block 20 bytes
// long; the offsets checked below build on that.
static_assert(offsetof(st_XPT_DIDBlock, SN) == 8 && offsetof(st_XPT_DIDBlock, CheckCode) == 12, "DID block");
static_assert(sizeof(st_XPT_AddrBlock) == XPT_SIZE_ADDR, "address block");
static_assert(sizeof(st_XPT_DevLgn) == XPT_SIZE_DEV_LGN, "DEV_LGN");
// The NAT type sits right behind the DID at 20 and the version takes 21 to 23, so the address
// starts at 24.
static_assert(offsetof(st_XPT_DevLgn, NatType) == 20 && offsetof(st_XPT_DevLgn, Version) == 21 &&
                  offsetof(st_XPT_DevLgn, LanAddr) == 24,
              "DEV_LGN");
static_assert(sizeof(st_XPT_P2PReq) == XPT_SIZE_P2P_REQ && offsetof(st_XPT_P2PReq, LanAddr) == 20, "P2P_REQ");
// These six bodies are a bare DID block, which is what lets ReadDIDBody and MakeDID serve them
// through one template.
static_assert(sizeof(st_XPT_PunchPkt) == XPT_SIZE_DID && sizeof(st_XPT_P2PRdy) == XPT_SIZE_DID &&
                  sizeof(st_XPT_ListReq1) == XPT_SIZE_DID && sizeof(st_XPT_RlyRdy) == XPT_SIZE_DID &&
                  sizeof(st_XPT_SDevLgn) == XPT_SIZE_DID && sizeof(st_XPT_MGMDumpLoginDID1) == XPT_SIZE_DID,
              "DID bodies");
static_assert(sizeof(st_XPT_RSLgn) == XPT_SIZE_RS_LGN && offsetof(st_XPT_RSLgn, Value2) == 24, "RS_LGN");
static_assert(sizeof(st_XPT_RlyPortAck) == XPT_SIZE_RLY_PORT_ACK && offsetof(st_XPT_RlyPortAck, Port) == 4,
              "RLY_PORT_ACK");
// DID in 0 to 19, relay address in 20 to 35, then the magic word at 36.
static_assert(sizeof(st_XPT_RlyReq) == XPT_SIZE_RLY_REQ && offsetof(st_XPT_RlyReq, RlyAddr) == 20 &&
                  offsetof(st_XPT_RlyReq, MagicWord) == 36,
              "RLY_REQ");
static_assert(sizeof(st_XPT_RlyTo) == XPT_SIZE_RLY_TO && offsetof(st_XPT_RlyTo, MagicWord) == 16, "RLY_TO");
// Here the magic word leads and pushes the DID to 4, unlike RLY_REQ, where it comes last.
static_assert(sizeof(st_XPT_RlyPkt) == XPT_SIZE_RLY_PKT && offsetof(st_XPT_RlyPkt, DID) == 4 &&
                  offsetof(st_XPT_RlyPkt, Role) == 24,
              "RLY_PKT");
static_assert(sizeof(st_XPT_DRWHeader) == 4 && sizeof(st_XPT_DRWAckHeader) == 4, "DRW heads");
static_assert(sizeof(st_XPT_MGMRemoteManagement) == XPT_SIZE_MGM_HEAD &&
                  offsetof(st_XPT_MGMRemoteManagement, FragLen) == 6,
              "MGM head");
// Not a datagram body: this record is filled for callers of the exported detection functions, so
// its layout is part of that interface. Four leading bytes and two 16-byte address texts give 36.
static_assert(sizeof(st_Zorvex_NetInfo) == 36 && offsetof(st_Zorvex_NetInfo, MyLanIP) == 4 &&
                  offsetof(st_Zorvex_NetInfo, MyWanIP) == 20,
              "NetInfo");

// ---- head ---------------------------------------------------------------------

void XPT_Proto_Write_Header(st_XPT_SessionHeader* head, unsigned char type, unsigned short size) {
    head->Magic = XPT_MAGIC;
    head->Type = type;
    // The size counts the body without the head. A HELLO_ACK of 20 bytes therefore announces 16,
    // and XPT_Proto_Parse depends on that relation.
    XptPut16(head->Size, size);
}

// On a wrong magic byte the outputs stay as they were; either output may be null.
int XPT_Proto_Read_Header(st_XPT_SessionHeader head, unsigned char* type, unsigned short* size) {
    if (head.Magic != XPT_MAGIC) return -1;
    if (type) *type = head.Type;
    if (size) *size = static_cast<unsigned short>(XptGet16(head.Size));
    return 0;
}

// Judges a received datagram in a fixed order: nothing there, wrong magic, wrong size, too big for
// body, good. From the size check on, type and size are already reported, so a caller can still
// trace a datagram that is turned down.
int XPT_Proto_Parse(const char* dgram, int len, unsigned char* type, unsigned short* size, char* body,
                    unsigned short cap) {
    // A negative receive result ends here too, before it could be used as a length.
    if (!dgram || len <= 0) return XPT_RECV_NOTHING;
    // Missing head bytes of a runt datagram count as zero.
    st_XPT_SessionHeader head{};
    // A datagram of 2 bytes with the right magic gets size 0 here. The size check below then
    // compares 0 with 2 - 4 = -2 and reports a bad size, so a runt does not pass as an empty
    // message.
    std::memcpy(&head, dgram, len < 4 ? static_cast<size_t>(len) : 4u);
    unsigned char t = 0;
    unsigned short s = 0;
    if (XPT_Proto_Read_Header(head, &t, &s) != 0) return XPT_RECV_BAD_MAGIC;
    if (type) *type = t;
    if (size) *size = s;
    // The match must be exact: both a cut datagram and one with extra bytes at the end are
    // refused.
    if (static_cast<int>(s) != len - 4) return XPT_RECV_BAD_SIZE;
    if (s > cap) {
        // The caller gets the first cap bytes, while *size still holds the full announced length;
        // reading *size bytes from body would run past it.
        if (body && cap) std::memcpy(body, dgram + 4, cap);
        return XPT_RECV_TOO_BIG;
    }
    // An empty body leaves the buffer untouched, so old contents may remain and the reported size
    // has to be respected.
    if (body && s) std::memcpy(body, dgram + 4, s);
    return XPT_RECV_OK;
}

// ---- address and DID blocks -------------------------------------------------------

void htonAddr(const struct sockaddr_in* in, st_XPT_AddrBlock* out) {
    // Clears the tail of the block as well, since family, port and address fill just the first 8
    // of its 16 bytes.
    std::memset(out, 0, sizeof *out);
    XptPut16(out->Family, AF_INET);
    // Port and address go byte-reversed: network order turned around.
    const auto* port = reinterpret_cast<const unsigned char*>(&in->sin_port);
    const auto* addr = reinterpret_cast<const unsigned char*>(&in->sin_addr.s_addr);
    // Port 8000 is 0x1F40, held in sin_port as 1F 40, and goes out as 40 1F.
    out->Port[0] = port[1];
    out->Port[1] = port[0];
    // An address a.b.c.d leaves as the bytes d, c, b, a.
    for (int i = 0; i < 4; ++i) out->Addr[i] = addr[3 - i];
}

// Exact inverse of htonAddr for port and address. The family in the block is not looked at; the
// result is marked AF_INET whatever was received.
void ntohAddr(const st_XPT_AddrBlock* in, struct sockaddr_in* out) {
    std::memset(out, 0, sizeof *out);
    out->sin_family = AF_INET;
    auto* port = reinterpret_cast<unsigned char*>(&out->sin_port);
    auto* addr = reinterpret_cast<unsigned char*>(&out->sin_addr.s_addr);
    port[0] = in->Port[1];
    port[1] = in->Port[0];
    for (int i = 0; i < 4; ++i) addr[i] = in->Addr[3 - i];
}

namespace {

// The eighth byte stays 0, so the field is terminated even when the source is longer: "ABCDEFGH"
// is stored as "ABCDEFG". A null source gives an empty field.
void CopyField7(char dst[XPT_DID_FIELD], const char* src) {
    std::memset(dst, 0, XPT_DID_FIELD);
    if (src) std::strncpy(dst, src, XPT_DID_FIELD - 1);
}

// Readers copy at most 7 characters into zero-filled 8-byte buffers.
void ReadField7(char dst[XPT_DID_FIELD], const char src[XPT_DID_FIELD]) {
    // A null destination means the caller does not want this field.
    if (!dst) return;
    std::memset(dst, 0, XPT_DID_FIELD);
    // The loop ends after 7 bytes even if the sender left out the terminator; the eighth wire byte
    // is not read.
    for (int i = 0; i < XPT_DID_FIELD - 1 && src[i]; ++i) dst[i] = src[i];
}

// Checks the length and returns a view into the caller's buffer, not a copy, so the result lives
// no longer than body. Longer bodies are accepted and their extra bytes ignored, while a null or
// short body gives nullptr.
template <typename Rec>
const Rec* AsRecord(const void* body, int size) {
    return (body && size >= static_cast<int>(sizeof(Rec))) ? static_cast<const Rec*>(body) : nullptr;
}

// Lets readers pass on an optional address pointer without a check of their own.
void ReadAddr(const st_XPT_AddrBlock* b, struct sockaddr_in* out) {
    if (out) ntohAddr(b, out);
}

// Reader of the bodies that hold nothing but a DID block.
template <typename Rec>
int ReadDIDBody(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                char checkCode[XPT_DID_FIELD]) {
    // The length is checked before the first output is written, so a short body leaves the
    // caller's variables alone.
    const auto* r = AsRecord<Rec>(body, size);
    if (!r) return XPT_READ_SHORT;
    XPT_Proto_Read_DID(&r->DID, prefix, serial, checkCode);
    return XPT_READ_OK;
}

}  // namespace

// Clears the block first, so unused characters of both texts go out as zeros.
void XPT_Proto_Write_DID(st_XPT_DIDBlock* out, const char* prefix, unsigned serial, const char* checkCode) {
    std::memset(out, 0, sizeof *out);
    CopyField7(out->Prefix, prefix);
    XptPut32(out->SN, serial);
    CopyField7(out->CheckCode, checkCode);
}

// Has no length to check: the caller must make sure that a whole block is there, as the readers
// here do through AsRecord.
void XPT_Proto_Read_DID(const st_XPT_DIDBlock* in, char prefix[XPT_DID_FIELD], unsigned* serial,
                        char checkCode[XPT_DID_FIELD]) {
    ReadField7(prefix, in->Prefix);
    if (serial) *serial = XptGet32(in->SN);
    ReadField7(checkCode, in->CheckCode);
}

// ---- body records ---------------------------------------------------------------

void XPT_Proto_Write_DevLgn(st_XPT_DevLgn* out, const char* prefix, unsigned serial, const char* checkCode,
                            unsigned char natType, const unsigned char version[3], const struct sockaddr_in* lanAddr) {
    // XPT_Proto_Make_DevLgn_CRC passes an uninitialised local record, so this clearing is what
    // keeps stray stack bytes out of the login when version or address is missing.
    std::memset(out, 0, sizeof *out);
    XPT_Proto_Write_DID(&out->DID, prefix, serial, checkCode);
    out->NatType = natType;
    if (version) std::memcpy(out->Version, version, 3);
    if (lanAddr) htonAddr(lanAddr, &out->LanAddr);
}

int XPT_Proto_Read_DevLgn(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                          char checkCode[XPT_DID_FIELD], unsigned char* natType, unsigned char version[3],
                          struct sockaddr_in* lanAddr) {
    const auto* r = AsRecord<st_XPT_DevLgn>(body, size);
    // One check covers the whole record; after it, each field can be read without looking at size
    // again. Outputs the caller does not need may be null.
    if (!r) return XPT_READ_SHORT;
    XPT_Proto_Read_DID(&r->DID, prefix, serial, checkCode);
    if (natType) *natType = r->NatType;
    if (version) std::memcpy(version, r->Version, 3);
    ReadAddr(&r->LanAddr, lanAddr);
    return XPT_READ_OK;
}

// The same start as DEV_LGN but without NAT type and version, so the address follows the DID
// directly at 20. A null address is sent as zeros.
void XPT_Proto_Write_P2PReq(st_XPT_P2PReq* out, const char* prefix, unsigned serial, const char* checkCode,
                            const struct sockaddr_in* lanAddr) {
    std::memset(out, 0, sizeof *out);
    XPT_Proto_Write_DID(&out->DID, prefix, serial, checkCode);
    if (lanAddr) htonAddr(lanAddr, &out->LanAddr);
}

int XPT_Proto_Read_P2PReq(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                          char checkCode[XPT_DID_FIELD], struct sockaddr_in* lanAddr) {
    const auto* r = AsRecord<st_XPT_P2PReq>(body, size);
    if (!r) return XPT_READ_SHORT;
    XPT_Proto_Read_DID(&r->DID, prefix, serial, checkCode);
    ReadAddr(&r->LanAddr, lanAddr);
    return XPT_READ_OK;
}

// No separate clearing is needed, because the DID block is the whole body and its writer clears
// it. The same holds for the other writers of DID-only bodies below.
void XPT_Proto_Write_PunchPkt(st_XPT_PunchPkt* out, const char* prefix, unsigned serial, const char* checkCode) {
    XPT_Proto_Write_DID(&out->DID, prefix, serial, checkCode);
}
int XPT_Proto_Read_PunchPkt(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                            char checkCode[XPT_DID_FIELD]) {
    // The template argument supplies the size to check and the DID member; the decoding is the
    // same for the six types.
    return ReadDIDBody<st_XPT_PunchPkt>(body, size, prefix, serial, checkCode);
}

void XPT_Proto_Write_P2PRdy(st_XPT_P2PRdy* out, const char* prefix, unsigned serial, const char* checkCode) {
    XPT_Proto_Write_DID(&out->DID, prefix, serial, checkCode);
}
int XPT_Proto_Read_P2PRdy(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                          char checkCode[XPT_DID_FIELD]) {
    return ReadDIDBody<st_XPT_P2PRdy>(body, size, prefix, serial, checkCode);
}

void XPT_Proto_Write_ListReq1(st_XPT_ListReq1* out, const char* prefix, unsigned serial, const char* checkCode) {
    XPT_Proto_Write_DID(&out->DID, prefix, serial, checkCode);
}
int XPT_Proto_Read_ListReq1(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                            char checkCode[XPT_DID_FIELD]) {
    return ReadDIDBody<st_XPT_ListReq1>(body, size, prefix, serial, checkCode);
}

void XPT_Proto_Write_RlyRdy(st_XPT_RlyRdy* out, const char* prefix, unsigned serial, const char* checkCode) {
    XPT_Proto_Write_DID(&out->DID, prefix, serial, checkCode);
}
int XPT_Proto_Read_RlyRdy(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                          char checkCode[XPT_DID_FIELD]) {
    return ReadDIDBody<st_XPT_RlyRdy>(body, size, prefix, serial, checkCode);
}

void XPT_Proto_Write_SDevLgn(st_XPT_SDevLgn* out, const char* prefix, unsigned serial, const char* checkCode) {
    XPT_Proto_Write_DID(&out->DID, prefix, serial, checkCode);
}
int XPT_Proto_Read_SDevLgn(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                           char checkCode[XPT_DID_FIELD]) {
    return ReadDIDBody<st_XPT_SDevLgn>(body, size, prefix, serial, checkCode);
}

void XPT_Proto_Write_MGMDumpLoginDID1(st_XPT_MGMDumpLoginDID1* out, const char* prefix, unsigned serial,
                                      const char* checkCode) {
    XPT_Proto_Write_DID(&out->DID, prefix, serial, checkCode);
}
int XPT_Proto_Read_MGMDumpLoginDID1(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                                    char checkCode[XPT_DID_FIELD]) {
    return ReadDIDBody<st_XPT_MGMDumpLoginDID1>(body, size, prefix, serial, checkCode);
}

// Both values travel as plain 32-bit numbers and are not interpreted here.
void XPT_Proto_Write_RSLgn(st_XPT_RSLgn* out, const char* prefix, unsigned serial, const char* checkCode,
                           unsigned value1, unsigned value2) {
    std::memset(out, 0, sizeof *out);
    XPT_Proto_Write_DID(&out->DID, prefix, serial, checkCode);
    XptPut32(out->Value1, value1);
    XptPut32(out->Value2, value2);
}

int XPT_Proto_Read_RSLgn(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                         char checkCode[XPT_DID_FIELD], unsigned* value1, unsigned* value2) {
    const auto* r = AsRecord<st_XPT_RSLgn>(body, size);
    if (!r) return XPT_READ_SHORT;
    XPT_Proto_Read_DID(&r->DID, prefix, serial, checkCode);
    if (value1) *value1 = XptGet32(r->Value1);
    if (value2) *value2 = XptGet32(r->Value2);
    return XPT_READ_OK;
}

void XPT_Proto_Write_RlyPortAck(st_XPT_RlyPortAck* out, unsigned magicWord, unsigned short port) {
    // Also clears whatever the record holds behind the port.
    std::memset(out, 0, sizeof *out);
    XptPut32(out->MagicWord, magicWord);
    XptPut16(out->Port, port);
}

int XPT_Proto_Read_RlyPortAck(const void* body, int size, unsigned* magicWord, unsigned short* port) {
    const auto* r = AsRecord<st_XPT_RlyPortAck>(body, size);
    if (!r) return XPT_READ_SHORT;
    if (magicWord) *magicWord = XptGet32(r->MagicWord);
    if (port) *port = static_cast<unsigned short>(XptGet16(r->Port));
    return XPT_READ_OK;
}

void XPT_Proto_Write_RlyReq(st_XPT_RlyReq* out, const char* prefix, unsigned serial, const char* checkCode,
                            const struct sockaddr_in* relay, unsigned magicWord) {
    std::memset(out, 0, sizeof *out);
    XPT_Proto_Write_DID(&out->DID, prefix, serial, checkCode);
    // With no relay given, the address stays zero and the magic word still goes out at its fixed
    // place.
    if (relay) htonAddr(relay, &out->RlyAddr);
    XptPut32(out->MagicWord, magicWord);
}

int XPT_Proto_Read_RlyReq(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                          char checkCode[XPT_DID_FIELD], struct sockaddr_in* relay, unsigned* magicWord) {
    const auto* r = AsRecord<st_XPT_RlyReq>(body, size);
    if (!r) return XPT_READ_SHORT;
    XPT_Proto_Read_DID(&r->DID, prefix, serial, checkCode);
    ReadAddr(&r->RlyAddr, relay);
    if (magicWord) *magicWord = XptGet32(r->MagicWord);
    return XPT_READ_OK;
}

void XPT_Proto_Write_RlyTo(st_XPT_RlyTo* out, const struct sockaddr_in* relay, unsigned magicWord) {
    std::memset(out, 0, sizeof *out);
    if (relay) htonAddr(relay, &out->RlyAddr);
    XptPut32(out->MagicWord, magicWord);
}

// This body carries no DID, just the relay address and the magic word.
int XPT_Proto_Read_RlyTo(const void* body, int size, struct sockaddr_in* relay, unsigned* magicWord) {
    const auto* r = AsRecord<st_XPT_RlyTo>(body, size);
    if (!r) return XPT_READ_SHORT;
    ReadAddr(&r->RlyAddr, relay);
    if (magicWord) *magicWord = XptGet32(r->MagicWord);
    return XPT_READ_OK;
}

// The parameters put the DID first and the magic word last, whereas the wire order is magic word,
// DID, role.
void XPT_Proto_Write_RlyPkt(st_XPT_RlyPkt* out, const char* prefix, unsigned serial, const char* checkCode,
                            unsigned char role, unsigned magicWord) {
    std::memset(out, 0, sizeof *out);
    XptPut32(out->MagicWord, magicWord);
    XPT_Proto_Write_DID(&out->DID, prefix, serial, checkCode);
    out->Role = role;
}

int XPT_Proto_Read_RlyPkt(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                          char checkCode[XPT_DID_FIELD], unsigned char* role, unsigned* magicWord) {
    const auto* r = AsRecord<st_XPT_RlyPkt>(body, size);
    if (!r) return XPT_READ_SHORT;
    if (magicWord) *magicWord = XptGet32(r->MagicWord);
    XPT_Proto_Read_DID(&r->DID, prefix, serial, checkCode);
    if (role) *role = r->Role;
    return XPT_READ_OK;
}

// ---- bodies without a record ---------------------------------------------------------

int XPT_Proto_Read_Addr(const void* body, int size, struct sockaddr_in* addr) {
    // Reads the body that MakeAddr writes, shared by HELLO_ACK, PUNCH_TO and the plain
    // SDEV_LGN_ACK.
    const auto* r = AsRecord<st_XPT_AddrBlock>(body, size);
    if (!r) return XPT_READ_SHORT;
    ReadAddr(r, addr);
    return XPT_READ_OK;
}

int XPT_Proto_Read_HelloTo(const void* body, int size, struct sockaddr_in* addr1, struct sockaddr_in* addr2) {
    // Both blocks must be present, 32 bytes in all; a body with one address counts as short.
    if (!body || size < XPT_SIZE_HELLO_TO) return XPT_READ_SHORT;
    const auto* b = static_cast<const st_XPT_AddrBlock*>(body);
    ReadAddr(&b[0], addr1);
    ReadAddr(&b[1], addr2);
    return XPT_READ_OK;
}

int XPT_Proto_Read_Result(const void* body, int size, signed char* result) {
    if (!body || size < 1) return XPT_READ_SHORT;
    // The cast keeps negative results: MakeResult sends -1 as 0xFF, and it comes back as -1. One
    // byte is enough here, although the makers send zeros behind it.
    if (result) *result = static_cast<signed char>(*static_cast<const unsigned char*>(body));
    return XPT_READ_OK;
}

int XPT_Proto_Read_ByteCount(const void* body, int size, unsigned* count) {
    if (!body || size < XPT_SIZE_BYTE_COUNT) return XPT_READ_SHORT;
    if (count) *count = XptGet32(static_cast<const unsigned char*>(body));
    return XPT_READ_OK;
}

int XPT_Proto_Read_QueryDID(const void* body, int size, char* text, int cap) {
    if (!body || size < XPT_QUERY_DID_TEXT) return XPT_READ_SHORT;
    // The body itself was fine, so this still reports success, but with nowhere to put the text
    // nothing is written.
    if (!text || cap <= 0) return XPT_READ_OK;
    const char* src = static_cast<const char*>(body);
    int n = 0;
    // The wire text may fill its field without a terminator, so both bounds are tested before
    // src[n] is read. With cap 8 at most 7 characters are copied, and the terminator goes into the
    // place kept free by cap - 1.
    while (n < XPT_QUERY_DID_TEXT && n < cap - 1 && src[n]) {
        text[n] = src[n];
        ++n;
    }
    text[n] = '\0';
    return XPT_READ_OK;
}

// Returns how many addresses were stored, which can be fewer than the announced number handed out
// in count. A negative return means the body was too short for its 4 leading bytes.
int XPT_Proto_Read_ListReqAck(const void* body, int size, signed char* count, struct sockaddr_in* addrs, int maxAddrs) {
    if (!body || size < 4) return XPT_READ_SHORT;
    const auto* b = static_cast<const unsigned char*>(body);
    signed char n = static_cast<signed char>(b[0]);
    if (count) *count = n;
    // The sender's number is not relied on alone. A body of 36 bytes holds (36 - 4) / 16 = 2
    // addresses, so an announced 5 is cut to 2.
    int present = (size - 4) / XPT_SIZE_ADDR;
    // The count byte is signed here; 0xFF is reported as -1 and stores no addresses.
    int take = n < 0 ? 0 : n;
    if (take > present) take = present;
    // Without an array the call still reports count and returns 0.
    if (!addrs || maxAddrs < 0) maxAddrs = 0;
    if (take > maxAddrs) take = maxAddrs;
    const auto* blocks = reinterpret_cast<const st_XPT_AddrBlock*>(b + 4);
    for (int i = 0; i < take; ++i) ntohAddr(&blocks[i], &addrs[i]);
    return take;
}

// ---- DRW, DRW_ACK and remote-management heads -----------------------------------

void XPT_DRW_Write_Header(st_XPT_DRWHeader* out, unsigned char channel, unsigned short index) {
    // The three assignments cover the 4 bytes of the head, so no clearing is needed.
    out->Magic = XPT_DRW_MAGIC;
    out->Channel = channel;
    XptPut16(out->Index, index);
}

// Separates a short body from one with the wrong magic, and leaves the outputs alone in both
// cases.
int XPT_DRW_Read_Header(const void* body, int size, unsigned char* channel, unsigned short* index) {
    const auto* r = AsRecord<st_XPT_DRWHeader>(body, size);
    if (!r) return XPT_READ_SHORT;
    if (r->Magic != XPT_DRW_MAGIC) return XPT_READ_BAD_MAGIC;
    if (channel) *channel = r->Channel;
    if (index) *index = static_cast<unsigned short>(XptGet16(r->Index));
    return XPT_READ_OK;
}

void XPT_DRWAck_Write_Header(st_XPT_DRWAckHeader* out, unsigned char channel, unsigned short count) {
    out->Magic = XPT_DRW_MAGIC;
    out->Channel = channel;
    XptPut16(out->Count, count);
}

int XPT_DRWAck_Read_Header(const void* body, int size, unsigned char* channel, unsigned short* count) {
    const auto* r = AsRecord<st_XPT_DRWAckHeader>(body, size);
    if (!r) return XPT_READ_SHORT;
    if (r->Magic != XPT_DRW_MAGIC) return XPT_READ_BAD_MAGIC;
    unsigned n = XptGet16(r->Count);
    if (channel) *channel = r->Channel;
    if (count) *count = static_cast<unsigned short>(n);
    // Proves that the announced indices are really there: 3 of them need 4 + 2 * 3 = 10 bytes.
    // Channel and count are already written at this point, so the return value decides whether
    // they may be used.
    if (static_cast<long>(size) < 4 + 2 * static_cast<long>(n)) return XPT_READ_SHORT;
    return XPT_READ_OK;
}

// Does no checking of its own. The index i must be at least 0 and below the count from a
// successful XPT_DRWAck_Read_Header; i = 2 reads bytes 8 and 9 of the body.
unsigned short XPT_DRWAck_Read_Index(const void* body, int i) {
    const auto* b = static_cast<const unsigned char*>(body);
    return static_cast<unsigned short>(XptGet16(b + 4 + 2 * i));
}

void XPT_Proto_Write_MGMRemoteManagement(st_XPT_MGMRemoteManagement* out, unsigned char code1, unsigned char code2,
                                         unsigned char fragNo, unsigned char fragCount, unsigned short fragLen) {
    std::memset(out, 0, sizeof *out);
    out->Magic = XPT_MGM_MAGIC;
    out->Code2 = code2;
    out->Code1 = code1;
    out->FragNo = fragNo;
    out->FragCount = fragCount;
    // Counts the data of this one fragment, without the head and without the other fragments.
    XptPut16(out->FragLen, fragLen);
}

int XPT_Proto_Read_MGMRemoteManagement(const void* body, int size, unsigned char* code1, unsigned char* code2,
                                       unsigned char* fragNo, unsigned char* fragCount, unsigned short* fragLen) {
    const auto* r = AsRecord<st_XPT_MGMRemoteManagement>(body, size);
    if (!r) return XPT_READ_SHORT;
    if (r->Magic != XPT_MGM_MAGIC) return XPT_READ_BAD_MAGIC;
    unsigned len = XptGet16(r->FragLen);
    // The fragment data must follow the head in full. The check comes before the outputs are
    // written, so a cut fragment changes nothing for the caller.
    if (static_cast<long>(size) < XPT_SIZE_MGM_HEAD + static_cast<long>(len)) return XPT_READ_SHORT;
    if (code1) *code1 = r->Code1;
    if (code2) *code2 = r->Code2;
    if (fragNo) *fragNo = r->FragNo;
    if (fragCount) *fragCount = r->FragCount;
    if (fragLen) *fragLen = static_cast<unsigned short>(len);
    return XPT_READ_OK;
}

int XPT_Proto_MGMFragmentCount(int len) {
    // A command without data still needs one datagram to carry its codes, hence 1 and not 0.
    if (len <= 0) return 1;
    // Rounds up: two full fragments and one more byte make 3.
    return len / XPT_MGM_FRAGMENT_SIZE + (len % XPT_MGM_FRAGMENT_SIZE ? 1 : 0);
}

// ---- datagram makers ------------------------------------------------------------------

namespace {

// Writes the head, zeroes the body and hands back a pointer to it, or
// nullptr when the buffer cannot hold the datagram.
unsigned char* Begin(char* buf, int cap, unsigned char type, unsigned size) {
    // The negative test has to come before the cast, which would turn a negative cap into a huge
    // room. The 0xFFFF limit is what the 16-bit size field can express.
    if (!buf || cap < 0 || size > 0xFFFF || static_cast<unsigned>(cap) < 4 + size) return nullptr;
    XPT_Proto_Write_Header(reinterpret_cast<st_XPT_SessionHeader*>(buf), type, static_cast<unsigned short>(size));
    // The makers rely on these zeros: they skip a missing text, address or data block and leave
    // its place as it is.
    std::memset(buf + 4, 0, size);
    return reinterpret_cast<unsigned char*>(buf + 4);
}

template <typename Rec>
Rec* BeginRec(char* buf, int cap, unsigned char type) {
    // Takes the size from the record type. The asserts at the top tie that to the XPT_SIZE
    // constants, so makers may return 4 plus the constant.
    return reinterpret_cast<Rec*>(Begin(buf, cap, type, sizeof(Rec)));
}

int MakeAddr(char* buf, int cap, unsigned char type, const struct sockaddr_in* a) {
    auto* b = BeginRec<st_XPT_AddrBlock>(buf, cap, type);
    if (!b) return XPT_MAKE_NO_ROOM;
    if (a) htonAddr(a, b);
    return 4 + XPT_SIZE_ADDR;
}

int MakeResult(char* buf, int cap, unsigned char type, signed char result) {
    unsigned char* b = Begin(buf, cap, type, XPT_SIZE_RESULT);
    if (!b) return XPT_MAKE_NO_ROOM;
    b[0] = static_cast<unsigned char>(result);
    return 4 + XPT_SIZE_RESULT;
}

int MakeText64(char* buf, int cap, unsigned char type, const char* text) {
    unsigned char* b = Begin(buf, cap, type, XPT_QUERY_DID_TEXT);
    if (!b) return XPT_MAKE_NO_ROOM;
    // Pads a short text with zeros. A text that fills the field goes out without a terminator,
    // which XPT_Proto_Read_QueryDID allows for.
    if (text) std::strncpy(reinterpret_cast<char*>(b), text, XPT_QUERY_DID_TEXT);
    return 4 + XPT_QUERY_DID_TEXT;
}

template <typename Rec>
int MakeDID(char* buf, int cap, unsigned char type, const char* prefix, unsigned serial, const char* checkCode) {
    auto* r = BeginRec<Rec>(buf, cap, type);
    if (!r) return XPT_MAKE_NO_ROOM;
    // The record was cleared by Begin already; this fills its single member.
    XPT_Proto_Write_DID(&r->DID, prefix, serial, checkCode);
    return 4 + static_cast<int>(sizeof(Rec));
}

// The enciphered logins: the plain body goes through the keyed cipher into
// the datagram's body, 4 bytes longer.
int MakeCiphered(char* buf, int cap, unsigned char type, const void* plain, int plainLen, const char* key) {
    // The head announces the enciphered length: a 20-byte DID record gives a body of 24 and a
    // datagram of 28 bytes.
    unsigned char* b = Begin(buf, cap, type, static_cast<unsigned>(plainLen + 4));
    if (!b) return XPT_MAKE_NO_ROOM;
    // The cipher must report exactly the announced length. On another result the head is already
    // in buf, but the error return tells the caller that there is no datagram to send.
    if (XPT_CRCEnc(static_cast<const unsigned char*>(plain), plainLen, b, plainLen + 4, key) != plainLen + 4)
        return XPT_MAKE_NO_ROOM;
    return 4 + plainLen + 4;
}

}  // namespace

int XPT_Proto_Make_Empty(char* buf, int cap, unsigned char type) {
    // The datagram is the head alone, 4 bytes with size 0; the message type says everything.
    return Begin(buf, cap, type, 0) ? 4 : XPT_MAKE_NO_ROOM;
}
int XPT_Proto_Make_Hello(char* buf, int cap) {
    return XPT_Proto_Make_Empty(buf, cap, MSG_HELLO);
}
// The receiver in XptNetWorkDetectFor takes its WAN address and port from this block and ignores
// an answer whose body is not exactly one block long.
int XPT_Proto_Make_HelloAck(char* buf, int cap, const struct sockaddr_in* seen) {
    return MakeAddr(buf, cap, MSG_HELLO_ACK, seen);
}
int XPT_Proto_Make_HelloTo(char* buf, int cap, const struct sockaddr_in* addr1, const struct sockaddr_in* addr2) {
    auto* b = reinterpret_cast<st_XPT_AddrBlock*>(Begin(buf, cap, MSG_HELLO_TO, XPT_SIZE_HELLO_TO));
    if (!b) return XPT_MAKE_NO_ROOM;
    if (addr1) htonAddr(addr1, &b[0]);
    if (addr2) htonAddr(addr2, &b[1]);
    return 4 + XPT_SIZE_HELLO_TO;
}
int XPT_Proto_Make_HelloToAck(char* buf, int cap) {
    return XPT_Proto_Make_Empty(buf, cap, MSG_HELLO_TO_ACK);
}
// Query and acknowledgement have the same body, a fixed-length text field, and differ in the type.
int XPT_Proto_Make_QueryDID(char* buf, int cap, const char* did) {
    return MakeText64(buf, cap, MSG_QUERY_DID, did);
}
int XPT_Proto_Make_QueryDIDAck(char* buf, int cap, const char* did) {
    return MakeText64(buf, cap, MSG_QUERY_DID_ACK, did);
}
int XPT_Proto_Make_DevLgn(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                          unsigned char natType, const unsigned char version[3], const struct sockaddr_in* lanAddr) {
    auto* r = BeginRec<st_XPT_DevLgn>(buf, cap, MSG_DEV_LGN);
    if (!r) return XPT_MAKE_NO_ROOM;
    XPT_Proto_Write_DevLgn(r, prefix, serial, checkCode, natType, version, lanAddr);
    return 4 + XPT_SIZE_DEV_LGN;
}
// Builds the same record as the plain login, but in a local variable, because the cipher reads it
// from there and writes its longer output into buf.
int XPT_Proto_Make_DevLgn_CRC(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                              unsigned char natType, const unsigned char version[3], const struct sockaddr_in* lanAddr,
                              const char* key) {
    st_XPT_DevLgn plain;
    XPT_Proto_Write_DevLgn(&plain, prefix, serial, checkCode, natType, version, lanAddr);
    return MakeCiphered(buf, cap, MSG_DEV_LGN_CRC, &plain, sizeof plain, key);
}
int XPT_Proto_Make_DevLgnAck(char* buf, int cap, signed char result) {
    return MakeResult(buf, cap, MSG_DEV_LGN_ACK, result);
}
int XPT_Proto_Make_DevLgnAck_CRC(char* buf, int cap, signed char result, const char* key) {
    // The same result body as the plain acknowledgement, zeros included, before it is enciphered.
    unsigned char plain[XPT_SIZE_RESULT] = {static_cast<unsigned char>(result), 0, 0, 0};
    return MakeCiphered(buf, cap, MSG_DEV_LGN_ACK_CRC, plain, sizeof plain, key);
}
int XPT_Proto_Make_P2PReq(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                          const struct sockaddr_in* lanAddr) {
    auto* r = BeginRec<st_XPT_P2PReq>(buf, cap, MSG_P2P_REQ);
    if (!r) return XPT_MAKE_NO_ROOM;
    XPT_Proto_Write_P2PReq(r, prefix, serial, checkCode, lanAddr);
    return 4 + XPT_SIZE_P2P_REQ;
}
int XPT_Proto_Make_P2PReqAck(char* buf, int cap, signed char result) {
    return MakeResult(buf, cap, MSG_P2P_REQ_ACK, result);
}
int XPT_Proto_Make_LanSearch(char* buf, int cap) {
    return XPT_Proto_Make_Empty(buf, cap, MSG_LAN_SEARCH);
}
int XPT_Proto_Make_PunchTo(char* buf, int cap, const struct sockaddr_in* peer) {
    return MakeAddr(buf, cap, MSG_PUNCH_TO, peer);
}
int XPT_Proto_Make_PunchPkt(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode) {
    return MakeDID<st_XPT_PunchPkt>(buf, cap, MSG_PUNCH_PKT, prefix, serial, checkCode);
}
int XPT_Proto_Make_P2PRdy(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode) {
    return MakeDID<st_XPT_P2PRdy>(buf, cap, MSG_P2P_RDY, prefix, serial, checkCode);
}
int XPT_Proto_Make_RSLgn(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                         unsigned value1, unsigned value2) {
    auto* r = BeginRec<st_XPT_RSLgn>(buf, cap, MSG_RS_LGN);
    if (!r) return XPT_MAKE_NO_ROOM;
    XPT_Proto_Write_RSLgn(r, prefix, serial, checkCode, value1, value2);
    return 4 + XPT_SIZE_RS_LGN;
}
int XPT_Proto_Make_RSLgnAck(char* buf, int cap, signed char result) {
    return MakeResult(buf, cap, MSG_RS_LGN_ACK, result);
}
int XPT_Proto_Make_ListReq1(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode) {
    return MakeDID<st_XPT_ListReq1>(buf, cap, MSG_LIST_REQ1, prefix, serial, checkCode);
}
int XPT_Proto_Make_ListReq(char* buf, int cap) {
    return XPT_Proto_Make_Empty(buf, cap, MSG_LIST_REQ);
}
// The largest count is 79, giving 16 * 79 + 8 = 1272 bytes; 80 would need 1288 and returns
// XPT_MAKE_TOO_MANY, whatever the buffer size. A buffer too small for an allowed count returns
// XPT_MAKE_NO_ROOM instead.
int XPT_Proto_Make_ListReqAck(char* buf, int cap, unsigned char count, const struct sockaddr_in* addrs) {
    // The datagram is 16 * count + 8 bytes and may not pass 1280.
    if (16 * count + 8 > XPT_MAX_PACKET_SIZE) return XPT_MAKE_TOO_MANY;
    unsigned char* b = Begin(buf, cap, MSG_LIST_REQ_ACK, 4u + XPT_SIZE_ADDR * count);
    if (!b) return XPT_MAKE_NO_ROOM;
    b[0] = count;
    // The count byte and three zero bytes come first, so the blocks start at 4, where
    // XPT_Proto_Read_ListReqAck looks for them.
    auto* blocks = reinterpret_cast<st_XPT_AddrBlock*>(b + 4);
    // With no array the count is still sent, followed by zeroed blocks.
    if (addrs) {
        for (int i = 0; i < count; ++i) htonAddr(&addrs[i], &blocks[i]);
    }
    return 8 + XPT_SIZE_ADDR * count;
}
int XPT_Proto_Make_RlyHello(char* buf, int cap) {
    return XPT_Proto_Make_Empty(buf, cap, MSG_RLY_HELLO);
}
int XPT_Proto_Make_RlyHelloAck(char* buf, int cap) {
    return XPT_Proto_Make_Empty(buf, cap, MSG_RLY_HELLO_ACK);
}
int XPT_Proto_Make_RlyPort(char* buf, int cap) {
    return XPT_Proto_Make_Empty(buf, cap, MSG_RLY_PORT);
}
int XPT_Proto_Make_RlyPortAck(char* buf, int cap, unsigned magicWord, unsigned short port) {
    auto* r = BeginRec<st_XPT_RlyPortAck>(buf, cap, MSG_RLY_PORT_ACK);
    if (!r) return XPT_MAKE_NO_ROOM;
    XPT_Proto_Write_RlyPortAck(r, magicWord, port);
    return 4 + XPT_SIZE_RLY_PORT_ACK;
}
int XPT_Proto_Make_ByteCount(char* buf, int cap, unsigned count) {
    unsigned char* b = Begin(buf, cap, MSG_RLY_BYTE_COUNT, XPT_SIZE_BYTE_COUNT);
    if (!b) return XPT_MAKE_NO_ROOM;
    // Begin returns a byte pointer, so the number is written straight to the start of the body
    // without a record type.
    XptPut32(b, count);
    return 4 + XPT_SIZE_BYTE_COUNT;
}
int XPT_Proto_Make_RlyReq(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                          const struct sockaddr_in* relay, unsigned magicWord) {
    auto* r = BeginRec<st_XPT_RlyReq>(buf, cap, MSG_RLY_REQ);
    if (!r) return XPT_MAKE_NO_ROOM;
    XPT_Proto_Write_RlyReq(r, prefix, serial, checkCode, relay, magicWord);
    return 4 + XPT_SIZE_RLY_REQ;
}
int XPT_Proto_Make_RlyReqAck(char* buf, int cap, signed char result) {
    return MakeResult(buf, cap, MSG_RLY_REQ_ACK, result);
}
int XPT_Proto_Make_RlyTo(char* buf, int cap, const struct sockaddr_in* relay, unsigned magicWord) {
    auto* r = BeginRec<st_XPT_RlyTo>(buf, cap, MSG_RLY_TO);
    if (!r) return XPT_MAKE_NO_ROOM;
    XPT_Proto_Write_RlyTo(r, relay, magicWord);
    return 4 + XPT_SIZE_RLY_TO;
}
int XPT_Proto_Make_RlyPkt(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                          unsigned char role, unsigned magicWord) {
    auto* r = BeginRec<st_XPT_RlyPkt>(buf, cap, MSG_RLY_PKT);
    if (!r) return XPT_MAKE_NO_ROOM;
    XPT_Proto_Write_RlyPkt(r, prefix, serial, checkCode, role, magicWord);
    return 4 + XPT_SIZE_RLY_PKT;
}
int XPT_Proto_Make_RlyRdy(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode) {
    return MakeDID<st_XPT_RlyRdy>(buf, cap, MSG_RLY_RDY, prefix, serial, checkCode);
}
int XPT_Proto_Make_SDevRun(char* buf, int cap) {
    return XPT_Proto_Make_Empty(buf, cap, MSG_SDEV_RUN);
}
int XPT_Proto_Make_SDevLgn(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode) {
    return MakeDID<st_XPT_SDevLgn>(buf, cap, MSG_SDEV_LGN, prefix, serial, checkCode);
}
// Works like the enciphered device login: the writer clears the local record in full before the
// cipher reads it.
int XPT_Proto_Make_SDevLgn_CRC(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                               const char* key) {
    st_XPT_SDevLgn plain;
    XPT_Proto_Write_SDevLgn(&plain, prefix, serial, checkCode);
    return MakeCiphered(buf, cap, MSG_SDEV_LGN_CRC, &plain, sizeof plain, key);
}
int XPT_Proto_Make_SDevLgnAck(char* buf, int cap, const struct sockaddr_in* seen) {
    return MakeAddr(buf, cap, MSG_SDEV_LGN_ACK, seen);
}
int XPT_Proto_Make_SDevLgnAck_CRC(char* buf, int cap, const struct sockaddr_in* seen, const char* key) {
    // Cleared here because htonAddr, which would do it, is skipped when no address is given.
    st_XPT_AddrBlock plain{};
    if (seen) htonAddr(seen, &plain);
    return MakeCiphered(buf, cap, MSG_SDEV_LGN_ACK_CRC, &plain, sizeof plain, key);
}
// Eight bytes stand before the data, the datagram head and the DRW head. With len 1000 the head
// announces 1004 and the datagram has 1008 bytes.
int XPT_Proto_Make_DRW(char* buf, int cap, unsigned char channel, unsigned short index, const char* data,
                       unsigned short len) {
    unsigned char* b = Begin(buf, cap, MSG_DRW, 4u + len);
    if (!b) return XPT_MAKE_NO_ROOM;
    XPT_DRW_Write_Header(reinterpret_cast<st_XPT_DRWHeader*>(b), channel, index);
    // Null data with a length still sends that many bytes, all zero from Begin.
    if (data && len) std::memcpy(b + 4, data, len);
    return 8 + len;
}
// Each index takes 2 bytes, so 3 of them give a body of 10 and a datagram of 14 bytes. The result
// matches the length check in XPT_DRWAck_Read_Header.
int XPT_Proto_Make_DRWAck(char* buf, int cap, unsigned char channel, const unsigned short* indices,
                          unsigned short count) {
    unsigned char* b = Begin(buf, cap, MSG_DRW_ACK, 4u + 2u * count);
    if (!b) return XPT_MAKE_NO_ROOM;
    XPT_DRWAck_Write_Header(reinterpret_cast<st_XPT_DRWAckHeader*>(b), channel, count);
    if (indices && count) {
        for (unsigned i = 0; i < count; ++i) XptPut16(b + 4 + 2 * i, indices[i]);
    }
    return 8 + 2 * count;
}
int XPT_Proto_Make_Alive(char* buf, int cap) {
    return XPT_Proto_Make_Empty(buf, cap, MSG_ALIVE);
}
int XPT_Proto_Make_AliveAck(char* buf, int cap) {
    return XPT_Proto_Make_Empty(buf, cap, MSG_ALIVE_ACK);
}
int XPT_Proto_Make_Close(char* buf, int cap) {
    return XPT_Proto_Make_Empty(buf, cap, MSG_CLOSE);
}
int XPT_Proto_Make_MGMDumpLoginDID(char* buf, int cap) {
    return XPT_Proto_Make_Empty(buf, cap, MSG_MGM_DUMP_LOGIN_DID);
}
int XPT_Proto_Make_MGMDumpLoginDIDDetail(char* buf, int cap) {
    return XPT_Proto_Make_Empty(buf, cap, MSG_MGM_DUMP_LOGIN_DID_DETAIL);
}
int XPT_Proto_Make_MGMDumpLoginDID1(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode) {
    return MakeDID<st_XPT_MGMDumpLoginDID1>(buf, cap, MSG_MGM_DUMP_LOGIN_DID_1, prefix, serial, checkCode);
}
int XPT_Proto_Make_MGMLogControl(char* buf, int cap, unsigned char control) {
    // Borrows the size of a result body; the control value is its first byte and the rest stays
    // zero.
    unsigned char* b = Begin(buf, cap, MSG_MGM_LOG_CONTROL, XPT_SIZE_RESULT);
    if (!b) return XPT_MAKE_NO_ROOM;
    b[0] = control;
    return 4 + XPT_SIZE_RESULT;
}
// Makes one fragment per call. The caller passes the same data and total length each time and
// counts fragNo from 0 up to one below XPT_Proto_MGMFragmentCount(len).
int XPT_Proto_Make_MGMRemoteManagement(char* buf, int cap, unsigned char code1, unsigned char code2, const char* data,
                                       int len, int fragNo) {
    if (len < 0) len = 0;
    int count = XPT_Proto_MGMFragmentCount(len);
    // The number of fragments travels in a single byte, so data needing more than 255 of them is
    // refused, as is a fragNo outside the range.
    if (fragNo < 0 || fragNo >= count || count > 255) return XPT_MAKE_NO_ROOM;
    int offset = fragNo * XPT_MGM_FRAGMENT_SIZE;
    int fragLen = len - offset;
    // Cuts all but the last fragment to the full size. For two full fragments and 10 bytes more,
    // fragNo 2 starts behind the two full ones and carries the remaining 10.
    if (fragLen > XPT_MGM_FRAGMENT_SIZE) fragLen = XPT_MGM_FRAGMENT_SIZE;
    unsigned char* b = Begin(buf, cap, MSG_MGM_REMOTE_MANAGEMENT, static_cast<unsigned>(XPT_SIZE_MGM_HEAD + fragLen));
    if (!b) return XPT_MAKE_NO_ROOM;
    XPT_Proto_Write_MGMRemoteManagement(reinterpret_cast<st_XPT_MGMRemoteManagement*>(b), code1, code2,
                                        static_cast<unsigned char>(fragNo), static_cast<unsigned char>(count),
                                        static_cast<unsigned short>(fragLen));
    // The offset applies to the caller's whole data block, not to a part already advanced by the
    // caller.
    if (data && fragLen > 0) std::memcpy(b + XPT_SIZE_MGM_HEAD, data + offset, static_cast<size_t>(fragLen));
    return 4 + XPT_SIZE_MGM_HEAD + fragLen;
}
