// Reading a picture a camera sent (a JPEG video frame, a snapshot, a stored camera icon): its
// header is measured first, and a picture larger than the client takes is never decoded. The
// picture is read straight at the size it is shown at (the JPEG reader scales while decoding).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>

class QIODevice;

namespace brq {

enum class PictureRead {
    Read,         // *picture holds it
    NotAPicture,  // no picture of that format, or one that does not decode
    TooLarge,     // its header declares more than brq::PictureWithinLimit allows: not decoded
};

// Reads the picture from device (format as QImageReader takes it; empty: from the content).
// sizeFor(declared size) gives the size to read it at; an invalid size reads it whole. The
// result is in Format_RGB32, the format the panes paint without converting. *declared (when
// given) receives the size the header declares.
PictureRead ReadMeasuredPicture(QIODevice* device, const QByteArray& format,
                                const std::function<QSize(const QSize&)>& sizeFor, QImage* picture,
                                QSize* declared = nullptr);

// The same on bytes in memory (they are not copied).
PictureRead ReadMeasuredPicture(const char* data, int len, const QByteArray& format,
                                const std::function<QSize(const QSize&)>& sizeFor, QImage* picture,
                                QSize* declared = nullptr);

// The header alone: Read when the bytes declare a picture within the limit (nothing decoded).
PictureRead MeasurePicture(const char* data, int len, const QByteArray& format, QSize* declared = nullptr);

// sizeFor that shrinks a picture to fit inside box, keeping its aspect ratio, and never enlarges it.
std::function<QSize(const QSize&)> ShrinkToFit(const QSize& box);

}  // namespace brq
