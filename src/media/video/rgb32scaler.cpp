/*
 * Scales by one of two ways. A request with a shrinking side goes whole to the area filter; any
 * other is split into three full-size colour planes, which are then blended and merged into the
 * output sixteen rows at a time. The plane and band buffers are kept between calls and only grow,
 * so a call may find them larger than it needs and lays out its own offsets in them.
 */
#include "rgb32scaler.h"

#include <algorithm>
#include <cstddef>

#include <libyuv/planar_functions.h>

#include "centresample.h"
#include "videokernels.h"
#include "yuv420panescaler.h"

namespace {

// Output rows blended in one call: a band of 1920 samples a row of each colour stays in the
// second-level cache.
constexpr int kBand = 16;

bool Side(int n) {
    return n >= 1 && n <= Yuv420PaneScaler::kMaxSide;
}

}  // namespace

bool Rgb32Scaler::Scale(const uint8_t* src, int srcStride, int srcWidth, int srcHeight, uint8_t* dst, int dstStride,
                        int dstWidth, int dstHeight) {
    // The stride tests also refuse negative strides, so a picture stored bottom row first cannot
    // be passed by pointing at its last row.
    if (src == nullptr || dst == nullptr || !Side(srcWidth) || !Side(srcHeight) || !Side(dstWidth) ||
        !Side(dstHeight) || int64_t{srcStride} < int64_t{srcWidth} * 4 || int64_t{dstStride} < int64_t{dstWidth} * 4)
        return false;
    // One shrinking side is enough: 100 x 100 to 200 x 50 goes this way. Past this line each side
    // stays or grows.
    if (dstWidth < srcWidth || dstHeight < srcHeight)
        return area_.Scale(src, srcStride, srcWidth, srcHeight, dst, dstStride, dstWidth, dstHeight);
    PrepareLibyuv();
    const size_t plane = size_t(srcWidth) * size_t(srcHeight);
    const size_t bandPlane = size_t(dstWidth) * kBand;
    if (planes_.size() < 3 * plane) planes_.resize(3 * plane);
    if (band_.size() < 3 * bandPlane) band_.resize(3 * bandPlane);
    uint8_t* const in[3] = {planes_.data(), planes_.data() + plane, planes_.data() + 2 * plane};
    uint8_t* const out[3] = {band_.data(), band_.data() + bandPlane, band_.data() + 2 * bandPlane};
    // With no alpha plane given, the input's alpha is dropped here; the merge below is given none
    // either and writes 255.
    libyuv::SplitARGBPlane(src, srcStride, in[0], srcWidth, in[1], srcWidth, in[2], srcWidth, nullptr, 0, srcWidth,
                           srcHeight);
    const bool across = srcWidth != dstWidth;
    if (across) blender_.Prepare(srcWidth, dstWidth);
    for (int y0 = 0; y0 < dstHeight; y0 += kBand) {
        // The last band may be short: 40 output rows make bands of 16, 16 and 8.
        const int rows = std::min(kBand, dstHeight - y0);
        const uint8_t *row[3][kBand], *next[3][kBand];
        int down[kBand];
        for (int j = 0; j < rows; ++j) {
            // The rows and weight depend on the height alone, so one result serves all three
            // colours.
            const Blend b = BlendAt(y0 + j, srcHeight, dstHeight);
            down[j] = b.weight;
            for (int c = 0; c < 3; ++c) {
                row[c][j] = in[c] + size_t(b.row) * size_t(srcWidth);
                next[c][j] = in[c] + size_t(b.next) * size_t(srcWidth);
            }
        }
        for (int c = 0; c < 3; ++c) {
            if (across) {
                blender_.BlendRows(row[c], next[c], down, rows, out[c], size_t(dstWidth));
                continue;
            }
            // At equal widths only the blend down is left. Each output row has its own pair of
            // rows and weight, hence one call a row.
            for (int j = 0; j < rows; ++j)
                libyuv::InterpolatePlane(row[c][j], srcWidth, next[c][j], srcWidth,
                                         out[c] + size_t(j) * size_t(dstWidth), dstWidth, dstWidth, 1, down[j]);
        }
        libyuv::MergeARGBPlane(out[0], dstWidth, out[1], dstWidth, out[2], dstWidth, nullptr, 0,
                               dst + size_t(y0) * size_t(dstStride), dstStride, dstWidth, rows);
    }
    return true;
}

size_t Rgb32Scaler::Bytes() const {
    // Capacities are counted, not sizes, since that is the memory really held.
    return area_.Bytes() + blender_.Bytes() + planes_.capacity() + band_.capacity();
}
