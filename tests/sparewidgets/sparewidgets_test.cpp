// The multi-video container, the device icon cell (on a real camera session of the fake link), the
// device list row, the shared picture drawing, the wait dialog, the pan-tilt pad and the classes
// without behaviour.
#include "brqcomfun.h"
#include "brqdeviceicon.h"
#include "brqscaledpicture.h"
#include "brqwaitdialog.h"
#include "fakecameras.h"
#include "fakelink.h"
#include "jpegdeclaring.h"
#include "multivideowidget.h"
#include "qbrqcamera.h"
#include "qformdevicemanagertablecell.h"
#include "qformdevicemanagertreeitem.h"
#include "qkcameramanager.h"
#include "qkpresetbitmenubutton.h"
#include "qkptzcontrolwidget.h"
#include "qkvideocolormenubutton.h"
#include "qkvideoqualitymenu.h"
#include "ui_qformdevicemanagertablecell.h"
#include "ui_qformdevicemanagertreeitem.h"
#include "ui_qkptzcontrolwidget.h"
#include "uitest.h"
#include "videoplayerwidget.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Drives the spare widgets as a user or a camera would, through mouse releases, button clicks,
// slots and answers on the fake link, and checks the texts, pictures and flags that result. The
// icon cell tests share a fixture that registers one connected fake camera and clears its
// thumbnail file before and after each test. The application language and the camera manager are
// global to the process, so tests that switch the language put it back to 1. Pictures are waited
// for after a widget is shown, while texts and check boxes are compared at once.
void Release(QWidget* w, Qt::MouseButton button) {
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void SetLanguage(int type) {
    QKCameraManager::GetInstance()->SetTheAppLanguage(type);
    // The language-change events still in the queue are delivered here, so that a caller can
    // compare the new texts on its next line. Events of other types stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QImage Filled(int w, int h, QColor c) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

// ---------------------------------------------------------------- shared picture drawing

TEST(ScaledPicture, ScaledToWidthOrHeightByRatio) {
    // The side that fills first decides the scale. A 400 x 100 picture in 150 x 180 takes the full
    // width, and its height becomes 100 x 150 / 400 = 37.5, rounded to 38. A 100 x 400 picture
    // takes the full height, and its width becomes 100 x 180 / 400 = 45.
    struct Case {
        QSize picture, widget, scaled;
    } cases[] = {
        {{400, 100}, {150, 180}, {150, 38}},   // relatively wider: to the width
        {{100, 400}, {150, 180}, {45, 180}},   // relatively taller: to the height
        {{200, 200}, {916, 100}, {100, 100}},  // the list row's background
        {{150, 180}, {150, 180}, {150, 180}},  // same ratio: to the height
    };
    for (const Case& c : cases)
        EXPECT_EQ(BRQScaledPicture::ScaledFor(Filled(c.picture.width(), c.picture.height(), Qt::red), c.widget).size(),
                  c.scaled)
            << c.picture.width() << "x" << c.picture.height();
    // With no picture, or a box without width, there is no ratio to work with, and the result is a
    // null image.
    EXPECT_TRUE(BRQScaledPicture::ScaledFor(QImage(), QSize(10, 10)).isNull());
    EXPECT_TRUE(BRQScaledPicture::ScaledFor(Filled(4, 4, Qt::red), QSize(0, 10)).isNull());
}

TEST(ScaledPicture, ShrinkingAndGrowingKeepTheOriginal) {
    // Fine detail: one-pixel stripes.
    QImage stripes(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    BRQScaledPicture picture;
    picture.SetPicture(stripes);
    QImage canvas(300, 300, QImage::Format_RGB32);
    QPainter painter(&canvas);
    picture.Draw(painter, QSize(200, 200), QRectF(0, 0, 200, 200));
    const QImage first = picture.Scaled();
    // Ten pixels cannot hold 200 one-pixel stripes. If the next draw started from this small copy
    // and not from the kept original, the stripes would be lost and the comparison with the first
    // result would fail.
    picture.Draw(painter, QSize(10, 10), QRectF(0, 0, 10, 10));
    picture.Draw(painter, QSize(200, 200), QRectF(0, 0, 200, 200));
    EXPECT_EQ(picture.Scaled(), first);
    EXPECT_EQ(picture.Picture(), stripes);
}

// ---------------------------------------------------------------- multi-video container

TEST(VideoContainer, LayoutButtonsAndFullScreen) {
    // Held by a plain pointer because the test deletes the container itself at the end, to see
    // that the grid goes with it.
    auto* container = new VideoPlayerWidget(nullptr);
    container->resize(800, 600);
    container->show();
    MultiVideoWidget* grid = container->findChild<MultiVideoWidget*>("MultiVideoWidget");
    ASSERT_EQ(grid, container->Grid());
    EXPECT_EQ(container->objectName(), QStringLiteral("VideoPlayerWidget"));
    EXPECT_TRUE(container->hasMouseTracking());
    ASSERT_NE(container->findChild<QWidget*>("widgetVideoPlayControlBar"), nullptr);
    auto click = [container](const char* name) {
        auto* b = container->findChild<QPushButton*>(name);
        // An ASSERT inside a lambda leaves only the lambda: a missing button is reported as a
        // failure, but the test body goes on with its next line.
        ASSERT_NE(b, nullptr) << name;
        b->click();
    };
    // Columns are the width and rows the height, so one comparison covers both.
    auto shape = [grid] { return QSize(grid->GetColumns(), grid->GetRows()); };
    EXPECT_EQ(shape(), QSize(1, 1)) << "one pane at first";
    click("btnFourVideo");
    EXPECT_EQ(shape(), QSize(2, 2));
    click("btnSixteenVideo");
    EXPECT_EQ(shape(), QSize(2, 2)) << "sixteen panes are refused";
    click("btnNineVideo");
    EXPECT_EQ(shape(), QSize(3, 3));
    click("btnSingleVideo");
    EXPECT_EQ(shape(), QSize(1, 1));
    click("btnFullScreen");
    EXPECT_TRUE(grid->isFullScreen());
    // In full screen the grid is a window of its own and no longer a pane inside the container.
    EXPECT_TRUE(grid->isWindow());
    click("btnFullScreen");
    EXPECT_TRUE(grid->isFullScreen()) << "a second click changes nothing";
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(grid->isFullScreen());
    // Having its parent back matters beyond the look: it is what lets the container's destructor
    // take the grid along below.
    EXPECT_EQ(grid->parentWidget(), container);
    // QPointer turns null by itself when its object is destroyed, so it can be asked after the
    // delete, which the raw grid pointer cannot.
    QPointer<MultiVideoWidget> gone(grid);
    delete container;
    EXPECT_TRUE(gone.isNull());
}

// ---------------------------------------------------------------- device icon cell

class IconCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::resetFakeCameras();
        dids = uitest::addConnectedCameras("CELLX", 1);
        ASSERT_EQ(dids.size(), 1);
        // A thumbnail left by an earlier run would be picked up by the first cell, and the tests
        // that expect the default picture would fail.
        QFile::remove(thumbnail());
    }
    void TearDown() override {
        SetLanguage(1);
        // TearDown runs even when SetUp has failed its ASSERT, so the list may be empty here;
        // value(0) then gives an empty string where dids[0] would be out of range.
        QKCameraManager::GetInstance()->DeleteCameraInfoByDID(dids.value(0));
        QFile::remove(thumbnail());
    }
    QString thumbnail() const { return BRQComFun::GetMyAppDeviceIconPath() + "/" + dids.value(0) + ".jpg"; }
    // The caller owns the cell. The size is fixed before show() because the drawn picture and the
    // shortening of the title both depend on it.
    std::unique_ptr<QFormDeviceManagerTableCell> MakeCell(const QString& did, int row = 2, int col = 3,
                                                          QSize size = QSize(150, 180)) {
        CKCameraInfoObj info;
        info.m_strDID = did;
        auto cell = std::make_unique<QFormDeviceManagerTableCell>(info, row, col, nullptr);
        cell->setFixedSize(size);
        cell->show();
        return cell;
    }
    // Judges only the centre pixel, and allows each channel to be off by up to 39 because JPEG
    // does not keep colours exactly. For the blue (30, 60, 220) a red value up to 69 passes, while
    // pure red with 255 does not. A null image matches no colour.
    static bool IsColour(const QImage& image, QColor c) {
        if (image.isNull()) return false;
        const QRgb p = image.pixel(image.width() / 2, image.height() / 2);
        return std::abs(qRed(p) - c.red()) < 40 && std::abs(qGreen(p) - c.green()) < 40 &&
               std::abs(qBlue(p) - c.blue()) < 40;
    }
    QStringList dids;
};

TEST_F(IconCellTest, StatusFollowsTheCameraAndIgnoresOtherDids) {
    auto cell = MakeCell(dids[0], 0, 0, QSize(400, 300));
    QLabel* status = cell->form()->label_LeftBottom2;
    EXPECT_EQ(cell->form()->label_LeftBottom1->text(), dids[0]);
    EXPECT_EQ(cell->form()->label_LeftBottom1->textFormat(), Qt::PlainText);
    EXPECT_EQ(status->text(), QStringLiteral("Connected"));
    EXPECT_EQ(status->styleSheet(), QStringLiteral("color:rgb(0,255,0); font-size:8px;"));
    EXPECT_TRUE(cell->form()->pushButton_Middle->isHidden());
    // Status 4 is the one that reads "Disconnected", so the label would change at once if the cell
    // accepted either call. DIDs are compared with their letter case, which is why the lower-case
    // form counts as another camera.
    cell->slot_DeviceStatusChanged(dids[0].toLower(), 4);
    cell->slot_DeviceStatusChanged(QStringLiteral("OTHER-000001-ABCDE"), 4);
    EXPECT_EQ(status->text(), QStringLiteral("Connected"));
    // A local disconnect reaches the cell at once, in the same look.
    QKCameraManager::GetInstance()->GetCameraControllerObjByID(dids[0])->DisconnectToDevice();
    EXPECT_EQ(status->text(), QStringLiteral("Disconnected"));
    EXPECT_EQ(status->styleSheet(), QStringLiteral("color:rgb(0,255,0); font-size:8px;"));
    // Back in another language: the DID and the status text come back, the latter translated.
    SetLanguage(0);
    EXPECT_EQ(cell->form()->label_LeftBottom1->text(), dids[0]);
    EXPECT_EQ(status->text(), QBRQCamera::GetDeviceStatusStringByValue(4));
    // The comparison above would also hold if the translation were missing and both sides gave the
    // English text; this line rules that out.
    EXPECT_NE(status->text(), QStringLiteral("Disconnected"));
}

TEST_F(IconCellTest, SnapshotFileIsReadAgainAndUnusableDidsDrawTheDefault) {
    auto cell = MakeCell(dids[0]);
    // The drawn picture need not exist yet when show() returns, so it is waited for and not read
    // at once.
    ASSERT_TRUE(jqtest::WaitFor([&] { return !cell->DrawnPicture().isNull(); }));
    EXPECT_EQ(cell->Picture().size(), QSize(200, 200)) << "the default picture";
    // The camera's own snapshot answer: it saves the thumbnail, then tells the cell.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    Filled(320, 180, QColor(30, 60, 220)).save(&buffer, "JPEG", 95);
    ASSERT_TRUE(fakelink::DeliverAnswer(dids[0].toStdString(), JQP2P_MSG_SNAP_PICTURE_RESP, jpeg.constData(),
                                        static_cast<unsigned>(jpeg.size())));
    // The cell had the default picture until now, so the blue can only have come from the answer
    // just delivered.
    ASSERT_TRUE(jqtest::WaitFor([&] { return IsColour(cell->Picture(), QColor(30, 60, 220)); }));
    EXPECT_TRUE(jqtest::WaitFor([&] { return IsColour(cell->DrawnPicture(), QColor(30, 60, 220)); }));
    // The same DID in another letter case changes nothing.
    Filled(320, 180, Qt::red).save(thumbnail(), "JPEG");
    // The file on disk is red by now and the image passed is null, so a cell that took this DID as
    // its own would lose its blue picture.
    cell->slot_SucceedSnapOnePicture(dids[0].toLower(), QImage());
    EXPECT_TRUE(IsColour(cell->Picture(), QColor(30, 60, 220)));

    // The cell finds a camera's icon where the camera saved it, by the path rule every page
    // shares: a DID that names a file of its own has its picture; one that could name a file
    // elsewhere (or none) draws the default, even with a picture where it would lead.
    const QString icons = BRQComFun::GetMyAppDeviceIconPath();
    struct Case {
        const char* did;
        const char* planted;  // where a red picture lies, relative to the icon folder
        bool usable;
    } cases[] = {{"CELLX-000001-ABCDE", "CELLX-000001-ABCDE.jpg", true},
                 {"abc-123", "abc-123.jpg", true},
                 {"ABC_1", "ABC_1.jpg", true},
                 {"ab c", "ab c.jpg", true},
                 {"../evil", "../evil.jpg", false},
                 {"a/b", "a/b.jpg", false},
                 {"..", "...jpg", false},
                 {"", ".jpg", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.did);
        const QString planted = icons + "/" + c.planted;
        // The planted paths do not all lie directly in the icon folder: "a/b.jpg" needs a
        // subfolder "a", and "../evil.jpg" lies one level above.
        QDir().mkpath(QFileInfo(planted).absolutePath());
        // Must succeed, or a refused DID would draw the default merely because no picture was
        // there to find.
        ASSERT_TRUE(Filled(50, 50, Qt::red).save(planted, "JPEG"));
        EXPECT_EQ(brq::DeviceIconPath(c.did).isEmpty(), !c.usable);
        auto other = MakeCell(QString::fromUtf8(c.did));
        ASSERT_TRUE(jqtest::WaitFor([&] { return !other->DrawnPicture().isNull(); }));
        EXPECT_EQ(IsColour(other->Picture(), Qt::red), c.usable);
        if (!c.usable) {
            // The planted picture is 50 x 50, so the size alone tells the default from it.
            EXPECT_EQ(other->Picture().size(), QSize(200, 200)) << "the default picture";
        }
        // Removed after each case, also because "../evil.jpg" lies outside the icon folder, where
        // no later clean-up of this test would reach it.
        QFile::remove(planted);
    }
    // The last trace of the "a/b" case: its picture is already gone, but the folder made for it is
    // not.
    QDir(icons + "/a").removeRecursively();
}

// The stored icon is measured before it is read: a large one is read no larger than a page draws
// it, one that claims more than a camera may send, or no picture at all, draws the default.
TEST_F(IconCellTest, TheIconIsReadMeasuredAndNoLargerThanThePagesDrawIt) {
    // A real JPEG of 1280 x 960, encoded in memory so that each case below can write its bytes to
    // the same thumbnail path.
    QByteArray large;
    {
        QBuffer buffer(&large);
        buffer.open(QIODevice::WriteOnly);
        Filled(1280, 960, Qt::darkGreen).save(&buffer, "JPEG");
    }
    const std::vector<uint8_t> hostile = jqtest::JpegDeclaring(20000, 20000);
    // The expected size shows which way the cell went: the large picture comes out at the size of
    // the icon box, while the two unusable files give the default of 200 x 200.
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize picture;
    } cases[] = {
        {"large", large, brq::DeviceIconBox()},
        {"hostile header", QByteArray(reinterpret_cast<const char*>(hostile.data()), int(hostile.size())),
         QSize(200, 200)},
        {"no picture", QByteArray(300, 'x'), QSize(200, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(thumbnail());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing flushes the bytes to disk before the cell is made; otherwise it could read a
        // file that is still empty or cut short.
        file.close();
        auto cell = MakeCell(dids[0]);
        ASSERT_TRUE(jqtest::WaitFor([&] { return !cell->DrawnPicture().isNull(); }));
        EXPECT_EQ(cell->Picture().size(), c.picture);
    }
}

TEST_F(IconCellTest, PictureScaledByTheCellsShape) {
    // The cells have the default 150 x 180, so these are the same sums as in the ScaledPicture
    // test: 400 x 100 becomes 150 x 38, and 100 x 400 becomes 45 x 180.
    struct Case {
        QSize picture, drawn;
    } cases[] = {{{400, 100}, {150, 38}}, {{100, 400}, {45, 180}}};
    for (const Case& c : cases) {
        Filled(c.picture.width(), c.picture.height(), Qt::darkGreen).save(thumbnail(), "JPEG");
        auto cell = MakeCell(dids[0]);
        ASSERT_TRUE(jqtest::WaitFor([&] { return !cell->DrawnPicture().isNull(); }));
        EXPECT_EQ(cell->DrawnPicture().size(), c.drawn);
        // Drawn stretched into (5, 10, 140, 120).
        const QImage shot = cell->grab().toImage();
        // IsColour looks at the centre of the copy, which is pixel (75, 70) of the cell and lies
        // inside the picture area.
        EXPECT_TRUE(IsColour(shot.copy(5, 10, 140, 120), Qt::darkGreen));
        // The centre of this corner is pixel (2, 4), left of x = 5 and above y = 10, so a picture
        // painted over the whole cell would fail here.
        EXPECT_FALSE(IsColour(shot.copy(0, 0, 4, 9), Qt::darkGreen));
    }
}

TEST_F(IconCellTest, LongDidEndsInAnEllipsisWithTheWholeDidAsTooltip) {
    // The DID carries markup on purpose. The title is plain text and shows the tags as they are,
    // while the tooltip needs them escaped, or they would be taken as formatting.
    auto cell = MakeCell(QStringLiteral("<b>LONG</b>-000001-ABCDEFGHIJKLMNOP"));
    QLabel* title = cell->form()->label_LeftBottom1;
    EXPECT_TRUE(title->text().endsWith(QChar(0x2026)));
    EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), 150);
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_TRUE(title->toolTip().contains("&lt;b&gt;LONG&lt;/b&gt;-000001-ABCDEFGHIJKLMNOP"));
    // The whole text returns once there is room, so the cell must keep the full DID and not only
    // the shortened title.
    cell->setFixedSize(600, 300);
    EXPECT_EQ(title->text(), QStringLiteral("<b>LONG</b>-000001-ABCDEFGHIJKLMNOP"));
}

