// RGB32 pictures (32-bit words 0xffRRGGBB, libyuv's "ARGB") scaled to another size: a JPEG as the
// JPEG reader decoded it brought to the size a pane asked for, at any ratio. Where either side
// shrinks, by the area filter (rgb32areascaler.h: each output pixel the mean of the input under
// it, a side that grows blended bilinear). Where neither shrinks, bilinear both ways by the pane
// pictures' rule (centresample.h): the colours are split into planes, each blended across and down
// in one pass (PlaneColumnBlender, its kernels held as videokernels.h says), and the band of rows
// merged again with the alpha opaque. libyuv's own ARGB filter is not used: it weighs its two
// samples 127/128 in all and so darkens every filtered pixel and its alpha by about 1 %; its plane
// filter across has no vector kernel and costs three times the blender's time.
//
// Used from one thread at a time: each converting thread keeps its own scaler, whose buffers grow
// to the largest picture it scaled and are reused for every picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "planecolumnblender.h"
#include "rgb32areascaler.h"

class Rgb32Scaler {
public:
    // Fills dstWidth x dstHeight pixels, rows dstStride bytes apart, from srcWidth x srcHeight
    // pixels, rows srcStride bytes apart (each stride at least 4 bytes a pixel); alpha 0xff. False
    // (nothing written) for missing pixels, sides below 1 or above the pane scaler's kMaxSide, or
    // strides too small.
    bool Scale(const uint8_t* src, int srcStride, int srcWidth, int srcHeight, uint8_t* dst, int dstStride,
               int dstWidth, int dstHeight);

    // The bytes its buffers and tables hold.
    size_t Bytes() const;

private:
    Rgb32AreaScaler area_;         // where a side shrinks
    PlaneColumnBlender blender_;   // across: the same widths for each colour
    std::vector<uint8_t> planes_;  // the three colour planes of the picture
    std::vector<uint8_t> band_;    // a band of output rows of each colour
};
