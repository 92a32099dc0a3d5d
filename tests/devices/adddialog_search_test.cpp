// The add-camera dialog's LAN search panel filled by the real search library: a fake camera in a
// second network namespace answers the probe, each answer twice, and a picked row is saved.
#include "adddevicedialog.h"

#include "camerahost.h"
#include "qkcameramanager.h"
#include "responder.h"
#include "uitest.h"
#include "wirebuilders.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace searchtest;

::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new CameraHostEnv);

const std::vector<uint8_t> kProbe{0x44, 0x48, 0x01, 0x01};

DhDevice Camera(const char* did, const char* ip, uint8_t lastMacByte, uint16_t port) {
    DhDevice d;
    d.did = did;
    d.ip = ip;
    d.mac[5] = lastMacByte;
    d.port = port;
    return d;
}

TEST(AddDialogSearch, RealSearchListsEachCameraOnceAndAPickedRowIsSaved) {
    // Every probe gets the first camera's answer twice, then the second camera's: the second
    // row can only appear after the duplicate went through the library.
    const DhDevice first = Camera("LANC-000101-FIRST", "10.77.0.2", 0x51, 81);
    const DhDevice second = Camera("LANC-000102-SECND", "10.77.0.2", 0x52, 82);
    Responder cam(8600, [&](const Received& r) {
        if (r.data != kProbe) return std::vector<Reply>{};
        return std::vector<Reply>{Reply(first.Build()), Reply(first.Build()), Reply(second.Build())};
    });
    ASSERT_TRUE(cam.ok());

    uitest::ModalAutoCloser closer{QStringLiteral("OK")};
    auto dlg = std::make_unique<AddDeviceDialog>(nullptr);
    dlg->show();
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("pushButton_left_lanSearch")), Qt::LeftButton);
    auto* table = dlg->findChild<QTableView*>(QStringLiteral("tableView_devicelist"));
    ASSERT_TRUE(table);
    QAbstractItemModel* m = table->model();
    const auto rowWithDid = [m](const QString& did) {
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == did) return r;
        return -1;
    };
    ASSERT_TRUE(jqtest::WaitFor([&] { return rowWithDid(QStringLiteral("LANC-000102-SECND")) >= 0; }, 10000))
        << "probes answered: " << cam.Sent();
    EXPECT_EQ(m->rowCount(), 2);
    const int row = rowWithDid(QStringLiteral("LANC-000101-FIRST"));
    ASSERT_EQ(row, 0);
    EXPECT_EQ(m->index(row, 1).data().toString(), QStringLiteral("10.77.0.2"));
    EXPECT_EQ(m->index(row, 2).data().toString(), QStringLiteral("81"));
    EXPECT_EQ(m->index(row, 3).data().toString().toUpper(), QStringLiteral("0A:1B:2C:3D:4E:51"));
    EXPECT_EQ(m->index(row, 4).data().toString(), QStringLiteral("P2P"));

    // The user picks the camera, types the login and saves.
    const QRect cell = table->visualRect(m->index(row, 1));
    // What the window system sends for a double click (QTest's own sends the second press only).
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, cell.center());
    auto* id = dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_cameraID"));
    EXPECT_EQ(id->text(), QStringLiteral("LANC-000101-FIRST"));
    EXPECT_EQ(dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_cameraName"))->text(), id->text());
    QTest::keyClicks(dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_userName")), QStringLiteral("admin"));
    QTest::keyClicks(dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_Password")), QStringLiteral("pw"));
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("pushButton_left_savequit")), Qt::LeftButton);
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(closer.seen().value(0).text, QStringLiteral("Save Succeed!"));
    EXPECT_FALSE(dlg->isVisible());
    QKCameraManager* registry = QKCameraManager::GetInstance();
    EXPECT_EQ(registry->GetCameraInfoCountByID(QStringLiteral("LANC-000101-FIRST")), 1);

    // "Search" empties the table and the camera is listed again, once.
    dlg->show();
    const int answersBefore = cam.Sent();
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("pushButton_searchAgain")), Qt::LeftButton);
    EXPECT_EQ(m->rowCount(), 0);
    ASSERT_TRUE(jqtest::WaitFor([&] { return rowWithDid(QStringLiteral("LANC-000102-SECND")) >= 0; }, 10000));
    EXPECT_GT(cam.Sent(), answersBefore);
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(rowWithDid(QStringLiteral("LANC-000101-FIRST")), 0);

    // Its camera session must end before the process does.
    dlg.reset();
    registry->DeleteCameraInfoByDID(QStringLiteral("LANC-000101-FIRST"));
}

}  // namespace
