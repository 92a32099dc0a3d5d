/*
 * Turns one contiguous 4:2:0 picture into packed R, G, B bytes using integer sums with 16 fraction
 * bits. Rows are taken in pairs that share a chroma row: AVX2 converts blocks of 16 columns where
 * allowed, and table lookups convert the columns and odd last row left over, or the whole picture.
 * Both ways give the same bytes, so the seam between them does not show. The tables must be built
 * before either way runs, and both conversion functions see to that first.
 */
#include "yuv420torgb24.h"

#include <atomic>
#include <mutex>

#include "videokernels.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define JQ_HAVE_X86 1
#endif

int32_t g_crv_tab[256];
int32_t g_cbu_tab[256];
int32_t g_cgu_tab[256];
int32_t g_cgv_tab[256];
int32_t g_tab_76309[256];
uint8_t g_clp[1024];
static std::atomic<uint8_t> g_bInitYUV420toRGB24{0};
static std::once_flag g_initOnce;

namespace {

// Factors scaled by 65536: 104597 is about 1.596 and 76309 about 1.164. The AVX2 code uses the
// same constants as the tables, so a change here reaches both.
const int32_t kCrv = 104597;
const int32_t kCbu = 132201;
const int32_t kCgu = 25675;
const int32_t kCgv = 53279;
const int32_t kY = 76309;

void BuildTables() {
    for (int i = 0; i < 256; ++i) {
        g_crv_tab[i] = (i - 128) * kCrv;
        g_cbu_tab[i] = (i - 128) * kCbu;
        g_cgu_tab[i] = (i - 128) * kCgu;
        g_cgv_tab[i] = (i - 128) * kCgv;
        g_tab_76309[i] = (i - 16) * kY;
    }
    // Clips by lookup, with entry 384 standing for 0. The sums after the shift run from -277 to
    // 534 (both in blue), so the index stays within 107 to 918 and needs no test.
    for (int i = 0; i < 1024; ++i) g_clp[i] = i < 384 ? 0 : (i < 640 ? uint8_t(i - 384) : 255);
    g_bInitYUV420toRGB24.store(1, std::memory_order_release);
}

// The green term is subtracted, the other two added. With neutral chroma, y = 235 gives 219 *
// 76309 = 16711671, which shifts down to 254, as the shift rounds down.
inline void PutPixel(uint8_t* d, int y, int32_t rc, int32_t gc, int32_t bc) {
    int32_t l = g_tab_76309[y];
    d[0] = g_clp[384 + ((l + rc) >> 16)];
    d[1] = g_clp[384 + ((l - gc) >> 16)];
    d[2] = g_clp[384 + ((l + bc) >> 16)];
}

struct Planes {
    const uint8_t* y;
    const uint8_t* u;
    const uint8_t* v;
    int w, h, cw, ch;
};

Planes MakePlanes(const uint8_t* yuv, int w, int h) {
    Planes p;
    p.w = w;
    p.h = h;
    // Chroma sides round down, so an odd last column or row has no sample of its own.
    p.cw = w >> 1;
    p.ch = h >> 1;
    p.y = yuv;
    p.u = yuv + size_t(w) * size_t(h);
    // Rounded down after the multiplication, which can leave a gap after U when a side is odd: 5 x
    // 3 has U at 15 with two samples and V at 18. yuv420torgb24_input_size counts by the same
    // layout.
    p.v = yuv + size_t(w) * size_t(h) * 5 / 4;
    return p;
}

// Chroma terms for picture column x of chroma row cr; an odd last column or row borrows
// its neighbour's sample, a picture one pixel wide or high has no chroma at all.
inline void Chroma(const Planes& p, int cr, int x, int32_t& rc, int32_t& gc, int32_t& bc) {
    if (p.cw == 0 || p.ch == 0) {
        rc = gc = bc = 0;
        return;
    }
    int cx = x >> 1;
    // In a picture 5 wide there are two chroma columns; column 4 would ask for sample 2 and takes
    // sample 1.
    if (cx >= p.cw) cx = p.cw - 1;
    if (cr >= p.ch) cr = p.ch - 1;
    int u = p.u[size_t(cr) * size_t(p.cw) + size_t(cx)];
    int v = p.v[size_t(cr) * size_t(p.cw) + size_t(cx)];
    rc = g_crv_tab[v];
    gc = g_cgu_tab[u] + g_cgv_tab[v];
    bc = g_cbu_tab[u];
}

// Columns [x0, w) of the row pair starting at row y (one row when it is the odd last one).
void ScalarColumns(const Planes& p, uint8_t* rgb, int y, int x0) {
    bool pair = y + 1 < p.h;
    const uint8_t* y0 = p.y + size_t(y) * size_t(p.w);
    const uint8_t* y1 = y0 + p.w;
    uint8_t* d0 = rgb + size_t(y) * size_t(p.w) * 3;
    uint8_t* d1 = d0 + size_t(p.w) * 3;
    for (int x = x0; x < p.w; x += 2) {
        int32_t rc, gc, bc;
        Chroma(p, y >> 1, x, rc, gc, bc);
        bool two = x + 1 < p.w;
        PutPixel(d0 + x * 3, y0[x], rc, gc, bc);
        if (two) PutPixel(d0 + x * 3 + 3, y0[x + 1], rc, gc, bc);
        if (pair) {
            PutPixel(d1 + x * 3, y1[x], rc, gc, bc);
            if (two) PutPixel(d1 + x * 3 + 3, y1[x + 1], rc, gc, bc);
        }
    }
}

#ifdef JQ_HAVE_X86
// 16 pixels of one row: R, G, B computed exactly as the tables do (32-bit sums, arithmetic
// shift by 16, clipped to 0..255 by saturating packs), stored as 48 RGB bytes.
__attribute__((target("avx2"))) inline void Row16Avx2(const uint8_t* ys, uint8_t* d, __m256i rcLo, __m256i rcHi,
                                                      __m256i gcLo, __m256i gcHi, __m256i bcLo, __m256i bcHi) {
    // L = (Y - 16) * 76309 = ((Y - 16) << 16) + (Y - 16) * 10773, built from 16-bit halves.
    __m256i y16 = _mm256_sub_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i*)ys)), _mm256_set1_epi16(16));
    // 76309 does not fit a signed 16-bit lane, but 10773 does; the 65536 taken away is put back by
    // adding y16 to the high half.
    __m256i k = _mm256_set1_epi16(kY - 65536);
    __m256i lo = _mm256_mullo_epi16(y16, k);
    __m256i hi = _mm256_add_epi16(_mm256_mulhi_epi16(y16, k), y16);
    // In-lane unpacks: lLo holds pixels 0-3 and 8-11, lHi pixels 4-7 and 12-15.
    __m256i lLo = _mm256_unpacklo_epi16(lo, hi);
    __m256i lHi = _mm256_unpackhi_epi16(lo, hi);
    // The pack works within each lane and so undoes the unpack order: r holds pixels 0-7 in its
    // low lane and 8-15 in its high one. Its saturation to 16 bits loses nothing, as the shifted
    // sums are small; the clip to 0..255 comes with the unsigned pack below.
    __m256i r = _mm256_packs_epi32(_mm256_srai_epi32(_mm256_add_epi32(lLo, rcLo), 16),
                                   _mm256_srai_epi32(_mm256_add_epi32(lHi, rcHi), 16));
    __m256i g = _mm256_packs_epi32(_mm256_srai_epi32(_mm256_sub_epi32(lLo, gcLo), 16),
                                   _mm256_srai_epi32(_mm256_sub_epi32(lHi, gcHi), 16));
    __m256i b = _mm256_packs_epi32(_mm256_srai_epi32(_mm256_add_epi32(lLo, bcLo), 16),
                                   _mm256_srai_epi32(_mm256_add_epi32(lHi, bcHi), 16));
    // Per lane: rg = r0..r7 g0..g7, bb = b0..b7 (twice).
    __m256i rg = _mm256_packus_epi16(r, g);
    __m256i bb = _mm256_packus_epi16(b, b);
    // Each lane's 8 pixels make 24 bytes: the A masks place the first 16, ending with the red of
    // pixel 5, and the B masks the other 8, from its green on. An index of -1 gives zero, so the
    // OR can fill that place from the other source.
    const __m256i mA_rg = _mm256_setr_epi8(0, 8, -1, 1, 9, -1, 2, 10, -1, 3, 11, -1, 4, 12, -1, 5, 0, 8, -1, 1, 9, -1,
                                           2, 10, -1, 3, 11, -1, 4, 12, -1, 5);
    const __m256i mA_b = _mm256_setr_epi8(-1, -1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1, -1, -1, 0, -1, -1,
                                          1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1);
    const __m256i mB_rg = _mm256_setr_epi8(13, -1, 6, 14, -1, 7, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, 13, -1, 6, 14,
                                           -1, 7, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i mB_b = _mm256_setr_epi8(-1, 5, -1, -1, 6, -1, -1, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1, 5, -1, -1, 6,
                                          -1, -1, 7, -1, -1, -1, -1, -1, -1, -1, -1);
    __m256i a = _mm256_or_si256(_mm256_shuffle_epi8(rg, mA_rg), _mm256_shuffle_epi8(bb, mA_b));
    __m256i t = _mm256_or_si256(_mm256_shuffle_epi8(rg, mB_rg), _mm256_shuffle_epi8(bb, mB_b));
    _mm_storeu_si128((__m128i*)d, _mm256_castsi256_si128(a));
    // Stores 8 bytes only, so the four stores together write exactly 48 and the last block never
    // runs past its row.
    _mm_storel_epi64((__m128i*)(d + 16), _mm256_castsi256_si128(t));
    _mm_storeu_si128((__m128i*)(d + 24), _mm256_extracti128_si256(a, 1));
    _mm_storel_epi64((__m128i*)(d + 40), _mm256_extracti128_si256(t, 1));
}

