// Text of a fixed-width text field of a device record.
#pragma once

#include <QString>

#include <cstddef>

// The field's bytes up to its first zero, never past its width: a device may fill a field
// to the last byte without a terminator. Bytes are read as UTF-8; a null field gives "".
QString BRQFieldText(const char* field, std::size_t width);

template <std::size_t N>
QString BRQFieldText(const char (&field)[N]) {
    return BRQFieldText(field, N);
}
