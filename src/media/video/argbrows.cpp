#include "argbrows.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include <libyuv/convert_argb.h>

#include "centresample.h"
#include "videokernels.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define JQ_ROWS_X86 1
#endif

namespace {

constexpr int kBlock = 64;  // pixels a step

void LibyuvRow444(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, int width) {
    libyuv::I444ToARGB(y, width, u, width, v, width, dst, width * 4, width, 1);
}

void LibyuvRow422(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, int width) {
    const int chroma = (width + 1) / 2;
    libyuv::I422ToARGB(y, width, u, chroma, v, chroma, dst, width * 4, width, 1);
}

#ifdef JQ_ROWS_X86
// A block's 64 pixels go through the arithmetic as two sets of 32 16-bit lanes and come out of
// the stores' byte and word interleaves in order when lane m (0 to 7) of 128-bit quarter q of set
// s holds pixel 32s + 16(m / 4) + 4q + m % 4. The permutes put each pixel's samples there.
int PixelOfLane(int set, int lane) {
    const int quarter = lane / 8, m = lane % 8;
    return 32 * set + 16 * (m / 4) + 4 * quarter + m % 4;
}

// Byte permutes of one block, per set: the luma sample twice (libyuv's y * 0x0101), and the
// chroma pair u, v (from a permute of the u and v loads), for 4:4:4 and for 4:2:2.
struct Tables {
    alignas(64) uint8_t luma[2][kBlock];
    alignas(64) uint8_t chroma444[2][kBlock];
    alignas(64) uint8_t chroma422[2][kBlock];
};

Tables MakeTables() {
    Tables t{};
    for (int set = 0; set < 2; ++set)
        for (int lane = 0; lane < 32; ++lane) {
            const int p = PixelOfLane(set, lane);
            t.luma[set][2 * lane] = t.luma[set][2 * lane + 1] = uint8_t(p);
            t.chroma444[set][2 * lane] = uint8_t(p);
            t.chroma444[set][2 * lane + 1] = uint8_t(kBlock + p);
            t.chroma422[set][2 * lane] = uint8_t(p / 2);
            t.chroma422[set][2 * lane + 1] = uint8_t(kBlock + p / 2);
        }
    return t;
}

const Tables& TablesOnce() {
    static const Tables tables = MakeTables();
    return tables;
}

#define JQ_ROWS_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// libyuv's BT.601 studio-range factors (its kYuvI601Constants) and steps: the chroma less 128
// times (u, v) pair factors in one multiply-add, luma * 0x0101 * 0x4a35 >> 16 plus a bias, the
// sums saturated in 16 bits, shifted down by 6 and saturated to bytes.
struct Factors {
    __m512i toBlue, toGreen, toRed, luma, bias, half, alpha;
};

JQ_ROWS_TARGET inline Factors MakeFactors() {
    return {_mm512_set1_epi16(0x0080),  // u * 128
            _mm512_set1_epi16(0x3419),  // u * 25 + v * 52
            _mm512_set1_epi16(0x6600),  // v * 102
            _mm512_set1_epi16(0x4a35),    _mm512_set1_epi16(int16_t(0xfb78)),
            _mm512_set1_epi8(char(0x80)), _mm512_set1_epi8(char(0xff))};
}

// 64 pixels from two sets of luma lanes (y * 0x0101) and chroma pairs, stored as 256 bytes.
JQ_ROWS_TARGET inline void Convert64(const Factors& f, __m512i y0, __m512i y1, __m512i uv0, __m512i uv1, uint8_t* dst) {
    uv0 = _mm512_xor_si512(uv0, f.half);
    uv1 = _mm512_xor_si512(uv1, f.half);
    y0 = _mm512_add_epi16(_mm512_mulhi_epu16(y0, f.luma), f.bias);
    y1 = _mm512_add_epi16(_mm512_mulhi_epu16(y1, f.luma), f.bias);
    const __m512i b0 = _mm512_srai_epi16(_mm512_adds_epi16(_mm512_maddubs_epi16(f.toBlue, uv0), y0), 6);
    const __m512i b1 = _mm512_srai_epi16(_mm512_adds_epi16(_mm512_maddubs_epi16(f.toBlue, uv1), y1), 6);
    const __m512i g0 = _mm512_srai_epi16(_mm512_subs_epi16(y0, _mm512_maddubs_epi16(f.toGreen, uv0)), 6);
    const __m512i g1 = _mm512_srai_epi16(_mm512_subs_epi16(y1, _mm512_maddubs_epi16(f.toGreen, uv1)), 6);
    const __m512i r0 = _mm512_srai_epi16(_mm512_adds_epi16(_mm512_maddubs_epi16(f.toRed, uv0), y0), 6);
    const __m512i r1 = _mm512_srai_epi16(_mm512_adds_epi16(_mm512_maddubs_epi16(f.toRed, uv1), y1), 6);
    const __m512i b = _mm512_packus_epi16(b0, b1), g = _mm512_packus_epi16(g0, g1), r = _mm512_packus_epi16(r0, r1);
    const __m512i bgLow = _mm512_unpacklo_epi8(b, g), bgHigh = _mm512_unpackhi_epi8(b, g);
    const __m512i raLow = _mm512_unpacklo_epi8(r, f.alpha), raHigh = _mm512_unpackhi_epi8(r, f.alpha);
    _mm512_storeu_si512(dst, _mm512_unpacklo_epi16(bgLow, raLow));
    _mm512_storeu_si512(dst + 64, _mm512_unpackhi_epi16(bgLow, raLow));
    _mm512_storeu_si512(dst + 128, _mm512_unpacklo_epi16(bgHigh, raHigh));
    _mm512_storeu_si512(dst + 192, _mm512_unpackhi_epi16(bgHigh, raHigh));
}

// A byte permute of one register (the masked form: GCC takes the plain one's undefined lanes for
// uninitialised values).
JQ_ROWS_TARGET inline __m512i Permute(__m512i index, __m512i bytes) {
    return _mm512_maskz_permutexvar_epi8(~__mmask64(0), index, bytes);
}

// One block of 64 pixels of 4:4:4 or 4:2:2 (chromaShift 0 or 1): 64 luma samples and 64 or 32 of
// each chroma plane.
template <int chromaShift>
JQ_ROWS_TARGET inline void Block(const Factors& f, const __m512i* index, const uint8_t* y, const uint8_t* u,
                                 const uint8_t* v, uint8_t* dst) {
    const __m512i luma = _mm512_loadu_si512(y);
    __m512i cu, cv;
    if (chromaShift == 0) {
        cu = _mm512_loadu_si512(u);
        cv = _mm512_loadu_si512(v);
    } else {
        cu = _mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(u)));
        cv = _mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(v)));
    }
    Convert64(f, Permute(index[0], luma), Permute(index[1], luma), _mm512_permutex2var_epi8(cu, index[2], cv),
              _mm512_permutex2var_epi8(cu, index[3], cv), dst);
}

