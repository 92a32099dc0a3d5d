// The date and time page offscreen with real camera sessions on the fake device link, and its
// time-zone tables.
#include "pageharness.h"
#include "qbrqcamera.h"
#include "qformtimeset.h"
#include "recordfieldrules.h"
#include "timesetrules.h"
#include "ui_qformtimeset.h"
#include "uitest.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>

#include <cstring>

using namespace pagetest;
using timeset::ZoneTable;

namespace {

// The offset a label names: "GMT" (inside parentheses in table X), a sign, one or two digits of
// hours, the table's separator and two digits of minutes; "(GMT)" alone is 0.
bool OffsetOfLabel(const QString& label, ZoneTable table, int* offset) {
    const QString sep = table == ZoneTable::X ? ":" : "\\.";
    const QString open = table == ZoneTable::X ? "\\(" : "";
    const QString close = table == ZoneTable::X ? "\\)" : " ";
    // For "GMT-03.30 Newfoundland" the captures are "-", "03" and "30", giving -(3 * 3600 + 30 *
    // 60) = -12600. The closing part makes sure the minutes end where the label's name begins.
    const QRegularExpression numbered("^" + open + "GMT([+-])(\\d{1,2})" + sep + "(\\d{2})" + close);
    const QRegularExpressionMatch m = numbered.match(label);
    if (m.hasMatch()) {
        const int seconds = m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60;
        *offset = m.captured(1) == "-" ? -seconds : seconds;
        return true;
    }
    // Only table X may leave the number out. In table M a label without one counts as unreadable,
    // and the caller's assertion fails.
    if (table == ZoneTable::X && label.startsWith("(GMT)")) {
        *offset = 0;
        return true;
    }
    return false;
}

// Builds the camera's answer with a fixed clock. Offset and row are independent arguments, so a
// test can make them disagree and see which one the page follows. The server name is copied with
// strncpy, which zero-fills the rest but adds no terminator to a name that fills the field.
MSG_GET_DATETIME_RESP Answer(int offset, int row, int ntp = 0, const char* server = "ntp.example.net") {
    MSG_GET_DATETIME_RESP r{};
    r.nSecToNow = 1700000000;
    r.nSecTimeZone = offset;
    r.bEnableNTP = ntp;
    std::strncpy(r.szNtpSvr, server, sizeof r.szNtpSvr);
    r.nIndexTimeZoneTable = row;
    return r;
}

QComboBox* Zones(QFormTimeSet& page) {
    return page.form()->comboBox_timezone;
}

}  // namespace

// ---------------------------------------------------------------- the zone tables

TEST(TimeZoneTables, EveryLabelNamesItsOwnOffset) {
    for (ZoneTable table : {ZoneTable::M, ZoneTable::X}) {
        const QList<BRQ_TimeZoneInfo> rows = timeset::ZoneRows(table);
        // The row count is kept apart from the rows themselves, so the two must agree.
        ASSERT_EQ(rows.size(), timeset::ZoneRowCount(table));
        for (int i = 0; i < rows.size(); ++i) {
            int offset = 0;
            ASSERT_TRUE(OffsetOfLabel(rows[i].m_strLabel, table, &offset)) << rows[i].m_strLabel.toStdString();
            EXPECT_EQ(rows[i].m_nOffsetSeconds, offset) << rows[i].m_strLabel.toStdString();
        }
    }
    QSet<int> distinct;
    for (const BRQ_TimeZoneInfo& row : timeset::ZoneRows(ZoneTable::X)) distinct.insert(row.m_nOffsetSeconds);
    // The 79 rows of table X share 32 offsets. An offset alone therefore cannot tell which row was
    // chosen, which is why the row number has to travel with it.
    EXPECT_EQ(distinct.size(), 32);
}

