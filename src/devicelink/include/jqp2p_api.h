/* Device link: the flat interface to a camera by its DID, and every record
 * that crosses it or the device session (all little-endian, fixed size).
 *
 * Threads and locks: each connected DID has a channel with its own command,
 * reply and media threads; callbacks run on those threads. Lock order, outer
 * first:
 *   a channel's stop lock -> its connection lock -> the transport's locks
 *   (xpt_api.h); a channel's media lock or command queue lock -> the lock of
 *   a ring buffer. The channel table lock guards only the table's slots: no
 *   channel or transport lock is taken while it is held.
 * A callback runs under its own kind's callback lock (stream, message, event)
 * and under no other; it may call this interface, its own channel's
 * disconnect included, but must not register a callback of its own kind. */
#ifndef JQP2P_API_H
#define JQP2P_API_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define JQP2P_STATIC_ASSERT(c, m) static_assert(c, m)
extern "C" {
#else
#define JQP2P_STATIC_ASSERT(c, m) _Static_assert(c, m)
#endif

#define JQP2P_SIZE(t, n) JQP2P_STATIC_ASSERT(sizeof(t) == (n), #t " size")
#define JQP2P_AT(t, f, n) JQP2P_STATIC_ASSERT(offsetof(t, f) == (n), #t "." #f " offset")

/* ---- result codes ---- */
#define ERR_JQP2P_SUCCESSFUL 0
#define ERR_JQP2P_NOT_INITIALIZED (-1)
#define ERR_JQP2P_UNKNOWN_PRODUCT (-3)
#define ERR_JQP2P_INVALID_PARAMETER (-5)
#define ERR_JQP2P_EXCEED_MAX_CONNECT_NUM (-200)
#define ERR_JQP2P_ALREADY_CONNECTED (-201)
#define ERR_JQP2P_NO_CONNECT_THIS_DID (-203)
#define ERR_JQP2P_WRONG_STREAM_KIND (-204)
#define ERR_JQP2P_VALUE_OUT_OF_RANGE (-205)
#define ERR_JQP2P_LIVESTREAM_NOT_STARTED (-206)
#define ERR_JQP2P_TALK_DATA_TOO_LONG (-207)
#define ERR_JQP2P_TALK_NOT_STARTED (-208)

#define JQP2P_MAX_CONNECT_NUM 64
#define JQP2P_MAX_INIT_ENTRIES 17

/* ---- codecs ---- */
#define JQP2P_CODEC_MJPEG 1
#define JQP2P_CODEC_H264 2
#define JQP2P_CODEC_ADPCM 0x100
#define JQP2P_CODEC_G726 0x101
#define JQP2P_CODEC_G711 0x102
#define JQP2P_CODEC_AAC 0x103

/* ---- product types (fourth field of every reply head) ---- */
#define CMD_VERSION_UNKNOWN 0xFFFF
#define JQP2P_PRODUCT_L 0x0100

/* ---- connection status (record of JQP2P_MSG_CONNECT_STATUS) ---- */
#define JQP2P_STATUS_UNKNOWN 0
#define JQP2P_STATUS_CONNECTING 1
#define JQP2P_STATUS_INITIALING 2
#define JQP2P_STATUS_CONNECT_FAILED 3
#define JQP2P_STATUS_DISCONNECTED 4
#define JQP2P_STATUS_INVALID_ID 5
#define JQP2P_STATUS_OFFLINE 6
#define JQP2P_STATUS_CONNECT_TIMEOUT 7
#define JQP2P_STATUS_WRONG_PASSWORD 8
#define JQP2P_STATUS_INVALID_APP 9
#define JQP2P_STATUS_EXCEED_MAX_USER 10
#define JQP2P_STATUS_CONNECTED 11

/* ---- alarm event types ---- */
#define JQP2P_EVENT_MOTION_ALARM 1
#define JQP2P_EVENT_INPUT_ALARM 2
#define JQP2P_EVENT_AUDIO_ALARM 3

/* ---- message numbers: a request's answer is number + 1 ---- */
#define JQP2P_MSG_CONNECT_STATUS 0x100
#define JQP2P_MSG_CONNECT_MODE 0x101
#define JQP2P_MSG_START_VIDEO 0x110
#define JQP2P_MSG_STOP_VIDEO 0x111
#define JQP2P_MSG_START_AUDIO 0x112
#define JQP2P_MSG_STOP_AUDIO 0x113
#define JQP2P_MSG_START_TALK 0x114
#define JQP2P_MSG_START_TALK_RESP 0x115
#define JQP2P_MSG_STOP_TALK 0x117
#define JQP2P_MSG_GET_CAMERA_PARAM_REQ 0x120
#define JQP2P_MSG_GET_CAMERA_PARAM_RESP 0x121
#define JQP2P_MSG_SET_CAMERA_PARAM_REQ 0x122
#define JQP2P_MSG_SET_CAMERA_PARAM_RESP 0x123
#define JQP2P_MSG_SET_CAMERA_PARAM_DEFAULT_REQ 0x124
#define JQP2P_MSG_SET_CAMERA_PARAM_DEFAULT_RESP 0x125
#define JQP2P_MSG_PTZ_CONTROL_REQ 0x126
#define JQP2P_MSG_PTZ_CONTROL_RESP 0x127
#define JQP2P_MSG_SNAP_PICTURE_REQ 0x128
#define JQP2P_MSG_SNAP_PICTURE_RESP 0x129
#define JQP2P_MSG_GET_CURRENT_WIFI_REQ 0x130
#define JQP2P_MSG_GET_CURRENT_WIFI_RESP 0x131
#define JQP2P_MSG_SET_CURRENT_WIFI_REQ 0x132
#define JQP2P_MSG_SET_CURRENT_WIFI_RESP 0x133
#define JQP2P_MSG_GET_WIFI_LIST_REQ 0x134
#define JQP2P_MSG_GET_WIFI_LIST_RESP 0x135
#define JQP2P_MSG_GET_USER_INFO_REQ 0x140
#define JQP2P_MSG_GET_USER_INFO_RESP 0x141
#define JQP2P_MSG_SET_USER_INFO_REQ 0x142
#define JQP2P_MSG_SET_USER_INFO_RESP 0x143
#define JQP2P_MSG_GET_DATETIME_REQ 0x150
#define JQP2P_MSG_GET_DATETIME_RESP 0x151
#define JQP2P_MSG_SET_DATETIME_REQ 0x152
#define JQP2P_MSG_SET_DATETIME_RESP 0x153
#define JQP2P_MSG_GET_FTP_INFO_REQ 0x160
#define JQP2P_MSG_GET_FTP_INFO_RESP 0x161
#define JQP2P_MSG_SET_FTP_INFO_REQ 0x162
#define JQP2P_MSG_SET_FTP_INFO_RESP 0x163
#define JQP2P_MSG_GET_EMAIL_INFO_REQ 0x170
#define JQP2P_MSG_GET_EMAIL_INFO_RESP 0x171
#define JQP2P_MSG_SET_EMAIL_INFO_REQ 0x172
#define JQP2P_MSG_SET_EMAIL_INFO_RESP 0x173
#define JQP2P_MSG_GET_ALARM_INFO_REQ 0x180
#define JQP2P_MSG_GET_ALARM_INFO_RESP 0x181
#define JQP2P_MSG_SET_ALARM_INFO_REQ 0x182
#define JQP2P_MSG_SET_ALARM_INFO_RESP 0x183
#define JQP2P_MSG_SET_ALARM_OUTPUT_REQ 0x184
#define JQP2P_MSG_SET_ALARM_OUTPUT_RESP 0x185
#define JQP2P_MSG_GET_UART_CTRL_REQ 0x186
#define JQP2P_MSG_GET_UART_CTRL_RESP 0x187
#define JQP2P_MSG_SET_UART_CTRL_REQ 0x188
#define JQP2P_MSG_SET_UART_CTRL_RESP 0x189
#define JQP2P_MSG_GET_SDCARD_REC_PARAM_REQ 0x190
#define JQP2P_MSG_GET_SDCARD_REC_PARAM_RESP 0x191
#define JQP2P_MSG_SET_SDCARD_REC_PARAM_REQ 0x192
#define JQP2P_MSG_SET_SDCARD_REC_PARAM_RESP 0x193
#define JQP2P_MSG_FORMAT_SDCARD_REQ 0x194
#define JQP2P_MSG_REBOOT_DEVICE_REQ 0x196
#define JQP2P_MSG_GET_DEVICE_VERSION_REQ 0x1A0
#define JQP2P_MSG_GET_DEVICE_VERSION_RESP 0x1A1
#define JQP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ 0x1A6
#define JQP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP 0x1A7
#define JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ 0x1A8
#define JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP 0x1A9
#define JQP2P_MSG_START_PLAY_REC_FILE_REQ 0x1AA
#define JQP2P_MSG_START_PLAY_REC_FILE_RESP 0x1AB
#define JQP2P_MSG_STOP_PLAY_REC_FILE_REQ 0x1AC
#define JQP2P_MSG_STOP_PLAY_REC_FILE_RESP 0x1AD

/* ---- interface records ---- */

typedef struct {
    char szDidPrefix[8];
    char szInitString[256];
} JQP2P_INIT_ENTRY;
JQP2P_SIZE(JQP2P_INIT_ENTRY, 264);
JQP2P_AT(JQP2P_INIT_ENTRY, szInitString, 8);

typedef struct {
    int32_t nVideoCodec;
    int32_t nAudioCodec;
    uint8_t byResolution[3]; /* stream resolution codes of streams 1..3 */
    uint8_t byReserved[4];   /* 0xFF */
    uint8_t byKind;          /* 2, or 14 on the X series */
} JQP2P_AV_PARAMETER;
JQP2P_SIZE(JQP2P_AV_PARAMETER, 16);
JQP2P_AT(JQP2P_AV_PARAMETER, byResolution, 8);
JQP2P_AT(JQP2P_AV_PARAMETER, byReserved, 11);
JQP2P_AT(JQP2P_AV_PARAMETER, byKind, 15);

/* frame = BRQ_STREAM_HEAD + payload, len = 24 + payload length */
typedef int (*JQP2P_STREAM_CALLBACK)(char* did, char* frame, unsigned len, void* user);
typedef int (*JQP2P_RECV_MSG_CALLBACK)(char* did, unsigned type, char* data, unsigned len, void* user);
typedef int (*JQP2P_EVENT_CALLBACK)(char* did, unsigned type, char* data, unsigned len, void* user);
/* record = tag_stSearchResp, len = 272 */
typedef int (*JQP2P_SEARCH_CALLBACK)(char* record, unsigned len, void* user);

/* ---- command channel ---- */

#define JQ_CMD_HEAD_MAGIC 0x0A01

typedef struct {
    uint16_t nMagic;   /* 0x0A01 */
    uint16_t nCmd;     /* 0 for CGI text, message number, or reply id */
    uint16_t nLen;     /* payload bytes (after compression) */
    uint16_t nVersion; /* product type in replies and on compressed commands */
} JQ_CMD_HEAD;
JQP2P_SIZE(JQ_CMD_HEAD, 8);
JQP2P_AT(JQ_CMD_HEAD, nCmd, 2);
JQP2P_AT(JQ_CMD_HEAD, nLen, 4);
JQP2P_AT(JQ_CMD_HEAD, nVersion, 6);

/* one entry of a channel's command queue, followed by one command */
#define JQ_CMD_QUEUE_MAGIC 0x00FFFFFFu
typedef struct {
    uint32_t nMagic;
    uint32_t nLen;
    uint32_t nReserved[2];
} JQ_CMD_QUEUE_HEAD;
JQP2P_SIZE(JQ_CMD_QUEUE_HEAD, 16);

/* tag head of a binary user message and of its 0x7000 / 0x7010 answer */
#define JQ_USER_MSG_TAG "quorvale"
typedef struct {
    char szTag[8];
    uint32_t nReserved0;
    uint16_t nMsgType; /* answer number in answers, 0 in requests */
    uint16_t nReserved1;
} JQ_USER_MSG_HEAD;
JQP2P_SIZE(JQ_USER_MSG_HEAD, 16);
JQP2P_AT(JQ_USER_MSG_HEAD, nMsgType, 12);

typedef struct {
    int32_t nStatus;
    char szText[60];
} MSG_CONNECT_STATUS;
JQP2P_SIZE(MSG_CONNECT_STATUS, 64);
JQP2P_AT(MSG_CONNECT_STATUS, nStatus, 0);
JQP2P_AT(MSG_CONNECT_STATUS, szText, 4);

/* ---- request-only records ---- */

typedef struct {
    int32_t nCodec;
    int32_t nSelector;
} MSG_START_VIDEO_REQ;
JQP2P_SIZE(MSG_START_VIDEO_REQ, 8);
JQP2P_AT(MSG_START_VIDEO_REQ, nSelector, 4);

typedef struct {
    int32_t nCodec;
} MSG_START_AUDIO_REQ;
JQP2P_SIZE(MSG_START_AUDIO_REQ, 4);

#define JQP2P_PTZ_STOP 0
#define JQP2P_PTZ_UP 1
#define JQP2P_PTZ_DOWN 2
#define JQP2P_PTZ_LEFT 3
#define JQP2P_PTZ_RIGHT 4
#define JQP2P_PTZ_LEFT_RIGHT_CRUISE 0x30
#define JQP2P_PTZ_UP_DOWN_CRUISE 0x31
#define JQP2P_PTZ_PRESET_SET 0x40
#define JQP2P_PTZ_PRESET_CALL 0x41
typedef struct {
    uint8_t byCommand;
    uint8_t byPreset;
    uint8_t byReserved[14];
} MSG_PTZ_CONTROL_REQ;
JQP2P_SIZE(MSG_PTZ_CONTROL_REQ, 16);
JQP2P_AT(MSG_PTZ_CONTROL_REQ, byPreset, 1);

typedef struct {
    int8_t nLevel;
    uint8_t byReserved[23];
} MSG_SET_ALARM_OUTPUT_REQ;
JQP2P_SIZE(MSG_SET_ALARM_OUTPUT_REQ, 24);

typedef struct {
    int32_t nYearMonth; /* yyyymm */
    int32_t nRecType;
    uint8_t byReserved[136];
} MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ;
JQP2P_SIZE(MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ, 144);
JQP2P_AT(MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ, nRecType, 4);

typedef struct {
    int32_t nYearMonDay; /* yyyymmdd */
    int32_t nRecType;    /* 1 plan, 2 alarm, 3 all */
    int32_t nBeginNo;
    int32_t nEndNo;
    uint8_t byReserved[8];
} MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ;
JQP2P_SIZE(MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ, 24);
JQP2P_AT(MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ, nRecType, 4);
JQP2P_AT(MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ, nBeginNo, 8);
JQP2P_AT(MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ, nEndNo, 12);

typedef struct {
    int8_t bOnlyIFrame;
    uint8_t byReserved[3];
    int32_t nStartPos; /* seconds */
    char szFilePath[128];
} MSG_START_PLAY_REC_FILE_REQ;
JQP2P_SIZE(MSG_START_PLAY_REC_FILE_REQ, 136);
JQP2P_AT(MSG_START_PLAY_REC_FILE_REQ, nStartPos, 4);
JQP2P_AT(MSG_START_PLAY_REC_FILE_REQ, szFilePath, 8);

typedef struct {
    uint8_t byReserved[16];
    char szFilePath[120];
} MSG_STOP_PLAY_REC_FILE_REQ;
JQP2P_SIZE(MSG_STOP_PLAY_REC_FILE_REQ, 136);
JQP2P_AT(MSG_STOP_PLAY_REC_FILE_REQ, szFilePath, 16);

/* ---- answer records (also the requests of the matching sets) ---- */

/* talk answer and every set result */
typedef struct {
    uint8_t result; /* 0 success / granted, 1 failure, 2 reply had no result */
    uint8_t byReserved[11];
    int32_t nMask;
} MSG_SET_RESULT_RESP;
JQP2P_SIZE(MSG_SET_RESULT_RESP, 16);
JQP2P_AT(MSG_SET_RESULT_RESP, nMask, 12);
typedef MSG_SET_RESULT_RESP MSG_START_TALK_RESP;

#define JQP2P_CAMERA_PARAM_RESOLUTION 0x001
#define JQP2P_CAMERA_PARAM_BRIGHTNESS 0x002
#define JQP2P_CAMERA_PARAM_CONTRAST 0x004
#define JQP2P_CAMERA_PARAM_HUE 0x008
#define JQP2P_CAMERA_PARAM_SATURATION 0x010
#define JQP2P_CAMERA_PARAM_OSD 0x020
#define JQP2P_CAMERA_PARAM_MODE 0x040
#define JQP2P_CAMERA_PARAM_FLIP 0x080
#define JQP2P_CAMERA_PARAM_IRLED 0x100
typedef struct {
    int32_t nResolution;
    int32_t nBright;
    int32_t nContrast;
    int32_t nHue;
    int32_t nSaturation;
    int32_t bOSD;
    int32_t nMode;
    int32_t nFlip;
    uint8_t byReserved1[8];
    int32_t nIRLed;
    uint8_t byReserved2[8];
    int32_t nMask;
} MSG_GET_CAMERA_PARAM_RESP;
JQP2P_SIZE(MSG_GET_CAMERA_PARAM_RESP, 56);
JQP2P_AT(MSG_GET_CAMERA_PARAM_RESP, nFlip, 28);
JQP2P_AT(MSG_GET_CAMERA_PARAM_RESP, nBright, 4);
JQP2P_AT(MSG_GET_CAMERA_PARAM_RESP, nContrast, 8);
JQP2P_AT(MSG_GET_CAMERA_PARAM_RESP, nHue, 12);
JQP2P_AT(MSG_GET_CAMERA_PARAM_RESP, nSaturation, 16);
JQP2P_AT(MSG_GET_CAMERA_PARAM_RESP, bOSD, 20);
JQP2P_AT(MSG_GET_CAMERA_PARAM_RESP, nMode, 24);
JQP2P_AT(MSG_GET_CAMERA_PARAM_RESP, nIRLed, 40);
JQP2P_AT(MSG_GET_CAMERA_PARAM_RESP, nMask, 52);

typedef struct {
    int32_t bEnable;
    char szSSID[128];
    int32_t nChannel;
    int32_t nMode;
    int32_t nAuthtype;
    int32_t nEncrypt;
    int32_t nKeyFormat;
    int32_t nDefKey;
    char szKey1[128];
    char szKey2[128];
    char szKey3[128];
    char szKey4[128];
    int32_t nKey1Bits;
    int32_t nKey2Bits;
    int32_t nKey3Bits;
    int32_t nKey4Bits;
    char szWpaPsk[128];
} MSG_GET_CURRENT_WIFI_RESP;
JQP2P_SIZE(MSG_GET_CURRENT_WIFI_RESP, 812);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, nChannel, 132);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, szSSID, 4);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, nMode, 136);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, nAuthtype, 140);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, nKeyFormat, 148);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, nEncrypt, 144);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, nDefKey, 152);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, szKey1, 156);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, szKey2, 284);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, szKey3, 412);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, szKey4, 540);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, nKey1Bits, 668);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, nKey2Bits, 672);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, nKey3Bits, 676);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, nKey4Bits, 680);
JQP2P_AT(MSG_GET_CURRENT_WIFI_RESP, szWpaPsk, 684);

