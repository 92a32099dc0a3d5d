/*
 * The UDP P2P transport: public interface (C linkage). The wire constants and
 * records are in xpt_wire.h, included here.
 *
 * Layers, bottom up:
 *   - support: trace, tick, scrambling, block lists, DID text, name resolution;
 *   - datagrams: pure writers and readers over byte buffers (no sockets), one
 *     maker per message type that builds the whole datagram;
 *   - sockets: listen socket, receive with time-out, send, broadcast, and one
 *     sender per message type (maker + send + trace);
 *   - network detection;
 *   - sessions, connection set-up, the device side and the relay service.
 * A layer calls only the layers below it.
 *
 * Locks and threads. Each session runs two data threads (send, receive); a
 * connect or listen runs set-up threads of its own; the relay service runs one
 * thread per process. A connect looks a server's name up on a detached thread
 * of the lookup's own, which touches only its own record and the connect
 * breaks' wake: a broken connect leaves it to end by itself. One process-wide
 * lock (TheLock) guards the session table, the connection set-up and the
 * server addresses; each session's own lock guards its channels (block
 * lists, buffers, closing flags) and is held for one step (one send cycle,
 * one batch of received datagrams, one copy) and never while waiting or
 * sending. Lock order, outer first:
 *   initialisation lock -> close lock of a session -> TheLock -> session lock
 *   initialisation lock -> relay service lock -> TheLock
 * The login key lock, the trace file lock and the connect breaks' wake lock
 * are leaves: nothing is taken while one is held. Every call here may be made from any thread; a
 * session has at most one reader per channel at a time.
 *
 * Socket addresses passed in and out are struct sockaddr_in with port and
 * address in network order.
 */
#ifndef JQ_XPT_API_H
#define JQ_XPT_API_H

#include <netinet/in.h>
#include <stddef.h>
#include <stdint.h>

#include "xpt_wire.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes of the transport (0 or a session handle for success). */
/* The transport was not initialised. */
#define XPT_ERR_NOT_INITIALIZED -1
/* XPT_Initialize was called a second time. */
#define XPT_ERR_ALREADY_INITIALIZED -2
/* A connect or listen found no peer in time, or a read's time ran out. */
#define XPT_ERR_TIMEOUT -3
/* The DID is malformed, or a server answered that it is invalid. */
#define XPT_ERR_INVALID_ID -4
/* A null pointer, a channel above 7, a length of zero or a value out of range. */
#define XPT_ERR_INVALID_PARAMETER -5
/* A server answered that the device is not online. */
#define XPT_ERR_DEVICE_NOT_ONLINE -6
/* A server host name did not resolve. */
#define XPT_ERR_RESOLVE_FAILED -7
/* A server answered that the DID prefix is invalid. */
#define XPT_ERR_INVALID_PREFIX -8
/* The device's server login was answered that its ID is out of date. */
#define XPT_ERR_ID_OUT_OF_DATE -9
/* The handle is outside 0..63 or its slot holds no session. */
#define XPT_ERR_INVALID_SESSION -11
/* The peer closed the session or sent an abnormal data datagram. */
#define XPT_ERR_SESSION_CLOSED_REMOTE -12
/* The peer stopped answering keep-alives and the session ended. */
#define XPT_ERR_SESSION_CLOSED_TIMEOUT -13
/* The session was closed by XPT_Close or XPT_ForceClose. */
#define XPT_ERR_SESSION_CLOSED_CALLED -14
/* A listen was ended by XPT_Listen_Break. */
#define XPT_ERR_USER_LISTEN_BREAK -16
/* All 64 session slots are in use. */
#define XPT_ERR_MAX_SESSION -17
/* No UDP socket could be made or bound to the port. */
#define XPT_ERR_UDP_BIND_FAILED -18
/* A connect was ended by XPT_Connect_Break or XPT_Connect_Break_ByDID. */
#define XPT_ERR_USER_CONNECT_BREAK -19
/* A data block could not be allocated; the session is closed. */
#define XPT_ERR_NO_MEMORY -20
/* A session or listen thread could not be started. */
#define XPT_ERR_THREAD_CREATE_FAILED -22

/* Results of XPT_Proto_Recv_ALL / XPT_Proto_Parse. */
#define XPT_RECV_OK 0
#define XPT_RECV_NOTHING -1   /* time-out or empty datagram */
#define XPT_RECV_FAILED -2    /* waiting or receiving failed */
#define XPT_RECV_BAD_MAGIC -3 /* first byte not 0xF1 */
#define XPT_RECV_BAD_SIZE -4  /* size field != received length - 4 */
#define XPT_RECV_TOO_BIG -5   /* body larger than the capacity (prefix copied) */

/* Results of the body readers. */
#define XPT_READ_OK 0
#define XPT_READ_BAD_MAGIC -1 /* DRW, DRW_ACK and remote-management heads only */
#define XPT_READ_SHORT -2     /* the body is shorter than what the reader reads */

/* Results of the datagram makers: the datagram length, or */
#define XPT_MAKE_NO_ROOM -1  /* the buffer is too small */
#define XPT_MAKE_TOO_MANY -2 /* MSG_LIST_REQ_ACK with more than 79 addresses */

