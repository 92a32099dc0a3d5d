// Alarm log page against the real registry and a real database file in the test's folder:
// today's rows at start, Query by chosen day and type, column widths, language change.
#include "qformmessagemanager.h"
#include "ui_qformmessagemanager.h"

#include "cppsqlite3db.h"
#include "labelfit.h"
#include "qkcameramanager.h"
#include "scopedtimezone.h"
#include "translation.h"
#include "uitest.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>
#include <QTranslator>

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Row {
    int type;
    const char* did;
    const char* time;
};

void seed(const std::vector<Row>& rows) {
    QKCameraManager::GetInstance();  // creates the database file and its tables
    CppSQLite3DB db;
    db.open(QString(uitest::resTree()->data() + QStringLiteral("/db_vantrel.db")).toUtf8().constData());
    db.execDML("DELETE FROM TB_ALARM_LOG;");
    for (const Row& r : rows) {
        const QByteArray sql =
            QStringLiteral("INSERT INTO TB_ALARM_LOG (event_type, did, create_time) VALUES (%1, '%2', '%3');")
                .arg(r.type)
                .arg(QString::fromLatin1(r.did), QString::fromLatin1(r.time))
                .toUtf8();
        db.execDML(sql.constData());
    }
    db.close();
}

QStringList rowTexts(QTableView* view, int row) {
    QStringList out;
    for (int c = 0; c < 4; ++c) out << view->model()->index(row, c).data().toString();
    return out;
}

