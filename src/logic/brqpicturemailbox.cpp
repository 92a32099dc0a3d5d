// Tickets of the picture hand-over.
#include "brqpicturemailbox.h"

namespace brq {

uint64_t PictureMailbox::Sent() {
    // Tickets never repeat, so a late collect of an old run cannot free a new run's picture.
    const uint64_t ticket = m_lastTicket.fetch_add(1, std::memory_order_relaxed) + 1;
    m_inFlight.store(ticket, std::memory_order_release);
    return ticket;
}

bool PictureMailbox::MaySendOrWait() {
    // Said before looking: a collect after the look sees it (both are sequentially consistent).
    m_waiting.store(true);
    if (m_inFlight.load() != 0) return false;
    m_waiting.store(false);
    return true;
}

bool PictureMailbox::Collected(uint64_t ticket) {
    if (ticket == 0) return false;
    uint64_t expected = ticket;
    if (!m_inFlight.compare_exchange_strong(expected, 0)) return false;
    return m_waiting.exchange(false);
}

}  // namespace brq
