// Dates for files and the alarm log: digits of any script read as Western digits, and the alarm
// log's stored UTC times turned into local times.
#include "brqdatetext.h"
#include "scopedtimezone.h"

#include <gtest/gtest.h>

#include <QString>

#include <ctime>

namespace {

QString FromUcs4(std::initializer_list<uint> codes) {
    QString out;
    for (uint code : codes) {
        if (QChar::requiresSurrogates(code)) {
            out.append(QChar(QChar::highSurrogate(code)));
            out.append(QChar(QChar::lowSurrogate(code)));
        } else {
            out.append(QChar(static_cast<ushort>(code)));
        }
    }
    return out;
}

}  // namespace

TEST(DateText, EveryScriptsDecimalDigitsBecomeWesternDigits) {
    const struct {
        QString in, out;
    } cases[] = {
        {QStringLiteral("2024-02-29__10-00-00.mp4"), QStringLiteral("2024-02-29__10-00-00.mp4")},
        // Arabic-Indic, Extended Arabic-Indic (Persian), Devanagari, Bengali, full-width.
        {FromUcs4({0x0662, 0x0660, 0x0662, 0x0664, '-', 0x0660, 0x0669}), QStringLiteral("2024-09")},
        {FromUcs4({0x06F2, 0x06F0, 0x06F2, 0x06F4, '_', 0x06F9, 0x06F5}), QStringLiteral("2024_95")},
        {FromUcs4({0x0966, 0x096F, 0x09E7, 0xFF18}), QStringLiteral("0918")},
        // Beyond the first plane: mathematical bold digits zero and seven, in a surrogate pair each.
        {FromUcs4({0x1D7CE, 0x1D7D5, '.', 'p', 'n', 'g'}), QStringLiteral("07.png")},
        // Numbers that are not decimal digits stay: superscript two, Roman numeral one, one half.
        {FromUcs4({0x00B2, 0x2160, 0x00BD}), FromUcs4({0x00B2, 0x2160, 0x00BD})},
        // Letters of those scripts stay, and so do a lone surrogate and an empty text.
        {FromUcs4({0x0627, 0x06CC, 0xD835, 'x'}), FromUcs4({0x0627, 0x06CC, 0xD835, 'x'})},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(brq::WithWesternDigits(c.in).toStdU32String(), c.out.toStdU32String()) << c.in.toStdString();
}

TEST(DateText, AlarmTimesAreShownInLocalTime) {
    const std::time_t noonUtc = 1425729600;  // 2015-03-07 12:00:00 UTC
    const struct {
        const char* zone;
        long offset;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"UTC0", 0, "2015-03-07 23:30:00", "2015-03-07 23:30:00"},
        {"Pacific/Kiritimati", 14 * 3600, "2015-03-07 10:30:00", "2015-03-08 00:30:00"},
        {"Pacific/Kiritimati", 14 * 3600, "2015-03-07 09:59:59", "2015-03-07 23:59:59"},
        {"America/Adak", -10 * 3600, "2015-03-08 09:30:00", "2015-03-07 23:30:00"},
        {"America/Adak", -10 * 3600, "2015-03-07 10:00:00", "2015-03-07 00:00:00"},
        // Summer time begins at 02:00 local (12:00 UTC) on 8 March: 02:30 that day is no local time
        // there, but a stored UTC time all the same; after the change the summer clock is shown.
        {"America/Adak", -10 * 3600, "2015-03-08 02:30:00", "2015-03-07 16:30:00"},
        {"America/Adak", -10 * 3600, "2015-03-08 12:30:00", "2015-03-08 03:30:00"},
        // Not a stored time: shown as it is.
        {"Pacific/Kiritimati", 14 * 3600, "2015-03-07", "2015-03-07"},
        {"Pacific/Kiritimati", 14 * 3600, "2015-02-30 10:00:00", "2015-02-30 10:00:00"},
        {"Pacific/Kiritimati", 14 * 3600, "2015-03-07T10:30:00", "2015-03-07T10:30:00"},
        {"Pacific/Kiritimati", 14 * 3600, "", ""},
    };
    for (const auto& c : cases) {
        jqtest::ScopedTimeZone tz(c.zone);
        ASSERT_EQ(jqtest::ScopedTimeZone::OffsetAt(noonUtc), c.offset) << c.zone;
        EXPECT_EQ(brq::AlarmLocalTimeText(QString::fromLatin1(c.stored)).toStdString(), c.shown)
            << c.zone << " " << c.stored;
    }
}
