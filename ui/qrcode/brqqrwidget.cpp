/*
 * Keeps the text and encodes it afresh on every paint, so setQRData just stores it and schedules a
 * repaint.
 */
#include "brqqrwidget.h"

#include "brqlogcategories.h"

#include <QDebug>
#include <QPainter>

#include <qrencode.h>

BRQQRWidget::BRQQRWidget(QWidget* parent) : QWidget(parent), m_strQRData(QStringLiteral("Hello QR")) {}

void BRQQRWidget::setQRData(QString text) {
    m_strQRData = text;
    update();
}

void BRQQRWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int W = width();
    const int H = height();
    const QByteArray bytes = m_strQRData.toUtf8();
    // Version 0 lets the library choose the smallest symbol that holds the text; the final 1 keeps
    // letter case.
    QRcode* code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (!code) {
        painter.setBrush(QColor(QStringLiteral("red")));
        painter.drawRect(0, 0, W, H);
        qCDebug(lcUi) << "QR FAIL: " << Qt::endl;
        return;
    }
    painter.setBrush(QColor(QStringLiteral("white")));
    painter.setPen(Qt::NoPen);
    painter.drawRect(0, 0, W, H);

    const int n = code->width > 0 ? code->width : 1;
    const double aspect = H > 0 ? static_cast<double>(W) / static_cast<double>(H) : 0.0;
    // A widget of 300 by 200 with 25 modules per side has aspect 1.5, so a module is 200 / 25 = 8
    // wide and the right 100 stay white.
    const double s = (aspect > 1.0 ? static_cast<double>(H) : static_cast<double>(W)) / n;
    painter.setBrush(QColor(QStringLiteral("black")));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const unsigned char module = code->data[y * n + x];
            // The lowest bit of a module byte is its colour, 1 for black; the other bits describe
            // its role.
            if (module & 0x01) painter.drawRect(QRectF(x * s, y * s, s, s));
        }
    }
    QRcode_free(code);
}