typedef struct {
    char szSSID[64];
    char szMac[64];
    int32_t nSecurity;
    char szDbm0[32];
    char szDbm1[32];
    int32_t nMode;
    int32_t nChannel;
} JQP2P_RESULT_WIFI_INFO;
JQP2P_SIZE(JQP2P_RESULT_WIFI_INFO, 204);
JQP2P_AT(JQP2P_RESULT_WIFI_INFO, nSecurity, 128);
JQP2P_AT(JQP2P_RESULT_WIFI_INFO, szMac, 64);
JQP2P_AT(JQP2P_RESULT_WIFI_INFO, szDbm0, 132);
JQP2P_AT(JQP2P_RESULT_WIFI_INFO, szDbm1, 164);
JQP2P_AT(JQP2P_RESULT_WIFI_INFO, nMode, 196);
JQP2P_AT(JQP2P_RESULT_WIFI_INFO, nChannel, 200);

#define JQP2P_MAX_WIFI_LIST 50
typedef struct {
    int32_t nResultCount;
    JQP2P_RESULT_WIFI_INFO wifi[JQP2P_MAX_WIFI_LIST];
} MSG_GET_WIFI_LIST_RESP;
JQP2P_SIZE(MSG_GET_WIFI_LIST_RESP, 10204);
JQP2P_AT(MSG_GET_WIFI_LIST_RESP, wifi, 4);

