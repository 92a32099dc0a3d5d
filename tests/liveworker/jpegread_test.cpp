// A camera's JPEG pictures read for the live worker by the JPEG library, as Qt's JPEG reader reads
// them: colour, grey, CMYK and YCCK pictures, baseline, progressive and arithmetic-coded, straight
// at their own size and at 4/8, come out in the reader's own bytes and in the worker's own picture,
// filled in place (a grey one used to be read into a picture of its own); bytes that are no picture
// leave it unread. What no picture may do: cost more than a bound of scans (a progressive picture
// may repeat its scans, each decoded over the whole picture), go on after the caller's stop, or be
// shown with what the library fills in for missing or damaged data.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "brqjpegdecoder.h"
#include "brqpicturereader.h"
#include "jpegmaking.h"
#include "jqvideo.h"
#include "waitfor.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A picture with something in every colour, as Qt writes it as a JPEG (a grey one in one channel).
Bytes QtJpeg(QImage::Format format, int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x * y) & 255));
    picture = picture.convertToFormat(format);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPEG", 90)) return {};
    return Bytes(bytes.begin(), bytes.end());
}

}  // namespace

TEST(JpegRead, EveryKindOfPictureAsQtReadsItInTheWorkersPicture) {
    const int w = 64, h = 48;
    using jqtest::JpegColours;
    const struct {
        const char* what;
        Bytes jpeg;
    } pictures[] = {
        {"colour", QtJpeg(QImage::Format_RGB32, w, h)},
        {"grey", QtJpeg(QImage::Format_Grayscale8, w, h)},
        {"CMYK", jqtest::MakeJpeg(w, h, {JpegColours::Cmyk, false, false})},
        {"YCCK", jqtest::MakeJpeg(w, h, {JpegColours::Ycck, false, false})},
        {"progressive", jqtest::MakeJpeg(w, h, {JpegColours::Colour, true, false})},
        {"grey progressive", jqtest::MakeJpeg(w, h, {JpegColours::Grey, true, false})},
        {"arithmetic", jqtest::MakeJpeg(w, h, {JpegColours::Colour, false, true})},
        {"arithmetic progressive", jqtest::MakeJpeg(w, h, {JpegColours::Colour, true, true})},
        {"CMYK progressive", jqtest::MakeJpeg(w, h, {JpegColours::Cmyk, true, false})},
        {"YCCK progressive", jqtest::MakeJpeg(w, h, {JpegColours::Ycck, true, false})},
        {"YCCK arithmetic progressive", jqtest::MakeJpeg(w, h, {JpegColours::Ycck, true, true})},
    };
    JQVideoScaler* scaler = nullptr;
    ASSERT_EQ(JQVideo_CreateScaler(&scaler), 1);
    for (const auto& p : pictures) {
        ASSERT_FALSE(p.jpeg.empty()) << p.what;
        const char* data = reinterpret_cast<const char*>(p.jpeg.data());
        const int len = int(p.jpeg.size());
        for (const QSize size : {QSize(w, h), QSize(w / 2, h / 2)}) {
            SCOPED_TRACE(testing::Message() << p.what << " at " << size.width() << "x" << size.height());
            QImage want;
            ASSERT_EQ(brq::ReadMeasuredPicture(
                          data, len, "JPEG", [&](const QSize&) { return size; }, &want),
                      brq::PictureRead::Read);
            QImage scratch;
            QImage target(size, QImage::Format_RGB32);
            target.fill(Qt::magenta);
            const uchar* before = target.constBits();
            ASSERT_EQ(brq::ReadJpegInto(data, len, size, &scratch, scaler, &target), brq::PictureRead::Read);
            EXPECT_EQ(target.constBits(), before) << "read into a picture of its own";
            EXPECT_TRUE(target == want);
            EXPECT_TRUE(scratch.isNull());
        }
    }
    // Bytes that are no picture, or a picture cut short in its header, leave the picture unread.
    const Bytes colour = pictures[0].jpeg;
    for (const Bytes& bad : {Bytes{0xFF, 0xD8, 0xFF}, Bytes(colour.begin(), colour.begin() + 100), Bytes(64, 0x5A)}) {
        QImage scratch;
        QImage target(w, h, QImage::Format_RGB32);
        EXPECT_EQ(brq::ReadJpegInto(reinterpret_cast<const char*>(bad.data()), int(bad.size()), QSize(w, h), &scratch,
                                    scaler, &target),
                  brq::PictureRead::NotAPicture)
            << bad.size() << " bytes";
    }
    JQVideo_DestroyScaler(&scaler);
}

