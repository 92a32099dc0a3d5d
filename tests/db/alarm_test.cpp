#include "managertestsupport.h"

#include <QDateTime>
#include <cstdlib>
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

QList<int> Rids(const QList<BRQAlarmLogInfo>& rows) {
    QList<int> rids;
    for (const BRQAlarmLogInfo& row : rows) rids.append(row.rid);
    return rids;
}

// Sets TZ for the lifetime of the object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        m_hadOld = old != nullptr;
        if (old) m_old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (m_hadOld)
            ::setenv("TZ", m_old.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool m_hadOld = false;
    std::string m_old;
};

class AlarmTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        Open();
    }

    // Rows with fixed times, written by another program.
    void Seed() {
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
        utc.setTimeSpec(Qt::UTC);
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

TEST_F(AlarmTest, DayQueriesMatchTheStoredUtcDay) {
    Seed();
    QBRQSqlite3DBManager& m = *m_manager;
    // The local zone plays no part: the stored text is compared as it stands.
    for (const char* zone : {"UTC0", "Pacific/Kiritimati", "America/Adak"}) {
        ScopedTimeZone tz(zone);
        const QList<BRQAlarmLogInfo> day = m.GetTheAllAlarmLogInfoByTime("2015-03-07");
        EXPECT_EQ(Times(day), (QStringList{"2015-03-07 00:00:00", "2015-03-07 18:04:09", "2015-03-07 23:59:59"}))
            << zone;
        const QList<BRQAlarmLogInfo> typed = m.GetTheAllAlarmLogInfoByTimeAndType("2015-03-07", 2);
        EXPECT_EQ(Rids(typed), (QList<int>{4, 2})) << zone;
    }
    ASSERT_EQ(m.GetTheAllAlarmLogInfoByTimeAndType("2015-03-07", 2).size(), 2);
    const BRQAlarmLogInfo row = m.GetTheAllAlarmLogInfoByTimeAndType("2015-03-07", 2).at(1);
    EXPECT_EQ(row.rid, 2);
    EXPECT_EQ(row.event_type, 2);
    EXPECT_EQ(row.did, "D1");
    EXPECT_EQ(row.reserve1, 5);
    EXPECT_EQ(row.reserve2, 6);
    EXPECT_EQ(row.reserve3, "r3");
    EXPECT_EQ(row.reserve4, "r4");

    EXPECT_TRUE(m.GetTheAllAlarmLogInfoByTime("2015-03-0").isEmpty());
    EXPECT_TRUE(m.GetTheAllAlarmLogInfoByTime("2015-03-07' OR '1'='1").isEmpty());
}

TEST_F(AlarmTest, LiveInsertIsFoundOnItsUtcDayInAnyZone) {
    QBRQSqlite3DBManager& m = *m_manager;
    ScopedTimeZone tz("Pacific/Kiritimati");  // UTC+14: the local day is mostly not the UTC day
    const QString dayBefore = QDateTime::currentDateTimeUtc().date().toString("yyyy-MM-dd");
    ASSERT_TRUE(m.InsertOneAlarmInfo(Alarm("D1", 3)));
    const QString dayAfter = QDateTime::currentDateTimeUtc().date().toString("yyyy-MM-dd");
    const int found = m.GetTheAllAlarmLogInfoByTime(dayBefore).size() +
                      (dayAfter != dayBefore ? m.GetTheAllAlarmLogInfoByTime(dayAfter).size() : 0);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(m.GetTheAllAlarmLogInfoByTimeAndType(dayAfter, 3).size() +
                  (dayAfter != dayBefore ? m.GetTheAllAlarmLogInfoByTimeAndType(dayBefore, 3).size() : 0),
              1);
}

TEST_F(AlarmTest, TimeBounds) {
    Seed();
    QBRQSqlite3DBManager& m = *m_manager;
    EXPECT_EQ(Rids(m.GetTheAllAlarmLogInfoBetweenTime("2015-03-07 00:00:00", "2015-03-07 23:59:59")), (QList<int>{2}));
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
    EXPECT_TRUE(m.GetAllAlarmLogInfoForOneDevice("D").isEmpty());
}

TEST_F(AlarmTest, DeletesAndUpdates) {
    Seed();
    QBRQSqlite3DBManager& m = *m_manager;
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
    update.reserve3 = "a'%1";
    update.reserve4 = "b";
    ASSERT_TRUE(m.UpdateOneAlarmInfo(update));
    EXPECT_EQ(Tool("select rid, event_type, did, create_time, reserve1, reserve2, reserve3, reserve4 from TB_ALARM_LOG "
                   "order by rid;"),
              "2|2|D1|2015-03-07 18:04:09|5|6|r3|r4\n4|3|D7'x|2015-03-07 00:00:00|11|12|a'%1|b\n"
              "5|3|D1|2015-03-08 00:00:00|0|0||\n");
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
    bool inserted = true;
    QList<BRQAlarmLogInfo> rows;
    const std::string out = StdoutOf([&] {
        inserted = m.InsertOneAlarmInfo(Alarm("D1", 1));
        rows = m.GetAllAlarmLogInfo();
    });
    EXPECT_FALSE(inserted);
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_NE(out.find("exception: 1:SQLITE_ERROR[1]: no such table: TB_ALARM_LOG\n"), std::string::npos) << out;
    EXPECT_TRUE(m.CheckDatabaseStatus());
}
