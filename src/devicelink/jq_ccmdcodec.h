// Framing of commands and replies on the command channel: the 8-byte command
// head, the per-product zlib compression and the keyless payload scrambler.
#pragma once

#include <cstdint>
#include <vector>

#include "jqp2p_api.h"

struct JQ_DeviceState;
class JQ_CCircleBuf;

class JQ_CCmdCodec {
public:
    enum { kBufSize = 4096, kScrambleBytes = 5, kLocalVersionField = 41, kFirstLoginField = 0x4D01 };

    static void PutHead(uint8_t* out, const JQ_CMD_HEAD& head);
    static JQ_CMD_HEAD GetHead(const uint8_t* in);
    // head + payload as one command
    static std::vector<uint8_t> Frame(uint16_t cmd, uint16_t fourth, const void* payload, size_t len);

    // A command-queue entry: entry head + command, written to the queue whole.
    static std::vector<uint8_t> QueueEntry(const std::vector<uint8_t>& command);
    // The next queued command: 1, 0 when the queue is empty, -1 when fewer
    // bytes follow than the entry head announced (the pump then ends).
    static int TakeQueued(JQ_CCircleBuf& queue, std::vector<uint8_t>& command);

    // One-shot zlib stream; the bytes produced, or -1 (no stream end, or no room).
    static int Compress(const uint8_t* in, int len, uint8_t* out, int cap);
    static int Uncompress(const uint8_t* in, int len, uint8_t* out, int cap);
    // Keeps the length and undoes itself; touches the first five bytes.
    static void Scramble(uint8_t* data, int len);

    // A queued command (head + payload) made ready for the wire: compressed and
    // scrambled with the product type in the head when the product wants it.
    // 0, or -1 when the compressed payload does not fit the camera's 4096 bytes.
    static int PrepareForSend(std::vector<uint8_t>& command, uint16_t product);

    // A version request that the channel answers itself (fourth field 41).
    static bool IsLocalVersionRequest(const std::vector<uint8_t>& command);
    // The locally made version answer: all zero but the series "L".
    static MSG_GET_DEVICE_VERSION_RESP LocalVersionAnswer();

    // A reply head read from the command channel: the product type is taken
    // from it. Returns true on the first reply of the channel's life, when
    // the real login must be queued.
    static bool OnReplyHead(JQ_DeviceState& state, const JQ_CMD_HEAD& head);

    // A reply payload as the parser wants it: snapshots as received, payloads
    // of compressing products unscrambled and inflated (empty when that
    // fails). Always followed by a NUL in `out`; returns the text length.
    static int DecodeReply(const JQ_CMD_HEAD& head, const uint8_t* payload, int len, std::vector<char>& out);
};
