/*
 * Takes video frames in main memory and draws the last one into the target widget. start() checks
 * and stores the format and places the picture, present() keeps a frame and repaints the widget at
 * once, and the widget's paint event comes back into paint(). stop() drops the frame and the
 * place, so the next paint finds the surface inactive.
 */
#include "brqlocalvideowidgetsurface.h"

#include "brqlogcategories.h"

#include <QDebug>
#include <QPainter>
#include <QVideoSurfaceFormat>
#include <QWidget>

BRQLocalVideoWidgetSurface::BRQLocalVideoWidgetSurface(QWidget* widget, QObject* parent)
    : QAbstractVideoSurface(parent), m_widget(widget) {}

QList<QVideoFrame::PixelFormat> BRQLocalVideoWidgetSurface::supportedPixelFormats(
    QAbstractVideoBuffer::HandleType handleType) const {
    // Only frames without a handle are offered, since paint() reads the pixels through map() and
    // bits().
    if (handleType != QAbstractVideoBuffer::NoHandle) return {};
    return {QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32, QVideoFrame::Format_ARGB32_Premultiplied,
            QVideoFrame::Format_RGB565, QVideoFrame::Format_RGB555};
}

bool BRQLocalVideoWidgetSurface::isFormatSupported(const QVideoSurfaceFormat& format) const {
    const QImage::Format imageFormat = QVideoFrame::imageFormatFromPixelFormat(format.pixelFormat());
    const QSize size = format.frameSize();
    return imageFormat != QImage::Format_Invalid && size.width() > 0 && size.height() > 0 &&
           format.handleType() == QAbstractVideoBuffer::NoHandle;
}

bool BRQLocalVideoWidgetSurface::start(const QVideoSurfaceFormat& format) {
    const QImage::Format imageFormat = QVideoFrame::imageFormatFromPixelFormat(format.pixelFormat());
    const QSize size = format.frameSize();
    qCDebug(lcUi) << "BRQLocalVideoWidgetSurface::start() w=" << size.width() << "h=" << size.height();
    if (imageFormat == QImage::Format_Invalid || size.width() <= 0 || size.height() <= 0) return false;
    m_imageFormat = imageFormat;
    m_imageSize = size;
    m_sourceRect = format.viewport();
    // The base class stores the format here; updateVideoRect() reads it back through
    // surfaceFormat(), so it has to come after.
    QAbstractVideoSurface::start(format);
    updateVideoRect();
    return true;
}

void BRQLocalVideoWidgetSurface::stop() {
    m_currentFrame = QVideoFrame();
    m_targetRect = QRect();
    QAbstractVideoSurface::stop();
    m_widget->update();
}

bool BRQLocalVideoWidgetSurface::present(const QVideoFrame& frame) {
    // A frame that no longer matches the started format ends the playing: paint() would otherwise
    // read its bits with the wrong image format.
    if (surfaceFormat().pixelFormat() != frame.pixelFormat() || surfaceFormat().frameSize() != frame.size()) {
        setError(IncorrectFormatError);
        stop();
        return false;
    }
    m_currentFrame = frame;
    ++m_presented;
    m_widget->repaint(m_targetRect);
    return true;
}

void BRQLocalVideoWidgetSurface::updateVideoRect() {
    QSize size = surfaceFormat().sizeHint();
    // With a size hint of 640x480 and a widget of 1000x600 the picture becomes 800x600, and
    // centring puts its left edge at 100.
    size.scale(m_widget->size().boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)), Qt::KeepAspectRatio);
    m_targetRect = QRect(QPoint(0, 0), size);
    m_targetRect.moveCenter(m_widget->rect().center());
}

void BRQLocalVideoWidgetSurface::paint(QPainter* painter) {
    if (!m_currentFrame.map(QAbstractVideoBuffer::ReadOnly)) return;
    const QTransform oldTransform = painter->transform();
    if (surfaceFormat().scanLineDirection() == QVideoSurfaceFormat::BottomToTop) {
        // Together the two steps map y to height - y, which turns a picture stored bottom line
        // first upright; the centred target stays in its place.
        painter->scale(1, -1);
        painter->translate(0, -m_widget->height());
    }
    // The image only wraps the mapped bits, so the frame must stay mapped until drawImage() is
    // done.
    const QImage image(m_currentFrame.bits(), m_currentFrame.width(), m_currentFrame.height(),
                       m_currentFrame.bytesPerLine(), m_imageFormat);
    painter->drawImage(QRectF(m_targetRect), image, QRectF(m_sourceRect));
    painter->setTransform(oldTransform);
    m_currentFrame.unmap();
}
