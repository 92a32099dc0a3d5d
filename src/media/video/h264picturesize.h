// The picture size an H.264 access unit announces, read from its sequence parameter set before
// anything is decoded, so that a caller can refuse a stream too large for it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace jqvideo {

enum class SpsSize {
    Found,      // width and height set: the coded size of the first SPS (whole macroblocks)
    NoSps,      // no SPS before the first slice of the unit
    Malformed,  // an SPS that cannot be read to its size fields
};

// Looks at the NAL units of an Annex B access unit (start codes 00 00 01 or 00 00 00 01) up to the
// first slice. The coded size is what the decoder allocates: cropping is not taken off. Reads
// nothing outside [au, au + len); any bytes give a result.
SpsSize H264PictureSize(const uint8_t* au, size_t len, uint64_t* width, uint64_t* height);

// The same on one SPS payload: the bytes after the NAL header byte, emulation prevention still in.
SpsSize H264SpsSize(const uint8_t* sps, size_t len, uint64_t* width, uint64_t* height);

}  // namespace jqvideo
