// Coding speed of each kind, as the talk worker and the sound callback call it:
// prints the time per call and how many times faster than real time it runs.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "jqaudio.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    // The argument is the length of the generated sound in seconds, not how long the bench runs.
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const struct {
        const char* name;
        int kind;
        // Bytes of 16-bit PCM handed to one encode call: 1024 bytes are 512 samples, which is 64
        // ms at 8000 Hz but 32 ms at 16000 Hz.
        int block;
        int rate;
    } kinds[] = {{"ADPCM", JQAUDIO_ADPCM, 1024, 8000},
                 {"G.726-16", JQAUDIO_G726, 960, 8000},
                 {"G.711A", JQAUDIO_G711A, 320, 8000},
                 {"AAC", JQAUDIO_AAC, 1024, 16000}};
    for (const auto& k : kinds) {
        const int samples = k.rate * seconds;
        std::vector<char> pcm(static_cast<size_t>(samples) * 2);
        for (size_t i = 0; i < static_cast<size_t>(samples); ++i) {
            // The two sines peak at 11000 together, so the sum stays inside the 16-bit range. The
            // second one advances 0.41 radians per sample whatever the rate, so its pitch is about
            // 522 Hz at 8000 Hz and twice that at 16000 Hz.
            const int v = static_cast<int>(9000 * std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / k.rate) +
                                           2000 * std::sin(0.41 * static_cast<double>(i)));
            pcm[2 * i] = static_cast<char>(v & 0xFF);
            pcm[2 * i + 1] = static_cast<char>((v >> 8) & 0xFF);
        }
        AudioManagerTool* enc = nullptr;
        AudioManagerTool* dec = nullptr;
        JQAudio_Create(k.kind, &enc);
        JQAudio_Create(k.kind, &dec);
        std::vector<std::vector<char>> frames;
        std::vector<char> out(8 * static_cast<size_t>(k.block) + 2048);
        const auto t0 = std::chrono::steady_clock::now();
        int calls = 0;
        // Only whole blocks are encoded. With 60 s at 8000 Hz there are 960000 bytes, so blocks of
        // 1024 give 937 calls and the last 512 bytes are left out.
        for (size_t off = 0; off + static_cast<size_t>(k.block) <= pcm.size();
             off += static_cast<size_t>(k.block), ++calls) {
            unsigned len = 0;
            // A call that yields no bytes still counts in calls but stores no frame, which is why
            // encode time is averaged over calls and decode time over frames.
            if (JQAudio_Encode(enc, pcm.data() + off, k.block, out.data(), &len) >= 0 && len > 0)
                frames.emplace_back(out.begin(), out.begin() + len);
        }
        const double encodeTime = Seconds(std::chrono::steady_clock::now() - t0);
        const auto t1 = std::chrono::steady_clock::now();
        for (auto& f : frames) {
            std::vector<char> pcmOut(std::max<size_t>(20 * f.size(), 8192));
            // Here len goes in holding the size of the output buffer, while the encode call above
            // starts it at 0.
            unsigned len = static_cast<unsigned>(pcmOut.size());
            JQAudio_Decode(dec, f.data(), static_cast<int>(f.size()), pcmOut.data(), &len);
        }
        const double decodeTime = Seconds(std::chrono::steady_clock::now() - t1);
        std::printf("%-9s encode %8.2f us/call (%7.0fx real time)  decode %8.2f us/frame (%7.0fx real time)\n", k.name,
                    1e6 * encodeTime / calls, seconds / encodeTime,
                    1e6 * decodeTime / static_cast<double>(frames.size()), seconds / decodeTime);
        JQAudio_Destroy(&enc);
        JQAudio_Destroy(&dec);
    }
    return 0;
}
