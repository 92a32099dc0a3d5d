// Plain rules of the camera settings pages: reading camera texts within their fields, checking
// typed texts against the fields they must fit, and where the host scrolls to.
#pragma once

#include <QList>
#include <QString>

#include <cstddef>

namespace camsettings {

// The text of a fixed-width field: up to its first zero byte, never past `width`, as UTF-8.
QString FieldText(const char* field, std::size_t width);

// True when `text` in UTF-8 plus its terminating zero fits a field of `width` bytes.
bool FitsField(const QString& text, std::size_t width);

// Copies `text` (already checked with FitsField) into the field, zero-filled behind it.
void PutField(char* field, std::size_t width, const QString& text);

// Byte limits (UTF-8) of the stored login texts: the camera table's name, user and password
// columns. The same at add and at edit; a longer text is refused with its limit named, never cut.
constexpr int kStoredNameBytes = 40;
constexpr int kStoredUserBytes = 30;
constexpr int kStoredPasswordBytes = 20;

// True when `text` may be stored under a limit of `bytes`: it fits, or it is the text stored
// before (`before`), which the user left alone; a camera stored with a longer text by an older
// version stays editable.
bool StoredTextAllowed(const QString& text, const QString& before, int bytes);

// True when `name` may be stored as a camera's name: it shows on one line (no character that
// labelfit::BreaksOneLine names: a line edit keeps a pasted line break), or it is the name stored
// before (`before`), which the user left alone. The same at add (no name before) and at edit.
bool StoredNameAllowed(const QString& name, const QString& before);

// Slider position for the sub-page at `index`: the sum of the heights of the pages above it.
int ScrollTargetFor(const QList<int>& heights, int index);

// Column texts of a scanned network's security code and mode; empty outside 0..5.
const char* EncryptTypeSource(int security);
const char* EncryptModeSource(int mode);

}  // namespace camsettings
