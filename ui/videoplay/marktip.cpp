// The mark's tooltip window.
#include "marktip.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>

MarkTip::MarkTip(QWidget* pane)
    : QLabel(pane, Qt::ToolTip | Qt::WindowTransparentForInput | Qt::BypassGraphicsProxyWidget) {
    setObjectName(QStringLiteral("MarkTip"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    // The looks of the style's tooltips.
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    // Polished before the style is asked, so that the margin and opacity below are taken for the
    // widget in its final look.
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    // The label draws no frame of its own, because paintEvent() draws the style's tooltip panel
    // beneath the text.
    setFrameStyle(QFrame::NoFrame);
    setIndent(1);
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
}

void MarkTip::ShowAt(const QWidget* pane, const QPoint& at, const QRect& plate, const brqpane::BarPlaces& bar,
                     const QString& text) {
    setText(text);
    // The size must fit the new text before the place is worked out, since PlaceTheMarkTip gets
    // size().
    resize(sizeHint());
    const QPoint origin = pane->mapToGlobal(QPoint(0, 0));
    const QScreen* screen = QGuiApplication::screenAt(origin + at);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect(-32768, -32768, 65535, 65535);
    // The rule works in the pane's coordinates: with the pane at (300, 200) on the desktop, a
    // screen starting at (0, 0) is passed as starting at (-300, -200), and adding the origin turns
    // the answer back into a desktop position.
    move(origin + brqpane::PlaceTheMarkTip(size(), at, plate, bar, room.translated(-origin)));
    show();
    raise();
}

void MarkTip::paintEvent(QPaintEvent* e) {
    {
        // The inner block ends this painter before QLabel opens its own, as a widget takes one
        // painter at a time.
        QStylePainter painter(this);
        QStyleOptionFrame option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    }
    QLabel::paintEvent(e);
}
