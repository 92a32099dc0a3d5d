// Reading a picture a camera sent (a JPEG video frame, a snapshot, a stored camera icon): its
// header is measured first, and a picture larger than the client takes is never decoded. The
// picture is read straight at the size it is shown at (the JPEG reader scales while decoding);
// a live worker's JPEG pictures are decoded near the size shown by the JPEG library into pictures
// it keeps, with no new picture made.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>
#include <string>

class QIODevice;
struct JQVideoScaler;

namespace brq {

enum class PictureRead {
    Read,          // *picture holds it
    NotAPicture,   // no picture of that format, or one that does not decode
    TooLarge,      // its header declares more than brq::PictureWithinLimit allows: not decoded
    Damaged,       // a JPEG whose data is cut short or damaged (brqjpegdecoder.h): not shown
    TooManyScans,  // a JPEG of more scans than a picture may have (brqjpegdecoder.h): not shown
    Stopped,       // the caller's stop ended the read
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

// The same for a JPEG, by the JPEG library (brqjpegdecoder.h), which says nothing in the log: *why
// (when given) receives the library's words for bytes that are no JPEG picture.
PictureRead MeasureJpeg(const char* data, int len, QSize* declared = nullptr, std::string* why = nullptr);

// How a JPEG of picture's size is read for a picture of wanted's. The JPEG library decodes at M/8
// of the picture on each side (rounded up, M from 1 to 8) while it decodes (brqjpegdecoder.h).
struct JpegReadPlan {
    enum class Way {
        Straight,  // decoded at wanted itself, straight into the picture
        Scaled,    // decoded into the scratch picture, then scaled to wanted
    };
    Way way = Way::Straight;
    int eighths = 8;  // M
    QSize decode;     // the size decoded at
    // Scaled: whether the scratch picture stays for the next picture (it is at most twice wanted on
    // each side, or an eighth of the picture's); else it is freed after the picture is made.
    bool keepScratch = false;
};
// The least M of 1, 2, 4 and 8 whose size is not smaller than wanted on either side (the whole
// picture to enlarge a side; the library decodes at other M slower than at the next of these):
// straight where that is wanted itself, else scaled from there (by at most 2:1 where wanted keeps
// the picture's shape and is no smaller than an eighth of it). Empty sizes: the whole picture,
// straight.
JpegReadPlan PlanJpegRead(const QSize& picture, const QSize& wanted);

// Reads the JPEG at size into *target in Format_RGB32 by PlanJpegRead, with the JPEG library
// (brqjpegdecoder.h): decoded straight into *target, or into *scratch and scaled from there by
// scaler (JQVideo_ScaleRGB32: the mean under each pixel where it shrinks) into *target; a plan that
// scales needs the scaler (null: NotAPicture). *scratch is kept only as the plan says, else freed.
// Each picture is filled again in place when it has the size and format and nobody else holds it
// (keep them from picture to picture, and the scaler too), else made anew. As ReadMeasuredPicture,
// a picture larger than the client takes is refused (TooLarge, not decoded). A picture whose data
// is cut short or damaged gives Damaged, one of too many scans TooManyScans; stop (when given) is
// asked before the picture's decode begins and while it decodes, and ends the read (Stopped) when it
// says so: *rowsPastStop (when given) then receives the rows read after it last said to go on
// (JpegDecoder::RowsPastStop; 0 when it came before the decode began), else 0. The pictures are made
// only once the JPEG library is about to put out the first row, so a read that ends before (stopped,
// damaged or of too many scans while the library reads the scans of a picture of several) makes
// none. Anything but Read may have changed *target, and *why (when given) receives what was wrong,
// in the JPEG library's words where they are its.
PictureRead ReadJpegInto(const char* data, int len, const QSize& size, QImage* scratch, JQVideoScaler* scaler,
                         QImage* target, const std::function<bool()>& stop = {}, std::string* why = nullptr,
                         int* rowsPastStop = nullptr);

// sizeFor that shrinks a picture to fit inside box, keeping its aspect ratio, and never enlarges it.
std::function<QSize(const QSize&)> ShrinkToFit(const QSize& box);

}  // namespace brq
