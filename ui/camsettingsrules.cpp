/*
 * Helpers without state that pass texts between QString and fixed-width char fields, decide
 * whether an edited text may be stored, and map codes to table texts. Lengths are counted in UTF-8
 * bytes, not characters, so an accented letter can take two. A caller runs FitsField before
 * PutField, which reports nothing when a text is too long.
 */
#include "camsettingsrules.h"

#include "brqfieldtext.h"
#include "labelfit.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstring>

namespace camsettings {

QString FieldText(const char* field, std::size_t width) {
    return BRQFieldText(field, width);
}

bool FitsField(const QString& text, std::size_t width) {
    return static_cast<std::size_t>(text.toUtf8().size()) + 1 <= width;
}

void PutField(char* field, std::size_t width, const QString& text) {
    std::memset(field, 0, width);
    const QByteArray bytes = text.toUtf8();
    const std::size_t n = static_cast<std::size_t>(bytes.size());
    // A text that does not fit leaves the field all zero rather than cut, possibly in the middle
    // of a UTF-8 sequence.
    if (n + 1 <= width) std::memcpy(field, bytes.constData(), n);
}

bool StoredTextAllowed(const QString& text, const QString& before, int bytes) {
    return text == before || text.toUtf8().size() <= bytes;
}

bool StoredNameAllowed(const QString& name, const QString& before) {
    if (name == before) return true;
    for (const QChar c : name) {
        if (labelfit::BreaksOneLine(c)) return false;
    }
    return true;
}

// Heights 100, 200, 300 and index 2 give 300. An index of 0 or below gives 0, and one past the end
// gives the sum of all heights.
int ScrollTargetFor(const QList<int>& heights, int index) {
    int sum = 0;
    for (int i = 0; i < index && i < heights.size(); ++i) sum += heights[i];
    return sum;
}

// Returns the untranslated source text, marked for the QFormWifiSet context. Codes 2 and 3 share
// one text, so the code cannot be recovered from it.
const char* EncryptTypeSource(int security) {
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("QFormWifiSet", "None"),     QT_TRANSLATE_NOOP("QFormWifiSet", "WEP"),
        QT_TRANSLATE_NOOP("QFormWifiSet", "WPA-PSK"),  QT_TRANSLATE_NOOP("QFormWifiSet", "WPA-PSK"),
        QT_TRANSLATE_NOOP("QFormWifiSet", "WPA2-PSK"), QT_TRANSLATE_NOOP("QFormWifiSet", "WPA3-PSK")};
    return (security >= 0 && security <= 5) ? kTexts[security] : "";
}

const char* EncryptModeSource(int mode) {
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("QFormWifiSet", "None"), QT_TRANSLATE_NOOP("QFormWifiSet", "WEP"),
        QT_TRANSLATE_NOOP("QFormWifiSet", "AES"),  QT_TRANSLATE_NOOP("QFormWifiSet", "TKIP"),
        QT_TRANSLATE_NOOP("QFormWifiSet", "AES"),  QT_TRANSLATE_NOOP("QFormWifiSet", "TKIP")};
    return (mode >= 0 && mode <= 5) ? kTexts[mode] : "";
}

}  // namespace camsettings
