// The device library page offscreen: the grid's shape and rebuilds, Delete and Set with their
// boxes, status and snapshot changes reaching only their own cell and row, the local file counts,
// and the texts after a language change. Real registry, real camera sessions on the fake link.
#include "adddevicedialog.h"
#include "brqcomfun.h"
#include "camerarowsrules.h"
#include "elidecheck.h"
#include "fakecameradirectory.h"
#include "fakelink.h"
#include "qbrqcamera.h"
#include "qformdevicemanager.h"
#include "qformdevicesetrules.h"
#include "qformdevicesettablewidgetcellitem.h"
#include "qformdevicesettreeitem.h"
#include "qkcameramanager.h"
#include "teardownwatch.h"
#include "tooltipshot.h"
#include "translation.h"
#include "uitest.h"

#include "ui_qformdevicemanager.h"

#include <QAccessible>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define JQ_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define JQ_SANITIZED_HEAP 1
#endif
#endif
#ifndef JQ_SANITIZED_HEAP
#define JQ_SANITIZED_HEAP 0
#endif
#if JQ_SANITIZED_HEAP
// The sanitizer runtime's count of the bytes its allocator has handed out and not taken back (GCC
// installs no header that declares it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// The bytes the program's heap holds in use, as the sanitizer's allocator or glibc counts them
// (every thread's).
size_t HeapInUse() {
#if JQ_SANITIZED_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// The least of a few readings between turns of the event loop: a block another thread holds for a
// moment does not count.
size_t SettledHeapInUse() {
    size_t least = HeapInUse();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        least = std::min(least, HeapInUse());
    }
    return least;
}

const char* const kDids[] = {"DLIB-000001-AAAAA", "DLIB-000002-BBBBB", "DLIB-000003-CCCCC",
                             "DLIB-000004-DDDDD", "DLIB-000005-EEEEE", "DLIB-000006-FFFFF",
                             "DLIB-000007-GGGGG", "DLIB-000008-HHHHH", "DLIB-000009-IIIII"};

// The colour a label draws its text in, as its style gives it.
QColor ShownColour(QLabel* label) {
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}

// A camera's name as the page draws it: bold, 12 pixels, green while connected and red otherwise.
void ExpectNameLook(QLabel* label, bool connected) {
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(ShownColour(label), connected ? QColor(0, 255, 0) : QColor(255, 0, 0))
        << label->objectName().toStdString();
    EXPECT_TRUE(label->font().bold()) << label->objectName().toStdString();
    EXPECT_EQ(label->font().pixelSize(), 12) << label->objectName().toStdString();
}

// A cell made alone, outside the page, drawn with the page's style sheet as the page draws it.
void TakeThePagesLook(QWidget* w) {
    BRQComFun::SetWidgetCSSStyle(w, BRQComFun::GetMyAppStyleCssFileDirPath(false) + "/device_manager.css", false);
}

CKCameraInfoObj Record(const QString& did, const QString& name) {
    CKCameraInfoObj info;
    info.m_strDID = did;
    info.m_strDeviceName = name;
    return info;
}

// ---------------------------------------------------------------- plain rules

