// The once-per-play notice of refused pictures.
#include "brqrefusednotice.h"

namespace brq {

bool RefusedPictureNotice::Tell() {
    const uint64_t play = play_.load(std::memory_order_acquire);
    uint64_t told = told_.load(std::memory_order_acquire);
    // Only one caller moves told_ up to this play, so only one tells.
    while (told < play) {
        if (told_.compare_exchange_weak(told, play, std::memory_order_acq_rel)) return true;
    }
    return false;
}

}  // namespace brq
