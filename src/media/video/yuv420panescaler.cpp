#include "yuv420panescaler.h"

#include <algorithm>
#include <cstddef>

#include <libyuv/convert_argb.h>
#include <libyuv/planar_functions.h>
#include <libyuv/scale.h>

#include "argbrows.h"
#include "centresample.h"
#include "videokernels.h"

namespace {

// Output rows scaled across in one call: a band of 1920-pixel rows stays in the second-level cache.
constexpr int kBand = 16;

bool Side(int n) {
    return n >= 1 && n <= Yuv420PaneScaler::kMaxSide;
}

bool Usable(const Yuv420Planes& p, const uint8_t* dst, int dstStride, int dw, int dh) {
    if (p.y == nullptr || p.u == nullptr || p.v == nullptr || dst == nullptr) return false;
    if (!Side(p.width) || !Side(p.height) || !Side(dw) || !Side(dh)) return false;
    const int cw = (p.width + 1) / 2;
    return p.yStride >= p.width && p.uStride >= cw && p.vStride >= cw && int64_t(dstStride) >= int64_t(dw) * 4;
}

const uint8_t* Row(const uint8_t* plane, int stride, int row) {
    return plane + size_t(row) * size_t(stride);
}

// Asks for a plane row before it is read. A band's rows are read from the planes, then converted;
// asked for while the band before is converted, the next band's rows come from memory meanwhile
// (a large picture's planes are not in the cache, and rows a picture's width apart are not all
// foreseen by the processor).
void Prefetch(const uint8_t* row, int width) {
    for (int x = 0; x < width; x += 64) __builtin_prefetch(row + x);
}

// The blend of two rows of a plane into `line` (a copy of one when the weight is 0).
void BlendRow(const uint8_t* plane, int stride, int width, const Blend& b, uint8_t* line) {
    libyuv::InterpolatePlane(Row(plane, stride, b.row), stride, Row(plane, stride, b.next), stride, line, width, width,
                             1, b.weight);
}

// A side after one halving. Columns and rows that would not fill a box of the chroma planes are
// left out (at most three), so that luma and chroma both halve exactly: libyuv's box filter is
// exact at 2:1 and 4:1 but loses up to a level elsewhere. Two halvings leave what one pass of
// 4:1 leaves.
int Halved(int side) {
    return side / 4 * 2;
}

}  // namespace

Yuv420PaneScaler::Plan Yuv420PaneScaler::PlanFor(int srcWidth, int srcHeight, int dstWidth, int dstHeight) {
    Plan plan;
    plan.width = srcWidth;
    plan.height = srcHeight;
    while (Halved(plan.width) >= dstWidth && Halved(plan.height) >= dstHeight) {
        plan.width = Halved(plan.width);
        plan.height = Halved(plan.height);
        ++plan.halvings;
    }
    if (plan.width == dstWidth && plan.height == dstHeight)
        plan.filter = Filter::Exact;
    else if (dstWidth > plan.width || dstHeight > plan.height)
        plan.filter = Filter::Bilinear;
    else if (int64_t(dstWidth) * 4 >= int64_t(plan.width) * 3 && int64_t(dstHeight) * 4 >= int64_t(plan.height) * 3)
        plan.filter = Filter::None;
    else
        plan.filter = Filter::Bilinear;
    return plan;
}