namespace {

struct Reader {
    Reader() { JQVideo_CreateScaler(&scaler); }
    ~Reader() { JQVideo_DestroyScaler(&scaler); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    brq::PictureRead Read(const Bytes& jpeg, const QSize& size, const std::function<bool()>& stop = {},
                          int* rowsPastStop = nullptr) {
        return brq::ReadJpegInto(reinterpret_cast<const char*>(jpeg.data()), int(jpeg.size()), size, &scratch, scaler,
                                 &target, stop, &why, rowsPastStop);
    }
    JQVideoScaler* scaler = nullptr;
    QImage scratch, target;
    std::string why;
};

// Halfway into the first scan's coded data, 24 bits of ones (0xFF bytes, stuffed): longer than any
// Huffman code, so no code.
Bytes Garbled(const Bytes& jpeg) {
    Bytes bytes = jpeg;
    const size_t at = jqtest::CutInFirstScan(jpeg).size();
    const uint8_t ones[] = {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};
    std::copy(std::begin(ones), std::end(ones), bytes.begin() + long(at));
    return bytes;
}

// Three stray bytes before the first scan's marker.
Bytes WithStrayBytes(const Bytes& jpeg) {
    Bytes bytes = jpeg;
    const size_t header = jqtest::CutAfterScanHeader(jpeg).size();
    // The scan's header: marker, length and what the length counts.
    size_t at = header;
    while (at > 1 && !(bytes[at - 2] == 0xFF && bytes[at - 1] == 0xDA)) --at;
    bytes.insert(bytes.begin() + long(at - 2), {0x00, 0x00, 0x00});
    return bytes;
}

// The picture up to its nth scan (from 0), with no end marker.
Bytes UpToScan(const Bytes& jpeg, int n) {
    size_t at = 2;
    for (int seen = -1; at + 1 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xDA && ++seen == n) break;
    return Bytes(jpeg.begin(), jpeg.begin() + long(at));
}

}  // namespace

// A progressive picture may repeat a scan, and the library decodes each over the whole picture, at
// a pane's size too. The largest picture a camera may send with its last scan repeated, in frames of
// 12 KB, 102 KB and 393 KB (the largest the link passes; 3.7 s, 23 s and 92 s of processor time to
// decode before there was a bound): each is refused for its scans, at a pane's size and whole, well
// within a bound that only shows that it did not run on. At the bound itself a picture is read.
TEST(JpegRead, PicturesOfTooManyScansAreRefusedQuickly) {
    const int w = 4096, h = 2304;
    Reader reader;
    for (const size_t kb : {size_t{12}, size_t{102}, size_t{393}}) {
        const Bytes jpeg = jqtest::RepeatedScanJpegOfBytes(w, h, kb * 1000);
        ASSERT_GT(jqtest::CountScans(jpeg), 10 * brq::JpegDecoder::kMaxScans) << kb;
        for (const QSize size : {QSize(400, 225), QSize(w, h)}) {
            SCOPED_TRACE(testing::Message() << kb << " KB at " << size.width() << "x" << size.height());
            const auto t0 = std::chrono::steady_clock::now();
            EXPECT_EQ(reader.Read(jpeg, size), brq::PictureRead::TooManyScans);
            EXPECT_LT(std::chrono::steady_clock::now() - t0, jqtest::Scaled(std::chrono::milliseconds(2000)));
            EXPECT_NE(reader.why.find("scans"), std::string::npos) << reader.why;
        }
    }
    const int n = brq::JpegDecoder::kMaxScans;
    EXPECT_EQ(reader.Read(jqtest::RepeatedScanJpeg(640, 360, n), QSize(640, 360)), brq::PictureRead::Read);
    EXPECT_EQ(reader.Read(jqtest::RepeatedScanJpeg(640, 360, n + 1), QSize(640, 360)), brq::PictureRead::TooManyScans);
}

// What the library would fill in grey is not shown: a picture cut right after its scan header (all
// of it grey), cut halfway into its coded data (the lower part grey), with damaged coded data, and
// an arithmetic-coded one cut short (there only the end of the bytes tells of the cut). Warnings of
// nothing lost leave the picture as Qt's reader shows it: stray bytes before a marker, a missing end
// marker, a progressive picture cut between scans (whole, with less detail).
TEST(JpegRead, PicturesWithMissingOrDamagedDataAreNotShown) {
    const int w = 320, h = 240;
    using jqtest::JpegColours;
    const Bytes baseline = jqtest::MakeJpeg(w, h, {JpegColours::Colour, false, false});
    const Bytes progressive = jqtest::MakeJpeg(w, h, {JpegColours::Colour, true, false});
    const Bytes arithmetic = jqtest::MakeJpeg(w, h, {JpegColours::Colour, false, true});
    const Bytes arithmeticProgressive = jqtest::MakeJpeg(w, h, {JpegColours::Colour, true, true});
    const Bytes ink = jqtest::MakeJpeg(w, h, {JpegColours::Ycck, true, false});
    const struct {
        const char* what;
        Bytes jpeg;
        brq::PictureRead read;
        const char* why;  // part of what the library says
    } cases[] = {
        {"cut after its scan header", jqtest::CutAfterScanHeader(baseline), brq::PictureRead::Damaged, "premature end"},
        {"cut in its scan", jqtest::CutInFirstScan(baseline), brq::PictureRead::Damaged, "premature end"},
        {"progressive, cut in a scan", jqtest::CutInFirstScan(progressive), brq::PictureRead::Damaged, "premature end"},
        {"progressive, damaged", Garbled(progressive), brq::PictureRead::Damaged, "bad Huffman code"},
        {"YCCK progressive, cut in a scan", jqtest::CutInFirstScan(ink), brq::PictureRead::Damaged, "premature end"},
        {"arithmetic, cut in its scan", jqtest::CutInFirstScan(arithmetic), brq::PictureRead::Damaged,
         "Premature end of JPEG file"},
        {"arithmetic progressive, cut after a scan header", jqtest::CutAfterScanHeader(arithmeticProgressive),
         brq::PictureRead::Damaged, "Premature end of JPEG file"},
        {"stray bytes before a marker", WithStrayBytes(baseline), brq::PictureRead::Read, ""},
        {"no end marker", Bytes(baseline.begin(), baseline.end() - 2), brq::PictureRead::Read, ""},
        {"progressive, no end marker", Bytes(progressive.begin(), progressive.end() - 2), brq::PictureRead::Read, ""},
        {"progressive, cut between scans", UpToScan(progressive, 4), brq::PictureRead::Read, ""},
    };
    Reader reader;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QSize size : {QSize(w, h), QSize(w / 2, h / 2), QSize(100, 75)}) {
            ASSERT_EQ(reader.Read(c.jpeg, size), c.read) << size.width() << " " << reader.why;
            EXPECT_NE(reader.why.find(c.why), std::string::npos) << reader.why;
        }
        if (c.read != brq::PictureRead::Read) continue;
        QImage want;
        ASSERT_EQ(brq::ReadMeasuredPicture(reinterpret_cast<const char*>(c.jpeg.data()), int(c.jpeg.size()), "JPEG", {},
                                           &want),
                  brq::PictureRead::Read);
        ASSERT_EQ(reader.Read(c.jpeg, QSize(w, h)), brq::PictureRead::Read);
        EXPECT_TRUE(reader.target == want);
    }
}

