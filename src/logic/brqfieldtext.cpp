/*
 * Finds a field's length without reading past its width: "abc" filling 3 bytes with no zero gives
 * all three characters.
 */
#include "brqfieldtext.h"

#include <climits>
#include <cstring>

QString BRQFieldText(const char* field, std::size_t width) {
    if (field == nullptr) return QString();
    const void* end = std::memchr(field, 0, width);
    std::size_t len = end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : width;
    if (len > static_cast<std::size_t>(INT_MAX)) len = static_cast<std::size_t>(INT_MAX);
    return QString::fromUtf8(field, static_cast<int>(len));
}
