// Rows of 32-bit pixels scaled across by the nearest sample: output column x is input column
// ((2x + 1) * srcWidth) / (2 * dstWidth), the column under its centre. Once prepared for a pair of
// widths, each output block of 16 (AVX-512) or 8 (AVX2) pixels is one or two loads from the input
// and a permute, by lane tables made once; processors with neither, and ratios too far below 1:1
// for a block to fit its loads, take one pixel at a time by a column table.
//
// The SIMD kernels load up to kReadSlackPixels pixels past the last input column a block starts
// at: the row's buffer must be readable that far beyond its width (what is read there is unused).
// Rows are bytes at any address: pixels are moved whole, never through a 32-bit pointer.
// Used from one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ArgbColumnSampler {
public:
    enum class Kernel { Scalar, Avx2, Avx512 };
    static constexpr int kReadSlackPixels = 32;

    // The fastest kernel this processor runs (and videokernels.h allows).
    static Kernel Best();
    // Whether this processor runs kernel and videokernels.h allows it.
    static bool Runs(Kernel kernel);

    // For rows of srcWidth pixels to dstWidth pixels (both 1 or more), by kernel where the ratio
    // lets it and this processor runs it, otherwise one pixel at a time.
    void Prepare(int srcWidth, int dstWidth, Kernel kernel = Best());
    // The kernel the last Prepare chose.
    Kernel Chosen() const { return kernel_; }
    // Pixel x of dst = pixel (column of x) of src for the prepared widths; 4 bytes a pixel.
    void Sample(const uint8_t* src, uint8_t* dst) const;
    // The bytes its tables hold.
    size_t Bytes() const { return (columns_.capacity() + bases_.capacity() + lanes_.capacity()) * sizeof(int32_t); }

private:
    int srcWidth_ = 0;
    int dstWidth_ = 0;
    Kernel asked_ = Kernel::Scalar;
    Kernel kernel_ = Kernel::Scalar;
    std::vector<int32_t> columns_;  // per output pixel, its input column
    std::vector<int32_t> bases_;    // per block, the input column its loads start at
    std::vector<int32_t> lanes_;    // per block, each output pixel's column less the block's base
};
