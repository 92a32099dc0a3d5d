/*
 * Paints the local player's picture: each paint event has the surface draw its frame and blackens
 * what the picture leaves free, and each resize has the surface place the picture anew.
 */
#include "brqlocalvideowidget.h"

#include "brqlocalvideowidgetsurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVideoSurfaceFormat>

BRQLocalVideoWidget::BRQLocalVideoWidget(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground, true);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(Qt::black));
    setPalette(pal);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // The surface gets this widget as its target, not as its QObject parent, so the destructor has
    // to delete it.
    m_surface = new BRQLocalVideoWidgetSurface(this);
}

BRQLocalVideoWidget::~BRQLocalVideoWidget() {
    delete m_surface;
}

QSize BRQLocalVideoWidget::sizeHint() const {
    return m_surface->surfaceFormat().sizeHint();
}

void BRQLocalVideoWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QBrush brush = palette().window();
    if (m_surface->isActive()) {
        const QRect videoRect = m_surface->videoRect();
        if (!videoRect.contains(event->rect())) {
            // Only the strips beside the picture are filled, which avoids flicker: an 800x600
            // picture centred in a 1000x600 widget leaves two strips 100 wide.
            const QRegion region = event->region().subtracted(videoRect);
            for (const QRect& r : region) painter.fillRect(r, brush);
        }
        m_surface->paint(&painter);
    } else {
        painter.fillRect(event->rect(), brush);
    }
}

void BRQLocalVideoWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_surface->updateVideoRect();
}
