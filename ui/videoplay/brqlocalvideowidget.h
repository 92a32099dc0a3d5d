// The picture area of the local player: black where no picture is, the surface's frame centred.
#ifndef BRQLOCALVIDEOWIDGET_H
#define BRQLOCALVIDEOWIDGET_H

#include <QWidget>

class BRQLocalVideoWidgetSurface;

class BRQLocalVideoWidget : public QWidget {
    Q_OBJECT

public:
    explicit BRQLocalVideoWidget(QWidget* parent = nullptr);
    ~BRQLocalVideoWidget() override;

    BRQLocalVideoWidgetSurface* videoSurface() const { return m_surface; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    BRQLocalVideoWidgetSurface* m_surface;
};

#endif  // BRQLOCALVIDEOWIDGET_H
