// Base of a top-level window without a system frame: the user resizes it by dragging its edges
// and corners, moves it by dragging any other point, maximises it to the screen's work area and
// back, and minimises it. The zone and drag rules are plain static functions.
// GUI thread only.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QKBaseWidget : public QWidget {
    Q_OBJECT
public:
    // Zone codes: one hex digit per edge; a corner is the OR of its edges and the middle holds
    // all four, so a drag there shifts every edge alike and moves the window.
    enum Zone : int {
        kZoneTop = 0x0001,
        kZoneBottom = 0x0010,
        kZoneRight = 0x0100,
        kZoneLeft = 0x1000,
        kZoneMiddle = 0x1111,
    };

    QKBaseWidget(QWidget* parent, Qt::WindowFlags flags);
    ~QKBaseWidget() override;

    // Zone of (x, y) in a widget of w x h: corner squares of 6 pixels on the top and left sides and
    // 5 on the bottom and right, edge bands of 4 and 3 pixels.
    static int ZoneAt(int x, int y, int w, int h);
    static Qt::CursorShape CursorForZone(int zone);
    // The geometry after a drag of (dx, dy) from the press: each edge whose bit is in `zone`
    // moves; a left or top edge stops where the width or height would fall below `minimum`.
    static QRect DragGeometry(const QRect& pressGeometry, int zone, int dx, int dy, const QSize& minimum);

    // Zone of a point in widget coordinates; the middle while mouse tracking is off.
    int GetPointPos(int x, int y);
    void SetCursorStyle();
    void SetDrayMove(int globalX, int globalY);

public slots:
    void OnMinimizedWindow();
    void OnMaximizedWindow();
    bool GetTheMaxStatus();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

    bool m_bMaxStatus = false;
    QRect m_rectNormal;
    // (0, 0): no drag in progress.
    QPoint m_ptPressGlobal;
    QRect m_rectPressGeometry;
    int m_nPointPos = kZoneMiddle;
};
