#include "brqrecordrules.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>

#include "jqp2p_api.h"

namespace brq {

namespace {

// Start code at or after pos (the three bytes 00 00 01); the offset of its NAL header, or 0.
std::size_t NextNalHeader(const unsigned char* p, std::size_t len, std::size_t pos) {
    for (std::size_t i = pos; i + 3 < len; ++i) {
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1) return i + 3;
    }
    return 0;
}

// Errors of writing to an open file. EPERM, ENOENT and ESRCH are left out: their codes (-1 to
// -3) are the recorder's own results.
bool IsIoErrno(int err) {
    switch (err) {
    case EIO:
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EROFS:
    case EACCES:
    case EBADF:
    case ENXIO:
    case ENODEV:
    case ESTALE: return true;
    default: return false;
    }
}

}  // namespace

MediaFailure MediaFailureFromErrno(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR: return MediaFailure::FolderMissing;
    case EACCES:
    case EPERM:
    case EROFS: return MediaFailure::FolderNotWritable;
    case ENOSPC:
    case EDQUOT: return MediaFailure::DiskFull;
    default: return MediaFailure::WriteFailed;
    }
}

MediaFailure ProbeMediaFolder(const QString& folder) {
    if (folder.isEmpty()) return MediaFailure::FolderMissing;
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return MediaFailureFromErrno(errno);
    if (!S_ISDIR(st.st_mode)) return MediaFailure::FolderMissing;
    if (::access(path.constData(), W_OK | X_OK) != 0) return MediaFailureFromErrno(errno);
    struct statvfs fs {};
    if (::statvfs(path.constData(), &fs) == 0) {
        if ((fs.f_flag & ST_RDONLY) != 0) return MediaFailure::FolderNotWritable;
        // The blocks kept for the administrator count only for the administrator.
        const bool noRoom = fs.f_bfree == 0 || (fs.f_bavail == 0 && ::geteuid() != 0);
        if (noRoom) return MediaFailure::DiskFull;
    }
    return MediaFailure::None;
}

MediaFailure WriteNewFile(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return MediaFailureFromErrno(errno);
    const char* at = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    int err = 0;
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
            break;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0) return MediaFailure::None;
    // A cut picture is no picture.
    ::unlink(name.constData());
    return MediaFailureFromErrno(err);
}

int RecordKindOfCodec(uint32_t codec) {
    switch (codec) {
    case JQP2P_CODEC_H264: return 1;
    case JQP2P_CODEC_MJPEG: return 0;
    default: return -1;
    }
}

bool H264AccessUnitHasIdr(const char* data, std::size_t len) {
    if (data == nullptr) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    for (std::size_t header = NextNalHeader(p, len, 0); header != 0 && header < len;
         header = NextNalHeader(p, len, header)) {
        if ((p[header] & 0x1F) == 5) return true;
    }
    return false;
}

RecordWrite ClassifyRecordWrite(int result, bool started, bool h264) {
    if (result >= 0) return RecordWrite::Written;
    if (!started) {
        if (h264) {
            // -1 no SPS/PPS in front yet, -3 header refused (tried again with the next one).
            if (result == -1 || result == -3) return RecordWrite::Skipped;
            if (result == -2) return RecordWrite::Failed;  // the file cannot be opened
        } else {
            if (result == -1) return RecordWrite::Failed;  // the file cannot be opened
            if (result == -2) return RecordWrite::Skipped;
        }
    }
    // A written file: the muxer's code is an errno; an I/O error ends the recording, a packet
    // the muxer refuses is only lost.
    return IsIoErrno(-result) ? RecordWrite::Failed : RecordWrite::Skipped;
}

MediaFailure MediaFailureOfWriteResult(int result) {
    if (result >= 0 || result < -4095) return MediaFailure::WriteFailed;
    return MediaFailureFromErrno(-result);
}

bool RecordRotationDue(int64_t elapsedMs, int64_t segmentMs, bool h264, bool keyFrame, int64_t keyFrameGraceMs) {
    if (elapsedMs <= segmentMs) return false;
    return !h264 || keyFrame || elapsedMs > segmentMs + keyFrameGraceMs;
}

}  // namespace brq
