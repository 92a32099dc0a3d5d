/*
 * The fixture redirects process-wide state, namely environment variables, the static path
 * overrides and the fake link, into one temporary tree, then hands the test body helpers that fill
 * that tree. A test first writes its ini file, camera rows or .qm files and then calls Start, so
 * the new registry finds them in place. The returned RegistryPtr tears its registry down on
 * leaving scope, so one held as a local in the test body is gone before TearDown resets the link
 * and the overrides.
 */
#pragma once

// Shared set-up of the registry tests: per test a temporary Res tree, Data folder and HOME,
// the fake device link reset, and registries built and torn down outside the singleton.

#include "brqcomfuncore.h"
#include "fakelink.h"
#include "qbrqcamera.h"
#include "qbrqsqlite3dbmanager.h"
#include "qkcameramanager.h"
#include "verboselog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <mutex>

// Builds registries the way GetInstance does, and tears them down camera objects first.
struct QKCameraManagerTestAccess {
    static QKCameraManager* Make() { return new QKCameraManager(); }
    static void Destroy(QKCameraManager* registry) {
        if (!registry) return;
        registry->ClearAllCameraControls();
        delete registry;
    }
};

// Makes unique_ptr go through Destroy; the default deleter would skip the explicit
// ClearAllCameraControls call.
struct RegistryDeleter {
    void operator()(QKCameraManager* registry) const { QKCameraManagerTestAccess::Destroy(registry); }
};
using RegistryPtr = std::unique_ptr<QKCameraManager, RegistryDeleter>;

struct RegistryFolders {
    QString root;  // temporary folder of the test
    QString res;   // root/Res with every sub-folder
    QString data;  // root/Data: the database folder
    QString home;  // root/home: HOME, with an empty Documents folder
};

// Of the sub-folders, "Data/DB" ends up as root/Res/Data/DB and is distinct from the database
// folder root/Data. mkpath creates missing parents, so Res itself needs no step of its own.
inline RegistryFolders MakeRegistryFolders(const QString& root) {
    RegistryFolders f{root, root + "/Res", root + "/Data", root + "/home"};
    for (const char* sub : {"Image", "AppDeviceIcon", "Ini", "Style", "Language", "Data/DB", "Data/AppIcon"})
        QDir().mkpath(f.res + "/" + sub);
    QDir().mkpath(f.data);
    QDir().mkpath(f.home + "/Documents");
    qputenv("HOME", f.home.toUtf8());
    // On Unix, Qt prefers XDG_CONFIG_HOME to HOME/.config, so an inherited value would lead
    // settings out of the temporary home.
    qputenv("XDG_CONFIG_HOME", (f.home + "/.config").toUtf8());
    BRQComFunCore::SetMyAppResPathOverride(f.res);
    QBRQSqlite3DBManager::SetDataFolderOverride(f.data);
    return f;
}

// ASSERT_TRUE needs a void function and on failure leaves only this helper: the test is marked
// failed, but its body runs on.
inline void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A file that cannot be opened and an empty file give the same result, so check existence
// separately where it matters.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void AppendToFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
}

// Only the DID and the name derived from it vary: Camera("A1") is called "name of A1". Two calls
// with one DID fill in identical fields, which suits duplicate rows.
inline CKCameraInfoObj Camera(const QString& did) {
    CKCameraInfoObj info;
    info.m_strDID = did;
    info.m_strDeviceName = "name of " + did;
    info.m_strUserName = "admin";
    info.m_strPassword = "888888";
    info.m_strDeviceType = "1";
    info.m_strGroupName = "home";
    return info;
}

// Every debug line while it lives.
class LogCollector {
    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so it spans the whole time the handler is installed.
    jqtest::VerboseLog m_verbose;

public:
    LogCollector() { m_previous = qInstallMessageHandler(&LogCollector::Handler); }
    ~LogCollector() { qInstallMessageHandler(m_previous); }
    // Returns a copy made under the lock, so a test can walk it while other threads go on logging.
    QStringList Lines() {
        std::lock_guard<std::mutex> lock(Mutex());
        return Store();
    }

private:
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
    // Static because a Qt message handler is a plain function without an object pointer.
    static QStringList& Store() {
        static QStringList lines;
        return lines;
    }
    static void Handler(QtMsgType, const QMessageLogContext&, const QString& text) {
        std::lock_guard<std::mutex> lock(Mutex());
        Store().append(text);
    }
    // Each collector restores the handler it found, so nested collectors must end in reverse order
    // of creation.
    QtMessageHandler m_previous = nullptr;
};

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, though TearDown still runs.
        ASSERT_TRUE(m_tmp.isValid());
        m_folders = MakeRegistryFolders(m_tmp.path());
        fakelink::Reset();
    }
    void TearDown() override {
        fakelink::Reset();
        BRQComFunCore::SetMyAppResPathOverride(QString());
        QBRQSqlite3DBManager::SetDataFolderOverride(QString());
    }

    // Each call builds a separate registry over the same folders, so a test can drop one and start
    // another to imitate a restart.
    RegistryPtr Start() { return RegistryPtr(QKCameraManagerTestAccess::Make()); }
    QString IniPath() const { return m_folders.res + "/Ini/sysconfig.ini"; }
    void WriteIni(const QByteArray& text) { WriteFileBytes(IniPath(), text); }

    // Rows written straight into the camera table before a start (duplicates allowed).
    void StoreCameras(const QList<CKCameraInfoObj>& cameras) {
        QBRQSqlite3DBManager db;
        for (const CKCameraInfoObj& info : cameras) ASSERT_TRUE(db.InsertOneCameraInfo(info));
        db.CloseDB();
    }

    // A translation file in the Res tree that turns RegistryProbe/"Hello" into the given text.
    void BuildQm(const QString& base, const QString& translation) {
        // The translation goes into the XML unescaped, so a caller must write & as &amp;amp; and <
        // as &amp;lt;. A base of "language_cn" gives root/language_cn.ts and
        // Res/Language/language_cn.qm.
        const QString ts = m_folders.root + "/" + base + ".ts";
        WriteFileBytes(ts, QString("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\">"
                                   "<context><name>RegistryProbe</name><message><source>Hello</source>"
                                   "<translation>%1</translation></message></context></TS>")
                               .arg(translation)
                               .toUtf8());
        const QString qm = m_folders.res + "/Language/" + base + ".qm";
        // The three-argument arg() fills all places in one pass, so a percent sign in a path is
        // not taken for a placeholder. The quotes keep paths with spaces whole.
        ASSERT_EQ(std::system(QString("'%1' -silent '%2' -qm '%3'").arg(JQ_LRELEASE, ts, qm).toUtf8().constData()), 0);
    }

    QTemporaryDir m_tmp;
    RegistryFolders m_folders;
};

inline int RunRegistryTests(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
