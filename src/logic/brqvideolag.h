// How far a video worker is behind the frames queued for it, and what it gives up to catch up:
// first the conversion of pictures, then the decoding of frames that no other frame refers to,
// and last the frames queued before the next key frame (the ring's writer empties the ring
// there). A plain step: the worker feeds it the queue after each frame it takes.
#pragma once

#include <cstdint>

namespace brq {

enum class LagStep : int {
    None = 0,
    SkipConversion = 1,    // no picture is made
    SkipNonReference = 2,  // and frames that nothing refers to are not decoded
    EmptyAtKeyFrame = 3,   // and the ring is emptied when the next key frame arrives
};

class VideoLag {
public:
    // Frames and bytes still queued after a frame was taken, and the ring's size in bytes. A
    // step is entered as soon as the queue reaches it and left only once the queue has shrunk
    // well below it, so that a burst of frames does not switch it on and off.
    LagStep Update(int64_t queuedFrames, int64_t queuedBytes, int64_t ringBytes);
    LagStep Step() const { return step_; }
    void Reset() { step_ = LagStep::None; }

    // Frames queued from which each step is entered (at 20 frames a second: 0.15, 0.5, 1.5 s).
    static constexpr int64_t kSkipConversionFrames = 3;
    static constexpr int64_t kSkipNonReferenceFrames = 10;
    static constexpr int64_t kEmptyAtKeyFrameFrames = 30;

private:
    LagStep step_ = LagStep::None;
};

}  // namespace brq