__attribute__((target("avx2"))) void ConvertAvx2(const Planes& p, uint8_t* rgb) {
    const __m256i c128 = _mm256_set1_epi32(128);
    // Chroma sample order that matches the in-lane unpack order of Row16Avx2.
    const __m256i idxLo = _mm256_setr_epi32(0, 0, 1, 1, 4, 4, 5, 5);
    // Each chroma sample is doubled for its two columns: pixels 4-7 take samples 2 and 3, pixels
    // 12-15 samples 6 and 7.
    const __m256i idxHi = _mm256_setr_epi32(2, 2, 3, 3, 6, 6, 7, 7);
    // A picture narrower than 16 has no blocks and is left to ScalarColumns. Each block reads 8
    // samples of each chroma plane, which stays inside the row because cw is at least 8 * blocks.
    int blocks = p.w / 16;
    for (int y = 0; y + 1 < p.h; y += 2) {
        const uint8_t* y0 = p.y + size_t(y) * size_t(p.w);
        const uint8_t* y1 = y0 + p.w;
        const uint8_t* u = p.u + size_t(y >> 1) * size_t(p.cw);
        const uint8_t* v = p.v + size_t(y >> 1) * size_t(p.cw);
        uint8_t* d0 = rgb + size_t(y) * size_t(p.w) * 3;
        uint8_t* d1 = d0 + size_t(p.w) * 3;
        for (int i = 0; i < blocks; ++i) {
            __m256i u32 = _mm256_sub_epi32(_mm256_cvtepu8_epi32(_mm_loadl_epi64((const __m128i*)(u + i * 8))), c128);
            __m256i v32 = _mm256_sub_epi32(_mm256_cvtepu8_epi32(_mm_loadl_epi64((const __m128i*)(v + i * 8))), c128);
            __m256i rc = _mm256_mullo_epi32(v32, _mm256_set1_epi32(kCrv));
            __m256i bc = _mm256_mullo_epi32(u32, _mm256_set1_epi32(kCbu));
            __m256i gc = _mm256_add_epi32(_mm256_mullo_epi32(u32, _mm256_set1_epi32(kCgu)),
                                          _mm256_mullo_epi32(v32, _mm256_set1_epi32(kCgv)));
            // The chroma terms are worked out once and used for both rows of the pair.
            __m256i rcLo = _mm256_permutevar8x32_epi32(rc, idxLo), rcHi = _mm256_permutevar8x32_epi32(rc, idxHi);
            __m256i gcLo = _mm256_permutevar8x32_epi32(gc, idxLo), gcHi = _mm256_permutevar8x32_epi32(gc, idxHi);
            __m256i bcLo = _mm256_permutevar8x32_epi32(bc, idxLo), bcHi = _mm256_permutevar8x32_epi32(bc, idxHi);
            Row16Avx2(y0 + i * 16, d0 + i * 48, rcLo, rcHi, gcLo, gcHi, bcLo, bcHi);
            Row16Avx2(y1 + i * 16, d1 + i * 48, rcLo, rcHi, gcLo, gcHi, bcLo, bcHi);
        }
        // At a width of 1000, 62 blocks cover 992 columns and this converts the last 8. It reads
        // the tables, so they are needed on the AVX2 path too.
        ScalarColumns(p, rgb, y, blocks * 16);
    }
    // The loop above takes full pairs only; an odd last row is converted here from its first
    // column.
    if (p.h & 1) ScalarColumns(p, rgb, p.h - 1, 0);
}

