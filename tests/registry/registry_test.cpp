// The camera registry against a real database file, temporary Res, Data and HOME folders and
// the fake device link: start-up and the settings file, cameras kept in step with the
// database, record folders and file lists, language switch and the locale map.

#include "registrytestsupport.h"
#include "waitfor.h"

#include <QLocale>
#include <QProcess>
#include <QTranslator>

#include <functional>
#include <map>

namespace {

using fakelink::Call;

// Expected default: with a temporary HOME of /tmp/t/home this gives
// /tmp/t/home/Documents/vantrel2_rec. The settings, fallback and first-run tests compare against
// this one string, so a change of the program's default folder has to be repeated here.
QString DefaultRecordFolder(const RegistryFolders& f) {
    return f.home + "/Documents/vantrel2_rec";
}

// ---------------------------------------------------------------- settings file

TEST_F(RegistryTest, FirstStartWritesTheTwelveKeysAndASecondStartKeepsTheFile) {
    {
        // The inner scope destroys the first registry before the file is examined. A registry
        // saves its settings when it goes, so what is checked below is the file in its final
        // state.
        RegistryPtr registry = Start();
        EXPECT_EQ(registry->m_nAppFirstRun, 1);
        EXPECT_EQ(registry->m_strRecordAndImageDirPath, DefaultRecordFolder(m_folders));
        EXPECT_TRUE(QDir(DefaultRecordFolder(m_folders)).exists());
    }
    const QString ini = IniPath();
    ASSERT_TRUE(QFile::exists(ini));
    {
        QSettings s(ini, QSettings::IniFormat);
        // An exact comparison: a sixth group fails the test just as a missing one does.
        EXPECT_EQ(s.childGroups(), QStringList({"APP_COMMON_SETTING", "APP_LANGUAGE_SETTING", "APP_START_SETTING",
                                                "PATH_SETTING", "RECORD_SETTING"}));
        // Three path keys are checked below and nine more in the table, 3 + 9 = 12. The total
        // therefore proves that the registry wrote no key beyond those tested here.
        EXPECT_EQ(s.allKeys().size(), 12);
        EXPECT_EQ(s.value("PATH_SETTING/RECORD_PATH").toString(), DefaultRecordFolder(m_folders));
        EXPECT_EQ(s.value("PATH_SETTING/APP_ICON_PATH").toString(), QString("./Data/AppIcon"));
        EXPECT_EQ(s.value("PATH_SETTING/DEVICE_COVER_IMAGE_PATH").toString(), QString("./Data/AppCoverImage"));
        // The key spellings are the stored format and have to match letter for letter. The
        // language value is computed from the system locale by the registry's own mapping, because
        // a first start takes its language from the system; a fixed number would pass only on
        // machines with that locale.
        const struct {
            const char* key;
            int value;
        } numbers[] = {
            {"RECORD_SETTING/EVERY_RECORD_FILE_TIME", 30},
            {"RECORD_SETTING/IS_ALLOW_OVER_RECORD", 1},
            {"RECORD_SETTING/PRECENT_DISK_WHEN_STOP_RECORD", 10},
            {"APP_START_SETTING/IS_ALLOW_AUTO_START", 1},
            {"APP_START_SETTING/IS_ALLOW_MINMUM_WHEN_START", 1},
            {"APP_START_SETTING/IS_ALLOW_RUN_IN_BACKGROUND_WHEN_CLOSE", 1},
            {"APP_START_SETTING/IS_ALLOW_CONNECT_ALL_DEVICE_WHNE_START", 1},
            {"APP_LANGUAGE_SETTING/LOCAL_LANGUAGE_TYPE",
             QKCameraManager::LanguageTypeForLocaleLanguage(QLocale::system().language())},
            {"APP_COMMON_SETTING/IS_APP_FIRST_RUN", 1},
        };
        for (const auto& n : numbers) {
            // Presence is tested apart from the value because toInt() turns a missing key into 0,
            // and 0 is a real language type (Chinese). Without this check a missing language key
            // could pass on a Chinese system.
            EXPECT_TRUE(s.contains(n.key)) << n.key;
            EXPECT_EQ(s.value(n.key).toInt(), n.value) << n.key;
        }
    }
    // A rewrite by the INI writer would drop this comment line.
    AppendToFile(ini, "; kept unless the file is written\n");
    // Taken with the comment line already appended, so a rewrite that stores the very same values
    // still shows up as a difference.
    const QByteArray before = ReadFile(ini);
    RegistryPtr second = Start();
    // The flag is 1 on both starts, so it does not tell a first start from a later one. It is the
    // value 0 in the file that triggers the reset tested next.
    EXPECT_EQ(second->m_nAppFirstRun, 1);
    EXPECT_EQ(second->m_nRecordFileTimeLength, 30);
    // Compared while the second registry is still alive, so the check covers what the start does
    // and not the save made when the registry goes.
    EXPECT_EQ(ReadFile(ini), before) << "the second start saved the settings";
}

// A stored flag of 0 resets just part of the settings. The record folder goes from /somewhere/else
// to the default and the language from 7 to that of the system, while the record length of 60 is
// kept.
TEST_F(RegistryTest, FirstRunZeroSetsTheRecordFolderBackToTheDefault) {
    WriteIni(
        "[PATH_SETTING]\nRECORD_PATH=/somewhere/else\n"
        "[RECORD_SETTING]\nEVERY_RECORD_FILE_TIME=60\n"
        "[APP_LANGUAGE_SETTING]\nLOCAL_LANGUAGE_TYPE=7\n"
        "[APP_COMMON_SETTING]\nIS_APP_FIRST_RUN=0\n");
    RegistryPtr registry = Start();
    EXPECT_EQ(registry->m_strRecordAndImageDirPath, DefaultRecordFolder(m_folders));
    EXPECT_EQ(registry->GetRecordDirPath(), DefaultRecordFolder(m_folders));
    EXPECT_EQ(registry->m_nRecordFileTimeLength, 60);
    EXPECT_EQ(registry->m_nAppLanguageType,
              QKCameraManager::LanguageTypeForLocaleLanguage(QLocale::system().language()));
    // Read while the registry is still running, which shows that the reset was saved by the start
    // itself. The flag is now 1, so the next start keeps whatever folder the user chooses from
    // here on.
    QSettings s(IniPath(), QSettings::IniFormat);
    EXPECT_EQ(s.value("PATH_SETTING/RECORD_PATH").toString(), DefaultRecordFolder(m_folders));
    EXPECT_EQ(s.value("APP_COMMON_SETTING/IS_APP_FIRST_RUN").toInt(), 1);
}

TEST_F(RegistryTest, MissingKeysReadAsTheirDefaultsAndUnknownKeysSurviveASave) {
    WriteIni("[APP_COMMON_SETTING]\nIS_APP_FIRST_RUN=1\n[OTHER_GROUP]\nOTHER_KEY=kept\n");
    RegistryPtr registry = Start();
    // Never an empty record folder, which would put every camera's folder at the root.
    EXPECT_EQ(registry->m_strRecordAndImageDirPath, DefaultRecordFolder(m_folders));
    EXPECT_EQ(registry->GetSnapImageDirPath(), DefaultRecordFolder(m_folders));
    // A missing language key reads as the fixed default 1 (English), not as the system's language.
    // Only a start without a file, or with the first-run flag at 0, asks the system.
    EXPECT_EQ(registry->m_nAppLanguageType, 1);
    EXPECT_EQ(registry->m_nRecordFileTimeLength, 30);
    EXPECT_EQ(registry->m_nAllowAutoConnectAllDeviceWhenStart, 1);
    // Missing keys are an ordinary state of the file, so the user is told nothing. Notices are
    // kept for a file, folder or database that could not be used.
    EXPECT_TRUE(registry->TakeStartNotices().isEmpty());
    EXPECT_TRUE(registry->SaveAllValueIntoSystemConfigIniFile());
    QSettings s(IniPath(), QSettings::IniFormat);
    EXPECT_EQ(s.value("OTHER_GROUP/OTHER_KEY").toString(), QString("kept"));
    // The file began with two keys, one of the registry's and the foreign one. The save adds the
    // registry's other eleven: 12 + 1 = 13.
    EXPECT_EQ(s.allKeys().size(), 13);
}

// Without the Ini folder the registry still starts on its defaults. The save of all values and the
// save of a single key both return false, and neither leaves a file or folder behind, so a caller
// learns of the loss just from the return value.
TEST_F(RegistryTest, WithoutIniFolderEveryStartIsAFirstStartAndSavesFail) {
    ASSERT_TRUE(QDir(m_folders.res + "/Ini").removeRecursively());
    RegistryPtr registry = Start();
    EXPECT_EQ(registry->m_nAppFirstRun, 1);
    EXPECT_FALSE(registry->SaveAllValueIntoSystemConfigIniFile());
    EXPECT_FALSE(registry->SaveRecordAndImageDirPathIntoIniFile());
    EXPECT_FALSE(QFile::exists(IniPath()));
    EXPECT_FALSE(QDir(m_folders.res + "/Ini").exists()) << "the registry never creates the Ini folder";
}

// The two kinds of save differ. A per-key save needs the file to exist and returns false without
// it, while SaveAllValueIntoSystemConfigIniFile makes a new file with the full set of 12 keys.
TEST_F(RegistryTest, SavesRecreateADeletedFileAndReportAWriteError) {
    RegistryPtr registry = Start();
    ASSERT_TRUE(QFile::remove(IniPath()));
    EXPECT_FALSE(registry->SaveAppIconDirPathIntoIniFile()) << "a per-key save creates no file";
    EXPECT_FALSE(QFile::exists(IniPath()));
    // 150 is the largest length that is read back unchanged (151 would read as 30). The setter
    // leaves the value in memory, and the full save on the next line carries it into the recreated
    // file.
    registry->SetRecordFileTimeLength(150);
    EXPECT_TRUE(registry->SaveAllValueIntoSystemConfigIniFile());
    QSettings s(IniPath(), QSettings::IniFormat);
    EXPECT_EQ(s.allKeys().size(), 12);
    EXPECT_EQ(s.value("RECORD_SETTING/EVERY_RECORD_FILE_TIME").toInt(), 150);

    // The file's place taken by a folder: the writer fails and the save says so.
    ASSERT_TRUE(QFile::remove(IniPath()));
    // With a folder under the settings file's name, neither the full save nor the per-key one can
    // succeed, even though the path exists. Mere existence of the path is thus not enough for a
    // save to report success.
    ASSERT_TRUE(QDir().mkpath(IniPath()));
    EXPECT_FALSE(registry->SaveAllValueIntoSystemConfigIniFile());
    EXPECT_FALSE(registry->SaveDeviceCoverImageDirPathIntoIniFile());
    // The registry is destroyed after this and saves its settings once more, by which time the
    // folder no longer occupies the file's place.
    ASSERT_TRUE(QDir(IniPath()).removeRecursively());
}

// The registry holds the record folder in more than one field. The setter changes the one behind
// GetRecordAndImageDirPath, while GetRecordDirPath and GetSnapImageDirPath keep the old folder
// until the settings are read again. To move the record folder everywhere the order is therefore
// set, save, read.
TEST_F(RegistryTest, RecordFolderSetterChangesOnlyTheMainFieldUntilTheNextRead) {
    RegistryPtr registry = Start();
    // The folder has to exist before the settings are read back: a stored record folder that is
    // missing is replaced by the default, and the last check would then see the default instead.
    ASSERT_TRUE(QDir().mkpath(m_folders.root + "/newrec"));
    const QString old = registry->GetRecordDirPath();
    EXPECT_TRUE(registry->SetRecordAndImageDirPath(m_folders.root + "/newrec"));
    EXPECT_EQ(registry->GetRecordAndImageDirPath(), m_folders.root + "/newrec");
    EXPECT_EQ(registry->GetRecordDirPath(), old);
    EXPECT_EQ(registry->GetSnapImageDirPath(), old);
    EXPECT_TRUE(registry->SaveRecordAndImageDirPathIntoIniFile());
    EXPECT_TRUE(registry->GetAllValueFromSystemConfigIniFile());
    EXPECT_EQ(registry->GetRecordDirPath(), m_folders.root + "/newrec");
}

// A value outside its range, or no number at all, reads as the key's default; one in range stays.
TEST_F(RegistryTest, ValuesOutOfRangeReadAsTheirDefaults) {
    // One row is one start with a single stored text and the value the registry must end up with.
    // The rows sit on the edges of the ranges: 150 minutes is accepted and 151 is not, 0 percent
    // is accepted and 100 is not, language 9 is accepted and 10 is not. The rows that expect 0
    // catch a reader that takes 0 for "not set", and those with "ten" and an empty text catch one
    // that uses the 0 of a failed conversion.
    const struct {
        const char* group;
        const char* key;
        const char* stored;
        int expected;
    } cases[] = {
        {"RECORD_SETTING", "EVERY_RECORD_FILE_TIME", "0", 30},
        {"RECORD_SETTING", "EVERY_RECORD_FILE_TIME", "-5", 30},
        {"RECORD_SETTING", "EVERY_RECORD_FILE_TIME", "151", 30},
        {"RECORD_SETTING", "EVERY_RECORD_FILE_TIME", "ten", 30},
        {"RECORD_SETTING", "EVERY_RECORD_FILE_TIME", "150", 150},
        {"RECORD_SETTING", "IS_ALLOW_OVER_RECORD", "2", 1},
        {"RECORD_SETTING", "IS_ALLOW_OVER_RECORD", "0", 0},
        {"RECORD_SETTING", "PRECENT_DISK_WHEN_STOP_RECORD", "100", 10},
        {"RECORD_SETTING", "PRECENT_DISK_WHEN_STOP_RECORD", "0", 0},
        {"APP_START_SETTING", "IS_ALLOW_CONNECT_ALL_DEVICE_WHNE_START", "-1", 1},
        {"APP_START_SETTING", "IS_ALLOW_RUN_IN_BACKGROUND_WHEN_CLOSE", "", 1},
        {"APP_LANGUAGE_SETTING", "LOCAL_LANGUAGE_TYPE", "10", 1},
        {"APP_LANGUAGE_SETTING", "LOCAL_LANGUAGE_TYPE", "-1", 1},
        {"APP_LANGUAGE_SETTING", "LOCAL_LANGUAGE_TYPE", "9", 9},
    };
    for (const auto& c : cases) {
        // The first-run flag is written as 1 in each round because a 0 would replace the stored
        // language with the system's and so hide what the language rows test.
        WriteIni(
            QString("[APP_COMMON_SETTING]\nIS_APP_FIRST_RUN=1\n[%1]\n%2=%3\n").arg(c.group, c.key, c.stored).toUtf8());
        RegistryPtr registry = Start();
        const QString key = QString("%1/%2").arg(c.group, c.key);
        // Links the key of a case to the field it is read into. A case with a key that has no
        // entry here makes read.at() throw std::out_of_range, so a new key in the table above
        // needs a line in this map too.
        const std::map<QString, int> read = {
            {"RECORD_SETTING/EVERY_RECORD_FILE_TIME", registry->m_nRecordFileTimeLength},
            {"RECORD_SETTING/IS_ALLOW_OVER_RECORD", registry->m_nAllowCoverRecordFile},
            {"RECORD_SETTING/PRECENT_DISK_WHEN_STOP_RECORD", registry->m_nStopRecordWhenOverPrecentOfDisk},
            {"APP_START_SETTING/IS_ALLOW_CONNECT_ALL_DEVICE_WHNE_START",
             registry->m_nAllowAutoConnectAllDeviceWhenStart},
            {"APP_START_SETTING/IS_ALLOW_RUN_IN_BACKGROUND_WHEN_CLOSE", registry->m_nAllowRunInBackgroundWhenClose},
            {"APP_LANGUAGE_SETTING/LOCAL_LANGUAGE_TYPE", registry->m_nAppLanguageType},
        };
        EXPECT_EQ(read.at(key), c.expected) << key.toStdString() << "=" << c.stored;
    }
}

// Bytes no settings writer makes: the file is moved aside under a dated name, untouched, the
// defaults are used and saved to a new file, and the user is told once.
TEST_F(RegistryTest, AnUnreadableSettingsFileIsKeptAsideAndTheUserToldOnce) {
    // The length is passed so that the NUL byte stays in the array. A plain C string would end
    // before it and leave nothing but a valid group and key, which the registry would simply
    // accept.
    QByteArray binary("[PATH_SETTING]\nRECORD_PATH=/x\n\0\x01\x02", 31);
    const QByteArray cases[] = {binary, QByteArray("\xff\xfe garbage without a single key \x80\n"),
                                QByteArray("<html>not settings</html>\n")};
    for (const QByteArray& bytes : cases) {
        // The round before left its moved-aside copy and a new settings file. Without this
        // clean-up the second round would find two kept files where exactly one is expected.
        for (const QString& name : QDir(m_folders.res + "/Ini").entryList(QDir::Files)) {
            QFile::remove(m_folders.res + "/Ini/" + name);
        }
        WriteIni(bytes);
        RegistryPtr registry = Start();
        const QStringList kept = QDir(m_folders.res + "/Ini").entryList({"sysconfig.ini.broken-*"}, QDir::Files);
        // An ASSERT, because kept.first() below must not be called on an empty list. The bytes in
        // hex tell which of the three cases failed.
        ASSERT_EQ(kept.size(), 1) << bytes.toHex().toStdString();
        EXPECT_EQ(ReadFile(m_folders.res + "/Ini/" + kept.first()), bytes);
        EXPECT_EQ(registry->m_nRecordFileTimeLength, 30);
        EXPECT_EQ(registry->m_strRecordAndImageDirPath, DefaultRecordFolder(m_folders));
        QSettings s(IniPath(), QSettings::IniFormat);
        EXPECT_EQ(s.value("RECORD_SETTING/EVERY_RECORD_FILE_TIME").toInt(), 30) << "the defaults were not saved";
        // Taking the notices also empties the list, which is why the second call further down
        // returns nothing. The one notice has to name both the original path and the new name, so
        // that the user can find the old file.
        const QStringList notices = registry->TakeStartNotices();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices.first().contains(IniPath())) << notices.first().toStdString();
        EXPECT_TRUE(notices.first().contains(kept.first())) << notices.first().toStdString();
        EXPECT_TRUE(registry->TakeStartNotices().isEmpty());
    }
}

