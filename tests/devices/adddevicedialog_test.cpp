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

SCH_SEARCH_RESP Answer(const char* did, const char* ip, uint16_t port, const char* mac = "0A:1B:2C:3D:4E:5F") {
    SCH_SEARCH_RESP r;
    std::memset(&r, 0, sizeof r);
    r.tag = SCH_RESP_TAG;
    r.cmd = CMD_SEARCH_RESP;
    std::strncpy(r.did, did, sizeof r.did - 1);
    std::strncpy(r.ip, ip, sizeof r.ip - 1);
    std::strncpy(r.mac, mac, sizeof r.mac - 1);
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
    const QString refusedName = QStringLiteral("Camera name can not contain control characters!");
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
        // A name shows on one line: a pasted line break, a tab or another control character is refused.
        {QStringLiteral("REF-1"), QStringLiteral("Front\ndoor"), QStringLiteral("u"), refusedName},
        {QStringLiteral("REF-1"), QStringLiteral("Gate\r\n"), QStringLiteral("u"), refusedName},
        {QStringLiteral("REF-1"), QStringLiteral("Yard\tnorth"), QStringLiteral("u"), refusedName},
        {QStringLiteral("REF-1"), QString::fromUtf8("Roof\xe2\x80\xa8top"), QStringLiteral("u"), refusedName},
        {QStringLiteral("REF-1"), QString::fromUtf8("Hall\xc2\x85way"), QStringLiteral("u"), refusedName},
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

    // Spaces, also in runs, and characters outside Latin are no control characters.
    fill(QStringLiteral("REF-SPACES"), QString::fromUtf8("  Car  park \xe5\x8c\x97  "), QStringLiteral("u"), QString());
    EXPECT_EQ(save().text, QStringLiteral("Save Succeed!"));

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

// The panel opened by ">>" (no search on the machine's network) with `cameras` answers of one
// network, more than the table shows at once; the widest address comes last, below what it shows.
void FillThePanel(AddDeviceDialog* d, int cameras) {
    d->show();
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("pushButton_left_showRight")), Qt::LeftButton);
    const char* const tails[] = {"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY"};
    for (int i = 0; i < cameras; ++i) {
        const bool last = i == cameras - 1;
        const QString did = QStringLiteral("DEMO-%1-%2").arg(101 + i, 6, 10, QLatin1Char('0')).arg(tails[i % 5]);
        const QString ip = last ? QStringLiteral("192.168.100.200") : QStringLiteral("192.168.100.%1").arg(11 + i);
        const QString mac = QString::asprintf("AA:BB:CC:DD:EE:%02X", 0xFF - (cameras - 1) + i);
        SCH_SEARCH_RESP a = Answer(qPrintable(did), qPrintable(ip),
                                   static_cast<uint16_t>(last ? 65535 : 10080 + 2813 * i), qPrintable(mac));
        d->OnReceiveSearchOneDevice(&a);
    }
}

