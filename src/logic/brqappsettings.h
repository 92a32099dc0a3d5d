// The application settings kept in "sysconfig.ini" (Qt INI format): one typed value per key with
// its default and range, reading, whole-file and one-key saves, and a signal when a setter
// changes a value. A file that cannot be read is moved aside (its name gains a date) and never
// written over; a value out of range, missing or not a number reads as its default.
//
// Threads: used from the GUI thread. m_mutexIniFile is held only for the whole of a read or a
// save, which call nothing that takes it again; the values themselves are not guarded.
#pragma once

#include "brqsettingvalue.h"

#include <QObject>
#include <QString>

#include <mutex>

class BRQAppSettings : public QObject {
    Q_OBJECT
public:
    explicit BRQAppSettings(QObject* parent = nullptr);

    enum class ReadResult {
        Read,       // the file was read
        NoFile,     // there is no file: every value kept what it held
        KeptAside,  // the file could not be read and was moved aside: every value kept what it held
        Unreadable  // the file could not be read nor moved aside: it stays, and saves refuse to write
    };

    // Every value but the language type and the first-start flag back to its default.
    void ResetToDefaults();
    ReadResult Read(const QString& path);
    // Where the last unreadable file now lies (after KeptAside), else empty.
    QString KeptAsidePath() const { return keptAside_; }
    // All twelve keys; false when the file could not be created, opened or written.
    bool SaveAll(const QString& path);
    // One key inside its group, only into an existing file.
    bool SaveOne(const QString& path, const BRQSettingValue<QString>& setting);

    // Store a value as given (the pages offer only values of the range) and tell when it changed.
    void Set(BRQSettingValue<int>& setting, int value);
    void Set(BRQSettingValue<QString>& setting, const QString& value);

    // ---- "PATH_SETTING" ----
    BRQSettingValue<QString> recordPath;
    BRQSettingValue<QString> appIconPath;
    BRQSettingValue<QString> deviceCoverImagePath;
    // The record folder as last read from the file (the folder page shows it).
    QString recordDirPath;
    QString snapImageDirPath;
    // ---- "RECORD_SETTING" ----
    BRQSettingValue<int> recordFileMinutes;
    BRQSettingValue<int> allowOverRecord;
    BRQSettingValue<int> stopRecordDiskPercent;
    // ---- "APP_START_SETTING" ----
    BRQSettingValue<int> autoStart;
    BRQSettingValue<int> minimumWhenStart;
    BRQSettingValue<int> runInBackground;
    BRQSettingValue<int> connectAllWhenStart;
    // ---- "APP_LANGUAGE_SETTING" ----
    BRQSettingValue<int> languageType;
    // ---- "APP_COMMON_SETTING" ----
    BRQSettingValue<int> firstRun;

signals:
    // "group/key" of the value a setter changed.
    void signal_SettingChanged(const QString& key);

private:
    // Moves an unreadable file aside under a dated name; false when it cannot be moved.
    bool KeepAside(const QString& path);

    std::mutex m_mutexIniFile;
    QString keptAside_;
    // Set when an unreadable file could not be moved: nothing is written over it this run.
    bool writesRefused_ = false;
};
