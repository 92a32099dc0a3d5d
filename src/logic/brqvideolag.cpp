// The video worker's catch-up steps.
#include "brqvideolag.h"

namespace brq {

namespace {

LagStep Entered(int64_t frames, int64_t bytes, int64_t ring) {
    // A ring more than half full is as far behind as the worker may get: the next key frame
    // starts afresh before the ring overflows and loses frames in the middle of a group.
    if (frames >= VideoLag::kEmptyAtKeyFrameFrames || (ring > 0 && bytes * 2 > ring)) return LagStep::EmptyAtKeyFrame;
    if (frames >= VideoLag::kSkipNonReferenceFrames) return LagStep::SkipNonReference;
    if (frames >= VideoLag::kSkipConversionFrames) return LagStep::SkipConversion;
    return LagStep::None;
}

// Frames queued at which a step is left again.
int64_t LeaveAt(LagStep step) {
    switch (step) {
    case LagStep::EmptyAtKeyFrame: return VideoLag::kEmptyAtKeyFrameFrames / 3;
    case LagStep::SkipNonReference: return VideoLag::kSkipNonReferenceFrames / 3;
    case LagStep::SkipConversion: return VideoLag::kSkipConversionFrames / 3;
    case LagStep::None: break;
    }
    return 0;
}

}  // namespace

LagStep VideoLag::Update(int64_t queuedFrames, int64_t queuedBytes, int64_t ringBytes) {
    const int64_t frames = queuedFrames < 0 ? 0 : queuedFrames;
    const LagStep target = Entered(frames, queuedBytes, ringBytes);
    if (static_cast<int>(target) >= static_cast<int>(step_) ||
        (frames <= LeaveAt(step_) && (ringBytes <= 0 || queuedBytes * 2 <= ringBytes)))
        step_ = target;
    return step_;
}

}  // namespace brq