/* Network detection result (36 bytes). */
typedef struct {
    unsigned char bServerAnswered; /* a P2P server answered from port 32100 */
    unsigned char bServerResolved; /* all three server names resolved */
    unsigned char bServerHello;    /* set together with bServerAnswered */
    unsigned char NatType;         /* 0..3 */
    char MyLanIP[16];              /* dotted text, "0.0.0.0" until found */
    char MyWanIP[16];              /* dotted text, "0.0.0.0" until a server answered */
} st_Zorvex_NetInfo;

/* Session information that XPT_Check fills (84 bytes; integers in host
 * order, addresses with port and address in network order). */
typedef struct {
    int Skt;
    struct sockaddr_in RemoteAddr; /* the peer, or the relay in relay mode */
    struct sockaddr_in MyLocalAddr;
    struct sockaddr_in MyWanAddr;
    unsigned int ConnectTime;     /* seconds since the session became ready */
    char DID[XPT_DID_TEXT];       /* "%s-%06d-%s", zero-padded */
    unsigned char bDevice;        /* 0 client, 1 device */
    unsigned char ConnectionMode; /* 0 P2P, 1 relay */
    unsigned char Reserved[2];
} st_Zorvex_Session;

/* ======================================================================
 * Support: trace and time
 * ====================================================================== */

/* Milliseconds of a monotonic clock, wrapping at 2^32. */
unsigned getTickCount(void);

/* Writes one trace line when mask shares a bit with the trace level (which is
 * 0, silent, after XPT_Initialize): "HH:MM:SS.mmm <bit> message" to standard
 * output and "HH:MM:SS.mmm message" appended to the trace file. */
void XPT_DebugTrace(unsigned mask, const char* fmt, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 2, 3)))
#endif
    ;

/* ======================================================================
 * Support: scrambling
 * ====================================================================== */

/* Decodes a scrambled server string (letters 'A'..'P', two per byte) into out.
 * 0 when every letter pair was decoded, -1 when the capacity ended it first
 * (then cap bytes are written). A final single letter is ignored. The output
 * is not terminated: pass a zero-filled buffer. */
int XPT_DecodeString(const char* in, char* out, int cap);

/* Keyed cipher of the device logins. XPT_CRCEnc writes len + 4 bytes (the
 * enciphered data and 4 check bytes) and returns len + 4, or -1 when cap is
 * below len + 4. XPT_CRCDec returns len - 4 with the plain bytes, or -1 when
 * len < 4, cap < len - 4 or the check bytes do not verify (out unchanged). */
int XPT_CRCEnc(const unsigned char* in, int len, unsigned char* out, int cap, const char* key);
int XPT_CRCDec(const unsigned char* in, int len, unsigned char* out, int cap, const char* key);

/* One state step of the keyed cipher: from byte b and state s[4] to out[4]. */
void CRCSelect4Key(unsigned char b, const unsigned char s[4], unsigned char out[4]);

/* ======================================================================
 * Support: sorted block lists (16-bit wrap-around order)
 * No lock of their own: the transport's process-wide lock guards them.
 * ====================================================================== */

typedef struct __the_SLL_Element {
    unsigned Idx;  /* block index, below the list's Max_I */
    unsigned Size; /* bytes of DataBuf */
    char* DataBuf; /* owned, zero-filled at allocation */
    struct __the_SLL_Element* pNext;
    struct __the_SLL_Element* pPrev;
} the_SLL_Element;

typedef struct __the_SLL {
    the_SLL_Element* pHead; /* lowest index in wrap-around order */
    the_SLL_Element* pTail;
    unsigned ListCount;
    unsigned TotalSize;
    unsigned Max_I; /* index modulus, 0x10000 in the transport */
} the_SLL;

void sll_Init(the_SLL* list, unsigned maxIndex);
void sll_DeInit(the_SLL* list);
/* An element with a zero-filled buffer of size bytes, or NULL. */
the_SLL_Element* sll_element_Allocate(unsigned index, unsigned size);
void sll_element_Free(the_SLL_Element* e);
/* 1 inserted; 0 duplicate index, -1 outside the window (a third of Max_I from
 * head or tail): in both cases e was released. */
int sll_Put(the_SLL* list, the_SLL_Element* e);
the_SLL_Element* sll_Search_ByIndex(the_SLL* list, unsigned index, int* position);
the_SLL_Element* sll_Search_ByNumber(the_SLL* list, int position);
/* Unlink and hand the element to the caller, or NULL. */
the_SLL_Element* sll_Remove_ByIndex(the_SLL* list, unsigned index);
the_SLL_Element* sll_Remove_ByNumber(the_SLL* list, int position);
/* Prints the list to standard output: kind 1 adds head and tail, kind 2 the
 * first 200 elements. */
void sll_Dump(the_SLL* list, int kind);

/* The shorter signed distance from b to a on a circle of size m (at exactly
 * m / 2 the plain difference wins). */
