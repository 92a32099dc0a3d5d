// The largest picture the client takes from a camera. Every picture a camera sends (live or
// SD-card video, snapshots, the device's own snapshot) is measured before it is decoded and
// refused beyond this, so that no camera can make the client allocate more than a bounded
// amount for it.
#pragma once

#include <cstdint>

namespace brq {

// The largest frame of H.264 at its highest levels for cameras (5.1 and 5.2: 36864 macroblocks,
// for example 4096 x 2304, so every 4K picture fits), and no side longer than 8192.
constexpr int64_t kMaxPictureSide = 8192;
constexpr int64_t kMaxPicturePixels = int64_t(36864) * 256;

inline bool PictureWithinLimit(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

}  // namespace brq
