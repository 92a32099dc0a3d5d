// The video library page offscreen, with real camera sessions registered in the registry and
// connected over the fake device link.
#include "qformvideomanager.h"

#include "adddevicedialog.h"
#include "elidecheck.h"
#include "fakecameras.h"
#include "fakelink.h"
#include "multivideowidget.h"
#include "qbrqcamera.h"
#include "qformdevicemanager.h"
#include "qformdevicesettablewidgetcellitem.h"
#include "qformdevicesettreeitem.h"
#include "qformvideoplayrighttreeitem.h"
#include "qkcameramanager.h"
#include "teardownwatch.h"
#include "tooltipshot.h"
#include "translation.h"
#include "ui_qformdevicemanager.h"
#include "uitest.h"
#include "videowidget.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const char kPlaying[] = "The Camera is playing, please try another!";
const char kNoPaneLeft[] = "There no play window leave, you should turn off one video before you start anohter!";

class VideoPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::resetFakeCameras(4);
        registry = QKCameraManager::GetInstance();
    }
    void TearDown() override {
        library.reset();
        page.reset();
        for (const QString& did : added) registry->DeleteCameraInfoByDID(did);
        fakelink::Reset();
        VideoWidget::SetRelayTimeLimitMs(180000);
    }

    // Runs check on each row of the live list with its label labelName, in each of the ten
    // languages (the translation alone, gone again with the language's turn); the label shows plain
    // text.
    static void ForEachRowInEveryLanguage(
        QTreeWidget* list, const char* labelName,
        const std::function<void(QFormVideoPlayRightTreeItem*, int, QLabel*)>& check) {
        for (int language = 0; language < 10; ++language) {
            const uitest::Translation translation(language);
            ASSERT_TRUE(translation.loaded()) << language;
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                SCOPED_TRACE("language " + std::to_string(language) + " row " + std::to_string(i));
                auto* row = qobject_cast<QFormVideoPlayRightTreeItem*>(list->itemWidget(list->topLevelItem(i), 0));
                ASSERT_NE(row, nullptr);
                auto* label = row->findChild<QLabel*>(labelName);
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
                check(row, i, label);
            }
        }
    }

    // Registers the camera and waits until it is connected and its link calls have settled.
    void AddNamed(const QString& did, const QString& name) {
        CKCameraInfoObj info;
        info.m_strDID = did;
        info.m_strDeviceName = name;
        info.m_strUserName = "admin";
        info.m_strPassword = "pw";
        ASSERT_TRUE(registry->InsertOneCameraInfo(info));
        if (!added.contains(did)) added << did;
        QBRQCamera* camera = registry->GetCameraControllerObjByID(did);
        ASSERT_NE(camera, nullptr);
        ASSERT_TRUE(jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED; }));
        ASSERT_TRUE(fakelink::WaitIdle(did.toStdString(), 30000, [] { QCoreApplication::processEvents(); }));
    }

    // The device library beside the page, its signals relayed to the page as the main window does.
    QFormDeviceManager* OpenLibrary() {
        library = std::make_unique<QFormDeviceManager>(nullptr);
        QObject::connect(library.get(), &QFormDeviceManager::signal_deleteoneCameraFromDBChanged, page.get(),
                         &QFormVideoManager::slot_deleteoneCameraFromDBChanged);
        QObject::connect(library.get(), &QFormDeviceManager::signal_dbCamerasChanged, page.get(),
                         &QFormVideoManager::slot_dbCamerasChanged);
        library->resize(800, 490);
        library->show();
        return library.get();
    }

    // Deletes the camera with the library's Delete button, its cell checked and the question
    // answered Yes by the closer.
    void DeleteInLibrary(const QString& did, uitest::ModalAutoCloser& closer) {
        QFormDeviceSetTableWidgetCellItem* cell = nullptr;
        for (QFormDeviceSetTableWidgetCellItem* c : library->Cells())
            if (c->m_cameraInfo.m_strDID == did) cell = c;
        ASSERT_NE(cell, nullptr) << did.toStdString();
        QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(cell->width() / 2, cell->height() - 5));
        ASSERT_TRUE(cell->IsChecked());
        closer.clear();
        closer.setButton("Yes");
        QTest::mouseClick(library->form()->pushButton_Delete, Qt::LeftButton);
        closer.setButton(QString());
        ASSERT_EQ(closer.seen().size(), 1);
        closer.clear();
        ASSERT_EQ(registry->GetCameraControllerObjByID(did), nullptr);
    }

    // Adds the camera again, as the add-camera dialog does.
    void AddInLibrary(const QString& did, const QString& name) {
        AddNamed(did, name);
        emit library->AddDialog()->signal_SucceedAddOneDevice();
    }

    // n cameras registered and connected, in registry order.
    QStringList AddCameras(int n) {
        QStringList dids;
        for (int i = 0; i < n; ++i) {
            CKCameraInfoObj info;
            info.m_strDID = QString("VPGA-%1-ABCDE").arg(i + 1, 6, 10, QChar('0'));
            info.m_strDeviceName = QString("Camera %1").arg(i + 1);
            info.m_strUserName = "admin";
            info.m_strPassword = "pw";
            EXPECT_TRUE(registry->InsertOneCameraInfo(info));
            added << info.m_strDID;
            dids << info.m_strDID;
        }
        for (const QString& did : dids) {
            QBRQCamera* camera = registry->GetCameraControllerObjByID(did);
            EXPECT_NE(camera, nullptr);
            if (!camera) continue;
            EXPECT_TRUE(jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED; }))
                << did.toStdString();
            EXPECT_TRUE(fakelink::WaitIdle(did.toStdString(), 30000, [] { QCoreApplication::processEvents(); }));
        }
        return dids;
    }

    QFormVideoManager* MakePage() {
        page = std::make_unique<QFormVideoManager>(nullptr);
        page->resize(1000, 650);
        page->show();
        return page.get();
    }

    QKCameraManager* registry = nullptr;
    QStringList added;
    std::unique_ptr<QFormVideoManager> page;
    std::unique_ptr<QFormDeviceManager> library;
};

template <typename T>
T* Child(QWidget* page, const char* name) {
    return page->findChild<T*>(QString::fromLatin1(name));
}

// Paint events by widget, of every widget of the program while it is installed.
class PaintLog : public QObject {
public:
    std::map<QObject*, int> paints;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints[watched];
        return false;
    }
};

bool IsOrLiesOn(QObject* o, QObject* pane) {
    for (; o != nullptr; o = o->parent())
        if (o == pane) return true;
    return false;
}

// The play-all button offers to play all (true) or to stop all (false), by its picture.
bool OffersPlayAll(QFormVideoManager* p) {
    const QString sheet = Child<QPushButton>(p, "pushButton_select_all")->styleSheet();
    EXPECT_NE(sheet.contains("btn_video_player_all.png"), sheet.contains("btn_stop_all_video.png"))
        << sheet.toStdString();
    return sheet.contains("btn_video_player_all.png");
}

QString NameOnPane(VideoWidget* pane) {
    return pane->findChild<QLabel*>("LabelTopCameraName")->text();
}

QTreeWidgetItem* ListItemOf(QFormVideoManager* p, const QString& did) {
    auto* tree = Child<QTreeWidget>(p, "treeWidget_cameraList");
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto* row = qobject_cast<QFormVideoPlayRightTreeItem*>(tree->itemWidget(tree->topLevelItem(i), 0));
        if (row != nullptr && row->m_cameraInfo.m_strDID == did) return tree->topLevelItem(i);
    }
    return nullptr;
}

