#include "tooltipshot.h"

#include <QApplication>
#include <QPixmap>
#include <QToolTip>
#include <QWidget>

namespace uitest {

namespace {

// Qt keeps one tip at a time, named so.
QWidget* TheTip() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("qtooltip_label")) return w;
    }
    return nullptr;
}

void TakeTheTipAway() {
    QToolTip::hideText();
    // The hidden tip is deleted later; a tip shown next must not be taken for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

QImage TipShot(QWidget* owner, const QString& text) {
    TakeTheTipAway();
    QToolTip::showText(owner->mapToGlobal(owner->rect().center()), text, owner);
    QWidget* tip = TheTip();
    const QImage shot = tip ? tip->grab().toImage() : QImage();
    TakeTheTipAway();
    return shot;
}

}  // namespace uitest
