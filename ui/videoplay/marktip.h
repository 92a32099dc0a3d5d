// The whole text of a pane's mark that the pane shows cut short: a tooltip window the pane shows
// while the pointer rests on the mark's plate and takes down as soon as it leaves. It looks like a
// tooltip, shows its text as plain text, and takes no input: a click where it lies reaches what is
// beneath it.
//
// GUI thread only; the pane owns it (a window of its own, deleted with the pane).
#pragma once

#include <QLabel>

#include "brqpanerules.h"

class MarkTip : public QLabel {
public:
    explicit MarkTip(QWidget* pane);
    // Shows `text` for the pointer resting at `at` on the plate over `pane`, whose bar and arrows go at
    // `bar` (all in the pane's coordinates), where brqpane::PlaceTheMarkTip puts it.
    void ShowAt(const QWidget* pane, const QPoint& at, const QRect& plate, const brqpane::BarPlaces& bar,
                const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;
};