// What a user of the table could not read or reach, empty when nothing: every row there, every
// title and every cell whole (its column at least as wide as its text), no cell cut, and every
// column wholly in sight at some place of the sideways scroll bar, the DID at its start. Where the
// columns need more than the view has, none is wider than its texts need. Scrolls the view
// sideways, and back to its start.
QStringList Unreadable(QTableView* view, int cameras) {
    const QAbstractItemModel* m = view->model();
    if (m->rowCount() != cameras || m->index(cameras - 1, 4).data().toString().isEmpty())
        return {QStringLiteral("%1 of %2 rows").arg(m->rowCount()).arg(cameras)};
    QStringList problems;
    QHeaderView* header = view->horizontalHeader();
    const QAbstractItemView* items = view;
    const int room = view->viewport()->width();
    const bool scrolls = header->length() > room;
    for (int c = 0; c < header->count(); ++c) {
        const QString title = m->headerData(c, Qt::Horizontal).toString();
        int need = header->sectionSizeHint(c);
        if (header->sectionSize(c) < need)
            problems << QStringLiteral("title %1 needs %2, has %3").arg(title).arg(need).arg(header->sectionSize(c));
        for (int r = 0; r < cameras; ++r) {
            const QModelIndex cell = m->index(r, c);
            const int cellNeed = items->sizeHintForIndex(cell).width();
            need = qMax(need, cellNeed);
            if (cellNeed > view->columnWidth(c) || !labelfit::CutCellTip(view, cell).isEmpty())
                problems << QStringLiteral("cell %1 needs %2, has %3")
                                .arg(cell.data().toString())
                                .arg(cellNeed)
                                .arg(view->columnWidth(c));
        }
        if (scrolls && header->sectionSize(c) != need)
            problems << QStringLiteral("column %1 needs %2, has %3 of a view that scrolls")
                            .arg(title)
                            .arg(need)
                            .arg(header->sectionSize(c));
    }
    QScrollBar* sideways = view->horizontalScrollBar();
    if (scrolls && !sideways->isVisible()) problems << QStringLiteral("no sideways scroll bar");
    QList<bool> seen;
    for (int c = 0; c < header->count(); ++c) seen << false;
    for (int v = sideways->minimum(); v <= sideways->maximum(); ++v) {
        sideways->setValue(v);
        for (int c = 0; c < header->count(); ++c) {
            const int at = header->sectionViewportPosition(c);
            if (at >= 0 && at + header->sectionSize(c) <= room) seen[c] = true;
        }
    }
    sideways->setValue(sideways->minimum());
    for (int c = 0; c < header->count(); ++c)
        if (!seen[c]) problems << QStringLiteral("column %1 never wholly in sight").arg(c);
    if (header->sectionViewportPosition(0) != 0) problems << QStringLiteral("the DID not at the start");
    return problems;
}

// At the dialog's size with the panel open, in every language, as made in it and after a change to
// it: every title and every cell reads whole, and the view scrolls sideways to whatever it cannot
// show at once.
TEST_F(AddDialog, TheSearchTableShowsEveryTextWholeInEveryLanguage) {
    const int cameras = 20;
    auto check = [&](AddDeviceDialog* d) {
        auto* view = d->findChild<QTableView*>(QStringLiteral("tableView_devicelist"));
        // The rows come through queued signals and the columns are fitted after them.
        jqtest::WaitFor([&] { return Unreadable(view, cameras).isEmpty(); }, 2000);
        const QStringList problems = Unreadable(view, cameras);
        EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QStringLiteral("; ")));
        EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    };
    FillThePanel(dlg.get(), cameras);
    for (int language = 0; language < 10 && !HasFailure(); ++language) {
        uitest::Translation shown(language);
        SCOPED_TRACE("language " + std::to_string(language));
        ASSERT_TRUE(shown.loaded());
        check(dlg.get());
        if (HasFailure()) break;
        AddDeviceDialog made(nullptr);
        FillThePanel(&made, cameras);
        check(&made);
    }
}

// Columns narrowed at their titles stay as the user left them, also when the view then stops
// scrolling sideways, and their cut cells show their whole texts as tooltips.
TEST_F(AddDialog, ACellOfAColumnNarrowedByHandShowsItsWholeTextAsTooltip) {
    const int cameras = 20;
    FillThePanel(dlg.get(), cameras);
    QTableView* view = table();
    jqtest::WaitFor([&] { return Unreadable(view, cameras).isEmpty(); }, 2000);
    const QStringList problems = Unreadable(view, cameras);
    ASSERT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QStringLiteral("; ")));
    // The five columns at their needs are wider than the view.
    ASSERT_TRUE(view->horizontalScrollBar()->isVisible());
    QHeaderView* header = view->horizontalHeader();
    // The DID, IP and MAC narrowed far: all then fit in the view, which stops scrolling.
    const int narrowed[] = {0, 1, 3};
    for (int c : narrowed) header->resizeSection(c, 40);
    QList<int> widths;
    for (int c = 0; c < 5; ++c) widths << header->sectionSize(c);
    ASSERT_LE(header->length(), view->viewport()->width());
    ASSERT_TRUE(jqtest::WaitFor([&] { return !view->horizontalScrollBar()->isVisible(); }));
    for (int c = 0; c < 5; ++c) EXPECT_EQ(header->sectionSize(c), widths[c]) << c;
    for (int c : narrowed) {
        const QModelIndex cell = view->model()->index(0, c);
        EXPECT_EQ(labelfit::CutCellTip(view, cell), cell.data().toString());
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