// The caller's stop is asked before the decode begins and between the rows while a picture
// decodes, in every scan: once it says so the decode ends there, having read the one row since it
// was last asked, and it is asked no more. A stop already there reads nothing. The picture is made
// only for the first row put out: a progressive picture stopped in its scans, or before, makes none.
TEST(JpegRead, TheStopEndsADecodeUnderWay) {
    const int w = 320, h = 240;
    using jqtest::JpegColours;
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const Bytes jpeg = jqtest::MakeJpeg(w, h, {JpegColours::Colour, progressive, false});
        Reader before;
        int asked = 0;
        int past = -1;
        EXPECT_EQ(before.Read(
                      jpeg, QSize(w, h), [&] { return ++asked > 0; }, &past),
                  brq::PictureRead::Stopped);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(past, 0);
        EXPECT_TRUE(before.target.isNull());
        Reader reader;
        asked = 0;
        EXPECT_EQ(reader.Read(
                      jpeg, QSize(w, h), [&] { return ++asked == 5; }, &past),
                  brq::PictureRead::Stopped);
        EXPECT_EQ(asked, 5);
        EXPECT_EQ(past, 1);
        EXPECT_EQ(reader.target.isNull(), progressive);
        asked = 0;
        EXPECT_EQ(reader.Read(jpeg, QSize(w, h), [&] { return ++asked < 0; }), brq::PictureRead::Read);
        // Every row put out, and in a progressive picture every row of every scan read.
        EXPECT_GE(asked, progressive ? h + 10 * h / 16 : h);
    }
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
