/*
 * Loads reference files as raw bytes, converts between bytes and 16-bit samples stored low byte
 * first, and rates a decoded signal against its reference.
 */
#include "audio_test_util.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace audiotest {

std::vector<uint8_t> ReadData(const std::string& name) {
    const std::string path = std::string(JQ_AUDIO_DATA) + "/" + name;
    std::ifstream f(path, std::ios::binary);
    // Throwing makes the test fail here instead of going on with empty data.
    if (!f) throw std::runtime_error("missing test data " + path);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::vector<int16_t> ToSamples(const std::vector<uint8_t>& bytes) {
    // An odd last byte is dropped.
    std::vector<int16_t> s(bytes.size() / 2);
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return s;
}

std::vector<uint8_t> ToBytes(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> b(samples.size() * 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        b[2 * i] = static_cast<uint8_t>(samples[i] & 0xFF);
        b[2 * i + 1] = static_cast<uint8_t>((static_cast<uint16_t>(samples[i]) >> 8) & 0xFF);
    }
    return b;
}

double SnrDb(const int16_t* reference, const int16_t* decoded, size_t n) {
    double signal = 0, noise = 0;
    for (size_t i = 0; i < n; ++i) {
        signal += double(reference[i]) * reference[i];
        const double d = double(reference[i]) - decoded[i];
        noise += d * d;
    }
    // Equal signals, or n = 0, would divide by zero; 200 dB stands for a perfect match and passes
    // the floors the tests set.
    if (noise == 0) return 200;
    return 10 * std::log10(signal / noise);
}

}  // namespace audiotest
