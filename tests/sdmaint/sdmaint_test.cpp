// The week schedule grid (its rules, and drawn on images), the SD-card recording page with its
// cell widgets, and the device maintenance page with its firmware file chooser, offscreen.
#include "brqdrawtimetableui.h"
#include "fakelink.h"
#include "qbrqcamera.h"
#include "qformdevicemaintain.h"
#include "qformsdcardbuttons.h"
#include "qformsdcardscheduletimewidget.h"
#include "qformsdrecord.h"
#include "qformsdrecordtableviewitem.h"
#include "qkcameramanager.h"
#include "sdrecordrules.h"
#include "teardownwatch.h"
#include "uitest.h"

#include "ui_qformdevicemaintain.h"
#include "ui_qformsdcardbuttons.h"
#include "ui_qformsdrecord.h"
#include "ui_qformsdrecordtableviewitem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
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

// Pixels of `image` inside `area` that are not white.
int Inked(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) ++n;
    return n;
}

// Every line of the empty grid where it belongs, in its colour, and a day name in every row and
// an hour number over every hour line from 1 to 23.
TEST(ScheduleGridDrawing, TheEmptyGridHasEveryLineItsDayNamesAndItsHours) {
    ModelInfo model = ClearModel();
    const QImage image = Drawn(&model);
    const QColor black(Qt::black);
    const int L = 0, R = 651, B = 219, x0 = 123, y0 = 37;

    // 49 upright lines through every row: the full hours green, the half hours black; the last one
    // is the right edge, drawn black again over its green.
    for (int k = 0; k <= 48; ++k) {
        for (int r = 0; r < 7; ++r) {
            ASSERT_EQ(image.pixelColor(x0 + 11 * k, y0 + 26 * r + 13), k % 2 == 0 && k < 48 ? kGreen : black)
                << "line " << k << " row " << r;
        }
        // Between two lines nothing is drawn inside a row.
        if (k < 48) {
            EXPECT_EQ(image.pixelColor(x0 + 11 * k + 5, y0 + 26 * 3 + 13), QColor(Qt::white)) << k;
        }
    }
    // The row lines and the bottom line run from the left edge to the right one.
    for (int k = 0; k <= 7; ++k) {
        for (int x : {L, 10, x0 - 1, x0 + 5, R - 5}) {
            ASSERT_EQ(image.pixelColor(x, B - 26 * k), black) << k << "," << x;
        }
    }
    // The heavy top border: two pixels thick, all across.
    for (int x : {L, 10, x0 - 1, x0 + 5, x0 + 11 * 30 + 5, R - 5}) {
        EXPECT_EQ(image.pixelColor(x, y0), black) << x;
        EXPECT_NE(image.pixelColor(x, y0 - 1) == black, image.pixelColor(x, y0 + 1) == black) << x;
    }
    EXPECT_EQ(image.pixelColor(x0 + 5, y0 - 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(x0 + 5, y0 + 2), QColor(Qt::white));
    // The top of the hour band, all across, and its right edge down to the bottom.
    for (int x : {L, 10, x0 + 5, R - 5}) EXPECT_EQ(image.pixelColor(x, B - 208), black) << x;
    for (int y : {B - 208, B - 200, y0 - 5, B - 100, B}) EXPECT_EQ(image.pixelColor(R, y), black) << y;
    EXPECT_EQ(image.pixelColor(R - 1, B - 200), QColor(Qt::white));

    // A name in every row's name column, inside the row.
    for (int r = 0; r < 7; ++r)
        EXPECT_GT(Inked(image, QRect(QPoint(L + 21, y0 + 26 * r + 2), QPoint(x0 - 1, y0 + 26 * r + 24))), 20) << r;
    EXPECT_EQ(Inked(image, QRect(QPoint(L, y0 + 2), QPoint(L + 19, y0 + 24))), 0) << "the names start at L + 21";
    // A number over each hour line from 1 to 23, inside the band; none over 0 and 24.
    const int top = B - 208 + 2, bottom = y0 - 3;
    for (int h = 1; h <= 23; ++h) {
        const int x = h <= 9 ? L + 120 + 22 * h : L + 115 + 22 * h;
        EXPECT_GT(Inked(image, QRect(QPoint(x, top), QPoint(x + 13, bottom))), 5) << h;
    }
    EXPECT_EQ(Inked(image, QRect(QPoint(L + 1, top), QPoint(L + 120 + 22 - 2, bottom))), 0) << "no 0";
    EXPECT_EQ(Inked(image, QRect(QPoint(L + 115 + 22 * 23 + 16, top), QPoint(R - 1, bottom))), 0) << "no 24";
}

// The day names are the program's language, looked up at every drawing; a name too long for its
// column is shortened instead of running into the grid.
TEST(ScheduleGridDrawing, DayNamesAreInTheProgramsLanguageAndStayInTheirColumn) {
    QKCameraManager* registry = QKCameraManager::GetInstance();
    registry->SetTheAppLanguage(1);
    ModelInfo model = ClearModel();
    const QImage english = Drawn(&model);
    const int x0 = 123, y0 = 37;
    for (int type : {0, 7, 8}) {
        registry->SetTheAppLanguage(type);
        const QImage other = Drawn(&model);
        for (int r = 0; r < 7; ++r) {
            const QRect names(QPoint(21, y0 + 26 * r + 2), QPoint(x0 - 1, y0 + 26 * r + 24));
            EXPECT_NE(english.copy(names), other.copy(names)) << "language " << type << " row " << r;
        }
        // Everything right of the name column is the same drawing.
        const QRect grid(QPoint(x0, 0), QPoint(651, 219));
        EXPECT_EQ(english.copy(grid), other.copy(grid)) << type;
    }
    // A rectangle that leaves the names 48 pixels: no name reaches the first cells.
    for (int type : {1, 3, 6, 7, 8}) {
        registry->SetTheAppLanguage(type);
        const QRect narrow(QPoint(0, 0), QPoint(599, 219));
        const QImage image = Drawn(&model, narrow);
        const int left = sdrecord::GridLeft(narrow);
        ASSERT_EQ(left, 71);
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(Inked(image, QRect(QPoint(left + 1, y0 + 26 * r + 1), QPoint(left + 10, y0 + 26 * r + 25))), 0)
                << "language " << type << " row " << r;
    }
    registry->SetTheAppLanguage(1);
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

TEST(ScheduleWidget, ALanguageChangeRepaintsTheDayNames) {
    QKCameraManager* registry = QKCameraManager::GetInstance();
    registry->SetTheAppLanguage(1);
    QFormSDCardScheduleTimeWidget grid;
    grid.resize(652, 220);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid, jqtest::Scaled(5000)));
    const QRect names(QPoint(21, 37), QPoint(122, 219));
    const QImage english = grid.grab().toImage().copy(names);
    registry->SetTheAppLanguage(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_FALSE(grid.visibleRegion().isEmpty());
    const QImage chinese = grid.grab().toImage().copy(names);
    EXPECT_NE(chinese, english);
    registry->SetTheAppLanguage(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(grid.grab().toImage().copy(names), english);
}

// ---------------------------------------------------------------- SD-card page

class SdPages : public ::testing::Test {
protected:
    void SetUp() override {
        fakelink::Reset();
        registry = QKCameraManager::GetInstance();
        // English texts whatever ran before in this process, or nothing did.
        registry->SetTheAppLanguage(1);
        for (const CKCameraInfoObj& info : registry->GetAllCamera()) registry->DeleteCameraInfoByDID(info.m_strDID);
        fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
    }
    void TearDown() override {
        registry->DeleteCameraInfoByDID(kDid);
        registry->SetTheAppLanguage(1);
        fakelink::Reset();
    }
    // A connected camera, so that anything a page sent would be on record.
    void AddCamera() {
        CKCameraInfoObj info;
        info.m_strDID = kDid;
        info.m_strDeviceName = "Garage";
        info.m_strUserName = "admin";
        info.m_strPassword = "pw";
        ASSERT_TRUE(registry->InsertOneCameraInfo(info));
        QBRQCamera* camera = registry->GetCameraControllerObjByID(kDid);
        ASSERT_NE(camera, nullptr);
        ASSERT_TRUE(jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED; }));
        ASSERT_TRUE(fakelink::WaitIdle(kDid, 5000, [] { QCoreApplication::processEvents(); }));
        QCoreApplication::processEvents();
    }
    static size_t Sent() { return fakelink::Calls(fakelink::Call::SendMsg).size(); }

    static constexpr const char* kDid = "SDMT-000001-ABCDE";
    QKCameraManager* registry = nullptr;
};