typedef struct {
    char szUser1[64];
    char szPwd1[64];
    char szUser2[64];
    char szPwd2[64];
    char szUser3[64];
    char szPwd3[64];
    uint8_t byCurRoleId;
    uint8_t byReserved[7];
} MSG_GET_USER_INFO_RESP;
JQP2P_SIZE(MSG_GET_USER_INFO_RESP, 392);
JQP2P_AT(MSG_GET_USER_INFO_RESP, szUser3, 256);
JQP2P_AT(MSG_GET_USER_INFO_RESP, szPwd1, 64);
JQP2P_AT(MSG_GET_USER_INFO_RESP, szUser2, 128);
JQP2P_AT(MSG_GET_USER_INFO_RESP, szPwd2, 192);
JQP2P_AT(MSG_GET_USER_INFO_RESP, szPwd3, 320);
JQP2P_AT(MSG_GET_USER_INFO_RESP, byCurRoleId, 384);

typedef struct {
    int32_t nSecToNow;
    int32_t nSecTimeZone; /* negation of the device's tz */
    int32_t bEnableNTP;
    char szNtpSvr[64];
    int32_t nIndexTimeZoneTable; /* -1 when the device sent none */
} MSG_GET_DATETIME_RESP;
JQP2P_SIZE(MSG_GET_DATETIME_RESP, 80);
JQP2P_AT(MSG_GET_DATETIME_RESP, szNtpSvr, 12);
JQP2P_AT(MSG_GET_DATETIME_RESP, nSecTimeZone, 4);
JQP2P_AT(MSG_GET_DATETIME_RESP, bEnableNTP, 8);
JQP2P_AT(MSG_GET_DATETIME_RESP, nIndexTimeZoneTable, 76);

