/*
 * Loads and stores the application's settings in an INI file, with one value object for each key
 * that carries its group, default and range. Read first judges whether the file is sound and only
 * then changes values, through Set, which signals a change. SaveAll and SaveOne write the current
 * values back and report success only after a sync. If a damaged file can be neither read nor
 * moved, Read sets a flag that makes both saves refuse, so the file stays as it is.
 */
#include "brqappsettings.h"

#include "brqfileaside.h"
#include "brqlogcategories.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <initializer_list>

namespace {

const char kGroupPath[] = "PATH_SETTING";
const char kGroupRecord[] = "RECORD_SETTING";
const char kGroupStart[] = "APP_START_SETTING";
const char kGroupLanguage[] = "APP_LANGUAGE_SETTING";
const char kGroupCommon[] = "APP_COMMON_SETTING";

// Longest record file: the record settings page offers up to 150 minutes.
constexpr int kMaxRecordFileMinutes = 150;
// The percentage box of the record settings page goes from 0 to 99.
constexpr int kMaxDiskPercent = 99;
// Language types run from 0 to 9, hence the upper bound kLanguageTypes - 1 in the constructor.
constexpr int kLanguageTypes = 10;
constexpr int kLanguageEnglish = 1;

// The file the registry writes is plain text: a NUL or another control character means damage.
bool LooksLikeText(const QByteArray& bytes) {
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 paths, would turn
    // negative and count as control characters. Tab, line feed and carriage return are let
    // through.
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7f) return false;
    }
    return true;
}

}  // namespace

// The number settings take group, key, default, least and greatest value, in that order. Group and
// key strings are the names in the file, so their spelling must stay: with a changed one, Read
// would miss the stored value and use the default.
BRQAppSettings::BRQAppSettings(QObject* parent)
    : QObject(parent),
      recordPath(kGroupPath, "RECORD_PATH", QString()),
      appIconPath(kGroupPath, "APP_ICON_PATH", QStringLiteral("./Data/AppIcon")),
      deviceCoverImagePath(kGroupPath, "DEVICE_COVER_IMAGE_PATH", QStringLiteral("./Data/AppCoverImage")),
      recordFileMinutes(kGroupRecord, "EVERY_RECORD_FILE_TIME", 30, 1, kMaxRecordFileMinutes),
      allowOverRecord(kGroupRecord, "IS_ALLOW_OVER_RECORD", 1, 0, 1),
      stopRecordDiskPercent(kGroupRecord, "PRECENT_DISK_WHEN_STOP_RECORD", 10, 0, kMaxDiskPercent),
      autoStart(kGroupStart, "IS_ALLOW_AUTO_START", 1, 0, 1),
      minimumWhenStart(kGroupStart, "IS_ALLOW_MINMUM_WHEN_START", 1, 0, 1),
      runInBackground(kGroupStart, "IS_ALLOW_RUN_IN_BACKGROUND_WHEN_CLOSE", 1, 0, 1),
      connectAllWhenStart(kGroupStart, "IS_ALLOW_CONNECT_ALL_DEVICE_WHNE_START", 1, 0, 1),
      // Every type outside the table shows English already.
      languageType(kGroupLanguage, "LOCAL_LANGUAGE_TYPE", kLanguageEnglish, 0, kLanguageTypes - 1),
      // Any value but 0 means a start has written the file.
      firstRun(kGroupCommon, "IS_APP_FIRST_RUN", 0, INT_MIN, INT_MAX) {}

// Calls Reset on the values directly instead of going through Set, so signal_SettingChanged is not
// emitted from here; a page that shows these values has to refresh itself.
void BRQAppSettings::ResetToDefaults() {
    for (BRQSettingValue<QString>* text : {&recordPath, &appIconPath, &deviceCoverImagePath}) text->Reset();
    // Both folder copies follow the record path, so they are taken after its reset.
    recordDirPath = recordPath.Value();
    snapImageDirPath = recordPath.Value();
    for (BRQSettingValue<int>* number : {&recordFileMinutes, &allowOverRecord, &stopRecordDiskPercent, &autoStart,
                                         &minimumWhenStart, &runInBackground, &connectAllWhenStart})
        number->Reset();
}

// The kept path changes only on success, so a failed move leaves an earlier one in place.
bool BRQAppSettings::KeepAside(const QString& path) {
    const QString aside = brq::KeepFileAside(path);
    if (aside.isEmpty()) return false;
    keptAside_ = aside;
    return true;
}

