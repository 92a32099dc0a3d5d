/*
 * Gives a frameless window edge resizing and a maximise toggle of its own. A left press stores the
 * window geometry, the global pointer position and the zone under the pointer; moves derive the
 * new geometry from these, and the release clears the press point. Without a drag, moves only
 * refresh the zone and the cursor. The maximised state is a flag kept here, not Qt's window state,
 * and it switches off both dragging and cursor updates.
 */
#include "qkbasewidget.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

QKBaseWidget::QKBaseWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    m_bMaxStatus = false;
    m_rectNormal = QRect();
    m_ptPressGlobal = QPoint(0, 0);
    m_rectPressGeometry = QRect();
    setAttribute(Qt::WA_MouseTracking);
}

QKBaseWidget::~QKBaseWidget() = default;

// Corners are tested first and reach 5 pixels, edges only 3. In an 800x600 window (4, 4) is the
// top-left corner, (4, 300) is the middle and (797, 300) the right edge.
int QKBaseWidget::ZoneAt(int x, int y, int w, int h) {
    if (y <= 5 && x <= 5) return kZoneTop | kZoneLeft;
    if (y <= 5 && x >= w - 5) return kZoneTop | kZoneRight;
    if (y >= h - 5 && x <= 5) return kZoneBottom | kZoneLeft;
    if (y >= h - 5 && x >= w - 5) return kZoneBottom | kZoneRight;
    if (y <= 3) return kZoneTop;
    if (y >= h - 3) return kZoneBottom;
    if (x <= 3) return kZoneLeft;
    if (x >= w - 3) return kZoneRight;
    return kZoneMiddle;
}

Qt::CursorShape QKBaseWidget::CursorForZone(int zone) {
    switch (zone) {
    case kZoneTop:
    case kZoneBottom: return Qt::SizeVerCursor;
    case kZoneLeft:
    case kZoneRight: return Qt::SizeHorCursor;
    case kZoneTop | kZoneRight:
    case kZoneBottom | kZoneLeft: return Qt::SizeBDiagCursor;
    case kZoneTop | kZoneLeft:
    case kZoneBottom | kZoneRight: return Qt::SizeFDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

QRect QKBaseWidget::DragGeometry(const QRect& pressGeometry, int zone, int dx, int dy, const QSize& minimum) {
    QRect r = pressGeometry;
    if (zone & kZoneTop) r.setTop(r.top() + dy);
    if (zone & kZoneLeft) r.setLeft(r.left() + dx);
    if (zone & kZoneRight) r.setRight(r.right() + dx);
    if (zone & kZoneBottom) r.setBottom(r.bottom() + dy);
    // A right or bottom edge needs no help: setGeometry keeps the top-left corner and the
    // minimum size itself.
    if (r.width() < minimum.width() && (zone & kZoneLeft)) r.setLeft(r.right() - minimum.width() + 1);
    if (r.height() < minimum.height() && (zone & kZoneTop)) r.setTop(r.bottom() - minimum.height() + 1);
    return r;
}

int QKBaseWidget::GetPointPos(int x, int y) {
    if (!hasMouseTracking()) return kZoneMiddle;
    return ZoneAt(x, y, width(), height());
}

void QKBaseWidget::SetCursorStyle() {
    setCursor(CursorForZone(m_nPointPos));
}

// Offsets are taken from the press, not from the previous move, so a drag past the minimum and
// back returns to the same geometry. In the middle zone the geometry stays as it was.
void QKBaseWidget::SetDrayMove(int globalX, int globalY) {
    const int dx = globalX - m_ptPressGlobal.x();
    const int dy = globalY - m_ptPressGlobal.y();
    setGeometry(DragGeometry(m_rectPressGeometry, m_nPointPos, dx, dy, minimumSize()));
}

void QKBaseWidget::OnMinimizedWindow() {
    showMinimized();
}

void QKBaseWidget::OnMaximizedWindow() {
    if (!m_bMaxStatus) {
        // Must be saved before the resize, as it is the only record of where to go back to.
        m_rectNormal = geometry();
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen != nullptr) setGeometry(screen->availableGeometry());
    } else {
        setGeometry(m_rectNormal);
    }
    m_bMaxStatus = !m_bMaxStatus;
}

bool QKBaseWidget::GetTheMaxStatus() {
    return m_bMaxStatus;
}

bool QKBaseWidget::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) repaint();
    return QWidget::event(e);
}

void QKBaseWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        m_rectPressGeometry = geometry();
        m_ptPressGlobal = e->globalPos();
        m_nPointPos = GetPointPos(e->pos().x(), e->pos().y());
    }
    QWidget::mousePressEvent(e);
}

void QKBaseWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        m_ptPressGlobal = QPoint(0, 0);
        m_nPointPos = GetPointPos(e->pos().x(), e->pos().y());
        SetCursorStyle();
    }
    QWidget::mouseReleaseEvent(e);
}

void QKBaseWidget::mouseMoveEvent(QMouseEvent* e) {
    if (!m_bMaxStatus) {
        // The point (0, 0) stands for no press. The left button must be the only one held;
        // pressing another during a drag falls into the other branch, which ends the drag.
        if (e->buttons() == Qt::LeftButton && m_ptPressGlobal != QPoint(0, 0)) {
            SetDrayMove(e->globalPos().x(), e->globalPos().y());
        } else {
            m_ptPressGlobal = QPoint(0, 0);
            m_nPointPos = GetPointPos(e->pos().x(), e->pos().y());
            SetCursorStyle();
        }
    }
    QWidget::mouseMoveEvent(e);
}
