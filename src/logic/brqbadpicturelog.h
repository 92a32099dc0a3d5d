// When a camera's bad pictures are said in the log: JPEG frames the video worker decoded and did not
// show because they are no picture, their data is cut short or damaged, or they have more scans than
// a picture may. A frame never decoded (a newer one replaced it before its turn, or no picture was
// due from it) is not counted, whatever it holds. A camera that sends bad ones often would otherwise
// fill the log with a line a frame. The first is said at once; after that at most one line an
// interval, which counts the bad pictures since the line before and says what was wrong with the
// last of them; what is left unsaid is said when the worker ends.
//
// A plain step: the video worker tells it of each bad picture and asks it once a pass, with the
// time (milliseconds of a steady clock); it hands back the figures of the line to write. Used from
// one thread at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brq {

class BadPictureLog {
public:
    struct Line {
        uint64_t count = 0;  // bad pictures it tells of
        int64_t spanMs = 0;  // since the line before; 0 for the first line
        std::string what;    // what was wrong with the last of them
    };

    static constexpr int64_t kIntervalMs = 60000;

    explicit BadPictureLog(int64_t intervalMs = kIntervalMs) : intervalMs_(intervalMs) {}

    // A bad picture at nowMs: the line to write now, if one is due.
    std::optional<Line> Note(int64_t nowMs, const std::string& what);
    // No new bad picture: the line for those not said yet, once the interval since the line
    // before has passed.
    std::optional<Line> Due(int64_t nowMs);
    // The line for those not said yet, at once.
    std::optional<Line> Flush(int64_t nowMs);

private:
    std::optional<Line> Say(int64_t nowMs);

    const int64_t intervalMs_;
    bool said_ = false;       // a line was written
    int64_t lastLineMs_ = 0;  // when
    uint64_t unsaid_ = 0;     // bad pictures since
    std::string what_;        // what was wrong with the newest of them
};

}  // namespace brq
