#include "yuv420torgb32.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "videokernels.h"
#include "yuv420torgb24.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define JQ_RGB32_X86 1
#endif

namespace {

// Source index of the point (i + num / den) of output cell i, for n cells over size samples.
inline int At(int i, int num, int den, int size, int n) {
    const int64_t s = (int64_t(i) * den + num) * size / (int64_t(den) * n);
    return s < size ? int(s) : size - 1;
}

bool Usable(const Yuv420Planes& p, const uint8_t* dst, int dstStride, int dw, int dh) {
    if (p.y == nullptr || p.width <= 0 || p.height <= 0 || dst == nullptr || dw <= 0 || dh <= 0) return false;
    if (int64_t(dstStride) < int64_t(dw) * 4 || p.yStride < p.width) return false;
    // Chroma is only read when the picture has chroma samples.
    const bool chroma = p.width / 2 > 0 && p.height / 2 > 0;
    return !chroma || (p.u != nullptr && p.v != nullptr && p.uStride >= p.width / 2 && p.vStride >= p.width / 2);
}

// One output row from its samples (luma, and the chroma of each pixel), by the tables. The row
// may start at any byte: each pixel is copied in whole.
void RowScalar(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* out, int n) {
    for (int x = 0; x < n; ++x) {
        const int32_t l = g_tab_76309[y[x]];
        const uint32_t r = g_clp[384 + ((l + g_crv_tab[v[x]]) >> 16)];
        const uint32_t g = g_clp[384 + ((l - g_cgu_tab[u[x]] - g_cgv_tab[v[x]]) >> 16)];
        const uint32_t b = g_clp[384 + ((l + g_cbu_tab[u[x]]) >> 16)];
        const uint32_t pixel = 0xFF000000u | (r << 16) | (g << 8) | b;
        std::memcpy(out + 4 * size_t(x), &pixel, 4);
    }
}

#ifdef JQ_RGB32_X86
// Eight pixels at a time with the tables' own arithmetic: 32-bit products and sums, arithmetic
// shift by 16, clamped to 0..255 (as the clip table does), so the bytes are the same.
__attribute__((target("avx2"))) void RowAvx2(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* out,
                                             int n) {
    const __m256i k16 = _mm256_set1_epi32(16), k128 = _mm256_set1_epi32(128);
    const __m256i kY = _mm256_set1_epi32(76309), kCrv = _mm256_set1_epi32(104597);
    const __m256i kCbu = _mm256_set1_epi32(132201), kCgu = _mm256_set1_epi32(25675);
    const __m256i kCgv = _mm256_set1_epi32(53279);
    const __m256i zero = _mm256_setzero_si256(), max = _mm256_set1_epi32(255);
    const __m256i alpha = _mm256_set1_epi32(int32_t(0xFF000000u));
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i yy = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(y + x)));
        const __m256i uu =
            _mm256_sub_epi32(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(u + x))), k128);
        const __m256i vv =
            _mm256_sub_epi32(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(v + x))), k128);
        const __m256i l = _mm256_mullo_epi32(_mm256_sub_epi32(yy, k16), kY);
        const __m256i rc = _mm256_mullo_epi32(vv, kCrv);
        const __m256i gc = _mm256_add_epi32(_mm256_mullo_epi32(uu, kCgu), _mm256_mullo_epi32(vv, kCgv));
        const __m256i bc = _mm256_mullo_epi32(uu, kCbu);
        const __m256i r = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(_mm256_add_epi32(l, rc), 16), zero), max);
        const __m256i g = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(_mm256_sub_epi32(l, gc), 16), zero), max);
        const __m256i b = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(_mm256_add_epi32(l, bc), 16), zero), max);
        const __m256i px = _mm256_or_si256(_mm256_or_si256(alpha, _mm256_slli_epi32(r, 16)),
                                           _mm256_or_si256(_mm256_slli_epi32(g, 8), b));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * size_t(x)), px);
    }
    RowScalar(y + x, u + x, v + x, out + 4 * size_t(x), n - x);
}

bool HaveAvx2() {
    static const bool have = KernelsAllowed(KernelLevel::Avx2) && __builtin_cpu_supports("avx2");
    return have;
}
#endif