int SllIndexCompare(unsigned a, unsigned b, unsigned m);
/* The sign (-1, 0, 1) of SllIndexCompare(a, b, 0x10000). */
int IndexCompare(unsigned short a, unsigned short b);

/* ======================================================================
 * Support: DID text and small services
 * ====================================================================== */

/* Normalises a DID text into out (upper case, '-' between letters and digits;
 * at most 63 characters, not terminated: pass a zeroed 64-byte buffer). */
void XPT__DIDFormat(const char* in, char* out);
/* 0 when the text begins with 'A'..'Z' and has exactly two dashes before its
 * first character other than 'A'..'Z', '0'..'9', '-'; else -1. */
int XPT__CheckValidDID(const char* did);
/* Normalises, checks and splits a DID text as connect and listen do. 0, or -4
 * when the text is not a valid DID, the prefix or check code has 8 or more
 * characters, the serial is not below 2^31, or the text "%s-%06d-%s" would
 * not fit the 24-byte DID field. */
int XptSplitDID(const char* did, char prefix[XPT_DID_FIELD], int* serial, char checkCode[XPT_DID_FIELD]);
/* "%s-%06d-%s" into out (XPT_DID_TEXT bytes); -4 when it would not fit. */
int XptFormatDID(char out[XPT_DID_TEXT], const char* prefix, int serial, const char* checkCode);

/* 0 with the first IPv4 address of name in addr->sin_addr (family and port
 * untouched), or -7. */
int XPT___ResolveHostName(const char* name, struct sockaddr_in* addr);

void mSecSleep(unsigned ms);
/* 0 when both have the same IPv4 address and port, else 1. */
int AddrIsTheSame(const struct sockaddr_in* a, const struct sockaddr_in* b);
unsigned XPT_GetAPIVersion(void);
/* -1 before initialisation; else ends a listen in progress, 0. */
int XPT_Listen_Break(void);
/* -1 before initialisation; else stores the switch, stops the relay service
 * thread when it runs (must not be called from that thread), 0. */
int XPT_Share_Bandwidth(char enable);

/* ======================================================================
 * Datagrams: pure functions over byte buffers
 * ====================================================================== */

void XPT_Proto_Write_Header(st_XPT_SessionHeader* head, unsigned char type, unsigned short size);
/* 0 with type and size when the first byte is 0xF1, else -1. */
int XPT_Proto_Read_Header(st_XPT_SessionHeader head, unsigned char* type, unsigned short* size);

/* Checks one received datagram and copies its body (what XPT_Proto_Recv_ALL
 * does after the receive): 0; -1 empty; -3 first byte not 0xF1; -4 size field
 * != len - 4 (nothing copied); -5 body larger than cap (cap bytes copied).
 * A datagram shorter than 4 bytes reads its missing head bytes as zero.
 * type and size are set for 0, -4 and -5. */
int XPT_Proto_Parse(const char* dgram, int len, unsigned char* type, unsigned short* size, char* body,
                    unsigned short cap);

/* Address blocks. */
void htonAddr(const struct sockaddr_in* in, st_XPT_AddrBlock* out);
void ntohAddr(const st_XPT_AddrBlock* in, struct sockaddr_in* out);

/* DID blocks: the writer zeroes the block and copies at most 7 characters of
 * prefix and check code; the reader fills zeroed 8-byte buffers (either may
 * be NULL, as may serial). */
void XPT_Proto_Write_DID(st_XPT_DIDBlock* out, const char* prefix, unsigned serial, const char* checkCode);
void XPT_Proto_Read_DID(const st_XPT_DIDBlock* in, char prefix[XPT_DID_FIELD], unsigned* serial,
                        char checkCode[XPT_DID_FIELD]);

/* Body records: each writer zeroes and fills its record; each reader takes
 * the received body and its size, returns 0, or -2 when the body is shorter
 * than the record (nothing read). Output pointers may be NULL. */
void XPT_Proto_Write_DevLgn(st_XPT_DevLgn* out, const char* prefix, unsigned serial, const char* checkCode,
                            unsigned char natType, const unsigned char version[3], const struct sockaddr_in* lanAddr);
int XPT_Proto_Read_DevLgn(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                          char checkCode[XPT_DID_FIELD], unsigned char* natType, unsigned char version[3],
                          struct sockaddr_in* lanAddr);

void XPT_Proto_Write_P2PReq(st_XPT_P2PReq* out, const char* prefix, unsigned serial, const char* checkCode,
                            const struct sockaddr_in* lanAddr);
int XPT_Proto_Read_P2PReq(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                          char checkCode[XPT_DID_FIELD], struct sockaddr_in* lanAddr);