TEST_F(VideoPageTest, AFreshPageShowsTheLiveStreamWithOneRowPerCamera) {
    const QStringList dids = AddCameras(2);
    QFormVideoManager* p = MakePage();
    for (const char* name :
         {"stackedWidget_left", "stackedWidget_bottom_left", "stackedWidget_bottom_right", "stackedWidget_right"})
        EXPECT_EQ(Child<QStackedWidget>(p, name)->currentIndex(), 0) << name;
    EXPECT_EQ(Child<QLabel>(p, "label_videoPlayerInfo1")->text(), QString("Living Stream"));
    EXPECT_FALSE(Child<QWidget>(p, "pushButton_back")->isVisible());
    ASSERT_NE(p->videoGrid(), nullptr);
    EXPECT_EQ(p->videoGrid()->GetRows() * p->videoGrid()->GetColumns(), 1);
    EXPECT_EQ(p->videoGrid()->parentWidget(), Child<QWidget>(p, "widget_oneCamera"));
    EXPECT_EQ(p->listedDIDs(), dids);
    EXPECT_EQ(Child<QTreeWidget>(p, "treeWidget_cameraList")->topLevelItemCount(), 2);
    EXPECT_FALSE(p->playAllFlag());
    EXPECT_EQ(p->chosenPaneCount(), 1);
    // Five pages in each stack that follows the page type.
    EXPECT_EQ(Child<QStackedWidget>(p, "stackedWidget_left")->count(), 5);
    EXPECT_EQ(Child<QStackedWidget>(p, "stackedWidget_bottom_right")->count(), 5);

    // At the page's smallest width the camera list keeps its 191 pixels.
    p->resize(p->minimumSizeHint().width(), 650);
    ASSERT_TRUE(jqtest::WaitFor([&] { return p->width() == p->minimumSizeHint().width(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(Child<QStackedWidget>(p, "stackedWidget_right")->width(), 191);

    // Every row lies wholly inside the list, also once the list is short enough to scroll.
    auto* list = Child<QTreeWidget>(p, "treeWidget_cameraList");
    for (int height : {650, p->minimumSizeHint().height()}) {
        p->resize(p->minimumSizeHint().width(), height);
        ASSERT_TRUE(jqtest::WaitFor([&] { return p->height() == height; }));
        QCoreApplication::processEvents();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QWidget* row = list->itemWidget(list->topLevelItem(i), 0);
            ASSERT_NE(row, nullptr);
            const QRect r = row->geometry();
            EXPECT_GE(r.left(), 0) << "height " << height << " row " << i;
            EXPECT_LE(r.right(), list->viewport()->width() - 1) << "height " << height << " row " << i;
            EXPECT_GE(r.width(), row->minimumWidth()) << "height " << height << " row " << i;
        }
    }
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
}

// A changed camera's row is built anew; the old one goes with the next turn of the event loop.
// Each must announce its destruction: Qt drops its entries for a widget (accessibility interfaces,
// the style sheet's rules) only then, else every delete and re-add leaves them behind.
TEST_F(VideoPageTest, ARebuiltCameraListLeavesNoEntryOfItsOldRowsInQtsTables) {
    const QStringList dids = AddCameras(2);
    QFormVideoManager* p = MakePage();
    auto* tree = Child<QTreeWidget>(p, "treeWidget_cameraList");
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QList<QWidget*> old;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        old << tree->itemWidget(tree->topLevelItem(i), 0);
        ASSERT_NE(old.last(), nullptr);
    }
    uitest::TeardownWatch watch(old);

    // Both renamed: both rows are made again.
    for (const QString& did : dids) ASSERT_TRUE(registry->UpdateCameraInfo2("admin", "pw", "Renamed " + did, did));
    p->slot_dbCamerasChanged();
    const uitest::Teardown t = watch.WaitGone();
    ASSERT_TRUE(t.gone);
    EXPECT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(t.silent.join(", ").toStdString(), "");
    EXPECT_EQ(t.stillKnown, 0);
}

// The list keeps the rows of unchanged cameras when it is built again (shown again, or a camera
// added, renamed or deleted): each change makes or removes the one row it concerns, in the
// registry's order. The rows take their looks from the page's style sheet.
TEST_F(VideoPageTest, TheCameraListRebuildsOnlyTheRowsOfChangedCameras) {
    const QStringList dids = AddCameras(3);
    QFormVideoManager* p = MakePage();
    auto* tree = Child<QTreeWidget>(p, "treeWidget_cameraList");
    auto rows = [&] {
        QList<QFormVideoPlayRightTreeItem*> out;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            out << qobject_cast<QFormVideoPlayRightTreeItem*>(tree->itemWidget(tree->topLevelItem(i), 0));
        return out;
    };
    auto shownDIDs = [&] {
        QStringList out;
        for (QFormVideoPlayRightTreeItem* row : rows()) out << (row ? row->GetDID() : QString());
        return out;
    };
    const QList<QFormVideoPlayRightTreeItem*> first = rows();
    ASSERT_EQ(first.size(), 3);
    for (QFormVideoPlayRightTreeItem* row : first) {
        ASSERT_NE(row, nullptr);
        for (QLabel* label : row->findChildren<QLabel*>()) EXPECT_TRUE(label->styleSheet().isEmpty());
        auto* name = row->findChild<QLabel*>("label_bottom_right_text2");
        auto* status = row->findChild<QLabel*>("label_top_right_title");
        name->ensurePolished();
        status->ensurePolished();
        EXPECT_EQ(name->palette().color(name->foregroundRole()), QColor(0, 255, 0));
        EXPECT_EQ(status->palette().color(status->foregroundRole()), QColor(0, 255, 0));
        EXPECT_TRUE(name->font().bold());
        EXPECT_EQ(name->font().pixelSize(), 12);
    }
    p->grab();
    EXPECT_FALSE(first[0]->Thumbnail().isNull()) << "the default picture";

    // Shown again: no row made.
    p->UpdateTheTreeWidgetList();
    EXPECT_EQ(rows(), first);

    // A lost camera's name turns red.
    ASSERT_TRUE(fakelink::DeliverStatus(dids[1].toStdString(), JQP2P_STATUS_DISCONNECTED));
    ASSERT_TRUE(jqtest::WaitFor([&] { return first[1]->GetConnectStatus() == JQP2P_STATUS_DISCONNECTED; }));
    auto* lostName = first[1]->findChild<QLabel*>("label_bottom_right_text2");
    EXPECT_EQ(lostName->palette().color(lostName->foregroundRole()), QColor(255, 0, 0));
    ASSERT_TRUE(fakelink::DeliverStatus(dids[1].toStdString(), JQP2P_STATUS_CONNECTED));
    ASSERT_TRUE(jqtest::WaitFor([&] { return first[1]->GetConnectStatus() == JQP2P_STATUS_CONNECTED; }));

    // The second renamed: its row alone is made again, in its place.
    QPointer<QFormVideoPlayRightTreeItem> renamed = first[1];
    ASSERT_TRUE(registry->UpdateCameraInfo2("admin", "pw", "Porch", dids[1]));
    p->slot_dbCamerasChanged();
    QList<QFormVideoPlayRightTreeItem*> now = rows();
    ASSERT_EQ(now.size(), 3);
    EXPECT_EQ(now[0], first[0]);
    EXPECT_NE(now[1], first[1]);
    EXPECT_EQ(now[2], first[2]);
    EXPECT_EQ(now[1]->m_cameraInfo.m_strDeviceName, QString("Porch"));
    EXPECT_TRUE(jqtest::WaitFor([&] { return renamed.isNull(); })) << "the old row goes";

    // One added at the end, then the first deleted.
    AddNamed("VPGA-000009-ABCDE", "Garden");
    p->slot_dbCamerasChanged();
    EXPECT_EQ(shownDIDs(), (QStringList{dids[0], dids[1], dids[2], "VPGA-000009-ABCDE"}));
    EXPECT_EQ(rows().mid(0, 3), now);
    QPointer<QFormVideoPlayRightTreeItem> deleted = now[0];
    ASSERT_TRUE(registry->DeleteCameraInfoByDID(dids[0]));
    added.removeAll(dids[0]);
    p->slot_dbCamerasChanged();
    EXPECT_EQ(shownDIDs(), (QStringList{dids[1], dids[2], "VPGA-000009-ABCDE"}));
    EXPECT_EQ(rows().mid(0, 2), now.mid(1, 2));
    EXPECT_EQ(p->listedDIDs(), shownDIDs());
    EXPECT_TRUE(jqtest::WaitFor([&] { return deleted.isNull(); })) << "the deleted camera's row goes";
}

// The camera each row of the live list shows, by row.
QString RowDID(QTreeWidget* list, QTreeWidgetItem* item) {
    auto* row = item ? qobject_cast<QFormVideoPlayRightTreeItem*>(list->itemWidget(item, 0)) : nullptr;
    return row ? row->GetDID() : QString();
}

// The cameras whose rows are highlighted, one after another.
std::string HighlightedDIDs(QTreeWidget* list) {
    QStringList out;
    for (QTreeWidgetItem* item : list->selectedItems()) out << RowDID(list, item);
    return out.join(' ').toStdString();
}

// A click on the camera's row, as the user gives it: the list marks the row and tells the page.
void ClickRow(QFormVideoManager* p, const QString& did) {
    QTreeWidgetItem* item = ListItemOf(p, did);
    ASSERT_NE(item, nullptr) << did.toStdString();
    auto* list = Child<QTreeWidget>(p, "treeWidget_cameraList");
    QWidget* row = list->itemWidget(item, 0);
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
    ASSERT_EQ(HighlightedDIDs(list), did.toStdString());
    ASSERT_EQ(RowDID(list, list->currentItem()).toStdString(), did.toStdString());
    ASSERT_EQ(p->selectedDID().toStdString(), did.toStdString());
}

// Plays every camera (at most nine) with a picture in its pane, so that each pane shows its name.
std::map<QString, VideoWidget*> PlayWithPictures(QFormVideoManager* p, const QStringList& dids) {
    std::map<QString, VideoWidget*> panes;
    p->slot_bottomVideoWndSwitchWidgetButtonClicked(2);
    for (const QString& did : dids) {
        EXPECT_TRUE(p->PlayingTheVideo(did)) << did.toStdString();
        const int at = p->videoGrid()->PaneOfPlayingCamera(did);
        if (at < 0) continue;
        VideoWidget* pane = p->videoGrid()->Pane(at);
        QImage picture(pane->size(), QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        pane->slot_ReceiveOneQImageNotify(did, picture, 0);
        panes[did] = pane;
    }
    EXPECT_TRUE(jqtest::WaitFor([&] {
        for (const auto& entry : panes)
            if (NameOnPane(entry.second) != entry.second->GetCameraName()) return false;
        return true;
    }));
    return panes;
}

// A rename, as the main window shows the page again after it: the chosen camera stays chosen (its
// row the one highlighted and current, the page's selected DID, what a double click plays) and the
// list stays where it was scrolled, at its top, in its middle and at its end, whether the chosen
// camera (in view or scrolled away) or another one was renamed. The name above the panes and the
// renamed camera's pane show the new name at once.
TEST_F(VideoPageTest, ARenameKeepsTheChosenCameraChosenAndInViewAndItsNewNameShows) {
    const QStringList dids = AddCameras(6);
    QFormVideoManager* p = MakePage();
    std::map<QString, VideoWidget*> panes = PlayWithPictures(p, dids);
    ASSERT_EQ(panes.size(), 6u);
    p->resize(p->minimumSizeHint());
    ASSERT_TRUE(jqtest::WaitFor([&] { return p->size() == p->minimumSizeHint(); }));
    auto* list = Child<QTreeWidget>(p, "treeWidget_cameraList");
    QScrollBar* scroll = list->verticalScrollBar();
    ASSERT_TRUE(jqtest::WaitFor([&] { return scroll->isVisible() && scroll->maximum() > 1; }));
    auto* above = Child<QLabel>(p, "label_videoPlayerInfo2");
    const struct {
        const char* what;
        int chosen;
        int renamed;
        bool atTheEnd;  // scrolled to the end, else with the chosen row on top
        bool thenAway;  // scrolled to the end after the click, the chosen row out of view
        bool hidden;    // renamed while another page shows, the list read again before it shows
    } cases[] = {
        {"the chosen camera, the list at its top", 0, 0, false, false, false},
        {"the chosen camera, the list in its middle", 2, 2, false, false, false},
        {"the chosen camera, the list at its end", 5, 5, true, false, false},
        {"the camera after the chosen one", 2, 3, false, false, false},
        {"a camera scrolled away above the chosen one", 5, 0, true, false, false},
        {"the chosen camera scrolled away", 1, 1, false, true, false},
        {"the chosen camera, the page hidden, the list at its end", 5, 5, true, false, true},
        {"the chosen camera scrolled away, the page hidden", 1, 1, false, true, true},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString chosen = dids[c.chosen];
        const QString renamed = dids[c.renamed];
        scroll->setValue(c.atTheEnd ? scroll->maximum() : c.chosen);
        QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(ClickRow(p, chosen));
        if (c.thenAway) scroll->setValue(scroll->maximum());
        const int scrolled = scroll->value();
        const QRect place = list->visualItemRect(ListItemOf(p, chosen));
        ASSERT_EQ(list->viewport()->rect().intersects(place), !c.thenAway);
        const QString chosenName = registry->SelectCameraInfo(chosen).m_strDeviceName;
        ASSERT_EQ(above->text().toStdString(), chosenName.toStdString());

        const QString newName = QString("Porch %1").arg(++round);
        if (c.hidden) p->hide();
        ASSERT_TRUE(registry->UpdateCameraInfo2("admin", "pw", newName, renamed));
        p->UpdateTheTreeWidgetList();
        QCoreApplication::processEvents();
        if (c.hidden) {
            p->show();
            ASSERT_TRUE(jqtest::WaitFor([&] { return p->isVisible(); }));
            QCoreApplication::processEvents();
        }

        EXPECT_EQ(HighlightedDIDs(list), chosen.toStdString());
        EXPECT_EQ(RowDID(list, list->currentItem()).toStdString(), chosen.toStdString());
        EXPECT_EQ(p->selectedDID().toStdString(), chosen.toStdString());
        EXPECT_EQ(scroll->value(), scrolled);
        EXPECT_EQ(list->visualItemRect(ListItemOf(p, chosen)), place);
        EXPECT_EQ(above->text().toStdString(), (c.chosen == c.renamed ? newName : chosenName).toStdString());
        for (const QString& did : dids) {
            const std::string name = registry->SelectCameraInfo(did).m_strDeviceName.toStdString();
            EXPECT_EQ(panes[did]->GetCameraName().toStdString(), name);
            EXPECT_EQ(NameOnPane(panes[did]).toStdString(), name);
        }
    }
    // A double click on the highlighted row plays the chosen camera.
    uitest::ModalAutoCloser closer;
    const QString chosen = RowDID(list, list->currentItem());
    ASSERT_TRUE(p->StopTheVideo(chosen));
    emit list->itemDoubleClicked(list->currentItem(), 0);
    EXPECT_GE(p->videoGrid()->PaneOfPlayingCamera(chosen), 0);
    EXPECT_TRUE(closer.seen().isEmpty());
}

// A delete of a camera that is not the chosen one leaves the chosen row highlighted. A delete of the
// chosen camera chooses no other: no row highlighted or current (a double click or the record
// pages would act on a camera the user never chose), no selected DID, and its name goes from above
// the panes; so does the name of a camera whose pane was clicked last, once it is deleted.
TEST_F(VideoPageTest, DeletingTheChosenCameraChoosesNoOther) {
    const QStringList dids = AddCameras(5);
    QFormVideoManager* p = MakePage();
    std::map<QString, VideoWidget*> panes = PlayWithPictures(p, dids);
    OpenLibrary();
    uitest::ModalAutoCloser closer;
    auto* list = Child<QTreeWidget>(p, "treeWidget_cameraList");
    auto* above = Child<QLabel>(p, "label_videoPlayerInfo2");

    ASSERT_NO_FATAL_FAILURE(ClickRow(p, dids[1]));
    ASSERT_NO_FATAL_FAILURE(DeleteInLibrary(dids[2], closer));
    added.removeAll(dids[2]);
    EXPECT_EQ(HighlightedDIDs(list), dids[1].toStdString());
    EXPECT_EQ(RowDID(list, list->currentItem()).toStdString(), dids[1].toStdString());
    EXPECT_EQ(p->selectedDID().toStdString(), dids[1].toStdString());
    EXPECT_EQ(above->text().toStdString(), "Camera 2");

    ASSERT_NO_FATAL_FAILURE(DeleteInLibrary(dids[1], closer));
    added.removeAll(dids[1]);
    EXPECT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(HighlightedDIDs(list), "");
    EXPECT_EQ(list->currentItem(), nullptr);
    EXPECT_EQ(p->selectedDID().toStdString(), "");
    EXPECT_EQ(above->text().toStdString(), "");
    EXPECT_EQ(above->toolTip().toStdString(), "");
    EXPECT_EQ(p->videoGrid()->PaneOfPlayingCamera(dids[1]), -1);

    // The name of the camera whose pane was clicked last, then that camera deleted.
    VideoWidget* pane = panes[dids[3]];
    QTest::mouseClick(pane, Qt::LeftButton, Qt::NoModifier, QPoint(pane->width() / 2, pane->height() / 2));
    ASSERT_EQ(above->text().toStdString(), "Camera 4");
    ASSERT_NO_FATAL_FAILURE(DeleteInLibrary(dids[3], closer));
    added.removeAll(dids[3]);
    EXPECT_EQ(above->text().toStdString(), "");
    EXPECT_EQ(NameOnPane(pane).toStdString(), "");
    EXPECT_EQ(HighlightedDIDs(list), "");
}

// The live list at the page's smallest size scrolls, and its rows lose the scroll bar's width: in
// every language each camera's status shows whole, or its start ending in an ellipsis with the
// whole status as tooltip (read as any tooltip is), never wider than its label or the list.
TEST_F(VideoPageTest, EveryStatusInTheScrollingListIsWholeOrEndsInAnEllipsis) {
    // One camera in each status, the last one connected.
    const QStringList dids = AddCameras(JQP2P_STATUS_CONNECTED + 1);
    for (int status = JQP2P_STATUS_UNKNOWN; status < JQP2P_STATUS_CONNECTED; ++status) {
        const std::string did = dids[status].toStdString();
        QBRQCamera* camera = registry->GetCameraControllerObjByID(dids[status]);
        ASSERT_TRUE(fakelink::DeliverStatus(did, status));
        ASSERT_TRUE(jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() == status; })) << status;
        ASSERT_TRUE(fakelink::WaitIdle(did, 30000, [] { QCoreApplication::processEvents(); }));
    }
    QFormVideoManager* p = MakePage();
    p->resize(p->minimumSizeHint());
    ASSERT_TRUE(jqtest::WaitFor([&] { return p->size() == p->minimumSizeHint(); }));
    auto* list = Child<QTreeWidget>(p, "treeWidget_cameraList");
    ASSERT_EQ(list->topLevelItemCount(), dids.size());
    ASSERT_TRUE(jqtest::WaitFor([&] { return list->verticalScrollBar()->isVisible(); }));
    QCoreApplication::processEvents();

    int elided = 0;
    ForEachRowInEveryLanguage(list, "label_top_right_title", [&](QFormVideoPlayRightTreeItem* row, int, QLabel* label) {
        const QString whole = QBRQCamera::GetDeviceStatusStringByValue(row->GetConnectStatus());
        SCOPED_TRACE("status " + whole.toStdString());
        ASSERT_FALSE(whole.isEmpty());
        EXPECT_EQ(row->GetStatusText(), whole);
        if (uitest::ExpectWholeOrEllipsis(label, whole, list->viewport())) ++elided;
    });
    // The long languages do not fit every status beside the scroll bar.
    EXPECT_GT(elided, 0);
}

// Names longer than any row or pane shows at the page's smallest size: Latin and CJK.
const char* const kLongNames[] = {
    "Warehouse loading bay, north gate <b>camera</b> 12 & yard",
    "北门仓库装卸区第十二号摄像机正对停车场入口旁边的小花园以及后面那道很长的围墙与大门",
};

// Each row's name in the live list, at a page tall enough for every row and at the page's smallest
// size, where the list scrolls and its rows lose the scroll bar's width: in every language whole,
// or its start ending in an ellipsis within the row with the whole name as tooltip (read as any
// tooltip is), shortened again as the row narrows.
TEST_F(VideoPageTest, EveryNameInTheScrollingListIsWholeOrEndsInAnEllipsis) {
    AddCameras(1);
    for (int i = 0; i < 2; ++i) AddNamed(QString("VPGA-%1-LONGN").arg(i + 1, 6, 10, QChar('0')), kLongNames[i]);
    QFormVideoManager* p = MakePage();
    auto* list = Child<QTreeWidget>(p, "treeWidget_cameraList");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const QSize smallest = p->minimumSizeHint();
    for (const bool scrolls : {false, true}) {
        const QSize size(smallest.width(), scrolls ? smallest.height() : 1000);
        p->resize(size);
        ASSERT_TRUE(jqtest::WaitFor([&] { return p->size() == size; }));
        ASSERT_TRUE(jqtest::WaitFor([&] { return list->verticalScrollBar()->isVisible() == scrolls; })) << scrolls;
        QCoreApplication::processEvents();
        ForEachRowInEveryLanguage(
            list, "label_bottom_right_text2", [&](QFormVideoPlayRightTreeItem* row, int i, QLabel* label) {
                const QString whole = row->m_cameraInfo.m_strDeviceName;
                SCOPED_TRACE("scrolls " + std::to_string(scrolls) + " name " + whole.toStdString());
                // The long names never fit a row; the short one always does.
                EXPECT_EQ(uitest::ExpectWholeOrEllipsis(label, whole, list->viewport()), i > 0);
            });
    }
}

// The name over a playing pane: at a pane of the 3x3 grid of the page's smallest size, at a large
// pane and at the small one again, in every language, its start ending in an ellipsis within the
// pane with the whole name as tooltip, shortened again as the pane narrows. The pane keeps the
// whole name.
TEST_F(VideoPageTest, ALongNameOnAPaneEndsInAnEllipsisWithinItAtEverySize) {
    QStringList dids;
    for (int i = 0; i < 2; ++i) {
        dids << QString("VPGA-%1-LONGN").arg(i + 1, 6, 10, QChar('0'));
        AddNamed(dids.last(), kLongNames[i]);
    }
    QFormVideoManager* p = MakePage();
    p->slot_bottomVideoWndSwitchWidgetButtonClicked(2);
    ASSERT_EQ(p->chosenPaneCount(), 9);
    for (const QString& did : dids) ASSERT_TRUE(p->PlayingTheVideo(did));
    MultiVideoWidget* grid = p->videoGrid();
    ASSERT_EQ(grid->GetRows(), 3);
    std::vector<VideoWidget*> panes;
    for (const QString& did : dids) {
        const int at = grid->PaneOfPlayingCamera(did);
        ASSERT_GE(at, 0);
        panes.push_back(grid->Pane(at));
    }
    // A picture in each pane shows its camera's name once the pane knows it plays.
    for (VideoWidget* pane : panes) {
        QImage picture(pane->size(), QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        pane->slot_ReceiveOneQImageNotify(pane->GetDID(), picture, 0);
    }
    ASSERT_TRUE(jqtest::WaitFor([&] {
        for (VideoWidget* pane : panes)
            if (pane->findChild<QLabel*>("LabelTopCameraName")->text().isEmpty()) return false;
        return true;
    }));
    std::vector<int> shownAtSize;
    // The page's smallest size, a large one, and the smallest again.
    for (const QSize& large : {QSize(), QSize(1600, 1000), QSize()}) {
        const QSize size = large.isValid() ? large : p->minimumSizeHint();
        p->resize(size);
        ASSERT_TRUE(jqtest::WaitFor([&] { return p->size() == size; }))
            << size.width() << "x" << size.height() << ": " << p->width() << "x" << p->height();
        QCoreApplication::processEvents();
        int shown = 0;
        for (int language = 0; language < 10; ++language) {
            const uitest::Translation translation(language);
            ASSERT_TRUE(translation.loaded()) << language;
            for (size_t i = 0; i < panes.size(); ++i) {
                auto* label = panes[i]->findChild<QLabel*>("LabelTopCameraName");
                ASSERT_NE(label, nullptr);
                const QString whole = QString::fromUtf8(kLongNames[i]);
                SCOPED_TRACE("pane " + std::to_string(panes[i]->width()) + " px, language " + std::to_string(language) +
                             " name " + whole.toStdString());
                EXPECT_EQ(panes[i]->GetCameraName(), whole);
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
                // Longer than a pane of any of these sizes shows, but never shortened to nothing.
                EXPECT_TRUE(uitest::ExpectWholeOrEllipsis(label, whole, panes[i]));
                EXPECT_GT(label->text().size(), 1);
                shown += label->text().size();
            }
        }
        shownAtSize.push_back(shown);
    }
    // A large pane shows more of each name than a small one, and the small one as much as before.
    EXPECT_GT(shownAtSize[1], shownAtSize[0]);
    EXPECT_EQ(shownAtSize[2], shownAtSize[0]);
}

// The chosen camera's name above the panes, a long Latin name, a 64-character CJK one and a short
// name with a line break: at the page's smallest size, at a large one and at the smallest again, in
// every language, whole on one line or its start ending in an ellipsis within the page with the
// whole name as tooltip, shortened again as the page narrows; the page's title beside it stays
// whole. A language change keeps the whole name, not what the label showed of it.
TEST_F(VideoPageTest, TheChosenNameAboveThePanesIsWholeOrEndsInAnEllipsisWithinThePage) {
    const QString cjk64 =
        QString::fromUtf8(
            "\xe5\x8c\x97\xe9\x97\xa8\xe4\xbb\x93\xe5\xba\x93\xe8\xa3\x85\xe5\x8d\xb8\xe5\x8c\xba\xe7\xac\xac")
            .repeated(8);
    ASSERT_EQ(cjk64.size(), 64);
    // Each name, and whether the smallest page shortens it (a large one shows each whole).
    const struct {
        QString name;
        bool cutWhenSmallest;
    } cases[] = {{cjk64, true}, {QString::fromUtf8(kLongNames[0]), false}, {QStringLiteral("Gate\n2  east"), false}};
    for (int i = 0; i < 3; ++i) AddNamed(QString("VPGA-%1-TOPNM").arg(i + 1, 6, 10, QChar('0')), cases[i].name);
    QFormVideoManager* p = MakePage();
    auto* list = Child<QTreeWidget>(p, "treeWidget_cameraList");
    auto* label = Child<QLabel>(p, "label_videoPlayerInfo2");
    auto* title = Child<QLabel>(p, "label_videoPlayerInfo1");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    for (int i = 0; i < 3; ++i) {
        auto* row = qobject_cast<QFormVideoPlayRightTreeItem*>(list->itemWidget(list->topLevelItem(i), 0));
        ASSERT_NE(row, nullptr);
        const QString whole = row->m_cameraInfo.m_strDeviceName;
        bool cutWhenSmallest = false;
        for (const auto& c : cases)
            if (c.name == whole) cutWhenSmallest = c.cutWhenSmallest;
        p->slot_ListTreeItemClicked(list->topLevelItem(i), 0);
        std::vector<int> shownAtSize;
        // The page's smallest size, a large one, and the smallest again.
        for (const QSize& large : {QSize(), QSize(1600, 1000), QSize()}) {
            const QSize size = large.isValid() ? large : p->minimumSizeHint();
            p->resize(size);
            ASSERT_TRUE(jqtest::WaitFor([&] { return p->size() == size; }));
            QCoreApplication::processEvents();
            int shown = 0;
            for (int language = 0; language < 10; ++language) {
                const uitest::Translation translation(language);
                ASSERT_TRUE(translation.loaded()) << language;
                SCOPED_TRACE(std::to_string(size.width()) + " px, language " + std::to_string(language) + ", name " +
                             whole.toStdString());
                EXPECT_EQ(uitest::ExpectWholeOrEllipsis(label, whole, p), cutWhenSmallest && !large.isValid());
                EXPECT_GT(label->text().size(), 1);
                EXPECT_GE(title->width(), title->sizeHint().width()) << title->text().toStdString();
                shown += label->text().size();
            }
            shownAtSize.push_back(shown);
        }
        EXPECT_EQ(shownAtSize[1] > shownAtSize[0], cutWhenSmallest);
        EXPECT_EQ(shownAtSize[2], shownAtSize[0]);
    }
}

// A name stored with control characters (a pasted line break, a tab) shows on one line wherever it
// shows: its live list row, its pane, the name above the panes, the device library's row and cell,
// and their tooltips.
TEST_F(VideoPageTest, ANameWithControlCharactersShowsOnOneLineEverywhere) {
    const QString did = QStringLiteral("VPGA-000001-CTRLN");
    const QString name = QString::fromUtf8("Gate\n2\tnorth\r\nside \xe2\x80\xa8 yard");
    AddNamed(did, name);
    QFormVideoManager* p = MakePage();
    auto* list = Child<QTreeWidget>(p, "treeWidget_cameraList");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    ASSERT_TRUE(p->PlayingTheVideo(did));
    VideoWidget* pane = p->videoGrid()->Pane(p->videoGrid()->PaneOfPlayingCamera(did));
    ASSERT_NE(pane, nullptr);
    QImage picture(pane->size(), QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    pane->slot_ReceiveOneQImageNotify(did, picture, 0);
    ASSERT_TRUE(jqtest::WaitFor([&] { return !NameOnPane(pane).isEmpty(); }));
    QFormDeviceManager* lib = OpenLibrary();
    ASSERT_EQ(lib->Rows().size(), 1);
    ASSERT_EQ(lib->Cells().size(), 1);
    QCoreApplication::processEvents();
    const struct {
        const char* where;
        QLabel* label;
    } places[] = {
        {"live list row", list->itemWidget(list->topLevelItem(0), 0)->findChild<QLabel*>("label_bottom_right_text2")},
        {"pane", pane->findChild<QLabel*>("LabelTopCameraName")},
        {"above the panes", Child<QLabel>(p, "label_videoPlayerInfo2")},
        {"library row", lib->Rows().first()->findChild<QLabel*>("label_cameraName")},
        {"library cell", lib->Cells().first()->findChild<QLabel*>("label_name")},
    };
    const QString line = uitest::OnOneLine(name);
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        ASSERT_NE(place.label, nullptr);
        const QString shown = place.label->text();
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown, uitest::OnOneLine(shown)) << shown.toStdString();
        EXPECT_TRUE(line.startsWith(shown.endsWith(QChar(0x2026)) ? shown.chopped(1) : shown)) << shown.toStdString();
        // One line high as the label draws it.
        const QFontMetrics fm(place.label->font());
        EXPECT_EQ(fm.boundingRect(QRect(0, 0, 10000, 10000), 0, shown).height(), fm.height());
        if (!place.label->toolTip().isEmpty()) {
            QTextDocument tip;
            tip.setHtml(place.label->toolTip());
            EXPECT_EQ(tip.toPlainText(), line);
        }
    }
}

// The whole page goes too, with its panes, its SD-card widgets and the device library with its
// add dialog: every widget of it must announce its destruction, playing panes included.
TEST_F(VideoPageTest, AClosedPageLeavesNoEntryOfItsWidgetsInQtsTables) {
    const QStringList dids = AddCameras(2);
    const struct {
        const char* name;
        std::function<QWidget*()> make;
    } cases[] = {
        {"live page playing two cameras",
         [&] {
             QFormVideoManager* p = MakePage();
             EXPECT_TRUE(p->PlayingTheVideo(dids[0]));
             EXPECT_TRUE(p->PlayingTheVideo(dids[1]));
             return page.release();
         }},
        {"device library", [] { return new QFormDeviceManager(nullptr); }},
    };
    for (const auto& c : cases) {
        const uitest::Teardown t = uitest::ShowAndDelete(c.make());
        ASSERT_TRUE(t.gone) << c.name;
        EXPECT_GT(t.watched, 50) << c.name;
        EXPECT_EQ(t.silent.join(", ").toStdString(), "") << c.name;
        EXPECT_EQ(t.stillKnown, 0) << c.name;
    }
}

TEST_F(VideoPageTest, StartsGrowTheGridFromOnePaneAndTheTenthIsRefused) {
    const QStringList dids = AddCameras(10);
    QFormVideoManager* p = MakePage();
    uitest::ModalAutoCloser closer;
    const int expectedPanes[] = {1, 4, 4, 4, 9, 9, 9, 9, 9};
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(p->PlayingTheVideo(dids[i])) << "start " << i + 1;
        MultiVideoWidget* grid = p->videoGrid();
        EXPECT_EQ(grid->GetRows() * grid->GetColumns(), expectedPanes[i]) << "start " << i + 1;
        EXPECT_EQ(grid->GetCurrentPlayingWndNum(), i + 1);
        EXPECT_EQ(registry->GetCameraControllerObjByID(dids[i])->GetVideoStatus(), 2);
        EXPECT_TRUE(p->playAllFlag());
    }
    EXPECT_EQ(Child<QLabel>(p, "label_videoPlayerInfo2")->text(), QString("Camera 9"));
    EXPECT_EQ(p->chosenPaneCount(), 1) << "a start never changes the chosen pane count";
    EXPECT_TRUE(closer.seen().isEmpty());

    EXPECT_FALSE(p->PlayingTheVideo(dids[9]));
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(closer.seen().first().title, QString("Tips"));
    EXPECT_EQ(closer.seen().first().text, QString(kNoPaneLeft));
    EXPECT_EQ(registry->GetCameraControllerObjByID(dids[9])->GetVideoStatus(), 5);
}