// A file that cannot be read nor moved (it lies on a read-only file system) is never written over.
TEST(AppSettingsFile, AnUnreadableFileThatCannotMoveIsNeverWritten) {
    // Works on BRQAppSettings directly, with no registry or fixture. /proc/version can be opened
    // for reading, but the proc file system lets nobody rename or replace it, so the step that
    // moves a file aside must fail.
    BRQAppSettings settings;
    ASSERT_TRUE(QFileInfo::exists("/proc/version"));
    // After an Unreadable result the object still holds usable defaults, here 30 minutes, but both
    // kinds of save return false for that path. A caller can go on running with the defaults; it
    // just cannot store them there.
    EXPECT_EQ(settings.Read("/proc/version"), BRQAppSettings::ReadResult::Unreadable);
    EXPECT_EQ(settings.recordFileMinutes.Value(), 30);
    EXPECT_FALSE(settings.SaveAll("/proc/version"));
    EXPECT_FALSE(settings.SaveOne("/proc/version", settings.appIconPath));
}

// Three Set calls give two signals: 30 to 60 is a change, 60 to 60 is not, and the new record path
// is one. The signal carries the full "GROUP/KEY" name, which is also the name the value has in
// the settings file.
TEST(AppSettingsFile, SettersTellWhatChanged) {
    BRQAppSettings settings;
    QStringList changed;
    QObject::connect(&settings, &BRQAppSettings::signal_SettingChanged,
                     [&changed](const QString& key) { changed << key; });
    settings.Set(settings.recordFileMinutes, 60);
    settings.Set(settings.recordFileMinutes, 60);
    settings.Set(settings.recordPath, "/rec");
    EXPECT_EQ(changed, QStringList({"RECORD_SETTING/EVERY_RECORD_FILE_TIME", "PATH_SETTING/RECORD_PATH"}));
}

