#include "qkbuttonpicture.h"

#include <QImage>
#include <QWidget>

#include "brqcomfun.h"

// The pictures are built into this library; a program that shows a button picture gets them
// registered without a call of its own.
static int RegisterTheVideoPictures() {
    Q_INIT_RESOURCE(videoplay);
    return 1;
}
static const int s_nVideoPicturesRegistered = RegisterTheVideoPictures();

QString QKButtonPicture::PathOf(const QString& fileName) {
    QString path = QString("%1/%2").arg(BRQComFun::GetMyAppImagePath(false), fileName);
    if (QImage(path, "PNG").isNull()) path = QString("%1/%2").arg(":/html/images", fileName);
    return path;
}

void QKButtonPicture::Apply(QWidget* widget, const QString& fileName) {
    if (widget == nullptr) return;
    widget->setStyleSheet(BRQComFun::OwnStyle(widget, QStringLiteral("border-image: url(%1);").arg(PathOf(fileName))));
}
