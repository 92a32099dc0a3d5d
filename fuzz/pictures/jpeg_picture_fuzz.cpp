// Hostile JPEG pictures into the live worker's read: a camera's bytes, and the pane size asked for.
// Each input: the width and height wanted (two 16-bit little-endian numbers, brought to 1-1024 by
// their low ten bits), then the picture. When the width's highest bit is set, the worker's stop says
// so at its question 1 + 8 x (bits 10 to 14). The scratch picture, the target and the scaler are
// kept from input to input, as a worker keeps them for a whole run. No input may crash, read past
// its bytes or hang (a picture costs at most its bound of scans); a stopped read was stopped by the
// stop and asked it no more; a picture read is exactly the size asked for, in RGB32, opaque, and the
// scratch picture kept after a read is never more than twice the size asked for on a side, or an
// eighth of the picture's.
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "brqpicturereader.h"
#include "jqvideo.h"

namespace {

struct Kept {
    QImage scratch;
    QImage target;
    JQVideoScaler* scaler = nullptr;
    Kept() { JQVideo_CreateScaler(&scaler); }
};

Kept& TheKept() {
    static Kept* k = new Kept;
    return *k;
}

int Side(const uint8_t* p) {
    return 1 + (p[0] | (p[1] << 8)) % 1024;
}

// The question at which the stop says so; 0 for never.
int StopAt(const uint8_t* p) {
    return (p[1] & 0x80) != 0 ? 1 + 8 * ((p[1] >> 2) & 0x1F) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4 || size > (1u << 20)) return 0;
    const QSize wanted(Side(data), Side(data + 2));
    // A copy of exactly the picture's size, so that a read past its end is seen.
    std::vector<char> jpeg(data + 4, data + size);
    Kept& k = TheKept();
    if (k.scaler == nullptr) std::abort();
    const int stopAt = StopAt(data);
    int asked = 0;
    const std::function<bool()> stop = [&asked, stopAt] { return ++asked == stopAt; };
    const brq::PictureRead r = brq::ReadJpegInto(jpeg.empty() ? nullptr : jpeg.data(), static_cast<int>(jpeg.size()),
                                                 wanted, &k.scratch, k.scaler, &k.target, stop);
    if (r == brq::PictureRead::Stopped && (stopAt == 0 || asked != stopAt)) std::abort();
    if (r != brq::PictureRead::Read) return 0;
    if (stopAt != 0 && asked >= stopAt) std::abort();
    QSize declared;
    brq::MeasurePicture(jpeg.data(), static_cast<int>(jpeg.size()), "jpeg", &declared);
    const int keptWidth = std::max(2 * wanted.width(), (declared.width() + 7) / 8);
    const int keptHeight = std::max(2 * wanted.height(), (declared.height() + 7) / 8);
    if (!k.scratch.isNull() && (k.scratch.width() > keptWidth || k.scratch.height() > keptHeight)) std::abort();
    if (k.target.size() != wanted || k.target.format() != QImage::Format_RGB32) std::abort();
    for (int y = 0; y < wanted.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(k.target.constScanLine(y));
        for (int x = 0; x < wanted.width(); ++x)
            if ((row[x] >> 24) != 0xffu) std::abort();
    }
    return 0;
}