TEST(TimeZoneTables, RowsCountsLookupsAndTellingRows) {
    EXPECT_EQ(timeset::ZoneRowCount(ZoneTable::M), 29);
    EXPECT_EQ(timeset::ZoneRowCount(ZoneTable::X), 79);
    // The lookups need no bound camera; a page fresh from its constructor is enough.
    QFormTimeSet page;
    const struct {
        ZoneTable table;
        int seconds;
        int row;
    } lookups[] = {
        {ZoneTable::M, -12600, 8}, {ZoneTable::M, 0, 12},     {ZoneTable::M, 19800, 20}, {ZoneTable::M, 99999, 0},
        {ZoneTable::M, 28800, 23}, {ZoneTable::M, -39600, 0}, {ZoneTable::X, -21600, 8}, {ZoneTable::X, 0, 27},
        {ZoneTable::X, 20700, 53}, {ZoneTable::X, 46800, 78}, {ZoneTable::X, -28800, 4}, {ZoneTable::X, 99999, 0},
    };
    // The first row with the offset wins: -21600 gives row 8 although rows 9 and 12 hold it too,
    // and 0 gives row 27 rather than 28. An offset no row has, such as 99999, gives row 0, the
    // same result as a true match of -39600 in table M.
    for (const auto& c : lookups) {
        const int row = c.table == ZoneTable::M ? page.GetListIndexByTimeZoneSecM(c.seconds)
                                                : page.GetListIndexByTimeZoneSecX(c.seconds);
        EXPECT_EQ(row, c.row) << c.seconds;
    }

    const QList<BRQ_TimeZoneInfo> m = timeset::ZoneRows(ZoneTable::M);
    const QList<BRQ_TimeZoneInfo> x = timeset::ZoneRows(ZoneTable::X);
    const struct {
        ZoneTable table;
        int row;
        int offset;
        const char* label;  // null: any
    } rows[] = {
        {ZoneTable::M, 0, -39600, "GMT-11.00 Midway Islands, Samoa Islands"},
        {ZoneTable::M, 8, -12600, "GMT-03.30 Newfoundland"},
        {ZoneTable::M, 23, 28800, "GMT+8.00 Beijing, Singapore, Taipei"},
        {ZoneTable::M, 28, 43200, "GMT+12.00 Auckland, Wellington, Fiji Islands"},
        {ZoneTable::X, 4, -28800, "(GMT-08:00)America/Los_Angeles"},
        {ZoneTable::X, 9, -21600, "(GMT-06:00)America/Mexico_Cit"},
        {ZoneTable::X, 12, -21600, "(GMT-06:00)America /Regina"},
        {ZoneTable::X, 27, 0, "(GMT)Europe/Dublin"},
        {ZoneTable::X, 28, 0, "(GMT)Africa/Casablanca"},
        {ZoneTable::X, 49, 16200, nullptr},
        {ZoneTable::X, 53, 20700, nullptr},
        {ZoneTable::X, 57, 23400, nullptr},
        {ZoneTable::X, 60, 28800, "(GMT+08:00)Asia/Hong_Kong"},
        {ZoneTable::X, 69, 36000, nullptr},
        {ZoneTable::X, 73, 36000, "(GMT+10:00)Asia/Vladivostok"},
        {ZoneTable::X, 74, 39600, "(GMT+11:00)Asia/Magadan"},
        {ZoneTable::X, 75, 43200, nullptr},
        {ZoneTable::X, 77, 43200, nullptr},
        {ZoneTable::X, 78, 46800, "(GMT+13:00)Pacific/Tongatapu"},
    };
    // These rows pin the tables by position, since the row number is part of what is exchanged
    // with the camera. Moving or inserting a row would change the meaning of stored numbers even
    // if each label still matched its offset.
    for (const auto& c : rows) {
        const BRQ_TimeZoneInfo& row = (c.table == ZoneTable::M ? m : x)[c.row];
        EXPECT_EQ(row.m_nOffsetSeconds, c.offset) << c.row;
        if (c.label) {
            EXPECT_EQ(row.m_strLabel, QString(c.label));
        }
    }
}