/* The six messages whose body is one DID block. */
void XPT_Proto_Write_PunchPkt(st_XPT_PunchPkt* out, const char* prefix, unsigned serial, const char* checkCode);
int XPT_Proto_Read_PunchPkt(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                            char checkCode[XPT_DID_FIELD]);
void XPT_Proto_Write_P2PRdy(st_XPT_P2PRdy* out, const char* prefix, unsigned serial, const char* checkCode);
int XPT_Proto_Read_P2PRdy(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                          char checkCode[XPT_DID_FIELD]);
void XPT_Proto_Write_ListReq1(st_XPT_ListReq1* out, const char* prefix, unsigned serial, const char* checkCode);
int XPT_Proto_Read_ListReq1(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                            char checkCode[XPT_DID_FIELD]);
void XPT_Proto_Write_RlyRdy(st_XPT_RlyRdy* out, const char* prefix, unsigned serial, const char* checkCode);
int XPT_Proto_Read_RlyRdy(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                          char checkCode[XPT_DID_FIELD]);
void XPT_Proto_Write_SDevLgn(st_XPT_SDevLgn* out, const char* prefix, unsigned serial, const char* checkCode);
int XPT_Proto_Read_SDevLgn(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                           char checkCode[XPT_DID_FIELD]);
void XPT_Proto_Write_MGMDumpLoginDID1(st_XPT_MGMDumpLoginDID1* out, const char* prefix, unsigned serial,
                                      const char* checkCode);
int XPT_Proto_Read_MGMDumpLoginDID1(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                                    char checkCode[XPT_DID_FIELD]);

void XPT_Proto_Write_RSLgn(st_XPT_RSLgn* out, const char* prefix, unsigned serial, const char* checkCode,
                           unsigned value1, unsigned value2);
int XPT_Proto_Read_RSLgn(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                         char checkCode[XPT_DID_FIELD], unsigned* value1, unsigned* value2);

/* port in host order, both ways. */
void XPT_Proto_Write_RlyPortAck(st_XPT_RlyPortAck* out, unsigned magicWord, unsigned short port);
int XPT_Proto_Read_RlyPortAck(const void* body, int size, unsigned* magicWord, unsigned short* port);

void XPT_Proto_Write_RlyReq(st_XPT_RlyReq* out, const char* prefix, unsigned serial, const char* checkCode,
                            const struct sockaddr_in* relay, unsigned magicWord);
int XPT_Proto_Read_RlyReq(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                          char checkCode[XPT_DID_FIELD], struct sockaddr_in* relay, unsigned* magicWord);

void XPT_Proto_Write_RlyTo(st_XPT_RlyTo* out, const struct sockaddr_in* relay, unsigned magicWord);
int XPT_Proto_Read_RlyTo(const void* body, int size, struct sockaddr_in* relay, unsigned* magicWord);

void XPT_Proto_Write_RlyPkt(st_XPT_RlyPkt* out, const char* prefix, unsigned serial, const char* checkCode,
                            unsigned char role, unsigned magicWord);
int XPT_Proto_Read_RlyPkt(const void* body, int size, char prefix[XPT_DID_FIELD], unsigned* serial,
                          char checkCode[XPT_DID_FIELD], unsigned char* role, unsigned* magicWord);

/* Bodies without a record of their own. */
/* One address at 0: MSG_HELLO_ACK, MSG_PUNCH_TO, MSG_SDEV_LGN_ACK. */
int XPT_Proto_Read_Addr(const void* body, int size, struct sockaddr_in* addr);
/* Two addresses: MSG_HELLO_TO. */
int XPT_Proto_Read_HelloTo(const void* body, int size, struct sockaddr_in* addr1, struct sockaddr_in* addr2);
/* Signed result byte at 0: MSG_DEV_LGN_ACK, MSG_P2P_REQ_ACK, MSG_RS_LGN_ACK,
 * MSG_RLY_REQ_ACK; also the control byte of MSG_MGM_LOG_CONTROL. */
int XPT_Proto_Read_Result(const void* body, int size, signed char* result);
/* 32-bit count: MSG_RLY_BYTE_COUNT. */
int XPT_Proto_Read_ByteCount(const void* body, int size, unsigned* count);
/* DID text of MSG_QUERY_DID and MSG_QUERY_DID_ACK: copies up to the first NUL
 * of the 64-byte field, at most cap - 1 characters, and terminates text. */
int XPT_Proto_Read_QueryDID(const void* body, int size, char* text, int cap);
/* MSG_LIST_REQ_ACK: *count gets the count byte taken signed (a negative
 * count lists nothing); decodes min(count, addresses present, maxAddrs)
 * addresses into addrs and returns their number, or -2 for a body below 4. */
int XPT_Proto_Read_ListReqAck(const void* body, int size, signed char* count, struct sockaddr_in* addrs, int maxAddrs);

/* DRW and DRW_ACK heads. The readers return 0, -1 when the first byte is not
 * 0xD1, -2 when the body is too short: below 4 bytes, or for DRW_ACK below
 * 4 + 2 * count (so the indices may be read only after 0). A DRW_ACK head of
 * 4 bytes is read into channel and count even when its indices fall short. */
void XPT_DRW_Write_Header(st_XPT_DRWHeader* out, unsigned char channel, unsigned short index);
int XPT_DRW_Read_Header(const void* body, int size, unsigned char* channel, unsigned short* index);
void XPT_DRWAck_Write_Header(st_XPT_DRWAckHeader* out, unsigned char channel, unsigned short count);
int XPT_DRWAck_Read_Header(const void* body, int size, unsigned char* channel, unsigned short* count);
/* Index i of a DRW_ACK body already checked by XPT_DRWAck_Read_Header. */
unsigned short XPT_DRWAck_Read_Index(const void* body, int i);