// Runs in two stages: up to the readable test nothing in the settings changes, so the early
// returns leave the old values whole. The lock is held while Set emits, and std::mutex is not
// recursive, so a directly connected slot must not call Read or a save.
BRQAppSettings::ReadResult BRQAppSettings::Read(const QString& path) {
    std::lock_guard<std::mutex> lock(m_mutexIniFile);
    if (!QFileInfo::exists(path)) return ReadResult::NoFile;

    QFile file(path);
    bool readable = file.open(QIODevice::ReadOnly);
    // The raw bytes are checked besides QSettings, whose INI parser may accept content that is not
    // a settings file.
    const QByteArray bytes = readable ? file.readAll() : QByteArray();
    readable = readable && file.error() == QFile::NoError && LooksLikeText(bytes);
    file.close();

    QSettings ini(path, QSettings::IniFormat);
    const std::initializer_list<const BRQSettingValue<int>*> numbers = {
        &recordFileMinutes, &allowOverRecord,     &stopRecordDiskPercent, &autoStart, &minimumWhenStart,
        &runInBackground,   &connectAllWhenStart, &languageType,          &firstRun};
    const std::initializer_list<const BRQSettingValue<QString>*> texts = {&recordPath, &appIconPath,
                                                                          &deviceCoverImagePath};
    // One key found is enough: a file that lacks some keys is still read, and the missing ones
    // take their defaults.
    bool anyKnownKey = false;
    for (const auto* n : numbers) anyKnownKey = anyKnownKey || ini.contains(n->Path());
    for (const auto* t : texts) anyKnownKey = anyKnownKey || ini.contains(t->Path());
    // Text that holds none of our keys is not a settings file we wrote (an empty file is fine).
    readable = readable && ini.status() == QSettings::NoError && (anyKnownKey || bytes.trimmed().isEmpty());

    if (!readable) {
        if (KeepAside(path)) {
            qCWarning(lcRegistry).noquote() << "the settings file cannot be read and was kept as" << keptAside_;
            return ReadResult::KeptAside;
        }
        // Nothing in this class clears the flag again, so saves stay refused for the life of this
        // object.
        writesRefused_ = true;
        qCWarning(lcRegistry).noquote() << "the settings file cannot be read nor moved aside:" << path;
        return ReadResult::Unreadable;
    }

    Set(recordPath, recordPath.FromStored(ini.value(recordPath.Path())));
    Set(appIconPath, appIconPath.FromStored(ini.value(appIconPath.Path())));
    Set(deviceCoverImagePath, deviceCoverImagePath.FromStored(ini.value(deviceCoverImagePath.Path())));
    recordDirPath = recordPath.Value();
    snapImageDirPath = recordPath.Value();
    for (BRQSettingValue<int>* n :
         {&recordFileMinutes, &allowOverRecord, &stopRecordDiskPercent, &autoStart, &minimumWhenStart, &runInBackground,
          &connectAllWhenStart, &languageType, &firstRun}) {
        const QVariant stored = ini.value(n->Path());
        const int value = n->FromStored(stored);
        // Warns when the value used differs from the number stored: "200" for the record minutes
        // exceeds 150, reads as 30 and is logged. A missing key is not valid and stays silent.
        if (stored.isValid() && value != stored.toString().trimmed().toInt())
            qCWarning(lcRegistry).noquote()
                << n->Path() << "holds" << stored.toString().left(32) << "outside its range; it reads as" << value;
        Set(*n, value);
    }
    return ReadResult::Read;
}

// Writes the values held now, whether or not they changed. A missing file is created first, so
// that a folder that cannot be written to shows up as false before QSettings is involved.
bool BRQAppSettings::SaveAll(const QString& path) {
    std::lock_guard<std::mutex> lock(m_mutexIniFile);
    if (writesRefused_) return false;
    if (!QFileInfo::exists(path)) {
        QFile create(path);
        if (!create.open(QIODevice::WriteOnly)) return false;
        create.close();
        // Opened for reading and writing, as QSettings will need both.
        QFile check(path);
        if (!check.open(QIODevice::ReadWrite)) return false;
    }
    QSettings ini(path, QSettings::IniFormat);
    const char* group = nullptr;
    auto enter = [&](const char* next) {
        // Compares the pointers, not the text. The lists below keep values of one group next to
        // each other, so a group is entered once and closed when the next begins.
        if (group == next) return;
        if (group) ini.endGroup();
        ini.beginGroup(QLatin1String(next));
        group = next;
    };
    for (const BRQSettingValue<QString>* t : {&recordPath, &appIconPath, &deviceCoverImagePath}) {
        enter(t->Group());
        ini.setValue(QLatin1String(t->Key()), t->Value());
    }
    for (const BRQSettingValue<int>* n :
         {&recordFileMinutes, &allowOverRecord, &stopRecordDiskPercent, &autoStart, &minimumWhenStart, &runInBackground,
          &connectAllWhenStart, &languageType, &firstRun}) {
        enter(n->Group());
        ini.setValue(QLatin1String(n->Key()), n->Value());
    }
    // Closes the last group, which enter leaves open.
    ini.endGroup();
    // A write error of the INI writer is a failed save, not a silent success.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

// Stores what the setting holds at this moment, so call Set first. Unlike SaveAll it does not
// create a missing file, which would then hold a single key.
bool BRQAppSettings::SaveOne(const QString& path, const BRQSettingValue<QString>& setting) {
    std::lock_guard<std::mutex> lock(m_mutexIniFile);
    if (writesRefused_ || !QFileInfo::exists(path)) return false;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QLatin1String(setting.Group()));
    ini.setValue(QLatin1String(setting.Key()), setting.Value());
    ini.endGroup();
    // QSettings may put off its writing, so status() tells about this save only after the sync.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

// The signal follows the store, so a slot already reads the new value; setting an equal value
// emits nothing.
void BRQAppSettings::Set(BRQSettingValue<int>& setting, int value) {
    if (setting.Set(value)) emit signal_SettingChanged(setting.Path());
}

void BRQAppSettings::Set(BRQSettingValue<QString>& setting, const QString& value) {
    if (setting.Set(value)) emit signal_SettingChanged(setting.Path());
}