TEST(TimeSetRules, SeriesTableClockAndRequest) {
    const struct {
        int series;
        bool x;
    } series[] = {{0x30, true}, {0x31, true}, {0x20, false}, {0x21, false}, {0xFF, false}, {0, false}, {0x10, false}};
    // Of these values only 0x30 and 0x31 select table X; the unknown series 0xFF falls to table M.
    for (const auto& c : series) EXPECT_EQ(timeset::IsXSeries(c.series), c.x) << c.series;

    // A time of 0 in the request leaves the camera's clock alone, so the real time goes out only
    // when the flag is set.
    EXPECT_EQ(timeset::NowToSend(false, 1700000123), 0);
    EXPECT_EQ(timeset::NowToSend(true, 1700000123), 1700000123);

    const MSG_GET_DATETIME_RESP r = timeset::DatetimeRequest(0, -28800, 1, QString(70, 'n'), 4);
    EXPECT_EQ(r.nSecToNow, 0);
    EXPECT_EQ(r.nSecTimeZone, -28800);
    EXPECT_EQ(r.bEnableNTP, 1);
    EXPECT_EQ(r.nIndexTimeZoneTable, 4);
    // The 70 letters are cut to 63 so that the last of the 64 bytes stays zero. Building the
    // string with an explicit length brings that final zero into the comparison.
    EXPECT_EQ(std::string(r.szNtpSvr, 64), std::string(63, 'n') + '\0');
}

// ---------------------------------------------------------------- the page

class TimeSetTest : public PageTest {};

// A zone's label is longer than the combo box: its face ends it with an ellipsis and shows the
// whole label as its tooltip; the drop-down opens wide enough for the widest label.
TEST_F(TimeSetTest, ALongZoneEndsInAnEllipsisAndTheDropDownShowsItWhole) {
    QFormTimeSet page;
    page.resize(560, 400);
    page.show();
    // Widths are final only once the window has been laid out and shown, and the rest of the test
    // compares text against them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, jqtest::Scaled(5000)));
    QComboBox* zones = Zones(page);
    int widest = 0;
    for (int i = 0; i < zones->count(); ++i)
        widest = qMax(widest, zones->fontMetrics().horizontalAdvance(zones->itemText(i)));
    // Without a label wider than the box the loop below would not reach the ellipsis case, so the
    // test stops here.
    ASSERT_GT(widest, zones->width()) << "a label longer than the box";

    for (int i = 0; i < zones->count(); ++i) {
        zones->setCurrentIndex(i);
        const int need = zones->fontMetrics().horizontalAdvance(zones->currentText());
        // Past the box's width the face cannot hold it; well inside, it shows whole.
        const QString expected = need > zones->width() ? zones->currentText() : QString();
        // Frame and arrow take some of the box's width, so labels up to 40 pixels narrower than it
        // are not judged. With a box of 200, a label of 210 needs a tooltip, one of 150 must have
        // none, and one of 180 is skipped.
        if (need > zones->width() || need < zones->width() - 40) {
            EXPECT_EQ(zones->toolTip(), expected) << i;
        }
    }
    EXPECT_GE(zones->view()->minimumWidth(), widest);
    zones->showPopup();
    ASSERT_TRUE(jqtest::WaitFor([&] { return zones->view()->isVisible(); }));
    // The viewport is the area that really shows text, without frame or scroll bar, so it is
    // measured as well as the view's minimum width.
    EXPECT_GE(zones->view()->viewport()->width(), widest);
    zones->hidePopup();
}