typedef struct {
    char szFTPSvr[64];
    char szUser[64];
    char szPwd[64];
    char szDir[128];
    int32_t nPort;
    int32_t nMode;
    int32_t nUploadInterval;
} MSG_GET_FTP_INFO_RESP;
JQP2P_SIZE(MSG_GET_FTP_INFO_RESP, 332);
JQP2P_AT(MSG_GET_FTP_INFO_RESP, szDir, 192);
JQP2P_AT(MSG_GET_FTP_INFO_RESP, szUser, 64);
JQP2P_AT(MSG_GET_FTP_INFO_RESP, szPwd, 128);
JQP2P_AT(MSG_GET_FTP_INFO_RESP, nMode, 324);
JQP2P_AT(MSG_GET_FTP_INFO_RESP, nPort, 320);
JQP2P_AT(MSG_GET_FTP_INFO_RESP, nUploadInterval, 328);

typedef struct {
    char szSMTPSvr[64];
    char szUser[64];
    char szPwd[64];
    char szSender[64];
    char szReceiver1[64];
    char szReceiver2[64];
    char szReceiver3[64];
    char szReceiver4[64];
    char szSubject[64];
    int32_t nSMTPPort;
    int32_t nSSLAuth; /* 0 none, 1 SSL, 2 TLS */
    char szText[64];
} MSG_GET_EMAIL_INFO_RESP;
JQP2P_SIZE(MSG_GET_EMAIL_INFO_RESP, 648);
JQP2P_AT(MSG_GET_EMAIL_INFO_RESP, szSubject, 512);
JQP2P_AT(MSG_GET_EMAIL_INFO_RESP, szUser, 64);
JQP2P_AT(MSG_GET_EMAIL_INFO_RESP, szPwd, 128);
JQP2P_AT(MSG_GET_EMAIL_INFO_RESP, szSender, 192);
JQP2P_AT(MSG_GET_EMAIL_INFO_RESP, szReceiver1, 256);
JQP2P_AT(MSG_GET_EMAIL_INFO_RESP, szReceiver2, 320);
JQP2P_AT(MSG_GET_EMAIL_INFO_RESP, szReceiver3, 384);
JQP2P_AT(MSG_GET_EMAIL_INFO_RESP, szReceiver4, 448);
JQP2P_AT(MSG_GET_EMAIL_INFO_RESP, nSSLAuth, 580);
JQP2P_AT(MSG_GET_EMAIL_INFO_RESP, nSMTPPort, 576);
JQP2P_AT(MSG_GET_EMAIL_INFO_RESP, szText, 584);

