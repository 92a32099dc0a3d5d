// Measured reads of pictures from cameras.
#include "brqpicturereader.h"

#include <QBuffer>
#include <QImageReader>

#include "brqpicturelimit.h"

namespace brq {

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

std::function<QSize(const QSize&)> ShrinkToFit(const QSize& box) {
    return [box](const QSize& size) {
        if (!box.isValid() || (size.width() <= box.width() && size.height() <= box.height())) return size;
        return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    };
}

}  // namespace brq
