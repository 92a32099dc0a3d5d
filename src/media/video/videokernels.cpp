#include "videokernels.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <libyuv/cpu_id.h>

namespace {

KernelLevel ReadCeiling() {
    const KernelSetting setting = KernelSettingFromText(std::getenv("VANTREL_VIDEO_KERNELS"));
    if (!setting.warning.empty()) std::fputs(setting.warning.c_str(), stderr);
    return setting.level;
}

}  // namespace

KernelSetting KernelSettingFromText(const char* text) {
    KernelSetting setting;
    // Empty is taken as unset: `VANTREL_VIDEO_KERNELS= program` clears it.
    if (text == nullptr || text[0] == '\0') return setting;
    if (std::strcmp(text, "avx2") == 0) {
        setting.level = KernelLevel::Avx2;
    } else if (std::strcmp(text, "scalar") == 0) {
        setting.level = KernelLevel::Scalar;
    } else {
        // A typo ("AVX2") must not pass for a run held down.
        setting.warning = std::string("VANTREL_VIDEO_KERNELS=\"") + text +
                          "\" is not known, so every picture kernel runs; accepted: avx2, scalar, or unset (or "
                          "empty) for every kernel\n";
    }
    return setting;
}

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