TEST_F(IconCellTest, SelectionByMouseAndBox) {
    auto cell = MakeCell(dids[0], 4, 5);
    QCheckBox* box = cell->form()->checkBox;
    Release(cell.get(), Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    // Only the left button toggles: a right release leaves the box as it was.
    Release(cell.get(), Qt::RightButton);
    EXPECT_TRUE(box->isChecked());
    Release(cell.get(), Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    // A half-checked box counts as checked, and changing the box also updates the cell's own
    // record, which the steps below rely on.
    box->setCheckState(Qt::PartiallyChecked);
    EXPECT_TRUE(cell->IsChecked());
    EXPECT_TRUE(cell->CheckedRecord());
    // SetChecked leaves the cell's own record: a release flips that record.
    cell->SetChecked(false);
    EXPECT_FALSE(box->isChecked());
    Release(cell.get(), Qt::LeftButton);
    EXPECT_FALSE(box->isChecked()) << "the record was true, so the release unchecks";
    QSignalSpy reported(cell.get(), &QFormDeviceManagerTableCell::signal_checkboxChecked);
    cell->slot_btnCheckboxChecked(true);
    ASSERT_EQ(reported.count(), 1);
    // The signal carries the new state and then the row and column given when the cell was made,
    // so that a receiver can tell which cell it came from.
    EXPECT_EQ(reported[0], (QList<QVariant>{true, 4, 5}));
}

// ---------------------------------------------------------------- device list row

TEST(ListRow, TextsSelectionLanguageAndBackground) {
    // The texts below are compared in English, so the language is set here and not taken from
    // whichever test ran before.
    SetLanguage(1);
    QFormDeviceManagerTreeItem row(nullptr);
    EXPECT_EQ(row.size(), QSize(916, 100));
    auto* f = row.form();
    EXPECT_EQ(f->label_Icon->text(), QStringLiteral("Icon"));
    EXPECT_EQ(f->label_CameraName->text(), QStringLiteral("Camera Name"));
    EXPECT_EQ(f->label_CameraStatus->text(), QStringLiteral("Camera Status"));
    EXPECT_EQ(f->pushButton_LocalPhoto->text(), QStringLiteral("Local Photo"));
    EXPECT_EQ(f->pushButton_LocalVideo->text(), QStringLiteral("Local Video"));
    EXPECT_FALSE(f->checkBox->isChecked());
    Release(&row, Qt::LeftButton);
    EXPECT_TRUE(f->checkBox->isChecked());
    Release(&row, Qt::RightButton);
    EXPECT_TRUE(f->checkBox->isChecked());
    Release(&row, Qt::LeftButton);
    EXPECT_FALSE(f->checkBox->isChecked());
    f->checkBox->setCheckState(Qt::PartiallyChecked);
    EXPECT_TRUE(row.IsChecked());
    EXPECT_TRUE(row.CheckedRecord());
    row.SetRowAndColumn(7, 1);
    QSignalSpy reported(&row, &QFormDeviceManagerTreeItem::signal_checkboxChecked);
    // The slot only reports. The box stays half-checked although false is passed, as the check
    // after the language switch confirms.
    row.slot_btnCheckboxChecked(false);
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported[0], (QList<QVariant>{false, 7, 1}));

    SetLanguage(0);
    EXPECT_NE(f->label_Icon->text(), QStringLiteral("Icon"));
    // Compared with the translator's own answer, so the test need not hold the foreign text. The
    // line before makes sure that this answer is not just the English source.
    EXPECT_EQ(f->label_Icon->text(), QCoreApplication::translate("QFormDeviceManagerTreeItem", "Icon"));
    EXPECT_EQ(f->checkBox->checkState(), Qt::PartiallyChecked);
    SetLanguage(1);
    EXPECT_EQ(f->pushButton_LocalVideo->text(), QStringLiteral("Local Video"));

    row.show();
    ASSERT_TRUE(jqtest::WaitFor([&] { return !row.DrawnPicture().isNull(); }));
    EXPECT_EQ(row.Picture().size(), QSize(200, 200));
    // The row is 916 x 100 and the default picture is square, so the height decides and the result
    // is 100 x 100.
    EXPECT_EQ(row.DrawnPicture().size(), QSize(100, 100));
}

// ---------------------------------------------------------------- wait dialog

TEST(WaitDialog, BuiltHiddenAndEmpty) {
    BRQWaitDialog dialog(nullptr);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("BRQWaitDialog"));
    EXPECT_EQ(dialog.windowFlags(), Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.ProgressBar()->minimum(), 0);
    EXPECT_EQ(dialog.ProgressBar()->maximum(), 35);
    // A QProgressBar that has not been given a value stands one below its minimum, here 0 - 1 =
    // -1. Start is what moves it to 0.
    EXPECT_EQ(dialog.ProgressBar()->value(), -1);
    EXPECT_FALSE(dialog.ProgressBar()->isTextVisible());
    EXPECT_GE(dialog.ProgressBar()->minimumWidth(), 150);
    EXPECT_TRUE(dialog.ContentLabel()->text().isEmpty());
    EXPECT_TRUE(dialog.CountDownLabel()->text().isEmpty());
    EXPECT_EQ(dialog.ContentLabel()->alignment(), Qt::AlignCenter);
    dialog.SetText(QStringLiteral("Upgrading"));
    EXPECT_EQ(dialog.ContentLabel()->text(), QStringLiteral("Upgrading"));
    dialog.SetHideCloseBtn(false);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

TEST(WaitDialog, CountDownAndWrap) {
    // Each tick adds one to the bar, and the label shows the maximum less the bar. With 10, the
    // first tick gives 1 and "(9 s)"; the tenth reaches the maximum, so the bar wraps to 0 and the
    // label reads "(10 s)". With 1, each tick wraps at once, so the label stays at "(1 s)" and the
    // bar at 0.
    struct Case {
        int max;
        std::vector<std::pair<QString, int>> ticks;  // label text and bar value after each tick
    } cases[] = {
        {10,
         {{"(9 s)", 1},
          {"(8 s)", 2},
          {"(7 s)", 3},
          {"(6 s)", 4},
          {"(5 s)", 5},
          {"(4 s)", 6},
          {"(3 s)", 7},
          {"(2 s)", 8},
          {"(1 s)", 9},
          {"(10 s)", 0},
          {"(9 s)", 1}}},
        {1, {{"(1 s)", 0}, {"(1 s)", 0}, {"(1 s)", 0}}},
    };
    for (const Case& c : cases) {
        BRQWaitDialog dialog(nullptr);
        dialog.Start(500, c.max);
        EXPECT_TRUE(dialog.Timer()->isActive());
        EXPECT_EQ(dialog.Timer()->interval(), 500);
        EXPECT_EQ(dialog.ProgressBar()->value(), 0);
        EXPECT_TRUE(dialog.CountDownLabel()->text().isEmpty()) << "nothing before the first tick";
        for (const auto& tick : c.ticks) {
            // Calls the slot by name and at once, as dialog and caller share a thread. No timer
            // events are processed in this loop, so the 500 ms timer adds no ticks of its own.
            QMetaObject::invokeMethod(&dialog, "slot_UpdateSlot");
            EXPECT_EQ(dialog.CountDownLabel()->text(), tick.first) << c.max;
            EXPECT_EQ(dialog.ProgressBar()->value(), tick.second) << c.max;
        }
        dialog.Stop();
        EXPECT_FALSE(dialog.Timer()->isActive());
        EXPECT_EQ(dialog.CountDownLabel()->text(), c.ticks.back().first) << "stop leaves the last text";
    }
}

TEST(WaitDialog, TimerTicksAndTranslatedText) {
    BRQWaitDialog dialog(nullptr);
    dialog.show();
    dialog.Start(10, 3);
    // Here the tick must come from the real timer: the wait runs the event loop, and nothing calls
    // the slot by hand.
    ASSERT_TRUE(jqtest::WaitFor([&] { return !dialog.CountDownLabel()->text().isEmpty(); }));
    dialog.Stop();
    // A later start counts from 0 again.
    dialog.Start(1000, 5);
    // One tick after a start with 5 gives 5 - 1 = 4. A count carried over from the first run would
    // show a smaller number.
    QMetaObject::invokeMethod(&dialog, "slot_UpdateSlot");
    EXPECT_EQ(dialog.CountDownLabel()->text(), QStringLiteral("(4 s)"));
    SetLanguage(0);
    // The arguments are the maximum and the count so far, so (5, 1) leaves 4 seconds.
    EXPECT_EQ(BRQWaitDialog::CountDownText(5, 1), QCoreApplication::translate("BRQWaitDialog", "(%1 s)").arg(4));
    EXPECT_NE(BRQWaitDialog::CountDownText(5, 1), QStringLiteral("(4 s)"));
    // The language outlives this test, so it goes back to English for those that follow.
    SetLanguage(1);
}

// ---------------------------------------------------------------- pan-tilt pad and the rest

TEST(PanTiltPad, NineNarrowButtonsInTheirCells) {
    QKPTZControlWidget pad(nullptr);
    EXPECT_EQ(pad.size(), QSize(164, 134));
    // Laid out as on the pad, so names[r][c] is the button expected in grid row r and column c.
    const char* const names[3][3] = {{"pushButton_ptz_topLeft", "pushButton_ptz_up", "pushButton_ptz_topRight"},
                                     {"pushButton_ptz_left", "pushButton_ptz_middle", "pushButton_ptz_right"},
                                     {"pushButton_bottomLeft", "pushButton_ptz_down", "pushButton_bottomRight"}};
    auto* grid = qobject_cast<QGridLayout*>(pad.form()->widget_cicle_ptz_button_bg->layout());
    ASSERT_NE(grid, nullptr);
    // Far wider than the 164 x 134 it starts with: the buttons must keep to 30 pixels even when
    // the layout has plenty of room to share out.
    pad.resize(1000, 400);
    pad.show();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            auto* b = qobject_cast<QPushButton*>(grid->itemAtPosition(r, c)->widget());
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->objectName(), QString::fromLatin1(names[r][c]));
            EXPECT_TRUE(b->isFlat());
            EXPECT_EQ(b->text(), QStringLiteral("1"));
            EXPECT_LE(b->width(), 30);
        }
    }
    SetLanguage(0);
    EXPECT_EQ(pad.form()->pushButton_ptz_up->text(), QCoreApplication::translate("QKPTZControlWidget", "1"));
    SetLanguage(1);
}

TEST(ClassesWithoutBehaviour, Construct) {
    QKVideoQualityMenu menu(nullptr);
    EXPECT_EQ(menu.objectName(), QStringLiteral("QKVideoQualityMenu"));
    // The buttons below need no delete: a QObject destroys its children, so both go when owner
    // leaves the scope.
    QObject owner;
    auto* colour = new QKVideoColorMenuButton(&owner);
    auto* preset = new QKPresetBitMenuButton(&owner);
    EXPECT_EQ(colour->parent(), &owner);
    EXPECT_EQ(preset->parent(), &owner);
}

}  // namespace
