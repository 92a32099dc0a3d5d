// What a label that ends a text too wide for it in an ellipsis must show: the whole text on one line
// when it fits, else its start ending in "…" with the whole text on one line as tooltip (read as any
// tooltip is), never wider than the label or the widget it sits in. For test bodies (GoogleTest).
#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "tooltipshot.h"

namespace uitest {

// `text` as one line: a control character (a line break, a tab...) or a line or paragraph separator
// shows as a space.
inline QString OnOneLine(QString text) {
    for (QChar& c : text) {
        const QChar::Category kind = c.category();
        if (kind == QChar::Other_Control || kind == QChar::Separator_Line || kind == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return text;
}

// Checks the label against `whole` (on one line); true when it shows it shortened.
inline bool ExpectWholeOrEllipsis(QLabel* label, const QString& name, QWidget* within) {
    const QString whole = OnOneLine(name);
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
