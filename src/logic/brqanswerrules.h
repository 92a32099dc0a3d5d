#pragma once

// Decisions of the camera session's answer and media paths, kept free of Qt signals and
// threads: which answers are long enough, how a Wi-Fi scan or an SD-card file batch is
// cut, how a connection status is answered, the camera series from its version answer,
// the live ring size, the recorder's frame size and the names of snapshot and recording
// files. The picture pacer has its own header, included here for the users of this one.

#include <QString>

#include <cstddef>
#include <cstdint>

#include "brqpicturepacer.h"

namespace brq {

// Smallest length an answer of this number must have to reach its handler; 0 for numbers
// that have no handler (they are dropped whatever their length).
unsigned AnswerMinimumLength(unsigned msgType);
// True when the dispatcher hands this answer to a handler.
bool AnswerHasHandler(unsigned msgType);

// Networks of a scan answer that are announced: the count clamped to 0..50.
int WifiCountToAnnounce(int32_t count);

// One SD-card file list batch: the entries announced and whether the batch ends the day.
struct RecFileBatch {
    int entries = 0;           // min(last - first + 1, entries the answer really holds), >= 0
    bool allReceived = false;  // last + 1 == total
};
RecFileBatch RecFileBatchOf(int32_t total, int32_t first, int32_t last, unsigned answerLength);

// What the session does on a connection status of the device link.
enum class StatusReaction { None, Reconnect, ReRequest };
StatusReaction ReactionToStatus(int status);

// Camera series from the 4-byte series field of the version answer; current when the
// code is empty or unknown.
int SeriesFromCode(const char* code, std::size_t fieldSize, int current);
bool IsXSeries(int series);
bool IsMSeries(int series);

// Live video ring size in bytes for a camera series.
int LiveVideoRingSize(int series);

// Frame size given to the recorder for a resolution index.
struct FrameSize {
    int width;
    int height;
};
FrameSize RecordFrameSize(int resolutionIndex);

// A file under dir named base + suffix (suffix with its dot) that does not exist yet:
// base itself when free, else base + "_1", "_2" ... (the day part before the first "_"
// and the ".png" / ".mp4" suffix stay as the record lists expect). Empty when none of the
// first thousand names is free.
QString FreeMediaFileName(const QString& dir, const QString& base, const QString& suffix);

}  // namespace brq