TEST_F(VideoPageTest, AChosenLayoutHoldsUntilMorePanesPlayThanItShows) {
    const QStringList dids = AddCameras(5);
    QFormVideoManager* p = MakePage();
    p->slot_bottomVideoWndSwitchWidgetButtonClicked(1);
    EXPECT_EQ(p->chosenPaneCount(), 4);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(p->PlayingTheVideo(dids[i]));
        EXPECT_EQ(p->videoGrid()->GetRows(), 2) << "start " << i + 1;
    }
    ASSERT_TRUE(p->PlayingTheVideo(dids[4]));
    EXPECT_EQ(p->videoGrid()->GetRows(), 3);
    EXPECT_EQ(p->chosenPaneCount(), 4);

    // Leaving full screen from 3x3 lays the grid out by the count it reports.
    p->slot_ReceiveQuitTheFullScreen(4);
    EXPECT_EQ(p->videoGrid()->GetRows(), 2);
    EXPECT_EQ(p->chosenPaneCount(), 4);
    p->slot_bottomVideoWndSwitchWidgetButtonClicked(3);  // sixteen panes: no such layout
    EXPECT_EQ(p->videoGrid()->GetRows(), 2);
    EXPECT_EQ(p->chosenPaneCount(), 4);
    p->slot_ReceiveQuitTheFullScreen(1);
    EXPECT_EQ(p->videoGrid()->GetRows(), 1);
    EXPECT_EQ(p->chosenPaneCount(), 1);
}

