// A few picture buffers the live video worker fills again instead of making a new 6 MB picture
// (and faulting in its pages) for every frame.
//
// Threads: one pool per worker, used by that worker alone. Pictures handed out are shared with
// other threads as usual (QImage); a pooled picture is filled again only when the pool's is the
// last reference to it, i.e. every receiver, snapshot and pane has let it go.
#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brq {

class PicturePool {
public:
    explicit PicturePool(std::size_t capacity = 4) : m_capacity(capacity) {}

    // A picture of width x height in format that no one else holds: a pooled one when one is
    // free, else a new one. Null for a size <= 0 or when memory is short. The picture leaves
    // the pool; Keep() puts it back once it is filled and sent.
    QImage Take(int width, int height, QImage::Format format);
    // The same without making one: null when no pooled picture is free (the caller makes it).
    QImage TakePooled(int width, int height, QImage::Format format);
    // Keeps a sent picture for a later Take(); the oldest kept one makes room when full.
    void Keep(const QImage& image);
    std::size_t Size() const { return m_images.size(); }
    // The bytes of the pictures it keeps.
    uint64_t Bytes() const;

private:
    std::size_t m_capacity;
    std::size_t m_next = 0;
    std::vector<QImage> m_images;
};

}  // namespace brq
