// Heads in front of the frames kept in the camera's rings (little-endian).
#pragma once

#include <cstddef>
#include <cstdint>

#include "jqp2p_api.h"

// The device link's head of every media frame (24 bytes, payload length at 8): the ring
// reads the very type the link hands out.
using tag_stBRQ_StreamHead = BRQ_STREAM_HEAD;

// A 24-byte audio/video head of the same layout.
struct tag_stBRQ_AVStreamHead {
    uint32_t codec;
    uint8_t frameType;
    uint8_t source;
    uint8_t reserved1[2];
    uint32_t length;
    uint32_t timestamp;
    uint8_t reserved2[8];
};
static_assert(sizeof(tag_stBRQ_AVStreamHead) == 24, "AV head size");
static_assert(offsetof(tag_stBRQ_AVStreamHead, length) == 8, "AV head length");

// The older 20-byte head of video frames: magic, seconds, payload length at 12.
struct stBRQJQ_VIDEO_BUF_HEAD {
    uint32_t magic;  // 0x00FF00FF
    uint32_t seconds;
    uint32_t unused;
    uint32_t length;
    uint8_t frameType;
    uint8_t reserved[3];
};
static_assert(sizeof(stBRQJQ_VIDEO_BUF_HEAD) == 20, "video buffer head size");
static_assert(offsetof(stBRQJQ_VIDEO_BUF_HEAD, length) == 12, "video buffer head length");
