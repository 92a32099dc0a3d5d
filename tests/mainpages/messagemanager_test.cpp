// Alarm log page against the real registry and a real database file in the test's folder:
// today's rows at start, Query by chosen day and type, column widths, language change.
#include "qformmessagemanager.h"
#include "ui_qformmessagemanager.h"

#include "cppsqlite3db.h"
#include "qkcameramanager.h"
#include "uitest.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTranslator>

#include <gtest/gtest.h>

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
    void clickDay(const QDate& d) { emit calendar->clicked(d); }
    void pressQuery() { QTest::mouseClick(query, Qt::LeftButton); }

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
    EXPECT_EQ(headers(view), (QStringList{"Alarm Type", "DateTime", "DID", "Content"}));
    ASSERT_EQ(view->model()->rowCount(), 2);
    EXPECT_EQ(rowTexts(view, 0), (QStringList{"Motion Alarm", QString::fromLatin1(todayMorning), "DEMO-TODAY-1",
                                              "Receive one motion alarm"}));
    EXPECT_EQ(rowTexts(view, 1),
              (QStringList{"Audio Alarm", QString::fromLatin1(todayNoon), "DEMO-TODAY-2", "Receive one audio alarm"}));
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
         {{"Input Alarm", "2015-03-07 01:00:00", "DEMO-A", "Receive one input alarm"},
          {"Input Alarm", "2015-03-07 23:30:00", "DEMO-C", "Receive one input alarm"}}},
        {1, {{"Motion Alarm", "2015-03-07 09:15:00", "DEMO-B", "Receive one motion alarm"}}},
        {3, {{"Audio Alarm", "2015-03-07 23:59:59", "DEMO-A", "Receive one audio alarm"}}},
        // All: every type of the day, one outside 1..3 with empty type and content texts.
        {0,
         {{"Input Alarm", "2015-03-07 01:00:00", "DEMO-A", "Receive one input alarm"},
          {"Motion Alarm", "2015-03-07 09:15:00", "DEMO-B", "Receive one motion alarm"},
          {"", "2015-03-07 12:00:00", "DEMO-D", ""},
          {"Input Alarm", "2015-03-07 23:30:00", "DEMO-C", "Receive one input alarm"},
          {"Audio Alarm", "2015-03-07 23:59:59", "DEMO-A", "Receive one audio alarm"}}},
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

TEST_F(MessagePage, DayWithoutAlarmsGivesHeadersOnly) {
    clickDay(QDate(2001, 1, 1));
    pressQuery();
    EXPECT_EQ(view->model()->rowCount(), 0);
    EXPECT_EQ(headers(view), (QStringList{"Alarm Type", "DateTime", "DID", "Content"}));
}

// A quarter each, except that a column whose title or one of its texts needs more keeps what it
// needs and the others share the rest; in English and in Russian, whose texts are longer.
TEST_F(MessagePage, ColumnsStayAQuarterOfTheViewWidthUnlessATextNeedsMore) {
    page->resize(800, 527);
    page->show();
    QHeaderView* header = view->horizontalHeader();
    const QAbstractItemView* items = view;
    auto need = [&](int c) { return qMax(header->sectionSizeHint(c), items->sizeHintForColumn(c)); };
    for (int language : {1, 8}) {
        QKCameraManager::GetInstance()->SetTheAppLanguage(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        pressQuery();
        ASSERT_EQ(view->model()->rowCount(), 2);
        for (const QSize& size : {QSize(800, 527), QSize(1203, 600), QSize(957, 500)}) {
            page->resize(size);
            // Every column at least its title and its texts; those given more share alike; the
            // viewport's width is used up to what the division by four leaves.
            ASSERT_TRUE(jqtest::WaitFor(
                [&] {
                    int sum = 0, share = -1;
                    for (int c = 0; c < 4; ++c) {
                        const int w = view->columnWidth(c);
                        sum += w;
                        if (w < need(c)) return false;
                        if (w > need(c)) {
                            if (share >= 0 && w != share) return false;
                            share = w;
                        }
                    }
                    // Texts that need more than the view has make it scroll rather than cut them.
                    int needs = 0;
                    for (int c = 0; c < 4; ++c) needs += need(c);
                    const int room = view->viewport()->width();
                    return needs > room ? sum == needs : sum <= room && sum > room - 4;
                },
                30000))
                << language << " " << size.width() << " viewport " << view->viewport()->width() << " col "
                << view->columnWidth(3) << " needs " << need(3);
        }
    }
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
