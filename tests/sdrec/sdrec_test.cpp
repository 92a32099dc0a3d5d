// The SD-card list and player offscreen with real camera sessions on the fake device link, whose
// answers come from its own threads.
#include "fakecameras.h"
#include "fakelink.h"
#include "h264split.h"
#include "labelfit.h"
#include "mediafixtures.h"
#include "qbrqcamera.h"
#include "qkcameramanager.h"
#include "qkremoterecordlibrarywidget.h"
#include "qkremoterecordplayer.h"
#include "uitest.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class SdRecTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::resetFakeCameras();
        registry = QKCameraManager::GetInstance();
        // English texts whatever ran before in this process, or nothing did.
        registry->SetTheAppLanguage(1);
        dids = uitest::addConnectedCameras("SDRC", 2);
        ASSERT_EQ(dids.size(), 2);
    }
    void TearDown() override {
        for (const QString& did : dids) registry->DeleteCameraInfoByDID(did);
        fakelink::Reset();
    }

    static REC_FILE_INFO Entry(int i) {
        REC_FILE_INFO e;
        std::memset(&e, 0, sizeof(e));
        e.byRecType = 1;
        e.nTimeLenSec = 60 + i;
        e.nFileSizeKB = 2048;
        // A path filling its whole field without a terminating zero.
        std::memset(e.szFilePath, 'p', sizeof(e.szFilePath));
        const QByteArray path = QString("/sd/2026-12-13/rec_%1.h264").arg(i).toUtf8();
        std::memcpy(e.szFilePath, path.constData(), static_cast<size_t>(path.size()));
        if (i != 0) e.szFilePath[path.size()] = 0;
        return e;
    }

    // One answer batch of entries first..last of total, delivered from the link's thread.
    static void Batch(const QString& did, int total, int first, int last) {
        std::vector<REC_FILE_INFO> entries;
        for (int i = first; i <= last; ++i) entries.push_back(Entry(i));
        Deliver(did, total, first, entries);
    }

    // Recordings of the given paths, all of the day's total in one batch.
    static void Day(const QString& did, const QStringList& paths) {
        std::vector<REC_FILE_INFO> entries;
        for (int i = 0; i < paths.size(); ++i) {
            REC_FILE_INFO e = Entry(i);
            std::memset(e.szFilePath, 0, sizeof(e.szFilePath));
            const QByteArray path = paths.at(i).toUtf8();
            std::memcpy(e.szFilePath, path.constData(), static_cast<size_t>(qMin(path.size(), 119)));
            entries.push_back(e);
        }
        Deliver(did, paths.size(), 0, entries);
    }

    static void Deliver(const QString& did, int total, int first, const std::vector<REC_FILE_INFO>& entries) {
        const int last = first + static_cast<int>(entries.size()) - 1;
        MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP head{};
        head.nResult = 0;
        head.nFileTotal = total;
        head.nBeginNo = first;
        head.nEndNo = last;
        std::vector<char> bytes(sizeof(head));
        std::memcpy(bytes.data(), &head, sizeof(head));
        for (const REC_FILE_INFO& e : entries) {
            const char* p = reinterpret_cast<const char*>(&e);
            bytes.insert(bytes.end(), p, p + sizeof(e));
        }
        ASSERT_TRUE(
            fakelink::DeliverAnswer(did.toStdString(), 0x1A9, bytes.data(), static_cast<unsigned>(bytes.size())));
        ASSERT_TRUE(fakelink::WaitIdle(did.toStdString(), 30000, [] { QCoreApplication::processEvents(); }));
    }

    static int LastStartSecond(QString* path = nullptr) {
        const std::vector<fakelink::Call> calls = fakelink::Calls(fakelink::Call::SendMsg, 0x1AA);
        if (calls.empty() || calls.back().bytes.size() < sizeof(MSG_START_PLAY_REC_FILE_REQ)) return -1;
        MSG_START_PLAY_REC_FILE_REQ req;
        std::memcpy(&req, calls.back().bytes.data(), sizeof(req));
        if (path)
            *path =
                QString::fromUtf8(req.szFilePath, static_cast<int>(strnlen(req.szFilePath, sizeof(req.szFilePath))));
        return req.nStartPos;
    }

    QKCameraManager* registry = nullptr;
    QStringList dids;
};

