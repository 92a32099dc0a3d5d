/*
 * ManagerTest gives a test its own temporary folder, points the manager at it through a static
 * override, and leaves building the manager to Open, which therefore runs with the override in
 * place. Log lines go to one list shared by the whole process and are drained with Take, while
 * printed text is fetched with StdoutOf. Tool looks at the database file from outside the manager.
 */
#pragma once

// Shared set-up of the database manager tests: a manager whose "Data" folder
// lies in a temporary folder, and capture of the debug log and standard output.

#include "qbrqsqlite3dbmanager.h"
#include "sqlitetool.h"
#include "verboselog.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

class LogCapture {
public:
    // m_verbose is declared before m_previous, so it is constructed before the handler is swapped.
    // The line list is static and outlives this object, so lines from an earlier capture are
    // dropped here.
    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::Handler)) {
        std::lock_guard<std::mutex> lock(Mutex());
        Lines().clear();
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }

    // Copying and clearing under one lock means a line logged meanwhile by another thread lands in
    // this result or the next, never in neither.
    static QStringList Take() {
        std::lock_guard<std::mutex> lock(Mutex());
        QStringList lines = Lines();
        Lines().clear();
        return lines;
    }
    // Matches whole lines, while Contains accepts a part of a line.
    static int Count(const QStringList& lines, const QString& text) { return lines.count(text); }
    static bool Contains(const QStringList& lines, const QString& part) {
        for (const QString& line : lines)
            if (line.contains(part)) return true;
        return false;
    }

private:
    static void Handler(QtMsgType, const QMessageLogContext&, const QString& message) {
        std::lock_guard<std::mutex> lock(Mutex());
        Lines().append(message);
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static QStringList& Lines() {
        static QStringList lines;
        return lines;
    }

    jqtest::VerboseLog m_verbose;  // the manager's lines and printed rows are debug output
    QtMessageHandler m_previous;
};

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_dataFolder = m_dir.filePath("Data");
        m_file = (m_dataFolder + "/db_vantrel.db").toStdString();
        QBRQSqlite3DBManager::SetDataFolderOverride(m_dataFolder);
    }
    // The manager goes while its folder still exists: m_dir is removed only when the fixture is
    // destroyed.
    void TearDown() override {
        m_manager.reset();
        QBRQSqlite3DBManager::SetDataFolderOverride(QString());
    }

    // A second call replaces the manager, so a reference from the first one then dangles.
    QBRQSqlite3DBManager& Open() {
        m_manager = std::make_unique<QBRQSqlite3DBManager>();
        return *m_manager;
    }
    std::string Tool(const std::string& sql) const { return SqliteTool(m_file, sql); }

    LogCapture m_log;
    QTemporaryDir m_dir;
    QString m_dataFolder;
    std::string m_file;
    std::unique_ptr<QBRQSqlite3DBManager> m_manager;
};

// Standard output of fn (the manager prints rows and exceptions there).
template <class Fn>
std::string StdoutOf(Fn fn) {
    // Text still buffered from before the call would otherwise end up in the capture.
    fflush(stdout);
    ::testing::internal::CaptureStdout();
    fn();
    fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

inline const QString kNotOpenLine = QStringLiteral("The DB is not open succeed!!!");