TEST_F(TimeSetTest, XSeriesRowsGoBackAsOffsetAndRowAndTheClockIsKept) {
    AddCamera(kDid);
    // The series must be known before the page is bound, because the page is expected to have the
    // X labels as soon as SetTheDID returns.
    MakeXSeries(kDid);
    QFormTimeSet page;
    EXPECT_EQ(Zones(page)->count(), 29);
    ASSERT_EQ(page.SetTheDID(kDid), 1);
    ASSERT_EQ(Zones(page)->count(), 79) << "the X labels replace the M labels";

    // The answer contradicts itself on purpose: its offset is 3600, while row 60 stands for 28800.
    // Landing on row 60 shows that the row decides for this series.
    Deliver(kDid, JQP2P_MSG_GET_DATETIME_RESP, Answer(3600, 60, 1));
    ASSERT_TRUE(jqtest::WaitFor([&] { return Zones(page)->currentIndex() == 60; }));
    EXPECT_EQ(Zones(page)->currentText(), QString("(GMT+08:00)Asia/Hong_Kong"));
    EXPECT_TRUE(page.form()->checkBox_correctTimeByServer->isChecked());

    const struct {
        int row;
        int tz;
    } choices[] = {{4, -28800}, {78, 46800}, {73, 36000}, {74, 39600}};
    // Each save must send the chosen row's own offset, not the 3600 the camera reported. Row 73
    // shares 36000 with row 69, so sending 73 also shows that the row is not looked up again from
    // its offset.
    for (const auto& c : choices) {
        Zones(page)->setCurrentIndex(c.row);
        ASSERT_EQ(page.SaveTheDatetimeInfo(), 0);
        const std::vector<char> sent = Sent(JQP2P_MSG_SET_DATETIME_REQ).back();
        // The record is 80 bytes: time at 0, offset at 4, the NTP switch at 8, the 64-byte server
        // name at 12 and the row at 76.
        ASSERT_EQ(sent.size(), 80u);
        EXPECT_EQ(IntAt(sent, 0), 0) << "now 0 keeps the camera's clock";
        EXPECT_EQ(IntAt(sent, 4), c.tz) << c.row;
        EXPECT_EQ(IntAt(sent, 8), 1);
        EXPECT_STREQ(sent.data() + 12, "ntp.example.net");
        EXPECT_EQ(IntAt(sent, 76), c.row);
    }

    // A language change selects the camera's row again, as every refresh does.
    QEvent change(QEvent::LanguageChange);
    // sendEvent returns after the page has handled the event, so no wait is needed. The combo
    // stood on row 74 from the last choice above, so 60 can only come from the held answer.
    QCoreApplication::sendEvent(&page, &change);
    EXPECT_EQ(Zones(page)->currentIndex(), 60);
    EXPECT_EQ(page.form()->label_topTitle->text(), QString("Time Setting:"));

    // The camera's row 79 or more keeps the combo; a negative row leaves no row, and a save then
    // sends that row with the camera's own offset.
    Deliver(kDid, JQP2P_MSG_GET_DATETIME_RESP, Answer(3600, 79));
    QCoreApplication::processEvents();
    // The last row is 78, so 79 is the first number out of range.
    EXPECT_EQ(Zones(page)->currentIndex(), 60);
    Deliver(kDid, JQP2P_MSG_GET_DATETIME_RESP, Answer(-7200, -1));
    ASSERT_TRUE(jqtest::WaitFor([&] { return Zones(page)->currentIndex() == -1; }));
    ASSERT_EQ(page.SaveTheDatetimeInfo(), 0);
    EXPECT_EQ(IntAt(Sent(JQP2P_MSG_SET_DATETIME_REQ).back(), 76), -1);
    // With no row selected there is no table offset to take, so the answer's -7200 goes back
    // unchanged.
    EXPECT_EQ(IntAt(Sent(JQP2P_MSG_SET_DATETIME_REQ).back(), 4), -7200);
}

