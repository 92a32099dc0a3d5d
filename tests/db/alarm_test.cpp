/*
 * Checks the alarm log inserts, queries, updates and deletes of QBRQSqlite3DBManager against a
 * real database. The fixture opens the manager, and Seed and Tool then write or read TB_ALARM_LOG
 * in plain SQL beside it, so stored rows are seen without the manager's own reading code. Query
 * results are mostly reduced to rid lists and compared in the order returned. create_time holds
 * UTC, while the by-day queries take a local day, so the tests of those set the time zone first.
 */
#include "managertestsupport.h"
#include "scopedtimezone.h"

#include <QDate>
#include <QDateTime>
#include <ctime>

namespace {

BRQAlarmLogInfo Alarm(const QString& did, int type) {
    BRQAlarmLogInfo info;
    info.did = did;
    info.event_type = type;
    return info;
}

QStringList Times(const QList<BRQAlarmLogInfo>& rows) {
    QStringList times;
    for (const BRQAlarmLogInfo& row : rows) times.append(row.create_time);
    return times;
}

// Keeps the order of the rows, so comparing with a list checks the sorting of a query as well as
// its selection.
QList<int> Rids(const QList<BRQAlarmLogInfo>& rows) {
    QList<int> rids;
    for (const BRQAlarmLogInfo& row : rows) rids.append(row.rid);
    return rids;
}

class AlarmTest : public ManagerTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up before Open(). Seed() inserts into TB_ALARM_LOG
        // without creating it, so the table must be there once SetUp is done.
        ManagerTest::SetUp();
        Open();
    }

    // Rows with fixed times, written by another program.
    void Seed() {
        // Rows 4 and 3 are the first and last second of 7 March in UTC; rows 1 and 5 lie one
        // second outside it. Rid order differs from time order on purpose of comparison: by time
        // the rows run 1, 4, 2, 3, 5.
        Tool(
            "insert into TB_ALARM_LOG(rid, event_type, did, create_time, reserve1, reserve2, reserve3, reserve4) values"
            "(1, 1, 'D1', '2015-03-06 23:59:59', 0, 0, '', ''),"
            "(2, 2, 'D1', '2015-03-07 18:04:09', 5, 6, 'r3', 'r4'),"
            "(3, 1, 'D2', '2015-03-07 23:59:59', 0, 0, '', ''),"
            "(4, 2, 'D2', '2015-03-07 00:00:00', 0, 0, '', ''),"
            "(5, 3, 'D1', '2015-03-08 00:00:00', 0, 0, '', '');");
    }
};

}  // namespace

TEST_F(AlarmTest, InsertGetsRidAndUtcTimeFromTheDatabase) {
    QBRQSqlite3DBManager& m = *m_manager;
    BRQAlarmLogInfo info = Alarm("D1", 1);
    // Values the insert must ignore: the rids read back are 1 and 2, not 77, and the times are
    // those of the insert, not 1999.
    info.rid = 77;
    info.create_time = "1999-01-01 00:00:00";
    const QDateTime before = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(m.InsertOneAlarmInfo(info));
    ASSERT_TRUE(m.InsertOneAlarmInfo(Alarm("D1", 2)));
    const QDateTime after = QDateTime::currentDateTimeUtc();

    const QList<BRQAlarmLogInfo> rows = m.GetAllAlarmLogInfo();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(Rids(rows), (QList<int>{1, 2}));
    for (const BRQAlarmLogInfo& row : rows) {
        const QDateTime stamp = QDateTime::fromString(row.create_time, "yyyy-MM-dd hh:mm:ss");
        ASSERT_TRUE(stamp.isValid()) << row.create_time.toStdString();
        QDateTime utc = stamp;
        // fromString reads the text as local time. Changing the spec keeps the digits and declares
        // them UTC, where a conversion would shift them by the zone offset.
        utc.setTimeSpec(Qt::UTC);
        // Compared in whole seconds because the stored text has no fraction. With before at
        // 12:00:00.900 and a stamp of 12:00:00, a comparison in milliseconds would fail.
        EXPECT_GE(utc.toSecsSinceEpoch(), before.toSecsSinceEpoch());
        EXPECT_LE(utc.toSecsSinceEpoch(), after.toSecsSinceEpoch());
        EXPECT_EQ(row.did, "D1");
        EXPECT_EQ(row.reserve1, 0);
        EXPECT_TRUE(row.reserve3.isEmpty());
    }
    EXPECT_EQ(rows[1].event_type, 2);
    // Defaults reach the file as 0 and empty texts, not NULL.
    EXPECT_EQ(Tool("select rid, event_type, did, quote(reserve1), quote(reserve2), quote(reserve3), quote(reserve4) "
                   "from TB_ALARM_LOG;"),
              "1|1|D1|0|0|''|''\n2|2|D1|0|0|''|''\n");
    EXPECT_TRUE(LogCapture::Contains(LogCapture::Take(), "find a alarm_log in db did= D1 time:"));
}