// Whole blocks, the tail through a block of copies.
template <int chromaShift>
JQ_ROWS_TARGET void RowVbmi(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, int width) {
    const Tables& t = TablesOnce();
    const Factors f = MakeFactors();
    const uint8_t(*chroma)[kBlock] = chromaShift == 0 ? t.chroma444 : t.chroma422;
    const __m512i index[4] = {_mm512_load_si512(t.luma[0]), _mm512_load_si512(t.luma[1]), _mm512_load_si512(chroma[0]),
                              _mm512_load_si512(chroma[1])};
    int x = 0;
    for (; x + kBlock <= width; x += kBlock)
        Block<chromaShift>(f, index, y + x, u + (x >> chromaShift), v + (x >> chromaShift), dst + 4 * size_t(x));
    if (x == width) return;
    // The last pixels: their samples copied into a block of their own (nothing beyond a row is
    // read), the block converted aside and its pixels copied out.
    constexpr size_t kChroma = size_t(kBlock >> chromaShift);
    const int left = width - x, chromaLeft = (left + (1 << chromaShift) - 1) >> chromaShift;
    alignas(64) uint8_t ly[kBlock] = {}, lu[kChroma] = {}, lv[kChroma] = {};
    alignas(64) uint8_t out[4 * kBlock];
    std::memcpy(ly, y + x, size_t(left));
    std::memcpy(lu, u + (x >> chromaShift), size_t(chromaLeft));
    std::memcpy(lv, v + (x >> chromaShift), size_t(chromaLeft));
    Block<chromaShift>(f, index, ly, lu, lv, out);
    std::memcpy(dst + 4 * size_t(x), out, 4 * size_t(left));
}

