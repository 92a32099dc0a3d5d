// Reuse of the live worker's picture buffers.
#include "brqpicturepool.h"

#include <atomic>
#include <utility>

namespace brq {

QImage PicturePool::Take(int width, int height, QImage::Format format) {
    QImage taken = TakePooled(width, height, format);
    if (!taken.isNull() || width <= 0 || height <= 0) return taken;
    QImage made(width, height, format);
    if (made.isNull() || made.width() != width || made.height() != height) return QImage();
    return made;
}

QImage PicturePool::TakePooled(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0) return QImage();
    for (std::size_t i = 0; i < m_images.size(); ++i) {
        QImage& image = m_images[i];
        if (image.width() != width || image.height() != height || image.format() != format || !image.isDetached())
            continue;
            // The other holders' last release happens before our writes into the pixels.
            // (The thread checker models no fences, and cannot see Qt's count anyway.)
#if !defined(__SANITIZE_THREAD__)
        std::atomic_thread_fence(std::memory_order_acquire);
#endif
        QImage taken = std::move(image);
        m_images.erase(m_images.begin() + static_cast<std::ptrdiff_t>(i));
        if (m_next > i) --m_next;
        return taken;
    }
    return QImage();
}

void PicturePool::Keep(const QImage& image) {
    if (image.isNull() || m_capacity == 0) return;
    if (m_images.size() < m_capacity) {
        m_images.push_back(image);
        return;
    }
    if (m_next >= m_images.size()) m_next = 0;
    m_images[m_next] = image;
    m_next = (m_next + 1) % m_images.size();
}

uint64_t PicturePool::Bytes() const {
    uint64_t bytes = 0;
    for (const QImage& image : m_images) bytes += static_cast<uint64_t>(image.sizeInBytes());
    return bytes;
}

}  // namespace brq
