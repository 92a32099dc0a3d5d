#include "brqpicturepacer.h"

namespace brq {

bool PicturePacer::Offer(int64_t nowMs) {
    if (!m_sentOnce || nowMs - m_lastSent >= m_interval) return true;
    m_pending = true;
    return false;
}

bool PicturePacer::Due(int64_t nowMs) const {
    return m_pending && (!m_sentOnce || nowMs - m_lastSent >= m_interval);
}

int64_t PicturePacer::WaitMs(int64_t nowMs) const {
    if (!m_pending || !m_sentOnce) return 0;
    const int64_t left = m_interval - (nowMs - m_lastSent);
    return left > 0 ? left : 0;
}

void PicturePacer::Sent(int64_t nowMs) {
    m_lastSent = nowMs;
    m_sentOnce = true;
    m_pending = false;
}

void PicturePacer::Reset() {
    m_sentOnce = false;
    m_pending = false;
    m_lastSent = 0;
}

}  // namespace brq
