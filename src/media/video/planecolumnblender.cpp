#include "planecolumnblender.h"

#include <algorithm>

#include "videokernels.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define JQ_BLENDER_X86 1
#endif

namespace {

// VBMI: 64 output samples a block, from two loads of 64 bytes.
constexpr int kVbmiBlock = 64;
constexpr int kVbmiReach = 128;
// AVX2: 8 output samples a block (two blocks to a register), from two loads of 16 bytes.
constexpr int kAvx2Block = 8;
constexpr int kAvx2Reach = 32;

// One row's blend across in 64ths, before rounding.
inline int Across(const uint8_t* row, int32_t first, int32_t second, int weight) {
    return row[first] * (64 - weight) + row[second] * weight;
}

// Two rows' blends across, a and b, blended down by `down` 256ths as the vector kernels do it in 16
// bits (a rounded high-half multiply), then rounded to a sample.
inline uint8_t Finish(int a, int b, int down) {
    const int v = a + (((b - a) * (down << 7) + 16384) >> 15);
    return static_cast<uint8_t>((v + 32) >> 6);
}

void BlendScalar(const uint8_t* src, const uint8_t* next, int down, uint8_t* dst, int from, int to,
                 const int32_t* first, const int32_t* second, const uint8_t* weight) {
    for (int x = from; x < to; ++x) {
        const int a = Across(src, first[x], second[x], weight[x]);
        dst[x] = Finish(a, down == 0 ? a : Across(next, first[x], second[x], weight[x]), down);
    }
}

#ifdef JQ_BLENDER_X86
// 64 outputs of one row across, before rounding: two sets of 32 sums in 16 bits.
struct Sums512 {
    __m512i low, high;
};

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline Sums512 Across512(const uint8_t* s, __m512i p0,
                                                                                __m512i p1, __m512i m0, __m512i m1) {
    const __m512i lo = _mm512_loadu_si512(s);
    const __m512i hi = _mm512_loadu_si512(s + 64);
    // Each output's two samples side by side, then a * (64 - f) + b * f.
    return {_mm512_maddubs_epi16(_mm512_permutex2var_epi8(lo, p0, hi), m0),
            _mm512_maddubs_epi16(_mm512_permutex2var_epi8(lo, p1, hi), m1)};
}

// Each block down all the rows. The sums across of the plane row last blended are kept: where the
// next output row starts from that row (at most ratios, every other output row), they are not
// made again.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void BlendVbmiRows(const uint8_t* const* src,
                                                                          const uint8_t* const* next, const int* down,
                                                                          int rows, uint8_t* dst, size_t dstStride,
                                                                          int width, const int32_t* bases,
                                                                          const uint8_t* pairs, const uint8_t* mixes) {
    const int blocks = (width + kVbmiBlock - 1) / kVbmiBlock;
    const __m512i half = _mm512_set1_epi16(32);
    const __m512i order = _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7);
    for (int b = 0; b < blocks; ++b) {
        const uint8_t* p = pairs + 2 * kVbmiBlock * b;
        const uint8_t* m = mixes + 2 * kVbmiBlock * b;
        const __m512i p0 = _mm512_loadu_si512(p), p1 = _mm512_loadu_si512(p + 64);
        const __m512i m0 = _mm512_loadu_si512(m), m1 = _mm512_loadu_si512(m + 64);
        const int left = width - kVbmiBlock * b;
        const __mmask64 tail = left >= kVbmiBlock ? 0 : (__mmask64(1) << left) - 1;
        const uint8_t* kept = nullptr;
        Sums512 keptSums{_mm512_setzero_si512(), _mm512_setzero_si512()};
        uint8_t* out = dst + kVbmiBlock * b;
        for (int j = 0; j < rows; ++j, out += dstStride) {
            Sums512 a = src[j] == kept ? keptSums : Across512(src[j] + bases[b], p0, p1, m0, m1);
            if (down[j] != 0) {
                const Sums512 c = next[j] == kept ? keptSums : Across512(next[j] + bases[b], p0, p1, m0, m1);
                const __m512i weight = _mm512_set1_epi16(int16_t(down[j] << 7));
                kept = next[j];
                keptSums = c;
                a.low = _mm512_add_epi16(a.low, _mm512_mulhrs_epi16(_mm512_sub_epi16(c.low, a.low), weight));
                a.high = _mm512_add_epi16(a.high, _mm512_mulhrs_epi16(_mm512_sub_epi16(c.high, a.high), weight));
            } else {
                kept = src[j];
                keptSums = a;
            }
            // The pack takes 8 and 8 from each quarter: put the eighths back in order (the masked
            // form: GCC takes the plain one's undefined lanes for uninitialised values).
            const __m512i bytes = _mm512_maskz_permutexvar_epi64(
                0xFF, order,
                _mm512_packus_epi16(_mm512_srli_epi16(_mm512_add_epi16(a.low, half), 6),
                                    _mm512_srli_epi16(_mm512_add_epi16(a.high, half), 6)));
            if (tail == 0)
                _mm512_storeu_si512(out, bytes);
            else
                _mm512_mask_storeu_epi8(out, tail, bytes);
        }
    }
}

