// RGB32 pictures (32-bit words 0xffRRGGBB, libyuv's "ARGB") scaled to another size at any ratio by
// a separable filter. Along a side that shrinks, each output pixel is the mean of the input pixels
// under it, each weighed by how much of it lies under (an area filter, as Qt's smooth scaling: no
// input pixel is left out however far down the picture goes); along a side that grows, the blend of
// the two pixels around its centre (bilinear, centres aligned); along a side that stays, its own
// pixel.
//
// Down first: the input rows under an output row are summed, weighed, into one row of 16-bit sums at
// the input's width (7 bits of fraction), which is then taken across. Each side's weights are in
// 16384ths and add up to 16384 exactly, so a flat colour stays exactly that colour; the alpha comes
// out opaque. The AVX2 kernel and plain C do the same integer arithmetic and give the same bytes
// (videokernels.h holds the kernels lower).
//
// Used from one thread at a time: its row of sums and its tables grow to the largest picture it
// scaled and are reused for every picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Rgb32AreaScaler {
public:
    enum class Kernel { Scalar, Avx2 };

    // Sides beyond this are refused (the pane scaler's bound).
    static constexpr int kMaxSide = 16384;

    // Whether this processor runs kernel and videokernels.h allows it.
    static bool Runs(Kernel kernel);
    // The fastest kernel this processor runs (and videokernels.h allows).
    static Kernel Best();

    // Fills dstWidth x dstHeight pixels, rows dstStride bytes apart, from srcWidth x srcHeight
    // pixels, rows srcStride bytes apart (each stride at least 4 bytes a pixel; the rows must not
    // overlap); alpha 0xff. By kernel where this processor runs it, else in plain C. False (nothing
    // written) for missing pixels, sides below 1 or above kMaxSide, or strides too small.
    bool Scale(const uint8_t* src, int srcStride, int srcWidth, int srcHeight, uint8_t* dst, int dstStride,
               int dstWidth, int dstHeight, Kernel kernel = Best());

    // The bytes its buffers hold.
    size_t Bytes() const;

private:
    // One side's weights: output i takes `count` input pixels from first[i] on, weighed by
    // weights[i * count + k] (16384ths, adding up to 16384; 0 where fewer pixels lie under it).
    // first[i] is at most the input's size less count.
    struct Side {
        int from = 0;
        int to = 0;
        int count = 0;
        std::vector<int32_t> first;
        std::vector<int16_t> weights;

        void Prepare(int fromSize, int toSize);
        size_t Bytes() const;
    };

    Side across_;
    Side down_;
    std::vector<int16_t> mixes_;        // across: per pair of weights, per output pixel, the pair 4 times
    std::vector<int16_t> sums_;         // one output row summed down: 4 a pixel, and a pixel of 0 beyond
    std::vector<const uint8_t*> rows_;  // the input rows under one output row
    std::vector<int16_t> rowWeights_;   // and their weights
    std::vector<uint32_t> rowPairs_;    // and those two by two, the first in the low half
};