// Which rows a list keeps when it shows the cameras again: those of unchanged records, in order;
// the new rows go in by runs.
TEST(CameraRowsRules, RowsOfUnchangedCamerasStayInOrder) {
    const CKCameraInfoObj a = Record("A", "a"), b = Record("B", "b"), c = Record("C", "c"), d = Record("D", "d");
    CKCameraInfoObj renamed = b;
    renamed.m_strDeviceName = "b2";
    CKCameraInfoObj newPassword = c;
    newPassword.m_strPassword = "other";
    const struct {
        const char* what;
        QList<CKCameraInfoObj> shown;
        QList<CKCameraInfoObj> now;
        QVector<int> keep;
    } cases[] = {
        {"first build", {}, {a, b}, {-1, -1}},
        {"nothing changed", {a, b, c}, {a, b, c}, {0, 1, 2}},
        {"one deleted", {a, b, c}, {a, c}, {0, 2}},
        {"one added", {a, b}, {a, b, c}, {0, 1, -1}},
        {"one renamed", {a, b, c}, {a, renamed, c}, {0, -1, 2}},
        {"any text changed", {a, b, c}, {a, b, newPassword}, {0, 1, -1}},
        {"all gone", {a, b}, {}, {}},
        {"moved ahead", {a, b, c}, {c, a, b}, {2, -1, -1}},
        {"a DID twice", {a, a, b}, {a, b}, {0, 2}},
        {"no DID", {Record("", ""), a}, {Record("", ""), a}, {-1, 1}},
        {"deleted and added", {a, b, c}, {a, c, d}, {0, 2, -1}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        EXPECT_EQ(camerarows::RowsToKeep(t.shown, t.now), t.keep);
    }
    auto runs = [](const QVector<int>& keep) {
        QStringList out;
        for (const camerarows::Run& r : camerarows::NewRuns(keep)) out << QString("%1+%2").arg(r.first).arg(r.count);
        return out.join(' ');
    };
    EXPECT_EQ(runs({}), QString());
    EXPECT_EQ(runs({0, 1}), QString());
    EXPECT_EQ(runs({-1, -1, -1}), QString("0+3"));
    EXPECT_EQ(runs({0, -1, 2, -1, -1}), QString("1+1 3+2"));
}

TEST(DevLibRules, GridShapeHasAtLeastOneColumn) {
    const struct {
        int cameras, width, rows, columns;
    } cases[] = {
        {0, 0, 1, 0},   {0, 640, 1, 0}, {1, 0, 1, 1},   {1, 640, 1, 1}, {3, 100, 3, 1}, {3, 0, 3, 1},
        {3, -20, 3, 1}, {4, 640, 1, 4}, {5, 640, 2, 4}, {8, 640, 2, 4}, {9, 640, 3, 4}, {5, 749, 2, 4},
        {5, 750, 1, 5}, {6, 750, 2, 5}, {2, 149, 2, 1}, {2, 150, 2, 1}, {2, 300, 1, 2}, {7, 1200, 1, 7},
    };
    for (const auto& c : cases) {
        const devlib::GridShape s = devlib::GridFor(c.cameras, c.width);
        EXPECT_EQ(s.rows, c.rows) << c.cameras << " cameras, width " << c.width;
        EXPECT_EQ(s.columns, c.columns) << c.cameras << " cameras, width " << c.width;
        // Every camera has a cell of its own inside the grid.
        for (int i = 0; i < c.cameras; ++i) {
            EXPECT_LT(devlib::GridRowOf(i, s.columns), s.rows);
            EXPECT_LT(devlib::GridColumnOf(i, s.columns), s.columns);
        }
    }
}

TEST(DevLibRules, TextsAndChoices) {
    EXPECT_EQ(devlib::NameStateFor(11), QString("connected"));
    for (int status : {0, 4, 8, 12, 0xFFFFFF}) EXPECT_EQ(devlib::NameStateFor(status), QString("notConnected"));
    EXPECT_EQ(devlib::RecordCountText("Local Record", 3), QString("Local Record:(3)"));
    EXPECT_EQ(devlib::ImageCountText("Local Image", 12), QString("Local Image:12"));

    CKCameraInfoObj a, b, empty;
    a.m_strDID = "A";
    b.m_strDID = "B";
    EXPECT_EQ(devlib::DIDsToDelete({a, empty, b}), (QStringList{"A", "B"}));
    EXPECT_EQ(devlib::DIDToSet({b}), QString("B"));
    EXPECT_TRUE(devlib::DIDToSet({a, b}).isEmpty());
    EXPECT_TRUE(devlib::DIDToSet({}).isEmpty());
}

// ---------------------------------------------------------------- page

class DevLibPage : public ::testing::Test {
protected:
    void SetUp() override {
        fakelink::Reset();
        registry = QKCameraManager::GetInstance();
        registry->m_nAppLanguageType = 1;
        for (const CKCameraInfoObj& info : registry->GetAllCamera()) registry->DeleteCameraInfoByDID(info.m_strDID);
        fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
    }
    void TearDown() override {
        page.reset();
        for (const CKCameraInfoObj& info : registry->GetAllCamera()) registry->DeleteCameraInfoByDID(info.m_strDID);
        for (const char* did : kDids) QFile::remove(uitest::resTree()->res() + "/AppDeviceIcon/" + did + ".jpg");
        fakelink::Reset();
    }

    void AddCameras(int count) {
        for (int i = 0; i < count; ++i) {
            CKCameraInfoObj info;
            info.m_strDID = kDids[i];
            info.m_strDeviceName = QString("Camera %1").arg(i + 1);
            info.m_strUserName = "admin";
            info.m_strPassword = "pw";
            ASSERT_TRUE(registry->InsertOneCameraInfo(info));
        }
        for (int i = 0; i < count; ++i) {
            QBRQCamera* camera = registry->GetCameraControllerObjByID(kDids[i]);
            ASSERT_NE(camera, nullptr);
            ASSERT_TRUE(jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED; }));
            ASSERT_TRUE(fakelink::WaitIdle(kDids[i], 30000, [] { QCoreApplication::processEvents(); }));
        }
        QCoreApplication::processEvents();
    }

    void OpenPage(int width = 800, int height = 490) {
        if (!page) page = std::make_unique<QFormDeviceManager>(nullptr);
        page->resize(width, height);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), jqtest::Scaled(5000)));
    }

    QTableWidget* grid() const { return page->form()->tableWidget_list; }
    QTreeWidget* list() const { return page->form()->treeWidget_list; }

    // DIDs of the grid's cells, row by row; empty cells skipped.
    QStringList GridDIDs() const {
        QStringList dids;
        for (int r = 0; r < grid()->rowCount(); ++r)
            for (int c = 0; c < grid()->columnCount(); ++c)
                if (auto* cell = qobject_cast<QFormDeviceSetTableWidgetCellItem*>(grid()->cellWidget(r, c)))
                    dids << cell->m_cameraInfo.m_strDID;
        return dids;
    }
    QFormDeviceSetTableWidgetCellItem* CellOf(const QString& did) const {
        for (auto* cell : page->Cells())
            if (cell->m_cameraInfo.m_strDID == did) return cell;
        return nullptr;
    }
    QFormDeviceSetTreeItem* RowOf(const QString& did) const {
        for (auto* row : page->Rows())
            if (row->m_cameraInfo.m_strDID == did) return row;
        return nullptr;
    }
    static void ClickCenter(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(w, button, Qt::NoModifier, QPoint(w->width() / 2, w->height() - 5));
    }
    static QStringList Expected(int count) {
        QStringList dids;
        for (int i = 0; i < count; ++i) dids << kDids[i];
        return dids;
    }
    void ExpectGridMatchesItsWidth(int cameras) {
        const devlib::GridShape s = devlib::GridFor(cameras, grid()->geometry().width());
        EXPECT_EQ(grid()->rowCount(), s.rows) << "width " << grid()->geometry().width();
        EXPECT_EQ(grid()->columnCount(), s.columns) << "width " << grid()->geometry().width();
        // Every camera exactly once, in list order, and no cell of an earlier build left over.
        EXPECT_EQ(GridDIDs(), Expected(cameras));
        EXPECT_EQ(grid()->findChildren<QFormDeviceSetTableWidgetCellItem*>().size(), cameras);
    }

    QKCameraManager* registry = nullptr;
    std::unique_ptr<QFormDeviceManager> page;
    uitest::ModalAutoCloser closer;
};

TEST_F(DevLibPage, GridFollowsTheWidthAndShowsEveryCameraOnce) {
    for (int cameras : {0, 1, 4, 5, 9}) {
        SCOPED_TRACE(cameras);
        TearDown();
        SetUp();
        AddCameras(cameras);
        // Built before any layout (the grid's default width): every camera has its cell.
        page = std::make_unique<QFormDeviceManager>(nullptr);
        EXPECT_EQ(page->Cells().size(), cameras);
        OpenPage();
        for (int width : {800, 910, 1060, 460, 1200}) {
            page->resize(width, 490);
            QCoreApplication::processEvents();
            ExpectGridMatchesItsWidth(cameras);
        }
    }
    // A layout change that widens the grid without resizing the page builds it again too.
    page->resize(800, 490);
    QCoreApplication::processEvents();
    const int columns = grid()->columnCount();
    page->form()->stackedWidget_right->setMaximumWidth(10);
    ASSERT_TRUE(jqtest::WaitFor([&] { return grid()->columnCount() != columns; }));
    ExpectGridMatchesItsWidth(9);
    page->form()->stackedWidget_right->setMaximumWidth(160);
    ASSERT_TRUE(jqtest::WaitFor([&] { return grid()->columnCount() == columns; }));
    ExpectGridMatchesItsWidth(9);
    // A grid narrower than one cell: one column, every camera shown.
    page->resize(260, 490);
    QCoreApplication::processEvents();
    EXPECT_LT(grid()->geometry().width(), devlib::kCellWidth);
    ExpectGridMatchesItsWidth(9);
    EXPECT_EQ(grid()->columnCount(), 1);
}