// Two blocks of 8 of one row across, one in each half of the register, each from its own two
// loads: 16 sums in 16 bits, before rounding.
__attribute__((target("avx2"))) inline __m256i Across16(const uint8_t* src, const int32_t* bases, const uint8_t* pairs,
                                                        const uint8_t* mixes) {
    const uint8_t* s0 = src + bases[0];
    const uint8_t* s1 = src + bases[1];
    const __m256i lo =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s0))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(s1)), 1);
    const __m256i hi =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s0 + 16))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(s1 + 16)), 1);
    // pairs: per block 16 indexes into the first load (others with the top bit set, giving 0)
    // then 16 into the second.
    const __m256i fromLo = _mm256_setr_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs)),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs + 32)));
    const __m256i fromHi = _mm256_setr_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs + 16)),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs + 48)));
    const __m256i picked = _mm256_or_si256(_mm256_shuffle_epi8(lo, fromLo), _mm256_shuffle_epi8(hi, fromHi));
    return _mm256_maddubs_epi16(picked, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mixes)));
}

// 16 outputs: the first row's sums, blended down towards the second's, rounded.
__attribute__((target("avx2"))) inline __m256i Blend16(const uint8_t* src, const uint8_t* next, __m256i weight,
                                                       bool down, const int32_t* bases, const uint8_t* pairs,
                                                       const uint8_t* mixes) {
    __m256i a = Across16(src, bases, pairs, mixes);
    if (down) {
        const __m256i c = Across16(next, bases, pairs, mixes);
        a = _mm256_add_epi16(a, _mm256_mulhrs_epi16(_mm256_sub_epi16(c, a), weight));
    }
    return _mm256_srli_epi16(_mm256_add_epi16(a, _mm256_set1_epi16(32)), 6);
}

__attribute__((target("avx2"))) void BlendAvx2(const uint8_t* src, const uint8_t* next, int down, uint8_t* dst,
                                               int width, const int32_t* bases, const uint8_t* pairs,
                                               const uint8_t* mixes, const int32_t* first, const int32_t* second,
                                               const uint8_t* weight) {
    const int steps = width / 32;
    const __m256i vertical = _mm256_set1_epi16(int16_t(down << 7));
    for (int k = 0; k < steps; ++k) {
        const int b = 4 * k;  // the step's first block of 8
        const __m256i a = Blend16(src, next, vertical, down != 0, bases + b, pairs + 32 * b, mixes + 16 * b);
        const __m256i c =
            Blend16(src, next, vertical, down != 0, bases + b + 2, pairs + 32 * (b + 2), mixes + 16 * (b + 2));
        // The pack takes 8 and 8 from each half: put the blocks back in order.
        const __m256i out = _mm256_permute4x64_epi64(_mm256_packus_epi16(a, c), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 32 * k), out);
    }
    BlendScalar(src, next, down, dst, steps * 32, width, first, second, weight);
}
#endif

}  // namespace

bool PlaneColumnBlender::Runs(Kernel kernel) {
    switch (kernel) {
    case Kernel::Scalar: return true;
#ifdef JQ_BLENDER_X86
    case Kernel::Avx2: return KernelsAllowed(KernelLevel::Avx2) && __builtin_cpu_supports("avx2");
    case Kernel::Vbmi:
        return KernelsAllowed(KernelLevel::Avx512) && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vbmi");
#else
    case Kernel::Avx2:
    case Kernel::Vbmi: return false;
#endif
    }
    return false;
}

PlaneColumnBlender::Kernel PlaneColumnBlender::Best() {
    static const Kernel best = Runs(Kernel::Vbmi) ? Kernel::Vbmi : Runs(Kernel::Avx2) ? Kernel::Avx2 : Kernel::Scalar;
    return best;
}

void PlaneColumnBlender::Prepare(int srcWidth, int dstWidth, Kernel kernel) {
    if (srcWidth < 1 || dstWidth < 1) {
        srcWidth_ = dstWidth_ = 0;
        kernel_ = Kernel::Scalar;
        return;
    }
    if (!Runs(kernel)) kernel = Kernel::Scalar;
    // The same widths and kernel as the picture before: the tables stand.
    if (srcWidth == srcWidth_ && dstWidth == dstWidth_ && kernel == asked_) return;
    asked_ = kernel;
    srcWidth_ = srcWidth;
    dstWidth_ = dstWidth;
    first_.resize(size_t(dstWidth));
    second_.resize(size_t(dstWidth));
    weight_.resize(size_t(dstWidth));
    const int64_t last = int64_t(srcWidth - 1) << 16;
    for (int x = 0; x < dstWidth; ++x) {
        // The centre in 16.16, rounded to 64ths.
        int64_t at = (int64_t(2 * x + 1) * srcWidth << 16) / (int64_t(2) * dstWidth) - 32768;
        at = std::max<int64_t>(0, std::min<int64_t>(at, last));
        at = (at + 512) >> 10;
        const int a = int(at >> 6);
        const int b = std::min(a + 1, srcWidth - 1);
        first_[size_t(x)] = a;
        second_[size_t(x)] = b;
        weight_[size_t(x)] = b == a ? 0 : uint8_t(at & 63);
    }
    bases_.clear();
    pairs_.clear();
    mixes_.clear();
    kernel_ = Kernel::Scalar;
    if (kernel == Kernel::Vbmi) {
        MakeBlocks(kVbmiBlock, kVbmiReach, 1);
        if (!bases_.empty()) {
            kernel_ = Kernel::Vbmi;
            return;
        }
        // Blocks of 64 reach 128 samples only up to about 2:1; blocks of 8 go further.
        if (!Runs(Kernel::Avx2)) return;
        kernel = Kernel::Avx2;
    }
    if (kernel == Kernel::Avx2) {
        MakeBlocks(kAvx2Block, kAvx2Reach, 2);
        if (!bases_.empty()) kernel_ = Kernel::Avx2;
    }
}

