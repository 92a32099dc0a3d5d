#include "rgb32areascaler.h"

#include <algorithm>
#include <cstring>

#include "videokernels.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define JQ_AREA_X86 1
#endif

namespace {

// Each side's weights add up to this.
constexpr int kOne = 16384;
// Sums down keep 7 bits of fraction: 255 * 16384 >> 7 = 32640 fits a signed 16-bit lane.
constexpr int kDownShift = 7;
// Across, weights of 16384 on sums of 128ths: 255 * 2^21 at most, rounded back to 8 bits.
constexpr int kAcrossShift = 21;

bool SideOk(int n) {
    return n >= 1 && n <= Rgb32AreaScaler::kMaxSide;
}

uint32_t Pair(int16_t low, int16_t high) {
    return uint32_t(uint16_t(low)) | (uint32_t(uint16_t(high)) << 16);
}

// One output row summed down at the input's width: bytes samples of each row, weighed.
void SumDownScalar(const uint8_t* const* rows, const int16_t* weights, int taps, int from, int bytes, int16_t* out) {
    for (int x = from; x < bytes; ++x) {
        int32_t sum = 0;
        for (int t = 0; t < taps; ++t) sum += int32_t(weights[t]) * rows[t][x];
        out[x] = int16_t((sum + (1 << (kDownShift - 1))) >> kDownShift);
    }
}

// Output pixels from..to of a row of sums across: each the sum of its pixels' sums, weighed. mixes:
// for each pair k of an output pixel's weights, for each of the width output pixels, the pair four
// times over (mixes[(k * width + i) * 8] and the one after).
void AcrossScalar(const int16_t* sums, const int32_t* first, const int16_t* mixes, int perPixel, int width, int from,
                  int to, uint8_t* dst) {
    for (int i = from; i < to; ++i) {
        const int16_t* at = sums + size_t(first[i]) * 4;
        int32_t sum[4] = {0, 0, 0, 0};
        for (int k = 0; k < perPixel; ++k) {
            const int16_t* w = mixes + (size_t(k) * size_t(width) + size_t(i)) * 8;
            const int32_t w0 = w[0], w1 = w[1];
            const int16_t* p = at + 8 * k;
            for (int c = 0; c < 4; ++c) sum[c] += w0 * p[c] + w1 * p[4 + c];
        }
        uint8_t* out = dst + size_t(i) * 4;
        for (int c = 0; c < 3; ++c) out[c] = uint8_t((sum[c] + (1 << (kAcrossShift - 1))) >> kAcrossShift);
        out[3] = 0xFF;
    }
}

#ifdef JQ_AREA_X86
// 32 samples of each row at a time: byte and byte of two rows side by side, times their two weights.
// pairs: the weights two by two, the first in the low half (a last of 0 where they are odd).
__attribute__((target("avx2"))) void SumDownAvx2(const uint8_t* const* rows, const int16_t* weights,
                                                 const uint32_t* pairs, int taps, int bytes, int16_t* out) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i half = _mm256_set1_epi32(1 << (kDownShift - 1));
    const int steps = bytes / 32;
    for (int s = 0; s < steps; ++s) {
        const size_t x = size_t(s) * 32;
        __m256i acc0 = zero, acc1 = zero, acc2 = zero, acc3 = zero;
        for (int t = 0; t < taps; t += 2) {
            const bool two = t + 1 < taps;
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[t] + x));
            const __m256i b = two ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[t + 1] + x)) : zero;
            const __m256i w = _mm256_set1_epi32(int32_t(pairs[t / 2]));
            const __m256i aLow = _mm256_unpacklo_epi8(a, zero), aHigh = _mm256_unpackhi_epi8(a, zero);
            const __m256i bLow = _mm256_unpacklo_epi8(b, zero), bHigh = _mm256_unpackhi_epi8(b, zero);
            acc0 = _mm256_add_epi32(acc0, _mm256_madd_epi16(_mm256_unpacklo_epi16(aLow, bLow), w));
            acc1 = _mm256_add_epi32(acc1, _mm256_madd_epi16(_mm256_unpackhi_epi16(aLow, bLow), w));
            acc2 = _mm256_add_epi32(acc2, _mm256_madd_epi16(_mm256_unpacklo_epi16(aHigh, bHigh), w));
            acc3 = _mm256_add_epi32(acc3, _mm256_madd_epi16(_mm256_unpackhi_epi16(aHigh, bHigh), w));
        }
        acc0 = _mm256_srai_epi32(_mm256_add_epi32(acc0, half), kDownShift);
        acc1 = _mm256_srai_epi32(_mm256_add_epi32(acc1, half), kDownShift);
        acc2 = _mm256_srai_epi32(_mm256_add_epi32(acc2, half), kDownShift);
        acc3 = _mm256_srai_epi32(_mm256_add_epi32(acc3, half), kDownShift);
        // Each half of the register holds its own 16 samples: samples 0-7 and 16-23, then 8-15 and 24-31.
        const __m256i low = _mm256_packs_epi32(acc0, acc1);
        const __m256i high = _mm256_packs_epi32(acc2, acc3);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_permute2x128_si256(low, high, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x + 16), _mm256_permute2x128_si256(low, high, 0x31));
    }
    SumDownScalar(rows, weights, taps, steps * 32, bytes, out);
}

