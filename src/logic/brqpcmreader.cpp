// Reads a sound input's capture device in bounded pieces.

#include "brqpcmreader.h"

#include <algorithm>

#include <QIODevice>

int64_t BRQPcmReader::Pass(QIODevice& device, const std::function<bool(const char*, int64_t)>& piece) {
    if (buffer_.empty()) buffer_.resize(kPieceBytes);
    int64_t total = 0;
    while (total < kPassBytes) {
        const qint64 want = std::min<qint64>(kPieceBytes, kPassBytes - total);
        const qint64 n = device.read(buffer_.data(), want);
        // 0: nothing more now; negative: the device is closed or failed.
        if (n <= 0) break;
        total += n;
        if (!piece(buffer_.data(), n)) break;
    }
    return total;
}