// The day queries take the day of the local calendar: create_time is stored as UTC, and a row
// belongs to the local day its UTC time falls on. Rows 6 to 9 lie a second either side of local
// midnight at UTC+14 and at UTC-10.
TEST_F(AlarmTest, DayQueriesMatchTheLocalDay) {
    Seed();
    Tool(
        "insert into TB_ALARM_LOG(rid, event_type, did, create_time, reserve1, reserve2, reserve3, reserve4) values"
        "(6, 1, 'D3', '2015-03-07 09:59:59', 0, 0, '', ''),"
        "(7, 1, 'D3', '2015-03-07 10:00:00', 0, 0, '', ''),"
        "(8, 1, 'D3', '2015-03-08 09:59:59', 0, 0, '', ''),"
        "(9, 1, 'D3', '2015-03-08 10:00:00', 0, 0, '', '');");
    QBRQSqlite3DBManager& m = *m_manager;
    const std::time_t noonUtc = 1425729600;  // 2015-03-07 12:00:00 UTC
    const struct {
        const char* zone;
        long offset;
        // Expected rids for the day 2015-03-07, in time order: day for the query without a type,
        // typed for type 2. At UTC+14 that day runs from 2015-03-06 10:00:00 to 2015-03-07
        // 09:59:59 UTC, which takes in rows 1, 4 and 6. At UTC-10 it runs from 2015-03-07 10:00:00
        // to 2015-03-08 09:59:59, which gives 7, 2, 3, 5 and 8.
        QList<int> day, typed;
    } cases[] = {
        {"UTC0", 0, {4, 6, 7, 2, 3}, {4, 2}},
        {"Pacific/Kiritimati", 14 * 3600, {1, 4, 6}, {4}},
        {"America/Adak", -10 * 3600, {7, 2, 3, 5, 8}, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        jqtest::ScopedTimeZone tz(c.zone);
        // Confirms that the zone took effect. A system that does not know the name may fall back
        // to UTC, and the lists below would then be compared under the wrong offset.
        ASSERT_EQ(jqtest::ScopedTimeZone::OffsetAt(noonUtc), c.offset);
        EXPECT_EQ(Rids(m.GetTheAllAlarmLogInfoByTime("2015-03-07")), c.day);
        EXPECT_EQ(Rids(m.GetTheAllAlarmLogInfoByTimeAndType("2015-03-07", 2)), c.typed);
    }
    // The stored text comes back as stored.
    {
        jqtest::ScopedTimeZone tz("Pacific/Kiritimati");
        EXPECT_EQ(Times(m.GetTheAllAlarmLogInfoByTime("2015-03-07")),
                  (QStringList{"2015-03-06 23:59:59", "2015-03-07 00:00:00", "2015-03-07 09:59:59"}));
    }
    jqtest::ScopedTimeZone utc("UTC0");
    // Guards the at(1) below. Row 4 at 00:00:00 sorts before row 2 at 18:04:09, so index 1 is row
    // 2, the seeded row with distinct values in all four reserve columns; a mixed-up column would
    // show.
    ASSERT_EQ(m.GetTheAllAlarmLogInfoByTimeAndType("2015-03-07", 2).size(), 2);
    const BRQAlarmLogInfo row = m.GetTheAllAlarmLogInfoByTimeAndType("2015-03-07", 2).at(1);
    EXPECT_EQ(row.rid, 2);
    EXPECT_EQ(row.event_type, 2);
    EXPECT_EQ(row.did, "D1");
    EXPECT_EQ(row.reserve1, 5);
    EXPECT_EQ(row.reserve2, 6);
    EXPECT_EQ(row.reserve3, "r3");
    EXPECT_EQ(row.reserve4, "r4");

    // The argument has to be a whole date. A prefix, a LIKE wildcard and a text with quotes in it
    // each select nothing instead of widening the query.
    EXPECT_TRUE(m.GetTheAllAlarmLogInfoByTime("2015-03-0").isEmpty());
    EXPECT_TRUE(m.GetTheAllAlarmLogInfoByTime("2015-03-0_").isEmpty());
    EXPECT_TRUE(m.GetTheAllAlarmLogInfoByTime("2015-03-07' OR '1'='1").isEmpty());
}

// Uses the time the database itself assigns, so the expected day has to be worked out from the
// clock. An insert at 15:00 UTC on the 7th is 05:00 on the 8th at UTC+14 and must be found under
// the 8th.
TEST_F(AlarmTest, LiveInsertIsFoundOnItsLocalDay) {
    QBRQSqlite3DBManager& m = *m_manager;
    jqtest::ScopedTimeZone tz("Pacific/Kiritimati");  // UTC+14: the local day is mostly not the UTC day
    ASSERT_EQ(jqtest::ScopedTimeZone::OffsetAt(std::time(nullptr)), 14 * 3600);
    // Both dates are read before and after the insert, since midnight may pass in between.
    const QDate localBefore = QDate::currentDate();
    const QDate utcBefore = QDateTime::currentDateTimeUtc().date();
    ASSERT_TRUE(m.InsertOneAlarmInfo(Alarm("D1", 3)));
    const QDate localAfter = QDate::currentDate();
    const QDate utcAfter = QDateTime::currentDateTimeUtc().date();
    // Type 0 stands for the query without a type filter here; it is not passed to the manager.
    const auto count = [&](const QDate& day, int type) {
        const QString text = day.toString("yyyy-MM-dd");
        return type == 0 ? m.GetTheAllAlarmLogInfoByTime(text).size()
                         : m.GetTheAllAlarmLogInfoByTimeAndType(text, type).size();
    };
    for (int type : {0, 3}) {
        SCOPED_TRACE(type);
        // If local midnight passed, the row may be under either day, so the two counts are added.
        // The second day is left out when it equals the first, or the same row would be counted
        // twice.
        EXPECT_EQ(count(localBefore, type) + (localAfter != localBefore ? count(localAfter, type) : 0), 1);
        // Not under the UTC day when that is another day.
        if (utcBefore == utcAfter && localBefore == localAfter && utcBefore != localBefore) {
            // Reached when neither clock changed day during the insert and the two dates differ;
            // otherwise the row could rightly be under this date.
            EXPECT_EQ(count(utcBefore, type), 0);
        }
    }
}

TEST_F(AlarmTest, TimeBounds) {
    Seed();
    QBRQSqlite3DBManager& m = *m_manager;
    // Both bounds are excluded: rows 4 and 3 lie exactly on them and drop out. The bounds are
    // compared with the stored UTC text, without the local day shift of the by-day queries.
    EXPECT_EQ(Rids(m.GetTheAllAlarmLogInfoBetweenTime("2015-03-07 00:00:00", "2015-03-07 23:59:59")), (QList<int>{2}));
    // The result comes in rid order although row 4 is the earlier one.
    EXPECT_EQ(Rids(m.GetTheAllAlarmLogInfoForOneDeviceBetweenTime("D2", "2015-03-06 00:00:00", "2015-03-08 00:00:00")),
              (QList<int>{3, 4}));
    EXPECT_EQ(Rids(m.GetTheAllAlarmLogInfoForOneDeviceBetweenTime("D1", "2015-03-06 23:59:59", "2015-03-08 00:00:00")),
              (QList<int>{2}));
    // The one bound of the by-device query is included.
    EXPECT_EQ(Rids(m.GetTheAllAlarmLogInfoForOneDeviceByTime("D1", "2015-03-07 18:04:09")), (QList<int>{2, 5}));
    EXPECT_EQ(Rids(m.GetTheAllAlarmLogInfoForOneDeviceByTime("D2", "2015-03-08")), QList<int>{});
}

TEST_F(AlarmTest, TypeAndDeviceQueries) {
    Seed();
    QBRQSqlite3DBManager& m = *m_manager;
    EXPECT_EQ(Rids(m.GetAllAlarmLogInfoForOneDevice("D1")), (QList<int>{1, 2, 5}));
    EXPECT_EQ(Rids(m.GetTheEvenTypeAlarmLogInfoForOneDevice("D1", 1)), (QList<int>{1}));
    EXPECT_EQ(Rids(m.GetTheEvenTypeAlarmLogInfo(2)), (QList<int>{2, 4}));
    // The did is matched whole, so a shared prefix finds nothing.
    EXPECT_TRUE(m.GetAllAlarmLogInfoForOneDevice("D").isEmpty());
}

TEST_F(AlarmTest, DeletesAndUpdates) {
    Seed();
    QBRQSqlite3DBManager& m = *m_manager;
    // Both did and event_type must match: rows 2 and 5 share the did and row 3 shares the type,
    // and all three stay.
    ASSERT_TRUE(m.DeleteAllTheMatchAlarmInfo(Alarm("D1", 1)));
    EXPECT_EQ(Tool("select rid from TB_ALARM_LOG order by rid;"), "2\n3\n4\n5\n");
    EXPECT_TRUE(m.DeleteAllTheMatchAlarmInfo(Alarm("D9", 1)));  // no match is not a failure
    ASSERT_TRUE(m.DeleteOneAlarmInfo(3));
    EXPECT_TRUE(m.DeleteOneAlarmInfo(99));
    EXPECT_EQ(Tool("select rid from TB_ALARM_LOG order by rid;"), "2\n4\n5\n");

    BRQAlarmLogInfo update = Alarm("D7'x", 3);
    update.rid = 4;
    update.reserve1 = 11;
    update.reserve2 = 12;
    // The quote would end an SQL literal pasted in raw, and %1 is a QString::arg marker that a
    // later arg() call would replace. Both must reach the file unchanged.
    update.reserve3 = "a'%1";
    update.reserve4 = "b";
    // The row is chosen by rid and its create_time is kept, though update carries none.
    ASSERT_TRUE(m.UpdateOneAlarmInfo(update));
    EXPECT_EQ(Tool("select rid, event_type, did, create_time, reserve1, reserve2, reserve3, reserve4 from TB_ALARM_LOG "
                   "order by rid;"),
              "2|2|D1|2015-03-07 18:04:09|5|6|r3|r4\n4|3|D7'x|2015-03-07 00:00:00|11|12|a'%1|b\n"
              "5|3|D1|2015-03-08 00:00:00|0|0||\n");
    // An update of an absent rid succeeds without adding a row, so the count below stays at 1.
    update.rid = 42;
    EXPECT_TRUE(m.UpdateOneAlarmInfo(update));
    EXPECT_EQ(Tool("select count(*) from TB_ALARM_LOG where did = 'D7''x';"), "1\n");

    ASSERT_TRUE(m.DeleteOneDeviceAllAlarmInfo("D1"));
    EXPECT_EQ(Tool("select rid from TB_ALARM_LOG;"), "4\n");
}

TEST_F(AlarmTest, QuotedDidAndOddColumnValues) {
    QBRQSqlite3DBManager& m = *m_manager;
    const QString did = "O'Neil%1%9";
    ASSERT_TRUE(m.InsertOneAlarmInfo(Alarm(did, 2)));
    EXPECT_EQ(m.GetAllAlarmLogInfoForOneDevice(did).size(), 1);
    EXPECT_EQ(Tool("select did from TB_ALARM_LOG;"), "O'Neil%1%9\n");
    ASSERT_TRUE(m.DeleteOneDeviceAllAlarmInfo(did));
    EXPECT_EQ(Tool("select count(*) from TB_ALARM_LOG;"), "0\n");

    // Written past the manager to get values its insert would not produce. NULL and non-numeric
    // text read as 0 in the number fields, and NULL reads as an empty string in the text fields.
    Tool(
        "insert into TB_ALARM_LOG(event_type, did, reserve1, reserve2, reserve3, reserve4) "
        "values(NULL, 'D5', 'abc', NULL, NULL, NULL);");
    const QList<BRQAlarmLogInfo> rows = m.GetAllAlarmLogInfoForOneDevice("D5");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].event_type, 0);
    EXPECT_EQ(rows[0].reserve1, 0);
    EXPECT_EQ(rows[0].reserve2, 0);
    EXPECT_TRUE(rows[0].reserve3.isEmpty());
    EXPECT_TRUE(rows[0].reserve4.isEmpty());
}

TEST_F(AlarmTest, FailedStatementIsPrintedAndReportsFailure) {
    QBRQSqlite3DBManager& m = *m_manager;
    Tool("drop table TB_ALARM_LOG;");
    // Starts as true, so the false expected below can come from nothing but the insert's return
    // value.
    bool inserted = true;
    QList<BRQAlarmLogInfo> rows;
    const std::string out = StdoutOf([&] {
        inserted = m.InsertOneAlarmInfo(Alarm("D1", 1));
        rows = m.GetAllAlarmLogInfo();
    });
    EXPECT_FALSE(inserted);
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_NE(out.find("exception: 1:SQLITE_ERROR[1]: no such table: TB_ALARM_LOG\n"), std::string::npos) << out;
    // Losing a table fails the statements but does not count as a broken database connection.
    EXPECT_TRUE(m.CheckDatabaseStatus());
}
