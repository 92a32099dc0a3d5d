// The camera clip of the live-page benchmarks: H.264 of a given size at 20 frames a second, a key
// frame every two seconds as cameras send, about 4 Mbit/s at 1080p; made by ffmpeg once
// (benchclip.h) and kept in a cache folder.
#pragma once

#include <string>

#include "benchclip.h"

namespace liveclip {

constexpr int kFps = benchclip::kFps;
constexpr int kClipFrames = benchclip::kFrames;  // ten seconds, looped
constexpr int kGop = benchclip::kGop;            // a key frame every two seconds

// Bit rate of a camera at this size, as ffmpeg takes it ("4000k").
std::string BitRate(int w, int h);

// The clip's path in dir, made there when missing; empty with error set when ffmpeg failed.
std::string MakeClip(const std::string& dir, int w, int h, std::string* error);

}  // namespace liveclip
