// The week schedule grid: its rules, drawn on images, and in its widget, offscreen.
#include "brqdrawtimetableui.h"
#include "qformsdcardscheduletimewidget.h"
#include "sdrecordrules.h"
#include "uitest.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

namespace {

using sdrecord::CellAt;
using sdrecord::CellFill;

const QColor kGreen(0, 255, 0);

// A 652 x 220 rectangle: the grid's left edge X0 = 123, its top edge Y0 = 37.
const QRect kRect(QPoint(0, 0), QPoint(651, 219));

QImage Blank(const QRect& rect = kRect) {
    QImage image(rect.right() + 1, rect.bottom() + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

ModelInfo ClearModel() {
    ModelInfo model;
    std::memset(&model, 0, sizeof model);
    return model;
}

QImage Drawn(ModelInfo* model, const QRect& rect = kRect) {
    QImage image = Blank(rect);
    QPainter painter;
    BRQDrawTimeTableUI::DrawModle(&image, &painter, rect, model);
    return image;
}

// Every pixel where the two images differ.
std::vector<QPoint> Diff(const QImage& a, const QImage& b) {
    std::vector<QPoint> out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) out.emplace_back(x, y);
    return out;
}

bool AllOf(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != colour) return false;
    return true;
}

QString Day(const QString& first, int length = 48, QChar rest = QLatin1Char('0')) {
    QString day = first;
    while (day.size() < length) day += rest;
    return day.left(length);
}

int CountScheduled(const ModelInfo& model) {
    int n = 0;
    for (uint8_t cell : model.cells) n += cell != 0;
    return n;
}

}  // namespace

// ---------------------------------------------------------------- grid rules

TEST(ScheduleGridRules, PointsHitACellOnlyStrictlyInsideIt) {
    struct Case {
        QPoint point;
        bool hit;
        int row;
        int col;
    };
    const int x0 = 123, y0 = 37;
    const Case cases[] = {
        {{x0 + 1, y0 + 1}, true, 0, 0},
        {{x0 + 10, y0 + 25}, true, 0, 0},
        {{x0 + 11 * 47 + 5, y0 + 26 * 6 + 5}, true, 6, 47},
        {{x0 + 11 * 20 + 3, y0 + 26 * 3 + 13}, true, 3, 20},
        {{x0, y0 + 5}, false, 0, 0},        // the grid's left line
        {{x0 + 11, y0 + 5}, false, 0, 0},   // a half-hour line
        {{x0 + 5, y0 + 26}, false, 0, 0},   // a row line
        {{x0 + 5, y0}, false, 0, 0},        // the top edge
        {{651, y0 + 5}, false, 0, 0},       // the rectangle's right edge
        {{x0 + 5, 219}, false, 0, 0},       // the rectangle's bottom edge
        {{60, y0 + 5}, false, 0, 0},        // the day-name column
        {{x0 + 30, y0 - 10}, false, 0, 0},  // the hour-number band
        {{INT_MIN, INT_MAX}, false, 0, 0},  // far outside
        {{INT_MAX, INT_MIN}, false, 0, 0},
    };
    for (const Case& c : cases) {
        int row = -1, col = -1;
        EXPECT_EQ(CellAt(kRect, c.point, &row, &col), c.hit) << c.point.x() << "," << c.point.y();
        if (c.hit) {
            EXPECT_EQ(row, c.row);
            EXPECT_EQ(col, c.col);
        }
    }
}

