// Rules the date-and-time and alarm pages share for the settings records they send back to a
// camera: texts cut to their fixed fields, texts refused for control characters, set results.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace recordfield {

// A save refused because no answer of the bound camera has been taken yet: nothing was sent,
// so a record of zeros (or of another camera) never reaches the camera.
const int kNoAnswerYet = -3;
// A save refused by a check of the page's fields (the page has shown a warning).
const int kFieldRefused = -2;

// The UTF-8 bytes of `text`, at most `maxBytes`, cut at a character boundary.
QByteArray CutUtf8(const QString& text, std::size_t maxBytes);

// Writes `text` into a zero-terminated field of `width` bytes: cut to width - 1 bytes at a
// character boundary, zero up to the field's end (nothing of an older, longer text remains).
void PutText(char* field, std::size_t width, const QString& text);
template <std::size_t N>
void PutText(char (&field)[N], const QString& text) {
    PutText(field, N, text);
}

// True when the UTF-8 bytes of `text` and their zero fit a field of `width` bytes.
bool Fits(const QString& text, std::size_t width);

// True when `text` holds a control character (C0, DEL or C1).
bool HasControlChars(const QString& text);

// A camera's answer to a set request: 0 means it took the settings; 1 (error), 2 (no result)
// and every negative value mean it did not.
bool SetSucceeded(int result);

}  // namespace recordfield
