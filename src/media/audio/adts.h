// ADTS framing of the AAC frames the cameras send and take.
#pragma once

#include <cstddef>
#include <cstdint>

// ADTS framing of AAC-LC, 16000 Hz, mono as the cameras speak it.
namespace adts {

constexpr unsigned kHeaderSize = 7;
// The 13-bit frame length field.
constexpr unsigned kMaxFrameLength = 0x1FFF;

// Writes the seven fixed header bytes for a frame of total length L
// (header included).
void WriteHeader(uint8_t out[kHeaderSize], unsigned frameLength);

enum class Scan {
    Frame,     // a whole frame starts here; *frameLength tells its size
    NeedMore,  // a frame may start here but its bytes are not all there
    Invalid,   // no ADTS header here
};

// Looks at the bytes at data: an ADTS header (sync 0xFFF, layer 0, with or
// without CRC) whose frame is complete within size bytes.
Scan ScanFrame(const uint8_t* data, size_t size, unsigned* frameLength);

}  // namespace adts
