/* LAN search library: finds cameras on the local network and reports each one
 * once per search as a fixed 984-byte SCH_SEARCH_RESP record.
 *
 * Search kinds (the value given to SCH_StartSearch, stored in the record):
 *   0 every kind, 2 "MO_I" binary probe, 3 DH probe to port 8600,
 *   4 HDS text request (broadcast and multicast), 9 DH probe to ports 8600/8601.
 * Kinds 1 and 5 to 8 do nothing.
 *
 * Threads: every kind runs its own send and receive threads; the callback is
 * called from a receive thread, one call at a time, and must not call
 * SCH_StopSearch, SCH_StartSearch or SCH_DeInitialize. The record handed to it
 * is valid only during the call.
 */
#ifndef JQ_SEARCHSDK_H
#define JQ_SEARCHSDK_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Results */
#define SCH_ERR_SUCCESSFUL 0
#define SCH_ERR_NOT_INITIALIZED (-1000)
#define SCH_ERR_INVALID_PARAMETER (-1001)
#define SCH_ERR_SET_UNAUTHORIZED (-1002)
#define SCH_ERR_SET_FAILED (-1003)
#define SCH_ERR_NO_ADAPTER (-1004)
#define SCH_ERR_SOCKET (-1006)

/* Record tag and commands */
#define SCH_RESP_TAG 0x5601
#define CMD_SEARCH_RESP 0x0102 /* a device answered the search */
#define CMD_SET_RESP 0x0202    /* a device answered a settings update */

/* The kind the device list uses */
#define SERIES_P2P 9

/* Update flags (SCH_SEARCH_RESP.update_flags) */
#define SCH_UPDATE_NETWORK 0x01
#define SCH_UPDATE_HTTP_PORT 0x02

/* Length handed to the callback with each record kind */
#define SCH_SEARCH_RESP_LEN 984
#define SCH_SET_RESP_LEN 16

#define SCH_MAX_ADAPTER 10

typedef struct tag_stSCHSearchResp {
    uint16_t tag;   /* SCH_RESP_TAG */
    uint16_t cmd;   /* CMD_SEARCH_RESP or CMD_SET_RESP */
    int32_t result; /* with CMD_SET_RESP: 0, SCH_ERR_SET_UNAUTHORIZED or SCH_ERR_SET_FAILED */
    char reserved1[8];
    char ip[64];
    char mask[64];
    char gateway[64];
    char dns1[64];
    char dns2[64];
    char mac[64]; /* "AA:BB:CC:DD:EE:FF" */
    char did[64];
    char name[64];
    char ddns_domain[64];
    char reserved2[64];
    char sw_version[64];
    char web_version[64];
    char user[64];
    char password[64];
    uint16_t http_port;
    uint8_t dhcp;         /* non-zero: DHCP on */
    uint8_t p2p_mark;     /* 1 when found by kind 9: such a record cannot be updated */
    uint8_t kind;         /* the search kind that found the device */
    uint8_t update_flags; /* set by the caller before SCH_Update */
    char raw[2];          /* two raw bytes of a kind-9 answer */
    char device_id[48];   /* device identifier of kind 4 */
    char reserved3[16];
} SCH_SEARCH_RESP;

/* One network adapter as SCH_EnumNetAdapter lists it. */
typedef struct tag_stSCHNetAdapter {
    char ip[64];
    char mask[64];
    char spare1[64];
    char spare2[64];
    char spare3[64];
    char name[255];
} SCH_NET_ADAPTER;

#ifdef __cplusplus
#define SCH_STATIC_ASSERT(c, m) static_assert(c, m)
#else
#define SCH_STATIC_ASSERT(c, m) _Static_assert(c, m)
#endif
SCH_STATIC_ASSERT(sizeof(SCH_SEARCH_RESP) == 984, "record size");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, result) == 4, "result");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, ip) == 16, "ip");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, mask) == 80, "mask");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, gateway) == 144, "gateway");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, dns1) == 208, "dns1");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, dns2) == 272, "dns2");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, mac) == 336, "mac");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, did) == 400, "did");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, name) == 464, "name");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, ddns_domain) == 528, "ddns");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, reserved2) == 592, "reserved2");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, sw_version) == 656, "sw version");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, web_version) == 720, "web version");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, user) == 784, "user");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, password) == 848, "password");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, http_port) == 912, "port");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, dhcp) == 914, "dhcp");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, p2p_mark) == 915, "p2p mark");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, kind) == 916, "kind");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, update_flags) == 917, "flags");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, raw) == 918, "raw");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, device_id) == 920, "device id");
SCH_STATIC_ASSERT(offsetof(SCH_SEARCH_RESP, reserved3) == 968, "reserved3");
SCH_STATIC_ASSERT(sizeof(SCH_NET_ADAPTER) == 575, "adapter size");
SCH_STATIC_ASSERT(offsetof(SCH_NET_ADAPTER, name) == 320, "adapter name");
#undef SCH_STATIC_ASSERT

/* record: the record, valid only during the call; length: SCH_SEARCH_RESP_LEN for a
 * device, SCH_SET_RESP_LEN for a settings update answer. The result is ignored. */
typedef int (*SCH_SEARCH_CALLBACK)(char* record, unsigned int length, void* user);

/* Writes the version text when buffer is not null and size >= 220; returns 257. */
int SCH_GetSdkVer(char* buffer, int size);
/* Fills up to SCH_MAX_ADAPTER SCH_NET_ADAPTER records into *adapters; returns their number. */
int SCH_EnumNetAdapter(char** adapters);
/* 0, or SCH_ERR_NO_ADAPTER (the library still counts as initialised and finds nothing). */
int SCH_Initialize(void);
int SCH_DeInitialize(void);
int SCH_SetCallback(SCH_SEARCH_CALLBACK callback, void* user);
/* kind: its low byte; 0 starts every kind. */
int SCH_StartSearch(int kind);
/* Stops every kind; no callback of the stopped searches runs after it returns. */
int SCH_StopSearch(void);
/* Sends the record's network settings back to the device that was found. */
int SCH_Update(SCH_SEARCH_RESP* record);

#ifdef __cplusplus
}
#endif

#endif