TEST(ScheduleGridRules, OnlyAOneOfAFullDayStringSchedulesItsHalfHour) {
    struct Case {
        const char* what;
        QString day;
        int scheduled;  // cells set in Sunday's row
        int firstCol;   // -1: none
    };
    const Case cases[] = {
        {"empty", QString(), 0, -1},
        {"one '1' then 47 '0'", Day("1"), 1, 0},
        {"47 '1' is too short", QString(47, QLatin1Char('1')), 0, -1},
        {"'0', ' ', '2', 'x' schedule nothing", Day("0 2x1", 48, QLatin1Char('x')), 1, 4},
        {"characters after the 48th are ignored", Day("", 48) + QString(10, QLatin1Char('1')), 0, -1},
        {"all half hours", QString(48, QLatin1Char('1')), 48, 0},
    };
    for (const Case& c : cases) {
        QString days[sdrecord::kDays];
        days[0] = c.day;
        ModelInfo model;
        std::memset(&model, 0xAA, sizeof model);
        sdrecord::BuildModel(days, &model);
        int first = -1;
        for (int i = 0; i < 48 && first < 0; ++i)
            if (model.cells[i]) first = i;
        EXPECT_EQ(CountScheduled(model), c.scheduled) << c.what;
        EXPECT_EQ(first, c.firstCol) << c.what;
        for (uint8_t b : model.header) ASSERT_EQ(b, 0) << c.what;
    }
}

TEST(ScheduleGridRules, OnlyZeroIsASuccessfulSetResult) {
    EXPECT_TRUE(sdrecord::SetResultSucceeded(0));
    for (int result : {1, 2, 3, -1, -6, INT_MIN}) EXPECT_FALSE(sdrecord::SetResultSucceeded(result)) << result;
}

// ---------------------------------------------------------------- drawing

TEST(ScheduleGridDrawing, OneHalfHourFillsOnlyItsCellWithItsRightAndBottomBorders) {
    ModelInfo empty = ClearModel();
    QString days[sdrecord::kDays];
    days[0] = Day("1");
    ModelInfo model = ClearModel();
    sdrecord::BuildModel(days, &model);

    const QImage before = Drawn(&empty);
    const QImage after = Drawn(&model);
    const QRect fill = CellFill(kRect, 0, 0);
    EXPECT_EQ(fill, QRect(QPoint(124, 38), QPoint(134, 63)));
    EXPECT_TRUE(AllOf(after, fill, kGreen));
    const std::vector<QPoint> changed = Diff(before, after);
    EXPECT_FALSE(changed.empty());
    for (const QPoint& p : changed) ASSERT_TRUE(fill.contains(p)) << p.x() << "," << p.y();
    // The empty grid has no green cell inside, only its green hour lines.
    EXPECT_NE(before.pixelColor(fill.center()), kGreen);
}

TEST(ScheduleGridDrawing, TheGridHangsFromTheBottomRightCornerAtAnyWidth) {
    for (int width : {652, 529, 400}) {
        const QRect rect(QPoint(0, 0), QPoint(width - 1, 219));
        ModelInfo model = ClearModel();
        model.cells[48 * 6 + 47] = 1;  // Saturday 23:30
        const QImage image = Drawn(&model, rect);
        EXPECT_TRUE(AllOf(image, CellFill(rect, 6, 47), kGreen)) << width;
        EXPECT_EQ(CellFill(rect, 6, 47).bottomRight(), rect.bottomRight()) << width;
        // The line of hour 23 stays 22 pixels left of the right edge.
        EXPECT_EQ(image.pixelColor(rect.right() - 22, rect.bottom() - 40), kGreen) << width;
    }
}