// A named record folder that is gone: recordings go to the default folder, made for the owner only.
TEST_F(RegistryTest, AMissingRecordFolderFallsBackToTheDefaultFolder) {
    // Neither the folder nor its parent exists. The first-run flag in the file is 1, so the
    // default folder seen below comes from the missing-folder fallback and not from the first-run
    // reset.
    const QString gone = m_folders.root + "/unplugged/rec";
    WriteIni(QString("[PATH_SETTING]\nRECORD_PATH=%1\n[APP_COMMON_SETTING]\nIS_APP_FIRST_RUN=1\n").arg(gone).toUtf8());
    RegistryPtr registry = Start();
    const QString fallback = DefaultRecordFolder(m_folders);
    EXPECT_EQ(registry->GetRecordAndImageDirPath(), fallback);
    EXPECT_EQ(registry->GetRecordDirPath(), fallback);
    EXPECT_EQ(registry->GetSnapImageDirPath(), fallback);
    // The mask keeps the read and execute bits of group and others, and none may be set. Mode 0700
    // leaves an empty set and passes; mode 0755 leaves four bits and fails.
    EXPECT_EQ(QFileInfo(fallback).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeGroup | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    // The fallback must not create the missing folder, and the notice has to name both places: the
    // one the user chose and the one recordings now go to.
    EXPECT_FALSE(QDir(gone).exists());
    const QStringList notices = registry->TakeStartNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().contains(gone) && notices.first().contains(fallback)) << notices.first().toStdString();
    // An empty folder never puts a camera's folder at the root.
    EXPECT_EQ(BRQComFunCore::GetDIDSubPath(QString(), "CAM1"), QString());
}

// A database that cannot be used: it is kept aside untouched, the user learns once where it lies
// and why, and cameras can be added at once to the new database, which the next start keeps.
TEST_F(RegistryTest, AnUnusableDatabaseIsKeptAsideAndANewOneStarts) {
    const QString file = m_folders.data + "/db_vantrel.db";
    // 17 bytes repeated 300 times make 5100 bytes of plain text, so the file is neither empty nor
    // short, and it lacks the header of an SQLite database. SQLite reports such a file as "not a
    // database", the words looked for in the notice.
    const QByteArray bytes = QByteArray("no database here\n").repeated(300);
    WriteFileBytes(file, bytes);
    {
        RegistryPtr registry = Start();
        // Empty although the old file was unusable: this text describes the database in use now,
        // and that is the new one. What happened to the old file is told by the start notice
        // alone.
        EXPECT_TRUE(registry->GetDatabaseProblemText().isEmpty());
        const QStringList kept = QDir(m_folders.data).entryList({"db_vantrel.db.broken-*"}, QDir::Files);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(ReadFile(m_folders.data + "/" + kept.first()), bytes);
        const QStringList notices = registry->TakeStartNotices();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices.first().contains(file) && notices.first().contains("not a database") &&
                    notices.first().contains(m_folders.data + "/" + kept.first()))
            << notices.first().toStdString();
        EXPECT_TRUE(registry->TakeStartNotices().isEmpty());
        EXPECT_TRUE(registry->InsertOneCameraInfo(Camera("CAM1")));
        EXPECT_NE(registry->GetCameraControllerObjByID("CAM1"), nullptr);
    }
    // The second start must find the new database good. It says nothing, still has CAM1 and sets
    // no second file aside, so the count of kept files stays at one.
    RegistryPtr again = Start();
    EXPECT_TRUE(again->TakeStartNotices().isEmpty()) << "told once";
    EXPECT_NE(again->GetCameraControllerObjByID("CAM1"), nullptr);
    EXPECT_EQ(QDir(m_folders.data).entryList({"db_vantrel.db.broken-*"}, QDir::Files).size(), 1);
}