// Two output pixels' sums, one in each half: each half's 8 sums (two pixels side by side) put
// channel by channel, then times the two pixels' weights (w: both pairs four times over).
__attribute__((target("avx2"))) inline __m256i AcrossTwo(const int16_t* a, const int16_t* b, const int16_t* w,
                                                         __m256i order) {
    const __m256i v =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(b)), 1);
    return _mm256_madd_epi16(_mm256_shuffle_epi8(v, order), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w)));
}

__attribute__((target("avx2"))) void AcrossAvx2(const int16_t* sums, const int32_t* first, const int16_t* mixes,
                                                int perPixel, int width, uint8_t* dst) {
    const __m256i order = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9, 2, 3, 10,
                                           11, 4, 5, 12, 13, 6, 7, 14, 15);
    const __m256i half = _mm256_set1_epi32(1 << (kAcrossShift - 1));
    const __m256i opaque = _mm256_set1_epi32(int32_t(0xFF000000u));
    const __m256i gather = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const size_t pairStep = size_t(width) * 8;
    const int steps = width / 4;
    for (int s = 0; s < steps; ++s) {
        const size_t i = size_t(s) * 4;
        const int16_t* p0 = sums + size_t(first[i]) * 4;
        const int16_t* p1 = sums + size_t(first[i + 1]) * 4;
        const int16_t* p2 = sums + size_t(first[i + 2]) * 4;
        const int16_t* p3 = sums + size_t(first[i + 3]) * 4;
        const int16_t* w = mixes + i * 8;
        __m256i a = _mm256_setzero_si256(), b = _mm256_setzero_si256();
        for (int k = 0; k < perPixel; ++k, p0 += 8, p1 += 8, p2 += 8, p3 += 8, w += pairStep) {
            a = _mm256_add_epi32(a, AcrossTwo(p0, p1, w, order));
            b = _mm256_add_epi32(b, AcrossTwo(p2, p3, w + 16, order));
        }
        a = _mm256_srai_epi32(_mm256_add_epi32(a, half), kAcrossShift);
        b = _mm256_srai_epi32(_mm256_add_epi32(b, half), kAcrossShift);
        // Halves: pixels 0 and 2, then 1 and 3, each as 4 bytes; put back in order.
        const __m256i words = _mm256_packs_epi32(a, b);
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(words, words), gather);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i * 4),
                         _mm256_castsi256_si128(_mm256_or_si256(bytes, opaque)));
    }
    AcrossScalar(sums, first, mixes, perPixel, width, steps * 4, width, dst);
}
#endif

}  // namespace

bool Rgb32AreaScaler::Runs(Kernel kernel) {
    switch (kernel) {
    case Kernel::Scalar: return true;
#ifdef JQ_AREA_X86
    case Kernel::Avx2: return KernelsAllowed(KernelLevel::Avx2) && __builtin_cpu_supports("avx2");
#else
    case Kernel::Avx2: return false;
#endif
    }
    return false;
}

Rgb32AreaScaler::Kernel Rgb32AreaScaler::Best() {
    static const Kernel best = Runs(Kernel::Avx2) ? Kernel::Avx2 : Kernel::Scalar;
    return best;
}

void Rgb32AreaScaler::Side::Prepare(int fromSize, int toSize) {
    if (fromSize == from && toSize == to) return;
    from = fromSize;
    to = toSize;
    const int64_t s = fromSize, d = toSize;
    if (d < s) {
        // Output i covers [i * s, (i + 1) * s) and input j covers [j * d, (j + 1) * d), in 1/d of an
        // input pixel.
        count = 0;
        for (int64_t i = 0; i < d; ++i) count = std::max(count, int(((i + 1) * s - 1) / d - (i * s) / d + 1));
    } else {
        count = d > s && s >= 2 ? 2 : 1;
    }
    first.assign(size_t(d), 0);
    weights.assign(size_t(d) * size_t(count), 0);
    for (int64_t i = 0; i < d; ++i) {
        int16_t* w = weights.data() + size_t(i) * size_t(count);
        if (d < s) {
            const int64_t lo = i * s, hi = lo + s;
            const int64_t j0 = lo / d, j1 = (hi - 1) / d;
            const int64_t start = std::min<int64_t>(j0, s - count);
            first[size_t(i)] = int32_t(start);
            // Rounded where the covered part so far ends, so that the weights add up to kOne exactly.
            int64_t covered = 0, before = 0;
            for (int64_t j = j0; j <= j1; ++j) {
                covered += std::min(hi, (j + 1) * d) - std::max(lo, j * d);
                const int64_t upTo = (covered * kOne + s / 2) / s;
                w[j - start] = int16_t(upTo - before);
                before = upTo;
            }
        } else if (d > s) {
            // The centre at (2i + 1) * s / 2d - 1/2 input pixels, in 1/2d of a pixel.
            const int64_t at = std::max<int64_t>(0, (2 * i + 1) * s - d);
            int64_t j = at / (2 * d), part = at % (2 * d);
            if (j >= s - 1) {
                j = s - 1;
                part = 0;
            }
            const int64_t start = std::min<int64_t>(j, s - count);
            first[size_t(i)] = int32_t(start);
            const int64_t next = (part * kOne + d) / (2 * d);
            w[j - start] = int16_t(kOne - next);
            if (next != 0) w[j + 1 - start] = int16_t(next);
        } else {
            first[size_t(i)] = int32_t(i);
            w[0] = int16_t(kOne);
        }
    }
}