TEST_F(VideoPageTest, ACameraWhoseConnectTimedOutIsDisconnectedThenConnected) {
    const QStringList dids = AddCameras(1);
    const std::string did = dids[0].toStdString();
    QFormVideoManager* p = MakePage();
    QBRQCamera* camera = registry->GetCameraControllerObjByID(dids[0]);
    ASSERT_TRUE(fakelink::DeliverStatus(did, JQP2P_STATUS_CONNECT_TIMEOUT));
    ASSERT_TRUE(jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() == JQP2P_STATUS_CONNECT_TIMEOUT; }));
    ASSERT_TRUE(fakelink::WaitIdle(did, 30000, [] { QCoreApplication::processEvents(); }));
    const size_t before = fakelink::Calls().size();

    EXPECT_FALSE(p->PlayingTheVideo(dids[0]));

    std::vector<fakelink::Call::Kind> kinds;
    const std::vector<fakelink::Call> calls = fakelink::Calls();
    for (size_t i = before; i < calls.size(); ++i)
        if (calls[i].did == did &&
            (calls[i].kind == fakelink::Call::Disconnect || calls[i].kind == fakelink::Call::Connect))
            kinds.push_back(calls[i].kind);
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], fakelink::Call::Disconnect);
    EXPECT_EQ(kinds[1], fakelink::Call::Connect);
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_START_VIDEO), 0u);
    EXPECT_EQ(p->videoGrid()->GetCurrentPlayingWndNum(), 0);
    // The new connection comes up and the next start plays.
    ASSERT_TRUE(jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED; }));
    ASSERT_TRUE(fakelink::WaitIdle(did, 30000, [] { QCoreApplication::processEvents(); }));
    EXPECT_TRUE(p->PlayingTheVideo(dids[0]));
}

