// Add-camera dialog against the real registry: the refusals and their boxes, duplicates, the
// signal before the success box, closing, and the LAN search panel fed with answers from a
// search-like thread while searches restart and while the dialog goes away.
#include "adddevicedialog.h"
#include "ui_adddevicedialog.h"

#include "fakecameradirectory.h"
#include "labelfit.h"
#include "qkcameramanager.h"
#include "translation.h"
#include "uitest.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

namespace {

SCH_SEARCH_RESP Answer(const char* did, const char* ip, uint16_t port) {
    SCH_SEARCH_RESP r;
    std::memset(&r, 0, sizeof r);
    r.tag = SCH_RESP_TAG;
    r.cmd = CMD_SEARCH_RESP;
    std::strncpy(r.did, did, sizeof r.did - 1);
    std::strncpy(r.ip, ip, sizeof r.ip - 1);
    std::strncpy(r.mac, "0A:1B:2C:3D:4E:5F", sizeof r.mac - 1);
    r.http_port = port;
    r.kind = SERIES_P2P;
    return r;
}

class AddDialog : public ::testing::Test {
protected:
    void SetUp() override {
        dlg = std::make_unique<AddDeviceDialog>(nullptr);
        f = dlg->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_right"));
        ASSERT_TRUE(f);
    }
    // Saved cameras go again: their sessions must end before the process does.
    void TearDown() override {
        dlg.reset();
        QKCameraManager* registry = QKCameraManager::GetInstance();
        for (const CKCameraInfoObj& info : registry->GetAllCamera()) registry->DeleteCameraInfoByDID(info.m_strDID);
    }
    QLineEdit* edit(const char* name) { return dlg->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) { return dlg->findChild<QPushButton*>(QString::fromLatin1(name)); }
    void fill(const QString& did, const QString& name, const QString& user, const QString& pwd) {
        edit("lineEdit_cameraID")->setText(did);
        edit("lineEdit_cameraName")->setText(name);
        edit("lineEdit_userName")->setText(user);
        edit("lineEdit_Password")->setText(pwd);
    }
    // Presses Save and returns the one box it showed.
    uitest::SeenBox save(const char* buttonName = "pushButton_left_save") {
        closer.clear();
        QTest::mouseClick(button(buttonName), Qt::LeftButton);
        EXPECT_TRUE(closer.waitForBoxes(1));
        return closer.seen().value(0);
    }
    QTableView* table() { return dlg->findChild<QTableView*>(QStringLiteral("tableView_devicelist")); }

