/*
 * Answers each question about recordings and snapshots by reading the folder afresh, so a result
 * is a snapshot that later file changes do not reach. The per-camera calls first turn record
 * folder and DID into a sub-folder, then pass it with a pattern list to a helper. The counts take
 * their folder as given. Each of these paths checks that the folder exists before ListFiles
 * filters and sorts its entries. Only the default-folder path creates anything on disk.
 */
#include "brqrecordfolders.h"

#include "brqcomfuncore.h"
#include "brqdatetext.h"
#include "brqlogcategories.h"

#include <sys/stat.h>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace {

const QStringList& ImagePatterns() {
    static const QStringList patterns{"*.jpeg", "*.jpg", "*.png", "*.tiff", "*.gif", "*.bmp"};
    return patterns;
}

const QStringList& RecordPatterns() {
    static const QStringList patterns{"*.mp4", "*.avi"};
    return patterns;
}

// Plain files only (no folders, no symbolic links, no hidden files), patterns without
// regard to case, in name order ignoring case. Digits of any script count as Western digits, so
// that a name of an earlier version in the system's digits takes its place by its time.
QFileInfoList ListFiles(const QString& folder, const QStringList& patterns) {
    QDir dir(folder);
    dir.setFilter(QDir::Files | QDir::NoSymLinks);
    dir.setNameFilters(patterns);
    // QDir's own sorting is off because the order comes from the converted names below.
    dir.setSorting(QDir::Unsorted);
    QFileInfoList files = dir.entryInfoList();
    std::vector<std::pair<QString, QFileInfo>> keyed;
    keyed.reserve(static_cast<size_t>(files.size()));
    for (const QFileInfo& file : qAsConst(files))
        keyed.emplace_back(brq::WithWesternDigits(file.fileName()).toLower(), file);
    // Names whose keys are equal, such as "A.mp4" and "a.mp4", are ordered by their exact names,
    // so the result does not depend on the order the disk lists them in.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second.fileName() < b.second.fileName();
    });
    files.clear();
    for (const auto& entry : keyed) files.append(entry.second);
    return files;
}

// The test for empty text is needed because QDir reads an empty path as the current directory,
// which would pass as an existing folder.
bool FolderExists(const QString& folder) {
    return !folder.isEmpty() && QDir(folder).exists();
}

// The recordings and snapshots of every camera: owner access only. Missing parents are made
// with the usual mode.
void MakePrivateFolder(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // EEXIST is no failure: another thread or process may have made the folder since the caller's
    // check. Its mode is then left as it is.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        qCWarning(lcRegistry) << "cannot make the record folder" << path;
}

// The suffix narrows what the patterns let through: with RecordPatterns and "mp4", "a.MP4" is kept
// and "b.avi" is left out.
QStringList PathsWithSuffix(const QString& folder, const QStringList& patterns, const QString& suffix) {
    QStringList result;
    if (!FolderExists(folder)) return result;
    for (const QFileInfo& info : ListFiles(folder, patterns)) {
        if (info.suffix().compare(suffix, Qt::CaseInsensitive) == 0) result.append(info.absoluteFilePath());
    }
    return result;
}

// Null means no folder; a folder without matching files gives an empty list, which the caller must
// delete too.
QList<QFileInfo>* NewFileInfoList(const QString& folder, const QStringList& patterns) {
    if (!FolderExists(folder)) return nullptr;
    return new QList<QFileInfo>(ListFiles(folder, patterns));
}

}  // namespace

QString BRQRecordFolders::DefaultFolder(const char* logText) {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QDir::separator() +
                         QStringLiteral("vantrel2_rec");
    if (!QDir(path).exists()) MakePrivateFolder(path);
    qCDebug(lcRegistry) << logText << path;
    return path;
}

QString BRQRecordFolders::UsableFolder(const QString& configured, bool* fellBack) {
    const bool usable = FolderExists(configured);
    // The caller may pass null when it does not need to know.
    if (fellBack) *fellBack = !usable;
    if (usable) return configured;
    return DefaultFolder("GetAppCurrentAbsolutePathForMac() 获取mac 下默认的录像文件保存路径 qsRecPath=");
}

// Counts files directly in the folder, not in its sub-folders, and of every image type, so it can
// exceed the size of ImagePaths, which keeps only ".png".
int BRQRecordFolders::ImageCount(const QString& folder) {
    return FolderExists(folder) ? ListFiles(folder, ImagePatterns()).size() : 0;
}

int BRQRecordFolders::RecordCount(const QString& folder) {
    return FolderExists(folder) ? ListFiles(folder, RecordPatterns()).size() : 0;
}

QString BRQRecordFolders::CameraFolder(const QString& recordFolder, const QString& did) {
    return BRQComFunCore::GetDIDSubPath(recordFolder, did);
}

QStringList BRQRecordFolders::RecordPaths(const QString& recordFolder, const QString& did) {
    return PathsWithSuffix(CameraFolder(recordFolder, did), RecordPatterns(), QStringLiteral("mp4"));
}

QStringList BRQRecordFolders::ImagePaths(const QString& recordFolder, const QString& did) {
    return PathsWithSuffix(CameraFolder(recordFolder, did), ImagePatterns(), QStringLiteral("png"));
}

QList<QFileInfo>* BRQRecordFolders::ImageInfos(const QString& recordFolder, const QString& did) {
    return NewFileInfoList(CameraFolder(recordFolder, did), ImagePatterns());
}

// Lists ".mp4" only, so an ".avi" that RecordCount counts does not appear here.
QList<QFileInfo>* BRQRecordFolders::RecordInfos(const QString& recordFolder, const QString& did) {
    return NewFileInfoList(CameraFolder(recordFolder, did), QStringList{QStringLiteral("*.mp4")});
}
