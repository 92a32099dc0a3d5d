/*
 * Draws a picture through a cached copy that ScaledFor fits inside the widget size, so repeated
 * Draw calls at one size skip the scaling.
 */
#include "brqscaledpicture.h"

#include <QPainter>

void BRQScaledPicture::SetPicture(const QImage& picture) {
    original_ = picture;
    // Draw compares only the widget size, so without this a new picture would still show the old
    // copy.
    scaled_ = QImage();
    scaledFor_ = QSize();
}

QImage BRQScaledPicture::ScaledFor(const QImage& picture, const QSize& widgetSize) {
    if (picture.isNull() || widgetSize.width() <= 0 || widgetSize.height() <= 0) return QImage();
    const double pictureRatio = static_cast<double>(picture.width()) / static_cast<double>(picture.height());
    const double widgetRatio = static_cast<double>(widgetSize.width()) / static_cast<double>(widgetSize.height());
    // A 1920x1080 picture in a 400x400 widget compares 1.78 with 1, so the width limits it and the
    // result is 400x225.
    if (pictureRatio > widgetRatio) return picture.scaledToWidth(widgetSize.width(), Qt::FastTransformation);
    return picture.scaledToHeight(widgetSize.height(), Qt::FastTransformation);
}

void BRQScaledPicture::Draw(QPainter& painter, const QSize& widgetSize, const QRectF& target) {
    if (original_.isNull() || target.width() <= 0.0 || target.height() <= 0.0) return;
    if (scaled_.isNull() || scaledFor_ != widgetSize) {
        scaled_ = ScaledFor(original_, widgetSize);
        scaledFor_ = widgetSize;
    }
    if (scaled_.isNull()) return;
    painter.drawImage(target, scaled_, QRectF(0.0, 0.0, scaled_.width(), scaled_.height()));
}
