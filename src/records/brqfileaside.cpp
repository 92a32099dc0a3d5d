// Moving an unusable file aside.
#include "brqfileaside.h"

#include "brqdatetext.h"

#include <QFile>
#include <QFileInfo>

namespace brq {

namespace {

bool Taken(const QString& name) {
    // A dangling link counts too: nothing is ever written through it.
    return QFileInfo::exists(name) || QFileInfo(name).isSymLink();
}

}  // namespace

QString KeepFileAside(const QString& path, const QStringList& companionSuffixes, const QDateTime& now) {
    const QString stamp = StampText(now);
    // One number must suit the whole set, so a base is refused when even one companion name under
    // it is in use.
    auto free = [&companionSuffixes](const QString& base) {
        if (Taken(base)) return false;
        for (const QString& suffix : companionSuffixes)
            if (Taken(base + suffix)) return false;
        return true;
    };
    QString aside = path + QStringLiteral(".broken-") + stamp;
    // The stamp resolves only to the second, so a second call within that second finds the plain
    // name taken and tries "-2".
    for (int n = 2; !free(aside); ++n) aside = path + QStringLiteral(".broken-%1-%2").arg(stamp).arg(n);
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(path, aside)) return QString();
    QStringList moved;
    for (const QString& suffix : companionSuffixes) {
        // A companion that isn't there is skipped and does not count as a failure.
        if (!Taken(path + suffix)) continue;
        if (QFile::rename(path + suffix, aside + suffix)) {
            moved << suffix;
            continue;
        }
        // Only suffixes already renamed are listed here; the one that failed still has its old
        // name.
        for (const QString& back : moved) QFile::rename(aside + back, path + back);
        QFile::rename(aside, path);
        return QString();
    }
    return aside;
}

}  // namespace brq