typedef struct {
    int32_t bMotionArmed;
    int32_t nMotionSensitivity;
    int32_t bInputArmed;
    int32_t nIoInLevel;
    int32_t nIoLinkage;
    int32_t nIoOutLevel;
    int32_t nPreset;
    int32_t bMail;
    int32_t bSnapshot;
    int32_t bRecord;
    int32_t bFtpSnapshot;
    int32_t bFtpRecord;
    int32_t nUploadInterval;
    int32_t bScheduleEnable;
    int32_t nSchedule[21]; /* sun_0, sun_1, sun_2, mon_0 ... sat_2 */
    uint8_t byAudioAlarm;
    uint8_t byReserved[3];
    char szMdName[64];
    int32_t nMdArea[4][4]; /* [k][i]: value k of motion area i */
} MSG_GET_ALARM_INFO_RESP;
JQP2P_SIZE(MSG_GET_ALARM_INFO_RESP, 272);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, nPreset, 24);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, nMotionSensitivity, 4);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, bInputArmed, 8);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, nIoInLevel, 12);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, nIoLinkage, 16);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, nIoOutLevel, 20);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, bMail, 28);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, bSnapshot, 32);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, bRecord, 36);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, bFtpRecord, 44);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, nUploadInterval, 48);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, bFtpSnapshot, 40);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, bScheduleEnable, 52);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, nSchedule, 56);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, byAudioAlarm, 140);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, szMdName, 144);
JQP2P_AT(MSG_GET_ALARM_INFO_RESP, nMdArea, 208);

