/*
 * Prepare does the arithmetic once per pair of widths, and Sample then only replays its tables for
 * each row. The scalar path needs columns_ alone; for SIMD, bases_ and lanes_ split a column into
 * a block's load address and an offset into the loaded pixels. A SIMD kernel gets past Prepare
 * only if Runs accepts it and its blocks fit their loads, so Sample can dispatch on kernel_
 * without checking again.
 */
#include "argbcolumns.h"

#include <algorithm>
#include <cstring>

#include "centresample.h"
#include "videokernels.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define JQ_COLUMNS_X86 1
#endif

namespace {

// Both numbers must match the loads in Sample512 and Sample256: two of 64 bytes cover 32 pixels,
// two of 32 bytes cover 16.
struct Shape {
    int block;  // output pixels a step
    int reach;  // input pixels its loads cover
};

Shape ShapeOf(ArgbColumnSampler::Kernel kernel) {
    switch (kernel) {
    case ArgbColumnSampler::Kernel::Avx512: return {16, 32};
    case ArgbColumnSampler::Kernel::Avx2: return {8, 16};
    case ArgbColumnSampler::Kernel::Scalar: break;
    }
    return {1, 1};
}

void SampleScalar(const uint8_t* src, uint8_t* dst, int from, int to, const int32_t* columns) {
    for (int x = from; x < to; ++x) std::memcpy(dst + 4 * size_t(x), src + 4 * size_t(columns[x]), 4);
}

#ifdef JQ_COLUMNS_X86
// Compiled for AVX-512 whatever the build's flags, so it may be called only after Runs has said
// yes.
__attribute__((target("avx512f"))) void Sample512(const uint8_t* src, uint8_t* dst, int width, const int32_t* bases,
                                                  const int32_t* lanes) {
    const int blocks = (width + 15) / 16;
    for (int b = 0; b < blocks; ++b) {
        const uint8_t* s = src + 4 * size_t(bases[b]);
        const __m512i lo = _mm512_loadu_si512(s);
        const __m512i hi = _mm512_loadu_si512(s + 64);
        // Lanes 0 to 15 pick from lo and 16 to 31 from hi, so no blend is needed.
        const __m512i picked = _mm512_permutex2var_epi32(lo, _mm512_loadu_si512(lanes + 16 * b), hi);
        // The last block may be partial: width 20 gives 2 blocks, left is 4 and the mask 0xF, so
        // nothing is written past the row.
        const int left = width - 16 * b;
        if (left >= 16)
            _mm512_storeu_si512(dst + 64 * size_t(b), picked);
        else
            _mm512_mask_storeu_epi32(dst + 64 * size_t(b), static_cast<__mmask16>((1u << left) - 1), picked);
    }
}

__attribute__((target("avx2"))) void Sample256(const uint8_t* src, uint8_t* dst, int width, const int32_t* bases,
                                               const int32_t* lanes, const int32_t* columns) {
    const int blocks = width / 8;
    const __m256i seven = _mm256_set1_epi32(7);
    for (int b = 0; b < blocks; ++b) {
        const uint8_t* s = src + 4 * size_t(bases[b]);
        const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 32));
        // The permutes look at the low three bits only: lane 11 is element 3 of hi.
        const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lanes + 8 * b));
        // Each lane from the first load below 8, from the second from 8 on.
        const __m256i picked =
            _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(lo, index), _mm256_permutevar8x32_epi32(hi, index),
                               _mm256_cmpgt_epi32(index, seven));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 32 * size_t(b)), picked);
    }
    SampleScalar(src, dst, blocks * 8, width, columns);
}
#endif

}  // namespace

bool ArgbColumnSampler::Runs(Kernel kernel) {
    switch (kernel) {
    case Kernel::Scalar: return true;
#ifdef JQ_COLUMNS_X86
    case Kernel::Avx2: return KernelsAllowed(KernelLevel::Avx2) && __builtin_cpu_supports("avx2");
    case Kernel::Avx512: return KernelsAllowed(KernelLevel::Avx512) && __builtin_cpu_supports("avx512f");
#else
    case Kernel::Avx2:
    case Kernel::Avx512: return false;
#endif
    }
    return false;
}

ArgbColumnSampler::Kernel ArgbColumnSampler::Best() {
    // Settled on the first call and kept; Prepare still asks Runs afresh.
    static const Kernel best = Runs(Kernel::Avx512) ? Kernel::Avx512
                               : Runs(Kernel::Avx2) ? Kernel::Avx2
                                                    : Kernel::Scalar;
    return best;
}

void ArgbColumnSampler::Prepare(int srcWidth, int dstWidth, Kernel kernel) {
    if (srcWidth < 1 || dstWidth < 1) {
        srcWidth_ = dstWidth_ = 0;
        columns_.clear();
        return;
    }
    if (!Runs(kernel)) kernel = Kernel::Scalar;
    // The same widths and kernel as the picture before: the tables stand.
    if (srcWidth == srcWidth_ && dstWidth == dstWidth_ && kernel == asked_) return;
    // Remembers the kernel wanted, not the one the ratio allowed, so a fall back to Scalar is not
    // worked out again for the next picture.
    asked_ = kernel;
    srcWidth_ = srcWidth;
    dstWidth_ = dstWidth;
    columns_.resize(size_t(dstWidth));
    for (int x = 0; x < dstWidth; ++x) columns_[size_t(x)] = CentreSample(x, srcWidth, dstWidth);
    bases_.clear();
    lanes_.clear();
    kernel_ = kernel;
    if (kernel == Kernel::Scalar) return;
    const Shape shape = ShapeOf(kernel);
    const int blocks = (dstWidth + shape.block - 1) / shape.block;
    bases_.resize(size_t(blocks));
    // Zeros fill the unused lanes of a partial last block, which Sample512 still loads.
    lanes_.assign(size_t(blocks) * size_t(shape.block), 0);
    for (int b = 0; b < blocks; ++b) {
        const int first = b * shape.block;
        const int last = std::min(dstWidth, first + shape.block) - 1;
        // Columns never fall from left to right, so the first and last bound the block. From 1920
        // to 1280, the first 16 outputs use columns 0 to 23 and fit; to 640 they run from 1 to 46,
        // a span of 45, and the whole row goes scalar.
        const int32_t base = columns_[size_t(first)];
        // A ratio too far below 1:1 spreads a block over more than its loads cover.
        if (columns_[size_t(last)] - base >= shape.reach) {
            bases_.clear();
            lanes_.clear();
            kernel_ = Kernel::Scalar;
            return;
        }
        bases_[size_t(b)] = base;
        for (int x = first; x <= last; ++x) lanes_[size_t(x)] = columns_[size_t(x)] - base;
    }
}

void ArgbColumnSampler::Sample(const uint8_t* src, uint8_t* dst) const {
    if (dstWidth_ < 1) return;
    switch (kernel_) {
#ifdef JQ_COLUMNS_X86
    case Kernel::Avx512: Sample512(src, dst, dstWidth_, bases_.data(), lanes_.data()); return;
    case Kernel::Avx2: Sample256(src, dst, dstWidth_, bases_.data(), lanes_.data(), columns_.data()); return;
#else
    case Kernel::Avx512:
    case Kernel::Avx2:
#endif
    case Kernel::Scalar: break;
    }
    SampleScalar(src, dst, 0, dstWidth_, columns_.data());
}