TEST_F(SdPages, TheScheduleIsShownOverAnUneditableWeekTable) {
    QFormSDRecord page;
    Ui::QFormSDRecord* ui = page.form();
    EXPECT_EQ(ui->stackedWidget->currentIndex(), 1);
    EXPECT_EQ(ui->stackedWidget->currentWidget(), ui->page_2);
    QFormSDCardScheduleTimeWidget* grid = page.scheduleWidget();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->parentWidget(), ui->widget_recordSchedule);
    EXPECT_EQ(CountScheduled(grid->currentModel()), 0);

    QTableWidget* table = ui->tableWidget;
    ASSERT_EQ(table->rowCount(), 7);
    ASSERT_EQ(table->columnCount(), 24);
    const QStringList days = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int r = 0; r < 7; ++r) EXPECT_EQ(table->verticalHeaderItem(r)->text(), days[r]);
    for (int h = 0; h < 24; ++h) {
        EXPECT_EQ(table->horizontalHeaderItem(h)->text(), QString::number(h));
        EXPECT_EQ(table->horizontalHeader()->sectionResizeMode(h), QHeaderView::Stretch);
        for (int r = 0; r < 7; ++r) ASSERT_EQ(table->item(r, h), nullptr);
    }
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);

    // One schedule widget at a time; a new one after the old one is gone, in the same place.
    page.InitTheSDCardScheduleWidget();
    EXPECT_EQ(page.scheduleWidget(), grid);
    EXPECT_EQ(ui->widget_recordSchedule->findChildren<QFormSDCardScheduleTimeWidget*>().size(), 1);
    page.ClearAllResource();
    EXPECT_EQ(page.scheduleWidget(), nullptr);
    EXPECT_TRUE(ui->widget_recordSchedule->findChildren<QFormSDCardScheduleTimeWidget*>().isEmpty());
    page.InitTheSDCardScheduleWidget();
    ASSERT_NE(page.scheduleWidget(), nullptr);
    EXPECT_EQ(page.scheduleWidget()->parentWidget(), ui->widget_recordSchedule);
}

