// The live-page benchmarks' camera clip.
#include "liveclip.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "benchrun.h"
#include "h264split.h"
#include "mediafixtures.h"

namespace liveclip {

namespace {

std::string ReadAll(const std::string& path) {
    const jqtest::Bytes b = jqtest::ReadFile(path);
    return std::string(b.begin(), b.end());
}

}  // namespace

// Bit rate of a camera at this size: about 4 Mbit/s at 1080p.
std::string BitRate(int w, int h) {
    const long kbits = std::max(500L, long(double(w) * h / (1920.0 * 1080.0) * 4000.0));
    return std::to_string(kbits) + "k";
}

// The camera clip: made once, then taken from the cache folder.
std::string MakeClip(const std::string& dir, int w, int h, std::string* error) {
    QDir().mkpath(QString::fromStdString(dir));
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const std::string clip = dir + "/live" + size + "p20_g40_" + BitRate(w, h) + ".h264";
    if (QFile::exists(QString::fromStdString(clip))) return clip;
    const std::string part = clip + ".part";
    const std::vector<std::string> args = {JQ_FFMPEG,
                                           "-hide_banner",
                                           "-loglevel",
                                           "error",
                                           "-nostdin",
                                           "-y",
                                           "-f",
                                           "lavfi",
                                           "-i",
                                           "testsrc2=size=" + size + ":rate=" + std::to_string(kFps),
                                           "-frames:v",
                                           std::to_string(kClipFrames),
                                           "-c:v",
                                           "libx264",
                                           "-preset",
                                           "veryfast",
                                           "-bf",
                                           "0",
                                           "-g",
                                           std::to_string(kGop),
                                           "-keyint_min",
                                           std::to_string(kGop),
                                           "-sc_threshold",
                                           "0",
                                           "-pix_fmt",
                                           "yuv420p",
                                           "-x264-params",
                                           "repeat-headers=1",
                                           "-bsf:v",
                                           "filter_units=remove_types=6",
                                           "-b:v",
                                           BitRate(w, h),
                                           "-f",
                                           "h264",
                                           part};
    const std::string errFile = dir + "/make.log";
    if (benchrun::RunChild(args, errFile).exitCode != 0 || std::rename(part.c_str(), clip.c_str()) != 0) {
        *error = "ffmpeg could not make the clip: " + ReadAll(errFile);
        return {};
    }
    return clip;
}

}  // namespace liveclip
