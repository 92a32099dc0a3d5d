// Rows of one 8-bit plane scaled across by the nearest sample, for a picture whose luma is
// srcWidth wide shown dstWidth wide: output column x takes luma column
// c = ((2x + 1) * srcWidth) / (2 * dstWidth), the column under its centre, and a plane subsampled
// by 2^shift takes its column c >> shift. Sampling the planes before the colour conversion lets
// the conversion run at the output's width and write the picture once.
//
// With AVX-512 VBMI each 64 output samples are two loads of 64 bytes and one byte permute, by lane
// tables made once for each pair of widths. The loads of a block start where its first column is,
// moved back so that they end inside the row: nothing beyond a row's last sample is read. Rows
// narrower than two loads, processors without VBMI and ratios too far below 1:1 for a block to
// fit its loads take one sample at a time.
// Used from one thread at a time.
#pragma once

#include <cstdint>
#include <vector>

class PlaneColumnSampler {
public:
    enum class Kernel { Scalar, Vbmi };

    // Whether this processor runs kernel and videokernels.h allows it.
    static bool Runs(Kernel kernel);

    // For a picture srcWidth wide to dstWidth (both 1 or more) on a plane subsampled by 2^shift
    // across (0 or 1), by kernel where the widths let it and this processor runs it, otherwise
    // one sample at a time.
    void Prepare(int srcWidth, int dstWidth, int shift, Kernel kernel = Kernel::Vbmi);
    // The kernel the last Prepare chose.
    Kernel Chosen() const { return kernel_; }
    // dst[x] = src[column of x] for the prepared widths; src holds the plane's row, dst has room
    // for dstWidth samples.
    void Sample(const uint8_t* src, uint8_t* dst) const;

private:
    int srcWidth_ = 0;
    int dstWidth_ = 0;
    int shift_ = -1;
    Kernel asked_ = Kernel::Scalar;
    Kernel kernel_ = Kernel::Scalar;
    std::vector<int32_t> columns_;  // per output sample, its column in the plane
    std::vector<int32_t> bases_;    // per block, the column its loads start at
    std::vector<uint8_t> lanes_;    // per block, each output sample's column less the block's base
};