TEST_F(DevLibPage, DeleteAsksAndRemovesOnlyTheCheckedCameras) {
    AddCameras(4);
    OpenPage();
    QStringList order;
    QObject::connect(page.get(), &QFormDeviceManager::signal_deleteoneCameraFromDBChanged,
                     [&](QString did) { order << "one " + did; });
    QObject::connect(page.get(), &QFormDeviceManager::signal_dbCamerasChanged, [&] { order << "changed"; });
    QObject::connect(page.get(), &QFormDeviceManager::signal_succeedDeleteCamera, [&] { order << "deleted"; });

    // Nothing checked: a notice, nothing else.
    closer.setButton("OK");
    QTest::mouseClick(page->form()->pushButton_Delete, Qt::LeftButton);
    ASSERT_EQ(closer.seen().size(), 1);
    EXPECT_EQ(closer.seen()[0].title, QString("Tip"));
    EXPECT_EQ(closer.seen()[0].text, QString("Please choose device that you want to delete!"));
    EXPECT_TRUE(order.isEmpty());

    // Two checked, answered No: nothing changes.
    ClickCenter(CellOf(kDids[3]));
    ClickCenter(CellOf(kDids[1]));
    closer.clear();
    closer.setButton("No");
    QTest::mouseClick(page->form()->pushButton_Delete, Qt::LeftButton);
    ASSERT_EQ(closer.seen().size(), 1);
    EXPECT_EQ(closer.seen()[0].title, QString("Tips"));
    EXPECT_EQ(closer.seen()[0].text, QString("Are you sure to delete all the selected cameras!"));
    EXPECT_TRUE(order.isEmpty());
    EXPECT_EQ(registry->GetAllCamera().size(), 4);
    EXPECT_TRUE(CellOf(kDids[1])->IsChecked());

    // Yes: the checked ones go, in grid order, then the two page signals.
    closer.clear();
    closer.setButton("Yes");
    QTest::mouseClick(page->form()->pushButton_Delete, Qt::LeftButton);
    ASSERT_EQ(closer.seen().size(), 1);
    EXPECT_EQ(order, (QStringList{QString("one ") + kDids[1], QString("one ") + kDids[3], "changed", "deleted"}));
    EXPECT_EQ(registry->GetCameraControllerObjByID(kDids[1]), nullptr);
    EXPECT_EQ(registry->GetCameraControllerObjByID(kDids[3]), nullptr);
    EXPECT_EQ(GridDIDs(), (QStringList{kDids[0], kDids[2]}));
    EXPECT_EQ(page->Rows().size(), 2);
    EXPECT_EQ(grid()->findChildren<QFormDeviceSetTableWidgetCellItem*>().size(), 2);

    // The list view deletes by its own check boxes.
    order.clear();
    QTest::mouseClick(page->form()->pushButton_list, Qt::LeftButton);
    EXPECT_EQ(page->form()->stackedWidget_left->currentIndex(), 2);
    RowOf(kDids[2])->findChild<QCheckBox*>("checkBox_select")->setChecked(true);
    closer.clear();
    QTest::mouseClick(page->form()->pushButton_Delete, Qt::LeftButton);
    EXPECT_EQ(order, (QStringList{QString("one ") + kDids[2], "changed", "deleted"}));
    ASSERT_EQ(page->Rows().size(), 1);
    EXPECT_EQ(page->Rows()[0]->m_cameraInfo.m_strDID, QString(kDids[0]));
    EXPECT_EQ(list()->findChildren<QFormDeviceSetTreeItem*>().size(), 1);
}

TEST_F(DevLibPage, SetOpensExactlyOneCheckedCameraOfTheViewOnShow) {
    AddCameras(3);
    OpenPage();
    QSignalSpy chosen(page.get(), &QFormDeviceManager::signal_hasChooseDevice);
    closer.setButton("OK");

    ClickCenter(CellOf(kDids[0]));
    ClickCenter(CellOf(kDids[2]));
    QTest::mouseClick(page->form()->pushButton_Set, Qt::LeftButton);
    ASSERT_EQ(closer.seen().size(), 1);
    EXPECT_EQ(closer.seen()[0].text, QString("Please choose one device that you want to set!"));
    EXPECT_EQ(chosen.count(), 0);

    ClickCenter(CellOf(kDids[0]));  // unchecks it again
    EXPECT_FALSE(CellOf(kDids[0])->IsChecked());
    QTest::mouseClick(page->form()->pushButton_Set, Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QString(kDids[2]));
    EXPECT_TRUE(CellOf(kDids[2])->IsChecked());  // left as it was

    // The list has boxes of its own: none checked there.
    closer.clear();
    QTest::mouseClick(page->form()->pushButton_list, Qt::LeftButton);
    QTest::mouseClick(page->form()->pushButton_Set, Qt::LeftButton);
    ASSERT_EQ(closer.seen().size(), 1);
    EXPECT_EQ(chosen.count(), 1);

    // A double click on a cell chooses its camera too.
    QTest::mouseClick(page->form()->pushButton_icon, Qt::LeftButton);
    QTest::mouseDClick(CellOf(kDids[1]), Qt::LeftButton, Qt::NoModifier, QPoint(75, 170));
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).toString(), QString(kDids[1]));
    EXPECT_EQ(page->CurrentDID(), QString(kDids[1]));
}

TEST_F(DevLibPage, CellAndRowClicksToggleTheirBoxes) {
    AddCameras(1);
    OpenPage();
    QFormDeviceSetTableWidgetCellItem* cell = CellOf(kDids[0]);
    QSignalSpy clicked(cell, &QFormDeviceSetTableWidgetCellItem::signal_mouseClicked);
    QSignalSpy boxed(cell, &QFormDeviceSetTableWidgetCellItem::signal_checkboxChecked);
    ClickCenter(cell, Qt::RightButton);
    EXPECT_FALSE(cell->IsChecked());
    ClickCenter(cell);
    EXPECT_TRUE(cell->IsChecked());
    ClickCenter(cell);
    EXPECT_FALSE(cell->IsChecked());
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_TRUE(clicked.at(0).at(0).toBool());
    EXPECT_FALSE(clicked.at(1).at(0).toBool());
    EXPECT_EQ(boxed.count(), 0);
    // The box itself reports row and column, and the next click on the cell toggles from there.
    QTest::mouseClick(cell->CheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, cell->CheckBox()->height() / 2));
    ASSERT_EQ(boxed.count(), 1);
    EXPECT_TRUE(boxed.at(0).at(0).toBool());
    ClickCenter(cell);
    EXPECT_FALSE(cell->IsChecked());

    QTest::mouseClick(page->form()->pushButton_list, Qt::LeftButton);
    QFormDeviceSetTreeItem* row = RowOf(kDids[0]);
    ASSERT_NE(row, nullptr);
    QSignalSpy photo(page.get(), &QFormDeviceManager::signal_gotoCameraManagerLocalRecordLibraryPage);
    QTest::mouseClick(row->findChild<QPushButton*>("pushButton_localPhoto"), Qt::LeftButton);
    QTest::mouseClick(row->findChild<QPushButton*>("pushButton_localVideo"), Qt::LeftButton);
    ASSERT_EQ(photo.count(), 2);
    EXPECT_EQ(photo.at(1).at(0).toString(), QString(kDids[0]));
    EXPECT_FALSE(row->IsChecked());
    QSignalSpy rowBox(row, &QFormDeviceSetTreeItem::signal_checkBoxChanged);
    QTest::mouseClick(row->findChild<QLabel*>("label_DID"), Qt::LeftButton);
    EXPECT_TRUE(row->IsChecked());
    ASSERT_EQ(rowBox.count(), 1);
    EXPECT_EQ(page->CurrentDID(), QString(kDids[0]));  // the list reported the click too
}