TEST_F(VideoPageTest, StartingACameraThatPlaysShowsTipsAndStartsNothing) {
    const QStringList dids = AddCameras(3);
    QFormVideoManager* p = MakePage();
    uitest::ModalAutoCloser closer;
    ASSERT_TRUE(p->PlayingTheVideo(dids[0]));
    const size_t starts = fakelink::CountSendMsg(JQP2P_MSG_START_VIDEO);
    ASSERT_GT(starts, 0u);

    // Through the list, as a double click on the camera's row.
    QTreeWidget* tree = Child<QTreeWidget>(p, "treeWidget_cameraList");
    emit tree->itemDoubleClicked(tree->topLevelItem(0), 0);
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(closer.seen().first().title, QString("Tips"));
    EXPECT_EQ(closer.seen().first().text, QString(kPlaying));
    closer.clear();
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_START_VIDEO), starts);
    EXPECT_EQ(p->videoGrid()->GetCurrentPlayingWndNum(), 1);
    EXPECT_EQ(p->selectedDID(), dids[0]);

    // The other row's double click starts its camera in a 2x2 grid.
    emit tree->itemDoubleClicked(tree->topLevelItem(1), 0);
    EXPECT_EQ(p->videoGrid()->GetCurrentPlayingWndNum(), 2);
    EXPECT_EQ(p->videoGrid()->GetRows(), 2);
    for (const uitest::SeenBox& box : closer.seen())
        ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();

    // A camera that plays where no pane of the grid shows it (a player window of its own starts
    // it on its session): told as well, and the grid stays as it is.
    closer.clear();
    QBRQCamera* outside = registry->GetCameraControllerObjByID(dids[2]);
    ASSERT_NE(outside, nullptr);
    outside->StartVideo();
    ASSERT_EQ(outside->GetVideoStatus(), BRQ_MEDIA_STATUS_RUNNING);
    EXPECT_TRUE(p->PlayingTheVideo(dids[2]));
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(closer.seen().first().text, QString(kPlaying));
    EXPECT_EQ(p->videoGrid()->PaneOfPlayingCamera(dids[2]), -1);
    EXPECT_EQ(p->videoGrid()->GetCurrentPlayingWndNum(), 2);
    EXPECT_EQ(p->videoGrid()->GetRows(), 2);
    outside->StopVideo();
}