/* Remote-management head; the reader also checks that the fragment fits the
 * body (-2). */
void XPT_Proto_Write_MGMRemoteManagement(st_XPT_MGMRemoteManagement* out, unsigned char code1, unsigned char code2,
                                         unsigned char fragNo, unsigned char fragCount, unsigned short fragLen);
int XPT_Proto_Read_MGMRemoteManagement(const void* body, int size, unsigned char* code1, unsigned char* code2,
                                       unsigned char* fragNo, unsigned char* fragCount, unsigned short* fragLen);
/* Fragments that len data bytes take (at least 1). */
int XPT_Proto_MGMFragmentCount(int len);

/* Datagram makers: build the whole datagram (head and body) into buf and
 * return its length, or -1 when cap is too small. Addresses are written as
 * address blocks; port arguments are in host order. */
int XPT_Proto_Make_Empty(char* buf, int cap, unsigned char type); /* any empty-bodied message */
int XPT_Proto_Make_Hello(char* buf, int cap);
int XPT_Proto_Make_HelloAck(char* buf, int cap, const struct sockaddr_in* seen);
int XPT_Proto_Make_HelloTo(char* buf, int cap, const struct sockaddr_in* addr1, const struct sockaddr_in* addr2);
int XPT_Proto_Make_HelloToAck(char* buf, int cap);
int XPT_Proto_Make_QueryDID(char* buf, int cap, const char* did);
int XPT_Proto_Make_QueryDIDAck(char* buf, int cap, const char* did);
int XPT_Proto_Make_DevLgn(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                          unsigned char natType, const unsigned char version[3], const struct sockaddr_in* lanAddr);
int XPT_Proto_Make_DevLgn_CRC(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                              unsigned char natType, const unsigned char version[3], const struct sockaddr_in* lanAddr,
                              const char* key);
int XPT_Proto_Make_DevLgnAck(char* buf, int cap, signed char result);
int XPT_Proto_Make_DevLgnAck_CRC(char* buf, int cap, signed char result, const char* key);
int XPT_Proto_Make_P2PReq(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                          const struct sockaddr_in* lanAddr);
int XPT_Proto_Make_P2PReqAck(char* buf, int cap, signed char result);
int XPT_Proto_Make_LanSearch(char* buf, int cap);
int XPT_Proto_Make_PunchTo(char* buf, int cap, const struct sockaddr_in* peer);
int XPT_Proto_Make_PunchPkt(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode);
int XPT_Proto_Make_P2PRdy(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode);
int XPT_Proto_Make_RSLgn(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                         unsigned value1, unsigned value2);
int XPT_Proto_Make_RSLgnAck(char* buf, int cap, signed char result);
int XPT_Proto_Make_ListReq1(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode);
int XPT_Proto_Make_ListReq(char* buf, int cap);
/* -2 for more than 79 addresses (the datagram would pass 1280 bytes). */
int XPT_Proto_Make_ListReqAck(char* buf, int cap, unsigned char count, const struct sockaddr_in* addrs);
int XPT_Proto_Make_RlyHello(char* buf, int cap);
int XPT_Proto_Make_RlyHelloAck(char* buf, int cap);
int XPT_Proto_Make_RlyPort(char* buf, int cap);
int XPT_Proto_Make_RlyPortAck(char* buf, int cap, unsigned magicWord, unsigned short port);
int XPT_Proto_Make_ByteCount(char* buf, int cap, unsigned count);
int XPT_Proto_Make_RlyReq(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                          const struct sockaddr_in* relay, unsigned magicWord);
int XPT_Proto_Make_RlyReqAck(char* buf, int cap, signed char result);
int XPT_Proto_Make_RlyTo(char* buf, int cap, const struct sockaddr_in* relay, unsigned magicWord);
int XPT_Proto_Make_RlyPkt(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                          unsigned char role, unsigned magicWord);
int XPT_Proto_Make_RlyRdy(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode);
int XPT_Proto_Make_SDevRun(char* buf, int cap);
int XPT_Proto_Make_SDevLgn(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode);
int XPT_Proto_Make_SDevLgn_CRC(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode,
                               const char* key);
int XPT_Proto_Make_SDevLgnAck(char* buf, int cap, const struct sockaddr_in* seen);
int XPT_Proto_Make_SDevLgnAck_CRC(char* buf, int cap, const struct sockaddr_in* seen, const char* key);
/* MSG_DRW: the payload is copied only when data is given and len is not 0. */
int XPT_Proto_Make_DRW(char* buf, int cap, unsigned char channel, unsigned short index, const char* data,
                       unsigned short len);
/* MSG_DRW_ACK: the indices are written only when given and count is not 0. */
int XPT_Proto_Make_DRWAck(char* buf, int cap, unsigned char channel, const unsigned short* indices,
                          unsigned short count);
