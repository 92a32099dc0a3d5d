// Decisions of snapshots and MP4 recordings, kept apart from the camera session so they can be
// checked without threads or files: why a file could not be written, which recorder kind a
// live frame needs, whether an H.264 access unit starts a picture anew, what a recorder result
// means and when a segment changes. Plain functions; ProbeMediaFolder and WriteNewFile alone
// touch the disk.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

namespace brq {

// Why a snapshot or a recording failed, as the pages tell the user (the value is what the
// camera session's getters and signals carry).
enum class MediaFailure : int {
    None = 0,
    FolderMissing = 1,      // no folder set, or the folder does not exist
    FolderNotWritable = 2,  // no permission, or a read-only file system
    DiskFull = 3,           // no space or quota left
    WriteFailed = 4,        // any other reason a file could not be made or written
    NoPicture = 5,          // a snapshot before the first live picture
};

// The failure an errno value stands for (WriteFailed for one that names none of the others).
MediaFailure MediaFailureFromErrno(int err);

// What keeps files out of the folder, as far as can be told without writing: it is missing,
// it cannot be written, or its file system has no room left. None when nothing is found.
MediaFailure ProbeMediaFolder(const QString& folder);

// Writes bytes into a file that must not exist yet; on a failure nothing is left at the path.
MediaFailure WriteNewFile(const QString& path, const QByteArray& bytes);

// Recorder kind for a live frame's codec: 1 (H.264) or 0 (MJPEG); -1 for any other codec.
int RecordKindOfCodec(uint32_t codec);

// True when an H.264 access unit in Annex B form holds an IDR slice (NAL type 5): the frames a
// file may start with and the only ones it marks as key frames.
bool H264AccessUnitHasIdr(const char* data, std::size_t len);

// What one JQMP4_AddVideoFrame result means for the recording.
enum class RecordWrite {
    Written,  // the frame is in the file
    Skipped,  // not written, the recording goes on (no SPS yet, header retried, packet refused)
    Failed,   // the file cannot be made or written: the recording ends
};
// result of the call; started: the file had accepted a frame before; h264: the file's kind.
RecordWrite ClassifyRecordWrite(int result, bool started, bool h264);

// The failure behind a Failed write of a started file (the recorder passes the muxer's
// negative errno-based code); WriteFailed when the code names no errno.
MediaFailure MediaFailureOfWriteResult(int result);

// A segment is due once it is longer than its length; an H.264 file then waits for a key
// frame, so that the next file starts decodable, but not longer than the grace period.
bool RecordRotationDue(int64_t elapsedMs, int64_t segmentMs, bool h264, bool keyFrame, int64_t keyFrameGraceMs = 10000);

}  // namespace brq
