// Video output of the local player: takes RGB frames from the media framework on the GUI thread,
// keeps the last one (shared, not copied) and paints it centred, keeping its aspect ratio, into
// its target widget.
#ifndef BRQLOCALVIDEOWIDGETSURFACE_H
#define BRQLOCALVIDEOWIDGETSURFACE_H

#include <QAbstractVideoSurface>
#include <QImage>
#include <QRect>
#include <QVideoFrame>

class QPainter;
class QWidget;

class BRQLocalVideoWidgetSurface : public QAbstractVideoSurface {
    Q_OBJECT

public:
    explicit BRQLocalVideoWidgetSurface(QWidget* widget, QObject* parent = nullptr);

    QList<QVideoFrame::PixelFormat> supportedPixelFormats(
        QAbstractVideoBuffer::HandleType handleType = QAbstractVideoBuffer::NoHandle) const override;
    bool isFormatSupported(const QVideoSurfaceFormat& format) const override;
    bool start(const QVideoSurfaceFormat& format) override;
    void stop() override;
    bool present(const QVideoFrame& frame) override;

    QRect videoRect() const { return m_targetRect; }
    void updateVideoRect();
    void paint(QPainter* painter);

    // Frames accepted since construction (for diagnostics and tests).
    quint64 presentedFrames() const { return m_presented; }

private:
    QWidget* m_widget;
    QImage::Format m_imageFormat = QImage::Format_Invalid;
    QRect m_targetRect;
    QSize m_imageSize{-1, -1};
    QRect m_sourceRect;
    QVideoFrame m_currentFrame;
    quint64 m_presented = 0;
};

#endif  // BRQLOCALVIDEOWIDGETSURFACE_H
