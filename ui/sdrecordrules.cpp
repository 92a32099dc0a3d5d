/*
 * Converts between cells of the week grid and pixels, with the grid measured back from the
 * rectangle's right and bottom edges, and packs seven day strings into one schedule model.
 */
#include "sdrecordrules.h"

#include <cstdint>
#include <cstring>

namespace sdrecord {

QRect CellWithBorders(const QRect& rect, int row, int col) {
    const int x = GridLeft(rect) + kCellWidth * col;
    const int y = GridTop(rect) + kCellHeight * row;
    // QRect takes both corners as inside, so neighbouring cells share a border line.
    return QRect(QPoint(x, y), QPoint(x + kCellWidth, y + kCellHeight));
}

QRect CellFill(const QRect& rect, int row, int col) {
    const int x = GridLeft(rect) + kCellWidth * col;
    const int y = GridTop(rect) + kCellHeight * row;
    return QRect(QPoint(x + 1, y + 1), QPoint(x + kCellWidth, y + kCellHeight));
}

bool CellAt(const QRect& rect, const QPoint& point, int* row, int* col) {
    const int64_t x = point.x();
    const int64_t y = point.y();
    if (!(rect.left() < x && x < rect.right() && rect.top() < y && y < rect.bottom())) return false;
    // Wide arithmetic: any point may come in, also one far outside the widget.
    const int64_t dx = x - (int64_t{rect.right()} - kGridWidth);
    // With right 600, bottom 200 and point (100, 50), dx is 28 and dy is 32: column 28 / 11 = 2,
    // row 32 / 26 = 1.
    const int64_t dy = y - (int64_t{rect.bottom()} - kGridHeight);
    if (dx <= 0 || dx >= kGridWidth || dx % kCellWidth == 0) return false;
    if (dy <= 0 || dy >= kGridHeight || dy % kCellHeight == 0) return false;
    if (row) *row = static_cast<int>(dy / kCellHeight);
    if (col) *col = static_cast<int>(dx / kCellWidth);
    return true;
}

void BuildModel(const QString (&days)[kDays], ModelInfo* model) {
    if (!model) return;
    std::memset(model, 0, sizeof *model);
    for (int d = 0; d < kDays; ++d) {
        const QString& day = days[d];
        if (day.size() < kHalfHours) continue;
        // Days lie one after another: day 2, half-hour 5 is cell 48 * 2 + 5 = 101.
        for (int i = 0; i < kHalfHours; ++i) model->cells[kHalfHours * d + i] = day.at(i) == QLatin1Char('1') ? 1 : 0;
    }
}

}  // namespace sdrecord
