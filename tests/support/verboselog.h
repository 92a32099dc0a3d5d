// For tests that read the program's log lines: while a VerboseLog lives, every "vantrel.*"
// category logs at every level, whatever QT_LOGGING_RULES says (the test runs set debug off).
// Header only, for test programs that link Qt.
#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <mutex>

namespace jqtest {

class VerboseLog {
public:
    VerboseLog() {
        std::lock_guard<std::mutex> lock(Mutex());
        if (Depth()++ == 0) Previous() = QLoggingCategory::installFilter(&Filter);
    }
    ~VerboseLog() {
        std::lock_guard<std::mutex> lock(Mutex());
        if (--Depth() == 0) QLoggingCategory::installFilter(Previous());
    }
    VerboseLog(const VerboseLog&) = delete;
    VerboseLog& operator=(const VerboseLog&) = delete;

private:
    // Called by Qt for every category, under its registry's lock.
    static void Filter(QLoggingCategory* category) {
        if (Previous()) Previous()(category);
        if (QByteArray(category->categoryName()).startsWith("vantrel.")) {
            category->setEnabled(QtDebugMsg, true);
            category->setEnabled(QtInfoMsg, true);
            category->setEnabled(QtWarningMsg, true);
            category->setEnabled(QtCriticalMsg, true);
        }
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static int& Depth() {
        static int depth = 0;
        return depth;
    }
    static QLoggingCategory::CategoryFilter& Previous() {
        static QLoggingCategory::CategoryFilter previous = nullptr;
        return previous;
    }
};

}  // namespace jqtest