TEST(ScheduleGridDrawing, SettingACellByPointChangesOneByteAndRepaintsOnlyThatCell) {
    struct Case {
        const char* what;
        QPoint point;
        bool value;
        int changedByte;  // -1: none
        QColor colour;
    };
    const int x0 = 123, y0 = 37;
    const Case cases[] = {
        {"inside cell (3, 10)", {x0 + 115, y0 + 90}, true, 72 + 48 * 3 + 10, kGreen},
        {"false on a clear cell", {x0 + 115, y0 + 90}, false, 72 + 48 * 3 + 10, QColor(Qt::white)},
        {"on a half-hour line", {x0 + 11 * 11, y0 + 90}, true, -1, QColor()},
        {"on a row line", {x0 + 115, y0 + 78}, true, -1, QColor()},
        {"on the rectangle's edge", {651, y0 + 90}, true, -1, QColor()},
        {"in the day-name column", {40, y0 + 90}, true, -1, QColor()},
        {"in the hour band", {x0 + 115, y0 - 13}, true, -1, QColor()},
    };
    for (const Case& c : cases) {
        ModelInfo model = ClearModel();
        QImage image = Drawn(&model);
        const QImage before = image;
        ModelInfo stored = model;
        // A clear cell first marked, so that "false" has a byte to write.
        if (!c.value) stored.cells[48 * 3 + 10] = 7;
        const ModelInfo was = stored;
        QPainter painter;
        BRQDrawTimeTableUI::DrawTableField(&image, &painter, c.point, kRect, &stored, c.value);
        EXPECT_FALSE(painter.isActive()) << c.what;
        const uint8_t* a = reinterpret_cast<const uint8_t*>(&was);
        const uint8_t* b = reinterpret_cast<const uint8_t*>(&stored);
        std::vector<int> bytes;
        for (int i = 0; i < int(sizeof(ModelInfo)); ++i)
            if (a[i] != b[i]) bytes.push_back(i);
        const std::vector<QPoint> pixels = Diff(before, image);
        if (c.changedByte < 0) {
            EXPECT_TRUE(bytes.empty()) << c.what;
            EXPECT_TRUE(pixels.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(bytes, std::vector<int>{c.changedByte}) << c.what;
        EXPECT_EQ(b[c.changedByte], c.value ? 1 : 0) << c.what;
        const QRect fill = CellFill(kRect, 3, 10);
        EXPECT_TRUE(AllOf(image, fill, c.colour)) << c.what;
        for (const QPoint& p : pixels) ASSERT_TRUE(fill.contains(p)) << c.what;
    }
}

// ---------------------------------------------------------------- schedule widget

TEST(ScheduleWidget, BuildsTheCurrentModelFromSevenFullDayStrings) {
    QFormSDCardScheduleTimeWidget grid;
    EXPECT_EQ(grid.weekDayTimes(), QStringList(QVector<QString>(7).toList()));
    EXPECT_EQ(CountScheduled(grid.currentModel()), 0);

    const QStringList week = {Day("1"), Day("01"), QString(47, QLatin1Char('1')), Day(""),
                              Day(""),  Day(""),   Day("", 48, QLatin1Char('1'))};
    EXPECT_EQ(grid.SetTheWeekDayTimes(week.mid(0, 6)), -1);
    EXPECT_EQ(CountScheduled(grid.currentModel()), 0);
    ASSERT_EQ(grid.SetTheWeekDayTimes(week), 0);
    EXPECT_EQ(grid.weekDayTimes(), week);
    EXPECT_EQ(grid.currentModel().cells[0], 1);
    EXPECT_EQ(grid.currentModel().cells[48 + 1], 1);
    EXPECT_EQ(CountScheduled(grid.currentModel()), 2 + 48);

    // Emptying a day and rebuilding clears its row.
    QStringList fewer = week;
    fewer[6] = QString();
    ASSERT_EQ(grid.SetTheWeekDayTimes(fewer), 0);
    EXPECT_EQ(CountScheduled(grid.currentModel()), 2);
    for (uint8_t b : grid.currentModel().header) ASSERT_EQ(b, 0);
}

TEST(ScheduleWidget, PaintsTheScheduleAndIgnoresThePointer) {
    QFormSDCardScheduleTimeWidget grid;
    grid.resize(652, 220);
    grid.show();
    ASSERT_EQ(grid.SetTheWeekDayTimes({Day("1"), Day(""), Day(""), Day(""), Day(""), Day(""), Day("")}), 0);
    const QImage shown = grid.grab().toImage();
    const QRect rect = grid.rect();
    EXPECT_EQ(grid.drawRect(), rect);
    EXPECT_TRUE(AllOf(shown, CellFill(rect, 0, 0), kGreen));
    EXPECT_NE(shown.pixelColor(CellFill(rect, 0, 1).center()), kGreen);

    // A click or a drag over a clear cell edits nothing.
    const QPoint inside = CellFill(rect, 2, 5).center();
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseMove(&grid, CellFill(rect, 2, 9).center());
    EXPECT_EQ(CountScheduled(grid.currentModel()), 1);
    EXPECT_NE(grid.grab().toImage().pixelColor(inside), kGreen);
}