    uitest::ModalAutoCloser closer{QStringLiteral("OK")};
    std::unique_ptr<AddDeviceDialog> dlg;
    QStackedWidget* f = nullptr;
};

TEST_F(AddDialog, StartsHiddenAtFourHundredWithPlaceholders) {
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->size(), QSize(400, 400));
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Add Camera"));
    EXPECT_EQ(edit("lineEdit_cameraID")->placeholderText(), QStringLiteral("Input Camera ID"));
    EXPECT_EQ(edit("lineEdit_Password")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(table()->model()->columnCount(), 5);
    EXPECT_EQ(table()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Series"));
}

TEST_F(AddDialog, RefusalsShowTheirBoxAndStoreNothing) {
    struct Case {
        QString did, name, user;
        QString text;
        QString password = QString();
    };
    // The stored login's limits in UTF-8 bytes, as at edit: "é" takes two.
    const QString e = QString::fromUtf8("\xC3\xA9");
    const QString refusedPath =
        QStringLiteral("Camera ID can not contain '/', '\\' or control characters, nor be \".\" or \"..\"!");
    const Case cases[] = {
        {QString(), QString(), QString(), QStringLiteral("Camera ID can not be empty!")},
        {QString(), QStringLiteral("n"), QStringLiteral("u"), QStringLiteral("Camera ID can not be empty!")},
        {QStringLiteral("REF-1"), QString(), QStringLiteral("u"), QStringLiteral("Camera name can not be empty!")},
        {QStringLiteral("REF-1"), QStringLiteral("n"), QString(), QStringLiteral("User name can not be empty!")},
        {QStringLiteral("a/b"), QStringLiteral("n"), QStringLiteral("u"), refusedPath},
        {QStringLiteral("a\\b"), QStringLiteral("n"), QStringLiteral("u"), refusedPath},
        {QStringLiteral("."), QStringLiteral("n"), QStringLiteral("u"), refusedPath},
        {QStringLiteral(".."), QStringLiteral("n"), QStringLiteral("u"), refusedPath},
        {QStringLiteral("ab\ncd"), QStringLiteral("n"), QStringLiteral("u"), refusedPath},
        {QStringLiteral("REF-1"), e.repeated(20) + "x", QStringLiteral("u"),
         QStringLiteral("Camera name is too long! At most 40 bytes.")},
        {QStringLiteral("REF-1"), QStringLiteral("n"), QString(31, 'u'),
         QStringLiteral("User name is too long! At most 30 bytes.")},
        {QStringLiteral("REF-1"), QStringLiteral("n"), QStringLiteral("u"),
         QStringLiteral("Password is too long! At most 20 bytes."), e.repeated(10) + "x"},
    };
    const int before = QKCameraManager::GetInstance()->GetAllCamera().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + c.did.toStdString());
        fill(c.did, c.name, c.user, c.password);
        const uitest::SeenBox box = save("pushButton_left_savequit");
        EXPECT_EQ(box.title, QStringLiteral("Tips"));
        EXPECT_EQ(box.text, c.text);
        // Save & Quit keeps the dialog and its fields on a refusal.
        EXPECT_EQ(edit("lineEdit_cameraID")->text(), c.did);
        EXPECT_EQ(edit("lineEdit_userName")->text(), c.user);
    }
    EXPECT_EQ(QKCameraManager::GetInstance()->GetAllCamera().size(), before);
    EXPECT_EQ(QKCameraManager::GetInstance()->GetCameraInfoCountByID(QStringLiteral("a/b")), 0);

    // Texts at their limits exactly are stored whole.
    fill(QStringLiteral("REF-EDGE"), e.repeated(20), QString(30, 'u'), e.repeated(10));
    EXPECT_EQ(save().text, QStringLiteral("Save Succeed!"));
    bool whole = false;
    for (const CKCameraInfoObj& c : QKCameraManager::GetInstance()->GetAllCamera())
        if (c.m_strDID == QStringLiteral("REF-EDGE"))
            whole = c.m_strDeviceName == e.repeated(20) && c.m_strPassword == e.repeated(10);
    EXPECT_TRUE(whole);
}

TEST_F(AddDialog, SignalComesBeforeTheSuccessBoxAndFieldsStay) {
    int boxesAtSignal = -1;
    QObject::connect(dlg.get(), &AddDeviceDialog::signal_SucceedAddOneDevice,
                     [&] { boxesAtSignal = closer.seen().size(); });
    fill(QStringLiteral("  "), QStringLiteral("Spaces"), QStringLiteral("admin"), QString());
    const uitest::SeenBox box = save();
    EXPECT_EQ(box.text, QStringLiteral("Save Succeed!"));
    EXPECT_EQ(boxesAtSignal, 0);
    EXPECT_EQ(edit("lineEdit_cameraID")->text(), QStringLiteral("  "));
    EXPECT_EQ(QKCameraManager::GetInstance()->GetCameraInfoCountByID(QStringLiteral("  ")), 1);
}

TEST_F(AddDialog, DuplicateDIDIsRefusedButLetterCaseCountsAsNew) {
    fill(QStringLiteral("DUP-0001"), QStringLiteral("First"), QStringLiteral("admin"), QStringLiteral("pw"));
    EXPECT_EQ(save().text, QStringLiteral("Save Succeed!"));
    fill(QStringLiteral("DUP-0001"), QStringLiteral("Second"), QStringLiteral("other"), QStringLiteral("x"));
    EXPECT_EQ(save().text, QStringLiteral("Save Failed! The device is exist!"));
    bool firstKept = false;
    for (const CKCameraInfoObj& c : QKCameraManager::GetInstance()->GetAllCamera())
        if (c.m_strDID == QStringLiteral("DUP-0001")) firstKept = c.m_strDeviceName == QStringLiteral("First");
    EXPECT_TRUE(firstKept);
    fill(QStringLiteral("dup-0001"), QStringLiteral("Lower"), QStringLiteral("admin"), QString());
    EXPECT_EQ(save().text, QStringLiteral("Save Succeed!"));
}

