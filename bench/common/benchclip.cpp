// The client benchmarks' camera clips.
#include "benchclip.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "benchrun.h"

namespace benchclip {

// Encodes test clips with ffmpeg and reuses them: a clip already in the cache folder costs no
// encoding. Cached builds the file name from the recipe and passes it to Make, which returns at
// once when that file is readable and otherwise runs ffmpeg into a side file and renames it. The
// bit rate computed here goes into both the H.264 command line and the H.264 file name, so a new
// rate formula leads to new files. Other encoder options and kFrames are not in the name: after
// changing them, the old clips stay in use until they are deleted.
long KbitRate(int w, int h) {
    // The double product keeps large sizes from overflowing int. 1280x720 gives 1777, the fraction
    // cut off; 640x360 gives 444 and is raised to 500.
    return std::max(500L, long(double(w) * h / (1920.0 * 1080.0) * 4000.0));
}

std::vector<std::string> FfmpegArgs(const std::string& ffmpeg, const Recipe& recipe, const std::string& out) {
    const std::string size = std::to_string(recipe.width) + "x" + std::to_string(recipe.height);
    std::vector<std::string> args = {
        ffmpeg, "-hide_banner", "-loglevel", "error", "-nostdin",
        "-y",   "-f",           "lavfi",     "-i",    "testsrc2=size=" + size + ":rate=" + std::to_string(kFps)};
    if (recipe.noise) args.insert(args.end(), {"-vf", "noise=alls=12:allf=t"});
    // The test source has no end of its own, so this count is what stops ffmpeg.
    args.insert(args.end(), {"-frames:v", std::to_string(kFrames)});
    if (recipe.jpeg) {
        args.insert(args.end(), {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p", "-q:v", "5", "-f", "mjpeg", out});
        return args;
    }
    const std::string rate = std::to_string(KbitRate(recipe.width, recipe.height)) + "k";
    // With scene cuts off, the 200 frames have key frames at 0, 40, 80, 120 and 160 only.
    args.insert(args.end(),
                {"-c:v", "libx264", "-preset", "veryfast", "-bf", "0", "-g", std::to_string(kGop), "-keyint_min",
                 std::to_string(kGop), "-sc_threshold", "0", "-pix_fmt", "yuv420p", "-b:v", rate});
    if (recipe.capped) args.insert(args.end(), {"-maxrate", rate, "-bufsize", rate});
    args.insert(args.end(),
                {"-x264-params", "repeat-headers=1", "-bsf:v", "filter_units=remove_types=6", "-f", "h264", out});
    return args;
}

bool Make(const std::string& ffmpeg, const Recipe& recipe, const std::string& path, const std::string& errFile,
          std::string* error) {
    if (access(path.c_str(), R_OK) == 0) return true;
    const std::string part = path + ".part";
    // The rename happens only after ffmpeg exits with 0, so an interrupted encode leaves a .part
    // file and never half a clip under the final name. The next try overwrites that .part file,
    // because the command line has -y.
    if (benchrun::RunChild(FfmpegArgs(ffmpeg, recipe, part), errFile).exitCode == 0 &&
        std::rename(part.c_str(), path.c_str()) == 0)
        return true;
    std::ifstream log(errFile);
    std::stringstream text;
    text << log.rdbuf();
    *error = "ffmpeg could not make " + path + ": " + text.str();
    return false;
}

std::string Cached(const std::string& ffmpeg, const Recipe& recipe, const std::string& dir, std::string* error) {
    // The result is ignored because the folder usually exists already; if it can't be made, ffmpeg
    // fails to write and Make reports it. Only the last folder of the path is created.
    mkdir(dir.c_str(), 0700);
    const std::string size = std::to_string(recipe.width) + "x" + std::to_string(recipe.height);
    const std::string path = recipe.jpeg
                                 ? dir + "/clip" + size + "p" + std::to_string(kFps) + ".mjpeg"
                                 : dir + "/clip" + size + "p" + std::to_string(kFps) + "_" +
                                       std::to_string(KbitRate(recipe.width, recipe.height)) + "k" +
                                       (recipe.noise ? "_noise" : "") + (recipe.capped ? "_capped" : "") + ".h264";
    if (!Make(ffmpeg, recipe, path, dir + "/make.log", error)) return {};
    return path;
}

}  // namespace benchclip
