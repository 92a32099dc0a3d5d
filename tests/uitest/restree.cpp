/*
 * Builds a temporary folder tree, fills it with resources and redirects the program's paths to it.
 * One process-wide instance is shared: makeResTree creates and fills it and sets HOME, and
 * useResTree later hands its folders to the path helper and the database manager. Without a valid
 * tree useResTree changes nothing.
 */
#include "restree.h"

#include "brqcomfuncore.h"
#include "qbrqsqlite3dbmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <memory>

namespace uitest {

namespace {
// Destroyed at process exit, when its QTemporaryDir removes the folder and its contents.
std::unique_ptr<ResTree> g_tree;

const char* const kFolders[] = {"Res/Image",   "Res/AppDeviceIcon", "Res/Ini", "Res/Style", "Res/Language",
                                "Res/Data/DB", "Res/Data/AppIcon",  "Data",    "home"};

// The staged resource folders of the source and build trees, first match wins per sub-folder.
QStringList candidates(const QString& sub) {
    QStringList out;
#ifdef JQ_UITEST_BINARY_DIR
    out << QStringLiteral(JQ_UITEST_BINARY_DIR "/bin/Res/") + sub;
#endif
#ifdef JQ_UITEST_SOURCE_DIR
    out << QStringLiteral(JQ_UITEST_SOURCE_DIR "/Res/") + sub << QStringLiteral(JQ_UITEST_SOURCE_DIR "/res/") + sub;
#endif
    return out;
}
}  // namespace

ResTree::ResTree() {
    // An invalid directory has an empty path, which QDir would take as the current folder.
    if (!m_dir.isValid()) return;
    QDir base(m_dir.path());
    for (const char* f : kFolders) base.mkpath(QString::fromLatin1(f));
}

bool ResTree::writeFile(const QString& relative, const QByteArray& text) const {
    const QString path = res() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(text) == text.size();
}

int ResTree::copyFolder(const QString& from, const QString& relativeFolder) const {
    const QDir src(from);
    if (!src.exists()) return 0;
    const QString dest = res() + QLatin1Char('/') + relativeFolder;
    QDir().mkpath(dest);
    int n = 0;
    const auto files = src.entryInfoList(QDir::Files);
    for (const QFileInfo& fi : files) {
        const QString target = dest + QLatin1Char('/') + fi.fileName();
        // QFile::copy refuses to overwrite, so an older file of that name has to go first.
        QFile::remove(target);
        if (QFile::copy(fi.absoluteFilePath(), target)) ++n;
    }
    return n;
}

ResTree* resTree() {
    return g_tree.get();
}

ResTree* makeResTree() {
    if (g_tree) return g_tree.get();
    // Kept even when invalid: later calls return the same object, so callers must check isValid().
    g_tree = std::make_unique<ResTree>();
    if (!g_tree->isValid()) return g_tree.get();
    ::setenv("HOME", g_tree->home().toLocal8Bit().constData(), 1);
    for (const char* sub : {"Style", "Image", "Language"}) {
        // For "Style" the build's bin/Res/Style is tried first; if no file is copied from it,
        // Res/Style and then res/Style of the source tree follow.
        for (const QString& from : candidates(QString::fromLatin1(sub))) {
            if (g_tree->copyFolder(from, QString::fromLatin1(sub)) > 0) break;
        }
    }
    return g_tree.get();
}

void useResTree() {
    if (!g_tree || !g_tree->isValid()) return;
    BRQComFunCore::SetMyAppResPathOverride(g_tree->res());
    QBRQSqlite3DBManager::SetDataFolderOverride(g_tree->data());
}

}  // namespace uitest