TEST_F(SdRecTest, QueryFillsTheListInBatchesAndIgnoresOtherCameras) {
    QKRemoteRecordLibraryWidget list;
    list.resize(662, 378);
    ASSERT_EQ(list.SetTheDID(dids[0]), 1);
    ASSERT_GE(list.GetAllRemoteRecordFilesInOneDay2(20261213, 3, 0, 0), 0);
    Batch(dids[0], 3, 0, 1);
    Batch(dids[1], 3, 0, 2);  // another camera: dropped
    Batch(dids[0], 3, 2, 2);
    auto* view = list.findChild<QTableView*>("tableView");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(jqtest::WaitFor([&] { return view->model()->rowCount() == 3; }));
    EXPECT_EQ(list.RecordList().size(), 3);
    // The unterminated path is cut at its field's end.
    EXPECT_EQ(BRQRecFilePath(list.RecordList().at(0)).size(), 120);
    EXPECT_EQ(view->model()->index(1, 0).data().toString(), "rec_1.h264");
    EXPECT_EQ(view->model()->index(1, 1).data().toString(), "2.00 MB");
    EXPECT_EQ(view->model()->index(1, 3).data().toString(), "Scheduled");

    // Four columns fill the visible width, also after a resize: equal, except that a column whose
    // title needs more keeps what it needs (at 662 the time length's title does).
    list.show();
    for (int width : {662, 901}) {
        list.resize(width, 378);
        ASSERT_TRUE(jqtest::WaitFor([&] {
            int sum = 0;
            for (int c = 0; c < 4; ++c) sum += view->columnWidth(c);
            return sum == view->viewport()->width();
        })) << width;
        QHeaderView* header = view->horizontalHeader();
        for (int c = 0; c < 4; ++c) {
            EXPECT_GE(view->columnWidth(c), header->sectionSizeHint(c)) << width << " column " << c;
            if (header->sectionSizeHint(c) < view->columnWidth(0) - 1) {
                EXPECT_LE(std::abs(view->columnWidth(c) - view->columnWidth(0)), 1) << width << " column " << c;
            }
        }
    }
}