TEST_F(TimeSetTest, OtherSeriesFindTheirRowByOffset) {
    AddCamera(kDid);  // its series stays unknown (0xFF): table M
    QFormTimeSet page;
    page.SetTheDID(kDid);
    ASSERT_EQ(Zones(page)->count(), 29);
    Deliver(kDid, JQP2P_MSG_GET_DATETIME_RESP, Answer(28800, 60));
    // Row 60 does not exist among the 29 rows of table M. The page ignores it and finds 28800 at
    // row 23.
    ASSERT_TRUE(jqtest::WaitFor([&] { return Zones(page)->currentIndex() == 23; }));
    EXPECT_EQ(Zones(page)->currentText(), QString("GMT+8.00 Beijing, Singapore, Taipei"));
    EXPECT_EQ(page.heldOffset(), 28800);

    // An offset no row has selects row 0, whose offset then goes out.
    Deliver(kDid, JQP2P_MSG_GET_DATETIME_RESP, Answer(20700, -1));
    // 20700 stands in table X at row 53 but nowhere in table M, so the lookup falls back to row 0.
    ASSERT_TRUE(jqtest::WaitFor([&] { return Zones(page)->currentIndex() == 0; }));
    // The fallback also replaces the held offset: 20700 is gone, and the save below sends -39600.
    EXPECT_EQ(page.heldOffset(), -39600);
    ASSERT_EQ(page.SaveTheDatetimeInfo(), 0);
    EXPECT_EQ(IntAt(Sent(JQP2P_MSG_SET_DATETIME_REQ).back(), 4), -39600);
    EXPECT_EQ(IntAt(Sent(JQP2P_MSG_SET_DATETIME_REQ).back(), 76), 0);
}

TEST_F(TimeSetTest, LocalTimeBoxSendsThisComputersTimeAtOnce) {
    AddCamera(kDid);
    QFormTimeSet page;
    page.SetTheDID(kDid);
    // A save is refused until the camera has answered, so the answer has to come before the click.
    Deliver(kDid, JQP2P_MSG_GET_DATETIME_RESP, Answer(3600, -1));
    QCoreApplication::processEvents();

    // Reading the clock on both sides of the click bounds the sent time without assuming how long
    // the click takes.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    page.form()->checkBox_correct_time_by_local_time->click();
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    // The record is counted right after the click with no wait, so it must be sent from within the
    // click's own handling.
    ASSERT_EQ(Sent(JQP2P_MSG_SET_DATETIME_REQ).size(), 1u);
    const int32_t now = IntAt(Sent(JQP2P_MSG_SET_DATETIME_REQ).back(), 0);
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);

    page.form()->checkBox_correct_time_by_local_time->click();  // unticking sends nothing
    EXPECT_EQ(Sent(JQP2P_MSG_SET_DATETIME_REQ).size(), 1u);
    // The box is unticked by now, so the save button goes the ordinary way and sends time 0.
    page.form()->pushButton_Save->click();
    ASSERT_EQ(Sent(JQP2P_MSG_SET_DATETIME_REQ).size(), 2u);
    EXPECT_EQ(IntAt(Sent(JQP2P_MSG_SET_DATETIME_REQ).back(), 0), 0) << "a plain save keeps the camera's clock";
}

TEST_F(TimeSetTest, NothingIsSentBeforeTheBoundCamerasAnswer) {
    QFormTimeSet page;
    EXPECT_EQ(page.SetTheDID(""), -1);
    EXPECT_EQ(page.SaveTheDatetimeInfo(), -1) << "no camera bound";
    // Binding succeeds even for a DID the registry does not hold; the missing camera shows only
    // when saving.
    EXPECT_EQ(page.SetTheDID("TIME-999999-NONE"), 1);
    EXPECT_EQ(page.SaveTheDatetimeInfo(), -1) << "no camera of that DID";

    QBRQCamera* camera = AddCamera(kDid);
    page.SetTheDID(kDid);
    // Camera and connection are both there now, so the missing answer is the one thing left to
    // refuse the save. It has its own code, apart from the -1 above.
    EXPECT_EQ(page.SaveTheDatetimeInfo(), recordfield::kNoAnswerYet);
    // Ticking the local time box must meet the same refusal as a direct save.
    page.form()->checkBox_correct_time_by_local_time->click();
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_DATETIME_REQ), 0u);

    // With an answer held, the lost connection alone must cause the -6 that follows.
    Deliver(kDid, JQP2P_MSG_GET_DATETIME_RESP, Answer(0, -1));
    fakelink::SetConnectStatuses({});
    ASSERT_TRUE(fakelink::DeliverStatus(kDid, JQP2P_STATUS_OFFLINE));
    ASSERT_TRUE(jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() != JQP2P_STATUS_CONNECTED; }));
    EXPECT_EQ(page.SaveTheDatetimeInfo(), -6);
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_DATETIME_REQ), 0u);
}

