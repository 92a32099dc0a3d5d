// Hostile bytes into the reader of the picture size an H.264 access unit announces.
#include <cstdint>
#include <cstring>
#include <vector>

#include "jqvideo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    // Copies of exactly the input's size, so that a read past the end is seen.
    std::vector<char> raw(data, data + size);
    int w = 0, h = 0;
    JQVideo_H264PictureSize(raw.data(), int(raw.size()), &w, &h);
    // The same bytes behind an SPS start code and header, so most inputs reach the SPS reader.
    std::vector<char> sps = {0, 0, 0, 1, 0x67};
    sps.insert(sps.end(), data, data + size);
    JQVideo_H264PictureSize(sps.data(), int(sps.size()), &w, &h);
    return 0;
}
