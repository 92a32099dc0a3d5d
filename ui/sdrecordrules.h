// Plain rules of the SD-card recording page and its week schedule grid: where the grid lies in a
// drawing rectangle, which cell a point hits, how the day strings become a schedule model, and
// which set results count as success. No widgets.
#pragma once

#include "modelinfo.h"

#include <QPoint>
#include <QRect>
#include <QString>

namespace sdrecord {

const int kDays = 7;
const int kHalfHours = 48;
const int kCellWidth = 11;
const int kCellHeight = 26;
const int kGridWidth = kCellWidth * kHalfHours;      // 528
const int kGridHeight = kCellHeight * kDays;         // 182
const int kHourBandTop = kGridHeight + kCellHeight;  // the band above the grid reaches B - 208

// The grid hangs from the rectangle's bottom-right corner and never scales.
inline int GridLeft(const QRect& rect) {
    return rect.right() - kGridWidth;
}
inline int GridTop(const QRect& rect) {
    return rect.bottom() - kGridHeight;
}

// A cell with its border lines on all four sides (12 x 27): what clearing the grid covers.
QRect CellWithBorders(const QRect& rect, int row, int col);
// A cell's inside plus its right and bottom border lines (11 x 26): what a fill covers.
QRect CellFill(const QRect& rect, int row, int col);

// The cell strictly inside which `point` lies: false on a grid line, on or outside the
// rectangle's edge, in the day-name column or in the hour band.
bool CellAt(const QRect& rect, const QPoint& point, int* row, int* col);

// Clears the whole model (header too) and sets cell (d, i) to 1 where character i of day string
// d is '1'. A day string shorter than 48 characters leaves its row clear; characters after the
// 48th are ignored.
void BuildModel(const QString (&days)[kDays], ModelInfo* model);

// The camera answers 0 for success, 1 for an error and 2 for an answer without result; the
// session's own failures are negative.
inline bool SetResultSucceeded(int result) {
    return result == 0;
}

}  // namespace sdrecord