QStringList headers(QTableView* view) {
    QStringList out;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        out << view->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

class MessagePage : public ::testing::Test {
protected:
    void SetUp() override {
        // Times are stored as UTC and shown in local time: the rows below are written for UTC.
        zone = std::make_unique<jqtest::ScopedTimeZone>("UTC0");
        // The page in English whatever language an earlier test left, or none.
        QKCameraManager::GetInstance()->SetTheAppLanguage(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        todayMorning = (today + QStringLiteral(" 08:00:00")).toLatin1();
        todayNoon = (today + QStringLiteral(" 12:00:00")).toLatin1();
        seed({{1, "DEMO-TODAY-1", todayMorning.constData()},
              {3, "DEMO-TODAY-2", todayNoon.constData()},
              {2, "DEMO-A", "2015-03-07 01:00:00"},
              {1, "DEMO-B", "2015-03-07 09:15:00"},
              {2, "DEMO-C", "2015-03-07 23:30:00"},
              {3, "DEMO-A", "2015-03-07 23:59:59"},
              {7, "DEMO-D", "2015-03-07 12:00:00"},
              {2, "DEMO-E", "2015-03-08 00:00:01"}});
        page = std::make_unique<QFormMessageManager>(nullptr);
        view = page->findChild<QTableView*>(QStringLiteral("tableView_messagelist"));
        calendar = page->findChild<QCalendarWidget*>(QStringLiteral("calendarWidget_right"));
        combo = page->findChild<QComboBox*>(QStringLiteral("comboBox_right_select"));
        query = page->findChild<QPushButton*>(QStringLiteral("pushButton_Query"));
        ASSERT_TRUE(view && calendar && combo && query);
    }
    void TearDown() override {
        page.reset();
        zone.reset();
    }
    void clickDay(const QDate& d) { emit calendar->clicked(d); }
    void pressQuery() { QTest::mouseClick(query, Qt::LeftButton); }

    std::unique_ptr<jqtest::ScopedTimeZone> zone;
    QByteArray todayMorning, todayNoon;
    std::unique_ptr<QFormMessageManager> page;
    QTableView* view = nullptr;
    QCalendarWidget* calendar = nullptr;
    QComboBox* combo = nullptr;
    QPushButton* query = nullptr;
};

}  // namespace

TEST_F(MessagePage, StartsWithTodaysAlarmsOfAllTypes) {
    EXPECT_EQ(combo->currentText(), QStringLiteral("All"));
    EXPECT_EQ(page->selectedType(), 0);
    EXPECT_EQ(headers(view), (QStringList{"Alarm Type", "Date and Time", "DID", "Content"}));
    ASSERT_EQ(view->model()->rowCount(), 2);
    EXPECT_EQ(rowTexts(view, 0), (QStringList{"Motion Alarm", QString::fromLatin1(todayMorning), "DEMO-TODAY-1",
                                              "Received a motion alarm"}));
    EXPECT_EQ(rowTexts(view, 1),
              (QStringList{"Audio Alarm", QString::fromLatin1(todayNoon), "DEMO-TODAY-2", "Received an audio alarm"}));
    EXPECT_EQ(view->model()->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_FALSE(view->showGrid());
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
}

TEST_F(MessagePage, QueryShowsTheChosenDayAndType) {
    struct Case {
        int type;
        QList<QStringList> rows;
    } cases[] = {
        {2,
         {{"Input Alarm", "2015-03-07 01:00:00", "DEMO-A", "Received an input alarm"},
          {"Input Alarm", "2015-03-07 23:30:00", "DEMO-C", "Received an input alarm"}}},
        {1, {{"Motion Alarm", "2015-03-07 09:15:00", "DEMO-B", "Received a motion alarm"}}},
        {3, {{"Audio Alarm", "2015-03-07 23:59:59", "DEMO-A", "Received an audio alarm"}}},
        // All: every type of the day, one outside 1..3 with empty type and content texts.
        {0,
         {{"Input Alarm", "2015-03-07 01:00:00", "DEMO-A", "Received an input alarm"},
          {"Motion Alarm", "2015-03-07 09:15:00", "DEMO-B", "Received a motion alarm"},
          {"", "2015-03-07 12:00:00", "DEMO-D", ""},
          {"Input Alarm", "2015-03-07 23:30:00", "DEMO-C", "Received an input alarm"},
          {"Audio Alarm", "2015-03-07 23:59:59", "DEMO-A", "Received an audio alarm"}}},
    };
    clickDay(QDate(2015, 3, 7));
    EXPECT_EQ(page->selectedDate(), QStringLiteral("2015-03-07"));
    for (const Case& c : cases) {
        combo->setCurrentIndex(c.type);
        EXPECT_EQ(view->model()->rowCount() > 0, true);  // choosing alone changes nothing shown
        pressQuery();
        ASSERT_EQ(view->model()->rowCount(), c.rows.size()) << "type " << c.type;
        QList<QStringList> got;
        for (int r = 0; r < c.rows.size(); ++r) got << rowTexts(view, r);
        std::sort(got.begin(), got.end(), [](const QStringList& a, const QStringList& b) { return a[1] < b[1]; });
        for (int r = 0; r < c.rows.size(); ++r) EXPECT_EQ(got[r], c.rows[r]) << "type " << c.type << " row " << r;
    }
}

TEST_F(MessagePage, ChoosingADayOrTypeAloneLeavesTheTable) {
    clickDay(QDate(2015, 3, 8));
    combo->setCurrentIndex(2);
    EXPECT_EQ(view->model()->rowCount(), 2);
    EXPECT_EQ(rowTexts(view, 0).at(2), QStringLiteral("DEMO-TODAY-1"));
    // Moving the calendar's selection without a click keeps the day.
    calendar->setSelectedDate(QDate(2015, 3, 7));
    EXPECT_EQ(page->selectedDate(), QStringLiteral("2015-03-08"));
    pressQuery();
    ASSERT_EQ(view->model()->rowCount(), 1);
    EXPECT_EQ(rowTexts(view, 0).at(2), QStringLiteral("DEMO-E"));
}

// Two alarms half an hour from local midnight, far east and far west of UTC: each is listed under
// the day of the local calendar it happened on, with its local time; the neighbouring day, which
// holds them in UTC, lists neither.
TEST_F(MessagePage, AlarmsAreListedUnderTheirLocalDayWithTheLocalTime) {
    seed({{1, "DEMO-EAST", "2015-03-07 10:30:00"}, {2, "DEMO-WEST", "2015-03-08 09:30:00"}});
    // The type and content texts in whichever language is installed.
    const auto row = [&](int type, const QString& time, const QString& did) {
        return QStringList{page->GetTheAlarmTypeMsg(type), time, did, page->GetTheAlarmContentMsg(type)};
    };
    const std::time_t noonUtc = 1425729600;  // 2015-03-07 12:00:00 UTC
    const struct {
        const char* zone;
        long offset;
        QDate day, empty;
        QString east, west;
    } cases[] = {
        {"Pacific/Kiritimati", 14 * 3600, QDate(2015, 3, 8), QDate(2015, 3, 7), "2015-03-08 00:30:00",
         "2015-03-08 23:30:00"},
        {"America/Adak", -10 * 3600, QDate(2015, 3, 7), QDate(2015, 3, 8), "2015-03-07 00:30:00",
         "2015-03-07 23:30:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        jqtest::ScopedTimeZone tz(c.zone);
        ASSERT_EQ(jqtest::ScopedTimeZone::OffsetAt(noonUtc), c.offset);
        combo->setCurrentIndex(0);
        clickDay(c.day);
        pressQuery();
        ASSERT_EQ(view->model()->rowCount(), 2);
        EXPECT_EQ(rowTexts(view, 0), row(1, c.east, "DEMO-EAST"));
        EXPECT_EQ(rowTexts(view, 1), row(2, c.west, "DEMO-WEST"));
        combo->setCurrentIndex(2);
        pressQuery();
        ASSERT_EQ(view->model()->rowCount(), 1);
        EXPECT_EQ(rowTexts(view, 0), row(2, c.west, "DEMO-WEST"));
        for (int type : {0, 1, 2}) {
            combo->setCurrentIndex(type);
            clickDay(c.empty);
            pressQuery();
            EXPECT_EQ(view->model()->rowCount(), 0) << "type " << type;
        }
    }
}

TEST_F(MessagePage, DayWithoutAlarmsGivesHeadersOnly) {
    clickDay(QDate(2001, 1, 1));
    pressQuery();
    EXPECT_EQ(view->model()->rowCount(), 0);
    EXPECT_EQ(headers(view), (QStringList{"Alarm Type", "Date and Time", "DID", "Content"}));
}

namespace {

// What a column of the alarm table needs: its title, and its widest text in sight.
int Need(QTableView* view, int column) {
    const QAbstractItemView* items = view;
    return qMax(view->horizontalHeader()->sectionSizeHint(column), items->sizeHintForColumn(column));
}

// The columns of the alarm table once they have settled: the type, time and camera at least their
// titles and texts, the content at least its title, those given more than they need alike, and the
// viewport's width used up to what the division by four leaves, unless the others and the content's
// title alone are wider. A content text that is cut shows whole as its cell's tooltip.
void ExpectColumnsShareTheView(QTableView* view, const std::string& what) {
    QHeaderView* header = view->horizontalHeader();
    const bool settled = jqtest::WaitFor(
        [&] {
            int sum = 0, share = -1;
            for (int c = 0; c < 4; ++c) {
                const int w = view->columnWidth(c);
                sum += w;
                if (w < (c == 3 ? header->sectionSizeHint(c) : Need(view, c))) return false;
                if (w > Need(view, c)) {
                    if (share >= 0 && w != share) return false;
                    share = w;
                }
            }
            const int room = view->viewport()->width();
            const int least = Need(view, 0) + Need(view, 1) + Need(view, 2) + header->sectionSizeHint(3);
            return least > room ? sum == least : sum <= room && sum > room - 4;
        },
        30000);
    EXPECT_TRUE(settled) << what << ": viewport " << view->viewport()->width() << ", columns " << view->columnWidth(0)
                         << " " << view->columnWidth(1) << " " << view->columnWidth(2) << " " << view->columnWidth(3)
                         << ", content needs " << Need(view, 3);
    const QAbstractItemView* items = view;
    const bool cut = view->columnWidth(3) < Need(view, 3);
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        const QModelIndex cell = view->model()->index(r, 3);
        const bool whole = items->sizeHintForIndex(cell).width() <= view->columnWidth(3);
        EXPECT_EQ(labelfit::CutCellTip(view, cell), whole ? QString() : cell.data().toString()) << what << " row " << r;
        EXPECT_TRUE(cut || whole) << what << " row " << r;
    }
}

}  // namespace

// A quarter each, except that a column whose title or one of its texts needs more keeps what it
// needs and the others share the rest; in English and in Russian, whose texts are longer, with a
// few rows and with a full day's (a scroll bar takes its part of the width). When the texts need
// more than the view has, the content gives way down to its title's width, cut with an ellipsis and
// whole in its tooltip; the type, time and camera stay whole. Only when even that is too wide does
// the view scroll sideways.
TEST_F(MessagePage, ColumnsStayAQuarterOfTheViewWidthUnlessATextNeedsMore) {
    page->resize(800, 527);
    page->show();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    std::vector<QByteArray> times;
    for (int quarter = 0; quarter < 96; ++quarter)
        times.push_back(
            (today +
             QStringLiteral(" %1:%2:00").arg(quarter / 4, 2, 10, QChar('0')).arg(quarter % 4 * 15, 2, 10, QChar('0')))
                .toLatin1());
    std::vector<Row> fullDay;
    for (int quarter = 0; quarter < 96; ++quarter)
        fullDay.push_back({1 + quarter % 3, quarter % 2 ? "JQFHR-000001-FRONT" : "JQFHR-000002-GARDN",
                           times[static_cast<size_t>(quarter)].constData()});
    const QSize sizes[] = {QSize(800, 527), QSize(1203, 600), QSize(957, 500), QSize(1100, 500)};
    for (const int rows : {2, 96}) {
        if (rows == 96) seed(fullDay);
        for (int language : {1, 8}) {
            QKCameraManager::GetInstance()->SetTheAppLanguage(language);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            pressQuery();
            ASSERT_EQ(view->model()->rowCount(), rows);
            for (const QSize& size : sizes) {
                page->resize(size);
                ExpectColumnsShareTheView(view, std::to_string(rows) + " rows, language " + std::to_string(language) +
                                                    ", width " + std::to_string(size.width()));
            }
            // A page made with the day's rows, shown at its size as the window shows it: the scroll
            // bar comes after the rows.
            for (const QSize& size : sizes) {
                QFormMessageManager fresh;
                fresh.resize(size);
                fresh.show();
                auto* freshView = fresh.findChild<QTableView*>(QStringLiteral("tableView_messagelist"));
                ASSERT_EQ(freshView->model()->rowCount(), rows);
                ExpectColumnsShareTheView(freshView, std::to_string(rows) + " rows on a new page, language " +
                                                         std::to_string(language) + ", width " +
                                                         std::to_string(size.width()));
            }
        }
    }
    // A cut text ends in an ellipsis on its one line; the tooltip as the user gets it, over a cut
    // cell of a full day at the smallest width.
    EXPECT_FALSE(view->wordWrap());
    EXPECT_EQ(view->textElideMode(), Qt::ElideRight);
    page->resize(800, 527);
    ASSERT_TRUE(jqtest::WaitFor([&] { return view->columnWidth(3) < Need(view, 3); }));
    const QModelIndex cell = view->model()->index(0, 3);
    const QRect rect = view->visualRect(cell);
    QHelpEvent help(QEvent::ToolTip, rect.center(), view->viewport()->mapToGlobal(rect.center()));
    QCoreApplication::sendEvent(view->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), Qt::convertFromPlainText(cell.data().toString(), Qt::WhiteSpaceNoWrap));
    QToolTip::hideText();
    QKCameraManager::GetInstance()->SetTheAppLanguage(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// A change between languages whose weeks start on different days (Monday in Russian and German,
// Sunday in Chinese and Japanese) keeps the chosen day highlighted, and Query lists that day.
TEST_F(MessagePage, TheChosenDayStaysHighlightedAcrossALanguageChange) {
    const QDate day(2026, 12, 14);
    seed({{1, "DEMO-ON-14", "2026-12-14 10:00:00"},
          {1, "DEMO-ON-13", "2026-12-13 10:00:00"},
          {1, "DEMO-ON-15", "2026-12-15 10:00:00"}});
    auto* cells = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(cells, nullptr);
    // The day number of the highlighted cell.
    auto highlighted = [&] {
        const QModelIndexList chosen = cells->selectionModel()->selectedIndexes();
        return chosen.size() == 1 ? chosen.first().data().toString() : QStringLiteral("none");
    };
    calendar->setSelectedDate(day);
    clickDay(day);
    const struct {
        int from, to;
        Qt::DayOfWeek first;
    } changes[] = {{8, 0, Qt::Sunday}, {0, 8, Qt::Monday}, {5, 7, Qt::Monday}, {7, 5, Qt::Sunday}};
    for (const auto& c : changes) {
        for (int language : {c.from, c.to}) {
            QKCameraManager::GetInstance()->SetTheAppLanguage(language);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_EQ(calendar->firstDayOfWeek(), c.first);
        EXPECT_EQ(highlighted(), QStringLiteral("14"));
        EXPECT_EQ(calendar->selectedDate(), day);
        EXPECT_EQ(calendar->monthShown(), 12);
        EXPECT_EQ(page->selectedDate(), QStringLiteral("2026-12-14"));
        pressQuery();
        ASSERT_EQ(view->model()->rowCount(), 1);
        EXPECT_EQ(rowTexts(view, 0).at(2), QStringLiteral("DEMO-ON-14"));
    }
    QKCameraManager::GetInstance()->SetTheAppLanguage(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

TEST_F(MessagePage, SetTheDidRefusesAnEmptyText) {
    EXPECT_EQ(page->SetTheDID(QStringLiteral("DEMO-1")), 1);
    EXPECT_EQ(page->SetTheDID(QString()), -1);
    EXPECT_EQ(page->did(), QStringLiteral("DEMO-1"));
    EXPECT_EQ(page->GetTheAlarmTypeMsg(9), QString());
    EXPECT_EQ(page->GetTheAlarmContentMsg(-1), QString());
    QKCameraManager::GetInstance()->SetTheAppLanguage(1);
    EXPECT_EQ(page->GetTheAlarmTypeMsg(0), QStringLiteral("Unknown"));
}

TEST_F(MessagePage, LanguageChangeRetranslatesAndResetsTheType) {
    combo->setCurrentIndex(3);
    ASSERT_EQ(page->selectedType(), 3);
    const QString oldRow0 = rowTexts(view, 0).at(0);
    QTranslator french;
    ASSERT_TRUE(french.load(uitest::resTree()->language() + QStringLiteral("/language_french.qm")));
    QCoreApplication::installTranslator(&french);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("label_message_title"))->text(), QStringLiteral("Événements"));
    EXPECT_EQ(query->text(), QStringLiteral("Rechercher"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Tous"));
    EXPECT_EQ(page->selectedType(), 0);
    EXPECT_EQ(headers(view).at(0), QStringLiteral("Type d'alarme"));
    EXPECT_EQ(rowTexts(view, 0).at(0), oldRow0);  // rows keep their texts until the next query
    pressQuery();
    EXPECT_EQ(rowTexts(view, 0).at(0), QStringLiteral("Alarme de mouvement"));
    QCoreApplication::removeTranslator(&french);
    QCoreApplication::processEvents();
}

namespace {

// Where a cell of `shot` has ink: the first and last column that differ from the cell's background
// (its most frequent colour), or (-1, -1).
QPair<int, int> InkAcross(const QImage& shot, const QRect& cell) {
    QHash<QRgb, int> count;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) ++count[shot.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    auto differs = [&](QRgb p) {
        return qAbs(qRed(p) - qRed(background)) + qAbs(qGreen(p) - qGreen(background)) +
                   qAbs(qBlue(p) - qBlue(background)) >
               90;
    };
    QPair<int, int> span(-1, -1);
    for (int x = cell.left(); x <= cell.right(); ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            if (!differs(shot.pixel(x, y))) continue;
            if (span.first < 0) span.first = x;
            span.second = x;
            break;
        }
    }
    return span;
}

}  // namespace

// Each type of alarm ends well before its time begins, in every language, also at the page's
// smallest width, where the type column is only as wide as its longest text needs.
TEST_F(MessagePage, TheTypeStaysApartFromTheTime) {
    const QByteArray noon = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 12:00:00")).toLatin1();
    seed({{1, "DEMO-GAP-1", noon.constData()},
          {2, "DEMO-GAP-2", noon.constData()},
          {3, "DEMO-GAP-3", noon.constData()}});
    page->resize(800, 527);
    page->show();
    for (int language = 0; language < 10; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        uitest::Translation shown(language);
        ASSERT_TRUE(shown.loaded());
        pressQuery();
        ASSERT_EQ(view->model()->rowCount(), 3);
        view->clearSelection();
        view->setCurrentIndex(QModelIndex());
        QCoreApplication::processEvents();
        const QImage shot = view->viewport()->grab().toImage();
        for (int r = 0; r < 3; ++r) {
            const QPair<int, int> type = InkAcross(shot, view->visualRect(view->model()->index(r, 0)));
            const QPair<int, int> time = InkAcross(shot, view->visualRect(view->model()->index(r, 1)));
            ASSERT_GE(type.first, 0);
            ASSERT_GE(time.first, 0);
            EXPECT_GE(time.first - type.second - 1, 14) << rowTexts(view, r).at(0).toStdString();
        }
    }
}
