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

#include <cstdint>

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