// Rows already shown follow a language change at once, made again from their entries (not from the
// texts they show), with their titles.
TEST_F(SdRecTest, TheRowsFollowALanguageChange) {
    QKRemoteRecordLibraryWidget list;
    list.resize(662, 378);
    ASSERT_EQ(list.SetTheDID(dids[0]), 1);
    ASSERT_GE(list.GetAllRemoteRecordFilesInOneDay2(20261213, 3, 0, 0), 0);
    Batch(dids[0], 2, 0, 1);
    auto* view = list.findChild<QTableView*>("tableView");
    ASSERT_TRUE(jqtest::WaitFor([&] { return view->model()->rowCount() == 2; }));
    auto tr = [](const char* text) { return QCoreApplication::translate("QKRemoteRecordLibraryWidget", text); };
    for (int language : {8, 7, 0, 1}) {
        registry->SetTheAppLanguage(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        SCOPED_TRACE(language);
        ASSERT_NE(tr("plan"), QStringLiteral("plan")) << "no translation to follow";
        EXPECT_EQ(view->model()->headerData(3, Qt::Horizontal).toString(), tr("File Type"));
        EXPECT_EQ(view->model()->index(1, 0).data().toString(), QStringLiteral("rec_1.h264"));
        EXPECT_EQ(view->model()->index(1, 1).data().toString(), QStringLiteral("2.00") + tr(" MB"));
        EXPECT_EQ(view->model()->index(1, 2).data().toString(), QStringLiteral("1.0") + tr(" Minute"));
        EXPECT_EQ(view->model()->index(1, 3).data().toString(), tr("plan"));
    }
    EXPECT_EQ(view->model()->index(0, 3).data().toString(), tr("plan"));
}

TEST(SdRecColumns, ACellCountsWhereTheColumnsStillFit) {
    const struct {
        QList<int> titles, cells;
        int width;
        QList<int> need;
    } cases[] = {
        {{80, 100, 200, 90}, {60, 70, 90, 60}, 660, {80, 100, 200, 90}},     // the titles are wider
        {{80, 100, 200, 90}, {155, 90, 90, 60}, 660, {155, 100, 200, 90}},   // a file name fits
        {{80, 100, 200, 90}, {750, 90, 90, 60}, 660, {80, 100, 200, 90}},    // no room for it whole
        {{80, 100, 200, 90}, {270, 90, 90, 60}, 660, {270, 100, 200, 90}},   // just room
        {{80, 100, 200, 90}, {271, 90, 90, 60}, 660, {80, 100, 200, 90}},    // a pixel short
        {{80, 100, 200, 90}, {200, 150, 90, 60}, 660, {200, 150, 200, 90}},  // room for both
        {{80, 100, 200, 90}, {200, 180, 90, 60}, 660, {200, 100, 200, 90}},  // the first one first
        {{80, 100}, {90, 120}, 150, {80, 100}},                              // titles over the width
    };
    for (const auto& c : cases) EXPECT_EQ(labelfit::CellNeeds(c.titles, c.cells, c.width), c.need) << c.cells[0];
}

// A file name that fits beside the other columns shows whole; one that cannot show whole even so
// leaves the columns as they were.
TEST_F(SdRecTest, AFileNameShowsWholeWhereThereIsRoom) {
    QKRemoteRecordLibraryWidget list;
    list.resize(662, 378);
    list.show();
    ASSERT_EQ(list.SetTheDID(dids[0]), 1);
    ASSERT_GE(list.GetAllRemoteRecordFilesInOneDay2(20261213, 3, 0, 0), 0);
    const QString name = QStringLiteral("alarm_0900_main.h264");
    Day(dids[0], {QStringLiteral("/sd/20261213/plan_0800.h264"), QStringLiteral("/sd/20261213/") + name});
    auto* view = list.findChild<QTableView*>("tableView");
    ASSERT_TRUE(jqtest::WaitFor([&] { return view->model()->rowCount() == 2; }));
    QCoreApplication::processEvents();
    const int quarter = view->viewport()->width() / 4;
    const int need = view->fontMetrics().horizontalAdvance(name);
    ASSERT_GT(need, quarter) << "the name must need more than an equal share";
    EXPECT_GE(view->columnWidth(0), need);
    int sum = 0;
    for (int c = 0; c < 4; ++c) sum += view->columnWidth(c);
    EXPECT_EQ(sum, view->viewport()->width());
    for (int c = 1; c < 4; ++c)
        EXPECT_GE(view->columnWidth(c), view->horizontalHeader()->sectionSizeHint(c)) << "column " << c;
}

TEST_F(SdRecTest, DoubleClickPlaysTheListsCameraFromTheStartAndResumeKeepsTheSecond) {
    QKRemoteRecordLibraryWidget list;
    ASSERT_EQ(list.SetTheDID(dids[0]), 1);
    ASSERT_GE(list.GetAllRemoteRecordFilesInOneDay2(20261213, 3, 0, 0), 0);
    Batch(dids[0], 2, 0, 1);
    ASSERT_TRUE(jqtest::WaitFor([&] { return list.RecordList().size() == 2; }));
    list.SetTheDID(dids[1]);  // set afterwards: the list still belongs to the first camera

    QKRemoteRecordPlayer player;
    player.resize(649, 341);
    QObject::connect(&list, &QKRemoteRecordLibraryWidget::signal_tableviewRowDoubleClicked,
                     [&](int row, QString did, QList<REC_FILE_INFO> files) {
                         player.SetTheDID(did);
                         player.SetTheRecordFileList(files);
                         player.SetTheSelectedIndex(row);
                         player.SetTheSelectedFilePath(BRQRecFilePath(files.at(row)));
                         player.SetTheSelectedFileTimeLength(files.at(row).nTimeLenSec);
                         player.SendStartPlayRemoteRecordRequest();
                     });
    auto* view = list.findChild<QTableView*>("tableView");
    ASSERT_TRUE(jqtest::WaitFor([&] { return view->model()->rowCount() == 2; }));
    list.slot_tableviewRowDoubleClicked(view->model()->index(1, 0));
    ASSERT_EQ(fakelink::CountSendMsg(0x1AA), 1u);
    QString path;
    EXPECT_EQ(LastStartSecond(&path), 0);
    EXPECT_EQ(path, "/sd/2026-12-13/rec_1.h264");
    ASSERT_FALSE(fakelink::Calls(fakelink::Call::SendMsg, 0x1AA).empty());
    EXPECT_EQ(fakelink::Calls(fakelink::Call::SendMsg, 0x1AA).back().did, dids[0].toStdString());

    // Start answer 0: playback runs; a frame at 7.5 s is shown.
    MSG_START_PLAY_REC_FILE_RESP ok{};
    ASSERT_TRUE(fakelink::DeliverAnswer(dids[0].toStdString(), 0x1AB, &ok, sizeof(ok)));
    ASSERT_TRUE(jqtest::WaitFor([&] { return player.PlaybackState() == 2; }));
    // A frame of another camera is ignored.
    player.slot_ReceiveOneOneRemotePlaybackQImageNotify(dids[1], QImage(4, 4, QImage::Format_RGB888), 99000);
    EXPECT_EQ(player.CurrentSecond(), 0);
    player.slot_ReceiveOneOneRemotePlaybackQImageNotify(dids[0], QImage(4, 4, QImage::Format_RGB888), 7500);
    EXPECT_EQ(player.CurrentSecond(), 7);

    // An answer for another camera changes nothing.
    MSG_START_PLAY_REC_FILE_RESP stop{};
    stop.nResult = 1;
    player.slot_ReceiveTheStartPlayRemoteRecordFileResp(dids[1], stop);
    QCoreApplication::processEvents();
    EXPECT_EQ(player.PlaybackState(), 2);

    // Pause stops on the camera, resume asks again from the last shown second.
    player.StopPlayRemoteRecord();
    EXPECT_EQ(player.PlaybackState(), 5);
    player.slot_btnStartClicked();
    EXPECT_EQ(LastStartSecond(&path), 7);
    EXPECT_EQ(path, "/sd/2026-12-13/rec_1.h264");

    // Next steps to the lower row and starts it from its beginning.
    player.slot_btnNextClicked();
    EXPECT_EQ(player.SelectedIndex(), 0);
    EXPECT_EQ(LastStartSecond(), 0);
}

// The camera streams right behind its start answer: the frames that come before the GUI thread
// has seen the answer are kept, so the recording shows from its first key frame on.
TEST_F(SdRecTest, FramesRightBehindTheStartAnswerAreShown) {
    const std::vector<jqtest::Bytes> units = jqtest::SplitAccessUnits(jqtest::ReadFile(JQ_MEDIA_CLIP_SMALL));
    ASSERT_EQ(units.size(), static_cast<size_t>(JQ_MEDIA_CLIP_SMALL_FRAMES));
    QKRemoteRecordPlayer player;
    // On screen: a player asks for the pictures it shows.
    player.resize(640, 480);
    player.show();
    ASSERT_EQ(player.SetTheDID(dids[0]), 1);
    player.SetTheSelectedFilePath("/sd/2026-12-13/rec_0.h264");
    player.SetTheSelectedFileTimeLength(60);
    ASSERT_EQ(player.SendStartPlayRemoteRecordRequest(), 0);

    // Answer and the first key frame's group, all handed over before the GUI thread runs again.
    MSG_START_PLAY_REC_FILE_RESP ok{};
    ASSERT_TRUE(fakelink::DeliverAnswer(dids[0].toStdString(), 0x1AB, &ok, sizeof(ok)));
    for (size_t i = 0; i < static_cast<size_t>(JQ_MEDIA_CLIP_GOP); ++i) {
        BRQ_STREAM_HEAD head{};
        head.nCodec = JQP2P_CODEC_H264;
        head.byFrameType = i == 0 ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
        head.bySource = 1;
        head.nLen = static_cast<uint32_t>(units[i].size());
        head.nTimestamp = static_cast<uint32_t>(3000 + 40 * i);
        ASSERT_TRUE(fakelink::DeliverFrame(dids[0].toStdString(), head, units[i].data(), head.nLen));
    }
    ASSERT_TRUE(fakelink::WaitIdle(dids[0].toStdString(), 30000));
    ASSERT_TRUE(jqtest::WaitFor([&] { return player.CurrentSecond() >= 3; }, 10000))
        << "state " << player.PlaybackState();
    EXPECT_EQ(player.PlaybackState(), 2);
    player.StopPlayRemoteRecord();
    EXPECT_EQ(registry->GetCameraControllerObjByID(dids[0])->GetTheRemotePlaybackVideoStatus(), 5);
}

// A start request the link refuses leaves no playback worker behind.
TEST_F(SdRecTest, ARefusedStartRequestStopsTheWorkersAgain) {
    QKRemoteRecordPlayer player;
    ASSERT_EQ(player.SetTheDID(dids[0]), 1);
    player.SetTheSelectedFilePath("/sd/2026-12-13/rec_0.h264");
    fakelink::SetResult(0x1AA, -3);
    EXPECT_EQ(player.SendStartPlayRemoteRecordRequest(), -3);
    QBRQCamera* camera = registry->GetCameraControllerObjByID(dids[0]);
    EXPECT_EQ(camera->GetTheRemotePlaybackVideoStatus(), 5);
    EXPECT_EQ(camera->GetTheRemotePlaybackAudioStatus(), 5);
    fakelink::ClearResult(0x1AA);

    // An answer that is neither "plays" nor "stopped" ends the workers without a stop request.
    auto* start = player.findChild<QPushButton*>("pushButton_start");
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->styleSheet().contains("button_black_pause.png"));
    ASSERT_EQ(player.SendStartPlayRemoteRecordRequest(), 0);
    EXPECT_EQ(camera->GetTheRemotePlaybackVideoStatus(), 2);
    EXPECT_TRUE(start->styleSheet().contains("button_black_pause.png")) << "the button now stops";
    MSG_START_PLAY_REC_FILE_RESP odd{};
    odd.nResult = 5;
    ASSERT_TRUE(fakelink::DeliverAnswer(dids[0].toStdString(), 0x1AB, &odd, sizeof(odd)));
    ASSERT_TRUE(jqtest::WaitFor([&] { return camera->GetTheRemotePlaybackVideoStatus() == 5; }));
    EXPECT_EQ(player.PlaybackState(), 5);
    EXPECT_EQ(fakelink::CountSendMsg(0x1AC), 0u);
    EXPECT_TRUE(start->styleSheet().contains("button_black_play.png"));
}

}  // namespace
