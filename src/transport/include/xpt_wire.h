/*
 * The transport's wire form: datagram constants and the records laid over
 * datagram bodies (C linkage, included by xpt_api.h).
 *
 * Byte order on the wire: every number is big-endian, except the port and the
 * IPv4 address inside an address block, which are stored byte-reversed
 * (little-endian). Every record is made of bytes and byte arrays only, so
 * none has padding; the layouts are checked where the readers live.
 */
#ifndef JQ_XPT_WIRE_H
#define JQ_XPT_WIRE_H

#ifdef __cplusplus
extern "C" {
#endif

/* ======================================================================
 * Constants
 * ====================================================================== */

#define XPT_MAGIC 0xF1     /* first byte of every datagram */
#define XPT_DRW_MAGIC 0xD1 /* first byte of the DRW and DRW_ACK heads */
#define XPT_MGM_MAGIC 0xF1 /* first byte of the remote-management head */

#define XPT_MAX_PACKET_SIZE 1280                   /* largest datagram written */
#define XPT_MAX_RECV_SIZE 1440                     /* largest datagram accepted */
#define XPT_SETUP_BUF_SIZE 256                     /* buffer of the set-up and management senders */
#define XPT_MAX_DRW_DATA (XPT_MAX_PACKET_SIZE - 8) /* 1272 payload bytes per MSG_DRW */
#define XPT_MAX_LIST_ADDRS 79                      /* relay addresses that fit one MSG_LIST_REQ_ACK */
#define XPT_MGM_FRAGMENT_SIZE 1268

#define XPT_P2P_SERVER_PORT 32100
#define XPT_LAN_SEARCH_PORT 32108
#define XPT_API_VERSION 0x01050102u /* 1.5.1.2 */

#define XPT_DID_FIELD 8 /* prefix and check code fields: 7 characters + NUL */
#define XPT_DID_TEXT 24 /* "%s-%06d-%s" with its NUL */
#define XPT_QUERY_DID_TEXT 64

/* Message types. MSG_SDEV_LGN / MSG_SDEV_LGN_ACK share 0x91 and the two
 * enciphered forms share 0x92; the direction tells them apart. */
#define MSG_HELLO 0x00
#define MSG_HELLO_ACK 0x01
#define MSG_HELLO_TO 0x02
#define MSG_HELLO_TO_ACK 0x03
#define MSG_QUERY_DID 0x08
#define MSG_QUERY_DID_ACK 0x09
#define MSG_DEV_LGN 0x10
#define MSG_DEV_LGN_ACK 0x11
#define MSG_DEV_LGN_CRC 0x12
#define MSG_DEV_LGN_ACK_CRC 0x13
#define MSG_P2P_REQ 0x20
#define MSG_P2P_REQ_ACK 0x21
#define MSG_LAN_SEARCH 0x30
#define MSG_PUNCH_TO 0x40
#define MSG_PUNCH_PKT 0x41
#define MSG_P2P_RDY 0x42
#define MSG_RS_LGN 0x60
#define MSG_RS_LGN_ACK 0x61
#define MSG_LIST_REQ1 0x67
#define MSG_LIST_REQ 0x68
#define MSG_LIST_REQ_ACK 0x69
#define MSG_RLY_HELLO 0x70
#define MSG_RLY_HELLO_ACK 0x71
#define MSG_RLY_PORT 0x72
#define MSG_RLY_PORT_ACK 0x73
#define MSG_RLY_BYTE_COUNT 0x78
#define MSG_RLY_REQ 0x80
#define MSG_RLY_REQ_ACK 0x81
#define MSG_RLY_TO 0x82
#define MSG_RLY_PKT 0x83
#define MSG_RLY_RDY 0x84
#define MSG_SDEV_RUN 0x90
#define MSG_SDEV_LGN 0x91
#define MSG_SDEV_LGN_ACK 0x91
#define MSG_SDEV_LGN_CRC 0x92
#define MSG_SDEV_LGN_ACK_CRC 0x92
#define MSG_DRW 0xD0
#define MSG_DRW_ACK 0xD1
#define MSG_ALIVE 0xE0
#define MSG_ALIVE_ACK 0xE1
#define MSG_CLOSE 0xF0
#define MSG_MGM_DUMP_LOGIN_DID 0xF4
#define MSG_MGM_DUMP_LOGIN_DID_DETAIL 0xF5
#define MSG_MGM_DUMP_LOGIN_DID_1 0xF6
#define MSG_MGM_LOG_CONTROL 0xF7
#define MSG_MGM_REMOTE_MANAGEMENT 0xF8

/* Body sizes of the fixed-size messages. */
#define XPT_SIZE_ADDR 16
#define XPT_SIZE_DID 20
#define XPT_SIZE_RESULT 4
#define XPT_SIZE_HELLO_TO 32
#define XPT_SIZE_DEV_LGN 40
#define XPT_SIZE_DEV_LGN_CRC 44
#define XPT_SIZE_DEV_LGN_ACK_CRC 8
#define XPT_SIZE_P2P_REQ 36
#define XPT_SIZE_RS_LGN 28
#define XPT_SIZE_RLY_PORT_ACK 8
#define XPT_SIZE_BYTE_COUNT 4
#define XPT_SIZE_RLY_REQ 40
#define XPT_SIZE_RLY_TO 20
#define XPT_SIZE_RLY_PKT 28
#define XPT_SIZE_SDEV_LGN_CRC 24
#define XPT_SIZE_SDEV_LGN_ACK_CRC 20
#define XPT_SIZE_DRW_HEAD 4
#define XPT_SIZE_MGM_HEAD 8
/* ======================================================================
 * Wire records. All fields are bytes or byte arrays, so no record has
 * padding and each can be laid over a received body. Multi-byte numbers
 * are big-endian byte arrays; use the readers and writers below.
 * ====================================================================== */

typedef struct {
    unsigned char Magic;   /* 0xF1 */
    unsigned char Type;    /* MSG_* */
    unsigned char Size[2]; /* body size, big-endian */
} st_XPT_SessionHeader;    /* 4 bytes */

typedef struct {
    char Prefix[8];      /* up to 7 upper-case letters, zero-padded */
    unsigned char SN[4]; /* serial number, big-endian */
    char CheckCode[8];   /* up to 7 upper-case letters, zero-padded */
} st_XPT_DIDBlock;       /* 20 bytes */

typedef struct {
    unsigned char Family[2]; /* 2 (IPv4), big-endian */
    unsigned char Port[2];   /* UDP port, little-endian */
    unsigned char Addr[4];   /* a.b.c.d stored as d, c, b, a */
    unsigned char Zero[8];
} st_XPT_AddrBlock; /* 16 bytes */

typedef struct {
    st_XPT_DIDBlock DID;
    unsigned char NatType;
    unsigned char Version[3];
    st_XPT_AddrBlock LanAddr;
} st_XPT_DevLgn; /* 40 bytes */

typedef struct {
    st_XPT_DIDBlock DID;
    st_XPT_AddrBlock LanAddr;
} st_XPT_P2PReq; /* 36 bytes */

typedef struct {
    st_XPT_DIDBlock DID;
} st_XPT_PunchPkt; /* 20 */
typedef struct {
    st_XPT_DIDBlock DID;
} st_XPT_P2PRdy; /* 20 */
typedef struct {
    st_XPT_DIDBlock DID;
} st_XPT_ListReq1; /* 20 */
typedef struct {
    st_XPT_DIDBlock DID;
} st_XPT_RlyRdy; /* 20 */
typedef struct {
    st_XPT_DIDBlock DID;
} st_XPT_SDevLgn; /* 20 */
typedef struct {
    st_XPT_DIDBlock DID;
} st_XPT_MGMDumpLoginDID1; /* 20 */

typedef struct {
    st_XPT_DIDBlock DID;
    unsigned char Value1[4];
    unsigned char Value2[4];
} st_XPT_RSLgn; /* 28 bytes */

typedef struct {
    unsigned char MagicWord[4];
    unsigned char Port[2]; /* the relay's public port, big-endian */
    unsigned char Zero[2];
} st_XPT_RlyPortAck; /* 8 bytes */

typedef struct {
    st_XPT_DIDBlock DID;
    st_XPT_AddrBlock RlyAddr;
    unsigned char MagicWord[4];
} st_XPT_RlyReq; /* 40 bytes */

typedef struct {
    st_XPT_AddrBlock RlyAddr;
    unsigned char MagicWord[4];
} st_XPT_RlyTo; /* 20 bytes */

typedef struct {
    unsigned char MagicWord[4];
    st_XPT_DIDBlock DID;
    unsigned char Role; /* 0 client, non-zero device */
    unsigned char Zero[3];
} st_XPT_RlyPkt; /* 28 bytes */

typedef struct {
    unsigned char Magic;    /* 0xD1 */
    unsigned char Channel;  /* 0..7 */
    unsigned char Index[2]; /* block index, big-endian */
} st_XPT_DRWHeader;         /* 4 bytes */

typedef struct {
    unsigned char Magic;    /* 0xD1 */
    unsigned char Channel;  /* 0..7 */
    unsigned char Count[2]; /* number of indices that follow, big-endian */
} st_XPT_DRWAckHeader;      /* 4 bytes */

typedef struct {
    unsigned char Magic; /* 0xF1 */
    unsigned char Code2; /* the sender's second code byte */
    unsigned char Code1; /* its first code byte */
    unsigned char Zero;
    unsigned char FragNo; /* from 0 */
    unsigned char FragCount;
    unsigned char FragLen[2]; /* big-endian */
} st_XPT_MGMRemoteManagement; /* 8 bytes */

#ifdef __cplusplus
}
#endif

#endif /* JQ_XPT_WIRE_H */