TEST_F(DevLibPage, StatusAndSnapshotReachOnlyTheirOwnCellAndRow) {
    AddCameras(2);
    OpenPage();
    QTest::mouseClick(page->form()->pushButton_list, Qt::LeftButton);
    QTest::mouseClick(page->form()->pushButton_icon, Qt::LeftButton);
    auto nameOf = [](QWidget* w, const char* label) { return w->findChild<QLabel*>(label); };
    QFormDeviceSetTableWidgetCellItem* cellA = CellOf(kDids[0]);
    QFormDeviceSetTableWidgetCellItem* cellB = CellOf(kDids[1]);
    QFormDeviceSetTreeItem* rowA = RowOf(kDids[0]);
    QFormDeviceSetTreeItem* rowB = RowOf(kDids[1]);
    for (QWidget* w : std::initializer_list<QWidget*>{cellA, cellB, rowA, rowB})
        EXPECT_EQ(nameOf(w, "label_camera_status")->text(), QString("Connected"));
    EXPECT_EQ(nameOf(cellA, "label_name")->text(), QString("Camera 1"));
    ExpectNameLook(nameOf(cellA, "label_name"), true);

    // Status 8 from the link's thread: only camera A's cell and row change.
    ASSERT_TRUE(fakelink::DeliverStatus(kDids[0], JQP2P_STATUS_WRONG_PASSWORD));
    ASSERT_TRUE(jqtest::WaitFor([&] { return cellA->Status() == JQP2P_STATUS_WRONG_PASSWORD; }));
    ASSERT_TRUE(jqtest::WaitFor([&] { return rowA->Status() == JQP2P_STATUS_WRONG_PASSWORD; }));
    EXPECT_EQ(nameOf(cellA, "label_camera_status")->text(), QString("wrong password"));
    ExpectNameLook(nameOf(cellA, "label_name"), false);
    ExpectNameLook(nameOf(rowA, "label_cameraName"), false);
    EXPECT_EQ(cellB->Status(), JQP2P_STATUS_CONNECTED);
    EXPECT_EQ(rowB->Status(), JQP2P_STATUS_CONNECTED);
    ExpectNameLook(nameOf(cellB, "label_name"), true);
    ExpectNameLook(nameOf(rowB, "label_cameraName"), true);
    // A DID that differs only in letter case is someone else.
    cellB->slot_DeviceStatusChanged(QString(kDids[1]).toLower(), 4);
    EXPECT_EQ(cellB->Status(), JQP2P_STATUS_CONNECTED);

    // A snapshot of camera A: its thumbnail file is read again by A's cell and row only.
    const QImage before = cellB->Thumbnail();
    QImage red(64, 48, QImage::Format_RGB32);
    red.fill(QColor(230, 20, 20));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(red.save(&buffer, "JPEG"));
    ASSERT_TRUE(fakelink::DeliverAnswer(kDids[0], JQP2P_MSG_SNAP_PICTURE_RESP, jpeg.constData(),
                                        static_cast<unsigned>(jpeg.size())));
    auto isRed = [](const QImage& img) {
        if (img.isNull()) return false;
        const QColor c = img.pixelColor(img.width() / 2, img.height() / 2);
        return c.red() > 180 && c.green() < 80;
    };
    ASSERT_TRUE(jqtest::WaitFor([&] { return isRed(rowA->Thumbnail()); }));
    ASSERT_TRUE(jqtest::WaitFor([&] { return isRed(cellA->Thumbnail()); }));
    EXPECT_FALSE(isRed(rowB->Thumbnail()));
    EXPECT_EQ(cellB->Thumbnail(), before);
    EXPECT_FALSE(isRed(nameOf(rowB, "label_icon")->pixmap(Qt::ReturnByValue).toImage()));
    EXPECT_TRUE(isRed(nameOf(rowA, "label_icon")->pixmap(Qt::ReturnByValue).toImage()));
}

TEST_F(DevLibPage, RowsCountOnlyPlainPictureAndRecordFiles) {
    QTemporaryDir records;
    ASSERT_TRUE(records.isValid());
    const QString saved = registry->m_strRecordAndImageDirPath;
    registry->m_strRecordAndImageDirPath = records.path();
    const QString folder = records.path() + "/" + kDids[0];
    ASSERT_TRUE(QDir().mkpath(folder + "/sub.jpg"));
    for (const char* name : {"a.MP4", "b.avi", "c.JPG", "d.png", "e.Jpeg", "f.BMP", ".hidden.jpg", ".hidden.mp4",
                             "notes.txt", "clip.mp4.part", "sub.jpg/inner.jpg", "sub.jpg/inner.mp4"}) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name;
        f.write("x");
    }
    ASSERT_TRUE(QFile::link(folder + "/c.JPG", folder + "/link.jpg"));
    ASSERT_TRUE(QFile::link(folder + "/a.MP4", folder + "/link.mp4"));

    AddCameras(2);
    OpenPage();
    QTest::mouseClick(page->form()->pushButton_list, Qt::LeftButton);
    QFormDeviceSetTreeItem* row = RowOf(kDids[0]);
    EXPECT_EQ(row->ImageCount(), 4);
    EXPECT_EQ(row->RecordCount(), 2);
    EXPECT_EQ(row->findChild<QPushButton*>("pushButton_localPhoto")->text(), QString("Local Image:4"));
    EXPECT_EQ(row->findChild<QPushButton*>("pushButton_localVideo")->text(), QString("Local Record:(2)"));
    // No folder at all.
    EXPECT_EQ(RowOf(kDids[1])->findChild<QPushButton*>("pushButton_localPhoto")->text(), QString("Local Image:0"));
    EXPECT_EQ(RowOf(kDids[1])->findChild<QPushButton*>("pushButton_localVideo")->text(), QString("Local Record:(0)"));
    registry->m_strRecordAndImageDirPath = saved;
}

