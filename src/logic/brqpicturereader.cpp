// Measured reads of pictures from cameras.
#include "brqpicturereader.h"

#include <QBuffer>
#include <QImageReader>
#include <QtMath>

#include <algorithm>
#include <cstdint>

#include "brqpicturelimit.h"
#include "jqvideo.h"

namespace brq {

namespace {

// Each side M/8 of the picture's, rounded up, as the JPEG library decodes it.
QSize Reduced(const QSize& picture, int m) {
    return QSize(static_cast<int>((int64_t{picture.width()} * m + 7) / 8),
                 static_cast<int>((int64_t{picture.height()} * m + 7) / 8));
}

// The M/8 Qt's JPEG reader decodes at when asked for wanted, reckoned as it reckons it.
int ReaderScale(const QSize& picture, const QSize& wanted) {
    const double f = std::min(double(picture.width()) / wanted.width(), double(picture.height()) / wanted.height());
    return qBound(1, qCeil(8 / f), 8);
}

}  // namespace

PictureRead ReadMeasuredPicture(QIODevice* device, const QByteArray& format,
                                const std::function<QSize(const QSize&)>& sizeFor, QImage* picture, QSize* declared) {
    if (picture != nullptr) *picture = QImage();
    if (declared != nullptr) *declared = QSize();
    if (device == nullptr) return PictureRead::NotAPicture;
    QImageReader reader(device, format);
    // The header alone: nothing of the picture is decoded yet.
    const QSize size = reader.size();
    if (declared != nullptr) *declared = size;
    if (!size.isValid() || size.isEmpty()) return PictureRead::NotAPicture;
    if (!PictureWithinLimit(size.width(), size.height())) return PictureRead::TooLarge;
    const QSize wanted = sizeFor ? sizeFor(size) : QSize();
    if (wanted.isValid() && wanted != size) {
        if (wanted.isEmpty()) return PictureRead::NotAPicture;
        reader.setScaledSize(wanted);
    }
    QImage image = reader.read();
    if (image.isNull()) return PictureRead::NotAPicture;
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return PictureRead::NotAPicture;
    if (picture != nullptr) *picture = image;
    return PictureRead::Read;
}

PictureRead ReadMeasuredPicture(const char* data, int len, const QByteArray& format,
                                const std::function<QSize(const QSize&)>& sizeFor, QImage* picture, QSize* declared) {
    if (data == nullptr || len <= 0) {
        if (picture != nullptr) *picture = QImage();
        if (declared != nullptr) *declared = QSize();
        return PictureRead::NotAPicture;
    }
    const QByteArray bytes = QByteArray::fromRawData(data, len);
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return PictureRead::NotAPicture;
    return ReadMeasuredPicture(&buffer, format, sizeFor, picture, declared);
}

PictureRead MeasurePicture(const char* data, int len, const QByteArray& format, QSize* declared) {
    if (declared != nullptr) *declared = QSize();
    if (data == nullptr || len <= 0) return PictureRead::NotAPicture;
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(data, len));
    if (!buffer.open(QIODevice::ReadOnly)) return PictureRead::NotAPicture;
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (declared != nullptr) *declared = size;
    if (!size.isValid() || size.isEmpty()) return PictureRead::NotAPicture;
    return PictureWithinLimit(size.width(), size.height()) ? PictureRead::Read : PictureRead::TooLarge;
}

QSize JpegDecodeSize(const QSize& picture, const QSize& wanted) {
    if (picture.isEmpty() || wanted.isEmpty()) return picture;
    const int m = ReaderScale(picture, wanted);
    if (m == 8) return picture;
    const QSize reduced = Reduced(picture, m);
    return ReaderScale(picture, reduced) == m ? reduced : picture;
}

PictureRead ReadJpegInto(const char* data, int len, const QSize& size, QImage* scratch, JQVideoScaler* scaler,
                         QImage* target) {
    if (data == nullptr || len <= 0 || scratch == nullptr || scaler == nullptr || target == nullptr || size.isEmpty())
        return PictureRead::NotAPicture;
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(data, len));
    if (!buffer.open(QIODevice::ReadOnly)) return PictureRead::NotAPicture;
    QImageReader reader(&buffer, "JPEG");
    // The header alone: nothing of the picture is decoded yet.
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty()) return PictureRead::NotAPicture;
    if (!PictureWithinLimit(declared.width(), declared.height())) return PictureRead::TooLarge;
    const QSize decode = JpegDecodeSize(declared, size);
    if (decode != declared) reader.setScaledSize(decode);
    QImage* into = decode == size ? target : scratch;
    // The reader fills a picture of its size and format in place; one shared would be copied first.
    if (!into->isDetached()) *into = QImage();
    if (!reader.read(into) || into->size() != decode) return PictureRead::NotAPicture;
    if (into->format() != QImage::Format_RGB32) *into = into->convertToFormat(QImage::Format_RGB32);
    if (into->isNull()) return PictureRead::NotAPicture;
    if (into == target) return PictureRead::Read;
    if (target->size() != size || target->format() != QImage::Format_RGB32 || !target->isDetached())
        *target = QImage(size, QImage::Format_RGB32);
    if (target->isNull() || target->size() != size) return PictureRead::NotAPicture;
    const QImage& from = *scratch;
    const int scaled = JQVideo_ScaleRGB32(scaler, reinterpret_cast<const char*>(from.constBits()),
                                          static_cast<int>(from.bytesPerLine()), decode.width(), decode.height(),
                                          reinterpret_cast<char*>(target->bits()),
                                          static_cast<int>(target->bytesPerLine()), size.width(), size.height());
    return scaled == 1 ? PictureRead::Read : PictureRead::NotAPicture;
}

std::function<QSize(const QSize&)> ShrinkToFit(const QSize& box) {
    return [box](const QSize& size) {
        if (!box.isValid() || (size.width() <= box.width() && size.height() <= box.height())) return size;
        return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    };
}

}  // namespace brq
