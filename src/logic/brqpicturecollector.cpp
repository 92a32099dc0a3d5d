// A decode loop's picture collects, queued by name to the receivers' thread.
#include "brqpicturecollector.h"

#include <utility>

namespace brq {

PictureCollector::PictureCollector(std::function<void(uint64_t ticket)> collect) : collect_(std::move(collect)) {}

bool PictureCollector::Queue(uint64_t ticket) {
    return QMetaObject::invokeMethod(this, "Collect", Qt::QueuedConnection, Q_ARG(quint64, ticket));
}

void PictureCollector::Collect(quint64 ticket) {
    if (collect_) collect_(ticket);
}

}  // namespace brq

// Its meta-object here, apart from the session's: the decode loop links without a device link.
#include "moc_brqpicturecollector.cpp"
