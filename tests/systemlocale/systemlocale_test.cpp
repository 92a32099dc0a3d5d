// On a system whose locale writes other digits (Arabic here; Persian and others alike) every date
// the program writes for a file name, a stored file, the alarm log or a camera keeps Western
// digits, and what it writes is what its other parts look for: a recording's name and the local
// library's day, the SD-card search's day, the alarm log's day, the stamp of a file moved aside.
// Qt reads the system locale from the environment once, so main starts the program again with it.
#include "brqfileaside.h"
#include "fakecameras.h"
#include "fakelink.h"
#include "mediafixtures.h"
#include "qbrqcamera.h"
#include "qformmessagemanager.h"
#include "qformvideomanager.h"
#include "qkcameramanager.h"
#include "qklocalrecordlibrarycontrol.h"
#include "qklocalrecordlibrarywidget.h"
#include "qkremoterecordlibrarycontrol.h"
#include "uitest.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A day other than today, so that each check sees the day it asked for.
const QDate kDay(2024, 2, 29);

// The day as the camera's number yyyymmdd, worked out without any text.
int DayNumber(const QDate& d) {
    return d.year() * 10000 + d.month() * 100 + d.day();
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

template <typename T>
T* Child(QWidget* page, const char* name) {
    return page->findChild<T*>(QString::fromLatin1(name));
}

class ArabicSystem : public ::testing::Test {
protected:
    void SetUp() override {
        registry = QKCameraManager::GetInstance();
        // Without the system's digits in play the tests below prove nothing.
        ASSERT_EQ(QLocale::system().zeroDigit(), QChar(0x0660)) << QLocale::system().name().toStdString();
        uitest::resetFakeCameras();
        dids = uitest::addConnectedCameras("ARAB", 1);
        ASSERT_EQ(dids.size(), 1);
        ASSERT_TRUE(records.isValid());
        oldRecordDir = registry->GetRecordAndImageDirPath();
        registry->SetRecordAndImageDirPath(records.path());
    }
    void TearDown() override {
        registry->SetRecordAndImageDirPath(oldRecordDir);
        for (const QString& did : dids) registry->DeleteCameraInfoByDID(did);
        fakelink::Reset();
    }

    // The video library page on a page type, with the camera's row clicked.
    std::unique_ptr<QFormVideoManager> VideoPage(int type) {
        auto page = std::make_unique<QFormVideoManager>(nullptr);
        page->resize(1000, 650);
        page->show();
        page->slot_bottomVideoTypeWidgetButtonClicked(type);
        auto* tree = Child<QTreeWidget>(page.get(), "treeWidget_cameraList");
        if (tree && tree->topLevelItemCount() > 0) emit tree->itemClicked(tree->topLevelItem(0), 0);
        return page;
    }

    QKCameraManager* registry = nullptr;
    QStringList dids;
    QTemporaryDir records;
    QString oldRecordDir;
};

// A recording is named by the time it starts in Western digits, and the local library's Query of
// today lists it.
TEST_F(ArabicSystem, ARecordingsNameAndTheLocalLibrarysDay) {
    QBRQCamera* camera = registry->GetCameraControllerObjByID(dids[0]);
    ASSERT_NE(camera, nullptr);
    const QDate before = QDate::currentDate();
    ASSERT_EQ(camera->StartVideo(), 1);
    ASSERT_EQ(camera->StartRecord(records.path(), 600000), 0);
    const QString folder = QDir(records.path()).filePath(dids[0]);
    char jpegPath[512];
    std::snprintf(jpegPath, sizeof jpegPath, JQ_MEDIA_JPEG_PATTERN, 1);
    const QByteArray jpeg = ReadAll(QString::fromLocal8Bit(jpegPath));
    ASSERT_FALSE(jpeg.isEmpty());
    // The writer makes the file with the first frame it gets.
    uint32_t time = 0;
    ASSERT_TRUE(jqtest::WaitFor([&] {
        BRQ_STREAM_HEAD head{};
        head.nCodec = JQP2P_CODEC_MJPEG;
        head.byFrameType = JQ_AV_FRAME_JPEG;
        head.nLen = static_cast<uint32_t>(jpeg.size());
        head.nTimestamp = time += 40;
        fakelink::DeliverFrame(dids[0].toStdString(), head, jpeg.constData(), head.nLen);
        return !QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files).isEmpty();
    }));
    EXPECT_EQ(camera->StopRecord(), 1);
    EXPECT_EQ(camera->StopVideo(), 1);
    const QDate after = QDate::currentDate();

    const QStringList files = QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString name = files.first();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}__[0-9]{2}-[0-9]{2}-[0-9]{2}\\.mp4$"))
                    .match(name)
                    .hasMatch())
        << name.toStdString();
    const QDate named = QDate(name.left(4).toInt(), name.mid(5, 2).toInt(), name.mid(8, 2).toInt());
    EXPECT_TRUE(named == before || named == after) << name.toStdString();

    // The library asks for the day the bar shows (today) and lists the recording.
    std::unique_ptr<QFormVideoManager> page = VideoPage(QFormVideoManager::PageLocalLibrary);
    auto* dateEdit = Child<QDateEdit>(page->localLibraryBar(), "dateEdit");
    ASSERT_NE(dateEdit, nullptr);
    dateEdit->setDate(named);
    QTest::mouseClick(Child<QPushButton>(page->localLibraryBar(), "pushButton_Query"), Qt::LeftButton);
    QStringList shown;
    for (const QFileInfo& file : page->localLibrary()->ShownFiles()) shown << file.fileName();
    EXPECT_EQ(shown, QStringList{name});
}