size_t Rgb32AreaScaler::Side::Bytes() const {
    return first.capacity() * sizeof(int32_t) + weights.capacity() * sizeof(int16_t);
}

bool Rgb32AreaScaler::Scale(const uint8_t* src, int srcStride, int srcWidth, int srcHeight, uint8_t* dst, int dstStride,
                            int dstWidth, int dstHeight, Kernel kernel) {
    if (src == nullptr || dst == nullptr || !SideOk(srcWidth) || !SideOk(srcHeight) || !SideOk(dstWidth) ||
        !SideOk(dstHeight) || int64_t{srcStride} < int64_t{srcWidth} * 4 || int64_t{dstStride} < int64_t{dstWidth} * 4)
        return false;
    if (!Runs(kernel)) kernel = Kernel::Scalar;
    const bool wasAcross = across_.from == srcWidth && across_.to == dstWidth;
    across_.Prepare(srcWidth, dstWidth);
    down_.Prepare(srcHeight, dstHeight);
    // Across, each pixel's weights two by two (a last one of 0 where they are odd), each pair four
    // times over: the pair's second pixel is read even then, at most the pixel of 0 beyond the row.
    const int perPixel = (across_.count + 1) / 2;
    const size_t mixCount = size_t(perPixel) * size_t(dstWidth) * 8;
    if (!wasAcross || mixes_.size() != mixCount) {
        mixes_.assign(mixCount, 0);
        for (size_t i = 0; i < size_t(dstWidth); ++i) {
            const int16_t* w = across_.weights.data() + i * size_t(across_.count);
            for (int k = 0; k < across_.count; k += 2) {
                int16_t* mix = mixes_.data() + (size_t(k / 2) * size_t(dstWidth) + i) * 8;
                for (int lane = 0; lane < 8; lane += 2) {
                    mix[lane] = w[k];
                    mix[lane + 1] = k + 1 < across_.count ? w[k + 1] : 0;
                }
            }
        }
    }
    const size_t samples = size_t(srcWidth) * 4;
    if (sums_.size() < samples + 4) sums_.resize(samples + 4);
    std::fill(sums_.begin() + std::ptrdiff_t(samples), sums_.begin() + std::ptrdiff_t(samples + 4), int16_t(0));
    if (rows_.size() < size_t(down_.count)) {
        rows_.resize(size_t(down_.count));
        rowWeights_.resize(size_t(down_.count));
        rowPairs_.resize(size_t(down_.count + 1) / 2);
    }
    const int bytes = srcWidth * 4;
    for (int y = 0; y < dstHeight; ++y) {
        // The rows under it that weigh anything.
        const int16_t* w = down_.weights.data() + size_t(y) * size_t(down_.count);
        int taps = 0;
        for (int k = 0; k < down_.count; ++k) {
            if (w[k] == 0) continue;
            rows_[size_t(taps)] = src + size_t(down_.first[size_t(y)] + k) * size_t(srcStride);
            rowWeights_[size_t(taps)] = w[k];
            ++taps;
        }
        uint8_t* out = dst + size_t(y) * size_t(dstStride);
#ifdef JQ_AREA_X86
        if (kernel == Kernel::Avx2) {
            for (int t = 0; t < taps; t += 2)
                rowPairs_[size_t(t / 2)] = Pair(rowWeights_[size_t(t)], t + 1 < taps ? rowWeights_[size_t(t + 1)] : 0);
            SumDownAvx2(rows_.data(), rowWeights_.data(), rowPairs_.data(), taps, bytes, sums_.data());
            AcrossAvx2(sums_.data(), across_.first.data(), mixes_.data(), perPixel, dstWidth, out);
            continue;
        }
#endif
        SumDownScalar(rows_.data(), rowWeights_.data(), taps, 0, bytes, sums_.data());
        AcrossScalar(sums_.data(), across_.first.data(), mixes_.data(), perPixel, dstWidth, 0, dstWidth, out);
    }
    return true;
}

size_t Rgb32AreaScaler::Bytes() const {
    return across_.Bytes() + down_.Bytes() + mixes_.capacity() * sizeof(int16_t) +
           rowPairs_.capacity() * sizeof(uint32_t) + sums_.capacity() * sizeof(int16_t) +
           rows_.capacity() * sizeof(const uint8_t*) + rowWeights_.capacity() * sizeof(int16_t);
}
