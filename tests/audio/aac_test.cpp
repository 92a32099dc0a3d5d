// AAC through the library against the ffmpeg tool.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "adts.h"
#include "audio_test_util.h"
#include "jqaudio.h"

using namespace audiotest;

namespace {

// Encodes PCM in 1024-byte talk blocks; returns the ADTS stream.
std::vector<uint8_t> EncodeAll(AudioManagerTool* tool, std::vector<uint8_t> pcm, int* packets) {
    std::vector<uint8_t> stream;
    *packets = 0;
    // Only whole blocks are fed, so a shorter tail is left out: 2500 bytes give calls at offsets 0
    // and 1024, and the last 452 bytes are not encoded.
    for (size_t off = 0; off + 1024 <= pcm.size(); off += 1024) {
        std::vector<uint8_t> out(2048);
        unsigned len = 999;
        const int r = JQAudio_Encode(tool, C(pcm) + off, 1024, C(out), &len);
        EXPECT_GE(r, 0);
        // A return of 1 with length 0 means the block was taken but no packet is ready yet. Only
        // calls with output count, so the count can be compared with the packets another reader
        // finds in the stream.
        if (r == 1 && len > 0) {
            stream.insert(stream.end(), out.begin(), out.begin() + len);
            ++*packets;
        }
    }
    return stream;
}

std::string RunCommand(const std::string& cmd) {
    std::string result;
    FILE* p = popen(cmd.c_str(), "r");
    // A failed start yields an empty string, which the callers' searches and packet count then
    // reject.
    if (!p) return result;
    char buf[256];
    while (fgets(buf, sizeof buf, p)) result += buf;
    pclose(p);
    return result;
}

}  // namespace

// An AAC frame covers 1024 samples, which is 2048 bytes of 16-bit mono, so two blocks are needed
// before there is anything to encode.
TEST(AacEncode, GathersTwoBlocksThenEncodesOneCallLater) {
    auto pcm = ReadData("tone16k.pcm");
    Coder c(JQAUDIO_AAC);
    std::vector<uint8_t> out(2048);
    // Starts non-zero so that the zero checked below must have been written by the call.
    unsigned len = 77;
    ASSERT_EQ(JQAudio_Encode(c.tool, C(pcm), 1024, C(out), &len), 1);
    EXPECT_EQ(len, 0u);
    ASSERT_EQ(JQAudio_Encode(c.tool, C(pcm) + 1024, 1024, C(out), &len), 1);
    EXPECT_EQ(len, 0u);
    // The third call encodes the first 1024 samples; the encoder keeps its first frame back.
    const int third = JQAudio_Encode(c.tool, C(pcm) + 2048, 1024, C(out), &len);
    EXPECT_TRUE(third == 0 || third == 1);
    int packets = 0;
    for (size_t off = 3072; off + 1024 <= pcm.size(); off += 1024) {
        const int r = JQAudio_Encode(c.tool, C(pcm) + off, 1024, C(out), &len);
        ASSERT_GE(r, 0);
        if (len == 0) continue;
        ++packets;
        ASSERT_EQ(r, 1);
        // Seven bytes is the ADTS header without a CRC, so a packet must also carry payload.
        ASSERT_GT(len, 7u);
        EXPECT_EQ(out[0], 0xFF);
        EXPECT_EQ(out[1], 0xF9);
        // Object type AAC LC, and sampling index 8, which is 16000 Hz.
        EXPECT_EQ(out[2], 0x60);
        EXPECT_EQ(out[6], 0xFC);
        EXPECT_EQ(out[3] & 0xFC, 0x40);
        // The 13-bit frame length, header included, spans three bytes: 2 bits, 8 bits, then 3
        // bits. A length of 300 is stored as 0, 37 and 4, and 37 * 8 + 4 = 300.
        const unsigned field = ((out[3] & 3u) << 11) | (unsigned(out[4]) << 3) | (out[5] >> 5);
        EXPECT_EQ(field, len);
        EXPECT_EQ(out[5] & 0x1F, 0x1F);
    }
    // One packet every second 1024-byte call.
    EXPECT_GE(packets, static_cast<int>(pcm.size() / 2048) - 3);
}

