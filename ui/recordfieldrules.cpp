/*
 * Fits texts into fixed-size record fields counted in UTF-8 bytes, not characters, and checks
 * texts and set results.
 */
#include "recordfieldrules.h"

#include <cstring>

namespace recordfield {

QByteArray CutUtf8(const QString& text, std::size_t maxBytes) {
    QByteArray bytes = text.toUtf8();
    if (static_cast<std::size_t>(bytes.size()) <= maxBytes) return bytes;
    // A valid index, as the text is longer than maxBytes. For "aé" (61 C3 A9) and maxBytes 2, byte
    // 2 is a continuation, so end drops to 1 and "a" remains.
    int end = static_cast<int>(maxBytes);
    // Step back over continuation bytes (10xxxxxx) so no sequence is split.
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0u) == 0x80u) --end;
    bytes.truncate(end);
    return bytes;
}

void PutText(char* field, std::size_t width, const QString& text) {
    if (field == nullptr || width == 0) return;
    std::memset(field, 0, width);
    const QByteArray bytes = CutUtf8(text, width - 1);
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool Fits(const QString& text, std::size_t width) {
    return static_cast<std::size_t>(text.toUtf8().size()) + 1 <= width;
}

bool HasControlChars(const QString& text) {
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) return true;
    }
    return false;
}

bool SetSucceeded(int result) {
    return result == 0;
}

}  // namespace recordfield
