// Reader of the camera's replies on the command channel: key=value texts,
// snapshots and binary records, turned into the fixed answer records that the
// message callback delivers. Pure: no socket, no thread, no lock.
#pragma once

#include <cstddef>
#include <vector>

#include "jqp2p_api.h"

struct JQ_DeviceState;

// Reply ids the camera puts in the command field of a reply head.
enum JQ_ReplyId : int {
    kReplySettings = 0x6002,  // Wi-Fi, users, FTP, mail, date-time and alarm together
    kReplyCameraParams = 0x6003,
    kReplySdRecordParams = 0x6006,
    kReplyRecordNames = 0x6007,  // parsed by nobody: nothing to deliver
    kReplySetAlarm = 0x600C,
    kReplySetUsers = 0x600E,
    kReplySetMail = 0x6010,
    kReplySetWifi = 0x6011,
    kReplyCameraControl = 0x6012,
    kReplySetDatetime = 0x6013,
    kReplySnapshot = 0x6015,  // a JPEG picture, never compressed
    kReplyPtzControl = 0x6019,
    kReplyFormatCard = 0x6028,  // nothing to deliver
    kReplySetSdRecord = 0x6029,
    kReplyWifiScan = 0x602A,
    kReplySetFtp = 0x602C,
    kReplyLogin = 0x60A0,
    kReplyTalk = 0x6100,
    kReplyVersion = 0x6101,
    kReplyTooManyUsers = 0x6102,
    kReplyCapabilities = 0x6103,
    kReplySetAlarmOutput = 0x6111,
    kReplyUartParams = 0x6112,
    kReplySetUart = 0x6113,
    kReplyUserMessage = 0x7000,     // binary answer to a user message
    kReplyUserMessageAlt = 0x7010,  // the same, from later firmware
};

// one message for the message callback
struct JQ_Answer {
    unsigned type;
    std::vector<char> data;
};

struct JQ_ReplyResult {
    std::vector<JQ_Answer> answers;  // in delivery order
    bool queueReboot = false;        // the channel queues "reboot.cgi?" itself
    int talkResult = -1;             // the result of a talk answer (0 granted), -1 when none came
};

class JQ_CCgiPacket {
public:
    enum { kMaxQuoted = 128 };

    JQ_CCgiPacket();
    virtual ~JQ_CCgiPacket();

    // Every reply id to its answers; updates what the device state learns
    // (product facts, login counter, talk state, pending set masks).
    void ProcessCommand(int replyId, const char* payload, int length, JQ_DeviceState& state, JQ_ReplyResult& out);

    // key immediately followed by a quoted value of at most 128 characters;
    // copied cut to dstSize - 1 bytes into the (cleared) destination.
    static int SscanfString(const char* text, const char* key, char* dst, size_t dstSize);
    // decimal number right after the first occurrence of key; 0 when the key
    // is missing, 1 otherwise (out unchanged when no number follows)
    static int SscanfInt(const char* text, const char* key, int& out);

    // record readers: 1 when every required key was found
    int UnpacketWifiParams(const char* text, MSG_GET_CURRENT_WIFI_RESP& r);
    int UnpacketWifiSearchResult(const char* text, MSG_GET_WIFI_LIST_RESP& r);
    int UnpacketUserinfo(const char* text, MSG_GET_USER_INFO_RESP& r);
    int UnpacketFtpParam(const char* text, MSG_GET_FTP_INFO_RESP& r);
    int UnpacketMailParam(const char* text, MSG_GET_EMAIL_INFO_RESP& r);
    int UnpacketDatetimeParam(const char* text, MSG_GET_DATETIME_RESP& r);
    int UppacketAlarmParams(const char* text, MSG_GET_ALARM_INFO_RESP& r, unsigned short product);
    int UnpacketSdCardRecordParam(const char* text, MSG_GET_SDCARD_REC_PARAM_RESP& r);
    int UnpacketCameraVersionInfo(const char* text, MSG_GET_DEVICE_VERSION_RESP& r);
    int UnpacketGetUartParam(const char* text, MSG_GET_UART_CTRL_RESP& r);
    int UnpacketGetRecDayByMonth(const char* text, MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP& r);
    // completes the lengths of a binary file list in place; false when the
    // record is too short to hold its head
    int UnpacketSdCardRecordFileList(char* data, int length);
    int UnpacketCameraParams(const char* text, MSG_GET_CAMERA_PARAM_RESP& r, unsigned short product);
    int UnpacketStartPlay(const char* text, MSG_START_PLAY_REC_FILE_RESP& r, unsigned short product);
    int UnpacketStopPlay(const char* text, MSG_STOP_PLAY_REC_FILE_RESP& r);

    // "result=": 0 when followed by 0, 1 by another number or none, 2 absent
    static unsigned char SetResult(const char* text);
};