// A link in the database's place is refused as before: named with every refused add, never moved.
TEST_F(RegistryTest, ADatabaseLinkIsNamedAndLeftAlone) {
    const QString file = m_folders.data + "/db_vantrel.db";
    const QString target = m_folders.root + "/elsewhere.db";
    // SQLite accepts an empty file as a new database, so the content behind the link would cause
    // no error. The refusal below can only come from the link itself.
    WriteFileBytes(target, QByteArray());
    ASSERT_TRUE(QFile::link(target, file));
    RegistryPtr registry = Start();
    // In contrast to the broken file above, the problem lasts for the whole run: the reason stays
    // readable here, the notice begins with the same words, and an insert returns false and makes
    // no camera object.
    const QString reason = registry->GetDatabaseProblemText();
    EXPECT_TRUE(reason.contains(file) && reason.contains("symbolic link")) << reason.toStdString();
    const QStringList notices = registry->TakeStartNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().startsWith(reason)) << notices.first().toStdString();
    EXPECT_FALSE(registry->InsertOneCameraInfo(Camera("CAM1")));
    EXPECT_EQ(registry->GetCameraControllerObjByID("CAM1"), nullptr);
    // Destroyed before the files are looked at, so that closing and the final saves are covered
    // too. The target must still be empty, which shows that nothing was written through the link.
    registry.reset();
    EXPECT_TRUE(QFileInfo(file).isSymLink());
    EXPECT_TRUE(ReadFile(target).isEmpty());
    // The wide filter also lists folders and dangling links, so anything set aside under a broken
    // name would be found, whatever its kind.
    EXPECT_TRUE(QDir(m_folders.data).entryList({"*.broken-*"}, QDir::AllEntries | QDir::System).isEmpty());

    ASSERT_TRUE(QFile::remove(file));
    // The registry returned by Start() lives to the end of this statement. With the link gone, a
    // start in the same data folder has no problem left to report.
    EXPECT_TRUE(Start()->GetDatabaseProblemText().isEmpty());
}

// ---------------------------------------------------------------- cameras

TEST_F(RegistryTest, ConnectAllZeroKeepsStoredCamerasIdleButAnAddedCameraConnects) {
    // The rows are stored before the registry starts, so it meets them as cameras of an earlier
    // run. The setting of 0 holds back just the connecting at start; the camera objects are still
    // made.
    StoreCameras({Camera("CAMA-000001-AAAAA"), Camera("CAMB-000002-BBBBB")});
    WriteIni(
        "[APP_START_SETTING]\nIS_ALLOW_CONNECT_ALL_DEVICE_WHNE_START=0\n"
        "[APP_COMMON_SETTING]\nIS_APP_FIRST_RUN=1\n");
    RegistryPtr registry = Start();
    ASSERT_NE(registry->GetCameraControllerObjByID("CAMA-000001-AAAAA"), nullptr);
    ASSERT_NE(registry->GetCameraControllerObjByID("CAMB-000002-BBBBB"), nullptr);
    EXPECT_TRUE(fakelink::Calls(Call::Connect).empty());

    // Adding a camera connects it whatever the start setting says. Exactly one Connect call also
    // shows that the insert did not connect the two idle cameras along the way.
    EXPECT_TRUE(registry->InsertOneCameraInfo(Camera("CAMC-000003-CCCCC")));
    EXPECT_TRUE(fakelink::IsConnected("CAMC-000003-CCCCC"));
    EXPECT_EQ(fakelink::Calls(Call::Connect).size(), 1u);
    ASSERT_EQ(registry->GetAllCamera().size(), 3);
    EXPECT_EQ(registry->GetAllCamera().last().m_strDID, QString("CAMC-000003-CCCCC"));
    EXPECT_EQ(registry->SelectCameraInfo("CAMC-000003-CCCCC").m_strDeviceName, QString("name of CAMC-000003-CCCCC"));
}

TEST_F(RegistryTest, StoredCamerasConnectAtStartByDefault) {
    // No settings file is written here, so the default of the connect-all setting, 1, applies. The
    // two DIDs differ in case alone, and a lookup that ignored case would merge them into one
    // object.
    StoreCameras({Camera("CAMA-000001-AAAAA"), Camera("cama-000001-aaaaa")});
    RegistryPtr registry = Start();
    EXPECT_TRUE(fakelink::IsConnected("CAMA-000001-AAAAA"));
    EXPECT_TRUE(fakelink::IsConnected("cama-000001-aaaaa"));
    QBRQCamera* upper = registry->GetCameraControllerObjByID("CAMA-000001-AAAAA");
    QBRQCamera* lower = registry->GetCameraControllerObjByID("cama-000001-aaaaa");
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_NE(upper, lower) << "DIDs differing in case are two cameras";
    EXPECT_EQ(upper->m_strCameraName, QString("name of CAMA-000001-AAAAA"));
    // An unregistered DID is an ordinary answer and no error: the object lookup gives a null
    // pointer, which callers have to test, and the user name comes back empty.
    EXPECT_EQ(registry->GetCameraControllerObjByID("NOT-REGISTERED"), nullptr);
    EXPECT_EQ(registry->GetCameraUserName("NOT-REGISTERED"), QString());
    EXPECT_FALSE(registry->HasTheCameraRecording());
}

// Inserting a DID that is already stored acts as an update of the list. No second object or entry
// appears, the list shows the new name and user, and the running object goes on with its old name
// and account. UpdateCameraInfo2, tested further down, is the call that also changes the object.
TEST_F(RegistryTest, InsertingAStoredDIDUpdatesRowAndCacheButNotTheObject) {
    StoreCameras({Camera("CAMA-000001-AAAAA")});
    RegistryPtr registry = Start();
    QBRQCamera* camera = registry->GetCameraControllerObjByID("CAMA-000001-AAAAA");
    ASSERT_NE(camera, nullptr);
    CKCameraInfoObj changed = Camera("CAMA-000001-AAAAA");
    changed.m_strDeviceName = "renamed";
    changed.m_strUserName = "other";
    EXPECT_TRUE(registry->InsertOneCameraInfo(changed));
    // The same pointer as before, so code that holds on to the object is not cut off by a repeated
    // insert.
    EXPECT_EQ(registry->GetCameraControllerObjByID("CAMA-000001-AAAAA"), camera);
    EXPECT_EQ(registry->GetCameraCameraName("CAMA-000001-AAAAA"), QString("renamed"));
    EXPECT_EQ(registry->SelectCameraInfo("CAMA-000001-AAAAA").m_strUserName, QString("other"));
    EXPECT_EQ(camera->m_strCameraName, QString("name of CAMA-000001-AAAAA"));
    EXPECT_EQ(camera->GetAccount(), QString("admin"));
    EXPECT_EQ(registry->GetAllCamera().size(), 1);
}

TEST_F(RegistryTest, DeletingACameraKeepsItsAlarmRows) {
    RegistryPtr registry = Start();
    ASSERT_TRUE(registry->InsertOneCameraInfo(Camera("CAMA-000001-AAAAA")));
    BRQAlarmLogInfo alarm;
    alarm.did = "CAMA-000001-AAAAA";
    alarm.event_type = 1;
    // An ASSERT, since the checks after the delete mean nothing if the alarm row was never stored.
    ASSERT_TRUE(registry->InsertOneAlarmInfo(alarm));

    EXPECT_TRUE(registry->DeleteCameraInfoByDID("CAMA-000001-AAAAA"));
    // After a delete the camera is gone from the objects, the cache and the count together, while
    // its alarms can still be found both by DID and by event type.
    EXPECT_EQ(registry->GetCameraControllerObjByID("CAMA-000001-AAAAA"), nullptr);
    EXPECT_EQ(registry->GetCameraInfoByID("CAMA-000001-AAAAA"), nullptr);
    EXPECT_EQ(registry->GetCameraInfoCountByID("CAMA-000001-AAAAA"), 0);
    // The link closes off the GUI thread.
    EXPECT_TRUE(jqtest::WaitFor([] { return !fakelink::IsConnected("CAMA-000001-AAAAA"); }));
    EXPECT_EQ(registry->GetAllAlarmLogInfoForOneDevice("CAMA-000001-AAAAA").size(), 1);
    EXPECT_EQ(registry->GetTheEvenTypeAlarmLogInfo(1).size(), 1);
}

