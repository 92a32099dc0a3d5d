// Command heads, compression and the payload scrambler.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "jq_ccirclebuf.h"
#include "jq_ccmdcodec.h"
#include "jq_crequestbuilder.h"
#include "jq_devicestate.h"

namespace {

// The head is four 16-bit fields, low byte first: magic, command, payload length, version. Frame
// takes the version before the payload, but on the wire the length comes first, so 0x6101 goes out
// as 01 61 and the two payload bytes give 02 00 ahead of 03 58.
TEST(CmdCodec, HeadIsLittleEndian) {
    const std::vector<uint8_t> cmd = JQ_CCmdCodec::Frame(0x6101, 0x5803, "ab", 2);
    const std::vector<uint8_t> want = {0x01, 0x0A, 0x01, 0x61, 0x02, 0x00, 0x03, 0x58, 'a', 'b'};
    EXPECT_EQ(cmd, want);
    const JQ_CMD_HEAD h = JQ_CCmdCodec::GetHead(cmd.data());
    EXPECT_EQ(h.nMagic, 0x0A01);
    EXPECT_EQ(h.nCmd, 0x6101);
    EXPECT_EQ(h.nLen, 2);
    EXPECT_EQ(h.nVersion, 0x5803);
}

// The lengths sit around the five-byte limit: 1 and 4 end inside it, 5 fills it, 6 has one byte
// that must stay as it was. Sender and receiver can share one function because a second pass
// restores the data.
TEST(CmdCodec, ScramblerKeepsLengthAndUndoesItself) {
    for (int len : {0, 1, 4, 5, 6, 100}) {
        const size_t n = static_cast<size_t>(len);
        std::vector<uint8_t> d(n);
        for (size_t i = 0; i < n; ++i) d[i] = static_cast<uint8_t>(i * 7);
        std::vector<uint8_t> s = d;
        JQ_CCmdCodec::Scramble(s.data(), len);
        // An empty buffer has nothing to change, so the copy would still equal the original.
        if (len > 0) {
            EXPECT_NE(s, d);
        }
        for (size_t i = 5; i < n; ++i) EXPECT_EQ(s[i], d[i]) << "only the first five bytes change";
        JQ_CCmdCodec::Scramble(s.data(), len);
        EXPECT_EQ(s, d);
    }
}

// The rows stand on both sides of the compressing range: 0x4D01 and 0x4D0A stay plain while 0x4D02
// and 0x4D09 are packed.
TEST(CmdCodec, CompressedProductsRoundTrip) {
    const struct {
        uint16_t product;
        bool compressed;
    } products[] = {{0x4D01, false}, {0x4D02, true},  {0x4D09, true},  {0x5801, true},
                    {0x5809, true},  {0x0100, false}, {0x4D0A, false}, {0xFFFF, false}};
    JQ_RequestPlan plan;
    ASSERT_EQ(JQ_CRequestBuilder::CgiCommon("get_params.cgi?ex=1&", "admin", "pw", 0, plan.commands.emplace_back()), 0);
    const std::vector<uint8_t> plain = plan.commands[0];
    for (const auto& p : products) {
        SCOPED_TRACE(p.product);
        std::vector<uint8_t> cmd = plain;
        ASSERT_EQ(JQ_CCmdCodec::PrepareForSend(cmd, p.product), 0);
        const JQ_CMD_HEAD h = JQ_CCmdCodec::GetHead(cmd.data());
        if (!p.compressed) {
            // For a plain product the command must stay the same byte for byte, its version field
            // included.
            EXPECT_EQ(cmd, plain);
            continue;
        }
        // Packing rewrites the head in place: the version becomes the product, and the length
        // becomes the packed size without the 8 head bytes.
        EXPECT_EQ(h.nVersion, p.product);
        EXPECT_EQ(h.nLen, cmd.size() - 8);
        // the reply reader's path undoes it: scrambled zlib back to the text
        std::vector<char> text;
        const int n = JQ_CCmdCodec::DecodeReply(h, cmd.data() + 8, h.nLen, text);
        ASSERT_GE(n, 0);
        EXPECT_EQ(std::string(text.data(), static_cast<size_t>(n)), std::string(plain.begin() + 8, plain.end()));
        // The terminator lies just past the returned count, so the buffer holds at least n + 1
        // bytes.
        EXPECT_EQ(text[static_cast<size_t>(n)], '\0');
    }
}

// 0x5803 is a compressing product, yet with no payload the version stays 0, so the head does not
// announce a zlib stream that is not there.
TEST(CmdCodec, EmptyPayloadStaysUncompressed) {
    std::vector<uint8_t> cmd = JQ_CCmdCodec::Frame(0x196, 0, nullptr, 0);
    ASSERT_EQ(JQ_CCmdCodec::PrepareForSend(cmd, 0x5803), 0);
    EXPECT_EQ(JQ_CCmdCodec::GetHead(cmd.data()).nVersion, 0);
}

// Noise does not shrink, so 4112 bytes stay above the 4096 that a packed command may take. The
// command is refused rather than sent plain. The fixed seed gives the same bytes on every run.
TEST(CmdCodec, IncompressibleCommandIsRefused) {
    std::vector<uint8_t> noise(4112);
    std::mt19937 rng(1);
    for (auto& b : noise) b = static_cast<uint8_t>(rng());
    std::vector<uint8_t> cmd = JQ_CCmdCodec::Frame(0x200, 0, noise.data(), noise.size());
    EXPECT_EQ(JQ_CCmdCodec::PrepareForSend(cmd, 0x4D02), -1);
}

TEST(CmdCodec, RepliesDecode) {
    // snapshots pass as received, even from a compressing product
    const std::string jpeg("\xFF\xD8 data", 7);
    std::vector<char> out;
    JQ_CMD_HEAD snap{JQ_CMD_HEAD_MAGIC, 0x6015, 7, 0x5801};
    // The version 0x5801 alone would call for inflating; command 0x6015 must win over it.
    EXPECT_EQ(JQ_CCmdCodec::DecodeReply(snap, reinterpret_cast<const uint8_t*>(jpeg.data()), 7, out), 7);
    EXPECT_EQ(std::string(out.data(), 7), jpeg);

    // garbage where a zlib stream belongs gives an empty text
    JQ_CMD_HEAD bad{JQ_CMD_HEAD_MAGIC, 0x6002, 5, 0x4D03};
    // A broken stream returns 0, not a negative value, and the snapshot left in out by the call
    // before must not show through.
    EXPECT_EQ(JQ_CCmdCodec::DecodeReply(bad, reinterpret_cast<const uint8_t*>("hello"), 5, out), 0);
    EXPECT_EQ(out[0], '\0');

    // an inflated reply of exactly 4096 bytes still gets its terminator
    std::string full(4096, 'k');
    std::vector<uint8_t> packed(8192);
    const int n = JQ_CCmdCodec::Compress(reinterpret_cast<const uint8_t*>(full.data()), 4096, packed.data(), 8192);
    ASSERT_GT(n, 0);
    // Packing goes first and scrambling second, since DecodeReply undoes them in the reverse
    // order.
    JQ_CCmdCodec::Scramble(packed.data(), n);
    JQ_CMD_HEAD big{JQ_CMD_HEAD_MAGIC, 0x6002, static_cast<uint16_t>(n), 0x5802};
    EXPECT_EQ(JQ_CCmdCodec::DecodeReply(big, packed.data(), n, out), 4096);
    EXPECT_EQ(out.size(), 4097u);
    EXPECT_EQ(out[4096], '\0');

    // one byte more does not fit the camera's buffer: empty
    std::string over(4097, 'k');
    const int m = JQ_CCmdCodec::Compress(reinterpret_cast<const uint8_t*>(over.data()), 4097, packed.data(), 8192);
    JQ_CCmdCodec::Scramble(packed.data(), m);
    // The head is used again, so its length must follow the new packed size.
    big.nLen = static_cast<uint16_t>(m);
    EXPECT_EQ(JQ_CCmdCodec::DecodeReply(big, packed.data(), m, out), 0);
}

// The type is stored from the second head as well, and the call returns false there although the
// type changed from 0x4D02 to 0x5803. The result therefore does not mean that the type is new.
TEST(CmdCodec, ProductTypeComesFromEveryReplyHead) {
    JQ_DeviceState st;
    EXPECT_TRUE(JQ_CCmdCodec::OnReplyHead(st, {JQ_CMD_HEAD_MAGIC, 0x60A0, 0, 0x4D02}));
    EXPECT_EQ(st.productType.load(), 0x4D02);
    EXPECT_FALSE(JQ_CCmdCodec::OnReplyHead(st, {JQ_CMD_HEAD_MAGIC, 0x60A0, 0, 0x5803}));
    EXPECT_EQ(st.productType.load(), 0x5803);
}

// One state serves all the steps, so values set for one product are still there for the next. The
// 16-byte compares also need FillAVParameter to write every byte, because p is never cleared.
TEST(DeviceState, AvParametersPerProduct) {
    JQ_DeviceState st;
    JQP2P_AV_PARAMETER p;
    EXPECT_EQ(st.FillAVParameter(&p), ERR_JQP2P_UNKNOWN_PRODUCT);

    st.productType = 0x5803;
    st.aefmt[2] = 2;
    ASSERT_EQ(st.FillAVParameter(&p), 0);
    const uint8_t x[16] = {2, 0, 0, 0, 0x03, 0x01, 0, 0, 1, 2, 6, 0xFF, 0xFF, 0xFF, 0xFF, 14};
    EXPECT_EQ(std::memcmp(&p, x, 16), 0);
    st.reso[1] = 9;
    st.aefmt[2] = 0;
    ASSERT_EQ(st.FillAVParameter(&p), 0);
    EXPECT_EQ(p.byResolution[1], 9);
    EXPECT_EQ(p.nAudioCodec, JQP2P_CODEC_G711);

    st.productType = 0x4D04;
    st.aefmt[2] = 1;
    ASSERT_EQ(st.FillAVParameter(&p), 0);
    // Byte 9 is 2 although reso[1] still holds 9 from the step before: this product does not take
    // its resolutions from there.
    const uint8_t m[16] = {2, 0, 0, 0, 0x01, 0x01, 0, 0, 1, 2, 4, 0xFF, 0xFF, 0xFF, 0xFF, 2};
    EXPECT_EQ(std::memcmp(&p, m, 16), 0);

    st.productType = JQP2P_PRODUCT_L;
    ASSERT_EQ(st.FillAVParameter(&p), 0);
    // aefmt[2] is still 1, but byte 4 is 0 here where the product before gave 1.
    const uint8_t l[16] = {1, 0, 0, 0, 0x00, 0x01, 0, 0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 2};
    EXPECT_EQ(std::memcmp(&p, l, 16), 0);
    // With a known product a null pointer is accepted and only the result code is given.
    EXPECT_EQ(st.FillAVParameter(nullptr), 0);
}

// The text has 77 characters and would fit into 100 bytes, yet that size leaves the buffer alone.
// The version number is returned in both cases.
TEST(Api, SdkVersion) {
    char buf[256] = "untouched";
    EXPECT_EQ(JQP2P_GetSDKVersion(buf, 100), 0x00010219);
    EXPECT_STREQ(buf, "untouched");
    EXPECT_EQ(JQP2P_GetSDKVersion(buf, sizeof buf), 0x00010219);
    EXPECT_STREQ(buf, "Zorvex SDK, 64Bit, BuildTime:2015-04-16, Maximum concurrent connect number:64");
}

}  // namespace

