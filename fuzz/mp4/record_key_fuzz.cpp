// Hostile bytes into the recorder's key-frame test of the camera session: every frame a camera
// sends while recording goes through it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "brqrecordrules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    // A copy of exactly the given length, so reading one byte past it is caught.
    std::vector<char> frame(data, data + size);
    brq::H264AccessUnitHasIdr(frame.data(), frame.size());
    return 0;
}