// An update changes the database row first, then the cache, then the running object, and stops
// where a step fails. The first half shows the full path working, the second closes the database
// and shows that a failed row leaves the later two untouched.
TEST_F(RegistryTest, UpdatesChangeCacheAndObjectOnlyAfterTheRowChanged) {
    StoreCameras({Camera("CAMA-000001-AAAAA")});
    RegistryPtr registry = Start();
    QBRQCamera* camera = registry->GetCameraControllerObjByID("CAMA-000001-AAAAA");
    ASSERT_NE(camera, nullptr);

    // A DID that is not in the list is refused with false and adds nothing.
    EXPECT_FALSE(registry->UpdateCameraInfo2("u", "p", "n", "NOT-CACHED"));
    EXPECT_TRUE(registry->UpdateCameraInfo2("user2", "pass2", "name2", "CAMA-000001-AAAAA"));
    EXPECT_EQ(registry->SelectCameraInfo("CAMA-000001-AAAAA").m_strDeviceName, QString("name2"));
    EXPECT_EQ(registry->GetCameraUserPassword("CAMA-000001-AAAAA"), QString("pass2"));
    // The object takes over the new login and name while its link stays up.
    EXPECT_EQ(camera->GetAccount(), QString("user2"));
    EXPECT_EQ(camera->GetPassword(), QString("pass2"));
    EXPECT_EQ(camera->m_strCameraName, QString("name2"));
    EXPECT_TRUE(fakelink::IsConnected("CAMA-000001-AAAAA")) << "no reconnect";

    EXPECT_TRUE(registry->UpdateCameraInfoForGroupName("garden", "CAMA-000001-AAAAA"));
    EXPECT_EQ(registry->GetCameraInfoInBuffer("CAMA-000001-AAAAA").m_strGroupName, QString("garden"));
    EXPECT_EQ(registry->SelectOneGroupCameraInfos("garden").size(), 1);

    // With the database closed every update fails and nothing else changes.
    registry->CloseDB();
    EXPECT_FALSE(registry->UpdateCameraInfo2("user3", "pass3", "name3", "CAMA-000001-AAAAA"));
    EXPECT_FALSE(registry->UpdateCameraInfoForUserNameAndPassword("user4", "pass4", "CAMA-000001-AAAAA"));
    EXPECT_FALSE(registry->UpdateCameraInfoForDeviceName("name5", "CAMA-000001-AAAAA"));
    EXPECT_FALSE(registry->InsertOneCameraInfo(Camera("CAMZ-000009-ZZZZZ")));
    EXPECT_FALSE(registry->DeleteCameraInfoByDID("CAMA-000001-AAAAA"));
    // Still the values of the last update that worked, in the cache and in the object. The refused
    // insert made no object and the refused delete took nothing away, so the list has one camera
    // as before.
    const CKCameraInfoObj cached = registry->GetCameraInfoInBuffer("CAMA-000001-AAAAA");
    EXPECT_EQ(cached.m_strDeviceName, QString("name2"));
    EXPECT_EQ(cached.m_strUserName, QString("user2"));
    EXPECT_EQ(cached.m_strPassword, QString("pass2"));
    EXPECT_EQ(camera->GetAccount(), QString("user2"));
    EXPECT_EQ(camera->m_strCameraName, QString("name2"));
    EXPECT_EQ(registry->GetCameraControllerObjByID("CAMZ-000009-ZZZZZ"), nullptr);
    EXPECT_EQ(registry->GetAllCamera().size(), 1);
}

TEST_F(RegistryTest, NoPasswordReachesTheLog) {
    // Created before the registry, so that messages from the start are collected as well.
    LogCollector log;
    RegistryPtr registry = Start();
    CKCameraInfoObj info = Camera("CAMA-000001-AAAAA");
    // The three passwords reach the registry by different calls, an insert and two kinds of
    // update, and share the ending "secret-pw". One search below thus finds any of them, and the
    // first letters show which call logged it.
    info.m_strPassword = "Xq7-secret-pw";
    ASSERT_TRUE(registry->InsertOneCameraInfo(info));
    ASSERT_TRUE(registry->UpdateCameraInfoForUserNameAndPassword("admin", "Yz9-secret-pw", "CAMA-000001-AAAAA"));
    ASSERT_TRUE(registry->UpdateCameraInfoForPasswordName("Wv5-secret-pw", "CAMA-000001-AAAAA"));
    // Reconnecting uses the stored login again, one more occasion on which it could end up in a
    // message.
    registry->StartReConnnectAllDevice();
    for (const QString& line : log.Lines()) {
        EXPECT_FALSE(line.contains("secret-pw")) << line.toStdString();
    }
}

TEST_F(RegistryTest, TeardownRemovesObjectsThenCacheThenTheLink) {
    StoreCameras({Camera("CAMA-000001-AAAAA"), Camera("CAMB-000002-BBBBB")});
    RegistryPtr registry = Start();
    // Stops and removes the camera objects but leaves the cached list alone. The link is checked
    // at once, without the wait needed after DeleteCameraInfoByDID, because here the connections
    // are closed by the time the call returns.
    registry->ClearAllCameraControls();
    EXPECT_EQ(registry->GetCameraControllerObjByID("CAMA-000001-AAAAA"), nullptr);
    EXPECT_EQ(registry->GetAllCamera().size(), 2) << "the cache lists them until ClearAllCamera";
    EXPECT_FALSE(fakelink::IsConnected("CAMA-000001-AAAAA"));
    // Does the rest of the quit order: it empties the cache and shuts the device link down. It
    // also has to cope with the camera objects being gone already, as they are here.
    registry->TearDownAtQuit();
    EXPECT_TRUE(registry->GetAllCamera().isEmpty());
    EXPECT_FALSE(fakelink::IsInitialized());
    // TearDownAtQuit has shut the link down for the whole process. This brings it up again before
    // the registry is destroyed and other tests run.
    registry->InitTheSDK();
}