TEST_F(SdPages, TheSettingsBlockAndTheMaintenanceButtonsSendNothing) {
    AddCamera();
    uitest::ModalAutoCloser closer;
    const size_t sent = Sent();

    QFormSDRecord page;
    page.show();
    Ui::QFormSDRecord* ui = page.form();
    EXPECT_EQ(ui->comboBox_RecordResultion->count(), 0);
    EXPECT_EQ(ui->comboBox_RecordAudio->count(), 0);
    QTest::mouseClick(ui->checkBox_selectAll, Qt::LeftButton);
    QTest::keyClicks(ui->lineEdit_RecordFileLength, "15");
    QTest::mouseClick(ui->pushButton_Save, Qt::LeftButton);
    BRQ_MSG_GET_SDCARD_REC_PARAM_RESP record;
    std::memset(&record, 0xFF, sizeof record);
    page.slot_GetSDCardInfo(kDid, &record);
    page.slot_GetSDCardInfo(kDid, nullptr);
    page.slot_tableWidgetCellButtonClicked(1, 2, 3);
    EXPECT_EQ(CountScheduled(page.scheduleWidget()->currentModel()), 0);
    EXPECT_TRUE(ui->label_save_title->text().isEmpty());

    QFormDeviceMaintain maintain;
    maintain.show();
    for (QPushButton* button : {maintain.form()->pushButton_RecoverDefaultValue,
                                maintain.form()->pushButton_RestartDevice, maintain.form()->pushButton_Update})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(maintain.form()->progressBar_DeviceUpdate->value(), 24);
    EXPECT_TRUE(maintain.form()->label_DeviceUpdateMsg->isVisible());
    EXPECT_TRUE(maintain.filePath().isEmpty());

    ASSERT_TRUE(fakelink::WaitIdle(kDid, 5000, [] { QCoreApplication::processEvents(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(Sent(), sent);
    EXPECT_TRUE(closer.seen().isEmpty());
}

TEST_F(SdPages, ASetResultShowsSuccessOnlyForZeroWhateverTheDID) {
    struct Case {
        const char* did;
        int result;
        const char* text;
    };
    const Case cases[] = {
        {kDid, 0, "SD card information set successfully!"},
        {kDid, 1, "Setting the SD card information failed!"},
        {kDid, 2, "Setting the SD card information failed!"},
        {kDid, -1, "Setting the SD card information failed!"},
        {"", 0, "SD card information set successfully!"},
        {"OTHR-000009-ZZZZZ", -6, "Setting the SD card information failed!"},
    };
    // The English texts, whatever language an earlier test left.
    registry->SetTheAppLanguage(1);
    QFormSDRecord page;
    uitest::ModalAutoCloser closer;
    for (const Case& c : cases) {
        closer.clear();
        page.slot_SetSDCardInfoFinished(c.did, c.result);
        ASSERT_EQ(closer.seen().size(), 1) << c.result;
        EXPECT_EQ(closer.seen().at(0).className, QString("QMessageBox"));
        EXPECT_EQ(closer.seen().at(0).title, QString("Notice"));
        EXPECT_EQ(closer.seen().at(0).text, QString(c.text)) << c.did << " " << c.result;
    }
}

TEST_F(SdPages, TheCellButtonsReportTheirIndexWithTheirCell) {
    QFormSDCardButtons cell(2, 5);
    EXPECT_EQ(cell.windowFlags() & ~Qt::Window, Qt::FramelessWindowHint);
    QSignalSpy spy(&cell, &QFormSDCardButtons::signal_buttonClicked);
    cell.show();
    const QList<QPushButton*> buttons = {cell.form()->pushButton_1, cell.form()->pushButton_2,
                                         cell.form()->pushButton_3, cell.form()->pushButton_4};
    for (QPushButton* b : buttons) QTest::mouseClick(b, Qt::LeftButton);
    cell.slot_buttonClicked(7);
    ASSERT_EQ(spy.size(), 5);
    const int expected[][3] = {{1, 2, 5}, {2, 2, 5}, {3, 2, 5}, {4, 2, 5}, {7, 2, 5}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ((QList<int>{spy[i][0].toInt(), spy[i][1].toInt(), spy[i][2].toInt()}),
                  (QList<int>{expected[i][0], expected[i][1], expected[i][2]}));

    QFormSDRecordTableViewItem item;
    const QAbstractItemModel* model = item.form()->tableView->model();
    ASSERT_EQ(model, item.model());
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->columnCount(), 4);
    EXPECT_FALSE(item.form()->tableView->showGrid());
    EXPECT_EQ(item.form()->tableView->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Each widget of a closed page or row must announce its destruction: Qt drops its entries for a
// widget (accessibility interfaces, the style sheet's rules) only then, else every page or row
// made again leaves them behind.
TEST_F(SdPages, AClosedPageOrRowLeavesNoEntryOfItsWidgetsInQtsTables) {
    const struct {
        const char* name;
        std::function<QWidget*()> make;
    } cases[] = {
        {"SD-card page", [] { return new QFormSDRecord; }},
        {"record row", [] { return new QFormSDRecordTableViewItem; }},
        {"cell buttons", [] { return new QFormSDCardButtons(2, 5); }},
        {"maintenance page", [] { return new QFormDeviceMaintain; }},
    };
    for (const auto& c : cases) {
        const uitest::Teardown t = uitest::ShowAndDelete(c.make());
        ASSERT_TRUE(t.gone) << c.name;
        EXPECT_GT(t.watched, 1) << c.name;
        EXPECT_EQ(t.silent.join(", ").toStdString(), "") << c.name;
        EXPECT_EQ(t.stillKnown, 0) << c.name;
    }
}

// ---------------------------------------------------------------- maintenance page

class MaintainPage : public SdPages {
protected:
    void SetUp() override {
        SdPages::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("sub"));
        for (const char* name : {"fw.bin", "fw2.bin", "old.bin.old", "image.img", "sub/next.bin"}) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("firmware");
        }
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override {
        QDir::setCurrent(previous);
        SdPages::TearDown();
    }

    // Presses Browse; `act` gets the chooser once it is shown and must close it. A chooser still
    // open after ten seconds (scaled) is rejected and the test fails.
    static void Browse(QFormDeviceMaintain& page, const std::function<void(QFileDialog*)>& act) {
        bool acted = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || acted) return;
            acted = true;
            act(dialog);
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        poll.start();
        watchdog.start(jqtest::Scaled(10000));
        page.slot_btnBrowseClicked();
        EXPECT_TRUE(acted);
        EXPECT_TRUE(watchdog.isActive()) << "the chooser had to be closed by the watchdog";
    }
    // As a user does it: goes to the file's folder and types its whole path into the name field.
    // selectFile() would leave the field alone once it has the focus, and the list may not have
    // read the folder yet.
    static void Choose(QFileDialog* dialog, const QString& path) {
        dialog->setDirectory(QFileInfo(path).absolutePath());
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(path);
        ASSERT_EQ(dialog->selectedFiles(), QStringList(path));
        static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept, reached through its base
    }

    QTemporaryDir dir;
    QString previous;
};

TEST_F(MaintainPage, AcceptingOneFirmwareFileShowsItsPathAndCancelKeepsIt) {
    QFormDeviceMaintain page;
    page.show();
    const QString first = dir.filePath("fw.bin");
    Browse(page, [&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QString("Choose the system bin file"));
        EXPECT_EQ(dialog->labelText(QFileDialog::LookIn), QString::fromUtf8("查找"));
        EXPECT_EQ(dialog->nameFilters(), QStringList("Firmware files (*.bin*)"));
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_TRUE(dialog->testOption(QFileDialog::ReadOnly));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
        EXPECT_EQ(dialog->sidebarUrls().size(), 1);
        Choose(dialog, first);
    });
    EXPECT_EQ(page.filePath(), first);
    EXPECT_EQ(page.form()->lineEdit_hardPath->text(), first);
    const QByteArray state = page.fileDialogState();
    EXPECT_FALSE(state.isEmpty());

    Browse(page, [](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(page.form()->lineEdit_hardPath->text(), first);
    EXPECT_EQ(page.filePath(), first);
    EXPECT_EQ(page.fileDialogState(), state);

    // Two files at once: logged and remembered, but the path stays.
    Browse(page, [&](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("\"fw.bin\" \"fw2.bin\"");
        static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept, reached through its base
    });
    EXPECT_EQ(page.form()->lineEdit_hardPath->text(), first);
    EXPECT_EQ(page.filePath(), first);

    // A typed path stays until the next single choice.
    page.form()->lineEdit_hardPath->setText("typed by hand");
    const QString next = dir.filePath("sub/next.bin");
    Browse(page, [&](QFileDialog* dialog) { Choose(dialog, next); });
    EXPECT_EQ(page.form()->lineEdit_hardPath->text(), next);

    // The next chooser starts where the last accepted one ended, not in the working folder.
    Browse(page, [&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.filePath("sub")).absolutePath());
        dialog->reject();
    });
}

TEST_F(MaintainPage, ALanguageChangeTranslatesTheFormAndKeepsThePath) {
    QFormDeviceMaintain page;
    page.form()->lineEdit_hardPath->setText("/media/card/fw.bin");
    registry->SetTheAppLanguage(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.form()->pushButton_Browse->text(), QString::fromUtf8("浏览"));
    EXPECT_EQ(page.form()->groupBox->title(), QString::fromUtf8("固件升级："));
    EXPECT_EQ(page.form()->lineEdit_hardPath->text(), QString("/media/card/fw.bin"));

    // The SD-card page's form follows too; its table keeps the day names it was made with.
    QFormSDRecord sd;
    EXPECT_EQ(sd.form()->tableWidget->verticalHeaderItem(0)->text(), QString::fromUtf8("星期日"));
    registry->SetTheAppLanguage(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(sd.form()->pushButton_Save->text(), QString("Save"));
    EXPECT_EQ(sd.form()->tableWidget->verticalHeaderItem(0)->text(), QString::fromUtf8("星期日"));
    EXPECT_EQ(page.form()->lineEdit_hardPath->text(), QString("/media/card/fw.bin"));
}