int XPT_Proto_Make_Alive(char* buf, int cap);
int XPT_Proto_Make_AliveAck(char* buf, int cap);
int XPT_Proto_Make_Close(char* buf, int cap);
int XPT_Proto_Make_MGMDumpLoginDID(char* buf, int cap);
int XPT_Proto_Make_MGMDumpLoginDIDDetail(char* buf, int cap);
int XPT_Proto_Make_MGMDumpLoginDID1(char* buf, int cap, const char* prefix, unsigned serial, const char* checkCode);
int XPT_Proto_Make_MGMLogControl(char* buf, int cap, unsigned char control);
/* Fragment fragNo of len data bytes (see XPT_Proto_MGMFragmentCount). */
int XPT_Proto_Make_MGMRemoteManagement(char* buf, int cap, unsigned char code1, unsigned char code2, const char* data,
                                       int len, int fragNo);

/* ======================================================================
 * Sockets
 * ====================================================================== */

/* UDP socket with SO_REUSEADDR and SO_BROADCAST bound to any address and
 * port: the socket, or -1 no socket, -2 an option failed, -3 bind failed. */
int setup_listen_port(unsigned short port);
/* Waits up to timeoutMs for one datagram: its length, 0 when nothing came,
 * negative when waiting or receiving failed. The buffer is zeroed first. */
int over_time_receive(int skt, char* buf, int cap, struct sockaddr_in* from, unsigned timeoutMs);
/* One sendto; the empty address 0.0.0.0 and port 0 are refused with -1. */
int SendMessage(const char* data, int len, int skt, const struct sockaddr_in* dst);
/* Sends to a.b.c.255 of every local IPv4 interface that is up, except
 * 127.0.0.1; port in host order. */
void BroadcastMessage(const char* data, int len, int skt, unsigned short port);
/* Local interface table (16 entries): fill, release, clear. */
int GetIP(void);
void FreeIP(void);
void InitAddresses(void);

/* Receives one datagram (1440 bytes at most) and checks it as XPT_Proto_Parse
 * does; -1 also for a time-out, -2 for a failed receive. from is filled
 * whenever a datagram arrived. A datagram longer than 1440 bytes gives -4. */
int XPT_Proto_Recv_ALL(int skt, struct sockaddr_in* from, unsigned timeoutMs, unsigned char* type, unsigned short* size,
                       char* body, unsigned short cap);

/* Senders: build, send with SendMessage, trace (mask 0x4); the send's result. */
int XPT_Proto_Send_Hello(int skt, const struct sockaddr_in* dst);
int XPT_Proto_Send_HelloAck(int skt, const struct sockaddr_in* dst, const struct sockaddr_in* seen);
int XPT_Proto_Send_HelloTo(int skt, const struct sockaddr_in* dst, const struct sockaddr_in* addr1,
                           const struct sockaddr_in* addr2);
int XPT_Proto_Send_HelloToAck(int skt, const struct sockaddr_in* dst);
int XPT_Proto_Send_QueryDID(int skt, const struct sockaddr_in* dst, const char* did);
int XPT_Proto_Send_QueryDIDAck(int skt, const struct sockaddr_in* dst, const char* did);
int XPT_Proto_Send_DevLgn(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                          const char* checkCode, unsigned char natType, const unsigned char version[3],
                          const struct sockaddr_in* lanAddr);
int XPT_Proto_Send_DevLgn_CRC(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                              const char* checkCode, unsigned char natType, const unsigned char version[3],
                              const struct sockaddr_in* lanAddr, const char* key);
int XPT_Proto_Send_DevLgnAck(int skt, const struct sockaddr_in* dst, signed char result);
int XPT_Proto_Send_DevLgnAck_CRC(int skt, const struct sockaddr_in* dst, signed char result, const char* key);
int XPT_Proto_Send_P2PReq(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                          const char* checkCode, const struct sockaddr_in* lanAddr);
int XPT_Proto_Send_P2PReqAck(int skt, const struct sockaddr_in* dst, signed char result);
/* Broadcast MSG_LAN_SEARCH to port (host order) on every interface. */
void XPT_Proto_Send_LanSerch(int skt, unsigned short port);
int XPT_Proto_Send_PunchTo(int skt, const struct sockaddr_in* dst, const struct sockaddr_in* peer);
int XPT_Proto_Send_PunchPkt(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                            const char* checkCode);
int XPT_Proto_Send_P2PRdy(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                          const char* checkCode);
int XPT_Proto_Send_RSLgn(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                         const char* checkCode, unsigned value1, unsigned value2);
int XPT_Proto_Send_RSLgnAck(int skt, const struct sockaddr_in* dst, signed char result);
int XPT_Proto_Send_ListReq1(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                            const char* checkCode);
int XPT_Proto_Send_ListReq(int skt, const struct sockaddr_in* dst);
/* -2 for more than 79 addresses (nothing sent), -3 when the buffer cannot be had. */
int XPT_Proto_Send_ListReqAck(int skt, const struct sockaddr_in* dst, unsigned char count,
                              const struct sockaddr_in* addrs);
