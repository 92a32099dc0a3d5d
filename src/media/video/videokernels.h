// How far up the processor's vector instructions the picture kernels go: ours (the column
// samplers, the RGB32 and RGB24 converters) and libyuv's. By default as far as the processor
// runs; VANTREL_VIDEO_KERNELS, read once at the first use, holds them lower so that tests and
// benchmarks take on one machine the paths of other processors: "avx2" leaves out AVX-512 (and
// libyuv's GFNI), "scalar" every vector kernel of ours and libyuv's. Unset or empty, every kernel
// runs; any other value too, and a line on the error stream says so once.
// Safe from any thread.
#pragma once

#include <string>

enum class KernelLevel { Scalar, Avx2, Avx512 };

// What a value of VANTREL_VIDEO_KERNELS (null when unset) asks for.
struct KernelSetting {
    KernelLevel level = KernelLevel::Avx512;
    std::string warning;  // for a value not known: the line for the error stream; else empty
};
KernelSetting KernelSettingFromText(const char* text);

// The highest level allowed: the environment's, or Avx512 when it sets none.
KernelLevel KernelCeiling();

// Whether kernels of this level may run (the processor's own support is checked apart).
inline bool KernelsAllowed(KernelLevel level) {
    return static_cast<int>(level) <= static_cast<int>(KernelCeiling());
}

// libyuv's processor flags, held to the ceiling before its first use. Call it before any libyuv
// call; only the first call does anything.
void PrepareLibyuv();