TEST_F(VideoPageTest, StopAndPlayAllKeepThePlayAllFlagInStep) {
    const QStringList dids = AddCameras(3);
    QFormVideoManager* p = MakePage();
    ASSERT_TRUE(p->PlayingTheVideo(dids[0]));
    EXPECT_TRUE(p->playAllFlag());
    EXPECT_TRUE(p->StopTheVideo(dids[0]));
    EXPECT_FALSE(p->playAllFlag());
    EXPECT_FALSE(p->StopTheVideo(dids[0])) << "no pane plays it any more";

    // Play all: three listed cameras, 2x2 on the layout bar, every camera plays.
    p->slot_btnStartPlayAllVideoClicked();
    EXPECT_TRUE(p->playAllFlag());
    EXPECT_EQ(p->videoGrid()->GetCurrentPlayingWndNum(), 3);
    for (const QString& did : dids) EXPECT_EQ(registry->GetCameraControllerObjByID(did)->GetVideoStatus(), 2);
    // Pressed again: every pane stops.
    p->slot_btnStartPlayAllVideoClicked();
    EXPECT_FALSE(p->playAllFlag());
    EXPECT_EQ(p->videoGrid()->GetCurrentPlayingWndNum(), 0);
    for (const QString& did : dids) EXPECT_EQ(registry->GetCameraControllerObjByID(did)->GetVideoStatus(), 5);
}

TEST_F(VideoPageTest, DeletingThePageStopsEveryPlayingPane) {
    const QStringList dids = AddCameras(3);
    QFormVideoManager* p = MakePage();
    for (const QString& did : dids) ASSERT_TRUE(p->PlayingTheVideo(did));
    ASSERT_EQ(p->videoGrid()->GetCurrentPlayingWndNum(), 3);
    ASSERT_EQ(fakelink::CountSendMsg(JQP2P_MSG_STOP_VIDEO), 0u);
    page.reset();
    // The grid stops the three panes first, one camera after the other; the panes' own
    // teardown may stop their cameras once more afterwards.
    QStringList stopped;
    for (const fakelink::Call& call : fakelink::Calls(fakelink::Call::SendMsg, JQP2P_MSG_STOP_VIDEO)) {
        const QString did = QString::fromStdString(call.did);
        if (stopped.isEmpty() || stopped.last() != did) stopped << did;
    }
    ASSERT_GE(stopped.size(), 3);
    EXPECT_EQ(stopped.mid(0, 3), dids);
    for (const QString& did : dids) EXPECT_EQ(registry->GetCameraControllerObjByID(did)->GetVideoStatus(), 5);
}

TEST_F(VideoPageTest, PageTypesSwitchBothStacksAndTheTitle) {
    AddCameras(1);
    QFormVideoManager* p = MakePage();
    auto* middle = Child<QStackedWidget>(p, "stackedWidget_left");
    auto* bottom = Child<QStackedWidget>(p, "stackedWidget_bottom_right");
    auto* title = Child<QLabel>(p, "label_videoPlayerInfo1");
    const struct {
        int type;
        int stack;
        const char* title;
    } cases[] = {{2, 3, "Remote Record"}, {1, 1, "Local Record"}, {0, 0, "Living Stream"}};
    for (const auto& c : cases) {
        p->slot_bottomVideoTypeWidgetButtonClicked(c.type);
        EXPECT_EQ(p->pageType(), c.type);
        EXPECT_EQ(middle->currentIndex(), c.stack);
        EXPECT_EQ(bottom->currentIndex(), c.stack);
        EXPECT_EQ(title->text(), QString(c.title));
    }
    // Closing the video tab: SD-card list behind, then the live page shown.
    p->StopAllVideo();
    p->StopRemoteRecordPlayAndGotoTheRecordListPage();
    p->ShowTheLiveStreamPage();
    EXPECT_EQ(middle->currentIndex(), 0);
    EXPECT_EQ(title->text(), QString("Living Stream"));

    // A language change (the main window sends one before the page is first shown) keeps the
    // title of the page shown and the camera's name.
    auto* name = Child<QLabel>(p, "label_videoPlayerInfo2");
    auto* list = Child<QTreeWidget>(p, "treeWidget_cameraList");
    p->slot_ListTreeItemClicked(list->topLevelItem(0), 0);
    ASSERT_EQ(name->text(), QStringLiteral("Camera 1"));
    for (const auto& c : cases) {
        p->slot_bottomVideoTypeWidgetButtonClicked(c.type);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(p, &change);
        EXPECT_EQ(title->text(), QString(c.title));
        EXPECT_EQ(name->text(), QStringLiteral("Camera 1"));
    }
}