int XPT_Proto_Send_RlyHello(int skt, const struct sockaddr_in* dst);
int XPT_Proto_Send_RlyHelloAck(int skt, const struct sockaddr_in* dst);
int XPT_Proto_Send_RlyPort(int skt, const struct sockaddr_in* dst);
int XPT_Proto_Send_RlyPortAck(int skt, const struct sockaddr_in* dst, unsigned magicWord, unsigned short port);
int XPT_Proto_Send_ByteCount(int skt, const struct sockaddr_in* dst, unsigned count);
int XPT_Proto_Send_RlyReq(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                          const char* checkCode, const struct sockaddr_in* relay, unsigned magicWord);
int XPT_Proto_Send_RlyReqAck(int skt, const struct sockaddr_in* dst, signed char result);
int XPT_Proto_Send_RlyTo(int skt, const struct sockaddr_in* dst, const struct sockaddr_in* relay, unsigned magicWord);
int XPT_Proto_Send_RlyPkt(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                          const char* checkCode, unsigned char role, unsigned magicWord);
int XPT_Proto_Send_RlyRdy(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                          const char* checkCode);
int XPT_Proto_Send_SDevRun(int skt, const struct sockaddr_in* dst);
int XPT_Proto_Send_SDevLgn(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                           const char* checkCode);
int XPT_Proto_Send_SDevLgn_CRC(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                               const char* checkCode, const char* key);
int XPT_Proto_Send_SDevLgnAck(int skt, const struct sockaddr_in* dst, const struct sockaddr_in* seen);
int XPT_Proto_Send_SDevLgnAck_CRC(int skt, const struct sockaddr_in* dst, const struct sockaddr_in* seen,
                                  const char* key);
int XPT_DRW_Send(int skt, const struct sockaddr_in* dst, unsigned char channel, unsigned short index, const char* data,
                 unsigned short len);
int XPT_DRWAck_Send(int skt, const struct sockaddr_in* dst, unsigned char channel, const unsigned short* indices,
                    unsigned short count);
int XPT_Proto_Send_Alive(int skt, const struct sockaddr_in* dst);
int XPT_Proto_Send_AliveAck(int skt, const struct sockaddr_in* dst);
int XPT_Proto_Send_Close(int skt, const struct sockaddr_in* dst);
int XPT_Proto_Send_MGMDumpLoginDID(int skt, const struct sockaddr_in* dst);
int XPT_Proto_Send_MGMDumpLoginDIDDetail(int skt, const struct sockaddr_in* dst);
int XPT_Proto_Send_MGMDumpLoginDID1(int skt, const struct sockaddr_in* dst, const char* prefix, unsigned serial,
                                    const char* checkCode);
int XPT_Proto_Send_MGMLogControl(int skt, const struct sockaddr_in* dst, unsigned char control);
/* One datagram per 1268-byte fragment; the result of the last send. */
int XPT_Proto_Send_MGMRemoteManagement(int skt, const struct sockaddr_in* dst, unsigned char code1, unsigned char code2,
                                       const char* data, int len);

/* ======================================================================
 * Network detection
 * ====================================================================== */

/* HELLO to the three P2P servers of the scrambled server string, WAN address
 * and NAT type from their answers, LAN address from the route to them.
 * udpPort in host order, 0 for a random port; addr1..3 receive the resolved
 * server addresses. 0 when the detection ran to its end, -18 when no socket
 * could be made or bound. */
int XPT__DoNetWorkDetect(st_Zorvex_NetInfo* info, unsigned short udpPort, const char* serverString,
                         struct sockaddr_in* addr1, struct sockaddr_in* addr2, struct sockaddr_in* addr3);

/* ======================================================================
 * Sessions: eight reliable ordered channels (0..7) per session handle 0..63
 * ====================================================================== */

/* Queues len bytes (1 or more) on the channel: len, or -1, -5 (channel above
 * 7, null buf, len not above 0, or the channel would hold more than 21845
 * blocks written and not yet acknowledged), -11, -14, -20, -13, -12. */
int XPT_Write(int handle, unsigned char channel, char* buf, int len);
/* Waits up to timeoutMs for *len bytes of the channel, in order; *len gets
 * the number delivered. 0; -3 the time ran out (bytes may have been
 * delivered); -1; -5 (channel above 7, null pointer, *len not above 0;
 * *len untouched); -11, -14, -20, -13, and -12 once the peer closed and
 * everything buffered was read. */
int XPT_Read(int handle, unsigned char channel, char* buf, int* len, unsigned int timeoutMs);
/* Bytes written and not yet acknowledged (bytes still short of a block are
 * not counted) and bytes received and not yet read; either pointer may be
 * NULL. 0, or -1, -5, -11, -14, -20, -13, -12. */
int XPT_Check_Buffer(int handle, unsigned char channel, unsigned int* writeSize, unsigned int* readSize);
/* 0 with the session's record, or -1, -5 (null info), -11, -14, -20, -13, -12. */
int XPT_Check(int handle, st_Zorvex_Session* info);
/* Waits until the written data are acknowledged (or the session ended, or
 * no acknowledgement came for the session time-out of 6 s: the data are then
 * dropped as by XPT_ForceClose), tells the peer, stops the session's threads
 * and frees the slot. 0, or -1, -11 (handle outside 0..63 or no open
 * session). */
