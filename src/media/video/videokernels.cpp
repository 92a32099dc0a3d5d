#include "videokernels.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include <libyuv/cpu_id.h>

namespace {

KernelLevel ReadCeiling() {
    const char* text = std::getenv("VANTREL_VIDEO_KERNELS");
    if (text == nullptr) return KernelLevel::Avx512;
    if (std::strcmp(text, "avx2") == 0) return KernelLevel::Avx2;
    if (std::strcmp(text, "scalar") == 0) return KernelLevel::Scalar;
    return KernelLevel::Avx512;
}

}  // namespace

KernelLevel KernelCeiling() {
    static const KernelLevel ceiling = ReadCeiling();
    return ceiling;
}

void PrepareLibyuv() {
    // libyuv reads the processor's features once into a flag word its row functions test: held
    // to the ceiling here once, before any thread converts, so no two threads fill it at once.
    static std::once_flag once;
    std::call_once(once, [] {
        switch (KernelCeiling()) {
        case KernelLevel::Avx512: libyuv::InitCpuFlags(); break;
        case KernelLevel::Avx2:
            libyuv::MaskCpuFlags(~(libyuv::kCpuHasGFNI | libyuv::kCpuHasAVX512BW | libyuv::kCpuHasAVX512VL |
                                   libyuv::kCpuHasAVX512VNNI | libyuv::kCpuHasAVX512VBMI | libyuv::kCpuHasAVX512VBMI2 |
                                   libyuv::kCpuHasAVX512VBITALG | libyuv::kCpuHasAVX512VPOPCNTDQ));
            break;
        // Only the flag that says the features were read: every row function in C.
        case KernelLevel::Scalar: libyuv::MaskCpuFlags(libyuv::kCpuInitialized); break;
        }
    });
}