// A new picture repaints its own pane and the camera's name on it, and nothing else: the pane is
// opaque, so neither the grid nor the page beneath it is painted, nor its neighbour, the bars or the
// camera list, nor the labels on the pane that show nothing.
TEST_F(VideoPageTest, APictureRepaintsItsPaneAlone) {
    const QStringList dids = AddCameras(2);
    QFormVideoManager* p = MakePage();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p, jqtest::Scaled(5000)));
    for (const QString& did : dids) ASSERT_TRUE(p->PlayingTheVideo(did));
    MultiVideoWidget* grid = p->videoGrid();
    ASSERT_NE(grid, nullptr);
    std::vector<VideoWidget*> playing;
    for (int i = 0; i < grid->GetPaneCount(); ++i)
        if (grid->Pane(i)->IsThePlayWndHasVideoPlaying()) playing.push_back(grid->Pane(i));
    ASSERT_EQ(playing.size(), 2u);

    auto pictureFor = [](VideoWidget* pane, QColor colour) {
        QImage picture(pane->size(), QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    };
    // A first picture in each pane shows its camera's name; then the grid's new layout is settled.
    for (VideoWidget* pane : playing) pane->slot_ReceiveOneQImageNotify(pane->GetDID(), pictureFor(pane, Qt::gray), 0);
    ASSERT_TRUE(jqtest::WaitFor([&] {
        for (VideoWidget* pane : playing)
            if (pane->findChild<QLabel*>("LabelTopCameraName")->text().isEmpty()) return false;
        return true;
    }));

    const QColor colours[] = {QColor(230, 20, 20), QColor(20, 20, 230), QColor(20, 230, 20)};
    int round = 0;
    for (const QColor& colour : colours) {
        for (VideoWidget* pane : playing) {
            EXPECT_TRUE(pane->testAttribute(Qt::WA_OpaquePaintEvent));
            // Everything due is done and painted first: what the log then sees is the picture's repaint.
            QCoreApplication::sendPostedEvents();
            p->repaint();
            const QImage picture = pictureFor(pane, colour);
            PaintLog log;
            qApp->installEventFilter(&log);
            pane->slot_ReceiveOneQImageNotify(pane->GetDID(), picture, round);
            const bool painted = jqtest::WaitFor([&] { return log.paints[pane] > 0; });
            qApp->removeEventFilter(&log);
            ASSERT_TRUE(painted) << "round " << round;
            EXPECT_EQ(pane->ShownImage().cacheKey(), picture.cacheKey());
            // On the pane only the camera's name shows something; the empty labels are not painted.
            for (const auto& e : log.paints) {
                if (e.second == 0) continue;
                EXPECT_TRUE(e.first == pane ||
                            (IsOrLiesOn(e.first, pane) && e.first->objectName() == "LabelTopCameraName"))
                    << "round " << round << ": " << e.first->metaObject()->className() << " \""
                    << e.first->objectName().toStdString() << "\" painted " << e.second << " times";
            }
            ++round;
        }
    }
}

// Three cameras: play-all, then Front deleted in the device library and added again, play-all
// twice (stop, start), the same with Garden, and a double click on Garden. Each play-all start
// plays every camera, in the first three panes of the 2x2 grid in list order; a deleted camera's
// pane shows nothing and is bound to nothing; a double click uses an idle pane of the 2x2 grid.
TEST_F(VideoPageTest, PlayAllFillsTheIdlePanesAfterCamerasAreDeletedAndAddedAgain) {
    const QString door = "VPGD-000001-ABCDE", front = "VPGD-000002-ABCDE", garden = "VPGD-000003-ABCDE";
    AddNamed(door, "Door");
    AddNamed(front, "Front");
    AddNamed(garden, "Garden");
    QFormVideoManager* p = MakePage();
    OpenLibrary();
    MultiVideoWidget* grid = p->videoGrid();
    uitest::ModalAutoCloser closer;

    // Every listed camera plays, camera i of the list in pane i; pane 3 is idle and bound to nothing.
    auto expectAllPlay = [&](const char* step) {
        SCOPED_TRACE(step);
        const QStringList listed = p->listedDIDs();
        ASSERT_EQ(listed.size(), 3);
        EXPECT_EQ(grid->GetRows(), 2);
        EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(grid->Pane(i)->GetDID().toStdString(), listed[i].toStdString()) << "pane " << i;
            EXPECT_TRUE(grid->Pane(i)->IsThePlayWndHasVideoPlaying()) << "pane " << i;
            EXPECT_EQ(registry->GetCameraControllerObjByID(listed[i])->GetVideoStatus(), 2) << "pane " << i;
        }
        EXPECT_FALSE(grid->Pane(3)->IsThePlayWndHasVideoPlaying());
        EXPECT_TRUE(grid->Pane(3)->GetDID().isEmpty()) << grid->Pane(3)->GetDID().toStdString();
        EXPECT_TRUE(p->playAllFlag());
        EXPECT_FALSE(OffersPlayAll(p));
    };
    auto expectNonePlays = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 0);
        for (const QString& did : {door, front, garden})
            EXPECT_EQ(registry->GetCameraControllerObjByID(did)->GetVideoStatus(), 5);
        EXPECT_FALSE(p->playAllFlag());
        EXPECT_TRUE(OffersPlayAll(p));
    };
    // Deletes the camera while it plays with a picture on its pane, and adds it again.
    auto deleteAndAddAgain = [&](const QString& did, const QString& name) {
        SCOPED_TRACE(name.toStdString());
        VideoWidget* pane = nullptr;
        for (int i = 0; i < 4; ++i)
            if (grid->Pane(i)->GetDID() == did) pane = grid->Pane(i);
        ASSERT_NE(pane, nullptr);
        QImage picture(pane->size(), QImage::Format_RGB32);
        picture.fill(QColor(230, 20, 20));
        pane->slot_ReceiveOneQImageNotify(did, picture, 0);
        ASSERT_EQ(NameOnPane(pane).toStdString(), name.toStdString());

        ASSERT_NO_FATAL_FAILURE(DeleteInLibrary(did, closer));
        EXPECT_TRUE(pane->GetDID().isEmpty()) << pane->GetDID().toStdString();
        EXPECT_FALSE(pane->IsThePlayWndHasVideoPlaying());
        EXPECT_TRUE(pane->ShownImage().isNull());
        EXPECT_TRUE(NameOnPane(pane).isEmpty()) << NameOnPane(pane).toStdString();
        const QImage shown = pane->grab().toImage();
        EXPECT_NE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(230, 20, 20))
            << "the deleted camera's last picture stays";
        EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 2);
        EXPECT_TRUE(p->playAllFlag()) << "the two others still play";
        EXPECT_FALSE(p->listedDIDs().contains(did));

        ASSERT_NO_FATAL_FAILURE(AddInLibrary(did, name));
        EXPECT_TRUE(p->listedDIDs().contains(did));
        EXPECT_EQ(registry->GetCameraControllerObjByID(did)->GetVideoStatus(), 5);
        EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 2);
    };

    p->slot_btnStartPlayAllVideoClicked();
    expectAllPlay("first play-all");

    ASSERT_NO_FATAL_FAILURE(deleteAndAddAgain(front, "Front"));
    p->slot_btnStartPlayAllVideoClicked();
    expectNonePlays("stop all after Front came back");
    p->slot_btnStartPlayAllVideoClicked();
    expectAllPlay("play-all after Front came back");

    ASSERT_NO_FATAL_FAILURE(deleteAndAddAgain(garden, "Garden"));
    p->slot_btnStartPlayAllVideoClicked();
    expectNonePlays("stop all after Garden came back");
    p->slot_btnStartPlayAllVideoClicked();
    expectAllPlay("play-all after Garden came back");

    // Garden plays already: the double click only says so.
    QTreeWidget* tree = Child<QTreeWidget>(p, "treeWidget_cameraList");
    emit tree->itemDoubleClicked(ListItemOf(p, garden), 0);
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(closer.seen().first().text.toStdString(), kPlaying);
    closer.clear();
    expectAllPlay("double click on Garden while it plays");

    // Stopped by its pane's own button, Garden's double click plays it in that idle pane of the
    // 2x2 grid again.
    const int gardenPane = static_cast<int>(p->listedDIDs().indexOf(garden));
    grid->Pane(gardenPane)->findChild<QPushButton*>("btnPlayVideo")->click();
    EXPECT_FALSE(grid->Pane(gardenPane)->IsThePlayWndHasVideoPlaying());
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 2);
    emit tree->itemDoubleClicked(ListItemOf(p, garden), 0);
    EXPECT_TRUE(closer.seen().isEmpty());
    expectAllPlay("double click on Garden after its pane stopped");
    EXPECT_EQ(p->chosenPaneCount(), 1);
}

