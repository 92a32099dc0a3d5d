// Decisions of the local record library that need no widget: which files of a camera's folder are
// listed, which day a file belongs to, the icon grid's shape, the size texts of cells and rows and
// whether a marked file may be removed.
#ifndef QKLOCALRECORDRULES_H
#define QKLOCALRECORDRULES_H

#include <QFileInfo>
#include <QList>
#include <QString>

namespace LocalRecordRules {

// Width of one grid column in pixels; a cell is 150 x 180.
constexpr int kCellWidth = 150;
constexpr int kCellHeight = 180;

struct GridShape {
    int rows = 0;
    int columns = 0;
};

// Rows and columns of the icon grid for `count` files in a table `tableWidth` pixels wide: one row
// when the files fit, otherwise as many rows as needed. Never fewer than one column, so a table
// narrower than one cell still shows every file, one per row.
GridShape GridShapeFor(int count, int tableWidth);

// The ".png" and ".mp4" files of the folder (any case), plain files only (no links, no folders,
// no hidden files), newest modification time first. A missing folder gives an empty list.
QList<QFileInfo> ListRecordFolder(const QString& folder);

// True when the part of the file name before the first "_" equals the day ("yyyy-MM-dd"), digits
// of any script read as Western digits.
bool FileIsOfDay(const QString& fileName, const QString& day);

// True for a snapshot (suffix "png" in any case); every other listed file is a recording.
bool IsPicture(const QFileInfo& file);
// True when the file may go to the player (suffix "mp4" in any case).
bool IsPlayable(const QFileInfo& file);

// "1.50 KB" / "3.00 MB"; in brackets for the list's rows.
QString SizeText(qint64 bytes, bool picture, bool brackets);

// Removes the file only when it was part of `listing`, still sits directly in `folder` and is,
// without following links, a regular file in a real folder. A file swapped for a link or a
// folder since the listing is left alone. True when removed.
bool RemoveListedFile(const QString& folder, const QFileInfo& file, const QList<QFileInfo>& listing);

}  // namespace LocalRecordRules

#endif  // QKLOCALRECORDRULES_H
