#include "brqpicturepacer.h"

#include <algorithm>

namespace brq {

bool PicturePacer::Offer(int64_t nowMs) {
    if (MayGo(nowMs)) return true;
    m_pending = true;
    return false;
}

bool PicturePacer::Due(int64_t nowMs) const {
    return m_pending && MayGo(nowMs);
}

int64_t PicturePacer::WaitMs(int64_t nowMs) const {
    if (!m_pending || !m_sentOnce) return 0;
    const int64_t left = m_turn + m_step - m_slack - nowMs * kUnits;
    return left > 0 ? (left + kUnits - 1) / kUnits : 0;
}

void PicturePacer::Sent(int64_t nowMs) {
    const int64_t now = nowMs * kUnits;
    // Early pictures use up the slack; after a pause the turns start again from now.
    m_turn = m_sentOnce ? std::max(m_turn + m_step, now - m_slack) : now;
    m_sentOnce = true;
    m_pending = false;
}

void PicturePacer::Reset() {
    m_sentOnce = false;
    m_pending = false;
    m_turn = 0;
}

}  // namespace brq
