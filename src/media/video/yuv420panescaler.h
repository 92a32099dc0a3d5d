// The picture a pane shows, made from the decoder's I420 planes by libyuv: 32-bit words
// 0xffRRGGBB (QImage's RGB32, libyuv's "ARGB") at any size. The colours are the BT.601 studio-range
// rule of the RGB24 converter with libyuv's rounded factors (U to blue 2.000 against 2.017): within
// 2 per channel of it on colour bars and greys, within 3 anywhere in the studio range.
//
// The way down is chosen by the ratio. At the picture's own size it is one conversion. While the
// planes are at least twice the size asked for in both directions they are halved with a box
// filter. The last step takes no filter within a quarter of the size asked for and is bilinear
// below that and when enlarging. It goes a row or a band of rows at a time, in cache, so that
// nothing of the output's size is made twice. Without a filter each output row is one row of the
// planes: where the processor can, its samples are picked across on the planes and converted at
// the output's width in one pass (ArgbPickedRows, argbrows.h); otherwise it is converted at the
// planes' width and sampled across in RGB32 (argbcolumns.h). Both give the same pixels. Bilinear, each output sample of each
// plane is the blend of the two rows and two columns around its centre, across and down in one
// pass (planecolumnblender.h), and the rows are converted as 4:2:2. Every conversion gives
// libyuv's bytes, with AVX-512 VBMI by rows of our own (argbrows.h).
//
// Used from one thread at a time: each converting thread keeps its own scaler, whose buffers (the
// halved planes, the band, the picking tables) grow to the largest picture it made and are reused for every picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "argbcolumns.h"
#include "argbrows.h"
#include "planecolumnblender.h"
#include "yuv420torgb32.h"

class Yuv420PaneScaler {
public:
    // Sides beyond this are refused: libyuv steps through rows and columns in 16.16 fixed point.
    static constexpr int kMaxSide = 16384;

    // samplePlanes: whether rows are sampled across on the planes where the processor can (off,
    // always in RGB32).
    explicit Yuv420PaneScaler(bool samplePlanes = true) : samplePlanes_(samplePlanes) {}

    enum class Filter { Exact, None, Bilinear };
    struct Plan {
        int halvings = 0;  // box-filtered halvings first
        int width = 0;     // the planes' size after them
        int height = 0;
        Filter filter = Filter::Exact;  // the last step, from that size to the one asked for
    };
    // The way from a picture of srcWidth x srcHeight to dstWidth x dstHeight (all of them 1 or more).
    static Plan PlanFor(int srcWidth, int srcHeight, int dstWidth, int dstHeight);

    // Fills dstWidth x dstHeight pixels, rows dstStride bytes apart (dst and the stride need no
    // alignment: pixels are stored as 4 bytes), from planes whose chroma has
    // (width + 1) / 2 x (height + 1) / 2 samples, as the decoder gives them. False (nothing
    // written) for missing planes or output, sides below 1 or above kMaxSide, or strides too small
    // for the sides.
    bool Convert(const Yuv420Planes& src, uint8_t* dst, int dstStride, int dstWidth, int dstHeight);

    // The bytes its buffers and tables hold.
    size_t Bytes() const;

private:
    bool samplePlanes_;
    std::vector<uint8_t> halves_[2];  // the halved planes, in turn
    std::vector<uint8_t> band_;       // one band's rows: sampled, converted or blended
    ArgbColumnSampler columns_;       // a band's RGB32 rows across, without a filter
    ArgbPickedRows picked_;           // rows picked across on the planes and converted, without a filter
    PlaneColumnBlender lumaBlender_;  // a band's plane rows across, bilinear
    PlaneColumnBlender chromaBlender_;
};
