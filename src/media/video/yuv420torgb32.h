// I420 planes straight to 32-bit RGB (0xffRRGGBB words) at any size, with the integer BT.601
// rule of the RGB24 converter exactly, in one pass from the decoder's own planes: snapshots and
// pictures asked for at full size (a pane's pictures come from Yuv420PaneScaler).
#pragma once

#include <cstdint>

struct Yuv420Planes {
    const uint8_t* y;
    const uint8_t* u;
    const uint8_t* v;
    int yStride;
    int uStride;
    int vStride;
    int width;
    int height;
};

// Fills dstWidth x dstHeight pixels (rows dstStride bytes apart; dst and the stride need no
// alignment: pixels are stored as 4 bytes). Each output pixel takes the mean of four luma samples
// at the quarter points of its footprint in the source and the chroma sample at its centre; at
// the source's own size this is the RGB24 converter's result exactly.
// False (nothing written) for empty sizes, a stride below dstWidth * 4 or missing planes.
bool yuv420torgb32_scaled(const Yuv420Planes& src, uint8_t* dst, int dstStride, int dstWidth, int dstHeight);

// The same with one luma sample at the centre of each footprint (nearest neighbour).
bool yuv420torgb32_nearest(const Yuv420Planes& src, uint8_t* dst, int dstStride, int dstWidth, int dstHeight);