TEST_F(TimeSetTest, SetResultsShowTheirNotice) {
    AddCamera(kDid);
    AddCamera(kOtherDid);
    QFormTimeSet page;
    // Binding the other camera first connects the page to it as well, so its results really reach
    // the page and have to be filtered out.
    page.SetTheDID(kOtherDid);
    page.SetTheDID(kDid);
    uitest::ModalAutoCloser closer;
    const struct {
        int8_t result;
        const char* text;
    } cases[] = {{0, "Set datetime infomation succeed!"},
                 {1, "Set datetime infomation failed!"},
                 {2, "Set datetime infomation failed!"},
                 {-1, "Set datetime infomation failed!"}};
    for (const auto& c : cases) {
        closer.clear();
        // The other camera's result, delivered first, shows nothing.
        DeliverResult(kOtherDid, JQP2P_MSG_SET_DATETIME_RESP, static_cast<int8_t>(c.result == 0 ? 1 : 0));
        // The other camera's result is always the opposite outcome. If it leaked through, the
        // number of boxes or the text of the first one would give it away.
        DeliverResult(kDid, JQP2P_MSG_SET_DATETIME_RESP, c.result);
        ASSERT_TRUE(closer.waitForBoxes(1)) << int(c.result);
        QCoreApplication::processEvents();
        // Exactly one box may appear, and any result other than 0, positive or negative, reads as
        // a failure.
        ASSERT_EQ(closer.seen().size(), 1);
        EXPECT_EQ(closer.seen().first().title, QString("Tips"));
        EXPECT_EQ(closer.seen().first().text, QString(c.text)) << int(c.result);
    }
}

TEST_F(TimeSetTest, OtherCamerasAnswersChangeNothing) {
    AddCamera(kDid);
    AddCamera(kOtherDid);
    AddCamera(kDidOtherCase);
    QFormTimeSet page;
    page.SetTheDID(kOtherDid);
    page.SetTheDID(kDidOtherCase);
    page.SetTheDID(kDid);  // the earlier cameras' connections stay; their answers are filtered
    const int rowBefore = Zones(page)->currentIndex();
    // These values would leave visible traces if they were accepted: 28800 selects row 23 in table
    // M, and the 1 ticks the NTP box.
    Deliver(kOtherDid, JQP2P_MSG_GET_DATETIME_RESP, Answer(28800, 60, 1));
    Deliver(kDidOtherCase, JQP2P_MSG_GET_DATETIME_RESP, Answer(28800, 60, 1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(page.hasAnswer());
    EXPECT_EQ(Zones(page)->currentIndex(), rowBefore);
    EXPECT_FALSE(page.form()->checkBox_correctTimeByServer->isChecked());
    EXPECT_EQ(page.SaveTheDatetimeInfo(), recordfield::kNoAnswerYet);
}

TEST_F(TimeSetTest, RebindingForgetsTheLastCamera) {
    AddCamera(kDid);
    AddCamera(kOtherDid);
    MakeXSeries(kDid);
    QFormTimeSet page;
    page.SetTheDID(kDid);
    Deliver(kDid, JQP2P_MSG_GET_DATETIME_RESP, Answer(28800, 60, 1, "camera-a.example.net"));
    // The first camera's values must be on the page before it is rebound, or the checks below
    // would pass with nothing to forget.
    ASSERT_TRUE(jqtest::WaitFor([&] { return page.form()->checkBox_correctTimeByServer->isChecked(); }));

    page.SetTheDID(kOtherDid);
    EXPECT_FALSE(page.hasAnswer());
    EXPECT_EQ(Zones(page)->count(), 29) << "the other camera is not of the X series";
    EXPECT_FALSE(page.form()->checkBox_correctTimeByServer->isChecked());
    // The first camera's server name must leave the list itself, not just the selection, or the
    // user could send it to the second camera.
    EXPECT_EQ(page.form()->comboBox_NTPServer->findText("camera-a.example.net"), -1);
    EXPECT_EQ(page.SaveTheDatetimeInfo(), recordfield::kNoAnswerYet);
    Deliver(kDid, JQP2P_MSG_GET_DATETIME_RESP, Answer(28800, 60, 1));  // the first camera still answers
    QCoreApplication::processEvents();
    EXPECT_FALSE(page.hasAnswer());
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_DATETIME_REQ), 0u);
}