void Row(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* out, int n) {
#ifdef JQ_RGB32_X86
    if (HaveAvx2()) {
        RowAvx2(y, u, v, out, n);
        return;
    }
#endif
    RowScalar(y, u, v, out, n);
}

// The column tables of one conversion and the samples of one row. Each converting thread keeps
// its own, so a worker converting a picture for every frame allocates only when the sizes change.
struct Scratch {
    int srcWidth = -1;
    int dstWidth = -1;
    bool box = false;
    std::vector<int> xa, xb, xc;
    std::vector<uint8_t> ys, us, vs;
};

// The samples of each output row are gathered first (the luma mean of each footprint and the
// chroma at its centre); the colour arithmetic then runs over whole rows.
template <bool Box>
bool Convert(const Yuv420Planes& p, uint8_t* dst, int dstStride, int dw, int dh) {
    if (!Usable(p, dst, dstStride, dw, dh)) return false;
    yuv420torgb24_c_init();
    const int cw = p.width / 2;
    const int ch = p.height / 2;
    const size_t n = static_cast<size_t>(dw);
    static thread_local Scratch scratch;
    std::vector<int>& xa = scratch.xa;
    std::vector<int>& xb = scratch.xb;
    std::vector<int>& xc = scratch.xc;
    if (scratch.srcWidth != p.width || scratch.dstWidth != dw || scratch.box != Box) {
        xa.resize(n);
        xb.resize(n);
        xc.resize(n);
        for (int x = 0; x < dw; ++x) {
            xa[size_t(x)] = Box ? At(x, 1, 4, p.width, dw) : At(x, 1, 2, p.width, dw);
            xb[size_t(x)] = Box ? At(x, 3, 4, p.width, dw) : xa[size_t(x)];
            const int c = At(x, 1, 2, p.width, dw) >> 1;
            xc[size_t(x)] = c < cw ? c : cw - 1;
        }
        scratch.srcWidth = p.width;
        scratch.dstWidth = dw;
        scratch.box = Box;
    }
    // At the picture's own size every footprint is one sample: the luma rows are taken as they are.
    const bool whole = dw == p.width && dh == p.height;
    std::vector<uint8_t>& ys = scratch.ys;
    std::vector<uint8_t>& us = scratch.us;
    std::vector<uint8_t>& vs = scratch.vs;
    ys.resize(n);
    us.assign(n, 128);
    vs.assign(n, 128);
    for (int y = 0; y < dh; ++y) {
        const int ya = Box ? At(y, 1, 4, p.height, dh) : At(y, 1, 2, p.height, dh);
        const int yb = Box ? At(y, 3, 4, p.height, dh) : ya;
        const uint8_t* r0 = p.y + size_t(ya) * size_t(p.yStride);
        const uint8_t* r1 = p.y + size_t(yb) * size_t(p.yStride);
        const uint8_t* luma = whole ? r0 : ys.data();
        for (size_t x = 0; x < n && !whole; ++x) {
            const size_t a = size_t(xa[x]);
            const size_t b = size_t(xb[x]);
            ys[x] = Box ? uint8_t((r0[a] + r0[b] + r1[a] + r1[b] + 2) >> 2) : r0[a];
        }
        if (cw > 0 && ch > 0) {
            int cy = At(y, 1, 2, p.height, dh) >> 1;
            if (cy >= ch) cy = ch - 1;
            const uint8_t* u = p.u + size_t(cy) * size_t(p.uStride);
            const uint8_t* v = p.v + size_t(cy) * size_t(p.vStride);
            for (size_t x = 0; x < n; ++x) {
                us[x] = u[xc[x]];
                vs[x] = v[xc[x]];
            }
        }
        Row(luma, us.data(), vs.data(), dst + size_t(y) * size_t(dstStride), dw);
    }
    return true;
}

}  // namespace

bool yuv420torgb32_scaled(const Yuv420Planes& src, uint8_t* dst, int dstStride, int dstWidth, int dstHeight) {
    return Convert<true>(src, dst, dstStride, dstWidth, dstHeight);
}

bool yuv420torgb32_nearest(const Yuv420Planes& src, uint8_t* dst, int dstStride, int dstWidth, int dstHeight) {
    return Convert<false>(src, dst, dstStride, dstWidth, dstHeight);
}
