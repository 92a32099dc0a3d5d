#include "qkbuttonpicture.h"

#include <QImage>
#include <QWidget>

#include "brqcomfun.h"

QString QKButtonPicture::PathOf(const QString& fileName)
{
    QString path = QString("%1/%2").arg(BRQComFun::GetMyAppImagePath(false), fileName);
    if (QImage(path, "PNG").isNull())
        path = QString("%1/%2").arg(":/html/images", fileName);
    return path;
}

void QKButtonPicture::Apply(QWidget* widget, const QString& fileName)
{
    if (widget == nullptr)
        return;
    widget->setStyleSheet(QString("border-image: url(%1); ").arg(PathOf(fileName)));
}
