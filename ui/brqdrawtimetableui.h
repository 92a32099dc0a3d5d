// Painter of the week schedule grid: the empty grid with its day names and hour numbers, the
// scheduled cells of a model, and setting one cell from a pointer position.
#pragma once

#include "modelinfo.h"

#include <QPoint>
#include <QRect>

class QPaintDevice;
class QPainter;

// Stateless. Each operation begins `painter` on `device` and ends it again, so the painter must
// not be active on entry; a painter that cannot begin draws nothing.
class BRQDrawTimeTableUI {
public:
    BRQDrawTimeTableUI() = default;

    static void DrawModle(QPaintDevice* device, QPainter* painter, QRect rect, ModelInfo* model);
    static void DrawTableRect(QPaintDevice* device, QPainter* painter, QRect rect);
    static void DrawTableData(QPaintDevice* device, QPainter* painter, QRect rect, ModelInfo* model);
    static void DrawTableField(QPaintDevice* device, QPainter* painter, QPoint point, QRect rect, ModelInfo* model,
                               bool value);
};
