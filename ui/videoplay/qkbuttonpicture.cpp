#include "qkbuttonpicture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QWidget>

#include <mutex>

#include "brqcomfun.h"

// The pictures are built into this library; a program that shows a button picture gets them
// registered without a call of its own.
static int RegisterTheVideoPictures() {
    Q_INIT_RESOURCE(videoplay);
    return 1;
}
static const int s_nVideoPicturesRegistered = RegisterTheVideoPictures();

namespace {

// A picture read, with what the image folder's file was when it was read.
struct KeptPicture {
    bool ownFile = false;
    qint64 size = 0;
    QDateTime modified;
    QString path;
    QImage picture;
};

// By the image folder's file path: a folder set later (the tests' own) has entries of its own.
std::mutex g_keptLock;
QHash<QString, KeptPicture>& Kept() {
    static QHash<QString, KeptPicture> kept;
    return kept;
}

// Every page builds its cells and rows again on each change of the cameras, and a pane sets its
// buttons' pictures again on each change of its camera: a picture is decoded once, and again only
// when the image folder's file changed.
KeptPicture Find(const QString& fileName) {
    const QString own = QString("%1/%2").arg(BRQComFun::GetMyAppImagePath(false), fileName);
    const QFileInfo info(own);
    KeptPicture found{info.isFile(), info.size(), info.lastModified(), own, QImage()};
    {
        std::lock_guard<std::mutex> lock(g_keptLock);
        const auto it = Kept().constFind(own);
        if (it != Kept().constEnd() && it->ownFile == found.ownFile && it->size == found.size &&
            it->modified == found.modified)
            return it.value();
    }
    if (found.ownFile) found.picture = QImage(own, "PNG");
    if (found.picture.isNull()) {
        found.path = QString("%1/%2").arg(":/html/images", fileName);
        found.picture = QImage(found.path, "PNG");
    }
    std::lock_guard<std::mutex> lock(g_keptLock);
    Kept().insert(own, found);
    return found;
}

}  // namespace

QString QKButtonPicture::PathOf(const QString& fileName) {
    return Find(fileName).path;
}

QImage QKButtonPicture::Picture(const QString& fileName) {
    return Find(fileName).picture;
}

void QKButtonPicture::Apply(QWidget* widget, const QString& fileName) {
    if (widget == nullptr) return;
    widget->setStyleSheet(BRQComFun::OwnStyle(widget, QStringLiteral("border-image: url(%1);").arg(PathOf(fileName))));
}
