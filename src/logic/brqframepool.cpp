// Reuse of a video worker's frame buffers.
#include "brqframepool.h"

#include <new>

namespace brq {

// Adds no loan itself: until the caller counts one, the next Take may return the same buffer. Null
// when memory runs out.
std::shared_ptr<FramePool::Buffer> FramePool::Take() {
    for (const std::shared_ptr<Buffer>& buffer : buffers_)
        if (buffer->loans.load(std::memory_order_acquire) == 0) return buffer;
    try {
        auto made = std::make_shared<Buffer>();
        made->bytes.resize(initialBytes_);
        // Beyond capacity_ the buffer is not kept and goes with its last holder.
        if (buffers_.size() < capacity_) buffers_.push_back(made);
        return made;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace brq
