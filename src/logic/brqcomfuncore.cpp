/*
 * Works out the program's folders, checks camera DIDs before they become path parts, and supplies
 * the refresh event type and a millisecond clock. The resource root is found once, from an
 * override or from the application's folder, and the resource and data folders are built on it.
 * Each text is worked out on first request and kept in one mutex-guarded cache, where an empty
 * text means not known yet. Setting an override clears the texts that depend on the root, so later
 * requests rebuild them, while callers keep the copies they already hold.
 */
#include "brqcomfuncore.h"

#include "brqlogcategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <sys/time.h>

#include <mutex>

namespace {

// Kept folder texts; all guarded by Cache().mutex.
struct FolderCache {
    std::mutex mutex;
    // Empty means no override: the root is then searched for from the application's folder.
    QString override_;
    QString app;
    QString res;
    QString data;
    QString db;
    QString deviceImage;
    QString image;
    QString deviceIcon;
    QString ini;
    QString style;
    QString language;
};

FolderCache& Cache() {
    // Never destroyed: a link's thread may ask for a folder while the process exits.
    static FolderCache& cache = *new FolderCache;
    return cache;
}

// Must be called with the cache's mutex held.
const QString& ResRootLocked(FolderCache& c) {
    // The public getters lock the same non-recursive mutex, so calling one from here would
    // deadlock; FindResRootForAppDir takes no lock.
    if (c.res.isEmpty()) {
        c.res = c.override_.isEmpty() ? BRQComFunCore::FindResRootForAppDir(QCoreApplication::applicationDirPath())
                                      : c.override_;
    }
    return c.res;
}

// The member pointer picks which cached text to fill, so one body serves several getters. The
// result is copied out before the lock is released.
QString SubFolder(QString FolderCache::*slot, const char* part) {
    FolderCache& c = Cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    QString& kept = c.*slot;
    if (kept.isEmpty()) kept = ResRootLocked(c) + QLatin1String(part);
    return kept;
}

QString DataSubFolder(QString FolderCache::*slot, const char* part) {
    FolderCache& c = Cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    QString& kept = c.*slot;
    if (kept.isEmpty()) {
        // Fills the same slot as GetMyAppDataPath, which cannot be called here because the mutex
        // is already held.
        if (c.data.isEmpty()) c.data = ResRootLocked(c) + QStringLiteral("/Data");
        kept = c.data + QLatin1String(part);
    }
    return kept;
}

int RegisterRefreshType() {
    // 2001 is only a hint: Qt hands out another free number if it is taken. The static keeps it to
    // one registration, so every caller sees the same type.
    static const int type = QEvent::registerEventType(2001);
    return type;
}

}  // namespace

const int EventType_RefreshUI = RegisterRefreshType();

// Asks the function rather than EventType_RefreshUI, which may still be zero if an event is built
// during another unit's static initialization.
QKCustomRefreshUIEvent::QKCustomRefreshUIEvent(int code)
    : QEvent(static_cast<QEvent::Type>(RegisterRefreshType())), m_nRefreshCode(code) {}

int QKCustomRefreshUIEvent::RefreshUIEventType() {
    return RegisterRefreshType();
}

QString BRQComFunCore::GetMyAppPath(bool) {
    FolderCache& c = Cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (c.app.isEmpty()) {
        const QString dir = QCoreApplication::applicationDirPath();
        // Kept only once the folder is known and exists; until then the result is empty and the
        // next call tries again.
        if (!dir.isEmpty() && QDir(dir).exists()) c.app = dir;
    }
    return c.app;
}

// For /opt/x/bin it tries /opt/x/bin/Res, then /opt/x/bin/../Res, and returns the latter with its
// ".." unresolved. The last fallback, /Res, is returned without checking that it exists.
QString BRQComFunCore::FindResRootForAppDir(const QString& appDir) {
    if (QDir(appDir + QStringLiteral("/Res")).exists()) return appDir + QStringLiteral("/Res");
    if (QDir(appDir + QStringLiteral("/../") + QStringLiteral("Res")).exists())
        return appDir + QStringLiteral("/..") + QStringLiteral("/Res");
    return QStringLiteral("/Res");
}

