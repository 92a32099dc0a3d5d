// The live-page benchmarks' camera clip.
#include "liveclip.h"

#include <QDir>

#include "benchclip.h"
#include "mediafixtures.h"

namespace liveclip {

std::string BitRate(int w, int h) {
    return std::to_string(benchclip::KbitRate(w, h)) + "k";
}

// The camera clip: made once, then taken from the cache folder.
std::string MakeClip(const std::string& dir, int w, int h, std::string* error) {
    QDir().mkpath(QString::fromStdString(dir));
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const std::string clip = dir + "/live" + size + "p20_g40_" + BitRate(w, h) + ".h264";
    benchclip::Recipe recipe;
    recipe.width = w;
    recipe.height = h;
    if (!benchclip::Make(JQ_FFMPEG, recipe, clip, dir + "/make.log", error)) return {};
    return clip;
}

}  // namespace liveclip
