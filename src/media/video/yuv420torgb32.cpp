#include "yuv420torgb32.h"

#include <cstddef>
#include <vector>

#include "yuv420torgb24.h"

namespace {

inline uint32_t Pixel(int luma, int32_t rc, int32_t gc, int32_t bc) {
    const int32_t l = g_tab_76309[luma];
    const uint32_t r = g_clp[384 + ((l + rc) >> 16)];
    const uint32_t g = g_clp[384 + ((l - gc) >> 16)];
    const uint32_t b = g_clp[384 + ((l + bc) >> 16)];
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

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

template <bool Box>
bool Convert(const Yuv420Planes& p, uint8_t* dst, int dstStride, int dw, int dh) {
    if (!Usable(p, dst, dstStride, dw, dh)) return false;
    yuv420torgb24_c_init();
    const int cw = p.width / 2;
    const int ch = p.height / 2;
    const size_t n = static_cast<size_t>(dw);
    std::vector<int> xa(n), xb(n), xc(n);
    for (int x = 0; x < dw; ++x) {
        xa[size_t(x)] = Box ? At(x, 1, 4, p.width, dw) : At(x, 1, 2, p.width, dw);
        xb[size_t(x)] = Box ? At(x, 3, 4, p.width, dw) : xa[size_t(x)];
        const int c = At(x, 1, 2, p.width, dw) >> 1;
        xc[size_t(x)] = c < cw ? c : cw - 1;
    }
    for (int y = 0; y < dh; ++y) {
        const int ya = Box ? At(y, 1, 4, p.height, dh) : At(y, 1, 2, p.height, dh);
        const int yb = Box ? At(y, 3, 4, p.height, dh) : ya;
        int cy = At(y, 1, 2, p.height, dh) >> 1;
        if (cy >= ch) cy = ch - 1;
        const uint8_t* r0 = p.y + size_t(ya) * size_t(p.yStride);
        const uint8_t* r1 = p.y + size_t(yb) * size_t(p.yStride);
        const uint8_t* u = cw > 0 && ch > 0 ? p.u + size_t(cy) * size_t(p.uStride) : nullptr;
        const uint8_t* v = cw > 0 && ch > 0 ? p.v + size_t(cy) * size_t(p.vStride) : nullptr;
        uint32_t* out = reinterpret_cast<uint32_t*>(dst + size_t(y) * size_t(dstStride));
        for (int x = 0; x < dw; ++x) {
            const size_t a = size_t(xa[size_t(x)]);
            const size_t b = size_t(xb[size_t(x)]);
            const int luma = Box ? (r0[a] + r0[b] + r1[a] + r1[b] + 2) >> 2 : r0[a];
            int32_t rc = 0, gc = 0, bc = 0;
            if (u != nullptr) {
                const size_t c = size_t(xc[size_t(x)]);
                rc = g_crv_tab[v[c]];
                gc = g_cgu_tab[u[c]] + g_cgv_tab[v[c]];
                bc = g_cbu_tab[u[c]];
            }
            out[x] = Pixel(luma, rc, gc, bc);
        }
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
