#include "brqdrawtimetableui.h"

#include "sdrecordrules.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QString>

namespace {

const QColor kScheduled(0, 255, 0);
const int kLabelMaxPixelSize = 13;
const int kDayNameIndent = 21;  // from the rectangle's left edge
const int kDayNameGap = 2;      // kept free before the grid's left line

bool Begin(QPaintDevice* device, QPainter* painter) {
    return device && painter && !painter->isActive() && painter->begin(device);
}

}  // namespace

void BRQDrawTimeTableUI::DrawModle(QPaintDevice* device, QPainter* painter, QRect rect, ModelInfo* model) {
    DrawTableRect(device, painter, rect);
    DrawTableData(device, painter, rect, model);
}

void BRQDrawTimeTableUI::DrawTableRect(QPaintDevice* device, QPainter* painter, QRect rect) {
    using namespace sdrecord;
    if (!Begin(device, painter)) return;
    const int L = rect.left();
    const int R = rect.right();
    const int B = rect.bottom();
    const int X0 = GridLeft(rect);
    const int Y0 = GridTop(rect);

    for (int r = 0; r < kDays; ++r) {
        for (int c = 0; c < kHalfHours; ++c) {
            painter->setBrush(QBrush(painter->background().color()));
            painter->fillRect(CellWithBorders(rect, r, c), painter->brush());
        }
    }
    // Row lines and the top of the hour band, with the pen the device gives.
    for (int k = 0; k <= kDays; ++k) painter->drawLine(L, B - kCellHeight * k, R, B - kCellHeight * k);
    painter->drawLine(L, B - kHourBandTop, R, B - kHourBandTop);

    const QPen hourPen(QBrush(kScheduled), 1, Qt::SolidLine);
    QPen blackPen(QBrush(Qt::black), 1, Qt::SolidLine);
    for (int k = 0; k <= kHalfHours; ++k) {
        painter->setPen(k % 2 == 0 ? hourPen : blackPen);
        painter->drawLine(X0 + kCellWidth * k, Y0, X0 + kCellWidth * k, B);
    }
    painter->setPen(blackPen);
    painter->drawLine(R, B - kHourBandTop, R, B);
    blackPen.setWidth(2);
    painter->setPen(blackPen);
    painter->drawLine(L, Y0, R, Y0);

    // The application's font, kept small enough that "23" fits an hour and "Wednesday" the name
    // column; each label sits inside its 26-pixel row or band instead of across its top line.
    QFont font;
    if (QFontInfo(font).pixelSize() > kLabelMaxPixelSize) font.setPixelSize(kLabelMaxPixelSize);
    painter->setFont(font);
    painter->setBrush(QBrush(Qt::black));
    const QFontMetrics metrics(font, device);
    const int baseline = (kCellHeight + metrics.ascent() - metrics.descent()) / 2;
    // Looked up at every drawing, so a repaint after a language change shows the new names; a
    // name longer than its column ends with an ellipsis instead of running into the grid.
    static const char* const kDayNames[kDays] = {
        QT_TRANSLATE_NOOP("BRQDrawTimeTableUI", "Sunday"),   QT_TRANSLATE_NOOP("BRQDrawTimeTableUI", "Monday"),
        QT_TRANSLATE_NOOP("BRQDrawTimeTableUI", "Tuesday"),  QT_TRANSLATE_NOOP("BRQDrawTimeTableUI", "Wednesday"),
        QT_TRANSLATE_NOOP("BRQDrawTimeTableUI", "Thursday"), QT_TRANSLATE_NOOP("BRQDrawTimeTableUI", "Friday"),
        QT_TRANSLATE_NOOP("BRQDrawTimeTableUI", "Saturday")};
    const int nameLeft = L + kDayNameIndent;
    const int nameRoom = qMax(0, X0 - kDayNameGap - nameLeft);
    for (int r = 0; r < kDays; ++r) {
        const QString name = QCoreApplication::translate("BRQDrawTimeTableUI", kDayNames[r]);
        painter->drawText(nameLeft, Y0 + kCellHeight * r + baseline,
                          metrics.elidedText(name, Qt::ElideRight, nameRoom));
    }
    for (int h = 1; h <= 23; ++h) {
        const int x = h <= 9 ? L + 120 + 22 * h : L + 115 + 22 * h;
        painter->drawText(x, B - kHourBandTop + baseline, QString::number(h));
    }
    painter->end();
}

void BRQDrawTimeTableUI::DrawTableData(QPaintDevice* device, QPainter* painter, QRect rect, ModelInfo* model) {
    using namespace sdrecord;
    if (!model || !Begin(device, painter)) return;
    for (int r = 0; r < kDays; ++r) {
        for (int c = 0; c < kHalfHours; ++c) {
            if (model->cells[kHalfHours * r + c] == 0) continue;
            painter->setBrush(QBrush(kScheduled));
            painter->fillRect(CellFill(rect, r, c), painter->brush());
        }
    }
    painter->end();
}

void BRQDrawTimeTableUI::DrawTableField(QPaintDevice* device, QPainter* painter, QPoint point, QRect rect,
                                        ModelInfo* model, bool value) {
    using namespace sdrecord;
    if (!model || !Begin(device, painter)) return;
    int r = 0;
    int c = 0;
    if (CellAt(rect, point, &r, &c)) {
        model->cells[kHalfHours * r + c] = value ? 1 : 0;
        painter->setBrush(value ? QBrush(kScheduled) : QBrush(painter->background().color()));
        painter->fillRect(CellFill(rect, r, c), painter->brush());
    }
    painter->end();
}
