// A camera's JPEG pictures read for the live worker by the JPEG library, as Qt's JPEG reader reads
// them: colour, grey, CMYK and YCCK pictures, straight at their own size and at 4/8, come out in
// the reader's own bytes and in the worker's own picture, filled in place (a grey one used to be
// read into a picture of its own); bytes that are no picture leave it unread.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "brqpicturereader.h"
#include "jqvideo.h"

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

// The same picture as a printer's JPEG, in CMYK or YCCK, written by the JPEG library itself (Qt
// writes neither).
Bytes InkJpeg(J_COLOR_SPACE space, int w, int h) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, space);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(size_t(w) * 4);
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < w; ++x) {
            uint8_t* p = row.data() + size_t(x) * 4;
            p[0] = uint8_t(x * 255 / w);
            p[1] = uint8_t(y * 255 / h);
            p[2] = uint8_t((x * y) & 255);
            p[3] = uint8_t(255 - x);
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    Bytes bytes(out, out + size);
    std::free(out);
    jpeg_destroy_compress(&info);
    return bytes;
}

}  // namespace

TEST(JpegRead, ColourGreyAndInkPicturesAsQtReadsThemInTheWorkersPicture) {
    const int w = 64, h = 48;
    const struct {
        const char* what;
        Bytes jpeg;
    } pictures[] = {
        {"colour", QtJpeg(QImage::Format_RGB32, w, h)},
        {"grey", QtJpeg(QImage::Format_Grayscale8, w, h)},
        {"CMYK", InkJpeg(JCS_CMYK, w, h)},
        {"YCCK", InkJpeg(JCS_YCCK, w, h)},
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

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
