// Rows of one 8-bit plane scaled across by blending the two samples around each output sample's
// centre (bilinear across), and down by blending two such rows. Output x of n, from a row of size
// samples, lies at p = (x + 1/2) * size / n - 1/2 (held inside the row): the blend of samples
// floor(p) and the one after it, weighted by the fraction of p in 64ths, a * (64 - f) + b * f.
// Two rows' blends A and B are blended down by d 256ths as A + (B - A) * d / 256 (rounded in 16
// bits), then rounded to a sample: (v + 32) / 64. The same arithmetic in every kernel, so all give
// the same bytes; across and down in one pass, the blend down never leaves the registers.
//
// With AVX-512 VBMI each 64 output samples of a row are two loads of 64 bytes, two byte permutes
// into pairs and two multiply-adds by tables made once for each pair of widths; with AVX2 each 8
// are two loads of 16 bytes and two byte shuffles. The loads of a block start where its first pair
// does, moved back so that they end inside the row: nothing beyond a row's last sample is read.
// Ratios beyond about 2:1, where 64 outputs outreach their loads, take the AVX2 kernel; rows
// narrower than a block's loads, processors without either and ratios beyond about 3.7:1 take
// one sample at a time. Used from one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class PlaneColumnBlender {
public:
    enum class Kernel { Scalar, Avx2, Vbmi };

    // Whether this processor runs kernel and videokernels.h allows it.
    static bool Runs(Kernel kernel);
    // The fastest kernel this processor runs (and videokernels.h allows).
    static Kernel Best();

    // For rows of srcWidth samples to dstWidth samples (both 1 or more), by kernel where the widths
    // let it and this processor runs it, otherwise one sample at a time.
    void Prepare(int srcWidth, int dstWidth, Kernel kernel = Best());
    // The kernel the last Prepare chose.
    Kernel Chosen() const { return kernel_; }
    // dstWidth samples from a row of srcWidth samples (down 0: next is not read), or from two rows,
    // src and next, blended down by `down` 256ths (1 to 255) towards next.
    void Blend(const uint8_t* src, const uint8_t* next, int down, uint8_t* dst) const;
    // `rows` output rows, row j as Blend(src[j], next[j], down[j], dst + j * dstStride). With VBMI
    // a block's columns go down all the rows before the next block: its tables are loaded once,
    // and a plane row that one output row blends down to and the next starts from is blended
    // across once.
    void BlendRows(const uint8_t* const* src, const uint8_t* const* next, const int* down, int rows, uint8_t* dst,
                   size_t dstStride) const;
    // The bytes its tables hold.
    size_t Bytes() const {
        return (first_.capacity() + second_.capacity() + bases_.capacity()) * sizeof(int32_t) + weight_.capacity() +
               pairs_.capacity() + mixes_.capacity();
    }

private:
    void MakeBlocks(int block, int reach, int lanes);

    int srcWidth_ = 0;
    int dstWidth_ = 0;
    Kernel asked_ = Kernel::Scalar;
    Kernel kernel_ = Kernel::Scalar;
    std::vector<int32_t> first_;   // per output sample, the first of its two samples
    std::vector<int32_t> second_;  // and the second (the same at the row's end)
    std::vector<uint8_t> weight_;  // and the weight of the second, in 64ths
    std::vector<int32_t> bases_;   // per block, the sample its loads start at
    std::vector<uint8_t> pairs_;   // per block, each output's two samples less the block's base
    std::vector<uint8_t> mixes_;   // per block, each output's two weights, as pairs_ takes them
};