void BRQComFunCore::SetMyAppResPathOverride(const QString& root) {
    FolderCache& c = Cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    // Every text built on the root has to be cleared with it, or old and new roots would mix. The
    // application folder stays, as it does not depend on the root; a new cached folder needs its
    // own clear here.
    c.override_ = root;
    c.res.clear();
    c.data.clear();
    c.db.clear();
    c.deviceImage.clear();
    c.image.clear();
    c.deviceIcon.clear();
    c.ini.clear();
    c.style.clear();
    c.language.clear();
}

QString BRQComFunCore::GetMyAppResPath(bool) {
    FolderCache& c = Cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    return ResRootLocked(c);
}

QString BRQComFunCore::GetMyAppDataPath(bool) {
    return SubFolder(&FolderCache::data, "/Data");
}

QString BRQComFunCore::GetMyAppDBFilePath(bool) {
    return DataSubFolder(&FolderCache::db, "/DB");
}

QString BRQComFunCore::GetMyAppDeviceImageFilePath(bool) {
    return DataSubFolder(&FolderCache::deviceImage, "/AppIcon");
}

QString BRQComFunCore::GetMyAppImagePath(bool) {
    return SubFolder(&FolderCache::image, "/Image");
}

QString BRQComFunCore::GetMyAppDeviceIconPath(bool) {
    return SubFolder(&FolderCache::deviceIcon, "/AppDeviceIcon");
}

QString BRQComFunCore::GetMyAppIniFilePath(bool) {
    return SubFolder(&FolderCache::ini, "/Ini");
}

QString BRQComFunCore::GetMyAppStyleCssFileDirPath(bool) {
    return SubFolder(&FolderCache::style, "/Style");
}

QString BRQComFunCore::GetMyAppLanguageFileDirPath(bool) {
    return SubFolder(&FolderCache::language, "/Language");
}

// Turns each run of slashes into one backslash: a//b/c becomes a\b\c. Backslashes already in the
// path are copied unchanged and not merged.
QString BRQComFunCore::GetWindowAbsolutePath(const QString& path) {
    QString out;
    out.reserve(path.size());
    QChar previous;
    for (const QChar ch : path) {
        if (ch == QLatin1Char('/')) {
            if (previous != QLatin1Char('/')) out.append(QLatin1Char('\\'));
        } else {
            out.append(ch);
        }
        previous = ch;
    }
    return out;
}

int64_t BRQComFunCore::TimevalToMilliseconds(int64_t seconds, int64_t microseconds) {
    // The division drops the part below a millisecond: 1 s and 999999 us give 1999.
    return seconds * 1000 + microseconds / 1000;
}

int64_t BRQComFunCore::GetSystemCurrentTime() {
    struct timeval tv {};
    // This is wall-clock time, which can jump when the system clock is set.
    gettimeofday(&tv, nullptr);
    return TimevalToMilliseconds(static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec));
}

int64_t BRQComFunCore::GetSystemDiskFreeSpaceGB(QString) {
    return 0;
}

int64_t BRQComFunCore::GetSystemDiskTotalSpaceGB(QString) {
    return 0;
}

double BRQComFunCore::GetSystemFreeSpacePercent(QString) {
    return 0.0;
}

bool BRQComFunCore::IsDIDUsableInPath(const QString& did) {
    // "." and ".." hold no separator but would lead to the record folder itself or its parent.
    if (did.isEmpty() || did == QLatin1String(".") || did == QLatin1String("..")) return false;
    for (const QChar ch : did) {
        // NUL cuts the path short; other control characters make folders no file list shows as typed.
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.category() == QChar::Other_Control) return false;
    }
    return true;
}

QString BRQComFunCore::GetDIDSubPath(const QString& folder, const QString& did) {
    // No record folder must never become a folder at the root.
    if (folder.isEmpty()) {
        // A refusal returns an empty text, so callers must test for that before appending to the
        // result.
        qCDebug(lcRegistry) << "BRQComFunCore::GetDIDSubPath() refused an empty folder";
        return QString();
    }
    if (!IsDIDUsableInPath(did)) {
        // The logged DID is cut to 64 characters, so an overlong one cannot flood the log.
        qCDebug(lcRegistry) << "BRQComFunCore::GetDIDSubPath() refused a DID that cannot name a folder:"
                            << did.left(64);
        return QString();
    }
    return folder + QLatin1Char('/') + did;
}