// Each row names its camera, status and files itself: the list has no header above the rows.
TEST_F(DevLibPage, TheListShowsRowsWithoutAHeader) {
    AddCameras(2);
    OpenPage();
    QTest::mouseClick(page->form()->pushButton_list, Qt::LeftButton);
    ASSERT_EQ(page->form()->stackedWidget_left->currentWidget(), page->form()->page_cameraLists);
    EXPECT_TRUE(list()->isHeaderHidden());
    EXPECT_FALSE(list()->header()->isVisibleTo(page.get()));
    ASSERT_EQ(list()->topLevelItemCount(), 2);
    // The first row starts at the top of the list.
    EXPECT_EQ(list()->visualItemRect(list()->topLevelItem(0)).top(), 0);
}

// A row is built before the list adopts it; the list's style sheet then draws its texts smaller.
// Measured in the fonts they are drawn with, the row fits the list: every text whole, none over
// the next.
TEST_F(DevLibPage, ListRowsFitTheListWithEveryTextWholeAndApart) {
    AddCameras(2);
    OpenPage();
    QTest::mouseClick(page->form()->pushButton_list, Qt::LeftButton);
    QCoreApplication::processEvents();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(kDids[i]);
        QFormDeviceSetTreeItem* row = RowOf(kDids[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_LE(row->minimumSizeHint().width(), row->width());
        auto* did = row->findChild<QLabel*>("label_DID");
        EXPECT_GE(did->contentsRect().width(), did->fontMetrics().horizontalAdvance(did->text()));
        const QList<QWidget*> texts = {row->findChild<QLabel*>("label_cameraName"),
                                       row->findChild<QLabel*>("label_camera_status"), did,
                                       row->findChild<QPushButton*>("pushButton_localPhoto"),
                                       row->findChild<QPushButton*>("pushButton_localVideo")};
        for (int k = 0; k < texts.size(); ++k) {
            if (auto* button = qobject_cast<QPushButton*>(texts[k])) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
            }
            if (k > 0) {
                EXPECT_LE(texts[k - 1]->geometry().right(), texts[k]->geometry().left() - 1)
                    << texts[k - 1]->objectName().toStdString() << " reaches into "
                    << texts[k]->objectName().toStdString();
            }
        }
        // Not wider than the drawn text needs: a button keeps its form's width or its text's.
        for (const char* name : {"pushButton_localPhoto", "pushButton_localVideo"}) {
            auto* button = row->findChild<QPushButton*>(name);
            EXPECT_EQ(button->minimumWidth(), qMax(100, button->sizeHint().width())) << name;
        }
    }
}

TEST_F(DevLibPage, RenamesAndLanguageChangesShowTheCameraTexts) {
    AddCameras(1);
    OpenPage();
    QTest::mouseClick(page->form()->pushButton_list, Qt::LeftButton);
    ASSERT_TRUE(registry->UpdateCameraInfo2("admin", "pw", "Porch", kDids[0]));
    page->UpdateTheTableWidget();
    EXPECT_EQ(CellOf(kDids[0])->findChild<QLabel*>("label_name")->text(), QString("Porch"));
    EXPECT_EQ(RowOf(kDids[0])->findChild<QLabel*>("label_cameraName")->text(), QString("Porch"));

    QEvent change(QEvent::LanguageChange);
    for (QWidget* w : std::initializer_list<QWidget*>{page.get(), CellOf(kDids[0]), RowOf(kDids[0])})
        QCoreApplication::sendEvent(w, &change);
    EXPECT_EQ(page->form()->label_rightMyDevice->text(), QString("My Devices"));
    EXPECT_EQ(page->form()->label_btnSet->text(), QString("Set"));
    EXPECT_EQ(CellOf(kDids[0])->findChild<QLabel*>("label_name")->text(), QString("Porch"));
    EXPECT_EQ(CellOf(kDids[0])->findChild<QLabel*>("label_camera_status")->text(), QString("Connected"));
    QFormDeviceSetTreeItem* row = RowOf(kDids[0]);
    EXPECT_EQ(row->findChild<QLabel*>("label_cameraName")->text(), QString("Porch"));
    EXPECT_EQ(row->findChild<QLabel*>("label_DID")->text(), QString(kDids[0]));
    EXPECT_EQ(row->findChild<QPushButton*>("pushButton_localPhoto")->text(), QString("Local Image:0"));
}

TEST_F(DevLibPage, ACellShowsItsNameWithinItsWidthAndTheWholeNameAsTooltip) {
    AddCameras(1);
    const struct {
        const char* name;
        bool fits;
    } cases[] = {{"Porch", true},
                 {"JQFHR-000001-FRONT", false},
                 {"Garden <b>west</b> by the old shed", false},
                 {"\xe5\x89\x8d\xe9\x97\xa8\xe6\x91\x84\xe5\x83\x8f\xe6\x9c\xba\xe4\xb8\x80\xe5\x8f\xb7"
                  "\xe5\x89\x8d\xe9\x97\xa8\xe6\x91\x84\xe5\x83\x8f\xe6\x9c\xba\xe4\xba\x8c\xe5\x8f\xb7",
                  false}};
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        CKCameraInfoObj info = registry->GetAllCamera().value(0);
        info.m_strDeviceName = name;
        QFormDeviceSetTableWidgetCellItem cell(info, 0, 0, 0, nullptr);
        TakeThePagesLook(&cell);
        cell.setFixedSize(devlib::kCellWidth, devlib::kCellHeight);
        cell.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell, jqtest::Scaled(5000)));
        auto* label = cell.findChild<QLabel*>("label_name");
        ASSERT_NE(label, nullptr);
        // Connected and disconnected names differ in colour only; a language change puts the name back.
        QEvent change(QEvent::LanguageChange);
        for (int step = 0; step < 3; ++step) {
            if (step == 1) cell.slot_DeviceStatusChanged(info.m_strDID, JQP2P_STATUS_DISCONNECTED);
            if (step == 2) QCoreApplication::sendEvent(&cell, &change);
            QCoreApplication::processEvents();
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            const QString shown = label->text();
            if (c.fits) {
                EXPECT_EQ(shown, name) << "step " << step;
            } else {
                EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << "step " << step << ": " << shown.toStdString();
                EXPECT_TRUE(name.startsWith(shown.chopped(1))) << "step " << step << ": " << shown.toStdString();
            }
            // The shown text fits between the label's margins, and the label lies inside the cell.
            const int room = label->contentsRect().width() - 2 * label->margin();
            EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), room) << "step " << step;
            EXPECT_GE(label->geometry().left(), 0) << "step " << step;
            EXPECT_LE(label->geometry().right(), cell.width() - 1) << "step " << step;
            // The tooltip shows the whole name as plain text.
            QTextDocument tip;
            tip.setHtml(label->toolTip());
            EXPECT_EQ(tip.toPlainText(), name) << "step " << step;
        }
    }
}