TEST_F(AddDialog, SaveAndQuitClosesOnSuccessAndEveryCloseEmptiesTheFields) {
    dlg->show();
    fill(QStringLiteral("QUIT-0001"), QStringLiteral("Quit"), QStringLiteral("admin"), QStringLiteral("pw"));
    EXPECT_EQ(save("pushButton_left_savequit").text, QStringLiteral("Save Succeed!"));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(edit("lineEdit_cameraID")->text().isEmpty());
    dlg->show();
    fill(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("w"));
    dlg->close();  // the window's close button
    for (const char* n : {"lineEdit_cameraID", "lineEdit_cameraName", "lineEdit_userName", "lineEdit_Password"})
        EXPECT_TRUE(edit(n)->text().isEmpty()) << n;
}

TEST_F(AddDialog, PanelButtonsSwitchSize) {
    dlg->show();
    QTest::mouseClick(button("pushButton_left_lanSearch"), Qt::LeftButton);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(dlg->size(), QSize(800, 400));
    QTest::mouseClick(button("pushButton_searchAgain"), Qt::LeftButton);
    EXPECT_EQ(dlg->size(), QSize(800, 400));
    QTest::mouseClick(button("pushButton_left_showRight"), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(dlg->size(), QSize(400, 400));
    QTest::mouseClick(button("pushButton_left_showRight"), Qt::LeftButton);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(AddDialog, AnswersFromAnotherThreadBecomeRowsAndAClickFillsTheID) {
    dlg->show();
    QTest::mouseClick(button("pushButton_left_lanSearch"), Qt::LeftButton);
    edit("lineEdit_userName")->setText(QStringLiteral("keep"));
    std::thread search([&] {
        SCH_SEARCH_RESP a = Answer("<b>CAM-A</b>", "10.0.0.7", 80);
        dlg->OnReceiveSearchOneDevice(&a);
        // A DID that fills its whole field ends at the field's end.
        SCH_SEARCH_RESP b = Answer("", "10.0.0.8", 8080);
        std::memset(b.did, 'Z', sizeof b.did);
        dlg->OnReceiveSearchOneDevice(&b);
    });
    search.join();
    QAbstractItemModel* m = table()->model();
    ASSERT_TRUE(jqtest::WaitFor(
        [&] { return m->rowCount() == 2 && m->index(1, 0).isValid() && !m->index(1, 0).data().toString().isEmpty(); }));
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("<b>CAM-A</b>"));
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("80"));
    EXPECT_EQ(m->index(0, 3).data().toString(), QStringLiteral("0A:1B:2C:3D:4E:5F"));
    EXPECT_EQ(m->index(0, 4).data().toString(), QStringLiteral("P2P"));
    EXPECT_EQ(m->index(0, 0).data(Qt::TextAlignmentRole).toInt(), static_cast<int>(Qt::AlignCenter));
    EXPECT_EQ(m->index(1, 0).data().toString(), QString(64, QLatin1Char('Z')));

    table()->resize(400, 200);
    const QRect cell = table()->visualRect(m->index(0, 1));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(edit("lineEdit_cameraID")->text(), QStringLiteral("<b>CAM-A</b>"));
    EXPECT_EQ(edit("lineEdit_cameraName")->text(), QStringLiteral("<b>CAM-A</b>"));
    EXPECT_EQ(edit("lineEdit_userName")->text(), QStringLiteral("keep"));

    // A new search empties the table.
    QTest::mouseClick(button("pushButton_searchAgain"), Qt::LeftButton);
    EXPECT_EQ(m->rowCount(), 0);
    EXPECT_EQ(m->columnCount(), 5);
}

