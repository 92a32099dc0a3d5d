// Hostile bytes into the SPS reader and the SPS/PPS prefix walk of the MP4 recorder.
#include <cstdint>
#include <cstring>
#include <vector>

#include "jqmp4.h"
#include "mp4.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    std::vector<uint8_t> raw(data, data + size);
    int sizes[2];
    JQMP4_PreGetWHFromIFrame(reinterpret_cast<char*>(raw.data()), int(raw.size()), sizes, 2);
    MP4::SpsPpsPrefixLength(raw.data(), int(raw.size()));
    // The same bytes behind an SPS header, so most inputs reach the parser itself.
    std::vector<uint8_t> sps = {0, 0, 0, 1, 0x67};
    sps.insert(sps.end(), data, data + size);
    JQMP4_PreGetWHFromIFrame(reinterpret_cast<char*>(sps.data()), int(sps.size()), sizes, 2);
    MP4::SpsPpsPrefixLength(sps.data(), int(sps.size()));
    return 0;
}