TEST(AacEncode, RefusedCalls) {
    Coder c(JQAUDIO_AAC);
    std::vector<uint8_t> in(2049), out(2048);
    unsigned len = 5;
    EXPECT_EQ(JQAudio_Encode(c.tool, C(in), 2049, C(out), &len), -1);
    EXPECT_EQ(len, 0u);
    EXPECT_EQ(JQAudio_Encode(c.tool, C(in), 2048, C(out), nullptr), -1);
    // The same coder still accepts a full 2048-byte call after two refusals.
    EXPECT_EQ(JQAudio_Encode(c.tool, C(in), 2048, C(out), &len), 1);
}

TEST(AacEncode, TheToolReadsOurStreamAsAac16kMono) {
    auto pcm = ReadData("tone16k.pcm");
    Coder c(JQAUDIO_AAC);
    int packets = 0;
    auto stream = EncodeAll(c.tool, pcm, &packets);
    ASSERT_GT(packets, 20);
    // A writable array, because mkstemp replaces the X characters in place.
    char path[] = "/tmp/jq_aac_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, stream.data(), stream.size()), static_cast<ssize_t>(stream.size()));
    close(fd);
    const std::string info = RunCommand(std::string(JQ_FFPROBE) +
                                        " -v error -f aac -show_entries stream=codec_name,sample_rate,channels"
                                        " -of default=noprint_wrappers=1 " +
                                        path);
    const std::string frames = RunCommand(std::string(JQ_FFPROBE) +
                                          " -v error -f aac -count_packets"
                                          " -show_entries stream=nb_read_packets -of csv=p=0 " +
                                          path);
    unlink(path);
    EXPECT_NE(info.find("codec_name=aac"), std::string::npos) << info;
    EXPECT_NE(info.find("sample_rate=16000"), std::string::npos) << info;
    EXPECT_NE(info.find("channels=1"), std::string::npos) << info;
    // ffprobe splits the stream by its ADTS headers, so equal counts show that the length fields
    // lead from one packet to the next.
    EXPECT_EQ(std::atoi(frames.c_str()), packets) << frames;

    // Our own decoder reads it back, 2048 bytes a frame.
    Coder d(JQAUDIO_AAC);
    std::vector<uint8_t> out(8192);
    size_t total = 0;
    // Slices of 200 bytes ignore packet boundaries, so the decoder has to keep partial frames
    // between calls.
    for (size_t off = 0; off < stream.size(); off += 200) {
        const int n = static_cast<int>(std::min<size_t>(200, stream.size() - off));
        // Capacity going in, bytes written coming out, so it must be set again before each call.
        unsigned len = static_cast<unsigned>(out.size());
        ASSERT_GE(JQAudio_Decode(d.tool, C(stream) + off, n, C(out), &len), 0);
        total += len;
    }
    EXPECT_EQ(total, static_cast<size_t>(packets) * 2048);
}

// The tool's ADTS (MPEG-4, FF F1) in random splits decodes to within one
// step of the tool's own decoding.
TEST(AacDecode, MatchesTheToolWithinOneInAnySplit) {
    auto stream = ReadData("tone16k.aac");
    const auto expected = ToSamples(ReadData("tone16k_aac_ffmpeg.pcm"));
    ASSERT_EQ(stream[1], 0xF1);
    // A fixed seed makes the random splits the same on each run.
    std::mt19937 rng(7);
    for (int run = 0; run < 3; ++run) {
        Coder c(JQAUDIO_AAC);
        std::vector<uint8_t> pcm;
        size_t off = 0;
        long consumed = 0;
        while (off < stream.size()) {
            const size_t n = std::min<size_t>(run == 0 ? 400 : 1 + rng() % 500, stream.size() - off);
            // Even a one-byte slice can complete a waiting frame, so the capacity needs a floor: 1
            // byte gets 4097, 400 bytes get 8000.
            std::vector<uint8_t> out(std::max<size_t>(20 * n, 4097));
            unsigned len = static_cast<unsigned>(out.size());
            const int r = JQAudio_Decode(c.tool, C(stream) + off, static_cast<int>(n), C(out), &len);
            ASSERT_GE(r, 0) << "at " << off;
            consumed += r;
            pcm.insert(pcm.end(), out.begin(), out.begin() + len);
            off += n;
        }
        // Bytes that only wait return 0 at first and are counted once their frame is used, so the
        // sum must reach the whole stream.
        EXPECT_EQ(consumed, static_cast<long>(stream.size()));
        const auto got = ToSamples(pcm);
        // Must stop the test on a mismatch, because the loop below indexes both vectors by the
        // same position.
        ASSERT_EQ(got.size(), expected.size());
        int worst = 0;
        for (size_t i = 0; i < got.size(); ++i) worst = std::max(worst, std::abs(got[i] - expected[i]));
        EXPECT_LE(worst, 1);
    }
}