// The picked rows' loads: 128 luma samples, 64 of each chroma plane.
constexpr int kLumaReach = 2 * kBlock;
constexpr int kChromaReach = kBlock;

// 64 pixels picked from the luma and chroma loads at a block's bases by its four tables.
JQ_ROWS_TARGET inline void PickedBlock(const Factors& f, const uint8_t* y, const uint8_t* u, const uint8_t* v,
                                       const uint8_t* lanes, uint8_t* dst) {
    const __m512i lo = _mm512_loadu_si512(y), hi = _mm512_loadu_si512(y + kBlock);
    const __m512i cu = _mm512_loadu_si512(u), cv = _mm512_loadu_si512(v);
    Convert64(f, _mm512_permutex2var_epi8(lo, _mm512_loadu_si512(lanes), hi),
              _mm512_permutex2var_epi8(lo, _mm512_loadu_si512(lanes + kBlock), hi),
              _mm512_permutex2var_epi8(cu, _mm512_loadu_si512(lanes + 2 * kBlock), cv),
              _mm512_permutex2var_epi8(cu, _mm512_loadu_si512(lanes + 3 * kBlock), cv), dst);
}

JQ_ROWS_TARGET void PickedRowVbmi(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, int width,
                                  const int32_t* bases, const uint8_t* lanes) {
    const Factors f = MakeFactors();
    const size_t blocks = size_t(width / kBlock), step = 4 * kBlock;
    for (size_t b = 0; b < blocks; ++b)
        PickedBlock(f, y + bases[2 * b], u + bases[2 * b + 1], v + bases[2 * b + 1], lanes + step * b, dst + step * b);
    const int left = width % kBlock;
    if (left == 0) return;
    // The last pixels converted aside and copied out: nothing beyond the row's end is written.
    alignas(64) uint8_t out[4 * kBlock];
    PickedBlock(f, y + bases[2 * blocks], u + bases[2 * blocks + 1], v + bases[2 * blocks + 1], lanes + step * blocks,
                out);
    std::memcpy(dst + step * blocks, out, 4 * size_t(left));
}

// Whether the kernel gives libyuv's bytes: rows of every luma level against spread chroma, both
// ways, the 4:2:2 one of an odd width so that its tail is checked too.
bool SameAsLibyuv() {
    PrepareLibyuv();
    constexpr int kWidth = 4096;
    std::vector<uint8_t> y(kWidth), u(kWidth), v(kWidth), ours(4 * size_t(kWidth)), theirs(ours.size());
    for (int i = 0; i < kWidth; ++i) {
        y[size_t(i)] = uint8_t(i);
        u[size_t(i)] = uint8_t(i * 37 + (i >> 8) * 11);
        v[size_t(i)] = uint8_t(i * 91 + (i >> 5));
    }
    RowVbmi<0>(y.data(), u.data(), v.data(), ours.data(), kWidth);
    LibyuvRow444(y.data(), u.data(), v.data(), theirs.data(), kWidth);
    if (ours != theirs) return false;
    RowVbmi<1>(y.data(), u.data(), v.data(), ours.data(), kWidth - 1);
    LibyuvRow422(y.data(), u.data(), v.data(), theirs.data(), kWidth - 1);
    return ours == theirs;
}
#endif

}  // namespace

bool ArgbRows::Runs(Kernel kernel) {
    switch (kernel) {
    case Kernel::Libyuv: return true;
    case Kernel::Vbmi:
#ifdef JQ_ROWS_X86
    {
        if (!KernelsAllowed(KernelLevel::Avx512) || !__builtin_cpu_supports("avx512bw") ||
            !__builtin_cpu_supports("avx512vbmi"))
            return false;
        static const bool same = SameAsLibyuv();
        return same;
    }
#else
        return false;
#endif
    }
    return false;
}

ArgbRows::Kernel ArgbRows::Best() {
    static const Kernel best = Runs(Kernel::Vbmi) ? Kernel::Vbmi : Kernel::Libyuv;
    return best;
}

