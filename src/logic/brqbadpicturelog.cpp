// The rule for logging a camera's bad pictures.
#include "brqbadpicturelog.h"

namespace brq {

std::optional<BadPictureLog::Line> BadPictureLog::Note(int64_t nowMs, const std::string& what) {
    ++unsaid_;
    what_ = what;
    // said_ is tested first because lastLineMs_ means nothing before the first line. With a 60000
    // ms interval and a line at 1000, a picture at 5000 waits and one at 61000 yields count 2.
    if (!said_ || nowMs - lastLineMs_ >= intervalMs_) return Say(nowMs);
    return std::nullopt;
}

std::optional<BadPictureLog::Line> BadPictureLog::Due(int64_t nowMs) {
    if (unsaid_ == 0 || nowMs - lastLineMs_ < intervalMs_) return std::nullopt;
    return Say(nowMs);
}

std::optional<BadPictureLog::Line> BadPictureLog::Flush(int64_t nowMs) {
    if (unsaid_ == 0) return std::nullopt;
    return Say(nowMs);
}

std::optional<BadPictureLog::Line> BadPictureLog::Say(int64_t nowMs) {
    Line line;
    line.count = unsaid_;
    // The span must be taken before lastLineMs_ is overwritten below.
    line.spanMs = said_ ? nowMs - lastLineMs_ : 0;
    line.what = what_;
    said_ = true;
    lastLineMs_ = nowMs;
    unsaid_ = 0;
    return line;
}

}  // namespace brq