TEST(AacDecode, PendingOverflowDropsEverything) {
    auto stream = ReadData("tone16k.aac");
    Coder c(JQAUDIO_AAC);
    std::vector<uint8_t> out(8192);
    // Half a frame waits; the next call would overflow the 1056-byte buffer.
    unsigned len = 8192;
    ASSERT_EQ(JQAudio_Decode(c.tool, C(stream), 3, C(out), &len), 0);
    EXPECT_EQ(len, 0u);
    std::vector<uint8_t> big(1054, 0);
    len = 8192;
    // 3 waiting bytes plus 1054 new ones make 1057, one more than fits.
    EXPECT_EQ(JQAudio_Decode(c.tool, C(big), 1054, C(out), &len), -2);
    EXPECT_EQ(len, 0u);
    // The next call starts from an empty buffer: the stream from its start decodes.
    len = 8192;
    const int r = JQAudio_Decode(c.tool, C(stream), 1000, C(out), &len);
    EXPECT_GT(r, 0);
    EXPECT_EQ(len % 2048, 0u);
    EXPECT_GT(len, 0u);
}

TEST(AacDecode, CapacityBelowOneFrameGivesMinus7) {
    auto stream = ReadData("tone16k.aac");
    Coder c(JQAUDIO_AAC);
    // One byte short of the 2048 a decoded frame needs.
    std::vector<uint8_t> out(2047);
    unsigned len = 2047;
    EXPECT_EQ(JQAudio_Decode(c.tool, C(stream), 1000, C(out), &len), -7);
    EXPECT_EQ(len, 0u);
    // Pending bytes were dropped: a null length means no room at all.
    EXPECT_EQ(JQAudio_Decode(c.tool, C(stream), 1000, C(out), nullptr), -7);
}

TEST(AacDecode, GarbageWaitsAndIsDroppedOnOverflow) {
    Coder c(JQAUDIO_AAC);
    // 0x41 can't begin a sync word, so no frame is ever found in these bytes.
    std::vector<uint8_t> junk(600, 0x41), out(8192);
    unsigned len = 8192;
    EXPECT_EQ(JQAudio_Decode(c.tool, C(junk), 600, C(out), &len), 0);
    EXPECT_EQ(len, 0u);
    len = 8192;
    // 600 held plus 600 new is 1200, past the 1056-byte limit.
    EXPECT_EQ(JQAudio_Decode(c.tool, C(junk), 600, C(out), &len), -2);
}

TEST(Adts, ScanTable) {
    uint8_t h[16] = {};
    adts::WriteHeader(h, 16);
    unsigned len = 0;
    EXPECT_EQ(adts::ScanFrame(h, 16, &len), adts::Scan::Frame);
    EXPECT_EQ(len, 16u);
    // The header is complete but announces 16 bytes, so one is still missing.
    EXPECT_EQ(adts::ScanFrame(h, 15, &len), adts::Scan::NeedMore);
    // A lone 0xFF may be the start of a sync word, so it can't be rejected yet.
    EXPECT_EQ(adts::ScanFrame(h, 1, &len), adts::Scan::NeedMore);
    h[1] = 0xF1;
    EXPECT_EQ(adts::ScanFrame(h, 16, &len), adts::Scan::Frame);
    h[1] = 0xF3;  // layer 1
    EXPECT_EQ(adts::ScanFrame(h, 16, &len), adts::Scan::Invalid);
    h[1] = 0xF8;  // CRC present: a 9-byte header, so a 9-byte frame is empty
    adts::WriteHeader(h, 9);
    // Set again after WriteHeader, so the scan sees the CRC form whatever the writer put in this
    // byte.
    h[1] = 0xF8;
    EXPECT_EQ(adts::ScanFrame(h, 16, &len), adts::Scan::Invalid);
    // A length of 7 covers the header alone and leaves no payload.
    adts::WriteHeader(h, 7);
    EXPECT_EQ(adts::ScanFrame(h, 16, &len), adts::Scan::Invalid);
    const uint8_t notSync[2] = {0x12, 0xFF};
    EXPECT_EQ(adts::ScanFrame(notSync, 2, &len), adts::Scan::Invalid);
    // The first byte already rules out a sync word, so the scan doesn't ask for more.
    EXPECT_EQ(adts::ScanFrame(notSync, 1, &len), adts::Scan::Invalid);
}
