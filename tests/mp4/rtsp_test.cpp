/*
 * Drives RtspReader's C functions on local files and a loopback server and checks what comes back.
 * ReadPackets reads the same file with libavformat to give the expected result. A Reader ties one
 * reader object to a Collector, which copies frames under a mutex so that the test thread can wait
 * for a count and then compare. One test first writes a JPEG movie with JQMP4 and reads it back;
 * the others check error codes, the connection time limit, ADTS header bits and the version text.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include "h264split.h"
#include "jqmp4.h"
#include "mediafixtures.h"
#include "rtspreader.h"
#include "waitfor.h"

using jqtest::Bytes;

namespace {

// One delivery, with the head both decoded and raw. length is the head's own claim, kept apart
// from payload.size() so that a test can compare the two.
struct Frame {
    uint32_t codec;
    uint8_t type;
    uint32_t length;
    uint32_t ms;
    Bytes head;
    Bytes payload;
};

// Built byte by byte, so neither alignment nor host byte order matters: 03 01 00 00 gives 3 + 256
// = 259.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

class Collector {
public:
    static int OnFrame(char* frame, unsigned len, void* user) {
        Collector* self = static_cast<Collector*>(user);
        const uint8_t* p = reinterpret_cast<const uint8_t*>(frame);
        // The head takes 24 bytes: codec at 0, type at 4, length at 8, milliseconds at 12. len
        // counts head and payload together and must be at least 24, or the payload range would run
        // backwards. Both parts are copied, so the frame stays valid after the callback returns.
        Frame f{Le32(p), p[4], Le32(p + 8), Le32(p + 12), Bytes(p, p + 24), Bytes(p + 24, p + len)};
        std::lock_guard<std::mutex> lock(self->mutex_);
        self->frames_.push_back(f);
        self->cv_.notify_all();
        return 0;
    }
    // Waits (at most 10 s) until n frames arrived; returns what has arrived.
    std::vector<Frame> WaitFor(size_t n) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The condition is tested under the lock before sleeping, so frames that came earlier
        // count. After a timeout the returned copy may hold fewer than n.
        cv_.wait_for(lock, jqtest::Scaled(std::chrono::milliseconds(10000)), [&] { return frames_.size() >= n; });
        return frames_;
    }
    size_t Count() {
        std::lock_guard<std::mutex> lock(mutex_);
        return frames_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<Frame> frames_;
};

struct Packet {
    int stream;
    bool key;
    int64_t ms;
    Bytes data;
};

// The file's packets as libavformat reads them, with each stream's extradata.
std::vector<Packet> ReadPackets(const std::string& file, std::vector<Bytes>& extradata, std::vector<int>& types) {
    std::vector<Packet> out;
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, file.c_str(), nullptr, nullptr) < 0) return out;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        AVCodecParameters* par = ctx->streams[i]->codecpar;
        // One entry per stream, in stream order, so a packet's stream number indexes both vectors;
        // the caller passes them in empty.
        extradata.emplace_back(par->extradata, par->extradata + par->extradata_size);
        types.push_back(par->codec_type);
    }
    AVPacket* pkt = av_packet_alloc();
    while (av_read_frame(ctx, pkt) >= 0) {
        AVStream* st = ctx->streams[pkt->stream_index];
        out.push_back({pkt->stream_index, (pkt->flags & AV_PKT_FLAG_KEY) != 0,
                       av_rescale_q(pkt->pts, st->time_base, AVRational{1, 1000}),
                       Bytes(pkt->data, pkt->data + pkt->size)});
        // Each successful read leaves a reference in pkt; the bytes were copied above, so it can
        // be dropped before the next read.
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
    avformat_close_input(&ctx);
    return out;
}

// The reader object holds the address of collector, so a Reader must stay where it was made. The
// destructor body runs before members are destroyed, so the collector is still there during
// RTSP_Destroy.
struct Reader {
    RtspReader* obj = nullptr;
    Collector collector;
    Reader() { EXPECT_EQ(RTSP_Create(&obj, Collector::OnFrame, &collector), 0); }
    ~Reader() { RTSP_Destroy(&obj); }
    int Open(const std::string& url) { return RTSP_OpenUrl(obj, const_cast<char*>(url.c_str())); }
};

}  // namespace

TEST(Rtsp, DeliversEveryPacketWithItsHead) {
    std::vector<Bytes> extradata;
    std::vector<int> types;
    std::vector<Packet> packets = ReadPackets(JQ_MEDIA_AV_MP4, extradata, types);
    // Without this, an unreadable file would compare zero frames with zero packets.
    ASSERT_FALSE(packets.empty());
    Reader r;
    ASSERT_EQ(r.Open(JQ_MEDIA_AV_MP4), 0);
    std::vector<Frame> frames = r.collector.WaitFor(packets.size());
    // At the end of the file the reader pauses and tries again, delivering nothing new.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(RTSP_CloseUrl(r.obj), 0);
    size_t afterClose = r.collector.Count();
    ASSERT_EQ(afterClose, packets.size());
    // Once the close has returned, no late callback may add a frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(r.collector.Count(), afterClose);

    int video = 0, audio = 0;
    for (size_t i = 0; i < packets.size(); ++i) {
        const Packet& p = packets[i];
        const Frame& f = frames[i];
        EXPECT_EQ(f.length, f.payload.size());
        EXPECT_EQ(f.ms, uint32_t(p.ms)) << i;
        EXPECT_EQ(Bytes(f.head.begin() + 16, f.head.end()), Bytes(8, 0));
        EXPECT_EQ(f.head[5], 0);
        if (types[size_t(p.stream)] == AVMEDIA_TYPE_VIDEO) {
            ++video;
            EXPECT_EQ(f.codec, 2u);
            EXPECT_EQ(f.type, p.key ? 0 : 1);
            // A key frame carries the stream's extradata in front of its own bytes; other video
            // frames are the bare packet.
            Bytes want = p.key ? extradata[size_t(p.stream)] : Bytes();
            want.insert(want.end(), p.data.begin(), p.data.end());
            EXPECT_TRUE(f.payload == want) << "video packet " << i;
        } else {
            ++audio;
            EXPECT_EQ(f.codec, 259u);
            EXPECT_EQ(f.type, 14);
            // Stops here on a mismatch, because the ranges below need at least seven bytes.
            ASSERT_EQ(f.payload.size(), p.data.size() + 7);
            const unsigned len = static_cast<unsigned>(f.payload.size());
            // The 13-bit ADTS length includes the header and is spread over three bytes. For len
            // 300 they are 0x40, 0x25 and 0x9F: 300 >> 3 is 37, and the low bits, 4, move to the
            // top of the last.
            Bytes adts = {0xFF,
                          0xF9,
                          0x60,
                          uint8_t(0x40 + (len >> 11)),
                          uint8_t((len >> 3) & 0xFF),
                          uint8_t(((len & 7) << 5) + 0x1F),
                          0xFC};
            EXPECT_TRUE(Bytes(f.payload.begin(), f.payload.begin() + 7) == adts);
            EXPECT_TRUE(Bytes(f.payload.begin() + 7, f.payload.end()) == p.data);
        }
    }
    EXPECT_EQ(video, JQ_MEDIA_AV_MP4_FRAMES);
    EXPECT_GT(audio, 0);
}

TEST(Rtsp, JpegFramesAreKeyFrames) {
    char dir[] = "/tmp/jqrtsptest.XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    std::string file = std::string(dir) + "/pics.mov";
    MP4* mp4 = nullptr;
    ASSERT_EQ(JQMP4_Create(&mp4), 0);
    ASSERT_EQ(JQMP4_OpenMp4File(mp4, const_cast<char*>(file.c_str()), JQ_MEDIA_JPEG_WIDTH, JQ_MEDIA_JPEG_HEIGHT, 0), 0);
    std::vector<Bytes> jpegs;
    for (int i = 1; i <= JQ_MEDIA_JPEG_COUNT; ++i) {
        char name[512];
        snprintf(name, sizeof name, JQ_MEDIA_JPEG_PATTERN, i);
        jpegs.push_back(jqtest::ReadFile(name));
        ASSERT_EQ(
            JQMP4_AddVideoFrame(mp4, reinterpret_cast<char*>(jpegs.back().data()), int(jpegs.back().size()), i * 40, 1),
            0);
    }
    ASSERT_EQ(JQMP4_CloseMp4File(mp4), 0);
    JQMP4_Destroy(&mp4);

    Reader r;
    ASSERT_EQ(r.Open(file), 0);
    std::vector<Frame> frames = r.collector.WaitFor(jpegs.size());
    RTSP_CloseUrl(r.obj);
    // The wait can time out with fewer frames, and the loop indexes both lists.
    ASSERT_EQ(frames.size(), jpegs.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].codec, 1u);
        EXPECT_EQ(frames[i].type, 0);
        EXPECT_TRUE(frames[i].payload == jpegs[i]) << i;
    }
    std::system(("rm -rf '" + std::string(dir) + "'").c_str());
}

TEST(Rtsp, OpenFailures) {
    Reader r;
    // -1 marks arguments refused outright, -2 an address that was tried and could not be opened.
    EXPECT_EQ(RTSP_OpenUrl(r.obj, nullptr), -1);
    EXPECT_EQ(RTSP_OpenUrl(nullptr, const_cast<char*>("rtsp://127.0.0.1/x")), -1);
    EXPECT_EQ(r.Open("rtsp://127.0.0.1/" + std::string(250, 'a')), -1);  // beyond 255 bytes
    EXPECT_EQ(r.Open("/no/such/file.mp4"), -2);
    EXPECT_EQ(RTSP_CloseUrl(r.obj), 0);
    EXPECT_EQ(RTSP_CloseUrl(nullptr), -1);
    EXPECT_EQ(RTSP_Create(nullptr, Collector::OnFrame, nullptr), -1);

    // A server on loopback that takes the connection and never answers: given up on
    // after about five seconds.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at zero, so the kernel picks a free one, which getsockname reads back.
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // The kernel completes connections to a listening socket without accept(), so the client
    // connects and then waits for a reply.
    ASSERT_EQ(listen(s, 4), 0);
    socklen_t alen = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &alen);
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(r.Open("rtsp://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/live"), -2);
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // The lower bound tells a real wait from an immediate refusal.
    EXPECT_GE(waited, 4.5);
    EXPECT_LT(waited, 9.0);
    close(s);
}

TEST(Rtsp, AdtsSamplingFrequencyIndex) {
    struct Case {
        int rate, index;
    } cases[] = {{96000, 0}, {88200, 1}, {48000, 3}, {44100, 4}, {16000, 8}, {11025, 10}, {7350, 12}, {8000, 11}};
    for (const Case& c : cases) {
        uint8_t h[7];
        RtspReader::MakeAdtsHeader(h, c.rate, 100);
        // The index sits in bits 2 to 5 of the third byte.
        EXPECT_EQ((h[2] >> 2) & 0x0F, c.index) << c.rate;
        EXPECT_EQ(h[2] & 0xC0, 0x40);  // AAC-LC
        // Puts the split length together again: 13 << 3 | 3 is 107, the 100 passed in plus the 7
        // header bytes.
        unsigned len = unsigned(h[3] & 3) << 11 | unsigned(h[4]) << 3 | unsigned(h[5]) >> 5;
        EXPECT_EQ(len, 107u);
    }
    char buf[300];
    EXPECT_EQ(RTSP_GetSdkVer(buf, 221), 0x01000009);
    EXPECT_STREQ(buf, "Mp4 lib.ver:1.0.0.9;bulid:2015-01-31");
}