#define JQP2P_UART_MASK_ENABLE 0x1
#define JQP2P_UART_MASK_SERVER 0x2
#define JQP2P_UART_MASK_PORT 0x4
typedef struct {
    uint8_t byEnable[24];
    char szServer[64];
    uint16_t nPort;
    uint8_t byReserved[58];
    int32_t nMask;
} MSG_GET_UART_CTRL_RESP;
JQP2P_SIZE(MSG_GET_UART_CTRL_RESP, 152);
JQP2P_AT(MSG_GET_UART_CTRL_RESP, szServer, 24);
JQP2P_AT(MSG_GET_UART_CTRL_RESP, nPort, 88);
JQP2P_AT(MSG_GET_UART_CTRL_RESP, nMask, 148);

typedef struct {
    int32_t bRecordCoverEnable;
    int32_t nRecordTimer;
    int32_t nRecordSize;
    int32_t bRecordTimeEnable;
    int32_t nSchedule[21];
    int32_t nSDCardStatus;
    int32_t nSDTotalSpace;
    int32_t nSDFreeSpace;
} MSG_GET_SDCARD_REC_PARAM_RESP;
JQP2P_SIZE(MSG_GET_SDCARD_REC_PARAM_RESP, 112);
JQP2P_AT(MSG_GET_SDCARD_REC_PARAM_RESP, nSchedule, 16);
JQP2P_AT(MSG_GET_SDCARD_REC_PARAM_RESP, nRecordTimer, 4);
JQP2P_AT(MSG_GET_SDCARD_REC_PARAM_RESP, nRecordSize, 8);
JQP2P_AT(MSG_GET_SDCARD_REC_PARAM_RESP, bRecordTimeEnable, 12);
JQP2P_AT(MSG_GET_SDCARD_REC_PARAM_RESP, nSDTotalSpace, 104);
JQP2P_AT(MSG_GET_SDCARD_REC_PARAM_RESP, nSDCardStatus, 100);
JQP2P_AT(MSG_GET_SDCARD_REC_PARAM_RESP, nSDFreeSpace, 108);

