/*
 * Holds the library's rules apart from its widgets: the grid's shape, which files are listed,
 * their day and kind, the size text and the conditions for deleting. The functions share no state;
 * the caller passes in the folder and the listing.
 */
#include "qklocalrecordrules.h"

#include "brqdatetext.h"

#include <QDir>
#include <QFile>
#include <QRegExp>
#include <QStringList>

#include <sys/stat.h>

namespace LocalRecordRules {

GridShape GridShapeFor(int count, int tableWidth) {
    GridShape shape;
    if (count <= 0) return shape;
    int columns = tableWidth / kCellWidth;
    if (columns < 1) columns = 1;
    // With room for 4 columns, 3 files give one row of 3, and 10 files give (10 + 3) / 4 = 3 rows.
    if (count <= columns) {
        shape.rows = 1;
        shape.columns = count;
    } else {
        shape.columns = columns;
        shape.rows = (count + columns - 1) / columns;
    }
    return shape;
}

// QDir::Time puts the newest file first; symbolic links are left out.
QList<QFileInfo> ListRecordFolder(const QString& folder) {
    if (folder.isEmpty()) return {};
    QDir dir(folder);
    if (!dir.exists()) return {};
    // Name filters are matched without regard to case unless QDir::CaseSensitive is given.
    return dir.entryInfoList(QStringList{QStringLiteral("*.png"), QStringLiteral("*.mp4")},
                             QDir::Files | QDir::NoSymLinks, QDir::Time);
}

// The day is the text before the first underscore: "20240105_101500.png" belongs to "20240105".
bool FileIsOfDay(const QString& fileName, const QString& day) {
    const QStringList parts = fileName.split(QRegExp(QStringLiteral("[__]")), Qt::KeepEmptyParts);
    // Names of earlier versions may be in the system's digits (Arabic-Indic, Persian...).
    return !parts.isEmpty() && brq::WithWesternDigits(parts.first()) == brq::WithWesternDigits(day);
}

bool IsPicture(const QFileInfo& file) {
    return file.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
}

bool IsPlayable(const QFileInfo& file) {
    return file.suffix().compare(QLatin1String("mp4"), Qt::CaseInsensitive) == 0;
}

// 1536 bytes give "1.50 KB" for a picture; 1572864 bytes give "1.50 MB" for a recording.
QString SizeText(qint64 bytes, bool picture, bool brackets) {
    const double size = static_cast<double>(bytes);
    QString text =
        picture ? QString::asprintf("%0.2f KB", size / 1024.0) : QString::asprintf("%0.2f MB", size / 1024.0 / 1024.0);
    return brackets ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

namespace {

// lstat() does not follow a symbolic link, so a link matches neither a folder nor a plain file.
bool lstatIs(const QString& path, mode_t kind) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &st) != 0) return false;
    return (st.st_mode & S_IFMT) == kind;
}

}  // namespace

bool RemoveListedFile(const QString& folder, const QFileInfo& file, const QList<QFileInfo>& listing) {
    if (folder.isEmpty()) return false;
    const QString path = file.absoluteFilePath();
    bool listed = false;
    for (const QFileInfo& entry : listing) {
        if (entry.absoluteFilePath() == path) {
            listed = true;
            break;
        }
    }
    if (!listed) return false;
    // Directly inside the camera's folder, by name: no "..", no sub-folder.
    const QString cleanFolder = QDir::cleanPath(QDir(folder).absolutePath());
    // Both sides are cleaned first, so a trailing slash in folder does not matter.
    if (QDir::cleanPath(file.absolutePath()) != cleanFolder || file.fileName().isEmpty() ||
        file.fileName().contains(QLatin1Char('/')))
        return false;
    if (!lstatIs(cleanFolder, S_IFDIR) || !lstatIs(path, S_IFREG)) return false;
    return QDir(cleanFolder).remove(file.fileName());
}

}  // namespace LocalRecordRules
