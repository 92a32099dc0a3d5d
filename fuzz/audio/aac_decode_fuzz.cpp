// Feeds bytes to the AAC decoder the way a camera's sound frames arrive.
// Byte 0 picks the output capacity and seeds the split of the rest into
// calls; the rest is the stream.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "adts.h"
#include "jqaudio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t control = data[0];
    data++;
    size--;

    // The pure header scanner over every offset.
    for (size_t off = 0; off < size && off < 64; ++off) {
        unsigned len = 0;
        if (adts::ScanFrame(data + off, size - off, &len) == adts::Scan::Frame && (len > size - off || len < 8))
            __builtin_trap();
    }

    AudioManagerTool* tool = nullptr;
    if (JQAudio_Create(JQAUDIO_AAC, &tool) != 1) return 0;
    uint32_t seed = control * 2654435761u + 1;
    size_t off = 0;
    while (off < size) {
        seed = seed * 1103515245u + 12345u;
        size_t n = 1 + (seed >> 16) % 700;
        if (n > size - off) n = size - off;
        std::vector<char> in(data + off, data + off + n);
        unsigned capacity;
        switch (control & 3) {
        case 0: capacity = n * 20 > 4097 ? static_cast<unsigned>(n * 20) : 4097; break;
        case 1: capacity = 2047; break;
        case 2: capacity = 2048; break;
        default: capacity = 16384; break;
        }
        // Exactly the capacity, so a write past it is caught.
        std::vector<char> out(capacity);
        unsigned len = capacity;
        const int r = JQAudio_Decode(tool, in.data(), static_cast<int>(n), out.data(), &len);
        if (r >= 0 && len > capacity) __builtin_trap();
        if (r < 0 && len != 0) __builtin_trap();
        off += n;
    }
    JQAudio_Destroy(&tool);
    return 0;
}
