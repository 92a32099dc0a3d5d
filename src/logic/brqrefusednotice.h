// When the user is told that a camera sends live pictures it cannot show (larger than the client
// takes, unreadable, or too costly to read): once per period of them, at the first; never once per
// frame. A period ends with its play or with a picture shown.
//
// Threads: NewPlay on the thread that starts the live video; Tell and PictureShown on the live video
// worker.
// Atomics only, no lock.
#pragma once

#include <atomic>
#include <cstdint>

namespace brq {

class RefusedPictureNotice {
public:
    // A play begins: its first refused picture is told again.
    void NewPlay() { play_.fetch_add(1, std::memory_order_acq_rel); }
    // A picture was shown: the next refusal begins a new period and is told.
    void PictureShown() {
        if (told_.load(std::memory_order_acquire) == play_.load(std::memory_order_acquire)) NewPlay();
    }
    // A picture was refused: true for the first of the period (the caller tells the user), false
    // for every later one.
    bool Tell();

private:
    // Before the first play a refusal is told as well.
    std::atomic<uint64_t> play_{1};
    std::atomic<uint64_t> told_{0};
};

}  // namespace brq
