// One coder object decodes on one thread while another thread encodes with it:
// the two directions keep separate state.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "jqaudio.h"

namespace {

std::vector<char> Tone(int samples, int rate) {
    std::vector<char> pcm(static_cast<size_t>(samples) * 2);
    for (size_t i = 0; i < static_cast<size_t>(samples); ++i) {
        // The two sines together peak below 11000, so the value fits into 16 bits without
        // clipping.
        const int v = static_cast<int>(8000 * std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / rate) +
                                       3000 * std::sin(0.37 * static_cast<double>(i)));
        pcm[2 * i] = static_cast<char>(v & 0xFF);
        pcm[2 * i + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    return pcm;
}

// Encodes in `block`-byte calls; returns the coded frames one per call.
std::vector<std::vector<char>> EncodeBlocks(AudioManagerTool* tool, const std::vector<char>& pcm, int block) {
    std::vector<std::vector<char>> frames;
    const size_t step = static_cast<size_t>(block);
    // A last piece shorter than a block is left out: 32000 bytes in blocks of 1024 make 31 calls.
    for (size_t off = 0; off + step <= pcm.size(); off += step) {
        std::vector<char> out(8 * step + 2048);
        unsigned len = 0;
        std::vector<char> in(pcm.data() + off, pcm.data() + off + step);
        // A call may succeed without giving any output yet; such calls add no frame.
        if (JQAudio_Encode(tool, in.data(), block, out.data(), &len) >= 0 && len > 0) {
            out.resize(len);
            frames.push_back(out);
        }
    }
    return frames;
}

// The frames are taken by value because decoding wants non-const pointers, and so each caller
// works on buffers of its own.
std::vector<char> DecodeAll(AudioManagerTool* tool, std::vector<std::vector<char>> frames) {
    std::vector<char> pcm;
    for (auto& f : frames) {
        std::vector<char> out(std::max<size_t>(20 * f.size(), 8192));
        unsigned len = static_cast<unsigned>(out.size());
        // Success is any positive result, since G.726 returns the bytes consumed and other kinds
        // return 1.
        if (JQAudio_Decode(tool, f.data(), static_cast<int>(f.size()), out.data(), &len) > 0)
            pcm.insert(pcm.end(), out.begin(), out.begin() + len);
    }
    return pcm;
}

}  // namespace

TEST(AudioThreads, DecodeAndEncodeAtOnceOnOneObject) {
    const struct {
        int kind;
        int block;
        int rate;
    } kinds[] = {
        {JQAUDIO_ADPCM, 1024, 8000}, {JQAUDIO_G726, 960, 8000}, {JQAUDIO_G711A, 320, 8000}, {JQAUDIO_AAC, 1024, 16000}};
    for (const auto& k : kinds) {
        const auto pcm = Tone(k.rate * 2, k.rate);
        AudioManagerTool* source = nullptr;
        AudioManagerTool* alone = nullptr;
        AudioManagerTool* shared = nullptr;
        ASSERT_EQ(JQAudio_Create(k.kind, &source), 1);
        ASSERT_EQ(JQAudio_Create(k.kind, &alone), 1);
        ASSERT_EQ(JQAudio_Create(k.kind, &shared), 1);
        const auto frames = EncodeBlocks(source, pcm, k.block);
        ASSERT_FALSE(frames.empty());
        const auto expectedDecode = DecodeAll(alone, frames);
        // A fresh encoder is needed: G.726 carries its state from call to call, so the already
        // used source would code the same PCM differently from the shared object, which starts
        // new.
        AudioManagerTool* aloneEnc = nullptr;
        ASSERT_EQ(JQAudio_Create(k.kind, &aloneEnc), 1);
        const auto expectedEncode = EncodeBlocks(aloneEnc, pcm, k.block);

        std::vector<char> decoded;
        std::vector<std::vector<char>> encoded;
        // Each thread writes only its own result vector and reads constant input, so the coder is
        // all they share. The results are read after both joins, which needs no lock.
        std::thread decoder([&] { decoded = DecodeAll(shared, frames); });
        std::thread encoder([&] { encoded = EncodeBlocks(shared, pcm, k.block); });
        decoder.join();
        encoder.join();
        EXPECT_EQ(decoded, expectedDecode) << k.kind;
        EXPECT_EQ(encoded, expectedEncode) << k.kind;
        // The loop hands over the address of its own copy, so the four variables keep their old
        // values and must not be used after this.
        for (auto* t : {source, alone, shared, aloneEnc}) JQAudio_Destroy(&t);
    }
}
