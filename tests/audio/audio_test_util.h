#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "jqaudio.h"

namespace audiotest {

std::vector<uint8_t> ReadData(const std::string& name);
std::vector<int16_t> ToSamples(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ToBytes(const std::vector<int16_t>& samples);
// Signal-to-noise ratio in dB of `decoded` against `reference` over n samples.
double SnrDb(const int16_t* reference, const int16_t* decoded, size_t n);

// A coder that is destroyed with the test.
struct Coder {
    explicit Coder(int kind) { JQAudio_Create(kind, &tool); }
    ~Coder() { JQAudio_Destroy(&tool); }
    Coder(const Coder&) = delete;
    Coder& operator=(const Coder&) = delete;
    AudioManagerTool* tool = nullptr;
};

inline char* C(std::vector<uint8_t>& v) {
    return reinterpret_cast<char*>(v.data());
}

}  // namespace audiotest