TEST_F(TimeSetTest, TheCamerasNtpServerGoesBackUnlessTheUserPicksOne) {
    AddCamera(kDid);
    QFormTimeSet page;
    page.SetTheDID(kDid);
    QComboBox* servers = page.form()->comboBox_NTPServer;
    Deliver(kDid, JQP2P_MSG_GET_DATETIME_RESP, Answer(0, -1, 1, "ntp.example.net"));
    ASSERT_TRUE(jqtest::WaitFor([&] { return servers->currentText() == "ntp.example.net"; }));
    ASSERT_EQ(page.SaveTheDatetimeInfo(), 0);
    EXPECT_STREQ(Sent(JQP2P_MSG_SET_DATETIME_REQ).back().data() + 12, "ntp.example.net");

    // Selecting another entry replaces the camera's name for the next save, though no new answer
    // has arrived.
    servers->setCurrentIndex(servers->findText("europe.pool.ntp.org"));
    ASSERT_EQ(page.SaveTheDatetimeInfo(), 0);
    EXPECT_STREQ(Sent(JQP2P_MSG_SET_DATETIME_REQ).back().data() + 12, "europe.pool.ntp.org");

    // A name filling all 64 bytes goes back cut to 63 and its zero.
    MSG_GET_DATETIME_RESP full = Answer(0, -1);
    // All 64 bytes are letters with no terminator, so the page has to stop reading at the field's
    // size. It shows all 64, and only the record sent back is shortened.
    std::memset(full.szNtpSvr, 'n', sizeof full.szNtpSvr);
    Deliver(kDid, JQP2P_MSG_GET_DATETIME_RESP, full);
    ASSERT_TRUE(jqtest::WaitFor([&] { return servers->currentText() == QString(64, 'n'); }));
    ASSERT_EQ(page.SaveTheDatetimeInfo(), 0);
    const std::vector<char> sent = Sent(JQP2P_MSG_SET_DATETIME_REQ).back();
    EXPECT_EQ(std::string(sent.data() + 12, 64), std::string(63, 'n') + '\0');

    // A name with a control character is refused with a warning.
    Deliver(kDid, JQP2P_MSG_GET_DATETIME_RESP, Answer(0, -1, 0, "ntp\x01.example.net"));
    QCoreApplication::processEvents();
    // The closer is set up before the save so that it is ready when the warning box opens.
    uitest::ModalAutoCloser closer;
    EXPECT_EQ(page.SaveTheDatetimeInfo(), recordfield::kFieldRefused);
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(closer.seen().first().title, QString("Warnning"));
    EXPECT_EQ(closer.seen().first().text, QString("NTP Server Field is invalid!"));
    // The three records are the camera's own name, the picked server and the shortened name; the
    // refused save adds none.
    EXPECT_EQ(Sent(JQP2P_MSG_SET_DATETIME_REQ).size(), 3u);
}
