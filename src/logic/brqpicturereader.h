// Reading a picture a camera sent (a JPEG video frame, a snapshot, a stored camera icon): its
// header is measured first, and a picture larger than the client takes is never decoded. The
// picture is read straight at the size it is shown at (the JPEG reader scales while decoding);
// a live worker's JPEG pictures are read into pictures it keeps, with no new picture made.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>

class QIODevice;
struct JQVideoScaler;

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

// The size a JPEG of picture's size is decoded at for a picture of wanted's: the size the JPEG
// reader itself decodes at when asked for wanted (each side M/8 of the picture's, rounded up, with
// the least M from 1 to 8 that is not smaller than wanted, or the whole picture to enlarge), where
// the reader asked for exactly that size decodes at it with no scaled copy made afterwards; else
// the whole picture (the reader would come to another M for sides that are no multiple of 8).
QSize JpegDecodeSize(const QSize& picture, const QSize& wanted);

// Reads the JPEG at size into *target in Format_RGB32, making no new picture where it can: the
// JPEG decodes at JpegDecodeSize straight into *target when that is the size, else into *scratch
// and is scaled from there by scaler (JQVideo_ScaleRGB32) into *target. Each picture is filled
// again in place when it has the size and format and nobody else holds it (keep them from picture
// to picture, and the scaler too), else made anew; a grey JPEG is read as a new picture. As
// ReadMeasuredPicture, a picture larger than the client takes is refused (TooLarge, not decoded).
// On NotAPicture *target may have been changed.
PictureRead ReadJpegInto(const char* data, int len, const QSize& size, QImage* scratch, JQVideoScaler* scaler,
                         QImage* target);

// sizeFor that shrinks a picture to fit inside box, keeping its aspect ratio, and never enlarges it.
std::function<QSize(const QSize&)> ShrinkToFit(const QSize& box);

}  // namespace brq
