// What a label that ends a text too wide for it in an ellipsis must show: the whole text when it
// fits, else its start ending in "…" with the whole text as tooltip (read as any tooltip is),
// never wider than the label or the widget it sits in. For test bodies (GoogleTest).
#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "tooltipshot.h"

namespace uitest {

// Checks the label against `whole`; true when it shows it shortened.
inline bool ExpectWholeOrEllipsis(QLabel* label, const QString& whole, QWidget* within) {
    const QString shown = label->text();
    const int room = label->contentsRect().width() - 2 * label->margin();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), room) << shown.toStdString();
    EXPECT_LE(label->mapTo(within, QPoint(label->width() - 1, 0)).x(), within->width() - 1);
    if (shown == whole) {
        EXPECT_TRUE(label->toolTip().isEmpty());
        return false;
    }
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
    QTextDocument tip;
    tip.setHtml(label->toolTip());
    EXPECT_EQ(tip.toPlainText(), whole);
    QLabel plain;
    EXPECT_TRUE(TipShot(label, label->toolTip()) == TipShot(&plain, label->toolTip()));
    return true;
}

}  // namespace uitest
