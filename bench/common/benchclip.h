// The camera clips of the client benchmarks, made by ffmpeg once and kept in a cache folder: ten
// seconds of ffmpeg's test picture at 20 frames a second, as H.264 the way cameras send it (no
// B-frames, a key frame every two seconds, the sequence headers before each, no SEI) at a bit rate
// that follows the picture's size, or as JPEG pictures one after another (an MJPEG camera).
//
// Used from one thread of a benchmark program.
#pragma once

#include <string>
#include <vector>

namespace benchclip {

constexpr int kFps = 20;
constexpr int kFrames = 200;  // ten seconds, looped
constexpr int kGop = 40;      // a key frame every two seconds

// A camera's bit rate at this size, kbit/s: 4000 at 1080p, in proportion to the pixels, 500 at least.
long KbitRate(int w, int h);

struct Recipe {
    int width = 1920;
    int height = 1080;
    bool noise = false;   // grain over the picture, so that x264 spends about its whole bit rate
    bool capped = false;  // the bit rate also the coder's ceiling (-maxrate, -bufsize)
    bool jpeg = false;    // JPEG pictures (quality 5 of 31) instead of H.264
};

// ffmpeg's command line for the clip, written to out.
std::vector<std::string> FfmpegArgs(const std::string& ffmpeg, const Recipe& recipe, const std::string& out);

// The clip at path, made there (through path.part, ffmpeg's errors into errFile) when missing;
// false with error set when ffmpeg failed.
bool Make(const std::string& ffmpeg, const Recipe& recipe, const std::string& path, const std::string& errFile,
          std::string* error);

// The clip in the cache folder dir (made when missing), under a name that tells its recipe; empty
// with error set when ffmpeg failed.
std::string Cached(const std::string& ffmpeg, const Recipe& recipe, const std::string& dir, std::string* error);

}  // namespace benchclip
