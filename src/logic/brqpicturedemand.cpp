// Picture sizes asked for by the receivers of a video worker.
#include "brqpicturedemand.h"

#include "brqpanerules.h"

namespace brq {

void PictureDemand::Ask(const void* receiver, const QSize& box) {
    std::lock_guard<std::mutex> hold(m_lock);
    // One entry per receiver: asking again overwrites its box. The pointer serves only as a key
    // and is never dereferenced.
    m_boxes[receiver] = box;
}

void PictureDemand::Stop(const void* receiver) {
    std::lock_guard<std::mutex> hold(m_lock);
    m_boxes.erase(receiver);
}

bool PictureDemand::Any() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return !m_boxes.empty();
}

QSize PictureDemand::SizeFor(int w, int h, bool* fullSize) const {
    if (fullSize != nullptr) *fullSize = false;
    if (w <= 0 || h <= 0) return QSize();
    std::lock_guard<std::mutex> hold(m_lock);
    QSize best;
    for (const auto& entry : m_boxes) {
        const QSize& box = entry.second;
        // QSize() is invalid, while a 0 x 0 box is valid and is skipped below as empty.
        if (!box.isValid()) {
            if (fullSize != nullptr) *fullSize = true;
            return QSize(w, h);
        }
        const QSize fitted = brqpane::FitPicture(w, h, box.width(), box.height()).size();
        if (fitted.isEmpty()) continue;
        // Areas are compared in 64 bits: for a 1920 x 1080 picture, a fit of 960 x 540 (518400)
        // replaces one of 640 x 360 (230400).
        if (best.isEmpty() || qint64(fitted.width()) * fitted.height() > qint64(best.width()) * best.height())
            best = fitted;
    }
    return best;
}

}  // namespace brq
