// A camera picture as the device cells and rows draw it: scaled to the widget's width when it is
// relatively wider than the widget, else to its height, keeping its aspect ratio (fast, no
// smoothing), then stretched into a target rectangle. The original stays as it was loaded, so
// shrinking and growing the widget never degrade it; the scaled copy is kept for the widget size
// it was made for, so repaints at one size scale once.
// Used from one thread (the GUI thread of the widget that owns it).
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

class BRQScaledPicture {
public:
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return original_; }
    bool IsNull() const { return original_.isNull(); }

    // The copy drawn for a widget of `widgetSize` (null for a null picture or an empty size).
    static QImage ScaledFor(const QImage& picture, const QSize& widgetSize);

    // Draws the scaled copy stretched into `target`; nothing for a null picture or an empty
    // size or target.
    void Draw(QPainter& painter, const QSize& widgetSize, const QRectF& target);
    // The copy the last Draw used.
    const QImage& Scaled() const { return scaled_; }

private:
    QImage original_;
    QImage scaled_;
    QSize scaledFor_;
};