// A cell's status in every language: whole, or its start ending in an ellipsis with the whole status
// as tooltip (read as any tooltip is), never wider than its label.
TEST_F(DevLibPage, ACellShowsEachStatusWithinItsWidthInEveryLanguage) {
    AddCameras(1);
    QFormDeviceSetTableWidgetCellItem cell(registry->GetAllCamera().value(0), 0, 0, 0, nullptr);
    TakeThePagesLook(&cell);
    cell.setFixedSize(devlib::kCellWidth, devlib::kCellHeight);
    cell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell, jqtest::Scaled(5000)));
    auto* label = cell.findChild<QLabel*>("label_camera_status");
    ASSERT_NE(label, nullptr);
    int elided = 0;
    for (int language = 0; language < 10; ++language) {
        // The translation alone, gone again with the language's turn.
        const uitest::Translation translation(language);
        ASSERT_TRUE(translation.loaded()) << language;
        for (int status = JQP2P_STATUS_UNKNOWN; status <= JQP2P_STATUS_CONNECTED; ++status) {
            cell.slot_DeviceStatusChanged(kDids[0], status);
            QCoreApplication::processEvents();
            const QString whole = QBRQCamera::GetDeviceStatusStringByValue(status);
            SCOPED_TRACE("language " + std::to_string(language) + " status " + whole.toStdString());
            if (uitest::ExpectWholeOrEllipsis(label, whole, &cell)) ++elided;
        }
    }
    // The long languages do not fit every status in a cell.
    EXPECT_GT(elided, 0);
}

// The whole name as tooltip over a cut name reads as any tooltip does: the name's green or red is
// the label's alone, in the grid and in the list, connected or not.
TEST_F(DevLibPage, ANamesTooltipKeepsTheTooltipsOwnColours) {
    AddCameras(2);
    OpenPage();
    QTest::mouseClick(page->form()->pushButton_list, Qt::LeftButton);
    ASSERT_NE(CellOf(kDids[1]), nullptr);
    ASSERT_NE(RowOf(kDids[1]), nullptr);
    CellOf(kDids[1])->slot_DeviceStatusChanged(kDids[1], JQP2P_STATUS_DISCONNECTED);
    RowOf(kDids[1])->slot_DeviceStatusChanged(kDids[1], JQP2P_STATUS_DISCONNECTED);
    QCoreApplication::processEvents();
    const QString tip = QStringLiteral("Garden west by the old shed");
    QLabel plain;
    const QImage want = uitest::TipShot(&plain, tip);
    ASSERT_FALSE(want.isNull());
    for (const char* did : {kDids[0], kDids[1]}) {
        for (QLabel* label :
             {CellOf(did)->findChild<QLabel*>("label_name"), RowOf(did)->findChild<QLabel*>("label_cameraName")}) {
            ASSERT_NE(label, nullptr);
            SCOPED_TRACE(std::string(did) + " " + label->objectName().toStdString());
            ExpectNameLook(label, std::string(did) == kDids[0]);
            EXPECT_TRUE(uitest::TipShot(label, tip) == want);
        }
    }
}

TEST_F(DevLibPage, AddRebuildsBothViewsAndSignalsInOrder) {
    AddCameras(1);
    OpenPage();
    QStringList order;
    QObject::connect(page.get(), &QFormDeviceManager::signal_succeedAddOneCamera, [&] { order << "added"; });
    QObject::connect(page.get(), &QFormDeviceManager::signal_dbCamerasChanged, [&] { order << "changed"; });
    QTest::mouseClick(page->form()->pushButton_Add, Qt::LeftButton);
    EXPECT_TRUE(jqtest::WaitFor([&] { return page->AddDialog()->isVisible(); }));
    page->AddDialog()->hide();
    AddCameras(2);  // the first is already there: updated, the second added
    emit page->AddDialog()->signal_SucceedAddOneDevice();
    EXPECT_EQ(order, (QStringList{"added", "changed"}));
    EXPECT_EQ(GridDIDs(), Expected(2));
    ASSERT_EQ(page->Rows().size(), 2);
    EXPECT_EQ(page->Rows()[1]->m_cameraInfo.m_strDID, QString(kDids[1]));
}

// Qt keeps entries per widget (its accessibility interfaces, the style sheet's rules) and drops
// them when the widget announces its destruction. A build deletes the cells and rows no camera
// needs any more: each must still announce it, or each delete and re-add of a camera leaves their
// entries behind.
TEST_F(DevLibPage, ABuildLeavesNoEntryOfTheOldCellsAndRowsInQtsTables) {
    AddCameras(3);
    OpenPage();
    QTest::mouseClick(page->form()->pushButton_list, Qt::LeftButton);
    QList<QWidget*> old;
    for (QWidget* cell : page->Cells()) old << cell;
    for (QWidget* row : page->Rows()) old << row;
    ASSERT_EQ(old.size(), 6);
    uitest::TeardownWatch watch(old);

    // Every camera deleted and added again: every cell and row is made again.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(registry->DeleteCameraInfoByDID(kDids[i]));
    emit page->AddDialog()->signal_SucceedAddOneDevice();
    EXPECT_TRUE(page->Cells().isEmpty());
    EXPECT_TRUE(page->Rows().isEmpty());
    AddCameras(3);
    emit page->AddDialog()->signal_SucceedAddOneDevice();
    ASSERT_EQ(page->Cells().size(), 3);
    ASSERT_EQ(page->Rows().size(), 3);
    const uitest::Teardown t = watch.WaitGone();
    ASSERT_TRUE(t.gone);
    EXPECT_EQ(t.silent.join(", ").toStdString(), "");
    EXPECT_EQ(t.stillKnown, 0);
}