// The camera is asked for today at first and then for the day chosen, as the number yyyymmdd.
TEST_F(ArabicSystem, TheSdCardSearchAsksForTheDayAsANumber) {
    std::unique_ptr<QFormVideoManager> page = VideoPage(QFormVideoManager::PageRemoteLibrary);
    auto asked = [&] {
        std::vector<int> days;
        for (const fakelink::Call& call :
             fakelink::Calls(fakelink::Call::SendMsg, JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ)) {
            MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ req;
            if (call.did != dids[0].toStdString() || call.bytes.size() < sizeof req) continue;
            std::memcpy(&req, call.bytes.data(), sizeof req);
            days.push_back(req.nYearMonDay);
        }
        return days;
    };
    const int today = DayNumber(QDate::currentDate());
    ASSERT_EQ(asked().size(), 1u);
    EXPECT_EQ(asked().at(0), today);

    auto* dateEdit = Child<QDateEdit>(page->remoteLibraryBar(), "dateEdit_chooseDate");
    ASSERT_NE(dateEdit, nullptr);
    dateEdit->setDate(kDay);
    EXPECT_EQ(page->remoteLibraryBar()->m_strDate.toStdString(), "20240229");
    QTest::mouseClick(Child<QPushButton>(page->remoteLibraryBar(), "pushButton_query"), Qt::LeftButton);
    EXPECT_EQ(asked(), (std::vector<int>{today, 20240229}));
}

// The alarm log is asked for the clicked day of the local calendar, and lists the alarm stored
// (as UTC) on it with its local time, all in Western digits.
TEST_F(ArabicSystem, TheAlarmLogListsTheChosenDay) {
    ASSERT_TRUE(fakelink::DeliverAlarm(dids[0].toStdString(), 1));
    ASSERT_TRUE(jqtest::WaitFor([&] { return !registry->GetAllAlarmLogInfoForOneDevice(dids[0]).isEmpty(); }));
    const QString stored = registry->GetAllAlarmLogInfoForOneDevice(dids[0]).first().create_time;
    QDateTime utc(QDate(stored.left(4).toInt(), stored.mid(5, 2).toInt(), stored.mid(8, 2).toInt()),
                  QTime(stored.mid(11, 2).toInt(), stored.mid(14, 2).toInt(), stored.mid(17, 2).toInt()), Qt::UTC);
    ASSERT_TRUE(utc.isValid()) << stored.toStdString();
    const QDateTime local = utc.toLocalTime();
    const QDate day = local.date();
    const QString shown = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", day.year(), day.month(), day.day(),
                                            local.time().hour(), local.time().minute(), local.time().second());

    QFormMessageManager page;
    emit Child<QCalendarWidget>(&page, "calendarWidget_right")->clicked(day);
    EXPECT_EQ(page.selectedDate().toStdString(), shown.left(10).toStdString());
    QTest::mouseClick(Child<QPushButton>(&page, "pushButton_Query"), Qt::LeftButton);
    auto* view = Child<QTableView>(&page, "tableView_messagelist");
    ASSERT_GE(view->model()->rowCount(), 1);
    EXPECT_EQ(view->model()->index(0, 1).data().toString().toStdString(), shown.toStdString());
    registry->DeleteOneDeviceAllAlarmInfo(dids[0]);
}

// A file moved aside carries its date and time in Western digits.
TEST_F(ArabicSystem, AFileMovedAsideIsStampedInWesternDigits) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sysconfig.ini"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    EXPECT_EQ(brq::KeepFileAside(path, {}, QDateTime(kDay, QTime(9, 8, 7))).toStdString(),
              (path + ".broken-20240229-090807").toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    // Qt reads the system locale (the first of LC_ALL, LC_TIME or LC_NUMERIC, LANG that is set)
    // once, already before main when a logging category is made: the program starts itself again
    // under the Arabic one. The program's own language stays the one it chooses.
    if (!std::getenv("JQ_ARABIC_SYSTEM_LOCALE")) {
        for (const char* name : {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LANG"}) ::setenv(name, "ar_EG.UTF-8", 1);
        ::setenv("LANGUAGE", "ar", 1);
        ::setenv("JQ_ARABIC_SYSTEM_LOCALE", "1", 1);
        ::execv("/proc/self/exe", argv);
        std::perror("systemlocale_test: cannot start itself again");
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    uitest::ResTree* tree = uitest::makeResTree();
    if (!tree || !tree->isValid()) {
        std::fprintf(stderr, "systemlocale_test: cannot make the temporary resource tree\n");
        return 2;
    }
    ::setenv("XDG_RUNTIME_DIR", tree->root().toLocal8Bit().constData(), 0);
    QApplication app(argc, argv);
    uitest::useResTree();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
