// Builders of the commands a device channel queues: the application's
// numbered messages turned into camera CGI lines (values escaped where they would break the line) or
// binary user messages, each framed with its command head. Pure functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "jqp2p_api.h"

struct JQ_DeviceState;

struct JQ_RequestPlan {
    std::vector<std::vector<uint8_t>> commands;  // JQ_CMD_HEAD + payload each, in queue order
    int setMask = 0;                             // 0x122: mask the next camera-command reply answers for
    bool setDefaultPending = false;              // 0x124
    int cruise[2] = {-1, -1};                    // 0x126: new left-right / up-down cruise flags, -1 unchanged
};

class JQ_CRequestBuilder {
public:
    enum { kMaxLine = 2047, kMaxUserMsg = 4096 };

    // '%', '&', '#' and control bytes become %XX; every other byte stays.
    // At most `width` bytes of the field are taken (fixed record fields).
    static std::string PercentEncode(const char* value, size_t width = static_cast<size_t>(-1));

    // "GET /<text>loginuse=..&loginpas=..&user=..&pwd=..&manuf=quorvale&"
    // behind a head with the given fourth field; -5 when the line is too long.
    static int CgiCommon(const char* text, const char* user, const char* pwd, uint16_t fourth,
                         std::vector<uint8_t>& cmd);
    // a complete request line of the channel's own; -5 when too long
    static int DirectLine(const std::string& line, std::vector<uint8_t>& cmd);

    // login of a channel's first connection: no credentials, fourth field 0x4D01
    static std::vector<uint8_t> FirstLogin();
    // login of every later connection: "check_user.cgi?c=2&" and a snapshot
    static int Login(const char* user, const char* pwd, JQ_RequestPlan& plan);
    // real login after the first reply head: "check_user.cgi?" and a snapshot
    static int LoginAfterFirstReply(const char* user, const char* pwd, JQ_RequestPlan& plan);

    // Optional start records (null or length 0: none). 0, -5 short record,
    // -204 wrong codec, -205 selector out of range; selector -1 without record.
    static int CheckStartVideo(const void* data, unsigned len, uint16_t product, int& selector);
    static int CheckStartAudio(const void* data, unsigned len, uint16_t product);
    // start (1): the stop text first on old firmware, then the start text
    static int LiveStream(int start, int streamId, int selector, int firmware, const char* user, const char* pwd,
                          JQ_RequestPlan& plan);
    static int AudioStream(int start, const char* user, const char* pwd, JQ_RequestPlan& plan);
    // queued by the talk thread: nothing to start on product 0x0100
    static int TalkStream(int start, uint16_t product, int aefmt2, const char* user, const char* pwd,
                          JQ_RequestPlan& plan);

    // 0x122: one direct camera command per mask bit; adjusts the record as sent
    static int CameraParams(void* data, unsigned len, uint16_t product, const char* user, const char* pwd,
                            JQ_RequestPlan& plan);
    static int CameraDefault(uint16_t product, const char* user, const char* pwd, JQ_RequestPlan& plan);
    static int CameraControl(int param, int value, const char* user, const char* pwd, JQ_RequestPlan& plan);
    // 0x126
    static int Ptz(const void* data, unsigned len, const char* user, const char* pwd, JQ_RequestPlan& plan);
    // a device pan-tilt command 0..255 (-5 otherwise)
    static int PtzCommand(int deviceCommand, const char* user, const char* pwd, JQ_RequestPlan& plan);

    // every other message of the table: 0, -5 (record missing, short or bad),
    // -203 (refused: Wi-Fi record not 812 bytes, UART mask 0)
    static int SystemParams(int type, const void* data, unsigned len, const JQ_DeviceState& st, const char* user,
                            const char* pwd, JQ_RequestPlan& plan);
    // numbers outside the table; -5 above 4096 bytes
    static int UserMsg(int type, const void* data, unsigned len, uint16_t product, const char* user, const char* pwd,
                       JQ_RequestPlan& plan);

    // What one message queues. For the stream messages 0x110..0x117 the plan
    // holds their texts only: the channel applies the stream rules (online,
    // rings, live-video flag) and the talk thread queues the talk texts.
    static int Build(int type, void* data, unsigned len, const JQ_DeviceState& st, const char* user, const char* pwd,
                     JQ_RequestPlan& plan);
};