bool HaveAvx2() {
    // Both the kernel ceiling and the processor must allow it. The answer is kept from the first
    // call.
    static const bool have = KernelsAllowed(KernelLevel::Avx2) && __builtin_cpu_supports("avx2");
    return have;
}
#endif

}  // namespace

void yuv420torgb24_c_init() {
    // Threads that arrive while the tables are being built wait here until they are complete.
    std::call_once(g_initOnce, BuildTables);
}

uint64_t yuv420torgb24_input_size(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    uint64_t luma = uint64_t(width) * uint64_t(height);
    // The start of V plus the samples in V: 18 + 2 = 20 for 5 x 3. Sides below 1 give 0.
    return luma * 5 / 4 + uint64_t(width >> 1) * uint64_t(height >> 1);
}

// Never takes the AVX2 path, whatever the processor. No sizes are passed, so the caller must
// provide yuv420torgb24_input_size bytes of input and width * height * 3 of output.
void yuv420torgb24_c_scalar(const uint8_t* yuv, uint8_t* rgb, int width, int height) {
    yuv420torgb24_c_init();
    Planes p = MakePlanes(yuv, width, height);
    for (int y = 0; y < height; y += 2) ScalarColumns(p, rgb, y, 0);
}

void yuv420torgb24_c(const uint8_t* yuv, uint8_t* rgb, int width, int height) {
    yuv420torgb24_c_init();
#ifdef JQ_HAVE_X86
    if (HaveAvx2()) {
        ConvertAvx2(MakePlanes(yuv, width, height), rgb);
        return;
    }
#endif
    yuv420torgb24_c_scalar(yuv, rgb, width, height);
}