int XPT_Close(int handle);
/* As XPT_Close without waiting for the data. 0, or -1, -11. */
int XPT_ForceClose(int handle);

/* ======================================================================
 * Initialisation and connection set-up (client)
 * ====================================================================== */

/* Starts the transport with a scrambled server string: 0, or -2 when it is
 * started already (nothing changes). */
int XPT_Initialize(char* initString);
/* Closes every session and stops the relay service: 0, or -1. */
int XPT_DeInitialize(void);
/* Connects to a device by its DID: a session handle 0..63, or -1, -3, -4,
 * -6, -7, -8, -17, -18, -19, -22. lanSearch: bit 0 LAN search on, bits 1..4
 * the length of the P2P phase (0: 45 cycles of 100 ms, 15: none, n: 10 * n).
 * udpPort 0 takes a random port 10000..29999. */
int XPT_Connect(const char* did, char lanSearch, unsigned short udpPort);
/* As XPT_Connect with the servers of another scrambled server string. */
int XPT_ConnectByServer(const char* did, char lanSearch, unsigned short udpPort, char* serverString);
int XPT_Connect_Do(char* prefix, int serial, char* checkCode, char lanSearch, unsigned short udpPort,
                   char* serverString);
/* Breaks every connect in progress (-19); a connect started later is not
 * affected. 0, or -1. */
int XPT_Connect_Break(void);
/* Breaks only the connects in progress to this DID (-19): one camera's
 * reconnect never aborts another camera's connect. 0, or -1, -4, -5. */
int XPT_Connect_Break_ByDID(const char* did);
/* *bLoginStatus = 1 when the device side logged in within the last 60 s,
 * else 0. 0, or -1, -5. */
int XPT_LoginStatus_Check(char* bLoginStatus);

/* ======================================================================
 * Device side, detection calls and DID query
 * ====================================================================== */

/* The key the device side enciphers its server logins with (a setting of
 * the device, at most 255 characters; NULL or "" clears it, and the device
 * then does not log in). The client never needs it. 0. */
int XPT_SetLoginKey(const char* key);
/* Listens by the own DID until a client is connected: a session handle, or
 * -1, -3, -4, -5 (timeoutSec outside 60..86400), -8, -9, -16, -17, -18, -22.
 * bEnableInternet: log in to the servers (else LAN clients only). */
int XPT_Listen(const char* did, unsigned int timeoutSec, unsigned short udpPort, char bEnableInternet);
int XPT_Listen_Do(char* prefix, int serial, char* checkCode, unsigned int timeoutSec, unsigned short udpPort,
                  char bEnableInternet);
/* The network detection with the servers of initialisation (or of another
 * string): 0, or -1, -5, -18. */
int XPT_NetworkDetect(st_Zorvex_NetInfo* info, unsigned short udpPort);
int XPT_NetworkDetectByServer(st_Zorvex_NetInfo* info, unsigned short udpPort, char* serverString);
/* Asks the servers of initialisation about a DID: 0 with their answer text
 * in answer (terminated, at most answerSize - 1 characters), or -1 when no
 * server answered within 5 s. */
int XPT_QueryDID(const char* did, char* answer, int answerSize);

/* ======================================================================
 * Exported names: each forwards to the XPT_ function of the same name
 * (Zorvex_Listen splits the DID itself). Connection set-up, the device
 * side and the detection calls define the ones they forward to.
 * ====================================================================== */

int Zorvex__CheckValidDID(const char* did);
int Zorvex_Connect(const char* did, char lanSearch, unsigned short udpPort);
int Zorvex_ConnectByServer(const char* did, char lanSearch, unsigned short udpPort, char* serverString);
int Zorvex_Listen(char* did, unsigned int timeoutSec, unsigned short udpPort, char bEnableInternet);
unsigned Zorvex_GetAPIVersion(void);
int Zorvex_QueryDID(const char* did, char* answer, int answerSize);
int Zorvex_Initialize(char* initString);
int Zorvex_DeInitialize(void);
int Zorvex_NetworkDetect(st_Zorvex_NetInfo* info, unsigned short udpPort);
int Zorvex_NetworkDetectByServer(st_Zorvex_NetInfo* info, unsigned short udpPort, char* serverString);
int Zorvex_Share_Bandwidth(char enable);
int Zorvex_Listen_Break(void);
int Zorvex_LoginStatus_Check(char* bLoginStatus);
int Zorvex_Connect_Break(void);
int Zorvex_Connect_Break_ByDID(const char* did);
int Zorvex_SetLoginKey(const char* key);
int Zorvex_Check(int handle, st_Zorvex_Session* info);
int Zorvex_Close(int handle);
int Zorvex_ForceClose(int handle);
int Zorvex_Write(int handle, unsigned char channel, char* buf, int len);
int Zorvex_Read(int handle, unsigned char channel, char* buf, int* len, unsigned int timeoutMs);
int Zorvex_Check_Buffer(int handle, unsigned char channel, unsigned int* writeSize, unsigned int* readSize);

#ifdef __cplusplus
}
#endif

#endif /* JQ_XPT_API_H */