// Pages follow the camera list through the directory's signal: one per operation that changed
// the list or a camera object, none for one that changed nothing, sent when list and objects
// agree again and with no lock held (the receiver reads the registry back).
TEST_F(RegistryTest, EveryChangeOfTheCameraListIsToldOnceWhenListAndObjectsAgree) {
    StoreCameras({Camera("CAMA-000001-AAAAA")});
    RegistryPtr registry = Start();
    QKCameraManager* r = registry.get();
    int told = 0;
    QStringList listed;
    QStringList withObject;
    // Declared after the counter and lists that the slot writes to, so it is destroyed before them
    // and before the registry. The connection ends with it, and a signal sent while the registry
    // goes away cannot reach dead variables.
    QObject receiver;
    // Sender and receiver live in this thread, so the slot runs inside the operation that sent the
    // signal. It reads list and objects at that very moment, which is how a signal sent too early
    // is noticed: a listed DID would then be missing from withObject.
    QObject::connect(r, &BRQCameraDirectory::signal_CameraListChanged, &receiver, [&] {
        ++told;
        listed.clear();
        withObject.clear();
        for (const CKCameraInfoObj& info : r->GetAllCamera()) {
            listed << info.m_strDID;
            if (r->GetCameraControllerObjByID(info.m_strDID)) withObject << info.m_strDID;
        }
    });
    const QString a = "CAMA-000001-AAAAA";
    const QString b = "CAMB-000002-BBBBB";
    // The cases run in order against one registry and build on each other: b is added by the
    // first, renamed later and then deleted, and the database is closed only after the cases that
    // need it. A new case has to fit the state left by those before it. told is the number of
    // signals expected; objects is looked at only where a signal is due, and it is false after
    // every object was stopped because the list then still shows a without an object.
    const struct {
        const char* what;
        std::function<void()> run;
        int told;
        bool objects;  // every listed camera has its object
    } cases[] = {
        {"insert a new camera", [&] { EXPECT_TRUE(r->InsertOneCameraInfo(Camera(b))); }, 1, true},
        {"insert a stored camera", [&] { EXPECT_TRUE(r->InsertOneCameraInfo(Camera(b))); }, 1, true},
        {"name and login", [&] { EXPECT_TRUE(r->UpdateCameraInfo2("u", "p", "n", a)); }, 1, true},
        {"name and login of an unknown DID", [&] { EXPECT_FALSE(r->UpdateCameraInfo2("u", "p", "n", "NONE")); }, 0,
         false},
        {"login", [&] { EXPECT_TRUE(r->UpdateCameraInfoForUserNameAndPassword("u2", "p2", a)); }, 1, true},
        {"whole record", [&] { EXPECT_TRUE(r->UpdateCameraInfo(Camera(a))); }, 1, true},
        {"one column", [&] { EXPECT_TRUE(r->UpdateCameraInfoForGroupName("garden", a)); }, 1, true},
        {"the cache alone", [&] { EXPECT_TRUE(r->UpdateCameraInfoForDeviceTypeInBufferList("2", a)); }, 1, true},
        {"the cache of an unknown DID", [&] { EXPECT_FALSE(r->UpdateCameraInfoInBufferList("n", "u", "p", "NONE")); },
         0, false},
        {"an object alone", [&] { r->UpdateOneCameraControllerDeviceName(b, "renamed"); }, 1, true},
        {"the object of an unknown DID", [&] { r->UpdateOneCameraControllerPassword("NONE", "x"); }, 0, false},
        {"delete", [&] { EXPECT_TRUE(r->DeleteCameraInfoByDID(b)); }, 1, true},
        {"only look",
         [&] {
             EXPECT_EQ(r->GetAllCamera().size(), 1);
             EXPECT_NE(r->GetCameraControllerObjByID(a), nullptr);
             EXPECT_EQ(r->SelectCameraInfo(a).m_strDID, a);
         },
         0, false},
        {"database closed",
         [&] {
             // Three refused operations in one case, so a single signal from any of them breaks
             // the expected 0.
             r->CloseDB();
             EXPECT_FALSE(r->InsertOneCameraInfo(Camera(b)));
             EXPECT_FALSE(r->DeleteCameraInfoByDID(a));
             EXPECT_FALSE(r->UpdateCameraInfoForDeviceName("x", a));
         },
         0, false},
        {"every object stopped", [&] { r->ClearAllCameraControls(); }, 1, false},
        {"no object left to stop", [&] { r->ClearAllCameraControls(); }, 0, false},
        {"the cache emptied", [&] { r->ClearAllCamera(); }, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        told = 0;
        c.run();
        EXPECT_EQ(told, c.told);
        // Without a signal, listed and withObject still hold what an earlier case left there, so
        // comparing them would say nothing.
        if (told == 0) continue;
        // What the receiver saw is what the registry holds now.
        QStringList now;
        // Read again after the operation has returned. If the list changed once more after the
        // signal, the two differ, and a page that relied on the signal would be showing an
        // outdated list.
        for (const CKCameraInfoObj& info : r->GetAllCamera()) now << info.m_strDID;
        EXPECT_EQ(listed, now);
        if (c.objects) {
            EXPECT_EQ(withObject, listed);
        }
    }
}

// g_walking is true while the registry goes over its cameras. The queued slot copies it into
// g_slotRanInWalk, which records afterwards whether the slot ran inside the walk or later.
bool g_walking = false;
bool g_slotRanInWalk = false;
// Stopping a camera runs queued slots while it waits for the link; a slot that adds or deletes
// cameras meanwhile must not break the walk over all cameras.
TEST_F(RegistryTest, CamerasAddedOrDeletedByASlotDuringAWalkOverAllCameras) {
    StoreCameras({Camera("CAMA-000001-AAAAA"), Camera("CAMB-000002-BBBBB")});
    RegistryPtr registry = Start();
    QObject context;
    QKCameraManager* r = registry.get();
    // Queued, so nothing happens here yet. The slot runs when events are next processed: within
    // StopAllDeviceConnect if that waits for the link, otherwise at sendPostedEvents below.
    QMetaObject::invokeMethod(
        &context,
        [r] {
            g_slotRanInWalk = g_walking;
            // Removes a camera the walk may still have ahead of it and adds one it has not seen,
            // the two changes that would break an iteration over the live container.
            r->DeleteCameraInfoByDID("CAMB-000002-BBBBB");
            r->InsertOneCameraInfo(Camera("CAMC-000003-CCCCC"));
        },
        Qt::QueuedConnection);
    g_walking = true;
    registry->StopAllDeviceConnect();
    g_walking = false;
    // Runs the slot now if the walk did not. After this line its work is done in either case, so
    // the two checks below hold whichever way it went.
    QCoreApplication::sendPostedEvents(&context);
    if (!g_slotRanInWalk) std::printf("note: the slot ran after the walk; nothing re-entered it\n");
    EXPECT_EQ(registry->GetCameraControllerObjByID("CAMB-000002-BBBBB"), nullptr);
    EXPECT_NE(registry->GetCameraControllerObjByID("CAMC-000003-CCCCC"), nullptr);

    // Whether the clear waits, and so runs the slot, depends on the link: a camera added after the
    // clear keeps its object, one added during it is cleared with the others.
    QMetaObject::invokeMethod(
        &context,
        [r] {
            g_slotRanInWalk = g_walking;
            r->InsertOneCameraInfo(Camera("CAMD-000004-DDDDD"));
        },
        Qt::QueuedConnection);
    // The same arrangement around the clear. The slot sets g_slotRanInWalk anew, so the value left
    // by the first walk plays no part in the last check.
    g_walking = true;
    registry->ClearAllCameraControls();
    g_walking = false;
    QCoreApplication::sendPostedEvents(&context);
    // These two had their objects before the clear began and lose them on either path.
    // CAMB-000002-BBBBB is not in the list because the first slot deleted it.
    for (const char* did : {"CAMA-000001-AAAAA", "CAMC-000003-CCCCC"})
        EXPECT_EQ(registry->GetCameraControllerObjByID(did), nullptr) << did;
    // Both sides have to agree. If the slot ran during the clear, the new camera was cleared as
    // well: no object, true == true. If it ran afterwards, the object is still there: false ==
    // false.
    EXPECT_EQ(registry->GetCameraControllerObjByID("CAMD-000004-DDDDD") == nullptr, g_slotRanInWalk);
}

// ---------------------------------------------------------------- record folders

class RecordFiles : public RegistryTest {
protected:
    // Builds one camera folder with a sample of whatever the file functions have to tell apart:
    // images and videos in lower and upper case, a text file, a hidden file, a folder named like
    // an image and a link to an image.
    void SetUp() override {
        RegistryTest::SetUp();
        m_registry = Start();
        // This setter changes only the main record folder field, and that is enough: the functions
        // that take a DID look for CAM1 under it.
        m_registry->SetRecordAndImageDirPath(m_folders.root + "/rec");
        m_cam = m_folders.root + "/rec/CAM1";
        ASSERT_TRUE(QDir().mkpath(m_cam + "/f.png"));
        for (const char* name : {"a.png", "b.JPG", "c.mp4", "d.avi", "e.txt", ".h.png"})
            WriteFileBytes(m_cam + "/" + name, "x");
        ASSERT_TRUE(QFile::link(m_cam + "/a.png", m_cam + "/g.png"));
    }
    // The registry saves its settings when it goes: while the test's folders are still in use,
    // not after the base has pointed Res back at the program's own staged folder.
    void TearDown() override {
        // The order matters: the registry goes first and the base fixture is taken down second.
        m_registry.reset();
        RegistryTest::TearDown();
    }
    RegistryPtr m_registry;
    QString m_cam;
};

TEST_F(RecordFiles, CountsAndListsSeePlainFilesOnly) {
    // The two images are a.png and b.JPG; the hidden .h.png, the folder f.png and the link g.png
    // do not count. The two videos are c.mp4 and d.avi.
    EXPECT_EQ(m_registry->GetAllImageFilesNumInFileFoldByDID("CAM1"), 2);
    EXPECT_EQ(m_registry->GetAllRecordFilesNumInFileFoldByDID("CAM1"), 2);
    // The path lists are narrower than the counts: b.JPG and d.avi are counted above but not
    // listed here. A count must therefore not be used as the length of a list or as the limit of
    // an index into it.
    EXPECT_EQ(m_registry->GetAllImageFilesListInFileFoldByDID("CAM1"), QStringList{m_cam + "/a.png"});
    EXPECT_EQ(m_registry->GetAllRecordFilesListInFileFoldByDID("CAM1"), QStringList{m_cam + "/c.mp4"});
    // The caller owns the returned list and has to delete it, hence the unique_ptr. This list does
    // include b.JPG, unlike the path list of the same folder.
    std::unique_ptr<QList<QFileInfo>> images(m_registry->GetAllImageFileInfoListByDID("CAM1"));
    ASSERT_TRUE(images);
    ASSERT_EQ(images->size(), 2);
    EXPECT_EQ(images->at(0).fileName(), QString("a.png"));
    EXPECT_EQ(images->at(1).fileName(), QString("b.JPG"));
    // Here d.avi is left out again, so for videos the file info list agrees with the path list and
    // not with the count of 2.
    std::unique_ptr<QList<QFileInfo>> records(m_registry->GetAllRecordFileInfoListByDID("CAM1"));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1);
    EXPECT_EQ(records->at(0).fileName(), QString("c.mp4"));
}

