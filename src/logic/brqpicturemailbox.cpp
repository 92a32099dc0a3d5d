// Tickets of the picture hand-over.
#include "brqpicturemailbox.h"

namespace brq {

uint64_t PictureMailbox::Sent() {
    // Tickets never repeat, so a late collect of an old run cannot free a new run's picture.
    const uint64_t ticket = m_lastTicket.fetch_add(1, std::memory_order_relaxed) + 1;
    m_inFlight.store(ticket, std::memory_order_release);
    return ticket;
}

bool PictureMailbox::Collected(uint64_t ticket) {
    if (ticket == 0) return false;
    uint64_t expected = ticket;
    return m_inFlight.compare_exchange_strong(expected, 0, std::memory_order_acq_rel);
}

}  // namespace brq