// Blocks of `block` outputs whose loads cover `reach` samples. lanes 1: each output's two
// indexes side by side (a byte permute across the whole reach); lanes 2: per block 16 indexes
// into the first half of the reach, then 16 into the second, each 0x80 where the other half has
// the sample (byte shuffles within 16 bytes). Leaves no blocks where the row or ratio does not fit.
void PlaneColumnBlender::MakeBlocks(int block, int reach, int lanes) {
    if (srcWidth_ < reach) return;
    const int blocks = (dstWidth_ + block - 1) / block;
    bases_.resize(size_t(blocks));
    pairs_.assign(size_t(blocks) * size_t(block) * 2 * size_t(lanes), 0x80);
    mixes_.assign(size_t(blocks) * size_t(block) * 2, 0);
    for (int b = 0; b < blocks; ++b) {
        const int from = b * block;
        const int to = std::min(dstWidth_, from + block) - 1;
        // Moved back where needed, so that both loads end inside the row.
        const int32_t base = std::min<int32_t>(first_[size_t(from)], srcWidth_ - reach);
        // A ratio too far below 1:1 spreads a block over more than its loads cover.
        if (second_[size_t(to)] - base >= reach) {
            bases_.clear();
            pairs_.clear();
            mixes_.clear();
            return;
        }
        bases_[size_t(b)] = base;
        uint8_t* p = pairs_.data() + size_t(b) * size_t(block) * 2 * size_t(lanes);
        uint8_t* m = mixes_.data() + size_t(b) * size_t(block) * 2;
        for (int x = from; x <= to; ++x) {
            const size_t i = size_t(x - from) * 2;
            const int at[2] = {first_[size_t(x)] - base, second_[size_t(x)] - base};
            for (int k = 0; k < 2; ++k) {
                if (lanes == 1) {
                    p[i + size_t(k)] = uint8_t(at[k]);
                } else {
                    const int half = reach / 2;
                    if (at[k] < half)
                        p[i + size_t(k)] = uint8_t(at[k]);
                    else
                        p[size_t(2 * block) + i + size_t(k)] = uint8_t(at[k] - half);
                }
            }
            m[i] = uint8_t(64 - weight_[size_t(x)]);
            m[i + 1] = weight_[size_t(x)];
        }
    }
}

void PlaneColumnBlender::Blend(const uint8_t* src, const uint8_t* next, int down, uint8_t* dst) const {
    if (dstWidth_ < 1) return;
    if (down < 0 || down > 255 || next == nullptr) down = 0;
    switch (kernel_) {
#ifdef JQ_BLENDER_X86
    case Kernel::Vbmi:
        BlendVbmiRows(&src, &next, &down, 1, dst, 0, dstWidth_, bases_.data(), pairs_.data(), mixes_.data());
        return;
    case Kernel::Avx2:
        BlendAvx2(src, next, down, dst, dstWidth_, bases_.data(), pairs_.data(), mixes_.data(), first_.data(),
                  second_.data(), weight_.data());
        return;
#else
    case Kernel::Vbmi:
    case Kernel::Avx2:
#endif
    case Kernel::Scalar: break;
    }
    BlendScalar(src, next, down, dst, 0, dstWidth_, first_.data(), second_.data(), weight_.data());
}

void PlaneColumnBlender::BlendRows(const uint8_t* const* src, const uint8_t* const* next, const int* down, int rows,
                                   uint8_t* dst, size_t dstStride) const {
    if (dstWidth_ < 1 || rows < 1) return;
#ifdef JQ_BLENDER_X86
    bool checked = true;
    for (int j = 0; j < rows; ++j)
        checked = checked && down[j] >= 0 && down[j] <= 255 && (down[j] == 0 || next[j] != nullptr);
    if (kernel_ == Kernel::Vbmi && checked) {
        BlendVbmiRows(src, next, down, rows, dst, dstStride, dstWidth_, bases_.data(), pairs_.data(), mixes_.data());
        return;
    }
#endif
    for (int j = 0; j < rows; ++j) Blend(src[j], next[j], down[j], dst + size_t(j) * dstStride);
}
