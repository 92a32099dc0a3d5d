/*
 * Records H.264 clips and JPEG pictures through the JQMP4 calls and checks the files that come
 * out. A test makes a TempDir, then a Recorder, which is opened on a path, fed access units with
 * millisecond timestamps and closed; the file is then read back with ffprobe (Probe), libavformat
 * (Read) or as raw bytes (SampleEntrySize). Open only prepares a recording, and the file appears
 * with the first accepted frame, so a path that cannot be written shows up in Add and not in Open.
 * One recorder can go through several rounds of Open, Add and Close.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include "h264split.h"
#include "jqmp4.h"
#include "mediafixtures.h"

using jqtest::Bytes;

namespace {

// A folder of its own for a test, removed with all it holds at the end. The tests declare it
// before the Recorder, so that the recorder is destroyed first and has closed its file when the
// folder goes. Don't copy it: the copy's destructor would remove the folder too.
class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/jqmp4test.XXXXXX";
        // mkdtemp replaces the X's in the array itself, so it must be a writable array and not a
        // string literal.
        path_ = mkdtemp(tmpl);
    }
    ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Returns the command's standard output only. An empty string can also mean that it could not be
// started; the exit status is not looked at.
std::string Run(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// key=value lines of ffprobe's flat output.
std::map<std::string, std::string> Probe(const std::string& file, const std::string& entries) {
    // With -count_frames ffprobe decodes the stream, so nb_read_frames is what a decoder got out
    // of it and not a number copied from the header.
    std::string out = Run(std::string(JQ_FFPROBE) + " -v error -select_streams v:0 -count_frames -show_entries " +
                          entries + " -of default=nw=1 '" + file + "'");
    std::map<std::string, std::string> kv;
    size_t pos = 0;
    while (pos < out.size()) {
        size_t end = out.find('\n', pos);
        // A last line without a newline ends at the end of the text; pos then lands one past it
        // and the loop stops.
        if (end == std::string::npos) end = out.size();
        std::string line = out.substr(pos, end - pos);
        size_t eq = line.find('=');
        // Split at the first '=', so a value may hold more of them, and its trailing blanks stay.
        // A key that was not printed reads as an empty string later and fails the comparison.
        if (eq != std::string::npos) kv[line.substr(0, eq)] = line.substr(eq + 1);
        pos = end + 1;
    }
    return kv;
}

// Times are in ticks of the stream's time base, and data is a copy that outlives the AVPacket.
struct Packet {
    int64_t dts;
    int64_t pts;
    bool key;
    Bytes data;
};

// What Read found. After a failed open it keeps these defaults, with no packets, so check the
// packet count before indexing.
struct ReadBack {
    AVRational timeBase{0, 1};
    Bytes extradata;
    int width = 0, height = 0;
    std::vector<Packet> packets;
};

ReadBack Read(const std::string& file) {
    ReadBack rb;
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, file.c_str(), nullptr, nullptr) < 0) return rb;
    // avformat_find_stream_info is not called, so the fields below hold what the demuxer took from
    // the file's own headers and not values worked out from the frames.
    AVStream* st = ctx->streams[0];
    rb.timeBase = st->time_base;
    rb.extradata.assign(st->codecpar->extradata, st->codecpar->extradata + st->codecpar->extradata_size);
    rb.width = st->codecpar->width;
    rb.height = st->codecpar->height;
    AVPacket* pkt = av_packet_alloc();
    while (av_read_frame(ctx, pkt) >= 0) {
        rb.packets.push_back(
            {pkt->dts, pkt->pts, (pkt->flags & AV_PKT_FLAG_KEY) != 0, Bytes(pkt->data, pkt->data + pkt->size)});
        // Needed for every packet: av_read_frame hands over a new reference each time, and the
        // bytes were copied just above.
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
    avformat_close_input(&ctx);
    return rb;
}

// NAL types of a length-prefixed (as stored in MP4) packet.
std::vector<int> NalTypes(const Bytes& p) {
    std::vector<int> types;
    size_t i = 0;
    // The type byte at i + 4 must exist, so a tail of four bytes or fewer is ignored.
    while (i + 4 < p.size()) {
        // The length is big-endian and does not count itself: after 00 00 00 05 65 the type is 5
        // and the next unit starts 9 bytes on.
        uint32_t n = uint32_t(p[i]) << 24 | uint32_t(p[i + 1]) << 16 | uint32_t(p[i + 2]) << 8 | p[i + 3];
        types.push_back(p[i + 4] & 0x1F);
        i += 4 + n;
    }
    return types;
}

// Width and height of the first visual sample entry of the given kind, as stored.
std::pair<int, int> SampleEntrySize(const std::string& file, const char* fourcc) {
    Bytes b = jqtest::ReadFile(file);
    static const uint8_t entryStart[8] = {0, 0, 0, 0, 0, 0, 0, 1};  // reserved, data reference 1
    // i is at the four letters. The eight bytes after them must match as well, because the same
    // letters can occur elsewhere, such as in the list of brands at the file's start. Sixteen more
    // bytes follow, which puts the width at 28 and the height at 30, both big-endian: 07 80 is
    // 1920.
    for (size_t i = 0; i + 32 < b.size(); ++i)
        if (memcmp(&b[i], fourcc, 4) == 0 && memcmp(&b[i + 4], entryStart, 8) == 0)
            return {b[i + 28] << 8 | b[i + 29], b[i + 30] << 8 | b[i + 31]};
    return {0, 0};
}

// Owns one library handle for the length of a test. Not to be copied, as both copies would destroy
// the same handle.
struct Recorder {
    MP4* obj = nullptr;
    Recorder() { EXPECT_EQ(JQMP4_Create(&obj), 0); }
    ~Recorder() {
        // Also runs after a test has closed the file itself, or has left early through an ASSERT;
        // closing with nothing open is harmless and answers 0.
        JQMP4_CloseMp4File(obj);
        JQMP4_Destroy(&obj);
    }
    int Open(const std::string& path, int w, int h, int kind) {
        return JQMP4_OpenMp4File(obj, const_cast<char*>(path.c_str()), w, h, kind);
    }
    int Add(Bytes& f, uint32_t ts, int key) {
        // The timestamp goes through int with its 32 bits kept, so 0xFFFFFF00 arrives as -256.
        // Differences taken in unsigned arithmetic still come out right.
        return JQMP4_AddVideoFrame(obj, reinterpret_cast<char*>(f.data()), int(f.size()), int(ts), key);
    }
    int Close() { return JQMP4_CloseMp4File(obj); }
};

// Type 7 is an SPS. This relies on the clips repeating their parameter sets before each key frame.
int IsKey(const Bytes& au) {
    return jqtest::FirstNalType(au) == 7 ? 1 : 0;
}

}  // namespace

TEST(Mp4, H264RecordingStartsAtTheFirstKeyFrame) {
    TempDir dir;
    std::string file = dir.File("rec.mp4");
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    Recorder rec;
    ASSERT_EQ(rec.Open(file, 640, 480, JQMP4_KIND_H264), 0);
    EXPECT_FALSE(Exists(file));  // nothing before the first accepted frame
    // The camera clock is close to wrapping: the differences still count.
    const uint32_t t0 = 0xFFFFFF00u;
    std::vector<uint32_t> fed;
    // Unit 0, the first key frame, is left out on purpose, so the next one comes at
    // JQ_MEDIA_CLIP_GOP and all units before it must be refused.
    for (size_t i = 1; i < aus.size(); ++i) {
        uint32_t ts = t0 + uint32_t(i) * 40;
        int r = rec.Add(aus[i], ts, IsKey(aus[i]));
        if (i < JQ_MEDIA_CLIP_GOP) {
            EXPECT_EQ(r, -1) << "predicted frame " << i << " before any key frame";
        } else {
            EXPECT_EQ(r, 0) << i;
            // Only accepted timestamps are kept; fed[i] belongs to unit i + JQ_MEDIA_CLIP_GOP.
            fed.push_back(ts);
        }
    }
    ASSERT_EQ(rec.Close(), 0);

    auto probe = Probe(file, "stream=codec_name,time_base,nb_read_frames");
    EXPECT_EQ(probe["codec_name"], "h264");
    EXPECT_EQ(probe["time_base"], "1/90000");
    EXPECT_EQ(probe["nb_read_frames"], std::to_string(fed.size()));

    ReadBack rb = Read(file);
    ASSERT_EQ(rb.packets.size(), fed.size());
    EXPECT_EQ(rb.timeBase.num, 1);
    EXPECT_EQ(rb.timeBase.den, 90000);
    // The first frame sits at 90, the others 90 ticks per millisecond after the first.
    int64_t shift = rb.packets[0].dts - 90;
    for (size_t i = 0; i < fed.size(); ++i) {
        // The subtraction is done in 32 unsigned bits, so it survives the wrap. The second frame,
        // 40 ms on, is due at 3600 and not at 3690: the 90 of the first frame is not added to the
        // others.
        int64_t want = i == 0 ? 90 : int64_t(fed[i] - fed[0]) * 90;
        EXPECT_EQ(rb.packets[i].dts - shift, want) << i;
        EXPECT_EQ(rb.packets[i].pts, rb.packets[i].dts) << i;
        EXPECT_EQ(rb.packets[i].key, IsKey(aus[i + JQ_MEDIA_CLIP_GOP]) == 1) << i;
    }
    // Key frames are stored without their SPS/PPS, which went into the stream header.
    EXPECT_EQ(NalTypes(rb.packets[0].data), std::vector<int>{5});
    EXPECT_EQ(NalTypes(rb.packets[1].data), std::vector<int>{1});
    ASSERT_GE(rb.extradata.size(), 8u);
    // An avcC record opens with version 1, while plain start codes would open with 0.
    EXPECT_EQ(rb.extradata[0], 1);  // stored as an avcC record
    EXPECT_EQ(rb.width, JQ_MEDIA_CLIP_SMALL_WIDTH);
    EXPECT_EQ(rb.height, JQ_MEDIA_CLIP_SMALL_HEIGHT);
}

TEST(Mp4, ExtradataIsTheKeyFramePrefix) {
    TempDir dir;
    std::string file = dir.File("x.mp4");
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    Recorder rec;
    ASSERT_EQ(rec.Open(file, 0, 0, JQMP4_KIND_H264), 0);
    for (size_t i = 0; i < 5; ++i) ASSERT_EQ(rec.Add(aus[i], 1000 + uint32_t(i) * 40, IsKey(aus[i])), 0);
    ASSERT_EQ(rec.Close(), 0);
    // The SPS and PPS of the first unit, as the avcC record holds them.
    const Bytes& k = aus[0];
    // Offsets just behind each 00 00 01. The third one is needed as well, since it marks where the
    // PPS ends.
    std::vector<size_t> starts;
    for (size_t i = 0; i + 3 < k.size(); ++i)
        if (k[i] == 0 && k[i + 1] == 0 && k[i + 2] == 1) starts.push_back(i + 3);
    ASSERT_GE(starts.size(), 3u);
    // When the next start code has four bytes, its first zero is still at the end of the cut
    // piece. Dropping zeros loses nothing of the unit, which ends in a stop bit and so never in a
    // zero byte.
    auto strip = [](Bytes b) {
        while (!b.empty() && b.back() == 0) b.pop_back();
        return b;
    };
    Bytes sps = strip(Bytes(k.begin() + long(starts[0]), k.begin() + long(starts[1]) - 3));
    Bytes pps = strip(Bytes(k.begin() + long(starts[1]), k.begin() + long(starts[2]) - 3));
    ReadBack rb = Read(file);
    const Bytes& e = rb.extradata;
    ASSERT_GT(e.size(), 8 + sps.size() + pps.size());
    // In avcC, six bytes (version, profile, compatibility, level, length size, SPS count) come
    // before the two-byte SPS length, and the SPS starts at 8.
    size_t spsLen = size_t(e[6]) << 8 | e[7];
    ASSERT_EQ(spsLen, sps.size());
    EXPECT_TRUE(Bytes(e.begin() + 8, e.begin() + 8 + long(spsLen)) == sps);
    // Behind the SPS come the PPS count, a two-byte length and the PPS itself, hence the 3 added
    // below.
    size_t p = 8 + spsLen;
    EXPECT_EQ(e[p], 1);  // one PPS
    size_t ppsLen = size_t(e[p + 1]) << 8 | e[p + 2];
    ASSERT_EQ(ppsLen, pps.size());
    EXPECT_TRUE(Bytes(e.begin() + long(p) + 3, e.begin() + long(p + 3 + ppsLen)) == pps);
    ASSERT_EQ(rb.packets.size(), 5u);
    // A key frame fed without the key flag is stored whole, headers included.
    EXPECT_EQ(rb.packets[0].dts, rb.packets[0].pts);
}

TEST(Mp4, RecordedSizeComesFromTheSps) {
    TempDir dir;
    std::string file = dir.File("hd.mp4");
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_1080P));
    Recorder rec;
    ASSERT_EQ(rec.Open(file, 640, 480, JQMP4_KIND_H264), 0);  // the size given does not count
    for (size_t i = 0; i < 3; ++i) ASSERT_EQ(rec.Add(aus[i], uint32_t(i) * 40, IsKey(aus[i])), 0);
    ASSERT_EQ(rec.Close(), 0);
    // Read from the raw bytes, so the check covers the stored numbers and not a size that a
    // demuxer may have corrected.
    EXPECT_EQ(SampleEntrySize(file, "avc1"), std::make_pair(1920, 1088));
    EXPECT_EQ(Probe(file, "stream=nb_read_frames")["nb_read_frames"], "3");
}

TEST(Mp4, TimestampsThatDoNotAdvanceStayInTheFile) {
    TempDir dir;
    std::string file = dir.File("ts.mp4");
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    // Same millisecond as the first, a repeat, one 1 ms later (90 ticks: same as the first),
    // one before the first, then the clock goes on.
    std::vector<uint32_t> ts = {5000, 5000, 5040, 5040, 5001, 4000, 5080, 5120};
    // A frame is due at 90 ticks per millisecond since the first; if that is not past the frame
    // before it, it gets the previous tick plus one. So 5001 is due at 90 but follows 3601 and
    // becomes 3602, and 4000, before the start, becomes 3603. 5080 is due at 7200, which is ahead
    // again, and the clock takes over.
    std::vector<int64_t> want = {90, 91, 3600, 3601, 3602, 3603, 7200, 10800};
    Recorder rec;
    ASSERT_EQ(rec.Open(file, 0, 0, JQMP4_KIND_H264), 0);
    for (size_t i = 0; i < ts.size(); ++i) ASSERT_EQ(rec.Add(aus[i], ts[i], IsKey(aus[i])), 0) << i;
    ASSERT_EQ(rec.Close(), 0);
    ReadBack rb = Read(file);
    ASSERT_EQ(rb.packets.size(), ts.size());
    // Takes out any constant offset the container adds, so that only the distances from the first
    // frame count.
    int64_t shift = rb.packets[0].dts - 90;
    for (size_t i = 0; i < ts.size(); ++i) EXPECT_EQ(rb.packets[i].dts - shift, want[i]) << i;
    EXPECT_EQ(Probe(file, "stream=nb_read_frames")["nb_read_frames"], std::to_string(ts.size()));
}

TEST(Mp4, JpegPicturesGoIntoAMovFile) {
    TempDir dir;
    std::string file = dir.File("pics.mp4");  // the name says MP4, the container is MOV
    Recorder rec;
    ASSERT_EQ(rec.Open(file, JQ_MEDIA_JPEG_WIDTH, JQ_MEDIA_JPEG_HEIGHT, JQMP4_KIND_MJPEG), 0);
    for (int i = 1; i <= JQ_MEDIA_JPEG_COUNT; ++i) {
        char name[512];
        // The pattern is a printf format with one number, and the pictures count from 1.
        snprintf(name, sizeof name, JQ_MEDIA_JPEG_PATTERN, i);
        Bytes jpeg = jqtest::ReadFile(name);
        ASSERT_FALSE(jpeg.empty()) << name;
        ASSERT_EQ(rec.Add(jpeg, 100000 + uint32_t(i) * 40, 1), 0) << i;
    }
    ASSERT_EQ(rec.Close(), 0);
    auto probe = Probe(file, "stream=codec_name,time_base,width,height,nb_read_frames:format_tags=major_brand");
    EXPECT_EQ(probe["codec_name"], "mjpeg");
    EXPECT_EQ(probe["time_base"], "1/90000");
    EXPECT_EQ(probe["width"], std::to_string(JQ_MEDIA_JPEG_WIDTH));
    EXPECT_EQ(probe["height"], std::to_string(JQ_MEDIA_JPEG_HEIGHT));
    EXPECT_EQ(probe["nb_read_frames"], std::to_string(JQ_MEDIA_JPEG_COUNT));
    // Brands are four characters long, so the two blanks belong to the name.
    EXPECT_EQ(probe["TAG:major_brand"], "qt  ");
}

TEST(Mp4, FilesWithoutFramesAreNotLeftBehind) {
    TempDir dir;
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    Recorder rec;
    // Prepared, never started.
    std::string a = dir.File("a.mp4");
    ASSERT_EQ(rec.Open(a, 0, 0, JQMP4_KIND_H264), 0);
    // Closing a recording that never started counts as success and leaves the recorder free for
    // the next Open, which the rest of this test builds on.
    EXPECT_EQ(rec.Close(), 0);
    EXPECT_FALSE(Exists(a));
    // Only predicted frames arrived.
    std::string b = dir.File("b.mp4");
    ASSERT_EQ(rec.Open(b, 0, 0, JQMP4_KIND_H264), 0);
    // Without a key frame each unit is turned down with -1, and no file is made for them.
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(rec.Add(aus[i], uint32_t(i), 0), -1);
    EXPECT_EQ(rec.Close(), 0);
    EXPECT_FALSE(Exists(b));
    // A key frame whose SPS gives no picture size: the header cannot be written, each
    // such frame tries again, and closing leaves no file.
    std::string c = dir.File("c.mp4");
    // A whole key frame in form: an SPS cut off after a single payload byte, a PPS and the start
    // of a type 5 slice. Only the size is missing, so the failure comes from the header (-3) and
    // not from a missing key frame (-1).
    Bytes noSize = {0, 0,    0,    1,    0x67, 66, 0, 40, 0x80, 0,    0,    0,
                    1, 0x68, 0xCE, 0x38, 0x80, 0,  0, 0,  1,    0x65, 0x88, 0x84};
    ASSERT_EQ(rec.Open(c, 0, 0, JQMP4_KIND_H264), 0);
    EXPECT_EQ(rec.Add(noSize, 1, 1), -3);
    EXPECT_EQ(rec.Add(noSize, 2, 1), -3);
    EXPECT_EQ(rec.Close(), 0);
    EXPECT_FALSE(Exists(c));
    // A file that was already there and that the recorder never opened stays.
    std::string d = dir.File("d.mp4");
    FILE* f = fopen(d.c_str(), "w");
    fputs("keep", f);
    fclose(f);
    ASSERT_EQ(rec.Open(d, 0, 0, JQMP4_KIND_H264), 0);
    EXPECT_EQ(rec.Close(), 0);
    EXPECT_TRUE(Exists(d));
}

TEST(Mp4, HeaderRetriedAfterAFailedAttempt) {
    TempDir dir;
    std::string file = dir.File("retry.mp4");
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    Bytes noSize = {0, 0,    0,    1,    0x67, 66, 0, 40, 0x80, 0,    0,    0,
                    1, 0x68, 0xCE, 0x38, 0x80, 0,  0, 0,  1,    0x65, 0x88, 0x84};
    Recorder rec;
    ASSERT_EQ(rec.Open(file, 0, 0, JQMP4_KIND_H264), 0);
    // The failed frame must leave no trace: the three units after it are accepted on the same
    // Open, and the file holds exactly those three.
    EXPECT_EQ(rec.Add(noSize, 1, 1), -3);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(rec.Add(aus[i], 100 + uint32_t(i) * 40, IsKey(aus[i])), 0);
    EXPECT_EQ(rec.Close(), 0);
    EXPECT_EQ(Probe(file, "stream=nb_read_frames")["nb_read_frames"], "3");
}

TEST(Mp4, OpenAndAddErrors) {
    TempDir dir;
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    Recorder rec;
    std::string ok = dir.File("e.mp4");
    EXPECT_EQ(rec.Open(ok, 0, 0, 2), -2);
    // The Open above failed on its kind, so it has prepared no recording.
    EXPECT_EQ(rec.Add(aus[0], 0, 1), -1);  // nothing prepared
    EXPECT_EQ(JQMP4_OpenMp4File(rec.obj, nullptr, 0, 0, 1), -1);
    EXPECT_EQ(rec.Open(ok, -1, 0, 1), -1);
    EXPECT_EQ(rec.Open(ok, 0, -1, 1), -1);
    // The container is found from the file name, and an ending that fits none has a code of its
    // own, -3, apart from the -1 of bad arguments.
    EXPECT_EQ(rec.Open(dir.File("e.unknownext"), 0, 0, 1), -3);
    EXPECT_EQ(rec.Close(), 0);
    EXPECT_EQ(JQMP4_OpenMp4File(nullptr, const_cast<char*>(ok.c_str()), 0, 0, 1), -1);
    EXPECT_EQ(JQMP4_AddVideoFrame(nullptr, nullptr, 0, 0, 0), -1);
    EXPECT_EQ(JQMP4_CloseMp4File(nullptr), -1);
    EXPECT_EQ(JQMP4_Create(nullptr), -1);

    // A folder that does not exist: the file cannot be made, the recorder stays prepared.
    std::string missing = dir.File("no/such/folder/f.mp4");
    // Open succeeds although the folder is missing, because the file is only made at the first key
    // frame; the failure comes from Add as -2.
    ASSERT_EQ(rec.Open(missing, 0, 0, JQMP4_KIND_H264), 0);
    EXPECT_EQ(rec.Add(aus[0], 0, 1), -2);
    EXPECT_EQ(rec.Close(), 0);
    ASSERT_EQ(rec.Open(missing, 640, 480, JQMP4_KIND_MJPEG), 0);
    // The picture kind passes Open in the same way, but its Add answers -1 here where the H.264
    // one answers -2.
    EXPECT_EQ(rec.Add(aus[0], 0, 1), -1);
    EXPECT_EQ(rec.Close(), 0);

    // A name that looks like a URL is still a local file name.
    std::string urlish = dir.File("tcp:x.mp4");
    ASSERT_EQ(rec.Open(urlish, 0, 0, JQMP4_KIND_H264), 0);
    EXPECT_EQ(rec.Add(aus[0], 0, 1), 0);
    EXPECT_EQ(rec.Close(), 0);
    EXPECT_TRUE(Exists(urlish));

    // Empty frames are refused once started, and the file stays sound.
    std::string f = dir.File("f.mp4");
    ASSERT_EQ(rec.Open(f, 0, 0, JQMP4_KIND_H264), 0);
    EXPECT_EQ(rec.Add(aus[0], 0, 1), 0);
    // A length of 0 and a null pointer are tried one at a time, each with the other argument
    // valid, so that both checks are covered.
    EXPECT_EQ(JQMP4_AddVideoFrame(rec.obj, reinterpret_cast<char*>(aus[1].data()), 0, 40, 0), -1);
    EXPECT_EQ(JQMP4_AddVideoFrame(rec.obj, nullptr, 10, 40, 0), -1);
    EXPECT_EQ(rec.Add(aus[1], 40, 0), 0);
    EXPECT_EQ(rec.Close(), 0);
    // Two frames: the refused calls in between have added nothing.
    EXPECT_EQ(Probe(f, "stream=nb_read_frames")["nb_read_frames"], "2");
}

TEST(Mp4, SegmentsOnOneRecorder) {
    TempDir dir;
    std::vector<Bytes> aus = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    Recorder rec;
    for (int seg = 0; seg < 2; ++seg) {
        std::string file = dir.File("seg" + std::to_string(seg) + ".mp4");
        ASSERT_EQ(rec.Open(file, 0, 0, JQMP4_KIND_H264), 0);
        // Each segment takes one whole group of pictures and so begins with a key frame, without
        // which its first units would be refused.
        size_t from = size_t(seg) * JQ_MEDIA_CLIP_GOP;
        for (size_t i = from; i < from + JQ_MEDIA_CLIP_GOP; ++i)
            ASSERT_EQ(rec.Add(aus[i], uint32_t(i) * 40, IsKey(aus[i])), 0);
        ASSERT_EQ(rec.Close(), 0);
        ReadBack rb = Read(file);
        ASSERT_EQ(rb.packets.size(), size_t(JQ_MEDIA_CLIP_GOP));
        // The last frame is due at (frames - 1) * 40 ms * 90 ticks and the first sits at 90. For
        // 25 frames that would be 86400 - 90 = 86310. The second segment gives the same span, as
        // its time starts again at its own first frame.
        EXPECT_EQ(rb.packets.back().dts - rb.packets.front().dts, int64_t(JQ_MEDIA_CLIP_GOP - 1) * 3600 - 90);
    }
}

TEST(Mp4, Version) {
    char buf[300];
    memset(buf, 'x', sizeof buf);
    // The four bytes of the number are the version 1.0.0.9. It is returned even when the size
    // given is too small, and the buffer then stays untouched; 221 is the smallest size for which
    // the text is written.
    EXPECT_EQ(JQMP4_GetSdkVer(buf, 220), 0x01000009);
    EXPECT_EQ(buf[0], 'x');
    EXPECT_EQ(JQMP4_GetSdkVer(buf, 221), 0x01000009);
    EXPECT_STREQ(buf, "Mp4 lib.ver:1.0.0.9;bulid:2015-01-31");
}