bool Yuv420PaneScaler::Convert(const Yuv420Planes& src, uint8_t* dst, int dstStride, int dstWidth, int dstHeight) {
    if (!Usable(src, dst, dstStride, dstWidth, dstHeight)) return false;
    PrepareLibyuv();
    const Plan plan = PlanFor(src.width, src.height, dstWidth, dstHeight);

    // Each halving averages 2 x 2 samples, two in a row 4 x 4 in one pass over the larger planes.
    Yuv420Planes p = src;
    for (int left = plan.halvings, pass = 0; left > 0; ++pass) {
        const int factor = left >= 2 ? 4 : 2;
        left -= factor / 2;
        const int w = p.width - p.width % (2 * factor), h = p.height - p.height % (2 * factor);
        const int hw = w / factor, hh = h / factor;
        const int cw = hw / 2, ch = hh / 2;
        std::vector<uint8_t>& buffer = halves_[pass & 1];
        const size_t luma = size_t(hw) * size_t(hh), chroma = size_t(cw) * size_t(ch);
        if (buffer.size() < luma + 2 * chroma) buffer.resize(luma + 2 * chroma);
        uint8_t* y = buffer.data();
        uint8_t* u = y + luma;
        uint8_t* v = u + chroma;
        libyuv::ScalePlane(p.y, p.yStride, w, h, y, hw, hw, hh, libyuv::kFilterBox);
        libyuv::ScalePlane(p.u, p.uStride, w / 2, h / 2, u, cw, cw, ch, libyuv::kFilterBox);
        libyuv::ScalePlane(p.v, p.vStride, w / 2, h / 2, v, cw, cw, ch, libyuv::kFilterBox);
        p = Yuv420Planes{y, u, v, hw, cw, cw, hw, hh};
    }

    if (plan.filter == Filter::Exact) {
        if (ArgbRows::Best() == ArgbRows::Kernel::Libyuv)
            return libyuv::I420ToARGB(p.y, p.yStride, p.u, p.uStride, p.v, p.vStride, dst, dstStride, dstWidth,
                                      dstHeight) == 0;
        for (int y = 0; y < dstHeight; ++y)
            ArgbRows::Row422(Row(p.y, p.yStride, y), Row(p.u, p.uStride, y / 2), Row(p.v, p.vStride, y / 2),
                             dst + size_t(y) * size_t(dstStride), dstWidth);
        return true;
    }

    const int cw = (p.width + 1) / 2;
    const bool across = p.width != dstWidth;
    if (plan.filter == Filter::None && across && samplePlanes_ && picked_.Prepare(p.width, dstWidth)) {
        // Each output row picked from the plane rows at its centre and converted at once, a
        // chroma sample where the conversion at the planes' width takes it: the same pixels as
        // the way below, written once. Row by row the planes are read in order, which the
        // processor foresees (asking for rows ahead measured no faster).
        for (int y = 0; y < dstHeight; ++y) {
            const int at = CentreSample(y, p.height, dstHeight);
            picked_.Row(Row(p.y, p.yStride, at), Row(p.u, p.uStride, at / 2), Row(p.v, p.vStride, at / 2),
                        dst + size_t(y) * size_t(dstStride));
        }
        return true;
    }
    if (plan.filter == Filter::None) {
        // Each output row is the plane row at its centre, with the chroma a conversion at the
        // planes' own size gives that row, converted at the planes' width into the band (or
        // straight into the output when no scaling across is needed), then the band across.
        const size_t rowBytes = size_t(p.width) * 4;
        // The column sampler reads past a row's end: the band's last row has room for that.
        const size_t slack = size_t(ArgbColumnSampler::kReadSlackPixels) * 4;
        if (across) {
            if (band_.size() < rowBytes * kBand + slack) band_.resize(rowBytes * kBand + slack);
            columns_.Prepare(p.width, dstWidth);
        }
        for (int y0 = 0; y0 < dstHeight; y0 += kBand) {
            const int rows = std::min(kBand, dstHeight - y0);
            for (int j = 0; j < rows; ++j) {
                const int y = y0 + j;
                const int row = CentreSample(y, p.height, dstHeight);
                uint8_t* out = across ? band_.data() + size_t(j) * rowBytes : dst + size_t(y) * size_t(dstStride);
                ArgbRows::Row422(Row(p.y, p.yStride, row), Row(p.u, p.uStride, row / 2), Row(p.v, p.vStride, row / 2),
                                 out, p.width);
            }
            // The band's rows map one to one.
            if (across)
                for (int j = 0; j < rows; ++j)
                    columns_.Sample(band_.data() + size_t(j) * rowBytes, dst + size_t(y0 + j) * size_t(dstStride));
        }
        return true;
    }

    // Bilinear: each output row the blend of the two plane rows around its centre (every output
    // row with chroma of its own), across and down in one pass on the planes when the width
    // changes (PlaneColumnBlender), down alone by libyuv when it does not, then converted as 4:2:2.
    const int ch = (p.height + 1) / 2;
    const int yStride = dstWidth, cStride = (dstWidth + 1) / 2;
    const size_t rowBytes = size_t(yStride) + 2 * size_t(cStride);
    if (band_.size() < rowBytes * kBand) band_.resize(rowBytes * kBand);
    uint8_t* by = band_.data();
    uint8_t* bu = by + size_t(yStride) * kBand;
    uint8_t* bv = bu + size_t(cStride) * kBand;
    if (across) {
        lumaBlender_.Prepare(p.width, dstWidth);
        chromaBlender_.Prepare(cw, cStride);
    }
    int lumaAsked = -1, chromaAsked = -1;  // the last plane rows asked for
    for (int y0 = 0; y0 < dstHeight; y0 += kBand) {
        const int rows = std::min(kBand, dstHeight - y0);
        if (!across) {
            for (int j = 0; j < rows; ++j) {
                BlendRow(p.y, p.yStride, p.width, BlendAt(y0 + j, p.height, dstHeight),
                         by + size_t(j) * size_t(yStride));
                const Blend chroma = BlendAt(y0 + j, ch, dstHeight);
                BlendRow(p.u, p.uStride, cw, chroma, bu + size_t(j) * size_t(cStride));
                BlendRow(p.v, p.vStride, cw, chroma, bv + size_t(j) * size_t(cStride));
            }
        } else {
            // The band's plane rows, then each blender down the band.
            const uint8_t *lumaRow[kBand], *lumaNext[kBand], *uRow[kBand], *uNext[kBand], *vRow[kBand], *vNext[kBand];
            int lumaDown[kBand], chromaDown[kBand];
            for (int j = 0; j < rows; ++j) {
                const Blend luma = BlendAt(y0 + j, p.height, dstHeight);
                const Blend chroma = BlendAt(y0 + j, ch, dstHeight);
                lumaRow[j] = Row(p.y, p.yStride, luma.row);
                lumaNext[j] = Row(p.y, p.yStride, luma.next);
                lumaDown[j] = luma.weight;
                uRow[j] = Row(p.u, p.uStride, chroma.row);
                uNext[j] = Row(p.u, p.uStride, chroma.next);
                vRow[j] = Row(p.v, p.vStride, chroma.row);
                vNext[j] = Row(p.v, p.vStride, chroma.next);
                chromaDown[j] = chroma.weight;
            }
            lumaBlender_.BlendRows(lumaRow, lumaNext, lumaDown, rows, by, size_t(yStride));
            chromaBlender_.BlendRows(uRow, uNext, chromaDown, rows, bu, size_t(cStride));
            chromaBlender_.BlendRows(vRow, vNext, chromaDown, rows, bv, size_t(cStride));
        }
        // Row by row, each with the plane rows the same row of the next band adds asked for.
        for (int j = 0; j < rows; ++j) {
            ArgbRows::Row422(by + size_t(j) * size_t(yStride), bu + size_t(j) * size_t(cStride),
                             bv + size_t(j) * size_t(cStride), dst + size_t(y0 + j) * size_t(dstStride), dstWidth);
            if (y0 + kBand + j >= dstHeight) continue;
            // Every plane row once, the first of a pair too: an output row's first row is not
            // always the one before's second.
            const Blend luma = BlendAt(y0 + kBand + j, p.height, dstHeight);
            for (int r = std::max(luma.row, lumaAsked + 1); r <= luma.next; ++r)
                Prefetch(Row(p.y, p.yStride, r), p.width);
            lumaAsked = std::max(lumaAsked, luma.next);
            const Blend chroma = BlendAt(y0 + kBand + j, ch, dstHeight);
            for (int r = std::max(chroma.row, chromaAsked + 1); r <= chroma.next; ++r) {
                Prefetch(Row(p.u, p.uStride, r), cw);
                Prefetch(Row(p.v, p.vStride, r), cw);
            }
            chromaAsked = std::max(chromaAsked, chroma.next);
        }
    }
    return true;
}

size_t Yuv420PaneScaler::Bytes() const {
    return halves_[0].capacity() + halves_[1].capacity() + band_.capacity() + columns_.Bytes() + picked_.Bytes() +
           lumaBlender_.Bytes() + chromaBlender_.Bytes();
}