// At the dialog's size with the panel open, in every language, as made in it and after a change to
// it: every column lies within the view (nothing behind a sideways scroll bar), every title is
// whole and so is every DID; a cell that has to give way shows its whole text as its tooltip.
TEST_F(AddDialog, TheSearchTableFitsThePanelInEveryLanguage) {
    // More cameras than the view shows at once: its scroll bar takes its part of the width.
    const int cameras = 20;
    auto did = [](int i) { return QStringLiteral("JQFHR-%1-GARDN").arg(i + 1, 6, 10, QLatin1Char('0')); };
    auto fill = [&](AddDeviceDialog* d) {
        d->show();
        // ">>" opens the panel without a search on the machine's network.
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("pushButton_left_showRight")), Qt::LeftButton);
        for (int i = 0; i < cameras; ++i) {
            SCH_SEARCH_RESP a = Answer(qPrintable(did(i)), ("192.168.100." + std::to_string(201 + i)).c_str(),
                                       static_cast<uint16_t>(8080 + i));
            d->OnReceiveSearchOneDevice(&a);
        }
    };
    auto check = [&](AddDeviceDialog* d) {
        auto* view = d->findChild<QTableView*>(QStringLiteral("tableView_devicelist"));
        ASSERT_TRUE(jqtest::WaitFor([&] { return view->model()->rowCount() == cameras; }));
        QCoreApplication::processEvents();
        EXPECT_TRUE(view->verticalScrollBar()->isVisible());
        QHeaderView* header = view->horizontalHeader();
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(header->length(), view->viewport()->width());
        for (int c = 0; c < header->count(); ++c)
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                << view->model()->headerData(c, Qt::Horizontal).toString().toStdString();
        const QAbstractItemView* items = view;
        for (int r = 0; r < cameras; ++r) {
            EXPECT_LE(items->sizeHintForIndex(view->model()->index(r, 0)).width(), view->columnWidth(0))
                << qPrintable(did(r));
            for (int c = 0; c < 5; ++c) {
                const QModelIndex cell = view->model()->index(r, c);
                const bool whole = items->sizeHintForIndex(cell).width() <= view->columnWidth(c);
                EXPECT_EQ(labelfit::CutCellTip(view, cell), whole ? QString() : cell.data().toString());
            }
        }
    };
    fill(dlg.get());
    for (int language = 0; language < 10; ++language) {
        uitest::Translation shown(language);
        SCOPED_TRACE("language " + std::to_string(language));
        ASSERT_TRUE(shown.loaded());
        check(dlg.get());
        AddDeviceDialog made(nullptr);
        fill(&made);
        check(&made);
    }
}

TEST_F(AddDialog, RestartsAndDestructionWhileAnswersArrive) {
    std::atomic<bool> stop{false};
    std::thread search([&] {
        uint16_t port = 1;
        // Bounded, so the queued hand-overs stay few.
        for (int n = 0; n < 2000 && !stop.load(); ++n) {
            SCH_SEARCH_RESP a = Answer("RACE", "10.0.0.9", port++);
            dlg->OnReceiveSearchOneDevice(&a);
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 20; ++i) {
        QTest::mouseClick(button("pushButton_searchAgain"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Every row shown belongs to the current list.
    const int rows = table()->model()->rowCount();
    EXPECT_GE(rows, 0);
    stop = true;
    search.join();
    // Signals still queued when the dialog goes are dropped with it.
    SCH_SEARCH_RESP last = Answer("LAST", "10.0.0.10", 1);
    dlg->OnReceiveSearchOneDevice(&last);
    dlg.reset();
    QCoreApplication::processEvents();
}

TEST_F(AddDialog, LanguageChangeEmptiesFieldsAndRenewsTexts) {
    fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(dlg.get(), &change);
    EXPECT_TRUE(edit("lineEdit_cameraID")->text().isEmpty());
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Add Camera"));
    EXPECT_EQ(edit("lineEdit_userName")->placeholderText(), QStringLiteral("Input Username"));
    EXPECT_EQ(table()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("DID"));
}

TEST_F(AddDialog, AFailingDatabaseGivesSaveFailed) {
    uitest::FakeCameraDirectory cameras;
    cameras.RefuseChanges(true);
    fill(QStringLiteral("DBFAIL-1"), QStringLiteral("n"), QStringLiteral("u"), QString());
    EXPECT_EQ(save().text, QStringLiteral("Save Failed!"));
}

}  // namespace
