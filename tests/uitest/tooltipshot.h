// The tool tip a widget shows, drawn: what a user sees when the pointer rests on the widget.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace uitest {

// Shows `text` as the tool tip of `owner` (as Qt does when the pointer rests on it), draws the
// tip and takes it away again. A null image when no tip appeared.
QImage TipShot(QWidget* owner, const QString& text);

}  // namespace uitest