TEST_F(RecordFiles, MissingFolderAndRefusedDIDsGiveNothing) {
    // A folder that "../" would reach exists, so only the refusal keeps it out.
    ASSERT_TRUE(QDir().mkpath(m_folders.root + "/x"));
    WriteFileBytes(m_folders.root + "/x/escape.png", "x");
    // An image directly in the record folder, which the DIDs "." and "" would reach if they were
    // simply appended to the path.
    WriteFileBytes(m_folders.root + "/rec/top.png", "x");
    for (const QString& did :
         {QString("NOFOLDER"), QString("../x"), QString(".."), QString("."), QString(""), QString("a\\b")}) {
        EXPECT_EQ(m_registry->GetAllImageFilesNumInFileFoldByDID(did), 0) << did.toStdString();
        EXPECT_EQ(m_registry->GetAllRecordFilesNumInFileFoldByDID(did), 0) << did.toStdString();
        EXPECT_TRUE(m_registry->GetAllImageFilesListInFileFoldByDID(did).isEmpty()) << did.toStdString();
        EXPECT_TRUE(m_registry->GetAllRecordFilesListInFileFoldByDID(did).isEmpty()) << did.toStdString();
        // No folder or a refused DID gives a null pointer and not an empty list, so callers have
        // to test it before use. The path lists and counts answer the same case with an empty list
        // and 0.
        EXPECT_EQ(m_registry->GetAllImageFileInfoListByDID(did), nullptr) << did.toStdString();
        EXPECT_EQ(m_registry->GetAllRecordFileInfoListByDID(did), nullptr) << did.toStdString();
    }
    // Counting by path instead of DID does see top.png. The zeros above thus come from refusing
    // the DID and not from a file that could not be found.
    EXPECT_EQ(m_registry->GetAllImageFilesNumInFileFold(m_folders.root + "/rec"), 1);
}

TEST_F(RecordFiles, ListsAreOldestFirst) {
    const QString cam = m_folders.root + "/rec/CAM2";
    ASSERT_TRUE(QDir().mkpath(cam));
    // The newer recording is written first, so neither the order of creation nor the files' own
    // times give the expected result. The order has to come from the date and time in the name.
    WriteFileBytes(cam + "/2024-01-02__10-00-00.mp4", "x");
    WriteFileBytes(cam + "/2024-01-01__23-59-59.mp4", "x");
    const QStringList paths = m_registry->GetAllRecordFilesListInFileFoldByDID("CAM2");
    ASSERT_EQ(paths.size(), 2);
    EXPECT_TRUE(paths.first().endsWith("2024-01-01__23-59-59.mp4"));
    std::unique_ptr<QList<QFileInfo>> infos(m_registry->GetAllRecordFileInfoListByDID("CAM2"));
    ASSERT_TRUE(infos);
    EXPECT_EQ(infos->first().fileName(), QString("2024-01-01__23-59-59.mp4"));
}

// Names that earlier versions wrote in the system's digits (Arabic-Indic, Persian) take their
// place by their time among today's names.
TEST_F(RecordFiles, NamesInOtherDigitsTakeTheirPlaceByTime) {
    const QString cam = m_folders.root + "/rec/CAM3";
    ASSERT_TRUE(QDir().mkpath(cam));
    // The digits before the suffix in the script whose zero is `zero`.
    const auto inDigits = [](const QString& text, ushort zero) {
        QString out = text;
        // Stops at the last dot, so the 4 in "mp4" stays as it is and the suffix is still
        // recognised. With zero = 0x0660 a '2' becomes 0x0660 + 0x32 - 0x30 = 0x0662, the
        // Arabic-Indic two.
        for (int i = 0; i < out.lastIndexOf('.'); ++i)
            if (out[i].isDigit()) out[i] = QChar(static_cast<ushort>(zero + out[i].unicode() - '0'));
        return out;
    };
    // Oldest first.
    const QStringList names{inDigits("2023-12-31__23-00-00.mp4", 0x06F0), "2024-01-01__08-00-00.mp4",
                            inDigits("2024-01-01__09-00-00.mp4", 0x0660), "2024-01-01__10-00-00.MP4",
                            inDigits("2024-01-02__00-00-00.mp4", 0x06F0)};
    for (const QString& name : names) WriteFileBytes(cam + "/" + name, "x");
    // A plain text sort would fail here: ASCII digits come before Arabic-Indic ones and those
    // before Persian ones, so the oldest name, from 2023, would land behind the three from
    // 2024-01-01. The names must be compared by the time they stand for.
    QStringList expected;
    for (const QString& name : names) expected << cam + "/" + name;
    // Joined into one string so that a failure prints the whole order readably.
    EXPECT_EQ(m_registry->GetAllRecordFilesListInFileFoldByDID("CAM3").join('\n').toStdString(),
              expected.join('\n').toStdString());
    std::unique_ptr<QList<QFileInfo>> infos(m_registry->GetAllRecordFileInfoListByDID("CAM3"));
    ASSERT_TRUE(infos);
    QStringList listed;
    for (const QFileInfo& info : *infos) listed << info.fileName();
    EXPECT_EQ(listed.join('\n').toStdString(), names.join('\n').toStdString());
    // Snapshots alike.
    for (const QString& name : names) WriteFileBytes(cam + "/" + QString(name).replace(".mp4", ".png"), "x");
    const QStringList images = m_registry->GetAllImageFilesListInFileFoldByDID("CAM3");
    // Four and not five: replace() is case-sensitive and leaves the name ending in .MP4 alone, so
    // that round writes the video file again and makes no snapshot.
    ASSERT_EQ(images.size(), 4);
    EXPECT_TRUE(images.first().endsWith(inDigits("2023-12-31__23-00-00.png", 0x06F0)));
    EXPECT_TRUE(images.last().endsWith(inDigits("2024-01-02__00-00-00.png", 0x06F0)));
}

// ---------------------------------------------------------------- language