typedef struct {
    char szP2PApiVer[32];
    char szFwAppVer[32];
    char szFwAppBuildTime[32];
    char szFwDdnsVer[32];
    char szFwHardVer[32];
    char szVendor[32];
    char szProduct[32];
    char szSeries[4]; /* "L", or "M1".."M9", "X1".."X9" */
    char szReserved[124];
} MSG_GET_DEVICE_VERSION_RESP;
JQP2P_SIZE(MSG_GET_DEVICE_VERSION_RESP, 352);
JQP2P_AT(MSG_GET_DEVICE_VERSION_RESP, szProduct, 192);
JQP2P_AT(MSG_GET_DEVICE_VERSION_RESP, szFwAppVer, 32);
JQP2P_AT(MSG_GET_DEVICE_VERSION_RESP, szFwAppBuildTime, 64);
JQP2P_AT(MSG_GET_DEVICE_VERSION_RESP, szFwDdnsVer, 96);
JQP2P_AT(MSG_GET_DEVICE_VERSION_RESP, szFwHardVer, 128);
JQP2P_AT(MSG_GET_DEVICE_VERSION_RESP, szVendor, 160);
JQP2P_AT(MSG_GET_DEVICE_VERSION_RESP, szSeries, 224);
JQP2P_AT(MSG_GET_DEVICE_VERSION_RESP, szReserved, 228);

typedef struct {
    int32_t nYearMonth;
    int32_t nRecType;
    char szDayList[128];
    uint8_t byReserved[8];
} MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP;
JQP2P_SIZE(MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, 144);
JQP2P_AT(MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, nRecType, 4);
JQP2P_AT(MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, szDayList, 8);

typedef struct {
    char szBeginTime[32]; /* "%d-%d-%d %d:%d:%d" */
    char szEndTime[32];
    uint8_t byRecType; /* 1 plan, 2 alarm */
    uint8_t byDevice[7];
    int32_t nTimeLenSec;
    int32_t nFileSizeKB;
    char szFilePath[120];
} REC_FILE_INFO;
JQP2P_SIZE(REC_FILE_INFO, 200);
JQP2P_AT(REC_FILE_INFO, byRecType, 64);
JQP2P_AT(REC_FILE_INFO, szEndTime, 32);
JQP2P_AT(REC_FILE_INFO, nTimeLenSec, 72);
JQP2P_AT(REC_FILE_INFO, nFileSizeKB, 76);
JQP2P_AT(REC_FILE_INFO, szFilePath, 80);

/* head of the file list answer; (nEndNo - nBeginNo + 1) REC_FILE_INFO follow */
typedef struct {
    int32_t nResult;
    int32_t nFileTotal;
    int32_t nBeginNo;
    int32_t nEndNo;
    uint8_t byDevice[8];
} MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP;
JQP2P_SIZE(MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, 24);
JQP2P_AT(MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, nFileTotal, 4);
JQP2P_AT(MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, nBeginNo, 8);
JQP2P_AT(MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, nEndNo, 12);
JQP2P_AT(MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, byDevice, 16);

typedef struct {
    int8_t nResult;
    uint8_t byAudioParam;
    uint8_t byReserved1[2];
    int32_t nStartPos;
    char szFilePath[120];
    int32_t nTotalLen;
    int32_t nFileSize;
    int32_t nPlayId;
    uint8_t byReserved2[4];
} MSG_START_PLAY_REC_FILE_RESP;
JQP2P_SIZE(MSG_START_PLAY_REC_FILE_RESP, 144);
JQP2P_AT(MSG_START_PLAY_REC_FILE_RESP, szFilePath, 8);
JQP2P_AT(MSG_START_PLAY_REC_FILE_RESP, byAudioParam, 1);
JQP2P_AT(MSG_START_PLAY_REC_FILE_RESP, nStartPos, 4);
JQP2P_AT(MSG_START_PLAY_REC_FILE_RESP, nFileSize, 132);
JQP2P_AT(MSG_START_PLAY_REC_FILE_RESP, nTotalLen, 128);
JQP2P_AT(MSG_START_PLAY_REC_FILE_RESP, nPlayId, 136);

typedef struct {
    uint8_t nResult;
    uint8_t byReserved[15];
    char szFilePath[120];
} MSG_STOP_PLAY_REC_FILE_RESP;
JQP2P_SIZE(MSG_STOP_PLAY_REC_FILE_RESP, 136);
JQP2P_AT(MSG_STOP_PLAY_REC_FILE_RESP, szFilePath, 16);

/* ---- media ---- */

