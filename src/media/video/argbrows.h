// Rows of 4:4:4 or 4:2:2 planes converted to 32-bit words 0xffRRGGBB with libyuv's BT.601
// studio-range rule, byte for byte what libyuv's I444ToARGB and I422ToARGB give for one row.
//
// With AVX-512 VBMI each 64 pixels are three loads, four byte permutes that put every pixel's
// luma and chroma where the stores' interleave wants them, libyuv's arithmetic on 16-bit lanes
// and four stores: two to three times as fast as libyuv's own AVX2 rows on rows in cache, which
// take 16 pixels a step and work out the shared chroma of 4:2:2 once for each pixel. The kernel is used only where
// it gives libyuv's bytes: its factors are libyuv's, and a probe checks them against the libyuv
// the program runs with once, at the first use. Elsewhere, and below the level videokernels.h
// allows, the rows are libyuv's own. Safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ArgbRows {
public:
    enum class Kernel { Libyuv, Vbmi };

    // Whether this processor runs kernel, videokernels.h allows it and it gives libyuv's bytes.
    static bool Runs(Kernel kernel);
    // The fastest kernel that runs.
    static Kernel Best();

    // width (1 or more) pixels into dst (any address, 4 bytes a pixel), from width samples of
    // each plane.
    static void Row444(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, int width,
                       Kernel kernel = Best());
    // The same from (width + 1) / 2 chroma samples, each shared by two pixels.
    static void Row422(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst, int width,
                       Kernel kernel = Best());
};

// Rows of 4:2:0 planes picked across and converted at once, for a picture srcWidth wide shown
// dstWidth wide without a filter: output pixel x is the pixel ArgbRows::Row444 makes of the luma
// sample at column c = CentreSample(x, srcWidth, dstWidth) and the chroma samples at c / 2. With
// AVX-512 VBMI each 64 pixels are two loads of luma and one of each chroma plane where the block's
// columns lie and four byte permutes, by tables made once for each pair of widths, that pick the
// samples and put them where the conversion wants them: no picked row is stored and read back.
// The loads of a block are moved back so that they end inside the row. Used from one thread at a
// time.
class ArgbPickedRows {
public:
    // For the widths (1 or more); false where the VBMI rows do not run, a row is narrower than the
    // loads or the ratio spreads a block over more than they cover: then Row picks the samples
    // one by one into rows of their own and converts those (the same bytes, slower).
    bool Prepare(int srcWidth, int dstWidth);
    // dstWidth pixels into dst (any address) from one row of each plane: srcWidth luma samples,
    // (srcWidth + 1) / 2 of each chroma plane. Nothing before the first Prepare, or after one
    // given a width below 1. Without the VBMI rows it picks the samples into this object's rows.
    void Row(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst);
    // The bytes its tables and rows hold.
    size_t Bytes() const { return bases_.capacity() * sizeof(int32_t) + lanes_.capacity() + picked_.capacity(); }

private:
    int srcWidth_ = 0;
    int dstWidth_ = 0;
    bool ready_ = false;
    std::vector<int32_t> bases_;  // per block, the luma and the chroma column its loads start at
    std::vector<uint8_t> lanes_;  // per block, the four permutes' tables of 64 bytes
    // Without the VBMI rows: the picked luma, u and v samples, dstWidth each.
    std::vector<uint8_t> picked_;
};