TEST_F(RegistryTest, LanguageTypesChooseTheirFilesAndUnknownTypesEnglish) {
    // Each file translates the probe text "Hello" into a word that names the file, so the
    // translation seen below tells which one was loaded. The file names have to match those the
    // registry asks for, spelling included.
    BuildQm("language_english", "english");
    BuildQm("language_tradtionChinese", "traditional");
    BuildQm("language_cn", "simplified");
    RegistryPtr registry = Start();
    const struct {
        int type;
        const char* expected;
    } cases[] = {{12, "english"},   {-1, "english"}, {2, "traditional"},
                 {0, "simplified"}, {1, "english"},  {3, "Hello"} /* no French file: the source text */};
    // The order of the rows matters: type 3 comes right after English and has no file, so seeing
    // the source text proves that the previous translation was removed. An unknown type such as 12
    // shows English but stays in m_nAppLanguageType as given, and the return value is 1 even when
    // no file was found.
    for (const auto& c : cases) {
        EXPECT_EQ(registry->SetTheAppLanguage(c.type), 1);
        EXPECT_EQ(registry->m_nAppLanguageType, c.type);
        EXPECT_EQ(QCoreApplication::translate("RegistryProbe", "Hello"), QString(c.expected)) << c.type;
    }
    EXPECT_EQ(QKCameraManager::LanguageFileNameForType(5), QString("language_janpanese.qm"));
}

// Qt's default locale (month and day names, date formats) is the language's, never the system's.
TEST_F(RegistryTest, TheDefaultLocaleFollowsTheLanguage) {
    RegistryPtr registry = Start();
    // The position in the array is the language type, from 0 for simplified Chinese to 9 for
    // Spanish. A new language type needs its locale at the matching place here and a higher limit
    // in the loop below.
    const char* const expected[] = {"zh_CN", "en_US", "zh_TW", "fr_FR", "ko_KR",
                                    "ja_JP", "pt_BR", "de_DE", "ru_RU", "es_ES"};
    for (int type = 0; type < 10; ++type) {
        registry->SetTheAppLanguage(type);
        EXPECT_EQ(QLocale().name(), QString(expected[type])) << type;
    }
    registry->SetTheAppLanguage(8);
    // Checks real locale data, not just the name: the month in the form used on its own, as a
    // calendar heading needs it.
    EXPECT_EQ(QLocale().standaloneMonthName(12), QString::fromUtf8("декабрь"));
    // 12 comes straight after Russian, so en_US here means that the locale was switched back and
    // not merely left unchanged.
    for (int type : {12, -1, 1}) {
        registry->SetTheAppLanguage(type);
        EXPECT_EQ(QLocale().name(), QString("en_US")) << type;
    }
}

// Qt's own texts (message box buttons, the file chooser) follow the program's language.
TEST_F(RegistryTest, QtsOwnTextsFollowTheLanguage) {
    RegistryPtr registry = Start();
    // The English rows follow French and Russian ones, so a Qt translation left installed from the
    // row before would show up as a wrong text.
    const struct {
        int type;
        const char* yes;
        const char* lookIn;
    } cases[] = {
        {7, "&Ja", "Suchen in:"},   {0, "是(&Y)", "查找范围："}, {2, "是(&Y)", "尋找於："}, {6, "&Sim", "Procurar em:"},
        {3, "&Oui", "Voir dans :"}, {1, "&Yes", "Look in:"},     {8, "&Да", "Перейти к:"},  {12, "&Yes", "Look in:"},
    };
    for (const auto& c : cases) {
        registry->SetTheAppLanguage(c.type);
        // The contexts QPlatformTheme and QFileDialog belong to Qt itself, so these texts come
        // from Qt's own translations and not from the program's language files.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.yes)) << c.type;
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8(c.lookIn)) << c.type;
    }
    // Translation applies to the whole process; going back to English keeps the last language of
    // the table from reaching the tests that follow. Type 10, the first one past the known range,
    // also resolves to the English file.
    registry->SetTheAppLanguage(1);
    EXPECT_EQ(QKCameraManager::LanguageFileNameForType(10), QString("language_english.qm"));
}

TEST(LocaleMap, LanguagesOfTheLocaleTable) {
    // Type 2, traditional Chinese, is missing because QLocale::Language does not carry the script:
    // Chinese gives 0 in any case, and 2 has to be chosen by the user. Dutch and Italian stand for
    // languages without a type of their own, which become English.
    const struct {
        QLocale::Language language;
        int type;
    } cases[] = {
        {QLocale::Chinese, 0},  {QLocale::English, 1}, {QLocale::French, 3},     {QLocale::German, 7},
        {QLocale::Japanese, 5}, {QLocale::Korean, 4},  {QLocale::Portuguese, 6}, {QLocale::Russian, 8},
        {QLocale::Spanish, 9},  {QLocale::Dutch, 1},   {QLocale::Italian, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(QKCameraManager::LanguageTypeForLocaleLanguage(c.language), c.type);
}

// Runs this program again under each locale (all at once) and reads the language type each reports.
std::vector<int> LanguageTypesInChildren(const std::vector<const char*>& locales) {
    // Held by pointer because a QProcess cannot be copied or moved. Starting the children in one
    // loop and waiting in a second is what lets them run side by side.
    std::vector<std::unique_ptr<QProcess>> children;
    for (const char* locale : locales) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL outranks the other locale variables, and LANGUAGE is emptied so that a preference
        // list set on the machine cannot name a different language.
        env.insert("LC_ALL", locale);
        env.insert("LANG", locale);
        env.insert("LANGUAGE", "");
        // Opens LocaleChildReport in the child; without this variable that test skips itself.
        env.insert("JQ_REGISTRY_LOCALE_CHILD", "1");
        child->setProcessEnvironment(env);
        // The filter is needed to end the chain: a child that ran the whole program would reach
        // SystemLocaleInChildProcesses too and start children of its own.
        child->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=RegistryTest.LocaleChildReport"});
        children.push_back(std::move(child));
    }
    // Filled in the order of the locales passed in, so the caller can compare position by
    // position.
    std::vector<int> types;
    for (auto& child : children) {
        if (!child->waitForFinished(jqtest::Scaled(300000))) {
            // -100 means the child did not finish in time and -101 below that it finished without
            // a report. Neither is a language type, so the caller's comparison fails and shows
            // which of the two happened.
            types.push_back(-100);
            continue;
        }
        const QString out = QString::fromUtf8(child->readAllStandardOutput());
        const int at = out.indexOf("LANGUAGE_TYPE=");
        // 14 is the length of "LANGUAGE_TYPE=". From a line "LANGUAGE_TYPE=5" the text behind it
        // up to the line break is "5", which gives 5; the test framework's own output around it is
        // ignored.
        types.push_back(at < 0 ? -101 : out.mid(at + 14).section('\n', 0, 0).trimmed().toInt());
    }
    return types;
}

TEST(LocaleMap, SystemLocaleInChildProcesses) {
    // Chinese in traditional script still gives simplified Chinese (0); Dutch falls back to English.
    EXPECT_EQ(LanguageTypesInChildren({"zh_TW.UTF-8", "nl_NL.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8"}),
              (std::vector<int>{0, 1, 5, 7}));
}

// Run only as the child of SystemLocaleInChildProcesses: a first start under that locale.
TEST_F(RegistryTest, LocaleChildReport) {
    if (qgetenv("JQ_REGISTRY_LOCALE_CHILD") != "1") GTEST_SKIP() << "run by SystemLocaleInChildProcesses";
    RegistryPtr registry = Start();
    // No settings file exists yet, so the first start has to take over the language of the locale
    // the parent has set.
    EXPECT_EQ(registry->m_nAppLanguageType, registry->GetSystemCurrentLanguageType());
    // The parent searches the output for exactly this prefix and reads up to the line break, so
    // the format may change only together with LanguageTypesInChildren.
    std::printf("LANGUAGE_TYPE=%d\n", registry->m_nAppLanguageType);
    // Output to a pipe is buffered; flushing hands the line over before the registry is torn down,
    // whatever happens after that.
    std::fflush(stdout);
}

}  // namespace

// The child processes of LanguageTypesInChildren come in here as well, so the arguments have to be
// passed on: they carry the filter that limits a child to its one test.
int main(int argc, char** argv) {
    return RunRegistryTests(argc, argv);
}