// The play-all button shows what the panes do after a pane stopped by itself, and a press then
// plays all again instead of only turning the button round.
TEST_F(VideoPageTest, ThePlayAllButtonFollowsAPaneThatStopsByItself) {
    enum class Stop { OwnButton, RelayLimit, CameraDeleted };
    const struct {
        Stop how;
        const char* name;
    } cases[] = {
        {Stop::OwnButton, "the pane's own stop button"},
        {Stop::RelayLimit, "the relay's time limit"},
        {Stop::CameraDeleted, "the camera deleted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::resetFakeCameras(4);
        VideoWidget::SetRelayTimeLimitMs(c.how == Stop::RelayLimit ? 300 : 180000);
        const QString did = QString("VPGB-00000%1-ABCDE").arg(static_cast<int>(c.how) + 1);
        ASSERT_NO_FATAL_FAILURE(AddNamed(did, "Yard"));
        if (c.how == Stop::RelayLimit) {
            const int32_t mode = 1;
            ASSERT_TRUE(fakelink::DeliverAnswer(did.toStdString(), JQP2P_MSG_CONNECT_MODE, &mode, sizeof mode));
            ASSERT_TRUE(jqtest::WaitFor(
                [&] { return registry->GetCameraControllerObjByID(did)->GetCameraConnectMode() == 1; }));
        }
        QFormVideoManager* p = MakePage();
        EXPECT_TRUE(OffersPlayAll(p));
        p->slot_btnStartPlayAllVideoClicked();
        VideoWidget* pane = p->videoGrid()->Pane(0);
        ASSERT_TRUE(pane->IsThePlayWndHasVideoPlaying());
        EXPECT_TRUE(p->playAllFlag());
        EXPECT_FALSE(OffersPlayAll(p));

        switch (c.how) {
        case Stop::OwnButton: pane->findChild<QPushButton*>("btnPlayVideo")->click(); break;
        case Stop::RelayLimit:
            ASSERT_TRUE(jqtest::WaitFor([&] { return !pane->IsThePlayWndHasVideoPlaying(); }, 30000));
            break;
        case Stop::CameraDeleted:
            ASSERT_TRUE(registry->DeleteCameraInfoByDID(did));
            p->slot_deleteoneCameraFromDBChanged(did);
            break;
        }
        EXPECT_EQ(p->videoGrid()->GetCurrentPlayingWndNum(), 0);
        EXPECT_FALSE(p->playAllFlag());
        EXPECT_TRUE(OffersPlayAll(p));

        // The press plays what can play; with the camera gone there is nothing, and the button
        // stays.
        p->slot_btnStartPlayAllVideoClicked();
        const bool present = c.how != Stop::CameraDeleted;
        EXPECT_EQ(p->videoGrid()->GetCurrentPlayingWndNum(), present ? 1 : 0);
        EXPECT_EQ(p->playAllFlag(), present);
        EXPECT_EQ(OffersPlayAll(p), !present);
        if (present) {
            EXPECT_EQ(registry->GetCameraControllerObjByID(did)->GetVideoStatus(), 2);
        }
        page.reset();
    }
}

// Four cameras play in 2x2 and the user picks 1x1: three panes play on out of view. Every way
// to stop or count reaches them, and a start of one of them brings its pane into view.
TEST_F(VideoPageTest, PanesHiddenByALayoutStayInTheUsersReach) {
    const QStringList dids = AddCameras(4);
    QFormVideoManager* p = MakePage();
    MultiVideoWidget* grid = p->videoGrid();
    QTreeWidget* tree = Child<QTreeWidget>(p, "treeWidget_cameraList");
    uitest::ModalAutoCloser closer;
    auto videoOf = [&](int i) { return registry->GetCameraControllerObjByID(dids[i])->GetVideoStatus(); };
    auto toOnePane = [&] {
        p->slot_bottomVideoWndSwitchWidgetButtonClicked(0);
        ASSERT_EQ(grid->GetPaneCount(), 1);
        ASSERT_EQ(p->markedLayoutButton(), 0);
    };

    p->slot_btnStartPlayAllVideoClicked();
    ASSERT_EQ(grid->GetCurrentPlayingWndNum(), 4);
    ASSERT_NO_FATAL_FAILURE(toOnePane());
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 4);
    EXPECT_FALSE(OffersPlayAll(p)) << "three cameras still play";

    // The shown pane's own stop button: the hidden ones play on, the button still offers to
    // stop them.
    grid->Pane(0)->findChild<QPushButton*>("btnPlayVideo")->click();
    EXPECT_EQ(videoOf(0), 5);
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 3);
    EXPECT_TRUE(p->playAllFlag());
    EXPECT_FALSE(OffersPlayAll(p));

    // The row's Stop for a camera whose pane is hidden stops it.
    p->slot_rightTreeCellBtnPlayMenuClicked(false, dids[1], nullptr);
    EXPECT_EQ(videoOf(1), 5);
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 2);

    // Play, or a double click on its row, brings the hidden pane into view instead of a box.
    EXPECT_TRUE(p->PlayingTheVideo(dids[2]));
    EXPECT_EQ(grid->GetPaneCount(), 4);
    EXPECT_TRUE(grid->IsPaneInView(2));
    EXPECT_EQ(p->markedLayoutButton(), 1);
    ASSERT_NO_FATAL_FAILURE(toOnePane());
    emit tree->itemDoubleClicked(ListItemOf(p, dids[3]), 0);
    EXPECT_TRUE(grid->IsPaneInView(3));
    EXPECT_EQ(p->markedLayoutButton(), 1);
    // A pane hidden by another one enlarged comes into view as well.
    grid->OnDbClickWidget(0);
    ASSERT_FALSE(grid->IsPaneInView(3));
    EXPECT_TRUE(p->PlayingTheVideo(dids[3]));
    EXPECT_TRUE(grid->IsPaneInView(3));
    EXPECT_FALSE(grid->IsEnlarged());
    for (const uitest::SeenBox& box : closer.seen())
        ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
    EXPECT_EQ(videoOf(2), 2);
    EXPECT_EQ(videoOf(3), 2);

    // Stop-all from 1x1 stops the hidden panes too.
    ASSERT_NO_FATAL_FAILURE(toOnePane());
    p->slot_btnStartPlayAllVideoClicked();
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(videoOf(i), 5) << "camera " << i;
    EXPECT_FALSE(p->playAllFlag());
    EXPECT_TRUE(OffersPlayAll(p));
}

// Play-all lays the grid out by the cameras it plays and the layout bar marks the layout shown;
// the grid's play-all never hides a pane that plays.
TEST_F(VideoPageTest, PlayAllShowsEveryBusyPaneAndMarksTheLayoutShown) {
    const QStringList dids = AddCameras(5);
    QFormVideoManager* p = MakePage();
    MultiVideoWidget* grid = p->videoGrid();
    auto loseConnection = [&](int i) {
        const std::string did = dids[i].toStdString();
        QBRQCamera* camera = registry->GetCameraControllerObjByID(dids[i]);
        ASSERT_TRUE(fakelink::DeliverStatus(did, JQP2P_STATUS_CONNECT_TIMEOUT));
        ASSERT_TRUE(jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() == JQP2P_STATUS_CONNECT_TIMEOUT; }));
        ASSERT_TRUE(fakelink::WaitIdle(did, 30000, [] { QCoreApplication::processEvents(); }));
    };

    // Five listed, four connected: 2x2, and 2x2 is marked.
    ASSERT_NO_FATAL_FAILURE(loseConnection(4));
    p->slot_btnStartPlayAllVideoClicked();
    EXPECT_EQ(grid->GetPaneCount(), 4);
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 4);
    EXPECT_EQ(p->markedLayoutButton(), 1);
    p->slot_btnStartPlayAllVideoClicked();
    ASSERT_EQ(grid->GetCurrentPlayingWndNum(), 0);

    // Camera 4 back and playing in pane 4 of 3x3; then only it and camera 0 are connected.
    ASSERT_TRUE(fakelink::DeliverStatus(dids[4].toStdString(), JQP2P_STATUS_CONNECTED));
    ASSERT_TRUE(jqtest::WaitFor([&] {
        return registry->GetCameraControllerObjByID(dids[4])->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED;
    }));
    ASSERT_TRUE(fakelink::WaitIdle(dids[4].toStdString(), 30000, [] { QCoreApplication::processEvents(); }));
    p->slot_bottomVideoWndSwitchWidgetButtonClicked(2);
    for (const QString& did : dids) ASSERT_TRUE(p->PlayingTheVideo(did));
    ASSERT_EQ(grid->PaneOfPlayingCamera(dids[4]), 4);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(p->StopTheVideo(dids[i]));
    for (int i = 1; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(loseConnection(i));
    p->slot_bottomVideoWndSwitchWidgetButtonClicked(0);
    EXPECT_FALSE(OffersPlayAll(p)) << "pane 4 plays out of view";

    ASSERT_TRUE(grid->StartAllVideoPlay(p->listedDIDs()));
    EXPECT_EQ(grid->GetPaneCount(), 9) << "2x2 would hide pane 4";
    EXPECT_TRUE(grid->IsPaneInView(4));
    EXPECT_EQ(grid->PaneOfPlayingCamera(dids[0]), 0);
    EXPECT_EQ(grid->GetCurrentPlayingWndNum(), 2);
}

}  // namespace
