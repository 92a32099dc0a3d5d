// A throw-away resource tree for one test process: Res/ with the folders the registry reads
// (Image, AppDeviceIcon, Ini, Style, Language, Data/DB, Data/AppIcon), the database folder Data/
// and a home folder that HOME points to, so the database, the settings file and the record folder never touch the
// developer's own files. Made once per process before the first page or registry call.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace uitest {

class ResTree {
public:
    ResTree();
    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    QString res() const { return m_dir.path() + QStringLiteral("/Res"); }
    QString home() const { return m_dir.path() + QStringLiteral("/home"); }
    QString style() const { return res() + QStringLiteral("/Style"); }
    QString image() const { return res() + QStringLiteral("/Image"); }
    QString ini() const { return res() + QStringLiteral("/Ini"); }
    QString language() const { return res() + QStringLiteral("/Language"); }
    QString db() const { return res() + QStringLiteral("/Data/DB"); }
    // Folder of the database file (the registry's database manager is pointed at it).
    QString data() const { return m_dir.path() + QStringLiteral("/Data"); }

    // Writes `text` to Res/<relative>, creating folders; true when written whole.
    bool writeFile(const QString& relative, const QByteArray& text) const;
    // Copies every file of `from` (not recursive) into Res/<relative folder>; returns the count.
    int copyFolder(const QString& from, const QString& relativeFolder) const;

private:
    QTemporaryDir m_dir;
};

// The process-wide tree (made by the ui test main and by pagerender). Null before that.
ResTree* resTree();
// Makes the tree, points HOME at it and copies the source tree's style sheets and pictures and
// the build's translations into it. Call before QApplication exists and before any registry use.
ResTree* makeResTree();
// Points the registry's folder helper and the database manager at the tree (call after
// QApplication exists, before the first page or registry call).
void useResTree();

}  // namespace uitest