void ArgbRows::Row444(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, int width, Kernel kernel) {
    if (width < 1) return;
#ifdef JQ_ROWS_X86
    if (kernel == Kernel::Vbmi && Runs(kernel)) {
        RowVbmi<0>(y, u, v, dst, width);
        return;
    }
#endif
    PrepareLibyuv();
    LibyuvRow444(y, u, v, dst, width);
}

void ArgbRows::Row422(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, int width, Kernel kernel) {
    if (width < 1) return;
#ifdef JQ_ROWS_X86
    if (kernel == Kernel::Vbmi && Runs(kernel)) {
        RowVbmi<1>(y, u, v, dst, width);
        return;
    }
#endif
    PrepareLibyuv();
    LibyuvRow422(y, u, v, dst, width);
}

bool ArgbPickedRows::Prepare(int srcWidth, int dstWidth) {
    if (srcWidth == srcWidth_ && dstWidth == dstWidth_) return ready_;
    srcWidth_ = srcWidth;
    dstWidth_ = dstWidth;
    ready_ = false;
    bases_.clear();
    lanes_.clear();
    picked_.clear();
    if (srcWidth < 1 || dstWidth < 1) return false;
    // Room for the samples picked one by one, used unless the VBMI rows are made ready below.
    picked_.resize(3 * size_t(dstWidth));
#ifdef JQ_ROWS_X86
    const int chromaWidth = (srcWidth + 1) / 2;
    if (srcWidth < kLumaReach || chromaWidth < kChromaReach || !ArgbRows::Runs(ArgbRows::Kernel::Vbmi)) return false;
    const int blocks = (dstWidth + kBlock - 1) / kBlock;
    bases_.resize(2 * size_t(blocks));
    lanes_.assign(size_t(4 * kBlock) * size_t(blocks), 0);
    for (int b = 0; b < blocks; ++b) {
        const int first = b * kBlock, last = std::min(dstWidth, first + kBlock) - 1;
        const int firstColumn = CentreSample(first, srcWidth, dstWidth),
                  lastColumn = CentreSample(last, srcWidth, dstWidth);
        // Moved back where needed, so that the loads end inside the row.
        const int luma = std::min(firstColumn, srcWidth - kLumaReach);
        const int chroma = std::min(firstColumn / 2, chromaWidth - kChromaReach);
        if (lastColumn - luma >= kLumaReach || lastColumn / 2 - chroma >= kChromaReach) {
            bases_.clear();
            lanes_.clear();
            return false;
        }
        bases_[2 * size_t(b)] = luma;
        bases_[2 * size_t(b) + 1] = chroma;
        // Where each pixel's samples go: as the tables of Row444, but from the picked columns.
        uint8_t* lanes = lanes_.data() + size_t(4 * kBlock) * size_t(b);
        for (int set = 0; set < 2; ++set)
            for (int lane = 0; lane < 32; ++lane) {
                const int x = first + PixelOfLane(set, lane);
                if (x > last) continue;
                const int column = CentreSample(x, srcWidth, dstWidth);
                uint8_t* l = lanes + kBlock * set + 2 * lane;
                uint8_t* c = lanes + 2 * kBlock + kBlock * set + 2 * lane;
                l[0] = l[1] = uint8_t(column - luma);
                c[0] = uint8_t(column / 2 - chroma);
                c[1] = uint8_t(kBlock + column / 2 - chroma);
            }
    }
    ready_ = true;
    picked_.clear();
#endif
    return ready_;
}

void ArgbPickedRows::Row(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst) {
#ifdef JQ_ROWS_X86
    if (ready_) {
        PickedRowVbmi(y, u, v, dst, dstWidth_, bases_.data(), lanes_.data());
        return;
    }
#endif
    if (picked_.empty()) return;
    uint8_t* py = picked_.data();
    uint8_t* pu = py + dstWidth_;
    uint8_t* pv = pu + dstWidth_;
    for (int x = 0; x < dstWidth_; ++x) {
        const int column = CentreSample(x, srcWidth_, dstWidth_);
        py[x] = y[column];
        pu[x] = u[column / 2];
        pv[x] = v[column / 2];
    }
    ArgbRows::Row444(py, pu, pv, dst, dstWidth_);
}
