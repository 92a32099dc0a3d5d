// Measured reads of pictures from cameras.
#include "brqpicturereader.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cstdint>

#include "brqjpegdecoder.h"
#include "brqpicturelimit.h"
#include "jqvideo.h"

namespace brq {

namespace {

// Each side M/8 of the picture's, rounded up, as the JPEG library decodes it.
QSize Reduced(const QSize& picture, int m) {
    int width = 0, height = 0;
    // At m = 1 a 1920 x 1080 picture gives 240 x 135, at m = 2 it gives 480 x 270.
    JpegDecoder::ScaledSize(picture.width(), picture.height(), m, &width, &height);
    return QSize(width, height);
}

bool Covers(const QSize& a, const QSize& b) {
    return a.width() >= b.width() && a.height() >= b.height();
}

bool WithinTwice(const QSize& a, const QSize& b) {
    // Widened before doubling, so a large side cannot overflow int.
    return int64_t{a.width()} <= 2 * int64_t{b.width()} && int64_t{a.height()} <= 2 * int64_t{b.height()};
}

bool Fillable(const QImage& image, const QSize& size) {
    // isDetached() means no one else shares the pixels. Without it, bits() would first copy the
    // shared picture, and the buffer would not be filled in place.
    return image.size() == size && image.format() == QImage::Format_RGB32 && image.isDetached();
}

PictureRead FromDecoder(JpegDecoder::Result result) {
    switch (result) {
    case JpegDecoder::Result::Decoded: return PictureRead::Read;
    case JpegDecoder::Result::NotAPicture: return PictureRead::NotAPicture;
    case JpegDecoder::Result::Damaged: return PictureRead::Damaged;
    case JpegDecoder::Result::TooManyScans: return PictureRead::TooManyScans;
    case JpegDecoder::Result::Stopped: return PictureRead::Stopped;
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new result is not mapped.
    return PictureRead::NotAPicture;
}

// ReadJpegInto's picture by the plan, its header read already.
PictureRead ReadPlanned(JpegDecoder& decoder, const JpegReadPlan& plan, const QSize& size, QImage* scratch,
                        JQVideoScaler* scaler, QImage* target) {
    const bool straight = plan.way == JpegReadPlan::Way::Straight;
    // Checked before the decode, so a plan that cannot be finished costs no decoding.
    if (!straight && scaler == nullptr) return PictureRead::NotAPicture;
    QImage* into = straight ? target : scratch;
    // Made only once the library is about to put out the first row: a read that ends before (a stop
    // during the scans) makes no picture.
    const auto rows = [into, &plan](size_t* stride) -> uint8_t* {
        if (!Fillable(*into, plan.decode)) *into = QImage(plan.decode, QImage::Format_RGB32);
        // A failed allocation leaves a null image, which is passed on to the decoder as a null
        // pointer.
        if (into->isNull() || into->size() != plan.decode) return nullptr;
        *stride = static_cast<size_t>(into->bytesPerLine());
        return into->bits();
    };
    const PictureRead decoded = FromDecoder(decoder.Decode(plan.eighths, rows));
    // The straight way ends here, its rows already in the target. In the scaled way a failed
    // decode also leaves here, before the target is touched.
    if (decoded != PictureRead::Read || into == target) return decoded;
    if (!Fillable(*target, size)) *target = QImage(size, QImage::Format_RGB32);
    if (target->isNull() || target->size() != size) return PictureRead::NotAPicture;
    const QImage& from = *scratch;
    const int scaled = JQVideo_ScaleRGB32(scaler, reinterpret_cast<const char*>(from.constBits()),
                                          static_cast<int>(from.bytesPerLine()), plan.decode.width(),
                                          plan.decode.height(), reinterpret_cast<char*>(target->bits()),
                                          static_cast<int>(target->bytesPerLine()), size.width(), size.height());
    // Only a return of 1 counts as scaled; by then the target may have been written to.
    return scaled == 1 ? PictureRead::Read : PictureRead::NotAPicture;
}

}  // namespace

PictureRead ReadMeasuredPicture(QIODevice* device, const QByteArray& format,
                                const std::function<QSize(const QSize&)>& sizeFor, QImage* picture, QSize* declared) {
    // Both outputs are cleared first, so after a failure the caller never finds an earlier picture
    // in them.
    if (picture != nullptr) *picture = QImage();
    if (declared != nullptr) *declared = QSize();
    if (device == nullptr) return PictureRead::NotAPicture;
    QImageReader reader(device, format);
    // The header alone: nothing of the picture is decoded yet.
    const QSize size = reader.size();
    // Set before the checks, so a caller told TooLarge still learns which size was declared.
    if (declared != nullptr) *declared = size;
    if (!size.isValid() || size.isEmpty()) return PictureRead::NotAPicture;
    // This must come before read(), which allocates the pixels. 4096 x 2304 is exactly the limit
    // of 9437184 pixels and passes; 4096 x 2305 does not.
    if (!PictureWithinLimit(size.width(), size.height())) return PictureRead::TooLarge;
    const QSize wanted = sizeFor ? sizeFor(size) : QSize();
    if (wanted.isValid() && wanted != size) {
        // A valid but empty size, such as 0 x 0, is refused, while an invalid one skips this block
        // and reads the picture whole.
        if (wanted.isEmpty()) return PictureRead::NotAPicture;
        reader.setScaledSize(wanted);
    }
    QImage image = reader.read();
    if (image.isNull()) return PictureRead::NotAPicture;
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    // The conversion allocates too, and gives a null image when that fails.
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
    // The bytes are only referenced, so data must stay valid until this call returns. The picture
    // handed out has its own pixels.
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
    // Read means here only that the header was measured and is within the limit.
    return PictureWithinLimit(size.width(), size.height()) ? PictureRead::Read : PictureRead::TooLarge;
}

PictureRead MeasureJpeg(const char* data, int len, QSize* declared, std::string* why) {
    if (declared != nullptr) *declared = QSize();
    JpegDecoder decoder;
    int width = 0, height = 0;
    if (data == nullptr || len <= 0 ||
        !decoder.ReadHeader(reinterpret_cast<const uint8_t*>(data), static_cast<size_t>(len), &width, &height)) {
        // The test is repeated to tell the two failures apart: without bytes the decoder was never
        // asked and has no message.
        if (why != nullptr) *why = data == nullptr || len <= 0 ? "no bytes" : decoder.Message();
        return PictureRead::NotAPicture;
    }
    if (declared != nullptr) *declared = QSize(width, height);
    return PictureWithinLimit(width, height) ? PictureRead::Read : PictureRead::TooLarge;
}

// For a 1920 x 1080 picture, wanted 480 x 270 is met exactly at 2 eighths and goes straight.
// Wanted 640 x 360 passes over 240 x 135 and 480 x 270, decodes at 4 eighths (960 x 540) and is
// scaled down; that scratch is within twice the wanted size and is kept.
JpegReadPlan PlanJpegRead(const QSize& picture, const QSize& wanted) {
    JpegReadPlan plan;
    plan.decode = picture;
    if (picture.isEmpty() || wanted.isEmpty() || wanted == picture) return plan;
    plan.way = JpegReadPlan::Way::Scaled;
    // When either wanted side is larger than the picture's, this is skipped: eighths stays 8 and
    // the whole picture is scaled.
    if (Covers(picture, wanted)) {
        // Only 1, 2, 4 and 8 eighths: the library's vector transforms are for those, and it takes
        // longer for 3, 5, 6 or 7 eighths than for the next of them (a 720p picture: 1.1 ms at 3/8
        // against 0.73 at 4/8, 2.4 to 3.8 ms at 5/8 to 7/8 against 1.2 whole).
        plan.eighths = 1;
        while (plan.eighths < 8 && !Covers(Reduced(picture, plan.eighths), wanted)) plan.eighths *= 2;
        // The loop ends at 8 at the latest, where the reduced size is the whole picture, known to
        // cover wanted.
        plan.decode = Reduced(picture, plan.eighths);
        if (plan.decode == wanted) {
            plan.way = JpegReadPlan::Way::Straight;
            return plan;
        }
    }
    // The least the library decodes at (an eighth a side) stays too: a pane smaller still would
    // otherwise cost a new block for every picture.
    plan.keepScratch = WithinTwice(plan.decode, wanted) || plan.eighths == 1;
    // A wanted shape far from the picture's drops the scratch: 1920 x 100 from 1920 x 1080 needs
    // all 8 eighths, and 1080 is more than twice 100.
    return plan;
}

PictureRead ReadJpegInto(const char* data, int len, const QSize& size, QImage* scratch, JQVideoScaler* scaler,
                         QImage* target, const std::function<bool()>& stop, std::string* why, int* rowsPastStop) {
    // Cleared at the start, so words and rows of an earlier read do not linger when the caller
    // reuses the variables.
    if (why != nullptr) why->clear();
    if (rowsPastStop != nullptr) *rowsPastStop = 0;
    if (data == nullptr || len <= 0 || scratch == nullptr || target == nullptr || size.isEmpty()) {
        if (why != nullptr) *why = "nothing to read into";
        return PictureRead::NotAPicture;
    }
    JpegDecoder decoder;
    // Set before Decode(), which ReadPlanned calls on this same decoder.
    decoder.SetStop(stop);
    int width = 0, height = 0;
    // The header alone: nothing of the picture is decoded yet.
    if (!decoder.ReadHeader(reinterpret_cast<const uint8_t*>(data), static_cast<size_t>(len), &width, &height)) {
        if (why != nullptr) *why = decoder.Message();
        return PictureRead::NotAPicture;
    }
    if (!PictureWithinLimit(width, height)) {
        if (why != nullptr) *why = "larger than a camera may send";
        return PictureRead::TooLarge;
    }
    // A straight plan leaves keepScratch false, so a scratch picture from an earlier scaled read
    // is freed below. The returns above leave the scratch as it was.
    const JpegReadPlan plan = PlanJpegRead(QSize(width, height), size);
    const PictureRead read = ReadPlanned(decoder, plan, size, scratch, scaler, target);
    if (read == PictureRead::Stopped && rowsPastStop != nullptr) *rowsPastStop = decoder.RowsPastStop();
    if (read != PictureRead::Read && why != nullptr) {
        *why = decoder.Message();
        // The decoder may have no message when the failure lies outside it, as with a missing
        // scaler or a target that could not be made.
        if (why->empty()) *why = "not made at the size asked for";
    }
    // Nothing larger than the pane needs stays with the worker.
    if (!plan.keepScratch) *scratch = QImage();
    return read;
}

std::function<QSize(const QSize&)> ShrinkToFit(const QSize& box) {
    // The box is captured by value, so the function may outlive the caller's box.
    return [box](const QSize& size) {
        // An invalid box sets no bound. The size returned unchanged makes ReadMeasuredPicture read
        // the picture whole.
        if (!box.isValid() || (size.width() <= box.width() && size.height() <= box.height())) return size;
        // 1920 x 1080 in a 640 x 640 box becomes 640 x 360. A very flat picture can round to
        // nothing: 4000 x 10 in 100 x 100 gives 100 x 0, raised to 100 x 1, since
        // ReadMeasuredPicture refuses an empty size.
        return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    };
}

}  // namespace brq