namespace {

TEST(CmdCodec, QueueEntriesAreWholeOrNothing) {
    JQ_CCircleBuf queue;
    queue.Create(64);
    const std::vector<uint8_t> cmd = JQ_CCmdCodec::Frame(0, 0, "snapshot.cgi?", 13);
    const std::vector<uint8_t> entry = JQ_CCmdCodec::QueueEntry(cmd);
    // An entry is a 16-byte header and the whole command, here 8 head bytes and 13 of text: 37 in
    // all. The second write finds at most 27 of the 64 bytes free.
    ASSERT_EQ(entry.size(), 16u + 21);
    EXPECT_EQ(std::vector<uint8_t>(entry.begin(), entry.begin() + 8),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x00, 21, 0, 0, 0}));
    EXPECT_EQ(queue.Write(entry.data(), static_cast<int>(entry.size())), 37);
    EXPECT_EQ(queue.Write(entry.data(), static_cast<int>(entry.size())), 0) << "no room: refused whole";
    std::vector<uint8_t> out;
    EXPECT_EQ(JQ_CCmdCodec::TakeQueued(queue, out), 1);
    EXPECT_EQ(out, cmd);
    EXPECT_EQ(JQ_CCmdCodec::TakeQueued(queue, out), 0);

    // The header promises 21 bytes but only 14 follow it. That gives -1, which keeps a damaged
    // queue apart from an empty one, which gives 0.
    queue.Write(entry.data(), 30);  // a torn entry
    EXPECT_EQ(JQ_CCmdCodec::TakeQueued(queue, out), -1);
}

}  // namespace
