/*
 * Turns a pair of widths into lookup tables once, then uses them to pick samples for row after
 * row. Prepare fills a column table for the one-at-a-time loop and, where each block of outputs
 * fits its loads, a base and lane bytes per block for the VBMI kernel. Sample follows the kernel
 * Prepare settled on, so Prepare has to come first, and again whenever the widths or the shift
 * change.
 */
#include "planecolumns.h"

#include <algorithm>

#include "centresample.h"
#include "videokernels.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define JQ_PLANES_X86 1
#endif

namespace {

constexpr int kBlock = 64;   // output samples a step
constexpr int kReach = 128;  // plane samples its two loads cover

void SampleScalar(const uint8_t* src, uint8_t* dst, int width, const int32_t* columns) {
    for (int x = 0; x < width; ++x) dst[x] = src[columns[x]];
}

#ifdef JQ_PLANES_X86
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void SampleVbmi(const uint8_t* src, uint8_t* dst, int width,
                                                                       const int32_t* bases, const uint8_t* lanes) {
    const int blocks = (width + kBlock - 1) / kBlock;
    for (int b = 0; b < blocks; ++b) {
        const uint8_t* s = src + bases[b];
        const __m512i lo = _mm512_loadu_si512(s);
        const __m512i hi = _mm512_loadu_si512(s + 64);
        // Lane values 0 to 63 pick from lo and 64 to 127 from hi.
        const __m512i picked = _mm512_permutex2var_epi8(lo, _mm512_loadu_si512(lanes + kBlock * b), hi);
        const int left = width - kBlock * b;
        // A full block is stored apart because shifting a 64-bit mask by 64 is undefined. At width
        // 100 the second block has left = 36 and writes only its low 36 bytes.
        if (left >= kBlock)
            _mm512_storeu_si512(dst + kBlock * b, picked);
        else
            _mm512_mask_storeu_epi8(dst + kBlock * b, (__mmask64(1) << left) - 1, picked);
    }
}
#endif

}  // namespace

bool PlaneColumnSampler::Runs(Kernel kernel) {
    switch (kernel) {
    case Kernel::Scalar: return true;
#ifdef JQ_PLANES_X86
    case Kernel::Vbmi:
        return KernelsAllowed(KernelLevel::Avx512) && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vbmi");
#else
    case Kernel::Vbmi: return false;
#endif
    }
    return false;
}

void PlaneColumnSampler::Prepare(int srcWidth, int dstWidth, int shift, Kernel kernel) {
    if (srcWidth < 1 || dstWidth < 1 || shift < 0 || shift > 1) {
        srcWidth_ = dstWidth_ = 0;
        shift_ = -1;
        columns_.clear();
        kernel_ = Kernel::Scalar;
        return;
    }
    if (!Runs(kernel)) kernel = Kernel::Scalar;
    // The same widths and kernel as the picture before: the tables stand.
    if (srcWidth == srcWidth_ && dstWidth == dstWidth_ && shift == shift_ && kernel == asked_) return;
    // Holds the kernel requested, not the one chosen, so widths that fell back to Scalar still
    // match next time and aren't rebuilt.
    asked_ = kernel;
    srcWidth_ = srcWidth;
    dstWidth_ = dstWidth;
    shift_ = shift;
    columns_.resize(size_t(dstWidth));
    for (int x = 0; x < dstWidth; ++x) columns_[size_t(x)] = CentreSample(x, srcWidth, dstWidth) >> shift;
    bases_.clear();
    lanes_.clear();
    kernel_ = Kernel::Scalar;
    // Rounded up: 5 luma columns at shift 1 make 3 plane columns.
    const int planeWidth = (srcWidth + (1 << shift) - 1) >> shift;
    if (kernel == Kernel::Scalar || planeWidth < kReach) return;
    const int blocks = (dstWidth + kBlock - 1) / kBlock;
    bases_.resize(size_t(blocks));
    lanes_.assign(size_t(blocks) * kBlock, 0);
    for (int b = 0; b < blocks; ++b) {
        const int first = b * kBlock;
        const int last = std::min(dstWidth, first + kBlock) - 1;
        // Moved back where needed, so that both loads end inside the row.
        const int32_t base = std::min<int32_t>(columns_[size_t(first)], planeWidth - kReach);
        // A ratio too far below 1:1 spreads a block over more than its loads cover.
        if (columns_[size_t(last)] - base >= kReach) {
            // For 1920 to 640 at shift 0, 64 outputs span 189 columns, so the whole row goes to
            // Scalar. For 1920 to 1280 the last block starts at 1824, moves back to 1792 and ends
            // at lane 127, which just fits.
            bases_.clear();
            lanes_.clear();
            return;
        }
        bases_[size_t(b)] = base;
        for (int x = first; x <= last; ++x) lanes_[size_t(x)] = uint8_t(columns_[size_t(x)] - base);
    }
    kernel_ = kernel;
}

void PlaneColumnSampler::Sample(const uint8_t* src, uint8_t* dst) const {
    // Covers both a refused Prepare and none at all: dst is left untouched.
    if (dstWidth_ < 1) return;
#ifdef JQ_PLANES_X86
    if (kernel_ == Kernel::Vbmi) {
        SampleVbmi(src, dst, dstWidth_, bases_.data(), lanes_.data());
        return;
    }
#endif
    SampleScalar(src, dst, dstWidth_, columns_.data());
}