// The grid's view keeps a set of its own of the widgets put in its cells, which only a reset of
// its model empties: removing the rows leaves an entry of each removed cell in it, reachable and
// never used again (no leak check sees it). A grid that takes another number of columns (the page
// narrower or wider) makes every cell again, so each such build resets the model.
//
// Two halves, and which build each guards:
// - The reset check guards every build, and it is the only guard of this leak in the builds without
//   a sanitizer (Release, Debug): the C library's heap hands a deleted cell's block to the next
//   cell, whose entry is then the old one, so the set stops growing there and the heap reading
//   below stays flat with or without the leak.
// - The heap reading guards the sanitizer build (ASan; the sanitizers' heap), where freed blocks wait
//   before reuse: each cell lands where no earlier cell was, and a leaking page grows the heap by an
//   entry a cell in every window of builds. In the other builds it still sees growth of another kind
//   (something kept for every build), but not this leak.
// What is filled once (fonts, styles, the event queue, the allocator's own tables) grows the heap in
// one stretch of builds, at a time that differs from build type to build type, while a leak grows
// it in every stretch: the builds go on in equal windows until one leaves the heap where it found it.
TEST_F(DevLibPage, GridBuildsDoNotGrowTheHeap) {
    AddCameras(9);
    OpenPage(800);
    ASSERT_EQ(page->Cells().size(), 9);
    QSignalSpy resets(grid()->model(), &QAbstractItemModel::modelReset);
    // Two widths of the page whose grids have other numbers of columns.
    const int widths[] = {800, 620};
    int turn = 0;
    // One build a turn of the event loop, as the page's resizes bring them.
    auto build = [&](int times) {
        for (int i = 0; i < times; ++i) {
            const int columns = grid()->columnCount();
            resets.clear();
            page->resize(widths[++turn % 2], page->height());
            QCoreApplication::processEvents();
            ASSERT_NE(grid()->columnCount(), columns) << "the grid kept its shape: no cell was made again";
            ASSERT_GE(resets.count(), 1) << "a grid made again without a reset of its model (in a build without a "
                                            "sanitizer, the only check that sees its cells' entries kept)";
            ASSERT_EQ(page->Cells().size(), 9);
        }
    };
    constexpr int kWindow = 30;
    constexpr int kWindows = 15;
    // A window of a leaking page leaves a node of 24 bytes and a share of the bucket array for each
    // of its kWindow * 9 cells; one that has settled, under a third of that.
    constexpr long kSettled = kWindow * 9 * 8;
    build(20);
    std::vector<long> grew;
    while (!HasFatalFailure() && static_cast<int>(grew.size()) < kWindows && (grew.empty() || grew.back() > kSettled)) {
        const size_t before = SettledHeapInUse();
        build(kWindow);
        grew.push_back(static_cast<long>(SettledHeapInUse()) - static_cast<long>(before));
    }
    ASSERT_FALSE(HasFatalFailure());
    std::string each;
    for (long g : grew) each += " " + std::to_string(g);
    const char* const heap = JQ_SANITIZED_HEAP ? "the sanitizers' heap" : "the C library's heap";
    EXPECT_LE(grew.back(), kSettled) << "bytes in use each window of " << kWindow << " builds left in " << heap << ":"
                                     << each;
}

// The cells and rows take their looks from the page's style sheet (no sheet of their own, which
// would make a style for each label of every cell built) and share the pictures they draw: a
// camera's icon and the default picture are decoded once, not once a cell or row and build.
TEST_F(DevLibPage, CellsAndRowsTakeThePagesLookAndShareTheirPictures) {
    AddCameras(3);
    QImage blue(320, 180, QImage::Format_RGB32);
    blue.fill(QColor(20, 40, 220));
    ASSERT_TRUE(blue.save(uitest::resTree()->res() + "/AppDeviceIcon/" + kDids[1] + ".jpg", "JPEG"));
    OpenPage();
    QTest::mouseClick(page->form()->pushButton_list, Qt::LeftButton);
    QTest::mouseClick(page->form()->pushButton_icon, Qt::LeftButton);
    QCoreApplication::processEvents();
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (qobject_cast<QFormDeviceSetTableWidgetCellItem*>(w->parentWidget()) == nullptr &&
            qobject_cast<QFormDeviceSetTreeItem*>(w->parentWidget()) == nullptr)
            continue;
        EXPECT_TRUE(w->styleSheet().isEmpty()) << w->objectName().toStdString();
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kDids[i]);
        ExpectNameLook(CellOf(kDids[i])->findChild<QLabel*>("label_name"), true);
        ExpectNameLook(RowOf(kDids[i])->findChild<QLabel*>("label_cameraName"), true);
        for (QWidget* w : std::initializer_list<QWidget*>{CellOf(kDids[i]), RowOf(kDids[i])}) {
            auto* status = w->findChild<QLabel*>("label_camera_status");
            EXPECT_EQ(ShownColour(status), QColor(0, 255, 0));
            EXPECT_EQ(status->font().pixelSize(), 8);
        }
    }
    // Drawn: the cells without an icon draw the one default picture; the cell and the row of the
    // camera with an icon draw the one icon.
    auto pictures = [&] {
        QList<qint64> keys;
        for (const char* did : {kDids[0], kDids[1], kDids[2]}) keys << CellOf(did)->Thumbnail().cacheKey();
        keys << RowOf(kDids[1])->Thumbnail().cacheKey();
        return keys;
    };
    const QList<qint64> first = pictures();
    EXPECT_FALSE(CellOf(kDids[0])->Thumbnail().isNull());
    EXPECT_EQ(first[0], first[2]);
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(first[1], first[3]);
    // A new build draws the same copies: nothing decoded again.
    page->UpdateTheTableWidget();
    QCoreApplication::processEvents();
    EXPECT_EQ(pictures(), first);
}

