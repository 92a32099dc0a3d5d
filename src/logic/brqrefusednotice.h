// When the user is told that a camera sends live pictures larger than the client takes: once per
// play, at the first refused picture; never once per frame.
//
// Threads: NewPlay on the thread that starts the live video; Tell on the live video worker.
// Atomics only, no lock.
#pragma once

#include <atomic>
#include <cstdint>

namespace brq {

class RefusedPictureNotice {
public:
    // A play begins: its first refused picture is told again.
    void NewPlay() { play_.fetch_add(1, std::memory_order_acq_rel); }
    // A picture was refused: true for the first of the play (the caller tells the user), false
    // for every later one.
    bool Tell();

private:
    // Before the first play a refusal is told as well.
    std::atomic<uint64_t> play_{1};
    std::atomic<uint64_t> told_{0};
};

}  // namespace brq
