// The frame buffers of one video worker: each frame is read out of the ring into one of a few
// buffers that are filled again, instead of a new block for every frame. A buffer is as large as
// the largest frame read into it (grown, never shrunk), so after the first key frames no frame
// needs an allocation. A frame whose bytes must outlive its turn (a JPEG picture is decoded only
// when it is shown, and the newest is kept for a snapshot) holds a loan on its buffer; a lent
// buffer is not filled again until every loan on it has ended.
//
// Threads: the pool, Take() and Lend() belong to the worker thread. A loan may end on any thread
// (whichever lets the last kept picture go): the count of loans is an atomic whose decrement
// releases what the holder read and whose load in Take() acquires it, so the holder's reads
// happen before the worker writes into the buffer again.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace brq {

class FramePool {
public:
    struct Buffer {
        std::vector<char> bytes;  // its size is its capacity; the frame's length is kept by its user
        std::atomic<int> loans{0};
    };

    // Keeps a buffer from being filled again while it lives. Move only.
    class Loan {
    public:
        Loan() = default;
        ~Loan() { End(); }
        Loan(Loan&& other) noexcept : buffer_(std::move(other.buffer_)) {}
        Loan& operator=(Loan&& other) noexcept {
            if (this != &other) {
                End();
                buffer_ = std::move(other.buffer_);
            }
            return *this;
        }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;
        const char* Data() const { return buffer_ ? buffer_->bytes.data() : nullptr; }

    private:
        friend class FramePool;
        explicit Loan(std::shared_ptr<Buffer> buffer) : buffer_(std::move(buffer)) {
            buffer_->loans.fetch_add(1, std::memory_order_relaxed);
        }
        void End() {
            if (buffer_) buffer_->loans.fetch_sub(1, std::memory_order_release);
            buffer_.reset();
        }
        std::shared_ptr<Buffer> buffer_;
    };

    // At most capacity buffers are kept; each is made with initialBytes of room.
    explicit FramePool(std::size_t capacity = 3, std::size_t initialBytes = 0)
        : capacity_(capacity), initialBytes_(initialBytes) {}

    // A buffer that is not lent out: one of the pool's, made at the first calls; when every one
    // of them is lent, a buffer of its own that the pool does not keep. Null when memory is short.
    std::shared_ptr<Buffer> Take();
    // A loan on a buffer Take() gave out.
    static Loan Lend(const std::shared_ptr<Buffer>& buffer) { return Loan(buffer); }
    std::size_t Size() const { return buffers_.size(); }

private:
    std::size_t capacity_;
    std::size_t initialBytes_;
    std::vector<std::shared_ptr<Buffer>> buffers_;
};

}  // namespace brq