// The list keeps the rows of unchanged cameras through an add, a rename and a delete, shown as a
// new row would be (box unchecked, file counts read again); a changed or new camera gets a new row,
// a deleted one's row goes at once.
TEST_F(DevLibPage, TheListRebuildsOnlyTheRowsOfChangedCameras) {
    QTemporaryDir records;
    ASSERT_TRUE(records.isValid());
    const QString saved = registry->m_strRecordAndImageDirPath;
    registry->m_strRecordAndImageDirPath = records.path();
    AddCameras(3);
    OpenPage();
    QTest::mouseClick(page->form()->pushButton_list, Qt::LeftButton);
    QPointer<QFormDeviceSetTreeItem> a = RowOf(kDids[0]), b = RowOf(kDids[1]), c = RowOf(kDids[2]);
    ASSERT_TRUE(a && b && c);
    b->findChild<QCheckBox*>("checkBox_select")->setChecked(true);
    ASSERT_TRUE(QDir().mkpath(records.path() + "/" + kDids[0]));
    QFile clip(records.path() + "/" + kDids[0] + "/one.mp4");
    ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    clip.close();
    EXPECT_EQ(a->RecordCount(), 0);

    // C renamed and D added: rows of A and B stay, C's and D's are new.
    ASSERT_TRUE(registry->UpdateCameraInfo2("admin", "pw", "Porch", kDids[2]));
    CKCameraInfoObj d = Record(kDids[3], "Camera 4");
    d.m_strUserName = "admin";
    d.m_strPassword = "pw";
    ASSERT_TRUE(registry->InsertOneCameraInfo(d));
    emit page->AddDialog()->signal_SucceedAddOneDevice();
    ASSERT_EQ(RowOf(kDids[0]), a.data());
    ASSERT_EQ(RowOf(kDids[1]), b.data());
    EXPECT_TRUE(c.isNull()) << "a renamed camera's row goes at once";
    ASSERT_NE(RowOf(kDids[2]), nullptr);
    EXPECT_EQ(RowOf(kDids[2])->findChild<QLabel*>("label_cameraName")->text(), QString("Porch"));
    ASSERT_EQ(page->Rows().size(), 4);
    QStringList order;
    for (int i = 0; i < list()->topLevelItemCount(); ++i)
        order << qobject_cast<QFormDeviceSetTreeItem*>(list()->itemWidget(list()->topLevelItem(i), 0))->GetDID();
    EXPECT_EQ(order, Expected(4));
    EXPECT_FALSE(b->IsChecked()) << "every build starts unchecked";
    EXPECT_EQ(a->RecordCount(), 1) << "the counts are read again";
    EXPECT_EQ(a->findChild<QPushButton*>("pushButton_localVideo")->text(), QString("Local Record:(1)"));

    // B deleted by its own box: only its row goes.
    b->findChild<QCheckBox*>("checkBox_select")->setChecked(true);
    closer.setButton("Yes");
    QTest::mouseClick(page->form()->pushButton_Delete, Qt::LeftButton);
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(RowOf(kDids[0]), a.data());
    EXPECT_EQ(page->Rows().size(), 3);
    EXPECT_EQ(list()->findChildren<QFormDeviceSetTreeItem*>().size(), 3);
    registry->m_strRecordAndImageDirPath = saved;
}

// The grid keeps its cells in their places: after a delete each shows, and follows, the camera now
// in its place, as a new cell would (box unchecked); those left over go at once. A rename shows the
// new name in the same cell; a new width that changes the columns makes every cell again.
TEST_F(DevLibPage, TheGridKeepsItsCellsEachShowingTheCameraInItsPlace) {
    AddCameras(9);
    OpenPage();
    ASSERT_EQ(grid()->columnCount(), 4);
    // Watched, not compared by address: a new cell may take a deleted one's.
    auto watch = [&] {
        QList<QPointer<QFormDeviceSetTableWidgetCellItem>> cells;
        for (QFormDeviceSetTableWidgetCellItem* cell : page->Cells()) cells << cell;
        return cells;
    };
    const QList<QPointer<QFormDeviceSetTableWidgetCellItem>> before = watch();
    ASSERT_EQ(before.size(), 9);

    // The sixth and the ninth deleted: the seventh and eighth camera move up.
    ClickCenter(before[5]);
    ClickCenter(before[8]);
    closer.setButton("Yes");
    QTest::mouseClick(page->form()->pushButton_Delete, Qt::LeftButton);
    const QList<QPointer<QFormDeviceSetTableWidgetCellItem>> after = watch();
    ASSERT_EQ(after.size(), 7);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(before[i].isNull(), i >= 7) << i;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(after[i], before[i]) << i;
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(GridDIDs(), (QStringList{kDids[0], kDids[1], kDids[2], kDids[3], kDids[4], kDids[6], kDids[7]}));
    EXPECT_EQ(grid()->findChildren<QFormDeviceSetTableWidgetCellItem*>().size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(after[i]->IsChecked()) << i;
        EXPECT_EQ(after[i]->ListIndex(), i);
        EXPECT_EQ(after[i]->Status(), JQP2P_STATUS_CONNECTED) << i;
    }
    EXPECT_EQ(after[5]->findChild<QLabel*>("label_name")->text(), QString("Camera 7"));
    ExpectNameLook(after[5]->findChild<QLabel*>("label_name"), true);
    // Each follows the camera now in its place, and no other.
    ASSERT_TRUE(fakelink::DeliverStatus(kDids[6], JQP2P_STATUS_WRONG_PASSWORD));
    ASSERT_TRUE(jqtest::WaitFor([&] { return after[5]->Status() == JQP2P_STATUS_WRONG_PASSWORD; }));
    EXPECT_EQ(after[6]->Status(), JQP2P_STATUS_CONNECTED) << "the cell that showed that camera before";
    ExpectNameLook(after[5]->findChild<QLabel*>("label_name"), false);

    // Shown again: the same cells, every box unchecked.
    ClickCenter(after[0]);
    ASSERT_TRUE(after[0]->IsChecked());
    page->UpdateTheTableWidget();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(page->Cells()[i], after[i].data()) << i;
    EXPECT_FALSE(after[0]->IsChecked());

    // A rename: the new name in the same cell.
    ASSERT_TRUE(registry->UpdateCameraInfo2("admin", "pw", "Porch", kDids[2]));
    page->UpdateTheTableWidget();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(page->Cells()[i], after[i].data()) << i;
    EXPECT_EQ(after[2]->findChild<QLabel*>("label_name")->text(), QString("Porch"));
    EXPECT_EQ(after[2]->m_cameraInfo.m_strDeviceName, QString("Porch"));

    // Other columns: every cell made again.
    page->resize(460, 490);
    QCoreApplication::processEvents();
    ASSERT_NE(grid()->columnCount(), 4);
    for (const auto& cell : after) EXPECT_TRUE(cell.isNull());
    EXPECT_EQ(grid()->findChildren<QFormDeviceSetTableWidgetCellItem*>().size(), 7);
}

TEST_F(DevLibPage, AFailedDeleteKeepsTheSignalAndTellsTheUser) {
    AddCameras(2);
    OpenPage();
    QSignalSpy one(page.get(), &QFormDeviceManager::signal_deleteoneCameraFromDBChanged);
    ClickCenter(CellOf(kDids[1]));
    uitest::FakeCameraDirectory cameras;
    cameras.RefuseChanges(true);
    closer.setButton("Yes");
    QTest::mouseClick(page->form()->pushButton_Delete, Qt::LeftButton);
    ASSERT_TRUE(closer.waitForBoxes(2));
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.at(0).at(0).toString(), QString(kDids[1]));
    EXPECT_EQ(closer.seen()[1].title, QString("Tip"));
    EXPECT_TRUE(closer.seen()[1].text.contains(kDids[1]));
    EXPECT_EQ(GridDIDs(), Expected(2));
}

}  // namespace
