/*
 * Writes seven-byte ADTS headers for a given frame length and recognises complete frames at the
 * start of a byte buffer.
 */
#include "adts.h"

namespace adts {

void WriteHeader(uint8_t out[kHeaderSize], unsigned frameLength) {
    out[0] = 0xFF;
    out[1] = 0xF9;                                                       // MPEG-2, layer 0, no CRC
    out[2] = 0x60;                                                       // AAC-LC, 16000 Hz
    // The 13-bit length is split into 2, 8 and 3 bits: 300 gives 0, 0x25 and 4 << 5.
    out[3] = static_cast<uint8_t>(0x40 + ((frameLength >> 11) & 0x03));  // mono
    out[4] = static_cast<uint8_t>((frameLength >> 3) & 0xFF);
    out[5] = static_cast<uint8_t>(((frameLength & 7) << 5) + 0x1F);
    out[6] = 0xFC;
}

Scan ScanFrame(const uint8_t* data, size_t size, unsigned* frameLength) {
    if (size < 2) return size == 1 && data[0] != 0xFF ? Scan::Invalid : Scan::NeedMore;
    // Sync word and layer 0; MPEG-2 (F8/F9) and MPEG-4 (F0/F1) alike.
    if (data[0] != 0xFF || (data[1] & 0xF6) != 0xF0) return Scan::Invalid;
    if (size < kHeaderSize) return Scan::NeedMore;
    // A clear low bit means a two-byte CRC follows the header; a length that leaves no payload is
    // refused below.
    const unsigned header = (data[1] & 0x01) ? kHeaderSize : kHeaderSize + 2;
    const unsigned length = ((data[3] & 0x03u) << 11) | (unsigned(data[4]) << 3) | (data[5] >> 5);
    if (length <= header) return Scan::Invalid;
    if (length > size) return Scan::NeedMore;
    *frameLength = length;
    return Scan::Frame;
}

}  // namespace adts