#define JQ_AV_HEAD_TALK_MAGIC 0xA815AA55u
#define JQ_AV_FRAME_KEY 0
#define JQ_AV_FRAME_PREDICTED 1
#define JQ_AV_FRAME_JPEG 3
#define JQ_AV_AUDIO_ADPCM 6
#define JQ_AV_AUDIO_G726 10
#define JQ_AV_AUDIO_G711 11
#define JQ_AV_AUDIO_AAC 12
#define JQ_AV_AUDIO_TALK_L 8

typedef struct {
    uint32_t nMagic;
    uint8_t byType; /* video frame type or sound codec byte */
    uint8_t byFlag; /* 1 in talk frames */
    uint16_t nMilliSec;
    uint32_t nSec;    /* a time in ms when nMilliSec is 0 */
    uint32_t nDevice; /* passed on at stream head offset 20 */
    uint32_t nLen;
    uint8_t byReserved1;
    uint8_t bySource; /* 1 SD-card playback, 0 live */
    uint8_t byReserved2[2];
    uint8_t byDevice[2]; /* passed on with video */
    uint8_t byAudioParam;
    uint8_t byReserved3[5];
} JQ_AV_HEAD;
JQP2P_SIZE(JQ_AV_HEAD, 32);
JQP2P_AT(JQ_AV_HEAD, byType, 4);
JQP2P_AT(JQ_AV_HEAD, nMilliSec, 6);
JQP2P_AT(JQ_AV_HEAD, nSec, 8);
JQP2P_AT(JQ_AV_HEAD, nDevice, 12);
JQP2P_AT(JQ_AV_HEAD, nLen, 16);
JQP2P_AT(JQ_AV_HEAD, bySource, 21);
JQP2P_AT(JQ_AV_HEAD, byDevice, 24);
JQP2P_AT(JQ_AV_HEAD, byAudioParam, 26);

typedef struct {
    uint32_t nCodec; /* JQP2P_CODEC_*, 0 for an unknown sound codec */
    uint8_t byFrameType;
    uint8_t bySource; /* 0 live, 1 SD-card playback */
    uint8_t byReserved1[2];
    uint32_t nLen;       /* payload length */
    uint32_t nTimestamp; /* milliseconds */
    uint8_t byDevice[2];
    uint8_t byReserved2[2];
    uint32_t nDevice;
} BRQ_STREAM_HEAD;
JQP2P_SIZE(BRQ_STREAM_HEAD, 24);
JQP2P_AT(BRQ_STREAM_HEAD, bySource, 5);
JQP2P_AT(BRQ_STREAM_HEAD, nLen, 8);
JQP2P_AT(BRQ_STREAM_HEAD, nTimestamp, 12);
JQP2P_AT(BRQ_STREAM_HEAD, byDevice, 16);
JQP2P_AT(BRQ_STREAM_HEAD, nDevice, 20);

/* ---- device-link LAN search ---- */

/* a DH search answer from its network texts on (device record offset 4) */
typedef struct {
    char szIpAddr[16];
    char szMask[16];
    char szGateway[16];
    char szDns1[16];
    char szDns2[16];
    uint8_t byMac[6];
    uint16_t nPort;
    char szDeviceID[32];
    char szDevName[64];
    uint8_t byReserved[16];
    char szSoftVer[16];
    char szWebVer[16];
    char szUser[32];
    char szPwd[8]; /* only the first 8 bytes of the device's field */
} tag_stSearchResp;
JQP2P_SIZE(tag_stSearchResp, 272);
JQP2P_AT(tag_stSearchResp, byMac, 80);
JQP2P_AT(tag_stSearchResp, nPort, 86);
JQP2P_AT(tag_stSearchResp, szDeviceID, 88);
JQP2P_AT(tag_stSearchResp, szSoftVer, 200);
JQP2P_AT(tag_stSearchResp, szUser, 232);

/* ---- functions ---- */

int JQP2P_GetSDKVersion(char* buf, int len);
int JQP2P_Initialize(JQP2P_INIT_ENTRY* entries, int count);
int JQP2P_DeInitialize(void);
int JQP2P_Connect(const char* did, const char* user, const char* pwd);
int JQP2P_Disconnect(const char* did);
int JQP2P_GetAVParameterSupported(const char* did, JQP2P_AV_PARAMETER* out);
int JQP2P_SendTalkData(const char* did, const char* data, int len, unsigned long long timestampMs);
int JQP2P_SendMsg(char* did, int type, void* data, unsigned len);
int JQP2P_SetStreamCallback(const char* did, JQP2P_STREAM_CALLBACK fn, void* user);
int JQP2P_SetRecvMsgCallback(const char* did, JQP2P_RECV_MSG_CALLBACK fn, void* user);
int JQP2P_SetEventCallback(const char* did, JQP2P_EVENT_CALLBACK fn, void* user);
int JQP2P_StartSearch(JQP2P_SEARCH_CALLBACK fn, void* user);
int JQP2P_StopSearch(void);

#ifdef __cplusplus
}
#endif

#endif
