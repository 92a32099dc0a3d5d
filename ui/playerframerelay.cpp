#include "playerframerelay.h"

#include <utility>

#include <QMetaObject>
#include <QObject>

#include "brqpicturereader.h"

namespace {

const qint64 kMaxPixels = 4096LL * 4096LL;
const int kMaxSide = 16384;

}  // namespace

PlayerFrameRelay::PlayerFrameRelay(QObject* target, const char* method, const QString& did, std::function<bool()> stop)
    : did_(did), method_(method), stop_(std::move(stop)), target_(target) {}

void PlayerFrameRelay::TakeMjpeg(const QString& did, const char* data, int len) {
    if (did != did_) return;
    // The worker's stop waits for this call: it ends the decode too.
    const auto stopped = [this] { return detached_.load() || (stop_ && stop_()); };
    const QImage picture = PictureFromMjpeg(data, len, stopped);
    if (picture.isNull() && stopped()) return;
    // A frame that does not decode blanks the picture until the next good one.
    Offer(picture);
}

void PlayerFrameRelay::TakeRgb24(const QString& did, const char* data, int len, int width, int height) {
    if (did != did_) return;
    const QImage picture = PictureFromRgb24(data, len, width, height);
    if (!picture.isNull()) Offer(picture);
}

void PlayerFrameRelay::Detach() {
    detached_ = true;
    std::lock_guard<std::mutex> lock(lock_);
    target_ = nullptr;
    waiting_ = QImage();
    hasWaiting_ = false;
}

bool PlayerFrameRelay::TakePicture(QImage* picture) {
    std::lock_guard<std::mutex> lock(lock_);
    announced_ = false;
    if (!hasWaiting_) return false;
    if (picture != nullptr) *picture = waiting_;
    waiting_ = QImage();
    hasWaiting_ = false;
    return true;
}

void PlayerFrameRelay::Offer(const QImage& picture) {
    std::lock_guard<std::mutex> lock(lock_);
    if (target_ == nullptr) return;
    waiting_ = picture;
    hasWaiting_ = true;
    if (announced_) return;
    announced_ = true;
    QMetaObject::invokeMethod(target_, method_.constData(), Qt::QueuedConnection);
}

bool PlayerFrameRelay::SizeAllowed(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           static_cast<qint64>(width) * static_cast<qint64>(height) <= kMaxPixels;
}

QImage PlayerFrameRelay::PictureFromMjpeg(const char* data, int len, const std::function<bool()>& stop) {
    if (data == nullptr || len <= 0) return QImage();
    // Measured before it is decoded: a camera's header may announce any size. Decoded by the JPEG
    // library as the live worker decodes (brqjpegdecoder.h), on the camera's worker: within its bound
    // of scans and ended by the worker's stop, so that no frame holds the worker or its stop; data cut
    // short or damaged does not decode.
    QSize size;
    if (brq::MeasureJpeg(data, len, &size) != brq::PictureRead::Read || !SizeAllowed(size.width(), size.height()))
        return QImage();
    QImage scratch;
    QImage picture;
    if (brq::ReadJpegInto(data, len, size, &scratch, nullptr, &picture, stop) != brq::PictureRead::Read)
        return QImage();
    return picture;
}

QImage PlayerFrameRelay::PictureFromRgb24(const char* data, int len, int width, int height) {
    if (data == nullptr || !SizeAllowed(width, height)) return QImage();
    const qint64 row = static_cast<qint64>(width) * 3;
    if (len < 0 || row * height > len) return QImage();
    // The rows are packed (width x 3 bytes); a QImage's own rows are padded to 4 bytes.
    const QImage view(reinterpret_cast<const uchar*>(data), width, height, static_cast<int>(row),
                      QImage::Format_RGB888);
    return view.copy();
}
